/*
 * Fills interval tracks from point tracks or from lithology, one borehole at a time. Both classes
 * hang their work on the TLog_Analyses hooks: Init checks the settings, Process_Log clears the
 * output track in one borehole and writes the new intervals, and Finish recalculates positions.
 * TPdata_2_Idata bins values by depth and reduces each bin with Statistic. The two Run functions
 * fill a lookup keyed by folded type name, hand it to TLith_2_Idata and start Process.
 */
#include "compilers/downhole/Idata_Conversions.h"

#include "compilers/downhole/VnMiniStats.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

// The statistics must have been processed and found non-empty first, since an unknown code returns
// 0 just as a real result might.
double Statistic(const TVnMiniStats& s, int Conversion)
{
    switch (Conversion) {
    case 0: return s.Arithmetic_Mean;
    case 1: return s.Coefficient_of_Variation;
    case 2: return s.Geometric_Mean;
    case 3: return s.Harmonic_Mean;
    case 4: return s.Maximum;
    case 5: return s.Median;
    case 6: return s.Minimum;
    case 7: return s.Mode;
    case 8: return s.Population;
    case 9: return s.Range;
    case 10: return s.Standard_Deviation;
    case 11: return s.Sum;
    case 12: return s.Variance;
    default: return 0;
    }
}

// Names are folded both when a lookup is filled and when it is searched; folding on one side only
// would make types miss their values.
std::string Folded(const std::string& Text) { return QString::fromStdString(Text).toCaseFolded().toStdString(); }

std::string Trimmed(const std::string& Text) { return QString::fromStdString(Text).trimmed().toStdString(); }

// The lithology intervals of every chosen borehole into an interval track, by a value per type.
class TLith_2_Idata : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    int Track = -1;
    bool By_GValue = false;
    // Folded type name: the key table's value text, or the G-value.
    std::map<std::string, std::string> Keys;
    // A negative number stands for a type without a G-value.
    std::map<std::string, double> GValues;

    bool Init() override
    {
        if (!Connection().ExecSQLScalar("SELECT {id IntervalTypeId} FROM {id IntervalType} WHERE {id IntervalTypeId} = :Id",
                                        {TVariant(Track)})
                 .IsNull())
            return true;
        Report_Error("Output I-Data track has not been defined.");
        return false;
    }
    void Process_Log(std::int32_t BhId) override
    {
        if (By_GValue)
            if (Current_Logger)
                Current_Logger->Add("Copying lithology from borehole " + qLocations->FieldByName("Name").AsString() + "...");
        Prepare_IData_Insert(Track, BhId);
        clear_idata_track(Track);
        std::unique_ptr<TDataSet> rows;
        // ORDER BY 3 sorts by the type name, so rows arrive grouped by type and not by depth.
        Connection().ExecSQL("SELECT {id Depth1}, {id Depth2}, {id Name} FROM {id Lithology} INNER JOIN {id LithType} ON "
                             "{id Lithology}.{id LithTypeId}={id LithType}.{id LithTypeId} WHERE {id BhId} = :BhId ORDER BY 3",
                             rows, {TVariant(BhId)});
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string name = rows->Fields()[2].AsString();
            const std::optional<double> value = Value_Of(name);
            if (!value) continue;
            // Stored depths are copied as they are.
            qInsertIData->ParamByName("Depth1").SetValue(rows->Fields()[0].Value());
            qInsertIData->ParamByName("Depth2").SetValue(rows->Fields()[1].Value());
            qInsertIData->ParamByName("Value").SetAsFloat(*value);
            qInsertIData->Execute();
        }
        reset_xyz_recalc_flag();
        qInsertIData.reset();
    }
    void Finish() override
    {
        if (!BhIds.empty()) db.CalcXYZValues(dttIData, {-1}, {Track});
    }

private:
    // An empty result makes the caller skip the interval, which differs from a value of 0, which
    // is written.
    std::optional<double> Value_Of(const std::string& Name) const
    {
        const std::string key = Folded(Name);
        if (By_GValue) {
            const auto g = GValues.find(key);
            if (g == GValues.end() || g->second < 0) return std::nullopt;
            return g->second;
        }
        const auto k = Keys.find(key);
        if (k == Keys.end() || k->second.empty()) return std::nullopt;
        double v = 0;
        const char* end = k->second.data() + k->second.size();
        // from_chars ignores the locale and stops at the first character it cannot use, so ptr
        // must reach the end: "2.5" passes, while "2,5" stops at the comma and "2.5 m" at the
        // blank, and both raise the error.
        const auto [ptr, ec] = std::from_chars(k->second.data(), end, v);
        if (ec != std::errc() || ptr != end)
            throw EConvertError("The key table's value \"" + k->second + "\" of " + Name + " is not a number.");
        return v;
    }
};

}  // namespace

