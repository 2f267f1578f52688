// The 3D strip-log compiler on a fixture project: a vertical and a deviated borehole, their
// layer columns along the path, point-track sizes within the column's own limits, titles and
// depth-bar ticks, fracture discs against numpy's plane normals, the colour legend list, the
// track-limit hook and a borehole name that is not in the list.

#include "tests/compilers/Striplog3D_Env.h"

#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Striplog_3D;

// The tests store options and database rows, compile a scene, then read the numbers back from its
// XML and compare them with the borehole path or with hand-worked values. Set and Sql must come
// before Plot, which builds a new scene and a new compiler on each call, so nodes from an earlier
// plot must not be used after it. Options and rows stay stored between the plots of one test, so a
// later case writes just the keys it changes. The point-size test calls the compiler's static
// functions without a project, and the fracture test hands its final comparison to a Python
// script. The colour legend list and the track-limit reader are shared outside the compiler
// object, so the fixture resets them at teardown.
TEST_F(Striplog_3D_Env, LithologyCylindersFollowVerticalAndDeviatedPaths)
{
    Set("L3_LITH", "PLOT", "1");
    Set("L3_LITH", "RADIUS", "4");
    Set("L3_LITH", "OFFSET_DIRECTION", "0");
    Set("L3_LITH", "OFFSET_DISTANCE", "3");
    ASSERT_TRUE(Plot()) << Logged();
    const struct {
        const char* name;
        int id;
        bool deviated;
    } cases[] = {{"V", vertical, false}, {"D", deviated, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TWorm> path = Path(c.id);
        ASSERT_TRUE(path);
        const pugi::xml_node lith = Group(Borehole(c.name), "Lithology");
        ASSERT_TRUE(lith);
        // Per interval: the depths its cylinders cover and their radii (sand full, clay half).
        struct TCovered {
            // The extremes start at opposite far ends so that the first cylinder replaces both. A
            // layer without cylinders keeps 1e9, -1e9 and -1 and fails the checks below the loop.
            double top = 1e9, base = -1e9, radius = -1;
            int cylinders = 0;
        } sand, clay;
        for (pugi::xml_node cyl : lith.children("CYLINDERS")) {
            double t1 = 0, t2 = 0;
            // NAME holds the depth range as text. Extraction reads the leading number as the top,
            // and the base is read from behind the first '-'. This relies on tops of zero or more,
            // as a minus sign in front would be taken for the separator.
            std::istringstream(cyl.child_value("NAME")) >> t1;
            std::istringstream(
                std::string(cyl.child_value("NAME")).substr(std::string(cyl.child_value("NAME")).find('-') + 1)) >>
                t2;
            // A piece belongs to the layer its base lies in: 28 to 30 counts as sand, 30 to 32 as
            // clay. The tolerance keeps the last sand piece in its layer when adding up path steps
            // lands a hair below 30.
            TCovered& k = t2 <= 30 + 1e-9 ? sand : clay;
            k.top = std::min(k.top, t1);
            k.base = std::max(k.base, t2);
            ++k.cylinders;
            const pugi::xml_node one = cyl.child("CYLINDER");
            k.radius = std::stod(one.child_value("RADIUS"));
            // Each end on the path at its depth, three units north of it.
            const std::vector<TPoint> ends = Vertices(one);
            ASSERT_EQ(ends.size(), 2u);
            for (int e = 0; e < 2; ++e) {
                const TWormRec p = path->Depth_To_XYZ(e == 0 ? t1 : t2);
                EXPECT_NEAR(ends[e].x, p.x, 1e-6);
                EXPECT_NEAR(ends[e].y, p.y + 3, 1e-6);
                EXPECT_NEAR(ends[e].z, p.z, 1e-6);
            }
        }
        // Sand has a fill percentage of 100 and keeps the column radius of 4; clay has 50 and gets
        // 4 x 0.5 = 2.
        EXPECT_DOUBLE_EQ(sand.radius, 4);
        EXPECT_DOUBLE_EQ(clay.radius, 2);
        EXPECT_NEAR(sand.top, 0, 1e-9);
        EXPECT_NEAR(sand.base, 30, 1e-9);
        EXPECT_NEAR(clay.top, 30, 1e-9);
        EXPECT_NEAR(clay.base, 70, 1e-9);
        if (c.deviated) {
            // One cylinder per path step of 2 (2 % of the total depth).
            EXPECT_EQ(sand.cylinders, 15);
            // Clay runs from 30 to 70, so 40 / 2 = 20 pieces, as the 30 of sand give 15. The steps
            // must also meet exactly at the layer boundary, or the counts and the depth limits
            // above would not both hold.
            EXPECT_EQ(clay.cylinders, 20);
        } else {
            // A vertical path has no bends to follow, so one cylinder spans the whole layer.
            EXPECT_EQ(sand.cylinders, 1);
            EXPECT_EQ(clay.cylinders, 1);
        }
    }
}

// Checks how a lithology caption is put together from its parts, and how casing diameters are
// scaled to the column radius, both on the vertical borehole.
TEST_F(Striplog_3D_Env, LayerCaptionsAndWellConstructionWidths)
{
    Set("L3_LITH", "PLOT", "1");
    Set("L3_LITH", "RADIUS", "4");
    Set("L3_LITH", "LABEL_INTERVALS", "1");
    Set("L3_LITH", "PLOT_KEYWORDS", "1");
    Set("L3_LITH", "PLOT_COMMENTS", "1");
    Set("L3_CONSTRUCTION", "PLOT", "1");
    Set("L3_CONSTRUCTION", "RADIUS", "8");
    Sql("INSERT INTO WellConstructionType (WellConstTypeId, Name, Background) VALUES (1, 'Casing', 255);"
        "INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2) VALUES (" +
        std::to_string(vertical) + ", 1, 0, 20, 2, 2), (" + std::to_string(vertical) + ", 1, 20, 60, 4, 3)");
    ASSERT_TRUE(Plot()) << Logged();
    const pugi::xml_node hole = Borehole("V");
    std::vector<std::string> captions;
    for (pugi::xml_node t : Group(hole, "Lithology").children("BMPTEXT"))
        captions.push_back(t.child("TEXT_DATA").child_value("CAPTION"));
    // The comment follows the type name after a colon. Clay's comment is NULL, so its caption is
    // the bare name with no colon left behind. Comparing whole vectors also fixes the order from
    // top to bottom.
    EXPECT_EQ(captions, (std::vector<std::string>{"Sand: loose", "Clay"}));
    // Radius R x diameter / largest diameter / 2.
    const pugi::xml_node wc = Group(hole, "Well Construction");
    // With a radius of 8 and a largest diameter of 4, the first casing gets 8 x 2 / 4 / 2 = 2 and
    // the second 8 x 4 / 4 / 2 = 4. The second row's Diameter2 of 3 would give 3, so the expected
    // value follows Diameter1.
    const struct {
        const char* group;
        double radius;
    } casings[] = {{"Casing (0.0 to 20.0)", 2}, {"Casing (20.0 to 60.0)", 4}};
    for (const auto& c : casings) {
        const pugi::xml_node g = Group(wc, c.group);
        ASSERT_TRUE(g) << c.group;
        EXPECT_DOUBLE_EQ(std::stod(g.child("CYLINDERS").child("CYLINDER").child_value("RADIUS")), c.radius) << c.group;
    }
}

// The limits a point column draws with, and the sizes of values at them: every value within
// the limits gets a size within the column's radius (10).
TEST(Striplog_3D_Point_Sizes, SizesStayWithinTheAdjustedLimits)
{
    const struct {
        const char* name;
        int scale;
        bool log;
        // On the logarithmic track these are exponents, not values: 0.5 to 2.3 widens to 0 to 3,
        // which stands for values from 1 to 1000.
        double min, max;
        double want_min, want_max;
    } cases[] = {
        {"manual limits floored and ceiled", Manual_Scale_Type, false, 0.3, 149.6, 0, 150},
        {"automatic limits snapped to their decade", Automatic_Scale_Type, false, 3, 87, 0, 90},
        {"automatic decades of a logarithmic track", Automatic_Scale_Type, true, 0.5, 2.3, 0, 3},
        {"an empty range above zero starts at zero", Manual_Scale_Type, false, 5, 5, 0, 5},
        {"an empty range at zero becomes 0 to 1", Manual_Scale_Type, false, 0, 0, 0, 1},
        {"an empty range below zero ends at zero", Manual_Scale_Type, false, -4, -4, -4, 0},
    };
    log_type column;
    column.radius = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh track for each case, because the adjustment overwrites the limits in place.
        TPdata track;
        track.Info.Scale_Type = c.scale;
        track.Info.Logarithmic = c.log;
        track.Info.Min = c.min;
        track.Info.Max = c.max;
        // The width of the limits as given, set before the adjustment. It is zero in the last
        // three cases, which are the ones that must be widened to take in zero.
        track.Info.Range = std::fabs(c.max - c.min);
        TStriplog_3D_Compiler::Adjust_Point_Range(track);
        EXPECT_DOUBLE_EQ(track.Info.Min, c.want_min);
        EXPECT_DOUBLE_EQ(track.Info.Max, c.want_max);
        // Sizes are asked for with real values, so the exponents of a logarithmic track are raised
        // to powers of ten first: 3 becomes 1000.
        const double lo = c.log ? std::pow(10, c.want_min) : c.want_min;
        const double hi = c.log ? std::pow(10, c.want_max) : c.want_max;
        EXPECT_NEAR(TStriplog_3D_Compiler::Point_Value_Size(track, column, lo), 0, 1e-9);
        EXPECT_NEAR(TStriplog_3D_Compiler::Point_Value_Size(track, column, hi), 10, 1e-9);
    }
}

