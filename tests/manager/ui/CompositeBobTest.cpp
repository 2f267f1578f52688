// The composite page of the Borehole Manager on a fixture project with 450 interval geometries:
// windows of 200 rows asked for as the current row nears the end, a row being edited when a
// window arrives, rows whose write failed, the page destroyed while it loads, and the column
// layout kept in the dictionary and the type tables.

#include "tests/database/DownholeTestEnv.h"

#include "manager/BM_Registry.h"
#include "manager/ui/CompositeBob.h"
#include "database/BoreholeManagerPageRepository.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QThread>

#include <algorithm>

namespace {

// Runs a composite page inside a tab widget against a real project database and compares what the
// dataset, the grid model, the tab caption, the log and the tables hold. The path is the same
// nearly throughout: a page is built from the I-Data definition, RefreshDataset starts a load in
// the background, and Wait_Loaded runs the event loop until the result has been handed over. Since
// results arrive through that loop, whatever a test does before pumping it happens while the page
// is still loading. The fixture owns the dictionary, the page definitions and the tab widget, and
// the widget owns the page.
class Composite_Page : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        const std::string b = std::to_string(bh);
        // Looks the page id up by caption, so the types below land on the page that IData()
        // returns whatever id it has.
        const std::string page = "(SELECT BoreholeManagerPageId FROM BoreholeManagerPage WHERE Caption = 'I-Data')";
        // Gamma gets 450 intervals, interval i running from depth i to i + 1 with the value 2 * i,
        // so the last is 449 to 450 with 898. Density has no records and no units. The one Rock
        // text covers 0 to 1, the same depths as the first Gamma interval, and shares its row
        // instead of adding one. BMPageOrder 1, 2, 3 fixes the initial order of the value columns.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, Units, SortOrder, Page, BMPageOrder, Visible) VALUES (12, 'Gamma', 'cps', 1, " +
            page + ", 1, 1), (13, 'Density', NULL, 2, " + page + ", 2, 1); " +
            "INSERT INTO ITextType (ITextTypeId, Name, SortOrder, Page, BMPageOrder, Visible) VALUES (4, 'Rock', 1, " + page + ", 3, 1); " +
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 450) INSERT INTO Interval (BhId, IntervalTypeId, "
            "Depth1, Depth2, Value) SELECT " + b + ", 12, i, i + 1, 2 * i FROM n; "
            "INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 4, 0, 1, 'sand')");
        Open();
        Open_Project_Dictionary(dict, folder, Borrowed_Logger(&log));
        // dmDict is a plain pointer to this fixture's own dictionary, so TearDown clears it before
        // the dictionary closes.
        dmDict = &dict;
        ASSERT_EQ(dm->Current_Log(), bh);
    }
    void TearDown() override
    {
        // The page goes first, while the dictionary and the connection it was built with are still
        // open.
        tabs.reset();
        dmDict = nullptr;
        dict.CloseDictionary();
        DownholeFixture::TearDown();
    }
    const TBoreholeManagerPage& IData()
    {
        // The member keeps the loaded set alive behind the returned reference. Another call
        // replaces the set, so a reference from an earlier call must not be used after it.
        pages = TBoreholeManagerPageRepository(&dm->dmConnection).LoadPages(false);
        for (const auto& p : *pages)
            if (p->Caption() == "I-Data") return *p;
        // The function returns a reference and has no null to hand back, so a missing page ends
        // the test here.
        throw std::runtime_error("no I-Data page");
    }
    // Assigning the new tab widget deletes the previous one together with its page, so references
    // from an earlier call dangle afterwards. The returned page has loaded nothing until
    // RefreshDataset is called.
    TdbCompositeBob& New_Page()
    {
        tabs = std::make_unique<QTabWidget>();
        TdbCompositeBob* page = Make_Composite_Page(tabs.get(), IData(), dm->dmConnection);
        tabs->addTab(page, "I-Data");
        return *page;
    }
    static bool Wait_Loaded(TdbCompositeBob& Page)
    {
        // Gives up after 20 seconds and returns false, so a load that hangs fails the caller's
        // assertion instead of blocking the run. When the page is not loading, the loop is skipped
        // and the result is true, which lets callers use this for steps that request nothing.
        QElapsedTimer t;
        t.start();
        while (Page.Loading() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        // One more round handles events that were queued while the last window was being
        // delivered.
        QApplication::processEvents();
        return !Page.Loading();
    }
    static int Column(TdbCompositeBob& Page, const char* Field)
    {
        // This is the model's column, which stays the same when the user moves columns. The place
        // on screen comes from the header's visualIndex.
        return Page.Model->ColumnOfField(Page.PageDataSet()->FindField(Field));
    }
    static std::string Visual_Order(TdbCompositeBob& Page)
    {
        // Each name is followed by a space, so the expected strings end in one too.
        std::string r;
        for (int v = 0; v < Page.Model->columnCount(); ++v) r += Page.Column_Field(v)->FieldName() + " ";
        return r;
    }

    // Declared ahead of the pages and the tabs, so it is destroyed after them even if TearDown did
    // not get that far.
    TdmDict dict;
    std::unique_ptr<TBoreholeManagerPages> pages;
    std::unique_ptr<QTabWidget> tabs;
};

}  // namespace

