/*
 * Draws a time chart of two dated series in a frame whose lower left corner is 0,0: the first from
 * the datasheet against the left axis, the second from the datasheet or a borehole's water levels
 * against the right. Make_Diagram loads both, finds their common date range, draws the series and
 * adds frame and titles last, since these are placed by what is already drawn. Make_Map and
 * Make_Billboards walk the boreholes through Locations, and Draw_Location_Graph lends each one's
 * document to Make_Diagram through Zb2D.
 */
#include "compilers/timegraphs/Hydrograph.h"

#include "compilers/timegraphs/Date_Marks.h"
#include "compilers/timegraphs/Time_Graph.h"

#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Mask_Object.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const Section = "HYDROGRAPH";

void Read_Series(const std::string& p, THydrograph::TSeries_Style& s)
{
    s.title = Read_Opt_String(Section, p + "_TITLE", "");
    s.plot_points = Read_Opt_Bool(Section, p + "_POINTS", false);
    Symbol_Rec sym{14, 0};
    const std::string sym_text = Read_Opt_String(Section, p + "_SYMBOL", "");
    s.symbol = sym_text.empty() ? sym : Read_Opt_Symbol(Section, p + "_SYMBOL");
    s.plot_curve = Read_Opt_Bool(Section, p + "_CURVE", false);
    s.color = Read_Opt_Color(Section, p + "_CURVE_COLOR", 0);
    s.curve_width = Read_Opt_Int(Section, p + "_CURVE_WIDTH", 0);
    s.plot_histogram = Read_Opt_Bool(Section, p + "_BARGRAPH", false);
    s.pattern = Read_Opt_Pattern(Section, p + "_PATTERN");
    s.tilt_labels = Read_Opt_Bool(Section, p + "_TILT", false);
}

LType Line_Of(TColor color, int width)
{
    LType l = Default_LType;
    l.Color = color;
    l.Width = width;
    l.Style = psSolid;
    l.WavAmp = 0;
    return l;
}

// The corners travel to Save_Polyfill in the diagram's shared XyList, so the list has to be
// cleared first or points left from an earlier shape would join this one.
void Bar(TGPrime* z, double x0, double y0, double x1, double y1, const Pattern_Rec& p)
{
    z->XyList.Clear();
    z->XyList.Add(xy_type{x0, y0});
    z->XyList.Add(xy_type{x0, y1});
    z->XyList.Add(xy_type{x1, y1});
    z->XyList.Add(xy_type{x1, y0});
    TZbObjectFactory::Save_Polyfill(z, 0,
                                    {.Fill = true,
                                     .Fill_Color = p.Background,
                                     .Border = true,
                                     .Border_Style = Line_Of(p.Foreground, 1),
                                     .Pattern = true,
                                     .Pattern_Number = static_cast<std::int16_t>(p.Number),
                                     .Pattern_Style = Line_Of(p.Foreground, p.Thickness),
                                     .Pattern_Size = p.Size});
}

// Without a datasheet the result is an empty series whose range is still the inverted start range.
TDate_Amount_Dat Extract(TSuperGrid* grid, int date_column, int value_column)
{
    TDate_Amount_Extractor e(grid);
    e.X_Column = date_column;
    e.Y_Column = value_column;
    if (grid) e.ProcessMe();
    return e.Dat;
}

}  // namespace

// Takes the first bound the span exceeds, so the table must run from large to small. A span of 60
// passes 50 and gets steps of 10; exactly 50 does not, and gets 5. At 0.5 or less the step stays
// 0.1. Steps below 1 need one decimal in their labels.
void Hydrograph_Value_Step(double span, double& step, int& decimals)
{
    static const double bounds[][2] = {{5000, 500}, {1000, 200}, {500, 100}, {200, 50}, {100, 20}, {50, 10},
                                       {20, 5},     {10, 2},     {5, 1},     {2, 0.5},  {0.5, 0.2}};
    step = 0.1;
    for (const auto& b : bounds)
        if (span > b[0]) {
            step = b[1];
            break;
        }
    decimals = step < 1 ? 1 : 0;
}

