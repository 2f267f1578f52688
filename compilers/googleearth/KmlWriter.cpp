/*
 * Writes a Google Earth KML document as text into a working file in a temporary folder, then packs
 * it with the images it refers to into one KMZ archive. The constructor settles the file names,
 * opens the working file and writes the outer elements. The element methods append their tags
 * straight to that file through Say, so the order of calls is the order in the document. Methods
 * that refer to an image also register it with Add_File, and Pack later walks GatorFileList.
 * Zip_And_Display comes last: it closes the outer elements, packs, and swaps the result into
 * place. Once the file handle is null, after an abort or after packing, Say throws.
 */
#include "compilers/googleearth/KmlWriter.h"

#include "commands/dmCommand.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Image_Output.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "datasheet/Particle_Core.h"
#include "platform/Exceptions.h"
#include "plot2d/VNSurface.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

const std::string CRLF = "\r\n";

std::string Section_Of(std::uint32_t command) { return Command_Name_Of(static_cast<int>(command), true); }

// Read once when the document is opened and again when it is finished, so the setting has to keep
// its value in between or the Document tags will not pair up.
bool Custom_View() { return Read_Opt_Bool("KMZ_VIEW", "CUSTOM_VIEW", false); }

// Only &, <, > and the double quote; every other character stays.
std::string Escape(const std::string& text)
{
    // Works in a single pass, so the ampersands it inserts are not escaped a second time: A<B & C
    // becomes A&lt;B &amp; C.
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// These image formats are already compressed, so deflating them again would cost time and save
// next to nothing; Pack stores them as they are.
bool Stored_Kind(const std::string& file)
{
    const std::string ext = Extract_File_Ext(file);
    return Same_Text(ext, ".png") || Same_Text(ext, ".gif") || Same_Text(ext, ".jpg") || Same_Text(ext, ".jpeg");
}

void Log(const std::string& line) { Current_Logger->Add(line); }

}  // namespace

// Set_Coordinate and Set_Coordinates join these texts with commas, so the format must use a point
// for decimals and no thousands separator.
std::string TKML_Writer::N(double value) { return Float_To_General_Text(value, Fixed_Format); }