// Plots the same column three times: on a manual scale, on an automatic scale with no limits
// reader, and on an automatic scale with one. The fixture starts with an empty reader, which the
// second run depends on.
TEST_F(Striplog_3D_Env, PointDiscsOnAManualScaleAndAutomaticScalesWithoutTheLimitsHook)
{
    // The depths 10, 10.5 and 12 leave gaps of 0.5 and 1.5, so the automatic thickness has a clear
    // smallest gap to find. The outer two values are the manual limits themselves, neither of them
    // a round number.
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Gamma');"
        "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" +
        std::to_string(vertical) + ", 1, 10, 0.3), (" + std::to_string(vertical) + ", 1, 10.5, 75), (" +
        std::to_string(vertical) + ", 1, 12, 149.6)");
    Set("L3_PDATA_1", "PLOT", "1");
    Set("L3_PDATA_1", "TRACK", "Gamma");
    Set("L3_PDATA_1", "RADIUS", "10");
    Set("L3_PDATA_1", "DISCS", "1");
    Set("L3_PDATA_1", "AUTO_THICKNESS", "1");
    Set("L3_PDATA_1", "SCALE_TYPE", "1");
    Set("L3_PDATA_1", "MANUAL_SCALE_MIN", "0.3");
    Set("L3_PDATA_1", "MANUAL_SCALE_MAX", "149.6");
    ASSERT_TRUE(Plot()) << Logged();
    const pugi::xml_node discs = Group(Borehole("V"), "P-Data #1").child("CYLINDERS");
    std::vector<double> radii, thickness;
    for (pugi::xml_node d : discs.children("CYLINDER")) {
        radii.push_back(std::stod(d.child_value("RADIUS")));
        const std::vector<TPoint> ends = Vertices(d);
        // The borehole is vertical, so the difference in height between the two ends is the full
        // thickness of the disc.
        thickness.push_back(std::fabs(ends[0].z - ends[1].z));
    }
    ASSERT_EQ(radii.size(), 3u);
    // On the shown scale of 0 to 150.
    EXPECT_NEAR(radii[0], 10 * 0.3 / 150, 1e-9);
    // 75 is exactly half of the widened scale. On the limits as entered it would give 10 x 74.7 /
    // 149.3, about 5.003, which the tolerance rejects.
    EXPECT_NEAR(radii[1], 5, 1e-9);
    EXPECT_NEAR(radii[2], 10 * 149.6 / 150, 1e-9);
    for (double t : thickness) EXPECT_NEAR(t, 0.5, 1e-9) << "the smallest gap between points";
    // The legend list holds the track with its range.
    ASSERT_EQ(Striplog_Color_Legends().size(), 1u);
    EXPECT_EQ(Striplog_Color_Legends()[0].Title, "Gamma");
    // The legend keeps the maximum as entered, not the 150 the discs are drawn with.
    EXPECT_DOUBLE_EQ(Striplog_Color_Legends()[0].Maximum, 149.6);

    // An automatic scale needs the track limits; without them the run fails before drawing.
    Set("L3_PDATA_1", "SCALE_TYPE", "0");
    // Empties the log so that the error looked for below must come from this run.
    log.Lines.clear();
    EXPECT_FALSE(Plot());
    EXPECT_TRUE(log.Has("Error: The track limits are not built yet.")) << Logged();
    // Plot made a new scene before it failed, so finding no borehole group shows that nothing was
    // drawn, rather than that an old drawing was removed.
    EXPECT_FALSE(Borehole("V"));
    // With the limits read, the same column draws, over the snapped range 0 to 200.
    Set_Track_Limits_Reader([](int Kind, TData_Info& Info) {
        EXPECT_EQ(Kind, 2);
        // Snapping goes by the size of the numbers: 149.6 moves up to the next hundred, 200, while
        // 87 in the size test moves up to the next ten, 90.
        Info.Min = 0.3, Info.Max = 149.6;
        return true;
    });
    ASSERT_TRUE(Plot()) << Logged();
    const pugi::xml_node last = Group(Borehole("V"), "P-Data #1").child("CYLINDERS").last_child();
    EXPECT_NEAR(std::stod(last.child_value("RADIUS")), 10 * 149.6 / 200, 1e-9);
}

