/*
 * A panel for setting up one datasheet column: title, data type, unit and alignment. Load shows
 * the column WorkColumn of SuperGrid, and each click or edit is written straight into the grid's
 * ColType, ColUnit, ColAlign or title cell, without an apply step. Choosing a type switches
 * Unit_Pages to the page of its unit family, and Defaults supplies the unit when the column has
 * none of that family. Loading is true while the controls are being filled, and the handlers that
 * write to the grid return early on it. Without a SuperGrid the panel hides or does nothing.
 */
#include "datasheet/ui/Col_Setup_Frame.h"

#include "datasheet/Pick_Lists.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Pick_List_Windows.h"

#include "commands/ui/Help_Menus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TType_Button {
    const char* heading;  // null: same heading as before
    const char* caption;
    int code;
};

// The order here is the order on screen, and a heading opens a new block. The codes serve as
// button ids and as keys of Type_Buttons, so each may appear only once.
const TType_Button kTypes[] = {
    {"Generic Data:", "Text", ctTEXT},
    {nullptr, "Date", ctDATE},
    {"Geographic Data:", "X or Y", ctXY},
    {nullptr, "Linear (Z)", ctZVALUE},
    {nullptr, "Meridian", ctMERIDIAN},
    {"Graphic Data:", "Color", ctCOLOR},
    {nullptr, "Line Type", ctLINE},
    {nullptr, "Pattern", ctPATTERN},
    {nullptr, "Raster Symbol", ctRASTERSYM},
    {nullptr, "Vector Symbol", ctSYMBOL},
    {"Linked Data:", "File Name", ctFILE},
    {nullptr, "Hyperlink", ctHYPERLINK},
    {nullptr, "Image Name", ctIMAGE},
    {nullptr, "Pick List", ctPICKLIST},
    {nullptr, "VnDat File", ctVNDAT},
    {nullptr, "XYZ Table", ctXYZTABLE},
    {"Other Units:", "Area", ctAREA},
    {nullptr, "Density", ctDENSITY},
    {nullptr, "Mass", ctMASS},
    {nullptr, "Transmissivity", ctTRANSMISSIVITY},
    {nullptr, "Volume", ctVOLUME},
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TCol_Setup_Frame::TCol_Setup_Frame(QWidget* parent) : QWidget(parent)
{
    setObjectName("Col_Setup_Frame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* column_group = new QGroupBox("Data Column", this);
    auto* title_row = new QHBoxLayout(column_group);
    Left_Button = new QToolButton(column_group);
    Left_Button->setArrowType(Qt::LeftArrow);
    Column_Title = new QLineEdit(column_group);
    Right_Button = new QToolButton(column_group);
    Right_Button->setArrowType(Qt::RightArrow);
    title_row->addWidget(Left_Button);
    title_row->addWidget(Column_Title, 1);
    title_row->addWidget(Right_Button);
    layout->addWidget(column_group);

    auto* types = new QGroupBox("Data Type", this);
    auto* types_layout = new QVBoxLayout(types);
    auto* type_group = new QButtonGroup(this);
    for (const TType_Button& t : kTypes) {
        if (t.heading) {
            auto* heading = new QLabel(t.heading, types);
            QFont f = heading->font();
            f.setBold(true);
            heading->setFont(f);
            types_layout->addWidget(heading);
        }
        auto* b = new QRadioButton(t.caption, types);
        b->setProperty("Tag", t.code);
        // One group for all types makes them exclude each other across the headings.
        type_group->addButton(b, t.code);
        Type_Buttons[t.code] = b;
        types_layout->addWidget(b);
        // clicked comes from the user, not from setChecked, so showing a column's type in Load
        // does not trigger a write.
        connect(b, &QRadioButton::clicked, this, [this, code = t.code] { Button_Click(code); });
    }
    layout->addWidget(types);

    Unit_Pages = new QStackedWidget(this);
    // Family values are used as plain indexes from 0, and each page is filed under its number so
    // that Show_Unit_Page and Select_Unit_Item can find it.
    for (int f = 0; f < Unit_Family_Count; ++f) {
        auto* box = new QGroupBox(Family_Caption(static_cast<TUnit_Family>(f)), Unit_Pages);
        family_pages_[f] = box;
        Unit_Pages->addWidget(box);
        Fill_Unit_Group(static_cast<TUnit_Family>(f), box);
    }
    Pick_List_Page = new QWidget(Unit_Pages);
    auto* pick_layout = new QVBoxLayout(Pick_List_Page);
    Select_Pick_List = new QPushButton("Select Pick List Type", Pick_List_Page);
    Pick_List_Menu = new QMenu(Select_Pick_List);
    Select_Pick_List->setMenu(Pick_List_Menu);
    // The menu is refilled each time it is about to open, so lists added or removed in the
    // meantime show up correctly.
    connect(Pick_List_Menu, &QMenu::aboutToShow, this, [this] { Select_PickList_Click(); });
    Edit_Pick_Lists = new QPushButton("Edit Pick Lists", Pick_List_Page);
    connect(Edit_Pick_Lists, &QPushButton::clicked, this, [this] { Edit_PickListsClick(); });
    pick_layout->addWidget(Select_Pick_List);
    pick_layout->addWidget(Edit_Pick_Lists);
    pick_layout->addStretch(1);
    Unit_Pages->addWidget(Pick_List_Page);
    // Shown for types that have neither units nor a pick list, such as Text.
    Blank_Page = new QWidget(Unit_Pages);
    Unit_Pages->addWidget(Blank_Page);
    layout->addWidget(Unit_Pages);

    auto* align_row = new QHBoxLayout;
    align_row->addWidget(new QLabel("Alignment:", this));
    Align_Left = new QRadioButton("Left", this);
    Align_Center = new QRadioButton("Center", this);
    Align_Right = new QRadioButton("Right", this);
    auto* align_group = new QButtonGroup(this);
    for (QRadioButton* b : {Align_Left, Align_Center, Align_Right}) {
        align_group->addButton(b);
        align_row->addWidget(b);
    }
    connect(Align_Left, &QRadioButton::clicked, this, [this] { Align_Click(taLeftJustify); });
    connect(Align_Center, &QRadioButton::clicked, this, [this] { Align_Click(taCenter); });
    connect(Align_Right, &QRadioButton::clicked, this, [this] { Align_Click(taRightJustify); });
    Main_Help = new QToolButton(this);
    Main_Help->setText("?");
    Main_Help->setToolTip("Column-setup help.");
    align_row->addWidget(Main_Help);
    layout->addLayout(align_row);
    layout->addStretch(1);

    // textEdited fires for typing only, unlike textChanged, so the setText in Load does not write
    // the title back or mark the grid as modified.
    connect(Column_Title, &QLineEdit::textEdited, this, [this] { Column_Title_OnChange(); });
    connect(Left_Button, &QToolButton::clicked, this, [this] { Toggle(false); });
    connect(Right_Button, &QToolButton::clicked, this, [this] { Toggle(true); });
    // The panel watches the focus of these three so that Toggle can tell whether the user came
    // from the title.
    Column_Title->installEventFilter(this);
    Left_Button->installEventFilter(this);
    Right_Button->installEventFilter(this);
}

// Keeps isTitleFocused up to date: leaving the title sets it, so during a click on an arrow it
// means "the title had the focus just before". Events are only observed and are passed on to the
// base class.
bool TCol_Setup_Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Column_Title) Column_TitleExit();
        // Leaving an arrow button for anything but the title forgets the title's focus.
        else if ((watched == Left_Button || watched == Right_Button) && QApplication::focusWidget() != Column_Title)
            isTitleFocused = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TCol_Setup_Frame::Fill_Unit_Group(TUnit_Family Family, QGroupBox* Box)
{
    auto* layout = new QVBoxLayout(Box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(3);
    auto* group = new QButtonGroup(this);
    int i = 0;
    // The button id is the unit's position in Family_Units. Suboption_Click and Select_Unit_Item
    // rely on that to get from button to unit and back. The counter is captured by value since it
    // moves on.
    for (TVN_Units u : Family_Units(Family)) {
        auto* b = new QRadioButton(Q(u == Units_Undefined ? std::string("Undefined") : Units_Caption(u)), Box);
        b->setMinimumHeight(21);
        group->addButton(b, i);
        layout->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, Family, i] { Suboption_Click(Family, i); });
        ++i;
    }
    layout->addStretch(1);
    Unit_Groups[Family] = group;
}

