#pragma once
// The face a font name draws and measures in. An item without a font name (a pattern legend a
// builder makes names none) draws in Arial, as a missing face falls back to the system's
// default; left empty, the font system may pick a symbol or math face.

#include <string>

inline std::string Drawing_Face(const std::string& FontName)
{
    return FontName.find_first_not_of(" \t") == std::string::npos ? std::string("Arial") : FontName;
}