// The installed reader takes the limits of the type over the enabled boreholes from the database:
// positive values only on a logarithmic track, nothing for a type without values.
TEST_F(Striplog_3D_Env, TrackLimitsComeFromTheBoreholeDatabase)
{
    // The largest value sits in the deviated borehole and the others in the vertical one, so the
    // right limits need both holes. Type 8 exists but has no points.
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (7, 'Gamma'), (8, 'Empty');"
        "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(vertical) + ", 7, 5, -2), (" +
        std::to_string(vertical) + ", 7, 10, 40), (" + std::to_string(deviated) + ", 7, 15, 150)");
    // The structure carries the request in and the answer out: Track and Logarithmic are set here,
    // while Title, Min and Max are filled by the reader.
    TData_Info info;
    info.Track = 7;
    ASSERT_TRUE(Read_Track_Limits(2, info));
    EXPECT_EQ(info.Title, "Gamma");
    EXPECT_DOUBLE_EQ(info.Min, -2);
    EXPECT_DOUBLE_EQ(info.Max, 150);
    info.Logarithmic = true;
    ASSERT_TRUE(Read_Track_Limits(2, info));
    // The -2 drops out and 40 becomes the smallest value. It comes back as a plain value, not as
    // its logarithm of about 1.6.
    EXPECT_DOUBLE_EQ(info.Min, 40);
    info.Track = 8;
    EXPECT_FALSE(Read_Track_Limits(2, info));
    EXPECT_FALSE(Read_Track_Limits(3, info));
}

