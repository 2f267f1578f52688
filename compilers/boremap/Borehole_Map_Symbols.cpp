// The borehole map's data symbols: proportional shapes (one per downhole sample or per borehole,
// sized and coloured from its value, a range table or a constant) and the unit-thickness pie
// charts at the collars.

#include "compilers/boremap/Borehole_Map_Compiler.h"

#include "boreholes/Worm.h"
#include "compilers/boremap/Borehole_Map_Display.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// 2 stands for every borehole; any other setting, including unexpected ones, means enabled
// boreholes only.
TIncludeBoreholes Boreholes_Of(int Include) { return Include == 2 ? ibhAll : ibhEnabled; }

constexpr TColor White = 0xFFFFFF;

// Called from a handler: an abort or a cancelled XYZ recalculation leaves the map, anything else
// is reported and ends the shapes.
void Report_Unless_Cancelled(const std::string& Prefix, const std::exception& e)
{
    // The bare throw passes on the exception being handled with its original type, so callers can
    // still recognise a cancellation. It needs an active handler; without one the program would
    // terminate.
    if (dynamic_cast<const EAbort*>(&e) || dynamic_cast<const ECancelledXYZCalc*>(&e)) throw;
    Current_Logger->Add(Prefix + e.what());
}

}  // namespace

// Items from index 1; false when there is nothing to draw (the reason already reported).
bool TBorehole_Map_Compiler::Shape_Items(std::vector<TData>& Items)
{
    // Index 0 is never drawn. It lets the per-borehole layout below use the borehole id directly
    // as the index.
    Items.assign(1, TData{});
    if (Bubble_Source == 0) {
        TG_Filter filter;
        // The user's choice to filter goes into filter_g, while both cutoffs are always supplied.
        filter.filter_g = Bubble_Filter;
        filter.discard_lows = true;
        filter.discard_lows_cutoff = Bubble_Filter_Min;
        filter.discard_highs = true;
        filter.discard_highs_cutoff = Bubble_Filter_Max;
        const std::string& track_name = Bubble_Data_Type == dttIData   ? Bubble_Idata_Track
                                        : Bubble_Data_Type == dttPData ? Bubble_Pdata_Track
                                                                       : Bubble_Tdata_Track;
        // The track name has to be resolved together with its data type, and the same type is then
        // used to extract the samples.
        const int track = dmf->GetTrackId(track_name, Bubble_Data_Type);
        TParticles p;
        try {
            if (!Borehole_TrackData_To_Particles(Bubble_Data_Type, Boreholes_Of(Include_Boreholes), "", track,
                                                 extract_all_g_data, filter, false, nullptr, false, 0, 0, 0, 0, 0, p))
                return false;
        } catch (const std::exception& e) {
            Report_Unless_Cancelled("Error: ", e);
            return false;
        }
        if (p.Population <= 0) return false;
        const auto sample = [&](int i) {
            // Each sample starts with Cnt 1 and Color_Value 0; the colour value is filled in by
            // Plot_Proportional_Shapes once hidden boreholes are out.
            return TData{p.ID.Dat[i], p.G.Dat[i], 0, 1, p.X3.Dat[i], p.Y3.Dat[i]};
        };
        // One shape per sample: the list is simply appended, and a borehole with five samples
        // yields five items with the same id.
        if (Bubble_Type == 0) {
            for (int i = 0; i < p.Population; ++i) Items.push_back(sample(i));
            return true;
        }
        int largest = 0;
        // The highest id sets the size of the list, so memory follows the largest id and not the
        // number of boreholes.
        for (int i = 0; i < p.Population; ++i) largest = std::max(largest, p.ID.Dat[i]);
        Items.assign(static_cast<std::size_t>(largest) + 1, TData{});
        for (int i = 0; i < p.Population; ++i) {
            const int id = p.ID.Dat[i];
            // Keeps the reserved entry 0 free and protects the index from negative ids.
            if (id < 1 || id > largest) continue;
            TData& item = Items[static_cast<std::size_t>(id)];
            const double v = p.G.Dat[i];
            // Cnt 0 marks a borehole not met yet. Its first sample is copied whole, which gives
            // sums and averages their position as well.
            if (item.Cnt == 0) {
                item = sample(i);
            } else if (Bubble_Type == 1 || Bubble_Type == 2) {
                // Strict comparisons keep the first of equal extremes; a new extreme brings its
                // own X and Y along.
                if (Bubble_Type == 1 ? v > item.Value : v < item.Value) item = sample(i);
            } else {
                // Types 3 and 4 both accumulate here; only the average uses Cnt as a divisor
                // afterwards.
                item.Value += v;
                ++item.Cnt;
            }
        }
        // Runs after all samples are in, since dividing earlier would mix averages into the
        // running sum. The Cnt test skips ids without samples and prevents a division by zero.
        if (Bubble_Type == 4)
            for (TData& item : Items)
                if (item.Cnt > 0) item.Value /= item.Cnt;
        return true;
    }
    std::string field;
    if (Bubble_Source == 1) {
        // Trimmed so that a name made only of blanks counts as not chosen and is reported rather
        // than looked up.
        field = Trim(Bubble_Location_Field);
        if (field.empty()) {
            Current_Logger->Add("Warning: A numeric Location field must be selected for borehole-map proportional shapes.");
            return false;
        }
    }
    // A field that is not in Location, or not a number, ends the shapes only.
    try {
        std::unique_ptr<TClientDataSet> rows = dmf->BoreholeData(Boreholes_Of(Include_Boreholes), field, "");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            double v = 1;
            if (Bubble_Source == 1) {
                const TField& f = rows->FieldByName(field);
                // A borehole without a value gets no shape; it is not treated as zero.
                if (f.IsNull()) continue;
                v = f.AsFloat();
            }
            // Values equal to either limit are kept.
            if (Bubble_Filter && (v < Bubble_Filter_Min || v > Bubble_Filter_Max)) continue;
            Items.push_back(TData{rows->FieldByName("BhId").AsInteger(), v, 0, 1, rows->FieldByName("ProjectX").AsFloat(),
                                  rows->FieldByName("ProjectY").AsFloat()});
        }
    } catch (const std::exception& e) {
        Report_Unless_Cancelled("Error: ", e);
        return false;
    }
    return true;
}

