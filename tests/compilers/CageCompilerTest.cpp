// The reference cage of a scene: the record of what it used, the extents it takes, its faces,
// labels and distances with the feet/metre factors, the base plane of the 3D dendrogram, and the
// cage reached from a command's 3D extras.

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/scenecontent/Cage_Compiler.h"
#include "compilers/common/Scene_Extras.h"
#include "settings/Settings.h"
#include "tests/compilers/Family_Extras_Env.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Looks among direct children, so a nested group is reached by chaining calls. When no child has
// the name, the result is pugixml's null node, which tests false and answers further lookups with
// null nodes and empty text.
pugi::xml_node Group(pugi::xml_node parent, const char* name)
{
    return parent.find_child_by_attribute("GROUP", "Name", name);
}

// Keeps document order, so comparing the result with a literal list checks the sequence of the
// elements as well as their presence, and an extra element fails too.
std::vector<std::string> Child_Names(pugi::xml_node n)
{
    std::vector<std::string> out;
    for (pugi::xml_node c : n.children()) out.push_back(c.name());
    return out;
}

// Skips children that are not GROUP elements, such as the settings record, so an exact comparison
// shows which groups were drawn and in what order.
std::vector<std::string> Group_Names(pugi::xml_node n)
{
    std::vector<std::string> out;
    for (pugi::xml_node c : n.children("GROUP")) out.push_back(c.attribute("Name").value());
    return out;
}

// std::stod throws on empty text, so a missing child ends the test with an exception instead of
// passing as zero.
double Real(pugi::xml_node n, const char* child) { return std::stod(n.child_value(child)); }

struct TPoint {
    double X, Y, Z;
};

// Reads direct VERTEX_3D children. A null node gives an empty list, so callers check the size
// before indexing.
std::vector<TPoint> Vertices(pugi::xml_node n)
{
    std::vector<TPoint> out;
    for (pugi::xml_node v : n.children("VERTEX_3D")) out.push_back({Real(v, "X"), Real(v, "Y"), Real(v, "Z")});
    return out;
}

// Captions of the labels of a label group, in order.
std::vector<std::string> Captions(pugi::xml_node group)
{
    std::vector<std::string> out;
    for (pugi::xml_node b : group.children("BMPTEXT")) out.push_back(b.child("TEXT_DATA").child_value("CAPTION"));
    return out;
}

// The labelled point (written after the caption's place) of each label.
std::vector<TPoint> Anchors(pugi::xml_node group)
{
    // The second vertex is read with at(), so a label holding fewer than two throws instead of
    // reading past the end.
    std::vector<TPoint> out;
    for (pugi::xml_node b : group.children("BMPTEXT")) out.push_back(Vertices(b.child("TEXT_DATA")).at(1));
    return out;
}

