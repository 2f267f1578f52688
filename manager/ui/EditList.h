#pragma once
// The value-list editor of an optional Location field: the saved values of (table, field) and
// the field's distinct values, then the caller's other values, one per line. OK stores the
// non-blank lines (the first of two equal lines, without regard to case, wins) as the saved
// values; when storing fails the error is shown and the window stays open. Main thread.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TdlgEditList : public QDialog {
public:
    explicit TdlgEditList(QWidget* Parent = nullptr);

    void btnLoadClick();
    void btnSaveClick();
    void Memo1Change();
    void btnHelpClick();
    void accept() override;

    // The memo's non-blank lines, first of equal ones (without case) kept, in memo order.
    std::vector<std::string> Values() const;

    std::string Table_Name;
    std::string Field_Name;
    std::vector<std::string> Result;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};

// "1 line." for one line, else the count and " lines.".
std::string Line_Count_Text(int Lines);
// True with Values replaced when the user pressed OK; Values unchanged otherwise.
bool Edit_Value_List(const std::string& Table_Name, const std::string& Field_Name, std::vector<std::string>& Values);
