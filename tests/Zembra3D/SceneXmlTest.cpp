// The scene XML element helpers: number, colour and scheme texts, styles, points and shapes,
// cutouts, fonts, lithology lists and the file-name family.

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Xml.h"
#include "platform/Exceptions.h"
#include "symbols/ColorFill.h"

#include <gtest/gtest.h>

namespace {

// The caller's document owns the nodes, so it must outlive the returned element. Loading replaces
// its earlier content, so a node kept from a previous Parse of the same document is no longer
// valid. The check is EXPECT because a fatal assertion can't be used in a function that returns a
// value; after a failed load the test goes on with whatever element there is, possibly a null one.
pugi::xml_node Parse(pugi::xml_document& d, const std::string& xml)
{
    EXPECT_TRUE(d.load_string(xml.c_str()));
    return d.document_element();
}

}  // namespace

TEST(Scene_Xml, NumberAndBooleanTexts)
{
    // Numbers carry at most 15 significant digits, which turns 0.1 + 0.2 into 0.3 but shows the
    // float 0.1 as 0.100000001490116. Plain notation holds for 15 whole digits and down to
    // 0.00001; 1e15 and 1e-6 lie just past those ends and switch to an exponent with a capital E,
    // no plus sign and no padding.
    const std::vector<std::pair<double, std::string>> floats = {
        {-1e27, "-1E27"}, {0.5, "0.5"}, {1234567.25, "1234567.25"}, {0, "0"}, {1e-6, "1E-6"},
        {0.00001, "0.00001"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"}, {0.1 + 0.2, "0.3"},
        {double(0.1f), "0.100000001490116"}};
    for (const auto& [v, text] : floats) EXPECT_EQ(XML_Float_Text(v), text) << v;
    // Case doesn't matter, and 1, yes and T count as true as well. An empty text is false and not
    // an error.
    for (const auto& [text, value] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"TRUE", true}, {"1", true}, {"yes", true}, {"T", true}, {"", false}, {"no", false},
             {"false", false}})
        EXPECT_EQ(XML_Text_To_Bool(text), value) << text;
    pugi::xml_document d;
    // An empty number is an error, unlike an empty boolean, so a damaged file can't pass for one
    // that holds zeros.
    EXPECT_THROW(XML_Read_Float(Parse(d, "<A></A>")), EConvertError);
    // A byte is cut to its low eight bits, 300 - 256 = 44, and not held at 255.
    EXPECT_EQ(XML_Read_Byte(Parse(d, "<A>300</A>")), 44);
    // The ranged reader does hold its value at the limit, so 1.7 becomes 1.
    EXPECT_EQ(XML_Read_Float_Range(Parse(d, "<A>1.7</A>"), 0, 1), 1);
    EXPECT_EQ(Scene_Section_Code("GROUP"), 6);
    // Section names are matched with case, and a name that isn't found gives 0.
    EXPECT_EQ(Scene_Section_Code("group"), 0);
    EXPECT_EQ(XML_Decode_Name("Sand&fs;Gravel"), "Sand/Gravel");
    EXPECT_EQ(Legend_Type_From_Name("LITHOLOGY"), ltLithology);
    EXPECT_EQ(Legend_Type_From_Name("Bitmap"), ltAquifer);
    // The style and its flags number the same four styles with different bits. The round trip of
    // 0xF proves that none is lost, and the next check fixes one actual value, since a wrong but
    // reversible mapping would pass this one.
    EXPECT_EQ(Font_Flags_To_Style(Font_Style_To_Flags(0xF)), 0xF);
    EXPECT_EQ(Font_Style_To_Flags(2), 4);
}

