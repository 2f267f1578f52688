// The section builders that cut a model, along the route (1000, 2000) - (1500, 2000) -
// (1500, 2500) of the stratigraphy fixture: the stratigraphic bands between each unit's grids,
// skipped units, the fixed table of unit layers, the aquifer bands, the slices through solids
// from the engine's builders or a file, and the lithology model's polygons.

#include "compilers/sections/Model_Sections.h"

#include "commands/Command_Registry.h"
#include "compilers/sections/Section_Commands.h"

#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <any>
#include <functional>
#include <map>

namespace {

// Runs the section compiler on small models built by the tests and compares the finished drawing
// with elevations and distances worked out by hand. SetUp stores the route and options, puts a
// line-collecting logger in place and registers the section builders. A test then saves grids or a
// solid, sets the options for its command and calls Run, which fills a Zb2D_Object. Fills,
// Has_Layer and Items_On read that drawing back by layer name. Drawn x is the distance along the
// route, so the first segment covers 0 to 500 and the second 500 to 1000, while drawn y is the
// elevation.
class Model_Sections : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "1000 2000 1500 2000 1500 2500");
        // An exaggeration of 1 goes with the expected polygon bounds, which are compared directly
        // with the elevations in the grids and solids.
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        // The test surfaces and solids lie between 50 and 110, inside this range with room on both
        // sides. A test that models something outside 40 to 120 should widen it first.
        Project->Z.Min = 40;
        Project->Z.Max = 120;
        old_logger = Current_Logger;
        // Current_Logger borrows the fixture's own member, so the previous logger is kept and must
        // go back before the fixture is destroyed.
        Current_Logger = &lines;
        Register_Model_Section_Builders();
    }
    void TearDown() override
    {
        Current_Logger = old_logger;
        // Builders are registered under global names, so they would outlive the test. The list
        // also holds names that single tests register with lambdas capturing their own locals,
        // which are gone by the time another test runs. Add any newly registered builder here.
        for (const char* name : {"Aquifer_Section", "Color_Solid_Section", "Frac_Solid_Section", "Grid_Section",
                                 "Idata_Solid_Section", "Lithology_Section", "Pdata_Solid_Section", "Solid_File_Section",
                                 "Stratigraphy_Section", "Aquifer_Grids", "Get_Frac_Solid", "Get_Idata_Solid",
                                 "Get_Pdata_Solid", "Get_Color_Solid"})
            Unregister_E2_Builder(name);
        Strat_Env::TearDown();
    }
    // A grid over the route's map area, 50 apart, with z = f(x, y) at every node.
    void Save_Grid(const std::string& file, const std::function<double(double, double)>& f)
    {
        TVN_Grid g;
        // Nodes run from 900 to 1600 in x and from 1900 to 2600 in y, which leaves 100 around the
        // route, so its end points never fall on the grid's edge.
        g.Set_Dimensions_And_Allocate_Grid_Memory(900, 50, 15, 1900, 50, 15);
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 15; ++j) g.Save_Node(i, j, f(g.X_Global(i), g.Y_Global(j)));
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // and then fails on its own checks as well.
        ASSERT_TRUE(g.Save(file, false));
    }
    // A solid over the route's map area: 11 x 11 x 6 nodes 50 apart from (1000, 2000) and 10 m
    // layers from 50; the voxel value is Value(x index, z index).
    std::string Save_Solid(const std::string& name, const std::function<float(int, int)>& Value)
    {
        // The maxima must agree with the minima, spacings and node counts: 1000 + 10 * 50 = 1500
        // and 50 + 5 * 10 = 100. Change one and the others have to follow. The route runs exactly
        // along the southern and eastern edges of this box.
        TSolid s;
        s.X_Min = 1000, s.Y_Min = 2000, s.Z_Min = 50;
        s.X_Spacing = s.Y_Spacing = 50, s.Z_Spacing = 10;
        s.X_Nodes = s.Y_Nodes = 11, s.Z_Nodes = 6;
        s.X_Max = 1500, s.Y_Max = 2500, s.Z_Max = 100;
        s.Initialize(0);
        // The value ignores y, so along the second segment, where x stays at 1500, it varies with
        // elevation alone.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 11; ++y)
                for (int z = 0; z < 6; ++z) s.Save_Node(x, y, z, Value(x, z));
        const std::string file = folder + name;
        // EXPECT is used because the function returns a value, and gtest's ASSERT macros compile
        // only in functions returning void.
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    bool Run(std::uint32_t Command, Zb2D_Object& d, bool* Use_Faults = nullptr)
    {
        TSection_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = Command;
        const bool ok = c.Process();
        // Copied whether or not Process succeeded, so a caller can see the flag for a failed run
        // too.
        if (Use_Faults) *Use_Faults = c.Use_Faults;
        return ok;
    }
    static std::vector<std::string> Layer_Names(const Zb2D_Object& d)
    {
        std::vector<std::string> names;
        for (int i = 0; i < d.Header().LayerCount(); ++i) names.push_back(d.Header().GetLayerName(i));
        return names;
    }
    static bool Has_Layer(const Zb2D_Object& d, const std::string& name)
    {
        const std::vector<std::string> names = Layer_Names(d);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The filled polygons of a layer, as their bounds, in drawing order.
    static std::vector<const TZbPolyfill*> Fills(Zb2D_Object& d, const std::string& layer)
    {
        std::vector<const TZbPolyfill*> out;
        // The name is checked first, so an absent layer gives an empty list and LayerNumber is
        // asked only for layers that exist. An empty result therefore does not prove that the
        // layer is there; use Has_Layer for that.
        if (!Has_Layer(d, layer)) return out;
        const std::int64_t id = d.LayerNumber(layer);
        for (int i = 0; i < d.Count(); ++i) {
            // The cast gives null for items of other types and for a null item, so both are passed
            // over. The pointers returned point into the drawing and may be used only while d
            // lives.
            const auto* fill = dynamic_cast<const TZbPolyfill*>(d.GetItem(i));
            if (fill && fill->LayerID() == id) out.push_back(fill);
        }
        return out;
    }
    static int Items_On(Zb2D_Object& d, const std::string& layer)
    {
        if (!Has_Layer(d, layer)) return 0;
        const std::int64_t id = d.LayerNumber(layer);
        int n = 0;
        for (int i = 0; i < d.Count(); ++i)
            if (d.GetItem(i) && d.GetItem(i)->LayerID() == id) ++n;
        return n;
    }
    TLines_Logger lines;
    ILogger* old_logger = nullptr;
};

}  // namespace

