// Grid surface elements: writer-built FLATGRID and ELEVGRID scenes read into a tree and written
// again unchanged (xmllint, and an outside Base64 decoder for the embedded values), the table
// of refused GRID and CUTOUT parts, value ranges, grid files of both forms, and colouring.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Tree_Writer.h"
#include "Zembra3D/Zb3D_View.h"
#include "Zembra3D/Zb3D_Grids.h"
#include "Zembra3D/Zb3D_Object.h"

#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

std::string Raw(pugi::xml_node n)
{
    std::ostringstream o;
    n.print(o, "", pugi::format_raw);
    return o.str();
}

// The GROUP's items read into a tree, then written again as a GROUP.
std::string Read_And_Write(pugi::xml_node group, TScene_Memory_Tree& tree)
{
    TWorldDim dim;
    Init_Scene_Extents(dim);
    EXPECT_TRUE(Read_Scene_Items(group, tree, nullptr, dim));
    pugi::xml_document out;
    pugi::xml_node g = out.append_child("GROUP");
    for (const auto& n : tree.Roots()) n->Item()->XMLWrite(g);
    return Raw(g);
}

const char* const Grid_Decoder = R"PY(
import base64, struct, sys, xml.etree.ElementTree as ET
out = open(sys.argv[2], "w")
for e in ET.parse(sys.argv[1]).getroot():
    g = e.find("GRID")
    d = base64.b64decode(g.find("DATA").text)
    v = struct.unpack("<%dd" % (len(d) // 8), d)
    out.write("%s %s %s %d %s\n" % (e.tag, g.find("X_NODES").text, g.find("Y_NODES").text, len(d),
                                    " ".join("%g" % x for x in v)))
)PY";

class Grid_Surface : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        ModPlot = TModPlot_Rec();
    }
    void TearDown() override
    {
        ModPlot = TModPlot_Rec();
        Scene_Writer_Env::TearDown();
    }
    // A GRID element of nx x ny nodes with the given DATA (after or, with data_first, before
    // the header).
    static std::string Grid_Element(const std::string& nodes, const std::string& data, bool data_first = false)
    {
        const std::string head = "<X>0</X><Y>0</Y>" + nodes + "<X_SPACING>1</X_SPACING><Y_SPACING>1</Y_SPACING>";
        return "<ELEVGRID Enabled=\"true\"><NAME>G</NAME><GRID Embedded=\"true\">" +
               (data_first ? data + head : head + data) + "</GRID></ELEVGRID>";
    }
    static std::string Base64_Data(const std::vector<double>& v)
    {
        return "<DATA Encoded=\"Base64\">" + Base64_Encode_Lines(v.data(), v.size() * 8) + "</DATA>";
    }
    static std::unique_ptr<T3DElevGrid> Read_Grid(const std::string& xml)
    {
        pugi::xml_document d;
        EXPECT_TRUE(d.load_string(xml.c_str()));
        auto g = std::make_unique<T3DElevGrid>(tdElevGrid, "", nullptr);
        g->XMLRead(d.first_child());
        return g;
    }
};

} // namespace

