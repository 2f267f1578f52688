/*
 * Converts the viewer's values to and from the elements of a scene document held in pugixml nodes.
 * A writer appends an element to the parent it is given, and a reader takes a node, matches
 * element names without regard to case and falls back to a fixed choice for an unknown enum name.
 * Many readers change an output argument only when its element is present, so callers set their
 * defaults first. Points swap Y and Z on the way out and back, since the viewer's axes differ from
 * the document's. File names are shortened for writing and made full again by a walk over a loaded
 * tree, and a per-thread switch turns the shortening off.
 */
#include "Zembra3D/Scene_Xml.h"

#include "Zembra3D/GL_Capabilities.h"

#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "platform/Exceptions.h"
#include "symbols/ColorFill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <filesystem>
#include <strings.h>

namespace {

// The enum value is the index here: Color_Type_Name looks a name up by value and
// XML_Read_Color_Scheme casts the found index back. The order must follow TColorType, or schemes
// are written and read under the wrong names. The name tables below depend on their enums in the
// same way.
const char* const Color_Type_Names[] = {
    "gcSolid",        "gcCold2Hot",          "gcHot2Cold",         "gcColorTable", "gcLithTable", "gcStratTable",
    "gcZerezIviriTable", "gcLithology",      "gcStratigraphy",     "gcZerezIviriigraphy", "gcWellConstruction",
    "gcContinuous",   "gcAquifer",           "gcMinMax",           "gcMinMidMax",  "gcLogical"};
const char* const Cap_Style_Names[] = {"csSolid", "csContoured", "csNone"};
const char* const Draw_Style_Names[] = {"dsWireFrame", "dsSolid", "dsHidden"};
const char* const Fill_Type_Names[] = {"ftWire", "ftSolid", "ftPoints", "ftHidden"};
const char* const Model_Type_Names[] = {"mtWireFrame", "mtXYZPlanes", "mtPoints", "mtNone", "mtVoxels"};
const char* const Slice_Type_Names[] = {"stHorz", "stNorth", "stEast", "stOblique"};
const char* const Label_Position_Names[] = {"lpUpLeft",    "lpUpCenter", "lpUpRight",   "lpMidLeft", "lpMidCenter",
                                            "lpMidRight",  "lpLowLeft",  "lpLowCenter", "lpLowRight"};
// Elements whose text is a file name. Resolve_Scene_File_Names rewrites only these, so an element
// left out of the list keeps its relative name after loading.
const char* const File_Name_Elements[] = {"FILENAME",   "BITMAP_NAME", "BMP_NAME", "GRID_NAME",
                                          "MODEL_NAME", "TOP_NAME",    "BASE_NAME"};

bool Same_Text(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The array comes in by reference so that N is taken from the table itself and the loop follows
// any change in its length. The result for an unknown name is -1, which lets each reader choose
// its own default.
template <std::size_t N>
int Name_Index(const std::string& text, const char* const (&names)[N])
{
    for (std::size_t k = 0; k < N; ++k)
        if (Same_Text(text, names[k])) return static_cast<int>(k);
    return -1;
}

std::string Node_Text(pugi::xml_node node) { return node.text().get(); }

// A missing attribute is converted as empty text, so it gives the same number as an attribute with
// nothing in it.
std::int32_t Attribute_Integer(pugi::xml_node node, const char* name)
{
    pugi::xml_attribute a = node.attribute(name);
    return Val_Text_To_Int(a ? a.value() : "");
}

// Appends without looking for an element of the same name, so two calls give two elements.
// Repeated COLOR and RADIUS elements rely on the same behaviour of append_child.
void Add_Text(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).text() = text.c_str();
}

// A negative colour has no channels to split, so it is written as 0, which is black.
std::uint32_t Color_Bits(TColor color) { return color < 0 ? 0u : static_cast<std::uint32_t>(color); }

// Red sits in the lowest byte and blue in the third. For 0xFF8040 this writes Red 64, Green 128
// and Blue 255.
void Set_Channels(pugi::xml_node e, std::uint32_t u)
{
    e.append_attribute("Red") = u & 0xFF;
    e.append_attribute("Green") = (u >> 8) & 0xFF;
    e.append_attribute("Blue") = (u >> 16) & 0xFF;
}

// One switch for each thread, so a thread that keeps full paths does not change what another one
// writes. It stays as set until Set_Keep_Native_Scene_Paths is called again, so a caller that
// turns it on for one document has to turn it off afterwards.
thread_local bool Keep_Paths = false;

}  // namespace

// The range is tested before the table is indexed, and a value outside the enum is written as
// gcSolid.
std::string Color_Type_Name(TColorType t)
{
    return t >= gcSolid && t <= gcLogical ? Color_Type_Names[t] : "gcSolid";
}

// ---------------------------------------------------------------- scalars

std::string XML_Float_Text(double v)
{
    // Zero and the non-finite values leave here because the logarithm below has no usable result
    // for them. Negative zero compares equal to 0 and so also gives "0".
    if (v == 0 || !std::isfinite(v)) return v == 0 ? "0" : (std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF"));
    char buf[64];
    const double a = std::fabs(v);
    // This range is written with plain decimals and anything smaller or larger with an exponent.
    // Both forms carry 15 significant digits, which a double holds without showing binary rounding
    // noise.
    if (a >= 1e-5 && a < 1e15) {
        // Counts the digits before the point: 1234.5 has a logarithm of about 3.09, so 4 digits,
        // which leaves 11 decimals. For 0.00123 the count is -2 and 17 decimals are printed,
        // because the zeros after the point are not significant.
        const int int_digits = static_cast<int>(std::floor(std::log10(a))) + 1;
        const int decimals = std::max(0, 15 - int_digits);
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        std::string s = buf;
        // Zeros are trimmed only behind a decimal point. 1e14 is printed with no decimals, and
        // trimming it would turn 100000000000000 into 1.
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            // A whole number such as 5 has by now shrunk to "5.", so the bare point goes too.
            if (s.back() == '.') s.pop_back();
        }
        return s;
    }
    // One digit before the point and 14 after it give the same 15 significant digits. The rest
    // removes padding: 1.5e20 is printed as 1.50000000000000E+20 and returned as 1.5E20.
    std::snprintf(buf, sizeof buf, "%.14E", v);
    std::string s = buf;
    const std::size_t e = s.find('E');
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    const bool neg = ex[0] == '-';
    // Steps over the sign and the leading zeros of the exponent but keeps at least its last digit.
    // For 2.5e-7 the exponent text "-07" becomes "7", and the minus is put back when the parts are
    // joined.
    std::size_t k = (ex[0] == '-' || ex[0] == '+') ? 1 : 0;
    while (k + 1 < ex.size() && ex[k] == '0') ++k;
    return mant + "E" + (neg ? "-" : "") + ex.substr(k);
}

