#pragma once
// The drawing routines that the trilinear hydrochemistry diagrams share: diagram texts by size
// class, the ternary and square grids, and the sample layers (symbols, labels with leaders and
// automatic offsets, TDS circles, the point index, the TDS scale bar and the border), each driven
// by the ion builder's list in list order. A diagram fills a THydrochem_Diagram_Kit with its own
// settings and values (layers, sample positions, circle position, index origin, scale-bar place,
// border margin) and calls the routines in its own order. Coordinates are diagram units: every
// ternary triangle has a side of 1. The kit keeps no state between diagrams.

#include "compilers/hydrochem/Ion_Builder.h"
#include "core/Mask_Object.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Zb2D_Object;

struct THydrochem_Diagram_Settings {
    bool plot_points = false;
    double point_size = 0;  // diagram units
    int symbol_thickness = 1;
    bool plot_labels = false;
    TColor label_color = 0;
    double label_size = 0;  // diagram units
    bool plot_leaders = false;
    LType leader_ltype{};
    bool auto_offset = false;
    bool plot_circles = false;
    LType circle_ltype{};
    double circle_scaler = 0;  // TDS per unit of circle diameter
    bool plot_scalebar = false;
    TColor scalebar_color = 0;
    std::string tds_unit = "(Parts Per Million)";  // the scale bar's unit line
    bool plot_index = false;
    LType border_ltype{};
};

class THydrochem_Diagram_Kit {
public:
    explicit THydrochem_Diagram_Kit(Zb2D_Object& Document) : Doc(Document) {}

    // One text with the height of the size class (2: 0.05, 3: 0.04, 4: 0.03, 5: the label size,
    // other: 0.06), the direction as its angle, vertical position 2, not opaque.
    void Plot_Diagram_Text(std::int64_t Layer, double x, double y, int Size_Class, int Horizontal,
                           double Direction, const std::string& Text, TColor Color);
    // A unit triangle's lines at the spacing (percent; nothing unless above 0, 100 the outline),
    // moved to the origin and turned about it by the rotation (compass degrees).
    void Plot_Ternary_Grid(std::int64_t Layer, const LType& Line, double Origin_X, double Origin_Y, double Rotation,
                           double Spacing);
    // A unit square's vertical then horizontal lines at the spacing, borders included.
    void Plot_Square_Grid(std::int64_t Layer, const LType& Line, double Origin_X, double Origin_Y, double Spacing);

    void Plot_Sample_Symbols(const std::vector<TIon>& List);
    // False when the user halted a label search (the rest are not drawn).
    bool Plot_Sample_Labels(const std::vector<TIon>& List);
    bool Plot_Sample_Label(const TIon& Ion, const xy_type& Point);
    void Plot_TDS_Circles(const std::vector<TIon>& List);
    void Plot_Point_Index(const std::vector<TIon>& List);
    void Plot_TDS_Scalebar();
    // With Update_Extents the document's extents are brought up to date first.
    void Plot_Diagram_Border(bool Update_Extents);

    // The label mask (radius increment 0.5 x point size); the diagram makes it before the
    // symbols and frees it after the labels.
    void Create_Mask();
    void Free_Mask() { Mask.reset(); }

    Zb2D_Object& Doc;
    THydrochem_Diagram_Settings Settings;
    std::int64_t Symbol_Layer = 0, Circle_Layer = 0, Leader_Layer = 0, Label_Layer = 0, Index_Layer = 0,
                 Scalebar_Layer = 0, Border_Layer = 0;
    // The sample's points that carry symbols and labels, and the one that carries its circle.
    std::function<std::vector<xy_type>(const TIon&)> Sample_Positions;
    std::function<xy_type(const TIon&)> Circle_Position;
    xy_type Index_Origin{1.3, 1.8};
    // The scale bar's start (its base line runs 0.5 to the right) and its tick-label offset.
    xy_type Scalebar_Origin{-0.7, 1.37};
    double Scalebar_Label_Offset = 0.0075;
    double Border_Margin = 0.02;
    std::unique_ptr<Mask_Object_Type> Mask;
};

// The sample ID as the datasheet holds it ("W-01" stays "W-01"), without control characters and
// without text codes that would turn its characters into sub- or superscripts.
std::string Clean_Sample_Label(const std::string& ID);

// The unit line of the TDS scale bar: TDS sums the values as read, so with mg/L input it is in
// mg/L; otherwise the input's unit is not known and the bar keeps "(Parts Per Million)".
std::string TDS_Unit_Caption(bool Input_In_mgl);
