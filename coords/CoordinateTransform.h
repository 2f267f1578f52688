#pragma once
// The gateway to PROJ for the coordinate subsystem: PROJ's search path, one PROJ
// transformation between two definitions (TCoordinateTransform), and the routines over
// definitions that need PROJ itself (checks, authority codes, projection files). The text
// routines are in ProjDefinitions.h; checking, comparing, describing and unit queries that core
// already offers (CoordServices.h) are used from there.
//
// Everything here runs on the main thread over PROJ's default context, except the authority
// list, which is read through a context of its own.

#include "core/CoordServices.h"

#include <proj.h>

#include <cstddef>
#include <string>
#include <vector>

// Gives PROJ the share folder, the program's init folder and PROJ's own data folders as its
// search path (so that proj.db and the grids stay reachable); once per run. A failure raises
// Exception "Could not load 'libproj'.".
void Init_Proj_Search_Path();
// PROJ's release text; Paths: its search paths joined by ";".
std::string Proj_Version_Info(std::string& Paths);
// Clears the share-folder text and the authority list (end of the run).
void Finalize_Proj_Binding();

// Success: "Projection is valid.", the resolved text, PROJ's description and its PROJ-string
// rendering. Failure: "Could not set coordinate projection: " + line break + def + line break
// + PROJ's error.
bool Validate_Proj_Definition(const std::string& def, std::string& Msg, std::string& Resolved,
                              std::string& Description, std::string& ProjString);
// Core's Check_Proj_String under this name.
bool Check_Proj_Definition(const std::string& def, std::string& Msg, bool& IsLatLong);
// The name of a unit of measure in PROJ's database ("EPSG", "9002" -> "foot"); false when PROJ fails.
bool Unit_Name_From_Database(const std::string& Authority, const std::string& Code, std::string& Name);

// The authorities of PROJ's database except "proj" (EPSG, ESRI, IGNF ...), loaded at first need.
extern std::vector<std::string> Proj_Authorities;
void Load_Proj_Authorities();
// PROJ-string rendering of Authority:Code, empty when PROJ cannot create it.
std::string Authority_Code_To_Proj_String(const std::string& Authority, const std::string& Code);
// True when def holds a reference "AUTH:code" of a known authority (a token starting with the
// name and a ':'); with Expand, def becomes its PROJ-string rendering.
bool Expand_Authority_Code(std::string& def, bool Expand);
// Core's Proj_Strings_Equivalent under this name.
bool Proj_Definitions_Equivalent(const std::string& DefA, const std::string& DefB);

// The PROJ-string rendering of a projection file (WKT, ESRI WKT, PROJJSON or PROJ text); empty
// when the file is shorter than 3 characters or PROJ cannot read it. Read errors are shown.
std::string Prj_File_To_Proj_String(const std::string& FileName);
// Writes the definition as 0 PROJ string, 1 ESRI WKT (".prj"), 2 WKT2 (2019), 3 PROJJSON. A
// format the system cannot be rendered in is explained in a task dialog and nothing is
// written; other failures are shown as message boxes.
void Export_Crs_To_File(const std::string& def, const std::string& FileName, int Format);
// The names the dialogs use for the four formats ("text", "ESRI Shape Prj", ...).
std::string Crs_Format_Name(int Format);

class TCoordinateTransform {
public:
    // Raises Exception "Proj toolkit initialization path "<folder>" not found!" when the share
    // folder does not exist.
    TCoordinateTransform();
    ~TCoordinateTransform();
    TCoordinateTransform(const TCoordinateTransform&) = delete;
    TCoordinateTransform& operator=(const TCoordinateTransform&) = delete;

    // Builds the PROJ transformation for InProjStr -> OutProjStr unless the resolved texts are
    // those it was built from. Raises Exception with PROJ's error and both resolved texts.
    void SetProjPJ();
    // One point; direction 1 forward, -1 inverse, 0 identity. True, or raises Exception.
    bool CalcTransform(int direction, double& x, double& y);
    // The first n pairs, forward. n above an array's length raises EArgumentOutOfRangeException
    // before PROJ is touched; n = 0 succeeds without building the transformation.
    bool CalcTransform(std::size_t n, std::vector<double>& xa, std::vector<double>& ya);
    bool CalcTransform(std::size_t n, double* xa, std::size_t x_length, double* ya, std::size_t y_length);
    // Strided arrays as proj_trans_generic (strides in bytes); a null pointer with a non-zero
    // count raises EArgumentNilException. False when PROJ transformed none of a non-empty input.
    bool CalcTransform_Generic(int direction, double* px, std::size_t sx, std::size_t nx, double* py, std::size_t sy,
                               std::size_t ny, double* pz, std::size_t sz, std::size_t nz, double* pt, std::size_t st,
                               std::size_t nt);
    bool OutDatIsLatLong() const { return PjIsLatLong(OutProjStr); }

    // Geographic definition: the "proj" value names lon and lat; otherwise PROJ decides (an
    // unreadable definition raises EProjError).
    static bool PjIsLatLong(const std::string& Params);
    static bool PjIsLatLong(const PJ* aProjPJ);
    // Core's Get_Proj_Units.
    static bool GetUnits(const std::string& params, std::string& msg, std::string& units, TPlainUnits& PU);

    // The definitions set by the owner (unresolved).
    std::string InProjStr;
    std::string OutProjStr;

    // How often the PROJ transformation has been built (the cache at work).
    int Build_Count() const { return fBuild_Count; }

private:
    PJ* fProj = nullptr;
    PJ_CONTEXT* fProjCtx = nullptr;
    std::string fInProjStr;
    std::string fOutProjStr;
    std::string fInSource;  // the unresolved texts fProj was last checked against
    std::string fOutSource;
    int fBuild_Count = 0;
};
