// The import wizard offscreen on a fixture project, its questions answered by scripted dialogs:
// blocks and columns mapped into the run's tables, the mapping saved as a template (xmllint)
// and opened again, "Save To Playlist" appending an item whose lines read back to the wizard's
// options, and a playlist item edited through the installed item editor (OK rewrites, Cancel
// keeps its lines).

#include "tests/database/DmfTestEnv.h"
#include "tests/import/Import_Env.h"

#include "commands/Import_Item_Editor.h"
#include "coords/ui/GetUnitsFrame.h"
#include "commands/Launch_Command.h"
#include "commands/Playlist_Items.h"
#include "import/tabular/Asc_Import.h"
#include "import/tabular/Import_Tables.h"
#include "import/ui/DlgAscImport.h"
#include "platform/DialogScript.h"
#include "tests/common/Outside_Tools.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

// Two tab-separated blocks, each with a heading row. Column numbers count from 0, so Easting is 1
// and Northing 2 in Locations, while To is 2 and Rock is 3 in Rocks.
const std::string kInput = "<Locations>\nName\tEasting\tNorthing\tTotal Depth\nB-1\t100\t200\t50\n</Locations>\n"
                           "<Rocks>\nHole\tFrom\tTo\tRock\nB-1\t0\t10\tSand\n</Rocks>\n";

std::string Cell(const QTableWidget* Grid, int Row, int Col)
{
    // QTableWidget returns null for a cell that was never given an item; such a cell counts as
    // empty text.
    const QTableWidgetItem* item = Grid->item(Row, Col);
    return item ? item->text().toStdString() : std::string();
}

int Row_Of(const QTableWidget* Grid, const std::string& Text)
{
    // Only column 0 is compared and the first match wins; -1 means no row has the text.
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (Cell(Grid, r, 0) == Text) return r;
    return -1;
}

// Fixture holding the dictionary, the run's tables and one wizard bound to them. The wizard writes
// its mapping into the tables (BlockName, InputFieldNo), so the tests check both the grids and the
// tables.
class ImportWizardTest : public DmfFixture {
protected:
    void SetUp() override
    {
        // The base runs first because the folder, the temporary directory and the log used below
        // come from it.
        DmfFixture::SetUp();
        Open_Master_Dictionary(dict, tmp.dir() + "dict/", tmp.dir(), log);
        dmDict = &dict;
        Open();
        Write_Bytes(folder + "in.txt", kInput);
        tables = Build_Import_Table_List(0, true, false);
        // The wizard works on this very list, so the list has to stay alive as long as the wizard
        // is used.
        wizard.Init(810, *tables, irtAscii);
    }
    void TearDown() override
    {
        // One test installs a lambda that refers to a local playlist; clearing it here keeps later
        // tests from calling it.
        Launch_Services().Main_Playlist = nullptr;
        // The tables are released before the dictionary pointer is cleared and the dictionary
        // closed.
        tables.reset();
        dmDict = nullptr;
        DmfFixture::TearDown();
        dict.CloseDictionary();
    }
    // The pointer is dereferenced without a check, so Name must be a table of the list.
    TvnTableCustom& Table(const char* Name) { return *tables->FindTable(Name); }
    // Returns the number of the input column that feeds the field, or -1 when the field is
    // unmapped.
    int Input_Of(const char* TableName, const char* Field) { return Table(TableName).FieldByName(Field).InputFieldNo; }
    // The input file chosen and its Rocks block mapped to Lithology, columns by hand.
    void Map_Input()
    {
        // Setting the text is enough to read the file: the block grid is searched on the next
        // line.
        wizard.edtFile->setText(QString::fromStdString(folder + "in.txt"));
        const int rocks = Row_Of(wizard.grdBlocks, "Rocks");
        // A failed ASSERT in a helper returns only from the helper; the calling test goes on.
        ASSERT_GE(rocks, 0);
        wizard.ChooseBlockTable(rocks, Table("Lithology").Caption);
        // The field page has to be opened before its frame is asked for, since FieldFrame gives
        // null for a table without a page.
        wizard.ShowBlockMapping(rocks);
        TfrmImport* frame = wizard.FieldFrame(Table("Lithology").Caption);
        ASSERT_NE(frame, nullptr);
        const TvnTableCustom& lith = Table("Lithology");
        // The row is the column's place in the Rocks block: Hole, From, To, Rock. Fields are
        // chosen by caption, so the field name is looked up first.
        for (auto [row, field] : {std::pair{0, "BhId"}, {1, "Depth1"}, {2, "Depth2"}, {3, "LithTypeId"}})
            frame->ChooseField(row, lith.FieldByName(field).Caption);
    }

