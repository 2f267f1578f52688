// Dimension sets: axis arithmetic, the ".vnDim" file (read back by Python) and its temporary
// copy, the buffered box of a subsite and the observers' notices.

#include "tests/settings/Settings_Env.h"

#include "settings/DimSet.h"
#include "settings/Logger.h"

#include <QProcess>

namespace {

namespace fs = std::filesystem;

class Capture_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

struct TCounter : UObserver::IObserver {
    void UpdateV(void*, TConnectionOperation op) override { ops.push_back(op); }
    std::vector<TConnectionOperation> ops;
};

class Dim_Set : public ::testing::Test {
protected:
    void SetUp() override { Set_Current_Logger(&log); }
    void TearDown() override { Set_Current_Logger(nullptr); }
    TempFolder tmp;
    Capture_Logger log;
};

TEST_F(Dim_Set, AxisNodesAndSpacingFollowEachOther)
{
    struct Case {
        double min, max, spacing;
        int nodes;
    };
    // Halves go to the even neighbour: 100 / 40 = 2.5 gives 2 (3 nodes), 100 / 8 = 12.5 gives 12.
    for (const Case& c : {Case{0, 100, 10, 11}, Case{0, 100, 0, 1}, Case{0, 100, 40, 3}, Case{0, 100, 8, 13}, Case{-50, 50, 20, 6},
                          Case{0, 70, 20, 5}, Case{0, 100, 1e-300, 2147483647}}) {
        TDim d('X');
        d.Min = c.min;
        d.Max = c.max;
        d.Spacing = c.spacing;
        EXPECT_EQ(d.GetNodes(), c.nodes) << c.spacing;
    }
    TDim d('Y');
    EXPECT_EQ(d.Direction(), 'Y');
    d.Max = 50;
    for (int n : {0, 1}) EXPECT_EQ(d.GetSpacing(n), 50) << n;
    EXPECT_EQ(d.GetSpacing(6), 10);
    d.Nodes = 26;
    d.SetSpacing();
    EXPECT_EQ(d.Spacing, 2);
    EXPECT_EQ(d.Global(3), 6);
    EXPECT_EQ(d.Local(7), 4) << "3.5 goes to the even node";
    EXPECT_EQ(d.Local(9), 4) << "4.5 goes to the even node";
}

TEST_F(Dim_Set, DimensionFilesRoundTripAndLoadsAnnounceThemselves)
{
    TDimSet a;
    TCounter seen;
    a.Attach(&seen);
    a.X.Max = 100.5;
    a.X.Spacing = 0.1;
    a.Y = TDim('Y');
    a.Y.Min = -2.25;
    a.Y.Max = 1e-4;
    a.Z.Min = 123456.789;
    a.Z.Max = 200000;
    a.Z.Spacing = 0.000123456789012345;
    const std::string file = tmp.file("site.vnDim");
    a.SaveDimToFile(file);
    EXPECT_TRUE(seen.ops.empty()) << "saving announces nothing";

    // Python reads exactly nine numbers, one a line, in the invariant form.
    QProcess py;
    py.start(VN_PYTHON3, QStringList{"-c",
                                    "import sys\n"
                                    "lines = open(sys.argv[1]).read().split()\n"
                                    "print(len(lines), lines[0], lines[1], lines[2], lines[3], lines[4], lines[8])\n",
                                    QString::fromStdString(file)});
    ASSERT_TRUE(py.waitForFinished(30000));
    EXPECT_EQ(py.readAllStandardOutput().toStdString(), "9 0 100.5 0.1 -2.25 0.0001 0.000123456789012\n");

    TDimSet b;
    b.Attach(&seen);
    b.X.Nodes = 99;
    ASSERT_TRUE(b.LoadDimFromFile(file));
    EXPECT_EQ(b.X.Max, 100.5);
    EXPECT_EQ(b.X.Spacing, 0.1);
    EXPECT_EQ(b.X.Nodes, 1006) << "node counts are recomputed";
    EXPECT_EQ(b.Y.Min, -2.25);
    EXPECT_EQ(b.Z.Min, 123456.789);
    EXPECT_EQ(seen.ops, std::vector<TConnectionOperation>{coConnected});
    EXPECT_EQ(log.Lines.front(), "Saving dimensions to \"site.vnDim\" ...");
    EXPECT_EQ(log.Lines.back(), "Reading dimensions from 'site.vnDim' ...");

    b.SetNotifyObservers(false);
    b.Assign(a);
    EXPECT_EQ(seen.ops.size(), 1u) << "silenced";
    a.Detach(&seen);
    b.Detach(&seen);
}

TEST_F(Dim_Set, ShortMissingAndLongDimensionFiles)
{
    TDimSet d;
    d.X.Max = 7;
    Write_Bytes(tmp.file("eight.vnDim"), "1\n2\n3\n4\n5\n6\n7\n8\n");
    EXPECT_FALSE(d.LoadDimFromFile(tmp.file("eight.vnDim")));
    EXPECT_EQ(d.X.Max, 100) << "the defaults are left";
    EXPECT_EQ(log.Lines.back(), "Error: Unable to read dimensions from \"" + tmp.file("eight.vnDim") + "\".");

    EXPECT_FALSE(d.LoadDimFromFile(tmp.file("none.vnDim")));
    EXPECT_EQ(log.Lines.back(), "Error: Unable to locate file \"" + tmp.file("none.vnDim") + "\".");

    Write_Bytes(tmp.file("ten.vnDim"), "0\n10\n1\n0\n20\n2\n-5\n5\n0.5\n99\n");
    ASSERT_TRUE(d.LoadDimFromFile(tmp.file("ten.vnDim")));
    EXPECT_EQ(d.Z.Spacing, 0.5);
    EXPECT_EQ(d.Z.Nodes, 21);
    EXPECT_EQ(d.Y.Nodes, 11);

    EXPECT_THROW(d.SaveDimToFile(tmp.file("no/such/folder/x.vnDim")), Exception);
}

TEST_F(Dim_Set, TheTemporaryCopyIsReadOnceAndRemoved)
{
    TDimSet d;
    EXPECT_FALSE(d.LoadDimFromTemp()) << "no copy yet";
    EXPECT_TRUE(log.Lines.empty()) << "and no message";
    d.X.Max = 333;
    d.SaveDimToTemp();
    const std::string file = d.TempFile();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(fs::path(file).filename().string().find("tmp"), std::string::npos);
    d.X.Max = 1;
    ASSERT_TRUE(d.LoadDimFromTemp());
    EXPECT_EQ(d.X.Max, 333);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(d.TempFile(), "");
    EXPECT_FALSE(d.LoadDimFromTemp());
}

TEST_F(Dim_Set, BufferedBoxesGrowAboutTheCentre)
{
    TDimSet d;
    d.X.Min = 100;
    d.X.Max = 300;
    d.Y.Min = 0;
    d.Y.Max = 100;
    double x1, y1, x2, y2;
    d.CalcBufferedDim(1, 0, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 100, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(x2, 300, 1e-9);
    EXPECT_NEAR(y2, 100, 1e-9);
    d.CalcBufferedDim(1, 10, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 90, 1e-9);
    EXPECT_NEAR(y1, -5, 1e-9);
    EXPECT_NEAR(x2, 310, 1e-9);
    EXPECT_NEAR(y2, 105, 1e-9);
    d.CalcBufferedDim(0.3048, 0, x1, y1, x2, y2);
    EXPECT_NEAR(x2, 300 * 0.3048, 1e-9) << "the factor scales the box";

    d.X.Min = d.X.Max = 5;
    d.Y.Min = d.Y.Max = 6;
    d.CalcBufferedDim(1, 10, x1, y1, x2, y2);
    EXPECT_EQ(x1, 5) << "a point stays a point";
    EXPECT_EQ(y2, 6);

    d.X.Min = 10;
    d.X.Max = -10;
    d.Z.Min = 3;
    d.Z.Max = 1;
    d.NormalizeRect();
    EXPECT_EQ(d.X.Min, -10);
    EXPECT_EQ(d.Z.Min, 3) << "Z is left alone";
}

}  // namespace
