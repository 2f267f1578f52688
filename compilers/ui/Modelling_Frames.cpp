#include "compilers/ui/Modelling_Frames.h"

#include "compilers/ui/Grid_File_Frames.h"
#include "compilers/ui/Grid_Prep_Frames.h"
#include "compilers/ui/Solid_Algo_Frames.h"
#include "compilers/ui/Solid_Options_Frames.h"
#include "compilers/ui/Strat_Frames.h"

void Register_Modelling_Frames()
{
    Register_Grid_File_Frames();
    Register_Grid_Prep_Frames();
    Register_Solid_Algo_Frames();
    Register_Solid_Options_Frames();
    Register_Strat_Frames();
}
