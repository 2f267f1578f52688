/*
 * Turns the graded samples of each borehole into composites and stores them as interval tracks,
 * ledger rows or both. Init checks the settings, extends the location fields and lays out the
 * ledger columns; Process_Log then reads one borehole's samples, filters them, passes them to
 * Composite_Samples and writes the results. The tracks written are gathered in ids, which Finish
 * needs to recompute their coordinates, so it has to come after the last borehole.
 * Composite_Samples itself touches no database or member state.
 */
#include "compilers/downhole/GT_Compositing.h"

#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <string>

// Makes one pass and relies on depth order. With limits 3 to 10 and a maximum waste of 1, the
// samples 0-1 at 5, 1-2 at 1, 2-3 at 7 and 3-4 at 0 give one composite from 0 to 3: thickness 2,
// sum GT 5 + 1 + 7 = 13, average 6.5, minimum grade 1. The last sample brings the waste to 2 and
// closes it. Gaps between samples are not measured, so they add neither waste nor thickness.
std::vector<TGT_Composite> Composite_Samples(const std::vector<TGT_Sample>& Samples, double Minimum_Grade, double Maximum_Grade,
                                             double Maximum_Waste_Thickness)
{
    std::vector<TGT_Composite> out;
    bool open = false;
    double top = 0, bottom = 0, waste = 0;
    std::vector<TGT_Sample> members, wasted;
    // Builds the composite from the state captured by reference. It clears only the open flag; the
    // lists and the waste sum are reset when the next composite opens.
    const auto close = [&] {
        TGT_Composite c;
        c.Top = top;
        c.Bottom = bottom;
        for (const TGT_Sample& s : members) {
            const double length = s.Bottom - s.Top;
            c.Thickness += length;
            if (s.Grade < c.Minimum_Grade) c.Minimum_Grade = s.Grade;
            // The strict comparison keeps the shallowest of equal maxima. The starting values of
            // -1e27 and 1e27 let the first member set both extremes.
            if (s.Grade > c.Maximum_Grade) {
                c.Maximum_Grade = s.Grade;
                c.Max_Grade_Top = s.Top;
                c.Max_Grade_Bottom = s.Bottom;
            }
            c.Sum_Grades += s.Grade;
            c.Sum_GT += s.Grade * length;
        }
        // Waste inside the composite dilutes it; waste after its last member does not.
        for (const TGT_Sample& s : wasted)
            if (s.Bottom < bottom) {
                // Thickness and maximum grade are left alone here: a sample above the upper limit
                // is waste too, and it adds to the sums without becoming the maximum.
                c.Minimum_Grade = std::min(c.Minimum_Grade, s.Grade);
                c.Sum_Grades += s.Grade;
                c.Sum_GT += s.Grade * (s.Bottom - s.Top);
            }
        c.Average_GT = c.Thickness != 0 ? c.Sum_GT / c.Thickness : 0;
        out.push_back(c);
        open = false;
    };
    for (const TGT_Sample& s : Samples) {
        if (Minimum_Grade <= s.Grade && s.Grade <= Maximum_Grade) {
            if (!open) {
                open = true;
                top = s.Top;
                waste = 0;
                members.clear();
                wasted.clear();
            }
            bottom = s.Bottom;
            members.push_back(s);
        } else if (open) {
            // Waste adds up over the whole composite and is not reset when a qualifying sample
            // follows, so several thin waste bands can close it together.
            waste += std::fabs(s.Bottom - s.Top);
            if (waste > Maximum_Waste_Thickness) close();
            else wasted.push_back(s);
        }
    }
    // The samples may end while a composite is still open; without this the deepest one would be
    // lost.
    if (open) close();
    return out;
}

bool TGT_Compositing::Init()
{
    if (!based_on_idata && sample_spacing <= 0) {
        Report_Error("The P-data sample spacing must be greater than zero.");
        return false;
    }
    // Only the outputs that are switched on need an existing track, so an unused one may keep its
    // default of -1.
    if (output_to_idata) {
        const std::pair<bool, int> outputs[] = {{Save_Thickness, Thickness_Track},         {Save_Sum_GT, Sum_GT_Track},
                                                {Save_Average_GT, Average_GT_Track},       {Save_Maximum_Grade, Maximum_Grade_Track},
                                                {Save_Minimum_Grade, Minimum_Grade_Track}, {Save_Max_Grade_D1, Max_Grade_D1_Track}};
        for (const auto& [on, track] : outputs)
            if (on && Connection()
                          .ExecSQLScalar("SELECT {id IntervalTypeId} FROM {id IntervalType} WHERE {id IntervalTypeId} = :Id",
                                         {TVariant(track)})
                          .IsNull()) {
                Analysis_Error("Output I-Data track has not been defined.");
                return false;
            }
    }
    LocFields += ", {id CollarElevation}";
    if (Create_Report && Report_Type == 1) LocFields += ", {id TotalDepth}";
    if (Create_Report && Ledger) {
        if (Report_Type == 0) {
            const char* titles[] = {"Borehole ID", "Intercept Top", "Intercept Bottom", "Thickness", "Sum GT",
                                    "AVG GT",      "Max Grade",     "Min Grade",        "Max Grade Depth"};
            // The columns start at 2, and the titles must stay in the order in which Process_Log
            // fills the cells of a row.
            for (int i = 0; i < 9; ++i) Ledger->Define_Column(2 + i, titles[i], ctTEXT, Units_Undefined, 50, taRightJustify);
        } else if (Report_Type == 1) {
            const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
            Ledger->Define_Column(2, "X", ctXY, xy, 60, taRightJustify);
            Ledger->Define_Column(3, "Y", ctXY, xy, 60, taRightJustify);
            Ledger->Define_Column(4, "Sum GT", ctTEXT, Units_Undefined, 50, taRightJustify);
        }
    }
    return true;
}

