// Sections through the example project's models, the program running the playlists: after the
// second example playlist's lithology solid, the stratigraphic section (761) along the stored
// route between the unit surfaces modelled from the boreholes, and the lithology section (449)
// through Demo-Lith.VnMod. Both diagrams reload; Python samples the solid file along the route
// and finds each lithology type met there in its table colour in the lithology picture; the
// stratigraphic bands lie between their unit's grids at every panel station. The I-data
// correlation section (853) of the example's Grade track: numpy checks the panel nodes between
// EX-1 and EX-2 against the logged intervals and its own inverse-distance-squared blend, and
// the panel from EX-2 to EX-3 (which has no Grade) holds the west log's values on its west half.

#include "compilers/sections/Track_Correlation.h"
#include "database/VnDmF.h"
#include "datasheet/Particle_Core.h"
#include "settings/ProjectData.h"
#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Engine2.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The lithology types met by the solid's voxels under the route (nearest column every metre),
// each with its share of the picture's pixels in the type's background colour (BGR in the
// table).
const char* Lithology_Picture_Check = R"(
import base64, json, sqlite3, struct, sys, math
import xml.etree.ElementTree as ET
from PIL import Image
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
f = lambda k: float(d.find(k).text)
nx, ny, nz = int(d.find('X_NODES').text), int(d.find('Y_NODES').text), int(d.find('Z_NODES').text)
x0, y0, dx, dy = f('X_MIN'), f('Y_MIN'), f('X_SPACING'), f('Y_SPACING')
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
v = struct.unpack('<%df' % (nx * ny * nz), raw[:4 * nx * ny * nz])
route = [float(t) for t in sys.argv[4].split()]
route = list(zip(route[0::2], route[1::2]))
met = set()
for (ax, ay), (bx, by) in zip(route, route[1:]):
    n = int(math.hypot(bx - ax, by - ay))
    for k in range(n + 1):
        x, y = ax + (bx - ax) * k / n, ay + (by - ay) * k / n
        ix, iy = round((x - x0) / dx), round((y - y0) / dy)
        if 0 <= ix < nx and 0 <= iy < ny:
            for iz in range(nz):
                g = v[(iz * ny + iy) * nx + ix]
                if g > -9.99999e26: met.add(round(g, 6))
db = sqlite3.connect(sys.argv[2])
im = Image.open(sys.argv[3]).convert('RGB')
counts = {c: n for n, c in im.getcolors(1 << 24)}
total = im.size[0] * im.size[1]
out = {}
for name, g, bg in db.execute('SELECT Name, GValue, Background FROM LithType'):
    rgb = (bg & 255, (bg >> 8) & 255, (bg >> 16) & 255)
    out[name] = {'met': round(g, 6) in met, 'share': counts.get(rgb, 0) / total}
print(json.dumps(out))
)";

