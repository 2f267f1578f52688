/*
 * Draws each row as a tube and a cone in a group of its own, with a label on request. Initialize
 * binds the columns, turns the percentage options into project sizes and, when colours follow
 * length, gathers the length statistics. Process_Row then finds the shaft end and the tip by two
 * offsets along the same direction.
 */
#include "compilers/glyphs/GU_Pointer_Diagram.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/UniStats.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {
const char* const S = "POINTERS";
}

void TGU_Pointers::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating 3D arrows ...");
    Fixed_Color = Read_Opt_Bool(S, "FIXED_COLOR", false);
    Plot_Labels = Read_Opt_Bool(S, "PLOT_LABELS", false);
    const int title = Column_Of(m, 6, S, "ID_COLUMN");
    // Labels show the row's name, so the name column is required only when they are drawn.
    if (Plot_Labels) {
        if (!Glyph_Rows::Check_Required(*this, title)) return;
        DefCol(Title, title, true);
    } else {
        DefCol(Title, Glyph_Rows::Optional_Column(*this, title), false);
    }
    // The colour column is bound only in this mode; otherwise Color stays null and Process_Row
    // must not read it.
    if (Fixed_Color) {
        const int color = Column_Of(m, 7, S, "COLOR_COLUMN");
        if (!Glyph_Rows::Check_Required(*this, color)) return;
        DefCol(Color, color, true);
    }
    DefCol(XY, Column_Of(m, 0, S, "X_COLUMN"), Column_Of(m, 1, S, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z, Column_Of(m, 2, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Direction, Column_Of(m, 3, S, "DIRECTION_COLUMN"), true, false, Units_Undefined);
    DefCol(Inclination, Column_Of(m, 4, S, "INCLINATION_COLUMN"), true, false, Units_Undefined);
    DefCol(Length, Column_Of(m, 5, S, "LENGTH_COLUMN"), true, true, Project_Out_Z_Units());
    Length_Multiplier = Read_Opt_Float(S, "LENGTH_MULTIPLIER", 0);
    Font = Read_Opt_Font3d(S, "FONT");
    // Options are percentages: with a 3D size of 500 the factor is 5, and a TUBE_RADIUS of 2
    // becomes 10. Without a project the factor is 0 and so are all the sizes and offsets below.
    const double size = (Project ? Project->Size(Size_3D) : 0) * 0.01;
    Tube_Radius = Read_Opt_Float(S, "TUBE_RADIUS", 0) * size;
    Cone_Radius = Read_Opt_Float(S, "CONE_RADIUS", 0) * size;
    Cone_Height = Read_Opt_Float(S, "CONE_HEIGHT", 0) * size;
    X_Offset = Read_Opt_Float(S, "X_OFFSET", 0) * size;
    Y_Offset = Read_Opt_Float(S, "Y_OFFSET", 0) * size;
    Z_Offset = Read_Opt_Float(S, "Z_OFFSET", 0) * size;
    if (Aborting) return;
    // Colouring by length needs the minimum and range of the whole column before the first row,
    // and Length must already be bound to supply its column number.
    if (!Fixed_Color) {
        Compute_Column_Stats(Length->column, false, 0, false, 0, nullptr);
        Min_Length = Column_Stats->Min;
        Length_Range = Column_Stats->Range;
    }
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "POINTERS3D");
}

void TGU_Pointers::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Title);
    // The colour uses the raw length, on the same scale as the column statistics; the multiplier
    // affects only the drawn length.
    const TColor color = Fixed_Color ? static_cast<TColor>(Color->Value)
                                     : Glyph_Rows::Length_Color(Length->Value, Min_Length, Length_Range);
    const xyz_type p{XY->X, XY->Y, Z->Value};
    // A length of 4 with a multiplier of 2.5 gives 10; with a cone height of 3 the shaft ends at 7
    // and the tip lies at 10.
    const double L = Length->Value * Length_Multiplier;
    xyz_type q{}, t{};
    // The cone's height is part of the arrow's length; a cone taller than the arrow turns the
    // shaft backward but keeps the tip at the length.
    Offset_XYZ_By_Azimuth_Inclination(p, Direction->Value, Inclination->Value, L - Cone_Height, q);
    Offset_XYZ_By_Azimuth_Inclination(q, Direction->Value, Inclination->Value, Cone_Height, t);
    TScene_Element* row = Zb3D->group(Primary_Group, name);
    Zb3D->cylinder(row, "Cylinder", true, color, p, q, Tube_Radius, 1.0);
    Zb3D->Cone(row, "Cone", Cone_Radius, color, q, t, 1.0);
    // The label is tied to the arrow's start point p, not its tip, and moved from there by the
    // offsets.
    if (Plot_Labels) Zb3D->Lab(row, p, {p.X + X_Offset, p.Y + Y_Offset, p.Z + Z_Offset}, name, Font, true, 0);
}