// Interval values of 50 and 200 over 10-20 m and a zero-thickness one at 30 m, on a manual scale
// of 0 to 100 in a column 4 units east of the path with radius 10 (inner edge 0, outer 14).
TEST_F(Striplog_3D_Env, IntervalValuesByShape)
{
    // The first interval is 4 thick with its middle at depth 12, which is elevation 500 - 12 =
    // 488. The last has equal depths and so no thickness of its own.
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Moisture');"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" +
        std::to_string(vertical) + ", 1, 10, 14, 50), (" + std::to_string(vertical) + ", 1, 14, 20, 200), (" +
        std::to_string(vertical) + ", 1, 30, 30, 50)");
    const char* S = "L3_IDATA_1";
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{{"PLOT", "1"},
                                                                                     {"TRACK", "Moisture"},
                                                                                     {"OFFSET_DIRECTION", "90"},
                                                                                     {"OFFSET_DISTANCE", "4"},
                                                                                     {"RADIUS", "10"},
                                                                                     {"SCALE_TYPE", "1"},
                                                                                     {"MANUAL_SCALE_MAX", "100"},
                                                                                     {"FILL_STYLE", "1"},
                                                                                     {"FILL_COLOR", "255"}})
        Set(S, key, value);
    // An interval without thickness is drawn 2 tall around its depth: 30 lies at elevation 470, so
    // it spans 469 to 471 unless such intervals are omitted.
    Set("L3_MISC", "ZED_REPLACEMENT", "2");
    const struct {
        const char* name;
        int shape;
        bool clip, left_to_right, omit_zeds;
        const char* element;
        int values;
    } cases[] = {
        {"cylinders, clipped at the maximum", 1, true, false, false, "CYLINDERS", 3},
        {"tubes from the inner edge outward", 0, false, true, true, "CYLINDERS", 2},
        {"tubes from the outer edge inward", 0, false, false, true, "CYLINDERS", 2},
        {"spheres", 2, false, false, true, "OBLATES", 2},
        {"oblates as tall as their interval", 3, false, false, true, "OBLATES", 2},
    };
    // Options outlast a pass, so each case writes all four switches, including those that are off.
    // Otherwise a clip or a direction from the case before would carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(S, "SHAPE", std::to_string(c.shape));
        Set(S, "MANUAL_SCALE_CLIP", c.clip ? "1" : "0");
        Set(S, "TUBE_LEFT_TO_RIGHT", c.left_to_right ? "1" : "0");
        Set("L3_MISC", "OMIT_ZEDS", c.omit_zeds ? "1" : "0");
        ASSERT_TRUE(Plot()) << Logged();
        const pugi::xml_node element = Group(Borehole("V"), "I-Data #1").child(c.element);
        ASSERT_TRUE(element);
        // Children without a vertex of their own are not shapes and are passed over, so the count
        // is of drawn values: three with the zero-thickness interval, two when it is omitted.
        std::vector<pugi::xml_node> items;
        for (pugi::xml_node i : element.children())
            if (i.child("VERTEX_3D")) items.push_back(i);
        ASSERT_EQ(static_cast<int>(items.size()), c.values);
        const pugi::xml_node first = items[0], second = items[1];
        if (c.shape == 1) {
            // 50 on a scale of 0 to 100 is half of the column radius of 10.
            EXPECT_DOUBLE_EQ(std::stod(first.child_value("RADIUS")), 5);
            EXPECT_DOUBLE_EQ(std::stod(second.child_value("RADIUS")), 10) << "200 clipped to the maximum";
            const std::vector<TPoint> zed = Vertices(items[2]);
            EXPECT_NEAR(std::fabs(zed[0].z - zed[1].z), 2, 1e-9) << "the replacement thickness";
            EXPECT_NEAR((zed[0].z + zed[1].z) / 2, 470, 1e-9) << "centred on its depth";
            EXPECT_NEAR(Vertices(first)[0].x, 1004, 1e-9) << "on the column axis";
        } else if (c.shape == 0) {
            const std::vector<TPoint> ends = Vertices(first);
            // The column axis is 4 out and its radius 10, so its inner side would reach 6 beyond
            // the path; the tube starts at the path, 1000, instead. A value of 50 has size 5 and a
            // tube 10 long, giving 1000 to 1010 outward or 1014 to 1004 inward.
            EXPECT_NEAR(ends[0].x, c.left_to_right ? 1000 : 1014, 1e-9);
            EXPECT_NEAR(ends[1].x, c.left_to_right ? 1010 : 1004, 1e-9) << "twice the value's size long";
            EXPECT_NEAR(ends[0].z, 488, 1e-9) << "at the interval's middle";
            EXPECT_DOUBLE_EQ(std::stod(first.child_value("RADIUS")), 2) << "as thick as the interval";
            // Unclipped, 200 has size 20 and a tube 40 long. The sign shows the direction, as the
            // first vertex is the edge the tube starts from.
            EXPECT_NEAR(Vertices(second)[1].x - Vertices(second)[0].x, c.left_to_right ? 40 : -40, 1e-9)
                << "unclipped, 200 is twice the column";
        } else {
            const TPoint at = Vertex(first.child("VERTEX_3D"));
            EXPECT_NEAR(at.x, 1004, 1e-9);
            EXPECT_NEAR(at.z, 488, 1e-9);
            std::vector<double> radii;
            // The element has two RADIUS children, so they are collected in order; a plain
            // child_value would give just the first.
            for (pugi::xml_node r : first.children("RADIUS")) radii.push_back(std::stod(r.child_value()));
            EXPECT_EQ(radii, (std::vector<double>{5, c.shape == 2 ? 5.0 : 4.0})) << "across, then up";
        }
    }
}

