// The render dispatch: every render mode of faulted and unfaulted fixture grids gives its
// layers and items; cells and vectors follow the 2D map; the circular clip leaves the
// caller's grid alone; the polygon clip with its failures and clean-up; a 3D map without its
// renderer (which lives with the scene writer) fails.

#include "modelling/Render_Grid.h"

#include "modelling/Unit_Maps.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "core/Cancellation.h"
#include "tests/modelling/GridMap_Env.h"
#include "tests/modelling/Recorded_Calls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// Render_Grid takes no arguments and reads its settings from ModPlot, so the fixture fills ModPlot
// before each test and a test changes just the fields it is about. The sources it installs are
// replaced in TearDown, because they outlast the fixture.
class Render_Grid_Test : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        Clear_Global_Abort();
        // The setter returns the source that was in place, which TearDown puts back.
        old_size = Set_Project_Size_2D([] { return 200.0; });
        // z = x + 5 over 0 .. 100 east and 0 .. 50 north: no level on the border.
        grid = Make_Grid(11, 6, 0, 0, 10, 10, [](double x, double) { return x + 5; });
        grid->Unitz = Project->OutUnitZ();
        // ModPlot gets a plain pointer; the fixture stays the owner, so the grid must live as long
        // as the test renders.
        ModPlot.Grid = grid.get();
        ModPlot.Z_Min = grid->Z_Min;
        ModPlot.Z_Max = grid->Z_Max;
        ModPlot.Zb2D = &doc;
        ModPlot.Create_2D = true;
        ModPlot.Layer_Name = "Map";
        ModPlot.Group_Name = "Grid Map";
        ModPlot.Include_Contours = true;
        ModPlot.Include_Bands = true;
        // The values run from 5 to 105, so an interval of 10 gives ten levels, 10 to 100. The item
        // counts in the tests depend on this.
        ModPlot.Minor_Interval = 10;
        ModPlot.Major_Interval = 50;
        ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
        ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0x808080, 0};
        ModPlot.Color_Scheme = 1;
        Set_Unit_Type_Source([](int) {
            TUnit_Type_Table t;
            // Eleven units at 5, 15 and so on up to 105, one for each value that a column of nodes
            // can have.
            for (int v = 5; v <= 105; v += 10) t.push_back({double(v), TColor(v), 1, 0, 1, 1.0});
            return t;
        });
    }
    void TearDown() override
    {
        Set_Unit_Type_Source({});
        Set_Map_Clip_Polygon_Source({});
        Set_Project_Size_2D(old_size);
        GridMap_Env::TearDown();
    }
    std::map<std::string, int> Counts(const TRecording_Object_Factory& rec)
    {
        std::map<std::string, int> n;
        // The text before the bracket is the call's name, so calls with different arguments count
        // together.
        for (const std::string& c : rec.Calls) ++n[c.substr(0, c.find('('))];
        return n;
    }
    std::set<std::string> Layers()
    {
        std::set<std::string> s;
        for (int i = 0; i < doc.Header().LayerCount(); ++i) s.insert(doc.Header().GetLayerName(i));
        return s;
    }
    void Fault_At_45()
    {
        // The segment runs from y = -5 to 55, past both edges of the grid, so it cuts the map into
        // two separate halves. It stands at x = 45, where the surface is exactly 50.
        grid->Fault_Segments.push_back({3, {45, -5, 0}, {45, 55, 0}});
        ModPlot.Use_Faults = true;
    }
    // The rows are captured by value because the source is called later, during Render_Grid, when
    // this function's argument is gone. Only the name Clip counts as an existing table.
    void Clip_Table(std::vector<TClip_Polygon_Row> rows)
    {
        Opt("MAP_CLIP_POLYGON_SOURCE", "0");
        Opt("MAP_CLIP_POLYGON_TABLE", "Clip");
        Set_Map_Clip_Polygon_Source({[](const std::string& n) { return n == "Clip"; },
                                     [rows](const std::string&) { return rows; }, {}});
    }
    std::unique_ptr<TVN_Grid> grid;
    TGPrime doc;
    std::function<double()> old_size;
};

