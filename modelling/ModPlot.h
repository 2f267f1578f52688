#pragma once
// The grid-map settings shared by every grid-map renderer: the record ModPlot, filled by Load
// from the MODPLOT options (and a few of GENERAL and TABLES) for one map, and the small
// program-wide state of a rendering: the render mode, the map clipping polygon and the fixed
// value range of multi-grid renderings.
//
// Label sizes stay in percent of the 2D diagram size in the record; each renderer converts
// them into diagram units for itself, so rendering twice from one record draws the same map.

#include "core/TypeDefs.h"
#include "core/XyList.h"
#include "symbols/ColorFill.h"
#include "gridding/TriSegment.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TVN_Grid;
class Zb2D_Object;
class TGPrime;
class Zb3D_Object;    // the 3D scene writer (Zembra3D/Zb3D_Object.h)
class TLattice_Mesh;  // the unfaulted mesh as its lattice (core/Lattice_Mesh.h)
struct TScene_Element;


struct TModPlot_Rec {
    double Band_Interval = 0;
    std::int32_t Band_Interval_Method = 0;
    std::int32_t Band_Opacity = 0;
    std::string Calling_Location;
    double Circle_Center_X = 0, Circle_Center_Y = 0, Circle_Radius = 0;
    bool Clip_Map_To_Polygon = false;
    bool Clip_To_Circle = false;
    std::int32_t Color_Scheme = 0;
    std::string Color_Table;
    std::uint32_t Command = 0;
    bool Confirm_Band_Interval = false, Confirm_Contour_Intervals = false;
    std::int32_t Contour_Interval_Method = 0;
    std::int32_t Contour_Label_Decimals = 0;
    std::string Contour_Table_Name;
    bool Create_2D = false, Create_3D = false;
    std::int32_t Cycles = 0;
    bool Discrete_Bevel = false;
    LType Discrete_Border_Style{};
    bool Discrete_Borders = false;
    bool Display_2D = false, Display_3D = false;
    TColor False_Color = 0;
    bool Fault_Band = false;
    TColor Fault_Band_Color = 0;
    double Fault_Band_Width = 0;
    TColor Fill_Color = 0;
    std::int32_t Fill_Type = 0;
    bool Flat = false;
    double Flat_Z = 0;
    TColor Font_Color = 0;
    double Font_Size = 0;  // percent of the 2D diagram size
    bool Frequency_Grid = false;
    TVN_Grid* Grid = nullptr;  // owned only when Load loaded it (see Owned_Grid)
    std::string Grid_Name;
    bool Grid_Perimeter = false;
    TColor Grid_Perimeter_Color = 0;
    double Grid_Perimeter_Radius = 0;
    std::string Group_Name;
    double High_Band_Cutoff = 0;
    double High_Contour_Cutoff = 0;
    std::int32_t Illumination_Angle = 0;
    std::int32_t Illumination_Intensity = 0;
    bool Include_Bands = false;
    bool Include_Cells = false;
    bool Include_Contours = false;
    bool Include_Vectors = false;
    bool Label_Contours = false;
    double Label_Spacing = 0;  // percent of the 2D diagram size
    std::string Layer_Name;
    bool Logarithmic_Subdivisions = false;
    double Low_Band_Cutoff = 0;
    double Low_Contour_Cutoff = 0;
    LType Major_Contour_Ltype{};
    double Major_Interval = 0;
    bool Manual_Decimals = false;
    TColor Max_Color = 0, Min_Color = 0;
    LType Minor_Contour_Ltype{};
    double Minor_Interval = 0;
    TColor MMM_Max_Color = 0, MMM_Mid_Color = 0, MMM_Min_Color = 0;
    double Morph_Z_Max = 0, Morph_Z_Min = 0;
    bool Omit_High_Bands = false, Omit_High_Contours = false, Omit_Low_Bands = false, Omit_Low_Contours = false;
    bool Opaque = false;
    TColor Opaque_Color = 0;
    TScene_Element* Parent_Element = nullptr;
    bool Plot_Patterns = false;
    TGPrime* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    bool Shaded_Relief = false;
    bool Separate_Contour_Layers = false;
    bool Skip_Zero_Contour = false;
    bool Skirt = false;
    bool Skirt_Autobase = false;
    TColor Skirt_Background_Color = 0, Skirt_Base_Color = 0;
    double Skirt_Base_Elevation = 0;
    bool Skirt_Bevel = false;
    double Skirt_Bevel_Offset = 0;
    TColor Skirt_Divider_Color = 0;
    double Skirt_Divider_Radius = 0;
    bool Skirt_Dividers = false, Skirt_Fill_Background = false, Skirt_Fill_Base = false, Skirt_Frame_Base = false;
    TColor Skirt_Frame_Color = 0;
    bool Skirt_Frame_Corners = false;
    double Skirt_Frame_Radius = 0;
    bool Skirt_Frame_Top = false;
    bool Smooth = false;
    std::int32_t Smoothing_Passes = 0;
    TColor True_Color = 0;
    TTriangleList* TriList = nullptr;
    // The unfaulted mesh as its lattice, where a rendering needs no list (2D bands and lines
    // without a polygon clip); shared with the colour fill of the bands.
    std::shared_ptr<TLattice_Mesh> Lattice;
    bool Use_Faults = false;
    double X_Offset = 0, Y_Offset = 0;
    double Z_Offset = 0;
    double Z_Max = 0, Z_Min = 0;

