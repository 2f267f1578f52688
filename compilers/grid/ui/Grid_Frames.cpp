/*
 * Gathers the grid frames' registration calls behind one function and, behind another, hands the
 * contour dialog and the fault-flag adder to the setters that take them.
 */
#include "compilers/grid/ui/Grid_Frames.h"

#include "Frames/ui/File_Frames.h"
#include "compilers/grid/ui/Contour_Options_Dialog.h"
#include "compilers/grid/ui/Grid_Algo_Frame.h"
#include "compilers/grid/ui/Grid_Algo_Sub_Frames.h"
#include "compilers/grid/ui/Grid_Fault_Flag.h"
#include "compilers/grid/ui/Grid_File_Frames.h"
#include "compilers/grid/ui/Grid_Method_Frames.h"
#include "compilers/grid/ui/Grid_Prep_Frames.h"

void Register_Grid_Frames()
{
    Register_Grid_Algo_Frames();
    Register_Grid_Algo_Sub_Frames();
    Register_Grid_Method_Frames();
    Register_Grid_File_Frames();
    Register_Grid_Prep_Frames();
}

void Install_Grid_UI()
{
    Set_Contour_Interval_Dialog(Run_Contour_Options_Dialog);
    // The lambda swaps the arguments: the setter passes the frame first, AddGridFaultFlag takes
    // the panel first.
    Set_Grid_Fault_Flag_Adder([](TBase_Frame& Frame, QWidget* Panel) { AddGridFaultFlag(Panel, Frame); });
}
