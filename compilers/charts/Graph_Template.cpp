#include "compilers/charts/Graph_Template.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/XyList.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Text.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <pugixml.hpp>

#include <cfenv>
#include <cmath>
#include <cstring>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF, Red = 255;

// A failure of the template that stops the reading; process turns it into Error.
struct TTemplate_Refusal {
    std::string Text;
};

double Real(const pugi::xml_node& p) { return Val_Text_To_Float(p.child_value()); }
int Integer(const pugi::xml_node& p) { return Val_Text_To_Int(p.child_value()); }

bool Boolean(const pugi::xml_node& p)
{
    const std::string t = p.child_value();
    if (t == "0") return false;
    if (t == "-1") return true;
    const std::string u = Upper_Case(t);
    if (u == "TRUE") return true;
    if (u == "FALSE") return false;
    double v = 0;
    if (Try_Val_Text_To_Float(t, v)) return v != 0;
    throw EConvertError("'" + t + "' is not a valid Boolean value");
}

TColor Colour(const pugi::xml_node& p)
{
    TColor c = White;
    try {
        if (!Parse_Color_Text(p.child_value(), c, White)) c = White;
    } catch (const std::exception&) {
        // Without the project's colour-name table an unknown name is simply not recognised.
        c = White;
    }
    return c;
}

bool Is(const pugi::xml_node& p, const char* name) { return std::strcmp(p.name(), name) == 0; }

// Base-10 logarithm rounded to the nearest whole number, halves to even.
double Decade(double v)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(std::log10(v));
    std::fesetround(saved);
    return r;
}

}  // namespace

TPenStyle Graph_Line_Style(const std::string& text)
{
    const std::string u = Upper_Case(text);
    if (u == "DASHED") return psDash;
    if (u == "DOTTED") return psDot;
    if (u == "DASH_DOT") return psDashDot;
    if (u == "DASH_DOT_DOT") return psDashDotDot;
    return psSolid;
}

bool TGraftype::process(const std::string& target, bool polyclass_mode)
{
    const std::string folder = DNA ? DNA->Vantrel_Tables_Folder : std::string("tables/");
    return process_file(folder + (polyclass_mode ? "polyclass.xml" : "graftypes.xml"), target);
}

bool TGraftype::process_file(const std::string& file_name, const std::string& target)
{
    Error.clear();
    graph_name = target;
    pugi::xml_document doc;
    const pugi::xml_parse_result loaded = doc.load_file(file_name.c_str());
    bool ok = true;
    if (!loaded) {
        Error = "Error: Cannot read the graph template file " + file_name + " (" + loaded.description() + ").";
        ok = false;
    } else if (!Is(doc.document_element(), "KGF")) {
        Message_Dlg("Invalid KGF (Kelvorn Graph File)", mtError, {mbOK});
        Error = "Error: Invalid KGF (Kelvorn Graph File): " + file_name + ".";
        ok = false;
    } else {
        try {
            for (const pugi::xml_node& graph : doc.document_element().children()) {
                if (!Is(graph, "GRAPH")) continue;
                bool other = false;
                for (const pugi::xml_attribute& a : graph.attributes())
                    if (std::strcmp(a.name(), "NAME") == 0 && target != a.value()) other = true;
                if (other) continue;
                for (const pugi::xml_node& e : graph.children()) {
                    if (Is(e, "DIMENSIONS")) process_dimensions(e);
                    else if (Is(e, "HLINES")) process_hlines(e);
                    else if (Is(e, "LINE")) process_line(e);
                    else if (Is(e, "POLYCLASS")) process_polyclass(e);
                    else if (Is(e, "POLYGON")) process_polygon(e);
                    else if (Is(e, "POLYLINE")) process_polyline(e);
                    else if (Is(e, "RECTANGLE")) process_rectangle(e);
                    else if (Is(e, "TEXT")) process_text(e);
                    else if (Is(e, "VLINES")) process_vlines(e);
                    else if (Is(e, "XAXIS")) process_xaxis(e);
                    else if (Is(e, "YAXIS")) process_yaxis(e);
                }
            }
        } catch (const TTemplate_Refusal& r) {
            Error = r.Text;
            ok = false;
        } catch (const std::exception& e) {
            Error = "Error: Graph template \"" + target + "\": " + e.what();
            ok = false;
        }
    }
    process_polyclasses();
    return ok;
}

