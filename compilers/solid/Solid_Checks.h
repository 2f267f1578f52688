#pragma once
// Solid models checked against measured points and classified, and lithology surfaces cut out
// of a lithology model.
//
// A point takes the voxel nearest to it by rounding. The evaluation chart (1082) and the K-gram
// (705) skip a point whose voxel lies outside the model, a null voxel and a disabled row; the
// residual columns (720) take the border voxel for an outside point, one task per point.
// The k-means classes (1077) are written over model 1's valid voxels; a voxel where an included
// model is null becomes null. The lithology top (453) and base (438) grids fail with a
// warning when LITH_UNIT names no lithology type.

#include "datasheet/DataGator.h"

#include <memory>
#include <string>

class TSuperGrid;
class Zb2D_Object;

class TSolid_Eval_Compiler : public TDataGator {
public:
    TSolid_Eval_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TSolid_Eval_Compiler() override;
    // The whole command; no per-row processing.
    bool ProcessMe() override;

    std::string Solid_Name;
    int Data_Source = 0;
    int X_Column = 0, Y_Column = 0, Z_Column = 0, G_Column = 0;
    int I_Track = 0, P_Track = 0, T_Track = 0;
    Zb2D_Object* Zb2D = nullptr;
    // The samples charted by the last run.
    int Samples = 0;
};

class TSolid_Kgram_Compiler {
public:
    explicit TSolid_Kgram_Compiler(TSuperGrid* A_SuperGrid);
    // The columns of a loaded external sheet.
    void Set_Input_Columns(int X, int Y, int Z, int G);
    bool Process();

    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D = nullptr;
    int x_column = 0, y_column = 0, z_column = 0, g_column = 0;
    std::string solid_name;
    // Of the last run: the compared pairs and their coefficient.
    int Pairs = 0;
    double Correlation = 0;
};

class TSolid_Residuals_Compiler {
public:
    explicit TSolid_Residuals_Compiler(TSuperGrid* A_SuperGrid);
    // Without a Ledger the results go into the datasheet's G_PREDICTED_COLUMN and
    // RESIDUALS_COLUMN; with one the external source is loaded, the results go to the ledger
    // and back into the source file.
    bool Process();

    TSuperGrid* SuperGrid = nullptr;
    TSuperGrid* Ledger = nullptr;
};

class TSolid_KMC_Compiler {
public:
    TSolid_KMC_Compiler();
    bool Process();

    std::string File_1_Name;
    bool Include_File_2 = false;
    std::string File_2_Name;
    bool Include_File_3 = false;
    std::string File_3_Name;
    std::string Output_File_Name;
    bool Automatic = false;
    int Max_Classifications = 0;
    int Classifications = 0;
    // The number of classes of the last run.
    int Classes = 0;
};

// Named apart from the other lithology records of the program.
namespace Lith_Surfaces {

class TLith {
public:
    virtual ~TLith() = default;
    virtual bool Process(int Command, TSuperGrid* SuperGrid);

    bool Top = false;
    std::string lith_name;
    std::string grid_name;

protected:
    TLith(const std::string& Section, bool Is_Top);
};

class TLith_Top : public TLith {
public:
    TLith_Top();
};

class TLith_Base : public TLith {
public:
    TLith_Base();
};

}  // namespace Lith_Surfaces
