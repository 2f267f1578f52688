/*
 * Passes installation on to the ui libraries of the command families and keeps no state itself.
 * The full install sets up the windows first and the frame classes last; fences takes part only in
 * the second step.
 */
#include "shell/ui/Compiler_Windows.h"

#include "compilers/common/ui/Common_Frames.h"
#include "compilers/fences/ui/Fences_Frames.h"
#include "compilers/grid/ui/Grid_Frames.h"
#include "compilers/sections/ui/Sections_Frames.h"
#include "compilers/solid/ui/Solid_Frames.h"
#include "compilers/stats/ui/Stats_Frames.h"

void Register_Compiler_Frames()
{
    Register_Common_Frames();
    Register_Grid_Frames();
    Register_Solid_Frames();
    Register_Stats_Frames();
    Register_Sections_Frames();
    Register_Fences_Frames();
}

void Install_Compilers_UI()
{
    Install_Common_UI();
    Install_Grid_UI();
    Install_Solid_UI();
    Install_Stats_UI();
    Install_Sections_UI();
    Register_Compiler_Frames();
}
