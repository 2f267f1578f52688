// The production commands through the executor on the fixture project. 549: the chosen wedges
// share the circle equally, the field-maximum well reaches the maximum radius, a field maximum of
// 0 draws nothing, labels carry the chosen name and amount, the formation ring is whole for one
// formation and split into equal sectors for several, and the legend counts the wells per
// formation. 545: the scene passes xmllint and every month's cylinder stands where Python puts it
// from the database; type 0 draws only the axes. 546 fails with one line while the billboard
// maker is missing.

#include "compilers/production/Production_Commands.h"

#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Error_List.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/production/Production_Fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct TWedge_Call {
    double X, Y, Inner, Outer, Azi_1, Azi_2;
    long Color;
    bool Border;
};

std::vector<TWedge_Call> Wedges(const TRecording_Object_Factory& f)
{
    std::vector<TWedge_Call> out;
    for (const std::string& c : f.Calls_Named({"Save_Wedge"})) {
        const auto v = TRecording_Object_Factory::Arguments(c);
        out.push_back({std::stod(v[1]), std::stod(v[2]), std::stod(v[3]), std::stod(v[4]), std::stod(v[5]),
                       std::stod(v[6]), std::stol(v[8]), v[9] == "true"});
    }
    return out;
}

class Production_Commands_Test : public Production_Fixture {
protected:
    void SetUp() override
    {
        Production_Fixture::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Production_Commands::Register_Commands, std::move(outputs));
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        Write_Opt_Bool(nullptr, "TIME", "FILTER", false);
        Write_Opt_Double(nullptr, "PRODUCTION", "BOE_CONVERSION_FACTOR", 0);
        // Radii 10 .. 50, ring 10 wide, labels 10 high.
        Write_Opt_Double(nullptr, P, "PROPMAP_MIN_RADIUS", 1);
        Write_Opt_Double(nullptr, P, "PROPMAP_MAX_RADIUS", 5);
        Write_Opt_Double(nullptr, P, "PROPMAP_DONUT_THICKNESS", 1);
        Write_Opt_Double(nullptr, P, "PROPMAP_FONT_SIZE", 1);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_DONUT", false);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_DONUT_PERIMETER", false);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_LABELS", false);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_LEGEND", false);
        Choose({});
    }
    void Choose(const std::vector<std::string>& Keys)
    {
        for (const char* k : {"TOTAL_OIL", "TOTAL_GAS", "TOTAL_BOE", "TOTAL_WATER", "TOTAL_DAYS", "MAX_OIL", "MAX_GAS",
                              "MAX_BOE", "MAX_WATER", "MAX_GRAVITY", "MAX_BTU", "AVG_OIL", "AVG_GAS", "AVG_BOE",
                              "AVG_WATER", "AVG_GRAVITY", "AVG_BTU"}) {
            bool on = false;
            for (const std::string& key : Keys) on = on || key == k;
            Write_Opt_Bool(nullptr, P, std::string("PROPMAP_SHOW_") + k, on);
            Write_Opt_Int(nullptr, P, std::string("PROPMAP_") + k + "_COLOR", on ? 100 : 0);
        }
    }
    void Save_2D_To(int command, const std::string& file)
    {
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", file);
    }
    void Save_3D_To(int command, const std::string& file)
    {
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_3D_FILE", file);
    }
    const std::string P = "PRODUCTION";
};

