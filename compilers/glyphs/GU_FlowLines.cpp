/*
 * Turns rows into tubes by remembering the previous row's point and path name. Initialize binds
 * the columns and resets that memory; Process_Row either opens an element for a new path or joins
 * the remembered point to the current one. The order of the rows therefore decides the result.
 */
#include "compilers/glyphs/GU_FlowLines.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

void TGU_FlowLines::Initialize()
{
    using Glyph_Rows::Column_Of;
    const char* const S = "FLOWLINE";
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    const int path = Column_Of(m, 3, S, "PATH_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, path)) return;
    DefCol(Path, path, true);
    DefCol(XY, Column_Of(m, 0, S, "X_COLUMN"), Column_Of(m, 1, S, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z, Column_Of(m, 2, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Color, Glyph_Rows::Optional_Column(*this, Column_Of(m, 4, S, "COLOR_COLUMN")), false);
    if (Aborting) return;
    Radius = Read_Opt_Float(S, "RADIUS", 0);
    Primary_Group = Zb3D->group("Flowlines");
    x_previous = y_previous = z_previous = -1;
    previous_path = "Undefined";
    // A null Sub_Group makes the first row open an element even if its path is named "Undefined".
    Sub_Group = nullptr;
}

void TGU_FlowLines::Process_Row(int)
{
    const TColor color = Color->Found ? static_cast<TColor>(Color->Value) : 0;
    const xyz_type p{XY->X, XY->Y, Z->Value};
    // Paths A, A, B, A, A give three elements with one, no and one tube: an opening row only
    // stores its point, and a tube takes its colour from the row at its far end.
    if (!Sub_Group || Path->Value != previous_path) {
        Sub_Group = Zb3D->cylinders_start(Primary_Group, "Path: " + Path->Value, true, 1.0);
        previous_path = Path->Value;
    } else {
        Zb3D->cylinders_add(Sub_Group, color, {x_previous, y_previous, z_previous}, p, Radius);
    }
    x_previous = p.X;
    y_previous = p.Y;
    z_previous = p.Z;
}
