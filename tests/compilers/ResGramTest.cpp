// The residual diagram on small sample lists: the residual statistics against numpy (population
// deviation), the circles of the residual map by |R|, the equal-residual case, the inset's place
// above the map and the symbol-map settings written back.

#include "compilers/common/ResGram.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using TSample = TResGram::TSample;

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }
double Num(const std::string& call, std::size_t i) { return std::stod(Args(call).at(i)); }

// Observed and predicted on a 100 x 50 area; R = O - P.
std::vector<TSample> Samples(const std::vector<double>& residuals)
{
    std::vector<TSample> out;
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        const double o = 10 + 3.0 * static_cast<double>(i);
        out.push_back({100.0 * static_cast<double>(i) / static_cast<double>(residuals.size() - 1),
                       static_cast<double>(i % 2) * 50, 0, o, o - residuals[i], residuals[i]});
    }
    return out;
}

class ResGram : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        dna->Set_Batch_Mode(true);
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        dna->Set_Batch_Mode(false);
        Settings_Env::TearDown();
    }
    TLines_Logger log;
    ILogger* old_logger = nullptr;
};

}  // namespace

// MBE, MAE, RMSE and the standard deviation with divisor n equal numpy's mean, abs().mean(),
// sqrt((r**2).mean()) and std(ddof=0); the panel shows them with three decimals.
TEST_F(ResGram, StatisticsEqualNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::vector<double> r = {1.5, -2.25, 0.75, 3.0, -0.5, 4.125, -1.0, 0.3};
    std::ostringstream list;
    list.precision(17);
    for (double v : r) list << v << ",";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("stats.py"),
                           "import numpy\nr = numpy.array([" + list.str() +
                               "])\nprint(repr(r.mean()), repr(abs(r).mean()), repr(numpy.sqrt((r**2).mean())), "
                               "repr(r.std(ddof=0)))\n",
                           out))
        << out;
    std::istringstream in(out);
    double mbe = 0, mae = 0, rmse = 0, sd = 0;
    in >> mbe >> mae >> rmse >> sd;
    const std::vector<TSample> samples = Samples(r);
    const TResGram_Statistics st = TResGram::Statistics(samples);
    EXPECT_NEAR(st.MBE, mbe, 1e-14);
    EXPECT_NEAR(st.MAE, mae, 1e-14);
    EXPECT_NEAR(st.RMSE, rmse, 1e-14);
    EXPECT_NEAR(st.Standard_Deviation, sd, 1e-14);
    EXPECT_DOUBLE_EQ(st.Min, -2.25);
    EXPECT_DOUBLE_EQ(st.Max, 4.125);
    EXPECT_EQ(st.N, 8);

    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TResGram gram(0, nullptr, false);
    ASSERT_TRUE(gram.Process("Model", samples, &doc)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> texts;
    for (const std::string& t : f.Calls_Named({"Save_Text"})) texts.push_back(Args(t).at(10));
    auto has = [&](const std::string& line) { return std::find(texts.begin(), texts.end(), line) != texts.end(); };
    EXPECT_TRUE(has("\"Solid Name = Model\""));
    EXPECT_TRUE(has("\"Mean Bias Error (MBE) = " + Format_Float_Mask("0.000", mbe, User_Format) + "\""));
    EXPECT_TRUE(has("\"Standard Deviation = " + Format_Float_Mask("0.000", sd, User_Format) + "\""));
    EXPECT_TRUE(has("\"Population = 8\""));
    EXPECT_TRUE(has("\"Legend\""));
}

// The largest |R| is drawn at 10 % of the larger span, red and width 2; the smallest at 1 %, blue
// and width 1. All residuals equal: every circle the middle size, green, and the diagram is still
// drawn (one manual histogram bin).
TEST_F(ResGram, CirclesFollowTheResidualMagnitude)
{
    struct Case {
        std::vector<double> r;
        std::size_t big, small;
        double big_size, small_size;
        TColor big_color, small_color;
        int big_width;
    };
    const Case cases[] = {
        {{2, -8, 0.5, 4}, 1, 2, 10, 1, 255, 16711680, 2},
        {{3, 3, 3, 3}, 0, 1, 5.5, 5.5, 65280, 65280, 1},
    };
    for (const Case& c : cases) {
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TResGram gram(0, nullptr, false);
        ASSERT_TRUE(gram.Process("M", Samples(c.r), &doc)) << ::testing::PrintToString(log.Lines);
        const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
        ASSERT_GE(symbols.size(), c.r.size() + 10);
        const std::string& big = symbols[c.big];
        const std::string& small = symbols[c.small];
        EXPECT_EQ(Num(big, 4), 14);
        EXPECT_NEAR(Num(big, 5), c.big_size, 1e-9) << big;
        EXPECT_NEAR(Num(small, 5), c.small_size, 1e-9) << small;
        EXPECT_EQ(Args(big)[1], "SOLID/" + std::to_string(c.big_width) + "/" + std::to_string(c.big_color) + "/0.00");
        EXPECT_EQ(Args(small)[1], "SOLID/1/" + std::to_string(c.small_color) + "/0.00");
    }
}

// The inset square starts at the block's left edge above the map frame, as tall as it is wide;
// the symbol map's uniform symbol is as it was before.
TEST_F(ResGram, InsetAboveTheMapAndSettingsRestored)
{
    Write_Opt_Symbol(nullptr, "SYMAP", "UNISYM_SYMBOL", Symbol_Rec{3, 65280});
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", false);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 4.5);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TResGram gram(0, nullptr, false);
    ASSERT_TRUE(gram.Process("M", Samples({1, -2, 0.5, 4, -3}), &doc)) << ::testing::PrintToString(log.Lines);
    const std::string map_frame = f.Calls_Named({"Save_Rectangle"}).at(0);
    const double left = Num(map_frame, 2), top = Num(map_frame, 5);
    bool found = false;
    for (int i = 0; i < doc.Count(); ++i) {
        TZbBase* item = doc.Items(i);
        if (!item || item->ClassName() != "TZbRectangle") continue;
        const Rectangle_Type b = item->Bounds();
        const double w = b.X_Max - b.X_Min, h = b.Y_Max - b.Y_Min;
        if (std::fabs(b.X_Min - left) < 1e-6 && b.Y_Min > top && std::fabs(w - h) < 1e-6 * w) found = true;
    }
    EXPECT_TRUE(found);
    for (const std::string& l : log.Lines)
        EXPECT_TRUE(l.rfind("Warning:", 0) != 0 && l.rfind("Error:", 0) != 0) << l;
    const Symbol_Rec s = Read_Opt_Symbol("SYMAP", "UNISYM_SYMBOL");
    EXPECT_EQ(s.Number, 3);
    EXPECT_EQ(s.Color, 65280);
    EXPECT_FALSE(Read_Opt_Bool("SYMAP", "UNISYM_FIXED", true));
    EXPECT_DOUBLE_EQ(Read_Opt_Float("SYMAP", "UNISYM_FIXED_SIZE", 0), 4.5);
}
