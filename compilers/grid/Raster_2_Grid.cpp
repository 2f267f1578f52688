/*
 * Turns the colours of a picture into the nodes of a grid laid over the project area. The
 * constructor reads most options, Process checks the file names and turns exceptions into log
 * lines, and Process_Steps does the work. It places the picture in map coordinates first, so one
 * that does not cover the project is refused before it is decoded. The pixels then pass through
 * crop, resample, the optional range scan and the node loop, and each step relies on the size the
 * step before left. The grid is saved only at the very end, so an earlier exit writes nothing.
 */
#include "compilers/grid/Raster_2_Grid.h"

#include "compilers/grid/Grid_Import.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordSettingsKeys.h"
#include "coords/World_Files.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TypeDefs.h"
#include "database/Bmap.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const std::string Section = "GRID_IMPORT";
constexpr double Tolerance = 0.001;

void Log(const std::string& Line) { Current_Logger->Add(Line); }

// Three decimals match Tolerance, so an overlap that fails by little more than 0.001 can still be
// seen in the two logged lines.
std::string Extent_Line(const char* What, double X0, double Y0, double X1, double Y1)
{
    char line[200];
    std::snprintf(line, sizeof line, "%s - X Min: %.3f, Y Min: %.3f, X Max: %.3f, Y Max: %.3f", What, X0, Y0, X1, Y1);
    return line;
}

// Whole pixels, halves to even.
int Round_Pixels(double V) { return static_cast<int>(std::nearbyint(V)); }

}  // namespace

// DEFAULT_Z counts only with REAL_VALUE on; otherwise the default is the null value -1e27. The
// placement keys and the picture's units are not read here but in Process_Steps.
TRaster_2_Grid_Compiler::TRaster_2_Grid_Compiler()
    : Input_File_Name(Read_Opt_Filename(Section, "INPUT_FILE", "")),
      Output_File_Name(Read_Opt_Filename(Section, "OUTPUT_GRID", "")),
      Bitmap_Location_Method(Read_Opt_Int(Section, "LOCATION_METHOD", 0)),
      bitmap_normalize(Read_Opt_Bool(Section, "BITMAP_NORMALIZE", false)),
      bitmap_normal_min(Read_Opt_Float(Section, "BITMAP_NORMALIZE_MIN", 0)),
      bitmap_normal_max(Read_Opt_Float(Section, "BITMAP_NORMALIZE_MAX", 0)),
      Default_Z(Read_Opt_Bool(Section, "REAL_VALUE", false) ? Read_Opt_Float(Section, "DEFAULT_Z", 0) : -1e27)
{
}

void TRaster_2_Grid_Compiler::Import_Progress(int PercentProgress) { Current_Logger->Percent(PercentProgress, 100); }

bool TRaster_2_Grid_Compiler::Process()
{
    Log(Format_Args("Converting %s (bitmap) to %s (grid model) ...",
                    {Extract_File_Name(Input_File_Name), Extract_File_Name(Output_File_Name)}));
    if (!Locate_Input_File_Logged(Input_File_Name, "raster-to-grid image file")) {
        Log("Error: Unable to locate raster-to-grid image file (" + Input_File_Name + ").");
        return false;
    }
    if (Output_File_Name.empty()) {
        Log("Error: No output file specified.");
        return false;
    }
    // Texts thrown by Process_Steps itself already begin with "Error:", so only the conversion
    // errors get that prefix here.
    try {
        return Process_Steps();
    } catch (const EConvertError& e) {
        Log(std::string("Error: ") + e.what());
    } catch (const std::exception& e) {
        Log(e.what());
    }
    return false;
}

