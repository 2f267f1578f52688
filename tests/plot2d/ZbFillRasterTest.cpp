// The colour fill's bands written straight into an image, against the same fill drawn by the
// surface part by part: the same pixels within one colour step on band edges, the same image
// whatever the tiles, and a pixel of translucent bands blended once where tiles and triangles
// meet.

#include "plot2d/ZbFill.h"

#include "core/Lattice_Mesh.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/settings/Settings_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

double Hill(double x, double y) { return 10 * std::sin(x / 23) * std::cos(y / 31) + y / 6 + 3 * std::sin((x + y) / 9); }

constexpr int Cols = 11, Rows = 8;
constexpr double Spacing = 10;

// The 11 x 8 nodes of the hill as the working triangles: a list, or the lattice.
void Load_Mesh(TGPrime& doc, bool lattice)
{
    if (lattice) {
        auto L = std::make_shared<TLattice_Mesh>();
        L->X_Nodes = Cols;
        L->Y_Nodes = Rows;
        L->X_Spacing = L->Y_Spacing = Spacing;
        L->Data.resize(static_cast<size_t>(Cols) * Rows);
        for (int c = 0; c < Cols; ++c)
            for (int r = 0; r < Rows; ++r) L->Data[static_cast<size_t>(r + c * Rows)] = Hill(c * Spacing, r * Spacing);
        L->Measure();
        doc.TriangleLattice = L;
        return;
    }
    for (int c = 0; c + 1 < Cols; ++c)
        for (int r = 0; r + 1 < Rows; ++r) {
            const auto at = [&](int i, int j) { return xyz_type{i * Spacing, j * Spacing, Hill(i * Spacing, j * Spacing)}; };
            doc.TriangleList.Add(at(c, r), at(c + 1, r), at(c + 1, r + 1));
            doc.TriangleList.Add(at(c, r), at(c + 1, r + 1), at(c, r + 1));
        }
}

TZbColorFill* Fill(TGPrime& doc, double interval, int opacity)
{
    return TZbObjectFactory::Save_ColorCon(&doc, 0, -15, 25,
                                           {.Palette = {.Min_Color = 255, .Max_Color = 16711680, .Cycles = 1},
                                            .Contour_Interval = interval,
                                            .Opacity = opacity});
}

// The fill drawn on a white W x H image whose corner pixels are the view's corners: straight
// into the image, or part by part through the painter.
QImage Draw(TZbColorFill& fill, bool direct, int W, int H, const Rectangle_Type& view)
{
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        TPainterCanvas canvas(&img);
        TVNSurface s(&canvas);
        s.PageWidth = W;
        s.PageHeight = H;
        s.HDpi = s.VDpi = 96;
        s.SetX_Scale((view.X_Max - view.X_Min) * 96 / (W - 1));
        s.SetY_Scale((view.Y_Max - view.Y_Min) * 96 / (H - 1));
        s.CurrView = view;
        s.Direct_Image = direct ? &img : nullptr;
        fill.Draw(s);
        canvas.Finish();
    }
    return img;
}

struct ColorFillRaster : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
    void TearDown() override
    {
        TZbColorFill::Raster_Tile_Columns = tiles;
        Settings_Env::TearDown();
    }
    const int tiles = TZbColorFill::Raster_Tile_Columns;
};

}  // namespace

