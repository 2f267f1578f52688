#pragma once
// "Disable Boreholes" (TdlgDisableBoreholes): asks whether every borehole outside the project's
// or the current subsite's X-Y box, grown about its centre by a buffer percentage, is disabled,
// and whether every borehole inside is enabled. Settings "SUBSITE_DIMENSIONS"
// "DIMENSION_BUFFER" (percent, default 5) and "ENABLE_BOREHOLES" (default false), written only
// when the dialog closes with Yes. Under scripted answers or in batch mode the question goes
// through the dialog service with the stored settings; no window waits. Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

class TdlgDisableBoreholes : public QDialog {
public:
    explicit TdlgDisableBoreholes(QWidget* Owner = nullptr);

    void FormCreate();
    // Stores the two settings when Result is Yes.
    void FormClose(TModalResult Result);
    // Yes or No: the window, or the scripted answer.
    TModalResult Show_Modal();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QDoubleSpinBox* edtBuffer = nullptr;
    QCheckBox* cbEnableBoreholes = nullptr;
    QWidget* pnlButton = nullptr;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
};

// Runs the dialog for the dimension set (name "Full Project" in any case: the whole project)
// and, on Yes, applies it to the open project. Answers whether it was applied.
bool Query_Disable_Boreholes(QWidget* Owner, const std::string& Dimension_Set_Name);
