/*
 * Builds 2D diagrams and checks what becomes of them when they are saved, reopened, exported to
 * PNG, PDF and SVG, named, rescaled, clipped and given legends. The main test draws through
 * TZbObjectFactory, closes the diagram to a file, reopens it, compares item by item and exports
 * the reopened copy. Other tests replace program-wide hooks: the message sink, the viewer, the
 * logger, the project size and the legend builders. Several replacements refer to local variables,
 * so the hooks must be put back before the test ends.
 */
#include "plot2d/Diagram.h"

#include "Plot2dDrawSupport.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/Rescale.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ZbText.h"
#include "settings/Logger.h"
#include "tests/core/Image_Test_Support.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <regex>

namespace {

const LType Black{psSolid, 1, 0, 0};

// Each test gets its own temporary folder, deleted with the fixture, so fixed file names cannot
// clash.
struct DiagramTest : ::testing::Test {
    QTemporaryDir dir;
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
};

// The test diagram: a red square, a blue polyline, texts at three angles, a scale bar, an arc and
// a strike-and-dip symbol.
void Build(Zb2D_Object& doc)
{
    doc.VNSurface->Font.Name = Test_Font();
    // XyList carries the vertices to the next Save call. The square and the polyline use the same
    // list, so each set of points must be added right before its own call.
    doc.XyList.Add({100, 100});
    doc.XyList.Add({300, 100});
    doc.XyList.Add({300, 300});
    doc.XyList.Add({100, 300});
    // Colours hold red in the low byte: 0x0000FF is red here and 0xFF0000 below is blue, which the
    // pixel checks on the PNG rely on.
    TZbObjectFactory::Save_Polyfill(&doc, 0,
                                    {.Fill = true,
                                     .Fill_Color = 0x0000FF,
                                     .Border = true,
                                     .Border_Style = Black,
                                     .Pattern_Number = 1,
                                     .Pattern_Style = Black,
                                     .Pattern_Size = 3});
    doc.XyList.Add({0, 0});
    doc.XyList.Add({500, 250});
    doc.XyList.Add({1000, 500});
    TZbObjectFactory::Save_Polyline(&doc, 0, LType{psSolid, 3, 0xFF0000, 0},
                                    {.Caption_Font_Size = 10,
                                     .Caption_Spacing = 100,
                                     .Z = 5,
                                     .Appendage_Size = 1,
                                     .Appendage_Spacing = 10,
                                     .Symbol_Number = 14});
    // The three texts share one point but differ in settings: only the 45 degree one has a halo
    // and only the 90 degree one is bold. The reload check therefore sees both values of each.
    for (int angle : {0, 45, 90}) {
        Rectangle_Type r{};
        TZbText* t = TZbObjectFactory::Save_Text(&doc, 0, 600, 800, "Angle " + std::to_string(angle), r,
                                                 {.Direction = static_cast<double>(angle),
                                                  .Size = 30,
                                                  .Vert_Align = 2,
                                                  .Halo = angle == 45,
                                                  .Halo_Color = 0x00FFFF});
        t->fFont_Style = angle == 90 ? fsBold : 0;
    }
    TZbObjectFactory::Save_Scalebar(&doc, 0, 0, -100, 1000, -100, 0, 1000,
                                    {.Line_Style = Black,
                                     .Labels_Right = true,
                                     .Endpoint_Caption = "m",
                                     .Char_Size = 20,
                                     .Tick_Size = 15,
                                     .Title_Char_Size = 25,
                                     .Title_Parallel = true,
                                     .Title = "Distance",
                                     .Tick_Style = 1,
                                     .End_Style = esRight,
                                     .Font_Name = "ignored"});
    TZbObjectFactory::Save_Arc(&doc, 0, Black, 500, 500, 200, 0, 180, 10);
    // This one call adds three items, so the diagram holds 1 + 1 + 3 + 1 + 1 + 3 = 10.
    TZbObjectFactory::Save_Strike_And_Dip_Symbol(&doc, 0, Black, 850, 200, 30, 45, 50, true, 20);
}

// Compares the common fields first, then those of the class found by dynamic_cast. Numbers must
// match exactly, so saving may not round them. A failed ASSERT leaves only this function; the
// caller goes on with the next item.
void Expect_Same_Item(TZbBase& a, TZbBase& b)
{
    // Equal class names are what makes the later casts of b succeed; their results are used
    // without a null check.
    ASSERT_EQ(a.ClassName(), b.ClassName());
    EXPECT_EQ(a.LayerID(), b.LayerID());
    EXPECT_EQ(a.Visible(), b.Visible());
    EXPECT_EQ(a.Foreground(), b.Foreground());
    EXPECT_EQ(a.Background(), b.Background());
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.GetVertex(i).X, b.GetVertex(i).X);
        EXPECT_EQ(a.GetVertex(i).Y, b.GetVertex(i).Y);
    }
    if (auto* pa = dynamic_cast<TZbPolyfill*>(&a)) {
        auto* pb = dynamic_cast<TZbPolyfill*>(&b);
        EXPECT_EQ(pa->fFillBG, pb->fFillBG);
        EXPECT_EQ(pa->fBorder, pb->fBorder);
        EXPECT_EQ(pa->fPattern, pb->fPattern);
        EXPECT_EQ(pa->Opacity(), pb->Opacity());
    }
    if (auto* pa = dynamic_cast<TZbPolyline*>(&a)) {
        auto* pb = dynamic_cast<TZbPolyline*>(&b);
        EXPECT_EQ(pa->LineStyle().AsString(), pb->LineStyle().AsString());
        EXPECT_EQ(pa->fCaption, pb->fCaption);
        EXPECT_EQ(pa->fZ, pb->fZ);
        EXPECT_EQ(pa->fAppendage_Style.AsString(), pb->fAppendage_Style.AsString());
        EXPECT_EQ(pa->fSymbol_Number, pb->fSymbol_Number);
    } else if (auto* la = dynamic_cast<TZbScalebar*>(&a)) {
        auto* lb = dynamic_cast<TZbScalebar*>(&b);
        EXPECT_EQ(la->fValue1, lb->fValue1);
        EXPECT_EQ(la->fValue2, lb->fValue2);
        EXPECT_EQ(la->fTitle, lb->fTitle);
        EXPECT_EQ(la->fEndCaption, lb->fEndCaption);
        EXPECT_EQ(la->fFontName, lb->fFontName);
        EXPECT_EQ(la->fTickStyle, lb->fTickStyle);
        EXPECT_EQ(la->fEndTextStyle, lb->fEndTextStyle);
        EXPECT_EQ(la->fCharSize, lb->fCharSize);
        EXPECT_EQ(la->fLabelsRight, lb->fLabelsRight);
    } else if (auto* la = dynamic_cast<TZbLine*>(&a)) {
        EXPECT_EQ(la->LineStyle().AsString(), dynamic_cast<TZbLine*>(&b)->LineStyle().AsString());
    }
    if (auto* ta = dynamic_cast<TZbText*>(&a)) {
        auto* tb = dynamic_cast<TZbText*>(&b);
        EXPECT_EQ(ta->fText, tb->fText);
        EXPECT_EQ(ta->fAngle, tb->fAngle);
        EXPECT_EQ(ta->Size(), tb->Size());
        EXPECT_EQ(ta->fHAlign, tb->fHAlign);
        EXPECT_EQ(ta->fVAlign, tb->fVAlign);
        EXPECT_EQ(ta->fFont_Name, tb->fFont_Name);
        EXPECT_EQ(ta->fFont_Style, tb->fFont_Style);
        EXPECT_EQ(ta->fHaloMode, tb->fHaloMode);
        EXPECT_EQ(ta->fHaloColor, tb->fHaloColor);
    }
}

}  // namespace

