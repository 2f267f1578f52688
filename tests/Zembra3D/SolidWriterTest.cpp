// The scene writer's voxel models: the embedded MODEL against an outside Python decoder
// (base64 + struct) and xmllint; the graded model's ranges, voxel styles, schemes and
// iso-surfaces as tables; the colour model's volume lines; the lithology model's type filter
// against a project database; and the file form of the embedded model.

#include "Zembra3D/Color_Scheme.h"
#include "Zembra3D/Zb3D_Object.h"

#include "core/Conversions.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// A model of nx x ny x nz voxels of spacing 1, 2, 3 from (100, 200, 300); voxel (x, y, z)
// holds 100 x + 10 y + z.
void Fill_Model(TSolid& s, int nx, int ny, int nz)
{
    // The origin and spacing differ on each axis, so a writer that mixed up two axes would give
    // visibly different numbers. Callers may change the spacing afterwards, as the colour volume
    // test does.
    s.X_Min = 100, s.Y_Min = 200, s.Z_Min = 300;
    s.X_Spacing = 1, s.Y_Spacing = 2, s.Z_Spacing = 3;
    s.X_Nodes = nx, s.Y_Nodes = ny, s.Z_Nodes = nz;
    // The maximum is the position of the last node, so n nodes span n - 1 spacings. With 3 x 2 x 4
    // nodes this gives X 100 to 102, Y 200 to 202 and Z 300 to 309.
    s.X_Max = s.X_Min + (nx - 1) * s.X_Spacing;
    s.Y_Max = s.Y_Min + (ny - 1) * s.Y_Spacing;
    s.Z_Max = s.Z_Min + (nz - 1) * s.Z_Spacing;
    // Initialize runs after the node counts are set and before any voxel is stored; the loop below
    // then overwrites every voxel of the grid.
    s.Initialize(0);
    // While y and z stay below 10 the digits of a value name its voxel, for example (2, 1, 3)
    // holds 213. The 3 x 2 x 4 model therefore ranges from 0 to 213, and whole numbers of this
    // size are exact in a float.
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) s.Save_Node(x, y, z, static_cast<float>(100 * x + 10 * y + z));
}

// Gives each test a fresh 3 x 2 x 4 model next to the scene environment. Settings and the
// volumetrics filter live outside the fixture, so a test that needs them writes them before it
// calls the writer.
class Solid_Writer : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        Fill_Model(model, 3, 2, 4);
    }
    void TearDown() override
    {
        // The filter is set through a free function and outlives the fixture object. Clearing it
        // here keeps a predicate installed by one test from turning on volumetrics in the next.
        Set_Scene_Solid_Volumetrics_Filter({});
        Scene_Writer_Env::TearDown();
    }
    // Stores a palette whose colours all differ, so a decimal value in the output shows which
    // field it came from: minimum 17, maximum 34, the three-colour set 51, 68 and 85, true 102,
    // false 119.
    static void Palette(int scheme)
    {
        TPalette p;
        p.Color_Scheme = scheme;
        p.Min_Color = 0x000011, p.Max_Color = 0x000022;
        p.MMM_Min_Color = 0x000033, p.MMM_Mid_Color = 0x000044, p.MMM_Max_Color = 0x000055;
        p.True_Color = 0x000066, p.False_Color = 0x000077;
        p.Cycles = 2;
        // Solid takes no palette argument. The colours reach it through these MODPLOT keys, so
        // Palette has to run before the writer call that it is meant to affect.
        Write_Color_Scheme_Keys(nullptr, "MODPLOT", p);
    }
    static std::string Read(const std::string& file)
    {
        // Binary mode keeps line ends as they are on disk, so the exact comparison sees the real
        // bytes. A file that cannot be opened gives an empty string, which then fails the
        // comparison.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static bool Have(const char* program)
    {
        return Have_Outside_Tool(program);
    }
    // The COLOR values of a scheme as decimal numbers in writing order.
    static std::vector<std::string> Colors(pugi::xml_node scheme)
    {
        std::vector<std::string> out;
        for (pugi::xml_node c : scheme.children("COLOR")) out.push_back(std::to_string(XML_Read_Color(c)));
        return out;
    }
    TSolid model;
};

