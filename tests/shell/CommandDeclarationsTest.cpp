// What every command number 0..1200 owns, as the program's families declare it in the command
// registry: its option pages (every field of every entry, in tab order), its feature flags and
// its input columns. The lines are compared with tests/data/commands/Command_Declarations.txt,
// taken from the central tables the families' declarations replaced; with VN_UPDATE_GOLDEN set
// the test writes that file instead.

#include "Frames/Command_Pages.h"
#include "commands/Command_Columns.h"
#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "shell/Program_Services.h"
#include "tests/shell/Program_Snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns the declarations of the command registry into plain text, three lines for each number, and
// checks which family owns which row. Pages_Line, Features_Line and Columns_Line each look up one
// aspect of a number, and Declaration_Lines strings them together for the comparison with the
// stored file. The other two tests skip the text and query the registry directly. Every test keeps
// a TProgram_Registry in scope for as long as it reads Command_Registry(), so that object has to
// come first.
const std::string kSnapshot = std::string(VN_TEST_DATA_DIR) + "/commands/Command_Declarations.txt";

// Backslashes go in front of quotes and backslashes, so a text that itself contains a quote, "; "
// or ", " can't be taken for the end of a field: a"b is written as "a\"b". An empty text still
// shows, as "".
std::string Quoted(const std::string& Text)
{
    std::string out = "\"";
    for (char c : Text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The separator goes before every element but the first, so no comma trails: X and Y give ["X",
// "Y"], and an empty list gives [].
std::string Quoted_List(const std::vector<std::string>& Texts)
{
    std::string out = "[";
    for (size_t i = 0; i < Texts.size(); ++i) {
        if (i) out += ", ";
        out += Quoted(Texts[i]);
    }
    return out + "]";
}

std::string Kind_Name(TPage_Entry_Kind Kind)
{
    // There is no default case, so a compiler that checks enum switches can point at an enumerator
    // added later. A value without a case falls through to "?".
    switch (Kind) {
    case TPage_Entry_Kind::Page: return "Page";
    case TPage_Entry_Kind::Manifold_Page: return "Manifold_Page";
    case TPage_Entry_Kind::Method: return "Method";
    case TPage_Entry_Kind::Model_Source: return "Model_Source";
    }
    return "?";
}

// These spellings are part of the stored lines: changing one changes every line with an entry that
// has this condition.
std::string Condition_Name(TOmit_Condition Condition)
{
    switch (Condition) {
    case TOmit_Condition::Always: return "Always";
    case TOmit_Condition::Omit_Off: return "Omit_Off";
    case TOmit_Condition::Omit_On: return "Omit_On";
    }
    return "?";
}

// "<number> <aspect>", the start of each line.
std::string Head(int Command, const char* Aspect)
{
    std::ostringstream s;
    s << Command << " " << Aspect;
    return s.str();
}

std::string Entry_Text(const TPage_Entry& e)
{
    // What the frame number means depends on the entry's kind. It stays a bare number for Method
    // and Model_Source entries, while the two page kinds replace it with a name from their own
    // lookup, so the same number can read differently in two entries.
    std::string frame = std::to_string(e.Frame);
    if (e.Kind == TPage_Entry_Kind::Page) frame = Frame_Type_Name(e.Frame);
    if (e.Kind == TPage_Entry_Kind::Manifold_Page) frame = Manifold_Name(e.Frame);
    // None is spelled out here, so Page_Method_Name is asked only about real methods.
    const std::string method = e.Method == TPage_Method::None ? "None" : Page_Method_Name(e.Method);
    std::ostringstream s;
    // The fields carry no labels and are known by position alone. Moving, adding or dropping one
    // changes every stored line that has an entry.
    s << "{" << Kind_Name(e.Kind) << "; " << Quoted(e.Title) << "; " << e.Tab_Type << "; " << Quoted(e.Primary) << "; "
      << Quoted(e.Secondary) << "; " << frame << "; " << Quoted(e.Parameter) << "; " << e.Own_Parameter << "; "
      << e.Command_Section << "; " << Quoted(e.Tab_Key) << "; " << method << "; " << Condition_Name(e.Condition) << "}";
    return s.str();
}

std::string Pages_Line(int Command)
{
    const TCommand_Pages_Row* row = Command_Pages_Of(Command);
    std::string line = Head(Command, "pages");
    // A number without a row ends in " -", while a row with an empty entry list ends in a bare
    // colon: "7 pages -" against "7 pages:". The two cases stay distinguishable in the comparison.
    if (!row) return line + " -";
    line += ":";
    for (const TPage_Entry& e : row->Entries) {
        line += ' ';
        line += Entry_Text(e);
    }
    return line;
}

std::string Features_Line(int Command)
{
    using F = TCommand_Feature;
    // The table fixes both the spelling and the order of the flags in a line, whatever order a
    // family declared them in. A new feature needs its own pair here, because a flag missing from
    // the table is never printed.
    const std::pair<F, const char*> names[] = {
        {F::Faulted_Grids, "Faulted_Grids"},
        {F::Faulted_Contours, "Faulted_Contours"},
        {F::Faulted_Solids, "Faulted_Solids"},
        {F::Map_Extras, "Map_Extras"},
        {F::Scene_Extras, "Scene_Extras"},
        {F::Profile_Options, "Profile_Options"},
        {F::No_2D_Fault_Map, "No_2D_Fault_Map"},
        {F::Symbol_Map_Columns, "Symbol_Map_Columns"},
        {F::Slice_Index_Map, "Slice_Index_Map"},
        {F::Vertical_Logs, "Vertical_Logs"},
        {F::No_Collar_Distances, "No_Collar_Distances"},
        {F::No_3D_Output, "No_3D_Output"},
        {F::No_Keys, "No_Keys"},
        {F::No_North_Arrow, "No_North_Arrow"},
        {F::No_Scale_Bar, "No_Scale_Bar"},
        {F::Color_Key, "Color_Key"},
        {F::Vertical_Exaggeration, "Vertical_Exaggeration"},
        {F::No_Grid_Cells, "No_Grid_Cells"},
        {F::No_3D_Group_Name, "No_3D_Group_Name"},
        {F::Azimuth_Convention, "Azimuth_Convention"},
        {F::Column_Page, "Column_Page"},
        {F::Abstract_Docks_Left, "Abstract_Docks_Left"},
        {F::Not_Searchable, "Not_Searchable"},
        {F::Multivar_Point_Map, "Multivar_Point_Map"},
        {F::Dip_Point_Map, "Dip_Point_Map"},
        {F::Map_Point_Map, "Map_Point_Map"},
        {F::Res2D_Point_Map, "Res2D_Point_Map"},
        {F::No_Grid_Export, "No_Grid_Export"},
        {F::No_Map_Background, "No_Map_Background"},
        {F::No_2D_Border, "No_2D_Border"},
        {F::No_2D_Boremap, "No_2D_Boremap"},
        {F::No_2D_Infra_Map, "No_2D_Infra_Map"},
        {F::No_2D_Axis_Labels, "No_2D_Axis_Labels"},
        {F::No_2D_Files, "No_2D_Files"},
        {F::No_2D_Peripherals, "No_2D_Peripherals"},
        {F::No_2D_Polygons, "No_2D_Polygons"},
        {F::No_2D_PLS_Map, "No_2D_PLS_Map"},
        {F::No_2D_Background, "No_2D_Background"},
        {F::No_Map_2D_Files, "No_Map_2D_Files"},
        {F::No_2D_Logs, "No_2D_Logs"},
        {F::No_Slice_Annotation, "No_Slice_Annotation"},
        {F::No_2D_Grid_Profile, "No_2D_Grid_Profile"},
        {F::Parallel_Profiles, "Parallel_Profiles"},
        {F::No_2D_Infra_Slice, "No_2D_Infra_Slice"},
        {F::No_Section_2D_Files, "No_Section_2D_Files"},
        {F::No_Slice_Peripherals, "No_Slice_Peripherals"},
        {F::No_Slice_Border, "No_Slice_Border"},
        {F::Companion_Location_Map, "Companion_Location_Map"},
        {F::Profile_Swath, "Profile_Swath"},
        {F::Unwind_Projection, "Unwind_Projection"},
        {F::Snip, "Snip"},
        {F::Snip_Warning, "Snip_Warning"},
        {F::No_Surface_Fence, "No_Surface_Fence"},
        {F::No_Chart_Extras, "No_Chart_Extras"},
        {F::No_Chart_2D_Files, "No_Chart_2D_Files"},
        {F::No_Border_Only_Extras, "No_Border_Only_Extras"},
        {F::No_3D_Cage, "No_3D_Cage"},
        {F::Skirt, "Skirt"},
        {F::No_3D_Drape, "No_3D_Drape"},
        {F::No_3D_Float, "No_3D_Float"},
        {F::No_3D_Infra, "No_3D_Infra"},
        {F::No_3D_Legend, "No_3D_Legend"},
        {F::No_3D_Model_Legend, "No_3D_Model_Legend"},
        {F::Scene_Points, "Scene_Points"},
        {F::No_3D_Files, "No_3D_Files"},
        {F::No_3D_Logs, "No_3D_Logs"},
        {F::No_3D_Title, "No_3D_Title"},
        {F::No_3D_Extras, "No_3D_Extras"},
        {F::Lith_Key, "Lith_Key"},
        {F::Strat_Keys, "Strat_Keys"},
        {F::Symbol_Key, "Symbol_Key"},
        {F::Color_Key_Scheme, "Color_Key_Scheme"},
        {F::No_2D_Grid_Map, "No_2D_Grid_Map"},
        {F::Mandatory_Grid_Map, "Mandatory_Grid_Map"},
        {F::Mandatory_3D_Grid, "Mandatory_3D_Grid"},
        {F::No_Contour_Smoothing, "No_Contour_Smoothing"},
        {F::No_Grid_Vectors, "No_Grid_Vectors"},
        {F::Solid_Volumetrics, "Solid_Volumetrics"},
        {F::Mandatory_3D_Solid, "Mandatory_3D_Solid"},
        {F::Solid_Diagram, "Solid_Diagram"},
        {F::Solid_Scene, "Solid_Scene"},
        {F::No_Omit_Ranges, "No_Omit_Ranges"},
        {F::No_Palette_Intervals, "No_Palette_Intervals"},
        {F::No_Shaded_Relief, "No_Shaded_Relief"},
        {F::No_Block_Color_Scheme, "No_Block_Color_Scheme"},
        {F::No_Voxel_Page, "No_Voxel_Page"},
        {F::Block_Filter_Only, "Block_Filter_Only"},
        {F::Dip_Gridding, "Dip_Gridding"},
        {F::Inclination_Convention, "Inclination_Convention"},
        {F::Map_Animation, "Map_Animation"},
        {F::Scene_Animation, "Scene_Animation"},
        {F::Survey_Output, "Survey_Output"},
        {F::No_Map_Output_Options, "No_Map_Output_Options"},
        {F::Grid_Statistics, "Grid_Statistics"},
        {F::HyperMap, "HyperMap"},
        {F::Shape_Null_Options, "Shape_Null_Options"},
        {F::No_Label_Images, "No_Label_Images"},
        {F::Slice_Coordinate_Labels, "Slice_Coordinate_Labels"},
        {F::Scene_Setup_Page, "Scene_Setup_Page"},
        {F::No_Exact_Time_Filter, "No_Exact_Time_Filter"},
        {F::XY_Column_Page, "XY_Column_Page"},
        {F::Terrain_Notice, "Terrain_Notice"},
        {F::Not_From_Launcher, "Not_From_Launcher"},
        {F::No_Location_Map_Page, "No_Location_Map_Page"},
    };
    const TCommand_Features flags = Command_Registry().Features_Of(Command);
    std::string line = Head(Command, "features");
    // The dash stands for an empty set only. A set holding nothing but flags absent from the table
    // would give a line that stops after "features".
    if (flags.Empty()) return line + " -";
    for (const auto& [flag, name] : names)
        if (flags.Has(flag)) {
            line += ' ';
            line += name;
        }
    return line;
}

std::string Columns_Line(int Command)
{
    const TCommand_Input_Columns c = Get_Command_Input_Columns(Command);
    // The kind comes from a separate lookup and takes no part in the test for emptiness below. It
    // is therefore printed even when no columns are declared, as in "5 columns kind 0 -".
    const int kind = Command_Input_Kind(Command);
    std::string line = Head(Command, "columns kind ") + std::to_string(kind);
    // One non-empty text or list, or one count other than zero, is enough for the full form, which
    // then shows the empty parts too.
    if (c.Section.empty() && c.Keys.empty() && c.Titles.empty() && !c.XY_Count && !c.Z_Count && !c.Required_Count)
        return line + " -";
    return line + " section " + Quoted(c.Section) + " xy " + std::to_string(c.XY_Count) + " z " +
           std::to_string(c.Z_Count) + " required " + std::to_string(c.Required_Count) + " keys " +
           Quoted_List(c.Keys) + " titles " + Quoted_List(c.Titles);
}

std::vector<std::string> Declaration_Lines()
{
    std::vector<std::string> lines;
    // Numbers nobody declares get their lines as well, so the result always has 1201 * 3 = 3603
    // lines and number n starts at index 3n. The lines of 93 are at 279, 280 and 281, and a new
    // declaration changes lines without shifting those after it.
    for (int n = 0; n <= 1200; ++n) {
        lines.push_back(Pages_Line(n));
        lines.push_back(Features_Line(n));
        lines.push_back(Columns_Line(n));
    }
    return lines;
}

}  // namespace

TEST(Program_Command_Declarations, EveryNumberMatchesTheSnapshot)
{
    // The object needs a name although nothing refers to it again: an unnamed temporary would be
    // destroyed at the end of this statement, before the lines are read.
    const TProgram_Registry program;
    Expect_Snapshot(kSnapshot, Declaration_Lines());
}

// A registered command shows its options window, so it declares pages; these run without one
// (direct actions, the internal frame commands of animations, the archive, the database backup
// item of playlists and the restore, which ask through their own windows, and the imports, whose
// wizards are their windows), as they did before their families declared their pages.
TEST(Program_Command_Declarations, EveryRegisteredCommandDeclaresItsPages)
{
    const TProgram_Registry program;
    std::vector<int> without_window = {83,  88,  125, 138, 163, 457, 502, 590, 597, 658,
                                       660, 661, 756, 891, 899, 901, 903, 908, 989};
    for (int n : {32, 34, 171, 172, 173, 174, 176, 177, 247, 420, 422, 520, 810, 831, 832, 833, 834, 835, 837, 838, 870, 880,
                  881, 882, 1087, 1088})
        without_window.push_back(n);
    for (int n : Command_Registry().Commands()) {
        const bool listed = std::find(without_window.begin(), without_window.end(), n) != without_window.end();
        // The comparison works both ways: a command outside the list must have pages, and a listed
        // one must have none. Giving a listed command pages therefore means taking its number out
        // of the list.
        EXPECT_EQ(Command_Registry().Pages_Of(n) != nullptr, !listed) << n;
    }
    // The loop above visits registered commands only, so a listed number that is no longer
    // registered would go unnoticed without this check.
    for (int n : without_window) EXPECT_NE(Command_Registry().Find(n), nullptr) << n;
    // Declarations must stay within the range the snapshot walks. One for 1201 would appear in
    // none of its lines.
    for (int n : Command_Registry().Declared_Commands()) EXPECT_TRUE(n >= 0 && n <= 1200) << n;
}


// A number's pages, features and columns are declared by the family that registers its row, so
// that adding a command touches its family alone: each family, registered by itself, holds its
// rows together with everything they declare, and no family declares for another's rows.
TEST(Program_Command_Declarations, EachFamilyDeclaresForItsOwnRows)
{
    const TProgram_Registry program;
    const TCommand_Registry& whole = Command_Registry();
    std::map<int, std::string> owner;
    for (const TProgram_Family& family : Program_Families()) {
        // A fresh registry for each family holds only what that family declares, which is what
        // makes the comparison with the whole meaningful.
        TCommand_Registry alone;
        TFamily_Registrar registrar{alone};
        // A throw ends the test here, since the checks below would otherwise run on a half-filled
        // registry.
        ASSERT_NO_THROW(family.Register(registrar)) << family.Name;
        for (int n : alone.Commands()) {
            // emplace leaves an existing entry alone, so when a second family registers the same
            // number, owner[n] in the message still names the first one.
            EXPECT_TRUE(owner.emplace(n, family.Name).second) << n << " in " << family.Name << " and " << owner[n];
            // If another family declared the pages of this row, the whole registry would have them
            // and this one would not. Only presence is compared, not the entries themselves.
            EXPECT_EQ(alone.Pages_Of(n) != nullptr, whole.Pages_Of(n) != nullptr) << n << " in " << family.Name;
            // Features are compared by value, so even a single flag added to this row by another
            // family shows up.
            EXPECT_EQ(alone.Features_Of(n), whole.Features_Of(n)) << n << " in " << family.Name;
            EXPECT_EQ(alone.Columns_Of(n) != nullptr, whole.Columns_Of(n) != nullptr) << n << " in " << family.Name;
        }
        // This is the opposite direction: a family may not declare for a number whose row another
        // family registers. Numbers with no row in the whole registry are passed over.
        for (int n : alone.Declared_Commands())
            if (whole.Find(n)) EXPECT_NE(alone.Find(n), nullptr) << family.Name << " declares for " << n;
    }
    // The map has one entry per distinct number, so a row registered outside the listed families
    // would leave the whole registry with more commands than owners.
    EXPECT_EQ(owner.size(), whole.Commands().size());
}
