#pragma once
// Items that mark one point of a 2D document (vertex 0): a filled or outlined circle, square,
// triangle, diamond or star of a radius (TZbCircle), a vector symbol of the symbol library
// stretched to a width and height and rotated (TZbSymbol), and a bitmap symbol drawn into the
// square of a radius (TZbRasterSymbol).

#include "core/Int_Rect.h"
#include "plot2d/ZbBase.h"

#include <cstddef>
#include <memory>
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

// Vector symbols posted at many points, held as one item: a point costs its numbers alone
// instead of an item with its own vertex storage. It saves, draws, clips and converts exactly as
// one TZbSymbol per point in the same order would, so files never name it. Windows that pick and
// edit items one by one split it first (TGPrime::Split_Posted_Symbols).
class TZbPosted_Symbols : public TZbBase {
    ZB_ITEM_CLASS(TZbPosted_Symbols, TZbBase)
public:
    // Appends a symbol and widens the document's header by its bounds.
    void Post(const xy_type& Origin, const LType& Line, std::uint16_t Index, double Width, double Height,
              double Angle);
    std::size_t Size() const { return fPoints.size(); }
    // The exaggeration the bounds were last made at: a symbol posted at another one starts a
    // new item, as its own item would keep different bounds.
    double Exaggeration() const { return fExaggeration; }
    void SetExaggeration(double Value) { fExaggeration = Value; }
    // The point as the item it stands for, bounds made, belonging to no document.
    std::unique_ptr<TZbSymbol> Symbol(std::size_t Index) const;

    // Every symbol as a TZbSymbol record.
    void Save(TVNWriter& Writer) override;
    void Draw(TVNSurface& Surface) override;
    // Keeps the symbols whose bounds touch the region; false when none is left.
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    // The union of the symbols' bounds at the exaggeration, which the symbols keep.
    void Update(double Vert_Exag) override;

private:
    struct TPosted {
        double X, Y, Width, Height, Angle;
        std::uint32_t Line;
        std::uint16_t Index;
    };
    // Fills the scratch symbol with point i.
    void Fill(TZbSymbol& s, const TPosted& p) const;
    TPosted From(const TZbSymbol& s) const;

    std::vector<TPosted> fPoints;
    // The few line styles the points use; a point names its style by place.
    std::vector<LType> fLines;
    double fExaggeration = 1;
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
