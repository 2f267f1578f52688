/*
 * Stores, draws, hit-tests, drags, clips and measures the vertex-based objects of a 2D plot: plain
 * lines, arrows, captioned polylines and filled polygons. TZbLine supplies the shared vertex
 * editing, and the other classes extend it and replace the parts where their shape differs.
 * fCount, not the size of fVertices, says how many vertices are in use, because the vector may
 * hold spare room. A drag starts with StartMove or StartHandleDrag, which fill localPts and
 * MovePts in device units, goes on through Move or HandleDrag, and ends in EndMove or
 * EndHandleDrag, which change the real vertices and call Update. A captioned polyline is first cut
 * into pieces and captions by Layout_Line_Captions and then plotted by Plot_Labeled_Line.
 */
#include "plot2d/ZbLines.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Mask_Object.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the width and colour of a line but forces a solid pen, so the appendages of a dashed
// polyline are not dashed themselves.
LType Solid_Like(const LType& l) { return LType{psSolid, l.Width, l.Color, 0}; }

// The default is passed through its text form, so a missing key is parsed from the text of
// Default_LType just as a stored one is.
LType Read_LType_Default(TCustomDefaults& d, const std::string& section, const std::string& key)
{
    LType l = Default_LType;
    l.SetLine(d.ReadString(section, key, Default_LType.AsString()));
    return l;
}

}  // namespace

// ================================================================== TZbLine

void TZbLine::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    if (flag == zbLine)
        fLineStyle = Reader.ReadLType();
    else
        TZbBase::LoadProperty(flag, Reader);
}

void TZbLine::Save(TVNWriter& Writer)
{
    // A line needs two ends. With fewer nothing is written, which is also how a polyline that was
    // emptied by Clip disappears from the output.
    if (fCount < 2)
        return;
    TZbBase::Save(Writer);
    Writer.SaveLType(zbLine, fLineStyle);
}

void TZbLine::SetDefaults(TCustomDefaults& Defaults)
{
    Defaults.WriteString(ClassName(), "LineStyle", fLineStyle.AsString());
}

void TZbLine::GetDefaults(TCustomDefaults& Defaults) { fLineStyle = Read_LType_Default(Defaults, ClassName(), "LineStyle"); }

// Finds whether a point lies within the parent's Hit_Distance of some segment. The bounding box,
// widened by that distance, rejects far points cheaply before the segments are walked. Without a
// parent the tolerance is 0.
bool TZbLine::Hit(double x, double y)
{
    const double t = fParent ? fParent->Hit_Distance : 0;
    if (!fVisible || x < fBounds.X_Min - t || x > fBounds.X_Max + t || y < fBounds.Y_Min - t ||
        y > fBounds.Y_Max + t || fCount < 2)
        return false;
    const xy_type p{x, y};
    for (int i = 1; i < fCount; ++i) {
        const xy_type& a = fVertices[static_cast<size_t>(i - 1)];
        const xy_type& b = fVertices[static_cast<size_t>(i)];
        const double dx = std::fabs(b.X - a.X), dy = std::fabs(b.Y - a.Y);
        bool within;
        // A nearly flat or nearly upright segment is tested along its long axis alone, as its
        // range on the short axis is too thin to hit. For (0,0)-(100,1) dx is 100 and 10 * dy is
        // 10, so a click at (50,3) passes on X and is then judged by its distance of about 2.5.
        // The ranges are not widened by t, so a click beyond the end of a segment fails here.
        if (dx > 10 * dy)
            within = x >= std::min(a.X, b.X) && x <= std::max(a.X, b.X);
        else if (dy > 10 * dx)
            within = y >= std::min(a.Y, b.Y) && y <= std::max(a.Y, b.Y);
        else
            within = x >= std::min(a.X, b.X) && x <= std::max(a.X, b.X) && y >= std::min(a.Y, b.Y) &&
                     y <= std::max(a.Y, b.Y);
        // Two equal ends give no direction to measure a distance from, so such a segment is passed
        // over.
        if (within && (a != b) && Point_Line_Distance(a, b, p) <= t)
            return true;
    }
    return false;
}

// Answers the index of the first vertex whose handle covers the point, or -1. HandleSz is used as
// a half size, reaching that far to either side of the vertex; where handles overlap, the lower
// index wins.
int TZbLine::SizeHit(double x, double y, const xy_type& HandleSz)
{
    if (!fVisible)
        return -1;
    for (int i = 0; i < fCount; ++i) {
        const xy_type& v = fVertices[static_cast<size_t>(i)];
        if (std::fabs(v.X - x) <= HandleSz.X && std::fabs(v.Y - y) <= HandleSz.Y)
            return i;
    }
    return -1;
}

void TZbLine::Draw(TVNSurface& Surface)
{
    if (IsEmpty())
        return;
    Surface.Plot_Line(fLayerID, static_cast<std::uint32_t>(fCount), fVertices, fLineStyle, 0);
}

void TZbLine::DrawSelect(TVNSurface& Surface, bool VtxMode)
{
    if (!fVisible || IsEmpty())
        return;
    for (int i = 0; i < fCount; ++i)
        DrawHandle(Surface, fVertices[static_cast<size_t>(i)], VtxMode, i == 0);
}

// Refuses to go below two vertices, the least that Save accepts. The resize after the erase also
// drops spare room, so the vector and fCount agree again.
void TZbLine::DeleteVertex(int Index)
{
    if (Index < 0 || Index >= fCount || fCount <= 2)
        return;
    fVertices.erase(fVertices.begin() + Index);
    --fCount;
    fVertices.resize(static_cast<size_t>(fCount));
}

