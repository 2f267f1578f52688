#include "compilers/symbolmaps/CircleGram.h"

#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr TColor Black = 0;
}

bool TCircleGram_Compiler::ProcessMe()
{
    Bands.clear();
    return TDataGator::ProcessMe();
}

void TCircleGram_Compiler::Initialize()
{
    if (External_Columns.size() >= 8) {
        const std::vector<int>& e = External_Columns;
        DefCol(Caption, e[0], true);
        DefCol(Radius_1, e[1], true, false, Units_Undefined);
        DefCol(Radius_2, e[2], true, false, Units_Undefined);
        DefCol(Fill_Color, e[3], true);
        DefCol(Azi_1, e[4], true, false, Units_Undefined);
        DefCol(Azi_2, e[5], true, false, Units_Undefined);
        DefCol(Azimuth_Offset, e[6], true, false, Units_Undefined);
        DefCol(Radius_Offset, e[7], true, false, Units_Undefined);
    } else {
        const std::string C = "CIRCLEGRAM";
        DefCol(Caption, C, "CAPTION", true);
        DefCol(Radius_1, C, "RADIUS_1", true, false, Units_Undefined);
        DefCol(Radius_2, C, "RADIUS_2", true, false, Units_Undefined);
        DefCol(Fill_Color, C, "FILL_COLOR", true);
        DefCol(Azi_1, C, "AZI_1", true, false, Units_Undefined);
        DefCol(Azi_2, C, "AZI_2", true, false, Units_Undefined);
        DefCol(Azimuth_Offset, C, "AZIMUTH_OFFSET", true, false, Units_Undefined);
        DefCol(Radius_Offset, C, "RADIUS_OFFSET", true, false, Units_Undefined);
    }
    if (!Caption || !Radius_1 || !Radius_2 || !Fill_Color || !Azi_1 || !Azi_2 || !Azimuth_Offset || !Radius_Offset)
        Aborting = true;
}

void TCircleGram_Compiler::Process_Row(int)
{
    TBand b;
    b.Caption = Caption->Value;
    b.Min_Radius = Radius_1->Value;
    b.Max_Radius = Radius_2->Value;
    b.Fill_Color = Fill_Color->Value;
    b.Azi_1 = Azi_1->Value;
    b.Azi_2 = Azi_2->Value;
    b.Azimuth_Offset = Azimuth_Offset->Value;
    b.Radius_Offset = Radius_Offset->Value;
    Bands.push_back(b);
}

bool TCircleGram_Compiler::Finalize()
{
    if (Bands.empty() || !Zb2D) return false;
    double lo = Bands.front().Min_Radius, hi = lo;
    for (const TBand& b : Bands) {
        lo = std::min({lo, b.Min_Radius, b.Max_Radius});
        hi = std::max({hi, b.Min_Radius, b.Max_Radius});
    }
    // Onto 0 .. 1 over the span of all radii.
    const double span = hi - lo;
    auto scale = [&](double v) { return std::fabs(span) <= 1e-7 ? 0 : (v - lo) / span; };
    for (TBand& b : Bands) {
        b.Min_Radius = scale(b.Min_Radius);
        b.Max_Radius = scale(b.Max_Radius);
        b.Radius_Offset = scale(b.Radius_Offset);
    }
    const double t = 1.0 / static_cast<double>(Bands.size());
    struct TLeader {
        double X1, Y1, X2, Y2;
    };
    std::vector<TLeader> leaders;
    for (const TBand& b : Bands) {
        const double r_in = std::min(1 - b.Min_Radius, 1 - b.Max_Radius);
        const double r_out = std::max(1 - b.Min_Radius, 1 - b.Max_Radius);
        TZbObjectFactory::Save_Wedge(Zb2D, 0, 0, 0, r_in, r_out, b.Azi_1, b.Azi_2,
                                     {.Fill = true, .Fill_Color = static_cast<TColor>(b.Fill_Color), .Border = true});
        const double a = b.Azimuth_Offset > 0 ? b.Azimuth_Offset : (b.Azi_1 + b.Azi_2) / 2;
        const double m = (r_in + r_out) / 2;
        TLeader l{};
        Offset_By_Azimuth(0, 0, a, m, l.X1, l.Y1);
        Offset_By_Azimuth(0, 0, a, 1 + t, l.X2, l.Y2);
        leaders.push_back(l);
        Rectangle_Type rect{};
        TZbObjectFactory::Save_Text(Zb2D, 0, l.X2, l.Y2, b.Caption, rect,
                                    {.Direction = a,
                                     .Size = t,
                                     .Vert_Align = 2,
                                     .Opaque = true,
                                     .Background = static_cast<TColor>(b.Fill_Color),
                                     .Halo_Color = 0});
    }
    for (const TLeader& l : leaders) TZbObjectFactory::Save_Line(Zb2D, 0, Default_LType, l.X1, l.Y1, l.X2, l.Y2, true);
    TDataGator::Finalize();
    return true;
}
