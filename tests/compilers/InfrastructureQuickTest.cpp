// Row 1098: datasheet vertices into an infrastructure command file. A fixture sheet in command
// mode writes the stored file byte for byte (CR LF, header, numbers up to 15 decimals without
// grouping, web colour names, closed building ring, line break in a name, groups A-B-A as three
// objects). Then the object kinds and the refusals, which leave no file; the existing-file rules
// of both modes; tool-mode questions answered by script, and in batch mode answered without a
// wait.

#include "compilers/stats/Infrastructure_Quick.h"

#include "tests/compilers/Db_Executor_Env.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Cells are text, as typed into the sheet. Only X and Y have to be given; a row written as {"0",
// "0"} leaves Z, group and name blank.
struct TVertex_Row {
    std::string X, Y, Z = {}, Group = {}, Name = {};
};

// Binary mode keeps CR LF as stored, which the byte comparison needs. A file that cannot be opened
// gives an empty string and no error, so a caller has to check for that itself.
std::string Read_All(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Infrastructure_Quick : public Db_Executor_Env {
protected:
    // The base set-up runs first because the output path is built from its temporary folder.
    // Command mode takes its file, object type and columns from INFRASTRUCTURE_QUICK; dimensions,
    // colours and elevation come from INFRASTRUCTURE_QUICK_CREATE.
    void SetUp() override
    {
        Db_Executor_Env::SetUp();
        Open_Executor([](TCommand_Registry& r) { Add_Infrastructure_Quick_Rows(r); });
        out = tmp.dir() + "infrastructure.txt";
        const std::string c = "INFRASTRUCTURE_QUICK", t = "INFRASTRUCTURE_QUICK_CREATE";
        Write_Opt_Int(nullptr, c, "DATA_SOURCE", 0);
        Write_Opt_String(nullptr, c, "OUTPUT_FILE", out);
        Write_Opt_Bool(nullptr, c, "OVERWRITE_OUTPUT", false);
        // Object types as the cases below use them: 0 building, 1 road, 2 wall, 3 pipe.
        Write_Opt_Int(nullptr, c, "OBJECT_TYPE", 0);
        const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "GROUP_COLUMN", "NAME_COLUMN"};
        // Gives the keys columns 2 to 6 in the order in which Fill writes its cells, so the two
        // have to change together.
        for (int k = 0; k < 5; ++k) Write_Opt_Int(nullptr, c, keys[k], 2 + k);
        Write_Opt_String(nullptr, t, "OUTPUT_FILE", "");
        Write_Opt_Bool(nullptr, t, "ENABLED_ROWS_ONLY", false);
        Write_Opt_Double(nullptr, t, "ELEVATION", 100);
        // A TColor keeps red in its low byte, so 255 appears as "COLOR: Red" in the expected
        // blocks.
        Write_Opt_Int(nullptr, t, "OBJECT_COLOR", 255);
        Write_Opt_Int(nullptr, t, "ROOF_COLOR", 0x123456);
        Write_Opt_Double(nullptr, t, "HEIGHT", 12.5);
        Write_Opt_Double(nullptr, t, "WIDTH", 4);
        Write_Opt_Double(nullptr, t, "RADIUS", 0.75);
    }
    void TearDown() override
    {
        // User_Format outlives a test. Without this, the decimal comma set by one test would still
        // be in force for those that run after it.
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    // X, Y, Z, group and name in columns 2-6.
    void Fill(const std::vector<TVertex_Row>& Rows)
    {
        // Seven columns make 6 the last valid index. All five cells of a row are written, blanks
        // included, so a second Fill leaves no text of the previous case in them.
        sheet.SetColCount(7);
        sheet.SetRowCount(sheet.FixedRows() + static_cast<int>(Rows.size()));
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            const int row = sheet.FixedRows() + static_cast<int>(i);
            const TVertex_Row& r = Rows[i];
            const std::string cells[] = {r.X, r.Y, r.Z, r.Group, r.Name};
            for (int k = 0; k < 5; ++k) sheet.Set_Cell(2 + k, row, cells[k]);
        }
    }
    // Looks for the text anywhere in the log but insists on the "Error: " prefix, so a warning
    // with the same words does not count.
    bool Logged_Error(const std::string& Text) const
    {
        return Logged().find("Error: " + Text) != std::string::npos;
    }
    // The file's lines without their CR LF.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(Read_All(out));
        // getline splits at LF and leaves the CR on the line. An empty string does not end in CR,
        // so nothing is subtracted from a size of zero.
        for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - (l.ends_with('\r') ? 1 : 0)));
        return lines;
    }
    // A blank command-mode path together with a path in the CREATE section selects tool mode. An
    // empty File leaves both blank, which is the case of no output file chosen.
    void Tool_Mode(const std::string& File)
    {
        Write_Opt_String(nullptr, "INFRASTRUCTURE_QUICK", "OUTPUT_FILE", "");
        Write_Opt_String(nullptr, "INFRASTRUCTURE_QUICK_CREATE", "OUTPUT_FILE", File);
    }

    std::string out;
    TSuperGrid sheet;
    // Copied when the fixture is constructed, before a test body can change the format.
    const TFormatSettings saved_format = User_Format;
    const std::vector<int> columns = {2, 3, 4, 5, 6};
};