// An index outside the vertices, such as the -1 of SizeHit, means that the whole line is moved; a
// valid one means that this vertex is dragged.
TCursor TZbLine::SetCursor(int HandleIndex, TEditMode& EditMode)
{
    if (HandleIndex < 0 || HandleIndex >= fCount) {
        EditMode = emMove;
        return crDefault;
    }
    EditMode = emHandle;
    return crSizeAll;
}

// Answers the index of the nearest vertex and its squared distance. The value passed in through
// SqDistance does not matter, because the first vertex is taken unconditionally; without vertices
// it is left untouched and the answer is -1. On a tie the lower index stays.
int TZbLine::DistanceFromVertex(const xy_type& xy, double& SqDistance)
{
    if (fCount <= 0)
        return -1;
    int best = -1;
    for (int i = 0; i < fCount; ++i) {
        const xy_type& v = fVertices[static_cast<size_t>(i)];
        const double d = (v.X - xy.X) * (v.X - xy.X) + (v.Y - xy.Y) * (v.Y - xy.Y);
        if (best < 0 || d < SqDistance) {
            best = i;
            SqDistance = d;
        }
    }
    return best;
}

// Squared distance from p to its perpendicular foot on a-b, or -1 when Perpendicular_Foot finds
// none. A square cannot be negative, so callers can tell the two apart with d >= 0; foot is set
// only on success.
double TZbLine::Sq_Foot_Distance(const xy_type& a, const xy_type& b, const xy_type& p, xy_type& foot)
{
    double fx = 0, fy = 0;
    if (!Perpendicular_Foot(a.X, a.Y, b.X, b.Y, p.X, p.Y, fx, fy))
        return -1;
    foot = {fx, fy};
    return (fx - p.X) * (fx - p.X) + (fy - p.Y) * (fy - p.Y);
}

// Takes the segment with the closest perpendicular foot and reports the foot and the two vertex
// indices around it. When no segment has a foot the answer is -1 and the output arguments keep
// their old values, so check the result before using them.
double TZbLine::SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2)
{
    if (fCount < 2)
        return -1;
    double best = -1;
    for (int i = 1; i < fCount; ++i) {
        xy_type foot{};
        const double d = Sq_Foot_Distance(fVertices[static_cast<size_t>(i - 1)], fVertices[static_cast<size_t>(i)], xy, foot);
        if (d >= 0 && (best < 0 || d < best)) {
            best = d;
            xy_line = foot;
            Index1 = i - 1;
            Index2 = i;
        }
    }
    return best;
}

bool TZbLine::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper))
        return false;
    if (fCount < 2)
        return true;
    // Only the first two vertices take part. They are handed over themselves and not as copies, so
    // ends that LineClip moves to the region's edge are moved in the line too.
    return Clipper.LineClip(fVertices[0], fVertices[1]);
}

void TZbLine::StartMove(TVNSurface& Surface) { StartHandleDrag(Surface); }

// localPts keeps the device positions at the start of the drag and stays fixed, while MovePts
// holds the outline as last drawn. Both are filled even without a canvas, since the later drag
// steps depend on them.
void TZbLine::StartHandleDrag(TVNSurface& Surface)
{
    localPts.clear();
    for (int i = 0; i < fCount; ++i)
        localPts.push_back({Surface.x_local(fVertices[static_cast<size_t>(i)].X),
                            Surface.y_local(fVertices[static_cast<size_t>(i)].Y)});
    MovePts = localPts;
    if (Surface.FCanvas)
        DrawSegments(*Surface.FCanvas, localPts);
}

void TZbLine::DrawSegments(TCanvas& Canvas, const std::vector<TPoint>& Points)
{
    for (size_t i = 1; i < Points.size(); ++i)
        DrawRubberLine(Canvas, Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y);
}

// Draws the previous outline a second time, then shifts and draws the new one. The order matters:
// the old positions must be repeated before MovePts is overwritten. The offsets count from the
// start of the drag, not from the last call, because the new points are derived from localPts.
void TZbLine::Move(TCanvas& Canvas, int x_offset, int y_offset)
{
    DrawSegments(Canvas, MovePts);
    for (size_t i = 0; i < MovePts.size() && i < localPts.size(); ++i)
        MovePts[i] = {localPts[i].X + x_offset, localPts[i].Y + y_offset};
    DrawSegments(Canvas, MovePts);
}

// Redraws just the one or two segments that meet at the dragged vertex; an end vertex of the open
// line has a single neighbour.
void TZbLine::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    const int n = static_cast<int>(MovePts.size());
    if (VtxIndex < 0 || VtxIndex >= n)
        return;
    // Reads MovePts at the moment of the call, so the same calls give the old segments before the
    // assignment below and the new ones after it.
    auto seg = [&](int a, int b) { DrawRubberLine(Canvas, MovePts[a].X, MovePts[a].Y, MovePts[b].X, MovePts[b].Y); };
    if (VtxIndex > 0)
        seg(VtxIndex - 1, VtxIndex);
    if (VtxIndex < n - 1)
        seg(VtxIndex, VtxIndex + 1);
    MovePts[VtxIndex] = {localPts[VtxIndex].X + x_incr, localPts[VtxIndex].Y + y_incr};
    if (VtxIndex > 0)
        seg(VtxIndex - 1, VtxIndex);
    if (VtxIndex < n - 1)
        seg(VtxIndex, VtxIndex + 1);
}

// The offsets are subtracted: an x_offset of -5 moves the line by +5 in X. The device points are
// dropped as the drag is over, and Update comes last so that it works on the moved vertices.
void TZbLine::EndMove(double x_offset, double y_offset)
{
    for (int i = 0; i < fCount; ++i) {
        fVertices[static_cast<size_t>(i)].X -= x_offset;
        fVertices[static_cast<size_t>(i)].Y -= y_offset;
    }
    localPts.clear();
    MovePts.clear();
    Update(1.0);
}

