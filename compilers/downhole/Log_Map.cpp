/*
 * Places strip logs on a 2D map in two ways, both driven by one walk over the enabled boreholes.
 * The log map draws each log into a temporary section document, fits it into a rectangle near the
 * collar and appends the result, while the log plan lets the engine draw straight into the shared
 * map. Options are read in the constructors and the caller may set Zb2D before Process. Both
 * Process methods check the database first, then record the project range, then loop, and they
 * stop at a failure without removing what is already on the map.
 */
#include "compilers/downhole/Log_Map.h"

#include "compilers/common/BorePlot2D.h"
#include "core/Mask_Object.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "platform/ClientDataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>

namespace {

// Onto the run's logger (the message window in the program).
void Say(const std::string& Line)
{
    // Without a current logger the line goes to Strip_Log_Message, so callers can report errors
    // whether or not one is set.
    if (Current_Logger)
        Current_Logger->Add(Line);
    else
        Strip_Log_Message(Line);
}

void Save_Project_Range(Zb2D_Object& Document)
{
    // With no project the document keeps the dimensions it already has.
    if (Project)
        Document.Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max,
                                         Project->Z.Min, Project->Z.Max);
}

// Both loops of TLog_Map_Compiler::Process use this same test, so the mask reserves room for just
// those collars that pass on to be drawn.
bool Collar_Filtered(TSpatial_Filter& Filter, TDataSet& Boreholes)
{
    return Filter.Is_Spatially_Filtered(Boreholes.FieldByName("ProjectX").AsFloat(),
                                        Boreholes.FieldByName("ProjectY").AsFloat(),
                                        Boreholes.FieldByName("Elevation").AsFloat(), -1e27);
}

}  // namespace

// Projects the point onto each side by clamping and keeps the closest result. A point inside the
// rectangle is moved to the border too: for a rectangle from (0, 0) to (4, 2) and the point (1,
// 0.5), the bottom side is 0.5 away and the left side 1, so the result is (1, 0).
xy_type Nearest_Point_On_Rectangle(const Rectangle_Type& r, double x, double y)
{
    const double x0 = std::min(r.X_Min, r.X_Max), x1 = std::max(r.X_Min, r.X_Max);
    const double y0 = std::min(r.Y_Min, r.Y_Max), y1 = std::max(r.Y_Min, r.Y_Max);
    const xy_type sides[4][2] = {
        {{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}};
    xy_type best{x0, y0};
    double best_d = 1e300;
    for (const auto& s : sides) {
        // The top and left sides are listed from high to low, and std::clamp requires its lower
        // bound not to exceed the upper one, hence the min and max here.
        const double px = std::clamp(x, std::min(s[0].X, s[1].X), std::max(s[0].X, s[1].X));
        const double py = std::clamp(y, std::min(s[0].Y, s[1].Y), std::max(s[0].Y, s[1].Y));
        const double d = std::hypot(px - x, py - y);
        // The strict comparison keeps the earlier side on a tie, in the order bottom, right, top,
        // left.
        if (d < best_d) {
            best_d = d;
            best = {px, py};
        }
    }
    return best;
}

// Zb2D is not set here; the caller must assign it before Process, which refuses to run without it.
TLog_Map_Compiler::TLog_Map_Compiler()
{
    x_scale = Read_Opt_Float("LOGMAP", "X_SCALE", 0.0);
    y_scale = Read_Opt_Float("LOGMAP", "Y_SCALE", 0.0);
    offset = Read_Opt_Float("LOGMAP", "OFFSET", 0.0);
    plot_leaders = Read_Opt_Bool("LOGMAP", "PLOT_LEADERS", false);
    leader_ltype = Read_Opt_LType("LOGMAP", "LEADER_LTYPE");
    auto_offset = Read_Opt_Bool("LOGMAP", "AUTO_OFFSET", false);
    Display_As_Vertical = Read_Opt_Bool("LOGMAP", "DISPLAY_AS_VERTICAL", false);
    Include_Arrowheads = Read_Opt_Bool("LOGMAP", "INCLUDE_ARROWHEADS", false);
}

bool TLog_Map_Compiler::Process()
{
    if (!Zb2D) {
        Say("Error: Unable to create log map because no 2D diagram is available.");
        return false;
    }
    if (!dmf || !dmf->Connected()) {
        Say("Error: Unable to create log map because no borehole database is open.");
        return false;
    }
    // S stays 0 without a project, which turns the offset into 0 and shrinks the mask squares to
    // points.
    const double S = Project ? Project->Size(Size_2D) : 0;
    TSpatial_Filter filter;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    Save_Project_Range(*Zb2D);

    std::unique_ptr<Mask_Object_Type> mask;
    if (auto_offset) {
        mask = std::make_unique<Mask_Object_Type>();
        // Find_Position needs a positive step even on a project without extents.
        mask->radius_increment = S > 0 ? 0.01 * S : 1e-6;
        const double h = 0.005 * S;
        // All collars are entered before the first log is placed, so that a log cannot take the
        // spot of a borehole that comes later in the list.
        for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
            if (Collar_Filtered(filter, *boreholes)) continue;
            const double x = boreholes->FieldByName("ProjectX").AsFloat();
            const double y = boreholes->FieldByName("ProjectY").AsFloat();
            mask->Add(New_Rectangle(x - h, y - h, x + h, y + h));
        }
    }

    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        const std::string name = boreholes->FieldByName("Name").AsString();
        Say("Processing " + name + " ...");
        if (Collar_Filtered(filter, *boreholes)) continue;
        const double x = boreholes->FieldByName("ProjectX").AsFloat();
        const double y = boreholes->FieldByName("ProjectY").AsFloat();

        // A fresh document for each borehole keeps the extents measured below limited to this one
        // log.
        Zb2D_Object log(zbSection);
        log.Header().VExag = 1;
        Save_Project_Range(log);
        {
            // The inner block ends the engine's life before the log is measured and appended. A
            // failed Initialize only skips this borehole.
            TBorePlot2D engine;
            engine.Exaggeration = 1;
            if (!engine.Initialize(true, Display_As_Vertical ? wtVertical : wtUnwind)) continue;
            engine.Plot_Logs(&log, 1, name, 0, 0, 1, 0, false, "", false);
        }
        // An empty document has no extents to scale from, so it must be left out before
        // GetExtents.
        if (log.IsEmpty()) {
            Say("Skipping " + name + " - nothing to plot.");
            continue;
        }

        double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
        log.GetExtents(x_min, y_min, x_max, y_max);
        // The scales are plain factors on the drawn size: a log 2 wide and 50 high with scales 0.1
        // and 0.02 becomes 0.2 wide and 1 high.
        const double w = std::fabs(x_max - x_min) * x_scale;
        const double h = std::fabs(y_max - y_min) * y_scale;
        // The offset is a percentage of S: with S = 1000, an offset of 5 and a collar at y = 500,
        // the log's top lies at 450. The rectangle hangs down from there, centred on the collar's
        // x.
        const double top = y - S * offset * 0.01;
        Rectangle_Type place = New_Rectangle(x - w / 2, top - h, x + w / 2, top);
        if (!log.Rescale(place)) return false;

        if (mask) {
            // Find_Position changes place, so the log, already fitted to the first rectangle, has
            // to be rescaled to the new one. A place without width or height is not rescaled
            // again.
            if (!mask->Find_Position(x, y, place)) return false;
            if (place.Get_Width() > 0 && place.Get_Height() > 0 && !log.Rescale(place)) return false;
        }
        if (!Zb2D->Append(log)) return false;

        if (plot_leaders) {
            // Uses place after a possible move by the mask, so the leader ends on the border of
            // the log where it really stands.
            const xy_type P = Nearest_Point_On_Rectangle(place, x, y);
            if (Include_Arrowheads)
                TZbObjectFactory::Save_Arrow(Zb2D, 0, leader_ltype, x, y, P.X, P.Y, 1.0, true, true);
            else
                TZbObjectFactory::Save_Line(Zb2D, 0, leader_ltype, x, y, P.X, P.Y, true);
        }
    }
    Zb2D->Header().VExag = 1;
    return true;
}

