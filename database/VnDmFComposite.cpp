// Interval compositing: the values of one I-Data type composited over new depth intervals of
// each borehole (the intervals of a stratigraphic unit, elevation steps, depth steps, the whole
// borehole, or the part between two grid surfaces) and stored as another I-Data type.
//
// Nothing reaches the database before the whole run has succeeded: the run reads inside one
// transaction (method 4 may bring a borehole's stored positions up to date on the way), and
// only a complete result is written and committed; every other end rolls back. The output
// type's rows are replaced only in the boreholes the run walks.

#include "database/VnDmF.h"

#include "database/Composite_Levels.h"
#include "database/DensityComposite.h"
#include "database/Grid_Surfaces.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>

namespace {

// The lower limit also refuses the -1e27 that stands for null in the density weighting. NaN fails
// through isfinite.
bool Valid(double v) { return std::isfinite(v) && v > -9.99999e26; }
// NaN fails too, so a null total depth read through Float_Or_NaN is refused like a zero or
// negative one.
bool Positive_Finite(double v) { return std::isfinite(v) && v > 0; }

// Carries null through the calculation as NaN, which the checks further on can recognise; a 0
// would look like a real depth or grade.
double Float_Or_NaN(const TField& f) { return f.IsNull() ? std::nan("") : f.AsFloat(); }

struct TInputRow {
    double Depth1, Depth2, Value;  // NaN where the column is null
};

// One finished composite, kept in memory until Write stores the whole result.
struct TCompositeRow {
    int BhId;
    double Depth1, Depth2, Value;
};

// Raised by the run to end it after its error was reported.
struct TRunEnded {};

// Does not return. The exception unwinds to IDataComposite, which rolls back and swallows it, so
// the user sees this one message.
void Report(const std::string& Text)
{
    Devavu_Error(Text, 0);
    throw TRunEnded();
}

// One compositing job. Prepare must come before Run, as it builds the borehole query. Run then
// takes each borehole through Rows for its input, Composites for the new intervals and one of the
// two weightings for the grades; Add collects the results in list_, and Write stores them at the
// end.
class TCompositeRun {
public:
    TCompositeRun(Tdmf& dm, int InTrack, int OutTrack, int Method, const std::string& StratUnit, double Elevation, double ElevIncr,
                  double DepthIncr, double Gap_Grade, int BoreOpts, bool UseDensity, int DensityTrack)
        : dm_(dm), in_(InTrack), out_(OutTrack), method_(Method), unit_(StratUnit), elevation_(Elevation), elev_incr_(ElevIncr),
          depth_incr_(DepthIncr), gap_(Gap_Grade), bore_opts_(BoreOpts), use_density_(UseDensity), density_(DensityTrack)
    {
        list_.reserve(64);
    }

    void Prepare(const std::string& Upper_Grid_Name, const std::string& Lower_Grid_Name);
    void Run();

private:
    std::vector<TInputRow> Rows(int TypeId, int BhId);
    std::vector<std::pair<double, double>> Composites(int BhId, double Collar, double TD);
    std::vector<std::pair<double, double>> Elevation_Composites(int BhId, double Collar, double TD);
    std::vector<std::pair<double, double>> Grid_Composites(int BhId, double TD);
    void Length_Weighted(int BhId, const std::vector<TInputRow>& Input, const std::vector<std::pair<double, double>>& Comps);
    void Density_Weighted(int BhId, const std::vector<TInputRow>& Input, const std::vector<std::pair<double, double>>& Comps);
    void Add(int BhId, double Top, double Base, double Value);
    void Write(const std::vector<int>& Walked);

    Tdmf& dm_;
    int in_, out_, method_;
    std::string unit_;
    double elevation_, elev_incr_, depth_incr_, gap_;
    int bore_opts_;
    bool use_density_;
    int density_;

