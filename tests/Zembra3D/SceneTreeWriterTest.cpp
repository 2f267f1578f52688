// The scene tree writer on the viewer's widget-free tree: a tree of items read from a fixture
// scene written back to that fixture (golden file, xmllint); the sections' order, the units
// that drop COORDINATES, standalone and empty scenes, and the missing-section errors; the
// world grids' OGRID elements both ways; the bookmark element's reading rules.

#include "Zembra3D/Scene_Tree_Writer.h"

#include "Zembra3D/Bookmark.h"
#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/World_Grid_Ops.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The indent and encoding are fixed here because the result is compared with the fixture character
// by character, and is also what gets written when the fixture is renewed.
std::string Text(const pugi::xml_document& doc)
{
    std::ostringstream s;
    doc.save(s, "  ", pugi::format_indent, pugi::encoding_utf8);
    return s.str();
}

// Opened as binary so that line ends arrive unchanged for the comparison. A file that cannot be
// opened gives an empty string, not an error.
std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads the one document that all the writers share, so it describes whatever the latest writer
// left there, with the names in document order.
std::vector<std::string> Sections()
{
    std::vector<std::string> out;
    for (pugi::xml_node c : Scene_Tree_Document().document_element().children()) out.push_back(c.name());
    return out;
}

// A complete set of units in metres. Tests that need another system change only XY_Units on their
// copy and leave the rest as it is.
TUnitz Utm()
{
    TUnitz u;
    u.XY_Units = XY_UTM_Meters;
    u.Z_Units = Linear_Meters;
    u.DatumIdx = 22, u.UTM_Zone = 13;
    return u;
}

TEST(Scene_Tree_Writer, AFixtureTreeIsWrittenBackToTheFixture)
{
    const std::string fixture = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/Scene_Tree.Vn3D";
    // Has to stay alive while the fixture is read, since root and the nodes taken from it are only
    // handles into this document. The writer's output goes to a separate, shared one.
    pugi::xml_document in;
    ASSERT_TRUE(in.load_file(fixture.c_str())) << fixture;
    pugi::xml_node root = in.document_element();

    TZb3D_View v;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    for (pugi::xml_node c : root.child("LEGENDS").children()) ASSERT_TRUE(Read_Legend_Item(c, v.Tree(), v.Legends_Node()));
    EXPECT_TRUE(Read_Scene_Items(root.child("GROUP"), v.Tree(), v.Data_Node(), dim));
    EXPECT_EQ(v.Data_Node()->Children().size(), 3u);
    // This node has no item behind it. The fixture has no trace of it, so the comparison fails if
    // the writer puts out anything for it.
    v.Tree().Add(v.Legends_Node())->SetText("no item");  // skipped
    ASSERT_NE(v.Legends_Node()->FirstChild(), nullptr);
    ASSERT_NE(v.Data_Node()->FirstChild(), nullptr);
    for (pugi::xml_node b : root.child("BOOKMARKS").children("BOOKMARK")) {
        v.AddBookmark(false, b.child("NAME").text().get());
        // The new bookmark is the last child of the Views node, so the walk along the siblings
        // finds it, and the element is then read into that bookmark.
        TScene_Tree_Node* last = v.Views_Node()->FirstChild();
        while (last->NextSibling()) last = last->NextSibling();
        v.Bookmark_Of(last)->XMLRead(b);
    }
    Read_World_Grid_XML(v, root.child("REFERENCE").child("OUTLINE"), *v.Node_At(TZb3D_View::World_Outline_Index));
    // These three check marks are set by hand and not read from the fixture: orientation and
    // labels on, axes off. They have to agree with what the fixture says, as does the background
    // below.
    for (int k : {TZb3D_View::Orientation_Index, TZb3D_View::Axes_Index, TZb3D_View::Labels_Index})
        v.Node_At(k)->SetChecked(k != TZb3D_View::Axes_Index);
    v.Background = 0x00402010;

    // The pattern tables do not belong to the view. The writer is given plain pointers to them, so
    // they are declared before it and outlive it.
    TPatternTableList lith(true, "Lithology"), aquifers(true, "Aquifers");
    lith.AddPattern("Sand", 0x00FFFF, true, 1);
    lith.AddPattern("Clay", 0x808080, false, 2.5);
    aquifers.AddPattern("Upper", 0xFF0000, true, 10);

    // Constructing a writer already starts the shared document afresh and stores the vertical
    // exaggeration; ProcessTree then fills in the sections.
    TXMLWrite w(2.5);
    w.Pattern_Tables[ltLithology] = &lith;
    w.Pattern_Tables[ltAquifer] = &aquifers;
    w.x_min = 100, w.x_max = 200, w.y_min = -50, w.y_max = 50, w.z_min = -10, w.z_max = 10;
    // The indices are looked up only now because the bookmarks and legend entries read above have
    // moved the Legends and Data nodes down from their places in a new view.
    w.ProcessTree(&v, v.Index_Of(v.Legends_Node()), v.Index_Of(v.Data_Node()), Utm());
    const std::string text = Text(Scene_Tree_Document());
    // The stream is a temporary that closes at the end of this statement, so the new text is on
    // disk before the next line reads it. With the variable set, the comparison is therefore made
    // against the text just written.
    if (std::getenv("VN_WRITE_GOLDEN")) std::ofstream(fixture, std::ios::binary) << text;
    EXPECT_EQ(text, Read(fixture)) << "rewrite with VN_WRITE_GOLDEN=1 after a deliberate change";

    TempFolder tmp;
    const std::string file = tmp.dir() + "tree.Vn3D";
    ASSERT_TRUE(Scene_Tree_Document().save_file(file.c_str()));
    // Runs only where the tool is installed. The quotes keep a folder name with spaces in one
    // piece for the shell.
    if (Have_Outside_Tool("xmllint", "libxml2-utils"))
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
}

