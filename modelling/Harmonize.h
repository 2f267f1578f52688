#pragma once
// Grid harmonizing: when a grid's XY lattice differs from that of the model it is used with (a
// bounding surface with a solid, a grid file with the solid engine), the user is told so and may
// let the grid be resampled temporarily to the other geometry by nearest-node sampling (ties to
// the even index, null beyond the old grid). SYS AUTO_RESAMPLE (default false) resamples without
// asking; the notice's check box sets it.
//
// The notice is a question of the dialog service: the windows layer installs the notice window
// (Set_Harmonize_Window); scripted answers, batch mode and programs without windows answer the
// question instead (batch answers OK: a batch run resamples as the interactive default does).
// Main thread only (progress window, dialogs, settings).

#include "core/VnUnits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
class TSolid;

// The XY geometry of a grid or of a solid's horizontal plane.
struct TDimensions {
    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0, X_Spacing = 0, Y_Spacing = 0;
    TUnitz Unitz;
};
TDimensions Grid_Dimensions(const TVN_Grid& Grid);
TDimensions Solid_XY_Dimensions(const TSolid& Solid);

// Equal node counts, and minima and spacings within 0.001; maxima and units are not compared.
bool Same_XY_Dimensions(const TDimensions& A, const TDimensions& B);

// What the notice shows: the two names (file-name parts) and geometries.
struct THarmonize_Notice {
    std::string A_Title, B_Title;
    std::string Description;  // "The A dimensions are not the same as the B dimensions."
    std::string OK_Text;      // "Click here to temporarily resample A to match the dimensions of B."
    TDimensions A, B;
};
// The notice's rows: prompt, column A, column B (node counts plain, the rest with 3 decimals).
struct THarmonize_Row {
    std::string Prompt, A, B;
};
std::vector<THarmonize_Row> Harmonize_Rows(const THarmonize_Notice& Notice);
inline constexpr const char* Harmonize_Check_Text = "Disable this error message for future operations.";
inline constexpr const char* Harmonize_Note_Text =
    "Note:  Disabling this error message will automatically resample all subsequent models to the output "
    "dimensions.  The error messaging can be re-enabled by unchecking the Automatically Resample Grids option "
    "within the Preferences / Miscellanous menu.";

// The notice window: mrOk when the OK panel was clicked, mrAbort for Abort. Its check box writes
// SYS AUTO_RESAMPLE itself.
using THarmonize_Window = std::function<int(const THarmonize_Notice& Notice)>;
THarmonize_Window Set_Harmonize_Window(THarmonize_Window Window);

// True when the user chose to resample A to B.
bool Ask_Harmonize(const std::string& A_Name, const std::string& B_Name, const TDimensions& A, const TDimensions& B);
// Grid replaced by a grid of the target geometry with the old grid's units; always true.
bool Resample_Grid_To_Dimensions(std::unique_ptr<TVN_Grid>& Grid, const TDimensions& Target);
// True when Grid matches Target or was resampled to it; false, with Grid released, when declined.
bool Harmonize_Grid(const std::string& A_Name, const std::string& B_Name, std::unique_ptr<TVN_Grid>& Grid,
                    const TDimensions& Target);
// Makes sure the grid file matches the solid's XY geometry; a differing grid is resampled into
// Grid_Name + "_Temp" (top.VnGrd -> top.VnGrd_Temp), whose name replaces the caller's. Missing
// or unreadable files are reported as errors and give false.
bool Harmonize_Grid_File_To_Solid(std::string& Grid_Name, bool Check_Solid_File, const std::string& Solid_Name,
                                  const TSolid& Solid);
