#include "database/Borehole_Records.h"

#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Logger.h"

#include <algorithm>

#include <cstdio>
#include <memory>

namespace {

// Runs Body in a transaction; any error rolls back and goes on to the caller.
template <class F>
void In_Transaction(TFDConnection& Connection, F&& Body)
{
    Connection.CheckConnected();
    Connection.StartTransaction();
    try {
        Body();
        Connection.Commit();
    } catch (...) {
        Connection.Rollback();
        throw;
    }
}

std::string Numbered_Name(const std::string& Base, int k)
{
    const std::string digits = std::to_string(k);
    const size_t keep = 81 - digits.size();
    return (Base.size() > keep ? Base.substr(0, keep) : Base) + "_" + digits;
}

}  // namespace

bool Is_Borehole_Tab_Table(const std::string& TableName, int CreateTab)
{
    return CreateTab > 0 && !SameTextNoCase(TableName, "Location");
}

std::vector<std::string> Borehole_Tab_Sheet_Tables(TdmDict& Dict)
{
    std::vector<std::string> tables;
    TDataSet& tabs = Dict.cdTabSheet;
    for (tabs.First(); !tabs.Eof(); tabs.Next()) {
        const std::string name = tabs.FieldByName("TableName").AsString();
        if (Is_Borehole_Tab_Table(name, tabs.FieldByName("CreateTab").AsInteger())) tables.push_back(name);
    }
    return tables;
}

void Delete_Borehole_Table_Rows(const std::string& TableName, int BhId, TFDConnection& Connection)
{
    if (BhId <= 0) throw EDatabaseError("Borehole ID was not set for " + TableName);
    Connection.ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} = :BhId", {BhId});
}

namespace {

bool Is_Location(const std::string& TableName) { return SameTextNoCase(TableName, "Location"); }

// The tab tables as given, without Location (any case), which every walk takes last or not at all.
std::vector<std::string> Tabs_Without_Location(const std::vector<std::string>& TabTables)
{
    std::vector<std::string> out;
    for (const std::string& t : TabTables)
        if (!Is_Location(t)) out.push_back(t);
    return out;
}

// The downhole data tables the composite pages show without a tab of their own (CreateTab 0):
// their rows hold the Location row by its foreign key, so a delete and a copy walk them too.
std::vector<std::string> Downhole_Tables_Without_Tab(const std::vector<std::string>& TabTables)
{
    std::vector<std::string> out;
    for (const char* t : {"Interval", "IText", "Point", "PText", "TmInterval", "TText"})
        if (std::none_of(TabTables.begin(), TabTables.end(), [&](const std::string& x) { return SameTextNoCase(x, t); }))
            out.push_back(t);
    return out;
}

// Every table a delete walks, Location last: the tab tables, the downhole tables without a tab,
// WellPick and Ouroboros.
std::vector<std::string> Borehole_Delete_Walk(const std::vector<std::string>& TabTables)
{
    std::vector<std::string> out = Tabs_Without_Location(TabTables);
    for (std::string& t : Downhole_Tables_Without_Tab(out)) out.push_back(std::move(t));
    out.push_back("WellPick");
    out.push_back("Ouroboros");
    out.push_back("Location");
    return out;
}

}  // namespace

void Delete_Borehole_Records(int BhId, const std::vector<std::string>& TabTables, TFDConnection& Connection)
{
    if (BhId == -1) return;
    In_Transaction(Connection, [&] {
        for (const std::string& t : Borehole_Delete_Walk(TabTables)) Delete_Borehole_Table_Rows(t, BhId, Connection);
    });
}

void Delete_Borehole_By_Name(const std::string& Name, const std::vector<std::string>& TabTables, TFDConnection& Connection)
{
    const int id = Borehole_Id_By_Name(Name, Connection);
    if (id >= 0) Delete_Borehole_Records(id, TabTables, Connection);
}

void Delete_Borehole_List(const std::vector<int>& BhIds, const std::vector<std::string>& TabTables, TFDConnection& Connection)
{
    const size_t n = BhIds.size();
    const std::vector<std::string> tabs = Tabs_Without_Location(TabTables);
    const double last = static_cast<double>(tabs.size()) - 1;
    ILogger* log = Current_Logger;
    std::string sql;
    Connection.StartTransaction();
    try {
        if (log) log->Percent(0, last);
        int done = 0;
        for (const std::string& t : Borehole_Delete_Walk(tabs)) {
            const bool tab = done < static_cast<int>(tabs.size());
            if (n > 50 && log && (tab || Is_Location(t))) log->Add(" - " + t + " ...");
            sql = "DELETE FROM " + Id_Macro(t) + " WHERE {id BhId} = :Var1";
            for (int id : BhIds) Connection.ExecSQL(sql, {id});
            if (tab && log) log->Percent(done + 1, last);
            ++done;
        }
        if (log) log->Percent(last, last);
        Connection.Commit();
    } catch (const std::exception& e) {
        Connection.Rollback();
        throw EDatabaseError(std::string(e.what()) + "\r\n" + sql);
    }
}

int Borehole_Id_By_Name(const std::string& Name, TFDConnection& Connection)
{
    if (Name.empty()) return -1;
    const TVariant v = Connection.ExecSQLScalar("SELECT {id BhId} FROM {id Location} WHERE {id Name}= :Name", {Name});
    return v.IsNull() ? -1 : static_cast<int>(v.AsInteger());
}

