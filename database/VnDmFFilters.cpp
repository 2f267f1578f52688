// Downhole measurements as commands read them: the values of one borehole and one I-Data,
// T-Data or P-Data type with the value cutoffs, replacements, date window and lithology or
// stratigraphy filter of the command's options applied, handed over as a table detached from
// the database; and the value range of a type over one borehole or every enabled one.
//
// Cutoffs and the date window go into the query (discarded rows are never fetched); values are
// bound, dates through the {d}/{dt} escapes. Replacements and the layer filter work on the copy.

#include "database/VnDmF.h"

#include "core/Conversions.h"

#include <cmath>
#include <utility>

namespace {

// What differs between the three numeric kinds.
struct TFilterKind {
    const char* Select;
    // Begins with a comma because it is appended directly to Select.
    const char* Xyz;
    const char* From;
    // The kinds use the same parameter names, BhId and TypeId, so that one routine can bind them
    // all.
    const char* Where;
    const char* Order;
    // True when a row has a single Depth instead of Depth1 and Depth2, which decides how the layer
    // filter reads it.
    bool Points;
};

constexpr TFilterKind kIData{"SELECT {id Depth1}, {id Depth2}, {id Value} ",
                             ", {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2} ",
                             "  FROM {id Interval} ",
                             " WHERE (({id BhId} = :BhId) and ({id IntervalTypeId} = :TypeId)) ",
                             " ORDER BY {id Depth1}, {id Depth2} ",
                             false};
// SampleDate is both selected and sorted on, since one interval can be sampled many times.
constexpr TFilterKind kTData{"SELECT {id Depth1}, {id Depth2}, {id SampleDate}, {id Value} ",
                             ", {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2} ",
                             "  FROM {id TmInterval} ",
                             " WHERE (({id BhId} = :BhId) and ({id TmIntervalTypeId} = :TypeId)) ",
                             " ORDER BY {id Depth1}, {id Depth2}, {id SampleDate} ",
                             false};
constexpr TFilterKind kPData{"SELECT {id Depth}, {id Value} ",
                             ", {id X}, {id Y}, {id Z} ",
                             "  FROM {id Point} ",
                             " WHERE ({id BhId} = :BhId) and ({id PointTypeId} = :TypeId) ",
                             " ORDER BY {id Depth} ",
                             true};

// The lithology/stratigraphy filter's choices.
struct TLayerFilter {
    // The public methods fill this struct by position, so the order of the fields must match their
    // braced lists.
    bool On;
    int Kind;
    int Lith_Unit;
    double G_Min, G_Max;
    int Strat_Unit;
};

using TParams = std::vector<std::pair<std::string, TVariant>>;

// The value cutoffs of step 4, added to the WHERE line.
void Add_Cutoffs(const TG_Filter& f, std::string& where, TParams& params)
{
    // Cutoffs that are switched on still have no effect while filter_g is off.
    if (!f.filter_g || (!f.discard_lows && !f.discard_highs)) return;
    // BETWEEN keeps values equal to a cutoff, while the single comparisons drop them: with a low
    // cutoff of 5, a value of 5 stays if a high cutoff is also set and goes if it is not. Rows
    // with a null Value fail each of these conditions and drop out too.
    if (f.discard_lows && f.discard_highs) {
        where += " AND ( {id Value} BETWEEN :LowCutoff AND :HighCutoff ) ";
        params.emplace_back("LowCutoff", TVariant(f.discard_lows_cutoff));
        params.emplace_back("HighCutoff", TVariant(f.discard_highs_cutoff));
    } else if (f.discard_lows) {
        where += " AND ( {id Value} > :LowCutoff ) ";
        params.emplace_back("LowCutoff", TVariant(f.discard_lows_cutoff));
    } else {
        where += " AND ( {id Value} < :HighCutoff ) ";
        params.emplace_back("HighCutoff", TVariant(f.discard_highs_cutoff));
    }
}

// A TDateTime counts days, so multiplying by 86400000 gives milliseconds; 0.5 becomes 43200000.
// Rounding keeps tiny floating-point differences from making equal moments look different.
bool Same_Millisecond(TDateTime a, TDateTime b) { return std::llround(a * 86400000.0) == std::llround(b * 86400000.0); }

// The date window: an open start is exclusive, an open end inclusive, a closed window holds both.
void Add_Date_Window(TDateTime beg_date, TDateTime end_date, bool Include_Time, std::string& where)
{
    // Zero or a negative date means that side of the window is open; with both open the query gets
    // no date condition.
    const bool has_beg = beg_date > 0, has_end = end_date > 0;
    if (!has_beg && !has_end) return;
    // Start and end at the same moment become a plain equality instead of a window.
    if (has_beg && Same_Millisecond(beg_date, end_date))
        where += " AND ( {id SampleDate} = " + SQL_Date_Literal(beg_date, Include_Time) + " ) ";
    else if (has_beg && has_end)
        where += " AND ( {id SampleDate} BETWEEN " + SQL_Date_Literal(beg_date, Include_Time) + " AND " +
                 SQL_Date_Literal(end_date, Include_Time) + " ) ";
    else if (has_beg)
        where += " AND ( {id SampleDate} > " + SQL_Date_Literal(beg_date, Include_Time) + " ) ";
    else
        where += " AND ( {id SampleDate} <= " + SQL_Date_Literal(end_date, Include_Time) + " ) ";
}

// Step 6: values below the low threshold, then (the new value) above the high one, replaced.
void Replace_Values(const TG_Filter& f, TDataSet& t)
{
    if (!f.filter_g || (!f.replace_lows && !f.replace_highs)) return;
    // The reference is taken once and follows the cursor, so it reads the current row on each
    // pass.
    TField& value = t.FieldByName("Value");
    for (t.First(); !t.Eof(); t.Next()) {
        // A null is not a low value and stays null.
        if (value.IsNull()) continue;
        double v = value.AsFloat();
        const double old = v;
        // The second test sees the result of the first. With lows below 1 replaced by 100 and
        // highs above 50 replaced by 50, a value of 0.2 becomes 100 and ends as 50.
        if (f.replace_lows && v < f.replace_lows_cutoff) v = f.replace_lows_replacement;
        if (f.replace_highs && v > f.replace_highs_cutoff) v = f.replace_highs_replacement;
        // Rows whose value did not change are not put through an edit and post.
        if (v == old) continue;
        // The edit touches only the detached table, so the stored measurements keep their values.
        t.Edit();
        value.SetAsFloat(v);
        t.Post();
    }
    t.First();
}

// Step 7: rows that no interval of the filter overlaps are deleted; a point counts as the
// interval of 0.0002 around its depth.
void Apply_Layer_Filter(Tdmf& dm, int BhId, const TLayerFilter& lf, bool Points, TDataSet& t)
{
    if (!lf.On) return;
    // An empty statement means the filter kind is not known. Raising an error here keeps
    // unfiltered rows from being handed over as if they had been filtered.
    const std::string sql = dm.GetLithStratFilterSQL(BhId, lf.Kind, lf.Lith_Unit, lf.G_Min, lf.G_Max, lf.Strat_Unit);
    if (sql.empty()) DatabaseError("Unknown lithology or stratigraphy filter (" + std::to_string(lf.Kind) + ").");
    std::vector<std::pair<double, double>> keep;
    {
        // The query lives only in this block and is gone before the rows are examined.
        TFDQuery q(&dm.dmConnection);
        q.SetSQL(sql);
        q.Open();
        // The first two columns are read by position as the top and base of an interval, so the
        // statement must return them in that order.
        for (q.First(); !q.Eof(); q.Next()) keep.emplace_back(q.Fields()[0].AsFloat(), q.Fields()[1].AsFloat());
    }
    t.First();
    // If no interval was found, no row can overlap and the table ends up empty.
    while (!t.Eof()) {
        double d1 = 0, d2 = 0;
        if (Points) {
            const double d = t.FieldByName("Depth").AsFloat();
            // A depth of 12.5 is tested as 12.4999 to 12.5001, which gives a point some thickness
            // to overlap with.
            d1 = d - 0.0001;
            d2 = d + 0.0001;
        } else {
            d1 = t.FieldByName("Depth1").AsFloat();
            d2 = t.FieldByName("Depth2").AsFloat();
        }
        bool overlaps = false;
        for (const auto& [a, b] : keep)
            if (Intervals_Overlap(a, b, d1, d2)) {
                overlaps = true;
                break;
            }
        // Deleting already brings the following row under the cursor, so moving on as well would
        // skip a row untested.
        if (overlaps) t.Next();
        else t.Delete();
    }
    t.First();
}

// The order of the steps matters. Cutoffs test the stored values inside the query, replacements
// then work on what was fetched, and the layer filter comes last. A discarded value is therefore
// never replaced, and a replacement may lie outside the cutoffs without being dropped. The caller
// owns the returned table.
std::unique_ptr<TFDMemTable> Filter_Values(Tdmf& dm, const TFilterKind& k, int BhId, int TypeId, const TG_Filter& G_Filter,
                                           const TLayerFilter& lf, bool include_xyz, const std::string& date_window)
{
    // -1 stands for the borehole current in the location list. Current_Log gives -1 itself when
    // there is none, and the query then runs with that id.
    if (BhId == -1) BhId = dm.Current_Log();
    std::string select = k.Select;
    if (include_xyz) select += k.Xyz;
    // The date window is ready-made SQL text, empty for the kinds without dates.
    std::string where = std::string(k.Where) + date_window;
    TParams params{{"BhId", TVariant(BhId)}, {"TypeId", TVariant(TypeId)}};
    Add_Cutoffs(G_Filter, where, params);
    std::unique_ptr<TFDMemTable> t = Copy_Query_Rows(dm.dmConnection, select + "\n" + k.From + "\n" + where + "\n" + k.Order, params);
    Replace_Values(G_Filter, *t);
    Apply_Layer_Filter(dm, BhId, lf, k.Points, *t);
    return t;
}

// The names of one kind's value range statement.
struct TLimitKind {
    // Supplies the Name that is returned with the range.
    const char* Type_Table;
    const char* Data_Table;
    // The column that joins the two tables, so it must have the same name in both.
    const char* Type_Id;
};

// Returns false when nothing matches, leaving MinVal at 1e27 and MaxVal at -1e27, an inverted
// range that callers must not use as real limits. On success bhName receives the Name of the data
// type. A BhId of -1 does not mean the current borehole here, unlike in Filter_Values.
bool Value_Range(TFDConnection& c, const TLimitKind& k, int TypeId, bool Positive, std::string& bhName, double& MinVal,
                 double& MaxVal, int BhId)
{
    bhName.clear();
    MinVal = 1e27;
    MaxVal = -1e27;
    const std::string type = Id_Macro(k.Type_Table), data = Id_Macro(k.Data_Table), type_id = Id_Macro(k.Type_Id);
    // Any negative id asks for every enabled borehole, which needs the Location join.
    const bool enabled = BhId < 0;
    std::string sql = " SELECT " + type + ".{id Name}, Min({id Value}) AS MinOfValue, Max({id Value}) AS MaxOfValue FROM ";
    // The bracket opened here is closed by the second enabled branch below, so the two must change
    // together.
    if (enabled) sql += " {id Location} INNER JOIN (";
    sql += "   " + data + " INNER JOIN " + type + " ON " + data + "." + type_id + " = " + type + "." + type_id + " ";
    if (enabled) sql += ") ON " + data + ".{id BhId} = {id Location}.{id BhId} ";
    sql += " WHERE (" + type + "." + type_id + " = :TypeId)";
    // These parameters carry no names and are matched by position, so they must be added in the
    // order in which :TypeId and :BhId appear in the text.
    std::vector<TVariant> params{TVariant(TypeId)};
    if (enabled) {
        sql += " AND ({id Location}.{id Enabled} = {l True})";
    } else {
        sql += " AND (" + data + ".{id BhId} = :BhId)";
        params.emplace_back(BhId);
    }
    // Zero is excluded along with the negatives: values -3, 0, 2 and 8 give the range 2 to 8.
    if (Positive) sql += " AND ( {id Value}>0 )";
    // Grouping by name means that no matching rows give an empty result, which the end-of-data
    // test below catches.
    sql += " GROUP BY " + type + ".{id Name}";
    std::unique_ptr<TDataSet> q;
    c.ExecSQL(sql, q, params);
    q->First();
    // A type whose rows hold no value has no range either.
    if (q->Eof() || q->FieldByName("MinOfValue").IsNull()) return false;
    bhName = q->Fields()[0].AsString();
    MinVal = q->FieldByName("MinOfValue").AsFloat();
    MaxVal = q->FieldByName("MaxOfValue").AsFloat();
    return true;
}

}  // namespace

