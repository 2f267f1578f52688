/*
 * Checks the point set and the variogram engine built on it, from pairs of points to a fitted
 * model. The helpers fill gs.Points and, for the binning tests, the manual spoke and band
 * settings. Create_Lag_Stream then groups point pairs by direction and distance, and
 * Create_Variograms runs the same step before it fits eight models and picks the best. Points and
 * settings therefore have to be in place before either call, and the lags are valid to read after
 * it. Saved files are checked with Python and xmllint, so that writer and reader do not share the
 * same mistake.
 */
#include "modelling/GeoStat_Core.h"
#include "modelling/Point_Core.h"

#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

namespace {

// Copies the raw records out of the stream, so total_lags has to match what the stream holds. The
// emptiness test keeps memcpy from being called with the null pointer an empty vector may return.
std::vector<Lag_Type> Lags(const TGeoStat& gs)
{
    std::vector<Lag_Type> out(static_cast<std::size_t>(gs.total_lags));
    if (!out.empty()) std::memcpy(out.data(), gs.Lag_Stream.Memory(), out.size() * sizeof(Lag_Type));
    return out;
}

void Add_Points(TGeoStat& gs, const std::vector<std::array<double, 3>>& xyz)
{
    gs.Two_Dimensional = true;
    // Initialize drops the earlier points, which lets one TGeoStat be reused for several point
    // sets in a test.
    gs.Points.Initialize();
    // The third coordinate serves as both Z and the value G.
    for (const auto& p : xyz) gs.Points.Add(xyzg_type{p[0], p[1], p[2], p[2]});
}

// A smooth field on scattered points.
void Field(TGeoStat& gs, int n, unsigned seed)
{
    // A fixed seed repeats the same points on each run with the same standard library. The
    // distribution's algorithm is left to the library, so tests should not rely on particular
    // coordinates.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<std::array<double, 3>> xyz;
    for (int i = 0; i < n; ++i) {
        // Separate declarators are evaluated in order, so x is drawn before y. As two arguments of
        // one call the order would be open.
        const double x = u(rng), y = u(rng);
        // Neighbouring points get similar values and distant ones differ, which gives the
        // variogram a rise that a model can be fitted to.
        xyz.push_back({x, y, 10 * std::sin(x / 20) + 8 * std::cos(y / 25)});
    }
    Add_Points(gs, xyz);
}

void Manual(TGeoStat& gs, double spacing, double spoke_tol, double inc, double dist_tol, double cutoff)
{
    // Spoke type 2 takes the spacings, tolerances and cutoff from the fields set here instead of
    // deriving them from the points.
    gs.Spoke_Type = 2;
    gs.Spoke_Spacing = spacing;
    gs.Spoke_Tolerance = spoke_tol;
    gs.Distance_Increment = inc;
    gs.Distance_Tolerance = dist_tol;
    gs.Cutoff_Distance = cutoff;
}

}  // namespace

TEST(Points, RangesSkipTheNullAndLogsKeepSigns)
{
    TPoints p;
    p.Initialize();
    // An empty set has an inverted range, so the first real value replaces both ends.
    EXPECT_EQ(p.X_Min, 1e27);
    EXPECT_EQ(p.X_Max, -1e27);
    // The logarithm is taken of |G| + 1 and gets the sign of G back: for G = -(e - 1) that is
    // -ln(e) = -1. Zero stays 0, and the null -1e27 is left as it is.
    p.Add(xyzg_type{-1e27, 2, 3, -(std::exp(1.0) - 1)});
    p.Add(xyzg_type{5, 1, 3, 0});
    p.Add(xyzg_type{6, 4, 3, -1e27});
    EXPECT_EQ(p.Population, 3);
    // The null X of the first point counts in the population but not in the range, which would
    // otherwise start at -1e27.
    EXPECT_EQ(p.X_Min, 5);
    EXPECT_EQ(p.XYZ(0).X, -1e27);
    p.Convert_G_To_Natural_Log();
    EXPECT_DOUBLE_EQ(p.XYZG(0).G, -1);
    EXPECT_EQ(p.XYZG(1).G, 0);
    EXPECT_EQ(p.XYZG(2).G, -1e27);
    // The range of G is that of the converted values, again without the null.
    EXPECT_DOUBLE_EQ(p.G_Min, -1);
    EXPECT_EQ(p.G_Max, 0);
    TPoints q;
    q.Replace(p);
    EXPECT_EQ(q.Population, 3);
    EXPECT_EQ(q.Y_Max, 4);

    TParticles parts;
    parts.Initialize(XYZG_Particles);
    parts.Add_XYZG(1, 1, 2, 3, 4);
    p.Import_Particles(parts);
    // The import replaces the three earlier points instead of adding to them.
    EXPECT_EQ(p.Population, 1);
    EXPECT_EQ(p.XYZG(0).G, 4);
}