void TZbLine::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    // Despite their names x_incr and y_incr are the new position of the vertex here, not a shift,
    // unlike in HandleDrag. An index out of range changes no vertex but still ends the drag.
    if (VtxIndex >= 0 && VtxIndex < fCount)
        fVertices[static_cast<size_t>(VtxIndex)] = {x_incr, y_incr};
    localPts.clear();
    MovePts.clear();
    Update(1.0);
}

// The attribute dialogs belong to the viewer; without them nothing is edited.
bool TZbLine::EditOptions(const std::vector<std::string>&) { return false; }

double TZbLine::GetLength()
{
    double sum = 0;
    for (int i = 1; i < fCount; ++i)
        sum += XY_Distance(fVertices[static_cast<size_t>(i - 1)], fVertices[static_cast<size_t>(i)]);
    return sum;
}

// ================================================================== TZbArrow

void TZbArrow::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbClosed: ClosedHead = Reader.ReadBoolean(); break;
    case zbAngle: HeadAngle = Reader.ReadInteger(); break;
    case zbLength: HeadLength = Reader.ReadDouble(); break;
    case zbBiHead: BiHead = Reader.ReadBoolean(); break;
    default: TZbLine::LoadProperty(flag, Reader);
    }
}

void TZbArrow::Save(TVNWriter& Writer)
{
    // The check is repeated here because the return in TZbLine::Save would not stop this method,
    // and the arrow's properties would be written with no line before them. The polyline and
    // polygon versions check for the same reason.
    if (fCount < 2)
        return;
    TZbLine::Save(Writer);
    Writer.SaveBoolean(zbClosed, ClosedHead);
    Writer.SaveInteger(zbAngle, HeadAngle);
    Writer.SaveReal(zbLength, HeadLength);
    Writer.SaveBoolean(zbBiHead, BiHead);
}

void TZbArrow::SetDefaults(TCustomDefaults& Defaults)
{
    TZbLine::SetDefaults(Defaults);
    Defaults.WriteInteger(ClassName(), "Angle", HeadAngle);
    Defaults.WriteBool(ClassName(), "Style", ClosedHead);
    Defaults.WriteInteger(ClassName(), "Background", fBackground);
    Defaults.WriteBool(ClassName(), "Didirectional", BiHead);
}

void TZbArrow::GetDefaults(TCustomDefaults& Defaults)
{
    TZbLine::GetDefaults(Defaults);
    HeadAngle = Defaults.ReadInteger(ClassName(), "Angle", 45);
    ClosedHead = Defaults.ReadBool(ClassName(), "Style", false);
    fBackground = Defaults.ReadInteger(ClassName(), "Background", 0xFFFFFF);
    BiHead = Defaults.ReadBool(ClassName(), "Didirectional", false);
}

// Draws the two barbs of a head at tip, using the direction from the tip back along the shaft.
// HeadAngle is the full opening, so each barb turns by half of it: with an azimuth of 270 and an
// angle of 45 they run at 247.5 and 292.5.
void TZbArrow::Draw_Head(TVNSurface& Surface, const xy_type& tip, const xy_type& back)
{
    const double A = XY_Azimuth(tip, back);
    xy_type b1{}, b2{};
    Offset_XY_By_Azimuth(tip, A - HeadAngle / 2.0, HeadLength, b1);
    Offset_XY_By_Azimuth(tip, A + HeadAngle / 2.0, HeadLength, b2);
    TXYArray head{b1, tip, b2};
    // Repeating b1 turns the open three-point head into a closed outline of four points. The fill
    // goes first so that the outline is drawn over it.
    if (ClosedHead) {
        head.push_back(b1);
        Surface.Plot_Colorfill(fLayerID, 4, head, fBackground, 100);
    }
    Surface.Plot_Line(fLayerID, static_cast<std::uint32_t>(head.size()), head, fLineStyle, 0);
}

// The shaft runs from vertex 0 to vertex 1, with further vertices ignored. The head sits at vertex
// 1, and BiHead adds one at vertex 0 by swapping the two ends.
void TZbArrow::Draw(TVNSurface& Surface)
{
    if (fCount < 2 || IsEmpty())
        return;
    Surface.Plot_Line(fLayerID, 2, fVertices, fLineStyle, 0);
    Draw_Head(Surface, fVertices[1], fVertices[0]);
    if (BiHead)
        Draw_Head(Surface, fVertices[0], fVertices[1]);
}

// The fixed -1 here and in SqDistanceFromLine is the same answer as for a line without a match, so
// searches for a nearest vertex or segment pass over arrows.
int TZbArrow::DistanceFromVertex(const xy_type&, double&) { return -1; }

double TZbArrow::SqDistanceFromLine(const xy_type&, xy_type&, int&, int&) { return -1; }

void TZbArrow::ConvertCoords(TGConvert& Converter)
{
    TZbLine::ConvertCoords(Converter);
    // The head length is in plot units, so it has to be converted along with the vertices or the
    // head would change its proportion to the shaft.
    Converter.ConvertWidth(HeadLength);
}

bool TZbArrow::EditOptions(const std::vector<std::string>&) { return false; }

// ================================================================== TZbPolyline

