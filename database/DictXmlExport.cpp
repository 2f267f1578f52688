// The XML export of a project database: the table lists from the dictionary, the schema file,
// the data file with its nested rows, and ExportXML, which writes both through the atomic helper.

#include "database/DictXmlExport.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Xml_Text.h"
#include "platform/MemoryStream.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Clock.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const kCRLF = "\r\n";
const char* const kXsdNamespace = "http://www.w3.org/2001/XMLSchema";
const char* const kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
const char* const kOfficeNamespace = "urn:schemas-microsoft-com:officedata";

std::string Ref_Line(const std::string& table)
{
    return "<xsd:element ref=\"" + Xml_Name_Of(table) + "\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>" + kCRLF;
}

// "yyyy-mm-ddThh:nn:ss".
std::string Xsd_Date_Time(TDateTime value) { return DateTimeToIso(value, true, true, 'T').substr(0, 19); }

// XML Schema spells the special doubles NaN, INF and -INF, so they are written by hand before
// FloatToInvariant sees the value.
std::string Xsd_Double(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return FloatToInvariant(value);
}

// fromRawData wraps the bytes without copying them, so they must stay alive until toBase64 has
// built its own array. The result is one string without line breaks.
std::string Base64(std::string_view bytes)
{
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return raw.toBase64().toStdString();
}

// The XML schema type without a namespace prefix ("xs:string" and "string" both give "string").
std::string Plain_Xsd_Type(const std::string& name)
{
    // For "xs:string" the colon is at 2 and the text from 3 on is returned. A name without a colon
    // comes back whole, and an empty one stays empty.
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The text of a value in the invariant format of the schema's types.
std::string Value_Text(const TField& field, const TVariant& v)
{
    // The column's type decides first. If a conversion throws EConvertError, or the type is none
    // of the three tested here, the switch below goes by the kind of value actually held. Other
    // exceptions pass through to the caller.
    const TFieldType type = field.DataType();
    try {
        if (IsBinaryType(type)) return Base64(v.IsText() ? v.RawText() : std::string_view(v.AsString()));
        if (IsDateTimeType(type)) return Xsd_Date_Time(v.AsDateTime());
        if (type == ftBoolean) return v.AsBoolean() ? "1" : "0";
    } catch (const EConvertError&) {
        // A value the column's type cannot read goes out as the text it is.
    }
    // This is also the normal path for numbers and text, not just the fallback. A date held in a
    // column of another type still comes out in the schema's form.
    switch (v.Kind()) {
    case vkBoolean: return v.RawBool() ? "1" : "0";
    case vkInteger: return std::to_string(v.RawInt());
    case vkFloat: return Xsd_Double(v.RawFloat());
    case vkDateTime: return Xsd_Date_Time(v.RawFloat());
    case vkBytes: return Base64(v.RawText());
    default: return v.AsString();
    }
}

}  // namespace

// ---- the table lists ----

void TDictXmlExport::LoadFieldTypes()
{
    // The table is read with its filter off, so that a filter set on cdFieldType cannot hide a
    // type some column uses. The previous filter state is put back afterwards.
    fieldTypes_.clear();
    TDataSet& t = dict_.cdFieldType;
    const bool filtered = t.Filtered();
    t.SetFiltered(false);
    for (t.First(); !t.Eof(); t.Next())
        fieldTypes_[t.FieldByName("FieldTypeId").AsInteger()] = {t.FieldByName("Name").AsString(), t.FieldByName("JetName").AsString(),
                                                                 t.FieldByName("SQLName").AsString(),
                                                                 t.FieldByName("XsdName").AsString()};
    t.SetFiltered(filtered);
}

