// Text measuring and fitting, text tables, and the index, pattern and colour legends as they
// lay themselves out on a recording surface.

#include "ItemTestSupport.h"
#include "Plot2dDrawSupport.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Diagram.h"
#include "plot2d/Font_Face.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/ZbTextTable.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// The four fields come back in recorded calls as style/width/colour/last value, so Black reads
// "SOLID/1/0/0.00" and Red "SOLID/1/255/0.00". The expected strings in the tests are written
// against these values.
const LType Black{psSolid, 1, 0, 0};
const LType Red{psSolid, 1, 255, 0};

// Gives the width alone and drops the height. The tests use it as their yardstick, so expected
// widths follow the font that is really installed instead of fixed numbers.
double Width(const std::string& text, double size)
{
    double w = 0, h = 0;
    Text_Width_And_Height(text, Test_Font(), size, w, h, 1.0);
    return w;
}

// A text table of the rows in a box.
TZbTextTable* Table(TGPrime& doc, std::vector<std::pair<std::string, std::string>> rows, double x0, double y0,
                    double x1, double y1, bool title)
{
    // The factory takes its rows from the document's list and leaves the list empty, so each call
    // here has to add its rows first.
    for (const auto& [l, r] : rows)
        doc.TextTableList.Add(l, r);
    // The three line kinds are told apart in the recording by their style: border and title line
    // solid black, row dividers solid red, column divider dashed. Right justification 2 makes the
    // right texts end at the right edge.
    TZbTextTable* t = TZbObjectFactory::Save_Text_Table(&doc, 0, x0, y0, x1, y1,
                                                        {.Plot_Border = true,
                                                         .Border_Style = Black,
                                                         .Plot_Title = title,
                                                         .Title = "T",
                                                         .Plot_Horizontal_Dividers = true,
                                                         .Horizontal_Divider_Style = Red,
                                                         .Plot_Vertical_Dividers = true,
                                                         .Vertical_Divider_Style = LType{psDash, 1, 0, 0},
                                                         .Right_Justification = 2});
    // The font is set only after the table exists, and to the same face Width measures with. With
    // another face the divider and title checks would compare two different fonts.
    if (t)
        t->FFontName = Test_Font();
    return t;
}

// Builds a legend in a box of 20 by 100 with the given range, scheme and interval. The palette
// colours are small distinct numbers where a test must tell boxes apart: 2 for true, 1 for false,
// and 255 at the low end, which is also what a single-value legend shows.
TZbColorLegend* Color_Legend(TGPrime& doc, double zmin, double zmax, int scheme, double ci, bool descending)
{
    TZbColorLegend* l = TZbObjectFactory::Save_Color_Legend(&doc, 0, 0, 0, 20, 100, zmin, zmax,
                                                            {.Contour_Interval = ci,
                                                             .Rectangle_Style = Black,
                                                             .Tick_Style = Black,
                                                             .Manual_Decimals = true,
                                                             .Float_Format = true,
                                                             .Fill_Background = true,
                                                             .Descending = descending,
                                                             .Font_Name = Test_Font(),
                                                             .Layout = {.Plot_Border = true,
                                                                        .Border_Style = Black,
                                                                        .Title_Width = 60,
                                                                        .Cell_Width = 10,
                                                                        .Cell_Spacing = 2,
                                                                        .Left_Margin = 5,
                                                                        .Center_Margin = 5,
                                                                        .Right_Margin = 5},
                                                             .Palette = {.Color_Scheme = scheme,
                                                                         .Min_Color = 255,
                                                                         .Max_Color = 16711680,
                                                                         .MMM_Min_Color = 3,
                                                                         .MMM_Mid_Color = 4,
                                                                         .MMM_Max_Color = 5,
                                                                         .True_Color = 2,
                                                                         .False_Color = 1,
                                                                         .Cycles = 1}});
    // A legend fresh from Create holds -1.0 here. Setting the step by hand gives every test a
    // known start; the one that wants the fallback puts it back to 0.
    l->fLabelInterval = ci;
    return l;
}

// Adds up the area of all colours. Overlapping bands would raise the total above the bar's own
// area and gaps would lower it, so one number checks the whole cover.
double Sum(const std::map<TColor, double>& m)
{
    double s = 0;
    for (const auto& [c, a] : m) s += a;
    return s;
}

// X of the first point of a recorded segment.
double First_X(const std::string& segment) { return std::stod(segment.substr(segment.find(".00 (") + 5)); }

// Keeps the recorded order, so comparing the result with a list checks the drawing order as well
// as the positions.
std::vector<double> Ys(const std::vector<Recorded_Text>& texts)
{
    std::vector<double> out;
    for (const auto& t : texts) out.push_back(t.y);
    return out;
}

}  // namespace

// ------------------------------------------------------------------ text extents

TEST(TextExtents, MeasuresFollowTheRulesOfTheSpecialCases)
{
    double w0 = 0, h0 = 0, w1 = 0, h1 = 0;
    Text_Width_And_Height("Well", Test_Font(), 0, w0, h0, 1.0);
    Text_Width_And_Height("Well", Test_Font(), 1, w1, h1, 1.0);
    EXPECT_EQ(w0, w1);  // a height of 0 measures as 1
    EXPECT_EQ(h0, h1);

    // Script codes take no room and switch the face to the script-code font.
    EXPECT_EQ(Strip_Script_Codes("m%%^2 %%vx"), "m2 x");
    // The strip leaves "m2", which is then measured in Script_Code_Font although the test font was
    // asked for. Comparing with "m2" in the test font would therefore compare two faces.
    EXPECT_DOUBLE_EQ(Text_Width("m%%^2", Test_Font(), 10), Text_Width("m2", Script_Code_Font, 10));

    // An ampersand adds the width of one capital A to the font's own measure.
    QFont f(QString::fromStdString(Test_Font()));
    // The reference is measured at 256 pixels and scaled by 10 / 256. That holds to 1e-9 only
    // while advances grow in proportion to size, so hinting, which moves glyphs to whole pixels,
    // and kerning are both turned off.
    f.setPixelSize(256);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    const QFontMetricsF fm(f);
    EXPECT_NEAR(Width("a&b", 10), (fm.horizontalAdvance("a&b") + fm.horizontalAdvance("A")) * 10 / 256, 1e-9);
    // The counterpart without an ampersand: nothing is added, so the extra A above comes from the
    // ampersand alone.
    EXPECT_NEAR(Width("ab", 10), fm.horizontalAdvance("ab") * 10 / 256, 1e-9);

    // Vertical exaggeration halves the height of horizontal text, not its width.
    const Rectangle_Type r1 = Text_Bounding_Rectangle(10, Test_Font(), 90, 0, 0, "Well", {0, 0}, 1);
    const Rectangle_Type r2 = Text_Bounding_Rectangle(10, Test_Font(), 90, 0, 0, "Well", {0, 0}, 2);
    EXPECT_NEAR(r2.Get_Height(), r1.Get_Height() / 2, 1e-9);
    EXPECT_NEAR(r2.Get_Width(), r1.Get_Width(), 1e-9);
    EXPECT_EQ(Min_Of_4(3, -1, 2, 0), -1);
    EXPECT_EQ(Max_Of_4(3, -1, 2, 7), 7);
}

