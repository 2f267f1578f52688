/*
 * Converts a world box to and from a record of limits, centre and vertical exaggeration, checks
 * that record and keeps it in a small XML file. The centre either follows from the limits
 * (Update_Dimension_Centers) or moves them (Center_Dimensions). Writer and reader agree on the tag
 * names, and both report failure by throwing Exception.
 */
#include "Zembra3D/Dimension_File.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "platform/Exceptions.h"

#include <QString>

#include <pugixml.hpp>

namespace {

std::string Number_Text(double v) { return Float_To_General_Text(v, Fixed_Format); }

// Attribute names must match in letter case, unlike the tags found by Child_Named. A missing
// optional attribute reads as 0.
double Number_Of(const pugi::xml_node& element, const char* attribute, bool required = true)
{
    const pugi::xml_attribute a = element.attribute(attribute);
    if (!a) {
        if (!required) return 0;
        throw Exception(std::string("Missing ") + element.name() + " attribute " + attribute);
    }
    return Number_Text_To_Float(a.value());
}

// The first match in document order wins. Without one the result is a null node, which tests
// false.
pugi::xml_node Child_Named(const pugi::xml_node& root, const char* name)
{
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (QString::fromUtf8(c.name()).compare(name, Qt::CaseInsensitive) == 0) return c;
    return {};
}

pugi::xml_node Required(const pugi::xml_node& root, const char* name)
{
    pugi::xml_node c = Child_Named(root, name);
    if (!c) throw Exception(std::string("Missing ") + name + " tag");
    return c;
}

}  // namespace

TDimension_Boxes Dimension_Boxes_Of(const TWorldDim& d)
{
    TDimension_Boxes b;
    b.EastMin = d.West, b.EastMax = d.East;
    b.NorthMin = d.South, b.NorthMax = d.North;
    b.ElevMin = d.Down, b.ElevMax = d.Up;
    b.VertExag = d.VertExag;
    // TWorldDim carries no centre, so it is derived here; World_Dim_Of drops it again on the way
    // back.
    Update_Dimension_Centers(b);
    return b;
}

void Update_Dimension_Centers(TDimension_Boxes& b)
{
    b.CX = (b.EastMin + b.EastMax) / 2;
    b.CY = (b.NorthMin + b.NorthMax) / 2;
    b.CZ = (b.ElevMin + b.ElevMax) / 2;
}

TWorldDim World_Dim_Of(const TDimension_Boxes& b)
{
    TWorldDim d{};
    d.West = b.EastMin, d.East = b.EastMax;
    d.South = b.NorthMin, d.North = b.NorthMax;
    d.Down = b.ElevMin, d.Up = b.ElevMax;
    d.VertExag = b.VertExag;
    return d;
}

TDimension_Box Check_Dimension_Boxes(const TDimension_Boxes& b, std::string& warning)
{
    const struct {
        double lo, hi;
        const char* name;
        TDimension_Box box;
    } axes[3] = {{b.EastMin, b.EastMax, "Easting", dbEastingMin},
                 {b.NorthMin, b.NorthMax, "Northing", dbNorthingMin},
                 {b.ElevMin, b.ElevMax, "Elevation", dbElevationMin}};
    // The first failing axis ends the check, so one problem is reported at a time. Equal limits
    // fail too, and the box returned is the one of the minimum.
    for (const auto& a : axes)
        if (a.lo >= a.hi) {
            warning = std::string("The maximum ") + a.name + " must be greater than the minimum.";
            return a.box;
        }
    if (b.VertExag <= 0) {
        warning = "The exageration must be greater than 0.";
        return dbVertExag;
    }
    warning.clear();
    return dbNone;
}

void Center_Dimensions(TDimension_Boxes& b)
{
    // Mirrors the limit farther from the centre onto the other side, so a range can grow but not
    // shrink. With centre 10, limits 0 and 15 become 0 and 20, while 8 and 15 become 5 and 15. A
    // centre outside the range works as well: 20 with limits 0 and 10 gives 0 and 40.
    auto centre = [](double c, double& a, double& z) {
        if (c - a >= z - c)
            z = c + (c - a);
        else
            a = c - (z - c);
    };
    centre(b.CX, b.EastMin, b.EastMax);
    centre(b.CY, b.NorthMin, b.NorthMax);
    centre(b.CZ, b.ElevMin, b.ElevMax);
}

void Write_Dimension_File(const std::string& path, const TDimension_Boxes& b)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ZB3D_DIMENSIONS");
    auto range = [&](const char* name, double lo, double hi) {
        pugi::xml_node e = root.append_child(name);
        e.append_attribute("Min") = Number_Text(lo).c_str();
        e.append_attribute("Max") = Number_Text(hi).c_str();
    };
    range("ELEVATION", b.ElevMin, b.ElevMax);
    range("EASTING", b.EastMin, b.EastMax);
    range("NORTHING", b.NorthMin, b.NorthMax);
    // Stored as the element's text, whereas the ranges and the centre are attributes; the reader
    // relies on this difference.
    root.append_child("VERTICAL_EXAGGERATION").text() = Number_Text(b.VertExag).c_str();
    pugi::xml_node c = root.append_child("CENTER");
    c.append_attribute("X") = Number_Text(b.CX).c_str();
    c.append_attribute("Y") = Number_Text(b.CY).c_str();
    c.append_attribute("Z") = Number_Text(b.CZ).c_str();
    if (!Save_Xml_Document_Logged(&doc, path)) throw Exception("Unable to save Zembra3D dimension file: " + path);
}

void Read_Dimension_File(const std::string& path, TDimension_Boxes& b)
{
    pugi::xml_document doc;
    if (!Load_Xml_Document_Logged(path, &doc)) throw Exception("Unable to load dimension XML file: " + path);
    const pugi::xml_node root = doc.document_element();
    const std::string refusal = path + " is not a Zembra3D Dimensions file.";
    // Checked before the try block, so the refusal text is not appended to itself.
    if (QString::fromUtf8(root.name()).compare("ZB3D_DIMENSIONS", Qt::CaseInsensitive) != 0)
        throw Exception(refusal);
    // b is filled while the tags are read, so after an exception it can hold a mixture of new and
    // old values.
    try {
        pugi::xml_node e = Required(root, "ELEVATION");
        b.ElevMin = Number_Of(e, "Min"), b.ElevMax = Number_Of(e, "Max");
        e = Required(root, "EASTING");
        b.EastMin = Number_Of(e, "Min"), b.EastMax = Number_Of(e, "Max");
        e = Required(root, "NORTHING");
        b.NorthMin = Number_Of(e, "Min"), b.NorthMax = Number_Of(e, "Max");
        // The second spelling counts by its presence alone: its content is not read and the
        // exaggeration becomes 1. With neither tag the file is refused.
        if (pugi::xml_node ve = Child_Named(root, "VERTICAL_EXAGGERATION"))
            b.VertExag = Number_Text_To_Float(ve.text().get());
        else if (Child_Named(root, "VERTICAL_EXAGERRATION"))
            b.VertExag = 1;
        else
            throw Exception("Missing VERTICAL EXAGGERATION tag");
        // The tag is required but its attributes are not. The centre is taken as stored, not
        // recomputed from the limits.
        e = Required(root, "CENTER");
        b.CX = Number_Of(e, "X", false), b.CY = Number_Of(e, "Y", false), b.CZ = Number_Of(e, "Z", false);
    } catch (const std::exception& x) {
        // Puts the specific cause in front of the general refusal, including errors raised while a
        // number is converted.
        throw Exception(std::string(x.what()) + " - " + refusal);
    }
}
