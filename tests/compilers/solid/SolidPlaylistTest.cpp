// Solid diagrams and surface displays run from playlists on a copy of the example project, as
// the command line runs them: the interval-data solid of the example's grade track (347), the
// stratigraphic model's surfaces (757) and their picture (1092), and the failures of the
// lithology-isopach and aquifer displays.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"

#include <QJsonArray>
#include <QProcess>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <initializer_list>
#include <string>

namespace fs = std::filesystem;

namespace {

// The solid file's voxel at each logged interval's middle along every borehole, against the
// logged value (only intervals thicker than two layers, away from the contacts).
const char* Interval_Check = R"(
import base64, json, sqlite3, struct, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
f = lambda k: float(d.find(k).text)
nx, ny, nz = int(d.find('X_NODES').text), int(d.find('Y_NODES').text), int(d.find('Z_NODES').text)
x0, y0, z0, dx, dy, dz = f('X_MIN'), f('Y_MIN'), f('Z_MIN'), f('X_SPACING'), f('Y_SPACING'), f('Z_SPACING')
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
v = struct.unpack('<%df' % (nx * ny * nz), raw[:4 * nx * ny * nz])
node = lambda x, y, z: v[(z * ny + y) * nx + x]
db = sqlite3.connect(sys.argv[2])
checked = wrong = 0
for name, e, n, top in db.execute('SELECT Name, Easting, Northing, Elevation FROM Location'):
    ix, iy = round((e - x0) / dx), round((n - y0) / dy)
    for d1, d2, g in db.execute('SELECT Depth1, Depth2, Value FROM Interval JOIN Location USING (BhId) '
                                'JOIN IntervalType USING (IntervalTypeId) WHERE Location.Name = ? AND IntervalType.Name = ?',
                                (name, sys.argv[3])):
        if d2 - d1 < 2 * dz: continue
        iz = round((top - (d1 + d2) / 2 - z0) / dz)
        checked += 1
        wrong += abs(node(ix, iy, iz) - g) > 1e-6
print(json.dumps({'checked': checked, 'wrong': wrong}))
)";

// Each pair becomes one CRLF-ended line in the order given, so results can be joined with +
// without separators. Defines("GENERAL", {{"CREATE_3D", "1"}}) gives "DEFINE: GENERAL CREATE_3D 1"
// and the line end.
std::string Defines(const std::string& Section, std::initializer_list<std::pair<const char*, std::string>> Keys)
{
    std::string text;
    for (const auto& [key, value] : Keys) text += "DEFINE: " + Section + " " + key + " " + value + "\r\n";
    return text;
}

class Solid_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    // Wraps the lines in a single playlist item, writes it over the previous run.VnPlaylist and
    // returns the command line's result, which the tests read as 0 for success. Lines has to be
    // made of whole CRLF-ended lines, as Defines makes them, because END follows directly.
    int Run(const std::string& Name, const std::string& Lines)
    {
        const std::string file = folder + "run.VnPlaylist";
        std::ofstream(file, std::ios::binary) << "EXECUTE: 1 " << Name << " Solid\r\n"
                                              << Lines << "END: " << Name << "\r\n\r\n";
        return Run_Command_Line_Playlist(file);
    }
    // The project and output settings shared by the tests that build a solid model: dimensions
    // taken as they stand without a confirmation, and no 2D or 3D output.
    static std::string Lattice()
    {
        return Defines("PROJECT", {{"HARDWIRE_DIMENSIONS", "1"}, {"CONFIRM_DIMENSIONS", "0"}}) +
               Defines("GENERAL", {{"CREATE_2D", "0"}, {"CREATE_3D", "0"}, {"DISPLAY_3D", "0"}});
    }
};

