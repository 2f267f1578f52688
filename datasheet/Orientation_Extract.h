#pragma once
// Point sets of orientations from datasheet rows: dips for strike-and-dip maps and profiles
// (degrees, dips stored negative), planes for the 3D stereonet diagram (degrees, unchanged) and
// stereonet points (trend and distance from the centre in radians, with the projected position
// on a net of diameter 1000). The entry functions run the extractor, copy its points and end
// with the minimum-point check.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SpatialFilter.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TExtract_Dips_From_DataSheet_To_Particles : public TDataGator {
public:
    // Reads the "DIPS" and "GENERAL" settings; the Include_ flags start false.
    TExtract_Dips_From_DataSheet_To_Particles(int user_op_type, TSuperGrid* user_datagrid);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* P1 = nullptr;
    TGatorReal *Z1 = nullptr, *Direction = nullptr, *Dip = nullptr, *Radius = nullptr, *Aperture = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal *D1 = nullptr, *D2 = nullptr;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    int X_Column = 0, Y_Column = 0;
    bool Include_Z = false;
    int Z_Column = 0, Direction_Column = 0;
    bool Direction_Is_Strike = false;
    double Declination_Correction = 0;
    int Dip_Column = 0;
    bool Fixed_Color = false;
    int Color_Column = 0, Color_Value = 0;
    bool Include_Radii = false, Fixed_Radius = false;
    double Radius_Value = 0;
    int Radius_Column = 0;
    double Radius_Multiplier = 0;
    bool Include_Apertures = false, Fixed_Aperture = false;
    double Aperture_Value = 0;
    int Aperture_Column = 0;
    double Aperture_Multiplier = 0;
    bool Include_Downdip_Distance = false, Fixed_Downdip_Distance = false;
    double Downdip_Distance_Value = 0;
    int Downdip_Distance_Column = 0;
    bool Include_Updip_Distance = false, Fixed_Updip_Distance = false;
    double Updip_Distance_Value = 0;
    int Updip_Distance_Column = 0;
    TParticles Particles;
};

class TDataSheet_To_Plane_Extractor : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Direction_Column = 0, Dip_Column = 0;
    TGatorReal *Direction = nullptr, *Dip = nullptr;
    TParticles Particles;
};

class TDataSheet_To_StereoNet_Extractor : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Data_Type = 0; // 0 planes (as poles), 1 lines, 2 rakes on planes
    int Strike_Column = 0, Dip_Column = 0, Rake_Column = 0;
    TGatorReal *Strike = nullptr, *Dip = nullptr, *Rake = nullptr;
    bool Right_Hand_Rule = false; // false: the direction column holds dip directions
    double Declination = 0;
    bool Equal_Area_Projection = true;
    TParticles Particles;
    TGatorString* line_col = nullptr;
    LType line{};
    bool plot_fixed_circles = false;
    bool color_only_column = false;
};

// A command's text or spreadsheet source as a new sheet, with the sheet column of each input key
// of the command ("X_COLUMN", "DIRECTION_COLUMN" ...; -1 for an optional one not given). False
// leaves the sheet null, the loader having logged why. The program's data-source loader lives
// above this library; the start-up installs it.
using TCommand_Source_Loader = std::function<bool(int Command, const std::string& Section, std::unique_ptr<TSuperGrid>& Grid,
                                                  std::vector<std::pair<std::string, int>>& Columns)>;
TCommand_Source_Loader Set_Command_Source_Loader(TCommand_Source_Loader Loader);
// The installed loader (empty until the start-up installs it).
const TCommand_Source_Loader& Command_Source_Loader();

// The grid's rows, or with a (Section, "DATA_SOURCE") of 1 or 2 the command's text or
// spreadsheet file, read into a sheet of its own with X, Y, Z, direction, dip, colour (unless
// DIPS FIXED_COLOR) and radius (when included and not DIPS FIXED_RADII) taken from the mapped
// columns. A source without a Z column gives Z 0. A failed load returns false.
bool Dips_To_Particles(int Command, const std::string& Section, TSuperGrid* Grid, bool Include_Radii,
                       TParticles& Particles);
bool Extract_Plane_Particles(TSuperGrid* Grid, int Direction_Column, int Dip_Column, TParticles& Particles);
bool Stereonet_To_Particles(TSuperGrid* Grid, int Data_Type, int Strike_Column, int Dip_Column, int Rake_Column,
                            bool Right_Hand_Rule, double Declination, bool Equal_Area_Projection,
                            TParticles& Particles);

// One stereonet point per fracture record of every enabled borehole (or only the borehole
// BhId), in depth order: the pole (azimuth - 90 with Strike_Rule, else azimuth - 180, and the
// inclination from the vertical), the depth and the line type (Line with Fixed_Style, else the
// fracture's colour with "STEREO" "GREAT_CIRCLE_THICKNESS" and "GREAT_CIRCLE_LINE_TYPE").
// Data_Type is not used. Always true.
bool Fractures_To_Stereonet_Particles(int Data_Type, bool Strike_Rule, bool Equal_Area, bool Single_Borehole, int BhId,
                                      bool Fixed_Style, const LType& Line, TParticles& Particles);