TEST(Points, FilesAreReadableByOutsideReaders)
{
    TempFolder tmp;
    TRecording_Logger log;
    TPoints p;
    p.Initialize();
    p.Add(xyzg_type{1.5, -2, 3e5, 7});
    p.Add(xyzg_type{4, 5, 6, -1e27});
    const std::string bin = tmp.file("points.bin");
    p.Save_To_Binary_File(bin);
    std::string out;
    // Two points of four doubles are 2 x 4 x 8 = 64 bytes, so the file has no header. The format
    // '<8d' reads them as little-endian, and the null is written as plain -1e27.
    ASSERT_EQ(Run_Python("import struct,sys\n"
                         "b=open(sys.argv[1],'rb').read()\n"
                         "assert len(b)==64, len(b)\n"
                         "print(struct.unpack('<8d', b))\n",
                         {bin}, out, tmp.file("py.log")),
              0)
        << out;
    EXPECT_NE(out.find("(1.5, -2.0, 300000.0, 7.0, 4.0, 5.0, 6.0, -1e+27)"), std::string::npos) << out;

    const std::string sheet = tmp.file("points.VnDat");
    ASSERT_TRUE(p.Save_To_VnDat_File(sheet));
    EXPECT_EQ(Xmllint(sheet, out, tmp.file("xmllint.log")), 0) << out;
}

TEST(Variograms, LagsBinPairsBySpokeAndBand)
{
    TRecording_Logger log;
    TGeoStat gs;
    // North-south line: pairs at 30 (three), 60 (two) and 90, which is the cutoff.
    Add_Points(gs, {{0, 0, 0}, {0, 30, 1}, {0, 60, 3}, {0, 90, 6}});
    Manual(gs, 180, 10, 30, 15, 90);
    ASSERT_TRUE(gs.Create_Lag_Stream());
    const std::vector<Lag_Type> lags = Lags(gs);
    ASSERT_EQ(lags.size(), 4u);
    // The 180-degree spoke repeats the 0-degree one after the merge.
    const double want[4][4] = {{0, 30, 7.0 / 3, 3}, {0, 60, 8.5, 2}, {180, 30, 7.0 / 3, 3}, {180, 60, 8.5, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lags[i].Azimuth, want[i][0]);
        EXPECT_EQ(lags[i].Distance, want[i][1]);
        EXPECT_DOUBLE_EQ(lags[i].Variance, want[i][2]);
        EXPECT_EQ(lags[i].Population, want[i][3]);
    }
    // The four lags hold 3, 2, 3 and 2 pairs, which is 10 / 4.
    EXPECT_DOUBLE_EQ(gs.average_bin_population, 2.5);
    EXPECT_EQ(gs.min_lag_distance, 30);
    EXPECT_EQ(gs.max_lag_distance, 60);
    EXPECT_DOUBLE_EQ(gs.max_lag_variance, 8.5);

    // A pair on a band bound counts in both bands; one spoke adds itself: count doubled,
    // variance unchanged.
    Add_Points(gs, {{0, 0, 0}, {0, 45, 2}});
    Manual(gs, 360, 1, 30, 15, 100);
    ASSERT_TRUE(gs.Create_Lag_Stream());
    const std::vector<Lag_Type> one = Lags(gs);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].Distance, 30);
    EXPECT_EQ(one[1].Distance, 60);
    EXPECT_EQ(one[0].Population, 2);
    EXPECT_EQ(one[0].Variance, 2);

    // An azimuth of 179.5 is counted as -0.5, inside the 0-degree spoke.
    const double a = 179.5 * 3.14159265358979323846 / 180;
    // The second point is 30 away with a difference of 4, so the variance is 16 / 2 = 8. The third
    // lies beyond the cutoff of 100 from both others and forms no pair.
    Add_Points(gs, {{0, 0, 0}, {30 * std::sin(a), 30 * std::cos(a), 4}, {0, 1000, 0}});
    ASSERT_FALSE(gs.Create_Lag_Stream());  // a single lag
    // The lag stream is filled even though the call reports failure for having fewer than two
    // lags.
    EXPECT_EQ(gs.total_lags, 1);
    ASSERT_EQ(Lags(gs)[0].Population, 2);
    EXPECT_EQ(Lags(gs)[0].Variance, 8);
}

