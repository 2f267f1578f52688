#include "database/BoreholeManagerPageRepository.h"

#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

struct TSourceNames {
    const char* Name;
    TBoreholeManagerPageKind Kind;
    TBoreholeManagerValueKind Value;
    const char* TypeTable;
    const char* TypeKey;
    const char* ValueTable;
    const char* ValueKey;
};

constexpr TSourceNames kSources[6] = {
    {"IData", bmpkInterval, bmvkNumeric, "IntervalType", "IntervalTypeId", "Interval", "IntervalId"},
    {"IText", bmpkInterval, bmvkText, "ITextType", "ITextTypeId", "IText", "ITextId"},
    {"PData", bmpkPoint, bmvkNumeric, "PointType", "PointTypeId", "Point", "PointId"},
    {"PText", bmpkPoint, bmvkText, "PTextType", "PTextTypeId", "PText", "PTextId"},
    {"TData", bmpkTime, bmvkNumeric, "TmIntervalType", "TmIntervalTypeId", "TmInterval", "TmIntervalId"},
    {"TText", bmpkTime, bmvkText, "TTextType", "TTextTypeId", "TText", "TTextId"},
};

constexpr TBoreholeManagerColumnSource kAllSources[6] = {bmcsIData, bmcsIText, bmcsPData, bmcsPText, bmcsTData, bmcsTText};

const TSourceNames& Names(TBoreholeManagerColumnSource s) { return kSources[static_cast<int>(s)]; }

bool Valid_Kind(int kind) { return kind >= bmpkInterval && kind <= bmpkTime; }

// The two sources of a page kind, numeric first.
std::vector<TBoreholeManagerColumnSource> Sources_Of(TBoreholeManagerPageKind kind)
{
    std::vector<TBoreholeManagerColumnSource> r;
    for (TBoreholeManagerColumnSource s : kAllSources)
        if (SourcePageKind(s) == kind) r.push_back(s);
    return r;
}

const std::string kNotOpen = "The project database connection is not open.";


int Rows_Of(TFDConnection& c, const std::string& sql, const std::vector<TVariant>& params) { return c.ExecSQL(sql, params); }

}  // namespace

std::string SourceName(TBoreholeManagerColumnSource Source) { return Names(Source).Name; }
std::string SourceTypeTableName(TBoreholeManagerColumnSource Source) { return Names(Source).TypeTable; }
std::string SourceTypeIdFieldName(TBoreholeManagerColumnSource Source) { return Names(Source).TypeKey; }
std::string SourceValueTableName(TBoreholeManagerColumnSource Source) { return Names(Source).ValueTable; }
std::string SourceValueIdFieldName(TBoreholeManagerColumnSource Source) { return Names(Source).ValueKey; }
TBoreholeManagerPageKind SourcePageKind(TBoreholeManagerColumnSource Source) { return Names(Source).Kind; }
TBoreholeManagerValueKind SourceValueKind(TBoreholeManagerColumnSource Source) { return Names(Source).Value; }

const char* const DefaultPageCaptions[6] = {"I-Data", "I-Text", "P-Data", "P-Text", "T-Data", "T-Text"};

// ---- model ----

TBoreholeManagerColumn::TBoreholeManagerColumn(TBoreholeManagerColumnSource Source, std::int32_t TypeId, const std::string& Caption,
                                               const std::string& Units, double PageOrder)
    : fSource(Source), fTypeId(TypeId), fCaption(Caption), fUnits(Units), fPageOrder(PageOrder)
{
}

std::string TBoreholeManagerColumn::DataFieldName() const { return "BM_" + SourceName(fSource) + "_" + std::to_string(fTypeId); }

TBoreholeManagerPage::TBoreholeManagerPage(std::int32_t Id, TBoreholeManagerPageKind Kind, const std::string& Caption, double SortOrder,
                                           bool Visible)
    : fId(Id), fKind(Kind), fCaption(Caption), fSortOrder(SortOrder), fVisible(Visible)
{
}

void TBoreholeManagerPage::SortColumns()
{
    std::stable_sort(fColumns.begin(), fColumns.end(), [](const auto& a, const auto& b) {
        if (a->PageOrder() != b->PageOrder()) return a->PageOrder() < b->PageOrder();
        if (a->Source() != b->Source()) return a->Source() < b->Source();
        return a->TypeId() < b->TypeId();
    });
}

