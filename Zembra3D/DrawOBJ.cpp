#include "Zembra3D/DrawOBJ.h"

#include "Zembra3D/Raster32.h"
#include "settings/Zip_Events.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Fixed decimals with a point whatever the locale.
std::string Fixed(double v, int decimals)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    // A value that rounds to zero is written without a sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Ends_With_Zip(const std::string& fn)
{
    return fn.size() >= 4 && Lower(fn.substr(fn.size() - 4)) == ".zip";
}

std::string Without_Ext(const std::string& fn)
{
    const std::string ext = Extract_File_Ext(fn);
    return fn.substr(0, fn.size() - ext.size());
}

T3DColor From_TColor(TColor c)
{
    return {static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>((c >> 16) & 0xFF) / 255.0f, 1};
}

bool Same_File(const std::string& a, const std::string& b)
{
    const std::string la = Long_Path_Name(a);
    return !la.empty() && la == Long_Path_Name(b);
}

const T3DColor Black{0, 0, 0, 1};
constexpr const char* Legend_Font = "Arial";
constexpr int Legend_Font_Size = 12;

}  // namespace

TDrawOBJ::TDrawOBJ(double VertExag)
{
    SetVE(VertExag);
    try {
        RasterPath = Program_Temp_Folder();
    } catch (const std::exception& e) {
        Devavu_Say(std::string("Warning: ") + e.what());
    }
    MtlFile = {"newmtl White", "Kd 1 1 1", "Ns 96.0784", "Ka 0 0 0", "Ks 0 0 0", "d 1.0", "illum 1", ""};
}

void TDrawOBJ::SetOffset(double, double, double) {}

void TDrawOBJ::LineWidth(float Width) { CurrLnWd = Width; }

void TDrawOBJ::GBegin(std::uint32_t mode) { glMode = static_cast<std::int32_t>(mode); }

void TDrawOBJ::Normal3d(double x, double y, double z)
{
    // Stored negated, as the other export back-ends keep them, and turned into the frame of the
    // stored positions (east, -north, up) so that normals follow the vertices' axes.
    CurrNormal = {static_cast<float>(-x), static_cast<float>(z), static_cast<float>(-y)};
}
void TDrawOBJ::Normal3f(float x, float y, float z) { Normal3d(x, y, z); }
void TDrawOBJ::Normal3fv(const float* v) { Normal3d(v[0], v[1], v[2]); }
void TDrawOBJ::Normal3dv(const double* v) { Normal3d(v[0], v[1], v[2]); }

void TDrawOBJ::Color3f(float Red, float Green, float Blue, double)
{
    ObjFile.push_back("usemtl White");
    CurrColor = {Red, Green, Blue, 1};
}

void TDrawOBJ::Color4f(float Red, float Green, float Blue, float Alpha, double)
{
    ObjFile.push_back("usemtl White");
    CurrColor = {Red, Green, Blue, Alpha};
    Material_Step();
}

void TDrawOBJ::Color4fv(const float* v, double Value) { Color4f(v[0], v[1], v[2], v[3], Value); }
void TDrawOBJ::Color3fv(const float* v, double Value) { Color4f(v[0], v[1], v[2], 1, Value); }

void TDrawOBJ::Material_Step()
{
    if (CurrColor.Alpha >= 1) {
        CurrMaterial.clear();
        return;
    }
    const auto pct = [](float c) { return std::to_string(static_cast<int>(c * 100)); };
    CurrMaterial = "ColorR" + pct(CurrColor.Red) + "G" + pct(CurrColor.Green) + "B" + pct(CurrColor.Blue) + "A" +
                   pct(CurrColor.Alpha);
    if (std::find(MtlFile.begin(), MtlFile.end(), "newmtl " + CurrMaterial) == MtlFile.end()) {
        const std::string rgb = Fixed(CurrColor.Red, 2) + " " + Fixed(CurrColor.Green, 2) + " " + Fixed(CurrColor.Blue, 2);
        MtlFile.push_back("newmtl " + CurrMaterial);
        MtlFile.push_back("Ka " + rgb);
        MtlFile.push_back("Kd " + rgb);
        MtlFile.push_back("Ks " + rgb);
        MtlFile.push_back("Tr " + Fixed(CurrColor.Alpha, 2));
    }
    ObjFile.push_back("usemtl " + CurrMaterial);
}

