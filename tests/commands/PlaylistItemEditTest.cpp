// What the playlist page does to the list without its windows: the merge of an item editor's
// recorded lines, the settings snapshot around it, the summary report (an RTF document read
// back by unrtf, never replacing a file without asking), the command script export and the
// menu-file import that keep the list's own name, edit-as-text of the whole list or of the
// selection, drops from command menus and the report-text captions.

#include "commands/Playlist_Files.h"
#include "commands/Playlist_Item_Edit.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Page_Actions.h"
#include "commands/Playlist_Report_Text.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// The merge matches lines by their first two words, ignoring case, so this test fixes that key
// first and then the merge built on it.
TEST(Playlist_Item_Merge, FirstTwoWordsAndTheMergeRule)
{
    // Only the first two words count and the value is cut off; a line of one or two words comes
    // back whole.
    EXPECT_EQ(First_Two_Words("GRID X_MIN 3 4"), "GRID X_MIN");
    EXPECT_EQ(First_Two_Words("GRID X_MIN"), "GRID X_MIN");
    EXPECT_EQ(First_Two_Words("GRID"), "GRID");

    // Expected is the complete content after the merge, so a line in the wrong place fails just as
    // a wrong value does.
    struct TCase {
        const char* Name;
        Lines Old, Recorded, Expected;
    };
    // In the first case "grid x_min 2" finds "GRID X_MIN 1" and replaces the whole line, so the
    // recorded spelling wins. In the third, "A B 9" takes position 0 and the later "A B 2" and "a
    // b 3" are removed, while "C D 1" stays.
    const TCase cases[] = {
        {"matching lines take the new value; unmatched old lines stay",
         {"GRID X_MIN 1", "OLD KEPT yes", "GRID X_MAX 9"},
         {"grid x_min 2", "GRID X_MAX 8"},
         {"grid x_min 2", "OLD KEPT yes", "GRID X_MAX 8"}},
        {"new keys go to the end in reverse order of recording",
         {"A B 1"},
         {"NEW ONE 1", "A B 2", "NEW TWO 2"},
         {"A B 2", "NEW TWO 2", "NEW ONE 1"}},
        {"the first duplicate takes the line, the others go",
         {"A B 1", "C D 1", "A B 2", "a b 3"},
         {"A B 9"},
         {"A B 9", "C D 1"}},
        {"blank recorded lines change nothing",
         {"A B 1"},
         {"", "   "},
         {"A B 1"}},
        {"a line of one word matches only that word",
         {"FLAG", "FLAG ON 1"},
         {"FLAG"},
         {"FLAG", "FLAG ON 1"}},
    };
    for (const TCase& c : cases) {
        Lines content = c.Old;
        // The merge changes its first argument in place, so each case works on a copy of its old
        // lines.
        Merge_Recorded_Lines(content, c.Recorded);
        EXPECT_EQ(content, c.Expected) << c.Name;
    }
    // A static local can be used by the lambda below without a capture.
    static int steps = 0;
    Lines content{"A B 1"};
    Merge_Recorded_Lines(content, {"A B 2", "", "C D 3"}, [] { ++steps; });
    // The callback runs for blank recorded lines too: "A B 2", "" and "C D 3" make three calls,
    // although only two of them change the content.
    EXPECT_EQ(steps, 3);
}

TEST(Playlist_Item_Merge, UpdateFramesLeavesTheSpecialItemsAlone)
{
    // The streamed number names the command that failed, as the loop would otherwise report the
    // same source line for each of them.
    for (unsigned c : {88u, 158u, 456u, 488u, 497u, 917u, 989u, 633u, 635u, 659u, 747u, 797u})
        EXPECT_TRUE(Update_Frames_Skips(c)) << c;
    for (unsigned c : {57u, 190u, 740u, 533u}) EXPECT_FALSE(Update_Frames_Skips(c)) << c;
}

// GoogleTest builds a new fixture object for each test, so the list starts empty every time and no
// test depends on the items of another.
class Playlist_Page_Actions : public Output_Env {
protected:
    // The title is passed for both text arguments, so a test that later finds caption and main
    // parameter different knows that the code under test changed one of them.
    void Add(std::uint32_t Command, const std::string& Title, Lines Content = {}, bool Checked = true)
    {
        items.Add_Ingredient_To_List(Command, Title, Title, Checked, Content);
    }
    // Collects the main parameters in list order, which lets a test check order, count and names
    // with one comparison.
    Lines Titles() const
    {
        Lines t;
        for (int i = 0; i < items.Count(); ++i) t.push_back(items.Ingredients(i)->Main_Parameter);
        return t;
    }
    TPlaylist_Items items;
};

