/*
 * Builds map items in a TGPrime document, mainly through TZbObjectFactory, and checks what
 * clipping, drawing and saving make of them. Vertices for line items do not go in as arguments:
 * they are put into doc.XyList first, and the Save call then works from that list, which several
 * tests expect to find empty afterwards. Drawn results are read back as text from the calls kept
 * by a TRecording_Surface, and factory results from the document's items or from a
 * TRecording_Object_Factory. File tests write to a memory stream, rewind it and load into a second
 * object, so nothing can be carried over except through the bytes.
 */
#include "Plot2dDrawSupport.h"
#include "Plot2dTestSupport.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ZbText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Prints as SOLID/1/0/0.00 in recorded calls, the form the leader check of the anchored text
// compares with.
const LType Black{psSolid, 1, 0, 0};

// Clears the list before filling it, so that points left by an earlier step cannot become the
// first vertices of the next item. Call it just before the Save call that is to use the points.
void Points_To_List(TGPrime& doc, std::initializer_list<xy_type> pts)
{
    doc.XyList.Clear();
    for (const xy_type& p : pts)
        doc.XyList.Add(p);
}

// Joins the vertices with single spaces and none in front, e.g. "(0, 5) (10, 5)", so a whole shape
// is compared as one string. An item without vertices gives an empty string.
std::string Vertices_Of(const TZbBase& item)
{
    std::string s;
    for (int i = 0; i < item.Count(); ++i)
        s += (i ? " " : "") + Point_Text(item.GetVertex(i));
    return s;
}

// Saves a bar from (x1, y1) to (x2, y2) whose values run from v1 to v2, on layer 0. The tick
// interval ti and the label interval li are passed on in either mode; tests that leave manual
// false give 0 for both. Fields that the options do not set here, such as fAdjustEnd, are changed
// on the returned item before it is drawn.
TZbScalebar* Bar(TGPrime& doc, double x1, double y1, double x2, double y2, double v1, double v2, int style,
                 bool manual, double ti, double li)
{
    return TZbObjectFactory::Save_Scalebar(&doc, 0, x1, y1, x2, y2, v1, v2,
                                           {.Line_Style = Black,
                                            .Labels_Right = true,
                                            .Char_Size = 1,
                                            .Tick_Size = 1,
                                            .Manual_Intervals = manual,
                                            .Tick_Interval = ti,
                                            .Label_Interval = li,
                                            .Title_Char_Size = 1,
                                            .Title_Parallel = true,
                                            .Tick_Style = style,
                                            .End_Style = esNone,
                                            .Font_Name = Test_Font()});
}

}  // namespace

// Saves one polyline per case, clips the document and compares the remaining pieces in document
// order. In the U the gap lies between x = 3 and x = 7 above y = 3, so the segment from (-1, 6) to
// (11, 6) enters and leaves twice and must give 0 to 3 and 7 to 10.
TEST(LineItems, PolylineClippingKeepsEveryPieceInside)
{
    // A U open at the top: arms 0..3 and 7..10 from y = 3 to 10.
    const TXYArray U = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    // u_region chooses between the plain rectangle and the U; an empty pieces list means that
    // nothing may remain.
    struct Case {
        const char* name;
        bool u_region;
        std::initializer_list<xy_type> pts;
        std::vector<std::string> pieces;
    } cases[] = {
        // Both ends of the only segment lie outside, yet it crosses the region.
        {"crossing", false, {{-5, 5}, {15, 5}}, {"(0, 5) (10, 5)"}},
        {"leaves and re-enters", false, {{2, 2}, {20, 2}, {20, 8}, {5, 8}}, {"(2, 2) (10, 2)", "(10, 8) (5, 8)"}},
        {"enters and stays", false, {{-10, 5}, {5, 5}, {5, 6}}, {"(0, 5) (5, 5) (5, 6)"}},
        {"misses", false, {{-5, -5}, {-1, 20}}, {}},
        // One segment across both arms of a U, from outside to outside and from arm to arm.
        {"through both arms of a U", true, {{-1, 6}, {11, 6}}, {"(0, 6) (3, 6)", "(7, 6) (10, 6)"}},
        {"from arm to arm of a U", true, {{1, 8}, {9, 8}, {9, 1}}, {"(1, 8) (3, 8)", "(7, 8) (9, 8) (9, 1)"}},
        {"round the bottom of a U", true, {{1, 8}, {1, 1}, {9, 1}, {9, 8}}, {"(1, 8) (1, 1) (9, 1) (9, 8)"}},
    };
    for (const Case& c : cases) {
        TGPrime doc;
        Points_To_List(doc, c.pts);
        TZbObjectFactory::Save_Polyline(&doc, 0, Black,
                                        {.Caption_Font_Size = 1,
                                         .Caption_Background = 0,
                                         .Caption_Spacing = 10,
                                         .Appendage_Size = 1,
                                         .Appendage_Spacing = 1,
                                         .Symbol_Number = 1});
        TClipVnz clip;
        // Set in both modes; the U spans the same 0 to 10 on both axes, so the rectangle cuts
        // nothing extra from it.
        clip.ClipRect = New_Rectangle(0, 0, 10, 10);
        if (c.u_region) {
            // Stops the test if the polygon is refused, since the expected pieces of the U cases
            // hold for that region alone.
            ASSERT_TRUE(clip.Set_Polygon(U));
        }
        // One polyline went in, yet a case may expect two pieces, so the loop below goes over all
        // items of the document after clipping. Items left without vertices are passed over, which
        // is how a line that misses the region compares equal to an empty list.
        doc.ClipItems(clip);
        std::vector<std::string> got;
        for (int i = 0; i < doc.Count(); ++i)
            if (doc.Items(i)->Count() > 0)
                got.push_back(Vertices_Of(*doc.Items(i)));
        EXPECT_EQ(got, c.pieces) << c.name;
        // Clipping must leave the shared point list empty, or its points would run into the next
        // item built from it.
        EXPECT_EQ(doc.XyList.Population(), 0) << c.name;
    }
}

