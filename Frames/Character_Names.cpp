/*
 * Turns a character code into the text that a delimiter control shows. A fixed table indexed by
 * the code gives the name, and the caption function builds on the name function, so both share the
 * same range check and the same empty result for a bad code. The "/" inside a name is more than
 * punctuation: it tells the caption function to cut the name there and add the character itself in
 * quotes. Nothing here is ever modified, so calls may come in any order and from any thread.
 */
#include "Frames/Character_Names.h"

namespace {

// The position in the list is the code, and the number after each entry is only a remark for the
// reader. Adding or dropping a line in the middle would shift every later name by one. Codes
// without a character, such as 129 and 141, therefore keep a filler name. The list must stay at
// 256 entries: a shorter one would still compile and leave null pointers at the end, and building
// a string from null is undefined. A "/" put into a name also changes its caption.
const char* const Character_Names[256] = {
    "Null Character",  // 0
    "Start of Heading",  // 1
    "Start of Text",  // 2
    "End of Text",  // 3
    "End of Transmission",  // 4
    "Enquiry",  // 5
    "Acknowledge",  // 6
    "Bell",  // 7
    "Backspace",  // 8
    "Horizontal Tab",  // 9
    "Line Feed",  // 10
    "Vertical Tab",  // 11
    "Form Feed",  // 12
    "Carriage Return",  // 13
    "Shift Out",  // 14
    "Shift In",  // 15
    "Data Link Escape",  // 16
    "Device Control 1",  // 17
    "Device Control 2",  // 18
    "Device Control 3",  // 19
    "Device Control 4",  // 20
    "Negative Acknowledge",  // 21
    "Synchronous Idle",  // 22
    "End of Transmission Block",  // 23
    "Cancel",  // 24
    "End of Medium",  // 25
    "Substitute",  // 26
    "Escape",  // 27
    "File Separator",  // 28
    "Group Separator",  // 29
    "Record Separator",  // 30
    "Unit Separator",  // 31
    "Space",  // 32
    "Exclamation Mark",  // 33
    "Double Quote",  // 34
    "Number Sign / Hash",  // 35
    "Dollar Sign",  // 36
    "Percent Sign",  // 37
    "Ampersand",  // 38
    "Single Quote / Apostrophe",  // 39
    "Left Parenthesis",  // 40
    "Right Parenthesis",  // 41
    "Asterisk",  // 42
    "Plus Sign",  // 43
    "Comma",  // 44
    "Hyphen / Minus",  // 45
    "Period / Decimal / Dot / Full Stop",  // 46
    "Slash / Divide",  // 47
    "Digit Zero",  // 48
    "Digit One",  // 49
    "Digit Two",  // 50
    "Digit Three",  // 51
    "Digit Four",  // 52
    "Digit Five",  // 53
    "Digit Six",  // 54
    "Digit Seven",  // 55
    "Digit Eight",  // 56
    "Digit Nine",  // 57
    "Colon",  // 58
    "Semicolon",  // 59
    "Less Than",  // 60
    "Equals Sign",  // 61
    "Greater Than",  // 62
    "Question Mark",  // 63
    "At Sign",  // 64
    "Capital Letter A",  // 65
    "Capital Letter B",  // 66
    "Capital Letter C",  // 67
    "Capital Letter D",  // 68
    "Capital Letter E",  // 69
    "Capital Letter F",  // 70
    "Capital Letter G",  // 71
    "Capital Letter H",  // 72
    "Capital Letter I",  // 73
    "Capital Letter J",  // 74
    "Capital Letter K",  // 75
    "Capital Letter L",  // 76
    "Capital Letter M",  // 77
    "Capital Letter N",  // 78
    "Capital Letter O",  // 79
    "Capital Letter P",  // 80
    "Capital Letter Q",  // 81
    "Capital Letter R",  // 82
    "Capital Letter S",  // 83
    "Capital Letter T",  // 84
    "Capital Letter U",  // 85
    "Capital Letter V",  // 86
    "Capital Letter W",  // 87
    "Capital Letter X",  // 88
    "Capital Letter Y",  // 89
    "Capital Letter Z",  // 90
    "Left Square Bracket",  // 91
    "Backslash",  // 92
    "Right Square Bracket",  // 93
    "Caret / Circumflex",  // 94
    "Underscore",  // 95
    "Grave Accent",  // 96
    "Small Letter a",  // 97
    "Small Letter b",  // 98
    "Small Letter c",  // 99
    "Small Letter d",  // 100
    "Small Letter e",  // 101
    "Small Letter f",  // 102
    "Small Letter g",  // 103
    "Small Letter h",  // 104
    "Small Letter i",  // 105
    "Small Letter j",  // 106
    "Small Letter k",  // 107
    "Small Letter l",  // 108
    "Small Letter m",  // 109
    "Small Letter n",  // 110
    "Small Letter o",  // 111
    "Small Letter p",  // 112
    "Small Letter q",  // 113
    "Small Letter r",  // 114
    "Small Letter s",  // 115
    "Small Letter t",  // 116
    "Small Letter u",  // 117
    "Small Letter v",  // 118
    "Small Letter w",  // 119
    "Small Letter x",  // 120
    "Small Letter y",  // 121
    "Small Letter z",  // 122
    "Left Curly Brace",  // 123
    "Vertical Bar / Pipe",  // 124
    "Right Curly Brace",  // 125
    "Tilde",  // 126
    "Delete",  // 127
    "Euro Sign",  // 128
    "Unused 129",  // 129
    "Single Low-9 Quotation Mark",  // 130
    "Latin Small Letter F with Hook",  // 131
    "Double Low-9 Quotation Mark",  // 132
    "Horizontal Ellipsis",  // 133
    "Dagger",  // 134
    "Double Dagger",  // 135
    "Modifier Letter Circumflex Accent",  // 136
    "Per Mille Sign",  // 137
    "Latin Capital Letter S with Caron",  // 138
    "Single Left-Pointing Angle Quotation Mark",  // 139
    "Latin Capital Ligature OE",  // 140
    "Unused 141",  // 141
    "Latin Capital Letter Z with Caron",  // 142
    "Unused 143",  // 143
    "Unused 144",  // 144
    "Left Single Quotation Mark",  // 145
    "Right Single Quotation Mark",  // 146
    "Left Double Quotation Mark",  // 147
    "Right Double Quotation Mark",  // 148
    "Bullet",  // 149
    "En Dash",  // 150
    "Em Dash",  // 151
    "Small Tilde",  // 152
    "Trade Mark Sign",  // 153
    "Latin Small Letter S with Caron",  // 154
    "Single Right-Pointing Angle Quotation Mark",  // 155
    "Latin Small Ligature OE",  // 156
    "Unused 157",  // 157
    "Latin Small Letter Z with Caron",  // 158
    "Latin Capital Letter Y with Diaeresis",  // 159
    "Non-Breaking Space",  // 160
    "Inverted Exclamation Mark",  // 161
    "Cent Sign",  // 162
    "Pound Sign",  // 163
    "Currency Sign",  // 164
    "Yen Sign",  // 165
    "Broken Bar",  // 166
    "Section Sign",  // 167
    "Diaeresis",  // 168
    "Copyright Sign",  // 169
    "Feminine Ordinal Indicator",  // 170
    "Left-Pointing Double Angle Quotation Mark",  // 171
    "Not Sign",  // 172
    "Soft Hyphen",  // 173
    "Registered Sign",  // 174
    "Macron",  // 175
    "Degree Sign",  // 176
    "Plus-Minus Sign",  // 177
    "Superscript Two",  // 178
    "Superscript Three",  // 179
    "Acute Accent",  // 180
    "Micro Sign",  // 181
    "Pilcrow Sign",  // 182
    "Middle Dot",  // 183
    "Cedilla",  // 184
    "Superscript One",  // 185
    "Masculine Ordinal Indicator",  // 186
    "Right-Pointing Double Angle Quotation Mark",  // 187
    "Vulgar Fraction One Quarter",  // 188
    "Vulgar Fraction One Half",  // 189
    "Vulgar Fraction Three Quarters",  // 190
    "Inverted Question Mark",  // 191
    "Latin Capital Letter A with Grave",  // 192
    "Latin Capital Letter A with Acute",  // 193
    "Latin Capital Letter A with Circumflex",  // 194
    "Latin Capital Letter A with Tilde",  // 195
    "Latin Capital Letter A with Diaeresis",  // 196
    "Latin Capital Letter A with Ring Above",  // 197
    "Latin Capital Letter Ae",  // 198
    "Latin Capital Letter C with Cedilla",  // 199
    "Latin Capital Letter E with Grave",  // 200
    "Latin Capital Letter E with Acute",  // 201
    "Latin Capital Letter E with Circumflex",  // 202
    "Latin Capital Letter E with Diaeresis",  // 203
    "Latin Capital Letter I with Grave",  // 204
    "Latin Capital Letter I with Acute",  // 205
    "Latin Capital Letter I with Circumflex",  // 206
    "Latin Capital Letter I with Diaeresis",  // 207
    "Latin Capital Letter Eth",  // 208
    "Latin Capital Letter N with Tilde",  // 209
    "Latin Capital Letter O with Grave",  // 210
    "Latin Capital Letter O with Acute",  // 211
    "Latin Capital Letter O with Circumflex",  // 212
    "Latin Capital Letter O with Tilde",  // 213
    "Latin Capital Letter O with Diaeresis",  // 214
    "Multiplication Sign",  // 215
    "Latin Capital Letter O with Stroke",  // 216
    "Latin Capital Letter U with Grave",  // 217
    "Latin Capital Letter U with Acute",  // 218
    "Latin Capital Letter U with Circumflex",  // 219
    "Latin Capital Letter U with Diaeresis",  // 220
    "Latin Capital Letter Y with Acute",  // 221
    "Latin Capital Letter Thorn",  // 222
    "Latin Small Letter Sharp S",  // 223
    "Latin Small Letter A with Grave",  // 224
    "Latin Small Letter A with Acute",  // 225
    "Latin Small Letter A with Circumflex",  // 226
    "Latin Small Letter A with Tilde",  // 227
    "Latin Small Letter A with Diaeresis",  // 228
    "Latin Small Letter A with Ring Above",  // 229
    "Latin Small Letter Ae",  // 230
    "Latin Small Letter C with Cedilla",  // 231
    "Latin Small Letter E with Grave",  // 232
    "Latin Small Letter E with Acute",  // 233
    "Latin Small Letter E with Circumflex",  // 234
    "Latin Small Letter E with Diaeresis",  // 235
    "Latin Small Letter I with Grave",  // 236
    "Latin Small Letter I with Acute",  // 237
    "Latin Small Letter I with Circumflex",  // 238
    "Latin Small Letter I with Diaeresis",  // 239
    "Latin Small Letter Eth",  // 240
    "Latin Small Letter N with Tilde",  // 241
    "Latin Small Letter O with Grave",  // 242
    "Latin Small Letter O with Acute",  // 243
    "Latin Small Letter O with Circumflex",  // 244
    "Latin Small Letter O with Tilde",  // 245
    "Latin Small Letter O with Diaeresis",  // 246
    "Division Sign",  // 247
    "Latin Small Letter O with Stroke",  // 248
    "Latin Small Letter U with Grave",  // 249
    "Latin Small Letter U with Acute",  // 250
    "Latin Small Letter U with Circumflex",  // 251
    "Latin Small Letter U with Diaeresis",  // 252
    "Latin Small Letter Y with Acute",  // 253
    "Latin Small Letter Thorn",  // 254
    "Latin Small Letter Y with Diaeresis",  // 255
};

}  // namespace

