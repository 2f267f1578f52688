#include "compilers/hydrochem/Schoeller_Compiler.h"

#include "compilers/hydrochem/Ion_Builder.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <tuple>

namespace {

const std::string S = "SCHOELLER";
constexpr TColor Black = 0, White = 0xFFFFFF;

bool Is_No_Data(double v) { return v < No_Data_Limit; }

struct TOptions {
    std::vector<int> Slots;
    double Aspect = 0;
    bool Logarithmic = false;
    bool Lower_Labels = false, Upper_Labels = false, Values_Left = false, Values_Right = false;
    double Lower_Size = 0, Upper_Size = 0, Left_Size = 0, Right_Size = 0;
    bool Vertical_Axis = false;
    double Vertical_Title_Size = 0;
    std::string Vertical_Title;
    bool Polylines = false, Symbols = false;
    double Symbol_Size = 0;
    bool Major = false, Minor = false, Verticals = false;
    LType Major_LType{}, Minor_LType{}, Vertical_LType{};
    bool Legend = false;
    double Legend_Size = 0;
    bool Include_Dates = false, Hydrochem_Dates = false;
    std::string Date_Format;
    bool Border = false;
    LType Border_LType{};
};

TOptions Read_Options()
{
    TOptions o;
    for (int i = 1; i <= 16; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "VERTEX_%02d", i);
        o.Slots.push_back(Read_Opt_Int(S, key, 0));
    }
    o.Aspect = Read_Opt_Float(S, "ASPECT", 0);
    o.Logarithmic = Read_Opt_Bool(S, "LOGARITHMIC", false);
    o.Lower_Labels = Read_Opt_Bool(S, "LOWER_LABELS", false);
    o.Lower_Size = Read_Opt_Float(S, "LOWER_LABELS_SIZE", 0);
    o.Upper_Labels = Read_Opt_Bool(S, "UPPER_LABELS", false);
    o.Upper_Size = Read_Opt_Float(S, "UPPER_LABELS_SIZE", 0);
    o.Values_Left = Read_Opt_Bool(S, "VALUES_ON_LEFT", false);
    o.Left_Size = Read_Opt_Float(S, "LEFT_FONT_SIZE", 0);
    o.Values_Right = Read_Opt_Bool(S, "VALUES_ON_RIGHT", false);
    o.Right_Size = Read_Opt_Float(S, "RIGHT_FONT_SIZE", 0);
    o.Vertical_Axis = Read_Opt_Bool(S, "VERTICAL_AXIS", false);
    o.Vertical_Title_Size = Read_Opt_Float(S, "VERTICAL_TITLE_SIZE", 0);
    o.Vertical_Title = Read_Opt_String(S, "VERTICAL_AXIS_TITLE", "");
    o.Polylines = Read_Opt_Bool(S, "POLYLINES", false);
    o.Symbols = Read_Opt_Bool(S, "SYMBOLS", false);
    o.Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0);
    o.Major = Read_Opt_Bool(S, "MAJOR_HORIZONTALS", false);
    o.Major_LType = Read_Opt_LType(S, "MAJOR_LTYPE");
    o.Minor = Read_Opt_Bool(S, "MINOR_HORIZONTALS", false);
    o.Minor_LType = Read_Opt_LType(S, "MINOR_LTYPE");
    o.Verticals = Read_Opt_Bool(S, "VERTICALS", false);
    o.Vertical_LType = Read_Opt_LType(S, "VERTICAL_LTYPE");
    o.Legend = Read_Opt_Bool(S, "LEGEND", false);
    o.Legend_Size = Read_Opt_Float(S, "LEGEND_FONT_SIZE", 0);
    o.Include_Dates = Read_Opt_Bool(S, "INCLUDE_DATES", false);
    o.Date_Format = Read_Opt_String(S, "DATE_FORMAT", "");
    o.Hydrochem_Dates = Read_Opt_Bool("HYDROCHEM", "INCLUDE_DATE", false);
    o.Border = Read_Opt_Bool(S, "BORDER", false);
    o.Border_LType = Read_Opt_LType(S, "BORDER_LTYPE");
    return o;
}