std::unique_ptr<TFDMemTable> Tdmf::filter_idata(int BhId, int IntervalTypeId, const TG_Filter& G_Filter, bool Lith_Strat_Filter,
                                                int Lith_Strat_Filter_Type, int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                                double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, bool include_xyz)
{
    return Filter_Values(*this, kIData, BhId, IntervalTypeId, G_Filter,
                         {Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit, Lith_Strat_Filter_G_Min,
                          Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit},
                         include_xyz, std::string());
}

// Same path as the other two kinds, with the date window turned into SQL text first. Include_Time
// affects only how the window's dates are written, not which columns are returned.
std::unique_ptr<TFDMemTable> Tdmf::filter_tdata(int BhId, int TmIntervalTypeId, TDateTime beg_date, TDateTime end_date,
                                                const TG_Filter& G_Filter, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                                int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                                double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, bool include_xyz,
                                                bool Include_Time)
{
    std::string window;
    Add_Date_Window(beg_date, end_date, Include_Time, window);
    return Filter_Values(*this, kTData, BhId, TmIntervalTypeId, G_Filter,
                         {Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit, Lith_Strat_Filter_G_Min,
                          Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit},
                         include_xyz, window);
}

std::unique_ptr<TFDMemTable> Tdmf::filter_pdata(int BhId, int PointTypeId, const TG_Filter& G_Filter, bool Lith_Strat_Filter,
                                                int Lith_Strat_Filter_Type, int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                                double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, bool include_xyz)
{
    return Filter_Values(*this, kPData, BhId, PointTypeId, G_Filter,
                         {Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit, Lith_Strat_Filter_G_Min,
                          Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit},
                         include_xyz, std::string());
}

// IntervalId is the id of a data type, matched against IntervalTypeId, not the id of a single
// interval row.
bool Tdmf::Get_Idata_Limits(int IntervalId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId)
{
    return Value_Range(dmConnection, {"IntervalType", "Interval", "IntervalTypeId"}, IntervalId, Positive, bhName, MinVal, MaxVal, BhId);
}

bool Tdmf::Get_Tdata_Limits(int TmIntervalId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId)
{
    return Value_Range(dmConnection, {"TmIntervalType", "TmInterval", "TmIntervalTypeId"}, TmIntervalId, Positive, bhName, MinVal,
                       MaxVal, BhId);
}

bool Tdmf::Get_Pdata_Limits(int PointId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId)
{
    return Value_Range(dmConnection, {"PointType", "Point", "PointTypeId"}, PointId, Positive, bhName, MinVal, MaxVal, BhId);
}
