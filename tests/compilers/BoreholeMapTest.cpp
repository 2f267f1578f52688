// The borehole location map: layers, traces by path shape, which boreholes are drawn, the label
// block and its missing-value rule, the refusals, and the display filter of collars.

#include "compilers/boremap/Borehole_Map_Compiler.h"
#include "compilers/boremap/Borehole_Map_Display.h"

#include "datasheet/MiscTables.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbText.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/core/UserLocale.h"
#include "settings/Color_Helpers.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Prefix of the layer names. With layers apart a suffix such as ".Symbols" or ".Paths" follows;
// with COMBINE_LAYERS on, this text alone is the name of the single layer. On_Layer compares whole
// names, so a changed name gives an empty list there, not an error.
const std::string Base = "Borehole Location Map.Boreholes";

class Borehole_Map : public DmfFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the project is opened; only then is there a data
        // module for dmf to point to and a database for the boreholes and surveys added below.
        DmfFixture::SetUp();
        Open();
        // dmf is a plain pointer to what dm owns. It does not keep the module alive, so TearDown
        // clears it.
        dmf = dm.get();
        // One percent of the 2D size is one unit.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        // With a diagram size of 100 the percentages can be read as map units: a TITLE_OFFSET of 3
        // puts a label 3 units east of its collar. FromRangeAndColourTables sets 200 for a while
        // to show that the sizes follow.
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        // Collar at 1000, 2000, elevation 500, total depth 100. Without a survey the path is
        // vertical, so elevations in the label tests are simply 500 minus the depth.
        vertical = AddBorehole("V", 1000, 2000, 500, 100);
        inclined = AddBorehole("I", 1200, 2000, 500, 100);
        // One survey at depth 0, azimuth 90 (east) and dip -45, makes a straight inclined path. It
        // ends 100 * sqrt(0.5) = 70.7 units east of the collar.
        AddSurvey(inclined, 0, 90, -45);
        deviated = AddBorehole("D", 1500, 2000, 480, 100);
        // Vertical at the collar and 45 degrees from a depth of 40 on: the change of dip makes
        // this path a polyline, not a line.
        AddSurvey(deviated, 0, 90, -90);
        AddSurvey(deviated, 40, 90, -45);
        AddSurvey(deviated, 100, 90, -45);
        // The last argument disables this hole. It shows up only when BOREHOLES_TO_INCLUDE is 2,
        // so one symbol more or less tells whether the choice of boreholes works.
        AddBorehole("X", 1800, 2000, 500, 50, -1e27, false);
        Set("INCLUDE_SYMBOLS", "1");
        Set("PLOT_VECTOR_SYMBOLS", "1");
        Set("SYMBOL_SIZE", "2");
        Set("SYMBOL_THICKNESS", "1");
        Set("UNIFORM_SYMBOL", "14/255");
        Set("FONT_SIZE", "2");
        Set("TITLE_OFFSET", "3");
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so that dmf does not outlive the module it
        // points to.
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    // Writes one option of the BOREHOLE_MAP section. The value stays for the rest of the test,
    // unlike those given to Draw_With, which are put back after the draw.
    static void Set(const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, "BOREHOLE_MAP", key, value);
    }
    // Draws the current options into the shared map with a new compiler, so nothing is carried
    // over from an earlier compiler. It does not clear the map: a test that counts items after a
    // second draw has to call ClearList first.
    bool Draw()
    {
        TBorehole_Map_Compiler c;
        c.Zb2D = &map;
        return c.Process();
    }
    // Finds the layer's id by its name and collects the items with that id. An unknown layer
    // leaves the id at -1. The result holds pointers to the map's own items, not copies, so ask
    // again after the map has been cleared or redrawn.
    std::vector<TZbBase*> On_Layer(const std::string& name)
    {
        std::vector<TZbBase*> out;
        std::int64_t id = -1;
        for (int i = 0; i < map.Header().LayerCount(); ++i)
            if (map.Header().GetLayerName(i) == name) id = map.Header().GetLayerID(i);
        // Posted symbols are one item a run; counted one item a symbol, as the file holds them.
        map.Split_Posted_Symbols();
        for (int i = 0; i < map.Count(); ++i)
            if (map.Items(i)->LayerID() == id) out.push_back(map.Items(i));
        return out;
    }
    // Sets the options ("SECTION KEY", or a key of BOREHOLE_MAP), draws a fresh map and puts the
    // old values back.
    void Draw_With(const std::map<std::string, std::string>& options)
    {
        // Old values are collected while the new ones are written, one entry of section, name and
        // value for each option.
        std::vector<std::array<std::string, 3>> undo;
        for (const auto& [key, value] : options) {
            // A blank in the key separates section from name: "SPATIAL_FILTER Z_MIN" is Z_MIN of
            // SPATIAL_FILTER, while "AQ_TRACK" has no blank and belongs to BOREHOLE_MAP. An option
            // name that itself held a blank could not be given this way.
            const std::size_t blank = key.find(' ');
            const std::string section = blank == std::string::npos ? "BOREHOLE_MAP" : key.substr(0, blank);
            const std::string name = blank == std::string::npos ? key : key.substr(blank + 1);
            // An option that was not set before reads as "0" and is written back as "0", so after
            // the draw it exists. Later cases therefore see "0" for it rather than a missing
            // option.
            undo.push_back({section, name, Read_Opt_String(section, name, "0")});
            Write_Opt_String(nullptr, section, name, value);
        }
        map.ClearList();
        // An EXPECT and not an ASSERT: a failed draw must not return from here, or the options of
        // this case would leak into the next one.
        EXPECT_TRUE(Draw());
        for (const auto& [section, name, value] : undo) Write_Opt_String(nullptr, section, name, value);
    }
    // The one label block holds these lines; no lines: there is no block.
    void Expect_One_Block(const std::vector<std::string>& lines)
    {
        // Compares the whole text of the block, so a line too many, a missing one or a changed
        // order fails as well.
        const std::vector<std::string> texts = Label_Texts();
        if (lines.empty()) {
            EXPECT_TRUE(texts.empty());
        } else {
            // Guards texts[0]. In a helper the ASSERT leaves only the helper; the calling test
            // goes on with its next case.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], Block(lines));
        }
    }
    // The texts of the label blocks, in drawing order.
    std::vector<std::string> Label_Texts()
    {
        std::vector<std::string> out;
        // The cast passes over items of the layer that are not anchored text.
        for (TZbBase* b : On_Layer(Base + ".Labels"))
            if (auto* t = dynamic_cast<TZbAnchorText*>(b)) out.push_back(t->fText);
        return out;
    }
    // Builds the text as a label holds it: each line, the last one too, ends in CR LF. {"V", "Iso
    // 70 m"} becomes "V\r\nIso 70 m\r\n", and no lines give an empty string.
    static std::string Block(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const std::string& l : lines) out += l + "\r\n";
        return out;
    }
    // Counts by the exact class name, so an object of a derived class with a name of its own is
    // not counted.
    int Of_Class(const std::vector<TZbBase*>& items, const std::string& cls)
    {
        int n = 0;
        for (TZbBase* b : items) n += b->ClassName() == cls;
        return n;
    }

    // GoogleTest makes a new fixture object for each test, so the map starts empty there; within
    // one test it is shared by all draws.
    Zb2D_Object map{zbMap};
    // Ids that AddBorehole returned, needed for the rows the tests insert into the data tables.
    // They are valid once SetUp has run.
    int vertical = 0, inclined = 0, deviated = 0;
};