// Reads cdField as it stands, so the caller must have called PositionTable for the wanted table.
// The order of the result is the order of the elements in that table's schema.
std::vector<TDictXmlExport::TExportField> TDictXmlExport::ExportedFields()
{
    std::vector<TExportField> fields;
    TDataSet& f = dict_.cdField;
    for (f.First(); !f.Eof(); f.Next()) {
        // The same test is used in BuildTableLists for the SELECT list. The two must agree, or the
        // data would hold columns that the schema does not declare.
        if (vnOnly_ && !f.FieldByName("IsVN").AsBoolean()) continue;
        TExportField e;
        e.Name = f.FieldByName("FieldName").AsString();
        e.Required = f.FieldByName("IsRequired").AsBoolean();
        e.AutoInc = f.FieldByName("IsAutoInc").AsBoolean();
        e.Size = f.FieldByName("Size").AsInteger();
        e.ColTypeId = f.FieldByName("ColTypeId").AsInteger();
        fields.push_back(std::move(e));
    }
    return fields;
}

// Must run before WriteXsd and WriteXml, which both walk tables_ and rely on its order and on
// PrimaryTable. It starts from empty lists, so a second call does not add to the first.
void TDictXmlExport::BuildTableLists()
{
    tables_.clear();
    foreignKeys_.clear();
    LoadFieldTypes();
    // The names are collected in a pass of their own, so the walk over cdTable is finished before
    // PositionTable is called for any of them.
    std::vector<std::string> names;
    for (dict_.cdTable.First(); !dict_.cdTable.Eof(); dict_.cdTable.Next())
        if (!vnOnly_ || dict_.cdTable.FieldByName("IsVN").AsBoolean()) names.push_back(dict_.cdTable.FieldByName("TableName").AsString());
    for (const std::string& name : names) {
        dict_.PositionTable(name);
        TTableItem item;
        item.TableName = name;
        TDataSet& f = dict_.cdField;
        for (f.First(); !f.Eof(); f.Next()) {
            if (vnOnly_ && !f.FieldByName("IsVN").AsBoolean()) continue;
            const std::string field = f.FieldByName("FieldName").AsString();
            // The list becomes the SELECT list of WriteXml: two columns give two macros joined by
            // ", ", with no comma before the first.
            item.Fields += (item.Fields.empty() ? "" : ", ") + Id_Macro(field);
            // A BhId column, in any letter case, marks a table whose rows are written inside the
            // Location element of their borehole. The pass over locationColumns below may take the
            // mark away again.
            if (SameTextNoCase(field, "BhId")) item.PrimaryTable = true;
            if (f.FieldByName("IsForeignKey").AsBoolean()) {
                // A ForeignTableId that is not found leaves cdForeignTable at its end, and no key
                // is recorded for that column.
                dict_.PositionDataSet(dict_.cdForeignTable, f.FieldByName("ForeignTableId").AsInteger());
                if (!dict_.cdForeignTable.Eof())
                    foreignKeys_.push_back({name, dict_.cdForeignTable.FieldByName("TableName").AsString()});
            }
        }
        tables_.push_back(std::move(item));
    }
    // A table named like a column of Location cannot nest in it (one element name, two
    // meanings): its rows go to the root, where their BhId still names the borehole.
    std::vector<std::string> locationColumns;
    for (const TTableItem& t : tables_)
        if (SameTextNoCase(t.TableName, "Location")) {
            dict_.PositionTable(t.TableName);
            for (const TExportField& f : ExportedFields()) locationColumns.push_back(Xml_Name_Of(f.Name));
        }
    // The comparison is between XML names, not table names, because the clash would be between
    // elements. Clearing PrimaryTable here changes the schema and the data together: both then
    // treat the table as a root table.
    for (TTableItem& t : tables_)
        if (t.PrimaryTable && !SameTextNoCase(t.TableName, "Location") &&
            std::find(locationColumns.begin(), locationColumns.end(), Xml_Name_Of(t.TableName)) != locationColumns.end())
            t.PrimaryTable = false;
    // Keys that compare equal keep the order they were found in, so the child references in the
    // schema come out in the same order on each run over the same dictionary.
    std::stable_sort(foreignKeys_.begin(), foreignKeys_.end(),
                     [](const TfkTables& a, const TfkTables& b) { return Compare_Fk_Tables(a, b) < 0; });
}

