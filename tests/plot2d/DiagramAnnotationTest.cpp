// The perimeter annotation and the station axis of a 2D diagram, read through the object
// factory's recorder: grid lines at the multiples inside the range (also at large northings,
// and none for an interval that is not positive, which used to loop for ever), the border
// round the bounds, station labels upwards and downwards, and the station notation; the profile
// and section annotation from PROFILE_OPTIONS: bars spanning the caller's range beside the
// widened extent, the mimicking right bar, the axes of a section, the station axis, sizes in
// per cent of the diagram size, and the options record's own rules.

#include "plot2d/Diagram_Annotation.h"

#include "plot2d/Diagram.h"
#include "plot2d/Perim_Ops.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

// The Y of every horizontal Save_Line call and the X of every vertical one.
struct TLines {
    std::vector<double> Horizontal, Vertical;
};

TLines Lines_Of(const std::vector<std::string>& Calls)
{
    TLines out;
    const std::regex line(R"(Save_Line\(\d+, [^,]+, ([-\d.e+]+), ([-\d.e+]+), ([-\d.e+]+), ([-\d.e+]+), true\))");
    for (const std::string& c : Calls) {
        std::smatch m;
        if (!std::regex_match(c, m, line)) continue;
        const double x1 = std::stod(m[1]), y1 = std::stod(m[2]), x2 = std::stod(m[3]), y2 = std::stod(m[4]);
        if (y1 == y2) out.Horizontal.push_back(y1);
        if (x1 == x2) out.Vertical.push_back(x1);
    }
    return out;
}

