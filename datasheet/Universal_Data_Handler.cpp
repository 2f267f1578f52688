/*
 * Turns the samples of one or more boreholes into rows of a single particle set, placed in space
 * along each borehole path. Process checks the settings, walks the boreholes and calls the virtual
 * Extract_Borehole for each chosen one, which gets its path from Path_For, reads the filtered
 * rows, converts depths to output units and appends to Particles. The step order differs by data
 * kind: interval rows go through the duplicate test, resampling and then the spatial filter, while
 * point rows meet the spatial filter first, then the duplicate test and resampling. Particles, the
 * counters and the notes are shared by the boreholes of a run, and Report reads them once the last
 * borehole is done.
 */
#include "datasheet/Universal_Data_Handler.h"

#include "boreholes/Spline_Object.h"
#include "boreholes/Worm.h"
#include "core/Conversions.h"
#include "core/Node_Arithmetic.h"
#include "database/DbDataDefs.h"
#include "database/Output_Depth_Factor.h"
#include "database/VnDmF.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Time_Filter.h"
#include "platform/ClientDataSet.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks a particle without a sample date in its Time field.
constexpr double No_Data = -1e27;
// Measured in the coordinate units of the borehole path, so it only catches points that
// practically coincide.
constexpr double Duplicate_Distance = 1e-6;

double Distance(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

void Set_Point(const TWorm& Worm, double depth, double& x, double& y, double& z)
{
    const TWormRec r = Worm.Depth_To_XYZ(depth);
    x = r.x;
    y = r.y;
    z = r.z;
}

// The lowest (first lowest wins), the highest (first highest wins) and the sum of G.
struct TG_Stats {
    // The start values lie outside the expected data range so that the first value replaces both.
    // The indices stay -1 while nothing has been added, so the extraction code tests for an empty
    // row set before using them as subscripts.
    double low = 1e27, high = -1e27, sum = 0;
    int low_index = -1, high_index = -1;
    void Add(double g, int index)
    {
        if (g < low) {
            low = g;
            low_index = index;
        }
        if (g > high) {
            high = g;
            high_index = index;
        }
        sum += g;
    }
};

// An inverse-distance weight whose zero distance does not weigh less than a tiny one.
double Weight(double distance_power) { return 1 / std::max(distance_power, 1e-6); }

// Indents report labels with no-break spaces, each two bytes long in UTF-8, so the byte length of
// the result is twice the count.
std::string Nbsp(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s += "\xC2\xA0";
    return s;
}

}  // namespace

// ============================================================ the run

TUniversal_Data_Handler::TUniversal_Data_Handler()
{
    Spatial_Filter = std::make_unique<TSpatial_Filter>(false);
    remove_duplicates = Read_Opt_Bool("SPATIAL_FILTER", "REMOVE_DUPLICATES", false);
    Time_Filter = Time_Filter_Active();
    Include_Time = Read_Opt_Bool("TIME", "INCLUDE_TIME", false);
    Time_Filter_Range(Min_Time, Max_Time);
    G_Filter.Disable_Filter();
}

TUniversal_Data_Handler::~TUniversal_Data_Handler() = default;

