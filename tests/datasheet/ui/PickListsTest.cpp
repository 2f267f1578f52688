// Pick lists: entry values, the two folders and refused names, the chooser window and the
// editor's round trip into the user's folder.

#include "datasheet/Pick_Lists.h"
#include "datasheet/ui/Pick_List_Windows.h"
#include "platform/DialogScript.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Gives each test two separate pick list folders inside the temporary folder, one for the user's
// lists and one for the shipped ones. Both start empty, so a test sees only the lists it writes
// itself.
class PickLists : public Datasheet_Env {
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines below use the temporary folder and the
        // settings object it prepares.
        Datasheet_Env::SetUp();
        dna->Set_Program_Data_Folder(tmp.dir() + "prgdata/");
        shipped = tmp.dir() + "tables/";
        dna->Vantrel_Tables_Folder = shipped;
        // The folder functions build their paths from the two settings above, so the directories
        // are created only after both are set.
        fs::create_directories(User_Pick_List_Folder());
        fs::create_directories(Shipped_Pick_List_Folder());
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk when the
    // tested code opens the file.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    std::string shipped;
};

TEST_F(PickLists, EntryValuesAndPreselection)
{
    EXPECT_EQ(Pick_List_Value("SS: silty sand"), "SS");
    // The value is everything before the colon, and a blank in front of the colon stays part of
    // it. An entry without a colon is its own value.
    EXPECT_EQ(Pick_List_Value("SS : silty sand"), "SS ");
    EXPECT_EQ(Pick_List_Value("gravel"), "gravel");
    // "SS" matches entries 0 and 2, and the later one wins. "ss" at 3 does not match.
    EXPECT_EQ(Pick_List_Selection({"SS: a", "GW: b", "SS: c", "ss: d"}, "SS"), 2) << "the last match, case counts";
    EXPECT_EQ(Pick_List_Selection({"GW"}, "SS"), -1);
}

TEST_F(PickLists, NamesStayInsideThePickListFolders)
{
    // Refused are the empty name, either kind of slash, and two dots in a row, even in the middle
    // of a name as in "x..y".
    for (const char* bad : {"", "../Soil", "a/b", "a\\b", "..", "x..y"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Valid_Pick_List_Name(bad));
        EXPECT_EQ(Pick_List_Write_File(bad), "");
        // The value is passed in and out, so a refused name must leave the caller's text as it
        // was.
        std::string value = "keep";
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "", mrOk);
        EXPECT_FALSE(Choose_Pick_List_Item(bad, value));
        EXPECT_EQ(value, "keep");
    }
    EXPECT_TRUE(Valid_Pick_List_Name("Soil Types"));
}

TEST_F(PickLists, UserListsComeFirstAndAreWrittenToTheUserFolder)
{
    Write(Shipped_Pick_List_Folder() + "Pik_Soil.txt", "shipped\n");
    Write(Shipped_Pick_List_Folder() + "Pik_Rock.txt", "granite\n");
    // Differs from the shipped file only in case and so counts as the same list. Three files give
    // two names: the user's spelling "soil" first, then "Rock".
    Write(User_Pick_List_Folder() + "Pik_soil.txt", "mine\n");
    std::vector<std::string> names;
    List_Pick_Lists(&names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "soil");
    EXPECT_EQ(names[1], "Rock");
    // Reading falls back to the shipped file, but writing goes to the user folder, so an edit
    // leaves the shipped list unchanged.
    EXPECT_EQ(Pick_List_File("Rock"), Shipped_Pick_List_Folder() + "Pik_Rock.txt");
    EXPECT_EQ(Pick_List_Write_File("Rock"), User_Pick_List_Folder() + "Pik_Rock.txt");
    // A null list is allowed.
    List_Pick_Lists(nullptr);

    std::string value = "x";
    TScriptedDialogs dialogs;
    // When neither folder has the list, the message names the path in the user folder.
    dialogs.Expect(TDialogKind::dkMessage, "Unable to locate Pick-List file: " + User_Pick_List_Folder() + "Pik_Clay.txt",
                   mrOk);
    EXPECT_FALSE(Choose_Pick_List_Item("Clay", value));
    dialogs.Verify();
    EXPECT_EQ(value, "x");
}

TEST_F(PickLists, ChooserSelectsAndReturnsTheValue)
{
    const std::string file = User_Pick_List_Folder() + "Pik_Soil.txt";
    Write(file, "GW: gravel\nSS: silty sand\nSS: sand again\n");
    TPickListForm form;
    form.File_Name = file;
    // Preselects row 2, the last of the two SS entries.
    form.Pick_Item = "SS";
    form.Form_Activate();
    EXPECT_EQ(form.List_Box->count(), 3);
    EXPECT_EQ(form.List_Box->currentRow(), 2);
    // Choosing another row replaces the preselected value, and the text before the colon is
    // returned.
    form.List_Box->setCurrentRow(0);
    form.Button_Click();
    EXPECT_EQ(form.Pick_Item, "GW");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    TPickListForm missing;
    missing.File_Name = User_Pick_List_Folder() + "Pik_None.txt";
    EXPECT_THROW(missing.Form_Activate(), Exception);
}

TEST_F(PickLists, EditorRoundTripsSoilIntoTheUserFolder)
{
    // The list does not exist yet, but the editor opens anyway and its title already names the
    // target in the user folder.
    std::unique_ptr<TEditTextDialog> editor = Make_Pick_List_Editor("Soil");
    ASSERT_TRUE(editor);
    const std::string file = User_Pick_List_Folder() + "Pik_Soil.txt";
    EXPECT_EQ(editor->windowTitle().toStdString(), "Editing " + file);
    editor->Editor->SetText("SS: silty sand\ngravel");
    TScriptedDialogs dialogs;
    // Stands in for the save dialog and returns the same path that the editor proposes.
    TDialogAnswer save;
    save.ModalResult = mrOk;
    save.Value = file;
    save.Files = {file};
    dialogs.Expect(TDialogKind::dkSaveFile, "", save);
    editor->Editor->Save_Action_Execute();
    dialogs.Verify();
    ASSERT_TRUE(fs::exists(file));
    std::vector<std::string> names;
    List_Pick_Lists(&names);
    EXPECT_EQ(names, std::vector<std::string>{"Soil"});

    TPickListForm form;
    form.File_Name = Pick_List_File("Soil");
    form.Form_Activate();
    form.List_Box->setCurrentRow(0);
    form.Button_Click();
    EXPECT_EQ(form.Pick_Item, "SS");

    // Built after the save, because it reads the existing lists on construction.
    TfrmPickListEdit lists;
    ASSERT_EQ(lists.lbPicks->count(), 1);
    lists.lbPicks->setCurrentRow(0);
    // Deletion waits for this confirmation, then removes both the file and its row.
    dialogs.Expect(TDialogKind::dkMessage, "The Pick List 'Soil' will be deleted, are you sure?", mrOk);
    lists.btnDeleteClick();
    dialogs.Verify();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(lists.lbPicks->count(), 0);

    TDialogAnswer typed;
    typed.ModalResult = mrOk;
    // Differs from the existing "Soil" only in case and is still refused as a duplicate.
    typed.Value = "soil";
    Write(file, "x\n");
    // Reads the lists again, since the file was written without the window taking part.
    lists.FormCreate();
    // The answers are queued in the order of the dialogs: the name is typed first, then the
    // refusal appears.
    dialogs.Expect(TDialogKind::dkInput, "Enter a unique name", typed);
    dialogs.Expect(TDialogKind::dkMessage, "The Pick list 'soil' already exists", mrOk);
    lists.btnAddClick();
    dialogs.Verify();
}
