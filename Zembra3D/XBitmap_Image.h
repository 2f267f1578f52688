#pragma once
// The image side of off-screen rendering: the size check that comes before any allocation,
// byte counts as the user reads them, the tile layout of an output larger than the GL
// viewport, and the crop, whitespace trim and border applied to a copied image. Widget-free;
// the tiles themselves are drawn by the viewer frame.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <string>

// "1023 bytes", "1.0 KB", "1.5 MB", "2.0 GB".
std::string Format_Byte_Size(std::uint64_t count);

// True when an image of width x height at bytesPerPixel may be allocated: positive sizes, no
// 64-bit overflow, and at most half the free physical memory (capped at 1 GiB). Otherwise false
// with the user's message in message.
bool Check_Image_Size(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel, const std::string& what,
                      std::string& message);
// The same with a given memory limit in bytes (tests and callers that know the limit).
bool Check_Image_Size_Limit(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                            const std::string& what, std::uint64_t limit, std::string& message);
// Half the free physical memory, at most 1 GiB; 1 GiB when it cannot be read.
std::uint64_t Image_Memory_Limit();

// The tiles of an output image: each tile size is the output size halved until it fits the
// maximum viewport; the adjusted size is tiles x tile size.
struct TTile_Layout {
    int TileWd = 0, TileHt = 0;
    int TilesX = 0, TilesY = 0;
    int AdjWidth = 0, AdjHeight = 0;
    // The output size the tiles cover.
    int Width = 0, Height = 0;
};
// False for a zero (or negative) width or height or viewport.
bool Calculate_Tile_Layout(int width, int height, int maxViewportWidth, int maxViewportHeight, TTile_Layout& layout);

// One tile: its view range in normalised coordinates and its place in the image. Tiles are
// numbered from 1 down each column, then column by column; row 1 is the top of the view. A
// tile spans its share of the output size, not of the adjusted size, so that the image's
// columns 0 .. Width and rows 0 .. Height cover the view -1 .. 1 exactly even when the tiles
// overhang it (a 20001-pixel width in tiles of 10000).
struct TTile {
    int Number = 0;
    int Column = 0, Row = 0; // 1-based
    double Left = 0, Right = 0, Bottom = 0, Top = 0;
    int ImageX = 0, ImageY = 0;
};
TTile Tile_At(const TTile_Layout& layout, int column, int row);

// Checks a file that is about to be written: a blank name or a missing folder gives false with
// the reason, naming the file as what + " file".
bool Prepare_Output_File(const std::string& fileName, const std::string& what, std::string& reason);

// Columns left .. right - 1 and rows top .. bottom - 1, clipped to the image.
QImage Crop_Image(const QImage& image, int left, int right, int top, int bottom);
// Cuts away the border whose colour is the top-left pixel's (each channel within 8); a row or
// column counts as content only with more than 9 content pixels.
QImage Trim_Whitespace(const QImage& image);
// A frame of the colour, thickness t on the left and top and t + 1 on the right and bottom.
QImage Add_Border(const QImage& image, int thickness, const QColor& colour);

struct TCopy_Edit {
    bool Crop = false;
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool RemoveWhitespace = false;
    bool InnerBorder = false;
    QColor InnerColor = Qt::black;
    int InnerThickness = 0;
    bool OuterBorder = false;
    QColor OuterColor = Qt::black;
    int OuterThickness = 0;
};
// Crop, trim, inner border, outer border, in that order, on a copy of the image.
QImage Edit_Copied_Image(const QImage& image, const TCopy_Edit& edit);
