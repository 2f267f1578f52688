#pragma once
// The boreholes' other coordinates: the groups of Location fields that hold each collar in a
// further system (longitude/latitude, local, State Plane, UTM, a custom PROJ system, a PLSS
// location), converted to and from the collar (Easting/Northing, the project's system) for one
// row or for every (or every enabled) borehole.
//
// A coordinate counts as missing only when it is null: 0 is a position like any other (the
// collar's required columns hold 0, 0 until it is placed, so that pair is a missing collar). In a
// batch every custom-PROJ row uses its own "pj4_paramstr"; a row without one takes the system
// chosen on the page (which is then written with the row, so that its values say what they
// are). A batch stops when the abort flag is raised, keeps the rows converted so far, and goes
// on past a borehole the PLSS land base cannot place, naming it in the log.
//
// Main thread only; the shared converter is used for PLSS locations.

#include "coords/PLSS_Footage.h"
#include "coords/Transforms.h"
#include "core/VnUnits.h"

#include <memory>
#include <string>
#include <vector>

class TDataSet;
class Tdmf;

class TCustomENConvertor {
public:
    explicit TCustomENConvertor(std::string ATitle) : Title(std::move(ATitle)) {}
    virtual ~TCustomENConvertor() = default;
    TCustomENConvertor(const TCustomENConvertor&) = delete;
    TCustomENConvertor& operator=(const TCustomENConvertor&) = delete;

    std::string Title;

    // The system's transform, made for the row (the caller owns it; the convertor keeps a
    // reference to set the row's units, zone or datum later).
    virtual std::unique_ptr<TTransform> GetTransform(TDataSet& DataSet) = 0;
    // The row's coordinates in this system; raises the missing-value error with the row's name.
    virtual xy_type GetDBValues(TDataSet& DataSet) = 0;
    virtual void SetDBValues(TDataSet& DataSet, const xy_type& XY) = 0;
    // Accept = the row's values in this system are missing.
    virtual void Filter(TDataSet& DataSet, bool& Accept) = 0;
    virtual std::vector<std::string> GetFields() const = 0;
    // Accept = the collar is missing: null, or 0, 0 (the required columns' default).
    static void FltrEN(TDataSet& DataSet, bool& Accept);

protected:
    TTransform* fTransform = nullptr;
};

// Raises "Unknown Coordinate System" for a kind without a convertor.
std::unique_ptr<TCustomENConvertor> New_Convertor(TVN_Coord_System cs);
// The open project's own system.
std::unique_ptr<TTransform> Project_Transform();
// The row's PLSS fields as a location (a footage call built from the offsets) and back; the
// row is in edit when writing.
TPLSS Read_PLSS_Fields(TDataSet& DataSet);
void Write_PLSS_Fields(TDataSet& DataSet, const TPLSS& PLS);
// A single row's values in the system count as not set: a field of the system absent or null,
// a floating-point one 0, an integer one 0 (unless it is a "unit" flag), a text one empty.
bool Other_Fields_Missing(TVN_Coord_System cs, TDataSet& DataSet);
// ", {id a}, {id b}".
std::string Field_List_SQL(const std::vector<std::string>& Names);

// One row of an open Location dataset; the missing-value errors raise. False when PROJ fails.
bool Convert_Row_To_Collar(TVN_Coord_System cs, TDataSet& Query);
bool Convert_Row_From_Collar(TVN_Coord_System cs, TDataSet& Query, const TUnitz* Page = nullptr);

struct TCoordinate_Batch_Result {
    int Converted = 0;
    std::vector<std::string> Skipped;
    bool Confirmed = false;
};

// Every borehole (All) or every enabled one; with Only_Unset only rows whose target values are
// missing. Each asks first; the database module reopens its database afterwards.
TCoordinate_Batch_Result Compute_Collar_Coordinates(Tdmf& Dm, const TUnitz& Unitz, bool All, bool Only_Unset);
TCoordinate_Batch_Result Compute_Other_Coordinates(Tdmf& Dm, const TUnitz& Unitz, bool All, bool Only_Unset);

// The skipped boreholes in the "Coordinate Conversion Summary" message; nothing when none.
void Show_Skipped_Summary(const std::vector<std::string>& Skipped, const std::string& What);
