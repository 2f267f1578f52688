// Iso-mesh hoops: a radial model gives one closed hoop at the level's radius in each
// orientation; switched-off and refused families; chains of two vertices; the same model
// twice gives the same scene; and the point-stream smoothing cases.

#include "Zembra3D/Hoops.h"
#include "Zembra3D/Zb3D_Object.h"

#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds iso-mesh scenes from a saved model of distances and reads the resulting XML nodes back.
// The fixture writes the model to a temporary file and sets level, thickness and spacings as
// BLOCK_DIAGRAM options, so a test steers Make_Iso_Mesh through settings and must choose its
// families before the call. The chain test skips the file and hands small slices straight to
// THoop. The smoothing test uses no fixture, since TPolyStream works on bare points.
class Iso_Mesh : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        // 11 x 11 x 11 voxels of 1 around the origin; each holds its distance from the origin.
        TSolid s;
        s.X_Min = s.Y_Min = s.Z_Min = -5;
        s.X_Max = s.Y_Max = s.Z_Max = 5;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
        s.X_Nodes = s.Y_Nodes = s.Z_Nodes = 11;
        s.Initialize(0);
        // Index 5 is coordinate 0, so node (8, 5, 5) holds 3 and the corner nodes hold about 8.66.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 11; ++y)
                for (int z = 0; z < 11; ++z)
                    s.Save_Node(x, y, z, static_cast<float>(std::sqrt((x - 5.0) * (x - 5) + (y - 5.0) * (y - 5) +
                                                                      (z - 5.0) * (z - 5))));
        model = tmp.dir() + "data/Proj/radial.VnMod";
        ASSERT_TRUE(s.Save_Model(model));
        Write_Opt_Real(nullptr, "BLOCK_DIAGRAM", "ISOMESH_CUTOFF_LEVEL", 3);
        Write_Opt_Int(nullptr, "BLOCK_DIAGRAM", "ISOMESH_THICKNESS", 2);
        // With 11 nodes, a spacing of 5 puts slices at indices 0, 5 and 10, and the middle one
        // passes through the origin, where the level's circle is widest.
        for (const char* k : {"ISOMESH_HORIZONTAL_SPACING", "ISOMESH_EAST_WEST_SPACING", "ISOMESH_NORTH_SOUTH_SPACING"})
            Write_Opt_Int(nullptr, "BLOCK_DIAGRAM", k, 5);
    }
    // SetUp leaves these three switches alone, so a test that builds a mesh calls this first.
    static void Families(bool h, bool ew, bool ns)
    {
        Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "ISOMESH_PLOT_HORIZONTALS", h);
        Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "ISOMESH_EAST_WEST", ew);
        Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "ISOMESH_NORTH_SOUTH", ns);
    }
    std::string model;
};

TEST_F(Iso_Mesh, ARadialModelGivesClosedHoopsAtTheLevelsRadiusInEachOrientation)
{
    Families(true, true, true);
    Zb3D_Object w("", true, 100);
    ASSERT_TRUE(Make_Iso_Mesh(model, w));
    pugi::xml_node mesh = w.DataNode->Node.child("GROUP");
    EXPECT_STREQ(mesh.attribute("Name").value(), "Iso-Mesh");
    struct TFamily {
        const char* name;
        int fixed;  // the axis that holds the slice's plane (x 0, y 1, z 2)
    };
    std::vector<std::string> names;
    for (pugi::xml_node g : mesh.children("GROUP")) names.push_back(g.attribute("Name").value());
    // The vector comparison fixes the order of the groups as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"Horizontal Isolines", "East/West Isolines", "North/South Isolines"}));
    for (const TFamily& f : std::vector<TFamily>{{"Horizontal Isolines", 2}, {"East/West Isolines", 1},
                                                 {"North/South Isolines", 0}}) {
        pugi::xml_node g = mesh.find_child_by_attribute("GROUP", "Name", f.name);
        // Slices 0 and 10 lie 5 from the origin, beyond the level: one hoop, in the middle slice.
        ASSERT_EQ(Children(g), (std::vector<std::string>{"POLYLINE"})) << f.name;
        const std::vector<xyz_type> v = Vertices(g.child("POLYLINE"));
        ASSERT_GT(v.size(), 12u) << f.name;
        // Exact equality is meant here: the last vertex has to be the same point as the first, not
        // merely a near one.
        EXPECT_EQ(v.front().X, v.back().X) << "closed by repeating its first vertex";
        EXPECT_EQ(v.front().Y, v.back().Y);
        EXPECT_EQ(v.front().Z, v.back().Z);
        for (const xyz_type& p : v) {
            const double c[3] = {p.X, p.Y, p.Z};
            EXPECT_EQ(c[f.fixed], 0) << f.name;
            // The hoop is a polygon on a unit grid, not a true circle. Straight interpolation
            // between (2, 2), holding 2.828, and (3, 2), holding 3.606, would cross 3 at x = 2.22,
            // a radius of 2.989.
            EXPECT_NEAR(std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), 3, 0.12) << f.name;
        }
    }
    ASSERT_TRUE(w.Save_To_File(tmp.dir() + "mesh.Vn3D"));
    EXPECT_NE(Min_Max(w, "X"), " ") << "the vertices widen the extents";

    // Same model, same scene.
    Zb3D_Object again("", true, 100);
    // Two fresh scenes are compared, because w has already been through Save_To_File.
    ASSERT_TRUE(Make_Iso_Mesh(model, again));
    Zb3D_Object first("", true, 100);
    ASSERT_TRUE(Make_Iso_Mesh(model, first));
    EXPECT_EQ(Xml(again), Xml(first));
}

