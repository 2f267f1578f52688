#pragma once
// The bar-chart map (command 89): a small bar chart at every datasheet row's location, one bar
// per ray in use, on a background panel, with optional labels and reference lines, placed
// through the auto offsetter. All bars and reference lines share one value range: the rays'
// data range or the manual ends (section "BARCHART_MAP"). No symbol key.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include <memory>

class TAuto_Offsetter;
class TGatorXY;

class TBarChart_Map_Compiler : public TGU_Radial_Map {
public:
    TBarChart_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TBarChart_Map_Compiler() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    double diagram_width = 0, diagram_height = 0;
    bool plot_labels = false;
    bool autosize = false;
    double label_size = 0;
    double label_angle = 0;
    bool borders = false;
    TColor background = 0;
    double column_width = 0;
    double x_margin = 0, y_margin = 0;
    bool Include_Titles = false, Include_Values = false;
    std::int32_t Decimals = 0;
    std::unique_ptr<TAuto_Offsetter> Auto_Offsetter;
    bool Logarithmic = false;
    double Min_Value = 0, Max_Value = 0, Range = 0;
    bool Subdivide = false;
    double Linear_Min = 0, Linear_Increment = 0;
    double Sub_Label_Size = 0;
    LType Line_Style{};
    std::int32_t Opacity = 0;
    bool Auto_Min = false, Auto_Max = false;
    double Manual_Minimum = 0, Manual_Maximum = 0;

private:
    void Reference_Lines(Zb2D_Object& Chart, double Left, double Right, double Y) const;
};
