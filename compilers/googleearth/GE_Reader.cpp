/*
 * Turns a KML document into a stream of records. Process_File loads the text, parses it with
 * pugixml and lets Walk_Node hand each recognised element to its handler, which overwrites the
 * matching current-record field such as Placemark, Point or Style. Lines and polygon rings share
 * the one Particles list, so a subclass has to use a record inside its override, before the next
 * element replaces it. Styles gather in style_table as the walk meets them, so a placemark can be
 * matched only with styles that stand earlier in the document. Unitz must be set before the first
 * coordinate is read.
 */
#include "compilers/googleearth/GE_Reader.h"

#include "commands/Zip_Memory.h"
#include "coords/MapConverters.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"
#include "core/Text_Files.h"
#include "datasheet/SuperGrid_Edit.h"
#include "settings/Logger.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

// A .kml inside a KMZ larger than this is not a placemark document.
constexpr zip_uint64_t Max_KML_Entry_Bytes = 1ull << 30;

std::string Upper(std::string s)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Only the node's name is raised, so upper_name must already be in capitals or the test can never
// match.
bool Is(const pugi::xml_node& n, const char* upper_name) { return Upper(n.name()) == upper_name; }

// Strips blanks, tabs and line ends from both ends; text made only of these comes back empty.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The document's numbers: '.' decimals, ',' groups.
bool Parse_Number(const std::string& text, double& value)
{
    static const TFormatSettings kml_format;  // "." and ","
    return Try_Str_To_Float_Lenient(text, value, kml_format);
}

// Empty parts are kept so that positions stay meaningful: "1,,3" gives "1", "" and "3", and an
// empty string gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

// Leaves out text and CDATA nodes, so the callers can count the result or report each unknown
// entry as a tag.
std::vector<pugi::xml_node> Elements(const pugi::xml_node& n)
{
    std::vector<pugi::xml_node> e;
    for (const pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element) e.push_back(c);
    return e;
}

// The element's own text: its text and CDATA children joined.
std::string Node_Text(const pugi::xml_node& n)
{
    std::string t;
    for (const pugi::xml_node c : n.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) t += c.value();
    return t;
}

}  // namespace

// Every replacement shortens the text, so the loop must end. Passes repeat because an erase can
// join the characters around it into a new tag: "<<B>B>" becomes "<B>" after one pass and is empty
// after the next.
std::string Strip_Bold_And_Breaks(std::string Text)
{
    for (;;) {
        bool found = false;
        if (const auto p = Text.find("<B>"); p != std::string::npos) {
            Text.erase(p, 3);
            found = true;
        }
        if (const auto p = Text.find("</B>"); p != std::string::npos) {
            Text.erase(p, 4);
            found = true;
        }
        if (const auto p = Text.find("<BR>"); p != std::string::npos) {
            Text.replace(p, 4, " ");
            found = true;
        }
        if (!found) return Text;
    }
}

bool Read_KMZ_KML_Entry(const std::string& Archive, std::string& Entry_Name, std::string& Text, std::string& Error)
{
    int code = 0;
    // The deleter is zip_discard, which closes the archive without writing, so every return below
    // releases it; it is not run when zip_open gives null.
    std::unique_ptr<zip_t, decltype(&zip_discard)> za(zip_open(Archive.c_str(), ZIP_RDONLY, &code), &zip_discard);
    if (!za) {
        // The numeric code from zip_open has to be wrapped in a zip_error_t to get its text. The
        // message is copied into Error before zip_error_fini frees it.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        Error = Archive + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that cannot be described or carries no name is passed over, so it does not stop
        // the search.
        if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
        std::string name = st.name;
        // The extension is tested on the part after the last slash of either kind. "files/doc.kml"
        // gives "doc.kml", while a folder entry such as "maps/" gives an empty part and is skipped
        // by the length test, which also keeps the substr below in range.
        const auto slash = name.find_last_of("/\\");
        const std::string own = slash == std::string::npos ? name : name.substr(slash + 1);
        if (own.size() < 4 || Upper(own.substr(own.size() - 4)) != ".KML") continue;
        // The stated size is checked before anything is allocated.
        if (!Zip_Entry_Bytes(za.get(), static_cast<zip_uint64_t>(i), Max_KML_Entry_Bytes, Text)) {
            // The first entry with a matching name decides the result: when it cannot be read,
            // later .kml entries are not tried.
            Error = Archive + ": the entry " + name + " cannot be read or is too large to be a KML document.";
            return false;
        }
        Entry_Name = name;
        return true;
    }
    Error = Archive + ": the archive holds no KML document.";
    return false;
}

