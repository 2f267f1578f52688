/*
 * Writes a KML document element by element into a working file and packs it, with the images and
 * models it refers to, into a KMZ. The constructor opens the file and the main folder, the drawing
 * methods build placemarks and overlays out of the small set_ methods, and all text goes through
 * Say. Files needed by the document are registered with Add_File or made in the addenda folder.
 * Zip_And_Display must come last: it closes the open elements, packs the list and copies the
 * result over the user's file. Shapes measured in metres are worked out in a shared UTM frame and
 * converted back to degrees.
 */
#include "compilers/common/KmlWriter.h"

#include "commands/dmCommand.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/VnUnits.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "core/Image_Output.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "core/Xml_Text.h"
#include "datasheet/Particle_Core.h"
#include "platform/Exceptions.h"
#include "plot2d/VNSurface.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include "platform/MemoryStream.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

const std::string CRLF = "\r\n";

std::string Section_Of(std::uint32_t command) { return Command_Name_Of(static_cast<int>(command), true); }

// Read when the document is opened and again when it is closed, to decide on the Document element.
// The setting must not change in between, or the opening and closing tags no longer match.
bool Custom_View() { return Read_Opt_Bool("KMZ_VIEW", "CUSTOM_VIEW", false); }

// Names and texts come from data cells: a control code or a broken byte in one of them must
// not make the whole document unreadable.
std::string Escape(const std::string& text) { return Xml_Typed_Text(text); }

// These formats are compressed already, so Pack stores them as they are instead of spending time
// deflating them.
bool Stored_Kind(const std::string& file)
{
    const std::string ext = Extract_File_Ext(file);
    return Same_Text(ext, ".png") || Same_Text(ext, ".gif") || Same_Text(ext, ".jpg") || Same_Text(ext, ".jpeg");
}

void Log(const std::string& line) { Current_Logger->Add(line); }

}  // namespace

std::string TKML_Writer::N(double value) { return Float_To_General_Text(value, Fixed_Format); }

