// Graph templates on small KGF fixtures: the frame of logarithmic axes, classes dropped before
// DIMENSIONS, snapping of shared vertices, overlapping classes, unnamed graphs, colour and style
// texts, the grid lines, text heights and outlines the plotter draws, the refusals (wrong root
// through the dialog service, a VERTEX without Y, bad numbers, SPACING 0), and the shipped files.

#include "compilers/charts/Graph_Template.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

// Writes small XML templates to a temporary folder, feeds them to TGraftype or TGrafplot through
// process_file, and checks the state left behind. The reader is judged by its classes, Error text
// and point_in_polygon; the plotter, which draws while it reads, by the calls a
// TRecording_Object_Factory collects. The fixture sends log lines and dialog texts to its own
// members so that tests can count them. A plotter needs plt set, and the factory alive, before
// process_file runs.
const std::string Volcanic = "Nb/Y vs Zr/TiO2 Volcanic Rock Classification";

// Callers index the result from zero, and positions depend on the call: Save_Line has its
// coordinates at 2 to 5, Save_Text its height at 4.
std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

std::string Vertex(double x, double y)
{
    return "<VERTEX><X>" + Float_To_Invariant_Text(x) + "</X><Y>" + Float_To_Invariant_Text(y) + "</Y></VERTEX>";
}
// Corners run (x0,y0), (x1,y0), (x1,y1), (x0,y1) without repeating the first. Tests rely on this
// order: list[0] is the first corner and list[1] carries x1.
std::string Square(const std::string& id, double x0, double y0, double x1, double y1)
{
    return "<POLYCLASS><ID>" + id + "</ID>" + Vertex(x0, y0) + Vertex(x1, y0) + Vertex(x1, y1) + Vertex(x0, y1) +
           "</POLYCLASS>";
}

class Graph_Template : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_logger = Current_Logger;
        Set_Current_Logger(&log);
        Set_Dialog_Batch_Mode(true);
        // The sink captures this, so it must be removed before the fixture is destroyed; TearDown
        // does so first.
        Set_Dialog_Log_Sink([this](TMsgDlgType, const std::string& line) { dialogs.push_back(line); });
    }
    void TearDown() override
    {
        Set_Dialog_Log_Sink(nullptr);
        Set_Dialog_Batch_Mode(false);
        // The log member dies with the fixture, so the earlier logger has to be back in place
        // before then.
        Set_Current_Logger(saved_logger);
    }
    // A one-graph file named "G" holding the elements.
    std::string File(const std::string& elements, const std::string& root = "KGF")
    {
        // The counter gives every call its own file, which the case tables need: they create all
        // their templates before the first one is read.
        const std::string f = tmp.file("t" + std::to_string(++files) + ".xml");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. The root name is used in both tags, which keeps a wrong root
        // well-formed.
        std::ofstream(f) << "<?xml version=\"1.0\"?><" << root << "><GRAPH NAME=\"G\">" << elements << "</GRAPH></"
                         << root << ">";
        return f;
    }
    TempFolder tmp;
    TLines_Logger log;
    std::vector<std::string> dialogs;
    int files = 0;

private:
    ILogger* saved_logger = nullptr;
};

}  // namespace