TEST_F(Grid_Surface, WriterBuiltSurfacesReadBackAndWriteAgainUnchanged)
{
    auto grid = std::make_unique<TVN_Grid>();
    grid->Set_Dimensions_And_Allocate_Grid_Memory(100, 5, 3, 200, 10, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) grid->Save_Node(i, j, 10 * i + j);
    grid->Save_Node(2, 1, -1e27);
    grid->Compute_Stats();
    Zb3D_Object w("", true, 100);
    ModPlot.Grid = grid.get();
    ModPlot.Grid_Name = "/data/Top.vngrd";
    ModPlot.Z_Min = grid->Z_Min;
    ModPlot.Z_Max = grid->Z_Max;
    ModPlot.Fill_Type = 0;
    ModPlot.Parent_Element = w.DataNode;
    ModPlot.Group_Name = "Relief";
    w.Surface();
    ModPlot.Flat = true;
    ModPlot.Flat_Z = 7;
    ModPlot.Group_Name = "Plan";
    ModPlot.Color_Scheme = 1;
    w.Surface();
    const std::string written = tmp.dir() + "surfaces.Vn3D";
    ASSERT_TRUE(w.Save_To_File(written));
    if (Have_Xmllint()) {
        EXPECT_TRUE(Xmllint_Ok(written));
    }

    pugi::xml_document scene;
    ASSERT_TRUE(scene.load_file(written.c_str()));
    pugi::xml_node group = scene.child("ZB3D").child("GROUP");
    // A cutout nested in the plan's element travels with it.
    pugi::xml_document cut;
    cut.load_string("<CUTOUT Enabled=\"true\" QUADRANT=\"1\" LEVEL=\"1\" XMIN=\"1\" XMAX=\"2\" YMIN=\"0\" YMAX=\"1\" "
                    "ZMIN=\"0\" ZMAX=\"1\"><X_OFFSET>0</X_OFFSET><Y_OFFSET>0</Y_OFFSET><OFFSET>0</OFFSET>"
                    "<NAME>Notch</NAME></CUTOUT>");
    group.child("FLATGRID").append_copy(cut.first_child());

    TScene_Memory_Tree first, second;
    const std::string once = Read_And_Write(group, first);
    ASSERT_EQ(first.Roots().size(), 2u);
    auto* relief = dynamic_cast<T3DElevGrid*>(first.Roots()[0]->Item());
    auto* plan = dynamic_cast<T3DFlatGrid*>(first.Roots()[1]->Item());
    ASSERT_TRUE(relief && plan);
    EXPECT_TRUE(relief->Embedded && relief->ModelLoaded && relief->NormalsLoaded);
    EXPECT_EQ(relief->XMax, 110);
    EXPECT_EQ(relief->YMax, 210);
    EXPECT_TRUE(relief->HasNulls);
    EXPECT_EQ(plan->Elevation, 7);
    ASSERT_EQ(plan->Cutouts.Count(), 1);
    EXPECT_EQ(first.Roots()[1]->Children().at(0)->Text(), "Notch");
    EXPECT_GT(relief->TriCount, 0);

    pugi::xml_document again;
    ASSERT_TRUE(again.load_string(once.c_str()));
    EXPECT_EQ(Read_And_Write(again.first_child(), second), once);

    const std::string file = tmp.dir() + "again.xml";
    again.save_file(file.c_str());
    if (Have_Xmllint()) {
        EXPECT_TRUE(Xmllint_Ok(file));
    }
    REQUIRE_PYTHON();
    const std::string script = tmp.dir() + "decode.py", decoded = tmp.dir() + "decoded.txt";
    std::ofstream(script) << Grid_Decoder;
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' '" + decoded + "'").c_str()), 0);
    std::ifstream in(decoded);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "ELEVGRID 3 2 48 0 1 10 11 20 -1e+27\n"
                          "FLATGRID 3 2 48 0 1 10 11 20 -1e+27\n");
}

TEST_F(Grid_Surface, RefusedParts)
{
    const std::string header = "<X_NODES>2</X_NODES><Y_NODES>2</Y_NODES>";
    struct Case {
        const char* what;
        std::string xml;
        const char* message;
    };
    const Case cases[] = {
        {"DATA before X_NODES", Grid_Element(header, Base64_Data({1, 2, 3, 4}), true),
         "The grid header is incomplete:"},
        {"a block shorter than its header", Grid_Element(header, Base64_Data({1, 2, 3})),
         "The grid header is incomplete:"},
        {"a block longer than its header", Grid_Element(header, Base64_Data({1, 2, 3, 4, 5})),
         "The grid header is incomplete:"},
        {"node counts beyond the text",
         Grid_Element("<X_NODES>2000000000</X_NODES><Y_NODES>2000000000</Y_NODES>", Base64_Data({1, 2, 3, 4})),
         "The grid header is incomplete:"},
        {"too few text values", Grid_Element(header, "<DATA>1\n2\n3</DATA>"), "Insufficient data for grid."},
        {"too many text values", Grid_Element(header, "<DATA>1\n2\n3\n4\n5</DATA>"), "The grid holds 5 values"},
        {"a CUTOUT without ZMAX",
         "<FLATGRID><CUTOUT QUADRANT=\"0\" LEVEL=\"1\" XMIN=\"0\" XMAX=\"1\" YMIN=\"0\" YMAX=\"1\" ZMIN=\"0\"/>"
         "</FLATGRID>",
         "Invalid cutout parameters"},
    };
    for (const Case& k : cases) {
        try {
            auto g = Read_Grid(k.xml);
            ADD_FAILURE() << k.what << " was accepted with " << g->XNodes << " x " << g->YNodes << " nodes";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(k.message, 0), 0u) << k.what << ": " << e.what();
        }
    }
    // The header's detail lines name what was read.
    try {
        Read_Grid(cases[0].xml);
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("\r\n  nodes   x=-1  y=-1"), std::string::npos) << e.what();
    }
    // Text DATA of exactly the header's count is read x outer, y inner.
    auto g = Read_Grid(Grid_Element(header, "<DATA>1\r\n2\r\n3\r\n-1e27</DATA>"));
    EXPECT_TRUE(g->Embedded && g->ModelLoaded && g->HasNulls);
    EXPECT_EQ(g->Value(1, 0), 3);
    EXPECT_EQ(g->Abs_GMax, 3);
    // Not embedded, or fewer than seven children: the grid waits for its file.
    EXPECT_FALSE(Read_Grid("<ELEVGRID><GRID Embedded=\"false\"><X>0</X></GRID></ELEVGRID>")->Embedded);
    EXPECT_FALSE(Read_Grid("<ELEVGRID><GRID Embedded=\"true\"><X>0</X></GRID></ELEVGRID>")->Embedded);
}

