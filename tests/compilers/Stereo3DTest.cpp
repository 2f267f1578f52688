// The 3D stereonet: planes turned into dip directions and dips, the discs' geometry (and the
// axis rotation that tilts them), the longitude and latitude lines, the orb's counts and when
// it is written, the refused spacings, and command 1017 writing a scene xmllint accepts.

#include "compilers/structure/Stereo_3D.h"
#include "compilers/structure/Structure_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Axis_Rotation.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Rad = std::numbers::pi / 180.0;
const std::string S = "STEREO_3D";


void Add_Plane(TParticles& p, int row, double direction, double dip)
{
    TParticle q{};
    q.ID = row;
    q.Azi1 = direction;
    q.Dip1 = dip;
    p.Add(q);
}

std::vector<pugi::xml_node> Nodes(const pugi::xml_document& doc, const std::string& tag)
{
    std::vector<pugi::xml_node> out;
    doc.find_node([&](pugi::xml_node n) {
        if (tag == n.name()) out.push_back(n);
        return false;
    });
    return out;
}

pugi::xml_node Group(const pugi::xml_document& doc, const std::string& name)
{
    for (pugi::xml_node g : Nodes(doc, "GROUP"))
        if (name == g.attribute("Name").value()) return g;
    return {};
}

std::vector<std::string> Item_Names(pugi::xml_node group)
{
    std::vector<std::string> out;
    for (pugi::xml_node n : group.children())
        out.push_back(n.attribute("Name") ? n.attribute("Name").value() : n.child_value("NAME"));
    return out;
}

class Stereo_3D : public Error_Dialog_Env {};

} // namespace

TEST_F(Stereo_3D, PlanesBecomeDipDirectionsAndDips)
{
    struct TCase {
        bool strike;
        double declination;
        int inclination_type;
        double direction, dip, want_direction, want_dip;
    } cases[] = {
        {true, 0, 0, 0, 40, 90, 40},
        {true, 0, 0, 300, 40, 30, 40},
        {false, 10, 0, 355, 40, 5, 40},
        {false, 0, 1, 120, 60, 120, 30},
        {false, 0, 2, 120, 60, 120, -60},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " type " + std::to_string(c.inclination_type));
        Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", c.strike);
        Write_Opt_Double(nullptr, "GENERAL", "DECLINATION", c.declination);
        Write_Opt_Int(nullptr, "GENERAL", "INCLINATION_TYPE", c.inclination_type);
        TStereo_3D_Compiler net(nullptr);
        Zb3D_Object scene(tmp.file("net.Vn3D"), false, 1017);
        net.Zb3D = &scene;
        net.Particles.Initialize(Plane_Particles);
        Add_Plane(net.Particles, 1, c.direction, c.dip);
        ASSERT_TRUE(net.Create_Diagram(false, "StereoNet"));
        EXPECT_NEAR(net.Particles.Azi1.Dat[0], c.want_direction, 1e-9);
        EXPECT_NEAR(net.Particles.Dip1.Dat[0], c.want_dip, 1e-9);
    }
}

// Each disc lies in its plane: its first point is the dip-direction end, lowest by R sin d, its
// quarter points lie on the strike line, and every point is R from the centre on the plane.
TEST_F(Stereo_3D, DiscsLieInTheirPlanes)
{
    TStereo_3D_Compiler net(nullptr);
    net.Disc_Radius = 10;
    const double cases[][2] = {{90, 30}, {30, 60}, {200, 0}, {0, 90}, {315, 45}};
    for (const auto& [a, d] : cases) {
        SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(d));
        const auto rim = net.Disc_Points(a, d);
        EXPECT_NEAR(rim[0].Z, -10 * std::sin(d * Rad), 1e-9);
        EXPECT_NEAR(rim[0].X, 10 * std::cos(d * Rad) * std::sin(a * Rad), 1e-9);
        EXPECT_NEAR(rim[0].Y, 10 * std::cos(d * Rad) * std::cos(a * Rad), 1e-9);
        EXPECT_NEAR(rim[90].Z, 0, 1e-9);
        EXPECT_NEAR(rim[270].Z, 0, 1e-9);
        // The pole of a plane dipping d toward a (x east, y north, z up).
        const double nx = std::sin(d * Rad) * std::sin(a * Rad), ny = std::sin(d * Rad) * std::cos(a * Rad),
                     nz = std::cos(d * Rad);
        for (const xyz_type& p : rim) {
            EXPECT_NEAR(std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), 10, 1e-9);
            EXPECT_NEAR(p.X * nx + p.Y * ny + p.Z * nz, 0, 1e-9);
        }
    }
}

