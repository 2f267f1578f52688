#include "compilers/sections/Strip_Map_Compiler.h"

#include "compilers/sections/Log_Info.h"
#include "coords/Image_Georeference.h"
#include "coords/World_Files.h"
#include "core/EnRasterTools.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Int_Rect.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "plot2d/Diagram.h"
#include "plot2d/Diagram_Annotation.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

void Remove_Quietly(const std::string& File)
{
    if (File.empty()) return;
    std::error_code ec;
    std::filesystem::remove(File, ec);
}

// Deletes the file when the scope ends, however it ends.
struct TFile_Remover {
    std::string File;
    ~TFile_Remover() { Remove_Quietly(File); }
};

xy_type Along(const xy_type& P, double Azimuth, double Distance)
{
    double x = 0, y = 0;
    Offset_By_Azimuth(P.X, P.Y, Azimuth, Distance, x, y);
    return New_XY(x, y);
}

// The log-information lines from a cursor; Number and Integer answer false past the end or on
// text that is no number.

}  // namespace

xy_type Strip_Position(const xy_type& S, const xy_type& E, const xy_type& P)
{
    double fx = P.X, fy = P.Y;
    Perpendicular_Foot(S.X, S.Y, E.X, E.Y, P.X, P.Y, fx, fy);
    const double x = Distance_2D(S.X, S.Y, fx, fy);
    double y = Distance_2D(P.X, P.Y, fx, fy);
    // An azimuth comparison would miss the right side where bearing + 90 wraps past 360.
    const double cross = (E.X - S.X) * (P.Y - S.Y) - (E.Y - S.Y) * (P.X - S.X);
    if (cross < 0) y = -y;
    return New_XY(x, y);
}

void Strip_Image_Control_Points(const xy_type& S, const xy_type& E, double lo, double hi, const xy_type& Image_Min,
                                const xy_type& Image_Max, int W, int H, xy_type Pixels[3], xy_type Targets[3])
{
    const double az = Azimuth_Between(S.X, S.Y, E.X, E.Y);
    const double len = Distance_2D(S.X, S.Y, E.X, E.Y);
    const xy_type A = Along(S, az + 90, lo);
    const xy_type C = Along(E, az - 90, hi);
    const xy_type D = Along(E, az + 90, lo);
    auto pixel = [&](const xy_type& p) {
        return New_XY(W * (p.X - Image_Min.X) / (Image_Max.X - Image_Min.X),
                      H - H * (p.Y - Image_Min.Y) / (Image_Max.Y - Image_Min.Y));
    };
    Pixels[0] = pixel(A);
    Pixels[1] = pixel(C);
    Pixels[2] = pixel(D);
    Targets[0] = New_XY(0, -lo);
    Targets[1] = New_XY(len, hi);
    Targets[2] = New_XY(len, -lo);
}

