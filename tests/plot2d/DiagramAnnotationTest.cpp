// The perimeter annotation and the station axis of a 2D diagram, read through the object
// factory's recorder: grid lines at the multiples inside the range (also at large northings,
// and none for an interval that is not positive, which used to loop for ever), the border
// round the bounds, station labels upwards and downwards, and the station notation.

#include "plot2d/Diagram_Annotation.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

#include <gtest/gtest.h>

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
    Save_Perimeter_Annotation(d, "Map", border, Default_LType, true, 0, 0, vertical, Default_LType, Default_LType,
                              true, Default_LType, Default_LType, 0, 3, 0, 500, y0, y1, 0, x_minor, x_major, y_minor,
                              y_major);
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
        Save_Station_Axis(d, "Stations", 0, 0, 500, v1, v2, Default_LType, 2, false, 1, true, 0, 25, 50, 100, 1);
        return Texts_Of(rec.Calls);
    };
    EXPECT_EQ(axis(0, 250),
              (std::vector<std::string>{"0+00.0", "0+50.0", "1+00.0", "1+50.0", "2+00.0", "2+50.0"}));
    EXPECT_EQ(axis(250, 100), (std::vector<std::string>{"2+50.0", "2+00.0", "1+50.0", "1+00.0"}));
    EXPECT_TRUE(axis(10, 10).empty());
}

}  // namespace