TEST_F(Model_Sections, StratigraphicBandsLieBetweenEachUnitsGrids)
{
    // Upper rises eastward from 100 at the first vertex; Lower is flat; Middle and Hidden have
    // no grids.
    Save_Grid(E2_Object::Top_File("Upper"), [](double x, double) { return 100 + 0.02 * (x - 1000); });
    Save_Grid(E2_Object::Base_File("Upper"), [](double x, double) { return 90 + 0.02 * (x - 1000); });
    Save_Grid(E2_Object::Top_File("Lower"), [](double, double) { return 70; });
    Save_Grid(E2_Object::Base_File("Lower"), [](double, double) { return 50; });
    for (const bool all : {false, true}) {
        Write_Opt_Bool(nullptr, "STRATMOD", "ALL_STRATA_TYPES", all);
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Run(761, d)) << ::testing::PrintToString(lines.Lines);
        EXPECT_TRUE(lines.Has("Creating stratigraphic section ..."));
        // The units' layers in table order; Hidden (not in the legend) only with every type.
        std::vector<std::string> units;
        for (const std::string& n : Layer_Names(d))
            if (n == "Upper" || n == "Middle" || n == "Lower" || n == "Hidden") units.push_back(n);
        EXPECT_EQ(units, all ? std::vector<std::string>({"Upper", "Middle", "Lower", "Hidden"})
                             : std::vector<std::string>({"Upper", "Middle", "Lower"}));
        EXPECT_TRUE(Fills(d, "Middle").empty()) << "a unit without surfaces is skipped";
        EXPECT_TRUE(Fills(d, "Hidden").empty());
        const std::vector<const TZbPolyfill*> upper = Fills(d, "Upper"), lower = Fills(d, "Lower");
        // ASSERT stops the test here on a wrong count, since the table below indexes both
        // elements.
        ASSERT_EQ(upper.size(), 2u) << "one band per segment";
        ASSERT_EQ(lower.size(), 2u);
        // First segment: east along y 2000, the band rises by 10 over its 500; the second runs
        // north at x 1500, level.
        const struct {
            const TZbPolyfill* fill;
            double x0, x1, y0, y1;
        } want[] = {{upper[0], 0, 500, 90, 110}, {upper[1], 500, 1000, 100, 110}, {lower[0], 0, 500, 50, 70},
                    {lower[1], 500, 1000, 50, 70}};
        for (const auto& w : want) {
            EXPECT_NEAR(w.fill->Bounds().X_Min, w.x0, 1e-6);
            EXPECT_NEAR(w.fill->Bounds().X_Max, w.x1, 1e-6);
            EXPECT_NEAR(w.fill->Bounds().Y_Min, w.y0, 1e-6);
            EXPECT_NEAR(w.fill->Bounds().Y_Max, w.y1, 1e-6);
        }
        // The two segments share the vertex at 500. Adding both ends of both segments would give
        // four points instead of three.
        EXPECT_EQ(d.Header().ProfilePoints.size(), 3u) << "each vertex once";
        // Without this, the message from the first pass would satisfy the check in the second.
        lines.Lines.clear();
    }
}

