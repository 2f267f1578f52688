// Rectangles, point items and fills: what they draw on a recording surface, how they clip,
// drag and convert, and the colour-band areas of the colour fill.

#include "ItemTestSupport.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Zb_Banding.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Shared pen for the borders and lines below. A recording surface writes it as SOLID/1/0/0.00, so
// changing a field here changes the expected strings of several tests.
const LType Black{psSolid, 1, 0, 0};

// Joins the item's vertices in index order with single blanks between them, so one string
// comparison checks count, order and coordinates together. An item without vertices gives an empty
// string.
std::string Vertices_Of(const TZbBase& item)
{
    std::string s;
    for (int i = 0; i < item.Count(); ++i)
        s += (i ? " " : "") + Point_Text(item.GetVertex(i));
    return s;
}

// Puts the triangle in the document's own list, not in an item. Save_ColorCon takes its triangles
// from that list, so this has to be called before the fill is created.
void Add_Triangle(TGPrime& doc, xyz_type a, xyz_type b, xyz_type c) { doc.TriangleList.Add(a, b, c); }

// A colour fill of one triangle over classes of the Min/Max scheme.
TZbColorFill* Fill_Of(TGPrime& doc, double zmin, double zmax, double ci, int opacity, bool lo, double locut)
{
    // The two end colours differ, so neighbouring classes get distinct colours and the areas drawn
    // can be told apart by colour. The options not named here, such as the shading, keep their
    // defaults.
    return TZbObjectFactory::Save_ColorCon(&doc, 0, zmin, zmax,
                                           {.Palette = {.Min_Color = 255, .Max_Color = 16711680, .Cycles = 1},
                                            .Contour_Interval = ci,
                                            .Filter_Low_Values = lo,
                                            .Low_Value_Cutoff = locut,
                                            .Opacity = opacity});
}

// Adds up the areas of all colours. Compared with the expected surface, the total shows both gaps,
// which make it too small, and parts coloured twice, which make it too large.
double Sum(const std::map<TColor, double>& m)
{
    double s = 0;
    for (const auto& [c, a] : m) s += a;
    return s;
}

}  // namespace

// ------------------------------------------------------------------ rectangles

TEST(Rectangles, DrawFillPatternThenBorderUnlessTheLayerIsHidden)
{
    TGPrime doc;
    const std::int64_t hidden = doc.Save_Layer("Hidden", false, false, -1);
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(&doc, 0, Black, New_Rectangle(0, 0, 4, 2),
                                                       {.Fill = true,
                                                        .Fill_Color = 65535,
                                                        .Pattern = true,
                                                        .Pattern_Number = 5,
                                                        .Pattern_Style = LType{psSolid, 3, 255, 0},
                                                        .Pattern_Size = 2,
                                                        .Opacity = 40});
    EXPECT_EQ(Vertices_Of(*r), "(0, 0) (4, 0) (4, 2) (0, 2)");
    // The options above say nothing about a border, so this pins the default: a rectangle has one
    // unless told otherwise.
    EXPECT_TRUE(r->fBorder);
    TRecording_Surface s;
    r->Draw(s);
    // Stops the test here if a call is absent, because the lines below index the first three calls
    // directly.
    ASSERT_EQ(s.Calls.size(), 3u);
    EXPECT_EQ(s.Calls[0], "Plot_Colorfill 0 fill=65535 opacity=40 (0, 0) (4, 0) (4, 2) (0, 2)");
    // The pattern ignores the opacity; its background is the fill colour.
    EXPECT_EQ(s.Calls[1], "Plot_Patternfill 0 5/2.00/65535/255/3 (0, 0) (4, 0) (4, 2) (0, 2)");
    EXPECT_EQ(s.Calls[2], "Plot_Polygon 0 SOLID/1/0/0.00 (0, 0) (4, 0) (4, 2) (0, 2)");

    // The same item, still with fill, pattern and border, is moved to the hidden layer, so the
    // layer alone accounts for the empty recording.
    r->SetLayerID(hidden);
    TRecording_Surface none;
    r->Draw(none);
    EXPECT_TRUE(none.Calls.empty());
}

