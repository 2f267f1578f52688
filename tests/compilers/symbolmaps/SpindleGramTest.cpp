// The spindle-gram (1019) through the executor on a two-sample sheet whose rays hold 1, 1, 2 and
// 0.5, 0.5, 1: the saved scene passes xmllint, segments stack bottom to top with proportional or
// uniform heights, proportional radii follow the sample total and then each share, and a sample
// whose name cell is empty gets no title.

#include "compilers/symbolmaps/SpindleGram.h"
#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

struct TSegment {
    double z0, z1, radius;
};

double Z_Of(pugi::xml_node vertex_parent) { return vertex_parent.child("VERTEX_3D").child("Z").text().as_double(); }

class SpindleGram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Symbol_Map_Commands::Register_Commands, std::move(outputs),
                      "[SPINDLEGRAM]\nX_COLUMN=2\nY_COLUMN=3\nSAMPLE_ID_COLUMN=7\n");
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        dna->Set_Batch_Mode(true);
        const std::vector<std::vector<std::string>> rows = {{"100", "100", "1", "1", "2", "S1"},
                                                            {"500", "100", "0.5", "0.5", "1", ""}};
        sheet.Clear(8, static_cast<int>(rows.size()) + 2);
        sheet.Add(4, 0, "A");
        sheet.Add(5, 0, "B");
        sheet.Add(6, 0, "C");
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
        for (int i = 1; i <= 3; ++i) {
            const std::string n = "_0" + std::to_string(i);
            Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + n, true);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + n, 3 + i);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLOR" + n, 255 << (8 * (i - 1)));
        }
        Write_Opt_Double(nullptr, "SPINDLEGRAM", "SPINDLE_HEIGHT", 100);
        Write_Opt_Double(nullptr, "SPINDLEGRAM", "MAX_RADIUS", 10);
        Write_Opt_Int(nullptr, "SPINDLEGRAM", "OPACITY", 80);
        Write_Opt_String(nullptr, "SPINDLEGRAM", "OUTPUT_3D_GROUP", "Spindles");
        Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PLOT_TITLES", true);
        Write_Opt_String(nullptr, "SPINDLEGRAM", "TITLE_FONT", "Arial/10/0");
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // Runs 1019 and answers the saved scene's file name.
    std::string Run_Scene()
    {
        const std::string root = Command_Name_Of(1019, true), saved = tmp.file("spindles.Vn3D");
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_3D_FILE", saved);
        EXPECT_TRUE(Run(1019, &sheet)) << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(std::filesystem::exists(saved)) << ::testing::PrintToString(log.Lines);
        return saved;
    }
    // The segments of the "Symbols" group in file order: cones (base and tip) or cylinders.
    static std::vector<TSegment> Segments(const pugi::xml_document& doc)
    {
        std::vector<TSegment> out;
        for (const pugi::xpath_node& n : doc.select_nodes("//GROUP[@Name='Symbols']/CONES")) {
            const pugi::xml_node cone = n.node().child("CONE");
            const double a = Z_Of(cone.child("BASE")), b = Z_Of(cone.child("TOP"));
            out.push_back({std::min(a, b), std::max(a, b), n.node().child("RADIUS").text().as_double()});
        }
        for (const pugi::xpath_node& n : doc.select_nodes("//GROUP[@Name='Symbols']/CYLINDERS/CYLINDER")) {
            double z[2] = {0, 0};
            int k = 0;
            for (pugi::xml_node v : n.node().children("VERTEX_3D")) z[k++ & 1] = v.child("Z").text().as_double();
            out.push_back({z[0], z[1], n.node().child("RADIUS").text().as_double()});
        }
        return out;
    }
    TSuperGrid sheet;
};

}  // namespace

// Cones with proportional heights and radii: 1, 1, 2 stack as 25, 25 and 50 % of the height, the
// largest share on top; the first sample (largest total) has the full radius 100 scaled by each
// share, the second (half the total) half of it. Only the named sample gets a title.
TEST_F(SpindleGram, ProportionalConesPassXmllint)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PROPORTIONAL_HEIGHTS", true);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PROPORTIONAL_RADII", true);
    const std::string scene = Run_Scene();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene.c_str()));
    const std::vector<TSegment> s = Segments(doc);
    ASSERT_EQ(s.size(), 6u);
    const TSegment expected[] = {{0, 25, 25}, {25, 50, 25}, {50, 100, 50}, {0, 25, 12.5}, {25, 50, 12.5}, {50, 100, 25}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(s[i].z0, expected[i].z0, 1e-6) << i;
        EXPECT_NEAR(s[i].z1, expected[i].z1, 1e-6) << i;
        EXPECT_NEAR(s[i].radius, expected[i].radius, 1e-6) << i;
    }
    for (const char* group : {"Axes", "Symbols", "Titles", "Sleeves", "Labels"})
        EXPECT_TRUE(doc.select_node(("//GROUP[@Name='Spindles']/GROUP[@Name='" + std::string(group) + "']").c_str())) << group;
    const pugi::xpath_node_set titles = doc.select_nodes("//GROUP[@Name='Titles']/BMPTEXT");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_STREQ(titles[0].node().child_value("NAME"), "S1");
}

// Uniform heights: three cylinders of a third each, all of the full radius. Axes and sleeves
// follow each spindle; value labels name the component and its value at the segment middle.
TEST_F(SpindleGram, UniformCylindersSplitTheHeight)
{
    Write_Opt_Int(nullptr, "SPINDLEGRAM", "DIAGRAM_TYPE", 1);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PLOT_AXES", true);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PERIMETER", true);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PLOT_LABELS", true);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PLOT_NAMES", true);
    Write_Opt_Bool(nullptr, "SPINDLEGRAM", "PLOT_VALUES", true);
    Write_Opt_Int(nullptr, "SPINDLEGRAM", "DECIMALS", 2);
    Write_Opt_String(nullptr, "SPINDLEGRAM", "LABEL_FONT", "Arial/8/0");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(Run_Scene().c_str()));
    const std::vector<TSegment> s = Segments(doc);
    ASSERT_EQ(s.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(s[i].z0, 100.0 / 3 * static_cast<double>(i % 3), 1e-6) << i;
        EXPECT_NEAR(s[i].z1 - s[i].z0, 100.0 / 3, 1e-6) << i;
        EXPECT_NEAR(s[i].radius, 100, 1e-6) << i;
    }
    EXPECT_EQ(doc.select_nodes("//GROUP[@Name='Sleeves']/CYLINDERS").size(), 2u);
    EXPECT_EQ(doc.select_nodes("//GROUP[@Name='Axes']/*").size(), 2u);
    const pugi::xpath_node_set labels = doc.select_nodes("//GROUP[@Name='Labels']/BMPTEXT");
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_STREQ(labels[0].node().child_value("NAME"), "A 1.0");
    EXPECT_STREQ(labels[5].node().child_value("NAME"), "C 1.0");
}