TBoreholeManagerPage* TBoreholeManagerPages::FindById(std::int32_t PageId) const
{
    for (const auto& p : *this)
        if (p->Id() == PageId) return p.get();
    return nullptr;
}

// ---- repository ----

TBoreholeManagerPageRepository::TBoreholeManagerPageRepository(TFDConnection* Connection) : fConnection(Connection)
{
    if (!Connection) throw EArgumentNilException("Connection");
}

void TBoreholeManagerPageRepository::Check_Connected() const
{
    if (!fConnection->Connected()) DatabaseError(kNotOpen);
}

std::unique_ptr<TBoreholeManagerPages> TBoreholeManagerPageRepository::LoadPages(bool IncludeHidden)
{
    auto pages = std::make_unique<TBoreholeManagerPages>();
    std::unique_ptr<TDataSet> rows;
    fConnection->ExecSQL("SELECT {id BoreholeManagerPageId}, {id PageKind}, {id Caption}, {id SortOrder}, {id Visible} FROM "
                         "{id BoreholeManagerPage}\n" +
                             std::string(IncludeHidden ? "" : "WHERE {id Visible} = {l True}\n") +
                             "ORDER BY {id SortOrder}, {id BoreholeManagerPageId}",
                         rows);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int kind = rows->Fields()[1].AsInteger();
        if (!Valid_Kind(kind)) DatabaseError("Unknown Borehole Manager page kind " + std::to_string(kind) + ".");
        pages->push_back(std::make_unique<TBoreholeManagerPage>(rows->Fields()[0].AsInteger(), static_cast<TBoreholeManagerPageKind>(kind),
                                                                rows->Fields()[2].AsString(), rows->Fields()[3].AsFloat(),
                                                                rows->Fields()[4].AsBoolean()));
    }
    for (TBoreholeManagerColumnSource s : kAllSources) {
        const bool numeric = SourceValueKind(s) == bmvkNumeric;
        const std::string key = Id_Macro(SourceTypeIdFieldName(s));
        std::unique_ptr<TDataSet> types;
        fConnection->ExecSQL("SELECT " + key + " AS {id TypeId}, {id Name}, " + (numeric ? "{id Units}, " : "") +
                                 "{id Page}, COALESCE({id BMPageOrder}, {id SortOrder}) AS {id PageOrder} FROM " +
                                 Id_Macro(SourceTypeTableName(s)) +
                                 " WHERE ({id Page} IS NOT NULL) AND ({id Visible} = {l True}) ORDER BY {id Page}, {id PageOrder}, " + key,
                             types);
        for (types->First(); !types->Eof(); types->Next()) {
            TBoreholeManagerPage* page = pages->FindById(types->FieldByName("Page").AsInteger());
            if (!page || page->Kind() != SourcePageKind(s)) continue;
            page->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(
                s, types->FieldByName("TypeId").AsInteger(), types->FieldByName("Name").AsString(),
                numeric ? types->FieldByName("Units").AsString() : std::string(), types->FieldByName("PageOrder").AsFloat()));
        }
    }
    for (auto& p : *pages) p->SortColumns();
    return pages;
}

std::unique_ptr<TBoreholeManagerColumns> TBoreholeManagerPageRepository::LoadAvailableColumns(TBoreholeManagerPageKind PageKind)
{
    if (!Valid_Kind(PageKind)) throw EArgumentOutOfRangeException("PageKind");
    auto columns = std::make_unique<TBoreholeManagerColumns>();
    for (TBoreholeManagerColumnSource s : Sources_Of(PageKind)) {
        const bool numeric = SourceValueKind(s) == bmvkNumeric;
        const std::string key = Id_Macro(SourceTypeIdFieldName(s));
        std::unique_ptr<TDataSet> types;
        fConnection->ExecSQL("SELECT " + key + " AS {id TypeId}, {id Name}, " + (numeric ? "{id Units}, " : "") + "{id SortOrder} FROM " +
                                 Id_Macro(SourceTypeTableName(s)) + " ORDER BY {id SortOrder}, " + key,
                             types);
        for (types->First(); !types->Eof(); types->Next())
            columns->push_back(std::make_unique<TBoreholeManagerColumn>(
                s, types->FieldByName("TypeId").AsInteger(), types->FieldByName("Name").AsString(),
                numeric ? types->FieldByName("Units").AsString() : std::string(), types->FieldByName("SortOrder").AsFloat()));
    }
    return columns;
}