THydrograph::THydrograph(bool Borehole_Based, TSuperGrid* Datasheet, const std::vector<int>& Source_Columns)
    : borehole_based(Borehole_Based), DataGrid(Datasheet)
{
    date_column = Read_Opt_Int(Section, "DATE_COLUMN", 0);
    d1_column = Read_Opt_Int(Section, "D1_COLUMN", 0);
    d2_column = Read_Opt_Int(Section, "D2_COLUMN", 0);
    main_title = Read_Opt_String(Section, "TITLE", "");
    main_title_color = Read_Opt_Color(Section, "TITLE_COLOR", 0);
    main_title_include_bh = Read_Opt_Bool(Section, "INCLUDE_BH_NAME", false);
    axis_color = Read_Opt_Color(Section, "AXIS_COLOR", 0);
    Read_Series("D1", d1);
    Read_Series("D2", d2);
    label_and_point_size = Read_Opt_Int(Section, "LABEL_SIZE", 0);
    histogram_column_size = Read_Opt_Int(Section, "BAR_SIZE", 0);
    label_interval_style = Read_Opt_Int(Section, "LABEL_STYLE", 0);
    tick_interval_style = Read_Opt_Int(Section, "TICK_STYLE", 0);
    label_increments = Read_Opt_Float(Section, "LABEL_INTERVAL", 0);
    tick_increments = Read_Opt_Float(Section, "TICK_INTERVAL", 0);
    diagram_width = Read_Opt_Float(Section, "WIDTH", 0);
    diagram_height = Read_Opt_Float(Section, "HEIGHT", 0);
    // Columns handed in by the caller replace those from the options. With only two, the second
    // series keeps its option column.
    if (Source_Columns.size() >= 2) {
        date_column = Source_Columns[0];
        d1_column = Source_Columns[1];
        if (Source_Columns.size() >= 3) d2_column = Source_Columns[2];
    }
}

THydrograph::~THydrograph() = default;

// Finds the name and collar height of the borehole to draw: from the current record of Locations
// when that is set, otherwise from the current entry of the database's location list.
bool THydrograph::Current_Borehole(std::string& name, double& collar) const
{
    if (!dmf) return false;
    const bool offset = dmf->UseDepthOffset("Aquifer");
    // The collar elevation counts only when the depth offset is in use and the field is filled;
    // otherwise the plain elevation serves.
    auto pick = [&](const TField& collar_elevation, const TField& elevation) {
        collar = offset && !collar_elevation.IsNull() ? collar_elevation.AsFloat() : elevation.AsFloat();
    };
    if (Locations) {
        name = Locations->FieldByName("Name").AsString();
        pick(Locations->FieldByName("CollarElevation"), Locations->FieldByName("Elevation"));
        return true;
    }
    TFDQuery& list = dmf->qLocNames;
    if (!list.Active() || list.Eof()) return false;
    name = list.FieldByName("Name").AsString();
    dmf->SetLocData(list.FieldByName("BhId").AsInteger());
    if (!dmf->qLocData.Active() || dmf->qLocData.Eof()) return false;
    pick(dmf->qLocData.FieldByName("CollarElevation"), dmf->qLocData.FieldByName("Elevation"));
    return true;
}

// Relies on dmf being set, which a successful Current_Borehole in Make_Diagram ensures. An unknown
// name or a closed query leaves the series empty, not filled with the previous borehole's
// readings.
void THydrograph::Load_Water_Levels(const std::string& name, double collar)
{
    Water_Levels.Init();
    const int id = dmf->GetBoreholeByName(name);
    if (id < 0) return;
    const std::string track = Read_Opt_String("AQ_UNITS", "TRACK", "");
    TFDQuery& q = dmf->qAquiferValues;
    dmf->RefreshDataset(q, id, false);
    if (!q.Active()) return;
    const TField& type = q.FieldByName("Name");
    const TField& depth = q.FieldByName("Depth1");
    const TField& date = q.FieldByName("SampleDate");
    for (q.First(); !q.Eof(); q.Next()) {
        // Only records named as the TRACK option count; one without a date or depth cannot be
        // placed.
        if (!Same_Text(type.AsString(), track) || date.IsNull() || depth.IsNull()) continue;
        // Depth is measured down from the collar: a collar at 105 and a depth of 12.5 give a level
        // of 92.5.
        const double level = collar - depth.AsFloat();
        Water_Levels.Add(TDate_Amount_Rec{date.AsFloat(), Project ? Project->Compute_Z(level) : level});
    }
    Water_Levels.Sort();
}