bool TUniversal_Data_Handler::Process(TParticle_Type User_Particle_Type, TWorm* aWorm)
{
    Particle_Type = User_Particle_Type;
    // Resampling yields a series of rows along the hole, so it is combined only with the
    // extraction of all rows. The change is made on the public field and stays in force after the
    // run.
    if (G_Filter.resample && extraction_type != extract_all_g_data) {
        extraction_type = extract_all_g_data;
        Devavu_Warning_Number(1113);
    }
    if (!dmf || !dmf->Connected()) return false;
    // Written as a negated comparison so that NaN is refused as well. The resampling loops advance
    // by this interval until they pass the end of the path, so with an interval of 0 they would
    // not end.
    if (G_Filter.resample && !(G_Filter.resample_interval > 0)) {
        Devavu_Error("The resampling interval must be greater than 0.", 0);
        return false;
    }
    // Checked before any borehole is read, because Report dereferences the ledger without a
    // further test.
    if (Create_Report && !Ledger) return false;

    Particles.Initialize(Particle_Type);
    const TDataTrackType kind = Particle_Type == PData_Particles ? dttPData : Particle_Type == TData_Particles ? dttTData : dttIData;
    Particles.G.Title = "G (" + dmf->Track_Title(kind, track) + ")";
    // Selects the dated query in TIData_Handler, which serves both interval kinds with the same
    // code.
    consider_time = Particle_Type == TData_Particles;
    // A fresh list for each reported run. Without a report there is no list and Add_Note drops its
    // text.
    if (Create_Report) error_file = std::make_unique<std::vector<std::string>>();

    bool ok = true;
    if (All_Logs != ibhCurrent) {
        // A copy of the module's list, so that its cursor stays where the user left it.
        if (!dmf->qLocNames.Active()) dmf->qLocNames.Open();
        TClientDataSet list;
        list.CopyDataSet(dmf->qLocNames, true);
        const TField& id = list.FieldByName("BhId");
        const TField& enabled = list.FieldByName("Enabled");
        // Extract_Borehole stands to the left of "&& ok" so that it still runs after an earlier
        // borehole has failed; the other way round, the first failure would skip the rest. The two
        // field references are taken once and read the row at the cursor.
        for (list.First(); !list.Eof(); list.Next())
            if (All_Logs == ibhAll || enabled.AsBoolean()) ok = Extract_Borehole(id.AsInteger(), nullptr) && ok;
    } else {
        // A path supplied by the caller decides the borehole, and log_name is used only without
        // one. An id that is not positive extracts nothing and leaves the result true.
        const int BhId = aWorm ? aWorm->BhId() : dmf->GetBoreholeByName(log_name);
        if (BhId > 0) ok = Extract_Borehole(BhId, aWorm);
    }
    if (Create_Report) Report();
    return ok;
}

TWorm* TUniversal_Data_Handler::Path_For(int BhId, TWorm* aWorm, std::unique_ptr<TWorm>& Built, double& Factor, const char* Kind)
{
    // The caller's path is used only for a single-borehole run, since it belongs to one borehole
    // and would misplace the samples of the others.
    if (aWorm && All_Logs == ibhCurrent) {
        // The factor stays 1 when no project is open.
        Factor = 1;
        if (Project) Output_Depth_Factor(*Project, Factor);
        return aWorm;
    }
    Built = dmf->GetAnOutputWorm(Factor, BhId, -1);
    if (!Built) {
        // The failure costs only this borehole: the caller returns false and Process goes on with
        // the next one.
        Devavu_Warning("Unable to create borehole path for \"" + dmf->GetBhName(BhId) + "\". " + Kind + "-data extraction skipped.", 0);
        return nullptr;
    }
    return Built.get();
}

void TUniversal_Data_Handler::Add_Note(const std::string& Note)
{
    if (Create_Report && error_file) error_file->push_back(Note);
}

// ============================================================ I-data and T-data

