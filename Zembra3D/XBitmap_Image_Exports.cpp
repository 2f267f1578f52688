// Stored codes, list entries, extensions and page sizes of the viewer's picture exports.

#include "Zembra3D/XBitmap_Image_Exports.h"

#include <QFileInfo>
#include <QString>

#include <cmath>

namespace {

// The index is the list entry and the value the stored code. Code 4 has no entry and so opens
// entry 0.
constexpr int Bmp_Codes[] = {1, 2, 3, 5, 6, 7};

}  // namespace

int Bmp_Format_List_Index(int code)
{
    for (int i = 0; i < 6; ++i)
        if (Bmp_Codes[i] == code) return i;
    return 0;
}

// Undoes Bmp_Format_List_Index for the six listed codes; an index outside the list, such as -1,
// stores 1.
int Bmp_Format_Code(int index) { return index >= 0 && index < 6 ? Bmp_Codes[index] : Bmp_Codes[0]; }

// Codes 2 to 5 are entries 0 to 3; a code such as 7 gives 3.
int Tiff_Color_List_Index(int code) { return code >= 2 && code <= 5 ? code - 2 : 3; }

bool Tiff_Color_Code(int index, int& code)
{
    if (index < 0 || index > 3) return false;
    code = index + 2;
    return true;
}

int Tiff_Compression_List_Index(int code) { return code == 0 || code == 1 ? code : -1; }

int Jpeg_Quality_Stored(int position) { return position <= 0 ? 1 : position; }

std::string Export_Default_Extension(TGraphicType type)
{
    switch (type) {
    case gtBMP: return "bmp";
    case gtJPG: return "jpg";
    case gtPNG: return "png";
    case gtTIF: return "tif";
    }
    // Reached only by a value outside the enumeration, since every named type returns above.
    return "bmp";
}

std::vector<std::string> Export_Accepted_Extensions(TGraphicType type)
{
    switch (type) {
    case gtJPG: return {"jpg", "jpeg"};
    case gtTIF: return {"tif", "tiff"};
    default: return {Export_Default_Extension(type)};
    }
}

std::string Export_File_Name_With_Extension(const std::string& name, TGraphicType type)
{
    if (name.empty()) return name;
    // suffix() is the text after the last dot only, so scene.v2 becomes scene.v2.BMP for a bitmap.
    const QString suffix = QFileInfo(QString::fromStdString(name)).suffix();
    for (const std::string& ext : Export_Accepted_Extensions(type))
        if (suffix.compare(QString::fromStdString(ext), Qt::CaseInsensitive) == 0) return name;
    return name + "." + QString::fromStdString(Export_Default_Extension(type)).toUpper().toStdString();
}

int Pdf_Dpi(int index)
{
    switch (index) {
    case 0: return 96;
    case 1: return 150;
    case 2: return 300;
    case 3: return 600;
    default: return 1200;
    }
}

// 21 cm is 8.2677 in, which Pdf_Pixels turns into 2480 pixels at 300 dpi.
double Pdf_Inches(double value, bool centimetres) { return centimetres ? value * 0.3937007874015748 : value; }

int Pdf_Pixels(double inches, int dpi) { return static_cast<int>(std::lround(inches * dpi)); }
