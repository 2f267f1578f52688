#pragma once
// The drawing back-end of the 3D DXF export: a scene drawn into it becomes a release 2004
// ("AC1018") drawing in model space. Points become POINT, line pairs LINE, strips and loops 3D
// POLYLINE with VERTEX and SEQEND, triangles and quadrilaterals 3DFACE (every one with a
// handle), captions TEXT. Colours are written as true colours with their AutoCAD index
// (core/DXF_Colors.h); elevations are multiplied by the exaggeration given to InitHeader.
//
// Scene axes (x east, y up, z north) become DXF (x, z, y) after adding XYZOffset. The file is
// streamed into a temporary file beside the target and replaces the target only at Close, so a
// drawing that fails halfway (or is destroyed unclosed) leaves the target as it was.
// Normals, textures, attributes and selection names are ignored.

#include "Zembra3D/DrawBase.h"

#include <memory>
#include <string>
#include <vector>

class TAtomic_File_Stream;

// One collected vertex: DXF coordinates (offset added, elevation not yet exaggerated) and the
// colour current when it was given (0xRRGGBB, 0 for none).
struct TXYZ {
    TXYZ(double AX, double AY, double AZ, int AColor) : x(AX), y(AY), z(AZ), Color(AColor) {}
    double x, y, z;
    int Color;
};

class TDrawDXF : public TDrawBase {
public:
    // Raises EFCreateError with " opening " and the file name after the reason.
    explicit TDrawDXF(const std::string& AFn);
    ~TDrawDXF() override;
    TDrawDXF(const TDrawDXF&) = delete;
    TDrawDXF& operator=(const TDrawDXF&) = delete;

    // Once, before any drawing. The extents are in DXF axes (X east, Y north, Z up); an empty
    // Layer lets every item's name be its layer. Raises EInOutError when the colour table
    // cannot be loaded or the file cannot be written.
    void InitHeader(const std::string& Layer, bool UseDefaultColor, TColor DXFColor, double header_Xmin,
                    double header_Xmax, double header_Ymin, double header_Ymax, double header_Zmin,
                    double header_Zmax, double VertExag);
    // Writes the closing sections and replaces the target. Raises EInOutError on failure; the
    // target then stays as it was.
    void Close();

    void LineWidth(float Width) override;
    void PointSize(float Size) override;
    void SetObjName(const std::string& ONm) override;
    void GBegin(std::uint32_t mode) override;
    void GEnd() override;
    // The text is the first n 16-bit characters at lists (up to a zero).
    void CallLists(std::int32_t n, std::uint32_t cltype, const void* lists) override;
    void RasterPos3d(double x, double y, double z) override;
    void ScaleF(float x, float y, float z) override;
    void Color3f(float red, float green, float blue, double Value) override;
    void Color3fv(const float* v, double Value) override;
    void Color4f(float red, float green, float blue, float alpha, double Value) override;
    void Color4fv(const float* v, double Value) override;
    void Vertex3f(float x, float y, float z) override;
    void Vertex3d(double x, double y, double z) override;
    void Vertex3fv(const float* v) override;
    void Vertex3dv(const double* v) override;

    double Pen_Width() const { return dxf_pen_width; }

private:
    void Group(int code, const std::string& value);
    void Group(int code, int value);
    void Real(int code, double value);
    void Elevation(int code, double value) { Real(code, value * VE); }
    void Comment(const std::string& title);
    void Handle();
    void Layer();
    void Entity_Color(int c);
    void Polyline_Color();
    void Corner(int index, const TXYZ& p);
    void Point(const TXYZ& p);
    void Line(const TXYZ& a, const TXYZ& b);
    void Polyline(bool closed);
    void Triangle_Face(const TXYZ& a, const TXYZ& b, const TXYZ& c);
    void Quad_Face(const TXYZ& a, const TXYZ& b, const TXYZ& c, const TXYZ& d);
    void Flush();
    void Write_Head(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax);

    std::string FileName;
    std::unique_ptr<TAtomic_File_Stream> f;
    std::string Pending;
    bool default_color = false;
    int dxf_color = 0;
    double dxf_pen_width = 0;
    double line_type_scaler = 0;
    bool default_layer = false;
    std::string layer_name = "0";
    std::int32_t glMode = -1;
    std::vector<TXYZ> Points;
    double txt_x = 0, txt_y = 0, txt_z = 0;
    float txt_ht = 0;
    int ahandle = 122;
    // The exaggeration of the written elevations (the inherited VE() is what items read).
    double VE = 1;
};

// The name cleaning of layers and item names: the characters DXF forbids removed, blanks
// trimmed, "0" when nothing is left.
std::string DXF_Clean_Name(const std::string& Name);
