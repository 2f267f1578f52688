// The peripherals of 2D diagrams: placement in percent of the extent, the north arrow files, the
// location-map rules, the title that shrinks to fit, the two-line title diagram, the symbol key
// from the snapshot, the title block, the colour key, the pattern legends, the refusals, and the
// upgrade of older peripherals settings.

#include "compilers/common/Peri2D_Compiler.h"
#include "compilers/mapcontent/Peripherals_Upgrade.h"
#include "compilers/common/Title_Diagram.h"

#include "commands/Command_Features.h"
#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string, so a search in the result then finds nothing and the check that uses it fails.
std::string File_Text(const std::string& file)
{
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The command the tests use for a plain map. It needs no vertical exaggeration, unlike 470, which
// the tests run when they want a section.
constexpr int Map_Command = 93;

// Each test writes peripherals options, runs the compiler on the shared map and then inspects what
// was added. The map outlives a single Run, so a second Run adds to what the first one drew unless
// Fresh_Map is called in between.
class Peri2D : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        dna->Set_Tables_Folder(VN_TABLES_DIR + std::string("/"));
        dna->Set_Batch_Mode(true);
        Fresh_Map();
    }
    // A new map whose extent is 200 x 100 from the origin.
    void Fresh_Map()
    {
        // Replacing the object drops all that earlier runs drew, so item counts and "the last
        // item" start again from the one rectangle below.
        map = std::make_unique<Zb2D_Object>(zbMap);
        Rectangle_Type box{};
        box.X_Min = 0, box.Y_Min = 0, box.X_Max = 200, box.Y_Max = 100;
        // The rectangle gives the map its extent, from which the peripherals take their
        // percentages. It is also the map's first item, which is why tests compare counts with one
        // taken beforehand.
        TZbObjectFactory::Save_Rectangle(map.get(), 0, Default_LType, box, {.Fill_Color = 0, .Pattern_Size = 1});
    }
    void TearDown() override
    {
        // The snapshot is kept outside the fixture, so one left by a test would otherwise still be
        // there for the next test's symbol key.
        Free_Snapshot();
        map.reset();
        DmfFixture::TearDown();
    }
    // Options stay set until they are overwritten or deleted, also between the cases of a loop. A
    // case must therefore set, or clear, each option that an earlier case may have changed.
    static void Set(const std::string& key, const std::string& value, const std::string& section = "PERI2D")
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    // Makes a new compiler for each call, so nothing but the options, the snapshot and the map
    // carries over from run to run. The compiler borrows the map and the fixture keeps ownership.
    // The section chooses the settings, and the command decides which legends, ranges and
    // exaggeration apply.
    bool Run(const std::string& section = "PERI2D", int command = Map_Command)
    {
        TPeri2D_Compiler c;
        c.Zb2D = map.get();
        c.Primary = section;
        return c.Process(command);
    }
    // Counts items, so a layer that exists but holds nothing has no entry here. Use Has_Layer to
    // ask whether the layer itself was made.
    std::map<std::string, int> Layers() { return Items_By_Layer(*map); }
    // Searches the layer table in the header instead of the items, and so also finds a layer on
    // which nothing was drawn.
    bool Has_Layer(const std::string& name)
    {
        for (int i = 0; i < map->Header().LayerCount(); ++i)
            if (map->Header().GetLayerName(i) == name) return true;
        return false;
    }

    std::unique_ptr<Zb2D_Object> map;
};

TEST_F(Peri2D, NorthArrowPlacedInPercentOfTheExtent)
{
    // Inside 0..100 a percent of the width; beyond it, of the height.
    const struct {
        // On the 200 x 100 extent, 50 gives 50 % of 200 = 100. 110 gives the right edge plus 10 %
        // of the height, 200 + 10 = 210. -20 gives 20 % of the height left of the origin, -20 and
        // not -40.
        double x;
        double left;
    } cases[] = {{50, 100}, {110, 210}, {-20, -20}};
    for (const auto& c : cases) {
        Fresh_Map();
        Set("NORTH", "1");
        Set("NORTH_X", std::to_string(c.x));
        Set("NORTH_Y", "50");
        Set("NORTH_W", "10");
        Set("NORTH_H", "20");
        ASSERT_TRUE(Run());
        // The arrow is the one peripheral switched on, so it is the item added last.
        TZbBase* arrow = map->Items(map->Count() - 1);
        ASSERT_EQ(arrow->ClassName(), "TZbRaster");
        // The box is taken from the extremes of all vertices, so the check does not depend on the
        // corner at which the raster starts or on its direction.
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (int i = 0; i < arrow->Count(); ++i) {
            x0 = std::min(x0, arrow->GetVertex(i).X), x1 = std::max(x1, arrow->GetVertex(i).X);
            y0 = std::min(y0, arrow->GetVertex(i).Y), y1 = std::max(y1, arrow->GetVertex(i).Y);
        }
        EXPECT_NEAR(x0, c.left, 1e-6) << c.x;
        // NORTH_W is a percent of the extent's width wherever the arrow stands: 10 % of 200 = 20.
        EXPECT_NEAR(x1 - x0, 20, 1e-6) << c.x;
        // The Y setting is the top; the height is of the extent's height.
        EXPECT_NEAR(y1, 50, 1e-6);
        // The top at 50 less 20 % of the height of 100.
        EXPECT_NEAR(y0, 30, 1e-6);
    }
}