TEST_F(Playlist_Page_Actions, SnapshotPutsBothFilesBackButKeepsTheThreeSystemKeys)
{
    // SHOW_ERRORS starts switched on, so that finding it off at the end proves the later change
    // outlived the restore.
    Write_Opt_String(nullptr, "SYS", "SHOW_ERRORS", "1");
    Write_Opt_String(nullptr, "GRID", "X_MIN", "1");
    Write_Opt_Bool(nullptr, "PROJECT", "SOMETHING", true);
    const Lines global_before = DNA->Global_INI->GetStrings();
    const Lines project_before = Project->Ini()->GetStrings();

    TPlaylist_INI_Snapshot snap;
    snap.Restore();  // nothing taken: nothing happens
    EXPECT_EQ(DNA->Global_INI->GetStrings(), global_before);
    // Settings written from here on are what Restore has to undo.
    snap.Take();
    TIngredient item;
    item.Set_Command(345);
    item.Content = {"GRID X_MIN 5", ": a comment", "", "IDATA_RESAMPLE OTHER 2"};
    // The resets run before the item's own lines are written, so a line in the content has the
    // last word over a reset.
    Apply_Item_Pre_Run_Resets(item);
    Write_Item_Options(item);
    EXPECT_EQ(Read_Opt_String("GRID", "X_MIN", ""), "5");
    // No content line names LENGTH_WEIGHTED, so this false does not come from the item's text; the
    // default of true shows that a value really was stored.
    EXPECT_FALSE(Read_Opt_Bool("IDATA_RESAMPLE", "LENGTH_WEIGHTED", true));
    // Two system keys that must survive the restore are changed here, along with a project key
    // that must go back.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", false);
    Write_Opt_String(nullptr, "PROJECT", "SOMETHING", "changed");
    snap.Restore();
    // Restoring uses the snapshot up. A further Restore would find nothing taken, as in the call
    // at the top, so each round needs its own Take.
    EXPECT_FALSE(snap.Taken());
    EXPECT_EQ(Read_Opt_String("GRID", "X_MIN", ""), "1");
    EXPECT_EQ(Project->Ini()->GetStrings(), project_before);
    // The defaults are the opposite of the expected values, so a key lost in the restore fails
    // here instead of passing by accident.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_ERRORS", true));
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_HELP", true));
}

TEST_F(Playlist_Page_Actions, SummaryReportIsRtfAndReplacesAFileOnlyWhenAllowed)
{
    // The titles are chosen for what RTF makes difficult: braces and backslashes are its control
    // characters and must be escaped, and the accented letter lies outside ASCII.
    Add(158, "01 Start");
    Add(57, "Grid of Café");
    Add(95, "Contour {braces} \\ back");
    const std::string file = Summary_Report_File();
    // A list without a file name gives a report called "Untitled" in the project folder.
    EXPECT_EQ(file, project_folder + "Untitled.RTF");

    ASSERT_TRUE(Export_Summary_Report(items, file));
    const std::string rtf = Read_Bytes(file);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
    // The unrtf program has to be installed on the machine that runs the test. An independent
    // reader shows that the escaping is valid RTF and not merely what the writer meant.
    const TProgramResult text = RunProgram("unrtf", {"--text", file});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    for (const char* title : {"01 Start", "Contour {braces} \\ back"})
        EXPECT_NE(text.out.find(title), std::string::npos) << text.out;
    // HTML output names the accented letter as an entity, so the check does not hang on the
    // character set of unrtf's plain text.
    EXPECT_NE(RunProgram("unrtf", {"--html", file}).out.find("Caf&eacute;"), std::string::npos);
    ASSERT_EQ(opened, Lines{file});

    // An existing file: No keeps it as it was and opens nothing; Yes replaces it.
    Write_Bytes(file, "keep me");
    {
        // Each block scripts one answer, and its end removes that script before the next one is
        // set up. Verify checks that the question was really asked.
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Untitled.RTF", mrNo);
        EXPECT_FALSE(Export_Summary_Report(items, file));
        answers.Verify();
    }
    EXPECT_EQ(Read_Bytes(file), "keep me");
    // The one entry is still that of the first export; a refused replacement must not open the old
    // file.
    EXPECT_EQ(opened.size(), 1u);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Untitled.RTF", mrYes);
        EXPECT_TRUE(Export_Summary_Report(items, file));
        answers.Verify();
    }
    EXPECT_EQ(Read_Bytes(file).rfind("{\\rtf1", 0), 0u);

    // A file that cannot be written is logged and nothing opens.
    const std::string blocked = project_folder + "no-such-folder/Untitled.RTF";
    EXPECT_FALSE(Export_Summary_Report(items, blocked));
    EXPECT_TRUE(Logged("Error: Unable to create report (" + blocked +
                       ").  File may be open within another program (e.g. Microsoft Word)."));
    // Of the four exports only the first and the one answered Yes opened a file, which makes two.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Playlist_Page_Actions, ExportAndImportKeepTheListsOwnName)
{
    Add(57, "Grid", {"GRID X_MIN 1"});
    Add(747, "Stop");
    items.Playlist_File_Name = project_folder + "Main.VnPlaylist";
    // The list is marked as modified before the export, because writing a script is not saving the
    // playlist and must leave that mark standing.
    items.Mark_Modified();
    const std::string script = project_folder + "Main.VnCmd";
    ASSERT_TRUE(Export_Command_Script(items, script));
    EXPECT_EQ(items.Playlist_File_Name, project_folder + "Main.VnPlaylist");
    EXPECT_TRUE(items.Has_Unsaved_Changes());

    TPlaylist_Items back;
    // Reading the script into a second list shows that the item order and the content lines
    // survive the trip through the file.
    Load_Playlist(back, script, false, false);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Ingredients(0)->Content, Lines{"GRID X_MIN 1"});

    // Importing into an empty list: the items arrive, the name and the last-playlist setting stay.
    TPlaylist_Items target;
    target.Playlist_File_Name = project_folder + "Own.VnPlaylist";
    // The setting gets the list's own name first, so the check after the import would notice the
    // script's name being stored over it.
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", target.Playlist_File_Name);
    Import_Menu_File(target, script);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Playlist_File_Name, project_folder + "Own.VnPlaylist");
    EXPECT_EQ(Read_Opt_String("KVCL", "FILE_NAME", ""), project_folder + "Own.VnPlaylist");
    // The imported items are not in the list's own file yet, so the list has to count as changed.
    EXPECT_TRUE(target.Has_Unsaved_Changes());
}