TEST_F(Solid_Playlist, TheIntervalSolidOfTheGradeTrackHoldsTheLoggedGrades)
{
    const std::string model = folder + "Demo-Grade.VnMod";
    ASSERT_EQ(Run("IDATASOLID_CMD", Lattice() +
                                        Defines("IDATA_0", {{"TRACK", "Grade"},
                                                            {"CREATE_NEW_SOLID", "1"},
                                                            {"OUTPUT_SOLID", "Demo-Grade.VnMod"}}) +
                                        Defines("MOD", {{"ALGORITHM", "12"}})),
              0)
        << Logged();
    ASSERT_TRUE(fs::exists(model)) << Logged();
    REQUIRE_PYTHON();
    // The three arguments reach the script as the model file, the database and the track name. It
    // reads the voxels with x running fastest, then y, then z: with 5 by 4 nodes in a layer, node
    // (1, 2, 3) is value (3 * 4 + 2) * 5 + 1 = 71. With layers of 2, an interval 3 thick is
    // skipped and one 4 thick is checked.
    const QJsonObject r = Python_Json(Interval_Check, {model, folder + "Example_Project.sqlite", "Grade"});
    // Zero wrong values would mean nothing if every interval had been skipped as too thin, so a
    // minimum number must have been compared.
    EXPECT_GE(r["checked"].toInt(), 4);
    EXPECT_EQ(r["wrong"].toInt(), 0);
}

// The stratigraphic model of the example as a scene, with its surfaces built first.
std::string Strat_Model_Item(const std::string& Extra = "")
{
    // Extra goes in last, just before END, and has to consist of whole CRLF-ended lines. Mind the
    // similar section names: STRATMOD holds the modelling choices, STRATMODEL the scene output,
    // and the STRAT_MODEL that the explode test passes in is a third section.
    return "EXECUTE: 1 STRATMODEL_CMD Stratigraphic surfaces\r\n" +
           Defines("STRAT_TYPE", {{"TABLE", "1"}}) +
           Defines("STRATMOD", {{"INTERPOLATE_SURFACES", "1"}, {"ALL_STRATA_TYPES", "1"}}) +
           Defines("EXTRAS", {{"CREATE_STRAT_BLOCKMOD", "0"}}) +
           // The Upper Shale pinches out before EX-3: a contact of no thickness there.
           Defines("STRAT_PREF", {{"INFER_MISSING_CONTACTS", "1"}, {"INSERT_MISSING_UNITS", "1"}}) +
           Defines("GRIDDING", {{"METHOD", "2"}, {"INVERSE_EXPONENT", "2"}, {"INVERSE_POINTS", "12"}, {"FAULTED", "0"}}) +
           Defines("GRIDSIZE", {{"DIMENSIONING_METHOD", "1"}, {"NODE_DENSITY", "26"}, {"Y_NODE_DENSITY", "26"}}) +
           Defines("PROJECT", {{"HARDWIRE_DIMENSIONS", "1"}, {"CONFIRM_DIMENSIONS", "0"}}) +
           Defines("GENERAL", {{"CREATE_2D", "0"}, {"CREATE_3D", "1"}, {"DISPLAY_3D", "0"}}) +
           Defines("STRATMODEL", {{"OUTPUT_3D_GROUP", "Demo Strata"},
                                  {"OUTPUT_3D_SAVE", "1"},
                                  {"OUTPUT_3D_AUTOMATIC", "0"},
                                  {"OUTPUT_3D_FILE", "Demo-Strat.Vn3D"},
                                  {"OUTPUT_3D_EXPORT", "0"}}) +
           Extra + "END: STRATMODEL_CMD\r\n\r\n";
}

// Its input is the scene that Strat_Model_Item saves, under the same file name, so this item has
// to come after that one in a playlist.
std::string Picture_Item()
{
    return "EXECUTE: 1 ZB3DTOPNG_CMD Picture of the strata\r\n" +
           Defines("ZB3DTOPNG", {{"INPUT_FILE", "Demo-Strat.Vn3D"},
                                 {"SAVE_PNG", "1"},
                                 {"OUTPUT_PNG", "Demo-Strat.png"},
                                 {"SAVE_PDF", "0"},
                                 {"DISPLAY_PNG", "0"},
                                 {"DISPLAY_PDF", "0"}}) +
           Defines("ZB3D_PNG", {{"TRIM_BACKGROUND", "1"}}) +
           Defines("SETUP_3D", {{"ORIENTATION", "0"},
                                {"AXES", "0"},
                                {"OUTLINE", "0"},
                                {"LABELS", "0"},
                                {"DIRECTION_INITIAL", "210"},
                                {"INCLINATION_INITIAL", "30"},
                                {"VE", "4"},
                                {"ZOOM_INITIAL", "95"},
                                {"BACKGROUND", "16777215"}}) +
           "END: ZB3DTOPNG_CMD\r\n\r\n";
}

}  // namespace

