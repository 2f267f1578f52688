// The rules of the pattern, symbol, raster symbol and colour windows apart from the windows:
// designer coordinates and snapping, the pattern picker's grid and imports, the printable
// index's pages, the symbol dialog's grid and range moves, the symbol editor's segments, the
// raster symbol sheet and its files, the palette checks and the colour systems.

#include "Symbols_Env.h"

#include "symbols/Color_Names.h"
#include "symbols/Palette_Rules.h"
#include "symbols/Pattern_Designer_Geometry.h"
#include "symbols/Pattern_Library_Rules.h"
#include "symbols/Raster_Symbol_Sheet.h"
#include "symbols/Symbol_Library_Rules.h"
#include "tests/core/UserLocale.h"

#include <QLocale>

#include <filesystem>
#include <fstream>

namespace {

// A pattern with one line from (0, 0) to (n, n).
void Line_Pattern(TPatternLst& p, int n)
{
    // The line is created with the pattern as its owner and then added to it. Nothing here deletes
    // it, so its lifetime is left to the pattern.
    auto* l = new TPatLine(&p);
    l->AddPoint({0, 0});
    l->AddPoint({n, n});
    p.Add(l);
}

// Reads back the n given to Line_Pattern, which identifies a pattern after it has been copied. An
// empty pattern gives -1, a value no test line uses.
int Line_End(const TPatternList& lib, int number)
{
    const TPatternLst* p = lib.Items(number);
    return p->Empty() ? -1 : p->Items(0)->Vertices(1).x();
}

// All four coordinates are the same, so any one of them identifies the record.
symbol_type One_Segment(int v) { return Make_Symbol({{v, v, v, v}}); }

std::vector<symbol_type> Numbered_Records(int count)
{
    std::vector<symbol_type> list;
    // The remainder keeps the tag within a signed byte, which ends at 127.
    for (int i = 0; i < count; ++i) list.push_back(One_Segment(i % 100));
    return list;
}

int Tag(const symbol_type& s) { return s.segment[0].x1; }

}  // namespace

TEST(DesignerGeometry, PixelsDesignUnitsAndTheSnapOfA500PixelBox)
{
    // The 1500 design units span 500 pixels, so a pixel is worth 3 units. The origin is at (5,
    // 495) and y points up: x = (255 - 5) * 3 = 750 and y = (495 - 245) * 3 = 750.
    EXPECT_EQ(Designer_Pixel_To_Design({255, 245}, 500, 500), QPoint(750, 750));
    const TDesigner_Point snapped = Designer_Point({255, 245}, 500, 500, true);
    EXPECT_EQ(snapped.Design, QPoint(800, 800)) << "7.5 hundreds go to the even 8";
    // The pixel is recalculated from the snapped point: 5 + 800 / 3 rounds to 272 and 495 - 800 /
    // 3 to 228. Without snapping the pixel stays where the mouse was.
    EXPECT_EQ(snapped.Pixel, QPoint(272, 228));
    const TDesigner_Point free = Designer_Point({255, 245}, 500, 500, false);
    EXPECT_EQ(free.Design, QPoint(750, 750));
    EXPECT_EQ(free.Pixel, QPoint(255, 245));
    EXPECT_EQ(Designer_Design_To_Pixel({0, 0}, 500, 500), QPoint(5, 495)) << "5 pixels in from the lower-left corner";
    // Coordinates are shown in hundreds of design units, with two decimals.
    EXPECT_EQ(Designer_Coord_Text({800, 750}), "8.00, 7.50");

    // Snapping goes to the nearest hundred, with exact halves going to the even one: 150 and 250
    // both give 200, while 251 already gives 300. Negative values mirror the positive ones.
    const std::vector<std::pair<int, int>> snaps{{150, 200}, {250, 200}, {249, 200}, {251, 300}, {-150, -200}, {0, 0}};
    for (const auto& [v, s] : snaps) EXPECT_EQ(Designer_Snap_Value(v), s) << v;
}

