// The labelled axes round a 2D map, through the map extras' adder: the grid lines step by their
// intervals across the grown area, the axes of the switched-on sides carry the converted values,
// the outer border encloses what the axes drew, an area beside the diagram is reported (and
// asked about outside batch runs), and what cannot be drawn is refused with the extras' warning.

#include "compilers/landsurvey/Labeled_Axes.h"

#include "compilers/common/Diagram_Extras.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbScalebar.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor White = 0xFFFFFF;

class Labeled_Axes : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        saved = Set_Diagram_Extra(TDiagram_Extra::Axis_Labels, [](const TDiagram_Extra_Request& r) {
            TLabeled_Axes_Compiler c;
            c.Zb2D = r.Diagram;
            return c.Process(static_cast<std::uint32_t>(r.Command));
        });
    }
    void TearDown() override
    {
        map.reset();
        Set_Dialog_Responder(nullptr);
        Set_Dialog_Batch_Mode(false);
        Set_Diagram_Extra(TDiagram_Extra::Axis_Labels, std::move(saved));
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    // A map whose only item is the rectangle of that extent, with PERI2D holding Keys.
    void Open(const std::string& Keys, double X0, double Y0, double X1, double Y1)
    {
        Open_Project("[PERI2D]\n" + Keys);
        map = std::make_unique<Zb2D_Object>(zbMap);
        Rectangle_Type box{};
        box.X_Min = X0, box.Y_Min = Y0, box.X_Max = X1, box.Y_Max = Y1;
        TZbObjectFactory::Save_Rectangle(map.get(), map->LayerNumber("Data"), Default_LType, box, {.Pattern_Size = 1});
        map->Update_Header();
    }
    template <class T>
    std::vector<T*> On_Layer(const std::string& Layer)
    {
        std::vector<T*> out;
        std::int64_t id = -1;
        for (int i = 0; i < map->Header().LayerCount(); ++i)
            if (map->Header().GetLayerName(i) == Layer) id = map->Header().GetLayerID(i);
        for (int i = 0; i < map->Count(); ++i)
            if (TZbBase* item = map->Items(i); item && item->LayerID() == id)
                if (T* t = dynamic_cast<T*>(item)) out.push_back(t);
        return out;
    }

    std::unique_ptr<Zb2D_Object> map;
    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TDiagram_Extra_Compiler saved;
};

const std::string Grid = "Perimeter Annotation.Border.Grid";
const std::string Scalebars = "Perimeter Annotation.Border.Scalebars";
const std::string Outer_Border = "Perimeter Annotation.Border.Outer_Border";