TEST_F(Infrastructure_Quick, AFixtureSheetWritesTheStoredFileByteForByte)
{
    // The first A ring repeats its first vertex and B leaves its ring open. A then returns after
    // B, behind a row that has a group but no coordinates. 1234567.75 would reveal a thousand
    // separator if one were written.
    Fill({{"0", "0", "", "A", "North\nHall"},
          {"10", "0", "", "A", ""},
          {"10", "10", "", "A", ""},
          {"0", "0", "", "A", ""},
          {"20.5", "0", "", "B", ""},
          {"30", "0", "", "B", ""},
          {"30", "5.25", "", "B", ""},
          {"", "", "", "A", ""},
          {"1234567.75", "0.1", "87.125", "A", ""},
          {"1234577.75", "0.1", "", "A", ""},
          {"1234577.75", "10.1", "", "A", ""}});
    ASSERT_TRUE(Run(1098, &sheet)) << Logged();
    const std::string golden = Read_All(std::string(VN_TEST_DATA_DIR) + "/compilers/infrastructure/buildings.txt");
    // Read_All turns a missing reference file into an empty string; this stops the test there
    // instead of comparing against nothing.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Read_All(out), golden);
}

TEST_F(Infrastructure_Quick, EachKindWritesItsOwnBlock)
{
    struct TCase {
        int Type;
        std::vector<TVertex_Row> Rows;
        std::vector<std::string> Block;
    };
    // Types 1 and 2 differ in where ELEVATION comes from: the road has no Z and writes the
    // option's 100, while the wall writes 7, the Z of its first vertex, and ignores the 9 of its
    // second. An object without a name gets its kind and number, as in "Wall 1".
    const TCase cases[] = {
        {1,
         {{"1", "2", "", "", "Main St"}, {"3", "4", "", "", ""}},
         {"COLOR: Red", "ROAD_WIDTH: 4", "ROAD_OFFSET: 0", "ELEVATION: 100", "ROAD: Main St", "1 2", "3 4", "END:"}},
        {2,
         {{"1", "2", "7", "", ""}, {"3", "4", "9", "", ""}},
         {"COLOR: Red", "HEIGHT: 12.5", "ELEVATION: 7", "WALL: Wall 1", "1 2", "3 4", "END:"}},
        // Z only on the first vertex carries to the rest.
        {3,
         {{"1", "2", "-3.5", "", ""}, {"3", "4", "", "", ""}, {"5", "6", "", "", ""}},
         {"COLOR: Red", "RADIUS: 0.75", "PIPE: Pipe 1", "1 2 -3.5", "3 4 -3.5", "5 6 -3.5", "END:"}},
        // A vertex before the first Z takes the object's elevation, which is that Z.
        {3,
         {{"1", "2", "", "", ""}, {"3", "4", "8", "", ""}, {"5", "6", "", "", ""}},
         {"COLOR: Red", "RADIUS: 0.75", "PIPE: Pipe 1", "1 2 8", "3 4 8", "5 6 8", "END:"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        // OVERWRITE_OUTPUT is false here, so the file of the previous case would make this run
        // refuse.
        std::filesystem::remove(out);
        Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", c.Type);
        Fill(c.Rows);
        ASSERT_TRUE(Run(1098, &sheet)) << Logged();
        // The whole file is compared: a comment line and a blank line, the block of the case, then
        // a blank line and HALT:.
        std::vector<std::string> want = {"; Created from the Vantrel Datasheet Infrastructure Quick Creation tool.", ""};
        want.insert(want.end(), c.Block.begin(), c.Block.end());
        want.insert(want.end(), {"", "HALT:"});
        EXPECT_EQ(Lines(), want);
    }
}

TEST_F(Infrastructure_Quick, DecimalCommaAndPointAreBothRead)
{
    TFormatSettings comma = User_Format;
    comma.DecimalSeparator = ",";
    // With the point as thousand separator, "3.25" could be taken for 325; it must still be read
    // as 3.25, and the file is written with points either way.
    comma.ThousandSeparator = ".";
    Set_User_Format(comma);
    Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", 1);
    Fill({{"1,5", "2", "", "", ""}, {"3.25", "4", "", "", ""}});
    ASSERT_TRUE(Run(1098, &sheet)) << Logged();
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], "1.5 2");
    EXPECT_EQ(lines[8], "3.25 4");
}

