// What the raster image, grid and date bar items draw on the recording surface, how the date bar
// writes its dates, and how rasters and grids are clipped.

#include "ItemTestSupport.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/ZbDateBar.h"
#include "plot2d/ZbGrid.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRaster.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

const LType Thin{psSolid, 1, 0, 0};
const LType Wide{psSolid, 2, 0, 0};

// Copies User_Format when built and puts it back through Set_User_Format when it goes out of
// scope. The destructor also runs when an ASSERT returns early, so a test that changes the formats
// cannot leave them changed for the tests after it.
class User_Format_Guard {
public:
    User_Format_Guard() : saved_(User_Format) {}
    ~User_Format_Guard() { Set_User_Format(saved_); }

private:
    TFormatSettings saved_;
};

std::vector<double> Xs(const std::vector<std::string>& lines)
{
    // "(x, y)" of the first point of each recorded line.
    std::vector<double> out;
    for (const std::string& l : lines) {
        const size_t p = l.find(") (") == std::string::npos ? l.rfind('(') : l.find('(', l.find("z="));
        out.push_back(std::stod(l.substr(p + 1)));
    }
    return out;
}

// Sets the corners and runs Update before the drawing fields are filled in. All four spacings get
// the same value s, and only the major vertical family is switched on; a test that wants the
// others sets their flags itself. fAutoIntervals is not touched here.
void Manual_Grid(TZbGrid& g, double x0, double y0, double x1, double y1, double s)
{
    g.Set_Corners(x0, y0, x1, y1);
    g.Update(1.0);
    g.fXMinorSpace = g.fXMajorSpace = g.fYMinorSpace = g.fYMajorSpace = s;
    g.fPlotMajorVert = true;
    // Major lines are two wide and minor lines one wide, so the style text in a recorded call
    // tells the two apart.
    g.fMajorVert = Wide;
    g.fMinorVert = Thin;
    g.fMinorHorz = Thin;
    g.fMajorHorz = Wide;
}

// A bar of length 100 along the X axis from start to end, dates 0 to range.
void Bar(TZbDatebar& b, const xy_type& from, const xy_type& to, double range)
{
    // The order of the vertices gives the bar its direction, and the label side follows from that:
    // going from (0, 0) to (100, 0) the right-hand side lies below the axis, going back from (100,
    // 0) to (0, 0) it lies above.
    b.AddVertex(from);
    b.AddVertex(to);
    // This Update runs before the dates, font and sizes are set, so the hit and update tests call
    // Update once more after this helper.
    b.Update(1.0);
    b.fDate1 = 0;
    b.fDate2 = range;
    b.fLineType = Thin;
    b.fFontName = "DejaVu Sans";
    b.fCharSize = 1.5;
    b.fTitleCharSize = 2;
    b.fTickSize = 1;
    b.fTitle = "Time";
    b.fTitleParallel = true;
    b.fLabelsRight = true;
    b.fTickStyle = 1;
    b.fTickInterval = diDay;
    // With a tick every 10 days, a range of 730 makes 73 steps and so 74 ticks. The yearly labels
    // count 365 days each, which makes 2 steps and 3 labels for the same range. An increment of 0
    // switches its series off.
    b.fTickInc = 10;
    b.fLabelInterval = diYear;
    b.fLabelInc = 1;
    b.fDateFormat = dfCustom;
    b.fCustomFormat = "yyyy-mm-dd";
    b.SetVisible(true);
}

QImage Red(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    return img;
}

}  // namespace

// ---------------------------------------------------------------- grid

TEST(GridDraw, LinesLieOnMultiplesOfTheSpacing)
{
    // Positions are multiples counted from zero, not from lo: -25..5 by 10 starts at -20, and 3..9
    // by 10 holds none because the next multiple is 10. A multiple that falls on an end of the
    // range belongs to it, as 0 and 1 do in 0..1 by 0.25.
    const struct {
        double lo, hi, s;
        std::vector<double> at;
    } cases[] = {
        {0, 95, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {3, 9, 10, {}},
        {-25, 5, 10, {-20, -10, 0}},
        {12, 31, 10, {20, 30}},
        {0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}},
        {0, 10, 0, {}},   // no spacing: no lines rather than no end
        {0, 10, -2, {}},
        {0, 10, 1e-300, {}},  // far below the range: left out rather than endless
        // Multiples beyond what a double counts one by one: left out as well.
        {1e17, 1e17 + 16, 0.3, {}},
        {1e300, 1e300, 1e-10, {}},
    };
    // The vectors are compared exactly, which works because the multiples of 10 and of 0.25 used
    // here have exact double values. Near 1e17 neighbouring doubles lie 16 apart, so adding 0.3
    // there would not move a position at all.
    for (const auto& c : cases)
        EXPECT_EQ(TZbGrid::Line_Positions(c.lo, c.hi, c.s), c.at) << c.lo << ".." << c.hi << " by " << c.s;
}