TEST(TextExtents, AnItemWithoutFontNameDrawsInArial)
{
    // A builder's pattern legend names no font: its captions must not fall to whatever face the
    // font system picks for an empty name (a symbol or math font draws them as glyph soup).
    EXPECT_EQ(Drawing_Face(""), "Arial");
    // A name made of blanks counts as no name, just like the empty one.
    EXPECT_EQ(Drawing_Face("  "), "Arial");
    EXPECT_EQ(Drawing_Face("Courier New"), "Courier New");
    EXPECT_DOUBLE_EQ(Text_Width("Lower Sandstone", "", 10), Text_Width("Lower Sandstone", "Arial", 10));
    // Row heights come from the cell metrics and widths from Text_Width. Both have to fall back to
    // the same face, or text fitted by one would not suit the other.
    const TText_Cell_Metrics none = Text_Cell_Metrics(""), arial = Text_Cell_Metrics("Arial");
    EXPECT_DOUBLE_EQ(none.Ascent, arial.Ascent);
    EXPECT_DOUBLE_EQ(none.Descent, arial.Descent);
}

// Fit_Text_Height takes the wanted height by reference and lowers it until the text fits. It never
// raises it, and its return value says whether the box had any room at all.
TEST(TextExtents, FittingShrinksToTheBoxAndRefusesABoxWithoutRoom)
{
    // The height 0.05 is already far below the box height of 1, so it is the width of 0.1 that
    // forces the shrinking here.
    double h = 0.05;
    ASSERT_TRUE(Fit_Text_Height("Borehole", 0.1, 1, h, Test_Font()));
    EXPECT_LT(h, 0.05);
    // The fit may land exactly on the box width, so a relative 1e-9 is left for rounding.
    EXPECT_LE(Width("Borehole", h), 0.1 * (1 + 1e-9));
    // There is room to spare in both directions, and the height stays exactly 2 instead of growing
    // to fill the box.
    double fits = 2;
    ASSERT_TRUE(Fit_Text_Height("B", 100, 100, fits, Test_Font()));
    EXPECT_EQ(fits, 2);
    // Zero and negative sizes are tried as width and then as height. A refused fit leaves the
    // caller's height alone, so a caller that ignores the result still holds its old value, here
    // 3.
    for (double w : {0.0, -1.0}) {
        double kept = 3;
        EXPECT_FALSE(Fit_Text_Height("B", w, 10, kept, Test_Font())) << w;
        EXPECT_EQ(kept, 3);
        EXPECT_FALSE(Fit_Text_Height("B", 10, w, kept, Test_Font())) << w;
    }
}

TEST(TextExtents, LinesInABoxAreRowsFromTheTop)
{
    TGPrime doc;
    TRecording_Object_Factory rec;
    std::vector<std::string> lines{"One", "", "Three", "Four"};
    Save_Text_Lines_In_Box(&doc, 0, 0, 0, 100, 30, lines, true, 0, 1.0);
    ASSERT_EQ(doc.Count(), 3);
    // The vector is rewritten in place: the empty line is dropped and the others get a blank on
    // each side. A caller that still needs the original lines has to pass a copy.
    EXPECT_EQ(lines, (std::vector<std::string>{" One ", " Three ", " Four "}));
    // The empty line is gone before the height is shared out, so three rows of 30 / 3 = 10 stand
    // with their centres at 25, 15 and 5. Counting four lines would give rows of 7.5.
    const double ys[] = {25, 15, 5};
    for (int i = 0; i < 3; ++i) {
        auto* t = dynamic_cast<TZbText*>(doc.Items(i));
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->GetVertex(0).Y, ys[i], 1e-12);
        EXPECT_EQ(t->GetVertex(0).X, 0);
        // The y values are row centres, so the text has to be anchored at its middle; any other
        // alignment would shift it out of its row.
        EXPECT_EQ(t->fVAlign, 1);
        EXPECT_EQ(t->Size(), dynamic_cast<TZbText*>(doc.Items(0))->Size());  // one height fits all
        // The text takes at most 0.8 of its row, which is 8 of the 10 units here and leaves some
        // space between the lines.
        EXPECT_LE(t->Size(), 0.8 * 10);
    }

    // The first three calls break one rule each and are answered by one message and no item. The
    // expected list also fixes the order of those messages.
    Zb_Messages m;
    std::vector<std::string> some{"a"};
    Save_Text_Lines_In_Box(&doc, 0, 10, 0, 0, 30, some, false, 0, 1.0);
    Save_Text_Lines_In_Box(&doc, 0, 0, 30, 10, 0, some, false, 0, 1.0);
    Save_Text_Lines_In_Box(&doc, 0, 0, 5, 10, 5, some, false, 0, 1.0);
    // Equal x values are not reported, unlike equal y values. The line is still added although its
    // fit is refused, which is why the count goes from 3 to 4 below.
    Save_Text_Lines_In_Box(&doc, 0, 0, 0, 0, 5, some, false, 1, 1.0);  // no width: the fit is refused
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Error: X_Min > X_Max", "Error: Y_min > Y_Max",
                                                 "Error: Y_Min = Y_Max"}));
    EXPECT_EQ(doc.Count(), 4);
}