TEST_F(Iso_Mesh, SwitchedOffAndRefusedFamilies)
{
    Families(false, false, false);
    Zb3D_Object off("", true, 100);
    ASSERT_TRUE(Make_Iso_Mesh(model, off));
    pugi::xml_node mesh = off.DataNode->Node.child("GROUP");
    // With everything off, the horizontal group is still written, but empty, while the other two
    // families leave no group at all.
    ASSERT_EQ(Children(mesh), (std::vector<std::string>{"GROUP"}));
    EXPECT_STREQ(mesh.child("GROUP").attribute("Name").value(), "Horizontal Isolines");
    EXPECT_FALSE(mesh.child("GROUP").first_child());

    // A spacing below 1 would never end its slices: that family is refused, the others drawn.
    Families(true, true, false);
    Write_Opt_Int(nullptr, "BLOCK_DIAGRAM", "ISOMESH_HORIZONTAL_SPACING", 0);
    // Emptied so that the last line read below can only come from this build; the check for an
    // empty log guards back(), which is undefined on an empty vector.
    log.Lines.clear();
    Zb3D_Object w("", true, 100);
    // A refused family is a warning and not a failure, so the call still returns true.
    ASSERT_TRUE(Make_Iso_Mesh(model, w));
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "Warning: The iso-mesh horizontal spacing is below 1; those isolines are not drawn.");
    mesh = w.DataNode->Node.child("GROUP");
    EXPECT_FALSE(mesh.find_child_by_attribute("GROUP", "Name", "Horizontal Isolines").first_child());
    EXPECT_TRUE(mesh.find_child_by_attribute("GROUP", "Name", "East/West Isolines").child("POLYLINE"));

    Zb3D_Object missing("", true, 100);
    EXPECT_FALSE(Make_Iso_Mesh(tmp.dir() + "none.VnMod", missing));
    EXPECT_FALSE(missing.DataNode->Node.child("GROUP").first_child()) << "the Iso-Mesh group stays empty";
}