std::vector<std::string> Texts_Of(const std::vector<std::string>& Calls)
{
    std::vector<std::string> out;
    const std::regex text(R"(Save_Text\(.*"([^"]*)\".*\))");
    for (const std::string& c : Calls) {
        std::smatch m;
        if (std::regex_match(c, m, text)) out.push_back(m[1]);
    }
    return out;
}

void Perimeter(Zb2D_Object& d, double y0, double y1, double y_minor, double y_major, double x_minor = 0,
               double x_major = 0, bool vertical = false, bool border = false)
{
    Save_Perimeter_Annotation(d, "Map",
                              {.Plot_Perimeter = border,
                               .Auto_Decimals = true,
                               .Include_Vertical_Dividers = vertical,
                               .Include_Horizontal_Dividers = true,
                               .Dimensioning = 3,
                               .Manual_X_Max = 500,
                               .Manual_Y_Min = y0,
                               .Manual_Y_Max = y1,
                               .X_Minor = x_minor,
                               .X_Major = x_major,
                               .Y_Minor = y_minor,
                               .Y_Major = y_major});
}

TEST(Diagram_Annotation, PerimeterLinesFallOnTheMultiplesInsideTheRange)
{
    {
        Zb2D_Object d(zbMap);
        TRecording_Object_Factory rec;
        Perimeter(d, 1050, 1320, 100, 0);
        EXPECT_EQ(Lines_Of(rec.Calls).Horizontal, (std::vector<double>{1100, 1200, 1300}));
        // The three layers are made whatever is drawn.
        for (const char* l : {"Map.Border.Grid", "Map.Border.Scalebars", "Map.Border.Outer_Border"})
            EXPECT_NE(d.Header().Layers.FindLayer(l), nullptr) << l;
    }
    {
        // Large northings start at the first multiple inside, not at one interval.
        Zb2D_Object d(zbMap);
        TRecording_Object_Factory rec;
        Perimeter(d, 4400000, 4400500, 250, -5, 100, 0, true);
        const TLines l = Lines_Of(rec.Calls);
        EXPECT_EQ(l.Horizontal, (std::vector<double>{4400000, 4400250, 4400500}));
        EXPECT_EQ(l.Vertical, (std::vector<double>{0, 100, 200, 300, 400, 500}));
    }
    {
        // An interval of 0 draws no lines instead of looping.
        Zb2D_Object d(zbMap);
        TRecording_Object_Factory rec;
        Perimeter(d, 0, 100, 0, 0);
        EXPECT_TRUE(Lines_Of(rec.Calls).Horizontal.empty());
    }
    {
        // The border surrounds the bounds by 1/200 of their diagonal.
        Zb2D_Object d(zbMap);
        TZbObjectFactory::Save_Line(&d, 0, Default_LType, 0, 0, 300, 400, true);
        d.Update_Header();
        TRecording_Object_Factory rec;
        Perimeter(d, 0, 400, 0, 0, 0, 0, false, true);
        ASSERT_FALSE(rec.Calls.empty());
        EXPECT_NE(rec.Calls.back().find("Save_Rectangle"), std::string::npos);
        EXPECT_NE(rec.Calls.back().find("-2.5, -2.5, 302.5, 402.5"), std::string::npos) << rec.Calls.back();
    }
}

TEST(Diagram_Annotation, StationTextAndAxis)
{
    EXPECT_EQ(Station_Text(1234.5, 100, 1), "12+34.5");
    EXPECT_EQ(Station_Text(99.98, 100, 1), "1+00.0");
    EXPECT_EQ(Station_Text(-250, 100, 1), "-2+50.0");
    EXPECT_EQ(Station_Text(5, 100, 0), "0+05");
    EXPECT_EQ(Station_Text(12345, 1000, 2), "12+345.00");

    const auto axis = [](double v1, double v2) {
        Zb2D_Object d(zbMap);
        TRecording_Object_Factory rec;
        Save_Station_Axis(d, "Stations", 0, 0, 500, v1, v2,
                          {.Label_Size = 2,
                           .Tick_Size = 1,
                           .Manual_Intervals = true,
                           .Tick_Interval = 25,
                           .Label_Interval = 50,
                           .Decimals = 1});
        return Texts_Of(rec.Calls);
    };
    EXPECT_EQ(axis(0, 250),
              (std::vector<std::string>{"0+00.0", "0+50.0", "1+00.0", "1+50.0", "2+00.0", "2+50.0"}));
    EXPECT_EQ(axis(250, 100), (std::vector<std::string>{"2+50.0", "2+00.0", "1+50.0", "1+00.0"}));
    EXPECT_TRUE(axis(10, 10).empty());
}

// The arguments of the recorded Save_Scalebar calls, keyed by their layer's name.
std::map<std::string, std::vector<std::string>> Bars_Of(Zb2D_Object& d, const std::vector<std::string>& Calls)
{
    std::map<std::string, std::vector<std::string>> out;
    const std::string head = "Save_Scalebar(";
    for (const std::string& c : Calls) {
        if (c.rfind(head, 0) != 0) continue;
        std::vector<std::string> args;
        std::string rest = c.substr(head.size(), c.size() - head.size() - 1);
        for (std::size_t at; (at = rest.find(", ")) != std::string::npos; rest = rest.substr(at + 2))
            args.push_back(rest.substr(0, at));
        args.push_back(rest);
        for (const auto& l : {"Annotation.Left Elevation Bar", "Annotation.Right Elevation Bar", "Annotation.X-Axis",
                              "Annotation.Y-Axis"})
            if (const TZbLayer* layer = d.Header().Layers.FindLayer(l); layer && std::to_string(layer->ID) == args[0])
                out[l] = args;
    }
    return out;
}

// Indexes of Save_Scalebar's arguments.
enum { X1 = 1, Y1, X2, Y2, V1, V2, Labels_Right = 14, End_Caption, Char_Size, Tick_Size = 18, Manual = 19,
       Title = 27 };

class Profile_Annotation : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("[PROFILE_OPTIONS]\n"
                     "VERTICAL_EXAGGERATION=2\nPLOT_VERTICAL_AXES=1\nLEFT_PLOT=1\nRIGHT_PLOT=1\n"
                     "RIGHT_MIMICS_LEFT=1\nLEFT_MARGIN=5\nLEFT_LABEL_SIZE=2\nLEFT_TICK_SIZE=1\n"
                     "LEFT_TITLE=Elevation\nPLOT_HORIZONTAL_AXIS=1\nHORIZONTAL_AXIS_LABEL_SIZE=1\n"
                     "HORIZONTAL_AXIS_TICK_SIZE=1\nMANUAL_X_INTERVALS=1\nMANUAL_Y_INTERVALS=0\n"
                     "PLOT_TITLE=1\nTITLE=North Profile\nTITLE_SIZE=3\nTITLE_POSITION_AUTOMATIC=1\n"
                     "DIMENSION_METHOD=1\n");
        // Sizes are per cent of the diagram size, the diagonal of 600 x 800: a size of 2 is 20.
        Project->X.Max = 600;
        Project->Y.Max = 800;
        Project->Z.Min = -500;
        Project->Z.Max = 900;
        // The drawing: the profile from X 1000 to 2000 between elevations 100 and 200.
        TZbObjectFactory::Save_Line(&d, 0, Default_LType, 1000, 100, 2000, 200, true);
    }
    void Set(const std::string& Key, const std::string& Value)
    {
        Write_Opt_String(nullptr, "PROFILE_OPTIONS", Key, Value);
    }
    Zb2D_Object d{zbMap};
};

