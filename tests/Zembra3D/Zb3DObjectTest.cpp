// The scene writer: the sections of a new scene, the extents and the no-data rule, the
// attribute and child writers, polylines, merging from a file and from another writer, the
// apex group, saving (checked by xmllint where installed) and its failure.

#include "Zembra3D/Zb3D_Object.h"

#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Zb3D = Scene_Writer_Env;

TEST(Scene_Float, InvariantGeneralFormat)
{
    // Values are rounded to 15 significant digits, so 0.1 + 0.2 reads "0.3" and the 15-digit
    // integer stays whole. Exponents appear from 1E15 upwards and below 0.00001, with neither plus
    // sign nor zero padding.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},        {1e27, "1E27"},         {-1e27, "-1E27"},     {1e-6, "1E-6"},
        {0.00001, "0.00001"}, {123.25, "123.25"}, {-0.5, "-0.5"},       {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},   {0.1 + 0.2, "0.3"},   {2.5e-7, "2.5E-7"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(XML_Float_Text(v), text) << v;
}

TEST_F(Zb3D, AnEmptySceneHasItsSectionsTablesAndEmptyExtents)
{
    Zb3D_Object w("", true, 100);
    pugi::xml_node root = w.Document().child("ZB3D");
    EXPECT_STREQ(root.attribute("PortableImages").value(), "y");
    EXPECT_EQ(Children(root), (std::vector<std::string>{"COORDINATES", "REFERENCE", "TABLES", "LEGENDS", "GROUP"}));
    std::vector<std::string> tables;
    for (pugi::xml_node t : root.child("TABLES").children("TABLE"))
        tables.push_back(std::string(t.attribute("NAME").value()) + "/" + t.attribute("Type").value());
    EXPECT_EQ(tables, (std::vector<std::string>{"Lithology/LITHOLOGY", "Stratigraphy/STRATIGRAPHY",
                                                "Hydro-Stratigraphy/HYDRO-STRATIGRAPHY",
                                                "Well-Construction/WELL-CONSTRUCTION", "Aquifers/AQUIFER"}));
    EXPECT_TRUE(root.child("GROUP").attributes().empty());
    EXPECT_FALSE(w.ApexNode);
    const std::string file = tmp.dir() + "empty.Vn3D";
    w.Save_To_File(file);
    // No vertex was added, so the extents keep their inverted start, minimum 1E27 above maximum
    // -1E27, which lets the first real vertex replace both.
    for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(Min_Max(w, a), "1E27 -1E27");
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    // The search starts at offset 40 to pass over the XML declaration, which may end in a line
    // break.
    EXPECT_EQ(text.find('\n', 40), std::string::npos) << "written without line breaks between elements";
    // Kept last so the checks above run even where xmllint is not installed.
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    EXPECT_TRUE(Xmllint_Ok(file));
}

TEST_F(Zb3D, CoordinatesNameTheProjectsOutputSystem)
{
    struct TCase {
        TVN_Units xy;
        std::string child;  // "name attr=value ..."
        TVN_Units written = Units_Undefined;  // when not xy itself
    };
    const std::vector<TCase> cases = {
        {XY_UTM_Meters, "UTM Datum=22 Zone=-17"},
        {XY_SPC_Feet, "STATE_PLANE Zone=502"},
        {XY_Custom, "CUSTOM ParamStr=+proj=longlat"},
        {XY_DD, "DEGREES"},
        {XY_LCS_Meters, "LOCAL Longitude=-105.5 Latitude=40.25"},
        // Degree display forms are decimal degrees in the file; a land-survey grid has no system.
        {XY_DDM, "DEGREES", XY_DD},
        {XY_DMS_String, "DEGREES", XY_DD},
        {XY_PLS, "", Units_Undefined},
    };
    for (const TCase& k : cases) {
        // The fields of several systems are filled for each case, so the child comparison also
        // shows that a system leaves out the others' values. The writer is built after
        // Set_Unit_Fields because its constructor fills CoordNode from the project.
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = k.xy;
        u.XYUnits = k.xy;
        u.ZUnits = Linear_Meters;
        u.UTMDatum = 22;
        u.UTMZone = -17;
        u.SPCZone = 502;
        u.PJParams = "+proj=longlat";
        u.LCSOrigin = {-105.5, 40.25};
        proj->Set_Unit_Fields(u);
        Zb3D_Object w("", true, 100);
        pugi::xml_node c = w.CoordNode->Node;
        // In the table Units_Undefined doubles as "same as xy", so XY_PLS, where undefined is the
        // real expectation, has to be singled out.
        const TVN_Units written = k.written != Units_Undefined || k.xy == XY_PLS ? k.written : k.xy;
        EXPECT_EQ(std::string(c.attribute("XY_Units").value()), Units_Enum_Name(written));
        // The names are read back into units: whatever is written, undefined included, must form a
        // pair that a scene accepts.
        EXPECT_TRUE(Scene_Units_Accepted(Units_From_Text(c.attribute("XY_Units").value()),
                                         Units_From_Text(c.attribute("Z_Units").value())));
        EXPECT_TRUE(*c.attribute("Z_Units").value());
        std::string child;
        if (pugi::xml_node n = c.first_child()) {
            child = n.name();
            for (pugi::xml_attribute a : n.attributes()) child += std::string(" ") + a.name() + "=" + a.value();
        }
        EXPECT_EQ(child, k.child);
    }
}

TEST_F(Zb3D, VerticesWidenTheExtentsButNoDataElevationsDoNot)
{
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("Map");
    TScene_Element* inner = w.group(g, "Contours");
    TScene_Element* p = w.polyline(inner, "100.0", {psDash, 2, 0x0000FF, 0});
    w.vertex(p, {10, 20, 5});
    // No-data is judged per coordinate, not per point: the elevation here is skipped, yet -4 and
    // 50 become the X minimum and Y maximum. The 1e27 below is dropped the same way, so X ends at
    // -4 to 10, Y at 0 to 50 and Z at 1 to 7.
    w.vertex(p, {-4, 50, -1e27});
    w.IncludePointsInDimensions({0, 0, 7}, {1e27, 1, 1});
    pugi::xml_node pl = p->Node;
    // Both vertices are in the element: no-data keeps a value out of the extents, not out of the
    // scene.
    EXPECT_EQ(Children(pl), (std::vector<std::string>{"NAME", "COLOR", "LINE_WIDTH", "PEN_STYLE", "VERTEX_3D", "VERTEX_3D"}));
    EXPECT_STREQ(pl.attribute("Enabled").value(), "true");
    EXPECT_STREQ(pl.child_value("NAME"), "100.0");
    // The low byte of a colour holds red, so 0x0000FF gives 255 here.
    EXPECT_STREQ(pl.child("COLOR").attribute("Red").value(), "255");
    EXPECT_STREQ(pl.child_value("LINE_WIDTH"), "4");
    EXPECT_STREQ(pl.child_value("PEN_STYLE"), "1");
    EXPECT_STREQ(pl.child("VERTEX_3D").child_value("Y"), "20");
    EXPECT_STREQ(inner->Node.parent().attribute("Name").value(), "Map");
    EXPECT_EQ(g->Node.parent(), w.DataNode->Node);
    // Widths above 1 are doubled, 2 to 4 and 3 to 6, while 0 and 1 go out as they are.
    for (const auto& [width, text] : std::vector<std::pair<int, std::string>>{{1, "1"}, {0, "0"}, {3, "6"}})
        EXPECT_EQ(std::string(w.polyline(g, "", {psSolid, width, 0, 0})->Node.child_value("LINE_WIDTH")), text);
    w.Save_To_File(tmp.dir() + "v.Vn3D");
    EXPECT_EQ(Min_Max(w, "X"), "-4 10");
    EXPECT_EQ(Min_Max(w, "Y"), "0 50");
    EXPECT_EQ(Min_Max(w, "Z"), "1 7");

    Zb3D_Object grids("", true, 100);
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 10, 2, 3);
    grid.Save_Node(0, 0, 4);
    grid.Save_Node(2, 2, 9);
    // With true, node values stay out of Z, which remains at its 1e27 start; the second call, with
    // false, brings them in, up to 9.
    EXPECT_TRUE(grids.update_from_grid(grid, true));
    EXPECT_EQ(grids.zb3d_z_min, 1e27);
    grids.update_from_grid(grid, false);
    EXPECT_EQ(grids.zb3d_x_max, grid.X_Max);
    EXPECT_EQ(grids.zb3d_y_min, 10);
    EXPECT_EQ(grids.zb3d_z_max, 9);
}

