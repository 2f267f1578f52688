#pragma once
// The line-shaped items of a 2D document: the straight line, the arrow, the polyline (with a
// caption repeated along it, smoothing and appendages) and the filled polygon. TZbLine is also
// the base of the scale bar. Vertex arrays grow in steps of 64.

#include "core/Int_Rect.h"
#include "plot2d/ZbBase.h"

#include <vector>

// Where a caption of height Size stands along the points P, repeated every Spacing (the
// polyline's labelled-line rule): each caption's anchor (left end, centred on the line), its
// azimuth angle (never upside down) and its text rectangle, and the pieces of P (first and last
// index) between the captions. A caption without text, a size of 0 or a spacing of 0 or less
// stands nowhere: the whole line is one piece.
struct TLine_Caption {
    xy_type Anchor;
    int Angle;
    Rectangle_Type Rect;
};
struct TLine_Piece {
    int First, Last;
};
struct TLine_Caption_Layout {
    std::vector<TLine_Caption> Captions;
    std::vector<TLine_Piece> Pieces;
};
TLine_Caption_Layout Layout_Line_Captions(const TXYArray& P, const std::string& Caption, double Size, double Spacing,
                                         const std::string& Font_Name = "Arial");

class TZbLine : public TZbBase {
    ZB_ITEM_CLASS(TZbLine, TZbBase)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Nothing below 2 vertices; else the base record and zbLine.
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    bool Hit(double x, double y) override;
    int SizeHit(double x, double y, const xy_type& HandleSz) override;
    void Draw(TVNSurface& Surface) override;
    void DrawSelect(TVNSurface& Surface, bool VtxMode) override;
    void DeleteVertex(int Index) override;
    TCursor SetCursor(int HandleIndex, TEditMode& EditMode) override;
    int DistanceFromVertex(const xy_type& xy, double& SqDistance) override;
    double SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2) override;
    // Clips the first segment in place.
    bool Clip(TClipVnz& Clipper) override;
    void StartMove(TVNSurface& Surface) override;
    void Move(TCanvas& Canvas, int x_offset, int y_offset) override;
    void EndMove(double x_offset, double y_offset) override;
    void StartHandleDrag(TVNSurface& Surface) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    // x_incr and y_incr are the vertex's new position.
    void EndHandleDrag(double x_incr, double y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    // Rubber band through the screen points.
    virtual void DrawSegments(TCanvas& Canvas, const std::vector<TPoint>& Points);
    virtual double GetLength();

    const LType& LineStyle() const { return fLineStyle; }
    void SetLineStyle(const LType& v) { fLineStyle = v; }
    const TXYArray& Vertices() const { return fVertices; }

protected:
    // Squared distance to the segment a-b when the foot lies on it, else -1.
    static double Sq_Foot_Distance(const xy_type& a, const xy_type& b, const xy_type& p, xy_type& foot);
    LType fLineStyle{};
    std::vector<TPoint> localPts;
    std::vector<TPoint> MovePts;
};

class TZbArrow : public TZbLine {
    ZB_ITEM_CLASS(TZbArrow, TZbLine)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    int DistanceFromVertex(const xy_type& xy, double& SqDistance) override;
    double SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2) override;
    void ConvertCoords(TGConvert& Converter) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    bool ClosedHead = false;
    double HeadLength = 0;
    std::int32_t HeadAngle = 0;
    bool BiHead = false;

private:
    void Draw_Head(TVNSurface& Surface, const xy_type& tip, const xy_type& back);
};

class TZbPolyline : public TZbLine {
    ZB_ITEM_CLASS(TZbPolyline, TZbLine)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    void Draw(TVNSurface& Surface) override;
    // Every run of the line inside the region becomes a polyline of its own: a segment whose
    // ends both lie outside keeps its crossing part, one that leaves a polygon and comes back
    // keeps both parts.
    bool Clip(TClipVnz& Clipper) override;
    void ConvertCoords(TGConvert& Converter) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;

    double GetArea();
    // The area as text when the line is closed, else "Open".
    std::string GetPolylineArea();

    std::string fCaption;
    bool fCaption_Opaque = false;
    std::int32_t fSmoothing_Factor = 0;
    TPLAppendage fAppendage_Type = plNone;
    std::int32_t fSymbol_Number = 0;
    TColor fSymbol_Color = 0;
    double fCaption_Font_Size = 0;
    double fCaption_Spacing = 0;
    double fAppendage_Size = 0;
    double fAppendage_Spacing = 0;
    double fZ = 0;
    TColor fCaption_Font_Color = 0;
    LType fAppendage_Style{};

protected:
    void Plot_Labeled_Line(TVNSurface& Surface, const TXYArray& P);
    // Appends the run as a new polyline with this item's attributes.
    void Flush_Run(TXYArray& run);
};

class TZbPolyfill : public TZbPolyline {
    ZB_ITEM_CLASS(TZbPolyfill, TZbPolyline)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    bool Hit(double x, double y) override;
    void Draw(TVNSurface& Surface) override;
    // Replaces a point collinear with the last two; skips one within 1e-7 of the last.
    int AddVertex(const xy_type& xy) override;
    double SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2) override;
    bool Clip(TClipVnz& Clipper) override;
    void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // Bounds, then a last vertex repeating the first is dropped.
    void Update(double Vert_Exag) override;
    void DrawSegments(TCanvas& Canvas, const std::vector<TPoint>& Points) override;
    double GetLength() override;

    bool fBorder = false;
    bool fFillBG = false;
    bool fPlotPattern = false;
    Pattern_Rec fPattern{};
};
