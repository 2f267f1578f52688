// A histogram playlist run by the real program with a bin width far too fine for its data (0.001
// over 0 .. 100000, a hundred million bins): the run ends at once with status 1, names the width
// and the range in the history and on standard error, and leaves the older chart and picture as
// they were.

#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The example's XYZ datasheet with its rows replaced: X runs evenly from 0 to 100000.
std::string Datasheet_Of_2000_Values(const std::string& example)
{
    const std::string open = "<ROWDATA>", close = "</ROWDATA>";
    const std::size_t a = example.find(open), b = example.find(close);
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    std::string rows = "\n";
    for (int i = 0; i < 2000; ++i) {
        char row[96];
        std::snprintf(row, sizeof row, "1\t\"%.3f\"\t\"%d\"\t\"%d\"\n", i * 100000.0 / 1999, i, i % 7);
        rows += row;
    }
    return example.substr(0, a + open.size()) + rows + example.substr(b);
}

}  // namespace

TEST(Histogram_Playlist, AWidthThatMakesTooManyBinsFailsTheRunAndKeepsTheOlderFiles)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    Write_Bytes(copy + "Assays.VnDat", Datasheet_Of_2000_Values(Read_Text(copy + "Surface_XYZ.VnDat")));
    const std::string playlist = copy + "Histogram.VnPlaylist";
    std::string text = "\xEF\xBB\xBF";
    for (const char* line : {"DATASHEET: 1 Assays", "Assays.VnDat", "END: DATASHEET", "",
                             "EXECUTE: 1 HISTOGRAM_CMD Assay histogram", "DEFINE: HISTOGRAM DATA_SOURCE 0",
                             "DEFINE: HISTOGRAM INPUT_COLUMN 2", "DEFINE: HISTOGRAM X_SCALE_TYPE 0",
                             "DEFINE: HISTOGRAM LINEAR_AUTOMATIC 0", "DEFINE: HISTOGRAM LINEAR_MANUAL_WIDTH 0.001",
                             "DEFINE: HISTOGRAM CONFIRM_RANGE 0", "DEFINE: HISTOGRAM OUTPUT_2D_SAVE 1",
                             "DEFINE: HISTOGRAM OUTPUT_2D_AUTOMATIC 0", "DEFINE: HISTOGRAM OUTPUT_2D_FILE Demo-Hist.Vn2D",
                             "DEFINE: HISTOGRAM OUTPUT_2D_DISPLAY 0", "DEFINE: HISTOGRAM OUTPUT_2D_EXPORT 1",
                             "DEFINE: HISTOGRAM OUTPUT_2D_EXPORT_PNG 1",
                             "DEFINE: HISTOGRAM OUTPUT_2D_PNG_FILE_NAME Demo-Hist.png",
                             "DEFINE: HISTOGRAM OUTPUT_2D_PNG_DISPLAY 0", "END: HISTOGRAM_CMD", ""})
        text += std::string(line) + "\r\n";
    Write_Bytes(playlist, text);
    const std::vector<std::pair<std::string, std::string>> older = {{"Demo-Hist.Vn2D", "an earlier chart"},
                                                                    {"Demo-Hist.png", "an earlier picture"}};
    for (const auto& [name, bytes] : older) Write_Bytes(copy + name, bytes);

    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 1) << err;

    const std::string cause = "Error: A histogram bin width of 0.001 over the range 0 to 100000 makes 100000001 "
                              "bins; at most 100000 can be drawn. Choose a wider bin.";
    const std::string history = History_Logs(home);
    EXPECT_NE(history.find(cause), std::string::npos) << history;
    EXPECT_NE(history.find("Error: Playlist finished with 1 failed item: "), std::string::npos) << history;
    EXPECT_EQ(history.find("Playlist completed."), std::string::npos) << history;
    EXPECT_NE(err.find("Vantrel20: " + cause + "\n"), std::string::npos) << err;
    EXPECT_NE(err.find(" (Assay histogram): " + cause), std::string::npos) << err;
    for (const auto& [name, bytes] : older) EXPECT_EQ(Read_Text(copy + name), bytes) << name;
}