bool TIData_Handler::Extract_Borehole(int BhId, TWorm* aWorm)
{
    // Owns a path built for this borehole. The raw pointer below may point into it, so it has to
    // live until the end of the function.
    std::unique_ptr<TWorm> built;
    double factor = 1;
    TWorm* worm = Path_For(BhId, aWorm, built, factor, "I/T");
    if (!worm) return false;
    // The stickup is subtracted from depths already multiplied by the factor. With factor 1 and a
    // stickup of 2, a stored depth of 10 becomes 8. The member is set anew for each borehole.
    Depth_Offset = dmf->UseDepthOffset(consider_time ? "TmInterval" : "Interval") ? worm->Stickup() : 0;

    std::unique_ptr<TFDMemTable> rows =
        consider_time ? dmf->filter_tdata(BhId, track, Min_Time, Max_Time, G_Filter, Lith_Strat_Filter, Lith_Strat_Filter_Type,
                                          Lith_Strat_Filter_Lith_Unit, Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max,
                                          Lith_Strat_Filter_Strat_Unit, true, Include_Time)
                      : dmf->filter_idata(BhId, track, G_Filter, Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit,
                                          Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit, true);
    // These references belong to the result table and follow its cursor, so they are valid only as
    // long as rows is.
    const TField& depth1 = rows->FieldByName("Depth1");
    const TField& depth2 = rows->FieldByName("Depth2");
    const TField& value = rows->FieldByName("Value");
    const TField* date = consider_time ? &rows->FieldByName("SampleDate") : nullptr;

    std::vector<TParticle> kept;
    std::string name;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (value.IsNull()) continue;
        TParticle p{};
        p.ID = BhId;
        p.D1 = depth1.AsFloat() * factor - Depth_Offset;
        p.D2 = depth2.AsFloat() * factor - Depth_Offset;
        p.D3 = (p.D1 + p.D2) / 2;
        Set_Point(*worm, p.D1, p.X1, p.Y1, p.Z1);
        Set_Point(*worm, p.D2, p.X2, p.Y2, p.Z2);
        // The midpoint of the straight line between the two interval ends, which on a curved path
        // lies slightly off the position at depth D3. Resample instead takes the point on the path
        // itself.
        p.X3 = (p.X1 + p.X2) / 2;
        p.Y3 = (p.Y1 + p.Y2) / 2;
        p.Z3 = (p.Z1 + p.Z2) / 2;
        p.G = value.AsFloat();
        p.Time = date && !date->IsNull() ? date->AsDateTime() : No_Data;
        // Only the midpoints are compared, and only with rows of this borehole kept so far, so the
        // first row read wins. On a straight path the intervals 0 to 10 and 4 to 6 share the
        // midpoint 5, and the second is removed. G and the date play no part.
        if (remove_duplicates && std::any_of(kept.begin(), kept.end(), [&](const TParticle& k) {
                return Distance(k.X3, k.Y3, k.Z3, p.X3, p.Y3, p.Z3) < Duplicate_Distance;
            })) {
            ++duplicates;
            // The name is looked up at the first duplicate and reused for the rest of the
            // borehole.
            if (name.empty()) name = dmf->GetBhName(BhId);
            // The note gives the depth as stored in the database, before factor and offset, so
            // that the row can be found there.
            Add_Note("Duplicate Point Removed: Borehole ID = " + name + ".  Depth1 = " + Float_To_Fixed_Text(depth1.AsFloat(), 2, User_Format));
            continue;
        }
        kept.push_back(p);
    }

    // Resampling comes before the spatial filter, so samples outside the spatial limits still
    // contribute to resampled values inside them.
    const std::vector<TParticle> resampled = G_Filter.resample ? Resample(kept, *worm) : kept;
    std::vector<TParticle> final_rows;
    TG_Stats stats;
    for (const TParticle& r : resampled) {
        if (Spatial_Filter->Is_Spatially_Filtered(r.X3, r.Y3, r.Z3, r.D3)) continue;
        // The index passed is the position the row is about to take in final_rows, so this call
        // must precede push_back.
        stats.Add(r.G, static_cast<int>(final_rows.size()));
        final_rows.push_back(r);
    }
    // A borehole with no rows left is not a failure. Leaving here also keeps the -1 indices and a
    // division by zero out of the switch.
    if (final_rows.empty()) return true;

    switch (extraction_type) {
    case extract_all_g_data:
        for (const TParticle& r : final_rows) Particles.Add(r);
        break;
    case extract_low_g_data: Particles.Add(final_rows[static_cast<std::size_t>(stats.low_index)]); break;
    case extract_high_g_data: Particles.Add(final_rows[static_cast<std::size_t>(stats.high_index)]); break;
    case extract_sum_g_data:
    case extract_average_g_data: {
        const TParticle& lo = final_rows[static_cast<std::size_t>(stats.low_index)];
        const TParticle& hi = final_rows[static_cast<std::size_t>(stats.high_index)];
        TParticle s{};
        s.ID = BhId;
        // The summary row reaches from the top of the row with the lowest G to the bottom of the
        // row with the highest. If the lowest lies at 0 to 10 and the highest at 40 to 50, D1 is
        // 0, D2 is 50 and D3 is 25. Its end coordinates, however, are the midpoints of those two
        // rows.
        s.D1 = lo.D1;
        s.D2 = hi.D2;
        s.D3 = (s.D1 + s.D2) / 2;
        s.X1 = lo.X3;
        s.Y1 = lo.Y3;
        s.Z1 = lo.Z3;
        s.X2 = hi.X3;
        s.Y2 = hi.Y3;
        s.Z2 = hi.Z3;
        s.X3 = (s.X1 + s.X2) / 2;
        s.Y3 = (s.Y1 + s.Y2) / 2;
        s.Z3 = (s.Z1 + s.Z2) / 2;
        s.G = stats.sum;
        if (extraction_type == extract_average_g_data) {
            s.G = stats.sum / static_cast<double>(final_rows.size());
            // An average over dates has no date: this and every later row of the run go without.
            if (consider_time) Particles.Time.Defined = false;
        }
        Particles.Add(s);
        break;
    }
    }
    return true;
}

