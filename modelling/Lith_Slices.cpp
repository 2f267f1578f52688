// Profile slices of solids for sections and profiles: lithology solids as filled polygons on
// one 2D layer per lithology type, any solid as a slice grid through the grid-map renderer.
#include "modelling/Engine2.h"

#include "core/TypeDefs.h"
#include "database/VnDmF.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Slices.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

// Resolves every lithology type to a 2D layer id, stored by its position in the query result.
// lithology_slice runs the same GetUnits query and looks ids up by that position, so both must
// keep the same arguments and sort field. Without a database it succeeds and leaves the ids as
// they were.
bool E2_Object::define_lith_layers(Zb2D_Object& Zb2D)
{
    if (!dmf) return true;
    const std::unique_ptr<TFDQuery> types = dmf->GetUnits(lttLith, true, "Name");
    // Sized from the table, so that any number of lithology types gets its layer.
    Lith_Layer_Ids.assign(static_cast<std::size_t>(std::max(types->RecordCount(), 0)), -1);
    // j follows the record position, not any id in the table. An entry still at -1 makes
    // Lith_Cell_Polygons leave out the polygon of that type.
    std::size_t j = 0;
    for (types->First(); !types->Eof(); types->Next(), ++j) {
        if (j >= Lith_Layer_Ids.size()) Lith_Layer_Ids.resize(j + 1, -1);
        Lith_Layer_Ids[j] = Zb2D.LayerNumber(types->FieldByName("Name").AsString());
    }
    return true;
}

// Splits one slice cell among its four corners, choosing the split by which neighbouring corners
// share a layer. Boundaries run through the midpoints of the cell sides, so cells side by side
// join without gaps. Each polygon carries the corner whose style it takes. In every case the
// polygons together cover the whole cell before add drops those without data.
std::vector<TLith_Polygon> Lith_Cell_Polygons(const TLith_Corner Corners[4], double Lx, double Rx, double Zlo,
                                              double Zhi)
{
    // For a cell from 0 to 10 across and 0 to 4 up, xm = 5 and zm = 2. If only RB differs, it gets
    // the triangle (5,0), (10,2), (10,0) with area 5, and the other three corners share the
    // remaining 35.
    const double xm = (Lx + Rx) / 2, zm = (Zlo + Zhi) / 2;
    // Corners are compared by layer, not by value, so types that resolve to the same layer merge
    // into one polygon with the style of the corner passed to add.
    const std::int64_t LB = Corners[lcLB].Layer, LT = Corners[lcLT].Layer, RT = Corners[lcRT].Layer, RB = Corners[lcRB].Layer;
    using P = std::vector<std::pair<double, double>>;
    std::vector<TLith_Polygon> out;
    // A corner without a layer or with a null value gives no polygon. Its share of the cell stays
    // blank instead of being taken over by a neighbour.
    const auto add = [&](TLith_Corner_Index c, P points) {
        const TLith_Corner& k = Corners[c];
        if (k.Layer != -1 && !TVN_Grid::Is_Null(k.Value)) out.push_back({c, std::move(points)});
    };
    // The order of the tests matters: later branches rely on the earlier ones having failed and do
    // not repeat those conditions.
    if (LB == LT && LT == RT && RT == RB) {
        add(lcLT, {{Lx, Zlo}, {Lx, Zhi}, {Rx, Zhi}, {Rx, Zlo}});
    } else if (LB == LT && LT == RT) {
        add(lcLT, {{Lx, Zlo}, {Lx, Zhi}, {Rx, Zhi}, {Rx, zm}, {xm, Zlo}});
        add(lcRB, {{xm, Zlo}, {Rx, zm}, {Rx, Zlo}});
    } else if (LB == LT && RT == RB) {
        add(lcLT, {{Lx, Zlo}, {Lx, Zhi}, {xm, Zhi}, {xm, Zlo}});
        add(lcRB, {{xm, Zlo}, {xm, Zhi}, {Rx, Zhi}, {Rx, Zlo}});
    } else if (LB == LT) {
        // RB may still equal LB and LT here, with only RT different. The RB triangle is then drawn
        // as a separate polygon of the same layer, and the cell is still fully covered.
        add(lcLT, {{Lx, Zlo}, {Lx, Zhi}, {xm, Zhi}, {Rx, zm}, {xm, Zlo}});
        add(lcRT, {{xm, Zhi}, {Rx, Zhi}, {Rx, zm}});
        add(lcRB, {{xm, Zlo}, {Rx, zm}, {Rx, Zlo}});
    } else if (LT == RT && RT == RB) {
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {xm, Zlo}});
        add(lcRT, {{Lx, zm}, {Lx, Zhi}, {Rx, Zhi}, {Rx, Zlo}, {xm, Zlo}});
    } else if (LT == RT && RB == LB) {
        add(lcLT, {{Lx, zm}, {Lx, Zhi}, {Rx, Zhi}, {Rx, zm}});
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {Rx, zm}, {Rx, Zlo}});
    } else if (LT == RT) {
        add(lcLT, {{Lx, zm}, {Lx, Zhi}, {Rx, Zhi}, {Rx, zm}, {xm, Zlo}});
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {xm, Zlo}});
        add(lcRB, {{xm, Zlo}, {Rx, zm}, {Rx, Zlo}});
    } else if (RT == RB) {
        // LB may equal RT and RB here, with only LT different; its corner triangle is then a
        // separate polygon of that same layer.
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {xm, Zlo}});
        add(lcLT, {{Lx, zm}, {Lx, Zhi}, {xm, Zhi}});
        add(lcRT, {{Lx, zm}, {xm, Zhi}, {Rx, Zhi}, {Rx, Zlo}, {xm, Zlo}});
    } else if (RB == LB) {
        add(lcLT, {{Lx, zm}, {Lx, Zhi}, {xm, Zhi}});
        add(lcRT, {{xm, Zhi}, {Rx, Zhi}, {Rx, zm}});
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {xm, Zhi}, {Rx, zm}, {Rx, Zlo}});
    } else {
        // No two neighbouring corners agree, so each takes a quarter of the cell. Equal corners on
        // a diagonal also end here and are not joined through the centre.
        add(lcLB, {{Lx, Zlo}, {Lx, zm}, {xm, zm}, {xm, Zlo}});
        add(lcLT, {{Lx, zm}, {Lx, Zhi}, {xm, Zhi}, {xm, zm}});
        add(lcRT, {{xm, zm}, {xm, Zhi}, {Rx, Zhi}, {Rx, zm}});
        add(lcRB, {{xm, Zlo}, {xm, zm}, {Rx, zm}, {Rx, Zlo}});
    }
    return out;
}