void TZbPolyline::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbLine:
        fLineStyle = Reader.ReadLType();
        // Gives the appendages a solid style derived from the line, for records that carry no
        // zbAppendStyle. Save writes zbAppendStyle after zbLine, so a stored style replaces this
        // one; in the reverse order it would be lost.
        fAppendage_Style = Solid_Like(fLineStyle);
        break;
    case zbTitle: fCaption = Reader.ReadString(); break;
    case zbColor: fCaption_Font_Color = Reader.ReadInteger(); break;
    case zbSize: fCaption_Font_Size = Reader.ReadDouble(); break;
    case zbOpaque: fCaption_Opaque = Reader.ReadBoolean(); break;
    case zbSpacing: fCaption_Spacing = Reader.ReadDouble(); break;
    case zbElev: fZ = Reader.ReadDouble(); break;
    case zbSmoothing: fSmoothing_Factor = Reader.ReadInteger(); break;
    case zbAppendage: {
        const int t = Reader.ReadInteger();
        // A number outside the known kinds becomes plNone instead of being cast to an enum value
        // that does not exist.
        fAppendage_Type = t >= plNone && t <= plSymbol ? static_cast<TPLAppendage>(t) : plNone;
        break;
    }
    case zbAppendSize: fAppendage_Size = Reader.ReadDouble(); break;
    case zbAppendSpace: fAppendage_Spacing = Reader.ReadDouble(); break;
    case zbSymbol: fSymbol_Number = Reader.ReadInteger(); break;
    case zbSymbol_Color: fSymbol_Color = Reader.ReadInteger(); break;
    case zbAppendStyle: fAppendage_Style = Reader.ReadLType(); break;
    default: TZbLine::LoadProperty(flag, Reader);
    }
}

void TZbPolyline::Save(TVNWriter& Writer)
{
    if (fCount < 2)
        return;
    TZbLine::Save(Writer);
    Writer.SaveString(zbTitle, fCaption);
    Writer.SaveInteger(zbColor, fCaption_Font_Color);
    Writer.SaveReal(zbSize, fCaption_Font_Size);
    Writer.SaveBoolean(zbOpaque, fCaption_Opaque);
    Writer.SaveReal(zbSpacing, fCaption_Spacing);
    Writer.SaveReal(zbElev, fZ);
    Writer.SaveInteger(zbSmoothing, fSmoothing_Factor);
    Writer.SaveInteger(zbAppendage, fAppendage_Type);
    Writer.SaveReal(zbAppendSize, fAppendage_Size);
    Writer.SaveReal(zbAppendSpace, fAppendage_Spacing);
    Writer.SaveInteger(zbSymbol, fSymbol_Number);
    Writer.SaveInteger(zbSymbol_Color, fSymbol_Color);
    Writer.SaveLType(zbAppendStyle, fAppendage_Style);
}

void TZbPolyline::SetDefaults(TCustomDefaults& Defaults)
{
    TZbLine::SetDefaults(Defaults);
    const std::string c = ClassName();
    Defaults.WriteInteger(c, "Caption_Font_Color", fCaption_Font_Color);
    Defaults.WriteFloat(c, "Caption_Font_Size", fCaption_Font_Size);
    Defaults.WriteBool(c, "Caption_Opaque", fCaption_Opaque);
    Defaults.WriteInteger(c, "Caption_Background", fBackground);
    Defaults.WriteFloat(c, "Caption_Spacing", fCaption_Spacing);
    Defaults.WriteFloat(c, "Z", fZ);
    Defaults.WriteFloat(c, "Appendage_Size", fAppendage_Size);
    Defaults.WriteFloat(c, "Appendage_Spacing", fAppendage_Spacing);
    Defaults.WriteInteger(c, "Symbol_Number", fSymbol_Number);
    Defaults.WriteInteger(c, "Symbol_Color", fSymbol_Color);
}

void TZbPolyline::GetDefaults(TCustomDefaults& Defaults)
{
    TZbLine::GetDefaults(Defaults);
    const std::string c = ClassName();
    fCaption_Font_Color = Defaults.ReadInteger(c, "Caption_Font_Color", 0);
    fCaption_Font_Size = Defaults.ReadFloat(c, "Caption_Font_Size", 25);
    fCaption_Opaque = Defaults.ReadBool(c, "Caption_Opaque", false);
    fBackground = Defaults.ReadInteger(c, "Caption_Background", 0xFFFFFF);
    fCaption_Spacing = Defaults.ReadFloat(c, "Caption_Spacing", 100);
    fZ = Defaults.ReadFloat(c, "Z", 0);
    fAppendage_Size = Defaults.ReadFloat(c, "Appendage_Size", 25);
    fAppendage_Spacing = Defaults.ReadFloat(c, "Appendage_Spacing", 100);
    fSymbol_Number = Defaults.ReadInteger(c, "Symbol_Number", 1);
    fSymbol_Color = Defaults.ReadInteger(c, "Symbol_Color", 0);
    // Caption text, smoothing and appendage kind belong to a single line and are not among the
    // stored defaults, so they are reset here. The appendage style follows the line style, which
    // must therefore have been read before.
    fCaption.clear();
    fSmoothing_Factor = 0;
    fAppendage_Type = plNone;
    fAppendage_Style = Solid_Like(fLineStyle);
}

// Smooths the vertices and then plots either a bare line with its appendages or, with a caption,
// the cut line of Plot_Labeled_Line.
void TZbPolyline::Draw(TVNSurface& Surface)
{
    if (fCount < 2 || IsEmpty())
        return;
    TXYArray P = TVNBaseSurface::SmoothPolyline(fCount, fVertices, fSmoothing_Factor, false);
    // Keeps at most fCount points, so that unused entries at the end of the vertex vector cannot
    // reach the plot.
    P.resize(std::min(P.size(), static_cast<size_t>(fCount)));
    // Captions can start and end only at vertices, so a line with long segments would offer few
    // places for them. Resampling supplies the points in between; a plain line is spared the work.
    if (fAppendage_Type != plNone || !fCaption.empty())
        P = TVNBaseSurface::ResamplePolyline(P, 2000);
    if (fCaption.empty()) {
        Surface.Plot_Line(fLayerID, static_cast<std::uint32_t>(P.size()), P, fLineStyle, fZ);
        if (fAppendage_Type != plNone)
            Surface.Plot_Appendages(fLayerID, P, 0, static_cast<int>(P.size()) - 1, fAppendage_Style, fAppendage_Type,
                                    fAppendage_Size, fAppendage_Spacing, fSymbol_Number, fSymbol_Color, nullptr);
        return;
    }
    Plot_Labeled_Line(Surface, P);
}

