// The datasheet window under the offscreen platform, and the sheet's side of showing it:
// drawing, growth on selection, status, caption, selection modes and column width fitting.

#include "datasheet/ui/SuperGrid_View.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

// Measures a text as one pixel per byte, so that widths can be chosen exactly.
class TMeasuring_Host : public ISuperGrid_Host {
public:
    void Begin_Reset() override {}
    void End_Reset() override {}
    void Begin_Insert_Rows(int, int) override {}
    void End_Insert_Rows() override {}
    void Begin_Remove_Rows(int, int) override {}
    void End_Remove_Rows() override {}
    void Begin_Insert_Cols(int, int) override {}
    void End_Insert_Cols() override {}
    void Begin_Remove_Cols(int, int) override {}
    void End_Remove_Cols() override {}
    void Cells_Changed(int, int, int, int) override {}
    void Columns_Changed() override {}
    void Row_Heights_Changed() override {}
    void Repaint() override {}
    void Cursor_Changed() override {}
    void Grid_Mode_Changed() override {}
    void Show_Status(std::optional<int>, std::optional<int>, std::optional<int>) override {}
    void Caption_Changed(const std::string&, const std::string&) override {}
    void Set_Grid_Visible(bool) override {}
    int Text_Width(const std::string& text) const override { return static_cast<int>(text.size()); }
    std::string Page_Caption() const override { return {}; }
    void Take_Focus() override {}
};

// The darkest channel of any pixel inside the rectangle.
int Darkest(const QImage& image, const QRect& rect)
{
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            darkest = std::min({darkest, c.red(), c.green(), c.blue()});
        }
    return darkest;
}

}  // namespace

class SuperGridView : public Datasheet_Env {};

TEST_F(SuperGridView, ShowsTheSheetAndNumbersTheTitlesItDraws)
{
    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(2, "Name", ctTEXT, Units_Undefined, 80, taLeftJustify);
    g.Define_Column(3, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
    Fill(g, {{"Well A", "12.5"}, {"Well B", "7"}});
    TSuperGrid_Status_Frame status;
    TSuperGrid_View view(g, nullptr, &status);
    view.resize(640, 360);
    EXPECT_EQ(g.Cells(4, 0), "") << "no title before drawing";
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.model()->rowCount(), 98);
    EXPECT_EQ(view.model()->columnCount(), 100);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 80);
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(g.Cells(4, 0), "3");
    EXPECT_EQ(g.Cells(2, 0), "Name");
    EXPECT_EQ(g.Cells(90, 0), "") << "a column never shown keeps its empty title";
    EXPECT_EQ(status.Rows->text(), "98");
    EXPECT_EQ(status.File_Name->text(), "untitled");
    EXPECT_EQ(g.Host, &view);
}

TEST_F(SuperGridView, DisabledRowsShowTheirTextInSilver)
{
    TSuperGrid g;
    g.Define_Column(2, "Name", ctTEXT, Units_Undefined, 120, taLeftJustify);
    Fill(g, {{"WWWWWWWW"}, {"WWWWWWWW"}});
    g.Set_Row(2, false);
    QFont big = QApplication::font();
    big.setPixelSize(16);
    TSuperGrid_View view(g);
    view.setFont(big);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    view.selectionModel()->clearSelection();
    view.setCurrentIndex(view.model()->index(10, 5));
    QApplication::processEvents();
    const QImage image = view.viewport()->grab().toImage();
    const QRect enabled = view.visualRect(view.model()->index(0, 1)).adjusted(2, 2, -2, -2);
    const QRect disabled = view.visualRect(view.model()->index(1, 1)).adjusted(2, 2, -2, -2);
    EXPECT_LT(Darkest(image, enabled), 100);
    EXPECT_GE(Darkest(image, disabled), 150);
}