TStrip_Map_Compiler::TStrip_Map_Compiler()
{
    const char* M = "STRIPMAP";
    ve = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0);
    if (!(ve > 0)) ve = 1;
    plot_map_above_profile = Read_Opt_Bool(M, "PLOT_ABOVE_PROFILE", false);
    gap_height = Read_Opt_Float(M, "GAP_HEIGHT", 0) / ve;
    profile_ltype = Read_Opt_LType(M, "PROFILE_LTYPE");
    log_ltype = Read_Opt_LType(M, "LOG_LTYPE");
    border_ltype = Read_Opt_LType(M, "BORDER_LTYPE");
    symbol_size = Read_Opt_Float(M, "SYMBOL_SIZE", 0);
    include_log_ids = Read_Opt_Bool(M, "INCLUDE_LOG_IDS", false);
    log_id_font = Read_Opt_Font2d(M, "LOG_ID_FONT");
    Log_ID_Opaque_Background = Read_Opt_Bool(M, "LOG_ID_OPAQUE_BACKGROUND", false);
    Log_ID_Background_Color = Read_Opt_Color(M, "LOG_ID_BACKGROUND_COLOR", 0);
    log_id_x_offset = Read_Opt_Float(M, "LOG_ID_X_OFFSET", 0);
    log_id_y_offset = Read_Opt_Float(M, "LOG_ID_Y_OFFSET", 0);
    plot_distance_labels = Read_Opt_Bool(M, "PLOT_DISTANCE_LABELS", false);
    distance_label_size = Read_Opt_Float(M, "DISTANCE_LABEL_SIZE", 0) * ve;
    tick_length = Read_Opt_Float(M, "TICK_LENGTH", 0) * ve;
    auto_increments = Read_Opt_Bool(M, "AUTO_INCREMENTS", false);
    labeling_increments = Read_Opt_Float(M, "LABELING_INCREMENTS", 0);
    tick_increments = Read_Opt_Float(M, "TICK_INCREMENTS", 0);
    plot_station_labels = Read_Opt_Bool(M, "PLOT_STATION_LABELS", false);
    station_start = Read_Opt_Float(M, "STATION_START", 0);
    station_length = Read_Opt_Float(M, "STATION_LENGTH", 0);
    station_label_size = Read_Opt_Float(M, "STATION_LABEL_SIZE", 0) * ve;
    station_tick_length = Read_Opt_Float(M, "STATION_TICK_LENGTH", 0) * ve;
    station_auto_increments = Read_Opt_Bool(M, "STATION_AUTO_INCREMENTS", false);
    station_labeling_increments = Read_Opt_Float(M, "STATION_LABELING_INCREMENTS", 0);
    station_tick_increments = Read_Opt_Float(M, "STATION_TICK_INCREMENTS", 0);
    include_swath = Read_Opt_Bool(M, "INCLUDE_SWATH", false);
    swath_fill_type = Read_Opt_Int("INDEX_MAP", "SWATH_FILL_TYPE", 0);
    swath_fill_color = Read_Opt_Color("INDEX_MAP", "SWATH_COLOR", 0);
    swath_pattern = Read_Opt_Pattern("INDEX_MAP", "SWATH_PATTERN");
    swath_pattern_opaque = Read_Opt_Bool("INDEX_MAP", "SWATH_PATTERN_OPAQUE", false);
    swath_perimeter_ltype = Read_Opt_LType("INDEX_MAP", "SWATH_PERIMETER_LTYPE");
    Include_Image = Read_Opt_Bool(M, "INCLUDE_IMAGE", false);
    if (Project) Original_Image_Name = Project->ImageFilename();
    Include_Arrow = Read_Opt_Bool(M, "INCLUDE_ARROW", false);
    Arrow_Size = Read_Opt_Float(M, "ARROW_SIZE", 0) * ve;
    Arrow_Color = Read_Opt_Color(M, "ARROW_COLOR", 0);
    Omit_Content = Read_Opt_Bool(M, "OMIT_CONTENT", false);
}

