#include "compilers/charts/QAPF.h"

#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "core/Mask_Object.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/GPrime.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

struct TPoint_Row {
    int Frame;
    double Apex, Left, Right;
};

// The reference points 1 to 80 (frame 1 upper, 2 lower, 3 mafic, 4 ultramafic).
const TPoint_Row Points[80] = {
    {1, 100, 0, 0},     {1, 90, 10, 0},      {1, 90, 0, 10},      {1, 60, 40, 0},      {1, 60, 36, 4},
    {1, 60, 26, 14},    {1, 60, 14, 26},     {1, 60, 4, 36},      {1, 60, 0, 40},      {1, 20, 80, 0},
    {1, 20, 72, 8},     {1, 20, 52, 28},     {1, 20, 28, 52},     {1, 20, 8, 72},      {1, 20, 0, 80},
    {1, 5, 95, 0},      {1, 5, 85.5, 9.5},   {1, 5, 61.75, 33.25}, {1, 5, 33.25, 61.75}, {1, 5, 9.5, 85.5},
    {1, 5, 0, 95},      {1, 0, 100, 0},      {1, 0, 90, 10},      {1, 0, 65, 35},      {1, 0, 35, 65},
    {1, 0, 10, 90},     {1, 0, 0, 100},      {2, 0, 100, 0},      {2, 0, 90, 10},      {2, 0, 65, 35},
    {2, 0, 35, 65},     {2, 0, 10, 90},      {2, 0, 0, 100},      {2, 10, 90, 0},      {2, 10, 81, 9},
    {2, 10, 58.5, 32.5}, {2, 10, 32.5, 58.5}, {2, 10, 9, 81},     {2, 10, 0, 90},      {2, 60, 40, 0},
    {2, 60, 36, 4},     {2, 60, 20, 20},     {2, 60, 4, 36},      {2, 60, 0, 40},      {2, 90, 10, 0},
    {2, 90, 0, 10},     {2, 100, 0, 0},      {2, 10, 45, 45},     {3, 0, 100, 0},      {3, 0, 90, 10},
    {3, 0, 10, 90},     {3, 0, 0, 100},      {3, 10, 90, 0},      {3, 5, 90.25, 4.75}, {3, 10, 85.5, 4.5},
    {3, 5, 4.75, 90.25}, {3, 10, 4.5, 85.5}, {3, 10, 45, 45},     {3, 10, 0, 90},      {3, 90, 10, 0},
    {3, 90, 5, 5},      {3, 90, 0, 10},      {3, 100, 0, 0},      {4, 100, 0, 0},      {4, 90, 10, 0},
    {4, 90, 0, 10},     {4, 40, 60, 0},      {4, 40, 55, 5},      {4, 40, 5, 55},      {4, 40, 0, 60},
    {4, 0, 100, 0},     {4, 10, 90, 0},      {4, 5, 90.25, 4.75}, {4, 0, 90, 10},      {4, 0, 10, 90},
    {4, 5, 4.75, 90.25}, {4, 10, 0, 90},     {4, 0, 0, 100},      {4, 90, 5, 5},       {2, 90, 5, 5},
};

struct TField_Row {
    const char* Name;
    std::array<int, 6> Corners;  // 0: an empty slot
    int R, G, B;
    double Dx, Dy;
    bool Vertical;
};

