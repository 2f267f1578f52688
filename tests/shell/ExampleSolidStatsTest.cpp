// The solid statistics of command 726 on the example project's lithology solid: the playlist
// builds Demo-Lith.VnMod, then reports it with its ledger written as CSV. Python's csv module
// reads the titles in order (indents of no-break spaces kept) and numpy recomputes the voxel
// counts, mean and sample deviation from the solid file.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Prints one JSON object for the test to compare. The solid's base64 blocks are joined and cut to
// 4 bytes per node, then widened to double so that the mean and deviation carry no single
// precision rounding. A voxel is valid when it is finite and above the null threshold. From the
// CSV, rows of fewer than two cells and those ahead of "Model Information:" are dropped. titles
// keeps the indents, while values is keyed without them and loses its thousands commas, so
// "12,345" arrives as 12345.
const char* Check = R"(
import base64, csv, json, sys
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').astype(np.float64)
v = a[np.isfinite(a) & (a > -9.99999e26)]
with open(sys.argv[2], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
titles, values, started = [], {}, False
for r in rows:
    if len(r) < 2: continue
    started = started or r[0] == 'Model Information:'
    if not started: continue
    titles.append(r[0])
    values[r[0].lstrip('\u00a0')] = r[1].replace(',', '')
print(json.dumps({'titles': titles, 'total': int(a.size), 'valid': int(v.size), 'mean': float(v.mean()),
                  'sd': float(v.std(ddof=1)), 'values': values}))
)";

class Example_Solid_Stats : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
};

}  // namespace

TEST_F(Example_Solid_Stats, Command726LedgerOfTheLithologySolidEqualsNumpy)
{
    // Checked ahead of the playlist run, so a lack of numpy shows before the solid is built.
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // The head builds Demo-Lith.VnMod; the statistics step has to follow it because it reads that
    // file.
    std::string text = Solid_Playlist_Head();
    ASSERT_FALSE(text.empty());
    text += "\r\nEXECUTE: 1 SOLIDSTATS_CMD Solid statistics\r\n"
            "DEFINE: MODSTATS INPUT_SOLID Demo-Lith.VnMod\r\n"
            "DEFINE: LEDGER OUTPUT_CSV 1\r\n"
            "DEFINE: SOLIDSTATS OUTPUT_CSV_FILE Demo-Lith-stats.csv\r\n"
            "END: SOLIDSTATS_CMD\r\n";
    const std::string playlist = folder + "M2-solid-stats.VnPlaylist";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // executor opens it.
    std::ofstream(playlist, std::ios::binary) << text;
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "Demo-Lith-stats.csv")) << Logged();
    const QJsonObject r = Python_Json(Check, {folder + "Demo-Lith.VnMod", folder + "Demo-Lith-stats.csv"});
    const QJsonArray titles = r["titles"].toArray();
    const QString nb3 = QString(3, QChar(0x00A0));
    // Guards the fixed positions below, the highest of which is 36.
    ASSERT_GT(titles.size(), 40);
    EXPECT_EQ(titles[0].toString(), "Model Information:");
    EXPECT_EQ(titles[1].toString(), nb3 + "Solid Name");
    EXPECT_EQ(titles[6].toString(), "Projection Information:");
    // Positions count each kept row, section headings included, so a title added or dropped
    // earlier in the ledger shifts these two.
    EXPECT_EQ(titles[35].toString(), nb3 + "Valid Voxels");
    EXPECT_EQ(titles[36].toString(), nb3 + "Null / Invalid Voxels");
    EXPECT_EQ(titles.last().toString(), nb3 + "Percentage-Based Material Volume (Volume Units)");
    const QJsonObject v = r["values"].toObject();
    // A missing or unreadable entry converts to 0, which the checks on the counts below then
    // reject.
    const double valid = v["Valid Voxels"].toString().toDouble(), nulls = v["Null / Invalid Voxels"].toString().toDouble();
    EXPECT_EQ(valid, r["valid"].toInt());
    EXPECT_EQ(valid + nulls, r["total"].toInt());
    EXPECT_GT(nulls, 0) << "the solid has null voxels above the ground";
    EXPECT_NEAR(v["Mean"].toString().toDouble(), r["mean"].toDouble(), 1e-6);
    EXPECT_NEAR(v["Standard Deviation"].toString().toDouble(), r["sd"].toDouble(), 1e-6);
}
