/*
 * Hosts a datasheet grid inside an options page: Process builds it and loads Parameter_1, and Save
 * hands the grid to command 660 after the base save.
 */
#include "manager/ui/DataMan_Frame.h"

#include "commands/Launch_Command.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Datasheet_Frame.h"

#include <QVBoxLayout>

TDataMan_Frame::TDataMan_Frame(QWidget* AOwner) : TBase_Frame(AOwner) {}

void TDataMan_Frame::Process()
{
    DataMan = new TDatasheet_Frame(this, this, Datasheet_Personality);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DataMan);
    DataMan->SuperGrid->XML_Load(Parameter_1);
    DataMan->SuperGrid->SetModified(true);
}

void TDataMan_Frame::Save()
{
    TBase_Frame::Save();
    // DataMan is null until Process has run.
    if (DataMan) Launch_Command_Reporting(660, DataMan->SuperGrid);
}
