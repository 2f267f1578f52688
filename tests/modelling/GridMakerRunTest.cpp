// The driver end to end: points from a CSV file and the project's options give a grid file
// whose metadata reads as the options say.
#include "modelling/Grid_Maker.h"

#include "core/CSVReader.h"
#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Vario_Edit.h"
#include "platform/DialogScript.h"
#include "plot2d/Diagram.h"
#include "settings/Clock.h"
#include "settings/Settings.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// Reads the test points from a CSV file whose first three columns are X, Y and Z. Ids count up
// from 1 in file order, so row i of the file is index i of the particle arrays. Finalize comes
// after the last Add_XYZ, and the tests read the statistics such as Z3.Min only from a finalized
// set.
TParticles Csv_Points(const std::string& file)
{
    TkqrCSVFileReader csv;
    // Set before Open, so that the title row is not taken for a point.
    csv.SetHeaderPresent(true);
    csv.SetFile(file);
    csv.Open();
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    while (!csv.Eof()) {
        p.Add_XYZ(++id, Number_Text_To_Float(csv.Fields(0).Value()), Number_Text_To_Float(csv.Fields(1).Value()),
                  Number_Text_To_Float(csv.Fields(2).Value()));
        // Without this step Eof would not be reached and the loop would add the first row for
        // ever.
        csv.Next();
    }
    p.Finalize(0, false, true, "");
    return p;
}

// The separator that hybrid metadata puts before the first component's lines and after each
// component's lines. Metadata is compared as exact text, so the length of 95 matters.
const std::string Rule(95, '-');