// Wraps the coordinate converter so that GE_Reader.h can hold a pointer to it with a forward
// declaration alone.
struct TKLM_Reader::TConverter {
    TDDCordConverter dd;
};

TKLM_Reader::TKLM_Reader() = default;

// The reader owns the converter. The delete has to stand here, where TConverter is a complete
// type; it does nothing when no coordinate was ever read.
TKLM_Reader::~TKLM_Reader() { delete converter; }

// The name is written in capitals, so its spelling in the message can differ from that in the
// document.
void TKLM_Reader::Report_Unrecognized(const std::string& Name, const std::string& Routine)
{
    if (!save_messages) return;
    message_file.push_back("Unrecognized command (" + Upper(Name) + ") encountered within " + Routine + ".");
    message_file.emplace_back();
}

// Node_Text already joins all the text children, so the result is assigned and not appended;
// appending would double text that comes in several pieces. A nested tag is reported and its inner
// text is left out.
std::string TKLM_Reader::Process_Text(const pugi::xml_node& Node)
{
    std::string result;
    for (const pugi::xml_node c : Node.children()) {
        if (c.type() == pugi::node_pcdata)
            result = Node_Text(Node);
        else if (c.type() == pugi::node_cdata)
            result = Strip_Bold_And_Breaks(Node_Text(Node));
        else
            Report_Unrecognized(c.name(), "Process_Text");
    }
    return result;
}

// The comparison is exact after trimming, so an empty element, "0" or "TRUE" all read as false.
bool TKLM_Reader::Read_Boolean(const pugi::xml_node& Node)
{
    // KML's boolean is "1" or "true".
    const std::string t = Trim(Process_Text(Node));
    return t == "1" || t == "true";
}

// Text that is not a number gives 0, so a caller cannot tell it from a written 0.
double TKLM_Reader::Read_Number(const pugi::xml_node& Node)
{
    double v = 0;
    return Parse_Number(Process_Text(Node), v) ? v : 0;
}

// Serves both altitudeMode and its gx: form. Text other than the two spellings tested here ends at
// the clamped code, so the result is always one of the three KML_ codes.
int TKLM_Reader::Process_AltitudeMode(const pugi::xml_node& Node)
{
    const std::string t = Trim(Node_Text(Node));
    if (t == "relativeToGround") return KML_Relative_To_Ground;
    if (t == "absolute") return KML_Absolute;
    Report_Unrecognized("AltitudeMode", "Process_AltitudeMode");
    return KML_Clamp_To_Ground;
}

// Changes the values in place, from longitude, latitude and metres to the units of Unitz. The
// converter is built on the first call and initialised just once per reader, which is why Unitz
// has to be ready before any geometry is read.
void TKLM_Reader::Convert_Coordinates(double& x, double& y, double& z)
{
    if (!converter) {
        converter = new TConverter;
        converter->dd.Initialize(Unitz);
    }
    // A point that cannot be converted is logged and the exception ends here, so one bad position
    // does not abandon the rest of the document; the altitude is still converted.
    try {
        converter->dd.Convert_From_DD(x, y);
    } catch (const Exception& e) {
        Current_Logger->Add("Conversion error: \n" + e.Message());
    }
    z = Convert_Units_Value(z, Linear_Meters, Unitz.Z_Units);
}

// Replaces Particles with the converted tuples of one coordinates element. The list is cleared
// first, so an empty element leaves it empty and two lines never run together.
void TKLM_Reader::Process_Coordinates(const pugi::xml_node& Node)
{
    Particles.clear();
    // Tuples are separated by any white space, as KML allows.
    const std::string text = Node_Text(Node);
    std::string::size_type i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        auto j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // White space after the last tuple brings i to the end of the text with nothing behind it;
        // stopping here keeps an empty tuple from being added.
        if (j == i) break;
        const std::vector<std::string> values = Split(text.substr(i, j - i), ',');
        i = j;
        // The zeros stand in for parts the tuple does not give: "-120.5,39.2" gets an altitude of
        // 0. Parts after the third are ignored.
        double v[3] = {0, 0, 0};
        bool ok = true;
        for (std::size_t k = 0; k < values.size() && k < 3 && ok; ++k) ok = Parse_Number(values[k], v[k]);
        // A tuple with an unreadable number is dropped whole, so Particles can hold fewer points
        // than the text has tuples.
        if (!ok) continue;
        Convert_Coordinates(v[0], v[1], v[2]);
        Particles.push_back({v[0], v[1], v[2]});
    }
}

