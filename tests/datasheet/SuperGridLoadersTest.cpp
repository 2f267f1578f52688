// The datasheet point loaders: minimum counts, constant elevations, resampling of paths and the
// shortfall message of the profile loaders.
#include "datasheet/SuperGrid_Loaders.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes small datasheets to a temporary folder, loads them into a TParticles and compares the
// points in order. Xyz_File makes the input, Points turns the particle arrays into a list, and
// Expect_Path compares that list with the wanted one. The table of resampling cases skips the file
// and fills a TXYZ_Loader directly, so that exact points can be given. Units are the same on
// saving and loading, so numbers should come back unconverted.
class SuperGridLoaders : public Gator_Env {
protected:
    // Data columns start at 2. The counter puts a new number in the file name on each call, so a
    // second file in one test does not overwrite the first.
    std::string Xyz_File(const std::vector<std::vector<std::string>>& rows)
    {
        TSuperGrid g;
        g.Unitz.XY_Units = XY_LCS_Meters;
        g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        Fill(g, rows);
        const std::string file = tmp.dir() + "pts" + std::to_string(++files) + ".vndat";
        // EXPECT, not ASSERT: a fatal assertion needs a function that returns void.
        EXPECT_TRUE(g.XML_Save(file, false));
        return file;
    }
    // Goes by Population and not by the length of the arrays, so entries past the population are
    // not compared.
    static std::vector<xyz_type> Points(const TParticles& p)
    {
        std::vector<xyz_type> out;
        for (int i = 0; i < p.Population; ++i) {
            const auto k = static_cast<std::size_t>(i);
            out.push_back({p.X3.Dat[k], p.Y3.Dat[k], p.Z3.Dat[k]});
        }
        return out;
    }
    std::string Joined() const
    {
        std::string out;
        for (const std::string& l : log.Lines) out += l + "\n";
        return out;
    }
    int files = 0;
};

void Expect_Path(const std::vector<xyz_type>& got, const std::vector<xyz_type>& want)
{
    // Must be fatal, since the loop indexes both lists by the wanted size. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << i;
        EXPECT_NEAR(got[i].Z, want[i].Z, 1e-9) << i;
    }
}

}  // namespace

TEST_F(SuperGridLoaders, MinimumCountAndConstantElevation)
{
    const std::string file = Xyz_File({{"1", "2", "3"}, {"4", "5", "6"}});
    TParticles p;
    // The fifth argument is the minimum count: two points against three makes the load fail, yet
    // both points stay in p.
    EXPECT_FALSE(Load_Particles_From_Datasheet(file, p, false, 0, 3, false, false, 0, XY_LCS_Meters, Linear_Meters));
    EXPECT_EQ(p.Population, 2);
    ASSERT_TRUE(Load_Particles_From_Datasheet(file, p, false, 0, 1, false, false, 0, XY_LCS_Meters, Linear_Meters));
    Expect_Path(Points(p), {{1, 2, 3}, {4, 5, 6}});
    // With the constant elevation on, 10 replaces the 3 and 6 of the file. The same p is loaded
    // again and still holds two points, so a load replaces what was there.
    ASSERT_TRUE(Load_Particles_From_Datasheet(file, p, true, 10, 1, false, false, 0, XY_LCS_Meters, Linear_Meters));
    Expect_Path(Points(p), {{1, 2, 10}, {4, 5, 10}});
}

TEST_F(SuperGridLoaders, ResamplingAPath)
{
    struct TCase {
        std::vector<xyz_type> in;
        bool anchored;
        std::vector<xyz_type> out;
    };
    // The points put in are 0.4 apart, measured from the start of each leg, and the original ends
    // are kept: a leg of 1 gives 0.4 and 0.8, then a short step to 1. Legs of 0.3 get nothing.
    // Anchoring puts a copy of the first point at elevation 0 in front, even where it coincides
    // with that point, and does not fill the gap between the two.
    const TCase cases[] = {
        {{{0, 0, 0}, {1, 0, 0}}, false, {{0, 0, 0}, {0.4, 0, 0}, {0.8, 0, 0}, {1, 0, 0}}},
        {{{0, 0, 0}, {1, 0, 0}}, true, {{0, 0, 0}, {0, 0, 0}, {0.4, 0, 0}, {0.8, 0, 0}, {1, 0, 0}}},
        {{{0, 0, 0}, {0.3, 0, 0}, {0.6, 0, 0}}, false, {{0, 0, 0}, {0.3, 0, 0}, {0.6, 0, 0}}},
        // A leg of exactly two spacings gets one point between, none on top of its end.
        {{{5, 5, 1}, {5, 5, 1.8}}, true, {{5, 5, 0}, {5, 5, 1}, {5, 5, 1.4}, {5, 5, 1.8}}},
    };
    for (const TCase& c : cases) {
        TXYZ_Loader l(0, nullptr, false);
        l.Particles.Initialize(XYZ_Particles);
        for (const xyz_type& q : c.in) l.Particles.Add_XYZ(7, q);
        l.Resample_Anchored = c.anchored;
        l.Resample_Points();
        Expect_Path(Points(l.Particles), c.out);
        // The points went in with ID 7; after resampling the original ones carry -1 as well as the
        // added ones.
        for (int i = 0; i < l.Particles.Population; ++i) EXPECT_EQ(l.Particles.ID.Dat[static_cast<std::size_t>(i)], -1);
    }
    // Through the file: resample on.
    const std::string file = Xyz_File({{"0", "0", "0"}, {"1", "0", "0"}});
    TParticles p;
    ASSERT_TRUE(Load_Particles_From_Datasheet(file, p, false, 0, 1, true, false, 0, XY_LCS_Meters, Linear_Meters));
    // The same leg as the first case: 0, 0.4, 0.8 and 1.
    EXPECT_EQ(p.Population, 4);
}

TEST_F(SuperGridLoaders, ProfileLoadersNeedOnePoint)
{
    TSuperGrid g;
    g.Define_Column(2, "Distance", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(3, "Elevation", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(4, "Resistivity", ctTEXT, Units_Undefined, taRightJustify);
    ASSERT_TRUE(g.XML_Save(tmp.dir() + "empty.vndat", false));
    TParticles p;
    // Cleared so that the message found below comes from this load.
    log.Lines.clear();
    EXPECT_FALSE(Load_Resistivity_From_Datasheet(tmp.dir() + "empty.vndat", p, Linear_Meters, Linear_Meters));
    EXPECT_TRUE(log.Has_Line_Containing("This program requires at least 1 data point.")) << Joined();

    Fill(g, {{"0", "100", "12"}, {"50", "98", "30"}});
    ASSERT_TRUE(g.XML_Save(tmp.dir() + "line.vndat", false));
    ASSERT_TRUE(Load_Resistivity_From_Datasheet(tmp.dir() + "line.vndat", p, Linear_Meters, Linear_Meters));
    // Distance, elevation and resistivity land in X, Y and Z.
    Expect_Path(Points(p), {{0, 100, 12}, {50, 98, 30}});
    ASSERT_TRUE(Load_Profile_Polygon_From_Datasheet(tmp.dir() + "line.vndat", p, Linear_Meters, Linear_Meters));
    // The polygon loader takes the same file but leaves the third column out: Z is 0, although p
    // held 12 and 30 before.
    Expect_Path(Points(p), {{0, 100, 0}, {50, 98, 0}});
}
