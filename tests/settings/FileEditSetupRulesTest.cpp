/*
 * Checks the table of file kinds and the text rules that file edits use for extensions, filters,
 * titles, names and the project folder. The functions take plain texts and keep no state between
 * calls, so neither a fixture nor an order of calls is needed.
 */
#include "core/File_Kind_Table.h"
#include "settings/File_Edit_Setup_Rules.h"

#include <gtest/gtest.h>

TEST(File_Kinds, TheTableOfFiftyNineKindsInItsOrder)
{
    const auto& kinds = File_Kind_Table();
    // Asserted, because the fixed positions below would read past the end of a shorter table.
    ASSERT_EQ(kinds.size(), 59u);
    EXPECT_STREQ(kinds[5].Key, "CSV");
    EXPECT_STREQ(kinds[49].Key, "TEXT");
    EXPECT_STREQ(kinds[56].Key, "XLS");
    ASSERT_NE(Find_File_Kind("ppg"), nullptr);
    EXPECT_STREQ(Find_File_Kind("ppg")->Extension, "jpg");
    // "JPG" is the extension of the kind found above, not a key, so the lookup gives null.
    EXPECT_EQ(Find_File_Kind("JPG"), nullptr);
    EXPECT_STREQ(Find_File_Kind_By_Filter("grid models (*.vngrd)|*.vngrd|vantrel 15 grid (*.grd)|*.grd")->Key, "GRID");
}

TEST(File_Edit_Setup_Rules, ExtensionsFiltersTitlesAndFolders)
{
    EXPECT_EQ(Filter_Default_Ext("Bitmap (*.bmp)|*.bmp"), ".bmp");
    EXPECT_EQ(Filter_Default_Ext("BITMAP (*.BMP)|*.BMP"), ".bmp") << "filters compare without case";
    EXPECT_EQ(Filter_Default_Ext("Data (*.dat)|*.dat"), "") << "no file kind: an input edit has no default extension";
    EXPECT_EQ(Output_Default_Ext("Data (*.dat)|*.dat"), ".dat") << "an output edit takes the first *. pattern";
    // Dot plus three letters: ".VnGrd" is cut to ".VnG".
    EXPECT_EQ(Output_Default_Ext("Grids (*.VnGrd)|*.VnGrd"), ".VnG") << "four characters from the dot";
    EXPECT_EQ(Output_Default_Ext("Comma Separated Files (*.csv)|*.csv"), ".csv");
    EXPECT_EQ(Output_Default_Ext("All Files (*.*)|*.*"), "");
    EXPECT_EQ(Output_Default_Ext("Pictures"), "");

    EXPECT_EQ(With_All_Files_Filter("Text Files (*.txt)|*.txt"), "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // The existing entry is recognised without case and comes back in the standard spelling.
    EXPECT_EQ(With_All_Files_Filter("all files (*.*)|*.*"), "All Files (*.*)|*.*") << "never doubled";
    EXPECT_EQ(With_All_Files_Filter(""), "All Files (*.*)|*.*");

    EXPECT_EQ(Input_File_Title("Grid"), "Select Existing Grid ...");
    // A name that already ends in "file" does not get a second "File"; "Grid" does.
    EXPECT_EQ(Output_File_Title("Results file"), "Enter Results file Name ...");
    EXPECT_EQ(Output_File_Title("Grid"), "Enter Grid File Name ...");

    EXPECT_EQ(Output_Initial_Name("/p/Wells/.CSV", ".csv", "/p/Wells/"), "/p/Wells/untitled.csv") << "a name that is only the extension";
    EXPECT_EQ(Output_Initial_Name("a.csv", ".csv", "/p/Wells/"), "a.csv");
    EXPECT_EQ(Output_Initial_Name("", "", "/p/Wells/"), "");
    // The extension is appended, not exchanged; a name that already ends in it, in whatever case,
    // stays as it is.
    EXPECT_EQ(Output_Exit_Name("/p/report.txt", ".csv"), "/p/report.txt.csv");
    EXPECT_EQ(Output_Exit_Name("/p/report.CSV", ".csv"), "/p/report.CSV");
    EXPECT_EQ(Output_Exit_Name("", ".csv"), "");

    EXPECT_FALSE(Outside_Project_Folder("/p/Wells/a.csv", "/p/Wells/"));
    // Folder parts are compared without case.
    EXPECT_FALSE(Outside_Project_Folder("/P/WELLS/a.csv", "/p/Wells/"));
    EXPECT_TRUE(Outside_Project_Folder("/p/Wells/sub/a.csv", "/p/Wells/")) << "only the exact project folder is inside";
    EXPECT_TRUE(Outside_Project_Folder("/q/a.csv", "/p/Wells/"));
    EXPECT_FALSE(Outside_Project_Folder("a.csv", "/p/Wells/")) << "no folder part";
}
