/*
 * Copies the chosen parts of one project database into another, which may already hold data. Keys
 * differ between the two, so rows are matched by name: CopyLocations records the new borehole keys
 * in BhIdList, CopyTable loads the new type keys, and the detail tables are rewritten with both.
 * CopyData fixes the order, since boreholes and types must exist before the rows that refer to
 * them. With Upgrade15 set, older columns are also renamed, dropped or worked out anew. Many
 * detail tables are gathered in memory and inserted as one batch, and a failure there costs that
 * table but not the rest of the copy.
 */
#include "database/ProjectCopier.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "database/Db_Dataf.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Indexed directly by TCopyDataItem, so the rows must keep the order of that enumeration.
// Production and Stratigraphy share one type table, which is why CopyDataItem remembers the type
// tables it has already copied.
const TCopyDataItemInfo kItems[cdiCount] = {
    {"Aquifer", "AquiferType", "AquiferTypeId"},
    {"Bitmap", "BitmapType", "BitmapTypeId"},
    {"Interval", "IntervalType", "IntervalTypeId"},
    {"IText", "ITextType", "ITextTypeId"},
    {"Lithology", "LithType", "LithTypeId"},
    {"Point", "PointType", "PointTypeId"},
    {"PText", "PTextType", "PTextTypeId"},
    {"Production", "StratType", "StratTypeId"},
    {"Stratigraphy", "StratType", "StratTypeId"},
    {"ZerezIviriigraphy", "ZerezIviriType", "ZerezIviriTypeId"},
    {"TmInterval", "TmIntervalType", "TmIntervalTypeId"},
    {"TText", "TTextType", "TTextTypeId"},
    {"WellConstruction", "WellConstructionType", "WellConstTypeId"},
};

// These type tables carry borehole manager page settings. CopyBoreholeManagerLayout pairs them by
// position with its own list of key names, so the two orders must stay the same.
const char* const kDataTypeTables[] = {"IntervalType", "ITextType", "PointType", "PTextType", "TmIntervalType", "TTextType"};

bool Is_Data_Type_Table(const std::string& t)
{
    for (const char* d : kDataTypeTables)
        if (Same_Text(t, d)) return true;
    return false;
}

// Callers use the result without a null check, so a statement that yields no result set raises
// here. The caller owns the dataset.
std::unique_ptr<TDataSet> Open(TFDConnection& c, const std::string& sql, const std::vector<TVariant>& params = {})
{
    std::unique_ptr<TDataSet> ds;
    c.ExecSQL(sql, ds, params);
    if (!ds) throw Exception("The query returned no result set: " + sql);
    return ds;
}

std::vector<std::string> Field_Names(const TDataSet& ds)
{
    std::vector<std::string> names;
    for (int i = 0; i < ds.FieldCount(); ++i) names.push_back(ds.Fields()[i].FieldName());
    return names;
}

std::vector<std::string> Table_Columns(TFDConnection& c, const std::string& table)
{
    // The condition is false for every row, so the query yields the column names without reading
    // data.
    return Field_Names(*Open(c, "SELECT * FROM " + Id_Macro(table) + " WHERE 1 = 0"));
}

int Index_Of(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (Same_Text(names[i], name)) return static_cast<int>(i);
    return -1;
}

// Pads to two digits: 1 gives ":var01", 12 gives ":var12" and 100 gives ":var100". The statement
// and its parameter list both count from 1.
std::string Var_Name(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, ":var%.2d", n);
    return buf;
}

// One prepared insert executed as a batch of parameter rows.
void Insert_Rows(TFDConnection& c, const std::string& table, const std::vector<std::string>& columns,
                 const std::vector<std::vector<TVariant>>& rows)
{
    // An empty batch would have nothing to execute, so it returns before a command is built.
    if (rows.empty()) return;
    std::string cols, vals;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) {
            cols += ", ";
            vals += ", ";
        }
        cols += Id_Macro(columns[i]);
        vals += Var_Name(static_cast<int>(i) + 1);
    }
    TFDCommand cmd(&c);
    cmd.SetCommandText("INSERT INTO " + Id_Macro(table) + " ( " + cols + " ) VALUES ( " + vals + " ) ");
    // The array size is set before the values, because each value is stored by its row index.
    // Every row must hold as many values as there are columns.
    cmd.Params().SetArraySize(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < columns.size(); ++i) cmd.Params()[static_cast<int>(i)].SetValues(static_cast<int>(r), rows[r][i]);
    cmd.Prepare();
    cmd.Execute(static_cast<int>(rows.size()));
}

// Returns the key that the database generated for the new row, which callers use to link other
// rows to it.
int Insert_Row(TFDConnection& c, const std::string& table, const std::vector<std::string>& columns,
               const std::vector<TVariant>& values)
{
    // An INSERT cannot have an empty column list, so a row with nothing to set is created from the
    // table's defaults.
    if (columns.empty()) {
        c.ExecSQL("INSERT INTO " + Id_Macro(table) + " DEFAULT VALUES");
    } else {
        Insert_Rows(c, table, columns, {values});
    }
    return static_cast<int>(c.GetLastAutoGenValue());
}

void Update_Row(TFDConnection& c, const std::string& table, const std::string& key, const TVariant& keyValue,
                const std::vector<std::string>& columns, const std::vector<TVariant>& values)
{
    if (columns.empty()) return;
    std::string sets;
    std::vector<TVariant> params;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) sets += ", ";
        sets += Id_Macro(columns[i]) + " = " + Var_Name(static_cast<int>(i) + 1);
        params.push_back(values[i]);
    }
    // The key takes the number after the last column: with three columns they are :var01 to :var03
    // and the key is :var04.
    params.push_back(keyValue);
    c.ExecSQL("UPDATE " + Id_Macro(table) + " SET " + sets + " WHERE " + Id_Macro(key) + " = " +
                  Var_Name(static_cast<int>(columns.size()) + 1),
              params);
}

std::string Upper_Trim(const std::string& s)
{
    std::string t = Trim(s);
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t;
}

// Accepts the text only if all of it is a number. "12N" gives false although v already holds 12,
// so v may be used only after a true result.
bool Read_Int(const std::string& s, int& v)
{
    const std::string t = Trim(s);
    if (t.empty()) return false;
    try {
        size_t pos = 0;
        v = std::stoi(t, &pos);
        return pos == t.size();
    } catch (...) {
        // stoi throws on text without digits and on overflow; both become a plain false.
        return false;
    }
}

