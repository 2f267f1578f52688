#pragma once
// The digitizer's side that the viewer uses: the collected entries and lines, the mode and the
// marker size. The digitizer window fills and shows it; the viewer turns each click into an
// entry and a line while it is enabled and draws the entries as red spheres (radius: marker
// size percent of the scene-box diagonal) with the segments of pair entries as red lines.

#include "core/Vector3.h"
#include "core/VnUnits.h"

#include <functional>
#include <string>
#include <vector>

struct T3DDigEntry {
    // 0 a pair of points, 1 a single point (which uses the first).
    int Kind = 1;
    // Easting, northing, elevation.
    TVector3 Points[2]{};
};

class TDigitizer_State {
public:
    // The window is visible and its Digitize button is down.
    bool DigEnabled() const { return Visible && Digitize_Down; }
    // Only while Digitize is down.
    void Add(const std::string& line)
    {
        if (Digitize_Down) Lines.push_back(line);
    }

    bool Visible = false, Digitize_Down = false;
    bool PointMode = true;
    int Decimals = 2;
    // Percent of the scene-box diagonal, from ZB3D_DIGITIZE SYMBOL_SIZE.
    double MarkerSize = 0.25;
    TUnitz XYUnits{};
    std::vector<std::string> Lines;
    std::vector<T3DDigEntry> PtList;
    // The caption for the next point (1 the first of a pair, 2 the second).
    std::function<void(int DigIndex)> UpdateCaption;
    // Fired by the window when the marker size changes; the viewer repaints.
    std::function<void()> OnMarkerChange;
};

// "Digitize" in point mode; in pair mode "Digitize First Point" for 1, else "Digitize Second Point".
std::string Digitizer_Caption(bool PointMode, int DigIndex);
// Easting, northing and elevation, each with the decimals and a tab after it.
std::string Digitizer_Point_Line(const TVector3& p, int decimals);
// The 3D distance, the azimuth from a to b (degrees clockwise from north) and the dip (90 for
// a horizontal distance within 1e-7, negative when a is higher), tab separated.
std::string Digitizer_Pair_Line(const TVector3& a, const TVector3& b, int decimals);