TEST_F(Stereo_3D, AxisRotationFollowsTheRightHandRule)
{
    struct TCase {
        double x, y, z, azimuth, plunge, angle, wx, wy, wz;
    } cases[] = {
        {1, 0, 0, 0, 0, 90, 0, 0, -1},     // about north: east turns down
        {0, 1, 0, 90, 0, 90, 0, 0, 1},     // about east: north turns up
        {1, 0, 0, 0, -90, 90, 0, 1, 0},    // about up: east turns north
        {1, 0, 0, 0, 90, 90, 0, -1, 0},    // about down: east turns south
        {0, 0, 1, 45, 0, 180, 0, 0, -1},   // a half turn
        {1, 1, 0, 45, 0, 37, 1, 1, 0},     // a point on the axis stays
    };
    for (const TCase& c : cases) {
        double x = c.x, y = c.y, z = c.z;
        Rotate_Point_About_Axis(x, y, z, c.azimuth, c.plunge, c.angle);
        EXPECT_NEAR(x, c.wx, 1e-12) << c.azimuth << "/" << c.plunge;
        EXPECT_NEAR(y, c.wy, 1e-12) << c.azimuth << "/" << c.plunge;
        EXPECT_NEAR(z, c.wz, 1e-12) << c.azimuth << "/" << c.plunge;
    }
}

TEST_F(Stereo_3D, LongitudesAndLatitudesBySpacing)
{
    Write_Opt_Bool(nullptr, S, "INCLUDE_LONGITUDE", true);
    Write_Opt_Int(nullptr, S, "LONGITUDE_SPACING", 90);
    Write_Opt_Bool(nullptr, S, "INCLUDE_LATITUDE", true);
    Write_Opt_Int(nullptr, S, "LATITUDE_SPACING", 30);
    Write_Opt_Double(nullptr, S, "REFERENCE_RADIUS", 2);
    TStereo_3D_Compiler net(nullptr);
    Zb3D_Object scene(tmp.file("net.Vn3D"), false, 1017);
    net.Zb3D = &scene;
    net.Particles.Initialize(Plane_Particles);
    ASSERT_TRUE(net.Create_Diagram(false, "StereoNet"));
    const pugi::xml_document& doc = scene.Document();
    EXPECT_EQ(Item_Names(Group(doc, "Longitude")),
              (std::vector<std::string>{"Longitude = -180.0", "Longitude = -90.0", "Longitude = 0.0",
                                        "Longitude = 90.0", "Longitude = 180.0"}));
    EXPECT_EQ(Item_Names(Group(doc, "Latitude")),
              (std::vector<std::string>{"Latitude = -60.0", "Latitude = -30.0", "Latitude = 0.0", "Latitude = 30.0",
                                        "Latitude = 60.0", "Latitude = 90.0"}));
    EXPECT_FALSE(Group(doc, "Discs"));
}

TEST_F(Stereo_3D, OrbCountsKeepEveryWindowCell)
{
    TStereo_3D_Compiler net(nullptr);
    net.Disc_Radius = 1;
    net.Particles.Initialize(Plane_Particles);
    Add_Plane(net.Particles, 1, 0, 90); // vertical, through both poles
    Add_Plane(net.Particles, 2, 90, 30);
    for (int w : {0, 2, 5}) {
        SCOPED_TRACE(w);
        net.Sampling_Window_Size = w;
        const auto counts = net.Orb_Counts();
        long total = 0;
        for (const auto& column : counts)
            for (int c : column) total += c;
        // Every cell of every window lands in range, folded over the poles or wrapped round north.
        EXPECT_EQ(total, 2L * 360 * (2 * w + 1) * (2 * w + 1));
    }
    // Window 2 round the upper pole of the vertical disc reaches over it to plunges -89 and -88.
    net.Sampling_Window_Size = 2;
    const auto counts = net.Orb_Counts();
    long over = 0;
    for (const auto& column : counts) over += column[-89 + 90] + column[-88 + 90];
    EXPECT_GT(over, 0);
}

