#pragma once
// The export of a project database in the XML exchange form of office database programs
// (TdmDict::ExportXML): an XML data file with every borehole and, nested in each `Location`
// element, the rows of the tables that hold a "BhId" column, followed by the rows of the other
// tables at the root; and an XSD schema file that describes every exported table with its
// indexes, column types and nesting. The structure comes from the dictionary, the rows from the
// database. Both files are UTF-8 with CR LF line ends.
//
// The schema declares every element the data file writes, where it writes it: the root holds
// `Location` and then each table without "BhId" in table-list order; `Location` holds its columns
// and then each table with "BhId" in the same order; other tables also declare the tables whose
// foreign keys reference them. A table with "BhId" named like a column of Location goes to the
// root too, since one element name cannot stand for both (Orientation). Names that are not XML names are written encoded (Xml_Name_Of),
// values in the invariant format (date-times "yyyy-mm-ddThh:nn:ss", Booleans 1 and 0, bytes in
// base64), texts with the characters XML forbids replaced. A nested row whose "BhId" matches no
// borehole is left out and counted in the log per table; it never holds up the rows after it.
//
// Both files are made whole in memory and then written through the atomic-replace helper, the
// data file first: a failed export leaves the previous files as they were. Main thread only.

#include "database/DictData.h"

#include <map>
#include <string>
#include <vector>

class TDictXmlExport {
public:
    TDictXmlExport(TdmDict& Dict, bool VnOnly) : dict_(Dict), vnOnly_(VnOnly) {}

    // The exported tables (dictionary table order; PrimaryTable: the rows nest in Location) and
    // their foreign keys (sorted by Compare_Fk_Tables).
    void BuildTableLists();
    // The schema file's text.
    std::string WriteXsd();
    // The data file's text, its rows read through Conn; SchemaFileName is the schema's file name
    // without folder (empty: no schema location). Raises ""Location" was not selected for
    // export." when Location is not among the exported tables.
    std::string WriteXml(TFDConnection& Conn, const std::string& SchemaFileName);

    const std::vector<TTableItem>& Tables() const { return tables_; }
    const std::vector<TfkTables>& ForeignKeys() const { return foreignKeys_; }
    // Nested rows left out because their "BhId" matches no borehole, by table, after WriteXml.
    const std::map<std::string, int>& Orphans() const { return orphans_; }

private:
    struct TFieldTypeInfo {
        std::string Name, JetName, SQLName, XsdName;
    };
    struct TExportField {
        std::string Name;
        bool Required = false;
        bool AutoInc = false;
        int Size = 0;
        int ColTypeId = 0;
    };

    // The fields of the dictionary table under the cursor that are exported.
    std::vector<TExportField> ExportedFields();
    void LoadFieldTypes();
    void WriteXsdFieldType(std::string& Out, const TExportField& F);
    void WriteXmlRowFields(std::string& Out, TDataSet& Query);
    void WriteXmlChildRows(std::string& Out, const TTableItem& Item, TDataSet& Query, const TVariant& BhId);
    void WriteXmlRows(std::string& Out, const TTableItem& Item, TDataSet& Query);

    TdmDict& dict_;
    bool vnOnly_;
    std::vector<TTableItem> tables_;
    std::vector<TfkTables> foreignKeys_;
    std::map<int, TFieldTypeInfo> fieldTypes_;
    std::map<std::string, int> orphans_;
    std::size_t replaced_ = 0;
};