TEST(Variograms, SpokeAndBandLimits)
{
    TRecording_Logger log;
    TGeoStat gs;
    Field(gs, 40, 1);
    // Spokes run from 0 to 180 with both ends included: a spacing of 9 needs 21 of them and is
    // refused, a spacing of 10 needs 19 and is accepted.
    Manual(gs, 9, 4, 10, 5, 60);
    EXPECT_FALSE(gs.Create_Lag_Stream());
    EXPECT_TRUE(log.Has("Error: Maximum variography spokes exceeded."));
    Manual(gs, 10, 5, 10, 5, 60);
    EXPECT_TRUE(gs.Create_Lag_Stream());
    double max_az = 0;
    for (const Lag_Type& l : Lags(gs)) max_az = std::max(max_az, l.Azimuth);
    EXPECT_EQ(max_az, 180);

    // 201 bands at most, and a step that cannot form bands leaves no lag.
    Manual(gs, 90, 45, 1, 0.5, 10000);
    ASSERT_TRUE(gs.Create_Lag_Stream());
    double max_d = 0;
    for (const Lag_Type& l : Lags(gs)) max_d = std::max(max_d, l.Distance);
    EXPECT_LE(max_d, 200);
    Manual(gs, 90, 45, 0, 0, 50);
    EXPECT_FALSE(gs.Create_Lag_Stream());
    EXPECT_TRUE(log.Has("< 2 Lags."));
}

TEST(Variograms, ModelEquations)
{
    TGeoStat gs;
    for (int t = 0; t < 8; ++t) {
        TVariogram_Rec& v = gs.Variograms[t];
        v.nugget = 1;
        v.relative_sill = 4;
        v.major_range = v.minor_range = 10;
        // At distance 0 each model returns the bare nugget. The azimuth of 33 has no effect
        // because both ranges are equal.
        EXPECT_EQ(gs.Variance_From_Equation(t, 33, 0), 1) << t;
    }
    // Beyond the range these models are flat at nugget plus relative sill, 1 + 4 = 5.
    EXPECT_EQ(gs.Variance_From_Equation(4, 0, 20), 5);
    EXPECT_EQ(gs.Variance_From_Equation(6, 0, 20), 5);
    // Halfway to the range model 4 has risen by half the sill, 1 + 4 * 0.5. Model 6 follows 1.5 h
    // - 0.5 h^3 with h = 0.5, which is 0.75 - 0.0625.
    EXPECT_DOUBLE_EQ(gs.Variance_From_Equation(4, 0, 5), 3);
    EXPECT_DOUBLE_EQ(gs.Variance_From_Equation(6, 0, 5), 1 + 4 * (0.75 - 0.0625));
    EXPECT_DOUBLE_EQ(gs.Variance_From_Equation(0, 0, 10), 1 + 4 * (1 - std::exp(-1.0)));
    EXPECT_DOUBLE_EQ(gs.Variance_From_Equation(2, 0, 10), 1 + 4 * (1 - std::exp(-1.0)));
    // An index outside 0 to 7 gives 0 instead of reading past the models.
    EXPECT_EQ(gs.Variance_From_Equation(9, 0, 10), 0);

    TVariogram_Rec& v = gs.Variograms[6];
    v.major_range = 10;
    v.minor_range = 5;
    v.minor_direction = 30;
    // The range is shortest along the minor direction of 30 degrees and longest at right angles to
    // it, at 120. Azimuth -60 is the same line as 120 seen the other way, so it gives the same
    // range.
    EXPECT_DOUBLE_EQ(gs.Range_From_Equation(6, 30), 5);
    EXPECT_DOUBLE_EQ(gs.Range_From_Equation(6, 120), 10);
    EXPECT_DOUBLE_EQ(gs.Range_From_Equation(6, -60), 10);
}

