// The dictionary's answers to other subsystems, which never hard-code the columns of a borehole
// table: field lists of Location and of any table, the check of a saved Location sort list, the
// export SELECT of a table with its lookups joined (with its record count and sort columns), and
// the query by which the grids edit a table, with fields made from the dictionary and lookup
// fields that show the names of referenced type rows. Nothing here writes to the dictionary or
// the database; the dictionary's current rows are left where the walk ends.

#include "database/DictData.h"

#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "platform/SQLPreprocessor.h"

#include <algorithm>

namespace {

const char* const kCRLF = "\r\n";

// Case is ignored and only the last two letters count, so both "StratTypeId" and "Grid" pass. The
// size test comes first because the unsigned size - 2 would wrap round on a shorter name.
bool Ends_With_Id(const std::string& s)
{
    return s.size() >= 2 && SameTextNoCase(s.substr(s.size() - 2), "Id");
}

bool Contains_No_Case(const std::string& text, const std::string& part) { return Find_Text(text, part) != std::string::npos; }

std::string Qualified(const std::string& table, const std::string& field) { return Id_Macro(table) + "." + Id_Macro(field); }

// The integer field that marks what a column of the type holds; null for other types.
std::unique_ptr<TField> Integer_Marker_Field(const std::string& type)
{
    if (type == "Color") return std::make_unique<TColorField>();
    if (type == "Symbol") return std::make_unique<TSymbolField>();
    if (type == "Line") return std::make_unique<TLineField>();
    if (type == "Pattern") return std::make_unique<TPatternField>();
    return nullptr;
}

}  // namespace

// ---- field lists ----

namespace {

enum class TLocationList { Names, Descriptions, Types };

// One walk serves all three public lists, so they filter and order fields alike. Entries are
// appended to whatever the caller's list already holds, and a null list is ignored before the
// dictionary is moved to Location.
void List_Location(TdmDict& d, std::vector<std::string>* List, bool IncludeVNRequired, TLocationList kind)
{
    if (!List) return;
    d.PositionTable("Location");
    for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next()) {
        if (!d.cdField.FieldByName("IsDisplayed").AsBoolean() || !d.cdField.FieldByName("IsEditable").AsBoolean()) continue;
        const std::string type = d.cdField.FieldByName("ColType").AsString();
        // Required fields are left out unless the caller asks for them, but a required Boolean
        // stays in either way. With the flag false, a required String field is dropped and a
        // required Boolean is listed.
        if (d.cdField.FieldByName("IsRequired").AsBoolean() && !IncludeVNRequired && !SameTextNoCase(type, "Boolean")) continue;
        // Internal fields are hidden from the name and description lists but stay in the type
        // list, so the three lists can differ in length and must not be matched by position.
        if (kind != TLocationList::Types && d.cdField.FieldByName("IsInternal").AsBoolean()) continue;
        const std::string name = d.cdField.FieldByName("FieldName").AsString();
        switch (kind) {
        case TLocationList::Names: List->push_back(name); break;
        case TLocationList::Descriptions: List->push_back(name + "=" + d.cdField.FieldByName("ShortDesc").AsString()); break;
        // The pair is joined by an equals sign with no spaces: a Float field Elevation gives
        // "Elevation=Float".
        case TLocationList::Types: List->push_back(name + "=" + type); break;
        }
    }
}

}  // namespace

void TdmDict::ListLocationFields(std::vector<std::string>* List, bool IncludeVNRequired)
{
    List_Location(*this, List, IncludeVNRequired, TLocationList::Names);
}

void TdmDict::ListLocationFieldsWDesc(std::vector<std::string>* List, bool IncludeVNRequired)
{
    List_Location(*this, List, IncludeVNRequired, TLocationList::Descriptions);
}

void TdmDict::ListLocationFieldsWType(std::vector<std::string>* List, bool IncludeVNRequired)
{
    List_Location(*this, List, IncludeVNRequired, TLocationList::Types);
}

