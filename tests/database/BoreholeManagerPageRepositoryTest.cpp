// The composite pages of the Borehole Manager in the project database: the round trip of
// pages and their columns, the refusals of a save (nothing written), hidden pages, placeholder
// types and the default pages of types that hold data.

#include "tests/database/DownholeTestEnv.h"

#include "database/BoreholeManagerPageRepository.h"

namespace {

class PageRepository : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, Units, SortOrder) VALUES (12, 'Gamma', 'cps', 1), (13, 'Density', NULL, 2); "
            "INSERT INTO ITextType (ITextTypeId, Name, SortOrder) VALUES (4, 'Rock', 1); "
            "INSERT INTO PointType (PointTypeId, Name, SortOrder) VALUES (1, 'Temp', 1)");
        Open();
    }
    TBoreholeManagerPageRepository Repo() { return TBoreholeManagerPageRepository(&dm->dmConnection); }
    // Everything a save may change.
    std::string Stored()
    {
        return Rows("SELECT * FROM BoreholeManagerPage; SELECT IntervalTypeId, Page, BMPageOrder, Visible FROM IntervalType; "
                    "SELECT ITextTypeId, Page, BMPageOrder, Visible FROM ITextType; SELECT PointTypeId, Page, Visible FROM PointType;");
    }
    static std::unique_ptr<TBoreholeManagerPage> Page(int id, TBoreholeManagerPageKind kind, const std::string& caption)
    {
        return std::make_unique<TBoreholeManagerPage>(id, kind, caption, 0, true);
    }
    static void Add(TBoreholeManagerPage& page, TBoreholeManagerColumnSource s, int typeId, const std::string& caption, double order = 0)
    {
        page.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(s, typeId, caption, std::string(), order));
    }
};

}  // namespace

TEST_F(PageRepository, PagesAndTheirColumnsRoundTripThroughTheDatabase)
{
    TBoreholeManagerPages pages;
    pages.push_back(Page(0, bmpkInterval, "  Logs  "));
    Add(*pages.back(), bmcsIText, 4, "Rock");
    Add(*pages.back(), bmcsIData, 12, "Gamma");
    pages.push_back(Page(3, bmpkPoint, "P-Data"));
    Add(*pages.back(), bmcsPData, 1, "Temp");
    Repo().SavePages(&pages);
    EXPECT_EQ(pages[0]->Id(), 0) << "a new page's object keeps its id";
    EXPECT_EQ(pages[0]->Columns()[1]->PageOrder(), 2);

    EXPECT_EQ(Rows("SELECT BoreholeManagerPageId > 6, PageKind, Caption, SortOrder FROM BoreholeManagerPage ORDER BY SortOrder;"),
              "1|1|Logs|1.0\n0|2|P-Data|2.0\n")
        << "the other stored pages are deleted";
    const std::string logs = Rows("SELECT BoreholeManagerPageId FROM BoreholeManagerPage WHERE Caption = 'Logs';");
    EXPECT_EQ(Rows("SELECT IntervalTypeId, Page, BMPageOrder, Visible FROM IntervalType ORDER BY 1;"),
              "12|" + logs.substr(0, logs.size() - 1) + "|2.0|1\n13|||0\n")
        << "a type on no page is unassigned and hidden";

    const auto loaded = Repo().LoadPages(false);
    ASSERT_EQ(loaded->size(), 2u);
    const TBoreholeManagerPage& first = *(*loaded)[0];
    EXPECT_EQ(first.Caption(), "Logs");
    EXPECT_EQ(first.Kind(), bmpkInterval);
    ASSERT_EQ(first.Columns().size(), 2u);
    EXPECT_EQ(first.Columns()[0]->Source(), bmcsIText);
    EXPECT_EQ(first.Columns()[0]->Caption(), "Rock");
    EXPECT_EQ(first.Columns()[1]->DataFieldName(), "BM_IData_12");
    EXPECT_EQ(first.Columns()[1]->Units(), "cps");
    EXPECT_EQ((*loaded)[1]->Columns()[0]->TypeTableName(), "PointType");

    const auto available = Repo().LoadAvailableColumns(bmpkInterval);
    ASSERT_EQ(available->size(), 3u);
    EXPECT_EQ((*available)[0]->Caption(), "Gamma");
    EXPECT_EQ((*available)[2]->Source(), bmcsIText);
    EXPECT_THROW(Repo().LoadAvailableColumns(bmpkUnknown), EArgumentOutOfRangeException);

    TBoreholeManagerPages none;
    Repo().SavePages(&none);
    EXPECT_EQ(Rows("SELECT count(*) FROM BoreholeManagerPage; SELECT count(*) FROM IntervalType WHERE Page IS NOT NULL OR Visible;"),
              "0\n0\n");
}

