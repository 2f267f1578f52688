// The log section on three boreholes in a row, 120 and 300 apart: where the logs and the
// correlation panels stand, what is refused, partial contacts and their labels, the log-edge
// rule, the snip window; and the finishing steps: reference lines, panels, the automatic
// elevation range and the colour legend's manual labels.

#include "compilers/sections/Hang_Boreholes.h"
#include "compilers/sections/Log_Section.h"
#include "compilers/common/Log_Renderers.h"
#include "compilers/striplog/Log_Drawing_Renderers.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Three boreholes on an east-west line, with collars at 100 and the same unit sequence, on a route
// through them: panel edges fall at 0, 120 and 420, and heights are 100 minus depth. SetUp also
// swaps in the strip log renderers, which TearDown undoes.
class Log_Section : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        const int a = AddBorehole("A", 1000, 2000, 100, 100);
        const int b = AddBorehole("B", 1120, 2000, 100, 100);
        const int c = AddBorehole("C", 1420, 2000, 100, 100);
        Sql("INSERT INTO StratType (Name, GValue, Background) VALUES ('Top', 1, 255), ('Middle', 2, 65280), "
            "('Lower', 3, 16711680), ('Cap', 4, 0)");
        // Top 100..90 / 100..95 / 100..92, Middle below it, Lower below that; Cap only has tops.
        const struct {
            // The bases are depths below the collar. B's Middle, from 5 to 25, stands at
            // elevations 95 to 75, and A's, from 10 to 30, at 90 to 70.
            int id;
            double top_base, middle_base, lower_base;
        } holes[] = {{a, 10, 30, 60}, {b, 5, 25, 50}, {c, 8, 20, 40}};
        for (const auto& h : holes) {
            Strat(h.id, "Top", 0, h.top_base);
            Strat(h.id, "Middle", h.top_base, h.middle_base);
            Strat(h.id, "Lower", h.middle_base, h.lower_base);
            // The NULL base makes Cap a partial contact. Its depth of 70 puts it at elevation 30,
            // below the other units and below the project's lower limit of 40.
            Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT " + std::to_string(h.id) +
                ", 70, NULL, StratTypeId FROM StratType WHERE Name = 'Cap'");
        }
        Open();
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "1000 2000 1120 2000 1420 2000");
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Real(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        Project->Z.Min = 40;
        Project->Z.Max = 100;
        Register_Log_Section_Builders();
        // Passing null hands back the renderer registered so far, which goes into saved for
        // TearDown because the registry outlives the test. This has to come before the strip log
        // renderers are registered, or those would be saved instead.
        for (int k = 0; k <= static_cast<int>(TLog_Column_Kind::BoreSym); ++k) {
            const auto kind = static_cast<TLog_Column_Kind>(k);
            saved[kind] = Register_Log_Renderer(kind, nullptr);
        }
        Register_Strip_Log_Renderers();
    }
    void TearDown() override
    {
        for (auto& [kind, r] : saved) Register_Log_Renderer(kind, r);
        Unregister_E2_Builder("Build_Log_Section");
        DmfFixture::TearDown();
    }
    void Strat(int id, const std::string& unit, double top, double base)
    {
        // The unit is looked up by name within the statement, so a misspelt name would insert no
        // row and raise no error.
        Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT " + std::to_string(id) + ", " +
            std::to_string(top) + ", " + std::to_string(base) + ", StratTypeId FROM StratType WHERE Name = '" + unit + "'");
    }
    // A new compiler is made per call, so no state carries over between runs. Command chooses the
    // kind of section, such as 851 for stratigraphic correlation.
    bool Run(std::uint32_t Command, Zb2D_Object& d)
    {
        TSection_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = Command;
        return c.Process();
    }
    // The correlation polygons of a unit's layer, as their bounds.
    static std::vector<Rectangle_Type> Polygons(Zb2D_Object& d, const std::string& unit)
    {
        std::vector<Rectangle_Type> out;
        const std::int64_t layer = d.LayerNumber(unit);
        // Layer and caption must both match, so a fill on the unit's layer that is not a
        // correlation panel is left out. Drawing order is kept, and the tests read it as west to
        // east.
        for (int i = 0; i < d.Count(); ++i) {
            const auto* fill = dynamic_cast<const TZbPolyfill*>(d.GetItem(i));
            if (fill && fill->LayerID() == layer && fill->fCaption == "Vantrel.SectionStratigraphyArea")
                out.push_back(fill->Bounds());
        }
        return out;
    }
    std::map<TLog_Column_Kind, TLog_Renderer> saved;
};

