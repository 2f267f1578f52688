// Slices and colour slices of solid models: the plane areas and titles of each orientation, the
// cell fan and its class cutting, the filter on whole triangles, the degenerate cutoff in
// degrees and in linear units, what follows a new index at once, the colour slice's tolerance
// and alpha rules, and SLICE and COLOR_SLICE elements that survive write -> read -> write inside
// their model's element and pass xmllint.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Lith_Model.h"
#include "Zembra3D/Zb3D_Slices.h"
#include "core/Geometry_Shapes.h"
#include "tests/Zembra3D/Item_Round_Trip.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/Zembra3D/Solid_Element.h"
#include "tests/Zembra3D/Value_Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

// Class bounds 0, 10, 20 and 30. In the colour table the class 0 .. 10 is entry 1, which the
// filter test below relies on.
const char* const Scheme_0_30_By_10 =
    "<COLOR_SCHEME Scheme=\"gcMinMax\"><COLOR Red=\"255\" Green=\"255\" Blue=\"255\"/><COLOR Red=\"0\" Green=\"0\" "
    "Blue=\"255\"/><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/><COLOR Red=\"0\" Green=\"255\" Blue=\"0\"/>"
    "<MIN_MAX_INTERVAL><MINIMUM_VALUE>0</MINIMUM_VALUE><MAXIMUM_VALUE>30</MAXIMUM_VALUE><INTERVAL>10</INTERVAL>"
    "</MIN_MAX_INTERVAL><CYCLES>1</CYCLES></COLOR_SCHEME>";

// One slice element as text. The extra elements go in after FILL_TYPE, and the tag lets the same
// text serve as a COLOR_SLICE. The point size 2 and line width 3 are read back in the round trip
// test at the end.
std::string Slice_Xml(const char* type, int index, const std::string& extra = "", const char* tag = "SLICE")
{
    return std::string("<") + tag + " Enabled=\"true\"><NAME>S</NAME><ORIENTATION SliceOrientation=\"" + type +
           "\"><SLICE_INDEX>" + std::to_string(index) + "</SLICE_INDEX></ORIENTATION>" +
           "<FILL_TYPE Fill_Type=\"ftSolid\"><POINT_SIZE>2</POINT_SIZE><LINE_WIDTH>3</LINE_WIDTH></FILL_TYPE>" + extra +
           "</" + tag + ">";
}

// A model element of nx x ny x nz nodes from the origin with spacings dx, dy, dz, its values
// value(x, y, z), then the children given.
std::string Model_Xml(int nx, int ny, int nz, double dx, double dy, double dz,
                      const std::function<double(int, int, int)>& value, const std::string& children,
                      const char* tag = "MODEL3D")
{
    pugi::xml_document d;
    pugi::xml_node e = Append_Solid_Element(d, tag, nx, ny, nz, 1, value, children);
    pugi::xml_node m = e.child("MODEL");
    // The spacings are overwritten after the element is built, so each axis can have its own.
    m.child("X_SPACING").text() = dx;
    m.child("Y_SPACING").text() = dy;
    m.child("Z_SPACING").text() = dz;
    std::ostringstream o;
    // The result is embedded in a G or GROUP element, where XML allows no declaration.
    d.save(o, "", pugi::format_raw | pugi::format_no_declaration);
    return o.str();
}

// A model read from its XML text, with typed access to the slices below it. The references
// returned point into the tree held by f, so they must not outlive this object. The casts are
// unchecked: the caller's XML decides what the items really are.
struct TSliced {
    explicit TSliced(const std::string& model) : f("<G>" + model + "</G>")
    {
        // The G element makes no item of its own, so the model is the single root.
        EXPECT_EQ(f.tree.Roots().size(), 1u);
    }
    T3DSolidModel& Model() const { return static_cast<T3DSolidModel&>(*f.Item(0)); }
    T3DSlice& Slice(std::size_t k = 0) const
    {
        // A child index out of range throws from at() rather than giving a bad reference.
        return static_cast<T3DSlice&>(*f.tree.Roots()[0]->Children().at(k)->Item());
    }
    std::size_t Slices() const { return f.tree.Roots()[0]->Children().size(); }
    TFragment f;
};


