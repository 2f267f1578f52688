// The Borehole Manager's data checks and database maintenance on a copy of the example project:
// sweep, analyze and integrity check checked by the sqlite3 shell (a page loader that still
// runs is stopped and joined first; a database that stays busy fails), the integrity report
// files checked by tidy, the cut of a long report, the XML export checked by xmllint against
// its schema, command 891 on a settings file checked by Python's configparser, the disabling of
// boreholes outside the grown project box, and the new-table dialog's dictionary records.

#include "tests/shell/Example_Program_Env.h"

#include "manager/ui/DisableBoreholesDlg.h"
#include "manager/ui/GetBhFieldNames.h"
#include "manager/ui/NewTableDlg.h"
#include "commands/Master_Compiler.h"
#include "database/BoreholeManagerPageAsyncLoader.h"
#include "database/BoreholeManagerPageRepository.h"
#include "database/Database_Maintenance.h"
#include "database/DictData.h"
#include "database/Integrity_Report.h"
#include "platform/DialogScript.h"
#include "tests/common/Outside_Tools.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs the Borehole Manager's maintenance, checks, export and dialogs on an opened project and
// judges the results from outside the program. SetUp opens the program and keeps the path of its
// database; Shell asks that file through a separate process, so a test sees what has been
// committed and not what the program's own connection holds. Read fetches the files the commands
// write. A test either turns dialog batch mode on, or turns it off and queues its answers in a
// TScriptedDialogs before the call that asks for them.
class Data_Checks : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        // The folder is joined without a separator, here and for the other files, so it has to end
        // in one.
        db = folder + "Example_Project.sqlite";
    }
    // The sqlite3 shell's rows on the project database.
    std::vector<std::string> Shell(const std::string& Sql)
    {
        // Each call is its own sqlite3 process and connection, so a change made here is committed
        // when the call returns. Columns of a row arrive joined by "|".
        const TProgramResult r = RunProgram("sqlite3", {db, Sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> lines;
        std::stringstream in(r.out);
        // A query without rows gives an empty vector, while a count of nothing gives one line "0".
        // The tests below compare with the second form.
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    bool Logged_Has(const std::string& Part) const { return log.Has(Part); }
    static std::string Read(const std::string& File)
    {
        // Binary mode keeps the line ends as written, so searches that contain "\n" are exact. A
        // file that cannot be opened gives an empty text and no error: a search that must find
        // something then fails, but one that must find nothing would pass by itself.
        std::ifstream in(File, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string db;
};

}  // namespace

TEST_F(Data_Checks, SweepAnalyzeAndCheckLeaveASoundDatabaseWithStatistics)
{
    REQUIRE_TOOL("sqlite3");
    Set_Dialog_Batch_Mode(true);
    // A page loader whose worker is still out holds its own connection to the file.
    TBoreholeManagerPage page(1, bmpkInterval, "Page", 1, true);
    // Declared after the page it is given a pointer to, so it is destroyed first and the page
    // outlives it.
    TBoreholeManagerPageAsyncLoader loader;
    loader.Start(&dm->dmConnection, &page, 1, 0, 50);
    // The worker has to be out at this point, or the count of 0 after the sweep would prove
    // nothing.
    ASSERT_EQ(loader.WorkerCount(), 1);

    EXPECT_TRUE(Run_Db_Maintenance(TDb_Maintenance::Sweep_SQLite)) << Logged();
    EXPECT_EQ(loader.WorkerCount(), 0) << "the loader's workers are stopped and joined before the sweep";
    EXPECT_TRUE(Run_Db_Maintenance(TDb_Maintenance::Analyze_SQLite)) << Logged();
    // Emptied so that the "ok" looked for below comes from the check and not from the sweep or the
    // analysis before it.
    log.Lines.clear();
    EXPECT_TRUE(Run_Db_Maintenance(TDb_Maintenance::Check_SQLite)) << Logged();
    EXPECT_TRUE(Logged_Has("ok")) << "the check's own lines reach the log";
    EXPECT_TRUE(dm->dmConnection.Connected()) << "the database is reopened";

    EXPECT_EQ(Shell("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // sqlite_stat1 is the table in which ANALYZE keeps its statistics. The first query shows that
    // it exists, the second that it has rows.
    EXPECT_EQ(Shell("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"), std::vector<std::string>{"1"});
    EXPECT_NE(Shell("SELECT count(*) FROM sqlite_stat1"), std::vector<std::string>{"0"});
}

TEST_F(Data_Checks, ABusyDatabaseIsAnErrorNeverOK)
{
    Set_Dialog_Batch_Mode(true);
    // Another connection's write transaction: readers go on, a sweep or an analysis waits.
    TFDConnection other;
    other.Params().SetDriverID("SQLite");
    other.Params().SetDatabase(db);
    for (const TDb_Maintenance item : {TDb_Maintenance::Sweep_SQLite, TDb_Maintenance::Analyze_SQLite}) {
        SCOPED_TRACE(Db_Maintenance_Done_Text(item));
        // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first
        // statement, and the maintenance would find the database free.
        other.ExecSQL("BEGIN IMMEDIATE");
        log.Lines.clear();
        EXPECT_FALSE(Run_Db_Maintenance(item, 100));
        // The log is checked as well as the result, because a false return beside a line of
        // success would mislead the user.
        EXPECT_FALSE(Logged_Has("completed OK")) << Logged();
        EXPECT_TRUE(Logged_Has("locked") || Logged_Has("busy")) << Logged();
        EXPECT_TRUE(dm->dmConnection.Connected()) << "the database is reopened after the error";
        // Frees the lock before the next turn, which begins a new transaction on the same
        // connection.
        other.ExecSQL("ROLLBACK");
    }
}

TEST_F(Data_Checks, AccessMaintenanceWithoutItsDriverFailsNamingWhy)
{
    // These two report failure by throwing, unlike Run_Db_Maintenance, which returns false and
    // leaves the reason in the log.
    EXPECT_THROW(Repair_Access(folder + "None.mdb", ""), EDatabaseError);
    EXPECT_THROW(Compact_Access(folder + "None.mdb", ""), EDatabaseError);
}

TEST_F(Data_Checks, IntegrityReportFilesAreWrittenAndTheHtmlIsValid)
{
    REQUIRE_TOOL("tidy");
    Set_Dialog_Batch_Mode(true);
    TData_Integrity_Options all;
    all.CHKTD = all.LITH = all.STRAT = all.ZEREZIVIRI = true;
    all.DUPTDATA = all.DUPIDATA = all.DUPITEXT = all.DUPPDATA = all.DUPPTEXT = true;
    all.DUPINI = true;
    // The project settings file with a key twice.
    std::vector<std::string> settings = proj->Ini()->GetStrings();
    // The two keys differ only in case, so the file is clean of repeats only if keys are compared
    // without regard to case. The first one, with the value 1, is expected to stay.
    settings.insert(settings.end(), {"[ZZ_CHECK]", "KEY=1", "key=2"});
    proj->Ini()->SetStrings(settings);
    // One borehole without a symbol, so the always-run steps have something to say.
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = NULL WHERE BhId = (SELECT Min(BhId) FROM Location)");
    TIntegrity_Report report;
    // An assertion that ends the test, since the files and the report read below depend on the run
    // having succeeded.
    ASSERT_TRUE(Check_Database_Full_Run(all, report)) << Logged();
    EXPECT_TRUE(report.Text_Saved);
    const std::string text = Read(folder + "CheckDataIntegrityResults.txt");
    EXPECT_NE(text.find("Check Data Integrity Results"), std::string::npos);
    EXPECT_NE(text.find("Symbol adjusted for"), std::string::npos);
    EXPECT_EQ(text.find("<b>"), std::string::npos) << "the text file holds no tags";
    EXPECT_TRUE(Logged_Has("Duplicate removed - Section: \"ZZ_CHECK\", Key: \"KEY\".")) << Logged();
    // The searched text includes the blank line after KEY=1, so it also proves that key=2 no
    // longer follows it.
    EXPECT_NE(Read(folder + "System/Project.ini").find("[ZZ_CHECK]\nKEY=1\n\n"), std::string::npos)
        << Read(folder + "System/Project.ini");
    const std::string html_file = folder + "CheckDataIntegrityResults.html";
    const std::string html = Read(html_file);
    EXPECT_NE(html.find("<title>Check Data Integrity Results</title>"), std::string::npos);
    EXPECT_EQ(html.find("Saved to file"), std::string::npos) << "the HTML file leaves out the saved-file line";
    EXPECT_NE(report.Shown.find("Saved to file"), std::string::npos);
    EXPECT_EQ(report.Shown.find("Partial list"), std::string::npos);
    // With -e tidy only lists its findings. Its exit code is 1 for warnings and 2 for errors, so a
    // limit below 2 lets warnings pass.
    const TProgramResult tidy = RunProgram("tidy", {"-e", "-q", html_file});
    EXPECT_LT(tidy.exitCode, 2) << tidy.err << tidy.out;
    EXPECT_EQ(tidy.err.find("Error:"), std::string::npos) << tidy.err;
}

TEST_F(Data_Checks, ALongReportIsShownCutUnderThePartialNotice)
{
    Set_Dialog_Batch_Mode(true);
    {
        TTransaction_Guard t(dm->dmConnection);
        // The names alone fill 9,890 characters: 10 of 23, 90 of 24 and 300 of 25. With the words
        // around each name, a report that lists them all passes the 10,000 at which the view is
        // cut.
        for (int i = 0; i < 400; ++i)
            dm->dmConnection.ExecSQL("INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth, Enabled) "
                                     "VALUES (:n, 1, 1, 0, 10, 1)",
                                     {TVariant("Extra borehole number " + std::to_string(i))});
        t.Commit();
    }
    // Without a WHERE this takes the symbol from every borehole, the example's own included, so
    // each one gives the report something to say.
    dm->dmConnection.ExecSQL("UPDATE Location SET SymbolTypeId = NULL");
    TIntegrity_Report report;
    // Default options are enough here, as the symbol step runs without being asked for.
    ASSERT_TRUE(Check_Database_Full_Run(TData_Integrity_Options(), report)) << Logged();
    ASSERT_TRUE(report.Text_Saved);
    // rfind with position 0 can match only at the very start, so this tests that the shown text
    // begins with the notice.
    EXPECT_EQ(report.Shown.rfind("<strong>Partial list... (see \"CheckDataIntegrityResults.txt\" file)</strong><br><hr>", 0), 0u);
    EXPECT_NE(report.Shown.find("Saved to file"), std::string::npos);
    EXPECT_NE(Read(folder + "CheckDataIntegrityResults.html").find("Extra borehole number 399"), std::string::npos)
        << "the file holds the whole report";
}

TEST(Integrity_Report_View, CutsAfterTenThousandCharacters)
{
    const std::string saved = "<br>saved";
    // Exactly 10,000 characters still count as whole: no notice is added, and the saved-file line
    // is not appended either, although the file was saved.
    EXPECT_EQ(Integrity_Report_View(std::string(10000, 'a'), true, saved), std::string(10000, 'a'));
    // One character more brings the notice and the cut. With false for the saved file, neither the
    // file's name nor the saved line appears; the next case passes true and gets both.
    EXPECT_EQ(Integrity_Report_View(std::string(10001, 'a'), false, saved),
              "<strong>Partial list...</strong><br><hr>" + std::string(10000, 'a'));
    EXPECT_EQ(Integrity_Report_View(std::string(10001, 'a'), true, saved),
              "<strong>Partial list... (see \"CheckDataIntegrityResults.txt\" file)</strong><br><hr>" + std::string(10000, 'a') + saved);
    // A character of two bytes across the cut is left out whole.
    const std::string shown = Integrity_Report_View(std::string(9999, 'a') + "\xC3\xA9" + "b", false, saved);
    // The 9,999 letters are followed by a character in bytes 10,000 and 10,001, so a plain cut at
    // 10,000 would keep half of it and leave invalid UTF-8. The text must end in the letters
    // instead.
    EXPECT_EQ(shown.substr(shown.size() - 2), "aa");
}

TEST_F(Data_Checks, XmlExportPassesItsSchema)
{
    REQUIRE_TOOL("xmllint");
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    // The name is given the wrong extension on purpose. The export has to turn it into
    // Structure.xml and put Structure.xsd beside it.
    const std::string file = folder + "Structure.txt";
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = file;
    chosen.Files = {file};
    dialogs.Expect(TDialogKind::dkSaveFile, "Select the file to save.", chosen);
    ASSERT_TRUE(Export_Xml_Execute()) << Logged();
    const std::string xml = folder + "Structure.xml", xsd = folder + "Structure.xsd";
    ASSERT_TRUE(std::filesystem::exists(xml)) << "the extension becomes .xml";
    // With --noout xmllint prints no document, and its exit code is 0 only when the file is well
    // formed and fits the schema.
    const TProgramResult r = RunProgram("xmllint", {"--noout", "--schema", xsd, xml});
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // An existing file is replaced only after OK.
    dialogs.Expect(TDialogKind::dkSaveFile, "", chosen);
    // The save dialog comes first and the question second, in the order they are queued. Cancel
    // must make the export return false and leave the first file in place.
    dialogs.Expect(TDialogKind::dkMessage, "The XML file '" + xml + "' exists, delete it?", mrCancel);
    EXPECT_FALSE(Export_Xml_Execute());
    EXPECT_TRUE(std::filesystem::exists(xml));
    dialogs.Verify();
}

TEST_F(Data_Checks, Command891DeDupesTheDefaultsFileInBatchMode)
{
    REQUIRE_PYTHON();
    Set_Dialog_Batch_Mode(true);
    const std::string tables = tmp.dir() + "tables/";
    std::filesystem::create_directories(tables);
    // The fixture has GRID twice. Within the first, nodes=20 repeats NODES=10 in another case; the
    // second brings SIZE=2 although SIZE=1 is there. Keeping the first value each time leaves
    // NODES=10 and SIZE=1, with two duplicates removed and two sections left. The braces around
    // the stream close the file before anything reads it.
    const std::string file = tables + "ProjectDefaults.ini";
    { std::ofstream(file, std::ios::binary) << "[GRID]\nNODES=10\nnodes=20\nSIZE=1\n[Alpha]\nA=1\n[GRID]\nSIZE=2\n"; }
    const std::string saved = dna->Vantrel_Tables_Folder;
    dna->Set_Tables_Folder(tables);
    // In strict mode configparser raises an error for a repeated section or key. The script turns
    // that into exit code 3, which sets it apart from the 1 of an uncaught Python error.
    const char* check = "import configparser, sys\n"
                        "p = configparser.ConfigParser(strict=True)\n"
                        "try:\n    p.read(sys.argv[1], encoding='utf-8')\nexcept configparser.Error as e:\n"
                        "    print(type(e).__name__); sys.exit(3)\n"
                        "print(sorted(p.sections()), dict(p['GRID']))\n";
    EXPECT_EQ(RunProgram("/usr/bin/python3", {"-c", check, file}).exitCode, 3) << "the fixture has duplicates";
    TMaster_Compiler master;
    master.Command = 891;
    const bool ok = master.Process();
    // The folder is put back before the assertion, which would otherwise leave the test early with
    // the program still pointing at the temporary tables.
    dna->Set_Tables_Folder(saved);
    ASSERT_TRUE(ok) << Logged();
    const TProgramResult after = RunProgram("/usr/bin/python3", {"-c", check, file});
    EXPECT_EQ(after.exitCode, 0) << after.out << after.err;
    // The keys appear in lower case because configparser folds them, not because the command
    // rewrites them.
    EXPECT_EQ(after.out, "['Alpha', 'GRID'] {'nodes': '10', 'size': '1'}\n");
    EXPECT_TRUE(Logged_Has("Warning: Duplicate removed - Section: \"GRID\", Key: \"NODES\".")) << Logged();
    EXPECT_TRUE(Logged_Has("Duplicate removed - Section: \"GRID\", Key: \"SIZE\".")) << Logged();
    EXPECT_TRUE(Logged_Has("De-duped INI file. Sections: 2, duplicates removed: 2, blank sections removed: 0.")) << Logged();
}

TEST_F(Data_Checks, DisablingWithABufferTakesExactlyTheBoreholesOutsideTheGrownBox)
{
    REQUIRE_TOOL("sqlite3");
    const std::vector<std::string> range = Shell("SELECT Min(Easting), Max(Easting), Min(Northing), Max(Northing) FROM Location");
    ASSERT_EQ(range.size(), 1u);
    double e1 = 0, e2 = 0, n1 = 0, n2 = 0;
    // The shell's single row looks like "e1|e2|n1|n2", and all four numbers must be read for the
    // box to mean anything.
    ASSERT_EQ(std::sscanf(range[0].c_str(), "%lf|%lf|%lf|%lf", &e1, &e2, &n1, &n2), 4);
    // The western half of the boreholes' extent, grown by 5 % of each half side.
    proj->X.Min = e1, proj->X.Max = (e1 + e2) / 2;
    proj->Y.Min = n1, proj->Y.Max = n2;
    // The centre stays and only the half widths grow. A range of 0 to 100 has the centre 50 and
    // the half width 52.5, so the box runs from -2.5 to 102.5.
    const double hx = (proj->X.Max - proj->X.Min) / 2 * 1.05, hy = (proj->Y.Max - proj->Y.Min) / 2 * 1.05;
    const double cx = (proj->X.Min + proj->X.Max) / 2, cy = (proj->Y.Min + proj->Y.Max) / 2;
    // Everything starts enabled, so whatever is disabled later was disabled by the call under
    // test.
    Shell("UPDATE Location SET Enabled = 1");
    const auto box = [&](const char* op) {
        std::ostringstream s;
        // Seventeen digits carry a double through text unchanged. The default of six would round
        // large coordinates and could move a borehole across the edge of the box.
        s.precision(17);
        s << "SELECT Name FROM Location WHERE " << op << " (Easting BETWEEN " << cx - hx << " AND " << cx + hx
          << " AND Northing BETWEEN " << cy - hy << " AND " << cy + hy << ") ORDER BY Name";
        return s.str();
    };
    // The two queries differ only in the NOT, so no borehole is in both lists. BETWEEN includes
    // its ends, which puts a borehole on the edge inside.
    const std::vector<std::string> outside = Shell(box("NOT")), inside = Shell(box(""));
    // Both lists need entries, or disabling nothing or disabling everything could pass.
    ASSERT_FALSE(outside.empty());
    ASSERT_FALSE(inside.empty());

    // The same 5 percent as the factor 1.05 above; the two must change together.
    Write_Opt_Double(nullptr, "SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 5);
    Write_Opt_Bool(nullptr, "SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", false);
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Disable all of the boreholes outside of the subsite \"North\" dimensions?", mrNo);
    EXPECT_FALSE(Query_Disable_Boreholes(nullptr, "North"));
    EXPECT_EQ(Shell("SELECT count(*) FROM Location WHERE Enabled = 0"), std::vector<std::string>{"0"}) << "No changes nothing";
    dialogs.Expect(TDialogKind::dkMessage, "Disable all of the boreholes outside of the full project's dimensions?", mrYes);
    // The name is recognized in another case and gives the question about the whole project, not
    // one with a quoted subsite name as for "North".
    EXPECT_TRUE(Query_Disable_Boreholes(nullptr, "full PROJECT")) << Logged();
    dialogs.Verify();
    // Both sides are sorted by name, so the lists can be compared as they are. The next line
    // checks the other half: no borehole inside may be lost.
    EXPECT_EQ(Shell("SELECT Name FROM Location WHERE Enabled = 0 ORDER BY Name"), outside);
    EXPECT_EQ(Shell("SELECT Name FROM Location WHERE Enabled = 1 ORDER BY Name"), inside);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 0), 5);
}

TEST_F(Data_Checks, TotalDrilledThicknessCountsEnabledPositiveDepthsOnly)
{
    REQUIRE_TOOL("sqlite3");
    // Prepares one borehole for each exclusion, the lowest BhId disabled and the highest with a
    // negative depth. Both statements go to the shell in one call.
    Shell("UPDATE Location SET Enabled = 0 WHERE BhId = (SELECT Min(BhId) FROM Location);"
          "UPDATE Location SET TotalDepth = -5 WHERE BhId = (SELECT Max(BhId) FROM Location)");
    const std::vector<std::string> sum = Shell("SELECT Sum(TotalDepth) FROM Location WHERE Enabled = 1 AND TotalDepth > 0");
    ASSERT_EQ(sum.size(), 1u);
    // Both texts are turned into numbers first, so a difference in how the decimals are written
    // does not matter.
    EXPECT_DOUBLE_EQ(std::stod(Total_Drilled_Thickness_Text(dm->dmConnection)), std::stod(sum[0]));
    std::string file;
    ASSERT_TRUE(Write_Statistics_File(file));
    // The path comes back through the argument, which was passed in empty.
    EXPECT_EQ(file, folder + "Statistics.txt");
    EXPECT_NE(Read(file).find("Project Dimensions"), std::string::npos);
}

TEST_F(Data_Checks, NewTableDialogWritesTheDictionaryRecordsAndTabSheet)
{
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    // The first name loses its leading digits, the blank and the exclamation mark. The second has
    // nothing but digits and is kept behind an underscore. The interval flag decides between one
    // depth with one point and two depths with two points.
    const struct {
        const char* typed;
        const char* name;
        bool interval;
        std::vector<std::string> fields;
    } cases[] = {
        {"12 Wells!", "Wells", false, {"WellsId", "BhId", "Depth", "X", "Y", "Z"}},
        {"123", "_123", true, {"_123Id", "BhId", "Depth1", "Depth2", "X1", "Y1", "Z1", "X2", "Y2", "Z2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TdlgNewTable dlg;
        dlg.edtTableName->setText(c.typed);
        // Called by hand, because setting the text from code does not move the focus out of the
        // field. It has to run before OK, as it cleans the name and fills the label.
        dlg.edtTableNameExit();
        EXPECT_EQ(dlg.edtTableName->text().toStdString(), c.name);
        EXPECT_EQ(dlg.edtDisplayLabel->text().toStdString(), c.typed) << "a blank label takes the typed name";
        dlg.rbInterval->setChecked(c.interval);
        dlg.btnOkClick();
        ASSERT_EQ(dlg.result(), mrOk) << Logged() << (dialogs.Asked().empty() ? "" : Dialog_Question_Line(dialogs.Asked().back()));

        ASSERT_TRUE(dict.cdTable.Locate("TableName", TVariant(std::string(c.name)), loCaseInsensitive));
        EXPECT_EQ(dict.cdTable.FieldByName("ShortDesc").AsString(), c.typed);
        EXPECT_FALSE(dict.cdTable.FieldByName("IsVN").AsBoolean());
        // Kept in a variable because the index records are picked by this id further down.
        const int table = dict.cdTable.FieldByName("TableId").AsInteger();
        dict.PositionTable(c.name);
        std::vector<std::string> fields;
        // The fields are compared in the order of the records, so the key comes first and the
        // coordinates last.
        for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next()) fields.push_back(dict.cdField.FieldByName("FieldName").AsString());
        EXPECT_EQ(fields, c.fields);
        ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant(std::string("BhId")), loCaseInsensitive));
        EXPECT_TRUE(dict.cdField.FieldByName("IsForeignKey").AsBoolean());
        EXPECT_TRUE(dict.cdField.FieldByName("IsRequired").AsBoolean());
        EXPECT_FALSE(dict.cdField.FieldByName("IsDisplayed").AsBoolean());
        std::vector<std::string> indexes;
        const bool filtered = dict.cdIndex.Filtered();
        // The filter is lifted so that the loop sees the index records of every table and picks by
        // TableId itself. The earlier state is put back afterwards, so the next case finds the
        // dataset as it was.
        dict.cdIndex.SetFiltered(false);
        for (dict.cdIndex.First(); !dict.cdIndex.Eof(); dict.cdIndex.Next())
            if (dict.cdIndex.FieldByName("TableId").AsInteger() == table) indexes.push_back(dict.cdIndex.FieldByName("IndexName").AsString());
        dict.cdIndex.SetFiltered(filtered);
        // Sorting makes the order of the records irrelevant. The expected pair is already in that
        // order for both cases, since "B" comes before "W" and before the underscore.
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(indexes, (std::vector<std::string>{std::string("Borehole") + c.name, std::string(c.name) + "_PK"}));
        ASSERT_TRUE(dict.cdTabSheet.Locate("TableName", TVariant(std::string(c.name)), loCaseInsensitive));
        EXPECT_EQ(dict.cdTabSheet.FieldByName("Caption").AsString(), c.typed);
        EXPECT_EQ(dict.cdTabSheet.FieldByName("CreateTab").AsInteger(), 1);
        EXPECT_TRUE(dict.cdTabSheet.FieldByName("Visible").AsBoolean());
    }
    // The records reach the dictionary's files.
    std::string stored;
    // All files of the folder are joined into one text, so the words below may be in whichever
    // file holds them.
    for (const auto& f : std::filesystem::directory_iterator(folder + "System")) stored += Read(f.path().string());
    for (const char* word : {"BoreholeWells", "_123_PK", "WellsId", "Depth2"}) EXPECT_NE(stored.find(word), std::string::npos) << "missing " << word;
    // Without a label the warning keeps the window open and writes nothing.
    TdlgNewTable empty;
    dialogs.Expect(TDialogKind::dkMessage, "You must enter a Display Label.", mrOk);
    empty.btnOkClick();
    EXPECT_NE(empty.result(), mrOk);
    // The name of a table the database has asks first; No keeps the window open.
    TdlgNewTable existing;
    // The existing table's name is set without the exit handler, so the label is filled in by
    // hand; otherwise the warning about the missing label would come first.
    existing.edtTableName->setText("Lithology");
    existing.edtDisplayLabel->setText("Lithology");
    dialogs.Expect(TDialogKind::dkMessage, "The table already exists in the database.", mrNo);
    existing.btnOkClick();
    EXPECT_NE(existing.result(), mrOk);
    dialogs.Verify();
}

TEST_F(Data_Checks, SortFieldsAreStoredAscending)
{
    dm->WriteString("General", "Location_Sort_Fields", "Enabled DESC,Name");
    // Closed and opened again so that the query runs anew after the setting has changed.
    dm->qLocNames.Close();
    dm->qLocNames.Open();
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Borehole Name Field", mrOk);
    ASSERT_TRUE(Edit_Location_Sort_Fields()) << Logged();
    dialogs.Verify();
    // The dialog is accepted as it stands, and the DESC is gone while both fields keep their
    // order.
    EXPECT_EQ(dm->ReadString("General", "Location_Sort_Fields", ""), "Enabled,Name");
}