// Reads the file with the standard library's parser; per block: its name, byte count and values.
const char* const Model_Decoder = R"PY(
import base64, struct, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
out = open(sys.argv[2], "w")
for m in root.iter("MODEL"):
    d = m.find("DATA")
    out.write("MODEL %s %s %s\n" % (m.get("Embedded"), d.get("Encoded"), d.get("Block_Count")))
    for b in d:
        raw = base64.b64decode("".join(b.text.split()))
        vals = struct.unpack("<%df" % (len(raw) // 4), raw)
        out.write("%s %d %s\n" % (b.tag, len(raw), " ".join("%g" % v for v in vals)))
)PY";

// Checks the element twice: its child order and bounds through pugixml, then the saved file
// through a separate Python decoder, so an encoding mistake shared by writer and reader in this
// program would still show.
TEST_F(Solid_Writer, TheEmbeddedModelHoldsOneColumnPerBlockThatAnOutsideDecoderReads)
{
    // The last voxel, 213 before this line, becomes null. It must appear as -1e+27 at the end of
    // the third block, which shows that nulls are written as values and not left out.
    model.Save_Node(2, 1, 3, Null_Voxel);
    // Two entries show how the list is joined: one METADATA element with a carriage return and
    // line feed between the entries and none after the last.
    model.MetaData = {"first", "second"};
    Zb3D_Object w("", true, 100);
    w.Solid(w.DataNode, "/data/models/rock.VnMod", model, "Rock", 0, 213, -1e27, {.Voxel_Style = 1});
    pugi::xml_node e = w.DataNode->Node.child("MODEL3D");
    ASSERT_TRUE(e);
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "MODEL_TYPE", "MODEL_OUTLINE_VOXEL", "COLOR_SCHEME",
                                                     "SMOOTH_FILL", "FILTER", "MODEL_NAME", "TRANSPARENCY", "MODEL"}));
    EXPECT_STREQ(e.child("MODEL_NAME").text().get(), "/data/models/rock.VnMod");
    pugi::xml_node m = e.child("MODEL");
    EXPECT_EQ(Children(m), (std::vector<std::string>{"X", "X_NODES", "X_SPACING", "Y", "Y_NODES", "Y_SPACING", "Z",
                                                     "Z_NODES", "Z_SPACING", "DATA", "METADATA"}));
    EXPECT_STREQ(m.child("METADATA").text().get(), "first\r\nsecond");
    EXPECT_EQ(Children(m.child("DATA")), (std::vector<std::string>{"BLOCK1", "BLOCK2", "BLOCK3"}));
    const std::string file = tmp.dir() + "solid.Vn3D";
    ASSERT_TRUE(w.Save_To_File(file));
    // The scene bounds reach one full spacing beyond the outer nodes. X nodes from 100 to 102 with
    // spacing 1 give 99 to 103, and Z nodes from 300 to 309 with spacing 3 give 297 to 312.
    EXPECT_EQ(Min_Max(w, "X"), "99 103");
    EXPECT_EQ(Min_Max(w, "Z"), "297 312");

    // The schema-free checks above need no outside program. The xmllint check is skipped quietly
    // when the tool is absent, and the Python requirement comes after it so that a machine without
    // Python still runs everything before.
    if (Have_Xmllint()) EXPECT_TRUE(Xmllint_Ok(file));
    REQUIRE_PYTHON();
    const std::string script = tmp.dir() + "decode.py", decoded = tmp.dir() + "decoded.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the interpreter opens the script.
    std::ofstream(script) << Model_Decoder;
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' '" + decoded + "'").c_str()), 0);
    // A block is one x column with y outermost and z innermost: 2 x 4 = 8 floats of 4 bytes, hence
    // 32 bytes. BLOCK1 is x = 0 and runs 0 to 3 for y = 0, then 10 to 13 for y = 1.
    EXPECT_EQ(Read(decoded), "MODEL y Base64 3\n"
                             "BLOCK1 32 0 1 2 3 10 11 12 13\n"
                             "BLOCK2 32 100 101 102 103 110 111 112 113\n"
                             "BLOCK3 32 200 201 202 203 210 211 212 -1e+27\n");
}

