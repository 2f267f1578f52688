/*
 * Gives 2D document items the behaviour that needs only their vertices and bounding box. Load
 * hands tagged properties to LoadProperty until the item ends, then calls Update, which rebuilds
 * the box from the vertices and widens the document's box through the parent. Hit tests, handles,
 * clipping and moves read that box, so it is stale after AddVertex, InsertVertex or ConvertCoords
 * until Update runs. A move goes through StartMove, Move and EndMove in that order, with localRect
 * and moveRect carrying the rubber band.
 */
#include "plot2d/ZbBase.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"

#include <algorithm>
#include <cmath>

int HandleSize = 6;
TColor SizeHandleColor = 255;
TColor VertexHandleColor = 65280;

void Set_Handle_Size_For_Dpi(int PixelsPerInch) { HandleSize = std::max(6, PixelsPerInch / 16); }

void TZbBase::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbBackground: fBackground = Reader.ReadInteger(); break;
    // The box arrives as two corners under separate tags. During Load it lasts only until the
    // closing Update, whose base version derives it again from the vertices.
    case zbBoundsLeftBottom: {
        const xy_type p = Reader.ReadXYVertex();
        fBounds.X_Min = p.X;
        fBounds.Y_Min = p.Y;
        break;
    }
    case zbBoundsRightTop: {
        const xy_type p = Reader.ReadXYVertex();
        fBounds.X_Max = p.X;
        fBounds.Y_Max = p.Y;
        break;
    }
    case zbForeground: fForeground = Reader.ReadInteger(); break;
    case zbHyperlink: fHyperlink = Reader.ReadString(); break;
    case zbLayer: fLayerID = Reader.ReadInt64(); break;
    case zbVertices: fCount = static_cast<std::int32_t>(Reader.ReadVertices(fVertices)); break;
    case zbVisible: fVisible = Reader.ReadBoolean(); break;
    default:
        throw EReadError("Invalid proprty flag encountered: " + FlagName(flag) + " in " + ClassName());
    }
}

void TZbBase::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    fParent = AParent;
    fCount = 0;
    fLayerID = ALayerID > 0 ? ALayerID : 0;
    fVisible = true;
}

void TZbBase::Save(TVNWriter& Writer)
{
    Writer.SaveClass(ClassName());
    Writer.SaveInt64(zbLayer, fLayerID);
    Writer.SaveBoolean(zbVisible, fVisible);
    Writer.SaveInteger(zbForeground, fForeground);
    Writer.SaveInteger(zbBackground, fBackground);
    Writer.SaveXYVertex(zbBoundsLeftBottom, {fBounds.X_Min, fBounds.Y_Min});
    Writer.SaveXYVertex(zbBoundsRightTop, {fBounds.X_Max, fBounds.Y_Max});
    Writer.SaveVertices(fCount, fVertices);
    if (!fHyperlink.empty())
        Writer.SaveString(zbHyperlink, fHyperlink);
}

bool TZbBase::Load(TVNReader& Reader)
{
    // The flag that ends the loop has already been taken from the stream, so the caller will not
    // find that zbStartObject there again. A bad tag leaves through the exception in LoadProperty,
    // not through the result.
    for (TZbFlag flag = Reader.ReadFlag(); flag != zbStartObject && flag != zbEOF; flag = Reader.ReadFlag())
        LoadProperty(flag, Reader);
    Update(1.0);
    return true;
}

void TZbBase::SetDefaults(TCustomDefaults&) {}

void TZbBase::GetDefaults(TCustomDefaults&) {}

bool TZbBase::Hit(double x, double y)
{
    return fVisible && fBounds.X_Min <= x && x <= fBounds.X_Max && fBounds.Y_Min <= y && y <= fBounds.Y_Max;
}

