/*
 * Looks up datum names, indexes and ellipsoid figures in an XML file that each TDatum_Info parses
 * at first need and then keeps. A missing file does not raise: names come back empty, indexes as
 * -1, and Datum stays as it is. The file path and the one-entry name memory are shared by all
 * instances, and Finalize_Datum_Info resets both together.
 */
#include "coords/DatumInfo.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstring>
#include <filesystem>

std::string Vantrel_Datums;

namespace {

// The one-entry memory of Index_To_Name: buttons and summaries ask for the same datum often.
struct Last_Lookup {
    bool Set = false;
    int Index = 0;
    std::string Name;
} Cache;

bool Is_Datum(const pugi::xml_node& n) { return n.type() == pugi::node_element && std::strcmp(n.name(), "DATUM") == 0; }

// The INDEX attribute of a DATUM element, read as the program reads integers; false without one.
bool Datum_Index(const pugi::xml_node& n, int& index)
{
    for (const pugi::xml_attribute& a : n.attributes())
        if (std::strcmp(a.name(), "INDEX") == 0) {
            index = Val_Text_To_Int(a.value());
            return true;
        }
    return false;
}

bool Datum_Name(const pugi::xml_node& n, std::string& name)
{
    for (const pugi::xml_attribute& a : n.attributes())
        if (std::strcmp(a.name(), "NAME") == 0) {
            name = a.value();
            return true;
        }
    return false;
}

} // namespace

// Example: a = 6378137 and b = 6356752.3142 give c about 0.0033528, d about 298.257, e about
// 0.081819 and f about 0.0066944. The tests are written as negations so that a radius that is not
// a number also ends in zeros.
void Compute_Derived_Values(TDatum_Rec& r)
{
    // Figures only mean something for a true ellipsoid; anything else gives zeros (and a
    // sphere an undefined inverse flattening, kept as 0).
    if (!(r.a > 0) || !(r.b > 0) || r.b > r.a) {
        r.c = r.d = r.e = r.f = r.g = r.h = 0;
        return;
    }
    const double a2 = r.a * r.a, b2 = r.b * r.b;
    r.c = (r.a - r.b) / r.a;
    r.d = r.c != 0 ? 1 / r.c : 0;
    r.e = std::sqrt(1 - b2 / a2);
    r.f = (a2 - b2) / a2;
    r.g = std::sqrt(a2 / b2 - 1);
    r.h = (a2 - b2) / b2;
}

TDatum_Info::TDatum_Info() = default;
TDatum_Info::~TDatum_Info() = default;

bool TDatum_Info::Open_Datum_File()
{
    // Once parsed, the document stays for the life of the object; a later change of Vantrel_Datums
    // goes unnoticed.
    if (XML_Doc)
        return true;
    std::error_code ec;
    if (Vantrel_Datums.empty() || !std::filesystem::is_regular_file(Vantrel_Datums, ec))
        return false;
    // Parsed into a local document that reaches XML_Doc only after the root check, so a bad file
    // leaves the object unopened and the next call raises again.
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result res = doc->load_file(Vantrel_Datums.c_str());
    if (!res)
        throw Exception(std::string("XML error in ") + Vantrel_Datums + " at offset " + std::to_string(res.offset) +
                        ": " + res.description());
    if (std::strcmp(doc->document_element().name(), "VDF") != 0)
        throw Exception("Invalid VDF (Kelvorn Datum File)");
    XML_Doc = std::move(doc);
    return true;
}

void TDatum_Info::ListDatumNames(std::vector<std::string>& List)
{
    List.clear();
    if (!Open_Datum_File())
        return;
    for (const pugi::xml_node& n : XML_Doc->document_element().children())
        if (std::string name; Is_Datum(n) && Datum_Name(n, name))
            List.push_back(name);
}

std::string TDatum_Info::Index_To_Name(int Index)
{
    if (Index == -2)
        return Datum_Not_Set_Name;
    // Asked before the file is opened, so a fresh instance can answer without parsing. Only
    // indexes looked up in the file get here; -1 and -2 are never stored.
    if (Cache.Set && Cache.Index == Index)
        return Cache.Name;
    if (!Open_Datum_File())
        return {};
    if (Index == -1)
        return Datum_Custom_Name;
    std::string found;
    for (const pugi::xml_node& n : XML_Doc->document_element().children()) {
        int index = 0;
        if (!Is_Datum(n) || !Datum_Index(n, index) || index != Index)
            continue;
        // A matching element without a NAME does not end the search; a later one with the same
        // index may still supply it.
        if (Datum_Name(n, found))
            break;
    }
    // An unknown index is remembered too, with its empty name, which saves a second scan.
    Cache = {true, Index, found};
    return found;
}

int TDatum_Info::Name_To_Index(const std::string& Name)
{
    if (Name == Datum_Not_Set_Name || Name == Datum_Custom_Name || !Open_Datum_File())
        return -1;
    for (const pugi::xml_node& n : XML_Doc->document_element().children()) {
        std::string name;
        int index = 0;
        if (Is_Datum(n) && Datum_Name(n, name) && Same_Text(name, Name) && Datum_Index(n, index))
            return index;
    }
    return -1;
}

void TDatum_Info::SetInfo(int Index)
{
    if (Index == -2 || !Open_Datum_File())
        return;
    // The caller puts the custom radii into Datum.a and Datum.b beforehand; only the name, the
    // index and the derived figures are set here.
    if (Index == -1) {
        Datum.Index = -1;
        Datum.Name = Datum_Custom_Name;
        Compute_Derived_Values(Datum);
        return;
    }
    for (const pugi::xml_node& n : XML_Doc->document_element().children()) {
        int index = 0;
        if (!Is_Datum(n) || !Datum_Index(n, index) || index != Index)
            continue;
        // Read into a copy: a bad number leaves Datum as it was.
        TDatum_Rec rec = Datum;
        rec.Index = Index;
        Datum_Name(n, rec.Name);
        for (const pugi::xml_node& c : n.children()) {
            if (c.type() != pugi::node_element)
                continue;
            const std::string name = c.name();
            const std::string text = c.text().get();
            if (name == "EQUATORIAL_RADIUS")
                rec.a = Val_Text_To_Float(Trim(text));
            else if (name == "POLAR_RADIUS")
                rec.b = Val_Text_To_Float(Trim(text));
            else if (name == "INVERSE_FLATTENING")
                rec.Inverse_Flattening = Val_Text_To_Float(Trim(text));
            else if (name == "X_OFFSET")
                rec.X_Offset = Val_Text_To_Float(Trim(text));
            else if (name == "Y_OFFSET")
                rec.Y_Offset = Val_Text_To_Float(Trim(text));
            else if (name == "USAGE")
                rec.Usage = text;
        }
        // After the loop, because the two radii may come in any order. Inverse_Flattening keeps
        // the stored figure and is not matched against d.
        Compute_Derived_Values(rec);
        Datum = rec;
        return;
    }
    throw Exception("Requested Datum (" + std::to_string(Index) + ") was not found in the Kelvorn Datum file: " +
                    Vantrel_Datums);
}

int Datum_Name_To_Index(const std::string& Name)
{
    // The reader lives for this call only, so each call parses the file again; for many names keep
    // one TDatum_Info.
    TDatum_Info info;
    return info.Name_To_Index(Name);
}

void Finalize_Datum_Info()
{
    Vantrel_Datums.clear();
    Cache = {};
}
