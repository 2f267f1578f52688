#pragma once
// Tours that fly a camera along an arc between stops and open a placemark's balloon at each:
// 413 visits sites in datasheet order (a placemark per site and a route line follow the tour),
// 389 flies each golf hole from behind the tee towards the pin. The placemarks are kept in
// memory until the tour is written, so nothing is left behind when a run stops early.

#include "compilers/common/KmlWriter.h"

#include <string>
#include <vector>

// The camera's height above the straight line between A and B at P: 0 at either end, H at the
// midpoint, blended by inverse squared distances in between.
double Tour_Arc_Height(const xy_type& P, const xy_type& A, const xy_type& B, double H);
// Longitude and latitude with up to 6 decimals, elevations with up to 1; trailing zeros dropped
// but one digit kept after the point.
std::string Golf_Number(double value, int decimals);

class TGE_VirtualTour : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    struct TPlacemark {
        int Row = 0;
        double x = 0, y = 0, z = 0, Offset = 0;
        std::string Name, URL;
    };
    std::vector<TPlacemark> Placemarks;
    std::string Tour_Title;
    TGatorXY* XY = nullptr;
    TGatorReal *Z = nullptr, *Offset = nullptr;
    TGatorString *Site_Name = nullptr, *Site_URL = nullptr;
    double HD_Ratio = 0.2;
    int Increments = 10;
    double Duration = 1.0;
    bool Show_Site_Info = true;
    int Placemark_Symbol = 182;
    double Placemark_Height = 5.0;
    bool Show_Route = true;
    TColor Route_Color = 65535;
    double Route_Thickness = 1.0;
    bool First_Point = true;
    xy_type pt1{}, pt2{};
    double z1 = 0, z2 = 0;

private:
    std::string Description_Of(const TPlacemark& p) const;
};

class TGE_GolfSim01 : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorInteger* Hole_ID = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal *Z1 = nullptr, *Z2 = nullptr;
    std::string tour_title;
    double hd_ratio = 0.1;
    int Increments = 15;
    double duration = 1.0;
    double Pin_Delay = 1.0, Balloon_Delay = 3.0;
    double Cutoff_Distance = 30.0, Initial_Horizontal_Offset = 15.0, Initial_Height_Offset = 3.0;
    std::vector<std::string> Placemark_Lines;
};
