// Infrastructure files: the reading rules seen through the drawing calls they make, the ground
// surface kept inside the project folder, and the items drawn in plan view and in a scene.

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/infrastructure/Infrastructure_Drawers.h"
#include "core/Text_Files.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

// Colours are recorded as plain decimal numbers, so the expected strings hold 255 for clRed and
// 65280 for green.
std::string Num(TColor c) { return std::to_string(c); }

// A default stream prints six significant digits and drops trailing zeros: 20.0 becomes "20" and
// 100.5 stays "100.5". Test values need to fit in six digits, or the recorded text is rounded.
std::string Num(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// Writes one line per drawing call: the operation, its arguments and the points it saw.
class TRecording_Infrastructure : public TInfrastructure_Compiler {
public:
    // One list for all operations, so a comparison checks the order of the calls as well as their
    // arguments.
    std::vector<std::string> Calls;
    void Start_Group(const std::string& Name) override { Calls.push_back("group " + Name); }
    void End_Group() override { Calls.push_back("end group"); }
    // The outline is not an argument. It is read from the inherited XYZ while the call runs, so it
    // has to be recorded here and not after Process returns.
    void Plot_Building(const std::string& Name, TColor Wall, bool Grounded, double Z_Min, double Height,
                       TColor Roof) override
    {
        Calls.push_back("building " + Name + " wall " + Num(Wall) + (Grounded ? " grounded" : " floating") + " zmin " +
                        Num(Z_Min) + " height " + Num(Height) + " roof " + Num(Roof) + Points());
    }
    void Plot_Pipe(const std::string& Name, TColor Color, double Radius) override
    {
        Calls.push_back("pipe " + Name + " colour " + Num(Color) + " radius " + Num(Radius) + Points());
    }
    // The colour is left unnamed and out of the record here, as it is for roads, tanks and walls;
    // only buildings and pipes check colours.
    void Plot_Pit(const std::string& Name, TColor, double Depth) override
    {
        Calls.push_back("pit " + Name + " depth " + Num(Depth) + Points());
    }
    void Plot_Road(const std::string& Name, TColor, double Width, double Offset) override
    {
        Calls.push_back("road " + Name + " width " + Num(Width) + " offset " + Num(Offset) + Points());
    }
    // A tank is given its centre as an argument, so Points() is not used. Opacity is inherited
    // state and is recorded for tanks only.
    void Plot_VTank(const std::string& Name, TColor, const xyz_type& M, double Height, double Radius) override
    {
        Calls.push_back("tank " + Name + " at " + Num(M.X) + " " + Num(M.Y) + " " + Num(M.Z) + " height " + Num(Height) +
                        " radius " + Num(Radius) + " opacity " + Num(Opacity));
    }
    void Plot_Wall(const std::string& Name, TColor, double Height) override
    {
        Calls.push_back("wall " + Name + " height " + Num(Height) + Points());
    }

private:
    // Gives " :" followed by one "x,y,z" for each point, for example " : 0,0,0 10,0,0".
    std::string Points() const
    {
        std::string s = " :";
        for (const xyz_type& p : XYZ) s += " " + Num(p.X) + "," + Num(p.Y) + "," + Num(p.Z);
        return s;
    }
};

class Infrastructure : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // The scaler of 2 doubles heights: "HEIGHT: 4" is recorded as 8, and the height of 10 that
        // holds without such a line as 20. Depths are not scaled.
        Open_Project("[INFRASTRUCTURE]\nHEIGHT_SCALER=2\n");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        // The log belongs to the fixture, so the old logger has to be back before the fixture is
        // destroyed, or Current_Logger would point at a dead object.
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    // Writes the text into the open project's folder and returns the full path. Under the default
    // name each call replaces the file of the one before.
    std::string File(const std::string& Text, const std::string& Name = "site.txt")
    {
        const std::string f = project_folder + Name;
        Write_Bytes(f, Text);
        return f;
    }
    TLines_Logger log;
    ILogger* old_logger = nullptr;
};

