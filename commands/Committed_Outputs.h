#pragma once
// After a group of outputs is committed: opens the files that asked to be shown, except those
// whose replacement failed (the old file would be shown as if new).

#include "commands/Output_Services.h"

#include <string>
#include <utility>
#include <vector>

inline void Open_Committed_Outputs(std::vector<std::string>& Files,
                                   const std::vector<std::pair<std::string, std::string>>& Failures)
{
    for (const std::string& file : Files) {
        bool failed = false;
        for (const auto& f : Failures) failed = failed || f.first == file;
        if (!failed) Open_Output_File(file);
    }
    Files.clear();
}
