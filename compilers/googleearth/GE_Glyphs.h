#pragma once
// Glyphs for Google Earth, one per datasheet row. 374 cylinders and 373 cones standing on the
// ground at a point (GE, GE_C, GE_CONES: radius and height uniform, from a column in length
// units or rescaled from a value column onto a range; fill uniform, from a colour column or a
// spectrum over a value column); 412 a tube between two 3D points (GE_TUBES); 375 a thick disk
// in the plane of a strike or dip direction and a dip (GE_STRIKE_DIP, DISKS) and 376 a
// strike-and-dip icon rotated to the strike (GE_STRIKE_DIP, GE, GE_HOTLINK). The structural
// ones turn every direction by GENERAL DECLINATION first and read it as a dip direction unless
// GENERAL DIRECTION_IS_STRIKE is on.

#include "compilers/common/KmlWriter.h"

class TGatorHotlink;
class TGatorInteger;
class TGatorReal;
class TGatorString;
class TGatorXY;

// The strike of a direction cell: turned by the declination, less 90 when it is a dip
// direction, less 360 when above 360 (a negative strike stays as it is).
double Strike_Of_Direction(double direction, double declination_correction, bool direction_is_strike);
// The dip direction of a disk lying along that strike, less 360 when above 360.
double Disk_Dip_Direction(double strike);

// Commands 374 (cylinders) and 373 (cones).
class TGE_Cylinders : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    int Object_Type = 1;
    TGatorReal* Radius = nullptr;
    TGatorReal* Height = nullptr;
    TGatorInteger* Interior_Color = nullptr;
    bool label_include = false;
    TGatorString* label_data = nullptr;
    TColor label_color = 0;
    double label_size = 0;
    int Radius_Scheme = 0;
    double Radius_Min = 0, Radius_Max = 0, Radius_Range = 0, Radius_Z_Min = 0, Radius_Z_Range = 0;
    int Height_Scheme = 0;
    double Height_Min = 0, Height_Max = 0, Height_Range = 0, Height_Z_Min = 0, Height_Z_Range = 0;
    int Interior_Color_Scheme = 0;
    TGatorReal* Interior_Color_Z = nullptr;
    double Interior_Color_Z_Min = 0, Interior_Color_Z_Range = 0;
    int Opacity = 100;

private:
    // Scheme 0 a fixed value, 1 a column in metres, 2 a value column and its target range.
    void Define_Size(TGatorReal*& size, int scheme, const char* key, int map_value, int map_z, double& min,
                     double& max, double& range, double& z_min, double& z_range);
};

// Command 412: a tube between two 3D points per row.
class TGE_Tubes : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    int Optional_Integer(const TGatorInteger* Column, int Default) const;
    std::string Optional_String(const TGatorString* Column, const std::string& Default) const;

    int Altitude_Mode = 0;
    TGatorInteger* Color = nullptr;
    TGatorString* Name = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal *Z1 = nullptr, *Z2 = nullptr, *Radius1 = nullptr, *Radius2 = nullptr;
};

// Command 375: a thick disk in the plane of each row.
class TGE_SD_Disks : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    int Optional_Integer(const TGatorInteger* Column, int Default) const;

    TGatorReal* Azimuth = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal* Inclination = nullptr;
    TGatorReal *Radius = nullptr, *Thickness = nullptr;
    TGatorXY* XY = nullptr;
    bool direction_is_strike = false;
    double declination_correction = 0;

private:
    bool Uniform_Color = false;
};

// Command 376: a strike-and-dip icon per row.
class TGE_SD_Syms : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorReal* Azimuth = nullptr;
    TGatorHotlink* Hotlink = nullptr;
    TGatorReal* Inclination = nullptr;
    TGatorXY* XY = nullptr;
    TGatorString* SymLab = nullptr;
    TColor Label_Color = 0;
    bool direction_is_strike = false;
    double declination_correction = 0;
    int dipping_plane_symbol = 0, vertical_plane_symbol = 0, horizontal_plane_symbol = 0;
    bool include_labels = false;
    double label_size = 0, symbol_scale = 0;
};
