// The Borehole Manager on the example project as a user meets it: every data page shows the
// rows of its own table for the list's borehole (counted by the sqlite3 program), the type
// columns show the names of their types, the Location page fits a main window 1280 pixels wide,
// and the list's Name column fits the borehole names.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/BM.h"
#include "manager/ui/BM_Data_Pages.h"
#include "manager/ui/CompositeBob.h"
#include "manager/ui/DbBob.h"
#include "platform/DataSetModel.h"
#include "platform/Field.h"
#include "tests/common/Outside_Tools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

class Borehole_Manager_Example_Pages : public Borehole_Manager_Env {
protected:
    int Id_Of(const std::string& Name) const
    {
        return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(Name)}).AsInteger();
    }
    int Count(const std::string& Sql) { return std::stoi(Sqlite3(Sql)); }
    // The texts of a page's column titled Title, top to bottom.
    std::vector<std::string> Column_Texts(TAbstractDbBob& Page, const std::string& Title)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Page.Model->columnCount(); ++c) {
            if (Page.Grid->isColumnHidden(c) || Page.Model->headerData(c, Qt::Horizontal).toString().toStdString() != Title) continue;
            for (int r = 0; r < Page.Model->rowCount(); ++r) texts.push_back(Page.Model->index(r, c).data().toString().toStdString());
            return texts;
        }
        ADD_FAILURE() << "no shown column \"" << Title << "\" on " << Page.TableName();
        return texts;
    }
    static std::string Lines(const std::vector<std::string>& v)
    {
        std::string s;
        for (const auto& x : v) s += x + "\n";
        return s;
    }
};

}  // namespace

TEST_F(Borehole_Manager_Example_Pages, EveryDataPageShowsTheRowsOfItsTableForEachBorehole)
{
    REQUIRE_TOOL("sqlite3");
    ASSERT_GT(bm->Data_Page_Control->count(), 1);
    for (const char* name : {"EX-1", "EX-2", "EX-3"}) {
        const int id = Id_Of(name);
        bm->Go_To_Borehole(id);
        ASSERT_EQ(bm->Current_Borehole_Id(), id);
        int shown = 0;
        for (int i = 0; i < bm->Data_Page_Control->count(); ++i) {
            if (bm->Data_Page_Control->widget(i) == bm->Location_Page) continue;
            const std::string caption = bm->Data_Page_Control->tabText(i).toStdString();
            TAbstractDbBob* page = Show_Data_Page(i);
            ASSERT_NE(page, nullptr) << caption;
            const std::string sql = Data_Page_Count_Sql(*page, caption, id);
            ASSERT_FALSE(sql.empty()) << "a composite page the example does not have: " << caption;
            const int want = Count(sql);
            EXPECT_EQ(page->Model->rowCount(), want) << name << ", page " << caption;
            // The tab shows its own page, not another one's.
            if (auto* composite = dynamic_cast<TdbCompositeBob*>(page)) {
                EXPECT_EQ(composite->Caption(), caption);
            } else {
                ASSERT_TRUE(dict.cdTabSheet.Locate("TableName", TVariant(page->TableName()), loCaseInsensitive)) << caption;
                EXPECT_EQ(dict.cdTabSheet.FieldByName("Caption").AsString(), caption);
            }
            shown += page->Model->rowCount();
        }
        EXPECT_GT(shown, 0) << name;
    }
    // The example's lithology, which the logs and the solid use, is on its page.
    bm->Go_To_Borehole(Id_Of("EX-3"));
    TAbstractDbBob* lith = Show_Data_Page(TabSheetByTable(*bm, "Lithology"));
    ASSERT_NE(lith, nullptr);
    EXPECT_EQ(lith->TableName(), "Lithology");
    EXPECT_EQ(lith->Model->rowCount(), 3);
}

TEST_F(Borehole_Manager_Example_Pages, TypeColumnsShowTheNamesOfTheirTypes)
{
    REQUIRE_TOOL("sqlite3");
    struct TCase {
        const char* Table;
        const char* Title;
        const char* Names;  // sqlite3's names of the page's rows, in the page's order
    };
    const TCase cases[] = {
        {"Stratigraphy", "Strat Type",
         "SELECT t.Name FROM Stratigraphy s JOIN StratType t ON t.StratTypeId = s.StratTypeId WHERE s.BhId = %d "
         "ORDER BY t.GValue, s.Depth1;"},
        {"Lithology", "Litho Type",
         "SELECT t.Name FROM Lithology s JOIN LithType t ON t.LithTypeId = s.LithTypeId WHERE s.BhId = %d "
         "ORDER BY s.Depth1, s.Depth2;"},
        {"WellConstruction", "Const Type",
         "SELECT t.Name FROM WellConstruction s JOIN WellConstructionType t ON t.WellConstTypeId = s.WellConstTypeId "
         "WHERE s.BhId = %d ORDER BY s.Depth1, s.Depth2;"},
        {"Aquifer", "Aquifer Name",
         "SELECT t.Name FROM Aquifer s JOIN AquiferType t ON t.AquiferTypeId = s.AquiferTypeId WHERE s.BhId = %d;"},
    };
    const int id = Id_Of("EX-1");
    bm->Go_To_Borehole(id);
    for (const TCase& c : cases) {
        const int index = TabSheetByTable(*bm, c.Table);
        ASSERT_GE(index, 0) << c.Table;
        TAbstractDbBob* page = Show_Data_Page(index);
        ASSERT_NE(page, nullptr) << c.Table;
        char sql[512];
        std::snprintf(sql, sizeof sql, c.Names, id);
        const std::string names = Sqlite3(sql);
        ASSERT_FALSE(names.empty()) << c.Table;
        EXPECT_EQ(Lines(Column_Texts(*page, c.Title)), names) << c.Table;
    }
}

