#pragma once
// Items that mark one point of a 2D document (vertex 0): a filled or outlined circle, square,
// triangle, diamond or star of a radius (TZbCircle), a vector symbol of the symbol library
// stretched to a width and height and rotated (TZbSymbol), and a bitmap symbol drawn into the
// square of a radius (TZbRasterSymbol).

#include "core/Int_Rect.h"
#include "plot2d/ZbBase.h"

#include <string>
#include <vector>

enum TShape : std::uint8_t { sCircle, sSquare, sTriangle, sDiamond, sStar };

// The outline of a shape other than the circle around (x, y); the star has ten points, the
// first straight above the centre.
TXYArray Shape_Points(TShape Shape, double x, double y, double r);

class TZbCircle : public TZbBase {
    ZB_ITEM_CLASS(TZbCircle, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing without a vertex.
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    // Kept only while its centre lies inside the region.
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    // Radius drag; a radius that would fall below 0 becomes a tenth of the bounds' width.
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // The square of the radius around the centre.
    void Update(double Vert_Exag) override;

    bool fBorder = false;
    bool fFilled = false;
    double fRadius = 0;
    LType fBorderStyle{};
    TShape fShape = sCircle;

protected:
    TRect fStartRect{};
    TRect fMoveRect{};
};

class TZbSymbol : public TZbBase {
    ZB_ITEM_CLASS(TZbSymbol, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    void ConvertCoords(TGConvert& Converter) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // Half the width either side; half the height divided by the exaggeration.
    void Update(double Vert_Exag) override;

    std::uint16_t fIndex = 0;
    LType fLine{};
    double fHeight = 0;
    double fWidth = 0;
    double fAngle = 0;

protected:
    TRect fStartRect{};
    TRect fMoveRect{};
};

class TZbRasterSymbol : public TZbBase {
    ZB_ITEM_CLASS(TZbRasterSymbol, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    void ConvertCoords(TGConvert& Converter) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    void Update(double Vert_Exag) override;

    double Radius() const { return fRadius; }
    // Only a radius above 0 that differs from the current one is taken.
    void SetRadius(double Value);

    std::int32_t fSymbol = 0;

protected:
    double fRadius = 0;
    TRect fStartRect{};
    TRect fMoveRect{};
};

// Radius drags of the circle and the raster symbol: the rubber ellipse's rectangle for mouse
// offsets dx, dy (pixels), and the radius at the end for document offsets ex, ey (old minus
// new), falling back to a tenth of BoundsWidth below zero.
TRect Radius_Drag_Rect(const TRect& Start, int dx, int dy, int VtxIndex);
double Radius_After_Drag(double Radius, double ex, double ey, int VtxIndex, double BoundsWidth);
