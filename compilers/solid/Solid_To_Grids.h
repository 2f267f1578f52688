#pragma once
// Solids reduced to grids in batches with the solid-to-grid conversion (SOLID2GRID
// CONVERSION_TYPE):
//  - 682 (SOLID2GRIDS): one grid per horizontal slab of one solid, slab centres from the higher
//    of Z_INITIAL / Z_FINAL down by |Z_INCREMENT| while not below the lower, each THICKNESS
//    thick, named project folder + ROOT_NAME_<elevation>.VnGrd (elevation without trailing
//    zeros: 100, 12.5, -0.25); with GENERAL CREATE_2D a map of each (.Vn2D beside it) drawn
//    with SPATIAL_FILTER Z_MIN / Z_MAX set to the slab, both restored at the end on every path.
//  - 918 (SOLIDS2GRIDS): one grid per solid file of a datasheet column, named after the solid
//    (extension replaced by TIME_MACHINE GRID_SUFFIX + ".VnGrd", the first comma dropped); the
//    grid names go back into GRID_COLUMN.
//  - 687 (SOLID2ZONES): per row, the solid between the row's two grids into project folder +
//    the row's output name (names that leave the project folder are refused), optionally a
//    shapefile of its cells.
// A slab or row whose conversion fails is reported and fails the command; the others are
// still made. Main thread only.

#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class TOutput_Page_Control;
class TSuperGrid;

// "%.6f" with '.', trailing zeros and then a trailing '.' removed; "-0" reads "0".
std::string Slab_Elevation_Text(double Z);

class TSolid_To_Grids_Compiler {
public:
    bool Process(TSuperGrid* Datasheet, TOutput_Page_Control* Pages);
};

bool Run_Solid_To_Grids(TSuperGrid* Datasheet, TOutput_Page_Control* Pages);

class TSolids_2_Grids_Compiler : public TDataGator {
public:
    struct TRec {
        int Row = 0;
        std::string Solid_File, Grid_File;
    };
    using TDataGator::TDataGator;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorFile* Solid_File = nullptr;
    int Grid_Column = 0;
    int Conversion_Type = 0;
    std::string Grid_Suffix;
    std::vector<TRec> List;
};

// The grid name of a solid file: extension replaced by Suffix + ".VnGrd", then the first ','
// removed.
std::string Solids_2_Grids_Name(const std::string& Solid_File, const std::string& Suffix);

class TSolid_To_Zones : public TDataGator {
public:
    using TDataGator::TDataGator;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorFile* Superface = nullptr;
    TGatorFile* Subface = nullptr;
    TGatorString* Grid_Output = nullptr;
    std::string Input_Model;
    int Conversion_Type = 0;
    bool Create_Shape_Files = false;
    bool Null_Replace = false;
    double Null_Value = 0;
    bool Elevation = false;
    // A loaded source's grid A, grid B and output columns, in that order.
    std::vector<int> External_Columns;
    bool Failed = false;
};

// Folder + Name when that stays inside Folder (no absolute name, no way out by ".." or links);
// else empty.
std::string Path_Inside_Folder(const std::string& Folder, const std::string& Name);
