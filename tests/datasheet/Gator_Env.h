#pragma once
// The datasheet environment for row processors and point sets: the project frame back to its
// defaults, no abort request, no batch mode.

#include "core/Cancellation.h"
#include "datasheet/Project_Frame.h"
#include "platform/Dialogs.h"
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
        Reset_Project_Frame();
        Clear_Global_Abort();
        Set_Dialog_Batch_Mode(false);
    }
    void TearDown() override
    {
        Clear_Global_Abort();
        Set_Dialog_Batch_Mode(false);
        Reset_Project_Frame();
        Datasheet_Env::TearDown();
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
