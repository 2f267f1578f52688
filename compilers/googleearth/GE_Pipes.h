#pragma once
// Chains of tubes for Google Earth. 400 lays one pipe along the datasheet rows (GE_PIPELINE),
// 401 one pipe per row along the vertices of the datasheet file the row names (GE_PIPELINES),
// and 394-396 draw per row an arc from one point to another that rises to the row's height
// halfway (GE_PARABOLAS, GE_PARABOLIC_POLYLINES, GE SEGMENTS and CONE_INTERVAL): tubes with a
// cone every CONE_INTERVAL + 1 segments (394), one polyline (395) or plain tubes (396). Every
// tube is capped, unlabelled and opaque.
// A SEGMENTS value below 1 refuses the run before any row; a row whose two points coincide is
// skipped with a warning naming it (neither gives an arc to divide).

#include "compilers/common/KmlWriter.h"

#include <memory>
#include <vector>

class TGatorFile;
class TGatorInteger;
class TGatorReal;
class TGatorString;
class TGatorXY;

// Command 400: one pipe through all rows, its axis one radius above the ground.
class TGE_Pipeline : public TKML_Writer {
public:
    TGE_Pipeline(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TColor Color = 0;
    double Radius = 1;
    std::int32_t Smoothing = 0;
    std::unique_ptr<TParticles> Particles;
};

// Command 401: one pipe per row along its vertex file.
class TGE_Pipelines : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Name = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal* Radius = nullptr;
    std::int32_t Smoothing = 0;
    std::int32_t Elevation_mode = 0;
    double Elevation = 0;
};

// Commands 394, 395 and 396: one parabolic arc per row.
class TGE_Parabolas : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Name = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal* Height = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal* Radius = nullptr;
    std::int32_t Segments = 1;
    bool Plot_Polyline = true;
    std::int32_t Thickness = 1;
    bool Extrude = false;
    std::int32_t Cone_Interval = 0;
};

// The arc's Segments + 1 vertices (longitude, latitude, height) from P1 to P2 along the great
// circle: 0 at the ends, Height at the great-circle midpoint, an inverse-squared-distance blend
// between. Segments at least 1 and the points apart.
std::vector<xyz_type> Parabolic_Arc(const xy_type& P1, const xy_type& P2, double Height, int Segments);
