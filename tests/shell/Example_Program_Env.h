#pragma once
// The example project with the program's services installed as the start-up installs them, on
// a private command catalogue; the services and rows that were there come back afterwards. For
// the playlist runs of the example: their logged lines and the outside Python checks.

#include "shell/Program_Services.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "platform/Dialogs.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

class Example_Program_Env : public Example_Project_Env {
protected:
    void Open_Program(std::initializer_list<const char*> Files)
    {
        std::filesystem::create_directories(tmp.file("catalogue"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        saved_registry = Set_Command_Registry(TCommand_Registry());
        saved_executor = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
        Open_Example(Files);
        Install_Program_Services();
    }
    void TearDown() override
    {
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_executor));
        Set_Command_Registry(std::move(saved_registry));
        Set_Dialog_Batch_Mode(false);
        dna->Playlist_Mode = false;
        Close_Command_Catalogue();
        Example_Project_Env::TearDown();
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    // The second example playlist up to and including its lithology solid item, for a test to
    // append its own items; empty, with a failure, when that item is missing.
    std::string Solid_Playlist_Head()
    {
        const std::string text = Read_Bytes(folder + "M2-solid.VnPlaylist");
        const std::string end = "END: LITHSOLID_CMD";
        const std::size_t at = text.find(end);
        if (at == std::string::npos) {
            ADD_FAILURE() << "M2-solid.VnPlaylist holds no " << end;
            return {};
        }
        return text.substr(0, at + end.size()) + "\r\n";
    }
    // Runs a Python script with arguments; its standard output as a JSON object.
    QJsonObject Python_Json(const std::string& Script, std::vector<std::string> Arguments)
    {
        Arguments.insert(Arguments.begin(), {"-c", Script});
        const TProgramResult r = RunProgram("/usr/bin/python3", Arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }

    TCommand_Registry saved_registry;
    TExecutor_Services saved_executor;
    TOutput_Services saved_outputs;
};
