// The contour animation of dated points: whole intervals per unit and calendar steps; a point
// on an interval boundary in both intervals; interval grids morphed at the starts of their
// intervals and removed afterwards; rows without a location; a sampling interval that would
// never advance refused. Frames are recorded at the morph's frame launcher.

#include "compilers/grid/Contour_Animator.h"

#include "compilers/grid/Grid_Commands.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Morph_Frame_Recorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The date supplies whole days and the time a fraction of a day, so their sum is one moment.
TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDate(y, mo, d) + EncodeTime(h, mi, s, ms);
}

TEST(Contour_Animation_Intervals, WholeIntervalsPerUnitAndCalendarSteps)
{
    const TDateTime start = At(2020, 1, 1);
    // Only completed units count: 2020-01-01 to 2022-12-31 is one day short of three years and
    // gives 2, and 36.5 hours give 36. Code 7 has neither a count nor a unit name here, although
    // it does have a step below.
    const struct {
        int code;
        TDateTime final_date;
        int count;
        const char* unit;
    } counts[] = {
        {0, At(2023, 1, 1), 3, "year"},      {0, At(2022, 12, 31), 2, "year"},
        {1, At(2023, 1, 1), 12, "quarter"},  {1, At(2020, 3, 31), 0, "quarter"},
        {2, At(2023, 1, 1), 36, "month"},    {3, At(2020, 1, 3, 23), 2, "day"},
        {4, At(2020, 1, 2, 12, 30), 36, "hour"}, {5, At(2020, 1, 1, 2, 0, 59), 120, "minute"},
        {6, At(2020, 1, 1, 0, 1, 1, 999), 61, "second"}, {7, At(2020, 1, 1, 0, 0, 1), 0, ""},
        {9, At(2023, 1, 1), 0, ""},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(Contour_Interval_Count(start, c.final_date, c.code), c.count) << c.code;
        EXPECT_EQ(Contour_Interval_Count(c.final_date, start, c.code), c.count) << "either order, " << c.code;
        EXPECT_EQ(Contour_Interval_Unit(c.code), c.unit) << c.code;
    }
    // Years, quarters and months keep the day where the target month has it and otherwise take its
    // last day: 2024-01-31 plus a month is 2024-02-29. The shorter units carry over, so 23:00 plus
    // an hour is midnight of the next day.
    const struct {
        int code;
        TDateTime from, to;
    } steps[] = {
        {0, At(2024, 2, 29, 6), At(2025, 2, 28, 6)}, {1, At(2023, 11, 30), At(2024, 2, 29)},
        {2, At(2024, 1, 31), At(2024, 2, 29)},       {3, At(2024, 1, 31, 5), At(2024, 2, 1, 5)},
        {4, At(2024, 1, 1, 23), At(2024, 1, 2)},     {5, At(2024, 1, 1, 0, 59), At(2024, 1, 1, 1)},
        {6, At(2024, 1, 1, 0, 0, 59), At(2024, 1, 1, 0, 1)},
        {7, At(2024, 1, 1, 0, 0, 0, 999), At(2024, 1, 1, 0, 0, 1)},
    };
    // Compared in whole milliseconds, because the fractions of a day are floating point and sums
    // can differ in their last bits.
    for (const auto& s : steps)
        EXPECT_EQ(Contour_Milliseconds(Next_Contour_Interval(s.from, s.code)), Contour_Milliseconds(s.to)) << s.code;
}

class Contour_Animation : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The columns named here must match those Rows fills. Sampling interval 3 is a day, and
        // one transition puts a single blended frame between two neighbouring grids.
        Open_Executor(Grid_Commands::Register_Commands, {},
                      "[CONTOUR_ANIMATION]\nX_COLUMN=2\nY_COLUMN=3\nT_COLUMN=4\nZ_COLUMN=5\nSAMPLING_INTERVAL=3\n"
                      "[GRID_MORPH]\nTRANSITIONS=1\n"
                      "[GRIDDING]\nMETHOD=2\nINVERSE_EXPONENT=2\nINVERSE_POINTS=8\n"
                      "[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=3\nY_NODE_DENSITY=3\n");
        sheet.Clear(7, 2);
        // Set before any rows are added, since Rows writes each date as text in this sheet's
        // format.
        sheet.NumericFormat.ShortDateFormat = "yyyy-MM-dd";
        sheet.NumericFormat.DateSeparator = "-";
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(5, "Z", ctZVALUE, Units_Undefined, taRightJustify);
    }
    // An empty x or y leaves that cell blank, which is how a row without a location is made.
    struct TRow {
        std::string x, y;
        TDateTime date;
        double z;
    };
    void Rows(const std::vector<TRow>& rows)
    {
        // Leaves one blank row after the data.
        sheet.SetRowCount(sheet.FixedRows() + static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            if (!rows[i].x.empty()) sheet.Add(2, r, rows[i].x);
            if (!rows[i].y.empty()) sheet.Add(3, r, rows[i].y);
            sheet.Add(4, r, Date_To_Text(rows[i].date, sheet.NumericFormat));
            sheet.Add(5, r, rows[i].z, 3);
        }
    }
    // Three points a day on 2024-01-01, -02 (the boundary) and -03, the value the day's number.
    void Three_Days()
    {
        // All three points of a day share one value, 10, 20 or 30, so the days differ in level
        // only.
        std::vector<TRow> rows;
        for (int d = 1; d <= 3; ++d)
            for (const auto& [x, y] : {std::pair{"0", "0"}, std::pair{"100", "0"}, std::pair{"0", "100"}})
                rows.push_back({x, y, At(2024, 1, d), 10.0 * d});
        Rows(rows);
    }
    // Lists the interval grids still in the temporary folder; an empty result after a run shows
    // that they were removed.
    static std::vector<std::string> Interval_Grids()
    {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
            if (e.path().filename().string().rfind("TmpGrd", 0) == 0) found.push_back(e.path().string());
        return found;
    }
    TSuperGrid sheet;
};

