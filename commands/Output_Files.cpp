/*
 * Turns datasheets into delimited text and settles the names under which a command's results are
 * saved. A conversion runs one way: SuperGrid_2_StringList reads the cells, Value_Text or
 * Title_Text cleans and quotes each one, Add_Line joins them, and StringList_2_Unicode_File writes
 * the finished lines. Quoting has to be complete before the joining, because Add_Line does not
 * look inside the values. Project and DNA may be null here, while Current_Logger is used without a
 * test and must exist before a conversion starts.
 */
#include "commands/Output_Files.h"

#include "boreholes/Project_Dimensions_Prompt.h"
#include "commands/dmCommand.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cstdio>

namespace {

// Without a project the result is empty, so names built on it become relative to the current
// directory.
std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

// Doubling the inner quotes lets a reader tell them from the closing one: 5" pipe becomes "5""
// pipe".
std::string Quoted(const std::string& text)
{
    std::string q(1, '"');
    q += Replace_All(text, "\"", "\"\"");
    q += '"';
    return q;
}

// Decides for As_Needed quoting. Quotes and line breaks count with every delimiter, even when each
// value has its own line. With a blank delimiter every byte up to code 32 counts as a blank, tabs
// included; the cast to unsigned keeps UTF-8 bytes above 127 from comparing as negative and being
// taken for blanks.
bool Needs_Quotes(const std::string& text, char delimiter)
{
    if (text.find_first_of("\"\r\n") != std::string::npos) return true;
    // One_Value_Per_Line is only a marker that is never written between values, so finding that
    // character in a value is no reason to quote it.
    if (delimiter != TFormat_Converter::One_Value_Per_Line && text.find(delimiter) != std::string::npos) return true;
    // Blank-separated text is read with runs of blanks as one separator.
    if (delimiter == ' ')
        return text.empty() || std::any_of(text.begin(), text.end(),
                                           [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return false;
}

std::string Value_Text(std::string value, char delimiter, TValue_Quoting quoting, bool remove_commas)
{
    // Separators go before the quoting decision. With a comma as both separator and delimiter,
    // 1,234 becomes 1234 and then needs no quotes under As_Needed. The removal does not check for
    // numbers, so text values lose the separator as well.
    if (remove_commas && !User_Format.ThousandSeparator.empty())
        value = Replace_All(value, User_Format.ThousandSeparator, "");
    const bool quote =
        quoting == TValue_Quoting::All || (quoting == TValue_Quoting::As_Needed && Needs_Quotes(value, delimiter));
    return quote ? Quoted(value) : value;
}

std::string Title_Text(const std::string& title, char delimiter, TValue_Quoting quoting)
{
    bool quote = quoting == TValue_Quoting::All;
    if (quoting == TValue_Quoting::As_Needed) quote = Needs_Quotes(title, delimiter);
    // This holds even with quoting None: an unquoted title such as Depth, ft in a comma-delimited
    // file would split in two and shift the later titles off their columns.
    if (delimiter != TFormat_Converter::One_Value_Per_Line && title.find(delimiter) != std::string::npos) quote = true;
    return quote ? Quoted(title) : title;
}

// Expects values that are already quoted. In one-value-per-line mode a row of three values adds
// three lines, with nothing marking where the row ends.
void Add_Line(std::vector<std::string>& list, const std::vector<std::string>& values, char delimiter)
{
    if (delimiter == TFormat_Converter::One_Value_Per_Line) {
        list.insert(list.end(), values.begin(), values.end());
        return;
    }
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += delimiter;
        line += values[i];
    }
    list.push_back(std::move(line));
}

}  // namespace

// The name is only tested, not reserved: two calls made before the first file is written return
// the same name.
std::string Unique_Output_Name(const std::string& Name, const std::string& Extension)
{
    const std::string folder = Project_Folder();
    for (int counter = 1;; ++counter) {
        char number[16];
        // The precision pads to at least two digits, giving 01, 99 and then 100; the buffer has
        // room for any int.
        std::snprintf(number, sizeof number, "%.2d", counter);
        const std::string candidate = folder + Name + "_" + number + "." + Extension;
        // A directory of that name also rules a candidate out, since a file could not be created
        // in its place.
        if (!File_Exists(candidate) && !Directory_Exists(candidate)) return candidate;
    }
}

// Kind serves twice: in upper case inside the option names, in lower case as the extension. The
// options come from Section, but an automatic name is built from Command, so the two may differ.
std::string Output_File_Name(const std::string& Section, const std::string& Kind, int Command)
{
    const std::string upper = Upper_Case(Kind);
    const std::string lower = Lower_Case(Kind);
    if (Read_Opt_Bool(Section, "OUTPUT_" + upper + "_AUTOMATIC", false))
        return Unique_Output_Name(Command_Name_Of(Command, true), lower);
    const std::string file = Read_Opt_Filename(Section, "OUTPUT_" + upper + "_FILE", "");
    const std::string name = Extract_File_Name(file);
    // A bare extension equals its own file name: a path ending in \.csv yields .csv from both
    // calls and so counts as no name chosen.
    if (name.empty() || name == Extract_File_Ext(name)) return Project_Folder() + "Untitled." + lower;
    return file;
}

void Save_Output_Datasheet(int Command, TSuperGrid& Grid, const std::string* Section)
{
    Grid.Optimize();
    // This one name selects the options and also becomes the stem of an automatic file name.
    const std::string section = Section ? *Section : Command_Name_Of(Command, true);
    if (Read_Opt_Bool(section, "OUTPUT_VNDAT_SAVE", false)) {
        std::string name;
        if (Read_Opt_Bool(section, "OUTPUT_VNDAT_AUTOMATIC", false)) {
            name = Unique_Output_Name(section, "VnDat");
        } else {
            name = Read_Opt_Filename(section, "OUTPUT_VNDAT_FILE", "");
            // CheckFile may involve the user, so batch mode skips it and the chosen name is used
            // as read.
            if (!(DNA && DNA->Batch_Mode())) Grid.CheckFile(name);
        }
        Grid.XML_Save(name, false);
    } else {
        Grid.Update_Caption("untitled");
    }
    Ask_Update_Project_Dimensions(false);
}

// One byte above 127 anywhere settles the answer, so the scan stops there; no lines at all count
// as ASCII.
TFormat_Converter::TEncoding TFormat_Converter::GetEncoding(const std::vector<std::string>& String_List)
{
    for (const std::string& line : String_List)
        for (const char c : line)
            if (static_cast<unsigned char>(c) > 127) return Encoding_UTF8;
    return Encoding_ASCII;
}

void TFormat_Converter::StringList_2_Unicode_File(const std::vector<std::string>& String_List,
                                                  const std::string& File_Name)
{
    std::string error;
    // The name is checked before any text is assembled, so an unusable one costs only a log line
    // and the caller sees no exception.
    if (!Check_Output_File_Logged(File_Name, "Unicode text file", error)) {
        Current_Logger->Add("Error: " + error);
        return;
    }
    std::string bytes;
    // The lines' bytes are written unconverted, so the two encodings differ only in this leading
    // mark.
    if (GetEncoding(String_List) == Encoding_UTF8) bytes = "\xEF\xBB\xBF";
    for (const std::string& line : String_List) {
        bytes += line;
        bytes += "\r\n";
    }
    TMemoryStream stream(bytes);
    Atomic_Write_Stream(File_Name, &stream, "Unicode text file");
}

void TFormat_Converter::SuperGrid_2_StringList(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                               char Delimiter, bool Include_Quotes, bool Include_Titles,
                                               bool Remove_Commas)
{
    // The scoped enum does not convert to bool, so this call reaches the other overload and cannot
    // recurse.
    SuperGrid_2_StringList(SuperGrid, String_List, Delimiter, Include_Quotes ? TValue_Quoting::All : TValue_Quoting::None,
                           Include_Titles, Remove_Commas);
}

void TFormat_Converter::SuperGrid_2_StringList(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                               char Delimiter, TValue_Quoting Quoting, bool Include_Titles,
                                               bool Remove_Commas)
{
    int n = 0, m = 0;
    SuperGrid.Get_Used_Cols_Rows(n, m);
    // Leaving here keeps String_List as it was, without even a title line.
    if (m == 0) {
        Current_Logger->Add("Error: The current data grid is empty.");
        return;
    }
    // One buffer serves titles, units and data in turn; each pass overwrites all n entries, so
    // nothing carries over from the line before.
    std::vector<std::string> values(static_cast<std::size_t>(n));
    auto row_values = [&](int row) {
        // Values start at sheet column 2, so entry 0 holds column 2 and entry n - 1 holds column n
        // + 1.
        for (int c = 0; c < n; ++c)
            values[static_cast<std::size_t>(c)] = Value_Text(SuperGrid.Cells(c + 2, row), Delimiter, Quoting, Remove_Commas);
        return values;
    };
    if (Include_Titles) {
        for (int c = 0; c < n; ++c)
            values[static_cast<std::size_t>(c)] = Title_Text(SuperGrid.Cells(c + 2, 0), Delimiter, Quoting);
        Add_Line(String_List, values, Delimiter);
        // A second fixed row means the sheet shows units. The names come from the column's unit
        // and type settings, not from the cells of that row.
        if (SuperGrid.FixedRows() == 2) {
            for (int c = 0; c < n; ++c) {
                const auto col = static_cast<std::size_t>(c + 2);
                const std::string unit = SuperGrid.ColUnit[col] != Units_Undefined ? Units_Caption(SuperGrid.ColUnit[col])
                                                                                  : Column_Type_Name(SuperGrid.ColType[col]);
                values[static_cast<std::size_t>(c)] = Value_Text(unit, Delimiter, Quoting, Remove_Commas);
            }
            Add_Line(String_List, values, Delimiter);
        }
    }
    const int last = SuperGrid.FixedRows() + m - 1;
    for (int r = 0; r <= last; ++r) {
        if (SuperGrid.RowEnabled(r)) Add_Line(String_List, row_values(r), Delimiter);
        // Progress follows the row number, so disabled rows advance it too.
        Current_Logger->Percent(r, last);
    }
}

void TFormat_Converter::SuperGrid_2_Unicode_File(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                                 char Delimiter, bool Include_Quotes, bool Include_Titles,
                                                 bool Remove_Commas, const std::string& File_Name)
{
    // Lines are appended, so whatever String_List already held is written ahead of the sheet;
    // clear it first for a file of the sheet alone.
    SuperGrid_2_StringList(SuperGrid, String_List, Delimiter, Include_Quotes, Include_Titles, Remove_Commas);
    if (!File_Name.empty()) StringList_2_Unicode_File(String_List, File_Name);
}

void SuperGrid_2_Unicode_File(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List, char Delimiter,
                              bool Include_Quotes, bool Include_Titles, bool Remove_Commas,
                              const std::string& File_Name)
{
    TFormat_Converter::SuperGrid_2_Unicode_File(SuperGrid, String_List, Delimiter, Include_Quotes, Include_Titles,
                                                Remove_Commas, File_Name);
}
