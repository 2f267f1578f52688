/*
 * Reads, writes, draws, crops and drags a picture item. The corners and bounds in document units
 * and the pixel rectangle fClippingRect describe the same area, so Clip changes them together to
 * keep the remaining pixels in place. Loading, drags and clipping all leave vertex 0 upper-left,
 * which the drawing and the handle numbering depend on. Saving and drawing do nothing until a
 * picture has been set.
 */
#include "plot2d/ZbRaster.h"

#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbRects.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

std::string Png_Bytes(const QImage& Image)
{
    // PNG data contains zero bytes, so callers must go by the string's size, as Save does, and not
    // treat it as zero-terminated text.
    return Encode_With_Qt(Image, "PNG").toStdString();
}

// ================================================================== TZbRaster

void TZbRaster::Order_Corners()
{
    // Loading calls this after every property, often before both vertices exist, hence the guard.
    // Each axis is swapped on its own: (8, 2) and (3, 9) become (3, 9) and (8, 2).
    if (fCount != 2 || Capacity() < 2)
        return;
    if (fVertices[0].X > fVertices[1].X)
        std::swap(fVertices[0].X, fVertices[1].X);
    if (fVertices[1].Y > fVertices[0].Y)
        std::swap(fVertices[0].Y, fVertices[1].Y);
}

void TZbRaster::Set_Picture(const QImage& Picture)
{
    // QImage shares its pixels until one side writes, so the copy is cheap and the masking in Clip
    // does not reach the caller's image.
    if (raster)
        *raster = Picture;
    else
        raster = std::make_unique<QImage>(Picture);
    // Init's Left of -1 is the marker tested here. A rectangle already read from a record
    // therefore survives the arrival of its picture.
    if (fClippingRect.Left < 0)
        fClippingRect = {0, 0, raster->width(), raster->height()};
}

void TZbRaster::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbName: fFilename = Reader.ReadString(); break;
    case zbClip: fClipped = Reader.ReadBoolean(); break;
    case zbRectangle: fClippingRect = Reader.ReadRectangle(); break;
    case zbBorder: fBorder = Reader.ReadBoolean(); break;
    case zbLine: fBorderLtype = Reader.ReadLType(); break;
    case zbStretch: fStretch = Reader.ReadBoolean(); break;
    // A block that yields no image leaves the current picture as it was.
    case zbBitmap: {
        TMemoryStream ms;
        Reader.ReadMemoryStream(ms);
        if (std::unique_ptr<QImage> img = Load_Image_From_Stream(ms))
            Set_Picture(*img);
        break;
    }
    // Clamped before narrowing to a byte: 300 becomes 255, where a bare cast would give 44.
    case zbOpaque: fOpacity = static_cast<std::uint8_t>(std::clamp(Reader.ReadInteger(), 0, 255)); break;
    case zbColor: fTransparentColor = Reader.ReadInteger(); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
    Order_Corners();
}

void TZbRaster::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBase::Init(AParent, ALayerID);
    raster.reset();
    fOpacity = 100;
    fTransparentColor = -1;
    fClippingRect = {-1, 0, 100, 100};
}

void TZbRaster::Save(TVNWriter& Writer)
{
    if (!Has_Picture() || IsEmpty())
        return;
    TZbBase::Save(Writer);
    Writer.SaveString(zbName, fFilename);
    Writer.SaveBoolean(zbClip, fClipped);
    Writer.SaveRectangle(zbRectangle, fClippingRect);
    Writer.SaveBoolean(zbBorder, fBorder);
    Writer.SaveLType(zbLine, fBorderLtype);
    Writer.SaveBoolean(zbStretch, fStretch);
    // Encoded from the pixels in memory, so masking done by Clip is saved too; the file name is
    // written only as text.
    const std::string png = Png_Bytes(*raster);
    Writer.SaveBlock(zbBitmap, png.data(), static_cast<std::int64_t>(png.size()));
    Writer.SaveInteger(zbOpaque, fOpacity);
    Writer.SaveInteger(zbColor, fTransparentColor);
}

