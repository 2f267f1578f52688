// Track positions by time (801) through the executor on the current datasheet: the four time
// cases, the header lines and the track lines whose coordinates are not numbers.

#include "compilers/utility/Track_Merge.h"
#include "compilers/utility/Utility_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

namespace {

class Track_Merge : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Utility_Commands::Register_Commands);
        track = project_folder + "track.txt";
        Write_Opt_String(nullptr, "TIME_MERGE", "TIME_COORD_FILE", track);
        Write_Opt_Int(nullptr, "TIME_MERGE", "TIME_COLUMN", 2);
        Write_Opt_Int(nullptr, "TIME_MERGE", "X_COLUMN", 3);
        Write_Opt_Int(nullptr, "TIME_MERGE", "Y_COLUMN", 4);
        Write_Opt_Int(nullptr, "TIME_MERGE", "DECIMALS", 2);
    }
    // "x,y" of the one row after the run, "-" when unchanged.
    std::string Merged(const std::string& time)
    {
        TSuperGrid sheet(Generic_Personality);
        sheet.SetRowCount(3);
        sheet.Define_Column(2, "Time", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(3, "X", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(4, "Y", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Add(2, 1, time);
        EXPECT_TRUE(Run(801, &sheet));
        EXPECT_TRUE(sheet.Modified());
        return sheet.Cells(3, 1).empty() ? "-" : sheet.Cells(3, 1) + "," + sheet.Cells(4, 1);
    }
    std::string track;
};

}  // namespace

TEST_F(Track_Merge, RowTimesBetweenOnAndOutsideTheTrack)
{
    Write_Bytes(track, "10:00:00\t0\t0\n10:01:00\t60\t0\n");
    struct TCase {
        const char* time;
        int minute_offset;
        const char* expected;
    } cases[] = {
        {"10:00:30", 0, "30.0,0.0"},
        {"10:00:30", -1, "-"},  // 09:59:30 lies before the first point
        {"10:01:00", 0, "60.0,0.0"},
        {"00:00:00", 0, "-"},
        {"10:00", 0, "-"},  // no seconds
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + std::to_string(c.minute_offset));
        Write_Opt_Int(nullptr, "TIME_MERGE", "MINUTE_OFFSET", c.minute_offset);
        EXPECT_EQ(Merged(c.time), c.expected);
    }
}

TEST_F(Track_Merge, HeaderLinesAndUnreadableCoordinatesAreNoPoints)
{
    // Without skipping, the header's "10:00:45" line and the "n/a" point would bracket 10:00:50.
    Write_Bytes(track, "Recorded by unit 7\n10:00:45\t1000\t1000\n</HEADER>\n10:00:00\t0\t0\n"
                       "10:00:55\tn/a\t0\n10:01:00\t60\t20\n");
    std::vector<TTrack_Point> points;
    ASSERT_TRUE(Read_Track_Points(track, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].Time, 10 + 1 / 60.0);
    EXPECT_EQ(Merged("10:00:30"), "30.0,10.0");
    EXPECT_EQ(Merged("10:00:50"), "50.0,16.67");
}

TEST_F(Track_Merge, AnUnreadableTrackChangesNothing)
{
    EXPECT_EQ(Merged("10:00:30"), "-");
}