TEST(Scene_Xml, ColoursAndMasks)
{
    pugi::xml_document d;
    pugi::xml_node p = d.append_child("P");
    XML_Write_Color(p, -1);
    // A plain colour can't express -1, the value for no colour. Its blue is stored as 0, where the
    // low bytes of -1 would have given 255.
    EXPECT_STREQ(p.child("COLOR").attribute("Blue").value(), "0");
    XML_Write_Mask_Color(p, -1);
    pugi::xml_node m = p.child("MASK_COLOR");
    // A mask colour has an Enabled attribute for that case, so -1 survives the round trip even
    // though the channels hold ordinary numbers.
    EXPECT_STREQ(m.attribute("Enabled").value(), "false");
    EXPECT_STREQ(m.attribute("Red").value(), "255");
    EXPECT_EQ(XML_Read_Mask_Color(m), -1);
    XML_Write_Mask_Color(p, 0x123456);
    // The three bytes of 0x123456 differ, so exchanged channels would be noticed. The second mask
    // is the next sibling of the first.
    EXPECT_EQ(XML_Read_Mask_Color(m.next_sibling()), 0x123456);
    pugi::xml_document e;
    // Channels that are absent from a mask read as 255. Red is the low byte, so red 1 with full
    // green and blue is 0xFFFF01.
    EXPECT_EQ(XML_Read_Mask_Color(Parse(e, "<M Enabled=\"true\" Red=\"1\"/>")), 0xFFFF01);
    EXPECT_EQ(XML_Read_Color(Parse(e, "<C Red=\"300\" Green=\"0\" Blue=\"0\"/>")), 44);
    // An ordinary colour is stricter than a mask: a missing channel throws.
    EXPECT_THROW(XML_Read_Color(Parse(e, "<C Red=\"1\" Green=\"0\"/>")), EConvertError);
    XML_Write_Color_Filter(p, true, 0xFF, 12, false);
    // The three variables start with values other than those expected, so a reader that returned
    // true without filling them would fail.
    bool inclusive = true;
    TColor c = 0;
    std::int32_t range = 0;
    EXPECT_TRUE(XML_Read_Color_Filter(p.child("COLOR_FILTER"), inclusive, c, range));
    EXPECT_FALSE(inclusive);
    EXPECT_EQ(c, 0xFF);
    EXPECT_EQ(range, 12);
}

TEST(Scene_Xml, EveryWrittenSchemeReadsBackAsItself)
{
    for (int k = gcSolid; k <= gcLogical; ++k) {
        // A new document for each scheme, so the lookup by name below finds the one just written.
        pugi::xml_document d;
        const T3DColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey = Int_To_3DColor(0x808080);
        // The two classes are 10 and 2.5 wide, and their label flags differ, so width and flags
        // can be traced to one row.
        const std::vector<TColorEntry> table = {{0, 10, red, false, true}, {10, 12.5, blue, false, false}};
        const double width = XML_Write_Color_Scheme(d.append_child("P"), TColorType(k), "/p/ranges.txt", grey, -5,
                                                    5, red, green, blue, 0, 3, &table);
        std::string file;
        T3DColor fill{}, lo{}, mid{}, hi{};
        // 7 marks the interval as untouched; any value but the 0 that is written would do.
        double mn = 0, mx = 0, interval = 7;
        std::int32_t cycles = 0;
        std::vector<TColorEntry> read;
        const TColorType t = XML_Read_Color_Scheme(d.child("P").child("COLOR_SCHEME"), file, fill, mn, mx, lo, mid,
                                                   hi, interval, cycles, read);
        EXPECT_EQ(t, k) << Color_Type_Name(TColorType(k));
        // The folder is dropped on writing: /p/ranges.txt is stored as ranges.txt.
        EXPECT_EQ(file, "ranges.txt");
        EXPECT_TRUE(hi.Equal(blue) && mid.Equal(green) && fill.Equal(grey));
        EXPECT_EQ(mn, -5);
        EXPECT_EQ(interval, 7);  // no INTERVAL child for 0
        EXPECT_EQ(cycles, 3);
        // Only the table scheme stores the rows and returns a class width, here 12.5 - 10 = 2.5.
        // The other schemes are given the same table and return 0.
        if (k == gcColorTable) {
            EXPECT_EQ(width, 2.5);
            ASSERT_EQ(read.size(), 2u);
            EXPECT_EQ(read[1].max, 12.5);
            EXPECT_TRUE(read[0].ShowLabel);
        } else {
            EXPECT_EQ(width, 0);
        }
    }
    pugi::xml_document d;
    std::string file;
    // The 9s lie outside the 0 to 1 used for colours above, so a value that was kept can't be
    // confused with one that was read.
    T3DColor a{}, b{}, c{}, e{9, 9, 9, 9};
    double x = 0;
    std::int32_t n = 0;
    std::vector<TColorEntry> t;
    // With no Scheme attribute the reader falls back to gcCold2Hot. The two COLOR children fill
    // the first two colours in order.
    EXPECT_EQ(XML_Read_Color_Scheme(Parse(d, "<S><COLOR Red='1' Green='0' Blue='0'/><COLOR Red='0' Green='0' "
                                             "Blue='0'/></S>"),
                                    file, a, x, x, b, c, e, x, n, t),
              gcCold2Hot);
    EXPECT_EQ(e.Red, 9);  // a third and fourth colour keep their values
    // Scheme names are matched without regard to case, unlike section names.
    EXPECT_EQ(XML_Read_Color_Scheme(Parse(d, "<S Scheme='GCMINMAX'/>"), file, a, x, x, b, c, e, x, n, t), gcMinMax);
    // A record with two values is skipped; a later one repeats what it lacks.
    XML_Read_Color_Scheme(Parse(d, "<S Scheme='gcColorTable'><COLOR_TABLE>"
                                   "<COLOR_REC><MINIMUM_VALUE>1</MINIMUM_VALUE><MAXIMUM_VALUE>2</MAXIMUM_VALUE></COLOR_REC>"
                                   "<COLOR_REC><MINIMUM_VALUE>3</MINIMUM_VALUE><MAXIMUM_VALUE>4</MAXIMUM_VALUE>"
                                   "<SHOW_LABEL>true</SHOW_LABEL></COLOR_REC>"
                                   "<COLOR_REC><MINIMUM_VALUE>5</MINIMUM_VALUE><X/><Y/></COLOR_REC></COLOR_TABLE></S>"),
                          file, a, x, x, b, c, e, x, n, t);
    // The first record has two children and is dropped. The third has three, though X and Y mean
    // nothing to the reader, so it is kept with its minimum of 5 and takes over the maximum of 4
    // from the record before it.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].min, 5);
    EXPECT_EQ(t[1].max, 4);
}

