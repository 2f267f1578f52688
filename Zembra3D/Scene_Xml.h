#pragma once
// The recurring elements of the 3D scene file (".Vn3D", root "ZB3D"), written under a parent
// element and read back: numbers, booleans, colours, colour schemes and value ranges, styles,
// points and shapes, pixel rectangles, cutouts, fonts, models, lithology lists, legend entries
// and referenced file names. Every scene item and the scene writer (Zb3D_Object) build their
// elements with these, so the texts here are the file format at element level.
//
// Text forms: reals invariant, up to 15 significant digits, fixed from 0.00001 up to 15 integer
// digits, else "1E27", "-1E27", "1E-6"; booleans "true"/"false", read true for "true" in any
// case or a text beginning with 1, t or y (lower case). Colours are 0x00BBGGRR values. Number text that does
// not convert (empty text included) raises EConvertError; readers never catch it. Readers that
// walk children or attributes compare names without case; those that ask for one attribute or
// child by name match it exactly. Unknown children and attributes are ignored.
//
// Axes: the file holds world points (X east, Y north, Z up); "GL" helpers take view vectors
// (X east, Y up, Z north) and swap Y and Z on the way out and in. Stateless, except the
// per-thread Keep_Native_Scene_Paths flag of the file-name family.

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "core/Vector3.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

// ---- enumerations whose value names are the file's vocabulary

enum TColorType {
    gcSolid, gcCold2Hot, gcHot2Cold, gcColorTable, gcLithTable, gcStratTable, gcZerezIviriTable, gcLithology,
    gcStratigraphy, gcZerezIviriigraphy, gcWellConstruction, gcContinuous, gcAquifer, gcMinMax, gcMinMidMax,
    gcLogical
};
enum TCapStyle { csSolid, csContoured, csNone };
enum TDrawStyle { dsWireFrame, dsSolid, dsHidden };
enum TFillType { ftWire, ftSolid, ftPoints, ftHidden };
enum TModelType { mtWireFrame, mtXYZPlanes, mtPoints, mtNone, mtVoxels };
enum TSliceType { stHorz, stNorth, stEast, stOblique };
enum TlPosition { lpUpLeft, lpUpCenter, lpUpRight, lpMidLeft, lpMidCenter, lpMidRight, lpLowLeft, lpLowcenter,
                  lpLowRight };
// The legend tables of a scene, in the order they are written.
enum TLegendType { ltLithology, ltStratigraphy, ltZerezIviriigraphy, ltWellConstruction, ltAquifer, ltBitmap };

std::string Color_Type_Name(TColorType t);

// ---- records read or written as a whole

struct TCutout {
    std::uint8_t Quadrant = 0, Level = 0;
    std::int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
};

struct TTextRec {
    TVector3 Position{};
    float Scaler = 0, Azimuth = 0, Angle = 0;
    T3DColor Color{};
};

struct TSphereRec {
    T3DColor Color{};
    TVector3 XYZ{};
    double HorzRadius = 0, VertRadius = 0;
};

struct TSectionRec {
    T3DColor Color{};
    TVector3 Top{}, Base{};
    double Value1 = 0, Value2 = 0, Radius = 0;
    std::string BmpFn;
};

struct TLith {
    std::string Name;
    double GValue = 0;
    double Density = 0;
    bool Enabled = false;
};

// One class of a colour scheme's table.
struct TColorEntry {
    double min = 0, max = 0;
    T3DColor Color{};
    bool Filtered = false, ShowLabel = false;
};

// Font flags, the stored form of a font style: bold 1, italic 4, underline 8, strike-out 16.
// A font style set: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
using TFontFlags = std::uint8_t;
using TFontStyleSet = std::uint8_t;

struct TPixelRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// ---- scalars, names and conversions

std::string XML_Float_Text(double value);
void XML_Write_Float(pugi::xml_node parent, const char* name, double value);
void XML_Write_Integer(pugi::xml_node parent, const char* name, std::int32_t value);
void XML_Write_Pen_Style(pugi::xml_node parent, std::int8_t pen_style);
double XML_Read_Float(pugi::xml_node node);
double XML_Read_Float_Range(pugi::xml_node node, double minimum, double maximum);
std::int32_t XML_Read_Integer(pugi::xml_node node);
std::uint8_t XML_Read_Byte(pugi::xml_node node);
std::string XML_Read_Attribute(pugi::xml_node node, const char* name);
bool XML_Read_Enabled(pugi::xml_node node);
// XML_Text_To_Bool is core's (core/Conversions.h). A scene's booleans read true for "true" in
// any case or a text whose first character is '1', 't' or 'y' as it stands ("T" and "Yes" are
// false).
bool Scene_Text_To_Bool(const std::string& text);
const char* Bool_To_XML_Text(bool flag);
std::string XML_Decode_Name(const std::string& text);
std::string Legend_Type_Name(TLegendType t);
TLegendType Legend_Type_From_Name(const std::string& name);
// "COORDINATES" 1 .. "VERT_EXAG" 7, anything else 0; case-sensitive.
int Scene_Section_Code(const std::string& name);
TFontFlags Font_Style_To_Flags(TFontStyleSet style);
TFontStyleSet Font_Flags_To_Style(TFontFlags flags);
// Element names compared without case.
bool XML_Name_Is(pugi::xml_node node, const char* name);