TEST_F(Solid_Playlist, TheStratigraphicModelIsEachUnitsSurfacesWallsAndVolume)
{
    const std::string file = folder + "strat.VnPlaylist";
    std::ofstream(file, std::ios::binary) << Strat_Model_Item();
    ASSERT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    const std::string scene = folder + "Demo-Strat.Vn3D";
    ASSERT_TRUE(fs::exists(scene)) << Logged();
    // pugixml does not check every rule of well-formed XML, so a successful load below would not
    // be enough on its own; xmllint is the strict check.
    const TProgramResult lint = RunProgram("/usr/bin/xmllint", {"--noout", scene});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene.c_str()));
    // Searches the whole tree below the root, depth first, for the first GROUP with this name.
    // When there is none it returns an empty node, which tests as false in the assertion.
    const auto named = [&doc](const std::string& Name) {
        return doc.document_element().find_node([&Name](pugi::xml_node n) {
            return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == Name;
        });
    };
    const pugi::xml_node strata = named("Demo Strata");
    ASSERT_TRUE(strata);
    for (const char* unit : {"Alluvium", "Upper Shale", "Lower Sandstone"}) {
        // This looks at direct children only, so a unit's group nested any deeper would not be
        // found.
        const pugi::xml_node g = strata.find_child_by_attribute("GROUP", "Name", unit);
        ASSERT_TRUE(g) << unit;
        const pugi::xml_node sides = g.find_child_by_attribute("GROUP", "Name", "Sides");
        // A second child must exist, so one lone panel is not enough. On an empty node these
        // pugixml calls return empty nodes again, so a missing Sides group fails the check without
        // a crash.
        EXPECT_TRUE(sides && sides.first_child().next_sibling()) << unit << ": the perimeter panels";
        int surfaces = 0;
        std::vector<std::string> info;
        for (pugi::xml_node n : g.children()) {
            // The text of a NAME child is preferred, and the Name attribute stands in when that
            // child is absent or empty. child_value returns an empty string, not a null pointer,
            // for a missing child, so reading its first character is valid.
            const std::string name = *n.child_value("NAME") ? n.child_value("NAME") : n.attribute("Name").value();
            surfaces += name == "Top" || name == "Base";
            if (std::string(n.name()) == "INFO") info.push_back(n.text().get());
        }
        // This has to be an assertion that stops the test, because the next lines index both
        // entries. The order is fixed too: volume first, then mass.
        ASSERT_EQ(info.size(), 2u) << unit;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(info[0].rfind("Volume = ", 0), 0u) << info[0];
        // A digit other than 0 anywhere in the text means the volume is not zero: "Volume = 0.00"
        // fails and "Volume = 1200" passes. The prefix itself holds no digit that could satisfy
        // the search.
        EXPECT_NE(info[0].find_first_of("123456789"), std::string::npos) << unit << " has a volume: " << info[0];
        EXPECT_EQ(info[1].rfind("Mass = ", 0), 0u) << info[1];
        EXPECT_EQ(surfaces, 2) << unit;
    }
}