// The calls are the full tally expected, so an unexpected kind of item fails the case as well as a
// wrong count.
struct TMode_Case {
    int scheme;
    bool faulted;
    std::map<std::string, int> calls;
};

TEST_F(Render_Grid_Test, EveryModeGivesItsItems)
{
    const std::vector<TMode_Case> cases = {
        // Numeric: one band fill and the contours 10 .. 100.
        {1, false, {{"Save_ColorCon", 1}, {"Save_Polyline", 10}}},
        // Faulted: the level 50 runs along the fault at x = 45 and is not drawn.
        {1, true, {{"Save_ColorCon", 1}, {"Save_Polyline", 9}}},
        // Unit maps: a square cell per node, whatever the faults.
        {5, false, {{"Save_Polyfill", 66}}},
        {6, true, {{"Save_Polyfill", 66}}},
        {7, false, {{"Save_Polyfill", 66}}},
        // True colour: one colour fill, no contours even with faults.
        {12, true, {{"Save_ColorCon", 1}}},
    };
    for (const TMode_Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << k.scheme << (k.faulted ? " faulted" : ""));
        // All cases share one grid, so the fault of the case before must go first.
        grid->Fault_Segments.clear();
        ModPlot.Use_Faults = false;
        if (k.faulted) Fault_At_45();
        ModPlot.Color_Scheme = k.scheme;
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Render_Grid());
        std::map<std::string, int> got = Counts(rec);
        // Left out of the tally, so the cases do not say whether or how often it is called.
        got.erase("Save_Colorfill_Start");
        EXPECT_EQ(got, k.calls);
        // The mesh exists during a render only; each render has to leave neither a mesh nor a clip
        // polygon behind for the next.
        EXPECT_EQ(ModPlot.TriList, nullptr);
        EXPECT_TRUE(Clip_Polygon.empty());
    }
    // The document is not emptied between the cases, so these layers may come from any of them.
    EXPECT_TRUE(Layers().count("Map.Contours"));
    EXPECT_TRUE(Layers().count("Map.Contour Bands"));
}

TEST_F(Render_Grid_Test, TrueColourWithoutContoursBuildsNoMesh)
{
    ModPlot.Color_Scheme = 12;
    ModPlot.Smooth = true;  // the mesh builder reports its smoothing
    ModPlot.Smoothing_Passes = 2;
    for (bool contours : {false, true}) {
        // Without this, a line logged in one pass would still be found in the next.
        log.Lines.clear();
        ModPlot.Include_Contours = contours;
        ASSERT_TRUE(Render_Grid());
        // The smoothing line stands for the mesh being built: with contours off it must be absent,
        // and with them on it must appear.
        EXPECT_EQ(log.Has_Line_Containing("Smoothing ..."), contours);
    }
}

TEST_F(Render_Grid_Test, FaultedContoursStopAtTheFault)
{
    Fault_At_45();
    ModPlot.Include_Bands = false;
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Render_Grid());
    // Contours run north-south beside the fault; the one at 50 (x = 45) lies on it and is left out.
    std::vector<double> xs;
    for (int i = 0; i < doc.Count(); ++i) {
        auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i));
        // The class name is compared as well because the cast also accepts classes derived from
        // TZbPolyline.
        if (!p || p->ClassName() != "TZbPolyline") continue;
        xs.push_back(p->Vertices()[0].X);
        // Every vertex must have the X of the line's first one, which shows that the fault does
        // not bend the contours beside it.
        for (int k = 0; k < p->Count(); ++k) EXPECT_NEAR(p->Vertices()[k].X, xs.back(), 1e-9);
    }
    EXPECT_EQ(xs.size(), 9u);
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 45.0), 0);
}

