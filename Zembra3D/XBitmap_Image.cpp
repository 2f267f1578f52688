// Size checks, tile layout and the crop, trim and border of images rendered off screen.

#include "Zembra3D/XBitmap_Image.h"

#include "core/Logged_File_Ops.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <sys/sysinfo.h>

// The unit is chosen from the exact count before rounding, so 1536 gives 1.5 KB and 1048575 still
// reads 1024.0 KB.
std::string Format_Byte_Size(std::uint64_t count)
{
    const double n = static_cast<double>(count);
    char text[64];
    if (count < 1024) std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(count));
    else if (count < (1ull << 20)) std::snprintf(text, sizeof text, "%.1f KB", n / 1024.0);
    else if (count < (1ull << 30)) std::snprintf(text, sizeof text, "%.1f MB", n / double(1ull << 20));
    else std::snprintf(text, sizeof text, "%.1f GB", n / double(1ull << 30));
    return text;
}

std::uint64_t Image_Memory_Limit()
{
    constexpr std::uint64_t GiB = 1ull << 30;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return GiB;
    // freeram counts units of mem_unit bytes; widening before the product keeps it from wrapping
    // where the field is 32 bits wide.
    const std::uint64_t freeBytes = static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
    return std::min<std::uint64_t>(freeBytes / 2, GiB);
}

bool Check_Image_Size_Limit(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                            const std::string& what, std::uint64_t limit, std::string& message)
{
    const std::string name = what.empty() ? "Zembra3D bitmap" : what;
    message.clear();
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) {
        message = "Unable to create " + name + " because the requested image dimensions are invalid.";
        return false;
    }
    // The product is built in two checked steps, because a wrapped result could come out small and
    // pass the limit below.
    std::int64_t pixels = 0, bytes = 0;
    if (__builtin_mul_overflow(width, height, &pixels) || __builtin_mul_overflow(pixels, bytesPerPixel, &bytes)) {
        message = "Unable to create " + name + " because the requested image is too large.";
        return false;
    }
    if (static_cast<std::uint64_t>(bytes) > limit) {
        message = "Unable to create " + name + " because the requested image is too large: " + std::to_string(width) +
                  " x " + std::to_string(height) + " pixels (" + Format_Byte_Size(static_cast<std::uint64_t>(bytes)) +
                  "). Reduce the Zembra3D window size or export dimensions and try again.";
        return false;
    }
    return true;
}

bool Check_Image_Size(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel, const std::string& what,
                      std::string& message)
{
    return Check_Image_Size_Limit(width, height, bytesPerPixel, what, Image_Memory_Limit(), message);
}

bool Calculate_Tile_Layout(int width, int height, int maxViewportWidth, int maxViewportHeight, TTile_Layout& layout)
{
    layout = {};
    if (width <= 0 || height <= 0 || maxViewportWidth <= 0 || maxViewportHeight <= 0) return false;
    layout.Width = width, layout.Height = height;
    // Halving drops the odd pixel, so the tile count is rounded up: 20001 against a viewport of
    // 16384 gives tiles of 10000, three of them, and an adjusted width of 30000. A viewport of at
    // least 1 ends the loop.
    layout.TileWd = width;
    while (layout.TileWd > maxViewportWidth) layout.TileWd /= 2;
    layout.TilesX = (width + layout.TileWd - 1) / layout.TileWd;
    layout.AdjWidth = layout.TilesX * layout.TileWd;
    layout.TileHt = height;
    while (layout.TileHt > maxViewportHeight) layout.TileHt /= 2;
    layout.TilesY = (height + layout.TileHt - 1) / layout.TileHt;
    layout.AdjHeight = layout.TilesY * layout.TileHt;
    return true;
}

