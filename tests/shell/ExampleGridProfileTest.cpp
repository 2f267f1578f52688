// The grid profile (304) across the example's first grid, run as the command line runs a
// playlist on a working copy of the example: one profile, whose vertices Python checks against
// the 3 x 3 inverse-square samples of the grid file read with struct; a composite family whose
// later members lie OFFSET percent of the heights above them lower; and separate members, each
// its own numbered diagram with its number in the title and end labels, and the separate index
// map with the whole family (the playlist's settings do not outlive it, so the output setting's
// return is the unit test's). The strip-log profile (465) past the example's boreholes ticks
// each collar's foot with its distance from the line and adds its strip map.

#include "commands/Output_Services.h"
#include "core/Private_Temp_Folder.h"
#include "commands/Playlist_Command_Line.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbText.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The grid file's nodes (Base64 little-endian doubles, column by column), and for each line
// the largest difference between a vertex and the inverse-square blend of the 3 x 3 nodes
// around the nearest node of its map point, less the line's shift.
const char* Profile_Check = R"(
import base64, json, struct, sys
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
x0, y0 = float(d.find('X_MIN').text), float(d.find('Y_MIN').text)
nx, ny = int(d.find('X_NODES').text), int(d.find('Y_NODES').text)
dx, dy = float(d.find('X_SPACING').text), float(d.find('Y_SPACING').text)
raw = base64.b64decode(''.join(root.find('GRID').text.split()))
g = np.array(struct.unpack('<%dd' % (nx * ny), raw[:8 * nx * ny])).reshape(nx, ny)
def sample(x, y):
    i, j = int(np.floor((x - x0) / dx + 0.5)), int(np.floor((y - y0) / dy + 0.5))
    num = den = 0.0
    for a in range(i - 1, i + 2):
        for b in range(j - 1, j + 2):
            if not (0 <= a < nx and 0 <= b < ny) or g[a, b] < -9.99999e26:
                continue
            d2 = (x - (x0 + a * dx)) ** 2 + (y - (y0 + b * dy)) ** 2
            if d2 <= 1e-7:
                return g[a, b]
            num += g[a, b] / d2
            den += 1 / d2
    return num / den
out = []
for line in json.loads(sys.argv[2]):
    (ax, ay), (bx, by) = line['p1'], line['p2']
    L = np.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / L, (by - ay) / L
    worst = max(abs(z - line['shift'] - sample(ax + s * ux, ay + s * uy)) for s, z in line['v'])
    out.append({'vertices': len(line['v']), 'worst': worst})
print(json.dumps({'lines': out}))
)";