std::vector<TParticle> TIData_Handler::Resample(const std::vector<TParticle>& Rows, const TWorm& Worm)
{
    std::vector<TParticle> out;
    if (Rows.empty()) return out;
    const TG_Filter& f = G_Filter;
    // An unknown method number yields no rows rather than falling back to one of the two methods.
    if (f.resample_method != 0 && f.resample_method != 1) return out;
    const double step = f.resample_interval, half = step / 2;
    for (long k = 0;; ++k) {
        // Output depths are the centres of cells one step long: with a step of 10 they are 5, 15,
        // 25 and so on, covering 0 to 10, 10 to 20 and onward. Computing each from k avoids the
        // rounding error that repeated addition would build up.
        const double depth = half + static_cast<double>(k) * step;
        // The first depth is tried even when the hole is shorter than half a step.
        if (k > 0 && depth > Worm.TD()) break;
        TParticle p{};
        p.ID = Rows.front().ID;
        p.D1 = depth - half;
        p.D2 = depth + half;
        p.D3 = depth;
        Set_Point(Worm, p.D1, p.X1, p.Y1, p.Z1);
        Set_Point(Worm, p.D2, p.X2, p.Y2, p.Z2);
        Set_Point(Worm, p.D3, p.X3, p.Y3, p.Z3);
        p.Time = No_Data;
        bool found = false, bogus = false;
        if (f.resample_method == 0) {
            // Method 0 takes the first interval that contains the depth, both ends included. At
            // depth 5, with rows 0 to 5 and 5 to 10, the row that comes first in the query's order
            // supplies the value.
            auto hit = std::find_if(Rows.begin(), Rows.end(), [&](const TParticle& r) { return r.D1 <= depth && depth <= r.D2; });
            if (hit != Rows.end()) {
                p.G = hit->G;
                p.Time = hit->Time;
                found = true;
            } else if (f.add_bogus_values) {
                // In a gap, the distance to the nearest interval end decides whether a filler is
                // written. With a cutoff of 3 and interval ends at 10 and 20, depth 15 is 5 away
                // and gets no row; without the distance filter it gets one.
                double nearest = 1e300;
                for (const TParticle& r : Rows) nearest = std::min({nearest, std::fabs(depth - r.D1), std::fabs(depth - r.D2)});
                bogus = !f.distance_filter || nearest <= f.distance_filter_cutoff;
            }
        } else {
            // Method 1 averages over the interval midpoints, weighted by the inverse cube of the
            // distance. At depth 5, a G of 10 at midpoint 4 has weight 1 and a G of 1 at midpoint
            // 7 has weight 1/8, giving 10.125 / 1.125 = 9.
            double sw = 0, swg = 0;
            const TParticle* last = nullptr;
            for (const TParticle& r : Rows) {
                const double d = std::fabs(depth - r.D3);
                if (f.distance_filter && d > f.distance_filter_cutoff) continue;
                // The floor in Weight is reached at a distance of 0.01, whose cube is 1e-6; closer
                // samples all weigh the same.
                const double w = Weight(d * d * d);
                sw += w;
                swg += w * r.G;
                // The date of the result comes from the last row within range in row order, which
                // need not be the nearest.
                last = &r;
            }
            if (last) {
                p.G = swg / sw;
                p.Time = last->Time;
                found = true;
            } else {
                // Reached only when the distance filter has excluded every row, since Rows is not
                // empty.
                bogus = f.distance_filter && f.add_bogus_values;
            }
        }
        // A depth with neither a value nor a filler is left out, so the output can have gaps.
        // Fillers keep the no-data time set above.
        if (found) {
            ++interpolated_points;
            out.push_back(p);
        } else if (bogus) {
            p.G = f.bogus_value;
            ++bogus_points;
            out.push_back(p);
        }
    }
    return out;
}