TEST(GridDraw, FamiliesInOrderWithTheirStyles)
{
    TZbGrid g;
    Manual_Grid(g, 0, 0, 20, 10, 10);
    // Halving only the minor spacings gives minor verticals at 0, 5, 10, 15 and 20 and minor
    // horizontals at 0, 5 and 10, while the majors stay on the multiples of 10.
    g.fXMinorSpace = 5;
    g.fYMinorSpace = 5;
    g.fPlotMinorVert = g.fPlotMinorHorz = g.fPlotMajorHorz = true;
    TRecording_Surface s;
    g.Draw(s);
    const std::string thin = Thin.AsString(), wide = Wide.AsString();
    const std::vector<std::string> expected{
        // minor vertical, top to bottom
        "Plot_Line 0 " + thin + " z=0 (0, 10) (0, 0)", "Plot_Line 0 " + thin + " z=0 (5, 10) (5, 0)",
        "Plot_Line 0 " + thin + " z=0 (10, 10) (10, 0)", "Plot_Line 0 " + thin + " z=0 (15, 10) (15, 0)",
        "Plot_Line 0 " + thin + " z=0 (20, 10) (20, 0)",
        // major vertical
        "Plot_Line 0 " + wide + " z=0 (0, 10) (0, 0)", "Plot_Line 0 " + wide + " z=0 (10, 10) (10, 0)",
        "Plot_Line 0 " + wide + " z=0 (20, 10) (20, 0)",
        // minor horizontal, left to right
        "Plot_Line 0 " + thin + " z=0 (0, 0) (20, 0)", "Plot_Line 0 " + thin + " z=0 (0, 5) (20, 5)",
        "Plot_Line 0 " + thin + " z=0 (0, 10) (20, 10)",
        // major horizontal
        "Plot_Line 0 " + wide + " z=0 (0, 0) (20, 0)", "Plot_Line 0 " + wide + " z=0 (0, 10) (20, 10)"};
    // Comparing the whole list makes the order part of the check. Within each direction the minor
    // family comes before the major one, so where both share a position, such as x = 10, the wide
    // line is drawn after the thin one.
    EXPECT_EQ(s.Calls, expected);

    // Families switched off draw nothing.
    g.fPlotMinorVert = g.fPlotMajorVert = g.fPlotMinorHorz = false;
    TRecording_Surface s2;
    g.Draw(s2);
    // What remains are the major horizontals at y = 0 and y = 10.
    EXPECT_EQ(s2.Calls.size(), 2u);
}

TEST(GridDraw, AutomaticSpacingsComeFromTheRange)
{
    // 0..100 in 50 steps is 2: minor 2 and major 10; 0..10 in 50 steps is 0.2: minor 0.2, major 1.
    TZbGrid g;
    // A manual spacing of 1000 has only the multiple 0 inside either range, so each family would
    // draw a single line if the stored spacings were used. The larger counts below can only come
    // from the automatic ones.
    Manual_Grid(g, 0, 0, 100, 10, 1000);
    g.fAutoIntervals = true;
    g.fPlotMinorVert = true;
    g.fPlotMinorHorz = true;
    g.fPlotMajorHorz = true;
    TRecording_Surface s;
    g.Draw(s);
    const std::string thin = Thin.AsString(), wide = Wide.AsString();
    int minor_v = 0, major_v = 0, minor_h = 0, major_h = 0;
    for (const std::string& c : s.Calls) {
        // A horizontal line runs from x = 0 to x = 100, so both numbers must appear, with 0 in the
        // first point. Either test alone would also accept a vertical: the one at x = 0 starts
        // with "z=0 (0, " and the one at x = 100 contains "(100, ".
        const bool horizontal = c.find("(100, ") != std::string::npos && c.find("z=0 (0, ") != std::string::npos &&
                                c.rfind("(100, ") > c.find("z=0 (0, ");
        const bool is_thin = c.find(thin) != std::string::npos;
        if (horizontal)
            (is_thin ? minor_h : major_h)++;
        else
            (is_thin ? minor_v : major_v)++;
    }
    // Both ends of the range carry a line, so 100 / 2 gives 50 steps and 51 lines, and 100 / 10
    // gives 11. The Y range reaches the same counts with 10 / 0.2 and 10 / 1.
    EXPECT_EQ(minor_v, 51);
    EXPECT_EQ(major_v, 11);
    EXPECT_EQ(minor_h, 51);
    EXPECT_EQ(major_h, 11);
    // Nothing was changed in the item.
    EXPECT_EQ(g.fXMinorSpace, 1000);
}

