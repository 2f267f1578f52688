// The borehole survey (100, 133) through the executor: a database borehole whose first station
// lies at 12, its listing read by Python's csv module (first row at depth 0, severities equal to
// the dogleg Python computes, the title in the output units), plan map and profiles in files of
// their own, and a scene that xmllint accepts; a datasheet survey in convention 1; the failures
// (no such borehole, an increment of 0) and the dogleg of two equal directions.

#include "compilers/wellpath/Borehole_Survey.h"
#include "compilers/wellpath/Well_Path_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Well_Path_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Borehole_Survey = Well_Path_Env;

// All four outputs of 100: the listing starts at 0 (the station added above the first row at
// 12), each severity equals the dogleg Python computes from the listed directions, and the title
// names metres; plan map and profiles land in files of their own; the scene is well-formed XML.
TEST_F(Borehole_Survey, DatabaseBoreholeWritesAllFourOutputs)
{
    REQUIRE_PYTHON();
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    for (const char* key : {"XYZ_LISTING", "MAKE_2D_PLAN_MAP", "MAKE_PROFILE", "MAKE_3D_DIAGRAM"}) Set(key, "1");
    Set("PLOT_XYZ_SYMBOLS", "1");
    Set("XYZ_SYMBOL_SIZE", "1");
    Set("CONNECT_POINTS", "1");
    Set("TUBE_RADIUS", "2");
    Set("VERTICALS", "1");
    Set("VERTICAL_REFERENCE", "2");
    // Automatic names: each output's stem is its output section.
    const std::string plan = folder + "BMBORESURV_SURVEY_1.Vn2D", profile = folder + "BMBORESURV_PROFILE_1.Vn2D",
                      scene = folder + "BMBORESURV_1.Vn3D";
    for (const char* s : {"BMBORESURV_SURVEY", "BMBORESURV_PROFILE"}) {
        Write_Opt_Bool(nullptr, s, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, s, "OUTPUT_2D_AUTOMATIC", true);
    }
    Write_Opt_Bool(nullptr, "BMBORESURV", "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, "BMBORESURV", "OUTPUT_3D_AUTOMATIC", true);

    ASSERT_TRUE(Run(100)) << Logged();

    const QJsonArray rows = Ledger_Rows();
    ASSERT_GT(rows.size(), 6);
    std::string text;
    for (const auto& r : rows) text += r.toArray().at(0).toString().toStdString() + "|";
    EXPECT_NE(text.find("( Dogleg Severity = Degrees Per 100 Meters )"), std::string::npos) << text;
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("dogleg.py"),
                           "import csv, math\n"
                           "rows = list(csv.reader(open('" + csv() + "', newline='', encoding='utf-8-sig')))\n"
                           "def number(t):\n"
                           "    try:\n"
                           "        return float(t.replace(',', ''))\n"
                           "    except ValueError:\n"
                           "        return None\n"
                           "data = [[number(c) for c in r[:9]] for r in rows if r and number(r[0]) is not None]\n"
                           "assert data[0][0] == 0, data[0]\n"
                           "assert [d[0] for d in data] == [0, 12, 50, 100], [d[0] for d in data]\n"
                           "prev = (0.0, 0.0, -90.0)\n"
                           "for d in data:\n"
                           "    dep, az, inc, sev = d[0], d[6], d[7], d[8]\n"
                           "    i1, i2 = math.radians(prev[2] - 90), math.radians(inc - 90)\n"
                           "    c = math.cos(i2) * math.cos(i1) + math.sin(i2) * math.sin(i1) * math.cos(math.radians(prev[1] - az))\n"
                           "    span = abs(dep - prev[0])\n"
                           "    want = 0 if span <= 1e-7 else math.degrees(math.acos(max(-1, min(1, c)))) * 100 / span\n"
                           "    assert abs(sev - want) < 1e-4, (dep, sev, want)\n"
                           "    prev = (dep, az, inc)\n"
                           "print('ok', len(data))\n",
                           out))
        << out;
    EXPECT_NE(out.find("ok 4"), std::string::npos) << out;

    ASSERT_TRUE(fs::exists(plan)) << Logged();
    ASSERT_TRUE(fs::exists(profile)) << Logged();
    std::ifstream pa(plan), pb(profile);
    std::stringstream sa, sb;
    sa << pa.rdbuf();
    sb << pb.rdbuf();
    EXPECT_NE(sa.str(), sb.str()) << "the profiles must not overwrite the plan map";
    EXPECT_NE(sb.str().find("South-to-North Profile"), std::string::npos);
    EXPECT_NE(sb.str().find("East-to-West Profile"), std::string::npos);

    ASSERT_TRUE(fs::exists(scene)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    std::ifstream ps(scene);
    std::stringstream ss;
    ss << ps.rdbuf();
    EXPECT_NE(ss.str().find("0.0 - 5.0"), std::string::npos) << "cylinders named by their end depths";
    EXPECT_NE(ss.str().find("Vertical Lines"), std::string::npos);
}