std::string Unique_Borehole_Name(const std::string& Base, TFDConnection& Connection)
{
    std::string candidate = Base;
    for (int k = 0; Borehole_Id_By_Name(candidate, Connection) >= 0;) {
        if (++k > 999) throw Exception("Could not form a new name");
        candidate = Numbered_Name(Base, k);
    }
    return candidate;
}

std::string Next_PG_Borehole_Name(TFDConnection& Connection)
{
    for (int k = 1;; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "PG-%.3d", k);
        if (Borehole_Id_By_Name(name, Connection) < 0) return name;
    }
}

void Insert_Borehole_At_Point(const std::string& Name, double X, double Y, double Z, double TotalDepth,
                              TFDConnection& Connection)
{
    // The no-data elevation gives no collar and an elevation of 0.
    const bool has_z = Z > -1e27;
    Connection.ExecSQL("INSERT INTO {id Location} ( {id Name}, {id Easting}, {id Northing}, {id Elevation}, {id CollarElevation}, "
                       "{id TotalDepth}, {id pls_fwl}, {id pls_fsl} ) VALUES ( :Name, :Easting, :Northing, :Elevation, :Collar, "
                       ":TotalDepth, {l False}, {l False} )",
                       {TVariant(Name), TVariant(X), TVariant(Y), TVariant(has_z ? Z : 0.0), has_z ? TVariant(Z) : TVariant(),
                        TVariant(TotalDepth)});
}

void Duplicate_Borehole_Records(int SourceBhId, int& NewBhId, const std::vector<std::string>& TabTables,
                                TFDConnection& Connection)
{
    In_Transaction(Connection, [&] {
        std::unique_ptr<TDataSet> src;
        Connection.ExecSQL("SELECT * FROM {id Location} WHERE {id BhId} = :BhId", src, {SourceBhId});
        if (!src || src->Eof()) return;
        std::string columns, values;
        std::vector<TVariant> params;
        std::string sourceName;
        for (int i = 1; i < src->FieldCount(); ++i) {
            const TField& f = src->Fields()[i];
            const std::string& name = f.FieldName();
            if (!columns.empty()) {
                columns += ",";
                values += ",";
            }
            columns += Id_Macro(name);
            values += ":" + Make_Identifier_Ex(name, "");
            TVariant v = f.Value();
            if (SameTextNoCase(name, "Name")) sourceName = v.AsString();
            if (SameTextNoCase(name, "NeedXYZCalc")) v = TVariant(true);
            params.push_back(v);
        }
        const std::string newName = Unique_Borehole_Name(sourceName, Connection);
        for (int i = 1; i < src->FieldCount(); ++i)
            if (SameTextNoCase(src->Fields()[i].FieldName(), "Name")) params[static_cast<size_t>(i - 1)] = TVariant(newName);
        src.reset();
        Connection.ExecSQL("INSERT INTO {id Location} (" + columns + ") \r\nVALUES (" + values + ") ", params);
        const int newId = Borehole_Id_By_Name(newName, Connection);

        std::vector<std::string> tables = Tabs_Without_Location(TabTables);
        for (std::string& t : Downhole_Tables_Without_Tab(tables)) tables.push_back(std::move(t));
        for (const std::string& t : tables) {
            std::unique_ptr<TDataSet> rows;
            Connection.ExecSQL("SELECT * FROM " + Id_Macro(t) + " WHERE {id BhId} = :BhId", rows, {SourceBhId});
            if (!rows || rows->Eof()) continue;
            std::string list;
            for (int i = 2; i < rows->FieldCount(); ++i) list += (list.empty() ? "" : ",") + Id_Macro(rows->Fields()[i].FieldName());
            rows.reset();
            const std::string copied = list.empty() ? std::string() : "," + list;
            Connection.ExecSQL("INSERT INTO " + Id_Macro(t) + " ({id BhId}" + copied + ") SELECT :NewId" + copied + " FROM " +
                                   Id_Macro(t) + " WHERE {id BhId}=:BhId ",
                               {newId, SourceBhId});
        }
        NewBhId = newId;
    });
}

void Purge_Unused_Types(TFDConnection& Connection)
{
    static const char* const Triples[][3] = {
        {"IntervalTypeId", "IntervalType", "Interval"},     {"ITextTypeId", "ITextType", "IText"},
        {"PointTypeId", "PointType", "Point"},              {"PTextTypeId", "PTextType", "PText"},
        {"TmIntervalTypeId", "TmIntervalType", "TmInterval"}, {"TTextTypeId", "TTextType", "TText"},
        {"AquiferTypeId", "AquiferType", "Aquifer"},        {"BitmapTypeId", "BitmapType", "Bitmap"},
        {"LithTypeId", "LithType", "Lithology"},            {"StratTypeId", "StratType", "Stratigraphy"},
        {"ZerezIviriTypeId", "ZerezIviriType", "ZerezIviriigraphy"},
        {"WellConstTypeId", "WellConstructionType", "WellConstruction"}};
    for (const auto& t : Triples) {
        const std::string id = Id_Macro(t[0]), type = Id_Macro(t[1]), data = Id_Macro(t[2]);
        Connection.ExecSQL("DELETE FROM " + type + " WHERE EXISTS (SELECT NULL FROM " + data + ") AND NOT EXISTS (SELECT NULL FROM " +
                           data + " WHERE (" + type + "." + id + " = " + data + "." + id + ")) AND ({id Name}={s Undefined})");
    }
}
