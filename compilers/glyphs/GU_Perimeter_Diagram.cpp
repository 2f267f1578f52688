/*
 * Collects the whole wall in one vertex element. Initialize opens the element and Process_Row
 * appends two points per row to it, so the row order of the datasheet is the order along the wall.
 */
#include "compilers/glyphs/GU_Perimeter_Diagram.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

void TGU_PerimPlot::Initialize()
{
    const char* const S = "PERIMETER_3D";
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating 3D perimeter ...");
    // External_X alone decides the source of all four columns, so the four External fields have to
    // be set together.
    const bool external = External_X > 0;
    const auto column = [&](int External, const char* Key) { return external ? External : Read_Opt_Int(S, Key, 0); };
    DefCol(XY, column(External_X, "X_COLUMN"), column(External_Y, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z_Min, column(External_Min, "Z_MIN_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Z_Max, column(External_Max, "Z_MAX_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    color = Read_Opt_Int(S, "COLOR", 0);
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "PERIMETER3D");
    Secondary_Group = Zb3D->TriList_Start(Primary_Group, "Vertices", color, 1.0);
}

void TGU_PerimPlot::Process_Row(int)
{
    // Lower before upper in each row: two rows give lower 1, upper 1, lower 2, upper 2.
    Zb3D->vertex(Secondary_Group, {XY->X, XY->Y, Z_Min->Value});
    Zb3D->vertex(Secondary_Group, {XY->X, XY->Y, Z_Max->Value});
}
