// The drawing primitives of the strip-log tracks: the scale and break texts as tables, and on a
// vertical borehole drawn by the engine the interval outline and its snipping, the depth and
// track grids (a grid without intervals draws nothing and warns), texts along the path, the
// word wrap of interval texts and the column title.

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Log_Primitives.h"
#include "plot2d/ZbTextMetrics.h"

#include <cmath>

namespace {

// Number texts depend on the global user format. The member initialiser saves the old format
// before the constructor body replaces it, and the destructor puts it back even when an assertion
// leaves the test early, so other tests do not inherit the fixed one.
struct User_Format_Guard {
    TFormatSettings saved = User_Format;
    User_Format_Guard() { Set_User_Format(Fixed_Format); }
    ~User_Format_Guard() { Set_User_Format(saved); }
};

// The single log puts the collar at station 1,500,000 while it is drawn.
constexpr double Collar_Station = 1500000;

// (depth, offset) of a page point on B-1 while it is drawn.
std::string Depth_Offset_Text(const xy_type& p)
{
    // The collar is at elevation 100 and the hole is vertical, so depth is 100 less page y.
    // Rounding to six decimals keeps floating-point noise out of the text: page point (1500002,
    // 90) gives "(10,2)".
    return "(" + Float_To_Invariant_Text(std::round((100 - p.Y) * 1e6) / 1e6) + "," +
           Float_To_Invariant_Text(std::round((p.X - Collar_Station) * 1e6) / 1e6) + ")";
}

// Measures at size 1 and angle 90, the angle that text has on a vertical log, so that a test can
// set a column width just around a chosen piece of text.
double Measured_Width(const std::string& s)
{
    const Rectangle_Type r = Text_Bounding_Rectangle(1, "Arial", 90, 0, 0, s, xy_type{0, 0}, 1.0);
    return r.X_Max - r.X_Min;
}

}  // namespace

TEST(LogPrimitives, RangeTextTable)
{
    User_Format_Guard format;
    // On a log scale the limits are powers of ten: 0 and 3 give 1 and 1,000, and -1 gives 0.1. A
    // right-to-left scale only swaps the two numbers. The decimals are an upper limit: with 3
    // allowed -3.25 stays as it is, while 0 still shows one decimal.
    struct Case {
        double min, max;
        bool log, left_to_right;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 3, true, true, 0, "1 to 1,000"},
        {0, 3, true, false, 0, "1,000 to 1"},
        {-1, 1, true, true, 2, "0.1 to 10.0"},
        {2.5, 10, false, true, 1, "2.5 to 10.0"},
        {2.5, 10, false, false, 1, "10.0 to 2.5"},
        {-3.25, 0, false, true, 3, "-3.25 to 0.0"},
    };
    for (const Case& c : cases) {
        TStats s;
        s.Min = c.min;
        s.Max = c.max;
        EXPECT_EQ(Range_Text(s, c.log, c.left_to_right, c.decimals), c.text) << c.min << " " << c.max;
    }
}