TEST_F(Profile_Annotation, BarsAxisAndTitleOfAProfile)
{
    TRecording_Object_Factory rec;
    Save_Profile_And_Section_Annotation(d, 0, New_Rectangle(1000, 100, 2000, 200), false, 100, 200);
    auto bars = Bars_Of(d, rec.Calls);
    ASSERT_EQ(bars.size(), 3u);
    // DIMENSION_METHOD 1: the bars span the caller's range, 5 % of the width outside the drawing.
    const auto& left = bars["Annotation.Left Elevation Bar"];
    EXPECT_EQ((std::vector<std::string>{left[X1], left[Y1], left[X2], left[Y2], left[V1], left[V2]}),
              (std::vector<std::string>{"950", "100", "950", "200", "100", "200"}));
    EXPECT_EQ(left[Labels_Right], "false");
    EXPECT_EQ(left[Char_Size], "20");
    EXPECT_EQ(left[Title], "\"Elevation\"");
    // The right bar mimics the left one on the other side, labels to its right.
    const auto& right = bars["Annotation.Right Elevation Bar"];
    EXPECT_EQ(right[X1], "2050");
    EXPECT_EQ(right[Labels_Right], "true");
    EXPECT_EQ(right[Char_Size], "20");
    EXPECT_EQ(right[Title], "\"Elevation\"");
    // The X axis below the drawing by 1.5 label sizes over the exaggeration; automatic intervals
    // (MANUAL_X_INTERVALS true) are not manual; its tick is divided by the exaggeration.
    const auto& x = bars["Annotation.X-Axis"];
    EXPECT_EQ((std::vector<std::string>{x[X1], x[Y1], x[X2], x[V1], x[V2], x[End_Caption], x[Manual]}),
              (std::vector<std::string>{"1000", "92.5", "2000", "1000", "2000", "\"\"", "false"}));
    EXPECT_EQ(x[Tick_Size], "5");
    // The title at the top of the drawing.
    const auto texts = Texts_Of(rec.Calls);
    EXPECT_EQ(texts, std::vector<std::string>{"North Profile"});
    EXPECT_NE(rec.Calls.back().find("Save_Text(" + std::to_string(d.LayerNumber("Annotation.Title")) +
                                    ", 1500, 200, 90, 30, 1, 2, 0, false, 16777215"),
              std::string::npos)
        << rec.Calls.back();

    // DIMENSION_METHOD 0: the project's Z range; depth-based labels below the datum, in feet.
    Set("DIMENSION_METHOD", "0");
    Set("LEFT_DEPTH_BASED", "1");
    Set("LEFT_DATUM_ELEVATION", "1000");
    Set("LEFT_CONVERT", "1");
    rec.Calls.clear();
    Save_Profile_And_Section_Annotation(d, 0, New_Rectangle(1000, 100, 2000, 200), false, 100, 200);
    bars = Bars_Of(d, rec.Calls);
    const auto& deep = bars["Annotation.Left Elevation Bar"];
    EXPECT_EQ((std::vector<std::string>{deep[Y1], deep[Y2]}), (std::vector<std::string>{"-500", "900"}));
    EXPECT_NEAR(std::stod(deep[V1]), 1500 * 3.2808399, 1e-6);
    EXPECT_NEAR(std::stod(deep[V2]), 100 * 3.2808399, 1e-6);
    EXPECT_NEAR(std::stod(bars["Annotation.Right Elevation Bar"][V1]), 1500 * 3.2808399, 1e-6);

    // A range upside down adds nothing, not even a layer.
    Zb2D_Object empty(zbMap);
    rec.Calls.clear();
    Save_Profile_And_Section_Annotation(empty, 0, New_Rectangle(1000, 100, 2000, 200), false, 300, 200);
    EXPECT_TRUE(rec.Calls.empty());
    EXPECT_EQ(empty.Header().Layers.FindLayer("Annotation.Left Elevation Bar"), nullptr);
}