// Treats the whole text as a single tuple. Unlike Process_Coordinates it does not drop the tuple
// over an unreadable number but puts 0 in its place, so Point.Tuple is always set.
void TKLM_Reader::Process_Point_Coordinates(const pugi::xml_node& Node)
{
    const std::vector<std::string> values = Split(Trim(Node_Text(Node)), ',');
    double v[3] = {0, 0, 0};
    for (std::size_t k = 0; k < values.size() && k < 3; ++k)
        if (!Parse_Number(values[k], v[k])) v[k] = 0;
    Convert_Coordinates(v[0], v[1], v[2]);
    Point.Tuple = {v[0], v[1], v[2]};
}

// Only SchemaData children are followed; other forms of extended data are passed over without a
// message.
void TKLM_Reader::Process_ExtendedData(const pugi::xml_node& Node)
{
    for (const pugi::xml_node c : Node.children())
        if (std::string(c.name()) == "SchemaData") Process_Schema_Data(c);
}

// Process_Simple_Data runs once for each field and overwrites simple_data every time, so a
// subclass that wants all the fields must collect them in its override of that handler.
void TKLM_Reader::Process_Schema_Data(const pugi::xml_node& Node)
{
    if (const pugi::xml_attribute a = Node.attribute("schemaUrl")) schema_data.schemaURL = a.value();
    for (const pugi::xml_node c : Node.children())
        if (std::string(c.name()) == "SimpleData") Process_Simple_Data(c);
}

void TKLM_Reader::Process_Simple_Data(const pugi::xml_node& Node)
{
    if (const pugi::xml_attribute a = Node.attribute("name")) simple_data.name = a.value();
    simple_data.text = Node_Text(Node);
}

// Builds a fresh record, so nothing carries over from an earlier view. Defined is set even for an
// empty element. Angles, altitude and range stay as the document writes them and do not pass
// through Convert_Coordinates.
LookAt_Type TKLM_Reader::Process_LookAt(const pugi::xml_node& Node)
{
    LookAt_Type l;
    l.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) {
        const std::string n = Upper(c.name());
        if (n == "LONGITUDE") l.Longitude = Read_Number(c);
        else if (n == "LATITUDE") l.Latitude = Read_Number(c);
        else if (n == "ALTITUDE") l.Altitude = Read_Number(c);
        else if (n == "RANGE") l.Range = Read_Number(c);
        else if (n == "TILT") l.Tilt = Read_Number(c);
        else if (n == "HEADING") l.Heading = Read_Number(c);
        else if (n == "ALTITUDEMODE") l.AltitudeMode = Process_AltitudeMode(c);
        else if (n == "GX:ALTITUDEMODE") l.gx_AltitudeMode = Process_AltitudeMode(c);
        else Report_Unrecognized(c.name(), "Process_LookAt");
    }
    return l;
}

// Clears the texts and the view, then takes the children in document order. Geometry handlers run
// inside that loop, so they see only the name, description and styleUrl that came before them, and
// the style is looked up after it. An override that calls the base first finds everything filled
// in; Point, LineString, Polygon and Particles hold whatever geometry was read last.
void TKLM_Reader::Process_Placemark(const pugi::xml_node& Node)
{
    Placemark.Name.clear();
    Placemark.Description.clear();
    Placemark.StyleUrl.clear();
    Placemark.LookAt = LookAt_Type{};
    for (const pugi::xml_node& c : Elements(Node)) {
        const std::string n = c.name();
        if (n == "name") Placemark.Name = Process_Text(c);
        else if (n == "description") Placemark.Description = Process_Text(c);
        else if (n == "ExtendedData") Process_ExtendedData(c);
        else if (n == "LineString") Process_LineString(c);
        else if (n == "MultiGeometry") Process_MultiGeometry(c);
        else if (n == "LookAt") Placemark.LookAt = Process_LookAt(c);
        else if (n == "Point") Process_Point(c);
        else if (n == "Polygon") Process_Polygon(c);
        else if (n == "styleUrl") Placemark.StyleUrl = Process_Text(c);
    }
    // Stays false when there is no styleUrl or no style matches, and Placemark.Style must not be
    // used then, as it is not cleared.
    Placemark.Style_Defined = false;
    if (Placemark.StyleUrl.empty()) return;
    // Looks for a style of this document read so far: "#road" matches the Id "road", and a
    // reference with a file name before the "#" matches none. With duplicate Ids the first one
    // wins. The current Style record is overwritten on the way, so it ends as the match or,
    // failing that, as the last style in the table.
    for (const Style_Type& s : style_table) {
        Style = s;
        if ("#" + s.Id == Placemark.StyleUrl) {
            Placemark.Style = s;
            Placemark.Style_Defined = true;
            return;
        }
    }
}