void TZbRaster::SetDefaults(TCustomDefaults& D)
{
    // Only the framing and border settings become defaults; picture, file name, opacity and
    // transparent colour stay with the item.
    const std::string c = ClassName();
    D.WriteBool(c, "Clipped", fClipped);
    D.WriteInteger(c, "ClippingRect.Left", fClippingRect.Left);
    D.WriteInteger(c, "ClippingRect.Top", fClippingRect.Top);
    D.WriteInteger(c, "ClippingRect.Right", fClippingRect.Right);
    D.WriteInteger(c, "ClippingRect.Bottom", fClippingRect.Bottom);
    D.WriteBool(c, "Border", fBorder);
    D.WriteString(c, "BorderLType", fBorderLtype.AsString());
    D.WriteBool(c, "Stretch", fStretch);
}

void TZbRaster::GetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    fClipped = D.ReadBool(c, "Clipped", false);
    fClippingRect.Left = D.ReadInteger(c, "ClippingRect.Left", 0);
    fClippingRect.Top = D.ReadInteger(c, "ClippingRect.Top", 0);
    fClippingRect.Right = D.ReadInteger(c, "ClippingRect.Right", 100);
    fClippingRect.Bottom = D.ReadInteger(c, "ClippingRect.Bottom", 100);
    fBorder = D.ReadBool(c, "Border", true);
    fBorderLtype = Default_LType;
    fBorderLtype.SetLine(D.ReadString(c, "BorderLType", Default_LType.AsString()));
    fStretch = D.ReadBool(c, "Stretch", true);
}

void TZbRaster::Draw(TVNSurface& Surface)
{
    if (!Has_Picture() || IsEmpty() || Surface.GISPlot || fCount < 2)
        return;
    // Only this branch cuts and converts. RGB888 has no alpha channel, so transparency in a
    // cropped picture comes from the opacity and the transparent colour alone.
    if (fClipped) {
        const int x = std::max(0, fClippingRect.Left), y = std::max(0, fClippingRect.Top);
        const int w = std::min(raster->width(), fClippingRect.Right - fClippingRect.Left);
        const int h = std::min(raster->height(), fClippingRect.Bottom - fClippingRect.Top);
        QImage cut = raster->copy(x, y, std::max(w, 0), std::max(h, 0)).convertToFormat(QImage::Format_RGB888);
        cut.setDotsPerMeterX(3780);  // 96 dpi
        cut.setDotsPerMeterY(3780);
        if (!cut.isNull())
            Surface.Plot_Raster(fLayerID, fVertices, cut, fStretch, fOpacity, fTransparentColor);
    } else
        Surface.Plot_Raster(fLayerID, fVertices, *raster, fStretch, fOpacity, fTransparentColor);
    // Drawn after the picture so that the border lies on top of it.
    if (fBorder)
        Surface.Plot_Rectangle(fLayerID, fVertices[0], fVertices[1], fBorderLtype);
}

