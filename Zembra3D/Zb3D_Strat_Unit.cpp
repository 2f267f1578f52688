#include "Zembra3D/Zb3D_Strat_Unit.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/World_Dim.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr double Null_Limit = -9.99999e26;
bool Is_Null(double v) { return v <= Null_Limit; }

std::string Format(const char* fmt, double a, double b)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// One grid file's lattice and values, x outer.
struct TGrid_File {
    double x = 0, y = 0, dx = 0, dy = 0;
    int nx = 0, ny = 0;
    std::vector<double> values;
};

double Number_Line(const std::string& line)
{
    double v = 0;
    if (!Try_Text_To_Float_Fmt(Trim(line), v, Fixed_Format)) throw Exception(line + " is not a valid number");
    return v;
}

// The legacy text form (six header lines, one value per line) or the current grid file.
TGrid_File Read_Strat_Grid(const std::string& name)
{
    int code = 0;
    std::error_code ec;
    // A folder opens as a file here but can never be read as one.
    if (std::filesystem::is_directory(name, ec)) code = EISDIR;
    else if (FILE* f = std::fopen(name.c_str(), "rb")) std::fclose(f);
    else code = errno;
    if (code) {
        throw EInOutError("I/O Error " + std::to_string(code) + ": Unable to open grid " + name + " - " +
                          std::strerror(code));
    }
    TText_Lines lines;
    if (!Load_Text_Head(name, &lines, 1)) throw Exception("Unable to read grid file " + name);
    TGrid_File g;
    double first = 0;
    if (!lines.empty() && Try_Text_To_Float_Fmt(Trim(lines[0]), first, Fixed_Format)) {
        lines.clear();
        if (!Load_Text_List(name, &lines) || lines.size() < 6)
            throw Exception("Invalid grid file " + name);
        g.x = Number_Line(lines[0]), g.y = Number_Line(lines[1]);
        g.nx = static_cast<int>(Number_Line(lines[2])), g.ny = static_cast<int>(Number_Line(lines[3]));
        g.dx = Number_Line(lines[4]), g.dy = Number_Line(lines[5]);
        if (g.nx < 0 || g.ny < 0 || static_cast<unsigned long long>(g.nx) * g.ny > lines.size() - 6)
            throw Exception("Insufficient data for grid.");
        g.values.reserve(static_cast<std::size_t>(g.nx) * g.ny);
        for (std::size_t k = 0; k < static_cast<std::size_t>(g.nx) * g.ny; ++k)
            g.values.push_back(Number_Line(lines[6 + k]));
        return g;
    }
    TVN_Grid grid;
    if (!grid.Load(name, "strat unit grid", false))
        throw Exception("Unable to read grid file " + name);
    g.x = grid.X_Min, g.y = grid.Y_Min, g.dx = grid.X_Spacing, g.dy = grid.Y_Spacing;
    g.nx = grid.X_Nodes, g.ny = grid.Y_Nodes;
    g.values.reserve(static_cast<std::size_t>(g.nx) * g.ny);
    for (int i = 0; i < g.nx; ++i)
        for (int j = 0; j < g.ny; ++j) {
            const double v = grid.Node(i, j);
            g.values.push_back(TVN_Grid::Is_Null(v) ? -1e27 : v);
        }
    return g;
}

TFVector3 Triangle_Normal(const TFVector3& p1, const TFVector3& p2, const TFVector3& p3)
{
    const TFVector3 a{p1.X - p2.X, p1.Y - p2.Y, p1.Z - p2.Z}, b{p2.X - p3.X, p2.Y - p3.Y, p2.Z - p3.Z};
    TFVector3 n{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    const float len = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    if (len > 0) n = {n.X / len, n.Y / len, n.Z / len};
    return n;
}

}  // namespace

int Strat_Decimation(int xnodes, int ynodes, double zoom)
{
    const double n = static_cast<double>(xnodes) * ynodes;
    if (n <= 40000) return 1;
    return std::max(1, static_cast<int>(std::nearbyint(n / 40000 / std::max(1.0, zoom) / 2)));
}

T3DStratUnit::T3DStratUnit(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent)
{
}

