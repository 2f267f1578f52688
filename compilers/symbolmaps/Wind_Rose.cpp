/*
 * Counts wind observations per station into bands, one for each petal and speed bin, then turns
 * the counts into stacked wedges and draws a rose at each located station. Initialize binds the
 * columns and reads the bins and petal spacing; it has to come first, because Count builds a new
 * station's bands from them. Process_Row hands each row to Count, and Finalize runs Stack before
 * drawing. Roses are built around 0,0 with an outer radius of 100 and only then rescaled to the
 * map.
 */
#include "compilers/symbolmaps/Wind_Rose.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/DataGator.h"
#include "datasheet/Project_Frame.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const std::string W = "WINDROSE";
constexpr TColor Black = 0, White = 16777215, Calm_Color = 15793151;

std::string Two_Digits(int i)
{
    char text[8];
    std::snprintf(text, sizeof text, "_%02d", i);
    return text;
}

// Bands are half open, so a direction on a shared edge falls in one petal only. The north petal
// has a negative start: with 30 degree petals it runs from -15 to 15 and takes 345 up to 360 as
// well as 0 up to 15.
bool Holds_Direction(const TWind_Rose_Compiler::TBand& b, double d)
{
    if (b.Min_Azimuth < 0) return d >= b.Min_Azimuth + 360 || d < b.Max_Azimuth;
    return b.Min_Azimuth <= d && d < b.Max_Azimuth;
}

struct TCompass {
    const char* Name;
    double Radius;
};
const TCompass Compass[16] = {{"N", 103},   {"NNE", 104}, {"NE", 104}, {"ENE", 106}, {"E", 105},   {"ESE", 106},
                              {"SE", 105},  {"SSE", 106}, {"S", 105},  {"SSW", 105}, {"SW", 106},  {"WSW", 107},
                              {"W", 105},   {"WNW", 107}, {"NW", 105}, {"NNW", 105}};

}  // namespace

// Tries 1, 2, 2.5, 5 and 10 times the powers of ten around X and keeps the step whose count comes
// nearest Target without passing it. For X = 37 and Target 5, a step of 5 needs 8 steps and 10
// needs 4, so 10 wins.
double Wind_Rose_Ring_Step(double X, int Target)
{
    if (!(X > 0)) return 0;
    const int e = static_cast<int>(std::floor(std::log10(X)));
    const double c[] = {1, 2, 2.5, 5, 10};
    double best = 0, fallback = 0;
    int best_gap = 1 << 30, fallback_gap = 1 << 30;
    for (int k = e - 1; k <= e + 1; ++k)
        for (double f : c) {
            const double step = f * std::pow(10.0, k);
            // Rounds up the number of steps that cover X; the small allowance keeps a quotient
            // such as 5.0000000001 from counting as 6.
            const int count = static_cast<int>(std::ceil(X / step - 1e-9));
            if (count < 2) continue;
            const int gap = std::abs(count - Target);
            if (count <= Target && gap < best_gap) best_gap = gap, best = step;
            if (gap < fallback_gap) fallback_gap = gap, fallback = step;
        }
    return best > 0 ? best : fallback;
}

std::string Wind_Rose_Ring_Label(double Percent)
{
    std::string text = Float_To_Text(Percent, 1);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text + "%";
}

