/*
 * Shows a page of drop-down lists in which the user assigns datasheet columns to a command's
 * inputs and outputs. Process looks up the command's layout and adds a row per entry through
 * Add_Column, then sizes both groups; Save writes the chosen columns and UpdateDataCols refreshes
 * the lists when the columns change. The row arrays outlive a Process call, so rows built earlier
 * are reused, and Input_Cols and Output_Cols tell how many are in use.
 */
#include "Frames/ui/Column_Frame.h"

#include "Frames/Column_Frame_Layouts.h"
#include "Frames/Frame_Registry.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Row_Height = 32;
constexpr int Group_Design_Width = 220;
constexpr int Group_Height = 285;

QGroupBox* Make_Group(QWidget* parent, const char* name, const char* caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setFixedSize(Group_Design_Width, Group_Height);
    auto* rows = new QVBoxLayout(g);
    rows->setContentsMargins(0, 12, 0, 0);
    rows->setSpacing(0);
    // The stretch stays the last item. Rows are inserted before it by index, so they stack from
    // the top of the group.
    rows->addStretch(1);
    return g;
}

}  // namespace

TColumn_Frame::TColumn_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 0, 0, 0);
    layout->setSpacing(6);
    Input_Group = Make_Group(this, "Input_Group", "Input");
    Output_Group = Make_Group(this, "Output_Group", "Output");
    layout->addWidget(Input_Group, 0, Qt::AlignTop);
    layout->addWidget(Output_Group, 0, Qt::AlignTop);
    layout->addStretch(1);
    resize(679, height());
}

void TColumn_Frame::Process()
{
    // A row counts as built only while it has a panel. Add_Column reuses built rows and creates
    // the others anew.
    for (Col_Type& r : Input_Col) r.Defined = r.Defined && r.Panel;
    for (Col_Type& r : Output_Col) r.Defined = r.Defined && r.Panel;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Counting restarts at zero, so Add_Column walks the same array slots again instead of
    // appending.
    Input_Cols = 0;
    Output_Cols = 0;
    // A command without a layout gets no rows; both groups are then hidden and the page's width
    // becomes 0.
    if (const TColumn_Layout* layout = Column_Layout_Of(Command)) {
        for (const TColumn_Row_Def& r : layout->Inputs)
            if (r.Names.empty())
                Add_Input_Column(layout->Section, r.Key, r.Prompt);
            else
                Add_Input_Column(layout->Section, r.Key, r.Prompt, r.Names);
        for (const TColumn_Row_Def& r : layout->Outputs)
            if (r.Names.empty())
                Add_Output_Column(layout->Section, r.Key, r.Prompt);
            else
                Add_Output_Column(layout->Section, r.Key, r.Prompt, r.Names);
    }
    Layout_Group(Input_Group, Input_Col, Input_Cols);
    Layout_Group(Output_Group, Output_Col, Output_Cols);
    // Each visible group adds its width plus the 6 pixels of layout spacing: two groups of 278
    // give 284 + 284 = 568. This must follow Layout_Group, which may widen the groups.
    int width = 0;
    if (Input_Cols > 0) width += Input_Group->width() + 6;
    if (Output_Cols > 0) width += Output_Group->width() + 6;
    setMinimumWidth(width);
    resize(width, height());
}

void TColumn_Frame::Add_Input_Column(const std::string& Section, const std::string& Key, const std::string& Caption)
{
    Add_Column(Input_Group, Input_Col, Input_Cols, Section, Key, Caption, nullptr);
}

void TColumn_Frame::Add_Input_Column(const std::string& Section, const std::string& Key, const std::string& Caption,
                                     const std::vector<std::string>& Names)
{
    Add_Column(Input_Group, Input_Col, Input_Cols, Section, Key, Caption, &Names);
}

void TColumn_Frame::Add_Output_Column(const std::string& Section, const std::string& Key, const std::string& Caption)
{
    Add_Column(Output_Group, Output_Col, Output_Cols, Section, Key, Caption, nullptr);
}

void TColumn_Frame::Add_Output_Column(const std::string& Section, const std::string& Key, const std::string& Caption,
                                      const std::vector<std::string>& Names)
{
    Add_Column(Output_Group, Output_Col, Output_Cols, Section, Key, Caption, &Names);
}