    // The unit's id and query are filled by Prepare for method 0 alone, the two surfaces below for
    // method 4 alone.
    int unit_id_ = 0;
    std::string unit_sql_;
    TGrid_Surface upper_, lower_;
    std::string boreholes_sql_;
    std::vector<TVariant> borehole_params_;
    // Results of all boreholes, grouped by borehole because Run finishes one before it starts the
    // next. Write relies on that grouping.
    std::vector<TCompositeRow> list_;
};

// Settles what does not depend on a single borehole: the unit, the grids and the choice of
// boreholes. It runs before the transaction is opened, so a failure here has nothing to roll back.
void TCompositeRun::Prepare(const std::string& Upper_Grid_Name, const std::string& Lower_Grid_Name)
{
    if (method_ == 0) {
        // A setting decides which of the two stratigraphies is meant; table, type table and id
        // field have to change together.
        const bool strat = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
        const std::string table = strat ? "Stratigraphy" : "ZerezIviriigraphy";
        const std::string types = strat ? "StratType" : "ZerezIviriType";
        const std::string id = strat ? "StratTypeId" : "ZerezIviriTypeId";
        // The unit name is bound as a parameter, so a quote in it cannot break the statement.
        // Table and field names cannot be bound and go through Id_Macro instead.
        const TVariant found = dm_.dmConnection.ExecSQLScalar(
            "SELECT " + Id_Macro(id) + " FROM " + Id_Macro(types) + " WHERE {id Name} = :Name", {TVariant(unit_)});
        if (found.IsNull()) Report("The stratigraphic unit \"" + unit_ + "\" was not found.\"");
        unit_id_ = found.AsInteger();
        // Built once here and run for each borehole with its own BhId.
        unit_sql_ = "SELECT {id Depth1}, {id Depth2} FROM " + Id_Macro(table) + " WHERE " + Id_Macro(id) +
                    " = :UnitId AND {id BhId} = :BhId ORDER BY {id Depth1}, {id Depth2}";
    }
    if (method_ == 4) {
        const TGrid_Surface_Loader& load = Grid_Surface_Loader();
        // The loader is a callable that may be empty, so it is tested before it is called.
        if (!load) Report("Loading grid files is not built yet.");
        // The loader reports why a grid does not load.
        upper_ = load(Upper_Grid_Name);
        if (!upper_) throw TRunEnded();
        lower_ = load(Lower_Grid_Name);
        if (!lower_) throw TRunEnded();
    }
    // Run reads the id, the elevation and the total depth from this query, whichever condition is
    // added below.
    boreholes_sql_ = "SELECT {id BhId}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth} FROM {id Location}";
    switch (bore_opts_) {
    case 0:
        boreholes_sql_ += " WHERE {id Name} = :Name";
        borehole_params_.emplace_back(Read_Current_Borehole_Name(""));
        break;
    case 1: boreholes_sql_ += " WHERE {id Enabled} = {l True} ORDER BY {id BhId}"; break;
    case 2: boreholes_sql_ += " ORDER BY {id BhId} "; break;
    default:
        Devavu_Error_Fmt("Unknown Borehole option given (%d).", {bore_opts_});
        throw TRunEnded();
    }
}

// Reads one I-Data type of one borehole, for the input as well as for the density. The order by
// Depth1 is a promise to Length_Weighted, which stops at the first row below its composite.
std::vector<TInputRow> TCompositeRun::Rows(int TypeId, int BhId)
{
    std::unique_ptr<TDataSet> q;
    dm_.dmConnection.ExecSQL("SELECT {id Depth1}, {id Depth2}, {id Value} FROM {id Interval} WHERE ({id IntervalTypeId} = :TypeId) "
                             "AND ({id BhId} = :BhId) ORDER BY {id Depth1}, {id Depth2}",
                             q, {TVariant(TypeId), TVariant(BhId)});
    std::vector<TInputRow> rows;
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({Float_Or_NaN(q->Fields()[0]), Float_Or_NaN(q->Fields()[1]), Float_Or_NaN(q->Fields()[2])});
    return rows;
}

// Gives the new intervals as pairs of top and base in depth. An empty result makes Run pass over
// the borehole.
std::vector<std::pair<double, double>> TCompositeRun::Composites(int BhId, double Collar, double TD)
{
    std::vector<std::pair<double, double>> out;
    switch (method_) {
    case 0: {
        std::unique_ptr<TDataSet> q;
        dm_.dmConnection.ExecSQL(unit_sql_, q, {TVariant(unit_id_), TVariant(BhId)});
        for (q->First(); !q->Eof(); q->Next()) {
            const TField& d1 = q->Fields()[0];
            const TField& d2 = q->Fields()[1];
            // An open top starts at depth 0 and an open base ends at the total depth. If that is
            // null as well, the base is NaN, no input row compares as overlapping it, and the unit
            // yields no composite.
            out.emplace_back(d1.IsNull() ? 0.0 : d1.AsFloat(), d2.IsNull() ? TD : d2.AsFloat());
        }
        break;
    }
    case 1: return Elevation_Composites(BhId, Collar, TD);
    case 2:
        if (Positive_Finite(TD)) {
            // Rounding up lets the last step reach past the total depth: 25 with steps of 10 gives
            // ceil(2.5) = 3 steps, 0 to 10, 10 to 20 and 20 to 30. Each bound is a product and not
            // a running sum, so rounding errors do not pile up and one base equals the next top
            // exactly.
            const long long n = static_cast<long long>(std::ceil(TD / depth_incr_));
            for (long long k = 0; k < n; ++k) out.emplace_back(k * depth_incr_, (k + 1) * depth_incr_);
        }
        break;
    case 3:
        if (Positive_Finite(TD)) out.emplace_back(0.0, TD);
        break;
    // This is method 4; IDataComposite has already refused numbers outside 0 to 4.
    default: return Grid_Composites(BhId, TD);
    }
    return out;
}

// Levels are absolute elevations; the path is placed at the collar's elevation and extends
// along its last direction beyond TD. A composite reaching above the collar starts at depth 0;
// one wholly above the collar does not exist.
std::vector<std::pair<double, double>> TCompositeRun::Elevation_Composites(int BhId, double Collar, double TD)
{
    std::vector<std::pair<double, double>> out;
    // Without a collar elevation or a total depth the levels cannot be turned into depths, so the
    // borehole gets no composites and the run goes on.
    if (!Valid(Collar) || !Positive_Finite(TD)) return out;
    std::unique_ptr<TWorm> worm = dm_.MakeAWorm(BhId, TD, wtNormal, 0, -1);
    // The path stays at x and y of 0, since it is asked for nothing but the relation of depth and
    // elevation.
    worm->Convert_Worm(1.0, {0, 0, Collar}, 0);
    const double T = Composite_Top_Level(elevation_, elev_incr_, Collar);
    const double L = Composite_Bottom_Level(elevation_, elev_incr_, worm->Depth_To_Elevation(TD));
    // Rounded and not cut off, so that a quotient of 2.9999999 from floating point still counts as
    // 3 steps.
    const long long n = std::llround(std::fabs(T - L) / elev_incr_);
    for (long long k = 0; k < n; ++k) {
        // Levels go down from T. With T at 110, steps of 10 and a collar at 105, a vertical hole
        // has its first composite from 110 to 100, which is depth -5 to 5 and is stored as 0 to 5.
        const double top = worm->Elevation_To_Depth(T - k * elev_incr_);
        const double base = worm->Elevation_To_Depth(T - (k + 1) * elev_incr_);
        if (base <= 0) continue;
        out.emplace_back(std::max(top, 0.0), base);
    }
    return out;
}

// Samples the path and keeps the span from the first to the last depth that lies between the two
// surfaces.
std::vector<std::pair<double, double>> TCompositeRun::Grid_Composites(int BhId, double TD)
{
    std::vector<std::pair<double, double>> out;
    // Unlike the step methods, which skip such a borehole, a bad total depth ends the whole run
    // here. The exception passes through IDataComposite to its caller after the rollback.
    if (!Positive_Finite(TD)) throw Exception(Format_Args("LCW: invalid total depth for borehole ID %d. Output data were not changed.", {BhId}));
    double z_conversion = 0;
    std::unique_ptr<TWorm> worm = dm_.GetAnOutputWorm(z_conversion, BhId, 1);
    if (!worm) throw Exception(Format_Args("LCW: no borehole path for ID %d. Output data were not changed.", {BhId}));
    if (!Positive_Finite(z_conversion)) throw Exception("LCW: invalid depth conversion. Output data were not changed.");
    double low = 0, high = 0;
    bool any = false;
    // One sample for each whole unit of depth and one at the end: a total depth of 12.4 gives
    // samples at 0, 1 and so on to 12, then 12.4. The bounds found are therefore no finer than one
    // unit.
    const long long samples = static_cast<long long>(std::ceil(TD));
    for (long long k = 0; k <= samples; ++k) {
        const double d = std::min(static_cast<double>(k), TD);
        // The path expects converted depths, while d stays in the unit of the stored depths
        // because it becomes the bounds of the composite.
        const TWormRec p = worm->Depth_To_XYZ(d * z_conversion);
        const double up = upper_(p.x, p.y), lo = lower_(p.x, p.y);
        // A sample counts only where both grids have a value and the upper one is not below the
        // lower.
        if (!Valid(up) || !Valid(lo) || up < lo) continue;
        // The small tolerance keeps a point that lies on a surface from being lost to rounding.
        const bool under_upper = up >= p.z || std::fabs(p.z - up) <= 1e-8;
        const bool over_lower = p.z >= lo || std::fabs(p.z - lo) <= 1e-8;
        if (!under_upper || !over_lower) continue;
        // There is one span for each borehole. If samples 3 to 6 and 9 to 11 lie between the
        // surfaces, the result is 3 to 11.
        if (!any) low = high = d;
        low = std::min(low, d);
        high = std::max(high, d);
        any = true;
    }
    // A single matching sample has no length and gives no composite.
    if (any && high > low) out.emplace_back(low, high);
    return out;
}

// Rows without a value or depths add nothing, so their length counts as gap.
void TCompositeRun::Length_Weighted(int BhId, const std::vector<TInputRow>& Input, const std::vector<std::pair<double, double>>& Comps)
{
    // Sums value times overlap in S and overlap in W. For a composite of 0 to 10 with a gap grade
    // of 0.5, input 0 to 4 of value 2 and 6 to 12 of value 3 give S = 8 + 12 and W = 4 + 4. The 2
    // uncovered units add 1, so the grade is 21 / 10 = 2.1.
    for (const auto& [top, base] : Comps) {
        double S = 0, W = 0;
        for (const TInputRow& r : Input) {
            // Must come before the sums, since one NaN would make the whole composite NaN.
            if (std::isnan(r.Depth1) || std::isnan(r.Depth2) || std::isnan(r.Value)) continue;
            const double d1 = r.Depth1, d2 = r.Depth2, v = r.Value;
            if (d2 < top) continue;
            // The cases are row inside the composite, row covering it, row across its top and row
            // across its base. They form one chain so that a row that fits two of them, such as
            // one with equal bounds, is counted once.
            if (d1 >= top && d2 <= base) {
                S += v * (d2 - d1);
                W += d2 - d1;
            } else if (d1 <= top && d2 >= base) {
                S += v * (base - top);
                W += base - top;
            } else if (d1 < top && top < d2 && d2 <= base) {
                S += v * (d2 - top);
                W += d2 - top;
            } else if (top <= d1 && d1 < base && d2 > base) {
                S += v * (base - d1);
                W += base - d1;
            } else if (d1 > base) {
                // Rows come sorted by top, so all later ones start below this composite too.
                break;
            }
        }
        // A composite that meets no input is left out; the gap grade fills holes but does not
        // create a row on its own.
        if (W > 0) {
            S += gap_ * ((base - top) - W);
            Add(BhId, top, base, S / (base - top));
        }
    }
}

// Prepares input and density rows for Density_Weighted_Composite, which works out the grade. The
// density is read once for the borehole and used for all its composites.
void TCompositeRun::Density_Weighted(int BhId, const std::vector<TInputRow>& Input, const std::vector<std::pair<double, double>>& Comps)
{
    auto intervals = [](const std::vector<TInputRow>& rows) {
        std::vector<TCompositeInterval> out;
        // Null travels as -1e27 in these intervals instead of NaN; the number lies below the limit
        // in Valid.
        auto or_null = [](double v) { return std::isnan(v) ? -1e27 : v; };
        for (const TInputRow& r : rows) out.push_back({or_null(r.Depth1), or_null(r.Depth2), or_null(r.Value)});
        return out;
    };
    const std::vector<TCompositeInterval> assay = intervals(Input);
    const std::vector<TCompositeInterval> density = intervals(Rows(density_, BhId));
    for (const auto& comp : Comps) {
        // Named copies: clang before 16 cannot capture structured bindings in a lambda.
        const double top = comp.first, base = comp.second;
        // Composites that no input interval reaches are skipped, as in the length weighting.
        // Touching at a bound is not an overlap, and the value of the interval is not looked at
        // here.
        const bool overlapped =
            std::any_of(assay.begin(), assay.end(), [&](const TCompositeInterval& a) { return a.Bottom > top && a.Top < base; });
        if (!overlapped) continue;
        double grade = 0;
        std::string message;
        // A composite that cannot be weighted ends the run for all boreholes, with the reason in
        // the message.
        if (!Density_Weighted_Composite(assay, density, top, base, gap_, grade, message))
            Report(Format_Args("Density weighting: borehole ID %d, composite %g to %g: %s Output data were not changed.",
                               {BhId, top, base, message}));
        Add(BhId, top, base, grade);
    }
}

// Last gate before the result list. A bad composite ends the run instead of being dropped, so a
// partial result is not stored.
void TCompositeRun::Add(int BhId, double Top, double Base, double Value)
{
    if (!std::isfinite(Top) || !std::isfinite(Base) || !(Top < Base) || !Valid(Value))
        Report(Format_Args("LCW: invalid composite for borehole ID %d. Output data were not changed.", {BhId}));
    list_.push_back({BhId, Top, Base, Value});
}

// Has to run inside the transaction that IDataComposite opens, because Write deletes before it
// inserts.
void TCompositeRun::Run()
{
    std::vector<int> walked;
    std::unique_ptr<TDataSet> boreholes;
    dm_.dmConnection.ExecSQL(boreholes_sql_, boreholes, borehole_params_);
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        const int bh = boreholes->FieldByName("BhId").AsInteger();
        // Noted before the input is looked at, so a borehole without input or composites still
        // loses its old output rows.
        walked.push_back(bh);
        const std::vector<TInputRow> input = Rows(in_, bh);
        if (input.empty()) continue;
        const std::vector<std::pair<double, double>> comps =
            Composites(bh, Float_Or_NaN(boreholes->FieldByName("Elevation")), Float_Or_NaN(boreholes->FieldByName("TotalDepth")));
        if (comps.empty()) continue;
        if (use_density_) Density_Weighted(bh, input, comps);
        else Length_Weighted(bh, input, comps);
    }
    // Stops before Write, so a run without any result does not wipe the existing output.
    if (list_.empty()) Report("No LCW composites were produced. Output data were not changed.");
    Write(walked);
}

