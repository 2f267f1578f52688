/*
 * Checks what drawing items share through TZbBase: vertices, bounds, hit tests, layers, moving,
 * selection handles and the saved record. Box builds an item from two corners and calls Update,
 * which works out the bounds that hit tests, clipping and handles rely on. Drawing tests pair a
 * recording canvas with a surface of fixed scale, so the expected pixels can be worked out by
 * hand. Save and load tests compare the bytes captured from a writer or feed them back through a
 * reader. HandleSize is shared by the whole program, so the test that changes it puts it back.
 */
#include "plot2d/ZbBase.h"

#include "Plot2dTestSupport.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// What was drawn, with the pen and brush of the moment.
class Recording_Canvas : public TCanvas {
public:
    // For "rect" and "ellipse" a to d are left, top, right and bottom; for "move" and "line" a and
    // b are the point, and c and d are 0.
    struct Shape {
        std::string kind;
        int a, b, c, d;
        TColor pen, brush;
        int width;
        TPenMode mode;
        TBrushStyle brushStyle;
    };
    void Rectangle(int l, int t, int r, int b) override { Add("rect", l, t, r, b); }
    void Ellipse(int l, int t, int r, int b) override { Add("ellipse", l, t, r, b); }
    void MoveTo(int x, int y) override { Add("move", x, y, 0, 0); }
    void LineTo(int x, int y) override { Add("line", x, y, 0, 0); }
    std::vector<Shape> shapes;

private:
    // Copies pen and brush at the moment of the call. Drawing code restores the pen afterwards, so
    // a test can find pmNotXor in the record and pmCopy on the canvas.
    void Add(const char* k, int a, int b, int c, int d)
    {
        shapes.push_back({k, a, b, c, d, Pen.Color, Brush.Color, Pen.Width, Pen.Mode, Brush.Style});
    }
};

// Ten pixels per unit, y downwards from 100.
class Test_Surface : public TVNSurface {
public:
    explicit Test_Surface(TCanvas* c) : TVNSurface(c) {}
    std::int32_t x_local(double x) const override { return static_cast<std::int32_t>(std::lround(x * 10)); }
    // World y grows upwards and pixels downwards: y 6 becomes 40 and y 2 becomes 80, so the upper
    // edge of a box has the smaller pixel value.
    std::int32_t y_local(double y) const override { return static_cast<std::int32_t>(std::lround(100 - y * 10)); }
};

// Opens the protected state of the base for the tests.
class Probe : public TZbBase {
public:
    void SetHyperlink(const std::string& h) { fHyperlink = h; }
    const std::string& Hyperlink() const { return fHyperlink; }
    // Overwrites the stored bounds without touching the vertices, which lets a test set up bounds
    // that no longer match them.
    void SetBounds(double x1, double y1, double x2, double y2)
    {
        fBounds.X_Min = x1;
        fBounds.Y_Min = y1;
        fBounds.X_Max = x2;
        fBounds.Y_Max = y2;
    }
    TRect Local() const { return localRect; }
    TRect MoveRect() const { return moveRect; }
};

// Uses layer 0, and doc may be null. The item gets doc as its parent but is not added to it, so
// the caller has to free it.
Probe* Box(TGPrime* doc, double x1, double y1, double x2, double y2)
{
    Probe* p = TZbBase::Create<Probe>(doc, 0);
    p->AddVertex({x1, y1});
    p->AddVertex({x2, y2});
    p->Update(1.0);
    return p;
}

// Returns the record as Save leaves it, without a closing byte; tests that load it again append
// one.
std::string Saved(TZbBase& item)
{
    return Written([&](TVNWriter& w) { item.Save(w); });
}

// Changes the points in place and notes how many it was handed, so a test can tell the vertices in
// use from the storage reserved for them.
class Doubling_Converter : public TGConvert {
public:
    bool ConvertXYArray(TXYArray& xy) override
    {
        seen = xy.size();
        for (xy_type& p : xy) p = {p.X * 2, p.Y * 2};
        return true;
    }
    size_t seen = 0;
};

}  // namespace