T3DStratUnit::~T3DStratUnit()
{
    for (T3DCutout* c : Cutouts.Items) c->ModelParent = nullptr;
    Cutouts.Items.clear();
    Own_Cutouts.clear();
}

void T3DStratUnit::ResetHeader()
{
    xmin = ymin = 1e27;
    xnodes = ynodes = -1;
    xspacing = yspacing = -1;
}

bool T3DStratUnit::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    ResetHeader();
    zmin = 1e27, zmax = -1e27;
    Model.clear();
    Sized = false;
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element || Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TOP_GRID")) TopName = c.text().get();
        else if (XML_Name_Is(c, "BASE_GRID")) BaseName = c.text().get();
        else if (XML_Name_Is(c, "TOP_MGRID")) TopEmbedded = ReadEmbeddedGrid(c, true);
        else if (XML_Name_Is(c, "BASE_MGRID")) BaseEmbedded = ReadEmbeddedGrid(c, false);
        else if (XML_Name_Is(c, "SIDES")) Sides = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "COLOR")) FillColor = XML_Read_3DColor(c), FillColor.Alpha = 1;
        else if (XML_Name_Is(c, "FILL_TYPE")) {
            double pt = PtSize, lw = LineWidth;
            FillType = XML_Read_Fill_Type(c, pt, lw);
            PtSize = static_cast<float>(pt), LineWidth = static_cast<float>(lw);
        } else if (XML_Name_Is(c, "SMOOTH_FILL")) SmoothFill = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "DECIMATE")) Decimate = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(std::clamp(XML_Read_Float(c), 0.0, 1.0));
        else if (XML_Name_Is(c, "MIN_THICK")) {
            for (pugi::xml_node m : c.children()) {
                if (XML_Name_Is(m, "HEIGHT")) MinHeight = XML_Read_Float(m);
                // Kept as written, so that a saved scene keeps its thin-part opacity.
                else if (XML_Name_Is(m, "TRANSPARENCY")) MinTransp = std::clamp(XML_Read_Float(m), 0.0, 1.0);
            }
        } else if (XML_Name_Is(c, "CUTOUT")) {
            T3DCutout* cut = New_Cutout();
            cut->XMLRead(c);
        }
    }
    return true;
}

bool T3DStratUnit::ReadEmbeddedGrid(pugi::xml_node e, bool top)
{
    ResetHeader();
    Embedded = Scene_Text_To_Bool(e.attribute("Embedded").value());
    if (!Embedded || std::distance(e.children().begin(), e.children().end()) < 7) return false;
    for (pugi::xml_node c : e.children()) {
        if (XML_Name_Is(c, "X")) xmin = XML_Read_Float(c);
        else if (XML_Name_Is(c, "X_NODES")) xnodes = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "X_SPACING")) xspacing = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y")) ymin = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y_NODES")) ynodes = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "Y_SPACING")) yspacing = XML_Read_Float(c);
        else if (XML_Name_Is(c, "DATA")) return DecodeGridData(c.text().get(), top);
    }
    return false;
}

bool T3DStratUnit::DecodeGridData(const char* text, bool top)
{
    if (xmin == 1e27 || ymin == 1e27 || xnodes < 0 || ynodes < 0 || xspacing < 0 || yspacing < 0)
        throw Exception("The grid header is incomplete:" + Format("\r\n  minimum x=%f  y=%f", xmin, ymin) +
                        "\r\n  nodes   x=" + std::to_string(xnodes) + "  y=" + std::to_string(ynodes) +
                        Format("\r\n  spacing x=%f  y=%f", xspacing, yspacing));
    xmax = xmin + (xnodes - 1) * xspacing;
    ymax = ymin + (ynodes - 1) * yspacing;
    const unsigned long long count = static_cast<unsigned long long>(xnodes) * static_cast<unsigned long long>(ynodes);
    // The text bounds what it can hold before anything is allocated.
    if (count * 8 > std::strlen(text) / 4 * 3 + 3)
        throw Exception("The embedded grid holds fewer values than its header's " + std::to_string(xnodes) + " x " +
                        std::to_string(ynodes) + " nodes.");
    if (Sized && Model.size() != count)
        throw Exception("The grids dimensions do not match");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(count * 8));
    Base64_Decode_Append(text, bytes);
    if (bytes.size() != count * 8)
        throw Exception("The embedded grid holds " + std::to_string(bytes.size() / 8) + " values, its header needs " +
                        std::to_string(count) + ".");
    if (!Sized) Model.assign(static_cast<std::size_t>(count), TStratVertex{});
    Sized = true;
    for (std::size_t k = 0; k < count; ++k) {
        std::uint64_t u = 0;
        for (int b = 0; b < 8; ++b) u |= static_cast<std::uint64_t>(bytes[8 * k + b]) << (8 * b);
        double v;
        std::memcpy(&v, &u, sizeof v);
        (top ? Model[k].Top : Model[k].Base) = v;
        if (!Is_Null(v)) zmin = std::min(zmin, v), zmax = std::max(zmax, v);
    }
    ModelLoaded = true;
    return true;
}