// Replaces the output rows with two array commands, one set of parameters for each borehole to
// clear and one for each composite to insert. Neither array is empty, since Run comes here only
// with results, and a result implies a walked borehole.
void TCompositeRun::Write(const std::vector<int>& Walked)
{
    TFDCommand del(&dm_.dmConnection);
    del.SetCommandText("DELETE FROM {id Interval} WHERE {id IntervalTypeId} = :TypeId AND {id BhId} = :BhId");
    // The array needs its size before values are assigned by index.
    del.Params().SetArraySize(static_cast<int>(Walked.size()));
    for (size_t i = 0; i < Walked.size(); ++i) {
        del.ParamByName("TypeId").SetAsIntegers(static_cast<int>(i), out_);
        del.ParamByName("BhId").SetAsIntegers(static_cast<int>(i), Walked[i]);
    }
    del.Execute(static_cast<int>(Walked.size()));

    TFDCommand ins(&dm_.dmConnection);
    ins.SetCommandText("INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}, {id Value}) "
                       "VALUES( :BhId, :TypeId, :Depth1, :Depth2, :Value )");
    for (const char* f : {"Depth1", "Depth2", "Value"}) ins.ParamByName(f).DataType = ftFloat;
    ins.Params().SetArraySize(static_cast<int>(list_.size()));
    std::vector<int> marked;
    for (size_t i = 0; i < list_.size(); ++i) {
        const TCompositeRow& r = list_[i];
        const int row = static_cast<int>(i);
        ins.ParamByName("BhId").SetAsIntegers(row, r.BhId);
        ins.ParamByName("TypeId").SetAsIntegers(row, out_);
        ins.ParamByName("Depth1").SetAsFloats(row, r.Depth1);
        ins.ParamByName("Depth2").SetAsFloats(row, r.Depth2);
        ins.ParamByName("Value").SetAsFloats(row, r.Value);
        // Comparing with the last entry is enough to list each borehole once, because the results
        // are grouped by borehole. Boreholes that only lost rows are not marked.
        if (marked.empty() || marked.back() != r.BhId) marked.push_back(r.BhId);
    }
    ins.Execute(static_cast<int>(list_.size()));
    // The new rows have no positions yet.
    dm_.SetNeedXYZCalc(marked, true);
}

}  // namespace