TEST(DesignerGeometry, GridImagePreviewTilesAndKeys)
{
    const std::vector<int> xs = Designer_Grid_Xs(500);
    ASSERT_EQ(xs.size(), 16u) << "x = 5, then round(k 500 / 15) up to the width";
    EXPECT_EQ(xs[0], 5);
    EXPECT_EQ(xs[1], 33);
    EXPECT_EQ(xs.back(), 500);
    const std::vector<int> ys = Designer_Grid_Ys(500, 500);
    EXPECT_EQ(ys.front(), 495);
    // The step is round(14 * 500 / 15) = 467, which leaves y = 28. The fifteenth step of 500 would
    // fall below 0 and is dropped.
    EXPECT_EQ(ys.back(), 495 - 467) << "the last y above 0";
    EXPECT_EQ(Designer_Draw_Rect(500, 400), (TRect{5, 0, 500, 395}));

    EXPECT_EQ(Designer_Image_Rect(0, 1500, 0, 1500, 500, 500), QRect(0, 0, 500, 500));
    // The arguments are left, width, bottom and height in design units, at a third of a pixel
    // each. Because y points up, the top is 500 - 50 - 200 = 250.
    EXPECT_EQ(Designer_Image_Rect(300, 750, 150, 600, 500, 500), QRect(100, 250, 250, 200));

    EXPECT_EQ(Designer_Preview_Tile({800, 400}, 2.5), QSize(100, 50)) << "size 2.5 counts as density 2";
    // Halves go to the even number here too, so 3.5 counts as density 4 and the tile is twice as
    // large as at density 2.
    EXPECT_EQ(Designer_Preview_Tile({800, 400}, 3.5), QSize(200, 100));
    // Two tiles are needed across 160 pixels and three down 120, the last ones reaching past the
    // edge.
    EXPECT_EQ(Designer_Preview_Tiles({100, 50}, {160, 120}).size(), 6u);
    EXPECT_EQ(Designer_Preview_Tiles({100, 50}, {160, 120})[3], (TRect{100, 50, 100, 100}));
    // A tile without width could never cover the preview, so the result is empty instead of an
    // endless row.
    EXPECT_TRUE(Designer_Preview_Tiles({0, 50}, {160, 120}).empty());

    // The steps are in design units: 0.10, 0.50 and 1.00 as the coordinates are displayed.
    EXPECT_EQ(Designer_Arrow_Step(false, false), 10);
    EXPECT_EQ(Designer_Arrow_Step(true, false), 50);
    EXPECT_EQ(Designer_Arrow_Step(false, true), 100);
}

TEST(DesignerGeometry, DragBoxesAndPasteDisplacements)
{
    // A box without height would enclose nothing, so it grows by 10 units on each side. That also
    // moves the left and right edges outward, from 200 and 500 to 190 and 510.
    const TDesign_Rect flat = Designer_Drag_Box({500, 300}, {200, 300});
    EXPECT_EQ(flat.Left, 190);
    EXPECT_EQ(flat.Right, 510);
    EXPECT_EQ(flat.Top - flat.Bottom, 20) << "a box dragged along a horizontal line is 20 units high";
    const TDesign_Rect box = Designer_Drag_Box({500, 100}, {200, 300});
    // The corners may be dragged in any order and come out sorted. Top is the larger y, as design
    // coordinates point up.
    EXPECT_EQ((std::array{box.Left, box.Top, box.Right, box.Bottom}), (std::array{200, 300, 500, 100}));

    // Copy sets the offsets to 100: the first paste lands at +100, the second at +200.
    int xo = 100, yo = 100;
    const TDesign_Rect copied{100, 400, 300, 200};
    // A paste that stays inside the frame returns the offsets as they are. Advancing them for the
    // next paste is up to the caller, as the line below does.
    EXPECT_EQ(Designer_Paste_Displacement(copied, xo, yo), QPoint(100, 100));
    xo += 100, yo += 100;
    EXPECT_EQ(Designer_Paste_Displacement(copied, xo, yo), QPoint(200, 200));
    // A copy that would leave the frame goes 100 to the right instead, and so do those after it.
    xo = 300, yo = 300;
    // A top edge of 1300 moved up by 300 would reach 1600, beyond the 1500-unit frame. The offsets
    // are passed by reference and changed to (100, 0), which is why the next call gives the same
    // displacement.
    EXPECT_EQ(Designer_Paste_Displacement(TDesign_Rect{100, 1300, 300, 1100}, xo, yo), QPoint(100, 0));
    EXPECT_EQ(std::pair(xo, yo), std::pair(100, 0));
    EXPECT_EQ(Designer_Paste_Displacement(copied, xo, yo), QPoint(100, 0));
}

