// The digitised data's destinations on a temporary SQLite project made from the master
// dictionary: new boreholes named PG-001, PG-002 past the names in use, a polyline table whose
// points are replaced, the datasheet rows after the last used one, and the zone table, whose
// nearest rows take a polyline's z in their zone columns.

#include "tests/database/DmfTestEnv.h"

#include "core/Conversions.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/ui/Zb2d_Data_Destinations.h"
#include "plot2d/ui/Zb2d_Data_Export_Form.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <tuple>

namespace {

// Table_Points goes back to the stored table through a new maker and table object, so a test
// compares what reached the database and not what the exporter still holds in memory.
class Zb2D_Data_Destinations : public DmfFixture {
protected:
    // The points of the XY table, read back through the table classes.
    std::vector<xy_type> Table_Points(const std::string& Name)
    {
        TMTableMaker maker(&dm->dmConnection);
        std::unique_ptr<TCustomMiscTable> t = maker.CreateMiscTable(mttXy);
        t->LoadTableDefinition(Name, &dm->dmConnection);
        t->Open();
        std::vector<xy_type> pts;
        for (t->DataSet->First(); !t->DataSet->Eof(); t->DataSet->Next())
            pts.push_back({t->DataSet->FieldByName("X").AsFloat(), t->DataSet->FieldByName("Y").AsFloat()});
        return pts;
    }
};

}  // namespace

