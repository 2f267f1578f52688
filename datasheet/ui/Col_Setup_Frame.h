#pragma once
// The column setup page of the datasheet frame's info panel: title, data type, unit and
// alignment of the sheet's current column, and the arrow buttons that step to the neighbour
// column. Every change goes into the sheet at once; a change of type or unit raises the
// sheet's metadata update (so the coordinate groups follow the units). The frame remembers per
// unit family the unit a column gets when switched to that family (datasheet/Col_Setup_Units.h).

#include "datasheet/Col_Setup_Units.h"

#include <QWidget>

#include <map>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TSuperGrid;

class TCol_Setup_Frame : public QWidget {
public:
    explicit TCol_Setup_Frame(QWidget* parent = nullptr);

    // Once, after SuperGrid is set.
    void Initialize();
    // Column 0 or 1 hides the frame; any other shows that column.
    void Load(int ACol);
    void Update_Col_Units_Defaults();

    void Button_Click(int Type_Code);
    void Suboption_Click(TUnit_Family Family, int Item);
    // 0 left, 1 right, 2 centre.
    void Align_Click(int Alignment);
    void Column_Title_OnChange();
    void Column_TitleExit();
    // Right false: the left arrow.
    void Toggle(bool Right);
    void Select_PickList_Click();
    void Edit_PickListsClick();
    // The help pull-down of Main_Help.
    void Help_Click();

    // The page of a type; returns the family default (0 for the pick-list and blank pages).
    TVN_Units Show_Unit_Page(int Type_Code);
    void Select_Unit_Item(TVN_Units& Unit);

    TVN_Units Def_Area_Units() const { return Defaults.Of(ufArea); }
    TVN_Units Def_Density_Units() const { return Defaults.Of(ufDensity); }
    TVN_Units Def_Linear_Units() const { return Defaults.Of(ufLinear); }
    TVN_Units Def_Mass_Units() const { return Defaults.Of(ufMass); }
    TVN_Units Def_Transmissivity_Units() const { return Defaults.Of(ufTransmissivity); }
    TVN_Units Def_Volume_Units() const { return Defaults.Of(ufVolume); }
    TVN_Units Def_XY_Units() const { return Defaults.Of(ufXY); }

    TSuperGrid* SuperGrid = nullptr;
    int WorkColumn = 2;
    bool Loading = false;
    bool isTitleFocused = false;
    TUnit_Defaults Defaults;

    QLineEdit* Column_Title = nullptr;
    QToolButton* Left_Button = nullptr;
    QToolButton* Right_Button = nullptr;
    std::map<int, QRadioButton*> Type_Buttons;  // by data type code
    QStackedWidget* Unit_Pages = nullptr;
    std::map<int, QButtonGroup*> Unit_Groups;   // by TUnit_Family
    QWidget* Pick_List_Page = nullptr;
    QWidget* Blank_Page = nullptr;
    QPushButton* Select_Pick_List = nullptr;
    QPushButton* Edit_Pick_Lists = nullptr;
    QMenu* Pick_List_Menu = nullptr;
    QRadioButton* Align_Left = nullptr;
    QRadioButton* Align_Center = nullptr;
    QRadioButton* Align_Right = nullptr;
    QToolButton* Main_Help = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill_Unit_Group(TUnit_Family Family, QGroupBox* Box);
    void Show_Alignment();
    void Changed_Column();
    std::map<int, QWidget*> family_pages_;
};