void XML_Write_Float(pugi::xml_node parent, const char* name, double value)
{
    Add_Text(parent, name, XML_Float_Text(value));
}

void XML_Write_Integer(pugi::xml_node parent, const char* name, std::int32_t value)
{
    parent.append_child(name).text() = value;
}

// The signed byte is widened to an integer on the way to XML_Write_Integer, so it is written as a
// number and not as a character.
void XML_Write_Pen_Style(pugi::xml_node parent, std::int8_t pen_style)
{
    XML_Write_Integer(parent, "PEN_STYLE", pen_style);
}

double XML_Read_Float(pugi::xml_node node) { return Val_Text_To_Float(Node_Text(node)); }

// A value outside the range is moved to the nearer bound: with a range of 0 to 10, 12 gives 10 and
// -3 gives 0.
double XML_Read_Float_Range(pugi::xml_node node, double minimum, double maximum)
{
    const double v = XML_Read_Float(node);
    return v < minimum ? minimum : (v > maximum ? maximum : v);
}

std::int32_t XML_Read_Integer(pugi::xml_node node) { return Val_Text_To_Int(Node_Text(node)); }

// Keeps the low eight bits and does not clamp, so 256 reads as 0 and -1 as 255.
std::uint8_t XML_Read_Byte(pugi::xml_node node) { return static_cast<std::uint8_t>(XML_Read_Integer(node) & 0xFF); }

// pugixml hands back an empty string for a missing attribute, so the caller can't tell a missing
// one from an empty one.
std::string XML_Read_Attribute(pugi::xml_node node, const char* name) { return node.attribute(name).value(); }

// The whole word "true" matches in any case; after that only the first character counts, in lower
// case, so "1" and "yes" are true. Empty text is false, and a missing attribute therefore reads as
// false wherever this is used.
bool Scene_Text_To_Bool(const std::string& text)
{
    if (Same_Text(text, "true")) return true;
    return !text.empty() && (text[0] == '1' || text[0] == 't' || text[0] == 'y');
}

bool XML_Read_Enabled(pugi::xml_node node) { return Scene_Text_To_Bool(node.attribute("Enabled").value()); }

const char* Bool_To_XML_Text(bool flag) { return flag ? "true" : "false"; }

std::string XML_Decode_Name(const std::string& text)
{
    std::string s = text;
    // The search goes on one place after the slash just put in, so replaced text isn't scanned
    // again. "A&fs;B" becomes "A/B".
    for (std::size_t k = 0; (k = s.find("&fs;", k)) != std::string::npos; ++k) s.replace(k, 4, "/");
    return s;
}

// These spellings are what Legend_Type_From_Name matches, so a change here needs the same change
// there. A type without a name gives empty text.
std::string Legend_Type_Name(TLegendType t)
{
    switch (t) {
    case ltLithology: return "Lithology";
    case ltStratigraphy: return "Stratigraphy";
    case ltZerezIviriigraphy: return "Hydro-Stratigraphy";
    case ltWellConstruction: return "Well-Construction";
    case ltAquifer: return "Aquifer";
    default: return "";
    }
}

// Has no failure result: any text that isn't one of the four names tested, empty text included,
// comes back as ltAquifer.
TLegendType Legend_Type_From_Name(const std::string& name)
{
    if (Same_Text(name, "Lithology")) return ltLithology;
    if (Same_Text(name, "Stratigraphy")) return ltStratigraphy;
    if (Same_Text(name, "Hydro-Stratigraphy")) return ltZerezIviriigraphy;
    if (Same_Text(name, "Well-Construction")) return ltWellConstruction;
    return ltAquifer;
}

// The code is the position in the list plus one, so COORDINATES is 1, VERT_EXAG is 7 and 0 means
// an unknown section. The comparison is exact about case, unlike XML_Name_Is.
int Scene_Section_Code(const std::string& name)
{
    static const char* const names[] = {"COORDINATES", "REFERENCE", "TABLES", "LEGENDS",
                                        "BOOKMARKS",   "GROUP",     "VERT_EXAG"};
    // The bound is the length of the list above and has to change with it.
    for (int k = 0; k < 7; ++k)
        if (name == names[k]) return k + 1;
    return 0;
}

// The style set uses the values 1, 2, 4 and 8 for bold, italic, underline and strikeout, while the
// flags use 1, 4, 8 and 16 and leave 2 out. Bold stays in place and the others move up one bit:
// style 5, bold and underline, becomes 9.
TFontFlags Font_Style_To_Flags(TFontStyleSet style)
{
    return static_cast<TFontFlags>((style & 1) | ((style & 2) ? 4 : 0) | ((style & 4) ? 8 : 0) |
                                   ((style & 8) ? 16 : 0));
}

// Undoes Font_Style_To_Flags, so 9 becomes 5 again. A flag with the value 2 has no counterpart in
// the style set and is dropped.
TFontStyleSet Font_Flags_To_Style(TFontFlags flags)
{
    return static_cast<TFontStyleSet>((flags & 1) | ((flags & 4) ? 2 : 0) | ((flags & 8) ? 4 : 0) |
                                      ((flags & 16) ? 8 : 0));
}

// An empty node has an empty name in pugixml, so it matches no real element name and needs no test
// of its own.
bool XML_Name_Is(pugi::xml_node node, const char* name) { return strcasecmp(node.name(), name) == 0; }

// ---------------------------------------------------------------- colours

void XML_Write_Color(pugi::xml_node parent, TColor color, const char* name)
{
    Set_Channels(parent.append_child(name), Color_Bits(color));
}

// Each channel is cut to one byte before packing so that a large number can't spill into the next
// channel: Green 300 counts as 44. The packing is the one Set_Channels takes apart, with red
// lowest.
TColor XML_Read_Color(pugi::xml_node node)
{
    const std::int32_t r = Attribute_Integer(node, "Red") & 0xFF;
    const std::int32_t g = Attribute_Integer(node, "Green") & 0xFF;
    const std::int32_t b = Attribute_Integer(node, "Blue") & 0xFF;
    return r + 256 * g + 65536 * b;
}

T3DColor XML_Read_3DColor(pugi::xml_node node) { return Int_To_3DColor(XML_Read_Color(node)); }

// A negative colour means that there is no mask. That state is carried by Enabled, and the
// channels are then filled with white, which the reader ignores.
void XML_Write_Mask_Color(pugi::xml_node parent, TColor color)
{
    pugi::xml_node m = parent.append_child("MASK_COLOR");
    m.append_attribute("Enabled") = Bool_To_XML_Text(color >= 0);
    Set_Channels(m, color < 0 ? 0xFFFFFFu : static_cast<std::uint32_t>(color));
}

