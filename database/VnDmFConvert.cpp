// Bulk rewrites of stored depths: a Location field, the borehole elevations or every depth of
// the chosen boreholes multiplied by a conversion factor (the database rounds each product),
// and the consolidation of touching or overlapping intervals of one type in a layer table.
// Both mark the boreholes they change for XYZ recalculation and report to the message log.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Tables with a single Depth column; those in the next list have Depth1 and Depth2.
// ConvertDepthFieldValues picks the statement by list, so a table has to stand in the one that
// fits its columns.
constexpr const char* kPointTables[] = {"Fracture", "Symbol", "Vector", "Point", "PText"};
constexpr const char* kIntervalTables[] = {"Aquifer",          "Bitmap",     "RockColor", "Lithology", "Stratigraphy", "ZerezIviriigraphy",
                                           "Pattern",          "WellConstruction", "TmInterval", "TText",  "Interval",  "IText"};
constexpr const char* kZeroFactor = "The conversion factor cannot be equal to zero.";

// Treats anything within 1e-7 of zero as zero, since such a factor would wipe out the depths when
// the product is rounded.
bool Zero_Factor(double f) { return std::fabs(f) <= 1e-7; }

// "{id F} = ({fn ROUND(({id F} * {e factor}), decimals)})"
std::string Rounded_Product(const std::string& Field, const std::string& Factor, int decimals)
{
    // Rounding makes a conversion impossible to undo exactly: 10 times 0.3048 at 2 decimals is
    // stored as 3.05, and 3.05 times 3.28084 comes back as 10.01.
    return Id_Macro(Field) + " = ({fn ROUND((" + Id_Macro(Field) + " * {e " + Factor + "}), " + std::to_string(decimals) + ")})";
}

// Compares without regard to case, as databases may report table names in a different case from
// the lists above.
bool Has_Table(const std::vector<std::string>& tables, const char* name)
{
    return std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return SameTextNoCase(t, name); });
}

void Log_Records(int n, const std::string& table)
{
    if (n == 0) Current_Logger->Add(Format_Args("No %s records were updated.", {table}));
    else if (n == 1) Current_Logger->Add(Format_Args("One %s record was updated.", {table}));
    else Current_Logger->Add(Format_Args("%d %s records were updated.", {n, table}));
}

}  // namespace

