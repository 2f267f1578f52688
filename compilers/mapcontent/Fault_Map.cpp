/*
 * Draws fault segments as lines and polylines on a 2D diagram. The constructor takes its options
 * from the settings, the caller then sets the diagram and any overrides, and Process does the rest
 * in order: clip rectangle, fault store, segment list, drawing. The segment list belongs to the
 * store, so making or lengthening segments here changes what later users of that store see.
 * Drawing walks the list in runs of equal FaultId, which is why the lengthening step inserts its
 * additions next to the fault's other segments.
 */
#include "compilers/mapcontent/Fault_Map.h"

#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "gridding/Faults.h"
#include "gridding/Segment_Sequencer.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

const std::string S = "FAULT_MAP";

// Points on the edge count as inside, so a fault that ends exactly on the boundary is kept.
bool Inside(const Rectangle_Type& b, double x, double y)
{
    return b.X_Min <= x && x <= b.X_Max && b.Y_Min <= y && y <= b.Y_Max;
}

// The crossing of P-Q with an edge, when the segment crosses it between its ends.
std::optional<xy_type> Cross(const xy_type& P, const xy_type& Q, bool Vertical, double At, double Lo, double Hi)
{
    // A segment parallel to the edge is turned away first, since it would make the division below
    // one by zero. A positive product means both ends lie on the same side of the edge; an end
    // exactly on it gives zero and counts as a crossing. For P (5, 5), Q (15, 5) and a vertical
    // edge at 10 the product is 5 * -5 = -25, t is 0.5 and the crossing is (10, 5).
    const double p = Vertical ? P.X : P.Y, q = Vertical ? Q.X : Q.Y;
    if (p == q || (At - p) * (At - q) > 0) return std::nullopt;
    const double t = (At - p) / (q - p);
    const xy_type c{P.X + t * (Q.X - P.X), P.Y + t * (Q.Y - P.Y)};
    // The edge has ends: a crossing with its line beyond Lo .. Hi lies outside the rectangle and
    // is refused, so that the caller goes on to another edge.
    const double other = Vertical ? c.Y : c.X;
    if (other < Lo || other > Hi) return std::nullopt;
    return c;
}

}  // namespace

bool Clip_Fault_Segment(const Rectangle_Type& B, xy_type& P1, xy_type& P2)
{
    const bool in1 = Inside(B, P1.X, P1.Y), in2 = Inside(B, P2.X, P2.Y);
    if (in1 && in2) return true;
    if (!in1 && !in2) return false;
    // The outer end is a reference, so the assignment at the bottom moves the caller's own point;
    // the inner end is a copy and stays put.
    xy_type& out = in1 ? P2 : P1;
    const xy_type in = in1 ? P1 : P2;
    // In a box of 0 .. 100 both ways, a segment from (50, 50) to (150, 50) misses the left edge
    // because both ends are right of it, is parallel to the top, and meets the right edge at t =
    // 0.5, so its outer end becomes (100, 50).
    std::optional<xy_type> c = Cross(in, out, true, B.X_Min, B.Y_Min, B.Y_Max);
    if (!c) c = Cross(in, out, false, B.Y_Max, B.X_Min, B.X_Max);
    if (!c) c = Cross(in, out, true, B.X_Max, B.Y_Min, B.Y_Max);
    if (!c) c = Cross(in, out, false, B.Y_Min, B.X_Min, B.X_Max);
    if (c) out = *c;
    return true;
}

