/*
 * Reads and writes an import template held as an XML document, handing out its settings as text,
 * numbers or one coordinate system record. Child_Text and Set_Child_Text find elements by name,
 * and the typed getters add defaults and number conversion on top of them.
 * Load_Ado_Import_Template and New_Ado_Import_Template create the template object, which owns its
 * document. GetUnitz and SetUnitz move the coordinate system to and from a TUnitz through the
 * single getters and setters, so the same conversion rules apply there. Setters change the
 * document in memory; Save puts it on disk.
 */
#include "import/tabular/Ado_Import_Template.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/Zap_Types.h"

#include <cmath>

namespace {

const char* const kRoot = "AdoImportTemplate";

// pugixml gives a null node for a missing child and "" for its text, so a missing and an empty
// element look the same to the getters built on this.
std::string Child_Text(pugi::xml_node Parent, const char* Name) { return Parent.child(Name).text().get(); }

void Set_Child_Text(pugi::xml_node Parent, const char* Name, const std::string& Value)
{
    // The first child of that name is reused, so a later write changes the text but not the
    // element's place. Writing "" leaves an empty element, which the numeric getters read as their
    // default.
    pugi::xml_node n = Parent.child(Name);
    if (!n) n = Parent.append_child(Name);
    n.text().set(Value.c_str());
}

[[noreturn]] void Cast_Error(const std::string& Text, const char* Type)
{
    throw EVariantTypeCastError("Could not convert variant of type (String) into type (" + std::string(Type) + "): '" + Text +
                                "'");
}

// Blanks alone count as no value and give Default. Text such as "abc" raises instead, which lets
// GetUnitz tell a wrong value from an absent one.
double Child_Float(pugi::xml_node Parent, const char* Name, double Default)
{
    const std::string text = Trim(Child_Text(Parent, Name));
    if (text.empty()) return Default;
    double v = 0;
    if (!Try_Val_Text_To_Float(text, v)) Cast_Error(text, "Double");
    return v;
}

int Child_Int(pugi::xml_node Parent, const char* Name, int Default)
{
    const std::string text = Trim(Child_Text(Parent, Name));
    if (text.empty()) return Default;
    int v = 0;
    if (!Try_Val_Text_To_Int(text, v)) Cast_Error(text, "Integer");
    return v;
}

// The template's defaults equal those of a new coordinate system record.
const TUnitz kDefaults{};

// Keeps a unit name of another sort, such as a linear unit written in XYUnits, from reaching
// XY_Units in GetUnitz.
bool Is_Template_XY_Kind(TVN_Units u)
{
    switch (u) {
    case XY_LCS_Feet: case XY_LCS_Meters: case XY_SPC_Feet: case XY_SPC_Meters: case XY_UTM_Feet: case XY_UTM_Meters:
    case XY_Custom: return true;
    default: return false;
    }
}

// One step of GetUnitz: a value that does not convert ends the step, leaving the rest of it.
template <typename TStep>
void Unless_Cast_Error(TStep&& Step)
{
    // Only the cast error ends quietly here. What Step assigned before the throw stays assigned.
    try {
        Step();
    } catch (const EVariantTypeCastError&) {
    }
}

}  // namespace

// ---------------------------------------------------------------- fields, columns, tables

std::string TXMLFieldType::ImField() const { return Child_Text(fNode, "ImField"); }
void TXMLFieldType::SetImField(const std::string& Value) { Set_Child_Text(fNode, "ImField", Value); }
std::string TXMLFieldType::VnField() const { return Child_Text(fNode, "VnField"); }
void TXMLFieldType::SetVnField(const std::string& Value) { Set_Child_Text(fNode, "VnField", Value); }

// The base class is named because this Add hides its Add(), which makes the empty element that
// then receives the text.
void TXMLString_List::Add(const std::string& Text) { TXMLNodeCollection::Add().Node().text().set(Text.c_str()); }

void TXMLString_List::Insert(int Index, const std::string& Text)
{
    TXMLNodeCollection::Insert(Index).Node().text().set(Text.c_str());
}

void TXMLString_List::Remove(const std::string& Text)
{
    for (pugi::xml_node c = fParent.child(fName); c; c = c.next_sibling(fName))
        if (Text == c.text().get()) {
            // The loop must end here: once removed, c can no longer lead to its next sibling.
            // Later items with the same text stay.
            fParent.remove_child(c);
            return;
        }
}

std::string TXMLTableType::mode() const { return fNode.attribute("mode").value(); }

