#pragma once
// The warning shown when the X and Y columns of a datasheet carry no coordinate type.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

class TMissing_Coordinates_Warning_Form : public QDialog {
public:
    TMissing_Coordinates_Warning_Form(const std::string& XTitle, const std::string& YTitle, QWidget* parent = nullptr);

    // Whether the columns are to be set to the project's coordinates; taken when the form closes.
    bool Result = false;

    QLabel* Explanation = nullptr;
    QLabel* X_Title = nullptr;
    QLabel* Y_Title = nullptr;
    QRadioButton* Fix_Button = nullptr;
    QRadioButton* Abort_Button = nullptr;
    QPushButton* Continue_Button = nullptr;

    static const char* const Explanation_Text;
    static const char* const Fix_Caption;
    static const char* const Abort_Caption;

protected:
    void done(int r) override;
};
