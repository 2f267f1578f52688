#pragma once
// TWarper: interpolation along a tilted or warped surface. A warping grid gives an elevation
// for every map position; the control points and the filter grids are flattened by taking that
// elevation off their Z, the model is interpolated in the flattened frame, and afterwards every
// voxel is moved back up into the model's former Z frame. Tilting builds a grid of the tilted
// plane and uses it the same way.
//
// Null warping nodes (and null inputs) give no elevation: a point there is dropped, a grid
// node there becomes null, a voxel column there stays null. The extents tests are inclusive
// and use the nearest grid node.

#include <memory>
#include <string>

class TVN_Grid;
class TSolid;
struct TPoints;

class TWarper {
public:
    TWarper();
    ~TWarper();
    TWarper(const TWarper&) = delete;
    TWarper& operator=(const TWarper&) = delete;

    std::unique_ptr<TVN_Grid> Warp_Grid;
    std::string Superface_Filter_Name, Subface_Filter_Name;

    // Loads the warping grid (logged as "warping grid"); the load's result.
    bool Initialize(const std::string& Warp_Grid_Name);
    // Z lowered by the surface under (X, Y); false (Z untouched) for a null Z, a position off
    // the grid or a null node.
    bool Offset_Point(double X, double Y, double& Z) const;
    // Undoes Offset_Point; Z itself is not tested for null.
    bool Restore_Point(double X, double Y, double& Z) const;
    // Flattens the set in place; points that cannot be flattened are dropped with one
    // "Warning: " line ("Error: " when none remain).
    void Offset_Points(TPoints& Points) const;
    // A flattened copy of a grid file; false (nothing written) when the input cannot be loaded.
    // Both grids are taken to share the project's lattice.
    bool Offset_Grid(const std::string& Input_Grid_Name, const std::string& Output_Grid_Name) const;
    // Moves a model interpolated in the flattened frame back into the former Z frame; a later
    // (higher) voxel wins a node that two reach, nodes no voxel reaches are null.
    void Offset_Solid(TSolid& Solid, double Former_Z_Min, double Former_Z_Max, int Former_Z_Nodes) const;

private:
    // The warping node nearest (X, Y), or false off the grid's extents or on a null node.
    bool Surface_At(double X, double Y, double& e) const;
};
