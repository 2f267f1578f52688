// The scene writer's strat units (child order, flags, the embedded grids against GDAL's reading
// of the same values, the deletion of the grid files) and the skirts and perimeters of a grid
// map (panels, dividers, bevel, frame tubes, the keys created with their defaults, degenerate
// grids, and a perimeter radius that must not compound).

#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/coords/Tiff_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace {

// The tests steer the writer through two stores outside the scene: the global ModPlot record,
// which holds the grid and the flat map settings, and the options, which hold the SKIRT keys. Both
// have to be filled before Skirt or Grid_Perimeter is called.
class Strat_Skirt_Writer : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        // ModPlot is global, so it is reset here and again in TearDown. It keeps a plain pointer
        // to a grid owned by the test body, and the reset stops the next test from seeing that
        // pointer.
        ModPlot = TModPlot_Rec();
        scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
        // A fixed diagram size of 1000 makes percentages easy to follow: a radius of 1 becomes 10
        // and a bevel of 5 becomes 50, whatever the grid's own size.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
    }
    void TearDown() override
    {
        ModPlot = TModPlot_Rec();
        Scene_Writer_Env::TearDown();
    }
    // nx x ny nodes from (1000, 2000), spacing 10 x 20; node (i, j) = base + i + j / 4.
    static std::unique_ptr<TVN_Grid> Make(int nx, int ny, double base)
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(1000, 10, nx, 2000, 20, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g->Save_Node(i, j, base + i + 0.25 * j);
        // The range is set by hand from the formula: the lowest value is at node (0, 0) and the
        // highest at the far corner. For 4 x 3 nodes and base 100 that is 100 to 103.5. Quarters
        // are exact in binary, so the tests can compare with equality.
        g->Z_Min = base, g->Z_Max = base + (nx - 1) + 0.25 * (ny - 1);
        return g;
    }
    std::string Save(const TVN_Grid& g, const std::string& name)
    {
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(const_cast<TVN_Grid&>(g).Save(file, false));
        return file;
    }
    // The same values as an ESRI ASCII grid, north row first, for GDAL.
    std::string Save_Ascii(const TVN_Grid& g, const std::string& name)
    {
        const std::string file = tmp.dir() + name;
        std::ofstream o(file);
        // Seventeen significant digits bring a double back unchanged, so rounding in the text
        // cannot cause a difference in the GDAL comparison.
        o.precision(17);
        // The format wants the corner of the outer cell, while the grid stores node centres, hence
        // the half spacing. Origin (1000, 2000) with spacing 10 x 20 gives the corner (995, 1990).
        o << "ncols " << g.X_Nodes << "\nnrows " << g.Y_Nodes << "\nxllcorner " << g.X_Min - g.X_Spacing / 2
          << "\nyllcorner " << g.Y_Min - g.Y_Spacing / 2 << "\ndx " << g.X_Spacing << "\ndy " << g.Y_Spacing
          << "\nNODATA_value -9999\n";
        for (int j = g.Y_Nodes - 1; j >= 0; --j) {
            for (int i = 0; i < g.X_Nodes; ++i) o << g.Node(i, j) << ' ';
            o << '\n';
        }
        return file;
    }
    // Lists the children by the name they carry: groups have a Name attribute, other elements a
    // NAME child. An element with neither gives an empty string, so it still shows up in a
    // comparison.
    static std::vector<std::string> Names(pugi::xml_node n)
    {
        std::vector<std::string> out;
        for (pugi::xml_node c : n.children()) out.push_back(c.attribute("Name") ? c.attribute("Name").value()
                                                                                  : c.child_value("NAME"));
        return out;
    }
    // Counts direct children only; elements nested deeper need a lookup of their parent first.
    static std::size_t Count(pugi::xml_node n, const char* tag)
    {
        return std::distance(n.children(tag).begin(), n.children(tag).end());
    }
    // Returns the first group called Skirt, or a null node if there is none. A second skirt in the
    // same scene would not be found, so a test that draws another one starts a new scene.
    pugi::xml_node Skirt_Group()
    {
        return scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Skirt");
    }
    void Keys(const std::map<std::string, std::string>& keys)
    {
        for (const auto& [k, v] : keys) Write_Opt_String(nullptr, "MODPLOT", k, v);
    }

    std::unique_ptr<Zb3D_Object> scene;
};

