// The grid engine's stratigraphy and metafile commands through the executor on the
// stratigraphy fixture (boreholes A, B and C; units Upper, Middle, Lower and Hidden, the last
// out of the legend): the scenes of 160 and 1005 hold one surface group per unit or row and
// are well-formed XML, 763 grids the top or base contacts of one unit, and 574 and 563 answer
// what the metafile export answers.

#include "compilers/grid/Engine1.h"

#include "Zembra3D/Contours_3D.h"
#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Render_Grid.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/modelling/Strat_Env.h"
#include "tests/common/Program_Declarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

class Engine1_Run : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        // 11 x 11 nodes over the points' extent, so each borehole sits on a node.
        Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
        Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 11);
        Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 11);
        old_renderer = Set_Grid_Map_3D_Renderer({});
        Install_Grid_Map_3D_Renderer();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        std::filesystem::create_directories(tmp.dir() + "catalogue");
        Set_Command_Script_Program_Folder(tmp.dir() + "no-program-folder");
        Open_Command_Catalogue(nullptr, tmp.dir() + "catalogue");
        TCommand_Registry r;
        Add_Engine1_Rows(r);
        Add_Program_Declarations(r);
        saved_registry = Set_Command_Registry(std::move(r));
        saved_services = Register_Executor_Services({});
        saved_outputs = Register_Output_Services({});
    }
    void TearDown() override
    {
        Register_Output_Services(std::move(saved_outputs));
        Register_Executor_Services(std::move(saved_services));
        Set_Command_Registry(std::move(saved_registry));
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        Set_Grid_Map_3D_Renderer(std::move(old_renderer));
        Strat_Env::TearDown();
    }
    bool Run(int command, TSuperGrid* sheet = nullptr)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = sheet;
        return run.Process();
    }
    // The scene's extras step saves the finished scene and names its groups.
    void Capture_Scene()
    {
        TOutput_Services s;
        s.Add_3D_Extras = [this](Zb3D_Object& scene, int, TSuperGrid*, bool) {
            ++scenes;
            groups.clear();
            scene.Document().find_node([this](pugi::xml_node n) {
                if (std::string(n.name()) == "GROUP") groups.insert(n.attribute("Name").value());
                return false;
            });
            return scene.Save_To_File(scene_file);
        };
        Register_Output_Services(std::move(s));
    }
    void Expect_Well_Formed_Scene()
    {
        ASSERT_TRUE(std::filesystem::exists(scene_file));
        REQUIRE_TOOL("xmllint", "libxml2-utils");
        const TProgramResult check = RunProgram("xmllint", {"--noout", scene_file});
        EXPECT_EQ(check.exitCode, 0) << check.err;
    }
    static std::unique_ptr<TVN_Grid> Grid(const std::string& file)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(file, g)) << file;
        return g;
    }
    static double Max_Node(const TVN_Grid& g)
    {
        double m = -1e30;
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) m = std::max(m, g.Node(x, y));
        return m;
    }

    std::string scene_file = tmp.dir() + "scene.Vn3D";
    std::set<std::string> groups;
    int scenes = 0;

private:
    TGrid_Map_3D_Renderer old_renderer;
    TCommand_Registry saved_registry;
    TExecutor_Services saved_services;
    TOutput_Services saved_outputs;
};

