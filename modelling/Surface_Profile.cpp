/*
 * Loads a grid, samples it along a map segment and saves the samples as polylines in a 2D diagram.
 * The settings-driven entry point reads its options from a section and hands them to the method
 * that does the work. Loading and sampling come first, so a failure there returns false before the
 * diagram is touched. After that the diagram's own XyList serves as the buffer for the run of
 * points being collected.
 */
#include "modelling/Surface_Profile.h"

#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Profile.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <vector>

namespace {

void Say(const std::string& Text)
{
    // With no current logger the message is dropped, so warnings never stop the caller.
    if (Current_Logger) Current_Logger->Add(Text);
}

}  // namespace

bool TSurface_Profile::Add(Zb2D_Object& Zb2D, const std::string& Grid_Name, const LType& Line_Style, int Smoothing,
                           bool Add_Labels, const std::string& Label_Caption, TColor Label_Color, double Label_Size,
                           double Label_Spacing, bool Label_Opaque, TColor Label_Background, bool Add_Symbols,
                           int Symbol_Type, const Symbol_Rec& Sym, double Symbol_Size, double Symbol_Spacing, double x1,
                           double y1, double x2, double y2, double x_min_local, bool clip, double clip_z)
{
    if (!File_Exists(Grid_Name)) {
        Say("Warning: Surface profile grid model (" + Grid_Name + ") does not exist. Skipping surface profile.");
        return false;
    }
    // Declared outside the block so that the samples outlive the grid, which is destroyed before
    // drawing starts.
    std::vector<TProfile_Point> points;
    {
        TVN_Grid grid;
        if (!Load_Grid_Logged(&grid, Grid_Name, "surface-profile grid", nullptr, false)) {
            Say("Warning: Unable to load surface profile grid model (" + Grid_Name + "). Skipping surface profile.");
            return false;
        }
        // Smoothing is used twice: here in sampling and again as the smoothing factor of each
        // saved polyline.
        if (!Sample_Grid_Profile(grid, x1, y1, x2, y2, points, Smoothing, true)) {
            Say("Warning: Unable to create surface profile from grid model (" + Grid_Name + "). Skipping surface profile.");
            return false;
        }
    }
    const std::int64_t layer = Zb2D.LayerNumber("Grid Profile (" + Extract_File_Name(Grid_Name) + ")");
    const std::string caption = Add_Labels ? Label_Caption : std::string();
    // Only types 1 to 8 are cast to the enum; 0 (the settings default) or 9 gives plNone even with
    // Add_Symbols on.
    const TPLAppendage appendage =
        Add_Symbols && Symbol_Type >= 1 && Symbol_Type <= 8 ? static_cast<TPLAppendage>(Symbol_Type) : plNone;
    auto write = [&] {
        if (Zb2D.XyList.Population() > 1) {
            TZbObjectFactory::Save_Polyline(&Zb2D, layer, Line_Style,
                                            {.Caption = caption,
                                             .Caption_Font_Color = Label_Color,
                                             .Caption_Font_Size = Label_Size,
                                             .Caption_Opaque = Label_Opaque,
                                             .Caption_Background = Label_Background,
                                             .Caption_Spacing = Label_Spacing,
                                             .Smoothing_Factor = Smoothing,
                                             .Appendage_Type = appendage,
                                             .Appendage_Size = Symbol_Size,
                                             .Appendage_Spacing = Symbol_Spacing,
                                             .Symbol_Number = Sym.Number,
                                             .Symbol_Color = Sym.Color});
            Zb2D.XyList.Clear();
        }
    };
    // Points left in the shared list by earlier drawing would otherwise join the first polyline.
    Zb2D.XyList.Clear();
    for (const TProfile_Point& p : points) {
        // A sample exactly at clip_z is kept: with clip_z 50, 50 stays and 50.1 breaks the line.
        // No point is interpolated at the clip level.
        if (p.Null || (clip && p.Z > clip_z)) {
            write();
            continue;
        }
        // With (x1, y1) = (100, 200), x_min_local = 10 and a sample at (103, 204), the distance is
        // 5 and the plotted x is 15.
        Zb2D.XyList.Add(New_XY(x_min_local + std::hypot(p.X - x1, p.Y - y1), p.Z));
    }
    // The last run has no null or clipped sample after it to trigger its save.
    write();
    Zb2D.XyList.Clear();
    // Also true when every sample was null or clipped and no polyline was saved.
    return true;
}

bool Add_Surface_Profile(const std::string& Section, Zb2D_Object& Zb2D, double x_min_local, double x1, double y1, double x2,
                         double y2, bool clip, double clip_z)
{
    TSurface_Profile profile;
    return profile.Add(Zb2D, Read_Opt_Filename(Section, "INPUT_GRID", ""), Read_Opt_LType(Section, "LINE_TYPE"),
                       Read_Opt_Int(Section, "SMOOTHING", 0), Read_Opt_Bool(Section, "PLOT_LABELS", false),
                       Read_Opt_String(Section, "LABEL_CAPTION", ""), Read_Opt_Int(Section, "LABEL_COLOR", 0),
                       Read_Opt_Float(Section, "LABEL_SIZE", 0), Read_Opt_Float(Section, "LABEL_SPACING", 0),
                       Read_Opt_Bool(Section, "LABEL_OPAQUE", false), Read_Opt_Int(Section, "LABEL_BACKGROUND", 0),
                       Read_Opt_Bool(Section, "PLOT_SYMBOLS", false), Read_Opt_Int(Section, "SYMBOL_TYPE", 0),
                       Read_Opt_Symbol(Section, "SYMBOL"), Read_Opt_Float(Section, "SYMBOL_SIZE", 0),
                       Read_Opt_Float(Section, "SYMBOL_SPACING", 0), x1, y1, x2, y2, x_min_local, clip, clip_z);
}