void T3DStratUnit::ReadModel()
{
    ModelLoaded = false;
    Embedded = TopEmbedded && BaseEmbedded;
    if (Embedded) {
        ModelLoaded = true;
        return;
    }
    Model.clear();
    std::string top = TopName, base = BaseName;
    // Files that cannot be found leave the unit in the scene without nodes.
    if (!LocateMissingFile(top, "*.VnGrd") || !LocateMissingFile(base, "*.VnGrd")) {
        ModelLoaded = true;
        return;
    }
    TGrid_File t, b;
    try {
        // Each file is named in its own error.
        t = Read_Strat_Grid(top);
        b = Read_Strat_Grid(base);
    } catch (const EInOutError& e) {
        // A file that cannot be opened drops the unit.
        Message_Dlg(e.what(), mtError, {mbOK});
        return;
    } catch (const std::exception& e) {
        Message_Dlg(std::string(e.what()) + " - Unable to load grids " + TopName + " or " + BaseName + " in object " + ID, mtError,
                    {mbOK});
        ModelLoaded = true;
        return;
    }
    if (std::fabs(t.x - b.x) > 1e-7 || std::fabs(t.y - b.y) > 1e-7 || std::fabs(t.dx - b.dx) > 1e-7 ||
        std::fabs(t.dy - b.dy) > 1e-7 || t.nx != b.nx || t.ny != b.ny) {
        Message_Dlg("The grids dimensions do not match - Unable to load grids " + TopName + " or " + BaseName +
                        " in object " + ID,
                    mtError, {mbOK});
        ModelLoaded = true;
        return;
    }
    xmin = t.x, ymin = t.y, xspacing = t.dx, yspacing = t.dy, xnodes = t.nx, ynodes = t.ny;
    xmax = xmin + (xnodes - 1) * xspacing;
    ymax = ymin + (ynodes - 1) * yspacing;
    zmin = 1e308, zmax = -1e308;
    Model.resize(t.values.size());
    for (std::size_t k = 0; k < Model.size(); ++k) {
        Model[k] = {t.values[k], b.values[k]};
        for (double v : {t.values[k], b.values[k]})
            if (!Is_Null(v)) zmin = std::min(zmin, v), zmax = std::max(zmax, v);
    }
    ModelLoaded = true;
}

T3DColor T3DStratUnit::GetNodeColor(int i, int j) const
{
    T3DColor c = FillColor;
    const TStratVertex& n = Node(i, j);
    c.Alpha = static_cast<float>(MinHeight > n.Top - n.Base ? std::min(MinTransp, Transparency()) : Transparency());
    return c;
}

bool T3DStratUnit::Usable(int i, int j, bool top) const
{
    const TStratVertex& n = Node(i, j);
    return !Cutouts.InCutouts(i, j, 0, true) && n.Top - n.Base > MinHeight && !Is_Null(top ? n.Top : n.Base);
}