TEST_F(Production_Commands_Test, WedgesShareTheCircleAndTheFieldMaximumReachesTheRim)
{
    Save_2D_To(549, tmp.file("symbols.Vn2D"));
    struct TCase {
        std::vector<std::string> Keys;
    } const cases[] = {{{"TOTAL_OIL"}}, {{"TOTAL_OIL", "TOTAL_GAS", "TOTAL_WATER"}},
                       {{"TOTAL_DAYS", "MAX_OIL", "AVG_BOE", "AVG_BTU"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Keys.size());
        Choose(c.Keys);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(549)) << Logged();
        const std::vector<TWedge_Call> w = Wedges(f);
        const double n = static_cast<double>(c.Keys.size());
        std::map<double, std::vector<TWedge_Call>> by_well;
        for (const TWedge_Call& call : w) by_well[call.X].push_back(call);
        // Three producing wells, every one with each figure.
        ASSERT_EQ(by_well.size(), 3u);
        for (auto& [x, calls] : by_well) {
            ASSERT_EQ(calls.size(), c.Keys.size()) << x;
            for (std::size_t k = 0; k < calls.size(); ++k) {
                EXPECT_DOUBLE_EQ(calls[k].Azi_1, k * 360 / n);
                EXPECT_DOUBLE_EQ(calls[k].Azi_2, (k + 1) * 360 / n);
                EXPECT_DOUBLE_EQ(calls[k].Inner, 10);
                EXPECT_LE(calls[k].Outer, 50 + 1e-9);
            }
        }
        // Each figure's field maximum is some well's own: one wedge per figure at the rim.
        for (std::size_t k = 0; k < c.Keys.size(); ++k) {
            int at_rim = 0;
            for (auto& [x, calls] : by_well) at_rim += std::fabs(calls[k].Outer - 50) < 1e-9;
            EXPECT_EQ(at_rim, 1) << c.Keys[k];
        }
    }
    // W1's total oil against W2's, the field's largest.
    Choose({"TOTAL_OIL"});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(549));
    for (const TWedge_Call& call : Wedges(f))
        if (call.X == 1000) EXPECT_NEAR(call.Outer, 10 + 40 * 281.25 / 1370.5, 1e-6);
}

TEST_F(Production_Commands_Test, AFieldMaximumOfZeroDrawsNoWedgeAndNothingChosenDrawsNothing)
{
    Save_2D_To(549, tmp.file("symbols.Vn2D"));
    Sql("UPDATE Production SET pGasBTU = 0 WHERE pGasBTU IS NOT NULL");
    Choose({"TOTAL_OIL", "MAX_BTU"});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(549)) << Logged();
    for (const TWedge_Call& call : Wedges(f)) {
        EXPECT_TRUE(std::isfinite(call.Outer));
        EXPECT_DOUBLE_EQ(call.Azi_2, 180) << "only the oil half is drawn";
    }
    EXPECT_EQ(Wedges(f).size(), 3u);
    Choose({});
    EXPECT_FALSE(Run(549));
    // No producing well: nothing to draw.
    Choose({"TOTAL_OIL"});
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", 50000);
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", 50001);
    EXPECT_FALSE(Run(549));
    // The unknown formation's line of the failed run does not wait for the next summary.
    EXPECT_TRUE(Error_List() == nullptr || Error_List()->List.empty());
}

