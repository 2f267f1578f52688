#pragma once
// A Google Earth document read element by element: a KML file, the first .kml entry of a KMZ
// archive, or KML text from the clipboard. The walk finds placemarks, schemas and styles at any
// depth, fills the current-record fields and calls the virtual handlers; subclasses override a
// handler, call the base first and then use the record. Coordinates arrive converted from
// longitude, latitude and metres into Unitz.
//
// Only the subset Google Earth writes for placemarks with points, paths and polygons is read;
// anything else is skipped (and listed in Messages when Save_Messages is on). Main thread only.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

// Altitude mode codes.
enum : int { KML_Clamp_To_Ground = 0, KML_Relative_To_Ground = 1, KML_Absolute = 2 };

struct LookAt_Type {
    bool Defined = false;
    double Longitude = 0, Latitude = 0, Altitude = 0, Range = 0, Tilt = 0, Heading = 0;
    int AltitudeMode = 0, gx_AltitudeMode = 0;
};

struct Icon_Type {
    bool Defined = false;
    std::string Href;
};

struct IconStyle_type {
    bool Defined = false;
    std::string Color;
    double Scale = 1;
    Icon_Type Icon;
    bool Hotspot = false;
};

struct LabelStyle_Type {
    bool Defined = false;
    std::string Color;
    double Scale = 0;
};

struct LineStyle_Type {
    bool Defined = false;
    std::string Color;
    double Width = 1;
};

struct PolyStyle_Type {
    bool Defined = false;
    std::string Color;
};

struct BalloonStyle_Type {
    bool Defined = false;
};

struct ListStyle_Type {
    bool Defined = false;
};

struct Style_Type {
    std::string Id;
    IconStyle_type IconStyle;
    LabelStyle_Type LabelStyle;
    LineStyle_Type LineStyle;
    PolyStyle_Type PolyStyle;
    BalloonStyle_Type BalloonStyle;
    ListStyle_Type ListStyle;
};

struct Placemark_Type {
    std::string Name;
    std::string Description;
    LookAt_Type LookAt;
    std::string StyleUrl;
    bool Style_Defined = false;
    Style_Type Style;
};

struct Point_Type {
    std::string Id;
    bool Extrude = false;
    int AltitudeMode = 0;
    xyz_type Tuple{0, 0, 0};
};

struct LineString_type {
    bool Extrude = false, Tessellate = false;
    int AltitudeMode = 0;
};

struct Polygon_Type {
    bool Extrude = false, Tessellate = false;
    int AltitudeMode = 0;
};

struct Schema_Data_Type {
    std::string schemaURL;
};

struct Simple_Data_Type {
    std::string name;
    std::string text;
};

struct Schema_Field_Entry {
    std::string Schema_Name, Schema_Id, Field_Type, Field_Name, Display_Name;
    int Column = 0;
};

class TKLM_Reader {
public:
    TKLM_Reader();
    virtual ~TKLM_Reader();
    TKLM_Reader(const TKLM_Reader&) = delete;
    TKLM_Reader& operator=(const TKLM_Reader&) = delete;

    // Reads and walks the document once. False, with the error in the run log, when the
    // clipboard holds no text or the document does not load; no handler is called then.
    virtual bool Process_File();

    bool import_from_clipboard = false;
    // The KML or KMZ file; after reading a KMZ it names the entry read ("file.kmz/doc.kml").
    std::string input_file_name;
    // The target system: XY units receive the converted longitudes and latitudes, Z units the
    // converted altitudes.
    TUnitz Unitz;
    bool save_messages = false;
    // The unrecognised-element lines, each followed by an empty line, while save_messages is on.
    std::vector<std::string> message_file;

    std::vector<Schema_Field_Entry> schema_table;
    int schema_counter() const { return static_cast<int>(schema_table.size()); }
    int style_counter() const { return static_cast<int>(style_table.size()); }

    Placemark_Type Placemark;
    Schema_Data_Type schema_data;
    Simple_Data_Type simple_data;
    Style_Type Style;
    Point_Type Point;
    LineString_type LineString;
    Polygon_Type Polygon;
    // The last line string or outer ring, converted.
    std::vector<xyz_type> Particles;
    bool MultiGeometry_Mode = false;
    int MultiGeometry_Counter = 0;
    int MultiGeometry_Nodes = 0;

protected:
    virtual void Process_Schema(const pugi::xml_node& Node);
    virtual void Process_Schema_Data(const pugi::xml_node& Node);
    virtual void Process_Simple_Data(const pugi::xml_node& Node);
    virtual void Process_Placemark(const pugi::xml_node& Node);
    virtual void Process_Point(const pugi::xml_node& Node);
    virtual void Process_LineString(const pugi::xml_node& Node);
    virtual void Process_MultiGeometry(const pugi::xml_node& Node);
    virtual void Process_Polygon(const pugi::xml_node& Node);
    virtual void Process_Style(const pugi::xml_node& Node);

    void Report_Unrecognized(const std::string& Name, const std::string& Routine);
    bool Read_Boolean(const pugi::xml_node& Node);
    double Read_Number(const pugi::xml_node& Node);
    std::string Process_Text(const pugi::xml_node& Node);
    int Process_AltitudeMode(const pugi::xml_node& Node);
    void Process_Coordinates(const pugi::xml_node& Node);
    void Process_Point_Coordinates(const pugi::xml_node& Node);
    void Convert_Coordinates(double& x, double& y, double& z);

private:
    void Walk_Node(const pugi::xml_node& Node);
    void Process_ExtendedData(const pugi::xml_node& Node);
    LookAt_Type Process_LookAt(const pugi::xml_node& Node);
    void Process_IconStyle(const pugi::xml_node& Node);
    void Process_Icon(const pugi::xml_node& Node);
    void Process_LabelStyle(const pugi::xml_node& Node);
    void Process_LineStyle(const pugi::xml_node& Node);
    void Process_PolyStyle(const pugi::xml_node& Node);
    void Process_ListStyle(const pugi::xml_node& Node);
    void Process_StyleMap(const pugi::xml_node& Node);
    void Process_OuterBoundaryIs(const pugi::xml_node& Node);
    void Process_LinearRing(const pugi::xml_node& Node);
    bool Load_Document_Text(std::string& Text);

    std::vector<Style_Type> style_table;
    struct TConverter;
    TConverter* converter = nullptr;
};

// Deletes the first "<B>" and "</B>" and turns the first "<BR>" into a blank, pass after pass,
// until none is left (upper case only).
std::string Strip_Bold_And_Breaks(std::string Text);
// The text of the first entry of a KMZ archive whose own name ends in ".kml" (any case); false
// with the reason in Error when the archive cannot be read or holds no such entry.
bool Read_KMZ_KML_Entry(const std::string& Archive, std::string& Entry_Name, std::string& Text, std::string& Error);