// Returns -1 for a disabled mask, the same mark the writer starts from. A missing Enabled also
// counts as disabled.
TColor XML_Read_Mask_Color(pugi::xml_node node)
{
    if (!XML_Read_Enabled(node)) return -1;
    auto channel = [&](const char* name) {
        pugi::xml_attribute a = node.attribute(name);
        // A missing channel counts as 255 here, so an enabled mask with no channels at all is
        // white.
        return (a ? Val_Text_To_Int(a.value()) : 255) & 0xFF;
    };
    const int r = channel("Red"), g = channel("Green"), b = channel("Blue");
    return r + 256 * g + 65536 * b;
}

void XML_Write_Color_Filter(pugi::xml_node parent, bool enabled, TColor color, std::int32_t range, bool inclusive)
{
    pugi::xml_node f = parent.append_child("COLOR_FILTER");
    f.append_attribute("Enabled") = Bool_To_XML_Text(enabled);
    f.append_attribute("Inclusive") = Bool_To_XML_Text(inclusive);
    f.append_attribute("Range") = range;
    XML_Write_Color(f, color);
}

// The return value tells whether the filter is on, but inclusive and range are set even when it is
// off, so the settings of a disabled filter survive a round trip.
bool XML_Read_Color_Filter(pugi::xml_node node, bool& inclusive, TColor& color, std::int32_t& range)
{
    const bool enabled = XML_Read_Enabled(node);
    inclusive = Scene_Text_To_Bool(node.attribute("Inclusive").value());
    range = Attribute_Integer(node, "Range");
    // Without a COLOR child the caller's colour stays as it was.
    if (pugi::xml_node c = node.child("COLOR")) color = XML_Read_Color(c);
    return enabled;
}

// ---------------------------------------------------------------- colour schemes

void XML_Write_Min_Max_Interval(pugi::xml_node parent, double minimum, double maximum, double interval)
{
    pugi::xml_node m = parent.append_child("MIN_MAX_INTERVAL");
    XML_Write_Float(m, "MINIMUM_VALUE", minimum);
    XML_Write_Float(m, "MAXIMUM_VALUE", maximum);
    // An interval of zero or less is left out, and XML_Read_Min_Max_Interval then leaves the
    // caller's interval alone.
    if (interval > 0) XML_Write_Float(m, "INTERVAL", interval);
}

// Changes only the values whose elements are present, so all three arguments need a sensible value
// before the call.
void XML_Read_Min_Max_Interval(pugi::xml_node node, double& minimum, double& maximum, double& interval)
{
    for (pugi::xml_node c : node.children()) {
        // Skips comments and loose text, which pugixml can hand over as children beside the
        // elements.
        if (c.type() != pugi::node_element) continue;
        if (XML_Name_Is(c, "MINIMUM_VALUE")) minimum = XML_Read_Float(c);
        else if (XML_Name_Is(c, "MAXIMUM_VALUE")) maximum = XML_Read_Float(c);
        else if (XML_Name_Is(c, "INTERVAL")) interval = XML_Read_Float(c);
    }
}

void XML_Write_Filter(pugi::xml_node parent, bool enabled, double minimum, double maximum)
{
    pugi::xml_node f = parent.append_child("FILTER");
    f.append_attribute("Enabled") = Bool_To_XML_Text(enabled);
    XML_Write_Float(f, "MINIMUM_VALUE", minimum);
    XML_Write_Float(f, "MAXIMUM_VALUE", maximum);
}

bool XML_Read_Filter(pugi::xml_node node, double& minimum, double& maximum)
{
    // An element with no content has no limits to offer, so it counts as off whatever its Enabled
    // attribute says, and the caller's limits stay.
    if (!node.first_child()) return false;
    // A filter has no interval, but the shared reader wants a place for one; whatever it finds
    // there is thrown away.
    double dropped = 0;
    XML_Read_Min_Max_Interval(node, minimum, maximum, dropped);
    return XML_Read_Enabled(node);
}

// Writes the scheme and, for gcColorTable, its classes. The result is 0 for any other scheme. For
// a table it is a class width: the smallest one of a table given in memory, or that of the first
// row when the rows come by name. It starts at 999999, which is also the result when there are no
// rows.
double XML_Write_Color_Scheme(pugi::xml_node parent, TColorType scheme, const std::string& table_name,
                              const T3DColor& fill, double min_value, double max_value, const T3DColor& min_color,
                              const T3DColor& mid_color, const T3DColor& max_color, double interval,
                              std::int32_t cycles, const std::vector<TColorEntry>* table)
{
    pugi::xml_node s = parent.append_child("COLOR_SCHEME");
    s.append_attribute("Scheme") = Color_Type_Name(scheme).c_str();
    Add_Text(s, "FILENAME", Scene_File_Reference(table_name));
    // The four elements share one name and are told apart only by their order: fill, minimum,
    // maximum, then middle. XML_Read_Color_Scheme counts them in this order, so the two lists must
    // change together.
    for (const T3DColor* c : {&fill, &min_color, &max_color, &mid_color}) XML_Write_Color(s, T3DColor_To_Int(*c));
    XML_Write_Min_Max_Interval(s, min_value, max_value, interval);
    XML_Write_Integer(s, "CYCLES", cycles);
    if (scheme != gcColorTable) return 0;
    double smallest = 999999;
    pugi::xml_node t = s.append_child("COLOR_TABLE");
    // label_first decides whether SHOW_LABEL stands before or after the colour.
    // XML_Read_Color_Scheme goes by element names, so it accepts both forms.
    auto add_rec = [&](double lo, double hi, TColor color, bool show, bool label_first) {
        pugi::xml_node r = t.append_child("COLOR_REC");
        XML_Write_Float(r, "MINIMUM_VALUE", lo);
        XML_Write_Float(r, "MAXIMUM_VALUE", hi);
        if (label_first) Add_Text(r, "SHOW_LABEL", Bool_To_XML_Text(show));
        XML_Write_Color(r, color);
        if (!label_first) Add_Text(r, "SHOW_LABEL", Bool_To_XML_Text(show));
    };
    // A table held in memory wins; table_name is used for the rows only when the pointer is null.
    // An empty table in memory writes an empty COLOR_TABLE and does not fall through to the name.
    if (table) {
        for (const TColorEntry& e : *table) {
            add_rec(e.min, e.max, T3DColor_To_Int(e.Color), e.ShowLabel, true);
            smallest = std::min(smallest, std::fabs(e.max - e.min));
        }
        return smallest;
    }
    TColorFill classes;
    TColorfill_Array loaded;
    classes.Create_Color_Table(3, 0, 0, 0, false, 0, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, table_name, loaded);
    const TColorfill_Array& rows = classes.colorfill_array;
    if (rows.empty()) return smallest;
    const double w = std::fabs(rows[0].Max - rows[0].Min);
    // Puts an extra record in front, one class width below the first row, in that row's colour and
    // without a label. With a first row of 10 to 20 the width is 10 and the extra record runs from
    // 0 to 10.
    add_rec(rows[0].Min - w, rows[0].Max - w, rows[0].Color, false, false);
    smallest = std::min(smallest, w);
    for (const TColorfill_interval& r : rows) add_rec(r.Min, r.Max, r.Color, r.ShowLabel, false);
    return smallest;
}

