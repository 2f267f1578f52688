/*
 * Moves type-table records between tab files, keyword files and database rows. Reading parses each
 * non-empty record line into a TGeoUnit; exporting builds the complete list of lines from the
 * dataset before the file is written; merging runs inside one transaction that ends with the
 * caller's Accept. A TType_Table_Merger reads the stored rows once, then takes one record at a
 * time, matches it by name and updates or inserts. It keeps its row list in step, so later records
 * of an import see the earlier ones, while a TGeo_Import_State carries the pattern answer from
 * record to record.
 */
#include "database/Lookup_Table_Transfer.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/Field.h"

#include <QList>
#include <QString>

#include <cmath>
#include <memory>

namespace {

constexpr double kAutoGValue = -1.0;

// The tolerance lets a value parsed from text still count: -1.00000001 is automatic, -1.0001 is a
// real G value. A tab file can therefore ask for automatic numbering by writing -1.
bool Is_Auto_GValue(double g) { return std::fabs(g - kAutoGValue) < 1e-7; }

// The trimmed field without the double quotes around it ("" inside stands for one quote).
std::string Unquoted_Name(const std::string& field)
{
    std::string name = Trim(field);
    // Example: the field "Sand ""fine""" loses its outer quotes and becomes Sand "fine". A missing
    // closing quote is tolerated, and a field of one character is returned as it is.
    if (name.size() < 2 || name.front() != '"') return name;
    name.erase(0, 1);
    if (!name.empty() && name.back() == '"') name.pop_back();
    return Trim(Replace_All(name, "\"\"", "\""));
}

std::string Last_Error(const TZap_Conversion_Result& r)
{
    std::string text;
    for (int i = 0; i < r.Message_Count(); ++i)
        if (r.Get_Message(i).Kind == mk_Error) text = r.Get_Message(i).Text;
    return text;
}

TText_Lines Read_Lines(const std::string& FileName)
{
    TText_Lines lines;
    TZap_Conversion_Result result;
    if (!Load_Text_List(FileName, &lines, &result)) {
        const std::string why = Last_Error(result);
        throw EReadError(why.find(FileName) == std::string::npos ? why + " " + FileName : why);
    }
    return lines;
}

void Write_Lines(const std::string& FileName, const TText_Lines& lines, std::optional<QStringConverter::Encoding> encoding)
{
    TZap_Conversion_Result result;
    if (!Save_Text_List_Encoded(FileName, &lines, encoding, &result)) {
        const std::string why = Last_Error(result);
        throw EWriteError("Cannot write " + FileName + (why.empty() ? std::string(".") : ": " + why));
    }
}

// The field's stored value as text; floating-point columns in the invariant general format.
std::string Field_Text(const TDataSet& ds, const char* name, bool floating = false)
{
    const TField* f = ds.FindField(name);
    // A missing column reads like a null: empty text. In a tab file that comes back as 100
    // percent, density 1.0 or an automatic G value when Parse_Tab_Line reads it.
    if (!f || f->IsNull()) return std::string();
    if (floating) return Float_To_General_Text(f->AsFloat(), Fixed_Format);
    return f->AsString();
}

std::string Ascii_Only(const std::string& text)
{
    std::string out;
    for (const uint c : QString::fromStdString(text).toUcs4()) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

bool Same_Name(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

int Column_Index(const std::vector<std::string>& columns, const std::string& name)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (Same_Text(columns[i], name)) return static_cast<int>(i);
    return -1;
}

Pattern_Rec Pattern_Of(const TDataSet& ds)
{
    auto i = [&](const char* n, int def) {
        const TField* f = ds.FindField(n);
        return f && !f->IsNull() ? f->AsInteger() : def;
    };
    const TField* size = ds.FindField("PatternSize");
    return Pattern_Rec{i("PatternTypeId", 0), size && !size->IsNull() ? size->AsFloat() : 0.0, i("Background", 0),
                       i("Foreground", 0), i("PatternThick", 0)};
}

// One transaction ended by Accept; errors roll back and pass on.
bool Run_In_Transaction(TFDConnection& Conn, const std::function<void()>& work, const std::function<bool()>& Accept)
{
    // An exception from work or Accept leaves before Commit, and so does an Accept that answers
    // false. An empty Accept commits without a question.
    TTransaction_Guard tx(Conn);
    work();
    if (Accept && !Accept()) return false;   // the guard rolls back
    tx.Commit();
    return true;
}

}   // namespace

// ---------------------------------------------------------------- records and lines

std::string Record_Pattern_Text(const TDataSet& ds)
{
    return Field_Text(ds, "PatternTypeId") + "/" + Field_Text(ds, "PatternSize", true) + "/" + Field_Text(ds, "Background") +
           "/" + Field_Text(ds, "Foreground") + "/" + Field_Text(ds, "PatternThick");
}

void For_Each_Type_Record(TDataSet& ds, const std::function<void()>& each)
{
    if (!ds.Active()) ds.Open();
    ds.CheckBrowseMode();
    const TBookmark mark = ds.GetBookmark();
    ds.DisableControls();
    try {
        // The callback reads the current row through ds and must leave the cursor alone. If it
        // throws, the controls come back on but the cursor is not put back to the bookmark.
        for (ds.First(); !ds.Eof(); ds.Next()) each();
    } catch (...) {
        ds.EnableControls();
        throw;
    }
    if (ds.BookmarkValid(mark)) ds.GotoBookmark(mark);
    ds.EnableControls();
}

void TGeoUnit::SetToDefault()
{
    Name = "unknown";
    Percent = 100;
    Rock_Density = 1.0;
    GValue = kAutoGValue;
    Pattern.SetToDefault();
}

// The order is a contract: Import_Standard picks a file by its position.
const std::vector<std::string>& Standard_Lithology_Files()
{
    static const std::vector<std::string> files{"Lith_AASHTO.tab", "Lith_BSCS.tab", "Lith_MIT.tab", "Lith_USCS.tab",
                                                "Lith_USDA.tab"};
    return files;
}

TGeoUnit Parse_Tab_Line(const std::string& Line)
{
    TGeoUnit u;
    u.SetToDefault();
    u.Show = true;
    std::string rest = Line;
    u.Name = Unquoted_Name(Cut_Token(rest, '\t'));
    u.Pattern.SetPattern(Trim(Cut_Token(rest, '\t')));
    u.Percent = Text_To_Int_Def(Trim(Cut_Token(rest, '\t')), 100);
    double v = 0;
    if (const std::string density = Trim(Cut_Token(rest, '\t')); !density.empty())
        u.Rock_Density = Try_Val_Text_To_Float(density, v) ? v : 1.0;
    // Empty and unreadable differ here: an empty G value stays automatic, while text that is no
    // number gives 1.0. For the density both end at 1.0.
    if (const std::string g = Trim(Cut_Token(rest, '\t')); !g.empty()) u.GValue = Try_Val_Text_To_Float(g, v) ? v : 1.0;
    return u;
}

TGeoUnit Parse_Keyword_Line(const std::string& Line)
{
    TGeoUnit u;
    u.SetToDefault();
    u.Show = true;
    std::string rest = Line;
    u.Name = Trim(Cut_Token(rest, '\t'));
    const std::string parts = Trim(Cut_Token(rest, '\t'));
    int pos = 1;
    u.Pattern.SetPattern(parts, pos);
    // SetPattern has read the fifth part as thickness, but in this format it is the fill
    // percentage. For "12/1.5/16777215/0/80/Y/2/7" Percent takes 80, the next token drops the Y,
    // and Thickness becomes 2; the closing 7, the G value, is not read and the unit gets an
    // automatic one.
    u.Percent = u.Pattern.Thickness;
    Next_Token(parts, pos, '/');
    u.Pattern.Thickness = Text_To_Int_Def(Trim(Next_Token(parts, pos, '/')), 1);
    u.Rock_Density = 1.0;
    u.GValue = kAutoGValue;
    return u;
}

bool Is_Keyword_Header(const std::string& Line)
{
    return Line.rfind(Keyword_Header_99, 0) == 0 || Line.rfind(Keyword_Header_2, 0) == 0;
}

Pattern_Rec Pattern_From_Name_Digits(const std::string& Name, const Pattern_Rec& Pattern)
{
    Pattern_Rec p = Pattern;
    int n = 0;
    // Goes on when the record brings neither pattern number nor foreground and its name starts
    // with digits. "123 Sand" gives n = 123: pattern 12, and 23 / 100 of 16777215, cut to 3858759,
    // as foreground.
    if (p.Number != 0 || p.Foreground != 0 || !Try_Str_To_Int_Lenient(Utf8_Head(Name, 3), n)) return p;
    p.Number = n / 10;
    p.Foreground = static_cast<TColor>(std::trunc((n % 100) / 100.0 * 16777215.0));
    return p;
}

// ---------------------------------------------------------------- files

std::vector<TGeoUnit> Read_Tab_File(const std::string& FileName)
{
    std::vector<TGeoUnit> units;
    for (const std::string& line : Read_Lines(FileName))
        if (!line.empty()) units.push_back(Parse_Tab_Line(line));
    return units;
}

std::vector<TGeoUnit> Read_Keyword_File(const std::string& FileName)
{
    const TText_Lines lines = Read_Lines(FileName);
    // The header alone is not enough: a file of one line is refused too.
    if (lines.size() < 2 || !Is_Keyword_Header(lines[0]))
        throw EConvertError(FileName + " is not a valid Dravel Key Word file.");
    std::vector<TGeoUnit> units;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty()) units.push_back(Parse_Keyword_Line(lines[i]));
    return units;
}

