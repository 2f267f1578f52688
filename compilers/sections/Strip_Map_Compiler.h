#pragma once
// The strip map of a profile: a narrow plan view along the profile line, appended above or
// below the profile diagram. X is the distance along the line, Y the signed distance from it
// (positive on the left of the direction of travel). It shows the line, the swath, each plotted
// borehole's collar symbol and name, the map traces of deviated boreholes, distance scales at
// both ends, a station axis, the project image beneath and a north arrow (options of STRIPMAP,
// INDEX_MAP SWATH_*, PROFILE_OPTIONS VERTICAL_EXAGGERATION, PROJECT_IMAGE).
//
// The boreholes come from the log-information file the strip-log engine writes: five header
// numbers (start X, Y, end X, Y, swath half-width), then per borehole its name, collar X and Y,
// symbol, colour, a marker ("2": trace points follow as "3", X, Y; "1": none) and "4". Process
// consumes that file: it is deleted on every path, as is the warped background image.
//
// Edges: an unreadable file or a short header adds nothing and says nothing; a broken record
// ends the borehole list; a collar behind the start still gets a positive strip X. Image
// problems are warnings and leave the background out. Main thread only.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

// A map point seen in the strip of the line S-E: X the distance from S to its foot on the line,
// Y the distance from the line, negative on the right of S->E.
xy_type Strip_Position(const xy_type& S, const xy_type& E, const xy_type& P);

// The background's control points: the pixels (rows from the top) of the strip corners A (start,
// lo on the right of travel), C (end, hi on the left) and D (end, lo on the right) in a W x H
// image covering Image_Min..Image_Max, and the strip points they go to: (0, -lo), (len, hi) and
// (len, -lo).
void Strip_Image_Control_Points(const xy_type& S, const xy_type& E, double lo, double hi, const xy_type& Image_Min,
                                const xy_type& Image_Max, int W, int H, xy_type Pixels[3], xy_type Targets[3]);

class TStrip_Map_Compiler {
public:
    TStrip_Map_Compiler();

    void Process(Zb2D_Object& Host, const std::string& loginfo_file_name);

    double ve = 1;
    bool plot_map_above_profile = false;
    double gap_height = 0;
    LType profile_ltype{}, log_ltype{}, border_ltype{};
    double symbol_size = 0;
    bool include_log_ids = false;
    Font2d log_id_font{};
    bool Log_ID_Opaque_Background = false;
    TColor Log_ID_Background_Color = 0;
    double log_id_x_offset = 0, log_id_y_offset = 0;
    Rectangle_Type dummy_rect{};
    bool plot_distance_labels = false;
    double distance_label_size = 0, tick_length = 0;
    bool auto_increments = false;
    double labeling_increments = 0, tick_increments = 0;
    bool plot_station_labels = false;
    double station_start = 0, station_length = 0;
    double station_label_size = 0, station_tick_length = 0;
    bool station_auto_increments = false;
    double station_labeling_increments = 0, station_tick_increments = 0;
    bool include_swath = false;
    double swath_radius = 0;
    Rectangle_Type Swath{};
    int swath_fill_type = 0;
    TColor swath_fill_color = 0;
    Pattern_Rec swath_pattern{};
    bool swath_pattern_opaque = false;
    LType swath_perimeter_ltype{};
    bool Include_Image = false;
    std::string Original_Image_Name;
    bool Include_Arrow = false;
    double Arrow_Size = 0;
    TColor Arrow_Color = 0;
    bool Omit_Content = false;

private:
    void Add_Background(Zb2D_Object& Strip, const xy_type& S, const xy_type& E, double len, double lo, double hi);
};