TEST(ZbBase, FreshItemIsEmptyAndUpdateLeavesTheHeaderAlone)
{
    TGPrime doc;
    // A layer of -1 at creation ends up as layer 0.
    TZbBase* item = TZbBase::Create<TZbBase>(&doc, -1);
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->LayerID(), 0);
    EXPECT_EQ(item->Parent(), &doc);
    EXPECT_TRUE(item->IsEmpty());
    item->Update(1.0);
    // Empty bounds are inverted, with minimum 1e27 and maximum -1e27, so the first real point
    // replaces both. The document header has to keep the same values, since an empty item must not
    // widen it.
    EXPECT_EQ(item->Bounds().X_Min, 1e27);
    EXPECT_EQ(item->Bounds().Y_Max, -1e27);
    EXPECT_EQ(doc.Header().X_Min, 1e27);
    EXPECT_EQ(doc.Header().X_Max, -1e27);
    delete item;
}

TEST(ZbBase, BoundsComeFromTheVerticesAndWidenTheDocument)
{
    TGPrime doc;
    std::unique_ptr<Probe> one(TZbBase::Create<Probe>(&doc, 7));
    one->AddVertex({3, 4});
    // One vertex gives bounds of zero size, which still do not count as empty and are hit at
    // exactly that point.
    one->Update(1.0);
    EXPECT_FALSE(one->IsEmpty());
    EXPECT_EQ(one->Bounds().X_Min, 3.0);
    EXPECT_EQ(one->Bounds().Y_Max, 4.0);
    EXPECT_TRUE(one->Hit(3, 4));
    EXPECT_EQ(one->LayerID(), 7);

    std::unique_ptr<Probe> tri(TZbBase::Create<Probe>(&doc, 0));
    for (xy_type p : {xy_type{5, -1}, xy_type{-2, 8}, xy_type{1, 2}}) tri->AddVertex(p);
    // The extremes come from different vertices: x spans -2 to 5 and y spans -1 to 8. The earlier
    // item at (3, 4) lies inside, so the header ends up with the same limits.
    tri->Update(1.0);
    EXPECT_EQ(tri->Bounds().X_Min, -2.0);
    EXPECT_EQ(tri->Bounds().X_Max, 5.0);
    EXPECT_EQ(tri->Bounds().Y_Min, -1.0);
    EXPECT_EQ(tri->Bounds().Y_Max, 8.0);
    EXPECT_EQ(doc.Header().X_Min, -2.0);
    EXPECT_EQ(doc.Header().Y_Max, 8.0);
}

TEST(ZbBase, VertexStorageGrowsBy64AndSkipsRepeatedPoints)
{
    TZbBase item;
    item.Init(nullptr, 0);
    EXPECT_EQ(item.AddVertex({1, 1}), 0);
    // Adding the last point again stores nothing and returns the index it already has.
    EXPECT_EQ(item.AddVertex({1, 1}), 0);
    EXPECT_EQ(item.Count(), 1);
    EXPECT_EQ(item.Capacity(), 64);
    // Adds 63 points to the one already there, which fills the first block of 64 exactly; the next
    // point takes index 64 and forces the second block.
    for (int i = 1; i < 64; ++i) item.AddVertex({double(i), 0});
    EXPECT_EQ(item.Capacity(), 64);
    EXPECT_EQ(item.AddVertex({100, 0}), 64);
    EXPECT_EQ(item.Capacity(), 128);
    // Equality is exact: a point 1e-9 away is another vertex.
    EXPECT_EQ(item.AddVertex({100 + 1e-9, 0}), 65);

    TZbBase two;
    two.Init(nullptr, 0);
    two.AddVertex({1, 0});  // A
    two.AddVertex({2, 0});  // B
    // The new vertex lands at the second index. The first one, 5, lies outside a list of two and
    // raises nothing.
    two.InsertVertex(5, 0, {3, 0});
    ASSERT_EQ(two.Count(), 3);
    EXPECT_EQ(two.GetVertex(0).X, 3.0);
    EXPECT_EQ(two.GetVertex(1).X, 1.0);
    EXPECT_EQ(two.GetVertex(2).X, 2.0);
    // An index equal to the count appends; one beyond it, as in the 9 below, raises.
    two.InsertVertex(0, 3, {4, 0});
    EXPECT_EQ(two.GetVertex(3).X, 4.0);
    EXPECT_THROW(two.InsertVertex(0, 9, {0, 0}), std::exception);
}

