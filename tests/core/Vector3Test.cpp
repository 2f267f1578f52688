/*
 * Checks the vector, angle, color, text and texture helpers with inputs whose answers can be
 * worked by hand. Exact results are compared for equality or with a tolerance of 0; the others
 * allow for rounding. Output variables may start at impossible values such as -1, which shows
 * whether a failed call left them alone. The number format is shared program state, so the test
 * that changes it puts it back at once.
 */
#include "DialogRecorder.h"

#include "core/Conversions.h"
#include "core/List_Errors.h"
#include "core/Vector3.h"
#include "core/XYPointList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance applies to each component; 0 demands equality, since EXPECT_NEAR accepts a
// difference equal to its limit.
void Expect_Vector(const TVector3& v, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(v.X, x, tol);
    EXPECT_NEAR(v.Y, y, tol);
    EXPECT_NEAR(v.Z, z, tol);
}

} // namespace

TEST(Vector3, NormalizingAndReferences)
{
    // A zero vector has no direction. The fallback is (1, 1, 1), so the result cannot be relied on
    // to have length 1.
    const TVector3 ones = Normalize_Vector3({0, 0, 0});
    Expect_Vector(ones, 1, 1, 1, 0);
    Expect_Vector(Normalize_Vector3({3, 0, 4}), 0.6, 0, 0.8);
    const TFVector3 f = Normalize_FVector3({0, 0, 0});
    EXPECT_EQ(f.X, 1.0f);
    EXPECT_NEAR(Normalize_FVector3({0, 3, 4}).Z, 0.8f, 1e-7);

    const double s = 1 / Square_Root_Of_3;
    EXPECT_DOUBLE_EQ(Square_Root_Of_3, std::sqrt(3.0));
    TVector3 r{};
    // Both directions lie along (1, 1, 1), the reference used for (1, 0, 0) below, so a different
    // one is needed whatever their length or sign.
    for (const TVector3& d : {TVector3{2, 2, 2}, TVector3{-1, -1, -1}}) {
        Non_Parallel_Reference(r, d);
        Expect_Vector(r, 0.9 * s, 0.5 * s, 0.7 * s);
    }
    Non_Parallel_Reference(r, {1, 0, 0});
    Expect_Vector(r, s, s, s);

    // The zero tests have a tolerance: 1e-7 of either sign still counts as zero, 2e-7 does not.
    EXPECT_TRUE(Vector3_Is_Zero({1e-7, -1e-7, 0}));
    EXPECT_FALSE(FVector3_Is_Zero({0, 2e-7f, 0}));
    EXPECT_TRUE(Vector3_Same({1, 2, 3}, {1, 2, 3.00000001}));
    EXPECT_TRUE(Vector3_Opposite({1, 2, 3}, {-1, -2, -3}));
    EXPECT_TRUE(FVector3_Opposite({1, 2, 3}, {-1, -2, -3}));
    TVector3 v = Make_Vector3(1, 2, 3);
    v.Zero();
    Expect_Vector(v, 0, 0, 0, 0);
    Vector3_Ones(v);
    Expect_Vector(Scale_Vector3(v, 2), 2, 2, 2, 0);
    Expect_Vector(Vector3_Cross({1, 0, 0}, {0, 1, 0}), 0, 0, 1, 0);
    EXPECT_EQ(To_FVector3({0.1, 0, 0}).X, 0.1f);
}