// Draws the same line twice, first on a plain surface where captions interrupt it and then with
// GISPlot set, where it must come out as one Plot_Line.
TEST(LineItems, PolylineDrawsCaptionsAlongTheLineAndBreaksIt)
{
    TGPrime doc;
    Points_To_List(doc, {{0, 0}, {1000, 0}});
    TZbObjectFactory::Save_Polyline(&doc, 0, Black,
                                    {.Caption = "Road",
                                     .Caption_Font_Color = 255,
                                     .Caption_Font_Size = 10,
                                     .Caption_Spacing = 300,
                                     .Appendage_Size = 1,
                                     .Appendage_Spacing = 1,
                                     .Symbol_Number = 1});
    TRecording_Surface s;
    doc.Items(0)->Draw(s);
    const auto texts = s.Named("Plot_Text");
    // An assertion that ends the test, because texts[0] is read next.
    ASSERT_GE(texts.size(), 2u);
    // The first caption waits for a full spacing from the start (the first candidate is skipped).
    EXPECT_NE(texts[0].find("\"Road\" Arial"), std::string::npos);
    // The line runs due east and its caption has angle 90: directions are counted clockwise from
    // north, as with the arcs further down.
    EXPECT_NE(texts[0].find(" h=0 v=1 color=255 size=10 angle=90"), std::string::npos);
    // Captions that cut gaps into an open line leave one more piece than there are captions, so
    // two captions would give three Plot_Line calls.
    EXPECT_GT(s.Named("Plot_Line").size(), texts.size());

    // Exported to a GIS surface the line stays whole.
    TRecording_Surface gis;
    gis.GISPlot = true;
    doc.Items(0)->Draw(gis);
    EXPECT_EQ(gis.Named("Plot_Line").size(), 1u);
}

// Follows a polygon through AddVertex and Update: a point that continues the previous direction
// replaces the one before it, and a final point equal to the first is not kept.
TEST(LineItems, PolygonVerticesAndClosingRepeat)
{
    TGPrime doc;
    auto* p = TZbBase::Create<TZbPolyfill>(&doc, 0);
    // The polygon comes from TZbBase::Create and not from a factory Save call, so the test holds
    // it and deletes it at the end.
    std::unique_ptr<TZbPolyfill> owner(p);
    p->AddVertex({0, 0});
    p->AddVertex({1, 1});
    p->AddVertex({2, 2});  // collinear: replaces (1, 1)
    EXPECT_EQ(p->Count(), 2);
    p->AddVertex({2, 0});
    p->AddVertex({0, 0});  // repeats the first
    p->Update(1.0);
    EXPECT_EQ(Vertices_Of(*p), "(0, 0) (2, 2) (2, 0)");
    EXPECT_NEAR(p->GetArea(), 2, 1e-12);
    // The perimeter takes in the side back to the start although the repeated point is gone:
    // sqrt(8) for the diagonal, 2 for (2, 2) to (2, 0) and 2 for (2, 0) to (0, 0).
    EXPECT_NEAR(p->GetLength(), std::sqrt(8.0) + 4, 1e-12);
}

