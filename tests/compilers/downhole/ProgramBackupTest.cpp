// The program itself on a copy of the example: the point resampling backs up first, which a
// playlist run skips without asking, and then replaces the output track.

#include "platform/FDConnection.h"
#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

namespace {

// Runs the whole program on a copied example project whose output track already exists, to show
// that a playlist run needs nobody to answer the backup question. One block seeds the track with a
// marker value, a playlist file then asks for the resampling, and a fresh connection reads the
// result. The marker must be gone and new rows present, which together separate a replacement from
// an append or a bare delete.
TEST(Downhole_Program, APlaylistResamplingRunsPastItsBackupQuestion)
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
        // This connection goes out of scope before the program starts, so the seeding does not
        // overlap the run.
        TFDConnection c;
        open(c);
        c.ExecSQL("INSERT INTO PointType (Name) VALUES ('Gamma_2m')");
        // The unconditioned join pairs locations with types; the WHERE clause then picks EX-1 and
        // the new type, so no ids need looking up first.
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
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 0) << History_Logs(home);
    EXPECT_EQ(err.find("not built yet"), std::string::npos) << err;
    TFDConnection c;
    open(c);
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM Point p JOIN PointType t ON p.PointTypeId = t.PointTypeId WHERE t.Name = "
                              "'Gamma_2m' AND p.Value = 333")
                  .AsInteger(),
              0)
        << "the old output track was replaced";
    // More than one row, because the seeding alone had left exactly one.
    EXPECT_GT(c.ExecSQLScalar("SELECT COUNT(*) FROM Point p JOIN PointType t ON p.PointTypeId = t.PointTypeId WHERE t.Name = "
                              "'Gamma_2m'")
                  .AsInteger(),
              1);
}

}  // namespace