TEST(Vector3, NormalsAreasAndTurns)
{
    // The second triangle is the first with two corners exchanged, so its plain normal (0, 1, 0)
    // has to be flipped to point down.
    for (const auto& tri : {std::array<TVector3, 3>{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
                            std::array<TVector3, 3>{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}},
                            std::array<TVector3, 3>{{{0, 0, 0}, {1, 2, 0}, {0, 5, 1}}}}) {
        const TFVector3 down = Plane_Normal_F_Down(tri[0], tri[1], tri[2]);
        EXPECT_LE(down.Y, 0);
        EXPECT_NEAR(std::sqrt(down.X * down.X + down.Y * down.Y + down.Z * down.Z), 1, 1e-6);
    }
    // Exchanging two corners turns the normal over.
    const TVector3 n1 = Plane_Normal({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const TVector3 n2 = Plane_Normal({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
    Expect_Vector(n1, 0, -1, 0);
    Expect_Vector(n2, 0, 1, 0);
    // The cross product is zero here, so the fallback of ones comes back and Y is positive in
    // spite of the downward rule.
    const TFVector3 c = Plane_Normal_F_Down({0, 0, 0}, {1, 1, 1}, {2, 2, 2});  // collinear
    EXPECT_EQ(c.X, 1.0f);
    EXPECT_EQ(c.Y, 1.0f);
    const TFVector3 df = Plane_Normal_DF(0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(df.Y, -1.0f);
    EXPECT_EQ(FPlane_Normal({0, 0, 0}, {1, 0, 0}, {0, 0, 1}).Y, -1.0f);

    EXPECT_DOUBLE_EQ(Triangle_Area_Vector3({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5);
    EXPECT_DOUBLE_EQ(Triangle_Area_Vector3({5, 5, 5}, {6, 5, 5}, {5, 6, 5}), 0.5);
    EXPECT_EQ(Triangle_Area_Vector3({1, 1, 1}, {2, 2, 2}, {3, 3, 3}), 0);

    // The first angle turns about Y and takes +X to -Z; the second turns about X and takes +Y to
    // +Z.
    const TFVector3 t = Rotate_Vector3_YX({1, 0, 0}, M_PI / 2, 0);
    EXPECT_NEAR(t.X, 0, 1e-7);
    EXPECT_NEAR(t.Z, -1, 1e-7);
    const TFVector3 t2 = Rotate_Vector3_YX({0, 1, 0}, 0, M_PI / 2);
    EXPECT_NEAR(t2.Z, 1, 1e-7);
    // Heights are stretched about the Y of the last argument: 10 + 2 * (12 - 10) = 14.
    Expect_Vector(Exaggerate_Y({1, 12, 3}, 2, {0, 10, 0}), 1, 14, 3);
}

TEST(Vector3, DirectionsAndText)
{
    struct Case {
        double x, y, z, azimuth, plunge;
    };
    // Azimuth runs clockwise from +Y and plunge is positive towards +Z; the vertical vector gets
    // azimuth 0.
    for (const Case& c : {Case{0, -1, 0, 180, 0}, Case{1, 0, 0, 90, 0}, Case{-1, -1, 0, 225, 0},
                          Case{0, 0, 5, 0, 90}, Case{-1, 1, 0, 315, 0}, Case{0, 2, -2, 0, -45}}) {
        double az = -1, pl = -1;
        ASSERT_TRUE(Vector3_Azimuth_Plunge(c.x, c.y, c.z, az, pl));
        EXPECT_NEAR(az, c.azimuth, 1e-9) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(pl, c.plunge, 1e-9) << c.x << "," << c.y << "," << c.z;
    }
    double az = -1, pl = -1;
    EXPECT_FALSE(Vector3_Azimuth_Plunge(0, 0, 0, az, pl));
    EXPECT_EQ(az, -1);

    double x = 0, y = 0, z = 0;
    // Degrees here, radians in the polar calls below: x = cos 30 * sin 90 and z = sin 30.
    Direction_Cosines(90, 30, x, y, z);
    EXPECT_NEAR(x, std::cos(M_PI / 6), 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    Polar_To_Vector(M_PI / 2, M_PI / 2, 2, x, y, z);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    Polar_XY(0, 3, x, y);
    EXPECT_NEAR(y, 3, 1e-12);

    const TFormatSettings saved = User_Format;
    TFormatSettings comma = saved;
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    Set_User_Format(comma);
    const std::string text = Vector3_To_Text({1.5, 2, -3.25});
    Set_User_Format(saved);
    // The components are written in the order X, Z, Y.
    EXPECT_EQ(text, "1,5\t-3,25\t2");
}

TEST(Vector3, ScalarsAndWords)
{
    EXPECT_EQ(Clamp_Real(5, 0, 1), 1);
    EXPECT_EQ(Clamp_Real(-5, 0, 1), 0);
    EXPECT_EQ(Clamp_Real(0.5, 0, 1), 0.5);
    struct Wrap {
        double in, out;
    };
    // Turns come off above 360 and are added below 0, so 720 ends at 360 but -360 ends at 0.
    for (const Wrap& w : {Wrap{-30, 330}, Wrap{725, 5}, Wrap{720, 360}, Wrap{360, 360}, Wrap{-360, 0},
                          Wrap{360010, 10}, Wrap{-360010, 350}})
        EXPECT_NEAR(Wrap_Azimuth(w.in), w.out, 1e-6) << w.in;
    struct Pow {
        int n, p;
    };
    for (const Pow& p : {Pow{0, 1}, Pow{1, 1}, Pow{2, 2}, Pow{3, 4}, Pow{1000, 1024}, Pow{-5, 1}})
        EXPECT_EQ(Next_Power_Of_Two(p.n), p.p) << p.n;

    struct Cut {
        const char* in;
        const char* word;
        const char* rest;
    };
    // Leading tabs and control characters are skipped like spaces, and the separator after the
    // word is removed with it.
    for (const Cut& c : {Cut{"  abc def", "abc", "def"}, Cut{"abc", "abc", ""}, Cut{"abc\tdef ghi", "abc", "def ghi"},
                         Cut{"\t\x01 x", "x", ""}, Cut{"", "", ""}}) {
        std::string t = c.in;
        EXPECT_EQ(Cut_First_Word(t), c.word) << c.in;
        EXPECT_EQ(t, c.rest) << c.in;
    }
    int a = 1, b = 2, cc = 3, d = 4, e = 5, f = 6;
    int *pa = &a, *pb = &b, *pc = &cc, *pd = &d, *pe = &e, *pf = &f;
    // The pointers trade targets while the integers stay put: *pa, *pb and *pc now read 4, 5 and
    // 6, checked in one sum.
    Swap_Pointer_Triples(pa, pb, pc, pd, pe, pf);
    EXPECT_EQ(*pa + 10 * *pb + 100 * *pc, 4 + 50 + 600);
    EXPECT_EQ(*pd, 1);
}

TEST(Colors, IntegerAndTextForms)
{
    const T3DColor red = Int_To_3DColor(255);
    EXPECT_TRUE(red.Equal({1, 0, 0, 1}));
    // Red sits in the lowest byte, and the highest byte does not affect the color.
    EXPECT_TRUE(Int_To_3DColor(0x7F00FF00).Equal(Int_To_3DColor(0x00FF00)));
    EXPECT_EQ(Color_Rgb_Part(0x7F123456), 0x123456);
    // 0.5 * 255 = 127.5 has to round up to 128 (0x80); truncation would give 0x7F.
    EXPECT_EQ(T3DColor_To_Int({0.5f, 0.5f, 0.5f, 1}), 0x808080);
    EXPECT_EQ(T3DColor_To_Int(Int_To_3DColor(0x123456)), 0x123456);
    T3DColor c{};
    c.FromIntColor(0xFF0000);
    EXPECT_EQ(c.ToIntColor(), 0xFF0000);
    // Equal tells -0.0 from 0.0, which a plain == on floats would not.
    EXPECT_FALSE((T3DColor{-0.0f, 0, 0, 1}).Equal({0.0f, 0, 0, 1}));
    EXPECT_EQ(T3DColor_To_Str(Int_To_3DColor(65280)), "65280");
    EXPECT_EQ(T3DColor_To_Str({NAN, 0, 0, 1}), "0");
    EXPECT_NEAR(Color_Distance({0, 0, 0, 1}, 1, 0, 0), 255, 1e-9);
    EXPECT_EQ(Color_Distance({0.2f, 0.4f, 0.6f, 1}, 0.2f, 0.4f, 0.6f), 0);

    TDialog_Recorder dialogs;
    // Parsing stops after the first word, and a negative number gives No_3DColor without a dialog.
    EXPECT_TRUE(Str_To_3DColor("  65280 more words").Equal(Int_To_3DColor(0x00FF00)));
    EXPECT_TRUE(Str_To_3DColor("-5").Equal(No_3DColor));
    EXPECT_TRUE(Str_To_3DColor("$FF").Equal(red));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(Str_To_3DColor("green 5").Equal(No_3DColor));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "'green' is not a valid integer value");
}

TEST(Colors, TexturePixels)
{
    std::uint8_t px[8] = {10, 20, 30, 99, 1, 2, 3, 4};
    Swap_Rb_Set_Alpha(px, 2, 0, false, 200);
    EXPECT_EQ(std::vector<int>(px, px + 8), (std::vector<int>{30, 20, 10, 200, 3, 2, 1, 200}));
    std::uint8_t tp[8] = {30, 20, 10, 99, 30, 20, 11, 99};  // BGRA of red 10, green 20, blue 30
    // The transparent color has red in its low byte. The second pixel misses it by one in red, so
    // it gets the given alpha of 255.
    Swap_Rb_Set_Alpha(tp, 2, 10 | (20 << 8) | (30 << 16), true, 255);
    EXPECT_EQ(tp[3], 0);
    EXPECT_EQ(tp[7], 255);
    Swap_Rb_Set_Alpha(nullptr, 5, 0, true, 1);
}

TEST(Converter, UnimplementedOperationsAreAbstract)
{
    class Shift : public TGConvert {
    public:
        bool ConvertXY(xy_type& xy) override
        {
            xy.X += 1;
            return true;
        }
    };
    Shift s;
    // Calling through the base reaches the operations that Shift does not override; they must
    // throw rather than return unconverted values.
    TGConvert& g = s;
    xy_type p{1, 2};
    EXPECT_TRUE(g.ConvertXY(p));
    EXPECT_EQ(p.X, 2);
    double z = 0;
    float fx = 0, fy = 0, fz = 0;
    TXYPointList list;
    EXPECT_THROW(g.ConvertZ(z), EAbstractError);
    EXPECT_THROW(g.ConvertXYZ(fx, fy, fz), EAbstractError);
    EXPECT_THROW(g.ConvertXYList(list), EAbstractError);
}
