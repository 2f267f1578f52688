/*
 * Links loose segments end to end as they arrive, chains them into runs of points, and draws each
 * run with its labels. Add_Segment turns a new segment round where needed so that a Head always
 * meets a Tail, which lets Create_Polyline walk a run by Head_Link alone. Plot_2D_Polyline reads
 * the points and the total length that Create_Polyline leaves behind, so the calls go in that
 * order. Runs are told apart by separator points whose X is the null value.
 */
#include "modelling/PointsToPolyline.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"

#include <cmath>

namespace {

constexpr double kNull = -1e27;

bool Same(const xyz_type& a, const xyz_type& b)
{
    return std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7 && std::fabs(a.Z - b.Z) <= 1e-7;
}

// Testing X is enough, because a separator carries the null value in all three coordinates.
bool Real(const xyz_type& p) { return p.X > kNull; }

}  // namespace

void TPoints_To_Polyline::Clear()
{
    Segment_List.clear();
    Polyline.clear();
}

void TPoints_To_Polyline::Add_Segment(double X1, double Y1, double Z1, double X2, double Y2, double Z2)
{
    TSegment n;
    n.Head = xyz_type{X2, Y2, Z2};
    n.Tail = xyz_type{X1, Y1, Z1};
    // A segment without length would only repeat a point in its run, so it is dropped.
    if (Same(n.Head, n.Tail)) return;
    // This is the position the segment will take at push_back, so links to it can be stored
    // beforehand. The push waits until after the loop, as it may move the elements that e refers
    // to.
    const auto index = static_cast<std::int32_t>(Segment_List.size());
    for (std::int32_t i = 0; i < index; ++i) {
        TSegment& e = Segment_List[static_cast<size_t>(i)];
        // Two Heads meet, so the new segment is reversed. With (0,0)-(1,0) stored, adding
        // (2,0)-(1,0) makes its Tail (1,0) and its Head (2,0), and the walk yields (0,0), (1,0),
        // (2,0).
        if (Same(n.Head, e.Head)) {
            std::swap(n.Head, n.Tail);
            n.Tail_Link = i;
            e.Head_Link = index;
        } else if (Same(n.Tail, e.Head)) {
            n.Tail_Link = i;
            e.Head_Link = index;
        } else if (Same(n.Head, e.Tail)) {
            n.Head_Link = i;
            e.Tail_Link = index;
        } else if (Same(n.Tail, e.Tail)) {
            std::swap(n.Head, n.Tail);
            n.Head_Link = i;
            e.Tail_Link = index;
        } else {
            continue;
        }
        // The first touching segment in list order settles the link, so one call sets at most one
        // link of the new segment.
        break;
    }
    Segment_List.push_back(n);
}

void TPoints_To_Polyline::Create_Polyline()
{
    Polyline.clear();
    size_t used = 0;
    // Clearing the marks lets the polyline be built again after more segments are added.
    for (TSegment& s : Segment_List) s.Used = false;
    const size_t total = Segment_List.size();
    // Each pass starts at an unused segment and marks it, so the loop ends after at most one pass
    // per segment.
    while (used < total) {
        // A free tail starts a run; with none left (a ring), the first unused segment does.
        std::int32_t start = -1;
        for (size_t i = 0; i < total && start < 0; ++i)
            if (!Segment_List[i].Used && Segment_List[i].Tail_Link == -1) start = static_cast<std::int32_t>(i);
        if (start < 0)
            for (size_t i = 0; i < total && start < 0; ++i)
                if (!Segment_List[i].Used) start = static_cast<std::int32_t>(i);
        // The Tail is written once per run and then only Heads follow, so a run of 3 segments
        // gives 4 points and a separator.
        Polyline.push_back(Segment_List[static_cast<size_t>(start)].Tail);
        std::int32_t current = start;
        // The walk stops at a free Head or at a segment already placed; the second test keeps a
        // ring from circling forever.
        while (current != -1 && !Segment_List[static_cast<size_t>(current)].Used) {
            TSegment& s = Segment_List[static_cast<size_t>(current)];
            Polyline.push_back(s.Head);
            s.Used = true;
            ++used;
            current = s.Head_Link;
        }
        Polyline.push_back(xyz_type{kNull, kNull, kNull});
    }
    Polyline_Length = 0;
    for (size_t i = 1; i < Polyline.size(); ++i) {
        const xyz_type& a = Polyline[i - 1];
        const xyz_type& b = Polyline[i];
        // Pairs touching a separator are skipped, so the gaps between runs add nothing. The sum is
        // a 3D length over all runs.
        if (Real(a) && Real(b)) Polyline_Length += std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    }
}

