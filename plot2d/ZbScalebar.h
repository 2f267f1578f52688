#pragma once
// The scale bar: a straight bar from vertex 0 (value 1) to vertex 1 (value 2) with ticks or
// filled blocks, value labels, end captions, a title and an optional white background; commands
// use it for every graduated axis. Drawing works on a copy of the values: ordering them, the end
// value derived from the length and automatic intervals never change the item. Intervals of 0 or
// less are never stepped through.

#include "plot2d/ZbLines.h"

enum TEndStyle { esBoth, esLeft, esRight, esNone };

class TZbScalebar : public TZbLine {
    ZB_ITEM_CLASS(TZbScalebar, TZbLine)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    bool Hit(double x, double y) override;
    void Draw(TVNSurface& Surface) override;
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // Bounds of everything the bar draws (labels, captions, title included).
    void Update(double Vert_Exag) override;

    bool fManualIntervals = false;
    bool fClipLabels = false;
    bool fLabelsRight = false;
    bool fManualDecimals = false;
    bool fTitleParallel = false;
    bool fLabelOpaque = false;
    bool fTitleOpaque = false;
    bool fLabelsParallel = false;
    std::int32_t fTickStyle = 0;
    std::int32_t fDecimals = 0;
    LType fLineType{};
    double fTitleCharSize = 0;
    double fHostDiagonal = 0;
    double fValue1 = 0;
    double fCharSize = 0;
    double fLabelInterval = 0;
    bool fIncludeElevations = false;
    double fP1Elevation = 0;
    double fValue2 = 0;
    double fTickSize = 0;
    double fTickInterval = 0;
    std::string fTitle;
    std::string fEndCaption;
    TColor fLabelBG = 0, fLabelFG = 0;
    TColor fTitleFG = 0, fTitleBG = 0;
    bool fPlotLabels = false;
    std::string fFontName;
    double fElevationScaler = 1.0;
    TEndStyle fEndTextStyle = esBoth;
    bool fOpaque_Background = false;
    bool fAdjustEnd = false;
    std::int32_t fConversion = 0;
    double fCustomConv = 100.0;

private:
    struct TDraw_State;
    // Draws on the surface and answers the bounds of what was drawn (the item is not changed).
    Rectangle_Type Draw_Bar(TVNSurface& Surface);
    bool fFontSizeReported = false;
};
