/*
 * Opens and closes the command catalogue for tests, setting the script program folder before the
 * opening and emptying it after the closing.
 */
#include "tests/Zembra3D/ui/Shipped_Catalogue.h"

#include "commands/dmCommand.h"

#include <filesystem>

void Open_Shipped_Catalogue(const std::string& Folder)
{
    Set_Command_Script_Program_Folder(Folder + "/no-program-folder");
    std::filesystem::create_directories(Folder);
    Open_Command_Catalogue(nullptr, Folder);
}

void Close_Shipped_Catalogue()
{
    Close_Command_Catalogue();
    Set_Command_Script_Program_Folder(std::string());
}
