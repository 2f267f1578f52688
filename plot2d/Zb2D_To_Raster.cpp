// The RASTER_EXPORT command: options, the rasteriser hook, the export and the world file.

#include "plot2d/Zb2D_To_Raster.h"

#include "coords/World_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "plot2d/Raster_Export.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The function-local static is built on first use, so a rasteriser can be installed during another
// file's static initialisation without depending on the order of those files. Installing and
// calling both go through this one instance.
TDiagram_Rasteriser& Rasteriser()
{
    static TDiagram_Rasteriser r;
    return r;
}

}  // namespace

TDiagram_Rasteriser Set_Diagram_Rasteriser(TDiagram_Rasteriser Rasteriser_)
{
    // A moved-from std::function has an unspecified value, so the slot must be assigned right
    // after the move. Passing an empty function uninstalls the rasteriser, and Diagram_To_Dib then
    // fails again with its error line.
    TDiagram_Rasteriser old = std::move(Rasteriser());
    Rasteriser() = std::move(Rasteriser_);
    return old;
}

bool Diagram_To_Dib(const TDiagram_Raster_Options& Options, TDiagram_Raster_Result& Result)
{
    if (!Rasteriser()) {
        Current_Logger->Add("Error: the diagram rasteriser is not built yet");
        return false;
    }
    return Rasteriser()(Options, Result);
}

void Raster_Size_For_Options(const TDiagram_Raster_Options& o, double W, double H, int& Columns, int& Rows,
                             double& VertExag)
{
    // Margin is a percentage added on both sides, hence the factor 2: a margin of 5 gives 1.1.
    const double grow = 1 + 2 * o.Margin / 100.0;
    if (o.Sizing_Method == 3) {
        VertExag = 1;
        // The exaggeration is how much more the height must shrink than the width to fit the box,
        // and never less than 1. A diagram 1000 x 800 in a box 800 wide and 400 high gives (800 /
        // 400) / (1000 / 800) = 1.6. A zero width or box side would divide by zero, so it leaves
        // 1.
        if (W > 0 && o.WH_Height > 0 && o.WH_Width > 0)
            VertExag = std::max(1.0, (H / o.WH_Height) / (W / o.WH_Width));
        Columns = static_cast<int>(std::lround(o.WH_Width * grow));
        Rows = static_cast<int>(std::lround(o.WH_Height * grow));
        return;
    }
    VertExag = o.Vertical_Exaggeration;
    Columns = static_cast<int>(std::lround(o.Width_In_Pixels * grow));
    // With 1000 pixels, H / W = 0.5, an exaggeration of 2 and a margin of 5, both Columns and Rows
    // come to 1100. A diagram without width gives 0 rows instead of a division by zero, and so
    // does an exaggeration of 0.
    Rows = W > 0 ? static_cast<int>(std::lround(o.Width_In_Pixels * (H / W) * VertExag * grow)) : 0;
}

