#pragma once
// The datasheet environment for row processors and point sets: a fresh project object (local
// metres, the default box), no abort request, no batch mode.

#include "core/Cancellation.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <fstream>
#include <iterator>
#include <string>

class Gator_Env : public Datasheet_Env {
protected:
    void SetUp() override
    {
        Datasheet_Env::SetUp();
        Clear_Global_Abort();
        Set_Dialog_Batch_Mode(false);
    }
    void TearDown() override
    {
        Clear_Global_Abort();
        Set_Dialog_Batch_Mode(false);
        Datasheet_Env::TearDown();
    }

    // Output coordinates of a kind that a project cannot store, set without the writers' checks.
    void Set_Output_Kind(TVN_Units kind)
    {
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = kind;
        proj->Set_Unit_Fields(u);
    }

    static std::string Read_File(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Write_File(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
};
