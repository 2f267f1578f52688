// The variogram editor's file and cancel flag, and the variogram matrix document, on a small
// hand-made variography.
#include "modelling/Vario_Edit.h"
#include "modelling/Vario_Matrix.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "modelling/GeoStat_Core.h"
#include "platform/DialogScript.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

namespace {

// Checks variogram settings files, slider and ellipse arithmetic, the editor's cancel flag and the
// drawn variogram matrix against a small made-up variography. Fill builds the TGeoStat through
// Add_Lag, which appends a record to Lag_Stream and raises total_lags with it, so the two stay in
// step. The drawing tests create a TRecording_Object_Factory before the matrix is drawn, then read
// positions, texts and line types back out of the recorded calls with Args and Texts. The project
// is opened before drawing, because its VARIO settings decide which models get rows. The fixture
// resets the cancel flag and number format that the tests share.
void Add_Lag(TGeoStat& gs, double azimuth, double distance, double variance)
{
    Lag_Type l;
    l.Azimuth = azimuth;
    l.Distance = distance;
    l.Variance = variance;
    l.Population = 10;
    gs.Lag_Stream.Write(&l, sizeof l);
    ++gs.total_lags;
}

// Lags at 0 and 90 degrees out to distance 10, variance 0..4; a spherical model of range 6.
void Fill(TGeoStat& gs, double spacing)
{
    gs.Spoke_Spacing = spacing;
    gs.Spoke_Tolerance = 10;
    gs.Distance_Increment = 2;
    gs.Distance_Tolerance = 1;
    gs.Cutoff_Distance = 10;
    // Ten lags in all, five per direction: k = 1 gives distance 2 and variance 0.8, k = 5 gives
    // distance 10 and variance 4.
    for (double az : {0.0, 90.0})
        for (int k = 1; k <= 5; ++k) Add_Lag(gs, az, 2.0 * k, 0.8 * k);
    // Set by hand to the extremes of the loop above; change them together with its 0.8 * k.
    gs.min_lag_variance = 0.8;
    gs.max_lag_variance = 4;
    for (int i = 0; i < 8; ++i) {
        TVariogram_Rec& v = gs.Variograms[static_cast<std::size_t>(i)];
        // Values after the name are nugget, sill, major and minor direction, then major and minor
        // range. Range 6 stays below the farthest lag, which the range marker test relies on.
        v = TVariogram_Rec{TGeoStat::Variogram_Names[i], 0.1, 4, 0, 90, 6, 6, 0.9};
    }
    gs.best_variogram = 6;
}

// Splits a recorded call such as "F(1, 22)" into "1" and "22". The last ')' is taken as the end,
// so parentheses inside a text survive, but a text containing ", " would be cut and shift the
// later indexes.
std::vector<std::string> Args(const std::string& call)
{
    std::vector<std::string> out;
    const std::size_t open = call.find('('), close = call.rfind(')');
    std::string inner = call.substr(open + 1, close - open - 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = inner.find(", ", start);
        // The last argument has no comma after it, so the npos count takes the rest of the string.
        out.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    return out;
}

struct TText_At {
    double X, Y;
    std::string Text;
};

std::vector<TText_At> Texts(const TRecording_Object_Factory& rec)
{
    std::vector<TText_At> out;
    for (const std::string& c : rec.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = Args(c);
        // Arguments 1 and 2 are the position and 10 is the text; the substr strips the quote at
        // either end.
        out.push_back({std::stod(a[1]), std::stod(a[2]), a[10].substr(1, a[10].size() - 2)});
    }
    return out;
}

class Vario : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        saved_format = User_Format;
        // Expected strings such as "30.0" and "33.3" depend on the number format, so it is pinned
        // here and put back in TearDown.
        Set_User_Format(Fixed_Format);
        // The flag is global and outlives a test: left true, it would make Edit_Variogram return
        // false without asking.
        Variogram_Cancelled = false;
    }
    void TearDown() override
    {
        Variogram_Cancelled = false;
        Set_User_Format(saved_format);
        Settings_Env::TearDown();
    }
    // Draws Fill's data under the given project settings and returns the texts in drawing order.
    // The checks inside are EXPECT because gtest's ASSERT macros need a function returning void.
    std::vector<TText_At> Matrix_Texts(const std::string& ini, double spacing, TRecording_Object_Factory& rec)
    {
        Open_Project(ini);
        TGeoStat gs;
        Fill(gs, spacing);
        TVarioMatrix m;
        EXPECT_TRUE(m.Create_Matrix_Diagram(New_Rectangle(0, 0, 20, 10), gs));
        EXPECT_TRUE(m.Zb2D);
        return Texts(rec);
    }
    TFormatSettings saved_format;
};

}  // namespace

