#pragma once
// The vertical slice of a solid: a grid cut along the plane through two map points, X the
// distance from the first point, Y the elevation from the model's bottom layer centre up to its
// top layer centre. Each sample takes the voxel nearest to it; samples outside the model stay
// null. With REPORT the samples also go into the ledger (nulls only with INCLUDE_NULLS).

#include <string>

class TSuperGrid;

class TSolid_Vslice_Compiler {
public:
    // Reads section SOLID_VSLICE.
    void Create();
    // False when the model does not load or has an empty axis, for a zero or negative spacing
    // or line length, and when the grid is not saved.
    bool Process();

    std::string Solid_File_Name, Grid_File_Name;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double X_Spacing = 0, Y_Spacing = 0;
    bool Include_Nulls = false;
    std::string Null_String;
    bool Report = false;
    TSuperGrid* Ledger = nullptr;  // not owned
};

// The steps of Spacing from 0 while the running sum does not exceed Length: the node count of
// an axis of the slice.
int Slice_Steps(double Length, double Spacing);
