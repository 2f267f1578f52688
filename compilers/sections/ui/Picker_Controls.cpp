#include "compilers/sections/ui/Picker_Controls.h"

#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

int& Counter()
{
    static int counter = 0;
    return counter;
}

}  // namespace

int Menu_Maker_Counter() { return Counter(); }

// ============================================================ the legend

TPickerCheckListBox::TPickerCheckListBox(QWidget* Parent) : QListWidget(Parent)
{
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FRadioMode || fSelecting || item->checkState() != Qt::Checked) return;
        SelectRadioItem(row(item));
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (FRadioMode) SelectRadioItem(Row);
    });
}

void TPickerCheckListBox::SetRadioMode(bool Value)
{
    FRadioMode = Value;
    if (Value) SelectRadioItem(currentRow());
    viewport()->update();
}

void TPickerCheckListBox::SelectRadioItem(int Index)
{
    if (!FRadioMode || Index < 0 || Index >= count() || !(item(Index)->flags() & Qt::ItemIsEnabled)) return;
    fSelecting = true;
    for (int i = 0; i < count(); ++i) item(i)->setCheckState(i == Index ? Qt::Checked : Qt::Unchecked);
    fSelecting = false;
    viewport()->update();
}

void TPickerCheckListBox::Add_Item(const std::string& Caption, bool Ticked)
{
    auto* i = new QListWidgetItem(QString::fromStdString(Caption), this);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
}

// ============================================================ the menu maker

QMenu* TMenuMakerObject::Create_Pulldown(QToolButton* Button)
{
    auto* menu = new QMenu(Owner);
    Button->setMenu(menu);
    Button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

QMenu* TMenuMakerObject::Parent_Menu(int Level)
{
    QAction* parent = Level >= 0 && Level < 6 ? previous[Level] : nullptr;
    if (!parent) return nullptr;
    if (!parent->menu()) {
        // The item becomes a submenu header the first time something goes under it.
        auto* sub = new QMenu(Owner);
        sub->setTitle(parent->text());
        parent->setMenu(sub);
    }
    return parent->menu();
}

QAction* TMenuMakerObject::Place(QMenu* Menu, QMenu* Parent, bool Top, QAction* Item, const std::string& Caption)
{
    Item->setObjectName(QString("c%1").arg(Counter()++));
    if (Top) {
        Menu->addAction(Item);
        return Item;
    }
    if (!Parent) {
        Message_Dlg("Unable to locate parent menu item for " + Caption, mtError, {mbOK});
        return Item;
    }
    Parent->addAction(Item);
    return Item;
}

QAction* TMenuMakerObject::Add_To_Pulldown(QMenu* Menu, const std::string& Caption, QAction* AnAction)
{
    int i = 1;
    std::size_t blanks = 0;
    while (blanks < Caption.size() && Caption[blanks] == ' ' && i + 1 < static_cast<int>(Caption.size())) {
        ++blanks;
        ++i;
    }
    const std::size_t end = Caption.find_last_not_of(' ');
    const std::string text = blanks > end || end == std::string::npos ? std::string() : Caption.substr(blanks, end - blanks + 1);
    const int parent_level = i >= 3 && i <= 7 ? i - 2 : 0;
    QAction* item = AnAction;
    if (!item) {
        item = new QAction(QString::fromStdString(text), Owner);
        if (text == "-") item->setSeparator(true);
    }
    Place(Menu, Parent_Menu(parent_level), i == 1, item, text);
    if (i >= 1 && i <= 6) previous[i - 1] = item;
    return item;
}

QAction* TMenuMakerObject::Add_To_Pulldown(QMenu* Menu, int Level, QAction* AnAction)
{
    const int parent_level = Level >= 2 && Level <= 6 ? Level - 1 : 0;
    Place(Menu, Parent_Menu(parent_level), Level == 0, AnAction, AnAction->text().toStdString());
    if (Level >= 0 && Level <= 5) previous[Level] = AnAction;
    return AnAction;
}