TEST_F(SuperGridView, SelectingTheLastRowOrColumnGrowsTheSheet)
{
    TSuperGrid g;
    TSuperGrid_View view(g);
    view.show();
    QAbstractItemModel* m = view.model();
    view.setCurrentIndex(m->index(m->rowCount() - 1, 1));
    EXPECT_EQ(g.RowCount(), 200);
    EXPECT_EQ(m->rowCount(), 199);
    EXPECT_EQ(g.Row(), 99);

    g.Auto_Row_Add = false;
    view.setCurrentIndex(m->index(m->rowCount() - 1, 1));
    EXPECT_EQ(g.RowCount(), 200);

    view.setCurrentIndex(m->index(0, m->columnCount() - 1));
    EXPECT_EQ(g.ColCount(), 102);
    EXPECT_EQ(g.Cells(101, 0), "100");
    EXPECT_EQ(m->columnCount(), 101);

    g.Clear(199, 100);
    ASSERT_EQ(g.ColCount(), 200);
    view.setCurrentIndex(m->index(0, m->columnCount() - 1));
    EXPECT_EQ(g.ColCount(), 200) << "no growth at 200 columns";
}

TEST_F(SuperGridView, TheWindowFollowsChangesOfTheSheet)
{
    TSuperGrid g(Datasheet_Personality);
    TSuperGrid_View view(g);
    view.show();
    QAbstractItemModel* m = view.model();
    const int target = g.RowCount() + 150;
    g.Add(2, target, "far");
    EXPECT_EQ(m->rowCount(), g.RowCount() - 2);
    EXPECT_EQ(m->data(m->index(target - 2, 1)).toString(), "far");
    g.Insert_Rows(3, 4);
    EXPECT_EQ(m->rowCount(), g.RowCount() - 2);
    g.Delete_Columns(3, 10);
    EXPECT_EQ(m->columnCount(), g.ColCount() - 1);
    g.Clear(20, 100);
    EXPECT_EQ(m->rowCount(), 98);
    EXPECT_EQ(m->columnCount(), 20);
    g.Define_Column(2, "Z", ctZVALUE, Linear_Feet, 90, taRightJustify);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 90);
    EXPECT_TRUE(m->setData(m->index(0, 1), "typed", Qt::EditRole));
    EXPECT_EQ(g.Cells(2, 2), "typed");
    EXPECT_TRUE(g.Modified());

    TSuperGrid other;
    for (int r = 1; r <= 300; ++r) other.Add(3, r, r);
    ASSERT_TRUE(other.XML_Save(project_folder + "shown.vnDat", false));
    ASSERT_TRUE(g.XML_Load(project_folder + "shown.vnDat"));
    EXPECT_EQ(m->rowCount(), g.RowCount() - 2);
    EXPECT_EQ(m->columnCount(), 200);
    EXPECT_EQ(m->data(m->index(299, 2)).toString(), "300");
    EXPECT_EQ(view.currentIndex(), m->index(0, 0));
}

// A loaded sheet shows its titles and numbers whole: narrow stored widths grow to them, wide
// ones stay.
TEST_F(SuperGridView, LoadedColumnsFitTheirTitlesAndValues)
{
    TSuperGrid source(Datasheet_Personality);
    source.Define_Column(2, "Easting", ctXY, XY_LCS_Meters, 30, taRightJustify);
    source.Define_Column(3, "Northing", ctXY, XY_LCS_Meters, 30, taRightJustify);
    source.Define_Column(4, "Note", ctTEXT, Units_Undefined, 300, taLeftJustify);
    const int first = source.FixedRows();
    source.Add(2, first, "500100.000");
    source.Add(3, first, "4100200.000");
    source.Add(4, first, "x");
    ASSERT_TRUE(source.XML_Save(project_folder + "narrow.vnDat", false));

    TSuperGrid g(Datasheet_Personality);
    TSuperGrid_View view(g);
    view.show();
    ASSERT_TRUE(g.XML_Load(project_folder + "narrow.vnDat"));
    const QFontMetrics m(view.font());
    for (int c : {2, 3}) {
        EXPECT_GE(g.ColWidths(c), m.horizontalAdvance(QString::fromStdString(g.Cells(c, first)))) << c;
        EXPECT_GE(g.ColWidths(c), m.horizontalAdvance(QString::fromStdString(g.Cells(c, 0)))) << c;
        EXPECT_EQ(view.horizontalHeader()->sectionSize(c - 1), g.ColWidths(c));
    }
    EXPECT_EQ(g.ColWidths(4), 300);
}

