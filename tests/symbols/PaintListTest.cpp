// The undo history of the raster symbol editor: the bounded list and its saved-state mark,
// redo steps dropped by a new step, the regions each command saves (rectangle strips, size
// changes, pen strokes and their companion masks), codes that record nothing, selection images
// shared between steps and freed with their last holder, capacity changes and out of memory.

#include "symbols/PaintList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 24-bit image whose pixel (x, y) is the colour x + 256 y.
std::unique_ptr<TDibBitmap> Numbered(int w, int h)
{
    auto b = std::make_unique<TDibBitmap>(w, h, pf24bit);
    // Each pixel has its own colour while w is at most 256, so a single pixel read from a saved
    // region tells where it was cut out: 515 is 3 + 256 x 2, column 3 of row 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->Canvas().SetPixel(x, y, x + 256 * y);
    return b;
}

// Leaves out the addPaint arguments these tests do not vary. The id ends up in the step's nF1,
// which lets a test tell the steps apart, and the mask flag is set only when a mask is passed.
bool Record(TPaintList& list, TDibBitmap* img, std::int16_t cmd, const TAPt3& pt = {}, std::int16_t id = 0,
            TDibBitmap* bin = nullptr, TDibBitmap* img2 = nullptr, TDibBitmap* bin2 = nullptr)
{
    return addPaint(list, img, img2, nullptr, bin, bin2, nullptr, pt, {}, 0, 0, cmd, 0, id, 0, bin != nullptr, false);
}

void Expect_Size(const TDibBitmap& b, int w, int h, const char* what)
{
    EXPECT_EQ(b.Width(), w) << what;
    EXPECT_EQ(b.Height(), h) << what;
}

} // namespace

TEST(PaintList, CapacityMarkAndRedo)
{
    auto img = Numbered(4, 4);
    TPaintList list;
    initPaintList(list, editorPaintCapacity);
    EXPECT_TRUE(paintListUnchanged(list));
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(Record(list, img.get(), cmdFloodFill, {}, static_cast<std::int16_t>(i)));
    EXPECT_EQ(list.n, 5);
    EXPECT_EQ(list.nChgAtN, 0);
    // iIndex counts undone steps from the newest one. With 5 steps and 5 undone, n - iIndex is 0
    // and equals the mark nChgAtN, so the image is back in its saved state.
    list.iIndex = 5;
    EXPECT_TRUE(paintListUnchanged(list)) << "every step undone: the saved state";
    list.iIndex = 0;
    // The list is already full at 5, so step 1, the oldest, falls off the end. The newest step
    // sits at a[0], with 5, 4, 3 and 2 behind it.
    ASSERT_TRUE(Record(list, img.get(), cmdFloodFill, {}, 6));
    EXPECT_EQ(list.n, 5);
    EXPECT_EQ(list.nChgAtN, -1) << "the sixth step pushes the saved state out";
    EXPECT_EQ(list.a[0].nF1, 6);
    EXPECT_EQ(list.a[4].nF1, 2);
    ASSERT_EQ(list.a[0].aBmp.size(), 1u);
    Expect_Size(*list.a[0].aBmp[0], 4, 4, "flood fill saves the whole image");
    EXPECT_EQ(list.a[0].aBmp[0]->Canvas().Pixel(3, 2), 3 + 512);
    list.iIndex = 5;
    EXPECT_FALSE(paintListUnchanged(list));

    // Two undos, then a new step: the undone ones are gone.
    initPaintList(list, editorPaintCapacity);
    for (int i = 1; i <= 3; ++i) Record(list, img.get(), cmdFloodFill, {}, static_cast<std::int16_t>(i));
    // Steps 3 and 2, at a[0] and a[1], now count as undone. Recording 9 removes both and sets
    // iIndex back to 0, which leaves 9 in front of 1.
    list.iIndex = 2;
    ASSERT_TRUE(Record(list, img.get(), cmdFloodFill, {}, 9));
    EXPECT_EQ(list.n, 2);
    EXPECT_EQ(list.iIndex, 0);
    EXPECT_EQ(list.a[0].nF1, 9);
    EXPECT_EQ(list.a[1].nF1, 1);

    const std::int16_t n = list.n;
    // True means that nothing failed, not that a step was added: n stays the same here.
    EXPECT_TRUE(Record(list, img.get(), 30));
    EXPECT_TRUE(Record(list, img.get(), -1));
    EXPECT_EQ(list.n, n) << "codes outside 0 .. 29 record nothing";

    // Unlike the codes above, this one does add a step. Its image slot exists but has width 0, the
    // sign of a slot with nothing saved in it.
    ASSERT_TRUE(Record(list, img.get(), 3, {}, 7));
    EXPECT_EQ(list.a[0].aBmp.size(), 1u) << "the table's count, nothing saved into it";
    EXPECT_EQ(list.a[0].aBmp[0]->Width(), 0);
    donePaintList(list);
    EXPECT_EQ(list.nChgAtN, -1);
    EXPECT_TRUE(list.a.empty());
}

