// Pattern elements and the element list: hit tests, snapping, selection, z-order, the XML
// form and its errors, the mapping to device pixels, and smoothing.

#include "Symbols_Env.h"

#include "symbols/BaseGraphic.h"
#include "symbols/PatternLst.h"
#include "symbols/Pattern_Clipboard.h"

#include <pugixml.hpp>

namespace {

// The list gets the raw pointer and owns the element, so the returned pointer is for looking at it
// only while it stays in the list.
template <typename T>
T* Add_Element(TPatternLst& list, std::vector<QPoint> pts)
{
    auto* g = new T(&list);
    for (const QPoint& p : pts) g->AddPoint(p);
    list.Add(g);
    return g;
}

// The node refers to memory inside doc. The caller therefore supplies the document and must keep
// it alive as long as the node is used.
pugi::xml_node Parse(pugi::xml_document& doc, const char* text)
{
    EXPECT_TRUE(doc.load_string(text));
    return doc.document_element();
}

// A load that succeeds gives an empty text, so success and each kind of failure can be checked
// with the same comparison.
std::string Load_Error(const char* text)
{
    pugi::xml_document doc;
    TPatternLst list;
    try {
        list.Load(Parse(doc, text));
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

} // namespace

// Design coordinates have y pointing up. Corners count from 1 at the lower left: (100, 100), (100,
// 400), (300, 400), (300, 100). A point 5 units off a corner still hits it, while 11 units outside
// an edge misses. 0 means the body and -1 a miss, and SelectVtx takes the same value as the
// result.
TEST(PatternElements, RectangleHitsCornersBodyAndMisses)
{
    TPatternLst list;
    TPatRect* r = Add_Element<TPatRect>(list, {{100, 100}, {300, 400}});
    EXPECT_EQ(r->Hit(105, 105), 1);
    EXPECT_EQ(r->SelectVtx, 1);
    EXPECT_EQ(r->Hit(95, 395), 2);
    EXPECT_EQ(r->Hit(305, 398), 3);
    EXPECT_EQ(r->Hit(300, 100), 4);
    EXPECT_EQ(r->Hit(150, 150), 0);
    EXPECT_EQ(r->Hit(100, 250), 0);  // on the left edge away from the corners
    EXPECT_EQ(r->Hit(89, 250), -1);
    EXPECT_EQ(r->Hit(200, 411), -1);
    EXPECT_EQ(r->SelectVtx, -1);
}

// For lines SelectVtx is the result less one: the vertex index, -1 for the body and -2 for a miss.
// Rectangles store the result itself, so code that reads SelectVtx has to know the element's type.
TEST(PatternElements, LineHitGivesVertexIndexPlusOne)
{
    TPatternLst list;
    TPatLine* l = Add_Element<TPatLine>(list, {{0, 0}, {500, 500}, {1000, 0}});
    EXPECT_EQ(l->Hit(492, 508), 2);
    EXPECT_EQ(l->SelectVtx, 1);
    // At x = 250 the line runs through y = 250, so this point is well off both segments. It counts
    // as the body because it lies within the box around the vertices.
    EXPECT_EQ(l->Hit(250, 100), 0);
    EXPECT_EQ(l->SelectVtx, -1);
    EXPECT_EQ(l->Hit(1011, 0), -1);
    EXPECT_EQ(l->SelectVtx, -2);
}

TEST(PatternElements, ResizeSnapsTowardZeroAndGrowsTheExtent)
{
    TPatternLst list;
    TPatLine* l = Add_Element<TPatLine>(list, {{0, 0}, {100, 100}});
    // Resize moves the vertex that SelectVtx names, so Hit has to pick vertex 1 first.
    l->Hit(100, 100);
    // The move leads to (149, -149), and snapping gives (100, -100). Rounding down instead would
    // put y at -200.
    l->Resize(49, -249, true);
    EXPECT_EQ(l->Vertices(1), QPoint(100, -100));
    // The move starts from the snapped position: 100 + 1100 and -100 + 1300 both give 1200.
    l->Resize(1100, 1300, true);
    EXPECT_EQ(l->Vertices(1), QPoint(1200, 1200));
    EXPECT_EQ(list.Size, QPoint(1200, 1200));

    TPatCircle* c = Add_Element<TPatCircle>(list, {{0, 0}, {200, 200}});
    c->SelectVtx = 3;  // upper-right corner
    // Corner 3 takes both its coordinates from vertex 1, so vertex 0 stays put. 200 - 151 = 49
    // snaps to 0 and 200 + 349 = 549 snaps to 500.
    c->Resize(-151, 349, true);
    EXPECT_EQ(c->Vertices(0), QPoint(0, 0));
    EXPECT_EQ(c->Vertices(1), QPoint(0, 500));
}

TEST(PatternElements, FindPointNeedsTheExactVertexWithoutDistance)
{
    TPatternLst list;
    TPatLine* l = Add_Element<TPatLine>(list, {{10, 10}, {20, 20}, {10, 10}});
    // Vertices 0 and 2 coincide, and the lower index is returned.
    EXPECT_EQ(l->FindPoint(10, 10, 0), 0);
    EXPECT_EQ(l->FindPoint(11, 10, 0), -1);
    EXPECT_EQ(l->FindPoint(19, 18, 3), 1);
}

TEST(PatternElements, ClickSelectsOnlyTheFrontElementAndAppendDoesNotRepeat)
{
    TPatternLst pattern;
    // The false makes a list that refers to elements without owning them. The pattern must outlive
    // it.
    TPatternLst selection(nullptr, false);
    TPatRect* back = Add_Element<TPatRect>(pattern, {{0, 0}, {500, 500}});
    TPatRect* front = Add_Element<TPatRect>(pattern, {{100, 100}, {600, 600}});
    Add_Element<TPatLine>(pattern, {{1000, 1000}, {1400, 1000}});

    // A click is a box without size. The point lies in both rectangles, and the one added later is
    // in front and wins.
    EXPECT_EQ(pattern.FindSelection({200, 200, 200, 200}, selection, false), 1);
    EXPECT_EQ(selection.Items(0), front);
    EXPECT_TRUE(front->Selected());
    EXPECT_FALSE(back->Selected());

    // A dragged box, given upside down, selects both rectangles; appending keeps one of each.
    EXPECT_EQ(pattern.FindSelection({550, 50, 50, 550}, selection, true), 2);
    // Repeating the same box returns 2 again, not 4, because elements already in the selection are
    // skipped.
    EXPECT_EQ(pattern.FindSelection({550, 50, 50, 550}, selection, true), 2);
    // A click on the horizontal line's body.
    EXPECT_EQ(pattern.FindSelection({1200, 1020, 1200, 1020}, selection, false), 1);
    // The line's own box has no height and the click is 20 units above it, so FindSelection must
    // allow some slack around a click.
    EXPECT_EQ(selection.Items(0)->gType, gxLine);
    EXPECT_FALSE(front->Selected());
    EXPECT_EQ(pattern.Count(), 3);  // clearing a selection keeps the pattern's elements
}

TEST(PatternElements, ChangeZOrderAndDeleteSelectedActOnTheOwner)
{
    TPatternLst pattern;
    TPatternLst selection(nullptr, false);
    Add_Element<TPatRect>(pattern, {{0, 0}, {10, 10}});
    TPatRect* a = Add_Element<TPatRect>(pattern, {{20, 20}, {30, 30}});
    TPatRect* b = Add_Element<TPatRect>(pattern, {{40, 40}, {50, 50}});
    selection.Add(a);
    selection.Add(b);
    // Elements go to the back one after another: first a to position 0, then b to position 0,
    // which pushes a to 1. Their order among themselves is thereby reversed.
    selection.ChangeZOrder(true);
    EXPECT_EQ(pattern.Items(0), b);
    EXPECT_EQ(pattern.Items(1), a);
    // The elements leave both lists, so the selection keeps no pointer to something the pattern
    // has given up.
    EXPECT_EQ(selection.DeleteSelected(), 2);
    EXPECT_EQ(pattern.Count(), 1);
    EXPECT_EQ(selection.Count(), 0);
}

TEST(PatternElements, ScaleVerticesKeepsTheWidthInRight)
{
    TPatternLst list;
    list.Size = QPoint(1500, 750);
    // The rectangle's third value is a width, 30, not a right edge. So x = 1500 maps to 200 + 30 =
    // 230, and since y is turned over, y = 750 maps to 0 and y = 0 to 15.
    const TPoints p = list.ScaleVertices({200, 0, 30, 15}, {{1500, 750}, {0, 0}}, false);
    EXPECT_EQ(p[0], QPoint(230, 0));
    EXPECT_EQ(p[1], QPoint(200, 15));
    // The designer always maps the 1500-unit frame.
    EXPECT_EQ(list.ScaleVertices({0, 0, 300, 300}, {{750, 750}}, true)[0], QPoint(150, 150));
}

TEST(PatternElements, XmlFormReadsWhatItWritesAndExtendsTheExtent)
{
    TPatternLst list;
    TPatPoly* p = Add_Element<TPatPoly>(list, {{0, 0}, {700, 300}, {200, 900}});
    p->CatMull = true;
    p->FillStyle = fsSolid;
    p->LineWidth = 3;
    Add_Element<TPatCircle>(list, {{10, 20}, {30, 40}});
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("PATTERN");
    list.Save(node);

    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    // Raw output has no indentation, so this fixes the order and spelling of every tag. The circle
    // was given no fill style or width, and its defaults are written out as 1 and 1.
    EXPECT_EQ(text.str(), "<?xml version=\"1.0\"?><PATTERN><POLY><CATMULL>true</CATMULL><FILLSTYLE>0</FILLSTYLE>"
                          "<LINEWIDTH>3</LINEWIDTH><VERTICES><VERTEX X=\"0\" Y=\"0\"/><VERTEX X=\"700\" Y=\"300\"/>"
                          "<VERTEX X=\"200\" Y=\"900\"/></VERTICES></POLY><CIRCLE><FILLSTYLE>1</FILLSTYLE>"
                          "<LINEWIDTH>1</LINEWIDTH><VERTICES><VERTEX X=\"10\" Y=\"20\"/><VERTEX X=\"30\" Y=\"40\"/>"
                          "</VERTICES></CIRCLE></PATTERN>");

    TPatternLst back;
    back.Load(node);
    ASSERT_EQ(back.Count(), 2);
    const auto* q = dynamic_cast<const TPatPoly*>(back.Items(0));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->CatMull);
    EXPECT_EQ(q->FillStyle, fsSolid);
    EXPECT_EQ(q->LineWidth, 3);
    // The extent is not stored in the XML; loading works it out per axis, 700 from the second
    // vertex and 900 from the third.
    EXPECT_EQ(back.Size, QPoint(700, 900));
    EXPECT_EQ(back.Items(1)->gType, gxCircle);
}

TEST(PatternElements, CatmullTextsReadLikeBooleans)
{
    for (const auto& [text, expected] : std::vector<std::pair<std::string, bool>>{
             {"Yes", true}, {"1", true}, {"TRUE", true}, {"no", false}, {"0", false}, {"", false}}) {
        pugi::xml_document doc;
        const std::string xml = "<LINE><CATMULL>" + text +
                                "</CATMULL><VERTICES><VERTEX X=\"0\" Y=\"0\"/><VERTEX X=\"1\" Y=\"1\"/></VERTICES></LINE>";
        // An element can be loaded without a list around it.
        TPatLine line(nullptr);
        ASSERT_TRUE(line.Load(Parse(doc, xml.c_str()))) << text;
        EXPECT_EQ(line.CatMull, expected) << text;
    }
}

TEST(PatternElements, LoadFailuresCarryTheirReason)
{
    EXPECT_EQ(Load_Error("<PATTERN><TEXT/></PATTERN>"), "Unable to load pattern - invalid name [TEXT]");
    // One vertex is too few for a circle. The message gives no detail of this, only that loading
    // failed.
    EXPECT_EQ(Load_Error("<PATTERN><CIRCLE><VERTICES><VERTEX X=\"1\" Y=\"1\"/></VERTICES></CIRCLE></PATTERN>"),
              "Unable to load pattern - error loading PATTERN");
    EXPECT_EQ(Load_Error("<PATTERN><LINE><LINEWIDTH>wide</LINEWIDTH></LINE></PATTERN>"),
              "Unable to load pattern - 'wide' is not a valid integer value");
    // Unknown children inside an element are passed over.
    EXPECT_EQ(Load_Error("<PATTERN><RECT><COLOR>1</COLOR><VERTICES><VERTEX X=\"1\" Y=\"1\"/>"
                         "<VERTEX X=\"5\" Y=\"5\"/></VERTICES></RECT></PATTERN>"),
              "");
}

// The root's name decides what Load does, and its case does not matter for the clipboard: the
// lower-case form here appends, while copying writes it in capitals.
TEST(PatternElements, ClipboardNodeAppendsAndPatternNodeReplaces)
{
    TPatternLst list;
    Add_Element<TPatLine>(list, {{0, 0}, {10, 10}});
    const char* element = "<VERTICES><VERTEX X=\"1\" Y=\"2\"/><VERTEX X=\"3\" Y=\"4\"/></VERTICES>";
    pugi::xml_document a, b;
    list.Load(Parse(a, (std::string("<clipboard><RECT>") + element + "</RECT></clipboard>").c_str()));
    EXPECT_EQ(list.Count(), 2);
    list.Load(Parse(b, (std::string("<PATTERN><RECT>") + element + "</RECT></PATTERN>").c_str()));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(TPatternLst().GetSize(), QPoint(0, 0));
}

TEST(PatternElements, SmoothedLineLeavesItsEndsLevel)
{
    const QPoint P0(0, 0), P1(500, 1000), P2(1000, 0);
    // The mirrored points before the first and after the last vertex keep the neighbour's y.
    // With the ends mirrored in x only, the curve starts and ends with no vertical speed: its
    // first and last inner points stay far below the chord (which would give y = 100).
    const QPoint first = Catmull_Rom_Point(QPoint(2 * P0.x() - P1.x(), P1.y()), P0, P1, P2, 0.1);
    const QPoint last = Catmull_Rom_Point(P0, P1, P2, QPoint(2 * P2.x() - P1.x(), P1.y()), 0.9);
    // The neighbours on either side of P0 both have y = 1000, so the linear term vanishes. What
    // remains at 0.1 is (6000 x 0.01 - 4000 x 0.001) / 2 = 28.
    EXPECT_EQ(first, QPoint(50, 28));
    EXPECT_EQ(last, QPoint(950, 28));
    // Halves go to the even neighbour: 562.5 becomes 562.
    EXPECT_EQ(Catmull_Rom_Point(P0, P1, P2, P2, 0.5), QPoint(781, 562));
}

TEST(PatternElements, TwoVertexSmoothedLineIsStraight)
{
    QImage smooth = White_Image(60, 60), plain = White_Image(60, 60);
    for (QImage* img : {&smooth, &plain}) {
        QPainter p(img);
        TPatternLst list(&p);
        TPatLine* l = Add_Element<TPatLine>(list, {{0, 0}, {1500, 1200}});
        l->CatMull = img == &smooth;
        list.Draw({0, 0, 60, 60}, false);
    }
    EXPECT_EQ(smooth, plain);
    // Without this, two blank images would pass as equal.
    EXPECT_GT(Count_Non_White(plain), 50);
}

TEST(PatternElements, SmoothedPolygonGrowsTheSharedBufferOnce)
{
    // The buffer is shared by all polygons and outlives them, so it is released first to start
    // from the default capacity.
    Release_Pattern_Smoothing_Buffer();
    TLine_Catcher log;
    Set_Current_Logger(&log);
    EXPECT_EQ(Pattern_Smoothing_Capacity(), 549);
    QImage img = White_Image(200, 200);
    {
        QPainter p(&img);
        TPatternLst list(&p);
        std::vector<QPoint> pts;
        // 60 steps of 0.1047 radians make almost exactly one full turn, a near circle around (750,
        // 750). Its centre falls on pixel (100, 100), which is tested for the fill.
        for (int i = 0; i < 60; ++i)
            pts.emplace_back(750 + static_cast<int>(600 * std::cos(i * 0.1047)), 750 + static_cast<int>(600 * std::sin(i * 0.1047)));
        TPatPoly* poly = Add_Element<TPatPoly>(list, pts);
        poly->CatMull = true;
        poly->FillStyle = fsSolid;
        list.Draw({0, 0, 200, 200}, true);
        list.Draw({0, 0, 200, 200}, true);
        // The 659 points exceed the initial 549, so the first draw enlarges the buffer to 1159.
        // The second finds enough room, which is why just one line is logged.
        EXPECT_EQ(poly->SegCnt, 659);
    }
    // The logger is a local object, so it must be unhooked before the test ends.
    Set_Current_Logger(nullptr);
    EXPECT_EQ(Pattern_Smoothing_Capacity(), 1159);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Pattern polygon smoothing capacity increased to 1159."});
    EXPECT_FALSE(Is_White(img, 100, 100));  // filled
    Release_Pattern_Smoothing_Buffer();
}

TEST(PatternElements, CopyAndPasteThroughTheClipboard)
{
    TPatternLst pattern;
    TPatternLst selection(nullptr, false);
    Add_Element<TPatLine>(pattern, {{0, 0}, {10, 10}});
    TPatRect* r = Add_Element<TPatRect>(pattern, {{20, 20}, {40, 50}});
    selection.Add(r);
    EXPECT_EQ(Pattern_Clipboard_Document(selection),
              "<CLIPBOARD><RECT><FILLSTYLE>1</FILLSTYLE><LINEWIDTH>1</LINEWIDTH><VERTICES><VERTEX X=\"20\" Y=\"20\"/>"
              "<VERTEX X=\"40\" Y=\"50\"/></VERTICES></RECT></CLIPBOARD>");
    ASSERT_TRUE(Copy_Pattern_Elements(selection));
    TPatternLst target;
    Add_Element<TPatCircle>(target, {{0, 0}, {5, 5}});
    ASSERT_TRUE(Paste_Pattern_Elements(target));
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Items(1)->gType, gxRect);
    // A pasted element belongs to the target, not to the list it was copied from.
    EXPECT_EQ(target.Items(1)->Owner, &target);
    // Other documents are not pasted.
    EXPECT_FALSE(Paste_Pattern_Clipboard_Document(target, "<PATTERN><RECT/></PATTERN>"));
    EXPECT_FALSE(Paste_Pattern_Clipboard_Document(target, "not xml <"));
    EXPECT_EQ(target.Count(), 2);
}
