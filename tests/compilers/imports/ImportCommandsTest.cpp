// The import dispatcher on a fixture project with stub importers: the order of its steps, the
// batch refusal, a cancelled backup, the stratigraphy question, the XYZ recalculation limited to
// missing values unless orientation changed, the numbers of the assay imports, and the
// executor's rows.

#include "tests/database/DmfTestEnv.h"

#include "compilers/imports/Import_Commands.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/dmCommand.h"

#include <optional>

namespace {

// Puts the logged lines into one text for the failure messages.
std::string Joined(const TRecordingLogger& log)
{
    std::string all;
    for (const std::string& l : log.Lines) all += l + "\n";
    return all;
}

// Swaps the global launch, executor and importer services for stubs that append a word and a blank
// to `calls`, so that one string comparison checks both which steps ran and in what order. The
// answers of the backup and of the importer come from members that a test sets before the run.
class Import_Dispatch : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        bh = AddBorehole("B-1", 100, 200, 50, 20);
        // Two points for the recalculation to tell apart: the one at depth 5 has coordinates,
        // though stale zeros, and the one at depth 10 has none.
        Sql("INSERT INTO PointType (PointTypeId, Name, SortOrder) VALUES (1, 'Temp', 1); "
            "INSERT INTO Point (BhId, PointTypeId, Depth, Value, X, Y, Z) VALUES (" + std::to_string(bh) + ", 1, 5, 1, 0, 0, 0), (" +
            std::to_string(bh) + ", 1, 10, 2, NULL, NULL, NULL); UPDATE Location SET NeedXYZCalc = 1");
        Open();
        // The shipped catalogue: the refusal names the command by its long title.
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::create_directories(tmp.file("catalogue"));
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        // The global pointer is turned to the fixture's own module and kept aside, since it must
        // not point there once the fixture is gone.
        old_dmf = dmf;
        dmf = dm.get();
        // Setting an empty table hands back the former one for TearDown. The stubs are then put
        // into the empty table, so no real service is left among them.
        saved_launch = Set_Launch_Services({});
        TLaunch_Services& l = Launch_Services();
        l.Show_Location_Page = [this] { calls += "location "; };
        l.Reset_All_Tab_Columns = [this] { calls += "columns "; };
        l.Purge_Unused_Types = [this] { calls += "purge "; };
        l.Auto_Configure_Imported_Data_Pages = [this] { calls += "pages "; };
        l.Edit_Stratigraphy_Types = [this] { calls += "strat-editor "; };
        saved_executor = Register_Executor_Services({});
        TExecutor_Services& e = Executor_Services();
        e.Backup_Database = [this](bool Ask, const std::string& Desc) {
            calls += std::string("backup(") + (Ask ? "ask" : "quiet") + ":" + Desc + ") ";
            return backup_answer;
        };
        e.Refresh_Faults_Page = [this] { calls += "faults "; };
        // Counted apart from `calls`, because reopening the database can run this hook more than
        // once and the exact number is not part of the expected order.
        dm->Hooks.AddOptionalFields = [this] { ++optional_fields; };
        saved_importers = Set_Importers({});
        TImporters& im = Importers();
        // The offset is recorded with the command, which shows that the dispatcher passes on the
        // OrientationOffset of ProjectInfo: a stored 90 appears as "table(810,90)".
        im.Table = [this](int Command, int Offset) {
            calls += "table(" + std::to_string(Command) + "," + std::to_string(Offset) + ") ";
            Expect_Module_Closed();
            return outcome;
        };
        im.Assay = [this](int Command) {
            calls += "assay(" + std::to_string(Command) + ") ";
            Expect_Module_Closed();
            return outcome;
        };
        // Records the call only; unlike the other two stubs it does not check the module's
        // connection.
        im.Vendor = [this](int Command) {
            calls += "vendor(" + std::to_string(Command) + ") ";
            return outcome;
        };
    }
    void TearDown() override
    {
        // The stubs hold `this`, so the saved tables must be back before the fixture is destroyed.
        Set_Importers(std::move(saved_importers));
        Register_Executor_Services(std::move(saved_executor));
        Set_Launch_Services(std::move(saved_launch));
        dmf = old_dmf;
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        dna->Set_Batch_Mode(false);
        DmfFixture::TearDown();
    }
    // The importer works alone: the borehole module's connection is closed meanwhile.
    void Expect_Module_Closed() { EXPECT_FALSE(dm->dmConnection.Connected()); }
    // Gives Z as a whole number, cut towards zero, or "null" when the value is missing. Depth is
    // enough to find the point, as the fixture has one at 5 and one at 10.
    std::string Point_Z(double depth)
    {
        const TVariant z = Scalar("SELECT Z FROM Point WHERE Depth = :d", {TVariant(depth)});
        return z.IsNull() ? "null" : std::to_string(static_cast<int>(z.AsFloat()));
    }

    int bh = 0;
    std::string calls;
    int optional_fields = 0;
    int backup_answer = mrOk;
    // What the importer stubs report. A false first flag makes the command fail. A false second
    // flag, as in the orientation case, widens the recalculation to points that already have
    // coordinates.
    TImport_Outcome outcome{true, true, false};
    Tdmf* old_dmf = nullptr;
    TLaunch_Services saved_launch;
    TExecutor_Services saved_executor;
    TImporters saved_importers;
};

}  // namespace