TEST(Scene_Tree_Writer, AWrittenSceneReadsBackInTheViewerWithItsGrids)
{
    TZb3D_View v;
    // Three rows differ from the 10 that a new view has, so the value found in the second view
    // must have come through the document.
    v.Walls[TZb3D_View::wEast].Rows = 3;
    v.Walls[TZb3D_View::wEast].Filled = true;
    // Whether a wall is shown is kept on its tree node and not in its Walls record, so it is set,
    // and later checked, separately. The node's index is the first wall's index plus the wall's
    // number.
    v.Node_At(TZb3D_View::First_Wall_Index + TZb3D_View::wEast)->SetChecked(true);
    v.AddBookmark(false, "Side");
    TXMLWrite w(1);
    w.ProcessTree(&v, v.Index_Of(v.Legends_Node()), v.Index_Of(v.Data_Node()), Utm());

    TZb3D_View back;
    // Reads straight from the shared document without a file between, so it must happen before
    // another writer is constructed.
    back.Build_Scene_From_XML(Scene_Tree_Document().document_element(), false);
    EXPECT_EQ(back.Walls[TZb3D_View::wEast].Rows, 3);
    EXPECT_TRUE(back.Walls[TZb3D_View::wEast].Filled);
    EXPECT_TRUE(back.Node_At(TZb3D_View::First_Wall_Index + TZb3D_View::wEast)->Checked());
    ASSERT_NE(back.Views_Node()->FirstChild(), nullptr);
    EXPECT_EQ(back.Views_Node()->FirstChild()->Text(), "Side");
}