const std::vector<TField_Row> Plutonic_Upper = {
    {"Quartzolite", {{1, 3, 2}}, 211, 204, 188, -0.05, 0.01, false},
    {"Quartz-Rich Granatoid", {{2, 3, 9, 4}}, 211, 188, 156, 0.15, 0, false},
    {"Alkali-Feldspar Granite", {{4, 5, 11, 10}}, 255, 159, 116, -0.05, 0, false},
    {"Syenogranite", {{5, 6, 12, 11}}, 249, 166, 136, -0.15, 0.04, false},
    {"Monzogranite", {{6, 7, 13, 12}}, 230, 168, 145, -0.35, -0.04, false},
    {"Granodiorite", {{7, 8, 14, 13}}, 213, 179, 167, 0.13, 0.04, false},
    {"Tonalite", {{8, 9, 15, 14}}, 195, 190, 186, 0.05, 0, false},
    {"Quartz-Bearing Alkali-Feldspar Syenite", {{10, 11, 17, 16}}, 255, 119, 67, -0.06, 0.04, false},
    {"Quartz Monzonite", {{12, 13, 19, 18}}, 221, 143, 120, 0.45, 0.09, true},
    {"Quartz-Monzodiorite / Quartz-Monzogabbro", {{13, 14, 20, 19}}, 191, 151, 141, 0.19, 0.04, false},
    {"Quartz-Diorite / Quartz-Gabbro", {{14, 15, 21, 20}}, 167, 153, 150, 0.06, 0, false},
    {"Alkali-Feldspar Syenite", {{16, 17, 23, 22}}, 255, 94, 73, -0.09, 0.01, false},
    {"Syenite", {{11, 12, 18, 24, 23, 17}}, 231, 115, 92, -0.2, 0.035, false},
    {"Monzonite", {{18, 19, 25, 24}}, 204, 127, 119, -0.5, 0.05, true},
    {"Monzodiorite / Monzogabbro", {{19, 20, 26, 25}}, 178, 140, 137, 0.25, 0.05, true},
    {"Diorite / Gabbro", {{20, 21, 27, 26}}, 139, 130, 131, 0.1, 0.01, false},
};

const std::vector<TField_Row> Plutonic_Lower = {
    {"Foid-Bearing Alkali-Feldspar Syenite", {{28, 29, 35, 34}}, 201, 155, 194, -0.09, 0.01, false},
    {"Foid-Bearing Syenite", {{29, 30, 36, 35}}, 173, 155, 171, -0.25, -0.03, false},
    {"Foid-Bearing Monzonite", {{30, 31, 37, 48, 36}}, 158, 141, 159, -0.45, -0.07, true},
    {"Foid-Bearing Monzogabbro / Monzodiorite", {{31, 32, 38, 37}}, 139, 127, 139, 0.29, -0.03, false},
    {"Foid-Bearing Gabbro / Diorite", {{32, 33, 39, 38}}, 118, 108, 117, 0.07, 0.005, false},
    {"Foid Syenite", {{34, 35, 41, 40}}, 138, 172, 217, -0.05, 0, false},
    {"Foid Monzosyenite", {{35, 36, 48, 42, 41}}, 148, 169, 200, -0.25, 0.02, false},
    {"Foid Monzodiorite / Monzogabbro", {{48, 37, 38, 43, 42}}, 144, 152, 165, 0.25, 0.02, false},
    {"Foid Diorite / Gabbro", {{38, 39, 44, 43}}, 110, 111, 115, 0.05, 0, true},
    {"Foidolite", {{40, 44, 46, 45}}, 65, 139, 202, 0.15, 0, false},
    {"Urtite", {{45, 46, 47}}, 42, 113, 169, -0.05, -0.01, false},
};

const std::vector<TField_Row> Volcanic_Upper = {
    {"Quartzolite", {{1, 4, 9}}, 211, 204, 188, 0.15, 0, false},
    {"Alkali-Feldspar Rhyolite", {{4, 5, 11, 10}}, 255, 159, 116, -0.05, 0, false},
    {"Rhyolite", {{5, 7, 13, 11}}, 249, 166, 136, -0.21, 0.05, false},
    {"Dacite", {{7, 8, 14, 13}}, 213, 179, 167, 0.14, 0.05, false},
    {"Plagidacite", {{8, 9, 15, 14}}, 195, 190, 186, 0.05, 0, true},
    {"Quartz-Bearing Alkali-Feldspar Trachyte", {{10, 11, 17, 16}}, 255, 119, 67, -0.06, 0.04, false},
    {"Quartz-Trachyte", {{11, 12, 18, 17}}, 243, 136, 100, -0.18, 0.08, true},
    {"Quartz-Latite", {{12, 13, 19, 18}}, 221, 143, 120, 0.4, 0.1, true},
    {"Quartz-Bearing Andesite", {{13, 14, 20, 19}}, 191, 151, 141, 0.19, 0.04, false},
    {"Quartz-Bearing Basalt", {{14, 15, 21, 20}}, 167, 153, 150, 0.07, 0, true},
    {"Alkali-Feldspar Trachyte", {{16, 17, 23, 22}}, 255, 94, 73, -0.1, 0.008, false},
    {"Trachyte", {{17, 18, 24, 23}}, 231, 115, 92, -0.22, 0.05, true},
    {"Latite", {{18, 19, 25, 24}}, 204, 127, 119, -0.49, 0.09, true},
    {"Andesite", {{19, 20, 26, 25}}, 178, 140, 137, 0.25, 0.05, true},
    {"Basalt", {{20, 21, 27, 26}}, 139, 130, 131, 0.12, 0.01, false},
};