TEST(Rectangles, OutlineIsHitNearItsEdgesAFilledOneAnywhere)
{
    TGPrime doc;
    // The tolerance decides the outline cases below: 10.05 is 0.05 beyond the right edge and hits,
    // 10.2 is 0.2 beyond it and misses.
    doc.Hit_Distance = 0.1;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, 0, Black, New_Rectangle(0, 0, 10, 10),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1});
    EXPECT_TRUE(r->Hit(10.05, 5));
    EXPECT_TRUE(r->Hit(5, -0.05));
    // The centre is 5 away from every edge, and an unfilled rectangle is not picked by its
    // interior.
    EXPECT_FALSE(r->Hit(5, 5));
    EXPECT_FALSE(r->Hit(10.2, 5));
    r->fFillBG = true;
    EXPECT_TRUE(r->Hit(5, 5));
    EXPECT_FALSE(r->Hit(10.05, 5));  // the inherited test has no tolerance
}

TEST(Rectangles, ClippingCutsDropsOrKeepsByRegion)
{
    TGPrime doc;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, 0, Black, New_Rectangle(0, 0, 10, 10),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1});
    TClipVnz clip;
    // Spans x 5 to 20 and y -5 to 8. Its overlap with the 10 by 10 rectangle is x 5 to 10 and y 0
    // to 8, which gives the four corners expected below.
    clip.ClipRect = New_Rectangle(5, -5, 20, 8);
    ASSERT_TRUE(r->Clip(clip));
    EXPECT_EQ(Vertices_Of(*r), "(5, 0) (10, 0) (10, 8) (5, 8)");

    // A two-corner box keeps lower-left and upper-right.
    auto two = std::unique_ptr<TZbRectBase>(TZbBase::Create<TZbRectBase>(&doc, 0));
    two->AddVertex({0, 0});
    two->AddVertex({10, 10});
    two->Update(1.0);
    ASSERT_TRUE(two->Clip(clip));
    EXPECT_EQ(Vertices_Of(*two), "(5, 0) (10, 8)");

    clip.ClipRect = New_Rectangle(50, 50, 60, 60);
    // By now the rectangle is the cut one, 5 to 10 by 0 to 8, far from this region. A false result
    // means it should be dropped; its vertices are left as they were, as the polygon case below
    // relies on.
    EXPECT_FALSE(r->Clip(clip));

    // A polygon keeps the rectangle whole when every corner is inside, else drops it.
    TClipVnz poly;
    poly.clipping_region_style = 3;
    ASSERT_TRUE(poly.Set_Polygon({{-1, -1}, {30, -1}, {30, 30}, {-1, 30}}));
    // The polygon comes with a matching bounding rectangle, so the two describe the same region in
    // this first case.
    poly.ClipRect = New_Rectangle(-1, -1, 30, 30);
    EXPECT_TRUE(r->Clip(poly));
    EXPECT_EQ(Vertices_Of(*r), "(5, 0) (10, 0) (10, 8) (5, 8)");
    // The polygon now ends at x = 7 while the rectangle reaches x = 10, so its two right corners
    // are outside. ClipRect is unchanged and still contains the whole rectangle, so it is the
    // polygon that causes the drop.
    ASSERT_TRUE(poly.Set_Polygon({{-1, -1}, {7, -1}, {7, 30}, {-1, 30}}));
    EXPECT_FALSE(r->Clip(poly));
}

TEST(Rectangles, HandleDragMovesTheEdgesOfTheHandle)
{
    TGPrime doc;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, 0, Black, New_Rectangle(0, 0, 10, 10),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1});
    // Handle 0 (upper left) dragged 2 left and 3 up: the offsets are start minus end.
    r->EndHandleDrag(2, -3, 0);
    // The offsets are subtracted from the edges: left is 0 - 2 = -2 and top is 10 - (-3) = 13. The
    // right and bottom edges do not belong to this handle and stay put.
    EXPECT_EQ(Vertices_Of(*r), "(-2, 0) (10, 0) (10, 13) (-2, 13)");
    r->EndHandleDrag(-1, 1, 2);  // lower right, 1 right and 1 down
    EXPECT_EQ(Vertices_Of(*r), "(-2, -1) (11, -1) (11, 13) (-2, 13)");
    // The bounds follow the drag without a separate call to Update.
    EXPECT_EQ(r->Bounds().X_Max, 11);
    // Here the offsets are added, unlike in EndHandleDrag: handle 1 is the upper right, so right
    // is 50 + 5 = 55 and top is 10 - 4 = 6, with screen y growing downwards.
    EXPECT_EQ(Resized_Screen_Rect({10, 10, 50, 40}, 5, -4, 1).Right, 55);
    EXPECT_EQ(Resized_Screen_Rect({10, 10, 50, 40}, 5, -4, 1).Top, 6);
}

// ------------------------------------------------------------------ point items

