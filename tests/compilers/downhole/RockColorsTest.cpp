// Rock colours through the executor: measured from a core image per image row or per interval
// (584), with the colour comments and the boreholes without images kept, image names held
// within the project folder and a zero interval refused; and read from colour comments (159).

#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TColors = std::vector<std::array<double, 3>>;

// Tests the two commands that fill rock colours, one measuring core pictures and one reading
// colour words. The fixture adds a bitmap type, writes small synthetic pictures with a matching
// Bitmap row, and reads back the rows that carry no colour text, since those are the measured
// ones. Colours are stored as one integer with red in the lowest byte and blue in the third, which
// the expected numbers rely on. The tests also place rows that a run must not touch, to show the
// limits of what it replaces.
class Rock_Colors : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        ex2 = Bh("EX-2");
        // Takes in EX-2 besides the current borehole, so that the tests can see what happens to a
        // borehole without pictures.
        Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 2);
        Db().ExecSQL("INSERT INTO BitmapType (Name) VALUES ('Core')");
        type = static_cast<int>(Db().GetLastAutoGenValue());
    }
    // A 2 x 120 picture whose rows 10 .. 109 cover 0 to 5 m of EX-1; Pixel gives (row, column) colours.
    void Image(const std::string& Name, const std::function<QRgb(int, int)>& Pixel, const std::string& Stored_Name = "")
    {
        // The 100 rows between header and footer span 5 m, so one row stands for 0.05 m; the 10
        // rows above and below must not be measured.
        QImage image(2, 120, QImage::Format_RGB32);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 2; ++x) image.setPixel(x, y, Pixel(y, x));
        ASSERT_TRUE(image.save(QString::fromStdString(folder + Name)));
        // Stored_Name lets the row name another file than the one saved, which gives a Bitmap row
        // whose picture is not there.
        Db().ExecSQL("INSERT INTO Bitmap (BhId, BitmapTypeId, Depth1, Depth2, Header, Footer, Filename, BitmapWidth, DataOk) "
                     "VALUES (:B, :T, 0, 5, 10, 110, :F, 2, 1)",
                     {TVariant(ex1), TVariant(type), TVariant(Stored_Name.empty() ? Name : Stored_Name)});
    }
    int Run(std::initializer_list<std::pair<const char*, std::string>> Keys)
    {
        return Run_Command("RASTER2COLOR_CMD", Defines("BITMAPS_TO_COLOR", Keys));
    }
    // (Depth1, Depth2, Color) of a borehole's rock colours without a colour text.
    TColors Measured(int BhId)
    {
        std::unique_ptr<TDataSet> q;
        Db().ExecSQL("SELECT Depth1, Depth2, Color FROM RockColor WHERE BhId = :B AND ColorText IS NULL ORDER BY Depth1", q,
                     {TVariant(BhId)});
        TColors rows;
        for (q->First(); !q->Eof(); q->Next())
            rows.push_back({q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat(), q->Fields()[2].AsFloat()});
        return rows;
    }
    // Where goes into the statement as it stands, so callers pass a complete condition.
    int Count(const std::string& Where) { return Db().ExecSQLScalar("SELECT COUNT(*) FROM RockColor WHERE " + Where).AsInteger(); }
    int ex1 = -1, ex2 = -1, type = -1;
};

TEST_F(Rock_Colors, EachImageRowGivesTheAverageOfItsPixels)
{
    Image("core.png", [](int, int x) { return x == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); });
    // An old measured row, which the run must replace; left in place it would make 101 rows below.
    Db().ExecSQL("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (:B, 0, 9, 7)", {TVariant(ex1)});
    // The same borehole also has a row with a colour text, which the replacement has to pass over.
    Db().ExecSQL("INSERT INTO RockColor (BhId, Depth1, Depth2, ColorText) VALUES (:B, 0, 2, 'red')", {TVariant(ex1)});
    Db().ExecSQL("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (:B, 0, 3, 5)", {TVariant(ex2)});
    ASSERT_EQ(Run({{"HIGH_RESOLUTION", "1"}}), 0) << Logged();
    EXPECT_EQ(backups, 0) << "584 runs without a backup";
    const TColors rows = Measured(ex1);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_NEAR(rows[0][1], 0.05, 1e-12);
    EXPECT_NEAR(rows[99][1], 5, 1e-9);
    // 127.5 rounds up to 128 in red and blue, and 128 + 128 * 65536 = 8388736.
    for (const auto& r : rows) EXPECT_EQ(r[2], 8388736) << "(255, 0, 0) and (0, 0, 255) average to (128, 0, 128)";
    EXPECT_EQ(Count("BhId = " + std::to_string(ex1) + " AND ColorText = 'red'"), 1) << "the comment stays for 159";
    EXPECT_EQ(Measured(ex2), (TColors{{0, 3, 5}})) << "a borehole without images keeps its colours";
    // New rows must also have their coordinates filled in, not only depths and colour.
    EXPECT_EQ(Count("BhId = " + std::to_string(ex1) + " AND ColorText IS NULL AND X1 IS NULL"), 0);
}