TEST(Scene_Xml, StylesAndPositions)
{
    pugi::xml_document d;
    double size = 0, width = 0;
    // The limits are global state. They are set here so that 0.25 is raised to 1 and 25 is lowered
    // to 10, and they are cleared again before the widths further down are read.
    GL_Capabilities().Line_Width_Low = 1, GL_Capabilities().Line_Width_High = 10;
    EXPECT_EQ(XML_Read_Fill_Type(Parse(d, "<F Fill_Type='ftHidden'><LINE_WIDTH>0.25</LINE_WIDTH></F>"), size, width),
              ftSolid);
    EXPECT_EQ(width, 1);
    XML_Read_Fill_Type(Parse(d, "<F Fill_Type='ftWire'><LINE_WIDTH>25</LINE_WIDTH></F>"), size, width);
    EXPECT_EQ(width, 10);
    // Back to the defaults, so later tests don't inherit this line-width range. The checks above
    // are not fatal, so this line is reached even when one of them fails.
    GL_Capabilities() = {};
    pugi::xml_node p = d.append_child("P");
    XML_Write_Model_Type(p, mtPoints, 3, 2);
    EXPECT_EQ(XML_Read_Model_Type(p.child("MODEL_TYPE"), size, width), mtPoints);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(width, 2);
    // Case is ignored, and both an unknown and an empty name give lpLowRight.
    const std::vector<std::pair<std::string, TlPosition>> positions = {
        {"lpLowcenter", lpLowcenter}, {"LPLOWCENTER", lpLowcenter}, {"Middle", lpLowRight}, {"", lpLowRight}};
    for (const auto& [name, pos] : positions) EXPECT_EQ(Label_Position_From_Name(name), pos) << name;
    // A missing attribute has a different default from an empty one: lpUpLeft here, lpLowRight
    // above.
    EXPECT_EQ(XML_Read_Label_Position(pugi::xml_attribute()), lpUpLeft);
    XML_Write_Label_Position(p, lpLowcenter);
    // The written spelling has a capital C, while the table above reads the form with a small one;
    // reading without regard to case is what accepts both.
    EXPECT_STREQ(p.attribute("POSITION").value(), "lpLowCenter");
    double cap = 0;
    XML_Write_Cap_Scheme(p, csContoured, 2.5);
    EXPECT_EQ(XML_Read_Cap_Scheme(p.child("CAP_SCHEME"), cap), csContoured);
    EXPECT_EQ(cap, 2.5);
}

