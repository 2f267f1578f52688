// The voxel model item: the embedded MODEL read back and written again unchanged, the header
// and block rejections, the file model read through the scene loader, the exposed faces,
// planes, wire frame and points drawn through the recording back-end, the voxel boxes of the
// HTML export, the class colours from the viewer's pattern table, the volume, report, export
// and the legacy text.

#include "Zembra3D/Zb3D_Solid_Model.h"

#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Readers.h"
#include "gridding/Base64.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Solid_Element.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// A MODEL3D element of nx x ny x nz voxels of spacing 10 holding value(x, y, z) (default
// 1 + x + y + z); the voxels listed in nulls (linear indices) are null.
std::string Model_Xml(int nx, int ny, int nz, std::vector<int> nulls = {},
                      std::function<double(int, int, int)> value = nullptr, const std::string& extra = "")
{
    // The linear index runs z fastest, then y, then x, so a null listed as 5 in a 2 x 3 x 4 model
    // is voxel (0, 1, 1): (0 * 3 + 1) * 4 + 1 = 5. The list is tested before value is called, so a
    // listed voxel is null whatever value would return.
    const auto v = [&](int x, int y, int z) {
        for (int k : nulls)
            if (static_cast<std::size_t>(k) == (static_cast<std::size_t>(x) * ny + y) * nz + z) return -1e27;
        // An empty std::function tests false and gives the default sum. A caller's function may
        // return -1e27 itself to make a voxel null, which is easier than listing indices when most
        // voxels are null.
        return value ? value(x, y, z) : 1.0 + x + y + z;
    };
    return Solid_Element_Xml("MODEL3D", nx, ny, nz, 10, v, extra);
}

// T chooses the item class and key its kind; both default to the plain model, so most tests pass
// nothing but the XML.
template <class T = T3DSolidModel>
std::unique_ptr<T> Read(const std::string& xml, T3DKey key = td3DModel)
{
    return Read_Solid_Item<T>(xml, key);
}

std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    // Just the first occurrence is replaced. A pattern that is absent fails the test through the
    // non-fatal EXPECT and the text comes back unchanged, so a rejection case cannot quietly run
    // on the unedited XML.
    const std::size_t p = s.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    return p == std::string::npos ? s : s.replace(p, from.size(), to);
}

// The recording back-end standing for an export (closed boxes) instead of the viewer.
class TRecording_Export : public TRecording_Draw {
public:
    // Answering false makes the item draw every voxel as a closed box, so two neighbours give 12
    // faces instead of 10.
    bool Draws_On_Screen() const override { return false; }
};

class TRecording_Screen : public TRecording_Draw {
public:
    // Answering true lets the item leave out the faces that two visible neighbours share.
    bool Draws_On_Screen() const override { return true; }
};

// Counts quads, not vertices, and skips primitives of other modes, so lines or points drawn in the
// same pass do not disturb the number. A Quads primitive may hold many faces, hence the division
// by 4.
std::size_t Quads(const TRecording_Draw& r)
{
    std::size_t n = 0;
    for (const auto& p : r.Primitives)
        if (p.Mode == Gl_Mode::Quads) n += p.Vertices.size() / 4;
    return n;
}

} // namespace

namespace {

// The item writes into an empty document, so its element is the first child of the root and the
// text holds nothing else. Two calls can then be compared as plain strings.
std::string Written(T3DBase& item)
{
    pugi::xml_document out;
    item.XMLWrite(out);
    std::ostringstream o;
    out.save(o, "  ");
    return o.str();
}

} // namespace

