/*
 * Rescales downhole point values into deviations from a mid-line, borehole by borehole, and stores
 * them as another track. Run_StatOMatic turns the stored options into a configured TStatOMatic and
 * calls Process, which checks tracks and field names, loads the chosen locations and hands them
 * one at a time to Process_Borehole. There the points are read, split, measured with
 * StatOMatic_Mid_Line and Sample_Deviation, rescaled in memory and written back. In the
 * two-element arrays, index 0 is the unsaturated group and index 1 the saturated one.
 */
#include "compilers/stats/StatOMatic.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}
void Gauge(double N, double Total)
{
    if (Current_Logger) Current_Logger->Percent(N, Total);
}
// Without a logger there is nothing to ask, so the run goes on to its end.
bool Aborted() { return Current_Logger && Current_Logger->Aborted(); }

// Doubles near 1.7e308 lie about 2e292 apart, so the tolerance amounts to an exact match; a marker
// that has been scaled, say halved, no longer counts as one.
bool No_Value(double v) { return std::fabs(v - StatOMatic_No_Value) < 1e-7; }

// Value holds the reading until both groups are measured; Process_Borehole then overwrites it with
// the rescaled one.
struct TPoint {
    double Depth, Value;
    bool Saturated;
};

}  // namespace

double StatOMatic_Mid_Line(std::vector<double> v, TAverageMethod Method)
{
    if (v.empty()) return StatOMatic_No_Value;
    const std::size_t n = v.size();
    switch (Method) {
    case amMedian:
        std::sort(v.begin(), v.end());
        // An even count gives the lower of the two middle values, not their average: for 1, 2, 3,
        // 4 the index is (4 - 1) / 2 = 1 and the result 2.
        return v[(n - 1) / 2];
    case amMode: {
        const auto [lo_it, hi_it] = std::minmax_element(v.begin(), v.end());
        const double lo = *lo_it, range = *hi_it - lo;
        // All values equal: the value itself.
        if (range == 0) return lo;
        // The range is cut into 100 bins, so the mode is approximate. For 0, 10, 10, 20 the two
        // tens fall at 49.5, rounded to bin 50, and the result is 50 * 20 / 99 = 10.1.
        int count[100] = {};
        for (double x : v) ++count[static_cast<int>(std::lround((x - lo) / range * 99))];
        // The strict comparison lets the lowest bin win a tie.
        int best = 0;
        for (int b = 1; b < 100; ++b)
            if (count[b] > count[best]) best = b;
        return best * range / 99 + lo;
    }
    // Serves amMean; Process_Borehole settles a constant or a Location field itself before it
    // would call here.
    default: {
        double sum = 0;
        for (double x : v) sum += x;
        return sum / static_cast<double>(n);
    }
    }
}

namespace {

// Sample deviation; a single value has none (the no-value marker).
double Sample_Deviation(const std::vector<double>& v)
{
    if (v.empty()) return StatOMatic_No_Value;
    // One value gives 0, which Process_Borehole treats like the marker. Otherwise 2, 4, 6 give
    // squares summing to 8 and sqrt(8 / 2) = 2.
    if (v.size() < 2) return 0;
    double mean = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(v.size());
    double ss = 0;
    for (double x : v) ss += (x - mean) * (x - mean);
    return std::sqrt(ss / static_cast<double>(v.size() - 1));
}

}  // namespace

// An identifier cannot be bound as a parameter, so the name is matched against the table's real
// columns before it enters SQL text. The result carries the table's spelling, not the caller's.
std::string TStatOMatic::Location_Field(const std::string& Name) const
{
    std::vector<std::string> fields;
    db.dmConnection.GetFieldNames("", "", "Location", "", fields);
    for (const std::string& f : fields)
        if (Same_Text(f, Name)) return db.dmConnection.QuoteIdentifier(f);
    throw std::runtime_error("\"" + Name + "\" is not a field of the Location table.");
}