void TGraftype::read_vertex(const pugi::xml_node& v)
{
    bool x = false, y = false;
    for (const pugi::xml_node& p : v.children()) {
        if (Is(p, "X")) point.X = Real(p), x = true;
        else if (Is(p, "Y")) point.Y = Real(p), y = true;
    }
    if (!x || !y)
        throw TTemplate_Refusal{"Error: Graph template \"" + graph_name + "\" has a VERTEX without X or Y."};
}

void TGraftype::process_dimensions(const pugi::xml_node& e)
{
    x_logarithmic = y_logarithmic = false;
    x_min = 0, x_max = 100, y_min = 0, y_max = 100, x_scale = 1.0;
    polyclasses = 0;
    polyclass.clear();
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "XLOG")) x_logarithmic = Boolean(p);
        else if (Is(p, "YLOG")) y_logarithmic = Boolean(p);
        else if (Is(p, "XMIN")) x_min = Real(p);
        else if (Is(p, "XMAX")) x_max = Real(p);
        else if (Is(p, "YMIN")) y_min = Real(p);
        else if (Is(p, "YMAX")) y_max = Real(p);
        else if (Is(p, "XSCALE")) x_scale = Real(p);
    }
    if (x_logarithmic) x_min = Decade(x_min), x_max = Decade(x_max);
    if (y_logarithmic) y_min = Decade(y_min), y_max = Decade(y_max);
    const double s = std::fabs(x_scale), dx = (x_max - x_min) * s, dy = y_max - y_min;
    const double square = dx * dx + dy * dy;
    size = square <= 1e-7 ? 0 : std::sqrt(square);
    initialize_graph();
}

void TGraftype::process_hlines(const pugi::xml_node& e)
{
    hlines = {0, 0, 100, 100, 10.0, Black, psSolid};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "XMIN")) hlines.x_min = Real(p);
        else if (Is(p, "YMIN")) hlines.y_min = Real(p);
        else if (Is(p, "XMAX")) hlines.x_max = Real(p);
        else if (Is(p, "YMAX")) hlines.y_max = Real(p);
        else if (Is(p, "SPACING")) hlines.spacing = Real(p);
        else if (Is(p, "COLOR")) hlines.color = Colour(p);
        else if (Is(p, "STYLE")) hlines.style = Graph_Line_Style(p.child_value());
    }
}

void TGraftype::process_vlines(const pugi::xml_node& e)
{
    vlines = {0, 0, 100, 100, 10.0, psSolid};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "XMIN")) vlines.x_min = Real(p);
        else if (Is(p, "YMIN")) vlines.y_min = Real(p);
        else if (Is(p, "XMAX")) vlines.x_max = Real(p);
        else if (Is(p, "YMAX")) vlines.y_max = Real(p);
        else if (Is(p, "SPACING")) vlines.spacing = Real(p);
        else if (Is(p, "STYLE")) vlines.style = Graph_Line_Style(p.child_value());
    }
}

void TGraftype::process_line(const pugi::xml_node& e)
{
    Line = {0, 0, 1.0, 1.0, Black, psSolid};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "X1")) Line.x1 = Real(p);
        else if (Is(p, "Y1")) Line.y1 = Real(p);
        else if (Is(p, "X2")) Line.x2 = Real(p);
        else if (Is(p, "Y2")) Line.y2 = Real(p);
        else if (Is(p, "COLOR")) Line.color = Colour(p);
        else if (Is(p, "STYLE")) Line.style = Graph_Line_Style(p.child_value());
    }
}

