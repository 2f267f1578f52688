// The time graph map (128): one graph per enabled borehole, shrunk into a callout box beside it;
// and the same graphs as Google Earth billboards (783).

#include "compilers/timegraphs/Time_Graph.h"

#include "commands/Output_Services.h"
#include "core/Mask_Object.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <array>
#include <cmath>
#include <memory>

bool Place_Callout_Rectangle(const xy_type& L, int Position, double O, double W, double H, Rectangle_Type& R,
                             Mask_Object_Type* Mask)
{
    const double px = L.X, py = L.Y;
    // X from, Y from for each fixed position, in units of (W, H, O).
    auto set = [&](double x0, double y0) { R = New_Rectangle(x0, y0, x0 + W, y0 + H); };
    switch (Position) {
    case 0:
    case 1: set(px - W / 2, py - H / 2); break;
    case 2: set(px - W / 2, py + O); break;
    case 3: set(px, py + O); break;
    case 4: set(px + O, py + O); break;
    case 5: set(px + O, py); break;
    case 6: set(px + O, py - H / 2); break;
    case 7: set(px + O, py - H); break;
    case 8: set(px + O, py - O - H); break;
    case 9: set(px, py - O - H); break;
    case 10: set(px - W / 2, py - O - H); break;
    case 11: set(px - W, py - O - H); break;
    case 12: set(px - O - W, py - O - H); break;
    case 13: set(px - O - W, py - H); break;
    case 14: set(px - O - W, py - H / 2); break;
    case 15: set(px - O - W, py); break;
    case 16: set(px - O - W, py + O); break;
    case 17: set(px - W, py + O); break;
    default: return false;
    }
    if (Position != 0 || !Mask) return true;
    if (!Mask->Find_Position(px, py, R)) return false;
    // Later boxes keep clear of this one and of the space between it and its borehole.
    Mask->Add(New_Rectangle(std::min(R.X_Min, px), std::min(R.Y_Min, py), std::max(R.X_Max, px), std::max(R.Y_Max, py)));
    return true;
}

void Draw_Callout_Box(const xy_type& L, const Rectangle_Type& R, const TCallout_Style& Style, TGPrime* Prime)
{
    LType border = Default_LType;
    border.Color = Style.Perimeter_Color;
    border.Width = 1;
    border.Style = psSolid;
    border.WavAmp = 0;
    const std::array<xy_type, 4> corners = {xy_type{R.X_Min, R.Y_Min}, xy_type{R.X_Min, R.Y_Max},
                                            xy_type{R.X_Max, R.Y_Max}, xy_type{R.X_Max, R.Y_Min}};
    std::vector<xy_type> points;
    for (std::size_t i = 0; i < 4; ++i) {
        const xy_type a = corners[i], b = corners[(i + 1) % 4];
        for (int q = 0; q < 4; ++q) points.push_back(xy_type{a.X + (b.X - a.X) * q / 4, a.Y + (b.Y - a.Y) * q / 4});
    }
    const bool outside = L.X < R.X_Min || L.X > R.X_Max || L.Y < R.Y_Min || L.Y > R.Y_Max;
    int nearest = -1;
    if (outside) {
        double best = 1e300;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double d = std::hypot(points[i].X - L.X, points[i].Y - L.Y);
            if (d < best) best = d, nearest = static_cast<int>(i);
        }
    }
    std::vector<xy_type> outline(corners.begin(), corners.end());
    switch (Style.Leader_Style) {
    case 0:
    case 2: break;
    case 1:
        if (nearest >= 0) {
            const double e = 0.05 * std::hypot(R.X_Max - R.X_Min, R.Y_Max - R.Y_Min);
            const xy_type p = points[static_cast<std::size_t>(nearest)];
            auto towards = [&](const xy_type& q) {
                const double d = std::hypot(q.X - p.X, q.Y - p.Y);
                return d > 0 ? xy_type{p.X + (q.X - p.X) * e / d, p.Y + (q.Y - p.Y) * e / d} : p;
            };
            const xy_type before = points[static_cast<std::size_t>((nearest + 15) % 16)];
            const xy_type after = points[static_cast<std::size_t>((nearest + 1) % 16)];
            outline.clear();
            for (int i = 0; i < 16; ++i) {
                if (i != nearest) {
                    outline.push_back(points[static_cast<std::size_t>(i)]);
                    continue;
                }
                outline.push_back(towards(before));
                outline.push_back(L);
                outline.push_back(towards(after));
            }
        }
        break;
    default: return;
    }
    Prime->XyList.Clear();
    for (const xy_type& p : outline) Prime->XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(Prime, 0,
                                    {.Fill = Style.Opaque,
                                     .Fill_Color = Style.Background_Color,
                                     .Border = true,
                                     .Border_Style = border,
                                     .Pattern_Number = 1,
                                     .Pattern_Style = border,
                                     .Pattern_Size = 1});
    if (Style.Leader_Style == 2 && nearest >= 0)
        TZbObjectFactory::Save_Line(Prime, 0, border, points[static_cast<std::size_t>(nearest)], L, true);
}

