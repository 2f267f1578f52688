#include "compilers/sections/Profile_Compiler.h"

#include "commands/Command_Features.h"
#include "commands/dmCommand.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/sections/Infrastructure_Profile.h"
#include "compilers/sections/Append_Map.h"
#include "compilers/common/LocMap_Compiler.h"
#include "compilers/sections/Slice_Extras.h"
#include "compilers/sections/Strip_Map_Compiler.h"
#include "compilers/common/BorePlot2D.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "modelling/Solid_Core.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "plot2d/Diagram_Annotation.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

bool Flag(const char* Section, const char* Key, bool Default = false) { return Read_Opt_Bool(Section, Key, Default); }

double Z_Min() { return Project ? Project->Z.Min : 0; }
double Z_Max() { return Project ? Project->Z.Max : 0; }

// Runs on every way out of a scope.
template <typename F>
struct TOn_Exit {
    F f;
    ~TOn_Exit() { f(); }
};
template <typename F>
TOn_Exit(F) -> TOn_Exit<F>;

}  // namespace

TProfile_Compiler::TProfile_Compiler(TLayerTrackType aLayerType) : E2_2D_Object(aLayerType)
{
    Title = Read_Opt_String("PROFILE_OPTIONS", "TITLE", "");
    Exaggeration = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0);
    Separate_Diagrams = Flag("MULTIPRO", "SEPARATE");
    Append_Index_Map = Flag("INDEX_MAP", "APPEND");
    Plot_Horizontal_Reference_Lines = Flag("PROFILE_OPTIONS", "PLOT_HORIZONTAL_REFERENCE_LINES");
    Horizontal_Reference_Lines_Automatic = Flag("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_AUTOMATIC");
    Horizontal_Reference_Lines_Interval = Read_Opt_Float("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_INTERVAL", 0);
    Horizontal_Reference_Lines_Ltype = Read_Opt_LType("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_LTYPE");
    Horizontal_Reference_Lines_Background = Flag("PROFILE_OPTIONS", "HORIZONTAL_REFERENCE_LINES_BACKGROUND");
    Use_Faults = Flag("MODPLOT", "USE_FAULTS");
}

TProfile_Compiler::~TProfile_Compiler() = default;