TEST(Solid_Model, Embedded_Model_Round_Trip)
{
    // Null index 5 is voxel (0, 1, 1). The lowest value, 1 at (0, 0, 0), and the highest, 1 + 1 +
    // 2 + 3 = 7 at (1, 2, 3), both stay valid, so the null must not shift the range.
    const std::string xml = Model_Xml(2, 3, 4, {5}, nullptr,
                                      "<FILTER Enabled=\"false\"><MINIMUM_VALUE>2</MINIMUM_VALUE>"
                                      "<MAXIMUM_VALUE>6</MAXIMUM_VALUE></FILTER><SLICE><X/></SLICE>");
    auto s = Read(xml);
    ASSERT_TRUE(s->ModelLoaded);
    EXPECT_EQ(s->Value(1, 2, 3), 7);
    EXPECT_TRUE(s->HasNulls);
    EXPECT_EQ(s->GMin, 1);
    EXPECT_EQ(s->GMax, 7);
    // The maxima are node positions, not outer voxel faces: two nodes of spacing 10 from 0 end at
    // 10, and four end at 30.
    EXPECT_EQ(s->XMax, 10);
    EXPECT_EQ(s->ZMax, 30);
    // The slice is not read: the item keeps its element and says so.
    EXPECT_TRUE(s->Kept_Unread());
    // What the user changes is written; the written element reads back to itself.
    s->Filter = true;
    // Filter and ModelType are changed after reading, so a writer that merely copied the kept
    // source element would fail the checks on the second item.
    s->ModelType = mtPoints;
    const std::string first = Written(*s);
    // The comparison is between the first and second writing, not with the source XML, whose
    // layout need not match the writer's. Equal texts show that one read and write loses nothing
    // the item writes.
    auto again = Read(first);
    EXPECT_TRUE(again->Filter);
    EXPECT_EQ(again->MinFilter, 2);
    EXPECT_EQ(again->ModelType, mtPoints);
    // Compares the whole value array, so the null must come back as the same stored number too.
    EXPECT_EQ(again->Model, s->Model);
    EXPECT_EQ(Written(*again), first);
    pugi::xml_document d;
    d.load_string(first.c_str());
    pugi::xml_node e = d.first_child();
    EXPECT_STREQ(e.child("MODEL").attribute("Embedded").value(), "true");
    // The unread slice passes through two stages: kept by the read, then copied out by the write
    // with its child X still inside.
    EXPECT_TRUE(e.child("SLICE").child("X"));
    // The order of the children is fixed as well as their presence. The kept SLICE comes after the
    // elements the item writes itself.
    std::vector<std::string> order;
    for (pugi::xml_node c : e.children()) order.push_back(c.name());
    EXPECT_EQ(order, (std::vector<std::string>{"NAME", "X_OFFSET", "Y_OFFSET", "OFFSET", "MODEL", "MODEL_TYPE",
                                               "COLOR_SCHEME", "SMOOTH_FILL", "FILTER", "TRANSPARENCY",
                                               "MODEL_OUTLINE", "MODEL_OUTLINE_COLOR", "MODEL_OUTLINE_WIDTH",
                                               "MODEL_OUTLINE_VOXEL", "SLICE"}));
}

TEST(Solid_Model, Value_Range_Taken_From_The_Values)
{
    // A symmetric range is a range like any other; a model without one valid value is refused.
    std::string xml = Model_Xml(1, 1, 2, {}, [](int, int, int z) { return z ? 5 : -5; });
    auto s = Read(xml);
    EXPECT_EQ(s->GMin, -5);
    EXPECT_EQ(s->GMax, 5);
    EXPECT_TRUE(s->ModelLoaded);

    pugi::xml_document d;
    // Indices 0 and 1 are the only two voxels of a 1 x 1 x 2 model, so no value is left to take a
    // range from. This case returns false, unlike the malformed headers and blocks in the next
    // test, which throw.
    ASSERT_TRUE(d.load_string(Model_Xml(1, 1, 2, {0, 1}).c_str()));
    // Built directly instead of through Read, so that the test sees the return value of XMLRead
    // itself.
    T3DSolidModel empty(td3DModel, "", nullptr);
    EXPECT_FALSE(empty.XMLRead(d.first_child()));
    EXPECT_FALSE(empty.ModelLoaded);
}

