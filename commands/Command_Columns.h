#pragma once
// The datasheet input columns of the commands that need columns other than plain X, Y, Z and G:
// the option section under which a command keeps its column choices, one key and title per
// input position, and how many leading positions are XY coordinates, how many follow in Z
// units and how many are required. Pure and thread-safe.

#include <string>
#include <vector>

struct TCommand_Input_Columns {
    std::string Section;
    std::vector<std::string> Keys;
    std::vector<std::string> Titles;
    int XY_Count = 0;
    int Z_Count = 0;
    int Required_Count = 0;
};

// A command without special columns gives an empty section, empty lists and zero counts. The
// outputs are cleared first, so variables that hold an earlier answer may be passed.
void Get_Command_Input_Columns(int Command, std::string& Section, std::vector<std::string>& Keys,
                               std::vector<std::string>& Titles, int& XY_Count, int& Z_Count,
                               int& Required_Count);
TCommand_Input_Columns Get_Command_Input_Columns(int Command);

// The layout code (0 .. 10) of a command's input columns; 10: the columns of the table above.
int Command_Input_Kind(int Command);

// The key under which the column of an external text file is stored for a row key.
std::string Ascii_Column_Key(int Command, const std::string& Key);

// Keys of position p of the command's key list when its columns come from an external text
// file or spreadsheet workbook instead of the datasheet.
std::string External_Text_Column_Key(int Command, int Position);
std::string External_Workbook_Column_Key(int Command, int Position);
