// The strat unit item: a writer-built unit read back and written unchanged (with its thin-part
// opacity kept), the decimation steps, the strict minimum thickness and the corner cases of the
// surfaces, the default cutout, embedded grids that do not match their headers, and grid files
// that cannot be opened or do not agree.

#include "Zembra3D/Zb3D_Strat_Unit.h"

#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Builds strat units in three ways, through the scene writer, as hand-made XML and by filling a
// T3DStratUnit directly, then checks the nodes, the XML written back and the recorded drawing. The
// fixture's helpers supply the inputs: grid files in the temporary folder, the XML of a writer's
// data node, and a constant unit that needs no file. XML goes through TFragment, which reads the
// items into its own tree, so a unit taken from it must not outlive the fragment. Tests that
// expect a message script the dialog before they read and verify it afterwards.
class Strat_Unit : public Scene_Writer_Env {
protected:
    // Origin is (10, 20) and spacing 2 by 3, so 4 x 3 nodes end at x = 10 + 3 * 2 = 16. The value
    // base + i + 0.5 * j differs along both axes, which lets a swap of i and j show: with base
    // 100, node (3, 2) holds 104 and node (2, 3) would hold 103.5.
    std::string Grid(const std::string& name, int nx, int ny, double base)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(10, 2, nx, 20, 3, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g.Save_Node(i, j, base + i + 0.5 * j);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // The legacy text form: six header lines, one value per node, x outer.
    std::string Text_Grid(const std::string& name, int nx, int ny, double value, double dx = 2)
    {
        // Only the count of values matters here, since each node gets the same one. The stream
        // closes when the function returns, so the text is complete before a test reads it.
        const std::string file = tmp.dir() + name;
        std::ofstream o(file);
        o << "10\n20\n" << nx << "\n" << ny << "\n" << dx << "\n3\n";
        for (int k = 0; k < nx * ny; ++k) o << value << "\n";
        return file;
    }
    // Raw format adds no indentation or line breaks, so the text holds just what the writer put in
    // the node.
    static std::string Group_Xml(const Zb3D_Object& w)
    {
        std::ostringstream s;
        w.DataNode->Node.print(s, "", pugi::format_raw);
        return s.str();
    }
    // A unit of nx x ny nodes, top and base constant, without a tree.
    static void Fill(T3DStratUnit& u, int nx, int ny, double top, double base)
    {
        // Spacing is 1, so the last node sits at nx - 1 and node indexes equal coordinates. Each
        // vertex has thickness top - base, the figure the minimum thickness is tested against.
        u.xmin = 0, u.ymin = 0, u.xspacing = u.yspacing = 1, u.xnodes = nx, u.ynodes = ny;
        u.xmax = nx - 1, u.ymax = ny - 1;
        u.Model.assign(static_cast<std::size_t>(nx) * ny, TStratVertex{top, base});
        u.zmin = base, u.zmax = top;
        u.ModelLoaded = true;
    }
    // Turns the sides off first and leaves them off, so the count covers the top and base surfaces
    // alone. A test that wants sides has to set them again after calling this.
    static std::size_t Triangles(T3DStratUnit& u)
    {
        TRecording_Draw d;
        u.Sides = false;
        u.Draw(&d, false, dmObj);
        std::size_t n = 0;
        for (const auto& p : d.Primitives)
            if (p.Mode == Gl_Mode::Triangles) n += p.Vertices.size() / 3;
        return n;
    }
};

TEST_F(Strat_Unit, AWriterBuiltUnitReadsAndWritesBackUnchanged)
{
    Zb3D_Object w(tmp.dir() + "s.Vn3D", true, 0);
    w.StratUnit(w.DataNode, "Sand", Grid("top.VnGrd", 4, 3, 100), Grid("base.VnGrd", 4, 3, 50),
                {.Plot_Side_Panels = true,
                 .Color = 0x0000FF,
                 .Smooth_Fill = true,
                 .Minimum_Thickness = 2.5,
                 .Thin_Opacity = 0.2,
                 .Decimate = true});
    TFragment first(Group_Xml(w));
    ASSERT_EQ(first.tree.Roots().size(), 1u);
    auto* u = dynamic_cast<T3DStratUnit*>(first.Item(0));
    ASSERT_TRUE(u);
    EXPECT_EQ(first.tree.Roots()[0]->Text(), "Sand");
    // The writer was handed grid files, yet the unit reads back as embedded: both grids now travel
    // inside the XML.
    EXPECT_TRUE(u->TopEmbedded && u->BaseEmbedded && u->Embedded);
    EXPECT_TRUE(u->Sides) << "\"y\" reads as true";
    EXPECT_TRUE(u->Decimate);
    EXPECT_EQ(u->MinHeight, 2.5);
    EXPECT_DOUBLE_EQ(u->MinTransp, 0.2) << "the thin-part opacity is kept";
    EXPECT_EQ(u->zmin, 50) << "the range covers both surfaces";
    EXPECT_EQ(u->zmax, 104);
    EXPECT_EQ(u->Node(3, 2).Top, 104);
    EXPECT_EQ(u->Node(3, 2).Base, 54);
    EXPECT_EQ(u->xmax, 16);
    // The low byte of a colour is red, so 0x0000FF reads as full red.
    EXPECT_FLOAT_EQ(u->FillColor.Red, 1);
    EXPECT_EQ(first.dim.Up, 104) << "elevations widen the vertical range";
    const std::string written = first.Written();
    TFragment second(written);
    // Both texts compared here come from the item's own writing, the second after one more read. A
    // value lost or altered by reading would change the second text.
    EXPECT_EQ(second.Written(), written) << "write, read, write unchanged";
    pugi::xml_document d;
    d.load_string(written.c_str());
    pugi::xml_node e = d.first_child().child("STRATUNIT");
    // The vectors compare in order, so a moved element fails as surely as a missing one.
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "X_OFFSET", "Y_OFFSET", "OFFSET", "TOP_MGRID",
                                                    "BASE_MGRID", "SIDES", "COLOR", "FILL_TYPE", "SMOOTH_FILL",
                                                    "DECIMATE", "TRANSPARENCY", "MIN_THICK"}));
    EXPECT_EQ(Children(e.child("TOP_MGRID")), (std::vector<std::string>{"X", "X_NODES", "X_SPACING", "Y", "Y_NODES",
                                                                        "Y_SPACING", "DATA"}));
    EXPECT_EQ(e.child("MIN_THICK").child_value("TRANSPARENCY"), std::string("0.2"));
    // Without xmllint the test ends here and still passes, so checks that don't need the tool
    // belong above this line.
    if (!Have_Xmllint()) return;
    const std::string file = tmp.dir() + "unit.xml";
    // The temporary stream closes at the end of the statement, which flushes the file before
    // xmllint opens it.
    std::ofstream(file) << written;
    EXPECT_TRUE(Xmllint_Ok(file));
}