// The range table (TABLE_BASED) or the colour table (BUBBLE_COLOR_TABLE) the shapes need; false
// after reporting why one cannot be used.
bool TBorehole_Map_Compiler::Load_Shape_Ranges(TRangeArray& Ranges, TColorfill_Array& Colors)
{
    // The constant source is settled first, so table options left switched on have no effect on
    // it.
    if (Bubble_Source == 2) return true;
    if (Bubble_Table_Based) {
        try {
            T3DPointMapRange table;
            table.LoadTableDefinition(Bubble_Table_Name, &dmf->dmConnection);
            table.Open();
            // DisplaySize is either in diagram units, with scale 1, or a percentage: 2 percent of
            // a project size of 1500 is 30.
            const double scale = Bubble_Percentage ? (Project ? Project->Size(Size_2D) : 0) / 100 : 1;
            TDataSet& d = *table.DataSet;
            for (d.First(); !d.Eof(); d.Next())
                Ranges.r.push_back({d.FieldByName("Minimum").AsFloat(), d.FieldByName("Maximum").AsFloat(),
                                    d.FieldByName("DisplaySize").AsFloat() * scale,
                                    static_cast<TColor>(d.FieldByName("Color").AsInteger())});
            Ranges.ranges = static_cast<int>(Ranges.r.size());
        } catch (const std::exception& e) {
            // Only ordinary failures reach the return below; cancellations leave through the
            // rethrow.
            Report_Unless_Cancelled("Error: Unable to load borehole-map bubble range table: ", e);
            return false;
        }
        return true;
    }
    // Reached only without a range table, so when both table options are on the range table wins
    // and the colour table is not loaded.
    if (!Bubble_Color_Table) return true;
    try {
        Colors = Load_MinMaxColor_Table(Bubble_Color_Table_Name, false, &dmf->dmConnection);
    } catch (const std::exception& e) {
        Report_Unless_Cancelled("Error: Unable to load the borehole-shape color table: ", e);
        return false;
    }
    // An empty table is an error, because otherwise every shape would silently take the fallback
    // colour.
    if (Colors.empty()) {
        Current_Logger->Add("Error: The borehole-shape color table is missing or empty: " + Bubble_Color_Table_Name);
        return false;
    }
    return true;
}

