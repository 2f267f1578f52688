#pragma once
// The progress and message window. One non-modal instance, Devavu, carries the run's progress
// (message lines, a percentage gauge, Cancel, which raises the program-wide abort flag) and is
// the main ILogger; each modal message (warning, error, information, confirmation) is a fresh
// TDevavu with Continue, Halt, or Yes and No. Numbered messages take their title and
// description from the error table ("rock.err": a line "#<number> <title>", then the
// description up to a line beginning with "="). Shown and logged lines go to the run log.
//
// In batch mode no modal message opens: the line goes to the run log (errors are counted in
// batch_errors), and the dialog service's own batch answers are logged there too. Tests answer
// the modal messages through the dialog service's scripted answers (the window is then
// described as a message question: its caption, its text and its visible buttons).
// Main thread only; GetAborted may be called from any thread.

#include "platform/Dialogs.h"
#include "settings/LogFile.h"
#include "settings/Logger.h"
#include "settings/Text_Lines.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

enum TBatchType { btLogError = 0, btShowError = 1 };

class TDevavu : public QDialog, public ILogger {
public:
    // The non-modal window: error table path and run log path.
    TDevavu(QWidget* AOwner, const std::string& Error_Path, const std::string& Log_Path);
    // A window for one modal message, sharing Devavu's run log and batch settings; raises
    // EInvalidOperation when Devavu does not exist.
    static std::unique_ptr<TDevavu> CreateModal(QWidget* AOwner);
    ~TDevavu() override;

    std::string Error_File_Path;
    std::shared_ptr<TLogFile> Log_File;
    bool batch_mode = false;
    TBatchType batch_type = btLogError;
    int batch_errors = 0;
    bool Suppress = false;

    // ILogger
    bool GetAborted() override;
    int GetProgress() override;
    bool GetGaugeVisible() override;
    void SetProgress(int Value) override;
    void SetGaugeVisible(bool Value) override;
    void SetAborted(bool Value) override;
    using ILogger::Add;
    // Classifies the line by its prefix, fills the window for it (not shown) and logs it.
    void Add(const std::string& Value) override;
    void Overall_Percent(const std::string&, double, double) override {}
    // Shows the window and gauge; gauge = N x 100 / Total rounded half to even, kept in
    // 0..100, caption "Processing <n>%". Total 0 changes neither.
    void Percent(double N, double Total) override;
    void Hide_Gauges() override { Hides(); }
    void Hides() override;

    // Raises EDevavuAbort when the abort flag is set.
    void TestAborted();
    void Clear();
    void Adjust(TMsgDlgType message_type, bool show_cancel_button, bool show_gauge, bool show_continue_button,
                bool show_yes_no_buttons, bool show_halt_button);
    void Notify(TMsgDlgType message_type, const std::string& special_message, int message_number);
    // "WARNING: " / "ERROR: " / "INFO: " + text + " (<number>)" to the run log.
    void Log_Message(TMsgDlgType message_type, const std::string& special_message, int message_number);
    void Log_Message(const std::string& Value);
    // Adds a memo line and logs it (no classification).
    void Say(const std::string& Value);

    // Shows the window modally (or asks the installed dialog responder) and returns the result.
    TModalResult Show_Modal();

    // For tests and reports: the memo's text as lines, and the widgets.
    std::vector<std::string> Memo_Lines() const;
    std::string Memo_Text() const;
    QProgressBar* Gauge() const { return gauge_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ContinueButton() const { return continue_; }
    QPushButton* HaltButton() const { return halt_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    // The icon shown (0 warning, 1 error, 2 information, 3 confirmation), -1 for none.
    int Shown_Icon() const;
    void Add_Memo_Line(const std::string& line);
    // The memo as a line list, for reports that mirror their text into it.
    TLine_Mirror& Memo();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TDevavu(QWidget* AOwner, const std::string& Error_Path, const std::string& Log_Path, std::shared_ptr<TLogFile> log);
    void Build();
    void Set_Caption(const std::string& caption);
    void CancelButtonClick();
    void ContinueButtonClick();
    void Append_Table_Entry(int message_number, const std::string& special_message);

    QPlainTextEdit* memo_ = nullptr;
    QWidget* iconPanel_ = nullptr;
    QLabel* icons_[4] = {};
    QWidget* flowPanel_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* halt_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    bool modal_ = false;
    std::unique_ptr<TLine_Mirror> memoLines_;
};

// The one non-modal window; null until Create_Devavu.
extern TDevavu* Devavu;
// Creates Devavu (error table path, run log path), makes it the Current_Logger and sends the
// dialog service's batch answers to the run log. Needs a QApplication.
TDevavu* Create_Devavu(const std::string& Error_Path, const std::string& Log_Path);
void Free_Devavu();

void Devavu_Say(const std::string& Text);
void Devavu_Say_Fmt(const std::string& Format, TFormatArgs Args);
void Devavu_Log(const std::string& Text);
void Devavu_Log_Fmt(const std::string& Format, TFormatArgs Args);
inline void Devavu_Debug_Fmt(const std::string&, TFormatArgs) {}
void Devavu_Percent(double N, double Total);
TModalResult Devavu_Message(TMsgDlgType Kind, const std::string& Text, int Number);
// Cancel requests the abort; Halt asks whether to terminate the program, which then exits with
// a non-zero code.
void Devavu_Error(const std::string& Text, int Number);
void Devavu_Error_Number(int Number);
void Devavu_Error_Fmt(const std::string& Format, TFormatArgs Args);
TModalResult Devavu_Info(const std::string& Text, int Number);
// Modal only while SYS WARNINGS_INTERRUPT (default true) is set; otherwise only logged.
void Devavu_Warning(const std::string& Text, int Number);
void Devavu_Warning_Number(int Number);
void Devavu_Warning_Fmt(const std::string& Format, TFormatArgs Args);
bool Devavu_Confirm(const std::string& Text, int Number);
bool Devavu_Confirm_Fmt(const std::string& Format, TFormatArgs Args);

// Shares of a whole progress reported by several workers (on the main thread).
void Progress_Parts_Init(int n);
void Progress_Part_Set(int index, int value, int total);
