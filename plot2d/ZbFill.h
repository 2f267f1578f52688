#pragma once
// Area-filling items that map commands emit in large numbers: one solid triangle
// (TZbTriangleFill, drawn in its foreground colour), one solid quadrilateral (TZbQuadFill,
// drawn in its background colour) and a whole triangle network coloured by z in bands of a
// colour scheme (TZbColorFill), with optional shaded relief, low and high value filters and
// logarithmic class tables. The colour fill's two vertices are always the lower-left and
// upper-right corners of its triangles.

#include "core/IdValueList.h"
#include "plot2d/ZbBase.h"
#include "symbols/ColorFill.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLattice_Mesh;
class TTriangleList;

class TZbTriangleFill : public TZbBase {
    ZB_ITEM_CLASS(TZbTriangleFill, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Nothing with fewer than 3 vertices.
    void Save(TVNWriter& Writer) override;
    bool Hit(double x, double y) override;
    int SizeHit(double x, double y, const xy_type& HandleSz) override;
    bool InsideRect(const Rectangle_Type& ARect) override;
    // A clipped triangle may hold more corners; they are all drawn.
    void Draw(TVNSurface& Surface) override;
    // The corners become the clipped polygon.
    bool Clip(TClipVnz& Clipper) override;

    // The vertices in use.
    TXYArray Corners() const;
};

class TZbQuadFill : public TZbTriangleFill {
    ZB_ITEM_CLASS(TZbQuadFill, TZbTriangleFill)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Nothing with fewer than 4 vertices; the opacity is stored twice.
    void Save(TVNWriter& Writer) override;
    // Not on GIS surfaces.
    void Draw(TVNSurface& Surface) override;
};

class TZbColorFill : public TZbBase {
    ZB_ITEM_CLASS(TZbColorFill, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing without triangles.
    void Save(TVNWriter& Writer) override;
    // No remembered attributes.
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    int SizeHit(double x, double y, const xy_type& HandleSz) override;
    void Draw(TVNSurface& Surface) override;
    // Keeps the triangles whose three corners lie inside the region; none is cut.
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    void EndMove(double x_offset, double y_offset) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // Bounds of the triangles; the vertices become their corners.
    void Update(double Vert_Exag) override;

    // Every triangle of the list in order (the list is rewound first), cleared when asked.
    void CopyTriangles(TTriangleList& List, bool Clear);
    // The triangles of the lattice, kept as the lattice: they are made band by band when they
    // are drawn or saved, and become Tris only when the fill is changed (moved, converted,
    // clipped or added to).
    void Use_Lattice(std::shared_ptr<const TLattice_Mesh> Lattice);
    bool Holds_Lattice() const { return fLattice != nullptr; }
    // About how many triangles are cut to their classes at once when drawn (one chunk of cells);
    // tests make it small.
    static inline std::size_t Chunk_Pairs = std::size_t{1} << 21;
    // At most how many pixel columns one tile of the direct rasteriser spans; tests make it small.
    static inline int Raster_Tile_Columns = 160;
    // Every triangle in order, in runs, until each returns false.
    void For_Each_Triangles(const std::function<bool(const triangle_item_type* T, std::size_t n)>& each) const;
    // Appends one triangle; answers its index.
    int AddTri(const triangle_item_type& Triangle);
    // Mean z of the first triangle holding the point, else -1e27.
    double FindElevation(double X, double Y) const;

    // The colour classes the fill is drawn with (after the logarithmic mapping); empty while
    // the scheme yields none.
    TColorfill_Array Color_Classes();

    void SetColorScheme(std::int32_t Value);
    void SetTableName(const std::string& Value);
    std::int32_t ColorScheme() const { return fColorScheme; }
    const std::string& TableName() const { return fTableName; }

    double fZMin = 0, fZMax = 0;
    double fContourInterval = 0;
    TColor fFalseColor = 0, fTrueColor = 0;
    TColor fMinColor = 0, fMaxColor = 0;
    TColor fmmmMinColor = 0, fmmmMidColor = 0, fmmmMaxColor = 0;
    std::int32_t fCycles = 0;
    bool fLoFilter = false;
    double fLoCutOff = 0;
    bool fHiFilter = false;
    double fHiCutOff = 0;
    bool fShadedRelief = false;
    std::int32_t fIlluminationAngle = 0;
    std::int32_t fIllumination = 0;
    bool fLogarithmicTable = false;
    // The triangles (the first tricnt), unless a lattice holds them.
    TTriangleArray Tris;
    bool DoCustomColorUpdate = false;
    double r_min = 0, r_max = 0, r_range = 0, r_scaler = 0;
    double light_angle = 0, intensity = 0;
    std::int32_t tricnt = 0;
    TColorfill_Array CustomColors;

private:
    std::int32_t fColorScheme = 0;
    std::string fTableName;
    std::shared_ptr<const TLattice_Mesh> fLattice;
    // The lattice's triangles into Tris, before they change.
    void Hold_Triangles();
    // The triangles in runs of neighbours (the lattice's bands, or Run_Length of Tris), and
    // each(k, triangles, count) of every run k on the program's pool.
    static constexpr std::size_t Run_Length = 65536;
    int Triangle_Runs() const;
    // Only the runs k that wanted(k, lo, hi) answers true for, when it is given; of a lattice
    // then only the triangles of cells whose values meet the [lo, hi] it sets (all, unless set).
    void For_Each_Run(const std::function<void(int k, const triangle_item_type* T, std::size_t n)>& each,
                      const std::function<bool(int k, double& lo, double& hi)>& wanted = {}) const;
    TColor Shaded(TColor color, const triangle_item_type& t) const;
    // The bands scan-converted straight into the surface's Direct_Image (ZbFill_Raster.cpp):
    // each pixel takes the value of its triangle's plane through the corners as the triangle
    // fill maps them, and the colour of the last class drawn that holds the value; tiles of
    // columns run on the pool, each pixel written once by one tile. False (nothing drawn) for
    // an image format it does not write.
    bool Raster_Bands(TVNSurface& Surface, const TColorfill_Array& Classes, const std::vector<bool>& Drawn,
                      bool Relief, TColor Transparent) const;
};

// Each of red, green and blue moved by Shift and kept within 0..255.
TColor Shift_Color_Brightness(TColor Color, int Shift);