void TCol_Setup_Frame::Initialize()
{
    setFont(QApplication::font());
    // The defaults must be ready before Load, because Show_Unit_Page takes the family's default
    // unit from them.
    Defaults.Reset();
    Update_Col_Units_Defaults();
    Help_Click();
    if (SuperGrid) Load(SuperGrid->Col());
    for (QWidget* w : std::initializer_list<QWidget*>{Left_Button, Right_Button}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
    }
}

void TCol_Setup_Frame::Help_Click()
{
    Build_Help_Popup(Main_Help, {"Column Types", "column_types.htm", "Column Names && Data Types",
                                 "Column_Names_Data_Types.mp4"});
}

void TCol_Setup_Frame::Update_Col_Units_Defaults()
{
    if (SuperGrid) Defaults.Update_From(*SuperGrid);
}

void TCol_Setup_Frame::Show_Alignment()
{
    if (!SuperGrid) return;
    switch (SuperGrid->ColAlign[static_cast<std::size_t>(WorkColumn)]) {
    case taLeftJustify: Align_Left->setChecked(true); break;
    case taRightJustify: Align_Right->setChecked(true); break;
    // An alignment other than left or right is shown as centred.
    default: Align_Center->setChecked(true); break;
    }
}

// Fills the controls from column ACol. Columns 0 and 1 cannot be set up here, so the panel hides
// for them and WorkColumn keeps its former value.
void TCol_Setup_Frame::Load(int ACol)
{
    if (ACol <= 1 || !SuperGrid) {
        hide();
        return;
    }
    Loading = true;
    show();
    // Capped so that the per-column arrays are not indexed beyond the last permitted column.
    WorkColumn = std::min(ACol, TSuperGrid::Max_Columns);
    const int code = SuperGrid->ColType[static_cast<std::size_t>(WorkColumn)];
    const auto it = Type_Buttons.find(code);
    // A type code without a button leaves the type, unit and alignment controls as they were; the
    // title is still updated.
    if (it != Type_Buttons.end()) {
        it->second->setChecked(true);
        TVN_Units u = Show_Unit_Page(code);
        Select_Unit_Item(u);
        Show_Alignment();
    }
    Column_Title->setText(Q(SuperGrid->Cells(WorkColumn, 0)));
    Loading = false;
}