TEST(Solid_Model, Rejections)
{
    // Each case damages this valid model in one respect. It holds one block per X node, each with
    // 2 * 2 values in 16 bytes. Y_NODES 1 therefore leaves a block too long, Z_NODES 2000000000
    // leaves it far too short, and X_NODES 3 asks for a third block.
    const std::string good = Model_Xml(2, 2, 2);
    struct Case {
        std::string xml, message;
    } cases[] = {
        {Replace(good, "<X>0</X>", ""), "The model header is incomplete:"},
        // The header is checked where DATA stands: nodes read after it do not count.
        {Replace(Replace(good, "<X_NODES>2</X_NODES>", ""), "</MODEL>", "<X_NODES>2</X_NODES></MODEL>"),
         "The model header is incomplete:\r\n  minimum x=0.000000  y=0.000000 z=0.000000\r\n  nodes   x=-1  y=2 z=2"},
        {Replace(good, "Block_Count=\"2\"", "Block_Count=\"0\""), "No Solid Model Data Found (old file format)"},
        {Replace(Replace(good, "<BLOCK2>", "<BLOCKX>"), "</BLOCK2>", "</BLOCKX>"), "Missing Data BLOCK2 of 2"},
        // A header that asks for more nodes than the text holds is refused before allocation.
        {Replace(good, "<Z_NODES>2</Z_NODES>", "<Z_NODES>2000000000</Z_NODES>"), "Data BLOCK1 is shorter"},
        {Replace(good, "<Y_NODES>2</Y_NODES>", "<Y_NODES>1</Y_NODES>"), "Data BLOCK1 holds 16 bytes"},
        {Replace(good, "<X_NODES>2</X_NODES>", "<X_NODES>3</X_NODES>"),
         "The model has 2 data blocks, its header needs 3"},
    };
    for (const Case& c : cases) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(c.xml.c_str()));
        // A new item for each case, so nothing from an earlier failed read can influence the next
        // one.
        T3DSolidModel s(td3DModel, "", nullptr);
        try {
            // The read has to throw. Coming back normally, with true or false, reaches
            // ADD_FAILURE, which records the failure and lets the remaining cases run.
            s.XMLRead(d.first_child());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Exception& e) {
            // rfind with start position 0 finds the text only at the very beginning, so this is a
            // prefix test. The expected message may stop early, as "Data BLOCK1 is shorter" does,
            // and what() is printed when it differs.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(Solid_Model, Exposed_Faces_On_Screen_And_Closed_Boxes_In_Exports)
{
    // faces counts quads. One voxel has 6; two neighbours have 12, and on screen the two faces
    // where they touch are dropped, leaving 10. With the filter 0 to 1.5 the voxel of value 2
    // disappears, and the one of value 1 shows all 6 again.
    struct Case {
        int nx;
        std::string extra;
        bool screen;
        std::size_t faces;
    } cases[] = {
        {1, "", true, 6},
        {2, "", true, 10},
        {2, "", false, 12},
        // The neighbour is filtered out: the face towards it shows.
        {2, "<FILTER Enabled=\"true\"><MINIMUM_VALUE>0</MINIMUM_VALUE><MAXIMUM_VALUE>1.5</MAXIMUM_VALUE></FILTER>",
         true, 6},
    };
    for (const Case& c : cases) {
        auto s = Read(Model_Xml(c.nx, 1, 1, {}, nullptr, c.extra));
        TRecording_Export exported;
        TRecording_Screen screen;
        // The cast gives both branches the common base type, so r refers to the chosen recorder
        // itself and not to a copy. The other recorder stays empty.
        TRecording_Draw& r = c.screen ? static_cast<TRecording_Draw&>(screen) : exported;
        s->DrawVoxelBoxes(&r);
        EXPECT_EQ(r.Vertex_Count(), c.faces * 4) << c.nx << c.extra << c.screen;
        // Drawing must leave the reveal mode off, whichever back-end was used.
        EXPECT_FALSE(s->RevealMode);
    }
}

TEST(Solid_Model, A_Voxel_In_A_Cutout_Is_Not_Drawn_And_Opens_Its_Neighbour)
{
    // Two neighbours along X, the other voxels null.
    const auto two = [](int x, int y, int z) { return y == 0 && z == 0 ? 1.0 + x : -1e27; };
    // Voxels (0, 0, 0) and (1, 0, 0) hold 1 and 2; the other six are null and draw nothing. The
    // pair shares one pair of faces, which gives the 10 faces expected before the cut.
    auto s = Read(Model_Xml(2, 2, 2, {}, two));
    TRecording_Screen before;
    s->DrawVoxelBoxes(&before);
    EXPECT_EQ(before.Vertex_Count(), 10u * 4);
    TCutout cut;
    cut.Quadrant = 1, cut.xmin = 0, cut.xmax = 1, cut.ymin = 0, cut.ymax = 1, cut.zmin = 0, cut.zmax = 1;
    ASSERT_TRUE(s->AddCutout(cut));
    TRecording_Screen after;
    // Drawn into a second recorder, because the first still holds the faces from before the cutout
    // and the counts would add up.
    s->DrawVoxelBoxes(&after);
    EXPECT_EQ(after.Vertex_Count(), 6u * 4);
    // The count of 6 faces alone does not tell which voxel was left. The box of the voxel at x = 0
    // reaches from -5 to 5, that of its neighbour from 5 to 15, so the limit proves that the first
    // one survived; the extra 0.1 allows for rounding.
    for (const TVector3& v : after.Primitives[0].Vertices) EXPECT_LT(v.X, 5.1);
    // The cutout is written with the model.
    EXPECT_NE(Written(*s).find("<CUTOUT"), std::string::npos);
}

TEST(Solid_Model, Planes_Wire_Frame_And_Points)
{
    // Without nulls the six outer planes (4 cells each); with one null every plane is drawn,
    // less the three cells that touch the null corner.
    for (bool with_null : {false, true}) {
        auto s = Read(Model_Xml(3, 3, 3, with_null ? std::vector<int>{0} : std::vector<int>{}));
        s->ModelType = mtXYZPlanes;
        TRecording_Screen r;
        s->Draw(&r, false, dmOpaque);
        // Six planes of 2 x 2 cells make 24 quads. With the null there are three planes in each of
        // three directions, 36 cells, and voxel (0, 0, 0) is a corner of one cell in each
        // direction, which leaves 33.
        EXPECT_EQ(Quads(r), with_null ? 3 * 3 * 4 - 3u : 6 * 4u) << with_null;
    }
    // Segments between neighbouring visible centres, each end with its own colour.
    auto w = Read(Model_Xml(2, 2, 1, {3}));
    // Null index 3 is voxel (1, 1, 0), so (0, 0, 0), (0, 1, 0) and (1, 0, 0) are visible. Two
    // segments leave (0, 0, 0), one along X and one along Y; those that would end at the null
    // voxel are missing. Two segments have 4 vertices.
    TRecording_Screen wire;
    w->DrawWireFrame(&wire);
    ASSERT_EQ(wire.Primitives.size(), 1u);
    EXPECT_EQ(wire.Primitives[0].Mode, Gl_Mode::Lines);
    EXPECT_EQ(wire.Vertex_Count(), 2 * 2u);
    TRecording_Screen points;
    w->DrawVoxelPoints(&points);
    EXPECT_EQ(points.Vertex_Count(), 3u);
    // The arrays can be built without drawing. ItemCount is the number of visible voxels, 3, not
    // the 4 nodes of the grid.
    EXPECT_TRUE(w->BuildPointArrays());
    EXPECT_EQ(w->ItemCount, 3);
    // Drawing axes: (x, elevation, north).
    EXPECT_EQ(w->Vertices[1].Y, 0);
    // Entry 1 is voxel (0, 1, 0), since y advances before x in the arrays. Its north position of
    // 10 is found in Z; with the other order the entry would be (1, 0, 0) and Z would be 0.
    EXPECT_EQ(w->Vertices[1].Z, 10);
    // The reveal's start indices leave the first columns out.
    w->XStart = 1;
    // With the column x = 0 left out, (1, 0, 0) at X = 10 is the one remaining point, because (1,
    // 1, 0) is null.
    TRecording_Screen revealed;
    w->DrawVoxelPoints(&revealed);
    EXPECT_EQ(revealed.Vertex_Count(), 1u);
    EXPECT_EQ(revealed.Primitives[0].Vertices[0].X, 10);
}

TEST(Solid_Model, Outline_Box)
{
    auto s = Read(Model_Xml(2, 2, 2, {}, nullptr, "<MODEL_OUTLINE Enabled=\"true\"/>"));
    ASSERT_TRUE(s->Outline);
    TRecording_Screen r;
    s->DrawOutline(&r);
    // A box has 12 edges of two vertices each, all recorded as a single primitive of 24 vertices.
    ASSERT_EQ(r.Primitives.size(), 1u);
    EXPECT_EQ(r.Vertex_Count(), 24u);
    for (const TVector3& v : r.Primitives[0].Vertices) {
        // The outline follows the outer voxel faces, half a spacing beyond the nodes at 0 and 10:
        // 0 - 5 = -5 and 10 + 5 = 15.
        EXPECT_TRUE(v.X == -5 || v.X == 15);
        EXPECT_TRUE(v.Y == -5 || v.Y == 15);
    }
}

TEST(Solid_Model, Voxel_Boxes_Of_The_Html_Export)
{
    // All 27 voxels hold 4, so equal neighbours can be merged into larger boxes. Voxel (1, 1, 1)
    // is enclosed on all sides and is the one left out.
    auto s = Read(Model_Xml(3, 3, 3, {}, [](int, int, int) { return 4.0; }));
    // A global switch that changes what WriteModelData writes. It is turned off straight after the
    // call, before any check, so that a failing assertion cannot leave it on for later tests.
    VoxelBoxesForHTML = true;
    // These counters are global too; zeroing them makes the numbers below belong to this one call.
    VoxelsOmitted = VoxelBoxesWritten = 0;
    pugi::xml_document d;
    s->WriteModelData(d.append_child("MODEL"));
    VoxelBoxesForHTML = false;
    pugi::xml_node data = d.first_child().child("DATA");
    EXPECT_STREQ(data.attribute("Encoded").value(), "VoxelBoxesBase64");
    EXPECT_STREQ(data.attribute("Box_Count").value(), "6");
    // A record is six 32-bit integers and one 32-bit float: 6 * 4 + 4 = 28 bytes.
    EXPECT_STREQ(data.attribute("Record_Bytes").value(), "28");
    EXPECT_EQ(VoxelsOmitted, 1);
    EXPECT_EQ(VoxelBoxesWritten, 6);
    std::vector<std::uint8_t> bytes;
    Base64_Decode_Append(data.child("BLOCK1").text().get(), bytes);
    // Must be an ASSERT: the loop below copies from fixed offsets and would read past the end of a
    // shorter buffer.
    ASSERT_EQ(bytes.size(), 6 * 28u);
    std::vector<std::vector<std::uint32_t>> boxes;
    for (std::size_t r = 0; r < 6; ++r) {
        std::vector<std::uint32_t> b(6);
        // Record r starts at byte 28 * r, with its value at offset 24. memcpy is used because the
        // byte buffer may not be read through pointers of other types.
        std::memcpy(b.data(), bytes.data() + 28 * r, 24);
        float v;
        std::memcpy(&v, bytes.data() + 28 * r + 24, 4);
        EXPECT_EQ(v, 4.0f);
        boxes.push_back(b);
    }
    // Each row is the first voxel x, y, z followed by the number of voxels along x, y and z. The
    // first row is the whole slab x = 0. The boxes cover 9 + 6 + 4 + 4 + 2 + 1 = 26 voxels without
    // overlap, which is 27 less the enclosed one.
    EXPECT_EQ(boxes, (std::vector<std::vector<std::uint32_t>>{{0, 0, 0, 1, 3, 3},
                                                              {1, 0, 0, 2, 1, 3},
                                                              {1, 1, 0, 2, 2, 1},
                                                              {1, 1, 2, 2, 2, 1},
                                                              {1, 2, 1, 2, 1, 1},
                                                              {2, 1, 1, 1, 1, 1}}));
    // Without the flag (and so in every scene save) the values are written whole.
    pugi::xml_document plain;
    s->WriteModelData(plain.append_child("MODEL"));
    // Block_Count, absent from the box form checked above, is one block for each of the three X
    // nodes.
    EXPECT_STREQ(plain.first_child().child("DATA").attribute("Block_Count").value(), "3");
}

namespace {

// Supplies a viewer with fixed answers, so that an item can look up a pattern table without a
// window. A test fills Lith before the item asks for it.
class TTable_Frame : public TScene_Frame {
public:
    TColor Background_Color() const override { return 0; }
    bool Printing() const override { return false; }
    std::string CurrDir() const override { return ""; }
    float TextScaler() const override { return 1; }
    int GL_Width() const override { return 100; }
    int GL_Height() const override { return 100; }
    double GL_Near() const override { return 1; }
    bool EmbedReferencedImages() const override { return false; }
    bool OpenGLErrorCheck(const std::string&) override { return false; }
    // The table is handed out by address, so the frame must live as long as any item that uses it.
    // Any type other than ltLithology gets null, meaning there is no table.
    const TPatternTableList* Pattern_Table(int t) const override { return t == ltLithology ? &Lith : nullptr; }
    TPatternTableList Lith{true, "Lithology"};
};

} // namespace

TEST(Solid_Model, Class_Scheme_Colours_Come_From_The_Viewer_Table)
{
    TTable_Frame frame;
    // The low byte of the colour is red, so 0x0000FF is pure red and 0x00FF00 pure green. The last
    // arguments, 1 and 2, match the first two voxel values of the model.
    frame.Lith.AddPattern("Sand", 0x0000FF, true, 1);
    frame.Lith.AddPattern("Clay", 0x00FF00, true, 2);
    // Declared after the frame and therefore destroyed before it, so the tree does not outlive the
    // frame it points to.
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    // The item is placed in its node before it is read, since the node and its tree are its way to
    // the frame. The node owns the item; s below is a borrowed pointer.
    n->SetItem(std::make_unique<T3DSolidModel>(td3DModel, "", n));
    auto* s = static_cast<T3DSolidModel*>(n->Item());
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(Model_Xml(3, 1, 1, {}, nullptr,
                                        "<COLOR_SCHEME Scheme=\"gcLithology\"><FILENAME/></COLOR_SCHEME>")
                                  .c_str()));
    ASSERT_TRUE(s->XMLRead(d.first_child()));
    EXPECT_EQ(s->ColorType, gcLithology);
    // Table first, colours second: UpdateGridColors turns voxel values into colours by means of
    // the table loaded here.
    s->LoadColorTable(false);
    EXPECT_TRUE(s->TableLoaded);
    s->UpdateGridColors();
    const T3DColor sand = s->Color(0, 0, 0), clay = s->Color(1, 0, 0);
    EXPECT_EQ(sand.Red, 1);
    EXPECT_EQ(sand.Green, 0);
    EXPECT_EQ(clay.Green, 1);
    EXPECT_EQ(clay.Red, 0);
    // Value 3 has no type: hidden, and it stays hidden when the model is made translucent.
    EXPECT_EQ(s->Color(2, 0, 0).Alpha, 0);
    // SetTransparency must change visible voxels while leaving alpha 0 alone; otherwise the voxel
    // without a type would appear half transparent.
    s->SetTransparency(0.5);
    EXPECT_EQ(s->Color(2, 0, 0).Alpha, 0);
    // Color returns components from 0 to 1, whereas the Colors arrays hold bytes, so half
    // transparency is stored as 128.
    EXPECT_EQ(s->Colors.Alpha[s->Index(0, 0, 0)], 128);
}

