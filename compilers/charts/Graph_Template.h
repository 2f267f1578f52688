#pragma once
// Graph templates: the fixed parts of classification and textural diagrams, read from the
// shipped tables "graftypes.xml" (drawing templates) and "polyclass.xml" (classification
// templates). A file is a "KGF" root holding "GRAPH" elements named by their "NAME" attribute (a
// GRAPH without one is read for every name); their children are drawing elements whose
// properties are child elements holding the value as text.
//
// TGraftype walks one graph, keeps the frame and the classification polygons and hands every
// drawing element to a virtual processor that only stores it; point_in_polygon then names the
// class that strictly contains a sample. TGrafplot draws the elements into a 2D diagram.
//
// process answers false, with the reason in Error, for a missing or malformed file, a root that
// is not "KGF" (also told through the dialog service), a value that is not a number or Boolean,
// and a VERTEX without X or Y. Elements processed before a failure keep their effect.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}
class Zb2D_Object;

class TGraftype {
public:
    struct axis_type {
        double min_label = 0, max_label = 0, tick_increment = 0, label_increment = 0;
        int decimals = 0;
        std::string title;
    };
    struct hlines_type {
        double x_min = 0, y_min = 0, x_max = 0, y_max = 0, spacing = 0;
        TColor color = 0;
        TPenStyle style = psSolid;
    };
    struct vlines_type {
        double x_min = 0, y_min = 0, x_max = 0, y_max = 0, spacing = 0;
        TPenStyle style = psSolid;
    };
    struct line_type {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        TColor color = 0;
        TPenStyle style = psSolid;
    };
    struct polygon_type {
        TColor background = 0, foreground = 0;
    };
    struct polyline_type {
        TPenStyle style = psSolid;
    };
    struct rectangle_type {
        double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
        TPenStyle style = psSolid;
    };
    struct text_type {
        double x = 0, y = 0;
        std::string caption;
        double size = 0, angle = 0;
        int vertical_position = 0, horizontal_position = 0;
    };
    struct polyclass_type {
        std::string name;
        xy_type midpoint{0, 0};
        std::vector<xy_type> list;
    };

    TGraftype() = default;
    virtual ~TGraftype() = default;
    TGraftype(const TGraftype&) = delete;
    TGraftype& operator=(const TGraftype&) = delete;

    // Reads the graph named target from "polyclass.xml" (polyclass_mode) or "graftypes.xml" of
    // the tables folder, then finishes the classes.
    bool process(const std::string& target, bool polyclass_mode);
    // The same from a file of the caller's.
    bool process_file(const std::string& file_name, const std::string& target);
    // The ID of the first class that strictly contains the point (X already times x_scale;
    // logarithms are taken here), or empty text.
    std::string point_in_polygon(const xy_type& pt) const;

    bool x_logarithmic = false, y_logarithmic = false;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    double x_scale = 0;
    double size = 0;
    hlines_type hlines;
    line_type Line;
    polygon_type polygon;
    polyline_type polyline;
    rectangle_type rectangle;
    text_type text;
    vlines_type vlines;
    axis_type xaxis, yaxis;
    xy_type point{0, 0};
    int polyclasses = 0;
    std::vector<polyclass_type> polyclass;
    std::string Error;

protected:
    virtual void initialize_graph() {}
    virtual void start_new_vertex_list() {}
    virtual void add_vertex() {}
    virtual void process_hlines(const pugi::xml_node& e);
    virtual void process_line(const pugi::xml_node& e);
    virtual void process_polyclass(const pugi::xml_node& e);
    virtual void process_polygon(const pugi::xml_node& e);
    virtual void process_polyline(const pugi::xml_node& e);
    virtual void process_rectangle(const pugi::xml_node& e);
    virtual void process_text(const pugi::xml_node& e);
    virtual void process_vlines(const pugi::xml_node& e);
    virtual void process_xaxis(const pugi::xml_node& e);
    virtual void process_yaxis(const pugi::xml_node& e);
    virtual void process_polyclasses();
    void process_dimensions(const pugi::xml_node& e);
    // The name of the graph being read, for messages.
    std::string graph_name;

private:
    void read_axis(const pugi::xml_node& e, axis_type& a);
    // Reads a VERTEX into point; throws when X or Y is missing.
    void read_vertex(const pugi::xml_node& v);
};

class TGrafplot : public TGraftype {
public:
    TGrafplot() = default;

    Zb2D_Object* plt = nullptr;
    bool black_and_white = false;
    double number_size = 0, title_size = 0, tick_size = 0;
    double x_axis_tick_size = 0, y_axis_tick_size = 0;

protected:
    void initialize_graph() override;
    void start_new_vertex_list() override;
    void add_vertex() override;
    void process_hlines(const pugi::xml_node& e) override;
    void process_line(const pugi::xml_node& e) override;
    void process_polygon(const pugi::xml_node& e) override;
    void process_polyline(const pugi::xml_node& e) override;
    void process_rectangle(const pugi::xml_node& e) override;
    void process_text(const pugi::xml_node& e) override;
    void process_vlines(const pugi::xml_node& e) override;
    void process_xaxis(const pugi::xml_node& e) override;
    void process_yaxis(const pugi::xml_node& e) override;
    void process_polyclasses() override;

private:
    double DX(double x) const;
    double DY(double y) const;
};

// Draws the graph of "graftypes.xml" into the document; false (after logging the reason) when
// reading fails.
bool Plot_Graph_Template(const std::string& name, Zb2D_Object& document, bool black_and_white);

// Style text, upper-cased: "SOLID", "DASHED", "DOTTED", "DASH_DOT", "DASH_DOT_DOT"; any other
// gives solid.
TPenStyle Graph_Line_Style(const std::string& text);
