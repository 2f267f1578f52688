#pragma once
// Commands 207-213: placemarks of a KML or KMZ document, or of KML copied out of Google Earth,
// become rows of the current datasheet: points, path or polygon vertices, polygon corners,
// line segments, or one datasheet file per path or polygon with an index row. The rows replace
// the datasheet's contents; the output-datasheet step saves it or leaves it untitled.

#include "compilers/googleearth/GE_Reader.h"

#include <string>

class TSuperGrid;

class TKLM_Extract : public TKLM_Reader {
public:
    TKLM_Extract();
    bool Process_File() override;

    TSuperGrid* SuperGrid = nullptr;  // not owned
    bool import_names = false, import_descriptions = false, import_schema_based_fields = false;
    bool import_points = false, import_polyline = false, import_polylines = false;
    std::string polyline_xyz_file_prefix = "Polyline_";
    bool import_polygon = false, import_polygons = false;
    std::string polygon_xyz_file_prefix = "Polygon_";
    bool import_polygon_corners = false, import_lineations = false;
    // Where the separate path and polygon datasheets go; the project folder by default.
    std::string Vertex_File_Folder;
    // False once a row or a separate datasheet could not be written.
    bool Succeeded = true;

protected:
    void Process_Schema(const pugi::xml_node& Node) override;
    void Process_Point(const pugi::xml_node& Node) override;
    void Process_LineString(const pugi::xml_node& Node) override;
    void Process_Polygon(const pugi::xml_node& Node) override;

private:
    void Save_XY(int row_num, int x_col, double x, int y_col, double y);
    void Save_XYZ(int row_num, int x_col, double x, int y_col, double y, int z_col, double z);
    void Next_Row();
    void Save_Names();
    // One separate datasheet of the vertices and the index row naming it.
    void Save_Vertex_File(const std::string& Prefix);

    int name_column = 0, description_column = 0, file_column = 0;
    int x1_column = 0, y1_column = 0, z1_column = 0, x2_column = 0, y2_column = 0;
    int x3_column = 0, y3_column = 0, x4_column = 0, y4_column = 0, schema_column = 0;
    int next_schema_column = 0;
    int row = 0;
    int xyz_file_counter = 1;
    int xy_decimals = 2, z_decimals = 2;
};

// The executor's entry for 207-213 on the current datasheet; false when nothing was read or
// a file could not be written.
bool Run_KML_Extract(int Command, TSuperGrid& SuperGrid);
// The vertex datasheet's name: the prefix without folders, the counter in five digits, ".VnDat".
std::string KML_Vertex_File_Name(const std::string& Prefix, int Counter);