// Walks along the points and chooses where captions go, answering the captions and the pieces of
// line left between them as inclusive index ranges. With points 10 apart on a straight line, a
// Spacing of 100 and a text 30 wide, the first caption covers points 10 to 13, so the first piece
// is 0 to 10 and the next starts at 13 and ends at 23.
TLine_Caption_Layout Layout_Line_Captions(const TXYArray& P, const std::string& Caption, double Size, double Spacing,
                                         const std::string& Font_Name)
{
    TLine_Caption_Layout out;
    const int H = static_cast<int>(P.size()) - 1;
    if (H < 0)
        return out;
    // An invisible caption, or captions with no room between them, would only cut the line.
    if (Caption.empty() || !(Size > 1e-7) || !(Spacing > 0)) {
        out.Pieces.push_back({0, H});
        return out;
    }
    double W = 0, th = 0;
    Text_Width_And_Height(Caption, Font_Name, Size, W, th, 1.0);
    const double S = Spacing;
    // start is the first point of the current line piece, i the point where a caption may begin
    // and j, further down, the point where it ends.
    int start = 0, i = 1;
    bool first = true, discard = true;
    auto dist = [&](int a, const xy_type& q) { return XY_Distance(P[static_cast<size_t>(a)], q); };
    // One round tries one caption place. The breaks leave it when i or j reaches the last point,
    // so that a stretch of line remains after the last caption.
    for (;;) {
        double d = 0;
        xy_type prev = P[static_cast<size_t>(start)];
        bool done = false;
        // Moves i forward until the way from start is at least S. The first round makes a single
        // step without waiting for the full spacing. When a round begins with i already further
        // on, the way from start to i is taken as one straight distance.
        do {
            if (i >= H) {
                done = true;
                break;
            }
            d += dist(i, prev);
            prev = P[static_cast<size_t>(i)];
            if (d < S) {
                ++i;
                if (i >= H) {
                    done = true;
                    break;
                }
            }
        } while (!first && d < S);
        if (done)
            break;
        first = false;
        int j = i + 1;
        if (j >= H)
            break;
        double L = 0;
        prev = P[static_cast<size_t>(i)];
        // Moves j forward until the line from i is at least as long as the text is wide, which
        // gives the gap the caption will fill.
        do {
            L += dist(j, prev);
            prev = P[static_cast<size_t>(j)];
            if (L < W) {
                ++j;
                if (j >= H) {
                    done = true;
                    break;
                }
            }
        } while (L < W);
        if (done)
            break;
        double lo = 1e9, hi = -1e9;
        for (int k = i; k < j; ++k) {
            // Azimuths below 180 are raised by a full turn so that directions on both sides of 0
            // compare well: 359 and 1 become 359 and 361, a spread of 2 and not 358.
            double az = XY_Azimuth(P[static_cast<size_t>(k)], P[static_cast<size_t>(k + 1)]);
            if (az < 180)
                az += 360;
            lo = std::min(lo, az);
            hi = std::max(hi, az);
        }
        // The line bends by more than 20 degrees under the text, so straight text would leave it.
        // The start moves on by one point and the search is repeated with the same piece start.
        if (hi - lo > 20) {
            ++i;
            if (i >= H)
                break;
            continue;
        }
        // The first place that fits is given up once. It was found without the full spacing, close
        // to the start of the line; the next round measures from start again, now with first
        // cleared, and demands the whole of S.
        if (discard) {
            discard = false;
            continue;
        }
        int a = static_cast<int>(Round_Half_Even(XY_Azimuth(P[static_cast<size_t>(i)], P[static_cast<size_t>(j)])));
        xy_type anchor = P[static_cast<size_t>(i)];
        // Text running in a direction above 180 would stand upside down. It is anchored at the far
        // end of its gap and turned by half a turn: 270 becomes 90, with the anchor moved by W
        // along 270.
        if (a > 180) {
            Offset_XY_By_Azimuth(P[static_cast<size_t>(i)], a, W, anchor);
            a -= 180;
        }
        out.Captions.push_back({anchor, a, Text_Bounding_Rectangle(Size, Font_Name, a, 0, 1, Caption, anchor, 1.0)});
        out.Pieces.push_back({start, i});
        // The next piece begins where the caption ends, which leaves the stretch from i to j
        // without a line.
        start = j;
        i = j + 1;
        if (i >= H)
            break;
    }
    out.Pieces.push_back({start, H});
    return out;
}