TEST(PatternPickerRules, GridColumnsAndRows)
{
    // 690 / 50 is cut to 13, and the 700-pixel window just holds the 690 pixels plus 10. Rows
    // round up: 1001 patterns fill 77 rows of 13 exactly and one more needs a 78th.
    EXPECT_EQ(Pattern_Grid_Columns(690, 50, 700), 13);
    EXPECT_EQ(Pattern_Grid_Rows(1001, 13), 77);
    EXPECT_EQ(Pattern_Grid_Columns(690, 50, 650), 12) << "a window narrower than the cells and 10 pixels loses one";
    EXPECT_EQ(Pattern_Grid_Rows(1002, 13), 78);
    // With no columns there are no rows, and no division by zero.
    EXPECT_EQ(Pattern_Grid_Rows(5, 0), 0);
}

TEST(PatternPickerRules, ImportingARangePadsBothLibrariesAndCopiesInOrder)
{
    TPatternList source, dest;
    // Padding to 7 makes numbers 0 to 7 exist, so the count is 8. Each pattern from 1 on then gets
    // a line ending at ten times its number.
    source.PadPatterns(7);
    for (int i = 1; i <= 7; ++i) Line_Pattern(*source.Items(i), i * 10);
    dest.PadPatterns(2);
    Import_Pattern_Range(dest, source, 5, 7, 20);
    ASSERT_EQ(dest.Count(), 23) << "numbers 20, 21, 22 exist";
    EXPECT_EQ(Line_End(dest, 20), 50);
    EXPECT_EQ(Line_End(dest, 21), 60);
    EXPECT_EQ(Line_End(dest, 22), 70);
    // The gap between the old end of the target and number 20 is filled with empty patterns.
    EXPECT_TRUE(dest.Items(19)->Empty());

    // The source is padded to hold To: numbers past its end import as empty patterns.
    Line_Pattern(*dest.Items(1), 5);
    // Numbers 7, 8 and 9 go to 1, 2 and 3. The source grows from 8 patterns to 10, and the line
    // already in target 1 is replaced, not added to.
    Import_Pattern_Range(dest, source, 7, 9, 1);
    EXPECT_EQ(source.Count(), 10);
    EXPECT_EQ(Line_End(dest, 1), 70);
    EXPECT_TRUE(dest.Items(2)->Empty());

    TPatternLst copy;
    Copy_Pattern(*source.Items(3), copy);
    ASSERT_EQ(copy.Count(), 1);
    // The copied line must belong to the copy; otherwise it would still refer to the pattern it
    // came from.
    EXPECT_EQ(copy.Items(0)->Owner, &copy);
    EXPECT_EQ(copy.Size, QPoint(30, 30));

    int n = 0;
    // Accepted are whole numbers from 1 to one below the count. Number 0 is reserved and 10 is
    // already past the end of ten patterns.
    EXPECT_TRUE(Valid_Pattern_Import_Index("3", 10, n));
    EXPECT_EQ(n, 3);
    for (const char* bad : {"0", "10", "x", "", "2.5"}) EXPECT_FALSE(Valid_Pattern_Import_Index(bad, 10, n)) << bad;
}

TEST(PatternIndexRules, LayoutOfA4800PixelPage)
{
    const TIndex_Layout p = Index_Layout(4800, 10, 25, 40, false);
    // 4800 / 10 less one pixel. The row height follows from this reduced width, not from 480.
    EXPECT_EQ(p.CellWidth, 479);
    EXPECT_EQ(p.RowHeight, 287 + 40 - 1) << "round(479 0.6) + text height - 1";
    EXPECT_EQ(p.Margin, 24);
    EXPECT_EQ(p.TopOffset, 50);
    // Twice the columns halve the cell width, but the last argument doubles the height factor, so
    // the rows stay as high as before.
    const TIndex_Layout s = Index_Layout(4800, 20, 25, 40, true);
    EXPECT_EQ(s.CellWidth, 239);
    EXPECT_EQ(s.RowHeight, 287 + 40 - 1) << "round(239 1.2)";
    EXPECT_EQ(Index_Layout(100, 10, 5, 10, false).Margin, 1) << "at least one pixel";
}