// ---- the schema ----

void TDictXmlExport::WriteXsdFieldType(std::string& Out, const TExportField& F)
{
    // An unknown ColTypeId gives an empty type. Its schema name is then empty too, and the column
    // is declared as a string.
    const auto it = fieldTypes_.find(F.ColTypeId);
    const TFieldTypeInfo type = it == fieldTypes_.end() ? TFieldTypeInfo{} : it->second;
    const std::string xsd = Plain_Xsd_Type(type.XsdName);
    const std::string od = "od:jetType=\"" + Xml_Attribute_Text(type.JetName) + "\" od:sqlSType=\"" + Xml_Attribute_Text(type.SQLName) + "\"";
    // Tested first, so an auto-increment column is declared as xsd:int whatever its field type
    // says.
    if (F.AutoInc) {
        Out += "od:jetType=\"autonumber\" od:sqlSType=\"int\" od:autoUnique=\"yes\" type=\"xsd:int\"/>";
        Out += kCRLF;
    } else if (xsd == "string" || xsd.empty()) {
        Out += od + ">" + kCRLF;
        Out += std::string("<xsd:simpleType>") + kCRLF + "<xsd:restriction base=\"xsd:string\">" + kCRLF;
        // A Memo takes the fixed limit and ignores Size. Any other string with Size 50 gets
        // maxLength 50, and with Size 0 gets no limit at all.
        if (type.Name == "Memo") Out += std::string("<xsd:maxLength value=\"536870910\"/>") + kCRLF;
        else if (F.Size > 0) Out += "<xsd:maxLength value=\"" + std::to_string(F.Size) + "\"/>" + kCRLF;
        Out += std::string("</xsd:restriction>") + kCRLF + "</xsd:simpleType>" + kCRLF + "</xsd:element>" + kCRLF;
    } else if (type.Name == "Blob") {
        Out += std::string("od:jetType=\"oleobject\" od:sqlSType=\"image\">") + kCRLF;
        Out += std::string("<xsd:simpleType>") + kCRLF + "<xsd:restriction base=\"xsd:base64Binary\">" + kCRLF +
               "<xsd:maxLength value=\"1476395008\"/>" + kCRLF + "</xsd:restriction>" + kCRLF + "</xsd:simpleType>" + kCRLF +
               "</xsd:element>" + kCRLF;
    } else {
        Out += od + " type=\"xsd:" + Xml_Attribute_Text(xsd) + "\"/>" + kCRLF;
    }
}