TLog_Plan_Compiler::TLog_Plan_Compiler() { omit_verticals = Read_Opt_Bool("LOGPLAN", "OMIT_VERTICALS", false); }

// Defined here because the header only forward-declares Zb2D_Object, and unique_ptr needs the
// complete type to delete it.
TLog_Plan_Compiler::~TLog_Plan_Compiler() = default;

bool TLog_Plan_Compiler::Process()
{
    if (!Zb2D) {
        // The map made here belongs to fOwned and Zb2D merely points to it, so it lasts no longer
        // than this compiler. A second Process call finds Zb2D set and draws into the same map.
        fOwned = std::make_unique<Zb2D_Object>(zbMap);
        Zb2D = fOwned.get();
    }
    if (!dmf || !dmf->Connected()) {
        Say("Error: Unable to create log plan because no borehole database is open.");
        return false;
    }
    TSpatial_Filter filter;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    Save_Project_Range(*Zb2D);
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        if (omit_verticals && boreholes->FieldByName("Orientation").AsInteger() == 1) continue;
        if (Collar_Filtered(filter, *boreholes)) continue;
        const std::string name = boreholes->FieldByName("Name").AsString();
        Say("Processing " + name + " ...");
        TBorePlot2D engine;
        // Unlike the log map, a failed Initialize ends the whole run here.
        if (!engine.Initialize(true, wtNormal)) {
            Say("Error: Unable to initialize striplog for log plan: " + name);
            return false;
        }
        // Assigned after Initialize and before Plot_Logs, so that the plan's own snip settings are
        // the ones in force while drawing.
        engine.Snip = Read_Opt_Bool("LOGPLAN", "SNIP", false);
        if (engine.Snip) {
            engine.Snip_Top_Elevation = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0.0);
            engine.Snip_Base_Elevation = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0.0);
        }
        // The engine walks its Location from the current record; keep ours where it is.
        const int here = boreholes->RecNo();
        engine.Location = boreholes.get();
        engine.Plot_Logs(Zb2D, 4, name, 0, 0, 1, 0, false, "", false);
        // The loop and the engine share one cursor; without this reset, Next would continue from
        // wherever the engine stopped.
        boreholes->SetRecNo(here);
    }
    return true;
}
