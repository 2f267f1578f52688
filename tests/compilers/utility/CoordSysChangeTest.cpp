// A map's new coordinate system (58) through the executor: the header changes and no item
// moves, read back by the program's own reader; charts and empty maps are refused and the file
// stays as it was.

#include "compilers/utility/Utility_Commands.h"

#include "commands/dmCommand.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CoordSys_Change : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Utility_Commands::Register_Commands, std::move(outputs));
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
        out = project_folder + "out.Vn2D";
        const std::string root = Command_Name_Of(58, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", out);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_String(nullptr, "VN2D_PROJ", "XY_UNITS", "XY_SPC_Feet");
        Write_Opt_Int(nullptr, "VN2D_PROJ", "SPC_ZONE", 3101);
        Write_Opt_String(nullptr, "VN2D_PROJ", "PJ_PARAMS", "+proj=longlat +datum=NAD83");
    }
    // A diagram of the kind with lines from (i, 2i) to (10 + i, 20 + i).
    std::string Diagram(const std::string& name, TZbDiagram kind, int lines)
    {
        Zb2D_Object d(kind);
        d.Header().CoordinateSystem.XY_Units = XY_UTM_Meters;
        for (int i = 0; i < lines; ++i) TZbObjectFactory::Save_Line(&d, 0, Default_LType, i, 2 * i, 10 + i, 20 + i, true);
        const std::string file = project_folder + name;
        EXPECT_TRUE(d.SaveToFile(file, false));
        return file;
    }
    std::string out;
};

}  // namespace

TEST_F(CoordSys_Change, OnlyTheHeadersCoordinateSystemChanges)
{
    Write_Opt_String(nullptr, "VN2D_PROJ", "INPUT_FILE", Diagram("map.Vn2D", zbMap, 3));
    ASSERT_TRUE(Run(58)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(fs::exists(out)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object before(zbUnknown, false, project_folder + "map.Vn2D");
    Zb2D_Object after(zbUnknown, false, out);
    const TUnitz& u = after.Header().CoordinateSystem;
    EXPECT_EQ(u.XY_Units, XY_SPC_Feet);
    EXPECT_EQ(u.SPC_Zone, 3101);
    EXPECT_EQ(u.PJ_Params, "+proj=longlat +datum=NAD83");
    EXPECT_EQ(before.Header().CoordinateSystem.XY_Units, XY_UTM_Meters);
    ASSERT_EQ(after.Count(), 3);
    for (int i = 0; i < 3; ++i)
        for (int v = 0; v < 2; ++v) {
            EXPECT_EQ(after.GetItem(i)->GetVertex(v).X, before.GetItem(i)->GetVertex(v).X);
            EXPECT_EQ(after.GetItem(i)->GetVertex(v).Y, before.GetItem(i)->GetVertex(v).Y);
        }
}

TEST_F(CoordSys_Change, ChartsEmptyMapsAndMissingFilesAreRefused)
{
    struct TCase {
        const char* name;
        TZbDiagram kind;
        int lines;
        bool warned;
    } cases[] = {{"chart.Vn2D", zbChart, 2, true}, {"section.Vn2D", zbSection, 2, true}, {"empty.Vn2D", zbMap, 0, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        const std::string file = Diagram(c.name, c.kind, c.lines);
        const std::string bytes = Read_Bytes(file);
        Write_Opt_String(nullptr, "VN2D_PROJ", "INPUT_FILE", file);
        EXPECT_FALSE(Run(58));
        EXPECT_EQ(log.Has("Warning: This program should only be used on diagrams that are maps."), c.warned);
        EXPECT_EQ(Read_Bytes(file), bytes);
        EXPECT_FALSE(fs::exists(out));
    }
    Write_Opt_String(nullptr, "VN2D_PROJ", "INPUT_FILE", project_folder + "gone.Vn2D");
    EXPECT_FALSE(Run(58));
    EXPECT_FALSE(fs::exists(out));
}