std::string TDictXmlExport::WriteXsd()
{
    std::string out;
    out += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kCRLF;
    out += std::string("<xsd:schema xmlns:xsd=\"") + kXsdNamespace + "\" xmlns:od=\"" + kOfficeNamespace + "\">" + kCRLF;
    out += std::string("<xsd:element name=\"dataroot\">") + kCRLF + "<xsd:complexType>" + kCRLF + "<xsd:sequence>" + kCRLF;
    // The root holds what WriteXml writes there, in its order.
    for (const TTableItem& t : tables_)
        if (SameTextNoCase(t.TableName, "Location")) out += Ref_Line(t.TableName);
    // xsd:sequence makes the order binding. WriteXml writes all Location elements first and then
    // these tables in the order of tables_, so a change to either loop must be made in both.
    for (const TTableItem& t : tables_)
        if (!t.PrimaryTable && !SameTextNoCase(t.TableName, "Location")) out += Ref_Line(t.TableName);
    out += std::string("</xsd:sequence>") + kCRLF + "<xsd:attribute name=\"generated\" type=\"xsd:dateTime\"/>" + kCRLF +
           "</xsd:complexType>" + kCRLF + "</xsd:element>" + kCRLF;

    const int count = static_cast<int>(tables_.size());
    for (int i = 0; i < count; ++i) {
        const TTableItem& table = tables_[static_cast<std::size_t>(i)];
        const std::string& T = table.TableName;
        dict_.Logger().Add("Writing schema for " + T);
        out += "<xsd:element name=\"" + Xml_Name_Of(T) + "\">" + kCRLF + "<xsd:annotation>" + kCRLF + "<xsd:appinfo>" + kCRLF;
        // Positions the dictionary on this table; the index loop and ExportedFields below depend
        // on it.
        dict_.PositionTable(T);
        TDataSet& index = dict_.cdIndex;
        if (index.Active()) {
            index.Refresh();
            for (index.First(); !index.Eof(); index.Next()) {
                if (vnOnly_ && !index.FieldByName("IsVN").AsBoolean()) continue;
                std::string line = "<od:index index-name=\"" + Xml_Attribute_Text(index.FieldByName("IndexName").AsString()) + "\" index-key=\"";
                TDataSet& keys = dict_.cdIndexField;
                if (keys.Active()) {
                    // The key fields are re-read for each index. Their names are joined by spaces
                    // with one after the last, so BhId and Depth give "BhId Depth ".
                    keys.Refresh();
                    for (keys.First(); !keys.Eof(); keys.Next()) line += Xml_Attribute_Text(keys.FieldByName("Field").AsString()) + " ";
                }
                line += "\" ";
                line += index.FieldByName("IsPrimary").AsBoolean() ? "primary=\"yes\" " : "primary=\"no\" ";
                line += index.FieldByName("IsUnique").AsBoolean() ? "unique=\"yes\" " : "unique=\"no\" ";
                line += "clustered=\"no\"/>";
                out += line + kCRLF;
            }
        }
        out += std::string("</xsd:appinfo>") + kCRLF + "</xsd:annotation>" + kCRLF + "<xsd:complexType>" + kCRLF + "<xsd:sequence>" + kCRLF;
        // XML names already used in this table's sequence: first its columns, then the children
        // added by the lambda below.
        std::vector<std::string> declared;
        for (const TExportField& F : ExportedFields()) {
            out += "<xsd:element name=\"" + Xml_Name_Of(F.Name) + "\" ";
            out += F.Required ? "minOccurs=\"1\" od:nonNullable=\"yes\" " : "minOccurs=\"0\" ";
            WriteXsdFieldType(out, F);
            declared.push_back(Xml_Name_Of(F.Name));
        }
        // Location holds the tables WriteXml nests in it; other tables the ones that reference
        // them. A name is declared once, and never beside a column of the same name.
        auto child = [&](const std::string& name) {
            const std::string x = Xml_Name_Of(name);
            if (std::find(declared.begin(), declared.end(), x) != declared.end()) return;
            declared.push_back(x);
            out += Ref_Line(name);
        };
        if (SameTextNoCase(T, "Location")) {
            for (const TTableItem& t : tables_)
                if (t.PrimaryTable && !SameTextNoCase(t.TableName, "Location")) child(t.TableName);
        } else {
            // A table with two foreign keys to T appears twice in foreignKeys_; child lets only
            // the first through.
            for (const TfkTables& fk : foreignKeys_)
                if (fk.RelatedTable == T) child(fk.TableName);
        }
        out += std::string("</xsd:sequence>") + kCRLF + "</xsd:complexType>" + kCRLF + "</xsd:element>" + kCRLF;
        dict_.Logger().Percent(i + 1, count);
    }
    out += std::string("</xsd:schema>") + kCRLF;
    return out;
}

// ---- the data ----

void TDictXmlExport::WriteXmlRowFields(std::string& Out, TDataSet& Query)
{
    for (const auto& f : Query.Fields()) {
        if (f->FieldKind() != fkData) continue;
        const TVariant v = f->Value();
        // A null writes no element, which keeps it distinct from an empty string, written as an
        // empty element.
        if (v.IsNull()) continue;
        const std::string name = Xml_Name_Of(f->FieldName());
        // Xml_Char_Data is handed replaced_, which runs on over all rows and tables until WriteXml
        // reports it.
        Out += "<" + name + ">" + Xml_Char_Data(Value_Text(*f, v), &replaced_) + "</" + name + ">" + kCRLF;
    }
}