TEST_F(Strat_Unit, LargeUnitsAreDecimatedByTheirNodeCountAndTheZoom)
{
    struct Case {
        int nodes;
        double zoom;
        int step;
    };
    // Nodes are counted per side. At zoom 1 the step grows from 1 at 300 to 2 at 400 and 3 at 500.
    // Zooming in to 4 brings 500 back to every node, while zooming out to 0.5 leaves its step at
    // 3.
    for (const Case& k : std::vector<Case>{{500, 1, 3}, {400, 1, 2}, {300, 1, 1}, {500, 4, 1}, {500, 0.5, 3},
                                           {200, 1, 1}}) {
        SCOPED_TRACE(std::to_string(k.nodes) + " squared at zoom " + std::to_string(k.zoom));
        EXPECT_EQ(Strat_Decimation(k.nodes, k.nodes, k.zoom), k.step);
    }
    // Exports always take every node.
    T3DStratUnit u(tdStratUnit, "U", nullptr);
    Fill(u, 250, 250, 10, 0);
    u.Decimate = true;
    // The count is dropped: the call is made for the drawing, after which DecLevel is read.
    Triangles(u);
    EXPECT_EQ(u.DecLevel, 1);
}

TEST_F(Strat_Unit, TheMinimumThicknessIsStrictAndCellsNeedThreeCorners)
{
    T3DStratUnit u(tdStratUnit, "U", nullptr);
    // One cell of four nodes with thickness 10 - 5 = 5, so the two limits below fall exactly on it
    // and just under it.
    Fill(u, 2, 2, 10, 5);
    u.MinHeight = 5;
    EXPECT_EQ(Triangles(u), 0u) << "a thickness equal to the minimum is absent";
    u.MinHeight = 4.999;
    EXPECT_EQ(Triangles(u), 4u) << "two on the top, two on the base";
    // Each null top takes away one corner of the cell, on the base as well as on the top. The
    // nulls add up: the second step still has the first one in place.
    u.Model[3].Top = -1e27;
    EXPECT_EQ(Triangles(u), 1u + 1u) << "a null top leaves three corners on each surface: one triangle each";
    u.Model[2].Top = -1e27;
    EXPECT_EQ(Triangles(u), 0u) << "two corners: nothing";
    // Points and lines of a thin node take the thin-part opacity.
    Fill(u, 2, 2, 10, 9);
    u.MinHeight = 2, u.MinTransp = 0.3;
    EXPECT_FLOAT_EQ(u.GetNodeColor(0, 0).Alpha, 0.3f);
    u.MinHeight = 0.5;
    EXPECT_FLOAT_EQ(u.GetNodeColor(0, 0).Alpha, 1.0f);
    // Sides: one quad strip per side, two vertices per node.
    TRecording_Draw d;
    // Triangles() left the sides off. With two nodes along a side and a top and base vertex for
    // each, a strip has 2 * 2 = 4 vertices.
    u.Sides = true;
    u.Draw(&d, false, dmObj);
    std::size_t strips = 0;
    for (const auto& p : d.Primitives)
        if (p.Mode == Gl_Mode::QuadStrip) {
            ++strips;
            EXPECT_EQ(p.Vertices.size(), 4u);
        }
    EXPECT_EQ(strips, 4u);
}