bool TRaster_2_Grid_Compiler::Process_Steps()
{
    if (!Project) return false;
    auto grid = std::make_unique<TVN_Grid>();
    const TUnitz picture_units = Read_Unitz_From_Settings(Section, "");
    const std::string world = Read_Opt_Filename(Section, "WORLD_FILE", "");
    const bool auto_world = Read_Opt_Bool(Section, "AUTO_WORLD", false);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The corners come back as lower left (x0, y0) and upper right (x1, y1); the enclosure test
    // and the pixel sizes below depend on that order.
    if (!Find_World_File(Input_File_Name, world, Bitmap_Location_Method, auto_world, Read_Opt_Float(Section, "X_MIN", 0),
                         Read_Opt_Float(Section, "Y_MIN", 0), Read_Opt_Float(Section, "X_MAX", 0),
                         Read_Opt_Float(Section, "Y_MAX", 0), x0, y0, x1, y1))
        return false;
    // Method 0 uses the project's own extent, which needs no conversion. For the others only two
    // opposite corners are converted, and the picture is taken as the upright box between them.
    if (Bitmap_Location_Method == 1 || Bitmap_Location_Method == 2) {
        Project->SetCCOutDatFromProject();
        Global_Coordinate_Converter->InDat = picture_units;
        std::vector<xy_type> corners{{x0, y0}, {x1, y1}};
        std::string message;
        if (!Reproject_XY_Points(corners, message)) {
            Log("Warning: " + message);
            return false;
        }
        x0 = corners[0].X, y0 = corners[0].Y, x1 = corners[1].X, y1 = corners[1].Y;
    }
    const TDim& px = Project->X;
    const TDim& py = Project->Y;
    // With a project minimum of 1000, a picture starting at 1000.0005 passes and one starting at
    // 1000.002 is refused.
    if (x0 > px.Min + Tolerance || y0 > py.Min + Tolerance || x1 < px.Max - Tolerance || y1 < py.Max - Tolerance) {
        Log(Extent_Line("Image Dimensions  ", x0, y0, x1, y1));
        Log(Extent_Line("Project Dimensions", px.Min, py.Min, px.Max, py.Max));
        Log("Warning: Image does not enclose project; raster-to-grid conversion skipped.");
        return false;
    }

    Current_Logger->Percent(0, 100);
    Log("Loading the image " + Input_File_Name + " ...");
    std::unique_ptr<QImage> picture = Load_Image_File(Input_File_Name);
    if (!picture) return false;
    const int width = picture->width(), height = picture->height();
    if (width < 1 || height < 1) {
        Log("Error: Image dimensions are invalid for raster-to-grid input \"" + Input_File_Name + "\" (width=" +
            std::to_string(width) + ", height=" + std::to_string(height) + ").");
        return false;
    }

    Log("Cropping the image ");
    // Map units per pixel. With 2 units per pixel, a project edge 101 units inside the picture
    // gives 50.5 and cuts 50 pixels, while 103 units gives 51.5 and cuts 52.
    const double pw = (x1 - x0) / width, ph = (y1 - y0) / height;
    // The enclosure tolerance may leave a margin of a hair below 0: no pixel to cut.
    const int left = std::max(0, Round_Pixels((px.Min - x0) / pw)), right = std::max(0, Round_Pixels((x1 - px.Max) / pw));
    // Picture rows count downwards, so the top margin is measured from y1 and later serves as the
    // first row of the copy.
    const int bottom = std::max(0, Round_Pixels((py.Min - y0) / ph)), top = std::max(0, Round_Pixels((y1 - py.Max) / ph));
    // Happens when the project is small against a pixel. For a picture from 0 to 30 in 3 pixels
    // and a project from 6 to 8, left is 1 and right is 2, which leaves no column.
    if (left + right >= width || top + bottom >= height) {
        Log("Error: Image dimensions are invalid for raster-to-grid input \"" + Input_File_Name + "\" (width=" +
            std::to_string(width - left - right) + ", height=" + std::to_string(height - top - bottom) + ").");
        return false;
    }
    QImage image = picture->copy(left, top, width - right - left, height - bottom - top);
    // The copy holds its own pixels, so the full picture can go before resampling needs more
    // memory.
    picture.reset();
    Import_Progress(100);

    Log("Resampling the image ");
    const int nx = px.Nodes, ny = py.Nodes;
    // A null image here means that the crop could not be made; the exception ends up as a log line
    // in Process.
    if (nx < 1 || ny < 1 || image.isNull()) {
        char reason[96];
        std::snprintf(reason, sizeof reason, " - output width=%d height=%d", nx, ny);
        throw Exception("Error: The image cannot be resampled" + std::string(reason));
    }
    // The cubic blurs even at the same size: a picture of the node counts is taken as it is.
    if (image.width() != nx || image.height() != ny) {
        image = Resample_Cubic(image, nx, ny);
        if (image.isNull()) {
            char reason[96];
            std::snprintf(reason, sizeof reason, " - output width=%d height=%d", nx, ny);
            throw Exception("Error: Not enough memory to resample the image" + std::string(reason));
        }
    }
    Import_Progress(100);

    const TVN_Units out_z = Project->OutZUnits();
    // The mask drops the alpha byte. A pixel with red 1, green 2 and blue 0 gives 513 before the
    // unit conversion.
    const auto value = [&](int C, int R) {
        const int rgb = static_cast<int>(image.pixel(C, R) & 0xFFFFFFu);
        return Convert_Units_Value(static_cast<double>(RGB_To_ColorRef(rgb)), picture_units.Z_Units, out_z);
    };
    double v_min = 0, source_range = 0, target_range = 0;
    if (bitmap_normalize) {
        Log("Scanning image to compute z-range ...");
        double lo = 0, hi = 0;
        for (int r = 0; r < image.height(); ++r) {
            for (int c = 0; c < image.width(); ++c) {
                const double v = static_cast<double>(RGB_To_ColorRef(static_cast<int>(image.pixel(c, r) & 0xFFFFFFu)));
                if ((r == 0 && c == 0) || v < lo) lo = v;
                if ((r == 0 && c == 0) || v > hi) hi = v;
            }
            Current_Logger->Percent(r + 1, image.height());
        }
        // The scan compares raw colour numbers and converts just the two extremes. Taking the
        // smaller one and the absolute difference keeps the range right even if the conversion
        // reverses the order.
        lo = Convert_Units_Value(lo, picture_units.Z_Units, out_z);
        hi = Convert_Units_Value(hi, picture_units.Z_Units, out_z);
        v_min = std::min(lo, hi);
        source_range = std::fabs(hi - lo);
        target_range = std::fabs(bitmap_normal_max - bitmap_normal_min);
        // A picture of one colour has no source range, and the node loop would divide by zero.
        if (source_range <= 1e-7 || target_range <= 1e-7) {
            Log("Error: Raster normalization range is invalid for \"" + Input_File_Name + "\" (source range=" +
                Float_To_Text(source_range, 6) + ", target range=" + Float_To_Text(target_range, 6) + ").");
            return false;
        }
    }

    grid->Set_Dimensions_And_Allocate_Grid_Memory(px.Min, px.Spacing, nx, py.Min, py.Spacing, ny);
    // The product is formed in 64 bits so that large node counts cannot overflow. A refusal leaves
    // before a node is filled.
    if (!Go_On_With_Large_Grid(static_cast<std::int64_t>(nx) * ny)) return false;
    grid->Initialize(Default_Z);
    Log("Converting pixels ...");
    bool first = true;
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c < nx; ++c) {
            // Grid row 0 is the southern one and picture row 0 the top one: with 100 rows, grid
            // row 0 reads picture row 99.
            double v = value(c, ny - 1 - r);
            // With a minimum of 10, a maximum of 60, v_min 0 and a source range of 200, the value
            // 50 becomes 10 + 50 / 200 * 50 = 22.5.
            if (bitmap_normalize) v = bitmap_normal_min + (v - v_min) / source_range * target_range;
            grid->Save_Node(c, r, v);
            // Written this way the test also skips NaN, so neither nulls nor NaN reach the grid's
            // Z range.
            if (!(v >= No_Data_Limit)) continue;
            if (first || v < grid->Z_Min) grid->Z_Min = v;
            if (first || v > grid->Z_Max) grid->Z_Max = v;
            first = false;
        }
        Current_Logger->Percent(r + 1, ny);
    }
    Current_Logger->Hides();
    return Save_Grid_Logged(grid.get(), Output_File_Name, "raster-to-grid output", nullptr, true);
}