// Each series has its own amount scale but is given the common date range. X and Y map date and
// amount linearly onto the frame, from 0 to diagram_width and diagram_height. With right set, the
// value ticks go to the right edge and the date ticks to the top, so the two series' labels stay
// apart.
void THydrograph::Draw_Series(const TSeries_Style& s, const TDate_Amount_Dat& dat, double x_min, double x_max, bool right)
{
    TGPrime* z = Zb2D;
    double y_min = dat.Y_Min, y_max = dat.Y_Max;
    // Adds 1 % of the span at both ends. Run twice, it turns 0 to 100 into -2.02 to 102.02, so
    // extreme samples stay off the frame.
    auto widen = [&] {
        const double dx = 0.01 * (x_max - x_min), dy = 0.01 * (y_max - y_min);
        x_min -= dx, x_max += dx, y_min -= dy, y_max += dy;
    };
    widen();
    // One sample alone has no date span, and 1 % of nothing is nothing; five days each way keep X
    // from dividing by zero.
    if (dat.List.size() == 1) x_min -= 5, x_max += 5;
    widen();
    const double x_span = std::fabs(x_max - x_min);
    double y_span = std::fabs(y_max - y_min);
    // Equal amounts leave no span, so 0.5 stands in to keep Y finite.
    if (y_span < 1e-5) y_span = 0.5;
    double step = 0.1;
    int decimals = 1;
    Hydrograph_Value_Step(y_span, step, decimals);
    // Finds the first multiple of the step inside the range: from 7 with a step of 5 it truncates
    // to 5 and moves up to 10, while -7 truncates straight to -5.
    double v = std::trunc(y_min / step) * step;
    while (v < y_min) v += step;
    auto X = [&](double d) { return (d - x_min) / x_span * diagram_width; };
    auto Y = [&](double a) { return (a - y_min) / y_span * diagram_height; };
    const double sz = label_size, h = sz / 2;
    const LType tick = Line_Of(s.color, 1);
    for (; v <= y_max; v += step) {
        const double y = Y(v);
        if (right)
            TZbObjectFactory::Save_Line(z, 0, tick, diagram_width + h, y, diagram_width, y, true);
        else
            TZbObjectFactory::Save_Line(z, 0, tick, -h, y, 0, y, true);
        TZbObjectFactory::Save_Txt(z, 0, right ? diagram_width + 1.5 * h : -1.5 * h, y, Float_To_Text(v, decimals),
                                   {.Size = sz, .Horz_Align = right ? 0 : 2, .Vert_Align = 1, .Foreground = s.color});
    }
    std::vector<double> dates;
    for (const TDate_Amount_Rec& r : dat.List) dates.push_back(r.Sample_Date);
    std::string warning;
    for (double t : Date_Mark_Positions(tick_interval_style, tick_increments, x_min, x_max, dates, TMinute_Fallback::Days,
                                        warning)) {
        if (right)
            TZbObjectFactory::Save_Line(z, 0, Default_LType, X(t), diagram_height, X(t), diagram_height + h, true);
        else
            TZbObjectFactory::Save_Line(z, 0, Default_LType, X(t), 0, X(t), -h, true);
    }
    if (!warning.empty()) Devavu_Warning(warning, 0);
    // The call clears warning first, so a refused tick interval is not reported a second time
    // here.
    for (double t : Date_Mark_Positions(label_interval_style, label_increments, x_min, x_max, dates,
                                        TMinute_Fallback::Days, warning)) {
        std::string text;
        switch (label_interval_style) {
        case 1: text = Format_Date_Time(User_Format.ShortTimeFormat, t, User_Format); break;
        case 3: text = Date_To_Text(t, User_Format); break;
        default: text = Date_To_Text(t, User_Format) + " " + Format_Date_Time(User_Format.ShortTimeFormat, t, User_Format); break;
        }
        if (label_interval_style == 0) text = DateTime_To_Text(t, User_Format);
        if (right) {
            if (s.tilt_labels)
                TZbObjectFactory::Save_Txt(z, 0, X(t), diagram_height + sz, text,
                                           {.Direction = 30, .Size = sz, .Vert_Align = 2, .Foreground = s.color});
            else
                TZbObjectFactory::Save_Txt(z, 0, X(t), diagram_height + sz, text,
                                           {.Direction = 0, .Size = sz, .Vert_Align = 1, .Foreground = s.color});
        } else if (s.tilt_labels)
            TZbObjectFactory::Save_Txt(z, 0, X(t), -1.6 * sz, text,
                                       {.Direction = 150, .Size = sz, .Vert_Align = 1, .Foreground = s.color});
        else
            TZbObjectFactory::Save_Txt(
                z, 0, X(t), -1.6 * sz, text,
                {.Direction = 0, .Size = sz, .Horz_Align = 2, .Vert_Align = 1, .Foreground = s.color});
    }
    if (!warning.empty()) Devavu_Warning(warning, 0);
    // The list is sorted by date, so the segments run forward in time; a single sample has no
    // segment.
    if (s.plot_curve)
        for (std::size_t i = 1; i < dat.List.size(); ++i)
            TZbObjectFactory::Save_Line(z, 0, Line_Of(s.color, s.curve_width), X(dat.List[i - 1].Sample_Date),
                                        Y(dat.List[i - 1].Amount), X(dat.List[i].Sample_Date), Y(dat.List[i].Amount), true);
    if (s.plot_points)
        for (const TDate_Amount_Rec& r : dat.List)
            TZbObjectFactory::Save_Symbol(z, 0, Line_Of(s.symbol.Color, 1), X(r.Sample_Date), Y(r.Amount), s.symbol.Number,
                                          label_size, label_size, 0, true);
    // Bars rise from the frame's base, which stands for the padded minimum and not for zero. With
    // amounts from 0 to 100 the smallest still gets 2.02 / 104.04, about 1.9 % of the height.
    if (s.plot_histogram)
        for (const TDate_Amount_Rec& r : dat.List)
            Bar(z, X(r.Sample_Date) - bar_width / 2, 0, X(r.Sample_Date) + bar_width / 2, Y(r.Amount), s.pattern);
}