TEST_F(Profile_Annotation, ASectionGetsAnXAndAYAxisAndAProfileAStationAxis)
{
    Set("PLOT_VERTICAL_AXES", "0");
    Set("PLOT_TITLE", "0");
    Set("HORIZONTAL_CONVERT", "1");
    Set("HORIZONTAL_AXIS_CAPTION", "Distance");
    Set("HORIZONTAL_AXIS_CAPTION_SIZE", "1");
    TRecording_Object_Factory rec;
    Save_Profile_And_Section_Annotation(d, 750, New_Rectangle(10, 20, 310, 420), true, 100, 200);
    auto bars = Bars_Of(d, rec.Calls);
    ASSERT_EQ(bars.size(), 2u);
    // The X axis runs from 0 to the section's width, labelled with the map X range in feet.
    const auto& x = bars["Annotation.X-Axis"];
    EXPECT_EQ((std::vector<std::string>{x[X1], x[X2], x[Y1], x[End_Caption]}),
              (std::vector<std::string>{"0", "750", "92.5", "\"X\""}));
    EXPECT_NEAR(std::stod(x[V2]), 310 * 3.2808399, 1e-6);
    // The Y axis below it: four ticks and 3.75 label sizes (labels across) lower.
    const auto& y = bars["Annotation.Y-Axis"];
    EXPECT_EQ((std::vector<std::string>{y[X1], y[X2], y[Y1], y[End_Caption], y[Manual]}),
              (std::vector<std::string>{"0", "750", "53.75", "\"Y\"", "true"}));
    EXPECT_NEAR(std::stod(y[V1]), 20 * 3.2808399, 1e-6);
    // The caption under both, centred.
    EXPECT_EQ(Texts_Of(rec.Calls), std::vector<std::string>{"Distance"});
    EXPECT_NE(rec.Calls.back().find(", 375, 26.25, 90, 10, 1, 0, 0, false, 16777215"), std::string::npos)
        << rec.Calls.back();

    // A profile in station notation: no X axis, a station axis from the start value on.
    Set("HORIZONTAL_CONVERT", "0");
    Set("HORIZONTAL_AXIS_CAPTION", "");
    Set("HORIZONTAL_STATION_FORMAT", "1");
    Set("HORIZONTAL_STATION_START", "100");
    Set("HORIZONTAL_STATION_LENGTH", "100");
    Set("MANUAL_X_INTERVALS", "0");
    Set("X_TICK_INTERVAL", "50");
    Set("X_LABEL_INTERVAL", "100");
    Set("MANUAL_HORIZONTAL_DECIMALS", "1");
    Set("HORIZONTAL_DECIMALS", "0");
    rec.Calls.clear();
    Zb2D_Object profile(zbMap);
    TZbObjectFactory::Save_Line(&profile, 0, Default_LType, 0, 100, 300, 200, true);
    Save_Profile_And_Section_Annotation(profile, 0, New_Rectangle(0, 100, 300, 200), false, 100, 200);
    EXPECT_TRUE(Bars_Of(profile, rec.Calls).empty());
    EXPECT_NE(profile.Header().Layers.FindLayer("Annotation.Station-Axis"), nullptr);
    EXPECT_EQ(Texts_Of(rec.Calls), (std::vector<std::string>{"1+00", "2+00", "3+00", "4+00"}));
}

TEST_F(Profile_Annotation, TheOptionsRecord)
{
    // The margin in hundredths, the interval flags negated, the right bar copied and its keys
    // left alone while it mimics the left one.
    PerimOps.Load();
    EXPECT_DOUBLE_EQ(PerimOps.Left_Margin, 0.05);
    EXPECT_FALSE(PerimOps.Manual_X_Intervals);
    EXPECT_TRUE(PerimOps.Manual_Y_Intervals);
    EXPECT_EQ(PerimOps.Right_Title, "Elevation");
    EXPECT_FALSE(Project->Ini()->ValueExists("PROFILE_OPTIONS", "RIGHT_TITLE"));
    EXPECT_FALSE(Project->Ini()->ValueExists("PROFILE_OPTIONS", "RIGHT_TICK_SIZE"));
    Set("RIGHT_MIMICS_LEFT", "0");
    PerimOps.Load();
    EXPECT_EQ(PerimOps.Right_Title, "");
    EXPECT_TRUE(Project->Ini()->ValueExists("PROFILE_OPTIONS", "RIGHT_TITLE"));

    // A station length of 0: 100 for feet, 1000 for metres, by the conversion or the output units.
    struct TCase {
        int Convert;
        TVN_Units Units;
        double Length;
    };
    for (const TCase& c : {TCase{1, XY_UTM_Meters, 100}, TCase{2, XY_UTM_Feet, 1000}, TCase{0, XY_UTM_Meters, 1000},
                           TCase{0, XY_LCS_Meters, 1000}, TCase{0, XY_UTM_Feet, 100}}) {
        Set("HORIZONTAL_STATION_LENGTH", "0");
        Set("HORIZONTAL_CONVERT", std::to_string(c.Convert));
        TProjectUnitFields units;
        units.OutXYUnits = c.Units;
        Project->Set_Unit_Fields(units);
        PerimOps.Load();
        EXPECT_EQ(PerimOps.Horizontal_Station_Length, c.Length) << c.Convert << " " << c.Units;
    }

    // A fresh exaggeration of 0 counts as 1 instead of sizing everything to infinity.
    Set("VERTICAL_EXAGGERATION", "0");
    TRecording_Object_Factory rec;
    Save_Profile_And_Section_Annotation(d, 0, New_Rectangle(1000, 100, 2000, 200), false, 100, 200);
    for (const std::string& c : rec.Calls) EXPECT_EQ(c.find("inf"), std::string::npos) << c;
    EXPECT_EQ(Bars_Of(d, rec.Calls)["Annotation.X-Axis"][Y1], "85");
}

}  // namespace
