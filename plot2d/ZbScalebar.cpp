/*
 * Lays a value range along the segment between two vertices and paints it as a graduated axis.
 * Draw_Bar does the whole layout in a TDraw_State and returns the box around what it drew. Update
 * runs it on a surface without a device to learn fBounds; Draw runs it on the real surface and
 * stores the bounds again. The opaque background is sized from the fBounds of the earlier run, so
 * Update should come before Draw. Clip shortens the segment and rescales both end values to match.
 */
#include "plot2d/ZbScalebar.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Azimuths are in degrees clockwise from north: azimuth 90 and distance 5 from (0,0) give (5,0).
// The drawing code turns to the sides and back by adding 90 or subtracting 90 or 180.
xy_type Along(const xy_type& p, double az, double d)
{
    xy_type r{};
    Offset_XY_By_Azimuth(p, az, d, r);
    return r;
}

int Whole(double a) { return static_cast<int>(Round_Half_Even(a)); }

Rectangle_Type Point_Rect(const xy_type& a, const xy_type& b)
{
    return New_Rectangle(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
}

// Steps giving more marks than this are refused: a step far below the range would never end.
constexpr int Max_Marks = 100000;

}  // namespace

// Values of a single Draw_Bar run, where later stages read what earlier ones leave: the sorted
// ends fix az, length and range fix k, and the label loop leaves w for the title. After sorting,
// Q0 is the end with the lower value, which need not be vertex 0.
struct TZbScalebar::TDraw_State {
    xy_type Q0, Q1;
    // k is drawing length per value unit, la the azimuth from the bar towards the labels, TI and
    // LI the tick and label steps.
    double v1, v2, vmin, vmax, k, az, la, L, TI, LI;
    int decimals;
    bool labelsRight;
    double w = 0;  // widest label across the bar
    Rectangle_Type bounds;
    xy_type place(double v) const { return Along(Q0, az, (v - vmin) * k); }
};

void TZbScalebar::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbValue1: fValue1 = Reader.ReadDouble(); break;
    case zbValue2: fValue2 = Reader.ReadDouble(); break;
    case zbElev: fIncludeElevations = Reader.ReadBoolean(); break;
    case zbScaler: fElevationScaler = Reader.ReadDouble(); break;
    case zbP1Elev: fP1Elevation = Reader.ReadDouble(); break;
    case zbHost: fHostDiagonal = Reader.ReadDouble(); break;
    case zbLine: fLineType = Reader.ReadLType(); break;
    case zbLabelFG: fLabelFG = Reader.ReadInteger(); break;
    case zbLabelOpaque: fLabelOpaque = Reader.ReadBoolean(); break;
    case zbLabelBG: fLabelBG = Reader.ReadInteger(); break;
    case zbLabelsRight: fLabelsRight = Reader.ReadBoolean(); break;
    case zbEndText: fEndCaption = Reader.ReadString(); break;
    case zbSize: fCharSize = Reader.ReadDouble(); break;
    case zbParallel: fLabelsParallel = Reader.ReadBoolean(); break;
    case zbTickSize: fTickSize = Reader.ReadDouble(); break;
    case zbManualTicks: fManualIntervals = Reader.ReadBoolean(); break;
    case zbTickInterval: fTickInterval = Reader.ReadDouble(); break;
    case zbLabelInterval: fLabelInterval = Reader.ReadDouble(); break;
    case zbTitleColor: fTitleFG = Reader.ReadInteger(); break;
    case zbOpaque: fTitleOpaque = Reader.ReadBoolean(); break;
    case zbTitleBG: fTitleBG = Reader.ReadInteger(); break;
    case zbTitleSize: fTitleCharSize = Reader.ReadDouble(); break;
    case zbTitleParallel: fTitleParallel = Reader.ReadBoolean(); break;
    case zbTitle: fTitle = Reader.ReadString(); break;
    case zbLabels: fPlotLabels = Reader.ReadBoolean(); break;
    case zbManual: fManualDecimals = Reader.ReadBoolean(); break;
    case zbDecimals: fDecimals = Reader.ReadInteger(); break;
    case zbClip: fClipLabels = Reader.ReadBoolean(); break;
    case zbTickStyle: fTickStyle = Reader.ReadInteger(); break;
    case zbName: fFontName = Reader.ReadString(); break;
    // The braces give e its own scope, as a jump to default may not cross its initialisation. A
    // number outside the enum becomes esBoth.
    case zbEndStyle: {
        const int e = Reader.ReadInteger();
        fEndTextStyle = e >= esBoth && e <= esNone ? static_cast<TEndStyle>(e) : esBoth;
        break;
    }
    case zbOpaque_Background: fOpaque_Background = Reader.ReadBoolean(); break;
    case zbAdjustEnd: fAdjustEnd = Reader.ReadBoolean(); break;
    default: TZbLine::LoadProperty(flag, Reader);
    }
}

