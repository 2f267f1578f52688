// Digitizing a scanned log (1040): the calibration file and its affine map, the row scan's
// sampling, clipping and colour filters, and the command writing a CSV file and point data on a
// copy of the example project.

#include "compilers/downhole/Log_Digitizer.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/logplots/Logplots_Env.h"

#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// Checks how pixels of a scanned log become depth and value pairs, from the calibration file up to
// the finished CSV and database rows. A test fills a TLog_Calibrator and saves it; a calibrator
// built afterwards reads the same file and is handed to Scan_Row together with an image. The later
// tests go through a playlist or Process instead, so there the saved calibration file is the link
// between the test and the command. The colours keep red in the lowest byte, which makes Red the
// same number as the TRACK_COLOR 255 of the playlists.
constexpr std::uint32_t Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00;

class Log_Digitizer : public Logplots_Env {
protected:
    void SetUp() override
    {
        Logplots_Env::SetUp();
        // The calibrator derives its file name from this setting, so it has to be written before a
        // test builds a TLog_Calibrator.
        Set("SYS", "PROJECT_FOLDER", folder);
        calibration = folder + TLog_Calibrator::Calibration_File;
    }
    // Depths 100 and 200 at rows 50 and 450; the track's minimum edge at column 100, its maximum
    // at column 300; values 10 to 100.
    static void Two_Points(TLog_Calibrator& c)
    {
        c.Total_Points = 2;
        c.Min_Value = 10;
        c.Max_Value = 100;
        // The fields run depth, Min_X, Min_Y, Max_X, Max_Y: one depth with the pixel of the
        // track's minimum edge and the pixel of its maximum edge.
        c.Point_Array[0] = {100, 100, 50, 300, 50};
        c.Point_Array[1] = {200, 100, 450, 300, 450};
    }
    // Column x is value x and row y depth y * Depth_Per_Row.
    void Identity_Calibration(double Depth_Per_Row = 1)
    {
        TLog_Calibrator c;
        c.Total_Points = 2;
        c.Min_Value = 0;
        c.Max_Value = 100;
        c.Point_Array[0] = {0, 0, 0, 100, 0};
        // With 0.1 per row this point is depth 100 at row 1000. Rows below it are extrapolated
        // along the same line, so row 2000 gives 200.
        c.Point_Array[1] = {1000 * Depth_Per_Row, 0, 1000, 100, 1000};
        // The map reaches the code under test only through the file, so a calibrator has to be
        // built after this call to see it.
        c.Save();
    }
    static QImage White_Image(int W, int H)
    {
        QImage im(W, H, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels; without the fill, stray colours could match the
        // tracked one.
        im.fill(qRgb(255, 255, 255));
        return im;
    }
    // Unpacks the lowest byte as red and the third as blue: 0xFF0000 becomes qRgb(0, 0, 255).
    static QRgb Rgb(std::uint32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    std::string calibration;
};

}  // namespace

TEST_F(Log_Digitizer, WithoutAFileTheDefaultsConvertNothing)
{
    ASSERT_FALSE(std::filesystem::exists(calibration));
    TLog_Calibrator c;
    EXPECT_EQ(c.File_Name, calibration);
    EXPECT_FALSE(c.Logarithmic);
    EXPECT_EQ(c.Min_Depth, 0);
    EXPECT_EQ(c.Max_Depth, 10);
    EXPECT_EQ(c.Min_Value, 10);
    EXPECT_EQ(c.Max_Value, 100);
    EXPECT_EQ(c.Total_Points, 0);
    double d = 0, v = 0;
    EXPECT_FALSE(c.Convert(10, 10, d, v));
}

TEST_F(Log_Digitizer, PixelsMapThroughTheNearestPoints)
{
    struct TCase {
        const char* What;
        bool Logarithmic;
        int Skewed_Min_X;  // point 1's minimum edge column
        int X, Y;
        double Depth, Value;
    };
    // Row 250 is halfway from 50 to 450, so its depth is 150; column 200 is halfway from 100 to
    // 300, so the value is 10 + 0.5 * 90 = 55. On the logarithmic scale the same half lies between
    // the exponents 1 and 2, giving 10 to the power 1.5. Row 400 gives 100 + 350 / 400 * 100 =
    // 187.5.
    for (const TCase& k : {TCase{"linear", false, 100, 200, 250, 150, 55},
                           TCase{"logarithmic", true, 100, 200, 250, 150, std::pow(10.0, 1.5)},
                           // Halfway between the rows the earlier point leads: point 1's own
                           // minimum edge would give 50.
                           TCase{"tie to the earlier point", false, 120, 200, 250, 150, 55},
                           TCase{"nearer the second row", false, 100, 300, 400, 187.5, 100}}) {
        SCOPED_TRACE(k.What);
        TLog_Calibrator c;
        Two_Points(c);
        c.Logarithmic = k.Logarithmic;
        // Only the tie case moves this edge; the others write back the 100 that Two_Points set.
        // With 120 the value would be 10 + 80 / 180 * 90 = 50.
        c.Point_Array[1].Min_X = k.Skewed_Min_X;
        double d = 0, v = 0;
        ASSERT_TRUE(c.Convert(k.X, k.Y, d, v));
        EXPECT_NEAR(d, k.Depth, 1e-9);
        EXPECT_NEAR(v, k.Value, 1e-9);
    }
    // Ties the formula used as the expected value to a plain number; the calibrator takes no part
    // in it.
    EXPECT_NEAR(std::pow(10.0, 1.5), 31.62, 0.005);
    // Every edge on one line: no map.
    TLog_Calibrator line;
    line.Total_Points = 2;
    // All four edge pixels have equal column and row, so they fix nothing across that diagonal and
    // Convert has to return false.
    line.Point_Array[0] = {100, 0, 0, 10, 10};
    line.Point_Array[1] = {200, 5, 5, 20, 20};
    double d = 0, v = 0;
    EXPECT_FALSE(line.Convert(3, 3, d, v));
}

TEST_F(Log_Digitizer, ConvertLeavesTheDepthRangeAndSaveKeepsWhatTheUserSet)
{
    TLog_Calibrator c;
    Two_Points(c);
    // This range lies far from the points' depths of 100 to 200, so a Convert that overwrote it
    // from the points would show. Both numbers are exact in binary, which allows comparing them
    // with EXPECT_EQ even after the trip through the file.
    c.Min_Depth = 5.25;
    c.Max_Depth = 7.5;
    c.Logarithmic = true;
    double d = 0, v = 0;
    // Convert runs before Save so that a change it made to the range would also end up in the
    // file.
    ASSERT_TRUE(c.Convert(200, 250, d, v));
    EXPECT_EQ(c.Min_Depth, 5.25);
    EXPECT_EQ(c.Max_Depth, 7.5);
    c.Save();
    const TLog_Calibrator back;
    EXPECT_TRUE(back.Logarithmic);
    EXPECT_EQ(back.Min_Depth, 5.25);
    EXPECT_EQ(back.Max_Depth, 7.5);
    EXPECT_EQ(back.Min_Value, 10);
    ASSERT_EQ(back.Total_Points, 2);
    EXPECT_EQ(back.Point_Array[1].Point_Depth, 200);
    EXPECT_EQ(back.Point_Array[1].Min_Y, 450);
    EXPECT_EQ(back.Point_Array[1].Max_X, 300);
    // One value a line: flag, four reals, the count, then five lines a point.
    std::vector<std::string> lines;
    std::ifstream in(calibration);
    // Drops a carriage return if there is one; without one, find gives npos and substr keeps the
    // whole line.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    // 1 flag + 4 reals + 1 count + 2 points * 5 lines = 16. The first point therefore starts at
    // index 6 with its depth, followed by Min_X and Min_Y.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "5.25");
    EXPECT_EQ(lines[5], "2");
    EXPECT_EQ(lines[6], "100");
    EXPECT_EQ(lines[7], "100");
    EXPECT_EQ(lines[8], "50");
}

TEST_F(Log_Digitizer, DamagedFilesRaiseWithTheirName)
{
    struct TCase {
        const char* What;
        std::string Text;
        std::string Message;
    };
    // Ten lines, enough for exactly two points. The short case announces three, so reading runs
    // out at the third; the case with 102 has too few lines as well, yet must be refused for its
    // count.
    const std::string two_points = "100\n100\n50\n300\n50\n200\n100\n450\n300\n450\n";
    for (const TCase& k :
         {TCase{"short", "0\n0\n10\n10\n100\n3\n" + two_points,
                "Unexpected end of log calibration file: " + calibration},
          TCase{"not a number", "0\n0\nten\n10\n100\n0\n", "'ten' is not a valid floating point value"},
          TCase{"too many", "0\n0\n10\n10\n100\n102\n" + two_points,
                "Too many points in log calibration file: " + calibration}}) {
        SCOPED_TRACE(k.What);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the constructor reads it. Opening it also truncates the file, so nothing of the previous
        // case remains.
        std::ofstream(calibration, std::ios::binary) << k.Text;
        try {
            TLog_Calibrator c;
            // Reached only if the constructor returns: loading happens there, and a damaged file
            // must throw from it.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), k.Message);
        }
    }
}

TEST_F(Log_Digitizer, RowsSampleTheirLeftMiddleOrRightCurvePixel)
{
    Identity_Calibration();
    const TLog_Calibrator cal;
    QImage im = White_Image(100, 3);
    for (int x = 40; x <= 44; ++x) im.setPixel(x, 1, Rgb(Red));
    im.setPixel(90, 1, Rgb(Red));
    im.setPixel(60, 1, Rgb(Blue));
    TLogDig_Compiler dig;
    dig.Track_Color = Red;
    // Red covers columns 40 to 44 and 90. Method 0 takes the first, 2 the last and 1 the midpoint
    // of those two, (40 + 90) / 2 = 65, although no red pixel lies there. The unknown method 7
    // behaves like 0, and the blue pixel at 60 never counts.
    for (const auto& [method, column] : {std::pair{0, 40}, {1, 65}, {2, 90}, {7, 40}}) {
        dig.Sampling_Method = method;
        double d = 0, v = 0;
        ASSERT_TRUE(dig.Scan_Row(im, cal, 1, d, v)) << method;
        EXPECT_NEAR(v, column, 1e-9) << method;
        EXPECT_NEAR(d, 1, 1e-9);
        EXPECT_FALSE(dig.Scan_Row(im, cal, 0, d, v)) << "a row without the colour";
    }
}

TEST_F(Log_Digitizer, ClippingKeepsRowsFromTheMinimumToTheMaximumDepth)
{
    Identity_Calibration(0.1);
    const TLog_Calibrator cal;
    QImage im = White_Image(10, 2002);
    // Every row carries the tracked colour, so a refused row can only be due to its depth.
    for (int y = 0; y < im.height(); ++y) im.setPixel(5, y, Rgb(Red));
    TLogDig_Compiler dig;
    dig.Track_Color = Red;
    dig.Clip = true;
    dig.Min_Clip_Depth = 100;
    dig.Max_Clip_Depth = 200;
    // At 0.1 per row these are depths 99.9, 100, 200 and 200.1: both limits belong to the kept
    // range.
    for (const auto& [row, kept] : {std::pair{999, false}, {1000, true}, {2000, true}, {2001, false}}) {
        double d = 0, v = 0;
        EXPECT_EQ(dig.Scan_Row(im, cal, row, d, v), kept) << row;
    }
}

TEST_F(Log_Digitizer, TheFilterErasesTheInferiorColourOnlyWhereBothMeet)
{
    Identity_Calibration();
    const TLog_Calibrator cal;
    QImage im = White_Image(100, 2);
    // Row 0: the crossing curve (blue, inferior) left of the wanted one (red) and the superior
    // green; row 1: blue alone stays and is what the scan then finds first.
    im.setPixel(20, 0, Rgb(Blue));
    im.setPixel(50, 0, Rgb(Red));
    im.setPixel(70, 0, Rgb(Green));
    im.setPixel(20, 1, Rgb(Blue));
    TLogDig_Compiler dig;
    // Tracking the inferior colour makes the erasure show in the result: row 0 loses its only blue
    // pixel and yields no sample, while row 1 still gives column 20.
    dig.Track_Color = Blue;
    dig.Disambiguate = true;
    dig.Primary_Superior_Color = Green;
    dig.Primary_Inferior_Color = Blue;
    double d = 0, v = 0;
    EXPECT_FALSE(dig.Scan_Row(im, cal, 0, d, v));
    // Scan_Row filters the caller's image itself, so the erased pixel is white after the call
    // above.
    EXPECT_EQ(im.pixel(20, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(dig.Scan_Row(im, cal, 1, d, v));
    EXPECT_NEAR(v, 20, 1e-9);
    // A superior colour only in the last column does not count.
    QImage edge = White_Image(100, 1);
    edge.setPixel(20, 0, Rgb(Blue));
    edge.setPixel(99, 0, Rgb(Green));
    // The superior colour is passed before the inferior one; swapping them would ask for the green
    // pixel to be erased.
    Filter_Row_Colours(edge, 0, Green, Blue);
    EXPECT_EQ(edge.pixel(20, 0), Rgb(Blue));
}

namespace {

// The CSV read with Python's csv module: the header, the rows as numbers and the most decimals
// seen in each column.
const char* Csv_Check = R"(
import csv, json, sys
with open(sys.argv[1], newline='') as f:
    rows = list(csv.reader(f))
dec = lambda t: len(t.split('.')[1]) if '.' in t else 0
print(json.dumps({'header': rows[0], 'rows': [[float(a), float(b)] for a, b in rows[1:]],
                  'depth_decimals': max(dec(r[0]) for r in rows[1:]),
                  'value_decimals': max(dec(r[1]) for r in rows[1:])}))
)";

// In value units from 20 to 80, that is columns 60 to 240 at three columns per unit, so the
// three-pixel stroke stays inside the 300 columns.
double Curve(int y) { return 50 + 30 * std::sin(y / 40.0); }

}  // namespace

TEST_F(Log_Digitizer, AGeneratedCurveDigitizesWithinOnePixel)
{
    // Value = column / 3 (0 to 100 over 300 columns), depth = row / 7, so the samples need their
    // decimals; the curve is three pixels wide.
    TLog_Calibrator c;
    c.Total_Points = 2;
    c.Min_Value = 0;
    c.Max_Value = 100;
    c.Point_Array[0] = {0, 0, 0, 300, 0};
    // This point lies below the 400 rows of the image; only the slope of 100 / 700 per row
    // matters.
    c.Point_Array[1] = {100, 0, 700, 300, 700};
    c.Save();
    QImage im = White_Image(300, 400);
    for (int y = 0; y < im.height(); ++y) {
        const int x = static_cast<int>(std::lround(Curve(y) * 3));
        for (int k = -1; k <= 1; ++k) im.setPixel(x + k, y, Rgb(Red));
    }
    const std::string image = folder + "scan.png";
    ASSERT_TRUE(im.save(QString::fromStdString(image)));
    // Sampling method 1 takes the midpoint of the stroke, which is the column the curve was
    // rounded to.
    const std::string text = "EXECUTE: 1 LOGDIG_CMD Log Digitizer\r\n"
                             "DEFINE: LOGDIG IMAGE_NAME " + image + "\r\n"
                             "DEFINE: LOGDIG TRACK_COLOR 255\r\n"
                             "DEFINE: LOGDIG SAMPLING_METHOD 1\r\n"
                             "DEFINE: LOGDIG OUTPUT_CSV 1\r\n"
                             "DEFINE: LOGDIG CSV_FILE " + folder + "scan.csv\r\n"
                             "END: LOGDIG_CMD\r\n\r\n";
    ASSERT_EQ(Run("dig", text), 0) << Logged();

    REQUIRE_PYTHON();
    const QJsonObject r = Python_Json(Csv_Check, {folder + "scan.csv"});
    EXPECT_EQ(r["header"].toArray(), (QJsonArray{"Depth", "Value"}));
    // Depths carry at most two decimals, hence the tolerance of 0.005 below, half of the last
    // digit. Values need more, because thirds of a column do not end.
    EXPECT_LE(r["depth_decimals"].toInt(), 2);
    EXPECT_GT(r["value_decimals"].toInt(), 2);
    EXPECT_LE(r["value_decimals"].toInt(), 8);
    const QJsonArray rows = r["rows"].toArray();
    ASSERT_EQ(rows.size(), 400);
    for (int y = 0; y < 400; ++y) {
        const QJsonArray row = rows[y].toArray();
        EXPECT_NEAR(row[0].toDouble(), y / 7.0, 0.005) << y;
        // Multiplied by three, the difference is in columns; rounding the drawn curve already uses
        // up to half a column of the allowed one.
        EXPECT_NEAR(row[1].toDouble() * 3, Curve(y) * 3, 1.0) << y;
    }
}

TEST_F(Log_Digitizer, PointDataReplaceAnEarlierRunAndAnUnknownBoreholeIsRefused)
{
    Identity_Calibration();
    QImage im = White_Image(100, 50);
    // One pixel per row, at column row + 20, so left, middle and right sampling agree and the
    // playlist need not choose a method.
    for (int y = 10; y < 40; ++y) im.setPixel(y + 20, y, Rgb(Red));
    const std::string image = folder + "scan.png";
    ASSERT_TRUE(im.save(QString::fromStdString(image)));
    // The condition is appended to a finished WHERE clause, so it has to begin with " AND". Only
    // Gamma points of EX-1 are counted.
    auto points = [&](const char* where) {
        return dm->dmConnection
            .ExecSQLScalar(
                std::string("SELECT COUNT(*) FROM Point p JOIN PointType t ON t.PointTypeId = p.PointTypeId "
                            "JOIN Location l ON l.BhId = p.BhId WHERE t.Name = 'Gamma' AND l.Name = 'EX-1'") +
                where)
            .AsInteger();
    };
    // Counted before the first run, as the baseline for samples that the command must leave alone.
    const int gamma_outside = points(" AND (p.Depth < 10 OR p.Depth > 39)");
    auto playlist = [&](const std::string& borehole) {
        return "EXECUTE: 1 LOGDIG_CMD Log Digitizer\r\n"
               "DEFINE: LOGDIG IMAGE_NAME " + image + "\r\n"
               "DEFINE: LOGDIG TRACK_COLOR 255\r\n"
               "DEFINE: LOGDIG OUTPUT_PDATA 1\r\n"
               "DEFINE: LOGDIG LOG_NAME " + borehole + "\r\n"
               "DEFINE: LOGDIG TRACK Gamma\r\n"
               "END: LOGDIG_CMD\r\n\r\n";
    };
    // The second run has to replace the first one's points: appending them would give 60 instead
    // of 30.
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(Run("dig", playlist("EX-1")), 0) << Logged();
        // The 30 rows of the curve, once, beside the samples outside their depths.
        EXPECT_EQ(points(" AND p.Depth >= 10 AND p.Depth <= 39"), 30) << run;
        EXPECT_EQ(points(" AND (p.Depth < 10 OR p.Depth > 39)"), gamma_outside) << run;
    }
    const double v = dm->dmConnection
                         .ExecSQLScalar("SELECT p.Value FROM Point p JOIN Location l ON l.BhId = p.BhId WHERE l.Name "
                                        "= 'EX-1' AND p.Depth = 25")
                         .AsFloat();
    // Depth 25 is row 25, where the curve was drawn at column 25 + 20 = 45.
    EXPECT_NEAR(v, 45, 1e-9);

    // Taken after the successful runs and over the whole table, so that a refused run which
    // deleted or added points for any borehole would be noticed.
    const int before = dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM Point").AsInteger();
    EXPECT_NE(Run("dig", playlist("EX-9")), 0);
    EXPECT_TRUE(log.Has("Error: The borehole \"EX-9\" was not found")) << Logged();
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM Point").AsInteger(), before);
}

TEST_F(Log_Digitizer, AnImageThatIsNoPictureFails)
{
    std::ofstream(folder + "bad.png", std::ios::binary) << "not a picture";
    Set("LOGDIG", "IMAGE_NAME", folder + "bad.png");
    TLogDig_Compiler dig;
    EXPECT_FALSE(dig.Process());
    // The warning names the bare file, without the folder that was part of the option.
    EXPECT_TRUE(log.Has("Warning: bad.png is not a valid bitmap image.")) << Logged();
}
