// The lithology estimators through the build driver: codes 13 and 15 build solids whose every
// value is one of the points' codes, the input filter, the shipped list of percentages as
// Python's struct reads it, and the codes 4..23 that still report themselves as not built.

#include "Solid_Build_Env.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Lateral_Estimators.h"
#include "modelling/Solid_Modeler.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

namespace {

class LithoBuild : public Solid_Build_Env {
protected:
    void SetUp() override
    {
        Solid_Build_Env::SetUp();
        dna->Set_Tables_Folder(Shipped_Tables());
    }
    // Scattered points over X 0..100, Y 0..50, Z 0..10 with codes 1..4.
    void Make_Points(int n = 60)
    {
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> u(0, 1);
        particles.Initialize(XYZG_Particles);
        for (int i = 0; i < n; ++i)
            particles.Add_XYZG(i, 100 * u(rng), 50 * u(rng), 10 * u(rng), 1 + i % 4);
        particles.Finalize(0, false, true, "");
    }
    bool Build(int algorithm, const std::string& file)
    {
        return Model_Solid_From_Points(1, Lithologic_Flavor, particles, false, "", file, algorithm, solid, nullptr);
    }
    TParticles particles;
    std::unique_ptr<TSolid> solid;
};

// Nulls stay null, so that only the estimators' own values are seen.
const char* const Base_Ini = "[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=11\nVERTICAL_DENSITY=6\n[NULL]\nSET_UNDEFINED_TO_NULL=1\n";

}  // namespace

TEST_F(LithoBuild, LateralCodesBuildFromTheCodesGiven)
{
    for (int code : {13, 15, 20}) {
        Open_Project(Base_Ini);
        Make_Points();
        ASSERT_TRUE(Build(code, tmp.file("l.VnMod"))) << code << "\n" << log.Joined();
        std::set<float> seen;
        for (std::size_t i = 0; i < solid->Model.Count(); ++i)
            if (!TSolid::Is_Null(solid->Model.Values()[i])) seen.insert(solid->Model.Values()[i]);
        EXPECT_EQ(seen, (std::set<float>{1, 2, 3, 4})) << code;
        // The input filter keeps 2..3 only.
        Open_Project(std::string(Base_Ini) +
                     "[LITHOMOD]\nG_INPUT_FILTER=1\nG_INPUT_FILTER_MIN=2\nG_INPUT_FILTER_MAX=3\n");
        Make_Points();
        ASSERT_TRUE(Build(code, tmp.file("f.VnMod"))) << code;
        seen.clear();
        for (std::size_t i = 0; i < solid->Model.Count(); ++i)
            if (!TSolid::Is_Null(solid->Model.Values()[i])) seen.insert(solid->Model.Values()[i]);
        // Tri-layering passes the range on but never applies it.
        const std::set<float> kept = code == 20 ? std::set<float>{1, 2, 3, 4} : std::set<float>{2, 3};
        EXPECT_EQ(seen, kept) << code;
    }
}

TEST_F(LithoBuild, ShippedPercentagesAsPythonReadsThem)
{
    TLateral_Blending m;
    const std::string file = Shipped_Tables() + Litho_Randoms_File;
    ASSERT_TRUE(m.Load_Randoms(file));
    std::string out;
    ASSERT_TRUE(Python("import struct\nd = open('" + file +
                           "', 'rb').read()\nassert len(d) == 4004, len(d)\n"
                           "v = struct.unpack('<1001i', d)\nassert min(v) >= 34 and max(v) <= 89\n"
                           "print(' '.join(map(str, v)))\n",
                       out))
        << out;
    std::istringstream in(out);
    for (std::size_t i = 0; i < m.Randoms.size(); ++i) {
        int v = 0;
        in >> v;
        EXPECT_EQ(v, m.Randoms[i]) << i;
    }
}

TEST_F(LithoBuild, CodesNotBuiltYetFailAsSuch)
{
    // Every code of 4..23 either builds or fails naming itself; never a false success.
    struct Case {
        int code;
        const char* ini;
        bool builds;
    };
    for (const Case& c : {Case{4, "", true}, Case{5, "DWEIGHT_FLAVOR=0\n", true}, Case{5, "DWEIGHT_FLAVOR=1\n", true}, Case{7, "", false}, Case{8, "", false},
                          Case{9, "", true}, Case{10, "", true}, Case{12, "", true}, Case{13, "", true},
                          Case{14, "", false}, Case{15, "", true}, Case{16, "", false}, Case{17, "", false},
                          Case{18, "", false}, Case{20, "", true}, Case{21, "", false}, Case{22, "", true},
                          Case{23, "", true}}) {
        Open_Project(std::string(Base_Ini) + "[MOD]\n" + c.ini);
        Make_Points();
        log.lines.clear();
        TScriptedDialogs dialogs;
        if (!c.builds) dialogs.Expect(TDialogKind::dkMessage, "Model interpolation failed.", mrOk);
        const bool built = Build(c.code, tmp.file("c.VnMod"));
        // A code another family has built since is fine; a code that builds must say so.
        if (built) {
            EXPECT_TRUE(c.builds || dialogs.Pending() == 1u) << c.code;
            continue;
        }
        EXPECT_FALSE(c.builds) << c.code << "\n" << log.Joined();
        EXPECT_TRUE(log.Has("Error: " + Solid_Algorithm_Name(c.code) + " is not built yet.")) << c.code << "\n"
                                                                                               << log.Joined();
    }
}
