// The rules that hold while the dictionary is edited: keys and parents of new rows, the
// master-detail views, column orders, the checks of a field row, positioning, and the
// definition-file and XML-file utilities.

#include "database/DictData.h"

#include "core/Atomic_Output.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"

#include <algorithm>

namespace {

std::string Bool_Text(bool b) { return b ? "True" : "False"; }

// Deletes every row the dataset shows, without its per-row delete handlers.
void Delete_All_Shown(TDataSet& ds)
{
    auto before = ds.BeforeDelete;
    auto after = ds.AfterDelete;
    ds.BeforeDelete = nullptr;
    ds.AfterDelete = nullptr;
    try {
        ds.First();
        while (!ds.IsEmpty()) ds.Delete();
    } catch (...) {
        ds.BeforeDelete = before;
        ds.AfterDelete = after;
        throw;
    }
    ds.BeforeDelete = before;
    ds.AfterDelete = after;
}

}  // namespace

// ---- keys and parents of new rows ----

void TdmDict::GetNextKey(TDataSet& DataSet)
{
    auto* cds = dynamic_cast<TClientDataSet*>(&DataSet);
    if (!cds || cds->FileName().empty()) return;   // the server's auto-increment column gives it
    if (!cdKey.Active() || !cdKey.Locate("TableName", TVariant(DataSet.Name), loCaseInsensitive))
        DatabaseError("Bad Key, BAD, BAD key for " + DataSet.Name);
    cdKey.Edit();
    TField& value = cdKey.FieldByName("KeyValue");
    value.SetAsInteger(value.AsInteger() + 1);
    cdKey.Post();
    DataSet.Fields()[0].SetAsInteger(cdKey.FieldByName("KeyValue").AsInteger());
}

void TdmDict::AfterInsertSetId(TDataSet& DataSet)
{
    GetNextKey(DataSet);
    DataSet.FieldByName("TableId").SetValue(cdTable.FieldByName("TableId").Value());
    if (&DataSet == &cdField) DataSet.FieldByName("ColOrder").SetAsInteger(cdField.RecordCount() + 1);
}

void TdmDict::cdIndexFieldAfterInsert(TDataSet& DataSet)
{
    AfterInsertSetId(DataSet);
    DataSet.FieldByName("IndexId").SetValue(cdIndex.FieldByName("IndexId").Value());
    DataSet.FieldByName("IsAscending").SetAsBoolean(true);
    DataSet.FieldByName("ColOrder").SetAsInteger(static_cast<int>(fIndexFields.size()));
}

void TdmDict::AfterInsertTabColSetId(TDataSet& DataSet)
{
    GetNextKey(DataSet);
    DataSet.FieldByName("TabId").SetValue(cdTabSheet.FieldByName("TabId").Value());
    DataSet.FieldByName("ColIndex").SetAsInteger(cdTabColumn.RecordCount());
}

// ---- field rows ----

void TdmDict::cdFieldColTypeIdChange(TField& Sender)
{
    const TVariant now = Sender.Value();
    if (now.SameValue(Sender.OldValue())) return;
    bool found = false;
    for (cdFieldType.First(); !cdFieldType.Eof(); cdFieldType.Next())
        if (cdFieldType.FieldByName("FieldTypeId").Value().SameValue(now)) {
            found = true;
            break;
        }
    if (!found) DatabaseError("Bad Field Type: (" + std::to_string(now.AsInteger()) + ") " + CurrentPath());
    TDataSet& ds = *Sender.DataSet();
    if (cdFieldType.FieldByName("Name").AsString() == "String") ds.FieldByName("Size").SetAsInteger(50);
    else ds.FieldByName("Size").SetValue(cdFieldType.FieldByName("Length").Value());
    ds.FieldByName("Prec").SetValue(cdFieldType.FieldByName("Prec").Value());
    ds.FieldByName("Scale").SetValue(cdFieldType.FieldByName("Scale").Value());
}

