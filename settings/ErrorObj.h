#pragma once
// The error object of long data operations (imports, transfers): counts the reports, keeps the
// highest severity, writes the reports to an error log in the project folder and, by its mode,
// shows each in a message that offers "Hide warnings.". Numbered reports take caption and text
// from the error table. An error log that received nothing is removed when it is closed; an
// existing non-empty one is kept as a numbered backup ("ImportError0000.log") when the log
// opens. Main thread only.

#include "platform/Dialogs.h"

#include <cstdio>
#include <string>

enum TErrorLogMode { elmNone = 0, elmScreen = 1, elmFile = 2, elmScreenAndFile = 3 };
enum TErrorSeverity { esNone = 0, esLow = 1, esInformation = 2, esWarning = 3, esError = 4, esCatastrophic = 5 };

class TErrorObj {
public:
    // Log_Path empty: the temporary folder + "Error.log". The log is not opened yet.
    TErrorObj(const std::string& Error_Path, const std::string& Log_Path);
    ~TErrorObj();
    TErrorObj(const TErrorObj&) = delete;
    TErrorObj& operator=(const TErrorObj&) = delete;

    TErrorLogMode Mode() const { return fMode; }
    // Opens the log when the new mode writes to it, closes it when not; raises EInOutError when
    // the log cannot be opened.
    void SetMode(TErrorLogMode value);
    const std::string& ErrFilename() const { return fErrFilename; }
    void SetErrFilename(const std::string& value);
    bool SuppressDlg() const { return fSuppressDlg; }
    // Switching it on while dialogs are shown moves the mode to elmFile.
    void SetSuppressDlg(bool value);
    bool File_Is_Open() const { return fFile != nullptr; }

    std::string HelpFile;
    std::string Error_File_Path;
    int ErrorCount = 0;
    TErrorSeverity HighestSeverity = esNone;
    bool ShowDisableMsgCbx = false;

    void ResetErrorObj();
    void LogError(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg);
    void ReportError(const std::string& Cptn, const std::string& Msg);
    // Warnings and worse count; error_number > 0 takes caption and text from the table.
    // A catastrophic report asks the application to end (exit code 1).
    void ReportError(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg, int error_number);
    // Counts every call; the dialog's answer, or DefaultRtn when no dialog is shown.
    TModalResult ReportErrorWReturn(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg,
                                    TMsgDlgButtons Buttons, TModalResult DefaultRtn);
    void CloseErrFile();
    void ClearErrFile();

private:
    TModalResult Show_Error_Dialog(TErrorSeverity Severity, const std::string& Cptn, const std::string& Msg,
                                   TMsgDlgButtons Buttons);
    void Open_Err_File();
    static std::string Backup_Err_File_Name(const std::string& file);

    TErrorLogMode fMode = elmNone;
    TErrorLogMode fPreviousMode = elmScreen;
    std::FILE* fFile = nullptr;
    std::string fErrFilename;
    bool fSuppressDlg = false;
};

// The error object of the operation in progress; the open project makes and frees it.
extern TErrorObj* Global_Error_Obj;

// The description of a numbered message from the error table, with the special text; title
// receives its caption ("Undefined Error" when there is none).
std::string Get_Error_Text(int number, const std::string& special, std::string& title, const std::string& path);