// Returns false with the reason in errmsg for bad arguments and for any Exception on the way. The
// Location update and, for options 2 and 3, the depth tables share one transaction, so either all
// of them are converted or none.
bool Tdmf::ConvertLocationFieldValue(int Option, const std::string& FieldName, double ConversionFactor,
                                     TIncludeBoreholes IncludedBoreholes, int BhId, int decimals, std::string& errmsg)
{
    errmsg.clear();
    if (Zero_Factor(ConversionFactor)) {
        errmsg = kZeroFactor;
        return false;
    }
    std::string where;
    // The spelling matters beyond SQL: Depth_Conversion_SQL looks for the text of the BhId
    // condition to tell the two conditions apart. For all boreholes the condition stays empty.
    if (IncludedBoreholes == ibhCurrent) where = "\r\nWHERE ({id BhId} = " + std::to_string(BhId) + ")";
    else if (IncludedBoreholes == ibhEnabled) where = "\r\nWHERE ({id Location}.{id Enabled} = {l True} )";
    // The number goes into the statement as text, so it must have a decimal point whatever the
    // regional settings are.
    const std::string factor = Float_To_Invariant_Text(ConversionFactor);

    dmConnection.StartTransaction();
    try {
        std::string set, title;
        switch (Option) {
        case 0: {
            // The field's existence and type are looked up in the open data set, so it has to be
            // active first.
            if (!qLocData.Active()) SetLocData(Current_Log());
            const TField* field = qLocData.FindField(FieldName);
            // Rounding a product makes sense for floating point fields alone; other types are
            // refused before any statement is built.
            if (!field) errmsg = Format_Args("The field '%s' was not found in the Location table.", {FieldName});
            else if (!IsFloatType(field->DataType())) errmsg = Format_Args("The field '%s' does not contain floating point numbers.", {FieldName});
            if (!errmsg.empty()) {
                dmConnection.Rollback();
                return false;
            }
            set = Rounded_Product(field->FieldName(), factor, decimals);
            title = field->FieldName();
            break;
        }
        case 1:
            set = Rounded_Product("CollarElevation", factor, decimals) + ",\r\n" + Rounded_Product("Elevation", factor, decimals);
            title = "Borehole Elevations";
            break;
        case 2:
            set = Rounded_Product("CollarElevation", factor, decimals) + ",\r\n" + Rounded_Product("Elevation", factor, decimals) + ",\r\n" +
                  Rounded_Product("TotalDepth", factor, decimals);
            title = "Borehole Elevations and Depths";
            // The depth tables are converted before Location, with the same condition. If one of
            // them fails, its exception reaches the handler below and undoes the tables already
            // done.
            ConvertDepthFieldValues(ConversionFactor, where, decimals);
            break;
        case 3:
            set = Rounded_Product("TotalDepth", factor, decimals);
            title = "Depth Fields";
            ConvertDepthFieldValues(ConversionFactor, where, decimals);
            break;
        default:
            errmsg = Format_Args("Unknown conversion request (%d).", {Option});
            dmConnection.Rollback();
            return false;
        }
        // The recalculation flag is set in the same statement, so a borehole cannot get new
        // numbers without it.
        const int n = dmConnection.ExecSQL("UPDATE {id Location} SET " + set + ",\r\n {id NeedXYZCalc} = {l True} " + where);
        if (n == 0) Current_Logger->Add("No boreholes were updated.");
        else if (n == 1) Current_Logger->Add(Format_Args("One borehole was updated. [%s]", {title}));
        else Current_Logger->Add(Format_Args("%d boreholes were updated [%s].", {n, title}));
        // Closed and opened again so that the list of boreholes shows the new values.
        qLocNames.Close();
        qLocNames.Open();
        dmConnection.Commit();
        return true;
    } catch (const Exception& e) {
        errmsg = e.Message();
        dmConnection.Rollback();
        return false;
    }
}

// Builds the UPDATE for one depth table in one of three forms. An empty condition or one on BhId
// can stand directly behind the SET, because the depth table has that column itself. The condition
// on Enabled needs Location, through a join or a subquery.
std::string Depth_Conversion_SQL(const std::string& Table, bool Point, const std::string& Factor, const std::string& Where, int decimals,
                                 TFDRDBMSKind Kind)
{
    const std::string set = Point ? " SET " + Rounded_Product("Depth", Factor, decimals) + " "
                                  : " SET " + Rounded_Product("Depth1", Factor, decimals) + ", " + Rounded_Product("Depth2", Factor, decimals) + " ";
    // A condition on Location columns needs the Location rows beside the table's.
    const bool joined = !Where.empty() && Where.find("({id BhId}") == std::string::npos;
    const std::string t = Id_Macro(Table);
    if (!joined) return "UPDATE " + t + set + Where;
    // Access accepts an UPDATE over a join; the other databases get the boreholes from a subquery
    // instead.
    if (Kind == mkMSAccess) return "UPDATE {id Location} INNER JOIN " + t + " ON {id Location}.{id BhId} = " + t + ".{id BhId} " + set + Where;
    return "UPDATE " + t + set + "WHERE {id BhId} IN (SELECT DISTINCT {id Location}.{id BhId} FROM " + t + " INNER JOIN {id Location} ON " + t +
           ".{id BhId} = {id Location}.{id BhId} " + Where + ")";
}

// Option 2 for all boreholes; the borehole id of 0 is not used in that case.
bool Tdmf::Convert_Elevations_And_Depths(double Factor, int Decimals, std::string& Error)
{
    return ConvertLocationFieldValue(2, std::string(), Factor, ibhAll, 0, Decimals, Error);
}