// The filter differs from that of the Location lists: computed fields are skipped, a required
// Boolean gets no exception, and IsInternal is not looked at. Entries are captions rather than
// column names.
void TdmDict::ListTableFields(const std::string& TableName, std::vector<std::string>* List, bool IncludeVNRequired)
{
    if (!List) return;
    PositionTable(TableName);
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        if (!cdField.FieldByName("IsDisplayed").AsBoolean() || !cdField.FieldByName("IsEditable").AsBoolean() ||
            cdField.FieldByName("IsComputed").AsBoolean())
            continue;
        if (cdField.FieldByName("IsRequired").AsBoolean() && !IncludeVNRequired) continue;
        List->push_back(cdField.FieldByName("IsForeignKey").AsBoolean() ? TableName + " name" : cdField.FieldByName("ShortDesc").AsString());
    }
}

// Returns true only when names were removed and SortList was rewritten; otherwise the text stays
// as it came, DESC marks included. Names are looked up in the rows cdField shows at the moment, so
// the caller must have the dictionary on Location first.
bool TdmDict::CheckLocationIndex(std::string& SortList)
{
    std::string rest = SortList;
    // The direction marks are cut from a copy, since Locate needs bare names. After each cut of
    // five characters the search goes on from the same place, where the following text has moved
    // up.
    for (std::size_t p = Find_Text(rest, " DESC"); p != std::string::npos; p = Find_Text(rest, " DESC", p)) rest.erase(p, 5);
    std::vector<std::string> items;
    if (!rest.empty()) {
        std::size_t start = 0;
        // The last piece has no comma after it, so the loop ends only after that piece is stored.
        // An empty piece between two commas counts as an item too. An empty list skips the loop,
        // leaves both counts at zero and returns false.
        for (std::size_t comma = rest.find(','); ; comma = rest.find(',', start)) {
            items.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::vector<std::string> kept;
    for (const std::string& item : items)
        if (cdField.Locate("FieldName", TVariant(item), loCaseInsensitive)) kept.push_back(item);
    // Kept names are a subset of the items in the same order, so equal counts mean that nothing
    // was dropped.
    if (kept.size() == items.size()) return false;
    std::string joined;
    for (const std::string& k : kept) joined += (joined.empty() ? "" : ",") + k;
    SortList = joined;
    return true;
}

// ---- the export SELECT ----

std::string TdmDict::CreateExportSQL(const std::string& TableName, TIncludeBoreholes IncBoreholes, bool IncXYZ, bool IncLocCmnts,
                                     std::string& RecCntStr, std::vector<std::string>& SortFields)
{
    const std::string& T = TableName;
    // The count starts without joins or conditions; the borehole filter further down adds only
    // what it needs, so counting does not join the type tables.
    RecCntStr = "SELECT Count(*) FROM " + Id_Macro(T);
    PositionCdTable(T);
    const bool location = SameTextNoCase(T, "Location");
    const bool downhole = TableToDataTrackType(T) != dttUnknown;
    std::string select, typeAlias;
    std::vector<std::string> conditions, joins;
    // Qualified column ("table.field") and the alias it is selected as.
    std::vector<std::pair<std::string, std::string>> map;
    bool hasBhId = false;
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        const std::string F = cdField.FieldByName("FieldName").AsString();
        // Noted before the display flags are tested, so a BhId column that is itself left out of
        // the export still switches on the borehole filter and the coordinates.
        if (SameTextNoCase(F, "BhId")) hasBhId = true;
        // A column is exported if it is required, displayed or editable; Color is exported even
        // with none of these flags.
        if (!cdField.FieldByName("IsRequired").AsBoolean() && !cdField.FieldByName("IsDisplayed").AsBoolean() &&
            !cdField.FieldByName("IsEditable").AsBoolean() && !SameTextNoCase(F, "Color"))
            continue;
        if (cdField.FieldByName("IsPrimaryKey").AsBoolean() || cdField.FieldByName("IsComputed").AsBoolean()) continue;
        if (cdField.FieldByName("IsForeignKey").AsBoolean()) {
            PositionDataSet(cdForeignTable, cdField.FieldByName("ForeignTableId").AsInteger());
            const std::string R = cdForeignTable.Eof() ? std::string() : cdForeignTable.FieldByName("TableName").AsString();
            std::string K, N, L;
            int size = 0;
            GetForeignKeyData(cdField.FieldByName("ForeignFieldId").AsInteger(), cdField.FieldByName("ForeignResultFieldId").AsInteger(), K,
                              N, size, L);
            // A reference to a borehole is exported as its name under the fixed alias Bore. The
            // sort names below rely on that alias when they translate BhId.
            if (SameTextNoCase(R, "Location") && SameTextNoCase(N, "Name")) {
                select += Qualified(R, N) + " as Bore, ";
                map.emplace_back(R + "." + N, "Bore");
            } else {
                select += Qualified(R, N) + " as " + Id_Macro(L) + ", ";
                map.emplace_back(R + "." + N, L);
                // Remembers the label of a referenced type for the final sort name. With several
                // such references the last one in field order wins.
                if (downhole) typeAlias = L;
            }
            // The join uses the same key name K on both sides, so a foreign key column must be
            // named like the key it refers to. Conditions and joins grow together: entry k of one
            // belongs to entry k of the other, which the FROM clause depends on.
            conditions.push_back(Qualified(T, K) + " = " + Qualified(R, K));
            joins.push_back(R);
        } else if (location && SameTextNoCase(F, "Name")) {
            select += Qualified(T, F) + " as {id Bore}, ";
            map.emplace_back(T + "." + F, "Bore");
        } else if (location && SameTextNoCase(F, "Comments")) {
            if (!IncLocCmnts) continue;
            select += Qualified(T, F) + " as " + Id_Macro(F) + ", ";
            map.emplace_back(T + "." + F, F);
        } else {
            select += Qualified(T, F) + " as " + Id_Macro(F) + ", ";
            map.emplace_back(T + "." + F, F);
        }
    }
    // Each column was added with a trailing comma and space; the last pair is cut here.
    if (select.size() >= 2) select.resize(select.size() - 2);
    std::vector<std::string> lines{"SELECT " + select};

    if (hasBhId && IncXYZ && !SameTextNoCase(T, "Orientation")) {
        const std::string t = Id_Macro(T);
        // Builds a world coordinate from the borehole's position plus the row's own offset:
        // Easting and X1 give Location.Easting + T.X1, selected as X1.
        auto offset = [&](const char* axis, const char* column) {
            return "({id Location}." + Id_Macro(axis) + " + " + t + "." + Id_Macro(column) + ") AS " + column;
        };
        // The select text is searched with the closing brace included, so "{id Depth}" does not
        // match "{id Depth1}". Interval tables get both end points, tables with a single depth get
        // one, and others get no coordinates. The added text opens with a comma because it
        // continues the select list.
        if (Contains_No_Case(select, "{id Depth1}") && Contains_No_Case(select, "{id Depth2}"))
            lines.push_back(", " + offset("Easting", "X1") + ", " + offset("Northing", "Y1") + ", " + offset("Elevation", "Z1") + ", " +
                            offset("Easting", "X2") + ", " + offset("Northing", "Y2") + ", " + offset("Elevation", "Z2"));
        else if (Contains_No_Case(select, "{id Depth}"))
            lines.push_back(", " + offset("Easting", "X") + ", " + offset("Northing", "Y") + ", " + offset("Elevation", "Z"));
    }

    if (conditions.empty()) {
        lines.push_back(" FROM " + Id_Macro(T));
    } else {
        const std::size_t n = conditions.size();
        // The joins are nested from the inside out, with the exported table innermost so that
        // every condition can see it. For joins A, B with conditions cA, cB the start is "T ON
        // cB", the loop makes "(B INNER JOIN T ON cB) ON cA", and the result is "A INNER JOIN (B
        // INNER JOIN T ON cB) ON cA". With one join the loop does not run.
        std::string from = Id_Macro(T) + " ON " + conditions[n - 1];
        for (std::size_t k = n - 1; k >= 1; --k) {
            std::string wrapped = "(";
            wrapped.append(Id_Macro(joins[k])).append(" INNER JOIN ").append(from).append(") ON ").append(conditions[k - 1]);
            from = std::move(wrapped);
        }
        lines.push_back(" FROM " + Id_Macro(joins[0]) + " INNER JOIN " + from);
    }

    if (hasBhId && IncBoreholes != ibhAll) {
        const std::string where = IncBoreholes == ibhCurrent ? " WHERE ({id Location}.{id BhId} = :BhId) "
                                                             : " WHERE ({id Location}.{id Enabled} = {l True}) ";
        lines.push_back(where);
        if (IncBoreholes == ibhCurrent) {
            // For the current borehole the count can filter on the table's own BhId, so it needs
            // no join to Location.
            RecCntStr += " WHERE (" + Qualified(T, "BhId") + " = :BhId) ";
        } else {
            // The Enabled flag is a column of Location, so a table that refers to other tables
            // joins Location for the count. Without conditions, as when Location itself is
            // exported, no join is added.
            if (!conditions.empty()) RecCntStr += " INNER JOIN {id Location} ON {id Location}.{id BhId}=" + Qualified(T, "BhId");
            RecCntStr += where;
        }
    }

    // One sort name per field of the preferred index, however many it has.
    SortFields.clear();
    std::string order;
    Refilter(cdIndex);
    for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) {
        if (!cdIndex.FieldByName("IsPreferredSort").AsBoolean()) continue;
        Refilter(cdIndexField);
        for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next()) {
            const std::string G = cdIndexField.FieldByName("Field").AsString();
            const bool bhId = SameTextNoCase(G, "BhId");
            // BhId is not exported under its own name, so the sort name becomes the alias Bore,
            // while the ORDER BY below uses the borehole's name instead of its number.
            std::string name = bhId ? std::string("Bore") : G, slot;
            if (location && SameTextNoCase(name, "Name")) {
                slot = "Bore";
            } else if (Ends_With_Id(name)) {
                // An id column is exported through the name of the row it refers to, so its alias
                // is found by the stem: "StratTypeId" gives "StratType", which is found in
                // "StratType.Name". If several columns hold the stem, the last one wins; if none
                // does, an empty name is still stored to keep one entry per index field.
                const std::string stem = name.substr(0, name.size() - 2);
                for (const auto& [column, alias] : map)
                    if (Contains_No_Case(column, stem)) slot = alias;
            } else {
                slot = name;
            }
            SortFields.push_back(slot);
            order += bhId ? std::string("{id Location}.{id Name}, ") : Qualified(T, G) + ", ";
        }
        // Only the first preferred index counts, even if more are marked.
        break;
    }
    if (order.size() >= 2) {
        order.resize(order.size() - 2);
    } else if (!map.empty()) {
        // Without a usable preferred index the rows are sorted by the first exported column. The
        // map keeps "table.field" as plain text, so it is split at the dot to give each part its
        // own identifier macro.
        SortFields = {map.front().second};
        const std::string& column = map.front().first;
        const std::size_t dot = column.find('.');
        order = Qualified(column.substr(0, dot), column.substr(dot + 1));
    }
    if (!order.empty()) lines.push_back(" ORDER BY " + order);
    // The type label goes into the sort names only; the ORDER BY text is already finished and does
    // not contain it.
    if (downhole && !typeAlias.empty()) SortFields.push_back(typeAlias);

    std::string sql;
    for (const std::string& l : lines) sql += l + kCRLF;
    return sql;
}

