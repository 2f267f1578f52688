#pragma once
// The land-grid import: fills the "Land Grid" table (one row per section: meridian, township
// and range texts, section, the four corners, the acreage and the outline as a point stream)
// from commercial land-grid files or from the land base in use.
//  - IDSL/PI (IHS, WhiteStar with longitudes negated; TMC as read): comma-separated; a line
//    starting "*" or ">" heads a section ("x,T12N,R5W,S12P"); other lines are longitude,
//    latitude. A section needs more than three points.
//  - Tobin GII: fixed columns, four points per record; type 3 and 4 records start a section,
//    a type 4 record of record number n of m is followed by its remaining records.
//  - Tobin TDRBM: fixed columns; "002" heads a section, "3" lines hold two points in 1e-5
//    degrees (longitude negated), column 80 "9" ends the section.
//  - the land base: every section but the township outlines, within the SPOT window.
// The township/range window (FILTER) applies to IDSL/PI and GII; bounds given the wrong way
// round are swapped. A section's corners are its outline points nearest the corners of its box;
// its acreage is the shoelace area of the corners in UTM metres x 0.000247, to two decimals.
// Unreadable files are logged lines naming the file; rows already added stay. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TypeDefs.h"

class TDataSet;

enum TLandImportType { litIHS, litTMC, litTobin_GII, litTobin_TDRBM, litWhiteStar, litKelvorn };

class TLandImport {
public:
    // Into the program's Land Grid table, or into Table.
    TLandImport();
    explicit TLandImport(TDataSet& Table);

    void import_section_data(bool newfile);

    TLandImportType input_format = litIHS;
    std::string input_file_name;
    bool filter = false;
    std::int32_t meridian = 0;
    double min_range = 0, max_range = 0, min_township = 0, max_township = 0;
    double township = 0, range = 0;
    std::int32_t section = 0;
    int UTM_datum = 22;
    // Rows added by this import.
    int Rows_Added = 0;

    // ---- the steps, for the readers
    bool Within_Window() const;
    void Finish_Section(std::vector<xy_type>& Points);

private:
    void Read_IDSL(bool Negate_Longitudes);
    void Read_GII();
    void Read_TDRBM();
    void Read_Land_Base();
    TDataSet& table;
};

// The township or range value in quarters: 12.2 -> 12.5, 12.1 -> 12.25, 12.3 -> 12.75.
double Quartered_Value(double Value);
// Shoelace area of SW, NW, NE, SE in UTM metres (each corner in its own zone) x 0.000247, to
// two decimals.
double Corner_Acreage(const xy_type Corners[4], int UTM_Datum);

// Into the program's Land Grid table, which is saved afterwards.
void Import_Land_Grid(TLandImportType Format, const std::string& FileName, bool Filter, std::int32_t Meridian,
                      double MinRange, double MaxRange, double MinTownship, double MaxTownship, bool NewFile);
// The import command (417, 418) from LAND_IMPORT and SPOT; true unless the user aborted.
bool Run_Land_Import(std::int32_t Command);