// Opens no transaction of its own and relies on the caller's. Where is the finished condition
// text, or empty for all boreholes.
void Tdmf::ConvertDepthFieldValues(double ConversionFactor, const std::string& Where, int decimals)
{
    // There is no result to return here, so a zero factor is raised as an exception, which
    // ConvertLocationFieldValue turns into its error text.
    if (Zero_Factor(ConversionFactor)) throw Exception(kZeroFactor);
    const std::string factor = Float_To_Invariant_Text(ConversionFactor);
    std::vector<std::string> tables;
    List_Connection_Tables(dmConnection, tables);
    auto convert = [&](const char* name, bool point) {
        // Tables that this database does not have are passed over, and the rest are still
        // converted.
        if (!Has_Table(tables, name)) return;
        Log_Records(dmConnection.ExecSQL(Depth_Conversion_SQL(name, point, factor, Where, decimals, dmConnection.RDBMSKind())), name);
    };
    for (const char* t : kPointTables) convert(t, true);
    for (const char* t : kIntervalTables) convert(t, false);
}

// ---- consolidation ----

namespace {

// One layer row held in memory. Key and Type stay variants and are compared or bound as they were
// read; Depth2 is a variant so that null remains distinct from 0.
struct TLayerRow {
    TVariant Key;
    TVariant Type;
    int BhId;
    double Depth1;
    TVariant Depth2;
};

// The run's bottom and a row's base compared and written as a value that may be null
// (aquifers and both stratigraphies) or as a number.
bool Nullable_Base(TLayerTrackType Track) { return Track == lttAquifer || Track == lttStrat || Track == lttZerezIviri; }

}  // namespace

