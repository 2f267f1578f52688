// The ledger's forms, chosen in section LEDGER: a datasheet file or window (OUTPUT_VNDAT,
// _SAVE, _AUTOMATIC, _DISPLAY, _DESTINATION), a CSV file (OUTPUT_CSV, _AUTOMATIC, _DISPLAY),
// a text report (OUTPUT_TXT, _SAVE, _AUTOMATIC, BEAUTIFY_TXT, INCLUDE_COLUMN_TITLES,
// DELIMITER, REMOVE_COMMAS, QUOTES, OUTPUT_TXT_DISPLAY, _DESTINATION) and an RTF document
// (OUTPUT_RTF, _AUTOMATIC, BEAUTIFY_RTF, OUTPUT_RTF_DISPLAY); the chosen file names come from
// the output's own section (OUTPUT_<type>_FILE).
//
// The CSV keeps every value as it is, each quoted with inner quotes doubled, as RFC 4180 reads
// it; the text report removes the thousands separator only when REMOVE_COMMAS asks for it
// (default off). The RTF file is an RTF document of the same lines. An output asked for
// without a file name writes and opens nothing, with a warning, and the ledger counts as
// failed.

#include "commands/Master_Outputs.h"

#include "commands/Output_Files.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

const std::string Section = "LEDGER";

void Log(const std::string& line) { Current_Logger->Add(line); }

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

// The default applies when the option is not stored, and it differs by output: automatic naming is
// off for the datasheet and CSV but on for text and RTF.
bool Switch(const std::string& key, bool def) { return Read_Opt_Bool(Section, key, def); }

// The written lines of a file, or false with the reason logged (the folder must exist).
bool Write_Lines(const std::vector<std::string>& lines, const std::string& file, const std::string& what)
{
    std::string reason;
    if (!Check_Output_File_Logged(file, what, reason)) {
        Log("Warning: " + reason);
        return false;
    }
    // An exception from the conversion ends here as a logged warning and false, so one file that
    // cannot be written does not stop the ledger's other outputs.
    try {
        TFormat_Converter::StringList_2_Unicode_File(lines, file);
        return true;
    } catch (const std::exception& e) {
        Log("Warning: Unable to save " + what + " " + file + " - " + e.what());
        return false;
    }
}

bool Named(const std::string& file, const std::string& what)
{
    if (!file.empty()) return true;
    Log("Warning: No " + what + " was named, so none was written.");
    return false;
}

}  // namespace

// Builds the whole document in memory: a fixed header with one Courier New font at 10 points (fs20
// counts half points), then each line escaped character by character and closed with its own
// paragraph mark, so an empty line stays visible as an empty paragraph. The result is plain ASCII.
std::string Rtf_Document(const std::vector<std::string>& Lines)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
                      "\\pard\\plain\\f0\\fs20 ";
    for (const std::string& line : Lines) {
        const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // These three characters are RTF syntax; unescaped, a brace in a value would open or
            // close a group and spoil the rest of the document.
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += static_cast<char>(u);
            } else if (u == '\t') {
                // The blank ends the control word and is not shown as text. Other control
                // characters below 0x20 match no branch and are dropped.
                out += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                out += static_cast<char>(u);
            } else if (u >= 0x80) {
                // Signed 16-bit code units; characters past U+FFFF arrive as their surrogate pair.
                out += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
            }
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

std::string TMaster_Outputs::Automatic_Output_File_Name(const std::string& Type) const
{
    return Unique_Output_Name(Root_Name(), Lower_Case(Type));
}

// The ledger may be the main window's own datasheet, which must not be deleted here; any other
// grid is owned by this object. The pointer is cleared in both cases, so a second call does
// nothing.
void TMaster_Outputs::Release_Ledger()
{
    if (!Ledger) return;
    const TOutput_Services& s = Output_Services();
    TSuperGrid* main = s.Main_Datasheet ? s.Main_Datasheet() : nullptr;
    if (Ledger != main) delete Ledger;
    Ledger = nullptr;
}

bool TMaster_Outputs::Write_Ledger_Outputs(const std::string& Name)
{
    if (!Ledger) return false;
    // Each writer below stands to the left of "&& ok", so it runs even after an earlier one
    // failed, and one failure still makes the result false. The datasheet and CSV come first
    // because the text and RTF writers may pass the grid itself to Beautify_Ledger; the beautified
    // flag carries from the one to the other.
    bool ok = Report_Table(*Ledger, Output_Title);
    bool beautified = false;
    if (Switch("OUTPUT_VNDAT", false)) ok = Write_Ledger_Datasheet(Name, *Ledger) && ok;
    if (Switch("OUTPUT_CSV", false)) ok = Write_Ledger_CSV(Name, *Ledger) && ok;
    if (Switch("OUTPUT_TXT", false)) ok = Write_Ledger_TXT(Name, *Ledger, beautified) && ok;
    if (Switch("OUTPUT_RTF", false)) ok = Write_Ledger_RTF(Name, *Ledger, beautified) && ok;
    // Comes last because the writers work on references to this grid; afterwards Ledger is null
    // and a further call answers false.
    Release_Ledger();
    return ok;
}

