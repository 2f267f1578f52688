#include "Zembra3D/DrawDXF.h"

#include "core/Atomic_Output.h"
#include "core/DXF_Colors.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Flushing the text in pieces keeps only the current primitive in memory.
constexpr std::size_t Flush_Size = 1 << 16;

int Color_Byte(float component)
{
    const double v = std::nearbyint(static_cast<double>(component) * 255.0);  // halves to even
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

std::string DXF_Clean_Name(const std::string& Name)
{
    static const std::string removed = "\t\"*,/:;<=>\\`|";
    std::string s;
    for (char c : Name)
        if (removed.find(c) == std::string::npos) s += c;
    s = Trim(s);
    return s.empty() ? "0" : s;
}

TDrawDXF::TDrawDXF(const std::string& AFn) : FileName(AFn)
{
    try {
        f = std::make_unique<TAtomic_File_Stream>(AFn, "DXF export file");
    } catch (const std::exception& e) {
        throw EFCreateError(std::string(e.what()) + " opening " + AFn);
    }
}

TDrawDXF::~TDrawDXF() = default;

void TDrawDXF::Flush()
{
    if (Pending.empty()) return;
    try {
        f->Write(Pending.data(), static_cast<std::int64_t>(Pending.size()));
    } catch (const std::exception& e) {
        throw EInOutError(std::string(e.what()));
    }
    Pending.clear();
}

void TDrawDXF::Group(int code, const std::string& value)
{
    char head[8];
    std::snprintf(head, sizeof head, "%3d\r\n", code);
    Pending += head;
    Pending += value;
    Pending += "\r\n";
}

void TDrawDXF::Group(int code, int value) { Group(code, std::to_string(value)); }

void TDrawDXF::Real(int code, double value)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value, std::chars_format::fixed, 15);
    Group(code, std::string(buf, r.ptr));
}

void TDrawDXF::Comment(const std::string& title)
{
    std::string s = "--- " + title + " ";
    if (s.size() < 80) s.append(80 - s.size(), '-');
    Group(999, s);
}

void TDrawDXF::Handle()
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(ahandle));
    Group(5, buf);
    ++ahandle;
    Group(330, "72");
    Group(100, "AcDbEntity");
}

void TDrawDXF::Layer()
{
    static const std::string replaced = " !#$%&()*+,-./<>?@[\\]^{}|";
    std::string s = QString::fromStdString(layer_name).left(31).toStdString();
    for (char& c : s)
        if (replaced.find(c) != std::string::npos) c = '_';
    layer_name = s;
    Group(8, layer_name);
}

void TDrawDXF::Entity_Color(int c)
{
    if (c != 0) {
        Group(420, c);
        Group(62, RGB_To_ACAD_Color_Index(True_Color_To_RGB(c)));
    } else {
        Group(62, 256);
    }
}

void TDrawDXF::Polyline_Color()
{
    if (dxf_color != 0) Group(420, dxf_color);
    Group(62, 7);
}

void TDrawDXF::Corner(int index, const TXYZ& p)
{
    Real(10 + index, p.x);
    Real(20 + index, p.y);
    Elevation(30 + index, p.z);
}

void TDrawDXF::InitHeader(const std::string& LayerName, bool UseDefaultColor, TColor DXFColor, double header_Xmin,
                          double header_Xmax, double header_Ymin, double header_Ymax, double header_Zmin,
                          double header_Zmax, double VertExag)
{
    default_color = UseDefaultColor;
    dxf_color = RGB_To_True_Color(DXFColor);
    default_layer = !LayerName.empty();
    layer_name = DXF_Clean_Name(LayerName);
    VE = VertExag;
    ahandle = 122;
    const double dx = header_Xmax - header_Xmin, dy = header_Ymax - header_Ymin, dz = header_Zmax - header_Zmin;
    line_type_scaler = std::sqrt(dx * dx + dy * dy + dz * dz) * 96 / 20;
    Load_DXF_Colors();  // a missing palette fails here, before any entity
    Write_Head(header_Xmin, header_Xmax, header_Ymin, header_Ymax, header_Zmin, header_Zmax);
    Flush();
}

