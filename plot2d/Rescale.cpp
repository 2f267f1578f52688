/*
 * Moves and rescales a 2D document in its own coordinates. Rescale_Diagram checks its arguments
 * first, then fills one converter and hands it to the document's ConvertCoords, so a refused
 * request leaves the document as it was. Points, arrays, point lists and 3D points all pass
 * through ConvertXY, which keeps the formula in one place. Heights and widths are only divided by
 * a scale, since a length has no origin, and z values stay unchanged.
 */
#include "plot2d/Rescale.h"

#include "core/XYPointList.h"
#include "plot2d/GPrime.h"

void TGTransForm::SetScaleAndOrigin(const Rectangle_Type& orig_rect, const Rectangle_Type& rect)
{
    Header = orig_rect;
    OriginX = rect.X_Min;
    OriginY = rect.Y_Min;
    // The scale is old size over new size: bounds 0 to 100 put onto 1000 to 1050 give 2, and x =
    // 50 becomes 1000 + 50 / 2 = 1025.
    ScaleX = (orig_rect.X_Max - orig_rect.X_Min) / (rect.X_Max - rect.X_Min);
    ScaleY = (orig_rect.Y_Max - orig_rect.Y_Min) / (rect.Y_Max - rect.Y_Min);
}

bool TGTransForm::ConvertXY(xy_type& xy)
{
    xy.X = OriginX + (xy.X - Header.X_Min) / ScaleX;
    xy.Y = OriginY + (xy.Y - Header.Y_Min) / ScaleY;
    return true;
}

bool TGTransForm::ConvertXYArray(TXYArray& xy)
{
    for (xy_type& p : xy)
        ConvertXY(p);
    return true;
}

bool TGTransForm::ConvertXYList(TXYPointList& xy)
{
    for (std::int32_t i = 0; i < xy.Count(); ++i) {
        xy_type p = xy.GetItem(i);
        ConvertXY(p);
        xy.SetItem(i, p);
    }
    return true;
}

bool TGTransForm::ConvertXYZ(xyz_type& xyz)
{
    xy_type p{xyz.X, xyz.Y};
    ConvertXY(p);
    xyz.X = p.X;
    xyz.Y = p.Y;
    return true;
}

bool TGTransForm::ConvertZ(double&) { return true; }

bool TGTransForm::ConvertHeight(double& ht)
{
    ht /= ScaleY;
    return true;
}

bool TGTransForm::ConvertWidth(double& wd)
{
    wd /= ScaleX;
    return true;
}

bool Rescale_Diagram(TGPrime& Document, bool by_scale, double OriginX, double ScaleX, double OriginY, double ScaleY,
                     const Rectangle_Type& rect)
{
    TGTransForm t;
    if (by_scale) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // factors.
        if (!(ScaleX > 0) || !(ScaleY > 0)) {
            Zb_Message("Error: The new scale must be greater than 0.0");
            return false;
        }
        t.OriginX = OriginX;
        t.OriginY = OriginY;
        t.ScaleX = 1 / ScaleX;
        t.ScaleY = 1 / ScaleY;
    } else {
        if (!(rect.X_Min < rect.X_Max) || !(rect.Y_Min < rect.Y_Max)) {
            Zb_Message("Error: The coordinate range must be greater than 0.0");
            return false;
        }
        t.SetScaleAndOrigin(Document.Header().GetBounds(), rect);
    }
    Document.ConvertCoords(t);
    Document.Header().Diagram = zbUnknown;
    return true;
}