// Runs the whole gridding driver with the global number format, clock and grid block replaced by
// fixed values, because the metadata holds formatted numbers and a time stamp that the tests
// compare character by character. Each global is saved in SetUp and put back in TearDown, so the
// tests do not depend on their order.
class GridMakerRun : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        // The same moment is used to build head below; change both together or every metadata
        // comparison fails on its first line.
        saved_clock = Set_Clock([] { return Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0); });
        tmpdir = std::make_unique<TScoped_Tmpdir>(tmp.dir() + "tmp");
        saved_block = Grid_Block;
        // X runs from 0 to 40 and Y from 0 to 30 with a spacing of 2, which gives 40 / 2 + 1 = 21
        // by 30 / 2 + 1 = 16 nodes. The node counts are left at 0 here.
        Grid_Block = blok_type{0, 40, 2, 0, 0, 30, 2, 0};
        points = Csv_Points(std::string(VN_TEST_DATA_DIR) + "/modelling/Grid_Points.csv");
    }
    // Undoes SetUp in reverse. The scoped temporary folder lies inside the base fixture's folder,
    // so it goes before the base class tears down.
    void TearDown() override
    {
        Grid_Block = saved_block;
        tmpdir.reset();
        Set_Clock(saved_clock);
        Set_User_Format(saved_format);
        Settings_Env::TearDown();
    }
    // Opens a project whose options are the given INI text, then grids the points. The order
    // matters: TGrid_Maker reads its options when it is constructed, so the project must be open
    // by then. The result is null when the driver refuses the job, and the reason is then in log.
    std::unique_ptr<TVN_Grid> Make(const std::string& ini, const TParticles& p, bool colour = false)
    {
        Open_Project(ini);
        TGrid_Maker maker(1, nullptr);
        maker.Z_Equals_Color = colour;
        return maker.Create_Grid_Model(p, file);
    }
    // Saved as the caller saves it; the metadata as an outside reader finds it in the file.
    TText_Lines Saved_Metadata(TVN_Grid& g)
    {
        EXPECT_TRUE(Save_Grid_Logged(&g, file, "test grid", nullptr, false));
        std::string out;
        // The script prints the text of the first METADATA element, or nothing when the element is
        // missing or empty. Reading with a separate XML parser keeps an error shared by the
        // program's own writer and reader from going unnoticed.
        const int rc = Run_Python("import sys, xml.etree.ElementTree as E\n"
                                  "m = E.parse(sys.argv[1]).getroot().find('.//METADATA')\n"
                                  "sys.stdout.write(m.text if m is not None and m.text else '')\n",
                                  {file}, out, tmp.dir() + "python.log");
        EXPECT_EQ(rc, 0) << out;
        TText_Lines lines;
        std::size_t start = 0;
        // The test is <= so that the piece after the last line break is visited too: "a\nb\n"
        // gives "a", "b" and "". Empty output gives one empty line, which is dropped below, so the
        // result is then an empty list.
        while (start <= out.size()) {
            const std::size_t end = out.find('\n', start);
            std::string line = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Drops the carriage return, which Python's text output adds on Windows.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // Every line ends with a line break in the file.
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }
    // Puts each line in brackets so that blank lines and trailing spaces, which count in the
    // comparison, show up in a failure message.
    static std::string Dump(const TText_Lines& lines)
    {
        std::string s;
        for (const std::string& l : lines) s += "[" + l + "]\n";
        return s;
    }
    // Recomputes the value range from the nodes, leaving nulls out, and checks it against both the
    // LEGEND options and the grid's own Z_Min and Z_Max. The options belong to the project that is
    // open now, so call this for the grid of the latest Make. A grid of nulls alone would leave
    // the start values 1e27 and -1e27 and fail.
    void Expect_Legend(const TVN_Grid& g)
    {
        double lo = 1e27, hi = -1e27;
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y)
                if (!TVN_Grid::Is_Null(g.Node(x, y))) lo = std::min(lo, g.Node(x, y)), hi = std::max(hi, g.Node(x, y));
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), lo);
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), hi);
        EXPECT_DOUBLE_EQ(g.Z_Min, lo);
        EXPECT_DOUBLE_EQ(g.Z_Max, hi);
    }

    TRecording_Logger log;
    TFormatSettings saved_format;
    std::function<TDateTime()> saved_clock;
    std::unique_ptr<TScoped_Tmpdir> tmpdir;
    blok_type saved_block{};
    TParticles points;
    // Built from the base fixture's temporary folder, which exists before these members are
    // initialised.
    std::string file = tmp.dir() + "Surface.VnGrd";
    // The first metadata line of every grid made here. It uses file, so it must stay declared
    // after it.
    std::string head = "File: " + file + " - " +
                       DateTime_To_Text(Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0), Fixed_Format);
    // Ends inside the GRIDDING section, so a test can append more GRIDDING keys directly or start
    // a new section. An appended METHOD overrides the 2 given here, which the hybrid tests rely
    // on.
    const std::string idw = "[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=8\nINVERSE_EXPONENT=2\n";
};

}  // namespace

TEST_F(GridMakerRun, InverseDistanceWithDeclusteringSmoothingAndMaximumDistance)
{
    // Confirms that the CSV file was read in full before anything is concluded from the grid.
    ASSERT_EQ(points.Population, 30);
    const std::unique_ptr<TVN_Grid> g =
        Make(idw + "SMOOTH=1\nSMOOTHING_METHOD=0\nSMOOTHING_FILTER_SIZE=3\nSMOOTHING_PASSES=1\n"
                   "MAX_DISTANCE_FILTER=1\nMAX_DISTANCE_CUTOFF=9\nMAX_DISTANCE_REPLACEMENT=-1\n"
                   "[DECLUSTER_XYZ]\nACTIVE=1\nMETHOD=2\nRESOLUTION=50\n",
             points);
    ASSERT_TRUE(g) << log.Joined();
    EXPECT_EQ(g->X_Nodes, 21);
    EXPECT_EQ(g->Y_Nodes, 16);
    // The lines follow the settings in a fixed order: method, declustering, smoothing, distance
    // filter. The resolution is a percentage of the project's X spacing, not of the block's: 50
    // percent of 10 is 5.0, while the block's spacing of 2 would give 1.0.
    const TText_Lines expected{head, "", "Method: Inverse Distance", "  Weighting Exponent: 2.00",
                               "  Sector Based Search 0", "", "Decluster On", "  Method: Distance Weighted",
                               "  Horizontal Resolution = 5.0", "Smoothing On",
                               "  Method: Distance Weighted Average", "  Passes: 1", "  Size: 3",
                               "Max Distance Filter On", "  Cutoff Distance: 9.00", "  Replacement Value: -1.00"};
    EXPECT_EQ(g->MetaData, expected) << Dump(g->MetaData);
    EXPECT_EQ(Saved_Metadata(*g), expected);
    Expect_Legend(*g);
    EXPECT_EQ(g->Z_Min, -1);  // corners far from every point
    EXPECT_GT(g->Z_Max, 50);
    EXPECT_FALSE(g->Faulted);
}

