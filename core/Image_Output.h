#pragma once
// Image output helpers: pictures to PNG files (true colour, 8 bits a channel, no alpha;
// optionally one colour marked transparent), thumbnails, two PNG files merged side by side on
// white, window icons and a uniform opacity. The logged routines report into an optional
// TZap_Conversion_Result in the manner of Logged_File_Ops.h (the output check's message is the
// only one when it fails) and set its Success to their result. Every file goes through the
// atomic-replace helper.
//
// Image type codes of thumbnails and typed loading: 0 bitmap ("BMP"), 1 JPEG ("JPG"), 2 PNG
// ("PNG"). Main thread only.

#include "core/Zap_Types.h"

#include <QImage>

#include <memory>
#include <string>

// The side of an icon, in pixels.
inline constexpr int Standard_Icon_Size = 32;

// ---- building blocks (failures to write raise)

// A 24-bit copy of the picture as PNG. EvenSize drops an odd last column and row. With
// UseTransparentPixel the colour of the pixel at (X, Y), each clamped into the picture,
// becomes the PNG's transparent colour.
void Save_Bitmap_As_Png(const QImage& Graphic, const std::string& FileName, bool EvenSize, bool UseTransparentPixel,
                        int X, int Y);
// False for no picture or one narrower or lower than 1 pixel; else Save_Bitmap_As_Png without
// options and true.
bool Save_Graphic_As_Png(const QImage* Graphic, const std::string& FileName);
// The thumbnail size of a W x H picture within MaxW x MaxH, keeping the aspect ratio and never
// enlarging (rounding halves to even); sides below 1 mean no thumbnail.
void Thumbnail_Size(int W, int H, int MaxW, int MaxH, int& NewW, int& NewH);
// False for no or an empty picture, a maximum below 1, or a size below 1 pixel.
bool Save_Png_Thumbnail(const QImage* Graphic, const std::string& FileName, int MaxWidth, int MaxHeight);
// The picture of a file of type code 0, 1 or 2 (a failed load raises); none for other codes.
std::unique_ptr<QImage> Load_Image_By_Type(const std::string& FileName, int TypeCode);
// The name of a type code in messages: "BMP", "JPG", "PNG"; empty for other codes.
std::string Image_Type_Name(int TypeCode);
// A fully opaque icon of the standard size: the bitmap stretched onto it. Null for an empty
// bitmap.
QImage Bitmap_To_Icon(const QImage& Bitmap);
// Every pixel of the picture gets the alpha value (straight, not premultiplied; colours keep
// their values). Nothing without a picture.
void Set_Image_Alpha(QImage* Picture, int Alpha);
// The smallest rectangle holding every pixel that is not white; the whole picture when all
// pixels are white.
QRect Non_White_Bounds(const QImage& Picture);

// ---- logged routines

bool Save_Graphic_As_Png_Logged(const QImage* Graphic, const std::string& FileName,
                                TZap_Conversion_Result* Result = nullptr);
bool Save_Bitmap_As_Png_Logged(const QImage* Bitmap, const std::string& FileName, bool EvenSize,
                               bool UseTransparentPixel, int X, int Y, TZap_Conversion_Result* Result = nullptr);
// The bitmap file is loaded by its extension; a failed load raises.
bool Bitmap_File_To_Png_Logged(const std::string& BitmapFile, const std::string& PngFile, bool EvenSize,
                               bool UseTransparentPixel, int X, int Y, TZap_Conversion_Result* Result = nullptr);
// A failed load of the source raises.
bool Write_Png_Thumbnail(const std::string& Source, const std::string& Target, int TypeCode, int Width, int Height,
                         TZap_Conversion_Result* Result = nullptr);
// The first picture cropped to its content, each with a white margin of 10 pixels, both at the
// same height, side by side on white.
bool Merge_Png_Files_Logged(const std::string& First, const std::string& Second, const std::string& Output,
                            TZap_Conversion_Result* Result = nullptr);
bool Load_Graphic_Logged(QImage* Graphic, const std::string& FileName, const std::string& What = "graphic file",
                         TZap_Conversion_Result* Result = nullptr);
bool Load_Picture_Logged(QImage* Picture, const std::string& FileName, const std::string& What = "picture file",
                         TZap_Conversion_Result* Result = nullptr);
// The old icon is released first, also when the new one cannot be made.
bool Bitmap_To_Icon_Logged(const QImage* Bitmap, std::unique_ptr<QImage>& Icon,
                           TZap_Conversion_Result* Result = nullptr);