TKML_Writer::TKML_Writer(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TDataGator(static_cast<int>(A_Command), A_SuperGrid, false), Main_Group_Name(A_Main_Group_Name)
{
    // The output settings are looked up under the section named after the command, so each command
    // keeps its own KMZ name and display choice.
    const std::string S = Section_Of(A_Command);
    std::string name;
    if (Read_Opt_Bool(S, "OUTPUT_KMZ_AUTOMATIC", false)) {
        name = Numbered_Output_Name(Add_Project_Folder(""), S, ".kmz");
        // The numbered name is written back to the settings, so that whatever reads
        // OUTPUT_KMZ_FILE after this finds the file really made.
        Write_Opt_String(nullptr, S, "OUTPUT_KMZ_FILE", name);
    } else {
        name = Read_Opt_Filename(S, "OUTPUT_KMZ_FILE", "");
    }
    name = Add_Project_Folder(name);
    if (Same_Text(Extract_File_Ext(name), ".kml")) name = Change_File_Ext(name, ".kmz");
    kmz_file_name = name;
    Display = Read_Opt_Bool(S, "OUTPUT_KMZ_DISPLAY", false);
    // The files made for the document live in the private folder and reach the user only
    // inside the KMZ.
    addenda_folder = Program_Temp_Folder() + Change_File_Ext(Extract_File_Name(kmz_file_name), ".Addenda");
    // Leftovers of an earlier run with the same output name would otherwise be taken for this
    // run's files, since set_icon_style reuses a PNG it finds in the folder.
    Remove_Addenda();
    kml_file_name = Program_Temp_Folder() + Change_File_Ext(Extract_File_Name(kmz_file_name), ".kml");

    KML_File = std::fopen(kml_file_name.c_str(), "wb");
    if (!KML_File)
        throw Exception("The file [" + Extract_File_Name(kml_file_name) + "] is open in another application." + CRLF +
                        "Close the file and try again.");
    KML_Is_Open = true;
    Say("<kml xmlns=\"http://www.opengis.net/kml/2.2\"");
    Say("xmlns:gx=\"http://www.google.com/kml/ext/2.2\">");
    // The LookAt belongs to the Document, so that element is opened only for a custom view and
    // wraps the main folder. Zip_And_Display writes the matching closing tag.
    if (Custom_View()) {
        Say("<Document>");
        set_look_at(Read_Opt_Float("KMZ_VIEW", "CUSTOM_LONGITUDE", 0), Read_Opt_Float("KMZ_VIEW", "CUSTOM_LATITUDE", 0),
                    Read_Opt_Float("KMZ_VIEW", "CUSTOM_HEADING", 0), Read_Opt_Float("KMZ_VIEW", "CUSTOM_TILT", 0),
                    Read_Opt_Float("KMZ_VIEW", "CUSTOM_RANGE", 0));
    }
    Start_Folder(Main_Group_Name);
    std::fflush(KML_File);
    // Must be the first file added: Pack takes entry 0 of GatorFileList as the working KML and
    // gives it the KMZ's name.
    Add_File(kml_file_name);
}

// The file is closed before it is removed because Windows refuses to delete an open file. After a
// finished Zip_And_Display the working KML is gone already and only the addenda are left to clear.
TKML_Writer::~TKML_Writer()
{
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    // A document never packed leaves no working file behind.
    if (!kml_file_name.empty()) std::remove(kml_file_name.c_str());
    Remove_Addenda();
}

// The trailing separator that Addenda_Folder_Ready may have added is taken off first. Errors go
// into ec and are dropped, so this can run in the destructor, and a folder that was never made is
// no error.
void TKML_Writer::Remove_Addenda()
{
    std::error_code ec;
    if (!addenda_folder.empty()) std::filesystem::remove_all(Exclude_Trailing_Separator(addenda_folder), ec);
}

// Closing the file and clearing KML_Is_Open makes Zip_And_Display refuse to pack, and a later Say
// raises instead of writing to a closed stream.
void TKML_Writer::AbortProcessing()
{
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    KML_Is_Open = false;
    TDataGator::AbortProcessing();
}

// Text and line end go out in one write, and a short write raises at once, so a full disk stops
// the drawing. Output is buffered, though, so a failure can also surface only when Zip_And_Display
// closes the file.
void TKML_Writer::Say(const std::string& st)
{
    if (!KML_File) throw Exception("I/O error 103: the KML file is not open.");
    const std::string line = st + CRLF;
    if (std::fwrite(line.data(), 1, line.size(), KML_File) != line.size())
        throw Exception("I/O error " + std::to_string(errno) + ": " + std::strerror(errno));
}

// In batch or playlist mode the text goes only to the run log; otherwise Devavu_Error_Or_Log gets
// it. Fail_User works the same way and differs in the prefix of the log line.
void TKML_Writer::Warn_User(const std::string& text)
{
    if (DNA && DNA->Batch_Or_Playlist_Mode())
        Log("Warning: " + text);
    else
        Devavu_Error_Or_Log(text);
}

void TKML_Writer::Fail_User(const std::string& text)
{
    if (DNA && DNA->Batch_Or_Playlist_Mode())
        Log("Error: " + text);
    else
        Devavu_Error_Or_Log(text);
}

// ---------------------------------------------------------------- folders and descriptions

void TKML_Writer::Start_Folder(const std::string& folder_name)
{
    // The folder stays open, and what is written next lands inside it, until Close_Folder. Calls
    // must balance; the main folder from the constructor is closed by Zip_And_Display.
    Say("<Folder>");
    set_name(folder_name);
}

void TKML_Writer::Close_Folder() { Say("</Folder>"); }

void TKML_Writer::set_description(const std::string& description)
{
    // The text goes into a CDATA section and is shown as HTML, so markup such as the break tags of
    // add_to_description takes effect. Plain data should be escaped by the caller beforehand.
    if (description.empty()) return;
    Say("<description>");
    Say("<![CDATA[<table width=\"300\"><tr><td>" + Xml_CData_Text(description) + "</td></tr></table>]]>");
    Say("</description>");
}

void TKML_Writer::add_to_description(std::string& description, const std::string& st)
{
    // Only the added text is escaped; the break tag is appended afterwards so that it stays
    // markup.
    description += Escape(st) + "<br/>";
}

void TKML_Writer::set_balloon_style(TColor background_color, TColor title_color, double title_size)
{
    // An HTML reader takes #RRGGBB as the title colour.
    const auto c = static_cast<std::uint32_t>(title_color);
    char html[8];
    std::snprintf(html, sizeof html, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    Say("<BalloonStyle>");
    Say("<bgColor>" + Color_To_KML_Text(background_color, 100) + "</bgColor>");
    // The viewer replaces $[name] and $[description] with those of the clicked feature, so one
    // style serves many placemarks.
    Say(std::string("<text><![CDATA[<b><font color=\"") + html + "\" size=\"" + N(title_size) +
        "\">$[name]</font></b><br/><br/><font face=\"Arial\">$[description]</font><br/><br/> <br/><br/>]]></text>");
    Say("</BalloonStyle>");
}

// ---------------------------------------------------------------- simple elements

void TKML_Writer::set_name(const std::string& name) { Say("<name>" + Escape(name) + "</name>"); }
void TKML_Writer::set_altitude(double Altitude) { Say("<altitude>" + N(Altitude) + "</altitude>"); }

void TKML_Writer::set_altitude_mode(int altitude_mode)
{
    // A value outside 0 to 2 writes nothing, and KML then falls back to clampToGround, which
    // ignores altitudes.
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
    // An empty name still writes an Icon element, but without an href.
    if (st.empty()) {
        Say("<Icon></Icon>");
        return;
    }
    Say("<Icon>");
    set_href(st);
    Say("</Icon>");
}

// The URL is not escaped, so it has to be valid XML text already, as "#polyfill_style" is.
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

void TKML_Writer::set_poly_style(TColor color, int opacity, bool line, bool area)
{
    Say("<PolyStyle>");
    set_color(color, opacity);
    Say(line ? "<outline>1</outline>" : "<outline>0</outline>");
    Say(area ? "<fill>1</fill>" : "<fill>0</fill>");
    Say("</PolyStyle>");
}

// Finds or makes the PNG of a symbol before any tag is written, so each early return leaves the
// surrounding Style element well formed, merely without an IconStyle. Symbol 7 is looked for as
// 0007.bmp, then 0007.png beside it; a symbol without a bitmap takes 0001. The -1 case leaves png
// empty, and no Icon is written.
void TKML_Writer::set_icon_style(bool change_color, TColor color, int opacity, double scale, double heading,
                                 int symbol_number)
{
    std::string png;
    if (symbol_number == -1) {
        scale = 0;  // no icon: only the label shows
    } else if (const auto known = icon_pngs_.find(symbol_number); known != icon_pngs_.end()) {
        // Found, made and packed on the symbol's first placemark.
        png = known->second;
    } else {
        char num[24];
        std::snprintf(num, sizeof num, "%04d", symbol_number);
        std::string bmp = Raster_Symbols_Folder() + num + ".bmp";
        if (!File_Exists(bmp)) bmp = Raster_Symbols_Folder() + "0001.bmp";
        png = Change_File_Ext(bmp, ".png");
        if (!File_Exists(png)) {
            // Made in the addenda folder: the symbol folder belongs to the installation.
            if (!Addenda_Folder_Ready()) return;
            png = addenda_folder + Extract_File_Name(png);
            // A PNG already there was made earlier in this run, as the constructor clears the
            // folder. This happens when two symbols without a bitmap both fall back to 0001.
            bool made = File_Exists(png);
            try {
                if (!made) made = Bitmap_File_To_Png_Logged(bmp, png, false, false, 0, 0);
            } catch (const std::exception&) {
                made = false;
            }
            if (!made) return;
        }
        Add_File(png);
        // Remembered only after success, so a symbol whose conversion failed is tried again at its
        // next placemark.
        icon_pngs_.emplace(symbol_number, png);
    }
    Say("<IconStyle>");
    if (change_color) set_color(color, opacity);
    set_scale(scale);
    set_heading(heading);
    // The href is the bare file name, because Pack puts the files side by side at the top of the
    // KMZ.
    if (!png.empty()) set_icon(Extract_File_Name(png));
    Say("</IconStyle>");
}

void TKML_Writer::Set_Coordinate(double longitude, double latitude, double altitude)
{
    Say("<coordinates>" + N(longitude) + "," + N(latitude) + "," + N(altitude) + "</coordinates>");
}

void TKML_Writer::Set_Coordinates(const TParticles& Particles, bool close_polygon)
{
    // KML separates coordinate tuples by white space, so each point takes a line of its own and
    // holds no blanks inside. Closing repeats the first point, and the n > 0 test keeps that from
    // reading an empty set.
    Say("<coordinates>");
    const int n = Particles.Population;
    auto line = [&](int i) {
        Say(N(Particles.X3.Dat[i]) + "," + N(Particles.Y3.Dat[i]) + "," + N(Particles.Z3.Dat[i]));
    };
    for (int i = 0; i < n; ++i) line(i);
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

void TKML_Writer::set_linear_ring(const TParticles& Particles, bool extrude, bool tessellate, int altitude_mode)
{
    // KML wants the last point of a ring to equal the first, so the ring is closed here and
    // callers can pass an open outline.
    Say("<LinearRing>");
    set_extrude(extrude);
    set_tessellate(tessellate);
    set_altitude_mode(altitude_mode);
    Set_Coordinates(Particles, true);
    Say("</LinearRing>");
}

void TKML_Writer::set_look_at(double longitude, double latitude, double heading, double tilt, double range)
{
    // Angles are in degrees and the range in metres. A tilt of 0 looks straight down; compare
    // FlyTo, which takes its tilt from the horizontal.
    Say("<LookAt>");
    Say("<longitude>" + N(longitude) + "</longitude>");
    Say("<latitude>" + N(latitude) + "</latitude>");
    set_heading(heading);
    Say("<tilt>" + N(tilt) + "</tilt>");
    Say("<range>" + N(range) + "</range>");
    Say("</LookAt>");
}

void TKML_Writer::set_lat_lon_box(double x_min, double x_max, double y_min, double y_max, double)
{
    // Expects degrees, with the two X limits before the two Y limits, unlike the corner order of
    // drape_rectilinear_image.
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
    // Fewer than three points enclose no area, so nothing is written, not even the style or the
    // name.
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
    // The altitude mode is written for the Polygon and once more inside its ring by
    // set_linear_ring, both from the same argument.
    set_altitude_mode(altitude_mode);
    Say("<gx:drawOrder>" + std::to_string(draw_order) + "</gx:drawOrder>");
    set_extrude(extrude);
    Say("<outerBoundaryIs>");
    set_linear_ring(Particles, extrude, tessellate, altitude_mode);
    Say("</outerBoundaryIs>");
    Say("</Polygon>");
    Say("</Placemark>");
}

void TKML_Writer::polyline(const std::string& name, const TParticles& Particles, bool line, TColor line_color,
                           int line_opacity, double line_width, bool area, TColor area_color, int area_opacity,
                           int altitude_mode, bool extrude, bool tessellate)
{
    Say("<Placemark>");
    set_name(name);
    // The style is written inside the placemark, so it needs no id and no style URL.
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
    // Widths below 1 are raised to 1. The area flag follows extrude, so the curtain between the
    // line and the ground is filled only when there is one.
    polyline(name, ends, true, color, opacity, std::max(thickness, 1.0), extrude, color, opacity, altitude_mode,
             extrude, true);
}

void TKML_Writer::icon(const std::string&, int altitude_mode, double altitude, double x, double y, bool change_color,
                       TColor color, int opacity, double scale, double heading, int symbol_number)
{
    // No name element is written, so the viewer shows the symbol without a label; x is the
    // longitude and y the latitude.
    Say("<Placemark>");
    Say("<Style>");
    set_icon_style(change_color, color, opacity, scale, heading, symbol_number);
    Say("</Style>");
    set_point(false, altitude_mode, x, y, altitude);
    Say("</Placemark>");
}

void TKML_Writer::Label_Placemark(const std::string& caption, TColor color, double size, double x, double y, double z,
                                  int altitude_mode)
{
    Say("<Placemark>");
    set_name(caption);
    Say("<Style>");
    set_label_style(color, 100, size);
    // The icon scale of 0 hides symbol 0, so that only the caption shows at the point. 16777215 is
    // white.
    set_icon_style(true, 16777215, 100, 0, 0, 0);
    Say("</Style>");
    set_point(false, altitude_mode, x, y, z);
    Say("</Placemark>");
}

void TKML_Writer::circle(const std::string& name, double x, double y, double z, double radius, bool fill,
                         TColor fill_color, bool plot_perimeter, TColor perimeter_color, double perimeter_width,
                         int altitude_mode, bool include_label, TColor label_color, double label_size)
{
    TParticles ring;
    ring.Initialize(XYZ_Particles);
    // Steps of 10 degrees give 36 points. The radius is laid off on the sphere from the longitude
    // and latitude, so this needs no UTM frame, unlike disk and tube.
    for (int b = 0; b < 360; b += 10) {
        double lon = 0, lat = 0;
        Great_Circle_Destination(x, y, b, radius, lon, lat);
        ring.Add_XYZ(-1, lon, lat, z);
    }
    // Bearing 360 is bearing 0: the same point, not one rounded apart.
    ring.Add_XYZ(-1, ring.X3.Dat[0], ring.Y3.Dat[0], z);
    // The polygon and its label share one folder, so that they are shown and hidden together.
    Start_Folder(name);
    polygon(name, ring, plot_perimeter, perimeter_color, 100, perimeter_width, fill, fill_color, 100, altitude_mode,
            false, false, "", 1);
    if (include_label) Label_Placemark(name, label_color, label_size, x, y, z, altitude_mode);
    Close_Folder();
}

void TKML_Writer::Set_Local_UTM_Frame(double x, double y)
{
    // The frame is set once and kept: the zone of the first point serves later shapes too, and a
    // frame that MC already has is left alone. A first longitude of -105 gives UTM zone 13.
    // Distances in the frame are metres.
    if (MC.Initialized()) return;
    TUnitz u;
    u.SetToDefaults();
    u.UTM_Zone = UTM_Zone_From_LonLat(x, y);
    u.XY_Units = XY_UTM_Meters;
    MC.Initialize(u);
}

namespace {

// 32 points a quarter turn apart from the base points B0..B3 (slots 0, 90, 180, 270), each new
// one on the circle halfway between its filled neighbours.
std::vector<xyz_type> Bisection_Ring(const xyz_type& C, double r, const xyz_type (&B)[4])
{
    // The X value marking a slot not filled yet. Slot numbers serve only to keep the points in
    // turn; they are rounded, not exact angles.
    constexpr double Empty = -1e27;
    std::vector<xyz_type> slot(360, xyz_type{Empty, 0, 0});
    for (int i = 0; i < 4; ++i) slot[static_cast<std::size_t>(90 * i)] = B[i];
    // The order halves the gaps level by level: 45 lies between 0 and 90, then 23 between 0 and
    // 45, then 11 between 0 and 23. Changing it would make a point the middle of the wrong
    // neighbours. The 28 entries and the 4 base points make 32.
    static const int order[] = {45,  135, 225, 315, 23,  68,  113, 158, 203, 248, 293, 338, 11,  34,
                                56,  79,  101, 124, 146, 169, 192, 214, 236, 259, 281, 304, 326, 349};
    for (int s : order) {
        // Slot 0 is filled from the start, so the search downwards stops there at the latest.
        // Upwards it may wrap: for 349 it goes from 350 to 360, which is slot 0 again.
        int lo = s - 1;
        while (slot[static_cast<std::size_t>(lo)].X == Empty) --lo;
        int hi = s + 1;
        while (slot[static_cast<std::size_t>(hi % 360)].X == Empty) ++hi;
        xyz_type m{}, p{};
        Midpoint_XYZ(slot[static_cast<std::size_t>(lo)], slot[static_cast<std::size_t>(hi % 360)], m);
        double az = 0, inc = 0, len = 0;
        // The midpoint of the chord lies inside the circle, so only its direction from the centre
        // is used and the radius laid off along it. Neighbours are at most a quarter turn apart;
        // at a half turn the midpoint would be the centre and have no direction.
        XYZ_Azimuth_Plunge(C, m, az, inc, len);
        Offset_XYZ_By_Azimuth_Inclination(C, az, inc, r, p);
        slot[static_cast<std::size_t>(s)] = p;
    }
    std::vector<xyz_type> ring;
    ring.reserve(32);
    for (const xyz_type& p : slot)
        if (p.X != Empty) ring.push_back(p);
    return ring;
}

// The four directions must lie in one plane and follow each other by quarter turns, or the result
// is no flat circle. Each pair is an azimuth and an inclination in degrees.
std::vector<xyz_type> Ring_About(const xyz_type& C, double r, double az0, double inc0, double az1, double inc1,
                                 double az2, double inc2, double az3, double inc3)
{
    xyz_type B[4];
    Offset_XYZ_By_Azimuth_Inclination(C, az0, inc0, r, B[0]);
    Offset_XYZ_By_Azimuth_Inclination(C, az1, inc1, r, B[1]);
    Offset_XYZ_By_Azimuth_Inclination(C, az2, inc2, r, B[2]);
    Offset_XYZ_By_Azimuth_Inclination(C, az3, inc3, r, B[3]);
    return Bisection_Ring(C, r, B);
}

// Initialises the set on each call, which lets tube refill one set for facet after facet. The
// corners are added in the order given, and that is the order of the outline.
void Fill_Particles(TParticles& p, std::initializer_list<xyz_type> points)
{
    p.Initialize(XYZ_Particles);
    for (const xyz_type& q : points) p.Add_XYZ(-1, q);
}

void Fill_Particles(TParticles& p, const std::vector<xyz_type>& points)
{
    p.Initialize(XYZ_Particles);
    for (const xyz_type& q : points) p.Add_XYZ(-1, q);
}

}  // namespace

void TKML_Writer::disk(const std::string& name, double x, double y, double z, double dip_direction, double dip_angle,
                       double radius, TColor color, int altitude_mode)
{
    // The ring is computed in metres, where radius and altitude share one scale, and turned back
    // into degrees for the document. In degrees the disk would be distorted, since a degree of
    // longitude is shorter than one of latitude away from the equator.
    Set_Local_UTM_Frame(x, y);
    xyz_type C{x, y, z};
    MC.Convert_From_DD(C.X, C.Y);
    const double d = dip_direction, a = dip_angle;
    // The first and third directions run up and down the dip, the second and fourth along the
    // horizontal strike. For a dip of 30 towards 90 they are 90/210, 180/0, 90/30 and 0/0, and
    // 90/210 points exactly opposite to 90/30.
    std::vector<xyz_type> ring = Ring_About(C, radius, d, a + 180, d + 90, 0, d, a, d - 90, 0);
    MC.Convert_To_DD(ring);
    TParticles p;
    Fill_Particles(p, ring);
    Start_Folder(name);
    polygon("", p, false, 0, 100, 1, true, color, 100, altitude_mode, false, false, "", 1);
    Close_Folder();
}

void TKML_Writer::tube(const std::string& name, double x1, double y1, double z1, double radius1, double x2,
                       double y2, double z2, double radius2, TColor color, bool cap, int altitude_mode,
                       bool include_label, const std::string& label_caption, TColor label_color, double label_size,
                       double label_x, double label_y, double label_z, int Opacity)
{
    // End points on opposite sides of longitude 0 or 180 are split at their midpoint in latitude
    // and altitude, since 179.9 and -179.9 are close on the ground but nearly 360 apart as
    // numbers. Each half keeps to one sign, so the recursion goes one level deep. A longitude of
    // exactly 0 does not count as a crossing.
    if ((x1 > 0 && x2 < 0) || (x1 < 0 && x2 > 0)) {
        const double my = (y1 + y2) / 2, mz = (z1 + z2) / 2;
        double end = 0, start = 0;
        // x1 alone decides which meridian is crossed and from which side. From -179.9 the first
        // half ends at -179.999999 and the second starts at 179.999999; from 5 they meet around 0
        // instead. The small offset keeps the signs of each half equal.
        if (x1 < -90) {
            end = -179.999999;
            start = 179.999999;
        } else if (x1 < 0) {
            end = -0.000001;
            start = 0.000001;
        } else if (x1 < 90) {
            end = 0.000001;
            start = -0.000001;
        } else {
            end = 179.999999;
            start = -179.999999;
        }
        tube(name, x1, y1, z1, radius1, end, my, mz, radius2, color, cap, altitude_mode, include_label,
             label_caption, label_color, label_size, label_x, label_y, label_z, Opacity);
        tube(name, start, my, mz, radius1, x2, y2, z2, radius2, color, cap, altitude_mode, include_label,
             label_caption, label_color, label_size, label_x, label_y, label_z, Opacity);
        return;
    }
    Set_Local_UTM_Frame(x1, y1);
    xyz_type P1{x1, y1, z1}, P2{x2, y2, z2};
    MC.Convert_From_DD(P1.X, P1.Y);
    MC.Convert_From_DD(P2.X, P2.Y);
    double az = 0, inc = 0, len = 0;
    XYZ_Azimuth_Plunge(P1, P2, az, inc, len);
    // The directions are square to the axis: two in its vertical plane, at its inclination plus
    // and minus 90, and two horizontal ones. Both rings start from the same direction, so point k
    // of one lies opposite point k of the other and the facets are not twisted.
    std::vector<xyz_type> r1 = Ring_About(P1, radius1, az, inc + 90, az + 90, 0, az, inc - 90, az - 90, 0);
    std::vector<xyz_type> r2 = Ring_About(P2, radius2, az, inc + 90, az + 90, 0, az, inc - 90, az - 90, 0);
    MC.Convert_To_DD(r1);
    MC.Convert_To_DD(r2);
    Start_Folder(name);
    const std::size_t n = r1.size();
    TParticles facet;
    for (std::size_t k = 0; k < n; ++k) {
        // The wrap joins the last point to the first, so 32 ring points give 32 facets around the
        // tube.
        const std::size_t j = (k + 1) % n;
        Fill_Particles(facet, {r1[k], r1[j], r2[j], r2[k]});
        polygon(name, facet, false, 0, 100, 1, true, color, Opacity, altitude_mode, false, false, "", 1);
    }
    // The ends are closed with the rings themselves; without cap the tube is open and its inside
    // can be seen.
    if (cap) {
        Fill_Particles(facet, r1);
        polygon("", facet, false, 0, 100, 1, true, color, Opacity, altitude_mode, false, false, "", 1);
        Fill_Particles(facet, r2);
        polygon("", facet, false, 0, 100, 1, true, color, Opacity, altitude_mode, false, false, "", 1);
    }
    if (include_label) Label_Placemark(label_caption, label_color, label_size, label_x, label_y, label_z, altitude_mode);
    Close_Folder();
}

void TKML_Writer::tube(const std::string& name, double x, double y, double z, double dip_direction, double dip_angle,
                       double radius, double thickness, TColor color, int Opacity)
{
    Set_Local_UTM_Frame(x, y);
    xyz_type P{x, y, z}, E1{}, E2{};
    MC.Convert_From_DD(P.X, P.Y);
    // Adding 90 to the dip turns it into the direction of the normal. The two offsets are exact
    // opposites, each half the thickness long: for a dip of 30 they use 120 and, with the azimuth
    // turned round, -120. The ends are therefore the full thickness apart, with the given point in
    // the middle.
    const double a = dip_angle + 90;
    Offset_XYZ_By_Azimuth_Inclination(P, dip_direction + 180, -a, thickness / 2, E1);
    Offset_XYZ_By_Azimuth_Inclination(P, dip_direction, a, thickness / 2, E2);
    // The other tube takes longitude and latitude and converts them itself, so the ends go back to
    // degrees first.
    MC.Convert_To_DD(E1.X, E1.Y);
    MC.Convert_To_DD(E2.X, E2.Y);
    tube(name, E1.X, E1.Y, E1.Z, radius, E2.X, E2.Y, E2.Z, radius, color, true, 1, false, "", 16777215, 1, 0, 0, 0,
         Opacity);
}

// ---------------------------------------------------------------- cell models

namespace {

struct TCell_Record {
    double West = 0, East = 0, South = 0, North = 0, Average = 0, Distance = 0, IDW = 0, Max = 0, Min = 0;
    std::int32_t Population = 0;
    double Sum = 0;
};

// Nine doubles take bytes 0 to 71, the population 72 to 75, and the sum 80 to 87; bytes 76 to 79
// are not read. The record is decoded by these offsets, so the compiler's layout of TCell_Record
// does not matter.
constexpr std::size_t Cell_Record_Size = 88;

// Puts the value together from the highest byte down, so the file reads the same on a machine of
// either byte order. The copy through memcpy reinterprets the bits without breaking the aliasing
// rules.
double Little_Double(const unsigned char* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    double d = 0;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// False at the end of the file; a record cut short raises.
bool Read_Cell(std::FILE* f, const std::string& file_name, TCell_Record& c)
{
    unsigned char b[Cell_Record_Size];
    // Only a read of nothing at the end of the file counts as a normal end. A read error before
    // any byte arrived also gives 0, but without the end-of-file mark, and so raises below.
    const std::size_t got = std::fread(b, 1, sizeof b, f);
    if (got == 0 && std::feof(f)) return false;
    if (got != sizeof b) throw Exception("I/O error 100: " + file_name + " ends inside a cell record.");
    double* fields[] = {&c.West, &c.East, &c.South, &c.North, &c.Average, &c.Distance, &c.IDW, &c.Max, &c.Min};
    for (int i = 0; i < 9; ++i) *fields[i] = Little_Double(b + 8 * i);
    c.Population = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[72]) | (static_cast<std::uint32_t>(b[73]) << 8) |
                                             (static_cast<std::uint32_t>(b[74]) << 16) |
                                             (static_cast<std::uint32_t>(b[75]) << 24));
    c.Sum = Little_Double(b + 80);
    return true;
}

// Range stays 0 until cellmap works it out from Min and Max after its first pass.
struct TStat_Range {
    double Min, Max, Range = 0;
    TStat_Range() { Init_Real_Range(Min, Max); }
    void Add(double v) { Update_Real_Range(Min, Max, v); }
};

}  // namespace

// Goes through the file twice: first for the range of each statistic, which the automatic colours
// and heights need before the first cell can be drawn, then to write one polygon per cell. op_type
// chooses the statistic that colours and raises the cells.
void TKML_Writer::cellmap(const std::string& file_name, int op_type, bool negative_distances, bool extrude,
                          double max_elevation, int opacity, bool include_descriptions, bool distance_filter,
                          double cutoff_distance, bool Auto_Color, const std::string& Color_Table_Name,
                          bool Auto_Elevation, const std::string& Elevation_Table_Name, double Min_Elevation)
{
    std::unique_ptr<TMinMaxColor> colors;
    std::unique_ptr<TBargraphScale> sizes;
    if (!Auto_Color) {
        colors = std::make_unique<TMinMaxColor>();
        colors->LoadTableDefinition(Color_Table_Name, Project_Lookup_Connection());
    }
    if (!Auto_Elevation) {
        sizes = std::make_unique<TBargraphScale>();
        sizes->LoadTableDefinition(Elevation_Table_Name, Project_Lookup_Connection());
    }
    const double span = max_elevation - Min_Elevation;

    Devavu_Say("Scanning model to determine data ranges ...");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file_name.c_str(), "rb"), &std::fclose);
    if (!f) throw Exception("I/O error " + std::to_string(errno) + ": " + file_name + ": " + std::strerror(errno));
    enum { Avg, Dist, Idw, Max, Min, Pop, Sum, Count };
    TStat_Range r[Count];
    TCell_Record c;
    while (Read_Cell(f.get(), file_name, c)) {
        // The sign is turned in both passes, so that the range and the values drawn from it agree.
        if (negative_distances) c.Distance = -c.Distance;
        // A cell without points has no average, maximum or minimum, so it is kept out of those
        // ranges; its distance, IDW, population and sum still count.
        if (c.Population > 0) {
            r[Avg].Add(c.Average);
            r[Max].Add(c.Max);
            r[Min].Add(c.Min);
        }
        r[Dist].Add(c.Distance);
        r[Idw].Add(c.IDW);
        r[Pop].Add(c.Population);
        r[Sum].Add(c.Sum);
    }
    for (TStat_Range& k : r) k.Range = std::fabs(k.Max - k.Min);

    auto num = [](double v) { return Float_To_Text(v, 6); };
    static const char* headings[Count] = {"Average Z:", "Distance to Closest Point:", "IDW Z:", "Max Z:",
                                          "Min Z:",     "Population:",                "Sum of Z-Values:"};
    std::string stats;
    for (int k = 0; k < Count; ++k)
        stats += std::string(headings[k]) + "<br/>&nbsp;&nbsp;&nbsp;Min = " + num(r[k].Min) +
                 "<br/>&nbsp;&nbsp;&nbsp;Max = " + num(r[k].Max) + "<br/>";
    // The ranges are shown as the description of a folder that holds nothing else, ahead of the
    // cells.
    Start_Folder("Statistics");
    set_description(stats);
    Close_Folder();

    Devavu_Say("Creating KML polygons ...");
    std::rewind(f.get());
    TColor color = 0;
    double elevation = 0;
    TParticles outline;
    while (Read_Cell(f.get(), file_name, c)) {
        if (negative_distances) c.Distance = -c.Distance;
        // The filter acts in this pass only, so the ranges still include the cells dropped here
        // and the automatic colours do not shift with the cutoff. The absolute value makes it work
        // for negated distances too.
        if (distance_filter && std::fabs(c.Distance) > cutoff_distance) continue;
        int k = -1;
        double value = 0;
        switch (op_type) {
        case 0: k = Avg; value = c.Average; break;
        case 1: k = Sum; value = c.Sum; break;
        case 2: k = Dist; value = c.Distance; break;
        case 3: k = Pop; value = c.Population; break;
        case 4: k = Max; value = c.Max; break;
        case 5: k = Min; value = c.Min; break;
        case 6: k = Idw; value = c.IDW; break;
        default: break;
        }
        // The same rule as in the first pass: average, maximum and minimum mean nothing for a cell
        // without points, so such a cell is not drawn for them.
        if ((op_type == 0 || op_type == 4 || op_type == 5) && c.Population == 0) continue;
        if (k >= 0) {
            if (Auto_Color) {
                color = Spectrum_Color(value, r[k].Min, r[k].Range, true);
            } else {
                bool defined = false;
                color = colors->Color(value, defined);
                // A value for which the colour table defines no colour leaves the cell out
                // altogether.
                if (!defined) continue;
            }
            // The automatic height runs linearly from Min_Elevation to max_elevation. With limits
            // of 100 and 600 and values from 0 to 50, a value of 20 stands at 100 + 500 * 20 / 50
            // = 300. The test for a range of 0 avoids a division by zero.
            if (!extrude)
                elevation = 0;
            else if (!Auto_Elevation)
                elevation = sizes->Size(value);
            else  // a constant statistic stands at the lowest elevation
                elevation = r[k].Range == 0 ? Min_Elevation : Min_Elevation + span * (value - r[k].Min) / r[k].Range;
        }
        // The corners run counter-clockwise from the south-west; set_linear_ring adds the closing
        // point.
        Fill_Particles(outline, {xyz_type{c.West, c.South, elevation}, xyz_type{c.East, c.South, elevation},
                                 xyz_type{c.East, c.North, elevation}, xyz_type{c.West, c.North, elevation}});
        std::string description;
        if (include_descriptions) {
            const bool empty = c.Population == 0;
            description = "Average Z = " + (empty ? std::string("n/a") : num(c.Average)) + "<br/>" +
                          "Distance to Closest Point = " + num(c.Distance) + "<br/>" + "IDW Z = " + num(c.IDW) +
                          "<br/>" + "Max Z = " + (empty ? std::string("n/a") : num(c.Max)) + "<br/>" +
                          "Min Z = " + (empty ? std::string("n/a") : num(c.Min)) + "<br/>" +
                          "Population = " + std::to_string(c.Population) + "<br/>" + "Sum of Z-Values = " +
                          num(c.Sum) + "<br/>" + "X-Min = " + num(c.West) + "<br/>" + "X-Max = " + num(c.East) +
                          "<br/>" + "Y-Min = " + num(c.South) + "<br/>" + "Y-Max = " + num(c.North);
        }
        // Extruded cells use altitude mode 1, above the ground, and flat ones mode 0, clamped to
        // it.
        polygon("", outline, false, 16777215, opacity, 1, true, color, opacity, extrude ? 1 : 0, extrude, true,
                description, 1);
    }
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
    // The document refers to the image by its bare name, as it will lie beside the KML in the KMZ,
    // while Add_File below needs a path. A name without a folder is taken to be in the project
    // folder.
    set_icon(Extract_File_Name(file_name));
    set_altitude(altitude);
    set_altitude_mode(altitude_mode);
    set_lat_lon_box(x_min, x_max, y_min, y_max, 0);
    Say("</GroundOverlay>");
    Add_File(Extract_File_Path(file_name).empty() ? Add_Project_Folder(file_name) : file_name);
}