TEST_F(DiagramTest, BuiltSavedReloadedAndRendered)
{
    const std::string file = Path("Test.Vn2D");
    Zb2D_Object doc(zbMap, true, file);
    EXPECT_EQ(doc.FileName(), file);
    Build(doc);
    // Square, polyline, three texts, scale bar, arc, strike line, dip tick and its label.
    ASSERT_EQ(doc.Count(), 10);
    ASSERT_TRUE(doc.Close(true, false, 1.0));

    // With false as the second argument the file is opened instead of a new diagram started, so
    // the exports below work on what was really saved.
    Zb2D_Object back(zbMap, false, file);
    ASSERT_EQ(back.Count(), doc.Count());
    for (int i = 0; i < doc.Count(); ++i) {
        SCOPED_TRACE(i);
        Expect_Same_Item(*doc.Items(i), *back.Items(i));
    }

    // PNG: one pixel per world unit at 96 dpi and 100 units per inch... probed where the items are.
    const std::string png = Path("Test.png");
    ASSERT_TRUE(back.Create_Bitmap(png, 100, 96, 1, false, 0, 0));
    QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    const TZbHeader7& h = back.Header();
    // Maps world coordinates to a pixel of the export, at 96 / 100 = 0.96 pixels per unit. Image
    // rows run downwards, so the row is counted from the bottom: y = Y_Min falls on the last row,
    // height - 1.
    auto px = [&](double x, double y) {
        const int col = static_cast<int>(std::ceil((x - h.X_Min) / 100 * 96));
        const int row = img.height() - static_cast<int>(std::trunc((y - h.Y_Min) / 100 * 96)) - 1;
        return img.pixelColor(col, row);
    };
    // A drawing 1000 units wide would give 960 + 1 = 961 columns.
    EXPECT_EQ(img.width(), static_cast<int>(std::round((h.X_Max - h.X_Min) * 0.96)) + 1);
    EXPECT_EQ(px(200, 200), QColor(255, 0, 0));    // inside the filled square
    EXPECT_EQ(px(450, 120), QColor(255, 255, 255));  // nothing there
    EXPECT_EQ(px(500, 250), QColor(0, 0, 255));    // on the polyline
    // Samples every second unit, 501 points in all. Asking for more than 400 tolerates some light
    // pixels but not a missing or displaced bar.
    int dark_in_scale_area = 0;
    for (int x = 0; x <= 1000; x += 2)
        if (px(x, -100).lightness() < 100)
            ++dark_in_scale_area;
    EXPECT_GT(dark_in_scale_area, 400);  // the bar itself

    // PDF checked by an outside reader.
    const std::string pdf = Path("Test.pdf");
    ASSERT_TRUE(Export_Diagram_PDF(back, pdf, 100, 300, 0));
    const Program_Result info = Run_Program("pdfinfo", {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.out;
    // m points into info.out, so that string must outlive it.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info.out, m, std::regex("Pages:\\s+(\\d+)"))) << info.out;
    EXPECT_EQ(m[1].str(), "1");
    ASSERT_TRUE(std::regex_search(info.out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) << info.out;
    // One inch per 100 units of the drawing, one pixel of margin at 300 dpi.
    EXPECT_NEAR(std::stod(m[1].str()), ((h.X_Max - h.X_Min) / 100 + 1.0 / 300) * 72, 1.0);
    // There are 72 points to the inch: 1000 units would give (10 + 1/300) * 72 = 720.24, checked
    // to within one point.
    EXPECT_NEAR(std::stod(m[2].str()), ((h.Y_Max - h.Y_Min) / 100 + 1.0 / 300) * 72, 1.0);

    // SVG: well formed and carrying the drawing.
    const std::string svg = Path("Test.svg");
    ASSERT_TRUE(Export_Diagram_SVG(back, svg, 100, 96, 0));
    // xmllint only parses here and prints no document; a non-zero exit code means the XML is not
    // well formed.
    const Program_Result lint = Run_Program("xmllint", {"--noout", svg});
    EXPECT_EQ(lint.exitCode, 0) << lint.out;
    QFile f(QString::fromStdString(svg));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("#ff0000"));
}

TEST_F(DiagramTest, CloseReportsAFailedSaveAndShowsNothing)
{
    std::vector<std::string> lines;
    // Both hooks are program-wide and the lambdas capture locals, so the old ones go back before
    // the ASSERT near the end, which could leave the test early.
    auto old = Set_Zb_Message_Sink([&lines](const std::string& l) { lines.push_back(l); });
    int shown = 0;
    auto oldViewer = Set_Show_2D_Viewer([&shown](const std::string&, double) { return ++shown > 0; });
    {
        // The folder does not exist, so saving fails; Close then returns false and skips the
        // viewer although showing was asked for.
        Zb2D_Object doc(zbMap, true, Path("missing/folder/Test.Vn2D"));
        TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1, 1, true);
        EXPECT_FALSE(doc.Close(true, true, 1));
        EXPECT_EQ(shown, 0);
    }
    {
        Zb2D_Object doc(zbMap, true, Path("Good.Vn2D"));
        TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1, 1, true);
        EXPECT_TRUE(doc.Close(true, true, 1));
        EXPECT_EQ(shown, 1);
    }
    // The value returned here is dropped on purpose: oldViewer still holds the hook from before
    // the test. Without a viewer Close still succeeds, since the file is saved, and Display_Note
    // tells why nothing appeared.
    Set_Show_2D_Viewer(nullptr);
    {
        Zb2D_Object doc(zbMap, true, Path("Alone.Vn2D"));
        TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1, 1, true);
        EXPECT_TRUE(doc.Close(true, true, 1));
        EXPECT_NE(doc.Display_Note().find("No 2D viewer"), std::string::npos);
    }
    Set_Show_2D_Viewer(oldViewer);
    Set_Zb_Message_Sink(old);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("could not be saved"), std::string::npos);
}