TEST_F(Infrastructure, EachKeywordGivesItsDrawingCall)
{
    struct TCase {
        const char* what;
        const char* text;
        std::vector<std::string> calls;
        bool ok = true;
    };
    // Buildings and pits have their first point repeated at the end, so three input points are
    // recorded as four; roads, pipes and walls stay open. Wall colour 16711680 is 0xFF0000, blue
    // in a TColor, and roof colour 12632256 is 0xC0C0C0, silver. For the sub-building the 100.5
    // goes into zmin only, while its points keep the elevation of 50. HALT: ends the reading
    // without an error, which is why the road "Never" is absent although the run succeeds.
    const TCase cases[] = {
        {"a lower-case keyword counts; one without its colon is skipped",
         "building: Shed\n0 0\n10 0\n10 10\nEND:\nBUILDING Other\n",
         {"building Shed wall 16711680 grounded zmin 0 height 20 roof 12632256 : 0,0,0 10,0,0 10,10,0 0,0,0"}},
        {"a sub-building's minimum elevation comes before its name",
         "ELEVATION: 50\nHEIGHT: 4\nSUB_BUILDING: 100.5 Pump House\n1 1\n2 2\nEND:\n",
         {"building Pump House wall 16711680 floating zmin 100.5 height 8 roof 12632256 : 1,1,50 2,2,50 1,1,50"}},
        {"a tank stands on the default elevation without a surface; opacity is a percentage",
         "ELEVATION: 12\nOPACITY: 50\nRADIUS: 3\nVTANK: 1000 2000 Tank 1\n",
         {"tank Tank 1 at 1000 2000 12 height 20 radius 3 opacity 0.5"}},
        {"a road is given half its width; its block stays open",
         "ROAD_WIDTH: 20\nROAD_OFFSET: 1.5\nROAD: Main\n0 0\n100 0\nEND:\n",
         {"road Main width 10 offset 1.5 : 0,0,0 100,0,0"}},
        {"a pipe reads its Z; a colour takes its identifier or a number",
         "COLOR: clRed\nRADIUS: 0.5\nPIPE: Main \"Water Line\"\n0 0 -3 extra\n5 0 -4\nEND:\nCOLOR: 65280\nPIPE: Q\n1 1 1\n2 2 2\nEND:\n",
         {"pipe Main Water Line colour 255 radius 0.5 : 0,0,-3 5,0,-4", "pipe Q colour 65280 radius 0.5 : 1,1,1 2,2,2"}},
        {"a wall is open; comments and lines starting with a colon are no commands",
         "{ a comment\n: nothing\nCOLOR: clRed { trailing\nWALL: Fence\n0 0\n0 9\nEND:\n",
         {"wall Fence height 20 : 0,0,0 0,9,0"}},
        {"a group end that closes a point block ends the group as well",
         "GROUP_START: Utilities North\nBUILDING: Shed\n0 0\n4 0\n4 4\nGROUP_END:\nBUILDING: Barn\n0 0\n1 0\n1 1\nEND:\n",
         {"group Utilities North", "building Shed wall 16711680 grounded zmin 0 height 20 roof 12632256 : 0,0,0 4,0,0 4,4,0 0,0,0",
          "end group", "building Barn wall 16711680 grounded zmin 0 height 20 roof 12632256 : 0,0,0 1,0,0 1,1,0 0,0,0"}},
        {"a pit before any depth has depth 0",
         "PIT: Sump\n0 0\n2 0\n2 2\nEND:\nDEPTH: 3\nPIT: Well\n0 0\n2 0\n2 2\nEND:\n",
         {"pit Sump depth 0 : 0,0,0 2,0,0 2,2,0 0,0,0", "pit Well depth 3 : 0,0,0 2,0,0 2,2,0 0,0,0"}},
        {"an item without points is skipped and reading goes on",
         "ROAD: Empty\nEND:\nHALT:\nROAD: Never\n0 0\n1 1\nEND:\n", {}},
        {"a line starting with a number stops the run", "ELEVATION: 3\n-12 5\nROAD: Late\n0 0\n1 1\nEND:\n", {}, false},
        {"a file of comments only draws nothing", "{ nothing here\n\n   \n", {}},
    };
    for (const TCase& c : cases) {
        log.Lines.clear();
        // Values such as COLOR, DEPTH and ELEVATION stay in force from one line to the next, so
        // each case starts with a new compiler.
        TRecording_Infrastructure r;
        r.Input_File_Name = File(c.text);
        EXPECT_EQ(r.Process(), c.ok) << c.what;
        EXPECT_EQ(r.Calls, c.calls) << c.what;
    }
}

