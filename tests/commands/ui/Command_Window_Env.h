#pragma once
// The options-window environment for the windows that host a command's options: the shipped
// catalogue (842 given a help address, which the shipped one lacks), an empty command registry
// per test into which stub rows are registered, and a 700 x 500 host.

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/dmCommand.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"
#include "tests/common/Program_Declarations.h"

#include <memory>
#include <string>
#include <vector>

class TOutput_Page_Control;

enum class TStub_End { Succeeds, Fails, Throws };

// What a stub row saw of its executor.
struct TStub_Seen {
    int Command = 0;
    std::string Title;
    TOutput_Page_Control* Site = nullptr;
    bool From_Options_Window = false;
    bool Ledger_Prepared = false;
};

class Command_Window_Env : public Options_Window_Env {
protected:
    static void SetUpTestSuite()
    {
        Options_Window_Env::SetUpTestSuite();
        dmCommand->CmdConn.ExecSQL("UPDATE CommandName SET Help_URL = 'xyz2grid' WHERE OrdValue = 842");
    }
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        saved_registry = Set_Command_Registry(Program_Declarations());
        Open_Project("");
        host = std::make_unique<QWidget>();
        host->resize(700, 500);
    }
    void TearDown() override
    {
        host.reset();
        Set_Command_Registry(std::move(saved_registry));
        Options_Window_Env::TearDown();
    }
    // The row records what it saw, changes a view default the executor restores, and ends as told.
    void Register_Stub(TCommand_Registry& r, int Command, TStub_End End, std::vector<int> Outputs = {})
    {
        TCommand_Row row;
        row.Commands = {Command};
        row.Outputs = std::move(Outputs);
        row.Ledger_Released_On_Failure = true;
        row.Body = [this, End](TMaster_Compiler& Run, TCommand_Context&) {
            seen.push_back({Run.Command, Run.Output_Title, Run.Output_Page_Control, Run.From_Options_Window,
                            Run.Ledger != nullptr});
            Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 123);
            if (End == TStub_End::Throws) throw EInvalidOperation("stub raised");
            return End == TStub_End::Succeeds;
        };
        r.Register(std::move(row));
    }
    void Install_Stub(int Command, TStub_End End, std::vector<int> Outputs = {})
    {
        TCommand_Registry r = Program_Declarations();
        Register_Stub(r, Command, End, std::move(Outputs));
        Set_Command_Registry(std::move(r));
    }
    int Log_Count(const std::string& Part) const
    {
        int n = 0;
        for (const std::string& l : log.Lines)
            if (l.find(Part) != std::string::npos) ++n;
        return n;
    }

    TCommand_Registry saved_registry;
    std::vector<TStub_Seen> seen;
};