// Writes a polyline, shortens the record and loads it again, to show which appendage style results
// when the record has none.
TEST(LineItems, StoredPolylineWithoutAppendageStyleGetsASolidOne)
{
    TGPrime doc;
    auto* p = TZbBase::Create<TZbPolyline>(&doc, 0);
    std::unique_ptr<TZbPolyline> owner(p);
    p->AddVertex({0, 0});
    p->AddVertex({1, 1});
    // Dashed, 3 wide and colour 255, all different from a plain default, so the result shows which
    // parts were taken from the line style.
    p->SetLineStyle(LType{psDash, 3, 255, 0});
    p->Update(1);
    const std::string bytes = Written([&](TVNWriter& w) { p->Save(w); });
    // The same record with the appendage style (the last tag, 10 bytes) cut off.
    TMemoryStream ms;
    // The end flag is added again after the cut, so that Load still meets a proper end of the
    // record. The 10 bytes hold only while the appendage style is the last thing Save writes; a
    // tag added after it changes the number.
    const std::string cut = bytes.substr(0, bytes.size() - 10) + std::string(1, char(zbEOF));
    ms.WriteBuffer(cut.data(), static_cast<std::int64_t>(cut.size()));
    ms.SetPosition(0);
    TVNReader r(ms, 64);
    // The start flag and the class name come before the tags and are read here, so that Load
    // begins at the first tag.
    ASSERT_EQ(r.ReadFlag(), zbStartObject);
    r.ReadString();
    TZbPolyline back;
    back.Init(&doc, 0);
    back.Load(r);
    // Width 3 and colour 255 come from the line style, but the dash does not: the replacement is
    // solid.
    EXPECT_EQ(back.fAppendage_Style.AsString(), "SOLID/3/255/0.00");
}