void TXMLTableType::Setmode(const std::string& Value)
{
    pugi::xml_attribute a = fNode.attribute("mode");
    if (!a) a = fNode.append_attribute("mode");
    a.set_value(Value.c_str());
}

bool TXMLTableType::replace() const
{
    // A missing attribute has the value "", so it takes the same path as an empty one. Only text
    // that is present goes to XML_Text_To_Bool.
    const std::string text = Trim(fNode.attribute("replace").value());
    return text.empty() || XML_Text_To_Bool(text);
}

void TXMLTableType::Setreplace(bool Value)
{
    pugi::xml_attribute a = fNode.attribute("replace");
    if (!a) a = fNode.append_attribute("replace");
    // pugixml stores a bool as the word true or false, the text that replace() reads back.
    a.set_value(Value);
}

std::string TXMLTableType::TableName() const { return Child_Text(fNode, "TableName"); }
void TXMLTableType::SetTableName(const std::string& Value) { Set_Child_Text(fNode, "TableName", Value); }
std::string TXMLTableType::VnTableName() const { return Child_Text(fNode, "VnTableName"); }
void TXMLTableType::SetVnTableName(const std::string& Value) { Set_Child_Text(fNode, "VnTableName", Value); }
std::string TXMLTableType::ColName() const { return Child_Text(fNode, "ColName"); }
void TXMLTableType::SetColName(const std::string& Value) { Set_Child_Text(fNode, "ColName", Value); }
std::string TXMLTableType::ColValue() const { return Child_Text(fNode, "ColValue"); }
void TXMLTableType::SetColValue(const std::string& Value) { Set_Child_Text(fNode, "ColValue", Value); }
std::string TXMLTableType::Filter() const { return Child_Text(fNode, "Filter"); }
void TXMLTableType::SetFilter(const std::string& Value) { Set_Child_Text(fNode, "Filter", Value); }

// ---------------------------------------------------------------- root

TXMLAdoImportTemplateType::TXMLAdoImportTemplateType(std::unique_ptr<pugi::xml_document> Document)
    : fDocument(std::move(Document)), fRoot(fDocument->child(kRoot))
{
}

std::string TXMLAdoImportTemplateType::ConnectionString() const { return Child_Text(fRoot, "ConnectionString"); }
void TXMLAdoImportTemplateType::SetConnectionString(const std::string& Value) { Set_Child_Text(fRoot, "ConnectionString", Value); }
std::string TXMLAdoImportTemplateType::XYUnits() const { return Child_Text(fRoot, "XYUnits"); }
void TXMLAdoImportTemplateType::SetXYUnits(const std::string& Value) { Set_Child_Text(fRoot, "XYUnits", Value); }
std::string TXMLAdoImportTemplateType::ZUnits() const { return Child_Text(fRoot, "ZUnits"); }
void TXMLAdoImportTemplateType::SetZUnits(const std::string& Value) { Set_Child_Text(fRoot, "ZUnits", Value); }
double TXMLAdoImportTemplateType::LCSLon() const { return Child_Float(fRoot, "LCSLon", kDefaults.LCS_Lon); }
void TXMLAdoImportTemplateType::SetLCSLon(double Value) { Set_Child_Text(fRoot, "LCSLon", Float_To_Invariant_Text(Value)); }
double TXMLAdoImportTemplateType::LCSLat() const { return Child_Float(fRoot, "LCSLat", kDefaults.LCS_Lat); }
void TXMLAdoImportTemplateType::SetLCSLat(double Value) { Set_Child_Text(fRoot, "LCSLat", Float_To_Invariant_Text(Value)); }
int TXMLAdoImportTemplateType::SPCZone() const { return Child_Int(fRoot, "SPCZone", kDefaults.SPC_Zone); }
void TXMLAdoImportTemplateType::SetSPCZone(int Value) { Set_Child_Text(fRoot, "SPCZone", std::to_string(Value)); }
int TXMLAdoImportTemplateType::UTMZone() const { return Child_Int(fRoot, "UTMZone", kDefaults.UTM_Zone); }
void TXMLAdoImportTemplateType::SetUTMZone(int Value) { Set_Child_Text(fRoot, "UTMZone", std::to_string(Value)); }
int TXMLAdoImportTemplateType::UTMDatum() const { return Child_Int(fRoot, "UTMDatum", kDefaults.DatumIdx); }
void TXMLAdoImportTemplateType::SetUTMDatum(int Value) { Set_Child_Text(fRoot, "UTMDatum", std::to_string(Value)); }