    // A grid that Load read from Grid_Name; freed by the next Load.
    std::unique_ptr<TVN_Grid> Owned_Grid;

    // Fills the record for one map. True when the record holds a grid to map (always for
    // command 807, which brings none); false when the grid file is missing or cannot be
    // loaded, after the message box: Grid is then empty and the Z range 0.
    bool Load(std::uint32_t A_Command, TVN_Grid* A_Grid, const std::string& A_Grid_Name,
              const std::string& A_Calling_Location);
    TPalette To_Palette() const;
};

extern TModPlot_Rec ModPlot;

// Points ModPlot at a run's outputs only while it renders, and clears them and the grid it
// loaded whichever way the run ends.
struct TModPlot_Targets {
    explicit TModPlot_Targets(TGPrime* Map = nullptr, Zb3D_Object* Scene = nullptr);
    ~TModPlot_Targets();
    TModPlot_Targets(const TModPlot_Targets&) = delete;
    TModPlot_Targets& operator=(const TModPlot_Targets&) = delete;
};
// Set by commands that render several grids against one value range; the mesh then takes
// ModPlot.Z_Min/Z_Max instead of the grid's.
extern bool Fixed_Z_Range;
// The mode of the current rendering (Get_Render_Mode at the start of each run).
extern int Render_Mode;
// The map clipping polygon during one rendering; empty otherwise.
extern TXYArray Clip_Polygon;

// 0 numeric, 1 lithology, 2 stratigraphy, 3 hydrostratigraphy unit map, 4 true colour.
int Get_Render_Mode();
// Moves ModPlot.TriList (or ModPlot.Lattice) by (X_Offset, Y_Offset) unless the mode is true
// colour.
void Shift_Render_Triangles();

// ---- services of higher layers ----
// What the command catalogue says of a command; the commands layer installs it. Until then
// no command allows skirts, grid cells, gradient vectors or faulted contours.
struct TModPlot_Command_Features {
    std::function<bool(int)> Allows_Skirt;
    std::function<bool(int)> Allows_Grid_Vectors;
    std::function<bool(int)> Allows_Grid_Cells;
    std::function<bool(int)> Allows_Faulted_Contours;
};
TModPlot_Command_Features Set_ModPlot_Command_Features(TModPlot_Command_Features Features);

// The project's fault segments that grid maps honour, and their rebuild for a grid. The
// faults layer installs its own; until then the segments are those of ModPlot's grid, and the
// rebuild is the grid's fault-segment builder when one is installed.
struct TRender_Fault_Source {
    std::function<TTriSegment_List*()> Segments;
    std::function<void(TVN_Grid&)> Rebuild_For_Grid;
};
TRender_Fault_Source Set_Render_Fault_Source(TRender_Fault_Source Source);
// Never null: an empty list when there are none.
const TTriSegment_List& Render_Fault_Segments();
// Faults count for the current map: Use_Faults is on and there are segments.
bool Render_Faults_On();