// Brings up the unit page for a type and returns the family's default unit, or Units_Undefined
// when the type has no units. Select_Unit_Item may then replace that value with the column's own
// unit.
TVN_Units TCol_Setup_Frame::Show_Unit_Page(int Type_Code)
{
    const TUnit_Family f = Family_Of_Type(Type_Code);
    if (f != ufNone) {
        Unit_Pages->setCurrentWidget(family_pages_[f]);
        return Defaults.Of(f);
    }
    Unit_Pages->setCurrentWidget(Type_Code == ctPICKLIST ? Pick_List_Page : Blank_Page);
    return Units_Undefined;
}

// Marks the unit on the visible page. Unit comes in as the default and goes out as the column's
// own unit if that belongs to the page's family. So a column just switched from a length type to
// Area keeps the area default, which is then selected.
void TCol_Setup_Frame::Select_Unit_Item(TVN_Units& Unit)
{
    int family = -1;
    for (const auto& [f, page] : family_pages_)
        if (Unit_Pages->currentWidget() == page) family = f;
    // The pick-list and blank pages belong to no family and have nothing to select.
    if (family < 0 || !SuperGrid) return;
    const TVN_Units current = SuperGrid->ColUnit[static_cast<std::size_t>(WorkColumn)];
    const int type = SuperGrid->ColType[static_cast<std::size_t>(WorkColumn)];
    // A column of this family whose unit the page does not list (US survey feet) shows none.
    const bool unlisted = current != Units_Undefined && Family_Of_Unit(current) != family && Family_Of_Type(type) == family;
    if (Family_Of_Unit(current) == family) Unit = current;
    // Load has already set the flag when it calls this, so the old value is restored at the end
    // rather than plain false.
    const bool was = Loading;
    Loading = true;
    QButtonGroup* group = Unit_Groups[family];
    const std::vector<TVN_Units>& units = Family_Units(static_cast<TUnit_Family>(family));
    const auto pos = std::find(units.begin(), units.end(), Unit);
    // A unit the page does not list leaves no item selected.
    group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch off before
    // and on again after.
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
    if (pos != units.end() && !unlisted) group->button(static_cast<int>(pos - units.begin()))->setChecked(true);
    Loading = was;
}