namespace {

// Where a shown widget under Root is cut off: outside its parent, outside the main window, or
// narrower or lower than its text needs. Widgets inside a scroll area's viewport are left to
// the scroll area, which must not need its horizontal bar; the tabs of a tab bar to its arrows.
void Collect_Clipped(QWidget* Root, QWidget* Window, std::vector<std::string>& Clipped)
{
    for (QWidget* w : Root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->isWindow()) continue;
        const std::string name = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() +
                                 (qobject_cast<QLabel*>(w) ? " \"" + qobject_cast<QLabel*>(w)->text().toStdString() + "\"" : "") +
                                 (qobject_cast<QAbstractButton*>(w) ? " \"" + qobject_cast<QAbstractButton*>(w)->text().toStdString() + "\"" : "");
        const QRect in_parent = w->geometry();
        const QRect in_window(w->mapTo(Window, QPoint(0, 0)), w->size());
        if (!Root->rect().contains(in_parent)) Clipped.push_back(name + ": outside its parent");
        else if (!Window->rect().contains(in_window)) Clipped.push_back(name + ": outside the window");
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) {
            const QSize need = w->minimumSizeHint();
            if (w->width() < need.width() || w->height() < need.height()) Clipped.push_back(name + ": smaller than its text");
        }
        // A tab bar scrolls its tabs with its own arrows.
        if (qobject_cast<QTabBar*>(w)) continue;
        if (auto* scroll = qobject_cast<QAbstractScrollArea*>(w)) {
            if (scroll->horizontalScrollBar()->maximum() > 0) Clipped.push_back(name + ": scrolls sideways");
            continue;
        }
        Collect_Clipped(w, Window, Clipped);
    }
}

}  // namespace

TEST_F(Borehole_Manager_Example_Pages, TheLocationPageFitsAWindow1280PixelsWide)
{
    vn->resize(1280, 800);
    vn->show();
    bm->Show_Location_Page();
    QApplication::processEvents();
    ASSERT_LE(vn->width(), 1280);
    auto* pages = bm->Location_Page->findChild<QTabWidget*>("PC2");
    ASSERT_NE(pages, nullptr);
    // Every sub-page of the Location page in turn.
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        std::vector<std::string> clipped;
        Collect_Clipped(bm->Location_Page, vn.get(), clipped);
        EXPECT_EQ(Lines(clipped), "") << pages->tabText(i).toStdString();
    }
    for (const char* name : {"Easting_Unit", "Elevation_Unit", "Google_Earth_Button"}) {
        pages->setCurrentIndex(0);
        QApplication::processEvents();
        auto* w = bm->Location_Page->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
    }
    EXPECT_EQ(bm->Location_Page->findChild<QLabel*>("Easting_Unit")->text().toStdString(), "meters");
}

TEST_F(Borehole_Manager_Example_Pages, TheListsNameColumnFitsTheNames)
{
    vn->resize(1280, 800);
    vn->show();
    QApplication::processEvents();
    QTableView& list = *bm->Borehole_List;
    const int name = bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("Name"));
    ASSERT_GE(name, 0);
    const auto fits = [&](const std::string& When) {
        QApplication::processEvents();
        const QFontMetrics metrics(list.font());
        for (int r = 0; r < bm->dsBoreNames->rowCount(); ++r) {
            const QString text = bm->dsBoreNames->index(r, name).data().toString();
            EXPECT_GE(list.columnWidth(name), metrics.horizontalAdvance(text) + 6) << When << ": " << text.toStdString();
        }
    };
    fits("opened");
    // The example's short names lie wholly in view.
    EXPECT_LE(list.columnViewportPosition(name) + list.columnWidth(name), list.viewport()->width());
    EXPECT_GE(list.columnViewportPosition(name), 0);

    // A longer name, typed on the Location page, widens the column.
    dm->qLocNames.First();
    dm->qLocNames.Edit();
    dm->qLocNames.FieldByName("Name").SetAsString("EX-1 North Extension Well");
    dm->qLocNames.Post();
    fits("renamed");
}