// ------------------------------------------------------------------ text tables

TEST(TextTables, RowsDividersAndTitleOfABox)
{
    TGPrime doc;
    // The title takes a row of its own, so a height of 8 is shared by four rows of 2, with centres
    // at 7, 5, 3 and 1.
    TZbTextTable* t = Table(doc, {{"A", "BBBB"}, {"A", "BBBB"}, {"A", "BBBB"}}, 0, 0, 100, 8, true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(doc.TextTableList.Population(), 0);
    TRecording_Surface s;
    t->Draw(s);
    const auto texts = Texts_Of(s);
    // One title and three rows of two cells make seven texts. Each row is drawn left cell first,
    // so the odd indices 1, 3 and 5 are the left column.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, "T");
    EXPECT_EQ(texts[0].style, fsBold);
    EXPECT_NEAR(texts[0].y, 7, 1e-9);  // the top row of 2 units
    EXPECT_EQ(Ys({texts[1], texts[3], texts[5]}), (std::vector<double>{5, 3, 1}));

    const auto lines = s.Named("Plot_Segment");
    // The title's lower line, two row dividers, the column divider up to the title's line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Plot_Segment 0 SOLID/1/0/0.00 (0, 6) (100, 6)");
    EXPECT_EQ(lines[1], "Plot_Segment 0 SOLID/1/255/0.00 (0, 4) (100, 4)");
    EXPECT_EQ(lines[2], "Plot_Segment 0 SOLID/1/255/0.00 (0, 2) (100, 2)");
    // The divider stands in proportion to the padded widths of " A " and " BBBB ".
    const double m = Width(" A ", 2), o = Width(" BBBB ", 2);
    // The row height 2 used in both widths cancels out, because widths grow in proportion to size.
    // The place of the divider would be the same after the cell texts shrink together.
    const double xd = 100 * m / (m + o);
    // A coarse range that does not depend on the formula above: one padded letter against four
    // gives roughly a quarter of the width.
    EXPECT_GT(xd, 15);
    EXPECT_LT(xd, 35);
    // Text 0 is the title and text 1 the first left cell, so text 2 is the first right cell. Its x
    // is the right edge of the box, not the divider.
    const Recorded_Text divider_check = Parse_Text(s.Named("Plot_Text")[2]);
    EXPECT_EQ(divider_check.h, 2);  // right texts end at the right edge
    EXPECT_NEAR(divider_check.x, 100, 1e-9);
    EXPECT_NE(lines[3].find("DASH"), std::string::npos);
    // Skipping past ") (" reaches the x of the second point. The tolerance is wider than elsewhere
    // because the number has gone through the recorded text.
    EXPECT_NEAR(std::stod(lines[3].substr(lines[3].find(") (") + 3)), xd, 1e-6);
    EXPECT_NE(lines[3].find(", 0) ("), std::string::npos);
    // The divider runs from the bottom of the box at 0 to the title's lower line at 8 - 2 = 6 and
    // does not cut through the title.
    EXPECT_NE(lines[3].find(", 6)"), std::string::npos);
}

// A table that a command makes (the stereonet's statistics) is never left without a font: it
// takes the document's, or the program's without a drawing surface.
TEST(TextTables, AFactoryTableTakesTheDocumentFont)
{
    Zb2D_Object diagram(zbChart);
    diagram.VNSurface->Font.Name = Test_Font();
    TGPrime bare;
    // The first document has a drawing surface with a font to take, the second has none. The cast
    // gives both list entries the same pointer type, which the braces need.
    for (TGPrime* doc : {static_cast<TGPrime*>(&diagram), &bare}) {
        doc->TextTableList.Add("Rbar:", "0.9");
        // Called directly and not through the Table helper, because the helper sets the font
        // afterwards and would hide the factory's own choice.
        TZbTextTable* t = TZbObjectFactory::Save_Text_Table(doc, 0, 0, 0, 100, 8,
                                                            {.Plot_Border = true,
                                                             .Border_Style = Black,
                                                             .Horizontal_Divider_Style = Black,
                                                             .Vertical_Divider_Style = Black,
                                                             .Right_Justification = 2});
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FFontName, doc == &bare ? Application_Font_Name() : Test_Font());
        // The comparison above would also hold if both names were empty, so the name is checked by
        // itself.
        EXPECT_FALSE(t->FFontName.empty());
    }
}

TEST(TextTables, AlignmentsFillAndNarrowBoxes)
{
    TGPrime doc;
    // One row and no title means no row divider and no title line. The column divider is the
    // single segment, which makes reading segment 0 below unambiguous.
    TZbTextTable* t = Table(doc, {{"Left", "Right"}}, 0, 0, 50, 10, false);
    t->fLeftJustify = 2;
    TRecording_Surface s;
    t->Draw(s);
    const auto texts = Texts_Of(s);
    ASSERT_EQ(texts.size(), 2u);
    // The left texts end on the divider.
    EXPECT_EQ(texts[0].h, 2);
    ASSERT_EQ(s.Named("Plot_Segment").size(), 1u);
    EXPECT_NEAR(texts[0].x, First_X(s.Named("Plot_Segment")[0]), 1e-9);
    // Rules out a divider lying on the left edge, where the equality above would also hold.
    EXPECT_GT(texts[0].x, 0);

    // A fill without a border draws no background.
    t->fPlotBorder = false;
    TRecording_Surface nofill;
    t->Draw(nofill);
    EXPECT_TRUE(nofill.Named("Plot_Colorfill").empty());
    t->fPlotBorder = true;
    TRecording_Surface fill;
    t->Draw(fill);
    EXPECT_EQ(fill.Named("Plot_Colorfill").size(), 1u);

    // A box without width or height ends after its border instead of shrinking for ever.
    for (const Rectangle_Type& box : {New_Rectangle(5, 0, 5, 10), New_Rectangle(0, 3, 50, 3)}) {
        // Set_Corners takes left, top, right, bottom, so Y_Max goes before Y_Min. The first box
        // has no width (x from 5 to 5), the second no height (y from 3 to 3).
        t->Set_Corners(box.X_Min, box.Y_Max, box.X_Max, box.Y_Min);
        t->Update(1.0);
        TRecording_Surface flat;
        t->Draw(flat);
        EXPECT_TRUE(flat.Named("Plot_Text").empty());
    }
    // A title far wider than the box also ends.
    t->Set_Corners(0, 1e-9, 1e-9, 0);
    t->fPlotTitle = true;
    t->fTitle = "A very long title of a very small table";
    TRecording_Surface tiny;
    t->Draw(tiny);
    EXPECT_EQ(tiny.Named("Plot_Text").size(), 3u);
}