// Kriging with the variogram sampling given by hand, where AUTOMATIC_SAMPLING=2 reads back as
// "Manual Variography". High fidelity and the logarithmic option are combined, so the exact node
// value checked at the end also proves that the logarithm is undone before the points are honoured
// or without loss to them.
TEST_F(GridMakerRun, KrigingWithHighFidelity)
{
    const std::unique_ptr<TVN_Grid> g =
        Make("[GRIDDING]\nMETHOD=5\nHIGH_FIDELITY=1\nLOGARITHMIC=1\n[KRIG]\nNEIGHBORS=12\nVARIOGRAM_TYPE=6\n"
             "[VARIO]\nAUTOMATIC_SAMPLING=2\nSPOKE_SPACING=45\nSPOKE_TOLERANCE=22.5\nDISTANCE_INCREMENT=4\n"
             "DISTANCE_TOLERANCE=2\nDISTANCE_FILTER_CUTOFF=30\n",
             points);
    ASSERT_TRUE(g) << log.Joined();
    const TText_Lines expected{head,
                               "",
                               "Method: Kriging",
                               "  Manual Variography",
                               "    Spoke Spacing: 45.00",
                               "    Spoke Tolerance: 22.50",
                               "    Distance Increment: 4.00",
                               "    Distance Tolerance: 2.00",
                               "    Maximum Distance: 30.00",
                               "High Fidelity On",
                               "Logarithmic On"};
    EXPECT_EQ(g->MetaData, expected) << Dump(g->MetaData);
    EXPECT_EQ(Saved_Metadata(*g), expected);
    Expect_Legend(*g);
    // High fidelity: a node that holds one point takes its value, in the data's units.
    const int x = g->X_Local(points.X3.Dat[0]), y = g->Y_Local(points.Y3.Dat[0]);
    // Checks the premise of the last comparison: if a second point shared this node, the node need
    // not equal the first point's Z.
    int on_node = 0;
    for (int i = 0; i < points.Population; ++i)
        if (g->X_Local(points.X3.Dat[i]) == x && g->Y_Local(points.Y3.Dat[i]) == y) ++on_node;
    ASSERT_EQ(on_node, 1);
    EXPECT_DOUBLE_EQ(g->Node(x, y), points.Z3.Dat[0]);
}

// A weighted mean over one component must return it unchanged: 2 * z / 2 = z. The weight is 2
// rather than 1 so that a missing division by the total weight would show as doubled values.
TEST_F(GridMakerRun, HybridOfOneComponentIsThatComponent)
{
    const std::unique_ptr<TVN_Grid> plain = Make(idw, points);
    ASSERT_TRUE(plain);
    const std::unique_ptr<TVN_Grid> g = Make(idw + "METHOD=10\n[HYBRID]\nINVERSE=1\nINVERSE_WEIGHT=2\n", points);
    ASSERT_TRUE(g) << log.Joined();
    // Fatal on purpose, since the loops below index both grids with the same x and y.
    ASSERT_TRUE(g->Same_Dimensions(*plain));
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y) EXPECT_NEAR(g->Node(x, y), plain->Node(x, y), 1e-9) << x << "," << y;
    // The weights come first, then the component's own lines between two rules, exactly as that
    // method writes them when run alone.
    const TText_Lines expected{head,
                               "",
                               "Method: Hybrid",
                               "  Inverse Distance Weighted: 2.00",
                               Rule,
                               "Method: Inverse Distance",
                               "  Weighting Exponent: 2.00",
                               "  Sector Based Search 0",
                               Rule};
    EXPECT_EQ(g->MetaData, expected) << Dump(g->MetaData);
    EXPECT_EQ(Saved_Metadata(*g), expected);
    Expect_Legend(*g);
    // The run leaves no working files behind in the program's temporary folder.
    EXPECT_TRUE(Files_In(Program_Temp_Folder()).empty());
}

