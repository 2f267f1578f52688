#pragma once
// The principal meridians of the Public Land Survey System (their number is also their BLM
// number) and their captions. The State Plane zone table and the zone captions are core's
// (SPC_Zones, SPC_Zone_Caption, UTM_Zone_Caption in CoordServices.h); the datum caption comes
// from the datum file through Datum_Index_Caption.
//
// Townships and ranges are signed: negative south or west.

#include <string>
#include <vector>

struct TPrincipal_Meridian_Row {
    int Number;
    const char* Name;
    int Year;
    int Townships;      // count of townships surveyed from it
    int South_Township; // southernmost .. northernmost township
    int North_Township;
    int West_Range;     // westernmost .. easternmost range
    int East_Range;
};
// 51 rows: meridians 1 to 48 and 91 to 93.
extern const std::vector<TPrincipal_Meridian_Row> Principal_Meridians;

const TPrincipal_Meridian_Row* Find_Principal_Meridian(int Number);
// The meridians for which the program has land-grid data.
bool Meridian_Has_Land_Grid(int Number);

// Unknown: "Set Meridian". Plain: "Meridian = 6th Principal". Verbose: "Meridian = Wind River
// (1875) 121 Townships. BLM #34. R6W-R6E, T2S-T9N".
std::string Principal_Meridian_Caption(int Number, bool Verbose);
