#include "core/Image_Output.h"

#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Raster_Codecs.h"
#include "core/TextHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int Round_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

QByteArray Rgb16(QRgb c)
{
    QByteArray d;
    for (int v : {qRed(c), qGreen(c), qBlue(c)}) {
        d.append('\0');
        d.append(static_cast<char>(v));
    }
    return d;
}

// The picture drawn onto a white 24-bit picture of the new size.
QImage Stretched(const QImage& Picture, int W, int H)
{
    QImage out(W, H, QImage::Format_RGB888);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, W, H), Picture);
    return out;
}

QImage With_Margin(const QImage& Picture, int Margin)
{
    QImage out(Picture.width() + 2 * Margin, Picture.height() + 2 * Margin, QImage::Format_RGB888);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPoint(Margin, Margin), Picture);
    return out;
}

bool Load_Logged(QImage* Graphic, const std::string& FileName, const std::string& What, const char* NilText,
                 TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    const std::string what = What.empty() ? "graphic file" : What;
    if (!Graphic) return rep.Error("Unable to load " + what + ": " + NilText);
    if (Trim(FileName).empty()) return rep.Error("Unable to load " + what + ": input file is blank.");
    if (!File_Exists(FileName)) return rep.Error("Unable to load " + what + ": input file does not exist (" + FileName + ").");
    try {
        *Graphic = Read_Image_File(FileName);
    } catch (const std::exception& e) {
        return rep.Error("Unable to load " + what + ": " + e.what());
    }
    return rep.Done("Loaded " + what + " from " + FileName + ".");
}

}  // namespace

// ======================================================================== building blocks

void Save_Bitmap_As_Png(const QImage& Graphic, const std::string& FileName, bool EvenSize, bool UseTransparentPixel,
                        int X, int Y)
{
    QImage bitmap = Graphic.convertToFormat(QImage::Format_RGB888);
    if (EvenSize) bitmap = bitmap.copy(0, 0, bitmap.width() & ~1, bitmap.height() & ~1);
    QByteArray bytes = Encode_With_Qt(bitmap, "PNG");
    if (UseTransparentPixel) {
        const int x = std::clamp(X, 0, bitmap.width() - 1), y = std::clamp(Y, 0, bitmap.height() - 1);
        bytes = Insert_Png_Chunk(bytes, "tRNS", Rgb16(bitmap.pixel(x, y)));
    }
    Write_Image_Bytes(FileName, bytes);
}

bool Save_Graphic_As_Png(const QImage* Graphic, const std::string& FileName)
{
    if (!Graphic || Graphic->isNull() || Graphic->width() < 1 || Graphic->height() < 1) return false;
    Save_Bitmap_As_Png(*Graphic, FileName, false, false, 0, 0);
    return true;
}

void Thumbnail_Size(int W, int H, int MaxW, int MaxH, int& NewW, int& NewH)
{
    NewW = NewH = 0;
    if (W < 1 || H < 1) return;
    const double r = static_cast<double>(W) / H;
    if (W > H) {
        NewW = std::min(W, MaxW);
        NewH = Round_Even(NewW / r);
        if (NewH > MaxH) {
            NewH = MaxH;
            NewW = Round_Even(MaxH * r);
        }
    } else {
        NewH = std::min(H, MaxH);
        NewW = Round_Even(NewH * r);
        if (NewW > MaxW) {
            NewW = MaxW;
            NewH = Round_Even(MaxW / r);
        }
    }
}

bool Save_Png_Thumbnail(const QImage* Graphic, const std::string& FileName, int MaxWidth, int MaxHeight)
{
    if (!Graphic || Graphic->isNull() || MaxWidth < 1 || MaxHeight < 1) return false;
    int w = 0, h = 0;
    Thumbnail_Size(Graphic->width(), Graphic->height(), MaxWidth, MaxHeight, w, h);
    if (w < 1 || h < 1) return false;
    Save_Bitmap_As_Png(Stretched(*Graphic, w, h), FileName, false, false, 0, 0);
    return true;
}

std::string Image_Type_Name(int TypeCode)
{
    switch (TypeCode) {
    case 0: return "BMP";
    case 1: return "JPG";
    case 2: return "PNG";
    default: return std::string();
    }
}

std::unique_ptr<QImage> Load_Image_By_Type(const std::string& FileName, int TypeCode)
{
    const TRasterStyle kind = TypeCode == 0 ? rsBmp : TypeCode == 1 ? rsJpeg : TypeCode == 2 ? rsPng : rsUnknown;
    if (kind == rsUnknown) return nullptr;
    return std::make_unique<QImage>(Read_Image_File_As(FileName, kind));
}

QImage Bitmap_To_Icon(const QImage& Bitmap)
{
    if (Bitmap.isNull() || Bitmap.width() < 1 || Bitmap.height() < 1) return QImage();
    QImage icon(Standard_Icon_Size, Standard_Icon_Size, QImage::Format_ARGB32);
    icon.fill(Qt::black);
    QPainter p(&icon);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(0, 0, Standard_Icon_Size, Standard_Icon_Size), Bitmap.convertToFormat(QImage::Format_RGB888));
    p.end();
    // An all-black mask: every pixel opaque.
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) line[x] |= 0xFF000000u;
    }
    return icon;
}

void Set_Image_Alpha(QImage* Picture, int Alpha)
{
    if (!Picture) return;
    const int a = std::clamp(Alpha, 0, 255);
    QImage out = Picture->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = (line[x] & 0x00FFFFFFu) | (static_cast<QRgb>(a) << 24);
    }
    *Picture = out;
}