// Has to follow Draw_Series: the side titles are placed outside the extents of the labels already
// drawn.
void THydrograph::Draw_Frame_And_Titles(const std::string& title)
{
    TGPrime* z = Zb2D;
    TZbObjectFactory::Save_Rectangle(z, 0, Line_Of(axis_color, 0), New_Rectangle(0, 0, diagram_width, diagram_height),
                                     {.Pattern_Number = 1, .Pattern_Size = 3});
    // Measured anew at each call, with 1 % added all round. The second call comes after the
    // titles, so the perimeter encloses them too.
    auto extents = [&] {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        z->GetExtents(x0, y0, x1, y1);
        const double dx = 0.01 * (x1 - x0), dy = 0.01 * (y1 - y0);
        return New_Rectangle(x0 - dx, y0 - dy, x1 + dx, y1 + dy);
    };
    const Rectangle_Type e = extents();
    const double s = label_size, h = s / 2, middle = (e.Y_Min + e.Y_Max) / 2;
    // A sample of the series' line stands between the axis labels and the title as a key; bars get
    // a strip 0.4 text heights wide in the same place.
    if (d1.plot_curve)
        TZbObjectFactory::Save_Line(z, 0, Line_Of(d1.color, d1.curve_width), e.X_Min - h, 0, e.X_Min - h, diagram_height, true);
    if (d1.plot_histogram) Bar(z, e.X_Min - 0.7 * s, 0, e.X_Min - 0.3 * s, diagram_height, d1.pattern);
    const std::string left = d1.plot_histogram ? "-" + d1.title + "-" : d1.title;
    TZbObjectFactory::Save_Txt(z, 0, e.X_Min - 2 * s, middle, left,
                               {.Direction = 0, .Size = s, .Horz_Align = 1, .Vert_Align = 1, .Foreground = d1.color});
    if (d2.plot_curve)
        TZbObjectFactory::Save_Line(z, 0, Line_Of(d2.color, d2.curve_width), e.X_Max + 0.4 * s, 0, e.X_Max + 0.4 * s,
                                    diagram_height, true);
    if (d2.plot_histogram) Bar(z, e.X_Max + 0.3 * s, 0, e.X_Max + 0.7 * s, diagram_height, d2.pattern);
    const std::string right = d2.plot_histogram ? "-" + d2.title + "-" : d2.title;
    TZbObjectFactory::Save_Txt(z, 0, e.X_Max + 2 * s, middle, right,
                               {.Direction = 180, .Size = s, .Horz_Align = 1, .Vert_Align = 1, .Foreground = d2.color});
    TZbObjectFactory::Save_Txt(z, 0, (e.X_Min + e.X_Max) / 2, e.Y_Max, title,
                               {.Size = 2 * s, .Horz_Align = 1, .Vert_Align = 2, .Foreground = main_title_color});
    if (plot_perimeter)
        TZbObjectFactory::Save_Rectangle(z, 0, Default_LType, extents(), {.Pattern_Number = 1, .Pattern_Size = 3});
}

