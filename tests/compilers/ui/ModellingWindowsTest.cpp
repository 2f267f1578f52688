// The options windows of the grid, solid and stratigraphy commands offscreen, on the example
// project's settings: the manifold bundles each command shows (title, tab kind, section, key,
// content, parameter), the frame types still missing once every page is built (other units'
// only), and the lines that saving 842's pages records for the first playlist of the example.

#include "shell/ui/Compiler_Windows.h"

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Registry.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Opens options windows on the example project's settings and checks the pages they build and the
// script lines they save. Open_Example hands the settings text to the window, BuildAllPages
// constructs the pages, and Dump gives a page tree that Bundle searches and Row flattens into
// strings for comparison. The saving tests empty the shared list of lines just before Save, so
// what they look up afterwards comes from that save. The table-driven test at the end picks its
// commands from the page table instead of a fixed list.
std::string Example_File(const std::string& Name)
{
    // Binary mode keeps carriage returns, which the playlist reader below strips itself. A file
    // that cannot be opened gives an empty string and no error here.
    std::ifstream in(std::string(VN_TEST_DATA_DIR) + "/../../examples/Example_Project/" + Name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Row(const TPage_Dump& p)
{
    // Empty fields keep their separators, so a page with no section, key or parameter reads
    // "Dimensions;0;;;F_Grid_Dimensions;".
    return p.Title + ";" + std::to_string(p.Tab_Type) + ";" + p.Section + ";" + p.Key + ";" + p.Frame + ";" + p.Parameter;
}

std::vector<std::string> Rows_Of(const std::vector<TPage_Dump>& Pages)
{
    std::vector<std::string> rows;
    for (const TPage_Dump& p : Pages) rows.push_back(Row(p));
    return rows;
}

// The pages of the manifold bundle titled Title on the window's top level (Sub: one level down,
// "Outer/Inner").
const TPage_Dump* Bundle(const std::vector<TPage_Dump>& Pages, const std::string& Path)
{
    // For "Grid Model/Options" the slash is at 10, so the head is "Grid Model" and the search goes
    // on for "Options" among that page's own pages. The first page with a matching title decides;
    // a later one of the same title is not tried. The result points into the caller's dump and is
    // valid only while that dump is unchanged.
    const auto slash = Path.find('/');
    const std::string head = Path.substr(0, slash);
    for (const TPage_Dump& p : Pages)
        if (p.Title == head) return slash == std::string::npos ? &p : Bundle(p.Pages, Path.substr(slash + 1));
    return nullptr;
}

// The frame types this unit builds (and the manifold itself): none may stay a placeholder.
const std::vector<std::string>& Own_Types()
{
    // The names are compared as text with the dump's unbuilt entries and with Frame_Type_Name, so
    // they must be spelled exactly as those give them.
    static const std::vector<std::string> t = {
        "F_Manifold",        "F_Grid_Output",       "F_Grid_Export_Shell", "F_Grid_Export",      "F_Grid_Dimensions",
        "F_Declustering",    "F_Densify",           "F_Max_Grid_Distance", "F_Directionality",   "F_Grid",
        "F_Null_Value",      "F_HiFi_Gridding",     "F_Color_Gridding",    "F_Grid_Algo_Dip",    "F_Solid_Algo",
        "F_Solid_Options",   "F_Directional_Solid", "F_Trend_Solid",       "F_Trend_Residuals",  "F_IDW_Layered",
        "F_TriLayering",     "F_Solid_Smoothing",   "F_Solid_Fade",        "F_Krig",             "F_Grid_Algo",
        "F_Strat_Include",   "F_Strat_Solid_Ops",   "F_StratMod_Grnd_Filter", "F_StratMod_Base_Plate", "F_Strat_Isopach",
        "F_Strat_Rules",     "F_Strat_Input",       "F_Hang",              "F_Horizon",          "F_Strat_Fill",
        "F_PinchOut",        "F_Grid_Input_Output", "F_Grid_Load",         "F_Varioplex",        "F_Trend_Order"};
    return t;
}

}  // namespace
class Modelling_Windows : public Options_Window_Env {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the frames are registered, so that they are known
        // before a test opens a window.
        Options_Window_Env::SetUp();
        Register_Compiler_Frames();
    }
    TMother_Frame* Open_Example(int Command, const std::string& Extra = "")
    {
        // The line break lets a section heading in Extra start on its own line even if the project
        // file does not end with one.
        return Open_Command(Command, Example_File("System/Project.ini") + "\n" + Extra);
    }
};

