#pragma once
// The RASTER_EXPORT command: a finished 2D diagram file rendered into a BMP, JPG, PNG, TIF or
// one-page PDF image, with an optional world file beside it. The rendering is the diagram
// rasteriser's, reached through Set_Diagram_Rasteriser; until one is installed
// Diagram_To_Dib fails with "the diagram rasteriser is not built yet". The writing is that of
// the raster exporters (Raster_Export.h), which read their own keys (*_FILE_NAME and the
// format's options) in the same section.
//
// Keys of "RASTER_EXPORT" (absent keys read 0, false or empty; RESOLUTION absent reads 96):
// INPUT_FILE, OUTPUT_FORMAT (0 BMP, 1 JPG, 2 PNG, 3 TIF, 4 PDF), PNG_TRANSPARENT,
// PNG_TRANSPARENT_COLOR, SIZING_METHOD, WIDTH_IN_PIXELS, WH_HEIGHT_IN_PIXELS,
// WH_WIDTH_IN_PIXELS, RESOLUTION, RESOLUTION_UNITS, SCALE, VERTICAL_EXAGGERATION, MARGIN,
// LINE_WIDTH, AUTO_PATTERN_SCALING, HPAT_SCALER, VPAT_SCALER, CREATE_WORLD_FILE,
// WORLD_FILE_APPEND_W, DISPLAY_OUTPUT.
//
// World files are written with '.' whatever the user's locale (coords/World_Files.h) and named
// by the image: appended "W" (map.png -> map.pngw) or the extension's first and last letters
// and "W" (map.png -> map.pgw), in the letter case of the image's extension so that GIS readers
// find them on a case-sensitive file system.

#include "core/TypeDefs.h"

#include <QImage>

#include <functional>
#include <string>

// What the rasteriser is asked for, in the order of the command's options.
struct TDiagram_Raster_Options {
    std::string Input_File_Name;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Margin = 0;
    int Resolution = 96;
    int Resolution_Units = 0;
    int Sizing_Method = 0;
    int WH_Height = 0;
    int WH_Width = 0;
    int Width_In_Pixels = 0;
    double Scale = 0;
    double Vertical_Exaggeration = 0;
    int Line_Width_Adjustment = 0;
    int Pattern_Scaling_Method = 0;
    double Pattern_Horizontal_Scaler = 0;
    double Pattern_Vertical_Scaler = 0;
};

// What it answers: the image, the diagram's bounds widened by the margin, the diagram's width
// and height in diagram units.
struct TDiagram_Raster_Result {
    QImage Image;
    Rectangle_Type Bounds{};
    double Width = 0, Height = 0;
};

using TDiagram_Rasteriser = std::function<bool(const TDiagram_Raster_Options&, TDiagram_Raster_Result&)>;
// Installs the rasteriser (the windows layer's); answers the one it replaces.
TDiagram_Rasteriser Set_Diagram_Rasteriser(TDiagram_Rasteriser Rasteriser);
// The installed rasteriser's answer; without one the error line "Error: the diagram rasteriser
// is not built yet" and false.
bool Diagram_To_Dib(const TDiagram_Raster_Options& Options, TDiagram_Raster_Result& Result);

// The image size the command relies on for a diagram W x H (diagram units): methods 0 to 2
// WIDTH_IN_PIXELS x (1 + 2m) by WIDTH_IN_PIXELS x H / W x VE x (1 + 2m); method 3
// WH_WIDTH x (1 + 2m) by WH_HEIGHT x (1 + 2m) with VE the larger of 1 and (H / WH_HEIGHT) /
// (W / WH_WIDTH); m = MARGIN / 100; sizes to the nearest integer. VE is answered.
void Raster_Size_For_Options(const TDiagram_Raster_Options& Options, double W, double H, int& Columns, int& Rows,
                             double& VertExag);

class TZb2D_To_Raster_Compiler {
public:
    // Reads the options; never fails.
    TZb2D_To_Raster_Compiler();

    // Renders, exports and writes the world file; true when the image file was written.
    bool Process();
    // The exporter of RasterStyle (section fRoot, no file name of its own) on the image.
    bool Export_Raster(const QImage& Image, std::string& FileName);

    std::string fRoot = "RASTER_EXPORT";
    std::string Input_File_Name;
    std::uint8_t RasterStyle = 0;   // 1, 4, 6, 8, 10; 0 for an OUTPUT_FORMAT outside 0..4
    bool PNG_Transparent = false;
    TColor PNG_Transparent_Color = 0;
    int Sizing_Method = 0;
    int Width_In_Pixels = 0;
    int WH_Height = 0;
    int WH_Width = 0;
    int Resolution = 96;
    int Resolution_Units = 0;
    double Scale = 0;
    double Vertical_Exaggeration = 0;
    int Margin = 0;
    int Line_Width_Adjustment = 0;
    int Pattern_Scaling_Method = 0;
    double Pattern_Horizontal_Scaler = 0;
    double Pattern_Vertical_Scaler = 0;
    bool Make_World_File = false;
    bool World_File_Append_W = false;
    bool Display_Output = false;
    // The world file written by the last Process, empty when none.
    std::string World_File_Name;
};

// The executor's entry: the compiler made, run and freed; its result.
bool Run_Zb2D_To_Raster();
