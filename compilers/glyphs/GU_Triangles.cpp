/*
 * Initialize binds ten columns and one option, and Process_Row passes each row straight to the
 * scene as a single triangle. All triangles go directly into the one output group, without a group
 * per row. The scene has to be set before Initialize, which aborts without it.
 */
#include "compilers/glyphs/GU_Triangles.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

void TGU_Triangles::Initialize()
{
    using Glyph_Rows::Column_Of;
    const char* const S = "TRIANGLES_3D";
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating triangles ...");
    const int color = Column_Of(m, 9, S, "COLOR_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, color)) return;
    DefCol(Color, color, true);
    DefCol(XY1, Column_Of(m, 0, S, "X1_COLUMN"), Column_Of(m, 1, S, "Y1_COLUMN"), true, true, Project_Out_XY_Units());
    // In the column map the three X and Y pairs come first, at 0 to 5, then the elevations at 6 to
    // 8 and the colour at 9, so a point's Z does not follow its Y.
    DefCol(Z1, Column_Of(m, 6, S, "Z1_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(XY2, Column_Of(m, 2, S, "X2_COLUMN"), Column_Of(m, 3, S, "Y2_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z2, Column_Of(m, 7, S, "Z2_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(XY3, Column_Of(m, 4, S, "X3_COLUMN"), Column_Of(m, 5, S, "Y3_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z3, Column_Of(m, 8, S, "Z3_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    Outline = Read_Opt_Bool(S, "OUTLINE", false);
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "TRIANGLES3D");
}

void TGU_Triangles::Process_Row(int)
{
    // The scene takes a filled flag, the reverse of the option, so without OUTLINE the triangles
    // are filled.
    Zb3D->Triangle(Primary_Group, "", static_cast<TColor>(Color->Value), 1, 1.0, !Outline, {XY1->X, XY1->Y, Z1->Value},
                   {XY2->X, XY2->Y, Z2->Value}, {XY3->X, XY3->Y, Z3->Value}, 1.0);
}