// One expected bundle: the command to open, the path that Bundle follows, and the page rows in
// their exact order. Cases of one command should stand together, because the window is opened
// again whenever the command changes from one case to the next.
struct TBundle_Case {
    int Command;
    const char* Path;
    std::vector<std::string> Pages;
};

TEST_F(Modelling_Windows, BundlesHoldTheirPagesAndOnlyOtherUnitsStayUnbuilt)
{
    // The lists and rows named here are shared by several commands, so a change to one of them
    // changes the expectation for each case that uses it.
    const std::vector<std::string> grid_options = {
        "Add Points;1;ADD_XYZ;ACTIVE;F_Add_XYZ;",          "Decluster;1;DECLUSTER_XYZ;ACTIVE;F_Declustering;2D_MAP",
        "Densify;1;GRIDDING;DENSIFY;F_Densify;",           "Distance;1;GRIDDING;MAX_DISTANCE_FILTER;F_Max_Grid_Distance;",
        "High Fidelity;1;GRIDDING;HIGH_FIDELITY;F_HiFi_Gridding;", "Logarithmic;1;GRIDDING;LOGARITHMIC;F_Log_Grid;",
        "Polyenhance;1;GRIDDING;POLYENHANCE;F_Poly_Enhance;", "Polygon;1;MOD;POLYGON_FILTER;F_PolyClip_Options;",
        "Smoothing;1;GRIDDING;SMOOTH;F_Grid_Smoothing;",   "Z = Color;1;GRIDDING;Z_EQUALS_COLOR;F_Color_Gridding;"};
    const std::string output = "Grid File;0;GRIDMAP;OUTPUT_GRID;F_Grid_Output;Grid Model";
    const std::string dims = "Dimensions;0;;;F_Grid_Dimensions;";
    const std::string source = "Data Source;0;;;F_Universal_Input;GRIDMAP";
    const std::string options = "Options;0;;;M_Grid_Options;";
    const std::vector<TBundle_Case> cases = {
        {842, "Grid Model", {source, output, dims, "Algorithm;0;;;F_Grid_Algo;", options}},
        {842, "Grid Model/Options", grid_options},
        {842, "Contour Options", {"Colored Intervals;1;MODPLOT;INCLUDE_BANDS;F_Palette;MODPLOT",
                                  "Contour Lines;1;MODPLOT;INCLUDE_CONTOURS;F_Contour_Lines;",
                                  "Smoothing;1;MODPLOT;SMOOTH;F_Smooth_Contours;",
                                  "Labeled Cells;1;MODPLOT;INCLUDE_CELLS;M_Cell_Map;",
                                  "Gradient Vectors;1;MODPLOT;INCLUDE_VECTORS;F_Gradient_Vectors;"}},
        {845, "Grid Model", {output, dims, "Algorithm;0;;;F_Grid_Algo_Dip;", options}},
        {1001, "Grid Model", {output, dims, "Algorithm;0;;;F_Grid_Algo;", options, "Filter;1;TOTAL_DEPTH;FILTER;F_Total_Depth;"}},
        {1050, "Grid Model", {source, output, dims, "Replace Nulls;1;XYZ2GRIDSNAP;REPLACE_NULLS;F_Replace_Nulls;"}},
        {93, "Surface Contours", {"Grid Model;0;;;M_Grid_Create;", "Contour Options;0;;;M_Contour_Options;"}},
        {93, "Surface Contours/Grid Model", {"Grid File;0;;;F_Grid;", dims, "Algorithm;0;;;F_Grid_Algo;", options}},
        {450, "Create New Model", {"Solid To Be Created;0;LITHOMOD;OUTPUT_SOLID;F_Solid_Output;Solid Model",
                                   "Create Report;1;LITH_REPORT;SHOW_REPORT;F_Create_Report;",
                                   "Limit Input;1;LITHOMOD;G_INPUT_FILTER;F_Lith_Input_Filter;",
                                   "Limit Output;1;LITHOMOD;G_FILTER;F_Lith_Output_Filter;",
                                   "Algorithm;0;;;F_Solid_Algo;LITHOMOD", "Special Options;0;;;F_Solid_Options;LITHOLOGY"}},
        {814, "Model", {"Input;0;;;M_XYZG_Input;", "Solid To Be Created;0;ASCII_XYZG_2_SOLID;OUTPUT_SOLID;F_Solid_Output;Solid Model",
                        "Algorithm;0;;;F_Solid_Algo;MOD", "Special Options;0;;;F_Solid_Options;GENERIC"}},
        {846, "Model/Input", {"Data Source;0;;;F_Universal_Input;XYZG_INPUT",
                              "G-Value Filter;1;XYZG_INPUT;G_FILTER;F_G_Filter;XYZG_INPUT",
                              "Create Report;1;XYZG_INPUT;SHOW_REPORT;F_Create_Report;"}},
        {1022, "Create New Model", {"Solid to be Created;0;;;F_Strat_Solid_Ops;", "Stratigraphic Units;0;;;F_Strat_Include;",
                                    "Interpolate Surfaces;1;STRATMOD;INTERPOLATE_SURFACES;M_Strat_Model;"}},
        {362, "Gridding Method", {dims, "Algorithm;0;;;F_Grid_Algo;", options}},
    };
    // No case has command 0, so the first case opens a window. The dump lives outside the loop
    // because the following cases of the same command read it again.
    int open = 0;
    TWindow_Dump d;
    for (const TBundle_Case& c : cases) {
        if (c.Command != open) {
            open = c.Command;
            Open_Example(c.Command)->BuildAllPages();
            d = Dump();
            // An unbuilt entry counts when it is the type name itself or the name followed by "
            // (". A plain prefix test would be wrong: "F_Grid" would also match "F_Grid_Output".
            for (const std::string& own : Own_Types())
                EXPECT_FALSE(std::any_of(d.Unbuilt.begin(), d.Unbuilt.end(),
                                         [&](const std::string& u) { return u == own || u.rfind(own + " (", 0) == 0; }))
                    << c.Command << " " << own;
            EXPECT_TRUE(d.Messages.empty()) << c.Command << ": " << ::testing::PrintToString(d.Messages);
        }
        const TPage_Dump* b = Bundle(d.Pages, c.Path);
        // A missing bundle ends the test here, since the next line reads through the pointer.
        ASSERT_NE(b, nullptr) << c.Command << " " << c.Path;
        EXPECT_EQ(Rows_Of(b->Pages), c.Pages) << c.Command << " " << c.Path;
    }
    // 362's borehole map labels the isopach thickness, after the total depths.
    Open_Example(362)->BuildAllPages();
    // The dump is replaced before the bundle is looked up, as the pointer found must refer to the
    // new window's pages.
    d = Dump();
    const TPage_Dump* bore = Bundle(d.Pages, "2D Grid Map/Borehole Locations");
    ASSERT_NE(bore, nullptr);
    const std::vector<std::string> rows = Rows_Of(bore->Pages);
    const auto thick = std::find(rows.begin(), rows.end(), "Thickness;1;ISOPACH;LABEL_THICKNESS;F_BoreMap_TD_Labels;ISOPACH");
    ASSERT_NE(thick, rows.end()) << ::testing::PrintToString(rows);
    // The 13 characters are the title with its semicolon, so the row before is pinned by title
    // alone and its other fields may change freely.
    EXPECT_EQ((thick - 1)->substr(0, 13), "Total Depths;");
}