TText_Lines Tab_File_Lines(TDataSet& DataSet)
{
    TText_Lines lines;
    For_Each_Type_Record(DataSet, [&] {
        // The field order is the one Parse_Tab_Line cuts apart, so change both together.
        lines.push_back(Field_Text(DataSet, "Name") + "\t" + Record_Pattern_Text(DataSet) + "\t" +
                        Field_Text(DataSet, "FillPercent") + "\t" + Field_Text(DataSet, "Density", true) + "\t" +
                        Field_Text(DataSet, "GValue", true) + "\t");
    });
    return lines;
}

TText_Lines Keyword_File_Lines(TDataSet& DataSet, bool Dvkey)
{
    TText_Lines lines{Dvkey ? Keyword_Header_2 : Keyword_Header_99};
    For_Each_Type_Record(DataSet, [&] {
        // Names go out in capitals. An import finds the row again because Same_Name ignores case,
        // but its update then writes the capitals into the table.
        const std::string name = QString::fromStdString(Field_Text(DataSet, "Name")).toUpper().toStdString();
        lines.push_back(name + "\t" + Field_Text(DataSet, "PatternTypeId") + "/" + Field_Text(DataSet, "PatternSize", true) +
                        "/" + Field_Text(DataSet, "Background") + "/" + Field_Text(DataSet, "Foreground") + "/" +
                        Field_Text(DataSet, "FillPercent") + "/Y/" + Field_Text(DataSet, "PatternThick") + "/" +
                        Field_Text(DataSet, "GValue", true));
    });
    return lines;
}