// On the 4 x 3 x 2 model below the values run from 1 to 7.
double Sum_Of_Indices(int x, int y, int z) { return 1.0 + x + y + z; }

}  // namespace

// An area is the number of nodes in the plane times the area of one cell. For stNorth at index 1
// that is 3 x 2 nodes of 3 x 5, so 90. With the filter 2 .. 3 the node values there are 2 + y + z,
// which leaves the three nodes with y + z at most 1, so 45. The title shows index times spacing: 1
// x 2 gives 2.00. The fourth row has an index past the two layers: the whole area is still
// reported, but no node passes the filter.
TEST(Slice, AreasAndTitlesOfEachOrientation)
{
    struct Case {
        const char* type;
        int index;
        double area;        // whole plane
        double filtered;    // nodes valued 2 .. 3 (1 + x + y + z)
        // Null marks a row without a plane to draw, for which the title is not checked.
        const char* title;
    };
    // 4 x 3 x 2 nodes, spacings 2, 3, 5; value 1 + x + y + z.
    const std::vector<Case> cases = {
        {"stNorth", 1, 3 * 2 * 3.0 * 5, 3 * 3.0 * 5, "North-South: 2.00"},
        {"stEast", 2, 4 * 2 * 2.0 * 5, 1 * 2.0 * 5, "East=West: 6.00"},
        {"stHorz", 1, 4 * 3 * 2.0 * 3, 3 * 2.0 * 3, "Horizontal: 5.00"},
        {"stHorz", 2, 4 * 3 * 2.0 * 3, 0, nullptr},
        {"stOblique", 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        TSliced s(Model_Xml(4, 3, 2, 2, 3, 5, Sum_Of_Indices, Slice_Xml(c.type, c.index)));
        ASSERT_EQ(s.Slices(), 1u) << c.type;
        T3DSlice& slice = s.Slice();
        EXPECT_EQ(slice.ModelParent, &s.Model());
        // With the first argument false the bounds are ignored; otherwise 0 .. 0 would match none
        // of these nodes.
        EXPECT_DOUBLE_EQ(slice.GetArea(false, 0, 0), c.area) << c.type << " " << c.index;
        EXPECT_DOUBLE_EQ(slice.GetArea(true, 2, 3), c.filtered) << c.type << " " << c.index;
        slice.SetTitle();
        if (c.title) {
            EXPECT_EQ(slice.ID, c.title);
            EXPECT_EQ(s.f.tree.Roots()[0]->Children()[0]->Text(), c.title);
        }
        if (!c.title) {
            TValue_Recorder r;
            slice.Draw(&r, false, dmObj);
            EXPECT_TRUE(r.Primitives.empty()) << "no plane, nothing drawn";
        }
    }
    // A model that is not loaded has no area.
    T3DSlice orphan(tdSlice, "", nullptr);
    EXPECT_EQ(orphan.GetArea(false, 0, 0), 0);
}

// One cell of 4 x 4 is split into a fan of triangles: four when all corners are valid, two when
// one is null, none when two opposite ones are. Triangles that span several classes are cut
// further, so that each piece has one colour.
TEST(Slice, CellFanCutsTrianglesIntoTheirClasses)
{
    struct Case {
        const char* what;
        std::function<double(int, int, int)> value;
        int triangles;  // -1: more than the fan, each piece checked
    };
    const auto null_at = [](int nx, int ny) {
        // The value -1e27 stands for a null node. A negative nx selects the two opposite corners
        // where x + y is 1 instead of a single node.
        return [=](int x, int y, int) { return (x == nx && y == ny) || (nx < 0 && x + y == 1) ? -1e27 : 1.0 + x; };
    };
    const std::vector<Case> cases = {
        {"four valid corners, one class", [](int x, int, int) { return 1.0 + x; }, 4},
        {"three valid corners", null_at(1, 1), 2},
        {"two valid corners", null_at(-1, -1), 0},
        {"three classes", [](int x, int y, int) { return 5.0 + 20 * x + 10 * y * (1 - x); }, -1},
    };
    for (const Case& c : cases) {
        TSliced s(Model_Xml(2, 2, 1, 4, 4, 1, c.value, Scheme_0_30_By_10 + Slice_Xml("stHorz", 0)));
        T3DSlice& slice = s.Slice();
        slice.BuildTriList();
        if (c.triangles >= 0) {
            EXPECT_EQ(slice.TriCount, c.triangles) << c.what;
            for (int k = 0; k < slice.TriCount; ++k) {
                const TSliceDouble& t = slice.TriList[static_cast<std::size_t>(k)];
                // The values rise linearly from 1 at x = 0 to 2 at x = 4, so the expected value
                // follows from the vertex position.
                EXPECT_DOUBLE_EQ(t.g, t.x0 / 4 + 1) << c.what << ": the value of the first vertex";
            }
            // A build that yields triangles clears the flag. One that yields none leaves it set,
            // so an empty list does not count as a cached result.
            EXPECT_EQ(slice.Build, c.triangles == 0) << c.what;
            continue;
        }
        ASSERT_GT(slice.TriCount, 4) << c.what;
        double area = 0;
        std::set<int> classes;
        for (int k = 0; k < slice.TriCount; ++k) {
            const TSliceDouble& t = slice.TriList[static_cast<std::size_t>(k)];
            area += Triangle_Area_3D({t.x0, t.y0, t.z0}, {t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2});
            EXPECT_EQ(slice.ColorTable.Index(t.g), t.ColorIndex) << c.what << ": a piece's value is in its class";
            classes.insert(t.ColorIndex);
            for (double z : {t.z0, t.z1, t.z2}) EXPECT_DOUBLE_EQ(z, 0);
        }
        // The cell is 4 x 4, so a lost or doubled piece would show as a sum other than 16.
        EXPECT_NEAR(area, 16, 1e-9) << c.what << ": the pieces cover the cell";
        EXPECT_EQ(classes.size(), 3u) << c.what;
    }
}

// The filter judges a fan triangle before it is cut into classes. A triangle that reaches into 10
// .. 30 keeps its pieces below 10 as well, although their colour entry is marked as filtered.
TEST(Slice, FilterDropsWholeTrianglesOnlyAndDrawsTheOpacity)
{
    // Values 1 .. 25 over one cell: the class 0 .. 10 is filtered.
    TSliced s(Model_Xml(2, 2, 1, 4, 4, 1, [](int x, int y, int) { return x == 0 ? 1.0 + y : 25.0; },
                        Scheme_0_30_By_10 +
                            Slice_Xml("stHorz", 0, "<FILTER Enabled=\"true\"><MINIMUM_VALUE>10</MINIMUM_VALUE>"
                                                   "<MAXIMUM_VALUE>30</MAXIMUM_VALUE></FILTER>"
                                                   "<TRANSPARENCY>0.5</TRANSPARENCY>")));
    T3DSlice& slice = s.Slice();
    slice.BuildTriList();
    ASSERT_GT(slice.TriCount, 0);
    EXPECT_TRUE(slice.ColorTable.GetColorEntry(1).Filtered);
    EXPECT_FALSE(slice.ColorTable.GetColorEntry(2).Filtered);
    bool low_part = false;
    for (int k = 0; k < slice.TriCount; ++k) low_part = low_part || slice.TriList[static_cast<std::size_t>(k)].ColorIndex == 1;
    EXPECT_TRUE(low_part) << "the part of a straddling triangle below the filter stays";
    TValue_Recorder r;
    slice.Draw(&r, false, dmObj);
    ASSERT_EQ(r.Of_Mode(Gl_Mode::Triangles).size(), 1u);
    // Every piece goes into the one primitive with three vertices of its own, including those of
    // the filtered class.
    EXPECT_EQ(r.Of_Mode(Gl_Mode::Triangles)[0]->Vertices.size(), 3u * slice.TriCount);
    // TRANSPARENCY is used directly as alpha: 0.5 in the element is 0.5 here, and a larger value
    // means more opaque.
    for (const auto& st : r.States) EXPECT_FLOAT_EQ(st.Color.Alpha, 0.5f);
}

// The degenerate cutoff depends on the project's units, so these tests need the open project of
// the fixture.
class Slice_Units : public Scene_Writer_Env {};

TEST_F(Slice_Units, DecimalDegreesKeepATinyTriangleThatLinearUnitsDrop)
{
    struct Case {
        TVN_Units units;
        int kept;
    };
    // A cell of 2e-5 square: each fan triangle has an area of 1e-10.
    for (const Case& c : std::vector<Case>{{XY_DD, 4}, {XY_UTM_Meters, 0}}) {
        // Changing a copy of the current fields leaves the other units as they were.
        TProjectUnitFields u = proj->Unit_Fields();
        u.XYUnits = c.units;
        proj->Set_Unit_Fields(u);
        // Must come after the units are set: the slice already has its cutoff once it has been
        // read, before any list is built.
        TSliced s(Model_Xml(2, 2, 1, 2e-5, 2e-5, 1, [](int, int, int) { return 1.0; },
                            Scheme_0_30_By_10 + Slice_Xml("stHorz", 0)));
        T3DSlice& slice = s.Slice();
        EXPECT_EQ(slice.TriCutoff, c.units == XY_DD ? 1e11 : 1.0);
        slice.BuildTriList();
        EXPECT_EQ(slice.TriCount, c.kept) << Units_Enum_Name(c.units);
    }
}

// The layers are valued 5, 15 and 25, so the value drawn tells which index was used. Solid fill
// draws from the built triangle list, while wire and points take their values from the model at
// the current index.
TEST(Slice, ANewIndexShowsAtOnceExceptInTheCachedBands)
{
    TSliced s(Model_Xml(3, 3, 3, 1, 1, 1, [](int, int, int z) { return 5.0 + 10 * z; },
                        Scheme_0_30_By_10 + Slice_Xml("stHorz", 0)));
    T3DSlice& slice = s.Slice();
    const auto drawn_value = [&](TFillType fill) {
        slice.FillType = fill;
        TValue_Recorder r;
        slice.Draw(&r, false, dmObj);
        EXPECT_FALSE(r.States.empty());
        // EXPECT_FALSE does not stop the test, so -1 is returned here instead of calling front()
        // on an empty list.
        return r.States.empty() ? -1.0 : r.States.front().Value;
    };
    EXPECT_DOUBLE_EQ(drawn_value(ftSolid), 5);
    slice.SetSliceIndex(2);
    EXPECT_DOUBLE_EQ(drawn_value(ftSolid), 5) << "the bands are cached until Build is set";
    for (TFillType f : {ftWire, ftPoints}) EXPECT_DOUBLE_EQ(drawn_value(f), 25) << f;
    // SetSliceIndex does not set this flag, so code that moves a solid slice has to set it for the
    // new plane to appear.
    slice.Build = true;
    EXPECT_DOUBLE_EQ(drawn_value(ftSolid), 25);
}

// Include passes colours within the tolerance, exclude those beyond it. At full range the
// tolerance is 422: the grey 0x808080 is about 220 from white and counts as near, while black does
// not. At range 0 a single step in one channel is already too far for include, and exclude lets
// everything listed through, even the filter colour itself.
TEST(Colour_Slice, ToleranceAgainstTheFilterColour)
{
    struct Case {
        int range;
        bool include;
        TColor color;
        bool passes;
    };
    // Filter colour white. Black is 441.7 away, above the largest tolerance (422).
    const std::vector<Case> cases = {
        {0, true, 0xFFFFFF, true},   {0, true, 0xFEFFFF, false}, {0, false, 0xFEFFFF, true},
        {0, false, 0x000000, true},  {0, false, 0xFFFFFF, true}, {100, false, 0x000000, true},
        {100, false, 0x808080, false}, {100, true, 0x808080, true}, {100, true, 0x000000, false},
    };
    for (const Case& c : cases) {
        T3DColorSlice s(tdColorSlice, "", nullptr);
        s.SetSelectColor(0xFFFFFF);
        s.FInclude = c.include;
        // Turns the range of 0 to 100 into a colour distance, so 100 becomes 422.
        s.AdjCRange = c.range * 422.0 / 100.0;
        EXPECT_EQ(s.ColorPasses(Int_To_3DColor(c.color)), c.passes)
            << std::hex << c.color << std::dec << " range " << c.range << (c.include ? " include" : " exclude");
    }
    T3DColorSlice s(tdColorSlice, "", nullptr);
    // Pure green has no red part, so recomputing the colour would put the 0.5 set below back to 0.
    s.SetSelectColor(0x00FF00);
    s.FColor3D.Red = 0.5f;  // a marker: the same colour again must not reset it
    s.SetSelectColor(0x00FF00);
    EXPECT_FLOAT_EQ(s.FColor3D.Red, 0.5f);
}

// The 3 x 3 nodes form 4 cells, so 4 quads of 4 vertices. The wire has 3 rows and 3 columns of 2
// segments each, so 12 lines of 2 vertices. A node of alpha 0 takes out the quads that touch it,
// and the corner touches just one.
TEST(Colour_Slice, ACornerOfNoAlphaRemovesTheQuadButNotTheWire)
{
    // A 3 x 3 horizontal plane of red nodes.
    TSliced s(Model_Xml(3, 3, 1, 1, 1, 1, [](int, int, int) { return 255.0; },
                        Slice_Xml("stHorz", 0, "<TRANSPARENCY>0.75</TRANSPARENCY>", "COLOR_SLICE"), "COLOR3D"));
    ASSERT_EQ(s.Slices(), 1u);
    auto& slice = static_cast<T3DColorSlice&>(s.Slice());
    ASSERT_NE(slice.ColorModelParent, nullptr);
    // Taking the draw method as a member pointer puts the solid, wire and point drawings through
    // the same checks, before and after the corner changes.
    const auto count = [&](void (T3DColorSlice::*draw)(TDrawBase*), std::uint32_t mode) {
        TValue_Recorder r;
        (slice.*draw)(&r);
        EXPECT_EQ(r.Primitives.size(), 1u);
        // Holds after the corner's alpha is 0 too: a node's alpha decides whether a quad is drawn,
        // not how opaque the result is.
        for (const auto& st : r.States) EXPECT_FLOAT_EQ(st.Color.Alpha, 0.75f) << "the slice's opacity";
        return r.Of_Mode(mode).empty() ? 0u : r.Of_Mode(mode)[0]->Vertices.size();
    };
    EXPECT_EQ(count(&T3DColorSlice::DrawSolid, Gl_Mode::Quads), 4u * 4);
    EXPECT_EQ(count(&T3DColorSlice::DrawWire, Gl_Mode::Lines), 12u * 2);
    // This is a copy, so it has to be stored back with SetColor to reach the model.
    T3DColor c = s.Model().Colors.GetColor(0, 0, 0);
    c.Alpha = 0;
    s.Model().Colors.SetColor(0, 0, 0, c);
    EXPECT_EQ(count(&T3DColorSlice::DrawSolid, Gl_Mode::Quads), 3u * 4) << "the corner's cell is gone";
    EXPECT_EQ(count(&T3DColorSlice::DrawWire, Gl_Mode::Lines), 12u * 2) << "its segments stay";
    EXPECT_EQ(count(&T3DColorSlice::DrawPoints, Gl_Mode::Points), 9u);
    // Still 9 nodes of 1 x 1: the area takes no account of the alpha.
    EXPECT_DOUBLE_EQ(slice.GetArea(), 9);
}

// Supplies the temporary folder for the written scene as well as the open project.
class Slice_Scenes : public Scene_Writer_Env {};

// First checks that reading fills the slice fields from the XML, then hands the two models, not
// the slices, to the round trip, so the slices are written as part of their parents.
TEST_F(Slice_Scenes, SlicesSurviveWriteReadWriteInsideTheirModels)
{
    const std::string slices = Slice_Xml("stNorth", 1,
                                         "<SMOOTH_FILL Enabled=\"true\"/><FILTER Enabled=\"true\"><MINIMUM_VALUE>2"
                                         "</MINIMUM_VALUE><MAXIMUM_VALUE>4</MAXIMUM_VALUE></FILTER>"
                                         "<TRANSPARENCY>0.5</TRANSPARENCY>") +
                               Slice_Xml("stEast", 2);
    const std::string colour_slices =
        Slice_Xml("stHorz", 0,
                  "<COLOR_FILTER Enabled=\"true\" Inclusive=\"false\" Range=\"7\"><COLOR Red=\"1\" Green=\"2\" "
                  "Blue=\"3\"/></COLOR_FILTER>",
                  "COLOR_SLICE");
    TScene_Memory_Tree tree;
    TWorldDim dim;
    // Done before the reader is given dim, as TFragment does.
    Init_Scene_Extents(dim);
    pugi::xml_document first;
    ASSERT_TRUE(first.load_string(("<GROUP>" + Model_Xml(4, 3, 2, 2, 3, 5, Sum_Of_Indices, Scheme_0_30_By_10 + slices) +
                                   Model_Xml(3, 3, 1, 1, 1, 1, [](int, int, int) { return 255.0; }, colour_slices,
                                             "COLOR3D") +
                                   "</GROUP>")
                                      .c_str()));
    ASSERT_TRUE(Read_Scene_Items(first.first_child(), tree, nullptr, dim));
    ASSERT_EQ(tree.Roots().size(), 2u);
    // The COLOR_SCHEME element belongs to the model itself and does not count as a child. These
    // asserts also guard the indexing and casts below, which rely on the order of the XML.
    ASSERT_EQ(tree.Roots()[0]->Children().size(), 2u);
    ASSERT_EQ(tree.Roots()[1]->Children().size(), 1u);
    auto& north = static_cast<T3DSlice&>(*tree.Roots()[0]->Children()[0]->Item());
    EXPECT_EQ(north.SliceType(), stNorth);
    EXPECT_EQ(north.SliceIndex(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(north.PtSize), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(north.LineWidth), 3);
    EXPECT_TRUE(north.SmoothFill);
    EXPECT_TRUE(north.Filter);
    EXPECT_DOUBLE_EQ(north.Transparency(), 0.5);
    auto& colour = static_cast<T3DColorSlice&>(*tree.Roots()[1]->Children()[0]->Item());
    EXPECT_TRUE(colour.FColorFilter);
    EXPECT_FALSE(colour.FInclude);
    // The range is kept as the 0 to 100 figure of the element, not as a colour distance.
    EXPECT_EQ(colour.FToleranceRange, 7);
    // Red is the lowest byte, so red 1, green 2 and blue 3 give 0x030201.
    EXPECT_EQ(colour.SelectColor(), 0x030201u);

    const std::string once =
        Expect_Items_Round_Trip({tree.Roots()[0]->Item(), tree.Roots()[1]->Item()}, tmp.dir() + "slices.Vn3D");
    // Two writes that both left the slices out would still equal each other, so their presence is
    // checked separately.
    EXPECT_NE(once.find("<SLICE"), std::string::npos);
    EXPECT_NE(once.find("<COLOR_SLICE"), std::string::npos);
}