// The example's first playlist, stored as settings: saving 842's pages records each of its
// grid, dimension, gridding, map and switch values again, and no export command.
TEST_F(Modelling_Windows, SavedGridPagesRecordThePlaylistValues)
{
    std::vector<std::pair<std::string, std::string>> wanted;  // "SECTION KEY", value
    std::map<std::string, std::string> ini;
    std::istringstream playlist(Example_File("M1-842.VnPlaylist"));
    for (std::string line; std::getline(playlist, line);) {
        // The file was read in binary, so a Windows line end would otherwise stay on the value and
        // spoil the comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("DEFINE: ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        std::string section, key, value;
        words >> section >> key;
        // The value is the rest of the line, inner blanks included, as a file name may need. A
        // line with no value leaves it empty.
        std::getline(words >> std::ws, value);
        // Each defined key goes into the settings, grouped so that a section is written under one
        // heading. The filter below only decides which of them are compared afterwards.
        ini[section] += key + "=" + value + "\n";
        const bool ours = section == "GRIDSIZE" || section == "PROJECT" || section == "GRIDDING" || section == "GRID_EXPORT" ||
                          (section == "GRIDMAP" && (key == "OUTPUT_GRID" || key == "SHOWSTATS")) ||
                          (section == "MODPLOT" && (key.rfind("INCLUDE_", 0) == 0 || key == "USE_FAULTS")) ||
                          (section == "GENERAL" && key.rfind("CREATE_", 0) == 0);
        if (ours) wanted.emplace_back(section + " " + key, value);
    }
    // An empty or unreadable playlist would leave nothing to compare, and the loops below would
    // then pass without checking anything.
    ASSERT_GT(wanted.size(), 15u);
    std::string text = Example_File("System/Project.ini") + "\n";
    for (const auto& [section, keys] : ini) text += "[" + section + "]\n" + keys;
    TMother_Frame* m = Open_Command(842, text);
    m->BuildAllPages();
    // Sheet 0 is left out and hidden sheets are not activated; the visible ones are each made the
    // active page in turn before the save.
    for (int i = 1; i < ms_Count; ++i)
        if (m->Sheet(i)->TabVisible()) m->PC->SetActivePage(m->Sheet(i));
    // Drops whatever opening and switching pages may have recorded, so the map below holds what
    // Save itself writes.
    lines.clear();
    m->Save();
    std::map<std::string, std::string> recorded;
    for (const std::string& l : lines) {
        // Splits at the second blank: "GRIDSIZE Y_NODE_DENSITY 26" has blanks at 8 and 23, giving
        // the name "GRIDSIZE Y_NODE_DENSITY" and the value "26". With no blank at all, npos + 1
        // wraps to 0 and the second search also finds nothing, so the line is skipped. When a name
        // is recorded twice, the later value wins.
        const auto second = l.find(' ', l.find(' ') + 1);
        if (second != std::string::npos) recorded[l.substr(0, second)] = l.substr(second + 1);
    }
    for (const auto& [name, value] : wanted) {
        ASSERT_TRUE(recorded.count(name)) << name;
        std::string got = recorded[name];
        // A file name is recorded with the project folder.
        if (name == "GRIDMAP OUTPUT_GRID") got = got.substr(got.find_last_of('/') + 1);
        EXPECT_EQ(got, value) << name;
    }
    EXPECT_EQ(recorded.count("GRID_EXPORT EXPORT_CMD"), 0u);
    EXPECT_TRUE(Dump().Messages.empty()) << ::testing::PrintToString(Dump().Messages);

    // An outside INI reader finds the same values in the settings file.
    REQUIRE_PYTHON();
    // The settings must be written to disk before the script runs, because it reads the file and
    // not the project in memory.
    Project->UpdateProjectIniFile();
    const std::string ini_file = project_folder + "System/Project.ini", out = project_folder + "read.txt";
    // The parser options matter: strict=False accepts repeated sections and keys,
    // interpolation=None leaves percent signs alone, optionxform=str keeps the case of keys, and
    // utf-8-sig skips a byte order mark. The script uses single quotes inside, since the shell
    // command wraps it in double quotes, and chr(10) avoids an escaped line break. Its output has
    // the same "SECTION KEY value" form as the recorded lines.
    const std::string script =
        "import configparser,sys; c=configparser.ConfigParser(strict=False, interpolation=None); c.optionxform=str; "
        "c.read(sys.argv[1], encoding='utf-8-sig'); "
        "open(sys.argv[2],'w').write(''.join(s+' '+k+' '+v+chr(10) for s in c.sections() for k,v in c[s].items()))";
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " -c \"" + script + "\" '" + ini_file + "' '" + out + "'").c_str()), 0);
    std::map<std::string, std::string> read;
    std::ifstream in(out);
    for (std::string l; std::getline(in, l);) {
        const auto second = l.find(' ', l.find(' ') + 1);
        // Only the name is upper-cased, so a section or key stored in another case still meets the
        // playlist's spelling, while the value is compared as stored.
        if (second != std::string::npos) read[Upper_Case(l.substr(0, second))] = l.substr(second + 1);
    }
    for (const auto& [name, value] : wanted) {
        // An absent key becomes a marker text, so the comparison fails under that key's name and
        // the loop goes on to the remaining ones.
        std::string got = read.count(name) ? read[name] : "<missing>";
        if (name == "GRIDMAP OUTPUT_GRID") got = got.substr(got.find_last_of('/') + 1);
        EXPECT_EQ(got, value) << name;
    }
}

