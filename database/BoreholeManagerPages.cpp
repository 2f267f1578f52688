#include "database/BoreholeManagerPages.h"

#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/DbVariant.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

struct TTypeTable {
    const char* Table;
    int Kind;             // PageKind of its page
    const char* Caption;  // its standard page
    int Sort;
};

// The type tables and their standard pages, in sort order.
constexpr TTypeTable kTypeTables[6] = {
    {"IntervalType", 1, "I-Data", 1},   {"ITextType", 1, "I-Text", 2},     {"PointType", 2, "P-Data", 3},
    {"PTextType", 2, "P-Text", 4},      {"TmIntervalType", 3, "T-Data", 5}, {"TTextType", 3, "T-Text", 6},
};
constexpr const TTypeTable& kTimeText = kTypeTables[5];

// The "DepthsMeasure" items that must agree.
constexpr const char* kDepthPairs[3][2] = {{"Interval", "IText"}, {"Point", "PText"}, {"TmInterval", "TText"}};

constexpr const char* kMigrationSection = "Migrations";
constexpr const char* kMigrationKey = "CompositePageDictionary";
constexpr int kMigrationVersion = 1;

const std::string kVisible = "{id Visible} = {l True}";
const std::string kInvisible = "({id Visible} IS NULL OR {id Visible} <> {l True})";

int Scalar_Int(TFDConnection& c, const std::string& sql, const std::vector<TVariant>& params = {})
{
    const TVariant v = c.ExecSQLScalar(sql, params);
    return v.IsNull() ? 0 : v.AsInteger();
}

int Row_Count(TFDConnection& c, const std::string& table) { return Scalar_Int(c, "SELECT Count(*) FROM " + Id_Macro(table)); }

// A link to a page that is missing or of another kind.
std::string Stale_Link(int kind)
{
    return "{id Page} IS NOT NULL AND {id Page} NOT IN (SELECT {id BoreholeManagerPageId} FROM {id BoreholeManagerPage} "
           "WHERE {id PageKind} = " +
           std::to_string(kind) + ")";
}

bool Has_Stale_Links(TFDConnection& c, const TTypeTable& t)
{
    return Scalar_Int(c, "SELECT Count(*) FROM " + Id_Macro(t.Table) + " WHERE " + Stale_Link(t.Kind)) > 0;
}

// The key of the page of a kind and caption, 0 when there is none.
int Page_Key(TFDConnection& c, int kind, const std::string& caption)
{
    return Scalar_Int(c,
                      "SELECT Min({id BoreholeManagerPageId}) FROM {id BoreholeManagerPage} WHERE {id PageKind} = :Kind AND "
                      "{id Caption} = :Caption",
                      {TVariant(kind), TVariant(caption)});
}

// The depth-measure flags: item -> stored text.
std::map<std::string, std::string, TNoCaseLess> Depth_Items(TFDConnection& c)
{
    std::map<std::string, std::string, TNoCaseLess> m;
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT {id Item}, {id Value} FROM {id ProjectInfo} WHERE {id Category} = :Cat", rows, {TVariant("DepthsMeasure")});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TField& value = rows->Fields()[1];
        m.emplace(rows->Fields()[0].AsString(), value.IsNull() ? std::string() : value.AsString());
    }
    return m;
}

// 1 when the text is a non-zero integer, else 0.
int Depth_Flag(const std::string& text)
{
    std::int64_t v = 0;
    return TryTextToInt64(Trim(text), v) && v != 0 ? 1 : 0;
}

bool Depth_Pairs_Need_Repair(TFDConnection& c)
{
    const auto items = Depth_Items(c);
    for (const auto& pair : kDepthPairs) {
        const auto a = items.find(pair[0]), b = items.find(pair[1]);
        if (a == items.end() || b == items.end()) return true;
        if (Depth_Flag(a->second) != Depth_Flag(b->second)) return true;
    }
    return false;
}

bool Pages_Need_Repair(TFDConnection& c)
{
    if (Row_Count(c, "BoreholeManagerPage") == 0) return true;
    if (Page_Key(c, kTimeText.Kind, kTimeText.Caption) == 0) return true;
    if (Row_Count(c, kTimeText.Table) == 0) return true;
    if (Scalar_Int(c, "SELECT Count(*) FROM " + Id_Macro(kTimeText.Table) + " WHERE " + kVisible + " AND {id Page} IS NULL") > 0)
        return true;
    for (const TTypeTable& t : kTypeTables)
        if (Has_Stale_Links(c, t)) return true;
    return Depth_Pairs_Need_Repair(c);
}