void TWind_Rose_Compiler::Initialize()
{
    if (External_Columns.size() >= 3) {
        DefCol(ID, External_Columns[0], true);
        DefCol(Direction, External_Columns[1], true, false, Units_Undefined);
        DefCol(Speed, External_Columns[2], true, false, Units_Undefined);
        if (External_Columns.size() >= 5 && External_Columns[3] >= 0 && External_Columns[4] >= 0)
            DefCol(XY, External_Columns[3], External_Columns[4], false, true, Project_Out_XY_Units());
    } else {
        DefCol(ID, W, "ID_COLUMN", true);
        DefCol(Direction, W, "DIRECTION_COLUMN", true, false, Units_Undefined);
        DefCol(Speed, W, "SPEED_COLUMN", true, false, Units_Undefined);
        if (Read_Opt_Int(W, "X_COLUMN", 0) > 0 && Read_Opt_Int(W, "Y_COLUMN", 0) > 0)
            DefCol(XY, W, "X_COLUMN", "Y_COLUMN", false, true, Project_Out_XY_Units());
    }
    if (!ID || !Direction || !Speed) {
        Aborting = true;
        return;
    }
    // Up to thirteen slots; only those switched on become bins. Their order is kept and decides
    // both how the wedges stack outward and how the legend runs.
    for (int i = 0; i <= 12; ++i) {
        const std::string n = Two_Digits(i);
        if (!Read_Opt_Bool(W, "PLOT" + n, false)) continue;
        TBin bin;
        bin.Min_Speed = Read_Opt_Float(W, "MIN" + n, 0);
        bin.Max_Speed = Read_Opt_Float(W, "MAX" + n, 0);
        bin.Color = static_cast<TColor>(Read_Opt_Int(W, "COLOR" + n, 0));
        bin.Description = Read_Opt_String(W, "TITLE" + n, "");
        Bins.push_back(bin);
    }
    Titles = Read_Opt_Bool(W, "TITLES", false);
    // RADIUS is a percentage of Project_Size: 5 with a size of 2000 gives 100 map units.
    Final_Radius = Read_Opt_Float(W, "RADIUS", 0) * Project_Size / 100;
    static const double spacings[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 360};
    const int spacing = Read_Opt_Int(W, "SPACING", 0);
    // The option is an index into the list: 4 gives 30 degrees, and an index off the list falls
    // back to 5.
    Spoke_Spacing = spacings[spacing >= 0 && spacing <= 10 ? spacing : 0];
    Gap = Read_Opt_Float(W, "GAP", 0);
    Orientation = Read_Opt_Int(W, "ORIENTATION", 0);
    Calm = Read_Opt_Bool(W, "CALM", false);
    Calm_Cutoff = Read_Opt_Float(W, "CALM_CUTOFF", 0);
}

void TWind_Rose_Compiler::Process_Row(int)
{
    const bool located = XY && XY->Found;
    Count(ID->Value, located, located ? XY->X : 0, located ? XY->Y : 0, Direction->Value, Speed->Value);
}

void TWind_Rose_Compiler::Count(const std::string& Station, bool Located, double X, double Y, double Dir,
                                double Spd)
{
    auto it = std::find_if(Stations.begin(), Stations.end(), [&](const TStation& s) { return s.ID == Station; });
    if (it == Stations.end()) {
        TStation s;
        s.ID = Station;
        s.Has_XY = Located;
        s.X = X, s.Y = Y;
        // Petal 0 is centred on north and takes the directions on both sides of it.
        int k = 0;
        // With 30 degrees k runs from 0 to 11. The bins of one petal are pushed together, which
        // Stack needs because it compares each band only with the one before it.
        for (double c = 0; c < 360 - 1e-9; c += Spoke_Spacing, ++k)
            for (const TBin& bin : Bins) {
                TBand b;
                b.Petal = k;
                b.Min_Azimuth = c - Spoke_Spacing / 2;
                b.Max_Azimuth = c + Spoke_Spacing / 2;
                b.Min_Speed = bin.Min_Speed, b.Max_Speed = bin.Max_Speed;
                b.Color = bin.Color;
                s.Band.push_back(b);
            }
        Stations.push_back(std::move(s));
        // push_back can move the stations, so the iterator is taken afresh.
        it = Stations.end() - 1;
    } else if (!it->Has_XY && Located) {
        it->Has_XY = true;
        it->X = X, it->Y = Y;
    }
    if (Orientation == 1) {
        // Turns the direction round: 270 becomes 450 and then 90. A result of exactly 360 is left
        // to the wrap below.
        Dir += 180;
        if (Dir > 360) Dir -= 360;
    }
    // Calm is tested before the direction, so a calm row counts whatever direction it carries.
    if (Calm && Spd <= Calm_Cutoff) {
        ++it->Calm_Count;
        return;
    }
    // Within half a petal of either side of north the direction belongs to the petal at 0.
    const double half = Spoke_Spacing / 2;
    // With 30 degree petals -15 up to 375 is accepted: -10 becomes 350 and 370 becomes 10.
    // Anything outside is dropped without being counted.
    if (Dir < -half || Dir >= 360 + half) return;
    if (Dir < 0) Dir += 360;
    if (Dir >= 360) Dir -= 360;
    for (TBand& b : it->Band)
        if (Holds_Direction(b, Dir) && b.Min_Speed <= Spd && Spd < b.Max_Speed) {
            b.Population += 1;
            break;
        }
}

