/*
 * Fills one global record with the settings, grid and value range of a map, and answers the
 * questions renderers ask of it: which render mode applies, which fault segments count and how far
 * to shift the mesh. Load comes first, because it overwrites nearly the whole record and clears
 * the output pointers. A TModPlot_Targets object then sets the outputs for the run and releases
 * the grid at its end. Higher layers plug in command features and fault segments through two
 * setters, and an empty hook is a valid state throughout.
 */
#include "modelling/ModPlot.h"

#include "modelling/Grid_Mesh.h"

#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <filesystem>

TModPlot_Rec ModPlot;
// Load does not look at this flag and writes Z_Min and Z_Max each time, so a fixed range has to be
// put into the record after Load.
bool Fixed_Z_Range = false;
// A stored value that does not follow ModPlot by itself: when Command or Color_Scheme changes, it
// must be assigned again from Get_Render_Mode.
int Render_Mode = 0;
TXYArray Clip_Polygon;

namespace {

TModPlot_Command_Features& Features()
{
    // A function-local static is built on first use, so a setter called during another unit's
    // static initialisation still finds a constructed object.
    static TModPlot_Command_Features f;
    return f;
}

TRender_Fault_Source& Fault_Source()
{
    static TRender_Fault_Source s;
    return s;
}

// An empty hook answers no instead of throwing std::bad_function_call, which is what keeps
// features off until a catalogue is installed.
bool Ask(const std::function<bool(int)>& f, int command) { return f && f(command); }

const std::string MP = "MODPLOT";

}  // namespace

// Hands back the previous hooks, so a caller can install its own for a while and restore the old
// set by passing the result in again.
TModPlot_Command_Features Set_ModPlot_Command_Features(TModPlot_Command_Features F)
{
    TModPlot_Command_Features old = std::move(Features());
    Features() = std::move(F);
    return old;
}

TRender_Fault_Source Set_Render_Fault_Source(TRender_Fault_Source S)
{
    TRender_Fault_Source old = std::move(Fault_Source());
    Fault_Source() = std::move(S);
    return old;
}

// An installed Segments hook has the final word: if it returns null the result is the empty list,
// not the grid's own segments. The reference can point into ModPlot.Grid, so it must not be kept
// beyond the life of that grid.
const TTriSegment_List& Render_Fault_Segments()
{
    // Static because the function returns a reference, which must outlive the call.
    static const TTriSegment_List none;
    if (Fault_Source().Segments) {
        const TTriSegment_List* s = Fault_Source().Segments();
        return s ? *s : none;
    }
    return ModPlot.Grid ? ModPlot.Grid->Fault_Segments : none;
}

bool Render_Faults_On() { return ModPlot.Use_Faults && !Render_Fault_Segments().empty(); }

