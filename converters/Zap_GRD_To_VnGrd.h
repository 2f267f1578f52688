#pragma once
// GrdUpgrader: a text grid of version 15 (".grd") into the grid file (".VnGrd"). The legacy file
// holds, one per line, the lowest X and Y, the X and Y interval counts (nodes = intervals + 1),
// the X and Y spacings, then X nodes x Y nodes values, X outer and Y inner; then, optionally, a
// "<FAULTS>" block of fault segments, four coordinates to a segment, one a line. Lines are
// trimmed; a byte-order mark selects UTF-8 or UTF-16, else Windows ANSI.
//
// The grid file is written as fixed text (UTF-8 with a byte-order mark, CR LF) with UTM meters,
// WGS 84 and zone 13 as its coordinate system, because the legacy grid has none; node values
// that are NaN or infinite become the no-data value -1e27. The node count is at most 268435455
// (8-byte values in one array below 2^31 bytes), and the array never grows past the node lines
// that the file really holds, whatever its header claims.

#include "core/Zap_Types.h"

#include <string>
#include <vector>

class TLegacy_Text_Reader;

struct TLegacy_Fault_Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

inline constexpr long long Legacy_Grid_Max_Nodes = 268435455;

// True when the file is in place; every failure is one error message of the result (which may
// be absent), and the output is then not created.
bool Convert_GRD_To_VnGrd(const std::string& input, const std::string& output, TZap_Conversion_Result* result);

// The next line, trimmed; at the end raises "Unexpected end of file while reading " + what + ".".
std::string Read_Legacy_Grid_Line(TLegacy_Text_Reader& reader, const std::string& what);
// The number of the text, read with '.' and then with the decimal separator given (the current
// locale's); exponents, "NAN" and "INF" are accepted. Otherwise raises "Invalid %s value: %s".
double Read_Legacy_Grid_Number(const std::string& text, const std::string& what, const std::string& locale_decimal);
// The node count of an interval count, a decimal integer from 0 to 2147483646; otherwise raises
// "Invalid %s interval count: %s".
int Read_Legacy_Interval_Count(const std::string& text, const std::string& what);
// Appends indent + "<name>" + value + "</name>" and CR LF; the value is not escaped.
void Write_Xml_Element(std::string& text, const std::string& indent, const std::string& name, const std::string& value);

// The general float-to-text form of the grid text: at most 15 significant digits, '.', no
// grouping, no trailing zeros; fixed notation for magnitudes from 0.00001 below 1E15, else a
// mantissa, "E" and the exponent ("1E27", "1.5E-6"); zero is "0".
std::string Legacy_Grid_Float_Text(double value);