// Fixture that draws a cage into a fresh scene from the current CAGE settings and project extents,
// then hands back XML for the tests to inspect.
class Cage_Compiler : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // Set_Dims and Output_Units both write through Project, so the project is opened before
        // they are called.
        Open_Project("[CAGE]\nGRID_LTYPE=0/1/0/0\n");
        // The sides are 1000, 500 and 100 long, so an expected number shows which axis it came
        // from.
        Set_Dims(0, 1000, 0, 500, -100, 0);
        Output_Units(XY_UTM_Meters);
    }
    void Set_Dims(double x0, double x1, double y0, double y1, double z0, double z1)
    {
        Project->X.Min = x0, Project->X.Max = x1;
        Project->Y.Min = y0, Project->Y.Max = y1;
        Project->Z.Min = z0, Project->Z.Max = z1;
    }
    void Output_Units(TVN_Units xy)
    {
        // The unit fields are read, changed and written back as a whole, which keeps the fields
        // not touched here. Z follows XY: metres for XY_UTM_Meters, feet for another unit.
        TProjectUnitFields f = Project->Unit_Fields();
        f.XYUnits = f.OutXYUnits = xy;
        f.ZUnits = xy == XY_UTM_Meters ? Linear_Meters : Linear_Feet;
        Project->Set_Unit_Fields(f);
    }
    // A key keeps its value until it is set again, so settings carry over between the draws of one
    // test.
    void Set(const char* key, const std::string& value) { Write_Opt_String(nullptr, "CAGE", key, value); }
    // The cage of a new scene of the command; answers its root group.
    pugi::xml_node Draw(std::uint32_t command = 100, const std::function<void(Zb3D_Object&)>& before = {})
    {
        // Assigning the member destroys the scene of the previous Draw, so nodes taken from that
        // one must not be used afterwards. The member also keeps the new scene alive for the
        // returned node, which is a handle and owns nothing.
        scene = std::make_unique<Zb3D_Object>("", true, command);
        // Runs after the scene exists and before the cage is compiled, so points or a cluster base
        // set here are in place when Process runs. An empty function is skipped.
        if (before) before(*scene);
        TCage_Compiler cage;
        cage.Zb3D = scene.get();
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a node, so a failure is recorded and the lookup still runs.
        EXPECT_TRUE(cage.Process());
        pugi::xml_node data = scene->DataNode->Node;
        return command == 1061 ? Group(data, "Base Plane") : Group(data, "Perimeter Cage");
    }
    std::unique_ptr<Zb3D_Object> scene;
};

TEST_F(Cage_Compiler, TheSettingsRecordSaysWhatTheCageUsedInItsOrder)
{
    // One XY interval and one horizontal decimal count serve both plan axes: 250 is expected as
    // X_INTERVAL and Y_INTERVAL, and 1 as X_DECIMALS and Y_DECIMALS.
    Set("MANUAL_XY_INTERVAL", "1");
    Set("XY_INTERVAL", "250");
    Set("MANUAL_Z_INTERVAL", "1");
    Set("Z_INTERVAL", "50");
    Set("HORIZONTAL_DECIMALS", "1");
    Set("VERTICAL_DECIMALS", "2");
    const pugi::xml_node root = Draw();
    ASSERT_TRUE(root);
    const pugi::xml_node s = root.child("CAGE_SETTINGS");
    EXPECT_EQ(Child_Names(s), (std::vector<std::string>{"X_MIN", "X_MAX", "Y_MIN", "Y_MAX", "Z_MIN", "Z_MAX",
                                                          "XY_FACTOR", "Z_FACTOR", "X_INTERVAL", "Y_INTERVAL",
                                                          "Z_INTERVAL", "X_DECIMALS", "Y_DECIMALS", "Z_DECIMALS"}));
    // The values are compared as text, so the record must hold plain numbers: 1000 without the
    // thousands separator that the distance captions carry.
    const std::vector<std::pair<const char*, std::string>> values = {
        {"X_MIN", "0"},        {"X_MAX", "1000"},     {"Y_MIN", "0"},          {"Y_MAX", "500"},
        {"Z_MIN", "-100"},     {"Z_MAX", "0"},        {"XY_FACTOR", "1"},      {"Z_FACTOR", "1"},
        {"X_INTERVAL", "250"}, {"Y_INTERVAL", "250"}, {"Z_INTERVAL", "50"},    {"X_DECIMALS", "1"},
        {"Y_DECIMALS", "1"},   {"Z_DECIMALS", "2"}};
    for (const auto& [name, text] : values) EXPECT_EQ(s.child_value(name), text) << name;
    // The outline is an unfilled box over the extents.
    EXPECT_EQ(Group_Names(root), (std::vector<std::string>{"Outline"}));
    const pugi::xml_node cube = Group(Group(root, "Outline"), "Cube");
    EXPECT_FALSE(cube.child("HT_CUBE"));
    // A box has 12 edges and each is written as its own pair of ends, giving 24 vertices.
    EXPECT_EQ(Vertices(cube.child("LINES")).size(), 24u);
}