void Insert_Undefined_Name(TFDConnection& c, const std::string& table, int page)
{
    c.ExecSQL("INSERT INTO " + Id_Macro(table) +
                  " ({id Name}, {id SortOrder}, {id Page}, {id BMPageOrder}, {id Visible}) VALUES (:Name, 1, :Page, 1, {l True})",
              {TVariant("Undefined"), TVariant(page)});
}

// The time-text names onto the "T-Text" page: visible names without a page and names whose
// page is not a time page.
void Link_Time_Text(TFDConnection& c, int page)
{
    if (Row_Count(c, kTimeText.Table) == 0) Insert_Undefined_Name(c, kTimeText.Table, page);
    c.ExecSQL("UPDATE " + Id_Macro(kTimeText.Table) +
                  " SET {id Page} = :Page, {id BMPageOrder} = COALESCE({id BMPageOrder}, {id SortOrder}) "
                  "WHERE (" + kVisible + " AND {id Page} IS NULL) OR (" + Stale_Link(kTimeText.Kind) + ")",
              {TVariant(page)});
}

void Repair_Depth_Pairs(TFDConnection& c)
{
    const auto items = Depth_Items(c);
    for (const auto& pair : kDepthPairs) {
        const auto a = items.find(pair[0]), b = items.find(pair[1]);
        const int flag = a != items.end() ? Depth_Flag(a->second) : b != items.end() ? Depth_Flag(b->second) : 0;
        const std::string text = std::to_string(flag);
        for (const char* item : pair) {
            const auto it = items.find(item);
            if (it == items.end())
                c.ExecSQL("INSERT INTO {id ProjectInfo} ({id Category}, {id Item}, {id Value}) VALUES (:Cat, :Item, :Value)",
                          {TVariant("DepthsMeasure"), TVariant(item), TVariant(text)});
            else if (it->second != text)
                c.ExecSQL("UPDATE {id ProjectInfo} SET {id Value} = :Value WHERE {id Category} = :Cat AND {id Item} = :Item",
                          {TVariant(text), TVariant("DepthsMeasure"), TVariant(item)});
        }
    }
}

void Create_Standard_Pages(TFDConnection& c)
{
    for (const TTypeTable& t : kTypeTables)
        c.ExecSQL("INSERT INTO {id BoreholeManagerPage} ({id PageKind}, {id Caption}, {id SortOrder}, {id Visible}) "
                  "VALUES (:Kind, :Caption, :Sort, {l True})",
                  {TVariant(t.Kind), TVariant(t.Caption), TVariant(t.Sort)});
    for (const TTypeTable& t : kTypeTables) {
        const int page = Page_Key(c, t.Kind, t.Caption);
        if (Row_Count(c, t.Table) == 0) Insert_Undefined_Name(c, t.Table, page);
        c.ExecSQL("UPDATE " + Id_Macro(t.Table) + " SET {id Page} = :Page, {id BMPageOrder} = {id SortOrder} WHERE " + kVisible,
                  {TVariant(page)});
        c.ExecSQL("UPDATE " + Id_Macro(t.Table) + " SET {id Page} = NULL, {id BMPageOrder} = {id SortOrder} WHERE " + kInvisible);
    }
}

// The "T-Text" page, made after the last page when it is missing.
int Ensure_Time_Text_Page(TFDConnection& c)
{
    int page = Page_Key(c, kTimeText.Kind, kTimeText.Caption);
    if (page != 0) return page;
    const TVariant last = c.ExecSQLScalar("SELECT Max({id SortOrder}) FROM {id BoreholeManagerPage}");
    const double sort = last.IsNull() ? 1 : last.AsFloat() + 1;
    c.ExecSQL("INSERT INTO {id BoreholeManagerPage} ({id PageKind}, {id Caption}, {id SortOrder}, {id Visible}) "
              "VALUES (:Kind, :Caption, :Sort, {l True})",
              {TVariant(kTimeText.Kind), TVariant(kTimeText.Caption), TVariant(sort)});
    return Page_Key(c, kTimeText.Kind, kTimeText.Caption);
}

void Repair_Pages(TFDConnection& c)
{
    if (Row_Count(c, "BoreholeManagerPage") == 0) Create_Standard_Pages(c);
    else Link_Time_Text(c, Ensure_Time_Text_Page(c));
    for (const TTypeTable& t : kTypeTables)
        c.ExecSQL("UPDATE " + Id_Macro(t.Table) + " SET {id Page} = NULL, {id BMPageOrder} = NULL WHERE " + Stale_Link(t.Kind));
    Repair_Depth_Pairs(c);
}

