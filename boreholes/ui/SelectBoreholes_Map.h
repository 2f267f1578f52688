#pragma once
// The borehole map of the selection dialog: boreholes as small circles, the surface region's
// rectangle or circle, and while a shape is dragged its rubber band painted as an overlay on
// the next repaint (the map itself is not redrawn from the database during a drag).

#include "boreholes/Borehole_Map_Editor.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <vector>

struct TSBMapBorehole {
    int BhId = 0;
    bool Enabled = true;
    double Easting = 0, Northing = 0;
};

class TSBMapView : public QWidget {
public:
    explicit TSBMapView(QWidget* parent = nullptr);

    TSBMapEditor& Editor() { return editor_; }
    void Set_Bounds(const Rectangle_Type& bounds);
    void Set_Boreholes(std::vector<TSBMapBorehole> boreholes, bool show_enabled, bool show_disabled);
    // Whether the surface region is drawn, and which shape it is.
    void Set_Region(bool shown, TSBShapeKind kind);
    // The polygon region in world units, drawn dashed through its vertices; empty draws none.
    void Set_Polygon(std::vector<QPointF> Vertices);
    // Called after each finished move or handle drag.
    std::function<void(const TSBShapeResult&)> On_Shape_Changed;

    // Where the picture lies in the control: its aspect kept, from the top-left corner.
    QRect Picture_Rect() const;
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void make_picture();
    void plot_points();
    TPoint picture_point(const QPoint& p, bool& inside) const;
    TSBMapEditor editor_;
    std::vector<TSBMapBorehole> boreholes_;
    bool show_enabled_ = true, show_disabled_ = true;
    bool region_shown_ = false;
    TSBShapeKind region_kind_ = TSBShapeKind::Rectangle;
    std::vector<QPointF> polygon_;
    QImage picture_;
};