TEST_F(Zb3D, SmallWritersFollowTheirEncodings)
{
    // XML forbids two hyphens in a row inside a comment. Pairs are replaced from the left, so
    // "---" becomes "__-".
    EXPECT_EQ(Zb3D_Object::good_comment("a---b--c"), "a__-b__c");
    EXPECT_EQ(Zb3D_Object::yes_no(true), "y");
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("G");
    w.save_location(g, 2);
    w.save_location(g, 1);
    // All bits of -1 are set, so red and blue both read 255.
    w.save_mask_color(g, true, -1);
    // 0.72 is rounded to one decimal, but 0.05 keeps two, so a small opacity is not distorted by
    // the rounding.
    for (double o : {0.72, 0.05, 1.0}) w.save_opacity(g, o);
    w.save_fill(g, 0x102030, 0.5);
    w.save_font(g, "Arial", 12, 0xFF);
    w.Save_Enabled(g, false);
    w.info(g, "Volume 12");
    w.save_rectangle_3d(g, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    pugi::xml_node n = g->Node;
    EXPECT_STREQ(n.attribute("Enabled").value(), "false");
    // The two are Name and Enabled; a repeated Enabled would make three, and XML does not allow
    // duplicate attributes.
    EXPECT_EQ(std::distance(n.attributes_begin(), n.attributes_end()), 2);
    auto locs = n.children("LOCATION").begin();
    EXPECT_STREQ(locs->attribute("LocType").value(), "");
    EXPECT_STREQ((++locs)->attribute("LocType").value(), "Right");
    pugi::xml_node m = n.child("MASK_COLOR");
    EXPECT_EQ(std::string(m.attribute("Enabled").value()) + m.attribute("Red").value() + m.attribute("Blue").value(),
              "true255255");
    std::vector<std::string> op;
    for (pugi::xml_node t : n.children("TRANSPARENCY")) op.push_back(t.text().get());
    EXPECT_EQ(op, (std::vector<std::string>{"0.7", "0.05", "1"}));
    EXPECT_STREQ(n.child("FILL").child("COLOR").attribute("Red").value(), "48");
    EXPECT_STREQ(n.child("FILL").child_value("TRANSPARENCY"), "0.5");
    EXPECT_EQ(Children(n.child("FONT")), (std::vector<std::string>{"NAME", "SIZE", "COLOR"}));
    EXPECT_STREQ(n.child_value("INFO"), "Volume 12");
    // The corners of the rectangle widen the extents just as vertices do.
    EXPECT_EQ(w.zb3d_x_max, 1);
    EXPECT_THROW(w.Save_Table(ltBitmap), Exception);
    try {
        w.Save_Table(ltBitmap);
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown table type (ltBitmap)");
    }
}

TEST_F(Zb3D, AppendMergesGroupsLegendsAndFileExtents)
{
    Zb3D_Object a("", true, 100);
    a.group("From A");
    a.LgndNode->Node.append_child("LABEL");
    // This vertex lies away from b's own at the origin, so b can reach -50 and 500 only by taking
    // over the extents of the appended scene.
    a.vertex(a.polyline(a.group("Lines"), "", Default_LType), {-50, 5, 500});
    const std::string file = tmp.dir() + "a.Vn3D";
    a.Save_To_File(file);

    Zb3D_Object b("", true, 100);
    b.vertex(b.polyline(b.group("Own"), "", Default_LType), {0, 0, 0});
    EXPECT_FALSE(b.Append(tmp.dir() + "missing.Vn3D", true));
    ASSERT_TRUE(b.Append(file, false));
    EXPECT_EQ(b.zb3d_x_min, -50);
    EXPECT_EQ(b.zb3d_z_max, 500);
    // One group of its own plus two from the file; the failed append added nothing. With false,
    // the file's legend entry stays behind.
    EXPECT_EQ(Children(b.DataNode->Node), (std::vector<std::string>{"GROUP", "GROUP", "GROUP"}));
    EXPECT_TRUE(Children(b.LgndNode->Node).empty());
    // Appending the writer itself adds the same two groups again, making five, and true brings the
    // label along. The source still has its two groups afterwards, so they are copied, not moved.
    ASSERT_TRUE(b.Append(a, true));
    EXPECT_EQ(Children(b.LgndNode->Node), (std::vector<std::string>{"LABEL"}));
    EXPECT_EQ(Children(b.DataNode->Node).size(), 5u);
    EXPECT_EQ(Children(a.DataNode->Node).size(), 2u);
}

TEST_F(Zb3D, CommandSettingsGiveTheApexGroupAndImageEmbedding)
{
    Set_Scene_Command_Keyword([](std::uint32_t c) { return c == 469 ? std::string("STRIP_LOG_3D") : std::string(); });
    // Settings must be in place before the writer is built, because its constructor acts on them:
    // command 469 maps to STRIP_LOG_3D, where "Logs" names the apex group and "0" turns embedding
    // off.
    Write_Opt_String(nullptr, "STRIP_LOG_3D", "OUTPUT_3D_EMBED_IMAGES", "0");
    Write_Opt_String(nullptr, "STRIP_LOG_3D", "OUTPUT_3D_GROUP", "Logs");
    Zb3D_Object w("", true, 469);
    ASSERT_TRUE(w.ApexNode);
    EXPECT_STREQ(w.ApexNode->Node.attribute("Name").value(), "Logs");
    EXPECT_EQ(w.ApexNode->Node.parent(), w.DataNode->Node);
    EXPECT_FALSE(w.Embed_Images);
    // With embedding off the attribute is left out altogether, not written with another value.
    EXPECT_FALSE(w.Document().child("ZB3D").attribute("PortableImages"));
}

TEST_F(Zb3D, ASaveThatFailsIsReportedAsAWarningAndAnswersFailure)
{
    Zb3D_Object w("", true, 100);
    EXPECT_FALSE(w.Save_To_File(tmp.dir() + "no/such/folder/x.Vn3D"));
    EXPECT_FALSE(w.Save_To_File(""));
    EXPECT_TRUE(w.Save_To_File(tmp.dir() + "x.Vn3D"));
    // Two failed saves give two lines and the successful one adds none. The save does not create
    // missing folders, which is what makes the first one fail.
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(log.Lines[0], "Warning: Unable to save Zembra3D XML file: " + tmp.dir() + "no/such/folder/x.Vn3D");
}

}  // namespace