void TDrawOBJ::Add_Point(double x, double y, double z)
{
    const TObj_Point p{x + XYZOffset.X, -(z + XYZOffset.Y), y + XYZOffset.Z, CurrNormal, CurrColor};
    PointSect.push_back(p);
    pmin = {std::min(pmin.X, p.X), std::min(pmin.Y, p.Y), std::min(pmin.Z, p.Z)};
    pmax = {std::max(pmax.X, p.X), std::max(pmax.Y, p.Y), std::max(pmax.Z, p.Z)};
}

void TDrawOBJ::Vertex3d(double x, double y, double z) { Add_Point(x, y, z); }
void TDrawOBJ::Vertex3f(float x, float y, float z) { Add_Point(x, y, z); }
void TDrawOBJ::Vertex3fv(const float* v) { Add_Point(v[0], v[1], v[2]); }
void TDrawOBJ::Vertex3dv(const double* v) { Add_Point(v[0], v[1], v[2]); }

void TDrawOBJ::TexCoord2d(double s, double t) { STCoords.push_back({s, 1 - t}); }

void TDrawOBJ::File_Coords(double E, double N, double U, double& a, double& b, double& c) const
{
    if (AxisOrientation == oaZUp) {
        a = E, b = N, c = U;
        return;
    }
    const double across = UseRealWorldCoords ? WorldDim.North + WorldDim.South : WorldDim.North - WorldDim.South;
    a = E, b = U, c = across - N;
}

void TDrawOBJ::Write_Vertex_At(double Px, double Py, double Pz, const T3DColor& col)
{
    double E = Px, N = -Py, U = Pz * VE();
    if (UseRealWorldCoords) {
        E -= XYZOffset.X;
        N -= XYZOffset.Y;
        U -= XYZOffset.Z;
    }
    Write_ENU(E, N, U, col);
}

void TDrawOBJ::Write_ENU(double E, double N, double U, const T3DColor& col)
{
    double a, b, c;
    File_Coords(E, N, U, a, b, c);
    std::string line = "v " + Fixed(a, 9) + " " + Fixed(b, 9) + " " + Fixed(c, 9);
    if (std::fabs(col.Alpha - 1) <= 1e-7)
        line += " " + Fixed(col.Red, 2) + " " + Fixed(col.Green, 2) + " " + Fixed(col.Blue, 2);
    else
        line += " 1 1 1";
    ObjFile.push_back(line);
}

void TDrawOBJ::Write_Vertex(const TObj_Point& p, bool plain)
{
    T3DColor c = p.Color;
    if (plain) c.Alpha = 0;   // the colour is the material's
    Write_Vertex_At(p.X, p.Y, p.Z, c);
}

void TDrawOBJ::Write_Normal(const TFVector3& n)
{
    // Directions map as the positions do: (east, -north, up) to the file's axes.
    const double a = n.X, b = AxisOrientation == oaZUp ? -n.Y : n.Z, c = AxisOrientation == oaZUp ? n.Z : n.Y;
    ObjFile.push_back("vn " + Fixed(a, 2) + " " + Fixed(b, 2) + " " + Fixed(c, 2));
}

void TDrawOBJ::Write_TexCoord(const TSTCoord& t) { ObjFile.push_back("vt " + Fixed(t.S, 9) + " " + Fixed(t.T, 9)); }

// form: 'n' v//vn, 't' v/vt, 'p' plain v, 'b' a legend box face (one normal for all corners).
void TDrawOBJ::Face(int corners, char form, bool reversed)
{
    std::string line = "f";
    for (int k = 0; k < corners; ++k) {
        const int i = reversed ? k + 1 : corners - k;
        const std::string v = "-" + std::to_string(i);
        switch (form) {
            case 'n': line += " " + v + "//" + v; break;
            case 't': line += " " + v + "/" + v; break;
            case 'b': line += " " + v + "//-1"; break;
            default: line += " " + v; break;
        }
    }
    ObjFile.push_back(line);
}

void TDrawOBJ::Triangle_Group(std::size_t a, std::size_t b, std::size_t c, bool textured)
{
    for (std::size_t i : {a, b, c}) Write_Vertex(PointSect[i], false);
    if (textured) {
        for (std::size_t i : {a, b, c}) Write_TexCoord(STCoords[i]);
        ObjFile.push_back("usemtl " + CurrMtl);
    }
    Face(3, textured ? 't' : 'p');
}