// ---------------------------------------------------------------- overlays, models and tours

namespace {

QColor Q_Color(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

void Text_To_Png(const std::string& text, int size, TColor color, TColor background, bool bold, QImage& image,
                 int& line_height, bool transparent)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(std::max(size, 1));
    font.setBold(bold);
    // The caret separates the lines of a label. An empty text still gives one empty line.
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('^'));
    // Measured on the image's own resolution, so that what is drawn fits.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &probe);
    line_height = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                       QString::fromStdString(text))
                      .height();
    // Takes the larger of two measurements, so that each line of text fits its row.
    line_height = std::max(line_height, metrics.height());
    int width = 0;
    for (const QString& l : lines) width = std::max(width, metrics.horizontalAdvance(l));
    const int height = static_cast<int>(lines.size()) * line_height;
    // Never smaller than 1 by 1, because an image of no size is a null QImage that cannot be
    // painted on.
    image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Q_Color(background));
    {
        // The painter lives in a block of its own: it must be finished with the image before the
        // image is converted and replaced below.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Q_Color(color));
        for (int i = 0; i < lines.size(); ++i) {
            // Each line is centred on the widest one, which has x = 0.
            const int x = (width - metrics.horizontalAdvance(lines[i])) / 2;
            painter.drawText(QRect(x, i * line_height, width, line_height), Qt::AlignLeft | Qt::AlignTop, lines[i]);
        }
    }
    if (transparent) {
        // RGB32 ignores the alpha byte, so the format is changed before pixels are made
        // transparent. Only pixels of exactly the background colour are cleared; smoothed letter
        // edges keep their blended colour and stay opaque.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb bg = Q_Color(background).rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] & 0xFFFFFF) == (bg & 0xFFFFFF)) row[x] = bg & 0xFFFFFF;
        }
    }
}