TEST_F(Log_Section, PanelsStandAtTheBoreholesDistancesOrAtTheFixedSpacing)
{
    // The fields second and third are the distances of B and C along the section. True spacing
    // gives 120 and 120 + 300 = 420; a fixed spacing of 50 gives 50 and 100.
    struct TCase {
        bool fixed;
        double second, third;
    };
    for (const TCase& c : {TCase{false, 120, 420}, TCase{true, 50, 100}}) {
        Write_Opt_Bool(nullptr, "LOG_SECTION", "FIXED_SPACING", c.fixed);
        Write_Opt_Real(nullptr, "LOG_SECTION", "LOG_SPACING", 50);
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Run(851, d)) << ::testing::PrintToString(log.Lines);
        const std::vector<Rectangle_Type> middle = Polygons(d, "Middle");
        ASSERT_EQ(middle.size(), 2u) << c.fixed;
        EXPECT_DOUBLE_EQ(middle[0].X_Min, 0);
        EXPECT_DOUBLE_EQ(middle[0].X_Max, c.second);
        EXPECT_DOUBLE_EQ(middle[1].X_Min, c.second);
        EXPECT_DOUBLE_EQ(middle[1].X_Max, c.third);
        EXPECT_DOUBLE_EQ(middle[0].Y_Max, 95) << "the top of the Middle unit at the second borehole";
        // The lower bound comes from the other side of the panel: A's Middle has its base 30 deep,
        // at 70, while B's ends at 75.
        EXPECT_DOUBLE_EQ(middle[0].Y_Min, 70);
    }
}

TEST_F(Log_Section, WhatTheLogSectionRefuses)
{
    struct TCase {
        const char* what;
        std::uint32_t command;
        bool fixed;
        double exaggeration;
        const char* line;
    };
    const TCase cases[] = {
        {"fixed spacing with point data", 855, true, 1,
         "Warning: Uniform section-log spacing is not compatible with P-Data correlation."},
        {"fixed spacing with interval data", 853, true, 1,
         "Warning: Uniform section-log spacing is not compatible with I-Data or T-Data correlation."},
        {"no exaggeration", 851, false, 0,
         "Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0."},
    };
    for (const TCase& c : cases) {
        log.Lines.clear();
        Write_Opt_Bool(nullptr, "LOG_SECTION", "FIXED_SPACING", c.fixed);
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", c.exaggeration);
        Zb2D_Object d(zbSection);
        EXPECT_FALSE(Run(c.command, d)) << c.what;
        EXPECT_TRUE(log.Has(c.line)) << c.what << ::testing::PrintToString(log.Lines);
    }
    // The last case left the exaggeration at 0, so it has to be set back before showing that fixed
    // spacing is accepted with stratigraphy.
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
    Write_Opt_Bool(nullptr, "LOG_SECTION", "FIXED_SPACING", true);
    Zb2D_Object d(zbSection);
    EXPECT_TRUE(Run(851, d)) << "fixed spacing with stratigraphic correlation";
}

TEST_F(Log_Section, TopsOnlyGiveAContactLineLabelledWhenAsked)
{
    Write_Opt_Bool(nullptr, "LOG_SECTION", "FIXED_SPACING", false);
    for (bool label : {false, true}) {
        Write_Opt_Bool(nullptr, "LOG_SECTION", "LABEL_PARTIALS", label);
        Zb2D_Object d(zbSection);
        // The recorder must exist before the run, as it notes the calls made to the object
        // factory. Declaring it inside the loop makes the counts start afresh.
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Run(851, d));
        int contacts = 0;
        for (const std::string& call : rec.Calls_Named({"Save_Line"})) {
            // Arguments 3 and 5 are the Y values of the line's ends. A collar at 100 less a depth
            // of 70 gives 30 at both, and the comparison then adds 1 to the count.
            const auto a = TRecording_Object_Factory::Arguments(call);
            // The Cap's tops, 30 below every collar.
            contacts += std::stod(a[3]) == 30 && std::stod(a[5]) == 30;
        }
        EXPECT_EQ(contacts, 2) << "one per pair";
        int labels = 0;
        for (const std::string& call : rec.Calls_Named({"Save_Text"})) labels += call.find("\"Cap Top\"") != std::string::npos;
        EXPECT_EQ(labels, label ? 2 : 0);
        EXPECT_TRUE(Polygons(d, "Cap").empty());
    }
}

