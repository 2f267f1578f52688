// The location pages offscreen on a small project with the boreholes EX-1, EX-2 and EX-3:
// registration, snapped clicks, the saved route (XY_LIST and the Section Route rows, read back
// with sqlite3), reopening, a failed table save, a cancelled import, the fence page's layouts,
// table rows and tab export, and the projected section's swath.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/fences/ui/Fence_Location_Frame.h"
#include "compilers/sections/ui/Section_Location_Frame.h"

#include "Frames/Frame_Registry.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <QAction>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for the location pages: three boreholes in a project area of 1000 by 1000, with one page
// open at a time. Make swaps the page, Click_Near acts as the user's mouse, and Sqlite reads the
// saved rows from outside the program.
class Location_Pages : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        ex1 = AddBorehole("EX-1", 100, 200, 10, 50);
        ex2 = AddBorehole("EX-2", 500, 800, 10, 50);
        ex3 = AddBorehole("EX-3", 900, 300, 10, 50);
        Open();
        // Fixes the area to 0 to 1000 on both axes. The fence test relies on it for its centre
        // lines at 500 and for a panel that lies outside.
        proj->X.Min = 0;
        proj->X.Max = 1000;
        proj->Y.Min = 0;
        proj->Y.Max = 1000;
        old_dmf = dmf;
        dmf = dm.get();
        // Has the boreholes loaded as points on the map, which the snapping test needs.
        Write_Opt_Bool(nullptr, "SECLOC", "INCLUDE_BOREHOLES", true);
        Register_Compiler_Frames();
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
    }
    void TearDown() override
    {
        // The page is a Qt child of host and must be deleted first, or it would be deleted twice.
        frame.reset();
        host.reset();
        dmf = old_dmf;
        DmfFixture::TearDown();
    }
    template <class T>
    T* Make(TFrame_Type Type)
    {
        // Destroys the previous page before building the next, so a pointer returned by an earlier
        // Make must not be used afterwards.
        frame.reset();
        const TFrame_Class* c = Frame_Class_Of(Type);
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_NE(c, nullptr);
        frame.reset(c->Make(host.get()));
        frame->Initialize(host.get(), Type, 80, nullptr, "", &lines);
        frame->resize(900, 700);
        host->show();
        frame->show();
        // Lets the pending show and resize events reach the page before it is used.
        QApplication::processEvents();
        auto* f = dynamic_cast<T*>(frame.get());
        // The first resize draws the map.
        f->Start_Over();
        return f;
    }
    // A click a few pixels off the map point.
    void Click_Near(TIndexMapFrame* f, double x, double y)
    {
        // The offset of 4 and 3 pixels is a distance of 5. With snapping on, a click must still
        // land exactly on the collar despite it.
        const QPoint at(f->x_local(x) + 4, f->y_local(y) - 3);
        // The pointer moves there first, as a real mouse would, so the page's hover handling sees
        // the position before the click.
        QTest::mouseMove(f->Image, at);
        QTest::mouseClick(f->Image, Qt::LeftButton, {}, at);
    }
    std::string Sqlite(const std::string& sql)
    {
        // A separate process with its own connection sees committed data alone, so a match also
        // proves that the save was committed.
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    int ex1 = 0, ex2 = 0, ex3 = 0;
    Tdmf* old_dmf = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TBase_Frame> frame;
    TScript_List lines;
};

}  // namespace

TEST_F(Location_Pages, RegisteredForTheirFrameTypes)
{
    for (auto [type, name] : {std::pair{F_Section_Location, "TSection_Location_Frame"},
                              std::pair{F_Fence_Location, "TFence_Location_Frame"},
                              std::pair{F_ProSect_Location, "TProSect_Location_Frame"}}) {
        const TFrame_Class* c = Frame_Class_Of(type);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->Class_Name, name);
    }
}