// Sends a text item through a full document save and load. The two alignments differ (1 and 2), so
// a swap between them would show.
TEST(TextItems, FontStyleAndHaloColourSurviveTheFile)
{
    TGPrime doc;
    Rectangle_Type r{};
    TZbText* t = TZbObjectFactory::Save_Text(&doc, 0, 10, 20, "North", r,
                                             {.Direction = 45,
                                              .Size = 5,
                                              .Horz_Align = 1,
                                              .Vert_Align = 2,
                                              .Foreground = 255,
                                              .Opaque = true,
                                              .Background = 0xFF00,
                                              .Halo = true,
                                              .Halo_Color = 0x00FFFF});
    t->fFont_Name = Test_Font();
    t->fFont_Style = fsBold | fsItalic;
    t->Update(1);
    TMemoryStream ms;
    ASSERT_TRUE(doc.SaveToStream(ms));
    // Writing leaves the position at the end of the stream; loading has to start from the
    // beginning.
    ms.SetPosition(0);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    auto* b = dynamic_cast<TZbText*>(back.Items(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fText, "North");
    EXPECT_EQ(b->fAngle, 45);
    EXPECT_EQ(b->Size(), 5);
    EXPECT_EQ(b->fHAlign, 1);
    EXPECT_EQ(b->fVAlign, 2);
    EXPECT_TRUE(b->fOpaque);
    EXPECT_TRUE(b->fHaloMode);
    EXPECT_EQ(b->fFont_Name, Test_Font());
    EXPECT_EQ(b->fFont_Style, fsBold | fsItalic);
    EXPECT_EQ(b->fHaloColor, 0x00FFFF);
}

// Loads a text record put together tag by tag instead of by the item's own Save, so the test keeps
// its meaning when Save starts to write more tags.
TEST(TextItems, RecordsWithoutStyleAndHaloColourStillRead)
{
    // A text record of the stated layout: the tags up to zbHalo.
    TGPrime doc;
    // The class name comes first, then the tags, and zbEOF closes the record. No font style or
    // halo colour is written, although zbHalo turns the halo on.
    const std::string rec = Written([](TVNWriter& w) {
        w.SaveClass("TZbText");
        w.SaveInt64(zbLayer, 0);
        w.SaveBoolean(zbVisible, true);
        w.SaveInteger(zbForeground, 0);
        w.SaveInteger(zbBackground, 0xFFFFFF);
        w.SaveXYVertex(zbBoundsLeftBottom, {0, 0});
        w.SaveXYVertex(zbBoundsRightTop, {1, 1});
        w.SaveVertices(1, TXYArray{{3, 4}});
        w.SaveInteger(zbAngle, 90);
        w.SaveReal(zbSize, 2);
        w.SaveInteger(zbHAlign, 0);
        w.SaveInteger(zbVAlign, 0);
        w.SaveBoolean(zbOpaque, false);
        w.SaveString(zbTitle, "old");
        w.SaveString(zbFontName, "Arial");
        w.SaveBoolean(zbHalo, true);
        w.SaveFlag(zbEOF);
    });
    TMemoryStream ms;
    ms.WriteBuffer(rec.data(), static_cast<std::int64_t>(rec.size()));
    ms.SetPosition(0);
    TVNReader r(ms, 64);
    // Passes over the start flag and the class name, which Load does not expect.
    r.ReadFlag();
    r.ReadString();
    TZbText t;
    t.Init(&doc, 0);
    t.fFont_Style = fsBold;
    t.Load(r);
    EXPECT_EQ(t.fText, "old");
    EXPECT_TRUE(t.fHaloMode);
    // Without a halo colour tag the halo has 0xFFFFFF, which is also the background value given in
    // this record.
    EXPECT_EQ(t.fHaloColor, 0xFFFFFF);
}

// Draws a text with box and leader, then moves one vertex onto the other and draws again to see
// the leader disappear.
TEST(TextItems, AnchoredTextBoxesItsLinesAndDrawsTheLeader)
{
    TGPrime doc;
    Rectangle_Type r{};
    TZbObjectFactory::Save_Anchor_Text(&doc, 0, 0, 0, 10, 10, "one\n\nthree", r,
                                       {.Size = 2,
                                        .Border = true,
                                        .Border_Style = Black,
                                        .Fill = true,
                                        .Fill_Color = 0x00FFFF,
                                        .Plot_Leader = true,
                                        .Leader_Style = Black});
    auto* a = dynamic_cast<TZbAnchorText*>(doc.Items(0));
    ASSERT_NE(a, nullptr);
    a->fFont_Name = Test_Font();
    TRecording_Surface s;
    a->Draw(s);
    // The empty middle line of "one\n\nthree" gets a Plot_Text call of its own, hence three and
    // not two.
    EXPECT_EQ(s.Named("Plot_Text").size(), 3u);
    EXPECT_EQ(s.Named("Plot_Colorfill").size(), 1u);
    EXPECT_EQ(s.Named("Plot_Polygon").size(), 1u);
    ASSERT_EQ(s.Named("Plot_Segment").size(), 1u);
    // rfind with position 0 can match at the start alone, so this is a prefix test: layer, style
    // and the first point (0, 0) are fixed, while the other end of the leader is left open.
    EXPECT_EQ(s.Named("Plot_Segment")[0].rfind("Plot_Segment 0 SOLID/1/0/0.00 (0, 0) ", 0), 0u);
    // The bounds take in the anchor's X.
    EXPECT_LE(a->Bounds().X_Min, 0);

    // Anchor on the text position: no leader.
    a->SetVertex(1, a->GetVertex(0));
    // A fresh surface is needed, since the first one still holds the leader segment of the earlier
    // drawing.
    TRecording_Surface s2;
    a->Draw(s2);
    EXPECT_TRUE(s2.Named("Plot_Segment").empty());
}

// The first block has text in row one alone, the second in rows one and two; both carry a trailing
// empty line. Such lines must not enlarge the box, though they are still drawn.
TEST(TextItems, BlockTextCountsRowsUpToTheLastLineWithText)
{
    TGPrime doc;
    Rectangle_Type r1{}, r2{};
    TZbObjectFactory::Save_Block_Text(
        &doc, 0, 0, -50, 0, 0, {"a", "", ""}, r1,
        {.Size = 2, .Border = true, .Border_Style = Black, .Fill_Color = 0, .Leader_Style = Black});
    TZbObjectFactory::Save_Block_Text(
        &doc, 0, 0, -50, 0, 0, {"a", "b", ""}, r2,
        {.Size = 2, .Border = true, .Border_Style = Black, .Fill_Color = 0, .Leader_Style = Black});
    auto* a = dynamic_cast<TZbBlockText*>(doc.Items(0));
    auto* b = dynamic_cast<TZbBlockText*>(doc.Items(1));
    ASSERT_TRUE(a && b);
    // One line pitch more for two rows than for one.
    const double h1 = a->Poly[0].Y - a->Poly[2].Y, h2 = b->Poly[0].Y - b->Poly[2].Y;
    // Poly[0] and Poly[2] are opposite corners, so the difference of their Y values is the height
    // of the box.
    EXPECT_GT(h2, h1);
    TRecording_Surface s;
    a->Draw(s);
    EXPECT_EQ(s.Named("Plot_Text").size(), 3u);  // empty lines are drawn too
}

// The bar runs backwards, from x = 100 to 0 with values from 100 to 0, and has no intervals of its
// own. Whatever Draw works out to cope with that must stay local, because the same item may be
// drawn again or saved.
TEST(ScaleBar, DrawingLeavesTheItemAsItIs)
{
    TGPrime doc;
    TZbScalebar* bar = Bar(doc, 100, 0, 0, 0, 100, 0, 1, false, 0, 0);
    bar->fAdjustEnd = true;
    TRecording_Surface s;
    bar->Draw(s);
    EXPECT_EQ(bar->fValue1, 100);
    EXPECT_EQ(bar->fValue2, 0);
    EXPECT_TRUE(bar->fLabelsRight);
    EXPECT_EQ(bar->fTickInterval, 0);
    EXPECT_EQ(bar->fLabelInterval, 0);
    EXPECT_EQ(Point_Text(bar->GetVertex(0)), "(100, 0)");
    // Shows that labels really were drawn; a Draw that did nothing would pass the checks above as
    // well.
    EXPECT_FALSE(s.Named("Plot_Text").empty());
}

// Draws a bar from 0 to 10 with a step of 2 in the filled style. No label 8 is expected: the last
// block runs from 6 to 10 and is twice as long as the others.
TEST(ScaleBar, FilledBarsAlternateAndOnlyTheFirstLabelHasATick)
{
    TGPrime doc;
    TZbScalebar* bar = Bar(doc, 0, 0, 10, 0, 0, 10, 4, true, 2, 2);
    bar->fManualDecimals = true;
    TRecording_Surface s;
    bar->Draw(s);
    std::vector<std::string> labels;
    // Cuts out the text from the first quote to the next one, both included, which is why the
    // expected labels carry quotes too.
    for (const std::string& t : s.Named("Plot_Text"))
        labels.push_back(t.substr(t.find('"'), t.find('"', t.find('"') + 1) - t.find('"') + 1));
    EXPECT_EQ(labels, (std::vector<std::string>{"\"0\"", "\"2\"", "\"4\"", "\"6\"", "\"10\""}));
    // Blocks 0-2, 2-4, 4-6, 6-10 on the label side (right of an eastward bar): the first row
    // outlined, filled, outlined, filled, the second row the reverse way.
    const auto fills = s.Named("Plot_Colorfill");
    // Four blocks in two rows make eight cells, and with alternate filling half of them are
    // filled. The assertion also guards the indexing below.
    ASSERT_EQ(fills.size(), 4u) << ::testing::PrintToString(s.Calls);
    // Fills come block by block: 0 to 2 is filled in the second row (y from -1 to -2), 2 to 4 in
    // the first (y from 0 to -1). The block from 6 to 10 is the fourth and so falls in the first
    // row again.
    EXPECT_NE(fills[0].find("(0, -1) (2, -1) (2, -2) (0, -2)"), std::string::npos) << fills[0];
    EXPECT_NE(fills[1].find("(2, 0) (4, 0) (4, -1) (2, -1)"), std::string::npos) << fills[1];
    EXPECT_NE(fills[3].find("(6, 0) (10, 0) (10, -1) (6, -1)"), std::string::npos) << fills[3];
    EXPECT_EQ(s.Named("Plot_Segment").size(), 1u);  // the tick of label 0
}

// Covers steps that could never carry a loop from 0 to 100. Adding 1e-300 to a value near 100
// leaves a double unchanged, and comparisons with NaN are false, so a simple "while below the end"
// loop cannot be relied on.
TEST(ScaleBar, BadIntervalsAndSizesNeverHang)
{
    TGPrime doc;
    for (double step : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 1e-300}) {
        TZbScalebar* bar = Bar(doc, 0, 0, 100, 0, 0, 100, 1, true, step, step);
        TRecording_Surface s;
        bar->Draw(s);
        // Reaching this line shows that Draw came back; the limit also keeps the number of calls
        // bounded for a tiny step.
        EXPECT_LT(s.Calls.size(), 200100u) << step;
    }
    std::vector<std::string> lines;
    // The sink writes into the local list, so the former sink has to be put back before the list
    // goes out of scope.
    auto old = Set_Zb_Message_Sink([&lines](const std::string& l) { lines.push_back(l); });
    TZbScalebar* bar = Bar(doc, 0, 0, 100, 0, 0, 100, 1, true, 10, 10);
    bar->fCharSize = std::numeric_limits<double>::quiet_NaN();
    TRecording_Surface s;
    bar->Draw(s);
    // Drawn twice on purpose: the bar has many labels and two drawings, yet one message is
    // expected in total.
    bar->Draw(s);
    Set_Zb_Message_Sink(old);
    EXPECT_EQ(lines, (std::vector<std::string>{"Error: Font size is infinitely small."}));
    EXPECT_TRUE(s.Named("Plot_Text").empty());
}

