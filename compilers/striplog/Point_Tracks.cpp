/*
 * Draws one point-data track: Plot_Point_Track copies the track record, fetches the samples,
 * settles the scale and then draws fill, curve, symbols and frame, with the grid before or after
 * the samples. Point_Track_Scale must run before Point_Offset or Point_Color_Value, since both
 * read what it leaves in Stats, which are powers of ten on a logarithmic track. Axis_Offset turns
 * those distances into page offsets from the column's start edge, and curve and symbols both place
 * samples through it. Curve and fill collect their geometry in the document's shared XyList and
 * TriangleList, so each clears its list before use.
 */
#include "compilers/striplog/Point_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Borehole_Particles.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

#include <algorithm>
#include <cmath>

// Works in two stages: a linear range first, then on a logarithmic track its whole powers of ten.
// Samples from 3 to 450 on an automatic logarithmic track give Linear_Min 3 and Linear_Max 450,
// then Min floor(0.477) = 0, Max ceil(2.653) = 3 and Range 3. With Autoscale_All the Min and Max
// already in the record are used instead of the samples' own.
void Point_Track_Scale(TPdata_Rec& Track, const std::vector<double>& Values, double& Linear_Min, double& Linear_Max)
{
    TStats& s = Track.Stats;
    const bool automatic = Track.Scale.Scale_Type == Automatic_Scale_Type;
    // Both iterators equal end() when Values is empty, so every dereference below is guarded by an
    // emptiness test.
    const auto mm = std::minmax_element(Values.begin(), Values.end());
    if (automatic && !Track.Scale.Autoscale_All) {
        s.Min = Values.empty() ? 0 : *mm.first;
        s.Max = Values.empty() ? 100 : *mm.second;
    }
    if (!Values.empty()) {
        if (Track.Scale.Scale_Type == Manual_Scale_Type) {
            s.Max = Track.Scale.Manual_Scale_Max;
            s.Min = Track.Scale.Manual_Scale_Min;
        } else if (automatic && !Track.Scale.Logarithmic) {
            Snap_Range_To_Decade(s.Min, s.Max);
        }
    }
    // Taken before the logarithms because a horizontal gradient colours by plain values even on a
    // logarithmic track.
    Linear_Min = s.Min;
    Linear_Max = s.Max;
    if (Track.Scale.Logarithmic) {
        // A logarithm needs a positive limit: a minimum of 0 or less gives way to the smallest
        // sample, or to 0.01 when that is not positive either, which makes the lower limit -2.
        if (s.Min <= 0) s.Min = !Values.empty() && *mm.first > 0 ? *mm.first : 0.01;
        s.Min = std::floor(std::log10(s.Min));
        if (s.Max <= 0) s.Max = !Values.empty() && *mm.second > 0 ? *mm.second : 100;
        s.Max = std::ceil(std::log10(s.Max));
    }
    s.Range = s.Max - s.Min;
}

// A plain proportion without clamping, so a value outside the scale lands outside the column. With
// a width of 2 and a scale of 0 to 50, a value of 20 gives 2 * 20 / 50 = 0.8.
double Point_Offset(const TPdata_Rec& Track, double Value)
{
    // A flat range would divide by zero; its samples all sit on the start edge instead.
    if (std::fabs(Track.Stats.Range) <= 1e-7) return 0;
    if (Track.Scale.Logarithmic) {
        if (Value <= 0) return 0;
        Value = std::log10(Value);
    }
    return Track.Col.Width * (Value - Track.Stats.Min) / Track.Stats.Range;
}

// Must agree with the z range Plot_Point_Fill passes to Save_ColorCon: logarithms go with
// Stats.Min and Stats.Max, plain values on a logarithmic track with Linear_Min and Linear_Max.
double Point_Color_Value(const TPdata_Rec& Track, double Value)
{
    if (!Track.Scale.Logarithmic || Track.Horizontal_Gradient) return Value;
    return Value > 0 ? std::log10(Value) : Track.Stats.Min;
}

