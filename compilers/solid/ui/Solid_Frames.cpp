/*
 * Registers the algorithm frames and then the options frames, and hands the slice pick its form as
 * a callback.
 */
#include "compilers/solid/ui/Solid_Frames.h"

#include "compilers/solid/Pick_Slice.h"
#include "compilers/solid/ui/Pick_Slice_Form.h"
#include "compilers/solid/ui/Solid_Algo_Frames.h"
#include "compilers/solid/ui/Solid_Options_Frames.h"

void Register_Solid_Frames()
{
    Register_Solid_Algo_Frames();
    Register_Solid_Options_Frames();
}

void Install_Solid_UI() { Set_Pick_Slice_Window(Run_Pick_Slice_Form); }
