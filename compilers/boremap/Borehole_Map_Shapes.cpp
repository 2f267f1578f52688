// The borehole map's proportional shapes: one shape per downhole sample or per borehole, sized
// and coloured from its value, a range table or a constant.

#include "compilers/boremap/Borehole_Map_Compiler.h"

#include "compilers/boremap/Borehole_Map_Display.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Only 2 selects all boreholes; every other value falls back to the enabled ones.
TIncludeBoreholes Boreholes_Of(int Include) { return Include == 2 ? ibhAll : ibhEnabled; }

}  // namespace

// Items from index 1; false when there is nothing to draw (the reason already reported).
bool TBorehole_Map_Compiler::Shape_Items(std::vector<TData>& Items)
{
    // Entry 0 is a placeholder with Cnt 0, so a result of size one means there are no shapes.
    Items.assign(1, TData{});
    if (Bubble_Source == 0) {
        TG_Filter filter;
        // Bubble_Filter carries the on or off choice; the cutoffs and their two flags are filled
        // in either way.
        filter.filter_g = Bubble_Filter;
        filter.discard_lows = true;
        filter.discard_lows_cutoff = Bubble_Filter_Min;
        filter.discard_highs = true;
        filter.discard_highs_cutoff = Bubble_Filter_Max;
        // A data type that is neither interval nor point data takes the time track's name.
        const std::string& track_name = Bubble_Data_Type == dttIData   ? Bubble_Idata_Track
                                        : Bubble_Data_Type == dttPData ? Bubble_Pdata_Track
                                                                       : Bubble_Tdata_Track;
        const int track = dmf->GetTrackId(track_name, Bubble_Data_Type);
        TParticles p;
        try {
            if (!Borehole_TrackData_To_Particles(Bubble_Data_Type, Boreholes_Of(Include_Boreholes), "", track,
                                                 extract_all_g_data, filter, false, nullptr, false, 0, 0, 0, 0, 0, p))
                return false;
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: ") + e.what());
            return false;
        }
        if (p.Population <= 0) return false;
        const auto sample = [&](int i) {
            return TData{p.ID.Dat[i], p.G.Dat[i], 0, 1, p.X3.Dat[i], p.Y3.Dat[i]};
        };
        // Type 0 keeps every sample, so several items may share one borehole id and the index has
        // no link to the id.
        if (Bubble_Type == 0) {
            for (int i = 0; i < p.Population; ++i) Items.push_back(sample(i));
            return true;
        }
        int largest = 0;
        for (int i = 0; i < p.Population; ++i) largest = std::max(largest, p.ID.Dat[i]);
        // For the per-borehole types the index is the borehole id. Ids 3 and 7 give eight entries,
        // of which only 3 and 7 get a Cnt above 0; the gaps are skipped later.
        Items.assign(static_cast<std::size_t>(largest) + 1, TData{});
        for (int i = 0; i < p.Population; ++i) {
            const int id = p.ID.Dat[i];
            // Ids below 1 cannot be used as an index here, because entry 0 is reserved.
            if (id < 1 || id > largest) continue;
            TData& item = Items[static_cast<std::size_t>(id)];
            const double v = p.G.Dat[i];
            if (item.Cnt == 0) {
                // The first sample also sets the position, and for a sum or average the shape
                // stays there whatever samples follow.
                item = sample(i);
            } else if (Bubble_Type == 1 || Bubble_Type == 2) {
                // The whole sample is replaced, so the shape moves to where the extreme value was
                // found; on a tie the earlier sample stays.
                if (Bubble_Type == 1 ? v > item.Value : v < item.Value) item = sample(i);
            } else {
                item.Value += v;
                ++item.Cnt;
            }
        }
        // Value holds the sum until here: samples 2, 4 and 9 give 15 with Cnt 3, hence an average
        // of 5.
        if (Bubble_Type == 4)
            for (TData& item : Items)
                if (item.Cnt > 0) item.Value /= item.Cnt;
        return true;
    }
    // Stays empty for the constant source, which reads no Location value.
    std::string field;
    if (Bubble_Source == 1) {
        field = Trim(Bubble_Location_Field);
        if (field.empty()) {
            Current_Logger->Add("Warning: A numeric Location field must be selected for borehole-map proportional shapes.");
            return false;
        }
    }
    std::unique_ptr<TClientDataSet> rows = dmf->BoreholeData(Boreholes_Of(Include_Boreholes), field, "");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Placeholder for the constant source, whose drawn size comes from Bubble_Constant_Radius
        // instead.
        double v = 1;
        if (Bubble_Source == 1) {
            const TField& f = rows->FieldByName(field);
            if (f.IsNull()) continue;
            v = f.AsFloat();
        }
        if (Bubble_Filter && (v < Bubble_Filter_Min || v > Bubble_Filter_Max)) continue;
        Items.push_back(TData{rows->FieldByName("BhId").AsInteger(), v, 0, 1, rows->FieldByName("ProjectX").AsFloat(),
                              rows->FieldByName("ProjectY").AsFloat()});
    }
    return true;
}