// Runs collection, display filter, range and table loading before any drawing, because each radius
// depends on the smallest and largest value that remain.
void TBorehole_Map_Compiler::Plot_Proportional_Shapes()
{
    std::vector<TData> items;
    if (!Shape_Items(items) || items.size() < 2) return;
    // Hidden items are marked with Cnt 0 instead of being erased, which keeps the indexes intact;
    // later loops pass over them, so they do not affect the range.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].Cnt > 0 && !display->IncludesBorehole(items[i].ID)) items[i].Cnt = 0;
    double minimum = 0, maximum = 0;
    Init_Real_Range(minimum, maximum);
    for (std::size_t i = 1; i < items.size(); ++i) {
        TData& item = items[i];
        if (item.Cnt <= 0) continue;
        // Must come before the logarithm: a value of 100 is looked up in the colour table as 100,
        // while its radius is scaled from 2.
        item.Color_Value = item.Value;
        // Values of zero or less are set to 0 because log10 gives no finite result for them.
        if (!Bubble_Table_Based && Bubble_Logarithmic) item.Value = item.Value > 0 ? std::log10(item.Value) : 0;
        Update_Real_Range(minimum, maximum, item.Value);
    }
    const double span = maximum - minimum;
    const double radius_span = Bubble_Max_Radius - Bubble_Min_Radius;
    TRangeArray ranges;
    TColorfill_Array colors;
    // A failed load ends the shapes here, before anything has been added to the diagram.
    if (!Load_Shape_Ranges(ranges, colors)) return;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const TData& item = items[i];
        if (item.Cnt == 0) continue;
        double radius = 0;
        TColor color = 0;
        if (Bubble_Source == 2) {
            color = Bubble_Monochrome_Color;
            radius = Bubble_Constant_Radius;
        } else if (Bubble_Table_Based) {
            // Rows are tried in table order and the first that contains the value is used, which
            // matters when ranges overlap or share a limit.
            const auto row = std::find_if(ranges.r.begin(), ranges.r.end(),
                                          [&](const TRange& r) { return r.min <= item.Value && item.Value <= r.max; });
            // A value in no range has no size of its own: no shape.
            if (row == ranges.r.end()) continue;
            color = row->sym_color;
            radius = row->sym_size;
        } else {
            // The smallest value gets the minimum radius and the largest the maximum. For radii 5
            // to 25 and values 10 to 50, a value of 30 gives 5 + 20 * 20 / 40 = 15.
            radius = Near_Zero(span) ? Bubble_Min_Radius : Bubble_Min_Radius + radius_span * (item.Value - minimum) / span;
            if (Bubble_Color_Table) {
                // Set first as the fallback, then replaced by the first interval that contains the
                // unscaled value.
                color = Bubble_Monochrome_Color;
                for (const TColorfill_interval& c : colors)
                    if (c.Min <= item.Color_Value && item.Color_Value <= c.Max) {
                        color = c.Color;
                        break;
                    }
            } else if (Bubble_Color_MonoChrome) {
                color = Bubble_Monochrome_Color;
            } else if (Near_Zero(span)) {
                // With no spread in the values there is nothing to interpolate, so the low-end
                // colour is used, matching the minimum radius chosen above.
                color = Bubble_Min_Color;
            } else {
                color = Interpolate_Color(item.Value, minimum, maximum, Bubble_Min_Color, Bubble_Max_Color);
            }
        }
        // Perimeter options apply only to filled shapes. A hollow one is always outlined in its
        // data colour, since nothing else would show that colour.
        const bool border = Bubble_Fill ? Bubble_Perimeter : true;
        const LType outline = Bubble_Fill ? Bubble_Perimeter_Line : LType{psSolid, Bubble_Hollow_Width, color, 0};
        TZbObjectFactory::Save_Circle(Zb2D, layers.Bubbles, item.X, item.Y, radius,
                                      {.Filled = Bubble_Fill,
                                       .Fill_Color = color,
                                       .Border = border,
                                       .Border_Style = outline,
                                       .Shape = Bubble_Shape});
    }
}