// ---- colours

void XML_Write_Color(pugi::xml_node parent, TColor color, const char* name = "COLOR");
TColor XML_Read_Color(pugi::xml_node node);
T3DColor XML_Read_3DColor(pugi::xml_node node);
void XML_Write_Mask_Color(pugi::xml_node parent, TColor color);
TColor XML_Read_Mask_Color(pugi::xml_node node);
void XML_Write_Color_Filter(pugi::xml_node parent, bool enabled, TColor color, std::int32_t range, bool inclusive);
bool XML_Read_Color_Filter(pugi::xml_node node, bool& inclusive, TColor& color, std::int32_t& range);

// ---- colour schemes and value ranges

// COLOR_SCHEME; for gcColorTable the classes come from table, or, without one, from the
// project's "MinMaxColor" table of that name. The result is the smallest class width
// (999999 for none; 0 for other schemes).
double XML_Write_Color_Scheme(pugi::xml_node parent, TColorType scheme, const std::string& table_name,
                              const T3DColor& fill, double min_value, double max_value, const T3DColor& min_color,
                              const T3DColor& mid_color, const T3DColor& max_color, double interval,
                              std::int32_t cycles, const std::vector<TColorEntry>* table);
// The scheme; table receives the COLOR_TABLE classes when the element has one.
TColorType XML_Read_Color_Scheme(pugi::xml_node node, std::string& file_name, T3DColor& fill, double& min_value,
                                 double& max_value, T3DColor& min_color, T3DColor& mid_color, T3DColor& max_color,
                                 double& interval, std::int32_t& cycles, std::vector<TColorEntry>& table);
void XML_Write_Min_Max_Interval(pugi::xml_node parent, double minimum, double maximum, double interval);
void XML_Read_Min_Max_Interval(pugi::xml_node node, double& minimum, double& maximum, double& interval);
void XML_Write_Filter(pugi::xml_node parent, bool enabled, double minimum, double maximum);
bool XML_Read_Filter(pugi::xml_node node, double& minimum, double& maximum);

// ---- styles

void XML_Write_Fill_Type(pugi::xml_node parent, TFillType fill, double point_size, double line_width);
void XML_Write_Fill_Style(pugi::xml_node parent, int fill_style, double point_size, double line_width);
TFillType XML_Read_Fill_Type(pugi::xml_node node, double& point_size, double& line_width);
void XML_Write_Draw_Type(pugi::xml_node parent, TDrawStyle style, double line_width);
TDrawStyle XML_Read_Draw_Type(pugi::xml_node node, double& line_width);
void XML_Write_Model_Type(pugi::xml_node parent, TModelType model, double point_size, double line_width);
TModelType XML_Read_Model_Type(pugi::xml_node node, double& point_size, double& line_width);
void XML_Write_Cap_Scheme(pugi::xml_node parent, TCapStyle style, double value);
TCapStyle XML_Read_Cap_Scheme(pugi::xml_node node, double& value);
void XML_Write_Slice_Orientation(pugi::xml_node parent, TSliceType slice, std::int32_t slice_index);
TSliceType XML_Read_Slice_Orientation(pugi::xml_node node, std::int32_t& slice_index);
// Sets the attribute POSITION on the element itself.
void XML_Write_Label_Position(pugi::xml_node element, int position);
// No node: lpUpLeft; an unknown name lpLowRight.
TlPosition XML_Read_Label_Position(pugi::xml_attribute attribute);
TlPosition XML_Read_Label_Position(pugi::xml_node element);
TlPosition Label_Position_From_Name(const std::string& name);

// ---- points, rectangles and shapes

