#pragma once
// The pictures of the zone and meridian pickers, drawn by the program: a UTM zone map with the
// 60 zone columns of both hemispheres, a map of the principal meridians' initial points, a
// State Plane orientation map with the zone codes at their central meridians, and the 16 by 16
// glyphs of the picker buttons. Drawn once per run; no outlines of land are shown.

#include <QImage>
#include <QPoint>

// 1782 x 912: zone 1's column starts at x 17, each zone is 29.18 pixels wide; the northern
// hemisphere occupies rows 18 to 455, the southern rows 456 to 893.
const QImage& UTM_Zones_Map();
// 784 x 521.
const QImage& Principal_Meridians_Map();
// 1012 x 675.
const QImage& SPC_Zone_Map();

enum class TPicker_Glyph { Meridian, UTM_Zone, Datum, SPC_Zone };
const QImage& Picker_Glyph(TPicker_Glyph glyph);

// Designed top-left of a meridian's radio button on a 1382 x 860 map, false for meridians
// without a button (35, 39, 40, 41, 48 and numbers not in the table).
bool Meridian_Button_Position(int number, QPoint& position);
// The meridian numbers that have a button, in ascending order (46 of them).
const int* Meridian_Button_Numbers();
inline constexpr int Meridian_Button_Count = 46;