void TZbScalebar::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbLine::Init(AParent, ALayerID);
    // Multiplies the elevation printed with a label, so 1 leaves it unchanged.
    fElevationScaler = 1.0;
    fEndTextStyle = esBoth;
    fCustomConv = 100.0;
}

void TZbScalebar::Save(TVNWriter& Writer)
{
    if (fCount < 2)
        return;
    TZbLine::Save(Writer);
    if (IsEmpty())
        return;
    Writer.SaveReal(zbValue1, fValue1);
    Writer.SaveReal(zbValue2, fValue2);
    Writer.SaveBoolean(zbElev, fIncludeElevations);
    Writer.SaveReal(zbScaler, fElevationScaler);
    Writer.SaveReal(zbP1Elev, fP1Elevation);
    Writer.SaveReal(zbHost, fHostDiagonal);
    Writer.SaveLType(zbLine, fLineType);
    Writer.SaveInteger(zbLabelFG, fLabelFG);
    Writer.SaveBoolean(zbLabelOpaque, fLabelOpaque);
    Writer.SaveInteger(zbLabelBG, fLabelBG);
    Writer.SaveBoolean(zbLabelsRight, fLabelsRight);
    Writer.SaveString(zbEndText, fEndCaption);
    Writer.SaveReal(zbSize, fCharSize);
    Writer.SaveBoolean(zbParallel, fLabelsParallel);
    Writer.SaveReal(zbTickSize, fTickSize);
    Writer.SaveBoolean(zbManualTicks, fManualIntervals);
    Writer.SaveReal(zbTickInterval, fTickInterval);
    Writer.SaveReal(zbLabelInterval, fLabelInterval);
    Writer.SaveInteger(zbTitleColor, fTitleFG);
    Writer.SaveBoolean(zbOpaque, fTitleOpaque);
    Writer.SaveInteger(zbTitleBG, fTitleBG);
    Writer.SaveReal(zbTitleSize, fTitleCharSize);
    Writer.SaveBoolean(zbTitleParallel, fTitleParallel);
    Writer.SaveString(zbTitle, fTitle);
    Writer.SaveBoolean(zbLabels, fPlotLabels);
    Writer.SaveBoolean(zbManual, fManualDecimals);
    Writer.SaveInteger(zbDecimals, fDecimals);
    Writer.SaveBoolean(zbClip, fClipLabels);
    Writer.SaveInteger(zbTickStyle, fTickStyle);
    Writer.SaveString(zbName, fFontName);
    // Stored as a number, so the order of TEndStyle is part of the file format: a new style goes
    // at the end, and the range test in LoadProperty must admit it.
    Writer.SaveInteger(zbEndStyle, fEndTextStyle);
    Writer.SaveBoolean(zbOpaque_Background, fOpaque_Background);
    Writer.SaveBoolean(zbAdjustEnd, fAdjustEnd);
}