TEST(Scene_Tree_Writer, SectionsUnitsStandaloneAndEmptyScenes)
{
    TZb3D_View v;
    const int legends = v.Index_Of(v.Legends_Node()), data = v.Index_Of(v.Data_Node());
    const std::vector<std::string> all = {"VERT_EXAG", "COORDINATES", "REFERENCE", "TABLES",
                                          "BOOKMARKS", "LEGENDS",     "GROUP"};
    // The last field is left empty where no COORDINATES section is expected, because the loop
    // moves on before it looks at it.
    struct TUnits_Case {
        TVN_Units xy;
        bool coordinates;
        const char* system;  // the first child of COORDINATES
    };
    // XY_DMS and XY_DMS_String part ways here: the first drops the section, while the second keeps
    // it and begins it with MIN_MAX.
    for (const TUnits_Case& k : std::vector<TUnits_Case>{{XY_PLS, false, ""},
                                                         {Units_Undefined, false, ""},
                                                         {XY_DMS, false, ""},
                                                         {XY_DMS_String, true, "MIN_MAX"},
                                                         {XY_DD, true, "DEGREES"},
                                                         {XY_SPC_Feet, true, "STATE_PLANE"},
                                                         {XY_LCS_Meters, true, "LOCAL"},
                                                         {XY_Custom, true, "CUSTOM"},
                                                         {XY_UTM_Meters, true, "UTM"}}) {
        // A new writer in each round clears the previous case from the shared document. The whole
        // list of sections is compared, so leftovers would show.
        TXMLWrite w(1);
        TUnitz u = Utm();
        u.XY_Units = k.xy;
        w.ProcessTree(&v, legends, data, u);
        std::vector<std::string> expected = all;
        // COORDINATES is the second name in the full list, hence the offset of 1. The order of the
        // other sections must not change when it is dropped.
        if (!k.coordinates) expected.erase(expected.begin() + 1);
        EXPECT_EQ(Sections(), expected) << Units_Enum_Name(k.xy);
        pugi::xml_node c = Scene_Tree_Document().document_element().child("COORDINATES");
        if (!k.coordinates) continue;
        EXPECT_STREQ(c.first_child().name(), k.system) << Units_Enum_Name(k.xy);
        EXPECT_STREQ(c.attribute("XY_Units").value(), Units_Enum_Name(k.xy).c_str());
        EXPECT_STREQ(c.attribute("Z_Units").value(), "Linear_Meters");
    }

    // An empty standalone scene: VERT_EXAG as written, empty TABLES, BOOKMARKS and LEGENDS, and
    // the colour it was given.
    TPatternTableList lith(true, "Lithology");
    // This table and the bookmark below are supplied on purpose: without them, empty TABLES and
    // BOOKMARKS would prove nothing about the standalone setting.
    lith.AddPattern("Sand", 0x00FFFF, true, 1);
    v.AddBookmark(false, "Kept out");
    TXMLWrite w(2.5);
    w.Standalone = true;
    // The top byte must not come back: 0x7F123456 is read below as 0x123456, so only the lower
    // three bytes count as colour.
    w.BackgroundColor = 0x7F123456;
    w.Pattern_Tables[ltLithology] = &lith;
    w.ProcessTree(&v, legends, data, Utm());
    pugi::xml_node root = Scene_Tree_Document().document_element();
    EXPECT_STREQ(root.child("VERT_EXAG").text().get(), "2.5");
    for (const char* s : {"TABLES", "BOOKMARKS", "LEGENDS", "GROUP"}) EXPECT_FALSE(root.child(s).first_child()) << s;
    EXPECT_EQ(XML_Read_Color(root.child("REFERENCE").child("COLOR")), 0x123456);
    // One OGRID for each of the six walls: a standalone scene still describes its grids even
    // though its other sections are empty.
    EXPECT_EQ(std::distance(root.child("REFERENCE").child("OUTLINE").children("OGRID").begin(),
                            root.child("REFERENCE").child("OUTLINE").children("OGRID").end()),
              6);
    // ProcessTree is not called on this writer. The constructor alone replaces the 2.5 of the
    // scene before with 1, written without decimals.
    TXMLWrite one(1);
    EXPECT_STREQ(Scene_Tree_Document().document_element().child("VERT_EXAG").text().get(), "1");

    // Data only: REFERENCE stays empty.
    TXMLWrite d(1);
    d.SaveOnlyData = true;
    d.ProcessTree(&v, legends, data, Utm());
    EXPECT_FALSE(Scene_Tree_Document().document_element().child("REFERENCE").first_attribute());
}