void TGT_Compositing::Process_Log(std::int32_t BhId)
{
    const std::string name = qLocations->FieldByName("Name").AsString();
    const double elevation = Depth_In(qLocations->FieldByName("Elevation").AsFloat());
    std::vector<TGT_Sample> samples;
    // Both ends must lie within the limits, so a sample that straddles one is dropped whole, not
    // clipped. Elevations are the collar's minus the depth: with a collar at 100, a sample from 10
    // to 12 is tested at 90 and 88.
    const auto keep = [&](double top, double bottom, double grade) {
        const auto inside = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
        if (Depth_Filtering && !(inside(top, Minimum_Depth, Maximum_Depth) && inside(bottom, Minimum_Depth, Maximum_Depth)))
            return;
        if (Elevation_Filtering && !(inside(elevation - top, Minimum_Elevation, Maximum_Elevation) &&
                                     inside(elevation - bottom, Minimum_Elevation, Maximum_Elevation)))
            return;
        samples.push_back({top, bottom, grade});
    };
    if (based_on_idata) {
        std::unique_ptr<TDataSet> rows = db.Get_IData(BhId, InTrack);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            if (value.IsNull()) continue;
            keep(Depth_In(rows->FieldByName("Depth1").AsFloat()), Depth_In(rows->FieldByName("Depth2").AsFloat()), value.AsFloat());
        }
    } else {
        std::unique_ptr<TDataSet> rows = db.Get_PData(BhId, InTrack);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            if (value.IsNull()) continue;
            const double d = Depth_In(rows->FieldByName("Depth").AsFloat());
            // With a spacing of 0.5, a point at 10 stands for 10 to 10.5 when it marks the top, or
            // for 9.75 to 10.25 when it marks the middle.
            if (pdata_represents_top) keep(d, d + sample_spacing, value.AsFloat());
            else keep(d - sample_spacing / 2, d + sample_spacing / 2, value.AsFloat());
        }
    }
    const std::vector<TGT_Composite> composites =
        Composite_Samples(samples, Minimum_Grade, Maximum_Grade, Maximum_Waste_Thickness);

    if (output_to_idata) {
        // Pairs each switch and track with the composite member to store, so that one loop can
        // write all the outputs.
        struct Output {
            bool on;
            int track;
            double TGT_Composite::*value;
        };
        const Output outputs[] = {{Save_Thickness, Thickness_Track, &TGT_Composite::Thickness},
                                  {Save_Sum_GT, Sum_GT_Track, &TGT_Composite::Sum_GT},
                                  {Save_Average_GT, Average_GT_Track, &TGT_Composite::Average_GT},
                                  {Save_Maximum_Grade, Maximum_Grade_Track, &TGT_Composite::Maximum_Grade},
                                  {Save_Minimum_Grade, Minimum_Grade_Track, &TGT_Composite::Minimum_Grade},
                                  {Save_Max_Grade_D1, Max_Grade_D1_Track, &TGT_Composite::Max_Grade_Top}};
        for (const Output& o : outputs) {
            if (!o.on) continue;
            Prepare_IData_Insert(o.track, BhId);
            // The track is cleared even if there are no composites, so results of an earlier run
            // don't stay behind for this borehole.
            clear_idata_track(o.track);
            if (std::find(ids.begin(), ids.end(), o.track) == ids.end()) ids.push_back(o.track);
            for (const TGT_Composite& c : composites) add_idata_record(c.Top, c.Bottom, c.*o.value);
            qInsertIData.reset();
        }
        reset_xyz_recalc_flag();
    }

    if (!Create_Report || !Ledger) return;
    TSuperGrid& L = *Ledger;
    const auto row = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) L.Add(static_cast<int>(i) + 2, L.Ledger_Y, cells[i]);
        ++L.Ledger_Y;
    };
    double total_thickness = 0, total_gt = 0;
    for (const TGT_Composite& c : composites) {
        total_thickness += c.Thickness;
        total_gt += c.Sum_GT;
    }
    if (Report_Type == 0) {
        for (const TGT_Composite& c : composites)
            row({name, Float_To_Text(c.Top, 2), Float_To_Text(c.Bottom, 2), Float_To_Text(c.Thickness, 2),
                 Float_To_Text(c.Sum_GT, 10), Float_To_Text(c.Average_GT, 10), Float_To_Text(c.Maximum_Grade, 10),
                 Float_To_Text(c.Minimum_Grade, 10), Float_To_Text(c.Max_Grade_Top, 2)});
        // The blank cells push the totals under the Thickness and Sum GT columns. A borehole
        // without composites gets no totals row.
        if (total_thickness > 0)
            row({"", "", "Totals:", Float_To_Text(total_thickness, 2), Float_To_Text(total_gt, 10)});
    } else if (Report_Type == 1) {
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        if (Project) Project->Compute_Collar(*qLocations, x, y, z, td, ce);
        // Written even when the borehole has no composites, with a total GT of 0; without a
        // project the coordinates are 0 as well.
        row({Float_To_Text(x, 2), Float_To_Text(y, 2), Float_To_Text(total_gt, z_decimals)});
    }
}

void TGT_Compositing::Finish()
{
    // ids is filled only while tracks are written, so there is nothing to recompute when it is
    // empty.
    if (output_to_idata && !BhIds.empty() && !ids.empty()) db.CalcXYZValues(dttIData, BhIds, ids);
}