TEST(PatternIndexRules, SkippedNumbersLeaveNoGapAndPagesFillInTurn)
{
    const TIndex_Layout l = Index_Layout(1000, 4, 10, 20, false);  // cells 249 wide, rows 168 high
    // A library of 200 patterns with the odd numbers empty: 2, 4, ..., 198 print.
    auto empty = [](int n) { return n >= 200 || n % 2 == 1; };
    const std::vector<TIndex_Cell> cells = Index_Cells(l, 1000, 500, true, empty);
    // Only numbers that print take a cell: 198 / 2 = 99.
    ASSERT_EQ(cells.size(), 99u);
    EXPECT_EQ(cells[0].Number, 2);
    EXPECT_EQ(cells[1].Number, 4);
    EXPECT_EQ(cells[1].X, 249) << "the next printed pattern takes the next cell";
    // The fifth cell starts the second row, one row height down and back at the left edge.
    EXPECT_EQ(cells[4].Y, 168);
    EXPECT_EQ(cells[4].X, 0);
    // Two rows of four fit a 500-pixel page: the ninth printed number begins page 1.
    EXPECT_EQ(cells[7].Page, 0);
    // A third row would end at 3 * 168 = 504, past the 500-pixel page, so each page holds eight
    // cells.
    EXPECT_EQ(cells[8].Page, 1);
    EXPECT_EQ(cells[8].Y, 0);
    EXPECT_EQ(cells.back().Number, 198);
    EXPECT_EQ(cells.back().Page, 98 / 8) << "no blank page follows";

    const std::vector<TIndex_Cell> all = Index_Cells(l, 1000, 500, false, empty);
    // The index covers numbers 1 to 1000 whatever the library's own size.
    EXPECT_EQ(all.size(), 1000u) << "without skipping every number has its cell";
    EXPECT_EQ(all[0].Number, 1);
    EXPECT_TRUE(Index_Cells(l, 200, 500, false, empty).empty()) << "a page narrower than a cell holds nothing";
}

TEST(SymbolDialogRules, GridOfTheThousandSymbols)
{
    EXPECT_EQ(Symbol_Grid_Rows(20), 50);
    // 1000 / 15 is 66.7, so a 67th, partly filled row is needed. It begins at 66 * 15 + 1 = 991
    // and ends with 1000 in column 9.
    EXPECT_EQ(Symbol_Grid_Rows(15), 67);
    EXPECT_EQ(Symbol_At_Cell(0, 66, 15), 991);
    EXPECT_EQ(Symbol_At_Cell(9, 66, 15), 1000);
    EXPECT_EQ(Symbol_At_Cell(10, 66, 15), 0) << "a cell past 1000 is empty";
    // Numbers start at 1 but cells at 0, so the number is reduced by one before it is divided by
    // the column count.
    EXPECT_EQ(Symbol_Cell(15, 15), QPoint(14, 0)) << "symbol = column count: the last cell of the first row";
    EXPECT_EQ(Symbol_Cell(16, 15), QPoint(0, 1));
    // Twenty cells of 36 pixels and a further 20 pixels make 740, which fits a form of 750.
    EXPECT_EQ(Symbol_Grid_Columns(20 + 36 * 20, 20 + 36 * 20 + 10), 20);
    EXPECT_EQ(Symbol_Grid_Columns(20 + 36 * 20, 36 * 20 + 5), 19) << "a narrower form loses one";
}