TEST(TextTables, TitleShrinksInStepsAndStartsTheCells)
{
    TGPrime doc;
    // Title and one row share the height of 20, so the title starts at a size of 10 in a box 10
    // wide and has to shrink.
    TZbTextTable* t = Table(doc, {{"a", "b"}}, 0, 0, 10, 20, true);
    t->fTitle = "A title much wider than its box";
    TRecording_Surface s;
    t->Draw(s);
    const auto texts = Texts_Of(s);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_LT(Width(t->fTitle, texts[0].size), 10);
    // One step back the title would not have fitted. Together with the check above, this shows the
    // loop stops at the first size that fits.
    EXPECT_GE(Width(t->fTitle, texts[0].size / 0.95), 10);
    // Each step multiplies the size by 0.95, so log(size / 10) / log(0.95) counts the steps and
    // has to be whole: three steps give 10 * 0.857375 = 8.57375, and the quotient is 3.
    const double steps = std::log(texts[0].size / 10) / std::log(0.95);
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    // The cells start from the size the title ended with and can only shrink further, so no cell
    // is larger than the title.
    EXPECT_LE(texts[1].size, texts[0].size);
}

TEST(TextTables, CornersStayInOrderAndClipToTheRectangle)
{
    TGPrime doc;
    // The x values are given in reverse, 10 before 0. The table still stores the upper left corner
    // as vertex 0 and the lower right as vertex 1, an order that drawing and clipping can rely on.
    TZbTextTable* t = Table(doc, {{"a", "b"}}, 10, 0, 0, 20, false);
    EXPECT_EQ(Point_Text(t->GetVertex(0)) + Point_Text(t->GetVertex(1)), "(0, 20)(10, 0)");
    // The drag distance is subtracted from the vertex: 10 - (-2) = 12.
    t->EndHandleDrag(-2, 0, 1);  // right edge 2 to the right
    EXPECT_EQ(t->GetVertex(1).X, 12);
    TClipVnz clip;
    clip.ClipRect = New_Rectangle(5, 5, 30, 30);
    // Clip cuts the stored corners themselves. The table (0, 20)(12, 0) against 5 to 30 keeps x
    // from 5 to 12 and y from 5 to 20, and a later Clip starts from that smaller box.
    ASSERT_TRUE(t->Clip(clip));
    EXPECT_EQ(Point_Text(t->GetVertex(0)) + Point_Text(t->GetVertex(1)), "(5, 20)(12, 5)");
    clip.ClipRect = New_Rectangle(50, 50, 60, 60);
    // Nothing of the table lies inside this rectangle, so Clip answers false and the corners are
    // not looked at again.
    EXPECT_FALSE(t->Clip(clip));
}

// ------------------------------------------------------------------ pattern and index legends

TEST(PatternLegends, SwatchesCaptionsAndTheSpacingCap)
{
    TGPrime doc;
    // With nothing in PatLegendList the factory returns null instead of an empty legend, so
    // callers have to test the result. This call must come before the items are added.
    EXPECT_EQ(TZbObjectFactory::Save_Pattern_Legend(&doc, 0, 0, 0, 100, 100,
                                                    {.Fill_Background = true,
                                                     .Plot_Patterns = true,
                                                     .Plot_Dividers = true,
                                                     .Table_Type = lttLith,
                                                     .Layout = {.Plot_Border = true,
                                                                .Border_Style = Black,
                                                                .Plot_Title = true,
                                                                .Title = "L",
                                                                .Title_Width = 60,
                                                                .Title_Height = 20,
                                                                .Cell_Width = 10,
                                                                .Cell_Spacing = 2,
                                                                .Left_Margin = 5,
                                                                .Center_Margin = 5,
                                                                .Right_Margin = 5}}),
              nullptr);
    // The first argument comes out as the swatch's fill: 0xFFFFFF is the 16777215 and 0xC0C0C0 the
    // 12632256 in the recorded calls. The blanks around "Sand" are there to show that captions are
    // drawn untrimmed.
    doc.PatLegendList.AddItem(0xFFFFFF, 0, 3, 2, 1, "  Sand ");
    doc.PatLegendList.AddItem(0xC0C0C0, 255, 9, 4, 2, "Clay");
    TZbPatternLegend* l = TZbObjectFactory::Save_Pattern_Legend(&doc, 0, 0, 0, 100, 100,
                                                                {.Fill_Background = true,
                                                                 .Plot_Patterns = true,
                                                                 .Plot_Dividers = true,
                                                                 .Table_Type = lttLith,
                                                                 .Layout = {.Plot_Border = true,
                                                                            .Border_Style = Black,
                                                                            .Title_Width = 60,
                                                                            .Cell_Width = 10,
                                                                            .Cell_Spacing = 12,
                                                                            .Left_Margin = 5,
                                                                            .Center_Margin = 5,
                                                                            .Right_Margin = 5}});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(doc.PatLegendList.Count(), 0);
    EXPECT_EQ(l->Items.Count(), 2);
    // The legend was made from a hand-filled list, so it does not keep the lttLith it was given.
    // RebuildData leaves the items of an unknown type alone; with the type kept, it would replace
    // them from the project table.
    EXPECT_EQ(l->fTableType, lttUnknown);
    l->FFontName = Test_Font();
    TRecording_Surface s;
    l->Draw(s);
    // Spacing 12 counts as 5: S = 5, rows M = (100 - 5 - 5) / 2 - 10 = 35.
    const auto fills = s.Named("Plot_Colorfill");
    ASSERT_EQ(fills.size(), 3u);  // the box and two swatches
    // The first swatch hangs S = 5 below the top, from 95 to 60. Twice the spacing follows, so the
    // second runs from 50 to 15 and ends 15 above the bottom.
    EXPECT_EQ(fills[1], "Plot_Colorfill 0 fill=16777215 opacity=100 (5, 60) (5, 95) (10, 95) (10, 60)");
    EXPECT_EQ(fills[2], "Plot_Colorfill 0 fill=12632256 opacity=100 (5, 15) (5, 50) (10, 50) (10, 15)");
    EXPECT_EQ(s.Named("Plot_Patternfill").size(), 2u);
    // Two items have one divider, halfway between the swatches at (60 + 50) / 2 = 55. None follows
    // the last item.
    EXPECT_EQ(s.Named("Plot_Segment"), std::vector<std::string>{"Plot_Segment 0 SOLID/1/0/0.00 (0, 55) (100, 55)"});
    const auto texts = Texts_Of(s);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "  Sand ");
    // Left margin 5, cell width 10 and centre margin 5 add up to the caption's x of 20.
    EXPECT_NEAR(texts[0].x, 20, 1e-9);
    EXPECT_NEAR(texts[0].y, 100 - 2.5 - 17.5, 1e-9);
    // The captions are one row and two spacings apart: 35 + 2 * 5 = 45.
    EXPECT_NEAR(texts[1].y, 100 - 2.5 - 17.5 - 45, 1e-9);

    // Without items nothing at all is drawn.
    l->Items.Clear();
    TRecording_Surface none;
    l->Draw(none);
    EXPECT_TRUE(none.Calls.empty());
}

