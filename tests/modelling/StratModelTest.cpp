// Stratigraphic surface grids, their constraint passes and the block model, on a borehole
// project; the contact loader's missing-grid question and the solid diagram's builder table.

#include "modelling/Engine2.h"

#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/ClientDataSet.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class StratModel : public Strat_Env {
protected:
    std::string Model() const { return folder + "Strat.VnMod"; }
    static std::unique_ptr<TVN_Grid> Grid(const std::string& file)
    {
        auto g = std::make_unique<TVN_Grid>();
        return g->Load(file, "", false) ? std::move(g) : nullptr;
    }
    // A small grid file: 3 x 2 nodes at 10 from (0, 0), values by node (x, y).
    static void Write_Grid(const std::string& file, const std::vector<double>& values)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 2);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) g.Save_Node(x, y, values[x * 2 + y]);
        ASSERT_TRUE(g.Save(file, false));
    }
    static std::vector<double> Values(const std::string& file)
    {
        TVN_Grid g;
        EXPECT_TRUE(g.Load(file, "", false)) << file;
        std::vector<double> v;
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) v.push_back(g.Node(x, y));
        return v;
    }
};

const char* const Units[] = {"Upper", "Middle", "Lower"};

}  // namespace

TEST_F(StratModel, BlockModelHoldsEachUnitBetweenItsGrids)
{
    E2_Object e(lttStrat);
    ASSERT_TRUE(e.Strat_Mod(1022, true, true, Model(), true, false)) << Run_Log();
    const std::string run = Run_Log();
    EXPECT_NE(run.find("4 stratigraphic units out of 4 were successfully modeled."), std::string::npos) << run;

    // Every unit has its grids; an outside decoder finds base <= top wherever both are defined.
    std::string files;
    for (const char* u : {"Upper", "Middle", "Lower", "Hidden"}) {
        ASSERT_TRUE(File_Exists(E2_Object::Top_File(u))) << u;
        ASSERT_TRUE(File_Exists(E2_Object::Base_File(u))) << u;
        files += "('" + E2_Object::Top_File(u) + "', '" + E2_Object::Base_File(u) + "'),";
    }
    std::string out;
    ASSERT_TRUE(Python("import base64, struct, xml.etree.ElementTree as ET\n"
                       "def grid(f):\n"
                       "    r = ET.parse(f).getroot()\n"
                       "    nx = int(r.find('DIMENSIONS/X_NODES').text); ny = int(r.find('DIMENSIONS/Y_NODES').text)\n"
                       "    return struct.unpack('<%dd' % (nx * ny), base64.b64decode(r.find('GRID').text))\n"
                       "n = 0\n"
                       "for t, b in [" + files + "]:\n"
                       "    for tv, bv in zip(grid(t), grid(b)):\n"
                       "        if tv > -1e26 and bv > -1e26:\n"
                       "            assert bv <= tv, (t, tv, bv)\n"
                       "            n += 1\n"
                       "print(n)\n",
                       out))
        << out;
    EXPECT_EQ(std::stoi(out), 4 * 121);

    // The block model, decoded outside layer by layer, holds at each voxel the code of the
    // uppermost legend unit whose base and top enclose it (contacts included), else the null.
    TSolid s;
    std::string name = Model();
    ASSERT_TRUE(s.Load_Model(name, true));
    ASSERT_EQ(s.X_Nodes, 11);
    ASSERT_EQ(s.Z_Nodes, 51);
    EXPECT_DOUBLE_EQ(s.Z_Min, 50);
    ASSERT_TRUE(Python("import base64, struct, xml.etree.ElementTree as ET\n"
                       "root = ET.parse('" + Model() + "').getroot()\n"
                       "for block in root.find('MODEL'):\n"
                       "    raw = base64.b64decode(block.text)\n"
                       "    print(' '.join('%.9g' % v for v in struct.unpack('<%df' % (len(raw) // 4), raw)))\n",
                       out))
        << out;
    std::unique_ptr<TVN_Grid> tops[3], bases[3];
    for (int u = 0; u < 3; ++u) {
        tops[u] = Grid(E2_Object::Top_File(Units[u]));
        bases[u] = Grid(E2_Object::Base_File(Units[u]));
        ASSERT_TRUE(tops[u] && bases[u]);
    }
    std::istringstream layers(out);
    int filled = 0;
    for (int z = 0; z < s.Z_Nodes; ++z)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int x = 0; x < s.X_Nodes; ++x) {
                float v = 0;
                ASSERT_TRUE(layers >> v);
                float want = Null_Voxel;
                const double zz = s.Z_Global(z);
                for (int u = 2; u >= 0; --u)
                    if (bases[u]->Node(x, y) <= zz && zz <= tops[u]->Node(x, y)) want = static_cast<float>(u + 1);
                EXPECT_EQ(v, want) << x << " " << y << " " << z;
                filled += v > -1e26f;
            }
    EXPECT_GT(filled, 0);
    // On borehole A (node 0, 0): its top contact at 100 is Upper's, the shared contact at 90
    // stays with the upper unit, and Hidden (40-50 m down) is never written.
    const struct {
        double z;
        float g;
    } column[] = {{100, 1}, {95, 1}, {90, 1}, {89, 2}, {75, 2}, {74, 3}, {60, 3}, {59, Null_Voxel}, {50, Null_Voxel}};
    for (const auto& c : column) EXPECT_EQ(s.Node(0, 0, s.Z_Loc(c.z)), c.g) << c.z;
}