TEST_F(Production_Commands_Test, FormationRingsAndTheLegend)
{
    Save_2D_To(549, tmp.file("symbols.Vn2D"));
    // W3 now produced from all three formations.
    Add_Month(w3, alpha, {2011, 7, 31, 5, {}, {}, {}, {}});
    Add_Month(w3, gamma, {2011, 8, 31, 5, {}, {}, {}, {}});
    Choose({"TOTAL_OIL"});
    Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_DONUT", true);
    Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_DONUT_PERIMETER", true);
    Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_LEGEND", true);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(549)) << Logged();
    std::map<double, std::vector<TWedge_Call>> rings;
    for (const TWedge_Call& w : Wedges(f))
        if (w.Inner == 50 && w.Outer == 60) rings[w.X].push_back(w);
    // W2: one formation, a whole borderless ring in its colour, outlined by two circles.
    ASSERT_EQ(rings[3000].size(), 1u);
    EXPECT_EQ(rings[3000][0].Azi_1, 0);
    EXPECT_EQ(rings[3000][0].Azi_2, 360);
    EXPECT_EQ(rings[3000][0].Color, 255);
    EXPECT_FALSE(rings[3000][0].Border);
    int outlines = 0;
    for (const std::string& c : f.Calls_Named({"Save_Circle"})) {
        const auto v = TRecording_Object_Factory::Arguments(c);
        if (std::stod(v[1]) == 3000) ++outlines;
    }
    EXPECT_EQ(outlines, 2);
    // W3: three bordered 120-degree sectors in the order of the stratigraphy table.
    ASSERT_EQ(rings[5000].size(), 3u);
    const long colours[] = {255, 65280, 16711680};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rings[5000][i].Azi_1, 120.0 * i);
        EXPECT_DOUBLE_EQ(rings[5000][i].Azi_2, 120.0 * (i + 1));
        EXPECT_EQ(rings[5000][i].Color, colours[i]);
        EXPECT_TRUE(rings[5000][i].Border);
    }
    // The legend: the full-size wedge with its name, then a ring and the well count per formation.
    double legend_x = 0;
    for (const TWedge_Call& w : Wedges(f))
        if (w.X != 1000 && w.X != 3000 && w.X != 5000) legend_x = w.X;
    std::vector<std::string> texts;
    std::vector<double> text_y;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) {
        const auto v = TRecording_Object_Factory::Arguments(c);
        if (v[10].find(" Wells)") == std::string::npos) continue;
        texts.push_back(v[10]);
        // Right of the legend's ring (centre + 50 + 10 + the label size 10), reading left to right.
        EXPECT_DOUBLE_EQ(std::stod(v[1]), legend_x + 70);
        EXPECT_DOUBLE_EQ(std::stod(v[3]), 90);
        text_y.push_back(std::stod(v[2]));
    }
    ASSERT_EQ(text_y.size(), 3u);
    EXPECT_DOUBLE_EQ(text_y[0] - text_y[1], 3 * 60);
    EXPECT_DOUBLE_EQ(text_y[1] - text_y[2], 3 * 60);
    EXPECT_EQ(texts, (std::vector<std::string>{"\"Alpha Sand (3 Wells)\"", "\"Beta Shale (2 Wells)\"",
                                               "\"Gamma Lime (1 Wells)\""}));
    const auto callouts = f.Calls_Named({"Save_Callout"});
    ASSERT_EQ(callouts.size(), 1u);
    EXPECT_NE(callouts[0].find("\"Total Oil\""), std::string::npos);
}

TEST_F(Production_Commands_Test, WedgeLabelsCarryTheChosenParts)
{
    Save_2D_To(549, tmp.file("symbols.Vn2D"));
    Choose({"TOTAL_OIL"});
    Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_LABELS", true);
    const std::string amount = Float_To_Text(1370.5, 0);
    struct TCase {
        bool Name, Amount;
        std::string Caption;
    } const cases[] = {{true, true, "\"Total Oil: " + amount + "\""},
                       {true, false, "\"Total Oil\""},
                       {false, true, "\"" + amount + "\""},
                       {false, false, ""}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_NAME", c.Name);
        Write_Opt_Bool(nullptr, P, "PROPMAP_SHOW_AMOUNT", c.Amount);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(549)) << Logged();
        const auto callouts = f.Calls_Named({"Save_Callout"});
        if (c.Caption.empty()) {
            EXPECT_TRUE(callouts.empty());
            continue;
        }
        ASSERT_EQ(callouts.size(), 3u);
        // W2 holds the field's largest total: its label sits on the rim at bearing 180, offset
        // by half the maximum radius.
        const auto v = TRecording_Object_Factory::Arguments(callouts[1]);
        EXPECT_DOUBLE_EQ(std::stod(v[1]), 3000);
        EXPECT_NEAR(std::stod(v[2]), 2000 - 50, 1e-9);
        EXPECT_DOUBLE_EQ(std::stod(v[3]), 180);
        EXPECT_DOUBLE_EQ(std::stod(v[4]), 25);
        EXPECT_NE(callouts[1].find(c.Caption), std::string::npos) << callouts[1];
    }
}