TEST(PatternLegends, RebuildsFromTheProjectTypeTable)
{
    TZb_Project_Tables tables;
    std::string order;
    // The lambda notes the sort field it is asked for and has rows for lttStrat alone, so asking
    // with another kind would leave the legend empty.
    tables.Type_Units = [&](TLayerTrackType kind, const std::string& field) {
        order = field;
        return kind == lttStrat ? std::vector<TType_Unit_Row>{{"Top", 1, 2, 3, 4, 5}} : std::vector<TType_Unit_Row>{};
    };
    // The tables are shared by the whole program, so the old ones are kept and put back at the
    // end. The installed lambda also refers to the local string order and must not be called after
    // this test.
    const TZb_Project_Tables old = Set_Zb_Project_Tables(tables);
    TGPrime doc;
    auto* l = TZbBase::Create<TZbPatternLegend>(&doc, 0);
    // Create does not put the legend into the document's list, so the test has to own it.
    std::unique_ptr<TZbBase> owner(l);
    l->Items.AddItem(0, 0, 1, 1, 1, "Old");
    l->RebuildData();  // an unknown table type keeps the items
    EXPECT_EQ(l->Items.Count(), 1);
    l->fTableType = lttStrat;
    l->RebuildData();
    ASSERT_EQ(l->Items.Count(), 1);
    EXPECT_EQ(l->Items.Items(0).Caption, "Top");
    // The row's numbers 1 to 5 are all different, which shows that the pattern number is taken
    // from the third of them.
    EXPECT_EQ(l->Items.Items(0).Pattern.Number, 3);
    EXPECT_EQ(order, "Gvalue");
    // Sorting by Gvalue is the default, as the check above shows. The flag changes the field
    // passed to the query; the sorting itself is left to whoever supplies the rows.
    l->fSortByGValue = false;
    l->RebuildData();
    EXPECT_EQ(order, "Name");
    Set_Zb_Project_Tables(old);
}