// Walks the profile from (x1, y1) in steps of s and draws each vertical cell between two
// successive positions and two successive Z nodes. Horizontal plot positions are distances along
// the profile plus x_start. define_lith_layers has to run first, or the types have no layer ids to
// draw on.
bool E2_Object::lithology_slice(const TSolid& lith_solid, Zb2D_Object& Zb2D, double& x_start, double x1, double y1,
                                double x2, double y2)
{
    const bool fill = Read_Opt_Bool("LITHOFILL", "FILL_BACKGROUND", false);
    const bool patterns = Read_Opt_Bool("LITHOFILL", "PLOT_PATTERNS", false);
    double L = 0, s = 0, dx = 0, dy = 0;
    if (!Profile_Step(lith_solid.X_Spacing, lith_solid.Y_Spacing, x1, y1, x2, y2, L, s, dx, dy)) return false;
    Devavu_Say("Interpolating Profile ...");
    if (!dmf) return false;
    const std::unique_ptr<TFDQuery> types = dmf->GetUnits(lttLith, true, "Name");
    const auto inside = [&](double x, double y) {
        return lith_solid.X_Min <= x && x <= lith_solid.X_Max && lith_solid.Y_Min <= y && y <= lith_solid.Y_Max;
    };
    // d is the distance along the profile and (px, py) the matching map position. The three
    // advance together at the end of each pass and must stay in step.
    double d = 0, px = x1, py = y1;
    for (;;) {
        const double Lx = d, Rx = d + s;
        for (int i = 0; i + 1 < lith_solid.Z_Nodes; ++i) {
            const double Zlo = lith_solid.Z_Global(i), Zhi = lith_solid.Z_Global(i + 1);
            TLith_Corner corners[4];
            // Each end is tested on its own, so a cell that straddles the model edge keeps its
            // inside half. The outside corners get No_Data_Value, which Lith_Cell_Polygons leaves
            // blank.
            const bool left = inside(px, py), right = inside(px + dx, py + dy);
            const int lx = lith_solid.X_Local(px), ly = lith_solid.Y_Local(py);
            const int rx = lith_solid.X_Local(px + dx), ry = lith_solid.Y_Local(py + dy);
            corners[lcLB].Value = left ? lith_solid.Node(lx, ly, i) : No_Data_Value;
            corners[lcLT].Value = left ? lith_solid.Node(lx, ly, i + 1) : No_Data_Value;
            corners[lcRT].Value = right ? lith_solid.Node(rx, ry, i + 1) : No_Data_Value;
            corners[lcRB].Value = right ? lith_solid.Node(rx, ry, i) : No_Data_Value;
            std::size_t j = 0;
            // The query is rewound for every cell, and j restarts with it to stay aligned with
            // Lith_Layer_Ids. If two types have the same GValue, the later record wins because the
            // scan does not stop at a match.
            for (types->First(); !types->Eof(); types->Next(), ++j) {
                const double g = types->FieldByName("GValue").AsFloat();
                for (TLith_Corner& c : corners) {
                    // Solid nodes are floats, so codes are matched within a tolerance: a node of
                    // 3.00005 still counts as type 3.
                    if (std::fabs(g - c.Value) > 1e-4) continue;
                    // A type added since define_lith_layers has no layer yet.
                    c.Layer = j < Lith_Layer_Ids.size() ? Lith_Layer_Ids[j] : -1;
                    c.Pattern = types->FieldByName("PatternTypeId").AsInteger();
                    c.Pattern_Size = types->FieldByName("PatternSize").AsFloat();
                    c.Background = types->FieldByName("Background").AsInteger();
                    c.Foreground = types->FieldByName("ForeGround").AsInteger();
                    c.Thickness = types->FieldByName("PatternThick").AsInteger();
                }
            }
            // Matters on the first pass only, when a single step is already longer than the
            // profile. For later passes the loop's exit test has made sure that the cell fits.
            if (Rx <= L + 1e-6)
                for (const TLith_Polygon& poly : Lith_Cell_Polygons(corners, Lx, Rx, Zlo, Zhi)) {
                    const TLith_Corner& c = corners[poly.Corner];
                    // The vertices go into XyList before Save_Polyfill is called. Only x is
                    // shifted by x_start; z stays a model elevation.
                    for (const auto& [x, z] : poly.Points) Zb2D.XyList.Add(New_XY(x_start + x, z));
                    LType border{}, pattern{};
                    pattern.SetLine(c.Foreground, c.Thickness, static_cast<TPenStyle>(0), 0);
                    TZbObjectFactory::Save_Polyfill(&Zb2D, c.Layer,
                                                    {.Fill = fill,
                                                     .Fill_Color = c.Background,
                                                     .Border_Style = border,
                                                     .Pattern = patterns,
                                                     .Pattern_Number = static_cast<std::int16_t>(c.Pattern),
                                                     .Pattern_Style = pattern,
                                                     .Pattern_Size = c.Pattern_Size});
                }
        }
        d += s;
        px += dx;
        py += dy;
        if (Devavu) Devavu->Percent(d, L);
        // With L = 100 and s = 25, cells start at 0, 25, 50 and 75, and the loop ends at d = 100
        // because 125 exceeds L. The small allowance keeps rounding in the summed d from losing
        // the last cell.
        if (d + s > L + 1e-7) break;
    }
    // Moves the caller's offset to the end of this panel, so the next one continues from there.
    // The early failure returns leave it unchanged.
    x_start += L;
    return true;
}