// The spindles' cylinders as Python computes them: base + H * (date -+ 15.5 - first) / span, the
// radius the month's daily oil over the field's largest times R.
TEST_F(Production_Commands_Test, SpindleCylindersStandAtTheirMonths)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL(VN_PYTHON3);
    const std::string S = "PRODUCTION_3D";
    Write_Opt_Int(nullptr, S, "GRAPH_TYPE", 6);
    Write_Opt_Double(nullptr, S, "BASE_ELEVATION", 100);
    // Percent of the 1000-unit diagram size: R 20, H 300.
    Write_Opt_Double(nullptr, S, "MAX_RADIUS", 2);
    Write_Opt_Double(nullptr, S, "MAX_HEIGHT", 30);
    Write_Opt_Int(nullptr, S, "COLOR_SCHEME", 0);
    Write_Opt_Bool(nullptr, S, "PLOT_TITLE", true);
    Write_Opt_Double(nullptr, S, "AXIS_RADIUS", 1);
    const std::string scene = tmp.file("spindles.Vn3D");
    Save_3D_To(545, scene);
    ASSERT_TRUE(Run(545)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    const std::string check = Production_Rows_Script() + R"PY(
import xml.etree.ElementTree as ET
BASE, H, R = 100.0, 300.0, 20.0
wells = con.execute('SELECT BhId, Name, Easting FROM Location WHERE Enabled = 1 ORDER BY BhId').fetchall()
months = {}
for bh, name, e in wells:
    months[name] = [(day15(y, m), oil / d) for (f, sid, y, m, d, oil, *_ ) in rows(con, bh)
                    if d is not None and d > 0 and oil is not None]
dates = [day15(y, m) for bh, _, _ in wells for (f, sid, y, m, d, *_ ) in rows(con, bh) if d is not None and d > 0]
first, span = min(dates), max(dates) - min(dates)
top = max(r for v in months.values() for _, r in v)
root = ET.parse(SCENE).getroot()
def num(node, tag):
    child = node.find(tag)
    return float(child.text if child is not None and child.text else node.get(tag))
problems = []
group = [g for g in root.iter('GROUP') if g.get('Name') == 'Production Spindles'][0]
for well in group.findall('GROUP'):
    name = well.get('Name')
    cyl = [c for c in well.iter('CYLINDERS') if c.findtext('NAME') == 'Cylinders'][0].findall('CYLINDER')
    want = months[name]
    if len(cyl) != len(want):
        problems.append('%s: %d cylinders, %d months' % (name, len(cyl), len(want)))
        continue
    for c, (date, rate) in zip(cyl, want):
        z = [num(v, 'Z') for v in c.findall('VERTEX_3D')]
        z1 = BASE + H * (date - 15.5 - first) / span
        z2 = BASE + H * (date + 15.5 - first) / span
        r = num(c, 'RADIUS')
        if abs(z[0] - z1) > 1e-6 or abs(z[1] - z2) > 1e-6 or abs(r - rate / top * R) > 1e-6:
            problems.append('%s %s: %r %r vs %r %r %r' % (name, date, z, r, z1, z2, rate / top * R))
print(len(group.findall('GROUP')), 'wells')
print('\n'.join(problems))
)PY";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("spindles.py"), "SCENE = " + Python_Text(scene) + "\n" + check, out)) << out;
    EXPECT_EQ(out, "3 wells\n\n");
}

TEST_F(Production_Commands_Test, SpindleTypeZeroDrawsOnlyTheAxes)
{
    Write_Opt_Int(nullptr, "PRODUCTION_3D", "GRAPH_TYPE", 0);
    Write_Opt_Double(nullptr, "PRODUCTION_3D", "MAX_HEIGHT", 30);
    const std::string scene = tmp.file("axes.Vn3D");
    Save_3D_To(545, scene);
    ASSERT_TRUE(Run(545)) << Logged();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene.c_str()));
    EXPECT_EQ(doc.select_nodes("//CYLINDERS[NAME='Axis']/CYLINDER").size(), 3u);
    EXPECT_EQ(doc.select_nodes("//CYLINDERS[NAME='Cylinders']/CYLINDER").size(), 0u);
}

TEST_F(Production_Commands_Test, GoogleEarthPanelsFailWithOneLineWithoutTheBillboardMaker)
{
    Output_Services().Create_Billboard_Maker = nullptr;
    log.Lines.clear();
    EXPECT_FALSE(Run(546));
    ASSERT_EQ(log.Lines.size(), 1u) << Logged();
    EXPECT_EQ(log.Lines[0], "Error: Google Earth billboards are not built yet.");
}

}  // namespace
