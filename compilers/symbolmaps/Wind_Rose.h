#pragma once
// The wind-rose map (command 1083): wind observations (station, direction, speed, optional
// station location) counted per station in direction petals and speed bins, and one rose per
// located station drawn at its place: stacked petal wedges coloured by bin, a compass frame with
// percentage rings, an optional calm circle, and a legend of the bins for the symbol key.
// Every observation counts in at most one band: the petal at north takes the directions on both
// sides of 0, and a calm observation counts only as calm. Shares are of all observations.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include <string>
#include <vector>

class TGatorString;
class TGatorXY;

class TWind_Rose_Compiler : public TGU_Radial_Map {
public:
    struct TBin {
        double Min_Speed = 0, Max_Speed = 0;
        TColor Color = 0;
        std::string Description;
    };
    struct TBand {
        std::int32_t Petal = 0;
        double Min_Azimuth = 0, Max_Azimuth = 0;
        double Min_Speed = 0, Max_Speed = 0;
        TColor Color = 0;
        double Population = 0;
        double Min_Radius = 0, Max_Radius = 0;
    };
    struct TStation {
        std::string ID;
        bool Has_XY = false;
        double X = 0, Y = 0;
        std::vector<TBand> Band;
        double Max_Radius = 0;
        std::int32_t Calm_Count = 0;
        double Calm_Percent = 0;
    };

    using TGU_Radial_Map::TGU_Radial_Map;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // Counts one observation; the caller's direction in degrees, 0 .. 360.
    void Count(const std::string& Station, bool Located, double X, double Y, double Direction, double Speed);
    // Turns the counts into shares and stacks the bands; the roses are drawn by Finalize.
    void Stack();

    TGatorString* ID = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Direction = nullptr;
    TGatorReal* Speed = nullptr;
    std::vector<TBin> Bins;
    bool Titles = false;
    double Final_Radius = 0;
    double Spoke_Spacing = 0;
    double Gap = 0;
    std::int32_t Orientation = 0;
    bool Calm = false;
    double Calm_Cutoff = 0;
    std::vector<TStation> Stations;

private:
    void Draw_Frame(Zb2D_Object& Rose, std::int64_t Layer, double M) const;
    void Draw_Legend() const;
};

// The step of about Target rings up to X (X > 0): 1, 2, 2.5, 5 or 10 times a power of ten; 0 when
// no step gives at least two rings.
double Wind_Rose_Ring_Step(double X, int Target = 5);
// The ring's label: one decimal, a trailing ".0" dropped, then "%".
std::string Wind_Rose_Ring_Label(double Percent);
