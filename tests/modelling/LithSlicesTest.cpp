// Lithology profile slices: the layers of the lithology types, the corner patterns of a cell and
// the polygons a slice writes into the 2D document.

#include "modelling/Engine2.h"

#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

namespace {

class LithSlices : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        Sql("INSERT INTO LithType (LithTypeId, Name, GValue, PatternTypeId) VALUES (1, 'A', 1, 11), (2, 'B', 2, 12), "
            "(3, 'C', 3, 13), (4, 'D', 4, 14)");
    }
    // x = 0 and 10, one row, layers at 0 and 10: a slice from (0, 0) to (10, 0) walks two
    // columns of 5, and the second takes its left corners from x = 0 and its right ones from x = 10.
    static std::unique_ptr<TSolid> Cell(float LB, float LT, float RT, float RB)
    {
        auto s = std::make_unique<TSolid>();
        s->X_Spacing = s->Y_Spacing = s->Z_Spacing = 10;
        s->X_Nodes = 2, s->Y_Nodes = 1, s->Z_Nodes = 2;
        s->X_Max = 10, s->Z_Max = 10;
        s->Initialize(Null_Voxel);
        s->Save_Node(0, 0, 0, LB);
        s->Save_Node(0, 0, 1, LT);
        s->Save_Node(1, 0, 1, RT);
        s->Save_Node(1, 0, 0, RB);
        return s;
    }
};

}  // namespace

TEST_F(LithSlices, CornerPatternsWriteTheirPolygons)
{
    E2_Object e(lttLith);
    const struct {
        float lb, lt, rt, rb;
        // Corner codes and point counts of the second column's polygons, in drawing order.
        std::vector<std::pair<int, int>> polygons;
    } rows[] = {
        {1, 1, 1, 1, {{1, 4}}},
        {1, 1, 1, 2, {{1, 5}, {2, 3}}},
        {1, 1, 2, 2, {{1, 4}, {2, 4}}},
        {1, 1, 2, 3, {{1, 5}, {2, 3}, {3, 3}}},
        {1, 2, 2, 2, {{1, 3}, {2, 5}}},
        {1, 2, 2, 1, {{2, 4}, {1, 4}}},
        {1, 2, 2, 3, {{2, 5}, {1, 3}, {3, 3}}},
        {1, 2, 3, 3, {{1, 3}, {2, 3}, {3, 5}}},
        {1, 2, 3, 1, {{2, 3}, {3, 3}, {1, 5}}},
        {1, 2, 3, 4, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.lb) + std::to_string(r.lt) + std::to_string(r.rt) + std::to_string(r.rb));
        Zb2D_Object doc(zbSection);
        ASSERT_TRUE(e.define_lith_layers(doc));
        std::unique_ptr<TSolid> s = Cell(r.lb, r.lt, r.rt, r.rb);
        TRecording_Object_Factory rec;
        double x_start = 100;
        ASSERT_TRUE(e.lithology_slice(*s, doc, x_start, 0, 0, 10, 0));
        EXPECT_DOUBLE_EQ(x_start, 110);
        const std::vector<std::string> calls = rec.Calls_Named({"Save_Polyfill"});
        ASSERT_GE(calls.size(), r.polygons.size());
        for (std::size_t k = 0; k < r.polygons.size(); ++k) {
            const std::string& call = calls[calls.size() - r.polygons.size() + k];
            const auto [code, points] = r.polygons[k];
            const std::string layer = std::to_string(Lith_Layer_Ids[static_cast<std::size_t>(code - 1)]);
            EXPECT_EQ(call.rfind("Save_Polyfill(" + layer + ", ", 0), 0u) << call;
            EXPECT_NE(call.find(", " + std::to_string(10 + code) + ", "), std::string::npos) << "pattern: " << call;
            const std::string tail = ", " + std::to_string(points) + ")";
            EXPECT_EQ(call.substr(call.size() - tail.size()), tail) << call;
        }
    }
}

