// Profiles through models on the stratigraphy fixture (boreholes A, B and C, units Upper, Middle,
// Lower and Hidden): for strata, each unit's band between its grids on its own layer, units without grids
// or out of the legend left out, and a family that models the surfaces only once; an aquifer
// profile of a type that is not there; a lithology profile whose slice starts where the line
// enters the solid; the grid-list profile from the datasheet or the file source.

#include "compilers/sections/Profile_Compiler.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class Profile_Models : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        // East from A to B.
        Write_Opt_Double(nullptr, "PROFILE", "X1", 1000);
        Write_Opt_Double(nullptr, "PROFILE", "Y1", 2000);
        Write_Opt_Double(nullptr, "PROFILE", "X2", 1500);
        Write_Opt_Double(nullptr, "PROFILE", "Y2", 2000);
        old_logger = Current_Logger;
        Current_Logger = &lines;
    }
    void TearDown() override
    {
        Current_Logger = old_logger;
        Strat_Env::TearDown();
    }
    // The engine takes the database's dimensions when it is made.
    void Extent()
    {
        Project->X.Min = 900, Project->X.Max = 1600;
        Project->Y.Min = 1900, Project->Y.Max = 2600;
        Project->Z.Min = 40, Project->Z.Max = 120;
    }
    void Save_Grid(const std::string& file, const std::function<double(double, double)>& f)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(900, 50, 15, 1900, 50, 15);
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 15; ++j) g.Save_Node(i, j, f(g.X_Global(i), g.Y_Global(j)));
        ASSERT_TRUE(g.Save(file, false));
    }
    static std::vector<const TZbPolyfill*> Fills(Zb2D_Object& d, const std::string& layer)
    {
        std::vector<const TZbPolyfill*> out;
        const std::int64_t id = d.LayerNumber(layer);
        for (int i = 0; i < d.Count(); ++i)
            if (auto* f = dynamic_cast<const TZbPolyfill*>(d.GetItem(i)); f && f->LayerID() == id) out.push_back(f);
        return out;
    }

    TLines_Logger lines;
    ILogger* old_logger = nullptr;
};

}  // namespace

TEST_F(Profile_Models, StratigraphicBandsLieBetweenEachUnitsGrids)
{
    Save_Grid(E2_Object::Top_File("Upper"), [](double x, double) { return 100 + 0.02 * (x - 1000); });
    Save_Grid(E2_Object::Base_File("Upper"), [](double x, double) { return 90 + 0.02 * (x - 1000); });
    Save_Grid(E2_Object::Top_File("Lower"), [](double, double) { return 70; });
    Save_Grid(E2_Object::Base_File("Lower"), [](double, double) { return 50; });
    Save_Grid(E2_Object::Top_File("Hidden"), [](double, double) { return 45; });
    Save_Grid(E2_Object::Base_File("Hidden"), [](double, double) { return 41; });
    for (const bool all : {false, true}) {
        Write_Opt_Bool(nullptr, "STRATMOD", "ALL_STRATA_TYPES", all);
        lines.Lines.clear();
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 759;
        c.Zb2D = &d;
        ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
        EXPECT_TRUE(lines.Has("Creating stratigraphic profile ..."));
        const std::vector<const TZbPolyfill*> upper = Fills(d, "Profile.Upper"), lower = Fills(d, "Profile.Lower");
        ASSERT_EQ(upper.size(), 1u);
        ASSERT_EQ(lower.size(), 1u);
        EXPECT_TRUE(Fills(d, "Profile.Middle").empty()) << "a unit without grids is skipped";
        EXPECT_EQ(Fills(d, "Profile.Hidden").size(), all ? 1u : 0u) << "a unit out of the legend only with every type";
        // Upper rises by 10 over the 500 of the line.
        EXPECT_NEAR(upper[0]->Bounds().X_Min, 0, 1e-6);
        EXPECT_NEAR(upper[0]->Bounds().X_Max, 500, 1e-6);
        EXPECT_NEAR(upper[0]->Bounds().Y_Min, 90, 1e-6);
        EXPECT_NEAR(upper[0]->Bounds().Y_Max, 110, 1e-6);
        EXPECT_NEAR(lower[0]->Bounds().Y_Min, 50, 1e-6);
        EXPECT_NEAR(lower[0]->Bounds().Y_Max, 70, 1e-6);
    }
}

