// Point sets: channels by kind, finalisation with averages over valid values and the
// minimum-point messages, the 184-byte point file (checked with Python's struct), declustering,
// smoothing, the value transforms, nearest-point distances, external points and intervals.

#include "datasheet/Particle_Core.h"

#include "datasheet/ui/DeclusteringReport.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

// Runs a Python program and returns what it printed.
std::string Run_Python(const std::string& program)
{
    const std::string cmd = std::string(VN_PYTHON3) + " -c '" + program + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return "no python";
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

}  // namespace

class Particles : public Gator_Env {};

TEST_F(Particles, KindsDefineTheirChannels)
{
    TParticles p;
    p.Initialize(XYZG_Particles);
    EXPECT_TRUE(p.ID.Defined && p.X3.Defined && p.Y3.Defined && p.Z3.Defined && p.G.Defined);
    EXPECT_FALSE(p.Azi1.Defined || p.D1.Defined || p.Typ.Defined || p.Time.Defined);
    EXPECT_EQ(p.X3.Title, "X (Easting)");
    EXPECT_EQ(p.G.Decimals, 6);
    EXPECT_EQ(p.block_size, 64);

    p.Initialize(Strat_Particles);
    EXPECT_EQ(p.X3.Title, "X Mid (Easting)");
    EXPECT_EQ(p.Z3.Title, "Z Mid (Elevation)");
    EXPECT_EQ(p.Azi1.Title, "Direction-1");
    EXPECT_EQ(p.Dip1.Title, "Inclination-1");
    EXPECT_FALSE(p.G.Defined);

    p.Initialize(Lith_Particles);
    EXPECT_EQ(p.D3.Title, "Depth-3");
    EXPECT_EQ(p.Time.Decimals, 8);

    p.Initialize(XYZ_Particles);
    p.Add_XYZ(4, 1, 2, 3);
    ASSERT_TRUE(p.Finalize(1, false, false, ""));
    EXPECT_EQ(p.Azi1.Dat[0], 0);
    EXPECT_EQ(p.Dip1.Dat[0], 0);
    const TParticle got = p.Get_Particle(0);
    EXPECT_EQ(got.ID, 4);
    EXPECT_EQ(got.Z3, 3);
    EXPECT_EQ(got.G, 0) << "a channel that is not defined reads 0";
}

TEST_F(Particles, FinalizeAveragesValidValuesOnly)
{
    TParticles p;
    p.Initialize(XYZG_Particles);
    p.Add_XYZG(1, 0, 0, 10, 2);
    p.Add_XYZG(2, 1, 0, 20, No_Data_Value);
    p.Add_XYZG(3, 2, 0, 30, 6);
    ASSERT_TRUE(p.Finalize(3, false, false, ""));
    EXPECT_EQ(p.Population, 3);
    EXPECT_EQ(p.G.Dat.size(), 3u);
    EXPECT_EQ(p.G.Average, 4) << "the no-data value is not part of the sum";
    EXPECT_EQ(p.G.Min, 2);
    EXPECT_EQ(p.G.Max, 6);
    EXPECT_EQ(p.G.Range, 4);
    EXPECT_EQ(p.Z3.Average, 20);

    p.Clear();
    p.Add_XYZG(1, 0, 0, 100, 1);
    ASSERT_TRUE(p.Finalize(0, false, false, ""));
    EXPECT_EQ(p.Z3.Average, 100) << "only the points after Clear";

    TParticles::RecalcRealStats(p.G);
    EXPECT_EQ(p.G.Average, 1);
}

struct ShortfallCase {
    int have, minimum;
    const char* context;
    bool suppress, batch;
    const char* line;
};

TEST_F(Particles, TooFewPointsAreReported)
{
    const ShortfallCase cases[] = {
        {4, 5, "", true, false, "Error: This program requires at least 5 data points."},
        {0, 1, "", true, false, "Error: This program requires at least 1 data point."},
        {2, 3, "Kriging", true, false, "Error: This program (Kriging) requires at least 3 data points."},
        {2, 3, "Kriging", false, true, "Warning: This program (Kriging) requires at least 3 data points."},
    };
    for (const ShortfallCase& c : cases) {
        SCOPED_TRACE(c.line);
        log.Lines.clear();
        Set_Dialog_Batch_Mode(c.batch);
        TParticles p;
        p.Initialize(XY_Particles);
        for (int i = 0; i < c.have; ++i) p.Add_XY(i, {double(i), 0});
        EXPECT_FALSE(p.Finalize(c.minimum, false, c.suppress, c.context));
        EXPECT_EQ(p.Population, c.have) << "the points stay";
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_EQ(log.Lines[0], c.line);
    }
}