void TZbScalebar::SetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    D.WriteFloat(c, "Value1", fValue1);
    D.WriteString(c, "LineType", fLineType.AsString());
    D.WriteInteger(c, "LabelFG", fLabelFG);
    D.WriteBool(c, "LabelOpaque", fLabelOpaque);
    D.WriteInteger(c, "LabelBG", fLabelBG);
    D.WriteBool(c, "LabelsRight", fLabelsRight);
    D.WriteString(c, "EndCaption", fEndCaption);
    D.WriteFloat(c, "CharSize", fCharSize);
    D.WriteBool(c, "LabelsParallel", fLabelsParallel);
    D.WriteFloat(c, "TickSize", fTickSize);
    D.WriteBool(c, "ManualIntervals", fManualIntervals);
    D.WriteFloat(c, "TickInterval", fTickInterval);
    D.WriteFloat(c, "LabelInterval", fLabelInterval);
    D.WriteInteger(c, "TitleFG", fTitleFG);
    D.WriteBool(c, "TitleOpaque", fTitleOpaque);
    D.WriteInteger(c, "TitleBG", fTitleBG);
    D.WriteFloat(c, "TitleCharSize", fTitleCharSize);
    D.WriteBool(c, "TitleParallel", fTitleParallel);
    D.WriteString(c, "Title", fTitle);
    D.WriteBool(c, "PlotLabels", fPlotLabels);
    D.WriteBool(c, "ManualDecimals", fManualDecimals);
    D.WriteInteger(c, "Decimals", fDecimals);
    D.WriteBool(c, "Clip", fClipLabels);
    D.WriteInteger(c, "TickStyle", fTickStyle);
    D.WriteString(c, "Font", fFontName);
}

void TZbScalebar::GetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    fValue1 = D.ReadFloat(c, "Value1", 0);
    fLineType = Default_LType;
    fLineType.SetLine(D.ReadString(c, "LineType", Default_LType.AsString()));
    fLabelFG = D.ReadInteger(c, "LabelFG", 0);
    fLabelOpaque = D.ReadBool(c, "LabelOpaque", false);
    fLabelBG = D.ReadInteger(c, "LabelBG", 0xFFFFFF);
    fLabelsRight = D.ReadBool(c, "LabelsRight", true);
    fEndCaption = D.ReadString(c, "EndCaption", "Text");
    fCharSize = D.ReadFloat(c, "CharSize", 1.5);
    fLabelsParallel = D.ReadBool(c, "LabelsParallel", false);
    fTickSize = D.ReadFloat(c, "TickSize", 1);
    fManualIntervals = D.ReadBool(c, "ManualIntervals", false);
    fTickInterval = D.ReadFloat(c, "TickInterval", 10);
    fLabelInterval = D.ReadFloat(c, "LabelInterval", 50);
    fTitleFG = D.ReadInteger(c, "TitleFG", 0);
    fTitleOpaque = D.ReadBool(c, "TitleOpaque", false);
    fTitleBG = D.ReadInteger(c, "TitleBG", 0xFFFFFF);
    fTitleCharSize = D.ReadFloat(c, "TitleCharSize", 2);
    fTitleParallel = D.ReadBool(c, "TitleParallel", true);
    fTitle = D.ReadString(c, "Title", "Title");
    fPlotLabels = D.ReadBool(c, "PlotLabels", true);
    fManualDecimals = D.ReadBool(c, "ManualDecimals", false);
    fDecimals = D.ReadInteger(c, "Decimals", 2);
    fClipLabels = D.ReadBool(c, "Clip", false);
    fTickStyle = D.ReadInteger(c, "TickStyle", 1);
    fFontName = D.ReadString(c, "Font", Application_Font_Name());
}

// Goes past TZbLine to the general test, so a test made for a bare line does not apply to a bar
// whose bounds include labels and title.
bool TZbScalebar::Hit(double x, double y) { return TZbBase::Hit(x, y); }