TEST(SymbolDialogRules, MovingAnOverlappingRangeShiftsTheRecords)
{
    std::vector<symbol_type> list = Numbered_Records(12);
    // The arguments are first, last and target. Moving upward must start from the last record, so
    // that none is overwritten before it has been read. Record 5 keeps its contents, since the
    // records left behind are not emptied.
    Move_Symbol_Range(list, 5, 7, 6);
    EXPECT_EQ((std::array{Tag(list[5]), Tag(list[6]), Tag(list[7]), Tag(list[8]), Tag(list[9])}),
              (std::array{5, 5, 6, 7, 9}))
        << "6, 7, 8 become the old 5, 6, 7; an ascending copy would make them all the old 5";

    list = Numbered_Records(12);
    // Moving downward needs the opposite order, starting from the first record. Record 8 likewise
    // keeps its old contents.
    Move_Symbol_Range(list, 6, 8, 5);
    EXPECT_EQ((std::array{Tag(list[5]), Tag(list[6]), Tag(list[7]), Tag(list[8])}), (std::array{6, 7, 8, 8}));

    // A range past the end changes nothing, not even the records that would fit.
    list = Numbered_Records(12);
    // The target would be 10 to 12, but twelve records end at 11. In the next call it is the
    // source that runs past the end. Both ranges must be checked before the first write.
    EXPECT_THROW(Move_Symbol_Range(list, 5, 7, 10), EListError);
    EXPECT_THROW(Move_Symbol_Range(list, 10, 12, 1), EListError);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Tag(list[i]), i);
    Move_Symbol_Range(list, 7, 5, 1);
    EXPECT_EQ(Tag(list[1]), 1) << "an empty range moves nothing";

    const std::vector<symbol_type> source = Numbered_Records(4);
    std::vector<symbol_type> target(6, symbol_type{});
    Copy_Symbol_Range(source, target, 1, 3, 2);
    EXPECT_EQ((std::array{Tag(target[2]), Tag(target[3]), Tag(target[4])}), (std::array{1, 2, 3}));
    target.assign(6, symbol_type{});
    // The source holds only numbers 0 to 3, so 4 is missing. In the next call the target range is
    // 4 to 6, one past its end.
    EXPECT_THROW(Copy_Symbol_Range(source, target, 2, 4, 0), EListError);
    EXPECT_THROW(Copy_Symbol_Range(source, target, 1, 3, 4), EListError);
    for (const symbol_type& s : target) EXPECT_EQ(s.total_segments, 0) << "nothing was copied";
}

TEST(SymbolEditorRules, SnappingUnitsAndTheFiftySegments)
{
    EXPECT_EQ(Symbol_Editor_Snap({0, 0}), QPoint(5, 5));
    // Grid points lie 10 pixels apart starting at 5, so 107 goes to 105 and 113 to 115. The last
    // point is 205.
    EXPECT_EQ(Symbol_Editor_Snap({107, 113}), QPoint(105, 115));
    EXPECT_EQ(Symbol_Editor_Snap({209, 209}), QPoint(205, 205));
    EXPECT_EQ(Symbol_Editor_Units({105, 105}), QPoint(0, 0));
    // Units count from the centre pixel 105, and y is turned over so that up is positive.
    EXPECT_EQ(Symbol_Editor_Units({5, 5}), QPoint(-100, 100));
    EXPECT_EQ(Symbol_Editor_Units({205, 205}), QPoint(100, -100));
    EXPECT_EQ(Symbol_Editor_Pixel(-100, 100), QPoint(5, 5));
    EXPECT_EQ(Symbol_Preview_Pixel(-100, 100), QPoint(5, 5));
    // The preview is a tenth of the editor's size, centred on 15. 1.5 and 2.5 both round to 2,
    // giving 17 twice. Adding the centre before rounding would give 16 and 18 instead.
    EXPECT_EQ(Symbol_Preview_Pixel(15, -25), QPoint(17, 17)) << "halves go to even";

    TSymbol_Design d;
    d.Load(Make_Symbol({{1, 2, -3, -4}, {5, 5, 5, 5}}));
    ASSERT_EQ(d.Count(), 2);
    // Designs work in tenths of a record unit, so loading multiplies by 10 and Record divides
    // again, as segment 0 shows with -3.
    EXPECT_EQ(d.Segments()[0].x1, 10);
    EXPECT_EQ(d.Segments()[0].y2, -40);
    EXPECT_TRUE(d.Segments()[1].Is_Dot());
    // Adds the 48 segments that are still free; the remainder keeps x2 at 90 or below, inside the
    // editor's range.
    for (int i = 2; i < 50; ++i) EXPECT_TRUE(d.Add({0, 0, 10 * (i % 10), 0}));
    EXPECT_TRUE(d.Full());
    EXPECT_FALSE(d.Add({0, 0, 10, 10})) << "a 51st segment is refused";
    // The refused segment must not disturb the count or the segments already there.
    EXPECT_EQ(d.Count(), 50);
    const symbol_type r = d.Record(symbol_type{});
    EXPECT_EQ(r.total_segments, 50);
    EXPECT_EQ(r.segment[0].x2, -3);
    d.Undo();
    d.Clear();
    d.Undo();
    EXPECT_EQ(d.Count(), 0) << "undo stops at none";
}