TEST_F(Particles, ProjectWindowTestAsksWhenNoPointFallsInside)
{
    proj->X.Max = proj->Y.Max = 100;
    TParticles p;
    p.Initialize(XY_Particles);
    p.Add_XY(0, {50, 500});
    Write_Opt_Bool(nullptr, "SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", true);
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "NO CONTROL POINTS", mrCancel);
    EXPECT_FALSE(p.Finalize(1, true, false, ""));
    p.Add_XY(1, {60, 60});
    EXPECT_TRUE(p.Finalize(1, true, false, "")) << "an overlapping extent asks nothing";
    script.Verify();
}

TEST_F(Particles, PointFileRoundTripsThroughPythonStruct)
{
    TParticles p;
    p.Initialize(true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true,
                 true, true, true, true, true, true, true, true, true);
    for (int i = 0; i < 3; ++i) {
        TParticle t{};
        t.ID = 10 + i;
        t.Typ = -7;
        double v = i * 100;
        for (double* f : {&t.D1, &t.D2, &t.D3, &t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.X3, &t.Y3, &t.Z3, &t.G,
                          &t.Azi1, &t.Dip1, &t.Azi2, &t.Dip2, &t.Radius, &t.Aperture, &t.Time})
            *f = (v += 0.5);
        t.Sym = 14;
        t.Color = 0x00FF8040;
        t.Thickness = 3;
        t.Style = -2;
        p.Add(t);
    }
    ASSERT_TRUE(p.Finalize(0, false, false, ""));
    const std::string file = tmp.dir() + "points.bin";
    p.Save_To_Binary_File(file);
    EXPECT_EQ(Read_File(file).size(), 3u * 184);
    const std::string out = Run_Python(
        "import struct\n"
        "data = open(\"" + file + "\", \"rb\").read()\n"
        "assert struct.calcsize(\"<ii20d4i\") == 184\n"
        "for r in struct.iter_unpack(\"<ii20d4i\", data):\n"
        "    print(\" \".join(repr(x) for x in r))\n");
    std::istringstream lines(out);
    std::string line;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(std::getline(lines, line)) << out;
        std::istringstream fields(line);
        long long id, typ;
        fields >> id >> typ;
        EXPECT_EQ(id, 10 + i);
        EXPECT_EQ(typ, -7);
        double v = i * 100;
        for (int k = 0; k < 20; ++k) {
            double d;
            fields >> d;
            EXPECT_EQ(d, v += 0.5) << "record " << i << " real " << k;
        }
        long long sym, color, thick, style;
        fields >> sym >> color >> thick >> style;
        EXPECT_EQ(sym, 14);
        EXPECT_EQ(color, 0x00FF8040);
        EXPECT_EQ(thick, 3);
        EXPECT_EQ(style, -2);
    }

    TParticles back;
    back.Initialize(true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true,
                    true, true, true, true, true, true, true, true, true, true);
    ASSERT_TRUE(back.Load_From_Binary_File(file));
    ASSERT_EQ(back.Population, 3);
    for (int i = 0; i < 3; ++i) {
        const TParticle a = p.Get_Particle(i), b = back.Get_Particle(i);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "record " << i;
    }
}