int TZbBase::SizeHit(double x, double y, const xy_type& HandleSz)
{
    if (!fVisible)
        return -1;
    bool left;
    if (std::fabs(fBounds.X_Min - x) <= HandleSz.X)
        left = true;
    else if (std::fabs(fBounds.X_Max - x) <= HandleSz.X)
        left = false;
    else
        return -1;
    if (std::fabs(fBounds.Y_Max - y) <= HandleSz.Y)
        return left ? 0 : 1;
    if (std::fabs(fBounds.Y_Min - y) <= HandleSz.Y)
        return left ? 3 : 2;
    return -1;
}

bool TZbBase::InsideRect(const Rectangle_Type& ARect)
{
    return fVisible && fBounds.X_Min >= ARect.X_Min && fBounds.X_Max <= ARect.X_Max &&
           fBounds.Y_Max <= ARect.Y_Max && fBounds.Y_Min >= ARect.Y_Min;
}

void TZbBase::Draw(TVNSurface&) { throw EInvalidOperation("Abstract Error: " + ClassName() + " cannot draw itself"); }

void TZbBase::DrawSelect(TVNSurface& Surface, bool VtxMode)
{
    if (IsEmpty() || !fVisible)
        return;
    DrawHandle(Surface, {fBounds.X_Min, fBounds.Y_Max}, VtxMode, false);
    DrawHandle(Surface, {fBounds.X_Max, fBounds.Y_Max}, VtxMode, false);
    DrawHandle(Surface, {fBounds.X_Max, fBounds.Y_Min}, VtxMode, false);
    DrawHandle(Surface, {fBounds.X_Min, fBounds.Y_Min}, VtxMode, false);
}

int TZbBase::AddVertex(const xy_type& xy)
{
    if (fCount > 0) {
        const xy_type& last = fVertices[static_cast<size_t>(fCount - 1)];
        if (last.X == xy.X && last.Y == xy.Y)
            return fCount - 1;
    }
    // Storage grows in blocks: the first vertex makes 64 slots, the 65th makes 128. Capacity can
    // therefore exceed fCount, and loops over the vertices must stop at fCount.
    if (fCount >= static_cast<std::int32_t>(fVertices.size()))
        fVertices.resize(static_cast<size_t>(fCount) + 64, xy_type{0, 0});
    fVertices[static_cast<size_t>(fCount)] = xy;
    return fCount++;
}

void TZbBase::DeleteVertex(int) {}

// Opposite corners share a cursor, as 0 and 2 lie on one diagonal and 1 and 3 on the other. An
// index outside 0 to 4, such as the -1 of a missed handle, means moving the whole item.
TCursor TZbBase::SetCursor(int HandleIndex, TEditMode& EditMode)
{
    switch (HandleIndex) {
    case 0:
    case 2: EditMode = emHandle; return crSizeNWSE;
    case 1:
    case 3: EditMode = emHandle; return crSizeNESW;
    case 4: EditMode = emHandle; return crSizeAll;
    default: EditMode = emMove; return crDefault;
    }
}

int TZbBase::DistanceFromVertex(const xy_type&, double&) { return -1; }

double TZbBase::SqDistanceFromLine(const xy_type&, xy_type&, int&, int&) { return -1.0; }

bool TZbBase::Clip(TClipVnz& Clipper)
{
    const Rectangle_Type& c = Clipper.ClipRect;
    return fBounds.X_Max >= c.X_Min && c.X_Max >= fBounds.X_Min && fBounds.Y_Max >= c.Y_Min &&
           c.Y_Max >= fBounds.Y_Min;
}

void TZbBase::ConvertCoords(TGConvert& Converter)
{
    // Only the vertices in use: the spare capacity holds no points.
    TXYArray used(fVertices.begin(), fVertices.begin() + std::clamp<std::int32_t>(fCount, 0, Capacity()));
    Converter.ConvertXYArray(used);
    // Copies back no more points than the storage holds, whatever size the converter leaves the
    // array.
    std::copy_n(used.begin(), std::min(used.size(), fVertices.size()), fVertices.begin());
}

