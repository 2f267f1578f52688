#pragma once
// Command data sources: a command that can take its input table from a delimited text file
// (an ASCII file) or an Excel worksheet instead of the datasheet loads it into a temporary
// datasheet here, with its input columns resolved; commands that compute values per row
// write them back into that source.
//
// Options, in the command's section (read-or-create): "DATA_SOURCE" (0 datasheet, 1 ASCII
// file, 2 Excel workbook; the loaders take every value other than 2 as an ASCII file),
// "ASCII_FILE", "ASCII_DELIMITER" (character code, 32), "ASCII_X_COLUMN" .. "ASCII_G_COLUMN"
// and "ASCII_" + column key, "EXCEL_FILE", "EXCEL_WORKSHEET" (1), "EXCEL_HEADINGS", "EXCEL_X_
// COLUMN" .. "EXCEL_G_COLUMN", "EXCEL_EXTRA_COLUMN_" + n, "EXCEL_PREDICTED_COLUMN" and
// "EXCEL_RESIDUAL_COLUMN" (0: the next free column). Source columns count from 1; every
// routine returns grid columns (source column + 1). ASCII sources are read without a title
// line, except in section "SIEVE".
//
// A loader that succeeds hands its caller a new sheet; one that fails logs one line, frees
// what it built and leaves the sheet null. Writing back replaces the source only when the new
// content is complete: a failure leaves the file as it was. Main thread only.

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
struct TParticles;

// Delimiter codes of the text importer: 1 comma, 2 tab, 3 semicolon, 4 blank; 0 any other
// character (and code 0 the character 0).
char Delimiter_Code_To_Char(int Code);
int Delimiter_Char_To_Code(int Character);

// The file-name option; a relative path that exists under the project folder, or that exists
// nowhere, is taken in the project folder, else as it stands.
std::string Read_Source_File_Option(const std::string& Section, const std::string& Key);

// Kind 1 an ASCII file, 2 a worksheet (any other kind: false, no message). Label names the
// caller in the messages.
bool Read_Tabular_Source(int Kind, const std::string& Path, int Delimiter_Code, bool Has_Headings, int Worksheet,
                         std::unique_ptr<TSuperGrid>& Grid, const std::string& Label);
bool Read_Excel_Source(const std::string& Path, int Worksheet, bool Has_Headings, std::unique_ptr<TSuperGrid>& Grid);
// The worksheet of a workbook into a new sheet, for pages that list its columns (label "XYZ").
bool Read_Excel_Worksheet(const std::string& Path, int Worksheet, bool Has_Headings, std::unique_ptr<TSuperGrid>& Grid);

// "A" .. "Z", "AA" ...; empty for 0 or less.
std::string Excel_Column_Letters(int Column);

// X, Y (and Z unless XY_Only, else -1) of the Excel source, within the sheet and distinct.
bool Load_Excel_XYZ_Columns(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y, int& Z,
                            bool XY_Only);
bool Load_Excel_XYZG_Columns(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y, int& Z,
                             int& G);
// The coordinate loader: Source_Key names the kind option ("DATA_SOURCE"). Z is -1 with
// XY_Only, G -1 without With_G. ASCII columns need not differ.
bool Load_XYZ_Source(const std::string& Section, bool With_G, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y,
                     int& Z, int& G, bool XY_Only, const std::string& Source_Key);
bool Load_XYZ_Source_To_Particles(const std::string& Section, int Minimum_Points, TParticles& Particles, bool XY_Only);
bool Load_XY_Source_To_Particles(const std::string& Section, int Kind, TParticles& Particles);
// The source with one value column, option "EXCEL_" / "ASCII_" + Key_Suffix.
bool Load_Value_Column_Source(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& Column,
                              const std::string& Key_Suffix, int Default_Column);
// The source of a command with every input column of its catalogue row resolved: the map
// holds one grid column per input key, -1 for an optional input not given. A required input
// (a leading one, or one the command's options call for) that is missing stops the load.
bool Load_Command_Data_Source(int Command, const std::string& Section, std::unique_ptr<TSuperGrid>& Grid,
                              std::vector<int>& Column_Map);

// Writes result columns into the command's source. Rows are grid rows of Source, one per
// written row; Result_Columns are grid columns of Result (which may be Source itself);
// Worksheet_Columns are 1-based, 0 the next free column; Titles name the written columns.
// An ASCII source is rewritten whole, keeping its title line when it was read with one and
// quoting only values that need it.
bool Write_Results_To_Source(const std::string& Section, TSuperGrid& Source, const TSuperGrid& Result,
                             const std::vector<int>& Rows, const std::vector<int>& Result_Columns,
                             const std::vector<int>& Worksheet_Columns, const std::vector<std::string>& Titles,
                             bool Skip_Headings);
// "Predicted Value" and "Residual", or only "Residual" when Predicted_Column is negative.
bool Write_Residuals_To_Source(const std::string& Section, TSuperGrid& Source, const TSuperGrid& Result,
                               const std::vector<int>& Rows, int Predicted_Column, int Residual_Column);