TEST_F(Location_Pages, SnappedClicksSaveTheRouteAndReopen)
{
    REQUIRE_TOOL("sqlite3");
    Write_Opt_Bool(nullptr, "SECLOC", "SNAP", true);
    // The stored name is not the one Save writes: the page shows it as the first combo entry and
    // stores SectionRoute instead.
    Write_Opt_String(nullptr, "SECLOC", "TABLE_TYPE", "SectionLine");
    auto* f = Make<TSection_Location_Frame>(F_Section_Location);
    ASSERT_TRUE(f->SnapTo());
    ASSERT_EQ(f->local_pts.size(), 3u);
    // Hovering near a collar highlights it.
    f->ImageMouseMove(f->x_local(100) + 5, f->y_local(200));
    EXPECT_EQ(f->last_snap, 0);
    f->ImageMouseMove(f->x_local(100) + 30, f->y_local(200));
    EXPECT_EQ(f->last_snap, -1);
    EXPECT_EQ(f->TableTypeCombo->currentIndex(), 0);
    Click_Near(f, 100, 200);
    Click_Near(f, 500, 800);
    Click_Near(f, 900, 300);
    ASSERT_EQ(f->points.Count(), 3);
    // The exact collar coordinates, although each click was 5 pixels off.
    const xy_type want[3] = {{100, 200}, {500, 800}, {900, 300}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(f->points.GetItem(i).X, want[i].X);
        EXPECT_DOUBLE_EQ(f->points.GetItem(i).Y, want[i].Y);
    }
    // The second vertex sits in grid row 2, so row 0 does not hold a vertex.
    EXPECT_EQ(f->VertexGrid->item(2, 1)->text().toStdString(), "EX-2");
    EXPECT_EQ(f->VertexGroup->title().toStdString(), "Vertices (3)");

    f->Save();
    // Each number is written with a space before it, which explains the leading one.
    EXPECT_EQ(Read_Opt_String("SECLOC", "XY_LIST", ""), " 100 200 500 800 900 300");
    EXPECT_EQ(Read_Opt_String("SECLOC", "TABLE_TYPE", ""), "SectionRoute");

    // Into an existing Section Route table: the rows keep the borehole references.
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Line A', 'SectionRoute')");
    // The table was added by SQL after the page opened, so the list of names is filled again, with
    // the new table selected.
    f->Fill_Table_Names("Line A");
    f->UseTable->setChecked(true);
    f->TableName->setEnabled(true);
    f->Save();
    // BhId and BoreholeID show that snapped vertices keep their link to the borehole. SortOrder
    // starts at 1 and follows the order of the clicks.
    EXPECT_EQ(Sqlite("SELECT BhId, BoreholeID, X, Y, SortOrder FROM tSectionRoute ORDER BY SortOrder;"),
              std::to_string(ex1) + "|EX-1|100.0|200.0|1.0\n" + std::to_string(ex2) + "|EX-2|500.0|800.0|2.0\n" +
                  std::to_string(ex3) + "|EX-3|900.0|300.0|3.0\n");
    EXPECT_EQ(Read_Opt_String("SECLOC", "TABLE_NAME", ""), "Line A");

    // Reopened, the page loads the same route from the table.
    auto* again = Make<TSection_Location_Frame>(F_Section_Location);
    ASSERT_EQ(again->points.Count(), 3);
    EXPECT_EQ(again->points.PointsAsString(), " 100 200 500 800 900 300");
    EXPECT_EQ(again->points.Reference_Label(0), "EX-1");
}

TEST_F(Location_Pages, SaveIntoAMissingTableFails)
{
    // A stored route of two points, which the page loads when it opens.
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 1 2 3 4");
    auto* f = Make<TSection_Location_Frame>(F_Section_Location);
    ASSERT_EQ(f->points.Count(), 2);
    // Makes the route on the page differ from the stored one, so an overwritten XY_LIST would
    // show.
    Click_Near(f, 600, 600);
    f->UseTable->setChecked(true);
    f->TableName->setEnabled(true);
    // No project table has this name, so the save has nothing to write into.
    f->TableName->SetText("Gone");
    EXPECT_THROW(f->Save(), Exception);
    // The failed save leaves the stored list as it was: two points, without the clicked third.
    EXPECT_EQ(Read_Opt_String("SECLOC", "XY_LIST", ""), " 1 2 3 4");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tSectionRoute"), 0);
}

TEST_F(Location_Pages, CancelledImportKeepsTheClickedRoute)
{
    auto* f = Make<TSection_Location_Frame>(F_Section_Location);
    Click_Near(f, 300, 300);
    Click_Near(f, 700, 700);
    ASSERT_EQ(f->points.Count(), 2);
    // A cancelled file chooser must not clear the route before there is something to replace it
    // with.
    dialogs.Expect(TDialogKind::dkOpenFile, "", mrCancel);
    f->import_->trigger();
    EXPECT_EQ(f->points.Count(), 2);

    // A name list replaces the route with referenced vertices; a disabled borehole changes nothing.
    Write_Bytes(tmp.file("names.txt"), "EX-3\n\nex-1\n");
    ASSERT_TRUE(f->Import_Borehole_Name_File(tmp.file("names.txt")));
    EXPECT_EQ(f->points.PointsAsString(), " 900 300 100 200");
    EXPECT_EQ(f->points.Reference_Label(1), "EX-1");
    Sql("UPDATE Location SET Enabled = 0 WHERE Name = 'EX-2'");
    // The first name is valid and the second is not. The whole file has to be refused, so the
    // route must not shrink to EX-1.
    Write_Bytes(tmp.file("bad.txt"), "EX-1\nEX-2\n");
    dialogs.Expect(TDialogKind::dkTask, "Line 2: borehole \"EX-2\" is disabled. Enable it before importing.", mrOk);
    EXPECT_FALSE(f->Import_Borehole_Name_File(tmp.file("bad.txt")));
    EXPECT_EQ(f->points.PointsAsString(), " 900 300 100 200");
}