namespace {

// A transparent text image keeps its background transparent through the PNG's transparent
// colour, taken from a pixel of the background.
bool Save_Text_Png(const QImage& image, const std::string& file)
{
    try {
        // Only the first clear pixel is needed, for its position. An image without one, or without
        // an alpha channel, is saved as an ordinary PNG.
        if (image.hasAlphaChannel())
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 0)
                        return Save_Bitmap_As_Png_Logged(&image, file, false, true, x, y);
        return Save_Graphic_As_Png_Logged(&image, file);
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
        return false;
    }
}

}  // namespace

void TKML_Writer::drape_rectilinear_image(const std::string& image_file, const std::string& name, double x_min,
                                          double y_min, double x_max, double y_max)
{
    // Altitude mode 0 lays the image on the terrain, so the altitude of 0 has no effect. White at
    // 100 leaves the image's own colours unchanged.
    Set_Ground_Overlay(name, "", image_file, x_min, x_max, y_min, y_max, 0, 0, 16777215, 100, 1);
}

void TKML_Writer::drape_centered_image(const std::string& image_file, const std::string& name, double x1, double y1,
                                       double width, double height)
{
    Set_Local_UTM_Frame(x1, y1);
    double cx = x1, cy = y1;
    MC.Convert_From_DD(cx, cy);
    // Width and height are metres around the centre. Only the south-west and north-east corners
    // are converted, since a LatLonBox is given by its four limits.
    double west = cx - width / 2, south = cy - height / 2, east = cx + width / 2, north = cy + height / 2;
    MC.Convert_To_DD(west, south);
    MC.Convert_To_DD(east, north);
    drape_rectilinear_image(image_file, name, west, south, east, north);
}

