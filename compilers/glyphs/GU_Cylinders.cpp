/*
 * Draws one tube per data row between two XYZ points, either in a solid colour or with an image
 * wrapped around it. Initialize reads the TUBES settings and binds just the columns that the
 * chosen Draw_Type and radius mode need; Process_Row then relies on those bindings, so the two
 * must agree on every mode.
 */
#include "compilers/glyphs/GU_Cylinders.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "TUBES";
}

void TGU_Cylinders::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    // The number passed to Column_Of is a slot in External_Columns, paired with a settings key. A
    // caller that fills the list must use this order: X1, Y1, X2, Y2, Z1, Z2, name, colour, image,
    // radius.
    DefCol(Name, Column_Of(m, 6, S, "ID_COLUMN"), false);
    DefCol(P1, Column_Of(m, 0, S, "X1_COLUMN"), Column_Of(m, 1, S, "Y1_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z1, Column_Of(m, 4, S, "Z1_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(P2, Column_Of(m, 2, S, "X2_COLUMN"), Column_Of(m, 3, S, "Y2_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z2, Column_Of(m, 5, S, "Z2_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    Draw_Type = Read_Opt_Int(S, "DRAW_TYPE", 0);
    if (Draw_Type == 0) {
        UniColor = Read_Opt_Color(S, "UNICOLOR_COLOR", 0);
    } else if (Draw_Type == 1) {
        const int c = Column_Of(m, 7, S, "VARICOLOR_COLUMN");
        if (!Glyph_Rows::Check_Required(*this, c)) return;
        DefCol(VariColor, c, true);
    } else if (Draw_Type == 2) {
        UniImage = Read_Opt_Filename(S, "UNIIMAGE_FILE", "");
    } else if (Draw_Type == 3) {
        const int c = Column_Of(m, 8, S, "VARIMAGE_COLUMN");
        if (!Glyph_Rows::Check_Required(*this, c)) return;
        DefCol(VariImage, c, true);
    }
    if (Draw_Type == 2 || Draw_Type == 3) {
        Stretch = Read_Opt_Bool(S, "STRETCH_IMAGE", false);
        if (!Stretch) {
            Length = Read_Opt_Float(S, "IMAGE_LENGTH", 0);
            // The tiling loop in Process_Row advances by Length, so with zero it would never reach
            // the end of the tube.
            if (Length <= 0) {
                Current_Logger->Add("Error: The tube image length must be greater than zero to tile the images.");
                AbortProcessing();
                return;
            }
        }
    }
    Uniform_Radius = Read_Opt_Bool(S, "UNIFORM_RADIUS", false);
    if (Uniform_Radius)
        Fixed_Radius = Read_Opt_Float(S, "RADIUS", 0);
    else
        DefCol(Radius, Column_Of(m, 9, S, "RADIUS_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    // The group is requested last, after every check that can stop the setup.
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "TUBES3D");
}

void TGU_Cylinders::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Name);
    const xyz_type a{P1->X, P1->Y, Z1->Value};
    const xyz_type b{P2->X, P2->Y, Z2->Value};
    const double radius = Uniform_Radius ? Fixed_Radius : Radius->Value;
    if (Draw_Type == 0 || Draw_Type == 1) {
        const TColor color = Draw_Type == 0 ? UniColor : static_cast<TColor>(VariColor->Value);
        Zb3D->cylinder(Primary_Group, name, true, color, a, b, radius, 1.0);
        return;
    }
    // Any other Draw_Type draws nothing.
    if (Draw_Type != 2 && Draw_Type != 3) return;
    const std::string& image = Draw_Type == 2 ? UniImage : VariImage->Value;
    if (Stretch) {
        Zb3D->Wrap_Bitmap_Around_Cylinder(Primary_Group, name, image, a, b, radius, 2);
        return;
    }
    double azimuth = 0, plunge = 0, total = 0;
    XYZ_Azimuth_Plunge(a, b, azimuth, plunge, total);
    xyz_type s = a;
    double covered = 0;
    for (;;) {
        // A tube of 25 with Length 10 gets tiles of 10, 10 and 5. A tube of 20 gets exactly two,
        // because the strict comparison marks the second as last and no empty tile follows. A tube
        // of zero length still makes one pass, with a tile of 0.
        const bool last = !(total > covered + Length);
        const double tile = last ? total - covered : Length;
        covered += tile;
        xyz_type e{};
        Offset_XYZ_By_Azimuth_Inclination(s, azimuth, plunge, tile, e);
        Zb3D->Wrap_Bitmap_Around_Cylinder(Primary_Group, name, image, s, e, radius, 2);
        // Each tile starts where the previous one ended, so the images join without gaps.
        s = e;
        if (last) break;
    }
}
