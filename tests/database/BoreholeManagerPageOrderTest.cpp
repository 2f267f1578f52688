// The composite pages' order after a tab drag: visible pages take the tab order, hidden ones
// keep their slots, a list that does not match the shown pages writes nothing, and a caller's
// transaction is left to the caller.

#include "tests/database/DmfTestEnv.h"

#include "database/BoreholeManagerPageOrder.h"

namespace {

class Page_Order : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO BoreholeManagerPage (BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible) VALUES "
            "(1, 1, 'A', 1, 1), (2, 2, 'Hidden', 2, 0), (3, 1, 'B', 3, 1), (4, 3, 'C', 4, 1)");
        Open();
    }
    std::string Order() { return Sqlite3(db, "SELECT BoreholeManagerPageId, SortOrder FROM BoreholeManagerPage ORDER BY SortOrder;").out; }
};

}  // namespace

TEST_F(Page_Order, VisiblePagesTakeTheTabOrderAndHiddenOnesKeepTheirSlot)
{
    ASSERT_TRUE(Save_Composite_Page_Order(dm->dmConnection, {4, 1, 3}));
    EXPECT_EQ(Order(), "4|1.0\n2|2.0\n1|3.0\n3|4.0\n");
}

TEST_F(Page_Order, AMismatchedTabOrderWritesNothing)
{
    const std::string before = Order();
    for (const std::vector<std::int32_t>& tabs : {std::vector<std::int32_t>{4, 1}, {4, 1, 3, 2}, {}}) {
        EXPECT_FALSE(Save_Composite_Page_Order(dm->dmConnection, tabs)) << tabs.size();
        EXPECT_EQ(Order(), before);
    }
}

TEST_F(Page_Order, ACallersTransactionDecides)
{
    const std::string before = Order();
    dm->dmConnection.StartTransaction();
    ASSERT_TRUE(Save_Composite_Page_Order(dm->dmConnection, {3, 4, 1}));
    EXPECT_TRUE(dm->dmConnection.InTransaction()) << "the caller's transaction goes on";
    dm->dmConnection.Rollback();
    EXPECT_EQ(Order(), before);
}
