// Cutouts: which nodes a block holds by quadrant, the 28 clipboard bytes, the CUTOUT element
// read and written back, its rejections, and a cutout leaving its model when its node goes.

#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Grids.h"

#include "platform/Exceptions.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Raw format adds no line breaks or indents, so the result can be compared with a one-line
// literal.
std::string Xml_Of(pugi::xml_node n)
{
    std::ostringstream o;
    n.print(o, "", pugi::format_raw);
    return o.str();
}

} // namespace

// Z includes both bounds in quadrants 0 to 3, while the quadrant picks which X and Y bounds count.
// Quadrant 0 leaves out both maxima, 1 the X minimum and Y maximum, 2 nothing, and 3 the X maximum
// and Y minimum. With 1..3 the node (3, 1) is thus outside in 0 and inside in 1. Another quadrant
// number holds no node.
TEST(Cutout, QuadrantDecidesWhichBoundsHold)
{
    T3DCutout c(tdCutout, "", nullptr);
    struct Case {
        int quadrant, x, y, z;
        bool in;
    };
    // Bounds x 1..3, y 1..3, z 0..2.
    const Case cases[] = {
        {0, 1, 1, 0, true},  {0, 3, 1, 0, false}, {0, 1, 3, 0, false}, {0, 2, 2, 2, true},
        {0, 2, 2, 3, false}, {1, 1, 1, 0, false}, {1, 3, 1, 0, true},  {1, 3, 3, 0, false},
        {2, 1, 1, 0, true},  {2, 3, 3, 0, true},  {2, 4, 3, 0, false}, {2, 0, 1, 0, false},
        {3, 1, 1, 0, false}, {3, 1, 3, 0, true},  {3, 3, 3, 0, false}, {7, 2, 2, 1, false},
    };
    for (const Case& k : cases) {
        c.fCutout = {static_cast<std::uint8_t>(k.quadrant), 1, 1, 3, 1, 3, 0, 2};
        EXPECT_EQ(c.InCutout(k.x, k.y, k.z, true), k.in) << k.quadrant << " " << k.x << "," << k.y << "," << k.z;
    }
    c.fCutout = {2, 1, 1, 3, 1, 3, 0, 2};
    c.Hide();
    EXPECT_FALSE(c.InCutout(2, 2, 1, true)) << "switched off";
    c.Show();
    // Quadrant 2 includes both ends, yet X 1..1 does not hold node 1: the minimum must be below
    // the maximum.
    c.fCutout.xmax = 1;
    EXPECT_FALSE(c.InCutout(1, 2, 1, true)) << "an empty X range holds nothing";
}