// Covers the normal path and then the failing one. The first call deletes the base grid file, and
// the second relies on that file being gone.
TEST_F(Strat_Skirt_Writer, AStratUnitEmbedsBothGridsInItsChildOrder)
{
    // Both grids have the same nodes and differ by 50 in height, so the unit runs from 50, the
    // base's lowest node, to 103.5, the top's highest. The scene's Z range is checked against
    // these two numbers.
    const auto top = Make(4, 3, 100), base = Make(4, 3, 50);
    const std::string top_file = Save(*top, "Top.VnGrd"), base_file = Save(*base, "Base.VnGrd");
    // Only the subface is marked for deletion, so the two files show both outcomes. Decimate and
    // the other options left out keep their defaults.
    scene->StratUnit(scene->DataNode, "Sand", top_file, base_file,
                     {.Plot_Side_Panels = true,
                      .Color = -1,
                      .Smooth_Fill = true,
                      .Minimum_Thickness = 0.5,
                      .Thin_Opacity = 0.2,
                      .Delete_Subface_Grid = true});
    pugi::xml_node e = scene->DataNode->Node.child("STRATUNIT");
    EXPECT_STREQ(e.attribute("Enabled").value(), "true");
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "TOP_GRID", "BASE_GRID", "GRID_NAME", "TOP_MGRID",
                                                    "GRID_NAME", "BASE_MGRID", "SIDES", "COLOR", "FILL_TYPE",
                                                    "SMOOTH_FILL", "DECIMATE", "TRANSPARENCY", "MIN_THICK"}));
    EXPECT_EQ(e.child_value("TOP_GRID"), top_file) << "as passed";
    // GRID_NAME occurs twice, once before each grid, and the lookup returns the first. The order
    // is therefore part of the format: a name belongs to the grid that follows it.
    EXPECT_EQ(e.child_value("GRID_NAME"), std::string("Top")) << "the top grid's name first";
    EXPECT_STREQ(e.child("SIDES").attribute("Enabled").value(), "y");
    EXPECT_STREQ(e.child("SMOOTH_FILL").attribute("Enabled").value(), "true");
    EXPECT_STREQ(e.child("DECIMATE").attribute("Enabled").value(), "false") << "follows the argument";
    EXPECT_STREQ(e.child("FILL_TYPE").attribute("Fill_Type").value(), "ftSolid");
    // Adding the two channels gives 0 only if both are 0, as neither can be negative. It shows
    // that a colour of -1 is not written as white.
    EXPECT_EQ(e.child("COLOR").attribute("Red").as_int() + e.child("COLOR").attribute("Blue").as_int(), 0);
    EXPECT_EQ(e.child_value("TRANSPARENCY"), std::string("1"));
    EXPECT_EQ(e.child("MIN_THICK").child_value("HEIGHT"), std::string("0.5"));
    EXPECT_EQ(e.child("MIN_THICK").child_value("TRANSPARENCY"), std::string("0.2"));
    EXPECT_STREQ(e.child("TOP_MGRID").attribute("Embedded").value(), "true");
    EXPECT_EQ(e.child("BASE_MGRID").child("Y_NODES").text().as_int(), 3);
    EXPECT_TRUE(File_Exists(top_file)) << "kept when not asked";
    EXPECT_FALSE(File_Exists(base_file)) << "deleted once embedded";
    EXPECT_EQ(scene->zb3d_z_min, 50);
    EXPECT_EQ(scene->zb3d_z_max, 103.5);

    // Both deletions are requested, but the base cannot be loaded. The element stops after the two
    // paths, and the top file stays because deletion depends on the grids having been embedded.
    scene->StratUnit(scene->DataNode, "Gone", top_file, base_file,
                     {.Color = 0xFF, .Delete_Superface_Grid = true, .Delete_Subface_Grid = true, .Decimate = true});
    pugi::xml_node bad = scene->DataNode->Node.last_child();
    EXPECT_EQ(Children(bad), (std::vector<std::string>{"NAME", "TOP_GRID", "BASE_GRID"})) << "the base is missing";
    EXPECT_TRUE(File_Exists(top_file)) << "nothing embedded, nothing deleted";
}

