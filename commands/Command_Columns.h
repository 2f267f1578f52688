#pragma once
// The datasheet input columns of the commands that need columns other than plain X, Y, Z and G
// (TCommand_Input_Columns), as the commands' families declare them in the installed command
// registry, and the keys under which columns of external files are stored. Callable from any
// thread once the start-up has installed the registry.

#include "commands/Command_Declarations.h"

#include <string>
#include <vector>

// The shared layouts that families declare: X, Y and twelve components (section "MULTIVAR" for
// most), and the survey stations with their legs (section "SURVEY"); each followed by the
// command's own extra columns.
TCommand_Input_Columns Multivariate_Columns(std::string Section, std::vector<std::string> Extra_Keys,
                                            std::vector<std::string> Extra_Titles);
TCommand_Input_Columns Survey_Columns(std::vector<std::string> Extra_Keys, std::vector<std::string> Extra_Titles);

// A command without special columns gives an empty section, empty lists and zero counts. The
// outputs are cleared first, so variables that hold an earlier answer may be passed.
void Get_Command_Input_Columns(int Command, std::string& Section, std::vector<std::string>& Keys,
                               std::vector<std::string>& Titles, int& XY_Count, int& Z_Count,
                               int& Required_Count);
TCommand_Input_Columns Get_Command_Input_Columns(int Command);

// The input kind (TUniversal_Input_Mode) of a command's input columns; uimBoreholeAndXYZG when
// it declares none.
int Command_Input_Kind(int Command);

// The key under which the column of an external text file is stored for a row key.
std::string Ascii_Column_Key(int Command, const std::string& Key);

// Keys of position p of the command's key list when its columns come from an external text
// file or spreadsheet workbook instead of the datasheet.
std::string External_Text_Column_Key(int Command, int Position);
std::string External_Workbook_Column_Key(int Command, int Position);