TEST_F(Peri2D, NorthArrowFiles)
{
    // The index counts from 0 while the file names count from 1 with two digits, so index 9 is the
    // first to need no leading zero.
    EXPECT_EQ(Extract_File_Name(North_Arrow_File(0)), "North_01.png");
    EXPECT_EQ(Extract_File_Name(North_Arrow_File(9)), "North_10.png");
    // Indexes 0 to 19 must each have a readable image with a real size. Index 20, used further
    // down, is the first one past the end.
    for (int n = 0; n < 20; ++n) {
        std::int32_t w = 0, h = 0;
        EXPECT_TRUE(PCX_Image_Size(North_Arrow_File(n), w, h)) << n;
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
    }
    std::int32_t w = 0, h = 0;
    EXPECT_FALSE(PCX_Image_Size(folder + "missing.png", w, h));
    Set("NORTH", "1");
    Set("NORTH_IMAGE", "20");
    Set("NORTH_W", "10");
    Set("NORTH_H", "10");
    // A missing arrow file is logged as an error but does not fail the run; the arrow is just left
    // out.
    EXPECT_TRUE(Run());
    EXPECT_TRUE(log.Has("Error: North arrow file (" + North_Arrow_File(20) + ") does not exist."));
    EXPECT_EQ(Layers().count("North Arrow"), 0u);
}

TEST_F(Peri2D, LocationMapsAlwaysGetArrowAndScaleBarAndNeverLegends)
{
    // Both are switched off here and must still be drawn, while the lithology key is switched on
    // and must not be. The sizes are set so that the arrow and the bar have a box to fill.
    for (const char* key : {"NORTH", "SCALEBAR"}) Set(key, "0", "PERI2D_LOCMAP");
    Set("LITHKEY", "1", "PERI2D_LOCMAP");
    Set("NORTH_W", "10", "PERI2D_LOCMAP");
    Set("NORTH_H", "10", "PERI2D_LOCMAP");
    Set("SCALEBAR_W", "80", "PERI2D_LOCMAP");
    Set("SCALEBAR_H", "10", "PERI2D_LOCMAP");
    Set("SCALEBAR_UNITS", "m", "PERI2D_LOCMAP");
    EXPECT_TRUE(Run("PERI2D_LOCMAP"));
    EXPECT_EQ(Layers()["North Arrow"], 1);
    EXPECT_EQ(Layers()["Scalebar"], 1);
    EXPECT_EQ(Layers().count("Lithology Legend"), 0u);
    // The same legend on a map is drawn (its layer made, empty without a project database).
    Set("LITHKEY", "1");
    // The run goes on drawing on the same map, now with the PERI2D section. No items on the layer,
    // yet the layer present, shows that the legend was attempted and found no rows.
    EXPECT_TRUE(Run());
    EXPECT_EQ(Layers().count("Lithology Legend"), 0u);
    EXPECT_TRUE(Has_Layer("Lithology Legend"));
}

TEST_F(Peri2D, SinglePointExtentOnlyWarns)
{
    // Replaces the fixture's map, because its rectangle would give an extent. A single symbol at
    // (5, 5) leaves width and height zero, and a percentage of zero can place nothing.
    map = std::make_unique<Zb2D_Object>(zbMap);
    TZbObjectFactory::Save_Symbol(map.get(), 0, Default_LType, 5, 5, 1, 0, 0, 0, true);
    Set("NORTH", "1");
    Set("TITLE", "1");
    Set("TITLE_PRIMARY", "Nothing");
    const int before = map->Count();
    EXPECT_TRUE(Run());
    EXPECT_TRUE(log.Has("Warning: Annotation skipped - Width or Height of diagram to be annotated is zero."));
    // The run succeeds with a warning, and neither the arrow nor the title was added.
    EXPECT_EQ(map->Count(), before);
}