TEST(ZbBase, HitTestsAreInclusiveAndNaNNeverHits)
{
    TGPrime doc;
    std::unique_ptr<Probe> p(Box(&doc, 0, 0, 10, 5));
    EXPECT_TRUE(p->Hit(0, 0));
    EXPECT_TRUE(p->Hit(10, 5));
    EXPECT_FALSE(p->Hit(10.001, 5));
    EXPECT_TRUE(p->InsideRect(New_Rectangle(0, 0, 10, 5)));
    EXPECT_FALSE(p->InsideRect(New_Rectangle(0, 0, 10, 4.9)));
    // Comparisons with NaN are false, so the hit test must be written so that a false comparison
    // means a miss.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(p->Hit(nan, 1));

    TClipVnz clip;
    clip.ClipRect = New_Rectangle(10, 5, 20, 20);  // touches the corner
    EXPECT_TRUE(p->Clip(clip));
    // Leaves a gap of 0.5 to the item's right edge at 10, so nothing is shared any more.
    clip.ClipRect = New_Rectangle(10.5, 0, 20, 20);
    EXPECT_FALSE(p->Clip(clip));

    p->SetVisible(false);
    EXPECT_FALSE(p->Hit(5, 2));
    EXPECT_FALSE(p->InsideRect(New_Rectangle(-1, -1, 11, 6)));
    clip.ClipRect = New_Rectangle(0, 0, 1, 1);
    EXPECT_TRUE(p->Clip(clip));  // clipping ignores visibility
}

