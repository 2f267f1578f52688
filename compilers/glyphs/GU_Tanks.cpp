/*
 * Both classes follow the same path: Initialize binds the columns and makes the output group, then
 * Process_Row draws a cylinder between two axis ends inside a group of its own and, if asked, a
 * label through the shared Label helper. They differ in how the second axis end is found, from a
 * second map point or from a height, and in where the label is anchored. The scene has to be set
 * before Initialize, which aborts without it.
 */
#include "compilers/glyphs/GU_Tanks.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

using Glyph_Rows::Column_Of;

namespace {

// Only the elevation differs between the two points handed to the scene: an anchor at 100 with an
// offset of 3 gives 100 and 103.
void Label(Zb3D_Object& Scene, TScene_Element* Group, const xyz_type& Anchor, double Offset, const std::string& Name,
           const Font3d& Font)
{
    Scene.Lab(Group, Anchor, {Anchor.X, Anchor.Y, Anchor.Z + Offset}, Name, Font, true, 0);
}

}  // namespace

void TGU_HorTanks::Initialize()
{
    const char* const S = "H_TANKS";
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    // The name is bound as not required, and Process_Row leaves the choice of a row's name to
    // Row_Name, which also gets the row number.
    DefCol(Tank_Name, Column_Of(m, 8, S, "ID_COLUMN"), false);
    DefCol(P1, Column_Of(m, 0, S, "X1_COLUMN"), Column_Of(m, 1, S, "Y1_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(P2, Column_Of(m, 2, S, "X2_COLUMN"), Column_Of(m, 3, S, "Y2_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z1, Column_Of(m, 4, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    // Radius and Offset use the elevation units rather than the map units because Process_Row adds
    // them to Z1 to place the label.
    DefCol(Radius, Column_Of(m, 5, S, "RADIUS_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Offset, Column_Of(m, 6, S, "OFFSET_COLUMN"), true, true, Project_Out_Z_Units());
    const int color = Column_Of(m, 7, S, "COLOR_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, color)) return;
    DefCol(Color, color, true);
    // Stopping here keeps an aborted set-up from creating the output group.
    if (Aborting) return;
    Plot_Labels = Read_Opt_Bool(S, "PLOT_LABELS", false);
    Font = Read_Opt_Font3d(S, "FONT");
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "HTANKS");
}

void TGU_HorTanks::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Tank_Name);
    const xyz_type a{P1->X, P1->Y, Z1->Value};
    // Both ends share Z1, so the axis is always level.
    const xyz_type b{P2->X, P2->Y, Z1->Value};
    TScene_Element* row = Zb3D->group(Primary_Group, name);
    Zb3D->cylinder(row, "Tank", true, static_cast<TColor>(Color->Value), a, b, Radius->Value, 1.0);
    if (!Plot_Labels) return;
    // The top of the shell at mid-length.
    const xyz_type anchor{(a.X + b.X) / 2, (a.Y + b.Y) / 2, a.Z + Radius->Value};
    // Ends at (0, 0) and (10, 0), an elevation of 50, a radius of 2 and an offset of 3 anchor the
    // label at (5, 0, 52) and raise it to 55.
    Label(*Zb3D, row, anchor, Offset->Value, name, Font);
}

void TGU_VertTanks::Initialize()
{
    const char* const S = "V_TANKS";
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    // The map positions differ from those of the horizontal tanks: a single point and a height
    // leave the colour at 6 and the name at 7, so a column map made for one class does not fit the
    // other.
    DefCol(Tank_Name, Column_Of(m, 7, S, "ID_COLUMN"), false);
    DefCol(P1, Column_Of(m, 0, S, "X_COLUMN"), Column_Of(m, 1, S, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z1, Column_Of(m, 2, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Radius, Column_Of(m, 3, S, "RADIUS_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Height, Column_Of(m, 4, S, "HEIGHT_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Offset, Column_Of(m, 5, S, "OFFSET_COLUMN"), true, true, Project_Out_Z_Units());
    const int color = Column_Of(m, 6, S, "COLOR_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, color)) return;
    DefCol(Color, color, true);
    if (Aborting) return;
    Plot_Labels = Read_Opt_Bool(S, "PLOT_LABELS", false);
    Font = Read_Opt_Font3d(S, "FONT");
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "VTANKS");
}

void TGU_VertTanks::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Tank_Name);
    const xyz_type a{P1->X, P1->Y, Z1->Value};
    // The height is signed: from a base at 20, a height of 8 puts this end at 28 and a height of
    // -8 puts it at 12.
    const xyz_type b{a.X, a.Y, a.Z + Height->Value};
    TScene_Element* row = Zb3D->group(Primary_Group, name);
    Zb3D->cylinder(row, "Tank", true, static_cast<TColor>(Color->Value), a, b, Radius->Value, 1.0);
    // The anchor is the axis end itself, so the radius plays no part here, unlike for the
    // horizontal tanks.
    if (Plot_Labels) Label(*Zb3D, row, b, Offset->Value, name, Font);
}
