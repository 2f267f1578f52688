#include "compilers/grid/ui/Grid_Fault_Flag.h"

#include "Frames/ui/Base_Frame.h"
#include "Frames/ui/Frame_Controls.h"

#include <QBoxLayout>

void AddGridFaultFlag(QWidget* AParent, TBase_Frame& AOwner)
{
    auto* panel = Named<TElGroupBox>(AParent, "Flag_Panel");
    panel->setTitle("Set Grid Faults FLag");
    panel->setGeometry(0, 200, 265, 88);
    panel->setAutoFillBackground(false);
    panel->setMinimumHeight(88);
    auto* enabled = Named<TRadioButton>(panel, "Enabled_Faults", "Enable Faults in Grid");
    enabled->setGeometry(6, 3, 256, 21);
    auto* disabled = Named<TRadioButton>(panel, "Disabled_Faults", "Disable Faults in Grid");
    disabled->setGeometry(6, 30, 256, 21);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(6, 3, 3, 3);
    rows->addWidget(enabled, 0, Qt::AlignTop);
    rows->addWidget(disabled, 0, Qt::AlignTop);
    rows->addStretch(1);
    QWidget::setTabOrder(enabled, disabled);
    // The panel sits at the top of the page's rows when the page lays them out.
    if (auto* page = qobject_cast<QBoxLayout*>(AParent ? AParent->layout() : nullptr))
        page->addWidget(panel, 0, Qt::AlignTop);
    AOwner.MM->BChoice("GRID_FAULT_FLAG", "FAULT_FLAG", enabled, disabled);
}
