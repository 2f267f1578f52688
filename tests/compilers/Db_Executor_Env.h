#pragma once
// The executor over a project database: once the test has filled the fixture database,
// Open_Executor opens it as the current one, points the tables at the shipped folder, opens an
// empty command catalogue, puts the family's rows alone in the registry with no executor services
// and the output services the test names, turns off 2D and 3D output and sets batch mode.
// Open_Database and Swap_Executor do the two halves for tests that open the executor late or
// with services of their own. TearDown puts everything back.

#include "commands/Master_Compiler.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class Db_Executor_Env : public DmfFixture {
protected:
    // Project_Batch false leaves the project out of batch mode (dialogs are still scripted).
    void Open_Executor(const std::function<void(TCommand_Registry&)>& Register, TOutput_Services Outputs = {},
                       bool Project_Batch = true)
    {
        Open_Database();
        Swap_Executor(Register, {}, std::move(Outputs));
        Set_Dialog_Batch_Mode(true);
        if (Project_Batch) dna->Set_Batch_Mode(true);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_2D", 0);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 0);
    }
    // The fixture database as the current one.
    void Open_Database()
    {
        if (database_opened) return;
        Open();
        saved_dmf = dmf;
        dmf = dm.get();
        database_opened = true;
    }
    // The executor alone: the empty catalogue, the family's rows, the services given.
    void Swap_Executor(const std::function<void(TCommand_Registry&)>& Register, TExecutor_Services Services,
                       TOutput_Services Outputs)
    {
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        executor.emplace(tmp.dir(), Register, std::move(Services), std::move(Outputs));
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
        executor.reset();
        if (database_opened) dmf = saved_dmf;
        DmfFixture::TearDown();
    }
    bool Run(int command, TSuperGrid* sheet = nullptr)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = sheet;
        return run.Process();
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }

private:
    bool database_opened = false;
    Tdmf* saved_dmf = nullptr;
    std::optional<TExecutor_Swap> executor;
};