// A missing track or an abort returns false, while a bad field name or an unknown borehole throws.
// Boreholes finished before an abort keep their new points, since they are committed one by one.
bool TStatOMatic::Process(int Logs)
{
    Say("Processing Statistical Resampling of P-Data");
    if (fPDataTrack < 0) {
        Say("Error: No P-Data track was set to work with.");
        return false;
    }
    if (fOutputTrack < 0) {
        Say("Error: No P-Data output track was set to work with.");
        return false;
    }
    // Every field name is checked before anything is read or written.
    std::string select;
    const std::string* in_fields[2] = {&fDbInField, &fDbInFieldSat};
    const TAverageMethod methods[2] = {fAverageMethod, fAverageMethodSat};
    for (int g = 0; g < 2; ++g)
        if (methods[g] == amDbField) {
            if (in_fields[g]->empty()) throw std::runtime_error("No database field was set for Average.");
            select += Location_Field(*in_fields[g]) + ", ";
        }
    // Called for its check alone; the quoted name is built again for the update.
    if (fSaveMidLine) Location_Field(fDbOutField);
    if (fSaveMidLineSat) Location_Field(fDbOutFieldSat);
    // Another scope processes nothing and still counts as success, after the checks above have
    // run.
    if (Logs < 0 || Logs > 2) return true;

    std::vector<TLocation> boreholes;
    {
        std::unique_ptr<TDataSet> q;
        std::vector<TVariant> params;
        std::string sql = "SELECT " + select + "{id BhId}, {id Name}, {id Enabled} FROM {id Location}";
        if (Logs == 0) {
            const int id = db.GetBoreholeByName(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""));
            if (id < 0) throw std::runtime_error("No working borehole was set.");
            sql += " WHERE {id BhId} = :BhId";
            params.push_back(TVariant(id));
        } else {
            sql += " ORDER BY {id Name}";
        }
        db.dmConnection.ExecSQL(sql, q, params);
        for (q->First(); !q->Eof(); q->Next()) {
            if (Logs == 1 && !q->FieldByName("Enabled").AsBoolean()) continue;
            TLocation bh{q->FieldByName("BhId").AsInteger(), q->FieldByName("Name").AsString(), {0, 0}};
            // The mid-line columns come first in the SELECT, in group order. If the saturated
            // group alone uses a field, k is still 0 when g is 1, so column 0 lands in In[1].
            int k = 0;
            for (int g = 0; g < 2; ++g)
                if (methods[g] == amDbField) bh.In[g] = q->Fields()[k++].AsFloat();
            boreholes.push_back(bh);
        }
    }
    for (const TLocation& bh : boreholes) {
        if (Aborted()) return false;
        if (!Process_Borehole(bh)) return false;
    }
    return true;
}

bool TStatOMatic::Process_Borehole(const TLocation& Bh)
{
    fBhId = Bh.BhId;
    TFDConnection& c = db.dmConnection;
    // The destructor marks the borehole for recalculation on every way out, including an abort or
    // an exception. Declared before the transaction guard, it runs after the guard is gone.
    struct TMark {
        Tdmf& db;
        int id;
        ~TMark() { db.SetNeedXYZCalc(id, true); }
    } mark{db, Bh.BhId};

    // Start depth and saturation of each interval. An interval reaches down to the next start, so
    // a gap belongs to the interval above it.
    std::vector<std::pair<double, bool>> tops;
    if (fIDataTrack >= 0) {
        std::unique_ptr<TDataSet> q;
        c.ExecSQL("SELECT {id Depth1}, {id Value} FROM {id Interval} WHERE {id BhId} = :B AND {id IntervalTypeId} = :T "
                  "ORDER BY {id Depth1}, {id Depth2}",
                  q, {TVariant(Bh.BhId), TVariant(fIDataTrack)});
        for (q->First(); !q->Eof(); q->Next())
            tops.emplace_back(q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat() > 0);
        // Depths from the surface to the first interval count as unsaturated.
        if (!tops.empty() && tops.front().first > 0) tops.insert(tops.begin(), {0.0, false});
    }

    std::vector<TPoint> points;
    {
        std::unique_ptr<TDataSet> q;
        c.ExecSQL("SELECT {id Depth}, {id Value} FROM {id Point} WHERE {id BhId} = :B AND {id PointTypeId} = :T "
                  "ORDER BY {id Value}",
                  q, {TVariant(Bh.BhId), TVariant(fPDataTrack)});
        std::vector<std::pair<double, double>> raw;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->Fields()[1].IsNull()) continue;
            raw.emplace_back(q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat());
        }
        Say("Writing new track for " + Bh.Name);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (Aborted()) return false;
            Gauge(static_cast<double>(i + 1), static_cast<double>(raw.size()));
            auto [depth, value] = raw[i];
            // Outliers are pulled to the nearer limit, not dropped. std::clamp needs its limits in
            // order, so reversed ones are swapped: with 5 and 2, a value of 9 becomes 5.
            if (fFiltered) value = std::clamp(value, std::min(fLowFilter, fHighFilter), std::max(fLowFilter, fHighFilter));
            if (No_Value(value)) continue;
            bool saturated = false;
            if (!tops.empty()) {
                // Depths at or below the last start fit no pair and keep this state. With starts 0
                // (dry), 10 (wet) and 25 (dry), depth 12 is saturated and depth 30 is not.
                saturated = tops.back().second;
                for (std::size_t k = 0; k + 1 < tops.size(); ++k)
                    if (tops[k].first <= depth && depth < tops[k + 1].first) {
                        saturated = tops[k].second;
                        break;
                    }
            }
            points.push_back({depth, value, saturated});
        }
    }

    double mid[2], dev[2];
    const TAverageMethod methods[2] = {fAverageMethod, fAverageMethodSat};
    const double constants[2] = {fAverage, fAverageSat};
    for (int g = 0; g < 2; ++g) {
        std::vector<double> v;
        for (const TPoint& p : points)
            if (p.Saturated == (g == 1)) v.push_back(p.Value);
        // The deviation is taken around the group's mean, whichever mid-line method is chosen.
        dev[g] = Sample_Deviation(v);
        // An empty group gets the marker even when a constant or a field was chosen, and that
        // marker is what a requested mid-line save stores.
        if (v.empty()) mid[g] = StatOMatic_No_Value;
        else if (methods[g] == amConstant) mid[g] = constants[g];
        else if (methods[g] == amDbField) mid[g] = Bh.In[g];
        else mid[g] = StatOMatic_Mid_Line(v, methods[g]);
    }
    fStdDev = dev[0], fStdDevSat = dev[1];
    for (TPoint& p : points) {
        const int g = p.Saturated ? 1 : 0;
        p.Value = No_Value(dev[g]) || std::fabs(dev[g]) < 1e-7 ? StatOMatic_No_Value : (p.Value - mid[g]) / dev[g];
    }

    TTransaction_Guard transaction(c);
    // The input points are already in memory, so an output track equal to the input track has its
    // points replaced by the rescaled ones.
    c.ExecSQL("DELETE FROM {id Point} WHERE {id BhId} = :B AND {id PointTypeId} = :T",
              {TVariant(Bh.BhId), TVariant(fOutputTrack)});
    for (const TPoint& p : points)
        c.ExecSQL("INSERT INTO {id Point}( {id Depth}, {id BhId}, {id PointTypeId}, {id Value} ) VALUES( :Depth, :B, :T, "
                  ":Val )",
                  {TVariant(p.Depth), TVariant(Bh.BhId), TVariant(fOutputTrack), TVariant(p.Value)});
    if (fSaveMidLine || fSaveMidLineSat) {
        std::string set;
        // Parameters are pushed in the order their placeholders appear: :val1, :val2, then :B.
        std::vector<TVariant> params;
        if (fSaveMidLine) {
            set = Location_Field(fDbOutField) + " = :val1";
            params.push_back(TVariant(mid[0]));
        }
        if (fSaveMidLineSat) {
            set += (set.empty() ? "" : ", ") + Location_Field(fDbOutFieldSat) + " = :val2";
            params.push_back(TVariant(mid[1]));
        }
        params.push_back(TVariant(Bh.BhId));
        c.ExecSQL("UPDATE {id Location} SET " + set + " WHERE {id BhId} = :B", params);
    }
    transaction.Commit();
    return true;
}