TEST_F(GridMakerRun, HybridOfSeveralComponents)
{
    // Trend and kriging are held to the data range; the weights average the grids.
    const std::unique_ptr<TVN_Grid> g =
        Make(idw + "METHOD=10\nTREND_ORDER=1\n[HYBRID]\nINVERSE=1\nINVERSE_WEIGHT=1\nTREND=1\nTREND_WEIGHT=3\n"
                   "CLOSEST_POINT=1\nCLOSEST_POINT_WEIGHT=0\n",
             points);
    // With weights 1, 3 and 0 a node is (1 * inverse + 3 * trend) / 4; values of 20 and 40, for
    // example, give (20 + 120) / 4 = 35. The zero-weight component adds nothing to the nodes but
    // is still listed in the metadata.
    ASSERT_TRUE(g) << log.Joined();
    const TText_Lines expected{head,
                               "",
                               "Method: Hybrid",
                               "  Inverse Distance Weighted: 1.00",
                               "  Trend Surface: 3.00",
                               "  Closest Point: 0.00",
                               Rule,
                               "Method: Inverse Distance",
                               "  Weighting Exponent: 2.00",
                               "  Sector Based Search 0",
                               Rule,
                               "Method: Trend Surface",
                               "  Order: 1",
                               Rule};
    // Must be fatal: the next check forms an iterator expected.size() lines into MetaData, which
    // is undefined if there are fewer.
    ASSERT_GE(g->MetaData.size(), expected.size()) << Dump(g->MetaData);
    // Only the leading lines are compared; after them just the closing rule is required.
    EXPECT_EQ(TText_Lines(g->MetaData.begin(), g->MetaData.begin() + static_cast<long>(expected.size())), expected)
        << Dump(g->MetaData);
    EXPECT_EQ(g->MetaData.back(), Rule);
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y) {
            // A mean with non-negative weights cannot leave the range of its components, so the
            // data's minimum and maximum bound every node. The 1e-9 allows for rounding.
            EXPECT_GE(g->Node(x, y), points.Z3.Min - 1e-9);
            EXPECT_LE(g->Node(x, y), points.Z3.Max + 1e-9);
        }
}

TEST_F(GridMakerRun, ColourChannels)
{
    TParticles colours;
    colours.Initialize(XYZ_Particles);
    for (int i = 0; i < points.Population; ++i) {
        // Each channel must stay within 0 to 255 for the packing to be reversible. For i = 1 the
        // channels are 8, 247 and 37, packed as 8 + 63232 + 2424832 = 2488072. This holds for at
        // most 32 points: at i = 32 red would be 256 and green -1.
        const int r = i * 8, gr = 255 - i * 8, b = (i * 37) % 256;
        colours.Add_XYZ(i + 1, points.X3.Dat[i], points.Y3.Dat[i], r + 256 * gr + 65536 * b);
    }
    colours.Finalize(0, false, true, "");
    const std::unique_ptr<TVN_Grid> g = Make(idw, colours, true);
    ASSERT_TRUE(g) << log.Joined();
    // The method's lines appear once, although the colour is gridded channel by channel.
    const TText_Lines expected{head, "", "Method: Inverse Distance", "  Weighting Exponent: 2.00",
                               "  Sector Based Search 0", "", "Z Equals Color"};
    EXPECT_EQ(g->MetaData, expected) << Dump(g->MetaData);
    EXPECT_EQ(Saved_Metadata(*g), expected);
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y) {
            const double v = g->Node(x, y);
            // A recombined colour is a whole number below 256 * 256 * 256 = 16777216. Fractions
            // left in a channel, or a channel outside its range, could break one of these three
            // checks.
            ASSERT_EQ(v, std::floor(v));
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 16777216);
        }
    EXPECT_TRUE(Files_In(Program_Temp_Folder()).empty());
}

