// A playlist on a copy of the example project resamples EX-1's gamma log (512) into a new track
// and draws it in EX-1's strip log (769): the rows are the natural cubic spline at the grid
// depths (checked against scipy), the picture shows the new curve, a re-run writes the same
// rows, and a database error on the second borehole keeps the first one's new rows and the
// second one's old rows.

#include "tests/common/Outside_Tools.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The resampled rows against scipy's natural spline through the input rows, and the picture:
// decodable, more than one colour, and the new curve's red present.
const char* Spline_And_Picture_Check = R"(
import json, sqlite3, sys
import numpy as np
from scipy.interpolate import CubicSpline
from PIL import Image
db, bh, gamma, out, png = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
c = sqlite3.connect(db)
x, y = zip(*c.execute('SELECT Depth, Value FROM Point WHERE BhId=? AND PointTypeId=? ORDER BY Depth', (bh, gamma)))
d, v = zip(*c.execute('SELECT Depth, Value FROM Point WHERE BhId=? AND PointTypeId=? ORDER BY Depth', (bh, out)))
s = CubicSpline(np.array(x), np.array(y), bc_type='natural')
im = Image.open(png).convert('RGB')
colours = im.getcolors(1 << 24)
red = sum(n for n, (r, g, b) in colours if r > 200 and g < 60 and b < 60)
print(json.dumps({'rows': len(d), 'first': d[0], 'last': d[-1],
                  'error': float(np.max(np.abs(np.array(v) - s(np.array(d))))),
                  'linear_error': float(np.max(np.abs(np.array(v) - np.interp(d, x, y)))),
                  'colours': len(colours), 'red': red}))
)";

class Resample_Playlist : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        gamma = dm->GetTrackId("Gamma", dttPData);
        // A curved log, so that the spline differs from straight lines between the samples.
        Db().ExecSQL("UPDATE Point SET Value = 30 + 0.02 * Depth * Depth WHERE PointTypeId = :T", {TVariant(gamma)});
        out = New_Track("Point", "Gamma_2m");
    }
    static std::string Resample(int Boreholes)
    {
        return "EXECUTE: 1 PDATARESAMPLE_CMD Resample the gamma log\r\n" +
               Defines("PDATA_RESAMPLE", {{"INPUT_TRACK", "Gamma"}, {"OUTPUT_TRACK", "Gamma_2m"}, {"SAMPLE_INTERVAL", "2"}}) +
               Defines("GENERAL", {{"BOREHOLE_NAME", "EX-1"}, {"BOREHOLES_TO_INCLUDE", std::to_string(Boreholes)}}) +
               "END: PDATARESAMPLE_CMD\r\n\r\n";
    }
    static std::string Strip_Log()
    {
        return "EXECUTE: 1 STRIPLOG2D_CMD 2D Striplog\r\n" +
               Defines("GENERAL", {{"BOREHOLE_NAME", "EX-1"}, {"CREATE_2D", "1"}}) +
               Defines("STRIPLOG2D", {{"OUTPUT_2D_SAVE", "1"},
                                      {"OUTPUT_2D_AUTOMATIC", "0"},
                                      {"OUTPUT_2D_FILE", "EX-1-log.Vn2D"},
                                      {"OUTPUT_2D_DISPLAY", "0"},
                                      {"OUTPUT_2D_EXPORT", "1"},
                                      {"OUTPUT_2D_EXPORT_PNG", "1"},
                                      {"OUTPUT_2D_PNG_FILE_NAME", "EX-1-log.png"},
                                      {"OUTPUT_2D_PNG_DISPLAY", "0"}}) +
               Defines("L2_DEPTHBAR", {{"ACTIVE", "1"}, {"POSITION", "0"}, {"WIDTH", "6"}, {"INTERVAL", "10"}}) +
               Defines("L2_AXIS", {{"POSITION", "1"}}) +
               Defines("L2_PDATA_1", {{"ACTIVE", "1"},
                                      {"POSITION", "2"},
                                      {"WIDTH", "20"},
                                      {"TRACK", "Gamma_2m"},
                                      {"LEFT_TO_RIGHT", "1"},
                                      {"PLOT_LINE", "1"},
                                      {"LINE_LTYPE", "0/3/255/0"}}) +
               Defines("SYS", {{"USE_CUSTOM_SIZE", "1"}, {"CUSTOM_DIAGRAM_SIZE", "100"}}) + "END: STRIPLOG2D_CMD\r\n\r\n";
    }
    int Run(const std::string& Text)
    {
        const std::string file = folder + "resample.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    int ex1 = -1, gamma = -1, out = -1;
};

TEST_F(Resample_Playlist, TheResampledGammaIsTheNaturalSplineAndShowsInTheStripLog)
{
    ASSERT_EQ(Run(Resample(0) + Strip_Log()), 0) << Logged();
    EXPECT_EQ(backups, 1);
    const std::string png = folder + "EX-1-log.png";
    ASSERT_TRUE(std::filesystem::exists(png)) << Logged();
    EXPECT_TRUE(std::filesystem::exists(folder + "EX-1-log.Vn2D"));
    EXPECT_TRUE(Points(Bh("EX-2"), out).empty()) << "only the current borehole";

    REQUIRE_PYTHON_MODULES({"numpy", "scipy", "PIL"}, "python3-scipy python3-pil");
    const QJsonObject r = Python_Json(Spline_And_Picture_Check, {folder + "Example_Project.sqlite", std::to_string(ex1),
                                                                 std::to_string(gamma), std::to_string(out), png});
    EXPECT_EQ(r["rows"].toInt(), 41) << "0 to 80 every 2";
    EXPECT_EQ(r["first"].toDouble(), 0);
    EXPECT_EQ(r["last"].toDouble(), 80);
    EXPECT_LT(r["error"].toDouble(), 1e-9);
    EXPECT_GT(r["linear_error"].toDouble(), 0.1) << "a spline, not straight lines";
    EXPECT_GT(r["colours"].toInt(), 1);
    EXPECT_GT(r["red"].toInt(), 20) << "the new curve's colour";

    // A re-run writes the same rows, and places them on the path again.
    const auto first = Points(ex1, out);
    ASSERT_EQ(Run(Resample(0)), 0) << Logged();
    EXPECT_EQ(Points(ex1, out), first);
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE PointTypeId = :T AND Z IS NULL", {TVariant(out)}).AsInteger(), 0);
}

TEST_F(Resample_Playlist, ADatabaseErrorOnTheSecondBoreholeKeepsItsOldTrack)
{
    const int ex2 = Bh("EX-2");
    Add_Point(ex2, out, 3, TVariant(333.0));
    Db().ExecSQL("CREATE TRIGGER Injected BEFORE INSERT ON Point WHEN NEW.BhId = " + std::to_string(ex2) +
                 " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    EXPECT_NE(Run(Resample(2)), 0);
    EXPECT_NE(Logged().find("injected failure"), std::string::npos) << Logged();
    EXPECT_EQ(Points(ex1, out).size(), 41u) << "the first borehole's new track";
    EXPECT_EQ(Points(ex2, out), (std::vector<std::array<double, 2>>{{3, 333}})) << "the second borehole's old track";
    EXPECT_EQ(Db().ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
}

TEST_F(Resample_Playlist, ACancelledBackupLeavesTheTrackAlone)
{
    Add_Point(ex1, out, 3, TVariant(333.0));
    backup_answer = 2;
    Run(Resample(0));
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(Points(ex1, out), (std::vector<std::array<double, 2>>{{3, 333}}));
}

}  // namespace
