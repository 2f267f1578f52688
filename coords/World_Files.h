#pragma once
// World files: six numbers beside a raster image that place it in model coordinates, one a
// line: A (pixel width), D and B (rotation terms), E (pixel height, negative when the first row
// is the northernmost), C and F (X and Y of the centre of the upper-left pixel). Written with
// ten decimals and a '.' whatever the user's locale, lines ending CR LF, through the atomic
// helper; read with '.' (or, for files from elsewhere, the user's decimal separator), blanks
// around a number ignored, lines after the sixth ignored.
//
// Names: appended (the image's full name + "w": site.tif -> site.tifw) or short (the
// extension's first and last letters + "w": site.tif -> site.tfw, photo.jpeg -> photo.jgw).
// The letters take the case of the image's extension (all upper case when it has no lower
// case letter), which is what GDAL looks for; an extension of fewer than two letters gets the
// appended name. World files are found whatever the case of their names.
//
// The extent of an image is its outer rectangle: the upper-left pixel's centre less half a
// pixel, and the image's pixel count times the pixel size. Rotation terms are ignored with a
// warning.

#include "core/TypeDefs.h"
#include "core/Zap_Types.h"

#include <string>

// The six values in file order.
struct TWorld_Values {
    double A = 0, D = 0, B = 0, E = 0, C = 0, F = 0;
};

// Messages go to the optional result; neither raises.
bool Write_World_File(const std::string& FileName, const TWorld_Values& Values, TZap_Conversion_Result* Result = nullptr);
bool Read_World_File(const std::string& FileName, TWorld_Values& Values, TZap_Conversion_Result* Result = nullptr);
// The number text of a world file ("0.0000000000").
std::string World_Number_Text(double Value);

std::string World_File_Name(const std::string& ImageName, bool Appended);
// The file of that name, or of that name in another case, in its folder; empty when none.
std::string Find_File_Any_Case(const std::string& FileName);

// Names the world file of an image of Columns x Rows pixels covering Rect exactly and writes
// it: A = width / Columns, E = -(height / Rows), C and F the centre of the upper-left pixel.
// False when it cannot be written (no messages).
bool Write_World_File_For_Extent(std::string& WorldName, const std::string& ImageName, bool Appended, int Columns,
                                 int Rows, const Rectangle_Type& Rect);

// Width and height from the first directory of a little-endian TIFF file, -1 each when not
// found (big-endian files, other files, directories without the size tags).
void Read_Tiff_Image_Size(const std::string& FileName, int& Width, int& Height);

// The model extent of the whole image from its world file; failures go to the logger.
bool World_Image_Extent(const std::string& ImageFile, const std::string& WorldFile, xy_type& LowerLeft,
                        xy_type& UpperRight);

// Mode 0: the project's X and Y dimensions. Mode 1: the world file (with AutoName the appended
// name, then the short one, beside the image; else WorldFile). Mode 2: the given values. Any
// other mode: true with the results untouched.
bool Find_World_File(const std::string& ImageFile, const std::string& WorldFile, int Mode, bool AutoName,
                     double X_Min, double Y_Min, double X_Max, double Y_Max, double& Out_X_Min, double& Out_Y_Min,
                     double& Out_X_Max, double& Out_Y_Max);
