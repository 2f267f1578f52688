#pragma once
// A saved view of a 3D scene: the viewer's rotation, zoom, pan, text scale and extents under a
// name. The viewer keeps one per child of its scene tree's Views node, and one named
// "Default View" refreshed at every save. In the scene file each is one BOOKMARK element:
// attributes VERTICAL_EXAGGERATION, ZOOM, TEXT_SCALE, then NAME, MIN_MAX, LOCAL_TRANS (X, Y, Z)
// and ROTATION (four ROW of four COL), numbers in the invariant format.

#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/World_Dim.h"
#include "core/Vector3.h"

#include <pugixml.hpp>

#include <string>

class TBookmark {
public:
    // Name empty, zoom and text scale 1, the empty extents with exaggeration 1, no pan, a zero
    // rotation: the loader's bookmark before XMLRead.
    TBookmark();
    TBookmark(const std::string& aName, double aZoom, const TWorldDim& aDim, const TVector3& aLocalTrans,
              const TMatrix44& aRotation, double aTextScale);

    void XMLWrite(pugi::xml_node parent) const;
    // Absent parts leave their fields as they are (the exaggeration becomes 1 without its
    // attribute); LOCAL_TRANS without an X child and ROTATION are read by position.
    void XMLRead(pugi::xml_node node);

    std::string Name;
    TMatrix44 Rotation{};
    double Zoom = 1;
    TVector3 LocalTrans{0, 0, 0};
    double TextScale = 1;
    TWorldDim Dim{};
};