TEST_F(Cage_Compiler, TheExtentsComeFromTheProjectTheSceneOrTheKeys)
{
    struct TCase {
        const char* method;
        bool scene_has_points;
        double x_min, x_max;
    };
    // The range 7 to 9 matches neither the project's 0 to 1000 nor the scene's 200 to 300, so
    // X_MIN and X_MAX reveal which source was used.
    Set("X_MIN", "7");
    Set("X_MAX", "9");
    Set("Y_MAX", "1");
    Set("Z_MAX", "1");
    const TCase cases[] = {
        {"0", true, 0, 1000},
        {"1", true, 200, 300},
        // A scene that has not received a vertex falls back to the project's dimensions.
        {"1", false, 0, 1000},
        {"2", true, 7, 9},
    };
    for (const TCase& c : cases) {
        Set("DIMENSION_METHOD", c.method);
        const pugi::xml_node root = Draw(100, [&](Zb3D_Object& s) {
            if (c.scene_has_points) s.IncludePointsInDimensions({200, 10, -5}, {300, 20, 5});
        });
        EXPECT_EQ(Real(root.child("CAGE_SETTINGS"), "X_MIN"), c.x_min) << c.method << " " << c.scene_has_points;
        EXPECT_EQ(Real(root.child("CAGE_SETTINGS"), "X_MAX"), c.x_max) << c.method << " " << c.scene_has_points;
    }
}

TEST_F(Cage_Compiler, AManualIntervalOfZeroIsTheAutomaticOne)
{
    // Draws again under the current settings and copies the numbers out, so an earlier result
    // stays usable after its scene has been replaced.
    const auto intervals = [this] {
        const pugi::xml_node s = Draw().child("CAGE_SETTINGS");
        return std::vector<double>{Real(s, "X_INTERVAL"), Real(s, "Y_INTERVAL"), Real(s, "Z_INTERVAL")};
    };
    // Taken before the manual switches are set, as the baseline for the comparisons below.
    const std::vector<double> automatic = intervals();
    for (double v : automatic) EXPECT_GT(v, 0);
    Set("MANUAL_XY_INTERVAL", "1");
    Set("XY_INTERVAL", "0");
    Set("MANUAL_Z_INTERVAL", "1");
    Set("Z_INTERVAL", "-3");
    EXPECT_EQ(intervals(), automatic);
    // An interval that would draw millions of lines is no more usable than none.
    Set("XY_INTERVAL", "1e-6");
    // Over an X extent of 1000, a step of 1e-6 would mean a billion ticks. The Z interval is still
    // -3 here, so both axes must fall back in the same draw.
    EXPECT_EQ(intervals(), automatic);
}

