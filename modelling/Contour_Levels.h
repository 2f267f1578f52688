#pragma once
// The list of contour levels a contour map draws, each with its line and optional label:
// regular levels with every level on the major interval an index contour, logarithmic levels
// by decades (optionally with the minor levels 2 ... 9 of each decade), or the rows of one of
// the project's contour lookup tables.

#include "core/TypeDefs.h"

#include <functional>
#include <string>
#include <vector>

struct contour_description_type {
    double z = 0;
    bool major = false;
    bool label_it = false;
    LType line{};
    std::string lab;
};

using TContour_Lookup_List = std::vector<contour_description_type>;

// One row of a project contour lookup table.
struct TContour_Table_Row {
    double Level = 0;
    TColor LineColor = 0;
    std::int32_t LineWidth = 1;
    std::int32_t LineStyle = 0;  // pen style
    std::string Label;
};

// Reads the rows of the named contour table in table order; raises when the table cannot be
// loaded or opened. The database layer installs it; without one every table fails to load.
using TContour_Table_Reader = std::function<std::vector<TContour_Table_Row>(const std::string& Table_Name)>;
TContour_Table_Reader Set_Contour_Table_Reader(TContour_Table_Reader Reader);

// Method 0 or 1 regular, 2 logarithmic, 3 a contour table; any other adds nothing. False, with
// List emptied, when the levels cannot be made (messages in the progress window) or the user
// declined a very large number of levels.
bool Create_Contour_Lookup_Table(int Method, const std::string& Table_Name, double Z_Min, double Z_Max,
                                 double Interval, double Major_Interval, bool Label_Contours, const LType& Major_LType,
                                 const LType& Minor_LType, bool Auto_Decimals, int Decimals, bool Log_Subdivisions,
                                 TContour_Lookup_List& List);
