#pragma once
// Colour texts of settings and documents. Colours are 0x00BBGGRR.

#include "core/TypeDefs.h"

#include <string>

// The platform's colour identifiers ("clRed", "clSkyBlue", the system colours as 0xFF000000 +
// index, clNone, clDefault), compared without regard to case.
bool Identifier_To_Color(const std::string& ident, TColor& color);
// "clWeb" + CSS colour name ("clWebAliceBlue"), compared without regard to case.
bool Find_Web_Color(const std::string& name, TColor& color);

// Reads a colour from text: Color is set to Default first; the user's thousands separators
// and surrounding blanks are removed; then an integer (decimal, "$" or "0x" hexadecimal), a
// platform identifier with or without "cl", a pastel name ("Pastel_Blue"; a text beginning
// with "PASTEL" is nothing else) or a web colour name. False, with Color = Default, when none
// fits. The captions of the project's colour-name table are not consulted here.
bool Parse_Color_Text(const std::string& Text, TColor& Color, TColor Default);