void Export_Tab_File(const std::string& FileName, TDataSet& DataSet)
{
    // A blank name returns without an error, so Export_Tab_File_Reported answers true for it.
    if (Trim(FileName).empty()) return;
    Write_Lines(FileName, Tab_File_Lines(DataSet), QStringConverter::Utf8);
}

void Export_Keyword_File(const std::string& FileName, TDataSet& DataSet)
{
    if (Trim(FileName).empty()) return;
    // The extension decides header and encoding together: .dvkey gets Keyword_Header_2 and UTF-8,
    // other names get Keyword_Header_99 and plain ASCII, where "GRÈS" becomes "GR?S".
    const bool dvkey = Same_Text(Extract_File_Ext(FileName), ".dvkey");
    TText_Lines lines = Keyword_File_Lines(DataSet, dvkey);
    if (dvkey) {
        Write_Lines(FileName, lines, QStringConverter::Utf8);
        return;
    }
    for (std::string& line : lines) line = Ascii_Only(line);
    Write_Lines(FileName, lines, std::nullopt);
}

// ---------------------------------------------------------------- merging

bool Choose_Pattern(const TPattern_Chooser& Chooser, const std::string& Name, const Pattern_Rec& Stored,
                    const Pattern_Rec& Imported, bool& Ask, bool& Cancel)
{
    // True means the stored pattern stays. Equal patterns return early and leave Ask as it was, so
    // the question still comes at the next real difference.
    if (Stored == Imported || !Chooser) return true;
    const TPattern_Answer a = Chooser(Name, Stored, Imported);
    Cancel = a.Cancel;
    Ask = !a.For_All;
    return a.Keep;
}

