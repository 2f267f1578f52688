#pragma once
// Command 369 (GE_CELLMAP): scattered X, Y, Z rows summarised on a regular longitude-latitude
// mesh. With CREATE_NEW_MODEL the rows build a cell-model file (NEW_MODEL_NAME); without it the
// rows are not read and an earlier model (OLD_MODEL_NAME) is drawn. Either way the writer's
// cellmap draws every cell. A name without a folder lies in the project folder.
//
// The model is a file of 88-byte little-endian records, no header, the cells column by column
// from the west, each column from the south: west, east, south, north, the mean Z of the points
// inside (0 when none), the great-circle distance in metres from the cell's centre to the
// nearest point of the whole set, the inverse-distance-squared estimate at the centre (the Z of a
// point on the centre itself), the maximum (-1e27 when none) and minimum (1e27 when none) inside,
// the count inside (32-bit), 4 bytes of padding, and the sum inside. A point lies inside when
// west <= longitude < east and south <= latitude < north, so one on an east or north edge falls
// in the next cell. A point on a cell's centre fixes the estimate; the cell's statistics still
// count every point inside. The model is written through the atomic-replace helper.
//
// A spacing (or node count) of 0 or less, or one the extent turns into 0, refuses the run with
// an error naming the option. A model to reuse is checked whole before it is drawn.

#include "compilers/common/KmlWriter.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <string>

class TGatorReal;
class TGatorXY;

// The mesh of a new model in degrees: the cells start at the west and south edges and step by
// the spacings while they do not pass the east and north edges.
struct TCell_Mesh {
    double West = 0, East = 0, South = 0, North = 0, Lon_Spacing = 0, Lat_Spacing = 0;
};

// Writes the model of the points (X3 longitude, Y3 latitude, Z3 the value) to file_name.
// Raises EOSError when the file cannot be written; the older file then stays.
void Write_Cell_Model(const std::string& file_name, const TCell_Mesh& Mesh, const TParticles& Particles);

// The number of records of a model file; -1 with the reason in why when it cannot be read, its
// size is not a whole number of records, or a record is no cell (corners beyond 1000 degrees or
// out of order, a negative count, a value that is not a number or beyond 1e27). Reads the file
// once, a record at a time. Never raises.
std::int64_t Cell_Model_Records(const std::string& file_name, std::string& why);

class TGE_CellMap : public TKML_Writer {
public:
    TGE_CellMap(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    // Initialize, the rows when a new model is built, then Finalize; false when the run failed.
    bool ProcessMe() override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    bool create_new_model = false;
    std::string model_name;
    std::int32_t dimensioning_method = 0;
    double lon_min = 0, lon_max = 0, lat_min = 0, lat_max = 0;
    std::int32_t spacing_type = 0;
    double lon_spacing = 0, lat_spacing = 0;
    double x_spacing = 0, y_spacing = 0;
    std::int32_t x_nodes = 0, y_nodes = 0;
    bool filter = false;
    double filter_min = 0, filter_max = 0;
    std::int32_t opacity = 0;
    bool extrude = false;
    double max_elevation = 0;
    bool include_descriptions = false, distance_filter = false;
    double cutoff_distance = 0;
    bool negative_distances = false;
    TParticles Particles;
    bool Auto_Color = false;
    std::string Color_Table_Name;
    bool Auto_Elevation = false;
    std::string Elevation_Table_Name;
    double Min_Elevation = 0;
    bool Ignore_Data = false;

private:
    // The error line, and the run fails.
    void Refuse(const std::string& text);
    bool failed_ = false;
};
