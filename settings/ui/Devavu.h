#pragma once
// The progress and message window (see settings/Devavu.h for what it does): the memo, the icon
// of the message kind, the gauge and the buttons, and its modal showing.

#include "settings/Devavu.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

class TDevavu : public QDialog, public TDevavu_Base {
public:
    // The non-modal window: error table path and run log path.
    TDevavu(QWidget* AOwner, const std::string& Error_Path, const std::string& Log_Path);
    // A window for one modal message, sharing Devavu's run log and batch settings; raises
    // EInvalidOperation when Devavu does not exist.
    static std::unique_ptr<TDevavu> CreateModal(QWidget* AOwner);
    ~TDevavu() override;
    std::unique_ptr<TDevavu_Base> Create_Modal() override { return CreateModal(nullptr); }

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

    void Clear() override;
    void Adjust(TMsgDlgType message_type, bool show_cancel_button, bool show_gauge, bool show_continue_button,
                bool show_yes_no_buttons, bool show_halt_button);
    void Notify(TMsgDlgType message_type, const std::string& special_message, int message_number) override;
    void Say(const std::string& Value) override;
    void Show_Line(const std::string& Text) override;
    TModalResult Show_Modal() override;

    // For tests and reports: the memo's text, and the widgets.
    std::string Memo_Text() const override;
    QProgressBar* Gauge() const { return gauge_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ContinueButton() const { return continue_; }
    QPushButton* HaltButton() const { return halt_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    // The icon shown (0 warning, 1 error, 2 information, 3 confirmation), -1 for none.
    int Shown_Icon() const;
    void Add_Memo_Line(const std::string& line) override;
    TLine_Mirror& Memo() override;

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

// Creates Devavu (error table path, run log path), makes it the Current_Logger and sends the
// dialog service's batch answers to the run log. Needs a QApplication.
TDevavu* Create_Devavu(const std::string& Error_Path, const std::string& Log_Path);
// Devavu as its window, or null.
TDevavu* Devavu_Window();
