#pragma once
// The shapefile reader: opens an ESRI shapefile set (.shp, with its .dbf and .prj when present)
// and loads every record into one flat item list with a per-shape index. Commands that take
// shapefiles walk the list directly, so its layout is this module's interface:
//
//   Point (1), PointM (21): one point item (shape type, X, Y); PointZ (11): X, Y, Z, M.
//   PolyLine, Polygon and their M forms (3, 5, 23, 25): per part a header item (shape type,
//   box, shape number from 1, point count of the part), then its point items (X, Y);
//   PolyLineZ, PolygonZ (13, 15): the same with Z from the record's Z array.
//   MultiPoint (8): a header item (shape type, box, point count), then point items (X, Y);
//   MultiPointZ (18): the same with Z.
//   A part without points gets no header; a Null record (type 0) gets no items.
//
// ShapeIdx[n - 1] is the index in ShapeList of shape n's first item (for a shape without items,
// that of the next shape's). The reader distrusts the file: every record's header, part count,
// point count and part indices are checked against the record's content length and the file's
// size before anything is read or allocated; a damaged record raises EShapeError naming the
// file and the record, and nothing past it is read. Main thread only.

#include "core/DbfFile.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

VN_DECLARE_EXCEPTION(EShapeError, Exception)

enum TShapeReaderType : std::int32_t {
    stNull = 0, stPoint = 1, stPolyLine = 3, stPolygon = 5, stMultiPoint = 8, stPointZ = 11, stPolyLineZ = 13,
    stPolygonZ = 15, stMultiPointZ = 18, stPointM = 21, stPolyLineM = 23, stPolygonM = 25, stMultiPointM = 28,
    stMultiPatch = 31
};

struct TShapeItem {
    bool IsHeader = false;
    std::int32_t ShapeType = 0;          // headers and point-shape items
    double X = 0, Y = 0, Z = 0, M = 0;   // points
    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0;   // headers: the record's box
    std::int32_t ShapeNumber = 0;        // headers of parts: the shape, from 1
    std::int32_t PointCount = 0;         // headers: points that follow
};

class TShapeReader {
public:
    // Opens FPath + FName + ".shp" (any extension of Filename is replaced), its .dbf and .prj.
    // Raises EShapeError for a missing or unreadable .shp, a short header or a header shape type
    // other than 1, 3, 5, 8, 11, 13, 15, 18, 21, 23, 25, 28 ("Error: Invalid ShapeType %d").
    explicit TShapeReader(const std::string& Filename);
    ~TShapeReader();
    TShapeReader(const TShapeReader&) = delete;
    TShapeReader& operator=(const TShapeReader&) = delete;

    // Every record; answers Count (0 after the user's abort). A record of a type not read here
    // raises "ShapeType %d, is not handled by the ShapeFileReader"; a damaged one EShapeError.
    int LoadShapes();

    static bool IsANumber(double X, double Y) { return X > -1e27 && X < 1e27 && Y > -1e27 && Y < 1e27; }
    std::string ShapeTypeAsText() const;
    std::string ShapeTypeAsText2() const;
    std::string ShapeName() const { return FPath + FName; }
    // The items of shape n (from 1): [first, last).
    std::size_t First_Item(int n) const { return static_cast<std::size_t>(ShapeIdx[static_cast<std::size_t>(n - 1)]); }
    std::size_t End_Item(int n) const;

    std::string ShapeHeader;   // the 100 header bytes as read
    std::string FPath, FName;
    std::int32_t ShapeType = 0;
    double Bounds_X_Min = 0, Bounds_X_Max = 0, Bounds_Y_Min = 0, Bounds_Y_Max = 0;
    double Z_Min = -1e27, Z_Max = -1e27;
    bool DbfExists = false;
    std::unique_ptr<TDbfReader> AttribTable;
    bool PrjExists = false;
    std::string PJ_Params;
    std::vector<TShapeItem> ShapeList;
    std::vector<std::int32_t> ShapeIdx;
    int Count = -1;

private:
    [[noreturn]] void Damaged(int record, const std::string& why) const;
    // The part or multipoint header of the record whose content starts at at: its type and box.
    TShapeItem Header_Item(int record, std::size_t at) const;
    void Read_Poly(int record, std::size_t at, std::size_t length, bool withZ);
    void Read_MultiPoint(int record, std::size_t at, std::size_t length, bool withZ);

    std::string fBytes;
};

// "Point", "PolylineZ", ... for the shape type codes; "Unknown Type, #=<code>" else.
std::string Shape_Type_Text(std::int32_t Code);
// "Null", "Point", "Line", "Polygon", "Surface Patch"; "Unknown Type, #=<code>" else.
std::string Shape_Geometry_Text(std::int32_t Code);
