// Command output files: automatic names, the file name of an output kind, the output
// datasheet with the dimensions prompt, and the datasheet's text lines and their encodings.

#include "commands/Output_Files.h"

#include "boreholes/Project_Dimensions_Prompt.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/commands/Source_Test_Env.h"

#include <gtest/gtest.h>

namespace {

// Adds to the data-source environment a way to create existing files and to turn a datasheet into
// text lines. The dimensions window is a global hook, so it is removed after each test.
class Output_Files : public Source_Env {
protected:
    void TearDown() override
    {
        // The hook installed by a test refers to a local variable of that test and must not
        // outlive it.
        Set_Output_Dimensions_Window(nullptr);
        Source_Env::TearDown();
    }
    // Only the existence of the file matters to the naming, so one byte will do.
    void Touch(const std::string& name) { Write_Bytes(project_folder + name, "x"); }
    static std::vector<std::string> Lines_Of(const TSuperGrid& g, char delimiter, bool quotes, bool titles,
                                             bool remove_commas = false)
    {
        std::vector<std::string> lines;
        TFormat_Converter::SuperGrid_2_StringList(g, lines, delimiter, quotes, titles, remove_commas);
        return lines;
    }
};

TEST_F(Output_Files, UniqueNamesCountOnPastNinetyNine)
{
    // The lowest free number is taken and padded to two digits: nothing there gives 01, and with
    // 01 and 02 present the next is 03.
    EXPECT_EQ(Unique_Output_Name("TABLE", "VnDat"), project_folder + "TABLE_01.VnDat");
    Touch("TABLE_01.VnDat");
    Touch("TABLE_02.VnDat");
    EXPECT_EQ(Unique_Output_Name("TABLE", "VnDat"), project_folder + "TABLE_03.VnDat");
    // Takes up 03 to 99 with the same padding. The number then grows to three digits instead of
    // starting again or failing.
    for (int i = 3; i <= 99; ++i) Touch("TABLE_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".VnDat");
    EXPECT_EQ(Unique_Output_Name("TABLE", "VnDat"), project_folder + "TABLE_100.VnDat");
}

TEST_F(Output_Files, FileNameOfAnOutputKind)
{
    Open_Catalogue();
    struct Case {
        const char* file;
        std::string expected;
    };
    // An empty setting or a bare extension falls back to Untitled, a bare file name is placed in
    // the project folder, and a full path is kept as it is.
    const Case cases[] = {
        {"", project_folder + "Untitled.csv"},
        {".csv", project_folder + "Untitled.csv"},
        {"report.csv", project_folder + "report.csv"},
        {"/elsewhere/report.csv", "/elsewhere/report.csv"},
    };
    for (const Case& c : cases) {
        Write_Opt_String(nullptr, "LEDGER", "OUTPUT_CSV_FILE", c.file);
        EXPECT_EQ(Output_File_Name("LEDGER", "csv", 175), c.expected) << c.file;
    }
    // The automatic name wins over the file name still set by the last case. It is built from the
    // root name of command 175, not from the section, and the extension is lower case although the
    // kind is passed as CSV.
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV_AUTOMATIC", true);
    EXPECT_EQ(Output_File_Name("LEDGER", "CSV", 175), project_folder + "CSV2TY_01.csv");
}

TEST_F(Output_Files, OutputDatasheetIsSavedOrTitledAndTheDimensionsAreOffered)
{
    TSuperGrid g;
    Fill(g, {{"1", "2"}});
    Write_Opt_Bool(nullptr, "TABLE", "OUTPUT_VNDAT_SAVE", true);
    Write_Opt_Bool(nullptr, "TABLE", "OUTPUT_VNDAT_AUTOMATIC", true);
    const std::string section = "TABLE";
    {
        TScriptedDialogs dialogs;
        // No window is installed yet, so the Yes ends in the error line checked below, while the
        // datasheet itself is still saved.
        dialogs.Expect(TDialogKind::dkMessage, "update the project dimensions based on this new data", mrYes);
        Save_Output_Datasheet(175, g, &section);
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked().at(0).Caption, "Update Project Dimensions");
    }
    EXPECT_TRUE(std::filesystem::exists(project_folder + "TABLE_01.VnDat"));
    EXPECT_TRUE(log.Has_Line_Containing("Error: The project dimensions window is not built yet."));

    // With the window installed a Yes opens it; No leaves it closed.
    std::vector<bool> opened;
    Set_Output_Dimensions_Window([&](bool flag) { opened.push_back(flag); });
    // With saving off the sheet only receives a file name as its title. The automatic switch is
    // still on, yet no TABLE_02 may appear.
    Write_Opt_Bool(nullptr, "TABLE", "OUTPUT_VNDAT_SAVE", false);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "project dimensions", mrYes);
        dialogs.Expect(TDialogKind::dkMessage, "project dimensions", mrNo);
        Save_Output_Datasheet(175, g, &section);
        Save_Output_Datasheet(175, g, &section);
        dialogs.Verify();
    }
    // One element: the Yes opened the window once, with the flag false, and the No added nothing.
    EXPECT_EQ(opened, std::vector<bool>{false});
    EXPECT_EQ(g.File_Name, project_folder + "untitled.vnDat");
    EXPECT_FALSE(std::filesystem::exists(project_folder + "TABLE_02.VnDat"));

    // Batch mode asks nothing.
    DNA->Set_Batch_Mode(true);
    {
        // No answer is scripted here, because batch mode must not get as far as asking.
        TScriptedDialogs dialogs;
        Save_Output_Datasheet(175, g, &section);
        EXPECT_TRUE(dialogs.Asked().empty());
    }
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Output_Files, EncodingIsUtf8WithItsMarkOnlyWhenNeeded)
{
    const std::string accented = tmp.file("accented.txt");
    const std::string plain = tmp.file("plain.txt");
    TSuperGrid g;
    // The accented letter is the two bytes C3 A9 in UTF-8. This one character outside ASCII is
    // what makes the file start with the mark.
    Fill(g, {{"Caf\xC3\xA9", "1"}, {"Tea", "2"}});
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_Unicode_File(g, lines, ',', false, false, false, accented);
    // The literal is split after the mark because a hexadecimal escape takes in every hex digit
    // that follows, and C, a and f are all hex digits.
    EXPECT_EQ(Read_Bytes(accented), "\xEF\xBB\xBF" "Caf\xC3\xA9,1\r\nTea,2\r\n");
    EXPECT_EQ(Python_CSV_Rows(accented), (TText_Table{{"Caf\xC3\xA9", "1"}, {"Tea", "2"}}));

    TSuperGrid p;
    Fill(p, {{"Cafe", "1"}});
    lines.clear();
    SuperGrid_2_Unicode_File(p, lines, ',', true, false, false, plain);
    const std::string bytes = Read_Bytes(plain);
    EXPECT_EQ(bytes, "\"Cafe\",\"1\"\r\n");
    // The cast matters where char is signed: a byte of 128 or more would be negative there and
    // pass the comparison.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));

    // An unusable name is an error line and writes nothing.
    TFormat_Converter::StringList_2_Unicode_File({"a"}, tmp.file("no/such/folder.txt"));
    EXPECT_TRUE(log.Has_Line_Containing(
        "Error: Unable to save Unicode text file because the output folder does not exist: "));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("no")));
}

