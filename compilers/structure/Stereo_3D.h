#pragma once
// The 3D stereonet (command 1017): every plane of the datasheet (dip direction and dip, or strike
// with GENERAL DIRECTION_IS_STRIKE) becomes a disc of one radius through the origin, optionally
// filled and outlined, inside an optional reference sphere with longitude and latitude lines,
// and optionally wrapped in the "Contoured Orb", whose colours count how densely the discs'
// rims cover each whole azimuth and plunge. Options of section "STEREO_3D"; the scene items go
// under the group STEREO3D OUTPUT_3D_GROUP. A longitude or latitude spacing of 0 or less is
// refused with an error before anything is drawn.

#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <array>
#include <string>
#include <vector>

class TSuperGrid;
class Zb3D_Object;

class TStereo_3D_Compiler {
public:
    // Reads the options; never fails.
    explicit TStereo_3D_Compiler(TSuperGrid* A_SuperGrid);
    virtual ~TStereo_3D_Compiler() = default;

    // Writes the scene items of Particles into Zb3D; false (an error shown, nothing written) only
    // for a longitude or latitude spacing of 0 or less. map_mode is not used.
    bool Create_Diagram(bool map_mode, const std::string& diagram_name);

    // The 360 rim points of the disc of a plane (dip direction and dip in degrees), one a degree
    // from the dip direction round.
    std::array<xyz_type, 360> Disc_Points(double dip_direction, double dip) const;
    // Whole-degree counts of the rims, [azimuth 0..359][plunge + 90].
    using TOrb_Counts = std::vector<std::array<int, 181>>;
    TOrb_Counts Orb_Counts() const;

    TParticles Particles; // ID = datasheet row, Azi1 = direction, Dip1 = dip (degrees)
    TSuperGrid* SuperGrid = nullptr;
    Zb3D_Object* Zb3D = nullptr; // not owned
    double Disc_Radius = 0;
    bool Perimeter = false, Fixed_Perimeter = false;
    TColor Perimeter_Color = 0;
    int Perimeter_Column = 0;
    bool Fill = false, Fixed_Fill = false;
    int Fill_Color = 0, Fill_Column = 0;
    bool Sphere = false;
    double Sphere_Radius = 0;
    TColor Sphere_Color = 0;
    bool Include_Longitude = false;
    TColor Longitude_Color = 0;
    int Longitude_Spacing = 0;
    bool Include_Latitude = false;
    TColor Latitude_Color = 0;
    int Latitude_Spacing = 0;
    double Reference_Radius = 0;
    bool Contour = false;
    int Sampling_Window_Size = 0;
    double Contour_Radius = 0;
    double Declination = 0;
    bool Right_Hand_Format = false;
    int Inclination_Type = 0;
    xyz_type Origin{0, 0, 0};
    double Point_Size = 0, Vertex_Size = 5.0;

protected:
    // Directions to dip directions (strikes turned, declination added), dips converted.
    void Prepare_Planes();

private:
    xyz_type Sphere_Point(double longitude, double latitude, double radius) const;
    TColor Row_Color(int row, int column, TColor fallback) const;
};

class TStereo_3D_Controller : public TStereo_3D_Compiler {
public:
    using TStereo_3D_Compiler::TStereo_3D_Compiler;

    // Planes from STEREO_3D DIRECTION_COLUMN and DIP_COLUMN (External_Columns when it holds two),
    // then the diagram; false when no enabled row gives a plane or the diagram is refused.
    bool Diagram_From_Datasheet();

    std::vector<int> External_Columns;
};
