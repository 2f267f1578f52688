#pragma once
// The example project opened in the main window with the program's start-up services, the
// Borehole Manager in its dock (bm). With the command catalogue open the executor knows which
// commands keep the list's borehole.

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/BM.h"
#include "manager/ui/BM_Data_Pages.h"
#include "manager/ui/CompositeBob.h"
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

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// The sqlite3 count of what a data page shows of a borehole: a table page its table's rows, a
// composite page (the example has the default ones, one table each) the geometries of its
// table; empty for a composite page the example does not have.
inline std::string Data_Page_Count_Sql(TAbstractDbBob& Page, const std::string& Caption, int BhId)
{
    const std::string of = " WHERE BhId = " + std::to_string(BhId);
    if (!dynamic_cast<TdbCompositeBob*>(&Page)) return "SELECT COUNT(*) FROM \"" + Page.TableName() + "\"" + of + ";";
    static const std::map<std::string, std::pair<const char*, const char*>> composite = {
        {"I-Data", {"Interval", "Depth1, Depth2"}}, {"I-Text", {"IText", "Depth1, Depth2"}},
        {"P-Data", {"Point", "Depth"}},             {"P-Text", {"PText", "Depth"}},
        {"T-Data", {"TmInterval", "Depth1, Depth2, SampleDate"}}, {"T-Text", {"TText", "Depth1, Depth2, SampleDate"}}};
    const auto it = composite.find(Caption);
    if (it == composite.end()) return {};
    return "SELECT COUNT(*) FROM (SELECT DISTINCT " + std::string(it->second.second) + " FROM \"" + it->second.first + "\"" + of + ");";
}

class Borehole_Manager_Env : public Example_Project_Env {
protected:
    // By_Project_Switch: the example is only copied; the test starts the window on it as
    // "/Project <folder>" does.
    explicit Borehole_Manager_Env(bool With_Catalogue = false, bool By_Project_Switch = false)
        : with_catalogue(With_Catalogue), by_project_switch(By_Project_Switch)
    {
    }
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
        if (by_project_switch) {
            Copy_Example();
            dna->Prjct = true;
            dna->Prjct_Folder = folder;
        } else {
            Open_Example();
        }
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
    // Makes the data page current and waits for a composite page's rows (a worker reads them).
    TAbstractDbBob* Show_Data_Page(int Index)
    {
        bm->Main_Page_Control->setCurrentWidget(bm->Data_Page);
        bm->Data_Page_Control->setCurrentIndex(Index);
        QApplication::processEvents();
        TAbstractDbBob* page = Data_Page_Frame(bm->Data_Page_Control->widget(Index));
        if (auto* composite = dynamic_cast<TdbCompositeBob*>(page)) {
            QElapsedTimer t;
            t.start();
            while (composite->Loading() && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
            QApplication::processEvents();
            EXPECT_FALSE(composite->Loading());
        }
        return page;
    }
    bool with_catalogue;
    bool by_project_switch;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TOutput_Services saved_outputs;
    std::unique_ptr<TVN> vn;
    TBM* bm = nullptr;
};