TEST_F(DiagramTest, MessagesWithoutASinkReachTheProgramLogger)
{
    // Keeps the messages for the checks below. The using line keeps any other Add overloads
    // visible, which the override would otherwise hide.
    struct TLines : TConsoleLogger {
        using ILogger::Add;
        void Add(const std::string& Value) override { Lines.push_back(Value); }
        std::vector<std::string> Lines;
    } log;
    const TZb_Message_Sink old = Set_Zb_Message_Sink(nullptr);
    Set_Current_Logger(&log);
    {
        Zb2D_Object doc(zbMap, true, Path("missing/folder/Test.Vn2D"));
        TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1, 1, true);
        EXPECT_FALSE(doc.Close(true, true, 1));
    }
    TGPrime doc;
    TZbScalebar* bar = TZbObjectFactory::Save_Scalebar(&doc, 0, 0, 0, 100, 0, 0, 100,
                                                       {.Line_Style = Black,
                                                        .Labels_Right = true,
                                                        .Char_Size = 1,
                                                        .Tick_Size = 1,
                                                        .Manual_Intervals = true,
                                                        .Tick_Interval = 10,
                                                        .Label_Interval = 10,
                                                        .Title_Char_Size = 1,
                                                        .Title_Parallel = true,
                                                        .Tick_Style = 1,
                                                        .End_Style = esNone,
                                                        .Font_Name = Test_Font()});
    // The bar is created with a valid size and changed afterwards. Draw must report the NaN just
    // once, though labels are due at every 10 from 0 to 100.
    bar->fCharSize = std::numeric_limits<double>::quiet_NaN();
    TRecording_Surface s;
    bar->Draw(s);
    // log is a local object, so the program must let go of it before the test returns, also
    // through the ASSERT below.
    Set_Current_Logger(nullptr);
    Set_Zb_Message_Sink(old);
    // Two lines come from Close, for the failed save and the skipped display, then one from Draw.
    ASSERT_EQ(log.Lines.size(), 3u) << ::testing::PrintToString(log.Lines);
    EXPECT_NE(log.Lines[0].find("Error: The file [Test.Vn2D] could not be saved"), std::string::npos) << log.Lines[0];
    EXPECT_EQ(log.Lines[1], "Error: The diagram was not saved, so it is not shown.");
    EXPECT_EQ(log.Lines[2], "Error: Font size is infinitely small.");
}

