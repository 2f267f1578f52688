#pragma once
// A geologic map kept in a workbook (GEOMAP EXCEL_FILE): sheet 1 numbered vertices (ID, X, Y),
// sheet 2 polygons (name, lithology G, Z-Min, Z-Max, comma-separated vertex IDs), each with a
// header row. Command 875 fills a solid with the polygons' G values; 888 draws the polygons in
// their lithology styles, and optionally the vertices, on a map. Workbooks are read through
// GDAL/OGR's XLSX driver.
//
// A polygon whose G matches no lithology type is drawn in the default style on layer "" with
// a warning; it never takes the style of the polygon before it.

#include <string>
#include <vector>

class Zb2D_Object;

class TGeoMap {
public:
    struct TVertex_Record {
        int ID = 0;
        double X = 0, Y = 0;
    };
    struct TPolygon_Record {
        std::string Name;
        double G = 0, Z_Min = 0, Z_Max = 0;
        std::vector<int> Vertex_Array;
    };

    std::vector<TVertex_Record> Vertices;
    std::vector<TPolygon_Record> Polygons;
    Zb2D_Object* Zb2D = nullptr;

    bool Process(int Operation_Type);
    bool Read_GeoMap_Workbook();
    bool Build_GeoMap_Solid();
    bool Plot_GeoMap_Polygons();
    bool Plot_GeoMap_Points();
};