// Turns on each kind of output once and checks both the layers created and the number of items,
// first with a layer for each kind, then with everything on one layer.
TEST_F(Borehole_Map, LayersApartOrCombined)
{
    struct Case {
        bool combine;
        std::vector<std::string> layers;
    } cases[] = {
        {false, {Base + ".Symbols", Base + ".Labels", Base + ".Bubbles", Base + ".Litho-Pies", Base + ".Paths"}},
        {true, {Base}},
    };
    // The type table is emptied first, so that id 1 is free and Sand is the only type. Only the
    // vertical hole gets an interval, hence a single wedge in the count below.
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1);"
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(vertical) + ", 0, 30, 1)");
    Write_Opt_String(nullptr, "STRAT_TYPE", "TABLE", "1");
    Set("INCLUDE_BUBBLE_MAP", "1");
    // Source 2 is the constant size: it needs no data, so each enabled hole gets a shape.
    Set("BUBBLE_SOURCE", "2");
    Set("BUBBLE_CONSTANT_SIZE", "1");
    Set("INCLUDE_PIECHARTS", "1");
    Set("PIECHART_SCALER", "0.1");
    for (const Case& c : cases) {
        map.ClearList();
        Set("COMBINE_LAYERS", c.combine ? "1" : "0");
        Set("INCLUDE_TRACES", "1");
        Set("INCLUDE_TD_SYMBOL", "1");
        Set("INCLUDE_ID", "1");
        // A map of its own for each case, because the layers are compared as a list and those of
        // the case before must not be in it.
        Zb2D_Object fresh(zbMap);
        // A new map may already have layers. Only those from this index on were added by the
        // compiler.
        const int before = fresh.Header().LayerCount();
        TBorehole_Map_Compiler compiler;
        compiler.Zb2D = &fresh;
        ASSERT_TRUE(compiler.Process());
        std::vector<std::string> added;
        for (int i = before; i < fresh.Header().LayerCount(); ++i) added.push_back(fresh.Header().GetLayerName(i));
        // Compares names and order: the layers have to be created in the order in which the case
        // lists them.
        EXPECT_EQ(added, c.layers) << c.combine;
        // Three enabled boreholes: three symbols, three labels, two traces, two total-depth
        // symbols, three shapes and the one wedge of the vertical hole's sand, wherever they lie.
        int items = 0;
        // Summed over the layers, so the same total of 14 has to come out whether the items lie on
        // five layers or on one.
        for (const auto& [layer, n] : Items_By_Layer(fresh)) items += n;
        EXPECT_EQ(items, 3 + 3 + 2 + 2 + 3 + 1) << c.combine;
    }
}

// The kind of item depends on the shape of the path: no trace for a vertical hole, a line for a
// straight one, a polyline for a bent one. The total-depth symbol goes with the trace, so the
// vertical hole has none.
TEST_F(Borehole_Map, TracesFollowThePathShape)
{
    Set("INCLUDE_TRACES", "1");
    Set("INCLUDE_TD_SYMBOL", "1");
    Set("TD_SYMBOL_SIZE", "1");
    ASSERT_TRUE(Draw());
    const std::vector<TZbBase*> paths = On_Layer(Base + ".Paths");
    // The vertical path has neither; the inclined one a straight line, the deviated one a
    // polyline; both a total-depth symbol.
    ASSERT_EQ(Of_Class(paths, "TZbLine"), 1);
    // The two ASSERTs on the line and the polyline make sure that the checks in the loop below
    // really run; without such an item the loop would pass without checking anything.
    ASSERT_EQ(Of_Class(paths, "TZbPolyline"), 1);
    EXPECT_EQ(Of_Class(paths, "TZbSymbol"), 2);
    for (TZbBase* b : paths) {
        if (b->ClassName() == "TZbLine") {
            // 100 m at 45 degrees below the horizontal towards the east.
            EXPECT_NEAR(b->GetVertex(0).X, 1200, 1e-6);
            // 1200 + 70.71 = 1270.71. Northing stays at 2000, as azimuth 90 is due east.
            EXPECT_NEAR(b->GetVertex(1).X, 1200 + 100 * std::sqrt(0.5), 1e-3);
            EXPECT_NEAR(b->GetVertex(1).Y, 2000, 1e-6);
        }
        if (b->ClassName() == "TZbPolyline") {
            EXPECT_NEAR(b->GetVertex(0).X, 1500, 1e-6);
            // The stretch from 40 to 100 at 45 degrees alone gives 60 * 0.707 = 42.4 units to the
            // east. The bound of 30 therefore holds however the bend above it is interpolated.
            EXPECT_GT(b->GetVertex(b->Count() - 1).X, 1500 + 30);
        }
    }
}

TEST_F(Borehole_Map, WhichBoreholesAreDrawn)
{
    // 2 draws every borehole; any other value only the enabled ones.
    const struct {
        const char* include;
        int symbols;
    } cases[] = {{"0", 3}, {"1", 3}, {"2", 4}};
    for (const auto& c : cases) {
        map.ClearList();
        Set("BOREHOLES_TO_INCLUDE", c.include);
        ASSERT_TRUE(Draw());
        EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), c.symbols) << c.include;
    }
    // The symbol lies on the collar.
    map.ClearList();
    // The loop ended with "2"; back to the enabled holes before the position is checked.
    Set("BOREHOLES_TO_INCLUDE", "1");
    ASSERT_TRUE(Draw());
    bool found = false;
    // Looks for the collar of V among all the symbols, so the test does not depend on the order in
    // which boreholes are drawn.
    for (TZbBase* b : On_Layer(Base + ".Symbols"))
        found = found || (std::fabs(b->GetVertex(0).X - 1000) < 1e-6 && std::fabs(b->GetVertex(0).Y - 2000) < 1e-6);
    EXPECT_TRUE(found);
}

// With AUTO_OFFSET off the place of a label is fixed, so its coordinates can be checked. The test
// also covers how prefix, value and suffix are joined and that PLOT_LEADERS reaches the item.
TEST_F(Borehole_Map, LabelsStartEastOfTheCollarWithoutAutoOffset)
{
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_ID", "1");
    Set("INCLUDE_TD", "1");
    Set("TD_PREFIX", "TD");
    Set("TD_SUFFIX", "m");
    Set("PLOT_LEADERS", "1");
    ASSERT_TRUE(Draw());
    const std::vector<TZbBase*> labels = On_Layer(Base + ".Labels");
    ASSERT_EQ(labels.size(), 3u);
    const TZbAnchorText* v = nullptr;
    // rfind with position 0 is a test for "starts with". The line end belongs to the pattern, so
    // another name that merely begins with V would not match.
    for (TZbBase* b : labels)
        if (auto* t = dynamic_cast<TZbAnchorText*>(b); t && t->fText.rfind("V\r\n", 0) == 0) v = t;
    // The lines below dereference v, so the test has to stop here if the label was not found.
    ASSERT_NE(v, nullptr);
    // Prefix, value and suffix are joined by single blanks: "TD", "100" and "m" give "TD 100 m".
    EXPECT_EQ(v->fText, "V\r\nTD 100 m\r\n");
    EXPECT_TRUE(v->fPlotLeader);
    // Text corner first, then the anchor at the collar; the text starts TITLE_OFFSET east.
    EXPECT_NEAR(v->GetVertex(0).X, 1003, 1e-6);
    // The northing of the text corner depends on the height of the text, so it is only held to
    // within 2 units, the font size used here.
    EXPECT_NEAR(v->GetVertex(0).Y, 2000, 2.0);
    EXPECT_NEAR(v->GetVertex(1).X, 1000, 1e-6);
    EXPECT_NEAR(v->GetVertex(1).Y, 2000, 1e-6);
}