// Plots the captions first and collects their rectangles in the mask, which is then handed to the
// appendages. The line itself needs no mask, as its pieces already stop at the captions.
void TZbPolyline::Plot_Labeled_Line(TVNSurface& Surface, const TXYArray& P)
{
    const TLine_Caption_Layout layout = Layout_Line_Captions(P, fCaption, fCaption_Font_Size, fCaption_Spacing);
    Mask_Object_Type mask;
    for (const TLine_Caption& c : layout.Captions) {
        Surface.Plot_Text(fLayerID, fCaption, "Arial", 0, c.Anchor, 0, 1, fCaption_Font_Color, fCaption_Font_Size,
                          c.Angle, fCaption_Opaque, fBackground, false, 0xFFFFFF);
        mask.Add(c.Rect);
    }
    const std::vector<TLine_Piece>& segments = layout.Pieces;
    // A GIS surface gets the line whole, as one object under its captions, instead of a row of
    // separate pieces.
    if (Surface.GISPlot || segments.empty())
        Surface.Plot_Line(fLayerID, static_cast<std::uint32_t>(P.size()), P, fLineStyle, fZ);
    if (!Surface.GISPlot)
        for (const TLine_Piece& s : segments) {
            // Last is inclusive, hence the + 1 for the end iterator.
            const TXYArray piece(P.begin() + s.First, P.begin() + s.Last + 1);
            Surface.Plot_Line(fLayerID, static_cast<std::uint32_t>(piece.size()), piece, fLineStyle, fZ);
        }
    if (fAppendage_Type != plNone)
        for (const TLine_Piece& s : segments)
            Surface.Plot_Appendages(fLayerID, P, s.First, s.Last, fAppendage_Style, fAppendage_Type, fAppendage_Size,
                                    fAppendage_Spacing, fSymbol_Number, fSymbol_Color, &mask);
}

// Turns a finished run of points into a polyline object of its own with this line's attributes,
// then empties the run for the next one. The points travel through the parent's shared XyList,
// whose former content is lost. A run of fewer than two points is dropped.
void TZbPolyline::Flush_Run(TXYArray& run)
{
    if (run.size() >= 2 && fParent) {
        fParent->XyList.Clear();
        for (const xy_type& p : run)
            fParent->XyList.Add(p);
        TZbObjectFactory::Save_Polyline(fParent, fLayerID, fLineStyle,
                                        {.Caption = fCaption,
                                         .Caption_Font_Color = fCaption_Font_Color,
                                         .Caption_Font_Size = fCaption_Font_Size,
                                         .Caption_Opaque = fCaption_Opaque,
                                         .Caption_Background = fBackground,
                                         .Caption_Spacing = fCaption_Spacing,
                                         .Z = fZ,
                                         .Smoothing_Factor = fSmoothing_Factor,
                                         .Appendage_Type = fAppendage_Type,
                                         .Appendage_Size = fAppendage_Size,
                                         .Appendage_Spacing = fAppendage_Spacing,
                                         .Symbol_Number = fSymbol_Number,
                                         .Symbol_Color = fSymbol_Color});
    }
    run.clear();
}

// Clipping may split a polyline into several, which one object cannot hold. Each inside run is
// therefore saved through Flush_Run as a new polyline, and this one is emptied. A line that lies
// wholly inside the rectangle is kept as it is.
bool TZbPolyline::Clip(TClipVnz& Clipper)
{
    const Rectangle_Type& c = Clipper.ClipRect;
    if (!Clipper.Is_Polygonal() && Clipper.clipping_region_style == 1 && fBounds.X_Min >= c.X_Min &&
        fBounds.X_Max <= c.X_Max && fBounds.Y_Min >= c.Y_Min && fBounds.Y_Max <= c.Y_Max)
        return true;
    TXYArray run;
    if (Clipper.Is_Polygonal()) {
        // A segment may leave a polygon and come back: every inside piece is kept, and a run
        // goes on only while the pieces meet.
        std::vector<TClipVnz::TLine_Piece> pieces;
        for (int i = 1; i < fCount; ++i) {
            const xy_type a = fVertices[static_cast<size_t>(i - 1)], b = fVertices[static_cast<size_t>(i)];
            Clipper.LineClip(a, b, pieces);
            for (const TClipVnz::TLine_Piece& p : pieces) {
                // The exact comparison works because a segment that starts inside begins at the
                // very vertex where the last one ended. With any other start the line had left the
                // region, so the old run is closed first.
                if (run.empty() || !(run.back() == p[0])) {
                    Flush_Run(run);
                    run.push_back(p[0]);
                }
                run.push_back(p[1]);
            }
            // The segment ends outside, so the run is closed now and not carried over to the next
            // segment.
            if (pieces.empty() || !(pieces.back()[1] == b))
                Flush_Run(run);
        }
        Flush_Run(run);
        // With no vertices left Save writes nothing, so the original does not appear beside its
        // saved runs.
        fCount = 0;
        return true;
    }
    for (int i = 0; i < fCount; ++i) {
        const xy_type v = fVertices[static_cast<size_t>(i)];
        if (Clipper.Inside_Region(v)) {
            // An empty run after the first vertex means that the previous vertex was outside. The
            // point where the segment enters the region is put in front, so that the run starts at
            // the edge and not at the first inside vertex.
            if (run.empty() && i > 0) {
                xy_type a = fVertices[static_cast<size_t>(i - 1)], b = v;
                if (Clipper.LineClip(a, b))
                    run.push_back(a);
            }
            run.push_back(v);
        } else {
            if (!run.empty()) {
                // LineClip works on copies, as the untouched vertices are still needed for the
                // next segment. The clipped end is the exit point that finishes the run.
                xy_type a = run.back(), b = v;
                if (Clipper.LineClip(a, b))
                    run.push_back(b);
                Flush_Run(run);
            } else if (i > 0) {
                // Both ends outside: the segment may still pass through the region.
                xy_type a = fVertices[static_cast<size_t>(i - 1)], b = v;
                if (Clipper.LineClip(a, b) && a != b) {
                    run = {a, b};
                    Flush_Run(run);
                }
            }
        }
    }
    Flush_Run(run);
    fCount = 0;
    return true;
}

