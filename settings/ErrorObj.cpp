/*
 * Records errors by severity and passes them to a log file, a dialog or both, depending on fMode.
 * SetMode ties the log to the mode: a file mode opens it, a screen mode closes it, and LogError
 * writes only while it is open. Hiding further dialogs goes through SetSuppressDlg, which turns a
 * screen mode into the file mode. A message with a positive number first gets its title and text
 * from an error table file, read by Get_Error_Text. A catastrophic error asks the application to
 * end once it has been logged and shown.
 */
#include "settings/ErrorObj.h"

#include "core/File_Paths.h"
#include "platform/Exceptions.h"
#include "settings/App_State.h"
#include "settings/Clock.h"
#include "settings/Text_Lines.h"

#include <cerrno>
#include <filesystem>

// Not owned; the object it points to clears it on destruction.
TErrorObj* Global_Error_Obj = nullptr;

namespace {

bool Writes_File(TErrorLogMode m) { return m == elmFile || m == elmScreenAndFile; }
bool Shows_Dialogs(TErrorLogMode m) { return m == elmScreen || m == elmScreenAndFile; }

// Call it right after the failed C call, since later calls can change errno.
[[noreturn]] void Raise_IO(const std::string& what, const std::string& file)
{
    throw EInOutError(what + " \"" + file + "\": " + System_Error_Message(errno));
}

} // namespace

TErrorObj::TErrorObj(const std::string& Error_Path, const std::string& Log_Path) : Error_File_Path(Error_Path)
{
    fErrFilename = !Log_Path.empty()
                       ? Log_Path
                       : Include_Trailing_Separator(std::filesystem::temp_directory_path().string()) + "Error.log";
    ResetErrorObj();
    fPreviousMode = fMode;
}

TErrorObj::~TErrorObj()
{
    try {
        CloseErrFile();
    } catch (...) {
    }
    if (Global_Error_Obj == this) Global_Error_Obj = nullptr;
}

void TErrorObj::ResetErrorObj()
{
    ErrorCount = 0;
    HighestSeverity = esNone;
    // Also closes an open log, through SetMode.
    SetMode(elmScreen);
    fSuppressDlg = false;
}

void TErrorObj::SetMode(TErrorLogMode value)
{
    if (value == fMode) return;
    fMode = value;
    if (Writes_File(value) && !fFile)
        Open_Err_File();
    else if (!Writes_File(value) && fFile)
        CloseErrFile();
}

void TErrorObj::SetErrFilename(const std::string& value)
{
    if (value == fErrFilename) return;
    const bool was_open = fFile != nullptr;
    // Closed under the old name, because CloseErrFile looks at fErrFilename to remove a log that
    // stayed empty.
    CloseErrFile();
    fErrFilename = value;
    if (was_open) Open_Err_File();
}

void TErrorObj::SetSuppressDlg(bool value)
{
    if (value == fSuppressDlg) return;
    fSuppressDlg = value;
    // The log takes the place of dialogs: both elmScreen and elmScreenAndFile become elmFile,
    // which opens the log if it is not open yet.
    if (value && Shows_Dialogs(fMode)) {
        fPreviousMode = fMode;
        SetMode(elmFile);
    }
}

void TErrorObj::LogError(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg)
{
    if (!fFile || Severity == esNone) return;
    const char* word = Severity == esWarning        ? "Warning"
                       : Severity == esError        ? "Error"
                       : Severity == esCatastrophic ? "Catastrophic Error"
                                                    : "Infomation";
    std::string header = word;
    if (!Cptn.empty()) header += " - " + Cptn;
    header += ": " + Format_Date_Time(User_Format.ShortDateFormat + " " + User_Format.LongTimeFormat, Now_DateTime(),
                                      User_Format);
    const std::string entry = header + "\r\n" + Msg + "\r\n\r\n";
    // Flushed after each entry, so it does not wait in the buffer if the program ends soon after.
    if (std::fwrite(entry.data(), 1, entry.size(), fFile) != entry.size() || std::fflush(fFile) != 0)
        Raise_IO("Unable to write the error log", fErrFilename);
}

void TErrorObj::ReportError(const std::string& Cptn, const std::string& Msg) { ReportError(esWarning, Cptn, Msg, -1); }

void TErrorObj::ReportError(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg, int error_number)
{
    // This test and the next rely on the severities being declared in rising order.
    if (Severity >= esWarning) ++ErrorCount;
    if (Severity > HighestSeverity) HighestSeverity = Severity;
    std::string caption = Cptn, message = Msg;
    // Replaces the caption by the entry's title, while Msg becomes the end of the entry's text.
    // The -1 of the short form leaves both as given.
    if (error_number > 0) message = Get_Error_Text(error_number, Msg, caption, Error_File_Path);
    // Logged before the dialog, which can switch the mode to elmFile: in elmScreen mode the other
    // order would also log a message that was already shown.
    if (Writes_File(fMode)) LogError(Severity, caption, message);
    if (Shows_Dialogs(fMode)) Show_Error_Dialog(Severity, caption, message, {mbOK});
    if (Severity == esCatastrophic) Request_Application_Terminate(1);
}

TModalResult TErrorObj::ReportErrorWReturn(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg,
                                           TMsgDlgButtons Buttons, TModalResult DefaultRtn)
{
    // Counted at every severity, unlike in ReportError.
    ++ErrorCount;
    if (Severity > HighestSeverity) HighestSeverity = Severity;
    if (Writes_File(fMode)) LogError(Severity, Cptn, Msg);
    // DefaultRtn answers for the user when the mode shows no dialogs.
    const TModalResult r = Shows_Dialogs(fMode) ? Show_Error_Dialog(Severity, Cptn, Msg, Buttons) : DefaultRtn;
    if (Severity == esCatastrophic) Request_Application_Terminate(1);
    return r;
}

