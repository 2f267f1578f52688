// The data columns of a borehole's strip log: interval and time-interval values as tubes,
// cylinders, spheres or oblates, point values as a curve, a filled curve and discs, sized
// within the track's scale range and coloured by the track's fill style.
#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/striplog3d/Striplog3D_Geometry.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/MiscTables.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "symbols/ColorFill.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

using namespace Striplog_3D;

namespace {

constexpr TColor White = 0xFFFFFF;

// Spreads the ramp from Low to High over Min to Max and hands over a tenth of that range as the
// step, so limits of 0 and 50 give 5. The limits must be in the units the values are looked up in:
// for a logarithmic track both callers take the logarithm before asking for a colour.
std::unique_ptr<TColorFill> Cold_To_Hot(double Min, double Max, TColor Low, TColor High)
{
    auto fill = std::make_unique<TColorFill>();
    TColorfill_Array none;
    fill->Create_Color_Table(0, Min, Max, std::fabs(Max - Min) / 10, false, 0, false, 0, false, 100, White, 0, Low,
                             High, Low, Low, High, 1, "", none);
    return fill;
}

// Reads the table's definition before opening it. An exception from either step passes to the
// caller, which must catch it: a track whose table can't be loaded gives up its own drawing
// instead of ending the whole log.
template <class TTable>
std::unique_ptr<TTable> Load_Table(const std::string& Name)
{
    auto table = std::make_unique<TTable>();
    table->LoadTableDefinition(Name, &dmf->dmConnection);
    table->Open();
    return table;
}

}  // namespace

// Scales a value linearly so that Min gives 0 and Min + Range gives the full column radius: with
// radius 10, Min 0 and Range 50, a value of 25 gives 5. A value below Min gives a negative size.
// Table scaling isn't handled here and would give 0; Plot_Interval_Data looks those sizes up
// itself.
double TStriplog_3D_Compiler::Interval_Value_Size(const TIdata& Track, const log_type& Column, double v) const
{
    const TData_Info& info = Track.Info;
    switch (info.Scale_Type) {
    case Automatic_Scale_Type:
    case Manual_Scale_Type:
        if (Track.clip) v = std::min(v, info.Max);
        // Range is the divisor below, so a track without any spread gets size 0 here.
        if (std::fabs(info.Range) <= 1e-7) return 0;
        if (info.Logarithmic) v = Signed_Log10(v);
        return Column.radius * (v - info.Min) / info.Range;
    case Uniform_Radius_type: return Column.radius;
    default: return 0;
    }
}

// Changes Track in place, so callers pass a copy. The limits are settled first, then an empty
// range is widened, and Range is derived last; Point_Value_Size relies on Min and Range agreeing.
void TStriplog_3D_Compiler::Adjust_Point_Range(TPdata& Track)
{
    TData_Info& info = Track.Info;
    if (info.Scale_Type == Manual_Scale_Type) {
        // Rounding goes outwards, so manual limits of 2.3 and 7.1 become 2 and 8 and still cover
        // what was asked for.
        info.Min = std::floor(info.Min);
        info.Max = std::ceil(info.Max);
    } else if (info.Scale_Type == Automatic_Scale_Type) {
        // Discs coloured by the cold-to-hot ramp keep the scanned limits, because the ramp is
        // built from these same limits and snapping them would stretch its colours too.
        if (!info.Logarithmic) {
            if (!(Track.discs && Track.disc_color_scheme == Cold_To_Hot_Fill_Scheme))
                Snap_Range_To_Decade(info.Min, info.Max);
        } else {
            // The scan gave decades already: whole decades around them.
            info.Min = info.Min <= 0 ? 0 : std::floor(info.Min);
            // Negative decades are cut off at 0, in step with Point_Value_Size, which holds
            // negative logarithms at 0. Limits of -1.2 and 2.4 become 0 and 3.
            info.Max = info.Max <= 0 ? 0 : std::ceil(info.Max);
        }
    }
    // An empty range is opened towards zero: 5 to 5 becomes 0 to 5, -3 to -3 becomes -3 to 0, and
    // 0 to 0 becomes 0 to 1. Without this Point_Value_Size would answer 0 for every value of a
    // constant track.
    if (std::fabs(info.Max - info.Min) <= 1e-7) {
        if (info.Max > 0)
            info.Min = 0;
        else if (info.Max < 0)
            info.Max = 0;
        else
            info.Max = 1;
    }
    // Sizes run over the limits the column shows, not the scanned ones.
    info.Range = std::fabs(info.Max - info.Min);
}