void XML_Write_Vertex(pugi::xml_node parent, const xyz_type& point);
void XML_Write_GL_Vertex(pugi::xml_node parent, const TVector3& v);
bool XML_Read_Vertex(pugi::xml_node node, TVector3& v);
void XML_Write_Rectangle(pugi::xml_node parent, const TVector3 (&corners)[4]);
bool XML_Read_Rectangle(pugi::xml_node node, TVector3 (&corners)[4]);
void XML_Write_Corners(pugi::xml_node parent, const TVector3& a, const TVector3& b);
void XML_Write_Cone(pugi::xml_node parent, TColor color, const TVector3& base, const TVector3& top);
void XML_Write_Cylinder(pugi::xml_node parent, TColor color, const TVector3& top, const TVector3& base, double radius,
                        const std::string& bitmap_name);
bool XML_Read_Cylinder(pugi::xml_node node, TSectionRec& rec);
void XML_Write_Disk(pugi::xml_node parent, const TVector3& centre, double azimuth, double plunge, TColor color,
                    double radius, double thickness);
void XML_Write_Sphere(pugi::xml_node parent, TColor color, const TVector3& centre, double radius,
                      double second_radius, bool oblate);
bool XML_Read_Sphere(pugi::xml_node node, TSphereRec& rec);
void XML_Write_Text_Item(pugi::xml_node parent, const TTextRec& rec, const std::string& caption);
std::string XML_Read_Text_Item(pugi::xml_node node, TTextRec& rec);
void XML_Write_Text_Data(pugi::xml_node parent, const std::string& caption, const TTextRec& first,
                         const TTextRec* second);
void XML_Write_Pixels(pugi::xml_node parent, const TPixelRect& r);
TPixelRect XML_Read_Pixels(pugi::xml_node node);
void XML_Write_Cutout(pugi::xml_node element, const TCutout& c);
// Raises "Invalid cutout parameters" when a lower bound exceeds its upper one (a missing bound
// included); the record then holds the sentinel bounds.
void XML_Read_Cutout(pugi::xml_node element, TCutout& c);

// ---- fonts

// FONT (NAME, SIZE, COLOR) and its sibling FONT_STYLE.
void XML_Write_Font(pugi::xml_node parent, const std::string& name, std::int32_t size, TColor color,
                    TFontFlags flags);
void XML_Read_Font(pugi::xml_node node, std::string& name, std::int32_t& size, TColor& color, TFontFlags& flags);
TFontFlags XML_Read_Font_Style(pugi::xml_node node);

// ---- models, lithology lists and legend entries

void XML_Write_Model(pugi::xml_node parent, double x, std::int32_t x_nodes, double x_spacing, double y,
                     std::int32_t y_nodes, double y_spacing, double z, std::int32_t z_nodes, double z_spacing,
                     const std::vector<std::string>* data);
void XML_Write_Model_Step(pugi::xml_node parent, const std::string& model_name, std::int32_t steps);
bool XML_Read_Model_Step(pugi::xml_node node, std::string& model_name, std::int32_t& steps);
void XML_Write_Lith(pugi::xml_node parent, const std::vector<TLith>& liths);
std::size_t XML_Read_Lith(pugi::xml_node node, std::vector<TLith>& liths);
bool XML_Read_Legend_Entry(pugi::xml_node node, std::string& name, bool& shown, TColor& color, double& value);

// ---- referenced file names

// The document as scene file text: a reader turns a raw CR LF into LF, so every CR (the
// Base64 line ends) is written as a character reference.
std::string Scene_Document_Text(const pugi::xml_document& doc, const char* indent, unsigned int flags);

// Whether writers keep full paths; per thread, false unless set.
bool Keep_Native_Scene_Paths();
void Set_Keep_Native_Scene_Paths(bool keep);
// The file-name part, or the whole name with the flag set.
std::string Scene_File_Reference(const std::string& file_name);
// Relative to the folder of base_path ("../" per level up); "EMBED" and, with the flag set,
// every name unchanged.
std::string Scene_File_Relative_Name(const std::string& base_path, const std::string& file_name);
// Trims the texts of FILENAME, BITMAP_NAME, BMP_NAME, GRID_NAME, MODEL_NAME, TOP_NAME and
// BASE_NAME under the element (depth first), and the MNAME of each MODEL_STEP, and puts the
// scene folder before every relative one; empty, "EMBED" and absolute names stay.
void Resolve_Scene_File_Names(pugi::xml_node element, const std::string& scene_folder);

// ---- coordinates

struct TUnitz;
// The coordinate-system child of COORDINATES for the units (none for units without one).
void XML_Write_Coordinate_System(pugi::xml_node Coordinates, const TUnitz& Coords);
