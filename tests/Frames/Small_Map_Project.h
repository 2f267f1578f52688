#pragma once
// A project of 0 to 1000 in X and Y with the enabled boreholes EX-1 (100, 200) and EX-2
// (500, 800), metric UTM units, its borehole module standing as the program's; sqlite3 reads
// the database back.

#include "database/VnDmF.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <string>

class Small_Map_Project : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        AddBorehole("EX-1", 100, 200, 10, 50);
        AddBorehole("EX-2", 500, 800, 10, 50);
        Open();
        proj->X.Min = 0;
        proj->X.Max = 1000;
        proj->Y.Min = 0;
        proj->Y.Max = 1000;
        old_dmf = dmf;
        dmf = dm.get();
    }
    void TearDown() override
    {
        dmf = old_dmf;
        DmfFixture::TearDown();
    }
    std::string Sqlite(const std::string& sql)
    {
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    Tdmf* old_dmf = nullptr;
};