TEST_F(Grid_Surface, ValueRangesComeFromTheDataUnlessTheSchemeGivesOne)
{
    const std::string header = "<X_NODES>2</X_NODES><Y_NODES>1</Y_NODES>";
    struct Case {
        std::vector<double> values;
        double lo, hi;
    };
    // A range symmetric about zero is a range like any other; only a grid without a valid value
    // falls back to the tiny one.
    const Case cases[] = {{{-5, 5}, -5, 5}, {{2, 9}, 2, 9}, {{-1e27, -1e27}, -1e-6, 1e-6}};
    for (const Case& k : cases) {
        auto g = Read_Grid(Grid_Element(header, Base64_Data(k.values)));
        EXPECT_EQ(g->GMin, k.lo) << k.values[0];
        EXPECT_EQ(g->GMax, k.hi) << k.values[0];
        EXPECT_LT(g->GMin, g->GMax);
    }
    auto g = Read_Grid("<ELEVGRID><COLOR_SCHEME Scheme=\"gcMinMax\"><MIN_MAX_INTERVAL><MINIMUM_VALUE>0"
                       "</MINIMUM_VALUE><MAXIMUM_VALUE>100</MAXIMUM_VALUE><INTERVAL>10</INTERVAL></MIN_MAX_INTERVAL>"
                       "</COLOR_SCHEME>" +
                       Grid_Element(header, Base64_Data({-5, 5})).substr(10));
    EXPECT_EQ(g->GMax, 100);
    EXPECT_EQ(g->Abs_GMax, 5);
    // Without MODEL_OUTLINE the outline is off; the last GRID_NAME wins.
    g = Read_Grid("<FLATGRID><GRID_NAME>a.VnGrd</GRID_NAME><GRID_NAME>b.VnGrd</GRID_NAME></FLATGRID>");
    EXPECT_FALSE(g->Outline);
    EXPECT_EQ(g->ModelName, "b.VnGrd");
}

TEST_F(Grid_Surface, GridFilesOfBothFormsLoadAndBadOnesAreShown)
{
    const std::string current = tmp.dir() + "now.VnGrd", legacy = tmp.dir() + "old.VnGrd",
                      broken = tmp.dir() + "broken.VnGrd";
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(10, 2, 3, 20, 4, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) grid.Save_Node(i, j, i - 2 * j);
    ASSERT_TRUE(grid.Save(current, false));
    std::ofstream(legacy) << "10\n20\n3\n2\n2\n4\n0\n-2\n1\n-1\n2\n0\n";
    std::ofstream(broken) << "10\n20\n3\n2\n2\n4\n0\n-2\n1\n";
    for (const std::string& f : {current, legacy}) {
        T3DElevGrid g(tdElevGrid, "Surface", nullptr);
        g.ModelName = f;
        g.ReadModel();
        ASSERT_TRUE(g.ModelLoaded) << f;
        EXPECT_TRUE(g.NormalsLoaded);
        EXPECT_EQ(g.XNodes, 3);
        EXPECT_EQ(g.YNodes, 2);
        EXPECT_EQ(g.XMax, 14);
        EXPECT_EQ(g.YMax, 24);
        EXPECT_EQ(g.Value(2, 1), 0) << f;
        EXPECT_EQ(g.Value(1, 1), -1) << f;
        EXPECT_EQ(g.Abs_GMin, -2);
    }
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Insufficient data for grid. - Unable to load grid " + broken +
                                               " in object Surface", mrOk);
    T3DElevGrid g(tdElevGrid, "Surface", nullptr);
    g.ModelName = broken;
    g.ReadModel();
    EXPECT_FALSE(g.ModelLoaded);
    EXPECT_FALSE(g.NormalsLoaded);
    dialogs.Verify();
}