TEST(Cutout, ClipboardCarriesTheRecordAsItsLittleEndianBytes)
{
    const TCutout c{3, 1, 2, 0x01020304, -1, 5, 6, 7};
    const auto b = Cutout_To_Bytes(c);
    // Two single bytes, two zero bytes of padding and six 32-bit integers: 2 + 2 + 24 = 28. The
    // mixed bytes of 0x01020304 show the order, and -1 shows the sign being kept.
    const std::uint8_t expected[28] = {3, 1, 0, 0, 2, 0, 0, 0, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF,
                                       5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_TRUE(std::equal(b.begin(), b.end(), expected));

    std::unique_ptr<QMimeData> data(Cutout_Mime_Data(c));
    EXPECT_EQ(data->data(Cutout_Mime_Type).size(), 28);
    const auto back = Cutout_From_Mime_Data(data.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(Cutout_To_Bytes(*back), b);
    // Anything but one whole record is no cutout.
    EXPECT_FALSE(Cutout_From_Bytes(expected, 27));
    QMimeData other;
    other.setText("cutout");
    EXPECT_FALSE(Cutout_From_Mime_Data(&other));
    // The right type with one byte too many: the length has to match exactly, not just suffice.
    other.setData(Cutout_Mime_Type, QByteArray(29, '\0'));
    EXPECT_FALSE(Cutout_From_Mime_Data(&other));
}

TEST(Cutout, ElementReadsBackAndWritesTheSameAndRefusesMissingBounds)
{
    const char* element = "<CUTOUT Enabled=\"false\" QUADRANT=\"2\" LEVEL=\"0\" XMIN=\"1\" XMAX=\"4\" YMIN=\"0\" "
                          "YMAX=\"3\" ZMIN=\"2\" ZMAX=\"5\"><X_OFFSET>1.5</X_OFFSET><Y_OFFSET>0</Y_OFFSET>"
                          "<OFFSET>-2</OFFSET><NAME>Window</NAME></CUTOUT>";
    pugi::xml_document in;
    ASSERT_TRUE(in.load_string(element));
    // Starts without a name, so the ID checked below can come only from the NAME element.
    T3DCutout c(tdCutout, "", nullptr);
    ASSERT_TRUE(c.XMLRead(in.first_child()));
    EXPECT_EQ(c.ID, "Window");
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(c.fCutout.Quadrant, 2);
    EXPECT_EQ(c.fCutout.zmax, 5);
    pugi::xml_document out;
    c.XMLWrite(out);
    // Equality of the whole text fixes the order of attributes and children and the number format
    // too, such as 1.5 and -2 without padding.
    EXPECT_EQ(Xml_Of(out.first_child()), element);

    struct Bad {
        const char* what;
        const char* xml;
    };
    // A bound that is absent and a pair in the wrong order are refused with the same message.
    const Bad bad[] = {
        {"no ZMAX", "<CUTOUT QUADRANT=\"0\" LEVEL=\"1\" XMIN=\"0\" XMAX=\"1\" YMIN=\"0\" YMAX=\"1\" ZMIN=\"0\"/>"},
        {"inverted Y", "<CUTOUT QUADRANT=\"0\" LEVEL=\"1\" XMIN=\"0\" XMAX=\"1\" YMIN=\"3\" YMAX=\"1\" ZMIN=\"0\" "
                       "ZMAX=\"1\"/>"},
    };
    for (const Bad& b : bad) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(b.xml));
        T3DCutout k(tdCutout, "", nullptr);
        try {
            k.XMLRead(d.first_child());
            ADD_FAILURE() << b.what << " was accepted";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid cutout parameters") << b.what;
        }
    }
}

TEST(Cutout, DeletingItsNodeTakesItOutOfTheModelAndRecoloursIt)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* node = tree.Add(nullptr);
    // The node takes ownership of the grid; the pointer below is borrowed and ends with the node.
    node->SetItem(std::make_unique<T3DFlatGrid>(tdFlatGrid, "", node));
    auto* grid = static_cast<T3DFlatGrid*>(node->Item());
    grid->XMin = grid->YMin = 0;
    grid->XNodes = grid->YNodes = 4;
    grid->XSpacing = grid->YSpacing = 1;
    grid->XMax = grid->YMax = 3;
    // One value for each of the 4 x 4 nodes, all within GMin..GMax. The sizes, colours and colour
    // table must be in place before UpdateGridColors builds the surface whose triangles are
    // counted.
    grid->Model.assign(16, 1.0);
    grid->GMin = 0, grid->GMax = 2;
    grid->Colors.SetSize(4, 4, 1);
    grid->LoadColorTable(false);
    grid->UpdateGridColors();
    const int whole = grid->TriCount;
    ASSERT_GT(whole, 0);

    // Quadrant 0 over X 0..2 and Y 0..2, with equal Z bounds that AddCutout has to spread to make
    // the block hold anything.
    ASSERT_TRUE(grid->AddCutout(TCutout{0, 0, 0, 2, 0, 2, 0, 0}));
    ASSERT_EQ(grid->Cutouts.Count(), 1);
    // AddCutout hangs the cutout under the grid's own node as its newest child; the tree owns it,
    // so the pointer is good until the Delete below.
    TScene_Memory_Node* cut_node = node->Children().back().get();
    EXPECT_EQ(cut_node->Text(), "Cutout");
    EXPECT_TRUE(cut_node->Checked() && cut_node->Has_Check_Box());
    EXPECT_EQ(grid->Cutouts.GetItems(0)->fCutout.zmax, 1) << "a single layer gets zmax one above zmin";
    EXPECT_LT(grid->TriCount, whole) << "the cut cells left the surface";

    tree.Delete(cut_node);
    EXPECT_EQ(grid->Cutouts.Count(), 0);
    // The same count as before the cutout shows that the surface was rebuilt, not just the list
    // shortened.
    EXPECT_EQ(grid->TriCount, whole);
    // A model that goes first leaves its cutouts nothing to call back.
    ASSERT_TRUE(grid->AddCutout());
    tree.Delete(node);
}
