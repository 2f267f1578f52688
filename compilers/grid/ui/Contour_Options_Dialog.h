#pragma once
// The "Contour Intervals" dialog: the range of the values to contour, the minor and major
// contour intervals and the colour-band interval the user confirms. Only the edits that are
// being confirmed are shown; OK refuses a shown interval of zero with a warning and keeps the
// dialog open on that edit. Help pages beside the edits follow the mouse.

#include "compilers/common/Contour_Intervals.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TContourOptionsDialog : public QDialog {
public:
    explicit TContourOptionsDialog(QWidget* Owner = nullptr);

    // Shows the request's range and intervals and its panels.
    void Setup(const TContour_Interval_Request& Request);
    // The edits' values into the request (those shown).
    void Read(TContour_Interval_Request& Request) const;

    QWidget* Main_Panel = nullptr;
    QWidget* Minimum_Value_Panel = nullptr;
    QWidget* Maximum_Value_Panel = nullptr;
    QWidget* Minor_Interval_Panel = nullptr;
    QWidget* Major_Interval_Panel = nullptr;
    QWidget* Color_Interval_Panel = nullptr;
    QWidget* Button_Panel = nullptr;
    QLabel* Minimum_Value_Prompt = nullptr;
    QLabel* Minimum_Value = nullptr;
    QLabel* Maximum_Value_Prompt = nullptr;
    QLabel* Maximum_Value = nullptr;
    QLabel* Minor_Interval_Prompt = nullptr;
    QLineEdit* Minor_Interval = nullptr;
    QLabel* Major_Interval_Prompt = nullptr;
    QLineEdit* Major_Interval = nullptr;
    QLabel* Color_Interval_Prompt = nullptr;
    QLineEdit* Band_Interval = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QStackedWidget* Page_Control = nullptr;
    QWidget* General_Page = nullptr;
    QWidget* Minor_Interval_Page = nullptr;
    QWidget* Major_Interval_Page = nullptr;
    QWidget* Color_Interval_Page = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void Context_Help(QObject* Sender);
    void OK_Button_Click();
    TContour_Interval_Request Shown;
};

// Runs the dialog modally over the active window; true on OK with the edits in the request.
bool Run_Contour_Options_Dialog(TContour_Interval_Request& Request);