// Returns a fresh string rather than the table's pointer, so the caller owns the result and can
// cut it up, as the caption function does.
std::string Pick_Character_Name(int Code)
{
    // Both ends are tested before the table is read, because a plain int can be negative or too
    // large: -1 and 256 give an empty string, 0 gives "Null Character" and 255 gives the last
    // entry. The explicit std::string() makes both arms of the conditional a string, and the
    // table's pointer is converted to match.
    return Code >= 0 && Code < 256 ? Character_Names[Code] : std::string();
}

// Works in three steps: fetch the name, return it unchanged if it has no "/", otherwise keep the
// part before the first "/" and add the quoted character. Code 44 stays "Comma", while code 35,
// "Number Sign / Hash", loses "Hash" and gains "#" in quotes. The result is display text in UTF-8,
// so it can't be used as a key to find the code again.
std::string Delimiter_Caption(int Code)
{
    // This call also does the range check for the whole function. A code outside 0..255 comes back
    // as an empty name, which has no "/", so the function returns before the code is narrowed to
    // one byte further down.
    std::string name = Pick_Character_Name(Code);
    // Finds the first "/" only, so the number of alternatives in a name doesn't matter. In "Period
    // / Decimal / Dot / Full Stop" it stands at index 7 and everything from there on is dropped.
    // In "Slash / Divide" it stands at index 6, and the "/" inside the quotes later comes from the
    // code, not from the name.
    const auto slash = name.find('/');
    // Names without an alternative are returned whole, with no quoted character. An empty name for
    // an unknown code leaves here too, so the caption of such a code is empty rather than a pair
    // of quotes.
    if (slash == std::string::npos) return name;
    // The character itself is one byte of the 1252 set; above 127 it is shown as its UTF-8 form.
    const unsigned char c = static_cast<unsigned char>(Code);
    // Holds the character as UTF-8, which may need two bytes, hence a string and not a single
    // char.
    std::string ch;
    // Below 128 the byte is already valid UTF-8. For 128..159 the 1252 set has characters whose
    // Unicode numbers differ from their codes (128 is the euro sign, U+20AC), so the bit formula
    // below would give a wrong character and "?" is used. From 160 on code and Unicode number
    // agree, and two bytes are built from the top two and the low six bits: 233 gives 0xC0 | 3 =
    // 0xC3 and 0x80 | 41 = 0xA9, the UTF-8 form of a small e with acute.
    if (c < 128) ch = std::string(1, static_cast<char>(c));
    else if (c < 160) ch = "?";
    else { ch += static_cast<char>(0xC0 | (c >> 6)); ch += static_cast<char>(0x80 | (c & 0x3F)); }
    // The part before the "/" still ends with the blank that stood in front of it, and another
    // blank is added before the quote, so two blanks separate name and character. For code 46 the
    // piece is "Period " with its blank, and the result is Period, two blanks, then "." in quotes.
    // Trimming the name would change the text that the header describes.
    return name.substr(0, slash) + " \"" + ch + "\"";
}