bool TProfile_Compiler::Read_Profile_Table()
{
    const std::string name = Read_Opt_String("PROFILE_LOC", "TABLE_NAME", "");
    std::unique_ptr<TDataSet> rows;
    std::string error;
    try {
        rows = Profile_Table_Rows(name);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A table of no name has no definition to open.
    if (name.empty() && error.empty()) error = "The profile table has no name.";
    if (!error.empty()) {
        Say(error + (name.empty() ? " - Error: No profile swath table specified."
                                  : " - Error: Opening the profile swath table \"" + name + "\""));
        return false;
    }
    rows->First();
    // An empty table leaves the points at 0, which the coincidence check refuses.
    if (rows->Eof()) return true;
    const TFields& f = rows->Fields();
    P1 = New_XY(f[0].AsFloat(), f[1].AsFloat());
    P2 = New_XY(f[2].AsFloat(), f[3].AsFloat());
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", f[4].AsFloat());
    return true;
}

bool TProfile_Compiler::Process()
{
    const int command = static_cast<int>(Command);
    Multiple_Diagrams = Flag("EXTRAS", "MULTIPRO") && Command_Allows_Parallel_Profiles(command);
    Plot_Index_Map = Flag("EXTRAS", "2D_SLICE_MAP") && Command_Has_Slice_Index_Map(command);
    Say("Creating profile ...");
    bool ok = false;
    const bool table = Flag("PROFILE_LOC", "USE_TABLE");
    if (!table) {
        P1 = New_XY(Read_Opt_Float("PROFILE", "X1", 0), Read_Opt_Float("PROFILE", "Y1", 0));
        P2 = New_XY(Read_Opt_Float("PROFILE", "X2", 0), Read_Opt_Float("PROFILE", "Y2", 0));
    }
    if (!(Exaggeration > 0)) {
        Say("Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0.");
    } else if (!table || Read_Profile_Table()) {
        if (std::hypot(P2.X - P1.X, P2.Y - P1.Y) <= 1e-7) {
            Say("Error: No Profile Selected\r\nSelect a profile on the Profile Location tab.");
        } else {
            Truncate = Flag("LOG_PROFILE", "TRUNCATE", true);
            if (Multiple_Diagrams) {
                // Separate members go to the executor, whose own diagram they replace.
                if (Separate_Diagrams) Zb2D = nullptr;
                ok = Build_Parallel_Profiles();
            } else if (Zb2D) {
                ok = Build_Profile(*Zb2D, Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", ""),
                                   Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", ""));
            }
        }
    }
    // The executor owns the diagram and frees it once it sees it was given up.
    if (!ok) Zb2D = nullptr;
    return ok;
}

bool TProfile_Compiler::Clip_Line(double X_Min, double Y_Min, double X_Max, double Y_Max, xy_type& A, xy_type& B,
                                  double& Start) const
{
    double x1 = P1.X, y1 = P1.Y, x2 = P2.X, y2 = P2.Y;
    bool visible = false, clipped = false;
    Clip_Segment_To_Rectangle(P1.X, P1.Y, P2.X, P2.Y, X_Min, Y_Min, X_Max, Y_Max, x1, y1, x2, y2, visible, clipped);
    A = New_XY(x1, y1);
    B = New_XY(x2, y2);
    Start = clipped ? std::hypot(x1 - P1.X, y1 - P1.Y) : 0;
    return visible;
}

bool TProfile_Compiler::Build_Profile(Zb2D_Object& Diagram, const std::string& Left_Label, const std::string& Right_Label)
{
    const int command = static_cast<int>(Command);
    const bool strip_map = Flag("EXTRAS", "2D_STRIP_MAP") && Command_Allows_2D_Strip_Map(command) &&
                           (command == 465 || (Flag("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(command)));
    Log_Info_File = Unique_Temp_File_Name("LogInfo", ".tmp");
    const TOn_Exit remove_log_info{[this] {
        Delete_File_If_Present(Log_Info_File, "temporary profile log-info file");
        Log_Info_File.clear();
    }};

    xy_type a{}, b{};
    double start = 0;
    if (!Project || !Clip_Line(Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max, a, b, start)) return false;
    Start_Profile_Or_Section(Diagram);
    Diagram.Header().AddProfilePoint(P1);
    Diagram.Header().AddProfilePoint(P2);
    if (!Draw_Content(Diagram)) return false;

    const bool infrastructure = Flag("EXTRAS", "2D_INFRA_SLICE") && Command_Allows_2D_Infra_Slice(command);
    const bool logs = command != 465 && Flag("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(command);
    const bool before = Flag("SLICE_INFRASTRUCTURE", "BEFORE_LOGS");
    if (infrastructure && before) Add_Slice_Infrastructure(Diagram);
    if (logs) Strip_Log_Profile(Diagram);
    if (infrastructure && !before) Add_Slice_Infrastructure(Diagram);

    const int dimension = Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0);
    if (dimension == 1) Add_Surface_Profiles(Command, Diagram, 0, P1.X, P1.Y, P2.X, P2.Y);
    const bool annotation = Flag("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command);
    if (annotation && Plot_Horizontal_Reference_Lines)
        Add_Horizontal_Reference_Lines(Diagram, Horizontal_Reference_Lines_Background);

    double low = Z_Min(), high = Z_Max();
    switch (dimension) {
    case 0: break;
    case 1:
        Diagram.Update_Header();
        low = Diagram.Header().Y_Min;
        high = Diagram.Header().Y_Max;
        break;
    case 2:
        low = Read_Opt_Float("PROFILE_OPTIONS", "MINIMUM_ELEVATION", 0);
        high = Read_Opt_Float("PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 0);
        break;
    default: low = high = -1e27; break;
    }
    if (low > high) {
        low = Z_Min();
        high = Z_Max();
    }
    if (Flag("EXTRAS", "SHOW_COLLARDIST") && Command_Allows_Collar_Distances(command) && (command == 465 || logs))
        Add_Collar_Distances(Diagram, high);

    const double length = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    Add_Slice_Extras(Command, Diagram, 0, low, length, high, P1.X, P1.Y, P2.X, P2.Y, Exaggeration, true, true, Left_Label,
                     Right_Label, dimension != 1);
    if (annotation) {
        const bool y_axis = Flag("PROFILE_OPTIONS", "INCLUDE_Y_AXIS");
        const Rectangle_Type frame =
            y_axis ? New_Rectangle(P1.X, P1.Y, P2.X, P2.Y) : New_Rectangle(0, 0, length, length);
        Save_Profile_And_Section_Annotation(Diagram, length, frame, y_axis, low, high);
    }
    if (strip_map) {
        TStrip_Map_Compiler strip;
        strip.Process(Diagram, Log_Info_File);
    }
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", g_min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", g_max);
    if (Plot_Index_Map && Append_Index_Map) Add_Index_Map(Diagram, Left_Label, Right_Label);
    return true;
}

void TProfile_Compiler::Add_Slice_Infrastructure(Zb2D_Object& Diagram)
{
    const std::string file = Read_Opt_Filename("SLICE_INFRASTRUCTURE", "INPUT", "");
    if (!Locate_Input_File_Logged(file, "slice infrastructure file")) return;
    TInfrastructure_Profile_Compiler compiler;
    if (!compiler.Compile(file, Flag("SLICE_INFRASTRUCTURE", "FILL_2D_OBJECTS"), Flag("SLICE_INFRASTRUCTURE", "PLOT_LABELS"),
                          P1.X, P1.Y, P2.X, P2.Y, 0))
        return;
    if (!compiler.Zb2D)
        Say("Warning: No profile infrastructure diagram was created.");
    else if (!Diagram.Append(*compiler.Zb2D))
        Say("Warning: Unable to append profile infrastructure diagram.");
}

void TProfile_Compiler::Add_Horizontal_Reference_Lines(Zb2D_Object& Diagram, bool Background)
{
    std::unique_ptr<Zb2D_Object> scratch = Background ? std::make_unique<Zb2D_Object>(zbUnknown) : nullptr;
    Zb2D_Object& target = scratch ? *scratch : Diagram;
    const double length = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    const int command = static_cast<int>(Command);
    double& interval = Horizontal_Reference_Lines_Interval;
    double low = Z_Min(), high = Z_Max();
    const auto automatic = [&] {
        if (!Horizontal_Reference_Lines_Automatic) return;
        double minor = 0, major = 0;
        Nice_Tick_Intervals(low, high, 6, minor, major);
        interval = minor;
    };
    switch (Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0)) {
    case 0:
        automatic();
        if (interval > 0) Snap_Range_To_Step(interval, low, high);
        if (Z_Min() > low) low += interval;
        break;
    case 1: {
        Diagram.Update_Header();
        const TZbHeader7& h = Diagram.Header();
        if (h.Y_Min <= h.Y_Max) {
            low = h.Y_Min;
            high = h.Y_Max;
        }
        automatic();
        if (interval > 0) Snap_Range_To_Step(interval, low, high);
        if (h.Z_Min > low) low += interval;
        if (h.Z_Max > high) high -= interval;
        break;
    }
    case 2:
        low = Read_Opt_Float("PROFILE_OPTIONS", "MINIMUM_ELEVATION", 0);
        high = Read_Opt_Float("PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 0);
        break;
    default: break;
    }
    if (Flag("EXTRAS", "SNIP") && Command_Allows_Snip(command)) {
        high = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0);
        low = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    }
    if (!(interval > 0)) {
        Say("Warning: Horizontal reference lines skipped because the interval is not greater than zero.");
    } else {
        const std::int64_t layer = target.LayerNumber("Horizontal Reference Lines");
        // Counted from the project's top, so the lines keep their places whatever the limits.
        for (long k = 0;; ++k) {
            const double y = Z_Max() - static_cast<double>(k) * interval;
            if (y < Z_Min()) break;
            if (y >= low && y <= high)
                TZbObjectFactory::Save_Line(&target, layer, Horizontal_Reference_Lines_Ltype, 0, y, length, y, true);
        }
    }
    if (scratch) Diagram.InsertAtHead(*scratch);
}

bool TProfile_Compiler::Build_Parallel_Profiles()
{
    bool wrote_automatic = false, old_automatic = false;
    const auto restore_automatic = [&] {
        if (wrote_automatic) Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", old_automatic);
    };
    if (Separate_Diagrams) {
        root = Command_Name_Of(static_cast<int>(Command), true);
        old_automatic = Flag(root.c_str(), "OUTPUT_2D_AUTOMATIC");
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", true);
        wrote_automatic = true;
    }
    const double direction = Read_Opt_Float("MULTIPRO", "DIRECTION", 0);
    const double spacing = std::fabs(Read_Opt_Float("MULTIPRO", "SPACING", 0));
    const double max_distance = std::fabs(Read_Opt_Float("MULTIPRO", "MAXDIST", 0));
    if (spacing * max_distance <= 1e-7) {
        Say("Warning: The multi-profile spacing and maximum distance must be greater than 0.");
        restore_automatic();
        return false;
    }
    const bool override_titles = Flag("MULTIPRO", "OVERRIDE");
    const std::string family_title = Read_Opt_String("MULTIPRO", "TITLE", "");
    const std::string prefix = Read_Opt_String("MULTIPRO", "PREFIX", "");
    const int start = Read_Opt_Int("MULTIPRO", "START", 0);
    const double offset_fraction = Read_Opt_Float("MULTIPRO", "OFFSET", 0) * 0.01;
    const std::string old_title = Read_Opt_String("PROFILE_OPTIONS", "TITLE", "");
    double offset = 0;

    const double azimuth = direction + XY_Azimuth(P1, P2);
    const xy_type p1 = P1, p2 = P2;
    Members_Finished = 0;
    int i = start;
    double d = 0;
    do {
        const std::string n = std::to_string(i);
        if (override_titles) {
            Title = family_title + " " + prefix + n;
            Write_Opt_String(nullptr, "PROFILE_OPTIONS", "TITLE", Title);
        }
        Say("Creating profile #" + n + " ...");
        if (i == start) {
            P1 = p1;
            P2 = p2;
        } else {
            Offset_XY_By_Azimuth(p1, azimuth, d, P1);
            Offset_XY_By_Azimuth(p2, azimuth, d, P2);
            xy_type a{}, b{};
            double ignored = 0;
            if (Truncate) {
                if (!Project || !Clip_Line(Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max, a, b, ignored))
                    break;
                P1 = a;
                P2 = b;
            }
        }
        Add_Parallel_Profile(prefix + n, prefix + n + "'", offset, offset_fraction);
        d += spacing;
        ++i;
    } while (d <= max_distance);
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "TITLE", old_title);
    const bool ok = Separate_Diagrams ? Members_Finished > 0 : (Zb2D && Zb2D->Count() > 0);
    restore_automatic();
    return ok;
}

bool TProfile_Compiler::Add_Parallel_Profile(const std::string& Left_Label, const std::string& Right_Label,
                                             double& Offset, double Offset_Fraction)
{
    auto member = std::make_unique<Zb2D_Object>(zbSection);
    if (!Build_Profile(*member, Left_Label, Right_Label)) {
        Say("Warning: Unable to create profile.");
        return false;
    }
    if (Separate_Diagrams) {
        if (!Finish_Profile) {
            Say("Error: The separate profile output is not built yet.");
            return false;
        }
        if (Finish_Profile(std::move(member))) ++Members_Finished;
        return true;
    }
    if (!Zb2D) return false;
    xy_type lower_left{}, upper_right{};
    double width = 0, height = 0;
    Bounds_Size(*member, lower_left, upper_right, width, height);
    if (Offset != 0) member->Rescale(0, Offset, 1, 1);
    if (!Zb2D->Append(*member)) Say("Warning: Unable to append profile diagram to composite profile.");
    Offset -= height * Offset_Fraction;
    Zb2D->Header().VExag = Exaggeration;
    return true;
}

void TProfile_Compiler::Add_Index_Map(Zb2D_Object& Diagram, const std::string& Left_Label, const std::string& Right_Label)
{
    // Held in memory only: a named temporary file would outlive a failed run.
    auto map = std::make_unique<Zb2D_Object>(zbMap);
    TLocMap_Compiler compiler(mtProfile);
    compiler.Zb2D = map.get();
    compiler.auto_offset = false;
    compiler.p1 = P1;
    compiler.p2 = P2;
    compiler.left_title = Left_Label;
    compiler.right_title = Right_Label;
    if (Flag("LOCMAP", "2D_FILES")) Append_2D_Files(*map, false, "APPEND_2D_LOCMAP");
    if (!compiler.Process()) {
        Say("Warning: Unable to create profile index map.");
        return;
    }
    Embellish_Location_Map(*map, static_cast<int>(Command), SuperGrid);
    Append_Map_Object appender;
    if (!appender.Process(&Diagram, map.get(), Exaggeration)) Say("Warning: Unable to append profile index map.");
}

bool TProfile_Compiler::Strip_Log_Profile(Zb2D_Object& Diagram)
{
    const double azimuth = XY_Azimuth(P1, P2), margin = 0.001 * std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    xy_type a{}, b{};
    Offset_XY_By_Azimuth(P1, azimuth + 180, margin, a);
    Offset_XY_By_Azimuth(P2, azimuth, margin, b);
    P1 = a;
    P2 = b;
    TBorePlot2D plot;
    if (!plot.Initialize(false, wtNormal)) return false;
    plot.Exaggeration = Exaggeration;
    plot.Plot_Logs(&Diagram, 2, "", P1.X, P1.Y, P2.X, P2.Y, true, Log_Info_File, true);
    return true;
}

double Dip_Drawing_Azimuth(double Apparent)
{
    return Apparent < 0 ? std::fabs(Apparent) + 90 : 270 - std::fabs(Apparent);
}