TEST_F(Iso_Mesh, BorderContoursRunFromBorderToBorder)
{
    struct TChain_Case {
        double level;
        std::vector<std::string> elements;
    };
    // One cell: SW 0, the other corners 10. Near the corner the middle vertex is too close to
    // keep, and the chain is a single segment.
    for (const TChain_Case& k : std::vector<TChain_Case>{{5, {"POLYLINE"}}, {0.01, {"LINES"}}}) {
        Zb3D_Object w("", true, 100);
        THoop h(w, "");
        h.Contour_Level = k.level;
        h.contour_thickness = 1;
        // Two by two nodes, then origin, spacing and the four values. At level 5 the crossings lie
        // 5 / 10 = 0.5 along the cell's sides; at 0.01 they lie only 0.001 from the SW corner.
        THoop::TSlice s{2, 2, 0, 0, 1, 1, {0, 10, 10, 10}};
        TScene_Element* g = w.group("Chains");
        ASSERT_TRUE(h.Contour_Slice(s, g));
        EXPECT_EQ(Children(g->Node), k.elements) << k.level;
        if (k.level == 5) {
            const std::vector<xyz_type> v = Vertices(g->Node.child("POLYLINE"));
            // Stops the test before front() and back() are read from a chain of the wrong length.
            ASSERT_EQ(v.size(), 3u);
            // The chain runs from the west side to the south side. The coordinate lying on the
            // border is held to a tighter tolerance than the interpolated one.
            EXPECT_NEAR(v.front().X, 0, 1e-12);
            EXPECT_NEAR(v.front().Y, 0.5, 1e-9);
            EXPECT_NEAR(v.back().X, 0.5, 1e-9);
            EXPECT_NEAR(v.back().Y, 0, 1e-12);
        }
    }
    // Equal border values: only closed contours are looked for.
    Zb3D_Object w("", true, 100);
    THoop h(w, "");
    h.Contour_Level = 5;
    THoop::TSlice s{5, 5, 0, 0, 1, 1, std::vector<double>(25, 0.0)};
    // A single high node amid zeros: level 5 is crossed halfway to its neighbours, so the contour
    // rings (2, 2) without reaching the border.
    s.At(2, 2) = 10;
    TScene_Element* g = w.group("Peak");
    ASSERT_TRUE(h.Contour_Slice(s, g));
    ASSERT_EQ(Children(g->Node), (std::vector<std::string>{"POLYLINE"}));
    const std::vector<xyz_type> v = Vertices(g->Node.child("POLYLINE"));
    EXPECT_EQ(v.front().X, v.back().X);
    EXPECT_EQ(v.front().Y, v.back().Y);
}

TEST(Poly_Stream, SmoothingKeepsOpenEndsAndClosedChainsClosed)
{
    // Rounding to six decimals lets averages of thirds be compared with ==; the flag that Get also
    // returns is dropped.
    auto points = [](const TPolyStream& p) {
        std::vector<std::pair<double, double>> out;
        for (int k = 0; k < p.Counter(); ++k) {
            double x, y;
            bool f;
            p.Get(k, x, y, f);
            out.push_back({std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6});
        }
        return out;
    };
    using P = std::vector<std::pair<double, double>>;
    TPolyStream open;
    for (auto [x, y] : P{{0, 0}, {3, 3}, {6, 0}}) open.Add(x, y, false);
    open.Smooth(0);
    EXPECT_EQ(points(open), (P{{0, 0}, {3, 3}, {6, 0}}));
    // One pass replaces the middle point by the mean of itself and its two neighbours: y = (0 + 3
    // + 0) / 3 = 1. The ends differ, so the chain is open and they stay.
    open.Smooth(1);
    EXPECT_EQ(points(open), (P{{0, 0}, {3, 1}, {6, 0}}));

    TPolyStream square;
    for (auto [x, y] : P{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}) square.Add(x, y, false);
    TPolyStream faulted;
    for (auto [x, y] : P{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}) faulted.Add(x, y, false);
    // Equal ends mark a closed chain, so the first point averages with (0, 3) and (3, 0) and
    // becomes (1, 1). Its neighbour (3, 0) becomes (2, 1), which needs the old (0, 0): with the
    // moved point, x would be 2.33.
    square.Smooth(1);
    EXPECT_EQ(points(square), (P{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}));
    // The inner points move as in the plain square, but the shared end stays at (0, 0) even though
    // the chain is closed.
    faulted.Smooth_Faulted_Points(1);
    EXPECT_EQ(points(faulted), (P{{0, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 0}})) << "not near a fault: kept";
    double x, y;
    // Starts false, so the check below passes only if Get reports the first point as flagged,
    // although it was added with false.
    bool near = false;
    faulted.Get(0, x, y, near);
    EXPECT_TRUE(near);

    TPolyStream two;
    two.Add(1, 1, false);
    two.Add(2, 2, false);
    // Both points are ends, so three passes find nothing to move.
    two.Smooth(3);
    EXPECT_EQ(points(two), (P{{1, 1}, {2, 2}}));
    TPolyStream copy;
    // Copy takes the points over and leaves its source empty, so the source can't be used for them
    // afterwards.
    copy.Copy(two);
    EXPECT_EQ(copy.Counter(), 2);
    EXPECT_EQ(two.Counter(), 0);
}

}  // namespace