TEST_F(Infrastructure, ReadingProblemsAreReported)
{
    TRecording_Infrastructure r;
    // One file raises all three messages. The pit without a depth and the empty road only warn,
    // and reading goes on; the line "9 9" is what makes Process return false.
    r.Input_File_Name = File("PIT: Sump\n0 0\n1 0\n1 1\nEND:\nROAD: Empty\nEND:\n9 9\n");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(log.Has("Warning: Infrastructure pit Sump comes before any DEPTH: line; its depth is 0."));
    EXPECT_TRUE(log.Has("Warning: Skipping infrastructure command because it contains no point records."));
    EXPECT_TRUE(log.Has("Error: Infrastructure input file is not a command file: " + r.Input_File_Name));

    log.Lines.clear();
    r.Input_File_Name = project_folder + "missing.txt";
    // A missing file is logged as a warning, yet Process still returns false.
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(log.Has("Warning: Infrastructure input file [" + r.Input_File_Name +
                        "] does not exist. Skipping infrastructure."));
}

TEST_F(Infrastructure, TheGroundSurfaceStaysInsideTheProjectFolder)
{
    namespace fs = std::filesystem;
    fs::create_directories(project_folder + "grids");
    fs::create_directories(tmp.dir() + "data/elsewhere");
    // The link has a name inside the project folder but leads out of it. A check that compares the
    // text of the paths would accept it, so the path has to be resolved first.
    fs::create_symlink(tmp.dir() + "data/elsewhere", project_folder + "outside");
    // The function returns resolved paths. The expected ones are resolved too, or they would
    // differ wherever the temporary folder is itself reached through a link.
    const fs::path folder = fs::weakly_canonical(project_folder);
    struct TCase {
        const char* name;
        std::string expected;
    };
    // Backslashes count as separators, and ".." is accepted as long as the result stays inside. An
    // empty name and "." name no file below the folder and give an empty path. No ground.VnGrd is
    // created in this test, so the path is judged without the file being there.
    const TCase cases[] = {
        {"ground.VnGrd", (folder / "ground.VnGrd").string()},
        {"grids\\ground.VnGrd", (folder / "grids/ground.VnGrd").string()},
        {"grids/../ground.VnGrd", (folder / "ground.VnGrd").string()},
        {"../Other/ground.VnGrd", ""},
        {"/etc/ground.VnGrd", ""},
        {"outside/ground.VnGrd", ""},
        {"", ""},
        {".", ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(Infrastructure_Surface_Path(project_folder, c.name), c.expected) << c.name;

    TRecording_Infrastructure r;
    // The same rule seen through the reader: the run stops at the SURFACE line, so the road after
    // it is not drawn.
    r.Input_File_Name = File("SURFACE: ../Other/ground.grd\nROAD: Main\n0 0\n1 1\nEND:\n");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.Calls.empty());
    EXPECT_TRUE(log.Has("Error: Infrastructure surface grid [../Other/ground.grd] does not lie inside the project folder."));
}

TEST_F(Infrastructure, PointsTakeTheGroundSurfaceWhereItReaches)
{
    TVN_Grid g;
    // Three nodes each way, 10 apart, at 0, 10 and 20.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 3);
    // Each node has its own height, so mixing up x and y would show: node (1,2) holds 112 and node
    // (2,1) holds 121.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) g.Data[x][y] = 100 + x * 10 + y;
    ASSERT_TRUE(g.Save(project_folder + "ground.VnGrd", false));
    TRecording_Infrastructure r;
    // The point 21,9 takes the nearest node, 20,10, which is x 2 and y 1: 100 + 20 + 1 = 121. It
    // lies just past the last node and still counts as covered. 40,40 is out of reach and falls
    // back to the elevation of 7. The tank at 10,20 stands on node (1,2), at 112.
    r.Input_File_Name = File("ELEVATION: 7\nSURFACE: ground.VnGrd\nWALL: W\n0 0\n21 9\n40 40\nEND:\nVTANK: 10 20 T\n");
    ASSERT_TRUE(r.Process()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(r.Calls, (std::vector<std::string>{"wall W height 20 : 0,0,100 21,9,121 40,40,7",
                                                  "tank T at 10 20 112 height 20 radius 10 opacity 1"}));
}

TEST_F(Infrastructure, TheMapGetsBandsPolygonsAndLabelsOnTheItemsLayers)
{
    // The pipe has the same point twice to give a segment of no length, and Tiny has too few
    // points for a polygon.
    const std::string file = File("TEXT_2D_SIZE: 1\nGROUP_START: Utilities\nROOF_COLOR: 255\nBUILDING: Shed\n0 0\n10 0\n10 10\n0 10\nEND:\n"
                                  "GROUP_END:\nROAD_WIDTH: 20\nROAD: Main\n0 0\n100 0\nEND:\n"
                                  "RADIUS: 1\nPIPE: P\n5 5 0\n5 5 0\nEND:\nBUILDING: Tiny\n0 0\n1 1\nEND:\n");
    for (bool fill : {false, true}) {
        Zb2D_Object map(zbMap);
        // The recorder has to exist before Compile runs, as it can only record the objects made
        // after it.
        TRecording_Object_Factory rec;
        TInfrastructure_Map_Compiler c;
        c.Zb2D = &map;
        ASSERT_TRUE(c.Compile(file, fill, true));
        const std::vector<std::string> fills = rec.Calls_Named({"Save_Polyfill"});
        ASSERT_EQ(fills.size(), 2u) << "the building and the road; the two-point building is skipped";
        // Drawing follows the order of the file, so the first polygon is the building and the
        // second the road band.
        const auto building = TRecording_Object_Factory::Arguments(fills[0]);
        EXPECT_EQ(building[1], fill ? "true" : "false") << "filled only with Fill_Objects";
        EXPECT_EQ(map.Header().GetLayerName(map.Header().LayerCount() - 1).empty(), false);
        // The flags collect over all layers, so the test does not depend on the order in which the
        // layers were made.
        bool walls = false, title = false, road = false;
        for (int i = 0; i < map.Header().LayerCount(); ++i) {
            const std::string n = map.Header().GetLayerName(i);
            walls |= n == "Utilities.Shed.Walls";
            title |= n == "Utilities.Shed.Title";
            // The road comes after GROUP_END: in the file and still carries the prefix. In the
            // scene, by contrast, the same keyword does close the group.
            road |= n == "Utilities.Main";
        }
        EXPECT_TRUE(walls && title && road) << "the group prefix stays after its end";
        EXPECT_EQ(rec.Calls_Named({"Save_Circle"}).size(), 1u) << "a pipe segment of no length is a circle";
    }
    // The road band is 10 wide, 5 on each side of its centre line.
    Zb2D_Object map(zbMap);
    TInfrastructure_Map_Compiler c;
    c.Zb2D = &map;
    ASSERT_TRUE(c.Compile(file, true, false));
    map.Update_Header();
    const Rectangle_Type all = map.GetBounds();
    // ROAD_WIDTH 20 is halved to 10 on reading, and that is the full width of the band, so it runs
    // from -5 to 5. X_Max of 100 shows that the band ends at its last point. Y_Max of 10 is the
    // building's edge; the pipe at 5 with radius 1 reaches only 6.
    EXPECT_NEAR(all.Y_Min, -5, 1e-6);
    EXPECT_NEAR(all.X_Max, 100, 1e-6);
    EXPECT_NEAR(all.Y_Max, 10, 1e-6);
}

TEST_F(Infrastructure, TheSceneNestsGroupsAndSplitsRoadsOverTheGround)
{
    TVN_Grid g;
    // Six nodes each way, 10 apart, cover 0 to 50, so both roads lie wholly over the ground.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 6, 0, 10, 6);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) g.Data[x][y] = 50;
    ASSERT_TRUE(g.Save(project_folder + "ground.VnGrd", false));
    const std::string file = File("SURFACE: ground.VnGrd\nGROUP_START: Site\nHEIGHT: 5\nSUB_BUILDING: 120 Shed\n0 0\n10 0\n10 10\nEND:\n"
                                  "GROUP_END:\nROAD: Long\n0 0\n35 0\nEND:\nROAD: Short\n0 20\n8 20\nEND:\n"
                                  "PIPE: P\n0 0 40\n10 0 41\nEND:\nVTANK: 20 20 Tank\n");
    Zb3D_Object scene("", true, 357);
    TInfrastructure_3D_Compiler c;
    c.Zb3D = &scene;
    ASSERT_TRUE(c.Compile(file, false)) << ::testing::PrintToString(log.Lines);
    const pugi::xml_node data = scene.DataNode->Node;
    const pugi::xml_node site = data.find_child_by_attribute("GROUP", "Name", "Site");
    // A search below an empty pugi node just returns another empty node, so each parent is
    // asserted before its children are looked up.
    ASSERT_TRUE(site);
    const pugi::xml_node shed = site.find_child_by_attribute("GROUP", "Name", "Shed");
    ASSERT_TRUE(shed) << "the building lies inside its group";
    EXPECT_TRUE(shed.find_child_by_attribute("GROUP", "Name", "Walls"));
    EXPECT_TRUE(shed.find_child_by_attribute("GROUP", "Name", "Roof"));
    EXPECT_FALSE(site.find_child_by_attribute("GROUP", "Name", "Long")) << "the group ended";
    // find_child_by_attribute looks at direct children only, so a hit here means that the road is
    // at the top level and not somewhere below a group.
    const pugi::xml_node long_road = data.find_child_by_attribute("GROUP", "Name", "Long");
    const pugi::xml_node short_road = data.find_child_by_attribute("GROUP", "Name", "Short");
    ASSERT_TRUE(long_road && short_road);
    const auto count = [](const pugi::xml_node& n) { return std::distance(n.children().begin(), n.children().end()); };
    // 35 / 10 is rounded up to four pieces, so none is longer than the grid spacing. The short
    // road of 8 fits into one spacing and stays whole.
    EXPECT_EQ(count(long_road), 4) << "35 long over a spacing of 10: four pieces of 8.75";
    EXPECT_EQ(count(short_road), 1);
    // The sub-building's roof is at 120 + 5 × 2 whatever the ground.
    EXPECT_NEAR(scene.zb3d_z_max, 130, 1e-6);

    const std::string out = project_folder + "infra.Vn3D";
    ASSERT_TRUE(scene.Save_To_File(out));
    // This comes last, so the expectations on the scene have run before the outside tool is
    // needed.
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    // With --noout xmllint parses the file and prints no document; exit code 0 means that the XML
    // is well formed and says nothing about its content.
    const TProgramResult check = RunProgram("xmllint", {"--noout", out});
    EXPECT_EQ(check.exitCode, 0) << check.err;
}

}  // namespace
