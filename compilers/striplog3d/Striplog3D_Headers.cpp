// The first items of a borehole's strip log: the collar image, the titles, the depth bar and the
// borehole axis.
#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/striplog3d/Striplog3D_Geometry.h"
#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

using namespace Striplog_3D;

// Stands an image upright on the collar. Each precondition that fails ends the method before
// anything is added to the scene; a missing or unreadable image file also logs a warning.
void TStriplog_3D_Compiler::Plot_Collar_Raster(TScene_Element* Group)
{
    if (!std::isfinite(collar_raster_size) || collar_raster_size <= 0) return;
    const TWormRec c = worm->Origin();
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !Inside_Clip_Box(c)) return;
    int n = collar_raster_symbol;
    // The borehole's own icon number replaces the general setting. A missing field or a null value
    // means no image, not a fallback to the setting.
    if (collar_raster_borehole) {
        const TField* icon = Location->FindField("GEIcon");
        if (!icon || icon->IsNull()) return;
        n = icon->AsInteger();
    }
    if (n <= 0) return;
    char number[16];
    // The number is padded to four digits, so 7 becomes 0007.bmp. The largest int needs ten
    // digits, and with the extension and the terminator that still fits in 16 bytes.
    std::snprintf(number, sizeof number, "%.4d.bmp", n);
    std::string folder = DNA ? DNA->Raster_Symbols_Folder : std::string();
    // The slash is added only to a folder that is not empty; otherwise the name would turn into a
    // path from the root directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string file = folder + number;
    if (!std::filesystem::exists(file)) {
        Current_Logger->Add("Warning: Collar raster symbol not found: " + file);
        return;
    }
    double height = 0;
    TColor transparent = 0;
    // An exception while loading is turned into a warning, so a bad image file does not stop the
    // rest of the log.
    try {
        const std::unique_ptr<QImage> image = Load_Image_File(file);
        if (!image || image->isNull()) {
            Current_Logger->Add("Warning: Unable to read collar raster symbol: " + file);
            return;
        }
        if (image->width() <= 0 || image->height() <= 0) return;
        // The size setting is the width, and the height keeps the image's proportions: size 20
        // with 64 by 32 pixels gives 10.
        height = collar_raster_size * image->height() / image->width();
        // The colour of the top left pixel is taken as the background to make transparent. The
        // mask drops the alpha byte before the conversion.
        transparent = RGB_To_ColorRef(static_cast<int>(image->pixel(0, 0) & 0xFFFFFF));
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Unable to read collar raster symbol: ") + e.what());
        return;
    }
    Zb3D->Billboard(Group, "Collar Raster Symbol", file, true, transparent, collar_raster_size,
                    {c.x, c.y, c.z + height}, {c.x, c.y, c.z}, 100);
}

// Position 0 puts the title at the top, 2 at the base and 1 at both. The font is a local copy, so
// taking the borehole's colour does not alter title_font.
void TStriplog_3D_Compiler::Plot_Titles(TScene_Element* Group)
{
    const std::string title = dmf->GetBoreholeTitle(worm->BhId(), title_fields, " ");
    Font3d font = title_font;
    if (title_symbol_color) font.color = static_cast<TColor>(Location->FieldByName("Color").AsInteger());
    const double v = title_auto_offset ? vertical_diagonal * 0.01 : title_vertical_offset;
    // Only x and y are tested, because the vertical offset may rightly lift a title above the box
    // or drop it below.
    const auto outside_xy = [this](const TWormRec& p) {
        return clip && (p.x < clip_x_min || p.x > clip_x_max || p.y < clip_y_min || p.y > clip_y_max);
    };
    if (title_position == 0 || title_position == 1) {
        TWormRec p;
        if (!Find_Top_Point(p)) return;
        // With clipping on, the drop from ProjectZ to the point found is used as the depth along
        // the path: 100 and 80 give 20. Without clipping the title starts from depth 0.
        const double depth = clip ? std::fabs(Location->FieldByName("ProjectZ").AsFloat() - p.z) : 0;
        p = worm->Depth_To_XYZ(depth);
        p.z += v;
        if (outside_xy(p)) return;
        if (!title.empty()) Zb3D->Lab(Group, To_XYZ(p), To_XYZ(p), title, font, true, title_angle);
    }
    if (title_position == 1 || title_position == 2) {
        TWormRec p = worm->Depth_To_XYZ(worm->TD());
        p.z -= v;
        if (outside_xy(p) || title.empty()) return;
        Zb3D->Lab(Group, To_XYZ(p), To_XYZ(p), title, font, true, title_angle);
    }
}

