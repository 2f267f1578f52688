#pragma once
// TDem5: reads a USGS DEM whose nodes lie 5 units apart (a type A header record, then one type
// B profile per column) into a flat list of integer (X, Y, Z) records for the grid import.
//
// The file is read as text lines; a line longer than a 1024-character record (a file written
// without line breaks) is cut into records. Header fields sit at fixed 0-based positions; a
// field that does not parse reads as 15, except the profile count, whose absence fails. Profile
// k starts on its own line at X = SW.X + 5k, its values step 5 in Y from SW.Y; voids (-32767)
// pass unconverted, every other elevation is converted to output_z_units and rounded. A file
// that ends inside a profile raises Exception naming the file.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <cstdint>
#include <string>
#include <vector>

// One elevation of a DEM: position in the DEM's planimetric units, elevation in the output unit
// (or the void -32767).
struct TDem_Record {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
};
static_assert(sizeof(TDem_Record) == 12);
using TDem_Records = std::vector<TDem_Record>;

constexpr std::int32_t Dem_Void = -32767;

class TDem5 {
public:
    std::string filename;
    TDem_Records* list = nullptr;  // owned by the caller
    TVN_Units output_z_units = Units_Undefined;

    std::vector<std::string> DEM;
    std::int32_t columns = 0;
    TVN_Units input_z_units = Linear_Meters;
    TUnitz units;
    xy_type SW{}, NW{}, NE{}, SE{};
    bool Header_Accepted = false;

    // False when the file cannot be loaded or has no lines; raises for a file that ends inside a
    // profile or has no profile count.
    bool BuildList();
    bool Read_DEM();

    static std::string Field_Text(const std::string& line, int first, int last);
    static std::int32_t Field_Int(const std::string& line, int first, int last);
    static double Field_Float(const std::string& line, int first, int last);

private:
    bool Read_Header();
    void Read_Profile(std::size_t& line, double x, int k);
};
