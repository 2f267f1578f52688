#pragma once
// The land-base writer: turns the "Land Grid" table (one row per section: meridian, township
// and range texts, section, four corners, point stream) into the eight land-base files that
// TQuillObj reads (coords/QuillGrid.h), in the folder Path.
//
// Rows are taken in the order meridian, township code, range code, section (codes: number times
// ten plus quarters, south and west negative); the table's township_num and range_num get those
// codes. Only the first row of a section is used. A section's outline is its point stream (at
// least six lines, longitude and latitude alternating, '.' decimals) closed onto its first point,
// or else its four corners SW, NW, NE, SE closed. A township/range cell without a section 0 gets
// one: the written points nearest to the corners of the cell's box, SW, NW, NE, SE, SW.
//
// All eight files are written beside their targets and replace them only when the whole table
// was written: an error or the user's abort (polled once per section) leaves the land base that
// was there. Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class TDataSet;

class TLBWriter {
public:
    std::string Path;

    // From the program's Land Grid table, which is saved afterwards (it holds the codes). False
    // (with the logger line) for an empty Path, an error or an abort; the files are then
    // unchanged.
    bool CreateFiles();
    bool CreateFiles(TDataSet& Table);

    // Records written by the last run.
    std::int32_t Townships_Written = 0, Ranges_Written = 0, Sections_Written = 0, List_Entries_Written = 0,
                 Points_Written = 0, Meridians_Written = 0;
};

// The land-base code of a township or range value: trunc(v) x 10 + quarters; 0 for the missing
// value.
std::int16_t Land_Base_Code(double Value);

// Generates the land base of Folder from the Land Grid table and, only when that succeeded,
// makes it the land base in use (SYS USE_IMPORTED_LANDGRID and IMPORTED_LANDGRID_FOLDER).
bool Generate_Land_Grid(const std::string& Folder);