// The example's solid playlist, stored as settings: 450's pages save its algorithm and filter
// switches, and no model-section algorithm; 845's dip page makes the gridding method 13.
TEST_F(Modelling_Windows, SolidAndDipWindowsSaveTheirMethods)
{
    TMother_Frame* m = Open_Example(450, "[LITHOMOD]\nCREATE_NEW_SOLID=1\nLITH_ALGORITHM=12\nG_INPUT_FILTER=0\nG_FILTER=0\n");
    m->BuildAllPages();
    lines.clear();
    m->Save();
    for (const char* l : {"LITHOMOD LITH_ALGORITHM 12", "LITHOMOD G_INPUT_FILTER 0", "LITHOMOD G_FILTER 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
    // The prefix includes the section, so the expected "LITHOMOD LITH_ALGORITHM" line does not
    // match it.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("LITHOMOD ALGORITHM", 0) == 0; }));

    // The stored method is 2, so a saved 13 cannot simply be the stored value passed through.
    m = Open_Example(845, "[GRIDDING]\nMETHOD=2\n");
    m->BuildAllPages();
    lines.clear();
    m->Save();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "GRIDDING METHOD 13"), lines.end());
}

// Every command whose pages hold a bundle or one of this unit's frames opens with them real.
TEST_F(Modelling_Windows, EveryCommandWithTheseFramesOpensThemReal)
{
    std::vector<int> commands;
    for (const TCommand_Pages_Row& row : Command_Pages_Table()) {
        bool holds = false;
        for (const TPage_Entry& e : row.Entries) {
            // An entry that is not a plain page gets an empty name, which matches none of the own
            // types. Bundles and model sources are therefore accepted by their kind alone.
            const std::string frame = e.Kind == TPage_Entry_Kind::Page ? Frame_Type_Name(e.Frame) : std::string();
            holds = holds || e.Kind == TPage_Entry_Kind::Manifold_Page || e.Kind == TPage_Entry_Kind::Model_Source ||
                    std::find(Own_Types().begin(), Own_Types().end(), frame) != Own_Types().end();
        }
        if (holds)
            for (int n : row.Numbers)
                if (!Command_Name_Of(n, false).empty()) commands.push_back(n);
    }
    // Guards against a table or filter that yields too few commands, which would make the loop
    // below prove little.
    ASSERT_GT(commands.size(), 50u);
    for (int c : commands) {
        Open_Example(c)->BuildAllPages();
        const TWindow_Dump d = Dump();
        for (const std::string& own : Own_Types())
            EXPECT_FALSE(std::any_of(d.Unbuilt.begin(), d.Unbuilt.end(),
                                     [&](const std::string& u) { return u == own || u.rfind(own + " (", 0) == 0; }))
                << c << " " << own;
        // The window is closed and the messages and log are emptied after each command, so nothing
        // gathered for one is carried into the next during this long run.
        Close_Window();
        messages->Messages.clear();
        log.Lines.clear();
    }
}
