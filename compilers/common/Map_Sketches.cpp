/*
 * Supplies colours and pixel geometry for option page previews. The ramp tables hold their colours
 * as 0xRRGGBB and pass them through Color_From_RGB once, on first use, so callers receive ready
 * TColor values. Draw_Color_Ramp paints such colours into an image, while the remaining functions
 * only compute rectangles and edges from a box size. Apart from the two constant tables, nothing
 * is kept between calls.
 */
#include "compilers/common/Map_Sketches.h"

#include "core/Geometry.h"
#include "symbols/ColorFill.h"
#include "symbols/Symbols_Support.h"

#include <QPainter>

#include <algorithm>

// Swaps the outer bytes and keeps the middle one: 0xFF8000 becomes 0x0080FF. Bits above the lower
// 24 are dropped.
TColor Color_From_RGB(unsigned RGB)
{
    return static_cast<TColor>(((RGB & 0xFF) << 16) | (RGB & 0xFF00) | ((RGB >> 16) & 0xFF));
}

// The reference stays valid for the rest of the program. An index into the array follows the order
// of the rows, so inserting or moving a row changes which ramp an index means.
const std::array<TMM_Ramp, 36>& MM_Ramps()
{
    static const std::array<TMM_Ramp, 36> ramps = [] {
        struct Row {
            const char* Name;
            unsigned Min, Max;
        };
        // The row count must match the array size declared in the header. With too few rows the
        // rest are zero-filled, and a null Name would then be turned into a std::string, which is
        // undefined.
        static const Row rows[36] = {
            {"Lt.Gray -> White", 0xC0C0C0, 0xFFFFFF},      {"Dk.Gray -> White", 0x808080, 0xFFFFFF},
            {"Black -> White", 0x000000, 0xFFFFFF},        {"White -> Black", 0xFFFFFF, 0x000000},
            {"Lt.Gray -> Black", 0xC0C0C0, 0x000000},      {"Dk.Gray -> Black", 0x808080, 0x000000},
            {"Cold -> Hot (Faint)", 0xFFC0FF, 0xFFC0C0},   {"Cold -> Hot (Light)", 0xFF80FF, 0xFF8080},
            {"Cold -> Hot (Medium)", 0xFF00FF, 0xFF0000},  {"Cold -> Hot (Dark)", 0xFF00FF, 0xC00000},
            {"Cold -> Hot (Goth)", 0x800080, 0x800000},    {"Hot -> Cold (Faint)", 0xFFC0C0, 0xFFC0FF},
            {"Hot -> Cold (Light)", 0xFF8080, 0xFF80FF},   {"Hot -> Cold (Medium)", 0xFF0000, 0xFF00FF},
            {"Hot -> Cold (Dark)", 0xC00000, 0xFF00FF},    {"Hot -> Cold (Goth)", 0x800000, 0x800080},
            {"Teal -> Aqua", 0x008080, 0x00FFFF},          {"Aqua -> Teal", 0x00FFFF, 0x008080},
            {"Blue -> Teal", 0x0000FF, 0x008080},          {"Teal -> Blue", 0x008080, 0x0000FF},
            {"Navy -> Aqua", 0x000080, 0x00FFFF},          {"Aqua -> Navy", 0x00FFFF, 0x000080},
            {"Green -> Lime", 0x008000, 0x00FF00},         {"Lime -> Green", 0x00FF00, 0x008000},
            {"Green -> Olive", 0x008000, 0x808000},        {"Olive -> Green", 0x808000, 0x008000},
            {"Maroon -> Red", 0x800000, 0xFF0000},         {"Red -> Maroon", 0xFF0000, 0x800000},
            {"Purple -> Fuchsia", 0x800080, 0xFF00FF},     {"Fuchsia -> Purple", 0xFF00FF, 0x800080},
            {"Yellow -> Red", 0xFFFF00, 0xFF0000},         {"Red -> Yellow", 0xFF0000, 0xFFFF00},
            {"Yellow -> Green", 0xFFFF00, 0x008000},       {"Green -> Yellow", 0x008000, 0xFFFF00},
            {"Yellow -> Olive", 0xFFFF00, 0x808000},       {"Olive -> Yellow", 0x808000, 0xFFFF00},
        };
        std::array<TMM_Ramp, 36> a;
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = {rows[i].Name, Color_From_RGB(rows[i].Min), Color_From_RGB(rows[i].Max)};
        return a;
    }();
    return ramps;
}

