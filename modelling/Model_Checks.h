#pragma once
// What the grid, solid and map commands share around their model files: logged load and save
// of grids, solids and 2D documents into an optional conversion result, geometry copies, and
// the dimension checks between grids and solids that explain every difference.
//
// A result record, when given, receives the outcome line ("Saved <what> to <file>.",
// "Unable to load <what> ...") and the success flag; without one only the loaders' own
// messages appear. An empty What reads "file". Exceptions of the operations themselves
// propagate. Main thread only (progress window, dialogs).

#include "core/Zap_Types.h"

#include <functional>
#include <string>

class TVN_Grid;
class TSolid;
class TGPrime;

// The common steps of every logged wrapper: the object and name checks (and, for a load, the
// file's existence), then the operation and its outcome line and flag.
bool Run_Logged_Save(bool assigned, const std::string& file_name, const std::string& what,
                     TZap_Conversion_Result* result, const std::function<bool()>& operation);
bool Run_Logged_Load(bool assigned, const std::string& file_name, const std::string& what,
                     TZap_Conversion_Result* result, const std::function<bool()>& operation);

bool Save_Grid_Logged(TVN_Grid* Grid, const std::string& File_Name, const std::string& What,
                      TZap_Conversion_Result* Result, bool Report_Progress);
bool Save_Solid_Logged(TSolid* Solid, const std::string& File_Name, const std::string& What,
                       TZap_Conversion_Result* Result);
bool Save_Diagram_Logged(TGPrime* Diagram, const std::string& File_Name, const std::string& What,
                         TZap_Conversion_Result* Result);
bool Load_Grid_Logged(TVN_Grid* Grid, const std::string& File_Name, const std::string& What,
                      TZap_Conversion_Result* Result, bool Report_Progress);
// Loads through a copy of the name: the caller's name stays even when a legacy file was
// converted.
bool Load_Solid_Logged(TSolid* Solid, const std::string& File_Name, const std::string& What,
                       TZap_Conversion_Result* Result, bool silent);
bool Load_Diagram_Logged(TGPrime* Diagram, const std::string& File_Name, const std::string& What,
                         TZap_Conversion_Result* Result);

// True when the solid exists and has at least the given node counts; otherwise Message holds
// the "Error: " line. An empty What reads "Solid model".
bool Check_Solid_Min_Nodes(const TSolid* Solid, const std::string& What, int Min_X, int Min_Y, int Min_Z,
                           std::string& Message);
// Load_Solid_Logged (not silent, no result record), then Check_Solid_Min_Nodes with Min_Nodes on
// every axis under Check, whose line goes to the progress window; false on either failure.
bool Load_Solid_Checked(TSolid& Solid, const std::string& File_Name, const std::string& What,
                        const std::string& Check, int Min_Nodes);

// ---- geometry copies (the target exists)
// Lattice and units; the target's note cleared and its nodes sized (new ones 0.0).
void Copy_Grid_Dimensions(const TVN_Grid& Source, TVN_Grid& Target);
void Copy_Solid_XY_To_Grid(const TSolid& Source, TVN_Grid& Target);
// Lattice and units; the target's note cleared; nothing allocated.
void Copy_Solid_Dimensions(const TSolid& Source, TSolid& Target);

// ---- dimension checks (true when the geometry matches; the names only appear in messages)
// Node counts equal, minima and spacings within 1e-7; otherwise an error report listing each
// difference.
bool Grids_Same_Dimensions(const TVN_Grid& Grid1, const std::string& Name1, const TVN_Grid& Grid2,
                           const std::string& Name2);
bool Grid_Files_Same_XY(const std::string& Name1, const std::string& Name2);
bool Grid_Files_Same_Dimensions(const std::string& first, const std::string& second);
// Within 0.001; otherwise, in batch mode a warning line and true, else the user decides whether
// the grid may be read at the solid's XY positions (true) or not (false, with the differences).
bool Grid_Solid_Same_XY(const TVN_Grid& Grid, const std::string& Grid_Name, const TSolid& Solid,
                        const std::string& Solid_Name);
bool Grid_Solid_Files_Same_XY(const std::string& Grid_Name, const std::string& Solid_Name);
bool Solids_Same_Dimensions(const TSolid& Solid1, const std::string& Name1, const TSolid& Solid2,
                            const std::string& Name2);
bool Solid_Files_Same_Dimensions(const std::string& Name1, const std::string& Name2);