void TdmDict::cdFieldBeforePost(TDataSet& DataSet)
{
    const TVariant typeId = DataSet.FieldByName("ColTypeId").Value();
    auto locateType = [&]() {
        for (cdFieldType.First(); !cdFieldType.Eof(); cdFieldType.Next())
            if (cdFieldType.FieldByName("FieldTypeId").Value().SameValue(typeId)) return true;
        return false;
    };
    if (!DataSet.FieldByName("IsFixed").AsBoolean()) {
        if (!locateType())
            DatabaseError("Unknown Field Type Id: (" + std::to_string(typeId.AsInteger()) + ") at " + CurrentPath());
        const int length = cdFieldType.FieldByName("Length").AsInteger();
        const int size = DataSet.FieldByName("Size").AsInteger();
        if (size > length || size <= 0) {
            Message_Dlg("Invalid Value for Field Size! Must be between 1 and " + std::to_string(length), mtError, {mbOK});
            AbortSilently();
        }
    }
    if (DataSet.FieldByName("IsPrimaryKey").AsBoolean()) DataSet.FieldByName("IsRequired").SetAsBoolean(true);
    if (DataSet.FieldByName("IsForeignKey").AsBoolean()) {
        if (DataSet.FieldByName("ForeignTableId").IsNull() || DataSet.FieldByName("ForeignFieldId").IsNull() ||
            DataSet.FieldByName("ForeignResultFieldId").IsNull()) {
            Message_Dlg("All the foreign key references must be entered.", mtWarning, {mbOK});
            AbortSilently();
        }
    } else {
        DataSet.FieldByName("ForeignTableId").Clear();
        DataSet.FieldByName("ForeignFieldId").Clear();
        DataSet.FieldByName("ForeignResultFieldId").Clear();
    }
    if (locateType() && SameTextNoCase(cdFieldType.FieldByName("Name").AsString(), "Boolean"))
        DataSet.FieldByName("IsRequired").SetAsBoolean(true);
}

void TdmDict::AfterPost(TDataSet& DataSet)
{
    auto* cds = dynamic_cast<TDictionaryClientDataSet*>(&DataSet);
    if (!cds) return;
    if (!cds->ProviderName().empty()) cds->ApplyUpdates(10);
    else cds->MergeChangeLog();
}

// ---- opening the table and field datasets ----

void TdmDict::cdTableAfterOpen(TDataSet& DataSet)
{
    fVersion = 0;
    const TField& name = DataSet.FieldByName("TableName");
    const TField& ver = DataSet.FieldByName("SchemaVer");
    for (int r = 0, n = DataSet.ViewRowCount(); r < n; ++r)
        if (SameTextNoCase(DataSet.ViewValue(r, name).AsString(), "Location")) {
            fVersion = static_cast<int>(DataSet.ViewValue(r, ver).AsInt64());
            break;
        }
    // A clone keeps the rows it was made on; the table may have been read again since.
    if (!fClonedTable) {
        cdForeignTable.CloneCursor(cdTable, true);
        fClonedTable = true;
    } else {
        cdForeignTable.CloneCursor(cdTable, false, true);
    }
}

void TdmDict::cdFieldAfterOpen(TDataSet&)
{
    auto fieldFilter = [this](TDataSet& ds, bool& accept) {
        accept = cdTable.Active() && !cdTable.IsEmpty() &&
                 ds.FieldByName("TableId").Value().SameValue(cdTable.FieldByName("TableId").Value());
    };
    auto foreignFilter = [this](TDataSet& ds, bool& accept) {
        const int wanted = cdField.Active() && !cdField.IsEmpty() ? cdField.FieldByName("ForeignTableId").AsInteger() : 0;
        accept = ds.FieldByName("TableId").AsInteger() == wanted;
    };
    if (fClonedField) {
        cdForeignField.CloneCursor(cdField, false, true);
        return;
    }
    cdField.SetFiltered(false);
    cdField.SetOnFilterRecord(nullptr);
    cdForeignField.CloneCursor(cdField, true);
    cdForeignField.SetIndexFieldNames("TableId;ColOrder");
    cdForeignField.SetOnFilterRecord(foreignFilter);
    cdForeignField.SetFiltered(true);
    cdField.SetOnFilterRecord(fieldFilter);
    cdField.SetFiltered(true);
    fClonedField = true;
}

