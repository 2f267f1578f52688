#pragma once
// Small text helpers shared by the readers of settings lines, option texts and files.
// Case mapping of the plain helpers is ASCII only, which is what codes, keys and unit names need.

#include <cstdint>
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
// The first n characters (not bytes) of a UTF-8 text.
std::string Utf8_Head(std::string_view text, std::size_t n);
// The longest start of a UTF-8 text that has at most n bytes and splits no character.
std::string Utf8_Head_Bytes(std::string_view text, std::size_t n);

// ---- tokens ----
// The text before the first sep, removed from text together with the separator; without a
// separator the whole text, and text becomes empty.
std::string Cut_Token(std::string& text, char sep);
int Pop_Int_Token(std::string& text, char sep);
double Pop_Float_Token(std::string& text, char sep);
// True when the token begins with 1, O, T or Y (any case), except "Off".
bool Pop_Bool_Token(std::string& text, char sep);
// Like Cut_Token, skipping leading white space for a blank separator and removing the
// double quotes around a quoted token ("" inside becomes ").
std::string Pop_Token(std::string& text, char sep);
// The token from the 1-based position pos to the next sep; pos moves behind the separator.
std::string Next_Token(const std::string& text, int& pos, char sep);
// "Data Source=x.db;User=a", "Data Source", ';' -> "x.db": one character after the key is
// skipped; empty when the key does not occur.
std::string Value_After_Key(const std::string& text, const std::string& key, char terminator);
int Count_Tab_Fields(const std::string& text);

// ---- small text helpers ----
// "Name .... " exactly width characters; a text too long is cut to width - 1 and a blank.
std::string Pad_With_Dots(const std::string& text, int width);
std::string Quote_Text(const std::string& text);
std::string XML_Escape(const std::string& text);
// Lower case with the first letter and every letter after one of " *,-./;=_" in upper case.
std::string Title_Case(const std::string& text);
std::string Control_Chars_To_Blanks(const std::string& text);
std::string Random_Suffix_Name(const std::string& name);
// Letters, digits and '_' kept; ten random letters when nothing is left.
std::string Make_Identifier(const std::string& text);
// Starts at the first letter or '_' ("_" when there is none); digits, '_' and the characters
// of extra follow. "12abc" -> "abc", "123" -> "_123".
std::string Make_Identifier_Ex(const std::string& text, const std::string& extra);
// "Kelley Bushing (KB)"; an unknown code comes back upper-cased.
std::string Elevation_Reference_Caption(const std::string& code);
// The program carries no string resources on this platform: always empty.
std::string Load_String_Resource(int id);
// Key codes of the grid editors (Windows virtual-key numbering: '0'-'9', 'A'-'Z', numeric pad
// 96-105, punctuation 186-223).
bool Is_Text_Entry_Key(int key, bool extended);
bool Is_Digit_Key(int key);
inline void Debug_Trace(const std::string&) {}
template <typename... Args>
inline void Debug_Trace_Fmt(const std::string&, Args&&...) {}

// Tab, ';', ',' or ' ' for one line of delimited text (quotes respected; decimal commas such
// as 1,5 do not count against ';').
char Detect_Delimiter(const std::string& line);
// Puts name at the top of the most-recently-used list kept in list_file, drops entries that
// no longer exist and keeps at most max. Raises an EStreamError (EFOpenError, EReadError,
// EFCreateError, EWriteError) when the file cannot be read or written.
void Update_Recent_List_File(const std::string& name, const std::string& list_file, int max);

// The process-wide random generator: a fraction in [0, 1) and an integer in [0, n). It starts
// from a random device; Seed_Random_Generator makes the draws that follow repeatable.
double Random_Fraction();
int Random_Int(int n);
void Seed_Random_Generator(std::uint32_t Seed);

// UTF-8 to UTF-16 code units; invalid UTF-8 becomes U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view text);
// UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16_To_Utf8(std::u16string_view text);
