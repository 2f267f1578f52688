// The start-up hooks of the modelling libraries (Startup_Hooks.h); apart from the others because
// some of their headers do not stand together in one file.
#include "tests/shell/Startup_Hooks.h"

#include "modelling/Contour_Levels.h"
#include "modelling/Contours.h"
#include "modelling/GetOps.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Grid_Size.h"
#include "modelling/Harmonize.h"
#include "modelling/Litho_Random.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Unit_Maps.h"
#include "modelling/Vario_Edit.h"

#include <string>
#include <utility>

// Reports the modelling hooks, all of them read by a swap: single functions through Swapped_In,
// structs through Swapped_Out and then field by field. Each swap is complete before the next
// begins, so the order of the lines affects only the order of the parts in the vector. No
// modelling work may run at the same time, since it could meet an empty hook. The window parameter
// is not used.
void Add_Modelling_Hook_Parts(std::vector<THook_Part>& Parts, TVN&)
{
    const auto add = [&Parts](const std::string& Name, bool On) { Parts.push_back({Name, On}); };
    add("Set_Clip_Polygon_Reader", Swapped_In(Set_Clip_Polygon_Reader));
    add("Set_Contour_Table_Reader", Swapped_In(Set_Contour_Table_Reader));
    add("Set_Faulted_Solids_Rule", Swapped_In(Set_Faulted_Solids_Rule));
    add("Set_Grid_Map_3D_Renderer", Swapped_In(Set_Grid_Map_3D_Renderer));
    add("Set_Grid_Size_Dialog", Swapped_In(Set_Grid_Size_Dialog));
    add("Set_Harmonize_Window", Swapped_In(Set_Harmonize_Window));
    add("Set_Litho_Random_Source", Swapped_In(Set_Litho_Random_Source));
    add("Set_Solid_Dimensions_Window", Swapped_In(Set_Solid_Dimensions_Window));
    add("Set_Unit_Map_Renderer", Swapped_In(Set_Unit_Map_Renderer));
    add("Set_Unit_Type_Source", Swapped_In(Set_Unit_Type_Source));
    add("Set_Variogram_Editor", Swapped_In(Set_Variogram_Editor));
    {
        // These fields are tested for being filled, not called, so a part that reads true says
        // that the rule is there, not that it allows the feature.
        const TModPlot_Command_Features s = Swapped_Out(Set_ModPlot_Command_Features);
        add("Set_ModPlot_Command_Features.Allows_Skirt", static_cast<bool>(s.Allows_Skirt));
        add("Set_ModPlot_Command_Features.Allows_Grid_Vectors", static_cast<bool>(s.Allows_Grid_Vectors));
        add("Set_ModPlot_Command_Features.Allows_Grid_Cells", static_cast<bool>(s.Allows_Grid_Cells));
        add("Set_ModPlot_Command_Features.Allows_Faulted_Contours", static_cast<bool>(s.Allows_Faulted_Contours));
    }
    {
        // Both fields come from the same swap, so they describe the struct at one moment.
        const TRender_Fault_Source s = Swapped_Out(Set_Render_Fault_Source);
        add("Set_Render_Fault_Source.Segments", static_cast<bool>(s.Segments));
        add("Set_Render_Fault_Source.Rebuild_For_Grid", static_cast<bool>(s.Rebuild_For_Grid));
    }
    {
        // Table_Exists is also a field of the diagram group's project tables; the setter's name in
        // front of the dot keeps the two parts apart in the shared vector.
        const TMap_Clip_Polygon_Source s = Swapped_Out(Set_Map_Clip_Polygon_Source);
        add("Set_Map_Clip_Polygon_Source.Table_Exists", static_cast<bool>(s.Table_Exists));
        add("Set_Map_Clip_Polygon_Source.Table_Rows", static_cast<bool>(s.Table_Rows));
        add("Set_Map_Clip_Polygon_Source.Vndat_Points", static_cast<bool>(s.Vndat_Points));
    }
}
