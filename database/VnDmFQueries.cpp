// The read-only queries of the commands: collars in output coordinates, picks, layer
// intervals, populations, the project summary and the layer type tables.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/ProjectDb.h"
#include "settings/Format_Args.h"
#include "settings/ProjectData.h"

// Runs the project's queries and mostly hands the rows out as detached client datasets that the
// caller owns. This helper binds the parameters by name, copies the rows and makes the copy
// editable. The collar methods depend on that: they select spare columns named Project..., then
// walk the copy and overwrite them with computed coordinates, leaving the database untouched.
// Interval methods return the copied rows as they are, while the population methods fill reference
// arguments. GetUnits differs in returning an open query that still depends on dmConnection.
std::unique_ptr<TClientDataSet> Copy_Query_Rows(TFDConnection& c, const std::string& sql, const std::vector<std::pair<std::string, TVariant>>& params)
{
    TFDQuery q(&c);
    q.SetSQL(sql);
    for (const auto& [name, value] : params) q.ParamByName(name).SetValue(value);
    q.Open();
    auto result = std::make_unique<TClientDataSet>();
    result->CopyDataSet(q, true);
    if (!result->Active()) result->Open();
    // Copied fields may carry the query's read-only and required flags; without clearing them,
    // writing the computed columns or posting a row with nulls could be refused.
    for (int i = 0; i < result->FieldCount(); ++i) {
        result->Fields()[i].SetReadOnly(false);
        result->Fields()[i].SetRequired(false);
    }
    result->First();
    return result;
}

namespace {

// Both texts are lowered first, so "name" is found in "{id Name}".
bool Has_Text_No_Case(const std::string& text, const std::string& part)
{
    return Lower_Case(text).find(Lower_Case(part)) != std::string::npos;
}

}  // namespace

// ---- collars ----

std::unique_ptr<TClientDataSet> Tdmf::BoreholeData(TIncludeBoreholes IncludeBHs, const std::string& ExtraFieldName,
                                                   const std::string& BoleholeName)
{
    // Returns one row for each chosen borehole in id order, with stored values next to computed
    // ones. ibhCurrent with an empty name adds no condition and therefore returns all boreholes.
    std::string first = "SELECT {id BhId}, {id Enabled}, {id Name}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}, "
                        "{id CollarElevation}, {id Orientation}, {id SymbolTypeId}, {id Color}, ";
    // An extra column already present in the list is not selected again.
    if (!ExtraFieldName.empty() && !Has_Text_No_Case(first, ExtraFieldName)) first += Id_Macro(ExtraFieldName) + ", ";
    // The aliases only reserve numeric columns of the right type; the elevations in them are
    // overwritten in the loop below.
    std::string sql = first + "\n  {id Elevation} as ProjectX, {id Elevation} as ProjectY, {id Elevation} as ProjectZ, \n"
                              "  {id CollarElevation} as ProjectCE, {id Elevation} as ProjectTD \n FROM {id Location}";
    std::vector<std::pair<std::string, TVariant>> params;
    if (IncludeBHs == ibhCurrent && !BoleholeName.empty()) {
        sql += "\n WHERE ({id Name} = :Name)";
        params.emplace_back("Name", TVariant(BoleholeName));
    } else if (IncludeBHs == ibhEnabled) {
        sql += "\n WHERE {id Enabled} = {l True}";
    }
    sql += "\n ORDER BY {id BhId}";
    auto result = Copy_Query_Rows(dmConnection, sql, params);
    for (result->First(); !result->Eof(); result->Next()) {
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        // Reads the stored collar fields of the current row, which stay unchanged, so computed and
        // stored values can be compared afterwards.
        Proj().Compute_Collar(*result, x, y, z, td, ce);
        result->Edit();
        result->FieldByName("ProjectX").SetAsFloat(x);
        result->FieldByName("ProjectY").SetAsFloat(y);
        result->FieldByName("ProjectZ").SetAsFloat(z);
        result->FieldByName("ProjectCE").SetAsFloat(ce);
        result->FieldByName("ProjectTD").SetAsFloat(td);
        result->Post();
    }
    result->First();
    return result;
}

