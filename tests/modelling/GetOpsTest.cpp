/*
 * Checks how solid-modelling options are chosen, read, derived and saved. The first test asks the
 * applicability tables directly which options and algorithms a command allows. The others go
 * through project settings: a project is opened from ini text, Load fills a global record for one
 * command, and the test looks at the record or at the project file flushed to disk. Load also
 * creates missing keys, so the file shows which option groups it touched. The global records, the
 * open project and the faulted-solids rule are shared state, which the fixture resets around each
 * test.
 */
#include "modelling/GetOps.h"

#include "modelling/PretzelLogic.h"
#include "platform/IniFile.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

// Base of the tests that need a project. ModOps, PerimOps and SmoothOps are globals, so a value
// left by one test would otherwise be seen by the next, above all where Load leaves a field as it
// was.
class SolidOptions : public Settings_Env {
protected:
    void SetUp() override
    {
        // The base set-up runs first here and the base tear-down last, so the records are reset
        // and the rule is cleared while the settings environment exists.
        Settings_Env::SetUp();
        ModOps = TModOps{};
        PerimOps = TPerimOps{};
        SmoothOps = TSmoothOps{};
    }
    void TearDown() override
    {
        // The rule is set globally by one test. Clearing it here, even after a failed assertion,
        // keeps the other tests on the state without a rule, in which no command is faulted.
        Set_Faulted_Solids_Rule(nullptr);
        Settings_Env::TearDown();
    }
    // The project settings as written to disk.
    TMemIniFile Saved()
    {
        // Flushing first brings the keys that Load has just created into the file. The returned
        // object is a snapshot, so a test has to call this again after a further Load.
        proj->UpdateProjectIniFile();
        return TMemIniFile(project_folder + "System/Project.ini");
    }
};

}  // namespace