TEST_F(Peri2D, TitleShrinksUntilItFitsTheBox)
{
    const struct {
        const char* text;
        // Percent of the extent: 20 and 10 make a box 40 wide and 10 high, in which the long text
        // is limited by its width. 100 and 10 make one 200 wide, in which a single letter is
        // limited by its height.
        double w, h;
    } cases[] = {{"A rather long title for a narrow box", 20, 10}, {"T", 100, 10}};
    for (const auto& c : cases) {
        Fresh_Map();
        Set("TITLE", "1");
        Set("TITLE_PRIMARY", c.text);
        Set("TITLE_X", "0");
        Set("TITLE_Y", "111");
        Set("TITLE_W", std::to_string(c.w));
        Set("TITLE_H", std::to_string(c.h));
        ASSERT_TRUE(Run());
        const auto* t = dynamic_cast<const TZbText*>(map->Items(map->Count() - 1));
        ASSERT_NE(t, nullptr);
        double tw = 0, th = 0;
        // Measures the text as stored in the item, at the size it ended up with, so that any
        // blanks put round the title count towards the width.
        Text_Width_And_Height(t->fText, "Arial", t->Size(), tw, th, 1);
        EXPECT_LT(tw, c.w / 100 * 200) << c.text;
        EXPECT_LT(th, c.h);
        // Shrunk in steps of 1 %: one step larger would not fit.
        double bw = 0, bh = 0;
        // Dividing by 0.99 undoes the last step, for example 9.9 back to 10. This also shows that
        // the title started from a size that did not fit, since a start that fitted would pass the
        // checks above but fail here.
        Text_Width_And_Height(t->fText, "Arial", t->Size() / 0.99, bw, bh, 1);
        EXPECT_TRUE(bw >= c.w / 100 * 200 || bh >= c.h) << c.text;
    }
}

TEST_F(Peri2D, TwoLineTitleDiagram)
{
    // The arguments are width, height, primary and secondary title. With both titles blank there
    // is nothing to draw, and a width of 0 is refused even when there is a title.
    EXPECT_FALSE(Make_Title_Diagram(10, 5, "", ""));
    EXPECT_TRUE(log.Has("Error: Primary Title is blank."));
    EXPECT_FALSE(Make_Title_Diagram(0, 5, "A", ""));
    EXPECT_TRUE(log.Has("Error: 2D title width and height must be greater than zero."));
    // Only a secondary title: drawn alone as the primary.
    ASSERT_TRUE(Make_Title_Diagram(100, 10, "", "Second"));
    {
        // The inner scope ends this document's life before the same temporary file is written
        // again below.
        Zb2D_Object doc(zbChart, false, Title_Diagram_File());
        ASSERT_EQ(doc.Count(), 1);
        // Titles are stored with a blank on each side, so comparisons must include them.
        EXPECT_EQ(dynamic_cast<TZbText*>(doc.Items(0))->fText, " Second ");
    }
    ASSERT_TRUE(Make_Title_Diagram(100, 10, "First", "Second"));
    Zb2D_Object doc(zbChart, false, Title_Diagram_File());
    ASSERT_EQ(doc.Count(), 2);
    auto* primary = dynamic_cast<TZbText*>(doc.Items(0));
    auto* secondary = dynamic_cast<TZbText*>(doc.Items(1));
    // The secondary title may be smaller than three quarters of the primary, as it must also fit
    // its own width, but not larger. The tiny allowance is for rounding.
    EXPECT_LE(secondary->Size(), 0.75 * primary->Size() + 1e-9);
    EXPECT_GT(primary->GetVertex(0).Y, secondary->GetVertex(0).Y);
    // Appended into the title box of a map, the temporary file is gone afterwards.
    Set("TITLE", "1");
    Set("TITLE_PRIMARY", "First");
    Set("TITLE_SECONDARY", "Second");
    Set("TITLE_W", "100");
    Set("TITLE_H", "10");
    Set("TITLE_Y", "111");
    ASSERT_TRUE(Run());
    // With a secondary title set, the title goes through the temporary diagram, and its two texts
    // both end up on the map's Title layer.
    EXPECT_EQ(Layers()["Title"], 2);
    EXPECT_FALSE(File_Exists(Title_Diagram_File()));
}