class Example_Grid_Profile : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        Output_Services().Main_Datasheet = [this] { return &sheet; };
    }
    // The profile command with the line, the outputs and Extra's defines.
    static std::string Execute(const std::string& Extra, const std::string& File)
    {
        return "EXECUTE: 1 GRIDPROFILE_CMD Profile across the grid\r\n"
               "DEFINE: GRID_SLICE INPUT_GRID Demo.VnGrd\r\n"
               "DEFINE: PROFILE_LOC USE_TABLE 0\r\n"
               "DEFINE: PROFILE X1 500013\r\nDEFINE: PROFILE Y1 4400417\r\n"
               "DEFINE: PROFILE X2 500489\r\nDEFINE: PROFILE Y2 4400431\r\n"
               "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
               "DEFINE: PROFILE_OPTIONS DIMENSION_METHOD 0\r\n"
               "DEFINE: POLYLINE_2D SMOOTHING 0\r\n"
               "DEFINE: LOG_PROFILE TRUNCATE 0\r\n"
               "DEFINE: MULTIPRO DIRECTION 90\r\n"
               "DEFINE: GENERAL CREATE_2D 1\r\n"
               "DEFINE: GRIDPROFILE OUTPUT_2D_SAVE 1\r\n"
               "DEFINE: GRIDPROFILE OUTPUT_2D_AUTOMATIC 0\r\n"
               "DEFINE: GRIDPROFILE OUTPUT_2D_FILE " +
               File +
               "\r\n"
               "DEFINE: GRIDPROFILE OUTPUT_2D_DISPLAY 0\r\n"
               "DEFINE: GRIDPROFILE OUTPUT_2D_EXPORT 0\r\n" +
               Extra + "END: GRIDPROFILE_CMD\r\n\r\n";
    }
    int Run_Playlist(const std::string& Text)
    {
        const std::string file = folder + "Profiles.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    static std::vector<std::vector<xy_type>> Profile_Lines(Zb2D_Object& D)
    {
        std::vector<std::vector<xy_type>> out;
        for (int i = 0; i < D.Count(); ++i) {
            const TZbLayer* layer = D.Header().Layers.FindLayer(D.Items(i)->LayerID());
            if (!layer || layer->Name.rfind("Grid Profile (", 0) != 0) continue;
            std::vector<xy_type> v;
            for (int k = 0; k < D.Items(i)->Count(); ++k) v.push_back(D.Items(i)->GetVertex(k));
            out.push_back(v);
        }
        return out;
    }
    static QJsonObject Line(double x1, double y1, double x2, double y2, double shift, const std::vector<xy_type>& v)
    {
        QJsonArray points;
        for (const xy_type& p : v) points.append(QJsonArray{p.X, p.Y});
        return QJsonObject{{"p1", QJsonArray{x1, y1}}, {"p2", QJsonArray{x2, y2}}, {"shift", shift}, {"v", points}};
    }
    QJsonArray Check(const QJsonArray& Lines)
    {
        const std::string lines = QJsonDocument(Lines).toJson(QJsonDocument::Compact).toStdString();
        return Python_Json(Profile_Check, {folder + "Demo.VnGrd", lines})["lines"].toArray();
    }

    TSuperGrid sheet;
};

}  // namespace

TEST_F(Example_Grid_Profile, ProfilesFollowTheGridsInverseSquareSamples)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    const std::string composite = "DEFINE: EXTRAS MULTIPRO 1\r\nDEFINE: MULTIPRO SEPARATE 0\r\nDEFINE: MULTIPRO START 1\r\n"
                                  "DEFINE: MULTIPRO SPACING 100\r\nDEFINE: MULTIPRO MAXDIST 200\r\n"
                                  "DEFINE: MULTIPRO OFFSET 120\r\nDEFINE: MULTIPRO OVERRIDE 0\r\n";
    ASSERT_EQ(Run_Playlist(Execute("DEFINE: EXTRAS MULTIPRO 0\r\n", "Profile.Vn2D") +
                           Execute(composite, "Composite.Vn2D")),
              0)
        << Logged();

    // One profile: every vertex is the grid's sample at its map point.
    Zb2D_Object single(zbSection);
    ASSERT_TRUE(Load_Diagram_Logged(&single, folder + "Profile.Vn2D", "profile", nullptr));
    const std::vector<std::vector<xy_type>> one = Profile_Lines(single);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_GT(one[0].size(), 10u);
    EXPECT_NEAR(one[0].back().X, std::hypot(476, 14), 1e-6);

    // The composite: members 100 and 200 south, each lowered by 1.2 heights of every member
    // above it.
    Zb2D_Object stacked(zbSection);
    ASSERT_TRUE(Load_Diagram_Logged(&stacked, folder + "Composite.Vn2D", "composite profile", nullptr));
    const std::vector<std::vector<xy_type>> members = Profile_Lines(stacked);
    ASSERT_EQ(members.size(), 3u);
    std::vector<double> heights;
    double shift = 0;
    QJsonArray lines{Line(500013, 4400417, 500489, 4400431, 0, one[0])};
    for (size_t m = 0; m < members.size(); ++m) {
        const double d = 100.0 * m;
        // DIRECTION 90 from the line's azimuth: to its right, almost due south.
        const double az = std::atan2(476, 14) + M_PI / 2;
        lines.append(Line(500013 + d * std::sin(az), 4400417 + d * std::cos(az), 500489 + d * std::sin(az),
                          4400431 + d * std::cos(az), shift, members[m]));
        double lo = 1e300, hi = -1e300;
        for (const xy_type& v : members[m]) lo = std::min(lo, v.Y), hi = std::max(hi, v.Y);
        shift -= 1.2 * (hi - lo);
    }
    const QJsonArray result = Check(lines);
    ASSERT_EQ(result.size(), 4);
    for (int i = 0; i < result.size(); ++i) {
        EXPECT_GT(result[i].toObject()["vertices"].toInt(), 10) << i;
        // The moved lines' map points are found here by a rounding of our own.
        EXPECT_LT(result[i].toObject()["worst"].toDouble(), 1e-7) << i;
    }
    // The first member is the single profile, unmoved.
    ASSERT_EQ(members[0].size(), one[0].size());
    for (size_t k = 0; k < one[0].size(); ++k) EXPECT_DOUBLE_EQ(members[0][k].Y, one[0][k].Y) << k;
}

