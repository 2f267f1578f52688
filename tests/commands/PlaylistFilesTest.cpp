// Playlist items and files: captions, copies through the item stream, the file format as an
// outside reader sees it, the tolerant reader, backups, failed writes, loading by replacing or
// appending, and the update of older script words.

#include "commands/Legacy_Script_Update.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "platform/DialogScript.h"
#include "platform/MemoryStream.h"
#include "settings/Settings.h"
#include "tests/commands/Source_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Playlist files name commands by word while the items hold numbers, so the catalogue has to be
// open before a test reads, writes or looks up an item.
class Playlist_Files : public Source_Env {
protected:
    void SetUp() override
    {
        Source_Env::SetUp();
        Open_Catalogue();
    }
    // The error text is dropped. A name that cannot be found shows up in the checks that use the
    // number.
    static int Number(const std::string& name)
    {
        std::string error;
        return Command_Number_Of(name, error);
    }
    // The items a text of lines gives.
    static std::vector<std::string> Split(const std::string& text)
    {
        // Cuts at each line feed and keeps empty lines in between. Text after the last line feed
        // becomes a line of its own, but a closing line feed adds no empty line. Carriage returns
        // are not removed, so the texts passed in use plain line feeds.
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p; (p = text.find('\n', start)) != std::string::npos; start = p + 1) lines.push_back(text.substr(start, p - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }
    std::string Backup_Folder() const { return project_folder + "Backup/"; }
};

TEST_F(Playlist_Files, ThreeItemsRoundTripByteForByte)
{
    TPlaylist_Items items;
    items.Add_Ingredient_To_List(Number("XYZ2GRID_CMD"), "Grid of the wells", "Grid of the wells", true,
                                 std::vector<std::string>{"GRIDDING METHOD 3", "GRIDDING FAULTED 0"});
    // The first word of the text is the state, 0 for unchecked and 1 for checked, and the rest is
    // the title.
    items.Add_Item_To_List(Item_Pause, "0 Check the map");
    items.Add_Item_To_List(Item_Comment, "1 Zones: north and south");
    items.Playlist_File_Name = project_folder + "run.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, true));
    // Only a successful write clears the mark of unsaved changes. The tests of failed writes below
    // check the opposite.
    EXPECT_FALSE(items.Has_Unsaved_Changes());

    // The file is checked by a separate Python program, so a mistake shared by the playlist writer
    // and reader cannot hide. It asserts the UTF-8 mark and that every line ends in CR LF, then
    // prints the lines. A failed assertion gives a non-zero exit code, and its message is shown
    // from py.err.
    const TProgramResult py = RunProgram(Python(), {"-c",
                                                    "import sys\n"
                                                    "b = open(sys.argv[1], 'rb').read()\n"
                                                    "assert b.startswith(b'\\xef\\xbb\\xbf'), 'mark'\n"
                                                    "t = b[3:].decode('utf-8')\n"
                                                    "assert t.endswith('\\r\\n') and '\\n' not in t.replace('\\r\\n', ''), 'line ends'\n"
                                                    "print(repr(t.split('\\r\\n')))\n",
                                                    items.Playlist_File_Name});
    ASSERT_EQ(py.exitCode, 0) << py.err;
    // An item with content is a block closed by END: and the command name, while a pause or a
    // comment is a single line. An empty line follows each item. The very last empty string is
    // what the split leaves after the final line end.
    EXPECT_EQ(py.out,
              "['EXECUTE: 1 XYZ2GRID_CMD Grid of the wells', 'GRIDDING METHOD 3', 'GRIDDING FAULTED 0', 'END: XYZ2GRID_CMD', '', "
              "'PAUSE: 0 Check the map', '', 'COMMENT: 1 Zones: north and south', '', '']\n");

    TPlaylist_Items again;
    Load_Playlist(again, items.Playlist_File_Name, false, false);
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.Ingredients(0)->Command, static_cast<std::uint32_t>(Number("XYZ2GRID_CMD")));
    EXPECT_EQ(again.Ingredients(0)->Content, (std::vector<std::string>{"GRIDDING METHOD 3", "GRIDDING FAULTED 0"}));
    // The pause was added with state 0.
    EXPECT_FALSE(again.Entry(1).Checked);
    EXPECT_EQ(again.Ingredients(2)->Main_Parameter, "Zones: north and south");
    EXPECT_TRUE(again.Entry(2).Header);
    // Writing the loaded list under another name must give the same bytes, so nothing is lost or
    // added by one pass through reader and writer.
    const std::string before = Read_Bytes(items.Playlist_File_Name);
    again.Playlist_File_Name = project_folder + "copy.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(again, false));
    EXPECT_EQ(Read_Bytes(again.Playlist_File_Name), before);
}