// First lets the end value follow the length of the bar, then clips another bar and checks that
// its end values move along with its ends.
TEST(ScaleBar, AdjustedEndAndClippingFollowTheLength)
{
    TGPrime doc;
    TZbScalebar* bar = Bar(doc, 0, 0, 0, 250, 100, 200, 1, true, 50, 50);
    // The bar is 250 long and starts at 100, so the adjusted end is 100 + 250 = 350 and not the
    // stored 200. The last label shows 350 while fValue2 keeps 200.
    bar->fAdjustEnd = true;
    bar->fManualDecimals = true;
    TRecording_Surface s;
    bar->Draw(s);
    const auto texts = s.Named("Plot_Text");
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("\"350\""), std::string::npos) << texts.back();
    EXPECT_EQ(bar->fValue2, 200);

    TZbScalebar* c = Bar(doc, -10, 0, 110, 0, 0, 120, 1, true, 10, 10);
    TClipVnz clip;
    // Cuts 10 off either end of a bar from x = -10 to 110 with values 0 to 120. One unit of length
    // is one unit of value here, so the ends become 0 + 10 = 10 and 120 - 10 = 110.
    clip.ClipRect = New_Rectangle(0, -5, 100, 5);
    EXPECT_TRUE(c->Clip(clip));
    EXPECT_NEAR(c->fValue1, 10, 1e-9);
    EXPECT_NEAR(c->fValue2, 110, 1e-9);
}