TEST_F(Vario, SettingsFileReloadsToItsWrittenValues)
{
    TGeoStat gs;
    Fill(gs, 30);
    // More decimals than the file keeps, so the rounding shows: 33.33 is written as 33.3 and 7.891
    // as 7.89.
    gs.Variograms[6] = TVariogram_Rec{"Spherical With Nugget", 0.123, 3.456, 33.33, 123.33, 7.891, 2.345, 0.5};
    const std::string file = tmp.dir() + "vario.txt";
    Save_Variogram_Settings(file, 6, gs.Variograms[6]);
    TText_Lines lines;
    ASSERT_TRUE(Load_Text_List(file, &lines));
    const TText_Lines expected{"6 <--- Type of variogram.", "33.3 <--- Major Axis Direction.",
                               "7.89 <--- Major Axis Range.", "2.35 <--- Minor Axis Range.", "0.12 <--- Nugget.",
                               "3.46 <--- Sill."};
    EXPECT_EQ(lines, expected);

    // Wipes the record so that the values checked below can come only from the file. The minor
    // direction gets 55 because the file has no line for it and loading must leave it alone.
    gs.Variograms[6] = TVariogram_Rec{"Spherical With Nugget", 0, 0, 0, 55, 0, 0, 0};
    TVariogram_Settings v{};
    ASSERT_TRUE(Load_Variogram_Settings(file, v));
    int type = 0;
    ASSERT_TRUE(Apply_Variogram_Settings(gs, v, type));
    EXPECT_EQ(type, 6);
    const TVariogram_Rec& r = gs.Variograms[6];
    EXPECT_DOUBLE_EQ(r.major_direction, 33.3);
    EXPECT_DOUBLE_EQ(r.major_range, 7.89);
    EXPECT_DOUBLE_EQ(r.minor_range, 2.35);
    EXPECT_DOUBLE_EQ(r.nugget, 0.12);
    EXPECT_DOUBLE_EQ(r.relative_sill, 3.46);
    EXPECT_DOUBLE_EQ(r.minor_direction, 55);  // kept
}

TEST_F(Vario, SettingsFileThatDoesNotReadChangesNothing)
{
    struct Case {
        const char* text;
        bool reads;
        int type;
    };
    // The first case also shows the type being rounded, 3.6 to 4, and 20 arriving as the third
    // number, the major range.
    const Case cases[] = {
        {"3.6 <--- Type\n10\n\n  20  x\n\t1\n0.5\n2\n", true, 4},  // blank lines skipped, the word up to a blank
        {"1\n2\n3\n4\n5\n", false, 0},                              // five numbers
        {"1\n2\nabc\n4\n5\n6\n", false, 0},
        {"9\n2\n3\n4\n5\n6\n", false, 0},  // no such type
    };
    for (const Case& c : cases) {
        const std::string file = tmp.dir() + "case.txt";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before it is loaded. Binary mode keeps the line ends as typed.
        std::ofstream(file, std::ios::binary) << c.text;
        TGeoStat gs;
        Fill(gs, 30);
        const TVariogram_Array before = gs.Variograms;
        TVariogram_Settings v{};
        int type = 0;
        // Loading and applying count as one step: a file that fails to load never reaches Apply,
        // and type keeps its 0.
        const bool ok = Load_Variogram_Settings(file, v) && Apply_Variogram_Settings(gs, v, type);
        EXPECT_EQ(ok, c.reads) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        if (!c.reads) {
            for (int i = 0; i < 8; ++i) EXPECT_EQ(gs.Variograms[i].major_range, before[i].major_range) << c.text;
        } else {
            EXPECT_DOUBLE_EQ(gs.Variograms[4].major_range, 20);
        }
    }
}

TEST_F(Vario, SettingsThatCannotBeWrittenRaiseWithTheFileName)
{
    TGeoStat gs;
    Fill(gs, 30);
    const std::string file = tmp.dir() + "no/such/folder/v.txt";
    try {
        Save_Variogram_Settings(file, 0, gs.Variograms[0]);
        // Reached only if the save returns without throwing.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to save variogram settings: " + file);
    }
}