// The defaults are set before the children are read, so an absent altitudeMode means relative to
// ground. The Id is empty when the attribute is missing. Tuple is written only when a coordinates
// element is present.
void TKLM_Reader::Process_Point(const pugi::xml_node& Node)
{
    Point.Id = Node.attribute("id").value();
    Point.Extrude = false;
    Point.AltitudeMode = KML_Relative_To_Ground;
    for (const pugi::xml_node& c : Elements(Node)) {
        const std::string n = c.name();
        if (n == "extrude") Point.Extrude = Read_Boolean(c);
        else if (n == "altitudeMode") Point.AltitudeMode = Process_AltitudeMode(c);
        else if (n == "coordinates") Process_Point_Coordinates(c);
    }
}

// Resets the flags so that one line's settings do not reach the next; the points go to Particles
// through Process_Coordinates. Tag names are compared without regard to case here, unlike in
// Process_Placemark.
void TKLM_Reader::Process_LineString(const pugi::xml_node& Node)
{
    LineString = LineString_type{false, false, KML_Relative_To_Ground};
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "EXTRUDE")) LineString.Extrude = Read_Boolean(c);
        else if (Is(c, "TESSELLATE")) LineString.Tessellate = Read_Boolean(c);
        else if (Is(c, "ALTITUDEMODE")) LineString.AltitudeMode = Process_AltitudeMode(c);
        else if (Is(c, "COORDINATES")) Process_Coordinates(c);
        else Report_Unrecognized(c.name(), "Process_LineString");
    }
}

// Only the outer boundary is followed. An innerBoundaryIs is reported as unrecognised, so holes
// never reach Particles.
void TKLM_Reader::Process_Polygon(const pugi::xml_node& Node)
{
    Polygon = Polygon_Type{false, false, KML_Relative_To_Ground};
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "EXTRUDE")) Polygon.Extrude = Read_Boolean(c);
        else if (Is(c, "TESSELLATE")) Polygon.Tessellate = Read_Boolean(c);
        else if (Is(c, "ALTITUDEMODE")) Polygon.AltitudeMode = Process_AltitudeMode(c);
        else if (Is(c, "OUTERBOUNDARYIS")) Process_OuterBoundaryIs(c);
        else Report_Unrecognized(c.name(), "Process_Polygon");
    }
}

void TKLM_Reader::Process_OuterBoundaryIs(const pugi::xml_node& Node)
{
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "LINEARRING")) Process_LinearRing(c);
        else Report_Unrecognized(c.name(), "Process_OuterBoundaryIs");
    }
}

// The ring's points are stored as written, including a closing point that repeats the first.
void TKLM_Reader::Process_LinearRing(const pugi::xml_node& Node)
{
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "COORDINATES")) Process_Coordinates(c);
        else Report_Unrecognized(c.name(), "Process_LinearRing");
    }
}

// Sets the three MultiGeometry fields for the handlers it calls: an override of Process_LineString
// or Process_Polygon can test MultiGeometry_Mode to learn that its shape is part of a group, and
// compare the counter with MultiGeometry_Nodes to find the last one. With three children the
// counter is 1, 2 and 3 during the calls and 4 afterwards.
void TKLM_Reader::Process_MultiGeometry(const pugi::xml_node& Node)
{
    MultiGeometry_Mode = true;
    MultiGeometry_Counter = 1;
    const std::vector<pugi::xml_node> children = Elements(Node);
    MultiGeometry_Nodes = static_cast<int>(children.size());
    for (const pugi::xml_node& c : children) {
        const std::string n = c.name();
        if (n == "LineString") Process_LineString(c);
        else if (n == "Polygon") Process_Polygon(c);
        else Report_Unrecognized(n, "Process_MultiGeometry");
        // Unrecognised children are counted too, because MultiGeometry_Nodes includes them;
        // skipping them here would keep the counter from reaching the total.
        ++MultiGeometry_Counter;
    }
    MultiGeometry_Mode = false;
}