TEST_F(Cage_Compiler, FacesCarryAPanelOrAPerimeterAndTheirGridLinesAtTheTicks)
{
    Set("MANUAL_XY_INTERVAL", "1");
    Set("XY_INTERVAL", "250");
    Set("MANUAL_Z_INTERVAL", "1");
    Set("Z_INTERVAL", "50");
    Set("NORTH_PANEL", "1");
    Set("NORTH_PANEL_COLOR", "255");
    Set("NORTH_GRID", "1");
    Set("BASE_GRID", "1");
    Set("TOP_PANEL", "0");
    const pugi::xml_node root = Draw();
    // The outline comes first, then the faces that have something switched on. The top face has
    // its panel set to 0 and gets no group.
    EXPECT_EQ(Group_Names(root), (std::vector<std::string>{"Outline", "North Grid", "Base Grid"}));
    const pugi::xml_node north = Group(root, "North Grid");
    EXPECT_TRUE(north.find_child_by_attribute("TRI_LIST", "Enabled", "true"));
    EXPECT_FALSE(north.child("LINES").child("NAME").text().as_string() == std::string("Perimeter"));
    pugi::xml_node horizontal, vertical;
    // The line sets are picked by name, so their order does not matter here. A set that is missing
    // stays a null node and fails the vertex counts below.
    for (pugi::xml_node l : north.children("LINES")) {
        if (std::string(l.child_value("NAME")) == "Horizontal Lines") horizontal = l;
        if (std::string(l.child_value("NAME")) == "Vertical Lines") vertical = l;
    }
    // Z ticks -100, -50, 0 across the face at its north edge; X ticks 0 ... 1000 up it.
    const std::vector<TPoint> h = Vertices(horizontal);
    // Three Z ticks with two ends each make six vertices.
    ASSERT_EQ(h.size(), 6u);
    for (std::size_t k = 0; k < h.size(); ++k) {
        EXPECT_EQ(h[k].Y, 500);
        // Integer division turns the vertex index into a tick index: k = 2 and k = 3 both give 1,
        // hence Z = -50. The parity of k then picks the west or east end.
        EXPECT_EQ(h[k].Z, -100 + 50 * static_cast<double>(k / 2));
        EXPECT_EQ(h[k].X, k % 2 ? 1000 : 0);
    }
    // X ticks at 0, 250, 500, 750 and 1000 give five lines of two vertices.
    EXPECT_EQ(Vertices(vertical).size(), 10u);
    // The grid lines are at least two wide.
    EXPECT_EQ(horizontal.child("LINE_WIDTH").text().as_int(), 2);
    const pugi::xml_node base = Group(root, "Base Grid");
    std::vector<std::string> names;
    for (pugi::xml_node l : base.children("LINES")) names.push_back(l.child_value("NAME"));
    // The base has a grid but no panel, so its perimeter is drawn, ahead of the two sets of grid
    // lines.
    EXPECT_EQ(names, (std::vector<std::string>{"Perimeter", "North/South Lines", "East/West Lines"}));
}

TEST_F(Cage_Compiler, FeetTicksOfAMetreProjectLieAtTheirMetrePlaceAndReadInFeet)
{
    struct TCase {
        TVN_Units output;
        double factor;
    };
    Set("CONVERT_XY", "1");
    Set("MANUAL_XY_INTERVAL", "1");
    Set("XY_INTERVAL", "100");
    Set("BASE_SOUTH_LABELS", "1");
    // The factor multiplies a project coordinate to give the caption's value, so a tick's place is
    // its caption divided by the factor. In a metre project the 100 ft tick lies at 100 /
    // 3.2808399 = 30.48; in a feet project the 100 m tick lies at 100 / 0.3048 = 328.08.
    for (const TCase& c : {TCase{XY_UTM_Meters, 3.2808399}, TCase{XY_UTM_Feet, 0.3048}}) {
        Output_Units(c.output);
        const pugi::xml_node root = Draw();
        EXPECT_DOUBLE_EQ(Real(root.child("CAGE_SETTINGS"), "XY_FACTOR"), c.factor);
        const pugi::xml_node labels = Group(Group(root, "Coordinate Annotation"), "Southern Base");
        const std::vector<std::string> captions = Captions(labels);
        // Stops the test before the second caption and anchor are indexed.
        ASSERT_GE(captions.size(), 2u);
        EXPECT_EQ(captions[0], "0");
        EXPECT_EQ(captions[1], "100");
        EXPECT_NEAR(Anchors(labels)[1].X, 100 / c.factor, 1e-9);
        // Y = 0 and Z = -100 place the anchor on the lower south edge of the box.
        EXPECT_EQ(Anchors(labels)[1].Y, 0);
        EXPECT_EQ(Anchors(labels)[1].Z, -100);
        // Every tick lies inside the cage.
        EXPECT_LE(Anchors(labels).back().X, 1000 + 1e-9);
    }
}