namespace {

double Axis_Offset(const TPdata_Rec& p, double Value)
{
    return p.Left_To_Right ? p.Col.Left + Point_Offset(p, Value) : p.Col.Right - Point_Offset(p, Value);
}

bool Visible_Sample(const TBorePlot2D& Plot, double depth)
{
    const TWormRec m = Log_Map_Point(Plot, depth);
    return Plot.In_Snip(m.z);
}

bool Inside_Profile(const TBorePlot2D& Plot, double depth)
{
    const TWormRec m = Log_Map_Point(Plot, depth);
    return !Plot.Outside_Profile(m.x, m.y);
}

// The page azimuth of the path at a depth (towards one path step deeper) less 90 degrees.
double Page_Direction(const TBorePlot2D& Plot, double depth)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Plot.Log_Point(depth, 0, x1, y1);
    Plot.Log_Point(depth + Plot.fInc(), 0, x2, y2);
    // Without a measurable step there is no azimuth to take. 90 is also the result for a step
    // straight towards smaller y, 180 - 90.
    if (std::fabs(x2 - x1) <= 1e-12 && std::fabs(y2 - y1) <= 1e-12) return 90;
    return std::atan2(x2 - x1, y2 - y1) * 180 / M_PI - 90;
}

void Save_Curve(const TBorePlot2D& Plot, const TPdata_Rec& p)
{
    TZbObjectFactory::Save_Polyline(Plot.Document(), Plot.Layer(), p.Line_Ltype,
                                    {.Caption_Font_Size = 1.0,
                                     .Caption_Opaque = true,
                                     .Caption_Spacing = 100,
                                     .Appendage_Type = p.Plot_Line_Symbols ? plSymbol : plNone,
                                     .Appendage_Size = p.Line_Symbol_Size,
                                     .Appendage_Spacing = p.Line_Symbol_Spacing,
                                     .Symbol_Number = p.Line_Symbol.Number,
                                     .Symbol_Color = p.Line_Symbol.Color});
}

void Plot_Point_Curve(const TBorePlot2D& Plot, const TPdata_Rec& p, const TParticles& s)
{
    Plot.Document()->XyList.Clear();
    for (int i = 0; i < s.Population; ++i) {
        const double depth = s.D3.Dat[i];
        // A sample outside the snip range is passed over without ending the piece, so its
        // neighbours are joined directly.
        if (!Visible_Sample(Plot, depth)) continue;
        if (!Inside_Profile(Plot, depth)) {
            // Leaving the profile window ends the piece drawn so far.
            Save_Curve(Plot, p);
            Plot.Document()->XyList.Clear();
            continue;
        }
        Add_Log_Vertex(Plot, depth, Axis_Offset(p, s.G.Dat[i]));
    }
    // The last piece has no break after it, so it is saved here.
    Save_Curve(Plot, p);
    Plot.Document()->XyList.Clear();
}

void Plot_Point_Symbols(const TBorePlot2D& Plot, const TPdata_Rec& p, const TParticles& s)
{
    // The stalk starts at the edge that values are measured from, so its length shows the sample's
    // Point_Offset.
    const double foot = p.Left_To_Right ? p.Col.Left : p.Col.Right;
    for (int i = 0; i < s.Population; ++i) {
        const double depth = s.D3.Dat[i];
        if (!Visible_Sample(Plot, depth) || !Inside_Profile(Plot, depth)) continue;
        const double offset = Axis_Offset(p, s.G.Dat[i]);
        double x = 0, y = 0;
        if (!Plot.Log_Point(depth, offset, x, y)) continue;
        if (p.Connect_Symbols) Plot_Log_Line(Plot, depth, foot, depth, offset, p.Connector_Ltype);
        TZbObjectFactory::Save_Symbol(Plot.Document(), Plot.Layer(), New_LType(p.Symbol.Color, 1, psSolid), x, y,
                                      p.Symbol.Number, p.Symbol_Size, p.Symbol_Size, 180 - Page_Direction(Plot, depth),
                                      true);
    }
}

// One corner of the fill on the page, its z the colour value.
struct TFill_Corner {
    double x = 0, y = 0, z = 0;
};

