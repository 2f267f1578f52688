#pragma once
// Number reading for the per-row and per-line paths of the readers: plain numbers are read in
// place without allocating; anything else (letters, separators, fractions) is left to the
// full parsers of core.

#include <string_view>

// Without leading and trailing characters <= ' '.
std::string_view Trim_View(std::string_view s);
// [+-]digits[<dec>digits][(e|E)[+-]digits] and nothing else (the exponent only when allowed).
bool Plain_Number(std::string_view text, char dec, bool allow_exponent, double& value);
// A text-file field as Parse_Float_Code reads it in the user's format (trailing E/N dropped,
// S/W negative, thousands separators removed); false when it does not parse.
bool Parse_Text_Field(std::string_view field, double& value);