TEST_F(Playlist_Files, TheReaderAcceptsMoreThanTheWriterWrites)
{
    // The short name xyz2grid, in any case, has to lead to the same number as the full word.
    const int grid = Number("XYZ2GRID_CMD");
    struct TCase {
        const char* What;
        std::string Text;
        std::uint32_t Command;
        bool Enabled;
        std::string Title;
        std::vector<std::string> Content;
    };
    // A missing state on EXECUTE: means enabled, but COMMENT: takes its first word as the state
    // whatever it is, so "hello" is lost and the item is off. Content lines lose their leading
    // blanks, except that an SQL statement is joined into one line with its blanks kept. END:
    // closes a block only at the start of a line, so "Legend: END: of survey" remains content.
    // Lines such as =====, :note, MENU: and a stray END: give no item.
    const std::vector<TCase> cases = {
        {"lower-case keyword, state 0, short name", "execute: 0 xyz2grid Wells by depth\n   GRIDDING METHOD 3\nEND: XYZ2GRID_CMD",
         static_cast<std::uint32_t>(grid), false, "Wells by depth", {"GRIDDING METHOD 3"}},
        {"no state word", "EXECUTE: XYZ2GRID_CMD My grid\nend: xyz2grid_cmd", static_cast<std::uint32_t>(grid), true, "My grid", {}},
        {"comment without a state word", "COMMENT: hello world", Item_Comment, false, "world", {}},
        {"the SQL statement keeps its blanks and joins its lines",
         "EXECUTE: 1 SQLSTATEMENT_CMD Clean up\nGENERAL SQL_STMNT  UPDATE Location\n   SET Z = 0\n   WHERE Z IS NULL\nEND: SQLSTATEMENT_CMD",
         Item_SQL_Statement, true, "Clean up", {"GENERAL SQL_STMNT  UPDATE Location   SET Z = 0   WHERE Z IS NULL"}},
        {"an older builder name", "EXECUTE: 1 HTML_BUILDER_CMD Pages\nEND: HTML_BUILDER_CMD",
         static_cast<std::uint32_t>(Number("DOCUMENTBUILDER_CMD")), true, "Pages", {}},
        {"a value holding END: stays in its block",
         "EXECUTE: 1 XYZ2GRID_CMD Map\nMODPLOT LEGEND_TITLE Legend: END: of survey\nLITHOLOGY TREND Trend: 5\nEND: XYZ2GRID_CMD",
         static_cast<std::uint32_t>(grid), true, "Map", {"MODPLOT LEGEND_TITLE Legend: END: of survey", "LITHOLOGY TREND Trend: 5"}},
        {"a datasheet block without a name", "DATASHEET: 1 Wells\nwells.VnDat\nEND: DATASHEET", Item_Load_Datasheet, true, "Wells",
         {"wells.VnDat"}},
        {"skipped lines and stray keywords", "=====\n:note\nMENU: 3\nEND: nothing\nSTOP: 1 Stop", Item_Stop, true, "Stop", {}},
        {"a new datasheet is always so named", "NEWDATA: 1 anything", Item_New_Datasheet, true, "New Datasheet", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TPlaylist_Items items;
        Load_Script_Lines(items, Split(c.Text));
        // Each text must give exactly one item, and the checks below index item 0. A failure here
        // ends the whole test, not just this case.
        ASSERT_EQ(items.Count(), 1);
        EXPECT_EQ(items.Ingredients(0)->Command, c.Command);
        EXPECT_EQ(items.Entry(0).Checked, c.Enabled);
        EXPECT_EQ(items.Ingredients(0)->Main_Parameter, c.Title);
        EXPECT_EQ(items.Ingredients(0)->Content, c.Content);
    }
}

TEST_F(Playlist_Files, UnknownAndUnterminatedBlocksAreReportedAndTheRestKept)
{
    // Switched on first, because a load with errors must switch it off again.
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_AUTOLOAD", true);
    const std::vector<std::string> lines =
        Split("EXECUTE: 1 NO_SUCH_CMD Old\nA B C\nEND: NO_SUCH_CMD\nPAUSE: 1 Look\nEXECUTE: 1 XYZ2GRID_CMD Cut off\nGRIDDING METHOD 3");
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Error loading Playlist: \"NO_SUCH_CMD\" is not a recognized command.  This item was skipped.",
                       mrOk);
        answers.Expect(TDialogKind::dkTask, "The XYZ2GRID command is not terminated by an \"END:\" flag.", mrOk);
        TPlaylist_Items items;
        // The result is the number of items that could not be read, here 2, not the number that
        // were loaded.
        EXPECT_EQ(Load_Script_Lines(items, lines), 2);
        answers.Verify();
        ASSERT_EQ(items.Count(), 1);
        EXPECT_EQ(items.Ingredients(0)->Command, Item_Pause);
    }
    // The default passed is true, so only a stored false satisfies this.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "PLAYLIST_AUTOLOAD", true));

    // In batch mode the same messages go to the run log and nothing waits for a person.
    std::string logged;
    // The sink writes into a local string, so it is taken away again right after the load, before
    // the string goes out of scope.
    Set_Dialog_Log_Sink([&](TMsgDlgType, const std::string& line) { logged += line + "\n"; });
    DNA->Set_Batch_Mode(true);
    TPlaylist_Items items;
    std::vector<TUnread_Playlist_Item> unread;
    // The optional third argument collects one record for each skipped item, which lets a caller
    // report them without any dialog.
    EXPECT_EQ(Load_Script_Lines(items, lines, &unread), 2);
    Set_Dialog_Log_Sink(nullptr);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_NE(logged.find("is not terminated by an \"END:\" flag."), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"NO_SUCH_CMD\" is not a recognized command."), std::string::npos);
    // Each skipped block is named by its line, for the history and for the run that counts it.
    ASSERT_EQ(unread.size(), 2u);
    EXPECT_EQ(unread[0].Title, "Playlist line 1 (Old)");
    EXPECT_EQ(unread[0].Error, "Error: Playlist line 1: \"NO_SUCH_CMD\" is not a recognized command; the item \"Old\" was skipped.");
    EXPECT_EQ(unread[1].Title, "Playlist line 5 (Cut off)");
    EXPECT_EQ(unread[1].Error, "Error: Playlist line 5: the XYZ2GRID command of the item \"Cut off\" is not terminated by an "
                               "\"END:\" flag; reading stopped there.");
}

