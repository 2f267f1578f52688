#pragma once
// The text items of a 2D document: a single caption at a point (TZbText), a caption in a box
// tied by a leader to an anchor (TZbAnchorText), and a box of horizontal lines with the same
// anchor and leader (TZbBlockText). Sizes are diagram units; angles whole-degree compass
// azimuths of the reading direction. Vertex 0 is the text origin; vertex 1 the anchor.
//
// Besides the tags of the stated record, a text writes its font style (zbFontStyle) and halo
// colour (zbColor) after zbHalo; records without them read back with no style and a white halo.

#include "core/Int_Rect.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbBase.h"

#include <string>
#include <vector>

// The application's font family (what items of a plain container take), "Arial" without one.
std::string Application_Font_Name();

class TZbText : public TZbBase {
    ZB_ITEM_CLASS(TZbText, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Font name from the document's surface (or "Arial"), no halo, a white halo colour.
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    void DrawSelect(TVNSurface& Surface, bool VtxMode) override;
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // The bounds of the text rectangle at the exaggeration.
    void Update(double Vert_Exag) override;

    double Size() const { return fSize; }
    void SetSize(double v)
    {
        if (v != fSize)
            fSize = v;
    }

    bool fOpaque = false;
    std::int32_t fVAlign = 0;
    std::int32_t fHAlign = 0;
    std::string fText;
    std::string fFont_Name;
    TFontStyles fFont_Style = 0;
    double fVertExag = 1.0;
    bool fHaloMode = false;
    TColor fHaloColor = 0xFFFFFF;
    std::int32_t fAngle = 0;

protected:
    // Resizes the rubber rectangle by a corner, as the text keeps its alignment.
    void Resize_Rect(int x_incr, int y_incr, int VtxIndex);
    // Size change of a corner drag in diagram units (start minus end).
    void Resize_By(double x_incr, double y_incr, int VtxIndex);
    void Draw_Line_Of_Text(TVNSurface& Surface, const std::string& line, const xy_type& at);
    double fSize = 0;
};

class TZbAnchorText : public TZbText {
    ZB_ITEM_CLASS(TZbAnchorText, TZbText)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    bool Hit(double x, double y) override;
    int SizeHit(double x, double y, const xy_type& HandleSz) override;
    void Draw(TVNSurface& Surface) override;
    void DrawSelect(TVNSurface& Surface, bool VtxMode) override;
    // Always appends.
    int AddVertex(const xy_type& xy) override;
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    void StartMove(TVNSurface& Surface) override;
    void Move(TCanvas& Canvas, int x_offset, int y_offset) override;
    void EndMove(double x_offset, double y_offset) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    void Update(double Vert_Exag) override;

    // Direction in document coordinates of a direction that shows with azimuth a.
    static double Exaggerated_Azimuth(double a, double VE);
    static double Exaggerated_Distance(double s, double VE, double d);

    double VE = 1.0;
    TXYArray Poly;
    bool fBorder = false;
    bool fPlotLeader = false;
    LType fLeaderLine{};
    LType fBorderLine{};
    TPoint AnchorXY, MAnchorXY;
    bool fFill = false;
    TPoint XY;

protected:
    struct TLines_Measure {
        std::vector<std::string> lines;
        double maxW = 0, lineH = 0, spacing = 0, total = 0;
    };
    TLines_Measure Measure_Lines(double aVE) const;
    // Box corners (steps 1-6) and the place of each line (steps 7-8).
    void Build_Box(double aVE, const TLines_Measure& m, std::vector<xy_type>& places);
    xy_type Nearest_Side_Midpoint(const xy_type& P) const;
    static TPoint Attach_Point(const TRect& R, const TPoint& A);
    void Draw_Leader(TVNSurface& Surface);
};

class TZbBlockText : public TZbAnchorText {
    ZB_ITEM_CLASS(TZbBlockText, TZbAnchorText)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Init(TGPrime* AParent, std::int64_t ALayerID) override;
    void Save(TVNWriter& Writer) override;
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    void Update(double Vert_Exag) override;

    std::vector<std::string> fLines;
    std::string MaxTxt;

private:
    // Box from the lines; false when there is nothing to box.
    bool Block_Box(double aVE, bool zero_height_is_size, double& b, double& m, double& c);
};