TEST_F(Rock_Colors, IntervalsAverageTheirRowsAndShareTheBoundaryRows)
{
    // Row 30 lies at 1 m exactly: it counts in [0, 1] and in [1, 2].
    Image("core.png", [](int y, int) { return y == 30 ? qRgb(0, 0, 255) : qRgb(255, 0, 0); });
    ASSERT_EQ(Run({{"SAMPLING_INTERVAL", "1"}}), 0) << Logged();
    const TColors rows = Measured(ex1);
    ASSERT_EQ(rows.size(), 5u);
    const double mixed = 243 + 65536 * 12;  // 20 red rows and one blue: 242.86 and 12.14
    // The interval 0 to 1 m takes rows 10 to 30, which is 21 rows because both ends count: 20 *
    // 255 / 21 = 242.86 and 255 / 21 = 12.14.
    EXPECT_EQ(rows[0], (std::array<double, 3>{0, 1, mixed}));
    EXPECT_EQ(rows[1], (std::array<double, 3>{1, 2, mixed}));
    // Rows 50 to 70 are all red, so the blue row does not leak beyond the two intervals it
    // borders.
    EXPECT_EQ(rows[2], (std::array<double, 3>{2, 3, 255}));
    EXPECT_EQ(rows[4][1], 5);
    // A re-run gives the same rows.
    ASSERT_EQ(Run({{"SAMPLING_INTERVAL", "1"}}), 0) << Logged();
    EXPECT_EQ(Measured(ex1), rows);
}

TEST_F(Rock_Colors, BadIntervalsAndNamesOutsideTheProjectWriteNothing)
{
    Db().ExecSQL("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (:B, 0, 9, 7)", {TVariant(ex1)});
    Image("core.png", [](int, int) { return qRgb(1, 2, 3); });
    // Clears the log so that the message found below comes from this run.
    log.Lines.clear();
    EXPECT_NE(Run({{"SAMPLING_INTERVAL", "0"}}), 0);
    EXPECT_TRUE(log.Has("Error: The rock colour sampling interval must be greater than zero.")) << Logged();
    EXPECT_EQ(Measured(ex1), (TColors{{0, 9, 7}}));

    // Drops the readable picture, leaving only the two unusable ones for the second run.
    Db().ExecSQL("DELETE FROM Bitmap");
    // The picture really is saved beside the project folder, so the refusal must come from where
    // the name leads and not from a file that cannot be found.
    Image("../outside.png", [](int, int) { return qRgb(1, 2, 3); });
    Image("missing.png", [](int, int) { return qRgb(1, 2, 3); }, "none.png");
    log.Lines.clear();
    EXPECT_NE(Run({{"HIGH_RESOLUTION", "1"}}), 0);
    EXPECT_TRUE(log.Has("Error: The image \"../outside.png\" does not lie within the project folder.")) << Logged();
    EXPECT_TRUE(log.Has("Bad bitmap " + folder + "none.png")) << Logged();
    // With no usable picture the old colours have to stay, as in a borehole that has none.
    EXPECT_EQ(Measured(ex1), (TColors{{0, 9, 7}}));
}

TEST_F(Rock_Colors, ColourCommentsBecomeColours)
{
    // All three start at colour 7, so a text that is not understood can be told by its unchanged
    // 7.
    for (const char* text : {"red", "sparkly", "clBlue"})
        Db().ExecSQL("INSERT INTO RockColor (BhId, Depth1, Depth2, Color, ColorText) VALUES (:B, 0, 1, 7, :T)",
                     {TVariant(ex1), TVariant(std::string(text))});
    const auto color = [&](const char* text) {
        return Db().ExecSQLScalar("SELECT Color FROM RockColor WHERE ColorText = :T", {TVariant(std::string(text))}).AsInteger();
    };
    ASSERT_EQ(Run_Command("COMMENTS2COLOR_CMD", ""), 0) << Logged();
    EXPECT_EQ(color("red"), 255);
    // Pure blue fills the third byte, where red, 255, fills the lowest.
    EXPECT_EQ(color("clBlue"), 0xFF0000);
    EXPECT_EQ(color("sparkly"), 7) << "no colour, no replacement";
    // With REPLACE set, a text that names no colour gets REPLACE_COLOR instead of keeping its old
    // one.
    ASSERT_EQ(Run_Command("COMMENTS2COLOR_CMD", Defines("COMMENTS_TO_COLOR", {{"REPLACE", "1"}, {"REPLACE_COLOR", "0"}})), 0) << Logged();
    EXPECT_EQ(color("sparkly"), 0);
    EXPECT_EQ(backups, 0);
}

}  // namespace
