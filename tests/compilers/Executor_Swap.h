#pragma once
// A family's rows alone in the command registry, with the executor and output services a test
// names, over an empty command catalogue in the test's folder; the destructor puts the
// program's own back.

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "tests/common/Program_Declarations.h"

#include <filesystem>
#include <functional>
#include <string>

class TExecutor_Swap {
public:
    TExecutor_Swap(const std::string& Folder, const std::function<void(TCommand_Registry&)>& Register,
                   TExecutor_Services Services, TOutput_Services Outputs)
    {
        Set_Command_Script_Program_Folder(Folder + "no-program-folder");
        std::filesystem::create_directories(Folder + "catalogue");
        Open_Command_Catalogue(nullptr, Folder + "catalogue");
        TCommand_Registry r;
        Register(r);
        Add_Program_Declarations(r);
        saved_registry = Set_Command_Registry(std::move(r));
        saved_services = Register_Executor_Services(std::move(Services));
        saved_outputs = Register_Output_Services(std::move(Outputs));
    }
    ~TExecutor_Swap()
    {
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_services));
        Set_Command_Registry(std::move(saved_registry));
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
    }
    TExecutor_Swap(const TExecutor_Swap&) = delete;
    TExecutor_Swap& operator=(const TExecutor_Swap&) = delete;

private:
    TCommand_Registry saved_registry;
    TExecutor_Services saved_services;
    TOutput_Services saved_outputs;
};
