// The QAPF geometry and samples: reference points, the field counts of each diagram type, the
// names of positions in both classifications (several frames joined by ", "), and the
// normalisation and frame flags of the row processor, and command 57 through the executor.

#include "compilers/charts/QAPF.h"

#include "compilers/charts/Chart_Commands.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

// Checks the diagram from its geometry up to naming: Build lays out points and fields for a
// classification and a diagram type, Ternary_To_XY places a composition in one of the frames, and
// Point_Rock_Names finds the fields that hold the position. The later tests follow the same path
// from the data side. Normalise_Specimen rescales a sample and marks its frames, TQAPF_Builder
// reads samples from sheet rows, and command 57 runs the whole chain, writing names into the sheet
// and drawing symbols and labels through a recording factory.
TEST(QAPF_Geometry, PointsFieldsAndNames)
{
    TQAPF_Geometry g;
    g.Build(true, 2);
    struct Point_Case {
        int point;
        double x, y;
    } points[] = {{1, 0.5, 0.866}, {27, 1, 0}, {47, 0.5, -0.866}, {63, 1.9, 0.054}, {71, 1.4, -0.92}};
    // The tolerance of 1e-12 pins the triangle height at 0.866 itself; the unrounded half root of
    // three, 0.8660254, would fail.
    for (const Point_Case& p : points) {
        EXPECT_NEAR(g.Point[static_cast<std::size_t>(p.point)].X, p.x, 1e-12) << p.point;
        EXPECT_NEAR(g.Point[static_cast<std::size_t>(p.point)].Y, p.y, 1e-12) << p.point;
    }
    // A composition that sums to zero has no shares to divide by, so a fixed position is expected
    // instead of NaN.
    const TVertex none = Ternary_To_XY(g.Ternary[3], 0, 0, 0);
    EXPECT_DOUBLE_EQ(none.X, 1.9);
    EXPECT_DOUBLE_EQ(none.Y, 0.42);

    struct Count_Case {
        bool plutonic;
        int type;
        std::size_t fields;
    } counts[] = {{true, 0, 16}, {false, 0, 15}, {true, 1, 27}, {false, 1, 27}, {true, 2, 45}, {false, 2, 45}};
    // The classification changes the field count for type 0 alone; types 1 and 2 have 27 and 45
    // fields in both.
    for (const Count_Case& c : counts) {
        TQAPF_Geometry k;
        k.Build(c.plutonic, c.type);
        EXPECT_EQ(k.Rocks.size(), c.fields) << c.plutonic << " " << c.type;
    }

    // Q10 A45 P45 in the upper frame.
    const TVertex q = Ternary_To_XY(g.Ternary[1], 10, 45, 45);
    // Equal A and P put the point on the axis at 0.5, and a Q share of 0.1 lifts it to 0.1 * 0.866
    // = 0.0866.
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
        // Point_Rock_Names adds to the string it is given, so the string must start empty for each
        // case. A position outside the fields, such as (5, 5), adds nothing.
        std::string s;
        for (const TVertex& v : c.at) k.Point_Rock_Names(v, s);
        EXPECT_EQ(s, c.names);
    }
}

TEST(QAPF_Samples, NormalisationAndFrames)
{
    // Just the frame's own components are brought to 100. F 20, A 30 and P 30 sum to 80, so A
    // becomes 30 / 80 = 37.5 and F becomes 25, while Cpx is left out of the sum. Where neither the
    // upper nor the lower frame is marked, the values stay as given.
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
    // The loop variable isn't const because Normalise_Specimen rewrites the specimen in place.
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
    // The cells fall in columns 2 to 7, in the order of the column settings above. "5/255" holds
    // symbol and colour together, and an empty symbol cell gives symbol 14. For S2, 20 of 80 makes
    // F 25.
    const std::vector<std::vector<std::string>> rows = {
        {"S1", "5/255", "10", "45", "45", ""}, {"S2", "", "", "30", "30", "20"}, {"S3", "7", "50", "25", "25", ""}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < rows[i].size(); ++k)
            sheet.Add(2 + static_cast<int>(k), sheet.FixedRows() + static_cast<int>(i), rows[i][k]);
    // S3 has good data, so disabling its row is the sole reason for two samples instead of three.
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

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class QAPF_Command : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The chart decoration is replaced by a stub that reports success, so the recorded calls
        // come from the diagram itself.
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[QAPF]\nID_COLUMN=2\nQ_COLUMN=3\nA_COLUMN=4\nP_COLUMN=5\nF_COLUMN=6\nCPX_COLUMN=7\n"
                      "OPX_COLUMN=8\nAN_COLUMN=9\nOL_COLUMN=10\nROCK_COLUMN=11\nPLOT_SAMPLE_SYMBOLS=1\n"
                      "SYMBOL_SIZE=2\nPLOT_SAMPLE_LABELS=1\nLABEL_SIZE=2\n");
        Write_Opt_Bool(nullptr, Command_Name_Of(57, true), "OUTPUT_2D_DISPLAY", false);
        // Both batch switches are set so that no dialog can wait for an answer; TearDown clears
        // them before the base class takes its environment down.
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // ID, Q, A, P, F, Cpx, Opx, An, Ol per row.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        // Clearing the sheet also wipes the names a former run wrote to column 11. The old title
        // is put back so that a run has something to replace.
        sheet.Clear(11, static_cast<int>(rows.size()) + 1);
        sheet.Add(11, 0, "Old title");
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                sheet.Add(2 + static_cast<int>(k), sheet.FixedRows() + static_cast<int>(i), rows[i][k]);
    }
    std::string Rock(int i) const { return sheet.Cells(11, sheet.FixedRows() + i); }
    TSuperGrid sheet;
};

}  // namespace