TEST_F(StratModel, CopyModeAndBaseplate)
{
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
    Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
    Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
    E2_Object e(lttStrat);
    ASSERT_TRUE(e.Set_Dimensions_For_All_Grids());
    // Copy mode: Middle's top is a byte copy of Upper's base.
    ASSERT_TRUE(e.Create_Strata(1, "Upper", true, "Upper", false, true)) << Run_Log();
    ASSERT_TRUE(e.Create_Strata(1, "Middle", true, "Middle", false, true)) << Run_Log();
    EXPECT_EQ(Bytes(E2_Object::Top_File("Middle")), Bytes(E2_Object::Base_File("Upper")));
    // Without the previous base the copy fails and says why.
    std::filesystem::remove(E2_Object::Base_File("Middle"));
    EXPECT_FALSE(e.Create_Strata(1, "Lower", true, "Lower", false, true));
    EXPECT_NE(Run_Log().find("Cannot skip interp for \"" + E2_Object::Top_File("Lower") + "\": no file "), std::string::npos);
    // The baseplate unit gets a flat base at the elevation.
    Write_Opt_Bool(nullptr, "BASEPLATE", "ACTIVE", true);
    Write_Opt_String(nullptr, "BASEPLATE", "STRAT_UNIT", "middle");
    Write_Opt_Double(nullptr, "BASEPLATE", "ELEVATION", 42.5);
    ASSERT_TRUE(e.Create_Strata(1, "Middle", true, "Middle", false, true)) << Run_Log();
    for (double v : Values(E2_Object::Base_File("Middle"))) EXPECT_EQ(v, 42.5);
}

TEST_F(StratModel, UnitWithoutContactsIsSkippedAndItsGridsRemoved)
{
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES (5, 'Sparse', 5, 1);"
        "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (" + std::to_string(a) + ", 5, 55, 58)");
    E2_Object e(lttStrat);
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
    Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
    Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
    ASSERT_TRUE(e.Set_Dimensions_For_All_Grids());
    Write_Bytes(E2_Object::Top_File("Sparse"), "stale");
    ASSERT_TRUE(e.Strat_Grids(1, false, false)) << Run_Log();
    const std::string run = Run_Log();
    EXPECT_NE(run.find("ERROR: Unable to create Sparse layer."), std::string::npos) << run;
    EXPECT_NE(run.find("3 stratigraphic units out of 4 were successfully modeled."), std::string::npos) << run;
    EXPECT_FALSE(File_Exists(E2_Object::Top_File("Sparse")));
    EXPECT_FALSE(File_Exists(E2_Object::Top_File("Hidden"))) << "only legend units";
}

