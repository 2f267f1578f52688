#pragma once
// The graticule: major and minor horizontal and vertical lines over a rectangle, at fixed
// spacings or at spacings chosen when it is drawn. It holds two corners: lower-left, then
// upper-right. Lines lie on whole multiples of their spacing, not on the rectangle's edges.

#include "plot2d/ZbRects.h"

class TZbGrid : public TZbRectBase {
    ZB_ITEM_CLASS(TZbGrid, TZbRectBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    // The defaults always remember automatic spacings, whatever this grid uses.
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // Minor vertical, major vertical, minor horizontal, major horizontal; a family whose
    // spacing is not above 0, or too fine to count its lines over the range, draws nothing.
    void Draw(TVNSurface& Surface) override;
    void ConvertCoords(TGConvert& Converter) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    void Set_Corners(double X_Min, double Y_Min, double X_Max, double Y_Max);
    // The values at which a family of spacing s crosses [lo, hi].
    static std::vector<double> Line_Positions(double lo, double hi, double s);

    bool fPlotMinorHorz = false;
    bool fAutoIntervals = false;
    bool fPlotMajorHorz = false;
    bool fPlotMinorVert = false;
    bool fPlotMajorVert = false;
    LType fMinorHorz{};
    LType fMajorHorz{};
    LType fMinorVert{};
    LType fMajorVert{};
    double fXMinorSpace = 0;
    double fYMajorSpace = 0;
    double fXMajorSpace = 0;
    double fYMinorSpace = 0;
};