class Example_Model_Sections : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
    // The second example playlist up to its lithology solid.
    std::string Solid_Playlist()
    {
        const std::string file = folder + "M2-solid-450.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Solid_Playlist_Head();
        return file;
    }
    // 761 and 449 along the stored route, each written as a diagram and a picture.
    std::string Section_Playlist()
    {
        const std::string text =
            "EXECUTE: 1 STRATSECTION_CMD Stratigraphic section along the stored route\r\n"
            "DEFINE: SECLOC USE_TABLE 0\r\n"
            "DEFINE: GENERAL CREATE_2D 1\r\n"
            "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
            "DEFINE: STRAT_TYPE TABLE 1\r\n"
            "DEFINE: STRATMOD INTERPOLATE_SURFACES 1\r\n"
            "DEFINE: STRATMOD ALL_STRATA_TYPES 1\r\n"
            "DEFINE: STRAT_MODELING INTERPOLATE_SUPERFACE 1\r\n"
            "DEFINE: STRAT_PROFILE FILL_BACKGROUND 1\r\n"
            "DEFINE: STRAT_PROFILE SMOOTHING_PASSES 0\r\n"
            "DEFINE: GRIDDING METHOD 2\r\n"
            "DEFINE: GRIDDING INVERSE_EXPONENT 2\r\n"
            "DEFINE: GRIDDING INVERSE_POINTS 12\r\n"
            "DEFINE: PROJECT HARDWIRE_DIMENSIONS 1\r\n"
            "DEFINE: PROJECT CONFIRM_DIMENSIONS 0\r\n" +
            Outputs("STRATSECTION", "Demo-Strat-Section") +
            "END: STRATSECTION_CMD\r\n\r\n"
            "EXECUTE: 1 LITHSECTION_CMD Lithology section through the solid\r\n"
            "DEFINE: SECLOC USE_TABLE 0\r\n"
            "DEFINE: GENERAL CREATE_2D 1\r\n"
            "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
            "DEFINE: LITHOMOD CREATE_NEW_SOLID 0\r\n"
            "DEFINE: LITHOMOD INPUT_SOLID Demo-Lith.VnMod\r\n"
            "DEFINE: LITHOFILL FILL_BACKGROUND 1\r\n"
            "DEFINE: LITHOFILL PLOT_PATTERNS 0\r\n" +
            Outputs("LITHSECTION", "Demo-Lith-Section") + "END: LITHSECTION_CMD\r\n\r\n";
        const std::string file = folder + "Sections.VnPlaylist";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string Outputs(const std::string& Key, const std::string& Stem) const
    {
        return "DEFINE: " + Key + " OUTPUT_2D_SAVE 1\r\nDEFINE: " + Key + " OUTPUT_2D_AUTOMATIC 0\r\nDEFINE: " + Key +
               " OUTPUT_2D_FILE " + Stem + ".Vn2D\r\nDEFINE: " + Key + " OUTPUT_2D_DISPLAY 0\r\nDEFINE: " + Key +
               " OUTPUT_2D_EXPORT 1\r\nDEFINE: " + Key + " OUTPUT_2D_EXPORT_PNG 1\r\nDEFINE: " + Key +
               " OUTPUT_2D_PNG_FILE_NAME " + Stem + ".png\r\nDEFINE: " + Key + " OUTPUT_2D_PNG_DISPLAY 0\r\n";
    }
    // The program itself runs the playlist, on the offscreen platform with a home of its own:
    // its exit status, and what it wrote on failure.
    int Run_Program(const std::string& Playlist, std::string& Output)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        std::filesystem::create_directories(tmp.dir() + "home/Documents");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(tmp.dir() + "home"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(VN_VANTREL20, {"/Playlist", QString::fromStdString(Playlist)});
        if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) return -1;
        Output = p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString();
        return p.exitCode();
    }
    // The stored route's vertices.
    std::vector<xy_type> Route() const
    {
        std::istringstream in(Read_Opt_String("SECLOC", "XY_LIST", ""));
        std::vector<xy_type> out;
        double x = 0, y = 0;
        while (in >> x >> y) out.push_back(xy_type{x, y});
        return out;
    }
    // Bilinear between the four nodes around (x, y).
    static double At(const TVN_Grid& g, double x, double y)
    {
        const double fx = (x - g.X_Min) / g.X_Spacing, fy = (y - g.Y_Min) / g.Y_Spacing;
        const int i = std::clamp(static_cast<int>(std::floor(fx)), 0, g.X_Nodes - 2);
        const int j = std::clamp(static_cast<int>(std::floor(fy)), 0, g.Y_Nodes - 2);
        const double u = fx - i, w = fy - j;
        return (1 - u) * (1 - w) * g.Node(i, j) + u * (1 - w) * g.Node(i + 1, j) + (1 - u) * w * g.Node(i, j + 1) +
               u * w * g.Node(i + 1, j + 1);
    }
};

}  // namespace

