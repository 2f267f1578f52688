// The name rules of the file-name box, the texts and layout of the wizard header, the
// magnifier's source area, and the help topics and program resources.

#include "tests/settings/Settings_Env.h"

#include "settings/File_Edit_Names.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"
#include "settings/Wizard_Header_Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

TEST(FileEditNames, ShortInsideTheInitialFolderFullOutside)
{
    EXPECT_EQ(File_Edit_Shown_Text("/P/a.grd", "/P"), "a.grd");
    EXPECT_EQ(File_Edit_Shown_Text("/p/a.grd", "/P/"), "a.grd") << "folders compare without case";
    EXPECT_EQ(File_Edit_Shown_Text("/Q/a.grd", "/P"), "/Q/a.grd");
    EXPECT_EQ(File_Edit_Shown_Text("a.grd", "/P"), "a.grd") << "a bare name is shown as it is";
    EXPECT_EQ(File_Edit_Shown_Text("", "/P"), "");
    EXPECT_TRUE(In_Initial_Folder("/p/sub/../a", "/p/sub/.."));

    struct Case {
        const char* box;
        const char* initial;
        const char* ext;
        const char* name;
    };
    const Case cases[] = {
        {"a.grd", "/P", "", "/P/a.grd"},
        {"pic", "/P", ".tif", "/P/pic.tif"},
        {"my.data/pic", "/P", ".tif", "my.data/pic.tif"},
        {"/Q/pic", "/P", "tif", "/Q/pic.tif"},
        {"pic", "", ".tif", "pic.tif"},
        {"pic.png", "/P", ".tif", "/P/pic.png"},
        {"", "/P", ".tif", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(File_Edit_Filename(c.box, c.initial, c.ext), c.name) << c.box;

    EXPECT_EQ(File_Edit_Leave_Text("pic", ".tif"), "pic.tif");
    EXPECT_EQ(File_Edit_Leave_Text("my.data/pic", ".tif"), "my.data/pic") << "a dot anywhere keeps the text";
    EXPECT_EQ(File_Edit_Leave_Text("", ".tif"), "");
    EXPECT_EQ(File_Edit_Leave_Text("pic", ""), "pic");
}

TEST(WizardHeaderTexts, PagesCaptionsAndLayout)
{
    const std::vector<std::string> captions{"One", "Two", "Three"}, comments{"c1", "c2", "c3"};
    TWizard_Header_Texts t = Wizard_Header_Texts(captions, comments, 5);
    EXPECT_EQ(t.Caption, "Three") << "past the list: the last entry";
    EXPECT_EQ(t.Comment, "c3");
    t = Wizard_Header_Texts(captions, comments, -1);
    EXPECT_EQ(t.Caption, "One");
    EXPECT_EQ(t.Page_No, 0) << "-1 is kept as 0";
    t = Wizard_Header_Texts(captions, comments, -4);
    EXPECT_EQ(t.Caption, "One");
    EXPECT_EQ(t.Page_No, -4);
    t = Wizard_Header_Texts({}, {}, 1);
    EXPECT_EQ(t.Caption, "Caption");
    EXPECT_EQ(t.Comment, "Some comment text");
    EXPECT_EQ(Wizard_Header_Symbol("Jolly"), "J");
    EXPECT_EQ(Wizard_Header_Symbol("\xC3\xA9t\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(Wizard_Header_Text_Rect(400, 60), (TRect{20, 8, 340, 55}));
    EXPECT_EQ(Wizard_Header_Symbol_Box(400, 60), (TRect{350, 5, 395, 55}));
    const TPoint glyph = Wizard_Header_Glyph_At(400, 60, 32, 32);
    EXPECT_EQ(glyph.X, 360);
    EXPECT_EQ(glyph.Y, 14);
}

TEST(MagnifierArea, TheCentralPartOfTheWindowsArea)
{
    EXPECT_EQ(Magnifier_Source_Rect(100, 50, 300, 300, 0, 0, 4), (TRect{212, 162, 287, 237})) << "4X: the central 75 x 75";
    EXPECT_EQ(Magnifier_Source_Rect(100, 50, 300, 300, 0, 0, 2), (TRect{175, 125, 325, 275}));
    EXPECT_EQ(Magnifier_Source_Rect(100, 50, 300, 300, 0, 0, 0.5), (TRect{-50, -100, 550, 500})) << "0.5X: twice the area";
    EXPECT_EQ(Magnifier_Source_Rect(100, 50, 300, 300, 40, 10, 3), (TRect{240, 160, 340, 260})) << "plus the scroll position";
}

TEST(HelpTopics, AddressesOfTopics)
{
    EXPECT_EQ(Help_Topic_Address("https://h/", "index.htm"), "https://h/index.htm");
    EXPECT_EQ(Help_Topic_Address("https://h/", "grid"), "https://h/grid.htm");
    EXPECT_EQ(Help_Topic_Address("https://h/", ".htm"), "https://h/.htm.htm") << "an extension at the start counts not";
    EXPECT_EQ(Help_Topic_Address("https://h/", "a.HTML"), "https://h/a.HTML");
}

class Help_Resources : public Settings_Env {};

TEST_F(Help_Resources, ResourcesAreFilesOfTheTablesFolder)
{
    Clear_Help_Base_Address();
    EXPECT_EQ(Help_Base_Address(), "") << "no address is built in";
    Write_Opt_String(nullptr, "SYS", "HELP_BASE_ADDRESS", "https://other/");
    EXPECT_EQ(Help_Base_Address(), "") << "held for the run";
    Clear_Help_Base_Address();
    EXPECT_EQ(Help_Base_Address(), "https://other/");
    Clear_Help_Base_Address();

    dna->Set_Tables_Folder(tmp.dir() + "tables");
    std::filesystem::create_directories(tmp.dir() + "tables/resources");
    Write_Bytes(tmp.dir() + "tables/resources/LIST.txt", "one\r\ntwo\r\n");
    Write_Bytes(tmp.dir() + "tables/resources/DOC.txt", "<root><a/></root>");
    std::vector<std::string> lines{"old"};
    EXPECT_TRUE(Load_Resource_Lines("LIST", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(Load_Resource_Lines("NONE", lines));
    std::unique_ptr<pugi::xml_document> doc;
    EXPECT_TRUE(Load_Resource_Xml("DOC", doc));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->child("root").child("a"));
    EXPECT_FALSE(Load_Resource_Xml("NONE", doc));
    EXPECT_FALSE(doc);
    EXPECT_EQ(Program_Resource_File("LIST", "PNG"), "");
}

TEST(ShippedResources, TheWindowsHelpPagesAreInstalled)
{
    for (const char* name : {"DATA_FILL_01", "MEMORY_WARNING_01"})
        EXPECT_TRUE(std::filesystem::exists(std::string(VN_TABLES_DIR) + "/resources/" + name + ".txt")) << name;
}