// Works in place and may run only once, after the last Count: Population changes from a count to a
// fraction, and a second run would erase fractions below 1 as empty.
void TWind_Rose_Compiler::Stack()
{
    for (TStation& s : Stations) {
        std::erase_if(s.Band, [](const TBand& b) { return b.Population < 1; });
        double banded = 0;
        for (const TBand& b : s.Band) banded += b.Population;
        const double all = banded + s.Calm_Count;
        s.Calm_Percent = all > 0 ? s.Calm_Count / all * 100 : 0;
        for (TBand& b : s.Band) b.Population = all > 0 ? b.Population / all : 0;
        for (std::size_t i = 0; i < s.Band.size(); ++i) {
            TBand& b = s.Band[i];
            // Counts of 6 and 3 in one petal out of 30 give fractions 0.2 and 0.1, stacked as 0 to
            // 0.2 and 0.2 to 0.3. If 0.3 is the longest petal, the scaling below makes them 0 to
            // 66.7 and 66.7 to 100.
            b.Min_Radius = i > 0 && s.Band[i - 1].Petal == b.Petal ? s.Band[i - 1].Max_Radius : 0;
            b.Max_Radius = b.Min_Radius + b.Population;
        }
        s.Max_Radius = 0;
        for (const TBand& b : s.Band) s.Max_Radius = std::max(s.Max_Radius, b.Max_Radius);
        if (s.Max_Radius > 0)
            for (TBand& b : s.Band) {
                b.Min_Radius *= 100 / s.Max_Radius;
                b.Max_Radius *= 100 / s.Max_Radius;
            }
    }
}

void TWind_Rose_Compiler::Draw_Frame(Zb2D_Object& Rose, std::int64_t Layer, double M) const
{
    TZbObjectFactory::Save_Arc(&Rose, Layer, Default_LType, 0, 0, 100, 0, 360, 1);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        double x = 0, y = 0;
        Offset_By_Azimuth(0, 0, a, 100, x, y);
        TZbObjectFactory::Save_Line(&Rose, Layer, Default_LType, 0, 0, x, y, true);
        double x95 = 0, y95 = 0;
        Offset_By_Azimuth(0, 0, a, 95, x95, y95);
        if (Orientation == 0)
            TZbObjectFactory::Save_Arrow(&Rose, Layer, Default_LType, x, y, x95, y95, 3, true, true);
        else if (Orientation == 1)
            TZbObjectFactory::Save_Arrow(&Rose, Layer, Default_LType, x95, y95, x, y, 3, true, true);
        double tx = 0, ty = 0;
        Offset_By_Azimuth(0, 0, a, Compass[i].Radius, tx, ty);
        TZbObjectFactory::Save_Txt(&Rose, Layer, tx, ty, Compass[i].Name,
                                   {.Size = 5, .Horz_Align = 1, .Vert_Align = 2});
    }
    const double g = Wind_Rose_Ring_Step(M);
    if (g <= 0) return;
    // For M = 30 the step is 10 and the rings lie at radii 33.3, 66.7 and 100. The allowance keeps
    // the last ring when the sums round slightly above M.
    for (double p = g; p <= M + 1e-9; p += g) {
        const double r = p * 100 / M;
        TZbObjectFactory::Save_Arc(&Rose, Layer, Default_LType, 0, 0, r, 0, 360, 1);
        TZbObjectFactory::Save_Txt(&Rose, Layer, 0, r, Wind_Rose_Ring_Label(p),
                                   {.Size = 5, .Horz_Align = 1, .Vert_Align = 2, .Opaque = true});
    }
}

