#pragma once
// The spindle-gram (command 1019): a 3D scene with one vertical spindle per sample, standing on
// the sample's X/Y at elevation 0 and SPINDLE_HEIGHT tall, one segment per ray in use (bottom
// to top in ray order) drawn as a cone, cylinder, double cone or oblate sphere in the ray's
// colour. Heights and radii are uniform or follow each component's share of the sample's total;
// with proportional radii the spindle's radius is MAX_RADIUS times its total over the largest
// total. Optional axes, titles, value labels and transparent perimeter sleeves.
//
// Options: section "SPINDLEGRAM" ("X_COLUMN", "Y_COLUMN", "SAMPLE_ID_COLUMN", "DIAGRAM_TYPE",
// "OPACITY", "PROPORTIONAL_RADII", "MIN_RADIUS", "MAX_RADIUS", "PROPORTIONAL_HEIGHTS",
// "SPINDLE_HEIGHT", "PLOT_AXES", "AXIS_COLOR", "PLOT_TITLES", "TITLE_FONT", "TITLE_?_OFFSET",
// "PLOT_LABELS", "LABEL_FONT", "LABEL_?_OFFSET", "PLOT_NAMES", "PLOT_VALUES", "DECIMALS",
// "PERIMETER", "PERIMETER_COLOR", "PERIMETER_OPACITY", "OUTPUT_3D_GROUP"); the rays from
// "MULTIVAR". Radii and offsets are percent of the project's 2D size; the height is in Z units.
// Groups "Axes", "Symbols", "Titles", "Sleeves" and "Labels" inside the output group.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include <cstdint>
#include <string>
#include <vector>

class TGatorString;
class TGatorXY;
class Zb3D_Object;
struct TScene_Element;

class TSpindleGram_Compiler : public TGU_Radial_Map {
public:
    struct TColStats {
        int Index = 0;
        std::string Title;
        double Min = 0, Max = 0, Range = 0, Sum = 0;
        TColor Color = 0;
    };
    struct TRowStats {
        int Row = 0;
        std::string Title;
        double Min = 0, Max = 0, Range = 0, Sum = 0;
    };
    struct TSpindle {
        std::string ID;
        xyz_type Base{}, Top{};
        std::vector<double> Chem, Percent;
        double Min = 0, Max = 0, Sum = 0, Range = 0;
    };

    using TGU_Radial_Map::TGU_Radial_Map;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    // "Row " + the row, or the sample-ID cell (even empty) when that column lies in the sheet.
    std::string Sample_Name(int GatorRow) const;

    Zb3D_Object* Zb3D = nullptr;
    TGatorString* Sample_ID = nullptr;
    TGatorXY* XY = nullptr;
    std::int32_t Diagram_Type = 0;
    std::int32_t Opacity = 0;
    bool Proportional_Radii = false;
    double Min_Radius = 0, Max_Radius = 0;
    bool Proportional_Heights = false;
    double Spindle_Height = 0;
    bool Plot_Axes = false;
    TColor Axis_Color = 0;
    bool Plot_Titles = false;
    Font3d Title_Font{};
    double Title_X_Offset = 0, Title_Y_Offset = 0, Title_Z_Offset = 0;
    bool Plot_Labels = false;
    Font3d Label_Font{};
    double Label_X_Offset = 0, Label_Y_Offset = 0, Label_Z_Offset = 0;
    bool Plot_Names = false, Plot_Values = false;
    std::int32_t Decimals = 0;
    bool Perimeter = false;
    TColor Perimeter_Color = 0;
    std::int32_t Perimeter_Opacity = 0;
    std::vector<TColStats> ColStats;
    std::vector<TRowStats> RowStats;
    std::vector<TSpindle> Spindle;
    double Min_Sum = 1e27, Max_Sum = -1e27, Sum_Range = 0;
    double Radius_Range = 0;
    double Range = 0, Min_Value = 1e27, Max_Value = -1e27;
    TScene_Element* Main_Group = nullptr;
    TScene_Element* Axes_Group = nullptr;
    TScene_Element* Symbols_Group = nullptr;
    TScene_Element* Titles_Group = nullptr;
    TScene_Element* Labels_Group = nullptr;
    TScene_Element* Sleeves_Group = nullptr;

private:
    std::vector<int> Rays_In_Use;
};
