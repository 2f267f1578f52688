// The continuous estimators built through the driver: each code gives a saved solid with its
// description, the same on one and on every worker.

#include "Solid_Build_Env.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Solid_Modeler.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Runs the solid build once per estimator code and checks the solid it returns or the file it
// saved. SetUp registers the continuous estimators and draws 80 points from a fixed seed. A test
// must open its project before calling Build, since Build passes only the algorithm code and the
// estimator's options reach it through the project's ini text. Build leaves its result in solid,
// which Has_Line and Lines dereference, so they need a successful build first. The later tests
// compare the bytes built by one and by all workers, and replace the points with colours that must
// never blend.
class SolidBuildEstimators : public Solid_Build_Env {
protected:
    void SetUp() override
    {
        Solid_Build_Env::SetUp();
        Register_Continuous_Solid_Estimators();
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> u(0, 1);
        particles.Initialize(XYZG_Particles);
        for (int i = 0; i < 80; ++i) {
            const double x = 100 * u(rng), y = 50 * u(rng), z = 10 * u(rng);
            // G is rounded to whole numbers between 10 and 60. That is 51 possible values for 80
            // points, so some values must repeat.
            particles.Add_XYZG(i, x, y, z, std::round(20 + 0.3 * x - 0.2 * y + z));
        }
        particles.Finalize(0, false, true, "");
    }
    bool Build(int algorithm, const std::string& file)
    {
        return Model_Solid_From_Points(1, Generic_Flavor, particles, false, "", file, algorithm, solid, nullptr);
    }
    bool Has_Line(const std::string& line) const
    {
        // Whole lines are compared, so the two leading blanks of an expected line such as "
        // Search Method: Fast" count.
        for (const std::string& l : solid->MetaData)
            if (l == line) return true;
        return false;
    }
    std::string Lines() const
    {
        std::string s;
        for (const std::string& l : solid->MetaData) s += "[" + l + "]\n";
        return s;
    }

    TParticles particles;
    std::unique_ptr<TSolid> solid;
};

// The closing newline lets a test append its [MOD] section directly.
const char* const Base_Ini = "[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=9\nVERTICAL_DENSITY=5\n";

}  // namespace