// On a logarithmic track Min and Range are in decades, so a value whose logarithm is 2 on limits 0
// to 3 gets two thirds of the radius. Nothing is held at the top: a value above Max comes out
// wider than the column radius.
double TStriplog_3D_Compiler::Point_Value_Size(const TPdata& Track, const log_type& Column, double v)
{
    const TData_Info& info = Track.Info;
    if (std::fabs(info.Range) <= 1e-7) return 0;
    if (info.Logarithmic) v = std::max(0.0, Signed_Log10(v));
    return Column.radius * (v - info.Min) / info.Range;
}

void TStriplog_3D_Compiler::Plot_Interval_Data(TScene_Element* Group, const std::string& Caption,
                                               const log_type& Column, const TIdata& Track, int Data_Kind)
{
    std::unique_ptr<TBargraphScale> sizes;
    if (Track.Info.Scale_Type == Table_Scale_Type) {
        // The size table is loaded before the group is made, so a failure here leaves nothing of
        // this column in the scene.
        try {
            sizes = Load_Table<TBargraphScale>(Track.scale_table_name);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: Unable to load 3D striplog size table: ") + e.what());
            return;
        }
    }
    // A table size is a percentage of the column radius: 50 with a radius of 4 gives 2.
    const auto size_of = [&](double v) {
        if (sizes) return sizes->Size(v) * Column.radius * 0.01;
        return Interval_Value_Size(Track, Column, v);
    };
    TScene_Element* group = Zb3D->group(Group, Caption);
    Plot_Column_Decorations(group, Column, true, true);
    const int shape = Track.bargraph.shape;
    // Stays null for a shape outside 0 to 3; the loop below then skips each value instead of
    // adding to a missing element.
    TScene_Element* element = nullptr;
    if (shape == 0) element = Zb3D->cylinders_start(group, "Tubes", true, 1.0);
    if (shape == 1) element = Zb3D->cylinders_start(group, "Cylinders", true, 1.0);
    if (shape == 2) element = Zb3D->Spheres_Start(group, "Spheres");
    if (shape == 3) element = Zb3D->Spheres_Start(group, "Oblates");

    TParticles values;
    const bool ok = Borehole_IData_To_Particles(
        Data_Kind == 12 ? TData_Particles : IData_Particles, ibhCurrent, Location->FieldByName("Name").AsString(),
        Track.Info.Track, extract_all_g_data, Track.G_Filter, false, nullptr, false, 0, 0, 0, 0, 0, values);
    // The column's decorations are already in the scene by now, so a borehole without values in
    // this track still shows an empty column.
    if (!ok || values.Population == 0) return;

    std::unique_ptr<TMinMaxColor> table;
    std::unique_ptr<TColorFill> ramp;
    const TData_Info& info = Track.Info;
    if (Track.bargraph.fill_style == Table_Based_Fill_Scheme) {
        try {
            table = Load_Table<TMinMaxColor>(Track.bargraph.color_table);
        } catch (const std::exception&) {
            return;
        }
    } else if (Track.bargraph.fill_style == Cold_To_Hot_Fill_Scheme) {
        ramp = Cold_To_Hot(info.Min, info.Max, Track.bargraph.low_color, Track.bargraph.high_color);
    }
    // Uses the table or ramp made just above for the same fill style, so a new style needs both
    // places changed. Only the table can report a value as undefined.
    const auto color_of = [&](double v, bool& defined) -> TColor {
        defined = true;
        switch (Track.bargraph.fill_style) {
        case Monochrome_Fill_Scheme: return Track.bargraph.fill_color;
        case Table_Based_Fill_Scheme: return table->Color(v, defined);
        case Cold_To_Hot_Fill_Scheme:
            // Zero and negative values are looked up as 0 on a logarithmic ramp, and values above
            // Max take the colour at Max.
            if (info.Logarithmic) v = v <= 0 ? 0 : Signed_Log10(v);
            return ramp->Color(std::min(v, info.Max));
        default: return 0;
        }
    };

    for (int i = 0; i < values.Population; ++i) {
        if (Check_Cancel()) return;
        double top = values.D1.Dat[i], base = values.D2.Dat[i];
        // An interval without thickness is either left out or widened evenly about its depth: at
        // 10 with a replacement of 0.2 it runs from 9.9 to 10.1.
        if (std::fabs(top - base) < 1e-7) {
            if (omit_zeds) continue;
            top -= zed_replacement * 0.5;
            base = top + zed_replacement;
        }
        TWormRec a = worm->Depth_To_XYZ(top), b = worm->Depth_To_XYZ(base);
        bool clipped = false;
        if (!Clip_Interval(a, b, clipped)) continue;
        // The middle is taken after clipping, so any change Clip_Interval makes to the end points
        // moves the shape's centre as well. It still lies on the path; the column's offset is
        // applied per shape below.
        TWormRec m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 0, Column.offset_direction, 0};
        bool defined = true;
        const double g = values.G.Dat[i];
        const TColor color = color_of(g, defined);
        if (!defined || !element) continue;
        const double size = size_of(g);
        if (shape == 1) {
            // Plot_Interval takes depths and the column, not the points worked out above, so the
            // whole interval is handed over.
            Plot_Interval(Column, element, top, base, color, size, true, false, "", 2, true);
        } else if (shape == 2 || shape == 3) {
            // A sphere gets the same size twice. An oblate takes the straight distance between the
            // interval's end points as its second size, so it follows the interval's length while
            // the first follows the value.
            const double v =
                shape == 2
                    ? size
                    : std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
            const TWormRec p = Move_Horizontally(m, Column.offset_distance, Column.offset_direction);
            Zb3D->Spheres_Add(element, To_XYZ(p), color, size, v);
        } else {
            // A tube is a level bar growing from one edge of the column, twice the size long so
            // that a full-radius value spans a full diameter. With Left at 6 and a size of 2 it
            // runs from 6 to 10. Half the interval's thickness is its radius, so it fills the
            // interval's depth range.
            const double L = 2 * size;
            const double from = Track.tube_left_to_right ? Column.left : Column.right;
            const double to = Track.tube_left_to_right ? Column.left + L : Column.right - L;
            Zb3D->cylinders_add(element, color, To_XYZ(Move_Horizontally(m, from, Column.offset_direction)),
                                To_XYZ(Move_Horizontally(m, to, Column.offset_direction)), std::fabs(base - top) * 0.5);
        }
    }
    if (Column.label_intervals) {
        TScene_Element* labels = Zb3D->group(group, "Interval Labels");
        // The placement follows the shape: 0 for tubes growing from the left edge, 2 for those
        // growing from the right, and 1 for the shapes centred in the column.
        const int placement = shape != 0 ? 1 : Track.tube_left_to_right ? 0 : 2;
        for (int i = 0; i < values.Population; ++i) {
            if (Check_Cancel()) break;
            Plot_Interval_Label(Column, labels, placement, 1, values.D1.Dat[i], values.D2.Dat[i],
                                Float_To_Text(values.G.Dat[i], Track.decimals));
        }
    }
}

