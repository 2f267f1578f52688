#pragma once
// The environment of tests on the bundled example project: the program's settings, message
// window and logger on temporary folders, the data dictionary and database module, batch mode,
// and a working copy of the example whose database is built as build-database.sh builds it,
// opened as the program opens a project folder.

#include "core/Cancellation.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "platform/FDConnection.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

inline std::string Example_Folder() { return std::string(VN_TABLES_DIR) + "/../examples/Example_Project/"; }

class Example_Project_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Global_Abort();
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Master_Folder());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        Set_Current_Logger(&log);
        dict.Configure(Master_Folder(), tmp.dir() + "data/", Borrowed_Logger(&log));
        dmDict = &dict;
        dm = std::make_unique<Tdmf>();
        dm->Hooks.TerminateApplication = [] {};
        opener = std::make_unique<TDmfProjectOpener>(*dm);
        Set_Project_Opener(opener.get());
        dna->Set_Batch_Mode(true);
        ModPlot = TModPlot_Rec();
        Clip_Polygon.clear();
    }
    void TearDown() override
    {
        ModPlot = TModPlot_Rec();
        dna->Set_Batch_Mode(false);
        Set_Project_Opener(nullptr);
        opener.reset();
        dm.reset();
        dmDict = nullptr;
        dict.CloseDictionary();
        Set_Current_Logger(nullptr);
        Free_Devavu();
        Project = nullptr;
        DNA = nullptr;
    }
    // The working copy in data/Example_Project/ with the example's files named (besides the
    // project settings) copied into it.
    void Open_Example(std::initializer_list<const char*> Files = {})
    {
        Copy_Example(Files);
        proj->SetFolder(folder);
        ASSERT_TRUE(dm->dmConnection.Connected());
        ASSERT_EQ(proj->Folder(), folder);
    }
    // The working copy alone, for a start that opens it as the user's program does.
    void Copy_Example(std::initializer_list<const char*> Files = {})
    {
        folder = tmp.dir() + "data/Example_Project/";
        std::filesystem::create_directories(folder + "System");
        std::filesystem::copy_file(Example_Folder() + "System/Project.ini", folder + "System/Project.ini");
        for (const char* f : Files) std::filesystem::copy_file(Example_Folder() + f, folder + f);
        {
            TFDConnection c;
            c.Params().SetDriverID("SQLite");
            c.Params().SetDatabase(folder + "Example_Project.sqlite");
            c.ExecSQL(Read_Bytes(Example_Folder() + "Example_Project_Schema.sql"));
            c.ExecSQL(Read_Bytes(Example_Folder() + "Example_Project_Data.sql"));
        }
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    TRecordingLogger log;
    TdmDict dict;
    std::unique_ptr<Tdmf> dm;
    std::unique_ptr<TDmfProjectOpener> opener;
    std::string folder;
};
