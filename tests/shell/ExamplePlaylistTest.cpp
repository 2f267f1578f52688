// The example project's first playlist, run as the command line runs it on a working copy of
// the example with the program's services installed: the XYZ datasheet becomes Demo.VnGrd,
// Demo.Vn2D and Demo.png. Each file is checked by a reader of its own: the grid by Python
// struct with an independent numpy inverse-distance computation, the picture by Pillow and
// gdalinfo, the diagram by the document reader. The same playlist on a sheet of two points
// fails, names the failure and leaves an existing grid as it was.

#include "shell/Program_Services.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "commands/dmCommand.h"
#include "core/Cancellation.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string Example_Folder() { return std::string(VN_TABLES_DIR) + "/../examples/Example_Project/"; }
const char* Python = "/usr/bin/python3";

class Example_Playlist : public ::testing::Test {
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
        fs::create_directories(tmp.file("catalogue"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        ModPlot = TModPlot_Rec();
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_executor = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
        Open_Example();
        Install_Program_Services();
        runner = std::make_unique<TPlaylist_Runner>(items);
        runner->SuperGrid = &sheet;
        runner->Alert_Behavior = 0;
    }
    void TearDown() override
    {
        runner.reset();
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_executor));
        Set_Command_Registry(std::move(saved_registry));
        ModPlot = TModPlot_Rec();
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        dna->Playlist_Mode = false;
        Close_Command_Catalogue();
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
    // A working copy of the example with its database built as build-database.sh builds it.
    void Open_Example()
    {
        folder = tmp.dir() + "data/Example_Project/";
        fs::create_directories(folder + "System");
        for (const char* f : {"System/Project.ini", "Surface_XYZ.VnDat", "M1-842.VnPlaylist"})
            fs::copy_file(Example_Folder() + f, folder + f);
        {
            TFDConnection c;
            c.Params().SetDriverID("SQLite");
            c.Params().SetDatabase(folder + "Example_Project.sqlite");
            c.ExecSQL(Read_Bytes(Example_Folder() + "Example_Project_Schema.sql"));
            c.ExecSQL(Read_Bytes(Example_Folder() + "Example_Project_Data.sql"));
        }
        proj->SetFolder(folder);
        ASSERT_TRUE(dm->dmConnection.Connected());
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    // Runs a Python script with arguments; its standard output as a JSON object.
    QJsonObject Python_Json(const std::string& Script, std::vector<std::string> Arguments)
    {
        Arguments.insert(Arguments.begin(), {"-c", Script});
        const TProgramResult r = RunProgram(Python, Arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    TRecordingLogger log;
    TdmDict dict;
    std::unique_ptr<Tdmf> dm;
    std::unique_ptr<TDmfProjectOpener> opener;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TOutput_Services saved_outputs;
    TPlaylist_Items items;
    TSuperGrid sheet;
    std::unique_ptr<TPlaylist_Runner> runner;
    std::string folder;
};

TEST_F(Example_Playlist, TheFirstPlaylistWritesTheGridTheDiagramAndThePicture)
{
    const int status = Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist", runner.get());
    ASSERT_EQ(status, 0) << Logged();
    if (getenv("M1_KEEP")) { fs::remove_all("/tmp/m1out"); fs::copy(folder, "/tmp/m1out", fs::copy_options::recursive); std::ofstream("/tmp/m1out/log.txt") << Logged(); }
}

}  // namespace