// Style is one reused record, so the Defined flags, the Id and the icon, line and polygon values
// are put back before the children fill it.
void TKLM_Reader::Process_Style(const pugi::xml_node& Node)
{
    Style.Id.clear();
    Style.IconStyle.Defined = Style.LabelStyle.Defined = Style.LineStyle.Defined = Style.PolyStyle.Defined = false;
    Style.BalloonStyle.Defined = Style.ListStyle.Defined = false;
    Style.IconStyle.Color.clear();
    Style.IconStyle.Scale = 1.0;
    Style.IconStyle.Icon.Href.clear();
    Style.IconStyle.Hotspot = false;
    Style.LineStyle.Color.clear();
    Style.LineStyle.Width = 1.0;
    Style.PolyStyle.Color.clear();
    for (const pugi::xml_attribute a : Node.attributes()) {
        if (Upper(a.name()) == "ID") Style.Id = a.value();
        else Report_Unrecognized(a.name(), "Process_Style");
    }
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "ICONSTYLE")) Process_IconStyle(c);
        else if (Is(c, "LABELSTYLE")) Process_LabelStyle(c);
        else if (Is(c, "LINESTYLE")) Process_LineStyle(c);
        else if (Is(c, "LISTSTYLE")) Process_ListStyle(c);
        else if (Is(c, "POLYSTYLE")) Process_PolyStyle(c);
        else Report_Unrecognized(c.name(), "Process_Style");
    }
    // The table gets a copy of the finished record. A subclass that calls the base first and then
    // alters Style does not change what placemarks will find.
    style_table.push_back(Style);
}

// Fills the icon part of the current Style, so it relies on Process_Style having reset that
// record. The colour stays the document's text and is not decoded.
void TKLM_Reader::Process_IconStyle(const pugi::xml_node& Node)
{
    Style.IconStyle.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "COLOR")) Style.IconStyle.Color = Process_Text(c);
        else if (Is(c, "SCALE")) Style.IconStyle.Scale = Read_Number(c);
        else if (Is(c, "ICON")) Process_Icon(c);
        else if (Is(c, "HOTSPOT")) Style.IconStyle.Hotspot = Read_Boolean(c);
        else Report_Unrecognized(c.name(), "Process_IconStyle");
    }
}

// The reference is kept as written: a path that points inside a KMZ is neither resolved nor
// unpacked.
void TKLM_Reader::Process_Icon(const pugi::xml_node& Node)
{
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "HREF")) Style.IconStyle.Icon.Href = Process_Text(c);
        else Report_Unrecognized(c.name(), "Process_Icon");
    }
}

void TKLM_Reader::Process_LabelStyle(const pugi::xml_node& Node)
{
    Style.LabelStyle.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "COLOR")) Style.LabelStyle.Color = Process_Text(c);
        else if (Is(c, "SCALE")) Style.LabelStyle.Scale = Read_Number(c);
        else Report_Unrecognized(c.name(), "Process_LabelStyle");
    }
}

void TKLM_Reader::Process_LineStyle(const pugi::xml_node& Node)
{
    Style.LineStyle.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "COLOR")) Style.LineStyle.Color = Process_Text(c);
        else if (Is(c, "WIDTH")) Style.LineStyle.Width = Read_Number(c);
        else Report_Unrecognized(c.name(), "Process_LineStyle");
    }
}

// Only the colour is read; the fill and outline switches end up as unrecognised lines.
void TKLM_Reader::Process_PolyStyle(const pugi::xml_node& Node)
{
    Style.PolyStyle.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) {
        if (Is(c, "COLOR")) Style.PolyStyle.Color = Process_Text(c);
        else Report_Unrecognized(c.name(), "Process_PolyStyle");
    }
}

// Records only that a list style is present; its settings are reported and not kept.
void TKLM_Reader::Process_ListStyle(const pugi::xml_node& Node)
{
    Style.ListStyle.Defined = true;
    for (const pugi::xml_node& c : Elements(Node)) Report_Unrecognized(c.name(), "Process_ListStyle");
}

