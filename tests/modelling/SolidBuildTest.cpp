// The build driver: a solid from XYZG points through Model_Solid_From_Points, its description,
// its file as outside readers see it, the failures, tilt, the temporary files and workers.

#include "Solid_Build_Env.h"
#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Solid_Modeler.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

namespace {

class SolidBuild : public Solid_Build_Env {
protected:
    // Scattered points over X 0..100, Y 0..50, Z 0..10 with a smooth G.
    void Make_Points(int n = 60)
    {
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> u(0, 1);
        particles.Initialize(XYZG_Particles);
        for (int i = 0; i < n; ++i) {
            const double x = 100 * u(rng), y = 50 * u(rng), z = 10 * u(rng);
            particles.Add_XYZG(i, x, y, z, 20 + 0.3 * x - 0.2 * y + z);
        }
        particles.Finalize(0, false, true, "");
    }
    bool Build(int algorithm, const std::string& file)
    {
        return Model_Solid_From_Points(1, Generic_Flavor, particles, false, "", file, algorithm, solid, nullptr);
    }
    // Files of the program's private temporary folder.
    static int Temp_Count()
    {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder())) (void)e, ++n;
        return n;
    }

    TParticles particles;
    std::unique_ptr<TSolid> solid;
};

const char* const Base_Ini =
    "[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=11\nVERTICAL_DENSITY=6\n"
    "[MOD]\nALGORITHM=10\n";

}  // namespace

TEST_F(SolidBuild, DescriptionFileAndOutsideReaders)
{
    Open_Project(std::string(Base_Ini) +
                 "TILT=1\nTILT_DIRECTION=45.25\nTILT_INCLINATION=12.5\nHIGH_FIDELITY=1\nLOGARITHMIC=1\n"
                 "[DECLUSTER_XYZG]\nACTIVE=1\nMETHOD=0\nHORIZONTAL_RESOLUTION=50\nVERTICAL_RESOLUTION=25\n"
                 "[SOLID_SMOOTH]\nACTIVE=1\nFILTER_TYPE=0\nBOX_WIDTH=1\nBOX_HEIGHT=1\nITERATIONS=1\n"
                 "NON_LITHOLOGY_METHOD=1\nSMOOTH_ALL=1\n");
    Make_Points();
    const double z_min = particles.Z3.Min, z_max = particles.Z3.Max;
    const int temp_before = Temp_Count();
    const std::string file = tmp.file("built.VnMod");
    ASSERT_TRUE(Build(10, file)) << log.Joined();
    ASSERT_TRUE(solid);
    const std::string when = DateTime_To_Text(Encode_Date(2026, 12, 19) + Encode_Time(15, 30, 0, 0), User_Format);
    const std::vector<std::string> want{"File: " + file + " - " + when,
                                        "Method: Inverse Distance - Anisotropic",
                                        "Type: Generic",
                                        "",
                                        "Additional Options",
                                        "------------------",
                                        "Smoothing On",
                                        "  Iterations: 1",
                                        "  Smoothing Type: Box",
                                        "    Box Dimensions: 1 x 1",
                                        "  Smoothing Method: Averaging",
                                        "Declustering On",
                                        "  Method: Average",
                                        "  Horizontal Resolution: 5.0",
                                        "  Vertical Resolution: 2.5",
                                        "",
                                        "Tilt On",
                                        "  Direction: 45.3",
                                        "  Inclination: 12.5",
                                        "High Fidelity On",
                                        "Logarithmic On"};
    TSolid back;
    std::string name = file;
    ASSERT_TRUE(back.Load_Model(name, true));
    EXPECT_EQ(back.MetaData, want);
    EXPECT_TRUE(log.Has("Model has been saved as \"" + file + "\".")) << log.Joined();
    // With the tilt the solid keeps its former Z range and node count.
    EXPECT_DOUBLE_EQ(back.Z_Min, z_min);
    EXPECT_DOUBLE_EQ(back.Z_Max, z_max);
    EXPECT_EQ(back.Z_Nodes, 6);
    EXPECT_EQ(back.X_Nodes, 11);
    // The build's temporary grids are gone.
    EXPECT_EQ(Temp_Count(), temp_before);

    std::string out;
    EXPECT_EQ(Xmllint(file, out, tmp.file("xmllint.log")), 0) << out;
    ASSERT_TRUE(Python("import base64, struct, xml.etree.ElementTree as ET\n"
                       "root = ET.parse('" + file + "').getroot()\n"
                       "for block in root.find('MODEL'):\n"
                       "    raw = base64.b64decode(block.text)\n"
                       "    print(' '.join('%.9g' % v for v in struct.unpack('<%df' % (len(raw) // 4), raw)))\n",
                       out))
        << out;
    std::istringstream layers(out);
    int defined = 0;
    for (int z = 0; z < back.Z_Nodes; ++z)
        for (int y = 0; y < back.Y_Nodes; ++y)
            for (int x = 0; x < back.X_Nodes; ++x) {
                float v = 0;
                ASSERT_TRUE(layers >> v);
                EXPECT_EQ(v, back.Node(x, y, z)) << x << " " << y << " " << z;
                defined += v > -1e26f;
            }
    EXPECT_GT(defined, 0);
}

