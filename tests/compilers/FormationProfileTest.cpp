// The band between two surfaces above a map panel, as a scene writes it: samples one grid step
// apart plus the panel's end, smoothing that keeps both ends, and a new strip at every gap.

#include "compilers/solid/Formation_Profile.h"

#include "Zembra3D/Zb3D_Object.h"
#include "modelling/Engine2.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/modelling/Node_Grid.h"

#include <gtest/gtest.h>


namespace {

std::vector<double> Zs(const std::vector<xyz_type>& v)
{
    std::vector<double> out;
    for (const xyz_type& p : v) out.push_back(p.Z);
    return out;
}

class Formation_Profile : public DmfFixture {};

}  // namespace

TEST_F(Formation_Profile, SamplesStepAlongThePanelAndSmoothInside)
{
    const TVN_Grid lower = Node_Grid([](int, int) { return 0.0; });
    const TVN_Grid upper = Node_Grid([](int x, int) { return x == 0 ? 10.0 : x == 1 ? 20.0 : 60.0; });
    std::vector<xyz_type> u, l;
    // Whole steps to 3, then the end again.
    Sample_Formation_Profile(upper, lower, 0, 5, 3, 5, 0, u, l);
    ASSERT_EQ(u.size(), 5u);
    EXPECT_EQ(u[3].X, 3);
    EXPECT_EQ(u[4].X, 3);
    EXPECT_EQ(Zs(l), std::vector<double>(5, 0));
    // Shorter than a step: the start and the end.
    Sample_Formation_Profile(upper, lower, 0, 5, 0.5, 5, 0, u, l);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[1].X, 0.5);
    // One pass over 10, 20, 60, 60: the ends stay.
    Sample_Formation_Profile(upper, lower, 0, 5, 2, 5, 1, u, l);
    ASSERT_EQ(u.size(), 4u);
    EXPECT_DOUBLE_EQ(u[0].Z, 10);
    EXPECT_DOUBLE_EQ(u[1].Z, 30);
    EXPECT_DOUBLE_EQ(u[2].Z, 140.0 / 3);
    EXPECT_DOUBLE_EQ(u[3].Z, 60);
    EXPECT_TRUE(log.Has("Smoothing: Pass #1"));
}

TEST_F(Formation_Profile, AGapStartsANewStrip)
{
    const TVN_Grid lower = Node_Grid([](int, int) { return 0.0; });
    const TVN_Grid upper = Node_Grid([](int x, int) { return x == 2 ? -1e27 : 10.0; });
    Zb3D_Object scene("", true, 0);
    TScene_Element* g = scene.group("Bands");
    ASSERT_TRUE(Create_3D_Formation_Profile(scene, g, "Unit", upper, lower, 0, 5, 4, 5, Pattern_Rec{1, 3, 0x00AA00, 0, 1}, 0));
    std::vector<int> vertices;
    for (pugi::xml_node strip : g->Node.children("TRI_LIST")) {
        int n = 0;
        for (pugi::xml_node v : strip.children("VERTEX_3D")) {
            (void)v;
            ++n;
        }
        vertices.push_back(n);
    }
    // Samples at 0, 1, (2 null), 3, 4 and the end 4: upper and lower at each.
    EXPECT_EQ(vertices, (std::vector<int>{4, 6}));
    const pugi::xml_node first = g->Node.child("TRI_LIST").child("VERTEX_3D");
    EXPECT_DOUBLE_EQ(first.child("Z").text().as_double(), 10);

    Zb3D_Object none("", true, 0);
    TScene_Element* h = none.group("Bands");
    ASSERT_TRUE(Create_3D_Formation_Profile(none, h, "Unit", upper, lower, 50, 50, 50.5, 50, Pattern_Rec{}, 0));
    EXPECT_TRUE(h->Node.child("TRI_LIST").empty());
}