TEST_F(Location_Pages, FenceLayoutsTableRowsAndTabExport)
{
    REQUIRE_TOOL("sqlite3");
    REQUIRE_PYTHON();
    auto* f = Make<TFence_Location_Frame>(F_Fence_Location);
    // The action is found by its Qt object name.
    QAction* cross = f->findChild<QAction*>("cross_");
    ASSERT_NE(cross, nullptr);
    cross->trigger();
    ASSERT_EQ(f->Panels.Count(), 2);
    // Four numbers per panel, X1 Y1 X2 Y2: one line across the area at Y 500 and one up it at X
    // 500.
    EXPECT_EQ(f->Panels.LinesAsString(), " 0 500 1000 500 500 0 500 1000");
    // Two clicks make one panel; a panel wholly outside the area is dropped on saving.
    f->Panels.Add_Panel(5000, 5000, 6000, 6000, false);
    f->Save();
    // The panel from 5000 to 6000 is gone both from the stored list and from the page itself.
    EXPECT_EQ(Read_Opt_String("FENCE_LOC", "XY_LIST", ""), " 0 500 1000 500 500 0 500 1000");
    EXPECT_EQ(f->Panels.Count(), 2);
    // The warning reaches the message log (warnings do not interrupt here).
    std::string logged;
    Load_Text_String(tmp.dir() + "config/Vantrel_Log.txt", logged, true);
    EXPECT_NE(logged.find("1 fence panel lies wholly outside the project area and was removed."), std::string::npos) << logged;

    f->UseTable->setChecked(true);
    f->TableName->setEnabled(true);
    f->TableName->SetText("Fence A");
    f->Save();
    // One row per panel, with the two ends in separate columns and the panels in their order on
    // the page.
    EXPECT_EQ(Sqlite("SELECT X1, Y1, X2, Y2 FROM tXYPair ORDER BY SortOrder;"), "0.0|500.0|1000.0|500.0\n500.0|0.0|500.0|1000.0\n");

    const std::string tab = tmp.file("fence.tab");
    TDialogAnswer save;
    save.ModalResult = mrOk;
    save.Value = tab;
    save.Files = {tab};
    dialogs.Expect(TDialogKind::dkSaveFile, "", save);
    f->export_ascii_->trigger();
    const std::string script = tmp.file("read.py");
    // A parser independent of the program reads the export. Converting to float compares values,
    // so 500 and 500.000 both print as 500.0.
    Write_Bytes(script, "import csv, sys\n"
                        "rows = list(csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'))\n"
                        "print(';'.join(','.join(str(float(v)) for v in r) for r in rows))\n");
    const TProgramResult r = RunProgram(VN_PYTHON3, {script, tab});
    // Loaded so that a failure shows the raw text of the file.
    std::string written;
    Load_Text_String(tab, written, true);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out << written;
    EXPECT_EQ(r.out, "0.0,500.0,1000.0,500.0;500.0,0.0,500.0,1000.0\n");
}

TEST_F(Location_Pages, FenceClicksAndUndo)
{
    auto* f = Make<TFence_Location_Frame>(F_Fence_Location);
    Click_Near(f, 200, 200);
    f->undo_->trigger();
    // False means that a panel has been started and waits for its second click.
    EXPECT_FALSE(f->new_panel);  // the pending start stays
    // This click completes the panel begun before the undo. Had the undo dropped the start, it
    // would have begun a new one and the count would be 0.
    Click_Near(f, 800, 200);
    ASSERT_EQ(f->Panels.Count(), 1);
    EXPECT_EQ(f->VertexGroup->title().toStdString(), "Panels (1)");
}

TEST_F(Location_Pages, ProjectedSectionWritesSwathAndList)
{
    // Written before the page is made, because the page reads the distance when it opens.
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 25);
    auto* f = Make<TProSect_Location_Frame>(F_ProSect_Location);
    EXPECT_FALSE(f->Swath_Panel->isHidden());
    EXPECT_DOUBLE_EQ(f->Swath->Value(), 25);
    EXPECT_FALSE(f->Truncate->isChecked());  // never stored
    // click acts like the user's mouse and emits clicked, which setChecked would not.
    f->Truncate->click();
    EXPECT_TRUE(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", false));  // written at once
    Click_Near(f, 200, 200);
    Click_Near(f, 800, 200);
    f->Swath->SetValue(40);
    f->Save();
    // Unlike the Truncate box, the swath distance is checked after Save, when 40 has replaced the
    // stored 25.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 40);
    EXPECT_EQ(Parse_XY_List(Read_Opt_String("SECLOC", "XY_LIST", "")).size(), 2u);
}
