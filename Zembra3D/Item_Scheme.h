#pragma once
// Pieces shared by the scene items that colour their own values through a TColorTable (the
// triangle network and the orb): the ramp schemes turned into a min-max scheme, the table built
// over the range snapped to the class width, a bounded Base64 decoding for the value blocks
// they embed, the strict Boolean text of their attributes and the OpenGL pass test.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3DTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// gcCold2Hot and gcHot2Cold become gcMinMax from magenta to red (or red to magenta) with one
// cycle; their interval, when 0 or below, becomes a 64th of |gmax - gmin|. Other schemes stay.
void Resolve_Ramp_Scheme(TColorType& ColorType, double& ValueInterval, double gmin, double gmax, T3DColor& MinColor,
                         T3DColor& MaxColor, std::int32_t& Cycles);

// TColorTable.Build over a copy of (gmin, gmax) widened outward to multiples of the interval,
// classes sorted by their minimum; the count of classes.
int Build_Snapped_Color_Table(TColorTable& Table, double gmin, double gmax, TColorType ColorType,
                              double ValueInterval, const T3DColor& FillColor, const T3DColor& MinColor,
                              const T3DColor& MidColor, const T3DColor& MaxColor, std::int32_t Cycles,
                              const std::string& ColorTabName);

// The first max_bytes bytes of a Base64 text (fewer when the text holds fewer) into out,
// replacing its content; the rest of the text is neither decoded nor stored. Raises
// EConvertError for a character outside the alphabet in the part decoded.
void Base64_Decode_Limited(std::string_view text, std::size_t max_bytes, std::vector<std::uint8_t>& out);

// "true"/"false" in any case, or an integer (0 false); anything else raises EConvertError
// "'<text>' is not a valid boolean value".
bool Strict_Bool_Text(const std::string& text);

// The pass test applies only in the OpenGL view: export back-ends draw every item.
bool Drawn_In_GL_Pass(const T3DBase& item, const TDrawBase* dObj, TDrawMode DrawMode);

// A little-endian double at p.
double Read_LE_Double(const std::uint8_t* p);
void Write_LE_Double(std::uint8_t* p, double v);