TEST_F(Particles, PointFileFromPythonWithUndefinedChannelsAndATrailingPart)
{
    const std::string file = tmp.dir() + "py.bin";
    const std::string out = Run_Python(
        "import struct\n"
        "f = open(\"" + file + "\", \"wb\")\n"
        "for i in range(2):\n"
        "    f.write(struct.pack(\"<ii20d4i\", i, -1, *([-1e27] * 9), 5.0 + i, 6.0, 7.0, -1e27, *([0.0] * 7), -1, -1, -1, -1))\n"
        "f.write(bytes(100))\n"
        "f.close()\n"
        "print(\"ok\")\n");
    ASSERT_EQ(out, "ok\n");
    TParticles p;
    p.Initialize(XYZG_Particles);
    ASSERT_TRUE(p.Load_From_Binary_File(file));
    ASSERT_EQ(p.Population, 2) << "the trailing partial record is not read";
    EXPECT_EQ(p.X3.Dat[1], 6.0);
    EXPECT_EQ(p.Z3.Dat[0], 7.0);
    EXPECT_EQ(p.G.Dat[0], No_Data_Value);
    EXPECT_EQ(p.G.Min, 1e27) << "an all-missing channel keeps its empty range";
    EXPECT_EQ(p.G.Max, -1e27);
    EXPECT_EQ(p.G.Average, 0);

    // A set without G writes -1e27 there.
    TParticles xyz;
    xyz.Initialize(XYZ_Particles);
    xyz.Add_XYZ(1, 1, 2, 3);
    xyz.Finalize(0, false, false, "");
    xyz.Save_To_Binary_File(file);
    const std::string check = Run_Python("import struct\n"
                                         "r = struct.unpack(\"<ii20d4i\", open(\"" + file + "\", \"rb\").read())\n"
                                         "print(r[1], r[14], r[2 + 11], r[-1])\n");
    EXPECT_EQ(check, "-1 -1e+27 3.0 -1\n");

    EXPECT_THROW(p.Load_From_Binary_File(tmp.dir() + "none.bin"), EFOpenError);
}

struct DeclusterCase {
    int algorithm;
    double expected;
};

TEST_F(Particles, DeclusteringInPlanPicksTheCellValueByMethod)
{
    // Cells of 10 from the origin; three points near node (10, 10), one on node (30, 0).
    const TDecluster_Grid cells{0, 10, 0, 10};
    const DeclusterCase cases[] = {{0, 4.0}, {1, 6.0}, {3, 6.0}, {4, 2.0}};
    for (const DeclusterCase& c : cases) {
        SCOPED_TRACE(c.algorithm);
        TParticles p;
        p.Initialize(XYZ_Particles);
        p.Add_XYZ(0, 9, 9, 2);
        p.Add_XYZ(1, 12, 10, 4);
        p.Add_XYZ(2, 10, 10.5, 6);
        p.Add_XYZ(3, 30, 0, 9);
        p.Add_XYZ(4, No_Data_Value, 0, 1);
        ASSERT_TRUE(p.Decluster_XYZ(c.algorithm, 10, false, nullptr, false, cells));
        ASSERT_EQ(p.Population, 2);
        // Rows of nodes from the lowest Y up.
        EXPECT_EQ(p.X3.Dat[0], 30);
        EXPECT_EQ(p.Y3.Dat[0], 0);
        EXPECT_EQ(p.Z3.Dat[0], 9);
        EXPECT_EQ(p.X3.Dat[1], 10);
        EXPECT_EQ(p.Y3.Dat[1], 10);
        EXPECT_DOUBLE_EQ(p.Z3.Dat[1], c.expected);
        EXPECT_EQ(p.ID.Dat[1], 1);
    }
    // Distance weighted: the weights of the off-node points, or the value of a point on the node.
    TParticles p;
    p.Initialize(XYZ_Particles);
    p.Add_XYZ(0, 9, 10, 2);   // d2 = 1
    p.Add_XYZ(1, 12, 10, 4);  // d2 = 4
    ASSERT_TRUE(p.Decluster_XYZ(2, 10, false, nullptr, true, cells));
    EXPECT_DOUBLE_EQ(p.Z3.Dat[0], (2 / 1.0 + 4 / 4.0) / (1 / 1.0 + 1 / 4.0));
    p.Clear();
    p.Add_XYZ(0, 9, 10, 2);
    p.Add_XYZ(1, 10, 10, 7);
    ASSERT_TRUE(p.Decluster_XYZ(2, 10, false, nullptr, true, cells));
    EXPECT_EQ(p.Z3.Dat[0], 7);
    EXPECT_FALSE(p.Decluster_XYZ(7, 10, false, nullptr, true, cells));
    EXPECT_TRUE(log.Has_Line_Containing("Error: Unknown declustering method 7."));
}