// Applicability depends on the command and the algorithm together: Add_Points with algorithm 10 is
// allowed for 438 and 913 but refused for 1 and 825. The numbers are the ones settings and menus
// pass in, so a change in either table shows up as a failing row.
TEST(OptionApplicability, CommandsAndAlgorithms)
{
    using O = TOption_Index;
    struct Case {
        int command, algorithm;
        O option;
        bool applies;
    };
    // The rows pair cases that differ in one number. Algorithm 4 has no horizontal cutoff under
    // 913 but has it under 825, and HiFi under 913 is refused for algorithm 14 yet allowed for 19.
    // A failing row prints command / algorithm / option index.
    for (const Case& c : {
             Case{438, 10, O::Add_Points, true}, Case{438, 10, O::G_Is_Color, false},
             Case{438, 10, O::Smoothing, true}, Case{438, 13, O::Cutoff_H, false}, Case{438, 13, O::Cutoff_V, false},
             Case{438, 12, O::Cutoff_H, true}, Case{438, 10, O::HiFi, false},
             Case{1, 19, O::HiFi, false}, Case{1, 19, O::Smoothing, false}, Case{1, 12, O::Logarithmic, false},
             Case{1, 12, O::HiFi, true}, Case{1, 10, O::Add_Points, false}, Case{1, 10, O::G_Is_Color, true},
             Case{913, 14, O::HiFi, false}, Case{913, 14, O::PolyEnhance, false}, Case{913, 14, O::Cutoff_H, true},
             Case{913, 14, O::Cutoff_V, true}, Case{913, 19, O::HiFi, true}, Case{913, 10, O::Add_Points, true},
             Case{913, 4, O::Cutoff_H, false},
             Case{825, 10, O::G_Is_Color, false}, Case{825, 10, O::Add_Points, false},
             Case{825, 4, O::Cutoff_H, true}, Case{825, 10, O::Gradational, false},
         })
        EXPECT_EQ(Available_Options(c.command, c.algorithm)[c.option], c.applies)
            << c.command << " / " << c.algorithm << " / " << static_cast<int>(c.option);

    // Tri-layering has one fixed set whatever the command, colour commands included.
    const TOption_Applicability tri = Available_Options(149, 20);
    for (O o : {O::Add_Points, O::Cutoff_H, O::Cutoff_V, O::Distance, O::G_Is_Color, O::PolyClip, O::Smoothing,
                O::Superface, O::Subface, O::Tilt, O::Warp})
        EXPECT_TRUE(tri[o]) << static_cast<int>(o);
    for (O o : {O::Constrain, O::Decluster, O::Envelope, O::Gradational, O::HiFi, O::Logarithmic, O::PolyEnhance})
        EXPECT_FALSE(tri[o]) << static_cast<int>(o);
    // Comparing the whole Items array also covers options not named in the two lists above.
    // Command 438 refuses G_Is_Color with algorithm 10, yet with 20 it must give the same set as
    // the colour command 149.
    EXPECT_EQ(Available_Options(438, 20).Items, tri.Items);
    EXPECT_EQ(Available_Options(1, 20).Items, tri.Items);

    EXPECT_EQ(Solid_App_Type(1), Generic_Modeling);
    EXPECT_EQ(Solid_App_Type(825), Color_Modeling);
    EXPECT_EQ(Solid_App_Type(913), IPT_Modeling);
    EXPECT_EQ(Solid_App_Type(453), Lithology_Modeling);
    using A = TAlgorithm_Index;
    // Colour commands lose the algorithms that blend or measure distance, while ai_None stays on
    // offer. For the lithology command 438 below, the refused ones are instead IDW and kriging.
    const TAlgorithm_Applicability colour = Available_Algorithms(825);
    EXPECT_FALSE(colour[A::ai_Lateral_Blending]);
    EXPECT_FALSE(colour[A::ai_Distance_To_Point]);
    EXPECT_TRUE(colour[A::ai_IDW_Anisotropic]);
    EXPECT_TRUE(colour[A::ai_None]);
    const TAlgorithm_Applicability litho = Available_Algorithms(438);
    for (A a : {A::ai_Closest_Point, A::ai_Highest_Probability, A::ai_Lateral_Blending, A::ai_Lateral_Extrusion,
                A::ai_Tri_Layering})
        EXPECT_TRUE(litho[a]);
    EXPECT_FALSE(litho[A::ai_IDW_Anisotropic]);
    EXPECT_FALSE(litho[A::ai_Kriging]);
    // An array filled with true is the expected value for 913, so an algorithm added to the
    // enumeration must be offered there as well or this comparison fails.
    TAlgorithm_Applicability all;
    all.Items.fill(true);
    EXPECT_EQ(Available_Algorithms(913).Items, all.Items);
}

