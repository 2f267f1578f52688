#pragma once
// Stored 2D documents placed into a 3D scene: TZb2D_To_Zb3D loads the document on a drawing
// surface of its own, TZb3DSurface, and lets it draw itself; each drawing call becomes scene
// objects, draped over a grid (every point at the surface elevation of its X/Y plus an offset)
// or floated at one elevation. The objects go into one group per layer under a top group.
// Options read here: DRAPE / FLOAT TRANSPARENT, TRANSPARENT_COLOR, TOLERANCE.
//
// Points without an elevation (the grid's no-data, below -9.99999e26) write nothing; draped
// lines break there. Fills are split into convex polygons. Patterns are not converted. A raster
// image is written as a PNG named after its layer with every character a file name cannot hold
// replaced, in the project folder under a free numbered name; the process's current folder is
// never changed. Raster symbols lie at their rectangle centre's elevation and are left out
// where it has none. Main thread only.

#include "core/TypeDefs.h"
#include "plot2d/VNSurface.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

class TLayers;
class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;
struct TBitmap_Style;
struct TImage_Drape_Style;
struct TOutput_Services;

// The scene-writer calls the surface makes; Zb3D_Scene_Calls forwards them to a writer, tests
// record them. A null parent of group is the scene's data group.
class TScene_Calls {
public:
    virtual ~TScene_Calls() = default;
    virtual TScene_Element* group(TScene_Element* Parent, const std::string& Name) = 0;
    virtual void disk(TScene_Element* Parent, const std::string& Title, bool Stretch, const xyz_type& Pt,
                      double Direction, double Dip, TColor Color, double Thickness, double Radius) = 0;
    virtual TScene_Element* polyline(TScene_Element* Parent, const std::string& Name, const LType& Style) = 0;
    virtual void vertex(TScene_Element* Element, const xyz_type& Pt) = 0;
    virtual void line(TScene_Element* Parent, const std::string& Name, TColor Color, std::int32_t Thickness,
                      TPenStyle Style, const xyz_type& P1, const xyz_type& P2) = 0;
    virtual TScene_Element* polygon(TScene_Element* Parent, const std::string& Name, TColor Color,
                                    double Transparency) = 0;
    virtual void Triangle(TScene_Element* Parent, const std::string& Name, TColor Color, std::int32_t Thickness,
                          double Tri_Thick, bool Fill, const xyz_type& P1, const xyz_type& P2, const xyz_type& P3,
                          double Opacity) = 0;
    virtual void save_rectangle(TScene_Element* Parent, const xyz_type& P1, const xyz_type& P2, const xyz_type& P3,
                                const xyz_type& P4) = 0;
    virtual void save_text(TScene_Element* Parent, const xyz_type& P1, const xyz_type& P2, const Font3d& Font,
                           bool Leaders, TColor Leader_Color, const std::string& Text) = 0;
    virtual void bitmap(TScene_Element* Parent, const std::string& Name, const std::string& File, const xyz_type& SW,
                        const xyz_type& NW, const xyz_type& NE, const xyz_type& SE, const TBitmap_Style& Style) = 0;
    virtual bool drape(TScene_Element* Parent, const std::string& Image, const std::string& Layer,
                       const std::string& Grid_Name, double Offset, const TImage_Drape_Style& Style) = 0;
    // False when a call could not be written; the conversion then fails.
    virtual bool Complete() const { return true; }
};

// The calls on a scene writer; a drape the writer cannot make fails the conversion.
std::unique_ptr<TScene_Calls> Zb3D_Scene_Calls(Zb3D_Object& Scene);

class TZb3DSurface : public TVNSurface {
public:
    TZb3DSurface();
    ~TZb3DSurface() override;

    // The elevation of (x, y): Float's elevation, else the drape grid's (null below -9.99999e26).
    double Surface_Elevation(double x, double y) const;
    TScene_Element* Layer_Group(std::int64_t Layer_Id);

    void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                     const LType& border_style) override;
    void Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles, std::uint8_t Opacity,
                                 TColor TranspColor, const Rectangle_Type& r) override;
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;
    void Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                      const LType& LineStyle) override;
    void Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                        std::int32_t opacity) override;
    void Plot_Patternfill(std::int64_t Alayer, std::uint32_t Count, const TZbHeader7& Header,
                          const TXYArray& Vertices, const Pattern_Rec& pattern_style,
                          const Rectangle_Type& Bounds) override;
    void Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                     std::uint8_t Opacity, TColor TranspColor) override;
    void Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                            const TXYArray& Vertices) override;
    void Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle) override;
    using TVNSurface::Plot_Rectangle;
    void Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                     double HorzSize, double VertSize, double angle) override;
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override;
    void Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    void Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                       std::uint8_t opacity, TColor color, double z) override;
    void Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    using TVNSurface::Plot_Quad;

    std::map<std::int64_t, TScene_Element*> LayerGroups;
    TLayers* Layers = nullptr;
    TScene_Calls* Zb3D = nullptr;
    std::unique_ptr<TBitmap> dummy;
    TScene_Element* xTopGroup = nullptr;
    TScene_Element* xCurrNode = nullptr;
    bool transparent = false;
    TColor transparent_color = 0;
    std::int32_t tolerance = 0;
    bool fixed_elevation = false;
    double elevation = 0;
    std::string grid_name;
    bool contours = false;
    double grid_offset = 0;
    Font3d font{};
    std::string group_title;
    bool omit_text = false;
    std::unique_ptr<TVN_Grid> Grid;

private:
    bool Has_Elevation(double z) const;
    xyz_type Surface_Point(const xy_type& p) const;
    void Draped_Polyline(TScene_Element* group, const TXYArray& v, std::uint32_t n, const LType& style);
    void Convex_Fill(TScene_Element* group, const TXYArray& v, TColor fill, std::int32_t opacity);
    // The layer's name (as Layer_Group finds it).
    std::string Layer_Name(std::int64_t Layer_Id);
};

class TZb2D_To_Zb3D {
public:
    TZb2D_To_Zb3D();
    ~TZb2D_To_Zb3D();

    bool Drape(const std::string& Zb2D_File_Name, const std::string& Grid_Name, bool Contours, double Drape_Offset,
               bool Omit_Text, const Font3d& Font, const std::string& Group_Name);
    bool Float(const std::string& Zb2D_File_Name, double Float_Elevation, bool Omit_Text, const Font3d& Font,
               const std::string& Group_Name);

    std::unique_ptr<TZb3DSurface> Zb3DSurface;
    TScene_Calls* Zb3D = nullptr;

private:
    void Start(const char* Section);
    bool Convert(const std::string& Zb2D_File_Name);
};

// The executor's 2D-to-3D step (ZB2D_2_ZB3D, DRAPE and FLOAT options).
void Install_Diagram_To_3D(TOutput_Services& Services);
