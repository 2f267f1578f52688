#pragma once
// One KML document per command run, packed with every file it refers to into a KMZ archive
// for Google Earth. Element writers emit whole lines (CR LF) flush left; the caller nests them
// by the order of its calls. Longitudes and latitudes are WGS84 decimal degrees, altitudes
// metres, written as given.
//
// The working KML lives in the program's private temporary folder under the KMZ's name with
// ".kml", so that a user's file of that name beside the KMZ is never touched. Zip_And_Display
// closes the document, packs the file list (the KML first, then images, icons and models in
// order of first use, under their bare names; images stored, the rest deflated) into a
// temporary file of the private folder, copies it over the KMZ through the atomic-replace
// helper and deletes the working KML. After an
// abort (AbortProcessing or the user's) it packs nothing, keeps the older KMZ and fails.
// Main thread only.

#include "commands/Master_Outputs.h"
#include "coords/MapConverters.h"
#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <cstdio>
#include <string>
#include <unordered_map>

class QImage;
struct TParticles;

// Draws the text into image: lines split at '^', each centred on the widest, one text height
// apart, over the background colour; with transparent, the background pixels get alpha 0.
// The font is Tahoma where installed, else the system's sans serif, at size points.
void Text_To_Png(const std::string& text, int size, TColor color, TColor background, bool bold, QImage& image,
                 int& line_height, bool transparent);