// Reads what XML_Write_Color_Scheme writes. Arguments whose elements are missing keep the caller's
// values, and the scheme itself is the return value.
TColorType XML_Read_Color_Scheme(pugi::xml_node node, std::string& file_name, T3DColor& fill, double& min_value,
                                 double& max_value, T3DColor& min_color, T3DColor& mid_color, T3DColor& max_color,
                                 double& interval, std::int32_t& cycles, std::vector<TColorEntry>& table)
{
    // Every name a writer emits reads back as its own scheme.
    const std::string name = node.attribute("Scheme").value();
    const int k = Name_Index(name, Color_Type_Names);
    // An unknown or missing scheme name is read as gcCold2Hot, whereas Color_Type_Name falls back
    // to gcSolid when writing.
    const TColorType scheme = k < 0 ? gcCold2Hot : static_cast<TColorType>(k);
    int colors = 0;
    for (pugi::xml_node c : node.children()) {
        if (c.type() != pugi::node_element) continue;
        if (XML_Name_Is(c, "FILENAME")) file_name = Node_Text(c);
        else if (XML_Name_Is(c, "COLOR")) {
            // The same order as in the writer, with the middle colour last. The count goes on past
            // four so that further colours are ignored.
            T3DColor* targets[] = {&fill, &min_color, &max_color, &mid_color};
            if (colors < 4) *targets[colors] = XML_Read_3DColor(c);
            ++colors;
        } else if (XML_Name_Is(c, "MIN_MAX_INTERVAL")) XML_Read_Min_Max_Interval(c, min_value, max_value, interval);
        else if (XML_Name_Is(c, "CYCLES")) cycles = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "COLOR_TABLE")) {
            // The old rows are dropped only when a table element is found; without one the
            // caller's table is left as it is.
            table.clear();
            TColorEntry entry;  // one working entry: a value a record lacks repeats the previous one
            for (pugi::xml_node r : c.children()) {
                if (r.type() != pugi::node_element || !XML_Name_Is(r, "COLOR_REC")) continue;
                // A record needs at least three child nodes to count. The test is on their number
                // alone, and the names are sorted out below.
                if (std::distance(r.children().begin(), r.children().end()) < 3) continue;
                for (pugi::xml_node f : r.children()) {
                    if (XML_Name_Is(f, "MINIMUM_VALUE")) entry.min = Number_Text_To_Float(Node_Text(f));
                    else if (XML_Name_Is(f, "MAXIMUM_VALUE")) entry.max = Number_Text_To_Float(Node_Text(f));
                    else if (XML_Name_Is(f, "COLOR")) entry.Color = XML_Read_3DColor(f);
                    else if (XML_Name_Is(f, "SHOW_LABEL")) entry.ShowLabel = Scene_Text_To_Bool(Node_Text(f));
                }
                table.push_back(entry);
            }
        }
    }
    return scheme;
}

// ---------------------------------------------------------------- styles

void XML_Write_Fill_Type(pugi::xml_node parent, TFillType fill, double point_size, double line_width)
{
    pugi::xml_node f = parent.append_child("FILL_TYPE");
    // The range test guards the table lookup; a value outside the enum is written as ftSolid.
    f.append_attribute("Fill_Type") = Fill_Type_Names[fill >= ftWire && fill <= ftHidden ? fill : ftSolid];
    XML_Write_Float(f, "POINT_SIZE", point_size);
    XML_Write_Float(f, "LINE_WIDTH", line_width);
}

// Maps the plain number of a fill style to the enum: 1 is wire, 2 points, 3 hidden, and any other
// number solid.
void XML_Write_Fill_Style(pugi::xml_node parent, int fill_style, double point_size, double line_width)
{
    const TFillType t = fill_style == 1 ? ftWire : fill_style == 2 ? ftPoints : fill_style == 3 ? ftHidden : ftSolid;
    XML_Write_Fill_Type(parent, t, point_size, line_width);
}

TFillType XML_Read_Fill_Type(pugi::xml_node node, double& point_size, double& line_width)
{
    const std::string t = node.attribute("Fill_Type").value();
    const TFillType fill = Same_Text(t, "ftWire") ? ftWire : Same_Text(t, "ftPoints") ? ftPoints : ftSolid;
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "POINT_SIZE")) point_size = XML_Read_Float(c);
        else if (XML_Name_Is(c, "LINE_WIDTH")) {
            double w = XML_Read_Float(c);
            // The width is held between 1 and the largest line width OpenGL reports. With a limit
            // of 10, a stored 0.5 becomes 1 and a stored 25 becomes 10.
            if (w < 1) w = 1;
            // Before OpenGL has started the range is unknown; the width then stays.
            const double high = GL_Capabilities().Line_Width_High;
            if (high >= 1 && w > high) w = high;
            line_width = w;
        }
    }
    return fill;
}

void XML_Write_Draw_Type(pugi::xml_node parent, TDrawStyle style, double line_width)
{
    pugi::xml_node d = parent.append_child("DRAW_TYPE");
    d.append_attribute("Draw_Type") = Draw_Style_Names[style >= dsWireFrame && style <= dsHidden ? style : dsSolid];
    XML_Write_Float(d, "LINE_WIDTH", line_width);
}

TDrawStyle XML_Read_Draw_Type(pugi::xml_node node, double& line_width)
{
    const int k = Name_Index(node.attribute("Draw_Type").value(), Draw_Style_Names);
    pugi::xml_node first = node.first_child();
    // Only the first child is looked at, which is where XML_Write_Draw_Type puts the width. With
    // anything else in front of it, the caller's width stays.
    if (first && XML_Name_Is(first, "LINE_WIDTH")) line_width = XML_Read_Float(first);
    return k < 0 ? dsSolid : static_cast<TDrawStyle>(k);
}

void XML_Write_Model_Type(pugi::xml_node parent, TModelType model, double point_size, double line_width)
{
    pugi::xml_node m = parent.append_child("MODEL_TYPE");
    // A value outside the enum is written as mtVoxels, the same type XML_Read_Model_Type returns
    // for a name it does not know.
    m.append_attribute("Model_Type") = Model_Type_Names[model >= mtWireFrame && model <= mtVoxels ? model : mtVoxels];
    XML_Write_Float(m, "POINT_SIZE", point_size);
    XML_Write_Float(m, "LINE_WIDTH", line_width);
}

TModelType XML_Read_Model_Type(pugi::xml_node node, double& point_size, double& line_width)
{
    const int k = Name_Index(node.attribute("Model_Type").value(), Model_Type_Names);
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "POINT_SIZE")) point_size = XML_Read_Float(c);
        else if (XML_Name_Is(c, "LINE_WIDTH")) line_width = XML_Read_Float(c);
    }
    return k < 0 ? mtVoxels : static_cast<TModelType>(k);
}

