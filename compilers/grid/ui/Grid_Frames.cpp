#include "compilers/grid/ui/Grid_Frames.h"

#include "compilers/grid/ui/Grid_File_Frames.h"
#include "compilers/grid/ui/Grid_Prep_Frames.h"
#include "compilers/solid/ui/Solid_Algo_Frames.h"
#include "compilers/solid/ui/Solid_Options_Frames.h"
#include "compilers/common/ui/Strat_Frames.h"

void Register_Modelling_Frames()
{
    Register_Grid_File_Frames();
    Register_Grid_Prep_Frames();
    Register_Solid_Algo_Frames();
    Register_Solid_Options_Frames();
    Register_Strat_Frames();
}
