/*
 * Fits trend surfaces to the XYZ points of a datasheet and either reports on them or turns the Z
 * of each point into its residual from a surface. Both functions extract the columns into a
 * TParticles inside a Trend_Object, which does the fitting. The residual path extracts twice,
 * first the points that shape the fit and then those that receive a residual. The ID of a particle
 * leads back to its datasheet row.
 */
#include "compilers/stats/Trend_Reports.h"

#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Trend_Surface.h"
#include "modelling/Decluster_Particles.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <string>

bool Trend_Surface_Report(TSuperGrid& Grid, int X_Column, int Y_Column, int Z_Column, TSuperGrid& Ledger)
{
    Trend_Object trend;
    trend.Ledger = &Ledger;
    if (!Datasheet_XYZ_To_Particles(&Grid, X_Column, Y_Column, Z_Column, -1, -1, 3, false, trend.Particles,
                                    "Trend Surface Report"))
        return false;
    return trend.Create_Report();
}

bool Compute_Trend_Residuals(TSuperGrid& Grid, int X_Column, int Y_Column, int Z_Column, bool External)
{
    const std::string s = "TREND_RESIDUALS";
    const int order = Read_Opt_Int(s, "ORDER", 0);
    const int residual_column = Read_Opt_Int(s, "RESIDUALS_COLUMN", 0);
    // Columns 0 and 1 hold the row numbers and the Use cells; residuals never go there.
    if (!External && residual_column < 2) {
        Current_Logger->Add("Error: Trend residuals need a residuals column from column 2 on (given " +
                            std::to_string(residual_column) + ").");
        return false;
    }
    Trend_Object trend;
    // The order is extract, decluster, fit, and a failure at one step skips the later ones, so no
    // residual is written from a partial fit.
    if (!Datasheet_XYZ_To_Particles(&Grid, X_Column, Y_Column, Z_Column, -1, -1, 3, false, trend.Particles,
                                    "Trend Residuals") ||
        !Decluster_Particles(trend.Particles, 2, 10, false, nullptr) || !trend.Generate_Polynomials())
        return false;
    // The fit leaves its points normalised; the residuals are for every point in data units.
    TParticles all;
    if (!Datasheet_XYZ_To_Particles(&Grid, X_Column, Y_Column, Z_Column, -1, -1, 1, false, all, "Trend Residuals"))
        return false;
    // Swaps the declustered points for the full set while the fitted polynomials stay in trend.
    // Done before Generate_Polynomials, the raw points would shape the surface instead.
    trend.Particles.Copy_Particles(all);
    if (!trend.Change_Z_Values_To_Residuals(order)) return false;
    const TParticles& p = trend.Particles;
    const int n = p.Population;
    if (External) {
        TSuperGrid result(Generic_Personality);
        result.SetColCount(std::max(result.ColCount(), 3));
        result.SetRowCount(result.FixedRows() + n);
        // rows[i] names the source row that belongs to result row FixedRows() + i, so both are
        // filled in the same pass.
        std::vector<int> rows;
        rows.reserve(n);
        for (int i = 0; i < n; ++i) {
            result.Set_Cell(2, result.FixedRows() + i, Float_To_Fixed_Text(p.Z3.Dat[i], 8, Fixed_Format));
            rows.push_back(p.ID.Dat[i]);
        }
        return Write_Residuals_To_Source(s, Grid, result, rows, -1, 2);
    }
    // Column indices start at 0: residual column 12 in a sheet of 10 columns widens it to 13.
    if (residual_column >= Grid.ColCount()) Grid.SetColCount(residual_column + 1);
    for (int i = 0; i < n; ++i)
        Grid.Set_Cell(residual_column, p.ID.Dat[i], Float_To_Fixed_Text(p.Z3.Dat[i], 8, Fixed_Format));
    Grid.SetModified(true);
    return true;
}