// ---- positioning ----

void TdmDict::PositionDataSet(TDataSet& DataSet, int Id)
{
    DataSet.First();
    while (!DataSet.Eof() && DataSet.Fields()[0].AsInteger() != Id) DataSet.Next();
}

void TdmDict::PositionTable(const std::string& TableName)
{
    if (!cdTable.Locate("TableName", TVariant(TableName), loCaseInsensitive))
        throw Exception("Data Dictionary Error: Table \"" + TableName +
                        "\" could not be located. The Data Dictionary has probably been corrupted!");
    // The field view follows the table; writing and reading the field file for it, as a
    // refresh does, would cost a file round trip for every field the schema routines add.
    Refilter(cdField);
}

void TdmDict::PositionCdTable(const std::string& TableName)
{
    if (!cdTable.Active()) cdTable.Open();
    if (!cdTable.IsEmpty() && SameTextNoCase(cdTable.FieldByName("TableName").AsString(), TableName)) {
        Refilter(cdField);
        if (cdField.IsEmpty()) throw EAssertionFailed("cdField.FindFirst failed: same table");
    } else {
        PositionTable(TableName);
        cdField.First();
        if (cdField.IsEmpty()) throw EAssertionFailed("cdField.FindFirst failed: changed table");
    }
    if (!cdField.FieldByName("TableId").Value().SameValue(cdTable.FieldByName("TableId").Value()))
        throw EAssertionFailed("Table.TableId and Field.TableId are different");
}

void TdmDict::PositionCdTabSheet(const std::string& TableName)
{
    if (!cdTabSheet.Active()) cdTabSheet.Open();
    if (!cdTabSheet.Locate("TableName", TVariant(TableName), loCaseInsensitive)) {
        if (TableName.empty()) DatabaseError("A blank table name was requested from the data dictionary (TabSheet).");
        DatabaseError("Table [" + TableName + "] not found in data dictionary (TabSheet).");
    }
    if (!cdTabColumn.Active()) return;
    if (cdTabColumn.Filtered()) Refilter(cdTabColumn);
    else cdTabColumn.Locate("TabId", cdTabSheet.FieldByName("TabId").Value());
}

void TdmDict::GetForeignKeyData(int luKeyId, int luResultId, std::string& luKeyField, std::string& luResultField,
                                int& luSize, std::string& luDisplayLabel)
{
    cdForeignField.SetFiltered(false);
    bool key = false, result = false;
    for (cdForeignField.First(); !cdForeignField.Eof() && !(key && result); cdForeignField.Next()) {
        const int id = cdForeignField.FieldByName("FieldId").AsInteger();
        if (id == luKeyId) {
            luKeyField = cdForeignField.FieldByName("FieldName").AsString();
            key = true;
        } else if (id == luResultId) {
            luResultField = cdForeignField.FieldByName("FieldName").AsString();
            luSize = cdForeignField.FieldByName("Size").AsInteger();
            luDisplayLabel = cdForeignField.FieldByName("ShortDesc").AsString();
            result = true;
        }
    }
    cdForeignField.SetFiltered(true);
    cdForeignField.First();
}

// ---- column orders ----

void TdmDict::RenumberFields()
{
    cdField.DisableControls();
    try {
        std::vector<int> ids;
        for (cdField.First(); !cdField.Eof(); cdField.Next()) ids.push_back(cdField.FieldByName("FieldId").AsInteger());
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!cdField.Locate("FieldId", TVariant(ids[i]))) continue;
            if (cdField.FieldByName("ColOrder").AsInteger() == static_cast<int>(i) + 1) continue;
            cdField.Edit();
            cdField.FieldByName("ColOrder").SetAsInteger(static_cast<int>(i) + 1);
            cdField.Post();
        }
        cdField.First();
    } catch (...) {
        cdField.EnableControls();
        throw;
    }
    cdField.EnableControls();
}