// Builds one sector per legend unit, adds up this borehole's thicknesses, then draws equal-angle
// wedges around the path origin. All sectors must exist before the intervals are read, because
// thickness is added by looking up the unit id.
void TBorehole_Map_Compiler::Plot_Pie_Chart(const TWorm& Path)
{
    const TLayerTrackType kind = Piechart_Lithology ? lttLith : strat_table ? lttStrat : lttZerezIviri;
    // The same column name is read from the unit list and from the interval rows, which is what
    // links an interval to its sector.
    std::string id_column;
    TDataSet* values = nullptr;
    switch (kind) {
    case lttLith: id_column = "LithTypeId", values = &dmf->qLithValues; break;
    case lttStrat: id_column = "StratTypeId", values = &dmf->qStratValues; break;
    case lttZerezIviri: id_column = "ZerezIviriTypeId", values = &dmf->qZerezIviriValues; break;
    default: Current_Logger->Add("Warning: Unknown borehole-map pie-chart layer type; pie chart skipped."); return;
    }
    std::vector<TSector> sectors;
    std::unique_ptr<TFDQuery> units = dmf->GetUnits(kind, true, "Name");
    for (units->First(); !units->Eof(); units->Next()) {
        // A unit left out here gets no angle, and its intervals find no sector below, so their
        // thickness is ignored.
        if (!units->FieldByName("ShowInLegend").AsBoolean()) continue;
        TSector s;
        s.Rock_ID = units->FieldByName(id_column).AsInteger();
        s.Rock_Name = units->FieldByName("Name").AsString();
        s.Pattern_Type = units->FieldByName("PatternTypeId").AsInteger();
        s.Pattern_Size = units->FieldByName("PatternSize").AsFloat() * Piechart_Density;
        s.Background = static_cast<TColor>(units->FieldByName("Background").AsInteger());
        s.Foreground = LType{psSolid, units->FieldByName("PatternThick").AsInteger(),
                             static_cast<TColor>(units->FieldByName("Foreground").AsInteger()), 0};
        // Rows are kept in query order, which fixes each unit's place around the circle.
        sectors.push_back(s);
    }
    dmf->RefreshDataset(*values, Path.BhId(), true);
    if (values->Active())
        for (values->First(); !values->Eof(); values->Next()) {
            const TField& d1 = values->FieldByName("Depth1");
            const TField& d2 = values->FieldByName("Depth2");
            // An interval without both ends has no thickness.
            if (d1.IsNull() || d2.IsNull()) continue;
            // The absolute value accepts depths in either order: 30 to 10 counts as 20.
            const double thickness = std::fabs(d2.AsFloat() - d1.AsFloat());
            if (Near_Zero(thickness)) continue;
            const int id = values->FieldByName(id_column).AsInteger();
            const auto s = std::find_if(sectors.begin(), sectors.end(), [&](const TSector& x) { return x.Rock_ID == id; });
            // Separate intervals of one unit are added together, so 5 and 3 give a sector with
            // thickness 8.
            if (s != sectors.end()) s->Thickness += thickness;
        }
    // Must stay ahead of the angle, which divides by the number of sectors.
    if (sectors.empty()) return;
    // Units absent from this borehole are counted too, so positions stay comparable between pies.
    // Eight units get 45 degrees each, and the third spans 90 to 135.
    const double angle = 360.0 / static_cast<double>(sectors.size());
    const TWormRec& o = Path.Origin();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const TSector& s = sectors[i];
        // Thickness is measured outward from the inner radius: inner 20, thickness 8 and scaler 5
        // give 60. A unit with no thickness ends at the inner radius.
        const double outer = Piechart_Inner_Radius + s.Thickness * Piechart_Scaler;
        const double from = static_cast<double>(i) * angle, to = static_cast<double>(i + 1) * angle;
        TZbObjectFactory::Save_Wedge(Zb2D, layers.Pies, o.x, o.y, Piechart_Inner_Radius, outer, from, to,
                                     {.Fill = true,
                                      .Fill_Color = s.Background,
                                      .Border = Piechart_Borders,
                                      .Pattern = Piechart_Patterns,
                                      .Pattern_Number = static_cast<std::int16_t>(s.Pattern_Type),
                                      .Pattern_Style = s.Foreground,
                                      .Pattern_Size = s.Pattern_Size});
        // Units without thickness keep their angle but get no label.
        if (!Piechart_Labels || !(s.Thickness > 0)) continue;
        std::string text = Piechart_Titles ? s.Rock_Name : std::string();
        if (Piechart_Thicknesses) text += " " + Format_Float_Mask("#,##0.#", s.Thickness, User_Format);
        // The callout starts on the outer edge at the middle of the wedge, so a wedge from 90 to
        // 135 degrees is labelled at 112.5.
        const double middle = (from + to) / 2;
        double x = 0, y = 0;
        Offset_By_Azimuth(o.x, o.y, middle, outer, x, y);
        TZbObjectFactory::Save_Callout(Zb2D, layers.Pies, x, y, middle, Piechart_Label_Offset, text,
                                       {.Font = Piechart_Font, .Radial = Piechart_Radial_Labels});
    }
}
