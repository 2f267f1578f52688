// Image georeferencing: calibration, rotation to north, clipping, saving and the image tools.

#include "coords/Image_Georeference.h"

#include "coords/World_Files.h"
#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/EnRasterTransforms.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

std::string F6(double v) { return Float_To_Text(v, 6); }
std::string F0(double v) { return Float_To_Text(v, 0); }
// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }
void Say(const std::string& line) { Current_Logger->Add(line); }

// Turns both ways a save can fail, a false result and an Exception, into one Exception that names
// the file. Save_Cut below reports the same failures by its result instead.
void Save_Rectified(const std::string& File, const QImage& Image)
{
    bool ok = false;
    try {
        ok = Save_Dib_To_File(File, Image, 80, ifTrueColor, tcNone, ifTrueColor, pf24bit);
    } catch (const Exception&) {
        ok = false;
    }
    if (!ok) throw Exception("Invalid file extension, unable to save rectified image to disk [" + File + "].");
}

// Right and Bottom are exclusive, so they may equal W and H. Empty and reversed rectangles are
// refused.
bool Rect_Fits(const TPixel_Rect& r, int W, int H)
{
    return r.Left >= 0 && r.Top >= 0 && r.Right <= W && r.Bottom <= H && r.Left < r.Right && r.Top < r.Bottom;
}

// QImage::copy accepts a rectangle that reaches outside the image and fills the excess, so the
// crop functions test theirs with Rect_Fits first.
QImage Cut(const QImage& Image, const TPixel_Rect& r)
{
    return Image.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// Saves like the rectified image; the result is the save's.
bool Save_Cut(const std::string& Target, const QImage& Image)
{
    try {
        return Save_Dib_To_File(Target, Image, 80, ifTrueColor, tcNone, ifTrueColor, pf24bit);
    } catch (const Exception& e) {
        Say("Error: " + std::string(e.what()));
        return false;
    }
}

}  // namespace

// Finds the affine map that carries the three Local points onto the three Global ones, solving for
// a, b, c and e by Cramer's rule on differences from point 0. If it fails, the coefficients keep
// their earlier values, so Local_To_Global must not be used after a false result.
bool TImage_Calibration::Solve_Calibration()
{
    Say("Calibrating (Local Coordinates): x1=" + F0(Local[0].X) + " y1=" + F0(Local[0].Y) + " x2=" + F0(Local[1].X) +
        " y2=" + F0(Local[1].Y) + " x3=" + F0(Local[2].X) + " y3=" + F0(Local[2].Y));
    Say("Calibrating (Global Coordinates): x1=" + F6(Global[0].X) + " y1=" + F6(Global[0].Y) + " x2=" +
        F6(Global[1].X) + " y2=" + F6(Global[1].Y) + " x3=" + F6(Global[2].X) + " y3=" + F6(Global[2].Y));
    const double x21 = Local[1].X - Local[0].X, y21 = Local[1].Y - Local[0].Y;
    const double x31 = Local[2].X - Local[0].X, y31 = Local[2].Y - Local[0].Y;
    // Twice the signed area of the local triangle. It is zero when the points lie on one line or
    // two of them coincide, and then no unique map exists.
    const double d = x21 * y31 - x31 * y21;
    if (d == 0) {
        Say("Error: Invalid calibration points.\nCheck your points and recalibrate.");
        return false;
    }
    const double X21 = Global[1].X - Global[0].X, X31 = Global[2].X - Global[0].X;
    const double Y21 = Global[1].Y - Global[0].Y, Y31 = Global[2].Y - Global[0].Y;
    // Example: local (0,0), (100,0), (0,100) and global (500,900), (700,900), (500,700) give d =
    // 10000, a = 2, b = 0, c = 0 and e = -2. The negative e reflects pixel rows counting downwards
    // while northings grow upwards.
    a = (X21 * y31 - X31 * y21) / d;
    b = (x21 * X31 - x31 * X21) / d;
    c = (Y21 * y31 - Y31 * y21) / d;
    e = (x21 * Y31 - x31 * Y21) / d;
    return true;
}

