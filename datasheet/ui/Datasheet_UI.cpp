/*
 * Connects the datasheet layer's hooks to Qt windows through two setters, two installers and one
 * directly assigned function, so it must run before any hook is used.
 */
#include "datasheet/ui/Datasheet_UI.h"

#include "datasheet/UniStats.h"
#include "datasheet/XYZ_Extract.h"
#include "datasheet/ui/Block_Stats_Form.h"
#include "datasheet/ui/DeclusteringReport.h"
#include "datasheet/ui/QuantaBar.h"
#include "datasheet/ui/Sheet_Editors.h"
#include "settings/ui/Text_File_Viewer.h"

void Install_Datasheet_UI()
{
    Set_Block_Stats_Form_Shower(Show_Block_Stats_Form);
    Install_Parallel_Progress_Window();
    Set_Declustering_Report_Window(Show_Declustering_Window);
    Show_Text_File_Editor = Open_Text_File_In_Editor;
    Install_Sheet_Editors();
}
