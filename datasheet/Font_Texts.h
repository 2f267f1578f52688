#pragma once
// The font texts the font dialogs write back, and the colour-scheme ramp that previews a colour
// scheme. A 2D font text is "name/size/colour[/angle]" (size a real, colour a colour text); a
// 3D font text "name/size/colour" (size and colour plain decimal integers).

#include "core/TypeDefs.h"

#include <string>

class QPainter;

// The size in fixed notation with the '.' separator, at most 6 decimals, trailing zeros
// removed while one digit stays after the point (1.25, 2.0).
std::string Font_Size_Text(double Size);
std::string Font2D_Text(const Font2d& Font, bool With_Angle);
std::string Font3D_Text(const Font3d& Font);
// "Name=%s, Size=%d, Color=%s", the colour named as near as the web colours allow.
std::string Font3D_Caption(const std::string& Font_Text);

// Paints the scheme's colours over 0 .. Width as vertical lines, then a black frame.
void Draw_Color_Scheme_Ramp(QPainter& Canvas, int Width, int Height, int Color_Scheme, TColor Min_Color,
                            TColor Mid_Color, TColor Max_Color, int Cycles);