void TPoints_To_Polyline::Plot_2D_Polyline(Zb2D_Object& Zb2D, std::int64_t layer, const LType& line_type,
                                           const TPolyline_Style& Style, bool Plot_Titles, bool Highest_Label,
                                           std::int32_t Highest_Angle, bool Lowest_Label, std::int32_t Lowest_Angle,
                                           bool Trace_Label)
{
    using F = TZbObjectFactory;
    double spacing = 0, width = 0, height = 0;
    Text_Width_And_Height(Style.Caption, "Arial", Style.Caption_Font_Size, width, height, 1.0);
    if (!Style.Caption.empty())
        spacing = Polyline_Length / 2 - width / 2;
    // An empty caption still leaves the line itself drawn. The end labels take their text from
    // Style, so they do not depend on Trace_Label.
    const std::string along = Plot_Titles && Trace_Label ? Style.Caption : std::string();

    struct Place {
        double direction;
        int horz, vert;
    };
    // Rows are picked by the angle choice: 0, 1 and 2 give directions 90, 0 and 45 at the upper
    // end, and 90, 180 and 135 at the lower. The range test in label must match the number of
    // rows.
    static const Place upper_places[] = {{90, 1, 2}, {0, 0, 1}, {45, 0, 2}};
    static const Place lower_places[] = {{90, 1, 0}, {180, 0, 1}, {135, 0, 0}};
    const auto label = [&](const xyz_type& at, double dy, std::int32_t angle, const Place* places) {
        if (angle < 0 || angle > 2) return;
        const Place& p = places[angle];
        F::Save_Txt(&Zb2D, layer, at.X, at.Y + dy, Style.Caption,
                    {.Direction = p.direction,
                     .Size = Style.Caption_Font_Size,
                     .Horz_Align = p.horz,
                     .Vert_Align = p.vert,
                     .Foreground = Style.Caption_Font_Color,
                     .Opaque = Style.Caption_Opaque,
                     .Background = Style.Caption_Background});
    };

    // Each run is drawn and labelled at its own two ends, once.
    size_t i = 0;
    while (i < Polyline.size()) {
        // The list belongs to the drawing object and is reused, so the points of the previous run
        // must go first.
        Zb2D.XyList.Clear();
        const size_t first = i;
        while (i < Polyline.size() && Real(Polyline[i])) {
            Zb2D.XyList.Add(xy_type{Polyline[i].X, Polyline[i].Y});
            ++i;
        }
        const size_t stop = i;
        // After the last run this may step past the end, which the loop condition allows for.
        ++i;  // the separator
        // Two separators in a row, or one at the start, make an empty run; skipping it also keeps
        // stop - 1 valid below.
        if (stop == first) continue;
        TPolyline_Style run_style = Style;
        run_style.Caption = along;
        run_style.Caption_Spacing = spacing;
        F::Save_Polyline(&Zb2D, layer, line_type, run_style);
        if (!Plot_Titles) continue;
        xyz_type upper = Polyline[first], lower = Polyline[stop - 1];
        // Upper and lower are judged by Y alone; at equal height the run's first point counts as
        // the upper end.
        if (lower.Y > upper.Y) std::swap(upper, lower);
        if (Highest_Label) label(upper, height / 2, Highest_Angle, upper_places);
        if (Lowest_Label) label(lower, -height / 2, Lowest_Angle, lower_places);
    }
}
