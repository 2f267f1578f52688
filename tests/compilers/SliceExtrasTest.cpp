// What each panel of a section gets: its annotation above the top, the traces where the
// project's faults cut it, and the infrastructure items its slice crosses.

#include "compilers/sections/Infrastructure_Profile.h"
#include "compilers/sections/Slice_Extras.h"

#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"

#include "core/Text_Files.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Calls = std::vector<std::string>;

std::vector<std::string> Layers(Zb2D_Object& d)
{
    std::vector<std::string> names;
    for (int i = 0; i < d.Header().LayerCount(); ++i) names.push_back(d.Header().GetLayerName(i));
    return names;
}

class Slice_Extras : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Real(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
    }
    static std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }
};

TEST_F(Slice_Extras, PanelAnnotationStacksTicksCoordinatesAndLabelsAboveTheTop)
{
    const char* P = "PROFILE_OPTIONS";
    {
        // Every option off: nothing, not even a layer.
        Zb2D_Object d(zbSection);
        const size_t layers = Layers(d).size();
        TRecording_Object_Factory rec;
        EXPECT_TRUE(Add_Panel_Annotation(d, 0, 0, 100, 200, 1, 2, 3, 4, true, true, "A", "B", false, 0, 5));
        EXPECT_TRUE(rec.Calls.empty());
        EXPECT_EQ(Layers(d).size(), layers);
    }
    Write_Opt_Bool(nullptr, P, "INCLUDE_TICKS", true);
    Write_Opt_Real(nullptr, P, "TICK_SIZE", 2);
    Write_Opt_Bool(nullptr, P, "INCLUDE_COORDINATES", true);
    Write_Opt_Real(nullptr, P, "COORDINATE_SIZE", 1);
    Write_Opt_Bool(nullptr, P, "INCLUDE_LABELS", true);
    Write_Opt_Real(nullptr, P, "LABEL_SIZE", 1);
    Write_Opt_Real(nullptr, P, "VERTICAL_OFFSET", 50);
    Write_Opt_Bool(nullptr, P, "INCLUDE_EDGES", true);
    struct TCase {
        const char* what;
        bool left, right;
        // Texts as "x y text", lines as "x1 y1 x2 y2".
        std::set<std::string> texts;
        size_t lines;
    };
    // Size 1000, ticks 2 %, exaggeration 5: t = 4; coordinates 10 high step 1.1 × 10 / 5.
    const TCase cases[] = {
        {"both ends", true, true,
         {"0 204.4 2", "0 206.6 1", "100 204.4 4", "100 206.6 3", "0 258.8 A", "100 258.8 B"}, 4},
        {"first panel of a section", true, false, {"0 204.4 2", "0 206.6 1", "0 258.8 A"}, 3},
        {"middle panel", false, false, {"0 204.4 2", "0 206.6 1"}, 3},
    };
    for (const TCase& c : cases) {
        Zb2D_Object d(zbSection);
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Add_Panel_Annotation(d, 0, 0, 100, 200, 1, 2, 3, 4, c.left, c.right, "A", "B", true, 150, 5));
        std::set<std::string> texts;
        for (const std::string& call : rec.Calls_Named({"Save_Text"})) {
            const auto a = Args(call);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g %g ", std::stod(a[1]), std::stod(a[2]));
            std::string text = a[10];
            if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
            texts.insert(buf + text);
        }
        EXPECT_EQ(texts, c.texts) << c.what << ": the snip arguments change nothing";
        EXPECT_EQ(rec.Calls_Named({"Save_Line"}).size(), c.lines) << c.what << ": ticks and both edges";
    }
    // No exaggeration: refused before anything is divided by it.
    Zb2D_Object d(zbSection);
    TRecording_Object_Factory rec;
    EXPECT_FALSE(Add_Panel_Annotation(d, 0, 0, 100, 200, 1, 2, 3, 4, true, true, "A", "B", false, 0, 0));
    EXPECT_TRUE(rec.Calls.empty());
    EXPECT_TRUE(log.Has("Error: The vertical exaggeration must be greater than 0"));
}