TEST_F(SolidBuild, FailuresWriteNothing)
{
    Open_Project(Base_Ini);
    const std::string file = tmp.file("kept.VnMod");
    Write_Bytes(file, "previous model");
    struct Case {
        const char* name;
        int algorithm;
        const char* ini;
        std::vector<const char*> messages;
        const char* log_line;
    };
    for (const Case& c : {
             Case{"code 1", 1, "", {"Error: Unrecognized Algorithm", "Model interpolation failed."}, nullptr},
             Case{"code 2", 2, "", {"Error: Unrecognized Algorithm", "Model interpolation failed."}, nullptr},
             Case{"code 3", 3, "", {"Error: Unrecognized Algorithm", "Model interpolation failed."}, nullptr},
             Case{"code 6", 6, "", {"Error: Unrecognized Algorithm", "Model interpolation failed."}, nullptr},
             Case{"code 11", 11, "", {"Error: Unrecognized Algorithm", "Model interpolation failed."}, nullptr},
             Case{"dweight 4", 5, "DWEIGHT_FLAVOR=4\n", {"Model interpolation failed."}, nullptr},
             Case{"search method 7", 8, "IDW_SEARCH_METHOD=7\n",
                  {"Unrecognized algorithm variation.", "Model interpolation failed."}, nullptr},
             Case{"not built", 16, "", {"Model interpolation failed."}, "Error: Kriging is not built yet."},
             Case{"all filtered", 10, "MAX_DISTANCE_FILTER=1\nMAX_DISTANCE_CUTOFF=0.000001\n[NULL]\nSET_UNDEFINED_TO_NULL=1\n",
                  {}, "ERROR: All nodes are undefined."},
         }) {
        Open_Project(std::string(Base_Ini) + c.ini);
        Make_Points();
        log.lines.clear();
        TScriptedDialogs dialogs;
        for (const char* m : c.messages) dialogs.Expect(TDialogKind::dkMessage, m, mrOk);
        EXPECT_FALSE(Build(c.algorithm, file)) << c.name;
        EXPECT_EQ(dialogs.Pending(), 0u) << c.name;
        if (c.log_line) EXPECT_TRUE(log.Has(c.log_line)) << c.name << "\n" << log.Joined();
        EXPECT_EQ(Read_Bytes(file), "previous model") << c.name;
    }

    // No points: false before any solid exists.
    particles.Initialize(XYZG_Particles);
    EXPECT_FALSE(Build(10, file));
    EXPECT_FALSE(solid);
    EXPECT_EQ(Read_Bytes(file), "previous model");
}

TEST_F(SolidBuild, AutomaticFiltersLeaveTheGriddingOptionsAndNoTemporaryFiles)
{
    const std::string gridding =
        "[GRIDDING]\nMETHOD=5\nINVERSE_EXPONENT=3.25\nINVERSE_POINTS=12\nSECTOR_SEARCH=1\nCONCENTRATE=0\n"
        "FAULTED=0\nLOGARITHMIC=1\nHIGH_FIDELITY=0\nPOLYENHANCE=0\nDENSIFY=0\nMAX_DISTANCE_FILTER=0\n"
        "Z_EQUALS_COLOR=0\nSMOOTH=1\n[DECLUSTER_XYZ]\nACTIVE=0\n";
    Open_Project(std::string(Base_Ini) + "POLYGON_FILTER=0\n[STRATABOUND]\nUPPER_FILTER=1\nUPPER_FILTER_AUTOMATIC=1\n" +
                 gridding);
    Make_Points();
    const auto section = [this] {
        const std::string ini = Project_Ini();
        const std::size_t a = ini.find("[GRIDDING]");
        return ini.substr(a, ini.find("\n\n", a) - a);
    };
    const std::string before = section();
    const int temp_before = Temp_Count();
    const std::string file = tmp.file("cut.VnMod");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Model interpolation failed.", mrOk);
    // The borehole points of the automatic superface are not available: the build fails.
    EXPECT_FALSE(Build(10, file));
    EXPECT_NE(log.Joined().find("Unable to create superface filter ("), std::string::npos) << log.Joined();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(section(), before);
    EXPECT_EQ(Temp_Count(), temp_before);
}

TEST_F(SolidBuild, WorkersAndRegistry)
{
    Open_Project(Base_Ini);
    Make_Points(200);
    std::vector<float> first;
    for (int workers : {1, 0}) {
        Configure_Thread_Pool(workers);
        ASSERT_TRUE(Build(10, tmp.file("w.VnMod")));
        std::vector<float> v(solid->Model.Values(), solid->Model.Values() + solid->Model.Count());
        if (first.empty()) first = v;
        else EXPECT_EQ(std::memcmp(first.data(), v.data(), v.size() * sizeof(float)), 0);
    }
    // Closest point: each voxel holds the G of its nearest control point.
    ASSERT_TRUE(Build(12, tmp.file("p.VnMod")));
    const TSolid& s = *solid;
    for (int x = 0; x < s.X_Nodes; x += 3)
        for (int y = 0; y < s.Y_Nodes; y += 2)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                double best = 1e300, g = 0;
                for (int i = 0; i < particles.Population; ++i) {
                    const double dx = particles.X3.Dat[i] - s.X_Global(x), dy = particles.Y3.Dat[i] - s.Y_Global(y),
                                 dz = particles.Z3.Dat[i] - s.Z_Global(z);
                    const double d = dx * dx + dy * dy + dz * dz;
                    if (d < best) best = d, g = particles.G.Dat[i];
                }
                EXPECT_EQ(s.Node(x, y, z), static_cast<float>(g));
            }
    // Without the registered families every code reports itself as not built.
    Clear_Solid_Estimators();
    log.lines.clear();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Model interpolation failed.", mrOk);
    EXPECT_FALSE(Build(10, tmp.file("x.VnMod")));
    EXPECT_TRUE(log.Has("Error: Inverse Distance - Anisotropic is not built yet.")) << log.Joined();
}