TEST_F(Peri2D, SymbolKeyFromTheSnapshotThenFromItsFile)
{
    Zb2D_Object key(zbChart);
    TZbObjectFactory::Save_Symbol(&key, 0, Default_LType, 0, 0, 1, 1, 1, 0, true);
    TZbObjectFactory::Save_Symbol(&key, 0, Default_LType, 10, 10, 1, 1, 1, 0, true);
    // The two symbols stand in for a key that a map command would have left behind. The run below
    // takes them from this snapshot and not from a file.
    Snapshot_Diagram(&key);
    Set("SYMKEY", "1");
    Set("SYMKEY_X", "101");
    Set("SYMKEY_Y", "100");
    Set("SYMKEY_W", "20");
    Set("SYMKEY_H", "40");
    Set("SYMKEY_TITLE", "Key");
    Set("SYMKEY_TITLE_SIZE", "10");
    // 1044 is a command that has a symbol key.
    const int before = map->Count();
    ASSERT_TRUE(Run("PERI2D", 1044));
    // Title, border and the two symbols of the key.
    EXPECT_EQ(Layers()["Symbol Key"], 2);
    // Four items are added in all, though the Symbol Key layer holds two of them, so the layer
    // count alone would miss the rest.
    EXPECT_EQ(map->Count(), before + 4);
    // The first run used the snapshot up. The next one therefore falls back on the key's file,
    // which does not exist here, and it warns without failing.
    EXPECT_FALSE(Restore_Snapshot(&key));
    ASSERT_TRUE(Run("PERI2D", 1044));
    EXPECT_TRUE(log.Has("Warning: Temporary symbol-key appendage diagram does not exist: "));
}

TEST_F(Peri2D, ZeroVerticalExaggerationIsRefused)
{
    // A section whose exaggeration is 0 would divide the title block's height by it.
    Set("BLOCK", "1");
    Set("BLOCK_H", "40");
    Set("BLOCK_W", "100");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", "0");
    const int before = map->Count();
    // 470 reads the exaggeration from PROFILE_OPTIONS. The refusal must come before anything is
    // drawn, so the count stays as it was.
    EXPECT_FALSE(Run("PERI2D", 470));
    EXPECT_TRUE(log.Has("Error: The peripherals need a vertical exaggeration above zero."));
    EXPECT_EQ(map->Count(), before);
    // A map has no exaggeration: the same block is drawn.
    EXPECT_TRUE(Run());
    EXPECT_GT(Layers()["Title Block"], 0);
}

TEST_F(Peri2D, UpgradeOfOlderSettings)
{
    // Writes straight into the project's ini to imitate settings saved under the older key names.
    TMemIniFile& ini = *proj->Ini();
    ini.WriteString("PERI2D", "NORTH_ARROW", "1");
    // Old and new key disagree on purpose: the old NORTH_ARROW value must win over a NORTH that is
    // already there.
    ini.WriteString("PERI2D", "NORTH", "0");
    ini.WriteString("PERI2D", "NORTH_ARROW_IMAGE", "4");
    // The old title width is dropped and not carried over: 55 goes in, yet TITLE_W must come out
    // as 100. The image number and the company line do keep their values.
    ini.WriteString("PERI2D", "TITLE_WIDTH", "55");
    ini.WriteString("PERI2D", "TITLE_BLOCK_COMPANY_3", "Acme");
    // Besides moving old keys, the upgrade fills in values that were never set, such as NORTH_X,
    // and does so for the location-map section too.
    Upgrade_Peripherals_Settings();
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"PERI2D", "NORTH", "1"},          {"PERI2D", "NORTH_IMAGE", "4"},     {"PERI2D", "TITLE_W", "100"},
        {"PERI2D", "BLOCK_COMPANY_3", "Acme"}, {"PERI2D", "NORTH_X", "90.3"}, {"PERI2D_LOCMAP", "SCALEBAR_Y", "-0.7"},
        {"PERI2D_LOCMAP", "CONSTKEY_BOX_WIDTH", "28"}, {"PERI2D_LOCMAP", "BLOCK_W", "125.6"},
    };
    for (const auto& e : expected) EXPECT_EQ(ini.ReadString(e.section, e.key, "?"), e.value) << e.key;
    for (const char* old : {"NORTH_ARROW", "NORTH_ARROW_IMAGE", "TITLE_WIDTH", "TITLE_BLOCK_COMPANY_3"})
        EXPECT_FALSE(ini.ValueExists("PERI2D", old)) << old;
    // Written to the file, and a second check finds nothing to do.
    EXPECT_NE(File_Text(folder + "System/Project.ini").find("NORTH_X=90.3"), std::string::npos);
    // 40 differs from the 100 that the upgrade writes, so a second upgrade that did its work again
    // would show up as a lost user setting.
    ini.WriteString("PERI2D", "TITLE_W", "40");
    Upgrade_Peripherals_Settings();
    EXPECT_EQ(ini.ReadString("PERI2D", "TITLE_W", ""), "40");
}

// What a builder call put where: the call's name and the arguments at the positions given.
std::string Shape(const std::string& call, const std::vector<int>& at)
{
    // Splits the recorded call text into its arguments, counted from 0. With positions 2 to 5 a
    // line call becomes, for example, "Save_Line 20 80 20 100".
    const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
    std::string out = call.substr(0, call.find('('));
    // The checked access throws when a call has fewer arguments than expected, which fails the
    // test instead of reading past the end.
    for (int i : at) out += " " + a.at(i);
    return out;
}