TEST_F(Log_Section, EdgeToEdgeStartsThePanelsAtTheLogEdges)
{
    // There are no log edges to start from unless logs are drawn, so the stratigraphy column is
    // switched on with a width of 10.
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_LOGS", true);
    Write_Opt_Bool(nullptr, "L2_STRAT", "ACTIVE", true);
    Write_Opt_Int(nullptr, "L2_STRAT", "POSITION", 0);
    Write_Opt_Real(nullptr, "L2_STRAT", "WIDTH", 10);
    std::map<bool, Rectangle_Type> first;
    for (bool edge : {false, true}) {
        Write_Opt_Bool(nullptr, "LOG_SECTION", "EDGE_TO_EDGE", edge);
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Run(851, d)) << ::testing::PrintToString(log.Lines);
        const std::vector<Rectangle_Type> middle = Polygons(d, "Middle");
        ASSERT_EQ(middle.size(), 2u);
        first[edge] = middle[0];
    }
    EXPECT_DOUBLE_EQ(first[false].X_Min, 0) << "from the log's centre line";
    // With the option off the panel begins at the log's axis, 0. With it on the start moves right
    // past the column, and a value above 1 is enough to show the shift.
    EXPECT_GT(first[true].X_Min, 1) << "from the west log's right edge";
    EXPECT_LE(first[true].X_Max, first[false].X_Max) << "to the east log's left edge (the axis, for a log drawn to its right)";
}

TEST_F(Log_Section, TheSnipWindowClipsOrDropsThePanels)
{
    Write_Opt_Bool(nullptr, "EXTRAS", "SNIP", true);
    Write_Opt_Real(nullptr, "SNIP", "TOP_ELEVATION", 85);
    Write_Opt_Real(nullptr, "SNIP", "BASE_ELEVATION", 60);
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Run(851, d));
    // Top's lowest base is A's, 10 deep at elevation 90, which is still above the window's 85.
    EXPECT_TRUE(Polygons(d, "Top").empty()) << "wholly above the window";
    const std::vector<Rectangle_Type> middle = Polygons(d, "Middle"), lower = Polygons(d, "Lower");
    ASSERT_EQ(middle.size(), 2u);
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_DOUBLE_EQ(middle[0].Y_Max, 85);
    EXPECT_DOUBLE_EQ(middle[0].Y_Min, 70);
    EXPECT_DOUBLE_EQ(middle[0].X_Min, 0);
    // Clipping cuts heights but not the panel's length: at 0 the Middle still covers 85 to 70 and
    // at 120 it covers 85 to 75, so both ends survive.
    EXPECT_DOUBLE_EQ(middle[0].X_Max, 120);
    // A's Lower reaches down to 40 and B's to 50, both below the window, so the base is cut at 60.
    EXPECT_DOUBLE_EQ(lower[0].Y_Min, 60);
}

// Calls single finishing steps of TLog_Section on a compiler set up by hand, without a full
// Process, so a test sees what one step draws. Boreholes, route and project range come from the
// fixture above.
class Section_Finishing : public Log_Section {
protected:
    // A compiler whose route and picks are loaded, on a diagram of its own.
    std::unique_ptr<TSection_Compiler> Compiler(Zb2D_Object& d)
    {
        auto c = std::make_unique<TSection_Compiler>(lttStrat);
        // The compiler holds a plain pointer, so the test must keep its diagram alive for as long
        // as it uses the compiler.
        c->Zb2D = &d;
        c->Command = 155;
        c->Exaggeration = 1;
        return c;
    }
    static std::vector<double> Reference_Ys(Zb2D_Object& d)
    {
        std::vector<double> ys;
        const std::int64_t layer = d.LayerNumber("Horizontal Reference Lines");
        // A horizontal line has equal lower and upper bounds, so Y_Min is its elevation. The
        // values keep the drawing order, which the cases list from the top down.
        for (int i = 0; i < d.Count(); ++i)
            if (d.GetItem(i) && d.GetItem(i)->LayerID() == layer) ys.push_back(d.GetItem(i)->Bounds().Y_Min);
        return ys;
    }
};