// Azimuths run clockwise from north, so a point is (r sin a, r cos a): with radius 10, azimuth 0
// gives (0, 10) and azimuth 30 gives (5, 8.66).
TEST(Figures, ArcsStepFromTheFirstAzimuthToTheLast)
{
    TGPrime doc;
    TZbObjectFactory::Save_Arc(&doc, 0, Black, 0, 0, 10, 0, 90, 30);
    ASSERT_EQ(doc.Count(), 1);
    // 0, 30, 60, 90 and the end point 90 again (the repeat is not a new vertex).
    EXPECT_EQ(Vertices_Of(*doc.Items(0)), "(0, 10) (5, 8.660254038) (8.660254038, 5) (10, 0)");
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Puts a stray point into the list first, so the check below proves that a refused arc
        // empties the list too, and not merely that it was empty before.
        doc.XyList.Add({1, 1});
        TZbObjectFactory::Save_Arc(&doc, 0, Black, 0, 0, 10, 0, 90, bad);
        EXPECT_EQ(doc.Count(), 1) << bad;
        EXPECT_EQ(doc.XyList.Population(), 0) << bad;
    }
}

// Saves one symbol per dip with strike 90 and size 10, and turns the resulting items into short
// texts that can be compared with the table.
TEST(Figures, StrikeAndDipSymbols)
{
    // Rounds to six decimals to remove the noise of sine and cosine. Adding 0.0 turns a negative
    // zero into a plain one, which could otherwise print as "-0".
    auto R = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
    // The dip decides the form. -45 is labelled 45 without its sign, 90 gets a tick on both sides
    // and no label, 0.5 keeps its decimal, and 0.05 is treated as horizontal: a circle with a
    // cross instead of the strike line.
    struct Case {
        double dip;
        std::vector<std::string> items;
    } cases[] = {
        {-45, {"line (-10, 0) (10, 0)", "line (0, 0) (0, -3.3)", "text 45 h=2 v=1 at (0, -4.5)"}},
        {90, {"line (-10, 0) (10, 0)", "line (0, 0) (0, -3.3)", "line (0, 0) (0, 3.3)"}},
        {0.5, {"line (-10, 0) (10, 0)", "line (0, 0) (0, -3.3)", "text 0.5 h=2 v=1 at (0, -4.5)"}},
        {0.05, {"circle (0, 0) r=5", "line (-5, 0) (5, 0)", "line (0, -5) (0, 5)"}},
    };
    for (const Case& c : cases) {
        TGPrime doc;
        // Not passed to anything, but it has to exist before the Save call for that call to be
        // recorded.
        TRecording_Object_Factory rec;
        TZbObjectFactory::Save_Strike_And_Dip_Symbol(&doc, 0, Black, 0, 0, 90, c.dip, 10, true, 2);
        std::vector<std::string> got;
        for (int i = 0; i < doc.Count(); ++i) {
            const TZbBase& it = *doc.Items(i);
            auto P = [&](int k) { return Point_Text({R(it.GetVertex(k).X), R(it.GetVertex(k).Y)}); };
            // Text and circle are recognised by their type; whatever remains is written as a line
            // from its first two vertices.
            if (auto* t = dynamic_cast<const TZbText*>(&it))
                got.push_back("text " + t->fText + " h=" + std::to_string(t->fHAlign) + " v=" +
                              std::to_string(t->fVAlign) + " at " + P(0));
            else if (auto* ci = dynamic_cast<const TZbCircle*>(&it))
                got.push_back("circle " + P(0) + " r=" + std::to_string(static_cast<int>(ci->fRadius)));
            else
                got.push_back("line " + P(0) + " " + P(1));
        }
        EXPECT_EQ(got, c.items) << c.dip;
        // Horizontal beds ask for a circle of half the symbol size.
        EXPECT_EQ(rec.Calls_Named({"Save_Circle"}).size(), c.dip == 0.05 ? 1u : 0u) << c.dip;
    }
}

// The text is placed so that it leads away from the point: h is 0 on the east side, 1 for due
// north or south and 2 on the west side, while v is 2 towards north, 1 around east and west and 0
// towards south.
TEST(Figures, CalloutAlignmentFollowsTheBearing)
{
    // The edges of the sectors matter most. 370 is brought back to 10, and 359.7 is close enough
    // to north to be centred. A radial text follows the bearing, but 250 becomes 250 - 180 = 70 so
    // that it does not stand upside down.
    struct Case {
        double bearing;
        bool radial;
        int h, v;
        double dir;
    } cases[] = {
        {370, false, 0, 2, 90}, {359.7, false, 1, 2, 90}, {90, false, 0, 1, 90},  {180, false, 1, 0, 90},
        {200, false, 2, 0, 90}, {300, false, 2, 1, 90},   {340, false, 2, 2, 90}, {160, false, 0, 0, 90},
        {120, true, 0, 1, 120}, {250, true, 2, 1, 70},
    };
    for (const Case& c : cases) {
        TGPrime doc;
        TZbObjectFactory::Save_Callout(&doc, 0, 0, 0, c.bearing, 10, "A",
                                       {.Font = Font2d{"X", 2, 255, 0}, .Radial = c.radial});
        // The callout is saved as two items with the text second, hence Items(1) below.
        ASSERT_EQ(doc.Count(), 2);
        auto* t = dynamic_cast<TZbText*>(doc.Items(1));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fHAlign, c.h) << c.bearing;
        EXPECT_EQ(t->fVAlign, c.v) << c.bearing;
        EXPECT_EQ(t->fAngle, c.dir) << c.bearing;
    }
}