bool TModPlot_Rec::Load(std::uint32_t A_Command, TVN_Grid* A_Grid, const std::string& A_Grid_Name,
                        const std::string& A_Calling_Location)
{
    bool have_grid = true;
    // Command 807 skips this step: A_Grid is ignored, and Grid and Owned_Grid keep what they held
    // before.
    if (A_Command != 807) {
        // The plain pointer is cleared before its owner frees the grid, so it never dangles.
        // A_Grid must not be the grid held in Owned_Grid, since that one is destroyed here before
        // A_Grid is stored.
        Grid = nullptr;
        Owned_Grid.reset();
        if (A_Grid) {
            Grid = A_Grid;
        } else {
            std::error_code ec;
            bool loaded = false;
            // With the error_code overload, a file system error counts as a missing file instead
            // of throwing.
            if (!A_Grid_Name.empty() && std::filesystem::exists(A_Grid_Name, ec)) {
                auto g = std::make_unique<TVN_Grid>();
                // The grid stays in a local owner until loading succeeds, so a failed load frees
                // it and leaves Grid null.
                if (Load_Grid_Logged(g.get(), A_Grid_Name, "ModPlot grid", nullptr, true)) {
                    Owned_Grid = std::move(g);
                    Grid = Owned_Grid.get();
                    loaded = true;
                }
            }
            // An empty name, a missing file and a failed load all end here. Load still goes on to
            // fill the settings, so the record is complete apart from its grid.
            if (!loaded) {
                Message_Box("Error", "Error: Unable to load grid (" + A_Grid_Name + ").", mtError, TMsgDlgButtons{mbOK});
                have_grid = false;
            }
        }
    }

    // From here on the settings are read afresh in each call, so a value a command wants to
    // override must be set after Load.
    Band_Interval = Read_Opt_Float(MP, "BAND_INTERVAL", 0);
    Band_Interval_Method = Read_Opt_Int(MP, "BAND_INTERVAL_METHOD", 0);
    Band_Opacity = Read_Opt_Int(MP, "BAND_OPACITY", 0);
    Color_Scheme = Read_Opt_Int(MP, "COLOR_SCHEME", 0);
    Color_Table = Read_Opt_String(MP, "COLOR_TABLE", "");
    Confirm_Band_Interval = Read_Opt_Bool(MP, "CONFIRM_BAND_INTERVAL", false);
    Confirm_Contour_Intervals = Read_Opt_Bool(MP, "CONFIRM_CONTOUR_INTERVALS", false);
    Contour_Interval_Method = Read_Opt_Int(MP, "CONTOUR_INTERVAL_METHOD", 0);
    Contour_Label_Decimals = Read_Opt_Int(MP, "CONTOUR_LABEL_DECIMALS", 0);
    Contour_Table_Name = Read_Opt_String("TABLES", "CONTOUR_LINE_TABLE", "");
    Create_2D = Read_Opt_Bool("GENERAL", "CREATE_2D", false);
    Create_3D = Read_Opt_Bool("GENERAL", "CREATE_3D", false);
    Cycles = Read_Opt_Int(MP, "CYCLES", 0);
    Discrete_Bevel = Read_Opt_Bool(MP, "DISCRETE_BEVEL", false);
    Discrete_Border_Style = Read_Opt_LType(MP, "DISCRETE_BORDER_STYLE");
    Discrete_Borders = Read_Opt_Bool(MP, "DISCRETE_BORDERS", false);
    Display_2D = Read_Opt_Bool("GENERAL", "DISPLAY_2D", false);
    Display_3D = Read_Opt_Bool("GENERAL", "DISPLAY_3D", false);
    False_Color = Read_Opt_Color(MP, "FALSE_COLOR", 0);
    Fault_Band = Read_Opt_Bool(MP, "FAULT_BAND", false);
    Fault_Band_Color = Read_Opt_Color(MP, "FAULT_BAND_COLOR", 0);
    Fault_Band_Width = Read_Opt_Float(MP, "FAULT_BAND_WIDTH", 0);
    Fill_Color = Read_Opt_Color(MP, "FILL_COLOR", 0);
    Fill_Type = Read_Opt_Int(MP, "FILL_TYPE", 0);
    Flat = Read_Opt_Bool(MP, "FLAT", false);
    Flat_Z = Read_Opt_Float(MP, "FLAT_Z", 0);
    Font_Color = Read_Opt_Color(MP, "FONT_COLOR", 0);
    Font_Size = Read_Opt_Float(MP, "FONT_SIZE", 0);
    Grid_Perimeter = Read_Opt_Bool(MP, "GRID_PERIMETER", false);
    Grid_Perimeter_Color = Read_Opt_Color(MP, "GRID_PERIMETER_COLOR", 0);
    Grid_Perimeter_Radius = Read_Opt_Float(MP, "GRID_PERIMETER_RADIUS", 0);
    Group_Name = Read_Opt_String(MP, "GROUP_NAME", "");
    High_Band_Cutoff = Read_Opt_Float(MP, "HIGH_BAND_CUTOFF", 0);
    High_Contour_Cutoff = Read_Opt_Float(MP, "HIGH_CONTOUR_CUTOFF", 0);
    Illumination_Angle = Read_Opt_Int(MP, "ILLUMINATION_ANGLE", 0);
    Illumination_Intensity = Read_Opt_Int(MP, "ILLUMINATION_INTENSITY", 0);
    Include_Bands = Read_Opt_Bool(MP, "INCLUDE_BANDS", false);
    Include_Cells = Read_Opt_Bool(MP, "INCLUDE_CELLS", false);
    Include_Contours = Read_Opt_Bool(MP, "INCLUDE_CONTOURS", false);
    Include_Vectors = Read_Opt_Bool(MP, "INCLUDE_VECTORS", false);
    Label_Contours = Read_Opt_Bool(MP, "LABEL_CONTOURS", false);
    Label_Spacing = Read_Opt_Float(MP, "LABEL_SPACING", 0);
    Logarithmic_Subdivisions = Read_Opt_Bool(MP, "LOGARITHMIC_SUBDIVISIONS", false);
    Low_Band_Cutoff = Read_Opt_Float(MP, "LOW_BAND_CUTOFF", 0);
    Low_Contour_Cutoff = Read_Opt_Float(MP, "LOW_CONTOUR_CUTOFF", 0);
    Major_Contour_Ltype = Read_Opt_LType(MP, "MAJOR_CONTOUR_LTYPE");
    Major_Interval = Read_Opt_Float(MP, "MAJOR_INTERVAL", 0);
    Manual_Decimals = Read_Opt_Bool(MP, "MANUAL_DECIMALS", false);
    Max_Color = Read_Opt_Color(MP, "MAX_COLOR", 0);
    Min_Color = Read_Opt_Color(MP, "MIN_COLOR", 0);
    Minor_Contour_Ltype = Read_Opt_LType(MP, "MINOR_CONTOUR_LTYPE");
    Minor_Interval = Read_Opt_Float(MP, "MINOR_INTERVAL", 0);
    MMM_Max_Color = Read_Opt_Color(MP, "MMM_MAX_COLOR", 0);
    MMM_Mid_Color = Read_Opt_Color(MP, "MMM_MID_COLOR", 0);
    MMM_Min_Color = Read_Opt_Color(MP, "MMM_MIN_COLOR", 0);
    Morph_Z_Max = Read_Opt_Float(MP, "MORPH_Z_MAX", 0);
    Morph_Z_Min = Read_Opt_Float(MP, "MORPH_Z_MIN", 0);
    Omit_High_Bands = Read_Opt_Bool(MP, "OMIT_HIGH_BANDS", false);
    Omit_High_Contours = Read_Opt_Bool(MP, "OMIT_HIGH_CONTOURS", false);
    Omit_Low_Bands = Read_Opt_Bool(MP, "OMIT_LOW_BANDS", false);
    Omit_Low_Contours = Read_Opt_Bool(MP, "OMIT_LOW_CONTOURS", false);
    Opaque = Read_Opt_Bool(MP, "OPAQUE", false);
    Opaque_Color = Read_Opt_Color(MP, "OPAQUE_COLOR", 0);
    Plot_Patterns = Read_Opt_Bool(MP, "PLOT_PATTERNS", false);
    Shaded_Relief = Read_Opt_Bool(MP, "SHADED_RELIEF", false);
    Separate_Contour_Layers = Read_Opt_Bool(MP, "SEPARATE_CONTOUR_LAYERS", false);
    Skip_Zero_Contour = Read_Opt_Bool(MP, "SKIP_ZERO_CONTOUR", false);
    Skirt_Autobase = Read_Opt_Bool(MP, "SKIRT_AUTOBASE", false);
    Skirt_Background_Color = Read_Opt_Color(MP, "SKIRT_BACKGROUND_COLOR", 0);
    Skirt_Base_Color = Read_Opt_Color(MP, "SKIRT_BASE_COLOR", 0);
    Skirt_Base_Elevation = Read_Opt_Float(MP, "SKIRT_BASE_ELEVATION", 0);
    Skirt_Bevel = Read_Opt_Bool(MP, "SKIRT_BEVEL", false);
    Skirt_Bevel_Offset = Read_Opt_Float(MP, "SKIRT_BEVEL_OFFSET", 0);
    Skirt_Divider_Color = Read_Opt_Color(MP, "SKIRT_DIVIDER_COLOR", 0);
    Skirt_Divider_Radius = Read_Opt_Float(MP, "SKIRT_DIVIDER_RADIUS", 0);
    Skirt_Dividers = Read_Opt_Bool(MP, "SKIRT_DIVIDERS", false);
    Skirt_Fill_Background = Read_Opt_Bool(MP, "SKIRT_FILL_BACKGROUND", false);
    Skirt_Fill_Base = Read_Opt_Bool(MP, "SKIRT_FILL_BASE", false);
    Skirt_Frame_Base = Read_Opt_Bool(MP, "SKIRT_FRAME_BASE", false);
    Skirt_Frame_Color = Read_Opt_Color(MP, "SKIRT_FRAME_COLOR", 0);
    Skirt_Frame_Corners = Read_Opt_Bool(MP, "SKIRT_FRAME_CORNERS", false);
    Skirt_Frame_Radius = Read_Opt_Float(MP, "SKIRT_FRAME_RADIUS", 0);
    Skirt_Frame_Top = Read_Opt_Bool(MP, "SKIRT_FRAME_TOP", false);
    Smooth = Read_Opt_Bool(MP, "SMOOTH", false);
    Smoothing_Passes = Read_Opt_Int(MP, "SMOOTHING_PASSES", 0);
    True_Color = Read_Opt_Color(MP, "TRUE_COLOR", 0);
    Use_Faults = Read_Opt_Bool(MP, "USE_FAULTS", false);
    Z_Offset = Read_Opt_Float(MP, "Z_OFFSET", 0);

    Calling_Location = A_Calling_Location;
    // State belonging to a single run is reset, so nothing leaks from the previous map. Offsets,
    // clip circle, mesh and outputs must therefore be supplied after Load; a TModPlot_Targets
    // built earlier would lose its pointers here.
    Circle_Center_X = Circle_Center_Y = Circle_Radius = 0;
    Clip_To_Circle = false;
    Command = A_Command;
    Frequency_Grid = false;
    Grid_Name = A_Grid_Name;
    Layer_Name = "Contours";
    Parent_Element = nullptr;
    Zb2D = nullptr;
    Zb3D = nullptr;
    TriList = nullptr;
    Lattice = nullptr;
    X_Offset = Y_Offset = 0;

    Clip_Map_To_Polygon = A_Command == 286 ? Read_Opt_Bool(MP, "CLIP_MAP_TO_POLYGON", false) : false;
    // The stored option counts only if the command allows skirts; otherwise it is not even read.
    Skirt = Ask(Features().Allows_Skirt, static_cast<int>(A_Command)) ? Read_Opt_Bool(MP, "SKIRT", false) : false;

    // A grid that failed to load has no range to read.
    if (A_Command == 807 || !Grid) {
        // Command 807 gets a zero range even if Grid still points to an earlier grid.
        Z_Max = Z_Min = 0;
    } else {
        Z_Max = Grid->Z_Max;
        Z_Min = Grid->Z_Min;
    }

    // The command can only switch these options off. One that the settings left off stays off,
    // even where the command allows it.
    if (!Ask(Features().Allows_Grid_Vectors, static_cast<int>(A_Command))) Include_Vectors = false;
    if (!Ask(Features().Allows_Grid_Cells, static_cast<int>(A_Command))) Include_Cells = false;
    // Afterwards a nonzero pass count implies that smoothing is on, so testing the count alone is
    // enough.
    if (!Smooth) Smoothing_Passes = 0;

    if (!Ask(Features().Allows_Faulted_Contours, static_cast<int>(A_Command)) && (Include_Bands || Include_Contours) &&
        Use_Faults && Grid) {
        // An installed source replaces the grid's own segments entirely, so the grid's builder is
        // considered only without one. In both branches segments that already exist are kept, and
        // a null list is treated like an empty one.
        if (Fault_Source().Segments) {
            TTriSegment_List* s = Fault_Source().Segments();
            if ((!s || s->empty()) && Fault_Source().Rebuild_For_Grid) Fault_Source().Rebuild_For_Grid(*Grid);
        } else if (Grid->Fault_Segments.empty() && Grid_Fault_Segments_Builder()) {
            Grid_Fault_Segments_Builder()(*Grid);
        }
    }
    return have_grid || A_Command == 807;
}

