/*
 * Two text commands are carried out here, both passing text through a memory stream that is then
 * cut into lines. For replacement, the grid reader collects one item per datasheet row, each file
 * is converted in turn, and the lines gather in one list that is saved only after every file has
 * succeeded. The scan makes its report the same way but sends it to the log. Failures are logged
 * and returned as false.
 */
#include "commands/Playlist_Project_Commands_Text.h"

#include "commands/dmCommand.h"
#include "core/Logged_File_Ops.h"
#include "core/Text_Files.h"
#include "core/Zap_Types.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

constexpr const char* Replace_Section = "REPLACE_TEXT";

std::string Joined_Messages(const TZap_Conversion_Result& Result)
{
    std::string text;
    for (int i = 0; i < Result.Message_Count(); ++i) {
        if (i > 0) text += "\r\n";
        text += Result.Messages(i).Text;
    }
    return text;
}

void Show_Errors(const TZap_Conversion_Result& Result)
{
    for (int i = 0; i < Result.Message_Count(); ++i) Current_Logger->Add("Error: " + Result.Messages(i).Text);
}

// The CR LF separated lines of a stream written by the line helpers.
TText_Lines Stream_Lines(const TMemoryStream& Stream)
{
    const std::string text = Stream.ToString();
    TText_Lines lines;
    std::size_t start = 0;
    // A last line without CR LF is kept, while a closing CR LF adds no empty line: "a\r\nb" gives
    // a and b, and "a\r\n" gives only a. Empty lines in the middle are kept, so "a\r\n\r\nb" gives
    // three lines.
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace

// ============================================================ TGU_Files_To_List

TGU_Files_To_List::TGU_Files_To_List(int Command, TSuperGrid* Grid) : TDataGator(0, Grid, false), fCommand(Command) {}

void TGU_Files_To_List::Initialize()
{
    Current_Logger->Add("Creating grid list for " + Command_Name_Of(fCommand, false) + " ...");
    DefCol(File_Name, Read_Opt_Int(Replace_Section, "INPUT_FILE_COL", -1), true);
    // Unset text keys mean "not used": column 0 is the Use column, never a text.
    for (int n = 0; n < Text_Pair_Count; ++n) {
        const std::string k = std::to_string(n + 1) + "_COL";
        const int t = Read_Opt_Int(Replace_Section, "T" + k, -1), r = Read_Opt_Int(Replace_Section, "R" + k, -1);
        // A column that is not used keeps a null pointer, which Process_Row reads as empty text.
        // The pointers are cleared first so that none remains from an earlier Initialize.
        T[static_cast<std::size_t>(n)] = nullptr;
        R[static_cast<std::size_t>(n)] = nullptr;
        if (t >= 0) DefCol(T[static_cast<std::size_t>(n)], t, false);
        if (r >= 0) DefCol(R[static_cast<std::size_t>(n)], r, false);
    }
    List.clear();
}

void TGU_Files_To_List::Process_Row(int)
{
    TFile_Item item;
    item.File_Name = File_Name->Value;
    // A null pointer and a cell that was not found both give an empty string, so the pairs keep
    // their positions and T[n] still belongs to R[n].
    const auto text = [](const TGatorString* d) { return d && d->Found ? d->Value : std::string(); };
    for (std::size_t n = 0; n < Text_Pair_Count; ++n) {
        item.T[n] = text(T[n]);
        item.R[n] = text(R[n]);
    }
    List.push_back(std::move(item));
}

// ============================================================ commands

bool Run_Replace_Text(int Command, TSuperGrid* Grid)
{
    TGU_Files_To_List rows(Command, Grid);
    if (!rows.ProcessMe()) return false;
    TText_Lines output;
    // The first file that is missing or fails ends the command before anything is saved, so no
    // partial output is written from the files already done.
    for (const TFile_Item& item : rows.List) {
        if (!Locate_Input_File_Logged(item.File_Name, "text-replacement source file")) {
            Current_Logger->Add("Warning: Text-replacement source file does not exist: " + item.File_Name);
            return false;
        }
        TMemoryStream replaced;
        TZap_Conversion_Result result;
        const std::vector<std::string> finds(item.T.begin(), item.T.end()), replacements(item.R.begin(), item.R.end());
        if (!Apply_Replacement_Pairs(item.File_Name, &replaced, finds, replacements, &result)) {
            Show_Errors(result);
            return false;
        }
        // The lines can be moved because the temporary list lives until the loop ends.
        for (std::string& line : Stream_Lines(replaced)) output.push_back(std::move(line));
    }
    TZap_Conversion_Result saved;
    if (!Save_Text_List(Read_Opt_String(Replace_Section, "OUTPUT_NAME", ""), &output, &saved)) {
        Show_Errors(saved);
        return false;
    }
    return true;
}

bool TScan_Text_File_Compiler::Process()
{
    TMemoryStream report;
    TZap_Conversion_Result result;
    if (!Write_Text_Scan_Report(Read_Opt_String("SCANTEXT", "INPUT_FILE_NAME", ""), &report, &result)) {
        Current_Logger->Add(Joined_Messages(result));
        return false;
    }
    TText_Lines lines = Stream_Lines(report);
    std::string text;
    // The separator goes before every line but the first, so the logged message has no closing CR
    // LF.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
    Current_Logger->Add(text);
    return true;
}