TEST(RasterSymbolSheet, FileNamesLayoutAndHits)
{
    EXPECT_EQ(Raster_Symbol_File_Name(1), "0001.bmp");
    EXPECT_EQ(Raster_Symbol_File_Name(12), "0012.bmp");
    // Names are padded to four digits but never cut to four.
    EXPECT_EQ(Raster_Symbol_File_Name(12345), "12345.bmp");

    const TSymbol_Sheet s = Raster_Symbol_Sheet(300, 10);
    EXPECT_EQ(s.Cols, 4) << "300 div 68";
    // Ten symbols in four columns need a third row, partly filled.
    EXPECT_EQ(s.Rows, 3);
    EXPECT_EQ(s.Height(), 68 * 3 + 4);
    EXPECT_EQ(s.Symbol_Origin(5), QPoint(4 + 68, 4 + 68));
    // Symbol_Origin counts from 0 but Frame counts from 1, so both lines concern the same symbol
    // in column 1 of row 1. The frame starts 2 pixels above and to the left of the picture.
    EXPECT_EQ(s.Frame(6), QRect(2 + 68, 2 + 68, 68, 68));
    // 70 / 68 gives column 1, and hits are numbered from 1, so the answer is 2.
    EXPECT_EQ(s.Symbol_At({70, 0}, 10), 2);
    EXPECT_EQ(s.Symbol_At({4 * 68 + 10, 0}, 10), 5) << "right of the last column counts on into the next row";
    EXPECT_EQ(s.Symbol_At({200, 500}, 10), 10) << "past the last symbol: the last";
    // A window narrower than one 68-pixel cell has no columns, and a hit on it must return 0
    // without dividing by them.
    EXPECT_EQ(Raster_Symbol_Sheet(60, 10).Cols, 0);
    EXPECT_EQ(Raster_Symbol_Sheet(60, 10).Symbol_At({1, 1}, 10), 0);

    // The square takes the shorter side and is centred along the longer one: 60 of 100 pixels
    // leaves 20 on each side.
    EXPECT_EQ(Raster_Symbol_Square({0, 0, 100, 60}), (TRect{20, 0, 80, 60}));
    EXPECT_EQ(Raster_Symbol_Square({10, 10, 50, 90}), (TRect{10, 30, 50, 70}));
}

TEST(PaletteRules, ChecksComeInOrder)
{
    // Messages use the user's decimal separator, so the locale is fixed here to make the expected
    // points hold on every machine.
    const User_Locale c(QLocale::c());
    struct Case {
        double min, max, inc;
        bool hyp;
        double threshold;
        std::string error;
    };
    // The second row breaks several rules at once and must report only the first. A negative
    // increment is judged by its size. The threshold counts only in hyperbolic mode, and equality
    // with the maximum or the range is allowed.
    const std::vector<Case> cases{
        {10, 5, 1, false, 0, "Minimum is greater than Maximum."},
        {10, 5, 0, true, 99, "Minimum is greater than Maximum."},
        {5, 5, 1, false, 0, "Minimum and Maximum are the same."},
        {0, 10, 20, false, 0, "Increment (20.00) is larger than the range of values (10.00)."},
        {0, 10, -20, false, 0, "Increment (20.00) is larger than the range of values (10.00)."},
        {0, 10, 0, false, 0, "Increment cannot be zero."},
        {0, 10, 1, true, 11, "Hyperbolic threshold is greater than maximum value."},
        {0, 10, 1, false, 11, ""},
        {0, 10, 10, true, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Palette_Values(c.min, c.max, c.inc, c.hyp, c.threshold), c.error) << c.min << " " << c.max << " " << c.inc;
    // Takes over from the C locale for the rest of the test; only the decimal separator in the
    // message may change.
    const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Check_Palette_Values(0, 10, 20, false, 0), "Increment (20,00) is larger than the range of values (10,00).");
}