TEST_F(Striplog_3D_Env, TwelveDataColumnsFillTheLegendListAndEachReadStartsItAfresh)
{
    for (const char* kind : {"IDATA", "TDATA", "PDATA"})
        for (int n = 1; n <= 4; ++n) {
            const std::string s = std::string("L3_") + kind + "_" + std::to_string(n);
            Set(s.c_str(), "PLOT", "1");
            // A manual scale needs no track limits, and no reader is installed in this test.
            Set(s.c_str(), "SCALE_TYPE", "1");
            Set(s.c_str(), "MANUAL_SCALE_MAX", std::to_string(n));
            Set(s.c_str(), "TITLE", s);
        }
    // One compiler object reads the options twice. If the second read added to the list, it would
    // hold 12 + 11 = 23 entries instead of 11.
    TStriplog_3D_Compiler c;
    ASSERT_TRUE(c.Read_Options());
    ASSERT_EQ(Striplog_Color_Legends().size(), 12u);
    // The list runs through interval, then T-data, then point columns, each numbered 1 to 4, so
    // index 11 is the fourth point column.
    EXPECT_EQ(Striplog_Color_Legends()[0].Title, "L3_IDATA_1");
    EXPECT_EQ(Striplog_Color_Legends()[11].Title, "L3_PDATA_4");
    EXPECT_DOUBLE_EQ(Striplog_Color_Legends()[11].Maximum, 4);
    Set("L3_IDATA_1", "PLOT", "0");
    ASSERT_TRUE(c.Read_Options());
    EXPECT_EQ(Striplog_Color_Legends().size(), 11u);
}