// Keeps the order of the calls, so comparing the result with an expected list also checks the
// order of drawing. Calls of other kinds are skipped.
std::vector<std::string> Shapes(const TRecording_Object_Factory& rec)
{
    std::vector<std::string> out;
    for (const std::string& c : rec.Calls) {
        // The name must stand at the start and be followed by its bracket, so a builder whose name
        // merely begins the same way is not taken.
        if (c.rfind("Save_Rectangle(", 0) == 0 || c.rfind("Save_Line(", 0) == 0) out.push_back(Shape(c, {2, 3, 4, 5}));
        else if (c.rfind("Save_Raster(", 0) == 0) out.push_back(Shape(c, {2, 3, 4, 5}));
        else if (c.rfind("Save_Text(", 0) == 0) out.push_back(Shape(c, {10, 1, 2, 5}));
    }
    return out;
}

// Eight revision rows in the band Bottom .. Top, left-aligned; only the last has a text.
std::vector<std::string> Revision_Rows(double Bottom, double Top, const std::string& Last)
{
    std::vector<std::string> out;
    // A band from 60 to 70 gives rows 1.25 high. The first is centred at 70 - 0.625 = 69.375 and
    // the last at 69.375 - 7 * 1.25 = 60.625.
    const double g = (Top - Bottom) / 8;
    for (int i = 0; i < 8; ++i) {
        // Ten significant digits without trailing zeros, to match the number text in the recorded
        // calls.
        char y[32];
        std::snprintf(y, sizeof y, "%.10g", Top - g / 2 - i * g);
        // An empty revision line is still drawn, as three blanks, so all eight rows appear as soon
        // as one of them has a text.
        out.push_back(std::string("Save_Text \"") + (i < 7 ? "   " : " " + Last + " ") + "\" 0 " + y + " 0");
    }
    return out;
}