// Like BoreholeData, but ProjectX and ProjectY receive longitude and latitude. Only enabled
// boreholes qualify: a negative BhId returns all of them, and the id of a disabled one gives an
// empty result.
std::unique_ptr<TClientDataSet> Tdmf::BoreholeData_dd(int BhId)
{
    std::string sql = "SELECT {id BhId}, {id Enabled}, {id Name}, {id Easting}, {id Northing}, \n"
                      "{id Elevation}, {id TotalDepth}, {id CollarElevation}, {id Orientation}, {id SymbolTypeId}, {id Color}, {id GEIcon}, \n"
                      "{id Elevation} as ProjectX, {id Elevation} as ProjectY, {id Elevation} as ProjectZ, \n"
                      "{id Elevation} as ProjectTD, {id CollarElevation} as ProjectCE \n FROM {id Location}\n WHERE {id Enabled} = {l True}";
    std::vector<std::pair<std::string, TVariant>> params;
    if (BhId >= 0) {
        sql += "\n AND {id BhId} = :BhId";
        params.emplace_back("BhId", TVariant(BhId));
    }
    sql += "\n ORDER BY {id BhId}";
    auto result = Copy_Query_Rows(dmConnection, sql, params);
    for (result->First(); !result->Eof(); result->Next()) {
        double lon = 0, lat = 0, z = 0, td = 0, ce = 0;
        Proj().Compute_Collar_DD(*result, lon, lat, z, td, ce);
        result->Edit();
        result->FieldByName("ProjectX").SetAsFloat(lon);
        result->FieldByName("ProjectY").SetAsFloat(lat);
        result->FieldByName("ProjectZ").SetAsFloat(z);
        result->FieldByName("ProjectTD").SetAsFloat(td);
        result->FieldByName("ProjectCE").SetAsFloat(ce);
        result->Post();
    }
    result->First();
    return result;
}

// The inner join keeps just the boreholes that have a WellPick row, whether enabled or not. A
// borehole with several such rows appears once for each.
std::unique_ptr<TClientDataSet> Tdmf::BoreHolePicks()
{
    auto result = Copy_Query_Rows(
        dmConnection,
        "SELECT {id Location}.{id BhId}, {id Enabled}, {id Name}, {id Easting}, {id Northing}, \n"
        "  {id Elevation}, {id TotalDepth}, {id CollarElevation}, {id Orientation}, {id SymbolTypeId}, {id Color}, \n"
        "  {id Elevation} AS ProjectX, {id Elevation} AS ProjectY, {id Elevation} AS ProjectZ, \n"
        "  {id CollarElevation} AS ProjectCE, {id Elevation} AS ProjectTD \n"
        " FROM {id Location} INNER JOIN {id WellPick} ON {id Location}.{id BhId}={id WellPick}.{id BhId} ORDER BY {id Location}.{id BhId}",
        {});
    for (result->First(); !result->Eof(); result->Next()) {
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        Proj().Compute_Collar(*result, x, y, z, td, ce);
        // The row must be in edit state before its computed fields are set, and each row is posted
        // before the cursor moves on.
        result->Edit();
        result->FieldByName("ProjectX").SetAsFloat(x);
        result->FieldByName("ProjectY").SetAsFloat(y);
        result->FieldByName("ProjectZ").SetAsFloat(z);
        result->FieldByName("ProjectCE").SetAsFloat(ce);
        result->FieldByName("ProjectTD").SetAsFloat(td);
        result->Post();
    }
    result->First();
    return result;
}

// ---- intervals ----

std::unique_ptr<TClientDataSet> Tdmf::StratPicks()
{
    // Limits the stratigraphy intervals to boreholes in WellPick and adds the layer's name. Within
    // a borehole the rows follow the type's GValue, not depth. The parentheses around the first
    // join are needed by Access, which does not accept two joins in a row without them.
    return Copy_Query_Rows(dmConnection,
                     "SELECT {id Stratigraphy}.{id BhId}, {id Stratigraphy}.{id Depth1}, {id Stratigraphy}.{id Depth2}, "
                     "{id Stratigraphy}.{id StratTypeId}, \n"
                     "{id Stratigraphy}.{id x1}, {id Stratigraphy}.{id y1}, {id Stratigraphy}.{id z1}, {id Stratigraphy}.{id x2}, "
                     "{id Stratigraphy}.{id y2}, {id Stratigraphy}.{id z2}, {id StratType}.{id Name} \n"
                     " FROM ({id Stratigraphy} INNER JOIN {id WellPick} ON {id Stratigraphy}.{id BhId}={id WellPick}.{id BhId})  \n"
                     " INNER JOIN {id StratType} ON {id Stratigraphy}.{id StratTypeId}={id StratType}.{id StratTypeId}  \n"
                     " ORDER BY {id Stratigraphy}.{id BhId}, {id StratType}.{id GValue}",
                     {});
}

