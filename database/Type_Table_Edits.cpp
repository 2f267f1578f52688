/*
 * Holds the database edits behind the type tables: counting, moving and deleting references to a
 * type, removing unused types, renumbering, copying types between tables and applying keyword
 * patterns. Each function builds its SQL from table and column names passed through Id and binds
 * values as parameters. None of them starts a transaction, so a caller that combines several steps
 * has to group them itself. A second group of functions only works on text: it rewrites or reads
 * the ORDER BY clause of a query and composes messages and file names.
 */
#include "database/Type_Table_Edits.h"

#include "database/DbDataDefs.h"
#include "platform/DataSet.h"
#include "platform/DbVariant.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

std::string Id(const std::string& Name) { return Id_Macro(Name); }

// The tables whose rows refer to the types: the table and its paired one.
std::vector<std::string> Referencing_Tables(const std::string& Fk_Table)
{
    std::vector<std::string> t{Fk_Table};
    // Types shared by two tables must be checked in both, or a type used only by the other table
    // would seem unused.
    const std::string pair = Fk_Paired_Table(Fk_Table);
    if (!pair.empty()) t.push_back(pair);
    return t;
}

std::size_t Find_No_Case(const std::string& Text, const std::string& What, std::size_t From = 0)
{
    // From is capped at the length of the text, so a start beyond the end simply finds nothing
    // instead of moving the iterator out of range.
    const auto it = std::search(Text.begin() + static_cast<std::ptrdiff_t>(std::min(From, Text.size())), Text.end(),
                                What.begin(), What.end(), [](char a, char b) {
                                    // toupper is undefined for negative values, which a plain char
                                    // can hold for non-ASCII text, hence the cast.
                                    return std::toupper(static_cast<unsigned char>(a)) ==
                                           std::toupper(static_cast<unsigned char>(b));
                                });
    return it == Text.end() ? std::string::npos : static_cast<std::size_t>(it - Text.begin());
}

std::string Trim(std::string s)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

// Use must be exactly "1"; any other text switches the row off, and so does an empty keyword.
bool Enabled(const TPattern_Keyword& Row) { return Row.Use == "1" && !Row.Keyword.empty(); }

std::vector<TVariant> Pattern_Values(const Pattern_Rec& p)
{
    // The order is fixed: it must match :b, :f, :p, :s, :t in both the INSERT and the UPDATE that
    // take these values.
    return {TVariant(static_cast<int>(p.Background)), TVariant(static_cast<int>(p.Foreground)), TVariant(p.Number),
            TVariant(p.Size), TVariant(p.Thickness)};
}

}  // namespace

std::string Fk_Paired_Table(const std::string& Fk_Table)
{
    // The pairing works in both directions, so callers may start from either table.
    if (SameTextNoCase(Fk_Table, "Stratigraphy")) return "Production";
    if (SameTextNoCase(Fk_Table, "Production")) return "Stratigraphy";
    return {};
}

int Count_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int Value)
{
    // Sums over the table and its pair, so 3 rows in one and 2 in the other give 5. A result of 0
    // means that no row in either refers to the type.
    int n = 0;
    for (const std::string& t : Referencing_Tables(Fk_Table))
        n += Conn.ExecSQLScalar("SELECT Count(*) FROM " + Id(t) + " WHERE " + Id(Key) + " = :v", {TVariant(Value)}).AsInteger();
    return n;
}

int Delete_Unused_Types(TFDConnection& Conn, const std::string& Type_Table, const std::string& Key,
                        const std::string& Fk_Table)
{
    // Only types hidden from the legend are candidates, and each referencing table adds a
    // condition, so a type goes only if none of them uses it.
    std::string sql = "DELETE FROM " + Id(Type_Table) + " WHERE ({id ShowInLegend} = {l FALSE})";
    // The IS NOT NULL filter is essential. In SQL, 5 NOT IN (1, NULL) is unknown rather than true,
    // so a single row without a type would keep every unused type from being deleted.
    for (const std::string& t : Referencing_Tables(Fk_Table))
        sql += " AND (" + Id(Key) + " NOT IN (SELECT DISTINCT " + Id(Key) + " FROM " + Id(t) + " WHERE " + Id(Key) +
               " IS NOT NULL))";
    return Conn.ExecSQL(sql);
}