// Draws the path itself, with no sideways offset, either as a thin line or as cylinders whose
// radius comes from one of two settings.
void TStriplog_3D_Compiler::Plot_Log_Axis(TScene_Element* Group)
{
    const TColor color =
        axis_color_style == 1 ? static_cast<TColor>(Location->FieldByName("Color").AsInteger()) : axis_color;
    if (axis_polyline) {
        LType line{};
        line.SetLine(color, axis_thickness, psSolid, 0);
        Plot_Path_Polyline(Zb3D->group(Group, "Axis"), line, 0, 0);
        return;
    }
    Plot_Path_Cylinders(Group, "Axis", color, axis_radius_style == 1 ? axis_radius_in_map_units : axis_radius);
}

namespace {

// The factor of the depth labels: the other length unit with convert_z on.
double Label_Factor(bool Convert)
{
    if (!Convert) return 1;
    // Feet per metre when the project's output unit is metres, otherwise metres per foot. The
    // pointer test comes first, so without a project the second factor applies.
    return Project && Project->OutZUnits() == Linear_Meters ? 3.2808399 : 0.3048;
}

}  // namespace

// Settles the tick spacings in label units before any tick is drawn, and stores them in the
// members minor_depth_spacing and major_depth_spacing. Minor ticks come first, then the thicker,
// labelled major ones.
void TStriplog_3D_Compiler::Plot_Depth_Bar(TScene_Element* Group)
{
    Plot_Column_Decorations(Group, depthbar, false, false);
    const double f = Label_Factor(convert_z);
    const double L = worm->TD() * f;
    if (depth_labels_automatic) {
        Nice_Tick_Intervals(0, L, 40, minor_depth_spacing, major_depth_spacing);
    } else {
        major_depth_spacing = depth_labels_interval;
        // Five minor steps make one major step, so an interval of 10 gives minor ticks every 2.
        minor_depth_spacing = depth_labels_interval / 5;
    }
    TScene_Element* bar = Zb3D->group(Group, "Depth Bar");
    LType black{};
    black.SetLine(0, 1, psSolid, 0);
    // The bar's line runs where the right ends of the major ticks will be, so those ticks touch
    // it.
    Plot_Path_Polyline(bar, black, depthbar.offset_direction, depthbar.offset_distance + major_tick_right);
    Plot_Depth_Ticks(bar, minor_tick_left, minor_tick_right, minor_depth_spacing, 1, false);
    Plot_Depth_Ticks(bar, major_tick_left, major_tick_right, major_depth_spacing, 2, true);
}

// Ticks are spaced in label units and divided by f to find their place on the path. With metres
// labelled in feet, the tick at 50 sits at a depth of about 15.24.
void TStriplog_3D_Compiler::Plot_Depth_Ticks(TScene_Element* Group, double a, double b, double s, int Width,
                                             bool With_Labels)
{
    const double f = Label_Factor(convert_z);
    const double L = worm->TD() * f;
    // A spacing that is not positive gives the one tick at the collar.
    std::vector<double> values;
    // Adding s repeatedly gathers rounding error, and the small tolerance keeps a last tick that
    // should fall exactly on the total depth.
    for (double t = 0; t <= L + 1e-9 * std::max(1.0, L); t += s) {
        values.push_back(t);
        // Without this exit a spacing of zero or less would never pass L and the loop would not
        // end.
        if (s <= 0) break;
    }
    const double dir = depthbar.offset_direction, dist = depthbar.offset_distance;
    TScene_Element* ticks = Zb3D->Lines_Start(Group, "Ticks", 0, Width, psSolid);
    for (double t : values) {
        const TWormRec p = worm->Depth_To_XYZ(t / f);
        // The test is on the path point, not on the offset tick. The label loop repeats it
        // unchanged, so a label appears exactly where its tick was drawn.
        if (clip && !Inside_Clip_Box(p)) continue;
        Zb3D->lines_add(ticks, To_XYZ(Move_Horizontally(p, dist + a, dir)),
                        To_XYZ(Move_Horizontally(p, dist + b, dir)));
    }
    if (!With_Labels) return;
    TScene_Element* labels = Zb3D->labs_start(Group, "Depth Labels", depth_labels_font, false, 0, depthbar.vert_offset);
    for (double t : values) {
        const TWormRec p = worm->Depth_To_XYZ(t / f);
        if (clip && !Inside_Clip_Box(p)) continue;
        const xyz_type q = To_XYZ(Move_Horizontally(p, dist + a + depth_labels_offset, dir));
        Zb3D->labs_add(labels, Float_To_Text(t, 0), q, q);
    }
}