TType_Table_Merger::TType_Table_Merger(TFDConnection& Conn, const std::string& Table, double& MaxGValue,
                                       TPattern_Chooser Chooser)
    : conn_(Conn), table_(Table), maxGValue_(MaxGValue), chooser_(std::move(Chooser))
{
    // The first entry of columns_ serves as the key in the SQL below, so the key must be the
    // table's first column. The check that follows fails before a row is written if a needed
    // column is absent.
    conn_.GetFieldNames("", "", table_, "", columns_);
    if (columns_.empty()) throw EDatabaseError("The type table " + table_ + " does not exist.");
    for (const char* needed : {"Name", "PatternTypeId", "PatternSize", "Background", "Foreground", "PatternThick",
                               "FillPercent", "Density", "GValue", "ShowInLegend"})
        if (Column_Index(columns_, needed) < 0)
            throw EDatabaseError("The type table " + table_ + " has no column " + needed + ".");
    Read_Rows();
}

std::string TType_Table_Merger::Column(const std::string& Name) const { return conn_.QuoteIdentifier(Name); }

void TType_Table_Merger::Read_Rows()
{
    std::unique_ptr<TDataSet> rs;
    conn_.ExecSQL("SELECT " + Column(columns_[0]) + " AS K, " + Column("Name") + " AS N, " + Column("GValue") + " AS G, " +
                      Column("PatternTypeId") + ", " + Column("PatternSize") + ", " + Column("Background") + ", " +
                      Column("Foreground") + ", " + Column("PatternThick") + " FROM " + Column(table_),
                  rs);
    for (rs->First(); !rs->Eof(); rs->Next())
        rows_.push_back(
            TStored{rs->FieldByName("K").Value(), rs->FieldByName("N").AsString(), Pattern_Of(*rs), rs->FieldByName("G").Value()});
}

// Returns the first match when names repeat. The pointer leads into rows_ and must not be used
// after the next push_back, which may move the rows.
TType_Table_Merger::TStored* TType_Table_Merger::Find(const std::string& Name)
{
    for (TStored& r : rows_)
        if (Same_Name(r.Name, Name)) return &r;
    return nullptr;
}

