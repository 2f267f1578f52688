/*
 * Clips, stores, hit-tests, paints and resizes axis-aligned boxes. The corners in fVertices are
 * the shape and fBounds must agree with them, so code that moves corners follows with Update or,
 * as in Clip, sets the bounds itself. A resize runs in order: StartHandleDrag records the screen
 * rectangle, HandleDrag redraws an outline worked out from that record, and EndHandleDrag moves
 * the world corners. Settings travel through Save and LoadProperty for documents and through
 * SetDefaults and GetDefaults for defaults.
 */
#include "plot2d/ZbRects.h"

#include "core/Geometry_Shapes.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment whose ends coincide has no direction, so it is tested as a point by plain distance;
// this keeps boxes of zero width or height selectable.
bool Near_Edge(const xy_type& a, const xy_type& b, const xy_type& p, double t)
{
    if (a == b)
        return a.Distance(p) <= t;
    return Point_Near_Line(a, b, p, t);
}

}  // namespace

// VtxIndex counts handles on the screen clockwise from the top left, unlike the vertices, which
// start at the lower left. Left 10 and Top 20 with handle 0 and increments 5 and -3 give Left 15
// and Top 17.
TRect Resized_Screen_Rect(const TRect& Start, int x_incr, int y_incr, int VtxIndex)
{
    TRect r = Start;
    if (VtxIndex == 0 || VtxIndex == 3)
        r.Left += x_incr;
    else if (VtxIndex == 1 || VtxIndex == 2)
        r.Right += x_incr;
    if (VtxIndex == 0 || VtxIndex == 1)
        r.Top += y_incr;
    else if (VtxIndex == 2 || VtxIndex == 3)
        r.Bottom += y_incr;
    return r;
}

// ================================================================== TZbRectBase

bool TZbRectBase::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper))
        return false;
    if (Clipper.clipping_region_style != 1) {
        for (int i = 0; i < fCount && i < Capacity(); ++i)
            if (!Clipper.Inside_Region(fVertices[static_cast<size_t>(i)]))
                return false;
        return true;
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Clipper.UnionClipRect(fBounds.X_Min, fBounds.Y_Min, fBounds.X_Max, fBounds.Y_Max, x0, y0, x1, y1))
        return false;
    if (fCount >= 4) {
        // The vector only grows here and may hold more entries than are in use; fCount says how
        // many count.
        fVertices.resize(std::max<size_t>(fVertices.size(), 4));
        fVertices[0] = {x0, y0};
        fVertices[1] = {x1, y0};
        fVertices[2] = {x1, y1};
        fVertices[3] = {x0, y1};
        fCount = 4;
    } else {
        fVertices.resize(std::max<size_t>(fVertices.size(), 2));
        fVertices[0] = {x0, y0};
        fVertices[1] = {x1, y1};
        fCount = 2;
    }
    fBounds = New_Rectangle(x0, y0, x1, y1);
    return true;
}

// ================================================================== TZbRectangle

void TZbRectangle::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbLine: fLineStyle = Reader.ReadLType(); break;
    case zbOpaque: fFillBG = Reader.ReadBoolean(); break;
    case zbBorder: fBorder = Reader.ReadBoolean(); break;
    case zbPlotPattern: fPlotPattern = Reader.ReadBoolean(); break;
    case zbPattern: fPattern = Reader.ReadPattern(); break;
    case zbOpacity: fOpacity = static_cast<std::uint8_t>(Reader.ReadInteger()); break;
    default: TZbRectBase::LoadProperty(flag, Reader);
    }
}

void TZbRectangle::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbRectBase::Init(AParent, ALayerID);
    fBorder = true;
    fOpacity = 100;
}

void TZbRectangle::Save(TVNWriter& Writer)
{
    if (fCount < 2)
        return;
    TZbRectBase::Save(Writer);
    Writer.SaveLType(zbLine, fLineStyle);
    Writer.SaveBoolean(zbOpaque, fFillBG);
    Writer.SaveBoolean(zbBorder, fBorder);
    Writer.SaveBoolean(zbPlotPattern, fPlotPattern);
    Writer.SavePattern(zbPattern, fPattern);
    Writer.SaveInteger(zbOpacity, fOpacity);
}

bool TZbRectangle::Load(TVNReader& Reader)
{
    const bool ok = TZbRectBase::Load(Reader);
    // The first two vertices are taken as opposite corners: (1,2) and (5,6) become (1,2), (5,2),
    // (5,6), (1,6). Hit and EndHandleDrag refuse fewer than four, so the record is expanded before
    // use.
    if (fCount < 4 && fCount >= 2) {
        const xy_type a = fVertices[0], b = fVertices[1];
        fVertices = {a, {b.X, a.Y}, b, {a.X, b.Y}};
        fCount = static_cast<std::int32_t>(fVertices.size());
        Update(1.0);
    }
    return ok;
}