void TDrawDXF::Write_Head(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax)
{
    struct G {
        int code;
        const char* value;
    };
    const auto groups = [this](std::initializer_list<G> list) {
        for (const G& g : list) Group(g.code, g.value);
    };
    const auto symbol_table = [&](const char* name, const char* handle, const char* count) {
        groups({{0, "TABLE"}, {2, name}, {5, handle}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, count}});
    };
    const auto line_type = [&](const char* handle, const char* name, const char* text) {
        groups({{0, "LTYPE"}, {5, handle}, {330, "5"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbLinetypeTableRecord"}, {2, name}, {70, "0"}, {3, text}, {72, "65"}, {73, "0"},
                {40, "0"}});
    };
    const auto block_record = [&](const char* handle, const char* name) {
        groups({{0, "BLOCK_RECORD"}, {5, handle}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbBlockTableRecord"}, {2, name}, {70, "0"}, {280, "1"}, {281, "0"}});
    };
    const auto block = [&](const char* begin, const char* end, const char* owner, const char* name) {
        groups({{0, "BLOCK"}, {5, begin}, {330, owner}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"},
                {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}, {1, " "}});
        groups({{0, "ENDBLK"}, {5, end}, {330, owner}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockEnd"}});
    };

    Comment("HEADER SECTION");
    groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1018"}, {9, "$HANDSEED"}, {5, "FFFFFFFF"},
            {9, "$EXTMIN"}});
    Real(10, xmin);
    Real(20, ymin);
    Elevation(30, zmin);
    Group(9, "$EXTMAX");
    Real(10, xmax);
    Real(20, ymax);
    Elevation(30, zmax);
    Group(9, "$LIMMIN");
    Real(10, xmin);
    Real(20, ymin);
    Group(9, "$LIMMAX");
    Real(10, xmax);
    Real(20, ymax);
    Group(0, "ENDSEC");

    Comment("Classes Section");
    groups({{0, "SECTION"}, {2, "CLASSES"}, {0, "ENDSEC"}});

    Comment("Tables Section");
    groups({{0, "SECTION"}, {2, "TABLES"}});
    symbol_table("VPORT", "8", "1");
    Group(0, "ENDTAB");
    symbol_table("LTYPE", "5", "4");
    line_type("14", "ByBlock", " ");
    line_type("15", "ByLayer", " ");
    line_type("16", "Continuous", "Solid line");
    Group(0, "ENDTAB");
    symbol_table("LAYER", "2", "1");
    groups({{0, "LAYER"}, {5, "10"}, {330, "2"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"},
            {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {370, "-3"}, {390, "F"}, {0, "ENDTAB"}});
    symbol_table("STYLE", "3", "3");
    groups({{0, "STYLE"}, {5, "45"}, {330, "2"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"},
            {2, "Standard"}, {70, "0"}, {40, "0"}, {41, "1"}, {50, "0"}, {71, "0"}, {42, "1"}, {3, "txt"},
            {4, " "}, {0, "ENDTAB"}});
    symbol_table("VIEW", "6", "0");
    Group(0, "ENDTAB");
    symbol_table("UCS", "7", "0");
    Group(0, "ENDTAB");
    symbol_table("APPID", "9", "1");
    groups({{0, "APPID"}, {5, "12"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
            {2, "ACAD"}, {70, "0"}, {0, "ENDTAB"}});
    symbol_table("DIMSTYLE", "A", "1");
    groups({{100, "AcDbDimStyleTable"}, {71, "1"}});
    groups({{0, "DIMSTYLE"}, {105, "46"}, {330, "A"}, {100, "AcDbSymbolTableRecord"},
            {100, "AcDbDimStyleTableRecord"}, {2, "Standard"}, {70, "0"}, {40, "1"}, {41, "0.18"},
            {42, "0.0625"}, {43, "0.38"}, {44, "0.18"}, {45, "0"}, {46, "0"}, {47, "0"}, {48, "0"},
            {140, "0.18"}, {141, "0.09"}, {142, "0"}, {143, "25.4"}, {144, "1"}, {145, "0"}, {146, "1"},
            {147, "0.09"}, {148, "0"}, {71, "0"}, {72, "0"}, {73, "0"}, {74, "1"}, {75, "0"}, {76, "0"},
            {77, "0"}, {78, "0"}, {79, "0"}, {170, "0"}, {171, "2"}, {172, "0"}, {173, "0"}, {174, "0"},
            {175, "0"}, {176, "0"}, {177, "0"}, {178, "0"}, {179, "0"}, {271, "4"}, {272, "4"}, {273, "2"},
            {274, "2"}, {275, "0"}, {276, "0"}, {277, "2"}, {278, "46"}, {279, "0"}, {280, "0"}, {281, "0"},
            {282, "0"}, {283, "1"}, {284, "0"}, {285, "0"}, {286, "0"}, {288, "0"}, {289, "3"},
            {340, "Standard"}, {341, " "}, {371, "-2"}, {372, "-2"}, {0, "ENDTAB"}});
    symbol_table("BLOCK_RECORD", "1", "2");
    block_record("1F", "*Model_Space");
    block_record("1E", "*Paper_Space");
    groups({{0, "ENDTAB"}, {0, "ENDSEC"}});

    Comment("Block Section");
    groups({{0, "SECTION"}, {2, "BLOCKS"}});
    block("20", "21", "1F", "*Model_Space");
    // The paper space block belongs to its block record, 1E.
    block("1C", "1D", "1E", "*Paper_Space");
    Group(0, "ENDSEC");

    Comment("ENTITIES SECTION");
    groups({{0, "SECTION"}, {2, "ENTITIES"}});
}

void TDrawDXF::Close()
{
    Group(0, "ENDSEC");
    Comment("Objects");
    for (const auto& [code, value] :
         std::initializer_list<std::pair<int, const char*>>{{0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"},
                                                            {5, "C"}, {330, "0"}, {100, "AcDbDictionary"},
                                                            {281, "1"}, {3, "ACAD_GROUP"}, {350, "D"},
                                                            {0, "DICTIONARY"}, {5, "D"}, {330, "C"},
                                                            {100, "AcDbDictionary"}, {281, "1"}, {0, "ENDSEC"},
                                                            {0, "EOF"}})
        Group(code, value);
    Flush();
    try {
        f->Commit();
    } catch (const std::exception& e) {
        throw EInOutError(std::string(e.what()));
    }
    Points.clear();
}

void TDrawDXF::LineWidth(float Width)
{
    dxf_pen_width = Width > 1 && line_type_scaler > 0 ? Width * 100.0 / line_type_scaler : 0;
}

void TDrawDXF::PointSize(float Size) { LineWidth(Size); }

void TDrawDXF::SetObjName(const std::string& ONm)
{
    if (!default_layer) layer_name = DXF_Clean_Name(ONm);
}

void TDrawDXF::GBegin(std::uint32_t mode) { glMode = static_cast<std::int32_t>(mode); }

void TDrawDXF::Point(const TXYZ& p)
{
    Group(0, "POINT");
    Layer();
    Handle();
    Entity_Color(p.Color);
    Group(100, "AcDbPoint");
    if (dxf_pen_width > 0) Real(39, dxf_pen_width);
    Corner(0, p);
}

void TDrawDXF::Line(const TXYZ& a, const TXYZ& b)
{
    Group(0, "LINE");
    Layer();
    Handle();
    Entity_Color(a.Color);
    Group(100, "AcDbLine");
    if (dxf_pen_width > 0) Real(39, dxf_pen_width);
    Corner(0, a);
    Corner(1, b);
}

void TDrawDXF::Polyline(bool closed)
{
    Group(0, "POLYLINE");
    Handle();
    Layer();
    Polyline_Color();
    Group(100, "AcDb3dPolyline");
    Real(10, 0);
    Real(20, 0);
    Real(30, 0);
    Group(70, closed ? 1 : 0);
    if (dxf_pen_width > 0) {
        Real(40, dxf_pen_width);
        Real(41, dxf_pen_width);
    }
    for (const TXYZ& p : Points) {
        Group(0, "VERTEX");
        Handle();
        Layer();
        Polyline_Color();
        Group(100, "AcDbVertex");
        Group(100, "AcDb3dPolylineVertex");
        Corner(0, p);
        Group(70, 32);
    }
    Group(0, "SEQEND");
    Handle();
}

void TDrawDXF::Triangle_Face(const TXYZ& a, const TXYZ& b, const TXYZ& c)
{
    // One layer group: the item's layer.
    Group(0, "3DFACE");
    Layer();
    Handle();
    Group(6, "Continuous");
    Group(62, 256);
    if (a.Color != 0) Group(420, a.Color);
    Group(100, "AcDbFace");
    Corner(0, a);
    Corner(1, b);
    Corner(2, c);
    Corner(3, c);
    Group(70, 8);
}

void TDrawDXF::Quad_Face(const TXYZ& a, const TXYZ& b, const TXYZ& c, const TXYZ& d)
{
    Group(0, "3DFACE");
    Layer();
    Handle();
    Entity_Color(a.Color);
    Group(100, "AcDbFace");
    Corner(0, a);
    Corner(1, b);
    Corner(2, c);
    Corner(3, d);
    Group(70, 8);
}

void TDrawDXF::GEnd()
{
    const std::vector<TXYZ>& p = Points;
    const std::size_t n = p.size();
    switch (glMode) {
        case Gl_Mode::Points:
            for (const TXYZ& q : p) Point(q);
            break;
        case Gl_Mode::Lines:
            for (std::size_t i = 0; i + 1 < n; i += 2) Line(p[i], p[i + 1]);
            break;
        case Gl_Mode::LineLoop:
        case Gl_Mode::Polygon:
            if (n >= 1) Polyline(true);
            break;
        case Gl_Mode::LineStrip:
            if (n >= 1) Polyline(false);
            break;
        case Gl_Mode::Triangles:
            for (std::size_t i = 0; i + 2 < n; i += 3) Triangle_Face(p[i], p[i + 1], p[i + 2]);
            break;
        case Gl_Mode::TriangleStrip:
            for (std::size_t i = 0; i + 2 < n; ++i) Triangle_Face(p[i], p[i + 1], p[i + 2]);
            break;
        case Gl_Mode::TriangleFan:
            // n - 2 faces: the fan closes on p1 only when the caller repeats it.
            for (std::size_t i = 1; i + 1 < n; ++i) Triangle_Face(p[0], p[i], p[i + 1]);
            break;
        case Gl_Mode::Quads:
            for (std::size_t i = 0; i + 3 < n; i += 4) Quad_Face(p[i], p[i + 1], p[i + 2], p[i + 3]);
            break;
        case Gl_Mode::QuadStrip:
            for (std::size_t i = 0; i + 3 < n; i += 2) Quad_Face(p[i], p[i + 1], p[i + 3], p[i + 2]);
            break;
        default:
            break;
    }
    Points.clear();
    glMode = -1;
    if (Pending.size() >= Flush_Size) Flush();
}

void TDrawDXF::CallLists(std::int32_t n, std::uint32_t, const void* lists)
{
    QString text;
    const auto* codes = static_cast<const std::uint16_t*>(lists);
    for (std::int32_t i = 0; codes && i < n && codes[i] != 0; ++i) text += QChar(codes[i]);
    Group(0, "TEXT");
    Layer();
    Handle();
    Entity_Color(dxf_color);
    Group(100, "AcDbText");
    Real(10, txt_x);
    Real(20, txt_y);
    Elevation(30, txt_z);
    Real(40, txt_ht);
    Group(71, 0);
    Group(1, text.toStdString());
    Group(100, "AcDbText");
}

void TDrawDXF::RasterPos3d(double x, double y, double z)
{
    txt_x = x;
    txt_y = z;
    txt_z = y;
}

void TDrawDXF::ScaleF(float x, float, float) { txt_ht = x > 0 ? x : static_cast<float>(line_type_scaler / 500); }

void TDrawDXF::Color3f(float red, float green, float blue, double Value) { Color4f(red, green, blue, 1, Value); }

void TDrawDXF::Color3fv(const float* v, double Value) { Color4f(v[0], v[1], v[2], 1, Value); }

void TDrawDXF::Color4f(float red, float green, float blue, float, double)
{
    if (!default_color) dxf_color = Color_Byte(red) * 65536 + Color_Byte(green) * 256 + Color_Byte(blue);
}

void TDrawDXF::Color4fv(const float* v, double Value) { Color4f(v[0], v[1], v[2], 1, Value); }

void TDrawDXF::Vertex3d(double x, double y, double z)
{
    Points.emplace_back(x + XYZOffset.X, z + XYZOffset.Z, y + XYZOffset.Y, dxf_color);
}

void TDrawDXF::Vertex3f(float x, float y, float z) { Vertex3d(x, y, z); }

void TDrawDXF::Vertex3fv(const float* v) { Vertex3d(v[0], v[1], v[2]); }

void TDrawDXF::Vertex3dv(const double* v) { Vertex3d(v[0], v[1], v[2]); }