TEST_F(GridMakerRun, PolynomialEnhancement)
{
    // Points on a plane: the residuals are flat and the result is the plane itself.
    TParticles plane;
    // Z is 2x - y + 7, so a point at (10, 4) gets 20 - 4 + 7 = 23. A first-order polynomial fits
    // this exactly, and gridding the residuals adds only rounding error, hence the tolerance of
    // 1e-6.
    plane.Initialize(XYZ_Particles);
    for (int i = 0; i < points.Population; ++i)
        plane.Add_XYZ(i + 1, points.X3.Dat[i], points.Y3.Dat[i], 2 * points.X3.Dat[i] - points.Y3.Dat[i] + 7);
    plane.Finalize(0, false, true, "");
    const std::unique_ptr<TVN_Grid> g = Make(idw + "POLYENHANCE=1\nPOLYENHANCE_ORDER=1\n", plane);
    ASSERT_TRUE(g) << log.Joined();
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y)
            EXPECT_NEAR(g->Node(x, y), 2 * g->X_Global(x) - g->Y_Global(y) + 7, 1e-6) << x << "," << y;
    EXPECT_EQ(g->MetaData, (TText_Lines{head, "", "Polyenhance 1st Order"})) << Dump(g->MetaData);

    // Other points: the method's lines give way to the enhancement's, later lines follow.
    const std::unique_ptr<TVN_Grid> h =
        Make(idw + "POLYENHANCE=1\nPOLYENHANCE_ORDER=0\nHIGH_FIDELITY=1\n", points);
    ASSERT_TRUE(h) << log.Joined();
    // Order 0 is reported as Automatic, not as an order number.
    EXPECT_EQ(h->MetaData, (TText_Lines{head, "", "Polyenhance Automatic", "High Fidelity On"})) << Dump(h->MetaData);
    // Ignored for trend residuals.
    const std::unique_ptr<TVN_Grid> r = Make("[GRIDDING]\nMETHOD=4\nPOLYENHANCE=1\n[TREND_RESIDUALS]\nORDER=1\n", points);
    ASSERT_TRUE(r) << log.Joined();
    // The method's line is still there and no Polyenhance line has replaced it, unlike in the two
    // grids above.
    EXPECT_EQ(r->MetaData, (TText_Lines{head, "", "Method: Simple Inverse Distance"})) << Dump(r->MetaData);
}

TEST_F(GridMakerRun, PlaneAndTwoPointMethods)
{
    const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=14\n", points);
    ASSERT_TRUE(g) << log.Joined();
    EXPECT_EQ(g->MetaData, (TText_Lines{head, "", "Method: Plane"})) << Dump(g->MetaData);

    // Two points: too few for triangulation, enough for inverse distance.
    TParticles two;
    two.Initialize(XYZ_Particles);
    two.Add_XYZ(1, 5, 5, 10);
    two.Add_XYZ(2, 30, 20, 20);
    two.Finalize(0, false, true, "");
    EXPECT_FALSE(Make("[GRIDDING]\nMETHOD=1\n", two));
    EXPECT_TRUE(log.Has("Error: Unable to generate surface.  Only 2 point(s)."));
    EXPECT_TRUE(Make(idw, two));

    // Distance to point grids equal values as usual.
    TParticles level;
    // Both points have the value 4, so a shortcut for flat data would fill the grid with 4; the
    // distances below show that this method does not take it.
    level.Initialize(XYZ_Particles);
    level.Add_XYZ(1, 0, 0, 4);
    level.Add_XYZ(2, 40, 30, 4);
    level.Finalize(0, false, true, "");
    const std::unique_ptr<TVN_Grid> d = Make("[GRIDDING]\nMETHOD=7\n", level);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->Node(0, 0), 0, 1e-9);
    EXPECT_NEAR(d->Node(20, 15), 0, 1e-9);
    // Node (10, 0) lies at (20, 0): 20 from the first point and about 36.06 from the second, so
    // the nearer distance is kept. The two nodes checked before it lie on the points themselves.
    EXPECT_NEAR(d->Node(10, 0), 20, 1e-9);
}

