#pragma once
// The variogram editor's road from the kriging steps: Edit_Variogram hands the geostatistics
// object to the editor window that the windows layer installs, and remembers a Cancel for the
// rest of the command (Variogram_Cancelled, cleared by the executor before each run). Also the
// window-free parts of the editor: the slider rules, the ellipse radius and the six-line
// settings file.

#include "modelling/GeoStat_Core.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Set when the editor is closed without confirming; while set no editor is shown.
extern bool Variogram_Cancelled;

// Shows the editor on the object with VarioType selected: true on OK (VarioType the chosen
// type), false on Cancel.
using TVariogram_Editor = std::function<bool(TGeoStat& Geostats, int& VarioType)>;
TVariogram_Editor Set_Variogram_Editor(TVariogram_Editor editor);

// False at once after a Cancel in the same command. Otherwise the installed editor window, or
// where no window can be shown (batch mode, scripted answers, none installed) the dialog
// service's "Variogram Editor" confirmation; a Cancel sets the flag.
bool Edit_Variogram(TGeoStat& Geostats, int& VarioType);

// A vertical slider's value, top end (position 0) at full scale: Full * (M - p) / M.
double Vario_Slider_Value(int Position, int Maximum, double Full_Scale);
// The inverse: Round(M - M * Value / Full); the top when Full is 0.
int Vario_Slider_Position(double Value, int Maximum, double Full_Scale);
// The range of the anisotropy ellipse at azimuth Theta (major range a, minor range b, the minor
// axis at Minor_Direction); a when the root's argument is 0.
double Vario_Ellipse_Radius(double a, double b, double Minor_Direction, double Theta);

// Type, major direction, major range, minor range, nugget and sill.
using TVariogram_Settings = std::array<double, 6>;
// The six labelled lines; raises Exception "Unable to save variogram settings: <file>" when
// the file cannot be written.
void Save_Variogram_Settings(const std::string& File_Name, int VarioType, const TVariogram_Rec& V);
// The first six numbers of the non-blank lines (each the text up to the first blank, the
// user's format first, then the invariant one); false when the file does not hold six.
bool Load_Variogram_Settings(const std::string& File_Name, TVariogram_Settings& Values);
// The settings into the object: the type Round(value 1) (false, nothing changed, outside 0..7)
// and that variogram's direction, ranges, nugget and sill; the minor direction is kept.
bool Apply_Variogram_Settings(TGeoStat& Geostats, const TVariogram_Settings& Values, int& VarioType);

// The lag-search settings of VARIO (AUTOMATIC_SAMPLING, SPOKE_SPACING, SPOKE_TOLERANCE,
// DISTANCE_INCREMENT, DISTANCE_TOLERANCE, DISTANCE_FILTER_CUTOFF, PRE_GRIDDED) into the object.
void Load_Variography_Options(TGeoStat& Geostats);

// The experimental lags of the object's lag stream, in stream order (at most total_lags).
std::vector<Lag_Type> Experimental_Lags(const TGeoStat& Geostats);