TEST(Solid_Model, Volume_Report_And_Legacy_Text)
{
    // A voxel is 10 x 10 x 10 = 1000, and the null one does not count, which leaves 7 * 1000.
    auto eight = Read(Model_Xml(2, 2, 2, {0}));
    EXPECT_DOUBLE_EQ(eight->GetVolume(false, 0, 0), 7000);
    // Both limits belong to the range: three voxels hold 3 and one holds 4, so four voxels make
    // 4000.
    EXPECT_DOUBLE_EQ(eight->GetVolume(true, 3, 4), 4000);
    T3DSolidModel unloaded(td3DModel, "", nullptr);
    // A model that was never read gives 0 and needs no values to answer.
    EXPECT_EQ(unloaded.GetVolume(false, 0, 0), 0);

    std::vector<std::string> report;
    eight->PrepareReport(report, 1);
    // The size is asserted first because the lines are then addressed by fixed index.
    ASSERT_EQ(report.size(), 14u);
    EXPECT_EQ(report[9], "Maximum Z = " + Float_To_Text(10, 1));
    EXPECT_EQ(report[10], "Z Nodes = 2");
    // The minimum is 2, not 1, as the null voxel (0, 0, 0) is the one that would have held 1.
    EXPECT_EQ(report[12], "Minimum Grade = " + Float_To_Text(2, 1));

    eight->ID = "Rock";
    // The path is given in full to show that the legacy text keeps just the file name.
    eight->ModelName = "/data/rock.VnMod";
    std::ostringstream text;
    eight->Write(text, 3, true);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    // getline drops the line ends, so the expected lines hold their leading tabs and text alone.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "\t<MODEL3D> <ON> Rock");
    EXPECT_EQ(lines[1], "\t\t\"rock.VnMod\"");
    EXPECT_EQ(lines[2], "\t\t4");
    EXPECT_EQ(lines.back(), "\t\t</MODEL3D>");
}

