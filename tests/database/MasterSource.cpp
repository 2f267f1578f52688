/*
 * Turns the readable text of the master dictionary into plain structures and then into the shipped
 * dictionary files. Parsing goes line by line: a TABLE line opens a table, and the field, OFFSETS,
 * INDEX and TAB lines after it are added to that last table. The builder replays the result into a
 * TdmDict held in a private temporary folder, in three passes over the tables: fields and indexes,
 * then foreign keys, then tab sheets. The ids the dictionary hands out are kept in maps by name,
 * which is how later passes turn names into references. The finished files reach the target folder
 * only after the dictionary has been closed, so an error while building leaves the target
 * untouched.
 */
#include "tests/database/MasterSource.h"

#include "core/TextHelpers.h"
#include "core/Private_Temp_Folder.h"
#include "database/DictData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

// Build_Master_Dictionary copies just these files out of its working folder, and the test compares
// the same list. A dictionary file missing here is neither shipped nor checked.
const std::vector<std::string> kMasterFiles = {"FieldType.xml", "Table.xml",     "Field.xml",     "Index.xml", "IndexField.xml",
                                               "TabSheet.xml",  "TabColumn.xml", "Key.xml",       "DD_Defs.txt"};

namespace {

// Splits at bars outside double quotes and trims each part. The quotes stay in the parts because
// the first part of a field line still goes through Words, which needs them. There is at least one
// part in the result, even for empty text, and a closing bar gives an empty last part: "a | b |"
// becomes "a", "b" and "".
std::vector<std::string> Split_Bars(const std::string& s)
{
    std::vector<std::string> parts;
    std::string cur;
    bool quoted = false;
    for (char c : s) {
        if (c == '"') quoted = !quoted;
        if (c == '|' && !quoted) {
            parts.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(Trim(cur));
    return parts;
}

// Words separated by blanks; a double-quoted part stays one word without its quotes.
std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> out;
    std::string cur;
    // The flag any records that a quote was seen in the current word, so that "" counts as an
    // empty word while a run of blanks gives no word at all.
    bool quoted = false, any = false;
    for (char c : s) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if ((c == ' ' || c == '\t') && !quoted) {
            if (any || !cur.empty()) out.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += c;
    }
    if (any || !cur.empty()) out.push_back(cur);
    return out;
}

// Accepts a value only when the whole trimmed text is a number. For "12x" stoi reads 2 characters
// of 3, so control falls through to the throw. Empty text and values too large for an int make
// stoi throw, and the empty handler leads to the same throw, so each of these cases ends in one
// message that names the line.
int To_Int(const std::string& s, int line)
{
    try {
        size_t used = 0;
        const int v = std::stoi(Trim(s), &used);
        if (used == Trim(s).size()) return v;
    } catch (const std::exception&) {
    }
    throw std::runtime_error("Master dictionary line " + std::to_string(line) + ": not a number: " + s);
}

}  // namespace

TMasterSource Parse_Master_Source(const std::string& fileName)
{
    std::ifstream file(fileName);
    if (!file) throw std::runtime_error("Cannot read " + fileName);
    std::stringstream text;
    text << file.rdbuf();
    return Parse_Master_Source_Text(text.str());
}

// Parses the tables given by the test and swaps in the field types of the master, so field types
// written in the given text are dropped. A text without a VERSION line gets version 1.
TMasterSource Small_Source(const std::string& tablesText)
{
    TMasterSource master = Parse_Master_Source(std::string(VN_TABLES_DIR) + "/Master_Dictionary.txt");
    TMasterSource small = Parse_Master_Source_Text(tablesText);
    small.Types = master.Types;
    if (small.Version == 0) small.Version = 1;
    return small;
}

// Reads the source in one pass, with the first word of a line deciding its kind; a line that
// starts with no known keyword is taken as a field of the current table. Field types, tables,
// fields and indexes keep the order of the text, and the builder adds them in that order. Type
// names, index fields and foreign keys are not resolved here but in Build_Master_Dictionary.
TMasterSource Parse_Master_Source_Text(const std::string& sourceText)
{
    std::istringstream in(sourceText);
    TMasterSource src;
    std::string raw;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call. It does not return, and the checks below rely on that to stop before bad data is used.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("Master dictionary line " + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Files with Windows line ends leave a carriage return after getline, which would
        // otherwise cling to the last part.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line = Trim(raw);
        // A # starts a comment only as the first character of the trimmed line; further along it
        // is ordinary text.
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> w = Words(line);
        const std::string& head = w[0];
        if (head == "VERSION") {
            src.Version = To_Int(w.at(1), lineNo);
        } else if (head == "FIELDTYPE") {
            // Skips the nine letters of FIELDTYPE, so the name is the first of the ten parts. The
            // count is checked first, because the parts are then read by fixed position.
            const auto p = Split_Bars(line.substr(9));
            if (p.size() != 10) fail("a field type needs ten parts");
            TSourceFieldType t;
            t.Name = p[0];
            t.ShortDesc = p[1];
            t.Length = To_Int(p[2], lineNo);
            t.Prec = To_Int(p[3], lineNo);
            t.Scale = To_Int(p[4], lineNo);
            t.DataType = p[5];
            if (p[6] != "fixed" && p[6] != "sized") fail("fixed or sized expected");
            t.Fixed = p[6] == "fixed";
            t.SQLName = p[7];
            t.JetName = p[8];
            t.XsdName = p[9];
            src.Types.push_back(t);
        } else if (head == "TABLE") {
            const auto p = Split_Bars(line.substr(5));
            TSourceTable t;
            t.Name = p.at(0);
            // A missing description falls back to the one before it: the long one to the short
            // one, the short one to the table name.
            t.ShortDesc = p.size() > 1 ? p[1] : t.Name;
            t.LongDesc = p.size() > 2 ? p[2] : t.ShortDesc;
            src.Tables.push_back(t);
        } else {
            // What is left belongs to the table opened last, so an OFFSETS, INDEX or TAB line
            // ahead of the first TABLE is refused here too, not just a field.
            if (src.Tables.empty()) fail("a field before the first table");
            TSourceTable& table = src.Tables.back();
            if (head == "OFFSETS") {
                // An OFFSETS line is stored among the fields with only Offsets set, which keeps
                // its place in the column order. The builder tells it from a real field by that
                // non-empty text.
                TSourceField f;
                f.Offsets = w.at(1);
                if (f.Offsets != "XYZ" && f.Offsets != "X1Y1Z1X2Y2Z2") fail("unknown offsets " + f.Offsets);
                table.Fields.push_back(f);
            } else if (head == "INDEX") {
                // The colon parts the name and flags from the field list. "INDEX ByName unique :
                // Name, Depth desc" gives the name ByName, the flag unique, and the fields Name
                // ascending and Depth descending.
                const size_t colon = line.find(':');
                if (colon == std::string::npos) fail("an index needs its fields after ':'");
                const auto iw = Words(line.substr(0, colon));
                TSourceIndex ix;
                ix.Name = iw.at(1);
                for (size_t i = 2; i < iw.size(); ++i) {
                    if (iw[i] == "primary") ix.Primary = true;
                    else if (iw[i] == "unique") ix.Unique = true;
                    else if (iw[i] == "nulls") ix.Nulls = true;
                    else if (iw[i] == "preferred") ix.Preferred = true;
                    else fail("unknown index flag " + iw[i]);
                }
                std::string rest = line.substr(colon + 1);
                while (!Trim(rest).empty()) {
                    const auto fw = Words(Cut_Token(rest, ','));
                    // Nothing between two commas is skipped rather than taken as a field without a
                    // name.
                    if (fw.empty()) continue;
                    ix.Fields.emplace_back(fw[0], !(fw.size() > 1 && fw[1] == "desc"));
                }
                table.Indexes.push_back(ix);
            } else if (head == "TAB") {
                const auto p = Split_Bars(line.substr(3));
                if (p.size() != 4) fail("a tab needs four parts");
                table.Tab.Present = true;
                table.Tab.Caption = p[0];
                table.Tab.CreateTab = To_Int(p[1], lineNo);
                table.Tab.Background = To_Int(p[2], lineNo);
                table.Tab.HelpContext = To_Int(p[3], lineNo);
            } else {
                // Only the first part holds the name, the type and the flags; the parts after the
                // bars are descriptions. The split respects quotes, so a quoted default may
                // contain a bar or blanks.
                const auto p = Split_Bars(line);
                const auto fw = Words(p[0]);
                TSourceField f;
                f.Name = fw.at(0);
                std::string type = fw.at(1);
                if (const size_t open = type.find('('); open != std::string::npos) {
                    // For "String(50)" the opening bracket is at 6 and the closing one at 9, so 9
                    // - 6 - 1 = 2 characters, "50", are read, and the type is then cut to
                    // "String". Without brackets Size stays 0, and the builder then sets no size.
                    f.Size = To_Int(type.substr(open + 1, type.find(')') - open - 1), lineNo);
                    type = type.substr(0, open);
                }
                f.Type = type;
                for (size_t i = 2; i < fw.size(); ++i) {
                    const std::string& flag = fw[i];
                    // A key field is required as well, without the flag being written.
                    if (flag == "key") f.Key = f.Required = true;
                    else if (flag == "auto") f.AutoInc = true;
                    else if (flag == "required") f.Required = true;
                    else if (flag == "hidden") f.Hidden = true;
                    else if (flag == "readonly") f.ReadOnly = true;
                    else if (flag == "computed") f.Computed = true;
                    else if (flag == "internal") f.Internal = true;
                    else if (flag.rfind("default=", 0) == 0) f.Default = flag.substr(8);
                    else if (flag.rfind("fk=", 0) == 0) {
                        const std::string ref = flag.substr(3);
                        // For "Location.LocationId:Name" the dot is at 8 and the colon at 19. The
                        // table is the first 8 characters, the field the 19 - 8 - 1 = 10 after the
                        // dot, and the result field whatever follows the colon.
                        const size_t dot = ref.find('.'), colon = ref.find(':');
                        if (dot == std::string::npos || colon == std::string::npos) fail("fk=Table.Field:Result expected");
                        f.FkTable = ref.substr(0, dot);
                        f.FkField = ref.substr(dot + 1, colon - dot - 1);
                        f.FkResult = ref.substr(colon + 1);
                    } else {
                        fail("unknown field flag " + flag);
                    }
                }
                // An empty part counts as missing here, so a line can give a long description and
                // leave the short one to the field name.
                f.ShortDesc = p.size() > 1 && !p[1].empty() ? p[1] : f.Name;
                f.LongDesc = p.size() > 2 && !p[2].empty() ? p[2] : f.ShortDesc;
                table.Fields.push_back(f);
            }
        }
    }
    return src;
}

namespace {

// Width of a tab column by field type. For text-like types it is four times the size, kept between
// 60 and 200: size 10 gives 60, size 30 gives 120 and size 100 gives 200. Types not named here get
// 60.
int Column_Width(const std::string& type, int size)
{
    if (type == "Float") return 80;
    if (type == "Boolean") return 50;
    if (type == "Datetime") return 110;
    if (type == "String" || type == "List" || type == "BitmapFile") return std::min(std::max(size * 4, 60), 200);
    if (type == "Memo") return 200;
    return 60;
}

}  // namespace

// Works in a temporary folder and copies at the end. The passes depend on each other: fields need
// the type ids, foreign keys need the field ids of all tables, and tab columns are read back from
// the finished fields. An unknown name raises a std::runtime_error.
void Build_Master_Dictionary(const TMasterSource& source, const std::string& folder)
{
    const std::string work = Make_Private_Temp_Folder("vn_master_");
    try {
        TdmDict d;
        // The definitions must be saved first, since the next call builds the empty dictionary
        // from that file. The same file is later shipped with the others.
        d.SaveDDDefs(work + "DD_Defs.txt");
        d.MakeDDFromDefs(work + "DD_Defs.txt", work);
        d.OpenDictionary(work, nullptr, false, false);

        std::map<std::string, int> typeIds;
        // The field types are unlocked just for this loop and locked again after it.
        d.cdFieldType.SetReadOnly(false);
        for (const auto& t : source.Types) {
            d.cdFieldType.Append();
            d.cdFieldType.FieldByName("Name").SetAsString(t.Name);
            d.cdFieldType.FieldByName("ShortDesc").SetAsString(t.ShortDesc);
            d.cdFieldType.FieldByName("Length").SetAsInteger(t.Length);
            d.cdFieldType.FieldByName("Prec").SetAsInteger(t.Prec);
            d.cdFieldType.FieldByName("Scale").SetAsInteger(t.Scale);
            d.cdFieldType.FieldByName("DataType").SetAsString(t.DataType);
            d.cdFieldType.FieldByName("IsFixedLength").SetAsBoolean(t.Fixed);
            d.cdFieldType.FieldByName("SQLName").SetAsString(t.SQLName);
            d.cdFieldType.FieldByName("JetName").SetAsString(t.JetName);
            d.cdFieldType.FieldByName("XsdName").SetAsString(t.XsdName);
            d.cdFieldType.Post();
            // The id is read back after Post and kept by name, because fields refer to their type
            // by id.
            typeIds[t.Name] = d.cdFieldType.FieldByName("FieldTypeId").AsInteger();
        }
        d.cdFieldType.SetReadOnly(true);

        std::map<std::string, int> tableIds;
        std::map<std::string, int> fieldIds;   // "Table.Field"
        for (const auto& t : source.Tables) {
            d.cdTable.Append();
            d.cdTable.FieldByName("TableName").SetAsString(t.Name);
            d.cdTable.FieldByName("ShortDesc").SetAsString(t.ShortDesc);
            d.cdTable.FieldByName("LongDesc").SetAsString(t.LongDesc);
            d.cdTable.FieldByName("SchemaVer").SetAsInteger(source.Version);
            d.cdTable.FieldByName("IsVN").SetAsBoolean(true);
            d.cdTable.Post();
            tableIds[t.Name] = d.cdTable.FieldByName("TableId").AsInteger();
            // The new table is made current before its fields and indexes are added; the rows
            // appended below set no table id themselves.
            d.PositionTable(t.Name);
            for (const auto& f : t.Fields) {
                if (f.Offsets == "XYZ") {
                    d.AddXYZ();
                    continue;
                }
                if (!f.Offsets.empty()) {
                    d.AddX1Y1Z1X2Y2Z2();
                    continue;
                }
                // Checked before Append, because typeIds[f.Type] would quietly add an unknown type
                // with id 0.
                if (!typeIds.count(f.Type)) throw std::runtime_error("Unknown field type " + f.Type + " of " + t.Name + "." + f.Name);
                d.cdField.Append();
                d.cdField.FieldByName("FieldName").SetAsString(f.Name);
                d.cdField.FieldByName("ShortDesc").SetAsString(f.ShortDesc);
                d.cdField.FieldByName("LongDesc").SetAsString(f.LongDesc);
                d.cdField.FieldByName("ColTypeId").SetAsInteger(typeIds[f.Type]);
                if (f.Size > 0) d.cdField.FieldByName("Size").SetAsInteger(f.Size);
                d.cdField.FieldByName("IsPrimaryKey").SetAsBoolean(f.Key);
                d.cdField.FieldByName("IsAutoInc").SetAsBoolean(f.AutoInc);
                d.cdField.FieldByName("IsRequired").SetAsBoolean(f.Required);
                // The source names the exceptions, hidden and readonly, while the dictionary
                // stores the opposite, so both flags are turned round.
                d.cdField.FieldByName("IsDisplayed").SetAsBoolean(!f.Hidden);
                d.cdField.FieldByName("IsEditable").SetAsBoolean(!f.ReadOnly);
                d.cdField.FieldByName("IsComputed").SetAsBoolean(f.Computed);
                d.cdField.FieldByName("IsInternal").SetAsBoolean(f.Internal);
                d.cdField.FieldByName("IsVN").SetAsBoolean(true);
                if (!f.Default.empty()) d.cdField.FieldByName("DefaultValue").SetAsString(f.Default);
                d.cdField.Post();
            }
            d.RefreshTable(d.cdField);
            // The ids are collected by walking the stored fields rather than after each Post, so
            // that columns added by an OFFSETS line can be found by name too.
            for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next())
                fieldIds[t.Name + "." + d.cdField.FieldByName("FieldName").AsString()] = d.cdField.FieldByName("FieldId").AsInteger();
            d.RefreshTable(d.cdIndex);
            for (const auto& ix : t.Indexes) {
                d.cdIndex.Append();
                d.cdIndex.FieldByName("IndexName").SetAsString(ix.Name);
                d.cdIndex.FieldByName("IsPrimary").SetAsBoolean(ix.Primary);
                d.cdIndex.FieldByName("IsUnique").SetAsBoolean(ix.Unique);
                d.cdIndex.FieldByName("AllowNulls").SetAsBoolean(ix.Nulls);
                d.cdIndex.FieldByName("IsPreferredSort").SetAsBoolean(ix.Preferred);
                d.cdIndex.FieldByName("IsVN").SetAsBoolean(true);
                d.cdIndex.Post();
                d.RefreshTable(d.cdIndexField);
                for (const auto& [name, asc] : ix.Fields) {
                    // The lookup puts the name of the current table in front, so an index can name
                    // only fields of its own table.
                    const auto id = fieldIds.find(t.Name + "." + name);
                    if (id == fieldIds.end()) throw std::runtime_error("Index " + ix.Name + " names the unknown field " + name);
                    d.cdIndexField.Append();
                    d.cdIndexField.FieldByName("FieldId").SetAsInteger(id->second);
                    d.cdIndexField.FieldByName("IsAscending").SetAsBoolean(asc);
                    d.cdIndexField.Post();
                    d.LoadIndexFieldNames();
                }
            }
        }

        // Foreign keys wait for a second pass because a field may point to a table that comes
        // later in the source, whose ids do not exist during the first pass.
        for (const auto& t : source.Tables) {
            bool positioned = false;
            for (const auto& f : t.Fields) {
                if (f.FkTable.empty()) continue;
                if (!positioned) d.PositionTable(t.Name);
                positioned = true;
                const auto key = fieldIds.find(f.FkTable + "." + f.FkField);
                const auto result = fieldIds.find(f.FkTable + "." + f.FkResult);
                // All three names are checked before the row is edited, since tableIds[...] would
                // otherwise add an unknown table with id 0.
                if (!tableIds.count(f.FkTable) || key == fieldIds.end() || result == fieldIds.end())
                    throw std::runtime_error("The foreign key of " + t.Name + "." + f.Name + " names an unknown table or field");
                if (!d.cdField.Locate("FieldName", TVariant(f.Name))) throw std::runtime_error("Lost field " + f.Name);
                d.cdField.Edit();
                d.cdField.FieldByName("IsForeignKey").SetAsBoolean(true);
                d.cdField.FieldByName("ForeignTableId").SetAsInteger(tableIds[f.FkTable]);
                d.cdField.FieldByName("ForeignFieldId").SetAsInteger(key->second);
                d.cdField.FieldByName("ForeignResultFieldId").SetAsInteger(result->second);
                d.cdField.Post();
            }
        }

        // Counts only the tables that have a tab, so tab positions run 0, 1, 2 without gaps.
        int tabIndex = 0;
        d.cdTabColumn.SetFiltered(true);
        for (const auto& t : source.Tables) {
            if (!t.Tab.Present) continue;
            d.cdTabSheet.Append();
            d.cdTabSheet.FieldByName("Caption").SetAsString(t.Tab.Caption);
            d.cdTabSheet.FieldByName("Background").SetAsInteger(t.Tab.Background);
            d.cdTabSheet.FieldByName("Visible").SetAsBoolean(true);
            d.cdTabSheet.FieldByName("TableName").SetAsString(t.Name);
            d.cdTabSheet.FieldByName("CreateTab").SetAsInteger(t.Tab.CreateTab);
            d.cdTabSheet.FieldByName("TabIndex").SetAsInteger(tabIndex++);
            d.cdTabSheet.FieldByName("HelpContext").SetAsInteger(t.Tab.HelpContext);
            d.cdTabSheet.Post();
            d.PositionCdTabSheet(t.Name);
            d.PositionTable(t.Name);
            int col = 0;
            // Hidden fields get a column as well, with the displayed flag false, so the column
            // numbers match the field order.
            for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next()) {
                const std::string type = d.cdField.FieldByName("ColType").AsString();
                const int size = d.cdField.FieldByName("Size").AsInteger();
                const TVariant fieldId = d.cdField.FieldByName("FieldId").Value();
                d.InsertTabColumn(col++, Column_Width(type, size), d.cdField.FieldByName("FieldName").AsString(),
                                  d.cdField.FieldByName("ShortDesc").AsString(), d.cdField.FieldByName("IsDisplayed").AsBoolean());
                // Returns to the field just handled, by its id, so that Next goes on from there
                // even if the insert has moved the cursor.
                d.cdField.Locate("FieldId", fieldId);
            }
        }
        // Closing comes before the copy, so that the files are taken from a dictionary no longer
        // in use.
        d.CloseDictionary();
        std::filesystem::create_directories(folder);
        for (const auto& f : kMasterFiles)
            std::filesystem::copy_file(work + f, folder + f, std::filesystem::copy_options::overwrite_existing);
    } catch (...) {
        // By now d has been destroyed, as it lives inside the try block, so the folder is removed
        // after the dictionary has let go of it. The error is then passed on.
        Remove_Private_Temp_Folder(work);
        throw;
    }
    Remove_Private_Temp_Folder(work);
}