TEST(PointItems, ShapesDrawTheirOutlinesAndTheStarStartsAboveTheCentre)
{
    // Ten points alternate between the outer radius 2 and an inner radius of half that. Going
    // clockwise from the top in steps of 36 degrees, point 1 is (sin 36, cos 36) at radius 1 and
    // point 2 is back on radius 2 at 72 degrees.
    const TXYArray star = Shape_Points(sStar, 0, 0, 2);
    ASSERT_EQ(star.size(), 10u);
    EXPECT_NEAR(star[0].X, 0, 1e-12);
    EXPECT_NEAR(star[0].Y, 2, 1e-12);
    EXPECT_NEAR(star[1].X, 0.5877852523, 1e-9);
    EXPECT_NEAR(star[1].Y, 0.8090169944, 1e-9);
    EXPECT_NEAR(star[2].X, 2 * std::sin(0.4 * M_PI), 1e-12);

    TGPrime doc;
    // Each shape is centred on (1, 1) with radius 2, so its corners lie on the box from -1 to 3.
    // The circle is a single call that carries fill and border, while the others are a fill
    // followed by an outline.
    const struct {
        int shape;
        std::vector<std::string> calls;
    } cases[] = {
        {0, {"Plot_Circle 0 (1, 1) r=2 filled=true fill=255 border=true SOLID/1/0/0.00"}},
        {1,
         {"Plot_Colorfill 0 fill=255 opacity=100 (-1, -1) (3, -1) (3, 3) (-1, 3)",
          "Plot_Polygon 0 SOLID/1/0/0.00 (-1, -1) (3, -1) (3, 3) (-1, 3)"}},
        {2,
         {"Plot_Colorfill 0 fill=255 opacity=100 (1, 3) (-1, -1) (3, -1)",
          "Plot_Polygon 0 SOLID/1/0/0.00 (1, 3) (-1, -1) (3, -1)"}},
        {3,
         {"Plot_Colorfill 0 fill=255 opacity=100 (1, 3) (3, 1) (1, -1) (-1, 1)",
          "Plot_Polygon 0 SOLID/1/0/0.00 (1, 3) (3, 1) (1, -1) (-1, 1)"}},
    };
    for (const auto& c : cases) {
        TZbCircle* item = TZbObjectFactory::Save_Circle(
            &doc, 0, 1, 1, 2,
            {.Filled = true, .Fill_Color = 255, .Border = true, .Border_Style = Black, .Shape = c.shape});
        TRecording_Surface s;
        s.VertExag = 3;  // shapes other than the circle keep their vertical extent
        item->Draw(s);
        // The shape number is added to the message because the loop would otherwise not tell which
        // case failed.
        EXPECT_EQ(s.Calls, c.calls) << c.shape;
        EXPECT_EQ(item->Bounds().Y_Max, 3) << c.shape;
    }
    TZbCircle* star_item = TZbObjectFactory::Save_Circle(
        &doc, 0, 0, 0, 2, {.Fill_Color = 0, .Border = true, .Border_Style = Black, .Shape = 4});
    TRecording_Surface s;
    star_item->Draw(s);
    ASSERT_EQ(s.Calls.size(), 1u);  // not filled: the outline only
    // Compares just the first 41 characters, up to the start of the second point, because the
    // later coordinates are not round numbers. The exact geometry is checked on Shape_Points
    // above.
    EXPECT_EQ(s.Calls[0].substr(0, 41), "Plot_Polygon 0 SOLID/1/0/0.00 (0, 2) (0.5");
}

TEST(PointItems, SymbolsDrawAndBoundWithTheirSizes)
{
    TGPrime doc;
    TZbSymbol* sym = TZbObjectFactory::Save_Symbol(&doc, 0, Black, 10, 20, 14, 4, 6, 30, true);
    TRecording_Surface s;
    sym->Draw(s);
    EXPECT_EQ(s.Calls, std::vector<std::string>{"Plot_Symbol 0 (10, 20) SOLID/1/0/0.00 index=14 4x6 angle=30"});
    sym->Update(2.0);
    // The argument of Update divides the vertical extent: half the width is 4 / 2 = 2, half the
    // height is 6 / 2 / 2 = 1.5. The angle of 30 does not enlarge the box.
    EXPECT_EQ(Point_Text(sym->Bounds().min_xy) + Point_Text(sym->Bounds().max_xy), "(8, 18.5)(12, 21.5)");
    // Size drag from the upper-left handle 1 left and 1 up: both sizes grow by one.
    sym->EndHandleDrag(1, -1, 0);
    // The drag distance is added once to the full size, 4 + 1 and 6 + 1, not once for each side.
    EXPECT_EQ(sym->fWidth, 5);
    EXPECT_EQ(sym->fHeight, 7);

    TZbRasterSymbol* ras = TZbObjectFactory::Save_Raster_Symbol(&doc, 0, 12, 1.5, 5, 6, true);
    TRecording_Surface r;
    ras->Draw(r);
    // The symbol is handed over as a box around its centre: 5 - 1.5 to 5 + 1.5 across and 6 - 1.5
    // to 6 + 1.5 up.
    EXPECT_EQ(r.Calls, std::vector<std::string>{"Plot_Raster_Symbol 0 12 r=1.5 (3.5, 4.5) (6.5, 7.5)"});
}