void TBoreholeManagerPageRepository::SavePages(TBoreholeManagerPages* Pages)
{
    if (!Pages) throw EArgumentNilException("Pages");
    Check_Connected();
    TFDConnection& c = *fConnection;
    std::vector<int> stored;
    {
        std::unique_ptr<TDataSet> rows;
        c.ExecSQL("SELECT {id BoreholeManagerPageId} FROM {id BoreholeManagerPage}", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) stored.push_back(rows->Fields()[0].AsInteger());
    }

    std::set<std::string> pairs;
    for (size_t i = 0; i < Pages->size(); ++i) {
        const TBoreholeManagerPage& page = *(*Pages)[i];
        const std::string caption = Trim(page.Caption());
        if (caption.empty()) DatabaseError("Every Borehole Manager page must have a caption.");
        if (!Valid_Kind(page.Kind())) DatabaseError("Page \"" + page.Caption() + "\" has an invalid geometry kind.");
        for (size_t j = i + 1; j < Pages->size(); ++j)
            if (SameTextNoCase(Trim((*Pages)[j]->Caption()), caption)) DatabaseError("The page caption \"" + page.Caption() + "\" is duplicated.");
        for (const auto& col : page.Columns()) {
            if (col->PageKind() != page.Kind())
                DatabaseError("Page \"" + page.Caption() + "\" cannot contain " + SourceName(col->Source()) + ".");
            const std::string pair = std::to_string(static_cast<int>(col->Source())) + ":" + std::to_string(col->TypeId());
            if (!pairs.insert(pair).second) DatabaseError("The type \"" + col->Caption() + "\" is assigned to more than one page.");
        }
    }

    TTransaction_Guard tx(c);
    for (TBoreholeManagerColumnSource s : kAllSources)
        c.ExecSQL("UPDATE " + Id_Macro(SourceTypeTableName(s)) + " SET {id Page} = NULL, {id BMPageOrder} = NULL, {id Visible} = {l False}");
    std::map<const TBoreholeManagerPage*, int> ids;
    for (size_t i = 0; i < Pages->size(); ++i) {
        TBoreholeManagerPage& page = *(*Pages)[i];
        page.SetSortOrder(static_cast<double>(i + 1));
        const std::vector<TVariant> values{TVariant(static_cast<int>(page.Kind())), TVariant(Trim(page.Caption())),
                                           TVariant(page.SortOrder()), TVariant(page.Visible())};
        int id = page.Id();
        if (id < 1) {
            c.ExecSQL("INSERT INTO {id BoreholeManagerPage} ({id PageKind}, {id Caption}, {id SortOrder}, {id Visible}) VALUES (:PageKind, "
                      ":Caption, :SortOrder, :Visible)",
                      values);
            id = static_cast<int>(c.GetLastAutoGenValue());
        } else {
            std::vector<TVariant> withId = values;
            withId.emplace_back(id);
            if (Rows_Of(c,
                        "UPDATE {id BoreholeManagerPage} SET {id PageKind} = :PageKind, {id Caption} = :Caption, {id SortOrder} = "
                        ":SortOrder, {id Visible} = :Visible WHERE {id BoreholeManagerPageId} = :PageId",
                        withId) != 1)
                DatabaseError("Page \"" + page.Caption() + "\" was deleted by another user. Reopen the page editor.");
        }
        ids[&page] = id;
        stored.erase(std::remove(stored.begin(), stored.end(), id), stored.end());
    }
    for (int gone : stored) c.ExecSQL("DELETE FROM {id BoreholeManagerPage} WHERE {id BoreholeManagerPageId} = :PageId", {TVariant(gone)});
    for (auto& page : *Pages) {
        int j = 0;
        for (auto& col : page->Columns()) {
            col->SetPageOrder(++j);
            const std::string key = Id_Macro(col->TypeIdFieldName());
            if (Rows_Of(c,
                        "UPDATE " + Id_Macro(col->TypeTableName()) +
                            " SET {id Page} = :PageId, {id BMPageOrder} = :PageOrder, {id Visible} = {l True} WHERE " + key + " = :TypeId",
                        {TVariant(ids[page.get()]), TVariant(col->PageOrder()), TVariant(col->TypeId())}) != 1)
                DatabaseError("The type \"" + col->Caption() + "\" was deleted by another user. Reopen the page editor.");
        }
    }
    tx.Commit();
}