void TGraftype::process_polyclass(const pugi::xml_node& e)
{
    polyclass_type c;
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "ID")) c.name = p.child_value();
        else if (Is(p, "XMID")) c.midpoint.X = Real(p) * x_scale;
        else if (Is(p, "YMID")) c.midpoint.Y = Real(p);
        else if (Is(p, "VERTEX")) {
            read_vertex(p);
            c.list.push_back({point.X * x_scale, point.Y});
        }
    }
    polyclass.push_back(std::move(c));
    ++polyclasses;
}

void TGraftype::process_polygon(const pugi::xml_node& e)
{
    polygon = {White, Black};
    start_new_vertex_list();
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "BACKGROUND")) polygon.background = Colour(p);
        else if (Is(p, "FOREGROUND")) polygon.foreground = Colour(p);
        else if (Is(p, "VERTEX")) {
            read_vertex(p);
            add_vertex();
        }
    }
}

void TGraftype::process_polyline(const pugi::xml_node& e)
{
    polyline = {psSolid};
    start_new_vertex_list();
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "STYLE")) polyline.style = Graph_Line_Style(p.child_value());
        else if (Is(p, "VERTEX")) {
            read_vertex(p);
            add_vertex();
        }
    }
}

void TGraftype::process_rectangle(const pugi::xml_node& e)
{
    rectangle = {0, 0, 100, 100, psSolid};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "XMIN")) rectangle.x_min = Real(p);
        else if (Is(p, "YMIN")) rectangle.y_min = Real(p);
        else if (Is(p, "XMAX")) rectangle.x_max = Real(p);
        else if (Is(p, "YMAX")) rectangle.y_max = Real(p);
        else if (Is(p, "STYLE")) rectangle.style = Graph_Line_Style(p.child_value());
    }
}

void TGraftype::process_text(const pugi::xml_node& e)
{
    text = {0, 0, "Undefined", 1.0, 90.0, 1, 1};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "X")) text.x = Real(p);
        else if (Is(p, "Y")) text.y = Real(p);
        else if (Is(p, "CAPTION")) text.caption = p.child_value();
        else if (Is(p, "ANGLE")) text.angle = Real(p);
        else if (Is(p, "SIZE")) text.size = Real(p);
        else if (Is(p, "VPOS")) text.vertical_position = Integer(p);
        else if (Is(p, "HPOS")) text.horizontal_position = Integer(p);
    }
}

void TGraftype::read_axis(const pugi::xml_node& e, axis_type& a)
{
    a = {0, 100, 5.0, 10.0, 1, ""};
    for (const pugi::xml_node& p : e.children()) {
        if (Is(p, "MINLAB")) a.min_label = Real(p);
        else if (Is(p, "MAXLAB")) a.max_label = Real(p);
        else if (Is(p, "TICKSPACING")) a.tick_increment = Real(p);
        else if (Is(p, "LABELSPACING")) a.label_increment = Real(p);
        else if (Is(p, "DECIMALS")) a.decimals = Integer(p);
        else if (Is(p, "TITLE")) a.title = p.child_value();
    }
}

void TGraftype::process_xaxis(const pugi::xml_node& e) { read_axis(e, xaxis); }
void TGraftype::process_yaxis(const pugi::xml_node& e) { read_axis(e, yaxis); }

void TGraftype::process_polyclasses()
{
    if (x_logarithmic || y_logarithmic)
        for (polyclass_type& c : polyclass) {
            if (x_logarithmic) c.midpoint.X = std::log10(c.midpoint.X);
            if (y_logarithmic) c.midpoint.Y = std::log10(c.midpoint.Y);
            for (xy_type& v : c.list) {
                if (x_logarithmic) v.X = std::log10(v.X);
                if (y_logarithmic) v.Y = std::log10(v.Y);
            }
        }
    // Shared boundaries drawn with slightly different coordinates become identical; the first
    // occurrence wins.
    const double tolerance = size * 0.004;
    std::vector<xy_type> distinct;
    for (polyclass_type& c : polyclass)
        for (xy_type& v : c.list) {
            bool snapped = false;
            for (const xy_type& d : distinct)
                if (std::hypot(v.X - d.X, v.Y - d.Y) < tolerance) {
                    v = d;
                    snapped = true;
                    break;
                }
            if (!snapped) distinct.push_back(v);
        }
}