// The dictionary's base table of a page kind, whose tab colour a new page takes.
const char* Base_Table(int kind)
{
    switch (kind) {
    case 2: return "Point";
    case 3: return "TmInterval";
    default: return "Interval";
    }
}

}  // namespace

void RepairBoreholeManagerPages(TFDConnection& Conn)
{
    if (!Conn.Connected()) return;
    if (!Pages_Need_Repair(Conn)) return;
    const bool own = !Conn.InTransaction();
    if (own) Conn.StartTransaction();
    try {
        Repair_Pages(Conn);
        if (own) Conn.Commit();
    } catch (...) {
        if (!own) throw;
        if (Conn.InTransaction()) Conn.Rollback();
        const int page = Page_Key(Conn, kTimeText.Kind, kTimeText.Caption);
        if (page == 0) throw;
        // The time texts and the depth flags are what an older database lacks most; they are
        // repaired on their own.
        try {
            Link_Time_Text(Conn, page);
            Repair_Depth_Pairs(Conn);
        } catch (const Exception&) {
        }
    }
}

void RepairCompositePageDictionary(TFDConnection& Conn, TdmDict& Dict)
{
    if (!Conn.Connected()) return;
    TClientDataSet& tabs = Dict.cdTabSheet;
    if (!tabs.Active()) tabs.Open();

    std::unique_ptr<TDataSet> pages;
    Conn.ExecSQL("SELECT {id BoreholeManagerPageId}, {id PageKind}, {id Caption}, {id SortOrder} FROM {id BoreholeManagerPage} "
                 "ORDER BY {id SortOrder}, {id BoreholeManagerPageId}",
                 pages);
    TNameSet names;
    std::vector<std::string> order;
    bool added = false;
    for (pages->First(); !pages->Eof(); pages->Next()) {
        const std::string name = Format_Args_Fmt("BMPage_%d", {pages->Fields()[0].AsInteger()}, Fixed_Format);
        if (names.insert(name).second) order.push_back(name);
        if (tabs.Locate("TableName", TVariant(name), loCaseInsensitive)) continue;
        const TField& kindField = pages->Fields()[1];
        Dict.PositionCdTabSheet(Base_Table(kindField.IsNull() ? 1 : kindField.AsInteger()));
        const TVariant background = tabs.FieldByName("Background").Value();
        const TField& sort = pages->Fields()[3];
        tabs.Append();
        tabs.FieldByName("Caption").SetAsString(pages->Fields()[2].AsString());
        tabs.FieldByName("Background").SetValue(background);
        tabs.FieldByName("Visible").SetAsBoolean(true);
        tabs.FieldByName("TableName").SetAsString(name);
        tabs.FieldByName("CreateTab").SetAsInteger(0);
        tabs.FieldByName("TabIndex").SetAsInteger(sort.IsNull() ? 0 : static_cast<int>(std::nearbyint(sort.AsFloat())));
        tabs.FieldByName("HelpContext").SetAsInteger(0);
        tabs.Post();
        added = true;
        Current_Logger->Add("Repaired composite page data dictionary entry: " + name);
    }
    if (added) Dict.RefreshTable(tabs);
    for (const std::string& name : order)
        if (!tabs.Locate("TableName", TVariant(name), loCaseInsensitive))
            DatabaseError("Unable to persist composite page data dictionary entry [" + name + "].");
}

void EnsureBoreholeManagerPages(TFDConnection& Conn, TdmDict& Dict, TProjectData& Proj)
{
    TMemIniFile* ini = Proj.Ini();
    if (!ini) throw EInvalidOperation("Project.ini is not open; the composite-page migration cannot be recorded.");
    const bool existed = ini->ValueExists(kMigrationSection, kMigrationKey);
    const std::string oldText = ini->ReadString(kMigrationSection, kMigrationKey, "");
    const int stored = ini->ReadInteger(kMigrationSection, kMigrationKey, 0);
    if (stored < kMigrationVersion)
        Current_Logger->Add(Format_Args_Fmt("Composite dictionary migration required: stored=%d required=%d.",
                                            {stored, kMigrationVersion}, Fixed_Format));
    RepairBoreholeManagerPages(Conn);
    RepairCompositePageDictionary(Conn, Dict);
    if (stored > 0) return;
    ini->WriteInteger(kMigrationSection, kMigrationKey, kMigrationVersion);
    try {
        Proj.UpdateProjectIniFile();
    } catch (...) {
        if (existed) ini->WriteString(kMigrationSection, kMigrationKey, oldText);
        else ini->DeleteKey(kMigrationSection, kMigrationKey);
        throw;
    }
    Current_Logger->Add(Format_Args_Fmt("Composite dictionary migration completed: version=%d.", {kMigrationVersion}, Fixed_Format));
}
