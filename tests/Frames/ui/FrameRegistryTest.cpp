// The frame types' names and the frame-class registry: what a type maps to, and the
// registrations that are programming errors.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Base_Frame.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>

// Checks the fixed numbering of the frame types, the class name derived from each type, and the
// registry that ties a type to the function making its frame. The registry accepts a class only
// under the name derived for its type, so the name tests are the ground for the registration
// tests. It is shared by the whole process, which is why the fixture removes what its tests
// register.
TEST(FrameTypes, FixedOrdinalsAndNames)
{
    EXPECT_EQ(Frame_Type_Count, 779);
    EXPECT_EQ(Manifold_Count, 69);
    const std::pair<int, const char*> fixed[] = {{0, "F_Add_3D"},          {129, "F_Empty"},  {389, "F_Manifold"},
                                                 {406, "F_More_Info"},     {408, "F_Mother"}, {409, "F_Mother_SubFrame"},
                                                 {778, "F_Universal_Input"}};
    for (const auto& [ordinal, name] : fixed) {
        EXPECT_EQ(Frame_Type_Name(ordinal), name);
        TFrame_Type t;
        ASSERT_TRUE(Frame_Type_Of_Name(name, t));
        EXPECT_EQ(static_cast<int>(t), ordinal);
    }
    EXPECT_EQ(Frame_Type_Name(F_TY_Col_Abs), "F_TY_Col_Abs");
    EXPECT_EQ(Frame_Type_Name(779), "F_779");
    EXPECT_EQ(Manifold_Name(M_Grid_Create), "M_Grid_Create");
    TManifold m;
    EXPECT_FALSE(Manifold_Of_Name("M_Nothing", m));
}

TEST(FrameTypes, ClassNamesFollowTheRuleAndItsExceptions)
{
    // The rule drops the F_ and puts T before and _Frame after the rest: F_Add_3D gives
    // TAdd_3D_Frame.
    EXPECT_EQ(Frame_Class_Name_Of(F_Add_3D), "TAdd_3D_Frame");
    EXPECT_EQ(Frame_Class_Name_Of(F_Manifold), "TManifold_Frame");
    EXPECT_EQ(Frame_Class_Name_Of(F_Mother), "TMother_Frame");
    // An exception: the rule would give TMother_SubFrame_Frame.
    EXPECT_EQ(Frame_Class_Name_Of(F_Mother_SubFrame), "TMother_SubFrame");
    EXPECT_EQ(Frame_Class_Name_Of(F_Copy_File), "TCopyFile");
    EXPECT_EQ(Frame_Class_Name_Of(F_Grid_2_Stereonet), "TStereo_Frame");
    EXPECT_EQ(Frame_Class_Name_Of(F_Logs_2_Stereonet), "TStereo_Frame");
    // An empty name means that no class makes this type; a number outside the enumeration gives
    // the same answer.
    EXPECT_EQ(Frame_Class_Name_Of(F_More_Info), "");
    EXPECT_EQ(Frame_Class_Name_Of(-1), "");
}

class FrameRegistry : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Runs for all three types after each test, though no test registers them all, so removing
        // an absent one has to be harmless.
        Unregister_Frame_Class(F_Grid_2_Stereonet);
        Unregister_Frame_Class(F_Logs_2_Stereonet);
        Unregister_Frame_Class(F_Add_3D);
    }
    // The same placeholder frame serves for any type, because these tests look at names and not at
    // the frames made.
    static TFrame_Maker Maker()
    {
        return [](QWidget* Owner) -> TBase_Frame* { return new TUnbuilt_Frame(Owner); };
    }
};

TEST_F(FrameRegistry, AnswersNoneForTypesNobodyRegistered)
{
    // A lookup answers null and does not throw, whether the type is merely unregistered, has no
    // class, or lies outside the range.
    EXPECT_EQ(Frame_Class_Of(F_Add_3D), nullptr);
    EXPECT_EQ(Frame_Class_Of(F_More_Info), nullptr);
    EXPECT_EQ(Frame_Class_Of(-1), nullptr);
    EXPECT_EQ(Frame_Class_Of(779), nullptr);
    EXPECT_EQ(Frame_Class_Of(65535), nullptr);
    Register_Frame_Class(F_Add_3D, "TAdd_3D_Frame", Maker());
    ASSERT_NE(Frame_Class_Of(F_Add_3D), nullptr);
    EXPECT_EQ(Frame_Class_Of(F_Add_3D)->Class_Name, "TAdd_3D_Frame");
}

TEST_F(FrameRegistry, TwoStereonetTypesShareOneClass)
{
    Register_Frame_Class(F_Grid_2_Stereonet, "TStereo_Frame", Maker());
    Register_Frame_Class(F_Logs_2_Stereonet, "TStereo_Frame", Maker());
    // Each type keeps its own entry; only the class name is shared.
    EXPECT_EQ(Frame_Class_Of(F_Grid_2_Stereonet)->Class_Name, Frame_Class_Of(F_Logs_2_Stereonet)->Class_Name);
}

TEST_F(FrameRegistry, RefusesProgrammingErrorsNamingTheType)
{
    // Tries a registration that must fail and looks for part of the message. An exception of
    // another type is not caught here and fails the test.
    const auto refused = [](int type, const std::string& name, const std::string& part) {
        try {
            Register_Frame_Class(type, name, [](QWidget* Owner) -> TBase_Frame* { return new TUnbuilt_Frame(Owner); });
            ADD_FAILURE() << "registered " << type;
        } catch (const EInvalidOperation& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    };
    refused(F_More_Info, "TMore_Info_Frame", "F_More_Info (406) has no frame class");
    refused(779, "TX_Frame", "(779) is outside the enumeration");
    refused(-3, "TX_Frame", "(-3) is outside the enumeration");
    // Only one underscore is missing, yet the name must match the derived one exactly.
    refused(F_Add_3D, "TAdd3D_Frame", "F_Add_3D (0) is made by TAdd_3D_Frame");
    // The same class again changes nothing; the table keeps one class per type.
    Register_Frame_Class(F_Add_3D, "TAdd_3D_Frame", Maker());
    Register_Frame_Class(F_Add_3D, "TAdd_3D_Frame", Maker());
    const auto types = Registered_Frame_Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), F_Add_3D), 1);
}
