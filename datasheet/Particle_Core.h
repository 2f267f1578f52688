#pragma once
// Point sets: the form in which point data travels from the extractors (datasheet rows, text
// files, boreholes) to gridding, solid modelling, scenes and statistics. A set is a record of
// parallel channels (borehole ID, type, three depths, three XYZ triples, G, two orientations,
// radius, aperture, time, symbol, colour, thickness, style); its kind decides which channels
// it carries. Points are appended, then the set is finalized: sums and ranges give each
// channel its average and range, and the minimum point count is checked.
//
// Missing values (-1e27) are kept in the channels but count in neither the ranges nor the
// sums: a channel's Average is the mean of its valid values.
//
// Typical use:
//   TParticles p;
//   p.Initialize(XYZG_Particles);
//   p.Add_XYZG(row, x, y, z, g);  ...
//   if (!p.Finalize(3, false, false, "Kriging")) return false;
//   for (int i = 0; i < p.Population; ++i) use(p.X3.Dat[i], p.Y3.Dat[i], p.Z3.Dat[i], p.G.Dat[i]);

#include "core/Decluster.h"
#include "core/TypeDefs.h"
#include "database/Downhole_Filter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSuperGrid;

// One point; also the 184-byte record of the point file (little-endian, this field order).
struct TParticle {
    std::int32_t ID, Typ;
    double D1, D2, D3, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, G, Azi1, Dip1, Azi2, Dip2, Radius, Aperture, Time;
    std::int32_t Sym, Color, Thickness, Style;
};
inline constexpr int Particle_Record_Size = 184;

struct TInteger_Particles {
    bool Defined = false;
    std::string Title;
    std::int32_t Min = 2147483647, Max = -2147483647;
    std::vector<std::int32_t> Dat;
};

struct TReal_Particles {
    bool Defined = false;
    std::string Title;
    int Decimals = 0;
    double Min = 1e27, Max = -1e27, Range = 0, Sum = 0, Average = 0;
    // Values counted in Sum (the valid ones).
    std::int32_t Count = 0;
    std::vector<double> Dat;
};

enum TParticle_Type {
    Aquifer_Particles, Aquifer_ParticlesEx, Dip_Particles, DSurvey_Particles, Frac_Particles, IData_Particles,
    Lineation_Particles, Lith_Particles, PData_Particles, Plane_Particles, Stereonet_Particles, Strat_Particles,
    TData_Particles, Tube_Particles, Vector_Particles, VPanel_Particles, XY_Particles, XYZ_Particles, XYZG_Particles
};

struct TParticles {
    int block_size = 0;
    int Population = 0;
    TInteger_Particles ID, Typ;
    TReal_Particles D1, D2, D3, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, G, Azi1, Dip1, Azi2, Dip2, Radius, Aperture, Time;
    TInteger_Particles Sym, Color, Thickness, Style;

    // Defines the channels (titles, decimals, empty ranges) and empties the set.
    void Initialize(bool ID_Used, bool Typ_Used, bool D1_Used, bool D2_Used, bool D3_Used, bool X1_Used, bool Y1_Used,
                    bool Z1_Used, bool X2_Used, bool Y2_Used, bool Z2_Used, bool X3_Used, bool Y3_Used, bool Z3_Used,
                    bool G_Used, bool Azi1_Used, bool Dip1_Used, bool Azi2_Used, bool Dip2_Used, bool Radius_Used,
                    bool Aperture_Used, bool Time_Used, bool Symbol_Used, bool Color_Used, bool Thickness_Used,
                    bool Style_Used);
    void Initialize(TParticle_Type Particle_Type);
    // No points; channels and titles stay.
    void Clear();

    // Only the defined channels take their values.
    void Add(const TParticle& Particle);
    void Add_XY(std::int32_t ID, const xy_type& pt);
    void Add_XYZ(std::int32_t ID, double x, double y, double z);
    void Add_XYZ(std::int32_t ID, const xyz_type& pt);
    void Add_XYZG(std::int32_t ID, double x, double y, double z, double g);

    // Averages and ranges; false (with the shortfall message) when fewer than Minimum_Points,
    // or when Check_ProDim and the points lie outside the project window and the user declines.
    bool Finalize(int Minimum_Points, bool Check_ProDim, bool SuppressError, const std::string& Minimum_Point_Context);
    static void RecalcRealStats(TReal_Particles& rec);

    // 0 for the channels that are not defined.
    TParticle Get_Particle(int Rec_Num) const;
    int Copy_Particles(const TParticles& Original);

    // The point file: headerless 184-byte records. Loading raises EFOpenError when the file
    // cannot be opened; saving replaces the file atomically (undefined channels as -1 / -1e27).
    bool Load_From_Binary_File(const std::string& Binary_File_Name);
    void Save_To_Binary_File(const std::string& Binary_File_Name) const;

    // sign(v) ln(1 + |v|) and back over the points; no-data stays; the range is rebuilt.
    void Convert_To_Natural_Logs(TReal_Particles& Rec);
    void Convert_Natural_Logs_Back_To_Original_Values(TReal_Particles& Rec);
    int CountGValue(double Value) const;
    // Mean distance from each point to its nearest neighbour (X3, Y3); 0 with fewer than two
    // points, when declined above 10000 points, or when aborted before any distance counted.
    double Average_Minimum_Horizontal_Distance();

    // One point per occupied cell of the model grid (the project's dimension nodes, given as
    // Cells) with the value of the method (0 average, 1 closest point, 2 distance weighted,
    // 3 highest, 4 lowest). In plan the value is Z3, in 3D it is G. With Report the summary is
    // shown and its answer returned.
    bool Decluster_XYZ(int Algorithm, double Resolution, bool Report, TSuperGrid* aGrid, bool Include_G,
                       const TDecluster_Grid& Cells);
    bool Decluster_XYZG(int Algorithm, double Horizontal_Resolution, double Vertical_Resolution, bool Report,
                        TSuperGrid* aGrid, const TDecluster_Grid& Cells);

    // smoothing_factor passes of a three-point running mean of X3, Y3 (ends kept); in lon/lat
    // mode X is not smoothed where the three X values change sign.
    void XY_Smooth(int smoothing_factor, bool lonlat_mode);
    // The X3 and Y3 ranges overlap the project's extent, or the user goes on anyway.
    bool XYZ_Within_Project_Window() const;
    // Points of the external datasheet and 2D diagram named in section "ADD_XYZ".
    bool Add_External_XYZ();
};

// The set's ranges recomputed; false, after the shortfall message ("This program requires at
// least N data points.", with the program's name when given), with fewer than Minimum points.
bool Check_Minimum_Points(TParticles& Particles, int Minimum, const std::string& Program = "");

// The XYZ points of the contour lines of a 2D diagram file (false when the diagram cannot be
// read), installed by the start-up; while none is installed an external diagram cannot be read.
using TContours_To_XYZ = std::function<bool(const std::string& file, std::vector<xyz_type>& points)>;
TContours_To_XYZ Set_Contours_To_XYZ(TContours_To_XYZ Reader);
const TContours_To_XYZ& Contours_To_XYZ();