// Two rules are told apart. Only the exact spelling "Undefined" counts as missing and is left out
// unless SHOW_MISSING_DATA is on; the suffix, however, is dropped for the word in either spelling.
// "UNDEFINED" with the option off therefore still gives the line "Z UNDEFINED", without "m".
TEST_F(Borehole_Map, UndefinedValues)
{
    const struct {
        bool show_missing;
        const char* value;
        // An empty suffix adds no trailing blank: "12" gives "Z 12".
        const char* suffix;
        std::vector<std::string> lines;
    } cases[] = {
        {false, "Undefined", "m", {}},
        {true, "Undefined", "m", {"Z Undefined"}},
        {true, "UNDEFINED", "m", {"Z UNDEFINED"}},
        {false, "UNDEFINED", "m", {"Z UNDEFINED"}},
        {false, "12", "m", {"Z 12 m"}},
        {false, "12", "", {"Z 12"}},
    };
    for (const auto& c : cases) {
        Set("SHOW_MISSING_DATA", c.show_missing ? "1" : "0");
        // Made after the option is set and new for each case, so Label_Lines holds just the one
        // line added. No diagram is needed for building lines.
        TBorehole_Map_Compiler compiler;
        compiler.Add_Label_Line("Z", c.value, c.suffix);
        EXPECT_EQ(compiler.Label_Lines(), c.lines) << c.value << " " << c.show_missing;
    }
    // A borehole whose every line is left out gets no text item.
    Set("SHOW_MISSING_DATA", "0");
    // The unknown field yields no line, and INCLUDE_ID has not been set in this test, so there is
    // nothing left to write for a borehole.
    Set("INCLUDE_OPTIONAL_FIELDS", "1");
    Set("OPTIONAL_FIELDS", "NoSuchField");
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(On_Layer(Base + ".Labels").empty());
}

// Zb2D is left unset on purpose: Process has to return false and log the reason.
TEST_F(Borehole_Map, Refusals)
{
    TBorehole_Map_Compiler compiler;
    EXPECT_FALSE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: Unable to create borehole map because no 2D diagram is available."));
}

TEST_F(Borehole_Map, DisplayFilterOfCollars)
{
    // The extent is chosen so that the collars lie on its edges: V at 1000 and D at 1500 on the
    // sides, all of them on the upper edge at 2000. They stay in only because the limits
    // themselves belong to the extent.
    proj->X.Min = 1000, proj->X.Max = 1500;
    proj->Y.Min = 1900, proj->Y.Max = 2000;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        Set("OMIT_OUTSIDE_PROJECT", "0");
        TBoreholeMapDisplayFilter off;
        // With the option off no coordinate is examined, so even NaN passes.
        EXPECT_TRUE(off.IncludesXY(nan, nan));
        EXPECT_TRUE(off.IncludesXY(9999, 9999));
    }
    Set("OMIT_OUTSIDE_PROJECT", "1");
    // A new filter made after the option was changed; the one above was made while it was off.
    TBoreholeMapDisplayFilter on;
    const struct {
        // Corners and edges are in, a thousandth beyond an edge is out. NaN and infinity are out
        // too.
        double x, y;
        bool in;
    } points[] = {{1000, 2000, true}, {1500, 1900, true}, {1250, 1950, true}, {999.999, 1950, false},
                  {1250, 2000.001, false}, {nan, 1950, false}, {std::numeric_limits<double>::infinity(), 1950, false}};
    for (const auto& p : points) EXPECT_EQ(on.IncludesXY(p.x, p.y), p.in) << p.x << " " << p.y;
    EXPECT_TRUE(on.IncludesBorehole(vertical));
    // An id without a borehole counts as outside, not as an error.
    EXPECT_FALSE(on.IncludesBorehole(9999));
    // The map leaves out the collar beyond the extent (1800) and keeps the three on or inside it.
    Set("BOREHOLES_TO_INCLUDE", "2");
    // All boreholes are asked for, so the disabled X would be drawn as well: 4 holes less the one
    // at 1800 leaves 3.
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), 3);
}

// A filter remembers its answer for each borehole id, even the "no" for an id that does not exist
// yet. Code that adds or moves boreholes needs a new filter to see the change.
TEST_F(Borehole_Map, DisplayFilterCachesItsAnswer)
{
    proj->X.Min = 0, proj->X.Max = 5000;
    proj->Y.Min = 0, proj->Y.Max = 5000;
    Set("OMIT_OUTSIDE_PROJECT", "1");
    TBoreholeMapDisplayFilter filter;
    // The id the next borehole is expected to get, worked out before it is added so that the
    // filter can be asked about it too early. The ASSERT below confirms that AddBorehole really
    // used it.
    const int next = static_cast<int>(Scalar("SELECT MAX(BhId) FROM Location").AsInteger()) + 1;
    EXPECT_FALSE(filter.IncludesBorehole(next));
    ASSERT_EQ(AddBorehole("Late", 100, 100, 0, 10), next);
    // The collar at 100, 100 lies within the extent by now, yet the remembered answer stands.
    EXPECT_FALSE(filter.IncludesBorehole(next));
    TBoreholeMapDisplayFilter fresh;
    EXPECT_TRUE(fresh.IncludesBorehole(next));
}

// Compares a vertical hole, where all the unit's lines fit in the collar block, with a deviated
// one, where top, base and thickness are written in blocks of their own, each at its place along
// the path.
TEST_F(Borehole_Map, StratigraphyAndIsopachLabels)
{
    // Emptied first, so that the ids 1 and 2 can be given here and only these two units exist.
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2)");
    // A second clay interval is never labelled nor used for the isopach.
    for (int id : {vertical, deviated})
        Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(id) + ", 0, 30, 1), (" +
            std::to_string(id) + ", 30, 70, 2), (" + std::to_string(id) + ", 80, 90, 2)");
    Write_Opt_String(nullptr, "STRAT_TYPE", "TABLE", "1");
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_ID", "1");
    Set("INCLUDE_STRAT_DATA", "1");
    Set("STRAT_UNIT", "Clay");
    Set("INCLUDE_STRAT_TOP_DEPTH", "1");
    Set("STRAT_TOP_DEPTH_PREFIX", "Top");
    Set("INCLUDE_STRAT_BASE_ELEVATION", "1");
    Set("STRAT_BASE_ELEVATION_PREFIX", "Base");
    Set("INCLUDE_STRAT_THICKNESS", "1");
    Set("STRAT_THICKNESS_PREFIX", "Thick");
    Write_Opt_String(nullptr, "ISOPACH", "LABEL_THICKNESS", "1");
    // Written in lower case while the unit is named Sand: the isopach surfaces are matched
    // regardless of case.
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", "sand");
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE_TOP", "1");
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", "Clay");
    // 1 takes the top of the named unit, 0 its base: here the isopach runs from the top of Sand
    // down to the base of Clay.
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE_TOP", "0");
    Write_Opt_String(nullptr, "ISOPACH", "THICKNESS_PREFIX", "Iso");
    TBorehole_Map_Compiler c;
    c.Zb2D = &map;
    // The test sets this flag of the compiler in addition to the option ISOPACH LABEL_THICKNESS.
    c.Isopach_Labels = true;
    ASSERT_TRUE(c.Process());
    std::vector<std::string> texts;
    for (TZbBase* b : On_Layer(Base + ".Labels"))
        if (auto* t = dynamic_cast<TZbAnchorText*>(b)) texts.push_back(t->fText);
    const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    // The vertical hole: every line in the collar block, the isopach (top of sand 500 down to the
    // base of clay 430) before the unit.
    EXPECT_TRUE(has("V\r\nIso 70\r\nTop 30\r\nBase 430\r\nThick 40\r\n")) << texts.size();
    // The deviated hole: the collar block, then blocks at the unit's top, base and middle.
    int deviated_blocks = 0;
    // The top is a depth along the hole and can be compared exactly. Base elevation and thickness
    // are matched by their prefix alone, since their values depend on the path of the deviated
    // hole.
    for (const std::string& t : texts)
        deviated_blocks += t.rfind("D\r\n", 0) == 0 || t == "Top 30\r\n" || t.rfind("Base ", 0) == 0 ||
                           t.rfind("Thick ", 0) == 0;
    // One collar block and one each for top, base and thickness. More than four would mean that
    // the second clay interval was labelled too.
    EXPECT_EQ(deviated_blocks, 4);
    // The inclined hole has no stratigraphy: its name alone.
    EXPECT_TRUE(has("I\r\n"));
}

