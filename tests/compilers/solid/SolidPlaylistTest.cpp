// Solid diagrams and surface displays run from playlists on a copy of the example project, as
// the command line runs them: the interval-data solid of the example's grade track (347).

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    int Run(const std::string& Name, const std::string& Lines)
    {
        const std::string file = folder + "run.VnPlaylist";
        std::ofstream(file, std::ios::binary) << "EXECUTE: 1 " << Name << " Solid\r\n"
                                              << Lines << "END: " << Name << "\r\n\r\n";
        return Run_Command_Line_Playlist(file);
    }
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
    const QJsonObject r = Python_Json(Interval_Check, {model, folder + "Example_Project.sqlite", "Grade"});
    EXPECT_GE(r["checked"].toInt(), 4);
    EXPECT_EQ(r["wrong"].toInt(), 0);
}

}  // namespace