void TZbRectangle::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteString(s, "LineType", fLineStyle.AsString());
    Defaults.WriteString(s, "PatternType", fPattern.AsString());
    Defaults.WriteBool(s, "FillBG", fFillBG);
    Defaults.WriteInteger(s, "FillBGColor", fBackground);
    Defaults.WriteBool(s, "Border", fBorder);
    Defaults.WriteBool(s, "Pattern", fPlotPattern);
    Defaults.WriteInteger(s, "Opacity", fOpacity);
}

void TZbRectangle::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fLineStyle = Default_LType;
    fLineStyle.SetLine(Defaults.ReadString(s, "LineType", Default_LType.AsString()));
    fPattern.SetPattern(Defaults.ReadString(s, "PatternType", "1/3.0/16777215/0/1"));
    fFillBG = Defaults.ReadBool(s, "FillBG", false);
    fBackground = Defaults.ReadInteger(s, "FillBGColor", 16777215);
    fBorder = Defaults.ReadBool(s, "Border", true);
    fPlotPattern = Defaults.ReadBool(s, "Pattern", false);
    // Clamped while still an int: 300 cast straight to eight bits would become 44.
    fOpacity = static_cast<std::uint8_t>(std::clamp(Defaults.ReadInteger(s, "Opacity", 100), 0, 100));
}

bool TZbRectangle::Hit(double x, double y)
{
    if (fFillBG || fPlotPattern)
        return TZbRectBase::Hit(x, y);
    // The tolerance also widens the bounds test, so a click just outside an edge reaches the edge
    // loop. With bounds 0 to 10 both ways and t 1, (5, 0.5) hits and (5, 5) does not.
    const double t = fParent ? fParent->Hit_Distance : 0;
    if (!fVisible || x < fBounds.X_Min - t || x > fBounds.X_Max + t || y < fBounds.Y_Min - t ||
        y > fBounds.Y_Max + t || fCount < 4)
        return false;
    const xy_type p{x, y};
    for (int i = 0; i < 4; ++i)
        if (Near_Edge(fVertices[static_cast<size_t>(i)], fVertices[static_cast<size_t>((i + 1) % 4)], p, t))
            return true;
    return false;
}

void TZbRectangle::Draw(TVNSurface& Surface)
{
    if (IsEmpty())
        return;
    if (fParent && !fParent->Header().Layers.FindLayer(fLayerID)->Visible)
        return;
    const auto n = static_cast<std::uint32_t>(std::min(fCount, 4));
    // The order matters: the pattern goes over the fill, and the border comes last so that neither
    // covers it.
    if (fFillBG)
        Surface.Plot_Colorfill(fLayerID, n, fVertices, fBackground, fOpacity);
    if (fPlotPattern && fParent)
        Surface.Plot_Patternfill(fLayerID, n, fParent->Header(), fVertices, fPattern, fBounds);
    if (fBorder)
        Surface.Plot_Polygon(fLayerID, static_cast<std::int32_t>(n), fVertices, fLineStyle);
}

void TZbRectangle::StartHandleDrag(TVNSurface& Surface)
{
    // Screen Y runs downwards, so Y_Max becomes Top and Y_Min becomes Bottom.
    fStartRect = {Surface.x_local(fBounds.X_Min), Surface.y_local(fBounds.Y_Max), Surface.x_local(fBounds.X_Max),
                  Surface.y_local(fBounds.Y_Min)};
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, fMoveRect);
}

void TZbRectangle::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    // Repeats the last outline before drawing the new one, relying on a second draw in the same
    // place to remove the first. Increments count from the start of the drag: 5 followed by 8
    // moves a side by 8, not 13.
    DrawRubberRect(Canvas, fMoveRect);
    fMoveRect = Resized_Screen_Rect(fStartRect, x_incr, y_incr, VtxIndex);
    DrawRubberRect(Canvas, fMoveRect);
}

void TZbRectangle::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    if (fCount < 4)
        return;
    auto v = [this](int i) -> xy_type& { return fVertices[static_cast<size_t>(i)]; };
    // Increments are subtracted here. Handle 0 moves the left side (vertices 0 and 3) and the top
    // (3 and 2): a box 0 to 10 by 0 to 5 with increments 2 and -1 gets left X -2 and top Y 6.
    if (VtxIndex == 0 || VtxIndex == 3) {
        v(0).X -= x_incr;
        v(3).X -= x_incr;
    } else if (VtxIndex == 1 || VtxIndex == 2) {
        v(1).X -= x_incr;
        v(2).X -= x_incr;
    }
    if (VtxIndex == 0 || VtxIndex == 1) {
        v(3).Y -= y_incr;
        v(2).Y -= y_incr;
    } else if (VtxIndex == 2 || VtxIndex == 3) {
        v(0).Y -= y_incr;
        v(1).Y -= y_incr;
    }
    Update(1.0);
}

bool TZbRectangle::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Rectangle_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

void TZbRectangle::Set_Corners(double X_Min, double Y_Min, double X_Max, double Y_Max)
{
    // The values are stored as given, neither sorted nor followed by Update, so the caller
    // supplies minimum before maximum and refreshes fBounds afterwards.
    fVertices = {{X_Min, Y_Min}, {X_Max, Y_Min}, {X_Max, Y_Max}, {X_Min, Y_Max}};
    fCount = 4;
}
