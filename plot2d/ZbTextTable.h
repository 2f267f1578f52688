#pragma once
// Legend-like boxes of a 2D document. TZbBaseLegend is a box with an optional border,
// background fill and title in one font: vertex 0 is its upper-left corner, vertex 1 its
// lower-right, and Update and Clip keep them so. TZbTextTable draws a two-column table of texts
// (a left and a right text per row) inside such a box.

#include "core/Int_Rect.h"
#include "core/Legend_Lists.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbBase.h"

#include <functional>
#include <string>
#include <vector>

class TZbBaseLegend : public TZbBase {
    ZB_ITEM_CLASS(TZbBaseLegend, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Filled with white.
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    // Cut to the intersection with the clip rectangle (never dropped for a polygon region).
    bool Clip(TClipVnz& Clipper) override;
    // The box has no drawing of its own; its kinds draw.
    void Draw(TVNSurface& Surface) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    // Bounds, then the corners back in order (upper left, lower right).
    void Update(double Vert_Exag) override;

    // The two corners in any order (Update puts them in order).
    void Set_Corners(double x1, double y1, double x2, double y2);

    TColor fFillColor = 0;
    bool fFill = false;
    std::string fTitle;
    LType fBorderLtype{};
    TColor fTitleColor = 0;
    bool fPlotTitle = false;
    bool fPlotVertDividers = false;
    bool fPlotBorder = false;
    std::string FFontName;

protected:
    TRect fStartRect{};
    TRect fMoveRect{};
};

class TZbTextTable : public TZbBaseLegend {
    ZB_ITEM_CLASS(TZbTextTable, TZbBaseLegend)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing without a line of text.
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // Nothing when empty, on a GIS surface or without rows; a box without width or height gets
    // its border only.
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    bool fPlotHorzDividers = false;
    std::int32_t fRightJustify = 0;
    std::int32_t fLeftJustify = 0;
    LType fHorzDividerLtype{};
    LType fVertDividerLtype{};
    TColor fRightColor = 0;
    TColor fLeftColor = 0;
    TUNITextTableList LeftRightItems;
};

// Multiplies size by 0.95 while keep_shrinking(size) holds, for at most a bounded number of
// steps (a text can always be measured, so an unbounded loop would never end for a box without
// room). Answers the size reached.
double Shrink_While(double size, const std::function<bool(double)>& keep_shrinking);
