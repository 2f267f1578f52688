// The table-based inverse-distance estimator with its sector table in a fixture project.
#include "modelling/SolidM_IDWTB.h"

#include "Solid_Modeler_Env.h"
#include "datasheet/MiscTables.h"
#include "tests/datasheet/Lookup_Env.h"

#include <gtest/gtest.h>

namespace {

class IDWTB : public Lookup_Env {
protected:
    void SetUp() override
    {
        Lookup_Env::SetUp();
        ModOps = TModOps{};
        Control_Points.Initialize();
        auto t = Db_Table<TIDWSolidModelingSector>("Sectors");
        // Rows: inclination, azimuth and distance windows.
        for (const auto& r : std::vector<std::array<double, 5>>{{-90, 0, 0, 10, 5},     // low, north-ish
                                                                 {-90, 90, 40, 60, 3},   // north-east
                                                                 {-90, 90, 30, 50, 10}}) // overlaps it
            Add(*t, {{"MinInclination", TVariant(r[0])},
                     {"MaxInclination", TVariant(r[1])},
                     {"MinAzimuth", TVariant(r[2])},
                     {"MaxAzimuth", TVariant(r[3])},
                     {"MaxDistance", TVariant(r[4])}});
        ModOps.IDWTB_Table_Name = "Sectors";
        ModOps.IDWTB_Weighting_Exponent = 2;
        ModOps.Undefined_G_Value = -5;
    }
    void TearDown() override
    {
        ModOps = TModOps{};
        Control_Points.Initialize();
        Lookup_Env::TearDown();
    }
    float One_Voxel(TNode_Status* state = nullptr, bool ok = true)
    {
        auto s = Make_Solid(1, 1, 1);
        TModeler_IDWTB m;
        m.Connection = conn;
        m.Solid = s.get();
        m.IntCube = Whole(*s);
        m.MultiThread = true;
        EXPECT_EQ(m.Process_Model(), ok);
        if (state) *state = s->Ghost[0][0][0];
        return s->Model[0][0][0];
    }
};

}  // namespace

TEST_F(IDWTB, SectorRowsDecideThePoints)
{
    const double s45 = std::sqrt(0.5);
    struct Case {
        const char* what;
        std::vector<xyzg_type> points;
        double want;
    };
    const Case cases[] = {
        // Due south and up (azimuth 180, inclination +30) folds to azimuth 0, inclination -30.
        {"folded south", {{0, -2, 2 / std::sqrt(3.0), 10}}, 10},
        // Due north and down: azimuth 0, inclination -30, the same row.
        {"north below", {{0, 2, -2 / std::sqrt(3.0), 20}}, 20},
        // North-east at distance 2 lies in both overlapping rows and counts twice; a second
        // point at distance 1 in one row.
        {"overlapping rows", {{2 * s45, 2 * s45, 0, 10}, {std::sin(35 * M_PI / 180), std::cos(35 * M_PI / 180), 0, 40}},
         (2 * 10 / 4.0 + 40 / 1.0) / (2 / 4.0 + 1)},
        // At the row's distance (5) it matches; at its inclination bound (0) it does not.
        {"distance inclusive", {{0, 4, -3, 7}, {0, 2, 0, 99}}, 7},
    };
    for (const Case& c : cases) {
        Set_Control_Points(c.points);
        TNode_Status state = Undefined_Node;
        EXPECT_NEAR(One_Voxel(&state), c.want, 1e-5) << c.what;
        EXPECT_EQ(state, Defined_Node) << c.what;
    }
}

TEST_F(IDWTB, TooFewMatchesStoreTheUndefinedValue)
{
    Set_Control_Points({{0, 2, -0.5, 10}, {0, 3, -0.5, 20}, {5, -1, 0, 30}});
    ModOps.IDWTB_Minimum_Points = 3;
    TNode_Status state = Undefined_Node;
    EXPECT_EQ(One_Voxel(&state), -5);
    EXPECT_EQ(state, Defined_Node);
    ModOps.Set_Undefined_To_Null = true;
    EXPECT_EQ(One_Voxel(&state), Null_Voxel);
    EXPECT_EQ(state, Defined_Node);
    // A minimum of 0 and no match: the undefined value, not 0 / 0.
    ModOps.Set_Undefined_To_Null = false;
    ModOps.IDWTB_Minimum_Points = 0;
    Set_Control_Points({{5, -1, 0, 30}});
    EXPECT_EQ(One_Voxel(&state), -5);
    ModOps.IDWTB_Minimum_Points = 2;
    Set_Control_Points({{0, 2, -0.5, 10}, {0, 3, -0.5, 20}});
    EXPECT_FLOAT_EQ(One_Voxel(), static_cast<float>((10 / 4.25 + 20 / 9.25) / (1 / 4.25 + 1 / 9.25)));
}

TEST_F(IDWTB, MissingTableFailsTheRun)
{
    TRecording_Logger log;
    ModOps.IDWTB_Table_Name = "Nowhere";
    Set_Control_Points({{0, 2, -0.5, 10}});
    TNode_Status state = Defined_Node;
    One_Voxel(&state, false);
    EXPECT_EQ(state, Undefined_Node);
    EXPECT_TRUE(log.Has("Error: The sector table Nowhere does not exist.")) << log.Joined();
    EXPECT_EQ(Rows("SELECT count(*) FROM ProjectTables WHERE TableName = 'Nowhere';"), "0\n");
}