const std::vector<TField_Row> Volcanic_Lower = {
    {"Foid-Bearing Alkali-Feldspar Trachyte", {{28, 29, 35, 34}}, 201, 155, 194, -0.12, 0.02, false},
    {"Foid-Bearing Trachyte", {{29, 30, 36, 35}}, 173, 155, 171, -0.24, -0.02, false},
    {"Foid-Bearing Latite", {{30, 31, 37, 48, 36}}, 158, 141, 159, -0.43, -0.07, true},
    {"Foid-Bearing Andesite", {{31, 32, 38, 37}}, 139, 127, 139, 0.24, -0.02, false},
    {"Foid-Bearing Basalt", {{32, 33, 39, 38}}, 118, 108, 117, 0.11, 0.02, false},
    {"Phonolite", {{34, 35, 41, 40}}, 138, 172, 217, -0.05, 0, false},
    {"Tephritic Phonolite", {{35, 36, 48, 42, 41}}, 148, 169, 200, -0.25, 0.02, false},
    {"Phonolitic Tephrite / Phonolitic Basanite", {{48, 37, 38, 43, 42}}, 144, 152, 165, 0.25, 0.02, false},
    {"Tephrite / Basanite", {{38, 39, 44, 43}}, 110, 111, 115, 0.05, 0, true},
    {"Phonolitic Foidite", {{40, 41, 42, 80, 45}}, 65, 139, 202, -0.09, 0, false},
    {"Tephritic Foidite", {{42, 43, 44, 46, 80}}, 45, 119, 182, 0.09, 0, false},
    {"Foidite", {{45, 80, 46, 47}}, 42, 113, 169, -0.05, -0.01, false},
};

const std::vector<TField_Row> Mafic = {
    {"Clinopyroxenite", {{49, 50, 54, 53}}, 125, 135, 0, -0.06, 0, false},
    {"Plagioclase-Bearing Websterite", {{50, 51, 56, 57, 55, 54}}, 137, 130, 104, 0, 0.07, true},
    {"Orthopyroxenite", {{51, 52, 59, 56}}, 4, 146, 98, 0.05, 0, false},
    {"Gabbro", {{54, 55, 61, 60, 53}}, 124, 116, 103, -0.05, 0, false},
    {"Opx-Gabbro", {{55, 58, 61}}, 115, 124, 105, -0.2, 0, false},
    {"Cpx-Norite", {{58, 57, 61}}, 115, 124, 105, 0.2, 0, false},
    {"Norite", {{61, 57, 56, 59, 62}}, 71, 119, 107, 0.05, 0, false},
    {"Anorthosite", {{60, 62, 63}}, 128, 177, 171, 0.05, 0, false},
};

const std::vector<TField_Row> Ultramafic = {
    {"Dunite", {{65, 64, 66, 79}}, 76, 188, 15, 0.05, 0.01, false},
    {"Wehrlite", {{65, 79, 68, 67}}, 144, 177, 26, -0.05, 0, false},
    {"Lherzolite", {{68, 79, 69}}, 105, 140, 84, -0.25, 0, false},
    {"Harzburgite", {{79, 66, 70, 69}}, 174, 179, 24, 0.05, 0, false},
    {"Olivine Clinopyroxenite", {{67, 68, 73, 72}}, 177, 181, 22, -0.05, 0, false},
    {"Olivine Websterite", {{68, 69, 76, 73}}, 125, 140, 81, 0.45, -0.04, false},
    {"Olivine Orthopyroxenite", {{70, 77, 76, 69}}, 12, 184, 126, 0.05, 0, true},
    {"Clinopyroxenite", {{71, 72, 73, 74}}, 130, 138, 17, -0.05, 0, true},
    {"Websterite", {{74, 73, 76, 75}}, 138, 128, 75, 0, -0.05, true},
    {"Orthopyroxenite", {{75, 76, 77, 78}}, 0, 142, 94, 0.06, 0, false},
};