TEST_F(ColorFillRaster, SamePixelsAsThePartsWithinOneClassOnBandEdges)
{
    struct Case {
        bool lattice;
        double interval;
        int W, H;
    };
    // Exported images are 2400 to 4800 pixels wide; at these sizes a cell spans 100 to 160
    // pixels, as a coarse grid's cells do in a map's export.
    const Case cases[] = {{false, 5, 1001, 701}, {true, 5, 1001, 701}, {true, 2.5, 1601, 1121}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lattice " << c.lattice << ", interval " << c.interval << ", " << c.W);
        TGPrime doc;
        Load_Mesh(doc, c.lattice);
        TZbColorFill* fill = Fill(doc, c.interval, 100);
        ASSERT_NE(fill, nullptr);
        ASSERT_EQ(fill->Holds_Lattice(), c.lattice);
        const Rectangle_Type view = New_Rectangle(0, 0, (Cols - 1) * Spacing, (Rows - 1) * Spacing);
        const QImage parts = Draw(*fill, false, c.W, c.H, view);
        const QImage direct = Draw(*fill, true, c.W, c.H, view);
        // Every pixel of the view lies on the mesh: each shows a class.
        std::map<QRgb, int> class_of;
        const TColorfill_Array classes = fill->Color_Classes();
        for (size_t j = 0; j < classes.size(); ++j) {
            const TColor k = classes[j].Color;
            class_of[qRgb(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF)] = static_cast<int>(j);
        }
        long long differ = 0, far = 0, unclassed = 0;
        for (int y = 0; y < c.H; ++y)
            for (int x = 0; x < c.W; ++x) {
                const QRgb a = parts.pixel(x, y), b = direct.pixel(x, y);
                if (!class_of.count(b)) ++unclassed;
                if (a == b) continue;
                ++differ;
                if (!class_of.count(a) || !class_of.count(b) || std::abs(class_of[a] - class_of[b]) > 1) ++far;
            }
        EXPECT_EQ(unclassed, 0);
        EXPECT_EQ(far, 0);
        EXPECT_LE(static_cast<double>(differ), 0.005 * c.W * c.H);
        EXPECT_GT(class_of.size(), 5u);
    }
}

TEST_F(ColorFillRaster, TilesChangeNoPixelAndTranslucentPixelsAreBlendedOnce)
{
    const Rectangle_Type view = New_Rectangle(0, 0, (Cols - 1) * Spacing, (Rows - 1) * Spacing);
    for (int opacity : {100, 50}) {
        SCOPED_TRACE(opacity);
        TGPrime doc;
        Load_Mesh(doc, true);
        TZbColorFill* fill = Fill(doc, 5, opacity);
        TZbColorFill::Raster_Tile_Columns = 100000;
        const QImage one = Draw(*fill, true, 301, 211, view);
        TZbColorFill::Raster_Tile_Columns = 7;
        EXPECT_EQ(Draw(*fill, true, 301, 211, view), one);
        TZbColorFill::Raster_Tile_Columns = 1;
        EXPECT_EQ(Draw(*fill, true, 301, 211, view), one);
    }

    // One class over a rectangle of two triangles that several tiles share: half transparent,
    // every pixel of it is blended once, as the parts drawn by the surface are.
    TGPrime doc;
    doc.TriangleList.Add({0, 0, 5.5}, {60, 0, 5.5}, {60, 40, 5.5});
    doc.TriangleList.Add({0, 0, 5.5}, {60, 40, 5.5}, {0, 40, 5.5});
    TZbColorFill* fill = TZbObjectFactory::Save_ColorCon(
        &doc, 0, 0, 10,
        {.Palette = {.Min_Color = 255, .Max_Color = 16711680, .Cycles = 1}, .Contour_Interval = 1, .Opacity = 50});
    const Rectangle_Type box = New_Rectangle(-10, -10, 70, 50);
    TZbColorFill::Raster_Tile_Columns = 7;
    const QImage direct = Draw(*fill, true, 81, 61, box);
    const QImage parts = Draw(*fill, false, 81, 61, box);
    const QRgb inside = parts.pixel(40, 30);
    EXPECT_NE(inside, qRgb(255, 255, 255));
    int blended = 0;
    for (int y = 11; y <= 49; ++y)
        for (int x = 11; x <= 69; ++x) {
            EXPECT_EQ(direct.pixel(x, y), inside) << x << ", " << y;
            ++blended;
        }
    EXPECT_EQ(direct.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(direct.pixel(75, 55), qRgb(255, 255, 255));
    EXPECT_GT(blended, 2000);
}