// Same selection and ordering as StratPicks, over the ZerezIviriigraphy and ZerezIviriType tables.
// The column order matches too, apart from the name of the type id.
std::unique_ptr<TClientDataSet> Tdmf::ZerezIviriPicks()
{
    return Copy_Query_Rows(dmConnection,
                     "SELECT {id ZerezIviriigraphy}.{id BhId}, {id ZerezIviriigraphy}.{id Depth1}, {id ZerezIviriigraphy}.{id Depth2}, "
                     "{id ZerezIviriigraphy}.{id ZerezIviriTypeId}, \n"
                     "{id ZerezIviriigraphy}.{id x1}, {id ZerezIviriigraphy}.{id y1}, {id ZerezIviriigraphy}.{id z1}, "
                     "{id ZerezIviriigraphy}.{id x2}, {id ZerezIviriigraphy}.{id y2}, {id ZerezIviriigraphy}.{id z2}, "
                     "{id ZerezIviriType}.{id Name} \n"
                     " FROM ({id ZerezIviriigraphy} INNER JOIN {id WellPick} ON {id ZerezIviriigraphy}.{id BhId}={id WellPick}.{id BhId})  \n"
                     " INNER JOIN {id ZerezIviriType} ON {id ZerezIviriigraphy}.{id ZerezIviriTypeId}={id ZerezIviriType}.{id ZerezIviriTypeId}  \n"
                     " ORDER BY {id ZerezIviriigraphy}.{id BhId}, {id ZerezIviriType}.{id GValue}",
                     {});
}

// Unlike StratPicks there is no join to WellPick, so boreholes without a pick are included. An
// interval whose type id has no match in StratType is dropped by the inner join.
std::unique_ptr<TClientDataSet> Tdmf::StratData()
{
    return Copy_Query_Rows(dmConnection,
                     "SELECT {id BhId}, {id StratType}.{id Name}, {id Depth1}, {id Depth2}, {id Stratigraphy}.{id StratTypeId}, "
                     "{id x1}, {id y1}, {id z1}, {id x2}, {id y2}, {id z2} \n FROM {id Stratigraphy} \n"
                     " INNER JOIN {id StratType} ON {id Stratigraphy}.{id StratTypeId}={id StratType}.{id StratTypeId}  \n"
                     " ORDER BY {id BhId}, {id GValue}",
                     {});
}

// Counterpart of StratData for the ZerezIviri tables, with the name in the same second column and
// the rows again ordered by borehole and GValue.
std::unique_ptr<TClientDataSet> Tdmf::ZerezIviriData()
{
    return Copy_Query_Rows(dmConnection,
                     "SELECT {id BhId}, {id ZerezIviriType}.{id Name}, {id Depth1}, {id Depth2}, "
                     "{id ZerezIviriigraphy}.{id ZerezIviriTypeId}, {id x1}, {id y1}, {id z1}, {id x2}, {id y2}, {id z2} \n"
                     " FROM {id ZerezIviriigraphy} \n"
                     " INNER JOIN {id ZerezIviriType} ON {id ZerezIviriigraphy}.{id ZerezIviriTypeId}={id ZerezIviriType}.{id ZerezIviriTypeId}  \n"
                     " ORDER BY {id BhId}, {id GValue}",
                     {});
}

// A negative id returns all boreholes; 0 and above selects one. Rows are sorted by depth within
// each borehole, so a caller can walk the intervals in order, and GValue comes from the joined
// type table.
std::unique_ptr<TClientDataSet> Tdmf::LithData(int id)
{
    std::string sql = "SELECT {id BhId}, {id Depth1}, {id Depth2}, {id GValue}, {id Lithology}.{id LithTypeId}\n"
                      " FROM {id Lithology} INNER JOIN {id LithType} ON {id Lithology}.{id LithTypeId}={id LithType}.{id LithTypeId}";
    std::vector<std::pair<std::string, TVariant>> params;
    if (id >= 0) {
        sql += "\n WHERE {id BhId} = :BhId";
        params.emplace_back("BhId", TVariant(id));
    }
    return Copy_Query_Rows(dmConnection, sql + "\n ORDER BY {id BhId}, {id Depth1}, {id Depth2}", params);
}

