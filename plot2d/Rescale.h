#pragma once
// The linear converter with which a 2D document is moved and rescaled: x becomes
// OriginX + (x - Header.X_Min) / ScaleX (the same in y); heights are divided by ScaleY and
// widths by ScaleX. Built either from an origin and factors (Header zero, scales 1 / factor) or
// so that the document's bounds land on a rectangle.

#include "core/Vector3.h"

class TGPrime;
class TXYPointList;

class TGTransForm : public TGConvert {
public:
    void SetScaleAndOrigin(const Rectangle_Type& orig_rect, const Rectangle_Type& rect);
    bool ConvertXYArray(TXYArray& xy) override;
    bool ConvertXYList(TXYPointList& xy) override;
    bool ConvertXY(xy_type& xy) override;
    bool ConvertXYZ(xyz_type& xyz) override;
    bool ConvertZ(double& z) override;
    bool ConvertHeight(double& ht) override;
    bool ConvertWidth(double& wd) override;
    using TGConvert::ConvertHeight;
    using TGConvert::ConvertXYZ;

    double OriginX = 0, OriginY = 0, ScaleX = 0, ScaleY = 0;
    Rectangle_Type Header{};
};

// Converts every item of the document by scale (factors > 0) or onto rect (non-empty); the
// document then becomes a diagram of unknown kind. Failures are reported and answer false.
bool Rescale_Diagram(TGPrime& Document, bool by_scale, double OriginX, double ScaleX, double OriginY, double ScaleY,
                     const Rectangle_Type& rect);
