#pragma once
// What the snapshot tests of the program's command declarations share: the program's families
// in the installed registry, and the comparison of lines with a snapshot file (which the
// comparison writes first when VN_UPDATE_GOLDEN is set).

#include "commands/Command_Registry.h"
#include "shell/Program_Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// The program's families in the installed registry for the life of the object.
class TProgram_Registry {
public:
    TProgram_Registry() : saved(Set_Command_Registry(TCommand_Registry())) { Register_Program_Commands(); }
    ~TProgram_Registry() { Set_Command_Registry(std::move(saved)); }

private:
    TCommand_Registry saved;
};

inline void Expect_Snapshot(const std::string& Path, const std::vector<std::string>& Lines)
{
    if (std::getenv("VN_UPDATE_GOLDEN")) {
        std::ofstream out(Path, std::ios::binary);
        for (const std::string& line : Lines) out << line << "\n";
    }
    std::vector<std::string> snapshot;
    std::ifstream in(Path);
    for (std::string line; std::getline(in, line);) snapshot.push_back(line);
    ASSERT_EQ(snapshot.size(), Lines.size()) << Path;
    for (size_t i = 0; i < Lines.size(); ++i) EXPECT_EQ(Lines[i], snapshot[i]) << Path;
}