void TStriplog_3D_Compiler::Plot_Point_Data(TScene_Element* Group, const std::string& Caption, const log_type& Column,
                                            const TPdata& Original)
{
    // The limits are adjusted on a copy, so the next borehole starts from the same track settings
    // and not from limits already rounded.
    TPdata track = Original;
    TParticles points;
    const bool ok =
        Borehole_PData_To_Particles(ibhCurrent, Location->FieldByName("Name").AsString(), track.Info.Track,
                                    extract_all_g_data, track.G_Filter, false, nullptr, false, 0, 0, 0, 0, 0, points);
    // Unlike the interval columns, the points are read before the group is made, so a borehole
    // without them gets neither group nor decorations.
    if (!ok || points.Population == 0) return;
    Adjust_Point_Range(track);
    TScene_Element* group = Zb3D->group(Group, Caption);
    Plot_Column_Decorations(group, Column, true, true);

    // The curve's points, level and facing the column's direction, with their widths.
    const auto curve = [&](const std::function<void(const TWormRec& P, double w)>& Each) {
        // Points are visited in the order they were read, and the clip test looks at the path
        // point, not the shifted curve point. A point outside the box is dropped, so the trace
        // joins its neighbours directly.
        for (int i = 0; i < points.Population; ++i) {
            if (Check_Cancel()) return;
            TWormRec p = worm->Depth_To_XYZ(points.D3.Dat[i]);
            if (!Inside_Clip_Box(p)) continue;
            p.Azimuth = Column.offset_direction;
            p.Inclination = 0;
            Each(p, 2 * Point_Value_Size(track, Column, points.G.Dat[i]));
        }
    };
    if (track.plot_line) {
        // The fill belongs to the curve and is drawn only along with it. Each point adds a pair of
        // vertices, the column's left edge first and then the curve: with Left at 6 and a width of
        // 3, at 6 and 9. Keep that alternation, as the surface is built from the vertex order.
        if (track.fill_style != No_Fill_Scheme) {
            TScene_Element* fill = Zb3D->TriList_Start(group, "Filled Curve", track.fill_color, 1.0);
            curve([&](const TWormRec& p, double w) {
                Zb3D->vertex(fill, To_XYZ(Move_Horizontally(p, Column.left, Column.offset_direction)));
                Zb3D->vertex(fill, To_XYZ(Move_Horizontally(p, Column.left + w, Column.offset_direction)));
            });
        }
        TScene_Element* trace = Zb3D->polyline(group, "Log Trace", track.line_type);
        curve([&](const TWormRec& p, double w) {
            Zb3D->vertex(trace, To_XYZ(Move_Horizontally(p, Column.left + w, Column.offset_direction)));
        });
    }
    if (!track.discs) return;

    std::unique_ptr<TMinMaxColor> table;
    std::unique_ptr<TColorFill> ramp;
    if (track.disc_color_scheme == Table_Based_Fill_Scheme) {
        try {
            table = Load_Table<TMinMaxColor>(track.disc_color_table);
        } catch (const std::exception&) {
            // Only the discs are lost when their colour table can't be loaded; the curve drawn
            // above stays.
            return;
        }
    } else if (track.disc_color_scheme == Cold_To_Hot_Fill_Scheme) {
        ramp = Cold_To_Hot(track.Info.Min, track.Info.Max, track.low_color, track.high_color);
    }
    TScene_Element* discs = Zb3D->cylinders_start(group, "Discs", true, 1.0);
    double t = track.disc_thickness;
    // The automatic thickness is the smallest gap between successive points, so discs in depth
    // order meet at most. Depths 10, 10.5 and 12 give 0.5, and the first disc runs from 9.75 to
    // 10.25. Repeated depths are passed over, as they would give no thickness; if no gap is left,
    // 1 is used.
    if (track.disc_auto_thick) {
        t = 1e27;
        for (int i = 1; i < points.Population; ++i) {
            if (Check_Cancel()) return;
            const double gap = std::fabs(points.D3.Dat[i] - points.D3.Dat[i - 1]);
            if (gap > 1e-6) t = std::min(t, gap);
        }
        if (t > 1e26) t = 1;
    }
    const double h = t < 0 ? 0.5 : t * 0.5;
    for (int i = 0; i < points.Population; ++i) {
        if (Check_Cancel()) return;
        const double g = points.G.Dat[i];
        TColor color = track.disc_color;
        if (ramp) {
            double v = g;
            if (track.Info.Logarithmic) {
                // A value without a logarithm has no place on the ramp, so its disc is left out.
                // With the other colour schemes it is still passed on for drawing.
                if (g <= 0) continue;
                v = Signed_Log10(g);
            }
            color = ramp->Color(std::min(v, track.Info.Max));
        } else if (table) {
            bool defined = true;
            color = table->Color(g, defined);
            if (!defined) continue;
        }
        const double radius = track.disc_no_scale ? Column.radius : Point_Value_Size(track, Column, g);
        Plot_Interval(Column, discs, points.D3.Dat[i] - h, points.D3.Dat[i] + h, color, radius, true, false, "", 2,
                      true);
    }
}