TEST_F(GridMakerRun, DipGriddingIsNeverDeclustered)
{
    // Points in one declustering cell would be merged by any other method.
    const std::unique_ptr<TVN_Grid> g =
        Make("[GRIDDING]\nMETHOD=13\n[DECLUSTER_XYZ]\nACTIVE=1\nMETHOD=0\nRESOLUTION=50\n", points);
    ASSERT_TRUE(g) << log.Joined();
    EXPECT_EQ(std::find(g->MetaData.begin(), g->MetaData.end(), "Decluster On"), g->MetaData.end())
        << Dump(g->MetaData);
    // The control: the same declustering section with inverse distance does produce the line, so
    // its absence above comes from the method and not from options that were never read.
    const std::unique_ptr<TVN_Grid> h =
        Make(idw + "[DECLUSTER_XYZ]\nACTIVE=1\nMETHOD=0\nRESOLUTION=50\n", points);
    ASSERT_TRUE(h);
    EXPECT_NE(std::find(h->MetaData.begin(), h->MetaData.end(), "Decluster On"), h->MetaData.end());
}

// The inverse weight is 0 and the closest-point weight is not given, so the weights add up to 0.
// Dividing by that total would give NaN, which fails the comparison with 0.
TEST_F(GridMakerRun, HybridWithoutWeightsGivesZeros)
{
    const std::unique_ptr<TVN_Grid> g =
        Make(idw + "METHOD=10\n[HYBRID]\nINVERSE=1\nINVERSE_WEIGHT=0\nCLOSEST_POINT=1\n", points);
    ASSERT_TRUE(g) << log.Joined();
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y) EXPECT_EQ(g->Node(x, y), 0) << x << "," << y;
    // The fallback is 1, so a missing legend entry cannot pass for the expected 0.
    EXPECT_EQ(Read_Opt_Float("LEGEND", "VMIN", 1), 0);
    EXPECT_EQ(Read_Opt_Float("LEGEND", "VMAX", 1), 0);
}

// The editor's Cancel ends the kriging with no grid; the matrix is saved as a 2D diagram that
// loads back.
TEST_F(GridMakerRun, KrigingOpensTheEditorAndSavesTheMatrix)
{
    // Shared by both runs below, so only the answer given to the dialogs differs between them.
    const std::string ini = "[GRIDDING]\nMETHOD=5\n[KRIG]\nNEIGHBORS=12\nVARIOGRAM_TYPE=6\n"
                            "[VARIO]\nAUTOMATIC_SAMPLING=2\nSPOKE_SPACING=45\nSPOKE_TOLERANCE=22.5\nDISTANCE_INCREMENT=4\n"
                            "DISTANCE_TOLERANCE=2\nDISTANCE_FILTER_CUTOFF=30\nEDIT_VARIOGRAMS=1\n"
                            "CREATE_VARIOGRAM_MATRIX=1\nINCLUDE_SPHERICAL_WITH_NUGGET=1\n";
    // A global flag, cleared here so that the check after the first run proves that this run set
    // it, and cleared again before the second run.
    Variogram_Cancelled = false;
    {
        // The inner scope ends the first script before the second one is created.
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Variogram Editor", mrCancel);
        EXPECT_FALSE(Make(ini, points));
        answers.Verify();
        EXPECT_TRUE(Variogram_Cancelled);
    }
    Variogram_Cancelled = false;
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "Spherical With Nugget", mrOk);
    ASSERT_TRUE(Make(ini, points)) << log.Joined();
    answers.Verify();
    std::vector<std::string> saved;
    // Searches the whole temporary tree by part of the name, so the test does not depend on the
    // folder or the full file name of the diagram.
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.dir()))
        if (e.path().filename().string().find("Variograms") != std::string::npos) saved.push_back(e.path().string());
    // Fatal, because saved[0] is read next.
    ASSERT_EQ(saved.size(), 1u) << log.Joined();
    Zb2D_Object back(zbChart);
    EXPECT_TRUE(back.LoadFromFile(saved[0]));
    EXPECT_GT(back.Count(), 50);
}
