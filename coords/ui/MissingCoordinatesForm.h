#pragma once
// The warning shown when the X and Y columns of a datasheet carry no coordinate type.

#include "coords/MapConverters.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

class TMissing_Coordinates_Warning_Form : public QDialog, public TMissing_Coordinates_Texts {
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

protected:
    void done(int r) override;
};

// Shows the warning modally (Confirm_Missing_Coordinates' window).
bool Show_Missing_Coordinates_Warning(const std::string& XTitle, const std::string& YTitle);
