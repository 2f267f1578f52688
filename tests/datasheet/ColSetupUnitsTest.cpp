// The unit families of the column setup and their per-family defaults.

#include "datasheet/Col_Setup_Units.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

// Checks which unit codes each family lists, which family a unit or column type belongs to, and
// how a set of per-family defaults changes. The first test compares lists and captions from a
// table. The second follows one TUnit_Defaults object through its starting values, a direct change
// and an update from a grid's columns, so its steps depend on their order.
class ColSetupUnits : public Datasheet_Env {};

TEST_F(ColSetupUnits, FamiliesListTheirPagesUnits)
{
    struct Case {
        TUnit_Family family;
        std::vector<int> codes;
        const char* caption;
    };
    const Case cases[] = {
        {ufXY, {40, 46, 47, 48, 49, 50, 51, 53}, "Coordinate Units"},
        {ufLinear, {16, 17, 18, 20, 21, 22, 23, 24}, "Linear Units"},
        {ufArea, {1, 2, 3, 4, 5, 6, 7}, "Area Units"},
        {ufDensity, {0, 8, 9, 10, 11, 12, 13, 14, 15}, "Density Units"},
        {ufMass, {25, 26, 27, 28, 29}, "Mass Units"},
        {ufTransmissivity, {30, 31}, "Transmissivity Units"},
        {ufVolume, {32, 33, 34, 35, 36, 37, 38, 39}, "Volume Units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        std::vector<int> codes;
        for (TVN_Units u : Family_Units(c.family)) codes.push_back(u);
        EXPECT_EQ(codes, c.codes);
        EXPECT_STREQ(Family_Caption(c.family), c.caption);
    }
    EXPECT_EQ(Family_Of_Unit(Linear_US_Feet), ufNone) << "US survey feet is no linear default";
    // These codes fall in the gaps of the coordinate list, which runs 40, 46 to 51 and 53, so a
    // family test by range would wrongly take them in.
    for (int u : {41, 42, 43, 44, 45, 52}) EXPECT_EQ(Family_Of_Unit(static_cast<TVN_Units>(u)), ufNone) << u;
    EXPECT_EQ(Family_Of_Type(ctZVALUE), ufLinear);
    EXPECT_EQ(Family_Of_Type(ctXY), ufXY);
    EXPECT_EQ(Family_Of_Type(ctPICKLIST), ufNone);
}

TEST_F(ColSetupUnits, DefaultsStartFromTheTableAndFollowTheLeftmostColumn)
{
    TUnit_Defaults d;
    EXPECT_EQ(d.Of(ufXY), XY_LCS_Meters);
    EXPECT_EQ(d.Of(ufLinear), Linear_Meters);
    EXPECT_EQ(d.Of(ufArea), Area_Square_Meters);
    EXPECT_EQ(d.Of(ufDensity), Density_Grams_Per_Cubic_Centimeter);
    EXPECT_EQ(d.Of(ufMass), Mass_Kilograms);
    EXPECT_EQ(d.Of(ufTransmissivity), Transmissivity_Gallons_Per_Day_Per_Foot);
    EXPECT_EQ(d.Of(ufVolume), Volume_Cubic_Meters);

    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(5, "A", ctZVALUE, Linear_Feet, taLeftJustify);
    g.Define_Column(3, "B", ctZVALUE, Linear_Meters, taLeftJustify);
    g.Define_Column(4, "C", ctXY, XY_UTM_Feet, taLeftJustify);
    g.Define_Column(6, "D", ctZVALUE, Linear_US_Feet, taLeftJustify);
    // Kilometers is set first so that the update has something to replace. Column 3 (meters) then
    // beats column 5 (feet) although it was defined later, so position decides and not the order
    // of definition.
    d.Set_Unit_Default(Linear_Kilometers);
    d.Update_From(g);
    EXPECT_EQ(d.Of(ufLinear), Linear_Meters) << "the leftmost linear column wins";
    EXPECT_EQ(d.Of(ufXY), XY_UTM_Feet);
    d.Set_Unit_Default(Units_Undefined);
    EXPECT_EQ(d.Of(ufDensity), Units_Undefined) << "Undefined is a density unit";
}