bool Run_StatOMatic()
{
    if (!dmf || !dmf->Connected()) {
        Say("Error: No borehole database is open.");
        return false;
    }
    const std::string s = "STATOMATIC";
    try {
        TStatOMatic st(*dmf);
        const auto track = [&](const std::string& key, TDataTrackType type) {
            const std::string name = Read_Opt_String(s, key, "");
            return name.empty() ? -1 : dmf->GetTrackId(name, type);
        };
        st.fPDataTrack = track("INPUT_TRACK", dttPData);
        st.fOutputTrack = track("OUTPUT_TRACK", dttPData);
        const char* prefix[2] = {"", "SAT_"};
        for (int g = 0; g < 2; ++g) {
            const std::string p = prefix[g];
            // Clamping keeps the cast inside the enum: a stored 7 becomes 4, amDbField.
            const auto method = static_cast<TAverageMethod>(std::clamp(Read_Opt_Int(s, p + "MID_LINE_CHOICE", 0), 0, 4));
            (g ? st.fAverageMethodSat : st.fAverageMethod) = method;
            if (method == amConstant) {
                const double v = Read_Opt_Float(s, p + "CONSTANT_VALUE", 0);
                g ? st.SetAverageConstantSat(v) : st.SetAverageConstant(v);
            } else if (method == amDbField) {
                const std::string f = Read_Opt_String(s, p + "IN_FIELD_NAME", "");
                g ? st.SetDbInFieldSat(f) : st.SetDbInField(f);
            }
            // SetDbOutField turns the save on just for a non-empty name, so the flag is set here
            // as well and Process checks the name whatever it holds.
            if (Read_Opt_Bool(s, p + "SAVE_MIDLINE", false)) {
                const std::string f = Read_Opt_String(s, p + "OUT_FIELD_NAME", "");
                (g ? st.fSaveMidLineSat : st.fSaveMidLine) = true;
                g ? st.SetDbOutFieldSat(f) : st.SetDbOutField(f);
            }
        }
        // Without this option the track stays -1, no intervals are read and the points all fall
        // into the unsaturated group.
        if (Read_Opt_Bool(s, "USE_SATURATION", false)) st.fIDataTrack = track("SATURATION_TRACK", dttIData);
        st.SetFilter(Read_Opt_Bool(s, "USE_OUTLIERS", false), Read_Opt_Float(s, "LOW_OUTLIER_FILTER", 0),
                     Read_Opt_Float(s, "HIGH_OUTLIER_FILTER", 0));
        return st.Process(Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 0));
    } catch (const std::exception& e) {
        Say(std::string("Error: ") + e.what());
        return false;
    }
}