TEST_F(Model_Sections, TheUnitLayerTableHoldsAThousandUnits)
{
    for (const int units : {996, 997}) {
        // With the fixture's four units: 1000, then 1001 units to draw.
        Sql("DELETE FROM StratType WHERE StratTypeId > 4");
        std::string rows;
        for (int i = 0; i < units; ++i)
            rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(100 + i) + ", 'U" + std::to_string(i) +
                    "', " + std::to_string(10 + i) + ", 1)";
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES " + rows);
        // All types must be drawn for the sum to hold, because Hidden is left out otherwise and
        // the second pass would then have only 1000 units.
        Write_Opt_Bool(nullptr, "STRATMOD", "ALL_STRATA_TYPES", true);
        Zb2D_Object d(zbSection);
        lines.Lines.clear();
        const bool ok = Run(761, d);
        if (units == 996) {
            EXPECT_TRUE(ok) << ::testing::PrintToString(lines.Lines);
            EXPECT_TRUE(Has_Layer(d, "U995"));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(lines.Has("Error: A stratigraphic section draws at most 1000 units; the type table has 1001 to draw."))
                << ::testing::PrintToString(lines.Lines);
        }
    }
}

TEST_F(Model_Sections, AquiferBandsOneSetOfPanelsAndTheAquifersThatFail)
{
    dmf->dmConnection.ExecSQL("DELETE FROM {id AquiferType}");
    Sql("INSERT INTO AquiferType (AquiferTypeId, Name, Background, GValue) VALUES (1, 'Sand', 255, 1), "
        "(2, 'Gravel', 65280, 2), (3, 'Broken', 0, 3), (4, 'Silt', 16711680, 4)");
    // Aquifer k lies between 60 + 10 k and 65 + 10 k; Broken cannot be modelled.
    std::vector<std::string> asked;
    Register_E2_Builder("Aquifer_Grids", [&](E2_Object&, TE2_Build& b) {
        // The argument holds a pointer to the compiler's request, so the file names written
        // through it reach the caller. any_cast throws if the argument holds another type.
        auto* request = std::any_cast<TAquifer_Grids_Request*>(b.Arguments);
        asked.push_back(request->Aquifer_Name);
        if (request->Aquifer_Name == "Broken") return false;
        // k is the position in the order of asking, not the aquifer's id, and the failing Broken
        // uses up a number. Silt is therefore fourth, with its top at 65 + 40 = 105, and nothing
        // is drawn at 95.
        const double k = static_cast<double>(asked.size());
        request->Superface = folder + request->Aquifer_Name + "_Super.VnGrd";
        request->Subface = folder + request->Aquifer_Name + "_Sub.VnGrd";
        Save_Grid(request->Superface, [k](double, double) { return 65 + 10 * k; });
        Save_Grid(request->Subface, [k](double, double) { return 60 + 10 * k; });
        return true;
    });
    const struct {
        bool all;
        const char* track;
        std::vector<std::string> asked;
        std::vector<double> tops;
    } cases[] = {
        {true, "", {"Sand", "Gravel", "Broken", "Silt"}, {75, 75, 85, 85, 105, 105}},
        {false, "gravel", {"Gravel"}, {75, 75}},
        {false, "Nothing", {}, {}},
    };
    for (const auto& k : cases) {
        Write_Opt_Bool(nullptr, "AQ_UNITS", "ALL", k.all);
        Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", k.track);
        // Clearing does more than reset the record: the builder derives k, and so the elevations,
        // from this list's size.
        asked.clear();
        Zb2D_Object d(zbSection);
        // The run succeeds even when one aquifer fails or no name matches. In the latter case the
        // drawing gets no profile points.
        ASSERT_TRUE(Run(80, d)) << k.track;
        EXPECT_EQ(asked, k.asked) << k.track;
        std::vector<double> tops;
        // Rounded to six decimals so that the vectors can be compared with plain equality.
        for (const TZbPolyfill* f : Fills(d, "Aquifer")) tops.push_back(std::round(f->Bounds().Y_Max * 1e6) / 1e6);
        EXPECT_EQ(tops, k.tops) << k.track;
        EXPECT_EQ(d.Header().ProfilePoints.size(), k.tops.empty() ? 0u : 3u) << k.track << ": profile points once";
    }
}