TEST(GridDraw, EmptyGridDrawsNothing)
{
    // A family is switched on and has a valid spacing, but no corners are set, so the missing
    // extent is the reason that no line appears.
    TZbGrid g;
    g.fPlotMajorVert = true;
    g.fXMajorSpace = 1;
    TRecording_Surface s;
    g.Draw(s);
    EXPECT_TRUE(s.Calls.empty());
}

TEST(GridClip, RectangleLeavesTwoCornersAndSpacingsConvert)
{
    TGPrime doc;
    TZbGrid* g = TZbObjectFactory::Save_Grid(&doc, 0, 0, 100, 0, 50,
                                             {.X_Minor_Spacing = 5,
                                              .X_Major_Spacing = 10,
                                              .Y_Minor_Spacing = 5,
                                              .Y_Major_Spacing = 10,
                                              .Plot_Major_Horizontal = true,
                                              .Plot_Minor_Horizontal = true,
                                              .Plot_Major_Vertical = true,
                                              .Plot_Minor_Vertical = true,
                                              .X_Minor_Style = Thin,
                                              .X_Major_Style = Wide,
                                              .Y_Minor_Style = Thin,
                                              .Y_Major_Style = Wide});
    g->Update(1.0);
    TClipVnz clip;
    // The arguments are the X range and then the Y range. Cutting 0..100 by 0..50 with 40..200 by
    // -10..20 leaves 40..100 by 0..20, which is the corner pair expected below.
    ASSERT_TRUE(clip.SetAndVerifyClip(40, 200, -10, 20, g->Bounds()));
    ASSERT_TRUE(g->Clip(clip));
    EXPECT_EQ(g->Count(), 2);
    EXPECT_EQ(Point_Text(g->GetVertex(0)) + Point_Text(g->GetVertex(1)), "(40, 0)(100, 20)");

    // X spacings convert as widths, Y spacings as heights.
    struct Stretch : TGConvert {
        // X and Y are stretched by different factors, so a spacing sent through the wrong
        // conversion shows up: the X spacings 5 and 10 become 10 and 20, the Y spacings 5 and 10
        // become 50 and 100.
        bool ConvertXYArray(TXYArray& xy) override
        {
            for (xy_type& p : xy)
                p = {2 * p.X, 10 * p.Y};
            return true;
        }
        bool ConvertWidth(double& w) override { return w *= 2, true; }
        bool ConvertHeight(double& h) override { return h *= 10, true; }
    } stretch;
    g->ConvertCoords(stretch);
    EXPECT_EQ(Point_Text(g->GetVertex(0)) + Point_Text(g->GetVertex(1)), "(80, 0)(200, 200)");
    EXPECT_EQ(g->fXMinorSpace, 10);
    EXPECT_EQ(g->fXMajorSpace, 20);
    EXPECT_EQ(g->fYMinorSpace, 50);
    EXPECT_EQ(g->fYMajorSpace, 100);
}

// ---------------------------------------------------------------- date bar

