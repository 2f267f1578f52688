#pragma once
// The unit families of the column setup: which units each family's page offers, which family
// a column type shows, and the per-family unit that a column gets when its type is switched to
// that family. A unit belongs to a family exactly when the family's page lists it (so US
// survey feet is no linear default, and the degree text forms no coordinate default).

#include "core/VnUnits.h"

#include <array>
#include <vector>

class TSuperGrid;

enum TUnit_Family { ufNone = -1, ufXY = 0, ufLinear, ufArea, ufDensity, ufMass, ufTransmissivity, ufVolume };
inline constexpr int Unit_Family_Count = 7;

// The family's units in ascending code order.
const std::vector<TVN_Units>& Family_Units(TUnit_Family family);
// The first family, in the order XY, linear, area, density, mass, transmissivity, volume,
// that lists the unit; ufNone when none does.
TUnit_Family Family_Of_Unit(TVN_Units unit);
// The family whose page a column type shows (ufNone for types without units).
TUnit_Family Family_Of_Type(int column_type);
// "Coordinate Units", "Linear Units" ...
const char* Family_Caption(TUnit_Family family);

struct TUnit_Defaults {
    TUnit_Defaults();
    // Back to XY_LCS_Meters, Linear_Meters, Area_Square_Meters,
    // Density_Grams_Per_Cubic_Centimeter, Mass_Kilograms,
    // Transmissivity_Gallons_Per_Day_Per_Foot, Volume_Cubic_Meters.
    void Reset();
    // The unit becomes its family's default; a unit of no family changes nothing.
    void Set_Unit_Default(TVN_Units unit);
    // From the last column down to column 1: the leftmost column with a unit of a family
    // sets that family's default.
    void Update_From(const TSuperGrid& grid);
    TVN_Units Of(TUnit_Family family) const { return family == ufNone ? Units_Undefined : Units[family]; }

    std::array<TVN_Units, Unit_Family_Count> Units{};
};
