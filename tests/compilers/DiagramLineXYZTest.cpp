// Points from the lines of a 2D diagram file: the line items' vertices in drawing order with
// their elevations (a plain line at 0, shared end points twice, elevation 0 kept); fills, text
// and circles give nothing; a diagram without lines gives no points and a missing file fails.

#include "compilers/charts/Zb2D_Obj.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

namespace {

const LType Solid{psSolid, 1, 0, 0};

class Diagram_Line_XYZ : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor([](TCommand_Registry&) {});
    }
    void Polyline(Zb2D_Object& doc, std::int64_t layer, const std::vector<xy_type>& v, double z)
    {
        for (const xy_type& p : v) doc.XyList.Add(p);
        TZbObjectFactory::Save_Polyline(&doc, layer, Solid, "", 0, 1, false, 0xFFFFFF, 10, z, 0, plNone, 1, 10, 1, 0,
                                        true);
    }
};

TEST_F(Diagram_Line_XYZ, PolylineVerticesWithTheirElevations)
{
    Zb2D_Object doc(zbMap);
    const std::int64_t a = doc.Header().AddLayer(-1, "A", true)->ID;
    const std::int64_t b = doc.Header().AddLayer(-1, "B", true)->ID;
    Polyline(doc, a, {{0.125, 10}, {20, 30.5}, {40, 10}}, 120.25);
    TZbObjectFactory::Save_Line(&doc, a, Solid, 0, 0, 100, 100, true);
    TZbObjectFactory::Save_Circle(&doc, b, 10, 20, 5, false, 0, true, Solid, 0, true);
    for (const xy_type p : {xy_type{0, 0}, xy_type{0, 10}, xy_type{10, 10}}) doc.XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(&doc, b, true, 0x0000FF, true, Solid, false, 1, Solid, 3, 100, true);
    Polyline(doc, b, {{40, 10}, {60, -5.75}}, 0);
    const std::string file = tmp.file("lines.Vn2D");
    ASSERT_TRUE(doc.SaveToFile(file, false));

    std::vector<xyz_type> points;
    ASSERT_TRUE(Extract_Diagram_Line_XYZ(file, points));
    const xyz_type expected[] = {{0.125, 10, 120.25}, {20, 30.5, 120.25}, {40, 10, 120.25}, {0, 0, 0},
                                 {100, 100, 0},       {40, 10, 0},         {60, -5.75, 0}};
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].X, expected[i].X) << i;
        EXPECT_EQ(points[i].Y, expected[i].Y) << i;
        EXPECT_EQ(points[i].Z, expected[i].Z) << i;
    }
}

TEST_F(Diagram_Line_XYZ, NoLinesNoPointsAndMissingFileFails)
{
    Zb2D_Object doc(zbMap);
    TZbObjectFactory::Save_Circle(&doc, 0, 10, 20, 5, false, 0, true, Solid, 0, true);
    const std::string file = tmp.file("circle.Vn2D");
    ASSERT_TRUE(doc.SaveToFile(file, false));
    std::vector<xyz_type> points{{1, 2, 3}};
    EXPECT_TRUE(Extract_Diagram_Line_XYZ(file, points));
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(Extract_Diagram_Line_XYZ(tmp.file("missing.Vn2D"), points));
    EXPECT_TRUE(points.empty());

    // No vertex adds nothing; a segment of the two-point operation is not kept.
    TZb2D_Obj surface;
    surface.Plot_Line(0, 0, {}, Solid, 5);
    surface.Plot_Line(0, xy_type{1, 2}, xy_type{3, 4}, Solid);
    EXPECT_TRUE(surface.XYZ_List.empty());
}

}  // namespace