void TdmDict::RenumberFieldColOrder(bool Up)
{
    cdField.CheckBrowseMode();
    if (cdField.IsEmpty()) return;
    const int pos = cdField.RecNo();
    if ((Up && pos <= 1) || (!Up && pos >= cdField.RecordCount())) return;
    cdField.DisableControls();
    try {
        const TVariant id = cdField.FieldByName("FieldId").Value();
        const TVariant order = cdField.FieldByName("ColOrder").Value();
        cdField.MoveBy(Up ? -1 : 1);
        const TVariant neighbourId = cdField.FieldByName("FieldId").Value();
        if (!neighbourId.SameValue(id)) {
            const TVariant neighbourOrder = cdField.FieldByName("ColOrder").Value();
            cdField.Edit();
            cdField.FieldByName("ColOrder").SetValue(order);
            cdField.Post();
            cdField.Locate("FieldId", id);
            cdField.Edit();
            cdField.FieldByName("ColOrder").SetValue(neighbourOrder);
            cdField.Post();
            cdField.Locate("FieldId", id);
        }
    } catch (...) {
        cdField.EnableControls();
        throw;
    }
    cdField.EnableControls();
}

void TdmDict::RenumberIndexColOrder(const std::string& Fieldname, bool Up)
{
    cdIndexField.CheckBrowseMode();
    auto indexOf = [this](const std::string& name) -> int {
        for (size_t i = 0; i < fIndexFields.size(); ++i)
            if (SameTextNoCase(fIndexFields[i], name)) return static_cast<int>(i);
        return -1;
    };
    if (!Fieldname.empty()) {
        const int i = indexOf(Fieldname);
        if (i >= 0) {
            if (Up && i > 0) std::swap(fIndexFields[static_cast<size_t>(i)], fIndexFields[static_cast<size_t>(i) - 1]);
            else if (!Up && i + 1 < static_cast<int>(fIndexFields.size()))
                std::swap(fIndexFields[static_cast<size_t>(i)], fIndexFields[static_cast<size_t>(i) + 1]);
        }
    }
    const int remembered = cdIndexField.IsEmpty() ? 0 : std::max(0, indexOf(cdIndexField.FieldByName("Field").AsString()));
    for (size_t k = 0; k < fIndexFields.size(); ++k) {
        for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next())
            if (SameTextNoCase(cdIndexField.FieldByName("Field").AsString(), fIndexFields[k])) break;
        if (cdIndexField.Eof()) continue;
        if (cdIndexField.FieldByName("ColOrder").AsInteger() == static_cast<int>(k)) continue;
        cdIndexField.Edit();
        cdIndexField.FieldByName("ColOrder").SetAsInteger(static_cast<int>(k));
        cdIndexField.Post();
    }
    cdIndexField.First();
    cdIndexField.MoveBy(remembered);
}

void TdmDict::InsertTabColumn(int ColIndex, int Width, const std::string& FieldName, const std::string& Caption, bool Visible)
{
    cdTabColumn.Insert();
    cdTabColumn.FieldByName("FieldName").SetAsString(Make_Identifier(FieldName));
    cdTabColumn.FieldByName("Caption").SetAsString(Caption);
    cdTabColumn.FieldByName("ColIndex").SetAsInteger(ColIndex);
    cdTabColumn.FieldByName("Width").SetAsInteger(Width);
    cdTabColumn.FieldByName("Visible").SetAsBoolean(Visible);
    cdTabColumn.Post();
}

void TdmDict::DeleteShownRows(TClientDataSet& DataSet)
{
    if (!DataSet.Active()) DataSet.Open();
    else Refilter(DataSet);
    DataSet.DisableControls();
    try {
        Delete_All_Shown(DataSet);
    } catch (...) {
        DataSet.EnableControls();
        throw;
    }
    DataSet.EnableControls();
    AfterPost(DataSet);
}

void TdmDict::LoadIndexFieldNames()
{
    fIndexFields.clear();
    if (!cdIndexField.Active()) return;
    for (cdIndexField.First(); !cdIndexField.Eof(); cdIndexField.Next())
        fIndexFields.push_back(cdIndexField.FieldByName("Field").AsString());
    cdIndexField.First();
}

// ---- definition file and XML files ----