TEST_F(Playlist_Files, BackupsCountUpAndAFullSetOrAFailedWriteKeepsTheFile)
{
    TPlaylist_Items items;
    items.Add_Item_To_List(Item_Stop, "1 Stop");
    items.Playlist_File_Name = project_folder + "run.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, true));
    EXPECT_FALSE(std::filesystem::exists(Backup_Folder() + "run.VnPlaylist.Backup001")) << "nothing to back up yet";
    // Each write finds the file left by the previous one and backs it up under the next number, so
    // three more writes give 001, 002 and 003.
    for (const char* n : {"001", "002", "003"}) {
        ASSERT_TRUE(Write_Playlist_File(items, true));
        EXPECT_TRUE(std::filesystem::exists(Backup_Folder() + "run.VnPlaylist.Backup" + n)) << n;
    }

    // Fills the remaining slots with empty files. The format pads to three digits, so 4 becomes
    // 004, and 999 is the last slot.
    for (int n = 4; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, ".Backup%.3d", n);
        Write_Bytes(Backup_Folder() + "run.VnPlaylist" + name, "");
    }
    EXPECT_EQ(Playlist_Backup_Name(items.Playlist_File_Name), "");
    const std::string before = Read_Bytes(items.Playlist_File_Name);
    // Makes the list differ from the file, so a write that went ahead without its backup would
    // show in the bytes.
    items.Add_Item_To_List(Item_Pause, "1 More");
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Could not create playlist backup: all 999 backup slots are occupied.", mrOk);
        // No backup means no write: the file stays as it was and the list stays marked as unsaved,
        // so the change can still be saved later.
        EXPECT_FALSE(Write_Playlist_File(items, true));
        answers.Verify();
    }
    EXPECT_EQ(Read_Bytes(items.Playlist_File_Name), before);
    EXPECT_TRUE(items.Has_Unsaved_Changes());

    // A write that fails is an error, not a silent success.
    items.Playlist_File_Name = project_folder + "missing/run.VnPlaylist";
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "could not be saved", mrOk);
    EXPECT_FALSE(Write_Playlist_File(items, false));
    answers.Verify();
    EXPECT_TRUE(items.Has_Unsaved_Changes());
}