TEST_F(Peri2D, TitleBlockLayout)
{
    // The extent is 200 x 100: a block 40 high (BLOCK_H 40) and 100 wide (BLOCK_W 250 of its
    // height) hanging from y 100, with a logo cell of 20 and bands of a quarter of its height.
    const std::vector<std::string> sand_rows = Revision_Rows(60, 70, "Rev B");
    // With exaggeration 2 the block is 20 high, from 80 to 100, and its comment band is the lowest
    // quarter, 80 to 85.
    const std::vector<std::string> ve_rows = Revision_Rows(80, 85, "Rev B");
    // In the first case the block spans 60 to 100, with comments at 60 to 70, the project at 70 to
    // 80 and companies above. The company text is centred right of the logo cell, at (20 + 100) /
    // 2 = 60. In the last case four lines share 70 to 100, 7.5 each, so the first is centred at
    // 100 - 3.75 = 96.25.
    const struct {
        const char* what;
        bool logo, comments;
        const char* revision_8;
        // A value of 1 runs the map command and any other value runs 470, where the block's height
        // is divided by it while its width stays 100.
        double ve;
        std::vector<std::string> companies;
        std::vector<std::string> expected;
    } cases[] = {
        {"logo, and only the eighth revision line filled",
         true, true, "Rev B", 1, {"Acme"},
         {"Save_Rectangle 0 60 100 100", "Save_Line 20 80 20 100", "Save_Line 0 80 100 80", "Save_Line 0 70 100 70",
          "Save_Raster 1 81 19 99", "Save_Text \" Acme \" 60 90 1", "Save_Text \" Site \" 50 75 1"}},
        {"no logo and no comments: the divider is the left edge, the project band starts at the bottom",
         false, false, "Rev B", 1, {"Acme"},
         {"Save_Rectangle 0 60 100 100", "Save_Line 0 70 0 100", "Save_Line 0 70 100 70", "Save_Line 0 60 100 60",
          "Save_Text \" Acme \" 50 85 1", "Save_Text \" Site \" 50 65 1"}},
        {"comments asked for but every revision line empty: no comment area",
         false, true, "", 1, {"Acme"},
         {"Save_Rectangle 0 60 100 100", "Save_Line 0 70 0 100", "Save_Line 0 70 100 70", "Save_Line 0 60 100 60",
          "Save_Text \" Acme \" 50 85 1", "Save_Text \" Site \" 50 65 1"}},
        {"exaggeration 2: half as high, hanging from the top",
         false, true, "Rev B", 2, {"Acme"},
         {"Save_Rectangle 0 80 100 100", "Save_Line 0 90 0 100", "Save_Line 0 90 100 90", "Save_Line 0 85 100 85",
          "Save_Text \" Acme \" 50 95 1", "Save_Text \" Site \" 50 87.5 1"}},
        {"company lines 2 and 5 empty: four lines share the cell",
         false, false, "", 1, {"A", "", "C", "D", "", "F"},
         {"Save_Rectangle 0 60 100 100", "Save_Line 0 70 0 100", "Save_Line 0 70 100 70", "Save_Line 0 60 100 60",
          "Save_Text \" A \" 50 96.25 1", "Save_Text \" C \" 50 88.75 1", "Save_Text \" D \" 50 81.25 1",
          "Save_Text \" F \" 50 73.75 1", "Save_Text \" Site \" 50 65 1"}},
    };
    for (const auto& c : cases) {
        Fresh_Map();
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"BLOCK", "1"}, {"BLOCK_X", "0"}, {"BLOCK_Y", "100"},
                                                              {"BLOCK_H", "40"}, {"BLOCK_W", "250"},
                                                              {"BLOCK_LOGO_WIDTH", "20"}, {"BLOCK_TITLE_HEIGHT", "25"},
                                                              {"BLOCK_COMMENT_HEIGHT", "25"}, {"BLOCK_PROJECT", "Site"}})
            Set(key, value);
        // An arrow image serves as the logo because it is a file known to exist.
        Set("BLOCK_LOGO_FILE", North_Arrow_File(0));
        Set("BLOCK_PLOT_LOGO", c.logo ? "1" : "0");
        Set("BLOCK_PLOT_COMMENTS", c.comments ? "1" : "0");
        Set("BLOCK_REVISION_8", c.revision_8);
        // Sets all six lines, blank where the case has none, so that companies of an earlier case
        // do not remain.
        for (int i = 0; i < 6; ++i)
            Set("BLOCK_COMPANY_" + std::to_string(i + 1), i < static_cast<int>(c.companies.size()) ? c.companies[i] : "");
        Write_Opt_String(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", std::to_string(c.ve));
        // Made before the run so that it catches the builder calls. The items are still created as
        // well, which is what lets the layer count below be compared with the recorded calls.
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Run("PERI2D", c.ve == 1 ? Map_Command : 470)) << c.what;
        std::vector<std::string> expected = c.expected;
        // The rows are expected when comments are asked for and the eighth line has a text. They
        // come after all the other shapes.
        if (c.comments && *c.revision_8) {
            const std::vector<std::string>& rows = c.ve == 1 ? sand_rows : ve_rows;
            expected.insert(expected.end(), rows.begin(), rows.end());
        }
        EXPECT_EQ(Shapes(rec), expected) << c.what;
        EXPECT_EQ(Layers()["Title Block"], static_cast<int>(expected.size())) << c.what;
    }
    // A missing logo is reported and the rest of the block is drawn.
    Set("BLOCK_PLOT_LOGO", "1");
    Set("BLOCK_LOGO_FILE", folder + "no-logo.png");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", "1");
    TRecording_Object_Factory rec;
    ASSERT_TRUE(Run());
    EXPECT_TRUE(log.Has("Warning: Peripheral logo file does not exist: " + folder + "no-logo.png"));
    EXPECT_TRUE(rec.Calls_Named({"Save_Raster"}).empty());
    // The options of the last case still hold: company lines A, C, D and F plus the project line
    // make five texts.
    EXPECT_EQ(rec.Calls_Named({"Save_Text"}).size(), 5u);
}