// Builds the fill from pairs of neighbouring samples. Each pair spans a four-sided piece with
// corners B0 and B1 on one side and C0 and C1 on the other, and the z of a corner carries its
// colour value. A is the colour of the side that does not follow the curve.
void Plot_Point_Fill(const TBorePlot2D& Plot, const TPdata_Rec& p, const TParticles& s, double Linear_Min,
                     double Linear_Max)
{
    TGPrime* doc = Plot.Document();
    doc->TriangleList.Clear();
    const double cut = p.Fill_Partial ? Point_Offset(p, p.Fill_Cutoff) : 0;
    const bool log_gradient = p.Scale.Logarithmic && p.Horizontal_Gradient;
    // True when the fill lies on the start-edge side of the curve, false when it lies on the far
    // side.
    const bool same_side = p.Left_To_Right == p.Fill_Left;
    double A = 0;
    if (p.Fill_Partial)
        A = Point_Color_Value(p, p.Fill_Cutoff);
    else if (!same_side)
        A = log_gradient ? Linear_Max : p.Stats.Max;
    else
        A = log_gradient ? Linear_Min : p.Stats.Min;
    const double Left = p.Col.Left, Right = p.Col.Right;
    // The base and curve sides of a sample, as offsets from the axis.
    auto base_side = [&](double v) {
        // On a far-side fill this is the side that follows the curve, which is why the sample
        // colours go to the B corners there.
        if (p.Left_To_Right) return p.Fill_Left ? Left + cut : Left + Point_Offset(p, v);
        return p.Fill_Left ? Right - Point_Offset(p, v) : Right - cut;
    };
    auto curve_side = [&](double v) {
        if (p.Left_To_Right) return p.Fill_Left ? Left + Point_Offset(p, v) : Right - cut;
        return p.Fill_Left ? Left : Right - Point_Offset(p, v);
    };
    // Right to left tracks measure leftward from their right edge.
    auto in_order = [&](double b, double c) { return p.Left_To_Right ? b <= c : b >= c; };
    auto usable = [&](double depth) {
        double x = 0, y = 0;
        return Visible_Sample(Plot, depth) && Inside_Profile(Plot, depth) && Plot.Log_Point(depth, 0, x, y);
    };
    auto corner = [&](double depth, double offset, double z) {
        TFill_Corner c;
        c.z = z;
        Plot.Log_Point(depth, offset, c.x, c.y);
        return c;
    };
    auto add = [&](const TFill_Corner& a, const TFill_Corner& b, const TFill_Corner& c) {
        doc->TriangleList.Add(New_XYZ(a.x, a.y, a.z), New_XYZ(b.x, b.y, b.z), New_XYZ(c.x, c.y, c.z));
    };
    for (int i = 0; i + 1 < s.Population; ++i) {
        const double d0 = s.D3.Dat[i], d1 = s.D3.Dat[i + 1];
        // Both samples of a pair must be usable: a piece that reaches past a limit is left out
        // whole, not cut at the limit.
        if (!usable(d0) || !usable(d1)) continue;
        const double v0 = s.G.Dat[i], v1 = s.G.Dat[i + 1];
        const double b0 = base_side(v0), b1 = base_side(v1), c0 = curve_side(v0), c1 = curve_side(v1);
        double zb0 = A, zb1 = A, zc0 = A, zc1 = A;
        const double k0 = Point_Color_Value(p, v0), k1 = Point_Color_Value(p, v1);
        // With the horizontal gradient both sides of a depth share the sample's colour, so it
        // changes only along the hole. Otherwise the colour runs across the piece, between A and
        // the sample's value.
        if (p.Horizontal_Gradient) {
            zb0 = zc0 = k0;
            zb1 = zc1 = k1;
        } else if (same_side) {
            zc0 = k0;
            zc1 = k1;
        } else {
            zb0 = k0;
            zb1 = k1;
        }
        const TFill_Corner B0 = corner(d0, b0, zb0), B1 = corner(d1, b1, zb1), C0 = corner(d0, c0, zc0),
                           C1 = corner(d1, c1, zc1);
        // Tells for each end whether its two sides are the right way round. On a left-to-right
        // track filled from the left, with a cut-off offset of 0.4 and curve offsets of 0.2 and
        // 0.8, first is false and second true: the curve crosses the cut-off between the samples,
        // and only the triangle B1, C1, X is filled. When both ends fail, nothing is.
        const bool first = in_order(b0, c0), second = in_order(b1, c1);
        if (first && second) {
            add(B0, C0, B1);
            add(B1, C0, C1);
            continue;
        }
        if (!first && !second) continue;
        TFill_Corner X;
        if (!Segment_Intersection(B0.x, B0.y, B1.x, B1.y, C0.x, C0.y, C1.x, C1.y, X.x, X.y)) continue;
        X.z = p.Horizontal_Gradient ? (k0 + k1) / 2 : A;
        if (first)
            add(B0, C0, X);
        else
            add(B1, C1, X);
    }
    const double z_min = log_gradient ? Linear_Min : p.Stats.Min, z_max = log_gradient ? Linear_Max : p.Stats.Max;
    const bool table = p.Fill_Style == Table_Based_Fill_Scheme;
    TColor low = p.Low_Color, high = p.High_Color;
    // Equal end colours turn the graded item into one flat colour.
    if (p.Fill_Style == Monochrome_Fill_Scheme) low = high = p.Fill_Color;
    TZbObjectFactory::Save_ColorCon(doc, Plot.Layer(), z_min, z_max,
                                    {.Palette = {.Color_Scheme = table ? 3 : 0,
                                                 .Min_Color = low,
                                                 .Max_Color = high,
                                                 .MMM_Min_Color = Log_White,
                                                 .MMM_Mid_Color = 16711680,
                                                 .MMM_Max_Color = 255,
                                                 .True_Color = 255,
                                                 .False_Color = 255,
                                                 .Cycles = 1,
                                                 .Table_Name = table ? p.Color_Table : std::string()},
                                     .Contour_Interval = (z_max - z_min) / 50,
                                     .Logarithmic_Table = p.Scale.Logarithmic && !p.Horizontal_Gradient && table});
}

}  // namespace

