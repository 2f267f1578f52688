// The lighting dial and levels: markers of the stored defaults, the directions read back from
// marker pixels, the dial circle, the luster clamp and the presets' levels.

#include "Zembra3D/Light_Dial.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Light_Dial, Markers_And_Directions)
{
    TNewLights l;
    Load_Light_Settings(nullptr, l);
    int x = 0, y = 0;
    Direction_To_Marker(l.LightAbove.Position, x, y);
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 33);
    Direction_To_Marker(l.LightBelow.Position, x, y);
    EXPECT_EQ(x, 119);
    EXPECT_EQ(y, 33);

    // The pixel-derived direction of the default upper marker.
    float p[4];
    Marker_To_Direction(33, 33, true, p);
    EXPECT_NEAR(p[0], -0.5733, 1e-4);
    EXPECT_NEAR(p[1], 0.5853, 1e-4);
    EXPECT_NEAR(p[2], 0.5733, 1e-4);
    EXPECT_EQ(p[3], 0);
    Marker_To_Direction(119, 33, false, p);
    EXPECT_NEAR(p[1], -0.5853, 1e-4);

    struct Case {
        float east, up, north;
        int x, y;
    } cases[] = {
        {0, 1, 0, 76, 76},      // straight overhead: the centre
        {0, 0, 1, 76, 1},       // north on the horizon: the top of the dial
        {1, 0, 0, 151, 76},     // east: the right edge
        {0, 0, -1, 76, 151},    // south: the bottom
        {0, 3, 0, 76, 76},      // a hand-edited up beyond 1 is straight up, not NaN
    };
    for (const Case& c : cases) {
        const float pos[4] = {c.east, c.up, c.north, 0};
        Direction_To_Marker(pos, x, y);
        EXPECT_EQ(x, c.x) << c.east << " " << c.up << " " << c.north;
        EXPECT_EQ(y, c.y) << c.east << " " << c.up << " " << c.north;
    }
    // The centre marker reads back as straight overhead.
    Marker_To_Direction(76, 76, true, p);
    EXPECT_FLOAT_EQ(p[1], 1);

    EXPECT_TRUE(Inside_Dial(76, 1));
    EXPECT_TRUE(Inside_Dial(151, 76));
    EXPECT_FALSE(Inside_Dial(1, 1));
    EXPECT_FALSE(Inside_Dial(152, 76));
}

TEST(Light_Dial, Luster_And_Levels)
{
    TNewLights l;
    Load_Light_Settings(nullptr, l);
    struct Case {
        int typed, kept;
        float specular, shininess;
    } cases[] = {{0, 0, 0, 8}, {100, 100, 1, 80}, {250, 100, 1, 80}, {-5, 0, 0, 8}, {50, 50, 0.5f, 44}};
    for (const Case& c : cases) {
        EXPECT_EQ(Set_Luster(l, c.typed), c.kept);
        EXPECT_FLOAT_EQ(l.SurfaceSpecular, c.specular);
        EXPECT_FLOAT_EQ(l.SurfaceShininess, c.shininess);
    }

    // "Directional - Dark": both lights' ambient 0 and diffuse 0.25; specular untouched.
    const TLight_Preset& dark = Light_Presets[3];
    EXPECT_STREQ(dark.Caption, "Directional - Dark");
    Set_Ambient_Level(l, dark.Ambient);
    Set_Diffuse_Level(l, dark.Diffuse);
    for (const TLightRec* r : {&l.LightAbove, &l.LightBelow}) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(r->ambient[k], 0);
            EXPECT_FLOAT_EQ(r->diffuse[k], 0.25f);
            EXPECT_FLOAT_EQ(r->specular[k], 1);
        }
        EXPECT_FLOAT_EQ(r->ambient[3], 1);
    }
}