void TDrawOBJ::GEnd()
{
    const std::vector<TObj_Point>& p = PointSect;
    const int n = static_cast<int>(p.size());
    const auto line = [this](int a, int b) {
        ObjFile.push_back("l -" + std::to_string(a) + " -" + std::to_string(b));
    };
    const bool textured = !STCoords.empty() && STCoords.size() >= p.size();
    switch (glMode) {
        case Gl_Mode::Lines:
            for (const TObj_Point& q : p) Write_Vertex(q, false);
            for (int k = 0; 2 * k + 1 < n; ++k) line(n - 2 * k, n - 2 * k - 1);
            break;
        case Gl_Mode::LineLoop:
            for (const TObj_Point& q : p) Write_Vertex(q, false);
            for (int k = 0; k + 1 < n; ++k) line(n - k, n - k - 1);
            if (n > 0) line(1, n);
            break;
        case Gl_Mode::LineStrip:
            if (textured) {
                for (int i = 0; i < n; ++i) {
                    Write_Vertex(p[i], true);
                    Write_TexCoord(STCoords[i]);
                    ObjFile.push_back("usemtl " + CurrMtl);
                }
            } else {
                for (const TObj_Point& q : p) Write_Vertex(q, false);
                for (int a = 1; a < n; ++a) line(n - a, n - a + 1);
            }
            break;
        case Gl_Mode::Triangles:
            for (int i = 0; i + 2 < n; i += 3) {
                ObjFile.push_back("o Tri");
                for (int k = 0; k < 3; ++k) Write_Vertex(p[i + k], false);
                for (int k = 0; k < 3; ++k) Write_Normal(p[i + k].Normal);
                Face(3, 'n');
            }
            break;
        case Gl_Mode::TriangleStrip:
            if (n >= 3) {
                ObjFile.push_back("o Tri Strip");
                int i = 0;
                for (; i + 3 < n; i += 2) {
                    Triangle_Group(i, i + 1, i + 2, textured);
                    Triangle_Group(i + 2, i + 1, i + 3, textured);
                }
                if ((n - 2) % 2 == 1) Triangle_Group(n - 3, n - 2, n - 1, textured);
            }
            break;
        case Gl_Mode::TriangleFan:
            if (n >= 3) {
                ObjFile.push_back("o Tri Fan");
                for (int i = 1; i + 1 < n; ++i) {
                    for (int k : {0, i, i + 1}) Write_Vertex(p[k], false);
                    Face(3, 'p');
                }
            }
            break;
        case Gl_Mode::Quads:
            for (int i = 0; i + 3 < n; i += 4) {
                for (int k = 0; k < 4; ++k) Write_Vertex(p[i + k], false);
                for (int k = 0; k < 4; ++k) Write_Normal(p[i + k].Normal);
                Face(4, 'n');
            }
            break;
        case Gl_Mode::Polygon:
            if (!PngList.empty() && !STCoords.empty() && static_cast<int>(STCoords.size()) == n)
                for (int i = 0; i + 3 < n; i += 2) {
                    for (int k = 0; k < 4; ++k) Write_Vertex(p[i + k], true);
                    for (int k = 0; k < 4; ++k) Write_TexCoord(STCoords[i + k]);
                    ObjFile.push_back("usemtl " + CurrMtl);
                    Face(4, 't', true);
                }
            break;
        default:
            break;   // points and quad strips have no OBJ form
    }
    PointSect.clear();
    STCoords.clear();
    glMode = -1;
}

void TDrawOBJ::Texture_Material(const std::string& file)
{
    const std::string name = Extract_File_Name(file);
    CurrMtl = Without_Ext(name);
    if (std::find(MtlFile.begin(), MtlFile.end(), "newmtl " + CurrMtl) != MtlFile.end()) return;
    for (const std::string& l : {"newmtl " + CurrMtl, std::string("Kd 1 1 1"), std::string("Ns 96.0784"),
                                 std::string("Ka 0 0 0"), std::string("Ks 1 1 1"), std::string("d 1.0"),
                                 std::string("illum 1"), "map_Kd " + name, std::string()})
        MtlFile.push_back(l);
}

void TDrawOBJ::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::uint32_t, std::uint32_t, const void*, const std::string& FileName)
{
    if (!File_Exists(FileName)) {
        Devavu_Say("ERROR: Unable to find the image [" + FileName + "].");
        return;
    }
    const std::string copy = RasterPath + Extract_File_Name(FileName);
    if (!Same_File(copy, FileName) &&
        !Copy_File_Logged(FileName, copy, "OBJ texture file", true))
        return;
    PngList.push_back(copy);
    Texture_Material(copy);
}