// Returns an independent copy of the colour settings, so later changes to the record do not reach
// a palette already made.
TPalette TModPlot_Rec::To_Palette() const
{
    TPalette p;
    p.Color_Scheme = Color_Scheme;
    p.Min_Color = Min_Color;
    p.Max_Color = Max_Color;
    p.MMM_Min_Color = MMM_Min_Color;
    p.MMM_Mid_Color = MMM_Mid_Color;
    p.MMM_Max_Color = MMM_Max_Color;
    p.True_Color = True_Color;
    p.False_Color = False_Color;
    p.Cycles = Cycles;
    p.Table_Name = Color_Table;
    p.Shaded_Relief = Shaded_Relief;
    p.Shaded_Angle = Illumination_Angle;
    p.Shaded_Intensity = Illumination_Intensity;
    return p;
}

int Get_Render_Mode()
{
    // The command outranks the colour scheme: command 446 with scheme 7 gives mode 1, while a
    // command not listed here with scheme 7 falls through to the second switch and gives 3.
    switch (ModPlot.Command) {
    case 446:
    case 452:
        return 1;
    case 758:
    case 764:
        return 2;
    case 151:
    case 152:
    case 155:
    case 156:
    case 157:
        return 4;
    default:
        break;
    }
    switch (ModPlot.Color_Scheme) {
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 3;
    case 12:
        return 4;
    default:
        return 0;
    }
}