TEST_F(Render_Grid_Test, CellsAndVectorsFollowTheMapAndNotAFailedOne)
{
    ModPlot.Include_Cells = true;
    ModPlot.Include_Vectors = true;
    Write_Opt_String(nullptr, "GRADIENT_VECTOR_MAP", "FREQUENCY", "5");
    Write_Opt_String(nullptr, "GRADIENT_VECTOR_MAP", "MAX_DIP", "90");
    Write_Opt_String(nullptr, "GRADIENT_VECTOR_MAP", "LENGTH_MULTIPLIER", "1");
    {
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Render_Grid());
        auto n = Counts(rec);
        // One label for each of the 11 x 6 nodes.
        EXPECT_EQ(n["Save_Text"], 66);
        EXPECT_EQ(n["Save_Arrow"], 6);  // columns 0, 5, 10 and rows 0, 5
        // Cells and vectors come after the map.
        std::size_t first_text = 0, last_line = 0;
        for (std::size_t k = 0; k < rec.Calls.size(); ++k) {
            // Index 0 stands for no label found yet. The first label must come after the last
            // contour, so that the map does not cover the labels.
            if (rec.Calls[k].rfind("Save_Text", 0) == 0 && !first_text) first_text = k;
            if (rec.Calls[k].rfind("Save_Polyline", 0) == 0) last_line = k;
        }
        EXPECT_LT(last_line, first_text);
    }
    ModPlot.Color_Scheme = 5;
    // With the abort flag set, the map fails and Render_Grid returns false; the cells and vectors,
    // still switched on, must then not be drawn on their own.
    log.SetAborted(true);
    TRecording_Object_Factory rec;
    EXPECT_FALSE(Render_Grid());
    Clear_Global_Abort();
    EXPECT_EQ(Counts(rec)["Save_Text"], 0);
    EXPECT_EQ(Counts(rec)["Save_Arrow"], 0);
    EXPECT_EQ(ModPlot.TriList, nullptr);
}

TEST_F(Render_Grid_Test, TheCircularClipWorksOnACopyOfTheGrid)
{
    ModPlot.Clip_To_Circle = true;
    ModPlot.Circle_Center_X = 0;
    ModPlot.Circle_Center_Y = 0;
    ModPlot.Circle_Radius = 25;
    ModPlot.Include_Cells = true;
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Render_Grid()) << testing::PrintToString(log.Lines);
    int nulls = 0, labels = 0;
    for (const std::string& c : rec.Calls_Named({"Save_Text"})) {
        ++labels;
        // The label's text is the eleventh argument, and Call_Args keeps its quotes, so they are
        // part of the comparison.
        nulls += Call_Args(c)[10] == "\"NULL\"";
    }
    EXPECT_EQ(labels, 66);
    // They are (0,0), (0,10), (0,20), (10,0), (10,10), (10,20), (20,0) and (20,10). The farthest
    // of these are at 22.4, while (20,20) is at 28.3 and becomes null.
    EXPECT_EQ(nulls, 66 - 8);  // eight nodes lie within 25 of the origin
    // The clipped copy must not stay behind in ModPlot, and the nodes checked next must still have
    // their original values.
    EXPECT_EQ(ModPlot.Grid, grid.get());
    for (int i = 0; i < grid->X_Nodes; ++i)
        for (int j = 0; j < grid->Y_Nodes; ++j) EXPECT_EQ(grid->Node(i, j), 10.0 * i + 5);
}