TEST_F(Graph_Template, FrameClassesAndValueTexts)
{
    TGraftype t;
    ASSERT_TRUE(t.process_file(File(Square("early", 0, 0, 1, 1) +
                                    "<DIMENSIONS><XLOG>-1</XLOG><XMIN>0.5</XMIN><XMAX>300</XMAX></DIMENSIONS>" +
                                    Square("kept", 1, 10, 100, 90)),
                               "G"))
        << t.Error;
    // The logarithms of the limits lose their fraction: log10(0.5) = -0.30 gives 0 and log10(300)
    // = 2.48 gives 2. Rounding outwards would give -1 and 3.
    EXPECT_EQ(t.x_min, 0);
    EXPECT_EQ(t.x_max, 2);
    ASSERT_EQ(t.polyclass.size(), 1u);  // the class before DIMENSIONS is dropped
    EXPECT_EQ(t.polyclass[0].name, "kept");
    EXPECT_EQ(t.polyclass[0].list[1].X, 2);  // log10 of 100
    // The sample is passed in data units. Its X becomes log10(10) = 1, inside 0..2; an unconverted
    // 10 would fall outside the class.
    EXPECT_EQ(t.point_in_polygon({10, 50}), "kept");

    // A GRAPH without NAME is read for any target, a GRAPH of another name is not.
    const std::string f = tmp.file("two.xml");
    // Graph "G" has no DIMENSIONS of its own here, and its class must join the one from the
    // unnamed graph, not replace it. The NOTE element must not cause a refusal.
    std::ofstream(f) << "<KGF><GRAPH><DIMENSIONS/>" << Square("any", 0, 0, 10, 10) << "</GRAPH><GRAPH NAME=\"Other\">"
                     << Square("other", 20, 20, 30, 30) << "</GRAPH><GRAPH NAME=\"G\">" << Square("g", 40, 40, 50, 50)
                     << "</GRAPH><NOTE/></KGF>";
    TGraftype two;
    ASSERT_TRUE(two.process_file(f, "G")) << two.Error;
    ASSERT_EQ(two.polyclass.size(), 2u);
    EXPECT_EQ(two.polyclass[0].name, "any");
    EXPECT_EQ(two.polyclass[1].name, "g");

    // Colours and styles.
    TGraftype c;
    ASSERT_TRUE(c.process_file(File("<LINE><COLOR>clRed</COLOR><STYLE>dash_dot</STYLE></LINE>"), "G"));
    // Taken from the "clRed" spelling, so the first case below proves that "Red" gives the same
    // colour.
    const TColor red = c.Line.color;
    EXPECT_EQ(c.Line.style, psDashDot);
    // Unknown texts fall back without a refusal: a colour to 0xFFFFFF, a style to psSolid.
    // "dash-dot" counts as unknown because the style names use underscores. Letter case does not
    // matter for styles, and a colour may be a plain number.
    struct Case {
        const char *colour, *style;
        TColor expected_colour;
        TPenStyle expected_style;
    } cases[] = {
        {"Red", "dash-dot", red, psSolid},
        {"NoSuchColour", "DASHED", 0xFFFFFF, psDash},
        {"255", "Dotted", 255, psDot},
        {"clBlack", "DASH_DOT_DOT", 0, psDashDotDot},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.colour);
        TGraftype t2;
        ASSERT_TRUE(t2.process_file(File(std::string("<LINE><COLOR>") + k.colour + "</COLOR><STYLE>" + k.style +
                                         "</STYLE></LINE>"),
                                    "G"))
            << t2.Error;
        EXPECT_EQ(t2.Line.color, k.expected_colour);
        EXPECT_EQ(t2.Line.style, k.expected_style);
    }
}

// Vertices within 0.4 % of the diagonal snap to the first one seen; a sample on the shared edge
// belongs to neither class; overlapping classes give the earlier one; any number of classes.
TEST_F(Graph_Template, SnappingOverlapAndManyClasses)
{
    // diagonal of 0..100 x 0..100 is 141.4: tolerance 0.566
    TGraftype t;
    ASSERT_TRUE(t.process_file(File("<DIMENSIONS/>" + Square("left", 0, 0, 50, 100) +
                                    Square("right", 50.3, 0.2, 100, 100) + Square("top", 0, 80, 100, 100)),
                               "G"));
    ASSERT_EQ(t.polyclass.size(), 3u);
    // The corner (50.3, 0.2) lies sqrt(0.09 + 0.04) = 0.36 from (50, 0) of "left", within the
    // tolerance, so it takes over that vertex exactly.
    EXPECT_EQ(t.polyclass[1].list[0].X, 50);
    EXPECT_EQ(t.polyclass[1].list[0].Y, 0);
    // (50, 40) is on the edge that snapping made common. (75, 90) and (25, 90) lie in "top" as
    // well, but "right" and "left" come earlier in the file.
    struct Case {
        double x, y;
        const char* name;
    } cases[] = {{25, 40, "left"}, {75, 40, "right"}, {50, 40, ""}, {75, 90, "right"}, {25, 90, "left"}, {120, 5, ""}};
    for (const Case& c : cases) EXPECT_EQ(t.point_in_polygon({c.x, c.y}), c.name) << c.x << " " << c.y;

    // The diagonal is now sqrt(40² + 100²) = 107.7 and the tolerance 0.43, so the corners of
    // strips one unit wide do not merge.
    std::string many = "<DIMENSIONS><XMAX>40</XMAX></DIMENSIONS>";
    for (int i = 0; i < 30; ++i) many += Square("c" + std::to_string(i), i, 0, i + 1, 100);
    TGraftype m;
    ASSERT_TRUE(m.process_file(File(many), "G"));
    EXPECT_EQ(m.polyclasses, 30);
    EXPECT_EQ(m.point_in_polygon({29.5, 50}), "c29");
}

