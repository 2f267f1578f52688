#pragma once
// TdlgBoreholeSelect, the fallback window of the borehole-overwrite question
// (boreholes/Borehole_Questions.h): a label in the hot-light colour, three full-width buttons
// ("Door #1" to "Door #3", modal results Abort, Retry and Ignore), and the check box "Do the
// above for any remaining duplicates." (hidden until used) that inverts the apply-to-all flag.
// Escape closes it with Cancel. Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

class TdlgBoreholeSelect : public QDialog {
public:
    explicit TdlgBoreholeSelect(QWidget* Parent = nullptr);

    void FormCreate();
    void TaskDialogxVerificationClicked();
    // Shows the window modally, or, while a dialog responder is installed (tests), asks it the
    // window as a task-dialog question with the three buttons and the box; the modal result.
    TModalResult Show_Modal();

    QLabel* Label1 = nullptr;
    QPushButton* btnDoor1 = nullptr;
    QPushButton* btnDoor2 = nullptr;
    QPushButton* btnDoor3 = nullptr;
    QCheckBox* cbSuppressDlg = nullptr;
};

// The fallback of Ask_Borehole_Overwrite: the window relabelled for the borehole.
TModalResult Show_Borehole_Select_Window(const std::string& Name);
