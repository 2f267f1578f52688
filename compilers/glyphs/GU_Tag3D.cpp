/*
 * Add_3D_Tags chooses the grid, sets up one TGU_Tag3D on the stack and runs its ProcessMe, which
 * binds columns, reads options and creates the spatial filter before the rows go through
 * Process_Row. The filter lives only for the run: Finalize drops it after success, and the
 * object's destructor does so after a failure. The scene is borrowed and has to be set before
 * ProcessMe, which otherwise answers false.
 */
#include "compilers/glyphs/GU_Tag3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Data_Source.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "TAG3D";
constexpr double No_Depth = -1e27;

// The scene's text orientation code of an ANGLE choice: 1 and 2 swap places.
int Angle_Code(int Angle)
{
    switch (Angle) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}
}  // namespace

TGU_Tag3D::TGU_Tag3D(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

// Defined here, where TSpatial_Filter is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TGU_Tag3D::~TGU_Tag3D() = default;

bool TGU_Tag3D::ProcessMe()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) return false;
    DefCol(XY, Column_Of(m, 0, S, "X_COLUMN"), Column_Of(m, 1, S, "Y_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z, Column_Of(m, 2, S, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Z_Label, Column_Of(m, 3, S, "Z_LABEL_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Label_Data, Glyph_Rows::Optional_Column(*this, Column_Of(m, 4, S, "LABEL_COLUMN")), false);
    Label_Font = Read_Opt_Font3d(S, "FONT");
    Label_Angle = Angle_Code(Read_Opt_Int(S, "ANGLE", 0));
    Offset = Read_Opt_Float(S, "OFFSET", 0);
    Line_Style = Read_Opt_LType(S, "LINESTYLE");
    Cone_Radius = Read_Opt_Float(S, "CONE_RADIUS", 0);
    Cone_Height = Read_Opt_Float(S, "CONE_HEIGHT", 0);
    if (Aborting) return false;
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "TAG3D");
    // Process_Row dereferences the filter for each row, so it has to exist before DoProcessing.
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    const bool ok = DoProcessing();
    if (ok) Finalize();
    return ok;
}

void TGU_Tag3D::Process_Row(int)
{
    const xyz_type a{XY->X, XY->Y, Z->Value};
    xyz_type b{XY->X, XY->Y, Z_Label->Value};
    const xyz_type c{XY->X, XY->Y, Z->Value + Cone_Height};
    // The test uses the tagged point itself, so the label elevation and Offset have no influence
    // on whether a tag is drawn.
    if (Spatial_Filter->Is_Spatially_Filtered(a.X, a.Y, a.Z, No_Depth)) return;
    Zb3D->Cone(Primary_Group, "", Cone_Radius, Line_Style.Color, c, a, 1.0);
    Zb3D->line(Primary_Group, "", Line_Style.Color, Line_Style.Width, Line_Style.Style, c, b);
    // Offset is added after the leader is drawn, so it moves only the label. With Z 100, a cone
    // height of 5, a label elevation of 120 and an offset of 2, the cone spans 105 to 100, the
    // leader 105 to 120, and the label sits at 122.
    b.Z += Offset;
    // A row without a label value still gets its cone and leader, with empty label text.
    Zb3D->Lab(Primary_Group, b, b, Label_Data->Found ? Label_Data->Value : std::string(), Label_Font, false,
              Label_Angle);
}

bool TGU_Tag3D::Finalize()
{
    Spatial_Filter.reset();
    return TDataGator::Finalize();
}

bool Add_3D_Tags(Zb3D_Object& Scene, TSuperGrid* Grid)
{
    // This owns a loaded grid while the tags hold only a plain pointer to it. Being declared
    // before them, it is destroyed after them.
    std::unique_ptr<TSuperGrid> source;
    std::vector<int> columns;
    const int kind = Read_Opt_Int(S, "DATA_SOURCE", 0);
    if (kind == 1 || kind == 2) {
        if (!Load_Command_Data_Source(1045, S, source, columns) || !source) return false;
        Grid = source.get();
    }
    TGU_Tag3D tags(1045, Grid);
    tags.External_Columns = std::move(columns);
    tags.Zb3D = &Scene;
    const bool ok = tags.ProcessMe();
    if (!ok) Current_Logger->Add("ERROR: Unable to add 3D tags.");
    return ok;
}