TTile Tile_At(const TTile_Layout& layout, int column, int row)
{
    TTile t;
    t.Column = column, t.Row = row;
    t.Number = (column - 1) * layout.TilesY + row;
    // One step is a tile's share of the true output size. For 20001 in tiles of 10000 it is
    // 0.99995, so the third tile starts at 0.9999 and runs on to 1.99985, past the edge of the
    // view.
    const double dx = 2.0 * layout.TileWd / layout.Width, dy = 2.0 * layout.TileHt / layout.Height;
    t.Left = -1 + (column - 1) * dx;
    t.Right = -1 + column * dx;
    // The view's vertical axis points up while rows count down, hence the subtraction from 1.
    t.Bottom = 1 - row * dy;
    t.Top = 1 - (row - 1) * dy;
    t.ImageX = (column - 1) * layout.TileWd;
    t.ImageY = (row - 1) * layout.TileHt;
    return t;
}

bool Prepare_Output_File(const std::string& fileName, const std::string& what, std::string& reason)
{
    return Check_Output_File_Logged(fileName, what + " file", reason);
}

QImage Crop_Image(const QImage& image, int left, int right, int top, int bottom)
{
    // A QRect made from two points includes both corners, so the exclusive right and bottom lose
    // 1. A crop wholly outside the image gives a null image.
    const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image.rect());
    if (r.isEmpty()) return {};
    return image.copy(r);
}

QImage Trim_Whitespace(const QImage& source)
{
    if (source.isNull() || source.width() == 0 || source.height() == 0) return source;
    // One format without alpha makes the pixels comparable; the result keeps this format even when
    // nothing is cut.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int W = image.width(), H = image.height();
    const QRgb bg = image.pixel(0, 0);
    auto content = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(bg)) > 8 || std::abs(qGreen(p) - qGreen(bg)) > 8 ||
               std::abs(qBlue(p) - qBlue(bg)) > 8;
    };
    // Stops at the tenth content pixel, so a line with up to nine specks is treated as border. An
    // image under ten pixels wide has no content row and comes back whole.
    auto rowHas = [&](int y) {
        int n = 0;
        for (int x = 0; x < W; ++x)
            if (content(x, y) && ++n > 9) return true;
        return false;
    };
    int top = 0;
    while (top < H && !rowHas(top)) ++top;
    if (top == H) return image;
    int bottom = H - 1;
    while (bottom > top && !rowHas(bottom)) --bottom;
    // Looks only between the rows kept above, so the row search has to come first.
    auto columnHas = [&](int x) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            if (content(x, y) && ++n > 9) return true;
        return false;
    };
    int left = 0;
    while (left < W && !columnHas(left)) ++left;
    // Rows may qualify where no column does: a horizontal line three pixels thick gives each
    // column at most three. Left then returns to 0, the right-hand search runs down to 0 as well,
    // and the last test restores the full width.
    if (left == W) left = 0;
    int right = W - 1;
    while (right > left && !columnHas(right)) --right;
    if (right == left && !columnHas(right)) right = W - 1;
    return image.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

QImage Add_Border(const QImage& image, int thickness, const QColor& colour)
{
    const int t = std::max(0, thickness);
    // A 100 x 50 image with thickness 5 becomes 111 x 61. Thickness 0 still adds the one-pixel
    // strip on the right and bottom.
    QImage framed(image.width() + 2 * t + 1, image.height() + 2 * t + 1, QImage::Format_RGB888);
    framed.setDotsPerMeterX(qRound(96 / 0.0254));
    framed.setDotsPerMeterY(qRound(96 / 0.0254));
    framed.fill(colour);
    QPainter painter(&framed);
    painter.drawImage(t, t, image);
    painter.end();
    return framed;
}

QImage Edit_Copied_Image(const QImage& source, const TCopy_Edit& edit)
{
    QImage image = source.copy();
    // The order matters: crop limits count in source pixels, and trimming after a border would
    // take the border's colour as the background.
    if (edit.Crop) image = Crop_Image(image, edit.Left, edit.Right, edit.Top, edit.Bottom);
    if (edit.RemoveWhitespace) image = Trim_Whitespace(image);
    if (edit.InnerBorder) image = Add_Border(image, edit.InnerThickness, edit.InnerColor);
    if (edit.OuterBorder) image = Add_Border(image, edit.OuterThickness, edit.OuterColor);
    return image;
}
