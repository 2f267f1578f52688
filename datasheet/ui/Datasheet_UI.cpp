#include "datasheet/ui/Datasheet_UI.h"

#include "datasheet/ui/DeclusteringReport.h"
#include "datasheet/ui/QuantaBar.h"

void Install_Datasheet_UI()
{
    Install_Parallel_Progress_Window();
    Set_Declustering_Report_Window(Show_Declustering_Window);
}
