#pragma once
// Colour bands and contour lines of a grid map, written through the object factory into
// ModPlot.Zb2D from the mesh ModPlot.TriList. Contours are traced level by level: each
// triangle that a level crosses gives one segment, and the segments are chained into
// polylines, first those starting on the map border, then (faulted maps) those starting at a
// fault, then open chains, then closed rings. Polylines too short (open) or too small
// (closed) to mean anything are dropped; the rest carry their level's line and label.
//
// With LABEL_CONTOURS on, the index contours carry their labels as text items of the diagram
// (MODPLOT's format, FONT_SIZE, FONT_COLOR, OPAQUE, spaced LABEL_SPACING along the line, in
// Arial). Every contour line is cut where a label stands, and the labels are written after all
// lines, so that no line crosses a label; a label that would overlap an earlier one is left out.
//
// The faulted renderer's mesh has been cut along the faults, so its contours end at the
// faults; it also draws the optional fault gap swaths.

#include "core/TypeDefs.h"
#include "core/XyList.h"
#include "plot2d/ZbObjectFactory_Styles.h"
#include "modelling/Contour_Kernel.h"
#include "modelling/Contour_Levels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGPrime;

// The points of the contour being traced.
class TContour_Buffer {
public:
    void Clear() { FCount = 0; }
    void Add(const TContour_Point& Pt);
    std::int32_t Count() const { return FCount; }
    const TContour_Point& Point(std::int32_t i) const { return FData[i]; }
    // Open: at least 2 points and as long as Minimum_Length. Closed: at least 3 points and
    // not degenerate (a straight run must be Minimum_Length long, a ring must enclose
    // Cell_Area * 1e-8).
    bool Significant(bool Is_Open, double Cell_Area, double Minimum_Length) const;
    // The points (smoothed by Style's Smoothing_Factor passes) as one polyline item, not smoothed
    // again, when they pass the test; true when written.
    bool Save_As_2D(TGPrime* Zb2D, std::int64_t layer, const LType& line_type, const TPolyline_Style& Style,
                    bool Is_Open, double Cell_Area, double Minimum_Length);
    // n passes: the ends stay, every other point becomes the mean of itself and its two
    // neighbours of the previous pass.
    static std::vector<TContour_Point> Smoothed(std::vector<TContour_Point> Points, int Passes);

private:
    std::vector<TContour_Point> FData;
    std::int32_t FCount = 0;
};

class TRender_2D {
public:
    virtual ~TRender_2D() = default;
    // Writes Contour_Buffer for Contour_Description into ModPlot.Zb2D; with labels on, the line
    // is kept until Write_Labelled_Contours.
    virtual void Save_Polyline(bool Open);
    // The kept lines, cut around their labels, then the labels.
    void Write_Labelled_Contours();

    double Cell_Area = 0;
    contour_description_type Contour_Description;
    TContour_Buffer* Contour_Buffer = nullptr;
    double Min_Length = 0;

protected:
    struct TKept_Line {
        std::int64_t Layer;
        LType Line;
        double Z;
        std::string Caption;
        TXYArray Points;
    };
    std::vector<TKept_Line> Kept_Lines;
    // Label height and spacing in diagram units for this rendering (the record keeps percent).
    double Label_Font_Size = 0;
    double Label_Spacing = 0;
    void Convert_Label_Units();
    // The levels of ModPlot's contour options; false when they cannot be made.
    bool Contour_Levels(TContour_Lookup_List& List);
    // The level filters of the map (zero, low and high cut-offs); true to skip it.
    static bool Skip_Level(double z);
    // What both contour tracers start with: the tolerances and significance sizes of ModPlot's
    // grid, its levels (false when they cannot be made) and the value traced at each level (NaN
    // for a skipped one).
    bool Prepare_Contours(TContour_Tolerances& Tol, TContour_Lookup_List& Levels, std::vector<double>& Traced);
};

class TRender_2D_Unfaulted : public TRender_2D {
public:
    bool Process();

private:
    bool Color_Bands();
    bool True_Color_Map();
    bool Contour_Lines();
};

class TRender_2D_Faulted : public TRender_2D {
public:
    bool Process();
    virtual bool Generate_Contours();
    void Draw_Fault_Gaps();

    std::unique_ptr<TTriangleList> Prepared_Band_TriList;

private:
    void Faulted_Bands();
};

// Draws grids whose values are unit codes (lithology, stratigraphy, hydrostratigraphy); the
// unit-map layer installs it. Without one such maps fail.
using TUnit_Map_Renderer = std::function<bool()>;
TUnit_Map_Renderer Set_Unit_Map_Renderer(TUnit_Map_Renderer Renderer);
bool Render_Unit_Map();
