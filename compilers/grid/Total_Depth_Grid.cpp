#include "compilers/grid/Total_Depth_Grid.h"

#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

bool Make_Total_Depth_Grid(std::uint32_t Command, TSuperGrid* SuperGrid, std::unique_ptr<TVN_Grid>& Grid,
                           const std::string& Grid_Name, bool Set_Dimensions, TSuperGrid* Ledger)
{
    Grid.reset();
    const std::string S = "TOTAL_DEPTH";
    const bool filter = Read_Opt_Bool(S, "FILTER", false);
    const bool shallow = Read_Opt_Bool(S, "LESS_THAN", false);
    const double shallow_depth = Read_Opt_Float(S, "LESS_THAN_DEPTH", 0.0);
    const bool deep = Read_Opt_Bool(S, "GREATER_THAN", false);
    const double deep_depth = Read_Opt_Float(S, "GREATER_THAN_DEPTH", 0.0);
    if (!dmf) {
        Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    TParticles points;
    if (!Borehole_Locations_To_Particles(1, "", 3, false, filter, shallow, shallow_depth, deep, deep_depth, points))
        return false;
    TGrid_Maker maker(Command, SuperGrid);
    maker.Set_Dimensions = Set_Dimensions;
    maker.Z_Equals_Color = false;
    Grid = maker.Create_Grid_Model(points, Grid_Name, Ledger);
    return Grid != nullptr;
}