TEST_F(Section_Finishing, ReferenceLines)
{
    struct TCase {
        const char* what;
        bool hanging;
        // This is the DIMENSION_METHOD: 0 takes the project's 40 to 100 and 2 the manual 0 to 50.
        // Hanging overrides it: the first case sets 2, yet its lines run from 0 to -(100 - 40) =
        // -60.
        int dimension;
        double interval;
        std::vector<double> ys;
    };
    const TCase cases[] = {
        {"hanging: from 0 down to minus the project's Z extent", true, 2, 20, {0, -20, -40, -60}},
        {"the project's range", false, 0, 20, {100, 80, 60, 40}},
        {"manual range", false, 2, 25, {50, 25, 0}},
        {"no interval: nothing", false, 0, 0, {}},
    };
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "MINIMUM_ELEVATION", 0);
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 50);
    for (const TCase& c : cases) {
        log.Lines.clear();
        Write_Opt_Int(nullptr, "PROFILE_OPTIONS", "DIMENSION_METHOD", c.dimension);
        Zb2D_Object d(zbSection);
        auto compiler = Compiler(d);
        TLog_Section s(*compiler);
        s.Reference_Lines_Automatic = false;
        s.Reference_Lines_Interval = c.interval;
        ASSERT_TRUE(s.Plot_Horizontal_Reference_Lines(false, c.hanging, false, 0)) << c.what;
        EXPECT_EQ(Reference_Ys(d), c.ys) << c.what;
        // An interval of 0 still returns true, so the warning is what tells it from a normal run;
        // the cases with a positive interval must not log it.
        EXPECT_EQ(log.Has("Warning: The horizontal reference line interval must be greater than 0"), c.interval <= 0)
            << c.what;
    }
    // In the background the lines go before everything already drawn, across the whole route.
    Zb2D_Object d(zbSection);
    TZbObjectFactory::Save_Rectangle(&d, 0, Default_LType, Rectangle_Type{{{0, 40, 420, 100}}},
                                     {.Fill = true, .Fill_Color = 255});
    auto compiler = Compiler(d);
    TLog_Section s(*compiler);
    // Hanging from 0 to -60 in steps of 30 gives lines at 0, -30 and -60. With the rectangle that
    // makes the 4 items counted below.
    s.Reference_Lines_Interval = 30;
    ASSERT_TRUE(s.Plot_Horizontal_Reference_Lines(true, true, false, 0));
    ASSERT_EQ(d.Count(), 4);
    // The rectangle was drawn first, at index 0. Finding it at 3 shows that the lines were
    // inserted ahead of it in the list.
    EXPECT_EQ(d.GetItem(3)->ClassName(), "TZbRectangle");
    EXPECT_DOUBLE_EQ(d.GetItem(0)->Bounds().X_Max, 420);
}

TEST_F(Section_Finishing, ThreeVerticesMakeTwoPanelsWithTheirEndsFlagged)
{
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_SLICE_ANNOTATION", true);
    Write_Opt_Bool(nullptr, "PROFILE_OPTIONS", "INCLUDE_LABELS", true);
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "LABEL_SIZE", 2);
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "LEFT_LABEL", "West");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "RIGHT_LABEL", "East");
    Zb2D_Object d(zbSection);
    auto compiler = Compiler(d);
    const std::vector<TSection_Panel> panels = TLog_Section::Panels(false, 0);
    ASSERT_EQ(panels.size(), 2u);
    // Panels are measured along the route, so the second starts at 120, where the first ends, and
    // not at 0.
    EXPECT_DOUBLE_EQ(panels[1].X1, 120);
    EXPECT_DOUBLE_EQ(panels[1].X2, 420);
    TLog_Section s(*compiler);
    TRecording_Object_Factory rec;
    ASSERT_TRUE(s.Section_Finalize(40, 100, 420));
    std::vector<std::string> labels;
    const std::string layer = std::to_string(d.LayerNumber("Panel Annotation.Endpoint Labels"));
    for (const std::string& call : rec.Calls_Named({"Save_Text"})) {
        const auto a = TRecording_Object_Factory::Arguments(call);
        // Argument 1 is the X position and argument 10 the quoted text. The bend at 120 must not
        // get a label, as the expected list holds just the two outer ends.
        if (a[0] == layer) labels.push_back(a[1] + " " + a[10]);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0 \"West\"", "420 \"East\""}));
}