bool TType_Table_Merger::Add_Or_Update_Geo_Unit(TGeoUnit u, TGeo_Import_State& State)
{
    // Cut before the lookup, so long names that are equal up to Geo_Unit_Name_Length meet in the
    // same row.
    const std::string name = Utf8_Head(u.Name, Geo_Unit_Name_Length);
    std::vector<std::string> sets{"Name", "FillPercent", "Density", "GValue", "ShowInLegend"};
    // Runs parallel to sets. The G value must stay at index 3, which the code below overwrites.
    std::vector<TVariant> values{TVariant(name), TVariant(u.Percent), TVariant(u.Rock_Density), TVariant(u.GValue),
                                 TVariant(u.Show)};
    bool write_pattern = true;
    TStored* stored = Find(name);
    if (stored) {
        // Once an answer was given for all, Ask is false and the last Keep holds for the remaining
        // stored units.
        if (State.Ask) {
            bool cancel = false;
            State.Keep = Choose_Pattern(chooser_, u.Name, stored->Pattern, u.Pattern, State.Ask, cancel);
            if (cancel) return false;
        }
        // An automatic G value does not renumber a known unit, which keeps its stored one. A new
        // unit takes the counter plus one: from 7, the next two new units get 8 and 9.
        if (Is_Auto_GValue(u.GValue)) values[3] = stored->GValue;
        write_pattern = !State.Keep;
    } else {
        if (Is_Auto_GValue(u.GValue)) {
            maxGValue_ += 1;
            values[3] = TVariant(maxGValue_);
        }
        u.Pattern = Pattern_From_Name_Digits(u.Name, u.Pattern);
    }
    if (write_pattern) {
        sets.insert(sets.end(), {"PatternTypeId", "PatternSize", "Background", "Foreground", "PatternThick"});
        values.insert(values.end(), {TVariant(u.Pattern.Number), TVariant(u.Pattern.Size), TVariant(u.Pattern.Background),
                                     TVariant(u.Pattern.Foreground), TVariant(u.Pattern.Thickness)});
    }
    std::string sql;
    if (stored) {
        for (const std::string& c : sets) sql += (sql.empty() ? "" : ", ") + Column(c) + " = :" + c;
        sql = "UPDATE " + Column(table_) + " SET " + sql + " WHERE " + Column(columns_[0]) + " = :Key";
        values.push_back(stored->Key);
        conn_.ExecSQL(sql, values);
        // Keeps the list equal to the table, so a second record of this name in the same import is
        // compared with what was just written.
        stored->Name = name;
        if (write_pattern) stored->Pattern = u.Pattern;
        stored->GValue = values[3];
    } else {
        std::string cols, params;
        for (const std::string& c : sets) {
            cols += (cols.empty() ? "" : ", ") + Column(c);
            params += (params.empty() ? ":" : ", :") + c;
        }
        conn_.ExecSQL("INSERT INTO " + Column(table_) + " (" + cols + ") VALUES (" + params + ")", values);
        // The new key must be fetched right after the INSERT, before another one replaces it. With
        // it, a repeated name later in the import becomes an update of this row.
        rows_.push_back(TStored{TVariant(static_cast<long long>(conn_.GetLastAutoGenValue())), name, u.Pattern, values[3]});
    }
    return true;
}

