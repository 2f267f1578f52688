#pragma once
// The environment of the launch tests: the datasheet environment with a small command catalogue
// of its own (Flyout and modal commands, a plain one, an import, samples and videos).

#include "commands/dmCommand.h"
#include "tests/commands/Catalogue_Schema.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <filesystem>
#include <string>

// The commands: 57 Flyout, 58 Flyout and modal, 5 plain, 65 an import with a
// direct action, 199 the load-datasheet item, 901 a command without a compiler; 57 has two
// samples and two videos.
const std::string kLaunch_Catalogue = std::string(kCatalogue_Schema) +
    "INSERT INTO CommandName (OrdValue, Name, NameId, Short_Title, Long_Title, Flyout, Modal, Kvcl_Able) VALUES"
    " (57, 'FAKEFLY_CMD', 7, 'Fly', 'Fake Flyout Command', 1, 0, 1);\n"
    "INSERT INTO Sample VALUES (7, 'Wells.VnDat');\n"
    "INSERT INTO Sample VALUES (7, 'Missing.VnDat');\n"
    "INSERT INTO Video VALUES (7, 'intro.mp4');\n"
    "INSERT INTO Video VALUES (7, 'missing.mp4');\n"
    "INSERT INTO CommandName (OrdValue, Name, Short_Title, Long_Title, Flyout, Modal) VALUES"
    " (58, 'FAKEMODAL_CMD', 'Modal', 'Fake Modal Command', 1, 1);\n"
    "INSERT INTO CommandName (OrdValue, Name, Long_Title, Flyout) VALUES (5, 'PLAIN_CMD', 'Plain Command', 0);\n"
    "INSERT INTO CommandName (OrdValue, Name, Long_Title, Flyout) VALUES (65, 'AGS2BM_CMD', 'AGS Import', 0);\n"
    "INSERT INTO CommandName (OrdValue, Name, Long_Title, Flyout) VALUES (199, 'ADDLOADSHEET_CMD', 'Load Sheet', 0);\n"
    "INSERT INTO CommandName (OrdValue, Name, Long_Title, Flyout) VALUES (901, 'UNBUILT_CMD', 'Unbuilt', 0);\n";

class Launch_Env : public Datasheet_Env {
protected:
    void SetUp() override
    {
        Datasheet_Env::SetUp();
        std::filesystem::create_directories(tmp.file("program"));
        std::filesystem::create_directories(tmp.file("catalogue"));
        Write_Bytes(tmp.file("program/CommandDDL.txt"), kLaunch_Catalogue);
        Set_Command_Script_Program_Folder(tmp.file("program"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
    }
    void TearDown() override
    {
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        Datasheet_Env::TearDown();
    }
};