int TBoreholeManagerPageRepository::EnsureUndefinedTypesForPage(std::int32_t PageId, TBoreholeManagerPageKind PageKind)
{
    if (PageId <= 0) throw EArgumentOutOfRangeException("PageId");
    if (!Valid_Kind(PageKind)) throw EArgumentOutOfRangeException("PageKind");
    Check_Connected();
    TFDConnection& c = *fConnection;
    TTransaction_Guard tx(c);
    int made = 0;
    for (TBoreholeManagerColumnSource s : Sources_Of(PageKind)) {
        const std::string table = Id_Macro(SourceTypeTableName(s));
        if (c.ExecSQLScalar("SELECT COUNT(*) AS {id RecordCount} FROM " + table).AsInteger() > 0) continue;
        c.ExecSQL("INSERT INTO " + table +
                      " ({id Name}, {id SortOrder}, {id Page}, {id BMPageOrder}, {id Visible}) VALUES ({s Undefined}, 1, :PageId, 1, {l True})",
                  {TVariant(PageId)});
        ++made;
    }
    tx.Commit();
    return made;
}

int TBoreholeManagerPageRepository::AssignPopulatedUnassignedColumnsToDefaultPages()
{
    Check_Connected();
    TFDConnection& c = *fConnection;
    const std::unique_ptr<TBoreholeManagerPages> pages = LoadPages(true);

    struct TTarget {
        int PageId = 0;
        double Position = 0;
    };
    std::map<TBoreholeManagerColumnSource, TTarget> targets;
    for (TBoreholeManagerColumnSource s : kAllSources) {
        const TBoreholeManagerPageKind kind = SourcePageKind(s);
        const std::string caption = DefaultPageCaptions[static_cast<int>(s)];
        auto first = [&](bool needVisible, bool needCaption) -> const TBoreholeManagerPage* {
            for (const auto& p : *pages)
                if (p->Kind() == kind && (!needVisible || p->Visible()) && (!needCaption || SameTextNoCase(p->Caption(), caption)))
                    return p.get();
            return nullptr;
        };
        const TBoreholeManagerPage* page = first(true, true);
        if (!page) page = first(false, true);
        if (!page) page = first(true, false);
        if (!page) page = first(false, false);
        if (!page) continue;
        TTarget t;
        t.PageId = page->Id();
        for (TBoreholeManagerColumnSource other : Sources_Of(kind)) {
            const TVariant v = c.ExecSQLScalar("SELECT MAX({id BMPageOrder}) AS {id MaxOrder} FROM " + Id_Macro(SourceTypeTableName(other)) +
                                                   " WHERE {id Page} = :PageId",
                                               {TVariant(t.PageId)});
            if (!v.IsNull()) t.Position = std::max(t.Position, v.AsFloat());
        }
        targets[s] = t;
    }

    TTransaction_Guard tx(c);
    int placed = 0;
    for (TBoreholeManagerColumnSource s : kAllSources) {
        const auto found = targets.find(s);
        if (found == targets.end()) continue;
        TTarget& t = found->second;
        const std::string key = Id_Macro(SourceTypeIdFieldName(s)), table = Id_Macro(SourceTypeTableName(s));
        std::unique_ptr<TDataSet> types;
        c.ExecSQL("SELECT T." + key + " AS {id TypeId} FROM " + table + " T WHERE ((T.{id Page} IS NULL) OR (T.{id Page} <= 0)) AND EXISTS (SELECT "
                  "NULL FROM " + Id_Macro(SourceValueTableName(s)) + " V WHERE V." + key + " = T." + key + ") ORDER BY T.{id SortOrder}, T." +
                      key,
                  types);
        std::vector<int> ids;
        for (types->First(); !types->Eof(); types->Next()) ids.push_back(types->Fields()[0].AsInteger());
        types.reset();
        for (int id : ids) {
            t.Position += 1;
            placed += c.ExecSQL("UPDATE " + table + " SET {id Page} = :PageId, {id BMPageOrder} = :PageOrder, {id Visible} = {l True} WHERE (" +
                                    key + " = :TypeId) AND (({id Page} IS NULL) OR ({id Page} <= 0))",
                                {TVariant(t.PageId), TVariant(t.Position), TVariant(id)});
        }
    }
    tx.Commit();
    return placed;
}