// Checks the arguments, asks for consent, prepares, and runs the job in one transaction. Refused
// arguments and a refused question return before anything is read or changed.
void Tdmf::IDataComposite(int InTrack, int OutTrack, int Method, const std::string& StratUnit, double Elevation, double ElevIncr,
                          double DepthIncr, double Gap_Grade, const std::string& Upper_Grid_Name, const std::string& Lower_Grid_Name,
                          int BoreOpts, bool UseDensity, int DensityTrack)
{
    const auto error = [](const std::string& Text) { Devavu_Error(Text, 0); };
    if (InTrack < 1 || OutTrack < 1) return error("Choose valid input and output I-Data tracks.");
    if (!Valid(Gap_Grade)) return error("Choose a valid background grade.");
    if (InTrack == OutTrack)
        return error("Input and Output tracks are the same.  You must choose or create a separate track for the output.");
    // The density may come from the input track itself, but not from the track about to be
    // overwritten.
    if (UseDensity && (DensityTrack <= 0 || DensityTrack == OutTrack))
        return error("Choose a density I-Data track different from the output track.");
    // Just the increment of the chosen method is checked. Zero would divide by zero when the steps
    // are counted.
    if ((Method == 1 && !Positive_Finite(ElevIncr)) || (Method == 2 && !Positive_Finite(DepthIncr)))
        return error("Compositing increments must be positive finite numbers.");

    const std::string name = "\"" + Track_Title(dttIData, OutTrack) + "\"";
    // An unattended run cannot answer a question, so it gets a warning in the log and carries on.
    if (DNA && DNA->Batch_Or_Playlist_Mode()) {
        Current_Logger->Add("Warning: Existing " + name + " track will be overwritten during Playlist processing.");
    } else if (Message_Box("Overwrite?", "All of the data for " + name + " track will be deleted. Do you wish to continue?", mtWarning,
                           mbYesNo) != mrYes) {
        return;
    }
    if (Method < 0 || Method > 4) return Devavu_Error_Fmt("Unknown Composition method requested (%d).", {Method});

    TCompositeRun run(*this, InTrack, OutTrack, Method, StratUnit, Elevation, ElevIncr, DepthIncr, Gap_Grade, BoreOpts, UseDensity,
                      DensityTrack);
    try {
        run.Prepare(Upper_Grid_Name, Lower_Grid_Name);
        dmConnection.StartTransaction();
        try {
            run.Run();
            dmConnection.Commit();
        } catch (...) {
            // Rolls back for every kind of exception, TRunEnded included, and hands it on to the
            // outer handlers, which decide whether the caller hears of it.
            dmConnection.Rollback();
            throw;
        }
    } catch (const TRunEnded&) {
    } catch (...) {
        try {
            // Reloaded on failure too, and in its own try block, so that the throw below still
            // passes on the first exception.
            ReLoadTable(dttIData);
        } catch (const Exception&) {
            // The run's own error is the one to raise.
        }
        throw;
    }
    // Reached after a commit and also after a run that ended with a reported error.
    ReLoadTable(dttIData);
}