void XML_Write_Cap_Scheme(pugi::xml_node parent, TCapStyle style, double value)
{
    pugi::xml_node c = parent.append_child("CAP_SCHEME");
    c.append_attribute("Style") = Cap_Style_Names[style >= csSolid && style <= csNone ? style : csSolid];
    // The value is the text of CAP_SCHEME itself and has no element of its own, so the reader
    // converts the text of the node it is given.
    c.text() = XML_Float_Text(value).c_str();
}

TCapStyle XML_Read_Cap_Scheme(pugi::xml_node node, double& value)
{
    const int k = Name_Index(node.attribute("Style").value(), Cap_Style_Names);
    value = XML_Read_Float(node);
    return k < 0 ? csSolid : static_cast<TCapStyle>(k);
}

// The orientation goes in an attribute and the index in a child. A value outside the enum is
// written as stHorz, which is also what the reader gives for an unknown name.
void XML_Write_Slice_Orientation(pugi::xml_node parent, TSliceType slice, std::int32_t slice_index)
{
    pugi::xml_node o = parent.append_child("ORIENTATION");
    o.append_attribute("SliceOrientation") = Slice_Type_Names[slice >= stHorz && slice <= stOblique ? slice : stHorz];
    XML_Write_Integer(o, "SLICE_INDEX", slice_index);
}

TSliceType XML_Read_Slice_Orientation(pugi::xml_node node, std::int32_t& slice_index)
{
    const int k = Name_Index(node.attribute("SliceOrientation").value(), Slice_Type_Names);
    for (pugi::xml_node c : node.children())
        if (XML_Name_Is(c, "SLICE_INDEX")) slice_index = XML_Read_Integer(c);
    return k < 0 ? stHorz : static_cast<TSliceType>(k);
}

void XML_Write_Label_Position(pugi::xml_node element, int position)
{
    // Positions 0 to 7 pick their own name; 8 and anything out of range share the last one,
    // lpLowRight.
    element.append_attribute("POSITION") = Label_Position_Names[position >= 0 && position < 8 ? position : 8];
}

// An unknown name gives lpLowRight, the last entry, in line with how XML_Write_Label_Position
// treats a bad number.
TlPosition Label_Position_From_Name(const std::string& name)
{
    const int k = Name_Index(name, Label_Position_Names);
    return k < 0 ? lpLowRight : static_cast<TlPosition>(k);
}

// A missing attribute gives lpUpLeft, while one with an unknown name gives lpLowRight. The
// overload for an element follows the same rule.
TlPosition XML_Read_Label_Position(pugi::xml_attribute attribute)
{
    return attribute ? Label_Position_From_Name(attribute.value()) : lpUpLeft;
}

TlPosition XML_Read_Label_Position(pugi::xml_node element)
{
    return element ? Label_Position_From_Name(Node_Text(element)) : lpUpLeft;
}

// ---------------------------------------------------------------- points and shapes

void XML_Write_Vertex(pugi::xml_node parent, const xyz_type& point)
{
    pugi::xml_node v = parent.append_child("VERTEX_3D");
    XML_Write_Float(v, "X", point.X);
    XML_Write_Float(v, "Y", point.Y);
    XML_Write_Float(v, "Z", point.Z);
}

// The viewer keeps the document's Z in its own Y, so the two trade places here. The viewer point
// (1, 2, 3) is written as X 1, Y 3, Z 2, and XML_Read_Vertex swaps them back. Shape writers go
// through this method so that the swap is made exactly once.
void XML_Write_GL_Vertex(pugi::xml_node parent, const TVector3& v)
{
    XML_Write_Vertex(parent, xyz_type{v.X, v.Z, v.Y});
}

// The point is set to zero before anything is checked, so it is changed even when the result is
// false. A vertex with three children of which one has another name is accepted, and the missing
// coordinate stays 0.
bool XML_Read_Vertex(pugi::xml_node node, TVector3& v)
{
    v.Zero();
    if (!XML_Name_Is(node, "VERTEX_3D")) return false;
    if (std::distance(node.children().begin(), node.children().end()) < 3) return false;
    for (pugi::xml_node c : node.children()) {
        // Y goes to the viewer's Z and Z to its Y, the reverse of XML_Write_GL_Vertex.
        if (XML_Name_Is(c, "X")) v.X = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Y")) v.Z = XML_Read_Float(c);
        else if (XML_Name_Is(c, "Z")) v.Y = XML_Read_Float(c);
    }
    return true;
}

void XML_Write_Rectangle(pugi::xml_node parent, const TVector3 (&corners)[4])
{
    pugi::xml_node r = parent.append_child("RECTANGLE_3D");
    for (const TVector3& v : corners) XML_Write_GL_Vertex(r, v);
}

// The first four elements must all be valid vertices; a bad one ends the reading with false, and
// elements after the fourth are not looked at. On false some corners may already hold new values,
// so the array should be used only after true.
bool XML_Read_Rectangle(pugi::xml_node node, TVector3 (&corners)[4])
{
    if (std::distance(node.children().begin(), node.children().end()) < 4) return false;
    int k = 0;
    for (pugi::xml_node c : node.children()) {
        if (c.type() != pugi::node_element) continue;
        if (!XML_Read_Vertex(c, corners[k])) return false;
        if (++k == 4) return true;
    }
    return false;
}

void XML_Write_Corners(pugi::xml_node parent, const TVector3& a, const TVector3& b)
{
    pugi::xml_node c = parent.append_child("CORNERS");
    XML_Write_GL_Vertex(c, a);
    XML_Write_GL_Vertex(c, b);
}

// The ends stand in BASE and TOP elements of their own, so their names tell them apart. A cylinder
// has no such wrappers and depends on order.
void XML_Write_Cone(pugi::xml_node parent, TColor color, const TVector3& base, const TVector3& top)
{
    pugi::xml_node c = parent.append_child("CONE");
    XML_Write_Color(c, color);
    XML_Write_GL_Vertex(c.append_child("BASE"), base);
    XML_Write_GL_Vertex(c.append_child("TOP"), top);
}

// The top comes before the base, and the two vertices carry no other mark. XML_Read_Cylinder takes
// the first as the top, so swapping the calls would turn the cylinder over.
void XML_Write_Cylinder(pugi::xml_node parent, TColor color, const TVector3& top, const TVector3& base, double radius,
                        const std::string& bitmap_name)
{
    pugi::xml_node c = parent.append_child("CYLINDER");
    XML_Write_Color(c, color);
    XML_Write_GL_Vertex(c, top);
    XML_Write_GL_Vertex(c, base);
    XML_Write_Float(c, "RADIUS", radius);
    Add_Text(c, "BMP_NAME", bitmap_name);
}