TEST_F(Particles, DeclusteringInThreeDimensionsAndItsReport)
{
    const TDecluster_Grid cells{0, 10, 0, 10, 0, 5};
    TParticles p;
    p.Initialize(XYZG_Particles);
    p.Add_XYZG(0, 1, 1, 1, 10);
    p.Add_XYZG(1, 2, 2, 2, 20);
    p.Add_XYZG(2, 1, 1, 9, 30);
    int shown = 0;
    Set_Declustering_Report_Window(Show_Declustering_Window);
    Declustering_Report_Responder = [&](TDeclustering_Report& w) {
        ++shown;
        EXPECT_FALSE(w.Vertical_Resolution_Panel->isHidden());
        EXPECT_TRUE(w.Copy_Button->isHidden()) << "no datasheet to copy into";
        EXPECT_EQ(w.Original_Population->text().toStdString(), "3");
        EXPECT_EQ(w.Final_Population->text().toStdString(), "2");
        EXPECT_EQ(w.Points_Removed->text().toStdString(), "1 (33.3%)");
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(p.Decluster_XYZG(0, 10, 5, true, nullptr, cells)) << "Cancel abandons the modelling";
    Declustering_Report_Responder = nullptr;
    Set_Declustering_Report_Window(nullptr);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(p.Population, 2);
    EXPECT_EQ(p.Z3.Dat[0], 0);
    EXPECT_EQ(p.G.Dat[0], 15);
    EXPECT_EQ(p.Z3.Dat[1], 10);
    EXPECT_EQ(p.G.Dat[1], 30);
}

TEST_F(Particles, SmoothingAndLogarithms)
{
    TParticles p;
    p.Initialize(XY_Particles);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-1, 0}, {1, 3}, {3, 0}, {6, 3}}) p.Add_XY(0, {x, y});
    p.Finalize(0, false, false, "");
    TParticles q;
    q.Copy_Particles(p);
    p.XY_Smooth(1, false);
    EXPECT_EQ(p.X3.Dat, (std::vector<double>{-1, 1, 10.0 / 3, 6}));
    EXPECT_EQ(p.Y3.Dat, (std::vector<double>{0, 1, 2, 3}));
    q.XY_Smooth(1, true);
    EXPECT_EQ(q.X3.Dat[1], 1) << "signs change around the second point";
    EXPECT_EQ(q.X3.Dat[2], 10.0 / 3);
    EXPECT_EQ(q.X3.Min, -1);
    EXPECT_EQ(q.X3.Max, 6);

    TParticles g;
    g.Initialize(XYZG_Particles);
    g.Add_XYZG(0, 0, 0, 0, std::exp(2.0) - 1);
    g.Add_XYZG(0, 0, 0, 0, -(std::exp(1.0) - 1));
    g.Add_XYZG(0, 0, 0, 0, No_Data_Value);
    g.Finalize(0, false, false, "");
    g.Convert_To_Natural_Logs(g.G);
    EXPECT_NEAR(g.G.Dat[0], 2, 1e-12);
    EXPECT_NEAR(g.G.Dat[1], -1, 1e-12);
    EXPECT_EQ(g.G.Dat[2], No_Data_Value);
    EXPECT_NEAR(g.G.Max, 2, 1e-12);
    g.Convert_Natural_Logs_Back_To_Original_Values(g.G);
    EXPECT_NEAR(g.G.Dat[0], std::exp(2.0) - 1, 1e-9);
    EXPECT_EQ(g.CountGValue(No_Data_Value), 1);
}

TEST_F(Particles, AverageNearestDistance)
{
    TParticles p;
    p.Initialize(XY_Particles);
    EXPECT_EQ(p.Average_Minimum_Horizontal_Distance(), 0);
    p.Add_XY(0, {0, 0});
    EXPECT_EQ(p.Average_Minimum_Horizontal_Distance(), 0) << "one point has no neighbour";
    p.Add_XY(1, {3, 4});
    p.Add_XY(2, {3, 6});
    p.Finalize(0, false, false, "");
    EXPECT_DOUBLE_EQ(p.Average_Minimum_Horizontal_Distance(), (5 + 2 + 2) / 3.0);
    EXPECT_TRUE(log.Has_Line_Containing("Computing average minimum distance between points ..."));
}