TEST_F(Profile_Models, AFamilyModelsTheSurfacesOnce)
{
    Write_Opt_Bool(nullptr, "STRATMOD", "INTERPOLATE_SURFACES", true);
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
    Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 11);
    Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 11);
    Write_Opt_Bool(nullptr, "STRATMOD", "ALL_STRATA_TYPES", false);
    Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", true);
    Write_Opt_Bool(nullptr, "MULTIPRO", "SEPARATE", true);
    Write_Opt_Int(nullptr, "MULTIPRO", "START", 1);
    Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", 100);
    Write_Opt_Double(nullptr, "MULTIPRO", "MAXDIST", 200);
    Write_Opt_Double(nullptr, "MULTIPRO", "DIRECTION", -90);
    const std::string top = E2_Object::Top_File("Upper");
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 759;
    c.Zb2D = &d;
    std::vector<size_t> bands;
    c.Finish_Profile = [&](std::unique_ptr<Zb2D_Object> m) {
        bands.push_back(Fills(*m, "Profile.Upper").size());
        // Modelled again, the surfaces would come back for the later members.
        for (const char* unit : {"Upper", "Middle", "Lower"}) {
            std::filesystem::remove(E2_Object::Top_File(unit));
            std::filesystem::remove(E2_Object::Base_File(unit));
        }
        return true;
    };
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
    EXPECT_FALSE(c.interpolate_strat);
    EXPECT_EQ(bands, (std::vector<size_t>{1, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(top));
}

TEST_F(Profile_Models, AnAquiferTypeThatIsNotThereDrawsNothingAndTheProfileGoesOn)
{
    Write_Opt_Bool(nullptr, "AQ_UNITS", "ALL", false);
    Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", "Nowhere");
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 78;
    c.Zb2D = &d;
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
    EXPECT_TRUE(lines.Has("Creating aquifer profile ..."));
    EXPECT_TRUE(Fills(d, "Aquifer").empty());
}

TEST_F(Profile_Models, LithologyStartsWhereTheLineEntersTheSolid)
{
    Sql("INSERT INTO LithType (LithTypeId, Name, GValue, Background) VALUES (1, 'Sand', 1, 255), (3, 'Clay', 3, 65280)");
    // 11 x 11 x 6 nodes 50 apart from (1000, 2000), 10 m layers from 50: clay below 75, sand above.
    TSolid s;
    s.X_Min = 1000, s.Y_Min = 2000, s.Z_Min = 50;
    s.X_Spacing = s.Y_Spacing = 50, s.Z_Spacing = 10;
    s.X_Nodes = s.Y_Nodes = 11, s.Z_Nodes = 6;
    s.X_Max = 1500, s.Y_Max = 2500, s.Z_Max = 100;
    s.Initialize(0);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y)
            for (int z = 0; z < 6; ++z) s.Save_Node(x, y, z, z < 3 ? 3.0f : 1.0f);
    const std::string file = tmp.dir() + "Lith.VnMod";
    ASSERT_TRUE(s.Save_Model(file));
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", file);
    Write_Opt_Bool(nullptr, "LITHOMOD", "CREATE_NEW_SOLID", false);
    Write_Opt_Bool(nullptr, "LITHOFILL", "FILL_BACKGROUND", true);
    // From 200 west of the solid: its slice starts 200 along the profile.
    Write_Opt_Double(nullptr, "PROFILE", "X1", 800);
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 447;
    c.Zb2D = &d;
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
    const struct {
        const char* type;
        double low, high;
    } want[] = {{"Sand", 75, 100}, {"Clay", 50, 75}};
    for (const auto& w : want) {
        const std::vector<const TZbPolyfill*> fills = Fills(d, w.type);
        ASSERT_FALSE(fills.empty()) << w.type;
        double lo = 1e300, hi = -1e300, x_min = 1e300, x_max = -1e300;
        for (const TZbPolyfill* f : fills) {
            lo = std::min(lo, f->Bounds().Y_Min);
            hi = std::max(hi, f->Bounds().Y_Max);
            x_min = std::min(x_min, f->Bounds().X_Min);
            x_max = std::max(x_max, f->Bounds().X_Max);
        }
        EXPECT_NEAR(lo, w.low, 1e-6) << w.type;
        EXPECT_NEAR(hi, w.high, 1e-6) << w.type;
        EXPECT_NEAR(x_min, 200, 1e-6) << w.type;
        EXPECT_NEAR(x_max, 700, 1e-6) << w.type;
    }
}

TEST_F(Profile_Models, TheGridListProfileDrawsTheSheetsOrTheFileSourcesGrids)
{
    const std::string flat = tmp.dir() + "Flat.VnGrd", tilted = tmp.dir() + "Tilted.VnGrd";
    Save_Grid(flat, [](double, double) { return 80; });
    Save_Grid(tilted, [](double x, double) { return 50 + 0.01 * (x - 1000); });
    TSuperGrid sheet, list;
    sheet.Add(2, sheet.FixedRows(), flat);
    list.Add(2, list.FixedRows(), tilted);
    Write_Opt_Int(nullptr, "GRID_SLICE", "GRID_COLUMN", 2);
    for (TSuperGrid* external : {static_cast<TSuperGrid*>(nullptr), &list}) {
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 305;
        c.Zb2D = &d;
        c.SuperGrid = &sheet;
        c.External_Grid_List = external;
        ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
        std::vector<Rectangle_Type> profiles;
        for (int i = 0; i < d.Count(); ++i)
            if (const auto* p = dynamic_cast<const TZbPolyline*>(d.GetItem(i)); p && p->ClassName() == "TZbPolyline")
                profiles.push_back(p->Bounds());
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_NEAR(profiles[0].X_Min, 0, 1e-6);
        EXPECT_NEAR(profiles[0].X_Max, 500, 1e-6);
        EXPECT_NEAR(profiles[0].Y_Min, external ? 50 : 80, 1e-6);
        EXPECT_NEAR(profiles[0].Y_Max, external ? 55 : 80, 1e-6);
    }
}