TEST_F(Playlist_Files, LoadingReplacesOrAppends)
{
    const std::string file = project_folder + "two.VnPlaylist";
    // The mark and the CR LF line ends are those the writer produces. The two items bring every
    // count below to a multiple of 2.
    Write_Bytes(file, "\xEF\xBB\xBFPAUSE: 1 One\r\n\r\nSTOP: 1 Two\r\n\r\n");

    TPlaylist_Items items;
    // A missing file is reported in the log, and the list stays empty for the load that follows.
    Load_Playlist(items, project_folder + "none.VnPlaylist", true, false);
    EXPECT_TRUE(log.Has_Line_Containing("Error: Playlist \"" + project_folder + "none.VnPlaylist\" does not exist."));
    Load_Playlist(items, file, true, false);
    EXPECT_EQ(items.Count(), 2);
    // The first entry becomes the current one after a load.
    EXPECT_EQ(items.Current, 0);
    EXPECT_FALSE(items.Has_Unsaved_Changes());
    // A load made with the prompt also remembers the file name, which the reload at start-up uses.
    EXPECT_EQ(Read_Opt_String("KVCL", "FILE_NAME", ""), file);

    // The number the prompt hook returns: 2 appends, 1 replaces and 0 leaves the list alone. The
    // counts therefore run 2, 4, 2, 2.
    int answer = 2;
    // The hook refers to the local answer, so the previous hooks are kept and put back before the
    // test ends.
    const TPlaylist_Load_Hooks old = Set_Playlist_Load_Hooks({[&] { return answer; }, nullptr});
    Load_Playlist(items, file, true, false);
    EXPECT_EQ(items.Count(), 4);
    EXPECT_TRUE(items.Has_Unsaved_Changes()) << "an appended list is unsaved";
    answer = 1;
    Load_Playlist(items, file, true, false);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_FALSE(items.Has_Unsaved_Changes());
    answer = 0;
    Load_Playlist(items, file, true, false);
    EXPECT_EQ(items.Count(), 2);
    Set_Playlist_Load_Hooks(old);

    // Without a prompt the list is replaced and the setting left alone.
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", "");
    Load_Playlist(items, file, false, false);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(Read_Opt_String("KVCL", "FILE_NAME", ""), "");

    // At start-up only a playlist of the project folder is reloaded.
    TPlaylist_Items start;
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", tmp.dir() + "elsewhere.VnPlaylist");
    Load_Previous_Playlist(start);
    EXPECT_EQ(start.Playlist_File_Name, "untitled");
    // The same call now finds a file inside the project folder and loads its two items.
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", file);
    Load_Previous_Playlist(start);
    EXPECT_EQ(start.Count(), 2);
}