// ---- the query of a table and its fields ----

TOwnedFDQuery* TdmDict::CreateDataSetf(TDataSetOwner& AOwner, const std::string& TableName, TFDConnection* Conn,
                                       TDataSet::TDataSetNotifyEvent DataSetAfterInsert)
{
    const std::string& T = TableName;
    PositionCdTable(T);
    // The query stays in a local unique_ptr until it has been prepared, so an exception on the way
    // destroys it and the owner never holds a half-made query.
    auto query = std::make_unique<TOwnedFDQuery>(AOwner, Conn);
    // With upWhereChanged an update finds its row by the key and the old values of the changed
    // columns, so an edit fails if another user has changed the same column meanwhile.
    query->UpdateOptions().UpdateMode = upWhereChanged;
    if (DataSetAfterInsert) query->AfterInsert = DataSetAfterInsert;
    cdField.First();
    // The first dictionary field is selected whatever its flags and becomes the update key, so the
    // table's key must come first in field order. The loop below starts with Next so as not to
    // select it twice.
    const std::string first = cdField.FieldByName("FieldName").AsString();
    std::string sql = "SELECT " + Qualified(T, first);
    query->UpdateOptions().KeyFields = first;
    bool bhId = false;
    for (cdField.Next(); !cdField.Eof(); cdField.Next()) {
        const std::string F = cdField.FieldByName("FieldName").AsString();
        // Unlike the export, computed columns are kept here, and BhId is selected even when
        // hidden. If BhId is the table's first field it never reaches this loop, bhId stays false
        // and the query reads all boreholes.
        if (!cdField.FieldByName("IsRequired").AsBoolean() && !cdField.FieldByName("IsDisplayed").AsBoolean() &&
            !cdField.FieldByName("IsEditable").AsBoolean() && !cdField.FieldByName("IsComputed").AsBoolean() &&
            !SameTextNoCase(F, "BhId"))
            continue;
        sql += ", " + Qualified(T, F);
        if (SameTextNoCase(F, "BhId")) bhId = true;
    }
    sql += std::string(kCRLF) + " FROM " + Id_Macro(T);
    // These two tables join their type table only to sort by its GValue and then by depth; the
    // select list still holds columns of the edited table alone.
    const bool strat = SameTextNoCase(T, "Stratigraphy"), hydro = SameTextNoCase(T, "ZerezIviriigraphy");
    if (strat) sql += " INNER JOIN {id StratType} ON {id Stratigraphy}.{id StratTypeId}={id StratType}.{id StratTypeId}";
    if (hydro)
        sql += " INNER JOIN {id ZerezIviriType} ON {id ZerezIviriigraphy}.{id ZerezIviriTypeId}={id ZerezIviriType}.{id ZerezIviriTypeId}";
    if (bhId) sql += std::string(kCRLF) + " WHERE ({id BhId} = :BhId) ";
    if (strat) {
        sql += std::string(kCRLF) + " ORDER BY {id StratType}.{id GValue}, {id Stratigraphy}.{id Depth1}";
    } else if (hydro) {
        sql += std::string(kCRLF) + " ORDER BY {id ZerezIviriType}.{id GValue}, {id ZerezIviriigraphy}.{id Depth1}";
    } else {
        Refilter(cdIndex);
        for (cdIndex.First(); !cdIndex.Eof(); cdIndex.Next()) {
            if (!cdIndex.FieldByName("IsPreferredSort").AsBoolean()) continue;
            Refilter(cdIndexField);
            std::string order;
            for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next()) {
                const std::string G = cdIndexField.FieldByName("Field").AsString();
                // An empty name in first place gives up the ordering altogether; a later one is
                // passed over. Fields "A", "", "C" sort by A and C.
                if (G.empty()) {
                    if (order.empty()) break;
                    continue;
                }
                order += (order.empty() ? "" : ", ") + Id_Macro(G) + (cdIndexField.FieldByName("IsAscending").AsBoolean() ? "" : " DESC");
            }
            if (!order.empty()) sql += std::string(kCRLF) + " ORDER BY " + order;
            break;
        }
    }
    query->SetSQL(sql);
    // The parameter has no value yet, so its type is set before Prepare, which could not tell it
    // otherwise.
    if (bhId && query->Params().Count() > 0) query->Params()[0].DataType = ftInteger;
    try {
        query->Prepare();
    } catch (const EFDDBEngineException& e) {
        // The engine error is caught before its base class and thrown again with its kind, code,
        // SQL and row, so callers can still tell the causes apart; only the message gains a hint
        // at the dictionary.
        throw EFDDBEngineException("Error in SQL, Data Dictionary maybe corrupted: \n" + e.Message(), e.Kind, e.ErrorCode, e.SQL, e.Row);
    } catch (const EDatabaseError& e) {
        throw EFDException("Error in SQL, Data Dictionary maybe corrupted: \n" + e.Message());
    }
    return static_cast<TOwnedFDQuery*>(AOwner.Adopt(std::move(query)));
}

