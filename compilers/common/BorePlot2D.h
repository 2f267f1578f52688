#pragma once
// The strip-log engine: draws 2D strip logs of boreholes into a 2D document. A caller creates
// it, may hand it a Location dataset, Construction_data and the diagram's Exaggeration, calls
// Initialize, may then override the snip window (the log plan does), calls Plot_Logs once and
// reads Log_Girth and Vertical_Borehole. List types: 1 one borehole (its collar ends at page
// x = 0), 2 the enabled boreholes along a profile (optional log-info file), 3 the picked
// boreholes of a section (each collar's page position goes back into ProjectX / ProjectY), 4 one
// borehole in plan view.
//
// Reads AQ_UNITS ALL / TRACK, LOG_PROFILE CLIP_DISTANCE, LOG2D VIEW_DIRECTION, EXTRAS SNIP and
// SAVE_LOG_LIST, SNIP TOP_ELEVATION / BASE_ELEVATION, STRAT_PREF INFER_*, PROFILE_OPTIONS
// VERTICAL_EXAGGERATION, LOG_LIST FILE_NAME / DISPLAY, and the L2_* options (L2_Vars.h).
//
// For each borehole the path is built, the columns' renderers run in a fixed order and every
// item lands in the layer "Log." + borehole name. Renderers are looked up by column kind in
// the renderer table (Log_Renderers.h); an active column whose kind has none writes
// "Error: <column> track is not built yet." once per plot and Plot_Logs answers false.
//
// With Misc.Omit_Barren_Columns every borehole starts from a freshly loaded option set; the
// engine options read again with it leave a snip window the caller set after Initialize as the
// caller set it. Main thread only.
//
// The page geometry (placing (depth, offset) pairs, clipping to the profile and snip windows)
// is here too, because every renderer reads the same per-plot state; see the operations below.

#include "boreholes/Worm.h"
#include "compilers/common/L2_Vars.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDataSet;
class Zb2D_Object;

class TBorePlot2D {
public:
    TBorePlot2D();
    ~TBorePlot2D();
    TBorePlot2D(const TBorePlot2D&) = delete;
    TBorePlot2D& operator=(const TBorePlot2D&) = delete;

    // ---- fields of the engine ----
    xyz_type WormOrigin{};
    std::string aquifer_unit;  // empty: every aquifer type
    double view_direction = 0;
    double vclip_distance = 0;
    bool Infer_Partial_Contacts = false;
    bool Infer_Missing_Contacts = false;
    bool Insert_Missing_Units = false;
    double major_depth_spacing = 0;
    double minor_depth_spacing = 0;
    bool single_log = false;
    TWormType Projection = wtNormal;
    bool Snip = false;
    double Snip_Top_Elevation = 0;
    double Snip_Base_Elevation = 0;
    double Exaggeration = 1;
    bool UseDefaultConstructionData = false;
    bool UseDefaultLocation = false;
    // Not owned unless the engine opened them (UseDefault...).
    TDataSet* Location = nullptr;
    TDataSet* Construction_data = nullptr;
    TLog_Girth Log_Girth{1e27, -1e27};
    // Names of the drawn boreholes while a log list is kept; null otherwise.
    std::unique_ptr<std::vector<std::string>> Log_List;
    bool Vertical_Borehole = false;

    // ---- the run ----
    // Loads a fresh option set and reads the engine options; always true.
    bool Initialize(bool user_single_log, TWormType User_Projection);
    bool Plot_Logs(Zb2D_Object* plt, std::int32_t list_type, const std::string& log_file_name,
                   double profile_x_start, double profile_y_start, double profile_x_end, double profile_y_end,
                   bool vclip, const std::string& loginfo_file_name, bool Allow_Log_List);

