#pragma once
// The error summary: many errors at once in a memo, with "Ignore && Continue" (OK), "Abort
// Process" (Cancel, Esc) and the copy of the list to the clipboard. Callers fill the memo and
// may re-caption it (the coordinate conversion of borehole data shows it as its summary).

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QWidget;

class TError_List_Form : public QDialog {
public:
    explicit TError_List_Form(QWidget* Owner = nullptr);
    void Set_Lines(const std::vector<std::string>& Lines);
    // Selects the whole memo and copies it; the window stays open.
    void Copy_Button_Click();

    QPlainTextEdit* Memo = nullptr;
    QWidget* Button_Panel = nullptr;
    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Copy_Button = nullptr;
};