// Each table row builds its own writer, so child lookups by tag find that row's element. Settings
// persist between rows and sections, which is why the test puts the voxel borders and the scheme
// back after their tables.
TEST_F(Solid_Writer, RangesVoxelStylesSchemesAndIsoSurfaces)
{
    struct TRange_Case {
        double g_min, g_max, lo, hi;
    };
    // Equal bounds are widened so that the interval is never empty. The step is a millionth of the
    // value's size: 5 gives 0.000005 either way and -10 gives 0.00001, still with the lower bound
    // first. Zero has no size to scale by and gets 0.000001, while 1 to 7 is already a real
    // interval and stays.
    for (const TRange_Case& k : std::vector<TRange_Case>{{0, 0, -1e-6, 1e-6},
                                                         {5, 5, 4.999995, 5.000005},
                                                         {-10, -10, -10.00001, -9.99999},
                                                         {1, 7, 1, 7}}) {
        Zb3D_Object w("", true, 100);
        w.Solid(w.DataNode, "m.VnMod", model, "M", k.g_min, k.g_max, -1e27, {.Voxel_Style = 1});
        pugi::xml_node e = w.DataNode->Node.child("MODEL3D");
        pugi::xml_node r = e.child("COLOR_SCHEME").child("MIN_MAX_INTERVAL");
        // The tolerance of 1e-12 is far below the smallest widening in the table, 1e-6, so a bound
        // left unwidened fails.
        EXPECT_NEAR(r.child("MINIMUM_VALUE").text().as_double(), k.lo, 1e-12) << k.g_min;
        EXPECT_NEAR(r.child("MAXIMUM_VALUE").text().as_double(), k.hi, 1e-12) << k.g_max;
        // Without a filter the filter takes the widened range.
        EXPECT_NEAR(e.child("FILTER").child("MINIMUM_VALUE").text().as_double(), k.lo, 1e-12);
        // The FILTER element is present and carries usable bounds even when it is switched off.
        EXPECT_STREQ(e.child("FILTER").attribute("Enabled").value(), "false");
    }

    struct TStyle_Case {
        int style;
        bool borders;
        const char* type;
        const char* outline;
    };
    // Styles 0 and 3 both give mtNone. The outline needs two things at once, style 1 and the
    // VOXEL_BORDERS key, so the last row repeats style 1 with the key off.
    for (const TStyle_Case& k : std::vector<TStyle_Case>{{0, true, "mtNone", "false"},
                                                         {3, true, "mtNone", "false"},
                                                         {2, true, "mtPoints", "false"},
                                                         {1, true, "mtVoxels", "true"},
                                                         {1, false, "mtVoxels", "false"}}) {
        Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "VOXEL_BORDERS", k.borders);
        Zb3D_Object w("", true, 100);
        w.Solid(w.DataNode, "m.VnMod", model, "M", 0, 1, -1e27, {.Voxel_Style = k.style});
        // The solid and colour writers put different tags under the same node, so one scene holds
        // both and the loop below checks that they agree on style and outline.
        w.color_solid(w.DataNode, model, "c.VnMod", "C", k.style, -1e27);
        for (const char* tag : {"MODEL3D", "COLOR3D"}) {
            pugi::xml_node e = w.DataNode->Node.child(tag);
            EXPECT_STREQ(e.child("MODEL_TYPE").attribute("Model_Type").value(), k.type) << tag << " " << k.style;
            EXPECT_STREQ(e.child("MODEL_OUTLINE_VOXEL").attribute("Enabled").value(), k.outline)
                << tag << " " << k.style;
        }
    }
    Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "VOXEL_BORDERS", false);

    struct TScheme_Case {
        int scheme;
        const char* name;
        std::vector<std::string> colors;  // fill, minimum, maximum, middle
    };
    // Colours hold red in the low byte, so 0x0000FF is red and 0x800080 is purple. They are turned
    // into decimal text to match what Colors returns.
    const std::string white = std::to_string(0xFFFFFF), red = std::to_string(0x0000FF),
                      green = std::to_string(0x008000), purple = std::to_string(0x800080);
    // The slots are filled by scheme. Scheme 1 takes 51, 85 and 68 because the middle colour is
    // written last; scheme 2 puts false (119) in the minimum slot and true (102) in the maximum;
    // scheme 4 uses the palette's minimum, 17, as its fill. Schemes 5 and 11 ignore the palette
    // colours, and 20, which matches no other row, becomes gcSolid in plain white.
    for (const TScheme_Case& k : std::vector<TScheme_Case>{
             {0, "gcMinMax", {white, "17", "34", white}},
             {1, "gcMinMidMax", {white, "51", "85", "68"}},
             {2, "gcLogical", {white, "119", "102", white}},
             {4, "gcSolid", {"17", red, purple, green}},
             {5, "gcLithology", {white, red, purple, green}},
             {11, "gcWellConstruction", {white, red, purple, green}},
             {20, "gcSolid", {white, white, white, white}}}) {
        Palette(k.scheme);
        Zb3D_Object w("", true, 100);
        w.Solid(w.DataNode, "m.VnMod", model, "M", 0, 1, -1e27, {.Voxel_Style = 1});
        pugi::xml_node s = w.DataNode->Node.child("MODEL3D").child("COLOR_SCHEME");
        EXPECT_STREQ(s.attribute("Scheme").value(), k.name) << k.scheme;
        EXPECT_EQ(Colors(s), k.colors) << k.scheme;
        EXPECT_STREQ(s.child("CYCLES").text().get(), "2");
    }
    // Back to the minimum and maximum scheme, so the iso-surface section does not inherit scheme
    // 20 from the last row.
    Palette(0);

    // An iso-surface: the bare name first, the full name last; the level is the filter's
    // minimum, or the widened minimum without a filter.
    for (bool contoured : {false, true}) {
        Zb3D_Object w("", true, 100);
        // The filter runs from 4 to 8 inside a range of 0 to 10, so a level of 4 can only have
        // come from the filter's minimum.
        w.Solid(w.DataNode, "/data/m.VnMod", model, "Iso", 0, 10, -1e27,
                {.Isosurface = true,
                 .Iso_Contour = contoured,
                 .Voxel_Style = 1,
                 .Filter = true,
                 .Filter_Min = 4,
                 .Filter_Max = 8});
        // The second surface has no filter and equal bounds of 5, so its level is the widened
        // minimum, 4.999995. It goes under the same node and is reached below as the next
        // ISOSURFACE sibling.
        w.Solid(w.DataNode, "/data/m.VnMod", model, "Iso", 5, 5, -1e27,
                {.Isosurface = true, .Iso_Contour = contoured, .Voxel_Style = 1});
        pugi::xml_node e = w.DataNode->Node.child("ISOSURFACE");
        ASSERT_TRUE(e);
        EXPECT_EQ(Children(e),
                  (std::vector<std::string>{"NAME", "MODEL_NAME", "DRAW_TYPE", "COLOR_SCHEME", "SMOOTH_FILL",
                                            "ISOLEVEL", "NULL_VALUE", "CAP_SCHEME", "ISOSTYLE", "MODEL_NAME",
                                            "TRANSPARENCY", "MODEL"}));
        EXPECT_STREQ(e.child("MODEL_NAME").text().get(), "m.VnMod");
        // MODEL_NAME occurs twice and a lookup by name returns the first. The second is reached
        // from the end: MODEL is last, TRANSPARENCY comes before it, and the full name before
        // that.
        EXPECT_STREQ(e.last_child().previous_sibling().previous_sibling().text().get(), "/data/m.VnMod");
        EXPECT_DOUBLE_EQ(e.child("ISOLEVEL").text().as_double(), 4);
        EXPECT_DOUBLE_EQ(e.child("NULL_VALUE").text().as_double(), -1e27);
        EXPECT_STREQ(e.child("ISOSTYLE").text().get(), contoured ? "1" : "0");
        EXPECT_STREQ(e.child("CAP_SCHEME").attribute("Style").value(), contoured ? "csContoured" : "csSolid");
        EXPECT_NEAR(e.next_sibling("ISOSURFACE").child("ISOLEVEL").text().as_double(), 4.999995, 1e-12);
        EXPECT_FALSE(w.DataNode->Node.child("MODEL3D"));
    }
    // The iso-mesh comes from the model file; one that does not load leaves its group empty.
    Zb3D_Object w("", true, 100);
    // The voxels are passed in memory while the path names no file, which separates the two
    // sources: MODEL is still written from memory, but the mesh has nothing to load.
    w.Solid(w.DataNode, tmp.dir() + "none.VnMod", model, "M", 0, 1, -1e27, {.Voxel_Style = 1, .Isomesh = true});
    EXPECT_TRUE(w.DataNode->Node.child("MODEL3D").child("MODEL"));
    pugi::xml_node mesh = w.DataNode->Node.find_child_by_attribute("GROUP", "Name", "Iso-Mesh");
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh.first_child());
}