void TStrip_Map_Compiler::Process(Zb2D_Object& Host, const std::string& loginfo_file_name)
{
    // The file is the engine's scratch for this one strip.
    const TFile_Remover loginfo{loginfo_file_name};
    const double s = Project ? Project->Size2D() : 0;
    symbol_size *= s * 0.01;
    log_id_font.size *= s * 0.01;
    log_id_x_offset *= s * 0.01;
    log_id_y_offset *= s * 0.01;
    distance_label_size *= s * 0.01;
    tick_length *= s * 0.01;

    std::string text;
    try {
        if (!Load_Text_String(loginfo_file_name, text, true)) return;
    } catch (const std::exception&) {
        return;
    }
    TLog_Info info;
    if (!Parse_Log_Info(text, info) || !info.Has_Radius) return;
    const double sx = info.X1, sy = info.Y1, ex = info.X2, ey = info.Y2, radius = info.Radius;
    const xy_type S = New_XY(sx, sy), E = New_XY(ex, ey);
    const double az = Azimuth_Between(sx, sy, ex, ey);
    const double len = Distance_2D(sx, sy, ex, ey);
    if (!std::isfinite(len)) return;
    swath_radius = radius;

    // Held in memory: a named temporary file would outlive the run.
    Zb2D_Object strip(zbUnknown);
    if (strip.VNSurface) strip.VNSurface->VertExag = ve;
    const std::int64_t layer = strip.LayerNumber("Strip Map");

    double ymin = 0, ymax = 0;
    if (include_swath) {
        Swath = New_Rectangle(0, -swath_radius, len, swath_radius);
        LType pattern = Default_LType;
        pattern.Color = swath_pattern.Foreground;
        pattern.Width = swath_pattern.Thickness;
        bool drawn = true;
        switch (swath_fill_type) {
        case 0: TZbObjectFactory::Save_Rectangle(&strip, layer, swath_perimeter_ltype, Swath, {.Fill_Color = 0}); break;
        case 1:
            TZbObjectFactory::Save_Rectangle(&strip, layer, swath_perimeter_ltype, Swath,
                                             {.Fill = true, .Fill_Color = swath_fill_color});
            break;
        case 2:
            TZbObjectFactory::Save_Rectangle(&strip, layer, swath_perimeter_ltype, Swath,
                                             {.Fill = swath_pattern_opaque,
                                              .Fill_Color = swath_pattern.Background,
                                              .Pattern = true,
                                              .Pattern_Number = swath_pattern.Number,
                                              .Pattern_Style = pattern,
                                              .Pattern_Size = swath_pattern.Size});
            break;
        default: drawn = false; break;
        }
        if (drawn) {
            ymin = -swath_radius;
            ymax = swath_radius;
        }
    }
    TZbObjectFactory::Save_Line(&strip, layer, profile_ltype, 0, 0, len, 0, true);

    auto beyond = [&](const xy_type& p) {
        return Omit_Content && Point_Line_Distance(S, E, p) > swath_radius;
    };
    for (const TLog_Info_Record& r : info.Boreholes) {
        const std::string& name = r.Name;
        const int symbol = r.Symbol, color = r.Color;
        const xy_type collar = New_XY(r.X, r.Y);
        const xy_type c = Strip_Position(S, E, collar);
        bool have_previous = false;
        xy_type previous{}, previous_map{};
        for (const xy_type& map : r.Path) {
            const xy_type p = Strip_Position(S, E, map);
            if (have_previous && !beyond(map) && !beyond(previous_map)) {
                TZbObjectFactory::Save_Line(&strip, layer, log_ltype, previous.X, previous.Y, p.X, p.Y, true);
                ymin = std::min({ymin, previous.Y, p.Y});
                ymax = std::max({ymax, previous.Y, p.Y});
            }
            have_previous = true;
            previous = p;
            previous_map = map;
        }
        if (beyond(collar)) continue;
        LType pen = Default_LType;
        pen.Color = static_cast<TColor>(color);
        pen.Width = 1;
        TZbObjectFactory::Save_Symbol(&strip, layer, pen, c.X, c.Y, symbol, symbol_size, symbol_size * ve, 90, true);
        ymin = std::min(ymin, c.Y - symbol_size);
        ymax = std::max(ymax, c.Y + symbol_size);
        if (include_log_ids) {
            TZbObjectFactory::Save_Text(&strip, layer, c.X + log_id_x_offset, c.Y + log_id_y_offset, name, dummy_rect,
                                        {.Direction = static_cast<double>(log_id_font.angle),
                                         .Size = log_id_font.size * ve,
                                         .Vert_Align = 2,
                                         .Foreground = log_id_font.color,
                                         .Opaque = Log_ID_Opaque_Background,
                                         .Background = Log_ID_Background_Color});
            ymin = std::min(ymin, c.Y + log_id_y_offset - log_id_font.size);
            ymax = std::max(ymax, c.Y + log_id_y_offset + log_id_font.size);
        }
    }

    if (Include_Image) Add_Background(strip, S, E, len, std::fabs(ymin), std::fabs(ymax));
    TZbObjectFactory::Save_Rectangle(&strip, layer, border_ltype, New_Rectangle(0, ymin, len, ymax), {.Fill_Color = 0});
    if (plot_distance_labels)
        for (const bool right : {false, true}) {
            const double at = right ? len : 0;
            TZbObjectFactory::Save_Scalebar(&strip, layer, at, ymin, at, ymax, ymin, ymax,
                                            {.Host_Diagonal = s,
                                             .Labels_Right = right,
                                             .Char_Size = distance_label_size,
                                             .Tick_Size = tick_length,
                                             .Manual_Intervals = !auto_increments,
                                             .Tick_Interval = tick_increments,
                                             .Label_Interval = labeling_increments,
                                             .Title_Char_Size = distance_label_size,
                                             .Title_Parallel = true,
                                             .Tick_Style = 2,
                                             .Font_Name = "Arial"});
        }
    if (plot_station_labels)
        Save_Station_Axis(strip, "Strip Map.Station Chainage", 0, 0, len, station_start, station_start + len,
                          {.Label_Size = station_label_size,
                           .Labels_Parallel = true,
                           .Tick_Size = station_tick_length,
                           .Manual_Intervals = !station_auto_increments,
                           .Auto_Divisions = 50,
                           .Tick_Interval = station_tick_increments,
                           .Label_Interval = station_labeling_increments,
                           .Station_Length = station_length});
    if (Include_Arrow) {
        const double size = Arrow_Size / 100 * Distance_2D(0, ymin, len, ymax);
        const xy_type base = New_XY(len - size, ymax - size);
        const double north = 90 - az;
        const xy_type tip = Along(base, north, size * 0.75);
        strip.XyList.Clear();
        strip.XyList.Add(base);
        strip.XyList.Add(Along(tip, north - 170, size * 1.1));
        strip.XyList.Add(tip);
        strip.XyList.Add(Along(tip, north + 170, size * 1.1));
        TZbObjectFactory::Save_Colorfill_Start(&strip, strip.LayerNumber("Strip Map.North Arrow"), Arrow_Color);
    }

    // Map proportions inside the exaggerated host.
    strip.Update_Header();
    if (!strip.Rescale(0, 0, 1, 1 / ve)) return;
    Host.Update_Header();
    const double host_min = Host.Header().Y_Min, host_max = Host.Header().Y_Max;
    const double gap = gap_height * std::fabs(host_max - host_min) * 0.01;
    const Rectangle_Type b = strip.Header().GetBounds();
    const double h = b.Y_Max - b.Y_Min;
    const Rectangle_Type target = plot_map_above_profile
                                      ? New_Rectangle(b.X_Min, host_max + gap, b.X_Max, host_max + gap + h)
                                      : New_Rectangle(b.X_Min, host_min - gap - h, b.X_Max, host_min - gap);
    strip.Rescale(target);
    if (!Host.Append(strip)) Say("Warning: Unable to append strip map to host diagram.");
}