TEST(DatebarText, DatesInEachFormat)
{
    User_Format_Guard guard;
    TFormatSettings f = User_Format;
    f.ShortDateFormat = "M/d/yyyy";
    f.LongDateFormat = "dddd, MMMM d, yyyy";
    f.ShortTimeFormat = "h:mm AP";
    f.LongTimeFormat = "h:mm:ss AP";
    // These separators differ from the characters in the patterns above. The named formats keep
    // the / and : written in their own patterns, as in 3/15/2023 and 1:30 PM, while the custom
    // pattern replaces them, giving 15.03.2023 and 13h30.
    f.DateSeparator = ".";
    f.TimeSeparator = "h";
    Set_User_Format(f);
    TZbDatebar b;
    // The whole part counts days from 30 December 1899 and the fraction is the part of the day:
    // 13.5 / 24 = 0.5625. The sum has an exact double value, so the minutes do not suffer from
    // rounding.
    const TDateTime t = 45000 + 13.5 / 24;  // 15 March 2023, 13:30
    const struct {
        TDateFormats format;
        std::string custom, text;
    } cases[] = {
        {dfShortDate, "", "3/15/2023"},
        {dfShortDateTime, "", "3/15/2023 1:30 PM"},
        {dfLongDate, "", "Wednesday, March 15, 2023"},
        {dfLongDateTime, "", "Wednesday, March 15, 2023 1:30:00 PM"},
        {dfShortTime, "", "1:30 PM"},
        {dfLongTime, "", "1:30:00 PM"},
        // The custom pattern: month is m, minute n (or m after an hour); / and : are the user's
        // separators; quoted text stays.
        {dfCustom, "dd/mm/yyyy", "15.03.2023"},
        {dfCustom, "yyyy-mm-dd hh:nn", "2023-03-15 13h30"},
        {dfCustom, "h:mm am/pm", "1h30 PM"},
        {dfCustom, "ddd d mmm yy", "Wed 15 Mar 23"},
        {dfCustom, "'Week of' mmmm", "Week of March"},
    };
    for (const auto& c : cases) {
        b.fCustomFormat = c.custom;
        EXPECT_EQ(b.DateToString(c.format, t), c.text) << c.format << " " << c.custom;
    }
    // The locale's patterns as the option window puts them in the custom pattern.
    EXPECT_EQ(Date_Format_Pattern(dfShortDate), "m/d/yyyy");
    // The user's time pattern writes minutes as mm and the half of the day as AP; the custom
    // notation needs nn and am/pm, so the pattern is translated and not merely copied.
    EXPECT_EQ(Date_Format_Pattern(dfShortDateTime), "m/d/yyyy h:nn am/pm");
    b.fCustomFormat = Date_Format_Pattern(dfLongDate);
    EXPECT_EQ(b.DateToString(dfCustom, t), "Wednesday, March 15, 2023");
}

TEST(DatebarDraw, LabelsEveryYearOf365Days)
{
    TZbDatebar b;
    // 730 days at 365 per label make two steps, which puts labels at 0, 50 and 100 along the bar.
    Bar(b, {0, 0}, {100, 0}, 730);
    b.fTickInc = 0;  // labels only
    b.fLabelsParallel = true;
    TRecording_Surface s;
    b.Draw(s);
    ASSERT_EQ(s.Named("Plot_Line").size(), 1u);
    EXPECT_EQ(s.Calls[0], "Plot_Line 0 " + Thin.AsString() + " z=0 (0, 0) (100, 0)");
    const auto texts = s.Named("Plot_Text");
    ASSERT_EQ(texts.size(), 4u);  // three labels and the title
    const char* dates[] = {"1899-12-30", "1900-12-30", "1901-12-30"};
    // The labels are recorded in date order, with the title after them. Day 0 is 1899-12-30, and
    // since 1900 has no leap day, 365 days later is the same day of the next year.
    for (int k = 0; k < 3; ++k) {
        const Recorded_Text t = Parse_Text(texts[static_cast<size_t>(k)]);
        EXPECT_EQ(t.text, dates[k]);
        EXPECT_NEAR(t.x, 50.0 * k, 1e-9);
        EXPECT_NEAR(t.y, -1, 1e-9);  // one tick length on the label side (right of east is south)
        EXPECT_EQ(t.h, 1);
        EXPECT_EQ(t.v, 0);  // hanging below the anchor
        EXPECT_NEAR(t.size, 1.5, 1e-9);
        // The space after the number keeps a longer value, such as 90.5, from matching.
        EXPECT_NE(texts[static_cast<size_t>(k)].find("angle=90 "), std::string::npos);
    }
    const Recorded_Text title = Parse_Text(texts[3]);
    EXPECT_EQ(title.text, "Time");
    EXPECT_NEAR(title.x, 50, 1e-9);
    EXPECT_LT(title.y, -1);  // beyond the labels
    EXPECT_NEAR(title.size, 2, 1e-9);
    // The bounds hold the axis and every text.
    EXPECT_LT(b.Bounds().Y_Min, -1);
    // This holds exactly when X_Min is at or below 0, so a label centred on the start point may
    // widen the bounds to the left.
    EXPECT_EQ(b.Bounds().X_Min, std::min(0.0, b.Bounds().X_Min));
}