void TDrawOBJ::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::uint32_t, std::uint32_t, const void*, const TRaster32* BmpData)
{
    if (!BmpData) {
        Devavu_Say("ERROR: Unable to find the image.");
        return;
    }
    const std::string name = RasterPath + "image" + std::to_string(PngList.size()) + ".png";
    bool saved = false;
    try {
        saved = BmpData->SaveToPng(name);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) return;
    PngList.push_back(name);
    Texture_Material(name);
}

// ---------------------------------------------------------------- text

std::vector<TDrawOBJ::TGlyph_Point> TDrawOBJ::Trace(const std::string& text, const std::string& FontName,
                                                     int size) const
{
    QFont font(QString::fromStdString(FontName));
    font.setPixelSize(std::max(1, size * 6));
    QPainterPath path;
    // The text's top at 0, y downwards, as a text drawn at (0, 0) on a bitmap.
    path.addText(QPointF(0, QFontMetricsF(font).ascent()), font, QString::fromStdString(text));
    std::vector<TGlyph_Point> points;
    for (const QPolygonF& figure : path.toSubpathPolygons()) {
        for (qsizetype i = 0; i < figure.size(); ++i)
            points.push_back({figure[i].x(), figure[i].y(), i == 0 ? 0 : i + 1 == figure.size() ? 2 : 1});
    }
    return points;
}

double TDrawOBJ::Pixel_Scale() const { return (WorldDim.Up - WorldDim.Down) * 0.00015 * VE(); }

double TDrawOBJ::TextWidth(const std::string& text, const std::string& FontName, int size)
{
    double w = 0;
    for (const TGlyph_Point& g : Trace(text, FontName, size)) w = std::max(w, g.px);
    return w * Pixel_Scale() * TextScaler;
}

double TDrawOBJ::TextHeight(const std::string& text, const std::string& FontName, int size)
{
    double h = 0;
    for (const TGlyph_Point& g : Trace(text, FontName, size)) h = std::max(h, g.py);
    return h * Pixel_Scale() * TextScaler;
}

double TDrawOBJ::DrawText(const std::string& text, double x, double y, double z, const std::string& FontName,
                          int size, const T3DColor& Color, int Alignment)
{
    const std::vector<TGlyph_Point> points = Trace(text, FontName, size);
    const double s = Pixel_Scale();
    double width = 0, maxY = 0;
    for (const TGlyph_Point& g : points) {
        width = std::max(width, g.px);
        maxY = std::max(maxY, g.py);
    }
    width *= s * TextScaler;
    if (Alignment == 2) x -= width;
    else if (Alignment == 1) x -= width / 2;
    if (!UseRealWorldCoords) {
        x += XYZOffset.X;
        y += XYZOffset.Z;
        z += XYZOffset.Y;
    }
    ObjFile.push_back("o " + text);
    T3DColor c = Color;
    c.Alpha = 1;
    double height = 0;
    int m = 0;   // vertices of the figure so far
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TGlyph_Point& g = points[i];
        const int kind = i == 0 ? 0 : g.Kind;
        const double rise = (maxY - g.py) * s * TextScaler;
        height = std::max(height, rise);
        const double east = x + g.px * s * TextScaler;
        const double base = UseRealWorldCoords ? (y + XYZOffset.Z) * VE() - XYZOffset.Z : y * VE();
        if (kind == 0) {
            ObjFile.push_back("usemtl White");
            m = 0;
        }
        Write_ENU(east, z, base + rise - maxY * s, c);
        if (kind == 2) {
            for (int k = m; k >= 1; --k)
                ObjFile.push_back("l -" + std::to_string(k + 1) + " -" + std::to_string(k));
            m = 0;
        } else {
            ++m;
        }
    }
    return height;
}

// ---------------------------------------------------------------- legends

void TDrawOBJ::Legend_Face(const double (*corners)[3], const TFVector3& normal, const T3DColor& c)
{
    for (int k = 0; k < 4; ++k) Write_Vertex_At(corners[k][0], corners[k][1], corners[k][2], c);
    Write_Normal(normal);
    ObjFile.push_back("usemtl White");
    Face(4, 'b', true);
}

