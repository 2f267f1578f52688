#include "compilers/symbolmaps/Symbol_Map.h"

#include "compilers/symbolmaps/Strike_Dip_Map.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/Mask_Object.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

const std::string S = "SYMAP";

}  // namespace

TSymbol_Map_Compiler::TSymbol_Map_Compiler(int aCommand, TSuperGrid* aSuperGrid, int aX_Column, int aY_Column)
    : Command(aCommand), SuperGrid(aSuperGrid),
      X_Column(aX_Column < 0 ? Read_Opt_Int(S, "X_COLUMN", 0) : aX_Column),
      Y_Column(aY_Column < 0 ? Read_Opt_Int(S, "Y_COLUMN", 0) : aY_Column)
{
}

bool TSymbol_Map_Compiler::Process()
{
    if (!Zb2D) {
        Current_Logger->Add("Error: Unable to create symbol map because no 2D diagram is available.");
        return false;
    }
    if (!SuperGrid) {
        Current_Logger->Add("Error: Unable to create symbol map because no datasheet is available.");
        return false;
    }
    Current_Logger->Add("Extracting data for point symbols and/or labels ...");
    int z_column = -1, minimum = 1;
    if (Read_Opt_Bool(S, "INCLUDE_Z", false) && Read_Opt_Bool("SPATIAL_FILTER", "ACTIVE", false) &&
        Read_Opt_Bool("SPATIAL_FILTER", "Z_FILTER", false)) {
        z_column = Read_Opt_Int(S, "Z_COLUMN", -1);
        if (z_column < 2 || z_column >= SuperGrid->ColCount()) {
            Current_Logger->Add("Error: Select a valid Z (Elevation) column for point-symbol spatial filtering.");
            return false;
        }
        minimum = 0;
    }
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, z_column, -1, -1, minimum, false, points,
                                    "point symbols") ||
        Global_Abort_Requested())
        return false;
    if (points.Population == 0) {
        // The map still shows that the filter left nothing: its layer is there, empty.
        Zb2D->LayerNumber(Layer_Name);
        Current_Logger->Add("No point symbols fall within the spatial filter.");
        return true;
    }
    TPointMap map;
    map.Zb2D = Zb2D;
    map.use_preset_range_for_size = true;
    map.Project_Size = Project ? std::hypot(Project->X.Max - Project->X.Min, Project->Y.Max - Project->Y.Min) : 0;
    map.Create_Symbol_Map(points, SuperGrid, Zb2D->LayerNumber(Layer_Name));
    if (Global_Abort_Requested()) return false;
    if (Command != 188 && Read_Opt_Bool(S, "PLOT_STRIKE_DIP", false)) {
        TStrike_Dip_Map_Compiler dips(Command, SuperGrid);
        dips.Zb2D = Zb2D;
        dips.Override_XY = true;
        dips.X_Column = X_Column;
        dips.Y_Column = Y_Column;
        // With the Z filter only the rows that survived it get a symbol.
        dips.Filter_Rows = z_column >= 0;
        dips.Allowed_Rows = points.ID;
        dips.Layer_Number = Zb2D->LayerNumber(Layer_Name + ".Strike & Dip");
        if (!dips.ProcessMe()) return false;
    }
    Current_Logger->Add("Symbol map has been created.");
    return true;
}
