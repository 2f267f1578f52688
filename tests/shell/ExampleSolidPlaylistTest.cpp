// The example project's second playlist up to its scene: the lithology solid of the example's
// boreholes (command 450) written as Demo-Lith.VnMod and shown in Demo-Lith.Vn3D. The solid is
// read by Python struct from the solid file's layout and checked against the database's
// lithology log along each borehole; the scene by xmllint and by decoding its embedded model,
// which must equal the solid file's voxels.

#include "commands/Playlist_Command_Line.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QJsonArray>
#include <QProcess>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The solid file: the voxels of the BLOCK elements (one per layer, rows of X, single floats),
// the distinct values, and along each borehole the voxels away from a contact compared with
// the logged lithology's G value. With a scene file, its embedded MODEL (one block per X
// column, Y then Z inside) must hold the same values.
const char* Solid_Check = R"(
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
types = {n: g for n, g in db.execute('SELECT Name, GValue FROM LithType')}
values = sorted(set(round(g, 6) for g in v if g > -9.99999e26))
nulls = sum(1 for g in v if g <= -9.99999e26)
checked = wrong = 0
for name, e, n, top in db.execute('SELECT Name, Easting, Northing, Elevation FROM Location'):
    ix, iy = round((e - x0) / dx), round((n - y0) / dy)
    for d1, d2, g in db.execute('SELECT Depth1, Depth2, GValue FROM Lithology JOIN Location USING (BhId) '
                                'JOIN LithType USING (LithTypeId) WHERE Location.Name = ?', (name,)):
        for iz in range(nz):
            depth = top - (z0 + iz * dz)
            if d1 + dz <= depth <= d2 - dz:
                checked += 1
                wrong += abs(node(ix, iy, iz) - g) > 1e-6
out = {'nodes': [nx, ny, nz], 'values': values, 'types': sorted(types.values()), 'nulls': nulls,
       'checked': checked, 'wrong': wrong}
if len(sys.argv) > 3:
    scene = ET.parse(sys.argv[3]).getroot()
    items = [e for e in scene.iter('LITH_MODEL')]
    out['lith_models'] = len(items)
    if items:
        it = items[0]
        out['name'] = it.get('Name') or (it.find('NAME').text if it.find('NAME') is not None else '')
        out['lith_types'] = len(list(it.iter('LITH')))
        m = it.find('MODEL')
        data = b''.join(base64.b64decode(''.join((b.text or '').split())) for b in m.find('DATA'))
        s = struct.unpack('<%df' % (len(data) // 4), data)
        same = len(s) == nx * ny * nz and all(
            struct.pack('<f', s[(x * ny + y) * nz + z]) == struct.pack('<f', node(x, y, z))
            for x in range(nx) for y in range(ny) for z in range(nz))
        out['scene_equals_solid'] = same
print(json.dumps(out))
)";

class Example_Solid_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
    }
    // The example's playlist cut after its first item (the picture is the render's part).
    std::string First_Item_Playlist()
    {
        const std::string file = folder + "M2-solid-450.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Solid_Playlist_Head();
        return file;
    }
};

TEST_F(Example_Solid_Playlist, TheLithologySolidHoldsTheLoggedTypesAndItsSceneEmbedsIt)
{
    const int status = Run_Command_Line_Playlist(First_Item_Playlist());
    ASSERT_EQ(status, 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "Demo-Lith.VnMod")) << Logged();
    ASSERT_TRUE(fs::exists(folder + "Demo-Lith.Vn3D")) << Logged();

    const TProgramResult lint = RunProgram("/usr/bin/xmllint", {"--noout", folder + "Demo-Lith.Vn3D"});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;

    const QJsonObject r = Python_Json(
        Solid_Check, {folder + "Demo-Lith.VnMod", folder + "Example_Project.sqlite", folder + "Demo-Lith.Vn3D"});
    // Only the project's G values, every type present.
    EXPECT_EQ(r["values"].toArray(), r["types"].toArray());
    EXPECT_GT(r["checked"].toInt(), 20);
    EXPECT_EQ(r["wrong"].toInt(), 0);
    EXPECT_EQ(r["lith_models"].toInt(), 1);
    EXPECT_EQ(r["name"].toString().toStdString(), "Demo Lithology");
    EXPECT_EQ(r["lith_types"].toInt(), 3);
    EXPECT_TRUE(r["scene_equals_solid"].toBool());
}