// Even-odd rule over the closed polygon.
bool Inside(const TRock& r, const TVertex& p)
{
    bool in = false;
    for (int i = 1, j = r.Vertices; i <= r.Vertices; j = i++) {
        const TVertex &a = r.Vertex[static_cast<std::size_t>(i)], &b = r.Vertex[static_cast<std::size_t>(j)];
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

}  // namespace

TVertex Ternary_To_XY(const TTernary& t, double apex, double left, double right)
{
    const double d = apex + left + right;
    double x = t.Limb_Length / 2, y = t.Limb_Length / 2;
    if (d != 0) {
        x = t.Limb_Length * (1 - left / d - (apex / d) / 2);
        y = (apex / d) * t.Limb_Length * 0.866;
    }
    return {t.X_Origin + x, t.Inverted ? t.Y_Origin - y : t.Y_Origin + y};
}

void TQAPF_Geometry::Build(bool Plutonic, int Diagram_Type, TGPrime* Document)
{
    const struct {
        const char* Layer;
        double X, Y;
        bool Inverted;
    } frames[4] = {{"Upper_Diamond", 0, 0, false},
                   {"Lower_Diamond", 0, 0, true},
                   {"Mafic", 1.4, 0.92, true},
                   {"Ultramafic", 1.4, -0.92, false}};
    for (int i = 1; i <= 4; ++i) {
        TTernary& t = Ternary[static_cast<std::size_t>(i)];
        t = {frames[i - 1].X, frames[i - 1].Y, 1.0, frames[i - 1].Inverted, frames[i - 1].Layer, 0};
        if (Document) t.Layer_Number = Document->LayerNumber(t.Layer_Name);
    }
    for (int i = 1; i <= 80; ++i) {
        const TPoint_Row& p = Points[i - 1];
        Point[static_cast<std::size_t>(i)] =
            Ternary_To_XY(Ternary[static_cast<std::size_t>(p.Frame)], p.Apex, p.Left, p.Right);
    }
    Rocks.clear();
    const auto add = [&](const std::vector<TField_Row>& rows, int frame) {
        for (const TField_Row& f : rows) {
            TRock r;
            r.Name = f.Name;
            r.Ternary_Index = frame;
            r.Color = static_cast<TColor>(f.R | (f.G << 8) | (f.B << 16));
            r.X_Offset = f.Dx, r.Y_Offset = f.Dy;
            r.Show_Vertical = f.Vertical;
            for (int corner : f.Corners) {
                if (corner == 0) continue;
                r.Vertex[static_cast<std::size_t>(++r.Vertices)] = Point[static_cast<std::size_t>(corner)];
            }
            Rocks.push_back(r);
        }
    };
    const bool with_lower = Diagram_Type == 1 || Diagram_Type == 2;
    add(Plutonic ? Plutonic_Upper : Volcanic_Upper, 1);
    if (with_lower) add(Plutonic ? Plutonic_Lower : Volcanic_Lower, 2);
    if (Diagram_Type == 2) {
        add(Mafic, 3);
        add(Ultramafic, 4);
    }
}

void TQAPF_Geometry::Point_Rock_Names(const TVertex& p, std::string& s) const
{
    for (const TRock& r : Rocks)
        if (Inside(r, p)) s += (s.empty() ? "" : ", ") + r.Name;
}

void Normalise_Specimen(TSpecimen& s, int Diagram_Type)
{
    s.In_Upper = s.Q > 0;
    s.In_Lower = (Diagram_Type == 1 || Diagram_Type == 2) && s.F > 0;
    s.In_Mafic = Diagram_Type == 2 && s.An > 0;
    s.In_Ultra = Diagram_Type == 2 && s.Ol > 0;
    const double sum = s.Q + s.A + s.P + s.F + s.Cpx + s.Opx + s.An + s.Ol;
    // A sample without values keeps its zeros: it is plotted nowhere.
    if (sum == 0) return;
    for (double* v : {&s.Q, &s.A, &s.P, &s.F, &s.Cpx, &s.Opx, &s.An, &s.Ol}) *v = *v / sum * 100;
    if (s.In_Upper) {
        const double d = s.Q + s.A + s.P;
        s.Q = s.Q / d * 100, s.A = s.A / d * 100, s.P = s.P / d * 100;
    }
    if (s.In_Lower) {
        const double d = s.F + s.A + s.P;
        s.F = s.F / d * 100, s.A = s.A / d * 100, s.P = s.P / d * 100;
    }
}

void TQAPF_Builder::Initialize()
{
    Current_Logger->Add("Loading QAPF data ...");
    Diagram_Type = Read_Opt_Int("QAPF", "DIAGRAM_TYPE", 0);
    const std::string S = "QAPF";
    DefCol(ID, S, "ID_COLUMN", false);
    DefCol(Symbol, S, "SYMBOL_COLUMN", false);
    DefCol(Q, S, "Q_COLUMN", false);
    DefCol(A, S, "A_COLUMN", false);
    DefCol(P, S, "P_COLUMN", false);
    DefCol(F, S, "F_COLUMN", false);
    DefCol(Cpx, S, "CPX_COLUMN", false);
    DefCol(Opx, S, "OPX_COLUMN", false);
    DefCol(An, S, "AN_COLUMN", false);
    DefCol(Ol, S, "OL_COLUMN", false);
    List.clear();
}

void TQAPF_Builder::Process_Row(int GatorRow)
{
    TDataGator::Process_Row(GatorRow);
    TSpecimen s;
    const auto text = [](const TGatorString* c) { return c ? c->Value : std::string(); };
    s.ID = text(ID);
    const std::string symbol = text(Symbol);
    if (!symbol.empty()) {
        const Symbol_Rec r = Parse_Symbol_Rec(symbol);
        s.Symbol = r.Number, s.Color = r.Color;
    }
    const auto value = [&](const TGatorString* c) { return Text_To_Float_Def(text(c), 0); };
    s.Q = value(Q), s.A = value(A), s.P = value(P), s.F = value(F);
    s.Cpx = value(Cpx), s.Opx = value(Opx), s.An = value(An), s.Ol = value(Ol);
    Normalise_Specimen(s, Diagram_Type);
    s.Row = GatorRow;
    List.push_back(s);
}

// ---- the command ----

namespace {

struct TFrame_Label {
    int Frame;
    const char* Text;
    double X, Y, Height, Direction;
    int When;  // 0 always, 1 type 1 or 2, 2 type 2, 3 plutonic only, 4 volcanic only
};

const TFrame_Label Frame_Labels[] = {
    {1, "Q", 0.501, 0.885, 0.05, 90, 0},   {1, "A", -0.019, 0, 0.05, 90, 0},     {1, "P", 1.025, 0, 0.05, 90, 0},
    {2, "F", 0.507, 0.885, 0.05, 90, 1},   {3, "An", 0.5, 0.889, 0.05, 90, 2},   {3, "Cpx", -0.054, -0.009, 0.05, 90, 2},
    {3, "Opx", 1.06, -0.009, 0.05, 90, 2}, {4, "Ol", 0.5, 0.889, 0.05, 90, 2},   {4, "Cpx", -0.054, -0.009, 0.05, 90, 2},
    {4, "Opx", 1.06, -0.009, 0.05, 90, 2}, {1, "5", 0.012, 0.047, 0.02, 90, 0},  {1, "20", 0.079, 0.174, 0.02, 90, 0},
    {1, "60", 0.281, 0.521, 0.02, 90, 0},  {1, "90", 0.43, 0.78, 0.02, 90, 3},   {1, "5", 0.986, 0.047, 0.02, 90, 0},
    {1, "20", 0.922, 0.176, 0.02, 90, 0},  {1, "60", 0.722, 0.521, 0.02, 90, 0}, {1, "90", 0.573, 0.78, 0.02, 90, 3},
    {1, "10", 0.263, 0.354, 0.02, 25, 0},  {1, "35", 0.412, 0.354, 0.02, 17, 3}, {1, "35", 0.373, 0.141, 0.02, 17, 4},
    {1, "65", 0.59, 0.354, 0.02, 171, 0},  {1, "90", 0.734, 0.354, 0.02, 160, 0}, {2, "10", 0.036, 0.091, 0.02, 90, 1},
    {2, "60", 0.281, 0.521, 0.02, 90, 1},  {2, "90", 0.43, 0.78, 0.02, 90, 1},   {2, "10", 0.966, 0.091, 0.02, 90, 1},
    {2, "60", 0.722, 0.521, 0.02, 90, 1},  {2, "90", 0.573, 0.78, 0.02, 90, 1},  {2, "90", 0.263, 0.354, 0.02, 25, 1},
    {2, "50", 0.5, 0.354, 0.02, 0, 1},     {2, "10", 0.734, 0.354, 0.02, 160, 1}, {3, "10", 0.036, 0.091, 0.02, 90, 2},
    {3, "90", 0.43, 0.78, 0.02, 90, 2},    {3, "10", 0.966, 0.091, 0.02, 90, 2}, {3, "90", 0.573, 0.78, 0.02, 90, 2},
    {3, "5", 0.293, 0.424, 0.02, 25, 2},   {3, "10", 0.5, 0.085, 0.02, 90, 2},   {3, "5", 0.706, 0.424, 0.02, 160, 2},
    {4, "10", 0.036, 0.091, 0.02, 90, 2},  {4, "90", 0.43, 0.78, 0.02, 90, 2},   {4, "10", 0.966, 0.091, 0.02, 90, 2},
    {4, "90", 0.573, 0.78, 0.02, 90, 2},   {4, "5", 0.293, 0.424, 0.02, 25, 2},  {4, "40", 0.5, 0.345, 0.02, 90, 2},
    {4, "5", 0.709, 0.414, 0.02, 160, 2},
};

// The label search needs a step that grows; a symbol size of 0 would never widen it.
constexpr double Min_Label_Step = 0.001;

}  // namespace

TQAPF_Compiler::TQAPF_Compiler()
{
    const std::string S = "QAPF";
    Diagram_Type = Read_Opt_Int(S, "DIAGRAM_TYPE", 0);
    Use_Colors = Read_Opt_Bool(S, "COLOR_BACKGROUND", false);
    Opacity = Read_Opt_Int(S, "OPACITY", 0);
    Label_Polygons = Read_Opt_Bool(S, "LABEL_POLYGONS", false);
    Polygon_Label_Size = Read_Opt_Float(S, "POLYGON_LABEL_SIZE", 0);
    Polygon_Label_Color = Read_Opt_Color(S, "POLYGON_LABEL_COLOR", 0);
    Include_Index = Read_Opt_Bool(S, "INCLUDE_INDEX", false);
    Plot_Sample_Symbols = Read_Opt_Bool(S, "PLOT_SAMPLE_SYMBOLS", false);
    Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0);
    Plot_Sample_Labels = Read_Opt_Bool(S, "PLOT_SAMPLE_LABELS", false);
    Sample_Label_Size = Read_Opt_Float(S, "LABEL_SIZE", 0);
    Auto_Offset = true;
    Rock_Column = Read_Opt_Int(S, "ROCK_COLUMN", 0);
    Plutonic = Read_Opt_Bool(S, "PLUTONIC", false);
}