bool XML_Read_Cylinder(pugi::xml_node node, TSectionRec& rec)
{
    // Cleared first so that a record used again does not keep the bitmap of the cylinder before
    // it.
    rec.BmpFn.clear();
    int ends = 0;
    bool radius = false;
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "COLOR")) rec.Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "VERTEX_3D") && ends < 2) {
            TVector3 v;
            // Only a valid vertex moves the count on: the first becomes Top and the second Base,
            // and the test above ignores later ones.
            if (XML_Read_Vertex(c, v)) (ends++ == 0 ? rec.Top : rec.Base) = v;
        } else if (XML_Name_Is(c, "RADIUS")) {
            rec.Radius = XML_Read_Float(c);
            radius = true;
        } else if (XML_Name_Is(c, "BMP_NAME")) rec.BmpFn = Node_Text(c);
    }
    // True needs a radius and both ends; colour and bitmap are optional. The record may be partly
    // filled when the result is false.
    return radius && ends == 2;
}

void XML_Write_Disk(pugi::xml_node parent, const TVector3& centre, double azimuth, double plunge, TColor color,
                    double radius, double thickness)
{
    pugi::xml_node d = parent.append_child("DISK");
    XML_Write_GL_Vertex(d, centre);
    XML_Write_Float(d, "AZIMUTH", azimuth);
    XML_Write_Float(d, "PLUNGE", plunge);
    XML_Write_Color(d, color);
    XML_Write_Float(d, "RADIUS", radius);
    XML_Write_Float(d, "THICKNESS", thickness);
}

void XML_Write_Sphere(pugi::xml_node parent, TColor color, const TVector3& centre, double radius,
                      double second_radius, bool oblate)
{
    pugi::xml_node s = parent.append_child("SPHERE");
    XML_Write_Color(s, color);
    XML_Write_GL_Vertex(s, centre);
    XML_Write_Float(s, "RADIUS", radius);
    // A second element of the same name marks an oblate sphere. It must follow the first, because
    // XML_Read_Sphere tells the radii apart by order.
    if (oblate) XML_Write_Float(s, "RADIUS", second_radius);
}

bool XML_Read_Sphere(pugi::xml_node node, TSphereRec& rec)
{
    bool vertex = false;
    int radii = 0;
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "COLOR")) rec.Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "VERTEX_3D")) vertex = XML_Read_Vertex(c, rec.XYZ);
        else if (XML_Name_Is(c, "RADIUS")) {
            // The first radius sets both directions, so a sphere with one radius is round. A
            // second one replaces only the vertical radius: 5 then 3 gives 5 across and 3 up.
            if (radii == 0) rec.HorzRadius = rec.VertRadius = XML_Read_Float(c);
            else if (radii == 1) rec.VertRadius = XML_Read_Float(c);
            ++radii;
        }
    }
    return vertex && radii > 0;
}

void XML_Write_Text_Item(pugi::xml_node parent, const TTextRec& rec, const std::string& caption)
{
    pugi::xml_node t = parent.append_child("TEXT_ITEM");
    XML_Write_GL_Vertex(t, rec.Position);
    XML_Write_Float(t, "SCALER", rec.Scaler);
    XML_Write_Float(t, "AZIMUTH", rec.Azimuth);
    // The record's Angle is stored under PLUNGE, and XML_Read_Text_Item puts it back into Angle.
    XML_Write_Float(t, "PLUNGE", rec.Angle);
    XML_Write_Color(t, T3DColor_To_Int(rec.Color));
    Add_Text(t, "CAPTION", caption);
}

// Returns the caption, or empty text when the vertex, azimuth or plunge is missing. A complete
// item with an empty caption gives the same result, so callers can't tell the two apart. Scaler
// and colour keep the record's values when absent.
std::string XML_Read_Text_Item(pugi::xml_node node, TTextRec& rec)
{
    bool vertex = false, azimuth = false, plunge = false;
    std::string caption;
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "VERTEX_3D")) vertex = XML_Read_Vertex(c, rec.Position);
        else if (XML_Name_Is(c, "SCALER")) rec.Scaler = static_cast<float>(XML_Read_Float(c));
        else if (XML_Name_Is(c, "AZIMUTH")) rec.Azimuth = static_cast<float>(XML_Read_Float(c)), azimuth = true;
        else if (XML_Name_Is(c, "PLUNGE")) rec.Angle = static_cast<float>(XML_Read_Float(c)), plunge = true;
        else if (XML_Name_Is(c, "COLOR")) rec.Color = XML_Read_3DColor(c);
        else if (XML_Name_Is(c, "CAPTION")) caption = Node_Text(c);
    }
    return vertex && azimuth && plunge ? caption : std::string();
}

// With a second record, both vertices come first and then both colours, so the pairs are matched
// by order. A null pointer leaves one of each.
void XML_Write_Text_Data(pugi::xml_node parent, const std::string& caption, const TTextRec& first,
                         const TTextRec* second)
{
    pugi::xml_node t = parent.append_child("TEXT_DATA");
    XML_Write_GL_Vertex(t, first.Position);
    if (second) XML_Write_GL_Vertex(t, second->Position);
    XML_Write_Color(t, T3DColor_To_Int(first.Color));
    if (second) XML_Write_Color(t, T3DColor_To_Int(second->Color));
    Add_Text(t, "CAPTION", caption);
}

void XML_Write_Pixels(pugi::xml_node parent, const TPixelRect& r)
{
    pugi::xml_node p = parent.append_child("PIXELS");
    p.append_attribute("LEFT") = r.Left;
    p.append_attribute("TOP") = r.Top;
    p.append_attribute("RIGHT") = r.Right;
    p.append_attribute("BOTTOM") = r.Bottom;
}

TPixelRect XML_Read_Pixels(pugi::xml_node node)
{
    // Fewer than four attributes gives -1 on all sides as the mark for no rectangle, so a partial
    // one isn't used.
    if (std::distance(node.attributes().begin(), node.attributes().end()) < 4) return {-1, -1, -1, -1};
    return {Attribute_Integer(node, "LEFT"), Attribute_Integer(node, "TOP"), Attribute_Integer(node, "RIGHT"),
            Attribute_Integer(node, "BOTTOM")};
}

void XML_Write_Cutout(pugi::xml_node element, const TCutout& c)
{
    element.append_attribute("QUADRANT") = c.Quadrant;
    element.append_attribute("LEVEL") = c.Level;
    element.append_attribute("XMIN") = c.xmin;
    element.append_attribute("XMAX") = c.xmax;
    element.append_attribute("YMIN") = c.ymin;
    element.append_attribute("YMAX") = c.ymax;
    element.append_attribute("ZMIN") = c.zmin;
    element.append_attribute("ZMAX") = c.zmax;
}

