// The borehole map's data label lines: aquifer records and interval or time-interval values of
// the borehole being labelled, added to its collar block.

#include "compilers/boremap/Borehole_Map_Compiler.h"

#include "boreholes/Worm.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/Time_Filter.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"

#include <memory>
#include <vector>

// Reloads the shared aquifer query for this borehole and hands each row that matches aq_track and
// passes the time filter to Add_Aquifer_Lines. A query that did not become active adds no lines.
void TBorehole_Map_Compiler::Add_Aquifer_Labels(const TWorm& Path, double Factor)
{
    TDataSet& rows = dmf->qAquiferValues;
    dmf->RefreshDataset(rows, Path.BhId(), true);
    if (!rows.Active()) return;
    // The stickup is added to elevations only; printed depths and the depths used for path lookups
    // stay as recorded.
    const double offset = dmf->UseDepthOffset("Aquifer") ? Path.Stickup() : 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!Same_Text(rows.FieldByName("Name").AsString(), aq_track)) continue;
        if (!Date_Passes_Time_Filter(rows.FieldByName("SampleDate").AsFloat())) continue;
        Add_Aquifer_Lines(Path, Factor, offset, rows);
    }
}

// Turns one aquifer record into label lines. The record is tested once against the spatial filter,
// so its lines are either all considered or all left out.
void TBorehole_Map_Compiler::Add_Aquifer_Lines(const TWorm& Path, double Factor, double Offset, TDataSet& Row)
{
    const TField& d1 = Row.FieldByName("Depth1");
    const TField& d2 = Row.FieldByName("Depth2");
    // Factor is applied before the path lookup, because Depth_To_XYZ and the printed depths must
    // use the same scaled depth.
    const double t = d1.AsFloat() * Factor;
    const TWormRec top = Path.Depth_To_XYZ(t);
    const double top_z = top.z + Offset;
    // A record without Depth2 is a single level: it is filtered at its top and gets no base or
    // thickness lines.
    const bool has_base = !d2.IsNull();
    double b = 0, base_z = 0, thickness = 0;
    double x = top.x, y = top.y, z = top_z, depth = t;
    if (has_base) {
        b = d2.AsFloat() * Factor;
        const TWormRec base = Path.Depth_To_XYZ(b);
        base_z = base.z + Offset;
        thickness = (d2.AsFloat() - d1.AsFloat()) * Factor;
        // With a base, the filter sees the middle of the interval: scaled depths 10 and 30 are
        // tested at 20, so a record can be dropped although its top lies inside the filter.
        x = (top.x + base.x) / 2, y = (top.y + base.y) / 2, z = (top_z + base_z) / 2, depth = (t + b) / 2;
    }
    if (spatial->Is_Spatially_Filtered(x, y, z, depth)) return;
    std::string start;
    // Name and sample date go in front of every line of this record, which keeps several records
    // in one block apart.
    if (include_h2O_name) start = Row.FieldByName("Name").AsString() + ": ";
    if (include_h2o_dates) start += Row.FieldByName("SampleDate").AsString() + ": ";
    const auto add = [&](const TLabel_Option& l, double v) {
        if (l.include) Add_Label_Line(start + l.prefix, Number(v), l.suffix);
    };
    add(h2O_top_depth, t);
    add(h2O_top_elevation, top_z);
    if (!has_base) return;
    add(h2O_base_depth, b);
    add(h2O_base_elevation, base_z);
    add(h2O_thickness, thickness);
}

void TBorehole_Map_Compiler::Add_IData_Labels(const TWorm& Path, double Factor) { Add_Track_Labels(Path, Factor, false); }

void TBorehole_Map_Compiler::Add_TData_Labels(const TWorm& Path, double Factor) { Add_Track_Labels(Path, Factor, true); }

// Shared body of the interval and time-interval labels; Timed selects the options, the track list,
// the id column and the row source together, so these must stay in step.
void TBorehole_Map_Compiler::Add_Track_Labels(const TWorm& Path, double Factor, bool Timed)
{
    const TTrack_Labels& o = Timed ? tdata : idata;
    TFDQuery* types = dmf->TrackNames(Timed ? dttTData : dttIData);
    if (!types) return;
    if (!types->Active()) types->Open();
    // Z1 and Z2 are scaled and then added to the collar's elevation, so they are handled as
    // offsets from the path origin.
    const double origin_z = Path.Origin().z;
    struct TShown {
        double value, t, b, top_z, base_z;
        std::string date;
    };
    for (types->First(); !types->Eof(); types->Next()) {
        const std::string name = types->FieldByName("Name").AsString();
        // Unless all tracks are wanted, the name must match exactly, including case.
        if (!o.display_all && name != o.type) continue;
        const int type_id = types->FieldByName(Timed ? "TmIntervalTypeId" : "IntervalTypeId").AsInteger();
        const TField& units_field = types->FieldByName("Units");
        const std::string units = units_field.IsNull() ? std::string() : units_field.AsString();
        std::unique_ptr<TDataSet> rows = Timed ? dmf->Get_TData(Path.BhId(), type_id) : dmf->Get_IData(Path.BhId(), type_id);
        // Rows are collected first so that the track heading is written only when at least one row
        // survives the filters.
        std::vector<TShown> shown;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            if (value.IsNull()) continue;
            TShown r{value.AsFloat(), rows->FieldByName("Depth1").AsFloat() * Factor,
                     rows->FieldByName("Depth2").AsFloat() * Factor,
                     rows->FieldByName("Z1").AsFloat() * Factor + origin_z,
                     rows->FieldByName("Z2").AsFloat() * Factor + origin_z, std::string()};
            if (o.g_filter && (r.value < o.g_min || r.value > o.g_max)) continue;
            // This is an overlap test, not containment. With limits 10 and 20, an interval from 5
            // to 15 stays, while one from 0 to 10 only touches the limit and is dropped.
            if (o.depth_filter && (r.t >= o.depth_max || r.b <= o.depth_min)) continue;
            if (o.elevation_filter && (r.top_z <= o.elevation_min || r.base_z >= o.elevation_max)) continue;
            if (Timed) {
                const TField& date = rows->FieldByName("SampleDate");
                if (!Date_Passes_Time_Filter(date.AsFloat())) continue;
                r.date = date.AsString();
            }
            // X and Y come from the path at both ends, while the elevation tested is the one
            // derived from Z1 and Z2.
            const TWormRec top = Path.Depth_To_XYZ(r.t), base = Path.Depth_To_XYZ(r.b);
            if (spatial->Is_Spatially_Filtered((top.x + base.x) / 2, (top.y + base.y) / 2, (r.top_z + r.base_z) / 2,
                                               (r.t + r.b) / 2))
                continue;
            shown.push_back(r);
        }
        if (shown.empty()) continue;
        Add_Label_Line("", name, ":");
        const std::string indent = "      ";
        const auto add = [&](const TLabel_Option& l, double v) {
            if (l.include) Add_Label_Line(indent + l.prefix, Number(v), l.suffix);
        };
        for (const TShown& r : shown) {
            Add_Label_Line("", "   " + (Timed ? r.date + ": " : std::string()) + Number(r.value) + " " + units, "");
            add(o.top_depth, r.t);
            add(o.base_depth, r.b);
            add(o.top_elevation, r.top_z);
            add(o.base_elevation, r.base_z);
            // The difference of two scaled depths, so the thickness is already in the same unit as
            // the depth lines.
            add(o.thickness, r.b - r.t);
        }
    }
}