// Style maps add nothing to style_table, so a placemark whose styleUrl names a map finds no style
// through it. Styles nested inside the map are not read either, since Walk_Node does not descend
// into an element it has handed over.
void TKLM_Reader::Process_StyleMap(const pugi::xml_node& Node)
{
    for (const pugi::xml_node& c : Elements(Node)) Report_Unrecognized(c.name(), "Process_StyleMap");
}

// Adds one row for each SimpleField, repeating the schema's name and Id in each, so a schema
// without fields leaves no trace. Rows are added to those already in schema_table, including any
// from an earlier document.
void TKLM_Reader::Process_Schema(const pugi::xml_node& Node)
{
    const std::string name = Node.attribute("name").value();
    const std::string id = Node.attribute("id").value();
    for (const pugi::xml_node& c : Elements(Node)) {
        if (std::string(c.name()) != "SimpleField") continue;
        Schema_Field_Entry e;
        e.Schema_Name = name;
        e.Schema_Id = id;
        e.Field_Type = c.attribute("type").value();
        e.Field_Name = c.attribute("name").value();
        // The field's own name serves as the heading unless a displayName child replaces it.
        e.Display_Name = e.Field_Name;
        if (const pugi::xml_node d = c.child("displayName")) e.Display_Name = Node_Text(d);
        schema_table.push_back(std::move(e));
    }
}

// Unknown elements such as Document and Folder are entered, which is how records are found at any
// depth. The four recognised kinds are left to their handlers and not walked again. Names must
// match in case.
void TKLM_Reader::Walk_Node(const pugi::xml_node& Node)
{
    for (const pugi::xml_node& c : Elements(Node)) {
        const std::string n = c.name();
        if (n == "Placemark") Process_Placemark(c);
        else if (n == "Schema") Process_Schema(c);
        else if (n == "Style") Process_Style(c);
        else if (n == "StyleMap") Process_StyleMap(c);
        else Walk_Node(c);
    }
}

// Fills Text from whichever source is chosen and, for the clipboard and a KMZ, rewrites
// input_file_name so that later log lines name the real source. The name must therefore be set
// again before another read: "file.kmz/doc.kml" no longer ends in ".kmz" and would be opened as a
// plain file.
bool TKLM_Reader::Load_Document_Text(std::string& Text)
{
    if (import_from_clipboard) {
        // Copied KML keeps its UTF-8 text whole.
        Text = Sheet_Clipboard_Text();
        if (Trim(Text).empty()) {
            Current_Logger->Add("Error: Clipboard does not contain text.");
            return false;
        }
        input_file_name = "Clipboard";
        return true;
    }
    const std::string ext = input_file_name.size() >= 4 ? Upper(input_file_name.substr(input_file_name.size() - 4)) : "";
    std::string error;
    if (ext == ".KMZ") {
        std::string entry;
        if (!Read_KMZ_KML_Entry(input_file_name, entry, Text, error)) {
            Current_Logger->Add("Error: " + error);
            return false;
        }
        input_file_name += "/" + entry;
        return true;
    }
    // Binary mode keeps the bytes as they are on disk, so the offset in a parse error agrees with
    // the file.
    std::ifstream in(input_file_name, std::ios::binary);
    if (!in) {
        Current_Logger->Add("Error: Unable to open " + input_file_name);
        return false;
    }
    Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Current_Logger->Add("Error: Unable to read " + input_file_name);
        return false;
    }
    return true;
}

bool TKLM_Reader::Process_File()
{
    std::string text;
    if (!Load_Document_Text(text)) return false;
    pugi::xml_document doc;
    // UTF-8 is stated outright, so an encoding named in the XML declaration is not followed.
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        Current_Logger->Add("Error: " + input_file_name + ": " + r.description() + " at offset " + std::to_string(r.offset) + ".");
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    // The root is checked before the walk, so a document of another kind calls no handler.
    if (std::string(root.name()) != "kml") {
        Current_Logger->Add("Error: " + input_file_name + ": Invalid KML file.");
        return false;
    }
    Walk_Node(root);
    // Cleared only after the walk, because Process_Placemark searches the table during it. The
    // next document then starts without these styles, and style_counter returns 0 once this method
    // has succeeded.
    style_table.clear();
    return true;
}