// Takes the embedded base64 data out of the scene, presents it to GDAL as a raw raster, and
// compares it node by node with the same values written as an ASCII grid. Neither path uses this
// program's own grid reader.
TEST_F(Strat_Skirt_Writer, AnEmbeddedGridDecodesToItsSourceAsGdalReadsIt)
{
    REQUIRE_TOOL("gdal_translate", "gdal-bin");
    auto top = Make(5, 4, 100);
    // One null node inside the grid shows that nulls keep their place in the data and do not shift
    // the nodes after them.
    top->Save_Node(2, 1, No_Data_Value);
    const auto base = Make(5, 4, 0);
    scene->StratUnit(scene->DataNode, "U", Save(*top, "T.VnGrd"), Save(*base, "B.VnGrd"),
                     {.Smooth_Fill = true, .Decimate = true});
    pugi::xml_node g = scene->DataNode->Node.child("STRATUNIT").child("TOP_MGRID");
    // The temporary stream closes at the end of the statement, so the data is complete on disk
    // before the script reads it.
    std::ofstream(tmp.dir() + "data.b64") << g.child_value("DATA");
    const std::string script = tmp.dir() + "vrt.py";
    // The data runs along y within each x, so the raster offsets turn it. For 5 x 4 nodes the
    // first pixel, x = 0 at the northern row, is at byte 24; one column on is 32 bytes further and
    // one row south is 8 bytes back. Node (2, 1) is thus at 24 + 64 - 16 = 72, which is 8 x (2 x 4
    // + 1).
    std::ofstream(script) << R"PY(
import base64, sys
folder, x, y, nx, ny, dx, dy = sys.argv[1], *map(float, sys.argv[2:])
nx, ny = int(nx), int(ny)
raw = base64.b64decode(open(folder + 'data.b64').read())
assert len(raw) == 8 * nx * ny, len(raw)
open(folder + 'data.raw', 'wb').write(raw)
# x outermost, y innermost from the south: the raster's first line is the last y of each column.
open(folder + 'data.vrt', 'w').write(f'''<VRTDataset rasterXSize="{nx}" rasterYSize="{ny}">
<GeoTransform>{x - dx / 2}, {dx}, 0, {y + (ny - 0.5) * dy}, 0, {-dy}</GeoTransform>
<VRTRasterBand dataType="Float64" band="1" subClass="VRTRawRasterBand">
<SourceFilename relativeToVRT="1">data.raw</SourceFilename>
<ImageOffset>{8 * (ny - 1)}</ImageOffset><PixelOffset>{8 * ny}</PixelOffset><LineOffset>-8</LineOffset>
<ByteOrder>LSB</ByteOrder><NoDataValue>-1e27</NoDataValue>
</VRTRasterBand></VRTDataset>''')
)PY";
    // The order must match the script's argument list: folder, origin, node counts, spacings. The
    // values come from the scene's own elements, so a wrong origin or spacing there would move the
    // coordinates in the comparison as well.
    const std::string args = " '" + tmp.dir() + "' " + g.child_value("X") + " " + g.child_value("Y") + " " +
                             g.child_value("X_NODES") + " " + g.child_value("Y_NODES") + " " +
                             g.child_value("X_SPACING") + " " + g.child_value("Y_SPACING");
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "'" + args).c_str()), 0);
    // The source with its null node as the ASCII grid's null.
    auto source = Make(5, 4, 100);
    // The source is rebuilt and not copied from top, so that its null is -9999, the value that the
    // ASCII header declares.
    source->Save_Node(2, 1, -9999);
    const std::string ascii = Save_Ascii(*source, "source.asc");
    const auto xyz = [&](const std::string& in, const std::string& nodata) {
        return Run_Program("gdal_translate -q -of XYZ" + nodata + " '" + in + "' /vsistdout/");
    };
    // Both conversions use the same null value and data type, so differences in the output come
    // from the inputs and not from the options.
    const std::string decoded = xyz(tmp.dir() + "data.vrt", " -a_nodata -9999 -ot Float64");
    const std::string expected = xyz(ascii, " -a_nodata -9999 -ot Float64");
    ASSERT_FALSE(expected.empty());
    // Compared as numbers; the null node is -1e27 in the scene, -9999 in the source.
    const auto values = [](const std::string& text) {
        std::vector<double> v;
        std::istringstream in(text);
        // The threshold lies just above -1e27, so either form of the scene's null becomes -9999
        // while real heights pass unchanged.
        for (double d; in >> d;) v.push_back(d < -9.99e26 ? -9999 : d);
        return v;
    };
    EXPECT_EQ(values(decoded), values(expected));
    // Three numbers, x, y and value, for each of the 5 x 4 = 20 nodes. Without this check two
    // equally short outputs would pass as equal.
    EXPECT_EQ(values(expected).size(), 3u * 20u);
}

