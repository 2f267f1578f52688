#pragma once
// The arithmetic of the lighting dialog: the dial (151 x 151 pixels, centre (76, 76), radius
// 75, north up and east right) on which the upper and the lower light are placed, the grey
// levels of the intensity sliders, the surface luster and the presets. A light direction is
// (east, up, north, 0); one straight overhead sits in the centre. A hand-edited direction whose
// up component exceeds 1 in magnitude is taken as straight up or down.

#include "Zembra3D/Zb3D_View.h"

inline constexpr int Dial_Centre = 76, Dial_Radius = 75;

// The marker pixel of a direction, offsets rounded half to even.
void Direction_To_Marker(const float Position[4], int& x, int& y);
// The unit direction of a marker pixel; Upper gives a positive up component, else negative.
void Marker_To_Direction(int x, int y, bool Upper, float Position[4]);
// Inside or on the dial circle.
bool Inside_Dial(int x, int y);

// Slider positions 0..100 as the grey level of the ambient or diffuse colour of both lights.
void Set_Ambient_Level(TNewLights& lights, int position);
void Set_Diffuse_Level(TNewLights& lights, int position);
// Clamps v to 0..100 and sets SurfaceSpecular v / 100 and SurfaceShininess 8..80; returns v.
int Set_Luster(TNewLights& lights, int v);

struct TLight_Preset {
    const char* Caption;
    int Ambient, Diffuse;
};
inline constexpr TLight_Preset Light_Presets[4] = {{"Default Settings", 10, 90},
                                                   {"Directional - Bright", 0, 100},
                                                   {"Directional - Medium", 0, 50},
                                                   {"Directional - Dark", 0, 25}};