void T3DStratUnit::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    const bool gl = dynamic_cast<TDrawGL*>(dObj) != nullptr;
    if (gl && SkipInPass(DrawMode)) return;
    if (!HasNodes()) return;
    Begin_Draw(dObj, DrawMode);
    if (Fast) {
        dObj->ShadeModel(GL_FLAT);
        DrawPoints(dObj);
    } else {
        dObj->ShadeModel(SmoothFill ? GL_SMOOTH : GL_FLAT);
        dObj->SetObjName(Caption());
        dinc = 1;
        _xspacing = xspacing, _yspacing = yspacing;
        if (FillType == ftWire) DrawWire(dObj);
        else if (FillType == ftPoints) DrawPoints(dObj);
        else {
            if (gl && Decimate) dinc = Strat_Decimation(xnodes, ynodes, ParentFrame ? ParentFrame->Zoom() : 1);
            if (dinc > 1) {
                _xspacing = (xmax - xmin) / (xnodes / dinc);
                _yspacing = (ymax - ymin) / (ynodes / dinc);
            }
            DrawSurfaces(dObj);
        }
        if (Sides) DrawSides(dObj);
        dObj->ShadeModel(GL_SMOOTH);
        DecLevel = dinc;
    }
    End_Draw(dObj, DrawMode, "Strat Unit");
}

void T3DStratUnit::DrawPoints(TDrawBase* dObj)
{
    dObj->PointSize(PtSize);
    dObj->GBegin(Gl_Mode::Points);
    for (int i = 0; i < xnodes; ++i)
        for (int j = 0; j < ynodes; ++j) {
            const T3DColor c = GetNodeColor(i, j);
            dObj->Color4fv(&c.Red, 0);
            if (Cutouts.InCutouts(i, j, 0, true)) continue;
            const TStratVertex& n = Node(i, j);
            const double x = xmin + i * xspacing, y = ymin + j * yspacing;
            if (!Is_Null(n.Base)) dObj->Vertex3d(x, n.Base, y);
            if (!Is_Null(n.Top)) dObj->Vertex3d(x, n.Top, y);
        }
    dObj->GEnd();
}

void T3DStratUnit::DrawWire(TDrawBase* dObj)
{
    dObj->LineWidth(Scaled_Line_Width(LineWidth));
    for (bool top : {false, true})
        for (bool along_y : {true, false}) {
            const int outer = along_y ? xnodes : ynodes, inner = along_y ? ynodes : xnodes;
            for (int a = 0; a < outer; ++a) {
                bool open = false;
                for (int b = 0; b < inner; ++b) {
                    const int i = along_y ? a : b, j = along_y ? b : a;
                    const TStratVertex& n = Node(i, j);
                    const double v = top ? n.Top : n.Base;
                    if (Cutouts.InCutouts(i, j, 0, true) || Is_Null(v)) {
                        if (open) dObj->GEnd();
                        open = false;
                        continue;
                    }
                    if (!open) dObj->GBegin(Gl_Mode::LineStrip);
                    open = true;
                    const T3DColor c = GetNodeColor(i, j);
                    dObj->Color4fv(&c.Red, v);
                    dObj->Vertex3d(xmin + i * xspacing, v, ymin + j * yspacing);
                }
                if (open) dObj->GEnd();
            }
        }
}

