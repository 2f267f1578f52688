#pragma once
// The point-map builder: draws a point set into a layer of a 2D diagram as raster symbols,
// vector symbols and circles (sized uniformly or by a value column, chosen per point from a
// column or a range table of section "TABLES"), places images, writes the hyperlink list, and
// adds radial, block and anchored labels that can keep clear of each other through one mask of
// occupied rectangles. Options: sections "SYMAP", "RADLAB", "BLOCK_LBL", "ANCHOR_LBL" and
// "TABLES", read on construction, whatever the calling command.
//
// Values are the datasheet's cells (column of the option, row = the point's ID) read with
// Text_To_Float_Def (-1.7e308, no value) or Text_To_Int_Def (0). Sizes, offsets and text heights
// in percent are percent of Project_Size: the diagonal of the point set's XY range (or of the
// manual range) unless the caller presets it. Create_Symbol_Map scales them in place, so it runs
// once per object. Symbols and labels go to the layer given, images to layer 0. A range table
// that cannot be loaded is reported and its scheme draws nothing; the hyperlink list is written
// through the atomic-replace helper. Text is measured in the diagram surface's font.

#include "core/Mask_Object.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class Zb2D_Object;
struct TParticles;

class TPointMap {
public:
    struct TMapType {
        bool Active = false;
        int Raster_Symbol = 0;
        Symbol_Rec Vector_Symbol{14, 0};
        int Symbol_Column = 0;
        bool Fixed_Size = false;
        double Size = 0;
        bool Linear = false;
        double Scaler = 0, Min_Size = 0, Max_Size = 0, Size_Range = 0;
        int Z_Column = 0;
        double Z_Min = 0, Z_Max = 0, Z_Range = 0;
        std::string Table_Name;
        TColor Color = 0;
    };
    struct label_type {
        bool include = false;
        int column = 0;
        TColor color = 0;
        bool opaque = false;
        TColor background = 0xFFFFFF;
        std::string prefix, suffix;
    };

    // Reads every option; Ignore_Datasheet and use_preset_range_for_size start false.
    TPointMap();
    virtual ~TPointMap() = default;

    // Switches off the symbol and circle schemes, the hyperlink list and the radial and anchored
    // labels; images and block labels stay.
    void Clear();
    // Draws everything that is on; always true (callers test the halt request themselves).
    bool Create_Symbol_Map(const TParticles& Particles, TSuperGrid* DataGrid, std::int64_t layer_number,
                           bool manual_xy_range = false, double X_Min = 0, double X_Max = 0, double Y_Min = 0,
                           double Y_Max = 0);

    bool Ignore_Datasheet = false;
    Zb2D_Object* Zb2D = nullptr;
    double Project_Size = 0;
    TMapType UniRas, ColRas, TabRas, UniVec, ColVec, TabVec, VecCirc, VecCircColor;
    int Circle_Color_Scheme = 0;
    int Circle_Color_Column = 0;
    TColor VecCirc_Min_Color = 0, VecCirc_Max_Color = 0;
    int Circle_Perimeter_Thickness = 0;
    bool VecCirc_Filled = false, VecCirc_Filled_Perimeter = false;
    LType VecCirc_Perimeter_Ltype{};
    int VecCirc_Shape = 0;
    bool VecCirc_Table_Based = false;
    int VecCirc_Table_Based_Column = 0;
    std::string VecCirc_Table_Name;
    int Circle_Color_Table_Column = 0;
    std::string Circle_Color_Table_Name;
    TMapType Images;
    int Image_Scaling_Type = 0;
    double Image_X_scaler = 0, Image_Y_scaler = 0;
    bool include_hyperlinks = false;
    int hyperlink_column = 0;
    int lab_type = 0;
    double font_size = 0, lab_offset = 0;
    bool lab_pointer = false, lab_frame = false;
    LType lab_frame_line{};
    bool lab_leader = false;
    LType lab_leader_line{};
    bool rad_auto_offset = false;
    bool lab_halo = false;
    bool Auto_Offset = false;
    double b_font_size = 0, b_offset = 0;
    bool b_auto_offset = false;
    LType b_border_line{}, b_leader_line{};
    bool b_border_fill = false;
    TColor b_border_fill_color = 0;
    int a_column = 0;
    std::string a_prefix, a_suffix;
    double a_font_size = 0, a_offset = 0;
    TColor a_font_color = 0;
    int a_angle = 0, a_bearing = 0;
    bool a_auto_offset = false, a_border = false, a_fill = false, a_leader = false, a_halo = false;
    LType a_border_line{}, a_leader_line{};
    TColor a_fill_color = 0;
    bool use_preset_range_for_size = false;
    bool Include_Labels = false, Include_Block_Labels = false, Include_Anchored_Text = false;
    label_type label_rec[10];  // 1..9
    label_type block_rec[10];  // 1..9

private:
    std::string Cell(int Column, int Point) const;
    double Value(int Column, int Point) const;
    void Prepare_Sizes(TMapType& Map, bool Gather);
    void Gather_Range(TMapType& Map);
    // False when the point has no value for a sized scheme.
    bool Point_Size(TMapType& Map, int Point, double& Size) const;
    void Raster_Symbol(int Symbol, int Point, double Size);
    void Vector_Symbol(const Symbol_Rec& Symbol, int Point, double Size);
    void Draw_Circles();
    void Draw_Uniform_Or_Column(TMapType& Map, bool Raster, bool By_Column);
    void Draw_Raster_Table();
    void Draw_Vector_Table();
    void Draw_Images();
    void Write_Hyperlinks();
    void Draw_Radial_Labels();
    void Draw_Block_Labels();
    void Draw_Anchored_Labels();
    // The frame of a label box (with Outline) with or without its pointer, and the leader, from
    // the point to the side of the box nearest to it.
    void Frame_Box(const xy_type& P, const Rectangle_Type& Box, bool Fill, TColor Background, bool As_Polyline,
                   bool Outline);
    double Text_Width(const std::string& Text, double Size, double& Height) const;

    const TParticles* fParticles = nullptr;
    TSuperGrid* fGrid = nullptr;
    std::int64_t fLayer = 0;
    std::unique_ptr<Mask_Object_Type> Mask;
    bool Halted = false;
};
