#include "core/EnRasterTransforms.h"

#include "core/EnRasterTools.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

QColor Colour_Of(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The largest side a resized or rotated picture may get.
constexpr int kMax_Side = 1 << 16;

QImage Resized(const QImage& Dib, int Width, int Height, TResize_Filter Filter)
{
    std::string reason;
    if (Dib.isNull())
        reason = "There is no picture to resize";
    else if (Width < 1 || Height < 1)
        reason = "The output size must be at least one pixel";
    else if (Width > kMax_Side || Height > kMax_Side)
        reason = "The output size is too large";
    QImage out;
    if (reason.empty()) {
        out = Dib.scaled(Width, Height, Qt::IgnoreAspectRatio,
                         Filter == rfNearest ? Qt::FastTransformation : Qt::SmoothTransformation);
        if (out.isNull()) reason = "There is not enough memory for the resized picture";
    }
    if (!reason.empty())
        throw Exception(reason + " - output width=" + std::to_string(Width) + " height=" + std::to_string(Height));
    out.setDotsPerMeterX(Dib.dotsPerMeterX());
    out.setDotsPerMeterY(Dib.dotsPerMeterY());
    return out;
}

void Draw_Whole(QPainter& Canvas, const QImage& Dib, const QRectF& Target)
{
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.drawImage(Target, Dib, QRectF(0, 0, Dib.width(), Dib.height()));
    Canvas.restore();
}

QRectF To_QRectF(const TRect& r) { return QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

// ======================================================================== resizing

bool Resize_Dib(QImage& Dib, int Width, int Height, TResize_Filter Filter)
{
    return Resize_Dib_With_Progress(Dib, Width, Height, nullptr, Filter);
}

bool Resize_Dib_With_Progress(QImage& Dib, int Width, int Height, const TResize_Progress& OnProgress,
                              TResize_Filter Filter)
{
    if (OnProgress) OnProgress(0);
    Dib = Resized(Dib, Width, Height, Filter);
    if (OnProgress) OnProgress(100);
    return true;
}

std::unique_ptr<QImage> Resized_Dib_Copy(const QImage& Dib, int Width, int Height, TResize_Filter Filter)
{
    return std::make_unique<QImage>(Resized(Dib, Width, Height, Filter));
}

void Resize_Into_Dib(const QImage& Source, QImage& Dest, int Width, int Height, TResize_Filter Filter)
{
    Dest = Resized(Source, Width, Height, Filter);
}

// ======================================================================== rotating

double Rotation_Shrink_Factor(int W, int H, double Angle)
{
    const double t = -Angle * std::numbers::pi / 180.0;
    const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
    return std::min(W / (W * c + H * s), H / (W * s + H * c));
}

std::unique_ptr<QImage> Rotate_Dib(const QImage& Dib, double Angle, int Mode, TColor BackgroundColor, std::string* Error)
{
    if (Dib.isNull()) {
        if (Error) *Error = "There is no picture to rotate.";
        return nullptr;
    }
    if (Angle == 0) return std::make_unique<QImage>(Dib);
    const int W = Dib.width(), H = Dib.height();
    std::string step;
    try {
        // The rotated picture on the background, as large as the turned rectangle.
        const double t = Angle * std::numbers::pi / 180.0;
        const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
        const long rw = std::lround(W * c + H * s), rh = std::lround(W * s + H * c);
        if (rw < 1 || rh < 1 || rw > kMax_Side || rh > kMax_Side)
            throw Exception("The rotated picture would be " + std::to_string(rw) + "x" + std::to_string(rh) + " pixels");
        const QImage source = Dib.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage R(static_cast<int>(rw), static_cast<int>(rh), QImage::Format_RGB32);
        if (R.isNull()) throw Exception("There is not enough memory for the rotated picture");
        R.fill(Colour_Of(BackgroundColor));
        {
            QPainter p(&R);
            const double quarter = std::fmod(std::fabs(Angle), 90.0);
            p.setRenderHint(QPainter::SmoothPixmapTransform, quarter != 0);
            p.translate(rw / 2.0, rh / 2.0);
            p.rotate(-Angle);  // the painter turns clockwise; the angle counts counter-clockwise
            p.drawImage(QPointF(-W / 2.0, -H / 2.0), source);
        }
        R.setDotsPerMeterX(Dib.dotsPerMeterX());
        R.setDotsPerMeterY(Dib.dotsPerMeterY());
        switch (Mode) {
        case 0: return std::make_unique<QImage>(std::move(R));
        case 1: {
            step = " - Shrinking to size";
            const double g = Rotation_Shrink_Factor(W, H, Angle);
            return std::make_unique<QImage>(Resized(R, static_cast<int>(std::lround(R.width() * g)),
                                                    static_cast<int>(std::lround(R.height() * g)), rfSmooth));
        }
        case 2: {
            step = " - Cropping to size";
            const int left = (R.width() - W) / 2, top = (R.height() - H) / 2;
            QImage out(W, H, QImage::Format_RGB32);
            if (out.isNull()) throw Exception("There is not enough memory for the cropped picture");
            out.fill(Colour_Of(BackgroundColor));
            QPainter p(&out);
            p.drawImage(QPoint(-left, -top), R);
            p.end();
            out.setDotsPerMeterX(Dib.dotsPerMeterX());
            out.setDotsPerMeterY(Dib.dotsPerMeterY());
            return std::make_unique<QImage>(std::move(out));
        }
        default: return nullptr;
        }
    } catch (const std::exception& e) {
        if (Error) *Error = e.what() + step;
        return nullptr;
    }
}

// ======================================================================== drawing

TRect Fit_Rect_To_Aspect(const TRect& Rect, int Width, int Height)
{
    TRect r = Rect;
    if (Width < 1 || Height < 1) return r;
    const double a = static_cast<double>(Width) / Height;
    const double rw = Rect.Right - Rect.Left, rh = Rect.Bottom - Rect.Top;
    if (rh != 0 && rw / rh > a)
        r.Right = r.Left + static_cast<int>(std::lround(a * rh));
    else
        r.Bottom = r.Top + static_cast<int>(std::lround(rw / a));
    return r;
}

std::vector<TImage_Tile> Image_Tiles(const QRectF& Dest, int W, int H)
{
    std::vector<TImage_Tile> tiles;
    QRectF T = Dest;
    QRectF S(0, 0, W, H);
    while (T.width() > 32767 || T.height() > 32767) {
        T.setSize(T.size() / 2);
        S.setSize(S.size() / 2);
    }
    if (T.width() <= 0 || T.height() <= 0) return tiles;
    for (double tx = Dest.x(), sx = 0; tx < Dest.x() + Dest.width(); tx += T.width(), sx += S.width())
        for (double ty = Dest.y(), sy = 0; ty < Dest.y() + Dest.height(); ty += T.height(), sy += S.height())
            tiles.push_back({QRectF(sx, sy, S.width(), S.height()), QRectF(tx, ty, T.width(), T.height())});
    return tiles;
}

TRect Draw_Dib_Fit(QPainter& Canvas, const QImage& Dib, const TRect& Rect, bool Stretch)
{
    if (Stretch) {
        const int w = std::abs(Rect.Right - Rect.Left), h = std::abs(Rect.Bottom - Rect.Top);
        if (w > 65534 || h > 65534)
            Draw_Dib_Tiled(Canvas, Dib, Rect);
        else
            Draw_Whole(Canvas, Dib, QRectF(Rect.Left, Rect.Top, w, h));
        return Rect;
    }
    const TRect r = Fit_Rect_To_Aspect(Rect, Dib.width(), Dib.height());
    Draw_Whole(Canvas, Dib, To_QRectF(r));
    return r;
}

TRect Draw_Dib_Blended(QPainter& Canvas, const QImage& Dib, const TRect& Rect, bool Stretch, int Opacity,
                       TColor TransparentColor)
{
    if (Opacity >= 100 && TransparentColor == -1) return Draw_Dib_Fit(Canvas, Dib, Rect, Stretch);
    const TRect r = Stretch ? Rect : Fit_Rect_To_Aspect(Rect, Dib.width(), Dib.height());
    Canvas.save();
    if (Opacity < 100) {
        Canvas.setOpacity(std::clamp(Opacity, 0, 100) / 100.0);
        Draw_Whole(Canvas, Dib, To_QRectF(r));
    } else {
        QImage keyed = Dib.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = QColor(Colour_Of(TransparentColor)).rgb() & 0xFFFFFF;
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
        }
        Draw_Whole(Canvas, keyed, To_QRectF(r));
    }
    Canvas.restore();
    return r;
}

void Draw_Dib_Tiled(QPainter& Canvas, const QImage& Dib, const TRect& Rect)
{
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const TImage_Tile& tile : Image_Tiles(To_QRectF(Rect), Dib.width(), Dib.height()))
        Canvas.drawImage(tile.Target, Dib, tile.Source);
    Canvas.restore();
}

void Stretch_Bitmap_To_DC(QPainter& Canvas, const QImage& Bitmap, int X, int Y, int Width, int Height)
{
    Draw_Whole(Canvas, Bitmap, QRectF(X, Y, Width, Height));
}
