#pragma once
// The window-free parts of the colour-flavour build: a packed colour (red + 256 green + 65536
// blue) split into the channel a channel build interpolates, and the three interpolated channel
// solids packed back, each component taken to the nearest integer and held to 0..255 (an
// overshoot of 256.4 is 255, not 0), with the optional COLOR_FILTER output filter; and the
// colour build itself.

#include "core/TypeDefs.h"

class TSolid;

enum TColor_Channel { ccRed, ccGreen, ccBlue };

// The channel's component of the packed colour nearest to G.
double Color_Channel_Value(double G, TColor_Channel Channel);
// The packed colour of three interpolated components.
std::int32_t Pack_Color_Channels(double Red, double Green, double Blue);

struct TColor_Output_Filter {
    bool Active = false;
    TColor Color = 0;
    std::int32_t Tolerance = 0;
};

// Red becomes the colour solid: every voxel whose three components are defined takes their
// packed colour (null when the filter is on and the colour is not within its tolerance); a
// voxel with any null component becomes null. The three solids share their lattice.
void Combine_Color_Channels(TSolid& Red, const TSolid& Green, const TSolid& Blue, const TColor_Output_Filter& Filter);

struct TColor_Build_Call;

// The colour build of the solid driver: one generic build per channel (red, green, blue) into
// temporary solids, packed back with the COLOR_FILTER options into the solid saved under the
// call's name. A channel whose build fails, or whose dimensions dialog is cancelled, fails the
// colour build naming the channel; the channel solids are removed whatever the result.
bool Build_Color_Solid(const TColor_Build_Call& Call);