TEST(PointItems, RasterSymbolRadiusOnlyTakesNewPositiveValues)
{
    TGPrime doc;
    TZbRasterSymbol* ras = TZbObjectFactory::Save_Raster_Symbol(&doc, 0, 1, 2, 0, 0, true);
    // Negative and zero radii are ignored silently and the former value 2 stays in force.
    ras->SetRadius(-1);
    EXPECT_EQ(ras->Radius(), 2);
    ras->SetRadius(0);
    EXPECT_EQ(ras->Radius(), 2);
    ras->SetRadius(3);
    EXPECT_EQ(ras->Radius(), 3);
    // A record with radius 0 keeps the radius of a new item: 0.
    TZbRasterSymbol* zero = TZbObjectFactory::Save_Raster_Symbol(&doc, 0, 1, 0, 0, 0, true);
    EXPECT_EQ(zero->Radius(), 0);
}

TEST(PointItems, RadiusDragGrowsOutwardAndFallsBackToATenth)
{
    TGPrime doc;
    TZbCircle* c = TZbObjectFactory::Save_Circle(
        &doc, 0, 0, 0, 2, {.Filled = true, .Fill_Color = 0, .Border = true, .Border_Style = Black});
    // Handle 2 (lower right) moved right and down: outward.
    c->EndHandleDrag(-1, -1, 2);
    EXPECT_EQ(c->fRadius, 3);
    // The edge moves by the mean of both offsets: (4 + 2) / 2 = 3 takes 20 to 23, and the same
    // amount inward takes it to 17.
    EXPECT_EQ(Radius_Drag_Rect({0, 0, 20, 20}, 4, 2, 2).Right, 23);
    EXPECT_EQ(Radius_Drag_Rect({0, 0, 20, 20}, -4, -2, 2).Right, 17);
    // An inward drag of 40 would turn a box of width 20 inside out. The radius falls back to a
    // tenth of the width, 2, so the new box is 4 wide.
    EXPECT_EQ(Radius_Drag_Rect({0, 0, 20, 20}, -40, -40, 2).Right - Radius_Drag_Rect({0, 0, 20, 20}, -40, -40, 2).Left,
              4);
    // Inward past zero: a tenth of the old bounds' width (6).
    c->EndHandleDrag(5, -5, 2);
    EXPECT_NEAR(c->fRadius, 0.6, 1e-12);
}

TEST(PointItems, CircleSurvivesAClipOnlyWithItsCentreInside)
{
    TGPrime doc;
    TZbCircle* c = TZbObjectFactory::Save_Circle(
        &doc, 0, 0, 0, 5, {.Filled = true, .Fill_Color = 0, .Border = true, .Border_Style = Black});
    TClipVnz clip;
    clip.ClipRect = New_Rectangle(1, 1, 10, 10);
    EXPECT_FALSE(c->Clip(clip));  // the bounds meet the rectangle, the centre does not
    clip.ClipRect = New_Rectangle(-1, -1, 10, 10);
    EXPECT_TRUE(c->Clip(clip));
    TZbSymbol* s = TZbObjectFactory::Save_Symbol(&doc, 0, Black, 0, 0, 1, 4, 4, 0, true);
    clip.ClipRect = New_Rectangle(1, 1, 10, 10);
    // The symbol's centre is outside the region too, but its box reaches 2 from the origin and so
    // overlaps a region that starts at 1.
    EXPECT_TRUE(s->Clip(clip));  // the base test: bounds overlap
}

// ------------------------------------------------------------------ triangle and quad fills