TEST_F(Stereo_3D, OrbOnlyWhereCountsDiffer)
{
    Write_Opt_Bool(nullptr, S, "CONTOUR", true);
    Write_Opt_Double(nullptr, S, "DISC_RADIUS", 1);
    Write_Opt_Double(nullptr, S, "CONTOUR_RADIUS", 1.5);
    struct TCase {
        const char* what;
        std::vector<std::pair<double, double>> planes;
        int window;
        bool orb;
    } cases[] = {
        {"one disc, window 0", {{40, 30}}, 0, false},
        {"one horizontal disc, window 2", {{0, 0}}, 2, false},
        {"two crossing discs", {{0, 30}, {90, 60}}, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Opt_Int(nullptr, S, "SAMPLING_WINDOW_SIZE", c.window);
        TStereo_3D_Compiler net(nullptr);
        Zb3D_Object scene(tmp.file("net.Vn3D"), false, 1017);
        net.Zb3D = &scene;
        net.Particles.Initialize(Plane_Particles);
        for (const auto& [a, d] : c.planes) Add_Plane(net.Particles, 1, a, d);
        ASSERT_TRUE(net.Create_Diagram(false, "StereoNet"));
        const std::vector<pugi::xml_node> orbs = Nodes(scene.Document(), "ORB");
        ASSERT_EQ(orbs.size(), c.orb ? 1u : 0u);
        if (c.orb) {
            EXPECT_STREQ(orbs[0].child_value("NAME"), "Contoured Orb");
            EXPECT_DOUBLE_EQ(orbs[0].child("RADIUS").text().as_double(), 1.5);
        }
    }
}

// Line loops that step by a spacing of 0 or less would never end: refused before drawing.
TEST_F(Stereo_3D, SpacingsOfZeroOrLessAreRefused)
{
    struct TCase {
        const char* key_on;
        const char* key;
        int spacing;
        const char* error;
    } cases[] = {
        {"INCLUDE_LONGITUDE", "LONGITUDE_SPACING", 0, "The longitude spacing must be greater than 0."},
        {"INCLUDE_LONGITUDE", "LONGITUDE_SPACING", -30, "The longitude spacing must be greater than 0."},
        {"INCLUDE_LATITUDE", "LATITUDE_SPACING", 0, "The latitude spacing must be greater than 0."},
        {"INCLUDE_LATITUDE", "LATITUDE_SPACING", -15, "The latitude spacing must be greater than 0."},
    };
    Write_Opt_Bool(nullptr, S, "SPHERE", true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.spacing));
        Errors.Texts.clear();
        Write_Opt_Bool(nullptr, S, "INCLUDE_LONGITUDE", false);
        Write_Opt_Bool(nullptr, S, "INCLUDE_LATITUDE", false);
        Write_Opt_Bool(nullptr, S, c.key_on, true);
        Write_Opt_Int(nullptr, S, c.key, c.spacing);
        TStereo_3D_Compiler net(nullptr);
        Zb3D_Object scene(tmp.file("net.Vn3D"), false, 1017);
        net.Zb3D = &scene;
        net.Particles.Initialize(Plane_Particles);
        EXPECT_FALSE(net.Create_Diagram(false, "StereoNet"));
        EXPECT_EQ(Errors.Texts, std::vector<std::string>{c.error});
        EXPECT_TRUE(Nodes(scene.Document(), "OBLATES").empty() && Nodes(scene.Document(), "POLYLINE").empty());
    }
}

class Stereo_3D_Command : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [this](Zb3D_Object& scene, int, TSuperGrid*, bool) {
            return scene.Save_To_File(scene_file);
        };
        Open_Executor(Structure_Commands::Register_Commands, std::move(outputs),
                      "[GENERAL]\nCREATE_2D=0\nCREATE_3D=0\nDIRECTION_IS_STRIKE=1\n"
                      "[STEREO_3D]\nDIRECTION_COLUMN=2\nDIP_COLUMN=3\nDISC_RADIUS=1\nFILL=1\nFIXED_FILL=1\n"
                      "FILL_COLOR=255\nPERIMETER=1\nPERIMETER_COLUMN=4\nPERIMETER_COLOR=65280\nSPHERE=1\n"
                      "SPHERE_RADIUS=0.5\nINCLUDE_LONGITUDE=1\nLONGITUDE_SPACING=90\nREFERENCE_RADIUS=1\n"
                      "CONTOUR=1\nSAMPLING_WINDOW_SIZE=2\nCONTOUR_RADIUS=1.2\n[STEREO3D]\nOUTPUT_3D_GROUP=Net\n");
        scene_file = tmp.file("net.Vn3D");
    }
    std::string scene_file;
};