// Merges neighbouring rows of one type by extending the first row's base and deleting the others.
// For one type at 0 to 5, 5 to 8 and 10 to 12, the second starts at 5 and joins, the bottom
// becomes 8, and the third starts below it. The result is 0 to 8 and 10 to 12.
void Tdmf::Consolidate(TLayerTrackType Track, TIncludeBoreholes AllHoles, int BoreId, bool Close_Upon_Completion)
{
    if (Track == lttUnknown) throw EArgumentException("No layer table to consolidate.");
    int remembered = -1;
    // An id of -1 means the current borehole, looked up by name and remembered so that the list
    // can return to it at the end.
    if (BoreId == -1) {
        BoreId = GetBoreholeByName(Read_Current_Borehole_Name(""));
        remembered = BoreId;
    }
    const bool nullable = Nullable_Base(Track);
    const std::string table = LayerTrackTable[Track];
    const std::string L = Id_Macro(table), key = Id_Macro(LayerTrackIdField[Track]), type = Id_Macro(LayerTrackTypeIdField[Track]);

    // Closing steps shared by the ways out from here on: no rows, success and failure. The
    // database is opened before the position is restored, because Locate needs the open list.
    auto finish = [&] {
        if (Close_Upon_Completion) OpenDataBase();
        if (AllHoles == ibhCurrent && remembered > 0 && qLocNames.Active()) qLocNames.Locate("BhId", TVariant(remembered));
    };
    try {
        std::string sql = "SELECT " + L + "." + key + ", " + L + "." + type + ", " + L + ".{id BhId}, " + L + ".{id Depth1}, " + L +
                          ".{id Depth2} FROM " + L;
        std::vector<TVariant> params;
        std::string described;
        if (AllHoles == ibhCurrent) {
            sql += "  WHERE " + L + ".{id BhId} = :BhId";
            params.emplace_back(BoreId);
            described = "borehole '" + GetBhName(BoreId) + "'";
        } else if (AllHoles == ibhEnabled) {
            sql += " INNER JOIN {id Location} ON {id Location}.{id BhId}=" + L + ".{id BhId} WHERE {id Enabled} = {l True}";
            described = "enabled boreholes";
        } else {
            described = "all boreholes";
        }
        // The merge compares each row with the ones that follow, so it depends on rows sorted by
        // borehole and then by depth.
        sql += "  ORDER BY " + L + ".{id BhId}, {id Depth1}, {id Depth2} ";
        // All rows are copied first, and the query is released at the end of the inner block,
        // before the same table is updated.
        std::vector<TLayerRow> rows;
        {
            std::unique_ptr<TDataSet> q;
            dmConnection.ExecSQL(sql, q, params);
            for (q->First(); !q->Eof(); q->Next())
                rows.push_back({q->Fields()[0].Value(), q->Fields()[1].Value(), q->Fields()[2].AsInteger(), q->Fields()[3].AsFloat(),
                                q->Fields()[4].Value()});
        }
        if (rows.empty()) {
            finish();
            return;
        }
        Current_Logger->Add("Consolidating \"" + table + "\" values for " + described);

        auto base_number = [](const TVariant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
        // The deeper of two bottoms; a null one gives way to any number.
        auto deeper = [&](const TVariant& a, const TVariant& b) -> TVariant {
            // Two null bottoms stay null in the tables that allow an open base and become 0 in the
            // others.
            if (a.IsNull()) return b.IsNull() && !nullable ? TVariant(0.0) : b;
            if (b.IsNull()) return a;
            return a.AsFloat() >= b.AsFloat() ? a : b;
        };
        // Spares the update when the first row already reaches the deepest base. Where an open
        // base is allowed, null and 0 count as different; elsewhere they are the same.
        auto differs = [&](const TVariant& stored, const TVariant& bottom) {
            if (nullable) {
                if (stored.IsNull() || bottom.IsNull()) return stored.IsNull() != bottom.IsNull();
                return stored.AsFloat() != bottom.AsFloat();
            }
            return base_number(stored) != base_number(bottom);
        };

        TFDCommand update(&dmConnection), remove(&dmConnection);
        update.SetCommandText("UPDATE " + L + " SET {id Depth2} = :Depth2 WHERE " + key + " = :Key");
        // The type is set in advance because the bottom may be null, and a null value does not
        // tell its type.
        update.ParamByName("Depth2").DataType = ftFloat;
        remove.SetCommandText("DELETE FROM " + L + " WHERE " + key + " = :Key");
        const int total = static_cast<int>(rows.size());
        int last_percent = -1;
        size_t i = 0;
        while (i < rows.size()) {
            // One borehole's rows, merged in one transaction.
            size_t end = i;
            while (end < rows.size() && rows[end].BhId == rows[i].BhId) ++end;
            bool changed = false;
            dmConnection.StartTransaction();
            try {
                size_t run = i;
                while (run < end) {
                    TVariant bottom = rows[run].Depth2;
                    if (!nullable && bottom.IsNull()) bottom = TVariant(0.0);
                    size_t next = run + 1;
                    // A row joins when it has the same type and starts at or above the current
                    // bottom, so a row of another type in between ends the run. An open bottom
                    // counts as 0 here: with an open base at 20, a second row at 30 fails 30 <= 0
                    // and stays separate.
                    while (next < end && rows[next].Type == rows[run].Type && rows[next].Depth1 <= base_number(bottom)) {
                        bottom = deeper(bottom, rows[next].Depth2);
                        ++next;
                    }
                    // A run of one row needs no writing.
                    if (next - run > 1) {
                        if (differs(rows[run].Depth2, bottom)) {
                            update.ParamByName("Depth2").SetValue(bottom);
                            update.ParamByName("Key").SetValue(rows[run].Key);
                            update.Execute();
                            // Set by a changed base and not by deletes. With 0 to 10 and 2 to 5
                            // the bottom stays 10, the second row is deleted and the borehole is
                            // not marked.
                            changed = true;
                        }
                        for (size_t k = run + 1; k < next; ++k) {
                            remove.ParamByName("Key").SetValue(rows[k].Key);
                            remove.Execute();
                        }
                    }
                    run = next;
                }
                // Marked once for each borehole and within its transaction, so the flag and the
                // new bases are stored or undone together.
                if (changed) SetNeedXYZCalc(rows[i].BhId, true);
                dmConnection.Commit();
            } catch (...) {
                // Undoes the borehole at hand; those finished earlier have been committed and stay
                // merged.
                dmConnection.Rollback();
                throw;
            }
            i = end;
            // Multiplied as long long, since 100 times the row number would leave the range of a
            // 32-bit int beyond about 21 million rows.
            const int percent = static_cast<int>(static_cast<long long>(i) * 100 / total);
            // Progress is passed on when the whole percentage has risen, which limits the calls
            // however many boreholes there are.
            if (percent > last_percent) {
                Current_Logger->Percent(static_cast<double>(i), total);
                last_percent = percent;
            }
        }
    } catch (...) {
        try {
            finish();
        } catch (const Exception&) {
            // The consolidation's own error is the one to pass on.
        }
        throw;
    }
    finish();
}