TEST_F(Cage_Compiler, AZRangeWithoutTicksDrawsNoHorizontalLinesWhileXAndYKeepTheirFirstTick)
{
    // No multiple of the interval 1 lies between 0.2 and 0.4, so both X and Z are left without a
    // tick inside their range, while Y keeps its full 0 to 500.
    Set_Dims(0.2, 0.4, 0, 500, 0.2, 0.4);
    Set("MANUAL_XY_INTERVAL", "1");
    Set("XY_INTERVAL", "1");
    Set("MANUAL_Z_INTERVAL", "1");
    Set("Z_INTERVAL", "1");
    Set("WEST_GRID", "1");
    Set("SOUTH_GRID", "1");
    Set("SW_LABELS", "1");
    Set("BASE_SOUTH_LABELS", "1");
    const pugi::xml_node root = Draw();
    // Reports a failure when the named line set does not exist. That separates a missing set from
    // one that is present without vertices, since both would otherwise come back as an empty list.
    const auto lines = [&](const char* face, const char* name) {
        for (pugi::xml_node l : Group(root, face).children("LINES"))
            if (std::string(l.child_value("NAME")) == name) return Vertices(l);
        ADD_FAILURE() << face << " " << name;
        return std::vector<TPoint>{};
    };
    // The set is still written for a Z range without ticks; it just holds no vertices.
    EXPECT_TRUE(lines("West Grid", "Horizontal Lines").empty());
    // Y ticks from 0 to 500 in steps of 1 include both ends, so there are 501 lines and 1002
    // vertices.
    EXPECT_EQ(lines("West Grid", "Vertical Lines").size(), 2u * 501);
    // X has no tick inside 0.2 .. 0.4, and still draws its first one.
    const std::vector<TPoint> x = lines("South Grid", "Vertical Lines");
    ASSERT_EQ(x.size(), 2u);
    // The first tick at or above 0.2 is 1, which is drawn although it lies beyond the X maximum of
    // 0.4.
    EXPECT_EQ(x[0].X, 1);
    const pugi::xml_node labels = Group(root, "Coordinate Annotation");
    EXPECT_TRUE(Captions(Group(labels, "Southwest")).empty());
    EXPECT_EQ(Captions(Group(labels, "Southern Base")), (std::vector<std::string>{"1"}));
}

TEST_F(Cage_Compiler, DistancesConvertByTheirEdgeAndTakeTheDivisorAndSuffix)
{
    struct TCase {
        const char* divisor;
        const char* suffix;
        std::string south_base, sw_corner;
    };
    // XY conversion is not switched on, so vertical edges change to feet while horizontal ones
    // keep their metres.
    Set("CONVERT_Z", "1");
    Set("HORIZONTAL_DECIMALS", "0");
    Set("BASE_SOUTH_DISTANCE_LABELS", "1");
    Set("SW_DISTANCE_LABELS", "1");
    Set("DISTANCE_LABEL_OFFSET", "10");
    // Vertical edges in feet (100 m = 328 ft), horizontal ones as they stand.
    const TCase cases[] = {
        {"0", "", "1,000", "328"},
        {"-5", "", "1,000", "328"},
        {"10", "ft", "100 ft", "33 ft"},
    };
    // A divisor of 0 or below leaves the distance undivided. With 10, the southern edge gives 1000
    // / 10 = 100 and the corner 328.08 / 10 = 32.8, shown as 33. A suffix follows after a space,
    // and an empty one adds nothing.
    for (const TCase& c : cases) {
        Set("DISTANCE_DIVISOR", c.divisor);
        Set("DISTANCE_SUFFIX", c.suffix);
        const pugi::xml_node d = Group(Draw(), "Distance Annotation");
        EXPECT_EQ(Group_Names(d), (std::vector<std::string>{"Southern Base", "SW Corner"}));
        EXPECT_EQ(Captions(Group(Group(d, "Southern Base"), "Label")), std::vector<std::string>{c.south_base});
        EXPECT_EQ(Captions(Group(Group(d, "SW Corner"), "Label")), std::vector<std::string>{c.sw_corner});
    }
    // The southern base line stands dy = 50 out along azimuth 180, inclination -45, with a red
    // arrowhead at each end pointing outward.
    const pugi::xml_node edge = Group(Group(Draw(), "Distance Annotation"), "Southern Base");
    const std::vector<TPoint> line = Vertices(edge.child("LINES"));
    ASSERT_EQ(line.size(), 2u);
    // At 45 degrees the outward and downward parts are equal, 50 x 0.7071 = 35.36, so the line
    // runs at Y = -35.36 and Z = -135.36.
    const double h = 50 * std::cos(M_PI / 4);
    EXPECT_NEAR(line[0].X, 0, 1e-9);
    EXPECT_NEAR(line[0].Y, -h, 1e-9);
    EXPECT_NEAR(line[0].Z, -100 - h, 1e-9);
    EXPECT_NEAR(line[1].X, 1000, 1e-9);
    int cones = 0;
    for (pugi::xml_node c : Group(edge, "Cones").children("CONES")) {
        ++cones;
        // child_value returns a C string, so the text has to be compared rather than the pointer.
        EXPECT_STREQ(c.child_value("NAME"), "Tip");
        EXPECT_EQ(c.child("CONE").child("COLOR").attribute("Red").as_int(), 255);
    }
    EXPECT_EQ(cones, 2);
    // The first cone belongs to the west end: its tip shares X = 0 with the first vertex of the
    // line.
    const std::vector<TPoint> tip = Vertices(Group(edge, "Cones").child("CONES").child("CONE").child("TOP"));
    EXPECT_NEAR(tip.at(0).X, 0, 1e-9);
}