TEST(ColorNames, NearestNamedColourAndTheReader)
{
    // Each entry is a name, a colour with red in the low byte and a system number. Entries 1 and 3
    // share a colour to create a tie.
    const std::vector<TColor_Name_Entry> names{{"Dark", 0x000000, 1}, {"Reddish", 0x1010F0, 1}, {"Bluish", 0xF01010, 1},
                                          {"Also Reddish", 0x1010F0, 2}};
    EXPECT_EQ(Nearest_Named_Color(names, 0x0000FF), 1) << "pure red: the closest, the first of two at the same distance";
    EXPECT_EQ(Nearest_Named_Color(names, 0x202020), 0);
    // No names gives -1, so callers must check before using the result as an index.
    EXPECT_EQ(Nearest_Named_Color({}, 0x0000FF), -1);

    Set_Color_Name_Reader(nullptr);
    try {
        Read_Color_Names(true);
        ADD_FAILURE() << "no reader, no names";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "the colour-name table is not built yet");
    }
    // The names are captured by value, so the reader does not depend on the local list. It
    // receives the filter flag and decides itself what to return.
    Set_Color_Name_Reader([names](bool filtered) { return filtered ? std::vector<TColor_Name_Entry>{names[0]} : names; });
    EXPECT_EQ(Read_Color_Names(true).size(), 1u);
    EXPECT_EQ(Read_Color_Names(false).size(), 4u);
    // The reader is shared by the whole process, so it is removed again for later tests.
    Set_Color_Name_Reader(nullptr);
}

TEST(ColorNames, SystemListFromTheSettingsAndTheTable)
{
    // Only the last number of each entry matters here: three colours in system 1, two in system 2
    // and one in system 7.
    const std::vector<TColor_Name_Entry> names{{"a", 0, 1}, {"b", 0, 2}, {"c", 0, 1}, {"d", 0, 7}, {"e", 0, 2}, {"f", 0, 1}};
    TColor_System_List l;
    l.Build({}, names);
    ASSERT_EQ(l.Items.size(), 3u);
    EXPECT_EQ(l.Line_Text(0), "Kelvorn Default Colors (System 1=3 values)");
    EXPECT_EQ(l.Line_Text(1), "Munsell Colors (System 2=2 values)");
    EXPECT_EQ(l.Line_Text(2), "7 (System 7=1 values)") << "a system of the table only is named by its id";
    EXPECT_TRUE(l.Filter().empty()) << "every system checked: no filtering";

    // The settings are lines of id=name, and their order decides the order of the list. System 9
    // has no colours in the table.
    l.Build({"2=", "9=Unused", "7=Seven", "1=Mine"}, names);
    ASSERT_EQ(l.Items.size(), 3u) << "a system without named colours is dropped";
    EXPECT_EQ(l.Line_Text(0), "Munsell Colors (System 2=2 values)") << "an empty name of 2 becomes the default";
    EXPECT_EQ(l.Line_Text(1), "Seven (System 7=1 values)");
    EXPECT_EQ(l.Line_Text(2), "Mine (System 1=3 values)");
    // Takes the name back out of a displayed line by leaving off the part in brackets.
    EXPECT_EQ(TColor_System_List::Name_Of_Line(l.Line_Text(1)), "Seven");

    l.Set_Filter({7, 1});
    EXPECT_EQ(l.Filter(), (TFilterList{7, 1}));
    l.Set_Filter({});
    EXPECT_EQ(l.Filter(), (TFilterList{7, 1})) << "an empty list changes nothing";
    for (TColor_System& s : l.Items) s.Checked = false;
    bool none = false;
    // An empty filter can mean that every system is checked or that none is. The optional flag
    // tells these two apart.
    EXPECT_TRUE(l.Filter(&none).empty());
    EXPECT_TRUE(none);
    // The lines for the settings keep the list's order and write out the default name given to 2.
    // They include every system even though none is checked now.
    EXPECT_EQ(l.Section_Lines(), (std::vector<std::string>{"2=Munsell Colors", "7=Seven", "1=Mine"}));
}
