#pragma once
// The names of the 256 character codes (the Windows-1252 set above 127) that the delimiter
// controls of option pages show: "Horizontal Tab" for 9, "Comma" for 44. A name may list
// several names joined by " / " ("Period / Decimal / Dot / Full Stop").

#include <string>

// The name of code 0..255; empty for any other code.
std::string Pick_Character_Name(int Code);
// What a delimiter panel shows: the name, or for a name holding "/" the part before the first
// "/" followed by a blank and the character in double quotes (Period  ".").
std::string Delimiter_Caption(int Code);
