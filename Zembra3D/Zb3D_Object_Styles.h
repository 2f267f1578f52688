#pragma once
// The style records of the 3D scene writer (Zb3D_Object): how an element looks or which of its
// options are on, apart from where it is. A call sets only the fields that differ, by name:
//
//     scene.cube(outline, 0, 2, 0, 3, 5, 9, {.Border = true, .Border_Color = l.Color});
//
// The defaults are those of a new element (off, zero, empty, black), except that opacities are
// full (1, or 100 where the element takes a percentage) and line thicknesses are 1. Colour
// schemes travel beside these records as a TPalette, whose shaded-relief fields the scene
// elements do not read.

#include "core/TypeDefs.h"
#include "symbols/Palette.h"
#include "Zembra3D/Scene_Xml.h"

#include <cstdint>
#include <string>

// triangle: the filled face and its edges.
struct TTriangle_Style {
    bool Fill = false;
    TColor Fill_Color = 0;
    double Fill_Thickness = 0;
    bool Plot_Lines = false;
    TColor Line_Color = 0;
    std::int32_t Line_Thickness = 1;
    double Opacity = 1;
};

// cube: the faces and the edges.
struct TCube_Style {
    bool Fill = false;
    TColor Fill_Color = 0;
    bool Border = false;
    TColor Border_Color = 0;
    std::int32_t Border_Thickness = 1;
};

// Triangle_Net: Fill_Color is the skin colour of the scheme; the network is drawn over the
// faces in Network_Color.
struct TTriangle_Net_Style {
    std::int32_t Fill_Style = 0;
    TColor Fill_Color = 0;
    bool Network = false;
    TColor Network_Color = 0;
};

// Solid: a graded model as voxels (Voxel_Style), an isosurface or an isomesh; only the values
// between Filter_Min and Filter_Max when filtered.
struct TSolid_Style {
    bool Isosurface = false;
    bool Iso_Contour = false;
    std::int32_t Voxel_Style = 0;
    bool Filter = false;
    double Filter_Min = 0;
    double Filter_Max = 0;
    bool Isomesh = false;
};

// Lithology: the model's values between Filter_Min and Filter_Max when Filter. With either
// filter on, only the lithology types whose G value lies between the DFilter_ bounds (a bound of
// No_Data_Value takes the Filter_ one) are enabled.
struct TLithology_Style {
    std::int32_t Voxel_Style = 0;
    bool Filter = false;
    double Filter_Min = 0;
    double Filter_Max = 0;
    bool DFilter = false;
    double DFilter_Min = 0;
    double DFilter_Max = 0;
};

// save_morph_model: Draw_Type, Skin_Color and Iso_Level do not reach the element.
struct TMorph_Model_Style {
    TDrawStyle Draw_Type = dsWireFrame;
    std::int32_t Color_Scheme = 0;
    std::string Table_Name = "";
    TColor Skin_Color = 0;
    double G_Min = 0;
    double G_Max = 0;
    TColor C_Min = 0;
    TColor C_Max = 0;
    double Contour_Interval = 0;
    double Iso_Level = 0;
};

// save_morph_voxel_model: Draw_Type does not reach the element.
struct TMorph_Voxel_Style {
    TDrawStyle Draw_Type = dsWireFrame;
    std::int32_t Color_Scheme = 0;
    std::string Table_Name = "";
    double G_Min = 0;
    double G_Max = 0;
    TColor C_Min = 0;
    TColor C_Max = 0;
    std::int32_t Voxel_Style = 0;
    bool Filter = false;
    double Low_Filter = 0;
    double High_Filter = 0;
};

// bitmap and clip_bitmap: the image's Transparent_Color (within Tolerance) is left out when
// Transparent. Opacity is a percentage; a clipped bitmap does not write it.
struct TBitmap_Style {
    bool Transparent = false;
    TColor Transparent_Color = 0;
    std::int32_t Tolerance = 0;
    std::int32_t Opacity = 100;
};

// drape and Float: where the image lies (from its world file World_Name, found automatically
// with Auto_World, or the Manual_ rectangle, by Dimensioning_Method) and how it is shown.
// Opacity is a percentage.
struct TImage_Drape_Style {
    std::string World_Name = "";
    std::int32_t Dimensioning_Method = 0;
    bool Auto_World = false;
    double Manual_X_Min = 0;
    double Manual_Y_Min = 0;
    double Manual_X_Max = 0;
    double Manual_Y_Max = 0;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    std::int32_t Tolerance = 0;
    std::int32_t Opacity = 100;
};

// StratUnit: Opacity is that of the unit, Thin_Opacity that of its parts thinner than
// Minimum_Thickness; the grid files are deleted once embedded when asked. Fill_Style is not
// written (units are always solid).
struct TStrat_Unit_Style {
    bool Plot_Side_Panels = false;
    TColor Color = 0;
    std::int32_t Fill_Style = 0;
    bool Smooth_Fill = false;
    double Opacity = 1;
    double Minimum_Thickness = 0;
    double Thin_Opacity = 0;
    bool Delete_Superface_Grid = false;
    bool Delete_Subface_Grid = false;
    bool Decimate = false;
};