TZb2D_To_Raster_Compiler::TZb2D_To_Raster_Compiler()
{
    const std::string& s = fRoot;
    Input_File_Name = Read_Opt_Filename(s, "INPUT_FILE", "");
    // Indexed by OUTPUT_FORMAT, so the order of the entries matters: format 2 (PNG) gives 6, the
    // value Process tests for transparency.
    static const std::uint8_t codes[] = {1, 4, 6, 8, 10};
    const int format = Read_Opt_Int(s, "OUTPUT_FORMAT", 0);
    RasterStyle = format >= 0 && format <= 4 ? codes[format] : 0;
    PNG_Transparent = Read_Opt_Bool(s, "PNG_TRANSPARENT", false);
    PNG_Transparent_Color = Read_Opt_Color(s, "PNG_TRANSPARENT_COLOR", 0);
    Sizing_Method = Read_Opt_Int(s, "SIZING_METHOD", 0);
    Width_In_Pixels = Read_Opt_Int(s, "WIDTH_IN_PIXELS", 0);
    WH_Height = Read_Opt_Int(s, "WH_HEIGHT_IN_PIXELS", 0);
    WH_Width = Read_Opt_Int(s, "WH_WIDTH_IN_PIXELS", 0);
    // A resolution of 0 would make every later inch or centimetre size meaningless.
    Resolution = Read_Opt_Int(s, "RESOLUTION", 96);
    if (Resolution <= 0) Resolution = 96;
    Resolution_Units = Read_Opt_Int(s, "RESOLUTION_UNITS", 0);
    Scale = Read_Opt_Float(s, "SCALE", 0);
    Vertical_Exaggeration = Read_Opt_Float(s, "VERTICAL_EXAGGERATION", 0);
    Margin = Read_Opt_Int(s, "MARGIN", 0);
    Line_Width_Adjustment = Read_Opt_Int(s, "LINE_WIDTH", 0);
    Pattern_Scaling_Method = Read_Opt_Int(s, "AUTO_PATTERN_SCALING", 0);
    Pattern_Horizontal_Scaler = Read_Opt_Float(s, "HPAT_SCALER", 0);
    Pattern_Vertical_Scaler = Read_Opt_Float(s, "VPAT_SCALER", 0);
    Make_World_File = Read_Opt_Bool(s, "CREATE_WORLD_FILE", false);
    World_File_Append_W = Read_Opt_Bool(s, "WORLD_FILE_APPEND_W", false);
    Display_Output = Read_Opt_Bool(s, "DISPLAY_OUTPUT", false);
}

bool TZb2D_To_Raster_Compiler::Export_Raster(const QImage& Image, std::string& FileName)
{
    FileName.clear();
    TRaster_Exporter_Ref exporter = Create_Raster_Exporter(RasterStyle, fRoot, "");
    if (!exporter) return false;
    const bool ok = exporter->ExportGraphic(Image);
    // The name is taken after the export and also when it failed; only a missing exporter leaves
    // it empty. Process derives the world file from this name.
    FileName = exporter->GetFileName();
    return ok;
}

bool TZb2D_To_Raster_Compiler::Process()
{
    World_File_Name.clear();
    TDiagram_Raster_Options o;
    o.Input_File_Name = Input_File_Name;
    // Transparency is passed on for PNG output only, whatever the option says for other formats.
    o.Transparent = RasterStyle == 6 && PNG_Transparent;
    o.Transparent_Color = PNG_Transparent_Color;
    o.Margin = Margin;
    o.Resolution = Resolution;
    o.Resolution_Units = Resolution_Units;
    o.Sizing_Method = Sizing_Method;
    o.WH_Height = WH_Height;
    o.WH_Width = WH_Width;
    o.Width_In_Pixels = Width_In_Pixels;
    o.Scale = Scale;
    o.Vertical_Exaggeration = Vertical_Exaggeration;
    o.Line_Width_Adjustment = Line_Width_Adjustment;
    o.Pattern_Scaling_Method = Pattern_Scaling_Method;
    o.Pattern_Horizontal_Scaler = Pattern_Horizontal_Scaler;
    o.Pattern_Vertical_Scaler = Pattern_Vertical_Scaler;
    TDiagram_Raster_Result r;
    if (!Diagram_To_Dib(o, r)) return false;
    std::string written;
    const bool ok = Export_Raster(r.Image, written);
    // A world file that cannot be written is only a warning: the image exists, so the result stays
    // true. The name is cleared after the message has used it, so that World_File_Name never
    // points to a file that was not completed.
    if (ok && Make_World_File &&
        !Write_World_File_For_Extent(World_File_Name, written, World_File_Append_W, r.Image.width(), r.Image.height(),
                                     r.Bounds)) {
        Current_Logger->Add("Warning: Unable to write the world file " + World_File_Name);
        World_File_Name.clear();
    }
    if (ok && Display_Output) Open_Hyperlink(written);
    return ok;
}

bool Run_Zb2D_To_Raster()
{
    TZb2D_To_Raster_Compiler compiler;
    try {
        // An Exception raised while rendering or exporting ends here as a log line and a false
        // result, the same answer the caller gets from an ordinary failure.
        return compiler.Process();
    } catch (const Exception& e) {
        Current_Logger->Add("Error: " + std::string(e.what()));
        return false;
    }
}