// Volumetrics appear when three conditions hold together: the installed predicate accepts the
// scene's command, INCLUDE is on, and a volume filter is set. The test removes the first two in
// turn.
TEST_F(Solid_Writer, VolumetricsFollowTheCommandsThatOfferThem)
{
    Write_Opt_Bool(nullptr, "SOLID_VOL", "INCLUDE", true);
    Write_Opt_Bool(nullptr, "SOLID_VOL", "FILTER_01", true);
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_01_MIN", 0);
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_01_MAX", 1000);
    // Builds a scene for the given command and returns the name of the first group inside the
    // volumetrics group, or an empty string if either is missing, since pugixml lets lookups on a
    // null node pass through. The search starts at DataNode and not at the group handed to Solid.
    auto report = [&](std::uint32_t command) {
        Zb3D_Object w("", true, command);
        TScene_Element* g = w.group("Models");
        w.Solid(g, "/d/m.VnMod", model, "M", 0, 213, -1e27, {.Voxel_Style = 1});
        // The name is copied into a string because the attribute's text belongs to the document of
        // w, which is destroyed when the lambda returns.
        return std::string(w.DataNode->Node.find_child_by_attribute("GROUP", "Name", "Volumetrics - m.VnMod")
                               .child("GROUP")
                               .attribute("Name")
                               .value());
    };
    EXPECT_EQ(report(194), "") << "no command offers volumetrics until the catalogue says which";
    Set_Scene_Solid_Volumetrics_Filter([](std::uint32_t c) { return c == 194; });
    // Exactly the ten characters of "0 to 1,000" are compared, so the test fixes the range and its
    // thousands separator but not the text that follows.
    EXPECT_EQ(report(194).substr(0, 10), "0 to 1,000");
    EXPECT_EQ(report(100), "");
    Write_Opt_Bool(nullptr, "SOLID_VOL", "INCLUDE", false);
    EXPECT_EQ(report(194), "");
}