TEST_F(Cage_Compiler, TheDendrogramGetsAFlatBasePlaneAtItsClusterBase)
{
    // Walls, top and corner labels are switched on too, so their absence from the groups below is
    // due to the command and not to the settings.
    for (const char* k : {"WEST_PANEL", "EAST_PANEL", "SOUTH_PANEL", "NORTH_PANEL", "BASE_PANEL", "TOP_PANEL",
                          "WEST_GRID", "EAST_GRID", "SOUTH_GRID", "NORTH_GRID", "BASE_GRID", "TOP_GRID", "SW_LABELS",
                          "NW_LABELS", "NE_LABELS", "SE_LABELS", "BASE_WEST_LABELS", "BASE_EAST_LABELS",
                          "BASE_SOUTH_LABELS", "BASE_NORTH_LABELS", "TOP_WEST_LABELS", "TOP_EAST_LABELS",
                          "TOP_SOUTH_LABELS", "TOP_NORTH_LABELS", "SW_DISTANCE_LABELS", "NW_DISTANCE_LABELS",
                          "NE_DISTANCE_LABELS", "SE_DISTANCE_LABELS", "BASE_WEST_DISTANCE_LABELS",
                          "BASE_NORTH_DISTANCE_LABELS", "BASE_EAST_DISTANCE_LABELS", "BASE_SOUTH_DISTANCE_LABELS",
                          "TOP_WEST_DISTANCE_LABELS", "TOP_NORTH_DISTANCE_LABELS", "TOP_EAST_DISTANCE_LABELS",
                          "TOP_SOUTH_DISTANCE_LABELS", "NORTH_ARROW"})
        Set(k, "1");
    // The value -42 lies strictly inside the project's Z range of -100 to 0, so a plane drawn at
    // either limit would be noticed.
    const pugi::xml_node root = Draw(1061, [](Zb3D_Object& s) { s.Cluster_Distance_Base = -42; });
    ASSERT_TRUE(root);
    EXPECT_FALSE(root.child("CAGE_SETTINGS"));
    EXPECT_EQ(Group_Names(root), (std::vector<std::string>{"Outline", "Base Grid", "Coordinate Annotation",
                                                            "Distance Annotation"}));
    EXPECT_EQ(Group_Names(Group(root, "Coordinate Annotation")),
              (std::vector<std::string>{"Southern Base", "Northern Base", "Eastern Base", "Western Base"}));
    // The order differs from the coordinate labels above: here west comes before east.
    EXPECT_EQ(Group_Names(Group(root, "Distance Annotation")),
              (std::vector<std::string>{"Southern Base", "Northern Base", "Western Base", "Eastern Base"}));
    const pugi::xml_node perimeter = Group(root, "Outline").child("LINES");
    EXPECT_STREQ(perimeter.child_value("NAME"), "Base Perimeter");
    const std::vector<TPoint> p = Vertices(perimeter);
    // Four sides, each written as a pair of ends, make eight vertices.
    EXPECT_EQ(p.size(), 8u);
    for (const TPoint& v : p) EXPECT_EQ(v.Z, -42);
    for (pugi::xml_node l : Group(root, "Base Grid").children("LINES"))
        for (const TPoint& v : Vertices(l)) EXPECT_EQ(v.Z, -42);
    for (const TPoint& a : Anchors(Group(Group(root, "Coordinate Annotation"), "Southern Base"))) EXPECT_EQ(a.Z, -42);
    // The north arrow stands beside the plane, under the scene's data group.
    const pugi::xml_node arrow = Group(scene->DataNode->Node, "North Arrow");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(Captions(arrow), std::vector<std::string>{"N"});
}

