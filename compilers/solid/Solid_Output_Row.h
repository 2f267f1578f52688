#pragma once
// The row of a solid-family command that writes one file: the step runs guarded (its exception
// fails the run with its text), then, on success, the output named by Section and Key() is shown,
// a solid as a 3D scene or a grid as a map. The file is also the row's output file.

#include "commands/Command_Registry.h"

#include <functional>
#include <string>

using TSolid_Row_Step = std::function<bool(TCommand_Context&)>;

TCommand_Row Solid_Output_Row(int Command, const char* Section, std::function<std::string()> Key,
                              TSolid_Row_Step Step, bool Solid = true);

// A key that does not depend on the options.
std::function<std::string()> Fixed_Key(const char* Key);