void TKML_Writer::float_image(const std::string& image_file, const std::string& name, bool centered, double x1,
                              double y1, double x2, double y2, double width, double height, double altitude,
                              bool include_image_skirt, int image_skirt_type, TColor image_skirt_line_color,
                              int image_skirt_line_opacity, double image_skirt_line_thickness,
                              bool image_skirt_fill_panels, TColor image_skirt_fill_color,
                              int image_skirt_fill_opacity)
{
    // The corners are used as given unless centered is set; then x1, y1 is the centre, x2 and y2
    // are ignored, and the size is in metres as in drape_centered_image.
    double W = x1, S = y1, E = x2, N_ = y2;
    if (centered) {
        Set_Local_UTM_Frame(x1, y1);
        double cx = x1, cy = y1;
        MC.Convert_From_DD(cx, cy);
        W = cx - width / 2;
        S = cy - height / 2;
        E = cx + width / 2;
        N_ = cy + height / 2;
        MC.Convert_To_DD(W, S);
        MC.Convert_To_DD(E, N_);
    }
    // Mode 2 makes the altitude absolute. The skirt below uses the same mode, so its upper edge
    // meets the image.
    Set_Ground_Overlay(name, "", image_file, W, E, S, N_, 2, altitude, 16777215, 100, 1);
    if (!include_image_skirt) return;
    Start_Folder("Skirt");
    const double top = altitude, Mx = (W + E) / 2, My = (S + N_) / 2;
    TParticles p;
    auto panel = [&](const char* letter, std::initializer_list<xyz_type> points) {
        Fill_Particles(p, points);
        polygon(letter, p, true, image_skirt_line_color, image_skirt_line_opacity, image_skirt_line_thickness,
                image_skirt_fill_panels, image_skirt_fill_color, image_skirt_fill_opacity, 2, false, true, "", 1);
    };
    // Type 0 hangs four upright walls from the edges down to altitude 0, type 1 draws four
    // triangles meeting at altitude 0 under the centre, and type 2 a single line down from the
    // centre. Another value leaves the Skirt folder empty.
    switch (image_skirt_type) {
    case 0:
        panel("W", {{W, S, 0}, {W, S, top}, {W, N_, top}, {W, N_, 0}});
        panel("N", {{W, N_, 0}, {W, N_, top}, {E, N_, top}, {E, N_, 0}});
        panel("E", {{E, N_, 0}, {E, N_, top}, {E, S, top}, {E, S, 0}});
        panel("S", {{E, S, 0}, {E, S, top}, {W, S, top}, {W, S, 0}});
        break;
    case 1:
        panel("W", {{Mx, My, 0}, {W, S, top}, {W, N_, top}});
        panel("N", {{Mx, My, 0}, {W, N_, top}, {E, N_, top}});
        panel("E", {{Mx, My, 0}, {E, N_, top}, {E, S, top}});
        panel("S", {{Mx, My, 0}, {E, S, top}, {W, S, top}});
        break;
    case 2:
        line("Mid", Mx, My, 0, Mx, My, altitude, image_skirt_line_color, image_skirt_line_opacity,
             image_skirt_line_thickness, 2, false);
        break;
    default: break;
    }
    Close_Folder();
}

