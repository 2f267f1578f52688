#pragma once
// Stochastic flow paths (row 1080, section FLOWPATH): horizontal and vertical conductivity
// models are built from a lithology, stratigraphy or hydrostratigraphy solid (INPUT_TYPE 0, 1,
// 2) and the HK and VK of the project's types, saved as "HK_Temp.VnMod" and "VK_Temp.VnMod" in
// the private temporary folder (any other INPUT_TYPE reads the ones an earlier run left there).
// SIMULATIONS walkers leave the starting point: each step prefers the neighbour of least
// gradient in the current layer or the one below, is pushed by REGIONAL_WEIGHT towards the
// regional gradient (DIRECTION, INCLINATION), scattered by VARIABILITY, and never rises. The
// walks are resampled every 1.5 X spacings, smoothed, averaged into the most-probable path and
// timed from the conductivities (days). Scene items: the walks as tubes, the most-probable path
// coloured by travel time with labels in OUTPUT_UNITS (0 minutes, 1 hours, 2 days, 3 weeks,
// 4 months of 30 days, 5 years of 365 days), the starting cone and the gradient arrows.
//
// The draws come from the program-wide generator (Random_Int, Random_Fraction); nothing here
// reseeds it. Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class Zb3D_Object;

struct TFlow_Cell {
    double HK = 0;
    double VK = 0;
    // -1 no value, 0 impermeable, 1 active.
    std::int32_t State = -1;
};

struct TFlow_Point {
    float X, Y, Z;
};
using TFlow_Path = std::vector<TFlow_Point>;

class TFlowPath_Compiler {
public:
    // Reads the options and scales the percentages.
    TFlowPath_Compiler();

    std::int32_t Input_Type = 0;
    std::string Lith_Name, Strat_Name, HyStrat_Name;
    bool Anisotropic = false;
    xyz_type Start{0, 0, 0};
    std::int32_t Z_Type = 0;
    std::string Z_Grid_Name;
    double Direction = 0;
    double Inclination = 0;
    double Regional_Weight = 0;
    std::int32_t Input_Units = 0;
    std::int32_t Simulations = 0;
    std::int32_t Max_Points = 0;
    std::int32_t Smoothing = 0;
    double Variability = 0;
    bool Plot_Stochastics = false;
    double Stochastic_Radii = 0;
    bool Random_Color = false;
    TColor Stochastic_Color = 0;
    double Stochastic_Opacity = 0;
    bool Plot_Probable = false;
    double Probable_Radius = 0;
    bool Add_Labels = false;
    Font3d Label_Font{};
    double Label_Offset = 0;
    std::int32_t Decimals = 0;
    bool Plot_Cone = false;
    double Cone_Radius = 0;
    double Cone_Height = 0;
    TColor Cone_Color = 0;
    bool Plot_Regional = false;
    double Regional_Radius = 0;
    TColor Regional_Color = 0;
    std::int32_t Output_Units = 0;
    Zb3D_Object* Zb3D = nullptr;

    // True when the items were written; failures are logged "Error: " lines.
    bool Process();

    // ---- the results of the last Process
    std::vector<TFlow_Path> Paths;
    TFlow_Path Probable;
    // Cumulative days at each point of Probable (empty below two points).
    std::vector<double> Times;

    // ---- the path steps, on the model Process built
    // The label's time and unit word for T days.
    static void Time_In_Units(double T, int Units, double& Value, std::string& Word);
    static void Resample(TFlow_Path& Path, double Step);
    static void Smooth(TFlow_Path& Path);

private:
    int nx = 0, ny = 0, nz = 0;
    double x_min = 0, y_min = 0, z_min = 0, dx = 0, dy = 0, dz = 0;
    std::vector<TFlow_Cell> cells;
    xyz_type g{0, 0, 0};
    double z0 = 0;
    double ax = 0, ay = 0, az = 0;

    TFlow_Cell& Cell(int i, int j, int k)
    {
        return cells[(static_cast<std::size_t>(i) * ny + j) * nz + k];
    }
    bool Inside(int i, int j, int k) const
    {
        return i >= 0 && j >= 0 && k >= 0 && i < nx && j < ny && k < nz;
    }
    int I_Of(double X) const;
    int J_Of(double Y) const;
    int K_Of(double Z) const;
    double X_Of(int i) const { return x_min + i * dx; }
    double Y_Of(int j) const { return y_min + j * dy; }
    double Z_Of(int k) const { return z_min + k * dz; }

    bool Build_Conductivity_Model(const std::string& Source, const std::string& Field, TLayerTrackType Types);
    bool Load_Model();
    bool Starting_Layer(int i, int j, int& k);
    bool Create_Flowpath(TFlow_Path& Path);
    bool Find_Next_Point(int& i, int& j, int& k);
    void Average_Paths();
    void Travel_Times();
    void Draw_Probable();
    void Write_Labels();
};