TEST_F(Grid_Surface, ColoursFollowTheSchemeTransparencyAndFilters)
{
    auto g = Read_Grid(Grid_Element("<X_NODES>3</X_NODES><Y_NODES>1</Y_NODES>", Base64_Data({0, 5, -1e27})));
    g->ColorType = gcCold2Hot;
    g->LoadColorTable(false);
    EXPECT_EQ(g->ColorType, gcMinMax);
    EXPECT_TRUE(g->MinColor.Equal({1, 0, 1, 1}) && g->MaxColor.Equal({1, 0, 0, 1}));
    EXPECT_TRUE(g->TableLoaded);
    g->UpdateGridColors();
    EXPECT_EQ(g->Colors.GetColor(0, 0, 0).Alpha, 1);
    EXPECT_EQ(g->Colors.GetColor(2, 0, 0).Alpha, 0) << "a null node is hidden";
    g->SetTransparency(0.5);
    EXPECT_FLOAT_EQ(g->Colors.GetColor(1, 0, 0).Alpha, 128 / 255.0f);
    // With the filter on a null is hidden only by falling below it.
    g->SetTransparency(1);
    g->Filter = true, g->MinFilter = 1, g->MaxFilter = 10;
    g->UpdateGridColors();
    EXPECT_EQ(g->Colors.GetColor(0, 0, 0).Alpha, 0);
    EXPECT_EQ(g->Colors.GetColor(1, 0, 0).Alpha, 1);

    // A scheme whose range holds more classes than can be told apart gets wider classes instead
    // of an endless build.
    g->ColorType = gcMinMax;
    g->GMin = 0, g->GMax = 1e308, g->ValueInterval = 5;
    g->LoadColorTable(true);
    EXPECT_TRUE(g->TableLoaded);
    EXPECT_LE(g->ColorTable.Count(), 4100);
    EXPECT_EQ(g->ValueInterval, 5) << "the stored width stays as the file says";

    // RGB node values: 255 red, 16711680 blue; a white filter at tolerance 100 hides black and
    // keeps grey 128.
    auto rgb = Read_Grid(Grid_Element("<X_NODES>4</X_NODES><Y_NODES>1</Y_NODES>",
                                      Base64_Data({255, 16711680, 0, 128 * 65793.0})));
    rgb->UpdateRGBColors(false, {1, 1, 1, 1}, 100, true);
    EXPECT_TRUE(rgb->Colors.GetColor(0, 0, 0).Equal({1, 0, 0, 1}));
    EXPECT_TRUE(rgb->Colors.GetColor(1, 0, 0).Equal({0, 0, 1, 1}));
    rgb->UpdateRGBColors(true, {1, 1, 1, 1}, 100, true);
    EXPECT_EQ(rgb->Colors.GetColor(2, 0, 0).Alpha, 0);
    EXPECT_EQ(rgb->Colors.GetColor(3, 0, 0).Alpha, 1);
    rgb->UpdateRGBColors(true, {1, 1, 1, 1}, 100, false);
    EXPECT_EQ(rgb->Colors.GetColor(2, 0, 0).Alpha, 1);
    EXPECT_EQ(rgb->Colors.GetColor(3, 0, 0).Alpha, 0);
}