// The program in a virtual X server renders the scene; Pillow finds the units' colours (light
// yellow, green and orange) over a visible share of the picture.
TEST_F(Solid_Playlist, ThePictureOfTheStratigraphicModelShowsTheUnitColours)
{
    REQUIRE_TOOL("xvfb-run", "xvfb");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const std::string file = folder + "strat-png.VnPlaylist";
    // The model item comes first because the picture item reads the scene it saves.
    std::ofstream(file, std::ios::binary) << Strat_Model_Item() << Picture_Item();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    fs::create_directories(tmp.dir() + "home/Documents");
    // The child process starts from a copy of the caller's environment. Dropping these variables
    // and pointing HOME to the temporary folder keeps the settings and data folders of whoever
    // runs the test from changing the picture.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(tmp.dir() + "home"));
    // Test runs often set this to a platform without a display. Left in place, it would make Qt
    // pass over the X server that xvfb-run provides.
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    // With -a, xvfb-run looks for a free display number, so parallel runs do not collide on one.
    p.start("xvfb-run", {"-a", VN_VANTREL20, "/Playlist", QString::fromStdString(file)});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The limits are in milliseconds: 10 seconds to start and 5 minutes to model and render. If
    // one is missed the test returns, and the QProcess destructor kills the process it started.
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(fs::exists(folder + "Demo-Strat.png"));
    // Dark or pale pixels, with value or saturation under 0.2, are left out, and the rest are
    // sorted by hue on a scale of 0 to 1. Pure yellow is 0.167, pure green 0.333 and an orange of
    // (255, 128, 0) about 0.084. The counts are whole per mille of the entire picture, rounded
    // down: 4000 green pixels in 800 x 600 give 4000000 // 480000 = 8.
    const char* count = R"(
import colorsys, json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
hues = {'yellow': 0, 'green': 0, 'orange': 0}
for r, g, b in im.getdata():
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    if v < 0.2 or s < 0.2: continue
    if 0.12 < h < 0.2: hues['yellow'] += 1
    elif 0.3 < h < 0.5: hues['green'] += 1
    elif 0.03 < h <= 0.12: hues['orange'] += 1
total = im.size[0] * im.size[1]
print(json.dumps({k: 1000 * n // total for k, n in hues.items()}))
)";
    const QJsonObject r = Python_Json(count, {folder + "Demo-Strat.png"});
    // The background counts in the total, so more than 50 per mille means that over a twentieth of
    // the whole picture shows unit colours.
    const int units = r["yellow"].toInt() + r["green"].toInt() + r["orange"].toInt();
    EXPECT_GT(units, 50) << "per mille of unit colours: " << QJsonDocument(r).toJson().toStdString();
    // Yellow and orange alone could reach the sum above, so green gets its own lower limit.
    EXPECT_GT(r["green"].toInt(), 5) << "Upper Shale";
}

TEST_F(Solid_Playlist, AnUnknownLithologyTypeAndAnUndrawnAquiferFailTheirDisplays)
{
    // Both displays ask for a 3D scene that is not shown on screen, so a nonzero result does not
    // come from having no output to make.
    const std::string scene = Defines("GENERAL", {{"CREATE_3D", "1"}, {"DISPLAY_3D", "0"}});
    EXPECT_NE(Run("LITHISOPACH3D_CMD", scene + Defines("LITH_ISOPACH_3D", {{"LITH_UNIT", "Basalt"},
                                                                          {"INPUT_SOLID", "Missing.VnMod"}})),
              0);
    // The log is searched before the second Run, so nothing the aquifer display writes can affect
    // these two checks.
    EXPECT_NE(Logged().find("Warning: The lithology type \"Basalt\" is not in the lithology table; it is skipped."),
              std::string::npos)
        << Logged();
    EXPECT_EQ(Logged().find("Missing.VnMod"), std::string::npos) << "the solid is not even loaded";
    // One water level per borehole gives no base grid: the aquifer is not drawn.
    EXPECT_NE(Run("AQSOLID_CMD", scene + Defines("AQ_UNITS", {{"ALL", "0"}, {"TRACK", "Water Level"}})), 0);
}

// Exploded, each unit moves down by one step more than the unit above it; the first stays, so
// only the others get offset copies, and a step of 0 writes none.
TEST_F(Solid_Playlist, ExplodedUnitsMoveDownStepByStep)
{
    const std::string file = folder + "explode.VnPlaylist";
    // The step of 0 has to run first. Offset grids left in the folder by the run with a step of 10
    // would make the checks for missing files fail.
    std::ofstream(file, std::ios::binary) << Strat_Model_Item(
        Defines("STRAT_MODEL", {{"EXPLODE", "1"}, {"EXPLODE_OFFSET", "0"}}));
    ASSERT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    for (const char* unit : {"Alluvium", "Upper Shale", "Lower Sandstone"})
        EXPECT_FALSE(fs::exists(folder + unit + "_Top_offset.VnGrd")) << unit;

    // Opening the same path again truncates it, so the second run sees only the new item.
    std::ofstream(file, std::ios::binary) << Strat_Model_Item(
        Defines("STRAT_MODEL", {{"EXPLODE", "1"}, {"EXPLODE_OFFSET", "10"}}));
    ASSERT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    EXPECT_FALSE(fs::exists(folder + "Alluvium_Top_offset.VnGrd"));
    // The drop is the step times the number of units above: 1 x 10 for the second unit and 2 x 10
    // for the third.
    const struct {
        const char* unit;
        double drop;
    } cases[] = {{"Upper Shale", 10}, {"Lower Sandstone", 20}};
    for (const auto& c : cases) {
        TVN_Grid grid, moved;
        ASSERT_TRUE(Load_Grid_Logged(&grid, folder + c.unit + "_Base.VnGrd", "", nullptr, false)) << c.unit;
        ASSERT_TRUE(Load_Grid_Logged(&moved, folder + c.unit + "_Base_offset.VnGrd", "", nullptr, false)) << c.unit;
        // The node must be live for the comparison to mean anything. With a null of -1e27 in both
        // grids, subtracting 10 is lost in the precision of a double, and the two would agree
        // without any move.
        ASSERT_GT(grid.Node(3, 4), -9.99999e26) << c.unit;
        EXPECT_NEAR(moved.Node(3, 4), grid.Node(3, 4) - c.drop, 1e-9) << c.unit;
    }
}

// The lithology model's sand as a layer between its highest and lowest voxels.
TEST_F(Solid_Playlist, TheLithologyIsopachIsTheTypesSurfacesAndWalls)
{
    // This item creates the solid that the isopach item names as its input, so it stands first in
    // the playlist.
    const std::string lith = "EXECUTE: 1 LITHSOLID_CMD Lithology\r\n" +
                             Defines("LITHOMOD", {{"CREATE_NEW_SOLID", "1"}, {"OUTPUT_SOLID", "Lith.VnMod"}, {"LITH_ALGORITHM", "12"}}) +
                             Lattice() + "END: LITHSOLID_CMD\r\n\r\n";
    const std::string isopach =
        "EXECUTE: 1 LITHISOPACH3D_CMD Sand\r\n" +
        Defines("LITH_ISOPACH_3D", {{"INPUT_SOLID", "Lith.VnMod"},
                                    {"LITH_UNIT", "sand"},
                                    {"UPPER_OUTPUT_GRID", "Sand_Upper.VnGrd"},
                                    {"LOWER_OUTPUT_GRID", "Sand_Lower.VnGrd"}}) +
        Defines("GENERAL", {{"CREATE_3D", "1"}, {"DISPLAY_3D", "0"}}) +
        Defines("LITHISOPACH3D", {{"OUTPUT_3D_GROUP", "Sand Layer"},
                                  {"OUTPUT_3D_SAVE", "1"},
                                  {"OUTPUT_3D_AUTOMATIC", "0"},
                                  {"OUTPUT_3D_FILE", "Sand.Vn3D"}}) +
        "END: LITHISOPACH3D_CMD\r\n\r\n";
    const std::string file = folder + "sand.VnPlaylist";
    std::ofstream(file, std::ios::binary) << lith << isopach;
    ASSERT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    TVN_Grid upper, lower;
    ASSERT_TRUE(Load_Grid_Logged(&upper, folder + "Sand_Upper.VnGrd", "", nullptr, false));
    ASSERT_TRUE(Load_Grid_Logged(&lower, folder + "Sand_Lower.VnGrd", "", nullptr, false));
    int thick = 0;
    // Two conditions are needed because nulls are large negative numbers. A null upper node is not
    // greater than a live lower one, so the first condition drops it, but a live upper node over a
    // null lower one would pass that comparison and count as thick. The loop uses the upper grid's
    // size for both.
    for (int x = 0; x < upper.X_Nodes; ++x)
        for (int y = 0; y < upper.Y_Nodes; ++y) thick += upper.Node(x, y) > lower.Node(x, y) && lower.Node(x, y) > -9.99999e26;
    EXPECT_GT(thick, 0) << "the sand has a thickness";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((folder + "Sand.Vn3D").c_str()));
    // The group's name is the OUTPUT_3D_GROUP setting followed by the lithology type in brackets,
    // so a change to either setting above has to be made here too.
    const pugi::xml_node group = doc.document_element().find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Sand Layer (sand)";
    });
    ASSERT_TRUE(group);
    EXPECT_TRUE(group.find_child_by_attribute("GROUP", "Name", "Sides"));
}

