#pragma once
// The text of the 2D viewer's digitised-data window turned into records and export lines: the
// parser of the memo lines, the section-to-plan conversion of along-section positions, the lines
// the clipboard and text-file destinations write, the polyline points of the polyline table
// destination and the names of new boreholes. Numbers follow the user's format; a number that
// does not parse becomes Invalid_Number (-1.7e308).

#include "core/TypeDefs.h"

#include <functional>
#include <string>
#include <vector>

enum TZb2D_Data_Export_Destination {
    Clipboard_Export = 0,
    Datasheet_Export = 1,
    Text_File_Export = 2,
    HSZT_Export = 3,
    BH_Export = 4,
    Polyline_Table_Export = 5
};
enum TZb2D_Data_Export_Type { All_Data = 0, Numeric_Data = 1 };

// Kind 0 point, 1 line, 2 polyline start, 3 polyline vertex, 4 polyline end, 5 polygon start,
// 6 polygon vertex, 7 polygon end.
struct TZb2D_Data_Record {
    int Kind = 0;
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
};

std::vector<TZb2D_Data_Record> Parse_Data_Lines(const std::vector<std::string>& Lines);

// The section line: map positions of its vertices and their along-section distances.
struct TSection_Line {
    std::vector<xy_type> GPoints;
    std::vector<double> ScrnX;
};
// The map position of along-section distance x (extrapolated beyond the ends); z is the
// caller's y. A line of fewer than two points leaves (x, y) as it is.
xy_type Section_To_Plan(const TSection_Line& Line, double x);
// Records 0, 3 and 6 (first point) and 1 (both points) to map X, Y with z from y.
void Convert_Records_To_Plan(std::vector<TZb2D_Data_Record>& Records, const TSection_Line& Line);

// The lines of the clipboard and text-file destinations. All information: the parts joined by
// single blanks; numeric: the parts holding ":" dropped, the rest joined by tabs, and with
// Convert each line becomes map X and Y of its first part (Point_Decimals) and its second part.
std::vector<std::string> Export_Text_Lines(const std::vector<std::string>& Lines, TZb2D_Data_Export_Type Type,
                                           bool Convert, const TSection_Line& Line, int Point_Decimals);

// Two numbers of a plain "x y" line (tabs as blanks, no ":").
bool Parse_XY_Line(const std::string& Text, double& x, double& y);
// The polyline vertices when a polyline block was closed, else every two-number line.
std::vector<xy_type> Polyline_Points(const std::vector<TZb2D_Data_Record>& Records,
                                     const std::vector<std::string>& Lines);

// "PG-001", "PG-002" ...: the first name from Counter on that Exists denies; Counter moves past it.
std::string Next_Borehole_Name(int& Counter, const std::function<bool(const std::string&)>& Exists);