TEST(Scene_Xml, PointsShapesAndCutouts)
{
    pugi::xml_document d;
    pugi::xml_node p = d.append_child("P");
    XML_Write_GL_Vertex(p, {1, 2, 3});
    // The GL vertex has its Y and Z exchanged on writing, so the 3 given as Z is stored under Y.
    // Reading exchanges them back, and the vector returns as 1, 2, 3.
    EXPECT_STREQ(p.child("VERTEX_3D").child_value("Y"), "3");
    TVector3 v{};
    EXPECT_TRUE(XML_Read_Vertex(p.child("VERTEX_3D"), v));
    EXPECT_TRUE(Vector3_Same(v, {1, 2, 3}));
    pugi::xml_document e;
    v = {5, 5, 5};
    EXPECT_FALSE(XML_Read_Vertex(Parse(e, "<VERTEX_3D><X>1</X><Y>2</Y></VERTEX_3D>"), v));
    // A vertex without Z is refused, and the 5s are cleared to zero. A caller that ignores the
    // result gets the origin and not its old value.
    EXPECT_TRUE(Vector3_Is_Zero(v));
    TVector3 corners[4];
    // Blanks, loose text and a comment between the corners must not be counted as corners; the
    // fourth vertex still ends up in the last slot.
    EXPECT_TRUE(XML_Read_Rectangle(Parse(e, "<R> <VERTEX_3D><X>1</X><Y>0</Y><Z>0</Z></VERTEX_3D> text "
                                            "<VERTEX_3D><X>2</X><Y>0</Y><Z>0</Z></VERTEX_3D><!-- c -->"
                                            "<VERTEX_3D><X>3</X><Y>0</Y><Z>0</Z></VERTEX_3D>"
                                            "<VERTEX_3D><X>4</X><Y>0</Y><Z>0</Z></VERTEX_3D></R>"),
                                  corners));
    EXPECT_EQ(corners[3].X, 4);
    // One of the four sides is missing, and Left comes back as -1 although the text gives 1, so an
    // incomplete rectangle is recognisable from its first field.
    EXPECT_EQ(XML_Read_Pixels(Parse(e, "<P LEFT='1' TOP='2' RIGHT='3'/>")).Left, -1);
    TCutout c;
    // Both a reversed range, 5 to 4 in X, and a missing limit on the next check throw, so a cutout
    // is accepted only with all six limits in order.
    EXPECT_THROW(XML_Read_Cutout(Parse(e, "<C XMIN='5' XMAX='4' YMIN='0' YMAX='1' ZMIN='0' ZMAX='1'/>"), c),
                 Exception);
    EXPECT_THROW(XML_Read_Cutout(Parse(e, "<C XMIN='0' XMAX='4' YMIN='0' YMAX='1' ZMIN='0'/>"), c), Exception);
    XML_Read_Cutout(Parse(e, "<C quadrant='258' XMIN='0' XMAX='4' YMIN='0' YMAX='1' ZMIN='0' ZMAX='2'/>"), c);
    // The quadrant is kept in a byte: 258 - 256 = 2.
    EXPECT_EQ(c.Quadrant, 2);
    EXPECT_EQ(c.zmax, 2);
    TTextRec t{};
    EXPECT_EQ(XML_Read_Text_Item(Parse(e, "<T><VERTEX_3D><X>1</X><Y>0</Y><Z>0</Z></VERTEX_3D><AZIMUTH>5</AZIMUTH>"
                                          "<CAPTION>Hi</CAPTION><SCALER>2</SCALER></T>"),
                                 t),
              "");
    // The scaler follows an azimuth and a caption, so the reader has to carry on past both to
    // reach it. The empty string returned above is not the caption, which is Hi.
    EXPECT_EQ(t.Scaler, 2);
    TSphereRec s{};
    XML_Write_Sphere(p, 0xFF, {1, 2, 3}, 4, 2, true);
    EXPECT_TRUE(XML_Read_Sphere(p.child("SPHERE"), s));
    EXPECT_EQ(s.HorzRadius, 4);
    // The two radii differ, so an exchange of the horizontal and vertical ones would show.
    EXPECT_EQ(s.VertRadius, 2);
    TSectionRec r{};
    XML_Write_Cylinder(p, 0xFF00, {0, 1, 0}, {0, 0, 0}, 0.5, "tex.png");
    EXPECT_TRUE(XML_Read_Cylinder(p.child("CYLINDER"), r));
    EXPECT_EQ(r.Top.Y, 1);
    EXPECT_EQ(r.BmpFn, "tex.png");
}