TEST(Figures, WedgesAndLogarithmicAxes)
{
    TGPrime doc;
    // The azimuths are given in falling order, 120 then 60, and the inner radius is 0.
    TZbObjectFactory::Save_Wedge(&doc, 0, 0, 0, 0, 10, 120, 60,
                                 {.Fill = true,
                                  .Fill_Color = 255,
                                  .Border = true,
                                  .Border_Style = Black,
                                  .Pattern_Number = 1,
                                  .Pattern_Style = Black,
                                  .Pattern_Size = 3});
    ASSERT_EQ(doc.Count(), 1);
    const TZbBase& w = *doc.Items(0);
    EXPECT_EQ(Point_Text(w.GetVertex(w.Count() - 1)), "(0, 0)");  // a pie slice ends at the origin
    // The outline starts at azimuth 60, so the smaller azimuth is taken first whichever way round
    // they were passed.
    EXPECT_EQ(Point_Text(w.GetVertex(0)), Point_Text({10 * std::sin(60 * M_PI / 180), 10 * std::cos(60 * M_PI / 180)}));
    // Equal inner and outer radii enclose no area, so no second item may appear.
    TZbObjectFactory::Save_Wedge(&doc, 0, 0, 0, 5, 5, 0, 90,
                                 {.Fill = true,
                                  .Fill_Color = 255,
                                  .Border = true,
                                  .Border_Style = Black,
                                  .Pattern_Number = 1,
                                  .Pattern_Style = Black,
                                  .Pattern_Size = 3});
    EXPECT_EQ(doc.Count(), 1);

    TGPrime axis;
    // Created after the wedges, so the calls counted below belong to the axis.
    TRecording_Object_Factory rec;
    // From 1 to 1000 is three decades, which gives four decade ticks. The minor ticks fall on 2 to
    // 9 times the start of a decade, eight in each, so 3 * 8 = 24.
    TZbObjectFactory::Save_Logarithmic_Scalebar(
        &axis, 0, 0, 0, 300, 0, 1, 1000,
        {.Line_Style = Black, .Labels_Right = true, .Char_Size = 5, .Labels_Parallel = true, .Tick_Style = 1});
    std::vector<std::string> labels;
    for (const std::string& call : rec.Calls_Named({"Save_Text"}))
        labels.push_back(call.substr(call.find('"'), call.find('"', call.find('"') + 1) - call.find('"') + 1));
    EXPECT_EQ(labels, (std::vector<std::string>{"\"1\"", "\"10\"", "\"100\"", "\"1,000\""}));
    // One axis line, four decade ticks and eight minor ticks per decade.
    EXPECT_EQ(rec.Calls_Named({"Save_Line"}).size(), 1u + 4u + 24u);
    // A start value of 0 has no logarithm, so the axis must add nothing at all.
    TGPrime none;
    TZbObjectFactory::Save_Logarithmic_Scalebar(
        &none, 0, 0, 0, 300, 0, 0, 1000,
        {.Line_Style = Black, .Labels_Right = true, .Char_Size = 5, .Labels_Parallel = true, .Tick_Style = 1});
    EXPECT_EQ(none.Count(), 0);
}

// Collects the rules the Save calls share: how a layer number is settled, when too few points give
// nullptr, and that the point list is emptied even then.
TEST(Factory, LayersFallBackAndWorkingListsEmpty)
{
    TGPrime doc;
    const std::int64_t first = doc.Header().GetLayerID(0);
    // Layer 0 stands for the first layer of the header, while 4242 in the next call is kept as
    // given.
    TZbLine* byPoints = TZbObjectFactory::Save_Line(&doc, 0, Black, xy_type{0, 0}, xy_type{1, 1}, true);
    TZbLine* byCoords = TZbObjectFactory::Save_Line(&doc, 4242, Black, 0, 0, 1, 1, false);
    EXPECT_EQ(byPoints->LayerID(), first);
    EXPECT_EQ(byCoords->LayerID(), 4242);
    EXPECT_FALSE(byCoords->Visible());
    // A negative layer number ends up as 0.
    TZbLine* negative = TZbObjectFactory::Save_Line(&doc, -3, Black, 0, 0, 1, 1, true);
    EXPECT_EQ(negative->LayerID(), 0);

    // A single point makes no polyline; the call returns nullptr and still has to use up the list.
    doc.XyList.Add({1, 1});
    EXPECT_EQ(TZbObjectFactory::Save_Polyline(&doc, 0, Black,
                                              {.Caption_Font_Size = 1,
                                               .Caption_Background = 0,
                                               .Caption_Spacing = 1,
                                               .Appendage_Size = 1,
                                               .Appendage_Spacing = 1,
                                               .Symbol_Number = 1}),
              nullptr);
    EXPECT_EQ(doc.XyList.Population(), 0);
    // Two points enclose no area, so the colour fill is refused in the same way.
    Points_To_List(doc, {{0, 0}, {1, 0}});
    EXPECT_EQ(TZbObjectFactory::Save_Colorfill_Start(&doc, 0, 255), nullptr);
    EXPECT_EQ(doc.XyList.Population(), 0);

    // Saving into a document without layers must create one, named "Default", so that the item has
    // a layer to belong to.
    TGPrime empty;
    empty.Header().Layers.Clear();
    TZbObjectFactory::Save_Txt(&empty, 99, 0, 0, "x", {.Size = 1, .Background = 0});
    ASSERT_EQ(empty.Header().LayerCount(), 1);
    EXPECT_EQ(empty.Header().GetLayerName(0), "Default");

    Rectangle_Type r{};
    // The direction 89.6 is stored as the whole degree 90, and r is filled with the bounds of the
    // new item.
    TZbText* t = TZbObjectFactory::Save_Text(&doc, 0, 5, 5, "T", r, {.Direction = 89.6, .Size = 2, .Background = 0});
    EXPECT_EQ(t->fAngle, 90);
    EXPECT_EQ(r, t->Bounds());
}