TEST(DatebarDraw, CountsOverTheDateRange)
{
    // Ticks every 10 days, labels every year, over a bar of length 100. Equal dates or coinciding
    // vertices give no step count: the axis and the title only, and bounds that stay finite.
    const struct {
        // The range is in days. Ticks divide it by 10 and labels by 365, so 365 days give 36.5
        // tick steps but exactly one label step, with labels at both ends.
        double range;
        xy_type to;
        size_t ticks;
        std::vector<double> label_x;
    } cases[] = {
        {0, {100, 0}, 0, {}},
        {365, {100, 0}, 37, {0, 100}},         // 36.5 steps round to 36
        {730, {100, 0}, 74, {0, 50, 100}},
        {730, {0, 0}, 0, {}},
    };
    for (const auto& c : cases) {
        TGPrime doc;
        auto* b = TZbBase::Create<TZbDatebar>(&doc, 0);
        doc.Add(b);
        Bar(*b, {0, 0}, {100, 0}, c.range);
        // The helper always builds a bar of length 100; moving the second vertex afterwards is
        // what makes the two ends coincide in the last case.
        b->SetVertex(1, c.to);  // as a file or the option window may leave it
        b->Update(1.0);
        TRecording_Surface s;
        b->Draw(s);
        EXPECT_EQ(s.Named("Plot_Line").size(), c.ticks + 1) << c.range;
        const auto texts = Texts_Of(s);
        ASSERT_EQ(texts.size(), c.label_x.size() + 1) << c.range;  // the labels and the title
        for (size_t k = 0; k < c.label_x.size(); ++k)
            EXPECT_NEAR(texts[k].x, c.label_x[k], 1e-9) << c.range;
        // The document's header bounds are checked as well because Update on an item in a document
        // widens them. A division by a zero length or range would otherwise carry an infinite or
        // undefined value into the document.
        for (const Rectangle_Type& r : {b->Bounds(), doc.Header().GetBounds()})
            EXPECT_TRUE(std::isfinite(r.X_Min) && std::isfinite(r.X_Max) && std::isfinite(r.Y_Min) &&
                        std::isfinite(r.Y_Max))
                << c.range;
    }
}

TEST(DatebarDraw, TickCountsRoundHalfToEven)
{
    // The step count is the range divided by 10 days, rounded, and there is one more tick than
    // steps: 3.6 and 3.5 both round to 4 and give 5 ticks, while 2.5 rounds down to 2 and gives 3.
    const struct {
        double steps;
        size_t ticks;
    } cases[] = {{3.6, 5}, {3.5, 5}, {2.5, 3}, {4, 5}};
    for (const auto& c : cases) {
        TZbDatebar b;
        Bar(b, {0, 0}, {100, 0}, c.steps * 10);
        b.fLabelInc = 0;
        TRecording_Surface s;
        b.Draw(s);
        const auto lines = s.Named("Plot_Line");
        ASSERT_EQ(lines.size(), c.ticks + 1) << c.steps;
        // The last tick lies at step N, beyond the end when the range was rounded up.
        const double n = static_cast<double>(c.ticks - 1);
        // Rounding changes the number of ticks but not their distance, which stays 100 / steps.
        // With 3.5 steps the last tick lies at 100 * 4 / 3.5, about 114.3; with 2.5 steps it lies
        // at 80, short of the end.
        EXPECT_NE(lines.back().find("(" + Point_Text({100 * n / c.steps, 0}).substr(1)), std::string::npos)
            << lines.back();
    }
}

TEST(DatebarDraw, TickStylesAndLabelOffsets)
{
    const struct {
        int style;
        std::string tick;  // the tick at the start point
        double label_y;
    } cases[] = {
        {0, "", -1},
        {1, "(0, 0) (0, 1)", -1},   // opposite the labels
        {2, "(0, 0) (0, -1)", -2},  // on the label side; labels two tick lengths away
        {3, "(0, -1) (0, 1)", -2},
    };
    for (const auto& c : cases) {
        TZbDatebar b;
        Bar(b, {0, 0}, {100, 0}, 730);
        b.fTickStyle = c.style;
        // 365 days per tick over 730 days give three ticks, so four lines are recorded with the
        // axis first and the tick at the start point in lines[1].
        b.fTickInc = 365;
        TRecording_Surface s;
        b.Draw(s);
        const auto lines = s.Named("Plot_Line");
        if (c.tick.empty())
            EXPECT_EQ(lines.size(), 1u);
        else {
            ASSERT_EQ(lines.size(), 4u) << c.style;
            EXPECT_NE(lines[1].find(c.tick), std::string::npos) << lines[1];
        }
        EXPECT_NEAR(Parse_Text(s.Named("Plot_Text")[0]).y, c.label_y, 1e-9) << c.style;
    }
}