bool TZbRaster::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper) || !Has_Picture() || IsEmpty() || fCount < 2)
        return false;
    // Style 1 is the plain rectangle. Only there does enclosing the bounds prove that nothing is
    // cut; a polygon's enclosing rectangle can hold the item while the polygon itself cuts it.
    const bool polygonal = Clipper.clipping_region_style != 1;
    const Rectangle_Type& c = Clipper.ClipRect;
    if (!polygonal && c.X_Min <= fBounds.X_Min && c.X_Max >= fBounds.X_Max && c.Y_Min <= fBounds.Y_Min &&
        c.Y_Max >= fBounds.Y_Max)
        return true;
    double rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
    if (!Clipper.UnionClipRect(fBounds.X_Min, fBounds.Y_Min, fBounds.X_Max, fBounds.Y_Max, rx0, ry0, rx1, ry1))
        return false;
    // The pixels now shown across the bounds; a second clip thus starts from the first one's
    // result.
    const TRect P = fClipped ? fClippingRect : TRect{0, 0, raster->width(), raster->height()};
    const double x0 = fBounds.X_Min, x1 = fBounds.X_Max, y0 = fBounds.Y_Min, y1 = fBounds.Y_Max;
    const double W = x1 - x0, H = y1 - y0;
    const double pw = P.Right - P.Left, ph = P.Bottom - P.Top;
    auto whole = [](double v) { return static_cast<std::int32_t>(Round_Half_Even(v)); };
    // Document y grows upward and pixel rows downward, so rows are measured from y1. With bounds 0
    // to 200 across 100 columns, keeping x 50 to 150 gives columns 25 to 75; with y 0 to 100
    // across 50 rows, keeping 20 to 80 gives rows 10 to 40. Every edge is computed from P, not
    // from the partly changed N.
    TRect N = P;
    if (W > 0 && rx0 > x0)
        N.Left = P.Left + whole((rx0 - x0) / W * pw);
    if (W > 0 && x1 > rx1)
        N.Right = P.Left + whole((rx1 - x0) / W * pw);
    if (H > 0 && y1 > ry1)
        N.Top = P.Top + whole((y1 - ry1) / H * ph);
    if (H > 0 && ry0 > y0)
        N.Bottom = P.Top + whole((y1 - ry0) / H * ph);

    if (polygonal && pw > 0 && ph > 0) {
        // Pixels outside the region take the masking colour; a pixel inside that already has it
        // (magenta, when no transparent colour was set) is moved off it by one step of red.
        const bool own_mask = fTransparentColor == -1;
        const TColor mask = own_mask ? 0xFF00FF : fTransparentColor;
        // A TColor holds red in its lowest byte, then green, then blue, the reverse of QRgb.
        const QRgb mask_rgb = qRgb(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
        // setPixel on an indexed image expects a palette index, not a colour, so the picture is
        // first brought to 32 bits, keeping any alpha.
        if (raster->format() != QImage::Format_RGB32 && raster->format() != QImage::Format_ARGB32)
            *raster = raster->convertToFormat(raster->hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const int i_end = std::min(raster->width(), P.Right), j_end = std::min(raster->height(), P.Bottom);
        for (int j = std::max(0, P.Top); j < j_end; ++j)
            for (int i = std::max(0, P.Left); i < i_end; ++i) {
                // The pixel's middle decides, hence the half: with 100 columns over 200 units, the
                // first column is tested at x0 + 1.
                const xy_type centre{x0 + (i - P.Left + 0.5) / pw * W, y1 - (j - P.Top + 0.5) / ph * H};
                const QRgb px = raster->pixel(i, j);
                if (!Clipper.Inside_Region(centre))
                    raster->setPixel(i, j, mask_rgb);
                else if (own_mask && qRed(px) == 255 && qGreen(px) == 0 && qBlue(px) == 255)
                    raster->setPixel(i, j, qRgba(254, 0, 255, qAlpha(px)));
            }
        // Storing the mask makes the painted pixels transparent in Draw, and a later polygon clip
        // then finds a colour set and skips the step of red.
        fTransparentColor = mask;
        // The border follows the two corners, not the polygon's outline.
        fBorder = false;
    }

    // The raster keeps its full size; Draw cuts it by this rectangle, which is why fClipped must
    // be set along with it.
    fClippingRect = N;
    fClipped = true;
    fVertices[0] = {rx0, ry1};
    fVertices[1] = {rx1, ry0};
    fBounds = New_Rectangle(rx0, ry0, rx1, ry1);
    return true;
}

void TZbRaster::StartHandleDrag(TVNSurface& Surface)
{
    fStartRect = {Surface.x_local(fBounds.X_Min), Surface.y_local(fBounds.Y_Max), Surface.x_local(fBounds.X_Max),
                  Surface.y_local(fBounds.Y_Min)};
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, fMoveRect);
}

void TZbRaster::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    // Goes over the rectangle drawn last to remove it before the new one appears. The new one is
    // built from fStartRect, so the increments count from the start of the drag, not from the
    // previous move.
    DrawRubberRect(Canvas, fMoveRect);
    fMoveRect = Resized_Screen_Rect(fStartRect, x_incr, y_incr, VtxIndex);
    DrawRubberRect(Canvas, fMoveRect);
}

void TZbRaster::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    if (fCount < 2 || Capacity() < 2)
        return;
    // Handles run from the upper-left corner: 0 upper-left, 1 upper-right, 2 lower-right, 3
    // lower-left, so each moves one X and one Y. Increments are old minus new: moving from 10 to
    // 14 passes -4, and 10 - (-4) gives 14.
    if (VtxIndex == 0 || VtxIndex == 3)
        fVertices[0].X -= x_incr;
    else if (VtxIndex == 1 || VtxIndex == 2)
        fVertices[1].X -= x_incr;
    if (VtxIndex == 0 || VtxIndex == 1)
        fVertices[0].Y -= y_incr;
    else if (VtxIndex == 2 || VtxIndex == 3)
        fVertices[1].Y -= y_incr;
    Update(1.0);
    // Dragging a handle past the opposite side reverses the corners; this puts them back in order.
    Order_Corners();
}

bool TZbRaster::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Raster_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}
