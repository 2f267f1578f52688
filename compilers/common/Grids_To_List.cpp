/*
 * Collects the rows of a datasheet into Grid_List, with the columns depending on the command in
 * op_type. Initialize defines the columns and empties the list, so it has to run before the first
 * Process_Row, which then copies the current column values into Grid_Item and appends a copy.
 */
#include "compilers/common/Grids_To_List.h"

#include "commands/dmCommand.h"
#include "settings/Logger.h"

void TGU_Grids_To_List::Initialize()
{
    if (Current_Logger) Current_Logger->Add("Creating grid list for " + Command_Name_Of(op_type, false) + " ...");
    if (op_type == 1051) {
        if (External_Columns.size() >= 2) {
            DefCol(Superface, External_Columns[0], true);
            DefCol(G, External_Columns[1], true, false, Units_Undefined);
        } else {
            DefCol(Superface, "GRIDS_2_BLOCK", "SUPERFACE_COLUMN", true);
            DefCol(G, "GRIDS_2_BLOCK", "G_COLUMN", true, false, Units_Undefined);
        }
        // The block model names grids it is about to build.
        if (Superface) Superface->Validate_Exists = false;
    } else {
        if (External_Columns.size() == 4) {
            DefCol(Title, External_Columns[0], true);
            DefCol(Superface, External_Columns[1], true);
            DefCol(Subface, External_Columns[2], true);
            DefCol(Color, External_Columns[3], true);
        } else {
            DefCol(Title, "GRIDS_TO_STRAT", "TITLE_COLUMN", true);
            DefCol(Superface, "GRIDS_TO_STRAT", "SUPERFACE_COLUMN", true);
            DefCol(Subface, "GRIDS_TO_STRAT", "SUBFACE_COLUMN", true);
            DefCol(Color, "GRIDS_TO_STRAT", "COLOR_COLUMN", true);
        }
        // Grids to stratigraphy names the grids it writes; the fence reads existing ones.
        const bool must_exist = op_type != 317;
        if (Superface) Superface->Validate_Exists = must_exist;
        if (Subface) Subface->Validate_Exists = must_exist;
    }
    // Clearing here lets the same object be run again without keeping entries of the earlier pass.
    Grid_List.clear();
    Grid_List_Population = 0;
}

void TGU_Grids_To_List::Process_Row(int)
{
    // Command 1051 fills just SuperFace and G; the other fields of its entries keep their
    // defaults.
    if (op_type == 1051) {
        if (Superface) Grid_Item.SuperFace = Superface->Value;
        if (G) Grid_Item.G = G->Value;
    } else {
        if (Title) Grid_Item.Title = Title->Value;
        if (Superface) Grid_Item.SuperFace = Superface->Value;
        if (Subface) Grid_Item.SubFace = Subface->Value;
        if (Color) Grid_Item.Color = static_cast<TColor>(Color->Value);
    }
    // Grid_Item is reused between rows, so a field whose column is not defined keeps its earlier
    // value. The population is set from the list size and must stay equal to it.
    Grid_List.push_back(Grid_Item);
    Grid_List_Population = static_cast<int>(Grid_List.size());
}