TEST_F(SolidOptions, FreshProjectGetsTheDefaults)
{
    // The settings store's own defaults of the project file come first (an algorithm text
    // that no integer reads, so the default 10 serves; search increment code 3; the radius in
    // per cent); every other key is created with 0, false or the empty text.
    Open_Project("");
    // A value that code 0 does not produce. The 4 expected below therefore proves that Load set
    // the field and did not merely leave it alone.
    ModOps.IDWL_Sectors = 7;
    ModOps.Load(1);
    // The stored value is a code, not degrees: the default code 3 becomes 30 for both angles.
    EXPECT_EQ(ModOps.IDW_Search_Bearing_Increment, 30);
    EXPECT_EQ(ModOps.IDW_Search_Inclination_Increment, 30);
    // The default percentage is 1, taken of the project's 3D size, hence the division by 100.
    EXPECT_DOUBLE_EQ(ModOps.IDW_Max_Radius, Project->Size(Size_3D) / 100);
    EXPECT_EQ(ModOps.IDWL_Sectors, 4);  // code 0 of the sector table
    EXPECT_FALSE(ModOps.Cutoff_Horizontal);
    EXPECT_EQ(ModOps.Undefined_G_Value, 0);
    const TMemIniFile ini = Saved();
    EXPECT_TRUE(ini.ValueExists("MOD", "ALGORITHM"));
    // With the radius given in per cent, the key for a radius in map units is not created.
    EXPECT_FALSE(ini.ValueExists("MOD", "IDW_SEARCH_RADIUS_DISTANCE"));
    // The fallback text "<absent>" tells a key that was never created from one created with 0 or
    // with empty text; an ordinary default could not separate the two.
    for (const char* key : {"HORZ_CUTOFF", "HORZ_PERCENT", "HORZ_MAP_UNITS_DIST", "VERT_CUTOFF", "TILT", "WARP",
                            "IDWL_ANGLE", "IDWL_STARTING_ANGLE", "ENVELOPE", "CONSTRAIN", "G_EQUALS_COLOR",
                            "HIGH_FIDELITY", "FULLY_RANDOM"})
        EXPECT_EQ(ini.ReadString("MOD", key, "<absent>"), "0") << key;
    EXPECT_EQ(ini.ReadString("MOD", "WARPING_GRID", "<absent>"), "");
    EXPECT_EQ(ini.ReadString("DECLUSTER_XYZG", "ACTIVE", "<absent>"), "0");
    EXPECT_EQ(ini.ReadString("STRATABOUND", "SUBFACE_BUFFER_SIZE", "<absent>"), "0");
    EXPECT_EQ(ini.ReadString("NULL", "UNDEFINED_G_VALUE", "<absent>"), "0");
    EXPECT_EQ(ini.ReadString("TREND_SOLID", "ORDER", "<absent>"), "0");
    EXPECT_FALSE(ini.ValueExists("MOD", "IDW_CONC_MINOFFSET"));  // only with IDW_CONC_USE_MINOFFSET
    EXPECT_FALSE(ini.ValueExists("MOD", "FAULTED"));  // no command is faulted without the catalogue's rule
    EXPECT_FALSE(ini.ValueExists("LITHOMOD", "LITH_ALGORITHM"));

    // A lithology command reads its algorithm from LITHOMOD, default 0.
    ModOps.Load(438);
    // A new snapshot is needed, since the one above was taken before this Load and cannot hold the
    // LITHOMOD key.
    EXPECT_EQ(Saved().ReadString("LITHOMOD", "LITH_ALGORITHM", ""), "0");

    PerimOps.Load();
    SmoothOps.Load(1);
    const TMemIniFile after = Saved();
    EXPECT_EQ(after.ReadString("PROFILE_OPTIONS", "RIGHT_TICK_SIZE", "<absent>"), "0");
    // Two smoothing keys are created with values other than 0: filter type 1 and, for a command
    // that is not lithology, method 2. The method key depends on the command, so LITHOLOGY_METHOD
    // must stay absent after Load(1).
    EXPECT_EQ(after.ReadString("SOLID_SMOOTH", "FILTER_TYPE", ""), "1");
    EXPECT_EQ(after.ReadString("SOLID_SMOOTH", "NON_LITHOLOGY_METHOD", ""), "2");
    EXPECT_FALSE(after.ValueExists("SOLID_SMOOTH", "LITHOLOGY_METHOD"));
}

TEST_F(SolidOptions, GroupsThatDoNotApplyAreNeitherReadNorCreated)
{
    // Each flag is stored as 1, so a false in the record can only mean that the group was skipped,
    // not that the project had it switched off.
    Open_Project("[MOD]\nADD_POINTS=1\nG_EQUALS_COLOR=1\nLOGARITHMIC=1\nHORZ_CUTOFF=1\nTILT=1\n");
    ModOps.Load(149);  // colour modelling
    EXPECT_FALSE(ModOps.Add_Points);
    EXPECT_FALSE(ModOps.G_Equals_Color);
    EXPECT_FALSE(ModOps.Logarithmic);
    EXPECT_TRUE(ModOps.Cutoff_Horizontal);
    EXPECT_TRUE(ModOps.Tilt);
    const TMemIniFile ini = Saved();
    // These keys are missing from the text above. Their continued absence shows that a skipped
    // group is not created with defaults either.
    for (const char* key : {"GRADATIONAL_FILTER", "HIGH_FIDELITY", "POLYENHANCE"})
        EXPECT_FALSE(ini.ValueExists("MOD", key)) << key;
    // Their companion keys are still read.
    EXPECT_TRUE(ini.ValueExists("SOLID_FADE", "PREFILTER"));
    EXPECT_TRUE(ini.ValueExists("POLYENHANCE", "ORDER"));

    // Generic commands never add points; they do read the other two.
    ModOps.Load(1);
    EXPECT_FALSE(ModOps.Add_Points);
    EXPECT_TRUE(ModOps.G_Equals_Color);
    EXPECT_TRUE(ModOps.Logarithmic);
}