std::string TXMLAdoImportTemplateType::PJParams() const
{
    // The text is tested untrimmed, unlike the numeric elements: a PJParams of blanks is returned
    // as it stands, not replaced by the default.
    const std::string text = Child_Text(fRoot, "PJParams");
    return text.empty() ? kDefaults.PJ_Params : text;
}

void TXMLAdoImportTemplateType::SetPJParams(const std::string& Value) { Set_Child_Text(fRoot, "PJParams", Value); }

void TXMLAdoImportTemplateType::GetUnitz(TUnitz& Unitz) const
{
    // A name that is not one of the accepted XY kinds leaves the caller's XY_Units as it was; the
    // same goes for Z_Units below.
    const TVN_Units xy = Units_From_Text(Trim(XYUnits()));
    if (Is_Template_XY_Kind(xy)) Unitz.XY_Units = xy;
    const TVN_Units z = Units_From_Text(Trim(ZUnits()));
    if (z == Linear_Feet || z == Linear_Meters) Unitz.Z_Units = z;
    // Longitude and latitude share one step. With LCSLon "-93.5" and LCSLat "abc" the longitude is
    // taken and the caller's latitude stays; with LCSLon "abc" both stay.
    Unless_Cast_Error([&] {
        Unitz.LCS_Lon = LCSLon();
        Unitz.LCS_Lat = LCSLat();
    });
    // Zones and datum have a step each, so one wrong value does not hold back the others. An
    // absent element does not raise: its default replaces the caller's value.
    Unless_Cast_Error([&] { Unitz.SPC_Zone = SPCZone(); });
    Unless_Cast_Error([&] { Unitz.UTM_Zone = UTMZone(); });
    Unless_Cast_Error([&] { Unitz.DatumIdx = UTMDatum(); });
    Unitz.PJ_Params = PJParams();
}

void TXMLAdoImportTemplateType::SetUnitz(const TUnitz& Unitz)
{
    // The enumeration names written here are what Units_From_Text has to recognise when GetUnitz
    // reads the template again.
    SetXYUnits(Units_Enum_Name(Unitz.XY_Units));
    SetZUnits(Units_Enum_Name(Unitz.Z_Units));
    // The tolerance treats an origin within 1e-12 of zero as 0, 0. If either coordinate is larger,
    // both are written, so the pair stays together.
    if (std::abs(Unitz.LCS_Lon) > 1e-12 || std::abs(Unitz.LCS_Lat) > 1e-12) {
        SetLCSLon(Unitz.LCS_Lon);
        SetLCSLat(Unitz.LCS_Lat);
    }
    SetSPCZone(Unitz.SPC_Zone);
    SetUTMZone(Unitz.UTM_Zone);
    SetUTMDatum(Unitz.DatumIdx);
    SetPJParams(Unitz.PJ_Params);
}

bool TXMLAdoImportTemplateType::Save(const std::string& FileName, std::string& Message) const
{
    // Messages are added to whatever Message already holds, joined by line breaks. On success
    // Message is left untouched.
    TZap_Conversion_Result result;
    if (Save_Xml_Document_Logged(fDocument.get(), FileName, &result)) return true;
    for (int i = 0; i < result.Message_Count(); ++i) Message += (Message.empty() ? "" : "\r\n") + result.Messages(i).Text;
    return false;
}

IXMLAdoImportTemplateType Load_Ado_Import_Template(const std::string& FileName)
{
    auto doc = std::make_unique<pugi::xml_document>();
    TZap_Conversion_Result result;
    if (!Load_Xml_Document_Logged(FileName, doc.get(), &result)) {
        std::string message;
        for (int i = 0; i < result.Message_Count(); ++i) message += (message.empty() ? "" : "\r\n") + result.Messages(i).Text;
        throw EImportException(message);
    }
    // Without this check the template would wrap a null root, from which getters read empty text
    // and to which setters cannot add elements.
    if (!doc->child(kRoot))
        throw EImportException("The file is not an import template (no \"" + std::string(kRoot) + "\" element): " + FileName);
    // The document moves into the template, whose root handle points into it, so the handle and
    // the items taken from it last as long as the template.
    return std::make_unique<TXMLAdoImportTemplateType>(std::move(doc));
}

IXMLAdoImportTemplateType New_Ado_Import_Template()
{
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    // The root must exist before the constructor runs, because the constructor looks it up once
    // and keeps the handle.
    doc->append_child(kRoot);
    return std::make_unique<TXMLAdoImportTemplateType>(std::move(doc));
}