TEST_F(Output_Files, LinesLeaveOutDisabledRowsAndQuoteTitlesHoldingTheDelimiter)
{
    TSuperGrid g;
    g.Define_Column(2, "Name, first", ctTEXT, Units_Undefined, taLeftJustify);
    g.Define_Column(3, "Amount", ctTEXT, Units_Undefined, taRightJustify);
    Fill(g, {{"a,b", "1,234"}, {"off", "9"}, {"c \"q\"", "5"}});
    // Switches off the second row, the one holding "off", which is then missing from every result
    // below.
    g.Set_Row(2, false);
    // Without quoting, a title that holds the delimiter is quoted all the same, while the value
    // a,b is written bare.
    EXPECT_EQ(Lines_Of(g, ',', false, true), (std::vector<std::string>{"\"Name, first\",Amount", "a,b,1,234", "c \"q\",5"}));
    // Removing commas changes the values, so a,b becomes ab and 1,234 becomes 1234, but not the
    // titles. Quotes inside a quoted value are doubled.
    EXPECT_EQ(Lines_Of(g, ',', true, true, true),
              (std::vector<std::string>{"\"Name, first\",\"Amount\"", "\"ab\",\"1234\"", "\"c \"\"q\"\"\",\"5\""}));
    EXPECT_EQ(Lines_Of(g, TFormat_Converter::One_Value_Per_Line, false, false),
              (std::vector<std::string>{"a,b", "1,234", "c \"q\"", "5"}));
    // Two titles and the four values of the two enabled rows make 6 lines.
    EXPECT_EQ(Lines_Of(g, TFormat_Converter::One_Value_Per_Line, false, true).size(), 6u);

    // Only as needed: what a reader would misread, and empty values between blanks.
    TSuperGrid s;
    // The delimiter is a blank, so "one two" needs quotes to stay one value, and the empty value
    // is written as a pair of quotes because it would otherwise vanish between two blanks.
    Fill(s, {{"one two", "", "3"}});
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(s, lines, ' ', TValue_Quoting::As_Needed, false, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"\"one two\" \"\" 3"}));
}

TEST_F(Output_Files, UnitsLineAndEmptySheet)
{
    // With this personality a second heading line follows the titles. It gives the unit where the
    // column has one, Meters for Depth, and otherwise the column type.
    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(2, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(3, "Colour", ctCOLOR, Units_Undefined, taRightJustify);
    g.Define_Column(4, "Rock", ctTEXT, Units_Undefined, taLeftJustify);
    Fill(g, {{"1.5", "255", "Sand"}});
    EXPECT_EQ(Lines_Of(g, ';', false, true),
              (std::vector<std::string>{"Depth;Colour;Rock", "Meters;COLOR;TEXT", "1.5;255;Sand"}));

    TSuperGrid empty;
    // An empty sheet logs an error and returns without touching the caller's list, so the line
    // already there survives.
    std::vector<std::string> lines{"kept"};
    TFormat_Converter::SuperGrid_2_StringList(empty, lines, ',', false, true, false);
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.Has_Line_Containing("Error: The current data grid is empty."));
}

}  // namespace