    TdmDict dict;
    std::unique_ptr<TTableList> tables;
    TdlgAscImport wizard;
};

}  // namespace

TEST_F(ImportWizardTest, MapsBlocksToTablesAndColumnsToFields)
{
    EXPECT_FALSE(wizard.pcWizard->isTabVisible(1)) << "no file yet";
    // A path that does not exist leaves the mapping page hidden, just as an empty path does.
    wizard.edtFile->setText(QString::fromStdString(folder + "missing.txt"));
    EXPECT_FALSE(wizard.pcWizard->isTabVisible(1) || wizard.btnImport->isVisible());
    Map_Input();
    EXPECT_TRUE(wizard.pcWizard->isTabVisible(1) && wizard.pcWizard->isTabVisible(3));
    // Locations is found by its table name's automatic mapping, Rocks only by hand.
    const int locations = Row_Of(wizard.grdBlocks, "Locations"), rocks = Row_Of(wizard.grdBlocks, "Rocks");
    EXPECT_EQ(Cell(wizard.grdBlocks, locations, 1), Table("Location").Caption);
    EXPECT_EQ(Table("Location").BlockName, "Locations");
    EXPECT_EQ(Input_Of("Location", "Easting"), 1);
    EXPECT_EQ(Cell(wizard.frLocHeader->grdTable, 1, 0), "Easting");
    EXPECT_EQ(Table("Lithology").BlockName, "Rocks");
    EXPECT_EQ(Input_Of("Lithology", "Depth2"), 2);
    EXPECT_EQ(Input_Of("Lithology", "LithTypeId"), 3);

    TfrmImport* frame = wizard.FieldFrame(Table("Lithology").Caption);
    // A field takes one column: choosing Depth1 for row 2 leaves row 1; the empty item only unmaps.
    frame->ChooseField(2, Table("Lithology").FieldByName("Depth1").Caption);
    // Depth1 moves from column 1 to column 2. That empties row 1 of the grid and pushes Depth2,
    // which held column 2, back to -1.
    EXPECT_EQ(Input_Of("Lithology", "Depth1"), 2);
    EXPECT_EQ(Cell(frame->grdTable, 1, 1), "");
    EXPECT_EQ(Input_Of("Lithology", "Depth2"), -1);
    frame->ChooseField(3, "");
    EXPECT_EQ(Input_Of("Lithology", "LithTypeId"), -1);
    // Emptying row 3 must not disturb the field mapped in row 2.
    EXPECT_EQ(Input_Of("Lithology", "Depth1"), 2);

    // A table takes one block: mapping Lithology to Locations clears the Rocks row and its page.
    wizard.ChooseBlockTable(locations, Table("Lithology").Caption);
    EXPECT_EQ(Cell(wizard.grdBlocks, rocks, 1), "");
    EXPECT_EQ(Table("Lithology").BlockName, "Locations");
    // The page belonged to the Rocks mapping, so it goes when the table moves to another block and
    // is not carried over.
    EXPECT_EQ(wizard.FieldFrame(Table("Lithology").Caption), nullptr);

    TScriptedDialogs dialogs;
    // Rocks has just lost its table, so asking for its page brings a message instead of a frame.
    dialogs.Expect(TDialogKind::dkMessage, "The block must be first mapped", mrOk);
    wizard.ShowBlockMapping(rocks);
    dialogs.Verify();
}