bool TType_Table_Merger::Copy_Project_Row(const std::vector<std::string>& Columns, const std::vector<TVariant>& Values,
                                          TGeo_Import_State& State)
{
    auto source = [&](const std::string& c) -> const TVariant* {
        const int i = Column_Index(Columns, c);
        return i >= 0 && i < static_cast<int>(Values.size()) ? &Values[static_cast<std::size_t>(i)] : nullptr;
    };
    const TVariant* name_value = source("Name");
    const std::string name = name_value && !name_value->IsNull() ? name_value->AsString() : std::string();
    auto int_of = [&](const char* c) {
        const TVariant* v = source(c);
        return v && !v->IsNull() ? v->AsInteger() : 0;
    };
    const TVariant* size = source("PatternSize");
    const Pattern_Rec imported{int_of("PatternTypeId"), size && !size->IsNull() ? size->AsFloat() : 0.0, int_of("Background"),
                               int_of("Foreground"), int_of("PatternThick")};
    TStored* stored = Find(name);
    if (stored && State.Ask) {
        bool cancel = false;
        State.Keep = Choose_Pattern(chooser_, name, stored->Pattern, imported, State.Ask, cancel);
        if (cancel) return false;
    }
    // Keeping the pattern here skips the row altogether, unlike Add_Or_Update_Geo_Unit, which
    // still updates the other columns.
    if (stored && State.Keep) return true;

    std::vector<std::string> cols;
    std::vector<TVariant> values;
    // Starts at 1 to leave out the key, since the target gives new rows their own. Columns the
    // source lacks are left out too, so an update keeps their old values. A source column
    // "G-Value" stands in for a missing GValue.
    for (std::size_t i = 1; i < columns_.size(); ++i) {
        const TVariant* v = source(columns_[i]);
        if (!v && Same_Text(columns_[i], "GValue")) v = source("G-Value");
        if (!v) continue;
        cols.push_back(columns_[i]);
        values.push_back(*v);
    }
    if (cols.empty()) return true;
    std::string sql;
    if (stored) {
        // Parameters are numbered, so they do not depend on what characters a column name holds:
        // two columns give :P0 and :P1.
        for (std::size_t i = 0; i < cols.size(); ++i)
            sql += (i ? ", " : "") + Column(cols[i]) + " = :P" + std::to_string(i);
        values.push_back(stored->Key);
        conn_.ExecSQL("UPDATE " + Column(table_) + " SET " + sql + " WHERE " + Column(columns_[0]) + " = :Key", values);
        stored->Pattern = imported;
    } else {
        std::string names, params;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            names += (i ? ", " : "") + Column(cols[i]);
            params += (i ? ", :P" : ":P") + std::to_string(i);
        }
        conn_.ExecSQL("INSERT INTO " + Column(table_) + " (" + names + ") VALUES (" + params + ")", values);
        // The G value stays empty since this method does not read it back; Add_Or_Update_Geo_Unit
        // does, so one merger should not be fed through both.
        rows_.push_back(TStored{TVariant(static_cast<long long>(conn_.GetLastAutoGenValue())), name, imported, TVariant()});
    }
    return true;
}

bool Merge_Geo_Units(TFDConnection& Conn, const std::string& Table, const std::vector<TGeoUnit>& Units, double& MaxGValue,
                     const TPattern_Chooser& Chooser, const std::function<bool()>& Accept)
{
    return Run_In_Transaction(
        Conn,
        [&] {
            // Created inside the transaction, so the stored rows are read under it. A cancel is
            // raised as an exception because that rolls back the units already written and carries
            // the message to the caller.
            TType_Table_Merger merger(Conn, Table, MaxGValue, Chooser);
            TGeo_Import_State state;
            for (const TGeoUnit& u : Units)
                if (!merger.Add_Or_Update_Geo_Unit(u, state)) throw Exception(Import_Cancelled_Message);
        },
        Accept);
}

bool Merge_Project_Table(TFDConnection& Source, const std::string& SourceTable, TFDConnection& Target,
                         const std::string& Table, const TPattern_Chooser& Chooser, const std::function<bool()>& Accept)
{
    std::unique_ptr<TDataSet> rs;
    // Runs before the transaction opens: if the source cannot be read, the target is untouched.
    // Ordering by name also fixes the order of the pattern questions.
    Source.ExecSQL("SELECT * FROM " + Source.QuoteIdentifier(SourceTable) + " ORDER BY " + Source.QuoteIdentifier("Name"), rs);
    std::vector<std::string> columns;
    for (int i = 0; i < rs->FieldCount(); ++i) columns.push_back(rs->Fields()[i].FieldName());
    double unused = 0;
    return Run_In_Transaction(
        Target,
        [&] {
            TType_Table_Merger merger(Target, Table, unused, Chooser);
            TGeo_Import_State state;
            for (rs->First(); !rs->Eof(); rs->Next()) {
                std::vector<TVariant> values;
                for (int i = 0; i < rs->FieldCount(); ++i) values.push_back(rs->Fields()[i].Value());
                if (!merger.Copy_Project_Row(columns, values, state)) throw Exception(Import_Cancelled_Message);
            }
        },
        Accept);
}
