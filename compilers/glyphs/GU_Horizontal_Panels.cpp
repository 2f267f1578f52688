/*
 * Places one image per row as a four-cornered bitmap. Initialize binds the columns, using
 * External_Columns positions or option keys, and reads the image settings once, so the rows share
 * them and one group. Process_Row passes the current column values on to the scene object.
 */
#include "compilers/glyphs/GU_Horizontal_Panels.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

void TGU_HorPanels::Initialize()
{
    using Glyph_Rows::Column_Of;
    const char* const S = "H_PANELS";
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    DefCol(Layer_Name, Glyph_Rows::Optional_Column(*this, Column_Of(m, 10, S, "NAME_COLUMN")), false);
    // The file column is checked before it is bound, since a row has nothing to draw without an
    // image; the layer name stays optional.
    const int file = Column_Of(m, 9, S, "FILE_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, file)) return;
    DefCol(File_Name, file, true);
    DefCol(P1, Column_Of(m, 0, S, "X1_COLUMN"), Column_Of(m, 1, S, "Y1_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(P2, Column_Of(m, 2, S, "X2_COLUMN"), Column_Of(m, 3, S, "Y2_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(P3, Column_Of(m, 4, S, "X3_COLUMN"), Column_Of(m, 5, S, "Y3_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(P4, Column_Of(m, 6, S, "X4_COLUMN"), Column_Of(m, 7, S, "Y4_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z, Column_Of(m, 8, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    // The group name is read from HPANELS while the other options are in H_PANELS; these are two
    // separate sections.
    Group_Name = Read_Opt_String("HPANELS", "OUTPUT_3D_GROUP", "");
    Primary_Group = Zb3D->group(Group_Name);
    Transparent = Read_Opt_Bool(S, "TRANSPARENT", false);
    Transparent_Color = Read_Opt_Color(S, "TRANSPARENT_COLOR", 0);
    Tolerance = Read_Opt_Int(S, "TOLERANCE", 0);
}

void TGU_HorPanels::Process_Row(int GatorRow)
{
    // One elevation serves all four corners, which keeps the panel level.
    const double z = Z->Value;
    Zb3D->bitmap(Primary_Group, Glyph_Rows::Row_Name(GatorRow, Layer_Name), File_Name->Value, {P1->X, P1->Y, z},
                 {P2->X, P2->Y, z}, {P3->X, P3->Y, z}, {P4->X, P4->Y, z},
                 {.Transparent = Transparent, .Transparent_Color = Transparent_Color, .Tolerance = Tolerance});
}
