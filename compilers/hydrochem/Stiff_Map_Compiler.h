#pragma once
// The Stiff map (command 746): one small Stiff diagram at every water sample's location, all of
// the size STIFF_MAP STIFF_WIDTH x STIFF_HEIGHT or sized between the proportional minimum and
// maximum by the sample's TDS (percent of the project's 2D diagram size), placed through the
// auto offsetter (AUTO_OFFSET ACTIVE), with an optional key (PERI2D SYMKEY; section
// SYMBOL_KEY) that explains the rows on a demonstration sample of its own. The diagrams use the
// "STIFF" options; the ion builder runs under 746 and always includes the coordinates.

#include "core/TypeDefs.h"

#include <memory>
#include <string>

class TAuto_Offsetter;
class TIon_Builder;
class TStiff_Compiler;
class TSuperGrid;
class Zb2D_Object;

class TStiff_Map_Compiler {
public:
    TStiff_Map_Compiler();
    ~TStiff_Map_Compiler();

    // False when the ion builder failed (nothing is drawn) or the user aborted the placement of
    // a diagram (those placed before it stay).
    bool Process(TSuperGrid* DataGrid);
    // The key, drawn with Stiff_Compiler's settings changed for it, into the map; false after
    // "Error: Unable to add Stiff-map key.". The builder's samples are left as they are.
    bool Add_Stiff_Map_Key(const TIon_Builder& Ions);

    bool Uniform = false;
    double Proportional_Min_Width = 0, Proportional_Min_Height = 0;
    double Proportional_Max_Width = 0, Proportional_Max_Height = 0;
    double stiff_width = 0, stiff_height = 0;
    bool Plot_Key = false;
    bool Key_Automatic = false;
    int Key_Position = 0;
    double Key_X_Offset = 0, Key_Y_Offset = 0;
    double Key_Radius = 0;
    double project_size = 0;
    double half_width = 0, half_height = 0;
    std::unique_ptr<TAuto_Offsetter> Auto_Offsetter;
    std::unique_ptr<TStiff_Compiler> Stiff_Compiler;
    // The map; made here when the caller gave none.
    Zb2D_Object* Zb2D = nullptr;
    std::unique_ptr<Zb2D_Object> Own_Map;
    // Where the last key went.
    Rectangle_Type Key_Box{};

private:
    void Read_Options();
};
