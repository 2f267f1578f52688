// The placer of the symbol maps on a project whose 2D size is 1000 (rings grow by 10): where
// each donor lands, and the connector, symbol, arrow and border each placement adds.

#include "compilers/common/Auto_Offsetter.h"

#include "core/Cancellation.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class Auto_Offset : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
    }
    void TearDown() override
    {
        Clear_Global_Abort();
        Settings_Env::TearDown();
    }
    // A donor holding one rectangle on its layer "Donor".
    static std::unique_ptr<Zb2D_Object> Donor(const Rectangle_Type& r)
    {
        auto d = std::make_unique<Zb2D_Object>(zbChart);
        TZbObjectFactory::Save_Rectangle(d.get(), d->LayerNumber("Donor"), Default_LType, r,
                                         {.Fill_Color = 0, .Pattern_Size = 1.0});
        return d;
    }
    // Where the donors' rectangles lie in the host, in their order.
    static std::vector<Rectangle_Type> Placed(Zb2D_Object& host)
    {
        std::vector<Rectangle_Type> out;
        const std::int64_t layer = host.LayerNumber("Donor");
        for (int i = 0; i < host.Count(); ++i)
            if (TZbBase* item = host.Items(i); item && item->LayerID() == layer) out.push_back(item->Bounds());
        return out;
    }
};

struct TPlacement {
    Rectangle_Type drawn;
    double x, y;  // the sample
};

}  // namespace

TEST_F(Auto_Offset, PlacesAndDecorates)
{
    const Rectangle_Type at_origin = New_Rectangle(-5, -5, 5, 5);
    struct Case {
        const char* name;
        bool auto_offset;
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<TPlacement> donors;
        std::vector<xy_type> centres;  // where each donor ends up
        std::size_t lines, borders, symbols, arrows;
    } cases[] = {
        {"the first diagram is never moved",
         true,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_SYMBOL", "1"}, {"PLOT_BORDER", "1"}},
         {{New_Rectangle(95, 95, 105, 105), 100, 100}},
         {{100, 100}},
         0, 0, 0, 0},
        // Own place taken, the ring of radius 0 gives the same place, the ring of 10 still
        // touches; the first free place is north at 20.
        {"two samples at one place",
         true,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_SYMBOL", "1"}, {"SYMBOL_SIZE", "1"}, {"PLOT_BORDER", "1"}},
         {{at_origin, 0, 0}, {at_origin, 0, 0}},
         {{0, 0}, {0, 20}},
         1, 1, 1, 0},
        {"a place that is free stays, connectors on",
         true,
         {{"PLOT_CONNECTORS", "1"}},
         {{at_origin, 0, 0}, {New_Rectangle(45, -5, 55, 5), 0, 0}},
         {{0, 0}, {50, 0}},
         0, 0, 0, 0},
        // Neither one's centre nor corners lie in the other.
        {"crossing rectangles do not overlap",
         true,
         {{"PLOT_CONNECTORS", "1"}},
         {{New_Rectangle(0, -10, 2, 10), 1, 0}, {New_Rectangle(-10, 3, 6, 5), -2, 4}},
         {{1, 0}, {-2, 4}},
         0, 0, 0, 0},
        {"the cutoff drops the connector",
         true,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_SYMBOL", "1"}, {"PLOT_BORDER", "1"}, {"APPLY_MINIMUM_OFFSET", "1"},
          {"MINIMUM_OFFSET_CUTOFF", "3"}},
         {{at_origin, 0, 0}, {at_origin, 0, 0}},
         {{0, 0}, {0, 20}},
         0, 0, 0, 0},
        {"an offset beyond the cutoff keeps it",
         true,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_BORDER", "1"}, {"APPLY_MINIMUM_OFFSET", "1"},
          {"MINIMUM_OFFSET_CUTOFF", "1"}},
         {{at_origin, 0, 0}, {at_origin, 0, 0}},
         {{0, 0}, {0, 20}},
         1, 1, 0, 0},
        {"an arrow instead of the line",
         true,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_ARROWHEAD", "1"}, {"ARROWHEAD_SIZE", "0.5"}},
         {{at_origin, 0, 0}, {at_origin, 0, 0}},
         {{0, 0}, {0, 20}},
         0, 0, 0, 1},
        {"offsetting off appends as drawn",
         false,
         {{"PLOT_CONNECTORS", "1"}, {"PLOT_BORDER", "1"}},
         {{at_origin, 0, 0}, {at_origin, 0, 0}, {at_origin, 0, 0}},
         {{0, 0}, {0, 0}, {0, 0}},
         0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase_Opt_Section("AUTO_OFFSET");
        for (const auto& [key, value] : c.options) Write_Opt_String(nullptr, "AUTO_OFFSET", key, value);
        TAuto_Offsetter placer(c.auto_offset);
        Zb2D_Object host(zbMap);
        std::vector<std::unique_ptr<Zb2D_Object>> donors;
        for (const TPlacement& p : c.donors) donors.push_back(Donor(p.drawn));
        TRecording_Object_Factory f;
        for (std::size_t i = 0; i < donors.size(); ++i) {
            EXPECT_TRUE(placer.Plot(donors[i], host, c.donors[i].x, c.donors[i].y));
            EXPECT_EQ(donors[i], nullptr);
        }
        const std::vector<Rectangle_Type> placed = Placed(host);
        ASSERT_EQ(placed.size(), c.centres.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR((placed[i].X_Min + placed[i].X_Max) / 2, c.centres[i].X, 1e-6) << i;
            EXPECT_NEAR((placed[i].Y_Min + placed[i].Y_Max) / 2, c.centres[i].Y, 1e-6) << i;
        }
        EXPECT_EQ(f.Calls_Named({"Save_Line"}).size(), c.lines);
        EXPECT_EQ(f.Calls_Named({"Save_Rectangle"}).size(), c.borders);
        EXPECT_EQ(f.Calls_Named({"Save_Symbol"}).size(), c.symbols);
        EXPECT_EQ(f.Calls_Named({"Save_Arrow"}).size(), c.arrows);
    }
}

