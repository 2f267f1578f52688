#pragma once
// The colour-system filter ("Filter by Color System"): the colour systems of the colour-name
// table with their names (application settings, section "COLORSYSTEM") and counts, checked when
// they take part. The names the user renames go back to the settings when the window closes,
// whatever its result (not when the colour-name table could not be read). The rules are in symbols/Color_Names.h. Main thread only.

#include "symbols/Color_Names.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class TdlgColorFilter : public QDialog {
public:
    // Reads the systems; a colour-name table that cannot be read is reported and lists none.
    explicit TdlgColorFilter(QWidget* Parent = nullptr);

    TColor_System_List List;

    QListWidget* clbSystems = nullptr;
    QPushButton* SelectAllBtn = nullptr;
    QPushButton* ClearAllBtn = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Empty when every system (or none) is checked; none checked also says so.
    TFilterList Filter();
    void SetFilter(const TFilterList& Value);
    void Check_All(bool Checked);
    void Rename();

    void done(int r) override;

private:
    void Fill_List();
    void Read_Checks();

    bool fLoaded = false;
};