TEST_F(Composite_Page, RowsArriveInWindowsAsTheCurrentRowNearsTheEnd)
{
    TdbCompositeBob& page = New_Page();
    page.RefreshDataset();
    // The caption is checked before any event is processed, so RefreshDataset itself must set it.
    EXPECT_EQ(tabs->tabText(0), "I-Data (loading...)");
    ASSERT_TRUE(Wait_Loaded(page));
    EXPECT_EQ(tabs->tabText(0), "I-Data");
    TClientDataSet& d = *page.PageDataSet();
    EXPECT_EQ(d.RecordCount(), 200);
    EXPECT_TRUE(page.HasMore());
    EXPECT_EQ(page.Model->rowCount(), 200);

    struct TStep {
        int recNo;
        bool requests;
        int rows;
    };
    // A request starts when 25 rows or fewer lie below the current one. With 200 loaded, row 174
    // leaves 26 and asks for nothing, while row 175 leaves 25 and brings the next 200. Row 375 of
    // 400 brings the last 50, and row 450 asks for nothing because no more rows exist.
    for (const TStep& s : {TStep{174, false, 200}, TStep{175, true, 400}, TStep{374, false, 400}, TStep{375, true, 450},
                           TStep{450, false, 450}}) {
        SCOPED_TRACE(s.recNo);
        d.SetRecNo(s.recNo);
        // SetRecNo starts the request itself, so Loading() already tells before the event loop
        // runs.
        EXPECT_EQ(page.Loading(), s.requests);
        ASSERT_TRUE(Wait_Loaded(page));
        EXPECT_EQ(d.RecordCount(), s.rows);
        EXPECT_EQ(d.RecNo(), s.recNo) << "the current row stays where the user was";
    }
    EXPECT_FALSE(page.HasMore());
    // The offset counts rows received, 200 + 200 + 50, and is not a multiple of the window size.
    EXPECT_EQ(page.NextOffset(), 450);
    d.Last();
    EXPECT_EQ(d.FieldByName("Depth1").AsFloat(), 449);
    EXPECT_EQ(d.FieldByName("BM_IData_12").AsFloat(), 898);
    d.First();
    EXPECT_EQ(d.FieldByName("BM_IText_4").AsString(), "sand");
}