TEST_F(Striplog_3D_Env, TitlesAboveAndBelowThePathAndDepthBarTicks)
{
    Set("L3_TITLE", "PLOT", "1");
    Set("L3_TITLE", "POSITION", "1");
    Set("L3_TITLE", "OFFSET", "5");
    Set("L3_DEPTHBAR", "PLOT", "1");
    Set("L3_DEPTHBAR", "TICK_WIDTH", "2");
    Set("L3_DEPTHBAR", "OFFSET", "1");
    Set("L3_DEPTHBAR", "OFFSET_DIRECTION", "90");
    Set("L3_DEPTHBAR", "AUTOMATIC", "1");
    // Over 100 m, labels every 25 give 5 and ticks every 5 give 21. In feet the same path is about
    // 328 long, so labels every 50 stop at 300 and ticks every 10 stop at 320, which makes 33.
    const struct {
        const char* name;
        bool convert;
        std::vector<std::string> labels;
        int minor_ticks;
    } cases[] = {
        {"depths as they are", false, {"0", "25", "50", "75", "100"}, 21},
        {"metres shown in feet", true, {"0", "50", "100", "150", "200", "250", "300"}, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set("L3_DEPTHBAR", "CONVERT_Z", c.convert ? "1" : "0");
        ASSERT_TRUE(Plot()) << Logged();
        const pugi::xml_node hole = Borehole("V");
        std::vector<double> title_z;
        // Direct children of the borehole group are its titles; the depth bar's labels sit in a
        // group of their own and do not mix in.
        for (pugi::xml_node t : hole.children("BMPTEXT")) {
            EXPECT_STREQ(t.child("TEXT_DATA").child_value("CAPTION"), "V");
            title_z.push_back(Vertex(t.child("TEXT_DATA").child("VERTEX_3D")).z);
        }
        // The path runs from elevation 500 to 400. An offset of 5 puts one title at 505 and the
        // other at 395, with the upper one written first.
        EXPECT_EQ(title_z, (std::vector<double>{505, 395}));

        const pugi::xml_node bar = Group(hole, "Depth Bar");
        std::vector<pugi::xml_node> ticks;
        for (pugi::xml_node l : bar.children("LINES")) ticks.push_back(l);
        ASSERT_EQ(ticks.size(), 2u);
        // Minor ticks come in the first LINES element and major ticks in the second, each tick as
        // a pair of vertices: 21 ticks make 42.
        EXPECT_EQ(Vertices(ticks[0]).size(), 2u * c.minor_ticks);
        const std::vector<TPoint> major = Vertices(ticks[1]);
        ASSERT_EQ(major.size(), 2 * c.labels.size());
        // A major tick runs 2 units east of the path, its label 1 unit beyond it.
        EXPECT_NEAR(major[0].x, 1002, 1e-9);
        EXPECT_NEAR(major[1].x, 1000, 1e-9);
        std::vector<std::string> labels;
        double last_label_z = 0;
        for (pugi::xml_node t : bar.child("BMPTEXT").children("TEXT_DATA")) {
            labels.push_back(t.child_value("CAPTION"));
            const TPoint p = Vertex(t.child("VERTEX_3D"));
            EXPECT_NEAR(p.x, 1003, 1e-9);
            last_label_z = p.z;
        }
        EXPECT_EQ(labels, c.labels);
        // The label's number is in feet but its place is in metres: 300 feet are 91.44 m, so it
        // stands at about 408.56.
        EXPECT_NEAR(last_label_z, c.convert ? 500 - 300 / 3.2808399 : 400, 1e-6);
    }
}

// The disc normals as the viewer draws them from the written azimuth and plunge, against the
// normals numpy gives for the stored dip direction and dip (or the path's direction).
const char* Normal_Check = R"(
import json, sys
import numpy as np
worst = 0.0
for c in json.loads(sys.argv[1]):
    a, t = np.radians(c['azimuth']), np.radians(90 - c['plunge'])
    drawn = np.array([np.sin(t) * np.sin(a), np.sin(t) * np.cos(a), np.cos(t)])
    if c['kind'] == 'plane':
        d, k = np.radians(c['dip_direction']), np.radians(c['dip'])
        want = np.array([np.sin(k) * np.sin(d), np.sin(k) * np.cos(d), np.cos(k)])
    else:
        d, k = np.radians(c['path_azimuth']), np.radians(c['path_inclination'])
        want = np.array([np.cos(k) * np.sin(d), np.cos(k) * np.cos(d), np.sin(k)])
    worst = max(worst, 1 - abs(float(np.dot(drawn, want))))
print(json.dumps({'worst': worst}))
)";