bool TQAPF_Compiler::Process(TSuperGrid* SuperGrid)
{
    if (!SuperGrid || !Zb2D) return false;
    try {
        return Run(*SuperGrid);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: QAPF diagram failed: ") + e.what());
        return false;
    }
}

bool TQAPF_Compiler::Run(TSuperGrid& SuperGrid)
{
    using F = TZbObjectFactory;
    constexpr TColor White = 0xFFFFFF;
    TQAPF_Builder builder(57, &SuperGrid, false);
    if (!builder.ProcessMe()) return false;
    Polygon_Label_Size /= 100;
    Symbol_Size /= 100;
    Sample_Label_Size /= 100;

    TQAPF_Geometry g;
    g.Build(Plutonic, Diagram_Type, Zb2D);
    for (TSpecimen& s : builder.List) {
        if (s.In_Upper) s.Upper_Vertex = Ternary_To_XY(g.Ternary[1], s.Q, s.A, s.P);
        if (s.In_Lower) s.Lower_Vertex = Ternary_To_XY(g.Ternary[2], s.F, s.A, s.P);
        if (s.In_Mafic) s.Mafic_Vertex = Ternary_To_XY(g.Ternary[3], s.An, s.Cpx, s.Opx);
        if (s.In_Ultra) s.Ultra_Vertex = Ternary_To_XY(g.Ternary[4], s.Ol, s.Cpx, s.Opx);
    }
    const std::int64_t symbols_layer = Zb2D->LayerNumber("QAPF.Point Symbols");
    const std::int64_t leaders_layer = Zb2D->LayerNumber("QAPF.Label Leaders");
    const std::int64_t labels_layer = Zb2D->LayerNumber("QAPF.Point Labels");
    const std::int64_t index_layer = Zb2D->LayerNumber("QAPF.Point Index");
    const std::int64_t border_layer = Zb2D->LayerNumber("QAPF.Border");

    // Fields and their labels.
    const LType border = Use_Colors ? New_LType(White, 1, psSolid) : Default_LType;
    const LType leader = New_LType(Polygon_Label_Color, 1, psDot);
    for (const TRock& r : g.Rocks) {
        Zb2D->XyList.Clear();
        for (int i = 1; i <= r.Vertices; ++i)
            Zb2D->XyList.Add({r.Vertex[static_cast<std::size_t>(i)].X, r.Vertex[static_cast<std::size_t>(i)].Y});
        Zb2D->XyList.Add({r.Vertex[1].X, r.Vertex[1].Y});
        F::Save_Polyfill(Zb2D, g.Ternary[static_cast<std::size_t>(r.Ternary_Index)].Layer_Number,
                         {.Fill = Use_Colors,
                          .Fill_Color = r.Color,
                          .Border = true,
                          .Border_Style = border,
                          .Pattern_Size = 3.0,
                          .Opacity = Opacity});
    }
    if (Label_Polygons)
        for (const TRock& r : g.Rocks) {
            double cx = 0, cy = 0;
            for (int i = 1; i <= r.Vertices; ++i)
                cx += r.Vertex[static_cast<std::size_t>(i)].X, cy += r.Vertex[static_cast<std::size_t>(i)].Y;
            cx /= r.Vertices, cy /= r.Vertices;
            if (r.Name == "Foid-Bearing Latite" || r.Name == "Foid-Bearing Monzonite") cx -= 0.05;
            if (r.Name == "Quartz-Latite") cy += 0.04;
            if (r.Name == "Quartz-Trachyte") cy += 0.03;
            const double dx = r.X_Offset, dy = r.Y_Offset;
            const auto text = [&](double x, double y, int h, int v) {
                F::Save_Txt(
                    Zb2D, index_layer, x, y, r.Name,
                    {.Size = Polygon_Label_Size, .Horz_Align = h, .Vert_Align = v, .Foreground = Polygon_Label_Color});
            };
            const int side = dx < 0 ? 2 : 0;
            if (dx != 0 && dy != 0) {
                text(cx + dx, cy + dy, side, 1);
                if (r.Show_Vertical) F::Save_Line(Zb2D, index_layer, leader, cx, cy, cx, cy + dy, true);
                F::Save_Line(Zb2D, index_layer, leader, cx, cy + dy, cx + dx, cy + dy, true);
            } else if (dx != 0) {
                text(cx + dx, cy, side, 1);
                F::Save_Line(Zb2D, index_layer, leader, cx, cy, cx + dx, cy, true);
            } else if (dy != 0) {
                text(cx, cy + dy, 1, 1);
                if (r.Show_Vertical) F::Save_Line(Zb2D, index_layer, leader, cx, cy, cx, cy + dy, true);
            } else {
                text(cx, cy, 1, 1);
            }
        }

    // Corner and tick labels of the frames drawn.
    for (const TFrame_Label& l : Frame_Labels) {
        const bool drawn = l.When == 0 || (l.When == 1 && (Diagram_Type == 1 || Diagram_Type == 2)) ||
                           (l.When == 2 && Diagram_Type == 2) || (l.When == 3 && Plutonic) ||
                           (l.When == 4 && !Plutonic);
        if (!drawn) continue;
        const TTernary& t = g.Ternary[static_cast<std::size_t>(l.Frame)];
        const double y = t.Inverted ? t.Y_Origin - l.Y : t.Y_Origin + l.Y;
        const double direction = t.Inverted && l.Direction != 90 ? -l.Direction : l.Direction;
        F::Save_Txt(Zb2D, index_layer, t.X_Origin + l.X, y, l.Text,
                    {.Direction = direction, .Size = l.Height, .Horz_Align = 1, .Vert_Align = 1});
    }

    // Samples: symbols first, then labels that avoid every symbol.
    Mask_Object_Type mask;
    mask.radius_increment = std::max(Symbol_Size * 0.5, Min_Label_Step);
    const double half = Symbol_Size * 0.5;
    const auto positions = [](const TSpecimen& s) {
        std::vector<TVertex> at;
        if (s.In_Upper) at.push_back(s.Upper_Vertex);
        if (s.In_Lower) at.push_back(s.Lower_Vertex);
        if (s.In_Mafic) at.push_back(s.Mafic_Vertex);
        if (s.In_Ultra) at.push_back(s.Ultra_Vertex);
        return at;
    };
    if (Plot_Sample_Symbols)
        for (const TSpecimen& s : builder.List)
            for (const TVertex& v : positions(s)) {
                F::Save_Symbol(Zb2D, symbols_layer, New_LType(s.Color, 1, psSolid), v.X, v.Y, s.Symbol, Symbol_Size,
                               Symbol_Size, 0, true);
                mask.Add(New_Rectangle(v.X - half, v.Y - half, v.X + half, v.Y + half));
            }
    if (Plot_Sample_Labels)
        for (const TSpecimen& s : builder.List)
            for (const TVertex& v : positions(s)) {
                const double x0 = v.X + 0.75 * Symbol_Size, y0 = v.Y + 0.5 * Sample_Label_Size;
                double w = 0, h = 0;
                Text_Width_And_Height(s.ID, "Arial", Sample_Label_Size, w, h, 1);
                Rectangle_Type rect = New_Rectangle(x0, y0, x0 + w, y0 + h);
                if (!mask.Find_Position(x0, y0, rect)) continue;
                F::Save_Txt(Zb2D, labels_layer, rect.X_Min, rect.Y_Min, s.ID,
                            {.Size = Sample_Label_Size, .Vert_Align = 2});
                if (Plot_Sample_Symbols) {
                    xy_type a{}, b{};
                    Rectangle_Connector_Points(New_Rectangle(v.X, v.Y, v.X, v.Y), rect, a, b);
                    F::Save_Line(Zb2D, leaders_layer, Default_LType, a, b, true);
                }
            }

    if (Include_Index) {
        Rectangle_Type e = Zb2D->GetBounds();
        double x = e.X_Max + 0.02, y = e.Y_Max - 0.02;
        const double step = 1.5 * (Sample_Label_Size > Symbol_Size ? Sample_Label_Size : Symbol_Size);
        for (const TSpecimen& s : builder.List) {
            e = Zb2D->GetBounds();
            if (e.Y_Min > y) x = e.X_Max + 0.02, y = e.Y_Max - 0.02;
            F::Save_Symbol(Zb2D, index_layer, New_LType(s.Color, 1, psSolid), x, y, s.Symbol, Symbol_Size,
                           Symbol_Size, 0, true);
            F::Save_Txt(Zb2D, index_layer, x + 0.75 * Symbol_Size, y - 0.5 * Sample_Label_Size, s.ID,
                        {.Size = Sample_Label_Size, .Vert_Align = 2});
            y -= step;
        }
    }

    for (const TSpecimen& s : builder.List) {
        std::string names;
        for (const TVertex& v : positions(s)) g.Point_Rock_Names(v, names);
        SuperGrid.Add(Rock_Column, s.Row, names);
    }
    SuperGrid.Add(Rock_Column, 0, "Classification");
    if (Rock_Column >= 0 && Rock_Column < static_cast<int>(SuperGrid.ColAlign.size()))
        SuperGrid.ColAlign[static_cast<std::size_t>(Rock_Column)] = taLeftJustify;

    const Rectangle_Type e = Zb2D->GetBounds();
    F::Save_Rectangle(Zb2D, border_layer, Default_LType,
                      New_Rectangle(e.X_Min - 0.02, e.Y_Min - 0.02, e.X_Max + 0.02, e.Y_Max + 0.02),
                      {.Pattern_Number = 1, .Pattern_Size = 3.0});
    return true;
}