TEST_F(StratModel, UnloadablePolygonTableLeavesTheGridsAlone)
{
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
    Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
    Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
    E2_Object e(lttStrat);
    ASSERT_TRUE(e.Set_Dimensions_For_All_Grids());
    ASSERT_TRUE(e.Strat_Grids(1, false, false)) << Run_Log();
    const std::string before = Bytes(E2_Object::Top_File("Upper"));
    Write_Opt_Bool(nullptr, "MOD", "POLYGON_FILTER", true);
    Write_Opt_Int(nullptr, "MOD", "POLYGON_TYPE", 1);
    Write_Opt_Bool(nullptr, "MOD", "POLYGON_IGNORE_EXTERIOR", true);
    Write_Opt_String(nullptr, "TABLES", "POLYGON_TABLE", "No Such Polygon");
    dialogs.Expect(TDialogKind::dkTask, "No Such Polygon", mrOk);
    ASSERT_TRUE(e.Strat_Grids(1, false, false)) << Run_Log();
    EXPECT_NE(Run_Log().find("Error: Unable to load polygon table \"No Such Polygon\""), std::string::npos);
    int defined = 0;
    for (double v : Values(E2_Object::Top_File("Upper"))) defined += !TVN_Grid::Is_Null(v);
    EXPECT_EQ(defined, 36);
    // The convex hull of the contacts with the exterior kept nulls nothing inside it, and
    // NullSync leaves top and base null at the same nodes.
    Write_Opt_Int(nullptr, "MOD", "POLYGON_TYPE", 0);
    Write_Opt_Bool(nullptr, "MOD", "POLYGON_IGNORE_EXTERIOR", true);
    ASSERT_TRUE(e.Strat_Grids(1, false, false)) << Run_Log();
    for (const char* u : Units) {
        const std::vector<double> t = Values(E2_Object::Top_File(u)), b = Values(E2_Object::Base_File(u));
        ASSERT_EQ(t.size(), b.size());
        int nulls = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(TVN_Grid::Is_Null(t[i]), TVN_Grid::Is_Null(b[i])) << u << " " << i;
            nulls += TVN_Grid::Is_Null(t[i]);
        }
        EXPECT_GT(nulls, 0) << "the corner away from the three holes lies outside their hull";
        EXPECT_LT(nulls, 36);
    }
    (void)before;
}

TEST_F(StratModel, OnlapUnderlapAndNullSyncOnSmallGrids)
{
    const double N = -1e27;
    E2_Object e(lttStrat);
    const auto setup = [&] {
        Write_Grid(E2_Object::Top_File("Upper"), {100, 100, 100, 100, 100, N});
        Write_Grid(E2_Object::Base_File("Upper"), {90, 80, 95, 90, 90, 90});
        Write_Grid(E2_Object::Top_File("Middle"), {85, 85, 97, 85, N, 85});
        Write_Grid(E2_Object::Base_File("Middle"), {70, 70, 70, 88, 70, 70});
    };
    setup();
    ASSERT_TRUE(e.Onlap("Upper", true));
    // Where all three are defined the base lies on the unit below and the top never under it.
    EXPECT_EQ(Values(E2_Object::Base_File("Upper")), (std::vector<double>{85, 85, 97, 85, 90, 90}));
    EXPECT_EQ(Values(E2_Object::Top_File("Upper")), (std::vector<double>{100, 100, 100, 100, 100, N}));
    EXPECT_FALSE(e.Onlap("Hidden", true)) << "no row below the last";

    setup();
    ASSERT_TRUE(e.Underlap("Middle", true));
    EXPECT_EQ(Values(E2_Object::Top_File("Middle")), (std::vector<double>{90, 80, 95, 90, N, 90}));
    EXPECT_EQ(Values(E2_Object::Base_File("Middle")), (std::vector<double>{70, 70, 70, 88, 70, 70}));
    EXPECT_FALSE(e.Underlap("Upper", true)) << "no row above the first";
    // The unit below is not in the legend: onlap of Lower onto Hidden does nothing.
    Write_Grid(E2_Object::Top_File("Lower"), {60, 60, 60, 60, 60, 60});
    Write_Grid(E2_Object::Base_File("Lower"), {50, 50, 50, 50, 50, 50});
    Write_Grid(E2_Object::Top_File("Hidden"), {55, 55, 55, 55, 55, 55});
    EXPECT_FALSE(e.Onlap("Lower", false));
    EXPECT_EQ(Values(E2_Object::Base_File("Lower"))[0], 50);

    // Ground filter: above the ground (truncate-above on) a node takes the ground's value, and
    // a null ground nulls it; with the flag off, nodes below it are raised to it.
    setup();
    const std::string ground = folder + "Ground.VnGrd";
    Write_Grid(ground, {95, 105, N, 100, 85, 98});
    ASSERT_TRUE(e.Ground_Surface_Filter("Upper", ground, true));
    EXPECT_EQ(Values(E2_Object::Top_File("Upper")), (std::vector<double>{95, 100, N, 100, 85, N}));
    EXPECT_EQ(Values(E2_Object::Base_File("Upper")), (std::vector<double>{90, 80, N, 90, 85, 90}));
    setup();
    ASSERT_TRUE(e.Ground_Surface_Filter("Upper", ground, false));
    EXPECT_EQ(Values(E2_Object::Base_File("Upper")), (std::vector<double>{95, 105, 95, 100, 90, 98}));
    EXPECT_FALSE(e.Ground_Surface_Filter("Upper", folder + "NoGround.VnGrd", true));

    // Polygon filter: the nodes inside are nulled (exterior flag off), then NullSync nulls the
    // partner of every node left alone.
    setup();
    ASSERT_TRUE(e.Polygon_Filter("Upper", [](double x, double) { return x < 5; }, false));
    EXPECT_EQ(Values(E2_Object::Top_File("Upper")), (std::vector<double>{N, N, 100, 100, 100, N}));
    EXPECT_EQ(Values(E2_Object::Base_File("Upper")), (std::vector<double>{N, N, 95, 90, 90, N}));
    EXPECT_NE(Run_Log().find("NullSync Upper Nodes=1"), std::string::npos);
    ASSERT_TRUE(e.Polygon_Filter("Middle", [](double, double) { return true; }, false));
    for (double v : Values(E2_Object::Top_File("Middle"))) EXPECT_TRUE(TVN_Grid::Is_Null(v));
}