TEST_F(Slice_Extras, FaultsCutThePanelWhereTheyCrossIt)
{
    Sql("INSERT INTO Fault (FaultId, Name, Enabled, Is2D) VALUES (1, 'Zigzag', 1, 1), (2, 'Off', 0, 1), "
        "(3, 'Plane', 1, 0), (4, 'Flat', 1, 0), (5, 'Touch', 1, 1), (6, 'Sliver', 1, 0);"
        // Crosses the panel line x 0..100 at x = 20 and x = 60.
        "INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) VALUES (1, 1, 20, -10), (1, 2, 20, 10), (1, 3, 60, 10), "
        "(1, 4, 60, -10), (2, 1, 40, -10), (2, 2, 40, 10), (5, 1, 100, 0), (5, 2, 90, 30);"
        // A vertical plane across the panel at x = 50, from 0 to 300; one lying in the panel's
        // own plane; one that reaches the panel over less than 1.
        "INSERT INTO FaultTriangle (FaultId, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3) VALUES "
        "(3, 50, -10, 0, 50, 10, 0, 50, 10, 300), (3, 50, -10, 0, 50, 10, 300, 50, -10, 300), "
        "(4, 10, 0, 10, 30, 0, 10, 20, 0, 50), (6, 70, -1, 100, 70, 1, 100, 70, 1, 100.5)");
    Open();
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "FAULT_MANUAL_BASE", 100);
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "FAULT_MANUAL_TOP", 500);
    Zb2D_Object d(zbSection);
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Add_Faults_To_Panel(d, 1000, 0, 1100, 200, 0, 0, 100, 0));
    std::vector<std::string> traces;
    for (const std::string& call : rec.Calls_Named({"Save_Polyline"})) traces.push_back(call);
    ASSERT_EQ(traces.size(), 4u) << "two 2D traces, the touching vertex, the 3D plane; not the disabled, flat or short";
    EXPECT_FALSE(log.Has("Projecting Fault: Off"));
    EXPECT_TRUE(log.Has("Projecting Fault: Zigzag into panel plane ..."));
    int layer_items = 0;
    const std::int64_t faults = d.LayerNumber("Faults");
    std::set<std::pair<int, int>> spans;
    for (int i = 0; i < d.Count(); ++i) {
        const TZbBase* item = d.GetItem(i);
        if (!item || item->LayerID() != faults) continue;
        ++layer_items;
        spans.insert({static_cast<int>(std::lround(item->Bounds().X_Min)), static_cast<int>(std::lround(item->Bounds().Y_Max))});
    }
    EXPECT_EQ(layer_items, 4);
    // Stations from the panel's start station; 2D traces from the manual 500 down to 100, the
    // 3D plane within the panel's 0..200.
    EXPECT_EQ(spans, (std::set<std::pair<int, int>>{{1020, 500}, {1060, 500}, {1100, 500}, {1050, 200}}));
}

TEST_F(Slice_Extras, SurfaceProfilesStartAtThePanelsStationAndFaultsNeedTheirCommand)
{
    Open();
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 11, -50, 10, 11);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y) g.Data[x][y] = 150;
    ASSERT_TRUE(g.Save(folder + "top.VnGrd", false));
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_GRID_PROFILE", true);
    Write_Opt_Bool(nullptr, "SURFACE_PROFILE", "ACTIVE", true);
    Write_Opt_String(nullptr, "SURFACE_PROFILE", "INPUT_GRID", folder + "top.VnGrd");
    struct TCase {
        std::uint32_t command;
        bool surface;
        bool drawn;
    };
    // A panel starting at station 800; the grid-profile command (305) never adds them, and the
    // surface flag off leaves them to the caller.
    for (const TCase& c : {TCase{851, true, true}, TCase{305, true, false}, TCase{851, false, false}}) {
        Zb2D_Object d(zbSection);
        EXPECT_TRUE(Add_Slice_Extras(c.command, d, 800, 0, 900, 200, 0, 0, 100, 0, 5, true, true, "", "", c.surface));
        d.Update_Header();
        bool layer = false;
        for (const std::string& n : Layers(d)) layer |= n.rfind("Grid Profile", 0) == 0;
        EXPECT_EQ(layer, c.drawn) << c.command;
        if (c.drawn) {
            EXPECT_NEAR(d.Header().X_Min, 800, 1e-6);
            EXPECT_NEAR(d.Header().Y_Max, 150, 1e-6);
        }
    }
    // The grid list of the main window's datasheet: one line per row, from the same station.
    Write_Opt_Bool(nullptr, "SURFACE_PROFILE", "ACTIVE", false);
    Write_Opt_Bool(nullptr, "SURFACE_PROFILE_N", "ACTIVE", true);
    Write_Opt_Int(nullptr, "GRID_SLICE", "GRID_COLUMN", 2);
    ASSERT_TRUE(g.Save(folder + "second.VnGrd", false));
    TSuperGrid sheet;
    sheet.Clear(4, sheet.FixedRows() + 2);
    sheet.Set_Cell(2, sheet.FixedRows(), folder + "top.VnGrd");
    sheet.Set_Cell(2, sheet.FixedRows() + 1, folder + "second.VnGrd");
    TOutput_Services services;
    services.Main_Datasheet = [&] { return &sheet; };
    TOutput_Services saved = Register_Output_Services(std::move(services));
    Zb2D_Object d(zbSection);
    const bool drawn = Add_Slice_Extras(851, d, 800, 0, 900, 200, 0, 0, 100, 0, 5, true, true, "", "", true);
    Register_Output_Services(std::move(saved));
    EXPECT_TRUE(drawn);
    int lines = 0;
    for (const std::string& n : Layers(d)) lines += n.rfind("Grid Profile", 0) == 0;
    EXPECT_EQ(lines, 2);
    d.Update_Header();
    EXPECT_NEAR(d.Header().X_Min, 800, 1e-6);
    Write_Opt_Bool(nullptr, "SURFACE_PROFILE_N", "ACTIVE", false);
    log.Lines.clear();
    Write_Opt_Bool(nullptr, "PROFILE_OPTIONS", "INCLUDE_FAULTS", true);
    EXPECT_TRUE(Add_Slice_Extras(769, d, 0, 0, 100, 200, 0, 0, 100, 0, 5, true, true, "", "", false));
    EXPECT_FALSE(log.Has("Plotting faults ...")) << "not a profile-options command";
}