// Needs two vertices, which Draw and Update check first. The order of stages is fixed: the
// background must lie beneath the rest, the ends are sorted before steps are chosen, and the title
// needs the width measured by the labels.
Rectangle_Type TZbScalebar::Draw_Bar(TVNSurface& Surface)
{
    TDraw_State s{};
    // The union has to start from an empty box; one of zeros would pull the origin into the
    // bounds.
    s.bounds = Empty_Bounds();
    auto grow = [&s](const Rectangle_Type& r) { s.bounds.Union(r); };
    auto line = [&](const xy_type& a, const xy_type& b) {
        Surface.Plot_Line(fLayerID, a, b, fLineType);
        grow(Point_Rect(a, b));
    };
    s.Q0 = fVertices[0];
    s.Q1 = fVertices[1];
    s.v1 = fValue1;
    s.v2 = fValue2;
    s.labelsRight = fLabelsRight;

    // This run's bounds are unknown until the last text is out, so the previous ones are used;
    // X_Min above X_Max means there are none. The margin is 2.5% of the diagonal: bounds 30 by 40
    // give 50 and 1.25. It is not passed to grow, or the background would swell with each redraw.
    if (fOpaque_Background && !(fBounds.X_Min > fBounds.X_Max)) {
        const double D = Distance_2D(fBounds.X_Min, fBounds.Y_Max, fBounds.X_Max, fBounds.Y_Min);
        const double m = 0.025 * D;
        Surface.Plot_Rectangle(fLayerID, {fBounds.X_Min - m, fBounds.Y_Max + m}, {fBounds.X_Max + m, fBounds.Y_Min - m},
                               Default_LType, 0xFFFFFF);
    }
    grow(Point_Rect(s.Q0, s.Q1));
    if (fTickStyle != 4)
        Surface.Plot_Line(fLayerID, 2, TXYArray{s.Q0, s.Q1}, fLineType, 0);
    // Makes values rise from Q0 to Q1. Reversing the direction swaps left and right, so
    // labelsRight flips to hold the labels on the same side: azimuth 90 with right gives 180, and
    // azimuth 270 with left also gives 180.
    if (s.v1 > s.v2) {
        std::swap(s.Q0, s.Q1);
        std::swap(s.v1, s.v2);
        s.labelsRight = !s.labelsRight;
    }
    // The end value follows from the larger of the two extents, not the slanted length: v1 100
    // with ends (0,0) and (30,40) gives v2 140.
    if (fAdjustEnd) {
        const double dy = std::fabs(s.Q1.Y - s.Q0.Y), dx = std::fabs(s.Q1.X - s.Q0.X);
        s.v2 = s.v1 + (dy > dx ? dy : dx);
    }
    s.az = XY_Azimuth(s.Q0, s.Q1);
    s.la = s.labelsRight ? s.az + 90 : s.az - 90;
    // The comparisons with 180 below need la within one turn: azimuth 300 plus 90 is 390 and must
    // become 30.
    Normalize_Azimuth(s.la);
    s.L = XY_Distance(s.Q0, s.Q1);
    s.vmin = std::min(s.v1, s.v2);
    s.vmax = std::max(s.v1, s.v2);
    // Equal values would divide by zero, so k is 1 and a mark at vmin lands on Q0. Otherwise
    // values 0 to 200 on a length of 50 give 0.25, placing 100 at 25 from Q0.
    s.k = s.vmax == s.vmin ? 1 : s.L / (s.vmax - s.vmin);
    s.decimals = fManualDecimals ? fDecimals : Decimals_For_Range(s.vmin, s.vmax);
    s.TI = fTickInterval;
    s.LI = fLabelInterval;
    if (!fManualIntervals) {
        int n;
        if (fTickStyle == 4)
            n = 50;
        else {
            // Counts how many copies of the wider end label fit along the bar and takes 1.5 times
            // that: length 100 and width 8 give 12.5, rounded to the even 12, so n is 18. Fewer
            // than two gives 10.
            const double wl = std::max(Text_Width(Float_To_Text(s.vmin, s.decimals), fFontName, fCharSize),
                                       Text_Width(Float_To_Text(s.vmax, s.decimals), fFontName, fCharSize));
            const double r = wl > 0 ? Round_Half_Even(s.L / wl) : 0;
            n = r < 2 ? 10 : static_cast<int>(Round_Half_Even(1.5 * r));
        }
        Nice_Tick_Intervals(s.v1, s.v2, n, s.TI, s.LI);
    }
    const double span = s.vmax - s.vmin;
    // Zero, negative, NaN and infinite steps fail here, as does one too fine for the range: span
    // 1000 with step 0.001 would make a million marks. Tick and label steps are judged separately.
    const bool ticks_ok = s.TI > 0 && std::isfinite(s.TI) && span / s.TI <= Max_Marks;
    const bool labels_ok = s.LI > 0 && std::isfinite(s.LI) && span / s.LI <= Max_Marks;
    // Walks each end inward by whole steps if snapping left it outside: 0 to 50 in steps of 10
    // over a range of 3 to 47 becomes 10 to 40. A step that is not positive would never finish,
    // hence the checks before the calls.
    auto range_for = [&](double step, double& a, double& b) {
        a = s.vmin;
        b = s.vmax;
        Snap_Range_To_Step(step, a, b);
        while (a < s.vmin)
            a += step;
        while (b > s.vmax)
            b -= step;
    };
    double t0 = 0, t1 = 0, l0 = 0, l1 = 0;
    if (ticks_ok)
        range_for(s.TI, t0, t1);
    if (labels_ok)
        range_for(s.LI, l0, l1);
    const double half = (l0 + l1) / 2;

    // Marks.
    if (fTickStyle >= 1 && fTickStyle <= 3 && ticks_ok) {
        int n = 0;
        // Multiplying by n rather than adding the step keeps rounding errors from piling up, and
        // the small tolerance admits a last tick that lands a hair past t1.
        for (double v = t0; v <= t1 + 1e-9 * std::fabs(s.TI) && n < Max_Marks; v = t0 + s.TI * ++n) {
            const xy_type B = s.place(v);
            if (fTickStyle == 1)
                line(B, Along(B, s.la - 180, fTickSize));
            else if (fTickStyle == 2)
                line(B, Along(B, s.la, fTickSize));
            else {
                const xy_type A = Along(B, s.la - 180, fTickSize / 2);
                line(A, Along(A, s.la, fTickSize));
            }
        }
    } else if (fTickStyle == 4 && labels_ok) {
        bool filled = false;
        int n = 0;
        // Blocks are one label step long up to the midpoint, then a single block runs to the end:
        // 0 to 100 in steps of 25 gives 0-25, 25-50 and 50-100. The label loop steps the same way
        // in style 4.
        for (double v = l0; v < l1 && n < Max_Marks; ++n) {
            const double e = v < half ? v + s.LI : l1;
            if (e <= l1 + 1e-9 * s.LI) {
                const xy_type A = s.place(v), B = s.place(e);
                const xy_type A1 = Along(A, s.la, fTickSize), B1 = Along(B, s.la, fTickSize);
                const xy_type A2 = Along(A, s.la, 2 * fTickSize), B2 = Along(B, s.la, 2 * fTickSize);
                // Two rows, each fTickSize deep, lie on the label side; filled alternates which
                // one is solid, so neighbouring blocks form a chequered pattern.
                const TXYArray row1{A, B, B1, A1}, row2{A1, B1, B2, A2};
                if (filled) {
                    Surface.Plot_Colorfill(fLayerID, 4, row1, fLineType.Color, 100);
                    Surface.Plot_Line(fLayerID, 4, row2, fLineType, 0);
                } else {
                    Surface.Plot_Line(fLayerID, 4, row1, fLineType, 0);
                    Surface.Plot_Colorfill(fLayerID, 4, row2, fLineType.Color, 100);
                }
                grow(Point_Rect(A, B));
                grow(Point_Rect(B2, A2));
            }
            filled = !filled;
            v = v < half ? v + s.LI : l1;
        }
    }

    // Labels.
    if (fPlotLabels && labels_ok) {
        const bool bad_size = !std::isfinite(fCharSize);
        // Draw and Update both pass here, so the flag limits the message to one per object.
        if (bad_size && !fFontSizeReported) {
            fFontSizeReported = true;
            Zb_Message("Error: Font size is infinitely small.");
        }
        bool first = true;
        int n = 0;
        for (double v = l0; v <= l1 && n < Max_Marks; ++n) {
            if (!bad_size) {
                const xy_type B = s.place(v);
                const double t = fTickStyle == 4 ? 2 * fTickSize : 1.5 * fTickSize;
                xy_type tick_a = B, tick_b = B;
                switch (fTickStyle) {
                case 1: tick_b = Along(B, s.la - 180, t); break;
                case 2:
                case 4: tick_b = Along(B, s.la, t); break;
                case 3:
                    tick_a = Along(B, s.la - 180, t / 2);
                    tick_b = Along(tick_a, s.la, t);
                    break;
                default: break;
                }
                if ((fTickStyle >= 1 && fTickStyle <= 3) || (fTickStyle == 4 && first))
                    line(tick_a, tick_b);
                // Style 1 ticks point away from the labels, so their text is offset from the bar
                // itself; styles 2 to 4 start from the end of the tick on the label side.
                xy_type P = (fTickStyle >= 2 && fTickStyle <= 4) ? tick_b : B;
                P = Along(P, s.la, 0.5 * fTickSize);
                std::string text = Float_To_Text(v, s.decimals);
                if (fIncludeElevations)
                    text += " (" + Float_To_Text(P.Y * fElevationScaler, s.decimals) + ")";
                double tw = 0, th = 0;
                Text_Width_And_Height(text, fFontName, fCharSize, tw, th, 1.0);
                int angle, ha, va;
                // Angles of 180 and more are turned back by half a turn so that text is not upside
                // down: 270 becomes 90. That turn swaps the text's ends and sides, so ha or va
                // switches at the same limit.
                if (fLabelsParallel) {
                    angle = Whole(s.az >= 180 ? s.az - 180 : s.az);
                    ha = 1;
                    va = s.labelsRight ? (s.az < 180 ? 0 : 2) : (s.az < 180 ? 2 : 0);
                } else {
                    s.w = std::max(s.w, tw);
                    angle = Whole(s.la >= 180 ? s.la - 180 : s.la);
                    ha = s.la < 180 ? 0 : 2;
                    va = 1;
                }
                bool skip = false;
                // A parallel label reaches tw / 2 either way along the bar and is dropped when the
                // foot of either end misses the segment: on a length of 100, a label 10 wide
                // centred at 98 would reach 103.
                if (fClipLabels && fLabelsParallel) {
                    const xy_type e1 = Along(P, s.az, tw / 2), e2 = Along(P, s.az - 180, tw / 2);
                    double fx, fy;
                    skip = !Perpendicular_Foot(s.Q0.X, s.Q0.Y, s.Q1.X, s.Q1.Y, e1.X, e1.Y, fx, fy) ||
                           !Perpendicular_Foot(s.Q0.X, s.Q0.Y, s.Q1.X, s.Q1.Y, e2.X, e2.Y, fx, fy);
                }
                if (!skip)
                    grow(Surface.Plot_Text(fLayerID, text, fFontName, 0, P, ha, va, fLabelFG, fCharSize, angle,
                                           fLabelOpaque, fLabelBG, false, 0xFFFFFF));
            }
            first = false;
            // Needed for style 4, where the step below would set v to l1 again and repeat the last
            // label until Max_Marks.
            if (v == l1)
                break;
            if (fTickStyle == 4 && v >= half)
                v = l1;
            else
                v += s.LI;
        }
    }

    // End captions.
    if (fEndTextStyle != esNone && !fEndCaption.empty() && std::isfinite(fCharSize)) {
        if (fEndTextStyle == esBoth || fEndTextStyle == esLeft) {
            xy_type p = Along(s.Q0, s.az - 180, 0.25 * fCharSize);
            if (fTickStyle == 4)
                p = Along(p, s.az + 90, fTickSize);
            const bool low = s.az < 180;
            grow(Surface.Plot_Text(fLayerID, fEndCaption, fFontName, 0, p, low ? 2 : 0, 1, fLabelFG, fCharSize,
                                   Whole(low ? s.az : s.az - 180), fLabelOpaque, fLabelBG, false, 0xFFFFFF));
        }
        if (fEndTextStyle == esBoth || fEndTextStyle == esRight) {
            xy_type p = Along(s.Q1, s.az, 0.25 * fCharSize);
            if (fTickStyle == 4)
                p = Along(p, s.az + 90, fTickSize);
            const bool low = s.az < 180;
            grow(Surface.Plot_Text(fLayerID, fEndCaption, fFontName, 0, p, low ? 0 : 2, 1, fLabelFG, fCharSize,
                                   Whole(low ? s.az : s.az - 180), fLabelOpaque, fLabelBG, false, 0xFFFFFF));
        }
    }

    // Title.
    if (!fTitle.empty() && std::isfinite(fTitleCharSize)) {
        const xy_type M{(s.Q0.X + s.Q1.X) / 2, (s.Q0.Y + s.Q1.Y) / 2};
        const double e = fTickStyle == 2 ? 1.5 * fTickSize
                         : fTickStyle == 3 ? 0.75 * fTickSize
                         : fTickStyle == 4 ? 2 * fTickSize
                                           : 0;
        // Room taken by the labels: parallel text needs about its height, other text the widest
        // label, which the label loop must have measured by now.
        const double f = !fPlotLabels ? 0 : fLabelsParallel ? 1.5 * fCharSize : s.w;
        // Adds marks, gap, labels and half the title, then 10% slack. Style 2 with tick size 2,
        // parallel labels of size 2 and a title of size 4 gives 3 + 0.5 + 3 + 2 = 8.5, so 9.35.
        const xy_type T = Along(M, s.la, 1.1 * (e + 0.25 * fCharSize + f + 0.5 * fTitleCharSize));
        int angle, ha;
        if (fTitleParallel) {
            angle = Whole(s.az >= 180 ? s.az - 180 : s.az);
            ha = 1;
        } else {
            angle = Whole(s.la >= 180 ? s.la - 180 : s.la);
            ha = s.la < 180 ? 0 : 2;
        }
        grow(Surface.Plot_Text(fLayerID, fTitle, fFontName, 0, T, ha, 1, fTitleFG, fTitleCharSize, angle, fTitleOpaque,
                               fTitleBG, false, 0xFFFFFF));
    }
    return s.bounds;
}