bool TMaster_Outputs::Write_Ledger_Datasheet(const std::string& Name, TSuperGrid& Grid)
{
    const TOutput_Services& s = Output_Services();
    // This name marks a ledger that was not saved to a file: its content then lives only in the
    // stream, and the display branches below test for it.
    std::string file = "untitled";
    std::unique_ptr<TMemoryStream> stream;
    if (Switch("OUTPUT_VNDAT_SAVE", false)) {
        file = Switch("OUTPUT_VNDAT_AUTOMATIC", false) ? Automatic_Output_File_Name("VNDAT")
                                                        : Read_Opt_Filename(Name, "OUTPUT_VNDAT_FILE", "");
        std::string reason;
        if (!Check_Output_File_Logged(file, "VnDat ledger file", reason)) {
            Log("Warning: " + reason);
            return false;
        }
        if (!Grid.XML_Save(file, false)) return false;
    } else {
        stream = Grid.XML_Save_To_Stream(false);
        if (!stream) return false;
    }
    if (!Switch("OUTPUT_VNDAT_DISPLAY", false)) return true;
    const bool untitled = file == "untitled";
    switch (Read_Opt_Int(Section, "OUTPUT_VNDAT_DESTINATION", 0)) {
    case 0: {
        if (!Service_Ready(s.Show_Ledger_Datasheet, "The datasheet window of the ledger")) return false;
        TLedger_View_Request q;
        q.File_Name = file;
        // The stream is only lent: it is freed when this method returns, so the service has to
        // finish reading it during the call. It is null when the ledger was saved, and the view
        // then has the file name to go by.
        q.Stream = stream.get();
        q.Title = Output_Title;
        q.Dock_Site = Output_Page_Control;
        q.Modified = untitled;
        if (s.Show_Ledger_Datasheet(q)) Force_Stay_Open = true;
        return true;
    }
    case 1: {
        if (!Service_Ready(s.Main_Datasheet, "The main window's datasheet") ||
            !Service_Ready(s.Show_Main_Datasheet, "The main window's datasheet page"))
            return false;
        TSuperGrid* main = s.Main_Datasheet();
        if (!main) return Report_Not_Built("The main window's datasheet");
        // Asked before anything is loaded, since loading replaces what the main datasheet holds. A
        // refusal leaves that datasheet alone and does not count as a failure.
        if (!main->Can_Continue()) return true;
        if (untitled) {
            // Loading reads from the current position, which after saving may lie at the end of
            // the data.
            stream->SetPosition(0);
            if (!main->XML_Load_From_Stream(*stream)) return false;
            main->File_Name = "untitled";
            main->Update_MetaData(false, false);
        } else if (!main->XML_Load(file)) {
            return false;
        }
        main->Optimize();
        // Set after loading and Optimize so that this value is the one that stands: an in-memory
        // ledger counts as unsaved, one read from its file as unchanged.
        main->SetModified(untitled);
        s.Show_Main_Datasheet();
        return true;
    }
    case 2: {
        // A ledger already written to its file needs no save dialog. Cancelling the dialog below
        // also counts as success.
        if (!untitled) return true;
        TSaveDialog d;
        d.Title = "Save Datasheet";
        d.Filter = "Datasheet Files (*.VnDat)|*.VnDat";
        d.DefaultExt = ".VnDat";
        d.InitialDir = Project_Folder();
        d.Options = ofOverwritePrompt | ofPathMustExist;
        if (!d.Execute()) return true;
        try {
            Atomic_Write_Stream(d.FileName, stream.get(), "datasheet");
            return true;
        } catch (const std::exception& e) {
            Log("Warning: Unable to save the datasheet " + d.FileName + " - " + e.what());
            return false;
        }
    }
    default: return true;
    }
}

bool TMaster_Outputs::Write_Ledger_CSV(const std::string& Name, TSuperGrid& Grid)
{
    std::string file;
    if (Switch("OUTPUT_CSV_AUTOMATIC", false)) {
        file = Automatic_Output_File_Name("CSV");
    } else {
        file = Read_Opt_Filename(Name, "OUTPUT_CSV_FILE", "");
        // A relative name lies below the project folder, unless only the name as written has
        // a folder that exists.
        if (!file.empty() && file[0] != '/' && file[0] != '\\' && !Project_Folder().empty()) {
            // With the project in "/proj", "out/a.csv" becomes "/proj/out/a.csv" if "/proj/out"
            // exists or if "out" is not found from the working directory either. A name with a
            // drive letter also gets this far, and is kept as written when its own folder exists.
            const std::string candidate = Include_Trailing_Separator(Project_Folder()) + file;
            if (Directory_Exists(Extract_File_Path(candidate)) || !Directory_Exists(Extract_File_Path(file)))
                file = candidate;
        }
    }
    if (!Named(file, "CSV ledger file")) return false;
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(Grid, lines, ',', TValue_Quoting::All, true, false);
    if (!Write_Lines(lines, file, "CSV ledger file")) return false;
    if (Switch("OUTPUT_CSV_DISPLAY", false)) Open_Output_File(file);
    return true;
}