TEST_F(DiagramTest, NewFilesAreNamed)
{
    Zb2D_Object named(zbChart, true, "/data/out/Chart.Vn2D");
    EXPECT_EQ(named.FileName(), "/data/out/Chart.Vn2D");
    // A bare word without folder or extension becomes part of a generated .tmp name instead of
    // being used as the path.
    Zb2D_Object temp(zbMap, true, "Contours");
    const std::string n = temp.FileName();
    EXPECT_NE(n.find("VN_Contours_"), std::string::npos) << n;
    EXPECT_EQ(n.substr(n.size() - 4), ".tmp");
    // Opening a file that is not there gives an empty diagram without a name.
    Zb2D_Object missing(zbMap, false, Path("none.Vn2D"));
    EXPECT_EQ(missing.FileName(), "");
    EXPECT_EQ(missing.Count(), 0);
}

TEST_F(DiagramTest, BitmapSizeFollowsScaleAndResolution)
{
    Zb2D_Object doc(zbMap);
    TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 1000, 500, true);
    const std::string png = Path("Size.png");
    ASSERT_TRUE(doc.Create_Bitmap(png, 100, 300, 1, false, 0, 0));
    const QImage img(QString::fromStdString(png));
    // 1000 units at 100 per inch and 300 dpi are 3000 pixels, plus one column; 500 units give 1500
    // rows.
    EXPECT_EQ(img.width(), 3001);
    EXPECT_EQ(img.height(), 1500);
    // Twice the vertical exaggeration: twice as many rows for the same drawing.
    ASSERT_TRUE(doc.Create_Bitmap(png, 100, 300, 2, false, 0, 0));
    EXPECT_EQ(QImage(QString::fromStdString(png)).height(), 1500);
    std::vector<std::string> lines;
    auto old = Set_Zb_Message_Sink([&lines](const std::string& l) { lines.push_back(l); });
    // An unknown extension and a GIF are both refused with one message each; the text is checked
    // for the first only.
    EXPECT_FALSE(doc.Create_Bitmap(Path("Size.xyz"), 100, 300, 1, false, 0, 0));
    EXPECT_FALSE(doc.Create_Bitmap(Path("Size.gif"), 100, 300, 1, false, 0, 0));
    Set_Zb_Message_Sink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Error: Unknown Bitmap Format (xyz).");
    // A diagram without items has no extent to draw. The PNG from the earlier calls still exists,
    // so only the return value tells.
    Zb2D_Object empty(zbMap);
    EXPECT_FALSE(empty.Create_Bitmap(png, 100, 300, 1, false, 0, 0));
}