// Each disc's written orientation is gathered as one JSON record, for both boreholes and both
// modes, 20 in all, so Python starts just once at the end.
TEST_F(Striplog_3D_Env, FractureDiscsLieInTheirPlanesOrAcrossThePath)
{
    const struct {
        // The planes are listed by increasing depth because the loop below pairs them with the
        // discs by position. They cover different quadrants, a steep dip of 80 and a flat plane,
        // for which the dip direction has no effect.
        double depth, azimuth, dip;
    } planes[] = {{10, 0, 30}, {20, 90, 60}, {30, 225, 45}, {40, 300, 80}, {50, 10, 0}};
    for (int id : {vertical, deviated})
        for (const auto& p : planes)
            Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius, Aperture, Color) VALUES (" +
                std::to_string(id) + ", " + std::to_string(p.depth) + ", " + std::to_string(p.azimuth) + ", " +
                std::to_string(p.dip) + ", 3, 0.5, 255)");
    Set("L3_FRACTURE", "PLOT", "1");
    std::string cases = "[";
    const auto add = [&](const std::string& json) {
        // A comma goes in once something follows the opening bracket, so the first record gets
        // none and the array stays valid JSON.
        cases += (cases.size() > 1 ? "," : "") + json;
    };
    for (bool perpendicular : {false, true}) {
        Set("L3_FRACTURE", "PERPENDICULAR_MODE", perpendicular ? "1" : "0");
        ASSERT_TRUE(Plot()) << Logged();
        for (const auto& [name, id] : {std::pair<const char*, int>{"V", vertical}, {"D", deviated}}) {
            const std::unique_ptr<TWorm> path = Path(id);
            int k = 0;
            for (pugi::xml_node disc : Group(Borehole(name), "Fractures").children("DISKS")) {
                const pugi::xml_node d = disc.child("DISK");
                const auto& plane = planes[k++];
                std::ostringstream j;
                // 17 significant digits carry a double through text without loss. The default of
                // six would add an error of its own to the comparison.
                j.precision(17);
                j << "{\"azimuth\":" << d.child_value("AZIMUTH") << ",\"plunge\":" << d.child_value("PLUNGE");
                if (perpendicular) {
                    // In this mode the expected normal is the direction of the path at the
                    // fracture's depth, which on the deviated borehole changes with depth.
                    const TWormRec p = path->Depth_To_XYZ(plane.depth);
                    j << ",\"kind\":\"path\",\"path_azimuth\":" << p.Azimuth
                      << ",\"path_inclination\":" << p.Inclination;
                } else {
                    j << ",\"kind\":\"plane\",\"dip_direction\":" << plane.azimuth << ",\"dip\":" << plane.dip;
                }
                add(j.str() + "}");
                // At the fracture's depth on the path.
                const TPoint at = Vertex(d.child("VERTEX_3D"));
                EXPECT_NEAR(at.z, path->Depth_To_XYZ(plane.depth).z, 1e-6) << name;
                EXPECT_DOUBLE_EQ(std::stod(d.child_value("RADIUS")), 3);
            }
            // Without this count, a plot with no discs would pass through the loop unchecked.
            EXPECT_EQ(k, 5) << name;
        }
    }
    cases += "]";
    // Placed after the plotting, so the position and radius checks above run whether or not numpy
    // is available.
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const TProgramResult r = RunProgram(VN_PYTHON3, {"-c", Normal_Check, cases});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::size_t at = r.out.find("\"worst\": ");
    ASSERT_NE(at, std::string::npos) << r.out;
    // The search text is 9 characters long, so the number starts right behind it. The script takes
    // the absolute dot product, since a disc looks the same with its normal reversed. A limit of
    // 1e-9 allows about 0.003 degrees between the normals.
    EXPECT_LT(std::stod(r.out.substr(at + 9)), 1e-9) << cases;
}

