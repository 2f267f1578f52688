/*
 * Builds a help button with a pull-down menu at the top of a panel, and gives the path of one
 * local help page. The button is found again by its object name, so a repeated call renews its
 * hint and menu without adding another.
 */
#include "Frames/ui/Help_Hub_Panel.h"

#include "database/IniSelectionForm.h"
#include "settings/VnDNA.h"
#include "settings/ui/Icon_Module.h"

#include <QHBoxLayout>
#include <QToolButton>

QToolButton* Help_Hub_Button(QWidget* Panel)
{
    // Direct children only, so a help button in a nested panel is not taken for this one.
    return Panel ? Panel->findChild<QToolButton*>("Help_Hub_Button", Qt::FindDirectChildrenOnly) : nullptr;
}

void Setup_Help_Hub_Panel(QWidget* Panel, const std::string& Hint, const std::vector<std::string>& Items)
{
    if (!Panel) return;
    Panel->setFixedHeight(25);
    QToolButton* button = Help_Hub_Button(Panel);
    if (!button) {
        auto* l = Panel->layout() ? Panel->layout() : new QHBoxLayout(Panel);
        l->setContentsMargins(0, 0, 0, 0);
        button = new QToolButton(Panel);
        button->setObjectName("Help_Hub_Button");
        button->setAutoRaise(true);
        button->setFixedSize(16, 25);
        button->setPopupMode(QToolButton::InstantPopup);
        if (IconModule) button->setIcon(QIcon(IconList().Bitmap(TIconModule::Help_Disc)));
        l->addWidget(button);
        if (auto* box = qobject_cast<QHBoxLayout*>(l)) box->addStretch(1);
    }
    button->setToolTip(QString::fromStdString(Hint));
    std::vector<std::pair<std::string, std::string>> pairs;
    // A last item without a partner is dropped: five items give two pairs.
    for (std::size_t i = 0; i + 1 < Items.size(); i += 2) pairs.emplace_back(Items[i], Items[i + 1]);
    Build_Help_Popup(button, pairs);
}

std::string Time_Series_Help_Page()
{
    // "help/" is appended directly, so the folder must end with a separator; without DNA the path
    // is relative.
    const std::string folder = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    return folder + "help/Time_Series_Diagrams.htm";
}