// Takes id in the same way as LithData. No type table is joined, so rows carry only
// WellConstTypeId, and nothing fixes their order within one borehole.
std::unique_ptr<TClientDataSet> Tdmf::WellConstData(int id)
{
    std::string sql = "SELECT {id BhId}, {id Depth1}, {id Depth2}, {id Diameter1}, {id Diameter2}, {id Offset}, {id WellConstTypeId}, "
                      "{id Comment}, {id x1}, {id y1}, {id z1}, {id x2}, {id y2}, {id z2} \n FROM {id WellConstruction} ";
    std::vector<std::pair<std::string, TVariant>> params;
    if (id >= 0) {
        sql += "\n WHERE {id BhId} = :BhId";
        params.emplace_back("BhId", TVariant(id));
    }
    return Copy_Query_Rows(dmConnection, sql + "\n ORDER BY {id BhId}", params);
}

// ---- populations ----

void Tdmf::GetPopMinMaxPoint(const std::string& TableName, int BhId, int& Population, double& MinVal, double& MaxVal)
{
    // The outputs keep these zeros when the borehole has no records. Because of GROUP BY the query
    // then returns no row at all, where a plain Count would return one row holding 0.
    Population = 0;
    MinVal = MaxVal = 0;
    std::unique_ptr<TDataSet> row;
    dmConnection.ExecSQL("SELECT Count(*) AS Population, Min({id Depth}) AS MinDepth, Max({id Depth}) AS MaxDepth  FROM " +
                             Id_Macro(TableName) + " WHERE {id BhId}= :BhId  GROUP BY {id BhId} ",
                         row, {TVariant(BhId)});
    if (row->IsEmpty()) return;
    Population = row->Fields()[0].AsInteger();
    MinVal = row->Fields()[1].AsFloat();
    MaxVal = row->Fields()[2].AsFloat();
}

// Finds the overall depth span from both ends of the intervals, so it also holds when Depth1 is
// the deeper end. MinDt and MaxDt stay 0 unless AddDate is set.
void Tdmf::GetPopMinMaxInterval(const std::string& TableName, int BhId, int& Population, double& MinVal, double& MaxVal,
                                double& MinDt, double& MaxDt, bool AddDate)
{
    Population = 0;
    MinVal = MaxVal = MinDt = MaxDt = 0;
    std::string sql = "SELECT Count(*) AS Population,  Min({id Depth1}) AS MinOfD1, Max({id Depth1}) AS MaxOfD1, "
                      "Min({id Depth2}) AS MinOfD2, Max({id Depth2}) AS MaxOfD2";
    // Adds result columns 5 and 6, which the date part below reads by position.
    if (AddDate) sql += ", Min({id SampleDate}) AS MinOfT, Max({id SampleDate}) AS MaxOfT";
    sql += " FROM " + Id_Macro(TableName) + " WHERE {id BhId}= :BhId  GROUP BY {id BhId} ";
    std::unique_ptr<TDataSet> row;
    dmConnection.ExecSQL(sql, row, {TVariant(BhId)});
    if (row->IsEmpty()) return;
    Population = row->Fields()[0].AsInteger();
    // Returns the lower or higher of two values, ignoring a null one; two nulls give 0.
    auto pick = [](const TField& a, const TField& b, bool lower) {
        if (a.IsNull()) return b.IsNull() ? 0.0 : b.AsFloat();
        double v = a.AsFloat();
        if (!b.IsNull() && (lower ? b.AsFloat() < v : b.AsFloat() > v)) v = b.AsFloat();
        return v;
    };
    // Intervals 0 to 10 and 10 to 25 give columns 0, 10, 10 and 25. The minimum is picked from 0
    // and 10, giving 0, and the maximum from 10 and 25, giving 25.
    MinVal = pick(row->Fields()[1], row->Fields()[3], true);
    MaxVal = pick(row->Fields()[2], row->Fields()[4], false);
    if (AddDate) {
        const TField& lo = row->Fields()[5];
        const TField& hi = row->Fields()[6];
        // SQLite has no date type of its own, so its dates are read as ISO text; other databases
        // return date values, with null becoming 0.
        if (dmConnection.RDBMSKind() == mkSQLite) {
            MinDt = ISO_Date_Text_To_Date(lo.AsString());
            MaxDt = ISO_Date_Text_To_Date(hi.AsString());
        } else {
            MinDt = lo.IsNull() ? 0 : lo.AsDateTime();
            MaxDt = hi.IsNull() ? 0 : hi.AsDateTime();
        }
    }
}

