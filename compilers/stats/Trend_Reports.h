#pragma once
// The trend surface report and residuals over the XYZ points of a datasheet (or of the
// external file the command's DATA_SOURCE names, loaded by the executor).
//
// Trend_Surface_Report (804, section TRENDREP): the report of Trend_Object for orders 1 to 6
// into the ledger.
// Compute_Trend_Residuals (805, section TREND_RESIDUALS): the surfaces are fitted to the
// declustered points (one inverse-distance weighted point per cell), then every point gets its
// residual from the surface of ORDER (0: the best order) with 8 decimals, in RESIDUALS_COLUMN
// of its row, or written back into the external file. Rows without X, Y or Z are left alone.

#include <vector>

class TSuperGrid;

// Columns are the X, Y, Z columns of Grid.
bool Trend_Surface_Report(TSuperGrid& Grid, int X_Column, int Y_Column, int Z_Column, TSuperGrid& Ledger);
// External: Grid is the loaded source and the residuals go back into its file.
bool Compute_Trend_Residuals(TSuperGrid& Grid, int X_Column, int Y_Column, int Z_Column, bool External);
