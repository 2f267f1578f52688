#pragma once
// Small text helpers shared by the readers of settings lines, option texts and files.
// Case mapping of the plain helpers is ASCII only, which is what codes, keys and unit names need.

#include <string>
#include <string_view>

// Leading and trailing characters <= ' ' removed.
std::string Trim(std::string_view text);
std::string Trim_Left(std::string_view text);
std::string Trim_Right(std::string_view text);
std::string Upper_Case(std::string_view text);
std::string Lower_Case(std::string_view text);
bool Same_Text(std::string_view a, std::string_view b);
bool Starts_With_Text(std::string_view text, std::string_view prefix);
// Every occurrence of from replaced by to (nothing when from is empty).
std::string Replace_All(std::string_view text, std::string_view from, std::string_view to);
// Position of needle in text ignoring ASCII case, or npos.
std::size_t Find_Text(std::string_view text, std::string_view needle, std::size_t from = 0);
// Number of Unicode characters of a UTF-8 text.
std::size_t Utf8_Length(std::string_view text);