// The isopach is the elevation of the upper surface minus that of the lower one, so the order of
// the two decides the sign.
TEST_F(Borehole_Map, IsopachThicknessCases)
{
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2);"
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(vertical) + ", 0, 30, 1), (" +
        std::to_string(vertical) + ", 30, 70, 2)");
    Write_Opt_String(nullptr, "STRAT_TYPE", "TABLE", "1");
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_ID", "1");
    const std::string I = "ISOPACH";
    Write_Opt_String(nullptr, I, "LABEL_THICKNESS", "1");
    Write_Opt_String(nullptr, I, "THICKNESS_PREFIX", "Iso");
    Write_Opt_String(nullptr, I, "THICKNESS_SUFFIX", "m");
    // Sand's top is at 500, clay's base at 430.
    const struct {
        // Sand top over Clay base is 500 - 430 = 70; swapped, it is -70. FILTER_NEGATIVE turns the
        // -70 into 0 and keeps the line, and leaves the 70 alone. Gravel is no known unit: the
        // line is left out and the name remains.
        const char *super, *super_top, *sub, *sub_top, *filter_negative;
        std::vector<std::string> lines;
    } cases[] = {
        {"Sand", "1", "Clay", "0", "0", {"V", "Iso 70 m"}},
        {"Clay", "0", "Sand", "1", "0", {"V", "Iso -70 m"}},
        {"Clay", "0", "Sand", "1", "1", {"V", "Iso 0 m"}},
        {"Sand", "1", "Clay", "0", "1", {"V", "Iso 70 m"}},
        {"Sand", "1", "Gravel", "0", "0", {"V"}},
        {"Gravel", "1", "Clay", "0", "0", {"V"}},
    };
    for (const auto& c : cases) {
        // The map is shared by the cases; without this, labels of an earlier case could satisfy
        // the search below.
        map.ClearList();
        Write_Opt_String(nullptr, I, "SUPERFACE", c.super);
        Write_Opt_String(nullptr, I, "SUPERFACE_TOP", c.super_top);
        Write_Opt_String(nullptr, I, "SUBFACE", c.sub);
        Write_Opt_String(nullptr, I, "SUBFACE_TOP", c.sub_top);
        Write_Opt_String(nullptr, I, "FILTER_NEGATIVE", c.filter_negative);
        TBorehole_Map_Compiler compiler;
        compiler.Zb2D = &map;
        compiler.Isopach_Labels = true;
        ASSERT_TRUE(compiler.Process());
        const std::vector<std::string> texts = Label_Texts();
        // The other holes have labels too, so the block of V is looked for anywhere in the list.
        // As the whole text has to match, {"V"} also proves that there is no isopach line.
        EXPECT_NE(std::find(texts.begin(), texts.end(), Block(c.lines)), texts.end())
            << c.super << " " << c.sub << " " << c.filter_negative;
    }
}

// Only the vertical hole has aquifer records and INCLUDE_ID is not set, so each case expects
// either the one block of that hole or none at all.
TEST_F(Borehole_Map, AquiferLabels)
{
    // Two Perched records, the second without a base, and one Deep record without a date. They
    // differ in depth and date, so a line tells which record it came from.
    Sql("INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Perched'), (2, 'Deep');"
        "INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2, SampleDate) VALUES (" + std::to_string(vertical) +
        ", 1, 10, 20, '2020-01-02 00:00:00'), (" + std::to_string(vertical) + ", 1, 30, NULL, '2021-06-01 00:00:00'), (" +
        std::to_string(vertical) + ", 2, 40, 60, NULL)");
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_H2O_DATA", "1");
    Set("INCLUDE_H2O_TOP_DEPTH", "1");
    Set("H2O_TOP_DEPTH_PREFIX", "Top");
    Set("H2O_TOP_DEPTH_SUFFIX", "m");
    Set("H2O_TOP_ELEVATION_PREFIX", "El");
    // The prefix for the base depth is set here although its INCLUDE option is not; the "base
    // depth" case turns that on by itself. A prefix alone adds no line.
    Set("H2O_BASE_DEPTH_PREFIX", "Base");
    Set("INCLUDE_H2O_THICKNESS", "1");
    Set("H2O_THICKNESS_PREFIX", "Thk");
    const struct {
        // Elevations are 500 less the depth: 490 and 470 for the two tops. In the spatial filter
        // case the first record's middle is 500 - 15 = 485, above the window of 460 to 480, while
        // the second has no base, and its top at 470 lies inside. The time window keeps the 2021
        // record and drops the 2020 one.
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        // The type matches regardless of case; a record without a base has only its top lines.
        {"depths", {{"AQ_TRACK", "perched"}}, {"Top 10 m", "Thk 10", "Top 30 m"}},
        {"base depth", {{"AQ_TRACK", "Perched"}, {"INCLUDE_H2O_BASE_DEPTH", "1"}}, {"Top 10 m", "Base 20", "Thk 10", "Top 30 m"}},
        {"name before every line",
         {{"AQ_TRACK", "Perched"}, {"INCLUDE_H2O_NAME", "1"}, {"INCLUDE_H2O_TOP_DEPTH", "0"}, {"INCLUDE_H2O_TOP_ELEVATION", "1"}},
         {"Perched: El 490", "Perched: Thk 10", "Perched: El 470"}},
        {"another type", {{"AQ_TRACK", "Deep"}}, {"Top 40 m", "Thk 20"}},
        {"no such type", {{"AQ_TRACK", "Perch"}}, {}},
        // The elevation range removes the first record's middle (485), not the collar (500).
        {"spatial filter",
         {{"AQ_TRACK", "Perched"}, {"SPATIAL_FILTER ACTIVE", "1"}, {"SPATIAL_FILTER Z_FILTER", "1"},
          {"SPATIAL_FILTER Z_MIN", "460"}, {"SPATIAL_FILTER Z_MAX", "480"}},
         {"Top 30 m"}},
        {"time filter",
         {{"AQ_TRACK", "Perched"}, {"TIME FILTER", "1"}, {"TIME MIN_DATE", "44197"}, {"TIME MAX_DATE", "44561"}},
         {"Top 30 m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The options of a case are undone after its draw, so each one starts from the settings
        // above.
        Draw_With(c.options);
        Expect_One_Block(c.lines);
    }
}

// A heading with the type's name, then a value line for each interval that passes the filters,
// with its details indented further. The heading appears only if at least one interval is left.
TEST_F(Borehole_Map, IntervalDataLabels)
{
    const std::string v = std::to_string(vertical);
    // Gold has a value that is null and a gap between 30 and 40; Zinc has no units and spans the
    // whole hole. Each value occurs once, so the label shows which rows were kept.
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name, Units, RangeChecking, Visible) VALUES (1, 'Gold', 'ppm', 0, 1), "
        "(2, 'Zinc', NULL, 0, 1);"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Z1, Z2, Value) VALUES (" + v + ", 1, 0, 10, 0, -10, 5), (" +
        v + ", 1, 10, 20, -10, -20, NULL), (" + v + ", 1, 20, 30, -20, -30, 50), (" + v + ", 1, 40, 50, -40, -50, 500), (" +
        v + ", 2, 0, 100, 0, -100, 2)");
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_IDATA", "1");
    Set("IDATA_TYPE", "Gold");
    const struct {
        // The depth and elevation windows keep an interval that overlaps them and drop one that
        // merely touches. From 10 to 40 the first interval ends at 10 and the last starts at 40,
        // so both go; from 5 to 45 both are cut by the window and stay. Without units the value
        // line keeps its trailing blank, "   2 ". Elevations are 500 less the depth, not the Z1
        // and Z2 stored in the rows.
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {"a value that is null is left out", {}, {"Gold :", "   5 ppm", "   50 ppm", "   500 ppm"}},
        {"value window", {{"IDATA_G_FILTER", "1"}, {"IDATA_G_MIN", "10"}, {"IDATA_G_MAX", "100"}}, {"Gold :", "   50 ppm"}},
        {"value window with no row: no header",
         {{"IDATA_G_FILTER", "1"}, {"IDATA_G_MIN", "1000"}, {"IDATA_G_MAX", "2000"}},
         {}},
        // A base at the minimum is out, a top at the maximum too.
        {"depth window", {{"IDATA_DEPTH_FILTER", "1"}, {"IDATA_DEPTH_MIN", "10"}, {"IDATA_DEPTH_MAX", "40"}}, {"Gold :", "   50 ppm"}},
        {"depth window inside the intervals",
         {{"IDATA_DEPTH_FILTER", "1"}, {"IDATA_DEPTH_MIN", "5"}, {"IDATA_DEPTH_MAX", "45"}},
         {"Gold :", "   5 ppm", "   50 ppm", "   500 ppm"}},
        // Tops 500, 480, 460; bases 490, 470, 450.
        {"elevation window",
         {{"IDATA_ELEVATION_FILTER", "1"}, {"IDATA_ELEVATION_MIN", "460"}, {"IDATA_ELEVATION_MAX", "490"}},
         {"Gold :", "   50 ppm"}},
        {"every type", {{"DISPLAY_ALL_IDATA", "1"}}, {"Gold :", "   5 ppm", "   50 ppm", "   500 ppm", "Zinc :", "   2 "}},
        {"depths, elevations and thickness",
         {{"IDATA_TYPE", "Zinc"}, {"INCLUDE_IDATA_TOP_DEPTH", "1"}, {"IDATA_TOP_DEPTH_PREFIX", "T"},
          {"IDATA_TOP_DEPTH_SUFFIX", "m"}, {"INCLUDE_IDATA_BASE_DEPTH", "1"}, {"IDATA_BASE_DEPTH_PREFIX", "B"},
          {"INCLUDE_IDATA_TOP_ELEVATION", "1"}, {"IDATA_TOP_ELEVATION_PREFIX", "TE"}, {"INCLUDE_IDATA_BASE_ELEVATION", "1"},
          {"IDATA_BASE_ELEVATION_PREFIX", "BE"}, {"INCLUDE_IDATA_THICKNESS", "1"}, {"IDATA_THICKNESS_PREFIX", "H"}},
         {"Zinc :", "   2 ", "      T 0 m", "      B 100", "      TE 500", "      BE 400", "      H 100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Draw_With(c.options);
        Expect_One_Block(c.lines);
    }
}

// Like the interval data, but each value line starts with the sample's date, and the samples
// follow each other by date.
TEST_F(Borehole_Map, TimeDataLabels)
{
    const std::string v = std::to_string(vertical);
    Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name, Units, RangeChecking, Visible) VALUES (1, 'Level', 'm', 0, 1);"
        "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, Z1, Z2, SampleDate, Value) VALUES (" + v +
        ", 1, 5, 6, -5, -6, '2020-03-04 00:00:00', 12.5), (" + v + ", 1, 5, 6, -5, -6, '2021-05-06 00:00:00', 13)");
    Set("AUTO_OFFSET", "0");
    // Applies to the values and to the thickness: 13 is written "13.0" and 6 - 5 = 1 is written
    // "1.0".
    Set("DECIMALS", "1");
    Set("INCLUDE_TDATA", "1");
    Set("TDATA_TYPE", "Level");
    Set("INCLUDE_TDATA_THICKNESS", "1");
    Set("TDATA_THICKNESS_PREFIX", "H");
    ASSERT_TRUE(Draw());
    std::vector<std::string> texts = Label_Texts();
    ASSERT_EQ(texts.size(), 1u);
    // Both samples come from the same interval, so the thickness line is repeated under each.
    EXPECT_EQ(texts[0], Block({"Level :", "   2020-03-04: 12.5 m", "      H 1.0", "   2021-05-06: 13.0 m", "      H 1.0"}));
    // The TIME filter keeps the 2021 sample.
    map.ClearList();
    // These options are in the section TIME, which the aquifer labels obey as well. The window
    // covers 2021, so the sample of March 2020 goes together with its thickness line.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2021, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2021, 12, 31));
    ASSERT_TRUE(Draw());
    texts = Label_Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], Block({"Level :", "   2021-05-06: 13.0 m", "      H 1.0"}));
}