TEST_F(PageRepository, ARefusedSaveWritesNothingAndSaysWhy)
{
    const std::string before = Stored();
    struct TCase {
        const char* what;
        std::function<void(TBoreholeManagerPages&)> build;
        std::string message;
    };
    const TCase cases[] = {
        {"captions differing in case",
         [](TBoreholeManagerPages& p) {
             p.push_back(Page(1, bmpkInterval, "Logs"));
             p.push_back(Page(0, bmpkInterval, "LOGS"));
         },
         "The page caption \"Logs\" is duplicated."},
        {"a blank caption",
         [](TBoreholeManagerPages& p) { p.push_back(Page(0, bmpkTime, "   ")); },
         "Every Borehole Manager page must have a caption."},
        {"a point type on an interval page",
         [](TBoreholeManagerPages& p) {
             p.push_back(Page(1, bmpkInterval, "Logs"));
             Add(*p.back(), bmcsPData, 1, "Temp");
         },
         "Page \"Logs\" cannot contain PData."},
        {"one type on two pages",
         [](TBoreholeManagerPages& p) {
             p.push_back(Page(1, bmpkInterval, "Logs"));
             Add(*p.back(), bmcsIData, 12, "Gamma");
             p.push_back(Page(2, bmpkInterval, "More"));
             Add(*p.back(), bmcsIData, 12, "Gamma");
         },
         "The type \"Gamma\" is assigned to more than one page."},
        {"a page deleted meanwhile",
         [](TBoreholeManagerPages& p) {
             p.push_back(Page(1, bmpkInterval, "Logs"));
             p.push_back(Page(99, bmpkInterval, "Gone"));
         },
         "Page \"Gone\" was deleted by another user. Reopen the page editor."},
        {"a type deleted meanwhile",
         [](TBoreholeManagerPages& p) {
             p.push_back(Page(1, bmpkInterval, "Logs"));
             Add(*p.back(), bmcsIData, 77, "Old");
         },
         "The type \"Old\" was deleted by another user. Reopen the page editor."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TBoreholeManagerPages pages;
        c.build(pages);
        try {
            Repo().SavePages(&pages);
            ADD_FAILURE() << "saved";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Stored(), before);
    }
    EXPECT_THROW(Repo().SavePages(nullptr), EArgumentNilException);
    EXPECT_THROW(TBoreholeManagerPageRepository(nullptr), EArgumentNilException);
    dm->dmConnection.Close();
    TBoreholeManagerPages pages;
    try {
        Repo().SavePages(&pages);
        ADD_FAILURE() << "saved on a closed connection";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "The project database connection is not open.");
    }
}

TEST_F(PageRepository, HiddenPagesAndStoredKindsOnLoading)
{
    Sql("UPDATE BoreholeManagerPage SET Visible = 0 WHERE BoreholeManagerPageId = 1; UPDATE IntervalType SET Page = 1, BMPageOrder = 2; "
        "UPDATE ITextType SET Page = 1, BMPageOrder = 2");
    EXPECT_EQ(Repo().LoadPages(false)->size(), 5u);
    const auto all = Repo().LoadPages(true);
    TBoreholeManagerPage* hidden = all->FindById(1);
    ASSERT_TRUE(hidden);
    ASSERT_EQ(hidden->Columns().size(), 3u);
    EXPECT_EQ(hidden->Columns()[0]->Source(), bmcsIData) << "equal page order: the numeric source first";
    EXPECT_EQ(hidden->Columns()[0]->TypeId(), 12);
    EXPECT_EQ(hidden->Columns()[2]->Source(), bmcsIText);

    Sql("UPDATE BoreholeManagerPage SET PageKind = 7 WHERE BoreholeManagerPageId = 2");
    try {
        Repo().LoadPages(true);
        ADD_FAILURE() << "a page of an unknown kind was loaded";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Unknown Borehole Manager page kind 7.");
    }
}

TEST_F(PageRepository, PlaceholderTypesAndDefaultPagesOfTypesThatHoldData)
{
    Sql("DELETE FROM IntervalType; DELETE FROM ITextType WHERE ITextTypeId <> 4");
    EXPECT_EQ(Repo().EnsureUndefinedTypesForPage(1, bmpkInterval), 1) << "only the empty interval type table";
    EXPECT_EQ(Rows("SELECT Name, SortOrder, Page, BMPageOrder, Visible FROM IntervalType;"), "Undefined|1.0|1|1.0|1\n");
    EXPECT_EQ(Repo().EnsureUndefinedTypesForPage(1, bmpkInterval), 0);
    EXPECT_THROW(Repo().EnsureUndefinedTypesForPage(0, bmpkInterval), EArgumentOutOfRangeException);
    EXPECT_THROW(Repo().EnsureUndefinedTypesForPage(1, bmpkUnknown), EArgumentOutOfRangeException);

    // The I-Data page is hidden and another interval page is shown: the default caption wins.
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder) VALUES (20, 'Gamma', 5), (21, 'Empty', 6); "
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2) VALUES (" + b + ", 20, 0, 1); "
        "UPDATE ITextType SET Page = NULL; INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2) VALUES (" + b + ", 4, 0, 1); "
        "UPDATE BoreholeManagerPage SET Visible = 0 WHERE Caption = 'I-Data'; "
        "INSERT INTO BoreholeManagerPage (PageKind, Caption, SortOrder, Visible) VALUES (1, 'Other', 0, 1)");
    EXPECT_EQ(Repo().AssignPopulatedUnassignedColumnsToDefaultPages(), 2);
    EXPECT_EQ(Rows("SELECT IntervalTypeId, Page, BMPageOrder, Visible FROM IntervalType ORDER BY 1; SELECT Page, BMPageOrder FROM ITextType;"),
              "1|1|1.0|1\n20|1|2.0|1\n21|||1\n2|1.0\n")
        << "Gamma follows Undefined on I-Data, Rock goes to I-Text; a type without values stays off";
    EXPECT_EQ(Repo().AssignPopulatedUnassignedColumnsToDefaultPages(), 0);

    // Without a page of a default caption the first shown page of the kind takes them.
    Sql("UPDATE IntervalType SET Page = NULL WHERE IntervalTypeId = 20; UPDATE BoreholeManagerPage SET Caption = 'Logs' WHERE Caption = 'I-Data'");
    EXPECT_EQ(Repo().AssignPopulatedUnassignedColumnsToDefaultPages(), 1);
    EXPECT_EQ(Rows("SELECT b.Caption FROM IntervalType t JOIN BoreholeManagerPage b ON t.Page = b.BoreholeManagerPageId WHERE IntervalTypeId = 20;"),
              "Other\n");
}