TEST(Fills, TrianglesAndQuadsDrawTheirColoursAndAreNeverPicked)
{
    TGPrime doc;
    TZbTriangleFill* t = TZbObjectFactory::Save_Triangle_Fill(&doc, 0, 0, 0, 10, 0, 0, 10, 255);
    TZbQuadFill* q = TZbObjectFactory::Save_Quad_Fill(&doc, 0, 0, 0, 10, 0, 10, 10, 0, 10, 65280);
    TRecording_Surface s;
    t->Draw(s);
    q->Draw(s);
    EXPECT_EQ(s.Calls, (std::vector<std::string>{"Plot_Triangle 0 (0, 0) (10, 0) (0, 10) opacity=0 color=255",
                                                 "Plot_Quad 0 (0, 0) (10, 0) (10, 10) (0, 10) opacity=0 color=65280"}));
    // The point lies inside the triangle and still does not hit. The handle test at its own corner
    // and the quad inside the selection rectangle fail in the same way, so neither fill can be
    // picked by these routes.
    EXPECT_FALSE(t->Hit(1, 1));
    EXPECT_EQ(t->SizeHit(0, 0, {1, 1}), -1);
    EXPECT_FALSE(q->InsideRect(New_Rectangle(-1, -1, 20, 20)));
    TRecording_Surface gis;
    // With this flag set on the surface, the quad draws nothing.
    gis.GISPlot = true;
    q->Draw(gis);
    EXPECT_TRUE(gis.Calls.empty());

    // A clipped triangle holds the corners of the cut polygon, and draws them all.
    TClipVnz clip;
    // The corner (4, 4) has x + y = 8, still inside the slanted side x + y = 10, so the cut is a
    // full square of side 4 with four corners and area 16.
    clip.ClipRect = New_Rectangle(-5, -5, 4, 4);
    ASSERT_TRUE(t->Clip(clip));
    EXPECT_EQ(t->Count(), 4);
    Area_Surface cut;
    t->Draw(cut);
    // Four corners still go out as one call, so the extra corner does not split the item.
    ASSERT_EQ(cut.Calls.size(), 1u);
    EXPECT_NEAR(cut.Area[255], 16, 1e-12);
}

// ------------------------------------------------------------------ colour fills

TEST(ColorFills, BandsColourThePartOfEachTriangleInTheirRange)
{
    // Classes [0, 10) and [10, 20) over a triangle with corners 5, 15 and 25.
    TGPrime doc;
    // Corner heights chosen so that z = 5 + x + 2y. The triangle starts inside the first class and
    // rises beyond the last limit, 20, which leaves part of it outside every class.
    Add_Triangle(doc, {0, 0, 5}, {10, 0, 15}, {0, 10, 25});
    TZbColorFill* f = Fill_Of(doc, 0, 20, 10, 100, false, 0);
    ASSERT_NE(f, nullptr);
    // Creating the fill empties the document's list: the triangles now belong to the item, and a
    // second fill would need its own.
    EXPECT_EQ(doc.TriangleList.Population(), 0);
    const TColorfill_Array classes = f->Color_Classes();
    ASSERT_EQ(classes.size(), 2u);
    Area_Surface s;
    f->Draw(s);
    // Must come before the lookups below, because indexing a map adds an absent colour with area 0
    // and would change the count.
    ASSERT_EQ(s.Area.size(), 2u);
    // z = 5 + x + 2y: the part below 10 is the corner triangle with legs 5 and 2.5.
    EXPECT_NEAR(s.Area[classes[0].Color], 6.25, 1e-9);
    // Up to 20: the quadrilateral (0, 0), (10, 0), (5, 5), (0, 7.5) less the corner.
    EXPECT_NEAR(s.Area[classes[1].Color], 43.75 - 6.25, 1e-9);
    // The whole triangle has area 50. The missing 6.25 is the tip (0, 7.5), (5, 5), (0, 10), where
    // z is above 20.
    EXPECT_NEAR(Sum(s.Area), 43.75, 1e-9);  // nothing above 20 is coloured
    EXPECT_TRUE(s.Named("Plot_ColorCon_Triangles").empty());  // opacity 100: one triangle at a time
}

TEST(ColorFills, FlatTrianglesOnABoundaryTakeTheLowerClass)
{
    // At z = 10 both classes touch the triangle and the lower one wins. At z = 0 there is no lower
    // class, so the first takes it, unless the low filter with its cutoff of 0 excludes it. z = 15
    // is an ordinary interior value.
    struct Case {
        double z;
        bool low_filter;
        int colored_class;  // -1: none
    } cases[] = {{10, false, 0}, {0, false, 0}, {0, true, -1}, {15, false, 1}};
    for (const Case& c : cases) {
        TGPrime doc;
        Add_Triangle(doc, {0, 0, c.z}, {1, 0, c.z}, {0, 1, c.z});
        TZbColorFill* f = Fill_Of(doc, 0, 20, 10, 100, c.low_filter, 0);
        const TColorfill_Array classes = f->Color_Classes();
        Area_Surface s;
        f->Draw(s);
        if (c.colored_class < 0) {
            EXPECT_TRUE(s.Area.empty()) << c.z;
            // Skips the checks that follow, since -1 is no valid index into the classes.
            continue;
        }
        ASSERT_EQ(s.Area.size(), 1u) << c.z;
        EXPECT_EQ(s.Area.begin()->first, classes[static_cast<size_t>(c.colored_class)].Color) << c.z;
        // The area equals that of the triangle exactly once, so a flat triangle on a limit is not
        // drawn for both neighbours.
        EXPECT_NEAR(s.Area.begin()->second, 0.5, 1e-12) << c.z;
    }
}