TEST_F(Example_Grid_Profile, SeparateMembersAreNumberedDiagramsOfTheirOwn)
{
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    const std::string separate = "DEFINE: EXTRAS MULTIPRO 1\r\nDEFINE: MULTIPRO SEPARATE 1\r\nDEFINE: MULTIPRO START 3\r\n"
                                 "DEFINE: MULTIPRO SPACING -100\r\nDEFINE: MULTIPRO MAXDIST 250\r\n"
                                 "DEFINE: MULTIPRO OVERRIDE 1\r\nDEFINE: MULTIPRO TITLE Cross\r\n"
                                 "DEFINE: MULTIPRO PREFIX B\r\nDEFINE: PROFILE_OPTIONS TITLE Before\r\n"
                                 "DEFINE: EXTRAS 2D_SLICE_ANNOTATION 1\r\nDEFINE: PROFILE_OPTIONS PLOT_TITLE 1\r\n"
                                 "DEFINE: PROFILE_OPTIONS TITLE_SIZE 2\r\nDEFINE: PROFILE_OPTIONS INCLUDE_LABELS 1\r\n"
                                 "DEFINE: PROFILE_OPTIONS LABEL_SIZE 2\r\n"
                                 // The separate index map, drawn after the members.
                                 "DEFINE: EXTRAS 2D_SLICE_MAP 1\r\nDEFINE: INDEX_MAP APPEND 0\r\n"
                                 "DEFINE: GRIDPROFILE_LOCMAP OUTPUT_2D_SAVE 1\r\n"
                                 "DEFINE: GRIDPROFILE_LOCMAP OUTPUT_2D_AUTOMATIC 0\r\n"
                                 "DEFINE: GRIDPROFILE_LOCMAP OUTPUT_2D_FILE Index.Vn2D\r\n"
                                 "DEFINE: GRIDPROFILE_LOCMAP OUTPUT_2D_DISPLAY 0\r\n";
    ASSERT_EQ(Run_Playlist(Execute(separate, "Unused.Vn2D")), 0) << Logged();
    EXPECT_FALSE(fs::exists(folder + "Unused.Vn2D"));
    EXPECT_FALSE(fs::exists(folder + "GRIDPROFILE_4.Vn2D"));
    for (int n = 3; n <= 5; ++n) {
        const std::string file = folder + "GRIDPROFILE_" + std::to_string(n - 2) + ".Vn2D";
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Load_Diagram_Logged(&d, file, "profile member", nullptr)) << file;
        EXPECT_EQ(Profile_Lines(d).size(), 1u) << file;
        std::vector<std::string> texts;
        for (int i = 0; i < d.Count(); ++i)
            if (auto* t = dynamic_cast<TZbText*>(d.Items(i))) texts.push_back(t->fText);
        const std::string label = "B" + std::to_string(n);
        for (const std::string& want : {"Cross " + label, label, label + "'"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << file << " " << want;
    }
    // The index map walks the same family, whatever the signs: three traverses.
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(Load_Diagram_Logged(&map, folder + "Index.Vn2D", "index map", nullptr));
    int traverses = 0;
    for (int i = 0; i < map.Count(); ++i) {
        const TZbLayer* layer = map.Header().Layers.FindLayer(map.Items(i)->LayerID());
        traverses += layer && layer->Name == "Traverse.Line";
    }
    EXPECT_EQ(traverses, 3);
}

TEST_F(Example_Grid_Profile, StripLogProfileTicksEachCollarAndAddsItsStripMap)
{
    // East along y = 4400200 past EX-1 (100 south), EX-3 (220 north) and EX-2 (20 south).
    const std::string text =
        "EXECUTE: 1 LOGPROFILE_CMD Strip logs along a profile\r\n"
        "DEFINE: PROFILE_LOC USE_TABLE 0\r\n"
        "DEFINE: PROFILE X1 500000\r\nDEFINE: PROFILE Y1 4400200\r\n"
        "DEFINE: PROFILE X2 500500\r\nDEFINE: PROFILE Y2 4400200\r\n"
        "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
        "DEFINE: PROFILE_OPTIONS DIMENSION_METHOD 0\r\n"
        "DEFINE: LOG_PROFILE CLIP_DISTANCE 250\r\n"
        "DEFINE: EXTRAS MULTIPRO 0\r\n"
        "DEFINE: L2_LITH ACTIVE 1\r\nDEFINE: L2_LITH POSITION 1\r\nDEFINE: L2_LITH WIDTH 10\r\n"
        "DEFINE: EXTRAS SHOW_COLLARDIST 1\r\n"
        "DEFINE: COLLARDIST TICK_HEIGHT 2\r\nDEFINE: COLLARDIST FONT_SIZE 1\r\n"
        "DEFINE: COLLARDIST DECIMALS 1\r\nDEFINE: COLLARDIST ORIENTATION 0\r\n"
        "DEFINE: EXTRAS 2D_STRIP_MAP 1\r\nDEFINE: STRIPMAP SYMBOL_SIZE 5\r\n"
        "DEFINE: GENERAL CREATE_2D 1\r\n"
        "DEFINE: LOGPROFILE OUTPUT_2D_SAVE 1\r\nDEFINE: LOGPROFILE OUTPUT_2D_AUTOMATIC 0\r\n"
        "DEFINE: LOGPROFILE OUTPUT_2D_FILE Logs.Vn2D\r\nDEFINE: LOGPROFILE OUTPUT_2D_DISPLAY 0\r\n"
        "DEFINE: LOGPROFILE OUTPUT_2D_EXPORT 0\r\n"
        "END: LOGPROFILE_CMD\r\n\r\n";
    ASSERT_EQ(Run_Playlist(text), 0) << Logged();
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Load_Diagram_Logged(&d, folder + "Logs.Vn2D", "log profile", nullptr));
    // The line runs from 0.5 before the start, so each label stands 0.5 beyond the collar's X.
    struct Want {
        const char* label;
        double station;
    } wants[] = {{"100.0", 100.5}, {"220.0", 240.5}, {"20.0", 350.5}};
    for (const Want& w : wants) {
        bool found = false;
        for (int i = 0; i < d.Count(); ++i)
            if (auto* t = dynamic_cast<TZbText*>(d.Items(i)); t && t->fText == w.label) {
                found = true;
                EXPECT_NEAR(t->GetVertex(0).X, w.station, 1e-6) << w.label;
            }
        EXPECT_TRUE(found) << w.label << "\n" << Logged();
    }
    bool strip = false;
    for (int i = 0; i < d.Count(); ++i) {
        const TZbLayer* layer = d.Header().Layers.FindLayer(d.Items(i)->LayerID());
        strip = strip || (layer && layer->Name.rfind("Strip Map", 0) == 0);
    }
    EXPECT_TRUE(strip);
    // The log-information file the engine wrote is gone.
    if (fs::exists(Program_Temp_Folder()))
        for (const auto& e : fs::directory_iterator(Program_Temp_Folder()))
            EXPECT_EQ(e.path().filename().string().find("LogInfo"), std::string::npos) << e.path();
}