TEST_F(Section_Finishing, TheAutomaticRangeAddsFivePercentAboveAndBelow)
{
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_SLICE_ANNOTATION", true);
    Write_Opt_Bool(nullptr, "PROFILE_OPTIONS", "PLOT_VERTICAL_AXES", true);
    Write_Opt_Bool(nullptr, "PROFILE_OPTIONS", "LEFT_PLOT", true);
    for (int dimension : {0, 1}) {
        Write_Opt_Int(nullptr, "PROFILE_OPTIONS", "DIMENSION_METHOD", dimension);
        Zb2D_Object d(zbSection);
        // The content spans 0 to 200 and so differs from the project's 40 to 100, which lets the
        // two dimension methods be told apart.
        TZbObjectFactory::Save_Rectangle(&d, 0, Default_LType, Rectangle_Type{{{0, 0, 420, 200}}},
                                         {.Fill = true, .Fill_Color = 255});
        auto compiler = Compiler(d);
        TLog_Section s(*compiler);
        ASSERT_TRUE(s.Section_Finalize(0, 200, 420));
        double low = 1e300, high = -1e300;
        for (int i = 0; i < d.Header().LayerCount(); ++i) {
            if (d.Header().GetLayerName(i).rfind("Annotation.", 0) != 0) continue;
            for (int k = 0; k < d.Count(); ++k)
                if (d.GetItem(k)->LayerID() == d.Header().GetLayerID(i)) {
                    low = std::min(low, d.GetItem(k)->Bounds().Y_Min);
                    high = std::max(high, d.GetItem(k)->Bounds().Y_Max);
                }
        }
        // Had no annotation layer held an item, low and high would keep their starting values and
        // fail here, ahead of the range checks.
        ASSERT_LT(low, high) << "the frame annotation is drawn";
        if (dimension == 1) {
            // Method 1 fits the range to the content: 5 % of 200 is 10, giving -10 to 210. The
            // checks are one-sided, so annotation reaching beyond that range still passes.
            EXPECT_LE(low, -10 + 1e-6);
            EXPECT_GE(high, 210 - 1e-6);
        } else {
            EXPECT_GT(low, 35) << "the project's range, 40 to 100";
            EXPECT_LT(high, 105);
        }
    }
}

TEST_F(Section_Finishing, ManualLegendLabelsTakeTheirOwnMaximumAndInterval)
{
    Write_Opt_Bool(nullptr, "MODPLOT", "MANUAL_LABS", true);
    Write_Opt_Real(nullptr, "MODPLOT", "MANUAL_LABS_MIN", 1);
    Write_Opt_Real(nullptr, "MODPLOT", "MANUAL_LABS_MAX", 9);
    Write_Opt_Real(nullptr, "MODPLOT", "MANUAL_LABS_INTERVAL", 2);
    Zb2D_Object d(zbSection);
    auto compiler = Compiler(d);
    TLog_Section s(*compiler);
    TRecording_Object_Factory rec;
    s.Plot_Color_Legend();
    const std::vector<std::string> legends = rec.Calls_Named({"Save_Color_Legend"});
    ASSERT_EQ(legends.size(), 1u);
    const auto a = TRecording_Object_Factory::Arguments(legends[0]);
    // Fatal, because the reads below would run past the end of a shorter list. Arguments 39, 40
    // and 41 are the minimum, maximum and interval.
    ASSERT_GT(a.size(), 43u);
    EXPECT_EQ(std::stod(a[39]), 1);
    EXPECT_EQ(std::stod(a[40]), 9);
    EXPECT_EQ(std::stod(a[41]), 2);
}