// Every refusal answers false with a reason; a wrong root is told through the dialog service
// (no window in batch mode) and classifies nothing.
TEST_F(Graph_Template, RefusedTemplates)
{
    // For "malformed" and "missing" the table holds only paths. The first file is written just
    // below, before the loop; the second is never written, and both must give the same message.
    struct Case {
        const char* name;
        std::string file;
        const char* error;
    } cases[] = {
        {"wrong root", File("<DIMENSIONS/>" + Square("a", 0, 0, 10, 10), "KFG"), "Invalid KGF"},
        {"vertex without Y",
         File("<DIMENSIONS/><POLYCLASS><ID>a</ID><VERTEX><X>1</X></VERTEX></POLYCLASS>"),
         "Graph template \"G\" has a VERTEX without X or Y"},
        {"bad real", File("<DIMENSIONS><XMIN>abc</XMIN></DIMENSIONS>"), "'abc' is not a valid floating point value"},
        {"bad integer", File("<DIMENSIONS/><TEXT><VPOS>1.5</VPOS></TEXT>"), "'1.5' is not a valid integer value"},
        {"bad Boolean", File("<DIMENSIONS><XLOG>maybe</XLOG></DIMENSIONS>"), "'maybe'"},
        {"malformed", tmp.file("bad.xml"), "Cannot read the graph template file"},
        {"missing", tmp.file("none.xml"), "Cannot read the graph template file"},
    };
    std::ofstream(tmp.file("bad.xml")) << "<KGF><GRAPH NAME=\"G\">";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of one dialog belongs to the wrong root alone.
        dialogs.clear();
        TGraftype t;
        EXPECT_FALSE(t.process_file(c.file, "G"));
        EXPECT_NE(t.Error.find(c.error), std::string::npos) << t.Error;
        // The wrong-root file holds a square around (5, 5), so an empty name shows that its
        // classes were not kept.
        EXPECT_EQ(t.point_in_polygon({5, 5}), "");
        if (std::string(c.name) == "wrong root") {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_NE(dialogs[0].find("Invalid KGF (Kelvorn Graph File)"), std::string::npos) << dialogs[0];
        }
    }
}

