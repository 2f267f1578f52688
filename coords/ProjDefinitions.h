#pragma once
// PROJ definition texts: blank-separated parameters "+key=value" or "+flag", or an authority
// reference such as "EPSG:26913". The resolved form that goes to PROJ (init references
// expanded, "no_defs" and every '+' removed) comes from core's Resolve_Proj_Init, which reads
// init files through the lookup that Register_Coordinate_Services installs.
//
// Keys are matched as whole keys without regard to case: "units" never matches inside
// "vunits". Numbers are written and compared in the invariant format ('.' decimals), never in
// the user's locale, so the same system always has the same text.

#include <string>
#include <vector>

// Position of the first whole key (its first character, after any '+'), or npos.
std::size_t Find_Proj_Key(const std::string& def, const std::string& Key);

// True when the key is present; Value is the text after its '=' up to the next blank (any
// further '=' skipped), empty for a flag.
bool Get_Proj_Param(const std::string& def, const std::string& Key, std::string& Value);
// Present with another value (compared without case): the value is replaced, or with an empty
// Value the whole parameter is deleted (except at the very start of the text, where "key="
// stays). Same value: no change. Absent: " +key=Value" (or " +key" for an empty Value) is
// appended. The result is trimmed.
void Set_Proj_Param(std::string& def, const std::string& Key, const std::string& Value);
// A number, written in the invariant format.
void Set_Proj_Param(std::string& def, const std::string& Key, double Value);
// Deletes the first parameter with that key (with its '+') through the blank after it.
void Remove_Proj_Param(std::string& def, const std::string& Key);

// "name=value" lines, "name=" for a flag; a title may contain blanks.
void Proj_String_To_List(const std::string& def, std::vector<std::string>& List);
// "+name=value +flag ..." trimmed.
std::string Proj_List_To_String(const std::vector<std::string>& List);
// Names replaced by their labels and values by their table names for display; "no_defs"
// dropped; " North" added to the zone when there is no "south".
void Label_Proj_List(std::vector<std::string>& List);

// Two numbers (invariant format) equal within 1e-7, otherwise texts equal without case.
bool Proj_Values_Equal(const std::string& A, const std::string& B);
// Every parameter of DefA (except "type" and "no_defs"), flags included, is in DefB with an
// equal value; DefB's extra parameters do not count.
bool Proj_Params_Match(const std::string& DefA, const std::string& DefB);

// The description of the "proj" value ("Transverse Mercator"), or the "init" value when there
// is no "proj"; empty otherwise.
std::string Proj_Projection_Name(const std::string& def);
// One line: "NAD83 / UTM zone 13N - NAD83" (Verbose with table names and long words).
std::string Proj_Summary_Text(const std::string& def, bool Verbose);