TEST_F(Playlist_Page_Actions, EditedTextReplacesTheListOrTheSelectionInPlace)
{
    Add(57, "A");
    Add(57, "B");
    Add(57, "C");
    Add(57, "D");
    items.Playlist_File_Name = project_folder + "Survey.VnPlaylist";
    // The name shown is the file name without folder and extension, in single quotes; a list with
    // no file name gets a fixed text.
    EXPECT_EQ(Playlist_List_Name(items), "'Survey' Playlist");
    TPlaylist_Items unnamed;
    EXPECT_EQ(Playlist_List_Name(unnamed), "Unnamed Playlist");

    // B and D selected; the text gives three items: two take their places, one stays at the end.
    items.Entry(1).Selected = items.Entry(3).Selected = true;
    // A second list supplies the text, so the test feeds in the format that the export itself
    // produces.
    TPlaylist_Items source;
    source.Add_Ingredient_To_List(57, "X", "X", true, Lines{});
    source.Add_Ingredient_To_List(57, "Y", "Y", true, Lines{});
    source.Add_Ingredient_To_List(57, "Z", "Z", true, Lines{});
    Replace_Selected_From_Text(items, Build_Script_Lines(source, false));
    // The selected places are filled in order: X replaces B at index 1 and Y replaces D at index
    // 3. Z finds no selected place left and is appended at index 4, while A and C do not move.
    EXPECT_EQ(Titles(), (Lines{"A", "X", "C", "Y", "Z"}));
    EXPECT_TRUE(items.Entry(1).Selected && items.Entry(3).Selected);
    // The replacements stay selected, but the surplus item at index 4 does not become part of the
    // selection.
    EXPECT_FALSE(items.Entry(0).Selected || items.Entry(2).Selected || items.Entry(4).Selected);

    // This call ignores the selection and replaces all five items, yet the list keeps its file
    // name and so still belongs to the same playlist file.
    Replace_Items_From_Text(items, Build_Script_Lines(source, false));
    EXPECT_EQ(Titles(), (Lines{"X", "Y", "Z"}));
    EXPECT_EQ(items.Playlist_File_Name, project_folder + "Survey.VnPlaylist");
    EXPECT_TRUE(items.Has_Unsaved_Changes());
}