TEST(DatebarDraw, EastToWestLabelsReadLeftToRight)
{
    TZbDatebar b;
    // The bar runs westward, an azimuth of 270. Text along that direction would be upside down, so
    // the labels are turned by 180 to 90, and their vertical alignment changes from 0 to 2 because
    // they now stand above the axis.
    Bar(b, {100, 0}, {0, 0}, 730);
    b.fLabelsParallel = true;
    TRecording_Surface s;
    b.Draw(s);
    const auto texts = s.Named("Plot_Text");
    ASSERT_EQ(texts.size(), 4u);
    const Recorded_Text first = Parse_Text(texts[0]);
    EXPECT_NE(texts[0].find("angle=90 "), std::string::npos) << texts[0];
    EXPECT_EQ(first.v, 2);  // baseline on the anchor
    EXPECT_NEAR(first.x, 100, 1e-9);
    EXPECT_NEAR(first.y, 1, 1e-9);  // right of westward is north
    // The title is not turned as the labels are: it keeps the axis direction of 270.
    EXPECT_NE(texts[3].find("angle=270 "), std::string::npos) << texts[3];
    EXPECT_EQ(Parse_Text(texts[3]).v, 2);
}

TEST(DatebarDraw, PerpendicularAlignments)
{
    // Perpendicular text points to the azimuth plus 90 on the right side and minus 90 on the left.
    // A result that would read upside down is turned by 180, and the alignment changes from 0 to 2
    // with it, so the text still runs away from the axis.
    const struct {
        bool right;
        xy_type to;
        int label_h;
        int angle;
    } cases[] = {
        {true, {100, 0}, 0, 180},   // east, labels right: az 90 or less -> left
        {true, {0, -100}, 2, 90},   // south, az 180: above 90 -> right; 270 less 180
        {false, {100, 0}, 0, 0},    // east, labels left: 90 or more -> left
        {false, {100, 100}, 2, 135},  // north-east (45): below 90 -> right; -45 into 315 less 180
    };
    for (const auto& c : cases) {
        TZbDatebar b;
        Bar(b, {0, 0}, c.to, 730);
        b.fLabelsRight = c.right;
        b.fLabelsParallel = false;
        TRecording_Surface s;
        b.Draw(s);
        const auto texts = s.Named("Plot_Text");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(Parse_Text(texts[0]).h, c.label_h) << texts[0];
        EXPECT_EQ(Parse_Text(texts[0]).v, 1);
        EXPECT_NE(texts[0].find("angle=" + std::to_string(c.angle) + " "), std::string::npos) << texts[0];
    }
}

TEST(DatebarHit, NearTheAxisOnly)
{
    TGPrime doc;
    // The reach is half a unit, so a point 0.3 above the axis hits and one 0.8 above it misses. It
    // also limits the ends: (101, 0) lies on the axis line but a full unit past the last vertex.
    doc.Hit_Distance = 0.5;
    auto* b = TZbBase::Create<TZbDatebar>(&doc, 0);
    Bar(*b, {0, 0}, {100, 0}, 730);
    doc.Add(b);
    b->Update(1.0);
    EXPECT_TRUE(b->Hit(50, 0.3));
    EXPECT_FALSE(b->Hit(50, 0.8));
    EXPECT_FALSE(b->Hit(50, -1.5));  // on a label
    EXPECT_FALSE(b->Hit(101, 0));
    b->SetVisible(false);
    EXPECT_FALSE(b->Hit(50, 0));
}

TEST(DatebarUpdate, BoundsHoldTheTextsAndTheDocumentGrows)
{
    TGPrime doc;
    auto* b = TZbBase::Create<TZbDatebar>(&doc, 0);
    Bar(*b, {0, 0}, {100, 0}, 730);
    doc.Add(b);
    b->Update(1.0);
    // The labels start one tick length below the axis and the title lies beyond them, so bounds
    // taken from the two vertices alone, with Y_Min at 0, would fail here.
    EXPECT_LT(b->Bounds().Y_Min, -2);
    EXPECT_LE(doc.Header().GetBounds().Y_Min, b->Bounds().Y_Min);
}

TEST(DatebarUpdate, OnADxfExportTheBoundsStayTheVertexBox)
{
    struct Dxf_Surface : TRecording_Surface {
        bool Is_Dxf_Surface() const override { return true; }
    };
    struct Exporting_Document : TGPrime {
        Dxf_Surface surface;
        // The method is const but hands out a surface that can be drawn on, hence the cast. The
        // surface is a member of the document and lives exactly as long as it does.
        TVNSurface* Drawing_Surface() const override { return const_cast<Dxf_Surface*>(&surface); }
    } doc;
    auto* b = TZbBase::Create<TZbDatebar>(&doc, 0);
    // The bar slopes, so its vertex box has a height of its own. Labels and title would push the
    // bounds outside that box; exact equality shows that they are left out.
    Bar(*b, {0, 0}, {100, 10}, 730);
    doc.Add(b);
    b->Update(1.0);
    EXPECT_EQ(b->Bounds().X_Min, 0);
    EXPECT_EQ(b->Bounds().Y_Min, 0);
    EXPECT_EQ(b->Bounds().X_Max, 100);
    EXPECT_EQ(b->Bounds().Y_Max, 10);
}