void T3DStratUnit::DrawSurfaces(TDrawBase* dObj)
{
    const int d = dinc;
    const float alpha = static_cast<float>(Transparency());
    dObj->GBegin(Gl_Mode::Triangles);
    int k = 0;
    for (int i = 0; i < xnodes - d; i += d, ++k) {
        int m = 0;
        for (int j = 0; j < ynodes - d; j += d, ++m) {
            const int ci[4] = {i, i + d, i + d, i};
            const int cj[4] = {j, j, j + d, j + d};
            const double x[4] = {xmin + k * _xspacing, xmin + (k + 1) * _xspacing, xmin + (k + 1) * _xspacing,
                                 xmin + k * _xspacing};
            const double y[4] = {ymin + m * _yspacing, ymin + m * _yspacing, ymin + (m + 1) * _yspacing,
                                 ymin + (m + 1) * _yspacing};
            for (bool top : {true, false}) {
                int bits = 0;
                for (int c = 0; c < 4; ++c)
                    if (Usable(ci[c], cj[c], top)) bits |= 1 << c;
                // Corners by their bits 1, 2, 4, 8.
                std::vector<std::array<int, 3>> tris;
                switch (bits) {
                case 1 | 2 | 4: tris = {{0, 1, 2}}; break;
                case 1 | 2 | 8: tris = {{0, 1, 3}}; break;
                case 1 | 4 | 8: tris = {{0, 2, 3}}; break;
                case 2 | 4 | 8: tris = {{1, 2, 3}}; break;
                case 15: tris = {{0, 1, 2}, {0, 2, 3}}; break;
                default: break;
                }
                for (const auto& t : tris) {
                    TFVector3 p[3];
                    for (int v = 0; v < 3; ++v) {
                        const TStratVertex& n = Node(ci[t[v]], cj[t[v]]);
                        p[v] = {static_cast<float>(x[t[v]]), static_cast<float>(top ? n.Top : n.Base),
                                static_cast<float>(y[t[v]])};
                    }
                    const TFVector3 normal = Triangle_Normal(p[0], p[1], p[2]);
                    const float nv[3] = {normal.X, normal.Y, normal.Z};
                    dObj->Normal3fv(nv);
                    dObj->Color4f(FillColor.Red, FillColor.Green, FillColor.Blue, alpha, p[0].Y);
                    for (const TFVector3& q : p) dObj->Vertex3f(q.X, q.Y, q.Z);
                }
            }
        }
    }
    dObj->GEnd();
}

void T3DStratUnit::DrawSides(TDrawBase* dObj)
{
    const int d = dinc;
    switch (FillType) {
    case ftWire:
        dObj->LineWidth(Scaled_Line_Width(LineWidth));
        dObj->PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        break;
    case ftSolid: dObj->PolygonMode(GL_FRONT_AND_BACK, GL_FILL); break;
    case ftPoints:
        dObj->PointSize(Scaled_Point_Size(PtSize));
        dObj->PolygonMode(GL_FRONT_AND_BACK, GL_POINT);
        break;
    default: break;
    }
    const int lastX = (xnodes - 1) / d * d, lastY = (ynodes - 1) / d * d;
    const float alpha = static_cast<float>(Transparency());
    const auto side = [&](auto node_at, int count, auto place) {
        bool open = false;
        for (int k = 0; k < count; ++k) {
            const auto [i, j] = node_at(k);
            const TStratVertex& n = Node(i, j);
            const bool use = !Cutouts.InCutouts(i, j, 0, true) && !Is_Null(n.Top) && !Is_Null(n.Base) &&
                             n.Top - n.Base > MinHeight;
            if (!use) {
                if (open) dObj->GEnd();
                open = false;
                continue;
            }
            if (!open) {
                dObj->GBegin(Gl_Mode::QuadStrip);
                dObj->Color4f(FillColor.Red, FillColor.Green, FillColor.Blue, alpha, n.Top);
            }
            open = true;
            const auto [x, y] = place(k);
            dObj->Vertex3f(static_cast<float>(x), static_cast<float>(n.Top), static_cast<float>(y));
            dObj->Vertex3f(static_cast<float>(x), static_cast<float>(n.Base), static_cast<float>(y));
        }
        if (open) dObj->GEnd();
    };
    const int cols = lastX / d + 1, rows = lastY / d + 1;
    side([&](int k) { return std::pair{k * d, 0}; }, cols, [&](int k) { return std::pair{xmin + k * _xspacing, ymin}; });
    side([&](int k) { return std::pair{lastX, k * d}; }, rows, [&](int k) { return std::pair{xmax, ymin + k * _yspacing}; });
    side([&](int k) { return std::pair{k * d, lastY}; }, cols, [&](int k) { return std::pair{xmin + k * _xspacing, ymax}; });
    side([&](int k) { return std::pair{0, k * d}; }, rows, [&](int k) { return std::pair{xmin, ymin + k * _yspacing}; });
    dObj->PolygonMode(GL_FRONT, GL_FILL);
}