QRect Non_White_Bounds(const QImage& Picture)
{
    int left = Picture.width(), top = Picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if ((Picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Picture.rect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// ======================================================================== logged routines

bool Save_Graphic_As_Png_Logged(const QImage* Graphic, const std::string& FileName, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (!Check_Output_File_Logged(FileName, "graphic PNG output file", Result)) return false;
    if (!Save_Graphic_As_Png(Graphic, FileName)) return rep.Error("Unable to write PNG file to " + FileName + ".");
    return rep.Done("Wrote PNG file to " + FileName + ".");
}

bool Save_Bitmap_As_Png_Logged(const QImage* Bitmap, const std::string& FileName, bool EvenSize,
                               bool UseTransparentPixel, int X, int Y, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (!Bitmap) return rep.Error("Input bitmap is nil.");
    if (!Check_Output_File_Logged(FileName, "bitmap PNG output file", Result)) return false;
    Save_Bitmap_As_Png(*Bitmap, FileName, EvenSize, UseTransparentPixel, X, Y);
    return rep.Done("Wrote PNG file to " + FileName + ".");
}

bool Bitmap_File_To_Png_Logged(const std::string& BitmapFile, const std::string& PngFile, bool EvenSize,
                               bool UseTransparentPixel, int X, int Y, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (!File_Exists(BitmapFile)) return rep.Error("Input file does not exist: " + BitmapFile);
    if (!Check_Output_File_Logged(PngFile, "PNG output file", Result)) return false;
    const QImage bitmap = Read_Image_File(BitmapFile);
    Save_Bitmap_As_Png(bitmap, PngFile, EvenSize, UseTransparentPixel, X, Y);
    return rep.Done("Wrote PNG file to " + PngFile + ".");
}

bool Write_Png_Thumbnail(const std::string& Source, const std::string& Target, int TypeCode, int Width, int Height,
                         TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (!File_Exists(Source)) return rep.Error("Input file does not exist: " + Source);
    if (Width < 1 || Height < 1) return rep.Error("Thumbnail dimensions must be 1 or greater.");
    if (!Check_Output_File_Logged(Target, "PNG thumbnail output file", Result)) return false;
    const std::string name = Image_Type_Name(TypeCode);
    if (name.empty()) return rep.Error("Unsupported image source format.");
    const std::unique_ptr<QImage> image = Load_Image_By_Type(Source, TypeCode);
    if (!image || image->width() < 1 || image->height() < 1) return rep.Error("Input " + name + " has invalid dimensions.");
    if (!Save_Png_Thumbnail(image.get(), Target, Width, Height)) return rep.Error("Unable to create " + name + " thumbnail.");
    return rep.Done("Wrote PNG thumbnail to " + Target + ".");
}

bool Merge_Png_Files_Logged(const std::string& First, const std::string& Second, const std::string& Output,
                            TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (Second.empty()) return rep.Error("secondary_input_file option is required.");
    if (!Check_Output_File_Logged(Output, "merged PNG output file", Result)) return false;
    for (const std::string& f : {First, Second})
        if (!File_Exists(f)) return rep.Error("Input file does not exist: " + f);
    QImage a, b;
    try {
        a = Read_Image_File_As(First, rsPng);
        b = Read_Image_File_As(Second, rsPng);
    } catch (const std::exception& e) {
        return rep.Error(std::string("Unable to load PNG file: ") + e.what());
    }
    a = With_Margin(a.copy(Non_White_Bounds(a)), 10);
    if (a.height() < b.height())
        a = Stretched(a, Round_Even(static_cast<double>(a.width()) * b.height() / a.height()), b.height());
    b = With_Margin(b, 10);
    b = Stretched(b, Round_Even(static_cast<double>(b.width()) * a.height() / b.height()), a.height());

    QImage merged(a.width() + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB888);
    merged.fill(Qt::white);
    QPainter p(&merged);
    p.drawImage(QPoint(0, 0), a);
    p.drawImage(QPoint(a.width(), 0), b);
    p.end();
    try {
        if (!Save_Graphic_As_Png(&merged, Output)) return rep.Error("Unable to save merged PNG: " + Output);
    } catch (const std::exception&) {
        return rep.Error("Unable to save merged PNG: " + Output);
    }
    return rep.Done("Wrote merged PNG file to " + Output + ".");
}

bool Load_Graphic_Logged(QImage* Graphic, const std::string& FileName, const std::string& What,
                         TZap_Conversion_Result* Result)
{
    return Load_Logged(Graphic, FileName, What.empty() ? "graphic file" : What, "graphic object is nil.", Result);
}

bool Load_Picture_Logged(QImage* Picture, const std::string& FileName, const std::string& What,
                         TZap_Conversion_Result* Result)
{
    return Load_Logged(Picture, FileName, What.empty() ? "picture file" : What, "picture object is nil.", Result);
}

bool Bitmap_To_Icon_Logged(const QImage* Bitmap, std::unique_ptr<QImage>& Icon, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    if (!Bitmap) return rep.Error("Input bitmap is nil.");
    Icon.reset();
    QImage icon = Bitmap_To_Icon(*Bitmap);
    if (icon.isNull()) return rep.Error("Unable to create icon from bitmap.");
    Icon = std::make_unique<QImage>(std::move(icon));
    return rep.Done("Created icon from bitmap.");
}