TEST_F(Model_Sections, SolidSectionsTakeTheirSolidAndLayerName)
{
    // Values run from 0 at the first x and z index to 10 * 10 + 5 = 105 at the last, which is the
    // legend range expected below.
    const std::string file = Save_Solid("Ramp.VnMod", [](int x, int z) { return static_cast<float>(10 * x + z); });
    std::any argument;
    for (const char* builder : {"Get_Color_Solid", "Get_Frac_Solid", "Get_Idata_Solid", "Get_Pdata_Solid"})
        Register_E2_Builder(builder, [&, file](E2_Object&, TE2_Build& b) {
            argument = b.Arguments;
            std::string name = file;
            b.Solid = TSolid::Create_And_Load(name);
            return true;
        });
    Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Benzene");
    Write_Opt_String(nullptr, "PDATA_0", "TRACK", "Porosity");
    // The expected layer is Section.Temps.2024: the folder and the last extension are dropped,
    // while the inner dot stays. Only the name comes from this path; the values drawn are those of
    // the ramp.
    Write_Opt_String(nullptr, "TDATA_0", "INPUT_SOLID", "/elsewhere/runs/Temps.2024.VnMod");
    Write_Opt_String(nullptr, "SOLID", "INPUT_SOLID", file);
    Write_Opt_Bool(nullptr, "MODPLOT", "USE_FAULTS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 1);
    const struct {
        std::uint32_t command;
        const char* layer;
        // -2 marks the colour solid, whose argument is a bool instead of a particle type. For -1
        // the argument is not checked.
        int particles;  // -1: no argument
        bool faults;
    } cases[] = {
        {155, "Section.Color", -2, true},  {236, "Frac.Section", -1, false},
        {346, "Section.Benzene", IData_Particles, true}, {789, "Section.Temps.2024", TData_Particles, true},
        {513, "Section.Porosity", -1, true}, {722, "Section.Solid", -1, true},
    };
    for (const auto& k : cases) {
        argument.reset();
        // -1 lies outside the ramp's values, so finding 0 and 105 afterwards proves that this run
        // wrote the range and that it is not left over from the command before.
        Write_Opt_Double(nullptr, "LEGEND", "VMIN", -1);
        Write_Opt_Double(nullptr, "LEGEND", "VMAX", -1);
        Zb2D_Object d(zbSection);
        bool faults = false;
        ASSERT_TRUE(Run(k.command, d, &faults)) << k.command << ::testing::PrintToString(lines.Lines);
        EXPECT_GT(Items_On(d, std::string(k.layer) + ".Contour Bands"), 0) << k.command;
        EXPECT_EQ(faults, k.faults) << k.command;
        if (k.particles >= 0) {
            ASSERT_TRUE(std::any_cast<TParticle_Type>(&argument)) << k.command;
            EXPECT_EQ(static_cast<int>(std::any_cast<TParticle_Type>(argument)), k.particles) << k.command;
        }
        if (k.particles == -2) {
            ASSERT_TRUE(std::any_cast<bool>(&argument));
            EXPECT_FALSE(std::any_cast<bool>(argument)) << "the colour solid without vertical panels";
        }
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), 0) << k.command;
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 105) << k.command;
        EXPECT_EQ(d.Header().ProfilePoints.size(), 3u) << k.command;
    }
    // A builder the engine lacks fails the section; so does a solid file that is not there.
    Unregister_E2_Builder("Get_Pdata_Solid");
    Write_Opt_String(nullptr, "SOLID", "INPUT_SOLID", folder + "None.VnMod");
    for (const std::uint32_t command : {513u, 722u}) {
        Zb2D_Object d(zbSection);
        EXPECT_FALSE(Run(command, d)) << command;
    }
}

