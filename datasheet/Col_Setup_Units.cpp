/*
 * Holds the unit table of the column setup and the lookups built on it. One static table lists the
 * units of each family; the reverse lookup searches that table, so the two directions cannot
 * disagree. The defaults keep one unit per family in an array indexed by the family's enumerator,
 * and scanning a grid feeds each column's unit through the reverse lookup into that array. The
 * order of the table, the enumerators and the reset list must therefore stay the same.
 */
#include "datasheet/Col_Setup_Units.h"

#include "datasheet/SuperGrid_Core.h"

namespace {

// Both ends are included. The walk goes by numeric code, so an enumerator inserted between first
// and last joins the family by itself.
std::vector<TVN_Units> Range(int first, int last)
{
    std::vector<TVN_Units> out;
    for (int u = first; u <= last; ++u) out.push_back(static_cast<TVN_Units>(u));
    return out;
}

}  // namespace

const std::vector<TVN_Units>& Family_Units(TUnit_Family family)
{
    static const std::array<std::vector<TVN_Units>, Unit_Family_Count> units = {
        std::vector<TVN_Units>{XY_DD, XY_LCS_Feet, XY_LCS_Meters, XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet,
                               XY_UTM_Meters, XY_Custom},
        std::vector<TVN_Units>{Linear_Centimeters, Linear_Degrees, Linear_Feet, Linear_Inches, Linear_Kilometers,
                               Linear_Meters, Linear_Miles, Linear_Yards},
        Range(Area_Acres, Area_Square_Yards),
        [] {
            // Density alone offers the undefined unit, so Family_Of_Unit(Units_Undefined) answers
            // ufDensity and not ufNone.
            std::vector<TVN_Units> d{Units_Undefined};
            for (TVN_Units u : Range(Density_Grams_Per_Cubic_Centimeter, Density_Tonnes_Per_Cubic_Meter)) d.push_back(u);
            return d;
        }(),
        Range(Mass_Kilograms, Mass_Tonnes),
        Range(Transmissivity_Gallons_Per_Day_Per_Foot, Transmissivity_Square_Meters_Per_Day),
        Range(Volume_Acre_Feet, Volume_Liters),
    };
    static const std::vector<TVN_Units> none;
    // ufNone is -1 and would index outside the array, hence the separate empty list. Both lists
    // are static, so the returned reference stays valid.
    return family == ufNone ? none : units[static_cast<std::size_t>(family)];
}

TUnit_Family Family_Of_Unit(TVN_Units unit)
{
    for (int f = 0; f < Unit_Family_Count; ++f)
        for (TVN_Units u : Family_Units(static_cast<TUnit_Family>(f)))
            if (u == unit) return static_cast<TUnit_Family>(f);
    return ufNone;
}

TUnit_Family Family_Of_Type(int column_type)
{
    switch (column_type) {
    case ctXY: return ufXY;
    case ctZVALUE: return ufLinear;
    case ctAREA: return ufArea;
    case ctDENSITY: return ufDensity;
    case ctMASS: return ufMass;
    case ctTRANSMISSIVITY: return ufTransmissivity;
    case ctVOLUME: return ufVolume;
    default: return ufNone;
    }
}

const char* Family_Caption(TUnit_Family family)
{
    switch (family) {
    case ufXY: return "Coordinate Units";
    case ufLinear: return "Linear Units";
    case ufArea: return "Area Units";
    case ufDensity: return "Density Units";
    case ufMass: return "Mass Units";
    case ufTransmissivity: return "Transmissivity Units";
    case ufVolume: return "Volume Units";
    default: return "";
    }
}

TUnit_Defaults::TUnit_Defaults() { Reset(); }

void TUnit_Defaults::Reset()
{
    Units = {XY_LCS_Meters,      Linear_Meters, Area_Square_Meters, Density_Grams_Per_Cubic_Centimeter,
             Mass_Kilograms,     Transmissivity_Gallons_Per_Day_Per_Foot, Volume_Cubic_Meters};
}

void TUnit_Defaults::Set_Unit_Default(TVN_Units unit)
{
    const TUnit_Family f = Family_Of_Unit(unit);
    if (f != ufNone) Units[static_cast<std::size_t>(f)] = unit;
}

void TUnit_Defaults::Update_From(const TSuperGrid& grid)
{
    // Later writes win, so running leftwards lets the leftmost column decide: feet in column 2 and
    // meters in column 5 leave feet. Column 0 is not read.
    for (int c = grid.ColCount() - 1; c >= 1; --c) {
        const TVN_Units u = grid.ColUnit[static_cast<std::size_t>(c)];
        // Without this test a column with no unit would overwrite the density default, since the
        // undefined unit is listed in that family.
        if (u != Units_Undefined) Set_Unit_Default(u);
    }
}