TEST_F(SolidOptions, DerivedValues)
{
    // Each stored value here is a code, a percentage or a mode that Load turns into a usable
    // number; the extents and spacings set below are the basis for the percentages.
    Open_Project("[MOD]\nIDW_HOR_INCREMENT=7\nIDW_VERT_INCREMENT=-1\nIDW_SEARCH_RADIUS_MODE=1\n"
                 "IDW_SEARCH_RADIUS_PERCENT=50\nIDW_CONC_USE_MINOFFSET=1\nIDW_CONC_MINOFFSET=2.5\nHORZ_CUTOFF=1\n"
                 "HORZ_PERCENT=1\nHORZ_PERCENT_DIST=10\nVERT_CUTOFF=1\nVERT_MAP_UNITS_DIST=3\nIDWL_ANGLE=16\n"
                 "[NULL]\nSET_UNDEFINED_TO_NULL=1\nUNDEFINED_G_VALUE=5\n"
                 "[DECLUSTER_XYZG]\nHORIZONTAL_RESOLUTION=50\nVERTICAL_RESOLUTION=20\n");
    // Extents of 300 by 400 give a plan diagonal of sqrt(90000 + 160000) = 500, and Z runs over
    // 120. They must be set before Load, which computes the distances from them.
    Project->X.Min = 0;
    Project->X.Max = 300;
    Project->Y.Min = 0;
    Project->Y.Max = 400;
    Project->Z.Min = -10;
    Project->Z.Max = 110;
    Project->X.Spacing = 4;
    Project->Z.Spacing = 5;
    ModOps.Load(1);
    // Codes 7 and -1 both come out as 90 degrees, so an unexpected code still yields a usable
    // increment.
    EXPECT_EQ(ModOps.IDW_Search_Bearing_Increment, 90);
    EXPECT_EQ(ModOps.IDW_Search_Inclination_Increment, 90);
    EXPECT_DOUBLE_EQ(ModOps.IDW_Max_Radius, Project->Size(Size_3D) / 2);
    EXPECT_DOUBLE_EQ(ModOps.IDW_MinOffset, 2.5);
    EXPECT_DOUBLE_EQ(ModOps.Cutoff_Horizontal_Distance, 50);  // 10 % of the 500 diagonal
    EXPECT_DOUBLE_EQ(ModOps.Cutoff_Horizontal_Distance_Squared, 2500);
    // VERT_PERCENT is not set, so the distance is taken in map units as stored: 3, squared 9. The
    // squares are kept beside the distances and must change with them.
    EXPECT_DOUBLE_EQ(ModOps.Cutoff_Vertical_Distance, 3);
    EXPECT_DOUBLE_EQ(ModOps.Cutoff_Vertical_Distance_Squared, 9);
    // SET_UNDEFINED_TO_NULL wins over the stored 5, and the null value -1e27 is used.
    EXPECT_EQ(ModOps.Undefined_G_Value, -1e27);
    // The resolutions are percentages of the node spacing: 50 % of 4 is 2 horizontally, and 20 %
    // of 5 is 1 vertically.
    EXPECT_DOUBLE_EQ(ModOps.Decluster_Horizontal_Resolution, 2);
    EXPECT_DOUBLE_EQ(ModOps.Decluster_Vertical_Resolution, 1);
    EXPECT_EQ(ModOps.IDWL_Sectors, 72);
    EXPECT_FALSE(Saved().ValueExists("MOD", "IDW_SEARCH_RADIUS_DISTANCE"));

    // An unknown sector code leaves the count as it was; the vertical cutoff in per cent of the
    // project's Z range.
    Write_Opt_Int(nullptr, "MOD", "IDWL_ANGLE", 17);
    // Switching to per cent makes the map-unit value 3 irrelevant: 25 % of the Z range of 120
    // gives 30.
    Write_Opt_Bool(nullptr, "MOD", "VERT_PERCENT", true);
    Write_Opt_Double(nullptr, "MOD", "VERT_PERCENT_DIST", 25);
    ModOps.Load(1);
    EXPECT_EQ(ModOps.IDWL_Sectors, 72);
    EXPECT_DOUBLE_EQ(ModOps.Cutoff_Vertical_Distance, 30);
}