namespace {

class Solid_File_Model : public ::testing::Test {
protected:
    // A 2 x 3 x 2 solid file with value 10x + y + 0.5z, voxel (1, 2, 1) null.
    std::string Write_Solid()
    {
        TSolid solid;
        solid.X_Min = 100, solid.Y_Min = 200, solid.Z_Min = 300;
        solid.X_Spacing = 1, solid.Y_Spacing = 2, solid.Z_Spacing = 3;
        solid.X_Nodes = 2, solid.Y_Nodes = 3, solid.Z_Nodes = 2;
        // Each maximum is minimum + spacing * (nodes - 1), for example 200 + 2 * 2 = 204 along Y.
        solid.X_Max = 101, solid.Y_Max = 204, solid.Z_Max = 303;
        // Called after the node counts are set and before the first Save_Node, so the array exists
        // in its full size when it is filled.
        solid.Initialize(0);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 2; ++z) solid.Save_Node(x, y, z, static_cast<float>(10 * x + y + 0.5 * z));
        // Overwrites 10 + 2 + 0.5 = 12.5, the largest value, so the range read back has to end at
        // 12, the value of voxel (1, 2, 0).
        solid.Save_Node(1, 2, 1, Null_Voxel);
        const std::string file = tmp.file("rock.VnMod");
        EXPECT_TRUE(solid.Save_Model(file));
        return file;
    }
    // Holds the solid files of one test; a fixture object is made anew for each test, so file
    // names cannot clash.
    TempFolder tmp;
};

} // namespace