void XML_Read_Cutout(pugi::xml_node element, TCutout& c)
{
    // The ranges start inside out, with each minimum above its maximum, so an axis with no bounds
    // at all fails the test at the end.
    c.xmin = c.ymin = c.zmin = 999999;
    c.xmax = c.ymax = c.zmax = -999999;
    // The attributes are read into a copy and handed over only after the test. When the exception
    // is thrown, c keeps its quadrant and level but holds the inside-out ranges set above.
    TCutout w = c;
    for (pugi::xml_attribute a : element.attributes()) {
        const std::string n = a.name();
        auto value = [&] { return Val_Text_To_Int(a.value()); };
        if (Same_Text(n, "QUADRANT")) w.Quadrant = static_cast<std::uint8_t>(value() & 0xFF);
        else if (Same_Text(n, "LEVEL")) w.Level = static_cast<std::uint8_t>(value() & 0xFF);
        else if (Same_Text(n, "XMIN")) w.xmin = value();
        else if (Same_Text(n, "XMAX")) w.xmax = value();
        else if (Same_Text(n, "YMIN")) w.ymin = value();
        else if (Same_Text(n, "YMAX")) w.ymax = value();
        else if (Same_Text(n, "ZMIN")) w.zmin = value();
        else if (Same_Text(n, "ZMAX")) w.zmax = value();
    }
    // Equal bounds pass, so a cutout may have no thickness along an axis.
    if (w.xmin > w.xmax || w.ymin > w.ymax || w.zmin > w.zmax) throw Exception("Invalid cutout parameters");
    c = w;
}

// ---------------------------------------------------------------- fonts

void XML_Write_Font(pugi::xml_node parent, const std::string& name, std::int32_t size, TColor color,
                    TFontFlags flags)
{
    pugi::xml_node f = parent.append_child("FONT");
    Add_Text(f, "NAME", name);
    XML_Write_Integer(f, "SIZE", size);
    XML_Write_Color(f, color);
    // FONT_STYLE is added to the parent, next to FONT and not inside it.
    pugi::xml_node s = parent.append_child("FONT_STYLE");
    // The bits are 1 for bold, 4 for italic, 8 for underline and 16 for strikeout, as in
    // Font_Style_To_Flags and XML_Read_Font_Style.
    s.append_attribute("fsBold") = Bool_To_XML_Text(flags & 1);
    s.append_attribute("fsItalic") = Bool_To_XML_Text(flags & 4);
    s.append_attribute("fsUnderline") = Bool_To_XML_Text(flags & 8);
    s.append_attribute("fsStrikeOut") = Bool_To_XML_Text(flags & 16);
}

// Handles a FONT_STYLE only when it is a child of the given node. One that stands beside the font
// needs its own call to XML_Read_Font_Style.
void XML_Read_Font(pugi::xml_node node, std::string& name, std::int32_t& size, TColor& color, TFontFlags& flags)
{
    for (pugi::xml_node c : node.children()) {
        if (XML_Name_Is(c, "NAME")) name = Node_Text(c);
        else if (XML_Name_Is(c, "SIZE")) size = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "COLOR")) color = XML_Read_Color(c);
        else if (XML_Name_Is(c, "FONT_STYLE")) flags = XML_Read_Font_Style(c);
    }
}

// Builds the flags from nothing, so a style whose attribute is missing is switched off and does
// not keep an earlier setting.
TFontFlags XML_Read_Font_Style(pugi::xml_node node)
{
    auto flag = [&](const char* n, int bit) { return Scene_Text_To_Bool(node.attribute(n).value()) ? bit : 0; };
    return static_cast<TFontFlags>(flag("fsBold", 1) | flag("fsItalic", 4) | flag("fsUnderline", 8) |
                                   flag("fsStrikeOut", 16));
}

// ---------------------------------------------------------------- models, liths, legends

void XML_Write_Model(pugi::xml_node parent, double x, std::int32_t x_nodes, double x_spacing, double y,
                     std::int32_t y_nodes, double y_spacing, double z, std::int32_t z_nodes, double z_spacing,
                     const std::vector<std::string>* data)
{
    pugi::xml_node m = parent.append_child("MODEL");
    // Embedded depends on the pointer and not on the content: an empty list still gives "true" and
    // an empty DATA element, while null writes the grid's geometry alone.
    m.append_attribute("Embedded") = Bool_To_XML_Text(data != nullptr);
    XML_Write_Float(m, "X", x);
    XML_Write_Integer(m, "X_NODES", x_nodes);
    XML_Write_Float(m, "X_SPACING", x_spacing);
    XML_Write_Float(m, "Y", y);
    XML_Write_Integer(m, "Y_NODES", y_nodes);
    XML_Write_Float(m, "Y_SPACING", y_spacing);
    XML_Write_Float(m, "Z", z);
    XML_Write_Integer(m, "Z_NODES", z_nodes);
    XML_Write_Float(m, "Z_SPACING", z_spacing);
    if (!data) return;
    std::string text;
    // Line breaks go between the entries and not after the last, so the text splits back into the
    // same number of entries.
    for (std::size_t k = 0; k < data->size(); ++k) text += (k ? "\n" : "") + (*data)[k];
    Add_Text(m, "DATA", text);
}

void XML_Write_Model_Step(pugi::xml_node parent, const std::string& model_name, std::int32_t steps)
{
    pugi::xml_node m = parent.append_child("MODEL_STEP");
    m.append_attribute("MNAME") = model_name.c_str();
    m.append_attribute("STEPS") = steps;
}

// A missing STEPS counts as 0, which is accepted, but a missing or empty model name is not. A
// negative number returns early, with steps already changed and the name untouched.
bool XML_Read_Model_Step(pugi::xml_node node, std::string& model_name, std::int32_t& steps)
{
    pugi::xml_attribute s = node.attribute("STEPS");
    steps = Val_Text_To_Int(s ? s.value() : "0");
    if (steps < 0) return false;
    model_name = node.attribute("MNAME").value();
    return !model_name.empty();
}

// The LITH elements go straight under the parent with no wrapper around them. XML_Read_Lith takes
// each child of its node as one entry, so the parent should hold nothing else.
void XML_Write_Lith(pugi::xml_node parent, const std::vector<TLith>& liths)
{
    for (const TLith& l : liths) {
        pugi::xml_node e = parent.append_child("LITH");
        e.append_attribute("NAME") = l.Name.c_str();
        e.append_attribute("Enabled") = Bool_To_XML_Text(l.Enabled);
        e.append_attribute("GValue") = XML_Float_Text(l.GValue).c_str();
        e.append_attribute("Density") = XML_Float_Text(l.Density).c_str();
    }
}

