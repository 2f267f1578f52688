// Row 869: every enabled datasheet row is one triangle of a single new fault, read back with the
// sqlite3 program in row order; a second run adds a second fault; disabled rows are left out; a
// missing corner column or a refused triangle insert leaves neither the fault row nor any
// triangle.

#include "compilers/shapes/Triangles_2_Fault.h"

#include "tests/compilers/Fault_Builder_Env.h"

namespace {

class Triangles_To_Fault : public Fault_Builder_Env {
protected:
    // X1, Y1, X2, Y2, X3, Y3 in columns 2-7 and Z1, Z2, Z3 in 8-10.
    void Fill(TSuperGrid& Sheet, const TFault_Triangle_List& Rows)
    {
        const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN",
                              "Y3_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "Z3_COLUMN"};
        for (int k = 0; k < 9; ++k) {
            Write_Opt_Int(nullptr, "TRI2FAULT", keys[k], 2 + k);
            Sheet.Define_Column(2 + k, keys[k], k < 6 ? ctXY : ctZVALUE,
                                k < 6 ? Project_Out_XY_Units() : Project_Out_Z_Units(), taRightJustify);
        }
        Write_Opt_Int(nullptr, "TRI2FAULT", "DATA_SOURCE", 0);
        Sheet.SetRowCount(Sheet.FixedRows() + static_cast<int>(Rows.size()) + 1);
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            const int row = Sheet.FixedRows() + static_cast<int>(i);
            const xyz_type v[3] = {Rows[i].V1, Rows[i].V2, Rows[i].V3};
            for (int c = 0; c < 3; ++c) {
                Sheet.Add(2 + 2 * c, row, v[c].X, 6);
                Sheet.Add(3 + 2 * c, row, v[c].Y, 6);
                Sheet.Add(8 + c, row, v[c].Z, 6);
            }
        }
    }
    int Stored_Faults() { return Sql_Count("SELECT COUNT(*) FROM Fault;"); }
    int Stored_Triangles() { return Sql_Count("SELECT COUNT(*) FROM FaultTriangle;"); }

    const TFault_Triangle_List Three = {
        {{0, 0, 10}, {100, 0, 10}, {0, 0, -50}},
        {{100, 0, 10}, {100, 0, -50}, {0, 0, -50}},
        {{100, 0, 10}, {200, 20, 5}, {100, 0, -50}},
    };
};

TEST_F(Triangles_To_Fault, EachRowIsOneTriangleOfOneNewFaultAndASecondRunAddsAnother)
{
    TSuperGrid sheet;
    Fill(sheet, Three);
    ASSERT_TRUE(Run(869, &sheet)) << log.lines.size();
    EXPECT_EQ(Stored_Faults(), 1);
    Expect_Triangles(Triangles("Built"), Three);
    EXPECT_EQ(Sql("SELECT Is2D FROM Fault WHERE Name = 'Built';"), "0\n");

    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Again");
    ASSERT_TRUE(Run(869, &sheet));
    EXPECT_EQ(Stored_Faults(), 2);
    EXPECT_EQ(Triangles("Again").size(), 3u);
    EXPECT_EQ(Stored_Triangles(), 6);
}

TEST_F(Triangles_To_Fault, DisabledRowsAreLeftOut)
{
    TSuperGrid sheet;
    Fill(sheet, Three);
    sheet.Set_Row(sheet.FixedRows() + 1, false);
    ASSERT_TRUE(Run(869, &sheet));
    Expect_Triangles(Triangles("Built"), {Three[0], Three[2]});
}

TEST_F(Triangles_To_Fault, AFailedRunLeavesNoPartOfTheFault)
{
    {
        TSuperGrid sheet;
        Fill(sheet, Three);
        Write_Opt_Int(nullptr, "TRI2FAULT", "Z3_COLUMN", 40);
        EXPECT_FALSE(Run(869, &sheet));
    }
    {
        TSuperGrid sheet;
        Fill(sheet, Three);
        Refuse_Triangle_Inserts();
        EXPECT_FALSE(Run(869, &sheet));
    }
    {
        TSuperGrid empty;
        Fill(empty, {});
        EXPECT_FALSE(Run(869, &empty));
    }
    EXPECT_EQ(Stored_Faults(), 0);
    EXPECT_EQ(Stored_Triangles(), 0);
}

}  // namespace