void T3DStratUnit::WriteGrids(pugi::xml_node pnode) const
{
    for (bool top : {true, false}) {
        pugi::xml_node g = pnode.append_child(top ? "TOP_MGRID" : "BASE_MGRID");
        g.append_attribute("Embedded") = Bool_To_XML_Text(Embedded);
        XML_Write_Float(g, "X", xmin);
        XML_Write_Integer(g, "X_NODES", xnodes);
        XML_Write_Float(g, "X_SPACING", xspacing);
        XML_Write_Float(g, "Y", ymin);
        XML_Write_Integer(g, "Y_NODES", ynodes);
        XML_Write_Float(g, "Y_SPACING", yspacing);
        std::string text;
        TBase64_Line_Encoder enc(text);
        for (const TStratVertex& n : Model) {
            const double v = top ? n.Top : n.Base;
            enc.Append_Doubles(&v, 1);
        }
        enc.Finish();
        pugi::xml_node d = g.append_child("DATA");
        d.append_attribute("Encoded") = "Base64";
        d.text() = text.c_str();
    }
}

void T3DStratUnit::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "STRATUNIT");
    if (Embedded) WriteGrids(e);
    else {
        e.append_child("TOP_GRID").text() = Extract_File_Name(TopName).c_str();
        e.append_child("BASE_GRID").text() = Extract_File_Name(BaseName).c_str();
    }
    e.append_child("SIDES").append_attribute("Enabled") = Bool_To_XML_Text(Sides);
    XML_Write_Color(e, T3DColor_To_Int(FillColor), "COLOR");
    XML_Write_Fill_Type(e, FillType, PtSize, LineWidth);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    e.append_child("DECIMATE").append_attribute("Enabled") = Bool_To_XML_Text(Decimate);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    pugi::xml_node thin = e.append_child("MIN_THICK");
    XML_Write_Float(thin, "HEIGHT", MinHeight);
    XML_Write_Float(thin, "TRANSPARENCY", MinTransp);
    XML_Write_Model_Cutouts(e, *this, Own_Cutouts);
}

void T3DStratUnit::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    float x0 = static_cast<float>(xmin), y0 = static_cast<float>(ymin), z0 = static_cast<float>(zmin);
    float x1 = static_cast<float>(xmax), y1 = static_cast<float>(ymax), z1 = static_cast<float>(zmax);
    Converter.ConvertXYZ(x0, y0, z0);
    Converter.ConvertXYZ(x1, y1, z1);
    xmin = x0, ymin = y0, zmin = z0, xmax = x1, ymax = y1, zmax = z1;
    Converter.ConvertWidth(xspacing);
    Converter.ConvertWidth(yspacing);
    Converter.ConvertZ(MinHeight);
    for (TStratVertex& n : Model) {
        if (!Is_Null(n.Top)) Converter.ConvertZ(n.Top);
        if (!Is_Null(n.Base)) Converter.ConvertZ(n.Base);
    }
}

void T3DStratUnit::UpdateDim(TWorldDim& Dim)
{
    if (!HasNodes() || zmin > zmax) return;
    // The box goes in drawing axes: east, elevation, north.
    Extents_Add_Box(Dim, xmin, xmax, zmin, zmax, ymin, ymax);
}

T3DCutout* T3DStratUnit::New_Cutout() { return New_Model_Cutout(*this, Cutouts, Own_Cutouts); }

bool T3DStratUnit::AddCutout()
{
    T3DCutout* cut = New_Cutout();
    if (cut->ParentNode()) cut->ParentNode()->SetText("Cutout");
    cut->ID = "Cutout";
    cut->fCutout = TCutout{0, 0, 0, xnodes / 4, 0, ynodes / 4, 0, 1};
    return true;
}

bool T3DStratUnit::AddCutout(TCutout& Cut)
{
    if (!AddCutout()) return false;
    Cut.xmin = std::min(Cut.xmin, xnodes - 1), Cut.xmax = std::min(Cut.xmax, xnodes - 1);
    Cut.ymin = std::min(Cut.ymin, ynodes - 1), Cut.ymax = std::min(Cut.ymax, ynodes - 1);
    Cut.zmin = 0, Cut.zmax = 1;
    Cutouts.Items.back()->fCutout = Cut;
    return true;
}
