// The example's first playlist run by the real program with one option or item spoiled: each
// run ends with status 1, names the cause in the history log and on standard error (as the
// failed item's first error line too), writes no grid, map or picture and leaves the older
// ones as they were.

#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

struct Spoiled_Playlist {
    const char* what;
    const char* line;         // a line of the example playlist ...
    const char* replacement;  // ... and what it becomes
    const char* cause;        // the error line that names the cause
};

const std::vector<Spoiled_Playlist> Cases = {
    {"gridding method 99", "DEFINE: GRIDDING METHOD 2", "DEFINE: GRIDDING METHOD 99",
     "Error: Gridding method 99 is not one of 1 Triangulation, 2 Inverse Distance, 3 Trend Polynomial, 4 Trend "
     "Residuals, 5 Kriging, 6 Directional, 7 Distance to Point, 8 Closest Point, 10 Hybrid, 11 Cumulative, 12 Sample "
     "Density, 13 Dip, 14 Plane, 16 Radial Basis, 18 ABOS (GRIDDING METHOD)."},
    {"negative node density", "DEFINE: GRIDSIZE NODE_DENSITY 26", "DEFINE: GRIDSIZE NODE_DENSITY -5",
     "Error: GRIDSIZE NODE_DENSITY is -5; the X node density must be 1 to 1000."},
    {"data source that is no number", "DEFINE: GRIDMAP DATA_SOURCE 0", "DEFINE: GRIDMAP DATA_SOURCE abc",
     "Error: GRIDMAP DATA_SOURCE is \"abc\", which is not a whole number."},
    {"Z column beyond the sheet", "DEFINE: MAP Z_COLUMN 4", "DEFINE: MAP Z_COLUMN 99",
     "Error: Choose the Z column of the points on the Data Columns page: the datasheet has 4 columns (MAP Z_COLUMN 99)."},
    {"no nearest points", "DEFINE: GRIDDING INVERSE_POINTS 12", "DEFINE: GRIDDING INVERSE_POINTS 0",
     "Error: GRIDDING INVERSE_POINTS is 0; inverse-distance gridding needs 1 or more nearest points."},
    {"unknown command", "EXECUTE: 1 XYZ2GRID_CMD Surface grid and contour map",
     "EXECUTE: 1 NOSUCHTHING_CMD Surface grid and contour map",
     "Error: Playlist line 7: \"NOSUCHTHING_CMD\" is not a recognized command; the item \"Surface grid and contour "
     "map\" was skipped."},
};

std::string Replaced(std::string text, const std::string& line, const std::string& replacement)
{
    const std::size_t at = text.find(line + "\r\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at, line.size(), replacement);
    return text;
}

class Playlist_Failure : public ::testing::TestWithParam<Spoiled_Playlist> {};

TEST_P(Playlist_Failure, NamesItsCauseAndWritesNothing)
{
    const Spoiled_Playlist& c = GetParam();
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    const std::string playlist = copy + "M1-842.VnPlaylist";
    Write_Bytes(playlist, Replaced(Read_Text(playlist), c.line, c.replacement));
    const std::vector<std::pair<std::string, std::string>> older = {
        {"Demo.VnGrd", "an earlier grid"}, {"Demo.Vn2D", "an earlier map"}, {"Demo.png", "an earlier picture"}};
    for (const auto& [name, text] : older) Write_Bytes(copy + name, text);

    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 1);

    // The history: the cause, before the summary of the failed item; nothing says completed.
    const std::string history = History_Logs(home);
    const std::size_t cause = history.find(c.cause);
    const std::size_t summary = history.find("Error: Playlist finished with 1 failed item: ");
    EXPECT_NE(cause, std::string::npos) << history;
    EXPECT_NE(summary, std::string::npos) << history;
    EXPECT_LT(cause, summary) << history;
    EXPECT_EQ(history.find("Playlist completed."), std::string::npos) << history;

    // Standard error: the cause as it was logged, the failed item with it as its first error,
    // the summary and the logs.
    EXPECT_NE(err.find(std::string("Vantrel20: ") + c.cause + "\n"), std::string::npos) << err;
    const std::size_t failed = err.find("Vantrel20: Failed: Playlist ");
    ASSERT_NE(failed, std::string::npos) << err;
    const std::string failed_line = err.substr(failed, err.find('\n', failed) - failed);
    EXPECT_NE(failed_line.find(" (Surface grid and contour map): " + std::string(c.cause)), std::string::npos)
        << failed_line;
    EXPECT_NE(err.find("Vantrel20: Error: Playlist finished with 1 failed item: ", failed), std::string::npos) << err;
    EXPECT_NE(err.find("Vantrel20: History log: " + Program_Config(home) + "History"), std::string::npos) << err;
    EXPECT_NE(err.find("Vantrel20: Run log: "), std::string::npos) << err;

    for (const auto& [name, text] : older) EXPECT_EQ(Read_Text(copy + name), text) << name;
}

INSTANTIATE_TEST_SUITE_P(Table, Playlist_Failure, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Spoiled_Playlist>& i) {
                             std::string name;
                             for (const char* p = i.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
