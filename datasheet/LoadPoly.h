#pragma once
// Point and polygon streams. xy_object is a memory stream of 16-byte records (X then Y as
// doubles) with running extents, filled from a tab-separated text file, a datasheet file, a
// datasheet, a point set or the project's Section table (the profile line), and written back to
// a text file or that table. PolyStream_Object reads the same records as a closed polygon (the
// ring closes from the last vertex to the first) and answers point-in-polygon, segment
// crossings, clipping and area.
//
// Text files hold one point per line, X and Y separated by a tab, in the invariant number
// format ('.' decimals) both ways; a line without two numbers (a header, a lone number) adds
// nothing. Extents start empty (+1e27, -1e27) and null values (beyond +-9.99999e26) never widen
// them. Loaded polygons have every vertex scaled by 1.00000000001 (a fixed factor, so results
// never differ between runs) to keep test points off exact vertices. Main thread only for the
// loaders (progress log, database); the geometric queries read the stream only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "platform/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
struct TParticles;

class xy_object : public TMemoryStream {
public:
    xy_object();
    ~xy_object() override = default;

    // Empties the stream and rewinds it; the extents stay.
    void DoClear();
    // One record at the current position (the end while points are added).
    void Add_Point(double X, double Y);
    void Add_Point(const xy_type& P) { Add_Point(P.X, P.Y); }
    // The next record into Point.
    virtual void Load_Point();
    // False (nothing read) when fewer than 16 bytes remain.
    bool GetNextPoint(xy_type& P);
    virtual void ResetStream();
    // Every record in stream order.
    TXYArray Points() const;

    // A bare name lies in the project folder; a missing file loads nothing, silently.
    virtual void Load_From_File(const std::string& File_Name);
    // X and Y of datasheet columns 2 and 3 in the project's output XY units; false (the missing
    // file silently, an empty one with "Unable to load particles from <name>") without a point.
    bool Load_From_Vndat_File(const std::string& File_Name);
    // The XY columns named by Root X_Key and Root Y_Key of the sheet; the row processor's answer.
    bool Load_From_Datasheet(TSuperGrid* DataGrid, const std::string& Root, const std::string& X_Key,
                             const std::string& Y_Key);
    // The project's Section table in SectionId order. Database errors raise.
    virtual void Load_From_Db();
    // (X3, Y3) of the first Population points.
    virtual void Load_From_Particles(const TParticles& Particles);
    // Replaces the Section table's rows by the points. Database errors raise.
    virtual void Save_To_Db();
    // "X<TAB>Y" with six decimals and '.', CR LF, the file replaced whole.
    virtual void Save_To_File(const std::string& File_Name);

    double X_min = 1e27, X_max = -1e27, Y_min = 1e27, Y_max = -1e27;
    xy_type Point{0, 0};
    std::int32_t Total_Points = 0;
    std::int32_t rec_size = 16;
};

class PolyStream_Object : public xy_object {
public:
    // Every vertex times 1.00000000001, in place.
    void Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
    // The extents of the Total_Points vertices, from empty.
    void Compute_Dimensions_Of_Bounding_Rectangle();

    void Load_From_File(const std::string& File_Name) override;
    void Load_From_Particles(const TParticles& Particles) override;
    // The project polygon table of that name ("X", "Y" in table order); an empty name does
    // nothing; a table that cannot be opened is reported and leaves the stream as it was.
    void Load_From_DB(const std::string& polygon_name);

    // Majority of three rays from the point (at least two odd crossing counts); a point beyond
    // the vertices' bounding rectangle is outside. The stored extents are not changed.
    bool Inside(double X_Point, double Y_Point);
    // The crossing with the first edge in vertex order that meets the segment.
    bool Intersection(double X1, double Y1, double X2, double Y2, double& X, double& Y);
    // Every point where the segment meets the ring, once each, in order from (X1, Y1); empty for
    // a segment shorter than 1e-7.
    std::vector<xy_type> All_Intersections(double X1, double Y1, double X2, double Y2);
    // Shoelace area of the Total_Points vertices (absolute).
    double Area();
    // The part of the segment inside the polygon: an inside end stays, an outside end moves to
    // the crossing that bounds the inside piece; a segment with both ends outside keeps its first
    // piece inside the polygon. False when no part lies inside.
    bool Clip_Line(double& X1, double& Y1, double& X2, double& Y2);

private:
    void Count_Records();
};

// Fills an xy_object from the XY column pair that Root X_Key and Root Y_Key name.
class TPolygon_Datasheet_Loader : public TDataGator {
public:
    TPolygon_Datasheet_Loader(TSuperGrid* Grid, xy_object* Polygon, std::string Root, std::string X_Key,
                              std::string Y_Key);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    xy_object* Polygon = nullptr;
    std::string Root, X_Key, Y_Key;
};
