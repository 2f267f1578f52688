#pragma once
// The layout of a regular grid or solid axis by minimum, maximum, spacing and node count: the
// one definition that the dimension set, the grid and solid modules and their frames share.
// Node indexes are 1-based (node 1 lies on the minimum); nothing is clamped to the range.
// Pure functions: they allocate nothing and can run inside per-node loops on any thread.

#include <cstdint>

// 1 for a spacing of exactly 0; otherwise round((Max - Min) / Spacing) + 1 with halves going
// to the even integer. A count that does not fit 32 bits saturates to INT32_MAX (or INT32_MIN
// for a huge negative one, 0 for a quotient that is not a number): callers refuse counts below
// 1 and counts they cannot allocate.
std::int32_t Nodes_From_Spacing(double Min, double Max, double Spacing);
// (Max - Min) / max(Nodes - 1, 1): one, zero or a negative count give the whole range.
double Spacing_From_Nodes(double Min, double Max, std::int32_t Nodes);
// Min + (Index - 1) * Spacing.
double Node_Coordinate(double Min, std::int32_t Index, double Spacing);