TEST(Scene_Xml, FontsModelsLithsAndLegendEntries)
{
    pugi::xml_document d;
    pugi::xml_node p = d.append_child("P");
    // The style goes into a FONT_STYLE element beside FONT, not inside it, and so is read back by
    // a separate call. The flags 1 and 16 together make 17.
    XML_Write_Font(p, "DejaVu Sans", 12, 0xFF, 1 | 16);
    std::string name;
    std::int32_t size = 0;
    TColor color = 0;
    TFontFlags flags = 0;
    XML_Read_Font(p.child("FONT"), name, size, color, flags);
    // Joining name, size and colour checks three values at once: DejaVu Sans, 12 and 255.
    EXPECT_EQ(name + std::to_string(size) + std::to_string(color), "DejaVu Sans12255");
    EXPECT_EQ(XML_Read_Font_Style(p.child("FONT_STYLE")), 17);
    XML_Write_Lith(p, {{"Sand", 1, 2.1, true}, {"Clay", 2, 0, false}});
    pugi::xml_document e;
    std::vector<TLith> liths;
    // Two forms of entry are counted: a LITH element with a NAME attribute, and an element that is
    // itself named after the material, as Gravel is. A density that isn't a number reads as 0 and
    // the list goes on.
    EXPECT_EQ(XML_Read_Lith(Parse(e, "<L><LITH NAME='Sand' Enabled='true' GValue='1' Density='x'/>"
                                     "<Gravel GValue='2'/></L>"),
                            liths),
              2u);
    EXPECT_EQ(liths[0].Density, 0);
    EXPECT_EQ(liths[1].Name, "Gravel");
    std::string model;
    std::int32_t steps = 0;
    // A negative step count makes the step invalid, while an absent one is accepted and set to 0.
    EXPECT_FALSE(XML_Read_Model_Step(Parse(e, "<M MNAME='a' STEPS='-1'/>"), model, steps));
    EXPECT_TRUE(XML_Read_Model_Step(Parse(e, "<M MNAME='a'/>"), model, steps));
    EXPECT_EQ(steps, 0);
    bool shown = false;
    double value = 0;
    // This entry has a name but no colour. The reader returns false, yet the flag and the value
    // are already filled in, so the result has to be checked before the outputs are used.
    EXPECT_FALSE(XML_Read_Legend_Entry(Parse(e, "<E Show_In_Legend='true' GValue='3'><NAME>x</NAME></E>"), name,
                                       shown, color, value));
    EXPECT_TRUE(shown);
    EXPECT_EQ(value, 3);
}

