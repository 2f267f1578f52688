// The QAPF geometry and samples: reference points, the field counts of each diagram type, the
// names of positions in both classifications (several frames joined by ", "), and the
// normalisation and frame flags of the row processor.

#include "compilers/charts/QAPF.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

TEST(QAPF_Geometry, PointsFieldsAndNames)
{
    TQAPF_Geometry g;
    g.Build(true, 2);
    struct Point_Case {
        int point;
        double x, y;
    } points[] = {{1, 0.5, 0.866}, {27, 1, 0}, {47, 0.5, -0.866}, {63, 1.9, 0.054}, {71, 1.4, -0.92}};
    for (const Point_Case& p : points) {
        EXPECT_NEAR(g.Point[static_cast<std::size_t>(p.point)].X, p.x, 1e-12) << p.point;
        EXPECT_NEAR(g.Point[static_cast<std::size_t>(p.point)].Y, p.y, 1e-12) << p.point;
    }
    const TVertex none = Ternary_To_XY(g.Ternary[3], 0, 0, 0);
    EXPECT_DOUBLE_EQ(none.X, 1.9);
    EXPECT_DOUBLE_EQ(none.Y, 0.42);

    struct Count_Case {
        bool plutonic;
        int type;
        std::size_t fields;
    } counts[] = {{true, 0, 16}, {false, 0, 15}, {true, 1, 27}, {false, 1, 27}, {true, 2, 45}, {false, 2, 45}};
    for (const Count_Case& c : counts) {
        TQAPF_Geometry k;
        k.Build(c.plutonic, c.type);
        EXPECT_EQ(k.Rocks.size(), c.fields) << c.plutonic << " " << c.type;
    }

    // Q10 A45 P45 in the upper frame.
    const TVertex q = Ternary_To_XY(g.Ternary[1], 10, 45, 45);
    EXPECT_NEAR(q.X, 0.5, 1e-12);
    EXPECT_NEAR(q.Y, 0.0866, 1e-12);
    struct Name_Case {
        bool plutonic;
        std::vector<TVertex> at;
        const char* names;
    } names[] = {
        {true, {q}, "Quartz Monzonite"},
        {false, {q}, "Quartz-Latite"},
        {true, {Ternary_To_XY(g.Ternary[1], 80, 10, 10)}, "Quartz-Rich Granatoid"},
        {false, {Ternary_To_XY(g.Ternary[1], 80, 10, 10)}, "Quartzolite"},
        {true, {Ternary_To_XY(g.Ternary[2], 95, 3, 2)}, "Urtite"},
        // upper and mafic frames: both names, in the order of the calls
        {true, {q, Ternary_To_XY(g.Ternary[3], 50, 48, 2)}, "Quartz Monzonite, Gabbro"},
        {true, {Ternary_To_XY(g.Ternary[4], 95, 2, 3)}, "Dunite"},
        {true, {{5, 5}}, ""},
    };
    for (const Name_Case& c : names) {
        TQAPF_Geometry k;
        k.Build(c.plutonic, 2);
        std::string s;
        for (const TVertex& v : c.at) k.Point_Rock_Names(v, s);
        EXPECT_EQ(s, c.names);
    }
}

TEST(QAPF_Samples, NormalisationAndFrames)
{
    struct Case {
        const char* name;
        int type;
        TSpecimen in;
        std::vector<double> q_a_p_f;
        bool upper, lower, mafic, ultra;
    } cases[] = {
        {"upper rescaled", 0, [] { TSpecimen s; s.Q = 20, s.A = 40, s.P = 40, s.Cpx = 20; return s; }(),
         {20, 40, 40, 0}, true, false, false, false},
        {"lower rescaled", 1, [] { TSpecimen s; s.F = 20, s.A = 30, s.P = 30, s.Cpx = 20; return s; }(),
         {0, 37.5, 37.5, 25}, false, true, false, false},
        {"type 0 ignores F, An and Ol", 0,
         [] { TSpecimen s; s.F = 20, s.A = 30, s.P = 30, s.An = 10, s.Ol = 10; return s; }(),
         {0, 30, 30, 20}, false, false, false, false},
        {"type 2 marks the mafic frames", 2,
         [] { TSpecimen s; s.A = 50, s.An = 25, s.Ol = 25; return s; }(),
         {0, 50, 0, 0}, false, false, true, true},
        {"no values", 2, TSpecimen{}, {0, 0, 0, 0}, false, false, false, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Normalise_Specimen(c.in, c.type);
        EXPECT_NEAR(c.in.Q, c.q_a_p_f[0], 1e-9);
        EXPECT_NEAR(c.in.A, c.q_a_p_f[1], 1e-9);
        EXPECT_NEAR(c.in.P, c.q_a_p_f[2], 1e-9);
        EXPECT_NEAR(c.in.F, c.q_a_p_f[3], 1e-9);
        EXPECT_EQ(c.in.In_Upper, c.upper);
        EXPECT_EQ(c.in.In_Lower, c.lower);
        EXPECT_EQ(c.in.In_Mafic, c.mafic);
        EXPECT_EQ(c.in.In_Ultra, c.ultra);
    }
}

class QAPF_Builder : public Compiler_Test_Env {};

// Enabled rows with data become samples with their row, ID and symbol; empty cells count as 0.
TEST_F(QAPF_Builder, ReadsTheEnabledRows)
{
    Open_Executor([](TCommand_Registry&) {}, {},
                  "[QAPF]\nDIAGRAM_TYPE=1\nID_COLUMN=2\nSYMBOL_COLUMN=3\nQ_COLUMN=4\nA_COLUMN=5\nP_COLUMN=6\n"
                  "F_COLUMN=7\n");
    TSuperGrid sheet;
    sheet.Clear(7, 5);
    const std::vector<std::vector<std::string>> rows = {
        {"S1", "5/255", "10", "45", "45", ""}, {"S2", "", "", "30", "30", "20"}, {"S3", "7", "50", "25", "25", ""}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < rows[i].size(); ++k)
            sheet.Add(2 + static_cast<int>(k), sheet.FixedRows() + static_cast<int>(i), rows[i][k]);
    sheet.Set_Row(sheet.FixedRows() + 2, false);
    TQAPF_Builder b(57, &sheet, false);
    ASSERT_TRUE(b.ProcessMe());
    ASSERT_EQ(b.List.size(), 2u);
    EXPECT_EQ(b.List[0].ID, "S1");
    EXPECT_EQ(b.List[0].Symbol, 5);
    EXPECT_EQ(b.List[0].Color, 255);
    EXPECT_EQ(b.List[0].Row, sheet.FixedRows());
    EXPECT_TRUE(b.List[0].In_Upper);
    EXPECT_EQ(b.List[1].Symbol, 14);
    EXPECT_TRUE(b.List[1].In_Lower);
    EXPECT_NEAR(b.List[1].F, 25, 1e-9);
}