TEST(Scene_Tree_Writer, MissingTreesAndSectionsAreNamed)
{
    TZb3D_View v;
    struct TMissing_Case {
        const char* section;
        std::string message;
    };
    // An empty section name selects the case of a null view; the others name the section to take
    // away. The messages are compared whole, including the space at the end.
    for (const TMissing_Case& k : std::vector<TMissing_Case>{
             {"", "Error - No data tree passed to XMLWriter"},
             {"REFERENCE", "Error - The XML tag <REFERENCE> is missing "},
             {"TABLES", "Error - The XML tag <TABLES> is missing "},
             {"LEGENDS", "Error - The XML tag <LEGENDS> is missing "},
             {"GROUP", "Error - The XML tag <GROUP> is missing "}}) {
        // Comes before the removal because constructing the writer restores the sections,
        // including the one the previous round took out.
        TXMLWrite w(1);
        const std::string s = k.section;
        if (!s.empty()) Scene_Tree_Document().document_element().remove_child(k.section);
        try {
            w.ProcessTree(s.empty() ? nullptr : &v, 0, 0, Utm());
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << k.message;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
}

TEST(World_Grids, OgridElementsWriteAndReadEveryWall)
{
    TZb3D_View v;
    TScene_Tree_Node* outline = v.Node_At(TZb3D_View::World_Outline_Index);
    v.Walls[TZb3D_View::wNorth].Rows = 4;
    v.Walls[TZb3D_View::wNorth].Columns = 7;
    v.Walls[TZb3D_View::wNorth].Alpha = 0.25;
    pugi::xml_document doc;
    pugi::xml_node o = doc.append_child("OUTLINE");
    for (TScene_Tree_Node* g = outline->FirstChild(); g; g = g->NextSibling()) XML_Write_World_Grid(o, v, *g);
    std::vector<std::string> positions;
    for (pugi::xml_node g : o.children("OGRID")) positions.push_back(g.attribute("Position").value());
    // The writer handles one wall per call, so this order comes from walking the outline's
    // children.
    EXPECT_EQ(positions, (std::vector<std::string>{"Up", "Down", "West", "North", "East", "South"}));
    pugi::xml_node north = o.find_child_by_attribute("OGRID", "Position", "North");
    EXPECT_STREQ(north.attribute("Rows").value(), "4");
    EXPECT_STREQ(north.attribute("Columns").value(), "7");

    // Every wall comes back, whatever the case of its position.
    TZb3D_View back;
    // Set to 1 so that a wall the reader passes over can be told from one that was read as 10.
    for (TGridOpRec& r : back.Walls) r.Rows = r.Columns = 1;
    north.attribute("Position") = "north";
    // This attribute belongs to the outline as a whole and drives the check mark of the outline
    // node, not that of a single wall.
    o.append_attribute("Enabled") = "true";
    Read_World_Grid_XML(back, o, *back.Node_At(TZb3D_View::World_Outline_Index));
    EXPECT_TRUE(back.Node_At(TZb3D_View::World_Outline_Index)->Checked());
    EXPECT_EQ(back.Walls[TZb3D_View::wNorth].Rows, 4);
    EXPECT_EQ(back.Walls[TZb3D_View::wNorth].Columns, 7);
    EXPECT_DOUBLE_EQ(back.Walls[TZb3D_View::wNorth].Alpha, 0.25);
    // Seven columns pick out the north wall, which must have 4 rows; the other walls must be back
    // at 10 after being set to 1.
    for (const TGridOpRec& r : back.Walls) EXPECT_EQ(r.Rows, r.Columns == 7 ? 4 : 10);

    struct TGrid_Case {
        std::string xml;
        bool enabled;
        int rows, columns;
        double alpha;
        bool filled;
    };
    // Missing rows or columns become 10 and a missing Enabled shows the wall. Without FILL the old
    // opacity and fill stay; a FILL without Enabled turns the fill off. Transparency is held
    // between 0 and 1, so 1.5 gives 1 and -0.2 gives 0. The second case also varies the case of
    // the attribute names.
    for (const TGrid_Case& k : std::vector<TGrid_Case>{
             {"<OGRID Position=\"Up\"/>", true, 10, 10, 0.5, true},
             {"<OGRID position=\"Down\" enabled=\"false\" ROWS=\"3\"><FILL Enabled=\"true\">"
              "<TRANSPARENCY>1.5</TRANSPARENCY></FILL></OGRID>",
              false, 3, 10, 1, true},
             {"<OGRID Position=\"Up\"><FILL><TRANSPARENCY>-0.2</TRANSPARENCY></FILL></OGRID>", true, 10, 10, 0,
              false}}) {
        TZb3D_View g;
        // The starting values differ from what the reader puts in for missing attributes, so a
        // value that was kept can be told from one that was filled in.
        for (TGridOpRec& r : g.Walls) r.Rows = r.Columns = 1, r.Alpha = 0.5, r.Filled = true;
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(("<OUTLINE>" + k.xml + "</OUTLINE>").c_str()));
        Read_World_Grid_XML(g, d.first_child(), *g.Node_At(TZb3D_View::World_Outline_Index));
        // The default is the reverse of that for a wall: an OUTLINE without Enabled is off, while
        // an OGRID without it is on.
        EXPECT_FALSE(g.Node_At(TZb3D_View::World_Outline_Index)->Checked()) << "no Enabled: off";
        // In the file the walls Up and Down are the ones the view calls wTop and wBase.
        const int wall = k.xml.find("Down") != std::string::npos ? TZb3D_View::wBase : TZb3D_View::wTop;
        const TGridOpRec& r = g.Walls[wall];
        EXPECT_EQ(g.Node_At(TZb3D_View::First_Wall_Index + wall)->Checked(), k.enabled) << k.xml;
        EXPECT_EQ(r.Rows, k.rows) << k.xml;
        EXPECT_EQ(r.Columns, k.columns) << k.xml;
        EXPECT_DOUBLE_EQ(r.Alpha, k.alpha) << k.xml;
        EXPECT_EQ(r.Filled, k.filled) << k.xml;
    }
    // A position that names no wall is ignored; a bad number raises.
    TZb3D_View g;
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string("<OUTLINE><OGRID Position=\"Sky\" Rows=\"2\"/></OUTLINE>"));
    Read_World_Grid_XML(g, d.first_child(), *g.Node_At(TZb3D_View::World_Outline_Index));
    // A new view starts with 10 rows on each wall, so the 2 given for the unknown position would
    // show if it had landed on one of them.
    for (const TGridOpRec& r : g.Walls) EXPECT_EQ(r.Rows, 10);
    // Loading again replaces the document's content, so the outline node has to be fetched anew
    // and a handle from before must not be reused.
    ASSERT_TRUE(d.load_string("<OUTLINE><OGRID Position=\"Up\" Rows=\"many\"/></OUTLINE>"));
    EXPECT_ANY_THROW(Read_World_Grid_XML(g, d.first_child(), *g.Node_At(TZb3D_View::World_Outline_Index)));
}