TEST_F(Composite_Page, TheBoreholeManagerBuildsItsCompositePagesFromTheStartUpsRegistration)
{
    ASSERT_TRUE(BM_Composite_Page_Registered());
    tabs = std::make_unique<QTabWidget>();
    // Unlike in New_Page, the tab holds a plain sheet and the page is built on that sheet, so the
    // page is not itself the widget the tab widget knows. The tab widget takes ownership of the
    // sheet, hence the bare new.
    auto* sheet = new QWidget;
    tabs->addTab(sheet, "I-Data");
    TAbstractDbBob* built = Build_BM_Composite_Page(IData(), sheet);
    auto* page = dynamic_cast<TdbCompositeBob*>(built);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageId(), IData().Id());
    EXPECT_EQ(page->TableName(), "BMPage_" + std::to_string(IData().Id()));
    page->RefreshDataset();
    EXPECT_EQ(tabs->tabText(0), "I-Data (loading...)") << "the page on its tab's sheet names the tab";
    ASSERT_TRUE(Wait_Loaded(*page));
    EXPECT_EQ(tabs->tabText(0), "I-Data");
    EXPECT_EQ(page->PageDataSet()->RecordCount(), 200);
}

TEST_F(Composite_Page, AFailedFirstWindowEndsTheLoadingStateAndIsLogged)
{
    tabs = std::make_unique<QTabWidget>();
    // This definition exists in memory and not in the database. It pairs a point page with an
    // interval data column, a combination the load refuses, so the failure comes back the way a
    // result would: the tab first says loading, then returns to its plain caption.
    TBoreholeManagerPage broken(999, bmpkPoint, "Temps", 1, true);
    broken.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 12, "Gamma", "", 1));
    TdbCompositeBob* page = Make_Composite_Page(tabs.get(), broken, dm->dmConnection);
    tabs->addTab(page, "Temps");
    page->RefreshDataset();
    EXPECT_EQ(tabs->tabText(0), "Temps (loading...)");
    ASSERT_TRUE(Wait_Loaded(*page));
    EXPECT_EQ(tabs->tabText(0), "Temps");
    // After a failed first window there is no dataset at all, so callers must allow for null here,
    // while the model stays usable with zero rows.
    EXPECT_EQ(page->PageDataSet(), nullptr);
    EXPECT_EQ(page->Model->rowCount(), 0);
    EXPECT_TRUE(log.Has("Unable to load Borehole Manager page \"Temps\": Borehole Manager page \"Temps\" cannot contain IData columns."));
}

TEST_F(Composite_Page, ARowBeingEditedWhenAWindowArrivesKeepsItsInput)
{
    TdbCompositeBob& page = New_Page();
    page.RefreshDataset();
    ASSERT_TRUE(Wait_Loaded(page));
    TClientDataSet& d = *page.PageDataSet();
    // Row 180 leaves 20 rows below it and so starts a request. Its result cannot be delivered
    // before Wait_Loaded runs, which guarantees that the edit below begins first.
    d.SetRecNo(180);
    ASSERT_TRUE(page.Loading());
    d.Edit();
    d.FieldByName("BM_IData_12").SetAsFloat(999);
    ASSERT_TRUE(Wait_Loaded(page));
    EXPECT_EQ(d.RecordCount(), 400);
    // The new rows are appended around the open edit, which is neither posted nor cancelled and
    // keeps its record number.
    EXPECT_EQ(d.State(), dsEdit);
    EXPECT_EQ(d.RecNo(), 180);
    EXPECT_EQ(d.FieldByName("BM_IData_12").AsFloat(), 999);
    // Record 180 is the interval with i = 179, loaded as 2 * 179 = 358.
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE Depth1 = 179;"), "358.0\n") << "nothing reached the database unposted";
    d.Post();
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE Depth1 = 179;"), "999.0\n") << "the post goes through the writer";
    // A stored row leaves no pending change behind.
    EXPECT_EQ(d.ChangeCount(), 0);
}