// Faulting needs both the project's FAULTED flag and a rule that accepts the command. The flag
// stays 1 throughout; only the rule and the command change, from no rule at all, to a rule
// refusing command 1, to the same rule accepting 846.
TEST_F(SolidOptions, FaultedOnlyWhereTheCommandAllowsIt)
{
    Open_Project("[MOD]\nFAULTED=1\n");
    ModOps.Load(1);
    EXPECT_FALSE(ModOps.Faulted);
    Set_Faulted_Solids_Rule([](int c) { return c == 846; });
    ModOps.Load(1);
    EXPECT_FALSE(ModOps.Faulted);
    ModOps.Load(846);
    EXPECT_TRUE(ModOps.Faulted);
}

// Follows one record through Load, reset, Save and a second Load. The values Load creates in an
// empty project differ from those of Initialize_To_Defaults: a cylinder with method 2 and no
// iterations against a 1 by 1 box with method 1 and one iteration.
TEST_F(SolidOptions, SmoothingRecord)
{
    Open_Project("");
    SmoothOps.Load(1);
    EXPECT_EQ(SmoothOps.SmType, sfCylinder);
    EXPECT_EQ(SmoothOps.Method, 2);
    EXPECT_EQ(SmoothOps.Iterations, 0);
    EXPECT_EQ(SmoothOps.Radius, 0);
    EXPECT_FALSE(SmoothOps.Active);

    SmoothOps.Initialize_To_Defaults();
    EXPECT_EQ(SmoothOps.SmType, sfBox);
    EXPECT_EQ(SmoothOps.Box_Width, 1);
    EXPECT_EQ(SmoothOps.Box_Height, 1);
    EXPECT_EQ(SmoothOps.Method, 1);
    EXPECT_EQ(SmoothOps.Iterations, 1);
    EXPECT_TRUE(SmoothOps.All);
    EXPECT_TRUE(SmoothOps.Smooth_Last);

    // Save records one line per key in its order, ACTIVE left out; a lithology command writes
    // LITHOLOGY_METHOD.
    SmoothOps.Radius = 2.5;
    // Save writes the settings and also appends script lines of the form section, key, value. The
    // checks at fixed positions pin the order of the keys, so inserting one moves the later lines.
    TScript_List lines;
    SmoothOps.Save(438, &lines);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines.front(), "SOLID_SMOOTH FILTER_TYPE 0");
    EXPECT_EQ(lines[5], "SOLID_SMOOTH RADIUS 2.5");
    EXPECT_EQ(lines[9], "SOLID_SMOOTH LITHOLOGY_METHOD 1");
    EXPECT_EQ(lines.back(), "SOLID_SMOOTH SMOOTH_LAST 1");
    // A separate record has to get its values from the settings, which proves that Save stored
    // them and did not just list them. Radius 2.5 is the telling one, as no default produces it.
    TSmoothOps back;
    back.Load(438);
    EXPECT_EQ(back.SmType, sfBox);
    EXPECT_EQ(back.Radius, 2.5);
    EXPECT_EQ(back.Method, 1);
    EXPECT_FALSE(back.Active);  // created with false, never saved
}