TEST_F(Peri2D, ColorKeyRangeAndScheme)
{
    // A grid of values 5 .. 25 for the grid maps.
    auto grid = std::make_unique<TVN_Grid>();
    grid->Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 3);
    // The value grows with i + j, from 5 at the first node to 5 + 5 * 4 = 25 at the opposite
    // corner.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid->Save_Node(i, j, 5 + 5 * (i + j));
    ASSERT_TRUE(grid->Save(folder + "Key.VnGrd", false));
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", folder + "Key.VnGrd");
    // Every source gets a different range, so the result tells which one was read: 1 to 9 from
    // LEGEND, 2 to 4 from ISOPACH and 5 to 25 from the grid. The two minimum colours tell the
    // general scheme from the key's own in the same way.
    for (const auto& [section, key, value] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"LEGEND", "VMIN", "1"}, {"LEGEND", "VMAX", "9"}, {"ISOPACH", "VMIN", "2"}, {"ISOPACH", "VMAX", "4"},
             {"MODPLOT", "COLOR_SCHEME", "0"}, {"MODPLOT", "MIN_COLOR", "255"}, {"MODPLOT", "BAND_INTERVAL", "5"},
             {"PERI2D_COLORKEY", "MIN_COLOR", "65280"}, {"PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", "1"}})
        Write_Opt_String(nullptr, section, key, value);
    // The width is a percent of the key's own height: 20 % of 50 = 10, hence the box from 201 to
    // 211. The band interval of 5 times the decimation of 2 gives 10.
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"COLORKEY", "1"}, {"COLORKEY_X", "101"}, {"COLORKEY_Y", "100"}, {"COLORKEY_H", "50"},
             {"COLORKEY_W", "20"}, {"COLORKEY_DECIMATE", "1"}, {"COLORKEY_DECIMATION", "2"}, {"COLORKEY_CELLS", "1"},
             {"COLORKEY_FONT", "Arial"}})
        Set(key, value);
    // The cases below rely on 470 taking a scheme of its own and 842 not. If that changed, the
    // expected colours would no longer mean anything.
    ASSERT_TRUE(Command_Has_ColorKey_Scheme(470));
    ASSERT_FALSE(Command_Has_ColorKey_Scheme(842));
    // Box right of the map (101 % is 1 % of the height beyond it), 50 high and 10 wide; the band
    // interval decimated by 2; then the range, the scheme and its minimum colour.
    const struct {
        int command;
        // A missing value and -1 both fall back on the scheme and colour of MODPLOT. The value 2
        // is used by 470 and ignored by 842.
        const char* colorkey_scheme;  // COLOR_SCHEME of PERI2D_COLORKEY; "" for none
        const char* expected;
    } cases[] = {
        {842, "", "201 50 211 100 5 25 0 10 255"},
        {842, "2", "201 50 211 100 5 25 0 10 255"},  // 842 takes no colours of its own
        {93, "", "201 50 211 100 1 9 0 10 255"},
        {362, "", "201 50 211 100 2 4 0 10 255"},
        {470, "2", "201 50 211 100 1 9 2 10 65280"},
        {470, "-1", "201 50 211 100 1 9 0 10 255"},
        {470, "", "201 50 211 100 1 9 0 10 255"},
    };
    for (const auto& c : cases) {
        Fresh_Map();
        // The value stays from case to case, so a case without one has to delete the key and not
        // merely leave it alone.
        if (*c.colorkey_scheme) Set("COLOR_SCHEME", c.colorkey_scheme, "PERI2D_COLORKEY");
        else proj->Ini()->DeleteKey("PERI2D_COLORKEY", "COLOR_SCHEME");
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Run("PERI2D", c.command)) << c.command;
        const std::vector<std::string> calls = rec.Calls_Named({"Save_Color_Legend"});
        ASSERT_EQ(calls.size(), 1u) << c.command;
        // Arguments 1 to 4 are the box, 16 and 17 the range, 18 the scheme, 19 the band interval
        // and 22 the minimum colour.
        EXPECT_EQ(Shape(calls[0], {1, 2, 3, 4, 16, 17, 18, 19, 22}), std::string("Save_Color_Legend ") + c.expected)
            << c.command << " " << c.colorkey_scheme;
    }
    // The key drawn: coloured cells and their labels.
    TZbColorLegend* key = nullptr;
    for (int i = 0; i < map->Count(); ++i)
        if (auto* k = dynamic_cast<TZbColorLegend*>(map->Items(i))) key = k;
    ASSERT_NE(key, nullptr);
    TRecording_Surface s;
    key->Draw(s);
    // The last key: 1 .. 9 in bands of 10, a colour ramp labelled at its snapped ends.
    EXPECT_EQ(s.Named("Plot_ColorCon_Triangles").size(), 1u);
    std::vector<std::string> labels;
    for (const std::string& c : s.Named("Plot_Text")) {
        // Takes what stands between the first pair of quotes in the recorded call, which is the
        // text drawn.
        const std::size_t open = c.find('"');
        labels.push_back(c.substr(open + 1, c.find('"', open + 1) - open - 1));
    }
    ASSERT_GE(labels.size(), 2u);
    // The range 1 to 9 is widened to whole bands of 10, so the labels read 0 and 10 and not the
    // range's own ends.
    EXPECT_EQ(std::vector<std::string>(labels.end() - 2, labels.end()), (std::vector<std::string>{"0.0", "10.0"}));
    // A grid that cannot be loaded leaves out only the key.
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", folder + "Missing.VnGrd");
    Set("NORTH", "1");
    Set("NORTH_W", "10");
    Set("NORTH_H", "10");
    TRecording_Object_Factory rec;
    // 842 takes its range from the grid file, which is now missing. The run still succeeds and the
    // arrow is drawn.
    ASSERT_TRUE(Run("PERI2D", 842));
    EXPECT_TRUE(rec.Calls_Named({"Save_Color_Legend"}).empty());
    EXPECT_EQ(rec.Calls_Named({"Save_Raster"}).size(), 1u);
}