TEST_F(Composite_Page, ARowThatCouldNotBeStoredStaysMarkedWithItsErrorUntilReverted)
{
    TdbCompositeBob& page = New_Page();
    page.RefreshDataset();
    ASSERT_TRUE(Wait_Loaded(page));
    TClientDataSet& d = *page.PageDataSet();
    const int gamma = Column(page, "BM_IData_12");
    ASSERT_GE(gamma, 0);
    // Changes the stored value from 4 to -1 behind the page's back. The page still holds 4 as the
    // loaded value, and that mismatch makes the writer refuse the edit below.
    Rows("UPDATE Interval SET Value = -1 WHERE Depth1 = 2;");
    // setData edits and stores in one go, and returns false because the store was refused. The
    // typed 15 stays in the grid so that the user's input is not lost.
    EXPECT_FALSE(page.Model->setData(page.Model->index(2, gamma), "15"));
    const std::string message = "The Gamma record was changed or deleted by another user. Reload this page before editing it again.";
    // Row headers count from 1, so index 2 reads "3", and the star marks the row as unsaved.
    EXPECT_EQ(page.Model->headerData(2, Qt::Vertical).toString(), "3 *");
    EXPECT_EQ(page.Model->data(page.Model->index(2, gamma)).toString(), "15");
    EXPECT_EQ(page.ErrorInView(), message);
    QLabel* text = page.findChild<QLabel*>("ErrorText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), message);
    // The window is not shown in this test, so isVisible() would be false either way. isVisibleTo
    // asks whether the label would appear if the page did.
    EXPECT_TRUE(text->isVisibleTo(&page));

    // Storing another row leaves this one unsaved and its error in view.
    EXPECT_TRUE(page.Model->setData(page.Model->index(4, gamma), "77"));
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE Depth1 = 4;"), "77.0\n");
    EXPECT_EQ(page.Model->headerData(2, Qt::Vertical).toString(), "3 *");
    EXPECT_EQ(page.Model->headerData(4, Qt::Vertical).toString(), "5");
    EXPECT_EQ(page.ErrorInView(), message);

    page.RevertRow();
    EXPECT_EQ(page.Model->headerData(2, Qt::Vertical).toString(), "3");
    EXPECT_EQ(page.Model->data(page.Model->index(2, gamma)).toString(), "4") << "the value as it was loaded";
    EXPECT_EQ(page.ErrorInView(), "");
    EXPECT_FALSE(text->isVisibleTo(&page));
    // Reverting is local to the page: it shows the loaded 4 again while the table keeps -1, and a
    // reload is needed to see that.
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE Depth1 = 2;"), "-1.0\n");
    EXPECT_EQ(d.ChangeCount(), 0);
}

TEST_F(Composite_Page, APageDestroyedWhileItLoadsReceivesNothing)
{
    // With 0 the page goes right after the request, when the worker may still be reading. With 300
    // milliseconds the read has had time to end.
    for (int wait : {0, 300}) {
        SCOPED_TRACE(wait);
        TdbCompositeBob& page = New_Page();
        page.RefreshDataset();
        ASSERT_TRUE(page.Loading());
        // With a wait the worker's result is already queued when the page goes.
        QThread::msleep(static_cast<unsigned long>(wait));
        tabs.reset();
        // Gives a late result several chances to be delivered after the page is gone.
        for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A load cut short by the page's end must not be reported as a failed one either.
    EXPECT_FALSE(log.Has("Borehole Manager page"));
}

TEST_F(Composite_Page, AMovedColumnOrderIsStoredAndSurvivesAReload)
{
    // In SQLite these triggers fire whenever an UPDATE names BMPageOrder, even if the value stays
    // the same, so Touched also reveals needless writes.
    Sql("CREATE TABLE Touched (Source TEXT, Id INT); "
        "CREATE TRIGGER IntervalTypeOrder AFTER UPDATE OF BMPageOrder ON IntervalType BEGIN INSERT INTO Touched VALUES ('I', NEW.IntervalTypeId); END; "
        "CREATE TRIGGER ITextTypeOrder AFTER UPDATE OF BMPageOrder ON ITextType BEGIN INSERT INTO Touched VALUES ('T', NEW.ITextTypeId); END");
    // The tab-column table holds every tab's rows; the page's save keeps the others'.
    const auto others = [&] {
        dict.PositionCdTabSheet("BMPage_" + std::to_string(IData().Id()));
        const TVariant tab = dict.cdTabSheet.FieldByName("TabId").Value();
        int n = 0;
        TDataSet& c = dict.cdTabColumn;
        for (c.First(); !c.Eof(); c.Next()) n += c.FieldByName("TabId").Value().SameValue(tab) ? 0 : 1;
        return n;
    };
    if (!dict.cdTabColumn.Active()) dict.cdTabColumn.Open();
    const int before = dict.cdTabColumn.RecordCount();
    ASSERT_GT(before, 0);
    {
        TdbCompositeBob& page = New_Page();
        page.RefreshDataset();
        ASSERT_TRUE(Wait_Loaded(page));
        EXPECT_EQ(Visual_Order(page), "Depth1 Depth2 BM_IData_12 BM_IData_13 BM_IText_4 ");
        QHeaderView* h = page.Grid->horizontalHeader();
        // moveSection takes positions on screen, so the model column is converted first. Density
        // goes from position 3 to 0 and the columns before it shift right by one.
        h->moveSection(h->visualIndex(Column(page, "BM_IData_13")), 0);
        EXPECT_EQ(Visual_Order(page), "BM_IData_13 Depth1 Depth2 BM_IData_12 BM_IText_4 ");
    }
    EXPECT_EQ(Rows("SELECT IntervalTypeId, BMPageOrder FROM IntervalType ORDER BY 1; SELECT ITextTypeId, BMPageOrder FROM ITextType;"),
              "12|2.0\n13|1.0\n4|3.0\n")
        << "value columns are numbered 1..n in grid order";
    // The depth columns are left out of the numbering, so Density becomes 1, Gamma 2 and Rock
    // stays 3. That is why no 'T' row was recorded.
    EXPECT_EQ(Rows("SELECT Source, Id FROM Touched ORDER BY 1, 2;"), "I|12\nI|13\n") << "an unchanged position is not written";

    // The dictionary written to its files and read again.
    dict.CloseDictionary();
    dict.OpenDictionary(folder + "System/", nullptr, false, true);
    // The first page lived on in the tab widget until here, so the order checked above was stored
    // by the move and not by the page's destruction.
    TdbCompositeBob& again = New_Page();
    again.RefreshDataset();
    ASSERT_TRUE(Wait_Loaded(again));
    EXPECT_EQ(Visual_Order(again), "BM_IData_13 Depth1 Depth2 BM_IData_12 BM_IText_4 ");

    // Reset gives the field order back and stores it at once.
    again.ResetTabColumns();
    // The move also changed BMPageOrder, so the field order now puts Density before Gamma and a
    // reset does not bring back the order the test began with.
    EXPECT_EQ(Visual_Order(again), "Depth1 Depth2 BM_IData_13 BM_IData_12 BM_IText_4 ") << "the page's order now";
    // 8 pixels a character of its display width, or the room its caption needs when more.
    QHeaderView* reset = again.Grid->horizontalHeader();
    const int value_column = Column(again, "BM_IData_12");
    // The 80 pixels stand for a display width of 10 characters.
    EXPECT_EQ(reset->sectionSize(value_column), std::max(80, reset->sectionSizeHint(value_column)));
    // A fresh page shows the same order, so the reset replaced the stored layout and not just the
    // one in the grid.
    TdbCompositeBob& third = New_Page();
    third.RefreshDataset();
    ASSERT_TRUE(Wait_Loaded(third));
    EXPECT_EQ(Visual_Order(third), "Depth1 Depth2 BM_IData_13 BM_IData_12 BM_IText_4 ");
}
