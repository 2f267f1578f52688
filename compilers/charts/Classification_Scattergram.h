#pragma once
// The classification scattergram (command 665): samples of a datasheet (X and Y columns, for
// example Nb/Y and Zr/TiO2) drawn on the graph template "Nb/Y vs Zr/TiO2 Volcanic Rock
// Classification" and named by the class that contains them, written into an output column.
// Options: section "SCATCLASS_1" (X_COLUMN, Y_COLUMN, OUTPUT_COLUMN) and "SCATCLASS".
//
// A sample is a row below the title rows whose use flag is not "0" and whose X and Y cells are
// both non-empty; a cell that is not a number leaves the sample undrawn and unclassified.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

class TSpecialized_Scattergram {
public:
    TSpecialized_Scattergram();
    // False, after logging the reason, when a template cannot be read.
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* SuperGrid = nullptr;
    std::string classification_type;
    int x_column = 0, y_column = 0, output_column = 0;
    int External_Symbol = -1;
    std::vector<int> Written_Rows;

private:
    struct TSample {
        int Row;
        double X, Y;
    };
    std::vector<TSample> Samples() const;
};
