// The morph end-member list: its 272-byte records as bytes, copies sharing one stream, long
// names cut whole, records the stream does not hold refused; filling from two files (each must
// exist) or from the datasheet's enabled rows appended after what the list holds.

#include "compilers/grid/Morph_List.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// At is a byte offset from the start of the stream, and the eight bytes from it must lie inside
// Bytes, as nothing here checks. Copying them out avoids reading a double through a char pointer.
double Double_At(const std::string& Bytes, std::size_t At)
{
    double v = 0;
    std::memcpy(&v, Bytes.data() + At, 8);  // the test machine is little-endian, as the layout
    return v;
}

TEST(Morph_List, RecordsAreTheirBytesAndCopiesShareTheStream)
{
    TMorph_List list;
    list.Create_Stream();
    list.Add("first.VnGrd", 45292.25, 45293.5);
    // Taken after Create_Stream, so both lists hold the same stream: the records added below
    // through either one are counted and read by the other.
    TMorph_List copy = list;
    copy.Add("second.VnGrd", 45300, 45301);
    // A name longer than a record holds is cut to 255 bytes, never inside a character.
    list.Add(std::string(300, 'a'), 1, 2);
    // The two-byte character fills bytes 255 and 256, so a plain cut at 255 would keep half of it.
    // The whole character goes, leaving 254 bytes.
    const std::string accented = std::string(254, 'b') + "\xc3\xa9" + "tail";
    list.Add(accented, 1, 2);
    ASSERT_EQ(copy.Population(), 4);
    const std::string& bytes = list.Stream->Bytes;
    ASSERT_EQ(bytes.size(), 4u * 272);
    // A record is one length byte, 255 bytes of name, then the two dates at 256 and 264, which
    // makes 272. The second record therefore starts at 272 and its name at 273.
    EXPECT_EQ(bytes[0], 11);
    EXPECT_EQ(bytes.substr(1, 11), "first.VnGrd");
    EXPECT_EQ(Double_At(bytes, 256), 45292.25);
    EXPECT_EQ(Double_At(bytes, 264), 45293.5);
    EXPECT_EQ(bytes.substr(273, 12), "second.VnGrd");
    list.Load(2);
    EXPECT_EQ(list.Rec.File_Name, std::string(255, 'a'));
    list.Load(3);
    EXPECT_EQ(list.Rec.File_Name, std::string(254, 'b'));

    list.Load(1);
    EXPECT_EQ(list.Rec.File_Name, "second.VnGrd");
    EXPECT_EQ(list.Rec.Min_Date, 45300);
    // Save writes the whole of Rec, so record 0 also takes the dates loaded from record 1. It
    // overwrites in place, and the count stays 4.
    list.Rec.File_Name = "replaced";
    list.Save(0);
    copy.Load(0);
    EXPECT_EQ(copy.Rec.File_Name, "replaced");
    EXPECT_EQ(copy.Rec.Max_Date, 45301);
    EXPECT_EQ(list.Population(), 4);
}

TEST(Morph_List, RecordsTheStreamDoesNotHoldAreRefused)
{
    TMorph_List list;
    EXPECT_EQ(list.Population(), 0) << "without a stream";
    // Two whole records and a cut third; the length byte of the first says 255.
    std::string bytes(2 * 272 + 100, 'x');
    bytes[0] = static_cast<char>(255);
    list.Open_Bytes(bytes);
    // 644 bytes hold two whole records; the 100 left over are not counted.
    EXPECT_EQ(list.Population(), 2);
    list.Load(0);
    EXPECT_EQ(list.Rec.File_Name.size(), 255u);
    // Index 2 is the cut record. 1 << 30 times 272 is a multiple of 2^32, so an offset worked out
    // in 32 bits would wrap to 0 and pass for the first record.
    for (int bad : {2, -1, 1 << 30}) EXPECT_THROW(list.Load(bad), EReadError) << bad;
    EXPECT_THROW(list.Save(-1), EWriteError);
}

class Morph_Fill : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor([](TCommand_Registry&) {});
        initial = project_folder + "A.VnGrd";
        final_file = project_folder + "B.VnGrd";
        // The temporary stream closes at the end of the statement, so the file is on disk before a
        // test runs. Its content is no grid: the fill needs only that it exists.
        std::ofstream(initial) << "x";
        std::ofstream(final_file) << "x";
        list.Create_Stream();
    }
    TMorph_List list;
    std::string initial, final_file;
};

