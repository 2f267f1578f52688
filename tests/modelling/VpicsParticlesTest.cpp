// Pictures of vertical panels as averaged colour points on the project's voxel lattice.

#include "modelling/Vpics2Particles.h"

#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/modelling/Strat_Env.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

namespace {

using TNode = std::tuple<int, int, int>;

// Turns pictures of vertical panels into coloured points and checks them node by node. SetUp
// prepares a lattice and a datasheet, and the V_PANELS settings tell the command which column
// holds what. A test saves images with Picture, adds a row for each with Panel, then calls Run,
// which converts the sheet and returns the points keyed by node. Colour filters are project
// settings, so they must be written before the Run they are meant to affect.
class Vpics : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        // From 0 to 20 at spacing 1 makes 21 nodes, and a node's index equals its coordinate. Run
        // depends on this when it casts coordinates to integer keys.
        for (TDim* d : {&Project->X, &Project->Y, &Project->Z}) {
            d->Min = 0, d->Max = 20, d->Spacing = 1, d->Nodes = 21;
        }
        sheet.Unitz.XY_Units = XY_UTM_Meters;
        const char* titles[] = {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "File"};
        // Columns 2 to 8: four map coordinates, two elevations and the file name. The settings
        // below and Panel use the same c + 2 offset, so the three must change together.
        for (int c = 0; c < 7; ++c)
            sheet.Define_Column(c + 2, titles[c], c < 4 ? ctXY : ctTEXT,
                                c < 4 ? XY_UTM_Meters : c < 6 ? Linear_Meters : Units_Undefined, taRightJustify);
        const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"};
        for (int c = 0; c < 7; ++c) Write_Opt_Int(nullptr, "V_PANELS", keys[c], c + 2);
    }
    // A picture of w x h pixels coloured by Color(column, row).
    std::string Picture(const std::string& Name, int w, int h, const std::function<QColor(int, int)>& Color)
    {
        QImage im(w, h, QImage::Format_RGB32);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) im.setPixelColor(c, r, Color(c, r));
        // Qt picks the image format from the file suffix. The tests use .png, which is lossless,
        // so exact colours can be compared.
        const std::string file = folder + Name;
        EXPECT_TRUE(im.save(QString::fromStdString(file)));
        return file;
    }
    void Panel(double x1, double y1, double x2, double y2, double z1, double z2, const std::string& File)
    {
        // Data starts below the fixed heading rows, and rows moves on so that the next panel gets
        // its own row.
        const int row = sheet.FixedRows() + rows++;
        const std::string cells[] = {std::to_string(x1), std::to_string(y1), std::to_string(x2), std::to_string(y2),
                                     std::to_string(z1), std::to_string(z2), File};
        for (int c = 0; c < 7; ++c) sheet.Add(c + 2, row, cells[c]);
    }
    // The points by node, G as the colour.
    std::map<TNode, int> Run(int Command, bool& ok)
    {
        TParticles p;
        ok = Vpics_To_Particles(Command, &sheet, p);
        std::map<TNode, int> nodes;
        // Points that fall on the same node would collapse into one entry with the last colour, so
        // the map's size counts distinct nodes.
        for (int i = 0; i < p.Population; ++i)
            nodes[{static_cast<int>(p.X3.Dat[i]), static_cast<int>(p.Y3.Dat[i]), static_cast<int>(p.Z3.Dat[i])}] =
                static_cast<int>(p.G.Dat[i]);
        return nodes;
    }
    // Red is the low byte, then green, then blue: Rgb(0, 0, 255) is 16711680.
    static int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
    TSuperGrid sheet;
    int rows = 0;
};

}  // namespace