TEST_F(Infrastructure_Quick, RefusalsAreReportedAndLeaveNoFile)
{
    struct TCase {
        int Type;
        std::vector<TVertex_Row> Rows;
        std::string Error;
    };
    // The building has three rows, but the third only closes the ring and leaves two distinct
    // points. The row in the message counts from 1: the bad cell is in the second data row, index
    // FixedRows() + 1, reported as FixedRows() + 2. A cell holding just a space counts as blank.
    const TCase cases[] = {
        {0, {{"0", "0"}, {"1", "0"}, {"0", "0"}}, "Building 1 does not contain enough valid points."},
        {1, {{"0", "0", "", "A"}, {"1", "1", "", "A"}, {"2", "2", "", "B"}}, "Road 2 does not contain enough valid points."},
        {2, {{"0", "0"}, {"x", "1"}}, "Row " + std::to_string(sheet.FixedRows() + 2) + " contains an invalid X or Y value."},
        {2, {{"", ""}, {" ", ""}}, "The Datasheet does not contain any rows to export."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error);
        Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", c.Type);
        Fill(c.Rows);
        EXPECT_FALSE(Run(1098, &sheet));
        EXPECT_TRUE(Logged_Error(c.Error)) << Logged();
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Two points are too few for a building as well, yet the zero height is the error expected
    // here.
    Fill({{"0", "0"}, {"1", "1"}});
    Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", 0);
    Write_Opt_Double(nullptr, "INFRASTRUCTURE_QUICK_CREATE", "HEIGHT", 0);
    EXPECT_FALSE(Run(1098, &sheet));
    EXPECT_TRUE(Logged_Error("Building size must be greater than zero.")) << Logged();
    // Column 9 lies beyond the seven columns of the sheet. The height is still zero, so the
    // columns have to be judged before the size.
    Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "X_COLUMN", 9);
    EXPECT_FALSE(Run(1098, &sheet));
    EXPECT_TRUE(Logged_Error("Select valid X and Y columns.")) << Logged();
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Infrastructure_Quick, CommandModeReplacesAnExistingFileOnlyWhenAllowed)
{
    { std::ofstream(out) << "keep"; }
    Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", 1);
    Fill({{"0", "0"}, {"1", "1"}});
    EXPECT_FALSE(Run(1098, &sheet));
    EXPECT_TRUE(Logged_Error("Infrastructure output already exists: " + out)) << Logged();
    EXPECT_EQ(Read_All(out), "keep");
    Write_Opt_Bool(nullptr, "INFRASTRUCTURE_QUICK", "OVERWRITE_OUTPUT", true);
    ASSERT_TRUE(Run(1098, &sheet)) << Logged();
    // HALT: closes a finished file, so finding it last shows that "keep" was replaced by complete
    // output.
    EXPECT_EQ(Lines().back(), "HALT:");
}

TEST_F(Infrastructure_Quick, ToolModeAsksAndAnnouncesThroughTheDialogs)
{
    Set_Dialog_Batch_Mode(false);
    Tool_Mode(out);
    // Tool mode takes the object type from the CREATE section. The type set for command mode is
    // still 0, and two points per group would not make a building.
    Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK_CREATE", "OBJECT_TYPE", 1);
    Fill({{"0", "0", "", "A"}, {"1", "1", "", "A"}, {"2", "2", "", "B"}, {"3", "3", "", "B"}});
    { std::ofstream(out) << "keep"; }
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The output file already exists. Replace it?", mrNo);
        // Called directly with its columns as an argument, not through Run, so the column options
        // play no part.
        EXPECT_FALSE(Infrastructure_Quick_Create_Compiler(sheet, columns));
        dialogs.Verify();
        EXPECT_EQ(Read_All(out), "keep");
    }
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Replace it?", mrYes);
        // Groups A and B give the count of 2. The path follows on a line of its own, after CR LF.
        dialogs.Expect(TDialogKind::dkMessage, "Created 2 infrastructure object(s) in:\r\n" + out, mrOk);
        EXPECT_TRUE(Infrastructure_Quick_Create_Compiler(sheet, columns));
        dialogs.Verify();
        EXPECT_EQ(Lines().back(), "HALT:");
    }
    {
        // A refusal is an error box, not a progress line.
        std::filesystem::remove(out);
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Select valid X and Y columns.", mrOk);
        // -1 stands for a column that is not selected. Y is valid here, so the missing X alone is
        // enough for the refusal.
        EXPECT_FALSE(Infrastructure_Quick_Create_Compiler(sheet, {-1, 3, -1, -1, -1}));
        dialogs.Verify();
        EXPECT_FALSE(Logged_Error("Select valid X and Y columns."));
    }
    {
        TScriptedDialogs dialogs;
        Tool_Mode("");
        dialogs.Expect(TDialogKind::dkMessage, "Select an infrastructure output file.", mrOk);
        EXPECT_FALSE(Infrastructure_Quick_Create_Compiler(sheet, columns));
        dialogs.Verify();
    }
}

TEST_F(Infrastructure_Quick, ToolModeInABatchRunDoesNotWaitForTheQuestion)
{
    Tool_Mode(out);
    // Three distinct vertices are enough for a building as well as for an open line, so the point
    // count is not what stops the run.
    Fill({{"0", "0"}, {"1", "1"}, {"1", "2"}});
    { std::ofstream(out) << "keep"; }
    // No scripted answer: the batch answer is no Yes, so the file stays.
    EXPECT_FALSE(Run(1098, &sheet));
    EXPECT_EQ(Read_All(out), "keep");
}

}  // namespace
