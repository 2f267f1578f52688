/*
 * Turns a picture name into a file path, loads the image and, on request, clears one colour in it;
 * failure ends as an empty path or a null image.
 */
#include "compilers/common/ui/Resource_Pictures.h"

#include "settings/VnDNA.h"

std::string Resource_Picture_File(const std::string& Name)
{
    if (!DNA || DNA->Vantrel_Tables_Folder.empty()) return {};
    return DNA->Vantrel_Tables_Folder + "resources/" + Name + ".png";
}

QImage Load_Resource_Picture(const std::string& Name)
{
    const std::string file = Resource_Picture_File(Name);
    QImage image;
    if (!file.empty()) image.load(QString::fromStdString(file));
    return image;
}

QImage Load_Transparent_Resource_Bitmap(const std::string& Name)
{
    QImage image = Load_Resource_Picture(Name);
    if (image.isNull()) return image;
    // The loop below reads each scan line as QRgb, which needs 32-bit pixels with an alpha
    // channel.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}