TEST_F(StratModel, FailedFillKeepsThePreviousModel)
{
    E2_Object e(lttStrat);
    ASSERT_TRUE(e.Strat_Mod(1022, true, true, Model(), false, false)) << Run_Log();
    const std::string before = Bytes(Model());
    ASSERT_FALSE(before.empty());

    // Grids on another lattice end the build before anything is written.
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(1000, 100, 6, 2000, 100, 6);
        g.Initialize(80);
        ASSERT_TRUE(g.Save(E2_Object::Top_File("Lower"), false));
    }
    EXPECT_FALSE(e.Strat_Mod(1022, false, true, Model(), false, false));
    EXPECT_NE(Run_Log().find("Node failure 1"), std::string::npos);
    EXPECT_EQ(Bytes(Model()), before);

    // An abort during the fill leaves the file as it was.
    ASSERT_TRUE(e.Strat_Mod(1022, true, false, Model(), false, false)) << "grids only, nothing saved";
    EXPECT_EQ(Bytes(Model()), before);
    Request_Global_Abort();
    EXPECT_FALSE(e.Strat_Mod(1022, false, true, Model(), false, false));
    Clear_Global_Abort();
    EXPECT_NE(Run_Log().find("Stratigraphic model creation cancelled by user."), std::string::npos);
    EXPECT_EQ(Bytes(Model()), before);
}

TEST_F(StratModel, LoadContactsAnswers)
{
    E2_Object e(lttStrat);
    const std::string top = E2_Object::Top_File("Upper"), base = E2_Object::Base_File("Upper");
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 2);
    g.Initialize(5);
    ASSERT_TRUE(g.Save(top, false));
    std::unique_ptr<TVN_Grid> up, low;
    // Prompt off: the missing base skips the unit, the output grids untouched.
    e.PromptForMissingGrid = false;
    EXPECT_EQ(e.Load_Contacts("Upper", up, low), 1);
    EXPECT_FALSE(up || low);
    // Prompt on: Cancel stops; Continue with the box ticked skips this and later units silently.
    e.PromptForMissingGrid = true;
    dialogs.Expect(TDialogKind::dkTask, "does not exist in this project folder.", TDialogAnswer{mrNo, false});
    EXPECT_EQ(e.Load_Contacts("Upper", up, low), 2);
    dialogs.Expect(TDialogKind::dkTask, "Continue for any other missing grids", TDialogAnswer{mrYes, true});
    EXPECT_EQ(e.Load_Contacts("Upper", up, low), 1);
    EXPECT_FALSE(e.PromptForMissingGrid);
    EXPECT_EQ(e.Load_Contacts("Middle", up, low), 1);
    dialogs.Verify();
    // Both files there but the base unreadable: stop, both grids nil.
    Write_Bytes(base, "not a grid");
    EXPECT_EQ(e.Load_Contacts("Upper", up, low), 2);
    EXPECT_FALSE(up || low);
    ASSERT_TRUE(g.Save(base, false));
    EXPECT_EQ(e.Load_Contacts("Upper", up, low), 0);
    ASSERT_TRUE(up && low);
    EXPECT_EQ(low->Node(1, 1), 5);
}

