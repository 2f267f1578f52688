#pragma once
// Colour helpers of the windows and maps: brightening, hue/saturation/value in both directions
// (integer arithmetic on 60-degree sectors), the 1280-step value spectrum, blends through the
// hues between two colours, contrasting, pastel and random colours, and the colour chooser
// with the custom colours that every colour button shares through one file.
//
// Colours are 0x00BBGGRR (red in the low byte); negative values are the platform's system
// colours. Hue is 0..359 degrees (0 for a grey), saturation and value 0..255.
//
// The custom-colour file is "Kelvorn/CustColor.Txt" under $LOCALAPPDATA when that is set,
// else the program's configuration folder (TDNA::CustomColors_File). It holds one line per
// custom colour, "ColorA=000000" .. "ColorP=FFFFFF" (the hex digits are the colour value).
// Color_Rgb_Part is in core/Vector3.h.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

// Each of red, green and blue plus Amount, clamped to 0..255.
TColor Brighten_Color(TColor Color, int Amount);
void Color_To_HSV(TColor Color, int& Hue, int& Saturation, int& Value);
// Saturation 0 gives the grey (Value, Value, Value); a negative hue gives black.
TColor HSV_To_Color(int Hue, int Saturation, int Value);

// The spectrum magenta, blue, cyan, green, yellow, red over Minimum .. Minimum + Range (the
// other way round unless Forward): step s = trunc((Value - Minimum) / Range * 1279); below the
// scale magenta (far below it, under step -9990, red), above it red. Range 0, the no-data value
// (at or below No_Data_Limit) and not-a-number give black.
TColor Spectrum_Color(double Value, double Minimum, double Range, bool Forward);

// The blend of Color1 and Color2 for Value in Minimum .. Maximum, through the hues between
// them: hue, saturation and value each moved n / 1275 of the way, n = round((Value - Minimum)
// / (Maximum - Minimum) * 1275). Equal ends give Color1; saturation and value stay in range
// for a Value outside the ends.
TColor Interpolate_Color(double Value, double Minimum, double Maximum, TColor Color1, TColor Color2);

// Each channel 255 when it is at most 128, else 0.
TColor Contrasting_Color(TColor Color);
// Each channel c becomes c + (255 - c) div 2: halfway towards white.
TColor Lighten_Color(TColor Color);
// Each channel c becomes 127 + c - c div 2.
TColor Pastel_Color(TColor Color);
// Each channel a random 0..254, red drawn first.
TColor Random_Color();

// The 16 custom colours the colour dialog starts with.
std::vector<std::string> Default_Custom_Colors();
// The custom-colour file, or empty when neither $LOCALAPPDATA nor a configuration folder is known.
std::string Custom_Color_File();
// File_Name = Custom_Color_File(); when it names an existing file, Custom_Colors = its lines. A
// missing or unreadable file leaves Custom_Colors as it is.
void Load_Custom_Colors(std::vector<std::string>& Custom_Colors, std::string& File_Name);
// The lines of the file; raises EFOpenError when it cannot be read.
void Read_Custom_Colors(const std::string& File_Name, std::vector<std::string>& Custom_Colors);
// Writes the lines to the file (its folder made when missing); raises EFCreateError when that fails.
void Save_Custom_Colors(const std::vector<std::string>& Custom_Colors, const std::string& File_Name);
// "ColorA=000000" lines to colours and back (16 entries; unreadable lines give black).
std::vector<TColor> Custom_Color_Values(const std::vector<std::string>& Custom_Colors);
std::vector<std::string> Custom_Color_Lines(const std::vector<TColor>& Colors);

// The colour chooser (dialog service), full-open, starting on the colour and the shared custom
// colours; on OK the custom colours are saved. A system colour comes back as black, in
// Choose_Color also after Cancel; Choose_Color_Var leaves Color unchanged on Cancel.
TColor Choose_Color(TColor Initial);
bool Choose_Color_Var(TColor& Color);
