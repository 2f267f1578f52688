// The extras of a finished scene in their fixed order: those without their input warn (the
// images without a file name, the strip logs without boreholes), the cage, legends and title are
// drawn, and the dendrogram appends no files.

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/common/Scene_Legends.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Family_Extras_Env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Scene_Extras : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("[3D_TITLE]\nCAPTION=Title\n[LEGEND_3D_LITHOLOGY]\nINCLUDE=1\n");
        for (const char* k : {"3D_LOGS", "3D_POINTS", "3D_DRAPE", "3D_FAULTS", "3D_FLOAT", "3D_INFRA", "3D_CAGE",
                              "3D_LEGEND", "3D_TITLE", "3D_FILES"})
            Write_Opt_Bool(nullptr, "EXTRAS", k, true);
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TFamily_Extras extras;
};

TEST_F(Scene_Extras, EveryExtraRunsInItsPlaceAndWarnsWithoutItsInput)
{
    struct TCase {
        int command;
        bool faults;
        // The lines of the extras that ran without their input.
        std::vector<std::string> lines;
        // The points extra runs in second place and, without a datasheet, warns.
        bool points = false;
        // The strip logs run first and, without a borehole database, warn.
        bool logs = true;
    };
    const std::string drape1 = "Warning: Unable to locate drape image file: input file name is blank.",
                      drape2 = "Warning: Unable to add 3D draped image.",
                      float1 = "Warning: Unable to locate floating image file: input file name is blank.",
                      float2 = "Warning: Unable to add 3D floating image.",
                      infra = "Warning: Infrastructure input file [] does not exist. Skipping infrastructure.";
    const TCase cases[] = {
        // The faults ask for neither meshes nor a drape.
        {450, true, {drape1, drape2, "Warning: Unable to add 3D faults.", float1, float2, infra}},
        {450, false, {drape1, drape2, float1, float2, infra}},
        // The dendrogram has no strip logs, drape, infrastructure, legends or appended files; the
        // points belong to the commands of XYZ data. The appended files, all disabled, add nothing.
        {1061, false, {float1, float2}, false, false},
        {693, false, {drape1, drape2, float1, float2, infra}, true},
    };
    for (const TCase& c : cases) {
        log.Lines.clear();
        Striplog_Color_Legends().push_back({"Gamma", 0, 1, 1, 255, 0, 0, ""});
        Zb3D_Object s("", true, static_cast<std::uint32_t>(c.command));
        EXPECT_TRUE(Add_3D_Extras(s, c.command, nullptr, c.faults));
        std::vector<std::string> expected = c.lines;
        if (c.points)
            expected.insert(expected.begin(),
                            {"Warning: A required XY datasheet column is invalid or undefined because no datasheet is "
                             "available; processing was skipped.",
                             "Warning: Unable to add 3D points."});
        if (c.logs)
            expected.insert(expected.begin(), {"Scanning all logs to determine curve and/or bargraph ranges.",
                                               "Error: 3D striplog plotting failed: no borehole database is open.",
                                               "Warning: Unable to add 3D striplogs."});
        EXPECT_EQ(log.Lines, expected) << c.command;
        const pugi::xml_node data = s.DataNode->Node;
        EXPECT_TRUE(data.find_child_by_attribute("GROUP", "Name", c.command == 1061 ? "Base Plane" : "Perimeter Cage"));
        EXPECT_EQ(static_cast<bool>(s.LgndNode->Node.child("PATLEGEND")), c.command != 1061) << c.command;
        EXPECT_TRUE(s.LgndNode->Node.child("LABEL"));
        EXPECT_TRUE(Striplog_Color_Legends().empty());
    }
}

TEST_F(Scene_Extras, ACommandWithoutExtrasKeepsItsSceneAsItIs)
{
    Zb3D_Object s("", true, 911);
    EXPECT_TRUE(Add_3D_Extras(s, 911, nullptr, true));
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_FALSE(s.DataNode->Node.first_child());
    EXPECT_FALSE(s.LgndNode->Node.first_child());
}

}  // namespace