// The grid becomes lines once, and the same lines go to the file and to the window, so a report
// can be shown without being saved. A failed save does not prevent showing it in a window, but the
// result stays false.
bool TMaster_Outputs::Write_Ledger_TXT(const std::string& Name, TSuperGrid& Grid, bool& Beautified)
{
    const TOutput_Services& s = Output_Services();
    const bool save = Switch("OUTPUT_TXT_SAVE", false);
    std::string file = "untitled";
    if (save)
        file = Switch("OUTPUT_TXT_AUTOMATIC", true) ? Automatic_Output_File_Name("TXT")
                                                     : Read_Opt_Filename(Name, "OUTPUT_TXT_FILE", "");
    char delimiter = ' ';
    bool quotes = false, titles = false, remove_commas = false;
    // The title, delimiter, comma and quote options are read only for a plain report; a beautified
    // one is always split by blanks, without quotes or a separate title row.
    if (Switch("BEAUTIFY_TXT", true)) {
        Beautify_Ledger(Grid, Beautified);
    } else {
        titles = Switch("INCLUDE_COLUMN_TITLES", true);
        // Stored as a character code: the default 9 is a tab, and 44 gives a comma.
        delimiter = static_cast<char>(Read_Opt_Int(Section, "DELIMITER", 9));
        remove_commas = Switch("REMOVE_COMMAS", false);
        quotes = Switch("QUOTES", false);
    }
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(Grid, lines, delimiter, quotes, titles, remove_commas);
    // Rows without a value: only blanks, or with quotes on their empty quoted fields.
    std::string blank = " ";
    if (quotes) blank += '"';
    // One_Value_Per_Line is a mode rather than a character found in the lines, so it is not added
    // to the set.
    if (delimiter != TFormat_Converter::One_Value_Per_Line) blank += delimiter;
    // A line goes when it consists of nothing but characters of that set. With quotes and a comma,
    // the row "","","" is removed while "","5","" stays because of the 5.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find_first_not_of(blank) == std::string::npos; }),
                lines.end());
    bool ok = true;
    if (save) ok = Named(file, "text ledger report") && Write_Lines(lines, file, "text ledger report");
    if (!Switch("OUTPUT_TXT_DISPLAY", false)) return ok;
    const int destination = Read_Opt_Int(Section, "OUTPUT_TXT_DESTINATION", 0);
    if (destination == 0 || destination == 1) {
        if (!Service_Ready(s.Show_Text_Report, "The text report window")) return false;
        TText_View_Request q;
        q.Lines = lines;
        q.File_Name = file;
        q.Docked = destination == 0;
        if (q.Docked) {
            const bool in_project = Same_Text(Extract_File_Path(file), Project_Folder());
            q.Caption = Output_Title + " - " + (in_project ? Extract_File_Name(file) : file);
            q.Dock_Site = Output_Page_Control;
        }
        // The report is shown either way; only a docked one, which sits in the output pages, asks
        // for the window to stay open.
        if (s.Show_Text_Report(q) && q.Docked) Force_Stay_Open = true;
    } else if (destination == 2) {
        if (file == "untitled")
            Log("Info: Text report was not saved because no output file was selected.");
        else if (ok)
            Open_Output_File(file);
    }
    return ok;
}

// Here the titles are exported only when BEAUTIFY_RTF is off. Beautified arrives as the text
// report left it, so Beautify_Ledger can tell whether this grid has been through it before.
bool TMaster_Outputs::Write_Ledger_RTF(const std::string& Name, TSuperGrid& Grid, bool& Beautified)
{
    const std::string file = Switch("OUTPUT_RTF_AUTOMATIC", true) ? Automatic_Output_File_Name("RTF")
                                                                   : Read_Opt_Filename(Name, "OUTPUT_RTF_FILE", "");
    bool titles = true;
    if (Switch("BEAUTIFY_RTF", true)) {
        Beautify_Ledger(Grid, Beautified);
        titles = false;
    }
    if (!Named(file, "RTF ledger file")) return false;
    std::vector<std::string> lines;
    // Tabs separate the columns because Rtf_Document turns each into a \tab control word.
    TFormat_Converter::SuperGrid_2_StringList(Grid, lines, '\t', false, titles, false);
    std::string reason;
    if (!Check_Output_File_Logged(file, "RTF ledger file", reason)) {
        Log("Warning: " + reason);
        return false;
    }
    try {
        // The document is complete in memory before the target file is touched, and a failed write
        // becomes a warning and false, so a file that was not written is never opened for display.
        TMemoryStream stream(Rtf_Document(lines));
        Atomic_Write_Stream(file, &stream, "RTF ledger file");
    } catch (const std::exception& e) {
        Log("Warning: Unable to save RTF ledger file " + file + " - " + e.what());
        return false;
    }
    if (Switch("OUTPUT_RTF_DISPLAY", false)) Open_Output_File(file);
    return true;
}
