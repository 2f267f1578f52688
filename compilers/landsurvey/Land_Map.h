#pragma once
// The land survey grid of a map: township and section outlines, fills and labels from the land
// base in use (coords/QuillGrid.h), drawn into a 2D document (command 538) on the layers
// "RTS Map.Township Borders", ".Township Labels", ".Section Borders", ".Section Labels" and
// ".Acreage Labels". Options: LAND_MAP (borders, fills, labels, EXTENT_METHOD, X_MIN..Y_MAX,
// CLIP) and SPOT (MERIDIAN, MIN/MAX_RANGE, MIN/MAX_TOWNSHIP for the RTS extent).
//
// Sections are drawn first, then townships. Label sizes are percentages of a mile in map units.
// With clipping an outline keeps its label only when more than 0.6 of its area is left.
// Outlines and boxes in degrees meet the extent when the rectangles intersect. Sections above
// 6.672e-4 and townships above 1.4753113044 square degrees are skipped.
//
// Command 402 writes the same grid into a KMZ ("PLSS Map"): a folder per township or section
// with its label placemark and its polygon, options of GE_PLS_MAP (colours and widths of the
// borders, label sizes as label scales); the extent is kept in degrees. An abort writes no KMZ.
// Main thread only.

#include "coords/MapConverters.h"
#include "datasheet/Particle_Core.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

class TClipVnz;
class TKML_Writer;
class TQuillObj;
class Zb2D_Object;

enum TExtents { Extents_Defined_By_Project = 0, Extents_Defined_By_LonLat = 1, Extents_Defined_By_RTS = 2 };

// True when the two rectangles share a point (bounds included).
bool Boxes_Overlap(const Rectangle_Type& A, const Rectangle_Type& B);

// Map units per mile for label sizes, by the XY kind and Z units of the output system.
double Label_Mile_Factor(const TUnitz& Unitz);

class TLand_Map {
public:
    TLand_Map();
    ~TLand_Map();
    TLand_Map(const TLand_Map&) = delete;
    TLand_Map& operator=(const TLand_Map&) = delete;

    Zb2D_Object* Zb2D = nullptr;

    // 538 into Zb2D, 402 into a KMZ: false when the document is missing, the land base cannot
    // be opened, the user aborted or (402) no KMZ was written.
    bool Process(std::int32_t command);

    // ---- what the visitors use
    bool PlottingSections = false;
    Rectangle_Type ll_rect{};
    void Plot_Section(std::int32_t Number);
    void Plot_Township();
    double Outline_Acreage();
    std::string Township_Label_Text();
    TQuillObj* Quill = nullptr;
    double acreage = 0;
    bool include_section_acreages = false;
    int township_counter = 0;

    // Options, public for the tests' eyes.
    int extent_method = 0;
    bool clip = false;
    int meridian = 0;
    double min_range = 0, max_range = 0, min_township = 0, max_township = 0;
    bool plot_township_borders = false, township_fill = false, township_fixed_color = false;
    LType township_border_ltype{};
    TColor township_fill_color = 0;
    int township_fill_opacity = 0;
    bool plot_township_labels = false, decimal_fractions = false, verbose_township_labels = false;
    TColor township_label_color = 0;
    double township_label_size = 0;
    bool township_label_bg = false;
    TColor township_label_bg_color = 0;
    bool plot_section_borders = false, section_fill = false, section_fixed_color = false;
    LType section_border_ltype{};
    TColor section_fill_color = 0;
    int section_fill_opacity = 0;
    bool plot_section_labels = false, verbose_section_labels = false;
    TColor section_label_color = 0;
    double section_label_size = 0;
    bool section_label_bg = false;
    TColor section_label_bg_color = 0;
    bool wyoming_style_labels = false;
    TColor township_border_ge_color = 0, section_border_ge_color = 0;
    double township_border_ge_width = 0, section_border_ge_width = 0;

private:
    void Read_Options();
    void Read_Extent_Options();
    void Read_KML_Options();
    bool Outline_To_Particles(bool& Suppress_Label);
    void KML_Item(const std::string& Folder, const std::string& Label, const std::string& Description, double X,
                  double Y, bool Borders, bool Fill, TColor Fill_Color, int Fill_Opacity, TColor& Border_Color,
                  double Border_Width, bool Labels, TColor Label_Color, double Label_Size);
    bool Set_Extent();
    bool Draw_Outline_2D(std::int64_t Layer, const LType& Line, bool Fill, TColor Fill_Color, int Opacity,
                         bool& Suppress_Label);
    Rectangle_Type Outline_Box() const;
    TColor Fill_Color(bool Fixed, TColor Fixed_Color);
    void Visit();

    TDDCordConverter MC;
    TUnitz ProjUnitz;
    std::unique_ptr<TClipVnz> Clipper;
    std::unique_ptr<TKML_Writer> GE;
    std::int32_t vnCommand = 0;
    std::int64_t township_border_layer = 0, township_label_layer = 0, section_border_layer = 0,
                 section_label_layer = 0, acreage_label_layer = 0;
    std::minstd_rand random_colors;
    TParticles Particles;
};