TEST_F(StratModel, FillGapsCompletesMissingContacts)
{
    TClientDataSet ds;
    for (const char* f : {"BhId"}) ds.FieldDefs().Add(f, ftInteger);
    for (const char* f : {"Depth1", "Depth2", "X1", "Y1", "Z1", "X2", "Y2", "Z2"}) ds.FieldDefs().Add(f, ftFloat);
    ds.CreateDataSet();
    const TVariant null;
    const std::vector<std::vector<TVariant>> rows = {
        {1, 0.0, null, 5.0, 6.0, 100.0, null, null, null},
        {1, 10.0, 20.0, 7.0, 8.0, 90.0, 9.0, 9.5, 80.0},
        {1, null, null, null, null, null, null, null, null},
        {2, null, 4.0, null, null, null, 1.0, 1.0, 1.0},
    };
    for (const auto& r : rows) {
        ds.Append();
        int i = 0;
        for (const char* f : {"BhId", "Depth1", "Depth2", "X1", "Y1", "Z1", "X2", "Y2", "Z2"}) ds.FieldByName(f).SetValue(r[i++]);
        ds.Post();
    }
    E2_Object e(lttStrat);
    ASSERT_TRUE(e.fill_gaps(ds));
    ds.SetRecNo(1);
    EXPECT_TRUE(ds.FieldByName("Depth2").IsNull()) << "the option is off";
    Write_Opt_Bool(nullptr, "STRAT_PREF", "INFER_MISSING_CONTACTS", true);
    ASSERT_TRUE(e.fill_gaps(ds));
    ds.SetRecNo(1);
    EXPECT_EQ(ds.FieldByName("Depth2").AsFloat(), 10);
    EXPECT_EQ(ds.FieldByName("X2").AsFloat(), 7);
    EXPECT_EQ(ds.FieldByName("Z2").AsFloat(), 90);
    ds.SetRecNo(3);
    EXPECT_EQ(ds.FieldByName("Depth1").AsFloat(), 20);
    EXPECT_EQ(ds.FieldByName("X1").AsFloat(), 9);
    EXPECT_EQ(ds.FieldByName("Y1").AsFloat(), 9.5);
    EXPECT_EQ(ds.FieldByName("Z1").AsFloat(), 80);
    EXPECT_TRUE(ds.FieldByName("Depth2").IsNull()) << "the last row of its borehole";
    ds.SetRecNo(4);
    EXPECT_TRUE(ds.FieldByName("Depth1").IsNull()) << "the first row of the next borehole";
}

TEST_F(StratModel, SolidDiagramBuildersByCommand)
{
    Register_Diagram_Builders();
    Unregister_E2_Builder("Get_Cave_Solid");
    E2_Object e(lttStrat);
    EXPECT_FALSE(e.Solid_For_Command(136));
    // The user reads that the builder is missing; the run log names it.
    EXPECT_NE(Run_Log().find("Error: The model builder of this command is not available yet."), std::string::npos);
    EXPECT_NE(Run_Log().find("Get_Cave_Solid is not built yet."), std::string::npos);
    EXPECT_NE(Run_Log().find("Error: Solid model was not created."), std::string::npos);

    ASSERT_TRUE(e.Strat_Mod(1022, true, true, Model(), false, false)) << Run_Log();
    Write_Opt_String(nullptr, "STRAT_SOLID", "INPUT_SOLID", Model());
    std::unique_ptr<TSolid> s = e.Solid_For_Command(1022);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->X_Nodes, 11);
    Write_Opt_String(nullptr, "SYS", "PROJECT_MANAGER_SOLID", Model());
    EXPECT_TRUE(e.Solid_For_Command(693));
    EXPECT_EQ(e.Solid_Name, Model());
}