    // ---- per-plot state the renderers read ----
    // What Plot_Logs sets before the first borehole: the document, the list type and the
    // clipping flag. Geometry checks outside a plot set it themselves.
    void Set_Plot_Context(Zb2D_Object* plt, std::int32_t list_type, bool vclip)
    {
        fPlt = plt;
        fList_Type = list_type;
        fVclip = vclip;
    }
    TL2_Vars& Vars() const { return *fVars; }
    Zb2D_Object* Document() const { return fPlt; }
    std::int64_t Layer() const { return fLayer; }
    std::int32_t List_Type() const { return fList_Type; }
    bool Plan_View() const { return fList_Type == 4; }
    bool VClip() const { return fVclip; }
    // The profile line (map coordinates) and its sorted window for the current borehole.
    double Profile_X_Start = 0, Profile_Y_Start = 0, Profile_X_End = 0, Profile_Y_End = 0;
    double Profile_X_Min = 0, Profile_X_Max = 0, Profile_Y_Min = 0, Profile_Y_Max = 0;
    // The current borehole's path; null outside Process_Log.
    TWorm* Worm() const { return fWorm.get(); }
    // The true path beside a vertical one when the depth bar shows elevations; else null.
    TWorm* True_Worm() const { return fTrue_Worm.get(); }
    // The renderers of the TVD depth bar swap in a substitute path and give it back after.
    std::unique_ptr<TWorm> Swap_Worm(std::unique_ptr<TWorm> Other);
    std::unique_ptr<TWorm> Swap_True_Worm(std::unique_ptr<TWorm> Other);
    // The current borehole's Location record is the current record of Location.
    int Current_BhId() const;
    std::string Current_Name() const;
    double fInc() const;
    double fTD() const;
    double fStickup() const;

    // ---- page geometry ----
    // Page x, y of a map point; Ok: in list type 2 whether the foot lies on the profile segment,
    // in list types 1, 3 and 4 true.
    void Project_Point(double x, double y, double z, double& px, double& py, bool& Ok) const;
    static bool Outside_Range(double value, double low, double high);
    bool Outside_Profile(double x, double y) const;
    bool In_Snip(double elevation) const;
    bool Depth_Outside_Snip(double depth) const;
    // Orders the points by z and clips them to the snip window; false when nothing is inside.
    bool Snip_Segment(TWormRec& p1, TWormRec& p2) const;
    // The page point at a depth and an offset from the axis (positive to the right of a path
    // running down the page); true when the point is not clipped.
    bool Log_Point(double depth, double offset, double& px, double& py) const;
    double Log_Text_Angle(double depth) const;
    // fStickup when the table's depths are measured from the collar, else 0 (a missing entry
    // adds "No 'DepthsMeasure' found for '<name>'" to the progress window).
    double Table_Depth_Offset(const std::string& Table_Name) const;
    void Fit_Single_Log_Profile();
    void Add_Snap_Point(double depth, double offset);
    void Add_Interval_Snap_Points(double depth1, double depth2, double offset1, double offset2);

    // ---- steps of the engine ----
    // One borehole: the current record of Location.
    void Process_Log();
    // The current borehole's path, or null (the borehole is skipped).
    std::unique_ptr<TWorm> Build_Worm(TWormType projection);
    void Set_Pdata_Range(int n);
    // Whether the path enters the profile window at all (list type 2).
    bool Log_Enters_Profile(double total_depth) const;
    // Appends the current borehole's record to the open log-info file.
    void Write_Path_Record();
    // Switches off active columns whose table has no row for the current borehole.
    void Omit_Barren_Columns();
    bool Omit_Barren_Table(TColumn& Col, const std::string& Table_Name);
    bool Omit_Barren_Track(TColumn& Col, int Type_Id, const std::string& Table_Name);
    // The row counts of the barren-column test: the borehole id (and type id) are bound.
    static std::string Barren_Table_Count_SQL(const std::string& Table_Name);
    static std::string Barren_Track_Count_SQL(const std::string& Table_Name);

    // The reals of the log-info file: 23 characters, " 1.50000000000000E+0006".
    static std::string Log_Info_Real(double Value);

private:
    void Read_Engine_Options();
    void Load_Track_Ranges();
    void Run_Renderers();
    void Closing_Steps();
    void Write_Log_Info_Header();
    void Log_Info_Line(const std::string& Line);
    // The map point of the current path at a depth.
    TWormRec Path_Point(double depth) const;

    std::unique_ptr<TL2_Vars> fVars;
    std::unique_ptr<TWorm> fWorm;
    std::unique_ptr<TWorm> fTrue_Worm;
    std::unique_ptr<TDataSet> fOwned_Location;
    std::unique_ptr<TDataSet> fOwned_Construction;
    Zb2D_Object* fPlt = nullptr;
    std::int64_t fLayer = 0;
    std::int32_t fList_Type = 0;
    bool fVclip = false;
    bool fAllow_Log_List = false;
    bool fRenderers_Missing = false;
    std::vector<std::string> fDepths_Measure;  // sorted "name=value" lines
    // The log-info file is collected here and written in one atomic replace after the walk.
    bool fLog_Info_Open = false;
    std::string fLog_Info_Name, fLog_Info_Text;
    std::vector<std::string> fReported_Missing;
};

// A message line of a plot ("Error: ...", "Warning: ..."): into the progress window, or onto the
// run's logger where there is no window.
void Strip_Log_Message(const std::string& Line);