// ============================================================ P-data

bool TPData_Handler::Extract_Borehole(int BhId, TWorm* aWorm)
{
    std::unique_ptr<TWorm> built;
    double factor = 1;
    TWorm* worm = Path_For(BhId, aWorm, built, factor, "P");
    if (!worm) return false;
    Depth_Offset = dmf->UseDepthOffset("Point") ? worm->Stickup() : 0;

    std::unique_ptr<TFDMemTable> rows =
        dmf->filter_pdata(BhId, track, G_Filter, Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit,
                          Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit, false);
    const TField& depth = rows->FieldByName("Depth");
    const TField& value = rows->FieldByName("Value");

    std::vector<TParticle> work;
    // The record count is held at 0 or more because a negative number cast to size_t would ask for
    // an enormous reservation.
    work.reserve(static_cast<std::size_t>(std::max(rows->RecordCount(), 0)));
    TParticle last_read{};
    std::string name;
    // For point data the duplicate test also requires an active spatial filter, and it compares
    // with the rows that earlier boreholes added to Particles. Two coinciding samples within one
    // borehole both stay.
    const bool against_earlier = remove_duplicates && Spatial_Filter->Active;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (value.IsNull()) continue;
        TParticle p{};
        p.ID = BhId;
        p.D3 = depth.AsFloat() * factor - Depth_Offset;
        Set_Point(*worm, p.D3, p.X3, p.Y3, p.Z3);
        p.G = value.AsFloat();
        p.Time = No_Data;
        // Remembered before the spatial filter, so it is the last row with a value, whether or not
        // that row is kept.
        last_read = p;
        if (Spatial_Filter->Is_Spatially_Filtered(p.X3, p.Y3, p.Z3, p.D3)) continue;
        if (against_earlier) {
            // The rows of this borehole reach Particles only after its loop.
            bool dup = false;
            for (int i = 0; i < Particles.Population && !dup; ++i)
                dup = Distance(Particles.X3.Dat[i], Particles.Y3.Dat[i], Particles.Z3.Dat[i], p.X3, p.Y3, p.Z3) < Duplicate_Distance;
            if (dup) {
                ++duplicates;
                if (name.empty()) name = dmf->GetBhName(BhId);
                Add_Note("Duplicate Point Removed: Borehole ID = " + name);
                continue;
            }
        }
        work.push_back(p);
    }

    if (G_Filter.resample) {
        Resample(std::move(work), *worm, BhId);
        return true;
    }
    TG_Stats stats;
    for (std::size_t i = 0; i < work.size(); ++i) stats.Add(work[i].G, static_cast<int>(i));
    if (extraction_type == extract_all_g_data) {
        for (const TParticle& r : work) Particles.Add(r);
        return true;
    }
    // Without kept rows there is no lowest or highest index and no divisor for the average, so no
    // row is written even if last_read was filled.
    if (work.empty()) return true;
    switch (extraction_type) {
    case extract_low_g_data: Particles.Add(work[static_cast<std::size_t>(stats.low_index)]); break;
    case extract_high_g_data: Particles.Add(work[static_cast<std::size_t>(stats.high_index)]); break;
    case extract_sum_g_data:
    case extract_average_g_data:
        // The sum or average covers only the kept rows, but is placed at the depth and position of
        // last_read.
        last_read.G = extraction_type == extract_sum_g_data ? stats.sum : stats.sum / static_cast<double>(work.size());
        Particles.Add(last_read);
        break;
    default: break;
    }
    return true;
}

