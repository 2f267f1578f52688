// Limiting and borehole surface grids from the enabled boreholes.

#include "modelling/Borehole_Grids.h"

#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Model_Checks.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

// Collars (mode 0), total depths (1) or a location field at the collars (2), at least 3.
bool Collect_Borehole_Points(int Mode, const std::string& Field_Name, TParticles& Points)
{
    // Checked here so that both grid builders log the same error and stop before extracting
    // points.
    if (!dmf) {
        Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    return Borehole_Locations_To_Particles(Mode, Field_Name, 3, false, false, false, 0, false, 0, Points);
}

// GRIDDING INVERSE_EXPONENT at 2 for the scope, the user's value afterwards.
class TExponent_Override {
public:
    // Reads the user's exponent before the body overwrites it; the order matters because the
    // destructor can only restore what was saved here.
    TExponent_Override() : saved_(Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0))
    {
        Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_EXPONENT", 2);
    }
    ~TExponent_Override() { Write_Opt_Double(nullptr, "GRIDDING", "INVERSE_EXPONENT", saved_); }
    // Not copyable, since a second instance would write the option back a second time, possibly
    // while the override is still wanted.
    TExponent_Override(const TExponent_Override&) = delete;
    TExponent_Override& operator=(const TExponent_Override&) = delete;

private:
    double saved_;
};

}  // namespace

bool Grid_Limiting_Points(const TParticles& Points, const std::string& Grid_Name, double X_Min, double Y_Min,
                          double X_Max, double Y_Max, double X_Spacing, double Y_Spacing, int X_Nodes, int Y_Nodes,
                          TSuperGrid* SuperGrid)
{
    // Sets the shared grid block to the caller's lattice before the maker runs. It is not restored
    // afterwards, so later code sees these dimensions.
    Grid_Block = {X_Min, X_Max, X_Spacing, X_Nodes, Y_Min, Y_Max, Y_Spacing, Y_Nodes};
    std::unique_ptr<TVN_Grid> grid;
    {
        // Declared before the maker, so it is destroyed after it and the exponent stays at 2 for
        // the maker's whole life. The block ends before the error report and the save, which
        // therefore run with the user's value back in place.
        TExponent_Override exponent;
        TGrid_Maker maker(0, SuperGrid);
        maker.Decluster = false;
        grid = maker.Create_Grid_Model(Points, Grid_Name);
    }
    if (!grid) {
        Devavu_Error_Or_Log("Unable to create the grid: " + Grid_Name);
        return false;
    }
    return Save_Grid_Logged(grid.get(), Grid_Name, "limiting grid", nullptr, true);
}

// Extracts the points first, so a failed extraction returns before the grid block or the exponent
// is changed.
bool Make_Limiting_Grid(const std::string& Grid_Name, double X_Min, double Y_Min, double X_Max, double Y_Max,
                        double X_Spacing, double Y_Spacing, int X_Nodes, int Y_Nodes, bool Collars,
                        TSuperGrid* SuperGrid)
{
    TParticles points;
    if (!Collect_Borehole_Points(Collars ? 0 : 1, "", points)) return false;
    return Grid_Limiting_Points(points, Grid_Name, X_Min, Y_Min, X_Max, Y_Max, X_Spacing, Y_Spacing, X_Nodes,
                                Y_Nodes, SuperGrid);
}

std::unique_ptr<TVN_Grid> Make_Borehole_Grid(int Command, TSuperGrid* SuperGrid, const std::string& Field_Name,
                                             const std::string& Grid_Name)
{
    TParticles points;
    // An empty field name selects the collar elevations (mode 0); otherwise the named field is
    // read at the collars (mode 2).
    if (!Collect_Borehole_Points(Field_Name.empty() ? 0 : 2, Field_Name, points)) return nullptr;
    std::unique_ptr<TVN_Grid> grid;
    {
        TGrid_Maker maker(static_cast<std::uint32_t>(Command), SuperGrid);
        // Unlike the limiting grid, no grid block is filled in here; the maker is told to set the
        // dimensions itself.
        maker.Set_Dimensions = true;
        maker.Z_Equals_Color = false;
        grid = maker.Create_Grid_Model(points, Grid_Name);
    }
    if (!grid) return nullptr;
    // A grid that cannot be saved is dropped, so a non-null result also means that the save
    // succeeded.
    if (!Save_Grid_Logged(grid.get(), Grid_Name, "borehole grid", nullptr, true)) return nullptr;
    return grid;
}
