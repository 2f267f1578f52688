#pragma once
// The widget-free half of the profile location page: the straight profile line of the profile
// commands, picked as a start and an end click (each snapped to the nearest enabled collar when
// asked), its swath, clipping at the project's X-Y dimensions, the parallel profiles, the stored
// forms and the drawing of the band onto the page's map picture.
//
// Settings: PROFILE X1, Y1, X2, Y2 and LOG_PROFILE CLIP_DISTANCE, TRUNCATE (written by Save_Data
// when no table is used); EXTRAS MULTIPRO and MULTIPRO DIRECTION, SPACING, MAXDIST (read to draw
// the parallel profiles). A profile table (kind "Profile") holds one row of tProfile; storing it
// replaces the table's rows in one transaction, so a failed insert keeps the stored profile.
// Truncation is permanent: a clipped profile keeps its clipped end points. Main thread only.

#include "core/TypeDefs.h"
#include "settings/Settings.h"

#include <QColor>
#include <QImage>
#include <QPointF>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCustomMiscTable;
class Tdmf;

// Map coordinates to the picture's pixels.
using TMap_To_Pixel = std::function<QPointF(double X, double Y)>;

class TProfile_Location {
public:
    // The project's X and Y dimensions from the open project (all 0 without one).
    void Read_Project_Area();
    // PROFILE X1, Y1, X2, Y2 (default 0).
    void Read_End_Points();

    // A click on the map. The first of a pair starts a new profile; the second completes it,
    // redraws it through Plot and, when Warn_User, Truncate and an end point lies outside the
    // project, warns that the profile has been truncated. Snap moves the point to the nearest
    // enabled collar of Module.
    void Add_Vertex(double X, double Y, bool Snap, bool Warn_User, Tdmf* Module, const std::function<void()>& Plot);
    // An end point outside the project's X or Y range; a bound counts as inside.
    bool Outside_Project() const;
    // When Truncate, clips the profile to the project rectangle and keeps the clipped ends;
    // false when no part of it lies inside.
    bool Truncate_To_Project();
    // The map's Clear and Undo: no table, all end points 0, ready for a new start point.
    void Reset();

    // The corners start+(a+90), start+(a-90), end+(a-90), end+(a+90) of the band of Line,
    // a being its compass azimuth.
    static std::array<xy_type, 4> Band_Corners(const XY_Line_Type& Line, double Swath);
    // The parallel profiles at Spacing, 2 Spacing, ... (absolute values) along the profile's
    // azimuth plus Direction, while the offset is at most Max_Distance; the first one always.
    // Clipped when Truncate (those wholly outside dropped). Empty when Spacing x Max_Distance is
    // 0 within 1e-7.
    std::vector<XY_Line_Type> Parallel_Profiles(double Direction, double Spacing, double Max_Distance) const;

    // Draws over Image (already the base map): nothing for a swath of 0 or less or a profile
    // wholly outside (when Truncate); the complete profile's yellow band, its blue outline and
    // fuchsia line, with the parallel profiles when EXTRAS MULTIPRO is on and the command allows
    // them; or, while the end point is awaited, a red X at the start point.
    void Plot_Items(QImage& Image, const TMap_To_Pixel& Map, int Command);
    void Draw_Profile_Band(QImage& Image, const TMap_To_Pixel& Map, const XY_Line_Type& Line, const QColor& Fill,
                           Qt::BrushStyle Hatch) const;

    // Into the chosen table when Use_Table (its result), else the PROFILE and LOG_PROFILE keys
    // into Kvcl; true.
    bool Save_Data(TScript_List* Kvcl);
    // The first row of the named profile table: end points, and its swath to LOG_PROFILE
    // CLIP_DISTANCE with no script line. False, with the error shown, for an empty name or a
    // table that does not exist or holds no row; the end points then stay.
    bool Load_Profile_Table(const std::string& Name);
    // Replaces the rows of the named table by one row of the profile and the swath. False, with
    // the error shown and the old rows kept, when the table cannot be found or written.
    bool Store_Profile_Table(const std::string& Name);
    // A "Temp Profile" memory table holding the profile; null on failure (the error shown).
    std::unique_ptr<TCustomMiscTable> Items_To_Table() const;
    // No table; the first row's profile and swath (or a cleared profile for an empty table),
    // then Save_Data into Kvcl.
    void Items_From_Table(TCustomMiscTable& Table, TScript_List* Kvcl);

    XY_Line_Type panel{0, 0, 0, 0};
    bool new_panel = true;
    double Swath = 0;
    bool Truncate = true;
    bool Use_Table = false;
    std::string Table_Name;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0;
};

// The profile table's error texts: the reason, then what failed on which table.
std::string Profile_Table_Error(const std::string& Reason, const std::string& Name);