// Makes one field from the row cdField stands on, with cdTable on its table, and hands it to the
// dataset, which owns it. An unknown column type returns null and adds nothing.
TField* TdmDict::ColField(TDataSet& aDataSet)
{
    const std::string type = cdField.FieldByName("ColType").AsString();
    const std::string def = cdField.FieldByName("DefaultValue").AsString();
    const int size = cdField.FieldByName("Size").AsInteger();
    std::unique_ptr<TField> f;
    bool plainDefault = false, quotedDefault = false;
    // Tested before the column type, so an auto-increment column becomes a TAutoIncField whatever
    // its ColType says.
    if (cdField.FieldByName("IsAutoInc").AsBoolean()) {
        f = std::make_unique<TAutoIncField>();
        f->SetReadOnly(true);
    } else if (type == "Integer") {
        f = std::make_unique<TIntegerField>();
        plainDefault = true;
    } else if (type == "Float") {
        f = std::make_unique<TFloatField>();
        f->SetDisplayFormat(Float_Display_Format);
        f->SetEditFormat(Float_Edit_Format);
        plainDefault = true;
    } else if (type == "String" || type == "List") {
        f = std::make_unique<TWideStringField>(size);
        if (size < 10 || size > 220) f->SetDisplayWidth(220);
        // The DefaultValue of a List column is not applied: neither default flag is set for it.
        if (type == "List") f->SetTag(5);
        else quotedDefault = true;
    } else if ((f = Integer_Marker_Field(type))) {
        // Reached when the assignment in the condition gave a field; a null result falls through
        // to the types below.
        plainDefault = true;
    } else if (type == "BitmapFile") {
        f = std::make_unique<TBitmapFileField>(size);
        if (size > 220) f->SetDisplayWidth(220);
    } else if (type == "Boolean") {
        f = std::make_unique<TBooleanField>();
        quotedDefault = true;
    } else if (type == "Datetime") {
        f = std::make_unique<TDateTimeField>();
        plainDefault = true;
    } else if (type == "Memo") {
        f = std::make_unique<TWideMemoField>();
        f->SetDisplayWidth(220);
    } else if (type == "Blob") {
        f = std::make_unique<TBlobField>();
    } else {
        return nullptr;
    }
    // The default is an expression, so numbers and dates are passed as they stand, while text and
    // Booleans must be quoted to be read as literals.
    if (!def.empty() && plainDefault) f->SetDefaultExpression(def);
    if (!def.empty() && quotedDefault) f->SetDefaultExpression(QuoteSQLString(def));
    const std::string name = cdField.FieldByName("FieldName").AsString();
    f->SetFieldName(name);
    f->SetDisplayLabel(cdField.FieldByName("ShortDesc").AsString());
    // The table name is put in front so that equal columns of different tables, such as Depth1,
    // get different component names.
    f->SetName(Make_Identifier(cdTable.FieldByName("TableName").AsString() + name));
    f->SetVisible(cdField.FieldByName("IsDisplayed").AsBoolean());
    f->SetReadOnly(cdField.FieldByName("IsPrimaryKey").AsBoolean() || !cdField.FieldByName("IsEditable").AsBoolean());
    f->SetRequired(cdField.FieldByName("IsRequired").AsBoolean());
    return aDataSet.AddField(std::move(f));
}

