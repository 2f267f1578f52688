#pragma once
// The option rules of the viewer's BMP, JPEG, PNG, TIFF and PDF exports, apart from their
// dialogs: the stored pixel and colour format codes and the list entries that show them, the
// stored JPEG quality, the file extension a typed name gets, and the PDF page in inches and
// pixels. Settings sections RASTER_EXPORT and ZB3D_PDF store these values.

#include <string>
#include <vector>

enum TGraphicType { gtBMP, gtJPG, gtPNG, gtTIF };

// The BMP list ("Black/White", "16 Colors", "256 Colors", "16 Bit Color", "24 Bit Color",
// "32 bit Color") stores 1, 2, 3, 5, 6, 7. A stored code outside the table opens the first entry.
int Bmp_Format_List_Index(int code);
int Bmp_Format_Code(int index);
// The TIFF colour list ("256 Gray Levels", "16 Colors", "256 Colors", "True Color", "") stores
// 2..5; a code outside opens "True Color". The empty fifth entry (or no entry) keeps the value
// passed in: false.
int Tiff_Color_List_Index(int code);
bool Tiff_Color_Code(int index, int& code);
// The TIFF compression list ("None", "Packbits"); -1 (no entry) for other codes.
int Tiff_Compression_List_Index(int code);
// A track bar position of 0 is stored as 1.
int Jpeg_Quality_Stored(int position);

// The default extension of a mode ("bmp", "jpg", "png", "tif") and the extensions it accepts
// as its own: JPEG takes .jpg and .jpeg, TIFF .tif and .tiff.
std::string Export_Default_Extension(TGraphicType type);
std::vector<std::string> Export_Accepted_Extensions(TGraphicType type);
// A non-empty name whose extension is none of the mode's gets "." + the upper-cased default
// extension (scene becomes scene.BMP); names with an accepted extension, in any case, stay.
std::string Export_File_Name_With_Extension(const std::string& name, TGraphicType type);

// PDF_DPI index: 0 = 96, 1 = 150, 2 = 300, 3 = 600, any other value = 1200.
int Pdf_Dpi(int index);
// Page width or height in inches from the dialog's value in "cm" (or "in").
double Pdf_Inches(double value, bool centimetres);
// round(inches x dpi).
int Pdf_Pixels(double inches, int dpi);