TEST(Bookmark_Element, ReadingKeepsWhatIsMissing)
{
    struct TBookmark_Case {
        std::string xml;
        double zoom, vert_exag, trans_y, rot03;
    };
    // The first row has three cells, the next three have none, and a fifth follows with a 9.
    // Short, empty and surplus rows must all leave the first row's values as checked below.
    const std::string rows4 = "<ROTATION><ROW><COL>1</COL><COL>2</COL><COL>3</COL></ROW><ROW/><ROW/><ROW/>"
                              "<ROW><COL>9</COL></ROW></ROTATION>";
    // Three children named A, B and C give Y the second value, 2, so other names are accepted.
    // With only X and Z, Y stays 0 and does not take 3, the second value present. Zoom and
    // vertical exaggeration are 1 where the element does not give them.
    for (const TBookmark_Case& k : std::vector<TBookmark_Case>{
             {"<BOOKMARK ZOOM=\"2\"/>", 2, 1, 0, 7},
             {"<BOOKMARK VERTICAL_EXAGGERATION=\"2.5\"/>", 1, 2.5, 0, 7},
             {"<BOOKMARK><LOCAL_TRANS><A>1</A><B>2</B><C>3</C></LOCAL_TRANS></BOOKMARK>", 1, 1, 2, 7},
             {"<BOOKMARK><LOCAL_TRANS><X>1</X><Z>3</Z></LOCAL_TRANS></BOOKMARK>", 1, 1, 0, 7},
             {"<BOOKMARK>" + rows4 + "</BOOKMARK>", 1, 1, 0, 7}}) {
        TBookmark b;
        // A marker that no case supplies, so finding 7 afterwards proves that the reader left the
        // cell alone and did not reset the matrix.
        b.Rotation[0][3] = 7;
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(k.xml.c_str()));
        b.XMLRead(d.first_child());
        EXPECT_DOUBLE_EQ(b.Zoom, k.zoom) << k.xml;
        EXPECT_DOUBLE_EQ(b.Dim.VertExag, k.vert_exag) << k.xml;
        EXPECT_DOUBLE_EQ(b.LocalTrans.Y, k.trans_y) << k.xml;
        EXPECT_DOUBLE_EQ(b.Rotation[0][3], k.rot03) << "a row of three cells keeps its fourth";
        EXPECT_DOUBLE_EQ(b.Dim.North, -1.7e308) << "no MIN_MAX: empty extents";
        // Only the case with a ROTATION can check this. The second cell lands in column 1, which
        // shows that the row really was read and not skipped for being short.
        if (k.xml.find("ROTATION") != std::string::npos) EXPECT_DOUBLE_EQ(b.Rotation[0][1], 2);
    }
}

}  // namespace