// One step of a merge between the boreholes and a child table. The cursor is never rewound, so
// both must be in ascending BhId order. With child rows 1, 1, 3 and boreholes 1, 2, 3, the first
// call writes two rows and stops at 3, the second writes nothing and the third writes the last
// row.
void TDictXmlExport::WriteXmlChildRows(std::string& Out, const TTableItem& Item, TDataSet& Query, const TVariant& BhId)
{
    const TField* key = Query.FindField("BhId");
    if (!key) return;
    const std::string name = Xml_Name_Of(Item.TableName);
    while (!Query.Eof()) {
        const TVariant v = key->Value();
        const int order = TVariant::Compare(v, BhId);
        // The rows come ordered by BhId: one below the borehole's belongs to none.
        if (v.IsNull() || order < 0) {
            ++orphans_[Item.TableName];
            Query.Next();
            continue;
        }
        // The row belongs to a later borehole, so the cursor stays on it for the next call.
        if (order > 0) break;
        Out += "<" + name + ">" + kCRLF;
        WriteXmlRowFields(Out, Query);
        Out += "</" + name + ">" + kCRLF;
        Query.Next();
    }
}

// Writes a whole root table from its first row. No borehole is matched, so the order of the rows
// does not matter.
void TDictXmlExport::WriteXmlRows(std::string& Out, const TTableItem& Item, TDataSet& Query)
{
    const std::string name = Xml_Name_Of(Item.TableName);
    for (Query.First(); !Query.Eof(); Query.Next()) {
        Out += "<" + name + ">" + kCRLF;
        WriteXmlRowFields(Out, Query);
        Out += "</" + name + ">" + kCRLF;
    }
}