TEST(ColorFills, LowFilterRaisesTheFirstClassAndLeavesTheRestUncoloured)
{
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 10}, {20, 0, 30}, {0, 20, 30});  // z = 10 + x + y
    TZbColorFill* f = Fill_Of(doc, 10, 30, 10, 100, true, 12);
    const TColorfill_Array classes = f->Color_Classes();
    // The cutoff 12 moves the lower limit of the first class and adds no class of its own.
    ASSERT_EQ(classes.size(), 2u);
    Area_Surface s;
    f->Draw(s);
    // [12, 20): between the lines x + y = 2 and x + y = 10.
    EXPECT_NEAR(s.Area[classes[0].Color], 50 - 2, 1e-9);
    EXPECT_NEAR(s.Area[classes[1].Color], 200 - 50, 1e-9);
}

TEST(ColorFills, LogarithmicTableComparesTheLogarithmsOfItsLimits)
{
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 0}, {1, 0, 2}, {0, 1, 2});
    TZbColorFill* f = TZbObjectFactory::Save_ColorCon(
        &doc, 0, 0, 2, {.Palette = {.Color_Scheme = 3, .Cycles = 1}, .Contour_Interval = 1, .Logarithmic_Table = true});
    // Limits 10 and 100 become 1 and 2. A lower limit of 0 has no logarithm and is expected as 0,
    // and the class from -5 to 0, with no positive limit, is left out.
    f->CustomColors = {{0, 10, 255, true}, {10, 100, 65280, true}, {-5, 0, 9, true}};
    f->DoCustomColorUpdate = false;  // as read from a project without that table
    const TColorfill_Array classes = f->Color_Classes();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].Min, 0);
    EXPECT_EQ(classes[0].Max, 1);
    EXPECT_EQ(classes[1].Min, 1);
    EXPECT_EQ(classes[1].Max, 2);
}

TEST(ColorFills, OpacityBelowFullDrawsOneListWithoutTheTransparentColour)
{
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 5}, {10, 0, 15}, {0, 10, 25});
    // 99 is the highest whole opacity below full, so this pins the switch from single triangles to
    // one combined list. The coloured area must stay the 43.75 of the opaque case.
    TZbColorFill* f = Fill_Of(doc, 0, 20, 10, 99, false, 0);
    Area_Surface s;
    f->Draw(s);
    const auto lists = s.Named("Plot_ColorCon_Triangles");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NE(lists[0].find("opacity=99"), std::string::npos);
    EXPECT_NEAR(Sum(s.Area), 43.75, 1e-9);

    // Colours carried by the triangles (scheme 12): one list of whole triangles.
    TGPrime doc12;
    // In this scheme the z value is itself the colour, so 255 is both the height stored here and
    // the key looked up in the areas below.
    Add_Triangle(doc12, {0, 0, 255}, {1, 0, 255}, {0, 1, 255});
    TZbColorFill* f12 = TZbObjectFactory::Save_ColorCon(
        &doc12, 0, 0, 1000, {.Palette = {.Color_Scheme = 12, .Cycles = 1}, .Contour_Interval = 1});
    Area_Surface s12;
    f12->Draw(s12);
    EXPECT_EQ(s12.Named("Plot_ColorCon_Triangles").size(), 1u);
    EXPECT_NEAR(s12.Area[255], 0.5, 1e-12);
}