class Infrastructure_Profile : public Slice_Extras {
protected:
    std::string File(const std::string& Text)
    {
        const std::string f = folder + "site.txt";
        Write_Bytes(f, Text);
        return f;
    }
    // The x range and elevation range of the items of one layer.
    Rectangle_Type Span(Zb2D_Object& d, const std::string& layer)
    {
        Rectangle_Type r{{{1e27, 1e27, -1e27, -1e27}}};
        const std::int64_t id = d.LayerNumber(layer);
        for (int i = 0; i < d.Count(); ++i) {
            const TZbBase* item = d.GetItem(i);
            if (!item || item->LayerID() != id) continue;
            r.X_Min = std::min(r.X_Min, item->Bounds().X_Min);
            r.Y_Min = std::min(r.Y_Min, item->Bounds().Y_Min);
            r.X_Max = std::max(r.X_Max, item->Bounds().X_Max);
            r.Y_Max = std::max(r.Y_Max, item->Bounds().Y_Max);
        }
        return r;
    }
};

TEST_F(Infrastructure_Profile, ItemsStandWhereTheSliceCutsThem)
{
    Write_Opt_Real(nullptr, "INFRASTRUCTURE", "HEIGHT_SCALER", 1);
    // The slice runs along y = 0 from x 0 to 100, drawn from station 500.
    const std::string file = File("ELEVATION: 10\nHEIGHT: 6\n"
                                  "BUILDING: Through\n10 -5\n30 -5\n30 5\n10 5\nEND:\n"
                                  "SUB_BUILDING: 40 End\n90 -5\n120 -5\n120 5\n90 5\nEND:\n"
                                  "RADIUS: 1\nPIPE: U\n40 -5 3\n40 5 3\n60 5 3\n60 -5 3\nEND:\n"
                                  "ROAD_WIDTH: 8\nROAD: Main\n0 -5\n5 5\n8 -5\n11 5\nEND:\n"
                                  "WALL: Away\n0 50\n100 50\nEND:\n");
    TInfrastructure_Profile_Compiler c;
    ASSERT_TRUE(c.Compile(file, true, false, 0, 0, 100, 0, 500)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object& d = *c.Zb2D;
    struct TCase {
        const char* layer;
        double x_min, y_min, x_max, y_max;
    };
    const TCase cases[] = {
        {"Through.Outline", 510, 10, 530, 16},
        {"End.Outline", 590, 40, 600, 46},  // crossed once: to the slice's nearer end
        {"U.Circle", 539, 2, 561, 4},       // two circles
        {"Main.Line", 500.5, 10, 511.5, 10}, // three crossings, each a line the road's width
    };
    for (const TCase& k : cases) {
        const Rectangle_Type r = Span(d, k.layer);
        EXPECT_NEAR(r.X_Min, k.x_min, 1e-6) << k.layer;
        EXPECT_NEAR(r.Y_Min, k.y_min, 1e-6) << k.layer;
        EXPECT_NEAR(r.X_Max, k.x_max, 1e-6) << k.layer;
        EXPECT_NEAR(r.Y_Max, k.y_max, 1e-6) << k.layer;
    }
    int circles = 0, road_lines = 0;
    for (int i = 0; i < d.Count(); ++i) {
        if (!d.GetItem(i)) continue;
        circles += d.GetItem(i)->LayerID() == d.LayerNumber("U.Circle");
        road_lines += d.GetItem(i)->LayerID() == d.LayerNumber("Main.Line");
    }
    EXPECT_EQ(circles, 2);
    EXPECT_EQ(road_lines, 3);
    for (const std::string& n : Layers(d)) EXPECT_EQ(n.find("Away"), std::string::npos) << "the wall misses the slice";
}

}  // namespace
