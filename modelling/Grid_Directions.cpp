/*
 * Turns a grid file into a point set of slope directions. The grid is loaded, optionally has its
 * nulls filled, and is passed through the slope and aspect calculation; then each kept node
 * becomes one particle that joins its position and value with the three derived values. The four
 * grids are read with the same node indices, and all of them are released on return.
 */
#include "modelling/Grid_Directions.h"

#include "core/TypeDefs.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Slope_Grids.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <filesystem>
#include <memory>

bool Grid_To_Direction_Particles(const std::string& Grid_File, bool Fill_Nulls, double Fill_Value, bool Include_Nulls,
                                 bool For_Stereonet, TParticles& Particles)
{
    std::error_code ec;
    // The error_code overload reports a failed lookup as not existing instead of throwing.
    if (!std::filesystem::exists(Grid_File, ec)) {
        Devavu_Error_Or_Log("Input file (" + Grid_File + ") does not exist.");
        return false;
    }
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), Grid_File, "grid-to-particle direction input grid", nullptr, false)) return false;
    // Filling comes before the slope calculation, so the filled values shape the slopes of
    // neighbouring nodes as well.
    if (Fill_Nulls)
        for (int x = 0; x < grid->X_Nodes; ++x)
            for (int y = 0; y < grid->Y_Nodes; ++y)
                if (grid->Node(x, y) < -9.99999e26) grid->Save_Node(x, y, Fill_Value);
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    if (!Slope_Aspect_Grids(*grid, false, false, 0, 0, 1, slope, aspect, deriv, true, true, true) || !slope ||
        !aspect || !deriv)
        return false;

    LType line{};
    if (For_Stereonet) {
        line = Read_Opt_LType("STEREO", "GREAT_CIRCLE_LTYPE");
        Current_Logger->Add("Extracting stereonet data from grid model into memory stream ...");
    } else {
        Current_Logger->Add("Extracting data from grid model into memory stream ...");
    }
    Particles.Initialize(false, false, false, false, false, false, false, false, false, false, false, true, true, true,
                         false, true, true, false, true, false, false, false, false, For_Stereonet, For_Stereonet,
                         For_Stereonet);
    Particles.Dip2.Title = "Second Derivative";
    Particles.Dip2.Decimals = 3;
    for (int x = 0; x < grid->X_Nodes; ++x) {
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const double z = grid->Node(x, y);
            // The negated test drops NaN along with nulls. With Include_Nulls the node is kept and
            // its null goes into Z3 as it is.
            if (!Include_Nulls && !(z > -9.99999e26)) continue;
            TParticle p{};
            p.X3 = grid->X_Global(x);
            p.Y3 = grid->Y_Global(y);
            p.Z3 = z;
            p.Azi1 = aspect->Node(x, y);
            p.Dip1 = slope->Node(x, y);
            p.Dip2 = deriv->Node(x, y);
            if (For_Stereonet) {
                p.Color = static_cast<std::int32_t>(line.Color);
                p.Thickness = line.Width;
                p.Style = static_cast<std::int32_t>(line.Style);
            }
            Particles.Add(p);
        }
    }
    return Particles.Finalize(1, false, false, "");
}
