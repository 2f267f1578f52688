/*
 * Draws datasheet rows as one chain of cylinders in a 3D scene. Initialize reads the columns and
 * the style and restarts the chain; Process_Row then joins each row's point to the one kept in
 * Previous, so the row order shapes the line. Zb3D must be set before the run starts.
 */
#include "compilers/surfaces/Polyline_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

namespace {
const char* const Section = "POLYLINE_3D";
}

TPolyline_3D_Compiler::TPolyline_3D_Compiler(int user_op_type, TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
}

void TPolyline_3D_Compiler::Initialize()
{
    // Only External_X is tested, so the three external columns must be set together.
    if (External_X > 0) {
        DefCol(XY, External_X, External_Y, true, true, Project_Out_XY_Units());
        DefCol(Elevation, External_Z, true, true, Project_Out_Z_Units());
    } else {
        DefCol(XY, Section, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(Elevation, Section, "Z_COLUMN", true, true, Project_Out_Z_Units());
    }
    Title = Read_Opt_String("PLINE3D", "OUTPUT_3D_GROUP", "");
    Radius = Read_Opt_Float(Section, "RADIUS", 0.0);
    Color = static_cast<TColor>(Read_Opt_Int(Section, "COLOR", 0));
    // Without a scene there is nothing to draw into; the walk would only lose the segments.
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Primary_Group = Zb3D->group(Title);
    First_Point = true;
}

void TPolyline_3D_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!XY || !Elevation || !Zb3D) return;
    const xyz_type p{XY->X, XY->Y, Elevation->Value};
    // The first point only starts the chain: four points give three cylinders.
    if (!First_Point) Zb3D->cylinder(Primary_Group, "Segment", true, Color, Previous, p, Radius, 1.0);
    Previous = p;
    First_Point = false;
}