TEST_F(DiagramTest, RescaleAndClip)
{
    struct Case {
        Rectangle_Type from, to;
        xy_type p, expect;
        double height, expect_height;
    } cases[] = {
        {New_Rectangle(0, 0, 100, 50), New_Rectangle(10, 0, 20, 5), {100, 50}, {20, 5}, 10, 1},
    };
    for (const Case& c : cases) {
        TGTransForm t;
        // 100 by 50 goes into 10 by 5, a factor of 0.1 with the origin at x = 10: (100, 50)
        // becomes (100 * 0.1 + 10, 50 * 0.1) = (20, 5), and a height of 10 becomes 1.
        t.SetScaleAndOrigin(c.from, c.to);
        xy_type p = c.p;
        double h = c.height, w = c.height;
        t.ConvertXY(p);
        t.ConvertHeight(h);
        t.ConvertWidth(w);
        EXPECT_NEAR(p.X, c.expect.X, 1e-12);
        EXPECT_NEAR(p.Y, c.expect.Y, 1e-12);
        EXPECT_NEAR(h, c.expect_height, 1e-12);
        EXPECT_NEAR(w, c.expect_height, 1e-12);
    }
    TGTransForm byScale;
    // Set by hand, the scales divide: x is 1 / (1/2) + 5 = 7 and y is 1 / (1/3) + 5 = 8. Heights
    // take the scale but not the origin, so 1 becomes 3.
    byScale.OriginX = byScale.OriginY = 5;
    byScale.ScaleX = 1.0 / 2;
    byScale.ScaleY = 1.0 / 3;
    xy_type p{1, 1};
    double h = 1;
    byScale.ConvertXY(p);
    byScale.ConvertHeight(h);
    EXPECT_EQ(Point_Text(p), "(7, 8)");
    EXPECT_NEAR(h, 3, 1e-12);

    Zb2D_Object doc(zbMap);
    TZbObjectFactory::Save_Line(&doc, 0, Black, 1, 1, 4, 2, true);
    // A scale of 0 would flatten the drawing, so it is refused and the kind stays zbMap; a rescale
    // that succeeds sets zbUnknown.
    EXPECT_FALSE(doc.Rescale(0, 0, 0, 2));
    EXPECT_EQ(doc.Header().Diagram, zbMap);
    EXPECT_TRUE(doc.Rescale(0, 0, 2, 2));
    EXPECT_EQ(doc.Header().Diagram, zbUnknown);
    EXPECT_EQ(Point_Text(doc.Items(0)->GetVertex(1)), "(8, 4)");
    // Rescales build on each other: the start (1, 1) was doubled to (2, 2), and the shift of 10 in
    // x makes it (12, 2).
    EXPECT_TRUE(doc.Rescale(10, 0, 1, 1));
    EXPECT_EQ(Point_Text(doc.Items(0)->GetVertex(0)), "(12, 2)");
    EXPECT_FALSE(doc.Rescale(New_Rectangle(0, 0, 0, 10)));
    // The line now runs from (12, 2) to (18, 4), outside the clip. Clipping removes it and returns
    // false, while the header keeps its earlier bounds although no item is left.
    const Rectangle_Type before = doc.Header().GetBounds();
    EXPECT_FALSE(doc.Rectangular_Clip(100, 100, 200, 200));
    EXPECT_EQ(doc.Header().GetBounds(), before);
    EXPECT_EQ(doc.Count(), 0);
}