TEST_F(Vpics, AnEastWestPanelAveragesItsPixelsOnTheNodes)
{
    // 10 wide from (2, 3), 5 high from 1 to 6, 10 pixels per unit: the left half red, the right blue.
    Panel(2, 3, 12, 3, 1, 6, Picture("wall.png", 100, 50, [](int c, int) { return c < 50 ? QColor(255, 0, 0) : QColor(0, 0, 255); }));
    bool ok = false;
    const std::map<TNode, int> nodes = Run(825, ok);
    ASSERT_TRUE(ok) << All_Logs();
    EXPECT_EQ(nodes.size(), 11u * 6u) << "nodes 2 .. 12 along the panel, 1 .. 6 up it";
    EXPECT_EQ(nodes.at({4, 3, 3}), Rgb(255, 0, 0));
    EXPECT_EQ(nodes.at({10, 3, 5}), Rgb(0, 0, 255));
    // The panel starts at x = 2 and changes colour after 50 of 100 pixels, 5 units along, which is
    // x = 7.
    const int mixed = nodes.at({7, 3, 2});
    // The low byte is red and the bits from 16 up are blue; both are non-zero only if pixels from
    // the two halves were averaged.
    EXPECT_GT(mixed & 0xFF, 0) << "the node at the colour change averages both";
    EXPECT_GT(mixed >> 16, 0);
    EXPECT_EQ((mixed >> 8) & 0xFF, 0);
    for (const auto& [node, g] : nodes) EXPECT_EQ(std::get<1>(node), 3);
}

TEST_F(Vpics, CrossingPanelsShareTheirNodes)
{
    Panel(2, 5, 12, 5, 0, 5, Picture("red.png", 100, 50, [](int, int) { return QColor(200, 0, 0); }));
    // Runs north to south at x = 7 and so meets the red panel, which lies along y = 5, at (7, 5).
    Panel(7, 0, 7, 10, 0, 5, Picture("blue.png", 100, 50, [](int, int) { return QColor(0, 0, 100); }));
    bool ok = false;
    const std::map<TNode, int> nodes = Run(825, ok);
    ASSERT_TRUE(ok) << All_Logs();
    EXPECT_EQ(nodes.at({3, 5, 2}), Rgb(200, 0, 0));
    EXPECT_EQ(nodes.at({7, 2, 2}), Rgb(0, 0, 100));
    // Either picture alone would leave red or blue at zero here, so both panels must have
    // contributed.
    const int shared = nodes.at({7, 5, 2});
    EXPECT_GT(shared & 0xFF, 0);
    EXPECT_GT(shared >> 16, 0);
}

TEST_F(Vpics, ColourFiltersAndAMissingPicture)
{
    // Pure white on the left, off-white on the right.
    Panel(0, 0, 10, 0, 0, 5, Picture("snow.png", 100, 50, [](int c, int) { return c < 50 ? QColor(255, 255, 255) : QColor(254, 255, 255); }));
    Panel(0, 8, 10, 8, 0, 5, folder + "missing.png");
    Write_Opt_Bool(nullptr, "COLOR_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "COLOR_FILTER", "INPUT_FILTER_1", true);
    Write_Opt_Int(nullptr, "COLOR_FILTER", "INPUT_FILTER_1_COLOR", Rgb(255, 255, 255));
    // Tolerance 0 limits the filter to the exact colour, which is why 254, 255, 255 gets through.
    Write_Opt_Int(nullptr, "COLOR_FILTER", "INPUT_FILTER_1_TOLERANCE", 0);
    bool ok = false;
    std::map<TNode, int> nodes = Run(825, ok);
    ASSERT_TRUE(ok) << All_Logs();
    EXPECT_FALSE(nodes.count({2, 0, 2})) << "pure white dropped";
    EXPECT_EQ(nodes.at({8, 0, 2}), Rgb(254, 255, 255)) << "off-white kept";
    for (const auto& [node, g] : nodes) EXPECT_EQ(std::get<1>(node), 0) << "the missing picture adds nothing";
    EXPECT_NE(All_Logs().find("Error: Unable to locate file: " + folder + "missing.png"), std::string::npos) << All_Logs();

    // The output filter is the points command's only: 825 keeps every node, 826 only matches.
    Write_Opt_Bool(nullptr, "COLOR_FILTER", "OUTPUT_FILTER", true);
    // Black occurs nowhere in the picture, so filtering the output for it leaves no points.
    Write_Opt_Int(nullptr, "COLOR_FILTER", "OUTPUT_FILTER_COLOR", Rgb(0, 0, 0));
    const std::size_t all = Run(825, ok).size();
    EXPECT_TRUE(ok);
    EXPECT_GT(all, 0u);
    // Scripted before the run because 826 ends up with too few points and asks; the Cancel answer
    // makes the command return false.
    dialogs.Expect(TDialogKind::dkTask, "at least 3 data points", mrCancel);
    EXPECT_TRUE(Run(826, ok).empty());
    EXPECT_FALSE(ok) << "fewer than 3 points";
}