void TZbPolyline::ConvertCoords(TGConvert& Converter)
{
    TZbLine::ConvertCoords(Converter);
    Converter.ConvertHeight(fZ);
    Converter.ConvertHeight(fCaption_Font_Size);
    Converter.ConvertHeight(fCaption_Spacing);
    Converter.ConvertWidth(fAppendage_Size);
    Converter.ConvertWidth(fAppendage_Spacing);
}

bool TZbPolyline::EditOptions(const std::vector<std::string>&) { return false; }

// Sums the cross products around the ring, with the modulo closing it from the last vertex to the
// first. Half the absolute value is the area in either direction of travel: (0,0), (2,0), (2,3),
// (0,3) sums to 12 and gives 6.
double TZbPolyline::GetArea()
{
    if (fCount < 1)
        return 0;
    double s = 0;
    for (int i = 0; i < fCount; ++i) {
        const xy_type& a = fVertices[static_cast<size_t>(i)];
        const xy_type& b = fVertices[static_cast<size_t>((i + 1) % fCount)];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s / 2);
}

// Gives an area only when there are more than two vertices and the last coincides with the first
// to within 1e-7. GetArea would close an open line silently, so the test has to come before it.
std::string TZbPolyline::GetPolylineArea()
{
    if (fCount > 2) {
        const xy_type& a = fVertices[0];
        const xy_type& b = fVertices[static_cast<size_t>(fCount - 1)];
        if (std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7)
            return Float_To_General_Text(GetArea(), User_Format);
    }
    return "Open";
}

// ================================================================== TZbPolyfill

void TZbPolyfill::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbFill: fFillBG = Reader.ReadBoolean(); break;
    case zbBorder: fBorder = Reader.ReadBoolean(); break;
    case zbPlotPattern: fPlotPattern = Reader.ReadBoolean(); break;
    case zbPattern: fPattern = Reader.ReadPattern(); break;
    // Clamped before the cast to a byte, where 300 would otherwise wrap to 44 instead of becoming
    // 255.
    case zbOpacity: fOpacity = static_cast<std::uint8_t>(std::clamp(Reader.ReadInteger(), 0, 255)); break;
    default: TZbPolyline::LoadProperty(flag, Reader);
    }
}

void TZbPolyfill::Save(TVNWriter& Writer)
{
    if (fCount < 3)
        return;
    TZbPolyline::Save(Writer);
    Writer.SaveBoolean(zbFill, fFillBG);
    Writer.SaveBoolean(zbBorder, fBorder);
    Writer.SaveBoolean(zbPlotPattern, fPlotPattern);
    Writer.SavePattern(zbPattern, fPattern);
    Writer.SaveInteger(zbOpacity, fOpacity);
}

void TZbPolyfill::SetDefaults(TCustomDefaults& Defaults)
{
    // Goes straight to TZbLine, as the caption and appendage defaults of TZbPolyline are not kept
    // for polygons; GetDefaults does the same.
    TZbLine::SetDefaults(Defaults);
    const std::string c = ClassName();
    Defaults.WriteBool(c, "FillBG", fFillBG);
    Defaults.WriteInteger(c, "FillBGColor", fBackground);
    Defaults.WriteBool(c, "Border", fBorder);
    Defaults.WriteBool(c, "Pattern", fPlotPattern);
    Defaults.WriteInteger(c, "Pat_Number", fPattern.Number);
    Defaults.WriteInteger(c, "Pat_Ltype", fPattern.Thickness);
    Defaults.WriteFloat(c, "Pat_Size", fPattern.Size);
    Defaults.WriteInteger(c, "Opacity", fOpacity);
}

void TZbPolyfill::GetDefaults(TCustomDefaults& Defaults)
{
    TZbLine::GetDefaults(Defaults);
    const std::string c = ClassName();
    fFillBG = Defaults.ReadBool(c, "FillBG", false);
    fBackground = Defaults.ReadInteger(c, "FillBGColor", 0x00FFFF);
    fBorder = Defaults.ReadBool(c, "Border", true);
    fPlotPattern = Defaults.ReadBool(c, "Pattern", false);
    fPattern.Number = Defaults.ReadInteger(c, "Pat_Number", 0);
    fPattern.Thickness = Defaults.ReadInteger(c, "Pat_LType", 1);
    fPattern.Size = Defaults.ReadFloat(c, "Pat_Size", 3);
    fOpacity = static_cast<std::uint8_t>(std::clamp(Defaults.ReadInteger(c, "Opacity", 100), 0, 255));
    // The pattern colours are not stored but taken from the fill and line colours, so these lines
    // must follow the reading of both.
    fPattern.Background = fBackground;
    fPattern.Foreground = fLineStyle.Color;
}

// The whole interior counts as a hit, not just the outline, and no Hit_Distance is added around
// it.
bool TZbPolyfill::Hit(double x, double y)
{
    if (!fVisible || x < fBounds.X_Min || x > fBounds.X_Max || y < fBounds.Y_Min || y > fBounds.Y_Max)
        return false;
    return Point_In_Polygon({x, y}, fVertices, fCount);
}

// The order builds the layers: the fill lies under the pattern and the border is on top. The
// pattern needs the parent's header and is left out without a parent.
void TZbPolyfill::Draw(TVNSurface& Surface)
{
    if (IsEmpty())
        return;
    const auto n = static_cast<std::uint32_t>(fCount);
    if (fFillBG)
        Surface.Plot_Colorfill(fLayerID, n, fVertices, fBackground, fOpacity);
    if (fPlotPattern && fParent)
        Surface.Plot_Patternfill(fLayerID, n, fParent->Header(), fVertices, fPattern, fBounds);
    if (fBorder)
        Surface.Plot_Polygon(fLayerID, fCount, fVertices, fLineStyle);
}

