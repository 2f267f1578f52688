#pragma once
// The "Edit Dialog": a window hosting one text editor frame, and the procedures that open it in
// its usual ways (non-modal on a file, a list or a text; modal on lines or on one text), and the
// one-line text question. A non-modal dialog frees itself when closed (or frees the page it
// sits on); the modal ones are freed by the procedure that opened them. Main thread only.

#include "settings/ui/Text_Editor_Frame.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QStatusBar;
class QWidget;

class TEditTextDialog : public QDialog {
public:
    explicit TEditTextDialog(QWidget* AOwner = nullptr);

    // Sets the caption unless the value is empty.
    void SetTitle(const std::string& Value);
    // The OK and Cancel row instead of the status bar; no close button; 100 pixels lower.
    void SetButtonPanel();
    void btnOkClick();

    TTextEditorFrame* Editor = nullptr;
    QWidget* btnPanel = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The editor's save prompt runs when the window closes.
    bool Close_Prompt = true;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

// A stay-on-top dialog over the main window on the file; its caption follows the file name.
// Raises EFOpenError (and shows nothing) when the file cannot be read.
TEditTextDialog* Show_Text_File_Editor(const std::string& File_Name);
// Over the main window on the lines; modified from the start when the title is "Untitled".
TEditTextDialog* Show_Text_List_Editor(const std::vector<std::string>& List, const std::string& Title);
// A normal window on the text.
TEditTextDialog* Show_Text_Editor(const std::string& Text, const std::string& Title);
// Modal, without wrap, save or print; with a file name the text counts as a playlist. True, with
// Lines replaced by the memo's lines, when the user changed the text and did not cancel.
bool Show_Text_Lines_Modal(std::vector<std::string>& Lines, const std::string& Title, const std::string& File_Name);
// Modal; read-only on request, else with OK and Cancel; Text takes the memo's text unless cancelled.
void Edit_Text_Modal(std::string& Text, const std::string& Title, bool Read_Only);
// The one-line question: true with the typed text in Value on OK.
bool Input_Text_Query(const std::string& Caption, const std::string& Prompt, std::string& Value);
// The one-line editor of a name (the playlist's renames): true with the edited value on OK,
// false with Value unchanged otherwise.
bool Edit_String(const std::string& Caption, std::string& Value);