// ---------------------------------------------------------------- raster

TEST(RasterDraw, PictureCutAndBorder)
{
    TGPrime doc;
    TMemoryStream png(Png_Bytes(Red(8, 6)));
    // The numbers are left, bottom, right and top; the item keeps the upper-left corner first and
    // the lower-right second. A clipping rectangle whose Left is -1 counts as not set and stands
    // for the whole picture.
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(&doc, 0, "a.png", 0, 0, 10, 5, &png,
                                                   {.Clipping_Rectangle = TRect{-1, 0, 100, 100},
                                                    .Border = true,
                                                    .Border_Style = Wide,
                                                    .Stretch = false,
                                                    .Opacity = 60});
    ASSERT_NE(r, nullptr);
    r->Update(1.0);
    {
        TRecording_Surface s;
        r->Draw(s);
        // The picture is drawn before its border, so the border lies on top. The border is one
        // line through five points, the last repeating the first to close the frame.
        const std::vector<std::string> expected{
            "Plot_Raster 0 (0, 5) (10, 0) 8x6 stretch=false opacity=60 transparent=-1",
            "Plot_Line 0 " + Wide.AsString() + " z=0 (0, 0) (0, 5) (10, 5) (10, 0) (0, 0)"};
        EXPECT_EQ(s.Calls, expected);
    }
    // A cut: from (max(0, Left), Top), no larger than the picture.
    const struct {
        TRect rect;
        const char* size;
    } cuts[] = {{{2, 1, 5, 4}, "3x3"}, {{-3, 0, 20, 4}, "8x4"}, {{6, 2, 7, 30}, "1x6"}};
    r->fBorder = false;
    r->fClipped = true;
    r->fStretch = true;
    for (const auto& c : cuts) {
        // The first rectangle is 5 - 2 by 4 - 1 pixels. In the second the width of 23 is limited
        // to the picture's 8, and in the third the height of 28 is limited to its 6.
        r->fClippingRect = c.rect;
        TRecording_Surface s;
        r->Draw(s);
        ASSERT_EQ(s.Calls.size(), 1u);
        EXPECT_NE(s.Calls[0].find(std::string(" ") + c.size + " stretch=true"), std::string::npos) << s.Calls[0];
    }
    // Not on GIS exports, not without a picture.
    TRecording_Surface gis;
    gis.GISPlot = true;
    r->Draw(gis);
    EXPECT_TRUE(gis.Calls.empty());
    r->raster.reset();
    TRecording_Surface none;
    r->Draw(none);
    EXPECT_TRUE(none.Calls.empty());
}

TEST(RasterClip, RectangleCutsThePixelRectangle)
{
    TGPrime doc;
    TMemoryStream png(Png_Bytes(Red(10, 10)));
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "a.png", 0, 0, 10, 10, &png,
        {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border = true, .Border_Style = Wide});
    r->Update(1.0);
    TClipVnz inside;
    // The region covers the picture on all sides. Clip then still returns true, since the item is
    // kept, but leaves the pixel rectangle and the corners alone.
    ASSERT_TRUE(inside.SetAndVerifyClip(-5, 20, -5, 20, r->Bounds()));
    ASSERT_TRUE(r->Clip(inside));
    EXPECT_FALSE(r->fClipped);  // held whole: unchanged

    TClipVnz cut;
    // One pixel covers one unit here. The region keeps x from 5 to 10 and y from 0 to 8; rows
    // count downward from y = 10, so the new top edge at y = 8 is row 2 and the pixel rectangle
    // becomes 5, 2, 10, 10.
    ASSERT_TRUE(cut.SetAndVerifyClip(5, 20, -5, 8, r->Bounds()));
    ASSERT_TRUE(r->Clip(cut));
    EXPECT_TRUE(r->fClipped);
    EXPECT_EQ(r->fClippingRect, (TRect{5, 2, 10, 10}));
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(5, 8)(10, 0)");
    EXPECT_TRUE(r->fBorder);

    // A second cut works on the pixel rectangle already cut: 2.5 of 5 units is 2.5 of 5 pixels,
    // rounded half to even.
    TClipVnz again;
    ASSERT_TRUE(again.SetAndVerifyClip(7.5, 20, -5, 20, r->Bounds()));
    ASSERT_TRUE(r->Clip(again));
    // The 2.5 pixels round to 2 and are added to the old left edge of 5, which gives 7; the top
    // stays at 2.
    EXPECT_EQ(r->fClippingRect, (TRect{7, 2, 10, 10}));

    TClipVnz away;
    EXPECT_FALSE(away.SetAndVerifyClip(50, 60, 50, 60, r->Bounds()));
    // The region does not touch the picture, so SetAndVerifyClip already refuses it. Setting
    // ClipRect by hand lets the test reach the item's own Clip, which must also report that
    // nothing is left.
    away.ClipRect = New_Rectangle(50, 50, 60, 60);
    EXPECT_FALSE(r->Clip(away));
}