// One layer from the top of the Alluvium to the base of the Lower Sandstone, modelled by the
// command itself, with the base kept below the top.
TEST_F(Solid_Playlist, TheIsopachIsOneLayerBetweenTwoUnitsSurfaces)
{
    // SUPERFACE_TOP 1 picks the top of the upper unit and SUBFACE_TOP 0 the base of the lower one.
    // These are the two grids loaded after the run, Alluvium_Top and Lower Sandstone_Base.
    const std::string file = folder + "isopach.VnPlaylist";
    std::ofstream(file, std::ios::binary)
        << "EXECUTE: 1 ISOPACH3D_CMD Isopach\r\n"
        << Defines("STRAT_TYPE", {{"TABLE", "1"}})
        << Defines("ISOPACH", {{"SUPERFACE", "Alluvium"},
                               {"SUBFACE", "Lower Sandstone"},
                               {"SUPERFACE_TOP", "1"},
                               {"SUBFACE_TOP", "0"},
                               {"FILTER_NEGATIVE", "1"}})
        << Defines("GRIDDING", {{"METHOD", "2"}, {"INVERSE_EXPONENT", "2"}, {"INVERSE_POINTS", "12"}, {"FAULTED", "0"}})
        << Defines("GRIDSIZE", {{"DIMENSIONING_METHOD", "1"}, {"NODE_DENSITY", "26"}, {"Y_NODE_DENSITY", "26"}})
        << Defines("GENERAL", {{"CREATE_3D", "1"}, {"DISPLAY_3D", "0"}})
        << Defines("ISOPACH3D", {{"OUTPUT_3D_GROUP", "Whole Section"},
                                 {"OUTPUT_3D_SAVE", "1"},
                                 {"OUTPUT_3D_AUTOMATIC", "0"},
                                 {"OUTPUT_3D_FILE", "Isopach.Vn3D"}})
        << "END: ISOPACH3D_CMD\r\n\r\n";
    ASSERT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    TVN_Grid top, base;
    ASSERT_TRUE(Load_Grid_Logged(&top, folder + "Alluvium_Top.VnGrd", "", nullptr, false));
    ASSERT_TRUE(Load_Grid_Logged(&base, folder + "Lower Sandstone_Base.VnGrd", "", nullptr, false));
    // Equal surfaces are accepted, so the layer may thin out to nothing, but the base may not rise
    // above the top at any node. A null base also passes, being far below; a null top over a live
    // base fails.
    for (int x = 0; x < top.X_Nodes; ++x)
        for (int y = 0; y < top.Y_Nodes; ++y) EXPECT_LE(base.Node(x, y), top.Node(x, y)) << x << " " << y;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((folder + "Isopach.Vn3D").c_str()));
    // The single layer carries the name of its upper unit. Checking the parent as well ties it to
    // the output group of this display and not to another group called Alluvium.
    const pugi::xml_node layer = doc.document_element().find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Alluvium" &&
               std::string(n.parent().attribute("Name").value()) == "Whole Section";
    });
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer.find_child_by_attribute("GROUP", "Name", "Sides"));
    // Only the first INFO child is read. If there is none, pugixml gives an empty text, rfind
    // returns npos and the check fails cleanly.
    EXPECT_EQ(std::string(layer.child("INFO").text().get()).rfind("Volume = ", 0), 0u);
}
