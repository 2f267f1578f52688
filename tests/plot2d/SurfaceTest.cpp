/*
 * Checks the drawing surface in three layers: line geometry worked out by static functions, the
 * mapping from world units to device pixels, and the drawing itself. Drawing is judged in two
 * ways. TRecording_Surface keeps primitive calls as text in Calls, which are compared with
 * expected strings, while TVNSurface paints through a TPainterCanvas into a QImage whose pixels
 * are examined. Those images are set to 3780 dots per metre before the canvas is made, which gives
 * 96 dpi, or 0.96 pixel for one world unit. Loggers, table paths and the symbol folder are shared
 * by the process, so tests that change them also have to put them back.
 */
#include "plot2d/VNSurface.h"

#include "Plot2dDrawSupport.h"
#include "core/Geometry.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"
#include "symbols/SymbolFile.h"
#include "symbols/Table_Paths.h"
#include "tests/core/TempFolder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TXYArray Pts(std::initializer_list<xy_type> p) { return TXYArray(p); }

// Joins the points with single blanks, so a whole line is compared as one string and a failure
// prints all its points.
std::string Text_Of(const TXYArray& a)
{
    std::string s;
    for (const xy_type& p : a)
        s += (s.empty() ? "" : " ") + Point_Text(p);
    return s;
}

}  // namespace

