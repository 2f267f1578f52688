// The peripherals of 2D diagrams: placement in percent of the extent, the north arrow files, the
// location-map rules, the title that shrinks to fit, the two-line title diagram, the symbol key
// from the snapshot, the refusals, and the upgrade of older peripherals settings.

#include "compilers/extras/Peri2D_Compiler.h"
#include "compilers/extras/Peripherals_Upgrade.h"
#include "compilers/extras/Title_Diagram.h"

#include "core/File_Paths.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>

namespace {

std::string File_Text(const std::string& file)
{
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr int Map_Command = 93;

class Peri2D : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        dna->Set_Tables_Folder(VN_TABLES_DIR + std::string("/"));
        dna->Set_Batch_Mode(true);
        map = std::make_unique<Zb2D_Object>(zbMap);
        Rectangle_Type box{};
        box.X_Min = 0, box.Y_Min = 0, box.X_Max = 200, box.Y_Max = 100;
        TZbObjectFactory::Save_Rectangle(map.get(), 0, Default_LType, box, false, 0, false, 0, Default_LType, 1, 100,
                                         true);
    }
    void TearDown() override
    {
        Free_Snapshot();
        map.reset();
        DmfFixture::TearDown();
    }
    static void Set(const std::string& key, const std::string& value, const std::string& section = "PERI2D")
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    bool Run(const std::string& section = "PERI2D", int command = Map_Command)
    {
        TPeri2D_Compiler c;
        c.Zb2D = map.get();
        c.Primary = section;
        return c.Process(command);
    }
    std::map<std::string, int> Layers() { return Items_By_Layer(*map); }

    std::unique_ptr<Zb2D_Object> map;
};

TEST_F(Peri2D, NorthArrowPlacedInPercentOfTheExtent)
{
    // Inside 0..100 a percent of the width; beyond it, of the height.
    const struct {
        double x;
        double left;
    } cases[] = {{50, 100}, {110, 210}, {-20, -20}};
    for (const auto& c : cases) {
        map = std::make_unique<Zb2D_Object>(zbMap);
        Rectangle_Type box{};
        box.X_Min = 0, box.Y_Min = 0, box.X_Max = 200, box.Y_Max = 100;
        TZbObjectFactory::Save_Rectangle(map.get(), 0, Default_LType, box, false, 0, false, 0, Default_LType, 1, 100,
                                         true);
        Set("NORTH", "1");
        Set("NORTH_X", std::to_string(c.x));
        Set("NORTH_Y", "50");
        Set("NORTH_W", "10");
        Set("NORTH_H", "20");
        ASSERT_TRUE(Run());
        TZbBase* arrow = map->Items(map->Count() - 1);
        ASSERT_EQ(arrow->ClassName(), "TZbRaster");
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (int i = 0; i < arrow->Count(); ++i) {
            x0 = std::min(x0, arrow->GetVertex(i).X), x1 = std::max(x1, arrow->GetVertex(i).X);
            y0 = std::min(y0, arrow->GetVertex(i).Y), y1 = std::max(y1, arrow->GetVertex(i).Y);
        }
        EXPECT_NEAR(x0, c.left, 1e-6) << c.x;
        EXPECT_NEAR(x1 - x0, 20, 1e-6) << c.x;
        // The Y setting is the top; the height is of the extent's height.
        EXPECT_NEAR(y1, 50, 1e-6);
        EXPECT_NEAR(y0, 30, 1e-6);
    }
}

TEST_F(Peri2D, NorthArrowFiles)
{
    EXPECT_EQ(Extract_File_Name(North_Arrow_File(0)), "North_01.png");
    EXPECT_EQ(Extract_File_Name(North_Arrow_File(9)), "North_10.png");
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
    EXPECT_TRUE(Run());
    EXPECT_TRUE(log.Has("Error: North arrow file (" + North_Arrow_File(20) + ") does not exist."));
    EXPECT_EQ(Layers().count("North Arrow"), 0u);
}

TEST_F(Peri2D, LocationMapsAlwaysGetArrowAndScaleBarAndNeverLegends)
{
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
    EXPECT_FALSE(log.Has("not built yet"));
    // The same legend on a map is asked for and not built: reported, and the map fails.
    Set("LITHKEY", "1");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(log.Has("Error: The lithology legend of the peripherals is not built yet."));
}

TEST_F(Peri2D, SinglePointExtentOnlyWarns)
{
    map = std::make_unique<Zb2D_Object>(zbMap);
    TZbObjectFactory::Save_Symbol(map.get(), 0, Default_LType, 5, 5, 1, 0, 0, 0, true);
    Set("NORTH", "1");
    Set("TITLE", "1");
    Set("TITLE_PRIMARY", "Nothing");
    const int before = map->Count();
    EXPECT_TRUE(Run());
    EXPECT_TRUE(log.Has("Warning: Annotation skipped - Width or Height of diagram to be annotated is zero."));
    EXPECT_EQ(map->Count(), before);
}

