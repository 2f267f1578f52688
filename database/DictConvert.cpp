// Dictionary files of earlier versions brought to the current layout: narrow text columns made
// wide, the field table rebuilt on the master's structure, the field types' short description
// added (to files, or on the server by a statement). Every file is replaced whole.

#include "database/DictData.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/MemoryStream.h"

#include <pugixml.hpp>

namespace {

// Narrow text columns of an earlier version's data packet become wide ones of twice the width.
void Xml_String_Fields_To_Unicode(const std::string& fileName)
{
    pugi::xml_document doc;
    if (!Load_Xml_Document_Logged(fileName, &doc)) return;
    pugi::xml_node meta = doc.document_element().first_child();
    pugi::xml_node fields;
    for (pugi::xml_node n : meta.children())
        if (SameTextNoCase(n.name(), "FIELDS")) fields = n;
    bool changed = false;
    for (pugi::xml_node field : fields.children()) {
        if (!SameTextNoCase(field.name(), "FIELD")) continue;
        for (pugi::xml_attribute a : field.attributes()) {
            if (!SameTextNoCase(a.name(), "fieldtype") || !SameTextNoCase(a.value(), "string")) continue;
            a.set_value("string.uni");
            pugi::xml_attribute width;
            for (pugi::xml_attribute w : field.attributes())
                if (SameTextNoCase(w.name(), "width")) width = w;
            if (!width) throw Exception("Conversion to Unicode string failed.");
            width.set_value(width.as_int() * 2);
            changed = true;
        }
    }
    if (changed && !Save_Xml_Document_Logged(&doc, fileName)) throw EInOutError("Unable to save " + fileName);
}

// A dataset with the structure of a master file and the rows of an old file, copied by name.
void Rebuild_From_Master(const std::string& masterFile, const std::string& oldFile, const std::string& what,
                         const std::function<void(TFieldDefs&)>& adjust, const std::function<void(TClientDataSet&)>& perRow)
{
    TClientDataSet master;
    master.SetFileName(masterFile);
    master.Open();
    TFieldDefs defs = master.FieldDefs();
    master.SetFileName(std::string());
    master.Close();
    if (adjust) adjust(defs);

    TClientDataSet old;
    old.LoadFromFile(oldFile);
    TClientDataSet fresh;
    fresh.FieldDefs() = defs;
    fresh.CreateDataSet();
    for (old.First(); !old.Eof(); old.Next()) {
        fresh.Append();
        for (int i = 0; i < fresh.FieldDefs().Count(); ++i) {
            const std::string& name = fresh.FieldDefs()[i].Name;
            if (TField* src = old.FindField(name)) fresh.FieldByName(name).SetValue(src->Value());
        }
        if (perRow) perRow(fresh);
        fresh.Post();
    }
    fresh.MergeChangeLog();
    old.Close();
    // Replaced, never deleted first: a failed write leaves the old file.
    TMemoryStream ms;
    fresh.SaveToStream(ms);
    Atomic_Write_Stream(oldFile, &ms, what, 20);
}

}  // namespace

void TdmDict::FixTablesForUnicode(const std::string& aPath)
{
    CheckPathDelim(aPath, "FixTablesForUnicode");
    Xml_String_Fields_To_Unicode(aPath + "Key.xml");
    for (const auto& item : fDictTables) {
        if (!item->Local) throw Exception("Conversion to Unicode files failed. The table was expected to be local. ");
        const std::string file = aPath + item->TableName + ".xml";
        if (item->TableName == "TabSheet" || item->TableName == "TabColumn") {
            Xml_String_Fields_To_Unicode(file);
        } else if (item->TableName == "Field") {
            Rebuild_From_Master(Config_Folder + "Field.xml", file, "dictionary field type table file", nullptr,
                                [](TClientDataSet& ds) { ds.FieldByName("IsInternal").SetAsBoolean(false); });
        }
    }
}

void TdmDict::AddFieldTypeShortDesc(const std::string& FileName)
{
    if (!File_Exists(FileName)) return;
    Rebuild_From_Master(
        Config_Folder + "FieldType.xml", FileName, "dictionary field table file",
        [](TFieldDefs& defs) {
            if (defs.IndexOf("ShortDesc") < 0) defs.Add("ShortDesc", ftWideString, 50, false);
        },
        [](TClientDataSet& ds) { ds.FieldByName("ShortDesc").SetValue(ds.FieldByName("Name").Value()); });
}

void TdmDict::AddFieldTypeShortDescSQL(bool ExecuteScript)
{
    const std::string sql = "ALTER TABLE [ddFieldType] ADD [ShortDesc] [NVARCHAR](50)";
    if (ExecuteScript) DDConnection.ExecSQL(sql);
    else
        Logger().Add("Error: Vantrel requires a new field in the table 'ddFieldType', please have your SQL Server Admin add it.\n" + sql);
    cdFieldType.Open();
}