// Takes the rows by value because the spline method sorts them. Results go straight to Particles,
// without another pass through the spatial filter.
void TPData_Handler::Resample(std::vector<TParticle> Rows, const TWorm& Worm, int BhId)
{
    // The methods below use the first and last row and divide by a sum of weights, so they need at
    // least one sample.
    if (Rows.empty()) return;
    const TG_Filter& f = G_Filter;
    const double step = f.resample_interval;
    auto emit = [&](double d, double g) {
        TParticle p{};
        p.ID = BhId;
        p.D3 = d;
        Set_Point(Worm, d, p.X3, p.Y3, p.Z3);
        p.G = g;
        p.Time = No_Data;
        Particles.Add(p);
    };

    switch (f.resample_method) {
    case 0:
    case 1:
        for (long k = 0;; ++k) {
            const double d = step / 2 + static_cast<double>(k) * step;
            if (k > 0 && d > Worm.TD()) break;
            double nearest = 1e300, g = 0;
            if (f.resample_method == 0) {
                for (const TParticle& r : Rows) {
                    const double dist = std::fabs(d - r.D3);
                    // The strict comparison lets the earlier row win a tie: at depth 5, with
                    // samples at 3 and 7, the one read first supplies G.
                    if (dist < nearest) {
                        nearest = dist;
                        g = r.G;
                    }
                }
            } else {
                double sw = 0, swg = 0, nearest_sq = 1e300;
                // Every sample contributes with the inverse square of its distance, including
                // those beyond the cutoff. The cutoff is applied afterwards, to the nearest sample
                // alone.
                for (const TParticle& r : Rows) {
                    const double sq = (d - r.D3) * (d - r.D3);
                    nearest_sq = std::min(nearest_sq, sq);
                    const double w = Weight(sq);
                    sw += w;
                    swg += w * r.G;
                }
                g = swg / sw;
                nearest = std::sqrt(nearest_sq);
            }
            // A depth too far from its nearest sample gets the filler value or no row at all.
            // Without the distance filter no fillers arise here.
            if (f.distance_filter && nearest > f.distance_filter_cutoff) {
                if (f.add_bogus_values) {
                    emit(d, f.bogus_value);
                    ++bogus_points;
                }
                continue;
            }
            emit(d, g);
            ++interpolated_points;
        }
        break;
    case 2: {
        // Sorting makes front and back the shallowest and deepest samples, on which the output
        // range below depends. The stable sort keeps samples of equal depth in their query order.
        std::stable_sort(Rows.begin(), Rows.end(), [](const TParticle& a, const TParticle& b) { return a.D3 < b.D3; });
        spline_object spline(static_cast<std::int32_t>(Rows.size()));
        for (std::size_t i = 0; i < Rows.size(); ++i) spline.add_point(static_cast<std::int32_t>(i), Rows[i].D3, Rows[i].G);
        // Both ends are rounded to the nearest multiple of the step, so the output can begin or
        // end slightly outside the samples. With samples from 3.2 to 18.9 and a step of 5, the
        // range is 5 to 20.
        const double start = std::nearbyint(Rows.front().D3 / step) * step;
        const double end = std::nearbyint(Rows.back().D3 / step) * step;
        const std::int32_t count = Nodes_From_Spacing(start, end, step);
        // One output depth has no grid step of its own: the grid is taken one step on and cut.
        const bool single = count < 2;
        // If the spline cannot be computed, this borehole adds no rows, and its extraction still
        // counts as successful.
        if (!spline.interpolate(start, single ? start + step : end, single ? 2 : count)) return;
        const std::size_t n = single ? 1 : spline.output_array.size();
        // An interpolated G below 0 is written as 0. In the single-depth case only the first of
        // the two grid nodes is used.
        for (std::size_t i = 0; i < n && i < spline.output_array.size(); ++i)
            emit(spline.output_array[i].X, std::max(spline.output_array[i].Y, 0.0));
        break;
    }
    case 3: {
        // Method 3 interpolates linearly at 0, step, 2 * step and so on. Above the first sample it
        // uses that sample's G, and below the last it repeats the previous output. With step 10
        // and G 2 at depth 5 and 6 at depth 15, depth 0 gives 2, depth 10 gives 4 and depth 20
        // repeats 4.
        double previous = Rows.back().G;
        for (long k = 0;; ++k) {
            const double d = static_cast<double>(k) * step;
            if (k > 0 && d > Worm.TD()) break;
            // Relies on the rows being in ascending depth order, as no sort is done for this
            // method.
            auto next = std::find_if(Rows.begin(), Rows.end(), [&](const TParticle& r) { return r.D3 >= d; });
            double g = previous;
            if (next == Rows.begin() || (next != Rows.end() && std::fabs(next->D3 - d) <= 1e-7)) g = next->G;
            else if (next != Rows.end()) {
                // This row lies above d and next lies at or below it, so the depth difference in
                // the divisor is positive.
                const TParticle& a = *(next - 1);
                g = a.G + (next->G - a.G) * (d - a.D3) / (next->D3 - a.D3);
            }
            emit(d, g);
            previous = g;
        }
        break;
    }
    default: break;
    }
}