TEST_F(Example_Model_Sections, StratigraphicAndLithologySectionsThroughTheExamplesModels)
{
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    ASSERT_EQ(Run_Program(Solid_Playlist(), out), 0) << out;
    ASSERT_EQ(Run_Program(Section_Playlist(), out), 0) << out;
    for (const char* f : {"Demo-Strat-Section.Vn2D", "Demo-Strat-Section.png", "Demo-Lith-Section.Vn2D",
                          "Demo-Lith-Section.png"})
        ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << out;

    const std::vector<xy_type> route = Route();
    ASSERT_EQ(route.size(), 3u);
    std::vector<double> stations{0};
    for (size_t i = 1; i < route.size(); ++i)
        stations.push_back(stations.back() + Distance_2D(route[i - 1].X, route[i - 1].Y, route[i].X, route[i].Y));

    // Every unit's band, at every panel station, spans its modelled top and base there (to 2 %
    // of the unit's thickness: the slice samples the grids at its own steps). Upper Shale, logged
    // in two boreholes only, has no surfaces and no band.
    Zb2D_Object strat(zbSection, false, folder + "Demo-Strat-Section.Vn2D");
    ASSERT_GT(strat.Count(), 0);
    const auto band = [&](const std::string& unit, double station, double& lo, double& hi) {
        const std::int64_t layer = strat.LayerNumber(unit);
        lo = 1e300, hi = -1e300;
        int fills = 0;
        for (int i = 0; i < strat.Count(); ++i) {
            const auto* fill = dynamic_cast<const TZbPolyfill*>(strat.GetItem(i));
            if (!fill || fill->LayerID() != layer) continue;
            ++fills;
            for (const xy_type& p : fill->Vertices())
                if (std::fabs(p.X - station) < 1e-6) {
                    lo = std::min(lo, p.Y);
                    hi = std::max(hi, p.Y);
                }
        }
        return fills;
    };
    double lo = 0, hi = 0;
    EXPECT_FALSE(fs::exists(E2_Object::Top_File("Upper Shale")));
    EXPECT_EQ(band("Upper Shale", 0, lo, hi), 0);
    int checked = 0;
    for (const char* unit : {"Alluvium", "Lower Sandstone"}) {
        TVN_Grid top, base;
        ASSERT_TRUE(top.Load(E2_Object::Top_File(unit), "", false)) << unit;
        ASSERT_TRUE(base.Load(E2_Object::Base_File(unit), "", false)) << unit;
        for (size_t s = 0; s < stations.size(); ++s) {
            const double want_top = At(top, route[s].X, route[s].Y), want_base = At(base, route[s].X, route[s].Y);
            const double tolerance = 0.02 * (want_top - want_base);
            ASSERT_GT(band(unit, stations[s], lo, hi), 0) << unit;
            ASSERT_LT(lo, hi) << unit << " has no band at station " << stations[s];
            EXPECT_NEAR(hi, want_top, tolerance) << unit << " at station " << stations[s];
            EXPECT_NEAR(lo, want_base, tolerance) << unit << " at station " << stations[s];
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6);

    Zb2D_Object lith(zbSection, false, folder + "Demo-Lith-Section.Vn2D");
    EXPECT_GT(lith.Count(), 0);
    std::string xy;
    for (const xy_type& p : route) xy += std::to_string(p.X) + " " + std::to_string(p.Y) + " ";
    const QJsonObject r = Python_Json(Lithology_Picture_Check, {folder + "Demo-Lith.VnMod", folder + "Example_Project.sqlite",
                                                                folder + "Demo-Lith-Section.png", xy});
    int met = 0;
    for (const QString& name : r.keys()) {
        const QJsonObject type = r[name].toObject();
        if (!type["met"].toBool()) continue;
        ++met;
        EXPECT_GT(type["share"].toDouble(), 0.005) << name.toStdString() << " is met but not drawn in its colour";
    }
    EXPECT_GE(met, 2) << "the route crosses more than one type";
}

namespace {

// Arguments: the panel (rows top down, columns west to east, -1e27 null), the project
// database, the west borehole's name and the panel's lowest and highest elevation. The west
// column against the logged intervals (rows away from a contact), the inner nodes against
// numpy's own blend of the two edge columns, and the columns holding any value.
const char* Panel_Check = R"(
import json, sqlite3, sys
import numpy as np
p = np.loadtxt(sys.argv[1], ndmin=2)
db = sqlite3.connect(sys.argv[2])
lo, hi = float(sys.argv[4]), float(sys.argv[5])
ny, n = p.shape
y = hi - np.arange(ny) * (hi - lo) / (ny - 1)
h = (hi - lo) / (ny - 1) / 2
null = p < -9.99999e26
(elev,) = db.execute('SELECT Elevation FROM Location WHERE Name = ?', (sys.argv[3],)).fetchone()
rows = db.execute('SELECT Depth1, Depth2, Value FROM Interval JOIN Location USING (BhId) WHERE Name = ?',
                  (sys.argv[3],)).fetchall()
edge_wrong = edge_checked = 0
for j in range(ny):
    inside = [v for d1, d2, v in rows if elev - d2 + h < y[j] < elev - d1 - h]
    if len(inside) == 1:
        edge_checked += 1
        edge_wrong += abs(p[j, 0] - inside[0]) > 1e-9
i = np.arange(1, n - 1)
wl, wr = 1.0 / i ** 2, 1.0 / (n - 1 - i) ** 2
L, R = p[:, :1], p[:, -1:]
both = ~null[:, 0] & ~null[:, -1]
want = (L * wl + R * wr) / (wl + wr)
got = p[:, 1:-1]
blend_error = float(np.max(np.abs(got[both] - want[both]))) if both.any() else -1.0
filled = int(np.sum(~null[:, 1:-1].all(axis=0)))
print(json.dumps({'edge_checked': edge_checked, 'edge_wrong': int(edge_wrong), 'blended_rows': int(both.sum()),
                  'blend_error': blend_error, 'inner': n - 2, 'filled': filled}))
)";

}  // namespace

