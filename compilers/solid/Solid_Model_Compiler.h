#pragma once
// Solids interpolated from scattered XYZG points (rows 814 and 846): TSolid_Model_Compiler
// gathers the points from a delimited text file (XYZG_INPUT ASCII_FILE and its ASCII_ column
// keys), an Excel worksheet (the XYZG_INPUT EXCEL_ keys, G column EXCEL_G_COLUMN + 1) or the
// datasheet (XYZG_INPUT X_COLUMN .. G_COLUMN), with the XYZG_INPUT filters and SPATIAL_FILTER
// REMOVE_DUPLICATES, and hands them to Model_Solid_From_Points with MOD ALGORITHM (10) and the
// flavour of MOD G_EQUALS_COLOR. 846 takes its source from XYZG_2_SOLID DATA_SOURCE (1 text file,
// 2 workbook, else the datasheet); 814 always reads a text file. Each failure leaves its own
// line in the progress window and answers false; the point set is cleared then. Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <memory>
#include <string>

class TSolid;
class TSuperGrid;

class TSolid_Model_Compiler {
public:
    // Reads the MOD options and brings the downhole XYZ positions up to date.
    TSolid_Model_Compiler();
    ~TSolid_Model_Compiler();
    TSolid_Model_Compiler(const TSolid_Model_Compiler&) = delete;
    TSolid_Model_Compiler& operator=(const TSolid_Model_Compiler&) = delete;

    int Algorithm = 10;
    TSolid_Algorithmic_Flavor Flavor = Generic_Flavor;
    std::string Solid_Name;
    TParticles Particles;
    std::unique_ptr<TSolid> Solid;

    bool XYZG_To_Solid(int Command, TSuperGrid* Datasheet);
    bool ASCII_XYZG_To_Solid(int Command, TSuperGrid* Datasheet);
    bool Create_Solid_Model(int Command, TSuperGrid* Datasheet);
};

class TCommand_Registry;

// Rows 814 and 846 of the solid family; after a built solid the executor shows it (the
// section's OUTPUT_SOLID).
void Add_Solid_Model_Rows(TCommand_Registry& Registry);
