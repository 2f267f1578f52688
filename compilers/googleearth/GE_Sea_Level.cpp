/*
 * Writes a water image at a series of elevations, each shown for an equal share of a time span, so
 * that the sea appears to rise or fall as time plays. ProcessMe reads the options, has
 * Sea_Level_Steps count the levels, then adds a ground overlay and an optional caption for each.
 * The count and the loop must step in the same way, or the levels and the dates no longer end
 * together. A second, independent writer places a legend image on the screen.
 */
#include "compilers/googleearth/GE_Sea_Level.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <filesystem>

namespace {

const char* const Sea = "GE_FLOAT_SEA_LEVEL";

bool Regular_File(const std::string& name)
{
    // The error_code form returns false where the other form would throw, for instance on a path
    // that cannot be reached.
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// The test is strict, so a level equal to the final one has not passed it and still gets its
// overlay.
bool Passed(double level, double z_final, bool rising) { return rising ? level > z_final : level < z_final; }

std::string Level_Text(double level) { return Float_To_Text_Fmt(level, 1, User_Format) + " Meters"; }

}  // namespace

// Counts the levels from the start up to the last that has not passed the end. From 0 to 10 by 5
// the loop reaches 5, 10 and 15 and returns 3, for overlays at 0, 5 and 10; by 4 it also returns
// 3, for 0, 4 and 8. Equal elevations give 1.
int Sea_Level_Steps(double z_initial, double z_final, double z_increment)
{
    // Written as a negated comparison so that NaN is refused along with 0.
    if (!(std::abs(z_increment) > 0) || !std::isfinite(z_increment)) return 0;
    const bool rising = z_final > z_initial;
    // The direction comes from the two elevations alone; the sign of the increment is ignored.
    const double step = rising ? std::abs(z_increment) : -std::abs(z_increment);
    int n = 0;
    double level = z_initial;
    do {
        level += step;
        ++n;
    } while (!Passed(level, z_final, rising));
    return n;
}

void TGE_Float_Sea_Level::Initialize()
{
    x_min = Read_Opt_Float(Sea, "LON_MIN", 0);
    y_min = Read_Opt_Float(Sea, "LAT_MIN", 0);
    x_max = Read_Opt_Float(Sea, "LON_MAX", 0);
    y_max = Read_Opt_Float(Sea, "LAT_MAX", 0);
    z_initial = Read_Opt_Float(Sea, "STARTING_ELEVATION", 0);
    z_final = Read_Opt_Float(Sea, "ENDING_ELEVATION", 0);
    z_increment = Read_Opt_Float(Sea, "ELEVATION_INCREMENTS", 0);
    Default_Image = Read_Opt_Bool(Sea, "DEFAULT_IMAGE", false);
    image_name = Read_Opt_Filename(Sea, "WATER_IMAGE", "");
    // The default image takes the place of any WATER_IMAGE. The folder is joined without a
    // separator, so it must end in one.
    if (Default_Image) image_name = (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "Ocean_Blue.png";
    opacity = Read_Opt_Int(Sea, "OPACITY", 0);
    starting_date = Read_Opt_Date(Sea, "STARTING_DATE", 0);
    ending_date = Read_Opt_Date(Sea, "ENDING_DATE", 0);
    annotation = Read_Opt_Bool(Sea, "ANNOTATION", false);
    show_starting_time = Read_Opt_Bool(Sea, "SHOW_STARTING_TIME", false);
    show_ending_time = Read_Opt_Bool(Sea, "SHOW_ENDING_TIME", false);
    show_sea_level = Read_Opt_Bool(Sea, "SHOW_SEA_LEVEL", false);
    date_only = Read_Opt_Bool(Sea, "DATE_ONLY", false);
    font_size = Read_Opt_Int(Sea, "FONT_SIZE", 0);
    background_color = Read_Opt_Color(Sea, "BACKGROUND_COLOR", 0xFFFFFF);
    foreground_color = Read_Opt_Color(Sea, "FOREGROUND_COLOR", 0);
}

bool TGE_Float_Sea_Level::ProcessMe()
{
    Initialize();
    if (!Regular_File(image_name)) {
        Current_Logger->Add("Error: Unable to load image file: " + image_name);
        AbortProcessing();
        return false;
    }
    const int n = Sea_Level_Steps(z_initial, z_final, z_increment);
    if (n == 0) {
        // An increment of 0 never reaches the ending elevation.
        Current_Logger->Add("Error: The elevation increment (ELEVATION_INCREMENTS) must not be 0.");
        AbortProcessing();
        return false;
    }
    const bool rising = z_final > z_initial;
    const double step = rising ? std::abs(z_increment) : -std::abs(z_increment);
    // n is at least 1 here. A span of 30 days with 3 levels gives each 10 days, and the last
    // overlay ends at ending_date.
    const double dt = (ending_date - starting_date) / n;
    double level = z_initial;
    TDateTime t = starting_date;
    for (int i = 0; i < n; ++i) {
        Set_Ground_Overlay("Level = " + Level_Text(level), "", image_name, x_min, x_max, y_min, y_max, 2, level,
                           0xFFFFFF, opacity, 1, true, t, t + dt);
        if (annotation) {
            // Rounding moves the caption's dates to the nearest whole day, so 10.6 shows as 11;
            // the overlays keep the exact times.
            const TDateTime a = date_only ? std::round(t) : t, b = date_only ? std::round(t + dt) : t + dt;
            std::string caption;
            if (show_starting_time) caption += DateTime_To_Text(a, User_Format);
            if (show_starting_time && show_ending_time) caption += " to ";
            if (show_ending_time) caption += DateTime_To_Text(b, User_Format);
            if (show_sea_level) {
                if (show_starting_time || show_ending_time) caption += " - ";
                caption += Level_Text(level);
            }
            string_to_screen_overlay(0, 0, caption, foreground_color, background_color, false, font_size, true, t,
                                     t + dt, false);
        }
        level += step;
        t += dt;
    }
    return Finalize();
}

// The icon is named without its folder because Add_File supplies the image itself.
void TGE_Legend::Initialize()
{
    const std::string image = Read_Opt_Filename("GE_LEGEND", "IMAGE_NAME", "");
    Say("<ScreenOverlay>");
    set_name("Legend");
    set_icon(Extract_File_Name(image));
    // overlayXY and screenXY carry the same fractions, which pins the image close to the lower
    // left corner of the view.
    Say("<overlayXY x=\"0.005\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("<screenXY x=\"0.005\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("<size x=\"0\" y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("</ScreenOverlay>");
    if (!image.empty()) Add_File(image);
}

bool TGE_Legend::ProcessMe()
{
    Initialize();
    return Finalize();
}
