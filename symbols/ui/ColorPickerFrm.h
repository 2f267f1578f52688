#pragma once
// The named-colour picker ("Color Picker"): a colour from the colour-name table (filtered by
// its colour systems) or freely from the colour button; the button and the list follow each
// other, the list showing the named colour nearest to the button's. Main thread only.

#include "symbols/Color_Names.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QPushButton;
class TvnColorButton;

class TfrmColorPicker : public QDialog {
public:
    // Names: the table's rows in order, each a line of the list.
    TfrmColorPicker(const std::vector<TColor_Name_Entry>& Names, QWidget* Parent = nullptr);

    std::vector<TColor_Name_Entry> Names;
    bool FUpdatingColor = false;

    TvnColorButton* ColorBtn = nullptr;
    QComboBox* ColorCB = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The button takes the line's colour.
    void Line_Chosen(int Index);
    // The list selects the nearest named colour.
    void Color_Changed();
};

// The picker on color; OK: the button's colour and true. A colour-name table that cannot be read
// is reported (the window does not open) and answers false.
bool Pick_Named_Color(QWidget* Owner, TColor& color);