TEST_F(Solid_File_Model, The_Scene_Loader_Reads_The_Named_File)
{
    const std::string file = Write_Solid();
    // Embedded is false in both elements, so the values have to come from the file that MODEL_NAME
    // gives. The first file exists and the second does not.
    const std::string xml = "<GROUP><MODEL3D Enabled=\"true\"><NAME>Rock</NAME><MODEL_NAME>" + file +
                            "</MODEL_NAME><MODEL_TYPE>mtVoxels</MODEL_TYPE><MODEL Embedded=\"false\"/></MODEL3D>"
                            "<MODEL3D Enabled=\"true\"><NAME>Gone</NAME><MODEL_NAME>" +
                            tmp.file("missing.VnMod") + "</MODEL_NAME><MODEL Embedded=\"false\"/></MODEL3D></GROUP>";
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(xml.c_str()));
    // Lets the load pass over the missing file. The setting is shared by later loads, so the test
    // puts it back at its end.
    Ignore_Missing_Files() = true;
    TScene_Memory_Tree tree;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    // The result is true although one file is missing: a dropped item does not make the whole load
    // fail.
    EXPECT_TRUE(Read_Scene_Items(d.first_child(), tree, nullptr, dim));
    // The missing file's item is dropped.
    ASSERT_EQ(tree.Roots().size(), 1u);
    // The cast gives null if the loader made another class, and the ASSERT then stops the test
    // before s is used.
    auto* s = dynamic_cast<T3DSolidModel*>(tree.Roots()[0]->Item());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->ModelLoaded);
    EXPECT_FALSE(s->Embedded);
    EXPECT_EQ(s->XNodes, 2);
    EXPECT_EQ(s->ZMax, 303);
    EXPECT_EQ(s->Value(1, 1, 1), 11.5);
    EXPECT_TRUE(s->IsNull(1, 2, 1));
    EXPECT_EQ(s->Abs_GMin, 0);
    EXPECT_EQ(s->Abs_GMax, 12);
    // The test never asks for colours itself, so the loader must have built them as part of the
    // load.
    EXPECT_TRUE(s->Colors_Ready());
    EXPECT_EQ(s->Colors.NX(), 2);

    // The export writes the same voxels back to a solid file.
    const std::string out = tmp.file("export.VnMod");
    ASSERT_TRUE(s->ExportSolid(out));
    TSolid back;
    std::string name = out;
    ASSERT_TRUE(back.Load_Model(name, true));
    EXPECT_EQ(back.X_Nodes, 2);
    // 11.5 has an exact binary form, so the float from the file can be compared for equality.
    EXPECT_EQ(back.Node(1, 1, 1), 11.5f);
    EXPECT_TRUE(TSolid::Is_Null(back.Node(1, 2, 1)));
    Ignore_Missing_Files() = false;
}