// The ledger title follows the output XY units: metres for the metre kinds, feet for every other.
TEST_F(Borehole_Survey, TitleFollowsOutputUnits)
{
    struct TCase {
        TVN_Units xy;
        const char* title;
    };
    TBorehole_Survey s(100);
    ASSERT_TRUE(s.Load_From_Database()) << Logged();
    for (const TCase& c : {TCase{XY_UTM_Meters, "Meters )"}, TCase{XY_LCS_Meters, "Meters )"},
                           TCase{XY_UTM_Feet, "Feet )"}, TCase{XY_DD, "Feet )"}}) {
        Set_Units(Linear_Meters, XY_UTM_Meters, c.xy);
        TSuperGrid ledger;
        ledger.Clear(13, 10);
        ASSERT_TRUE(s.Create_Report(ledger));
        bool found = false;
        for (int r = 0; r < 4; ++r) found = found || ledger.Cells(2, r).find(c.title) != std::string::npos;
        EXPECT_TRUE(found) << c.title;
    }
}

// Failures before any output: a name that matches no borehole is named (never the current
// borehole's path), and an increment of 0 or less is refused.
TEST_F(Borehole_Survey, FailuresMakeNoOutput)
{
    Set("XYZ_LISTING", "1");
    struct TCase {
        const char* name;
        const char* increment;
        const char* message;
    };
    for (const TCase& c : {TCase{"Nowhere", "5", "\"Nowhere\""},
                           TCase{"S1", "0", "Error: Borehole Survey requires a depth increment greater than zero."},
                           TCase{"S1", "-2", "Error: Borehole Survey requires a depth increment greater than zero."}}) {
        log.Lines.clear();
        fs::remove(csv());
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", c.name);
        Set("INCREMENT", c.increment);
        EXPECT_FALSE(Run(100)) << c.name;
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        EXPECT_FALSE(fs::exists(csv())) << c.name;
    }
}

// 133 from the datasheet in convention 1 (from the vertical): 0 is straight down, so every
// station lists -90 and the path stays below the collar.
TEST_F(Borehole_Survey, DatasheetSurveyInConventionOne)
{
    REQUIRE_PYTHON();
    Write_Opt_Int(nullptr, "BH_INCLINATION", "CONVENTION", 1);
    Set("XYZ_LISTING", "1");
    Set("DEPTH_COLUMN", "2");
    Set("BEARING_COLUMN", "3");
    Set("INCLINATION_COLUMN", "4");
    Set("COLLAR_X", "10");
    Set("COLLAR_Y", "20");
    Set("COLLAR_Z", "300");
    Set("AUTO_TD", "1");
    TSuperGrid sheet;
    sheet.Clear(4, 4);
    sheet.Define_Column(2, "Depth", ctZVALUE, Linear_Meters, taRightJustify);
    const char* rows[][3] = {{"0", "45", "0"}, {"20", "45", "0"}, {"40", "45", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) sheet.Add(2 + c, sheet.FixedRows() + r, rows[r][c]);
    ASSERT_TRUE(Run(133, &sheet)) << Logged();
    std::vector<QJsonArray> data;
    for (const auto& row : Ledger_Rows()) {
        const std::string first = row.toArray().at(0).toString().toStdString();
        if (!first.empty() && (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '-'))
            data.push_back(row.toArray());
    }
    ASSERT_EQ(data.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QJsonArray& r = data[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::stod(r.at(0).toString().toStdString()), 20.0 * i);
        EXPECT_EQ(std::stod(r.at(1).toString().toStdString()), 10);
        EXPECT_EQ(std::stod(r.at(3).toString().toStdString()), 300 - 20.0 * i);
        EXPECT_EQ(std::stod(r.at(7).toString().toStdString()), -90);
    }
}

// Two equal directions whose cosine rounds just above 1 give a severity of 0, never NaN.
TEST(Dogleg_Severity, EqualDirectionsGiveZero)
{
    const double inc = -0.037;
    const double i = (inc - 90) * std::numbers::pi / 180;
    ASSERT_GT(std::cos(i) * std::cos(i) + std::sin(i) * std::sin(i), 1.0) << "the case must round past 1";
    TWormRec q{0, 0, 0, 0, 0, inc}, p{0, 0, 0, 10, 0, inc};
    EXPECT_EQ(Dogleg_Severity(p, q), 0.0);
    TWormRec down{0, 0, 0, 0, 0, -90}, bent{0, 0, 0, 20, 0, -80};
    EXPECT_NEAR(Dogleg_Severity(bent, down), 50.0, 1e-9) << "10 degrees over 20";
    EXPECT_EQ(Dogleg_Severity(bent, bent), 0.0) << "same depth";
}

// Random tube colours come from the program-wide generator: the same seed draws the same scene.
TEST_F(Borehole_Survey, RandomTubeColoursFollowTheSeed)
{
    Set("TUBE_RADIUS", "1");
    auto colours = [&] {
        Seed_Random_Generator(42);
        TBorehole_Survey s(100);
        EXPECT_TRUE(s.Load_From_Database());
        Zb3D_Object scene("", true, 100);
        EXPECT_TRUE(s.Create_3D_Diagram(scene, 100));
        const std::string file = folder + "tubes.Vn3D";
        EXPECT_TRUE(scene.Save_To_File(file));
        std::ifstream in(file);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::string a = colours(), b = colours();
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("95.0 - 100.0"), std::string::npos) << "the walk reaches the total depth";
}

}  // namespace