TEST(RasterClip, PolygonMasksThePixelsOutside)
{
    TGPrime doc;
    QImage img = Red(10, 10);
    img.setPixel(1, 8, qRgb(255, 0, 255));  // magenta inside the polygon
    TMemoryStream png(Png_Bytes(img));
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "a.png", 0, 0, 10, 10, &png,
        {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border = true, .Border_Style = Wide});
    r->Update(1.0);
    TClipVnz clip;
    clip.clipping_region_style = 3;
    ASSERT_TRUE(clip.Set_Polygon(TXYArray{{0, 0}, {10, 0}, {0, 10}}));
    clip.ClipRect = New_Rectangle(0, 0, 10, 10);
    ASSERT_TRUE(r->Clip(clip));
    // Pixel (i, j) has its centre at (i + 0.5, 9.5 - j): inside the triangle when i < j.
    EXPECT_EQ(r->raster->pixel(0, 9), qRgb(255, 0, 0));
    // The centre of this pixel is (2.5, 2.5), well below the slanted edge x + y = 10. Pixel (7, 2)
    // has its centre at (7.5, 7.5), beyond that edge, and takes the mask colour.
    EXPECT_EQ(r->raster->pixel(2, 7), qRgb(255, 0, 0));
    EXPECT_EQ(r->raster->pixel(9, 0), qRgb(255, 0, 255));
    EXPECT_EQ(r->raster->pixel(7, 2), qRgb(255, 0, 255));
    // Magenta marks the masked pixels, so a pixel inside that already had this colour would vanish
    // with them. Its red is lowered by one, from 255 to 254, which keeps it visible.
    EXPECT_EQ(r->raster->pixel(1, 8), qRgb(254, 0, 255));
    EXPECT_EQ(r->fTransparentColor, 0xFF00FF);
    // The border would trace the rectangle and not the polygon, and it is switched off; a
    // rectangular clip keeps it.
    EXPECT_FALSE(r->fBorder);
    EXPECT_TRUE(r->fClipped);
    EXPECT_EQ(r->fClippingRect, (TRect{0, 0, 10, 10}));

    // With a transparent colour of its own the mask takes that colour.
    TMemoryStream png2(Png_Bytes(Red(10, 10)));
    TZbRaster* g = TZbObjectFactory::Save_Raster_B(&doc, 0, "a.png", 0, 0, 10, 10, &png2,
                                                   {.Clipping_Rectangle = TRect{-1, 0, 100, 100},
                                                    .Border = true,
                                                    .Border_Style = Wide,
                                                    .Transparent_Color = 0x00FF00});
    g->Update(1.0);
    ASSERT_TRUE(g->Clip(clip));
    EXPECT_EQ(g->raster->pixel(9, 0), qRgb(0, 255, 0));
    EXPECT_EQ(g->fTransparentColor, 0x00FF00);
}

TEST(RasterHandles, CornerDragKeepsTheCornerOrder)
{
    TGPrime doc;
    TMemoryStream png(Png_Bytes(Red(4, 4)));
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "a.png", 0, 0, 10, 10, &png,
        {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border = true, .Border_Style = Wide});
    // Handle 2 (lower right) dragged past the upper-left corner.
    r->EndHandleDrag(15, -15, 2);
    // The drag distance is subtracted from the corner: (10, 0) less (15, -15) is (-5, 15). That
    // point lies left of and above the other corner (0, 10), so the two change places to keep the
    // upper-left corner first.
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(-5, 15)(0, 10)");
    // Handle 0 now means the corner at (-5, 15), because the first drag exchanged the two: -5 less
    // -1 is -4, and 15 less 2 is 13.
    r->EndHandleDrag(-1, 2, 0);
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(-4, 13)(0, 10)");
}