TEST_F(Peri2D, PatternLegendsOfTheTypeTables)
{
    Open();
    // dmf borrows the database that dm owns. It is cleared at the end of the test so that it does
    // not point to it any longer than needed.
    dmf = dm.get();
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", "1");
    const struct {
        const char* key;
        const char* table;
        TLayerTrackType type;
        const char* layer;
    } keys[] = {
        {"AQUAKEY", "AquiferType", lttAquifer, "Aquifer Legend"},
        {"LITHKEY", "LithType", lttLith, "Lithology Legend"},
        {"STRATKEY", "StratType", lttStrat, "Stratigraphy Legend"},
        {"HYDROKEY", "ZerezIviriType", lttZerezIviri, "ZerezIviriigraphy Legend"},
        {"CONSTKEY", "WellConstructionType", lttWellConst, "Well Construction Legend"},
    };
    // One command that allows all of these keys, so a single loop can test them. The assertion
    // guards that, since a key that is not allowed would simply be missing.
    constexpr int command = 470;
    ASSERT_TRUE(Command_Allows_Aquifer_Key(command) && Command_Allows_Lith_Key(command) &&
                Command_Allows_Strat_Keys(command) && Command_Allows_Constant_Key(command));
    for (const auto& k : keys) {
        // Two rows for the legend (G value and name give opposite orders) and one kept out of it.
        Sql(std::string("INSERT INTO ") + k.table +
            " (Name, GValue, ShowInLegend, PatternTypeId, PatternSize, PatternThick, Background, Foreground) VALUES "
            "('Sand', 1, 1, 11, 2, 1, 255, 0), ('Clay', 2, 1, 12, 3, 2, 65280, 0), ('Hidden', 3, 0, 13, 1, 1, 0, 0)");
        // Switches all the keys off before the one under test is switched on, so exactly one
        // legend call is expected.
        for (const auto& o : keys) Set(o.key, "0");
        const std::string K = k.key;
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {K, "1"}, {K + "_X", "101"}, {K + "_Y", "100"}, {K + "_H", "50"}, {K + "_W", "20"},
                 {K + "_BOX_WIDTH", "30"}, {K + "_TITLE", "Units"}, {K + "_TITLE_SIZE", "8"}, {K + "_SHOW_PATS", "1"}})
            Set(key, value);
        for (const char* sort : {"0", "1"}) {
            Set(K + "_NAME_SORT", sort);
            Fresh_Map();
            TRecording_Object_Factory rec;
            ASSERT_TRUE(Run("PERI2D", command)) << K;
            const std::vector<std::string> calls = rec.Calls_Named({"Save_Pattern_Legend"});
            ASSERT_EQ(calls.size(), 1u) << K;
            const std::vector<std::string> a = TRecording_Object_Factory::Arguments(calls[0]);
            // The first argument is the layer's number. It is looked up by name because it depends
            // on which layers the map already has.
            EXPECT_EQ(a[0], std::to_string(map->LayerNumber(k.layer))) << K;
            // Box, fill, border, title, patterns, title width and height, cell, spacing, margins,
            // no dividers, the table type and the two legend rows.
            EXPECT_EQ(Shape(calls[0], {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}),
                      "Save_Pattern_Legend 201 50 211 100 true true true \"Units\" true 0 8 30 1.5 3 3 3 false " +
                          std::to_string(static_cast<int>(k.type)) + " 2")
                << K;
            TZbPatternLegend* legend = nullptr;
            for (int i = 0; i < map->Count(); ++i)
                if (auto* l = dynamic_cast<TZbPatternLegend*>(map->Items(i))) legend = l;
            ASSERT_NE(legend, nullptr);
            ASSERT_EQ(legend->Items.Count(), 2);
            // By G value Sand (1) comes before Clay (2); by name Clay comes first. The pattern
            // numbers are checked too, so that a sort which moved the captions without their
            // patterns would fail.
            const bool by_name = *sort == '1';
            EXPECT_EQ(legend->Items.Items(0).Caption, by_name ? "Clay" : "Sand") << K;
            EXPECT_EQ(legend->Items.Items(0).Pattern.Number, by_name ? 12 : 11) << K;
            EXPECT_EQ(legend->Items.Items(1).Caption, by_name ? "Sand" : "Clay") << K;
            EXPECT_EQ(map->PatLegendList.Count(), 0);
            TRecording_Surface s;
            legend->Draw(s);
            // One fill for each row shown; the row with ShowInLegend 0 adds none.
            EXPECT_EQ(s.Named("Plot_Patternfill").size(), 2u) << K;
        }
        // A location map never draws the legends.
        TRecording_Object_Factory rec;
        // The key is switched on and given a height, so its absence comes from the section being a
        // location map and not from a missing setting.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{K, "1"}, {K + "_H", "50"}})
            Set(key, value, "PERI2D_LOCMAP");
        ASSERT_TRUE(Run("PERI2D_LOCMAP", command));
        EXPECT_TRUE(rec.Calls_Named({"Save_Pattern_Legend"}).empty()) << K;
    }
    dmf = nullptr;
}

}  // namespace
