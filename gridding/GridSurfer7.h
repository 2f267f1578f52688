#pragma once
// TSurfer7_grid: a grid that reads and writes the Surfer 7 binary grid, a file of tagged
// sections ("DSRB" header with the version, "GRID" with the lattice, "DATA" with the nodes row
// by row from the south, "FLTI" skipped), little-endian 32-bit integers and 64-bit reals.
//
// Reading distrusts the file: a Grid section must be exactly 72 bytes and present before the
// Data section, whose length must be exactly rows x columns x 8 and lie inside the file, so no
// value is ever taken from beyond the end or from another section. Version 1 turns every node
// of 1.70141e38 or more into the null -1e27, version 2 only exactly 1.70141e38; the file's own
// blank value is kept in BlankValue for ReplaceBlankValues. X_Max and Y_Max become the last
// node's coordinates. Writing always gives version 1 with rotation 0 and blank 1.70141e38,
// nulls (the grid's common test) as the blank, through the atomic-replace helper.

#include "gridding/VN_Grid.h"

#include <cstdint>
#include <fstream>
#include <string>

class TMemoryStream;

class TSurfer7_grid : public TVN_Grid {
public:
    static constexpr double Surfer_Blank = 1.70141e38;

    double BlankValue = 0;
    double SurferRotation = 0;
    std::int32_t Version = 0;

    // False for a missing file or one that ends before both a Grid and a Data section were
    // read; raises Exception with the file name (or the section's message) for a malformed one.
    bool load_surfer_grid(const std::string& file_name);
    // False for a grid without columns or rows; file errors raise.
    bool save_surfer_grid(const std::string& file_name);
    // Every node exactly equal to BlankValue becomes NewValue.
    void ReplaceBlankValues(double NewValue);

private:
    std::int32_t Read_Int32();
    double Read_Double();
    void Skip_Section();
    void Read_Grid_Section();
    void Read_Data_Section();
    std::int64_t Bytes_Left();
    void Write_Int32(TMemoryStream& out, std::int32_t value);
    void Write_Double(TMemoryStream& out, double value);

    std::ifstream fs;
    std::string file_name_;
    std::int64_t file_size = 0;
};
