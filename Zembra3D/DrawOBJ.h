#pragma once
// The drawing back-end of the OBJ export: a scene drawn into it (DrawMode dmObj) becomes a
// Wavefront OBJ text with its MTL material file, held in memory until SaveToFile writes them,
// optionally packed with the textures into a zip archive.
//
// Opaque colours travel as vertex colours on the material "White"; each transparent colour and
// each texture has a material of its own, and textures are PNG files in the program's private
// temporary folder. Elements address their vertices by negative indices, so every primitive is
// written without knowing the lines before it; a face corner is "v//vn" after normal lines,
// "v/vt" after texture lines and plain "v" otherwise, so each reference names a line that
// exists. Text is traced from the font's outlines into line elements, and the 3D legends are
// built as boxes and traced labels.
//
// Vertices arrive in scene axes (x east, y up, z north) and are stored as (east, -north, up)
// with XYZOffset (world order, X east, Y north, Z up) added. They are written relative to the
// scene corner, or in the scene's own coordinates with UseRealWorldCoords, with the elevation
// times VE, Z up or Y up. Main thread only (fonts).

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Collada_Model.h"
#include "Zembra3D/World_Dim.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "core/Vector3.h"

#include <string>
#include <vector>

// One legend row as the 3D legends hand it to exporters: a 24-bit colour (-1 for a row that
// carries only a closing value) and its text.
struct TLegendEntry {
    TColor Color = 0;
    std::string Text;
};

enum TObjAxisOrientation { oaYUp, oaZUp };

class TDrawOBJ : public TDrawBase {
public:
    // A VertExag of 0 or below leaves VE at 0.
    explicit TDrawOBJ(double VertExag);

    int PngCount() const { return static_cast<int>(PngList.size()); }
    // The traced text's width in scene units.
    double TextWidth(const std::string& text, const std::string& FontName, int size);
    // Traces the text at (x, y, z) (scene axes) as line elements in Color; Alignment 0 left, 1
    // centre, 2 right. Answers the traced text's height.
    double DrawText(const std::string& text, double x, double y, double z, const std::string& FontName, int size,
                    const T3DColor& Color, int Alignment) override;
    bool Traces_Text() const override { return true; }

    // Legends in the vertical plane at northing y: rct spans the legend's east (X) and vertical
    // (Y) extents in scene units, wd is the text size. Descend is not used.
    void AddColorLegend(const std::string& Title, const std::vector<TLegendEntry>& PList, const Rectangle_Type& rct,
                        double y, double wd, TLocation Location, bool Table, bool Descend);
    void AddPatLegend(const std::string& Title, const std::vector<TLegendEntry>& PList, const Rectangle_Type& rct,
                      double y, double wd, TLocation Location);

    // Writes the OBJ and MTL files (and, with DoZip, the archive holding them and the textures,
    // after which the OBJ and MTL are removed; a failed archive keeps them). Without DoZip the
    // textures are copied beside the OBJ. Problems go to the progress window's messages;
    // answers whether everything asked for was written.
    bool SaveToFile(const std::string& fn, bool DoZip);

    void SetOffset(double Xoff, double Yoff, double Zoff) override;
    void LineWidth(float Width) override;
    void GBegin(std::uint32_t mode) override;
    void GEnd() override;
    void Normal3d(double x, double y, double z) override;
    void Normal3f(float x, float y, float z) override;
    void Normal3fv(const float* v) override;
    void Normal3dv(const double* v) override;
    void Color3f(float Red, float Green, float Blue, double Value) override;
    void Color3fv(const float* v, double Value) override;
    void Color4f(float Red, float Green, float Blue, float Alpha, double Value) override;
    void Color4fv(const float* v, double Value) override;
    void Vertex3f(float x, float y, float z) override;
    void Vertex3d(double x, double y, double z) override;
    void Vertex3fv(const float* v) override;
    void Vertex3dv(const double* v) override;
    void TexCoord2d(double s, double t) override;
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const std::string& FileName) override;
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const TRaster32* BmpData) override;

    // The text built so far.
    const std::vector<std::string>& Obj_Lines() const { return ObjFile; }
    const std::vector<std::string>& Mtl_Lines() const { return MtlFile; }

    TWorldDim WorldDim{0, 0, 0, 0, 0, 0, 1};
    double TextScaler = 0;
    bool UseRealWorldCoords = false;
    TObjAxisOrientation AxisOrientation = oaYUp;
    // The legends' depth: 0 the scene's south side, 1 its middle, 2 its north side (the
    // export's "POSITION" option).
    int LegendPosition = 0;

private:
    // A collected vertex: position as stored (east, -north, up), normal and colour.
    struct TObj_Point {
        double X, Y, Z;
        TFVector3 Normal;
        T3DColor Color;
    };
    struct TGlyph_Point {
        double px, py;
        int Kind;   // 0 move, 1 line, 2 closing
    };

    void Add_Point(double x, double y, double z);
    void Material_Step();
    void File_Coords(double E, double N, double U, double& a, double& b, double& c) const;
    void Write_Vertex(const TObj_Point& p, bool plain);
    void Write_Vertex_At(double Px, double Py, double Pz, const T3DColor& c);
    // A vertex line from the written east, north and up.
    void Write_ENU(double E, double N, double U, const T3DColor& c);
    void Write_Normal(const TFVector3& n);
    void Write_TexCoord(const TSTCoord& t);
    void Face(int corners, char form, bool reversed = false);
    void Triangle_Group(std::size_t a, std::size_t b, std::size_t c, bool textured);
    void Texture_Material(const std::string& file);
    std::vector<TGlyph_Point> Trace(const std::string& text, const std::string& FontName, int size) const;
    double Pixel_Scale() const;
    double TextHeight(const std::string& text, const std::string& FontName, int size);
    void Legend_Box(double e, double u, double y, double h, double w, TColor c, bool top, bool base);
    void Legend_Face(const double (*corners)[3], const TFVector3& normal, const T3DColor& c);

    xyz_type pmin{1e300, 1e300, 1e300}, pmax{-1e300, -1e300, -1e300};
    T3DColor CurrColor{1, 1, 1, 1};
    std::string CurrMaterial;
    TFVector3 CurrNormal{0, 0, 0};
    double CurrLnWd = 0;
    std::int32_t glMode = -1;
    std::vector<TObj_Point> PointSect;
    TSTCoordList STCoords;
    std::vector<std::string> PngList;
    std::string RasterPath;
    std::vector<std::string> ObjFile, MtlFile;
    std::string CurrMtl;
};