// The range table (TABLE_BASED) or the colour table (BUBBLE_COLOR_TABLE) the shapes need; false
// after reporting why one cannot be used.
bool TBorehole_Map_Compiler::Load_Shape_Ranges(TRangeArray& Ranges, TColorfill_Array& Colors)
{
    // A constant shape takes its radius and colour from the options, so no table is opened.
    if (Bubble_Source == 2) return true;
    if (Bubble_Table_Based) {
        try {
            T3DPointMapRange table;
            table.LoadTableDefinition(Bubble_Table_Name, &dmf->dmConnection);
            table.Open();
            // Percentages become diagram units here: with a project size of 2000, a DisplaySize of
            // 1.5 becomes 30. Without a project the sizes become 0.
            const double scale = Bubble_Percentage ? (Project ? Project->Size(Size_2D) : 0) / 100 : 1;
            TDataSet& d = *table.DataSet;
            for (d.First(); !d.Eof(); d.Next())
                Ranges.r.push_back({d.FieldByName("Minimum").AsFloat(), d.FieldByName("Maximum").AsFloat(),
                                    d.FieldByName("DisplaySize").AsFloat() * scale,
                                    static_cast<TColor>(d.FieldByName("Color").AsInteger())});
            Ranges.ranges = static_cast<int>(Ranges.r.size());
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: Unable to load borehole-map bubble range table: ") + e.what());
            return false;
        }
        return true;
    }
    if (!Bubble_Color_Table) return true;
    try {
        Colors = Load_MinMaxColor_Table(Bubble_Color_Table_Name, false, &dmf->dmConnection);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: Unable to load the borehole-shape color table: ") + e.what());
        return false;
    }
    if (Colors.empty()) {
        Current_Logger->Add("Error: The borehole-shape color table is missing or empty: " + Bubble_Color_Table_Name);
        return false;
    }
    return true;
}

// Works in passes: collect the items, hide filtered boreholes, find the value range, load the
// tables, then draw. Scaling needs the final range, so drawing cannot be merged into the earlier
// loops.
void TBorehole_Map_Compiler::Plot_Proportional_Shapes()
{
    std::vector<TData> items;
    if (!Shape_Items(items) || items.size() < 2) return;
    // Done before the range is measured, so boreholes that are not shown do not stretch the size
    // and colour scale.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].Cnt > 0 && !display->IncludesBorehole(items[i].ID)) items[i].Cnt = 0;
    double minimum = 0, maximum = 0;
    Init_Real_Range(minimum, maximum);
    for (std::size_t i = 1; i < items.size(); ++i) {
        TData& item = items[i];
        if (item.Cnt <= 0) continue;
        // Keeps the value from before the logarithm, because the colour table's limits are
        // compared with unscaled data.
        item.Color_Value = item.Value;
        // 1000 becomes 3; zero and negative values become 0, as they have no real logarithm. Range
        // tables are matched against the plain value, so they skip this step.
        if (!Bubble_Table_Based && Bubble_Logarithmic) item.Value = item.Value > 0 ? std::log10(item.Value) : 0;
        Update_Real_Range(minimum, maximum, item.Value);
    }
    const double span = maximum - minimum;
    const double radius_span = Bubble_Max_Radius - Bubble_Min_Radius;
    TRangeArray ranges;
    TColorfill_Array colors;
    // Loaded before the first shape is drawn, so an unusable table leaves no partial set of
    // shapes.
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
            // Both limits are inclusive, so a value on a shared limit takes the row that comes
            // first in the table.
            const auto row = std::find_if(ranges.r.begin(), ranges.r.end(),
                                          [&](const TRange& r) { return r.min <= item.Value && item.Value <= r.max; });
            // A value in no range has no size of its own: no shape.
            if (row == ranges.r.end()) continue;
            color = row->sym_color;
            radius = row->sym_size;
        } else {
            // Linear scaling: with radii 10 to 50 and values 0 to 200, a value of 50 gives 10 + 40
            // * 50 / 200 = 20. When all values are equal the division is avoided and the minimum
            // radius is used.
            radius = Near_Zero(span) ? Bubble_Min_Radius : Bubble_Min_Radius + radius_span * (item.Value - minimum) / span;
            if (Bubble_Color_Table) {
                // The monochrome colour remains for values that fall in no interval of the colour
                // table.
                color = Bubble_Monochrome_Color;
                for (const TColorfill_interval& c : colors)
                    if (c.Min <= item.Color_Value && item.Color_Value <= c.Max) {
                        color = c.Color;
                        break;
                    }
            } else if (Bubble_Color_MonoChrome) {
                color = Bubble_Monochrome_Color;
            } else if (Near_Zero(span)) {
                color = Bubble_Min_Color;
            } else {
                // Uses the scaled value, so with logarithmic scaling the colour blend follows the
                // logarithm just as the radius does.
                color = Interpolate_Color(item.Value, minimum, maximum, Bubble_Min_Color, Bubble_Max_Color);
            }
        }
        // An unfilled shape must have an outline to be visible, so it gets one in its own colour
        // whatever the perimeter option says.
        const bool border = Bubble_Fill ? Bubble_Perimeter : true;
        const LType outline = Bubble_Fill ? Bubble_Perimeter_Line : LType{psSolid, Bubble_Hollow_Width, color, 0};
        TZbObjectFactory::Save_Circle(Zb2D, layers.Bubbles, item.X, item.Y, radius, Bubble_Fill, color, border, outline,
                                      Bubble_Shape, true);
    }
}