std::string TGraftype::point_in_polygon(const xy_type& pt) const
{
    xy_type p = pt;
    if (x_logarithmic) p.X = std::log10(p.X);
    if (y_logarithmic) p.Y = std::log10(p.Y);
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return "";
    for (const polyclass_type& c : polyclass) {
        TXyList list;
        for (const xy_type& v : c.list) list.Add(v);
        if (list.Inside(p) == 1) return c.name;
    }
    return "";
}

// ---- the plotter ----

double TGrafplot::DX(double x) const { return (x_logarithmic ? std::log10(x) : x) * x_scale; }
double TGrafplot::DY(double y) const { return y_logarithmic ? std::log10(y) : y; }

void TGrafplot::initialize_graph()
{
    number_size = size * 2 * 0.01;
    title_size = size * 2.5 * 0.01;
    tick_size = 0.5;
    x_axis_tick_size = y_axis_tick_size = size * 0.5 * 0.01;
}

void TGrafplot::start_new_vertex_list()
{
    if (plt) plt->XyList.Clear();
}

void TGrafplot::add_vertex()
{
    point = {DX(point.X), DY(point.Y)};
    if (plt) plt->XyList.Add(point);
}

void TGrafplot::process_hlines(const pugi::xml_node& e)
{
    TGraftype::process_hlines(e);
    if (!plt) return;
    if (!(hlines.spacing > 0)) {
        Current_Logger->Add("Warning: Graph template \"" + graph_name +
                            "\": HLINES SPACING must be greater than zero; those lines are not drawn.");
        return;
    }
    const double x1 = DX(hlines.x_min), x2 = DX(hlines.x_max);
    const LType l = New_LType(hlines.color, 1, hlines.style);
    double y = hlines.y_min;
    do {
        TZbObjectFactory::Save_Line(plt, 0, l, x1, y, x2, y, true);
        y += hlines.spacing;
    } while (y <= hlines.y_max);
}

void TGrafplot::process_vlines(const pugi::xml_node& e)
{
    TGraftype::process_vlines(e);
    if (!plt) return;
    if (!(vlines.spacing > 0)) {
        Current_Logger->Add("Warning: Graph template \"" + graph_name +
                            "\": VLINES SPACING must be greater than zero; those lines are not drawn.");
        return;
    }
    const double y1 = DY(vlines.y_min), y2 = DY(vlines.y_max);
    const LType l = New_LType(Black, 1, vlines.style);
    double x = vlines.x_min;
    do {
        TZbObjectFactory::Save_Line(plt, 0, l, DX(x), y1, DX(x), y2, true);
        x += vlines.spacing;
    } while (x <= vlines.x_max);
}

void TGrafplot::process_line(const pugi::xml_node& e)
{
    TGraftype::process_line(e);
    if (!plt) return;
    TZbObjectFactory::Save_Line(plt, 0, New_LType(Line.color, 1, Line.style), DX(Line.x1), DY(Line.y1), DX(Line.x2),
                                DY(Line.y2), true);
}

void TGrafplot::process_polygon(const pugi::xml_node& e)
{
    TGraftype::process_polygon(e);
    if (!plt) return;
    TZbObjectFactory::Save_Polyfill(plt, 0,
                                    {.Fill = !black_and_white,
                                     .Fill_Color = polygon.background,
                                     .Border = true,
                                     .Border_Style = New_LType(polygon.foreground, 1, psSolid),
                                     .Pattern_Size = 3.0});
}

void TGrafplot::process_polyline(const pugi::xml_node& e)
{
    TGraftype::process_polyline(e);
    if (!plt) return;
    TZbObjectFactory::Save_Polyline(plt, 0, New_LType(Black, 1, polyline.style),
                                    {.Caption_Font_Size = 1.0,
                                     .Caption_Opaque = true,
                                     .Caption_Spacing = 100.0,
                                     .Appendage_Size = 1.0,
                                     .Appendage_Spacing = 10.0,
                                     .Symbol_Number = 14});
}