// ============================================================ report

void TUniversal_Data_Handler::Report()
{
    // Process has already made sure that the ledger exists.
    TSuperGrid& L = *Ledger;
    auto row = [&](int ind, const std::string& label, const std::string& value) { Ledger_Add_Text_Row(L, Nbsp(ind) + label, value); };
    auto single = [&](int ind, const std::string& label) { Ledger_Add_Row(L, Nbsp(ind) + label); };
    auto real = [&](int ind, const std::string& label, double v) { row(ind, label, Float_To_Text(v, 6)); };
    auto flag = [&](int ind, const std::string& label, bool v) { row(ind, label, Bool_To_Text(v)); };
    auto on_off = [](bool v) { return std::string(v ? "Activated" : "Disabled"); };
    auto row_break = [&] { Ledger_Add_Row(L, ""); };

    const TDataTrackType kind = Particle_Type == PData_Particles ? dttPData : Particle_Type == TData_Particles ? dttTData : dttIData;
    const std::string section = kind == dttPData ? "PDATA_STATS" : kind == dttTData ? "TDATA_STATS" : "IDATA_STATS";
    Ledger_Add_Lines(L, {Read_Opt_String(section, "PRIMARY_TITLE", ""), Read_Opt_String(section, "SECONDARY_TITLE", "")});
    row(0, "Track", dmf->Track_Title(kind, track));
    row_break();

    single(0, "Filtering:");
    const TSpatial_Filter& sf = *Spatial_Filter;
    row(3, "Spatial (XYZ) Filtering", sf.Active ? "True" : "Disabled");
    if (sf.Active) {
        const struct {
            const char *label, *axis;
            bool on;
            double min, max;
        } ranges[] = {{"X (Easting) Filter", "X", sf.Filter_X, sf.X_Min_Filter, sf.X_Max_Filter},
                      {"Y (Northing) Filter", "Y", sf.Filter_Y, sf.Y_Min_Filter, sf.Y_Max_Filter},
                      {"Z (Elevation) Filter", "Z", sf.Filter_Z, sf.Z_Min_Filter, sf.Z_Max_Filter}};
        // The limits of each axis are listed even when its own filter is off; the flag row above
        // them tells whether they applied.
        for (const auto& r : ranges) {
            flag(6, r.label, r.on);
            real(9, std::string("Minimum ") + r.axis, r.min);
            real(9, std::string("Maximum ") + r.axis, r.max);
        }
        flag(6, "Upper Surface Filter", sf.Upper_Filter);
        row(9, "Grid File", sf.Upper_Filter_Grid_Name);
        flag(6, "Lower Surface Filter", sf.Lower_Filter);
        row(9, "Grid File", sf.Lower_Filter_Grid_Name);
    }
    flag(3, "Remove Duplicates", remove_duplicates);
    if (kind == dttTData) {
        row(3, "Date/Time Filtering", Time_Filter ? "True" : "Disabled");
        if (Time_Filter) {
            flag(6, "Include Time", Include_Time);
            // Dates are shown with the time of day only when the filter takes the time into
            // account.
            auto when = [&](double d) { return Include_Time ? DateTime_To_Text(d, User_Format) : Date_To_Text(d, User_Format); };
            row(6, "Minimum Date/Time", when(Min_Time));
            row(6, "Maximum Date/Time", when(Max_Time));
        }
    }
    const TG_Filter& g = G_Filter;
    row(3, "G-Value Filtering", on_off(g.filter_g));
    if (g.filter_g) {
        row(6, "Discard Low Values", on_off(g.discard_lows));
        if (g.discard_lows) real(9, "Low Cutoff", g.discard_lows_cutoff);
        row(6, "Discard High Values", on_off(g.discard_highs));
        if (g.discard_highs) real(9, "High Cutoff", g.discard_highs_cutoff);
        row(6, "Replace Low Values", on_off(g.replace_lows));
        if (g.replace_lows) {
            real(9, "Low Value Cutoff", g.replace_lows_cutoff);
            real(9, "Low Value Replacement", g.replace_lows_replacement);
        }
        row(6, "Replace High Values", on_off(g.replace_highs));
        if (g.replace_highs) {
            real(9, "High Value Cutoff", g.replace_highs_cutoff);
            real(9, "High Value Replacement", g.replace_highs_replacement);
        }
    }
    if (Lith_Strat_Filter) {
        if (Lith_Strat_Filter_Type == 0) {
            single(3, "Limited to Specific Lithology:");
            // The handler holds the unit only as a number, so the readable name is taken from the
            // settings. The stratigraphic case below does the same.
            row(6, "Lithogy Type", Read_Opt_String("LITH_STRAT_FILTER", "LITH_UNIT", ""));
        } else if (Lith_Strat_Filter_Type == 1) {
            single(3, "Limited to Lithologic G-Range:");
            real(6, "Minimum Lithology G-Value", Lith_Strat_Filter_G_Min);
            real(6, "Maximum Lithology G-Value", Lith_Strat_Filter_G_Max);
        } else if (Lith_Strat_Filter_Type == 2) {
            single(3, "Limited to Specific Stratigraphic Unit:");
            row(6, "Stratigraphic Unit", Read_Opt_String("LITH_STRAT_FILTER", "STRAT_UNIT", ""));
        }
    }
    row(3, "Resampling At Regular Intervals", g.resample ? "True" : "Disabled");
    if (g.resample) {
        real(6, "Depth Interval", g.resample_interval);
        row(6, "Method", std::to_string(g.resample_method));
        flag(6, "Distance Filter", g.distance_filter);
        real(9, "Cutoff Distance", g.distance_filter_cutoff);
        flag(6, "Add Bogus Points", g.add_bogus_values);
        real(9, "Bogus Value", g.bogus_value);
    }
    row_break();

    single(0, "XYZG Statistics:");
    // The coordinates are those of the sample midpoints or points, taken over all rows that
    // reached Particles in this run.
    real(3, "X-Min", Particles.X3.Min);
    real(3, "X-Max", Particles.X3.Max);
    real(3, "Y-Min", Particles.Y3.Min);
    real(3, "Y-Max", Particles.Y3.Max);
    real(3, "Z-Min", Particles.Z3.Min);
    real(3, "Z-Max", Particles.Z3.Max);
    real(3, "G-Min", Particles.G.Min);
    real(3, "G-Max", Particles.G.Max);
    row(3, "Population", std::to_string(Particles.Population));
    row_break();

    row(0, "Duplicates Removed", std::to_string(duplicates));
    row(0, "Interpolated Points", std::to_string(interpolated_points));
    row(0, "Bogus Points Added", std::to_string(bogus_points));
    const std::vector<std::string> notes = error_file ? *error_file : std::vector<std::string>();
    // The count covers the notes in the list, each of which then follows on a row of its own.
    row(0, "Errors/Warnings", notes.empty() ? "None" : std::to_string(notes.size()));
    for (const std::string& n : notes) Ledger_Add_Row(L, n);
    row_break();
}