TEST_F(Engine1_Run, StructuralContactsGiveOneSurfaceAndGridPerShownUnit)
{
    Capture_Scene();
    ASSERT_TRUE(Run(160)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(scenes, 1);
    for (const char* unit : {"Upper", "Middle", "Lower"}) EXPECT_TRUE(groups.count(unit)) << unit;
    EXPECT_FALSE(groups.count("Hidden")) << "a unit out of the legend is not drawn";
    EXPECT_FALSE(std::filesystem::exists(Project_Grid_Filename("Hidden", "")));
    // Top elevations: A 100, B 90, C 95 for Upper, ten lower for Middle; one lattice for all.
    const std::unique_ptr<TVN_Grid> upper = Grid(Project_Grid_Filename("Upper", ""));
    const std::unique_ptr<TVN_Grid> middle = Grid(Project_Grid_Filename("Middle", ""));
    ASSERT_TRUE(upper && middle);
    EXPECT_NEAR(Max_Node(*upper), 100, 1e-6);
    EXPECT_NEAR(Max_Node(*middle), 90, 1e-6);
    EXPECT_EQ(upper->X_Nodes, middle->X_Nodes);
    EXPECT_EQ(upper->Y_Nodes, middle->Y_Nodes);
    Expect_Well_Formed_Scene();
}

TEST_F(Engine1_Run, StructureSurfaceGridsTopOrBaseOfOneUnit)
{
    struct Case {
        const char* unit;
        bool superface;
        double highest;
    };
    const Case cases[] = {{"Upper", true, 100}, {"Upper", false, 90}, {"Lower", false, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + (c.superface ? " top" : " base"));
        const std::string out = tmp.dir() + std::string(c.unit) + (c.superface ? "_top" : "_base") + ".vngrd";
        Write_Opt_String(nullptr, "STRAT_STRUCTURE", "UNIT", c.unit);
        Write_Opt_Bool(nullptr, "STRAT_STRUCTURE", "SUPERFACE", c.superface);
        Write_Opt_String(nullptr, "STRAT_STRUCTURE", "OUTPUT_GRID", out);
        ASSERT_TRUE(Run(763)) << ::testing::PrintToString(log.Lines);
        const std::unique_ptr<TVN_Grid> g = Grid(out);
        ASSERT_TRUE(g);
        EXPECT_NEAR(Max_Node(*g), c.highest, 1e-6);
    }
    const std::string out = tmp.dir() + "none.vngrd";
    Write_Opt_String(nullptr, "STRAT_STRUCTURE", "UNIT", "Nowhere");
    Write_Opt_String(nullptr, "STRAT_STRUCTURE", "OUTPUT_GRID", out);
    EXPECT_FALSE(Run(763));
    EXPECT_TRUE(log.Has("Warning: Formation \"Nowhere\" was not found."));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Engine1_Run, GridsToStratRendersEveryRowThatLoads)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 3);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) g.Save_Node(i, j, 5.0 * i - 3.0 * j + 1);
    const std::string grid_file = tmp.dir() + "surface.vngrd";
    ASSERT_TRUE(g.Save(grid_file, false));

    Write_Opt_Int(nullptr, "GRIDS_TO_STRAT2", "CAPTION_COLUMN", 2);
    Write_Opt_Int(nullptr, "GRIDS_TO_STRAT2", "GRID_COLUMN", 3);
    Write_Opt_Int(nullptr, "GRIDS_TO_STRAT2", "COLOR_COLUMN", 4);
    Capture_Scene();
    TSuperGrid sheet;
    sheet.SetColCount(5);
    const int first = sheet.FixedRows();
    // No data rows: nothing is drawn and the scene is not finished.
    EXPECT_FALSE(Run(1005, &sheet));
    EXPECT_EQ(scenes, 0);

    // The second row's grid is missing; the third is switched off and still drawn.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "One", grid_file, "255"}, {"1", "Two", tmp.dir() + "missing.vngrd", "0"}, {"0", "Three", grid_file, "65280"}};
    sheet.SetRowCount(first + static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            sheet.Set_Cell(1 + static_cast<int>(c), first + static_cast<int>(r), rows[r][c]);
    ASSERT_TRUE(Run(1005, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(scenes, 1);
    EXPECT_TRUE(groups.count("One"));
    EXPECT_FALSE(groups.count("Two"));
    EXPECT_TRUE(groups.count("Three"));
    Expect_Well_Formed_Scene();
}

TEST_F(Engine1_Run, MetafilesAnswerTheConversion)
{
    struct Case {
        int command;
        const char* section;
        bool enhanced;
    };
    Write_Opt_Double(nullptr, "WMF", "PAGE_WIDTH", 8.5);
    Write_Opt_Double(nullptr, "WMF", "PAGE_HEIGHT", 11);
    Write_Opt_Int(nullptr, "WMF", "SCALING", 2);
    Write_Opt_Double(nullptr, "WMF", "VERT_EXAG", 3);
    for (const Case& c : {Case{574, "ZB2D_WMF", false}, Case{563, "ZB2D_EMF", true}}) {
        SCOPED_TRACE(c.command);
        Write_Opt_String(nullptr, c.section, "INPUT_FILE", tmp.dir() + "in.Zb2D");
        Write_Opt_String(nullptr, c.section, "OUTPUT_FILE", tmp.dir() + "out.wmf");
        // Page options in the document's own section are not the ones used.
        Write_Opt_Double(nullptr, c.section, "PAGE_WIDTH", 99);
        Register_Output_Services({});
        log.Lines.clear();
        EXPECT_FALSE(Run(c.command));
        EXPECT_TRUE(log.Has("Error: The metafile export is not built yet."));

        for (const bool answer : {false, true}) {
            int calls = 0;
            TOutput_Services s;
            s.Zb2D_To_Metafile = [&](const std::string& in, const std::string& out, double w, double h, int scaling,
                                     double exag, bool enhanced) {
                ++calls;
                EXPECT_EQ(in, tmp.dir() + "in.Zb2D");
                EXPECT_EQ(out, tmp.dir() + "out.wmf");
                EXPECT_EQ(w, 8.5);
                EXPECT_EQ(h, 11);
                EXPECT_EQ(scaling, 2);
                EXPECT_EQ(exag, 3);
                EXPECT_EQ(enhanced, c.enhanced);
                return answer;
            };
            Register_Output_Services(std::move(s));
            EXPECT_EQ(Run(c.command), answer);
            EXPECT_EQ(calls, 1);
        }
    }
}

}  // namespace