// Each day has three points and each interval includes both of its ends, so the points of 2
// January count twice and both intervals hold 6.
TEST_F(Contour_Animation, ABoundaryPointCountsInBothIntervals)
{
    Three_Days();
    TMorph_Frame_Recorder recorder;
    ASSERT_TRUE(Run(162, &sheet)) << ::testing::PrintToString(log.Lines);
    // The range message uses the user's date format, not the sheet's, so the expected text is
    // built the same way.
    const std::string first = Date_To_Text(At(2024, 1, 1), User_Format), last = Date_To_Text(At(2024, 1, 3), User_Format);
    EXPECT_TRUE(log.Has("Creating 3 grids ranging from " + first + " to " + last + " at 1-day intervals."));
    EXPECT_TRUE(log.Has("2024/01/01 00:00:000 to 2024/01/02 00:00:000 - 6 Points"));
    EXPECT_TRUE(log.Has("2024/01/02 00:00:000 to 2024/01/03 00:00:000 - 6 Points"));
    EXPECT_TRUE(log.Has("Grid #2 (")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("Grid #3 ("));
    // Two interval grids and one blend, every frame a map, each interval grid on one lattice.
    ASSERT_EQ(recorder.Frames.size(), 3u);
    for (const TRecorded_Frame& f : recorder.Frames) {
        EXPECT_EQ(f.Command, 899u);
        EXPECT_EQ(f.Nodes.size(), recorder.Frames[0].Nodes.size());
    }
    EXPECT_TRUE(Interval_Grids().empty()) << "removed after the run";
    EXPECT_FALSE(std::filesystem::exists(project_folder + "TmpGrd0.VnGrd"));

    // The frames of 902 are scenes.
    recorder.Frames.clear();
    // The recorder was emptied first, so the three frames counted next come from this run alone.
    ASSERT_TRUE(Run(902, &sheet));
    ASSERT_EQ(recorder.Frames.size(), 3u);
    EXPECT_EQ(recorder.Frames[1].Command, 901u);
}

// The two intervals start on 1 and 2 January, so the blend halfway between them is dated 12:00 on
// the 1st. The 3rd only ends the second interval and gets no frame.
TEST_F(Contour_Animation, FramesAreDatedAtTheStartOfTheirIntervals)
{
    Three_Days();
    Write_Opt_Bool(nullptr, "GRID_MORPH", "INCLUDE_DATES", true);
    Write_Opt_String(nullptr, "ANIMATOR", "LABEL_FORMAT", "yyyy-mm-dd hh:nn");
    TMorph_Frame_Recorder recorder;
    ASSERT_TRUE(Run_Contour_Animation(162, &sheet, true, {}));
    ASSERT_EQ(recorder.Frames.size(), 3u);
    EXPECT_EQ(recorder.Frames[0].Caption, "2024-01-01 00:00");
    EXPECT_EQ(recorder.Frames[1].Caption, "2024-01-01 12:00");
    EXPECT_EQ(recorder.Frames[2].Caption, "2024-01-02 00:00");
}

TEST_F(Contour_Animation, RowsWithoutALocationTakeThePreviousOne)
{
    // The first row has no earlier location to take and gets 0, 0; the third takes 5, 6 from the
    // second but keeps its own date and value.
    Rows({{"", "", At(2024, 1, 1), 1}, {"5", "6", At(2024, 1, 1), 2}, {"", "", At(2024, 1, 2), 3}});
    std::vector<TSpatiotemporal_Record> points;
    TExtract_Spatiotemporal_Data extract(162, &sheet, points);
    extract.X_Column = 2, extract.Y_Column = 3, extract.Date_Column = 4, extract.Z_Column = 5;
    ASSERT_TRUE(extract.ProcessMe()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(points.size(), 3u);
    const double xy[][2] = {{0, 0}, {5, 6}, {5, 6}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].X, xy[i][0]) << i;
        EXPECT_EQ(points[i].Y, xy[i][1]) << i;
        EXPECT_EQ(points[i].Z, i + 1);
    }
    EXPECT_EQ(points[2].Date, At(2024, 1, 2));
}

TEST_F(Contour_Animation, ASamplingIntervalThatNeverAdvancesIsRefused)
{
    Three_Days();
    TMorph_Frame_Recorder recorder;
    // The two values lie just outside the valid codes 0 to 7, one on each side.
    for (int code : {8, -1}) {
        Write_Opt_Int(nullptr, "CONTOUR_ANIMATION", "SAMPLING_INTERVAL", code);
        // Cleared so that the message found belongs to this code and not to the one before.
        log.Lines.clear();
        EXPECT_FALSE(Run(162, &sheet)) << code;
        EXPECT_TRUE(log.Has("Error: Contour animation sampling interval " + std::to_string(code) +
                            " is not one of 0 (year) to 7 (millisecond)."))
            << ::testing::PrintToString(log.Lines);
    }
    EXPECT_TRUE(recorder.Frames.empty());
    // One interval grid is no morph.
    Write_Opt_Int(nullptr, "CONTOUR_ANIMATION", "SAMPLING_INTERVAL", 0);
    // With yearly sampling the three days fall into one interval, which gives one grid and nothing
    // to blend. The run fails, yet its interval grid must still be removed.
    log.Lines.clear();
    EXPECT_FALSE(Run(162, &sheet));
    EXPECT_TRUE(log.Has("Error: Grid morphing requires at least two grid models."));
    EXPECT_TRUE(Interval_Grids().empty());
    EXPECT_TRUE(Frame_Flags_Clear());
}

}  // namespace