TEST_F(Solid_File_Model, A_Colour_Model_File_Takes_The_Whole_Colour_Range_And_A_Bad_File_Is_Reported)
{
    const std::string file = Write_Solid();
    const std::string bad = tmp.file("bad.VnMod");
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(bad) << "not a solid";
    const std::string xml = "<GROUP><COLOR3D Enabled=\"true\"><NAME>Paint</NAME><MODEL_NAME>" + file +
                            "</MODEL_NAME><MODEL Embedded=\"false\"/></COLOR3D>"
                            "<MODEL3D Enabled=\"true\"><NAME>Broken</NAME><MODEL_NAME>" +
                            bad + "</MODEL_NAME><MODEL Embedded=\"false\"/></MODEL3D></GROUP>";
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(xml.c_str()));
    TTable_Frame frame;
    TScene_Memory_Tree tree(&frame);
    TWorldDim dim;
    Init_Scene_Extents(dim);
    // In place before the load, so the error message meets a scripted answer. Verify below then
    // checks that the expected dialog was really shown.
    TScriptedDialogs dialogs;
    // The load error comes first.
    dialogs.Expect(TDialogKind::dkMessage, " - Unable to load model " + bad + " in object Broken", mrOk);
    EXPECT_TRUE(Read_Scene_Items(d.first_child(), tree, nullptr, dim));
    dialogs.Verify();
    // The broken model is dropped after its message, so the one root left is the colour model.
    ASSERT_EQ(tree.Roots().size(), 1u);
    auto* s = dynamic_cast<T3DSolidModel*>(tree.Roots()[0]->Item());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GMin, 0);
    // The voxel values run from 0 to 12, but a colour model ignores them for its range and uses 0
    // to 16777215, the largest 24-bit number.
    EXPECT_EQ(s->GMax, 16777215);
    EXPECT_TRUE(s->ModelLoaded);
}
