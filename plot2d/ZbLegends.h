#pragma once
// The legends of a 2D document: a colour scale of a colour scheme over a value range
// (TZbColorLegend), a column of fill-pattern swatches with captions (TZbPatternLegend) and a
// column of colour, line, pattern or symbol entries of a project index table
// (TZbIndexLegend). Each is laid out in proportion to its own box: horizontal settings are
// percentages of the box width, vertical ones of its height, and text sizes come from the row
// height, shrunk until the widest text fits. Legends draw nothing on GIS surfaces.

#include "core/Legend_Lists.h"
#include "platform/MemoryStream.h"
#include "plot2d/ZbTextTable.h"
#include "symbols/ColorFill.h"

#include <memory>
#include <string>
#include <vector>

class TZbCustomLegend : public TZbBaseLegend {
    ZB_ITEM_CLASS(TZbCustomLegend, TZbBaseLegend)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;

    TFontStyles fTitleStyle = 0;  // only bold and underline are used
    double fTitleHeight = 0;
    double fTitleWidth = 0;
    double fCellWidth = 0;
    double fCenterMargin = 0;
    double fLeftMargin = 0;
    double fCellSpacing = 0;
    double fRightMargin = 0;
    bool fFillBG = false;

protected:
    // The layout of one drawing: the box corners, its size and the percentages in units.
    struct TLayout {
        double x0, y0, x1, y1, W, H, T, C, L, G, R, S, A;
    };
    // Border and title (with the line under the title band); T is 0 without a title. False when
    // nothing may be drawn (no vertices, a GIS surface).
    bool Draw_Frame(TVNSurface& Surface, double CellSpacingPercent, TLayout& L);
    // The caption size: start, shrunk by 5 percent while the text with the most characters is
    // wider (or, with or_equal, as wide) than the room A.
    double Fit_Caption_Size(double start, const std::vector<std::string>& texts, double A, bool or_equal) const;
    void Draw_Caption(TVNSurface& Surface, const std::string& text, double x, double y, double size);
    // Ticks and outlines shared by the colour boxes.
    void Draw_Legend_Title(TVNSurface& Surface, double x0, double y0, double x1, double y1, const std::string& text,
                           const std::string& font, TFontStyles style);
};

// The title style as the stream stores it: 0 plain, 1 bold, 2 underline, 3 both.
std::int32_t Legend_Font_Style_Code(TFontStyles style);
TFontStyles Legend_Font_Style(std::int32_t code);

class TZbIndexLegend : public TZbCustomLegend {
    ZB_ITEM_CLASS(TZbIndexLegend, TZbCustomLegend)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    // Nothing without vertices.
    void Save(TVNWriter& Writer) override;
    // The stored entries replace those of a table named in the record; a record without
    // entries takes them from the table.
    bool Load(TVNReader& Reader) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    // A new name (ignoring case) empties the entries and reads them from the table of the
    // current style when the project has it.
    void SetIndexFileName(const std::string& Value);
    const std::string& IndexFileName() const { return fIndexFilename; }
    // Entries afresh from the project table; answers their number.
    int Load_Index_Table();
    void Add_Color_Item(const std::string& Caption, TColor Color);
    void Add_Line_Item(const std::string& Caption, TPenStyle Style, std::int32_t Width, TColor Color);
    void Add_Pattern_Item(const std::string& Caption, std::int32_t Number, double Size, std::int32_t Thickness,
                          TColor Background, TColor Foreground);
    void Add_Symbol_Item(const std::string& Caption, std::int32_t Number, TColor Color);
    // The entry of a caption (zeros past the stored records).
    Index_Legend_Item Item(int Index) const;
    // "ColorIndex", "LineStyleIndex", "PatternIndex", "SymbolIndex" for styles 0 to 3.
    static std::string Table_Kind(std::int32_t Style);

    std::int32_t fIndexStyle = 0;  // 0 colour, 1 line, 2 pattern, 3 symbol
    bool fPlotDividers = false;
    LType fCellBorderStyle{};
    bool fPlotCellBorder = false;
    TMemoryStream IndexItems;
    std::vector<std::string> Captions;

private:
    void Add_Record(const std::string& Caption, const Index_Legend_Item& r);
    std::string fIndexFilename;
    std::unique_ptr<TMemoryStream> IndexItems2;
    std::unique_ptr<std::vector<std::string>> Captions2;
};

class TZbPatternLegend : public TZbCustomLegend {
    ZB_ITEM_CLASS(TZbPatternLegend, TZbCustomLegend)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // Nothing at all without items.
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    // The items afresh from the project's type table (ordered by G value or name); nothing
    // for an unknown table type.
    void RebuildData();

    bool fPlotPatterns = false;
    bool fPlotDividers = false;
    bool fSortByGValue = false;
    TLayerTrackType fTableType = lttUnknown;
    TUniPatLegend Items;
};

class TZbColorLegend : public TZbCustomLegend {
    ZB_ITEM_CLASS(TZbColorLegend, TZbCustomLegend)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // A label interval of 0 or less becomes the contour interval; a table scheme may refresh
    // its colours from the project's table.
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    void SetColorScheme(std::int32_t Value);
    void SetTableName(const std::string& Value);
    std::int32_t ColorScheme() const { return fColorScheme; }
    const std::string& TableName() const { return fTableName; }
    // The label of a value: prefix, number, postfix.
    std::string Label_Text(double v, int decimals) const;
    // The manual label grid lets the value have a label.
    bool Manual_Label_Passes(double v) const;

    bool fPlotRectangles = false;
    bool fManualDecimals = false;
    bool fPlotTicks = false;
    std::int32_t fDecimals = 0;
    LType fRectangleLtype{};
    LType fTickLtype{};
    double fContourInterval = 0;
    double fZMin = 0, fZMax = 0;
    TColor fFalseColor = 0, fTrueColor = 0;
    TColor fMinColor = 0, fMaxColor = 0;
    TColor fmmmMinColor = 0, fmmmMidColor = 0, fmmmMaxColor = 0;
    std::int32_t fCycles = 0;
    bool fFloatFormat = false;
    bool fSciNot = false;
    std::string fPostfix, fPrefix;
    bool fDescending = false;
    bool fManual_Labs = false;
    double fManual_Labs_Min = 0, fManual_Labs_Max = 0, fManual_Labs_Interval = 0;
    double fLabelInterval = 0;
    bool fLogarithmic = false;
    bool DoCustomColorUpdate = false;
    TColorfill_Array CustomColors;

private:
    std::int32_t fColorScheme = 0;
    std::string fTableName;

    void Draw_Box(TVNSurface& Surface, const TLayout& L, double bottom, double top, TColor color);
    void Draw_Tick(TVNSurface& Surface, const TLayout& L, double y);
};