TCallout_Map::TCallout_Map(double Width_Percent, double Height_Percent, double A_Margin_X, double A_Margin_Y)
    : S(Project ? Project->Size(Size_2D) : 0), Margin_X(A_Margin_X), Margin_Y(A_Margin_Y)
{
    Wb = S * Width_Percent / 100;
    Hb = S * Height_Percent / 100;
    position = Read_Opt_Int("CALLOUT", "POSITION", 0);
    O = S * Read_Opt_Float("CALLOUT", "OFFSET", 0) / 100;
    style.Perimeter_Color = Read_Opt_Color("CALLOUT", "PERIMETER_COLOR", 0);
    style.Opaque = Read_Opt_Bool("CALLOUT", "OPAQUE_BACKGROUND", false);
    style.Background_Color = Read_Opt_Color("CALLOUT", "BACKGROUND_COLOR", 0);
    style.Leader_Style = Read_Opt_Int("CALLOUT", "LEADER_STYLE", 0);
}

TCallout_Map::~TCallout_Map() = default;

void TCallout_Map::Keep_Clear(TClientDataSet& Locations)
{
    if (position != 0) return;
    mask = std::make_unique<Mask_Object_Type>();
    mask->radius_increment = S > 0 ? S / 100 : 0.01;
    const TField& x = Locations.FieldByName("ProjectX");
    const TField& y = Locations.FieldByName("ProjectY");
    for (Locations.First(); !Locations.Eof(); Locations.Next())
        mask->Add(New_Rectangle(x.AsFloat() - O / 2, y.AsFloat() - O / 2, x.AsFloat() + O / 2, y.AsFloat() + O / 2));
}

void TCallout_Map::Add(const xy_type& At, Zb2D_Object& Graph, Zb2D_Object& Map)
{
    Rectangle_Type box{};
    // After an abandoned search the remaining boxes stay centred.
    if (!Place_Callout_Rectangle(At, abandoned ? 1 : position, O, Wb, Hb, box, abandoned ? nullptr : mask.get())) {
        if (position < 0 || position > 17) return;
        abandoned = true;
    }
    const double dx = Margin_X * Wb, dy = Margin_Y * Hb;
    Draw_Callout_Box(At, New_Rectangle(box.X_Min - dx, box.Y_Min - dy, box.X_Max + dx, box.Y_Max + dy), style, &Map);
    if (Graph.Rescale(box)) Map.Append(Graph);
}

bool TTime_Graph::Make_Map()
{
    if (!dmf || !Zb2D_Map) return false;
    TCallout_Map callouts(diagram_width, diagram_height, 0.02, 0.04);
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    if (!boreholes) return true;
    const TField& name = boreholes->FieldByName("Name");
    const TField& x = boreholes->FieldByName("ProjectX");
    const TField& y = boreholes->FieldByName("ProjectY");
    callouts.Keep_Clear(*boreholes);
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        Zb2D_Object single(zbMap);
        Zb2D_Single = &single;
        bool populated = false;
        Make_Diagram(name.AsString(), false, populated);
        Zb2D_Single = nullptr;
        if (populated) callouts.Add({x.AsFloat(), y.AsFloat()}, single, *Zb2D_Map);
    }
    return true;
}

bool TTime_Graph::Make_Billboards()
{
    std::unique_ptr<IBillboard_Maker> maker = Make_Billboard_Maker("Billboards", SuperGrid);
    if (!maker || !dmf) return false;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData_dd(-1);
    if (!boreholes) return maker->Finish();
    const TField& name = boreholes->FieldByName("Name");
    const TField& lon = boreholes->FieldByName("ProjectX");
    const TField& lat = boreholes->FieldByName("ProjectY");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        Zb2D_Object single(zbChart);
        Zb2D_Single = &single;
        bool populated = false;
        Make_Diagram(name.AsString(), false, populated);
        Zb2D_Single = nullptr;
        // A panel that cannot be made has its error line; the others still stand.
        if (populated) maker->Draw(name.AsString(), single, lon.AsFloat(), lat.AsFloat());
    }
    return maker->Finish();
}
