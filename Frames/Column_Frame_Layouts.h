#pragma once
// The rows of the datasheet column frame per command: the settings section of the layout and,
// for the input and the output group in order, each row's key, prompt and the candidate titles
// that choose its column after a datasheet change (a candidate starting with "~" matches any
// title holding the rest, any other the whole title, both without case). The same sections and
// keys are what the commands read. Command 167 has the column page but no layout.

#include <string>
#include <vector>

struct TColumn_Row_Def {
    std::string Key;
    std::string Prompt;
    std::vector<std::string> Names;
};

struct TColumn_Layout {
    std::string Section;
    std::vector<TColumn_Row_Def> Inputs;
    std::vector<TColumn_Row_Def> Outputs;
};

// Null for a command without a layout.
const TColumn_Layout* Column_Layout_Of(int Command);
// Every command with a layout, ascending.
std::vector<int> Column_Layout_Commands();
