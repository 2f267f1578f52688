#pragma once
// The raster image item: a picture placed between two corners of a diagram, optionally cut to
// a pixel rectangle, stretched, bordered, drawn with an opacity or with one colour transparent.
// The picture travels inside the item's record as PNG and is never reloaded from the file it
// came from. Vertex 0 is the upper-left corner, vertex 1 the lower-right; every change keeps
// that order.

#include "core/Int_Rect.h"
#include "plot2d/ZbBase.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

// The picture as PNG bytes; raises when it cannot be encoded.
std::string Png_Bytes(const QImage& Image);

class TZbRaster : public TZbBase {
    ZB_ITEM_CLASS(TZbRaster, TZbBase)
public:
    TZbRaster() = default;
    ~TZbRaster() override = default;

    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // No picture, opacity 100, no transparent colour, the clip rectangle (-1, 0, 100, 100).
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing without a picture or for an empty item.
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    // A rectangle cuts the picture's pixel rectangle to the part kept; a polygon also masks the
    // pixels outside it with the transparent colour (magenta when none was set).
    bool Clip(TClipVnz& Clipper) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    // Upper-left then lower-right, whatever order the corners had.
    void Order_Corners();
    // A copy of the picture; a clip rectangle never set (Left below 0) becomes the whole picture.
    void Set_Picture(const QImage& Picture);
    bool Has_Picture() const { return raster && !raster->isNull(); }

    bool fBorder = false;
    bool fClipped = false;
    LType fBorderLtype{};
    std::string fFilename;
    TRect fClippingRect{};
    bool fStretch = false;
    TColor fTransparentColor = -1;
    std::unique_ptr<QImage> raster;

protected:
    TRect fStartRect{};
    TRect fMoveRect{};
};