bool TPdata_2_Idata::Init()
{
    if (Pdata_Track == -1) {
        Report_Warning("Input P-Data track does not exist.");
        return false;
    }
    if (Idata_Track == -1) {
        Report_Warning("Output I-Data track has not been defined within I-Data table.");
        return false;
    }
    // A thickness of zero would divide by zero in the rounding and keep the interval loop from
    // advancing.
    if (interval_thickness <= 0) {
        Report_Warning("P-Data to I-Data sample interval must be greater than zero.");
        return false;
    }
    return true;
}

void TPdata_2_Idata::Process_Log(std::int32_t BhId)
{
    std::vector<std::pair<double, double>> points;
    double dmin = 1e27, dmax = -1e27;
    {
        std::unique_ptr<TDataSet> rows = db.Get_PData(BhId, Pdata_Track);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            if (value.IsNull()) continue;
            const double d = Depth_In(rows->FieldByName("Depth").AsFloat());
            points.emplace_back(d, value.AsFloat());
            dmin = std::min(dmin, d);
            dmax = std::max(dmax, d);
        }
    }
    // Returning before the clear leaves existing intervals in place for a borehole without values.
    if (points.empty()) return;
    const double step = interval_thickness;
    // Both ends snap to multiples of the thickness. With thickness 5 and depths 11 to 23, from is
    // 10 and to is 25, so bins start at 10, 15, 20 and 25; the last holds nothing here and is not
    // written.
    const double from = std::nearbyint(dmin / step) * step, to = std::nearbyint(dmax / step) * step;
    Prepare_IData_Insert(Idata_Track, BhId);
    clear_idata_track(Idata_Track);
    TVnMiniStats stats;
    for (double t = from; t <= to; t += step) {
        const double b = t + step;
        stats.Clear();
        // Each bin scans every point, so the points need no sorting. A depth on a boundary counts
        // once, in the deeper bin.
        for (const auto& [d, v] : points)
            if (t <= d && d < b) stats.Add(v);
        stats.Process();
        if (stats.Population > 0) add_idata_record(t, b, Statistic(stats, Conversion));
    }
    reset_xyz_recalc_flag();
    qInsertIData.reset();
}

void TPdata_2_Idata::Finish()
{
    if (!BhIds.empty()) db.CalcXYZValues(dttIData, BhIds, {Idata_Track});
}

bool Run_Lith_To_Idata_By_Key(Tdmf& Database, const std::string& Key_Table, int Track)
{
    TText_Lines lines;
    if (Key_Table.empty() || !Load_Text_List(Key_Table, &lines)) {
        if (Current_Logger) Current_Logger->Add("Error: Unable to load lithology conversion key table: " + Key_Table);
        return false;
    }
    TLith_2_Idata run(Database);
    run.Track = Track;
    run.All_Boreholes = ibhEnabled;
    for (const std::string& line : lines) {
        const std::size_t tab = line.find('\t');
        const std::string name = Folded(Trimmed(line.substr(0, tab)));
        if (name.empty()) continue;
        // emplace keeps the first line of a name, even one without a tab, whose empty value then
        // blocks a later line with a number. Everything after the first tab is the value.
        run.Keys.emplace(name, tab == std::string::npos ? std::string() : Trimmed(line.substr(tab + 1)));
    }
    return run.Process();
}

bool Run_Lith_To_Idata_By_GValue(Tdmf& Database, int Track)
{
    TLith_2_Idata run(Database);
    run.Track = Track;
    run.By_GValue = true;
    run.All_Boreholes = ibhAll;
    std::unique_ptr<TFDQuery> types = Database.GetUnits(lttLith, false, "Name");
    for (types->First(); !types->Eof(); types->Next()) {
        // A null G-value is stored as -1, which Value_Of rejects, and it still blocks a later type
        // of the same folded name.
        const TField& g = types->FieldByName("GValue");
        // The first type of a name counts.
        run.GValues.emplace(Folded(types->FieldByName("Name").AsString()), g.IsNull() ? -1 : g.AsFloat());
    }
    return run.Process();
}
