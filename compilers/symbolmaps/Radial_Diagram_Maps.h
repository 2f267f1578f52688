#pragma once
// The pie (531), burst (134) and spider (738) maps: one radial diagram per datasheet row at the
// row's location, one wedge or vertex per ray in use, azimuths clockwise from north starting
// with the first ray. Pies and spiders are placed through the auto offsetter; bursts are drawn
// straight into the map. Sizes given in percent are of the project's 2D diagram size.

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include <memory>

class TAuto_Offsetter;
class TBargraphScale;
class TGatorString;
class TGatorXY;

// Section "PIEMAP" and "OBJECT_SIZE": the radius fixed (method 0), the sizer value times the
// scale (1, natural logarithm optional), the sizer value mapped from its column's range onto
// MIN .. MAX (2), or the bar-graph scale table's display size (3).
class TPie_Map_Compiler : public TGU_Radial_Map {
public:
    TPie_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TPie_Map_Compiler() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    // The radius of the row's pie by Scaling_Method; 0 or less draws nothing.
    double Pie_Radius() const;

    bool Separate_Layers = false;
    TGatorString* Location_Column = nullptr;
    TGatorXY* XY = nullptr;
    std::int32_t Scaling_Method = 0;
    double Fixed_Size = 0;
    bool Logarithmic = false;
    double Scale_Factor = 0, Min_Size = 0, Max_Size = 0;
    std::string Table_Name;
    TGatorReal* Sizer_Column = nullptr;
    double Inner_Radius = 0;
    std::unique_ptr<TAuto_Offsetter> Auto_Offsetter;
    std::unique_ptr<TBargraphScale> Scale_Table;
    double Sizer_Min = 0, Sizer_Range = 0;
};

// Section "BURST_MAP": wedges of equal angle whose length is the value scaled by the column's
// range onto MAX_RADIUS (AUTOSCALE) or by the ray's scalar.
class TBurst_Map_Compiler : public TGU_Radial_Map {
public:
    using TGU_Radial_Map::TGU_Radial_Map;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    bool AutoScale = false;
    double Max_Radius = 0, Inner_Radius = 0, Sector_Width = 0;
};

// Section "SPIDER_MAP": a polygon of one vertex per ray (three at least), with optional circle,
// axes and labels; its key is a star of the ray captions.
class TSpider_Map_Compiler : public TGU_Radial_Map {
public:
    TSpider_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TSpider_Map_Compiler() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    // The key the peripherals show: one callout per ray in use; null without rays.
    std::unique_ptr<Zb2D_Object> Symbol_Key() const;

    TGatorXY* XY = nullptr;
    bool AutoScale = false;
    double Max_Radius = 0, Sector_Width = 0;
    bool fill_polygons = false;
    TColor polyfill_color = 0;
    bool plot_borders = false;
    LType border_ltype{};
    bool plot_circle = false;
    LType circle_ltype{};
    bool fill_circle = false;
    TColor circle_fill_color = 0;
    bool plot_axes = false;
    LType axis_ltype{};
    std::unique_ptr<TAuto_Offsetter> Auto_Offsetter;
};
