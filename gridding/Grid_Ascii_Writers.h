#pragma once
// The six text writers of the grid export: a text matrix (northern row first, every value
// followed by the delimiter), XYZ lines (optional six-line header, nulls optional), ENZ lines,
// an ESRI ASCII grid (equal spacings only, nulls -9999), a Surfer ASCII grid (DSAA, nulls
// 1.70141e38) and a Geosoft GXF file (one row per grid column, lines under 80 characters); the
// grid-metadata writer (UTF-8 with its byte-order mark); and the invariant number texts.
//
// A node is null below -9.99999e26 (TVN_Grid::Is_Null) in every writer that tests for nulls;
// the matrix, ENZ and GXF writers write nulls as their value. Each writer checks the grid,
// saves its lines through the text-list saver (CR LF after every line, the file replaced
// atomically: a failed save leaves the old file) and reports into the optional result, and
// answers whether the file was written.

#include "core/Zap_Types.h"

#include <string>
#include <vector>

class TVN_Grid;

// Fixed-point text with the given decimals, "." as separator, no grouping; a value of 1e18 or
// more in size (the null value) in exponent form with the same decimals ("-1.00E+27").
std::string Fixed_Invariant_Text(double value, int decimals);
// The shortest general text of up to 15 significant digits, exponent form for very large or
// small values without "+" or leading exponent zeros (-1E27, 1.70141E38, 1E-5).
std::string Invariant_Float_Text(double value);

void Result_Add_Error(TZap_Conversion_Result* result, const std::string& text);
void Result_Add_Info(TZap_Conversion_Result* result, const std::string& text);

bool Write_Ascii_Matrix_Grid(const TVN_Grid* grid, const std::string& file, int decimals, int delimiter,
                             TZap_Conversion_Result* result = nullptr);
bool Write_Ascii_Xyz_Grid(const TVN_Grid* grid, const std::string& file, bool export_nulls, bool header,
                          int xy_decimals, int z_decimals, int delimiter, TZap_Conversion_Result* result = nullptr);
bool Write_Enz_Grid(const TVN_Grid* grid, const std::string& file, TZap_Conversion_Result* result = nullptr);
bool Write_Esri_Ascii_Grid(const TVN_Grid* grid, const std::string& file, int xy_decimals, int z_decimals,
                           TZap_Conversion_Result* result = nullptr);
bool Write_Surfer_Ascii_Grid(const TVN_Grid* grid, const std::string& file, TZap_Conversion_Result* result = nullptr);
// The title's characters outside ASCII become "?" (the file is ASCII).
bool Write_Gxf_Grid(const TVN_Grid* grid, const std::string& file, const std::string& title,
                    TZap_Conversion_Result* result = nullptr);

// False with "Grid metadata is not assigned." for no list and with "No grid metadata was found."
// (no file written) for a list that is blank once trimmed.
bool Save_Grid_Metadata(const std::vector<std::string>* lines, const std::string& file_name,
                        TZap_Conversion_Result* result = nullptr);

// The X of the Surfer header's maximum: the last node's coordinate (the grid's X_Max lies one
// spacing beyond it).
double Last_Node_X(const TVN_Grid& grid);
double Last_Node_Y(const TVN_Grid& grid);