// Needs a successful Solve_Calibration first. With the coefficients 2, 0, 0, -2 and point 0 at
// (0,0) and (500,900), pixel (50,25) maps to (600,850).
xy_type TImage_Calibration::Local_To_Global(const xy_type& p) const
{
    const double dx = p.X - Local[0].X, dy = p.Y - Local[0].Y;
    return {a * dx + b * dy + Global[0].X, c * dx + e * dy + Global[0].Y};
}

// Calibrates the image from three point pairs, turns it north up, optionally clips it and saves
// it. It returns false only when the clipping area misses the image; a failure to load, calibrate,
// rotate or save throws. Report is appended to, and the corners receive the extent of the final
// image. They are set before clipping, so they also change when the result is false.
bool Georeference_Image(const std::string& Input_File, const std::string& Output_File, const xy_type Local[3],
                        const xy_type Global[3], bool Clip, double Clip_X_Min, double Clip_Y_Min, double Clip_X_Max,
                        double Clip_Y_Max, xy_type& Min_Corner, xy_type& Max_Corner, std::vector<std::string>& Report)
{
    Say("Georeferencing " + Input_File + " ...");
    Say("Loading " + Input_File + " ...");
    std::unique_ptr<QImage> image = Load_Image_File(Input_File);
    if (!image) throw Exception("Unable to load [" + Input_File + "] for georeferencing.");
    const int W = image->width(), H = image->height();
    Report.insert(Report.end(), {"Initial Image Dimensions:", "   X-Pixels ... " + std::to_string(W),
                                 "   Y-Pixels ... " + std::to_string(H), ""});
    TImage_Calibration cal;
    for (int i = 0; i < 3; ++i) {
        cal.Local[i] = Local[i];
        cal.Global[i] = Global[i];
    }
    if (!cal.Solve_Calibration()) throw Exception("Unable to calculate initial Slope/Intercept.");

    // The order matters: southwest, northwest, northeast, southeast, matching names, with pixel
    // row 0 at the top. The rotation below relies on entries 0 and 1 being the two ends of the
    // left edge.
    const xy_type pixel[4] = {{0, double(H - 1)}, {0, 0}, {double(W - 1), 0}, {double(W - 1), double(H - 1)}};
    const char* const names[4] = {"   Southwest Corner:", "   Northwest Corner:", "   Northeast Corner:",
                                  "   Southeast Corner:"};
    xy_type world[4];
    Report.push_back("Global Coordinates for Corners of Initial Image:");
    for (int i = 0; i < 4; ++i) {
        world[i] = cal.Local_To_Global(pixel[i]);
        Report.push_back(names[i]);
        Report.push_back("      X (Easting ) ... " + F6(world[i].X));
        Report.push_back("      Y (Northing) ... " + F6(world[i].Y));
    }
    Report.push_back("");
    // The azimuth of the left edge from bottom to top, which is 0 for an image that already has
    // north up.
    const double rotation = XY_Azimuth(world[0], world[1]);
    Report.insert(Report.end(), {"Initial Image Orientation = N" + Float_To_Text(rotation, 2), "",
                                 "Required Rotation = " + Float_To_Text(rotation, 2), ""});

    const xy_type centre{W / 2.0, H / 2.0};
    // This box around the turned corners serves the report only; the size of the real result is
    // decided by Rotate_Dib. The huge starting values guarantee that the first corner replaces
    // them.
    double x0 = 1e308, y0 = 1e308, x1 = -1e308, y1 = -1e308;
    for (const xy_type& p : pixel) {
        double az = 0, dist = 0;
        Azimuth_And_Distance_XY(centre, p, az, dist);
        xy_type moved{};
        Offset_XY_By_Azimuth(centre, az + rotation, dist, moved);
        x0 = std::min(x0, moved.X);
        x1 = std::max(x1, moved.X);
        y0 = std::min(y0, moved.Y);
        y1 = std::max(y1, moved.Y);
    }
    Report.insert(Report.end(), {"Size of Required Image that Encompasses Rotated Initial Image:",
                                 "   X-Pixels ... " + std::to_string(Round(std::fabs(x1 - x0))),
                                 "   Y-Pixels ... " + std::to_string(Round(std::fabs(y1 - y0))), ""});

    // The image's top points along the azimuth; turning it clockwise by that angle brings north up.
    std::unique_ptr<QImage> turned = Rotate_Dib(*image, -rotation, 1, 0x808080);
    if (!turned) throw Exception("Unable to rotate to north");
    // The upright image covers the smallest box around the four world corners, so its borders are
    // simply their extremes.
    double Xa = 1e308, Ya = 1e308, Xb = -1e308, Yb = -1e308;
    for (const xy_type& p : world) {
        Xa = std::min(Xa, p.X);
        Xb = std::max(Xb, p.X);
        Ya = std::min(Ya, p.Y);
        Yb = std::max(Yb, p.Y);
    }
    Report.insert(Report.end(), {"Global Coordinates for Corners of Rotated Image:",
                                 "   X-Minimum (Western Border ) .... " + F6(Xa),
                                 "   Y-Minimum (Southern Border) .... " + F6(Ya),
                                 "   X-Maximum (Eastern Border ) .... " + F6(Xb),
                                 "   Y-Maximum (Northern Border) .... " + F6(Yb), ""});
    Min_Corner = {Xa, Ya};
    Max_Corner = {Xb, Yb};
    QImage result = *turned;

    if (Clip) {
        const char* problem = nullptr;
        // Tests for a complete miss first, because the intersection formed below would otherwise
        // be reversed. A clipping area that ends west of Xa means that the image lies to its east.
        if (Clip_X_Max < Xa) problem = "Error: Image is to the east of the clipping area.";
        else if (Clip_X_Min > Xb) problem = "Error: Image is to the west of the clipping area.";
        else if (Clip_Y_Max < Ya) problem = "Error: Image is to the north of the clipping area.";
        else if (Clip_Y_Min > Yb) problem = "Error: Image is to the south of the clipping area.";
        if (problem) {
            Say(problem);
            return false;
        }
        // The part common to image and clipping area; a border that reaches beyond the image is
        // pulled back to it.
        const double cx0 = std::max(Clip_X_Min, Xa), cx1 = std::min(Clip_X_Max, Xb);
        const double cy0 = std::max(Clip_Y_Min, Ya), cy1 = std::min(Clip_Y_Max, Yb);
        const struct {
            double crop, clip;
            const char* text;
        } sides[] = {{cx0, Clip_X_Min, "Western border of cropping rectangle adjusted to "},
                     {cx1, Clip_X_Max, "Eastern border of cropping rectangle adjusted to "},
                     {cy0, Clip_Y_Min, "Southern border of cropping rectangle adjusted to "},
                     {cy1, Clip_Y_Max, "Northern border of cropping rectangle adjusted to "}};
        // Reports just the borders that were really moved, ignoring differences of up to 1e-7.
        for (const auto& s : sides)
            if (std::fabs(s.crop - s.clip) > 1e-7) Report.insert(Report.end(), {s.text + F6(s.crop), ""});
        const int Wt = result.width(), Ht = result.height();
        TPixel_Rect r;
        // World positions become pixels in proportion to the extent: with Wt = 1000 and X from 0
        // to 500, a west border at 100 falls on column 200.
        r.Left = Round(Wt * (cx0 - Xa) / (Xb - Xa));
        r.Right = Round(Wt * (cx1 - Xa) / (Xb - Xa));
        // Rows count down from the north, hence the subtraction: with Ht = 1000 and Y from 0 to
        // 500, a north border at 400 gives Top = 1000 - 800 = 200.
        r.Bottom = Ht - Round(Ht * (cy0 - Ya) / (Yb - Ya));
        r.Top = Ht - Round(Ht * (cy1 - Ya) / (Yb - Ya));
        result = Cut(result, r);
        // Ties the corners of the cut to the clipped extent and solves again. The determinant is
        // W2 * H2, so a result without width or height throws here, before anything is saved.
        TImage_Calibration check;
        const double W2 = result.width(), H2 = result.height();
        check.Local[0] = {0, H2};
        check.Local[1] = {W2, 0};
        check.Local[2] = {W2, H2};
        check.Global[0] = {cx0, cy0};
        check.Global[1] = {cx1, cy1};
        check.Global[2] = {cx1, cy0};
        if (!check.Solve_Calibration()) throw Exception("Failed to compute Slope/Intercept for Quality Check");
        Min_Corner = check.Local_To_Global({0, H2});
        Max_Corner = check.Local_To_Global({W2, 0});
    }

    // The image is saved before the world file is written, so an exception here leaves no world
    // file for an image that was not saved.
    Save_Rectified(Output_File, result);
    Report.insert(Report.end(), {"Final Dimensions:", "   X-Min (Western Border ) = " + F6(Min_Corner.X),
                                 "   Y-Min (Southern Border) = " + F6(Min_Corner.Y),
                                 "   X-Max (Eastern Border ) = " + F6(Max_Corner.X),
                                 "   Y-Max (Northern Border) = " + F6(Max_Corner.Y), ""});
    // Off unless the setting asks for it. If the world file can't be written, its line is missing
    // from the report but the function still returns true.
    if (Read_Opt_Bool("PIC_CALIBRATE", "CREATE_WORLD_FILE", false)) {
        std::string world_name;
        const Rectangle_Type extent =
            New_Rectangle(std::min(Min_Corner.X, Max_Corner.X), std::min(Min_Corner.Y, Max_Corner.Y),
                          std::max(Min_Corner.X, Max_Corner.X), std::max(Min_Corner.Y, Max_Corner.Y));
        if (Write_World_File_For_Extent(world_name, Output_File, Read_Opt_Bool("PIC_CALIBRATE", "ADD_W", false),
                                        result.width(), result.height(), extent))
            Report.push_back("World File: " + world_name);
    }
    return true;
}