// With no SKIRT keys stored, all parts are off: Skirt still succeeds and leaves an empty group,
// and reading the missing keys stores them with their defaults.
TEST_F(Strat_Skirt_Writer, WithoutKeysTheSkirtIsAnEmptyGroupAndTheKeysAreCreated)
{
    auto g = Make(3, 2, 10);
    ModPlot.Grid = g.get();
    EXPECT_TRUE(scene->Skirt(scene->DataNode));
    pugi::xml_node s = Skirt_Group();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s.first_child());
    // The section is read back as key=value lines, so the search checks the stored default
    // together with the key's presence.
    std::vector<std::string> section;
    Read_Opt_Section("MODPLOT", section);
    for (const char* key : {"SKIRT_AUTOBASE=0", "SKIRT_BASE_ELEVATION=0", "SKIRT_FILL_BACKGROUND=0",
                            "SKIRT_BACKGROUND_COLOR=0", "SKIRT_FRAME_RADIUS=0", "SKIRT_BEVEL=0",
                            "SKIRT_BEVEL_OFFSET=0", "SKIRT_DIVIDERS=0"})
        EXPECT_NE(std::find(section.begin(), section.end(), key), section.end()) << key;
}

// A 3 x 2 grid has two intervals along x and one along y, so counts for the north and south sides
// differ from those for the west and east, and a swap of the axes would show.
TEST_F(Strat_Skirt_Writer, ASkirtHasOnePanelPerSideIntervalAndTwoSouthWestDividers)
{
    auto g = Make(3, 2, 10);
    ModPlot.Grid = g.get();
    Keys({{"SKIRT_FILL_BACKGROUND", "1"}, {"SKIRT_BACKGROUND_COLOR", "255"}, {"SKIRT_FILL_BASE", "1"},
          {"SKIRT_DIVIDERS", "1"}, {"SKIRT_DIVIDER_RADIUS", "1"}, {"SKIRT_BASE_ELEVATION", "-5"}});
    ASSERT_TRUE(scene->Skirt(scene->DataNode));
    pugi::xml_node s = Skirt_Group();
    EXPECT_EQ(Names(s), (std::vector<std::string>{"Colored Panels", "Subdividers"}));
    pugi::xml_node colored = s.child("GROUP");
    EXPECT_EQ(Names(colored), (std::vector<std::string>{"Western Panels", "Northern Panels", "Eastern Panels",
                                                        "Southern Panels", "Base Panel"}));
    // Panels follow intervals, not nodes: 3 nodes give 2 panels on the north and south, 2 nodes
    // give 1 on the west and east. The base is a single panel.
    const std::map<std::string, std::size_t> panels = {{"Western Panels", 1}, {"Northern Panels", 2},
                                                       {"Eastern Panels", 1}, {"Southern Panels", 2},
                                                       {"Base Panel", 1}};
    for (const auto& [name, n] : panels)
        EXPECT_EQ(Count(colored.find_child_by_attribute("GROUP", "Name", name.c_str()), "TRI_LIST"), n) << name;
    // The west panel: base (1000, 2000, -5), (1000, 2020, -5), then the nodes (0, 1) and (0, 0),
    // written p1, p2, p4, p3.
    const auto west = Vertices(colored.child("GROUP").child("TRI_LIST"));
    ASSERT_EQ(west.size(), 4u);
    // The two base corners lie at -5. Next comes node (0, 0) at height 10 and then node (0, 1) at
    // 10.25, so the corners go round the panel without crossing it.
    EXPECT_EQ((std::vector<double>{west[0].Y, west[0].Z, west[1].Y, west[2].Z, west[3].Z}),
              (std::vector<double>{2000, -5, 2020, 10, 10.25}));
    pugi::xml_node d = s.find_child_by_attribute("CYLINDERS", "Enabled", "true");
    EXPECT_EQ(d.child_value("NAME"), std::string("Subdividers"));
    // The grid has six nodes and all of them lie on its edge, so seven cylinders mean that one
    // node is drawn twice; the tally below shows which.
    EXPECT_EQ(Count(d, "CYLINDER"), 1u + 3u + 1u + 2u) << "west 1, north 3, east 1, south 2";
    std::map<std::string, int> ends;
    for (pugi::xml_node c : d.children("CYLINDER")) {
        const auto v = Vertices(c);
        // The end at the base elevation of -5 is recognised by its height, so the tally does not
        // depend on which end of the cylinder is written first.
        const xyz_type& node = v[0].Z == -5 ? v[1] : v[0];
        ++ends[XML_Float_Text(node.X) + "," + XML_Float_Text(node.Y)];
        EXPECT_EQ(c.child("RADIUS").text().as_double(), 10) << "1 % of 1000";
    }
    EXPECT_EQ(ends["1000,2000"], 2) << "the south-west corner twice";
    EXPECT_EQ(ends["1020,2020"], 1);
}