TEST_F(Section_Finishing, InfrastructureStandsWhereEachSegmentCutsIt)
{
    Write_Opt_Real(nullptr, "INFRASTRUCTURE", "HEIGHT_SCALER", 1);
    // A shed across the second segment, 100 to 110 along it from A's east neighbour.
    Write_Bytes(folder + "site.txt", "ELEVATION: 100\nHEIGHT: 6\nBUILDING: Shed\n1220 1995\n1230 1995\n1230 2005\n1220 2005\nEND:\n");
    // The footprint runs from Y 1995 to 2005 and so straddles the route at 2000. Its X of 1220 to
    // 1230 lies 220 to 230 from A, and a height of 6 at scale 1 takes it from 100 to 106.
    Write_Opt_String(nullptr, "SLICE_INFRASTRUCTURE", "INPUT", folder + "site.txt");
    Zb2D_Object d(zbSection);
    auto compiler = Compiler(d);
    TLog_Section s(*compiler);
    ASSERT_TRUE(s.Add_Infrastructure());
    d.Update_Header();
    EXPECT_NEAR(d.Header().X_Min, 220, 1e-6) << "the second segment starts at 120";
    EXPECT_NEAR(d.Header().X_Max, 230, 1e-6);
    EXPECT_NEAR(d.Header().Y_Min, 100, 1e-6);
    EXPECT_NEAR(d.Header().Y_Max, 106, 1e-6);
    bool layer = false;
    for (int i = 0; i < d.Header().LayerCount(); ++i) layer |= d.Header().GetLayerName(i) == "Shed.Outline";
    EXPECT_TRUE(layer);

    // A missing file: one warning for the call, nothing drawn.
    Write_Opt_String(nullptr, "SLICE_INFRASTRUCTURE", "INPUT", folder + "none.txt");
    Zb2D_Object empty(zbSection);
    // The section draws through its compiler, so pointing the compiler at a new diagram is enough
    // to redirect s.
    compiler->Zb2D = &empty;
    log.Lines.clear();
    EXPECT_FALSE(s.Add_Infrastructure());
    int warnings = 0;
    // Counting the messages, not just looking for one, shows that the two segments do not repeat
    // the warning.
    for (const std::string& l : log.Lines) warnings += l.rfind("Warning: Slice infrastructure file [", 0) == 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(Section_Finishing, ModelSectionsDrawTheLogsAtTheNearestRouteVertex)
{
    Zb2D_Object d(zbSection);
    auto compiler = Compiler(d);
    TLog_Section s(*compiler);
    EXPECT_FALSE(s.Plot_Section_Logs()) << "without EXTRAS 2D_LOGS";
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_LOGS", true);
    Write_Opt_Bool(nullptr, "L2_STRAT", "ACTIVE", true);
    Write_Opt_Int(nullptr, "L2_STRAT", "POSITION", 0);
    Write_Opt_Real(nullptr, "L2_STRAT", "WIDTH", 10);
    ASSERT_TRUE(s.Plot_Section_Logs()) << ::testing::PrintToString(log.Lines);
    std::map<std::string, double> axes;
    for (int i = 0; i < d.Header().LayerCount(); ++i) {
        const std::string name = d.Header().GetLayerName(i);
        if (name.rfind("Log.", 0) != 0) continue;
        // A layer without items would keep this value and so fail the comparison with the expected
        // axes.
        double left = 1e300;
        for (int k = 0; k < d.Count(); ++k)
            if (d.GetItem(k)->LayerID() == d.Header().GetLayerID(i)) left = std::min(left, d.GetItem(k)->Bounds().X_Min);
        axes[name] = left;
    }
    // The columns are drawn to the right of the axis, so the leftmost bound of a log layer is its
    // axis, at the borehole's distance along the route.
    EXPECT_EQ(axes, (std::map<std::string, double>{{"Log.A", 0}, {"Log.B", 120}, {"Log.C", 420}}));
    EXPECT_GT(s.Log_Girth.X_Max, 0) << "the strat column to the right of each log";
}

TEST_F(Log_Section, HangingPutsTheDatumTopAtZeroAndDropsBoreholesWithoutIt)
{
    // B has no Middle: B drops out, A and C are neighbours.
    Sql("DELETE FROM Stratigraphy WHERE StratTypeId = (SELECT StratTypeId FROM StratType WHERE Name = "
        "'Middle') AND BhId = (SELECT BhId FROM Location WHERE Name = 'B')");
    Write_Opt_Bool(nullptr, "HANG", "ACTIVATED", true);
    // The name is in lower case although the unit is Middle, so the run also shows that case does
    // not matter here.
    Write_Opt_String(nullptr, "HANG", "HANG_INDEX", "middle");
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Run(851, d)) << ::testing::PrintToString(log.Lines);
    const std::vector<Rectangle_Type> middle = Polygons(d, "Middle"), top = Polygons(d, "Top");
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_DOUBLE_EQ(middle[0].X_Min, 0);
    EXPECT_DOUBLE_EQ(middle[0].X_Max, 420);
    EXPECT_DOUBLE_EQ(middle[0].Y_Max, 0) << "the datum's top at both logs";
    EXPECT_DOUBLE_EQ(middle[0].Y_Min, -20) << "C's Middle is 12 thick, A's 20";
    ASSERT_EQ(top.size(), 1u);
    // A's Top is 10 thick and C's 8, so the higher corner of the panel is at 10.
    EXPECT_DOUBLE_EQ(top[0].Y_Max, 10) << "A's Top above the datum";
}