void TStrip_Map_Compiler::Add_Background(Zb2D_Object& Strip, const xy_type& S, const xy_type& E, double len, double lo,
                                         double hi)
{
    const std::string image = Original_Image_Name;
    if (!Locate_Input_File_Logged(image, "strip-map project image")) {
        Include_Image = false;
        return;
    }
    const char* P = "PROJECT_IMAGE";
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Find_World_File(image, "", Read_Opt_Int(P, "LOCATION_METHOD", 0), Read_Opt_Bool(P, "AUTO_WORLD", false),
                    Read_Opt_Float(P, "X_MIN", 0), Read_Opt_Float(P, "Y_MIN", 0), Read_Opt_Float(P, "X_MAX", 0),
                    Read_Opt_Float(P, "Y_MAX", 0), x0, y0, x1, y1);
    if (!(std::fabs(x1 - x0) > 0) || !(std::fabs(y1 - y0) > 0)) {
        Say("Warning: Unable to georeference/clip strip-map image because the project image extents are invalid.");
        Include_Image = false;
        return;
    }
    const std::unique_ptr<QImage> picture = Load_Image_File(image);
    if (!picture || picture->isNull()) {
        Say("Warning: Unable to load strip-map project image \"" + image + "\".");
        Include_Image = false;
        return;
    }
    xy_type pixels[3], targets[3];
    Strip_Image_Control_Points(S, E, lo, hi, New_XY(x0, y0), New_XY(x1, y1), picture->width(), picture->height(),
                               pixels, targets);
    TFile_Remover output;
    bool ok = false;
    try {
        output.File = Unique_Temp_File_Name("Background", ".png");
        xy_type low{}, high{};
        std::vector<std::string> report;
        ok = Georeference_Image(image, output.File, pixels, targets, true, 0, -lo, len, hi, low, high, report);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        Say("Warning: Unable to georeference/clip strip-map image \"" + image + "\".");
        Include_Image = false;
        return;
    }
    // The raster item keeps the picture's bytes, so the file goes at the end of this scope.
    Zb2D_Object background(zbUnknown);
    TZbObjectFactory::Save_Raster(&background, background.LayerNumber("Strip Map.Background Image"), output.File, 0,
                                  -lo, len, hi);
    Strip.InsertAtHead(background);
}