TEST_F(Vario, SliderRulesAndTheEllipse)
{
    // The slider runs downwards, with full scale at position 0 and zero at the far end. Position
    // 25 of 100 on a scale of 40 gives 40 * (1 - 0.25) = 30, and Vario_Slider_Position turns 30
    // back into 25.
    EXPECT_DOUBLE_EQ(Vario_Slider_Value(0, 179, 180), 180);
    EXPECT_DOUBLE_EQ(Vario_Slider_Value(179, 179, 180), 0);
    EXPECT_DOUBLE_EQ(Vario_Slider_Value(25, 100, 40), 30);
    EXPECT_EQ(Vario_Slider_Position(30, 100, 40), 25);
    EXPECT_EQ(Vario_Slider_Position(5, 100, 0), 0);  // no full scale: the top
    // Along the minor axis the radius is the minor range, across it the major one.
    EXPECT_NEAR(Vario_Ellipse_Radius(10, 4, 90, 90), 4, 1e-12);
    EXPECT_NEAR(Vario_Ellipse_Radius(10, 4, 90, 0), 10, 1e-12);
    // 270 is the opposite end of the minor axis at 90, so the radius is the same.
    EXPECT_NEAR(Vario_Ellipse_Radius(10, 4, 90, 270), 4, 1e-12);
}

TEST_F(Vario, CancelEndsTheEditingForTheCommand)
{
    TGeoStat gs;
    Fill(gs, 30);
    int type = 6;
    {
        // The block ends this script before the next one is created.
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Spherical With Nugget", mrOk);
        EXPECT_TRUE(Edit_Variogram(gs, type));
        EXPECT_EQ(type, 6);
        EXPECT_FALSE(Variogram_Cancelled);
        answers.Verify();
    }
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "Variogram Editor", mrCancel);
    EXPECT_FALSE(Edit_Variogram(gs, type));
    EXPECT_TRUE(Variogram_Cancelled);
    // The second call asks nothing.
    EXPECT_FALSE(Edit_Variogram(gs, type));
    // One dialog over both calls shows that the second was stopped by the flag.
    EXPECT_EQ(answers.Asked().size(), 1u);
    answers.Verify();
}

TEST_F(Vario, MatrixWithoutModelsHasOnlyTheFirstRowAndTheFrame)
{
    TRecording_Object_Factory rec;
    const std::vector<TText_At> texts = Matrix_Texts("[VARIO]\n", 30, rec);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].Text, "Spoke Spacing ");
    EXPECT_DOUBLE_EQ(texts[1].X, 1.17);
    EXPECT_EQ(texts[1].Text, "30.0");
    EXPECT_EQ(texts[9].Text, "10.0");
    EXPECT_DOUBLE_EQ(texts[9].Y, 0.1);
    EXPECT_EQ(rec.Calls_Named({"Save_Scalebar"}).size(), 2u);  // the lag scatter only
    // Two crosses of two lines per lag in the scatter.
    const std::string cross = LType{psSolid, 1, 0x800000, 0}.AsString();
    int crosses = 0;
    for (const std::string& c : rec.Calls_Named({"Save_Line"})) crosses += c.find(cross) != std::string::npos;
    EXPECT_EQ(crosses, 20);
    const std::vector<std::string> rects = rec.Calls_Named({"Save_Rectangle"});
    ASSERT_FALSE(rects.empty());
    // The frame is expected to be the last rectangle drawn, hence back().
    EXPECT_NE(rects.back().find(Default_LType.AsString()), std::string::npos);
}