// Cuts the solid along the profile into a temporary grid and has Render_Grid draw it in 2D through
// the shared ModPlot settings. x_start moves on by the profile length only after a successful
// render, so a failed panel takes no room.
bool E2_Object::generic_slice(std::uint32_t Command, const TSolid& Solid, Zb2D_Object& Zb2D, const std::string& layer_name,
                              double& x_start, double x1, double y1, double x2, double y2, bool Use_Faults, double Z_Min,
                              double Z_Max)
{
    double L = 0, s = 0, dx = 0, dy = 0;
    if (!Profile_Step(Solid.X_Spacing, Solid.Y_Spacing, x1, y1, x2, y2, L, s, dx, dy)) return false;
    // The fault segments are placed in panel coordinates, from x_start to x_start + L, over the
    // project's Z range and not over the Z_Min to Z_Max passed in for the plot.
    if (Use_Faults && Faults && Project)
        Faults->Faults_To_Panel_Segments(x_start, Project->Z.Min, x_start + L, Project->Z.Max, x1, y1, x2, y2);
    std::unique_ptr<TVN_Grid> slice;
    if (!Slice_Solid_To_Grid(Solid, slice, x1, y1, x2, y2, Use_Faults) || !slice) {
        Devavu_Say("ERROR: Unable to convert solid slice to grid.");
        return false;
    }
    bool ok = false;
    {
        // The block limits the lifetime of targets to the load and the render. slice is declared
        // outside it because ModPlot is given a bare pointer, and the grid has to outlive
        // Render_Grid.
        TModPlot_Targets targets(&Zb2D, nullptr);
        // The 2D settings are filled in only after a successful load. A failed load leaves ok
        // false and so ends in the same message as a failed render.
        if (ModPlot.Load(Command, slice.get(), "", "Engine2:1299")) {
            ModPlot.Layer_Name = layer_name;
            ModPlot.Create_2D = true;
            ModPlot.Create_3D = false;
            ModPlot.Zb2D = &Zb2D;
            ModPlot.X_Offset = x_start;
            ModPlot.Z_Max = Z_Max;
            ModPlot.Z_Min = Z_Min;
            ok = Render_Grid();
        }
    }
    if (!ok) {
        Devavu_Say("Error: Contouring failed.");
        return false;
    }
    x_start += L;
    return true;
}
