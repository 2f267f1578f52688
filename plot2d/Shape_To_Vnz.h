#pragma once
// The shapefile import (section "SHAPE2VNZ"): the shapes of one shapefile set drawn into a 2D
// map document: points as symbols sized by a fraction of the extent's diagonal, each polyline
// part as a polyline (optionally captioned with its Z from the shape or an attribute), each
// polygon part (holes included) as a filled polygon. A .prj beside the set becomes the
// document's coordinate system (XY_Custom); without one, and outside batch mode, the prompt goes
// to the progress window and the user is asked through the projection dialog of the coordinate
// windows, on the document's own definition.
//
// Keys: SHP_NAME, SYMBOL, SYMBOL_SIZE, LINE_STYLE, INCLUDE_Z, USE_SHP_Z, AUTOMATIC, LABEL_SIZE,
// LABEL_SPACING, DECIMALS, FIELD_Z, POLY_COLOR, FILL_TYPE (0 clear, 1 solid, 2 pattern; others
// clear), PATTERN, PLOT_BORDER, BORDER_STYLE, CLIP (the project's X and Y range).

#include "coords/ShapeReader.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <memory>
#include <string>

class Zb2D_Object;

enum TPolyType { ptClear, ptSolid, ptPattern };

class TShape_To_Vnz {
public:
    // Reads the options and opens the set; the reader's errors pass on.
    TShape_To_Vnz();

    // False when no shape was loaded.
    bool Process();

    std::string AShapeFile;
    Symbol_Rec Point{14, 0};
    double PointSize = 0;
    LType LineStyle{};
    bool IncludeZ = false, ShpZ = false, AutoLabel = false;
    double LabelSize = 0, LabelSpacing = 0;
    int Decimals = 0;
    std::string DbfField;
    TColor PolyFillColor = 0;
    TPolyType PolyType = ptClear;
    Pattern_Rec PolyPattern{};
    bool Plot_Border = false;
    LType Border_LType{};
    bool Clip = false;
    std::unique_ptr<TShapeReader> shp;
    Zb2D_Object* Zb2D = nullptr;
    bool CoordinatesAccepted = true;

private:
    // The points of the part whose header item is at Header into the document's point list;
    // answers the index after its last point.
    std::size_t Load_Part(std::size_t Header);
    void Draw_Points();
    void Draw_Polylines();
    void Draw_Polygons();
};