TEST(ZbBase, CornerHandlesAndCursors)
{
    TGPrime doc;
    std::unique_ptr<Probe> p(Box(&doc, 0, 0, 10, 5));
    const xy_type tol{0.5, 0.5};
    // Handles run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
    // left. The point (0.4, 4.6) is 0.4 from both edges and within the tolerance of 0.5, while the
    // middle of an edge gives -1.
    const struct {
        double x, y;
        int handle;
    } cases[] = {
        {0, 5, 0}, {10, 5, 1}, {10, 0, 2}, {0, 0, 3}, {0.4, 4.6, 0}, {5, 5, -1}, {0, 2.5, -1}, {11, 0, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(p->SizeHit(c.x, c.y, tol), c.handle) << c.x << "," << c.y;

    // A narrow item: a point within tolerance of both edges takes the left column.
    std::unique_ptr<Probe> narrow(Box(&doc, 0, 0, 0.4, 5));
    // The item is 0.4 wide, so x 0.2 is equally close to both sides and could match handle 0 or 1.
    EXPECT_EQ(narrow->SizeHit(0.2, 5, tol), 0);
    narrow->SetVisible(false);
    EXPECT_EQ(narrow->SizeHit(0, 5, tol), -1);

    // Opposite corners share a diagonal cursor. Handle 4 has its own cursor but still counts as a
    // handle; 5 and -1 fall back to moving.
    const struct {
        int handle;
        TCursor cursor;
        TEditMode mode;
    } cursors[] = {{0, crSizeNWSE, emHandle}, {2, crSizeNWSE, emHandle}, {1, crSizeNESW, emHandle},
                   {3, crSizeNESW, emHandle}, {4, crSizeAll, emHandle},  {5, crDefault, emMove},
                   {-1, crDefault, emMove}};
    for (const auto& c : cursors) {
        // Reset for each case, so a value left over from the previous one cannot hide a call that
        // sets no mode.
        TEditMode mode = emNone;
        EXPECT_EQ(p->SetCursor(c.handle, mode), c.cursor) << c.handle;
        EXPECT_EQ(mode, c.mode) << c.handle;
    }
}

TEST(ZbBase, SaveWritesTheBaseRecord)
{
    TZbBase item;
    item.Init(nullptr, 0);
    item.SetForeground(255);
    item.SetBackground(0xFFFFFF);
    item.Update(1.0);
    std::string expected = B({1, 0x06, 7, 'T', 'Z', 'b', 'B', 'a', 's', 'e', 54, 0x02, 0x00, 122, 0x09, 34, 0x03, 0xFF,
                              0x00, 8, 0x04, 0xFF, 0xFF, 0xFF, 0x00, 13});
    // Without vertices the bounds stay inverted, so both minimums are written as 1e27 and both
    // maximums as -1e27, as raw eight-byte doubles.
    const double big = 1e27, small = -1e27;
    expected.append(reinterpret_cast<const char*>(&big), 8).append(reinterpret_cast<const char*>(&big), 8);
    expected += B({14});
    expected.append(reinterpret_cast<const char*>(&small), 8).append(reinterpret_cast<const char*>(&small), 8);
    // No vertices and no hyperlink: neither tag is written.
    EXPECT_EQ(Hex(Saved(item)), Hex(expected));
}

TEST(ZbBase, LoadReadsTheRecordBackAndRecomputesTheBounds)
{
    TGPrime doc;
    Probe item;
    item.Init(&doc, 4242);
    item.SetForeground(0x123456);
    item.SetBackground(0x654321);
    item.SetVisible(false);
    item.SetHyperlink("https://example.org/well?id=7");
    item.AddVertex({1, 2});
    item.AddVertex({5, -3});
    item.SetBounds(-100, -100, 100, 100);  // stale: Load replaces them
    // Save leaves the record open, so the appended byte ends it. Load has to consume that byte
    // too, as the reader is expected to stand at the very end afterwards.
    const std::string bytes = Saved(item) + B({2});

    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    // The start flag and the class name are read by the caller; Load takes over at the properties
    // behind them.
    ASSERT_EQ(r.ReadFlag(), zbStartObject);
    ASSERT_EQ(r.ReadString(), "TZbBase");
    Probe back;
    // Starts from a different layer, so the 4242 found later can only have come from the stream.
    back.Init(&doc, -1);
    EXPECT_TRUE(back.Load(r));
    EXPECT_EQ(r.Position(), r.Size);
    EXPECT_EQ(back.LayerID(), 4242);
    EXPECT_FALSE(back.Visible());
    EXPECT_EQ(back.Foreground(), 0x123456);
    EXPECT_EQ(back.Background(), 0x654321);
    EXPECT_EQ(back.Hyperlink(), "https://example.org/well?id=7");
    ASSERT_EQ(back.Count(), 2);
    // Loading reserves exactly the number of vertices read, not a block of 64 as AddVertex does.
    EXPECT_EQ(back.Capacity(), 2);
    EXPECT_EQ(back.Bounds().X_Min, 1.0);
    EXPECT_EQ(back.Bounds().Y_Min, -3.0);
    EXPECT_EQ(back.Bounds().Y_Max, 2.0);

    // An item without vertices gets the empty bounds whatever was stored.
    Probe none;
    // Saves bounds of 1 to 4 on an item that has no vertices, so the loaded item shows whether the
    // stored values are trusted or recomputed.
    none.Init(&doc, 0);
    none.SetBounds(1, 2, 3, 4);
    TMemoryStream ms2(Saved(none) + B({2}));
    TVNReader r2(ms2, 16);
    r2.ReadFlag();
    r2.ReadString();
    Probe back2;
    back2.Init(&doc, -1);
    back2.Load(r2);
    EXPECT_EQ(back2.Bounds().X_Min, 1e27);
    EXPECT_TRUE(back2.IsEmpty());
}

TEST(ZbBase, ForeignTagsFailTheLoad)
{
    TZbBase item;
    item.Init(nullptr, 0);
    const std::string bytes = Written([](TVNWriter& w) {
        w.SaveBoolean(zbVisible, true);
        // A tag the reader can name but a plain TZbBase does not accept, so the message gives its
        // name. The second stream holds a number outside the known tags, and there the message
        // gives the number.
        w.SaveReal(zbRadius, 2.0);
        w.SaveFlag(zbEOF);
    });
    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    try {
        item.Load(r);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid proprty flag encountered: zbRadius in TZbBase");
    }
    TMemoryStream ms2(B({200}));
    TVNReader r2(ms2, 16);
    try {
        item.Load(r2);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid proprty flag encountered: 200 out of range in TZbBase");
    }
}

TEST(ZbBase, MovingShiftsTheVerticesAndDrawsRubberBands)
{
    TGPrime doc;
    std::unique_ptr<Probe> p(Box(&doc, 1, 2, 4, 6));
    Recording_Canvas canvas;
    Test_Surface surface(&canvas);

    p->StartMove(surface);
    // Pixels from the surface's scale: left 1*10, top 100-6*10, right 4*10, bottom 100-2*10.
    EXPECT_EQ(p->Local(), (TRect{10, 40, 40, 80}));
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].kind, "rect");
    EXPECT_EQ(canvas.shapes[0].pen, clNavy);
    EXPECT_EQ(canvas.shapes[0].width, 2);
    // Drawing the same shape twice in this mode restores what was underneath, which is how the
    // band is removed later.
    EXPECT_EQ(canvas.shapes[0].mode, pmNotXor);
    EXPECT_EQ(canvas.shapes[0].brushStyle, bsClear);
    EXPECT_EQ(canvas.Pen.Mode, pmCopy);

    // The offset is in pixels, so the band (10, 40, 40, 80) becomes (15, 37, 45, 77); the vertices
    // stay put until EndMove.
    p->Move(canvas, 5, -3);
    ASSERT_EQ(canvas.shapes.size(), 3u);
    // The last band is erased (drawn again), then the shifted one drawn.
    EXPECT_EQ(canvas.shapes[1].a, 10);
    EXPECT_EQ(canvas.shapes[2].a, 15);
    EXPECT_EQ(canvas.shapes[2].b, 37);
    EXPECT_EQ(p->MoveRect(), (TRect{15, 37, 45, 77}));

    // Moving by (+2, -1) world units hands over (-2, +1).
    p->EndMove(-2, 1);
    // EndMove subtracts what it is given: 1-(-2) is 3 and 2-1 is 1. The bounds follow, with the
    // maximum going from (4, 6) to (6, 5).
    EXPECT_EQ(p->GetVertex(0).X, 3.0);
    EXPECT_EQ(p->GetVertex(0).Y, 1.0);
    EXPECT_EQ(p->Bounds().X_Max, 6.0);
    EXPECT_EQ(p->Bounds().Y_Max, 5.0);
}