bool THydrograph::Make_Diagram()
{
    Devavu_Say("Creating hydrograph ...");
    static const double label_sizes[] = {0.04, 0.08, 0.12}, bar_sizes[] = {0.02, 0.04, 0.08};
    // The options are indexes: 1 gives 0.08 for the text. An index outside 0 to 2 leaves the
    // current size alone.
    if (label_and_point_size >= 0 && label_and_point_size <= 2) label_size = label_sizes[label_and_point_size];
    if (histogram_column_size >= 0 && histogram_column_size <= 2) bar_width = bar_sizes[histogram_column_size];
    std::string title = main_title;
    const TDate_Amount_Dat precipitation = Extract(DataGrid, date_column, d1_column);
    if (borehole_based) {
        std::string name;
        double collar = 0;
        Water_Levels.Init();
        if (Current_Borehole(name, collar)) {
            if (main_title_include_bh) title = name + " " + main_title;
            Load_Water_Levels(name, collar);
        }
    } else
        Water_Levels = Extract(DataGrid, date_column, d2_column);
    // An empty series gives the neutral 1e27, so the other one alone sets the range. With both
    // empty the limits stay inverted, but then no series is drawn.
    const double x_min = std::min(precipitation.List.empty() ? 1e27 : precipitation.X_Min,
                                  Water_Levels.List.empty() ? 1e27 : Water_Levels.X_Min);
    const double x_max = std::max(precipitation.List.empty() ? -1e27 : precipitation.X_Max,
                                  Water_Levels.List.empty() ? -1e27 : Water_Levels.X_Max);
    if (Zb2D) {
        if (!precipitation.List.empty()) Draw_Series(d1, precipitation, x_min, x_max, false);
        if (Water_Levels.List.size() >= 2) Draw_Series(d2, Water_Levels, x_min, x_max, true);
        Draw_Frame_And_Titles(title);
    }
    // True even when nothing could be plotted, which is why Draw_Location_Graph looks at the water
    // levels itself.
    return true;
}

// Zb2D points at the caller's document only during Make_Diagram and is cleared at once, because
// that document is a local of the caller's loop and soon ends.
bool THydrograph::Draw_Location_Graph(Zb2D_Object& Document, const std::string& Name)
{
    Zb2D = &Document;
    const bool made = Make_Diagram();
    Zb2D = nullptr;
    // Can be tested only now, as Make_Diagram loads the levels. The false answer makes the caller
    // drop the drawing.
    if (made && Water_Levels.List.empty()) {
        Devavu_Warning("Borehole " + Name + " has no water levels; its hydrograph is skipped.", 0);
        return false;
    }
    return made;
}

bool THydrograph::Make_Map()
{
    if (!dmf || !Zb2D_Map) return false;
    borehole_based = true;
    plot_perimeter = false;
    TCallout_Map callouts(diagram_width, diagram_height, 0.01, 0.01);
    // Kept in the member because Current_Borehole reads name and elevation from its current
    // record.
    Locations = dmf->BoreholeData(ibhEnabled, "", "");
    // No boreholes is an empty map, not a failure.
    if (!Locations) return true;
    const TField& name = Locations->FieldByName("Name");
    const TField& x = Locations->FieldByName("ProjectX");
    const TField& y = Locations->FieldByName("ProjectY");
    callouts.Keep_Clear(*Locations);
    for (Locations->First(); !Locations->Eof(); Locations->Next()) {
        Zb2D_Object single(zbMap);
        if (Draw_Location_Graph(single, name.AsString())) callouts.Add({x.AsFloat(), y.AsFloat()}, single, *Zb2D_Map);
    }
    return true;
}

bool THydrograph::Make_Billboards()
{
    std::unique_ptr<IBillboard_Maker> maker = Make_Billboard_Maker("Billboards", DataGrid);
    if (!maker || !dmf) return false;
    borehole_based = true;
    Locations = dmf->BoreholeData_dd(-1);
    // The maker is finished even with no boreholes, and its answer is the result.
    if (!Locations) return maker->Finish();
    const TField& name = Locations->FieldByName("Name");
    const TField& lon = Locations->FieldByName("ProjectX");
    const TField& lat = Locations->FieldByName("ProjectY");
    for (Locations->First(); !Locations->Eof(); Locations->Next()) {
        Zb2D_Object single(zbChart);
        // A panel that cannot be made has its error line; the others still stand.
        if (Draw_Location_Graph(single, name.AsString())) maker->Draw(name.AsString(), single, lon.AsFloat(), lat.AsFloat());
    }
    return maker->Finish();
}
