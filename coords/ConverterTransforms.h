#pragma once
// The working converter: an input transform and an output transform (Transforms.h) joined by
// one PROJ transformation (TCoordinateTransform), moving single points or arrays from the
// input system to the output system. Around it: reprojection of arrays between the two
// systems the shared converter holds, the confirmation asked before imported coordinates are
// converted, the horizontal-unit checks of a definition, and the counted access to the shared
// PLSS land base.
//
// The land base is not downloaded by the program: when the installed land-grid folder lacks
// its files the user is told where to put them.
//
// Main thread only.

#include "coords/ConverterLandBase.h"
#include "coords/CoordinateTransform.h"
#include "coords/Transforms.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <memory>
#include <string>
#include <vector>

class TProj4CoordinateConverter {
public:
    // Raises when the share folder is missing (TCoordinateTransform).
    TProj4CoordinateConverter();
    ~TProj4CoordinateConverter();
    TProj4CoordinateConverter(const TProj4CoordinateConverter&) = delete;
    TProj4CoordinateConverter& operator=(const TProj4CoordinateConverter&) = delete;

    // The transform of a system (EProjError "Invalid XY units - <caption> (<code>)" for a code
    // that is no coordinate kind) and, back, the system of a transform (filling Unitz, whose
    // other fields stay).
    static std::unique_ptr<TTransform> SetUnitz(const TUnitz& Unitz);
    static void GetUnitz(const TTransform& Transform, TUnitz& Unitz);
    static TUnitz GetUnitz(const TTransform& Transform);

    // InTrans and OutTrans from the shared converter's InDat and OutDat, then Initialize.
    void SetUpFromCC();
    // Checks both transforms and hands their resolved definitions to ct; EProjError "Input
    // projection has not been defined." / "Output projection has not been defined.".
    void Initialize();
    // XYValue converted in place; 1 forward, -1 inverse. A point that is not finite raises
    // EProjError "X or Y is not a number." before PROJ is called. ProcessLite skips
    // Initialize, for repeated points with unchanged transforms.
    bool Process(int direction);
    bool ProcessLite(int direction);
    // Arrays in place, in one PROJ call each. Two arrays of different lengths raise
    // EArgumentException "X and Y coordinate arrays must have the same length (<a> <> <b>).".
    bool ProcessArray(std::vector<double>& xi, std::vector<double>& yi);
    bool ProcessArray(int direction, std::vector<xyz_type>& vi);
    bool ProcessArray(int direction, std::vector<xy_type>& vi);

    xy_type XYValue{0, 0};
    std::unique_ptr<TTransform> InTrans;
    std::unique_ptr<TTransform> OutTrans;
    std::unique_ptr<TCoordinateTransform> ct;
};

// The PROJ units code of a definition; EProjError with the reason when it cannot be read.
void Get_Proj_Units(const std::string& params, TPlainUnits& PU);
// (Proj_Units_Are_Meters is core's: metres true, international or US feet false, other units
// raise EProjError "The horizontal units are "<name>", Vantrel is expecting international feet
// or meters.".)
// "meters", "feet" or "US-feet"; other units raise as Proj_Units_Are_Meters does.
void Proj_Units_Text(const std::string& params, std::string& Text);
// The length unit code of a definition's unit; Units_Undefined for geographic and other units.
void Proj_Units_To_Length_Unit(const std::string& params, TVN_Units& Units);
TVN_Units Proj_Units_To_Length_Unit(const std::string& params);

// The resolved definitions of both systems match (every parameter of A is in B).
bool Same_Proj_Definitions(const TUnitz& UnitzA, const TUnitz& UnitzB);

// From the shared converter's InDat to its OutDat; false with the message on any failure.
bool Reproject_XY_Arrays(std::vector<double>& xi, std::vector<double>& yi, std::string& Msg);
bool Reproject_XY_Points(std::vector<xy_type>& Points, std::string& Msg);
// Output gets the input's length first (unset values when the conversion fails).
bool Reproject_XY_Points_Copy(const std::vector<xy_type>& Points, TXYArray& Output, std::string& Msg);

// Asks through the dialog service ("Confirm Coordinate Reference Systems", OK and Cancel) before
// an import writes coordinates of the shared converter's InDat into its OutDat: the one system
// when both sides are the same system with the same Z units (true only on OK), else both (false
// with "User Canceled." when declined). Any error gives false with its message. Batch runs are
// answered OK.
bool Confirm_Import_CRS(std::string& Msg);

// The land-grid folder in use (TDNA::Landgrid_Folder): SYS IMPORTED_LANDGRID_FOLDER when SYS
// USE_IMPORTED_LANDGRID is on and it is set, else the installed one (VnLandgrid with a '/').
std::string Landgrid_Folder();
std::string VnLandgrid_Folder();
// The shared land base, counted: opens it on the land-grid folder when missing or opened on
// another folder; counts a new holder when CountRef. When it cannot be opened the user is told
// why, DuvaDidi becomes null and EPLSSNotFound "Public Land Survey files could not be opened."
// is raised.
void Acquire_Land_Grid(std::unique_ptr<TLand_Base>& DuvaDidi, bool CountRef);
// One holder less; the last frees it.
void Release_Land_Grid(std::unique_ptr<TLand_Base>& DuvaDidi);
// Holders of the shared land base (tests).
int Land_Grid_Reference_Count();