void TZbBase::StartMove(TVNSurface& Surface)
{
    // Y_Max gives the top because diagram y grows upwards and pixel rows grow downwards. localRect
    // keeps the starting place for the whole drag; moveRect is the outline last drawn.
    localRect = {Surface.x_local(fBounds.X_Min), Surface.y_local(fBounds.Y_Max), Surface.x_local(fBounds.X_Max),
                 Surface.y_local(fBounds.Y_Min)};
    moveRect = localRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, moveRect);
}

void TZbBase::Move(TCanvas& Canvas, int x_offset, int y_offset)
{
    // Drawing the old outline again erases it, so moveRect must still hold exactly what was drawn
    // last. The new one is placed from localRect, as the offsets do not count from the previous
    // step.
    DrawRubberRect(Canvas, moveRect);
    moveRect = {localRect.Left + x_offset, localRect.Top + y_offset, localRect.Right + x_offset,
                localRect.Bottom + y_offset};
    DrawRubberRect(Canvas, moveRect);
}

void TZbBase::EndMove(double x_offset, double y_offset)
{
    for (std::int32_t i = 0; i < fCount && i < Capacity(); ++i) {
        // Pressing at x = 10 and releasing at 13 gives an offset of -3, so a vertex at 5 goes to
        // 8.
        fVertices[static_cast<size_t>(i)].X -= x_offset;
        fVertices[static_cast<size_t>(i)].Y -= y_offset;
    }
    Update(1.0);
}

void TZbBase::StartHandleDrag(TVNSurface&) {}

void TZbBase::HandleDrag(TCanvas&, int, int, int) {}

void TZbBase::EndHandleDrag(double, double, int) {}

bool TZbBase::EditOptions(const std::vector<std::string>&) { return false; }

