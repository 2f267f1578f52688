#pragma once
// The model behind the project-dimensions editor, free of windows: dimension files (".vnDim":
// X minimum, maximum, spacing, then Y, then Z, one number a line, invariant, CRLF), the checks
// of a dimension set with their texts, and the node counts of the statistics summary.

#include "settings/DimSet.h"

#include <cstdint>
#include <string>
#include <vector>

// The file's text: each number in the shortest fixed notation that reads back to the same
// double, so a file written here reads and writes back byte for byte.
std::string Dimension_File_Text(const TDimSet& Dims);
// The nine numbers of a file's text: blank lines are skipped, and whatever follows the first
// blank or tab of a line is a comment. False when fewer than nine lines hold a finite number,
// or when a line's first word is not one.
bool Parse_Dimension_Text(const std::string& Text, double (&Values)[9]);
// Loads the file into Dims (node counts from the spacings) and notifies; on failure Dims is
// unchanged and Error holds "Unable to locate file \"%s\"." or "Unable to read dimensions
// from \"%s\".".
bool Read_Dimension_File(const std::string& Filename, TDimSet& Dims, std::string& Error);
// Replaces the file atomically; raises "Unable to save dimensions to: " + Filename.
void Write_Dimension_File(const std::string& Filename, const TDimSet& Dims);

// The most nodes an axis may have.
inline constexpr std::int32_t Max_Axis_Nodes = 2500;

struct TDims_Check {
    bool Good = true;
    // In the order the checks run.
    std::vector<std::string> Errors;
    // Per axis X, Y, Z: the node count to show (0 below 1) and the range |max - min|.
    std::int32_t Nodes[3] = {0, 0, 0};
    double Range[3] = {0, 0, 0};
    // "" when good, else "Error: " and every problem followed by ".  ".
    std::string Status_Text;
    // The planar diagonal over the Z range with two decimals, or "n/a".
    std::string Aspect_Text;
};
TDims_Check Check_Dimensions(const TDimSet& Dims);

// X nodes x Y nodes x Z nodes in 64 bits, and a count with the user's thousands separator.
std::int64_t Solid_Nodes(std::int64_t X_Nodes, std::int64_t Y_Nodes, std::int64_t Z_Nodes);
std::string Node_Count_Text(std::int64_t Nodes);