// Draws the frame twice on one 3 x 3 grid with a null edge node, first as a flat map and then in
// relief, to show when nulls matter.
TEST_F(Strat_Skirt_Writer, TheBevelAndFrameReachBeyondTheGrid)
{
    auto g = Make(3, 3, 10);
    ModPlot.Grid = g.get();
    ModPlot.Flat = true;
    ModPlot.Flat_Z = 77;
    // Node (0, 1) is the middle of the west side and not a corner, so corner posts are unaffected
    // and just the two top tubes that meet there can be. The grid's stored minimum stays at 10.
    g->Save_Node(0, 1, No_Data_Value);
    Keys({{"SKIRT_BEVEL", "1"}, {"SKIRT_BEVEL_OFFSET", "5"}, {"SKIRT_AUTOBASE", "1"}, {"SKIRT_FRAME_CORNERS", "1"},
          {"SKIRT_FRAME_TOP", "1"}, {"SKIRT_FRAME_BASE", "1"}, {"SKIRT_FRAME_COLOR", "65280"},
          {"SKIRT_FRAME_RADIUS", "0.5"}});
    ASSERT_TRUE(scene->Skirt(scene->DataNode));
    pugi::xml_node frame = Skirt_Group().child("GROUP");
    EXPECT_EQ(Names(frame), (std::vector<std::string>{"Corners", "Top", "Base"}));
    // Corners, Top and Base are siblings with the same tag, so the base is two steps after the
    // first.
    pugi::xml_node base = frame.find_child_by_attribute("CYLINDERS", "Enabled", "true").next_sibling().next_sibling();
    ASSERT_EQ(Count(base, "CYLINDER"), 4u);
    const auto sw_nw = Vertices(base.child("CYLINDER"));
    // The bevel of 50 moves the corners outwards on both axes: the south-west goes from (1000,
    // 2000) to (950, 1950), and the north edge from 2040 to 2090. The automatic base takes the
    // grid's minimum, 10.
    EXPECT_EQ((std::vector<double>{sw_nw[0].X, sw_nw[0].Y, sw_nw[0].Z, sw_nw[1].Y}),
              (std::vector<double>{950, 1950, 10, 2090})) << "bevel 5 % of 1000 = 50, base at the grid's minimum";
    pugi::xml_node top = frame.child("CYLINDERS").next_sibling();
    // Two intervals on each of four sides give 8 tubes. They all lie at the flat height of 77, so
    // node values are not needed.
    EXPECT_EQ(Count(top, "CYLINDER"), 8u) << "a flat map's top edge ignores null nodes";
    for (pugi::xml_node c : top.children("CYLINDER")) {
        EXPECT_EQ(Vertices(c)[0].Z, 77);
        EXPECT_EQ(c.child("COLOR").attribute("Green").as_int(), 255) << "one colour for every frame part";
        EXPECT_EQ(c.child("RADIUS").text().as_double(), 5);
    }

    // Not flat: the tubes that touch the null node on the west side are left out.
    scene = std::make_unique<Zb3D_Object>("", true, 0);
    ModPlot.Flat = false;
    ASSERT_TRUE(scene->Skirt(scene->DataNode));
    top = Skirt_Group().child("GROUP").child("CYLINDERS").next_sibling();
    // The two western tubes both end at the null node (0, 1), so 8 becomes 6.
    EXPECT_EQ(Count(top, "CYLINDER"), 6u);
    EXPECT_EQ(Count(Skirt_Group().child("GROUP").child("CYLINDERS"), "CYLINDER"), 4u) << "corners are valid";
}

