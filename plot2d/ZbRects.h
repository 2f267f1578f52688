#pragma once
// Box-shaped items of a 2D document. TZbRectBase gives them their clipping; TZbRectangle is the
// outlined, colour-filled and pattern-filled rectangle. A rectangle holds four corners
// counter-clockwise from the lower left: lower-left, lower-right, upper-right, upper-left.

#include "core/Int_Rect.h"
#include "plot2d/ZbBase.h"

#include <string>
#include <vector>

class TZbRectBase : public TZbBase {
    ZB_ITEM_CLASS(TZbRectBase, TZbBase)
public:
    // Dropped unless the bounds meet the clip rectangle. A region that is not a rectangle keeps
    // the item only when every vertex lies inside it. A rectangle cuts the item to the
    // intersection: four corners for a rectangle, lower-left and upper-right for a two-corner
    // item.
    bool Clip(TClipVnz& Clipper) override;
};

class TZbRectangle : public TZbRectBase {
    ZB_ITEM_CLASS(TZbRectangle, TZbRectBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Border on, opacity 100.
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing below 2 vertices.
    void Save(TVNWriter& Writer) override;
    // A record of two corners (an older form) comes back with four.
    bool Load(TVNReader& Reader) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // A filled rectangle anywhere inside; an outline only near its edges.
    bool Hit(double x, double y) override;
    // Fill, pattern (without the opacity), border; nothing on a hidden layer.
    void Draw(TVNSurface& Surface) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    // The four corners of the rectangle of the two points, counter-clockwise from the lower left.
    void Set_Corners(double X_Min, double Y_Min, double X_Max, double Y_Max);

    LType fLineStyle{};
    bool fBorder = false;
    bool fFillBG = false;
    bool fPlotPattern = false;
    Pattern_Rec fPattern{};

protected:
    TRect fStartRect{};
    TRect fMoveRect{};
};

// Rubber-band resizing shared by the box items: handles 0 and 3 move the left side, 1 and 2
// the right; 0 and 1 the top, 2 and 3 the bottom.
TRect Resized_Screen_Rect(const TRect& Start, int x_incr, int y_incr, int VtxIndex);