TEST(ColorFills, ShadedReliefLightensSlopesFacingTheLight)
{
    // A roof: the west slope dips west, the east slope east; the light comes from the west.
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 0}, {5, 0, 5}, {5, 10, 5});
    Add_Triangle(doc, {5, 0, 5}, {10, 0, 0}, {5, 10, 5});
    // Both palette ends are the same grey, so a difference in colour can come only from the
    // shading.
    TZbColorFill* f = TZbObjectFactory::Save_ColorCon(&doc, 0, 0, 10,
                                                      {.Palette = {.Min_Color = 0x808080,
                                                                   .Max_Color = 0x808080,
                                                                   .Cycles = 1,
                                                                   .Shaded_Relief = true,
                                                                   .Shaded_Angle = 270,
                                                                   .Shaded_Intensity = 50},
                                                       .Contour_Interval = 10});
    Area_Surface s;
    f->Draw(s);
    ASSERT_EQ(s.Area.size(), 2u);
    // The map is ordered by colour value. For greys, whose three channels are equal, the smaller
    // number is the darker one, so first and last are the darker and lighter slope.
    const TColor darker = s.Area.begin()->first, lighter = s.Area.rbegin()->first;
    EXPECT_LT(darker & 0xFF, 0x80);
    EXPECT_GT(lighter & 0xFF, 0x80);
    // Each channel is shifted on its own and held within 0 to 255: 0x10 + 20 is 0x24, while 0xF0 +
    // 20 stops at 0xFF. Going down, 0x10 - 20 stops at 0 without borrowing from the next channel.
    EXPECT_EQ(Shift_Color_Brightness(0x10F0F0, 20), 0x24FFFF);
    EXPECT_EQ(Shift_Color_Brightness(0x100010, -20), 0);
}

TEST(ColorFills, ClipKeepsWholeTrianglesAndElevationsComeFromThem)
{
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    Add_Triangle(doc, {5, 5, 1}, {6, 5, 1}, {5, 6, 1});
    TZbColorFill* f = Fill_Of(doc, 0, 10, 1, 100, false, 0);
    // A colour fill exposes two vertices, the lower-left and upper-right corners of the box around
    // all its triangles.
    EXPECT_EQ(Vertices_Of(*f), "(0, 0) (6, 6)");
    // The result is the mean of the corner heights, (1 + 2 + 3) / 3 = 2. Interpolating at this
    // point would give 1.6.
    EXPECT_NEAR(f->FindElevation(0.2, 0.2), 2, 1e-12);
    // The point is inside the bounding box but in the gap between the triangles, so the no-value
    // marker -1e27 comes back.
    EXPECT_EQ(f->FindElevation(3, 3), -1e27);
    TClipVnz all;
    all.ClipRect = New_Rectangle(-1, -1, 10, 10);
    EXPECT_TRUE(f->Clip(all));
    EXPECT_EQ(f->tricnt, 2);
    TClipVnz part;
    // The limit 5.5 runs through the second triangle. It is removed whole instead of being cut,
    // and the box shrinks to the first triangle.
    part.ClipRect = New_Rectangle(-1, -1, 5.5, 5.5);
    EXPECT_TRUE(f->Clip(part));
    EXPECT_EQ(f->tricnt, 1);
    EXPECT_EQ(Vertices_Of(*f), "(0, 0) (1, 1)");
    // The offset is start minus end here too, so -2 moves the fill 2 to the right.
    f->EndMove(-2, 0);
    EXPECT_EQ(Vertices_Of(*f), "(2, 0) (3, 1)");
}

TEST(ColorFills, TableSchemeTakesTheProjectTableWhenTheRecordNamesOne)
{
    TZb_Project_Tables tables;
    tables.Table_Exists = [](const std::string& name, const std::string& kind) {
        return name == "Grades" && kind == "MinMaxColor";
    };
    // The tables are shared by the whole program. The former set is kept so that it can be put
    // back at the end and later tests do not see this one.
    const TZb_Project_Tables old = Set_Zb_Project_Tables(tables);
    Set_MinMaxColor_Table_Provider([](const std::string& name) {
        return name == "Grades" ? TColorfill_Array{{0, 50, 255, true}, {50, 100, 65280, true}} : TColorfill_Array{};
    });
    TGPrime doc;
    Add_Triangle(doc, {0, 0, 10}, {1, 0, 10}, {0, 1, 10});
    TZbColorFill* f = TZbObjectFactory::Save_ColorCon(
        &doc, 0, 0, 100, {.Palette = {.Color_Scheme = 3, .Cycles = 1, .Table_Name = "Grades"}, .Contour_Interval = 10});
    EXPECT_EQ(f->CustomColors.size(), 2u);
    // The stored classes are replaced by the table's current ones when the document is read.
    f->CustomColors = {{0, 100, 9, true}};
    TMemoryStream ms(Saved_Bytes(doc));
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    auto* g = dynamic_cast<TZbColorFill*>(back.Items(0));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->DoCustomColorUpdate);
    Area_Surface s;
    g->Draw(s);
    // The triangle is flat at z = 10, inside the table's first class from 0 to 50, so its full
    // area 0.5 takes that class's colour.
    EXPECT_NEAR(s.Area[255], 0.5, 1e-12);
    Set_MinMaxColor_Table_Provider(nullptr);
    Set_Zb_Project_Tables(old);
}

