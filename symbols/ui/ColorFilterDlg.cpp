/*
 * Keeps the check state twice: as ticks in clbSystems and as Checked flags in List, paired by row.
 * The constructor builds List once, and Fill_List rebuilds the widget from it. Clicks change only
 * the widget, so Read_Checks has to copy the ticks back before List computes or takes a filter.
 * Rename updates both sides itself, and done writes the names to the settings.
 */
#include "symbols/ui/ColorFilterDlg.h"

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/VnDNA.h"
#include "settings/ui/Icon_Module.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TdlgColorFilter::TdlgColorFilter(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Filter by Color System");
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel("Select Color Systems to include in grid ...", this));
    clbSystems = new QListWidget(this);
    // Selected rows and ticked rows are separate: Rename works on the selection, the filter on the
    // ticks.
    clbSystems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    clbSystems->setContextMenuPolicy(Qt::CustomContextMenu);
    box->addWidget(clbSystems, 1);
    auto* tools = new QHBoxLayout();
    SelectAllBtn = new QPushButton("&Select All", this);
    ClearAllBtn = new QPushButton("Clear &All", this);
    RenameBtn = new QPushButton("&Rename", this);
    SelectAllBtn->setIcon(QIcon(IconList().Bitmap(28)));
    ClearAllBtn->setIcon(QIcon(IconList().Bitmap(29)));
    tools->addWidget(SelectAllBtn);
    tools->addWidget(ClearAllBtn);
    tools->addWidget(RenameBtn);
    tools->addStretch(1);
    box->addLayout(tools);
    Add_Ok_Cancel(this, box, OkBtn, CancelBtn);
    connect(SelectAllBtn, &QPushButton::clicked, this, [this] { Check_All(true); });
    connect(ClearAllBtn, &QPushButton::clicked, this, [this] { Check_All(false); });
    connect(RenameBtn, &QPushButton::clicked, this, [this] { Rename(); });
    connect(clbSystems, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu must outlive this handler and deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction("Rename", this, [this] { Rename(); });
        menu->popup(clbSystems->viewport()->mapToGlobal(at));
    });

    std::vector<std::string> lines;
    if (DNA && DNA->Global_INI) lines = DNA->Global_INI->ReadSectionValues(Color_System_Section);
    // Becomes true only when the read and the build both finish; done relies on it before it
    // erases the stored section.
    fLoaded = Run_Guarded_Answer([&] {
        List.Build(lines, Read_Color_Names(false));
        return true;
    });
    Fill_List();
}

void TdlgColorFilter::Fill_List()
{
    clbSystems->clear();
    for (int i = 0; i < static_cast<int>(List.Items.size()); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(List.Line_Text(i)), clbSystems);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(List.Items[static_cast<std::size_t>(i)].Checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Row i of the widget stands for item i of List, so sorting or removing rows on one side alone
// would give ticks to the wrong systems.
void TdlgColorFilter::Read_Checks()
{
    for (int i = 0; i < clbSystems->count() && i < static_cast<int>(List.Items.size()); ++i)
        List.Items[static_cast<std::size_t>(i)].Checked = clbSystems->item(i)->checkState() == Qt::Checked;
}

TFilterList TdlgColorFilter::Filter()
{
    Read_Checks();
    bool none = false;
    TFilterList f = List.Filter(&none);
    if (none) Show_Message(No_Color_System_Checked);
    return f;
}

// The ticks go into List first, so Set_Filter starts from what the user sees; Fill_List then shows
// the result.
void TdlgColorFilter::SetFilter(const TFilterList& Value)
{
    Read_Checks();
    List.Set_Filter(Value);
    Fill_List();
}

void TdlgColorFilter::Check_All(bool Checked)
{
    for (int i = 0; i < clbSystems->count(); ++i) clbSystems->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

void TdlgColorFilter::Rename()
{
    const QList<QListWidgetItem*> selected = clbSystems->selectedItems();
    if (selected.isEmpty()) {
        Show_Message("None selected");
        return;
    }
    for (QListWidgetItem* item : selected) {
        const std::string line = item->text().toStdString();
        std::string name = TColor_System_List::Name_Of_Line(line);
        // The line starts with the name; what follows is kept and put back behind the new one.
        // Cancelling one prompt skips only that system.
        const std::string suffix = line.substr(name.size());
        if (!Input_Query("Rename a Color System", "System", name)) continue;
        item->setText(QString::fromStdString(name + suffix));
        const int row = clbSystems->row(item);
        if (row >= 0 && row < static_cast<int>(List.Items.size())) List.Items[static_cast<std::size_t>(row)].Name = name;
    }
}

void TdlgColorFilter::done(int r)
{
    Read_Checks();
    // Without the table nothing was listed: the settings keep their systems.
    if (fLoaded && DNA && DNA->Global_INI) {
        // Erasing first drops entries of systems that are not in List; WriteString alone would
        // leave them in the section.
        DNA->Global_INI->EraseSection(Color_System_Section);
        for (const TColor_System& s : List.Items) DNA->Global_INI->WriteString(Color_System_Section, s.Id, s.Name);
        DNA->Write_Global_INI();
    }
    QDialog::done(r);
}