// Counts null and non-null voxels as volumes and converts them from the model's units to the
// project's, with known counts so that the expected lines can be worked out by hand.
TEST_F(Solid_Writer, AColourModelReportsItsNullAndNonNullVolumes)
{
    TSolid c;
    Fill_Model(c, 10, 10, 10);
    // With unit spacing one voxel is one cubic unit, so voxel counts and volumes are the same
    // number and the total is 1,000.
    c.X_Spacing = c.Y_Spacing = c.Z_Spacing = 1;
    c.unitz.XY_Units = XY_UTM_Meters;
    int nulls = 0;
    // Half of the 100 voxels in an x layer have an even index sum, so 50 become null per layer and
    // the limit of 250 is reached at the end of x = 4. The null count differs from the non-null
    // count, so swapped lines would show.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 10 && nulls < 250; ++z)
                if ((x + y + z) % 2 == 0) c.Save_Node(x, y, z, Null_Voxel), ++nulls;
    ASSERT_EQ(nulls, 250);
    struct TVolume_Case {
        TVN_Units model_xy, project;
        std::vector<std::string> lines;
    };
    const std::string m3 = " " + Units_Caption(Volume_Cubic_Meters), ft3 = " " + Units_Caption(Volume_Cubic_Feet);
    // The first two rows need no conversion. The third reads feet and reports metres: 1,000 cubic
    // feet are about 28.3 cubic metres, 750 are 21.2 and 250 are 7.1, shown as whole numbers 28,
    // 21 and 7.
    for (const TVolume_Case& k : std::vector<TVolume_Case>{
             {XY_UTM_Meters, Volume_Cubic_Meters,
              {"Non-Null Volume = 750" + m3, "Null Volume = 250" + m3, "Total Volume = 1,000" + m3}},
             {XY_UTM_Feet, Volume_Cubic_Feet,
              {"Non-Null Volume = 750" + ft3, "Null Volume = 250" + ft3, "Total Volume = 1,000" + ft3}},
             {XY_UTM_Feet, Volume_Cubic_Meters,
              {"Non-Null Volume = 21" + m3, "Null Volume = 7" + m3, "Total Volume = 28" + m3}}}) {
        c.unitz.XY_Units = k.model_xy;
        Project->SetVolumeUnits(k.project);
        // The log is shared by the rows, so it is emptied to let the last check demand exactly one
        // progress line from this call.
        log.Lines.clear();
        Zb3D_Object w("", true, 100);
        TScene_Element* g = w.group("Models");
        w.color_solid(g, c, "/d/colors.VnMod", "Colours", 1, -1e27);
        // Unlike the solid's volumetrics, the colour volumes sit beside the element, inside the
        // group that was passed in.
        EXPECT_EQ(Children(g->Node), (std::vector<std::string>{"COLOR3D", "GROUP"}));
        pugi::xml_node e = g->Node.child("COLOR3D");
        EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "MODEL_NAME", "MODEL_TYPE", "MODEL_OUTLINE_VOXEL",
                                                         "SMOOTH_FILL", "COLOR_FILTER", "TRANSPARENCY", "MODEL"}));
        EXPECT_STREQ(e.child("MODEL_NAME").text().get(), "/d/colors.VnMod");
        pugi::xml_node v = g->Node.child("GROUP");
        EXPECT_STREQ(v.attribute("Name").value(), "Color Model Volumetrics");
        std::vector<std::string> lines;
        for (pugi::xml_node i : v.children("INFO")) lines.push_back(i.text().get());
        EXPECT_EQ(lines, k.lines);
        EXPECT_EQ(log.Lines, (std::vector<std::string>{"Computing color volumetrics ..."}));
    }
}