// Cuts a pixel rectangle out of Source. Unlike Crop_To_Subsite, it also reports a failed load
// through the log and a false result instead of throwing.
bool Crop_Image_File(const std::string& Source, const std::string& Target, const TPixel_Rect& Rect)
{
    // Tested before loading, so that the source image can't be overwritten by its own crop.
    if (Same_Text(Source, Target)) {
        Say("Error: The cropped image must use a different filename from the source image.");
        return false;
    }
    std::unique_ptr<QImage> image = Load_Image_File(Source);
    if (!image) {
        Say("Error: Unable to load image (" + Source + ") for cropping.");
        return false;
    }
    if (!Rect_Fits(Rect, image->width(), image->height())) {
        Say("Error: The selected image crop rectangle is invalid.");
        return false;
    }
    return Save_Cut(Target, Cut(*image, Rect));
}

// Cuts the part of an image that covers a subsite, both given in world coordinates. An image that
// can't be loaded throws; a subsite that is not wholly inside the image is logged and gives false.
bool Crop_To_Subsite(const std::string& Image_File, const std::string& New_File, const xy_type& Image_Min,
                     const xy_type& Image_Max, const xy_type& Subsite_Min, const xy_type& Subsite_Max)
{
    Say("Cropping " + Image_File + " ...");
    Say("Loading " + Image_File + " ...");
    std::unique_ptr<QImage> image = Load_Image_File(Image_File);
    if (!image) throw Exception("Unable to load [" + Image_File + "] for Cropping.");
    const int W = image->width(), H = image->height();
    // World units per pixel. The test below turns away reversed, empty and non-finite extents
    // before anything is divided by these values.
    const double px = (Image_Max.X - Image_Min.X) / W, py = (Image_Max.Y - Image_Min.Y) / H;
    TPixel_Rect r;
    if (px > 0 && py > 0 && std::isfinite(px) && std::isfinite(py)) {
        // Values that are not finite or too large for an int become -1000000000. That puts any of
        // the four sides far outside the image, so Rect_Fits refuses the rectangle.
        const auto whole = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? Round(v) : -1000000000; };
        r.Left = whole((Subsite_Min.X - Image_Min.X) / px);
        // Measured inwards from the right edge: with W = 1000 over X from 0 to 500, a subsite from
        // 100 to 400 gives Left = 200 and Right = 1000 - 200 = 800. Bottom works the same way.
        r.Right = W - whole((Image_Max.X - Subsite_Max.X) / px);
        r.Top = whole((Image_Max.Y - Subsite_Max.Y) / py);
        r.Bottom = H - whole((Subsite_Min.Y - Image_Min.Y) / py);
    }
    // A subsite beside or beyond the image would cut outside it.
    if (!Rect_Fits(r, W, H)) {
        Say("Error: The selected image crop rectangle is invalid.");
        return false;
    }
    return Save_Cut(New_File, Cut(*image, r));
}