void TdmDict::SaveDDDefs(const std::string& FileName)
{
    TText_Lines lines;
    auto add = [&](const std::string& listName, TDataSet& ds) {
        for (const auto& f : ds.Fields()) {
            if (f->FieldKind() != fkData) continue;
            lines.push_back(listName + "," + f->FieldName() + "," + FieldTypeName(f->DataType()) + "," +
                            std::to_string(IsStringType(f->DataType()) ? f->Size() : 0) + "," + Bool_Text(f->Required()));
        }
    };
    for (const auto& item : fDictTables) add(item->TableName, *item->Table);
    add("Key", cdKey);
    TZap_Conversion_Result result;
    if (!Save_Text_List(FileName, &lines, &result)) {
        std::string why;
        for (int i = 0; i < result.Message_Count(); ++i) why += result.Messages(i).Text + " ";
        throw EInOutError("Unable to save the data-dictionary definition file " + FileName + ": " + why);
    }
}

void TdmDict::MakeDDFromDefs(const std::string& FileName, const std::string& aPath)
{
    TText_Lines lines;
    if (!Load_Text_List(FileName, &lines)) throw Exception("Unable to load data-dictionary definition file.\n" + FileName);
    std::string current;
    TFieldDefs defs;
    auto finish = [&]() {
        if (current.empty() || defs.Count() == 0) return;
        TDictionaryClientDataSet table(this);
        table.Name = current;
        table.FieldDefs() = defs;
        table.SetFileName(aPath + current + ".xml");
        table.CreateDataSet();
        table.Close();
    };
    for (std::string line : lines) {
        if (Trim(line).empty()) continue;
        const std::string listName = Pop_Token(line, ',');
        const std::string column = Pop_Token(line, ',');
        const std::string typeName = Pop_Token(line, ',');
        const std::string sizeText = Pop_Token(line, ',');
        bool required = false;
        if (!TryTextToBool(Trim(line), required)) required = false;
        if (listName != current) {
            finish();
            current = listName;
            defs.Clear();
        }
        std::int64_t size = 0;
        if (!TryTextToInt64(Trim(sizeText), size)) size = 0;
        defs.Add(column, FieldTypeFromName(typeName), static_cast<int>(size), required);
    }
    finish();
}

void TdmDict::SaveToXmlFiles(const std::string& aPath)
{
    if (aPath.empty() || aPath.back() != '/') throw EAssertionFailed("Path passed is missing PathDelim - SaveXmlToFile");
    auto saveTable = [](TClientDataSet& ds, const std::string& fileName) {
        if (!ds.Active()) ds.Open();
        ds.MergeChangeLog();
        const bool filtered = ds.Filtered();
        ds.SetFiltered(false);
        try {
            TClientDataSet copy;
            copy.FieldDefs() = ds.FieldDefs();
            for (TFieldDef& d : copy.FieldDefs()) {
                if (d.DataType == ftAutoInc) d.DataType = ftInteger;
                d.Required = false;
            }
            copy.SetIndexFieldNames(ds.IndexFieldNames());
            copy.CreateDataSet();
            std::vector<const TField*> src;
            for (const TFieldDef& d : copy.FieldDefs()) src.push_back(ds.FindField(d.Name));
            for (int r = 0, n = ds.ViewRowCount(); r < n; ++r) {
                copy.Append();
                for (size_t c = 0; c < src.size(); ++c)
                    if (src[c] && src[c]->FieldKind() == fkData)
                        copy.Fields()[static_cast<int>(c)].SetValue(ds.ViewValue(r, *src[c]));
                copy.Post();
            }
            copy.MergeChangeLog();
            TMemoryStream ms;
            copy.SaveToStream(ms);
            Atomic_Write_Stream(fileName, &ms, "data dictionary file", 20);
        } catch (...) {
            ds.SetFiltered(filtered);
            throw;
        }
        ds.SetFiltered(filtered);
    };
    DisableDictControls();
    try {
        for (const auto& item : fDictTables) saveTable(*item->Table, aPath + item->TableName + ".xml");
        saveTable(cdKey, aPath + "Key.xml");
    } catch (...) {
        EnableDictControls();
        throw;
    }
    EnableDictControls();
}
