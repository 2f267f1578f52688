#include "commands/ui/Output_Page_Control.h"

TOutput_Page_Control::TOutput_Page_Control(QWidget* Parent) : TElPageControl(Parent)
{
    setTabPosition(QTabWidget::North);
    setTabsClosable(true);
    setDocumentMode(true);
}
