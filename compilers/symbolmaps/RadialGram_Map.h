#pragma once
// The radialgram map (command 1018, a map): one small radial diagram per enabled row at the
// row's XY, up to twelve rays (section "MULTIVAR") whose lengths show the row's values on a
// common scale, linear from 0 or base-10 logarithmic, drawn as a spider polygon (a polygon of
// no area as spokes from the centre) or as a fan of wedges, with optional perimeter circle,
// reference circles with value labels, axes and ray captions. Each diagram is drawn into its
// own document and placed by the auto offsetter. Options: "RADIALGRAM" (scale, radii in
// percent of the project's 2D size, layers), "SPIDER_MAP" (fills, perimeter, circle, axes),
// "AUTO_OFFSET" "ACTIVE".
//
// Empty ray cells draw rays of length 0; without a plotted ray one sector is assumed and rows
// draw only circles and references. A missing XY column stops the run with the row
// processor's warning.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include <memory>
#include <string>

class TAuto_Offsetter;
class TGatorString;
class TGatorXY;

// The label of a logarithmic reference circle at 10^Exponent ("1,000" for 3; plain powers of
// ten outside -8 .. 9).
std::string Radialgram_Decade_Label(int Exponent);

class TRadialGram_Map_Compiler : public TGU_Radial_Map {
public:
    TRadialGram_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TRadialGram_Map_Compiler() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // The length of a ray of value v at radius R.
    double Ray_Length(double v, double R) const;

    bool Separate_Layers = false;
    TGatorString* Layer_Name_Column = nullptr;
    TGatorXY* XY = nullptr;
    bool Proportional = false;
    double Min_Radius = 0, Max_Radius = 0, Fixed_Radius = 0;
    bool Logarithmic = false;
    bool Polygon = false;
    bool fill_polygons = false;
    TColor polyfill_color = 0;
    bool plot_borders = false;
    LType border_ltype{};
    bool plot_circle = false;
    LType circle_ltype{};
    bool fill_circle = false;
    TColor circle_fill_color = 0;
    bool plot_axes = false;
    bool References_In_Front = false;
    LType axis_ltype{};
    double Min_Sum = 0, Max_Sum = 0, Sum_Range = 0;
    double Radius_Range = 0;
    double Range = 0;
    double Min_Value = 0, Max_Value = 0;
    double Petal_Offset = 0;
    double Sector_Width = 0;
    std::int32_t Opacity = 0;
    bool Subdivide = false;
    double Linear_Min = 0, Linear_Increment = 0;
    double Sub_Label_Size = 0;
    LType Line_Style{};
    bool Fixed_Maximum = false;
    double Maximum = 0;
    std::int32_t Rotation = 0;
    bool Auto_Min = false, Auto_Max = false;
    double Manual_Minimum = 0, Manual_Maximum = 0;
    std::unique_ptr<TAuto_Offsetter> Auto_Offsetter;

private:
    void Plot_References(Zb2D_Object& Doc, std::int64_t Layer, double x, double y, double R);
    // The plotted rays' value sum of the current row.
    double Row_Sum() const;
};