TEST_F(DiagramTest, LegendsStandInARowAsWideAsTheWidest)
{
    // Records the rectangle it is given instead of drawing. The vector belongs to the test and
    // must outlive the builder.
    struct Fake : TLegendBuilder {
        std::vector<Rectangle_Type>* placed;
        void SaveAt(const Rectangle_Type& r) override { placed->push_back(r); }
    };
    std::vector<Rectangle_Type> placed;
    // Returns a factory, so a request for a legend builds a fresh Fake with these settings.
    auto make = [&placed](double width, double x0, bool active) {
        return [&placed, width, x0, active](Zb2D_Object&) {
            auto f = std::make_unique<Fake>();
            f->placed = &placed;
            f->Active = active;
            f->Width = width;
            f->LegendPosition = New_Rectangle(x0, 0, x0 + 1, 10);
            return std::unique_ptr<TLegendBuilder>(std::move(f));
        };
    };
    Register_Legend_Builder(lttAquifer, make(20, 500, true));
    Register_Legend_Builder(lttLith, make(30, 900, true));
    // Inactive, and the widest at 50: it must neither get a place nor widen the row.
    Register_Legend_Builder(lttStrat, make(50, 0, false));
    auto old = Set_Project_Size_2D([] { return 100.0; });
    Zb2D_Object doc(zbMap);
    doc.Save_Legends(1);
    ASSERT_EQ(placed.size(), 2u);
    // The row starts at the first active legend's own x, 500. Each place is as wide as the widest
    // active legend, 30, so the second begins at 530 and not at its own 900.
    EXPECT_EQ(placed[0].X_Min, 500);
    EXPECT_EQ(placed[0].X_Max, 530);
    EXPECT_EQ(placed[1].X_Min, 530);
    EXPECT_EQ(placed[1].X_Max, 560);
    placed.clear();
    // The kind is matched without regard to case, and the rectangle passed in wins over
    // LegendPosition: X_Min is 1, not 900. The bitmap call succeeds but places nothing, so the
    // count stays 1.
    EXPECT_TRUE(doc.Save_Legend("lithology", New_Rectangle(1, 2, 3, 4)));
    EXPECT_TRUE(doc.Save_Legend("Bitmap", New_Rectangle(1, 2, 3, 4)));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].X_Min, 1);
    Set_Project_Size_2D(old);
    // The factories refer to the local placed, so they must not stay registered. Removing them
    // also sets up the failing Lithology call below.
    for (TLayerTrackType t : {lttAquifer, lttLith, lttStrat})
        Register_Legend_Builder(t, nullptr);

    // A kind with a legend and no builder says so and fails; the bitmap kind has none to build.
    std::vector<std::string> lines;
    const TZb_Message_Sink sink = Set_Zb_Message_Sink([&lines](const std::string& l) { lines.push_back(l); });
    placed.clear();
    EXPECT_FALSE(doc.Save_Legend("Lithology", New_Rectangle(1, 2, 3, 4)));
    EXPECT_FALSE(doc.Save_Legend_Automatic("WellConstruction"));
    EXPECT_TRUE(doc.Save_Legend("Bitmap", New_Rectangle(1, 2, 3, 4)));
    Set_Zb_Message_Sink(sink);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Error: The Lithology legend is not built yet.",
                                               "Error: The WellConstruction legend is not built yet."}));
}