// Names in both classifications, two frames joined, an unplotted sample's empty cell, the
// column title, and symbols 1/50 of a side at the positions of the samples.
TEST_F(QAPF_Command, ClassifiesAndDrawsTheSamples)
{
    // S1 stops after P while S2 has empty cells for the rest, and both must classify alike. S4
    // adds Cpx 48, Opx 2 and An 50, which is the gabbro position of the geometry test.
    const std::vector<std::vector<std::string>> rows = {
        {"S1", "10", "45", "45"},
        {"S2", "10", "45", "45", "", "", "", "", ""},
        {"S3", "", "", "", "", "", "", "", ""},
        {"S4", "10", "45", "45", "", "48", "2", "50", ""},
    };
    struct Case {
        bool plutonic;
        int type;
        const char *first, *fourth;
    } cases[] = {{true, 0, "Quartz Monzonite", "Quartz Monzonite"},
                 {false, 0, "Quartz-Latite", "Quartz-Latite"},
                 {true, 2, "Quartz Monzonite", "Quartz Monzonite, Gabbro"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Write_Opt_Bool(nullptr, "QAPF", "PLUTONIC", c.plutonic);
        Write_Opt_Int(nullptr, "QAPF", "DIAGRAM_TYPE", c.type);
        Fill(rows);
        // The recorder has to exist before Run, as it collects the drawing calls made while the
        // command works.
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(57, &sheet)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Rock(0), c.first);
        EXPECT_EQ(Rock(2), "");
        EXPECT_EQ(Rock(3), c.fourth);
        EXPECT_EQ(sheet.Cells(11, 0), "Classification");
        const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
        ASSERT_FALSE(symbols.empty());
        // Argument 5 of a recorded symbol is its size, and 2 and 3 are its position. The setting
        // of 2 is a percentage of the side: 0.02.
        EXPECT_NEAR(std::stod(Args(symbols[0])[5]), 0.02, 1e-12);
        EXPECT_NEAR(std::stod(Args(symbols[0])[2]), 0.5, 1e-12);
        EXPECT_NEAR(std::stod(Args(symbols[0])[3]), 0.0866, 1e-12);
        // S1, S2 and S4 give one symbol each and S3 none. In type 2, S4 is also drawn in the mafic
        // frame, which makes four.
        EXPECT_EQ(symbols.size(), c.type == 2 ? 4u : 3u);
    }
}

// With a symbol size of 0 the labels of samples at one place still find their places.
TEST_F(QAPF_Command, LabelSearchEndsWithoutSymbolSize)
{
    Write_Opt_Double(nullptr, "QAPF", "SYMBOL_SIZE", 0);
    std::vector<std::vector<std::string>> rows;
    // Twelve equal compositions compete for one position. A search that stepped by the symbol size
    // would not move at size 0, so returning from Run at all is part of what is checked.
    for (int i = 0; i < 12; ++i) rows.push_back({"Sample " + std::to_string(i), "30", "35", "35"});
    Fill(rows);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(57, &sheet)) << ::testing::PrintToString(log.Lines);
    int labels = 0;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) labels += c.find("\"Sample ") != std::string::npos;
    EXPECT_EQ(labels, 12);
}