TEST_F(ImportWizardTest, AFeetSourceMultipliesDepthsIntoMetres)
{
    Map_Input();
    wizard.frUnits->SetZUnits(Linear_Feet);
    // The handler is called directly after the units are set, as a change made in the frame would
    // do.
    wizard.frUnits->ZCoordChange();
    EXPECT_TRUE(wizard.cbxMultDepth->isChecked());
    // One foot is 0.3048 m, so a depth of 100 in the source becomes 30.48.
    EXPECT_NEAR(wizard.edtMultiplier->value(), 0.3048, 1e-8);
}

TEST_F(ImportWizardTest, SaveAsTemplateWritesAMappingThatOpensAgain)
{
    Map_Input();
    // With this box ticked the template also carries the input file's name, which the second
    // wizard reads back below.
    wizard.cbxIncludeFile->setChecked(true);
    const std::string file = folder + "wizard.xml";
    {
        TScriptedDialogs dialogs;
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = file;
        chosen.Files = {file};
        // The save dialog is answered by the script, and the chosen path must then show up in the
        // template box.
        dialogs.Expect(TDialogKind::dkSaveFile, "Select Filename for Template", chosen);
        wizard.SaveTemplate();
        dialogs.Verify();
    }
    EXPECT_EQ(wizard.edtTemplate->text().toStdString(), file);
    // The outside XML check runs only where the tool is installed; the reopening below runs either
    // way.
    if (Have_Outside_Tool("xmllint", "libxml2-utils")) {
        const TShellResult lint = Run_Program("xmllint", {"--noout", QString::fromStdString(file)});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
    }

    // A new wizard on fresh tables opens the template: file, blocks and fields come back.
    auto fresh = Build_Import_Table_List(0, true, false);
    TdlgAscImport again;
    // Mappings live in the tables, so a second list is needed: with the first one the Rocks
    // mapping would already be there before the template is opened.
    again.Init(810, *fresh, irtAscii);
    again.OpenTemplate(file);
    EXPECT_EQ(again.edtFile->text().toStdString(), folder + "in.txt");
    EXPECT_EQ(Cell(again.grdBlocks, Row_Of(again.grdBlocks, "Rocks"), 1), fresh->FindTable("Lithology")->Caption);
    EXPECT_EQ(fresh->FindTable("Lithology")->FieldByName("LithTypeId").InputFieldNo, 3);
    EXPECT_EQ(fresh->FindTable("Location")->FieldByName("Northing").InputFieldNo, 2);
}

TEST_F(ImportWizardTest, SaveToPlaylistAppendsAnItemOfTheOptions)
{
    Map_Input();
    TPlaylist_Items items;
    // The service hands out a pointer to the local list, which therefore has to outlive the click
    // below.
    Launch_Services().Main_Playlist = [&items] { return &items; };
    // Only the path matters here: this test does not write map.xml, and the item stores its name.
    wizard.edtTemplate->setText(QString::fromStdString(folder + "map.xml"));
    wizard.cbxMultDepth->setChecked(true);
    wizard.edtMultiplier->setValue(0.3048);
    wizard.rbReplace->setChecked(true);
    wizard.cbxAddBh->setChecked(false);
    TAscImport run(810, 0);
    // The button leaves the saving to this callback, where the run collects the wizard's options
    // and appends the item.
    wizard.OnSaveToPlaylist = [&run](TImport_Wizard& w) { run.SaveToPlaylist(w); };
    TScriptedDialogs dialogs;
    TDialogAnswer title;
    title.ModalResult = mrOk;
    title.Value = "Wells from text";
    // The title typed here becomes the item's Main_Parameter.
    dialogs.Expect(TDialogKind::dkInput, "Playlist Item Title", title);
    wizard.btnSaveToPlaylist->click();
    dialogs.Verify();
    ASSERT_EQ(items.Count(), 1);
    const TIngredient* item = items.Ingredients(0);
    EXPECT_EQ(item->Command, 810u);
    EXPECT_EQ(item->Main_Parameter, "Wells from text");
    TAscImport read(810, 0);
    // Reading into a new run makes the comparison go through the item's text lines and not through
    // values still held in memory.
    read.ReadScriptContent(item->Content);
    EXPECT_EQ(read.fTemplate, folder + "map.xml");
    EXPECT_EQ(read.fImportFilename, folder + "in.txt");
    EXPECT_TRUE(read.MultDepth);
    EXPECT_DOUBLE_EQ(read.DepthMultiplier, 0.3048);
    EXPECT_EQ(read.ReplaceMode, owoReplace);
    EXPECT_FALSE(read.AddBHAsNeeded);
}