// The connector runs from the moved diagram's point of the sample to the sample, the symbol
// sits on the sample, the border on the free place; with PLOT_CONNECTOR_FIRST the line lies
// under the diagram.
TEST_F(Auto_Offset, ConnectorGeometryAndOrder)
{
    Write_Opt_String(nullptr, "AUTO_OFFSET", "PLOT_CONNECTORS", "1");
    Write_Opt_String(nullptr, "AUTO_OFFSET", "PLOT_SYMBOL", "1");
    Write_Opt_String(nullptr, "AUTO_OFFSET", "SYMBOL", "3/255");
    Write_Opt_String(nullptr, "AUTO_OFFSET", "SYMBOL_SIZE", "2");
    Write_Opt_String(nullptr, "AUTO_OFFSET", "PLOT_BORDER", "1");
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first);
        Write_Opt_Bool(nullptr, "AUTO_OFFSET", "PLOT_CONNECTOR_FIRST", first);
        TAuto_Offsetter placer(true);
        Zb2D_Object host(zbMap);
        // The sample at the diagram's lower-left corner.
        std::unique_ptr<Zb2D_Object> a = Donor(New_Rectangle(0, 0, 10, 10)), b = Donor(New_Rectangle(0, 0, 10, 10));
        TRecording_Object_Factory f;
        ASSERT_TRUE(placer.Plot(a, host, 0, 0));
        const int before = host.Count();
        ASSERT_TRUE(placer.Plot(b, host, 0, 0));
        const std::vector<Rectangle_Type> placed = Placed(host);
        ASSERT_EQ(placed.size(), 2u);
        const Rectangle_Type& moved = placed[1];
        const std::vector<std::string> line = Args(f.Calls_Named({"Save_Line"}).at(0));
        EXPECT_NEAR(std::stod(line[2]), moved.X_Min, 1e-6);
        EXPECT_NEAR(std::stod(line[3]), moved.Y_Min, 1e-6);
        EXPECT_EQ(line[4], "0");
        EXPECT_EQ(line[5], "0");
        const std::vector<std::string> symbol = Args(f.Calls_Named({"Save_Symbol"}).at(0));
        EXPECT_EQ(symbol[2], "0");
        EXPECT_EQ(symbol[4], "3");
        EXPECT_EQ(symbol[5], "20");
        const std::vector<std::string> border = Args(f.Calls_Named({"Save_Rectangle"}).at(0));
        EXPECT_NEAR(std::stod(border[2]), moved.X_Min, 1e-6);
        EXPECT_NEAR(std::stod(border[5]), moved.Y_Max, 1e-6);
        // The line lies before (under) or after (over) the moved diagram.
        int line_at = -1, diagram_at = -1;
        const std::int64_t donor_layer = host.LayerNumber("Donor");
        for (int i = before; i < host.Count(); ++i) {
            if (host.Items(i)->ClassName() == "TZbLine") line_at = i;
            if (host.Items(i)->LayerID() == donor_layer) diagram_at = i;
        }
        ASSERT_GE(line_at, 0);
        EXPECT_EQ(line_at < diagram_at, first);
    }
}

// The user's abort stops the search: the donor is discarded and the host keeps what it had.
TEST_F(Auto_Offset, AbortDiscardsTheDonor)
{
    TAuto_Offsetter placer(true);
    Zb2D_Object host(zbMap);
    std::unique_ptr<Zb2D_Object> a = Donor(New_Rectangle(-5, -5, 5, 5)), b = Donor(New_Rectangle(-5, -5, 5, 5));
    ASSERT_TRUE(placer.Plot(a, host, 0, 0));
    Request_Global_Abort();
    EXPECT_FALSE(placer.Plot(b, host, 0, 0));
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(Placed(host).size(), 1u);
}