void Plot_Point_Track(TBorePlot2D& Plot, int Track)
{
    // A copy, so the Stats worked out below last for this call only and the record in Vars keeps
    // its own.
    TPdata_Rec p = Plot.Vars().Pdata[Track];
    if (p.Grid.Active && !p.Grid.Plot_Last) Plot_Track_Grid(Plot, p.Col, p.Grid, "Point");
    TParticles samples;
    // An extraction that succeeds but yields no samples also leaves ok false, so the scale is
    // never worked out here from an empty list.
    const bool ok = Borehole_PData_To_Particles(ibhCurrent, Plot.Current_Name(), p.Track, extract_all_g_data,
                                                p.G_Filter, false, nullptr, false, 0, 0, 0, 0, 0, samples) &&
                    samples.Population > 0;
    if (ok) {
        const std::vector<double> values(samples.G.Dat.begin(), samples.G.Dat.begin() + samples.Population);
        double linear_min = 0, linear_max = 0;
        Point_Track_Scale(p, values, linear_min, linear_max);
        if (p.Fill_Curve && p.Fill_Style != No_Fill_Scheme) Plot_Point_Fill(Plot, p, samples, linear_min, linear_max);
        if (p.Plot_Line) Plot_Point_Curve(Plot, p, samples);
        if (p.Plot_Symbols) Plot_Point_Symbols(Plot, p, samples);
    }
    if (p.Grid.Active && p.Grid.Plot_Last) Plot_Track_Grid(Plot, p.Col, p.Grid, "Point");
    // The range text needs the Stats from Point_Track_Scale, which has run only when ok is true.
    Plot_Column_Frame(Plot, p.Col,
                      ok && p.Include_Range ? Range_Text(p.Stats, p.Scale.Logarithmic, p.Left_To_Right, p.Title_Decimals)
                                            : std::string(),
                      "Point");
}