TEST(LogPrimitives, LastBreakPositionTable)
{
    // The position is the number of characters up to and including the last break, and 0 means
    // there is none: "Sandy clay" gives 6 for "Sandy ". A break character standing alone does not
    // count, but one after a letter does. The umlaut literal is split in two because the "be" that
    // follows would otherwise be read as further hex digits.
    struct Case {
        const char* text;
        int position;
    } cases[] = {
        {"Sandy clay", 6},
        {"Limestone", 0},
        {"A", 0},
        {"", 0},
        {"-", 0},
        {"a,", 2},
        {"clay, silty", 6},
        {"fine-grained", 5},
        {"x.y:z;w", 6},
        {"Sand ", 5},
        {"Schluff \xC3\xBC" "ber Ton", 13},  // counted in characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(Last_Break_Position(c.text), c.position) << c.text;
}

class LogPrimitivesOnLog : public Strip_Log_Fixture {};

TEST_F(LogPrimitivesOnLog, IntervalOutlineFollowsThePathAndTheSnipWindow)
{
    // The snip window from elevation 80 down to 50 is depth 20 to 50 here. Vertices start at the
    // upper left corner, go across, down the right side and back up the left, and end on the first
    // point again. The path has a step of 1, and the interval of a whole step gets extra vertices
    // at 10.5.
    struct Case {
        const char* what;
        bool snip;
        double d1, d2;
        const char* vertices;
    } cases[] = {
        {"one path step: a middle vertex each side", false, 10, 11,
         "(10,2) (10,6) (10.5,6) (11,6) (11,2) (10.5,2) (10,2)"},
        {"depths the other way round", false, 11, 10, "(10,2) (10,6) (10.5,6) (11,6) (11,2) (10.5,2) (10,2)"},
        {"half a step: corners only", false, 10, 10.5, "(10,2) (10,6) (10.5,6) (10.5,2) (10,2)"},
        {"wholly above the snip window", true, 10, 15, ""},
        {"wholly below the snip window", true, 60, 70, ""},
        {"across the snip top: cut at its depth", true, 19.5, 20.5, "(20,2) (20,6) (20.5,6) (20.5,2) (20,2)"},
        {"across the snip base: cut at its depth", true, 49.5, 50.5, "(49.5,2) (49.5,6) (50,6) (50,2) (49.5,2)"},
    };
    for (const Case& c : cases) {
        std::string got;
        // The outline is only collected in the document's vertex list, not drawn, so it must be
        // read and emptied before the drawing goes on.
        Draw([&](TBorePlot2D& p) {
            p.Snip = c.snip;
            p.Snip_Top_Elevation = 80;
            p.Snip_Base_Elevation = 50;
            Build_Interval_Outline(p, c.d1, c.d2, 2, 6);
            TXyList& l = p.Document()->XyList;
            for (int i = 0; i < l.Population(); ++i) got += (got.empty() ? "" : " ") + Depth_Offset_Text(l.Load(i));
            l.Clear();
        });
        EXPECT_EQ(got, c.vertices) << c.what;
    }
}

TEST_F(LogPrimitivesOnLog, DepthGridStartsAboveTheOffsetAndStaysInTheSnipWindow)
{
    // Filled by both drawings, which is why it is cleared between them.
    std::vector<double> depths;
    Draw([](TBorePlot2D& p) { Plot_Depth_Grid(p, Default_LType, -2.5, 4, 1, 0, 5); });
    for (const TLog_Call& c : Named("Save_Line")) depths.push_back(100 - c.Num(3));
    // Lines lie on multiples of the spacing, not at start plus spacing: from -2.5 the first one is
    // at -2. The end depth of 4 is included.
    EXPECT_EQ(depths, (std::vector<double>{-2, -1, 0, 1, 2, 3, 4}));

    depths.clear();
    Draw([](TBorePlot2D& p) {
        p.Snip = true;
        p.Snip_Top_Elevation = 99.5;
        p.Snip_Base_Elevation = 97;
        Plot_Depth_Grid(p, Default_LType, 0, 10, 1, 0, 5);
    });
    for (const TLog_Call& c : Named("Save_Line")) depths.push_back(100 - c.Num(3));
    // The window spans depth 0.5 to 3. The line at 0 falls above it, and the one at 3, exactly on
    // the base, is kept.
    EXPECT_EQ(depths, (std::vector<double>{1, 2, 3}));
}

TEST_F(LogPrimitivesOnLog, TrackGridNeedsIntervals)
{
    TGrid grid;
    grid.Active = true;
    grid.Line_Ltype = Default_LType;

    // With no intervals there is no spacing to split the width by, so the cross lines are left out
    // too, and the memo names the column to help the user find it.
    grid.Intervals = 0;
    Draw([&](TBorePlot2D& p) {
        p.major_depth_spacing = 25;
        Plot_Track_Grid(p, Log_Column(10, 8, "Gamma"), grid, "");
    });
    EXPECT_TRUE(Named("Save_Line").empty());
    EXPECT_TRUE(Named("Save_Polyline").empty());
    EXPECT_NE(Memo().find("Warning: The grid of the column \"Gamma\" has no intervals"), std::string::npos) << Memo();

    grid.Intervals = 4;
    Draw([&](TBorePlot2D& p) {
        p.major_depth_spacing = 25;
        Plot_Track_Grid(p, Log_Column(10, 8, "Gamma"), grid, "");
    });
    EXPECT_EQ(Named("Save_Line").size(), 5u) << "cross lines at 0, 25, 50, 75, 100";
    std::vector<double> offsets;
    for (const TZbPolyline* l : Items<TZbPolyline>()) {
        // The list can also hold classes derived from the polyline, such as fills, so the exact
        // class name is compared.
        if (l->ClassName() != "TZbPolyline") continue;
        // Vertices in the finished document are plain offsets from the borehole, while the
        // recorded calls still carry the collar's station.
        offsets.push_back(l->GetVertex(0).X);
        EXPECT_DOUBLE_EQ(l->GetVertex(0).Y, 100);
        EXPECT_NEAR(l->GetVertex(l->Count() - 1).Y, 0, 1e-9) << "down to the total depth";
    }
    // The width of 8 in 4 intervals gives steps of 2, and with both edges that makes five lines.
    EXPECT_EQ(offsets, (std::vector<double>{10, 12, 14, 16, 18}));
}

TEST_F(LogPrimitivesOnLog, LogTextReadsAlongTheLogAndNeverUpsideDown)
{
    // Size 2 makes the gap to the edge 0.5, a quarter of the size.
    Font2d f{"Arial", 2, 255, 90};
    Font2d down{"Arial", 2, 255, 270};
    Draw([&](TBorePlot2D& p) {
        Plot_Log_Text(p, 10, 4, "left", f, 0, 1, true);
        Plot_Log_Text(p, 10, 4, "centre", f, 1, 1, true);
        // A text at 270 would stand on its head, so it is turned to 90 and its alignment goes from
        // 0 to 2, which keeps it anchored at the same offset of 4.5.
        Plot_Log_Text(p, 10, 4, "turned", down, 0, 1, true);
        p.Snip = true;
        // Elevation 95 is depth 5, so the text at depth 2 is dropped and three calls are left.
        p.Snip_Top_Elevation = 95;
        p.Snip_Base_Elevation = 0;
        Plot_Log_Text(p, 2, 4, "above the snip top", f, 0, 1, true);
    });
    const std::vector<TLog_Call> t = Named("Save_Text");
    ASSERT_EQ(t.size(), 3u);
    struct Expect {
        const char* text;
        double x, angle;
        const char* h;
    } expect[] = {{"left", 4.5, 90, "0"}, {"centre", 4, 90, "1"}, {"turned", 4.5, 90, "2"}};
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].Args[10], expect[i].text);
        // Only texts aligned to an edge get the gap, 4 + 0.5 = 4.5; the centred one stays at 4.
        EXPECT_NEAR(t[i].Num(1) - Collar_Station, expect[i].x, 1e-9) << "a quarter of the size off the edge";
        EXPECT_DOUBLE_EQ(t[i].Num(2), 90);
        EXPECT_DOUBLE_EQ(t[i].Num(3), expect[i].angle);
        EXPECT_EQ(t[i].Args[5], expect[i].h) << expect[i].text;
    }
}