TEST_F(Cage_Compiler, TheNorthArrowPointsNorthFromTheTopOfTheNorthEdge)
{
    Set("NORTH_ARROW", "1");
    // The returned cage group is not needed, because the arrow hangs beside it under the scene's
    // data node and is reached through the scene member.
    Draw();
    const pugi::xml_node arrow = Group(scene->DataNode->Node, "North Arrow");
    // a = 0.025 x the plan diagonal; the arrow starts 0.1 a north of the north edge's middle.
    const double a = 0.025 * std::hypot(1000, 500);
    const std::vector<TPoint> line = Vertices(arrow.child("LINES"));
    ASSERT_EQ(line.size(), 2u);
    // The start is at X = 500, halfway along the north edge, and at Z = 0, the top of the box.
    EXPECT_NEAR(line[0].X, 500, 1e-9);
    EXPECT_NEAR(line[0].Y, 500 + 0.1 * a, 1e-9);
    EXPECT_NEAR(line[0].Z, 0, 1e-9);
    // With a = 27.95 the shaft runs from Y = 502.80 to 523.76, the cone's tip reaches 530.75 and
    // the caption's anchor is at 533.54, so shaft, tip and letter follow one another northward.
    EXPECT_NEAR(line[1].Y, 500 + 0.85 * a, 1e-9);
    const std::vector<TPoint> tip = Vertices(arrow.child("CONES").child("CONE").child("TOP"));
    EXPECT_NEAR(tip.at(0).Y, 500 + 1.1 * a, 1e-9);
    EXPECT_NEAR(Anchors(arrow).at(0).Y, 500 + 1.2 * a, 1e-9);
}

TEST_F(Cage_Compiler, ACommandsExtrasAddTheCageWhenAskedAndOnlyWhereAllowed)
{
    struct TCase {
        int command;
        bool asked;
        bool drawn;
    };
    // Command 450 draws the cage when the option is on and omits it when off; command 135 omits it
    // even with the option on.
    const TCase cases[] = {{450, true, true}, {450, false, false}, {135, true, false}};
    const TFamily_Extras extras;
    for (const TCase& c : cases) {
        Write_Opt_Bool(nullptr, "EXTRAS", "3D_CAGE", c.asked);
        // A new scene for each case keeps a cage from an earlier pass from being found in a later
        // one.
        Zb3D_Object s("", true, static_cast<std::uint32_t>(c.command));
        // Success is expected in the cases without a cage as well, so leaving it out does not
        // count as a failure.
        EXPECT_TRUE(Add_3D_Extras(s, c.command, nullptr, true));
        EXPECT_EQ(static_cast<bool>(Group(s.DataNode->Node, "Perimeter Cage")), c.drawn) << c.command;
    }
}

}  // namespace