class TKML_Writer : public TDataGator, public IKML_Output {
public:
    // Opens the working KML and writes the head and the main folder. Raises Exception when the
    // file cannot be made.
    TKML_Writer(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    ~TKML_Writer() override;

    void AbortProcessing() override;
    void Say(const std::string& st);
    // False when nothing was packed (aborted, nothing to plot, no output folder, zip failure).
    bool Zip_And_Display() override;

    // ---- folders and descriptions
    void Start_Folder(const std::string& folder_name);
    void Close_Folder();
    void set_description(const std::string& description);
    void add_to_description(std::string& description, const std::string& st);
    void set_balloon_style(TColor background_color, TColor title_color, double title_size);

    // ---- simple elements
    void set_name(const std::string& name);
    void set_altitude(double Altitude);
    void set_altitude_mode(int altitude_mode);
    void set_color(TColor color, int opacity);
    void set_extrude(bool extrude);
    void set_tessellate(bool tessellate);
    void set_heading(double heading);
    void set_scale(double scale);
    void set_href(const std::string& href);
    void set_icon(const std::string& st);
    void set_style_url(const std::string& style_url);
    void set_label_style(TColor color, int opacity, double scale);
    void set_line_style(TColor color, int opacity, double width);
    void set_poly_style(TColor color, int opacity, bool line, bool area);
    void set_icon_style(bool change_color, TColor color, int opacity, double scale, double heading, int symbol_number);
    void Set_Coordinate(double longitude, double latitude, double altitude);
    void Set_Coordinates(const TParticles& Particles, bool close_polygon);
    void set_point(bool extrude, int altitude_mode, double longitude, double latitude, double altitude);
    void set_line_string(const TParticles& Particles, bool extrude, bool tessellate, int altitude_mode,
                         bool close_polygon);
    void set_linear_ring(const TParticles& Particles, bool extrude, bool tessellate, int altitude_mode);
    void set_look_at(double longitude, double latitude, double heading, double tilt, double range);
    void set_lat_lon_box(double x_min, double x_max, double y_min, double y_max, double rotation);
    void set_timespan(TDateTime start_date, TDateTime end_date);

    // ---- geometry: a polygon needs three points; polylines and lines write what they get
    void polygon(const std::string& name, const TParticles& Particles, bool line, TColor line_color, int line_opacity,
                 double line_width, bool area, TColor area_color, int area_opacity, int altitude_mode, bool extrude,
                 bool tessellate, const std::string& description, int draw_order);
    void polyline(const std::string& name, const TParticles& Particles, bool line, TColor line_color, int line_opacity,
                  double line_width, bool area, TColor area_color, int area_opacity, int altitude_mode, bool extrude,
                  bool tessellate);
    void line(const std::string& name, double x1, double y1, double z1, double x2, double y2, double z2, TColor color,
              int opacity, double thickness, int altitude_mode, bool extrude);
    // An unnamed placemark.
    void icon(const std::string& name, int altitude_mode, double altitude, double x, double y, bool change_color,
              TColor color, int opacity, double scale, double heading, int symbol_number);
    // 37 great-circle points at 10-degree bearings, radius in metres, in a folder of its own.
    void circle(const std::string& name, double x, double y, double z, double radius, bool fill, TColor fill_color,
                bool plot_perimeter, TColor perimeter_color, double perimeter_width, int altitude_mode,
                bool include_label, TColor label_color, double label_size);

    // Solids built in the metric frame (Set_Local_UTM_Frame); radii and thicknesses in its units.
    void disk(const std::string& name, double x, double y, double z, double dip_direction, double dip_angle,
              double radius, TColor color, int altitude_mode);
    // A tube crossing the prime or the 180th meridian is written as two tubes meeting there.
    void tube(const std::string& name, double x1, double y1, double z1, double radius1, double x2, double y2,
              double z2, double radius2, TColor color, bool cap, int altitude_mode, bool include_label,
              const std::string& label_caption, TColor label_color, double label_size, double label_x,
              double label_y, double label_z, int Opacity);
    // A capped tube of the given thickness along the normal of the disk plane.
    void tube(const std::string& name, double x, double y, double z, double dip_direction, double dip_angle,
              double radius, double thickness, TColor color, int Opacity);
    // One polygon per cell of an 88-byte-record cell file, after a "Statistics" folder. A file
    // that cannot be opened or read raises.
    void cellmap(const std::string& file_name, int op_type, bool negative_distances, bool extrude,
                 double max_elevation, int opacity, bool include_descriptions, bool distance_filter,
                 double cutoff_distance, bool Auto_Color, const std::string& Color_Table_Name, bool Auto_Elevation,
                 const std::string& Elevation_Table_Name, double Min_Elevation);

    // The metric frame: the converter as it is once set up, otherwise UTM metres of the zone of
    // (x, y) for the rest of the run.
    void Set_Local_UTM_Frame(double x, double y);
    TDDCordConverter MC;

    // ---- overlays: the image (bare name in the document) is packed; a name with a folder part
    // is taken as given, a bare one in the project folder.
    void Set_Ground_Overlay(const std::string& name, const std::string& description, const std::string& file_name,
                            double x_min, double x_max, double y_min, double y_max, int altitude_mode,
                            double altitude, TColor color, int opacity, int draw_order, bool time_spanned = false,
                            TDateTime start_date = 0, TDateTime end_date = 0);

    void drape_rectilinear_image(const std::string& image_file, const std::string& name, double x_min, double y_min,
                                 double x_max, double y_max);
    // Width and height in the metric frame about the centre.
    void drape_centered_image(const std::string& image_file, const std::string& name, double x1, double y1,
                              double width, double height);
    // An overlay at an absolute altitude; a skirt (0 box, 1 pyramid, 2 post) ties it to the ground.
    void float_image(const std::string& image_file, const std::string& name, bool centered, double x1, double y1,
                     double x2, double y2, double width, double height, double altitude, bool include_image_skirt,
                     int image_skirt_type, TColor image_skirt_line_color, int image_skirt_line_opacity,
                     double image_skirt_line_thickness, bool image_skirt_fill_panels, TColor image_skirt_fill_color,
                     int image_skirt_fill_opacity);
    // The text ('^' breaks lines) as a PNG in the addenda folder laid on the ground, one line
    // font_height tall in the metric frame; position 0 centred, 1 right of, 2 left of, 3 below,
    // 4 above the point. Opacity 0 writes nothing.
    void string_to_ground_overlay(double x, double y, const std::string& st, int position, TColor color, int opacity,
                                  bool bold, double font_height, int order, int altitude_mode, double altitude,
                                  bool time_spanned, TDateTime start_date, TDateTime end_date,
                                  bool Transparent_Background);
    void string_to_ground_overlay(double x, double y, const std::string& st, int position, TColor color, int opacity,
                                  bool bold, double font_height, int order, int altitude_mode, double altitude,
                                  bool Transparent_Background);
    // The text as a PNG pinned to the lower left corner of the screen.
    void string_to_screen_overlay(double x, double y, const std::string& st, TColor foreground_color,
                                  TColor background_color, bool bold, int font_size, bool time_spanned,
                                  TDateTime start_date, TDateTime end_date, bool Transparent_Background);
    void set_screen_overlay(const std::string& name, const std::string& file_name, bool time_spanned,
                            TDateTime start_date, TDateTime end_date);
    // The image stood upright from (x1, y1) to (x2, y2) between z_base and z_top, as a textured
    // model; the model file is written in the addenda folder under the image's name + ".dae".
    void Vertical_Image(const std::string& name, const std::string& file_name, double x1, double y1, double x2,
                        double y2, bool absolute_mode, double z_base, double z_top);
    // Tour steps; headings above 360 are folded, the tilt is the camera's inclination.
    void FlyTo(double duration, bool smooth, double longitude, double latitude, int altitude_mode, double altitude,
               double heading, double tilt);
    void wait(double duration);
    // A tour's opening lines (named by the title) and its closing ones.
    void Start_Tour(const std::string& title);
    void End_Tour();

    // A free text as a writable file in the addenda folder: '"', ',', '.', '/', ':', '\' and
    // '|' become '_', then addenda folder + "F_" + text + extension. False (with a warning)
    // when the folder or the file cannot be made.
    bool addenda_name(std::string& file_name, const std::string& extension);

    // The number text of every element: up to 15 significant digits, '.', exponent below 1E-5
    // and above 15 integer digits.
    static std::string N(double value);

    bool KML_Is_Open = false;
    std::vector<int> External_Line_Columns;
    int External_X = -1, External_Y = -1, External_Z = -1, External_G = -1;
    std::string Main_Group_Name;
    std::string kmz_file_name;
    // The files the writer makes for the document (text images, icons, models): a folder named
    // after the KMZ in the private temporary folder, removed with the writer.
    std::string addenda_folder;
    std::string kml_file_name;
    bool Display = false;

protected:
    // Batch or playlist: a warning line; otherwise the error the user sees.
    void Warn_User(const std::string& text);
    // The same for a failure of the command: an error line in batch or playlist runs.
    void Fail_User(const std::string& text);

private:
    // The addenda folder made and ending in a separator; false with a warning.
    bool Addenda_Folder_Ready();
    // The addenda folder and what it holds, gone; never raises.
    void Remove_Addenda();
    // The text as a PNG in the addenda folder; empty when it cannot be made. line_height and the
    // image size in pixels come back.
    std::string Text_Image(const std::string& text, int size, TColor color, TColor background, bool bold,
                           bool transparent, int& line_height, int& width, int& height);
    void Label_Placemark(const std::string& caption, TColor color, double size, double x, double y, double z,
                         int altitude_mode);
    bool Pack(const std::string& zip_name);
    void Remove_Working_File();
    std::FILE* KML_File = nullptr;
    bool write_failed_ = false;
    // The packed icon of each symbol number: a file search per placemark costs several stats.
    std::unordered_map<int, std::string> icon_pngs_;
};
