#pragma once
// The example project opened in the main window with the program's start-up services, the
// Borehole Manager in its dock (bm). With the command catalogue open the executor knows which
// commands keep the list's borehole.

#include "manager/ui/BM.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "settings/Settings.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <QDockWidget>

#include <filesystem>
#include <memory>
#include <string>

class Borehole_Manager_Env : public Example_Project_Env {
protected:
    explicit Borehole_Manager_Env(bool With_Catalogue = false) : with_catalogue(With_Catalogue) {}
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        // Outside batch runs an error line would open the error window.
        Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_executor = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
        Install_Startup_Services();
        vn = Open_Main_Window();
        if (with_catalogue) {
            std::filesystem::create_directories(tmp.file("catalogue"));
            Set_Command_Script_Program_Folder(VN_TABLES_DIR);
            Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        }
        Open_Example();
        bm = dynamic_cast<TBM*>(vn->Panel(TVN::bmPanel)->widget());
        ASSERT_NE(bm, nullptr);
    }
    void TearDown() override
    {
        Set_Main_Window(nullptr);
        if (vn) vn->close();
        vn.reset();
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_executor));
        Set_Command_Registry(std::move(saved_registry));
        if (with_catalogue) Close_Command_Catalogue();
        Example_Project_Env::TearDown();
    }
    // The sqlite3 tool's answer to a statement on the project database, as it prints it.
    std::string Sqlite3(const std::string& Sql) const
    {
        const TProgramResult r = RunProgram("sqlite3", {folder + "Example_Project.sqlite", Sql});
        EXPECT_EQ(r.exitCode, 0) << Sql << "\n" << r.err;
        return r.out;
    }
    bool with_catalogue;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TOutput_Services saved_outputs;
    std::unique_ptr<TVN> vn;
    TBM* bm = nullptr;
};
