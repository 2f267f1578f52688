/*
 * Draws up to six bitmaps per row, one for each box face that has an image. Initialize binds the
 * title, position and size columns the usual way but creates the face columns itself, and
 * Process_Row reads those by hand. Process_Row works in two passes: the first reads the faces and
 * may give up the row, the second draws the faces that were found. It relies on Initialize having
 * run to its end, as the face objects are created there.
 */
#include "compilers/glyphs/GU_ImageCubes.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

const char* const S = "PICCUBE";
// Map positions and keys of the faces, in the order they are written.
const std::array<std::pair<std::size_t, const char*>, 6> Face_Columns = {
    {{8, "TOP_COLUMN"}, {7, "BASE_COLUMN"}, {9, "WEST_COLUMN"}, {10, "EAST_COLUMN"}, {11, "SOUTH_COLUMN"},
     {12, "NORTH_COLUMN"}}};
// Index f means the same face here and in Face_Columns, Faces, drawn and corners, so a change of
// order has to be made in all of them.
const std::array<const char*, 6> Face_Names = {"Top", "Base", "West", "East", "South", "North"};

}  // namespace

TGU_ImageCubes::TGU_ImageCubes(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

TGU_ImageCubes::~TGU_ImageCubes() = default;

void TGU_ImageCubes::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating Image Cubes ...");
    const int title = Column_Of(m, 6, S, "TITLE_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, title)) return;
    DefCol(Title, title, true);
    DefCol(XY, Column_Of(m, 0, S, "X_COLUMN"), Column_Of(m, 1, S, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z, Column_Of(m, 2, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    // Width and depth take the elevation units, not the XY units, so the three box sizes read from
    // the sheet share one unit.
    DefCol(Width, Column_Of(m, 3, S, "WIDTH_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Depth, Column_Of(m, 4, S, "DEPTH_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Height, Column_Of(m, 5, S, "HEIGHT_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    for (std::size_t f = 0; f < Faces.size(); ++f) {
        Faces[f] = std::make_unique<TGatorFile>(this);
        const int c = Column_Of(m, Face_Columns[f].first, S, Face_Columns[f].second);
        // A column outside the data columns, or no grid at all, becomes -1. With one fixed column
        // and ten columns in total, 1 to 9 are kept.
        Faces[f]->column = GatorGrid && c >= GatorGrid->FixedCols() && c < GatorGrid->ColCount() ? c : -1;
        Faces[f]->Validate_Exists = true;
    }
    group_name = Read_Opt_String(S, "OUTPUT_3D_GROUP", "");
    fixed_size = Read_Opt_Bool(S, "FIXED_DIMENSIONS", false);
    Fixed_Width = Read_Opt_Float(S, "WIDTH", 0);
    Fixed_Depth = Read_Opt_Float(S, "DEPTH", 0);
    Fixed_Height = Read_Opt_Float(S, "HEIGHT", 0);
    Transparent = Read_Opt_Bool(S, "TRANSPARENT", false);
    Transparent_Color = Read_Opt_Color(S, "TRANSPARENT_COLOR", 0);
    Tolerance = Read_Opt_Int(S, "TOLERANCE", 0);
    Primary_Group = Zb3D->group(group_name);
}

void TGU_ImageCubes::Process_Row(int GatorRow)
{
    std::array<bool, 6> drawn{};
    for (std::size_t f = 0; f < Faces.size(); ++f) {
        TGatorFile& face = *Faces[f];
        // Cleared first so that a value found in the previous row cannot count for this one.
        face.Found = false;
        const bool ok = face.ProcessValue(GatorRow);
        // A named file that is missing has been reported: the row is left out.
        if (face.Found && !ok) return;
        drawn[f] = face.Found;
    }
    // Halved because the row's point is the box's centre: x = 100 with a width of 20 puts the west
    // and east faces at 90 and 110. The fixed sizes replace the row's values for all three
    // dimensions together.
    const double w = (fixed_size ? Fixed_Width : Width->Value) / 2;
    const double d = (fixed_size ? Fixed_Depth : Depth->Value) / 2;
    const double h = (fixed_size ? Fixed_Height : Height->Value) / 2;
    const double x = XY->X, y = XY->Y, z = Z->Value;
    // Top and base run south-west, north-west, north-east, south-east, as in the horizontal
    // panels; the walls run bottom, top, top, bottom. The corner order decides how the image lies
    // on the face.
    const xyz_type corners[6][4] = {
        {{x - w, y - d, z + h}, {x - w, y + d, z + h}, {x + w, y + d, z + h}, {x + w, y - d, z + h}},
        {{x - w, y - d, z - h}, {x - w, y + d, z - h}, {x + w, y + d, z - h}, {x + w, y - d, z - h}},
        {{x - w, y + d, z - h}, {x - w, y + d, z + h}, {x - w, y - d, z + h}, {x - w, y - d, z - h}},
        {{x + w, y - d, z - h}, {x + w, y - d, z + h}, {x + w, y + d, z + h}, {x + w, y + d, z - h}},
        {{x - w, y - d, z - h}, {x - w, y - d, z + h}, {x + w, y - d, z + h}, {x + w, y - d, z - h}},
        {{x - w, y + d, z - h}, {x - w, y + d, z + h}, {x + w, y + d, z + h}, {x + w, y + d, z - h}},
    };
    // The group is created only after the faces have been read, so a row that is left out leaves
    // no empty group behind.
    TScene_Element* row = Zb3D->group(Primary_Group, Title->Value);
    for (std::size_t f = 0; f < Faces.size(); ++f) {
        if (!drawn[f]) continue;
        const xyz_type* c = corners[f];
        // The top face ignores the tolerance.
        Zb3D->bitmap(
            row, Face_Names[f], Faces[f]->Value, c[0], c[1], c[2], c[3],
            {.Transparent = Transparent, .Transparent_Color = Transparent_Color, .Tolerance = f == 0 ? 0 : Tolerance});
    }
}
