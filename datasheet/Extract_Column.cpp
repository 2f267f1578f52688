/*
 * Collects the readable numbers of one column in a single TDataGator pass and hands the list over
 * only when it is long enough. Initialize has to bind C and create the list before Process_Row can
 * append to it.
 */
#include "datasheet/Extract_Column.h"

#include "datasheet/Project_Frame.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <string>

void TExtract_Column::Initialize()
{
    DefCol(C, Column, true, false, Project_Out_Z_Units());
    DataList = std::make_unique<TValue_List>();
}

void TExtract_Column::Process_Row(int) { DataList->push_back(C->Value); }

bool Extract_Column_Values(TSuperGrid& Grid, int Column, int Minimum, std::unique_ptr<TValue_List>& List)
{
    {
        // The list is moved out because the reader is destroyed at the end of this block, before
        // an error message is raised.
        TExtract_Column e(&Grid, Column);
        e.ProcessMe();
        List = std::move(e.DataList);
    }
    if (List && static_cast<int>(List->size()) >= Minimum) return true;
    // A short list is dropped, so with Minimum 3 and two values the caller gets null.
    List.reset();
    const std::string text = "Not enough readable data has been found.\rThis program requires at least " +
                             std::to_string(Minimum) + " point(s).";
    // The message window when there is one (Cancel there requests the abort), else the log.
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Current_Logger->Add("Error: " + text);
    return false;
}