// A box of height h and half-width w whose top centre is at east e, elevation u (scene units),
// in the plane at northing y.
void TDrawOBJ::Legend_Box(double e, double u, double y, double h, double w, TColor c, bool top, bool base)
{
    const T3DColor col = From_TColor(c);
    const double X0 = e - w + XYZOffset.X, X1 = e + w + XYZOffset.X;
    const double Yn = -(y + w + XYZOffset.Y), Ys = -(y - w + XYZOffset.Y);   // stored: -north
    const double Zt = u + XYZOffset.Z, Zb = u - h + XYZOffset.Z;
    if (top) {
        const double q[4][3] = {{X0, Ys, Zt}, {X1, Ys, Zt}, {X1, Yn, Zt}, {X0, Yn, Zt}};
        ObjFile.push_back("o Top");
        Legend_Face(q, {0, 0, 1}, col);
    }
    if (base) {
        const double q[4][3] = {{X0, Ys, Zb}, {X0, Yn, Zb}, {X1, Yn, Zb}, {X1, Ys, Zb}};
        ObjFile.push_back("o Base");
        Legend_Face(q, {0, 0, -1}, col);
    }
    ObjFile.push_back("o Start Sides");
    const double north[4][3] = {{X0, Yn, Zb}, {X1, Yn, Zb}, {X1, Yn, Zt}, {X0, Yn, Zt}};
    const double east[4][3] = {{X1, Ys, Zb}, {X1, Ys, Zt}, {X1, Yn, Zt}, {X1, Yn, Zb}};
    const double south[4][3] = {{X0, Ys, Zb}, {X0, Ys, Zt}, {X1, Ys, Zt}, {X1, Ys, Zb}};
    const double west[4][3] = {{X0, Ys, Zb}, {X0, Yn, Zb}, {X0, Yn, Zt}, {X0, Ys, Zt}};
    Legend_Face(north, {0, -1, 0}, col);
    Legend_Face(east, {1, 0, 0}, col);
    Legend_Face(south, {0, 1, 0}, col);
    Legend_Face(west, {-1, 0, 0}, col);
    ObjFile.push_back("o End Sides");
}

void TDrawOBJ::AddColorLegend(const std::string& Title, const std::vector<TLegendEntry>& PList,
                              const Rectangle_Type& rct, double y, double wd, TLocation Location, bool Table, bool)
{
    if (PList.empty()) return;
    const double left = rct.X_Min, right = rct.X_Max, top = rct.Y_Max, bottom = rct.Y_Min;
    const bool onLeft = Location == loLeft;
    const double boxE = onLeft ? right - wd : left + wd;
    const double labelE = onLeft ? boxE - 1.5 * wd : boxE + 1.5 * wd;
    const int align = onLeft ? 2 : 0;
    const double ve = VE() != 0 ? VE() : 1;

    int boxes = 0;
    bool table = Table;
    for (const TLegendEntry& e : PList) {
        if (e.Color >= 0) ++boxes;
        else table = true;
    }
    if (Table && boxes > 1 && PList.size() >= 2 && PList[PList.size() - 1].Color == PList[PList.size() - 2].Color)
        --boxes;
    const double pitch = (top - bottom) / std::max(1, boxes);

    const double titleH = TextHeight(Title, Legend_Font, Legend_Font_Size);
    const double firstH = table ? TextHeight(PList.front().Text, Legend_Font, Legend_Font_Size) : 0;
    DrawText(Title, boxE,
             top + titleH / ve + firstH / 2 / ve + std::max(0.08 * pitch, 0.35 * titleH / ve), y, Legend_Font,
             Legend_Font_Size, Black, 1);

    int drawn = 0;
    for (const TLegendEntry& e : PList) {
        if (e.Color < 0 || drawn >= boxes) continue;
        Legend_Box(boxE, top - drawn * pitch, y, pitch, wd, e.Color, drawn == 0, drawn == boxes - 1);
        ++drawn;
    }
    for (std::size_t k = 0; k < PList.size(); ++k) {
        const double h = TextHeight(PList[k].Text, Legend_Font, Legend_Font_Size);
        const double at = table ? top - k * pitch : top - (k + 0.5) * pitch;
        DrawText(PList[k].Text, labelE, at + h / 2 / ve, y, Legend_Font, Legend_Font_Size, Black, align);
    }
}