TEST_F(Stereo_3D_Command, SceneOfTheSheetsPlanes)
{
    TSuperGrid sheet;
    // Strikes and dips; the disabled third row is left out, the second has no colour of its own.
    const std::vector<std::vector<std::string>> rows = {
        {"", "300", "40", "16711680"}, {"", "0", "60", ""}, {"0", "90", "10", "255"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) sheet.Set_Cell(1 + int(c), sheet.FixedRows() + int(r), rows[r][c]);
    ASSERT_TRUE(Run(1017, &sheet)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(std::filesystem::exists(scene_file));
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string lint = "xmllint --noout '" + scene_file + "' 2>&1";
    EXPECT_EQ(std::system(lint.c_str()), 0) << lint;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene_file.c_str()));
    const pugi::xml_node top = Group(doc, "Net");
    ASSERT_TRUE(top);
    EXPECT_EQ(Item_Names(top), (std::vector<std::string>{"Inner Sphere", "Longitude", "Discs", "Contoured Orb"}));
    EXPECT_EQ(Item_Names(Group(doc, "Discs")), (std::vector<std::string>{"Filled Discs", "Disc Perimeters"}));
    const pugi::xml_node fills = Group(doc, "Filled Discs"), rims = Group(doc, "Disc Perimeters");
    ASSERT_EQ(std::distance(fills.children().begin(), fills.children().end()), 2);
    ASSERT_EQ(std::distance(rims.children().begin(), rims.children().end()), 2);
    // A rim closes on its first point: 361 vertices. The first row's rim takes its own colour,
    // the second's (a blank cell) PERIMETER_COLOR.
    std::vector<std::string> colours;
    for (pugi::xml_node rim : rims.children()) {
        EXPECT_EQ(std::distance(rim.children("VERTEX_3D").begin(), rim.children("VERTEX_3D").end()), 361);
        std::ostringstream c;
        rim.child("COLOR").print(c, "", pugi::format_raw);
        colours.push_back(c.str());
    }
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NE(colours[0], colours[1]);
    for (pugi::xml_node fill : fills.children())
        EXPECT_EQ(std::distance(fill.children("VERTEX_3D").begin(), fill.children("VERTEX_3D").end()), 360);
}

TEST_F(Stereo_3D_Command, NoPlaneNoScene)
{
    TSuperGrid sheet;
    sheet.Set_Cell(1, sheet.FixedRows(), "0");
    sheet.Set_Cell(2, sheet.FixedRows(), "10");
    sheet.Set_Cell(3, sheet.FixedRows(), "20");
    EXPECT_FALSE(Run(1017, &sheet));
    EXPECT_FALSE(std::filesystem::exists(scene_file));
}

// STEREO_3D DATA_SOURCE 1: the planes come from a text file's direction and dip columns; the
// strike of 300 dips toward 30, the strike of 0 toward 90.
TEST_F(Stereo_3D_Command, PlanesFromATextFile)
{
    const std::string file = tmp.file("planes.txt");
    std::ofstream(file, std::ios::binary) << "300 40\n0 60\n";
    Write_Opt_Int(nullptr, S, "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, S, "ASCII_FILE", file);
    Write_Opt_Bool(nullptr, S, "PERIMETER", false);
    Write_Opt_Bool(nullptr, S, "CONTOUR", false);
    ASSERT_TRUE(Run(1017)) << ::testing::PrintToString(log.Lines);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene_file.c_str()));
    const pugi::xml_node fills = Group(doc, "Filled Discs");
    const double want[][2] = {{30, 40}, {90, 60}};
    int i = 0;
    for (pugi::xml_node disc : fills.children()) {
        ASSERT_LT(i, 2);
        const auto [a, d] = want[i++];
        // The first rim point is the dip-direction end of the disc (radius 1).
        const pugi::xml_node v = disc.child("VERTEX_3D");
        EXPECT_NEAR(v.child("X").text().as_double(), std::cos(d * Rad) * std::sin(a * Rad), 1e-6) << a;
        EXPECT_NEAR(v.child("Y").text().as_double(), std::cos(d * Rad) * std::cos(a * Rad), 1e-6) << a;
        EXPECT_NEAR(v.child("Z").text().as_double(), -std::sin(d * Rad), 1e-6) << a;
    }
    EXPECT_EQ(i, 2);
}