// The whole playlist as the README's first command runs it: the program in a virtual X server
// renders the scene, and Pillow finds the types' colours in the picture (Sand yellow, Clay and
// Gravel greys of 128 and 192, lit), each over a good share of the model.
TEST_F(Example_Solid_Playlist, TheRenderedSceneShowsTheLithologyColours)
{
    REQUIRE_TOOL("xvfb-run", "xvfb");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::filesystem::create_directories(tmp.dir() + "home/Documents");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(tmp.dir() + "home"));
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start("xvfb-run", {"-a", VN_VANTREL20, "/Playlist", QString::fromStdString(folder + "M2-solid.VnPlaylist")});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(fs::exists(folder + "Demo-Lith.png"));
    const char* count = R"(
import colorsys, json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
yellow = grey = 0
for r, g, b in im.getdata():
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    if s > 0.6 and 0.12 < h < 0.22 and v > 0.4: yellow += 1
    elif s < 0.08 and 0.3 < v < 0.85: grey += 1
total = im.size[0] * im.size[1]
print(json.dumps({'yellow': 1000 * yellow // total, 'grey': 1000 * grey // total}))
)";
    const QJsonObject r = Python_Json(count, {folder + "Demo-Lith.png"});
    EXPECT_GT(r["yellow"].toInt(), 10) << "per mille of Sand";
    EXPECT_GT(r["grey"].toInt(), 10) << "per mille of Clay and Gravel";
}

TEST_F(Example_Solid_Playlist, TheCageLegendsAndTitleDecorateTheSceneAndADrapeWithoutImageIsReported)
{
    const auto with = [this](const std::string& lines) {
        const std::string file = First_Item_Playlist();
        std::ifstream in(file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        text.insert(text.find("END: LITHSOLID_CMD"), lines);
        std::ofstream(file, std::ios::binary) << text;
        return file;
    };
    ASSERT_EQ(Run_Command_Line_Playlist(with("DEFINE: EXTRAS 3D_CAGE 1\r\nDEFINE: CAGE NORTH_ARROW 1\r\n"
                                             "DEFINE: EXTRAS 3D_LEGEND 1\r\nDEFINE: LEGEND_3D_LITHOLOGY INCLUDE 1\r\n"
                                             "DEFINE: EXTRAS 3D_TITLE 1\r\nDEFINE: 3D_TITLE CAPTION Demo\r\n")),
              0)
        << Logged();
    pugi::xml_document scene;
    ASSERT_TRUE(scene.load_file((folder + "Demo-Lith.Vn3D").c_str()));
    const pugi::xml_node root = scene.document_element();
    EXPECT_TRUE(root.find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Perimeter Cage";
    }));
    EXPECT_TRUE(root.find_node([](pugi::xml_node n) { return std::string(n.name()) == "PATLEGEND"; }));
    EXPECT_TRUE(root.find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "LABEL" && std::string(n.attribute("CAPTION").value()) == "Demo";
    }));
    const TProgramResult lint = RunProgram("/usr/bin/xmllint", {"--noout", folder + "Demo-Lith.Vn3D"});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;

    // The scene is still written; the missing image is an error line of the playlist run.
    EXPECT_EQ(Run_Command_Line_Playlist(with("DEFINE: EXTRAS 3D_DRAPE 1\r\n")), 0);
    EXPECT_NE(Logged().find("Error: Unable to locate drape image file: input file name is blank."), std::string::npos)
        << Logged();
    EXPECT_NE(Logged().find("Warning: Unable to add 3D draped image."), std::string::npos) << Logged();
}

}  // namespace