TEST_F(Strat_Skirt_Writer, AGridOfOneRowOrColumnGetsNoSkirtAndSaysSo)
{
    // Panels and dividers are switched on, so the missing group below is due to the grid's shape
    // and not to empty settings.
    Keys({{"SKIRT_FILL_BACKGROUND", "1"}, {"SKIRT_DIVIDERS", "1"}});
    // Both directions are tried, since a single column has no interval along x and a single row
    // has none along y.
    for (auto [nx, ny] : {std::pair{1, 4}, std::pair{4, 1}}) {
        auto g = Make(nx, ny, 10);
        ModPlot.Grid = g.get();
        log.Lines.clear();
        scene = std::make_unique<Zb3D_Object>("", true, 0);
        // A grid that is too narrow is not an error for the caller: Skirt returns true, writes no
        // group and leaves one line in the log.
        EXPECT_TRUE(scene->Skirt(scene->DataNode));
        EXPECT_FALSE(Skirt_Group());
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].find("no skirt"), std::string::npos) << log.Lines[0];
        const std::string xml = Xml(*scene);
        // With no interval on one axis a division by n - 1 would be a division by zero; the text
        // search shows that no such result reached the scene.
        EXPECT_EQ(xml.find("nan"), std::string::npos);
    }
}

// The radius in ModPlot is a percentage that the writer turns into scene units. If it stored the
// result back in the record, 2 would become 20 on the first call and 200 on the second.
TEST_F(Strat_Skirt_Writer, ThePerimeterRadiusIsScaledOncePerCall)
{
    auto g = Make(3, 2, 10);
    ModPlot.Grid = g.get();
    ModPlot.Grid_Perimeter_Radius = 2;
    ModPlot.Grid_Perimeter_Color = 0xFF;
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat" : "in relief");
        ModPlot.Flat = flat;
        ModPlot.Flat_Z = 30;
        // Two calls per mode add two perimeters, and the last child is the later one. The relief
        // pass runs first, so the flat check follows four calls in all.
        for (int call = 0; call < 2; ++call) scene->Grid_Perimeter(scene->DataNode);
        pugi::xml_node p = scene->DataNode->Node.last_child();
        EXPECT_EQ(p.child_value("NAME"), std::string("Perimeter"));
        EXPECT_STREQ(p.child("CAPPED").attribute("Enabled").value(), "true");
        // A flat perimeter needs one straight cylinder per side. In relief the element holds no
        // CYLINDER children, so the radius and height are checked in the flat pass.
        EXPECT_EQ(Count(p, "CYLINDER"), flat ? 4u : 0u);
        for (pugi::xml_node c : p.children("CYLINDER")) {
            EXPECT_EQ(c.child("RADIUS").text().as_double(), 20) << "2 % of 1000 on the second call too";
            EXPECT_EQ(Vertices(c)[0].Z, 30);
        }
    }
    EXPECT_EQ(ModPlot.Grid_Perimeter_Radius, 2) << "the record keeps its setting";
}

}  // namespace
