#pragma once
// Helpers shared by the sheet's source files; not for other folders.

#include "datasheet/SuperGrid_Core.h"

#include <string>

// Brackets a change that replaces the whole sheet: the host hears one reset around it and none
// of the single changes inside.
class TSuperGrid_Reset_Scope {
public:
    TSuperGrid_Reset_Scope(TSuperGrid& grid, int& depth);
    ~TSuperGrid_Reset_Scope();
    TSuperGrid_Reset_Scope(const TSuperGrid_Reset_Scope&) = delete;
    TSuperGrid_Reset_Scope& operator=(const TSuperGrid_Reset_Scope&) = delete;

private:
    TSuperGrid& grid_;
    int& depth_;
};

// Messages of the sheet: a modal box through the progress window when it exists (only logged
// in batch mode), else through the dialog service.
void Sheet_Error(const std::string& text);
void Sheet_Warning(const std::string& text);
// A line to the program-wide logger.
void Sheet_Log(const std::string& line);
