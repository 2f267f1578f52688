// The program itself on a copy of the example: with no database backup to run first, the point
// resampling fails the playlist with the backup's line and leaves the output track as it was.

#include "platform/FDConnection.h"
#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

namespace {

TEST(Downhole_Program, WithoutABackupTheResamplingFailsAndWritesNothing)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    const std::string db = copy + "Example_Project.sqlite";
    auto open = [&](TFDConnection& c) {
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        c.Open();
    };
    {
        TFDConnection c;
        open(c);
        c.ExecSQL("INSERT INTO PointType (Name) VALUES ('Gamma_2m')");
        c.ExecSQL("INSERT INTO Point (BhId, PointTypeId, Depth, Value) SELECT l.BhId, t.PointTypeId, 3, 333 FROM Location l, "
                  "PointType t WHERE l.Name = 'EX-1' AND t.Name = 'Gamma_2m'");
    }
    const std::string playlist = copy + "Resample.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << "EXECUTE: 1 PDATARESAMPLE_CMD Resample\r\n"
                                                 "DEFINE: PDATA_RESAMPLE INPUT_TRACK Gamma\r\n"
                                                 "DEFINE: PDATA_RESAMPLE OUTPUT_TRACK Gamma_2m\r\n"
                                                 "DEFINE: PDATA_RESAMPLE SAMPLE_INTERVAL 2\r\n"
                                                 "DEFINE: GENERAL BOREHOLES_TO_INCLUDE 2\r\n"
                                                 "END: PDATARESAMPLE_CMD\r\n";
    std::string err;
    EXPECT_NE(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 0) << History_Logs(home);
    EXPECT_NE(err.find("Error: The database backup is not built yet."), std::string::npos) << err;
    TFDConnection c;
    open(c);
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM Point p JOIN PointType t ON p.PointTypeId = t.PointTypeId WHERE t.Name = "
                              "'Gamma_2m'")
                  .AsInteger(),
              1);
    EXPECT_EQ(c.ExecSQLScalar("SELECT Value FROM Point p JOIN PointType t ON p.PointTypeId = t.PointTypeId WHERE t.Name = "
                              "'Gamma_2m'")
                  .AsFloat(),
              333);
}

}  // namespace