TEST_F(Playlist_Files, CaptionsCopiesAndItemKinds)
{
    TPlaylist_Items items;
    items.Add_Ingredient_To_List(Item_Pause, "Grid", "Grid", true, std::string());
    // A number is added only when the caption is already taken. "Other" is free and comes back
    // unchanged, although counting would start at 1.
    EXPECT_EQ(items.Unique_Item_Caption("Grid", 1), "Grid (1)");
    EXPECT_EQ(items.Unique_Item_Caption("Other", 1), "Other");
    // The closing bracket alone is not a copy number, so the caption is kept whole and gets its
    // own "(1)".
    items.Add_Ingredient_To_List(Item_Pause, "Map)", "Map)", true, std::string());
    EXPECT_EQ(items.Unique_Item_Caption("Map)", 1), "Map) (1)");

    // Two copies of an entry pasted after it: T (1) and T (2), in order, states kept.
    items.Entry(0).Selected = true;
    items.Add_Ingredient_To_List(Item_Comment, "Kommentar über Öl", "Kommentar über Öl", false,
                                 std::vector<std::string>{"a", "", "b"});
    // Entries 0 and 2 are now selected and "Map)" between them is not, so the stream holds two
    // items that were not neighbours.
    items.Entry(2).Selected = true;
    auto stream = items.Selected_To_Stream();
    // The position follows the first selected entry here, and -1 stands for appending at the end.
    EXPECT_EQ(items.Paste_Position(), 0);
    items.Entry(0).Selected = false;
    EXPECT_EQ(items.Paste_Position(), -1) << "only the last entry selected: append";
    // Pasting at index 1 puts both copies right behind "Grid" and pushes "Map)" and the original
    // comment down.
    items.Insert_From_Stream(stream.get(), 1);
    // Reading moved the stream to its end, so it is rewound for the second paste. That one
    // appends, and because the (1) captions are taken by then, its copies are numbered 2.
    stream->SetPosition(0);
    items.Insert_From_Stream(stream.get(), -1);
    std::vector<std::string> captions;
    for (int i = 0; i < items.Count(); ++i) captions.push_back(items.Entry(i).Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Grid", "Grid (1)", "Kommentar über Öl (1)", "Map)", "Kommentar über Öl",
                                                  "Grid (2)", "Kommentar über Öl (2)"}));
    // The pasted comment keeps its empty content line, its unchecked state and its header mark.
    EXPECT_EQ(items.Ingredients(2)->Content, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(items.Entry(2).Checked);
    EXPECT_TRUE(items.Entry(2).Header);
    TPlaylist_Items none;
    // Neither a null stream nor an empty one is an error. Both leave the list as it was.
    none.Insert_From_Stream(nullptr, -1);
    TMemoryStream empty;
    none.Insert_From_Stream(&empty, -1);
    EXPECT_EQ(none.Count(), 0);

    // A datasheet in the project folder is stored by its bare name; an empty title becomes the
    // long title while the caption stays empty.
    items.Add_Item_To_List(Item_Load_Datasheet, "1 " + project_folder + "wells.2024.VnDat");
    // Only the last extension is cut off for the title, so the 2024 stays. The content keeps the
    // full file name.
    EXPECT_EQ(items.Ingredients(items.Count() - 1)->Main_Parameter, "Datasheet: wells.2024");
    EXPECT_EQ(items.Ingredients(items.Count() - 1)->Content, std::vector<std::string>{"wells.2024.VnDat"});
    items.Add_Ingredient_To_List(Item_Stop, "", "", true, std::string());
    EXPECT_EQ(items.Ingredients(items.Count() - 1)->Main_Parameter, Command_Long_Title_Of(Item_Stop));
    EXPECT_EQ(items.Entry(items.Count() - 1).Caption, "");
    // The path ends in a separator, yet the caption shows the name of the last folder and not an
    // empty one.
    EXPECT_EQ(TPlaylist_Items::Folder_Item_Caption("Set Project: ", project_folder), "Set Project: Proj");

    std::string text = "  first  second third";
    // Takes the first word off the text, together with the blanks before it and the blanks that
    // follow it, so repeated calls walk through a line word by word.
    EXPECT_EQ(Next_Word(text), "first");
    EXPECT_EQ(text, "second third");
    EXPECT_TRUE(Is_Special_Command(1094));
    EXPECT_FALSE(Is_Special_Command(842));
}

// ---- older script words ----

class Legacy_Scripts : public Playlist_Files {
protected:
    // Returns the full path, since the update and the checks after it need the same name.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string file = project_folder + name;
        Write_Bytes(file, text);
        return file;
    }
    // The cases are written with plain line feeds so that Split can compare them line by line.
    // This gives the same text the line ends of a file.
    static std::string Crlf(const std::string& text)
    {
        std::string out;
        // Both branches have to be strings, because the conditional operator needs one common
        // type.
        for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }
};