TEST(Banding, TrianglePartsLieWithinTheBand)
{
    const xyz_type a{0, 0, 0}, b{4, 0, 4}, c{0, 4, 4};
    // The triangle has z = x + y and area 8. A band that only touches the edge at z = 4 yields no
    // part, the tip up to 2 is one triangle of area 2, and a cut with four corners is split in
    // two, such as 1 to 3 with 4.5 - 0.5 = 4.
    const struct {
        double lo, hi;
        size_t parts;
        double area;
    } cases[] = {{-1, 5, 1, 8}, {4, 9, 0, 0}, {5, 9, 0, 0}, {0, 2, 1, 2}, {2, 4, 2, 6}, {1, 3, 2, 4}};
    for (const auto& k : cases) {
        const auto parts = Band_Part_Of_Triangle(a, b, c, k.lo, k.hi);
        EXPECT_EQ(parts.size(), k.parts) << k.lo << ".." << k.hi;
        double area = 0;
        for (const TBand_Triangle& t : parts) {
            // Half the absolute cross product of two sides, so the corner order of a part does not
            // matter.
            area += std::fabs((t[1].X - t[0].X) * (t[2].Y - t[0].Y) - (t[2].X - t[0].X) * (t[1].Y - t[0].Y)) / 2;
            for (const xyz_type& p : t) {
                EXPECT_GE(p.Z, k.lo - 1e-12);
                EXPECT_LE(p.Z, k.hi + 1e-12);
            }
        }
        EXPECT_NEAR(area, k.area, 1e-12) << k.lo << ".." << k.hi;
    }
}

TEST(Banding, ClassSpansCoverEveryClassARangeMeets)
{
    const TColorfill_Array sorted{{0, 10, 1, true}, {10, 20, 2, true}, {20, 30, 3, true}, {30, 40, 4, true}};
    const TClass_Index index(sorted);
    // Spans are half open, first up to but excluding last. Both limits of a class count as met, so
    // 10 to 10 gives classes 0 and 1. A range below or above the table gives an empty span at that
    // end.
    const struct {
        double lo, hi;
        size_t first, last;
    } cases[] = {{12, 18, 1, 2}, {10, 10, 0, 2}, {5, 35, 0, 4}, {-5, -1, 0, 0}, {45, 50, 4, 4}, {40, 40, 3, 4}};
    // With a hint kept from call to call (twice round, so that each case meets another's
    // bounds) the spans are the same.
    TClass_Index::THint hint;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const auto [a, b] = index.Span(c.lo, c.hi);
            EXPECT_EQ(a, c.first) << c.lo << ".." << c.hi;
            EXPECT_EQ(b, c.last) << c.lo << ".." << c.hi;
            EXPECT_EQ(index.Span(c.lo, c.hi, hint), (std::pair<size_t, size_t>{a, b})) << c.lo << ".." << c.hi;
        }
    // Classes around type values in name order: the whole table is walked.
    const TColorfill_Array types{{5, 6, 1, true}, {1, 2, 2, true}, {3, 4, 3, true}};
    // Unsorted limits rule out narrowing by position, so the span holds classes that do not
    // contain 1.5, and a caller still has to compare each class with its range.
    EXPECT_EQ(TClass_Index(types).Span(1.5, 1.5), (std::pair<size_t, size_t>{0, 3}));
}

TEST(ColorFills, FineIntervalsOverANetworkColourItOnce)
{
    // A 20 x 20 network of a plane z = x over 0..100 with classes one unit wide.
    TGPrime doc;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const double x = i * 5, y = j * 5;
            // Each cell is split along its diagonal and rises by 5, so a triangle crosses five
            // classes and its corners lie exactly on class limits, where gaps or double colouring
            // would show.
            Add_Triangle(doc, {x, y, x}, {x + 5, y, x + 5}, {x + 5, y + 5, x + 5});
            Add_Triangle(doc, {x, y, x}, {x + 5, y + 5, x + 5}, {x, y + 5, x});
        }
    TZbColorFill* f = Fill_Of(doc, 0, 100, 1, 100, false, 0);
    ASSERT_EQ(f->Color_Classes().size(), 100u);
    Area_Surface s;
    f->Draw(s);
    // The tolerance is wider than elsewhere because the total is built from thousands of small
    // parts whose rounding errors add up.
    EXPECT_NEAR(Sum(s.Area), 100 * 100, 1e-6);
}