TEST_F(Morph_Fill, TwoEndMemberFilesMustExist)
{
    // "A" and "B" stand for the fixture's existing files, so each case lacks exactly one.
    const struct {
        std::string initial, final_file, error;
    } missing[] = {
        {project_folder + "none.VnGrd", "B", "Unable to locate initial morph end-member file (" + project_folder +
                                                 "none.VnGrd)."},
        {"A", project_folder + "gone.VnGrd", "Unable to locate final morph end-member file (" + project_folder +
                                                 "gone.VnGrd)."},
    };
    for (const auto& m : missing) {
        const std::string a = m.initial == "A" ? initial : m.initial, b = m.final_file == "B" ? final_file : m.final_file;
        log.Lines.clear();
        EXPECT_FALSE(Fill_Morph_List(nullptr, 1, a, b, 10, 20, 0, 0, 0, list));
        EXPECT_TRUE(log.Has(m.error)) << ::testing::PrintToString(log.Lines);
        // Also holds when only the final file is missing: the initial one must not be left behind
        // in the list.
        EXPECT_EQ(list.Population(), 0);
    }
    // Each file becomes one record; the initial one carries its date, 10, as both minimum and
    // maximum.
    ASSERT_TRUE(Fill_Morph_List(nullptr, 1, initial, final_file, 10, 20, 0, 0, 0, list));
    ASSERT_EQ(list.Population(), 2);
    list.Load(0);
    EXPECT_EQ(list.Rec.File_Name, initial);
    EXPECT_EQ(list.Rec.Min_Date, 10);
    EXPECT_EQ(list.Rec.Max_Date, 10);
    list.Load(1);
    EXPECT_EQ(list.Rec.File_Name, final_file);
    EXPECT_EQ(list.Rec.Max_Date, 20);

    // Another input type adds nothing, and says yes.
    TMorph_List empty;
    empty.Create_Stream();
    EXPECT_TRUE(Fill_Morph_List(nullptr, 3, "", "", 0, 0, 0, 0, 0, empty));
    EXPECT_EQ(empty.Population(), 0);
}

TEST_F(Morph_Fill, DatasheetRowsAreAppendedInRowOrderWithoutDisabledOnes)
{
    TSuperGrid sheet;
    sheet.Clear(6, 5);
    sheet.NumericFormat.ShortDateFormat = "yyyy-MM-dd";
    sheet.NumericFormat.DateSeparator = "-";
    // The disabled row's file exists too, so only its switch can keep it out.
    for (const char* f : {"one.VnGrd", "off.VnGrd", "two.VnGrd"}) std::ofstream(project_folder + f) << "x";
    // Dates are written in the sheet's own format, so that the fill can read them back to the same
    // values.
    const auto day = [&sheet](int m, int d) { return Date_To_Text(EncodeDate(2024, m, d), sheet.NumericFormat); };
    const std::string rows[][3] = {{"one.VnGrd", day(1, 1), day(1, 31)},
                                   {"off.VnGrd", day(2, 1), ""},
                                   {"two.VnGrd", day(3, 1), ""}};
    // One row more than is filled; the blank last row must add no record.
    sheet.SetRowCount(sheet.FixedRows() + 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!rows[r][c].empty()) sheet.Add(2 + c, sheet.FixedRows() + r, rows[r][c]);
    // Column 1 holds the row's switch, and "0" turns off the second row.
    sheet.Set_Cell(1, sheet.FixedRows() + 1, "0");
    list.Add("kept.VnGrd", 1, 1);
    ASSERT_TRUE(Fill_Morph_List(&sheet, 2, "", "", 0, 0, 2, 3, 4, list)) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(list.Population(), 3);
    // Names from the sheet come back with the project folder in front, while the one added
    // directly stays as given. A blank end date reads as 0.
    const struct {
        std::string file;
        TDateTime start, end;
    } expected[] = {{"kept.VnGrd", 1, 1},
                    {project_folder + "one.VnGrd", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)},
                    {project_folder + "two.VnGrd", EncodeDate(2024, 3, 1), 0}};
    for (int i = 0; i < 3; ++i) {
        list.Load(i);
        EXPECT_EQ(list.Rec.File_Name, expected[i].file) << i;
        EXPECT_EQ(list.Rec.Min_Date, expected[i].start) << i;
        EXPECT_EQ(list.Rec.Max_Date, expected[i].end) << i;
    }
}

}  // namespace
