#pragma once
// The environment of the grid family's tests: a logger that keeps its lines, and a project with
// the command catalogue open, the grid family's rows as the registry and the executor's and
// outputs' services empty, as in a program whose later units are not built.

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "compilers/grid/Grid_Commands.h"
#include "settings/Logger.h"
#include "tests/settings/Settings_Env.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class TLines_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    bool Has(const std::string& part) const
    {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> Lines;
};

class Grid_Family_Env : public Settings_Env {
protected:
    // Opens the project with the settings text given.
    void Set_Up(const std::string& Project_Ini)
    {
        Settings_Env::SetUp();
        Open_Project(Project_Ini);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::create_directories(tmp.file("catalogue"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        TCommand_Registry r;
        Grid_Commands::Register_Commands(r);
        saved_registry = Set_Command_Registry(std::move(r));
        saved_services = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
    }
    void TearDown() override
    {
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_services));
        Set_Command_Registry(std::move(saved_registry));
        Set_Current_Logger(old_logger);
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        Settings_Env::TearDown();
    }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_services;
    TOutput_Services saved_outputs;
};