void TZbBase::Update(double)
{
    // Without vertices the parent is not told, so the reversed 1e27 box does not reach the
    // document's bounds from here.
    if (fCount <= 0 || fVertices.empty()) {
        ResetBounds();
        return;
    }
    const xy_type& v0 = fVertices[0];
    fBounds.X_Min = fBounds.X_Max = v0.X;
    fBounds.Y_Min = fBounds.Y_Max = v0.Y;
    for (std::int32_t i = 1; i < fCount && i < Capacity(); ++i) {
        const xy_type& v = fVertices[static_cast<size_t>(i)];
        // Minimum and maximum both start at the first vertex, so a value below the one cannot be
        // above the other and else if is enough.
        if (fBounds.X_Min > v.X)
            fBounds.X_Min = v.X;
        else if (v.X > fBounds.X_Max)
            fBounds.X_Max = v.X;
        if (fBounds.Y_Min > v.Y)
            fBounds.Y_Min = v.Y;
        else if (v.Y > fBounds.Y_Max)
            fBounds.Y_Max = v.Y;
    }
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

bool TZbBase::SetLayerFromID(std::int64_t ID)
{
    if (!fParent || fParent->Header().Layers.IndexOfID(ID) < 0)
        return false;
    fLayerID = ID;
    return true;
}

bool TZbBase::SetLayerFromName(const std::string& LName)
{
    if (!fParent)
        return false;
    const TZbLayer* layer = fParent->Header().Layers.FindLayer(LName);
    if (!layer)
        return false;
    fLayerID = layer->ID;
    return true;
}

int TZbBase::FindLayerIndex(const std::vector<std::string>& LayerList, char Delimiter) const
{
    if (!fParent)
        return -1;
    const TLayers& layers = fParent->Header().Layers;
    const int at = layers.IndexOfID(fLayerID);
    if (at < 0)
        return -1;
    // The cut is made on a copy: a layer named "Roads,old" is looked up as "Roads" and keeps its
    // full name in the document.
    std::string name = layers[at]->Name;
    const size_t cut = name.find(Delimiter);
    if (cut != std::string::npos)
        name.resize(cut);
    for (size_t i = 0; i < LayerList.size(); ++i)
        if (Same_Text(LayerList[i], name))
            return static_cast<int>(i);
    return -1;
}

void TZbBase::DrawHandle(TVNSurface& Surface, const xy_type& xy, bool VtxMode, bool first)
{
    if (!Surface.FCanvas)
        return;
    TCanvas& c = *Surface.FCanvas;
    const int x = Surface.x_local(xy.X);
    const int y = Surface.y_local(xy.Y);
    TColor color = VtxMode ? VertexHandleColor : SizeHandleColor;
    // Flipping the low 16 bits exchanges the two default colours: 255 becomes 65280 and the
    // reverse.
    if (first)
        color ^= 0xFFFF;
    c.Brush.Style = bsSolid;
    c.Brush.Color = color;
    c.Pen.Width = 0;
    c.Pen.Color = color;
    // In not-xor mode a second call with the same arguments wipes the handle. pmCopy is put back
    // at the end, or later drawing on this canvas would be combined with the background too.
    c.Pen.Mode = pmNotXor;
    if (VtxMode)
        c.Ellipse(x - HandleSize, y - HandleSize, x + HandleSize, y + HandleSize);
    else
        c.Rectangle(x - HandleSize, y - HandleSize, x + HandleSize, y + HandleSize);
    c.Pen.Mode = pmCopy;
}

bool TZbBase::IsEmpty() const
{
    return fCount == 0 || fBounds.X_Min > fBounds.X_Max || fBounds.Y_Min > fBounds.Y_Max;
}

void TZbBase::InsertVertex(int, int Index2, const xy_type& Vtx)
{
    // Checked before anything changes, so a refused call leaves the item as it was. Index2 equal
    // to fCount is allowed and appends.
    if (Index2 < 0 || Index2 > fCount)
        throw EArgumentOutOfRangeException("Vertex index out of range (" + std::to_string(Index2) + ")");
    ++fCount;
    if (fCount >= Capacity())
        fVertices.resize(static_cast<size_t>(fCount) + 64, xy_type{0, 0});
    // Shifts from the end so that no vertex is overwritten before it is copied. Inserting at 1
    // among 3 vertices moves 2 to 3, then 1 to 2, and frees slot 1.
    for (int i = fCount - 1; i > Index2; --i)
        fVertices[static_cast<size_t>(i)] = fVertices[static_cast<size_t>(i - 1)];
    fVertices[static_cast<size_t>(Index2)] = Vtx;
}

TZbBase::TDialog_Place TZbBase::EditLocation(int DialogWidth, int DialogHeight, int CursorX, int CursorY,
                                             int ScreenWidth, int ScreenHeight, int PixelsPerInch)
{
    const int half = PixelsPerInch / 2;
    TDialog_Place p{};
    // At 96 pixels per inch half is 48. A window 400 wide on a 1920 screen goes to 1048 for a
    // pointer at 1000, but to 1600 - 400 - 48 = 1152 for one at 1600, since 2048 would pass the
    // edge.
    p.Left = CursorX + DialogWidth + half < ScreenWidth ? CursorX + half : CursorX - DialogWidth - half;
    p.Top = CursorY + DialogHeight + half < ScreenHeight ? CursorY + half : ScreenHeight - DialogHeight - half;
    return p;
}

void TZbBase::DrawRubberLine(TCanvas& Canvas, int x1, int y1, int x2, int y2)
{
    Canvas.Pen.Color = clNavy;
    Canvas.Pen.Width = 2;
    Canvas.Pen.Mode = pmNotXor;
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
    Canvas.Pen.Mode = pmCopy;
}

void TZbBase::DrawRubberRect(TCanvas& Canvas, const TRect& R)
{
    Canvas.Pen.Color = clNavy;
    Canvas.Pen.Width = 2;
    Canvas.Pen.Mode = pmNotXor;
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    Canvas.Pen.Mode = pmCopy;
}

void TZbBase::ResetBounds() { fBounds = Empty_Bounds(); }
