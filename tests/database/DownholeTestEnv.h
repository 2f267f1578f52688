#pragma once
// The borehole module on a fixture project with the six standard Borehole Manager pages, one
// borehole "B-1" and a trace of every statement the module's connection runs: at the end of
// each test the sqlite3 program must prepare every one of them on the test's database.

#include "tests/database/DmfTestEnv.h"
#include "tests/database/SqlTrace.h"

class DownholeFixture : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO BoreholeManagerPage (PageKind, Caption, SortOrder, Visible) VALUES (1, 'I-Data', 1, 1), (1, 'I-Text', 2, 1), "
            "(2, 'P-Data', 3, 1), (2, 'P-Text', 4, 1), (3, 'T-Data', 5, 1), (3, 'T-Text', 6, 1)");
        bh = AddBorehole("B-1", 1000, 2000, 100, 100);
        trace.Follow(dm->dmConnection);
    }
    void TearDown() override
    {
        EXPECT_FALSE(trace.Statements.empty());
        EXPECT_EQ(trace.Problems(db), "");
        DmfFixture::TearDown();
    }
    // The rows the sqlite3 program reads.
    std::string Rows(const std::string& sql) { return Sqlite3(db, sql).out; }

    TSqlTrace trace;
    int bh = 0;
};