std::string TKML_Writer::Text_Image(const std::string& text, int size, TColor color, TColor background, bool bold,
                                    bool transparent, int& line_height, int& width, int& height)
{
    QImage image;
    Text_To_Png(text, size, color, background, bold, image, line_height, transparent);
    // The text itself becomes the file name; addenda_name turns it into a full path in place. On
    // failure the result is empty and width and height are left as they were, so callers test the
    // name first.
    std::string file = text;
    if (!addenda_name(file, ".png") || !Save_Text_Png(image, file)) return {};
    width = image.width();
    height = image.height();
    return file;
}

void TKML_Writer::string_to_ground_overlay(double x, double y, const std::string& st, int position, TColor color,
                                           int opacity, bool bold, double font_height, int order, int altitude_mode,
                                           double altitude, bool time_spanned, TDateTime start_date,
                                           TDateTime end_date, bool Transparent_Background)
{
    if (opacity == 0) return;
    int line_height = 0, pw = 0, ph = 0;
    // The letters are drawn large, at 72 points, and scaled down on the ground, so they stay sharp
    // from close by. 8421504 is a mid grey background.
    const std::string png = Text_Image(st, 72, color, 8421504, bold, Transparent_Background, line_height, pw, ph);
    if (png.empty() || line_height <= 0) return;
    // font_height is the height of one line in metres, which fixes the metres per pixel. With a
    // height of 50, a line of 100 pixels and an image of 400 x 200, the label measures 200 x 100
    // metres.
    const double W = font_height * pw / line_height, H = font_height * ph / line_height, F = font_height;
    Set_Local_UTM_Frame(x, y);
    double ax = x, ay = y;
    MC.Convert_From_DD(ax, ay);
    double west = 0, east = 0, south = 0, north = 0;
    // Places the label against the anchor: 0 centred on it, 1 to its right, 2 to its left, 3 below
    // and 4 above.
    switch (position) {
    case 0: west = ax - W / 2; east = ax + W / 2; south = ay - H / 2; north = ay + H / 2; break;
    case 1: west = ax; east = ax + W; south = ay - H / 2; north = ay + H / 2; break;
    case 2: west = ax - W; east = ax; south = ay - H / 2; north = ay + H / 2; break;
    case 3: west = ax - W / 2; east = ax + W / 2; south = ay - F; north = ay; break;
    case 4: west = ax - W / 2; east = ax + W / 2; south = ay; north = ay + F; break;
    default: break;
    }
    MC.Convert_To_DD(west, south);
    MC.Convert_To_DD(east, north);
    Set_Ground_Overlay("Label", "", png, west, east, south, north, altitude_mode, altitude, color, opacity, order + 1,
                       time_spanned, start_date, end_date);
}

void TKML_Writer::string_to_ground_overlay(double x, double y, const std::string& st, int position, TColor color,
                                           int opacity, bool bold, double font_height, int order, int altitude_mode,
                                           double altitude, bool Transparent_Background)
{
    string_to_ground_overlay(x, y, st, position, color, opacity, bold, font_height, order, altitude_mode, altitude,
                             false, 0, 0, Transparent_Background);
}

void TKML_Writer::string_to_screen_overlay(double, double, const std::string& st, TColor foreground_color,
                                           TColor background_color, bool bold, int font_size, bool time_spanned,
                                           TDateTime start_date, TDateTime end_date, bool Transparent_Background)
{
    int line_height = 0;
    // The image carries a blank on each side; its file is named by the text alone.
    QImage image;
    Text_To_Png(" " + st + " ", font_size, foreground_color, background_color, bold, image, line_height,
                Transparent_Background);
    std::string file = st;
    if (!addenda_name(file, ".png") || !Save_Text_Png(image, file)) return;
    set_screen_overlay(st, file, time_spanned, start_date, end_date);
}

void TKML_Writer::set_screen_overlay(const std::string& name, const std::string& file_name, bool time_spanned,
                                     TDateTime start_date, TDateTime end_date)
{
    Say("<ScreenOverlay>");
    set_name(name);
    if (time_spanned) set_timespan(start_date, end_date);
    set_icon(Extract_File_Name(file_name));
    Say("<bgColor>" + Color_To_KML_Text(16777215, 0) + "</bgColor>");
    // The same fractions of image and screen are tied together, counted from the lower left, so
    // the overlay sits near the lower left corner of the view.
    Say("<overlayXY x=\"0.01\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("<screenXY x=\"0.01\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("<size x=\"0\" y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/>");
    Say("</ScreenOverlay>");
    Add_File(file_name);
}