// Every style field with a value of its own, so that two fields crossed on the way to the item
// or the file show.
TEST(Factory, PolylineStyleFieldsComeBackFromTheFile)
{
    TGPrime doc;
    Points_To_List(doc, {{0, 0}, {10, 0}, {10, 10}});
    ASSERT_NE(TZbObjectFactory::Save_Polyline(&doc, 0, LType{psDash, 2, 0x123456, 0},
                                              {.Caption = "Fault A",
                                               .Caption_Font_Color = 0x0000FF,
                                               .Caption_Font_Size = 2.5,
                                               .Caption_Opaque = true,
                                               .Caption_Background = 0x00FF00,
                                               .Caption_Spacing = 40,
                                               .Z = 125.5,
                                               .Smoothing_Factor = 3,
                                               .Appendage_Type = plTriRight,
                                               .Appendage_Size = 1.25,
                                               .Appendage_Spacing = 7.5,
                                               .Symbol_Number = 9,
                                               .Symbol_Color = 0xFF0000}),
              nullptr);
    TMemoryStream ms;
    ASSERT_TRUE(doc.SaveToStream(ms));
    ms.SetPosition(0);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    auto* p = dynamic_cast<TZbPolyline*>(back.Items(0));
    ASSERT_NE(p, nullptr);
    // The colour is printed in decimal: 0x123456 is 1193046.
    EXPECT_EQ(p->LineStyle().AsString(), "DASH/2/1193046/0.00");
    EXPECT_EQ(p->fCaption, "Fault A");
    EXPECT_EQ(p->fCaption_Font_Color, 0x0000FF);
    // The fractions used here (2.5, 1.25, 7.5 and 125.5) are exact in binary, so plain equality is
    // enough.
    EXPECT_EQ(p->fCaption_Font_Size, 2.5);
    EXPECT_TRUE(p->fCaption_Opaque);
    // The caption background has no caption field of its own here; it comes back through the
    // item's general Background().
    EXPECT_EQ(p->Background(), 0x00FF00);
    EXPECT_EQ(p->fCaption_Spacing, 40);
    EXPECT_EQ(p->fZ, 125.5);
    EXPECT_EQ(p->fSmoothing_Factor, 3);
    EXPECT_EQ(p->fAppendage_Type, plTriRight);
    EXPECT_EQ(p->fAppendage_Size, 1.25);
    EXPECT_EQ(p->fAppendage_Spacing, 7.5);
    EXPECT_EQ(p->fSymbol_Number, 9);
    EXPECT_EQ(p->fSymbol_Color, 0xFF0000);
}

// Expects each label to be the value followed by the elevation in brackets. The elevation is taken
// from the Y of the label and not from the bar itself; as the bar is level, all three labels show
// the same one, 9.5 * 2 = 19.
TEST(ScaleBar, StationLabelsCarryTheElevationOfTheirPlace)
{
    TGPrime doc;
    TZbScalebar* bar = Bar(doc, 0, 10, 100, 10, 0, 100, 1, true, 50, 50);
    bar->fManualDecimals = true;
    bar->fIncludeElevations = true;
    bar->fElevationScaler = 2;
    TRecording_Surface s;
    bar->Draw(s);
    std::vector<std::string> labels;
    for (const std::string& t : s.Named("Plot_Text"))
        labels.push_back(t.substr(t.find('"'), t.find('"', t.find('"') + 1) - t.find('"') + 1));
    // Labels right of an eastward bar sit half a tick below it: y 9.5, times the scaler.
    EXPECT_EQ(labels, (std::vector<std::string>{"\"0 (19)\"", "\"50 (19)\"", "\"100 (19)\""}));
}
