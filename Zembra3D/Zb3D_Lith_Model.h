#pragma once
// The two solid models whose voxels carry something other than a grade:
// - T3DLithModel ("LITH_MODEL"): each voxel holds the G value of a lithology type, matched
//   within 1e-6 against the element's LITH_TYPES; voxels of switched-off or unlisted types are
//   hidden, and the visible volume and its mass (densities in the setting LITH_TABLE
//   DENSITY_UNITS) are kept up to date on every colouring.
// - T3DColorModel ("COLOR3D"): each voxel holds a packed colour (red + 256 green + 65536 blue)
//   shown as it is, with a colour filter (colour, tolerance in percent of 422 on the 0..255
//   scale, keep or hide the near colours) and the visible volume.

#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Solid_Volumetrics.h"
#include "core/VnUnits.h"

#include <string>
#include <vector>

using TLithArray = std::vector<TLith>;

// Volume_Cubic_Feet for the feet XY kinds, else Volume_Cubic_Meters.
TVN_Units Native_Volume_Units(TVN_Units XYKind);

class T3DLithModel : public T3DSolidModel {
public:
    using T3DSolidModel::T3DSolidModel;
    // True only when the model read and the last LITH_TYPES had at least one type.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void UpdateGridColors() override;
    bool IsFilteredOut(int ix, int iy, int iz) const override;

    TLithArray Lith;
    // Visible volume in the project's volume unit; mass in its mass unit (0 without densities).
    double Volume = 0;
    double Mass = 0;
};

class T3DColorModel : public T3DSolidModel {
public:
    using T3DSolidModel::T3DSolidModel;
    void ReadModel() override;
    void UpdateGridColors() override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // The legacy text form has no colour models.
    void Write(std::ostream&, int, bool) override {}
    void SetSelectColor(TColor Value);
    // Visible voxels times the voxel volume, in model units.
    double VisibleVolume() const;

    TColor SelectColor() const { return FSelectColor; }
    double Volume() const { return FVolume; }

    TColor FSelectColor = 0;
    T3DColor FColor3D{0, 0, 0, 1};
    bool FInclude = false;
    std::int32_t FToleranceRange = 10;
    bool FColorFilter = false;
    double FVolume = 0;
};
