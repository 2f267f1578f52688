#pragma once
// The shapefile writer: one ESRI shapefile set (.shp main file, .shx index, .dbf attributes,
// .prj projection) written record by record. TShapeDbfHeader is the attribute field list the
// caller builds first; TShapeFile takes it (borrowed) and writes Point, PointZ, PolyLine,
// Polygon, PolyLineZ and PolygonZ records of exactly one part, points as given (rings are
// neither closed nor turned: that is the caller's business).
//
// The main header (100 bytes, the same in .shp and .shx) is kept in memory and written again by
// CloseShapeFiles with the final lengths and ranges; before that its lengths and ranges are 0.
// Ranges start at +1.7e308 / -1.7e308, so a set without records keeps them; plain records widen
// Z by 0; M ranges stay (0, 0). The .shp and .shx bytes are kept in memory and reach the disk
// through the atomic-replace helper (at CloseShapeFiles, or at destruction for a set never
// closed), the .dbf through the dBase writer at destruction, the .prj as ESRI WKT from PROJ.
//
// Names: the folder part of the file name is kept as given, the file name part is lower-cased
// and its extension replaced. Values the dBase writer refuses leave their column blank and are
// logged as a warning naming the field and the record. Main thread only.

#include "core/DbfFile.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/DbVariant.h"
#include "platform/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TShapeType { shpPoint, shpPolyline, shpPolygon, shpPointZ, shpPolylineZ, shpPolygonZ, shpNone };

// The shape type code of the file header (0 for shpNone).
std::int32_t Shape_Type_Code(TShapeType Type);

// The attribute values of one record, one per field of the field list, in list order.
using TValues = std::vector<TVariant>;

struct TShapeDbfField {
    bool Active = true;
    std::string Name;
    char DataType = 'C';
    std::int32_t Length = 0;
    std::int32_t Decimals = 0;
};

class TShapeDbfHeader {
public:
    // Name cut to 10 characters; 'D' forced to length 8, 'L' to length 1.
    void AddFieldRecord(bool Active, const std::string& Name, char DataType, std::int32_t Length,
                        std::int32_t Decimals);
    int RecordCount() const { return static_cast<int>(fFields.size()); }
    // False (outputs untouched) for an index outside the list.
    bool GetFieldRecord(int Index, bool& Active, std::string& Name, char& DataType, std::int32_t& Length,
                        std::int32_t& Decimals) const;
    bool FieldActivated(int Index) const;

private:
    std::vector<TShapeDbfField> fFields;
};

// The 100-byte main header in memory (written out field by field in the file's byte orders).
struct TShapeMainHeader {
    std::int32_t FileCode = 9994;
    std::int32_t FileLength = 0;   // 16-bit words
    std::int32_t Version = 1000;
    std::int32_t ShapeType = 0;
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0, Zmin = 0, Zmax = 0, Mmin = 0, Mmax = 0;
};

class TShapeFile {
public:
    // Deletes the four files of the set when present, checks the .shp and .shx names (raising
    // Exception "Unable to save SHP output file because ..." for a blank name or a missing
    // folder), defines the active fields and takes the projection of the project's output
    // coordinate system.
    TShapeFile(const std::string& Filename, TShapeDbfHeader* Fields);
    // Writes the .dbf (and the .shp and .shx when CloseShapeFiles was not called).
    ~TShapeFile();
    TShapeFile(const TShapeFile&) = delete;
    TShapeFile& operator=(const TShapeFile&) = delete;

    // Once, before any record: the shape type and both headers.
    void CreateShapeAndIndexHeader(TShapeType AShapeType);
    void WritePoint(double X, double Y, const TValues& DbfData);
    void WritePointZ(double X, double Y, double Z, double M, const TValues& DbfData);
    // Shape 3 (PolyLine) or 5 (Polygon); the first PCnt points.
    void WritePolyShape(std::int32_t Shape, const xy_type* Points, std::int32_t PCnt, const TValues& DbfData);
    void WritePolyShape(std::int32_t Shape, const TXYArray& Points, std::int32_t PCnt, const TValues& DbfData)
    {
        WritePolyShape(Shape, Points.data(), PCnt, DbfData);
    }
    // Shape 13 (PolyLineZ) or 15 (PolygonZ); Z holds one value per point; M values are 0.
    void WritePolyZShape(std::int32_t Shape, const xy_type* Points, const double* Z, std::int32_t PCnt,
                         const TValues& DbfData);
    void WritePolyZShape(std::int32_t Shape, const TXYArray& Points, const std::vector<double>& Z, std::int32_t PCnt,
                         const TValues& DbfData)
    {
        WritePolyZShape(Shape, Points.data(), Z.data(), PCnt, DbfData);
    }
    // PJ_Params from a coordinate-system record; empty when it has no PROJ definition.
    void Set_PJ_Str(const TUnitz& Unitz);
    // Final headers into .shp and .shx, both written; the .prj from PJ_Params.
    void CloseShapeFiles();

    // The set's name without extension: FPath + FName.
    std::string Base_Name() const { return FPath + FName; }

    std::unique_ptr<TDbfWriter> DbfWriter;
    TMemoryStream Shp;
    TMemoryStream IndexFile;
    TShapeMainHeader ShapeHeader;
    std::string FName;
    std::string FPath;
    TShapeDbfHeader* FieldList = nullptr;
    std::int32_t RecNum = 0;
    std::string PJ_Params;
    TShapeType ShapeType = shpNone;

private:
    void Begin_Record(std::int32_t ContentBytes, const TValues& DbfData);
    void Write_Attributes(const TValues& DbfData);
    void Widen_Header(double x0, double y0, double x1, double y1, double z0, double z1);
    void Write_Poly(std::int32_t Shape, const xy_type* Points, const double* Z, std::int32_t PCnt,
                    const TValues& DbfData);
    void Save_Main_Files();

    bool fHeaders = false;
    bool fClosed = false;
};

// The attribute fields of the program's diagram and fault shapefiles: LAYER (C 80), TEXT (C 255,
// the dBase writer keeps 254) and VALUE (N 20.6), all active.
std::unique_ptr<TShapeDbfHeader> Layer_Text_Value_Fields();

// The 100 bytes of a main header as the file holds them.
std::string Shape_Header_Bytes(const TShapeMainHeader& Header);