std::vector<std::pair<int, std::string>> Fk_Other_Types(TFDConnection& Conn, const std::string& Type_Table,
                                                        const std::string& Key, int Value)
{
    std::unique_ptr<TDataSet> rows;
    // Leaves out the type itself, so the list holds only the types that its references could move
    // to.
    Conn.ExecSQL("SELECT " + Id(Key) + ", {id Name} FROM " + Id(Type_Table) + " WHERE " + Id(Key) + " <> :v ORDER BY {id Name}",
                 rows, {TVariant(Value)});
    std::vector<std::pair<int, std::string>> r;
    if (!rows) return r;
    for (rows->First(); !rows->Eof(); rows->Next()) r.emplace_back(rows->Fields()[0].AsInteger(), rows->Fields()[1].AsString());
    return r;
}

void Move_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int From, int Into,
                        bool With_Pair)
{
    // Without With_Pair only the named table is updated, and rows in the paired table keep
    // referring to the old type.
    for (const std::string& t : With_Pair ? Referencing_Tables(Fk_Table) : std::vector<std::string>{Fk_Table})
        Conn.ExecSQL("UPDATE " + Id(t) + " SET " + Id(Key) + " = :into WHERE " + Id(Key) + " = :from",
                     {TVariant(Into), TVariant(From)});
}

void Delete_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int Value)
{
    // Removes whole data rows, not just their link to the type, and does so in the paired table as
    // well. The type's own row stays.
    for (const std::string& t : Referencing_Tables(Fk_Table))
        Conn.ExecSQL("DELETE FROM " + Id(t) + " WHERE " + Id(Key) + " = :v", {TVariant(Value)});
}

// The position in Names becomes the G value, counted from 1: {"Clay", "Sand"} gives Clay 1 and
// Sand 2. Types not in the list keep their value and may then share one with a renumbered type.
void Renumber_Type_GValues(TFDConnection& Conn, const std::string& Type_Table, const std::vector<std::string>& Names)
{
    if (Names.empty()) return;
    TFDCommand cmd(&Conn);
    cmd.SetCommandText("UPDATE " + Id(Type_Table) + " SET {id GValue} = :var1 WHERE {id Name} = :var2");
    cmd.ParamByName("var1").DataType = ftInteger;
    cmd.ParamByName("var2").DataType = ftString;
    cmd.ParamByName("var2").Size = 80;
    const int n = static_cast<int>(Names.size());
    // The array size must be set before the loop, which fills one element of each parameter per
    // name. Execute then sends all n updates as one batch.
    cmd.Params().SetArraySize(n);
    for (int i = 0; i < n; ++i) {
        cmd.ParamByName("var1").SetAsIntegers(i, i + 1);
        cmd.ParamByName("var2").SetAsStrings(i, Names[static_cast<std::size_t>(i)]);
    }
    cmd.Execute(n);
}

std::string Copy_Types_Source(TLayerTrackType Kind)
{
    // Lithology takes its types from stratigraphy, and both stratigraphic kinds take theirs from
    // lithology. An empty result means the kind has no source to copy from.
    switch (Kind) {
    case lttLith: return LayerTrackTypeTable[lttStrat];
    case lttStrat:
    case lttZerezIviri: return LayerTrackTypeTable[lttLith];
    default: return {};
    }
}