// Derives all the paths from one setting. With map.kml as the configured name, the target becomes
// map.kmz, the addenda folder map.Addenda beside it, and the working file map.kml in the program's
// temporary folder.
TKML_Writer::TKML_Writer(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TDataGator(static_cast<int>(A_Command), A_SuperGrid, false), Main_Group_Name(A_Main_Group_Name)
{
    const std::string S = Section_Of(A_Command);
    std::string name;
    if (Read_Opt_Bool(S, "OUTPUT_KMZ_AUTOMATIC", false)) {
        name = Numbered_Output_Name(Add_Project_Folder(""), S, ".kmz");
        // The numbered name is stored under the same key that the manual branch reads, so the
        // settings hold the name in use for this run.
        Write_Opt_String(nullptr, S, "OUTPUT_KMZ_FILE", name);
    } else {
        name = Read_Opt_Filename(S, "OUTPUT_KMZ_FILE", "");
    }
    name = Add_Project_Folder(name);
    // The output is a zip archive, so a name ending in .kml is turned into .kmz.
    if (Same_Text(Extract_File_Ext(name), ".kml")) name = Change_File_Ext(name, ".kmz");
    kmz_file_name = name;
    Display = Read_Opt_Bool(S, "OUTPUT_KMZ_DISPLAY", false);
    addenda_folder = Change_File_Ext(kmz_file_name, ".Addenda");
    kml_file_name = Program_Temp_Folder() + Change_File_Ext(Extract_File_Name(kmz_file_name), ".kml");

    // Binary mode matters because Say adds CRLF itself; text mode on Windows would turn each line
    // feed into another CRLF pair.
    KML_File = std::fopen(kml_file_name.c_str(), "wb");
    if (!KML_File)
        throw Exception("The file [" + Extract_File_Name(kml_file_name) + "] is open in another application." + CRLF +
                        "Close the file and try again.");
    KML_Is_Open = true;
    Say("<kml xmlns=\"http://www.opengis.net/kml/2.2\"");
    // The gx prefix has to be declared here because polygon writes a gx:drawOrder element.
    Say("xmlns:gx=\"http://www.google.com/kml/ext/2.2\">");
    // A LookAt needs a feature to belong to, so the custom view wraps the main folder in a
    // Document that carries it. Zip_And_Display closes that Document under the same condition.
    if (Custom_View()) {
        Say("<Document>");
        set_look_at(Read_Opt_Float("KMZ_VIEW", "CUSTOM_LONGITUDE", 0), Read_Opt_Float("KMZ_VIEW", "CUSTOM_LATITUDE", 0),
                    Read_Opt_Float("KMZ_VIEW", "CUSTOM_HEADING", 0), Read_Opt_Float("KMZ_VIEW", "CUSTOM_TILT", 0),
                    Read_Opt_Float("KMZ_VIEW", "CUSTOM_RANGE", 0));
    }
    Start_Folder(Main_Group_Name);
    std::fflush(KML_File);
    // Must be the first file registered: Pack takes entry 0 of the list for the working KML and
    // gives it the KMZ's name.
    Add_File(kml_file_name);
}

TKML_Writer::~TKML_Writer()
{
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    // A document never packed leaves no working file behind.
    if (!kml_file_name.empty()) std::remove(kml_file_name.c_str());
}

// Clearing KML_Is_Open makes a later Zip_And_Display take its aborted branch, and the null handle
// makes any further Say throw instead of writing to a closed file.
void TKML_Writer::AbortProcessing()
{
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    KML_Is_Open = false;
    TDataGator::AbortProcessing();
}

void TKML_Writer::Say(const std::string& st)
{
    if (!KML_File) throw Exception("I/O error 103: the KML file is not open.");
    const std::string line = st + CRLF;
    // A short count means the write failed, and the exception stops the caller from going on with
    // a truncated document.
    if (std::fwrite(line.data(), 1, line.size(), KML_File) != line.size())
        throw Exception("I/O error " + std::to_string(errno) + ": " + std::strerror(errno));
}

// In batch or playlist mode the text goes to the log only. A null DNA counts as an interactive
// run.
void TKML_Writer::Warn_User(const std::string& text)
{
    if (DNA && DNA->Batch_Or_Playlist_Mode())
        Log("Warning: " + text);
    else
        Devavu_Error_Or_Log(text);
}

// ---------------------------------------------------------------- folders and descriptions

void TKML_Writer::Start_Folder(const std::string& folder_name)
{
    Say("<Folder>");
    set_name(folder_name);
}

void TKML_Writer::Close_Folder() { Say("</Folder>"); }

// The text goes into a CDATA block without escaping, so HTML tags in it take effect. Plain text
// should come through add_to_description, which escapes it and so also keeps a stray ]]> from
// ending the block early. An empty description writes no element at all.
void TKML_Writer::set_description(const std::string& description)
{
    if (description.empty()) return;
    Say("<description>");
    Say("<![CDATA[<table width=\"300\"><tr><td>" + description + "</td></tr></table>]]>");
    Say("</description>");
}

void TKML_Writer::add_to_description(std::string& description, const std::string& st)
{
    description += Escape(st) + "<br/>";
}

void TKML_Writer::set_balloon_style(TColor background_color, TColor title_color, double title_size)
{
    // An HTML reader takes #RRGGBB as the title colour.
    const auto c = static_cast<std::uint32_t>(title_color);
    // Exactly enough for the hash sign, six hex digits and the terminating null.
    char html[8];
    std::snprintf(html, sizeof html, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    Say("<BalloonStyle>");
    Say("<bgColor>" + Color_To_KML_Text(background_color, 100) + "</bgColor>");
    // Google Earth replaces $[name] and $[description] with the values of the placemark that was
    // clicked, so they must reach the file unchanged.
    Say(std::string("<text><![CDATA[<b><font color=\"") + html + "\" size=\"" + N(title_size) +
        "\">$[name]</font></b><br/><br/><font face=\"Arial\">$[description]</font><br/><br/> <br/><br/>]]></text>");
    Say("</BalloonStyle>");
}

// ---------------------------------------------------------------- simple elements

void TKML_Writer::set_name(const std::string& name) { Say("<name>" + Escape(name) + "</name>"); }
void TKML_Writer::set_altitude(double Altitude) { Say("<altitude>" + N(Altitude) + "</altitude>"); }

// Any other value writes no element, which leaves the reader with the KML default, clampToGround.
void TKML_Writer::set_altitude_mode(int altitude_mode)
{
    switch (altitude_mode) {
    case 0: Say("<altitudeMode>clampToGround</altitudeMode>"); break;
    case 1: Say("<altitudeMode>relativeToGround</altitudeMode>"); break;
    case 2: Say("<altitudeMode>absolute</altitudeMode>"); break;
    default: break;
    }
}

void TKML_Writer::set_color(TColor color, int opacity) { Say("<color>" + Color_To_KML_Text(color, opacity) + "</color>"); }
void TKML_Writer::set_extrude(bool extrude) { Say(extrude ? "<extrude>1</extrude>" : "<extrude>0</extrude>"); }

void TKML_Writer::set_tessellate(bool tessellate)
{
    Say(tessellate ? "<tessellate>1</tessellate>" : "<tessellate>0</tessellate>");
}

void TKML_Writer::set_heading(double heading) { Say("<heading>" + N(heading) + "</heading>"); }
void TKML_Writer::set_scale(double scale) { Say("<scale>" + N(scale) + "</scale>"); }
void TKML_Writer::set_href(const std::string& href) { Say("<href>" + Escape(href) + "</href>"); }

void TKML_Writer::set_icon(const std::string& st)
{
    if (st.empty()) {
        Say("<Icon></Icon>");
        return;
    }
    Say("<Icon>");
    set_href(st);
    Say("</Icon>");
}

// Written without escaping; a style in the same document is referred to by its id with a leading
// #, as polygon does.
void TKML_Writer::set_style_url(const std::string& style_url) { Say("<styleUrl>" + style_url + "</styleUrl>"); }

void TKML_Writer::set_label_style(TColor color, int opacity, double scale)
{
    Say("<LabelStyle>");
    set_color(color, opacity);
    set_scale(scale);
    Say("</LabelStyle>");
}

void TKML_Writer::set_line_style(TColor color, int opacity, double width)
{
    Say("<LineStyle>");
    set_color(color, opacity);
    Say("<width>" + N(width) + "</width>");
    Say("</LineStyle>");
}

// The line flag switches the outline and the area flag the fill. The color given here is for the
// fill, while the outline takes its color from the LineStyle.
void TKML_Writer::set_poly_style(TColor color, int opacity, bool line, bool area)
{
    Say("<PolyStyle>");
    set_color(color, opacity);
    Say(line ? "<outline>1</outline>" : "<outline>0</outline>");
    Say(area ? "<fill>1</fill>" : "<fill>0</fill>");
    Say("</PolyStyle>");
}

// Looks up the symbol bitmap by its number padded to four digits, so 7 means 0007.bmp, and falls
// back to 0001.bmp when that is missing. The PNG made from it stays beside the bitmap and is
// reused by later calls.
void TKML_Writer::set_icon_style(bool change_color, TColor color, int opacity, double scale, double heading,
                                 int symbol_number)
{
    std::string png;
    if (symbol_number == -1) {
        scale = 0;  // no icon: only the label shows
    } else {
        char num[24];
        std::snprintf(num, sizeof num, "%04d", symbol_number);
        std::string bmp = Raster_Symbols_Folder() + num + ".bmp";
        if (!File_Exists(bmp)) bmp = Raster_Symbols_Folder() + "0001.bmp";
        png = Change_File_Ext(bmp, ".png");
        if (!File_Exists(png)) {
            bool made = false;
            try {
                made = Bitmap_File_To_Png_Logged(bmp, png, false, false, 0, 0);
            } catch (const std::exception&) {
                made = false;
            }
            // Leaves before any tag is written, so a failed conversion drops the whole IconStyle
            // and the document stays well formed.
            if (!made) return;
        }
        Add_File(png);
    }
    Say("<IconStyle>");
    if (change_color) set_color(color, opacity);
    set_scale(scale);
    set_heading(heading);
    // Only the bare file name is written because Pack puts the images at the top level of the
    // archive, next to the KML.
    if (!png.empty()) set_icon(Extract_File_Name(png));
    Say("</IconStyle>");
}

void TKML_Writer::Set_Coordinate(double longitude, double latitude, double altitude)
{
    // KML expects longitude before latitude, separated by commas without spaces, since white space
    // starts the next point.
    Say("<coordinates>" + N(longitude) + "," + N(latitude) + "," + N(altitude) + "</coordinates>");
}

void TKML_Writer::Set_Coordinates(const TParticles& Particles, bool close_polygon)
{
    Say("<coordinates>");
    const int n = Particles.Population;
    auto line = [&](int i) {
        Say(N(Particles.X3.Dat[i]) + "," + N(Particles.Y3.Dat[i]) + "," + N(Particles.Z3.Dat[i]));
    };
    for (int i = 0; i < n; ++i) line(i);
    // Repeats the first vertex to close the outline, as a LinearRing requires: a triangle with
    // three particles gives four coordinate lines. An empty set writes none.
    if (close_polygon && n > 0) line(0);
    Say("</coordinates>");
}

void TKML_Writer::set_point(bool extrude, int altitude_mode, double longitude, double latitude, double altitude)
{
    Say("<Point>");
    set_extrude(extrude);
    set_altitude_mode(altitude_mode);
    Set_Coordinate(longitude, latitude, altitude);
    Say("</Point>");
}

void TKML_Writer::set_line_string(const TParticles& Particles, bool extrude, bool tessellate, int altitude_mode,
                                  bool close_polygon)
{
    Say("<LineString>");
    set_extrude(extrude);
    set_tessellate(tessellate);
    set_altitude_mode(altitude_mode);
    Set_Coordinates(Particles, close_polygon);
    Say("</LineString>");
}

// Differs from set_line_string in always closing the outline, so callers pass each corner once and
// do not repeat the first.
void TKML_Writer::set_linear_ring(const TParticles& Particles, bool extrude, bool tessellate, int altitude_mode)
{
    Say("<LinearRing>");
    set_extrude(extrude);
    set_tessellate(tessellate);
    set_altitude_mode(altitude_mode);
    Set_Coordinates(Particles, true);
    Say("</LinearRing>");
}

void TKML_Writer::set_look_at(double longitude, double latitude, double heading, double tilt, double range)
{
    Say("<LookAt>");
    Say("<longitude>" + N(longitude) + "</longitude>");
    Say("<latitude>" + N(latitude) + "</latitude>");
    set_heading(heading);
    Say("<tilt>" + N(tilt) + "</tilt>");
    Say("<range>" + N(range) + "</range>");
    Say("</LookAt>");
}

// The x values are longitudes and the y values latitudes in degrees. The last argument is ignored
// and the rotation is written as 0.0.
void TKML_Writer::set_lat_lon_box(double x_min, double x_max, double y_min, double y_max, double)
{
    Say("<LatLonBox>");
    Say("<north>" + N(y_max) + "</north>");
    Say("<south>" + N(y_min) + "</south>");
    Say("<east>" + N(x_max) + "</east>");
    Say("<west>" + N(x_min) + "</west>");
    Say("<rotation>0.0</rotation>");
    Say("</LatLonBox>");
}

void TKML_Writer::set_timespan(TDateTime start_date, TDateTime end_date)
{
    Say("<TimeSpan>");
    Say("<begin>" + ISO_DateTime_Text(start_date, 0) + "</begin>");
    Say("<end>" + ISO_DateTime_Text(end_date, 0) + "</end>");
    Say("</TimeSpan>");
}

// ---------------------------------------------------------------- geometry

void TKML_Writer::polygon(const std::string& name, const TParticles& Particles, bool line, TColor line_color,
                          int line_opacity, double line_width, bool area, TColor area_color, int area_opacity,
                          int altitude_mode, bool extrude, bool tessellate, const std::string& description,
                          int draw_order)
{
    // Fewer than three points enclose no area, so nothing is written, neither style nor placemark.
    if (Particles.Population <= 2) return;
    Say("<Style id=\"polyfill_style\">");
    set_line_style(line_color, line_opacity, line_width);
    set_poly_style(area_color, area_opacity, line, area);
    Say("</Style>");
    Say("<Placemark>");
    set_name(name);
    set_style_url("#polyfill_style");
    set_description(description);
    Say("<Polygon>");
    set_altitude_mode(altitude_mode);
    Say("<gx:drawOrder>" + std::to_string(draw_order) + "</gx:drawOrder>");
    set_extrude(extrude);
    Say("<outerBoundaryIs>");
    set_linear_ring(Particles, extrude, tessellate, altitude_mode);
    Say("</outerBoundaryIs>");
    Say("</Polygon>");
    Say("</Placemark>");
}

// Carries its style inside the placemark and leaves the path open; a caller wanting a closed
// outline must repeat the first point itself.
void TKML_Writer::polyline(const std::string& name, const TParticles& Particles, bool line, TColor line_color,
                           int line_opacity, double line_width, bool area, TColor area_color, int area_opacity,
                           int altitude_mode, bool extrude, bool tessellate)
{
    Say("<Placemark>");
    set_name(name);
    Say("<Style>");
    set_line_style(line_color, line_opacity, line_width);
    set_poly_style(area_color, area_opacity, line, area);
    Say("</Style>");
    set_line_string(Particles, extrude, tessellate, altitude_mode, false);
    Say("</Placemark>");
}

void TKML_Writer::line(const std::string& name, double x1, double y1, double z1, double x2, double y2, double z2,
                       TColor color, int opacity, double thickness, int altitude_mode, bool extrude)
{
    TParticles ends;
    ends.Initialize(XYZ_Particles);
    ends.Add_XYZ(-1, x1, y1, z1);
    ends.Add_XYZ(-1, x2, y2, z2);
    // Thickness is raised to at least 1, so 0.25 is drawn as 1. The fill follows extrude because
    // only an extruded line has a wall down to the ground to be filled.
    polyline(name, ends, true, color, opacity, std::max(thickness, 1.0), extrude, color, opacity, altitude_mode,
             extrude, true);
}

void TKML_Writer::Set_Ground_Overlay(const std::string& name, const std::string& description,
                                     const std::string& file_name, double x_min, double x_max, double y_min,
                                     double y_max, int altitude_mode, double altitude, TColor color, int opacity,
                                     int draw_order, bool time_spanned, TDateTime start_date, TDateTime end_date)
{
    Say("<GroundOverlay>");
    set_name(name);
    if (time_spanned) set_timespan(start_date, end_date);
    set_description(description);
    set_color(color, opacity);
    Say("<drawOrder>" + std::to_string(draw_order) + "</drawOrder>");
    set_icon(Extract_File_Name(file_name));
    set_altitude(altitude);
    set_altitude_mode(altitude_mode);
    set_lat_lon_box(x_min, x_max, y_min, y_max, 0);
    Say("</GroundOverlay>");
    // A bare name is looked for in the project folder, while a name with a path is used as given.
    // The Icon element above holds only the file name, which is what Pack calls the entry.
    Add_File(Extract_File_Path(file_name).empty() ? Add_Project_Folder(file_name) : file_name);
}

// ---------------------------------------------------------------- addenda

bool TKML_Writer::addenda_name(std::string& file_name, const std::string& extension)
{
    std::error_code ec;
    if (!Directory_Exists(addenda_folder)) std::filesystem::create_directories(addenda_folder, ec);
    if (!Directory_Exists(addenda_folder)) {
        Warn_User("Unable to create folder: " + addenda_folder);
        return false;
    }
    addenda_folder = Include_Trailing_Separator(addenda_folder);
    // Replaces characters that would act as separators or start an extension: A/B:1.5 becomes
    // A_B_1_5. The test for the null character is needed because strchr also finds the terminator
    // of its search string.
    for (char& c : file_name)
        if (std::strchr("\",./:\\|", c) && c != '\0') c = '_';
    // A name beyond the file system's limit is cut and told apart by a hash of the whole text,
    // so each text still has one name of its own.
    constexpr std::size_t Name_Limit = 255;
    // The 2 stands for the F_ prefix added below. With a four-letter extension such as .txt, 249
    // bytes still fit and 250 are cut.
    if (2 + file_name.size() + extension.size() > Name_Limit) {
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char c : file_name) h = (h ^ c) * 1099511628211ull;
        char tag[24];
        std::snprintf(tag, sizeof tag, "_%016llX", static_cast<unsigned long long>(h));
        // The tag is 17 bytes long, so with .txt this keeps 255 - 2 - 4 - 17 = 232 bytes and the
        // finished name is exactly 255.
        std::size_t keep = Name_Limit - 2 - extension.size() - std::strlen(tag);
        // Never cut inside a UTF-8 sequence.
        while (keep > 0 && (static_cast<unsigned char>(file_name[keep]) & 0xC0) == 0x80) --keep;
        file_name = file_name.substr(0, keep) + tag;
    }
    file_name = addenda_folder + "F_" + file_name + extension;
    // Append mode creates a missing file and proves that it can be written, without touching the
    // content of an existing one.
    std::FILE* f = std::fopen(file_name.c_str(), "ab");
    if (!f) {
        Warn_User("Unable to save addenda file: " + file_name + CRLF + "I/O Result = " + std::to_string(errno));
        return false;
    }
    std::fclose(f);
    return true;
}

// ---------------------------------------------------------------- packing

void TKML_Writer::Remove_Working_File()
{
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    KML_Is_Open = false;
    std::remove(kml_file_name.c_str());
}

// Builds the archive from GatorFileList under the given name. On any failure it warns, discards
// the archive and returns false, leaving the cleanup of the files to Zip_And_Display.
bool TKML_Writer::Pack(const std::string& zip_name)
{
    int err = 0;
    zip_t* za = zip_open(zip_name.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        Warn_User(std::string(zip_error_strerror(&e)) + " - unable to create the zip file.");
        zip_error_fini(&e);
        return false;
    }
    for (std::size_t i = 0; i < GatorFileList.size(); ++i) {
        const std::string& file = GatorFileList[i];
        // The working KML goes in under the KMZ's name.
        const std::string entry =
            i == 0 ? Change_File_Ext(Extract_File_Name(kmz_file_name), ".kml") : Extract_File_Name(file);
        // libzip only notes the file here and reads it during zip_close, so each listed file, the
        // working KML included, must stay on disk until then.
        zip_source_t* src = zip_source_file(za, file.c_str(), 0, -1);
        // Entries are named without their folder, and the overwrite flag lets a later file replace
        // an earlier one of the same name, so image names must differ even across folders.
        const zip_int64_t index = src ? zip_file_add(za, entry.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes ownership of a source only when the add succeeds; after a failure
            // it must be freed here.
            if (src) zip_source_free(src);
            Warn_User(std::string(zip_strerror(za)) + " - unable to create the zip file.");
            zip_discard(za);
            return false;
        }
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), Stored_Kind(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
    }
    // The compressing and writing happen in this call, so errors such as a full disk show up here.
    // A failed close leaves the archive handle open, which is why it is discarded afterwards.
    if (zip_close(za) != 0) {
        Warn_User(std::string(zip_strerror(za)) + " - unable to create the zip file.");
        zip_discard(za);
        return false;
    }
    return true;
}

bool TKML_Writer::Zip_And_Display()
{
    // An aborted run keeps whatever KMZ was there before: a partial document is not packed.
    if (Aborting || !KML_Is_Open || Current_Logger->GetAborted()) {
        Remove_Working_File();
        Log("Error: The Google Earth file was not made because the run was aborted.");
        return false;
    }
    // Closes the elements in the reverse of the order in which the constructor opened them.
    // Folders opened by callers must already be closed by now.
    Close_Folder();
    if (Custom_View()) Say("</Document>");
    Say("</kml>");
    // Buffered text is written out at this point, so a full disk may only be noticed here. The
    // handle is gone even when fclose fails and must not be used again.
    const bool closed = std::fclose(KML_File) == 0;
    KML_File = nullptr;
    KML_Is_Open = false;
    if (!closed) {
        Remove_Working_File();
        Warn_User("Unable to create KMZ file: " + kmz_file_name);
        return false;
    }
    if (GatorFileList.empty()) {
        Warn_User("Nothing to plot.");
        return false;
    }
    // The output folder is not created here, unlike the addenda folder. A name without a folder
    // part skips the test.
    const std::string folder = Extract_File_Path(kmz_file_name);
    if (!folder.empty() && !Directory_Exists(folder)) {
        Warn_User("Unable to create KMZ file because the output folder does not exist: " + kmz_file_name);
        Remove_Working_File();
        return false;
    }
    // Packed beside the target, then renamed over it: a failed pack leaves the older KMZ.
    const std::string temp = Atomic_Temp_Name(kmz_file_name);
    bool ok = Pack(temp);
    // Has to wait until Pack has returned, since the archive reads the working file while it is
    // being closed.
    Remove_Working_File();
    if (ok) {
        std::error_code ec;
        // Staying in the target's folder keeps both names on one volume, where a rename can
        // replace the old file in a single step.
        std::filesystem::rename(temp, kmz_file_name, ec);
        ok = !ec;
    }
    // Clears away what a failed pack or rename left behind; after a successful rename the name no
    // longer exists and the call does nothing.
    std::remove(temp.c_str());
    if (!ok || !File_Exists(kmz_file_name)) {
        Warn_User("Unable to create KMZ file: " + kmz_file_name);
        return false;
    }
    if (Display) {
        Devavu_Say("Launching Google Earth ...");
        Open_Hyperlink(kmz_file_name, 5);
        Current_Logger->Hides();
    }
    return true;
}