TEST_F(Playlist_Page_Actions, DroppedCommandsLandWhereDroppedWithUniqueTitles)
{
    Add(57, "First");
    Add(57, "Second");
    // Position 1 puts the new item between "First" and "Second"; it then becomes the current and
    // the selected one.
    ASSERT_TRUE(Drop_Menu_Command(items, 747, 1));
    ASSERT_EQ(items.Count(), 3);
    const std::string stop_title = items.Ingredients(1)->Main_Parameter;
    EXPECT_EQ(items.Entry(1).Caption, stop_title);
    EXPECT_EQ(items.Current, 1);
    EXPECT_TRUE(items.Entry(1).Selected && !items.Entry(0).Selected);
    // Position -1 appends, here at index 3. The title is already taken by the first drop, so "
    // (1)" is added to keep it unique.
    ASSERT_TRUE(Drop_Menu_Command(items, 747, -1));
    EXPECT_EQ(items.Ingredients(3)->Main_Parameter, stop_title + " (1)");

    ASSERT_TRUE(Drop_Menu_Command(items, 740, 0));
    // A dropped command can arrive with starting content. The value is empty here, and the two
    // trailing spaces are part of the line that is compared.
    EXPECT_EQ(items.Ingredients(0)->Content, Lines{"GENERAL SQL_STMNT  "});
    ASSERT_TRUE(Drop_Menu_Command(items, 933, -1));
    const Lines subsite = items.Ingredients(items.Count() - 1)->Content;
    ASSERT_EQ(subsite.size(), 4u);
    EXPECT_EQ(subsite[0], "SUBSITE_DIMENSIONS ENABLE_BOREHOLES 1");
    EXPECT_EQ(subsite[1], "SUBSITE_DIMENSIONS DISABLE_BOREHOLES 0");
    ASSERT_TRUE(Drop_Menu_Command(items, 931, -1));
    // Twelve lines equal four values, minimum, maximum, spacing and nodes, for each of three axes.
    EXPECT_EQ(items.Ingredients(items.Count() - 1)->Content.size(), 12u);
}

TEST_F(Playlist_Page_Actions, ReportTextCaptionsAndHints)
{
    struct TCase {
        Lines Paragraphs;
        std::string Caption;
    };
    // Paragraphs are joined with two spaces. Forty characters are cut to 36 plus three dots, while
    // exactly 36 stay whole, so the cut begins at 37.
    const TCase cases[] = {
        {{"Über den Berg", "line two"}, "Über den Berg  line two"},
        {{std::string(40, 'x')}, std::string(36, 'x') + "..."},
        {{std::string(36, 'y')}, std::string(36, 'y')},
    };
    for (const TCase& c : cases) {
        // The flag starts false, so the true expected below must have been set by the call.
        bool decoded = false;
        EXPECT_EQ(Report_Text_Caption(Report_Text_Lines(c.Paragraphs, false, false), decoded), c.Caption);
        EXPECT_TRUE(decoded);
    }
    Add(1095, "old title", Report_Text_Lines({"Hello"}, true, false));
    // This content stands for report text that the decoder rejects.
    Add(1095, "kept title", {"report_text=SGVsbG8="});
    // An item whose text decodes takes it as both caption and main parameter. One that does not
    // shows "..." as its caption but keeps its main parameter, so the stored title is not lost.
    Refresh_Report_Text_Items(items);
    EXPECT_EQ(items.Entry(0).Caption, "Hello");
    EXPECT_EQ(items.Ingredients(0)->Main_Parameter, "Hello");
    EXPECT_EQ(items.Entry(1).Caption, "...");
    EXPECT_EQ(items.Ingredients(1)->Main_Parameter, "kept title");
    EXPECT_EQ(Report_Text_Hint(items.Ingredients(1)->Content), "Unable to decode report text.");
    EXPECT_EQ(Report_Text_Hint(Report_Text_Lines({"a", "b"}, false, false)), "a\r\nb");
    // The two flags given to Report_Text_Lines become content lines, the first for bold and the
    // second for centred; only the first was on.
    EXPECT_TRUE(Content_Flag_On(items.Ingredients(0)->Content, "REPORT_BOLD"));
    EXPECT_FALSE(Content_Flag_On(items.Ingredients(0)->Content, "REPORT_CENTER"));
}

TEST_F(Playlist_Page_Actions, AReportThatCannotReplaceItsFileAsksOutsideCommandLineRuns)
{
    {
        TScriptedDialogs answers;
        // The answers are used in the order they are expected: the first call gets Retry and
        // returns true, the second gets Cancel and returns false.
        answers.Expect(TDialogKind::dkMessage, "Cannot replace report \"/p/r.docx\".", mrRetry);
        answers.Expect(TDialogKind::dkMessage, "Click Retry to save it without rerunning the playlist", mrCancel);
        EXPECT_TRUE(Retry_Report_Replace("/p/r.docx", 32));
        EXPECT_FALSE(Retry_Report_Replace("/p/r.docx", 5));
        answers.Verify();
        // Entry 0 is the question of the first call, so the error number looked for below is 32
        // and not 5.
        const std::string& text = answers.Asked()[0].Text;
        EXPECT_NE(text.find(".\r\n\r\nClose this document in Word, LibreOffice, or another application."),
                  std::string::npos) << text;
        EXPECT_NE(text.find("The file is in use by another program. (error 32)"), std::string::npos) << text;
    }
    // In a command-line run the report is skipped without a question.
    DNA->Playlist_Mode = true;
    // No answer is scripted here, because no question may come up.
    TScriptedDialogs none;
    EXPECT_FALSE(Retry_Report_Replace("/p/r.docx", 32));
    none.Verify();
    // The mode is switched back by hand so that it does not stay on after this test.
    DNA->Playlist_Mode = false;
}

}  // namespace