// Follows the rule of Read_Int, for decimals: trailing text gives false, and v counts only after
// true.
bool Read_Float(const std::string& s, double& v)
{
    const std::string t = Trim(s);
    if (t.empty()) return false;
    try {
        size_t pos = 0;
        v = std::stod(t, &pos);
        return pos == t.size();
    } catch (...) {
        return false;
    }
}

// Removes thousands separators, so "1,320" becomes "1320" and can be read as a number.
std::string Strip_Commas(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}

}  // namespace

const TCopyDataItemInfo& Copy_Item_Info(TCopyDataItem i) { return kItems[i]; }

bool TNameLess::operator()(const std::string& a, const std::string& b) const
{
    // Compares in lower case, so "BH-1" and "bh-1" are the same key. The casts to unsigned char
    // matter, since tolower is undefined for negative values other than EOF.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Returns the new item's index. IsAltField says that aValue names a source column and is not
// itself the value.
int TDefaultList::AddDefaultItem(const std::string& aFieldName, const std::string& aValue, bool IsAltField)
{
    push_back({aFieldName, aValue, IsAltField});
    return static_cast<int>(size()) - 1;
}

// Prepares an upgrade copy: the first entries pair a destination column with the older column it
// is filled from, the later ones give a fixed value. CopyLocations applies them after the plain
// column copy.
void TDefaultList::MakeDefaultList()
{
    AddField("utm_x", "Easting");
    AddField("utm_y", "Northing");
    AddField("dd_lon", "Longitude");
    AddField("dd_lat", "Latitude");
    AddField("pls_meridian", "Meridian");
    AddField("pls_section", "Section");
    AddField("pls_description", "Legal");
    AddVal("pls_offset_based", "{l True}");
    AddVal("pls_fwl", "{l False}");
    AddVal("pls_fsl", "{l False}");
    AddVal("NeedXYZCalc", "{l True}");
}

TDbCopy::TDbCopy() = default;

TDbCopy::~TDbCopy()
{
    for (TDBBaseData* d : {Target, Source})
        if (d && d->Conn) try {
                // Close may throw, and an exception must not leave a destructor, so it is
                // swallowed and the other connection still gets its turn.
                d->Conn->Close();
            } catch (...) {
            }
    // The list is owned here, so one supplied from outside must come from new and must not be
    // deleted elsewhere.
    delete DefaultList;
}

// Without a logger there is no way to abort, and the copy runs to its end.
bool TDbCopy::Aborted() const { return Current_Logger && Current_Logger->GetAborted(); }
void TDbCopy::Log(const std::string& line) const
{
    if (Current_Logger) Current_Logger->Add(line);
}
void TDbCopy::Progress(int n) const
{
    if (Current_Logger) Current_Logger->Percent(n, 100);
}

bool TDbCopy::Source_Has(const std::string& table) const
{
    return std::any_of(SourceList.begin(), SourceList.end(), [&](const std::string& s) { return Same_Text(s, table); });
}

void TDbCopy::CopyData()
{
    if (Current_Logger) Current_Logger->SetGaugeVisible(false);
    if (WasEmpty) CopyTable("ProjectDesc");
    if (CopyBhData) {
        // Comes before the other borehole data, because it fills BhIdList; without an entry there
        // a borehole's rows are left out.
        CopyLocations();
        for (const char* t : {"Fracture", "Orientation", "Ouroboros", "Pattern", "Symbol", "Vector"}) CopyBoreholeTable(t);
        // Tested after CopyLocations, which can switch Upgrade15 on. In an upgrade the older
        // Comment column of this table is stored as ColorText.
        if (Upgrade15) {
            TDefaultList r;
            r.AddDefaultItem("Comment", "ColorText", false);
            CopyBoreholeTable("RockColor", &r);
        } else {
            CopyBoreholeTable("RockColor");
        }
        for (const char* c : {"Dimensions", "DepthsMeasure", "Units", "DBUnits"}) CopyProjectInfoCategory(c);
    }
    // ToCopy is a set of bits, one for each item of the enumeration.
    for (int i = 0; i < cdiCount; ++i)
        if (ToCopy & Copy_Item_Bit(static_cast<TCopyDataItem>(i))) CopyDataItem(static_cast<TCopyDataItem>(i));
    // Follows the data items, since pages are attached to types by name and those types have to be
    // in the destination first.
    if (WasEmpty) CopyBoreholeManagerLayout();
    if (CopyFaults) CopyFaultTables();
    if (CopyProjectTables) {
        // CopySupportTables reads the list of tables back from the destination, so this copy has
        // to come first.
        CopyTable("ProjectTables");
        CopySupportTables();
    }
    if (Current_Logger) Current_Logger->SetGaugeVisible(true);
}

// Adds the rows whose name the destination lacks and leaves those already there unchanged.
// ProjectDesc is the exception: a row with the same ProjName is updated. If a map is passed, it
// ends up holding the destination's names and keys.
void TDbCopy::CopyTable(const std::string& T, TNameIdMap* M)
{
    if (Aborted()) return;
    Log("Copying \"" + T + "\" data.");
    if (M) M->clear();
    // A table an older project does not have leaves nothing to copy.
    if (!SourceList.empty() && !Source_Has(T)) {
        // The map is loaded even with nothing to copy, so that the caller can still refer to types
        // the destination already has. An empty SourceList means that presence is not checked.
        if (M) LoadTypeMap(T, *M);
        return;
    }
    TFDConnection& src = *Source->Conn;
    TFDConnection& dst = *Target->Conn;
    auto s = Open(src, "SELECT * FROM " + Id_Macro(T) + " ");
    const std::vector<std::string> sCols = Field_Names(*s);
    const std::vector<std::string> tCols = Table_Columns(dst, T);
    if (tCols.empty()) return;
    const bool isDesc = Same_Text(T, "ProjectDesc");
    const bool dataType = Is_Data_Type_Table(T);
    std::string order;
    // SortOrder is preferred and GValue is the fallback. If the table has neither, order stays
    // empty and no numbering takes place.
    if (Index_Of(tCols, "SortOrder") >= 0) order = tCols[static_cast<size_t>(Index_Of(tCols, "SortOrder"))];
    else if (Index_Of(tCols, "GValue") >= 0) order = tCols[static_cast<size_t>(Index_Of(tCols, "GValue"))];
    int next = 1;
    const bool tHasName = Index_Of(tCols, "Name") >= 0;
    const int sName = Index_Of(sCols, "Name");
    const bool sHasProjName = Index_Of(sCols, "ProjName") >= 0;
    // The first column is taken to be the generated key. It is not copied, so the destination
    // assigns its own.
    const std::string tKey = tCols.front();

    for (s->First(); !s->Eof(); s->Next()) {
        TVariant editKey;
        if (!isDesc) {
            if (tHasName && sName >= 0) {
                const TVariant n = s->Fields()[sName].Value();
                // Asked for each row, against a table that grows as the loop inserts. Two source
                // rows whose names differ just in case or outer spaces therefore end up as one,
                // the first.
                if (!n.IsNull() &&
                    Open(dst, "SELECT " + Id_Macro(tKey) + " FROM " + Id_Macro(T) +
                                  " WHERE lower(trim({id Name})) = lower(trim(:n))",
                         {n})->RecordCount() > 0)
                    continue;
            }
        } else if (sHasProjName) {
            auto e = Open(dst, "SELECT " + Id_Macro(tKey) + " FROM " + Id_Macro(T) + " WHERE lower({id ProjName}) = lower(:n)",
                          {s->FieldByName("ProjName").Value()});
            if (e->RecordCount() > 0) editKey = e->Fields()[0].Value();
        }
        std::vector<std::string> cols;
        std::vector<TVariant> vals;
        // Sets a column once: a second value replaces the first. That keeps the INSERT valid when
        // two source columns, such as Desc and Description, lead to the same target.
        auto put = [&](const std::string& c, const TVariant& v) {
            const int at = Index_Of(cols, c);
            if (at >= 0) vals[static_cast<size_t>(at)] = v;
            else {
                cols.push_back(c);
                vals.push_back(v);
            }
        };
        for (size_t i = 1; i < sCols.size(); ++i) {
            const std::string& c = sCols[i];
            // Page settings refer to page keys of the source, which mean nothing in the
            // destination; CopyBoreholeManagerLayout sets them with the new keys.
            if (dataType && (Same_Text(c, "Page") || Same_Text(c, "BMPageOrder"))) continue;
            std::string target;
            if (Index_Of(tCols, c) >= 0) target = tCols[static_cast<size_t>(Index_Of(tCols, c))];
            else if (Same_Text(c, "G-Value") && Index_Of(tCols, "GValue") >= 0) target = "GValue";
            else if (Same_Text(c, "Desc") && Index_Of(tCols, "Description") >= 0) target = "Description";
            if (target.empty() || Same_Text(target, tKey)) continue;
            put(target, s->Fields()[static_cast<int>(i)].Value());
        }
        // Fills gaps in the numbering and keeps given numbers. Values of 5, 0, null and 2.7 become
        // 5, 6, 7 and 2.7, after which the next free number is 3.
        if (!order.empty()) {
            const int at = Index_Of(cols, order);
            const TVariant v = at >= 0 ? vals[static_cast<size_t>(at)] : TVariant();
            double d = 0;
            if (!v.IsNull()) Read_Float(v.AsString(), d);
            if (v.IsNull() || d == 0) put(order, TVariant(next++));
            else next = static_cast<int>(std::trunc(d)) + 1;
        }
        if (Index_Of(tCols, "Visible") >= 0) {
            // A source without this column had no hidden types, so the copies are made visible.
            if (Index_Of(sCols, "Visible") < 0) put("Visible", TVariant(true));
            if (Index_Of(sCols, "Page") < 0 && Index_Of(tCols, "Page") >= 0) put("Page", TVariant());
        }
        if (isDesc) {
            // In an upgrade the older Desc column is stored as ProjDesc. Otherwise the image the
            // description names is copied between the project folders, if the file exists.
            if (Upgrade15 && Index_Of(sCols, "Desc") >= 0 && Index_Of(tCols, "ProjDesc") >= 0)
                put("ProjDesc", s->FieldByName("Desc").Value());
            else if (!Upgrade15) {
                const int at = Index_Of(cols, "ProjImageName");
                if (at >= 0 && !vals[static_cast<size_t>(at)].IsNull()) {
                    const std::string img = vals[static_cast<size_t>(at)].AsString();
                    const std::string from = Include_Trailing_Separator(Source->Folder()) + img;
                    if (!img.empty() && File_Exists(from))
                        Copy_File_Logged(from, Include_Trailing_Separator(Target->Folder()) + img,
                                         "copied project description image");
                }
            }
        }
        // The key is set only for a ProjectDesc row that was found above, so the other rows are
        // inserted.
        if (!editKey.IsNull()) Update_Row(dst, T, tKey, editKey, cols, vals);
        else Insert_Row(dst, T, cols, vals);
    }
    // Read back from the destination, so the map covers both the rows just inserted and those that
    // were skipped because they existed.
    if (M) LoadTypeMap(T, *M);
}

// Names are trimmed, rows without a name are left out, and emplace keeps the first of two equal
// names. The map is not cleared here, which is up to the caller.
void TDbCopy::LoadTypeMap(const std::string& T, TNameIdMap& M)
{
    auto t = Open(*Target->Conn, "SELECT * FROM " + Id_Macro(T) + " ");
    TField* name = t->FindField("Name");
    if (!name) throw Exception("The table \"" + T + "\" has no Name column.");
    for (t->First(); !t->Eof(); t->Next())
        if (!name->IsNull()) M.emplace(Trim(name->AsString()), t->Fields()[0].AsInteger());
}

// Turns township or range text into a signed number: "T12N" gives 12, "R5W" gives -5 and "7" gives
// 7. Blank text, or anything not a whole number once one leading and one trailing letter are
// removed, gives null.
TVariant TDbCopy::PLSS_Number(const std::string& Text)
{
    std::string t = Upper_Trim(Text);
    if (t.empty()) return TVariant();
    if (std::isalpha(static_cast<unsigned char>(t.front()))) t.erase(0, 1);
    int v = 0;
    if (!t.empty() && std::isalpha(static_cast<unsigned char>(t.back()))) {
        const char last = t.back();
        t.pop_back();
        if (!Read_Int(t, v)) return TVariant();
        // South and west are negative; another final letter is dropped and the number stays
        // positive.
        if (last == 'S' || last == 'W') v = -v;
        return TVariant(v);
    }
    if (!Read_Int(t, v)) return TVariant();
    return TVariant(v);
}

// Inserts the source boreholes that the destination does not have and then maps their names to the
// new keys. A column's value is settled in steps, later ones winning: the source column, then
// DefaultList, then the upgrade rules.
void TDbCopy::CopyLocations()
{
    Log("Copying \"Location\" data ...");
    // A list supplied beforehand marks the copy as an upgrade. Otherwise an empty one is made, so
    // the loop over it below needs no check.
    if (DefaultList) Upgrade15 = true;
    else DefaultList = new TDefaultList;
    BhIdList.clear();
    TFDConnection& src = *Source->Conn;
    TFDConnection& dst = *Target->Conn;
    auto s = Open(src, EnabledOnly ? "SELECT * FROM {id Location} WHERE {id Enabled} = {l True} ORDER BY {id Name} "
                                   : "SELECT * FROM {id Location} ORDER BY {id Name} ");
    const std::vector<std::string> sCols = Field_Names(*s);
    const std::vector<std::string> tCols = Table_Columns(dst, "Location");
    const int count = s->RecordCount();
    Progress(0);
    int last = 0, row = 0;
    // Links a name in the destination to the source name, or to the word "exclude" for a borehole
    // that was left out. TNameLess makes the lookup ignore case.
    std::multimap<std::string, std::string, TNameLess> pairs;
    std::vector<std::string> missing;
    for (s->First(); !s->Eof(); s->Next()) {
        ++row;
        const std::string n = s->FieldByName("Name").AsString();
        std::string copyName = n;
        if (Open(dst, "SELECT {id BhId} FROM {id Location} WHERE lower({id Name}) = lower(:n)", {TVariant(n)})->RecordCount() > 0) {
            // A borehole already there keeps its data; the source's one is left out.
            pairs.emplace(n, "exclude");
            Log("Warning: the borehole \"" + n + "\" is already in the destination and was not copied.");
            continue;
        }
        pairs.emplace(copyName, n);
        std::vector<std::string> cols;
        std::vector<TVariant> vals;
        // Ignores a column the destination lacks and uses the destination's spelling of the name.
        // A repeated column replaces its earlier value, which is how the later steps override the
        // plain copy.
        auto put = [&](const std::string& c, const TVariant& v) {
            const int at = Index_Of(tCols, c);
            if (at < 0) return;
            const std::string& name = tCols[static_cast<size_t>(at)];
            const int have = Index_Of(cols, name);
            if (have >= 0) vals[static_cast<size_t>(have)] = v;
            else {
                cols.push_back(name);
                vals.push_back(v);
            }
        };
        // Starts at 1 to leave out the source's key in column 0; the new row gets its own.
        for (size_t i = 1; i < sCols.size(); ++i) {
            if (Index_Of(tCols, sCols[i]) < 0) {
                // The column list is the same throughout the query, so the warnings are gathered
                // on the first row and shown together.
                if (row == 1) missing.push_back("Warning the field '" + sCols[i] + "' is not in the destination 'Location' table.");
                continue;
            }
            put(sCols[i], Same_Text(sCols[i], "Name") ? TVariant(copyName) : s->Fields()[static_cast<int>(i)].Value());
        }
        if (row == 1 && !missing.empty()) {
            std::string text;
            for (const auto& m : missing) text += m + "\n";
            Devavu_Warning(text, 0);
        }
        for (const TDefaultItem& d : *DefaultList) {
            if (Index_Of(tCols, d.FieldName) < 0) continue;
            // A value is a source column name, an empty text for null, one of the two boolean
            // macros, or a literal. Text with a brace that is neither macro sets nothing.
            if (d.AltField) {
                if (TField* f = s->FindField(d.Value)) put(d.FieldName, f->Value());
            } else if (d.Value.empty()) {
                put(d.FieldName, TVariant());
            } else if (Same_Text(d.Value, "{l True}")) {
                put(d.FieldName, TVariant(true));
            } else if (Same_Text(d.Value, "{l False}")) {
                put(d.FieldName, TVariant(false));
            } else if (d.Value.find('{') == std::string::npos) {
                put(d.FieldName, TVariant(d.Value));
            }
        }
        if (Upgrade15) {
            if (TField* e = s->FindField("Elevation")) {
                TVariant v = e->Value();
                // The older elevation and its offset are added: 100.0 with an offset of 0.5 gives
                // 100.5. A null offset leaves the elevation as it is, and a null elevation stays
                // null.
                if (TField* off = s->FindField("CollarOffset"); off && !v.IsNull() && !off->IsNull())
                    v = TVariant(e->AsFloat() + off->AsFloat());
                put("CollarElevation", v);
            }
            if (TField* f = s->FindField("Range")) put("pls_range", PLSS_Number(f->AsString()));
            if (TField* f = s->FindField("Township")) put("pls_township", PLSS_Number(f->AsString()));
            if (TField* f = s->FindField("Legal")) {
                const std::string legal = Upper_Trim(f->AsString());
                if (!legal.empty()) {
                    auto has = [&](const char* k) { return legal.find(k) != std::string::npos; };
                    // A footage call needs a distance from a west or east line as well as one from
                    // a south or north line; one alone is treated as a plain description.
                    if ((has("FWL") || has("FEL")) && (has("FSL") || has("FNL"))) {
                        // The first comma separates the two distances. In "660 FSL, 1,980 FWL" the
                        // second part still holds a comma, which Strip_Commas removes before the
                        // number is read.
                        const size_t comma = legal.find(',');
                        const std::string a = Strip_Commas(legal.substr(0, comma));
                        const std::string b =
                            comma == std::string::npos ? std::string() : Strip_Commas(legal.substr(comma + 1, 100));
                        // The values wait here until both parts have been read, so a call of which
                        // one half is unreadable does not change the row by half.
                        std::vector<std::pair<std::string, TVariant>> sets;
                        // Reads one distance: the line mark is cut out and the rest must be a
                        // number. "660 FSL" gives pls_fsl true with 660 in Y, "1980 FEL" gives
                        // pls_fwl false with 1980 in X.
                        auto offset = [&](const std::string& part) {
                            for (const char* k : {"FSL", "FWL", "FNL", "FEL"}) {
                                const size_t at = part.find(k);
                                if (at == std::string::npos) continue;
                                std::string rest = part;
                                rest.erase(at, 3);
                                double v = 0;
                                if (!Read_Float(rest, v)) return false;
                                const std::string key = k;
                                if (key == "FSL" || key == "FNL") {
                                    sets.push_back({"pls_fsl", TVariant(key == "FSL")});
                                    sets.push_back({"pls_y_offset", TVariant(v)});
                                } else {
                                    sets.push_back({"pls_fwl", TVariant(key == "FWL")});
                                    sets.push_back({"pls_x_offset", TVariant(v)});
                                }
                                return true;
                            }
                            return false;
                        };
                        if (offset(a) && offset(b)) {
                            for (auto& [c, v] : sets) put(c, v);
                            // The offsets now express the location, so the text that was copied
                            // into the description is cleared.
                            put("pls_description", TVariant(std::string()));
                            put("pls_offset_based", TVariant(true));
                        }
                    } else {
                        put("pls_offset_based", TVariant(false));
                    }
                }
            }
            put("NeedXYZCalc", TVariant(true));
        }
        Insert_Row(dst, "Location", cols, vals);
        const int p = count ? row * 100 / count : 100;
        // The gauge moves at most 10 per row. With three boreholes it reaches 30, and the call at
        // the end brings it to 100.
        if (last < p) {
            last += 10;
            Progress(last);
        }
    }
    // The new keys are read back by name after the inserts. Boreholes that were there before, or
    // were excluded, get no entry, and so their detail rows are not copied.
    auto t = Open(dst, EnabledOnly ? "SELECT {id Name}, {id BhId} FROM {id Location} WHERE {id Enabled} = {l True} ORDER BY {id Name}"
                                   : "SELECT {id Name}, {id BhId} FROM {id Location} ORDER BY {id Name}");
    for (t->First(); !t->Eof(); t->Next()) {
        std::string n = Trim(t->Fields()[0].AsString());
        auto it = pairs.find(n);
        if (it == pairs.end() || it->second == "exclude") continue;
        if (!Same_Text(it->second, n)) n = it->second;
        BhIdList[n] = t->Fields()[1].AsInteger();
    }
    Progress(100);
}

// Applies to upgrades alone. Position columns are dropped, while CopyLocations sets NeedXYZCalc on
// the boreholes; the comment column is dropped for five of the data items.
bool TDbCopy::IsSkippedColumn(const std::string& C, TCopyDataItem i) const
{
    if (!Upgrade15) return false;
    for (const char* c : {"X", "X1", "X2", "Y", "Y1", "Y2", "Z", "Z1", "Z2"})
        if (Same_Text(C, c)) return true;
    if (Same_Text(C, "comment"))
        return i == cdiIData || i == cdiIText || i == cdiPData || i == cdiPText || i == cdiTData;
    return false;
}

// Copies a table whose rows belong to boreholes and have no type. The list, if given, renames
// source columns before they are looked up in the destination.
void TDbCopy::CopyBoreholeTable(const std::string& T, const TDefaultList* R)
{
    if (Aborted()) return;
    if (!Source_Has(T)) return;
    Log("Copying \"" + T + "\" data.");
    TFDConnection& dst = *Target->Conn;
    try {
        TTransaction_Guard tx(dst);
        const std::string t = Id_Macro(T);
        // The borehole name comes first, followed by the table's own columns: index 1 is its key,
        // index 2 is BhId and data starts at 3. A table laid out otherwise would be read wrongly.
        std::string sql = "SELECT {id Location}.{id Name}, " + t + ".* FROM " + t + " INNER JOIN {id Location} ON " + t +
                          ".{id BhId}={id Location}.{id BhId} ";
        if (EnabledOnly) sql += "WHERE {id Location}.{id Enabled} = {l True} ";
        sql += "ORDER BY {id Location}.{id BhId}";
        auto s = Open(*Source->Conn, sql);
        const std::vector<std::string> sCols = Field_Names(*s);
        const std::vector<std::string> tCols = Table_Columns(dst, T);
        std::vector<std::string> cols{"BhId"};
        // Holds the source index for each entry of cols after BhId. The two lists must grow
        // together, since row values are built from this one.
        std::vector<int> from;
        for (size_t i = 3; i < sCols.size(); ++i) {
            std::string name = sCols[i];
            if (R)
                for (const TDefaultItem& d : *R)
                    if (Same_Text(d.FieldName, name)) name = d.Value;
            // These tables are not data items; cdiAquif is passed because the comment rule does
            // not apply to it, which leaves the position columns as the ones dropped.
            if (IsSkippedColumn(name, cdiAquif)) continue;
            if (Index_Of(tCols, name) < 0) continue;   // columns the target lacks are dropped
            cols.push_back(name);
            from.push_back(static_cast<int>(i));
        }
        const int count = s->RecordCount();
        Progress(0);
        std::vector<std::vector<TVariant>> rows;
        int prevBh = -1, target = -1, last = 0;
        for (s->First(); !s->Eof(); s->Next()) {
            if (Aborted()) break;
            const int bh = s->Fields()[2].AsInteger();
            // Rows arrive ordered by borehole, so the name is looked up once per borehole and not
            // once per row.
            if (bh != prevBh) {
                prevBh = bh;
                auto it = BhIdList.find(Trim(s->Fields()[0].AsString()));
                target = it == BhIdList.end() ? -1 : it->second;
            }
            // The borehole was not copied, so its rows are passed over.
            if (target < 0) continue;
            std::vector<TVariant> row{TVariant(target)};
            for (int i : from) row.push_back(s->Fields()[i].Value());
            rows.push_back(std::move(row));
            const int p = count ? static_cast<int>(rows.size() + 1) * 100 / count : 100;
            if (last < p) {
                last += 10;
                Progress(last);
            }
        }
        // An abort discards the whole table; none of the gathered rows has been inserted at this
        // point.
        if (Aborted()) {
            tx.Rollback();
        } else if (!rows.empty()) {
            Log("Posting \"" + T + "\" data.");
            Insert_Rows(dst, T, cols, rows);
            tx.Commit();
        }
        Progress(100);
    } catch (const std::exception&) {
        // A table that fails is left out; the copy goes on.
    }
}

// Copies one kind of data in two stages: first its type table, then, if borehole data is wanted,
// the rows with their borehole and type keys replaced by the destination's.
void TDbCopy::CopyDataItem(TCopyDataItem i)
{
    if (Aborted()) return;
    const TCopyDataItemInfo& info = kItems[i];
    const std::string D = info.DataTable, Y = info.TypeTable, K = info.TypeKey;
    TFDConnection& dst = *Target->Conn;
    TNameIdMap typeMap;
    const bool sourceHasY = Source_Has(Y);
    int defaultType = -1;
    if (sourceHasY) {
        const bool copied =
            std::any_of(TypeTableList.begin(), TypeTableList.end(), [&](const std::string& t) { return Same_Text(t, Y); });
        // A type table shared by two items is copied the first time; the second time just the map
        // is loaded.
        if (!copied) {
            CopyTable(Y, &typeMap);
            TypeTableList.push_back(Y);
        } else {
            LoadTypeMap(Y, typeMap);
        }
    } else {
        // The source has no such type table, so its rows will all take the destination's first
        // type. If there is none, one named Undefined is created, with those of the listed columns
        // that the table has.
        auto t = Open(dst, "SELECT * FROM " + Id_Macro(Y));
        if (t->RecordCount() == 0) {
            const std::vector<std::string> tCols = Field_Names(*t);
            std::vector<std::string> cols{"Name"};
            std::vector<TVariant> vals{TVariant("Undefined")};
            if (Is_Data_Type_Table(Y)) {
                for (auto [c, v] : std::vector<std::pair<std::string, TVariant>>{
                         {"Visible", TVariant(true)}, {"SortOrder", TVariant(1)}, {"Page", TVariant()}, {"RangeChecking", TVariant(1)}})
                    if (Index_Of(tCols, c) >= 0) {
                        cols.push_back(c);
                        vals.push_back(v);
                    }
            } else {
                for (auto [c, v] : std::vector<std::pair<std::string, TVariant>>{{"GValue", TVariant(1)}, {"ShowInLegend", TVariant(true)}})
                    if (Index_Of(tCols, c) >= 0) {
                        cols.push_back(c);
                        vals.push_back(v);
                    }
            }
            Insert_Row(dst, Y, cols, vals);
            t = Open(dst, "SELECT * FROM " + Id_Macro(Y));
        }
        t->First();
        defaultType = t->Fields()[0].AsInteger();
    }
    // Types are copied even when borehole data is not, which is why this test stands after them.
    if (!CopyBhData || !Source_Has(D)) return;
    Log("Copying \"" + D + "\" data.");
    try {
        TTransaction_Guard tx(dst);
        const std::string y = Id_Macro(Y), d = Id_Macro(D), k = Id_Macro(K);
        std::string sql;
        if (sourceHasY) {
            // The two names come first, then the data table's columns: index 2 is its key, index 3
            // is BhId and the rest starts at 4. The alternative below selects the constant
            // 'Undefined' to keep the same positions.
            sql = "SELECT {id Location}.{id Name} AS BhName, " + y + ".{id Name} AS TypeName, " + d + ".* FROM " + y +
                  ", {id Location}, " + d + " ";
            sql += EnabledOnly ? "WHERE ({id Location}.{id Enabled} = {l True}) AND " : "WHERE ";
            sql += "({id Location}.{id BhId} = " + d + ".{id BhId}) AND (" + y + "." + k + " = " + d + "." + k +
                   ") ORDER BY {id Location}.{id BhId}, " + y + "." + k + " ";
        } else {
            sql = "SELECT {id Location}.{id Name} AS BhName, 'Undefined' AS TypeName, " + d + ".* FROM {id Location} INNER JOIN " +
                  d + " ON {id Location}.{id BhId} = " + d + ".{id BhId} ";
            if (EnabledOnly) sql += "WHERE {id Location}.{id Enabled} = {l True} ";
            sql += "ORDER BY {id Location}.{id BhId} ";
        }
        auto s = Open(*Source->Conn, sql);
        const std::vector<std::string> sCols = Field_Names(*s);
        const std::vector<std::string> tCols = Table_Columns(dst, D);
        std::vector<std::string> cols{"BhId", K};
        std::vector<int> from;
        int typeCol = -1;
        for (size_t c = 4; c < sCols.size(); ++c) {
            std::string name = sCols[c];
            if (Same_Text(name, K)) {
                // The source's type key is not copied, but its position is kept, to notice when
                // the type changes from one row to the next.
                typeCol = static_cast<int>(c);
                continue;
            }
            // The older Date column is called SampleDate in the destination. The renaming comes
            // before the lookup, which would otherwise drop it.
            if (Same_Text(name, "Date")) name = "SampleDate";
            if (IsSkippedColumn(name, i) || Same_Text(name, "BhId")) continue;
            if (Index_Of(tCols, name) < 0) continue;
            cols.push_back(name);
            from.push_back(static_cast<int>(c));
        }
        const int fileCol = i == cdiBitmp ? Index_Of(sCols, "Filename") : -1;
        const int count = s->RecordCount();
        Progress(0);
        std::vector<std::vector<TVariant>> rows;
        int prevBh = -1, target = -1, last = 0;
        TVariant prevType;
        int typeKey = defaultType;
        bool first = true;
        for (s->First(); !s->Eof(); s->Next()) {
            if (Aborted()) break;
            const int bh = s->Fields()[3].AsInteger();
            if (bh != prevBh) {
                prevBh = bh;
                auto it = BhIdList.find(Trim(s->Fields()[0].AsString()));
                target = it == BhIdList.end() ? -1 : it->second;
            }
            if (target < 0) continue;
            if (sourceHasY && typeCol >= 0) {
                const TVariant tk = s->Fields()[typeCol].Value();
                // The map is searched only when the type key changes. The first flag is needed
                // because prevType starts as null and could equal a null key in the first row.
                if (first || !tk.SameValue(prevType)) {
                    first = false;
                    prevType = tk;
                    auto it = typeMap.find(Trim(s->Fields()[1].AsString()));
                    // A type that cannot be found ends this item through the handler below, so no
                    // rows are stored under a wrong type.
                    if (it == typeMap.end())
                        throw Exception("The type \"" + s->Fields()[1].AsString() + "\" is not in " + Y + ".");
                    typeKey = it->second;
                }
            }
            std::vector<TVariant> row{TVariant(target), TVariant(typeKey)};
            for (int c : from) row.push_back(s->Fields()[c].Value());
            rows.push_back(std::move(row));
            // Bitmap rows refer to a file in the project folder, so the file is copied along with
            // the row. An empty name or an absent file is passed over and the row is kept.
            if (fileCol >= 0 && !s->Fields()[fileCol].IsNull()) {
                const std::string f = s->Fields()[fileCol].AsString();
                const std::string path = Include_Trailing_Separator(Source->Folder()) + f;
                if (!f.empty() && File_Exists(path))
                    Copy_File_Logged(path, Include_Trailing_Separator(Target->Folder()) + f, "copied project bitmap file");
            }
            const int p = count ? static_cast<int>(rows.size() + 1) * 100 / count : 100;
            if (last < p) {
                last += 5;
                Progress(last);
            }
        }
        if (Aborted()) {
            tx.Rollback();
        } else if (!rows.empty()) {
            Log("Posting \"" + D + "\" data.");
            Insert_Rows(dst, D, cols, rows);
            tx.Commit();
        }
        Progress(100);
    } catch (const std::exception&) {
        // The item is rolled back and left out; the copy goes on.
    }
}

// Brings over one category of settings, replacing the destination's value where the item exists.
// Item names are compared without regard to case, the category as written.
void TDbCopy::CopyProjectInfoCategory(const std::string& C)
{
    Log("Copying \"" + C + "\" settings.");
    TFDConnection& dst = *Target->Conn;
    auto s = Open(*Source->Conn, "SELECT {id Item}, {id Value} FROM {id ProjectInfo} WHERE {id Category} = :c", {TVariant(C)});
    for (s->First(); !s->Eof(); s->Next()) {
        const TVariant item = s->Fields()[0].Value();
        const TVariant value = s->Fields()[1].IsNull() ? TVariant() : TVariant(s->Fields()[1].AsString());
        const int n = dst.ExecSQL("UPDATE {id ProjectInfo} SET {id Value} = :v WHERE {id Category} = :c AND lower({id Item}) = lower(:i)",
                                  {value, TVariant(C), item});
        // The update reports how many rows it changed; 0 means that the setting is new and has to
        // be inserted.
        if (n == 0)
            dst.ExecSQL("INSERT INTO {id ProjectInfo} ({id Category}, {id Item}, {id Value}) VALUES (:c, :i, :v)",
                        {TVariant(C), item, value});
    }
}

// Replaces the destination's page layout with the source's. If the source has no page table, or an
// empty one, the destination keeps its own layout.
void TDbCopy::CopyBoreholeManagerLayout()
{
    if (!Source_Has("BoreholeManagerPage")) return;
    TFDConnection& src = *Source->Conn;
    TFDConnection& dst = *Target->Conn;
    if (src.ExecSQLScalar("SELECT COUNT(*) FROM {id BoreholeManagerPage}").AsInteger() == 0) return;
    Log("Copying Borehole Manager data page layout.");
    TTransaction_Guard tx(dst);
    // Types are detached before the pages are deleted, so none is left pointing at a page that is
    // gone.
    for (const char* t : kDataTypeTables)
        dst.ExecSQL("UPDATE " + Id_Macro(t) + " SET {id Page} = NULL, {id BMPageOrder} = NULL");
    dst.ExecSQL("DELETE FROM {id BoreholeManagerPage}");
    // Maps a source page key to the key its copy received, needed because types refer to pages by
    // key.
    std::map<int, int> pages;
    auto s = Open(src, "SELECT {id BoreholeManagerPageId}, {id PageKind}, {id Caption}, {id SortOrder}, {id Visible} FROM "
                       "{id BoreholeManagerPage} ORDER BY {id SortOrder}, {id BoreholeManagerPageId}");
    for (s->First(); !s->Eof(); s->Next())
        pages[s->Fields()[0].AsInteger()] =
            Insert_Row(dst, "BoreholeManagerPage", {"PageKind", "Caption", "SortOrder", "Visible"},
                       {s->Fields()[1].Value(), s->Fields()[2].Value(), s->Fields()[3].Value(), s->Fields()[4].Value()});
    // Entry for entry the key columns of kDataTypeTables; the loop below uses one index for both.
    const char* const keys[] = {"IntervalTypeId", "ITextTypeId", "PointTypeId", "PTextTypeId", "TmIntervalTypeId", "TTextTypeId"};
    for (size_t k = 0; k < 6; ++k) {
        const std::string T = kDataTypeTables[k], key = keys[k];
        if (!Source_Has(T)) continue;
        TNameIdMap names;
        auto t = Open(dst, "SELECT " + Id_Macro(key) + ", {id Name} FROM " + Id_Macro(T));
        for (t->First(); !t->Eof(); t->Next())
            if (!t->Fields()[1].IsNull()) names.emplace(t->Fields()[1].AsString(), t->Fields()[0].AsInteger());
        auto r = Open(src, "SELECT {id Name}, {id Page}, {id BMPageOrder} FROM " + Id_Macro(T) + " WHERE {id Page} IS NOT NULL");
        for (r->First(); !r->Eof(); r->Next()) {
            auto p = pages.find(r->Fields()[1].AsInteger());
            auto n = names.find(r->Fields()[0].AsString());
            // A type that is not in the destination, or one whose page was not copied, is passed
            // over and keeps its cleared page.
            if (p == pages.end() || n == names.end()) continue;
            dst.ExecSQL("UPDATE " + Id_Macro(T) + " SET {id Page} = :PageId, {id BMPageOrder} = :PageOrder WHERE " +
                            Id_Macro(key) + " = :TypeId",
                        {TVariant(p->second), r->Fields()[2].Value(), TVariant(n->second)});
        }
    }
    tx.Commit();
}

// Copies the faults first, to learn their new keys by name, and then the two tables that refer to
// them. An error in one of those is logged and the other is still tried.
void TDbCopy::CopyFaultTables()
{
    if (!Source_Has("Fault")) return;
    TNameIdMap faults;
    CopyTable("Fault", &faults);
    for (const std::string C : {"FaultPolyline", "FaultTriangle"}) {
        if (!Source_Has(C)) continue;
        Log("Copying \"" + C + "\" data.");
        try {
            const std::string c = Id_Macro(C);
            // The fault name is column 0 and the child table's key column 1. Ordering by fault and
            // then by that key keeps the points of a fault in their sequence.
            auto s = Open(*Source->Conn, "SELECT {id Fault}.{id Name}, " + c + ".* FROM " + c + " INNER JOIN {id Fault} ON " + c +
                                             ".{id FaultId}={id Fault}.{id FaultId} ORDER BY " + c + ".{id FaultId}, " + c + "." +
                                             Id_Macro(C + "Id") + " ");
            if (s->RecordCount() == 0) continue;
            const std::vector<std::string> sCols = Field_Names(*s);
            // The search starts after the two leading columns, and adding 2 restores the full
            // index. If the column is absent the result is 1, which the loop from 2 never meets.
            const int fk = Index_Of(std::vector<std::string>(sCols.begin() + 2, sCols.end()), "FaultId") + 2;
            std::vector<std::string> cols{"FaultId"};
            std::vector<int> from;
            for (size_t i = 2; i < sCols.size(); ++i)
                if (static_cast<int>(i) != fk) {
                    // Source names are used as they stand, so both projects need the same columns
                    // in these tables.
                    cols.push_back(sCols[i]);
                    from.push_back(static_cast<int>(i));
                }
            std::vector<std::vector<TVariant>> rows;
            std::string prev;
            int target = -1;
            bool first = true;
            for (s->First(); !s->Eof(); s->Next()) {
                const std::string n = s->Fields()[0].AsString();
                // The first flag covers a first fault whose name is empty, which would otherwise
                // look equal to the initial prev.
                if (first || n != prev) {
                    first = false;
                    prev = n;
                    auto it = faults.find(Trim(n));
                    if (it == faults.end()) throw Exception("Could not locate the table: \"" + C + "\"");
                    target = it->second;
                }
                std::vector<TVariant> row{TVariant(target)};
                for (int i : from) row.push_back(s->Fields()[i].Value());
                rows.push_back(std::move(row));
            }
            Insert_Rows(*Target->Conn, C, cols, rows);
        } catch (const std::exception& e) {
            Log("Error copying \"" + C + "\" data: " + e.what() + " *");
        }
    }
}

// Copies the contents of the project tables, one table type at a time. The types come from the
// destination's ProjectTables, which CopyData has filled just before.
void TDbCopy::CopySupportTables()
{
    TFDConnection& dst = *Target->Conn;
    std::vector<std::string> types;
    auto t = Open(dst, "SELECT DISTINCT {id TableType} FROM {id ProjectTables} ORDER BY {id TableType} ");
    for (t->First(); !t->Eof(); t->Next()) types.push_back(t->Fields()[0].AsString());
    for (const std::string& Y : types) {
        Log("Copying \"" + Y + "\" data.");
        // Declared outside the try so that the message in the handler can name the table being
        // copied when the error arose.
        std::string current;
        try {
            // The rows of a type are stored in a table named after it with a leading t.
            const std::string D = "t" + Y;
            if (!Source_Has(D)) continue;
            const std::string d = Id_Macro(D);
            auto s = Open(*Source->Conn, "SELECT {id ProjectTables}.{id TableName}, " + d + ".* FROM " + d +
                                             " INNER JOIN {id ProjectTables} ON " + d +
                                             ".{id ProjectTablesId}={id ProjectTables}.{id ProjectTablesId} ORDER BY " + d +
                                             ".{id ProjectTablesId}, " + d + ".{id Id} ");
            if (s->RecordCount() == 0) continue;
            const std::vector<std::string> sCols = Field_Names(*s);
            const int pk = Index_Of(std::vector<std::string>(sCols.begin() + 2, sCols.end()), "ProjectTablesId") + 2;
            std::vector<std::string> cols{"ProjectTablesId"};
            std::vector<int> from;
            bool hasSort = false;
            for (size_t i = 2; i < sCols.size(); ++i) {
                if (static_cast<int>(i) == pk) continue;
                std::string name = sCols[i];
                // Older column names are mapped to the present ones, and a renamed Index also
                // counts as a sort column.
                if (Same_Text(name, "Index")) name = "SortOrder";
                else if (Same_Text(name, "Size")) name = "DisplaySize";
                if (Same_Text(name, "SortOrder")) hasSort = true;
                cols.push_back(name);
                from.push_back(static_cast<int>(i));
            }
            // Added last, so the counter must likewise be the last value pushed for a row.
            if (!hasSort) cols.push_back("SortOrder");
            std::vector<std::vector<TVariant>> rows;
            int target = -1, counter = 1;
            bool first = true;
            for (s->First(); !s->Eof(); s->Next()) {
                const std::string n = s->Fields()[0].AsString();
                if (first || n != current) {
                    first = false;
                    current = n;
                    // The table's new key is found by type and name together, since the same name
                    // could occur under another type.
                    auto p = Open(dst, "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableType} = :t AND {id TableName} = :n",
                                  {TVariant(Y), TVariant(n)});
                    if (p->RecordCount() == 0) throw Exception("Could not locate the table: \"" + n + "\"");
                    p->First();
                    target = p->Fields()[0].AsInteger();
                    // Generated numbering starts again with each table: rows of two tables with
                    // two rows each get 1, 2, 1, 2. The query's order by Id decides which row
                    // comes first.
                    counter = 1;
                }
                std::vector<TVariant> row{TVariant(target)};
                for (int i : from) row.push_back(s->Fields()[i].Value());
                if (!hasSort) row.push_back(TVariant(counter++));
                rows.push_back(std::move(row));
            }
            Insert_Rows(dst, D, cols, rows);
        } catch (const std::exception& e) {
            Log("* Error copying \"" + Y + "." + current + "\" data: " + e.what() + " *");
        }
    }
    Log("Copying of 'Project Tables' complete.");
}