// The offsets are not cleared afterwards, so a second call would move the same mesh again; call it
// once per mesh.
void Shift_Render_Triangles()
{
    // Tests the stored Render_Mode, which must be set for this run beforehand. A shift along one
    // axis alone is enough to continue.
    if ((ModPlot.X_Offset == 0 && ModPlot.Y_Offset == 0) || Render_Mode == 4) return;
    // The lattice is moved only when there is no triangle list; if both are present, the list
    // alone moves. As the lattice is held by shared pointer, its other holders see the shift too.
    if (!ModPlot.TriList && ModPlot.Lattice) {
        ModPlot.Lattice->Translate(ModPlot.X_Offset, ModPlot.Y_Offset);
        return;
    }
    if (!ModPlot.TriList || ModPlot.TriList->Population() < 1) return;
    try {
        ModPlot.TriList->Translate(ModPlot.X_Offset, ModPlot.Y_Offset);
    } catch (const std::exception& e) {
        // A failed shift of the list is logged and not passed on, so the rendering continues. The
        // lattice branch above has no such guard.
        Current_Logger->Add(std::string("Warning: Unable to shift grid-render triangles: ") + e.what());
    }
}

TModPlot_Targets::TModPlot_Targets(TGPrime* Map, Zb3D_Object* Scene)
{
    // Earlier targets are overwritten, not remembered, so these objects must not be nested: when
    // the inner one ends, the outer run is left without outputs or grid.
    ModPlot.Zb2D = Map;
    ModPlot.Zb3D = Scene;
}

TModPlot_Targets::~TModPlot_Targets()
{
    ModPlot.Zb2D = nullptr;
    ModPlot.Zb3D = nullptr;
    // A grid lent by the caller is merely forgotten, whereas one that Load read is destroyed by
    // the reset below. Code that still needs the grid must run before this object leaves its
    // scope.
    ModPlot.Grid = nullptr;
    ModPlot.Owned_Grid.reset();
}
