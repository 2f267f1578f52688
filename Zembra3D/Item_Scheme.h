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
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// gcCold2Hot and gcHot2Cold become gcMinMax from magenta to red (or red to magenta) with one
// cycle; their interval, when 0 or below, becomes a 64th of |gmax - gmin|. Other schemes stay.
void Resolve_Ramp_Scheme(TColorType& ColorType, double& ValueInterval, double gmin, double gmax, T3DColor& MinColor,
                         T3DColor& MaxColor, std::int32_t& Cycles);

// The range and class width a scheme's table is built over: gmin .. gmax widened outward to
// multiples of the width (kept as it is for a width of about 0). The scene file names both, so
// a width that would make more than Max_Scheme_Classes classes (a width of 0 counts as 1, as the
// colour fill takes it) grows to fit: a table nobody can tell apart would take without end to
// build and to cut triangles at. False when the range is not finite.
inline constexpr double Max_Scheme_Classes = 4096;
bool Scheme_Build_Range(double gmin, double gmax, double ValueInterval, double& lo, double& hi, double& interval);

// Hands Rebuild to the table, resolves the ramp schemes, then takes the classes of the scheme:
// built over the range of Scheme_Build_Range for gcSolid, gcColorTable, gcMinMax, gcMinMidMax and
// gcLogical (nothing for a range that is not finite); loaded from the table file for gcLithTable
// and gcStratTable (located through the item, a bare name taken from the viewer's scene folder);
// from the viewer's pattern table for gcLithology, gcStratigraphy, gcZerezIviriigraphy,
// gcWellConstruction and gcAquifer (none without a viewer). Other schemes leave the table as it
// is. True when the table then holds a class.
bool Load_Scheme_Table(const T3DBase& Item, TColorTable& Table, bool Rebuild, TColorType& ColorType,
                       double& ValueInterval, double gmin, double gmax, const T3DColor& FillColor, T3DColor& MinColor,
                       const T3DColor& MidColor, T3DColor& MaxColor, std::int32_t& Cycles,
                       const std::string& ColorTabName);

// The first max_bytes bytes of a Base64 text (fewer when the text holds fewer) into out,
// replacing its content; the rest of the text is neither decoded nor stored. Raises
// EConvertError for a character outside the alphabet in the part decoded.
void Base64_Decode_Limited(std::string_view text, std::size_t max_bytes, std::vector<std::uint8_t>& out);

// "true"/"false" in any case, or an integer (0 false); anything else raises EConvertError
// "'<text>' is not a valid boolean value".
bool Strict_Bool_Text(const std::string& text);

// Every COLOR_FILTER child of the element, in order: its Enabled into on, the rest as
// XML_Read_Color_Filter reads it; the colour (color as it stands when the child has none) goes
// to set_color.
void Read_Color_Filter_Children(pugi::xml_node element, bool& on, bool& inclusive, std::int32_t& range, TColor color,
                                const std::function<void(TColor)>& set_color);

// The pass test applies only in the OpenGL view: export back-ends draw every item.
bool Drawn_In_GL_Pass(const T3DBase& item, const TDrawBase* dObj, TDrawMode DrawMode);

// A little-endian double at p.
double Read_LE_Double(const std::uint8_t* p);
void Write_LE_Double(std::uint8_t* p, double v);