TEST(ZbBase, SelectionHandles)
{
    TGPrime doc;
    std::unique_ptr<Probe> p(Box(&doc, 1, 2, 4, 6));
    Recording_Canvas canvas;
    Test_Surface surface(&canvas);
    // HandleSize is a global, so the old value is kept for the tests that run after this one.
    const int saved = HandleSize;
    HandleSize = 6;

    p->DrawSelect(surface, false);
    ASSERT_EQ(canvas.shapes.size(), 4u);
    // The box's corners in pixels, clockwise from the top left. Each handle reaches HandleSize to
    // either side, so it is 12 pixels across here.
    const int corners[4][2] = {{10, 40}, {40, 40}, {40, 80}, {10, 80}};
    for (int i = 0; i < 4; ++i) {
        const auto& s = canvas.shapes[static_cast<size_t>(i)];
        EXPECT_EQ(s.kind, "rect");
        EXPECT_EQ(s.a, corners[i][0] - 6);
        EXPECT_EQ(s.b, corners[i][1] - 6);
        EXPECT_EQ(s.c, corners[i][0] + 6);
        EXPECT_EQ(s.brush, SizeHandleColor);
        EXPECT_EQ(s.pen, SizeHandleColor);
        EXPECT_EQ(s.width, 0);
        EXPECT_EQ(s.mode, pmNotXor);
    }
    EXPECT_EQ(canvas.Pen.Mode, pmCopy);

    canvas.shapes.clear();
    p->DrawHandle(surface, {1, 2}, true, true);
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].kind, "ellipse");
    // The expected brush is the vertex colour with its low sixteen bits flipped.
    EXPECT_EQ(canvas.shapes[0].brush, VertexHandleColor ^ 0xFFFF);

    canvas.shapes.clear();
    // A hidden item and one without vertices both draw no handles, so the cleared record has to
    // stay empty.
    p->SetVisible(false);
    p->DrawSelect(surface, false);
    TZbBase empty;
    empty.Init(&doc, 0);
    empty.DrawSelect(surface, false);
    EXPECT_TRUE(canvas.shapes.empty());
    HandleSize = saved;

    // The size grows with the resolution, 6 pixels at 96 dpi and 12 at 192. The call writes the
    // same global, hence the second restore below.
    Set_Handle_Size_For_Dpi(96);
    EXPECT_EQ(HandleSize, 6);
    Set_Handle_Size_For_Dpi(192);
    EXPECT_EQ(HandleSize, 12);
    HandleSize = saved;
}