TEST_F(Grid_Surface, ExportLegacyTextAndReportLines)
{
    auto g = Read_Grid(Grid_Element("<X_NODES>2</X_NODES><Y_NODES>2</Y_NODES>",
                                    "<METADATA>made\r\nby test</METADATA>" + Base64_Data({1, 2, -1e27, 4})));
    const std::string out = tmp.dir() + "export.VnGrd";
    ASSERT_TRUE(g->ExportGrid(out));
    TVN_Grid back;
    ASSERT_TRUE(back.Load(out, "", false));
    EXPECT_EQ(back.X_Nodes, 2);
    EXPECT_EQ(back.Node(0, 1), 2);
    EXPECT_TRUE(TVN_Grid::Is_Null(back.Node(1, 0)));
    EXPECT_EQ(back.MetaData, (TText_Lines{"made", "by test"}));

    // Without the windows library the statistics window is not built.
    EXPECT_THROW(g->ModelReport(), Exception);
    std::vector<std::string> lines;
    g->PrepareReport(lines, 1);
    EXPECT_EQ(lines.at(2), "X Nodes = 2");
    EXPECT_EQ(lines.back().rfind("Maximum Z = ", 0), 0u);

    T3DFlatGrid flat(tdFlatGrid, "Plan", nullptr);
    flat.ModelName = "/data/Top.VnGrd";
    flat.Elevation = 7;
    std::ostringstream text;
    flat.Write(text, 3, true);
    const std::string s = text.str();
    EXPECT_EQ(s.substr(0, s.find('\n')), "\t<FLATGRID> <ON> Plan");
    EXPECT_NE(s.find("\n\t\t\"Top.VnGrd\"\n\t\t1\n\t\t0\n\t\t\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n\t\t7\n\t\t1\n\t\t1\n\t\t</FLATGRID>\n"), std::string::npos) << s;
}

TEST_F(Grid_Surface, TheViewerLoadsAGridFileBesideTheSceneAndSavesItsReference)
{
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid.Save_Node(i, j, i + j);
    ASSERT_TRUE(grid.Save(tmp.dir() + "Top.VnGrd", false));
    const std::string scene = tmp.dir() + "scene.Vn3D";
    std::ofstream(scene) << "<ZB3D><GROUP><ELEVGRID Enabled=\"true\"><NAME>Top</NAME><GRID_NAME>Top.VnGrd</GRID_NAME>"
                            "<FILL_TYPE Fill_Type=\"ftSolid\"/><COLOR_SCHEME Scheme=\"gcMinMax\"/>"
                            "<CUTOUT Enabled=\"true\" QUADRANT=\"0\" LEVEL=\"1\" XMIN=\"0\" XMAX=\"1\" YMIN=\"0\" "
                            "YMAX=\"1\" ZMIN=\"0\" ZMAX=\"1\"><NAME>Corner</NAME></CUTOUT></ELEVGRID></GROUP></ZB3D>";
    TZb3D_View v;
    ASSERT_TRUE(v.LoadXMLFile(scene, false, "", false));
    TScene_Memory_Node* node = v.Data_Node()->Children().at(0).get();
    auto* top = dynamic_cast<T3DElevGrid*>(node->Item());
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->ModelLoaded && !top->Embedded);
    EXPECT_EQ(top->Value(2, 2), 4);
    EXPECT_EQ(top->GMax, 4);
    EXPECT_TRUE(top->TableLoaded);
    ASSERT_EQ(node->Children().size(), 1u);
    EXPECT_EQ(node->Children()[0]->Text(), "Corner");
    // The extents take the values as elevations and the rows as north.
    EXPECT_EQ(v.WorldDim.Up, 4);
    EXPECT_EQ(v.WorldDim.North, 20);

    TXMLWrite w(1);
    w.ProcessTree(&v, v.Index_Of(v.Legends_Node()), v.Index_Of(v.Data_Node()), TUnitz());
    pugi::xml_node e = Scene_Tree_Document().document_element().child("GROUP").child("ELEVGRID");
    ASSERT_TRUE(e);
    EXPECT_STREQ(e.child_value("GRID_NAME"), "Top.VnGrd");
    EXPECT_FALSE(e.child("GRID"));
    EXPECT_STREQ(e.child("CUTOUT").child_value("NAME"), "Corner");
    const std::string saved = tmp.dir() + "saved.Vn3D";
    ASSERT_TRUE(Scene_Tree_Document().save_file(saved.c_str()));
    if (Have_Xmllint()) {
        EXPECT_TRUE(Xmllint_Ok(saved));
    }
}
