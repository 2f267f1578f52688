#pragma once
// The extents of a scene in GL axes (X east, Y elevation, Z north) and the viewer's vertical
// exaggeration, widened item by item, and their "MIN_MAX" element (world axes: X = West..East,
// Y = South..North, Z = Down..Up; the exaggeration is not stored). Elevations at or below the
// no-data limit never stretch the box. "Empty" is every minimum 1.7e308 and maximum -1.7e308;
// the default box is -0.5..0.5 on each axis, for a scene with nothing of extent.

#include "core/Vector3.h"

#include <pugixml.hpp>

struct TWorldDim {
    double North, South, East, West, Down, Up, VertExag;

    void ToXml(pugi::xml_node node) const;
    // Empty, then widened from the "MIN_MAX" child of node.
    void FromXML(pugi::xml_node node);
    // Converts the two corners as world points; the default box is left as it is (true).
    bool Convert(TGConvert& Converter);
};

void Init_Scene_Extents(TWorldDim& Dim);
void Extents_Set_Default(TWorldDim& Dim);
bool Extents_Is_Default(const TWorldDim& Dim);
// The default box when any minimum exceeds its maximum.
void Extents_Make_Valid(TWorldDim& Dim);
void Extents_Add_Elevation(TWorldDim& Dim, double Z);
void Extents_Add_XYZ(TWorldDim& Dim, double X, double Y, double Z);
void Extents_Add_Vector(TWorldDim& Dim, const TVector3& V);
void Extents_Add_Cylinder(TWorldDim& Dim, const TVector3& V, double R);
void Extents_Add_Sphere(TWorldDim& Dim, const TVector3& V, double R);
void Extents_Add_Box(TWorldDim& Dim, double X1, double X2, double Y1, double Y2, double Z1, double Z2);
// VertExag from A.
TWorldDim Extents_Union(const TWorldDim& A, const TWorldDim& B);
// After validation, a box that is not the unit box has its corners (West, South, Down) and
// (East, North, Up) converted.
void Convert_Extents(TWorldDim& Dim, TGConvert& Converter);