std::size_t XML_Read_Lith(pugi::xml_node node, std::vector<TLith>& liths)
{
    // Replaces the old list with one blank entry for each child. The loop below walks the same
    // children, so the index stays within the list.
    liths.assign(static_cast<std::size_t>(std::distance(node.children().begin(), node.children().end())), TLith{});
    std::size_t k = 0;
    for (pugi::xml_node c : node.children()) {
        TLith& l = liths[k++];
        l.Name = c.attribute("NAME").value();
        // An element without a NAME attribute is itself named after the entry, with slashes stored
        // in coded form.
        if (l.Name.empty()) l.Name = XML_Decode_Name(c.name());
        l.Enabled = XML_Read_Enabled(c);
        pugi::xml_attribute g = c.attribute("GValue");
        l.GValue = Val_Text_To_Float(g ? g.value() : "");
        double density = 0;
        // A density that is missing or not a number becomes 0, and whatever the failed conversion
        // left in the variable is not used.
        l.Density = Try_Val_Text_To_Float(c.attribute("Density").value(), density) ? density : 0;
    }
    return liths.size();
}

// Shown and value are set between the two checks. When there are fewer than two children the
// result is false with those two already changed, while name and colour are untouched.
bool XML_Read_Legend_Entry(pugi::xml_node node, std::string& name, bool& shown, TColor& color, double& value)
{
    if (std::distance(node.attributes().begin(), node.attributes().end()) < 2) return false;
    shown = Scene_Text_To_Bool(node.attribute("Show_In_Legend").value());
    value = Number_Text_To_Float(node.attribute("GValue").value());
    if (std::distance(node.children().begin(), node.children().end()) < 2) return false;
    name = node.child("NAME").text().get();
    // Without BG_COLOR the caller's colour stays, so it needs a default before the call.
    if (pugi::xml_node c = node.child("BG_COLOR")) color = XML_Read_Color(c);
    return true;
}

// ---------------------------------------------------------------- file names

std::string Scene_Document_Text(const pugi::xml_document& doc, const char* indent, unsigned int flags)
{
    std::ostringstream out;
    doc.save(out, indent, flags, pugi::encoding_utf8);
    const std::string raw = out.str();
    std::string text;
    text.reserve(raw.size() + raw.size() / 60);
    for (char c : raw) {
        // An XML parser turns a bare carriage return into a line feed on loading. Written as a
        // character reference, it comes back unchanged.
        if (c == '\r') text += "&#13;";
        else text += c;
    }
    return text;
}

bool Keep_Native_Scene_Paths() { return Keep_Paths; }
void Set_Keep_Native_Scene_Paths(bool keep) { Keep_Paths = keep; }

// Gives the bare file name, so "/data/a.grd" becomes "a.grd" and a name without a slash is
// returned whole. With the switch on, the full path is kept.
std::string Scene_File_Reference(const std::string& file_name)
{
    if (Keep_Paths) return file_name;
    const std::size_t slash = file_name.find_last_of('/');
    return slash == std::string::npos ? file_name : file_name.substr(slash + 1);
}

std::string Scene_File_Relative_Name(const std::string& base_path, const std::string& file_name)
{
    // Names that stay as they are: all of them when paths are kept, the word EMBED, which is not a
    // file, empty names, and names that are already relative.
    if (Keep_Paths || Same_Text(file_name, "EMBED") || file_name.empty() || file_name[0] != '/') return file_name;
    const std::size_t slash = base_path.find_last_of('/');
    if (slash == std::string::npos) return file_name;
    namespace fs = std::filesystem;
    // The base is the folder of base_path with its slash. For "/p/scenes/x.xml" and
    // "/p/grids/a.grd" the result is "../grids/a.grd". The lexical calls work on the text alone,
    // so neither file has to exist.
    const fs::path base = fs::path(base_path.substr(0, slash + 1)).lexically_normal();
    const fs::path rel = fs::path(file_name).lexically_normal().lexically_relative(base);
    // An empty result means that no relative form was found, and the full name is then kept.
    return rel.empty() ? file_name : rel.generic_string();
}

namespace {

// The trimmed name as a full path taken from the folder, unless empty, "EMBED" or rooted.
std::string Resolved_File_Name(const std::string& original, const std::string& scene_folder)
{
    std::string text = original;
    const std::size_t b = text.find_first_not_of(" \t\r\n");
    const std::size_t e = text.find_last_not_of(" \t\r\n");
    text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    if (!text.empty() && !Same_Text(text, "EMBED") && text[0] != '/') {
        namespace fs = std::filesystem;
        std::string folder = scene_folder;
        if (folder.empty() || folder.back() != '/') folder += '/';
        // Undoes Scene_File_Relative_Name: "../grids/a.grd" taken from "/p/scenes" becomes
        // "/p/grids/a.grd". A folder that is itself relative is taken from the current directory.
        text = fs::absolute(fs::path(folder + text)).lexically_normal().generic_string();
    }
    return text;
}

}  // namespace

// Walks the element and everything below it and changes the names in place, so one call on the
// root covers the document. A second call changes nothing, because full names are left alone.
void Resolve_Scene_File_Names(pugi::xml_node element, const std::string& scene_folder)
{
    bool file_element = false;
    for (const char* n : File_Name_Elements) file_element = file_element || XML_Name_Is(element, n);
    if (file_element) {
        const std::string original = Node_Text(element);
        const std::string text = Resolved_File_Name(original, scene_folder);
        // Written only when the text differs; trimming blanks around a name is enough to count as
        // a difference.
        if (text != original) element.text() = text.c_str();
    }
    // An animation step names its model in an attribute.
    if (pugi::xml_attribute step = XML_Name_Is(element, "MODEL_STEP") ? element.attribute("MNAME") : pugi::xml_attribute())
        if (const std::string text = Resolved_File_Name(step.value(), scene_folder); text != step.value())
            step = text.c_str();
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_element) Resolve_Scene_File_Names(c, scene_folder);
}

// Adds one element to the given node for the kind of coordinates. The feet and metre forms of a
// system give the same element, so the unit can't be told from it.
void XML_Write_Coordinate_System(pugi::xml_node c, const TUnitz& u)
{
    switch (u.XY_Units) {
    case XY_DD:
        c.append_child("DEGREES");
        break;
    case XY_LCS_Feet:
    case XY_LCS_Meters: {
        pugi::xml_node l = c.append_child("LOCAL");
        l.append_attribute("Longitude") = XML_Float_Text(u.LCS_Lon).c_str();
        l.append_attribute("Latitude") = XML_Float_Text(u.LCS_Lat).c_str();
        break;
    }
    case XY_SPC_Feet:
    case XY_SPC_Meters:
        c.append_child("STATE_PLANE").append_attribute("Zone") = u.SPC_Zone;
        break;
    case XY_UTM_Feet:
    case XY_UTM_Meters: {
        pugi::xml_node t = c.append_child("UTM");
        t.append_attribute("Datum") = u.DatumIdx;
        t.append_attribute("Zone") = u.UTM_Zone;
        break;
    }
    case XY_Custom:
        c.append_child("CUSTOM").append_attribute("ParamStr") = u.PJ_Params.c_str();
        break;
    // Units without a case above add no element at all.
    default:
        break;
    }
}