// What the plotter draws: grid lines, text heights, polygon fill and the red class outlines.
TEST_F(Graph_Template, PlotterItems)
{
    // Grid lines include both ends: 0 to 100 by 25 gives five. When YMAX is below YMIN only the
    // line at YMIN is drawn. HLINES positions on a logarithmic Y are used as they stand, while
    // VLINES step in data units and are then converted: 1, 4, 7, 10 become log10 times XSCALE, so
    // 4 lands at 2 × 0.602 = 1.204.
    struct Case {
        const char* name;
        std::string elements;
        const char* call;
        std::vector<std::vector<double>> lines;  // x1 y1 x2 y2
    } cases[] = {
        {"hlines", "<DIMENSIONS/><HLINES><YMIN>0</YMIN><YMAX>100</YMAX><SPACING>25</SPACING></HLINES>", "Save_Line",
         {{0, 0, 100, 0}, {0, 25, 100, 25}, {0, 50, 100, 50}, {0, 75, 100, 75}, {0, 100, 100, 100}}},
        {"hlines reversed", "<DIMENSIONS/><HLINES><YMIN>60</YMIN><YMAX>10</YMAX></HLINES>", "Save_Line",
         {{0, 60, 100, 60}}},
        {"hlines on log Y stay diagram values",
         "<DIMENSIONS><YLOG>-1</YLOG><YMIN>1</YMIN><YMAX>100</YMAX></DIMENSIONS>"
         "<HLINES><XMAX>10</XMAX><YMIN>0</YMIN><YMAX>2</YMAX><SPACING>1</SPACING></HLINES>",
         "Save_Line", {{0, 0, 10, 0}, {0, 1, 10, 1}, {0, 2, 10, 2}}},
        {"vlines on log X",
         "<DIMENSIONS><XLOG>-1</XLOG><XMIN>1</XMIN><XMAX>10</XMAX><XSCALE>2</XSCALE></DIMENSIONS>"
         "<VLINES><XMIN>1</XMIN><XMAX>10</XMAX><SPACING>3</SPACING></VLINES>",
         "Save_Line",
         {{0, 0, 0, 100},
          {2 * std::log10(4.0), 0, 2 * std::log10(4.0), 100},
          {2 * std::log10(7.0), 0, 2 * std::log10(7.0), 100},
          {2, 0, 2, 100}}},
        {"spacing zero", "<DIMENSIONS/><HLINES><SPACING>0</SPACING></HLINES><VLINES><SPACING>-2</SPACING></VLINES>",
         "Save_Line", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zb2D_Object d(zbChart);
        TGrafplot p;
        p.plt = &d;
        // The factory is not handed to the plotter; it records because it exists while
        // process_file draws, so it must be constructed first.
        TRecording_Object_Factory f;
        ASSERT_TRUE(p.process_file(File(c.elements), "G")) << p.Error;
        const std::vector<std::string> calls = f.Calls_Named({c.call});
        // Must stop the test on a mismatch, because the loop below uses the same index for the
        // calls and the expected lines.
        ASSERT_EQ(calls.size(), c.lines.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const std::vector<std::string> a = Args(calls[i]);
            for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(std::stod(a[2 + k]), c.lines[i][k], 1e-8) << calls[i];
        }
    }
    // The log is not cleared between cases, so two lines in total means one for HLINES with 0, one
    // for VLINES with -2, and none from the other cases. Both elements are skipped while the
    // template as a whole still succeeds.
    EXPECT_EQ(log.Lines.size(), 2u) << ::testing::PrintToString(log.Lines);
    for (const std::string& l : log.Lines) EXPECT_NE(l.find("SPACING must be greater than zero"), std::string::npos);

    // TEXT SIZE 2 in a frame whose diagonal is 150 (90 x 120) is 3 high.
    Zb2D_Object d(zbChart);
    TGrafplot p;
    p.plt = &d;
    p.black_and_white = true;
    TRecording_Object_Factory f;
    ASSERT_TRUE(p.process_file(File("<DIMENSIONS><XMAX>90</XMAX><YMAX>120</YMAX></DIMENSIONS>"
                                    "<TEXT><X>5</X><Y>6</Y><SIZE>2</SIZE><CAPTION>Field</CAPTION></TEXT>"
                                    "<POLYGON><BACKGROUND>Red</BACKGROUND>" +
                                    Vertex(0, 0) + Vertex(10, 0) + Vertex(10, 10) + "</POLYGON>" +
                                    Square("c", 20, 20, 30, 30)),
                               "G"));
    EXPECT_DOUBLE_EQ(p.size, 150);
    const std::vector<std::string> texts = f.Calls_Named({"Save_Text"});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::stod(Args(texts[0])[4]), 3) << texts[0];
    const std::vector<std::string> fills = f.Calls_Named({"Save_Polyfill"});
    // Fills come in file order: the POLYGON first, then the outline of class "c".
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Args(fills[0])[1], "false") << fills[0];  // black and white: outline only
    // Black and white does not affect the class outline: its line colour stays 255, which is red
    // as a TColor.
    EXPECT_EQ(Args(fills[1])[4], New_LType(255, 3, psSolid).AsString()) << fills[1];
}

// The shipped templates are well-formed, read without error, and classify samples of the
// published fields.
TEST_F(Graph_Template, ShippedTemplates)
{
    const std::string folder = std::string(VN_TABLES_DIR) + "/";
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    for (const char* f : {"graftypes.xml", "polyclass.xml"}) {
        // With --noout xmllint prints no document, and its exit code is 0 only when the file
        // parses.
        const TProgramResult r = RunProgram("xmllint", {"--noout", folder + f});
        EXPECT_EQ(r.exitCode, 0) << f << r.err;
    }
    TGraftype classes;
    ASSERT_TRUE(classes.process_file(folder + "polyclass.xml", Volcanic)) << classes.Error;
    EXPECT_TRUE(classes.x_logarithmic && classes.y_logarithmic);
    // Samples are plain ratios although both axes are logarithmic; point_in_polygon converts them.
    // The last one lies outside every field and must give an empty name.
    struct Case {
        double nb_y, zr_ti;
        const char* name;
    } cases[] = {{0.1, 0.005, "SubAlkaline Basalt"}, {0.1, 1.0, "Rhyolite"},  {1.2, 0.005, "Alk-Bas"},
                 {5, 1, "Phonolite"},                {0.1, 0.05, "Andesite"}, {5, 20, ""}};
    for (const Case& c : cases) EXPECT_EQ(classes.point_in_polygon({c.nb_y, c.zr_ti}), c.name) << c.nb_y;
    Zb2D_Object d(zbChart);
    TRecording_Object_Factory f;
    TGrafplot plot;
    plot.plt = &d;
    ASSERT_TRUE(plot.process_file(folder + "graftypes.xml", Volcanic)) << plot.Error;
    // Only a lower bound, so the template can gain or lose a few elements without breaking the
    // test.
    EXPECT_GT(f.Calls_Named({"Save_Polyline"}).size(), 10u);
    EXPECT_GT(f.Calls_Named({"Save_Text"}).size(), 10u);
}