// Adds a corner while keeping the outline free of needless points, and answers the index of the
// vertex that now stands for xy. Because of this the count may stay the same after a call.
int TZbPolyfill::AddVertex(const xy_type& xy)
{
    if (fCount >= Capacity())
        fVertices.resize(static_cast<size_t>(fCount) + 64, xy_type{0, 0});
    if (fCount >= 2) {
        const xy_type& a = fVertices[static_cast<size_t>(fCount - 2)];
        const xy_type& b = fVertices[static_cast<size_t>(fCount - 1)];
        // Twice the area of the triangle from the last two vertices to the new point; near 0 the
        // three lie on one line. After (0,0) and (1,0), the point (2,0) replaces (1,0) and the
        // count stays 2.
        const double twice = std::fabs((b.X - a.X) * (xy.Y - a.Y) - (b.Y - a.Y) * (xy.X - a.X));
        if (twice <= 1e-14) {
            fVertices[static_cast<size_t>(fCount - 1)] = xy;
            return fCount - 1;
        }
    }
    if (fCount > 0) {
        const xy_type& b = fVertices[static_cast<size_t>(fCount - 1)];
        if (std::fabs(b.X - xy.X) <= 1e-7 && std::fabs(b.Y - xy.Y) <= 1e-7)
            return fCount - 1;
    }
    fVertices[static_cast<size_t>(fCount)] = xy;
    ++fCount;
    return fCount - 1;
}

// Adds the closing side to the search of the open line. For that side Index1 is the last vertex
// and Index2 is 0, so a caller must not assume that Index2 is Index1 + 1.
double TZbPolyfill::SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2)
{
    if (fCount <= 2)
        return -1;
    double best = TZbLine::SqDistanceFromLine(xy, xy_line, Index1, Index2);
    xy_type foot{};
    const double d = Sq_Foot_Distance(fVertices[static_cast<size_t>(fCount - 1)], fVertices[0], xy, foot);
    if (d >= 0 && (best < 0 || d < best)) {
        best = d;
        xy_line = foot;
        Index1 = fCount - 1;
        Index2 = 0;
    }
    return best;
}

// Replaces the outline by its clipped form, or answers false when fewer than three points remain.
// Rebuilding through AddVertex merges points on one line, so the count can end below n.
bool TZbPolyfill::Clip(TClipVnz& Clipper)
{
    if (fCount <= 2)
        return false;
    TPoints pin, pout;
    pin.cnt = fCount;
    // The clipper's point lists count from 1, so there is one entry more than points and entry 0
    // stays unused.
    pin.pts.resize(static_cast<size_t>(fCount) + 1);
    for (int i = 0; i < fCount; ++i)
        pin.pts[static_cast<size_t>(i) + 1] = fVertices[static_cast<size_t>(i)];
    const int n = Clipper.ClipPolygon(pin, pout);
    if (n <= 2)
        return false;
    fCount = 0;
    for (int i = 1; i <= n && i < static_cast<int>(pout.pts.size()); ++i)
        AddVertex(pout.pts[static_cast<size_t>(i)]);
    return true;
}

void TZbPolyfill::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    const int n = static_cast<int>(MovePts.size());
    if (VtxIndex < 0 || VtxIndex >= n || n < 2)
        return;
    // The modulo makes the ends neighbours, so a corner of a closed outline has a segment on both
    // sides: with 4 points, vertex 0 lies between 3 and 1.
    const int prev = (VtxIndex + n - 1) % n, next = (VtxIndex + 1) % n;
    auto seg = [&](int a, int b) { DrawRubberLine(Canvas, MovePts[a].X, MovePts[a].Y, MovePts[b].X, MovePts[b].Y); };
    seg(prev, VtxIndex);
    seg(VtxIndex, next);
    MovePts[VtxIndex] = {localPts[VtxIndex].X + x_incr, localPts[VtxIndex].Y + y_incr};
    seg(prev, VtxIndex);
    seg(VtxIndex, next);
}

bool TZbPolyfill::EditOptions(const std::vector<std::string>&) { return false; }

// Removes closing vertices that repeat the first one, since the polygon methods here add the
// closing side themselves. (0,0), (4,0), (4,3), (0,0) is left with three vertices; if all
// coincide, the lone remaining one is dropped and the polygon is empty.
void TZbPolyfill::Update(double Vert_Exag)
{
    TZbBase::Update(Vert_Exag);
    while (fCount > 1) {
        const xy_type& a = fVertices[0];
        const xy_type& b = fVertices[static_cast<size_t>(fCount - 1)];
        if (std::fabs(a.X - b.X) <= 1e-7 && std::fabs(a.Y - b.Y) <= 1e-7)
            --fCount;
        else
            break;
    }
    if (fCount == 1)
        fCount = 0;
}

// Adds the line from the last point to the first, so the drag outline is closed like the polygon.
void TZbPolyfill::DrawSegments(TCanvas& Canvas, const std::vector<TPoint>& Points)
{
    TZbLine::DrawSegments(Canvas, Points);
    if (Points.size() > 1)
        DrawRubberLine(Canvas, Points.front().X, Points.front().Y, Points.back().X, Points.back().Y);
}

// The perimeter, closing side included: (0,0), (4,0), (4,3) gives 4 + 3 for the open line and 5
// for the way back, 12 together. A repeated first vertex would add nothing.
double TZbPolyfill::GetLength()
{
    double sum = TZbLine::GetLength();
    if (fCount >= 2)
        sum += XY_Distance(fVertices[0], fVertices[static_cast<size_t>(fCount - 1)]);
    return sum;
}