void TColumn_Frame::Add_Column(QGroupBox* Group, std::array<Col_Type, Max_Rows>& Rows, std::int32_t& Count,
                               const std::string& Section, const std::string& Key, const std::string& Caption,
                               const std::vector<std::string>* Names)
{
    // Entries beyond Max_Rows are dropped without a message, which keeps the index inside the
    // array.
    if (Count >= Max_Rows) return;
    Col_Type& row = Rows[static_cast<std::size_t>(Count)];
    // Section, Key and Caption are used only when the row is first built; a reused row keeps the
    // ones it has.
    if (!row.Defined) {
        row.Primary = Section;
        row.Secondary = Key;
        row.Panel = new TPanel(Group);
        row.Panel->setFixedHeight(Row_Height);
        row.Panel->setFrameShape(QFrame::NoFrame);
        auto* line = new QHBoxLayout(row.Panel);
        line->setContentsMargins(3, 3, 3, 3);
        row.Prompt = new QLabel(QString::fromStdString(Caption + ":"), row.Panel);
        row.Prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.ComboBox = new TComboBox(row.Panel);
        row.ComboBox->SetStyle(csDropDownList);
        row.ComboBox->SetDropDownCount(25);
        row.ComboBox->setFixedWidth(200);
        line->addWidget(row.Prompt);
        line->addWidget(row.ComboBox);
        // The cast relies on Make_Group having given the group a QVBoxLayout. Index Count puts the
        // panel after the earlier rows and before the stretch.
        auto* rows = static_cast<QVBoxLayout*>(Group->layout());
        rows->insertWidget(Count, row.Panel);
        row.Defined = true;
    }
    std::vector<std::string> items;
    if (SuperGrid) SuperGrid->Load_Column_Box(items);
    Set_Column_Items(row.ComboBox, items);
    // Stored column numbers start at 2 for the first list entry: 5 selects index 3. The default 0
    // gives -2, which falls outside the list and leaves nothing selected, as does a number past
    // the last column.
    const int stored = Read_Opt_Int(row.Primary, row.Secondary, 0) - 2;
    row.ComboBox->SetItemIndex(stored >= 0 && stored < row.ComboBox->Count() ? stored : -1);
    ++Count;
    if (Names) row.Names = *Names;
}

void TColumn_Frame::Layout_Group(QGroupBox* Group, std::array<Col_Type, Max_Rows>& Rows, std::int32_t Count)
{
    if (Count == 0) {
        Group->hide();
        return;
    }
    Group->show();
    // The widest prompt sets the width of them all, so the lists line up on their left edge.
    int widest = 0;
    for (int i = 0; i < Count; ++i) {
        QLabel* l = Rows[static_cast<std::size_t>(i)].Prompt;
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text()));
    }
    for (int i = 0; i < Count; ++i) {
        Col_Type& r = Rows[static_cast<std::size_t>(i)];
        r.Prompt->setFixedWidth(widest);
        // The list fills the rest of its row.
        r.ComboBox->setMinimumWidth(0);
        // setFixedWidth in Add_Column fixed both the minimum and the maximum width, so both have
        // to be released before the list can expand.
        r.ComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
        r.ComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The group grows but is not shrunk here. With a widest prompt of 60 it needs 278, which is
    // more than the initial 220, so it becomes 278.
    if (widest + 218 > Group->width()) Group->setFixedWidth(widest + 218);
}

void TColumn_Frame::Save()
{
    // Adds back the 2 taken off on loading: index 3 is stored as 5. No selection, -1, is stored as
    // 1, which loads as -1 again and so stays unselected.
    for (int i = 0; i < Input_Cols; ++i) {
        const Col_Type& r = Input_Col[static_cast<std::size_t>(i)];
        Write_Opt_Int(Kvcl_List, r.Primary, r.Secondary, r.ComboBox->ItemIndex() + 2);
    }
    for (int i = 0; i < Output_Cols; ++i) {
        const Col_Type& r = Output_Col[static_cast<std::size_t>(i)];
        Write_Opt_Int(Kvcl_List, r.Primary, r.Secondary, r.ComboBox->ItemIndex() + 2);
    }
}

void TColumn_Frame::Update_Row(Col_Type& Row)
{
    // Index and title are remembered because after a reload the same index may mean another
    // column. If index 3 was "Depth" and now reads "Grade", the selection is cleared rather than
    // silently moved to the wrong data.
    const int index = Row.ComboBox->ItemIndex();
    const QString title = index >= 0 ? Row.ComboBox->itemText(index) : QString();
    LoadColumnData(Row.ComboBox);
    if (index >= 0 && (Row.ComboBox->ItemIndex() != index || Row.ComboBox->itemText(index) != title))
        Row.ComboBox->SetItemIndex(-1);
    // The pass with the preferred names comes after that check, so whatever it selects is not
    // cleared again.
    if (!Row.Names.empty()) LoadColumnData(Row.ComboBox, Row.Names);
}

void TColumn_Frame::UpdateDataCols()
{
    // Goes by the counts from the last Process, so rows left over from a longer layout are not
    // touched.
    for (int i = 0; i < Input_Cols; ++i) Update_Row(Input_Col[static_cast<std::size_t>(i)]);
    for (int i = 0; i < Output_Cols; ++i) Update_Row(Output_Col[static_cast<std::size_t>(i)]);
}

void Register_Column_Frames()
{
    Register_Frame_Class(F_Column, "TColumn_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TColumn_Frame(Owner); });
}
