#pragma once

// The surface family's commands through the executor in batch mode, over a SQLite project; every
// finished scene is saved to the temporary folder and listed in `scenes`.

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "compilers/surfaces/Surface_Commands.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class Surface_Scene_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Database();
        TOutput_Services s;
        s.Add_3D_Extras = [this](Zb3D_Object& scene, int command, TSuperGrid*, bool) {
            const std::string file =
                tmp.dir() + "scene" + std::to_string(command) + "_" + std::to_string(scenes.size()) + ".Vn3D";
            EXPECT_TRUE(scene.Save_To_File(file));
            scenes.push_back(file);
            return true;
        };
        Swap_Executor(Surface_Commands::Register_Commands, {}, std::move(s));
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_2D", 0);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 0);
    }
    std::vector<std::string> scenes;
};