TEST_F(Render_Grid_Test, PolygonClipKeepsContoursInsideAndCleansUpOnFailures)
{
    ModPlot.Clip_Map_To_Polygon = true;
    ModPlot.Include_Bands = false;
    // The right side at x = 52 falls between the contours for 50, at x = 45, and 60, at x = 55.
    // The corners are listed once, without repeating the first at the end.
    Clip_Table({{0.0, -10.0}, {52.0, -10.0}, {52.0, 60.0}, {0.0, 60.0}});
    {
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Render_Grid());
        EXPECT_TRUE(log.Has_Line_Containing("Clipping contour map to polygon ..."));
        int n = 0;
        for (int i = 0; i < doc.Count(); ++i) {
            auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i));
            if (!p || p->ClassName() != "TZbPolyline") continue;
            ++n;
            for (int k = 0; k < p->Count(); ++k) EXPECT_LE(p->Vertices()[k].X, 52 + 1e-9);
        }
        EXPECT_EQ(n, 5);  // 10 .. 50
        EXPECT_EQ(ModPlot.TriList, nullptr);
        EXPECT_TRUE(Clip_Polygon.empty());
    }
    struct TFailure {
        std::function<void()> setup;
        std::string message;
    };
    // The cases run in this order and the options stay set between them: the third changes just
    // the table name, and the fourth and fifth just the source. The last calls Clip_Table again,
    // which makes both valid.
    const std::vector<TFailure> failures = {
        {[&] { Clip_Table({{500.0, 500.0}, {600.0, 500.0}, {600.0, 600.0}}); },
         "The polygon does not overlap any valid contour cells. Use the original, unclipped grid."},
        {[&] { Clip_Table({{0.0, 0.0}, {std::nullopt, 5.0}, {5.0, 5.0}}); },
         "The clipping polygon contains a blank X or Y coordinate."},
        {[&] { Opt("MAP_CLIP_POLYGON_TABLE", "Other"); }, "Select a valid map clipping polygon table."},
        {[&] { Opt("MAP_CLIP_POLYGON_SOURCE", "1"); }, "Unable to load the map clipping VnDat polygon."},
        {[&] { Opt("MAP_CLIP_POLYGON_SOURCE", "2"); }, "Select a polygon table or VnDat polygon file."},
        {[&] {
             // The polygon itself is good here, so the colour scheme is the one thing left to
             // refuse.
             Clip_Table({{0.0, 0.0}, {50.0, 0.0}, {50.0, 50.0}});
             ModPlot.Color_Scheme = 5;
         },
         "Clip Map to Polygon requires a numeric contour color scheme."},
    };
    for (const TFailure& f : failures) {
        f.setup();
        TRecording_Object_Factory rec;
        try {
            Render_Grid();
            ADD_FAILURE() << "no exception for " << f.message;
        } catch (const EArgumentException& e) {
            // The texts are compared in full, so changing a message in the renderer means changing
            // it here.
            EXPECT_EQ(std::string(e.what()), f.message);
        }
        EXPECT_EQ(ModPlot.TriList, nullptr);
        EXPECT_TRUE(Clip_Polygon.empty());
        // The failure must come before anything is drawn, or half a map would stay in the
        // document.
        EXPECT_TRUE(rec.Calls_Named({"Save_Polyline", "Save_Polyfill"}).empty());
    }
    // The user stops the clip while it runs: it leaves as an abort.
    struct TStopping_Logger : TGridMap_Logger {
        // The flag goes up when the clipping message is logged, and the next progress report sets
        // the abort. The stages before the clip therefore run undisturbed, and the stop falls
        // inside it.
        void Add(const std::string& v) override { clipping |= v == "Clipping contour map to polygon ..."; }
        void Percent(double, double) override
        {
            if (clipping) SetAborted(true);
        }
        bool clipping = false;
    } stopping;
    Set_Current_Logger(&stopping);
    // The last failure case left scheme 5 behind, which would be refused before any clipping
    // starts.
    ModPlot.Color_Scheme = 1;
    Clip_Table({{0.0, -10.0}, {52.0, -10.0}, {52.0, 60.0}, {0.0, 60.0}});
    // An abort during the clip leaves as an exception, unlike the aborted unit map above, which
    // returns false.
    EXPECT_THROW(Render_Grid(), EAbort);
    Clear_Global_Abort();
    // The stopping logger is a local object, so the fixture's logger must be current again before
    // it goes out of scope.
    Set_Current_Logger(&log);
    EXPECT_EQ(ModPlot.TriList, nullptr);
    EXPECT_TRUE(Clip_Polygon.empty());
}

TEST_F(Render_Grid_Test, AThreeDMapWithoutItsRendererFailsAsNotBuilt)
{
    // An empty function stands for no renderer. The former one is kept and put back, since the
    // setting is shared with other tests.
    const TGrid_Map_3D_Renderer old = Set_Grid_Map_3D_Renderer({});
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    EXPECT_FALSE(Render_Grid());
    EXPECT_TRUE(log.Has_Line_Containing("is not built yet"));
    Set_Grid_Map_3D_Renderer(old);
}

}  // namespace