// Takes corners that fit the picture inside its margins and moves them outwards to fit the whole
// image. Corners 0 and 1 are the left side, 2 and 3 the right; 1 and 2 are the top. X and Y move
// along the section's direction, Z up or down. On failure the corners stay unchanged.
bool Apply_Image_Margins(const std::string& Image_File, xyz_type Corners[4], int Left, int Right, int Top,
                         int Bottom)
{
    int W = 0, H = 0;
    if (!Image_Size_Of_File(Image_File, W, H)) return false;
    const int inner_w = W - Left - Right, inner_h = H - Top - Bottom;
    // Besides refusing negative margins, this keeps the divisions by inner_w and inner_h below
    // valid.
    if (Left < 0 || Right < 0 || Top < 0 || Bottom < 0 || inner_w <= 0 || inner_h <= 0) {
        Say("Error: Image margins must leave a positive internal calibration rectangle.");
        return false;
    }
    const xy_type p1{Corners[0].X, Corners[0].Y}, p3{Corners[2].X, Corners[2].Y}, p4{Corners[3].X, Corners[3].Y};
    const double direction = XY_Azimuth(p1, p3);
    const double width = XY_Distance(p1, p4);
    // All scales are taken from the original corners, so they must be computed before the loops
    // below start moving them. The left side's height per pixel serves the right side too.
    const double per_pixel_z = (Corners[1].Z - Corners[0].Z) / inner_h;
    // Margins in world units: 100 pixels beside an inner width of 800 that spans 400 units make
    // 50.
    const double back = Left * width / inner_w, forward = Right * width / inner_w;
    for (int k : {0, 1}) {
        xy_type moved{};
        Offset_XY_By_Azimuth({Corners[k].X, Corners[k].Y}, direction + 180, back, moved);
        Corners[k].X = moved.X;
        Corners[k].Y = moved.Y;
    }
    for (int k : {2, 3}) {
        xy_type moved{};
        Offset_XY_By_Azimuth({Corners[k].X, Corners[k].Y}, direction, forward, moved);
        Corners[k].X = moved.X;
        Corners[k].Y = moved.Y;
    }
    // With 0.1 units per pixel, a top margin of 50 pixels raises the two upper corners by 5; the
    // bottom margin lowers the other two likewise.
    Corners[1].Z += Top * per_pixel_z;
    Corners[2].Z += Top * per_pixel_z;
    Corners[0].Z -= Bottom * per_pixel_z;
    Corners[3].Z -= Bottom * per_pixel_z;
    return true;
}

// Loads the whole image just to learn its size, so it costs as much as opening it. On failure both
// sizes are set to 0 and the error is reported here, which is why Apply_Image_Margins returns
// without a message of its own.
bool Image_Size_Of_File(const std::string& Image_File, int& Width, int& Height)
{
    std::unique_ptr<QImage> image = Load_Image_File(Image_File);
    if (!image) {
        Width = Height = 0;
        Devavu_Error(Extract_File_Name(Image_File) + " is not a valid bitmap image.", 0);
        return false;
    }
    Width = image->width();
    Height = image->height();
    return true;
}