std::string Vertex_Title(const TIon_Builder& B, int Chem_Type)
{
    static const char* const majors[] = {"Na", "K", "Ca", "Mg", "Cl", "HCO3", "CO3", "SO4"};
    if (Chem_Type >= 1 && Chem_Type <= 8) return majors[Chem_Type - 1];
    const std::string* extra[] = {&B.Cation_1_Name, &B.Cation_2_Name, &B.Cation_3_Name, &B.Cation_4_Name,
                                  &B.Anion_1_Name,  &B.Anion_2_Name,  &B.Anion_3_Name,  &B.Anion_4_Name};
    if (Chem_Type >= 9 && Chem_Type <= 16) return *extra[Chem_Type - 9];
    if (Chem_Type == 17) return B.Nitrate_Name;
    return "";
}

void Text(Zb2D_Object* Doc, std::int64_t Layer, double x, double y, double Direction, double Size, int H, int V,
          const std::string& Value)
{
    TZbObjectFactory::Save_Txt(Doc, Layer, x, y, Value,
                               {.Direction = Direction, .Size = Size, .Horz_Align = H, .Vert_Align = V});
}

}  // namespace

TSchoeller_Linear_Scale Schoeller_Linear_Scale(double Minimum, double Maximum)
{
    struct TBand {
        double above, step;
        int decimals;
    };
    static const TBand bands[] = {{1000, 1000, 9}, {100, 100, 0}, {10, 10, 0},
                                  {1, 1, 0},       {0.1, 0.1, 1}, {0.01, 0.01, 2}};
    TSchoeller_Linear_Scale s;
    const double r = Maximum - Minimum;
    s.Step = 0.001;
    s.Decimals = 3;
    for (const TBand& b : bands)
        if (r > b.above) {
            s.Step = b.step;
            s.Decimals = b.decimals;
            break;
        }
    s.Minimum = Minimum;
    s.Maximum = Maximum;
    Snap_Range_To_Step(s.Step, s.Minimum, s.Maximum);
    return s;
}

void Schoeller_Log_Decades(double Log_Minimum, double Log_Maximum, int& Bottom, int& Top)
{
    // A small tolerance keeps an exact power of ten on its own decade line.
    Bottom = static_cast<int>(std::floor(Log_Minimum + 1e-9));
    Top = static_cast<int>(std::ceil(Log_Maximum - 1e-9));
    if (Top <= Bottom) Top = Bottom + 1;
}

double Schoeller_Concentration(const TIon& I, int Chem_Type)
{
    const double values[] = {I.Na, I.K,  I.Ca, I.Mg, I.Cl, I.HCO3, I.CO3, I.SO4, I.C1,
                             I.C2, I.C3, I.C4, I.A1, I.A2, I.A3,   I.A4,  I.NO3};
    if (Chem_Type < 1 || Chem_Type > 17) return Ion_No_Data;
    return values[Chem_Type - 1];
}