std::string Copy_Types_SQL(const std::string& Target, const std::string& Source)
{
    // The type's key and GValue are not among the columns copied unchanged: a key of the source
    // means nothing in the target, and GValue is shifted below.
    static const char* const columns[] = {"Name",       "PatternTypeId", "PatternSize", "PatternThick", "Background",
                                          "Foreground", "FillPercent",   "Density",     "ShowInLegend"};
    std::string list;
    for (const char* c : columns) list += Id(c) + ", ";
    const std::string T = Id(Target), S = Id(Source);
    // Used both for the rows to insert and for the minimum in the offset, so that the minimum is
    // taken over the copied types only.
    const std::string missing = " WHERE {id Name} NOT IN (SELECT {id Name} FROM " + T + ")";
    // An empty target has no highest G value: the copied types then start at 1.
    const std::string offset = "(SELECT COALESCE((SELECT MAX({id GValue}) + 1 FROM " + T + "), (SELECT 1 - MIN({id GValue}) FROM " +
                               S + missing + ")))";
    // One offset applies to all copied rows, so their order and spacing survive. With a highest
    // target value of 5 the offset is 6, and source values 1 and 2 become 7 and 8. For an empty
    // target and source values 4 and 6 it is 1 - 4 = -3, giving 1 and 3.
    return "INSERT INTO " + T + " (" + list + "{id GValue}) SELECT " + list + "{id GValue} + " + offset + " FROM " + S + missing;
}

int Copy_Missing_Types(TFDConnection& Conn, const std::string& Target, const std::string& Source)
{
    return Conn.ExecSQL(Copy_Types_SQL(Target, Source));
}

bool Has_Duplicate_GValues(TFDConnection& Conn, const std::string& Type_Table)
{
    std::unique_ptr<TDataSet> rows;
    // GROUP BY puts all NULLs into one group, so two types without a G value count as duplicates
    // too.
    Conn.ExecSQL("SELECT {id GValue}, Count(*) FROM " + Id(Type_Table) + " GROUP BY {id GValue} HAVING Count(*) > 1", rows);
    return rows && !rows->IsEmpty();
}

std::string Duplicate_GValue_Title(const std::string& GValue_Title) { return "Duplicate " + GValue_Title + " values"; }

std::string Duplicate_GValue_Question(const std::string& Name_Title, const std::string& GValue_Title)
{
    // A title that already ends in "s" is taken as a plural and left alone; any other gets an "s".
    const std::string plural = !Name_Title.empty() && Name_Title.back() == 's' ? Name_Title : Name_Title + "s";
    return "There are " + plural + " with duplicate values for " + GValue_Title +
           ".  Do you want to fix this now?\r\n(Hint: There is a renumber option on the edit menu.)";
}

// Sorting twice by one field toggles the direction: a query ending in " ORDER BY {id Name}" gets "
// DESC" added for Name, and the next call takes it away again. A different field starts in
// ascending order.
std::string Fk_Sort_SQL(const std::string& SQL, const std::string& Field)
{
    std::string text = SQL;
    std::string old;
    const std::size_t at = Find_No_Case(text, " ORDER BY ");
    if (at != std::string::npos) {
        old = text.substr(at, 99);
        // Cuts everything from the ORDER BY on, so the clause must be the last one in the query.
        text.erase(at);
    }
    text += " ORDER BY " + Id(Field);
    // DESC is added only if the old clause named this field and was not descending already.
    if (Find_No_Case(old, Field) != std::string::npos && Find_No_Case(old, "DESC") == std::string::npos) text += " DESC";
    return text;
}

std::string Fk_Order_Field(const std::string& SQL, bool* Descending)
{
    if (Descending) *Descending = false;
    const std::size_t at = Find_No_Case(SQL, " ORDER BY ");
    if (at == std::string::npos) return {};
    // 10 is the length of " ORDER BY " with both blanks. Only the first sort column, up to the
    // first comma, is examined.
    std::string first = SQL.substr(at + 10);
    first = first.substr(0, first.find(','));
    // The direction must be read before the loop below cuts the keyword away.
    if (Descending) *Descending = Find_No_Case(first, " DESC") != std::string::npos;
    for (const char* word : {" DESC", " ASC"}) {
        const std::size_t w = Find_No_Case(first, word);
        if (w != std::string::npos) first.erase(w);
    }
    first = Trim(first);
    // Drops a table qualifier: "{id Lith}.{id Name}" becomes "{id Name}". The other branch does
    // the same for plain names, so "Lith.Name" becomes "Name".
    const std::size_t dot = first.rfind("}.");
    if (dot != std::string::npos) first = first.substr(dot + 2);
    else if (first.find('.') != std::string::npos && first.find('{') == std::string::npos)
        first = first.substr(first.rfind('.') + 1);
    first = Trim(first);
    // Unwraps the macro: "{id Name}" has 9 characters, so 5 are taken from position 3, and
    // trimming " Name" leaves "Name".
    if (first.rfind("{id", 0) == 0 && !first.empty() && first.back() == '}') first = Trim(first.substr(3, first.size() - 4));
    // Removes one pair of quotes or brackets, so "[Name]" gives "Name".
    if (first.size() >= 2 && (first.front() == '"' || first.front() == '[')) first = first.substr(1, first.size() - 2);
    return first;
}