// Built once like MM_Ramps, with a middle colour added; the same rules on row order and row count
// apply.
const std::array<TMMM_Ramp, 13>& MMM_Ramps()
{
    static const std::array<TMMM_Ramp, 13> ramps = [] {
        struct Row {
            const char* Name;
            unsigned Min, Mid, Max;
        };
        static const Row rows[13] = {
            {"Blue -> Teal -> Aqua", 0x000080, 0x008080, 0x00FFFF},
            {"Gray -> Tan -> Brown", 0x808080, 0x808000, 0xC0C0C0},
            {"Green -> Brown -> White", 0x008000, 0x808000, 0xFFFBF0},
            {"Green -> Yellow -> Red", 0x00FF00, 0xFFFF00, 0xFF0000},
            {"Purple -> Blue -> Aqua", 0xFF00FF, 0x0000FF, 0x00FFFF},
            {"Red -> Brown -> Yellow", 0x800000, 0x808000, 0xFFFF00},
            {"Red -> Purple -> Blue", 0xCD0120, 0x7B28D7, 0x000080},
            {"Dk.Red -> Red -> Yellow", 0x800000, 0xFF0000, 0xFFFF00},
            {"Yellow -> Orange -> Red", 0xFFFF00, 0xFF8000, 0xFF0000},
            {"Yellow -> Red -> Orange", 0xFFFF00, 0xFF0000, 0xFF8000},
            {"Yellow -> Lt.Yellow -> Orange", 0xFFFF00, 0x65E60C, 0xFF8000},
            {"Tan (Light -> Dark -> Light)", 0xF5F3DC, 0x5F3F0E, 0xF5F3DC},
            {"Tan (Dark -> Light -> Dark)", 0x5F3F0E, 0xF5F3DC, 0x5F3F0E},
        };
        std::array<TMMM_Ramp, 13> a;
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = {rows[i].Name, Color_From_RGB(rows[i].Min), Color_From_RGB(rows[i].Mid),
                    Color_From_RGB(rows[i].Max)};
        return a;
    }();
    return ramps;
}

void Draw_Color_Ramp(QImage& Image, int Scheme_Kind, TColor Min_Color, TColor Mid_Color, TColor Max_Color,
                     int Cycles)
{
    const int w = Image.width(), h = Image.height();
    // An image without pixels gives no range for the colour table and nothing to paint on.
    if (w <= 0 || h <= 0) return;
    TColorFill fill;
    TColorfill_Array none;
    // The table runs from 0 to w in steps of 1, so the pixel column number is itself the value
    // looked up below. The colours are passed twice, as a pair and as a set of three, and
    // Scheme_Kind is handed on with them.
    fill.Create_Color_Table(Scheme_Kind, 0, w, 1, false, 0, false, 0, false, 0, 0, 0, Min_Color, Max_Color, Min_Color,
                            Mid_Color, Max_Color, std::max(1, Cycles), "", none);
    QPainter p(&Image);
    for (int x = 0; x < w; ++x) {
        p.setPen(Sym_QColor(fill.Color(x)));
        p.drawLine(x, 0, x, h - 1);
    }
    // Drawn after the ramp so that the lines do not cover the frame. A one pixel outline reaches
    // one pixel beyond the given size in Qt, hence w - 1 and h - 1 to stay inside the image.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

std::vector<TPixel_Rect> Custom_Color_Columns(int Width, int Height, int Count)
{
    std::vector<TPixel_Rect> columns;
    if (Count <= 0) return columns;
    // The division drops the remainder: Width 103 and Count 4 give c = 25 and columns 0 to 25, 26
    // to 51, 52 to 77 and 78 to 103. With fewer pixels than intervals c is 0 and the columns have
    // no width.
    const int c = Width / Count;
    int x = 0;
    for (int i = 0; i < Count; ++i) {
        columns.push_back({x, 0, x + c, Height});
        x += c + 1;
    }
    return columns;
}

// The bands are stacked from the bottom up, so Comment_Top must be known before Title_Top. For a
// 200 x 100 box with 25, 20 and 30 percent, the logo ends at 50, the comments start at 70 and the
// title at 50. A comment share of 0 puts Comment_Top at H, and the title band then sits on the
// bottom edge.
TTitle_Block_Cells Title_Block_Cells(int W, int H, int Logo_Percent, int Title_Percent, int Comment_Percent)
{
    TTitle_Block_Cells c;
    c.Logo_Width = static_cast<int>(Round_Half_Even(W * Logo_Percent / 100.0));
    c.Comment_Top = H - static_cast<int>(Round_Half_Even(H * Comment_Percent / 100.0));
    c.Title_Top = c.Comment_Top - static_cast<int>(Round_Half_Even(H * Title_Percent / 100.0));
    return c;
}

// Positions are whole percents of the box, rounded to pixels. Neighbouring segments use the same
// percent for their common edge, so they round to the same pixel and meet without a gap.
TScale_Bar_Sketch Scale_Bar_Sketch(int W, int H)
{
    const auto px = [W](int pct) { return static_cast<int>(Round_Half_Even(W * pct / 100.0)); };
    const auto py = [H](int pct) { return static_cast<int>(Round_Half_Even(H * pct / 100.0)); };
    const auto rect = [&](int x1, int y1, int x2, int y2) { return TPixel_Rect{px(x1), py(y1), px(x2), py(y2)}; };
    TScale_Bar_Sketch s;
    s.Bar = rect(2, 0, 82, 50);
    // Five segments of 8 percent and one of 40 alternate between the upper and lower half of the
    // bar. In a box 200 wide and 40 high, the first covers x 4 to 20 and y 0 to 10, the second x
    // 20 to 36 and y 10 to 20.
    s.Segments = {rect(2, 0, 10, 25),  rect(10, 25, 18, 50), rect(18, 0, 26, 25),
                  rect(26, 25, 34, 50), rect(34, 0, 42, 25), rect(42, 25, 82, 50)};
    return s;
}
