// The section page offscreen on the bundled example project: snapped clicks near EX-1, EX-2 and
// EX-3 give their collars, Save writes XY_LIST and the Section Route rows (read with sqlite3),
// and the page opens again on the same route.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/sections/ui/Section_Location_Frame.h"

#include "Frames/Frame_Registry.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

class Example_Section_Page : public Example_Project_Env {
protected:
    TSection_Location_Frame* Open_Page()
    {
        frame.reset();
        frame.reset(Frame_Class_Of(F_Section_Location)->Make(host.get()));
        frame->Initialize(host.get(), F_Section_Location, 80, nullptr, "", &lines);
        frame->resize(900, 700);
        host->show();
        frame->show();
        QApplication::processEvents();
        auto* f = dynamic_cast<TSection_Location_Frame*>(frame.get());
        f->Start_Over();
        return f;
    }
    void TearDown() override
    {
        frame.reset();
        host.reset();
        Example_Project_Env::TearDown();
    }
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    std::unique_ptr<TBase_Frame> frame;
    TScript_List lines;
};

TEST_F(Example_Section_Page, ClicksSnapToTheExampleBoreholesAndTheRouteIsStored)
{
    REQUIRE_TOOL("sqlite3");
    Open_Example();
    dmf = dm.get();
    Write_Opt_Bool(nullptr, "SECLOC", "INCLUDE_BOREHOLES", true);
    Write_Opt_Bool(nullptr, "SECLOC", "SNAP", true);
    Write_Opt_String(nullptr, "SECLOC", "TABLE_TYPE", "SectionRoute");
    Register_Compiler_Frames();
    TSection_Location_Frame* f = Open_Page();
    // The example stores a route of its own; Clear starts a new one.
    f->clear_->trigger();
    // In the reverse of the stored order, so that Save has something to change.
    const xy_type collars[3] = {{500240, 4400420}, {500350, 4400180}, {500100, 4400100}};
    for (const xy_type& c : collars) {
        const QPoint at(f->x_local(c.X) + 5, f->y_local(c.Y) + 4);
        QTest::mouseClick(f->Image, Qt::LeftButton, {}, at);
    }
    ASSERT_EQ(f->points.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->points.Reference_Label(i), "EX-" + std::to_string(3 - i));
    f->Save();
    EXPECT_EQ(Read_Opt_String("SECLOC", "XY_LIST", ""), " 500240 4400420 500350 4400180 500100 4400100");

    dm->dmConnection.ExecSQL("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Example Line', 'SectionRoute')");
    f->Fill_Table_Names("Example Line");
    f->UseTable->setChecked(true);
    f->TableName->setEnabled(true);
    f->Save();
    const TProgramResult r = RunProgram(
        "sqlite3", {folder + "Example_Project.sqlite",
                    "SELECT s.BhId = l.BhId, s.BoreholeID, s.X, s.Y, s.SortOrder FROM tSectionRoute s JOIN Location l "
                    "ON l.Name = s.BoreholeID ORDER BY s.SortOrder;"});
    EXPECT_EQ(r.out, "1|EX-3|500240.0|4400420.0|1.0\n1|EX-2|500350.0|4400180.0|2.0\n1|EX-1|500100.0|4400100.0|3.0\n") << r.err;

    TSection_Location_Frame* again = Open_Page();
    EXPECT_EQ(again->points.PointsAsString(), " 500240 4400420 500350 4400180 500100 4400100");
    dmf = nullptr;
}

TEST_F(Example_Section_Page, TheStoredRouteOpensWithItsBoreholesReadableCellsAndAMapOfUsableSize)
{
    Open_Example();
    dmf = dm.get();
    Register_Compiler_Frames();
    // As an options window shows it: built hidden inside its page, then shown.
    host->resize(1100, 760);
    auto* layout = new QVBoxLayout(host.get());
    frame.reset(Frame_Class_Of(F_Section_Location)->Make(host.get()));
    frame->Initialize(host.get(), F_Section_Location, 470, nullptr, "", &lines);
    layout->addWidget(frame.get());
    host->show();
    QApplication::processEvents();
    auto* f = dynamic_cast<TSection_Location_Frame*>(frame.get());
    ASSERT_NE(f, nullptr);

    ASSERT_EQ(f->points.Count(), 3);
    QTableWidget* grid = f->VertexGrid;
    EXPECT_EQ(grid->item(0, 1)->text(), "Borehole ID");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid->item(i + 1, 1)->text().toStdString(), "EX-" + std::to_string(i + 1));
    // Every cell shows its whole text: no column is narrower than what it holds.
    const QFontMetrics fm(grid->font());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (const QTableWidgetItem* item = grid->item(r, c))
                EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(item->text()) + 9) << item->text().toStdString();
        }
    EXPECT_LE(grid->width(), f->VertexGroup->width()) << "the group holds the whole grid";
    // The map fills its view, and the view is a map, not a thumbnail.
    EXPECT_EQ(f->Image->size(), f->ScrollBox->viewport()->size());
    EXPECT_GE(f->Image->width(), 300);
    EXPECT_GE(f->Image->height(), 220);
    dmf = nullptr;
}