TEST_F(Model_Sections, LithologySectionFillsEachTypeOnItsLayerInItsColour)
{
    Sql("INSERT INTO LithType (LithTypeId, Name, GValue, Background) VALUES (1, 'Sand', 1, 255), (3, 'Clay', 3, 65280), "
        "(5, 'Coal', 5, 16711680)");
    // Clay below 75, sand above; no coal anywhere.
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID",
                     Save_Solid("Lith.VnMod", [](int, int z) { return z < 3 ? 3.0f : 1.0f; }));
    Write_Opt_Bool(nullptr, "LITHOMOD", "CREATE_NEW_SOLID", false);
    Write_Opt_Bool(nullptr, "LITHOFILL", "FILL_BACKGROUND", true);
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Run(449, d)) << ::testing::PrintToString(lines.Lines);
    for (const char* type : {"Sand", "Clay", "Coal"}) EXPECT_TRUE(Has_Layer(d, type)) << type;
    // Coal has its layer although no voxel holds its value 5: layers follow the type table,
    // polygons follow the solid.
    EXPECT_TRUE(Fills(d, "Coal").empty());
    const struct {
        const char* type;
        TColor colour;
        double low, high;
    } want[] = {{"Sand", 255, 75, 100}, {"Clay", 65280, 50, 75}};
    for (const auto& w : want) {
        const std::vector<const TZbPolyfill*> fills = Fills(d, w.type);
        ASSERT_FALSE(fills.empty()) << w.type;
        // A type may be drawn as many polygons, so their bounds are merged. The check for an empty
        // list above keeps these starting values from being compared as results.
        double lo = 1e300, hi = -1e300, x_min = 1e300, x_max = 0;
        for (const TZbPolyfill* f : fills) {
            EXPECT_EQ(f->fPattern.Background, w.colour) << w.type;
            lo = std::min(lo, f->Bounds().Y_Min);
            hi = std::max(hi, f->Bounds().Y_Max);
            x_min = std::min(x_min, f->Bounds().X_Min);
            x_max = std::max(x_max, f->Bounds().X_Max);
        }
        EXPECT_NEAR(lo, w.low, 1e-6) << w.type;
        EXPECT_NEAR(hi, w.high, 1e-6) << w.type;
        EXPECT_NEAR(x_min, 0, 1e-6) << w.type;
        EXPECT_GT(x_max, 900) << w.type << ": the second segment from 500";
    }
}