TEST(PaintList, SavedRegionsPerCommand)
{
    auto img = Numbered(50, 40);
    auto bin = std::make_unique<TDibBitmap>(50, 40, pf1bit);
    bin->SetRawPixel(5, 6, 1);
    TPaintList list;
    initPaintList(list, editorPaintCapacity);

    // A 40 x 30 outline of width 3: four strips; with the corners within the width: the area.
    ASSERT_TRUE(Record(list, img.get(), cmdRectangle, {TPoint{5, 5}, TPoint{44, 34}, TPoint{3, 0}}, 0, bin.get()));
    // This reference is good only until the next Record, which puts another step at a[0].
    const TPaint& rect = list.a[0];
    ASSERT_EQ(rect.aBmp.size(), 4u);
    Expect_Size(*rect.aBmp[0], 40, 3, "top");
    Expect_Size(*rect.aBmp[1], 40, 3, "bottom");
    Expect_Size(*rect.aBmp[2], 3, 26, "left");
    Expect_Size(*rect.aBmp[3], 3, 26, "right");
    EXPECT_EQ(rect.aBmp[1]->Canvas().Pixel(0, 0), 5 + 256 * 32);
    EXPECT_EQ(rect.aBmp[3]->Canvas().Pixel(2, 0), 44 + 256 * 7);
    ASSERT_EQ(rect.aBmpBin.size(), 4u);
    EXPECT_EQ(rect.aBmpBin[0]->PixelFormat(), pf1bit);
    // The mask pixel set at (5, 6) is column 0, row 1 of a strip that starts at (5, 5).
    EXPECT_EQ(rect.aBmpBin[0]->RawPixel(0, 1), 1u) << "the mask's strip beside the image's";

    // Rows 5 to 7 are no taller than the pen, so separate strips would save the same pixels
    // repeatedly. Slot 0 takes everything and slot 1 stays empty.
    ASSERT_TRUE(Record(list, img.get(), cmdRectangle, {TPoint{5, 5}, TPoint{44, 7}, TPoint{3, 0}}));
    Expect_Size(*list.a[0].aBmp[0], 40, 3, "the whole area once");
    EXPECT_EQ(list.a[0].aBmp[1]->Width(), 0);

    // The end points run from right to left and still give a proper box: 21 x 9 pixels, plus 2 on
    // each side for the pen of width 5.
    ASSERT_TRUE(Record(list, img.get(), cmdLine, {TPoint{30, 20}, TPoint{10, 12}, TPoint{5, 0}}));
    Expect_Size(*list.a[0].aBmp[0], 25, 13, "the line's box widened by 2");

    ASSERT_TRUE(Record(list, img.get(), cmdEllipse, {TPoint{1, 1}, TPoint{4, 8}, TPoint{1, 0}}));
    Expect_Size(*list.a[0].aBmp[0], 4, 8, "the ellipse's box");

    auto work = Numbered(50, 40);
    work->Canvas().SetPixel(0, 0, 0x777777);
    ASSERT_TRUE(Record(list, img.get(), cmdPenStroke, {TPoint{-5, 30}, TPoint{3, 99}, TPoint{}}, 0, nullptr,
                       work.get()));
    EXPECT_EQ(list.a[0].aPt[0], (TPoint{0, 30})) << "the corners are kept inside the image";
    // The lower limit is the image height, 40, not the last row, 39. Rows 30 to 40 inclusive
    // therefore make the 11 rows expected below.
    EXPECT_EQ(list.a[0].aPt[1], (TPoint{3, 40}));
    Expect_Size(*list.a[0].aBmp[1], 4, 11, "the working copy's area");
}

TEST(PaintList, SizeChangesSaveTheStripsThatGo)
{
    auto img = Numbered(64, 64);
    TPaintList list;
    initPaintList(list, editorPaintCapacity);
    // The first point is the old size and the second the new one. Both ends count, so 48 to 64
    // gives 17 columns, one more than the image loses.
    ASSERT_TRUE(Record(list, img.get(), cmdSizeChange, {TPoint{64, 64}, TPoint{48, 64}, TPoint{}}));
    Expect_Size(*list.a[0].aBmp[0], 17, 65, "columns 48 .. 64");
    EXPECT_EQ(list.a[0].aBmp[0]->Canvas().Pixel(0, 3), 48 + 256 * 3);
    EXPECT_EQ(list.a[0].aBmp[1]->Width(), 0);
    // The mark moves from 0 to 1 along with n, so n - iIndex still equals it.
    EXPECT_EQ(list.nChgAtN, 1) << "a size change in the saved state keeps the image unchanged";
    EXPECT_TRUE(paintListUnchanged(list));

    // Lost columns go into slot 0 and lost rows into slot 1, so the slot number tells which side
    // was cut.
    ASSERT_TRUE(Record(list, img.get(), cmdSizeChange, {TPoint{64, 64}, TPoint{64, 48}, TPoint{}}));
    EXPECT_EQ(list.a[0].aBmp[0]->Width(), 0);
    Expect_Size(*list.a[0].aBmp[1], 65, 17, "rows 48 .. 64");
    EXPECT_EQ(list.a[0].aBmp[1]->Canvas().Pixel(2, 0), 2 + 256 * 48);
}

