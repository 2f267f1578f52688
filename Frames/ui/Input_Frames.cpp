/*
 * Adds the input pages' frame classes to the frame registry: one directly, with a lambda that
 * creates the frame for its owner, the others through their own registration functions.
 */
#include "Frames/ui/Input_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/File_Frames.h"
#include "Frames/ui/Import_File_Frame.h"
#include "Frames/ui/Ion_Columns_Frame.h"
#include "Frames/ui/Universal_Input_Frame.h"
#include "Frames/ui/XY_Frames.h"

void Register_Input_Frames()
{
    Register_Frame_Class(F_Universal_Input, "TUniversal_Input_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TUniversal_Input_Frame(Owner); });
    Register_XY_Frames();
    Register_File_Frames();
    Register_Import_File_Frames();
    Register_Ion_Columns_Frames();
}