TEST_F(Import_Dispatch, StepsRunInTheirOrderAroundTheImporter)
{
    struct TCase {
        const char* what;
        int command;
        bool offer, allowed, batch;
        int backup;
        TImport_Outcome outcome;
        std::optional<TModalResult> strat_answer;  // the "Sort Stratigraphy?" question, when asked
        bool result;
        std::string calls;
        std::string stale_z;  // the point whose XYZ was stale but not missing
    };
    // A cancelled backup ends the run early but still counts as success, while a failing importer
    // returns false and leaves out the purge and the later steps. Only table imports reset the tab
    // columns, and they do so even after a failure. The refused 802 stops before the location page
    // is shown.
    const TCase cases[] = {
        {"a table import in batch", 810, false, true, true, mrOk, {true, true, false}, {}, true,
         "location backup(ask:Title) table(810,90) columns purge pages faults ", "0"},
        {"an assay import that changed orientation", 176, true, true, true, mrOk, {true, false, false}, {}, true,
         "location backup(ask:Title) assay(176) purge pages faults ", "-5"},
        {"176 interactively, No to the question", 176, true, true, false, mrOk, {true, true, false}, mrNo, true,
         "location backup(ask:Title) assay(176) purge pages faults ", "0"},
        {"176 interactively, Yes to the question", 176, true, true, false, mrOk, {true, true, false}, mrYes, true,
         "location backup(ask:Title) assay(176) purge pages strat-editor faults ", "0"},
        {"a cancelled backup", 810, false, true, true, mrCancel, {true, true, false}, {}, true, "location backup(ask:Title) ", "0"},
        {"a failing importer", 881, false, true, true, mrOk, {false, true, false}, {}, false,
         "location backup(ask:Title) table(881,90) columns ", "0"},
        {"802 in batch", 802, false, false, true, mrOk, {true, true, false}, {}, false, "", "0"},
        {"a vendor import offered interactively", 353, true, false, false, mrOk, {true, true, false}, mrNo, true,
         "location backup(ask:Title) vendor(353) purge pages faults ", "0"},
    };
    // A batch run logs the box it does not show.
    std::string batch_lines;
    // The sink refers to a local string, so the old one has to be put back before the test ends.
    const TDialogLogSink old_sink = Set_Dialog_Log_Sink([&](TMsgDlgType, const std::string& Line) { batch_lines += Line + "\n"; });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before may have recalculated: the point at depth 5 goes back to its
        // stale zeros and the flag asks for a calculation again. The offset is deleted before it
        // is inserted, so there is one row with 90.
        Sql("UPDATE Point SET X = 0, Y = 0, Z = 0 WHERE Depth = 5; UPDATE Location SET NeedXYZCalc = 1; "
            "DELETE FROM ProjectInfo WHERE Item = 'OrientationOffset'; "
            "INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('OrientationOffset', 'General', '90')");
        dm->OpenDataBase();
        calls.clear();
        // Has to follow OpenDataBase, because opening runs the hook too and would leave a count
        // that the import did not cause.
        optional_fields = 0;
        log.Lines.clear();
        backup_answer = c.backup;
        outcome = c.outcome;
        dna->Set_Batch_Mode(c.batch);
        // The stratigraphy question is announced before the one about project dimensions, which
        // comes up in interactive runs that succeed. Batch cases announce neither.
        if (c.strat_answer) dialogs.Expect(TDialogKind::dkMessage, "Sort Stratigraphy?", *c.strat_answer);
        if (!c.batch && c.result) dialogs.Expect(TDialogKind::dkMessage, "Update Project Dimensions", mrNo);
        EXPECT_EQ(Run_Import_Command(c.command, c.offer, c.allowed, "Title"), c.result);
        EXPECT_EQ(calls, c.calls);
        // Checked inside the loop, so that a question that was never asked is reported under its
        // own case.
        dialogs.Verify();
        EXPECT_TRUE(dm->dmConnection.Connected()) << "the module's connection is open again";
        // The XYZ recalculation reopens the database too, which adds the optional fields again.
        EXPECT_EQ(optional_fields > 0, c.calls.find("faults") != std::string::npos);
        // Refreshing the faults page is the last recorded step, so its presence in `calls` tells a
        // completed import from one that stopped early.
        if (c.calls.find("faults") != std::string::npos) {
            EXPECT_EQ(Point_Z(10), "-10") << "missing values are always computed";
            EXPECT_EQ(Point_Z(5), c.stale_z);
        } else {
            EXPECT_EQ(Point_Z(5), "0") << "nothing recalculated";
        }
        if (c.command == 802)
            EXPECT_NE(batch_lines.find("\"Command Not Implemented\": This Import Command is not implemented for use in a "
                                       "Playlist/Command Script. " + Command_Long_Title_Of(802)),
                      std::string::npos)
                << batch_lines;
        // A completed run has filled this point, and the next case needs it missing again. The
        // reset at the top of the loop covers only depth 5.
        Sql("UPDATE Point SET X = NULL, Y = NULL, Z = NULL WHERE Depth = 10");
    }
    Set_Dialog_Log_Sink(old_sink);
    EXPECT_FALSE(Command_Long_Title_Of(802).empty()) << "the box names the command";
}