// The single-log command takes its borehole from a stored name rather than an argument. The
// lower-case "v" must find "V", so the match ignores case.
TEST_F(Striplog_3D_Env, OneStriplogOfABoreholeThatIsNotListedFailsWithoutDrawing)
{
    Set("L3_LITH", "PLOT", "1");
    Set("L3_LITH", "RADIUS", "4");
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"V", true}, {"v", true}, {"Nowhere", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Current_Borehole_Name(nullptr, c.name);
        // A new scene for each case, so that a group drawn for the one before cannot be mistaken
        // for this one's. The compiler holds a plain pointer to it, so the scene has to outlive
        // the plot.
        scene = std::make_unique<Zb3D_Object>("", true, 460);
        TStriplog_3D_Compiler compiler;
        compiler.Zb3D = scene.get();
        log.Lines.clear();
        EXPECT_EQ(compiler.Plot_Single_Log(), c.ok);
        EXPECT_EQ(static_cast<bool>(Borehole("V")), c.ok);
        EXPECT_EQ(log.Has("Error: Unable to create 3D striplog: no borehole is named \"Nowhere\"."), !c.ok) << Logged();
        EXPECT_EQ(log.Has("3D striplog geometry generated."), c.ok);
    }
    // This compiler is given no scene. It must report that and return false instead of trying to
    // draw.
    TStriplog_3D_Compiler no_scene;
    EXPECT_FALSE(no_scene.Plot_Single_Log());
    EXPECT_TRUE(log.Has("Error: Unable to create 3D striplog because no 3D diagram is available."));
}

}  // namespace