// Adds a field that shows the name of the referenced row in place of its id. It calls
// CreatePersistentFields for the referenced table, which may come back here for that table's own
// references, so the references between type tables must not form a circle.
void TdmDict::MakeLookupField(TOwnedFDQuery& Query)
{
    PositionDataSet(cdForeignTable, cdField.FieldByName("ForeignTableId").AsInteger());
    if (cdForeignTable.Eof()) return;
    const std::string R = cdForeignTable.FieldByName("TableName").AsString();
    if (SameTextNoCase(R, "Location")) return;
    // The ids are read now because building the lookup query moves cdTable and cdField to the
    // referenced table.
    const int tableId = cdTable.FieldByName("TableId").AsInteger(), fieldId = cdField.FieldByName("FieldId").AsInteger();
    const std::string F = cdField.FieldByName("FieldName").AsString();
    const int keyId = cdField.FieldByName("ForeignFieldId").AsInteger(), resultId = cdField.FieldByName("ForeignResultFieldId").AsInteger();

    // The lookup query gets the same owner and connection as the edited query and lives until that
    // owner frees it; the lookup field only points to it.
    TOwnedFDQuery* lookup = CreateDataSetf(Query.Owner(), R, Query.Connection(), nullptr);
    CreatePersistentFields(R, *lookup);
    // Parameterless lookups are read whole at once, so that lookups resolve without more queries.
    if (lookup->Params().Count() == 0) {
        // Nested lookups are filled before the lookup itself opens, as its own lookup fields need
        // their rows. Those that wait for a parameter are left closed.
        for (const auto& f : lookup->Fields()) {
            auto* nested = dynamic_cast<TFDQuery*>(f->Lookup() ? f->LookupDataSet() : nullptr);
            if (!nested || nested->Params().Count() > 0) continue;
            if (!nested->Active()) nested->Open();
            nested->FetchAll();
        }
        lookup->Open();
        lookup->FetchAll();
    }

    // Puts the dictionary back on the foreign key's row, the table first because it decides which
    // field rows are shown. The caller makes the key's own field from this row and then goes on
    // with Next, so a wrong position would skip or repeat fields.
    PositionDataSet(cdTable, tableId);
    Refilter(cdField);
    PositionDataSet(cdField, fieldId);
    std::string K, N, L;
    int S = 0;
    GetForeignKeyData(keyId, resultId, K, N, S, L);
    // Half as much room again as the result column; the product comes before the integer division,
    // so 25 gives 75 / 2 = 37.
    auto field = std::make_unique<TWideStringField>(S * 3 / 2);
    field->SetFieldKind(fkLookup);
    field->SetName(Query.Name + R);
    field->SetFieldName(R);
    field->SetLookupDataSet(lookup);
    field->SetDisplayLabel(L);
    // K is the key in the lookup query, F the column of the edited query matched against it, and N
    // the column whose text is shown.
    field->SetLookupKeyFields(K);
    field->SetLookupResultField(N);
    field->SetKeyFields(F);
    Query.AddField(std::move(field));
}

