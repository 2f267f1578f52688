#pragma once
// Grids drawn as 2D maps. TGrid_To_Map_Compiler draws one grid (handed in, or loaded from its
// file and freed again whatever the outcome) into a document its caller owns: intervals set for
// the grid's range (or the override range, which beats ANIMATOR MORPH_MODE), the grid-map
// settings read, always 2D and never 3D. TZb2D_Matrix_Compiler lays donor documents out as
// titled cells, Max_Columns to a row, abutting from x = 0 downwards from y = 100000;
// TGrid_Map_Matrix_Compiler makes one cell per grid file. Main thread only; one map at a time.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>

class TVN_Grid;
class Zb2D_Object;

class TGrid_To_Map_Compiler {
public:
    explicit TGrid_To_Map_Compiler(std::uint32_t A_Command);
    ~TGrid_To_Map_Compiler();

    std::uint32_t Command;
    bool Load_Grid_From_File = false;
    std::string Grid_File_Name;
    // Handed in (stays the caller's) or loaded by Process (freed when it ends).
    TVN_Grid* Grid = nullptr;
    bool Free_Grid_When_Finished = false;
    std::string Layer_Name = "Map";
    Zb2D_Object* Zb2D = nullptr;
    bool Override_Z_Range = false;
    double Override_Z_Min = 0, Override_Z_Max = 0;

    bool Process();

private:
    std::unique_ptr<TVN_Grid> Loaded;
    bool Draw();
};

class TZb2D_Matrix_Compiler {
public:
    Zb2D_Object* Zb2D = nullptr;
    std::int32_t Max_Columns = 3;
    std::int32_t Column = 1;
    Rectangle_Type Cell_Rect{0, 0, 0, 100000.0};
    double Y_Min = 100000.0;

    // Takes the donor in every case; false (layout unchanged) for a missing or empty donor.
    bool Add(std::unique_ptr<Zb2D_Object> Donor, const std::string& Title);
};

class TGrid_Map_Matrix_Compiler {
public:
    Zb2D_Object* Zb2D = nullptr;
    std::uint32_t Command = 0;
    std::int32_t Max_Columns = 3;
    std::unique_ptr<TZb2D_Matrix_Compiler> Zb2D_Matrix_Compiler;

    void Initialize();
    bool Add(const std::string& Grid_File_Name);
};

// The title of a grid file's cell: its name without the folder, cut before the first ".".
std::string Grid_Cell_Title(const std::string& Grid_File_Name);