void TGrafplot::process_rectangle(const pugi::xml_node& e)
{
    TGraftype::process_rectangle(e);
    if (!plt) return;
    const Rectangle_Type r =
        New_Rectangle(DX(rectangle.x_min), DY(rectangle.y_min), DX(rectangle.x_max), DY(rectangle.y_max));
    TZbObjectFactory::Save_Rectangle(plt, 0, New_LType(Black, 1, rectangle.style), r,
                                     {.Pattern_Number = 1, .Pattern_Size = 3.0});
}

void TGrafplot::process_text(const pugi::xml_node& e)
{
    TGraftype::process_text(e);
    if (!plt) return;
    TZbObjectFactory::Save_Txt(plt, 0, DX(text.x), DY(text.y), text.caption,
                               {.Direction = text.angle,
                                .Size = size * text.size * 0.01,
                                .Horz_Align = text.horizontal_position,
                                .Vert_Align = text.vertical_position});
}

void TGrafplot::process_xaxis(const pugi::xml_node& e)
{
    TGraftype::process_xaxis(e);
    if (!plt) return;
    TZbObjectFactory::Save_Scalebar(plt, 0, x_min * x_scale, y_min, x_max * x_scale, y_min, xaxis.min_label,
                                    xaxis.max_label,
                                    {.Elevation_Scaler = 0,
                                     .Host_Diagonal = size,
                                     .Labels_Right = true,
                                     .Char_Size = number_size,
                                     .Labels_Parallel = true,
                                     .Tick_Size = x_axis_tick_size,
                                     .Manual_Intervals = true,
                                     .Tick_Interval = xaxis.tick_increment,
                                     .Label_Interval = xaxis.label_increment,
                                     .Title_Char_Size = title_size,
                                     .Title_Parallel = true,
                                     .Title = xaxis.title,
                                     .Manual_Decimals = true,
                                     .Decimals = xaxis.decimals,
                                     .Tick_Style = 1,
                                     .Font_Name = "Arial"});
}

void TGrafplot::process_yaxis(const pugi::xml_node& e)
{
    TGraftype::process_yaxis(e);
    if (!plt) return;
    TZbObjectFactory::Save_Scalebar(plt, 0, x_min * x_scale, y_min, x_min * x_scale, y_max, yaxis.min_label,
                                    yaxis.max_label,
                                    {.Elevation_Scaler = 0,
                                     .Host_Diagonal = size,
                                     .Char_Size = number_size,
                                     .Tick_Size = y_axis_tick_size,
                                     .Manual_Intervals = true,
                                     .Tick_Interval = yaxis.tick_increment,
                                     .Label_Interval = yaxis.label_increment,
                                     .Title_Char_Size = title_size,
                                     .Title_Parallel = true,
                                     .Title = yaxis.title,
                                     .Manual_Decimals = true,
                                     .Decimals = yaxis.decimals,
                                     .Tick_Style = 1,
                                     .Font_Name = "Arial"});
}

void TGrafplot::process_polyclasses()
{
    TGraftype::process_polyclasses();
    if (!plt) return;
    for (const polyclass_type& c : polyclass) {
        plt->XyList.Clear();
        for (const xy_type& v : c.list) plt->XyList.Add(v);
        TZbObjectFactory::Save_Polyfill(
            plt, 0, {.Border = true, .Border_Style = New_LType(Red, 3, psSolid), .Pattern_Size = 3.0});
    }
}

bool Plot_Graph_Template(const std::string& name, Zb2D_Object& document, bool black_and_white)
{
    TGrafplot plotter;
    plotter.black_and_white = black_and_white;
    plotter.plt = &document;
    if (plotter.process(name, false)) return true;
    Current_Logger->Add(plotter.Error);
    return false;
}
