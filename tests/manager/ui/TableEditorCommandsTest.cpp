// The table editor's commands of one kind offscreen on a fixture project: which commands each
// kind shows, the palettes (single range through the palette window, multi-range after the
// colour table maker, lithology and stratigraphy types), the launches of the polygon commands
// and the land-grid imports through the launcher, the polygon list's additions, boreholes
// picked into XY and section-line tables, colours picked by name, and the colour-name table
// shared while it is open.

#include "tests/common/When_Shown.h"
#include "tests/datasheet/Lookup_Env.h"

#include "manager/ui/DataEdit_Commands.h"
#include "manager/ui/DataEdit_Form.h"
#include "manager/ui/SelectBHFrm.h"
#include "manager/ui/TableList_Form.h"
#include "commands/Launch_Command.h"
#include "commands/dmCommand.h"
#include "datasheet/Color_Name_Rows.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "symbols/Color_Names.h"
#include "symbols/ui/ColorFilterDlg.h"
#include "symbols/ui/ColorPickerFrm.h"
#include "symbols/ui/ColorMakerForm.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>

namespace {

// Opens the table editor on small tables made in a fixture project, runs one command at a time and
// reads the outcome from the editor's dataset, the settings or the database. Commands that open a
// modal window block, so When_Shown hooks and scripted answers are set up before the call.
// Commands that launch another program part go through the launch services, where Catalogue puts a
// fake launcher that records the request and returns a chosen answer. Process-wide state, such as
// the launch services, dmf and the colour-name reader, is saved and put back, because later tests
// share it.
std::string Read_Text(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs. Binary mode keeps the line ends as given.
void Write_Text(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class Table_Editor_Commands : public Lookup_Env {
protected:
    void SetUp() override
    {
        Lookup_Env::SetUp();
        old_dmf = dmf;
        // Points the global at this fixture's data module. The old value returns in TearDown,
        // before the base class runs its own.
        dmf = dm.get();
    }
    void TearDown() override
    {
        // Tests that did not call Catalogue changed none of this. saved_launch holds the services
        // from before Catalogue, so they come back even if the test installed another launcher in
        // between.
        if (catalogue) {
            Set_Launch_Services(std::move(saved_launch));
            Close_Command_Catalogue();
            Set_Command_Script_Program_Folder(std::string());
        }
        dialogs.Verify();
        dmf = old_dmf;
        Lookup_Env::TearDown();
    }
    // The shipped command catalogue, and a launcher window that records what it was opened
    // with and answers launcher_result (without Fake_Launcher: no launcher window). With
    // Land_Import_Closes the land import's launcher (418) closes on completion.
    void Catalogue(bool Fake_Launcher = true, bool Land_Import_Closes = false)
    {
        const std::string folder = tmp.dir() + "catalogue";
        std::filesystem::create_directories(folder);
        // The shipped script is copied to the temporary folder, so the change below does not touch
        // the original.
        std::string script = Read_Text(std::string(VN_TEST_DATA_DIR) + "/../../tables/CommandDDL.txt");
        if (Land_Import_Closes) {
            const std::string row = "'Land Import', 'Land Import', 0, -1, 1, 0, 0,";
            const std::size_t at = script.find(row);
            // The search needs the row's exact text. If the shipped row changes, this fails here
            // instead of leaving the launcher's closing flag at 0 unnoticed.
            ASSERT_NE(at, std::string::npos);
            // The last of the seven values goes from 0 to 1, which makes this launcher close on
            // completion.
            script.replace(at, row.size(), "'Land Import', 'Land Import', 0, -1, 1, 0, 1,");
        }
        Write_Text(folder + "/CommandDDL.txt", script);
        // The fixture does not create this folder, so the copy written above is the script to be
        // read.
        Set_Command_Script_Program_Folder(folder + "/no-program-folder");
        Open_Command_Catalogue(nullptr, folder);
        catalogue = true;
        TLaunch_Services launch = Launch_Services();
        // Any installed launcher is removed first, so Catalogue(false) really leaves none.
        launch.Open_Launcher = nullptr;
        if (Fake_Launcher)
            launch.Open_Launcher = [this](const TLaunch_Request& r) {
                opened.push_back(r);
                return launcher_result;
            };
        saved_launch = Set_Launch_Services(std::move(launch));
    }
    // Each number makes one band of width 1 in colour 255, so {7, 8} gives 7-8 and 8-9. The table
    // object is released on return, before an editor opens the same table.
    void Colours(const std::string& name, std::initializer_list<double> mins)
    {
        auto t = Db_Table<TMinMaxColor>(name);
        for (double m : mins) Add(*t, {{"MinValue", TVariant(m)}, {"MaxValue", TVariant(m + 1)}, {"Color", TVariant(255)}});
    }
    // Y is ten times X, so a point can be recognised by either value.
    void Polygon(const std::string& name, std::initializer_list<double> xs)
    {
        auto t = Db_Table<TPolygon>(name);
        for (double x : xs) Add(*t, {{"X", TVariant(x)}, {"Y", TVariant(10 * x)}});
    }
    // "MinValue-MaxValue" of every record in table order.
    static std::string Bands(TCustomMiscTable& t)
    {
        std::string out;
        TDataSet& d = *t.DataSet;
        // Walks the editor's live dataset and leaves it on the last record, so a test that needs a
        // certain current record must set it afterwards.
        for (d.First(); !d.Eof(); d.Next())
            out += (out.empty() ? "" : " ") + d.FieldByName("MinValue").AsString() + "-" + d.FieldByName("MaxValue").AsString();
        return out;
    }
    // The command numbers in launch order, so that one comparison shows missing, extra and
    // misplaced launches.
    std::vector<unsigned> Opened() const
    {
        std::vector<unsigned> n;
        for (const TLaunch_Request& r : opened) n.push_back(r.Command);
        return n;
    }

    TScriptedDialogs dialogs;
    Tdmf* old_dmf = nullptr;
    bool catalogue = false;
    // The fake launcher reads this at the moment of each launch, so a test can change the answer
    // between two commands.
    bool launcher_result = true;
    // Requests are kept as copies, so a test can run a request's Process_Proc after the launch has
    // returned.
    std::vector<TLaunch_Request> opened;
    TLaunch_Services saved_launch;
};

const char* const Replace_Single = "Proceeding with Single-Range Color Palette will replace your existing color fill data.";
const char* const Replace_Multi = "Proceeding with Multi-Range Color Palette will replace your existing color fill data.";

}  // namespace

TEST_F(Table_Editor_Commands, EachKindShowsItsOwnCommands)
{
    TfrmDataEdit form(nullptr, conn);
    TDataEdit_Commands& c = *form.Commands();
    // The map is ordered by key, so the visible commands come out alphabetically and the expected
    // strings must be written that way. "Flags" belongs to the form and not to its commands
    // object.
    const std::map<std::string, QAction*> all = {
        {"Palette", c.cmdPalette},           {"ToRange", c.cmdTransferToPointMap}, {"ToFill", c.cmdTransferToColorFill},
        {"Select", c.cmdSelect},             {"Plot", c.cmdPlot},                  {"FromSheet", c.cmdImportDatasheetPolygon},
        {"FromDxf", c.cmdImportDxfPolygon},  {"Add", c.cmdAddPolygonTable},        {"Filter", c.cmdFilter},
        {"LandGrid", c.cmdLandGrid},         {"Imports", c.mmiImportLandGrid},     {"Flags", form.cmdEnableAll},
    };
    const struct {
        TMTableType kind;
        const char* shown;
    } cases[] = {
        {mttMinMaxColor, "Flags Palette ToRange"},
        {mttPointmap3DRange, "ToFill"},
        {mttXy, "Select"},
        {mttSectionRoute, "Select"},
        {mttPolygon, "FromDxf FromSheet Plot"},
        {mttPolygons, "Add Plot Select"},
        {mttColorName, "Filter"},
        {mttLandGrid, "Imports LandGrid"},
        {mttContour, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(MTableTypeCaptions[k.kind]);
        // One form is reused for the whole list, so commands shown for the previous kind must be
        // hidden again.
        form.Load_Table("", k.kind, conn);
        // A QAction's visibility is its own flag, so this works although the form is not shown.
        std::string shown;
        for (const auto& [name, a] : all)
            if (a->isVisible()) shown += (shown.empty() ? "" : " ") + name;
        EXPECT_EQ(shown, k.shown);
        if (k.kind == mttPolygons) EXPECT_EQ(c.cmdSelect->toolTip().toStdString(), "Select a Polygon Table");
    }
    EXPECT_EQ(c.cmdTransferToPointMap->text().toStdString(), "Transfer colors to a Color Point Map Range Table");
    EXPECT_EQ(c.cmdTransferToColorFill->text().toStdString(), "Transfer colors to a Color Fill Table");
    EXPECT_EQ(c.LandGridMenu->actions().size(), 6);

    form.Load_Table("Fill", mttMinMaxColor, conn);
    EXPECT_TRUE(c.cmdPickColor->isVisible()) << "a table with a colour field";
    form.Load_Table("Poly", mttPolygon, conn);
    EXPECT_FALSE(c.cmdPickColor->isVisible());
}

TEST_F(Table_Editor_Commands, SingleRangePaletteReplacesTheRecordsOnlyWhenAllowed)
{
    Colours("Fill", {7, 8});
    // The cases run in order on one stored table, each starting from what the case before left.
    // From 0 to 10 in steps of 3, the band 9-12 would pass the maximum, so the palette ends at 9.
    // Steps of 2.5 fit exactly and give four bands. A negative step starts at the maximum and runs
    // down: 10-5, 5-0.
    const struct {
        double increment;
        TModalResult answer;
        const char* bands;
    } cases[] = {
        {3, mrCancel, "7-8 8-9"},
        {3, mrOk, "0-3 3-6 6-9"},
        {2.5, mrOk, "0-2.5 2.5-5 5-7.5 7.5-10"},
        {-5, mrOk, "10-5 5-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.increment) + " " + Modal_Result_Name(c.answer));
        // The palette window takes its values from these settings, so the hook below just has to
        // click OK.
        Write_Opt_Double(nullptr, "COLORMAKER", "MIN", 0);
        Write_Opt_Double(nullptr, "COLORMAKER", "MAX", 10);
        Write_Opt_Double(nullptr, "COLORMAKER", "INCREMENT", c.increment);
        Write_Opt_Bool(nullptr, "COLORMAKER", "HYPERBOLIC", false);
        Write_Opt_Bool(nullptr, "COLORMAKER", "REVERSE", false);
        TfrmDataEdit form(nullptr, conn);
        form.Load_Table("Fill", mttMinMaxColor, conn);
        When_Shown<TColorMakerForm>([](TColorMakerForm* f) { f->OkBtn->click(); });
        // The question comes after the palette window's OK, and this answer decides whether the
        // records are replaced.
        dialogs.Expect(TDialogKind::dkMessage, Replace_Single, c.answer);
        form.Commands()->cmdSingleRangeExecute();
        // Checked inside the loop so that a failure is reported under the case it belongs to.
        dialogs.Verify();
        EXPECT_EQ(Bands(*form.Table()), c.bands);
        // Leaving the editor stores the table, which is how the bands reach the next case's new
        // form.
        form.cmdExitExecute();
        if (c.answer == mrCancel) EXPECT_EQ(Rows("SELECT count(*) FROM tMinMaxColor"), "2\n");
    }

    // Cancel in the palette window asks nothing and changes nothing.
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    // No answer is scripted for this run, since a rejected palette window must not lead to the
    // question.
    When_Shown<TColorMakerForm>([](TColorMakerForm* f) { f->reject(); });
    form.Commands()->cmdSingleRangeExecute();
    EXPECT_EQ(Bands(*form.Table()), "10-5 5-0");
}

TEST_F(Table_Editor_Commands, MultiRangeFollowsTheColourTableMakerAndRefusesARangeWithoutIncrements)
{
    Catalogue();
    Colours("Fill", {7, 8});
    const std::string s = "COLOR_TABLE_MAKER";
    Write_Opt_Bool(nullptr, s, "INCLUDE_01", true);
    // The bounds are given the wrong way round on purpose. With 4 increments the width is 10 / 4 =
    // 2.5 and the bands still come out ascending from 0.
    Write_Opt_Double(nullptr, s, "MIN_01", 10);
    Write_Opt_Double(nullptr, s, "MAX_01", 0);
    Write_Opt_Int(nullptr, s, "INCREMENTS_01", 0);
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);

    // No division by a zero count: the error, no question, the records as they were.
    dialogs.Expect(TDialogKind::dkMessage, "0 increments", mrOk);
    form.Commands()->cmdMultiRangeExecute();
    dialogs.Verify();
    EXPECT_EQ(Bands(*form.Table()), "7-8 8-9");

    // The maker not run: nothing else happens.
    Write_Opt_Int(nullptr, s, "INCREMENTS_01", 4);
    // The maker's window is opened and recorded, but its negative answer ends the command before
    // the question.
    launcher_result = false;
    form.Commands()->cmdMultiRangeExecute();
    EXPECT_EQ(Bands(*form.Table()), "7-8 8-9");

    launcher_result = true;
    dialogs.Expect(TDialogKind::dkMessage, Replace_Multi, mrOk);
    form.Commands()->cmdMultiRangeExecute();
    EXPECT_EQ(Bands(*form.Table()), "0-2.5 2.5-5 5-7.5 7.5-10");
    // The maker ran three times: before the zero count was noticed, when it was refused, and for
    // the replacement.
    EXPECT_EQ(Opened(), (std::vector<unsigned>{982, 982, 982}));
    // The launcher gets the editor as its calling window.
    EXPECT_EQ(opened.back().CallParent, &form);
}

TEST_F(Table_Editor_Commands, MergeWritesLithologyThenStratigraphyBands)
{
    // The project's own types are removed so that the bands can be compared exactly.
    Sql("DELETE FROM LithType; DELETE FROM StratType;"
        "INSERT INTO LithType (Name, GValue, Background) VALUES ('Sand', 3, 65280), ('Clay', 7, 255);"
        "INSERT INTO StratType (Name, GValue, Background) VALUES ('Upper', 1, 16711680);");
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    form.Commands()->cmdMergeLithStratExecute();
    // Each type becomes a band of 0.005 to either side of its GValue, so Clay with 7 gives
    // 6.995-7.005. Clay precedes Sand by name. Upper comes last although its value is the lowest,
    // since the two groups are not sorted together.
    EXPECT_EQ(Bands(*form.Table()), "6.995-7.005 2.995-3.005 0.995-1.005") << "lithology by name, then stratigraphy";
    EXPECT_EQ(Column(*form.Table(), "Color"), "255 65280 16711680");
}

TEST_F(Table_Editor_Commands, PolygonCommandsGoThroughTheLauncher)
{
    Catalogue();
    Polygon("Poly", {1, 2});
    Polygon("Other", {5});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Poly", mttPolygon, conn);
    TDataEdit_Commands& c = *form.Commands();

    // The command leaves its table in the settings before launching: the table's name and data
    // type 2 for a single polygon, against 3 for a polygon list further down.
    c.cmdPlotExecute();
    EXPECT_EQ(Read_Opt_String("PGON", "POLYGON_TABLE", ""), "Poly");
    EXPECT_EQ(Read_Opt_Int("PGON", "DATA_TYPE", 0), 2);

    // The datasheet import asks first and shows the table the command names afterwards.
    Write_Opt_String(nullptr, "POLYGON_TABLE", "NAME", "Other");
    // Answering No must stop before the launch. The list of opened commands below has a single
    // 1012, from the second attempt.
    dialogs.Expect(TDialogKind::dkTask, "Overwrite?", mrNo);
    c.cmdImportDatasheetPolygonExecute();
    EXPECT_EQ(form.Table()->SourceTableName(), "Poly");
    dialogs.Expect(TDialogKind::dkTask, "Any data in the current table will be deleted.", mrYes);
    // The fake launcher imports nothing. The editor switches to "Other" because the setting names
    // it, and X = 5 shows that this table's records were loaded.
    c.cmdImportDatasheetPolygonExecute();
    EXPECT_EQ(form.Table()->SourceTableName(), "Other");
    EXPECT_EQ(Column(*form.Table(), "X"), "5");

    // The DXF import runs its routine in the launcher; the table comes back whatever it says.
    c.cmdImportDxfPolygonExecute();
    EXPECT_EQ(Read_Opt_String("DXF_2_PGON_TABLE", "PGON_TABLE_NAME", ""), "Other");
    // Plot, the accepted datasheet import and the DXF import, in that order.
    ASSERT_EQ(Opened(), (std::vector<unsigned>{537, 1012, 1076}));
    // The fake launcher does not run the import routine, so the test runs the one stored in the
    // request.
    ASSERT_TRUE(opened.back().Process_Proc);
    dialogs.Expect(TDialogKind::dkMessage, "The DXF to polygon table compiler is not built yet.", mrOk);
    EXPECT_FALSE(opened.back().Process_Proc());
    // A routine that returns false must still leave the editor with an open table.
    ASSERT_TRUE(form.Table()->DataSet->Active());
    EXPECT_EQ(form.Table()->SourceTableName(), "Other");
    EXPECT_EQ(Column(*form.Table(), "X"), "5");

    form.Load_Table("List", mttPolygons, conn);
    c.cmdPlotExecute();
    EXPECT_EQ(Read_Opt_String("PGON", "POLYGONS_TABLE", ""), "List");
    EXPECT_EQ(Read_Opt_Int("PGON", "DATA_TYPE", 0), 3);
    // The same Plot command launches a different command number for a polygon list.
    EXPECT_EQ(opened.back().Command, 522u);
    dialogs.Expect(TDialogKind::dkMessage, "You must open a Polygon table before importing a DXF file.", mrOk);
    c.cmdImportDxfPolygonExecute();
    // The refusal comes before any launch, so the count stays at four: 537, 1012, 1076 and 522.
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(Table_Editor_Commands, WithoutALauncherWindowTheLaunchReportsThatItIsNotBuilt)
{
    // The catalogue is open, so the command itself can be found. What is absent is the window to
    // launch it in, and the command must end in a message.
    Catalogue(false);
    Polygon("Poly", {1});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Poly", mttPolygon, conn);
    dialogs.Expect(TDialogKind::dkMessage, "not built yet", mrOk);
    form.Commands()->cmdPlotExecute();
}

TEST_F(Table_Editor_Commands, AddAPolygonTableOffersTheUnlistedOnesSorted)
{
    Polygon("Beta", {1});
    // The lower-case name shows that sorting ignores case. By character code "alpha" would follow
    // "Beta" and "Gamma", yet it is expected first.
    Polygon("alpha", {1});
    Polygon("Gamma", {1});
    auto list = Db_Table<TPolygons>("List");
    Add(*list, {{"Caption", TVariant(std::string("Gamma"))}});
    // Releases the list table so that the editor opens it with the record already stored.
    list.reset();
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("List", mttPolygons, conn);
    When_Shown<QDialog>([](QDialog* d) {
        auto* l = d->findChild<QListWidget*>();
        ASSERT_TRUE(l);
        EXPECT_EQ(d->windowTitle().toStdString(), "Pick a Polygon");
        ASSERT_EQ(l->count(), 2);
        EXPECT_EQ(l->item(0)->text().toStdString(), "alpha");
        // Row 1 is Beta. Gamma is not offered, being in the list already.
        l->setCurrentRow(1);
        d->accept();
    });
    // For a polygon list, Select opens the same pick window as the Add command used below.
    form.Commands()->cmdSelectExecute();
    EXPECT_EQ(Column(*form.Table(), "Caption"), "Gamma Beta");

    // Accepting without choosing takes alpha, the one entry left, so the window opens with a
    // current row.
    When_Shown<QDialog>([](QDialog* d) { d->accept(); });
    form.Commands()->cmdAddPolygonTableExecute();
    // With every polygon table listed, a message takes the place of an empty pick window.
    dialogs.Expect(TDialogKind::dkMessage, "No polygons to show", mrOk);
    form.Commands()->cmdAddPolygonTableExecute();
    EXPECT_EQ(Column(*form.Table(), "Caption"), "Gamma Beta alpha");
}

TEST_F(Table_Editor_Commands, BoreholeDoubleClicksFillRowsThenAppend)
{
    Sql("INSERT INTO Location (Name, Easting, Northing, Elevation) VALUES ('B1', 100, 200, 0), ('B2', 300, 400, 0), "
        "('B3', 500, 600, 0)");
    // The database assigns the ids, so they are read back in name order as one line such as "1 2
    // 3" and scanned into the array.
    const std::string ids = Rows("SELECT group_concat(BhId, ' ') FROM (SELECT BhId FROM Location ORDER BY Name)");
    int id[3] = {};
    ASSERT_EQ(std::sscanf(ids.c_str(), "%d %d %d", &id[0], &id[1], &id[2]), 3);
    auto xy = Db_Table<TXYCoordinate>("Points");
    for (double x : {1.0, 2.0}) Add(*xy, {{"X", TVariant(x)}, {"Y", TVariant(x)}});
    xy.reset();

    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Points", mttXy, conn);
    // Filling starts at the current record. The picks overwrite X = 1 and X = 2 with 100 and 300,
    // moving on after each one, and the third finds no record left and is appended as 500.
    form.Table()->DataSet->First();
    for (int i : id) form.Commands()->InsertXYCoord(i);
    EXPECT_EQ(Column(*form.Table(), "X"), "100 300 500");
    EXPECT_EQ(Column(*form.Table(), "Y"), "200 400 600");

    form.Load_Table("Route", mttSectionRoute, conn);
    // A section line stores the borehole's name and id along with the pick.
    form.Commands()->InsertXYCoord(id[1]);
    EXPECT_EQ(Column(*form.Table(), "BoreholeID"), "B2");
    EXPECT_EQ(Column(*form.Table(), "BhId"), std::to_string(id[1]));

    form.Load_Table("Poly", mttPolygon, conn);
    dialogs.Expect(TDialogKind::dkTask, "You are only able to select boreholes for an XY Coordinate or Section Line table.", mrOk);
    form.Commands()->InsertXYCoord(id[0]);
    // The refused pick must not leave an empty record behind.
    EXPECT_EQ(form.Table()->DataSet->RecordCount(), 0);
}

TEST_F(Table_Editor_Commands, ALandGridImportAsksToSaveAndClosesAnEditorWhoseLauncherStaysOpen)
{
    Catalogue();
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("", mttLandGrid, conn);
    form.show();
    // Cancel abandons the import itself, not just the saving, so nothing is launched and the
    // editor stays.
    dialogs.Expect(TDialogKind::dkTask, "Do you want to save the current data to a file before importing new data?", mrCancel);
    form.Commands()->cmdImport_kelvorn_duvadidi_->trigger();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(form.isVisible());

    // No goes on without saving, so the launch takes place.
    dialogs.Expect(TDialogKind::dkTask, "Save warning...", mrNo);
    form.Commands()->cmdImport_kelvorn_duvadidi_->trigger();
    dialogs.Expect(TDialogKind::dkTask, "Save warning...", mrNo);
    form.Commands()->cmdImport_tobin_land_grid_->trigger();
    EXPECT_EQ(Opened(), (std::vector<unsigned>{417, 418}));
    // Both land-grid tests launch command 418, and this setting tells it which format to read: 3
    // here, 0 for the import in the next test.
    EXPECT_EQ(Read_Opt_Int("LAND_IMPORT", "INPUT_FORMAT", -1), 3);
    EXPECT_FALSE(form.isVisible()) << "the import's launcher does not close on completion";
}

TEST_F(Table_Editor_Commands, ALandGridImportWhoseLauncherClosesReloadsTheTable)
{
    // The second argument makes launcher 418 close on completion. In that case the editor stays
    // open and reloads its table.
    Catalogue(true, true);
    // Real lines of the shipped table are used so that the format is right. Two lines give two
    // records, so the file has no heading line.
    std::istringstream shipped(Read_Text(std::string(VN_TEST_DATA_DIR) + "/../../tables/Land Grid.tab"));
    std::string lines[3];
    for (std::string& l : lines) std::getline(shipped, l);
    const std::string file = tmp.dir() + "Grid.tab";
    Write_Text(file, lines[0] + "\n" + lines[1] + "\n");
    TfrmDataEdit form(nullptr, conn);
    // The table is opened from a file, so no connection is passed.
    form.Load_Table(file, mttLandGrid, nullptr);
    form.show();
    ASSERT_EQ(form.Table()->DataSet->RecordCount(), 2);
    // The import adds a section to the file.
    launcher_result = true;
    // Starts from a copy of the current services and exchanges the launcher alone. saved_launch is
    // left as it is, so TearDown still restores the services from before the test.
    TLaunch_Services launch = Launch_Services();
    // Captures the test's local variables by reference, so this launcher must not be called after
    // the test body ends. TearDown replaces it.
    launch.Open_Launcher = [&](const TLaunch_Request& r) {
        opened.push_back(r);
        Write_Text(file, lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
        return true;
    };
    Set_Launch_Services(std::move(launch));
    dialogs.Expect(TDialogKind::dkTask, "Save warning...", mrNo);
    form.Commands()->cmdImport_ihs_land_grid_->trigger();
    EXPECT_EQ(Opened(), (std::vector<unsigned>{418}));
    EXPECT_EQ(Read_Opt_Int("LAND_IMPORT", "INPUT_FORMAT", -1), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Table()->DataSet->RecordCount(), 3) << "the file read again";
}

TEST_F(Table_Editor_Commands, ColoursGoToTheChosenTableOfTheOtherKind)
{
    Colours("Fill", {1, 2});
    // Creates an empty range table and releases it at once, so the pick window has one to list.
    Db_Table<T3DPointMapRange>("Range");
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    When_Shown<TfrmTableList>([](TfrmTableList* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Pick a Color Point Map Range Table");
        f->lbTables->setCurrentRow(0);
        f->accept();
    });
    form.Commands()->cmdTransferToPointMapExecute();
    // The table is opened anew, so the two records counted here were stored in the database and
    // not just held by the command.
    auto range = Db_Table<T3DPointMapRange>("Range");
    EXPECT_EQ(range->DataSet->RecordCount(), 2);
}

TEST_F(Table_Editor_Commands, AColourNameTableIsTheProgramWideOneWhileTheEditorHoldsIt)
{
    const std::string file = tmp.dir() + "Names.tab";
    {
        std::ofstream out(file);
        // A line holds the name, the colour and the number of its colour system. Black is in
        // system 1 and the other two in system 2.
        out << "Black\t0\t1\nRust\t123\t2\nSand\t456\t2\n";
    }
    // Filter "2" keeps Rust and Sand. The caption written on the next line is what the editor's
    // title shows for that system.
    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", "2");
    DNA->Global_INI->WriteString("COLORSYSTEM", "2", "Earth Colors");
    // Makes the program's colour-name reader draw on the same rows the test checks. The previous
    // reader is kept and restored at the end.
    const TColor_Name_Reader saved = Set_Color_Name_Reader([](bool Filtered) {
        std::vector<TColor_Name_Entry> out;
        for (const TColor_Name_Row& r : Read_Color_Name_Rows(Filtered)) out.push_back({r.Caption, r.Color, r.ColorSystem});
        return out;
    });
    const auto captions = [](bool Filtered) {
        std::string out;
        for (const TColor_Name_Row& r : Read_Color_Name_Rows(Filtered)) out += (out.empty() ? "" : " ") + r.Caption;
        return out;
    };
    {
        TfrmDataEdit form(nullptr, conn);
        form.Load_Table(file, mttColorName, nullptr);
        // The cast brings both pointers to the common base type so that their identity can be
        // compared.
        EXPECT_EQ(static_cast<TCustomMiscTable*>(Shared_Color_Name_Table()), form.Table());
        EXPECT_EQ(form.windowTitle().toStdString(), "Color Names ( Filtered - Earth Colors)");
        EXPECT_EQ(captions(true), "Rust Sand") << "the editor's table with its filter";
        // With the filter on, the last record is Sand, so that is the one renamed.
        form.Table()->DataSet->Last();
        form.Table()->DataSet->Edit();
        form.Table()->DataSet->FieldByName("Caption").SetAsString("Ochre");
        form.Table()->DataSet->Post();
        // The rows come sorted by caption: Ochre is the third line of the table but is listed
        // before Rust.
        EXPECT_EQ(captions(false), "Black Ochre Rust") << "edits show before the table is saved";

        When_Shown<TdlgColorFilter>([](TdlgColorFilter* d) {
            EXPECT_EQ(d->clbSystems->count(), 2) << "the filter lists the systems unfiltered";
            // Checking every system amounts to no filter, so the title loses its suffix and the
            // filtered read returns the three rows.
            d->Check_All(true);
            d->OkBtn->click();
        });
        form.Commands()->cmdFilterExecute();
        EXPECT_EQ(form.windowTitle().toStdString(), "Color Names");
        EXPECT_EQ(captions(true), "Black Ochre Rust");

        form.Load_Table("Fill", mttMinMaxColor, conn);
        EXPECT_EQ(Shared_Color_Name_Table(), nullptr) << "another table freed it";
        form.Load_Table(file, mttColorName, nullptr);
        EXPECT_NE(Shared_Color_Name_Table(), nullptr);
    }
    EXPECT_EQ(Shared_Color_Name_Table(), nullptr) << "the closed editor freed it";
    Set_Color_Name_Reader(saved);
}

TEST_F(Table_Editor_Commands, PickAColorWritesTheChosenColourIntoTheCurrentRecord)
{
    const TColor_Name_Reader saved = Set_Color_Name_Reader([](bool) {
        return std::vector<TColor_Name_Entry>{{"Black", 0, 1}, {"Teal", 0x808000, 1}};
    });
    Colours("Fill", {1, 2});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    // The colour goes into the current record. Moving to the second one shows that the first keeps
    // its 255.
    form.Table()->DataSet->Last();
    When_Shown<TfrmColorPicker>([](TfrmColorPicker* f) {
        f->Line_Chosen(1);
        f->OkBtn->click();
    });
    form.Commands()->cmdPickColorExecute();
    EXPECT_EQ(Column(*form.Table(), "Color"), "255 " + std::to_string(0x808000));

    When_Shown<TfrmColorPicker>([](TfrmColorPicker* f) {
        // Choosing Black before rejecting proves that a choice alone writes nothing.
        f->Line_Chosen(0);
        f->reject();
    });
    form.Commands()->cmdPickColorExecute();
    EXPECT_EQ(Column(*form.Table(), "Color"), "255 " + std::to_string(0x808000)) << "Cancel writes nothing";
    Set_Color_Name_Reader(saved);
}

TEST_F(Table_Editor_Commands, SelectOpensOneBoreholeWindowBesideTheEditor)
{
    Sql("INSERT INTO Location (Name, Easting, Northing, Elevation) VALUES ('B1', 100, 200, 0)");
    const int id = std::stoi(Rows("SELECT BhId FROM Location WHERE Name = 'B1'"));
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Points", mttXy, conn);
    // This window is not modal, so the command returns at once and no When_Shown hook is needed.
    form.Commands()->cmdSelectExecute();
    TSelectBHFrm* w = form.Commands()->SelectBH;
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    form.Commands()->cmdSelectExecute();
    EXPECT_EQ(form.Commands()->SelectBH, w) << "created once";
    ASSERT_TRUE(w->DblClickCallback);
    // Calls what a double-click in the window would call. Points has no records yet, so the
    // borehole's Easting of 100 arrives in a new one.
    w->DblClickCallback(id);
    EXPECT_EQ(Column(*form.Table(), "X"), "100");
}