TEST_F(Legacy_Scripts, OldWordsAreRenamedDerivedAndBackedUp)
{
    struct TCase {
        const char* What;
        std::string Before, After;
    };
    // An old word may be renamed, have its value mapped, or bring in further lines, which are
    // added before END:. A block with CREATE_3D 1 and CREATE_2D 0 takes its scheme from
    // COLORFILL_3D, so 5 stays and 2 is dropped; with CREATE_2D on it is the other way round. With
    // overlays off, FAULT_MAP is changed in place from 1 to 0 and the five missing map keys are
    // added as 0. A renamed command changes in both its EXECUTE: and END: lines.
    const std::vector<TCase> cases = {
        {"a contouring style is mapped, then moved",
         "EXECUTE: 0 XYZ2GRID_CMD Map\nCONTOURS CONTOURING_STYLE 4\nEND: XYZ2GRID_CMD\n",
         "EXECUTE: 0 XYZ2GRID_CMD Map\nMODPLOT CONTOUR_INTERVAL_METHOD 1\nEND: XYZ2GRID_CMD\n"},
        {"a 3D-only block keeps its 3D colour fill",
         "EXECUTE: 1 XYZ2GRID_CMD S\nGENERAL CREATE_3D 1\nGENERAL CREATE_2D 0\nCOLORFILL_2D COLORFILL_SCHEME 2\nCOLORFILL_3D COLORFILL_SCHEME 5\nEND: XYZ2GRID_CMD\n",
         "EXECUTE: 1 XYZ2GRID_CMD S\nGENERAL CREATE_3D 1\nGENERAL CREATE_2D 0\nMODPLOT COLOR_SCHEME 5\nGENERAL DISPLAY_3D 1\nEND: XYZ2GRID_CMD\n"},
        {"a 2D block keeps its 2D colour fill",
         "EXECUTE: 1 XYZ2GRID_CMD S\nGENERAL CREATE_2D Yes\nCOLORFILL_2D COLORFILL_SCHEME 2\nCOLORFILL_3D COLORFILL_SCHEME 5\nEND: XYZ2GRID_CMD\n",
         "EXECUTE: 1 XYZ2GRID_CMD S\nGENERAL CREATE_2D Yes\nMODPLOT COLOR_SCHEME 2\nGENERAL DISPLAY_2D 1\nEND: XYZ2GRID_CMD\n"},
        {"overlays switched off force the six map keys off",
         "EXECUTE: 1 XYZ2GRID_CMD O\nEXTRAS 2D_MAP_OVERLAYS False\nEXTRAS FAULT_MAP 1\nEND: XYZ2GRID_CMD\n",
         "EXECUTE: 1 XYZ2GRID_CMD O\nEXTRAS FAULT_MAP 0\nEXTRAS 2D_POINT_MAP 0\nEXTRAS 2D_BOREMAP 0\nEXTRAS 2D_INFRA_MAP 0\n"
         "EXTRAS 2D_PLS_MAP 0\nEXTRAS 2D_PGONS 0\nEND: XYZ2GRID_CMD\n"},
        {"the polygon clip gets its new name and source",
         "EXECUTE: 1 SOLIDZB2DPOLYGONFILTER_CMD Clip\nSOLID_POLYGON_FILTER TABLE P\nEND: SOLIDZB2DPOLYGONFILTER_CMD\n",
         "EXECUTE: 1 SOLIDPOLYCLIP_CMD Clip\nSOLID_POLYGON_FILTER TABLE P\nSOLID_POLYGON_FILTER POLYGON_SOURCE 2\nEND: SOLIDPOLYCLIP_CMD\n"},
        {"the utility polygon filter becomes the spatial filter",
         "EXECUTE: 1 TYPOLYFILTER_CMD F\nTY_POLYFILTER X_COLUMN 2\nTY_POLYFILTER Y_COLUMN 3\nTY_POLYFILTER KEEP_INTERIOR_POINTS True\n"
         "TABLES POLYGON_TABLE Site\nEND: TYPOLYFILTER_CMD\n",
         "EXECUTE: 1 TYSPATIALFILTER_CMD F\nTY_SPATIAL_FILTER X_COLUMN 2\nTY_SPATIAL_FILTER Y_COLUMN 3\n"
         "TY_SPATIAL_FILTER PRESERVE_EXISTING_ROWS True\nSPATIAL_FILTER X_FILTER False\nSPATIAL_FILTER Y_FILTER False\n"
         "SPATIAL_FILTER Z_FILTER False\nSPATIAL_FILTER D_FILTER False\nSPATIAL_FILTER UPPER_SURFACE_FILTER False\n"
         "SPATIAL_FILTER LOWER_SURFACE_FILTER False\nSPATIAL_FILTER POLYGON_FILTER True\nSPATIAL_FILTER POLYGON_TABLE Site\n"
         "SPATIAL_FILTER POLYGON_INSIDE True\nEND: TYSPATIALFILTER_CMD\n"},
        {"an indented line is not read", "EXECUTE: 1 XYZ2GRID_CMD I\n  CONTOURS CONTOURING_STYLE 4\nEND: XYZ2GRID_CMD\n",
         "EXECUTE: 1 XYZ2GRID_CMD I\n  CONTOURS CONTOURING_STYLE 4\nEND: XYZ2GRID_CMD\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<std::string> lines = Split(c.Before);
        bool refused = false;
        // The callback answers true throughout, so refused must still be false afterwards. The
        // lines are changed in place.
        Update_Legacy_Script_Lines(lines, [] { return true; }, refused);
        EXPECT_FALSE(refused);
        EXPECT_EQ(lines, Split(c.After));
    }

    // On a file: count 2, the first backup, the report line; a second run changes nothing.
    const std::string file = Write("old.VnPlaylist", Crlf(cases[0].Before));
    // A single line changes here but the count is 2, because the style is first mapped to a method
    // and the result is then moved to MODPLOT.
    ASSERT_TRUE(Update_Legacy_Script_File(file));
    // The backup holds the text from before the update, not the new one.
    EXPECT_EQ(Read_Bytes(Backup_Folder() + "old.VnPlaylist.Backup001"), Crlf(cases[0].Before));
    EXPECT_TRUE(log.Has_Line_Containing("Playlist modified: 2 variable names were updated. Backup of the original playlist: " +
                                        Backup_Folder() + "old.VnPlaylist.Backup001"));
    const std::string updated = Read_Bytes(file);
    EXPECT_NE(updated.find("MODPLOT CONTOUR_INTERVAL_METHOD 1\r\n"), std::string::npos);
    // The updated file holds no old words any more, so the second run succeeds, writes nothing and
    // uses up no further backup slot.
    ASSERT_TRUE(Update_Legacy_Script_File(file));
    EXPECT_EQ(Read_Bytes(file), updated);
    EXPECT_FALSE(std::filesystem::exists(Backup_Folder() + "old.VnPlaylist.Backup002"));

    // The same text under the script extension. Only the wording of the report differs, Command
    // Script instead of Playlist.
    const std::string script = Write("old.vncmd", Crlf(cases[0].Before));
    ASSERT_TRUE(Update_Legacy_Script_File(script));
    EXPECT_TRUE(log.Has_Line_Containing("Command Script modified: 2 variable names"));
}

TEST_F(Legacy_Scripts, ACurrentFileOrAFullBackupFolderLeavesTheFile)
{
    // MINOR_INTERVAL under MODPLOT is already a current word. Having nothing to update counts as
    // success and makes no backup.
    const std::string current = Write("new.VnPlaylist", "EXECUTE: 1 XYZ2GRID_CMD Map\r\nMODPLOT MINOR_INTERVAL 5\r\nEND: XYZ2GRID_CMD\r\n");
    const std::string before = Read_Bytes(current);
    ASSERT_TRUE(Update_Legacy_Script_File(current));
    EXPECT_EQ(Read_Bytes(current), before);
    EXPECT_FALSE(std::filesystem::exists(Backup_Folder() + "new.VnPlaylist.Backup001"));

    // LOW_CUTOFF under CONTOURS is an old word, so this file does need a change and with it a
    // backup.
    const std::string old = Write("full.VnPlaylist", "EXECUTE: 1 XYZ2GRID_CMD Map\r\nCONTOURS LOW_CUTOFF 5\r\nEND: XYZ2GRID_CMD\r\n");
    // Created here because no backup has been made in this test that would have brought the folder
    // into being.
    std::filesystem::create_directories(Backup_Folder());
    for (int n = 1; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, ".Backup%.3d", n);
        Write_Bytes(Backup_Folder() + "full.VnPlaylist" + name, "");
    }
    const std::string old_bytes = Read_Bytes(old);
    // Without a free slot the update is refused: the result is false, the old words stay in the
    // file to the byte, and the reason goes to the log.
    EXPECT_FALSE(Update_Legacy_Script_File(old));
    EXPECT_EQ(Read_Bytes(old), old_bytes);
    EXPECT_TRUE(log.Has_Line_Containing("Error: Could not create backup: all 999 backup slots are occupied."));
}

}  // namespace