// One recorded shape of the bubbles layer.
struct TShape {
    // Easting and radius as passed to the object factory, read from the recorded call and not from
    // the map.
    double x, r;
    TColor color;
    bool filled, border;
    std::string outline;
    int shape;
};

// Turns the recorded Save_Circle calls into shapes sorted by easting, so expected lists can be
// written from west to east whatever the drawing order.
std::vector<TShape> Shapes_Of(const TRecording_Object_Factory& f)
{
    std::vector<TShape> out;
    for (const std::string& call : f.Calls_Named({"Save_Circle"})) {
        // Arguments come as text in the order of the call: 1 is the easting, 3 the radius, 4
        // filled, 5 the colour, 6 the border, 7 the outline, 8 the shape code. A changed parameter
        // order of Save_Circle has to be followed here.
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        out.push_back({std::stod(a[1]), std::stod(a[3]), static_cast<TColor>(std::stoul(a[5])), a[4] == "true",
                       a[6] == "true", a[7], std::stoi(a[8])});
    }
    // The order of shapes with equal easting is left open by this sort; FromDownholeData, which
    // has two at one collar, sorts again by radius.
    std::sort(out.begin(), out.end(), [](const TShape& a, const TShape& b) { return a.x < b.x; });
    return out;
}

// Adds the proportional shapes to the borehole fixture. The tests compare what the object factory
// was asked to draw with easting, radius and colour worked out by hand.
class Borehole_Map_Shapes : public Borehole_Map {
protected:
    void SetUp() override
    {
        Borehole_Map::SetUp();
        Set("INCLUDE_BUBBLE_MAP", "1");
        // Sizes run from 1 to 6, so the expected radius is 1 + 5 * (value - lowest) / (highest -
        // lowest).
        Set("BUBBLE_MIN", "1");
        Set("BUBBLE_MAX", "6");
        Set("BUBBLE_MIN_COLOR", "0");
        Set("BUBBLE_MAX_COLOR", "255");
        // The colour used wherever none is derived from the value: one colour for all, constant
        // shapes, and values that lie in no colour band. It lies outside the 0 to 255 given as end
        // colours, so it stands out in the results.
        Set("BUBBLE_COLOR", "777");
        Set("BUBBLE_FILL", "1");
        Set("BUBBLE_PLOT_PERIMETER", "1");
        Set("BUBBLE_PERIMETER_LTYPE", "psSolid/2/5/0");
        Set("BUBBLE_SHAPE", "3");
    }
    // Creates and fills the table of the given name through the table class T. Each row names just
    // the columns it needs; their values are numbers.
    template <class T>
    void Open_Table(const std::string& name, const std::vector<std::map<std::string, double>>& rows)
    {
        T t;
        t.LoadTableDefinition(name, &dm->dmConnection);
        t.Open();
        double order = 0;
        for (const auto& row : rows) {
            t.DataSet->Append();
            // Numbers the rows 1, 2, 3 in the order in which they are given.
            t.DataSet->FieldByName("SortOrder").SetValue(TVariant(++order));
            for (const auto& [k, v] : row) t.DataSet->FieldByName(k).SetValue(TVariant(v));
            t.DataSet->Post();
        }
    }
    // The shapes drawn with the options given over those of Common.
    std::vector<TShape> Draw_Shapes(std::map<std::string, std::string> options)
    {
        // insert leaves keys that are already there alone, so an option of the case wins over the
        // same one in Common.
        options.insert(Common.begin(), Common.end());
        // The recorder is not passed to the draw, so it has to exist before the draw starts and
        // has to live until its calls have been read.
        TRecording_Object_Factory f;
        Draw_With(options);
        return Shapes_Of(f);
    }
    // Options shared by the cases of one test, empty unless the test fills it. Draw_With undoes
    // them after each draw like the others.
    std::map<std::string, std::string> Common;
    struct TExpected {
        double x, r;
        TColor color;
    };
    static void Expect_Shapes(const std::vector<TShape>& got, const std::vector<TExpected>& want)
    {
        // Stops before the loop if the numbers differ, as the loop indexes both lists together.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            // One unit is allowed in the easting, since downhole shapes lie on a bent or inclined
            // path; the radius has to match closely. The expected shapes must be listed by rising
            // easting.
            EXPECT_NEAR(got[i].x, want[i].x, 1) << i;
            EXPECT_NEAR(got[i].r, want[i].r, 1e-6) << i;
            EXPECT_EQ(got[i].color, want[i].color) << i;
        }
    }
};

