/*
 * Converts gamma counts to grades borehole by borehole. Init rejects incomplete settings and, when
 * the constants differ per borehole, adds their columns to the location query from which
 * Process_Log reads them. Process_Log corrects and scales the counts, resamples them on an even
 * grid through Spline_Grid and replaces the borehole's rows in the chosen output track. Finish
 * then recomputes the coordinates of that track, so it must follow the last borehole.
 */
#include "compilers/downhole/Gamma_To_Grade.h"

#include "compilers/downhole/Resamplers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The order matches the constants array in Process_Log, which is filled by index; changing one
// without the other would swap the factors.
const char* const Constant_Fields[] = {"DeadTime", "KFactor", "WaterFactor", "CasingFactor"};

}  // namespace

bool TGamma_to_Grade::Init()
{
    if (!universal_constants) {
        std::vector<std::string> fields;
        Connection().GetFieldNames("", "", "Location", "", fields);
        // Field names are compared without regard to case, so a column named deadtime is accepted.
        for (const char* wanted : Constant_Fields) {
            const bool there = std::any_of(fields.begin(), fields.end(), [&](const std::string& f) {
                return QString::fromStdString(f).compare(QString::fromLatin1(wanted), Qt::CaseInsensitive) == 0;
            });
            if (!there) {
                Show_Error(std::string("The field '") + wanted + "' does not exist in the Location table, please add it.");
                return false;
            }
        }
        LocFields += ", {id DeadTime}, {id KFactor}, {id WaterFactor}, {id CasingFactor} ";
    }
    if (gamma_track == -1) {
        Analysis_Error("Input (Gamma) track does not exist.");
        return false;
    }
    if (output_as_idata && idata_grade_track == -1) {
        Analysis_Error("Output (Uranium Grade Equivalent) track has not been defined within I-Data table.");
        return false;
    }
    if (!output_as_idata && pdata_grade_track == -1) {
        Analysis_Error("Output (Uranium Grade Equivalent) track has not been defined within P-Data table.");
        return false;
    }
    // Process_Log divides by this interval and uses it as the grid step, so zero can't be let
    // through.
    if (interval_thickness <= 0) {
        Analysis_Error("Gamma-to-grade sample interval must be greater than zero.");
        return false;
    }
    return true;
}

void TGamma_to_Grade::Process_Log(std::int32_t BhId)
{
    double constants[4] = {dead_time, k_factor, water_factor, casing_factor};
    if (!universal_constants)
        for (int i = 0; i < 4; ++i) {
            const TField& f = qLocations->FieldByName(Constant_Fields[i]);
            if (f.IsNull()) {
                Show_Error(std::string("The field \"") + Constant_Fields[i] + "\" is empty for the borehole \"" +
                           qLocations->FieldByName("Name").AsString() + "\".");
                return;
            }
            constants[i] = f.AsFloat();
        }
    // Brings tau to seconds. With 5 microseconds tau is 0.000005; a count of 20000 then gives 1 -
    // 0.1 = 0.9 and is corrected to about 22222.
    double tau = constants[0];
    if (dead_time_units == 1) tau *= 0.001;
    else if (dead_time_units == 2) tau *= 0.000001;
    const double factor = constants[1] * constants[2] * constants[3] * (1 / interval_thickness);

    std::vector<xy_type> grades;
    double dmin = 1e27, dmax = -1e27;
    {
        std::unique_ptr<TDataSet> rows = db.Get_PData(BhId, gamma_track);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            if (value.IsNull()) continue;
            const double d = Depth_In(rows->FieldByName("Depth").AsFloat()), v = value.AsFloat();
            dmin = std::min(dmin, d);
            dmax = std::max(dmax, d);
            const double dead = std::fabs(1 - v * tau);
            grades.push_back({d, (dead != 0 ? v / dead : v) * factor});
        }
    }
    // Both returns come before the track is cleared, which is what leaves the existing grades in
    // place.
    if (grades.empty()) return;
    const double step = interval_thickness;
    std::vector<xy_type> grid = Spline_Grid(grades, step);
    if (grid.empty()) return;
    // A spline can dip below zero between positive points.
    for (xy_type& p : grid) p.Y = std::max(p.Y, 0.0);
    if (output_as_idata) {
        Prepare_IData_Insert(idata_grade_track, BhId);
        clear_idata_track(idata_grade_track);
        // At a depth of 0 with a step of 0.5 the interval becomes 0 to 0.25, not -0.25 to 0.25.
        for (const xy_type& p : grid) add_idata_record(std::max(p.X - step / 2, 0.0), p.X + step / 2, p.Y);
        qInsertIData.reset();
    } else {
        Prepare_PData_Insert(pdata_grade_track, BhId);
        clear_pdata_track(pdata_grade_track);
        for (const xy_type& p : grid)
            if (dmin - 1e-11 <= p.X && p.X <= dmax + 1e-11) add_pdata_record(p.X, p.Y);
        qInsertPData.reset();
    }
    reset_xyz_recalc_flag();
}

void TGamma_to_Grade::Finish()
{
    if (BhIds.empty()) return;
    if (output_as_idata) db.CalcXYZValues(dttIData, BhIds, {idata_grade_track});
    else db.CalcXYZValues(dttPData, BhIds, {pdata_grade_track});
}