bool TSchoeller_Compiler::Process()
{
    Vertices.clear();
    if (!Zb2D) return false;
    try {
        const TOptions o = Read_Options();
        auto builder = std::make_unique<TIon_Builder>(1024, SuperGrid, false);
        if (!builder->ProcessMe()) {
            Current_Logger->Add("Warning: Schoeller diagram could not load valid hydrochemistry data.");
            return false;
        }
        for (int slot : o.Slots)
            if (slot != 0) Vertices.push_back({slot, Vertex_Title(*builder, slot), 0});
        if (builder->Include_Nitrate) Vertices.push_back({17, Vertex_Title(*builder, 17), 0});
        if (Vertices.size() < 2) {
            Current_Logger->Add("Error: Schoeller diagram requires at least 2 selected chemistry vertices.");
            return false;
        }
        const std::vector<TIon>& samples = builder->List;
        if (samples.empty()) {
            Current_Logger->Add("Error: Schoeller diagram requires at least 1 valid hydrochemistry row.");
            return false;
        }

        double lin_min = 1e27, lin_max = -1e27, log_min = 1e27, log_max = -1e27;
        for (const TIon& ion : samples)
            for (const TVertex& v : Vertices) {
                const double c = Schoeller_Concentration(ion, v.Chem_Type);
                if (Is_No_Data(c)) continue;
                lin_min = std::min(lin_min, c), lin_max = std::max(lin_max, c);
                const double l = c > 0 ? std::log10(c) : 0.0;
                log_min = std::min(log_min, l), log_max = std::max(log_max, l);
            }
        if (lin_min > lin_max) lin_min = 0, lin_max = 1, log_min = 0, log_max = 1;

        const TSchoeller_Linear_Scale lin = Schoeller_Linear_Scale(lin_min, lin_max);
        const double range = lin.Maximum - lin.Minimum;
        int bottom = 0, top = 1;
        if (o.Logarithmic) Schoeller_Log_Decades(log_min, log_max, bottom, top);
        auto height = [&](double c) {
            if (o.Logarithmic) return ((c > 0 ? std::log10(c) : 0.0) - bottom) / (top - bottom) * 100;
            return std::abs(range) < 1e-7 ? 0.0 : (c - lin.Minimum) / range * 100;
        };

        const double W = o.Aspect * 100;
        const double s = W / (static_cast<double>(Vertices.size()) - 1);
        for (std::size_t j = 0; j < Vertices.size(); ++j) Vertices[j].X = static_cast<double>(j) * s;

        static const char* const names[] = {"Vertical Dividers", "Horizontal Dividers", "Western Labels",
                                            "Eastern Labels",    "Subdivisions",        "Inner Border",
                                            "Southern Labels",   "Northern Labels",     "Y-Axis Title",
                                            "Legend",            "Border"};
        std::int64_t layer[11];
        for (int i = 0; i < 11; ++i) layer[i] = Zb2D->LayerNumber(names[i]);
        enum { Vertical, Horizontal, Western, Eastern, Subdivisions, Inner, Southern, Northern, Title, Legend, Frame };

        const double left_x = -s - o.Left_Size / 2, right_x = W + s + o.Right_Size / 2;
        auto scale_values = [&](double v, int decimals) {
            const std::string t = Float_To_Text(v, decimals);
            if (o.Values_Left) Text(Zb2D, layer[Western], left_x, height(v), 90, o.Left_Size, 2, 1, t);
            if (o.Values_Right) Text(Zb2D, layer[Eastern], right_x, height(v), 90, o.Right_Size, 0, 1, t);
        };
        auto horizontal = [&](std::int64_t Layer, const LType& Line, double v) {
            TZbObjectFactory::Save_Line(Zb2D, Layer, Line, -s, height(v), W + s, height(v), true);
        };
        if (o.Logarithmic) {
            for (int k = bottom; k <= top; ++k) {
                const double v = std::pow(10.0, k);
                if (o.Major) horizontal(layer[Horizontal], o.Major_LType, v);
                scale_values(v, k >= 0 ? 0 : -k);
                if (o.Minor && k < top)
                    for (int m = 2; m <= 10; ++m) horizontal(layer[Subdivisions], o.Minor_LType, m * v);
            }
        } else {
            const double tolerance = lin.Step * 1e-9;
            for (int i = 0;; ++i) {
                const double v = lin.Minimum + i * lin.Step;
                if (v > lin.Maximum + tolerance) break;
                if (o.Major) horizontal(layer[Horizontal], o.Major_LType, v);
                scale_values(v, lin.Decimals);
                if (o.Minor)
                    for (int m = 1; m <= 9; ++m) {
                        const double minor = v + m * lin.Step / 10;
                        if (minor < lin.Maximum - tolerance) horizontal(layer[Horizontal], o.Minor_LType, minor);
                    }
            }
        }

        for (const TVertex& v : Vertices) {
            if (o.Verticals) TZbObjectFactory::Save_Line(Zb2D, layer[Vertical], o.Vertical_LType, v.X, 0, v.X, 100, true);
            if (o.Lower_Labels) Text(Zb2D, layer[Southern], v.X, -o.Lower_Size, 90, o.Lower_Size, 1, 1, v.Title);
            if (o.Upper_Labels) Text(Zb2D, layer[Northern], v.X, 100 + o.Upper_Size, 90, o.Upper_Size, 1, 1, v.Title);
        }
        for (const auto& [x1, y1, x2, y2] : {std::tuple{-s, 0.0, -s, 100.0}, std::tuple{W + s, 0.0, W + s, 100.0},
                                            std::tuple{-s, 0.0, W + s, 0.0}, std::tuple{-s, 100.0, W + s, 100.0}})
            TZbObjectFactory::Save_Line(Zb2D, layer[Inner], Default_LType, x1, y1, x2, y2, true);

        double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
        if (o.Vertical_Axis) {
            Zb2D->Update_Header();
            Zb2D->GetExtents(x_min, y_min, x_max, y_max);
            Text(Zb2D, layer[Title], x_min - o.Vertical_Title_Size, 50, 0, o.Vertical_Title_Size, 1, 1,
                 o.Vertical_Title);
        }

        for (const TIon& ion : samples) {
            const std::int64_t sample_layer = Zb2D->LayerNumber("Polyline." + ion.ID);
            const LType outline{psSolid, 1, ion.Color, 0};
            bool has_previous = false;
            xy_type previous{};
            for (const TVertex& v : Vertices) {
                const double c = Schoeller_Concentration(ion, v.Chem_Type);
                if (Is_No_Data(c) || std::abs(c) < 1e-7) continue;
                const xy_type p{v.X, height(c)};
                if (o.Polylines && has_previous)
                    TZbObjectFactory::Save_Line(Zb2D, sample_layer, ion.Line_Style, previous, p, true);
                if (o.Symbols)
                    TZbObjectFactory::Save_Symbol(Zb2D, sample_layer, outline, p.X, p.Y, ion.Symbol, o.Symbol_Size,
                                                  o.Symbol_Size, 0, true);
                previous = p;
                has_previous = true;
            }
        }

        if (o.Legend) {
            Zb2D->Update_Header();
            Zb2D->GetExtents(x_min, y_min, x_max, y_max);
            const double x0 = x_max + 2;
            double y = 100;
            for (const TIon& ion : samples) {
                if (o.Polylines)
                    TZbObjectFactory::Save_Line(Zb2D, layer[Legend], ion.Line_Style, x0, y, x0 + 10, y, true);
                if (o.Symbols)
                    TZbObjectFactory::Save_Symbol(Zb2D, layer[Legend], LType{psSolid, 1, ion.Color, 0}, x0 + 5, y,
                                                  ion.Symbol, o.Legend_Size, o.Legend_Size, 0, true);
                std::string entry = ion.ID;
                if (o.Include_Dates && o.Hydrochem_Dates)
                    entry += " " + Format_Date_Time(o.Date_Format, ion.Date, User_Format);
                Text(Zb2D, layer[Legend], x0 + 12, y, 90, o.Legend_Size, 0, 1, entry);
                y -= o.Legend_Size * 1.1;
            }
        }

        if (o.Border) {
            Zb2D->Update_Header();
            Zb2D->GetExtents(x_min, y_min, x_max, y_max);
            Rectangle_Type r{};
            r.X_Min = x_min - 2, r.Y_Min = y_min - 2, r.X_Max = x_max + 2, r.Y_Max = y_max + 2;
            TZbObjectFactory::Save_Rectangle(Zb2D, layer[Frame], o.Border_LType, r,
                                             {.Pattern_Number = 1, .Pattern_Size = 3.0});
        }
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: Schoeller diagram failed: ") + e.what());
        return false;
    }
    return true;
}
