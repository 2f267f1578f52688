#pragma once
// The solid family's rows over the small hard-wired project lattice several solid tests share:
// columns at x = 0, 5, 10 and y = 0, 5, layers at z = 0 .. 9.

#include "compilers/solid/Solid_Commands.h"
#include "settings/DimSet.h"
#include "settings/ProjectData.h"
#include "tests/compilers/Compiler_Test_Env.h"

class Solid_Project_Env : public Compiler_Test_Env {
protected:
    void Open_Solid_Project()
    {
        Open_Executor(Solid_Commands::Register_Commands, {}, "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n");
        const double axes[3][4] = {{0, 10, 5, 3}, {0, 5, 5, 2}, {0, 9, 1, 10}};
        TDim* dims[3] = {&Project->X, &Project->Y, &Project->Z};
        for (int a = 0; a < 3; ++a) {
            dims[a]->Min = axes[a][0], dims[a]->Max = axes[a][1], dims[a]->Spacing = axes[a][2];
            dims[a]->Nodes = static_cast<int>(axes[a][3]);
        }
    }
};