namespace {

// A unit square upright in the model's frame, textured on both faces with the image.
std::string Collada_Text(const std::string& image_name)
{
    const std::string tool = DNA ? DNA->VNName() : std::string("Vantrel");
    std::string t;
    auto say = [&](int depth, const std::string& line) { t += std::string(4 * static_cast<std::size_t>(depth), ' ') + line + CRLF; };
    t = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>" + CRLF;
    say(0, "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">");
    say(1, "<asset>");
    say(2, "<contributor>");
    say(3, "<authoring_tool>" + Escape(tool) + "</authoring_tool>");
    say(2, "</contributor>");
    say(2, "<unit meter=\"1.0\" name=\"inch\" />");
    say(2, "<up_axis>Z_UP</up_axis>");
    say(1, "</asset>");
    say(1, "<library_visual_scenes>");
    say(2, "<visual_scene id=\"ID1\">");
    say(3, "<node name=\"SketchUp\">");
    say(4, "<node id=\"ID2\" name=\"image_0\">");
    // The matrix swaps Y and Z, which stands the square upright: the corner (0, 1, 0) moves to (0,
    // 0, 1). Vertical_Image can therefore scale x to the width and z to the height.
    say(5, "<matrix>1 0 0 0 0 0 1 0 0 1 0 0 0 0 0 1</matrix>");
    say(5, "<instance_geometry url=\"#ID3\">");
    say(6, "<bind_material>");
    say(7, "<technique_common>");
    say(8, "<instance_material symbol=\"Material2\" target=\"#ID4\">");
    say(9, "<bind_vertex_input semantic=\"UVSET0\" input_semantic=\"TEXCOORD\" input_set=\"0\" />");
    say(8, "</instance_material>");
    say(7, "</technique_common>");
    say(6, "</bind_material>");
    say(5, "</instance_geometry>");
    say(4, "</node>");
    say(3, "</node>");
    say(2, "</visual_scene>");
    say(1, "</library_visual_scenes>");
    say(1, "<library_geometries>");
    say(2, "<geometry id=\"ID3\">");
    say(3, "<mesh>");
    say(4, "<source id=\"ID9\">");
    // Eight corners for four places: the second four repeat the first, so that the back has
    // corners of its own.
    say(5, "<float_array id=\"ID13\" count=\"24\">0 1 0 0 0 0 1 1 0 1 0 0 1 1 0 0 0 0 0 1 0 1 0 0</float_array>");
    say(5, "<technique_common>");
    say(6, "<accessor count=\"8\" source=\"#ID13\" stride=\"3\">");
    say(7, "<param name=\"X\" type=\"float\" />");
    say(7, "<param name=\"Y\" type=\"float\" />");
    say(7, "<param name=\"Z\" type=\"float\" />");
    say(6, "</accessor>");
    say(5, "</technique_common>");
    say(4, "</source>");
    say(4, "<source id=\"ID12\">");
    say(5, "<float_array id=\"ID15\" count=\"8\">0 1 0 0 1 1 1 0</float_array>");
    say(5, "<technique_common>");
    say(6, "<accessor count=\"4\" source=\"#ID15\" stride=\"2\">");
    say(7, "<param name=\"S\" type=\"float\" />");
    say(7, "<param name=\"T\" type=\"float\" />");
    say(6, "</accessor>");
    say(5, "</technique_common>");
    say(4, "</source>");
    say(4, "<vertices id=\"ID11\">");
    say(5, "<input semantic=\"POSITION\" source=\"#ID9\" />");
    say(4, "</vertices>");
    say(4, "<triangles count=\"4\" material=\"Material2\">");
    say(5, "<input offset=\"0\" semantic=\"VERTEX\" source=\"#ID11\" />");
    say(5, "<input offset=\"1\" semantic=\"TEXCOORD\" source=\"#ID12\" />");
    // Pairs of corner and texture index, three to a triangle. The last two triangles cover the
    // same square in the opposite winding, which makes the image visible from behind. Each
    // corner's texture point equals its own X and Y, so the indices must change together with the
    // two arrays above.
    say(5, "<p>0 0 1 1 2 2 3 3 2 2 1 1 4 2 5 1 6 0 5 1 4 2 7 3</p>");
    say(4, "</triangles>");
    say(3, "</mesh>");
    say(2, "</geometry>");
    say(1, "</library_geometries>");
    say(1, "<library_materials>");
    say(2, "<material id=\"ID4\" name=\"material_0\">");
    say(3, "<instance_effect url=\"#ID5\" />");
    say(2, "</material>");
    say(1, "</library_materials>");
    say(1, "<library_effects>");
    say(2, "<effect id=\"ID5\">");
    say(3, "<profile_COMMON>");
    say(4, "<newparam sid=\"ID7\">");
    say(5, "<surface type=\"2D\">");
    say(6, "<init_from>ID6</init_from>");
    say(5, "</surface>");
    say(4, "</newparam>");
    say(4, "<newparam sid=\"ID8\">");
    say(5, "<sampler2D>");
    say(6, "<source>ID7</source>");
    say(5, "</sampler2D>");
    say(4, "</newparam>");
    say(4, "<technique sid=\"COMMON\">");
    say(5, "<lambert>");
    say(6, "<diffuse>");
    say(7, "<texture texture=\"ID8\" texcoord=\"UVSET0\" />");
    say(6, "</diffuse>");
    say(5, "</lambert>");
    say(4, "</technique>");
    say(3, "</profile_COMMON>");
    say(2, "</effect>");
    say(1, "</library_effects>");
    say(1, "<library_images>");
    say(2, "<image id=\"ID6\">");
    // The bare name works because the image and the model lie side by side in the KMZ.
    say(3, "<init_from>" + Escape(image_name) + "</init_from>");
    say(2, "</image>");
    say(1, "</library_images>");
    say(1, "<scene>");
    say(2, "<instance_visual_scene url=\"#ID1\" />");
    say(1, "</scene>");
    say(0, "</COLLADA>");
    return t;
}

}  // namespace

void TKML_Writer::Vertical_Image(const std::string& name, const std::string& file_name, double x1, double y1,
                                 double x2, double y2, bool absolute_mode, double z_base, double z_top)
{
    const std::string image = Extract_File_Path(file_name).empty() ? Add_Project_Folder(file_name) : file_name;
    Add_File(image);
    // The model goes in the addenda folder: a user's own file beside the image stays as it is.
    if (!Addenda_Folder_Ready()) throw Exception("Unable to create folder: " + addenda_folder);
    // The model's name is the whole image name with .dae added, as in photo.png.dae, so images
    // differing only in extension get separate models.
    const std::string dae = addenda_folder + Extract_File_Name(image) + ".dae";
    TMemoryStream text(Collada_Text(Extract_File_Name(image)));
    Atomic_Write_Stream(dae, &text, "the image model");
    Add_File(dae);
    const double width = Great_Circle_Distance(x1, y1, x2, y2);
    // Unturned, the model runs east from its origin, hence the 90 degrees taken off the bearing.
    // Towards a point due east the bearing of 90 gives heading 0, and due north gives -90.
    const double heading = Great_Circle_Bearing(x1, y1, x2, y2) - 90;
    const double height = std::fabs(z_top - z_base);
    Say("<Placemark>");
    set_name(name);
    Say("<Style id=\"default\"></Style>");
    Say("<Model id=\"Vertical_Image\">");
    set_tessellate(true);
    Say(absolute_mode ? "<altitudeMode>absolute</altitudeMode>" : "<altitudeMode>relativeToGround</altitudeMode>");
    Say("<Location>");
    // The model's origin is its lower corner, so it is placed at the first point and at z_base.
    // The image reaches the second point through the x scale and rises by the absolute height
    // difference.
    Say("<longitude>" + N(x1) + "</longitude>");
    Say("<latitude>" + N(y1) + "</latitude>");
    Say("<altitude>" + N(z_base) + "</altitude>");
    Say("</Location>");
    Say("<Orientation>");
    Say("<heading>" + N(heading) + "</heading>");
    Say("<tilt>0</tilt>");
    Say("<roll>" + N(-0.33) + "</roll>");
    Say("</Orientation>");
    Say("<Scale>");
    Say("<x>" + N(width) + "</x>");
    Say("<y>0</y>");
    Say("<z>" + N(height) + "</z>");
    Say("</Scale>");
    Say("<Link><href>" + Escape(Extract_File_Name(dae)) + "</href></Link>");
    Say("</Model>");
    Say("</Placemark>");
}

void TKML_Writer::FlyTo(double duration, bool smooth, double longitude, double latitude, int altitude_mode,
                        double altitude, double heading, double tilt)
{
    while (heading > 360) heading -= 360;
    // The loop above brings large headings down by whole turns, 725 to 5 for instance; 360 itself
    // and negative headings pass unchanged.
    Say("<gx:FlyTo>");
    Say("<gx:duration>" + N(duration) + "</gx:duration>");
    Say(std::string("<gx:flyToMode>") + (smooth ? "smooth" : "bounce") + "</gx:flyToMode>");
    Say("<LookAt>");
    Say("<longitude>" + N(longitude) + "</longitude>");
    Say("<latitude>" + N(latitude) + "</latitude>");
    Say("<altitude>" + N(altitude) + "</altitude>");
    Say("<heading>" + N(heading) + "</heading>");
    // The caller's tilt is measured from the horizontal, while KML counts from straight down: 0
    // becomes 90, a level view, and -90 becomes 0. With the range of 0 the eye stands at the given
    // point itself.
    Say("<tilt>" + N(tilt + 90) + "</tilt>");
    Say("<range>" + N(0) + "</range>");
    Say(altitude_mode == 2 ? "<altitudeMode>absolute</altitudeMode>" : "<altitudeMode>relativeToGround</altitudeMode>");
    Say("</LookAt>");
    Say("</gx:FlyTo>");
}

void TKML_Writer::Start_Tour(const std::string& title)
{
    // FlyTo and wait write playlist items, so they belong between this call and End_Tour, which
    // closes both elements.
    Say("<gx:Tour>");
    set_name(title);
    Say("<gx:Playlist>");
}

void TKML_Writer::End_Tour()
{
    Say("</gx:Playlist>");
    Say("</gx:Tour>");
}

void TKML_Writer::wait(double duration)
{
    Say("<gx:Wait>");
    Say("   <gx:duration>" + N(duration) + "</gx:duration>");
    Say("</gx:Wait>");
}

// ---------------------------------------------------------------- addenda

bool TKML_Writer::Addenda_Folder_Ready()
{
    // Must succeed before a name is joined to addenda_folder, because the trailing separator is
    // added here. Calling it again is harmless, and the folder is made only when the first file
    // needs it.
    std::error_code ec;
    // Only the addenda folder itself is made: a missing output folder is the KMZ's failure.
    if (!Directory_Exists(addenda_folder)) std::filesystem::create_directory(addenda_folder, ec);
    if (!Directory_Exists(addenda_folder)) {
        Warn_User("Unable to create folder: " + addenda_folder);
        return false;
    }
    addenda_folder = Include_Trailing_Separator(addenda_folder);
    return true;
}

bool TKML_Writer::addenda_name(std::string& file_name, const std::string& extension)
{
    if (!Addenda_Folder_Ready()) return false;
    // Characters that cannot stand in file names, and dots and commas, become underscores, so
    // "Well 1/A" ends as "F_Well 1_A.png". The test for the null character is needed because
    // strchr also finds the terminator of its list.
    for (char& c : file_name)
        if (std::strchr("\",./:\\|", c) && c != '\0') c = '_';
    // A name beyond the file system's limit is cut and told apart by a hash of the whole text,
    // so each text still has one name of its own.
    constexpr std::size_t Name_Limit = 255;
    // Counted in bytes, with 2 for the "F_" in front. For ".png" and the 17 characters of the tag,
    // 255 - 2 - 4 - 17 leaves 232 bytes of the text.
    if (2 + file_name.size() + extension.size() > Name_Limit) {
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char c : file_name) h = (h ^ c) * 1099511628211ull;
        char tag[24];
        std::snprintf(tag, sizeof tag, "_%016llX", static_cast<unsigned long long>(h));
        std::size_t keep = Name_Limit - 2 - extension.size() - std::strlen(tag);
        // Never cut inside a UTF-8 sequence.
        while (keep > 0 && (static_cast<unsigned char>(file_name[keep]) & 0xC0) == 0x80) --keep;
        file_name = file_name.substr(0, keep) + tag;
    }
    file_name = addenda_folder + "F_" + file_name + extension;
    // Opening in append mode creates the file or proves that it can be written, without emptying
    // one already there. A label used twice therefore passes this test again with the same name.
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
    // Also clears KML_Is_Open, so another call of Zip_And_Display ends in its aborted branch
    // instead of packing a file that is gone.
    if (KML_File) std::fclose(KML_File);
    KML_File = nullptr;
    KML_Is_Open = false;
    std::remove(kml_file_name.c_str());
}