int Add_Pattern_Keywords(TFDConnection& Conn, const std::string& Type_Table, const std::vector<TPattern_Keyword>& Rows)
{
    // New types are numbered on from the highest G value. With 7 as the highest, the first two
    // additions get 8 and 9.
    int next = Conn.ExecSQLScalar("SELECT MAX({id GValue}) FROM " + Id(Type_Table)).AsInteger();
    int added = 0;
    for (const TPattern_Keyword& row : Rows) {
        if (!Enabled(row)) continue;
        // Asks the database anew for each row, so it also sees types added earlier in this loop.
        // For the keywords "Clay" and "CLAY" only the first is inserted.
        if (Conn.ExecSQLScalar("SELECT Count(*) FROM " + Id(Type_Table) + " WHERE Upper({id Name}) = Upper(:n)", {TVariant(row.Keyword)})
                .AsInteger() > 0)
            continue;
        std::vector<TVariant> v{TVariant(row.Keyword)};
        for (TVariant& x : Pattern_Values(Parse_Pattern_Rec(row.Pattern))) v.push_back(x);
        // Incremented only after both checks, so skipped rows leave no gaps in the numbering. It
        // comes last in v to match :g at the end of the statement.
        v.push_back(TVariant(++next));
        Conn.ExecSQL("INSERT INTO " + Id(Type_Table) +
                         " ({id Name}, {id Background}, {id Foreground}, {id PatternTypeId}, {id PatternSize}, {id PatternThick}, "
                         "{id ShowInLegend}, {id GValue}) VALUES (:n, :b, :f, :p, :s, :t, {l TRUE}, :g)",
                     v);
        ++added;
    }
    return added;
}

int Replace_Pattern_Keywords(TFDConnection& Conn, const std::string& Type_Table, const std::vector<TPattern_Keyword>& Rows)
{
    std::unique_ptr<TDataSet> types;
    Conn.ExecSQL("SELECT {id Name} FROM " + Id(Type_Table) + " ORDER BY {id Name}", types);
    // The names are read into a list first, so the updates do not run while the result set is
    // being walked.
    std::vector<std::string> names;
    if (types)
        for (types->First(); !types->Eof(); types->Next()) names.push_back(types->Fields()[0].AsString());
    int changed = 0;
    for (const std::string& name : names) {
        const TPattern_Keyword* last = nullptr;
        // There is no break, so with several rows for one name the last enabled one wins, whereas
        // Add_Pattern_Keywords keeps the first.
        for (const TPattern_Keyword& row : Rows)
            if (Enabled(row) && SameTextNoCase(row.Keyword, name)) last = &row;
        if (!last) continue;
        std::vector<TVariant> v = Pattern_Values(Parse_Pattern_Rec(last->Pattern));
        // The name goes last because :n stands in the WHERE clause, after the five pattern values.
        v.push_back(TVariant(name));
        Conn.ExecSQL("UPDATE " + Id(Type_Table) +
                         " SET {id Background} = :b, {id Foreground} = :f, {id PatternTypeId} = :p, {id PatternSize} = :s, "
                         "{id PatternThick} = :t WHERE {id Name} = :n",
                     v);
        ++changed;
    }
    return changed;
}

std::string Pattern_Keyword_File(TLayerTrackType Kind)
{
    // Only these four kinds have a keyword file, so callers must expect an empty name for any
    // other kind.
    switch (Kind) {
    case lttAquifer: return "Aquifer_Patterns.vnDat";
    case lttLith: return "Lithology_Patterns.vnDat";
    case lttStrat: return "Stratigraphy_Patterns.vnDat";
    case lttWellConst: return "Construction_Patterns.vnDat";
    default: return {};
    }
}