TEST(Surface, SmoothingIsAMovingAverageOfThree)
{
    // The factor is the number of passes. A pass replaces a vertex by the mean of itself and its
    // two neighbours; the ends of an open line stay, while a polygon wraps round. Neighbours are
    // taken as they were before the pass: in the four-point case the third y is (3 + 0 + 3) / 3 =
    // 2, where averaging in place would give (1 + 0 + 3) / 3. The second pass then changes
    // nothing, since the points already lie on a straight line.
    struct Case {
        TXYArray in;
        int factor;
        bool polygon;
        std::string out;
    } cases[] = {
        {Pts({{0, 0}, {1, 3}, {2, 0}}), 1, false, "(0, 0) (1, 1) (2, 0)"},
        {Pts({{0, 0}, {1, 3}, {2, 0}}), 1, true, "(1, 1) (1, 1) (1, 1)"},
        {Pts({{0, 0}, {1, 3}, {2, 0}}), 0, false, "(0, 0) (1, 3) (2, 0)"},
        {Pts({{0, 0}, {3, 3}, {6, 0}, {9, 3}}), 2, false, "(0, 0) (3, 1) (6, 2) (9, 3)"},
        {Pts({{0, 0}, {5, 5}}), 3, false, "(0, 0) (5, 5)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of(TVNBaseSurface::SmoothPolyline(static_cast<int>(c.in.size()), c.in, c.factor, c.polygon)),
                  c.out);
}

TEST(Surface, ResamplingCutsLongSegmentsIntoSteps)
{
    // The step is the total length over the divisor, so 10 / 4 gives 2.5. A repeated vertex is
    // dropped from a line that has a length, but a line of length zero comes back unchanged with
    // both its points.
    struct Case {
        TXYArray in;
        double divisor;
        std::string out;
    } cases[] = {
        {Pts({{0, 0}, {10, 0}}), 4, "(0, 0) (2.5, 0) (5, 0) (7.5, 0) (10, 0)"},
        // 10 is no whole number of steps of 4 (length 12 / 3): the end is not appended.
        {Pts({{0, 0}, {10, 0}, {10, 2}}), 3, "(0, 0) (4, 0) (8, 0) (10, 2)"},
        {Pts({{0, 0}, {0, 0}, {3, 0}}), 1, "(0, 0) (3, 0)"},
        {Pts({{1, 1}}), 4, "(1, 1)"},
        {Pts({{1, 1}, {1, 1}}), 4, "(1, 1) (1, 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of(TVNBaseSurface::ResamplePolyline(c.in, c.divisor)), c.out) << Text_Of(c.in);
}

TEST(Surface, MappingFollowsScalesOffsetsAndPage)
{
    QImage img(500, 1000, QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    TPainterCanvas canvas(&img);
    TVNSurface s(&canvas);
    // 3780 dots per metre times 0.0254 is 96.012, held as the whole number 96. The cases below
    // depend on this and on the page height.
    ASSERT_EQ(s.HDpi, 96);
    ASSERT_EQ(s.PageHeight, 1000);
    // A column is x * 0.96 rounded up; a row is 999 minus the truncated y * 0.96, since world y
    // grows upwards. So (100, 100) gives column 96 and row 999 - 96 = 903. Results one row off the
    // page are pulled back onto it.
    struct Case {
        double x, y;
        int col, row;
    } cases[] = {
        {100, 100, 96, 903},
        {0, 0, 0, 999},
        {-1, 0, 0, 999},       // ceiling of -0.96 is 0
        {50.1, 0, 49, 999},    // ceiling
        {0, 1000.5, 0, 39},    // truncation: 960.48 -> 960
        {0, -2, 0, 999},       // row 1000 becomes the last row
        {0, 1042, 0, 0},       // row -1 becomes the first row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.x_local(c.x), c.col) << c.x;
        EXPECT_EQ(s.y_local(c.y), c.row) << c.y;
    }
    // A column equal to the page width is the last column.
    s.PageWidth = 96;
    EXPECT_EQ(s.x_local(100), 95);
    // Offsets in inches and the world window.
    s.PageWidth = 500;
    s.horz_offset = 1;
    s.CurrView = New_Rectangle(50, 0, 150, 100);
    // The window starts at x = 50, so (150 - 50) * 0.96 = 96, and the offset of one inch adds
    // another 96.
    EXPECT_EQ(s.x_local(150), 192);
    // Three world points on one pixel give one device point.
    std::uint32_t n = 3;
    // Scaled by 0.96, the x values 0.48, 0.576 and 0.672 all round up to column 1 and the y values
    // truncate to row 999. The count n goes in as 3 and comes back as the number of points kept.
    const TXYArray same{{0.5, 0.5}, {0.6, 0.6}, {0.7, 0.7}};
    s.horz_offset = 0;
    s.CurrView = Rectangle_Type{};
    EXPECT_EQ(s.GlobalToLocal(same, n).size(), 1u);
    EXPECT_EQ(n, 1u);
}

TEST(Surface, PenWidthsFollowTheOutputResolution)
{
    // No canvas is needed here, because the resolution and page width used by the calculation are
    // set by hand.
    TVNSurface s(nullptr);
    s.OutDpi = 96;
    EXPECT_EQ(s.Scaled_Pen_Width(3), 3);
    s.OutDpi = 600;
    s.PageWidth = 6000;
    // round(3 * 600 / 192) - 1 = 8, then round(8 * 6000 / 6000).
    EXPECT_EQ(s.Scaled_Pen_Width(3), 8);
    s.PageWidth = 100;
    // round(8 * 100 / 6000) is 0, which is raised to 1 so that the line stays visible.
    EXPECT_EQ(s.Scaled_Pen_Width(3), 1);
}

TEST(Surface, AppendagesAreSpacedAlongTheLine)
{
    TRecording_Surface s;
    const TXYArray line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const LType red{psSolid, 1, 255, 0};
    // Spacing 0: one hatch at every vertex after the first, to the left of an eastward line.
    s.Plot_Appendages(7, line, 0, 3, red, plHatchLeft, 2, 0, 1, 0, nullptr);
    // Four vertices give three hatches, at x = 1, 2 and 3; the start of the line gets none.
    ASSERT_EQ(s.Calls.size(), 3u);
    EXPECT_EQ(s.Calls[0], "Plot_Segment 7 SOLID/1/255/0.00 (1, 0) (1, 2)");
    EXPECT_EQ(s.Calls[2], "Plot_Segment 7 SOLID/1/255/0.00 (3, 0) (3, 2)");

    // Spacing 1.5: placed where the running distance reaches it, then counted afresh.
    s.Calls.clear();
    s.Plot_Appendages(0, line, 0, 3, red, plTriRight, 2, 1.5, 1, 0, nullptr);
    // The running distance is 1 at x = 1, which is too short, and 2 at x = 2, where the triangle
    // goes. It then restarts, and the 1 reached at x = 3 is again too little. Size 2 gives a base
    // from x = 1 to 3 and a tip 2 to the right of the line, at y = -2.
    ASSERT_EQ(s.Calls.size(), 1u);
    EXPECT_EQ(s.Calls[0], "Plot_Triangle 0 (3, 0) (1, 0) (2, -2) opacity=100 color=255");

    // A masked symbol is tried again at the next vertex with the distance kept.
    s.Calls.clear();
    Mask_Object_Type mask;
    // The mask covers the vertex at x = 2, where the distance first passes 1.5. The kept distance
    // is 3 at the next vertex, so the symbol lands there; starting again from 0 would leave only 1
    // and draw nothing.
    mask.Add(New_Rectangle(1.5, -0.5, 2.5, 0.5));
    s.Plot_Appendages(0, line, 0, 3, red, plSymbol, 0.2, 1.5, 14, 65280, &mask);
    ASSERT_EQ(s.Calls.size(), 1u);
    EXPECT_EQ(s.Calls[0], "Plot_Symbol 0 (3, 0) SOLID/1/65280/0.00 index=14 0.2x0.2 angle=0");
}

TEST(Surface, CodedTextKeepsItsColumns)
{
    std::u32string main_line, super_line, sub_line;
    bool sup = false, sub = false;
    // The code moves just the one character after it. That character keeps its column in the
    // raised or lowered line and leaves a blank in the main line, so the three lines have equal
    // length and fit when laid over each other.
    EXPECT_TRUE(Split_Coded_Text("m%%^2", main_line, super_line, sub_line, sup, sub));
    EXPECT_EQ(main_line, U"m ");
    EXPECT_EQ(super_line, U" 2");
    EXPECT_TRUE(sup);
    EXPECT_FALSE(sub);
    // The O after the lowered 2 is back in the main line, which shows that the code does not last
    // beyond one character.
    EXPECT_TRUE(Split_Coded_Text("H%%v2O", main_line, super_line, sub_line, sup, sub));
    EXPECT_EQ(main_line, U"H O");
    EXPECT_EQ(sub_line, U" 2 ");
    EXPECT_FALSE(Split_Coded_Text("plain", main_line, super_line, sub_line, sup, sub));
}

TEST(Surface, RasterSymbolFilesHaveFourDigitsAtLeast)
{
    Set_Raster_Symbols_Folder("/data/symbols");
    EXPECT_EQ(TVNSurface::Raster_Symbol_File(7), "/data/symbols/0007.bmp");
    EXPECT_EQ(TVNSurface::Raster_Symbol_File(12345), "/data/symbols/12345.bmp");
    // The folder is held outside any surface, so it is set back for the tests that run later.
    Set_Raster_Symbols_Folder("");
}

TEST(Surface, RectanglesAndQuadsAreRingsOfTheirCorners)
{
    TRecording_Surface s;
    const LType l{psSolid, 1, 0, 0};
    // The corners are passed with the larger one first; the recorded rings still start at the
    // smaller corner (0, 1).
    s.Plot_Rectangle(1, {2, 3}, {0, 1}, l, 255);
    s.Plot_Quad(1, {2, 3}, {0, 1}, 50, 9);
    // The rectangle yields two calls, the fill before the outline so that the outline lies on top,
    // and both rings repeat their first point. The quad yields one call with four corners and no
    // repeat.
    ASSERT_EQ(s.Calls.size(), 3u);
    EXPECT_EQ(s.Calls[0], "Plot_Colorfill 1 fill=255 opacity=100 (0, 1) (0, 3) (2, 3) (2, 1) (0, 1)");
    EXPECT_EQ(s.Calls[1], "Plot_Line 1 SOLID/1/0/0.00 z=0 (0, 1) (0, 3) (2, 3) (2, 1) (0, 1)");
    EXPECT_EQ(s.Calls[2], "Plot_Quad 1 (0, 1) (0, 3) (2, 3) (2, 1) opacity=50 color=9");
}

TEST(Surface, TextPaintsWithinItsMeasuredRectangle)
{
    // A horizontal text drawn black on white: every painted pixel lies inside the rectangle
    // the surface answers.
    QImage img(400, 200, QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    Rectangle_Type r{};
    {
        // The canvas and surface end with this block, so painting is finished before the pixels
        // are read below.
        TPainterCanvas canvas(&img);
        TVNSurface s(&canvas);
        s.FontQuality = 0;
        // Level text is angle 90 on this surface, not 0.
        r = s.Plot_Text(0, "Wxyz", Test_Font(), 0, {50, 100}, 0, 2, 0, 40, 90, false, 0xFFFFFF, false, 0xFFFFFF);
    }
    int painted = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) < 128) {
                ++painted;
                // The mapping is turned back from pixels to world units: row 103 gives (199 - 103)
                // / 0.96 = 100. The margin of 2 units, about two pixels, leaves room for rounding
                // and smoothed edges.
                const double wx = x / 0.96, wy = (img.height() - 1 - y) / 0.96;
                if (wx < r.X_Min - 2 || wx > r.X_Max + 2 || wy < r.Y_Min - 2 || wy > r.Y_Max + 2)
                    ++outside;
            }
    // Without this, an empty picture would pass, since nothing painted also means nothing outside.
    EXPECT_GT(painted, 50);
    EXPECT_EQ(outside, 0);
    // Standing on its origin: the baseline at y 100, the descent below it.
    EXPECT_LT(r.Y_Min, 100);
    EXPECT_NEAR(r.X_Min, 50, 1e-9);
}

TEST(Surface, AMissingPatternFileIsReportedOncePerRun)
{
    TTables_Env env;
    TempFolder& tmp = env.tmp;
    const std::string missing = tmp.file("Gone.VaVuz");
    // The file is named inside the temporary folder but not created, so loading it has to fail.
    Set_Pattern_Table_Path(missing);
    struct TLines : TConsoleLogger {
        using ILogger::Add;
        void Add(const std::string& Value) override { Lines.push_back(Value); }
        std::vector<std::string> Lines;
    } log;
    Set_Current_Logger(&log);
    TZbHeader7 header;
    header.X_Min = header.Y_Min = 0;
    header.X_Max = header.Y_Max = 100;
    const TXYArray square{{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    const Pattern_Rec pattern{1, 1, 0xFFFFFF, 0, 1};
    // Two surfaces with three fills each make six attempts, yet one line is expected, so the
    // memory of the report has to outlast a single surface.
    for (int surface = 0; surface < 2; ++surface) {
        QImage img(200, 200, QImage::Format_ARGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        TPainterCanvas canvas(&img);
        TVNSurface s(&canvas);
        for (int item = 0; item < 3; ++item)
            s.Plot_Patternfill(0, 4, header, square, pattern, New_Rectangle(10, 10, 60, 60));
    }
    // The logger is a local object, so it is removed before the assertions; a failing ASSERT
    // returns at once and would leave a dangling pointer installed.
    Set_Current_Logger(nullptr);
    ASSERT_EQ(log.Lines.size(), 1u) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(log.Lines[0], "Error: Pattern file [" + missing + "] is missing. Pattern fills are left out.");
}

TEST(Surface, TextDrawsTheSameWhateverWasDrawnBefore)
{
    // A title too large for the glyph cache and a haloed label (both drawn from glyph outlines),
    // each drawn into two pictures with other texts drawn
    // between (through the surface or any painter of the process: small glyphs rendered afresh
    // at fractional positions, turned ones, other sizes), must give the same pixels.
    struct Draw {
        std::string text;
        double size;
        int angle, horz;
        xy_type at;
        bool halo = false;
    };
    const Draw titles[] = {{" Example Project - Surface Elevation ", 100, 90, 1, {520, 120}},
                           {"Halo 1,250", 25, 90, 1, {300, 200}, true}};
    // Each call builds a new image, canvas and surface, so a difference between two calls can come
    // only from state kept outside them, such as a glyph cache.
    const auto paint = [](const std::vector<Draw>& draws) {
        QImage img(1100, 320, QImage::Format_ARGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        img.fill(Qt::white);
        TPainterCanvas canvas(&img);
        TVNSurface s(&canvas);
        s.FontQuality = 1;
        for (const Draw& d : draws)
            s.Plot_Text(0, d.text, "Arial", 0, d.at, d.horz, 2, 0x202020, d.size, d.angle, false, 0xFFFFFF, d.halo, 0xFFFF00);
        return img;
    };
    // Plain painter text, each call with glyphs no earlier one rendered.
    const auto paint_plain = [](const QString& Text, double X) {
        QImage img(300, 100, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QFont f("Arial");
        f.setPixelSize(24);
        f.setHintingPreference(QFont::PreferNoHinting);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(f);
        p.drawText(QPointF(X, 30), Text);
    };
    // These reference pictures are taken before the other drawings of this test. The ink count
    // makes sure they are not blank, as two blank pictures would compare equal.
    std::vector<QImage> first;
    for (const Draw& title : titles) {
        first.push_back(paint({title}));
        int inked = 0;
        for (int y = 0; y < first.back().height(); ++y)
            for (int x = 0; x < first.back().width(); ++x) inked += first.back().pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 500) << title.text << " is drawn";
    }
    // Answers a text instead of a bool so that a failure names the title that changed.
    const auto same_titles = [&] {
        for (size_t t = 0; t < std::size(titles); ++t)
            if (!(paint({titles[t]}) == first[t]))
                return titles[t].text + " differs";
        return std::string("same");
    };
    // The last group repeats the long title at size 100.4 and x = 520.3, so glyphs stored under a
    // rounded size or position would show up in the comparison. The drawings add up: each check
    // follows all groups painted so far.
    const std::vector<Draw> between[] = {
        {{"Q", 25, 90, 1, {165, 20}}, {"5&", 25, 90, 1, {349, 20}}, {"%j", 25, 90, 1, {703, 80}}},
        {{"1,600", 40, 135, 0, {230, 100}}, {"Kz", 62, 90, 1, {30, 50}}},
        {{" Example Project - Surface Elevation ", 100.4, 90, 1, {520.3, 120}}},
    };
    for (size_t i = 0; i < std::size(between); ++i) {
        paint(between[i]);
        EXPECT_EQ(same_titles(), "same") << "after the drawings of case " << i;
    }
    const struct {
        const char* text;
        double x;
    } plain[] = {{"V", 10.37}, {"b", 20.75}, {"X,", 3.5}};
    for (const auto& c : plain) {
        paint_plain(c.text, c.x);
        EXPECT_EQ(same_titles(), "same") << "after painting " << c.text << " at " << c.x;
    }
}

TEST(Surface, ASymbolPaintsAsItsSegmentsDrawnOneByOne)
{
    // Plot_Symbol draws all segments of a symbol at once; the picture must be that of each
    // segment drawn as its own line, for thin and wide pens, rotated and stretched, and for the
    // same symbol drawn again from the surface's memory of it.
    TTables_Env env;
    const struct {
        int index, width;
        double size_x, size_y, angle;
    } cases[] = {{14, 1, 6, 6, 0}, {14, 1, 3.3, 7.1, 33}, {3, 0, 5, 5, 90}, {7, 2, 6, 4, 15},
                 {22, 3, 9, 9, 200}, {14, 1, 0.2, 0.2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const LType pen{psSolid, c.width, 0x2040C0, 0};
        QImage batched(160, 120, QImage::Format_ARGB32), single(160, 120, QImage::Format_ARGB32);
        batched.fill(Qt::white);
        single.fill(Qt::white);
        // The resolution is set before a canvas is made on the image, because the surface takes
        // its scale from there.
        for (QImage* img : {&batched, &single}) {
            img->setDotsPerMeterX(3780);
            img->setDotsPerMeterY(3780);
        }
        {
            TPainterCanvas canvas(&batched);
            TVNSurface s(&canvas);
            // With no open symbol file both pictures could stay white and match, so this has to
            // hold before the comparison means anything.
            ASSERT_TRUE(s.SymF() && s.SymF()->Symbol_File_Open);
            // The same symbol is drawn at three places, so the second and third drawings use what
            // the surface remembered from the first.
            for (double x : {20.3, 61.7, 103.1})
                s.Plot_Symbol(0, {x, 40.6}, pen, c.index, c.size_x, c.size_y, c.angle);
        }
        {
            TPainterCanvas canvas(&single);
            TVNSurface s(&canvas);
            symbol_type sym{};
            s.Load_Symbol(c.index, sym);
            LType line = pen;
            line.Width = std::max(line.Width, 1);  // a symbol's width 0 is drawn as 1
            ASSERT_GT(sym.total_segments, 0);
            // Segment ends are in tenths of the symbol size, so a coordinate of 5 at size 6 lies 3
            // units from the centre. Stretching comes before turning; the other order would skew
            // symbols whose two sizes differ. At 90 degrees a point (a, b) goes to (-b, a).
            const double co = std::cos(c.angle * Deg_To_Rad), si = std::sin(c.angle * Deg_To_Rad);
            for (double x : {20.3, 61.7, 103.1})
                for (int k = 0; k < sym.total_segments; ++k) {
                    const symbol_segment& g = sym.segment[k];
                    const double x1 = c.size_x * g.x1 / 10.0, y1 = c.size_y * g.y1 / 10.0;
                    const double x2 = c.size_x * g.x2 / 10.0, y2 = c.size_y * g.y2 / 10.0;
                    s.Plot_Line(0, {x + x1 * co - y1 * si, 40.6 + x1 * si + y1 * co},
                                {x + x2 * co - y2 * si, 40.6 + x2 * si + y2 * co}, line);
                }
        }
        EXPECT_TRUE(batched == single);
    }
}
