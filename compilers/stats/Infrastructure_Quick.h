#pragma once
// Command 1098 (section INFRASTRUCTURE_QUICK): datasheet rows of X, Y and optional Z vertices
// into an infrastructure command file, one building, road, wall or pipe per run of consecutive
// rows with the same group value (A, B, A gives three objects). The tool's options (colours,
// sizes, elevation, enabled rows only) come from section INFRASTRUCTURE_QUICK_CREATE.
//
// Command mode (INFRASTRUCTURE_QUICK OUTPUT_FILE given): refusals are "Error: " lines on the
// progress window and nothing is asked; an existing file is replaced only with
// OVERWRITE_OUTPUT. Tool mode (the datasheet's quick-creation tool, the file from
// INFRASTRUCTURE_QUICK_CREATE OUTPUT_FILE): refusals are error boxes, an existing file is
// confirmed with a Yes/No question and success is announced. Both go through the dialog
// service, so batch runs never wait. The file is CR LF text, written whole through the
// atomic-replace helper only after every object was built, so a refusal leaves no file.

#include <string>
#include <vector>

class TCommand_Registry;
class TSuperGrid;

struct TInfrastructurePoint {
    double X = 0, Y = 0, Z = 0;
    bool HasZ = false;
};
using TPointArray = std::vector<TInfrastructurePoint>;

// Columns: X, Y, Z, group and name grid columns, -1 for none.
bool Infrastructure_Quick_Create_Compiler(TSuperGrid& Grid, const std::vector<int>& Columns);

// The row of command 1098.
void Add_Infrastructure_Quick_Rows(TCommand_Registry& Registry);
