// Save, override and restore of the GRIDDING options around a limiting grid.

#include "modelling/Gridding_Backup.h"

#include "settings/Settings.h"

// The one shared copy of the saved values. Save and restore must pair up without nesting: a second
// save before the restore would record the fixed set as if it were the user's.
TGridding_Backup Gridding_Backup;

namespace {

// One row ties an option's section and key to the member that keeps its saved value and to the
// value forced during the override. Saving, overriding and restoring all loop over the same table,
// so a row added here takes part in all three.
struct TSwitch {
    const char* Section;
    const char* Key;
    bool TGridding_Backup::* Field;
    bool Fixed;
};

constexpr TSwitch Switches[] = {
    {"GRIDDING", "SECTOR_SEARCH", &TGridding_Backup::Sector_Search, false},
    {"GRIDDING", "CONCENTRATE", &TGridding_Backup::Concentrate, false},
    {"GRIDDING", "FAULTED", &TGridding_Backup::Faulted, false},
    {"DECLUSTER_XYZ", "ACTIVE", &TGridding_Backup::Decluster, false},
    {"GRIDDING", "LOGARITHMIC", &TGridding_Backup::Logarithmic, false},
    {"GRIDDING", "HIGH_FIDELITY", &TGridding_Backup::High_Fidelity, true},
    {"GRIDDING", "POLYENHANCE", &TGridding_Backup::Polyenhance, false},
    {"GRIDDING", "DENSIFY", &TGridding_Backup::Densify, false},
    {"GRIDDING", "MAX_DISTANCE_FILTER", &TGridding_Backup::Max_Distance_Filter, false},
    {"MOD", "POLYGON_FILTER", &TGridding_Backup::Polygon_Filter, false},
    {"GRIDDING", "Z_EQUALS_COLOR", &TGridding_Backup::Z_Equals_Color, false},
    {"GRIDDING", "SMOOTH", &TGridding_Backup::Smooth, false},
};

}  // namespace

void TGridding_Backup::Save_And_Override()
{
    Method = Read_Opt_Int("GRIDDING", "METHOD", 0);
    Inverse_Exponent = Read_Opt_Float("GRIDDING", "INVERSE_EXPONENT", 0);
    Inverse_Points = Read_Opt_Int("GRIDDING", "INVERSE_POINTS", 0);
    // Every read is finished before the first write below, so the members hold the user's settings
    // and not the overrides.
    for (const TSwitch& s : Switches) this->*s.Field = Read_Opt_Bool(s.Section, s.Key, false);
    Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 2);
    Write_Opt_Double(nullptr, "GRIDDING", "INVERSE_EXPONENT", 2);
    Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_POINTS", 8);
    for (const TSwitch& s : Switches) Write_Opt_Bool(nullptr, s.Section, s.Key, s.Fixed);
}

void TGridding_Backup::Restore() const
{
    Write_Opt_Int(nullptr, "GRIDDING", "METHOD", Method);
    Write_Opt_Double(nullptr, "GRIDDING", "INVERSE_EXPONENT", Inverse_Exponent);
    Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_POINTS", Inverse_Points);
    // Writes whatever the members hold; without an earlier save these are the zeros and false of
    // their initializers.
    for (const TSwitch& s : Switches) Write_Opt_Bool(nullptr, s.Section, s.Key, this->*s.Field);
}