// Refreshes the grid after a type or unit change. There is no null test here; the callers have
// made sure that SuperGrid exists.
void TCol_Setup_Frame::Changed_Column()
{
    SuperGrid->Update_MetaData(false, false);
    SuperGrid->Renew(true, true, SuperGrid->Col(), SuperGrid->Row(), true);
}

void TCol_Setup_Frame::Button_Click(int Type_Code)
{
    isTitleFocused = false;
    if (Loading || !SuperGrid) return;
    // Page and unit are settled while the grid still holds the old type, and the new type is
    // written only afterwards. Select_Unit_Item depends on this: it compares the old type with the
    // new page.
    TVN_Units u = Show_Unit_Page(Type_Code);
    Select_Unit_Item(u);
    Show_Alignment();
    if (!Type_Buttons[Type_Code]->isChecked()) return;
    const auto c = static_cast<std::size_t>(WorkColumn);
    SuperGrid->ColType[c] = Type_Code;
    // Changing from Area to Text, for example, clears the unit, so none is left over from the old
    // type.
    SuperGrid->ColUnit[c] = Family_Of_Type(Type_Code) == ufNone ? Units_Undefined : u;
    Changed_Column();
}

void TCol_Setup_Frame::Suboption_Click(TUnit_Family Family, int Item)
{
    isTitleFocused = false;
    if (Loading || !SuperGrid) return;
    const std::vector<TVN_Units>& units = Family_Units(Family);
    if (Item < 0 || Item >= static_cast<int>(units.size())) return;
    const TVN_Units u = units[static_cast<std::size_t>(Item)];
    SuperGrid->ColUnit[static_cast<std::size_t>(WorkColumn)] = u;
    Changed_Column();
    // The chosen unit also becomes a default, to be offered when a column is next given a type of
    // that family.
    Defaults.Set_Unit_Default(u);
}

void TCol_Setup_Frame::Align_Click(int Alignment)
{
    isTitleFocused = false;
    if (Loading || !SuperGrid) return;
    SuperGrid->ColAlign[static_cast<std::size_t>(WorkColumn)] = static_cast<TAlignment>(Alignment);
    // Alignment only affects drawing, so a repaint is enough, and Host may be null.
    if (SuperGrid->Host) SuperGrid->Host->Repaint();
}

void TCol_Setup_Frame::Column_Title_OnChange()
{
    if (Loading || !SuperGrid) return;
    // Row 0 holds the column titles. This runs on every keystroke, so the grid follows the typing.
    SuperGrid->Set_Cell(WorkColumn, 0, Column_Title->text().toStdString());
    SuperGrid->SetModified(true);
}

void TCol_Setup_Frame::Column_TitleExit() { isTitleFocused = true; }

// Moves to the neighbouring column and stops at the ends: column 2 on the left and ColCount() - 1
// on the right, so with 10 columns the last one reached is 9.
void TCol_Setup_Frame::Toggle(bool Right)
{
    // Saved first because moving the cursor and loading can shift the focus and change the flag.
    const bool title_had_focus = isTitleFocused;
    if (SuperGrid) {
        int target = WorkColumn;
        if (!Right && WorkColumn > 2) target = WorkColumn - 1;
        if (Right && WorkColumn < SuperGrid->ColCount() - 1) target = WorkColumn + 1;
        if (target != WorkColumn) {
            if (SuperGrid->Host) SuperGrid->Host->Repaint();
            // Goes to row 2, or to the last row in a shorter grid: with 2 rows that is row 1.
            SuperGrid->Move_Cursor(target, std::min(2, SuperGrid->RowCount() - 1));
            Load(target);
        }
    }
    // Putting flag and focus back lets the user step through several columns and go on typing
    // titles without clicking into the box each time.
    isTitleFocused = title_had_focus;
    if (title_had_focus) Column_Title->setFocus();
}

void TCol_Setup_Frame::Select_PickList_Click()
{
    // Without clearing, each opening would add the same names again.
    Pick_List_Menu->clear();
    std::vector<std::string> names;
    List_Pick_Lists(&names);
    // Sorted without regard to case, so "apple" comes before "Zinc"; a plain byte comparison would
    // put capitals first.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) < 0; });
    for (const std::string& n : names) Pick_List_Menu->addAction(Q(n));
}

void TCol_Setup_Frame::Edit_PickListsClick()
{
    // exec blocks until the editor closes, so it can live on the stack.
    TfrmPickListEdit editor(this);
    editor.exec();
}