TEST_F(ImportWizardTest, APlaylistItemIsEditedInTheWizard)
{
    // A minimal template with one block and one field. The input is named without a folder, as the
    // template is in the item's lines below.
    Write_Bytes(folder + "map.xml", "<?xml version=\"1.0\"?>\n<AdoImportTemplate><ConnectionString>\"in.txt\"</ConnectionString>"
                                    "<Table replace=\"true\"><TableName>Rocks</TableName><VnTableName>Lithology</VnTableName>"
                                    "<Field><ImField>From</ImField><VnField>Depth1</VnField></Field></Table>"
                                    "</AdoImportTemplate>\n");
    const std::vector<std::string> item{"BM_EXCHANGE USE_INCLUDES 0", "BM_EXCHANGE TEMPLATE map.xml",
                                        "BM_EXCHANGE REPLACE_MODE 0"};
    // The editor is a callable that another library fills in, so it is checked before it is
    // called.
    ASSERT_TRUE(Import_Item_Editor()) << "the import's ui library installs the editor";
    // The wizard is modal: the queued step acts on it once it shows.
    const auto press = [](const char* button) {
        // The zero timer fires only once an event loop runs, which here is the modal window's own
        // loop. The button text is captured by value so it is still valid when press() has
        // returned.
        QTimer::singleShot(0, [button] {
            // The cast gives null when no modal window is open or when it is some other window.
            auto* dlg = qobject_cast<TdlgAscImport*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(Cell(dlg->grdBlocks, Row_Of(dlg->grdBlocks, "Rocks"), 1), "Lithology") << "the template's mapping";
            if (std::string(button) == "Import") {
                dlg->rbUpdate->setChecked(true);
                dlg->btnImport->click();
            } else {
                dlg->reject();
            }
        });
    };
    struct Case {
        const char* button;
        bool confirmed;
    };
    for (const Case c : {Case{"Cancel", false}, Case{"Import", true}}) {
        // Each case edits a copy, so the original lines remain for the comparison after Cancel.
        std::vector<std::string> content = item;
        TScriptedDialogs dialogs;
        // Only the Import button asks for confirmation; after Cancel no question is expected.
        if (c.confirmed) dialogs.Expect(TDialogKind::dkMessage, "Import Data?", mrYes);
        press(c.button);
        // The last log line is added to a failure message, with a check for an empty log because
        // back() needs at least one line.
        EXPECT_EQ(Import_Item_Editor()(810, content), c.confirmed) << c.button << " " << (log.Lines.empty() ? std::string() : log.Lines.back());
        dialogs.Verify();
        if (!c.confirmed) {
            EXPECT_EQ(content, item) << "cancel keeps the lines";
            continue;
        }
        TAscImport read(810, 0);
        read.ReadScriptContent(content);
        // The lines started with REPLACE_MODE 0; Update can come only from the button chosen in
        // the window.
        EXPECT_EQ(read.ReplaceMode, owoUpdate);
        EXPECT_EQ(read.fTemplate, folder + "map.xml");
    }
}
