#pragma once
// The legends of a scene's LEGENDS section: pattern legends (PATLEGEND, the shown entries of one
// of the viewer's pattern tables, a coloured box and the name per row) and colour legends
// (LEGEND, a colour bar of the item's colour scheme with its value labels). Each legend paints
// its picture into a 512 x 512 raster with its font (the viewer's background colour keyed out)
// and draws it flat over the view at its side, moved by its offsets and sized by its scale. The
// picture is repainted when the legend has changed or the background colour moved. GUI thread;
// without a GUI application no font can be used and the picture waits for the first drawing.
// Drawn into the OBJ back-end, a legend becomes geometry instead: boxes of its rows
// (GetLegendEntries) with traced labels, beside the scene.

#include "Zembra3D/DrawOBJ.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3DTypes.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

inline constexpr int Legend_Image_Size = 512;

class T3DPatLegend : public T3DBase {
public:
    T3DPatLegend(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True when the element has more than six children.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert&) override {}
    void UpdateDim(TWorldDim&) override {}
    // Repaints the picture and clears Changed; obj_output is unused.
    virtual void UpdateImage(bool obj_output);
    // The rows for exporters: each shown item of the pattern table (colour, name) in table order.
    virtual std::vector<TLegendEntry> GetLegendEntries() const;

    std::string GetTitle() const { return ID; }
    // Each setter stores a differing value and marks the legend changed; the title also renames
    // the tree node.
    void SetTitle(const std::string& Value);
    void SetLocation(TLocation Value);
    void SetOutline(bool Value);
    void SetFontName(const std::string& Value);
    void SetFontSize(int Value);
    void SetFontColor(TColor Value);
    void SetFontStyle(std::uint8_t Value);
    void SetLegendType(TLegendType Value);

    TLocation Location() const { return FLocation; }
    bool Outline() const { return FOutline; }
    const std::string& FontName() const { return FFontName; }
    int FontSize() const { return FFontSize; }
    TColor FontColor() const { return FFontColor; }
    std::uint8_t FontStyle() const { return FFontStyle; }
    TLegendType LegendType() const { return FLegendType; }

    // The picture as painted (background colour included), its drawn width in pixels, and its
    // RGBA pixels bottom row first with the background transparent.
    const QImage& Image() const { return BMP; }
    int DrawWidth() const { return FDrawWidth; }
    const std::vector<std::uint8_t>& Pixels() const { return FPixels; }
    TColor BKColor = 0;

    float FHOffset = 0, FVOffset = 0, FScaler = 1;

protected:
    // The legend as boxes and traced text in the OBJ back-end.
    void Draw_As_Geometry(TDrawOBJ& obj);
    // Paints the content below the title; R is the running right edge.
    virtual void DrawLegend(QPainter& p, int hw, int hh, int& R);
    // The font, the contrasting or chosen text colour.
    TColor Text_Color() const;
    void Write_Placement(pugi::xml_node e) const;
    // The children both kinds read; false for any other.
    bool Read_Shared_Child(pugi::xml_node c);

    bool FOutline = false;
    std::uint8_t FFontStyle = 0;
    int FFontSize = 10;
    std::string FFontName = "Arial";
    TColor FFontColor = -1;
    TLocation FLocation = loLeft;
    TLegendType FLegendType = ltAquifer;
    bool FSciNot = false;
    std::string FPostFix, FPreFix;
    int FDrawWidth = 0;

private:
    QImage BMP;
    std::vector<std::uint8_t> FPixels;
};

class T3DColorLegend : public T3DPatLegend {
public:
    T3DColorLegend(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // Always true once the shared children read; a DECIMALS that is no integer raises.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // The legacy line form: the scheme, range, interval, decimals, font, placement and frame.
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void UpdateImage(bool obj_output) override;
    // One row per class 1 .. (colour, value label or empty), with a closing value row of colour
    // -1 where the scheme labels class bounds; highest first when descending.
    std::vector<TLegendEntry> GetLegendEntries() const override;
    // The classes over the range snapped to the interval and the value labels; reload empties
    // a colour table's classes first.
    void RebuildTable(bool reload);

    void SetColorType(TColorType Value);
    void SetTableName(const std::string& Value);
    void SetMinV(double Value);
    void SetMaxV(double Value);
    void SetMinColor(const T3DColor& Value);
    void SetMidColor(const T3DColor& Value);
    void SetMaxColor(const T3DColor& Value);
    void SetInterval(double Value);
    void SetTextInterval(double Value);
    void SetCycles(int Value);
    void SetDecimals(int Value);
    void SetSciNot(bool Value);
    void SetPreFix(const std::string& Value);
    void SetPostfix(const std::string& Value);

    TColorType ColorType() const { return FColorType; }
    const std::string& TableName() const { return FTableName; }
    double MinV() const { return FMinV; }
    double MaxV() const { return FMaxV; }
    double Interval() const { return FInterval; }
    double TextInterval() const { return FTextInterval; }
    int Cycles() const { return FCycles; }
    int Decimals() const { return FDecimals; }
    bool SciNot() const { return FSciNot; }
    const std::string& PreFix() const { return FPreFix; }
    const std::string& Postfix() const { return FPostFix; }
    const std::vector<std::string>& Titles() const { return FTitles; }
    const TColorTable& Colors() const { return ColorTable; }

    T3DColor FMinColor{1, 0, 1, 1}, FMidColor{0, 0, 0, 0}, FMaxColor{1, 0, 0, 1};
    bool FDescending = true;

protected:
    void DrawLegend(QPainter& p, int hw, int hh, int& R) override;

private:
    std::string Value_Text(double v) const;
    TColorType FColorType = gcMinMax;
    std::string FTableName;
    double FMinV = 0, FMaxV = 0, FInterval = 0, FTextInterval = 0;
    int FDecimals = 0, FCycles = 1;
    bool Continuous = false, Reverse = false;
    std::vector<std::string> FTitles;
    TColorTable ColorTable;
};

// A pattern legend the viewer's "Add Legend" entry makes ("Colors" excluded): the entry's type
// and caption, Arial 10 plain black on the left, offsets 0, scale 1.
void Set_New_Pattern_Legend_Defaults(T3DPatLegend& legend, const std::string& entry);
// A colour legend of "Add Legend > Colors": "New LEGEND", minimum-maximum blue to red over
// 0 .. 100 by 10, labels every 10 without decimals, Arial 10 plain black on the left.
void Set_New_Color_Legend_Defaults(T3DColorLegend& legend);