void TDrawOBJ::AddPatLegend(const std::string& Title, const std::vector<TLegendEntry>& PList,
                            const Rectangle_Type& rct, double y, double wd, TLocation Location)
{
    if (PList.empty()) return;
    const double left = rct.X_Min, right = rct.X_Max, top = rct.Y_Max, bottom = rct.Y_Min;
    const bool onLeft = Location == loLeft;
    const double boxE = onLeft ? right - wd : left + wd;
    const double labelE = onLeft ? boxE - 1.5 * wd : boxE + 1.5 * wd;
    const double ve = VE() != 0 ? VE() : 1;
    const std::size_t n = PList.size();
    const double pitch = n > 1 ? (top - bottom) / static_cast<double>(n - 1) : top - bottom;

    const double titleH = TextHeight(Title, Legend_Font, Legend_Font_Size);
    DrawText(Title, boxE, top + titleH / ve, y, Legend_Font, Legend_Font_Size, Black, 1);
    for (std::size_t k = 0; k < n; ++k)
        Legend_Box(boxE, top - 0.25 * pitch - k * pitch, y, 0.8 * pitch, wd, std::max(0, PList[k].Color), k == 0,
                   k + 1 == n);
    for (std::size_t k = 0; k < n; ++k)
        DrawText(PList[k].Text, labelE, top - 0.5 * pitch - k * pitch, y, Legend_Font, Legend_Font_Size, Black,
                 onLeft ? 2 : 0);
}

// ---------------------------------------------------------------- files

bool TDrawOBJ::SaveToFile(const std::string& fn, bool DoZip)
{
    std::string objName, zipName;
    if (DoZip && Ends_With_Zip(fn)) {
        zipName = fn;
        objName = fn.substr(0, fn.size() - 4);
    } else if (DoZip) {
        objName = Change_File_Ext(fn, ".obj");
        zipName = objName + ".zip";
    } else {
        objName = Ends_With_Zip(fn) ? fn.substr(0, fn.size() - 4) : Change_File_Ext(fn, ".obj");
    }

    std::string error;
    if (!Check_Output_File_Logged(objName, "OBJ export file", error) ||
        (DoZip && !Check_Output_File_Logged(zipName, "OBJ zip file", error))) {
        Devavu_Say("Warning: " + error);
        return false;
    }

    bool complete = true;
    const std::string mtlName = Change_File_Ext(objName, ".mtl");
    const bool mtlSaved = Save_Text_List(mtlName, &MtlFile);
    std::vector<std::string> lines;
    if (mtlSaved) {
        lines.push_back("mtllib " + Extract_File_Name(mtlName));
    } else {
        Devavu_Say("Warning: Could not save the Wavefront Obj material file \"" + mtlName + "\".");
        complete = false;
    }

    TMemoryStream text;
    for (const std::vector<std::string>* part : {&lines, &ObjFile})
        for (const std::string& l : *part) {
            text.Write(l.data(), static_cast<std::int64_t>(l.size()));
            text.Write("\r\n", 2);
        }
    try {
        Atomic_Write_Stream(objName, &text, "OBJ export file");
    } catch (const std::exception& e) {
        Devavu_Say("Error: Could not save the Wavefront Obj file \"" + objName + "\": \r" + e.what());
        return false;
    }

    if (!DoZip) {
        // The material file names its textures without a folder: they go beside it.
        const std::string folder = Extract_File_Path(objName);
        for (const std::string& png : PngList) {
            const std::string target = folder + Extract_File_Name(png);
            if (!Same_File(target, png) &&
                !Copy_File_Logged(png, target, "OBJ texture file", true)) {
                Devavu_Say("Warning: Could not copy the texture \"" + png + "\" beside the Wavefront Obj file.");
                complete = false;
            }
        }
        return complete;
    }

    TZip_Component zip;
    zip.ZipFileName = zipName;
    zip.FSpecArgs.push_back(objName);
    if (mtlSaved) zip.FSpecArgs.push_back(mtlName);
    for (const std::string& png : PngList) zip.FSpecArgs.push_back(png);
    std::string zipError;
    zip.OnMessage = [&zipError](TZip_Component&, int, const std::string& Message) {
        if (zipError.empty()) zipError = Message;
    };
    int code = 0;
    try {
        code = zip.Add();
    } catch (const std::exception& e) {
        code = -1;
        zipError = e.what();
    }
    if (code != 0 || zip.SuccessCnt() != static_cast<int>(zip.FSpecArgs.size())) {
        if (!zip.ErrMessage().empty()) zipError = zip.ErrMessage();
        // The files stay, so nothing of the export is lost.
        Devavu_Say("Warning: Could not create the Wavefront Obj zip file \"" + zipName + "\": " + zipError);
        return false;
    }
    Delete_File_Logged(objName, "temporary OBJ export file");
    if (mtlSaved) Delete_File_Logged(mtlName, "temporary MTL export file");
    return complete;
}