TEST_F(Example_Model_Sections, IDataCorrelationPanelsOfTheGradeTrack)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::string text = "EXECUTE: 1 IDATASECTION2_CMD Grade correlated along the stored route\r\n"
                             "DEFINE: SECLOC USE_TABLE 0\r\n"
                             "DEFINE: GENERAL CREATE_2D 1\r\n"
                             "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
                             "DEFINE: IDATA_0 TRACK Grade\r\n"
                             "DEFINE: MODPLOT INCLUDE_BANDS 1\r\n"
                             "DEFINE: MODPLOT CYCLES 1\r\n" +
                             Outputs("IDATASECTION2", "Demo-Grade-Section") + "END: IDATASECTION2_CMD\r\n\r\n";
    const std::string playlist = folder + "Grade.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << text;
    std::string out;
    ASSERT_EQ(Run_Program(playlist, out), 0) << out;
    ASSERT_TRUE(fs::exists(folder + "Demo-Grade-Section.png")) << out;
    Zb2D_Object back(zbSection, false, folder + "Demo-Grade-Section.Vn2D");
    int panel_items = 0;
    for (int l = 0; l < back.Header().LayerCount(); ++l) {
        if (back.Header().GetLayerName(l).rfind("Grade.Contours", 0) != 0) continue;
        for (int i = 0; i < back.Count(); ++i)
            panel_items += back.GetItem(i) && back.GetItem(i)->LayerID() == back.Header().GetLayerID(l);
    }
    EXPECT_GT(panel_items, 0) << "the panels are drawn on the track's layer";

    // The panels as the section builds them, over the project's elevation range.
    const std::vector<xy_type> route = Route();
    const double lo = Project->Z.Min, hi = Project->Z.Max;
    const int track = dmf->GetTrackId("Grade", dttIData);
    const auto panel = [&](const char* West, const char* East, int w, int e) {
        const std::unique_ptr<TVN_Grid> g =
            New_Panel_Grid(0, Distance_2D(route[w].X, route[w].Y, route[e].X, route[e].Y), lo, hi);
        for (const auto& [name, west] : {std::pair{West, true}, std::pair{East, false}}) {
            TParticles data;
            if (Track_Data_Of_Borehole(dttIData, name, track, false, data)) Fill_Edge_Column(*g, west, data, false, 0);
        }
        Interpolate_Panel_Nodes(*g);
        const std::string file = folder + West + "-" + East + ".txt";
        std::ofstream out(file);
        out.precision(17);
        for (int j = g->Y_Nodes - 1; j >= 0; --j) {
            for (int i = 0; i < g->X_Nodes; ++i) out << g->Node(i, j) << (i + 1 < g->X_Nodes ? " " : "\n");
        }
        out.close();
        return Python_Json(Panel_Check, {file, folder + "Example_Project.sqlite", West, std::to_string(lo), std::to_string(hi)});
    };
    const QJsonObject both = panel("EX-1", "EX-2", 0, 1);
    EXPECT_GT(both["edge_checked"].toInt(), 40);
    EXPECT_EQ(both["edge_wrong"].toInt(), 0);
    EXPECT_GT(both["blended_rows"].toInt(), 40);
    EXPECT_LT(both["blend_error"].toDouble(), 1e-9);
    EXPECT_EQ(both["filled"].toInt(), 99);
    const QJsonObject one = panel("EX-2", "EX-3", 1, 2);
    EXPECT_EQ(one["blended_rows"].toInt(), 0) << "EX-3 has no Grade";
    EXPECT_EQ(one["inner"].toInt(), 99);
    EXPECT_EQ(one["filled"].toInt(), 49) << "the west half; the other 50 inner columns stay empty";
}