TEST(IndexLegends, EachStyleDrawsItsCellsAndAnEmptyLegendItsFrame)
{
    TGPrime doc;
    // No stream at all and a stream without records are treated alike: both give null and no
    // legend.
    EXPECT_EQ(TZbObjectFactory::Save_Index_Legend(&doc, 0, 0, 0, 100, 100, nullptr, {},
                                                  {.Plot_Rectangles = true,
                                                   .Rectangle_Style = Black,
                                                   .Layout = {.Plot_Border = true,
                                                              .Border_Style = Black,
                                                              .Plot_Title = true,
                                                              .Title = "I",
                                                              .Title_Width = 60,
                                                              .Title_Height = 20,
                                                              .Cell_Width = 10,
                                                              .Cell_Spacing = 2,
                                                              .Left_Margin = 5,
                                                              .Center_Margin = 5,
                                                              .Right_Margin = 5}}),
              nullptr);
    TMemoryStream empty;
    EXPECT_EQ(TZbObjectFactory::Save_Index_Legend(&doc, 0, 0, 0, 100, 100, &empty, {},
                                                  {.Plot_Rectangles = true,
                                                   .Rectangle_Style = Black,
                                                   .Layout = {.Plot_Border = true,
                                                              .Border_Style = Black,
                                                              .Plot_Title = true,
                                                              .Title = "I",
                                                              .Title_Width = 60,
                                                              .Title_Height = 20,
                                                              .Cell_Width = 10,
                                                              .Cell_Spacing = 2,
                                                              .Left_Margin = 5,
                                                              .Center_Margin = 5,
                                                              .Right_Margin = 5}}),
              nullptr);
    TMemoryStream records;
    Index_Legend_Item r{};
    r.Pattern_Number = 7;
    r.Style = psDash;
    r.Width = 3;
    r.Color = 255;
    r.Pattern_Size = 2;
    r.Background = 65280;
    // The struct is written as raw bytes, so the stream has exactly its memory layout. Writing
    // leaves the position at the end, and the loop uses the stream four times without rewinding,
    // so reading cannot depend on that position.
    records.Write(&r, sizeof r);
    // One record serves all four styles, each using other fields of it: 7 is the pattern number in
    // style 2 and the symbol index in style 3. The cell spans x from 5 to 15 and y from 2 to 66,
    // so the line and the symbol sit at the middle height (2 + 66) / 2 = 34.
    const struct {
        int style;
        const char* call;
        std::string first;
    } cases[] = {
        {0, "Plot_Quad", "Plot_Quad 0 (5, 2) (5, 66) (15, 66) (15, 2) opacity=100 color=255"},
        {1, "Plot_Segment", "Plot_Segment 0 DASH/3/255/0.00 (5, 34) (15, 34)"},
        {2, "Plot_Patternfill", "Plot_Patternfill 0 7/2.00/65280/255/3 (5, 2) (5, 66) (15, 66) (15, 2) (5, 2)"},
        {3, "Plot_Symbol", "Plot_Symbol 0 (10, 34) SOLID/0/255/0.00 index=7 10x10 angle=0"},
    };
    for (const auto& c : cases) {
        // Title band 32 and spacing 2: one row M = 100 - 32 - 2 * 2 = 64 high, from 66 down to 2.
        TZbIndexLegend* l = TZbObjectFactory::Save_Index_Legend(&doc, 0, 0, 0, 100, 100, &records, {"Only"},
                                                                {.Index_Scheme = c.style,
                                                                 .Plot_Rectangles = true,
                                                                 .Rectangle_Style = Black,
                                                                 .Layout = {.Plot_Border = true,
                                                                            .Border_Style = Black,
                                                                            .Title = "I",
                                                                            .Title_Width = 60,
                                                                            .Title_Height = 32,
                                                                            .Cell_Width = 10,
                                                                            .Cell_Spacing = 2,
                                                                            .Left_Margin = 5,
                                                                            .Center_Margin = 5,
                                                                            .Right_Margin = 5}});
        ASSERT_NE(l, nullptr);
        // The layout above gives the title and its height but leaves the title switched off. Draw
        // reads the flag, so setting it here is enough to get the band of 32.
        l->fPlotTitle = true;
        l->FFontName = Test_Font();
        TRecording_Surface s;
        l->Draw(s);
        const auto calls = s.Named(c.call);
        ASSERT_FALSE(calls.empty()) << c.style;
        // The last call of that name is the cell's own; frame and title parts, which may use the
        // same call, are drawn before the cells.
        EXPECT_EQ(calls.back(), c.first) << c.style;
        const auto texts = Texts_Of(s);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, "Only");
        EXPECT_NEAR(texts.back().x, 20, 1e-9);
    }
    // No captions: border and title only.
    TZbIndexLegend* bare = dynamic_cast<TZbIndexLegend*>(doc.Last());
    // The item record stays in the legend and only the captions go, so it is the captions that
    // decide how many rows are drawn. Unlike an empty pattern legend, this one still shows its
    // frame and title.
    bare->Captions.clear();
    TRecording_Surface s;
    bare->Draw(s);
    EXPECT_EQ(s.Named("Plot_Line").size(), 1u);  // the border
    EXPECT_EQ(Text_Strings(s), std::vector<std::string>{"I"});
}

TEST(IndexLegends, EntriesComeFromTheProjectTableUnlessTheRecordHoldsThem)
{
    TZb_Project_Tables tables;
    // The match is exact in name and kind, so a lookup for another style's kind or another
    // spelling finds nothing.
    tables.Table_Exists = [](const std::string& name, const std::string& kind) {
        return name == "Wells" && kind == "SymbolIndex";
    };
    tables.Index_Rows = [](const std::string&, const std::string&) {
        TIndex_Table_Row a, b;
        a.Caption = "Oil";
        a.SymbolTypeId = 4;
        a.Color = 255;
        b.Caption = "Gas";
        b.SymbolTypeId = 5;
        return std::vector<TIndex_Table_Row>{a, b};
    };
    const TZb_Project_Tables old = Set_Zb_Project_Tables(tables);
    TGPrime doc;
    auto* l = TZbBase::Create<TZbIndexLegend>(&doc, 0);
    l->Set_Corners(0, 10, 10, 0);
    // From here the document holds the legend, so it is saved along with it and needs no owner of
    // its own.
    doc.AddItem(l);
    // The style has to be set before the name, because setting the name looks the table up at once
    // and the style decides the kind, here "SymbolIndex".
    l->fIndexStyle = 3;
    l->SetIndexFileName("Wells");
    ASSERT_EQ(l->Captions, (std::vector<std::string>{"Oil", "Gas"}));
    // In the symbol style the row's SymbolTypeId becomes the record's Pattern_Number, the same
    // field Draw uses as the symbol index.
    EXPECT_EQ(l->Item(0).Pattern_Number, 4);
    EXPECT_EQ(l->Item(0).Color, 255);
    l->SetIndexFileName("WELLS");  // the same name: nothing reloads
    // The changed caption serves as a marker: any reload from the table would bring back "Oil".
    l->Captions[0] = "Crude";
    l->SetIndexFileName("wells");
    EXPECT_EQ(l->Captions[0], "Crude");

    // Stored entries win; a record without them takes the table's.
    TMemoryStream ms(Saved_Bytes(doc));
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    // "Crude" exists in the saved entries alone; the table, which is still installed, would have
    // answered "Oil".
    EXPECT_EQ(dynamic_cast<TZbIndexLegend*>(back.Items(0))->Captions[0], "Crude");
    // Both lists are emptied so that the record carries no entries. Loading then has just the
    // saved table name to go by and fills the legend with "Oil" and "Gas".
    l->Captions.clear();
    l->IndexItems.Clear();
    TMemoryStream ms2(Saved_Bytes(doc));
    TGPrime back2;
    ASSERT_TRUE(back2.LoadFromStream(ms2));
    EXPECT_EQ(dynamic_cast<TZbIndexLegend*>(back2.Items(0))->Captions, (std::vector<std::string>{"Oil", "Gas"}));
    // Put back only after the second load, which still asks these tables for its rows.
    Set_Zb_Project_Tables(old);
}