void TZbScalebar::Draw(TVNSurface& Surface)
{
    if (IsEmpty() || fCount < 2 || Surface.GISPlot)
        return;
    if (fParent) {
        const int at = fParent->Header().Layers.IndexOfID(fLayerID);
        if (at < 0 || !fParent->Header().Layers[at]->Visible)
            return;
    }
    fBounds = Draw_Bar(Surface);
    if (fOpaque_Background && fParent) {
        // Works on a copy: the header must cover the background's margin, but fBounds must not, or
        // the margin would grow with each draw.
        Rectangle_Type r = fBounds;
        const double d = 0.025 * Distance_2D(r.X_Min, r.Y_Min, r.X_Max, r.Y_Max);
        r.Inflate(d, d);
        fParent->UpdateHeaderXY(r);
    }
}

void TZbScalebar::Update(double Vert_Exag)
{
    // Whatever fBounds the base call leaves stays in force on the early returns below, a DXF
    // surface included.
    TZbBase::Update(Vert_Exag);
    if (fCount < 2 || IsEmpty())
        return;
    TVNSurface* own = fParent ? fParent->Drawing_Surface() : nullptr;
    if (own && own->Is_Dxf_Surface())
        return;
    // Measured on a surface without a device: nothing is painted, the text extents are the same.
    TVNSurface measure(nullptr);
    measure.VertExag = Vert_Exag;
    if (own)
        measure.Font = own->Font;
    fBounds = Draw_Bar(measure);
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

bool TZbScalebar::Clip(TClipVnz& Clipper)
{
    if (fCount < 2)
        return false;
    xy_type a = fVertices[0], b = fVertices[1];
    const bool inside = Clipper.LineClip(a, b);
    if (!inside)
        return false;
    if (a == fVertices[0] && b == fVertices[1])
        return true;
    // Values are interpolated by distance from the old vertex 0, so the vertices change last. Ends
    // (0,0) and (100,0) with values 0 to 50, cut to X 20 to 60, have r 0.5 and get 10 and 30. A
    // negative r keeps a falling axis falling.
    const double L = XY_Distance(fVertices[0], fVertices[1]);
    if (L > 0) {
        const double r = (fValue2 - fValue1) / L;
        const double v1 = fValue1;
        fValue2 = v1 + r * XY_Distance(fVertices[0], b);
        fValue1 = v1 + r * XY_Distance(fVertices[0], a);
    }
    fVertices[0] = a;
    fVertices[1] = b;
    return true;
}

void TZbScalebar::ConvertCoords(TGConvert& Converter)
{
    TZbBase::ConvertCoords(Converter);
    // Text and tick sizes are lengths in the drawing and convert with it; values and steps keep
    // their units, and Draw_Bar works out k anew from the converted length.
    Converter.ConvertHeight(fCharSize);
    Converter.ConvertHeight(fTickSize);
    Converter.ConvertHeight(fTitleCharSize);
}

// Nothing is edited here, so the answer is false and the caller sees no change.
bool TZbScalebar::EditOptions(const std::vector<std::string>&) { return false; }