TEST_F(Model_Sections, GridSectionDrawsTheListsGridsAlongEachSegment)
{
    Save_Grid(folder + "Flat.VnGrd", [](double, double) { return 80; });
    // Along the first segment this rises from 50 to 50 + 0.01 * 500 = 55, and it stays at 55 along
    // the second. The first profile's maximum and the second's minimum are therefore equal, as
    // they also are for the flat grid at 80.
    Save_Grid(folder + "Tilted.VnGrd", [](double x, double) { return 50 + 0.01 * (x - 1000); });
    TSuperGrid sheet, list;
    // The file name goes in column 2, the one GRID_COLUMN names, on the first row below the fixed
    // ones.
    sheet.Add(2, sheet.FixedRows(), folder + "Flat.VnGrd");
    list.Add(2, list.FixedRows(), folder + "Tilted.VnGrd");
    Write_Opt_Int(nullptr, "GRID_SLICE", "GRID_COLUMN", 2);
    // The datasheet, or the file source's list when the command has one.
    for (TSuperGrid* external : {static_cast<TSuperGrid*>(nullptr), &list}) {
        Zb2D_Object d(zbSection);
        // The compiler is set up by hand because Run has no way to pass the two lists. Both are
        // set in the second pass, which shows that the external list takes precedence.
        TSection_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = 314;
        c.SuperGrid = &sheet;
        c.External_Grid_List = external;
        ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
        EXPECT_TRUE(lines.Has("Creating section from grids ..."));
        std::vector<Rectangle_Type> profiles;
        for (int i = 0; i < d.Count(); ++i)
            if (const auto* p = dynamic_cast<const TZbPolyline*>(d.GetItem(i)); p && p->ClassName() == "TZbPolyline")
                profiles.push_back(p->Bounds());
        ASSERT_EQ(profiles.size(), 2u) << "one profile per segment";
        EXPECT_NEAR(profiles[0].X_Min, 0, 1e-6);
        EXPECT_NEAR(profiles[0].X_Max, 500, 1e-6);
        EXPECT_NEAR(profiles[1].X_Min, 500, 1e-6);
        EXPECT_NEAR(profiles[1].X_Max, 1000, 1e-6);
        EXPECT_NEAR(profiles[1].Y_Min, external ? 55 : 80, 1e-6);
        EXPECT_NEAR(profiles[0].Y_Max, external ? 55 : 80, 1e-6);
        EXPECT_EQ(d.Header().ProfilePoints.size(), 3u);
        lines.Lines.clear();
    }
}

// A plain TEST without the fixture, so SetUp's registration of the builders does not run for it. A
// command needs both halves: a row in the registry and a builder under the name that Builder_Name
// gives for it.
TEST(Section_Commands_Rows, TheModelSectionsAndTheSeismicMapAreRegistered)
{
    TCommand_Registry registry;
    Section_Commands::Register_Commands(registry);
    for (const std::uint32_t command : {80u, 155u, 236u, 314u, 346u, 449u, 513u, 722u, 761u, 789u, 853u, 855u, 857u}) {
        EXPECT_NE(registry.Find(static_cast<int>(command)), nullptr) << command;
        EXPECT_TRUE(E2_Builder_Registered(TSection_Compiler::Builder_Name(command))) << command;
    }
    const TCommand_Row* seismic = registry.Find(671);
    // ASSERT, because the pointer is dereferenced next.
    ASSERT_NE(seismic, nullptr);
    EXPECT_EQ(seismic->Outputs, std::vector<int>{5}) << "a map";
}