std::string TDictXmlExport::WriteXml(TFDConnection& Conn, const std::string& SchemaFileName)
{
    // Both counters describe one run; without the reset a second call would report the first run's
    // rows again.
    orphans_.clear();
    replaced_ = 0;
    int location = -1;
    for (std::size_t i = 0; i < tables_.size() && location < 0; ++i)
        if (SameTextNoCase(tables_[i].TableName, "Location")) location = static_cast<int>(i);
    if (location < 0) throw Exception("\"Location\" was not selected for export.");
    std::vector<std::unique_ptr<TFDQuery>> queries;
    // queries runs parallel to tables_: index i means the same table in both, so one query is
    // added for each item, even when it is not opened yet.
    for (const TTableItem& item : tables_) {
        auto q = std::make_unique<TFDQuery>(&Conn);
        std::string sql = "SELECT " + item.Fields + " " + kCRLF + "FROM " + Id_Macro(item.TableName) + " ";
        // WriteXmlChildRows needs the BhId order. The second key, 1, is the first selected column
        // and orders the rows within a borehole.
        if (item.PrimaryTable) sql += std::string(kCRLF) + " ORDER BY {id BhId}, 1 ";
        q->SetSQL(sql);
        q->UpdateOptions().ReadOnly = true;
        // Nested tables stay open together while the boreholes are walked. The root tables are
        // opened one at a time after that.
        if (item.PrimaryTable) q->Open();
        queries.push_back(std::move(q));
    }

    std::string out;
    out += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kCRLF;
    out += std::string("<dataroot xmlns:od=\"") + kOfficeNamespace + "\" xmlns:xsi=\"" + kXsiNamespace + "\"  ";
    if (!SchemaFileName.empty()) out += "xsi:noNamespaceSchemaLocation=\"" + Xml_Attribute_Text(SchemaFileName) + "\" ";
    out += "generated=\"" + Xsd_Date_Time(Now_DateTime()) + "\">" + kCRLF;

    TFDQuery& boreholes = *queries[static_cast<std::size_t>(location)];
    // The loop above opened Location only if it has a BhId column.
    if (!boreholes.Active()) boreholes.Open();
    const TField* bhId = boreholes.FindField("BhId");
    const TField* bhName = boreholes.FindField("Name");
    const int total = boreholes.RecordCount();
    int written = 0;
    for (boreholes.First(); !boreholes.Eof(); boreholes.Next()) {
        out += std::string("<Location>") + kCRLF;
        const TVariant B = bhId ? bhId->Value() : TVariant();
        dict_.Logger().Add("Writing XML for " + (bhName ? bhName->AsString() : std::string()));
        WriteXmlRowFields(out, boreholes);
        // Nested tables follow the order of tables_, as in the Location branch of WriteXsd, and
        // come after the borehole's own columns.
        for (std::size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].PrimaryTable && static_cast<int>(i) != location) WriteXmlChildRows(out, tables_[i], *queries[i], B);
        out += std::string("</Location>") + kCRLF;
        dict_.Logger().Percent(written++, total);
    }

    // Rows still unread in a nested query have a BhId above that of the last borehole, so they are
    // counted as orphans here. WriteXmlChildRows counted the ones below or between.
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        TFDQuery& q = *queries[i];
        if (tables_[i].PrimaryTable) {
            if (static_cast<int>(i) != location)
                for (; !q.Eof(); q.Next()) ++orphans_[tables_[i].TableName];
            q.Close();
            continue;
        }
        q.Open();
        dict_.Logger().Add("Writing XML for " + tables_[i].TableName);
        if (!q.IsEmpty()) WriteXmlRows(out, tables_[i], q);
        q.Close();
    }
    out += std::string("</dataroot>") + kCRLF;

    // An entry exists only where a row was skipped, so a table without orphans gives no warning.
    for (const auto& [table, count] : orphans_)
        dict_.Logger().Add("Warning: " + std::to_string(count) + " rows of the table " + table +
                           " were left out: their BhId matches no borehole.");
    if (replaced_ > 0)
        dict_.Logger().Add("Warning: " + std::to_string(replaced_) +
                           " characters that XML does not allow were written as the replacement character U+FFFD.");
    return out;
}

// ---- the export ----

void TdmDict::ExportXML(const std::string& aFileName, bool IncludeXML, bool IncludeXSD, TFDConnection& Conn, bool VnOnly,
                        bool Internal)
{
    (void)Internal;
    // Runs on success and on failure alike. The export moves the cursor of cdTable, so it is put
    // back on the first table if the dataset is open.
    auto restore = [this] {
        EnableDictControls();
        if (cdTable.Active()) cdTable.First();
    };
    DisableDictControls();
    try {
        Logger().Add("Export Vantrel Data Structure to XML");
        TDictXmlExport x(*this, VnOnly);
        x.BuildTableLists();
        // The schema location names the file as it is written: names differ by case here.
        const std::string schemaFile = Change_File_Ext(aFileName, ".xsd");
        // Both texts are complete in memory before either file is written. An error while reading
        // the data or the dictionary therefore leaves existing files as they were.
        std::string xml, xsd;
        // The data file names its schema without a folder, so the two must stay side by side. With
        // no schema requested the name is empty and the attribute is left out.
        if (IncludeXML) xml = x.WriteXml(Conn, IncludeXSD ? Extract_File_Name(schemaFile) : std::string());
        if (IncludeXSD) xsd = x.WriteXsd();
        if (IncludeXML) {
            TMemoryStream s(xml);
            Atomic_Write_Stream(aFileName, &s, "XML data file");
        }
        // The two files are written separately: if this write fails, the data file above has
        // already been written.
        if (IncludeXSD) {
            TMemoryStream s(xsd);
            Atomic_Write_Stream(schemaFile, &s, "XML schema file");
        }
    } catch (...) {
        // The controls are enabled again before the exception goes on to the caller.
        restore();
        throw;
    }
    restore();
}
