/*
 * Runs the function named in a playlist item's text and reports through the current logger. The
 * dispatcher finds the name and passes all lines on; the depth function takes its table and column
 * names from them, parses each label and collects the good ones in parameter arrays. Nothing is
 * written until the whole table has been read; then one array update posts everything inside a
 * transaction.
 */
#include "database/Script_Functions.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <cctype>

namespace {

// Without a logger the message is dropped and the work goes on.
void Log(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// Views and synonyms count as tables here, and letter case is ignored.
bool Table_Exists(TFDConnection& Connection, const std::string& Table)
{
    std::vector<std::string> names;
    Connection.GetTableNames("", "", Table, names, osMy, tkTable | tkView | tkSynonym, false);
    // The pattern's "_" and "%" match any character: only the name itself counts.
    for (const std::string& n : names)
        if (Same_Text(n, Table)) return true;
    return false;
}

}  // namespace

bool Run_Script_Function(const std::vector<std::string>& Lines)
{
    std::string name;
    for (const std::string& line : Lines)
        if (Starts_With_Text(line, "CALL ")) {
            // Position 4 is the blank of "CALL ", which Trim removes along with any further
            // blanks. Only the first such line counts.
            name = Trim(line.substr(4, 99));
            break;
        }
    if (Same_Text(name, "NameDepth")) return Update_Lab_Name_Depths(Lines);
    Log("Error: The function [" + (Lines.empty() ? std::string() : Lines.front()) + "] has not been implemented.");
    return false;
}

std::string Script_Key_Value(const std::string& Key, const std::string& Default, const std::vector<std::string>& Lines)
{
    // Starts at 1 because the first line is not a parameter. The separator is skipped unchecked:
    // for TABLENAME the value starts at position 10. A key with nothing after it gives an empty
    // string, not Default.
    for (std::size_t i = 1; i < Lines.size(); ++i)
        if (Starts_With_Text(Lines[i], Key))
            return Lines[i].size() > Key.size() + 1 ? Trim(Lines[i].substr(Key.size() + 1, 99)) : std::string();
    return Default;
}

TSample_Name_Depths Parse_Sample_Name_Depths(const std::string& Text)
{
    TSample_Name_Depths r;
    std::size_t p = Text.find('(');
    // A "(" anywhere wins over a blank, so a name in front of brackets may itself contain blanks.
    if (p == std::string::npos) p = Text.find(' ');
    if (p == std::string::npos) return r;
    r.Name = Trim(Text.substr(0, p));
    const std::string& decimal = User_Format.DecimalSeparator;
    double depths[2] = {0, 0};
    int read = 0;
    std::string pending;
    for (std::size_t i = p + 1; i < Text.size() && read < 2;) {
        // The cast matters: isdigit is undefined for negative char values, which non-ASCII text
        // can produce.
        if (std::isdigit(static_cast<unsigned char>(Text[i]))) {
            pending += Text[i++];
            continue;
        }
        // The separator may be longer than one byte. An empty one must be kept out, since it would
        // match everywhere without advancing i and the loop would never end.
        if (!decimal.empty() && Text.compare(i, decimal.size(), decimal) == 0) {
            pending += decimal;
            i += decimal.size();
            continue;
        }
        // Any other character closes the current number. In "(10-20)" the "-" stores 10 and the
        // ")" stores 20, after which the loop stops and the remaining text is ignored. A minus
        // sign is therefore a separator, never a sign.
        if (!Try_Str_To_Float_Local(pending, depths[read])) return r;
        ++read;
        pending.clear();
        ++i;
    }
    // In "MW-1 10 20" no character follows the 20, so the second number is still pending when the
    // text ends.
    if (read == 1) {
        if (!Try_Str_To_Float_Local(pending, depths[1])) return r;
        read = 2;
    }
    if (read < 2) return r;
    r.Top = depths[0];
    r.Bottom = depths[1];
    r.Ok = true;
    return r;
}

bool Update_Lab_Name_Depths(const std::vector<std::string>& Lines)
{
    if (!dmf || !dmf->dmConnection.Connected()) {
        Log("Error: No borehole database is open.");
        return false;
    }
    return Update_Lab_Name_Depths(Lines, dmf->dmConnection);
}

bool Update_Lab_Name_Depths(const std::vector<std::string>& Lines, TFDConnection& Connection)
{
    const std::string table = Script_Key_Value("TABLENAME", "Lab Data_test", Lines);
    const std::string target = Script_Key_Value("TARGET", "Sample Name", Lines);
    const std::string id_field = Script_Key_Value("IDFIELD", "A_TestId", Lines);
    const std::string d1_field = Script_Key_Value("D1FIELD", "Start Depth", Lines);
    const std::string d2_field = Script_Key_Value("D2FIELD", "End Depth", Lines);
    const std::string name_field = Script_Key_Value("NAMEFIELD", "Location Name", Lines);

    if (!Table_Exists(Connection, table)) {
        Log("Info: \"" + table + "\" was not found in the database.");
        return true;
    }
    TFDQuery query;
    query.SetConnection(&Connection);
    query.SetSQL("SELECT " + Id_Macro(target) + ", " + Id_Macro(id_field) + " FROM " + Id_Macro(table) + " ");
    TFDCommand update(&Connection);
    update.SetCommandText("UPDATE " + Id_Macro(table) + " \n SET " + Id_Macro(name_field) + " = :var0, " + Id_Macro(d1_field) +
                          " = :var1, " + Id_Macro(d2_field) + " = :var2\n WHERE " + Id_Macro(id_field) + " = :var3");
    // The indexes follow the order of the markers in the text above: var0 name, var1 and var2
    // depths, var3 the row's key, which must be an integer column.
    TFDParams& params = update.Params();
    params[0].DataType = ftString;
    params[1].DataType = ftFloat;
    params[2].DataType = ftFloat;
    params[3].DataType = ftInteger;

    // The count sizes the arrays once up front; it is an upper limit for filled, as labels that
    // fail to parse take no slot.
    int size = Connection.ExecSQLScalar("SELECT Count(*) FROM " + Id_Macro(table)).AsInteger();
    params.SetArraySize(size);
    int filled = 0;
    query.Open();
    for (; !query.Eof(); query.Next()) {
        const TSample_Name_Depths s = Parse_Sample_Name_Depths(query.Fields()[0].AsString());
        if (s.Ok) {
            // Covers rows that were added between the count and the query: the arrays grow by 100
            // at a time.
            if (filled >= size) {
                size += 100;
                params.SetArraySize(size);
            }
            params[0].SetAsStrings(filled, s.Name);
            params[1].SetAsFloats(filled, s.Top);
            params[2].SetAsFloats(filled, s.Bottom);
            params[3].SetAsIntegers(filled, query.Fields()[1].AsInteger());
            ++filled;
        }
        if (Current_Logger) Current_Logger->Percent(filled, size);
    }
    query.Close();
    if (filled == 0) {
        Log("Info: No records were updated");
        return true;
    }
    Log(Format_Args("Posting updates to %d records", {filled}));
    // Cuts off the unused slots, so that with 50 rows and 40 parsed labels exactly 40 updates are
    // sent.
    params.SetArraySize(filled);
    TTransaction_Guard transaction(Connection);
    update.Execute(filled, 0);
    transaction.Commit();
    Log(Format_Args("Info: %d records updated", {update.RowsAffected()}));
    return true;
}