// The settings are read once, here, so values the caller assigns afterwards win over them, and
// later changes to the section don't reach this object.
TFault_Map_Compiler::TFault_Map_Compiler()
{
    Vertical_Clip_Type = Read_Opt_Int(S, "CLIP_TYPE", 0);
    Elevation = Read_Opt_Float(S, "ELEVATION", 0.0);
    Grid_Name = Read_Opt_Filename(S, "GRID_FILE", "");
    Smoothing = Read_Opt_Int(S, "SMOOTHING", 0);
    Plot_Titles = Read_Opt_Bool(S, "PLOT_TITLES", false);
    Font_Size = Read_Opt_Float(S, "FONT_SIZE", 0.0);
    Title_Spacing = Read_Opt_Float(S, "TITLE_SPACING", 0.0);
    Fill_BG = Read_Opt_Bool(S, "FILL_BG", false);
    BG_Color = Read_Opt_Color(S, "BG_COLOR", 0);
    Use_Fault_Color = Read_Opt_Bool(S, "USE_FAULT_COLOR", false);
    Plot_Symbols = Read_Opt_Bool(S, "PLOT_SYMBOLS", false);
    Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0.0);
    Symbol_Spacing = Read_Opt_Float(S, "SYMBOL_SPACING", 0.0);
    Boundary_Type = Read_Opt_Int(S, "BOUNDARY_CLIP", 0);
    // Turns percentages into diagram units: with a project size of 200 the factor is 2, and a font
    // size of 3 becomes 6. Without a project the size counts as 1. A size assigned after
    // construction is not scaled and must already be in diagram units.
    const double size = Project ? Project->Size(Size_2D) / 100 : 0.01;
    Font_Size *= size, Title_Spacing *= size, Symbol_Size *= size, Symbol_Spacing *= size;
}

// Compares the segments already in the store with freshly made ones and lengthens each fault
// present in both along its longer direction, until it reaches as far as the fresh trace. Faults
// found in the fresh list alone are not added.
void TFault_Map_Compiler::Extend_Reused_Segments(TFaults& F)
{
    // The fresh segments arrive in the same F.Segments, so the old ones are copied out first and
    // put back afterwards. If the fresh ones can't be made, the old list is restored and drawn
    // without lengthening.
    const TTriSegment_List a = F.Segments;
    if (!F.Faults_To_Segments(Vertical_Clip_Type, Elevation, Grid_Name)) {
        F.Segments = a;
        return;
    }
    const TTriSegment_List b = F.Segments;
    F.Segments = a;
    std::set<int> in_a;
    for (const TTriSegment& s : a) in_a.insert(s.FaultId);
    std::set<int> done;
    for (const TTriSegment& first : b) {
        const int id = first.FaultId;
        // A fault has many segments in b but is handled once, at its first one; inserting into
        // done fails for the others.
        if (!in_a.count(id) || !done.insert(id).second) continue;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const TTriSegment& s : b)
            if (s.FaultId == id)
                for (const xyz_type& p : {s.P1, s.P2})
                    x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        // The wider extent decides the axis on which ends are compared: a trace spanning 300 in X
        // and 100 in Y is measured along X. Equal extents go to Y.
        const bool major_x = (x1 - x0) > (y1 - y0);
        const auto axis = [&](const xyz_type& p) { return major_x ? p.X : p.Y; };
        const double bmin = major_x ? x0 : y0, bmax = major_x ? x1 : y1;
        // The low end is treated first, then the high end, which searches the list again and so
        // also sees a segment added by the first pass.
        for (int end = 0; end < 2; ++end) {
            const bool low = end == 0;
            int best = -1;
            bool first_end = true;
            for (int i = 0; i < static_cast<int>(F.Segments.size()); ++i) {
                const TTriSegment& s = F.Segments[i];
                if (s.FaultId != id) continue;
                for (int k = 0; k < 2; ++k) {
                    const double v = axis(k == 0 ? s.P1 : s.P2);
                    // The 0 is a filler for the first candidate, which is accepted without looking
                    // at it. The comparison is strict, so of several equally extreme ends the
                    // first found stays.
                    const double now = best < 0 ? 0 : axis(first_end ? F.Segments[best].P1 : F.Segments[best].P2);
                    if (best < 0 || (low ? v < now : v > now)) best = i, first_end = k == 0;
                }
            }
            if (best < 0) continue;
            const xyz_type E = first_end ? F.Segments[best].P1 : F.Segments[best].P2;
            const xyz_type Fp = first_end ? F.Segments[best].P2 : F.Segments[best].P1;
            const double e = axis(E), f = axis(Fp), target = low ? bmin : bmax;
            // Lengthens outwards only: an end that already reaches the fresh extent, or passes it,
            // is left alone.
            if (low ? !(target < e) : !(target > e)) continue;
            // A segment square to the axis gives no slope to continue along, and the division
            // below would be by almost zero.
            if (std::fabs(e - f) <= 1e-12) continue;
            // Continues the end segment in a straight line, Z included. With the end at 10, its
            // other point at 20 and a low target of 4, t is (4 - 10) / (10 - 20) = 0.6, and the
            // new point lies at 10 + 0.6 * (10 - 20) = 4.
            const double t = (target - e) / (e - f);
            const xyz_type N{E.X + t * (E.X - Fp.X), E.Y + t * (E.Y - Fp.Y), E.Z + t * (E.Z - Fp.Z)};
            // The new segment goes right behind the fault's last one. Appended to the end of the
            // list it would form a second run of the same id, and Process would treat it as
            // another fault to draw.
            int last = -1;
            for (int i = 0; i < static_cast<int>(F.Segments.size()); ++i)
                if (F.Segments[i].FaultId == id) last = i;
            TTriSegment added;
            added.FaultId = id;
            added.P1 = low ? N : E;
            added.P2 = low ? E : N;
            F.Segments.insert(F.Segments.begin() + (last + 1), added);
        }
    }
}