TEST(Variograms, FittingChoosesTheBestCorrelationAndReports)
{
    TRecording_Logger log;
    TempFolder tmp;
    TGeoStat gs;
    Field(gs, 250, 3);
    ASSERT_TRUE(gs.Create_Variograms());
    EXPECT_EQ(gs.Spoke_Spacing, 90);
    EXPECT_EQ(gs.Spoke_Tolerance, 45);
    double mn = 0, mx = 0;
    // The spacings are computed again to check the automatic settings against them: the bin is
    // half the mean smallest spacing, and the cutoff is the lesser of eight such spacings and half
    // the mean largest one.
    ASSERT_TRUE(gs.Compute_Average_Point_Spacings(mn, mx));
    EXPECT_DOUBLE_EQ(gs.Distance_Increment, mn * 0.5);
    EXPECT_DOUBLE_EQ(gs.Cutoff_Distance, std::min(mn * 8, mx * 0.5));

    int best = -1;
    double best_r = -1e27;
    for (int t = 0; t < 8; ++t) {
        const TVariogram_Rec& v = gs.Variograms[t];
        EXPECT_EQ(v.name, TGeoStat::Variogram_Names[t]);
        // The odd models may keep a nugget of at most 1 percent of their relative sill; the factor
        // allows for rounding in that limit.
        if (t % 2 == 1) EXPECT_LE(v.nugget, v.relative_sill / 100 * (1 + 1e-12)) << t;
        EXPECT_LE(v.minor_range, v.major_range);
        // With >= the last of several equal correlations wins, and the engine has to break ties
        // the same way for the index to match.
        if (v.correlation >= best_r) {
            best_r = v.correlation;
            best = t;
        }
    }
    EXPECT_EQ(gs.best_variogram, best);
    EXPECT_EQ(gs.best_correlation, best_r);
    EXPECT_GT(best_r, 0.5);
    for (const char* line : {"Computing optimal bin size ...", "Creating lag stream ...", "Fitting variograms ..."})
        EXPECT_TRUE(log.Has(line)) << line;

    std::string shown;
    // The hook catches the report's path instead of opening an editor. The lambda refers to the
    // local string, so the hook is cleared right after the call.
    Show_Text_File_Editor = [&](const std::string& f) { shown = f; };
    ASSERT_TRUE(gs.Create_Report("Test Model", 6));
    Show_Text_File_Editor = nullptr;
    ASSERT_FALSE(shown.empty());
    std::string out;
    // The report starts with a UTF-8 byte order mark; decoding with utf-8-sig removes it, so the
    // text can be compared from its first letter.
    ASSERT_EQ(Run_Python("import sys\n"
                         "b=open(sys.argv[1],'rb').read()\n"
                         "assert b.startswith(b'\\xef\\xbb\\xbf')\n"
                         "for l in b.decode('utf-8-sig').splitlines(): print(l)\n",
                         {shown}, out, tmp.file("py.log")),
              0)
        << out;
    // rfind with position 0 tests whether the output starts with this text.
    EXPECT_EQ(out.rfind("Geostatistics:\n\n" + Pad_With_Dots("Name:", 46) + "Test Model\n", 0), 0u) << out;
    EXPECT_NE(out.find(Pad_With_Dots("Variogram that was actually used:", 46) + "Spherical With Nugget\n"),
              std::string::npos);
    EXPECT_NE(out.find(Pad_With_Dots("Spoke Spacing:", 46) + "90.0 Degrees\n"), std::string::npos) << out;
    // The report is not written under tmp, so it is removed here.
    std::filesystem::remove(shown);
}

