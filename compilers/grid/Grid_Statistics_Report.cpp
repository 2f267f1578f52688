#include "compilers/grid/Grid_Statistics_Report.h"

#include "commands/Output_Files.h"
#include "commands/Output_Services.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Grid_Stats.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"

#include <vector>

bool Grid_Statistics_Report(const std::string& Grid_File_Name)
{
    TGrid_Stats stats;
    stats.Grid_Name = Grid_File_Name;
    if (!stats.Compute_Stats_From_File()) return false;
    TSuperGrid sheet(Generic_Personality);
    sheet.Ledger_Y = 1;
    stats.Populate_Ledger_Title_Column(sheet);
    stats.Populate_Ledger_Data_Column(sheet, 3);
    bool beautified = false;
    Beautify_Ledger(sheet, beautified);
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(sheet, lines, '\t', false, false, false);
    const std::string file = Change_File_Ext(Grid_File_Name, ".txt");
    if (!Save_Text_Array(file, lines, std::nullopt)) return false;
    const bool batch = Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode());
    if (!batch) {
        const TOutput_Services& s = Output_Services();
        if (s.Open_Document) s.Open_Document(file);
    }
    return true;
}