TEST_F(Strat_Unit, TheDefaultCutoutCoversTheFirstQuarterAndTheUnitKeepsItsName)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* n = tree.Add(nullptr);
    // The tree node owns the unit, and the unit is given that node in return, so a new cutout can
    // hang below it. The pointer taken further down is only borrowed.
    n->SetItem(std::make_unique<T3DStratUnit>(tdStratUnit, "Clay", n));
    n->SetText("Clay");
    auto* u = static_cast<T3DStratUnit*>(n->Item());
    Fill(*u, 8, 12, 10, 0);
    ASSERT_TRUE(u->AddCutout());
    ASSERT_EQ(u->Cutouts.Count(), 1);
    const TCutout& c = u->Cutouts.GetItems(0)->Cutout();
    // A quarter of 8 x 12 nodes is 2 by 3, and the vertical range is 0 to 1.
    EXPECT_EQ((std::vector<int>{c.xmin, c.xmax, c.ymin, c.ymax, c.zmin, c.zmax}),
              (std::vector<int>{0, 2, 0, 3, 0, 1}));
    EXPECT_TRUE(u->Cutouts.InCutouts(1, 2, 0, true));
    // The upper bound is left out: with xmin 0 and xmax 2, index 1 is inside and index 2 is not.
    EXPECT_FALSE(u->Cutouts.InCutouts(2, 0, 0, true));
    EXPECT_EQ(n->Text(), "Clay");
    EXPECT_EQ(n->FirstChild()->Text(), "Cutout");
    TCutout big{0, 0, 5, 99, 7, 99, 3, 9};
    ASSERT_TRUE(u->AddCutout(big));
    // AddCutout adjusts the caller's own cutout. The upper bounds of 99 come down to the last
    // nodes, 8 - 1 = 7 and 12 - 1 = 11, and the vertical range becomes 0 to 1.
    EXPECT_EQ((std::vector<int>{big.xmax, big.ymax, big.zmin, big.zmax}), (std::vector<int>{7, 11, 0, 1}));
    // The cutouts are written with the unit and read back as its children.
    pugi::xml_document d;
    u->XMLWrite(d);
    EXPECT_EQ(std::distance(d.first_child().children("CUTOUT").begin(), d.first_child().children("CUTOUT").end()), 2);
}

TEST_F(Strat_Unit, EmbeddedGridsThatDoNotMatchTheirHeadersAreRefused)
{
    const auto unit = [](const std::string& top, const std::string& base) {
        return "<G><STRATUNIT Enabled=\"true\"><NAME>U</NAME>" + top + base + "</STRATUNIT></G>";
    };
    const auto grid = [](const char* tag, int nx, int ny, const std::string& data) {
        return std::string("<") + tag + " Embedded=\"true\"><X>0</X><Y>0</Y><X_NODES>" + std::to_string(nx) +
               "</X_NODES><Y_NODES>" + std::to_string(ny) + "</Y_NODES><X_SPACING>1</X_SPACING><Y_SPACING>1" +
               "</Y_SPACING><DATA Encoded=\"Base64\">" + data + "</DATA></" + tag + ">";
    };
    const std::string two = "AAAAAAAA8D8AAAAAAAAAQA==";  // 1.0, 2.0
    const std::string four = "AAAAAAAA8D8AAAAAAAAAQAAAAAAAAAhAAAAAAAAAEEA=";  // 1 .. 4
    struct Case {
        const char* what;
        std::string xml;
    };
    // Each case breaks one agreement. The second claims 10^10 nodes over two values. In the fourth
    // both grids fit their own headers but not each other. The last has seven child elements, as
    // many as a full header, so counting them would not reveal the missing Y_NODES and spacings.
    const std::vector<Case> bad = {
        {"too few values", unit(grid("TOP_MGRID", 2, 2, two), grid("BASE_MGRID", 2, 2, four))},
        {"a huge header over a short text", unit(grid("TOP_MGRID", 100000, 100000, two), "")},
        {"too many values", unit(grid("TOP_MGRID", 1, 1, two), "")},
        {"a base of other nodes", unit(grid("TOP_MGRID", 2, 2, four), grid("BASE_MGRID", 1, 2, two))},
        {"an incomplete header", unit("<TOP_MGRID Embedded=\"true\"><X>0</X><X_NODES>2</X_NODES><A/><B/><C/><D/>"
                                      "<DATA>" + two + "</DATA></TOP_MGRID>", "")},
    };
    for (const Case& k : bad) {
        SCOPED_TRACE(k.what);
        EXPECT_THROW(TFragment{k.xml}, Exception);
    }
    // The same builders with matching counts must load, which shows that the refusals above come
    // from the mismatch and not from the shape of the XML.
    TFragment good(unit(grid("TOP_MGRID", 2, 2, four), grid("BASE_MGRID", 2, 2, four)));
    ASSERT_EQ(good.tree.Roots().size(), 1u);
    EXPECT_EQ(static_cast<T3DStratUnit*>(good.Item(0))->Node(1, 1).Base, 4);
}