TEST(ZbBase, OptionWindowPlacement)
{
    const struct {
        int cx, cy;
        int left, top;
    } cases[] = {
        {100, 100, 148, 148},    // room right and below: half an inch beside the pointer
        {1800, 100, 1352, 148},  // near the right edge: left of the pointer
        {100, 1000, 148, 632},   // near the bottom: against the bottom less half an inch
    };
    for (const auto& c : cases) {
        // Half an inch is 48 pixels at 96 dpi. At x 1800 the window would end at 2248, past 1920,
        // so it goes to 1800-48-400 = 1352; at y 1000 it is set to 1080-48-400 = 632, whatever the
        // pointer's height.
        const auto p = TZbBase::EditLocation(400, 400, c.cx, c.cy, 1920, 1080, 96);
        EXPECT_EQ(p.Left, c.left) << c.cx;
        EXPECT_EQ(p.Top, c.top) << c.cy;
    }
}

TEST(ZbBase, LayerLookups)
{
    TGPrime doc;
    const std::int64_t roads = doc.LayerNumber("Roads,main");
    const std::int64_t wells = doc.LayerNumber("Wells");
    std::unique_ptr<Probe> p(Box(&doc, 0, 0, 1, 1));
    EXPECT_TRUE(p->SetLayerFromID(wells));
    EXPECT_EQ(p->LayerID(), wells);
    // A failed lookup by ID or by name returns false and leaves the layer as it was.
    EXPECT_FALSE(p->SetLayerFromID(987654321));
    EXPECT_EQ(p->LayerID(), wells);
    EXPECT_TRUE(p->SetLayerFromName("Roads,main"));
    EXPECT_EQ(p->LayerID(), roads);
    EXPECT_FALSE(p->SetLayerFromName("Rivers"));
    EXPECT_EQ(p->LayerID(), roads);
    // The stored name is cut at the list's delimiter and found ignoring case.
    EXPECT_EQ(p->FindLayerIndex({"Default", "wells", "ROADS"}), 2);
    // SetLayerID takes the number without looking it up, so the item can point at a layer the
    // document does not have; the list index is then -1.
    p->SetLayerID(424242);
    EXPECT_EQ(p->FindLayerIndex({"Default"}), -1);
}

TEST(ZbBase, ConvertCoordsConvertsTheVerticesInUse)
{
    std::unique_ptr<Probe> p(Box(nullptr, 1, 2, 3, 4));
    Doubling_Converter conv;
    p->ConvertCoords(conv);
    // Two points are handed over although the first AddVertex reserves room for 64.
    EXPECT_EQ(conv.seen, 2u);
    EXPECT_EQ(p->GetVertex(1).X, 6.0);
    EXPECT_EQ(p->GetVertex(1).Y, 8.0);
}

TEST(ZbBase, BaseOperationsThatKindsProvide)
{
    TZbBase item;
    item.Init(nullptr, 0);
    // A marker value: the base finds no vertex, returns -1 and must leave the distance as it was.
    double d = 42;
    EXPECT_EQ(item.DistanceFromVertex({0, 0}, d), -1);
    EXPECT_EQ(d, 42.0);
    xy_type foot{};
    int i1 = 0, i2 = 0;
    EXPECT_EQ(item.SqDistanceFromLine({0, 0}, foot, i1, i2), -1.0);
    EXPECT_FALSE(item.EditOptions({"Default"}));
    Recording_Canvas canvas;
    Test_Surface surface(&canvas);
    // The base has no picture of its own, so drawing it raises instead of silently doing nothing.
    EXPECT_THROW(item.Draw(surface), std::exception);
    EXPECT_TRUE(item.InheritsFrom("TZbBase"));
    EXPECT_FALSE(item.InheritsFrom("TZbLine"));
}