TEST_F(Borehole_Map_Shapes, FromALocationFieldOrAConstant)
{
    // Easting 1000, 1200 and 1500 for the enabled boreholes, TotalDepth 100 for all three.
    const TColor mid = Interpolate_Color(1200, 1000, 1500, 0, 255);
    const double l0 = std::log10(1000.0), l1 = std::log10(1200.0), l2 = std::log10(1500.0);
    // The same on a logarithmic scale: the share is log(1.2) / log(1.5), about 0.45, so the shape
    // in the middle is larger than on the linear scale, about 3.25 instead of 3.
    const TColor log_mid = Interpolate_Color(l1, l0, l2, 0, 255);
    const struct {
        // Linear: 1 + 5 * 0.4 = 3 for 1200. Equal values all get the smallest size and the first
        // colour. The value window acts before the range is taken: without 1000 the range is 1200
        // to 1500, so 1200 now has size 1. A constant shape counts as the value 1 for the window,
        // so 2 to 5 leaves none. Blanks around the field's name are ignored.
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<TExpected> shapes;
    } cases[] = {
        {"linear", {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", " Easting "}},
         {{1000, 1, 0}, {1200, 3, mid}, {1500, 6, 255}}},
        {"logarithmic",
         {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "Easting"}, {"BUBBLE_LOGARITHMIC", "1"}},
         {{1000, 1, 0}, {1200, 1 + 5 * (l1 - l0) / (l2 - l0), log_mid}, {1500, 6, 255}}},
        {"all values equal", {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "TotalDepth"}},
         {{1000, 1, 0}, {1200, 1, 0}, {1500, 1, 0}}},
        {"one colour", {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "Easting"}, {"BUBBLE_COLOR_TYPE", "1"}},
         {{1000, 1, 777}, {1200, 3, 777}, {1500, 6, 777}}},
        {"value window", {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "Easting"}, {"BUBBLE_FILTER", "1"},
                          {"BUBBLE_FILTER_MIN", "1100"}, {"BUBBLE_FILTER_MAX", "1600"}},
         {{1200, 1, 0}, {1500, 6, 255}}},
        {"constant", {{"BUBBLE_SOURCE", "2"}, {"BUBBLE_CONSTANT_SIZE", "2"}}, {{1000, 2, 777}, {1200, 2, 777}, {1500, 2, 777}}},
        {"constant of size 0 takes the minimum", {{"BUBBLE_SOURCE", "2"}, {"BUBBLE_CONSTANT_SIZE", "0"}},
         {{1000, 1, 777}, {1200, 1, 777}, {1500, 1, 777}}},
        {"constant and every borehole", {{"BUBBLE_SOURCE", "2"}, {"BUBBLE_CONSTANT_SIZE", "2"}, {"BOREHOLES_TO_INCLUDE", "2"}},
         {{1000, 2, 777}, {1200, 2, 777}, {1500, 2, 777}, {1800, 2, 777}}},
        {"constant with a window that excludes 1",
         {{"BUBBLE_SOURCE", "2"}, {"BUBBLE_FILTER", "1"}, {"BUBBLE_FILTER_MIN", "2"}, {"BUBBLE_FILTER_MAX", "5"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Expect_Shapes(Draw_Shapes(c.options), c.shapes);
    }
    // Filled shapes carry the perimeter style and the shape code; hollow ones an outline in
    // their own colour.
    std::vector<TShape> got = Draw_Shapes({{"BUBBLE_SOURCE", "2"}});
    // The lines below read got[0], so an empty result has to stop the test.
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got[0].filled);
    EXPECT_TRUE(got[0].border);
    // The perimeter option comes back in the normal form of a line style: without "ps", in
    // capitals and with two decimals.
    EXPECT_EQ(got[0].outline, "SOLID/2/5/0.00");
    EXPECT_EQ(got[0].shape, 3);
    got = Draw_Shapes({{"BUBBLE_SOURCE", "2"}, {"BUBBLE_FILL", "0"}, {"BUBBLE_HOLLOW_WIDTH", "3"}, {"BUBBLE_PLOT_PERIMETER", "0"}});
    ASSERT_FALSE(got.empty());
    EXPECT_FALSE(got[0].filled);
    EXPECT_TRUE(got[0].border);
    // A hollow shape has its border even with the perimeter turned off, since nothing else would
    // be seen. Width 3 comes from BUBBLE_HOLLOW_WIDTH, 777 from the shape's own colour.
    EXPECT_EQ(got[0].outline, "SOLID/3/777/0.00");
    got = Draw_Shapes({{"BUBBLE_SOURCE", "2"}, {"BUBBLE_PLOT_PERIMETER", "0"}});
    ASSERT_FALSE(got.empty());
    EXPECT_FALSE(got[0].border);

    // The logarithm maps zero and negative values to 0 before the range is taken.
    Sql("UPDATE Location SET Color = CASE Name WHEN 'V' THEN 0 WHEN 'I' THEN -5 ELSE 100 END");
    // The values 0, -5 and 100 become 0, 0 and 2, so the first two have size 1 and the last 1 + 5
    // * 2 / 2 = 6.
    Expect_Shapes(Draw_Shapes({{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "Color"}, {"BUBBLE_LOGARITHMIC", "1"}}),
                  {{1000, 1, 0}, {1200, 1, 0}, {1500, 6, 255}});

    // A name of blanks counts as no field at all: a warning, no shapes.
    EXPECT_TRUE(Draw_Shapes({{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "  "}}).empty());
    EXPECT_TRUE(log.Has("Warning: A numeric Location field must be selected for borehole-map proportional shapes."));
    // A field that is no number or not in Location ends the shapes with an error; the map is drawn.
    for (const char* field : {"Name", "NoSuchField"}) {
        SCOPED_TRACE(field);
        // Emptied for each field, so that the error found below was caused by this one.
        log.Lines.clear();
        EXPECT_TRUE(Draw_Shapes({{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", field}}).empty());
        EXPECT_TRUE(log.Has("Error: "));
        EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), 3);
    }
}

// With a range table both size and colour come from the row whose range holds the value. With a
// colour table only the colour does, and the size still follows from the lowest and highest value.
TEST_F(Borehole_Map_Shapes, FromRangeAndColourTables)
{
    // The ranges meet at 1100 and end at 1300: 1000 falls in the first, 1200 in the second, 1500
    // in none.
    Open_Table<T3DPointMapRange>("Sizes", {{{"Minimum", 900}, {"Maximum", 1100}, {"DisplaySize", 2}, {"Color", 10}},
                                           {{"Minimum", 1100}, {"Maximum", 1300}, {"DisplaySize", 4}, {"Color", 20}}});
    // Here too 1500 lies in no band, but in a colour table that costs a shape only its colour.
    Open_Table<TMinMaxColor>("Bands", {{{"MinValue", 900}, {"MaxValue", 1100}, {"Color", 1}},
                                       {{"MinValue", 1150}, {"MaxValue", 1250}, {"Color", 2}}});
    Common = {{"BUBBLE_SOURCE", "1"}, {"BUBBLE_LOCATION_FIELD", "Easting"}};
    const struct {
        // The logarithm changes the sizes, never the table lookup: 1200 is still found in the band
        // from 1150 to 1250, while its size becomes 1 + 5 * log(1.2) / log(1.5). With a range
        // table the sizes are unaffected as well. Constant shapes do not consult the table, so a
        // missing one does no harm.
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<TExpected> shapes;
    } cases[] = {
        // 1500 lies in no range: it gets no shape rather than the size of the one before it.
        {"range table", {{"TABLE_BASED", "1"}, {"TABLE_NAME", "Sizes"}}, {{1000, 2, 10}, {1200, 4, 20}}},
        {"range table, the logarithm is not taken",
         {{"TABLE_BASED", "1"}, {"TABLE_NAME", "Sizes"}, {"BUBBLE_LOGARITHMIC", "1"}},
         {{1000, 2, 10}, {1200, 4, 20}}},
        {"colour table; a value in no band takes BUBBLE_COLOR",
         {{"BUBBLE_COLOR_TABLE", "1"}, {"BUBBLE_COLOR_TABLE_NAME", "Bands"}},
         {{1000, 1, 1}, {1200, 3, 2}, {1500, 6, 777}}},
        {"colour table over the values before the logarithm",
         {{"BUBBLE_COLOR_TABLE", "1"}, {"BUBBLE_COLOR_TABLE_NAME", "Bands"}, {"BUBBLE_LOGARITHMIC", "1"}},
         {{1000, 1, 1}, {1200, 1 + 5 * (std::log10(1.2)) / std::log10(1.5), 2}, {1500, 6, 777}}},
        {"a constant needs no table", {{"BUBBLE_SOURCE", "2"}, {"TABLE_BASED", "1"}, {"TABLE_NAME", "Nothing"}},
         {{1000, 1, 777}, {1200, 1, 777}, {1500, 1, 777}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Expect_Shapes(Draw_Shapes(c.options), c.shapes);
    }
    // Sizes in percent of the 2D diagram size.
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 200);
    // 2 and 4 percent of a diagram of 200 are 4 and 8 units.
    Expect_Shapes(Draw_Shapes({{"TABLE_BASED", "1"}, {"TABLE_NAME", "Sizes"}, {"BUBBLE_PERCENTAGE", "1"}}),
                  {{1000, 4, 10}, {1200, 8, 20}});
    // Back to 100 for the draws that follow.
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);

    // A range table without rows draws no shape; the map is drawn.
    EXPECT_TRUE(Draw_Shapes({{"TABLE_BASED", "1"}, {"TABLE_NAME", "Nothing"}}).empty());
    // The failure is confined to the shapes; the three borehole symbols are still there.
    EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), 3);
    // A missing colour table leaves out all the shapes, rather than drawing them in BUBBLE_COLOR,
    // and logs an error with the table's name.
    EXPECT_TRUE(Draw_Shapes({{"BUBBLE_COLOR_TABLE", "1"}, {"BUBBLE_COLOR_TABLE_NAME", "Nothing"}}).empty());
    EXPECT_TRUE(log.Has("Error: The borehole-shape color table is missing or empty: Nothing"));
}

