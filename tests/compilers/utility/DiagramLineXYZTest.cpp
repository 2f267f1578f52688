// Contour vertices as points: the polylines of a saved diagram give their vertices with their
// own Z in drawing order; polygons, texts and two-point segments give none; a missing file
// gives no list, and the program's reader form says so.

#include "compilers/utility/Zb2D2XYZ.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

using DiagramLineXYZ = Settings_Env;

void Polyline(Zb2D_Object& d, const std::vector<xy_type>& points, double z)
{
    for (const xy_type& p : points) d.XyList.Add(p);
    TZbObjectFactory::Save_Polyline(&d, 0, Default_LType,
                                    {.Caption_Font_Size = 10,
                                     .Caption_Spacing = 100,
                                     .Z = z,
                                     .Appendage_Size = 1,
                                     .Appendage_Spacing = 10,
                                     .Symbol_Number = 14});
}

std::string Text(const std::vector<TXYZ_Type>& p)
{
    std::string s;
    for (const TXYZ_Type& v : p)
        s += (s.empty() ? "" : " ") + std::to_string(static_cast<int>(v.X)) + "," + std::to_string(static_cast<int>(v.Y)) +
             "," + std::to_string(static_cast<int>(v.Z));
    return s;
}

}  // namespace

TEST_F(DiagramLineXYZ, PolylineVerticesWithTheirElevations)
{
    Zb2D_Object d(zbMap);
    Polyline(d, {{0, 0}, {10, 0}, {20, 5}}, 100);
    Polyline(d, {{20, 5}, {30, 5}}, 0);
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(&d, 0, 5, 5, "100", r, {.Direction = 0, .Size = 3, .Vert_Align = 2, .Halo_Color = 0});
    for (const xy_type& p : std::vector<xy_type>{{0, 0}, {5, 0}, {5, 5}}) d.XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(
        &d, 0, {.Fill = true, .Fill_Color = 0xFF, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3});
    const std::string file = tmp.file("contours.Vn2D");
    ASSERT_TRUE(d.SaveToFile(file, false));
    const auto points = Extract_Diagram_Line_XYZ(file);
    ASSERT_TRUE(points);
    EXPECT_EQ(Text(*points), "0,0,100 10,0,100 20,5,100 20,5,0 30,5,0");
}

TEST_F(DiagramLineXYZ, NoLinesGiveAnEmptyListAndNoFileNone)
{
    Zb2D_Object d(zbMap);
    for (const xy_type& p : std::vector<xy_type>{{0, 0}, {5, 0}, {5, 5}}) d.XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(
        &d, 0, {.Fill = true, .Fill_Color = 0xFF, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3});
    const std::string file = tmp.file("fills.Vn2D");
    ASSERT_TRUE(d.SaveToFile(file, false));
    const auto points = Extract_Diagram_Line_XYZ(file);
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->empty());
    EXPECT_FALSE(Extract_Diagram_Line_XYZ(tmp.file("gone.Vn2D")));
    std::vector<xyz_type> kept{{1, 2, 3}};
    EXPECT_TRUE(Diagram_Line_Points(file, kept));
    EXPECT_TRUE(kept.empty());
    EXPECT_FALSE(Diagram_Line_Points(tmp.file("gone.Vn2D"), kept));

    TZb2D_Obj surface;
    surface.Plot_Line(0, xy_type{1, 2}, xy_type{3, 4}, Default_LType);
    surface.Plot_Line(0, 0, {}, Default_LType, 5);
    EXPECT_TRUE(surface.XYZ_List->empty());
}