TEST_F(Vario, MatrixRowsWrapAfterTheCellsPerRow)
{
    struct Case {
        int per_row;
        double spacing;
        std::vector<std::pair<double, double>> cells;  // lower-left corners of the direction cells
        std::vector<std::string> labels;
    };
    // Direction i sits at x = 2.8 + 1.2 * (i % n), y = -1.2 * (1 + i / n). With n = 3 and i = 4
    // that is (4.0, -2.4). Spacing 30 gives 180 / 30 = 6 directions, and a setting of 0 per row
    // acts as 1.
    const Case cases[] = {
        {3, 30, {{2.8, -1.2}, {4.0, -1.2}, {5.2, -1.2}, {2.8, -2.4}, {4.0, -2.4}, {5.2, -2.4}},
         {"0.0", "30.0", "60.0", "90.0", "120.0", "150.0"}},
        {0, 45, {{2.8, -1.2}, {2.8, -2.4}, {2.8, -3.6}, {2.8, -4.8}}, {"0.0", "45.0", "90.0", "135.0"}},
        {1, 90, {{2.8, -1.2}, {2.8, -2.4}}, {"0.0", "90.0"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the text indexes start from zero again.
        TRecording_Object_Factory rec;
        const std::vector<TText_At> texts = Matrix_Texts(
            "[VARIO]\nINCLUDE_SPHERICAL_WITH_NUGGET=1\nVARIOGRAMS_PER_ROW=" + std::to_string(c.per_row) + "\n",
            c.spacing, rec);
        // First row 10 texts, the model's name and 16 parameter texts, then the directions.
        ASSERT_EQ(texts.size(), 27 + c.labels.size()) << c.per_row;
        EXPECT_EQ(texts[10].Text, "Spherical With Nugget");
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const TText_At& t = texts[27 + i];
            EXPECT_EQ(t.Text, c.labels[i]);
            EXPECT_NEAR(t.X, c.cells[i].first + 1, 1e-9) << c.per_row << " " << i;
            EXPECT_NEAR(t.Y, c.cells[i].second + 1, 1e-9) << c.per_row << " " << i;
        }
    }
}

TEST_F(Vario, MatrixFramesTheBestModelAndMarksRangesWithinTheLags)
{
    TRecording_Object_Factory rec;
    Open_Project("[VARIO]\nINCLUDE_EXPONENTIAL_WITH_NUGGET=1\nINCLUDE_SPHERICAL_WITH_NUGGET=1\nVARIOGRAMS_PER_ROW=9\n");
    // Built here instead of through Matrix_Texts because the type 0 ranges must change before
    // drawing.
    TGeoStat gs;
    Fill(gs, 90);
    gs.Variograms[0].major_range = gs.Variograms[0].minor_range = 50;  // beyond the farthest lag (10)
    TVarioMatrix m;
    ASSERT_TRUE(m.Create_Matrix_Diagram(New_Rectangle(0, 0, 20, 10), gs));
    // Colours hold red in the low byte, so 0x000080 is dark red. This line type picks out the best
    // model's frame among the rectangles.
    const std::string maroon = LType{psSolid, 1, 0x000080, 0}.AsString();
    std::vector<std::vector<std::string>> framed;
    for (const std::string& c : rec.Calls_Named({"Save_Rectangle"}))
        if (c.find(maroon) != std::string::npos) framed.push_back(Args(c));
    ASSERT_EQ(framed.size(), 1u);
    // Type 0 takes the row at Y -1.2, the best one (type 6) the row at -2.4.
    EXPECT_EQ(framed[0][2], "0");
    EXPECT_DOUBLE_EQ(std::stod(framed[0][3]), -2.4);
    EXPECT_DOUBLE_EQ(std::stod(framed[0][4]), 1.55);
    const std::string teal = LType{psDot, 1, 0x808000, 0}.AsString();
    std::vector<double> markers;
    for (const std::string& c : rec.Calls_Named({"Save_Line"}))
        if (c.find(teal) != std::string::npos) markers.push_back(std::stod(Args(c)[2]));
    // Only the spherical row (range 6 < 10) in its two directions: x = X + 6 / 10.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_NEAR(markers[0], 2.8 + 0.6, 1e-9);
    EXPECT_NEAR(markers[1], 4.0 + 0.6, 1e-9);
}

TEST_F(Vario, VarianceRoseWedgesStayOnTheirHalves)
{
    TRecording_Object_Factory rec;
    Open_Project("[VARIO]\n");
    TGeoStat gs;
    gs.Spoke_Spacing = 90;
    gs.Spoke_Tolerance = 10;
    gs.Distance_Tolerance = 1;
    gs.Cutoff_Distance = 10;
    // One lag at 175 with tolerance 10 would span 165 to 185, and its mirror image 345 to 365. The
    // wedges are expected to be cut at 180 and 360.
    Add_Lag(gs, 175, 5, 1);
    TVarioMatrix m;
    ASSERT_TRUE(m.Create_Matrix_Diagram(New_Rectangle(0, 0, 10, 10), gs));
    const std::vector<std::string> wedges = rec.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 2u);
    EXPECT_EQ(Args(wedges[0])[5], "165");
    EXPECT_EQ(Args(wedges[0])[6], "180");
    EXPECT_EQ(Args(wedges[1])[5], "345");
    EXPECT_EQ(Args(wedges[1])[6], "360");
}