bool TFault_Map_Compiler::Process()
{
    if (!Zb2D) {
        Current_Logger->Add("Error: No 2D diagram is available for the fault map.");
        return false;
    }
    if (Boundary_Type == 2 && !File_Exists(Grid_Name)) {
        Current_Logger->Add("Warning: Fault-map clipping grid does not exist; clipping disabled: " + Grid_Name);
        Boundary_Type = 0;
    }
    const auto project_box = [&] {
        if (Project) boundary.X_Min = Project->X.Min, boundary.X_Max = Project->X.Max, boundary.Y_Min = Project->Y.Min,
                     boundary.Y_Max = Project->Y.Max;
    };
    // A grid that is missing or can't be loaded doesn't switch this clipping off; the project's
    // extent takes its place.
    if (Boundary_Type == 1) {
        if (File_Exists(Grid_Name)) {
            TVN_Grid grid;
            if (Load_Grid_Logged(&grid, Grid_Name, "fault-map boundary grid", nullptr, false)) {
                boundary.X_Min = grid.X_Min, boundary.X_Max = grid.X_Max;
                boundary.Y_Min = grid.Y_Min, boundary.Y_Max = grid.Y_Max;
            } else {
                project_box();
            }
        } else {
            Current_Logger->Add("Warning: Unable to locate fault-map boundary grid file \"" + Grid_Name + "\".");
            project_box();
        }
    } else if (Boundary_Type == 2) {
        project_box();
    }
    const bool clipped = Boundary_Type == 1 || Boundary_Type == 2;
    Current_Logger->Add("Plotting faults as 2D map ...");
    // Declared out here so that a store made below lives until the drawing is finished; F merely
    // points at it.
    std::unique_ptr<TFaults> own;
    TFaults* F = Store ? Store : Faults;
    if (!F) {
        if (!dmf) {
            Current_Logger->Add("Error: The fault map needs an open project database.");
            return false;
        }
        own = std::make_unique<TFaults>(&dmf->dmConnection);
        F = own.get();
    }
    // An empty list can't be reused, so in that case the segments are made afresh even when reuse
    // was asked for.
    if (Reuse_Existing_Segments && !F->Segments.empty()) {
        Extend_Reused_Segments(*F);
    } else if (!F->Faults_To_Segments(Vertical_Clip_Type, Elevation, Grid_Name)) {
        // Nothing drawn is not a fault map: the caller reports it.
        return false;
    }
    // A reference, not a copy: nothing in the loop may change the store's segments.
    const TTriSegment_List& list = F->Segments;
    const double spacing = Project ? Project->X.GetSpacing() : 1;
    std::size_t i = 0;
    while (i < list.size()) {
        const int id = list[i].FaultId;
        // LoadFault takes no id, so the fault has to be found first. A missing or disabled fault
        // moves on by one segment, which repeats the lookup, and for a missing one the warning,
        // for each of its segments.
        if (!F->FindFault(static_cast<std::uint32_t>(id))) {
            Current_Logger->Add("Warning: Fault segment references a non-existent fault.");
            ++i;
            continue;
        }
        TFault_Properties fault;
        F->LoadFault(fault);
        if (!fault.Enabled) {
            ++i;
            continue;
        }
        Current_Logger->Add("Plotting " + fault.Name + " ...");
        // The layer is made after the tests above, so disabled faults leave no empty layer behind.
        const std::int64_t layer = Zb2D->Save_Layer(fault.Name, true, false, -1);
        std::size_t end = i;
        while (end < list.size() && list[end].FaultId == id) ++end;
        if (fault.Two_Dimensional || Vertical_Clip_Type != 0) {
            // The sequencer is given a tenth of the project's X spacing, 5 for a spacing of 50, or
            // 0.1 without a project.
            TSegment_Sequencer chains(spacing / 10);
            for (std::size_t k = i; k < end; ++k) chains.Add_Segment(list[k].P1, list[k].P2);
            if (end > i && chains.Process()) {
                // The polyline is taken from the diagram's shared XyList, so the points must be in
                // it before the call, and it is emptied afterwards to start the next piece.
                const auto save = [&] {
                    TZbObjectFactory::Save_Polyline(
                        Zb2D, layer, fault.Line_Style,
                        {.Caption = Plot_Titles ? fault.Name : std::string(),
                         .Caption_Font_Color = Use_Fault_Color ? fault.Line_Style.Color : 0,
                         .Caption_Font_Size = Font_Size,
                         .Caption_Opaque = Fill_BG,
                         .Caption_Background = BG_Color,
                         .Caption_Spacing = Title_Spacing,
                         .Appendage_Type = static_cast<TPLAppendage>(Plot_Symbols ? fault.Symbol_Type : 0),
                         .Appendage_Size = Symbol_Size,
                         .Appendage_Spacing = Symbol_Spacing,
                         .Symbol_Number = fault.Custom_Symbol.Number,
                         .Symbol_Color = fault.Custom_Symbol.Color});
                    Zb2D->XyList.Clear();
                };
                for (const std::vector<xyz_type>& chain : chains.Chains) {
                    if (chain.size() < 2) continue;
                    Zb2D->XyList.Clear();
                    int count = 0;
                    for (const xyz_type& p : chain) {
                        // An outside point ends the current piece, and the next inside point
                        // starts another: two points inside, one outside and two inside give two
                        // polylines.
                        if (!clipped || Inside(boundary, p.X, p.Y)) {
                            Zb2D->XyList.Add({p.X, p.Y});
                            ++count;
                        } else {
                            if (count > 0) save();
                            count = 0;
                        }
                    }
                    if (count > 1) save();
                    // Drops a single leftover point, so the shared list is left empty for whoever
                    // draws next.
                    Zb2D->XyList.Clear();
                }
            }
        } else {
            for (const TTriSegment& s : list) {
                if (s.FaultId != id) continue;
                // Clipping works on flat copies, so the store's segments keep their full length
                // and their Z.
                xy_type p1{s.P1.X, s.P1.Y}, p2{s.P2.X, s.P2.Y};
                if (clipped && !Clip_Fault_Segment(boundary, p1, p2)) continue;
                TZbObjectFactory::Save_Line(Zb2D, layer, fault.Line_Style, p1, p2, true);
            }
        }
        i = end;
    }
    return true;
}
