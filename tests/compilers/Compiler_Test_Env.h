/*
 * Runs single commands through the real executor while the global state around it is swapped for a
 * test's own. A derived fixture calls Open_Executor once, after the base SetUp; it installs the
 * project, catalogue, logger, registry and services and keeps the previous logger, registry and
 * services in members. Run then executes a command by number, and the lines it logs can be
 * searched in log. TearDown puts the saved objects back before the base fixture cleans up.
 */
#pragma once
// The executor's environment for a family's rows: a project without 2D and 3D output, an empty
// command catalogue, the family's rows alone in the registry, no executor services, the output
// services the test names, and a logger that keeps its lines. Everything is put back after.

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "settings/Logger.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Program_Declarations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TLines_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    // Looks for the text inside one line at a time, so a message split over two lines is not
    // found.
    bool Has(const std::string& part) const
    {
        for (const std::string& l : Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
};

class Compiler_Test_Env : public Settings_Env {
protected:
    void Open_Executor(const std::function<void(TCommand_Registry&)>& Register, TOutput_Services Outputs = {},
                       const std::string& Ini = "")
    {
        // Ini is appended after the GENERAL keys, so it must open with its own section heading or
        // its keys land in GENERAL.
        Open_Project("[GENERAL]\nCREATE_2D=0\nCREATE_3D=0\n" + Ini);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::create_directories(tmp.file("catalogue"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        TCommand_Registry r;
        Register(r);
        Add_Program_Declarations(r);
        saved_registry = Set_Command_Registry(std::move(r));
        saved_services = Register_Executor_Services({});
        saved_outputs = Register_Output_Services(std::move(Outputs));
        opened = true;
    }
    void TearDown() override
    {
        // Without a prior Open_Executor the saved members are still empty, and restoring them
        // would replace the real registry and services.
        if (opened) {
            Register_Output_Services(std::move(saved_outputs));
            Register_Executor_Services(std::move(saved_services));
            Set_Command_Registry(std::move(saved_registry));
            // The global logger points at the member log, so it must be reset before the fixture
            // is destroyed.
            Set_Current_Logger(old_logger);
            Close_Command_Catalogue();
            Set_Command_Script_Program_Folder(std::string());
        }
        Settings_Env::TearDown();
    }
    bool Run(int command, TSuperGrid* sheet = nullptr)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = sheet;
        return run.Process();
    }

    TLines_Logger log;

private:
    bool opened = false;
    ILogger* old_logger = nullptr;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_services;
    TOutput_Services saved_outputs;
};
