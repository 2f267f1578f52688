#pragma once
// The base of the maps that draw one small multi-variable diagram per datasheet row (bar
// charts, bursts, pies, spiders, spindle-grams, wind roses): up to twelve rays, each a column
// with a colour, a scalar and the column's statistics, the label settings of the diagrams, and
// the symbol key that the map peripherals show.
//
// Options: "MULTIVAR" "PLOT_nn", and for a ray that is on "COLUMN_nn", "COLOR_nn",
// "EXPLODE_nn", "MAX_nn" (nn = 01 .. 12); "PIE_CHART_LABELS" "ACTIVE", "RADIAL", "SIZE",
// "COLOR", "OFFSET" (size and offset in percent of the project's 2D size); "PERI2D" "SYMKEY".
// A ray whose column is missing, is the row-number column, lies beyond the sheet or is mapped
// to a negative external column is silently off and not counted in Sectors.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Zb2D_Object;

class TGU_Radial_Map : public TDataGator {
public:
    struct TRayType {
        bool Plot = false;
        TGatorReal* Col = nullptr;
        TColor Color = 0;
        bool Explode = false;
        double Scaler = 0;
        double Min = 0, Max = 0, Range = 0, Sum = 0;
        std::string Caption;
    };

    TGU_Radial_Map(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TGU_Radial_Map() override;

    // Ray i (1 .. 12) from the settings, or its column from External_Columns[i + 1].
    void Define_Ray(int i);
    bool Ray_Value_Defined(int i) const;
    // The current row's value of ray i, or Default when the ray has no value in it.
    double Ray_Row_Value(int i, double Default) const;
    // The key of the rays in use: one wedge and callout per ray around a circle of radius 100,
    // handed to the map peripherals through the diagram snapshot. Nothing without rays.
    void Plot_Symbol_Key();

    // Entries 0 and 1 the X and Y columns, entry i + 1 the column of ray i.
    std::vector<int> External_Columns;
    Zb2D_Object* Zb2D = nullptr;
    std::array<TRayType, 13> Ray{};  // 1 .. 12
    double Project_Size = 0;
    bool Plot_Labels = false;
    bool Radial_Labels = false;
    Font2d Font{};
    double Label_Offset = 0;
    bool Plot_Key = false;
    std::int32_t Sectors = 0;
};