void TWind_Rose_Compiler::Draw_Legend() const
{
    Zb2D_Object key(zbChart);
    key.SetFileName("TEMP_SYMBOL_KEY");
    double bottom = 0;
    for (const TBin& bin : Bins) {
        const Rectangle_Type box{{{0, bottom, 15, bottom + 10}}};
        TZbObjectFactory::Save_Rectangle(
            &key, 0, Default_LType, box,
            {.Fill = true, .Fill_Color = bin.Color, .Pattern_Number = 1, .Pattern_Size = 1});
        std::string text = Float_To_Text(bin.Min_Speed, 0) + " to " + Float_To_Text(bin.Max_Speed, 0) + " ";
        if (Titles) text += " " + bin.Description + " ";
        TZbObjectFactory::Save_Txt(&key, 0, 17, bottom + 5, text, {.Size = 7.5, .Vert_Align = 2});
        bottom -= 12;
    }
    Snapshot_Diagram(&key);
}

bool TWind_Rose_Compiler::Finalize()
{
    Stack();
    bool drawn = false;
    for (const TStation& s : Stations) {
        // A station with calm observations alone has no bands, so its Max_Radius is 0 and it gets
        // no rose.
        if (!s.Has_XY || s.Max_Radius <= 0 || !Zb2D) continue;
        auto rose = std::make_unique<Zb2D_Object>(zbChart);
        rose->SetFileName("TEMP");
        const std::int64_t layer = rose->LayerNumber(s.ID);
        const double m = s.Max_Radius * 100;
        Draw_Frame(*rose, layer, m);
        // Gap is taken off both sides: a 30 degree petal with a gap of 2 spans 26.
        for (const TBand& b : s.Band)
            TZbObjectFactory::Save_Wedge(
                rose.get(), layer, 0, 0, b.Min_Radius, b.Max_Radius, b.Min_Azimuth + Gap, b.Max_Azimuth - Gap,
                {.Fill = true, .Fill_Color = b.Color, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});
        // With a rim of 30 %, a calm share of 12 % gives a radius of 40.
        if (Calm && s.Calm_Percent > 0) {
            // On the rings' scale: a calm share of p % reaches the ring of p %.
            const double r = s.Calm_Percent * 100 / m;
            TZbObjectFactory::Save_Circle(rose.get(), layer, 0, 0, r,
                                          {.Filled = true, .Fill_Color = Calm_Color, .Border = true});
            TZbObjectFactory::Save_Txt(rose.get(), layer, 0, 0, Float_To_Text(s.Calm_Percent, 1) + "%",
                                       {.Size = 5, .Horz_Align = 1, .Vert_Align = 2, .Opaque = true});
            TZbObjectFactory::Save_Txt(rose.get(), layer, 0, -4, "Calm", {.Size = 3, .Horz_Align = 1, .Vert_Align = 2});
        }
        const Rectangle_Type square{{{s.X - Final_Radius, s.Y - Final_Radius, s.X + Final_Radius, s.Y + Final_Radius}}};
        // A failure here ends the map at once, before the legend and the base class's Finalize.
        if (!rose->Rescale(square) || !Zb2D->Append(*rose)) return false;
        drawn = true;
    }
    if (!drawn) {
        Current_Logger->Add(
            "Warning: No wind rose could be plotted. Check the station coordinates and wind-speed bins.");
        return false;
    }
    Draw_Legend();
    return TGU_Radial_Map::Finalize();
}