// Compares the overload that takes a path with the one that takes a model in memory, then covers a
// file that does not load and a model without voxels.
TEST_F(Solid_Writer, TheFileFormLoadsTheModelOrWritesNothing)
{
    const std::string file = tmp.dir() + "data/Proj/rock.VnMod";
    ASSERT_TRUE(model.Save_Model(const_cast<std::string&>(file)));
    Zb3D_Object w("", true, 100);
    EXPECT_TRUE(w.save_embedded_model(file, w.DataNode));
    pugi::xml_node d = w.DataNode->Node.child("MODEL").child("DATA");
    EXPECT_STREQ(d.attribute("Block_Count").value(), "3");
    Zb3D_Object direct("", true, 100);
    direct.save_embedded_model(model, direct.DataNode);
    // Comparing the complete scenes shows that a trip through the file changes nothing in the
    // embedded form, not only that the block count survives.
    EXPECT_EQ(Xml(w), Xml(direct));

    Zb3D_Object missing("", true, 100);
    // The text is taken before the failing call, so an element left half written would make the
    // two differ.
    const std::string before = Xml(missing);
    EXPECT_FALSE(missing.save_embedded_model(tmp.dir() + "none.VnMod", missing.DataNode));
    EXPECT_EQ(Xml(missing), before);

    // An empty model has no blocks.
    TSolid empty;
    Zb3D_Object e("", true, 100);
    e.save_embedded_model(empty, e.DataNode);
    // An empty model is still written as MODEL with a DATA element, so a reader finds a count of 0
    // and not a missing node.
    EXPECT_STREQ(e.DataNode->Node.child("MODEL").child("DATA").attribute("Block_Count").value(), "0");
    EXPECT_FALSE(e.DataNode->Node.child("MODEL").child("DATA").first_child());
}

// Tag names of the direct children in document order, with repeats kept.
std::vector<std::string> Names(pugi::xml_node n)
{
    std::vector<std::string> out;
    for (pugi::xml_node c : n.children()) out.push_back(c.name());
    return out;
}