TEST_F(SuperGridView, StatusCaptionAndCursorJumps)
{
    QMainWindow main;
    auto* dock = new QDockWidget(&main);
    auto* status = new TSuperGrid_Status_Frame;
    TSuperGrid g;
    auto* view = new TSuperGrid_View(g, dock, status);
    dock->setWidget(view);
    g.Update_Caption(project_folder + "Wells.vnDat");
    EXPECT_EQ(dock->windowTitle().toStdString(), "Datasheet (Wells)   ");
    EXPECT_EQ(status->File_Name->text().toStdString(), project_folder + "Wells.vnDat");
    g.Reset_File_Name();
    EXPECT_EQ(status->File_Name->text(), "untitled");

    g.Move_Cursor(4, 7);
    EXPECT_EQ(status->Column->text(), "3");
    EXPECT_EQ(status->Row->text(), "7");
    EXPECT_EQ(view->currentIndex(), view->model()->index(6, 3));
    g.Go_Home();
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(view->currentIndex(), view->model()->index(0, 0));
    g.Go_Last_Row();
    EXPECT_EQ(g.Row(), 99);
    EXPECT_EQ(g.RowCount(), 200) << "reaching the last row adds a block";
    g.Go_First_Row();
    EXPECT_EQ(g.Row(), 1);
    delete status;
}

TEST_F(SuperGridView, SingleModeEditsOutsideTheUseColumn)
{
    TSuperGrid g;
    TSuperGrid_View view(g);
    view.show();
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    g.Move_Cursor(3, 2);
    g.Set_Grid_Mode(rgmSingle);
    EXPECT_NE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(view.model()->flags(view.model()->index(1, 2)) & Qt::ItemIsEditable);
    g.Move_Cursor(1, 2);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    g.Set_Grid_Mode(rgmSelection);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_FALSE(view.model()->flags(view.model()->index(1, 2)) & Qt::ItemIsEditable);
}

TEST_F(SuperGridView, OptimizeFitsColumnsToTheirWidestText)
{
    TSuperGrid g;
    TMeasuring_Host host;
    g.Host = &host;
    // Each cell is measured with one "A" of margin after it.
    g.Add(2, 1, std::string(349, 'x'));
    g.Add(3, 1, std::string(350, 'x'));
    g.Add(4, 3, "short");
    g.Add(5, 4, "one\r\ntwo\r\nthree");
    g.Define_Column(6, std::string(200, 'T'), taLeftJustify);
    g.Add(6, 1, "6");
    g.SetModified(false);
    g.Optimize();
    EXPECT_EQ(g.ColWidths(2), 354);
    EXPECT_EQ(g.ColWidths(3), 500);
    EXPECT_EQ(g.ColWidths(4), TSuperGrid::Default_Col_Width);
    EXPECT_EQ(g.ColWidths(6), TSuperGrid::Default_Col_Width);
    EXPECT_EQ(g.ColWidths(1), 24);
    EXPECT_EQ(g.RowHeights(4), 3 * g.DefaultRowHeight());
    EXPECT_EQ(g.RowHeights(3), g.DefaultRowHeight());
    EXPECT_TRUE(g.Modified());

    Write_Opt_Bool(nullptr, "SYS", "DATASHEET_AUTOWIDTH_INCLUDE_TITLE", true);
    g.Optimize();
    EXPECT_EQ(g.ColWidths(6), 205);
    g.Host = nullptr;

    g.Optimize();  // without a window nothing is measured
    EXPECT_EQ(g.ColWidths(3), TSuperGrid::Default_Col_Width);
    EXPECT_EQ(g.ColWidths(1), 24);
}