TEST(Legends, TitleBandLinesAndTheirLimit)
{
    TGPrime doc;
    doc.PatLegendList.AddItem(0xFFFFFF, 0, 3, 2, 1, "Sand");
    // A "^" in the title starts a new line. No title height is given, so the band is 100 / 4 = 25
    // high and its line lies at 200 - 25 = 175.
    TZbPatternLegend* l = TZbObjectFactory::Save_Pattern_Legend(&doc, 0, 0, 0, 100, 200,
                                                                {.Layout = {.Plot_Border = true,
                                                                            .Border_Style = Black,
                                                                            .Plot_Title = true,
                                                                            .Title = "One^Two^Three",
                                                                            .Title_Width = 60,
                                                                            .Cell_Width = 10,
                                                                            .Cell_Spacing = 2,
                                                                            .Left_Margin = 5,
                                                                            .Center_Margin = 5,
                                                                            .Right_Margin = 5}});
    l->FFontName = Test_Font();
    TRecording_Surface s;
    l->Draw(s);
    // Title height 0 with a title: a band of a quarter of the width.
    EXPECT_EQ(s.Named("Plot_Segment")[0], "Plot_Segment 0 SOLID/1/0/0.00 (0, 175) (100, 175)");
    auto texts = Texts_Of(s);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "One");
    EXPECT_EQ(texts[2].text, "Three");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].h, 1);
        EXPECT_NEAR(texts[i].x, 50, 1e-9);
        EXPECT_EQ(texts[i].style, fsBold);
    }
    // Lines are 1.1 times the text size apart. With the first at 187.5 + size, the second stands
    // at 187.5 - 0.1 * size and the third at 187.5 - 1.2 * size.
    EXPECT_NEAR(texts[0].y - texts[1].y, 1.1 * texts[0].size, 1e-6);
    // The first line stands above the middle of the inset band by its size.
    EXPECT_NEAR(texts[0].y, 187.5 + texts[0].size, 1e-6);

    Zb_Messages m;
    // Of the thirteen parts the first eleven are drawn. Two are left out, and the message appears
    // twice.
    l->fTitle = "1^2^3^4^5^6^7^8^9^10^11^12^13";
    TRecording_Surface many;
    l->Draw(many);
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Error: Maximum lines (10) exceeded.",
                                                 "Error: Maximum lines (10) exceeded."}));
    texts = Texts_Of(many);
    EXPECT_EQ(texts.size(), 12u);  // eleven title lines and the caption
    EXPECT_EQ(texts[10].text, "11");

    // Nothing on a GIS surface.
    TRecording_Surface gis;
    // The flag belongs to the surface, so the same legend that has just been drawn in full leaves
    // no call here, not even its border.
    gis.GISPlot = true;
    l->Draw(gis);
    EXPECT_TRUE(gis.Calls.empty());
}

// ------------------------------------------------------------------ colour legends

TEST(ColorLegends, OneValueDrawsOneBoxWithItsLabel)
{
    TGPrime doc;
    // With equal ends there is no range to divide, so the bar becomes one box in the minimum
    // colour 255, and its label stands at the middle height (2 + 98) / 2 = 50.
    TZbColorLegend* l = Color_Legend(doc, 7, 7, 0, 10, true);
    l->fPrefix = "z=";
    l->fPostfix = " m";
    TRecording_Surface s;
    l->Draw(s);
    EXPECT_EQ(s.Named("Plot_Quad"), std::vector<std::string>{
                                        "Plot_Quad 0 (1, 2) (1, 98) (3, 98) (3, 2) opacity=100 color=255"});
    const auto texts = Texts_Of(s);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "z=7 m");
    EXPECT_EQ(texts[0].h, 1);
    EXPECT_NEAR(texts[0].x, 11.5, 1e-9);
    EXPECT_NEAR(texts[0].y, 50, 1e-6);
}

TEST(ColorLegends, LabelListsOfLinearAndLogarithmicRanges)
{
    {
        TGPrime doc;
        TZbColorLegend* l = Color_Legend(doc, 0, 20, 0, 5, true);
        // A label interval of 0 means "use the contour interval". Draw writes the 5 it chose back
        // into the field, so drawing changes the legend.
        l->fLabelInterval = 0;
        TRecording_Surface s;
        l->Draw(s);
        EXPECT_EQ(l->fLabelInterval, 5);
        EXPECT_EQ(Text_Strings(s), (std::vector<std::string>{"0", "5", "10", "15", "20"}));
        // Descending: the lowest value at the bottom of the bar.
        const auto texts = Texts_Of(s);
        EXPECT_LT(texts[0].y, texts[4].y);
        // The graded bar goes to the surface as one triangle list, not as one call for each band.
        EXPECT_EQ(s.Named("Plot_ColorCon_Triangles").size(), 1u);
    }
    {
        TGPrime doc;
        TZbColorLegend* l = Color_Legend(doc, 1, 1000, 0, 10, true);
        // On a logarithmic range there is one label for each power of ten. The interval of 10 set
        // by the helper is not used as a step, which would have given about a hundred labels.
        l->fLogarithmic = true;
        // This surface also keeps the area painted in each colour, which the cover check below
        // needs.
        Area_Surface s;
        l->Draw(s);
        EXPECT_EQ(Text_Strings(s), (std::vector<std::string>{"1", "10", "100", "1,000"}));
        const auto lists = s.Named("Plot_ColorCon_Triangles");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_NE(lists[0].find(" n=600 "), std::string::npos);  // 300 bands of two triangles
        const auto texts = Texts_Of(s);
        EXPECT_LT(texts[0].y, texts[3].y);
        // Every band lies in one interval: the bar is covered once.
        const double bar = (texts[3].y - texts[0].y) * 2;
        EXPECT_NEAR(Sum(s.Area), bar, 1e-6 * bar);
    }
}