TEST(Labeled_Axes_Dividers, AreTheMultiplesWithinTheRange)
{
    struct TCase {
        double low, high, interval;
        std::vector<double> expected;
    };
    const TCase cases[] = {
        {1050, 1480, 100, {1100, 1200, 1300, 1400}},
        {-120, 30, 50, {-100, -50, 0}},
        {1000, 1300, 100, {1000, 1100, 1200, 1300}},                          // both ends drawn
        {4400000, 4400500, 100, {4400000, 4400100, 4400200, 4400300, 4400400, 4400500}},  // no drift far out
        {10, 20, 50, {}},
        {0, 100, 0, {}},
        {0, 100, -10, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Divider_Positions(c.low, c.high, c.interval), c.expected) << c.low << " " << c.high << " " << c.interval;
}

// The diagram spans X -120..30 and Y 1050..1480; minor lines come first, then the major ones.
TEST_F(Labeled_Axes, DividersStepAcrossTheAreaGrownByItsMargins)
{
    struct TCase {
        const char* name;
        std::string keys;
        std::vector<double> ys, xs;  // in drawing order
        double y0, y1;               // the grown area's Y range
    };
    const std::string majors = "BORDER_HORIZONTAL_DIVIDERS=1\nBORDER_VERTICAL_DIVIDERS=1\nBORDER_Y_MAJOR=100\n"
                               "BORDER_X_MAJOR=50\nBORDER_Y_MINOR=200\nBORDER_X_MINOR=100\n";
    const TCase cases[] = {
        {"majors", majors, {1100, 1200, 1300, 1400}, {-100, -50, 0}, 1050, 1480},
        {"minor too", majors + "BORDER_PLOT_MINOR=1\n", {1200, 1400, 1100, 1200, 1300, 1400}, {-100, 0, -100, -50, 0},
         1050, 1480},
        // Half the width (150) above and below.
        {"margins", majors + "LABEL_SIZE_SCHEME=1\nBORDER_VERT_MARGIN=50\n", {1000, 1100, 1200, 1300, 1400, 1500},
         {-100, -50, 0}, 975, 1555},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.keys, -120, 1050, 30, 1480);
        ASSERT_TRUE(Add_Axis_Labels(*map, 842));
        std::vector<double> ys, xs;
        for (TZbLine* l : On_Layer<TZbLine>(Grid)) {
            const xy_type a = l->GetVertex(0), b = l->GetVertex(1);
            if (a.Y == b.Y) {
                ys.push_back(a.Y);
                EXPECT_DOUBLE_EQ(a.X, -120);
                EXPECT_DOUBLE_EQ(b.X, 30);
            } else {
                xs.push_back(a.X);
                EXPECT_DOUBLE_EQ(a.Y, c.y0);
                EXPECT_DOUBLE_EQ(b.Y, c.y1);
            }
        }
        EXPECT_EQ(ys, c.ys);
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(Labeled_Axes, AxesOfTheSwitchedOnSidesCarryConvertedValuesInsideTheOuterBorder)
{
    Open("BORDER_PLOT_WEST_AXIS=1\nBORDER_PLOT_SOUTH_AXIS=1\nCONVERT=1\n"
         "BORDER_PLOT_WESTERN_TITLE=1\nBORDER_WESTERN_TITLE=Northing\nBORDER_SOUTHERN_TITLE=Easting\n"
         "BORDER_PLOT_WESTERN_LABELS=1\nBORDER_PLOT_SOUTHERN_LABELS=1\nBORDER_DECIMAL_PLACES=2\n"
         "BORDER_TICK_LABEL_SIZE=2\nBORDER_TICK_SIZE=1\nBORDER_TITLE_SIZE=3\nBORDER_PLOT_PERIMETER=1\n",
         1000, 2000, 1400, 2300);
    ASSERT_TRUE(Add_Axis_Labels(*map, 842));
    const std::vector<TZbScalebar*> bars = On_Layer<TZbScalebar>(Scalebars);
    ASSERT_EQ(bars.size(), 2u) << "west and south only";
    const double ft = 3.2808399;
    struct TExpected {
        xy_type from, to;
        double v1, v2;
        bool labels_right;
        const char* title;
    };
    const TExpected expected[] = {{{1000, 2000}, {1000, 2300}, 2000 * ft, 2300 * ft, false, "Northing"},
                                  {{1000, 2000}, {1400, 2000}, 1000 * ft, 1400 * ft, true, ""}};
    for (int i = 0; i < 2; ++i) {
        const TZbScalebar& b = *bars[static_cast<size_t>(i)];
        const TExpected& e = expected[i];
        EXPECT_EQ(b.GetVertex(0).X, e.from.X);
        EXPECT_EQ(b.GetVertex(0).Y, e.from.Y);
        EXPECT_EQ(b.GetVertex(1).X, e.to.X);
        EXPECT_EQ(b.GetVertex(1).Y, e.to.Y);
        EXPECT_DOUBLE_EQ(b.fValue1, e.v1);
        EXPECT_DOUBLE_EQ(b.fValue2, e.v2);
        EXPECT_EQ(b.fLabelsRight, e.labels_right);
        EXPECT_EQ(b.fTitle, e.title) << "a title is written only when its switch is on";
        EXPECT_TRUE(b.fPlotLabels);
        EXPECT_TRUE(b.fManualDecimals);
        EXPECT_EQ(b.fDecimals, 2);
        EXPECT_DOUBLE_EQ(b.fHostDiagonal, 500);
        EXPECT_DOUBLE_EQ(b.fCharSize, 10);
    }
    EXPECT_TRUE(On_Layer<TZbLine>(Grid).empty()) << "dividers are off";
    const std::vector<TZbRectangle*> border = On_Layer<TZbRectangle>(Outer_Border);
    ASSERT_EQ(border.size(), 1u);
    const Rectangle_Type r = border[0]->Bounds();
    for (const TZbScalebar* b : bars) {
        const Rectangle_Type in = b->Bounds();
        EXPECT_LT(r.X_Min, in.X_Min);
        EXPECT_LT(r.Y_Min, in.Y_Min);
        EXPECT_GT(r.X_Max, in.X_Max);
        EXPECT_GT(r.Y_Max, in.Y_Max);
    }
    EXPECT_LT(r.X_Min, 1000 - 2.4) << "the labels lie left of the west axis";
}

class Answer_Cancel : public IDialogResponder {
public:
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        asked.push_back(q);
        return {mrCancel};
    }
    std::vector<TDialogQuestion> asked;
};

// The diagram (0..100, 0..50) lies 200 units west of the manual area (300..400, 0..50).
TEST_F(Labeled_Axes, AnAreaBesideTheDiagramIsReportedAndAskedAboutOutsideBatchRuns)
{
    const std::string keys = "BORDER_DIMENSIONING=2\nBORDER_X_MIN=300\nBORDER_X_MAX=400\nBORDER_Y_MIN=0\n"
                             "BORDER_Y_MAX=50\nBORDER_PLOT_WEST_AXIS=1\n";
    const std::vector<std::string> report{"Warning: Diagram is outside area to be annotated.",
                                          "   Diagram is 200.0 units West of annotation area.",
                                          "   Diagram Dimensions:",
                                          "      Xmin: 0.0   Ymin: 0.0",
                                          "      Xmax: 100.0   Ymax: 50.0",
                                          "   Annotation Area Dimensions:",
                                          "      Xmin: 300.0   Ymin: 0.0",
                                          "      Xmax: 400.0   Ymax: 50.0"};
    Open(keys, 0, 0, 100, 50);
    Answer_Cancel cancel;
    Set_Dialog_Responder(&cancel);
    EXPECT_FALSE(Add_Axis_Labels(*map, 842));
    ASSERT_EQ(cancel.asked.size(), 1u);
    EXPECT_EQ(cancel.asked[0].Caption, "WARNING!");
    EXPECT_EQ(cancel.asked[0].DlgType, mtWarning);
    EXPECT_EQ(cancel.asked[0].Text,
              "Diagram to be annotated is outside specified annotation area.\n\r\n\rYour annotation dimensions are "
              "set to Manual.  Please check these dimensions relative to the data that is being annotated.\n\r\n\r"
              "More details about this error have been listed within the Execution History panel.\n\r\n\r"
              "Press Cancel to abort.");
    std::vector<std::string> expected = report;
    expected.push_back("Annotation terminated by user.");
    expected.push_back("Warning: Unable to add axis labels.");
    EXPECT_EQ(log.Lines, expected);
    EXPECT_TRUE(On_Layer<TZbScalebar>(Scalebars).empty());

    // In batch mode nobody is asked and the axis is drawn over the area anyway.
    log.Lines.clear();
    Set_Dialog_Batch_Mode(true);
    EXPECT_TRUE(Add_Axis_Labels(*map, 842));
    EXPECT_EQ(cancel.asked.size(), 1u);
    EXPECT_EQ(log.Lines, report);
    const std::vector<TZbScalebar*> bars = On_Layer<TZbScalebar>(Scalebars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetVertex(0).X, 300);
}

TEST_F(Labeled_Axes, AFlatDiagramFailsAndABlankAreaDrawsNothing)
{
    Open("BORDER_PLOT_WEST_AXIS=1\n", 0, 0, 100, 0);
    EXPECT_FALSE(Add_Axis_Labels(*map, 842));
    EXPECT_TRUE(log.Has("Error: Annotation terminated - Width or Height of diagram to be annotated is zero."));
    EXPECT_TRUE(log.Has("Warning: Unable to add axis labels."));

    log.Lines.clear();
    Open("BORDER_PLOT_WEST_AXIS=1\nBORDER_DIMENSIONING=2\nBORDER_X_MIN=50\nBORDER_X_MAX=50\nBORDER_Y_MAX=100\n", 0, 0,
         100, 100);
    EXPECT_TRUE(Add_Axis_Labels(*map, 842));
    EXPECT_EQ(log.Lines,
              std::vector<std::string>{"Error: Unable to add perimeter annotation because diagram is blank."});
    EXPECT_TRUE(On_Layer<TZbScalebar>(Scalebars).empty());
}

// Dividers that cannot step forward would never reach the end of the area, and other
// dimensionings have no area: both are refused before anything is drawn.
TEST_F(Labeled_Axes, RefusesDividersWithoutAPositiveIntervalAndUnknownDimensionings)
{
    struct TCase {
        const char* name;
        std::string keys;
    };
    const TCase cases[] = {
        {"zero Y major", "BORDER_HORIZONTAL_DIVIDERS=1\nBORDER_Y_MAJOR=0\nBORDER_X_MAJOR=10\n"},
        {"negative X major", "BORDER_VERTICAL_DIVIDERS=1\nBORDER_X_MAJOR=-10\nBORDER_Y_MAJOR=10\n"},
        {"zero minor", "BORDER_HORIZONTAL_DIVIDERS=1\nBORDER_PLOT_MINOR=1\nBORDER_Y_MAJOR=10\nBORDER_Y_MINOR=0\n"},
        {"dimensioning 3", "BORDER_DIMENSIONING=3\n"},
        {"dimensioning -1", "BORDER_DIMENSIONING=-1\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        Open(c.keys + "BORDER_PLOT_WEST_AXIS=1\n", 0, 0, 100, 100);
        EXPECT_FALSE(Add_Axis_Labels(*map, 842));
        EXPECT_EQ(log.Lines, std::vector<std::string>{"Warning: Unable to add axis labels."});
        EXPECT_EQ(map->Count(), 1) << "only the diagram's own rectangle";
    }
    // A minor interval of 0 does not matter while minor lines are off.
    log.Lines.clear();
    Open("BORDER_HORIZONTAL_DIVIDERS=1\nBORDER_Y_MAJOR=50\nBORDER_Y_MINOR=0\n", 0, 0, 100, 100);
    EXPECT_TRUE(Add_Axis_Labels(*map, 842));
    EXPECT_EQ(On_Layer<TZbLine>(Grid).size(), 3u);
}

}  // namespace