// Pairs the voxel model with a project database, because the lithology writer takes its list of
// types from the LithType table and not from the voxels.
class Lithology_Writer : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        // dmf borrows the database that the fixture opened, so it is set after Open and cleared in
        // TearDown before the base class closes things down.
        dmf = dm.get();
        Fill_Model(model, 3, 2, 4);
        // The G values 99, 100, 200 and 201 lie on and just outside the limits 100 and 200 used by
        // the test. The rows go in against name order, and B200 has a null density and is hidden
        // from the legend, so sorting, null handling and the legend flag can all be checked.
        Sql("DELETE FROM LithType; "
            "INSERT INTO LithType (Name, GValue, Density, ShowInLegend) VALUES "
            "('D99', 99, 1.5, 1), ('C100', 100, 2, 1), ('B200', 200, NULL, 0), ('A201', 201, 2.5, 1)");
    }
    void TearDown() override
    {
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    // Writes the model with a range of 99 to 201 and returns the Enabled text by type name. The
    // first filter is the model's own and the second, with the D prefix, is the block diagram's. A
    // map sorts its keys, so it says nothing about document order.
    std::map<std::string, std::string> Enabled(bool filter, double fmin, double fmax, bool dfilter, double dmin,
                                               double dmax, pugi::xml_node* element = nullptr)
    {
        Zb3D_Object w("", true, 100);
        w.Lithology(w.DataNode, "/d/lith.VnMod", model, "Lith", 99, 201,
                    {.Voxel_Style = 1,
                     .Filter = filter,
                     .Filter_Min = fmin,
                     .Filter_Max = fmax,
                     .DFilter = dfilter,
                     .DFilter_Min = dmin,
                     .DFilter_Max = dmax});
        pugi::xml_node e = w.DataNode->Node.child("LITH_MODEL");
        if (element) {
            // The element belongs to w and would die with it, so a copy goes into keep. The reset
            // drops the previous copy, which makes a node handed out by an earlier call invalid.
            keep.reset();
            *element = keep.append_copy(e);
        }
        std::map<std::string, std::string> out;
        for (pugi::xml_node l : e.child("LITH_TYPES").children("LITH"))
            out[l.attribute("NAME").value()] = l.attribute("Enabled").value();
        return out;
    }
    TSolid model;
    pugi::xml_document keep;
};

TEST_F(Lithology_Writer, TheTypesWithinTheEffectiveFilterAreEnabled)
{
    using M = std::map<std::string, std::string>;
    // Both limits are inclusive: 100 and 200 are enabled, 99 and 201 are not.
    const M inside = {{"A201", "false"}, {"B200", "true"}, {"C100", "true"}, {"D99", "false"}};
    const M all = {{"A201", "true"}, {"B200", "true"}, {"C100", "true"}, {"D99", "true"}};
    // The diagram's filter works even when the model's own is off. The next call turns both on but
    // leaves the diagram's bounds at -1e27, so the model's 100 to 200 applies.
    EXPECT_EQ(Enabled(false, 0, 0, true, 100, 200), inside) << "the block diagram's filter";
    EXPECT_EQ(Enabled(true, 100, 200, true, -1e27, -1e27), inside) << "unset bounds fall back to the model's";
    EXPECT_EQ(Enabled(true, 100, 200, false, -1e27, -1e27), inside);
    // With both filters off the bounds of 100 and 200 are ignored and all four types are enabled.
    EXPECT_EQ(Enabled(false, 100, 200, false, -1e27, -1e27), all);

    pugi::xml_node e;
    Enabled(true, 100, 200, false, -1e27, -1e27, &e);
    EXPECT_EQ(Names(e),
              (std::vector<std::string>{"NAME", "MODEL_NAME", "MODEL_TYPE", "MODEL_OUTLINE_VOXEL", "COLOR_SCHEME",
                                        "MODEL", "FILTER", "LITH_TYPES"}));
    EXPECT_STREQ(e.child("MODEL_NAME").text().get(), "lith.VnMod");
    pugi::xml_node s = e.child("COLOR_SCHEME");
    EXPECT_STREQ(s.attribute("Scheme").value(), "gcLithology");
    EXPECT_FALSE(s.child("MIN_MAX_INTERVAL").child("INTERVAL"));
    EXPECT_STREQ(s.child("CYCLES").text().get(), "1");
    std::vector<std::string> names, gvalues, densities;
    for (pugi::xml_node l : e.child("LITH_TYPES").children("LITH")) {
        names.push_back(l.attribute("NAME").value());
        gvalues.push_back(l.attribute("GValue").value());
        densities.push_back(l.attribute("Density").value());
    }
    // The rows were inserted in the reverse order, so this order comes from the writer. B200 is
    // listed although its legend flag is 0.
    EXPECT_EQ(names, (std::vector<std::string>{"A201", "B200", "C100", "D99"})) << "every type, by name";
    EXPECT_EQ(gvalues, (std::vector<std::string>{"201", "200", "100", "99"}));
    // The null density of B200 is written as 0, not as an empty attribute.
    EXPECT_EQ(densities, (std::vector<std::string>{"2.5", "0", "2", "1.5"}));
}

}  // namespace
