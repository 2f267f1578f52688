#pragma once
// Geographic data (longitude and latitude in decimal degrees) on the Earth: commands 732-737
// collect points or polylines row by row (TGU_SpherePlot) and draw them (sphere_object) on a
// flat longitude/latitude chart, on a globe seen from a viewpoint, or on a 3D globe, with an
// optional graticule, border annotation, UTM zone index and the world outlines of the tables
// folder (earth_01.bin coastlines ... earth_05.bin states).
//
// An outline file is a headerless sequence of 4-byte records, each two signed 16-bit
// little-endian integers: longitude, then latitude, in minutes of arc. A longitude of -32627
// ends the current line. A missing or unreadable outline file raises EFOpenError.
//
// A graticule spacing or 3D line RESOLUTION of 0 or less would never end its loop: the command
// refuses it with an error before anything is drawn.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;
class Zb3D_Object;

enum TSphereDataType { Point_Mode = 0, Polyline_Mode = 1 };
enum TSphereProjectionType { Cylindrical_Projection = 0, Spherical_Projection = 1 };

// The ID of the point between two data polylines.
constexpr int Sphere_Separator_ID = -99999;
// The record longitude that ends an outline line.
constexpr std::int16_t Outline_Separator = -32627;

struct TOutline_Record {
    std::int16_t Longitude = 0;  // minutes of arc
    std::int16_t Latitude = 0;
};
// The records of an outline file; raises EFOpenError when it cannot be read.
std::vector<TOutline_Record> Read_World_Outline(const std::string& File_Name);
// earth_0N.bin (N 1 to 5) of the tables folder.
std::string World_Outline_File(int N);

// The spherical view of the 2D globe: radius 3432 seen from 33432 along the viewpoint.
struct TGlobe_View {
    double Lon = 0, Lat = 0;  // viewpoint, radians
    bool Transparent = false;
    // (lon, lat) in radians to the chart position; false when hidden behind the horizon.
    bool Transform(double Lon_Rad, double Lat_Rad, double& X, double& Y) const;
};
// The viewpoint of a CANNED_LOCATION text "Name (lon|lat)"; false (values kept) without "(" or
// "|". A part that does not parse gives -1.7e308.
bool Parse_Canned_Location(const std::string& Text, double& Lon, double& Lat);

class sphere_object {
public:
    // False (with the error logged) when a line spacing or RESOLUTION that is in use is 0 or
    // less; checked before anything is drawn.
    static bool Check_2D_Steps();
    static bool Check_3D_Steps();

    // Always true.
    bool Create_2D_Diagram(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type,
                           TSphereProjectionType Projection_Type, Zb2D_Object* Zb2D);
    // False after the warning about the missing point attribute columns.
    bool Create_3D_Diagram(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type,
                           Zb3D_Object* Zb3D);

    std::vector<int> External_Point_Columns;
};

class TGU_SpherePlot : public TDataGator {
public:
    TGU_SpherePlot(int Command, TSuperGrid* Grid);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    int External_File_Column = -1;
    std::vector<int> External_Point_Columns;
    TParticles Particles;
    Zb2D_Object* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;

private:
    TSphereDataType Data_Type() const;
    TGatorXY* Coordinates = nullptr;
    TGatorFile* File_Name = nullptr;
};