TEST_F(LithSlices, CellGeometry)
{
    TLith_Corner c[4];
    for (int k = 0; k < 4; ++k) c[k].Value = c[k].Layer = k + 1;
    // Four types: quarters meeting at the cell's centre.
    std::vector<TLith_Polygon> p = Lith_Cell_Polygons(c, 0, 10, 0, 20);
    ASSERT_EQ(p.size(), 4u);
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(p[0].Points, (V{{0, 0}, {0, 10}, {5, 10}, {5, 0}}));
    EXPECT_EQ(p[2].Points, (V{{5, 10}, {5, 20}, {10, 20}, {10, 10}}));
    // Left corners without a type, right ones of one type: only the right half.
    c[lcLB].Layer = c[lcLT].Layer = -1;
    c[lcRB].Layer = c[lcRT].Layer = 7;
    p = Lith_Cell_Polygons(c, 0, 10, 0, 20);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Corner, lcRB);
    EXPECT_EQ(p[0].Points, (V{{5, 0}, {5, 20}, {10, 20}, {10, 0}}));
    // A null value draws nothing even with a layer.
    c[lcRB].Value = -1e27;
    EXPECT_TRUE(Lith_Cell_Polygons(c, 0, 10, 0, 20).empty());
}

TEST_F(LithSlices, EveryLithologyTypeGetsALayer)
{
    // More types than the former fixed table held.
    std::string rows;
    for (int k = 5; k <= 1010; ++k)
        rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(k) + ", 'T" + std::to_string(10000 + k) + "', " +
                std::to_string(k) + ")";
    Sql("INSERT INTO LithType (LithTypeId, Name, GValue) VALUES " + rows);
    E2_Object e(lttLith);
    Zb2D_Object doc(zbSection);
    ASSERT_TRUE(e.define_lith_layers(doc));
    ASSERT_EQ(Lith_Layer_Ids.size(), 1010u);
    // Ordered by name: A, B, C, D, then T10005 ... T11010; the last is code 1010.
    EXPECT_EQ(Lith_Layer_Ids.back(), doc.LayerNumber("T11010"));
    EXPECT_NE(Lith_Layer_Ids[1009], Lith_Layer_Ids[1008]);
    std::unique_ptr<TSolid> s = Cell(1010, 1010, 1010, 1010);
    TRecording_Object_Factory rec;
    double x = 0;
    ASSERT_TRUE(e.lithology_slice(*s, doc, x, 0, 0, 10, 0));
    const std::vector<std::string> calls = rec.Calls_Named({"Save_Polyfill"});
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind("Save_Polyfill(" + std::to_string(Lith_Layer_Ids.back()) + ", ", 0), 0u);
    // A segment of no length plans nothing and keeps x_start.
    EXPECT_FALSE(e.lithology_slice(*s, doc, x, 5, 5, 5, 5));
    EXPECT_DOUBLE_EQ(x, 10);
}

TEST_F(LithSlices, GenericSliceRendersOnTheSection)
{
    std::unique_ptr<TSolid> s = Ramp_Solid();
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    Write_Opt_Double(nullptr, "MODPLOT", "MINOR_INTERVAL", 100);
    Write_Opt_Double(nullptr, "MODPLOT", "MAJOR_INTERVAL", 200);
    E2_Object e(lttStrat);
    Zb2D_Object doc(zbSection);
    TRecording_Object_Factory rec;
    double x = 50;
    ASSERT_TRUE(e.generic_slice(814, *s, doc, "Slice", x, 0, 0, 90, 0, false, 0, 904)) << Run_Log();
    EXPECT_DOUBLE_EQ(x, 140);
    // Contours of the slice grid, shifted to the segment's start on the section.
    const std::vector<std::string> lines = rec.Calls_Named({"Save_Polyline"});
    EXPECT_FALSE(lines.empty());
    const Rectangle_Type b = doc.GetBounds();
    EXPECT_GE(b.X_Min, 50 - 1e-6);
    EXPECT_LE(b.X_Max, 140 + 1e-6);
    EXPECT_FALSE(e.generic_slice(814, *s, doc, "Slice", x, 3, 3, 3, 3, false, 0, 904));
    EXPECT_DOUBLE_EQ(x, 140);
}

TEST_F(LithSlices, ProfileStartTakesTheProjectAndTheExaggeration)
{
    E2_Object e(lttStrat);
    Zb2D_Object doc(zbSection);
    e.Start_Profile_Or_Section(doc);
    EXPECT_EQ(doc.Header().VExag, 0.0) << "absent from both settings files";
    EXPECT_TRUE(doc.Header().Imbedded_Dimensions);
    EXPECT_EQ(doc.Header().ProjectDimensions.X_Max, Project->X.Max);
    EXPECT_EQ(doc.Header().ProjectDimensions.Z_Min, Project->Z.Min);
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 2.5);
    e.Start_Profile_Or_Section(doc);
    EXPECT_EQ(doc.Header().VExag, 2.5);
    ASSERT_NE(doc.VNSurface, nullptr);
    EXPECT_EQ(doc.VNSurface->VertExag, 2.5) << "the surface that draws and exports the diagram";
}