TEST_F(Particles, ManyPointsAskBeforeTheSlowDistance)
{
    TParticles p;
    p.Initialize(XY_Particles);
    for (int i = 0; i < 10001; ++i) p.Add_XY(i, {double(i), 0});
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkMessage, "With 10001 XY coordinates, this calculation may be very slow.", mrNo);
        EXPECT_EQ(p.Average_Minimum_Horizontal_Distance(), 0);
        script.Verify();
    }
    TParticles q;
    q.Initialize(XY_Particles);
    for (int i = 0; i < 10000; ++i) q.Add_XY(i, {double(i), 0});
    TScriptedDialogs nobody;
    Request_Global_Abort();  // no question; the abort ends the work after the first distance
    EXPECT_EQ(q.Average_Minimum_Horizontal_Distance(), 1);
    EXPECT_TRUE(nobody.Asked().empty());
}

TEST_F(Particles, ExternalPointsFromADatasheet)
{
    TSuperGrid sheet;
    sheet.Unitz.XY_Units = XY_LCS_Meters;
    sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    Fill(sheet, {{"1", "2", "3"}, {"4", "5", "6"}});
    const std::string file = project_folder + "extra.vnDat";
    ASSERT_TRUE(sheet.XML_Save(file, false));
    Write_Opt_Bool(nullptr, "ADD_XYZ", "ADD_VNDAT", true);
    Write_Opt_String(nullptr, "ADD_XYZ", "VNDAT_FILE", "extra.vnDat");
    TParticles p;
    p.Initialize(XYZ_Particles);
    p.Add_XYZ(99, 0, 0, 0);
    ASSERT_TRUE(p.Add_External_XYZ());
    ASSERT_EQ(p.Population, 3);
    EXPECT_EQ(p.ID.Dat[1], 0);
    EXPECT_EQ(p.Z3.Dat[2], 6);

    Write_Opt_Bool(nullptr, "ADD_XYZ", "ADD_VN2D", true);
    Write_Opt_String(nullptr, "ADD_XYZ", "VN2D_FILE", "contours.vn2d");
    EXPECT_FALSE(p.Add_External_XYZ());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: External XYZ Zembra2D file does not exist: " + project_folder +
                                        "contours.vn2d"));
    Write_Opt_String(nullptr, "ADD_XYZ", "VNDAT_FILE", "gone.vnDat");
    EXPECT_FALSE(p.Add_External_XYZ());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: External XYZ datasheet does not exist: " + project_folder +
                                        "gone.vnDat"));
}

TEST_F(Particles, ValueFilterRecordReadsItsSection)
{
    Write_Opt_Bool(nullptr, "XYZG_INPUT", "G_FILTER", true);
    Write_Opt_Double(nullptr, "XYZG_INPUT", "DISCARD_LOWS_CUTOFF", 0.5);
    Write_Opt_Int(nullptr, "XYZG_INPUT", "RESAMPLING_METHOD", 2);
    TG_Filter f;
    f.Load_Filter("XYZG_INPUT");
    EXPECT_TRUE(f.filter_g);
    EXPECT_EQ(f.discard_lows_cutoff, 0.5);
    EXPECT_EQ(f.resample_method, 2);
    EXPECT_FALSE(f.discard_lows);
    f.Disable_Filter();
    EXPECT_FALSE(f.filter_g);
    EXPECT_EQ(f.discard_lows_cutoff, 0);
}

TEST(IntervalsOverlap, TouchingEndsDoNotOverlapButPointsOnThemDo)
{
    struct Case {
        double a1, a2, b1, b2;
        bool overlap;
    } cases[] = {{0, 10, 10, 20, false}, {0, 10, 10, 10, true}, {10, 0, 5, 6, true}, {0, 10, 11, 11, false},
                 {0, 10, 20, 9, true},   {0, 10, -5, 0, false}, {0, 10, 0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Intervals_Overlap(c.a1, c.a2, c.b1, c.b2), c.overlap) << c.a1 << " " << c.a2 << " " << c.b1 << " "
                                                                         << c.b2;
}