TEST(PaintList, SharedSelectionImagesAreFreedWithTheirLastHolder)
{
    auto img = Numbered(8, 8);
    TPaintList list;
    initPaintList(list, editorPaintCapacity);
    // Weak pointers watch the images without holding them. Once the inner block ends, the list's
    // steps are the only owners.
    std::weak_ptr<TDibBitmap> selection, clip;
    {
        auto s = std::make_shared<TDibBitmap>(2, 2, pf1bit);
        auto c = std::make_shared<TDibBitmap>(2, 2, pf24bit);
        selection = s;
        clip = c;
        ASSERT_TRUE(Record(list, img.get(), cmdFloodFill));
        list.a[0].bmpBinClipSrc = s;
        list.a[0].bmpClipSrc = c;
        list.a[0].bmpClip = c;
        list.a[0].aRgb = {makeRgb(1, 2, 3)};
    }
    ASSERT_TRUE(Record(list, img.get(), cmdFloodFill));
    EXPECT_EQ(list.a[0].bmpBinClipSrc, list.a[1].bmpBinClipSrc) << "the new step starts with the older one's";
    EXPECT_EQ(list.a[0].aRgb.size(), 1u);
    EXPECT_FALSE(list.a[0].bmpClip);

    // This releases what the older step holds but leaves the step in the list; n drops only with
    // dropNewest below.
    freePaint(list, 1, false);
    EXPECT_FALSE(selection.expired()) << "the newer step still holds it";
    EXPECT_TRUE(clip.expired()) << "clip and its source, one object, freed once";
    dropNewest(list, 1);
    EXPECT_TRUE(selection.expired());
    EXPECT_EQ(list.n, 1);

    TAPt stroke = {{1, 1}, {2, 2}};
    setPaintPoints(list, stroke, false);
    EXPECT_EQ(list.a[0].aPtSeq.size(), 2u) << "one step: a copy";

    // The start value 9 is neither expected result, so both 2 and -1 must have been written by the
    // call, the latter also on failure.
    int shape = 9;
    EXPECT_TRUE(shapeOfCommand(cmdEllipse, shape));
    EXPECT_EQ(shape, 2);
    EXPECT_FALSE(shapeOfCommand(11, shape));
    EXPECT_EQ(shape, -1);

    TPaint p;
    p.aPtIns = {TPoint{20, 5}, TPoint{10, 5}, TPoint{20, 13}};
    p.nFnc = fncParallelogram;
    const TPtPair area = insertionArea(p);
    EXPECT_EQ(area.p1, (TPoint{10, 5}));
    EXPECT_EQ(area.p2, (TPoint{20, 13}));
    p.nFnc = 0;
    // Without the parallelogram code the second point is returned as it stands, not sorted into a
    // box, which would give (20, 5).
    EXPECT_EQ(insertionArea(p).p2, (TPoint{10, 5}));
}

TEST(PaintList, CapacityChangesAndOutOfMemory)
{
    auto img = Numbered(8, 8);
    TPaintList list;
    initPaintList(list, editorPaintCapacity);
    for (int i = 1; i <= 4; ++i) Record(list, img.get(), cmdFloodFill, {}, static_cast<std::int16_t>(i));
    list.nChgAtN = 3;
    list.iIndex = 3;
    // From the newest, the steps are 4, 3, 2, 1. Dropping the undone 4 takes iIndex from 3 to 2;
    // dropping the oldest, 1, takes the mark from 3 to 2.
    ASSERT_TRUE(setPaintCapacity(list, 2));
    EXPECT_EQ(list.n, 2) << "one undone step dropped, then the oldest beyond 2";
    EXPECT_EQ(list.iIndex, 2);
    EXPECT_EQ(list.a.size(), 2u);
    EXPECT_EQ(list.a[0].nF1, 3);
    EXPECT_EQ(list.a[1].nF1, 2);
    EXPECT_EQ(list.nChgAtN, 2);

    ASSERT_TRUE(setPaintCapacity(list, 5));
    // An 8 x 8 image of 24 bits needs 192 bytes, far above 16. The old limit is put back before
    // the last Record, which must succeed.
    const std::int64_t limit = Set_Dib_Memory_Limit(16);
    EXPECT_FALSE(Record(list, img.get(), cmdFloodFill)) << "the whole image does not fit";
    Set_Dib_Memory_Limit(limit);
    // A failed step empties the whole list, since older steps could not be undone correctly across
    // the gap, and the mark no longer matches any state.
    EXPECT_EQ(list.n, 0);
    EXPECT_EQ(list.nChgAtN, -1);
    EXPECT_TRUE(Record(list, img.get(), cmdFloodFill)) << "the list goes on without its history";
}