TEST_F(Peri2D, TitleShrinksUntilItFitsTheBox)
{
    const struct {
        const char* text;
        double w, h;
    } cases[] = {{"A rather long title for a narrow box", 20, 10}, {"T", 100, 10}};
    for (const auto& c : cases) {
        map->ClearList();
        Rectangle_Type box{};
        box.X_Min = 0, box.Y_Min = 0, box.X_Max = 200, box.Y_Max = 100;
        TZbObjectFactory::Save_Rectangle(map.get(), 0, Default_LType, box, false, 0, false, 0, Default_LType, 1, 100,
                                         true);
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
        Text_Width_And_Height(t->fText, "Arial", t->Size(), tw, th, 1);
        EXPECT_LT(tw, c.w / 100 * 200) << c.text;
        EXPECT_LT(th, c.h);
        // Shrunk in steps of 1 %: one step larger would not fit.
        double bw = 0, bh = 0;
        Text_Width_And_Height(t->fText, "Arial", t->Size() / 0.99, bw, bh, 1);
        EXPECT_TRUE(bw >= c.w / 100 * 200 || bh >= c.h) << c.text;
    }
}

TEST_F(Peri2D, TwoLineTitleDiagram)
{
    EXPECT_FALSE(Make_Title_Diagram(10, 5, "", ""));
    EXPECT_TRUE(log.Has("Error: Primary Title is blank."));
    EXPECT_FALSE(Make_Title_Diagram(0, 5, "A", ""));
    EXPECT_TRUE(log.Has("Error: 2D title width and height must be greater than zero."));
    // Only a secondary title: drawn alone as the primary.
    ASSERT_TRUE(Make_Title_Diagram(100, 10, "", "Second"));
    {
        Zb2D_Object doc(zbChart, false, Title_Diagram_File());
        ASSERT_EQ(doc.Count(), 1);
        EXPECT_EQ(dynamic_cast<TZbText*>(doc.Items(0))->fText, " Second ");
    }
    ASSERT_TRUE(Make_Title_Diagram(100, 10, "First", "Second"));
    Zb2D_Object doc(zbChart, false, Title_Diagram_File());
    ASSERT_EQ(doc.Count(), 2);
    auto* primary = dynamic_cast<TZbText*>(doc.Items(0));
    auto* secondary = dynamic_cast<TZbText*>(doc.Items(1));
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
    EXPECT_EQ(Layers()["Title"], 2);
    EXPECT_FALSE(File_Exists(Title_Diagram_File()));
}

TEST_F(Peri2D, SymbolKeyFromTheSnapshotThenFromItsFile)
{
    Zb2D_Object key(zbChart);
    TZbObjectFactory::Save_Symbol(&key, 0, Default_LType, 0, 0, 1, 1, 1, 0, true);
    TZbObjectFactory::Save_Symbol(&key, 0, Default_LType, 10, 10, 1, 1, 1, 0, true);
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
    EXPECT_EQ(map->Count(), before + 4);
    EXPECT_FALSE(Restore_Snapshot(&key));
    ASSERT_TRUE(Run("PERI2D", 1044));
    EXPECT_TRUE(log.Has("Warning: Temporary symbol-key appendage diagram does not exist: "));
}

TEST_F(Peri2D, Refusals)
{
    Set("BLOCK", "1");
    Set("NORTH", "1");
    Set("NORTH_W", "10");
    Set("NORTH_H", "10");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(log.Has("Error: The title block of the peripherals is not built yet."));
    EXPECT_EQ(Layers()["North Arrow"], 1);
    // A section whose exaggeration is 0 would divide by it.
    Set("BLOCK", "0");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", "0");
    EXPECT_FALSE(Run("PERI2D", 470));
    EXPECT_TRUE(log.Has("Error: The peripherals need a vertical exaggeration above zero."));
}

TEST_F(Peri2D, UpgradeOfOlderSettings)
{
    TMemIniFile& ini = *proj->Ini();
    ini.WriteString("PERI2D", "NORTH_ARROW", "1");
    ini.WriteString("PERI2D", "NORTH", "0");
    ini.WriteString("PERI2D", "NORTH_ARROW_IMAGE", "4");
    ini.WriteString("PERI2D", "TITLE_WIDTH", "55");
    ini.WriteString("PERI2D", "TITLE_BLOCK_COMPANY_3", "Acme");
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
    ini.WriteString("PERI2D", "TITLE_W", "40");
    Upgrade_Peripherals_Settings();
    EXPECT_EQ(ini.ReadString("PERI2D", "TITLE_W", ""), "40");
}

}  // namespace