// Used before the dataset is opened. Its filter must admit only columns that CreateDataSetf
// selects, since opening fails on a persistent field without a column. A hidden BhId is selected
// there but gets no field here.
void TdmDict::CreatePersistentFields(const std::string& TableName, TDataSet& aDataSet)
{
    PositionCdTable(TableName);
    auto* query = dynamic_cast<TOwnedFDQuery*>(&aDataSet);
    for (cdField.First(); !cdField.Eof(); cdField.Next()) {
        if (!cdField.FieldByName("IsDisplayed").AsBoolean() && !cdField.FieldByName("IsRequired").AsBoolean() &&
            !cdField.FieldByName("IsEditable").AsBoolean() && !cdField.FieldByName("IsComputed").AsBoolean())
            continue;
        // Lookups need an owner and a connection, so other kinds of dataset get only the plain
        // fields. The lookup field is added just before the key column it reads.
        if (query && cdField.FieldByName("IsForeignKey").AsBoolean()) MakeLookupField(*query);
        ColField(aDataSet);
    }
}

// ---- owners of queries ----

TFDQuery* TDataSetOwner::Adopt(std::unique_ptr<TFDQuery> query)
{
    // The returned pointer stays valid as more queries are adopted, because a growing vector moves
    // the unique_ptrs and not the queries.
    queries_.push_back(std::move(query));
    return queries_.back().get();
}

void TDataSetOwner::Free(TFDQuery* query)
{
    // The query is found by address and destroyed with its entry. A pointer this owner does not
    // hold is ignored, but after a successful call the caller's pointer is dangling.
    const auto it = std::find_if(queries_.begin(), queries_.end(), [&](const auto& q) { return q.get() == query; });
    if (it != queries_.end()) queries_.erase(it);
}