TEST_F(SolidBuildEstimators, EveryCodeBuildsASolid)
{
    struct Case {
        int code;
        const char* options;  // MOD keys and other sections
        const char* line;     // a description line the solid carries
    };
    const Case cases[] = {
        {5, "DWEIGHT_FLAVOR=3\nDWEIGHT_STRENGTH=1\nDWEIGHT_DIRECTION=45\n", "  Strength: Moderate"},
        {8, "IDW_SEARCH_METHOD=0\nIDW_HORIZONTAL_EXPONENT=2\nIDW_VERTICAL_EXPONENT=3\nIDW_MAX_POINTS=8\n"
            "IDW_MAX_POINTS_BH=2\n",
         "  Search Method: Fast"},
        {8, "IDW_SEARCH_METHOD=1\nIDW_HORIZONTAL_EXPONENT=2\nIDW_VERTICAL_EXPONENT=2\nIDW_HOR_INCREMENT=5\n"
            "IDW_VERT_INCREMENT=5\nIDW_SEARCH_RADIUS_DISTANCE=200\n",
         "  Search Method: Closest Within Sector"},
        {8, "IDW_SEARCH_METHOD=2\nIDW_HORIZONTAL_EXPONENT=2\nIDW_VERTICAL_EXPONENT=2\n", "  Search Method: All Points"},
        {14, "", "Method: Highest Probability"},
        {16, "[VARIO]\nAUTOMATIC_SAMPLING=1\n", "  Kriging Neighbors: 16"},
        {17, "[TREND_SOLID]\nORDER=1\n", "Method: Trend Solid"},
        {18, "[TREND_SOLID_RESIDUALS]\nORDER=1\n", "Method: Trend Solid Residuals"},
        {19, "IDWL_LAYER_HEIGHT=6\nIDWL_EXPONENT=1\n", "Method: Inverse Distance Layered"},
        {21, "", "Method: Radial Basis Function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.options);
        // The options follow the ALGORITHM line, so bare keys land in [MOD]; an option text that
        // starts with a section header, such as [VARIO], leaves [MOD] first.
        Open_Project(std::string(Base_Ini) + "[MOD]\nALGORITHM=" + std::to_string(c.code) + "\n" + c.options);
        log.lines.clear();
        const std::string file = tmp.file("c" + std::to_string(c.code) + ".VnMod");
        ASSERT_TRUE(Build(c.code, file)) << log.Joined();
        ASSERT_TRUE(solid);
        EXPECT_TRUE(Has_Line(c.line)) << Lines();
        TSolid back;
        std::string name = file;
        ASSERT_TRUE(back.Load_Model(name, true));
        int defined = 0;
        for (std::size_t i = 0; i < back.Model.Count(); ++i) {
            EXPECT_TRUE(std::isfinite(back.Model.Values()[i]));
            // Undefined voxels hold a huge negative number that is still finite, so the isfinite
            // check lets them pass. Counting values above -1e26 makes a solid made of nothing but
            // undefined voxels fail.
            defined += back.Model.Values()[i] > -1e26f;
        }
        EXPECT_GT(defined, 0);
    }
}

TEST_F(SolidBuildEstimators, DirectionalWeightingFlavoursBesideEachOther)
{
    // Flavours 0 to 2 are biased-path weighting, flavour 3 the directional estimator: both
    // families build code 5 side by side.
    for (const char* flavor : {"0", "1", "3"}) {
        Open_Project(std::string(Base_Ini) + "[MOD]\nALGORITHM=5\nDWEIGHT_FLAVOR=" + flavor + "\n");
        EXPECT_TRUE(Build(5, tmp.file("d.VnMod"))) << flavor << "\n" << log.Joined();
    }
}

TEST_F(SolidBuildEstimators, OneAndEveryWorkerGiveTheSameSolid)
{
    for (const auto& [code, options] : std::vector<std::pair<int, std::string>>{
             {16, "[VARIO]\nAUTOMATIC_SAMPLING=1\n"}, {21, ""}, {14, ""}, {19, "IDWL_LAYER_HEIGHT=6\n"}}) {
        // The project is opened once per code, so both worker counts build from identical
        // settings.
        Open_Project(std::string(Base_Ini) + "[MOD]\nALGORITHM=" + std::to_string(code) + "\n" + options);
        std::vector<float> first;
        for (int workers : {1, 0}) {
            Configure_Thread_Pool(workers);
            ASSERT_TRUE(Build(code, tmp.file("w.VnMod"))) << log.Joined();
            // The values are copied out because the next Build reuses solid.
            std::vector<float> v(solid->Model.Values(), solid->Model.Values() + solid->Model.Count());
            if (first.empty()) first = v;
            else EXPECT_EQ(std::memcmp(first.data(), v.data(), v.size() * sizeof(float)), 0) << code;
        }
    }
}

TEST_F(SolidBuildEstimators, ColourSolidChannelByChannel)
{
    Open_Project(std::string(Base_Ini) + "[MOD]\nALGORITHM=12\n");
    particles.Initialize(XYZG_Particles);
    const int colours[3] = {0x0000FF, 0x12AB34, 0xFFFFFF};
    for (int i = 0; i < 30; ++i)
        particles.Add_XYZG(i, (i * 37) % 100, (i * 13) % 50, (i * 7) % 10, colours[i % 3]);
    particles.Finalize(0, false, true, "");
    // The temp folder may already hold matching names, so the files are counted before the build
    // and the count is compared afterwards.
    int channel_files = 0;
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder())) {
        const std::string n = e.path().filename().string();
        channel_files += n.find("RED") != std::string::npos || n.find("GREEN") != std::string::npos ||
                         n.find("BLUE") != std::string::npos;
    }
    const std::string file = tmp.file("colour.VnMod");
    ASSERT_TRUE(Model_Solid_From_Points(1, Color_Flavor, particles, false, "", file, 12, solid, nullptr)) << log.Joined();
    TSolid back;
    std::string name = file;
    ASSERT_TRUE(back.Load_Model(name, true));
    // Closest point: every voxel holds one of the three colours exactly.
    for (std::size_t i = 0; i < back.Model.Count(); ++i) {
        const float v = back.Model.Values()[i];
        // Exact equality works because a float holds every whole number up to 16777216, and the
        // largest colour, 0xFFFFFF, is 16777215. A blend of two points, or channels taken from
        // different points, would give a fourth value.
        EXPECT_TRUE(v == colours[0] || v == colours[1] || v == colours[2]) << v;
    }
    int after = 0;
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder())) {
        const std::string n = e.path().filename().string();
        after += n.find("RED") != std::string::npos || n.find("GREEN") != std::string::npos ||
                 n.find("BLUE") != std::string::npos;
    }
    EXPECT_EQ(after, channel_files);  // the channel solids are gone
}