bool TKML_Writer::Pack(const std::string& zip_name)
{
    int err = 0;
    // An existing file of that name is emptied. A failed open gives no archive to ask for the
    // error, so the text is made from the code in err.
    zip_t* za = zip_open(zip_name.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        Fail_User(std::string(zip_error_strerror(&e)) + " - unable to create the zip file.");
        zip_error_fini(&e);
        return false;
    }
    for (std::size_t i = 0; i < GatorFileList.size(); ++i) {
        const std::string& file = GatorFileList[i];
        // The working KML goes in under the KMZ's name.
        const std::string entry =
            i == 0 ? Change_File_Ext(Extract_File_Name(kmz_file_name), ".kml") : Extract_File_Name(file);
        // Offset 0 and length -1 mean the whole file. libzip reads it only in zip_close, so each
        // listed file, the working KML included, has to stay in place until then.
        zip_source_t* src = zip_source_file(za, file.c_str(), 0, -1);
        // Entries are named without folders, and the overwrite flag replaces an entry of the same
        // name, so files from different folders need distinct names to end up in the KMZ together.
        const zip_int64_t index = src ? zip_file_add(za, entry.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only once it has been added; after a failed add it must
            // be freed here. Discarding the archive then drops everything without writing.
            if (src) zip_source_free(src);
            Fail_User(std::string(zip_strerror(za)) + " - unable to create the zip file.");
            zip_discard(za);
            return false;
        }
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), Stored_Kind(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
    }
    // This is where the archive is really written, so a missing input or a full disk shows up
    // here. A failed close leaves the archive open, and zip_discard has to release it.
    if (zip_close(za) != 0) {
        Fail_User(std::string(zip_strerror(za)) + " - unable to create the zip file.");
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
    // Ends the main folder opened by the constructor. Folders and tours started by callers must be
    // closed by now, or this tag closes the wrong element.
    Close_Folder();
    if (Custom_View()) Say("</Document>");
    Say("</kml>");
    // The result matters because the last buffered text is written here. The pointer is cleared
    // either way, since a stream may not be used again after fclose.
    const bool closed = std::fclose(KML_File) == 0;
    KML_File = nullptr;
    KML_Is_Open = false;
    if (!closed) {
        Remove_Working_File();
        Fail_User("Unable to create KMZ file: " + kmz_file_name);
        return false;
    }
    if (GatorFileList.empty()) {
        Fail_User("Nothing to plot.");
        return false;
    }
    const std::string folder = Extract_File_Path(kmz_file_name);
    // A missing output folder is reported and not created, and it is tested before the work of
    // packing is done.
    if (!folder.empty() && !Directory_Exists(folder)) {
        Fail_User("Unable to create KMZ file because the output folder does not exist: " + kmz_file_name);
        Remove_Working_File();
        return false;
    }
    // Packed in the private folder, then copied over the KMZ through a temporary file beside it:
    // a failed pack or copy leaves the older KMZ as it was.
    const std::string temp = Atomic_Temp_Name(Program_Temp_Folder() + Extract_File_Name(kmz_file_name));
    bool ok = Pack(temp);
    // Only after Pack, which reads the working KML up to the end. The addenda stay until the
    // writer is destroyed.
    Remove_Working_File();
    if (ok) {
        try {
            Copy_File_Atomic(temp, kmz_file_name, true);
        } catch (const std::exception& e) {
            Fail_User(std::string(e.what()) + " - unable to create KMZ file: " + kmz_file_name);
            std::remove(temp.c_str());
            return false;
        }
    }
    // The packed file is temporary in either case: copied already, or left over from a failed
    // pack.
    std::remove(temp.c_str());
    if (!ok || !File_Exists(kmz_file_name)) {
        Fail_User("Unable to create KMZ file: " + kmz_file_name);
        return false;
    }
    if (Display) {
        Devavu_Say("Launching Google Earth ...");
        Open_Hyperlink(kmz_file_name, 5);
        Current_Logger->Hides();
    }
    return true;
}
