// The picked boreholes on a fixture database: the list comes back in the order saved whatever
// the table held, an empty list empties the table, and a number that is no borehole is
// reported and left out while the others are written.

#include "tests/database/DmfTestEnv.h"

#include "database/WellPick.h"

namespace {

class Well_Pick : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        for (int i = 1; i <= 9; ++i) AddBorehole("B-" + std::to_string(i), i * 100.0, 0, 10, 20);
        Sql("INSERT INTO WellPick (BhId) VALUES (1), (2), (5)");
        Open();
    }
    std::vector<std::int32_t> Stored()
    {
        TWellPick p(dm->dmConnection);
        return {p.begin(), p.end()};
    }
};

TEST_F(Well_Pick, TheSavedOrderComesBackAndAnEmptyListEmptiesTheTable)
{
    EXPECT_EQ(Stored(), (std::vector<std::int32_t>{1, 2, 5}));
    struct Case {
        std::vector<std::int32_t> list;
    };
    for (const Case& c : {Case{{7, 3, 9}}, Case{{9}}, Case{{}}}) {
        {
            TWellPick p(dm->dmConnection);
            p.assign(c.list.begin(), c.list.end());
            EXPECT_TRUE(p.Save());
        }
        EXPECT_EQ(Stored(), c.list);
        EXPECT_EQ(Count("SELECT Count(*) FROM WellPick"), static_cast<int>(c.list.size()));
    }
}

TEST_F(Well_Pick, ARefusedNumberIsReportedAndTheOthersAreWritten)
{
    TWellPick p(dm->dmConnection);
    p.assign({7, 42, 9});
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Has("Error: The picked borehole 42 was not saved")) << (log.Lines.empty() ? "" : log.Lines.back());
    EXPECT_EQ(Stored(), (std::vector<std::int32_t>{7, 9}));
}

}  // namespace
