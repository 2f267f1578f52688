// Stereonet points of the fracture logs: enabled boreholes only, depth order, the pole under
// either direction rule, one borehole alone, and the fixed or per-fracture line type.

#include "datasheet/Orientation_Extract.h"

#include "core/Stereo_Projection.h"
#include "settings/Settings.h"
#include "tests/datasheet/Borehole_Env.h"

#include <cmath>
#include <numbers>

namespace {
// The table rows hold degrees, while the particles hold radians.
constexpr double Rad = std::numbers::pi / 180.0;
}

class FractureStereonet : public BoreholeParticles {
protected:
    // Stores four fractures and then opens the data, so a test must call this before extracting.
    // Borehole b1 gets depth 50 before depth 10, so insertion order cannot pass for depth order,
    // and b3 is the disabled borehole.
    void Fractures()
    {
        const std::string b1s = std::to_string(b1), b2s = std::to_string(b2), b3s = std::to_string(b3);
        Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius, Aperture, Color) VALUES (" + b1s +
            ", 50, 120, 30, 1, 0, 255), (" + b1s + ", 10, 200, 60, 1, 0, 65280), (" + b2s + ", 20, 0, 90, 1, 0, 7), (" +
            b3s + ", 5, 10, 10, 1, 0, 9)");
        Open();
    }
};

TEST_F(FractureStereonet, EnabledBoreholesInDepthOrder)
{
    Fractures();
    // With the fixed line switched off, thickness and style come from these settings and the
    // colour from each fracture, so they must be written before the extraction.
    Write_Opt_Int(nullptr, "STEREO", "GREAT_CIRCLE_THICKNESS", 3);
    Write_Opt_Int(nullptr, "STEREO", "GREAT_CIRCLE_LINE_TYPE", int(psDot));
    for (const bool strike : {false, true}) {
        SCOPED_TRACE(strike);
        TParticles p;
        ASSERT_TRUE(Fractures_To_Stereonet_Particles(0, strike, true, false, 0, false, LType{}, p));
        ASSERT_EQ(p.Population, 3) << "the disabled borehole is left out";
        EXPECT_EQ(p.ID.Dat, (std::vector<std::int32_t>{b1, b1, b2}));
        // Depths ascend within a borehole, not across the whole list, so b2's 20 follows b1's 50.
        EXPECT_EQ(p.D3.Dat, (std::vector<double>{10, 50, 20}));
        // Azimuth 200 becomes 110 under the strike rule and 20 otherwise. Results are not wrapped
        // into 0 to 360: azimuth 0 gives -90 or -180.
        const double turn = strike ? 90 : 180;
        const double azimuths[] = {200, 120, 0}, dips[] = {60, 30, 90};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p.Azi1.Dat[i], (azimuths[i] - turn) * Rad, 1e-12);
            EXPECT_NEAR(p.Dip1.Dat[i], dips[i] * Rad, 1e-12);
            // Projecting the stored angles again ties X3 and Y3 to Azi1 and Dip1.
            const TStereo_Point at = Stereo_Project(p.Azi1.Dat[i], p.Dip1.Dat[i], true);
            EXPECT_NEAR(p.X3.Dat[i], at.X, 1e-9);
            EXPECT_NEAR(p.Y3.Dat[i], at.Y, 1e-9);
        }
        EXPECT_EQ(p.Color.Dat, (std::vector<std::int32_t>{65280, 255, 7}));
        EXPECT_EQ(p.Thickness.Dat, (std::vector<std::int32_t>{3, 3, 3}));
        EXPECT_EQ(p.Style.Dat, (std::vector<std::int32_t>{psDot, psDot, psDot}));
    }
}

TEST_F(FractureStereonet, OneBoreholeAndAFixedLine)
{
    Fractures();
    TParticles p;
    ASSERT_TRUE(Fractures_To_Stereonet_Particles(0, false, false, true, b2, true, LType{psDash, 2, 99, 0}, p));
    ASSERT_EQ(p.Population, 1);
    EXPECT_EQ(p.ID.Dat[0], b2);
    // The fixed line's colour 99 replaces the fracture's own 7.
    EXPECT_EQ(p.Color.Dat[0], 99);
    EXPECT_EQ(p.Thickness.Dat[0], 2);
    EXPECT_EQ(p.Style.Dat[0], psDash);
    // A vertical fracture's pole lies on the rim of the equal-angle net too.
    EXPECT_NEAR(std::hypot(p.X3.Dat[0] - 500, p.Y3.Dat[0] - 500), 500, 1e-9);
    // The disabled borehole alone gives nothing, and that is no failure.
    ASSERT_TRUE(Fractures_To_Stereonet_Particles(0, false, false, true, b3, true, LType{}, p));
    // The particles still held one point from the call before, so zero also shows that old results
    // are dropped.
    EXPECT_EQ(p.Population, 0);
}