TEST(Variograms, DataFileRoundTripAndErrors)
{
    TRecording_Logger log;
    TempFolder tmp;
    TGeoStat gs;
    Field(gs, 120, 8);
    ASSERT_TRUE(gs.Create_Variograms());
    gs.Variogram_File_Name = tmp.file("vario.txt");
    ASSERT_TRUE(gs.Save_Variodata());
    std::string out;
    // The file has eight models of eight lines each, so index 64 is the lag count, followed by one
    // line per lag.
    ASSERT_EQ(Run_Python("import sys\n"
                         "l=open(sys.argv[1]).read().splitlines()\n"
                         "n=int(l[64])\n"
                         "assert len(l)==65+n, (len(l), n)\n"
                         "assert l[0]=='Exponential With Nugget'\n"
                         "[float(x) for r in l[65:] for x in r.split()]\n"
                         "print(n)\n",
                         {gs.Variogram_File_Name}, out, tmp.file("py.log")),
              0)
        << out;
    EXPECT_EQ(std::stoi(out), gs.total_lags);

    TGeoStat back;
    back.Variogram_File_Name = gs.Variogram_File_Name;
    ASSERT_TRUE(back.Load_Variodata());
    ASSERT_EQ(back.total_lags, gs.total_lags);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(back.Variograms[t].name, gs.Variograms[t].name);
        // The values pass through decimal text, so they are compared with a relative tolerance
        // instead of bit for bit.
        EXPECT_NEAR(back.Variograms[t].major_range, gs.Variograms[t].major_range,
                    1e-13 * std::fabs(gs.Variograms[t].major_range));
        EXPECT_NEAR(back.Variograms[t].nugget, gs.Variograms[t].nugget, 1e-13 * std::fabs(gs.Variograms[t].nugget));
    }
    // Both vectors have the same length because total_lags was asserted equal above; the loop
    // relies on that when it indexes b.
    const std::vector<Lag_Type> a = Lags(gs), b = Lags(back);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(b[i].Distance, a[i].Distance, 1e-13 * a[i].Distance);
        EXPECT_NEAR(b[i].Variance, a[i].Variance, 1e-13 * a[i].Variance);
    }

    TGeoStat bad;
    bad.Variogram_File_Name = tmp.file("missing.txt");
    EXPECT_FALSE(bad.Load_Variodata());
    // A missing file is reported by returning false, while a file that breaks off raises an
    // exception naming it.
    std::ofstream(tmp.file("short.txt")) << "Exponential With Nugget\n1\n2\n";
    bad.Variogram_File_Name = tmp.file("short.txt");
    try {
        bad.Load_Variodata();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unexpected end of variogram file: " + tmp.file("short.txt"));
    }
    {
        // The inner block closes the stream, so that all lines are on disk before the file is
        // loaded.
        std::ofstream f(tmp.file("lag.txt"));
        for (int i = 0; i < 64; ++i) f << (i % 8 == 0 ? "Model" : "1.5") << "\n";
        // The header announces two lags, but the second record lacks its third number.
        f << "2\n0 10 3\n0 20\n";
    }
    bad.Variogram_File_Name = tmp.file("lag.txt");
    try {
        bad.Load_Variodata();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Bad lag record in variogram file: " + tmp.file("lag.txt"));
    }
    // The count covers the one record read before the error, not the two announced.
    EXPECT_EQ(bad.total_lags, 1);
}

TEST(Variograms, PreGriddingReplacesThePointsByAFineGrid)
{
    TRecording_Logger log;
    TGeoStat gs;
    Field(gs, 30, 5);
    double mn = 0, mx = 0;
    ASSERT_TRUE(gs.Compute_Average_Point_Spacings(mn, mx));
    // The copy is needed because pre-gridding overwrites gs.Points, and the expected grid is
    // derived from the scattered points.
    const TPoints before = gs.Points;
    gs.Pre_Grid = true;
    ASSERT_TRUE(gs.Create_Variograms());
    const double s = mn * 0.5;
    const int nx = static_cast<int>(std::nearbyint((before.X_Max - before.X_Min) / s)) + 1;
    const int ny = static_cast<int>(std::nearbyint((before.Y_Max - before.Y_Min) / s)) + 1;
    ASSERT_EQ(gs.Points.Population, nx * ny);
    EXPECT_EQ(gs.Points.XYZ(0).X, before.X_Min);
    // The second point differs from the first in Y, so Y runs fastest. The step is the extent
    // divided by ny - 1, which puts the last node exactly on the maximum and may differ slightly
    // from s.
    EXPECT_EQ(gs.Points.XYZ(1).Y, before.Y_Min + (before.Y_Max - before.Y_Min) / (ny - 1));
    // The gridded values must not go beyond the range of the data.
    EXPECT_GE(gs.Points.Z_Min, before.Z_Min);
    EXPECT_LE(gs.Points.Z_Max, before.Z_Max);
    EXPECT_TRUE(log.Has("Creating initial fabric grid ..."));

    TGeoStat solid;
    Field(solid, 12, 6);
    // Writing to Dat directly bypasses the range kept by Add, so the Z limits are set by hand:
    // twelve points at steps of 3 run from 0 to 33.
    for (int i = 0; i < solid.Points.Population; ++i) solid.Points.Dat[static_cast<std::size_t>(i)].Z = i * 3.0;
    solid.Points.Z_Min = 0;
    solid.Points.Z_Max = 33;
    solid.Two_Dimensional = false;
    solid.Pre_Grid = true;
    // The result is not checked because the point here is the gridding in three dimensions, seen
    // in the log line and in the larger number of points.
    solid.Create_Variograms();
    EXPECT_TRUE(log.Has("Creating initial fabric model ..."));
    EXPECT_GT(solid.Points.Population, 12);
}