TEST_F(LogPrimitivesOnLog, IntervalTextWrapsAtBreaksAndHyphenatesLongWords)
{
    const Font2d f{"Arial", 1, 0, 90};
    struct Case {
        const char* text;
        // The 0.5 is the room kept free beside the text, and the tiny subtraction makes the
        // measured piece just too wide. "Sandy c" therefore goes back to the break after "Sandy ".
        // "Limest" has no break, so "Limes" is the longest start that fits and the hyphen takes
        // the place of its last letter.
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Sandy clay", Measured_Width("Sandy c") + 0.5 - 1e-9, {"Sandy ", "clay"}},
        {"Limestone", Measured_Width("Limest") + 0.5 - 1e-9, {"Lime-", "stone"}},
        {"Sand", Measured_Width("Sand") + 1, {"Sand"}},
    };
    for (const Case& c : cases) {
        double below = 0;
        Draw([&](TBorePlot2D& p) { below = Plot_Interval_Text(p, 10, 30, 0, c.width, f, c.text, false, 2, false, 0); });
        std::vector<std::string> lines;
        std::vector<double> depths;
        for (const TLog_Call& t : Named("Save_Text")) {
            lines.push_back(t.Args[10]);
            depths.push_back(100 - t.Num(2));
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        ASSERT_FALSE(depths.empty());
        EXPECT_DOUBLE_EQ(depths[0], 10) << "placement 2 starts at the top";
        // Lines are 1.2 text heights apart, so the height is recovered from the first two. With a
        // single line there is nothing to measure and the return value is not checked.
        const double h = depths.size() > 1 ? (depths[1] - depths[0]) / 1.2 : 0;
        // The return value is the depth of the next free line, one line step below the last one
        // drawn.
        if (depths.size() > 1) EXPECT_NEAR(below, depths.back() + 1.2 * h, 1e-9);
        EXPECT_TRUE(Named("Save_Polyfill").empty());
    }
}

TEST_F(LogPrimitivesOnLog, IntervalTextBorderAndFill)
{
    const Font2d f{"Arial", 1, 0, 90};
    // A degenerate interval: the border is one line across the column; the fill sits behind
    // the line of text.
    Draw([&](TBorePlot2D& p) { Plot_Interval_Text(p, 40, 40, 2, 30, f, "Contact", true, 0, true, 65535); });
    const std::vector<TLog_Call> lines = Named("Save_Line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Num(2) - Collar_Station, 2);
    // The second value 30 is the column's width, not its right edge: 2 + 30 = 32.
    EXPECT_DOUBLE_EQ(lines[0].Num(4) - Collar_Station, 32);
    EXPECT_DOUBLE_EQ(lines[0].Num(3), 60);
    const std::vector<TLog_Call> fills = Named("Save_Polyfill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Args[1], "true");
    EXPECT_EQ(fills[0].Args[2], "65535");
    EXPECT_EQ(fills[0].Args[3], "false") << "no border on the fill";

    // A real interval: the bordered outline, then the fill, then the text.
    Draw([&](TBorePlot2D& p) { Plot_Interval_Text(p, 40, 50, 2, 30, f, "Clay", true, 0, true, 65535); });
    std::vector<std::string> order;
    // The border flag is joined to the name because outline and text background are both fills and
    // could not be told apart otherwise.
    for (const TLog_Call& c : Calls) order.push_back(c.Name + (c.Name == "Save_Polyfill" ? ":" + c.Args[3] : ""));
    // Later calls cover earlier ones, so the text has to come after its background and the
    // background after the interval's outline.
    EXPECT_EQ(order, (std::vector<std::string>{"Save_Polyfill:true", "Save_Polyfill:false", "Save_Text"}));
}

TEST_F(LogPrimitivesOnLog, ColumnTitleOverAVerticalLog)
{
    TColumn c = Log_Column(4, 6, "Lithology");
    c.Title_Offset = 2;
    c.Title_Font = Font2d{"Arial", 1.5, 255, 90};
    c.Perimeter = true;
    c.Perimeter_Ltype = Default_LType;
    Draw([&](TBorePlot2D& p) { Plot_Column_Frame(p, c, "m", ""); });
    const std::vector<TLog_Call> t = Named("Save_Text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Args[10], "m");
    EXPECT_EQ(t[1].Args[10], "Lithology");
    for (const TLog_Call& x : t) {
        EXPECT_DOUBLE_EQ(x.Num(1) - Collar_Station, 7) << "centred over the column";
        EXPECT_DOUBLE_EQ(x.Num(3), 90);
        EXPECT_EQ(x.Args[5], "1");
        EXPECT_EQ(x.Args[6], "2");
    }
    EXPECT_DOUBLE_EQ(t[0].Num(2), 102) << "the title offset above the column top";
    // 102 + 1.5 = 103.5, one title font size higher.
    EXPECT_DOUBLE_EQ(t[1].Num(2), 103.5) << "the title one font size above the extra text";
    EXPECT_EQ(Named("Save_Polyline").size(), 1u) << "the perimeter";

    c.Active = false;
    Draw([&](TBorePlot2D& p) { Plot_Column_Frame(p, c, "m", ""); });
    EXPECT_TRUE(Calls.empty()) << "an inactive column draws nothing";
}

TEST_F(LogPrimitivesOnLog, TadpoleHeadByDipTailByAzimuth)
{
    Draw([](TBorePlot2D& p) {
        p.Exaggeration = 2;
        // The dip places the head on a scale of 0 to 90 across the width of 8, and its sign is
        // ignored: 45 / 90 * 8 = 4. Radius 1 makes the tail 3 long.
        Plot_Tadpole(p, 0, 8, 10, 0, -45, 1, Default_LType, 255, Default_LType);
        Plot_Tadpole(p, 0, 8, 10, 90, 90, 1, Default_LType, 255, Default_LType);
        p.Snip = true;
        // Depth 10 is elevation 90, above the window's top at 80, so the third tadpole leaves no
        // call.
        p.Snip_Top_Elevation = 80;
        p.Snip_Base_Elevation = 0;
        Plot_Tadpole(p, 0, 8, 10, 0, 45, 1, Default_LType, 255, Default_LType);
    });
    const std::vector<TLog_Call> tails = Named("Save_Line"), heads = Named("Save_Circle");
    ASSERT_EQ(tails.size(), 2u) << "nothing above the snip window";
    ASSERT_EQ(heads.size(), 2u);
    // Dip 45 halfway across; a tail to the north is three radii shortened by the exaggeration.
    EXPECT_NEAR(heads[0].Num(1) - Collar_Station, 4, 1e-9);
    EXPECT_NEAR(heads[0].Num(2), 90, 1e-9);
    EXPECT_NEAR(tails[0].Num(4) - Collar_Station, 4, 1e-9);
    // Only the vertical part of the tail is divided by the exaggeration: 90 + 3 / 2 = 91.5. The
    // tail to the east keeps its full 3 and ends at 8 + 3 = 11.
    EXPECT_NEAR(tails[0].Num(5), 91.5, 1e-9);
    // Dip 90 at the right edge; a tail to the east keeps its length.
    EXPECT_NEAR(heads[1].Num(1) - Collar_Station, 8, 1e-9);
    EXPECT_NEAR(tails[1].Num(4) - Collar_Station, 11, 1e-9);
    EXPECT_NEAR(tails[1].Num(5), 90, 1e-9);
    EXPECT_EQ(heads[0].Args[3], "1");
    EXPECT_EQ(heads[0].Args[5], "255");
}
