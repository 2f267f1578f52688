#pragma once
// Two readings of a .Vn2D file for use outside the viewer: Diagram_To_DIB draws the diagram into
// a new image at a chosen resolution and size (the rasteriser behind RASTER_EXPORT, installed at
// start-up), and Load_Diagram_Polygons lists its visible filled polygons as polygon streams in
// the project's coordinates. Both load through the logged diagram loader. Main thread only.

#include "datasheet/LoadPoly.h"
#include "plot2d/Zb2D_To_Raster.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The scales and image size of a diagram W x H (world units) for the raster options: X_Scale and
// Y_Scale in world units per inch of the 96 dots-per-inch surface, the vertical exaggeration the
// drawing gets, the image size before the margin and with it.
struct TDiagram_Raster_Geometry {
    int Dpi = 96;
    double X_Scale = 0, Y_Scale = 0;
    double VertExag = 1;
    int Width_Pixels = 0, Height_Pixels = 0;
    int Columns = 0, Rows = 0;
};
// SizeMethod 3: the explicit pixel size, the exaggeration max(1, sy / sx); any other: the width
// in pixels and the exaggeration give the height. Resolution_Units 1 takes the resolution as
// dots per centimetre.
TDiagram_Raster_Geometry Diagram_Raster_Geometry(const TDiagram_Raster_Options& Options, double Width, double Height);

// Draws Options.Input_File_Name into Result (image, bounds widened by the margin, the diagram's
// width and height). False, without an image, when the file cannot be loaded or the image size
// is unusable (reported).
bool Diagram_To_DIB(const TDiagram_Raster_Options& Options, TDiagram_Raster_Result& Result);

using TPolyStream_List = std::vector<std::unique_ptr<PolyStream_Object>>;
// The items with their own Visible flag set, on visible layers, that are filled polygons of more
// than two vertices, in item order; converted to the project's output coordinates when the
// document's XY unit differs from the project's. None when the file cannot be loaded.
std::optional<TPolyStream_List> Load_Diagram_Polygons(const std::string& FileName);