TEST_F(Zb2D_Data_Destinations, PointsBecomeBoreholesWithTheFirstFreeNames)
{
    // PG-001 is taken before the project opens, so numbering has to start at PG-002.
    AddBorehole("PG-001", 1, 1, 0, 10);
    Open();
    // The point gives one borehole and the line one for each of its two ends, which makes three
    // new names. With PG-001 that comes to the four Location rows counted below.
    const std::vector<TZb2D_Data_Record> r = Parse_Data_Lines({"Point: 500100 4400200", "Line: 1 2 3 4"});
    TBorehole_Export_Options o;
    o.Fixed_Elevation = 250;
    o.Total_Depth = 75;
    // The export asks this question while it runs, so the answer has to be scripted before the
    // call. The answer No does not stop the boreholes from being written.
    dialogs.Expect(TDialogKind::dkMessage, "update the project dimensions", mrNo);
    const std::vector<std::string> names = Export_Records_To_Boreholes(r, *dm, o);
    EXPECT_EQ(names, (std::vector<std::string>{"PG-002", "PG-003", "PG-004"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Location"), 4);
    // Names follow the order of the records: PG-002 is the point, PG-003 and PG-004 are the ends
    // of the line. The elevation and depth come from the options, since the records carry only
    // positions.
    EXPECT_DOUBLE_EQ(Scalar("SELECT Easting FROM Location WHERE Name = 'PG-002'").AsFloat(), 500100);
    EXPECT_DOUBLE_EQ(Scalar("SELECT CollarElevation FROM Location WHERE Name = 'PG-004'").AsFloat(), 250);
    EXPECT_DOUBLE_EQ(Scalar("SELECT TotalDepth FROM Location WHERE Name = 'PG-003'").AsFloat(), 75);

    // Without records the export reports the lack of data and returns an empty list instead of
    // raising an error.
    dialogs.Expect(TDialogKind::dkMessage, "No data was found. Digitize some points.", mrOk);
    EXPECT_TRUE(Export_Records_To_Boreholes({}, *dm, o).empty());
    dialogs.Verify();
}

TEST_F(Zb2D_Data_Destinations, APolylineTableTakesTheVerticesAndTheDatasheetStartsAfterItsLastRow)
{
    Open();
    const std::vector<std::string> memo{"Polyline:", "10 20", "30 40"};
    // Polyline_Points takes the parsed records and the raw memo lines together, so both have to
    // come from the same text.
    const std::vector<xy_type> pts = Polyline_Points(Parse_Data_Lines(memo), memo);
    ASSERT_TRUE(Export_Points_To_Polyline_Table(pts, "Route", &dm->dmConnection));
    std::vector<xy_type> back = Table_Points("Route");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_DOUBLE_EQ(back[1].Y, 40);
    // Exporting again under the same name must replace the points. If they were appended, the
    // table would hold three points instead of one.
    ASSERT_TRUE(Export_Points_To_Polyline_Table({{1, 2}}, "Route", &dm->dmConnection));
    back = Table_Points("Route");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_DOUBLE_EQ(back[0].X, 1);
    // An empty point list is refused with a message and a false result.
    dialogs.Expect(TDialogKind::dkMessage, "No polyline points were found.", mrOk);
    EXPECT_FALSE(Export_Points_To_Polyline_Table({}, "Route", &dm->dmConnection));

    TSuperGrid grid;
    grid.SetColCount(10);
    grid.SetRowCount(100);
    // Column 2 is filled in rows 1 to 12, so the first row the export may use is 13.
    for (int row = 1; row <= 12; ++row) grid.Set_Cell(2, row, "used");
    const std::vector<TZb2D_Data_Record> r = Parse_Data_Lines({"Point: 10 20", "Polyline:", "1 2", "End-Polyline:"});
    // The returned number is the first row written. The four records fill rows 13 to 16, with the
    // label in column 2, x in column 3 and y in column 4, and numbers have one decimal. The
    // closing row is labelled "Polyline-End:" although the input line reads "End-Polyline:".
    const int first = Export_Records_To_Datasheet(r, grid, {}, {}, All_Data, false);
    EXPECT_EQ(first, 13);
    EXPECT_EQ(grid.Cells(2, 13), "Point:");
    EXPECT_EQ(grid.Cells(3, 13), "10.0");
    EXPECT_EQ(grid.Cells(2, 14), "Polyline:");
    EXPECT_EQ(grid.Cells(4, 15), "2.0");
    EXPECT_EQ(grid.Cells(2, 16), "Polyline-End:");
    // Numeric data leaves the labels and the block rows out.
    Export_Records_To_Datasheet(r, grid, {}, {}, Numeric_Data, false);
    // This second export starts at row 17, just below the first one. Only the point and the vertex
    // are left, and they take rows 17 and 18 with no gap where the polyline's opening row would
    // have been.
    EXPECT_EQ(grid.Cells(2, 17), "");
    EXPECT_EQ(grid.Cells(3, 17), "10.0");
    EXPECT_EQ(grid.Cells(3, 18), "1.0");
    dialogs.Verify();
}

// Each polyline vertex finds the nearest row (the first of equals); its "Top:" columns of the
// zone and the column before each beyond 7 take the z with one decimal.
TEST(Zb2D_Zone_Table, VerticesGoToTheNearestRowsZoneColumns)
{
    TSuperGrid grid;
    grid.SetColCount(12);
    grid.SetRowCount(10);
    // Row 0 holds the headings that select the columns. Two columns carry Z01 to show that all
    // matches are filled, and Z02 must stay untouched.
    grid.Set_Cell(7, 0, "Top:Z01");
    grid.Set_Cell(9, 0, "Top:Z01");
    grid.Set_Cell(10, 0, "Top:Z02");
    // B-2 and B-3 share one position to force a tie, and the x of B-4 is not a number.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"B-1", "0", "0"}, {"B-2", "100", "100"}, {"B-3", "100", "100"}, {"B-4", "x", "90"}};
    for (int r = 0; r < 4; ++r) {
        grid.Set_Cell(2, r + 1, std::get<0>(rows[r]));
        grid.Set_Cell(3, r + 1, std::get<1>(rows[r]));
        grid.Set_Cell(4, r + 1, std::get<2>(rows[r]));
    }
    // Only the two records starting with 3 act as vertices here. (90, 95) lies about 11 from B-2
    // and B-3 but about 131 from B-1, so 12.34 goes to B-2, while (1, 1) goes to B-1 with 5. The
    // returned names follow the order of the vertices, not that of the rows.
    const std::vector<TZb2D_Data_Record> records{
        {0, 1, 1, 7}, {3, 90, 95, 12.34}, {3, 1, 1, 5}, {4, 0, 0, 0}};
    EXPECT_EQ(Export_Records_To_Zone_Table(records, grid, "Z01"), (std::vector<std::string>{"B-2", "B-1"}));
    EXPECT_EQ(grid.Cells(7, 2), "12.3");
    EXPECT_EQ(grid.Cells(9, 2), "12.3");
    EXPECT_EQ(grid.Cells(8, 2), "12.3") << "the column before one beyond 7";
    EXPECT_EQ(grid.Cells(6, 2), "") << "column 7 has no companion";
    EXPECT_EQ(grid.Cells(10, 2), "") << "another zone";
    EXPECT_EQ(grid.Cells(7, 3), "") << "the first of two equal rows wins";
    EXPECT_EQ(grid.Cells(7, 1), Float_To_Text(5, 1));
    EXPECT_EQ(grid.Cells(7, 4), "") << "a row without numbers is no candidate";
}

TEST_F(Zb2D_Data_Destinations, TheOptionsWindowFollowsTheDiagramKindAndTheClipboardGetsNumericLines)
{
    {
        // Both windows are only constructed, never shown, which is enough to check the state their
        // constructors set for each diagram kind.
        TZb2dDataExportForm map(zbMap);
        EXPECT_EQ(map.windowTitle(), "Data Export Options (Map)");
        EXPECT_TRUE(map.BoreholesRb->isEnabled());
        EXPECT_FALSE(map.ConvertCb->isEnabled());
        TZb2dDataExportForm section(zbSection);
        EXPECT_EQ(section.windowTitle(), "Data Export Options (Profile)");
        EXPECT_FALSE(section.PolylineTableRb->isEnabled());
        EXPECT_TRUE(section.ConvertCb->isEnabled());
        section.TextFileRb->setChecked(true);
        EXPECT_EQ(section.Export_Destination, Text_File_Export);
        // isHidden is used because isVisible would be false for any child of a window that has not
        // been shown.
        EXPECT_FALSE(section.Pages->isHidden());
        section.ClipboardRb->setChecked(true);
        EXPECT_TRUE(section.Pages->isHidden());
    }
    // The handler has to be registered before the export starts, because the window it operates
    // opens inside that call.
    When_Shown<TZb2dDataExportForm>([](TZb2dDataExportForm* f) {
        f->ClipboardRb->setChecked(true);
        f->NumericRb->setChecked(true);
        f->ConvertCb->setChecked(true);  // a map treats it as off
        f->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Run_Zb2D_Data_Export({"Point: 10 20"}, zbMap, {});
    EXPECT_EQ(QApplication::clipboard()->text(), "10\t20\n");
    // The accepted choices are stored as settings. The fallback of -1 matches neither expected
    // value, so a setting that was never written fails the check.
    EXPECT_EQ(Read_Opt_Int("ZB2D_DATA_EXPORT", "EXPORT_DESTINATION", -1), 0);
    EXPECT_EQ(Read_Opt_Int("ZB2D_DATA_EXPORT", "EXPORT_TYPE", -1), 1);

    // A text file, checked by Python's reader.
    const std::string out = folder + "digitised.txt";
    When_Shown<TZb2dDataExportForm>([out](TZb2dDataExportForm* f) {
        f->TextFileRb->setChecked(true);
        // The previous run stored the numeric choice, so the full data is selected explicitly
        // here.
        f->AllInfoRb->setChecked(true);
        f->FileNameEd->setText(QString::fromStdString(out));
        f->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Run_Zb2D_Data_Export({"Point: 10 20", "Line: 1 2 3 4"}, zbMap, {});
    QProcess py;
    // The file path is passed as a program argument rather than pasted into the script, so its
    // characters need no Python quoting.
    py.start(VN_PYTHON3, {"-c", "import sys; print(open(sys.argv[1]).read().splitlines())", QString::fromStdString(out)});
    ASSERT_TRUE(py.waitForFinished(30000));
    EXPECT_EQ(py.readAllStandardOutput().trimmed().toStdString(), "['Point: 10 20', 'Line: 1 2 3 4']");
}