// ---- summary ----

std::vector<std::string> Tdmf::Statistics()
{
    // Builds the summary as text lines: the project extent first, then a block for each of three
    // data kinds. The extent covers enabled boreholes only, while the value figures below take in
    // all rows of their tables.
    std::vector<std::string> lines{"Project Dimensions"};
    xyz_type hi{0, 0, 0}, lo{0, 0, 0};
    GetProjLimits(*this, Proj(), hi, lo, ibhEnabled);
    lines.push_back(Format_Args("%15s : Min = %12f, Max = %12f", {"X (Easting)  ", lo.X, hi.X}));
    lines.push_back(Format_Args("%15s : Min = %12f, Max = %12f", {"Y (Northing) ", lo.Y, hi.Y}));
    lines.push_back(Format_Args("%15s : Min = %12f, Max = %12f", {"Z (Elevation)", lo.Z, hi.Z}));
    // Measured in plan from X and Y alone: an extent of 3 by 4 gives 5, whatever the elevations.
    lines.push_back(Format_Args("Diagonal Distance = %f", {Distance_2D(hi.X, hi.Y, lo.X, lo.Y)}));
    for (TDataTrackType kind : {dttIData, dttTData, dttPData}) {
        lines.emplace_back();
        lines.emplace_back(DataTrackDescription[kind]);
        const std::string t = DataTrackTable[kind];
        // The related names follow from the data table's name: "Interval" leads to "IntervalType"
        // and "IntervalTypeId". A new kind must keep to this pattern to be usable here.
        const std::string data = Id_Macro(t), types = Id_Macro(t + "Type"), key = Id_Macro(t + "TypeId");
        std::unique_ptr<TDataSet> rows;
        // The inner join leaves out types without values, and grouping by name merges types that
        // share one.
        dmConnection.ExecSQL("SELECT {id Name}, Min({id Value}) AS MinOfValue, Max({id Value}) AS MaxOfValue,\n"
                             " Count(*) AS CntOfValue, Avg({id Value}) AS {id Average} \n FROM " +
                                 data + " INNER JOIN " + types + " ON " + data + "." + key + " = " + types + "." + key +
                                 " \n GROUP BY {id Name}",
                             rows);
        // Fields are read by position, so the order of the SELECT list and of the format arguments
        // must stay in step.
        for (rows->First(); !rows->Eof(); rows->Next())
            lines.push_back(Format_Args("%15s : Min = %12f, Max = %12f, Population = %6d, Average = %12f",
                                        {rows->Fields()[0].AsString(), rows->Fields()[1].AsFloat(), rows->Fields()[2].AsFloat(),
                                         rows->Fields()[3].AsInteger(), rows->Fields()[4].AsFloat()}));
    }
    return lines;
}

// ---- type tables ----

std::unique_ptr<TFDQuery> Tdmf::GetUnits(const std::string& TableName, bool Show_All, const std::string& OrderBy)
{
    // An empty sort column means Name. Table and column names cannot be bound as parameters, so
    // they are built into the SQL through Id_Macro.
    const std::string order = OrderBy.empty() ? std::string("Name") : OrderBy;
    // The query uses dmConnection directly, so the caller must release it before that connection
    // goes away.
    auto q = std::make_unique<TFDQuery>(&dmConnection);
    q->SetSQL("SELECT * FROM " + Id_Macro(TableName) + " " + (Show_All ? std::string() : "WHERE {id ShowInLegend} = {l True}") +
              " ORDER BY " + Id_Macro(order));
    q->Open();
    // Called by hand, since this query is created here and is given no event handler.
    fkAfterOpen(*q);
    return q;
}

// Translates the layer kind into its table name and leaves the rest to the overload above.
std::unique_ptr<TFDQuery> Tdmf::GetUnits(TLayerTrackType UnitType, bool Show_All, const std::string& OrderBy)
{
    // Checked before the table lookup, because an unknown kind has no type table to query.
    if (UnitType == lttUnknown) throw EAssertionFailed("GetUnits needs a layer kind");
    return GetUnits(LayerTrackTypeTable[UnitType], Show_All, OrderBy);
}