TEST_F(Log_Section, HangingShiftsTheBoreholeDataset)
{
    struct TCase {
        const char* what;
        bool activated;
        const char* unit;
        bool result;
        // Expected ProjectZ and ProjectCE. Hanging sets ProjectZ to the depth of the unit's top,
        // so that 12.5 - 12.5 brings the top to 0, and lowers ProjectCE by the same 87.5, from 102
        // to 14.5.
        double z, ce;
        // A borehole without the unit keeps its elevations but is disabled, and the function still
        // returns true. False stands for no hanging at all, for want of activation or of a unit
        // name.
        bool enabled;
    };
    // The borehole's ProjectCE lies 2 above its ProjectZ; the unit's top is 12.5 deep.
    const TCase cases[] = {
        {"not activated", false, "Lower", false, 100, 102, true},
        {"no unit", true, "", false, 100, 102, true},
        {"hung, names without case", true, "LOWER", true, 12.5, 14.5, true},
        {"a unit the borehole lacks", true, "Nowhere", true, 100, 102, false},
    };
    for (const TCase& c : cases) {
        // Literal SELECTs supply the rows, so the cases do not depend on the fixture's boreholes.
        // Fresh copies are needed per case because hanging edits the holes.
        auto picks = Copy_Query_Rows(dm->dmConnection, "SELECT 1 AS BhId, 'Lower' AS Name, 12.5 AS Depth1", {});
        auto holes = Copy_Query_Rows(dm->dmConnection,
                                     "SELECT 1 AS BhId, 100.0 AS ProjectZ, 102.0 AS ProjectCE, 1 AS Enabled", {});
        EXPECT_EQ(Hang_Boreholes_On_Unit(*picks, *holes, c.activated, c.unit), c.result) << c.what;
        // The cursor may stand elsewhere after the call, so it is moved to the one row before its
        // fields are read.
        holes->First();
        EXPECT_DOUBLE_EQ(holes->FieldByName("ProjectZ").AsFloat(), c.z) << c.what;
        EXPECT_DOUBLE_EQ(holes->FieldByName("ProjectCE").AsFloat(), c.ce) << c.what;
        EXPECT_EQ(holes->FieldByName("Enabled").AsBoolean(), c.enabled) << c.what;
    }
    // A listed unit without a top depth disables the borehole.
    auto picks = Copy_Query_Rows(dm->dmConnection, "SELECT 1 AS BhId, 'Lower' AS Name, NULL AS Depth1", {});
    auto holes = Copy_Query_Rows(dm->dmConnection, "SELECT 1 AS BhId, 100.0 AS ProjectZ, 102.0 AS ProjectCE, 1 AS Enabled", {});
    EXPECT_TRUE(Hang_Boreholes_On_Unit(*picks, *holes, true, "Lower"));
    holes->First();
    EXPECT_FALSE(holes->FieldByName("Enabled").AsBoolean());
}

}  // namespace
