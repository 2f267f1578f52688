#pragma once
// Image georeferencing: from three pixel positions and their project coordinates an affine
// transform is solved, the image is turned north-up, optionally cropped to a clipping rectangle,
// saved, given a world file (PIC_CALIBRATE CREATE_WORLD_FILE, ADD_W) and described line by line
// in a report. Beside it the smaller image tools: the pixel-rectangle crop, the crop of a project
// image to a subsite's extent, the margins of a vertical image panel and the image-size test.
//
// Pixel rows count downward from 0 at the top. Messages the user can act on (a clip rectangle
// beside the image, a crop rectangle outside it) go to the progress window and answer false;
// broken input (unreadable image, collinear points, failed rotation, unsavable output) raises
// Exception. World files are written with '.' whatever the locale. Main thread only.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TImage_Calibration {
public:
    // Reports both point sets; false with "Error: Invalid calibration points." when the three
    // local points are collinear.
    bool Solve_Calibration();
    // X = a (x - x1) + b (y - y1) + X1, Y = c (x - x1) + e (y - y1) + Y1.
    xy_type Local_To_Global(const xy_type& Pixel) const;

    xy_type Local[3]{};
    xy_type Global[3]{};
    double a = 0, b = 0, c = 0, e = 0;
};

// The whole rectification; Min_Corner and Max_Corner are the final bounds of the saved image.
// The report built so far is kept also when it fails.
bool Georeference_Image(const std::string& Input_File, const std::string& Output_File, const xy_type Local[3],
                        const xy_type Global[3], bool Clip, double Clip_X_Min, double Clip_Y_Min, double Clip_X_Max,
                        double Clip_Y_Max, xy_type& Min_Corner, xy_type& Max_Corner, std::vector<std::string>& Report);

// Left, top inclusive; right, bottom exclusive.
struct TPixel_Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

bool Crop_Image_File(const std::string& Source, const std::string& Target, const TPixel_Rect& Rect);
// The subsite's part of a project image; a subsite rectangle that does not lie inside the image
// is refused like a bad crop rectangle.
bool Crop_To_Subsite(const std::string& Image_File, const std::string& New_File, const xy_type& Image_Min,
                     const xy_type& Image_Max, const xy_type& Subsite_Min, const xy_type& Subsite_Max);
// Corners: bottom-left, top-left, top-right, bottom-right of the calibration rectangle inside
// the image; widened in place by the margins (pixels outside that rectangle).
bool Apply_Image_Margins(const std::string& Image_File, xyz_type Corners[4], int Left, int Right, int Top,
                         int Bottom);
bool Image_Size_Of_File(const std::string& Image_File, int& Width, int& Height);
