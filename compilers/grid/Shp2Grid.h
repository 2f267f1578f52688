#pragma once
// Shape to grid (1043, section SHP2GRD): the polygons of an ESRI shapefile burnt into a grid on
// the project's lattice (GRIDMAP OUTPUT_GRID). A node takes the value of a polygon when it lies
// inside an odd number of the shape's rings, so holes and islands of any depth come out right;
// nodes in no polygon hold DEFAULT. The value comes from the attribute field VALUE_FIELD: a
// numeric field as it is, a character field numbered by first appearance of its upper-case text
// (STRING_VALUE_MODE 0) or looked up in a datasheet file (STRING_LOOKUP_FILE with the columns
// STRING_NAME_COLUMN and STRING_VALUE_COLUMN). REPLACEMENT_SCHEME: 0 every polygon overwrites,
// 1 only a larger value, 2 only a smaller one (a node still at DEFAULT is always written).
//
// Every error ends the command before anything is written; warnings and information lines
// (numbered texts, texts missing from the lookup) do not stop it.

#include "coords/ShapeReader.h"

#include <memory>
#include <string>

class TVN_Grid;

class TShp2Grid {
public:
    // Reads the options and opens the shapefile when it exists.
    TShp2Grid();
    ~TShp2Grid();
    bool Process();

    std::string ShpName;
    std::unique_ptr<TShapeReader> ShpRdr;
    std::string GrdName;
    double Default = 0;
    std::string Field;
    int Scheme = 0;
    int StringMode = 0;
    std::string StringLookupFile, StringNameColumn, StringValueColumn;
};

// A new grid on the project's X and Y lattice with every node at Default; none without a project.
std::unique_ptr<TVN_Grid> Project_Lattice_Grid(double Default);