TEST(Scene_Xml, ReferencedFileNames)
{
    pugi::xml_document d;
    pugi::xml_node root = Parse(d, "<S><FILENAME> grid.VnGrd </FILENAME><G><BMP_NAME>../img/a.png</BMP_NAME>"
                                   "<GRID_NAME>/abs/b.VnGrd</GRID_NAME><MODEL_NAME>embed</MODEL_NAME>"
                                   "<TOP_NAME></TOP_NAME><NOTE>c.png</NOTE></G>"
                                   "<MODEL_STEP MNAME='m.VnMod' STEPS='2'/><MODEL_STEP MNAME='/abs/n.VnMod'/></S>");
    // The tree is changed in place. A relative name is trimmed and joined to the folder, and its
    // parent steps are worked out in the text, so ../img/a.png under /scenes/site becomes
    // /scenes/img/a.png. Absolute names, the word embed and empty names stay as they are, and so
    // does NOTE, which isn't an element that names a file although its text looks like one.
    Resolve_Scene_File_Names(root, "/scenes/site");
    EXPECT_STREQ(root.child_value("FILENAME"), "/scenes/site/grid.VnGrd");
    EXPECT_STREQ(root.child("G").child_value("BMP_NAME"), "/scenes/img/a.png");
    EXPECT_STREQ(root.child("G").child_value("GRID_NAME"), "/abs/b.VnGrd");
    EXPECT_STREQ(root.child("G").child_value("MODEL_NAME"), "embed");
    EXPECT_STREQ(root.child("G").child_value("TOP_NAME"), "");
    EXPECT_STREQ(root.child("G").child_value("NOTE"), "c.png");
    // An animation step names its model in an attribute.
    EXPECT_STREQ(root.child("MODEL_STEP").attribute("MNAME").value(), "/scenes/site/m.VnMod");
    EXPECT_STREQ(root.child("MODEL_STEP").next_sibling().attribute("MNAME").value(), "/abs/n.VnMod");

    // The first argument may be a scene file, whose folder is then used, or a folder ending in a
    // slash, as on the next line. A file outside that folder gets parent steps.
    EXPECT_EQ(Scene_File_Relative_Name("/p/scene.Vn3D", "/p/img/a.png"), "img/a.png");
    EXPECT_EQ(Scene_File_Relative_Name("/p/q/", "/p/a.png"), "../a.png");
    // The embed word is recognised in capitals too and is not treated as a file name.
    EXPECT_EQ(Scene_File_Relative_Name("/p/", "EMBED"), "EMBED");
    EXPECT_EQ(Scene_File_Reference("/p/ranges.txt"), "ranges.txt");
    // A global switch: while it is on, both functions return the full path unchanged. It has to be
    // turned off again below, or later tests would write full paths as well.
    Set_Keep_Native_Scene_Paths(true);
    EXPECT_EQ(Scene_File_Relative_Name("/p/", "/p/img/a.png"), "/p/img/a.png");
    EXPECT_EQ(Scene_File_Reference("/p/ranges.txt"), "/p/ranges.txt");
    Set_Keep_Native_Scene_Paths(false);
}

TEST(Scene_Xml, ANamedColourTableStartsWithAClassBelowItsFirst)
{
    // The provider stands in for the stored colour tables: it knows one name and answers any other
    // with an empty table, which is how the case of a missing table is made.
    Set_MinMaxColor_Table_Provider([](const std::string& name) {
        return name == "Ranges" ? TColorfill_Array{{10, 20, 0xFF, true}, {20, 25, 0xFF00, false}} : TColorfill_Array{};
    });
    pugi::xml_document d;
    const T3DColor c{0, 0, 0, 1};
    // The null table pointer at the end makes the writer look the rows up by name through the
    // provider.
    const double width =
        XML_Write_Color_Scheme(d.append_child("P"), gcColorTable, "Ranges", c, 0, 0, c, c, c, 0, 1, nullptr);
    const double none =
        XML_Write_Color_Scheme(d.child("P"), gcColorTable, "Missing", c, 0, 0, c, c, c, 0, 1, nullptr);
    // Removed before the checks, so no later test finds this table, whatever their outcome.
    Set_MinMaxColor_Table_Provider({});
    // A name without a table yields the large width 999999 and not 0.
    EXPECT_EQ(none, 999999);
    std::vector<std::string> rows;
    // Both schemes were written under the same parent. The lookup by name takes the first, so
    // these are the rows of Ranges.
    for (pugi::xml_node r : d.child("P").child("COLOR_SCHEME").child("COLOR_TABLE").children("COLOR_REC"))
        rows.push_back(std::string(r.child_value("MINIMUM_VALUE")) + ".." + r.child_value("MAXIMUM_VALUE") + " " +
                       r.child_value("SHOW_LABEL") + " " + r.child("COLOR").attribute("Red").value() + " " +
                       r.last_child().name());
    // Two rows go in and three come out. The added class, 0..10, takes the colour of the first
    // real one, red 255, but has its label turned off. Red is 0 in the last row because 0xFF00 is
    // pure green. Each row ends with SHOW_LABEL, so the order of its children is checked too.
    EXPECT_EQ(rows, (std::vector<std::string>{"0..10 false 255 SHOW_LABEL", "10..20 true 255 SHOW_LABEL",
                                              "20..25 false 0 SHOW_LABEL"}));
    EXPECT_EQ(width, 10);
}