// Values measured down the hole, drawn one by one or combined into one value for each borehole.
// The range for the sizes is taken from the values that are left after filtering and combining.
TEST_F(Borehole_Map_Shapes, FromDownholeData)
{
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name, RangeChecking, Visible) VALUES (1, 'Gold', 0, 1);"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(vertical) +
        ", 1, 0, 10, 5), (" + std::to_string(vertical) + ", 1, 20, 30, 50), (" + std::to_string(inclined) + ", 1, 0, 2, 30), (" +
        std::to_string(deviated) + ", 1, 0, 10, 20)");
    // The module's borehole list was read before the fixture's boreholes were added.
    dm->qLocNames.Close();
    // The middle of I's interval is at depth 1, which on a path of 45 degrees is 0.7 east of the
    // collar. The tolerance of 1 in Expect_Shapes also covers a shape drawn on the collar itself.
    const double v = 1000, i = 1200.7, d = 1500;
    Common = {{"BUBBLE_SOURCE", "0"}, {"BUBBLE_DATA_TYPE", "0"}, {"BUBBLE_IDATA_TRACK", "Gold"}, {"BUBBLE_COLOR_TYPE", "1"}};
    const struct {
        // Every value: range 5 to 50, so 30 gives 1 + 5 * 25 / 45. Highest: 50, 30, 20. Lowest: 5,
        // 30, 20. Sum: 55, 30, 20. Average: 27.5, 30, 20, so V gets 1 + 5 * 7.5 / 10 = 4.75. The
        // value window acts before the values are combined: without the 5, the lowest of V is 50.
        // An unknown track or data type gives no shapes.
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<TExpected> shapes;
    } cases[] = {
        {"every value", {{"BUBBLE_TYPE", "0"}},
         {{v, 1, 777}, {v, 6, 777}, {i, 1 + 5 * 25.0 / 45, 777}, {d, 1 + 5 * 15.0 / 45, 777}}},
        {"highest", {{"BUBBLE_TYPE", "1"}}, {{v, 6, 777}, {i, 1 + 5 * 10.0 / 30, 777}, {d, 1, 777}}},
        {"lowest", {{"BUBBLE_TYPE", "2"}}, {{v, 1, 777}, {i, 6, 777}, {d, 1 + 5 * 15.0 / 25, 777}}},
        {"sum", {{"BUBBLE_TYPE", "3"}}, {{v, 6, 777}, {i, 1 + 5 * 10.0 / 35, 777}, {d, 1, 777}}},
        {"average", {{"BUBBLE_TYPE", "4"}}, {{v, 1 + 5 * 7.5 / 10, 777}, {i, 6, 777}, {d, 1, 777}}},
        {"lowest within the value window",
         {{"BUBBLE_TYPE", "2"}, {"BUBBLE_FILTER", "1"}, {"BUBBLE_FILTER_MIN", "10"}, {"BUBBLE_FILTER_MAX", "100"}},
         {{v, 6, 777}, {i, 1 + 5 * 10.0 / 30, 777}, {d, 1, 777}}},
        {"no such track", {{"BUBBLE_IDATA_TRACK", "Silver"}}, {}},
        {"an unknown data type", {{"BUBBLE_DATA_TYPE", "7"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TShape> got = Draw_Shapes(c.options);
        // Two shapes at one collar: the smaller first.
        std::stable_sort(got.begin(), got.end(), [](const TShape& a, const TShape& b) {
            // Eastings less than 1 apart count as the same place. That is a valid order here
            // because the holes are hundreds of units apart.
            return std::fabs(a.x - b.x) > 1 ? a.x < b.x : a.r < b.r;
        });
        Expect_Shapes(got, c.shapes);
    }
    // The display filter leaves out the borehole beyond the project's extent before the value
    // range is taken.
    proj->X.Min = 900, proj->X.Max = 1300;
    proj->Y.Min = 1900, proj->Y.Max = 2100;
    Set("OMIT_OUTSIDE_PROJECT", "1");
    Expect_Shapes(Draw_Shapes({{"BUBBLE_TYPE", "1"}}), {{v, 6, 777}, {i, 1, 777}});
}

// Each unit type shown in the legend gets an equal sector, in order of name; the thickness decides
// how far the sector reaches outwards. Wedges and labels are checked through the recorded factory
// calls.
TEST_F(Borehole_Map, PieCharts)
{
    // Three unit types in the legend, one hidden; the vertical hole has thickness in B only (a
    // zero-thickness C interval and the hidden D's do not count).
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend, PatternTypeId, PatternSize, "
        "PatternThick, Background, Foreground) VALUES (1, 'C', 1, 1, 7, 2, 3, 100, 200), (2, 'A', 2, 1, 0, 1, 1, 101, 0), "
        "(3, 'B', 3, 1, 5, 4, 2, 102, 300), (4, 'D', 4, 0, 0, 1, 1, 103, 0)");
    Write_Opt_String(nullptr, "STRAT_TYPE", "TABLE", "1");
    Set("INCLUDE_PIECHARTS", "1");
    Set("PIECHART_INNER_RADIUS", "2");
    // The outer radius is the inner radius plus thickness times this scaler: 2 + 22.5 * 0.1 = 4.25
    // for B.
    Set("PIECHART_SCALER", "0.1");
    Set("PIECHART_LABELS", "1");
    Set("PIECHART_TITLES", "1");
    Set("PIECHART_THICKNESSES", "1");
    Set("PIECHART_LABEL_OFFSET", "3");
    Set("PIECHART_FONT_SIZE", "2");
    Set("PIECHART_FONT_COLOR", "55");
    const std::string v = std::to_string(vertical);
    // Replaces the stratigraphy with the given rows for B, plus a C interval of no thickness and
    // one of the hidden type D, both of which must leave the result unchanged.
    const auto units = [&](const std::string& b_rows) {
        Sql("DELETE FROM Stratigraphy; INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES " + b_rows + ", (" + v +
            ", 40, 40, 1), (" + v + ", 50, 60, 4)");
    };
    // The wedges at the vertical hole's collar (the other holes get empty sectors).
    const auto wedges_at_v = [](const TRecording_Object_Factory& f) {
        std::vector<std::string> out;
        // Argument 1 is the easting of the centre, compared as text.
        for (const std::string& call : f.Calls_Named({"Save_Wedge"}))
            if (TRecording_Object_Factory::Arguments(call)[1] == "1000") out.push_back(call);
        return out;
    };
    // Two intervals of B, 12.5 and 10 thick, which the pie adds up to 22.5.
    units("(" + v + ", 0, 12.5, 3), (" + v + ", 20, 30, 3)");
    {
        // The inner block ends the life of this recorder before the next one is made, so each
        // recorder sees the calls of one draw.
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw());
        // Three enabled holes with three sectors each: sectors without thickness are passed to the
        // factory too.
        EXPECT_EQ(f.Calls_Named({"Save_Wedge"}).size(), 9u);
        // Sectors in name order A, B, C, 120 degrees each, whatever their thickness.
        const std::vector<std::string> wedges = wedges_at_v(f);
        ASSERT_EQ(wedges.size(), 3u);
        const struct {
            // 360 / 3 = 120 degrees each. A and C have no thickness, so their outer radius equals
            // the inner one of 2. The backgrounds are those of the types and show that the order
            // is A, B, C and not that of the ids.
            const char *from, *to, *outer, *background;
        } sectors[] = {{"0", "120", "2", "101"}, {"120", "240", "4.25", "102"}, {"240", "360", "2", "100"}};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::vector<std::string> a = TRecording_Object_Factory::Arguments(wedges[i]);
            EXPECT_EQ(a[1], "1000") << i;
            EXPECT_EQ(a[2], "2000") << i;
            EXPECT_EQ(a[3], "2") << i;
            EXPECT_EQ(a[4], sectors[i].outer) << i;
            EXPECT_EQ(a[5], sectors[i].from) << i;
            EXPECT_EQ(a[6], sectors[i].to) << i;
            EXPECT_EQ(a[7], "true") << i;
            EXPECT_EQ(a[8], sectors[i].background) << i;
            EXPECT_EQ(a[9], "false") << "no borders";
            EXPECT_EQ(a[11], "false") << "no patterns";
        }
        // One wedge item, one label at the middle of B's arc: 180 degrees, radius 4.25.
        EXPECT_EQ(Of_Class(On_Layer(Base + ".Litho-Pies"), "TZbPolyfill"), 1);
        const std::vector<std::string> callouts = f.Calls_Named({"Save_Callout"});
        ASSERT_EQ(callouts.size(), 1u);
        std::vector<std::string> callout = TRecording_Object_Factory::Arguments(callouts[0]);
        // The first argument is not part of the comparison, so the indexes are one lower here than
        // in the raw list.
        callout.erase(callout.begin());
        // Angles run clockwise from north: the middle of 120 to 240 is 180, due south, hence 2000
        // - 4.25 = 1995.75. The 3, 2 and 55 are the offset, font size and font colour set above.
        EXPECT_EQ(callout, (std::vector<std::string>{"1000", "1995.75", "180", "3", "\"\"", "2", "55", "false", "16777215",
                                            "\"B 22.5\"", "false"}));
    }
    // Borders in the default line type, patterns of the unit type scaled by the density.
    {
        Set("PIECHART_BORDERS", "1");
        Set("PIECHART_PATTERNS", "1");
        Set("PIECHART_DENSITY", "0.5");
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw());
        // Sector 1 is B, the second in name order.
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(wedges_at_v(f)[1]);
        EXPECT_EQ(a[9], "true");
        EXPECT_EQ(a[10], Default_LType.AsString());
        EXPECT_EQ(a[11], "true");
        EXPECT_EQ(a[12], "5");
        // Thickness 2 and foreground 300 of the unit type B, as a line style.
        EXPECT_EQ(a[13], "SOLID/2/300/0.00");
        // Pattern size 4 times the density of 0.5.
        EXPECT_EQ(a[14], "2");
        // Turned off again, so that the draws below are plain once more.
        Set("PIECHART_BORDERS", "0");
        Set("PIECHART_PATTERNS", "0");
    }
    // The label's thickness is written "#,##0.#" in the user's locale.
    const struct {
        // One decimal at most, with rounding: 1234.56 becomes 1,234.6, 1200 has no decimal and
        // 0.04 becomes 0. The separators follow the locale. Without a title the blank before the
        // number remains, " 22.5".
        const char* locale;
        const char* base;
        bool titles, thicknesses;
        const char* text;
    } labels[] = {
        {"en_US", "22.5", true, false, "B"},
        {"en_US", "22.5", false, true, " 22.5"},
        {"en_US", "1234.56", true, true, "B 1,234.6"},
        {"en_US", "1200", true, true, "B 1,200"},
        {"en_US", "0.04", true, true, "B 0"},
        {"de_DE", "1234.56", true, true, "B 1.234,6"},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.base);
        // A named object, so that the locale holds during the draw further down and not just for
        // this line.
        User_Locale locale{QLocale(c.locale)};
        // One interval from 0, so its base is also the thickness.
        units("(" + v + ", 0, " + c.base + ", 3)");
        Set("PIECHART_TITLES", c.titles ? "1" : "0");
        Set("PIECHART_THICKNESSES", c.thicknesses ? "1" : "0");
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw());
        const std::vector<std::string> callouts = f.Calls_Named({"Save_Callout"});
        ASSERT_EQ(callouts.size(), 1u);
        // The full argument list is used here, so the text is at 10; it is recorded with its
        // quotes.
        EXPECT_EQ(TRecording_Object_Factory::Arguments(callouts[0])[10], "\"" + std::string(c.text) + "\"");
    }
    // Lithology types instead: the one type takes the whole circle.
    Sql("DELETE FROM LithType; INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Shale', 1);"
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + v + ", 0, 10, 1)");
    // Switches the pies from stratigraphy to lithology.
    Set("PIECHART_LITHOLOGY", "1");
    TRecording_Object_Factory f;
    ASSERT_TRUE(Draw());
    const std::vector<std::string> wedges = wedges_at_v(f);
    // Sectors come from the lithology types now; Shale is the only one, so there is a single
    // sector for this hole.
    ASSERT_EQ(wedges.size(), 1u);
    const std::vector<std::string> a = TRecording_Object_Factory::Arguments(wedges[0]);
    // 2 + 10 * 0.1 = 3.
    EXPECT_EQ(a[4], "3");
    EXPECT_EQ(a[5], "0");
    EXPECT_EQ(a[6], "360");
}

}  // namespace