TEST(ColorLegends, ManualLabelGrid)
{
    TGPrime doc;
    TZbColorLegend* l = Color_Legend(doc, 0, 100, 0, 5, true);
    l->fManual_Labs = true;
    l->fManual_Labs_Min = 0;
    l->fManual_Labs_Max = 100;
    // An interval of 0 gives no grid to step along, so no label is drawn at all.
    l->fManual_Labs_Interval = 0;
    TRecording_Surface none;
    l->Draw(none);
    EXPECT_TRUE(none.Named("Plot_Text").empty());
    l->fManual_Labs_Interval = 25;
    TRecording_Surface s;
    l->Draw(s);
    EXPECT_EQ(Text_Strings(s), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
    // A value passes if it lies on the grid within a small tolerance and between the two limits.
    // 125 and -25 are both multiples of 25 and fail purely because they lie outside 0 to 100.
    EXPECT_TRUE(l->Manual_Label_Passes(50 + 1e-9));
    EXPECT_FALSE(l->Manual_Label_Passes(125));
    EXPECT_FALSE(l->Manual_Label_Passes(-25));
}

TEST(ColorLegends, TableBoxesAndTrueFalseBoxes)
{
    TGPrime doc;
    TZbColorLegend* l = Color_Legend(doc, 0, 100, 3, 10, false);
    // Intervals 0 and 1 do not touch; every later pair does: still contiguous.
    l->CustomColors = {{0, 5, 1, true}, {6, 10, 2, true}, {10, 20, 3, true}};
    // With the flag down, Draw works with the intervals entered by hand here instead of fetching
    // new ones.
    l->DoCustomColorUpdate = false;
    TRecording_Surface s;
    l->Draw(s);
    EXPECT_EQ(s.Named("Plot_Quad").size(), 3u);
    // Contiguous ascending: the boundary labels, the closing one below the last box.
    EXPECT_EQ(Text_Strings(s), (std::vector<std::string>{"0", "5", "10", "20"}));
    // Joined intervals share labels, so three boxes had four: the first lower end, then each upper
    // end, which is why 5 appeared and 6 did not. Once 10 and 11 no longer meet, each box needs a
    // label with both its ends.
    l->CustomColors[2].Min = 11;  // a gap later: one range label per interval
    TRecording_Surface ranges;
    l->Draw(ranges);
    EXPECT_EQ(Text_Strings(ranges), (std::vector<std::string>{"0 - 5", "6 - 10", "11 - 20"}));

    // Scheme 2 ignores the idea of a range and draws two boxes, using the colours 2 for true and 1
    // for false from the helper.
    TZbColorLegend* b = Color_Legend(doc, 0, 1, 2, 1, true);
    TRecording_Surface tf;
    b->Draw(tf);
    EXPECT_EQ(Text_Strings(tf), (std::vector<std::string>{"True (1)", "False (0)"}));
    const auto quads = tf.Named("Plot_Quad");
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NE(quads[0].find("color=2"), std::string::npos);  // true colour on top
    EXPECT_NE(quads[1].find("color=1"), std::string::npos);
}

TEST(ColorLegends, SchemeAndTableSettersMarkTheColoursForUpdate)
{
    TZb_Project_Tables tables;
    // Only the name is compared, so the test does not depend on which kind the legend asks for.
    tables.Table_Exists = [](const std::string& name, const std::string&) { return name == "Known"; };
    const TZb_Project_Tables old = Set_Zb_Project_Tables(tables);
    TGPrime doc;
    auto* l = TZbBase::Create<TZbColorLegend>(&doc, 0);
    std::unique_ptr<TZbBase> owner(l);
    EXPECT_TRUE(l->fDescending);
    EXPECT_EQ(l->fLabelInterval, -1.0);
    // Choosing the scheme raises the flag. The known table must then lower it and the unknown one
    // raise it again, so each check sees a real change of state.
    l->SetColorScheme(3);
    EXPECT_TRUE(l->DoCustomColorUpdate);
    l->SetTableName("Known");
    EXPECT_FALSE(l->DoCustomColorUpdate);
    l->SetTableName("Unknown");
    EXPECT_TRUE(l->DoCustomColorUpdate);
    Set_Zb_Project_Tables(old);
    // Bold counts 1 and underline 2 in the legend's own code, so both together give 3, and 2 leads
    // back to underline alone.
    EXPECT_EQ(Legend_Font_Style_Code(fsBold | fsUnderline), 3);
    EXPECT_EQ(Legend_Font_Style(2), fsUnderline);
}

TEST(Legends, BoxesWithoutRoomEndTheirFittingLoops)
{
    TGPrime doc;
    doc.PatLegendList.AddItem(0xFFFFFF, 0, 3, 2, 1, "Sand");
    // The box has no width, from x = 5 to x = 5, but the list has an item, so a legend is still
    // made.
    TZbPatternLegend* p = TZbObjectFactory::Save_Pattern_Legend(&doc, 0, 5, 0, 5, 100,
                                                                {.Fill_Background = true,
                                                                 .Plot_Patterns = true,
                                                                 .Plot_Dividers = true,
                                                                 .Layout = {.Plot_Border = true,
                                                                            .Border_Style = Black,
                                                                            .Plot_Title = true,
                                                                            .Title = "Lithology",
                                                                            .Title_Width = 60,
                                                                            .Title_Height = 20,
                                                                            .Cell_Width = 10,
                                                                            .Cell_Spacing = 2,
                                                                            .Left_Margin = 5,
                                                                            .Center_Margin = 5,
                                                                            .Right_Margin = 5}});
    TZbColorLegend* c = Color_Legend(doc, 0, 100, 0, 10, true);
    // Both corners are the same point, so there is neither width nor height to fit the title or
    // labels into.
    c->Set_Corners(3, 0, 3, 0);  // a point
    c->fPlotTitle = true;
    c->fTitle = "Grades";
    c->Update(1.0);
    for (TZbBase* legend : {static_cast<TZbBase*>(p), static_cast<TZbBase*>(c)}) {
        // Returning from Draw is itself part of the check: a loop that shrinks text until it fits
        // a width of 0 would never end.
        TRecording_Surface s;
        legend->Draw(s);
        EXPECT_GE(s.Named("Plot_Line").size(), 1u) << legend->ClassName();  // the border is still drawn
        // Dividing by a zero width or height would show up as an infinite or undefined text size.
        // A legend that draws no text at all passes too.
        for (const Recorded_Text& t : Texts_Of(s))
            EXPECT_TRUE(std::isfinite(t.size)) << legend->ClassName();
    }
}
