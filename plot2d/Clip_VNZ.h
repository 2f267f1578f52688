#pragma once
// Cutting a 2D document down to a region. The document hands every item a TClipVnz through the
// item's Clip and deletes the items that answer false; item kinds use the clipper's point,
// segment, polygon and rectangle operations to cut themselves. The region is a rectangle
// (style 1), a triangle (2) or a polygon from a project polygon table (3); any other style
// keeps everything.

#include "core/TypeDefs.h"
#include "core/Zap_Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A polygon in positions 1..cnt of pts (position 0 unused); implicitly closed.
struct TPoints {
    std::int32_t cnt = 0;
    TXYArray pts;
};

// Reads the polygon of a project polygon table in polygon order; false when the table cannot
// be read. The import layer installs it at start-up.
using TPolygon_Table_Reader = std::function<bool(const std::string& Table_Name, TXYArray& Points)>;
TPolygon_Table_Reader Set_Polygon_Table_Reader(TPolygon_Table_Reader reader);

class TClipVnz {
public:
    // Style 1, no polygon, a zero ClipRect: callers then set ClipRect.
    TClipVnz();

    bool Is_Polygonal() const { return clipping_region_style == 3 && fHasPolygon; }
    // True when the table's polygon has at least 3 points; it then becomes the region.
    bool Set_Polygon_Table(const std::string& Table_Name);
    // The same with points at hand (a repeated closing vertex is dropped).
    bool Set_Polygon(const TXYArray& Points);
    // True, and ClipRect set, when the rectangle overlaps Bounds.
    bool SetAndVerifyClip(double X_Min, double X_Max, double Y_Min, double Y_Max, const Rectangle_Type& Bounds);
    // The intersection with ClipRect; true when it has positive width and height.
    bool UnionClipRect(double r1x_min, double r1y_min, double r1x_max, double r1y_max, double& rx_min,
                       double& ry_min, double& rx_max, double& ry_max) const;
    bool Inside_Region(const xy_type& xy) const;
    bool Inside_Region(const xyz_type& xy) const { return Inside_Region(xy_type{xy.X, xy.Y}); }
    // False when no part of the segment is inside; else both points moved onto the kept piece
    // (for a polygon, the first piece inside).
    bool LineClip(xy_type& xy1, xy_type& xy2) const;
    // Every piece of the segment inside the region, in order from xy1; an end inside stays
    // exactly as given. False when there is none. A segment may leave and re-enter a polygon.
    using TLine_Piece = std::array<xy_type, 2>;
    bool LineClip(const xy_type& xy1, const xy_type& xy2, std::vector<TLine_Piece>& Pieces) const;
    // The clipped polygon into pout; answers its point count.
    int ClipPolygon(const TPoints& pin, TPoints& pout) const;
    bool RectanglesOverlap(double xmin, double ymin, double xmax, double ymax) const;
    // Top is the larger y.
    bool ClipInsideRect(double Left, double Top, double Right, double Bottom) const;

    const TXYArray& Polygon_Points() const { return FPolygon_Points; }

    TXYArray FPolygon_Points;
    std::int32_t clipping_region_style = 1;
    Rectangle_Type ClipRect{};
    std::array<xy_type, 3> ClippingTriangle{};
    Pattern_Rec last_pattern{};

private:
    bool Clip_Polygon_Segment(xy_type& xy1, xy_type& xy2) const;
    void Polygon_Segment_Pieces(const xy_type& xy1, const xy_type& xy2, std::vector<TLine_Piece>& Pieces,
                                bool First_Only) const;
    int Clip_Polygon_By_Polygon(const TPoints& pin, TPoints& pout) const;

    bool fHasPolygon = false;
};

// Loads SourceFile, keeps the items that meet the rectangle, and saves the rest to OutputFile.
// False when the load fails, when no item remains (nothing is saved) or when the save fails;
// the steps' messages go to Result when one is given.
bool Clip_Diagram_File(const std::string& SourceFile, const std::string& OutputFile, double X_Min, double Y_Min,
                       double X_Max, double Y_Max, TZap_Conversion_Result* Result = nullptr);