TEST_F(Import_Dispatch, ImportersNotBuiltFailAndSayWhich)
{
    // Drops the stubs of SetUp, while the backup stub still answers OK, so each command gets as
    // far as its importer. The original importers stay in saved_importers for TearDown.
    Set_Importers({});
    dna->Set_Batch_Mode(true);
    const std::pair<int, const char*> cases[] = {{247, "The GeoProbe import is not built yet."},
                                                 {420, "The LAS bulk import is not built yet."},
                                                 {422, "The LAS import wizard is not built yet."},
                                                 {831, "The table import is not built yet."},
                                                 {1088, "The assay import is not built yet."},
                                                 {365, "The well-data import of command 365 is not built yet."}};
    for (const auto& [command, message] : cases) {
        log.Lines.clear();
        EXPECT_FALSE(Run_Import_Command(command, false, true, "")) << command;
        EXPECT_TRUE(log.Has(message)) << command << ": " << Joined(log);
        // The module's connection must be open again even when there was no importer to run.
        EXPECT_TRUE(dm->dmConnection.Connected());
    }
    // Without the backup nothing is imported.
    Register_Executor_Services({});
    log.Lines.clear();
    // The importers are still empty here, yet the message is about the backup, which shows that
    // the backup is tried first.
    EXPECT_FALSE(Run_Import_Command(810, false, true, ""));
    EXPECT_TRUE(log.Has("The database backup is not built yet.")) << Joined(log);
}

// Needs no database, so it is a plain test outside the fixture.
TEST(Import_Commands, AssayNumbersAndTheExecutorsRows)
{
    for (int n : {32, 34, 171, 172, 173, 174, 176, 177, 832, 833, 834, 835, 837, 838, 870, 882, 1087, 1088})
        EXPECT_TRUE(Is_Assay_Import_Command(n)) << n;
    // 175 and 836 lie inside runs of assay numbers and 871 just after one, so a test by simple
    // ranges would fail here.
    for (int n : {175, 836, 871, 810, 420, 0, -1}) EXPECT_FALSE(Is_Assay_Import_Command(n)) << n;

    TCommand_Registry registry;
    Import_Commands::Register_Commands(registry);
    for (int n : {32, 176, 247, 420, 422, 520, 810, 831, 880, 881, 882, 1087, 1088}) {
        const TCommand_Row* row = registry.Find(n);
        // Stops the test on a missing row, as the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << n;
        EXPECT_FALSE(row->Backup_First) << n << ": the dispatcher backs up itself";
    }
    // These commands have no row in the registry, so a lookup by number finds nothing for them.
    for (int n : {243, 244, 245, 353, 354, 365, 802}) EXPECT_EQ(registry.Find(n), nullptr) << n << " needs a user";
}