TEST_F(Strat_Unit, GridFilesAreReadOrReportedByTheGridThatFailed)
{
    const std::string top = Text_Grid("top.VnGrd", 3, 2, 10), base = Text_Grid("base.VnGrd", 3, 2, 4);
    const auto element = [](const std::string& t, const std::string& b) {
        return "<G><STRATUNIT Enabled=\"true\"><NAME>U</NAME><TOP_GRID>" + t + "</TOP_GRID><BASE_GRID>" + b +
               "</BASE_GRID></STRATUNIT></G>";
    };
    TFragment files(element(top, base));
    ASSERT_EQ(files.tree.Roots().size(), 1u);
    auto* u = static_cast<T3DStratUnit*>(files.Item(0));
    EXPECT_FALSE(u->Embedded);
    EXPECT_EQ(u->Node(2, 1).Top, 10);
    EXPECT_EQ(u->xmax, 14);
    pugi::xml_document d;
    u->XMLWrite(d);
    EXPECT_EQ(d.first_child().child_value("TOP_GRID"), std::string("top.VnGrd")) << "without its folder";

    // A grid that cannot be opened drops the unit, and the message names that grid.
    const std::string folder = tmp.dir() + "folder.VnGrd";
    // A directory exists but cannot be read as a file, which gives a dependable open failure,
    // distinct from the missing file tried at the end.
    std::filesystem::create_directories(folder);
    for (bool top_fails : {true, false}) {
        SCOPED_TRACE(top_fails ? "top" : "base");
        // The dialog has to be scripted before the fragment is built, because the message appears
        // while it reads.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "I/O Error 21: Unable to open grid " + folder + " - Is a directory",
                       mrOk);
        TFragment f(top_fails ? element(folder, base) : element(top, folder));
        dialogs.Verify();
        EXPECT_TRUE(f.tree.Roots().empty());
    }
    // Grids that disagree, or hold a bad number, leave the unit without nodes.
    const std::string wide = Text_Grid("wide.VnGrd", 3, 2, 1, 5);
    const std::string bad = tmp.dir() + "bad.VnGrd";
    // The file also has 1 x 1 nodes against the top's 3 x 2, yet the expected message is the one
    // about the number: a value that cannot be parsed is reported before the sizes are compared.
    std::ofstream(bad) << "10\n20\n1\n1\n2\n3\nlots\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {wide, "The grids dimensions do not match - Unable to load grids " + top + " or " + wide + " in object U"},
        {bad, "lots is not a valid number - Unable to load grids " + top + " or " + bad + " in object U"},
    };
    for (const auto& [other, message] : cases) {
        SCOPED_TRACE(message);
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, message, mrOk);
        TFragment f(element(top, other));
        dialogs.Verify();
        // Unlike a grid that fails to open, these failures keep the unit in the tree, so
        // HasNodes() is what tells it apart from a loaded one.
        ASSERT_EQ(f.tree.Roots().size(), 1u);
        EXPECT_FALSE(static_cast<T3DStratUnit*>(f.Item(0))->HasNodes());
    }
    TFragment missing(element(tmp.dir() + "none.VnGrd", base));
    ASSERT_EQ(missing.tree.Roots().size(), 1u) << "missing files keep the unit, empty";
    EXPECT_FALSE(static_cast<T3DStratUnit*>(missing.Item(0))->HasNodes());
}

}  // namespace
