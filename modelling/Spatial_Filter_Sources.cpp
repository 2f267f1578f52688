/*
 * Installs the two loaders that give the spatial filter its surface lookups and polygon tests.
 * Each loads its object once and returns a function over it, or an empty function on failure.
 */
#include "modelling/Spatial_Filter_Sources.h"

#include "datasheet/LoadPoly.h"
#include "datasheet/SpatialFilter.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"

#include <memory>

void Install_Spatial_Filter_Sources()
{
    Spatial_Filter_Surface_Loader = [](const std::string& file, const std::string& description) -> TSurface_Lookup {
        auto grid = std::make_shared<TVN_Grid>();
        if (!Load_Grid_Logged(grid.get(), file, description, nullptr, false)) return {};
        // Capturing the shared pointer keeps the grid alive as long as the lookup.
        return [grid](double x, double y) { return grid->Node(grid->X_Local(x), grid->Y_Local(y)); };
    };
    Spatial_Filter_Polygon_Loader = [](const std::string& table) -> TPolygon_Test {
        auto polygon = std::make_shared<PolyStream_Object>();
        polygon->Load_From_DB(table);
        // Fewer than three points enclose no area.
        if (polygon->Total_Points < 3) return {};
        return [polygon](double x, double y) { return polygon->Inside(x, y); };
    };
}
