// The Borehole Manager's commands the executor runs, with the main window open on the example
// project: 458 moves the list to the enabled borehole nearest the stored point; 817 reports itself
// while the frame's symbol update is missing, and both do without the frame's hooks.

#include "tests/shell/Example_Project_Env.h"

#include "boreholes/ui/BM.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "commands/ui/History_Frame.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"

#include <QDockWidget>

#include <algorithm>
#include <filesystem>

namespace {

class Borehole_Commands : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_executor = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
        Install_Startup_Services();
        vn = Open_Main_Window();
        std::filesystem::create_directories(tmp.file("catalogue"));
        Set_Command_Script_Program_Folder(VN_TABLES_DIR);
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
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
        Close_Command_Catalogue();
        Example_Project_Env::TearDown();
    }
    bool Run(int Command)
    {
        Set_Dialog_Batch_Mode(true);
        TMaster_Compiler run;
        run.Command = Command;
        const bool ok = run.Process();
        Set_Dialog_Batch_Mode(false);
        return ok;
    }
    bool Logged(const std::string& Line) const
    {
        const std::vector<std::string> lines = vn->History->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(Line) != std::string::npos; });
    }
    std::string Current_Name() const { return dm->qLocNames.FieldByName("Name").AsString(); }

    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TOutput_Services saved_outputs;
    std::unique_ptr<TVN> vn;
    TBM* bm = nullptr;
};

}  // namespace

TEST_F(Borehole_Commands, LocateMovesTheListToTheNearestEnabledBorehole)
{
    // Collars: EX-1 (500100, 4400100), EX-2 (500350, 4400180), EX-3 (500240, 4400420).
    const struct {
        double X, Y;
        const char* Disabled;  // a borehole switched off first, or null
        const char* Start;
        const char* Expected;
    } cases[] = {
        {500110, 4400090, nullptr, "EX-3", "EX-1"},
        {500340, 4400200, nullptr, "EX-1", "EX-2"},
        {500240, 4400420, "EX-3", "EX-1", "EX-2"},  // EX-3 is closest but disabled
        {0, 0, nullptr, "EX-3", "EX-1"},            // far away still picks one
    };
    for (const auto& c : cases) {
        dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 1");
        if (c.Disabled) dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = :n", {TVariant(std::string(c.Disabled))});
        dm->qLocNames.Refresh();
        ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string(c.Start))));
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", c.X);
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", c.Y);
        EXPECT_TRUE(Run(458)) << c.X << ", " << c.Y;
        EXPECT_EQ(Current_Name(), c.Expected) << c.X << ", " << c.Y;
    }
}

TEST_F(Borehole_Commands, LocateWithNoEnabledBoreholeLeavesTheListWhereItWas)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0");
    dm->qLocNames.Refresh();
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", 500100);
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", 4400100);
    EXPECT_TRUE(Run(458));
    EXPECT_EQ(Current_Name(), "EX-2");
}

TEST_F(Borehole_Commands, CommandsWithoutTheirFrameHookReportThemselvesAsNotBuilt)
{
    // The frame does not build the symbol update yet.
    EXPECT_FALSE(Run(817));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's UpdateSymbolStatus is not built yet."));
    TBorehole_Manager_Command_Hooks saved = Set_Borehole_Manager_Command_Hooks({});
    EXPECT_FALSE(Run(458));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's Locate_Closest_Borehole is not built yet."));
    Set_Borehole_Manager_Command_Hooks(std::move(saved));
}