TModalResult TErrorObj::Show_Error_Dialog(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg,
                                          TMsgDlgButtons Buttons)
{
    if (Severity == esNone || Severity == esLow) return mrNone;
    const TMsgDlgType kind = Severity == esInformation ? mtInformation : Severity == esWarning ? mtWarning : mtError;
    bool hide = fSuppressDlg;
    const TModalResult r = Message_Dlg_Hideable(Cptn, Msg, kind, Buttons, 0, -1, -1, HelpFile, ShowDisableMsgCbx, hide);
    // hide started as the current flag; if it is now true, SetSuppressDlg sends later messages to
    // the log file.
    SetSuppressDlg(hide);
    return r;
}

void TErrorObj::CloseErrFile()
{
    if (!fFile) return;
    std::fclose(fFile);
    fFile = nullptr;
    std::error_code ec;
    // A log without entries is deleted, so a run without errors leaves no file. If the size cannot
    // be read, file_size returns the largest value and the file stays.
    if (std::filesystem::exists(fErrFilename, ec) && std::filesystem::file_size(fErrFilename, ec) == 0)
        std::filesystem::remove(fErrFilename, ec);
}

void TErrorObj::ClearErrFile()
{
    if (!fFile) return;
    CloseErrFile();
    // Opened directly to discard the entries; Open_Err_File would keep a filled log as a backup.
    fFile = std::fopen(fErrFilename.c_str(), "wb");
    if (!fFile) Raise_IO("Unable to create the error log", fErrFilename);
}

std::string TErrorObj::Backup_Err_File_Name(const std::string& file)
{
    const std::string folder = Extract_File_Path(file);
    const std::string name = Extract_File_Name(file);
    const std::string ext = Extract_File_Ext(file);
    std::string base = name;
    if (!ext.empty())
        if (const std::size_t at = base.find(ext); at != std::string::npos) base.erase(at, ext.size());
    char digits[8];
    // With the extension ".log", Error.log gives Error0000.log, then Error0001.log if that exists.
    // An empty result means all 10000 names are taken.
    for (int i = 0; i <= 9999; ++i) {
        std::snprintf(digits, sizeof digits, "%04d", i);
        const std::string candidate = folder + base + digits + ext;
        if (!std::filesystem::exists(candidate)) return candidate;
    }
    return std::string();
}

void TErrorObj::Open_Err_File()
{
    if (fErrFilename.empty()) return;
    std::error_code ec;
    if (std::filesystem::exists(fErrFilename, ec)) {
        if (std::filesystem::file_size(fErrFilename, ec) == 0) {
            fFile = std::fopen(fErrFilename.c_str(), "ab");
        } else {
            // The old log is kept; with every backup name taken the log is not opened at all.
            const std::string backup = Backup_Err_File_Name(fErrFilename);
            if (backup.empty())
                throw EInOutError("No free backup name for the error log \"" + fErrFilename + "\"");
            // Moved before the open, because "wb" would empty the old log.
            std::filesystem::rename(fErrFilename, backup, ec);
            if (ec) throw EInOutError("Unable to keep the error log \"" + fErrFilename + "\": " + ec.message());
            fFile = std::fopen(fErrFilename.c_str(), "wb");
        }
    } else {
        fFile = std::fopen(fErrFilename.c_str(), "wb");
    }
    if (!fFile) Raise_IO("Unable to open the error log", fErrFilename);
}

std::string Get_Error_Text(int number, const std::string& special, std::string& title, const std::string& path)
{
    title = "Undefined Error";
    if (number <= 0) return special;
    std::vector<std::string> lines;
    if (!File_Exists(path) || !Load_Text_Lines(path, lines)) {
        title = "Error File Inaccessable";
        return "Normally, this screen is used to display an extended error description with"
               " suggestions about how to solve the associated problem.  Unfortunately, the"
               " file that contains these error messages cannot be properly accessed."
               " The error message file (" +
               path + ") is either;\r\n (1) not installed,\r\n"
                      " (2) not installed within the same subdirectory as the program, or\r\n"
                      " (3) currently being edited/examined by another user on your network.\r\n" +
               special;
    }
    // The closing blank keeps number 1 from matching "#12 ".
    const std::string key = "#" + std::to_string(number) + " ";
    std::string text;
    bool matched = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(key) == std::string::npos) continue;
        matched = true;
        const std::size_t blank = lines[i].find(' ');
        title = blank == std::string::npos ? std::string() : lines[i].substr(blank + 1);
        // The entry runs up to a line starting with "=" or the end of the file. The lines "#12
        // Disk full", "Free some space." and "=" with special "C:" give the title "Disk full" and
        // the text "Free some space.", CR LF, two blanks and "C:".
        for (++i; i < lines.size() && (lines[i].empty() || lines[i][0] != '='); ++i)
            text += lines[i].empty() ? "\r\n" : lines[i] + "\r\n";
        text += "  " + special;
        if (i < lines.size()) --i;  // the "=" line may itself hold the key
    }
    // The title stays "Undefined Error" from the top.
    if (!matched)
        return "Error # " + std::to_string(number) + " not defined within error table file (" + path + ").\r\n" +
               special + "\r\n Please contact Kelvorn.";
    return text;
}
