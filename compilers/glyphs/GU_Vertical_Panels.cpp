/*
 * Initialize reads the image and margin options, binds the columns and, when a profile is wanted,
 * loads the grid once for all rows. Process_Row builds the four corners, lets the margins move
 * them, draws the image and then samples the grid along the resulting panel to lay the tube. The
 * margin columns and the grid are optional, and Process_Row tests the same flags as Initialize
 * before touching them. Finalize releases the grid once the rows are done.
 */
#include "compilers/glyphs/GU_Vertical_Panels.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "coords/Image_Georeference.h"
#include "core/Zap_Types.h"
#include "datasheet/Project_Frame.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Profile.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "V_PANELS";
const char* const M = "VERTICAL_IMAGE";
}  // namespace

TGU_VertPanels::TGU_VertPanels(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

// Defined here because the header only forward-declares TVN_Grid, and unique_ptr needs the
// complete type to delete the grid.
TGU_VertPanels::~TGU_VertPanels() = default;

void TGU_VertPanels::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Group_Name = Read_Opt_String("VPANELS", "OUTPUT_3D_GROUP", "");
    Transparent = Read_Opt_Bool(S, "TRANSPARENT", false);
    Transparent_Color = Read_Opt_Color(S, "TRANSPARENT_COLOR", 0);
    Tolerance = Read_Opt_Int(S, "TOLERANCE", 0);
    Primary_Group = Zb3D->group(Group_Name);
    Margins = Read_Opt_Bool(M, "MARGINS", false);
    Uniform_Margins = Read_Opt_Bool(M, "UNIFORM_MARGINS", false);
    Left_Margin = Read_Opt_Int(M, "LEFT_MARGIN", 0);
    Right_Margin = Read_Opt_Int(M, "RIGHT_MARGIN", 0);
    Top_Margin = Read_Opt_Int(M, "TOP_MARGIN", 0);
    Base_Margin = Read_Opt_Int(M, "BASE_MARGIN", 0);
    DefCol(Layer_Name, Glyph_Rows::Optional_Column(*this, Column_Of(m, 7, S, "NAME_COLUMN")), false);
    const int file = Column_Of(m, 6, S, "FILE_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, file)) return;
    DefCol(File_Name, file, true);
    DefCol(P1, Column_Of(m, 0, S, "X1_COLUMN"), Column_Of(m, 1, S, "Y1_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(P2, Column_Of(m, 2, S, "X2_COLUMN"), Column_Of(m, 3, S, "Y2_COLUMN"), true, true, Project_Out_XY_Units());
    DefCol(Z1, Column_Of(m, 4, S, "Z1_COLUMN"), true, true, Project_Out_Z_Units());
    DefCol(Z2, Column_Of(m, 5, S, "Z2_COLUMN"), true, true, Project_Out_Z_Units());
    if (Aborting) return;
    // Outside this case the four margin column pointers stay null, so Process_Row may read them
    // only under the same two conditions.
    if (Margins && !Uniform_Margins) {
        // Each entry holds the address of a member pointer, so DefCol below fills the member
        // itself. The table's order fixes the map positions: left 8, right 9, top 10, base 11.
        const std::pair<TGatorInteger**, const char*> margins[] = {{&Left_Column, "LEFT_MARGIN_COLUMN"},
                                                                   {&Right_Column, "RIGHT_MARGIN_COLUMN"},
                                                                   {&Top_Column, "TOP_MARGIN_COLUMN"},
                                                                   {&Base_Column, "BASE_MARGIN_COLUMN"}};
        for (std::size_t k = 0; k < 4; ++k) {
            const int c = Column_Of(m, 8 + k, M, margins[k].second);
            if (!Glyph_Rows::Check_Required(*this, c)) return;
            DefCol(*margins[k].first, c, true);
        }
    }
    Include_Grid_Profile = Read_Opt_Bool(S, "INCLUDE_GRID_PROFILE", false);
    Grid_Name = Read_Opt_Filename(S, "GRID_NAME", "");
    Tube_Color = Read_Opt_Color(S, "TUBE_COLOR", 0);
    Tube_Radius = Read_Opt_Float(S, "TUBE_RADIUS", 0);
    if (Include_Grid_Profile) {
        Grid = std::make_unique<TVN_Grid>();
        // The panels are still drawn without the tube; the log says why it is missing.
        TZap_Conversion_Result result;
        if (!Load_Grid_Logged(Grid.get(), Grid_Name, "vertical-panel profile grid", &result, false)) {
            for (int i = 0; i < result.Message_Count(); ++i)
                if (result.Messages(i).Kind != mk_Info)
                    Current_Logger->Add(TZap_Conversion_Result::Labelled(result.Messages(i)));
            // Dropping the grid and clearing the flag turns off the tube for the whole run without
            // aborting it.
            Grid.reset();
            Include_Grid_Profile = false;
        }
    }
}

void TGU_VertPanels::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Layer_Name);
    // The corners run round the panel: P1 at Z1, P1 at Z2, P2 at Z2, P2 at Z1. Entries 0 and 2 are
    // thus diagonal opposites, which the profile below relies on to get both map ends.
    xyz_type corners[4] = {{P1->X, P1->Y, Z1->Value},
                           {P1->X, P1->Y, Z2->Value},
                           {P2->X, P2->Y, Z2->Value},
                           {P2->X, P2->Y, Z1->Value}};
    if (Margins) {
        if (!Uniform_Margins) {
            // Per-row values overwrite the fields that hold the uniform options, so the call below
            // reads one set of margins in either case.
            Left_Margin = Left_Column->Value;
            Right_Margin = Right_Column->Value;
            Top_Margin = Top_Column->Value;
            Base_Margin = Base_Column->Value;
        }
        // The corners are changed in place, so the image and the profile both use the enlarged
        // panel. A refusal skips this row and the run goes on.
        if (!Apply_Image_Margins(File_Name->Value, corners, Left_Margin, Right_Margin, Top_Margin, Base_Margin))
            return;
    }
    const xyz_type &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
    Zb3D->bitmap(Primary_Group, name, File_Name->Value, a, b, c, d,
                 {.Transparent = Transparent, .Transparent_Color = Transparent_Color, .Tolerance = Tolerance});
    if (!Include_Grid_Profile || !Grid) return;
    std::vector<TProfile_Point> samples;
    // The image is already drawn by now, so a failed sampling costs the row only its tube.
    if (!Sample_Grid_Profile(*Grid, a.X, a.Y, c.X, c.Y, samples, 0, true)) return;
    TScene_Element* tube = Zb3D->cylinders_start(Primary_Group, "Grid Profile", true, 1.0);
    // Each piece joins two neighbouring samples, and a null at either end drops it: of five
    // samples with the third null, only the pieces 1 to 2 and 4 to 5 remain. Fewer than two
    // samples give no piece.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const TProfile_Point &p = samples[i - 1], &q = samples[i];
        if (p.Null || q.Null) continue;
        Zb3D->cylinders_add(tube, Tube_Color, {p.X, p.Y, p.Z}, {q.X, q.Y, q.Z}, Tube_Radius);
    }
}

bool TGU_VertPanels::Finalize()
{
    Grid.reset();
    return TDataGator::Finalize();
}
