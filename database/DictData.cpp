// The dictionary module's store: its datasets and their columns, saving on close, the trace,
// opening and closing a dictionary, and binding to files or server tables.

#include "database/DictData.h"

#include "core/Atomic_Output.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/FDMetaInfo.h"
#include "platform/MemoryStream.h"
#include "platform/ODBCEngine.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"

#include <cstdio>
#include <filesystem>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>
#include <unistd.h>

// Keeps a dictionary in a set of related datasets and binds each of them either to an XML file or
// to a server query. Opening closes the previous dictionary, finds where each table lives, records
// that in the list items' Local flags, assigns file names or providers from those flags, and then
// opens the datasets while rebuilding the table of highest keys. Closing writes file-bound
// datasets through an atomic writer and then drops the bindings. The key dataset being active is
// the sign that a dictionary is open, so it closes after the other dictionary tables.
TdmDict* dmDict = nullptr;

namespace {

namespace fs = std::filesystem;

bool File_Exists(const std::string& name)
{
    // The error code overload turns an unreachable path into false instead of an exception. A
    // folder of that name also gives false.
    std::error_code ec;
    return fs::is_regular_file(name, ec);
}

std::string Folder_Of(const std::string& fileName)
{
    // The slash is kept, so "/p/System/Key.xml" gives "/p/System/" and a file name can be appended
    // directly. A name without a slash gives an empty text.
    const size_t p = fileName.find_last_of('/');
    return p == std::string::npos ? std::string() : fileName.substr(0, p + 1);
}

std::string With_Delim(const std::string& folder)
{
    // An empty folder stays empty: adding a slash would turn "not configured" into the root
    // folder, and later tests for an empty Config_Folder would fail.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

// A field of a dictionary dataset, its component name the dataset's name and the field's.
TField* Add_Field(TDataSet& ds, const std::string& name, TFieldType type, int size = 0, bool required = false,
                  const char* label = nullptr, const char* defaultExpr = nullptr)
{
    TField* f = ds.CreateField(name, type, size);
    // For example, field TableName of cdTable is named "cdTableTableName", so the dataset must
    // have its own name before its fields are added.
    f->SetName(ds.Name + name);
    f->SetRequired(required);
    if (label) f->SetDisplayLabel(label);
    if (defaultExpr) f->SetDefaultExpression(defaultExpr);
    return f;
}

TField* Add_Lookup(TDataSet& ds, const std::string& name, TFieldType type, int size, TDataSet* lookup,
                   const std::string& keyFields, const std::string& lookupKeys, const std::string& result,
                   const char* label = nullptr)
{
    // A lookup field stores nothing in the rows. Its value is found by matching keyFields here
    // against lookupKeys in the other dataset, and its kind keeps it out of the columns written to
    // the server, which are limited to fkData.
    TField* f = ds.CreateField(name, type, size, fkLookup);
    f->SetName(ds.Name + name);
    f->SetLookupDataSet(lookup);
    f->SetKeyFields(keyFields);
    f->SetLookupKeyFields(lookupKeys);
    f->SetLookupResultField(result);
    if (label) f->SetDisplayLabel(label);
    return f;
}

std::string Hex16(const void* p)
{
    char buf[32];
    // Sixteen digits and the terminator take 17 of the 32 bytes.
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
    return buf;
}

// The stream of a dataset and its change log, handed to the atomic writer.
void Write_Dictionary_File(TClientDataSet& ds, const std::string& fileName, const std::string& what,
                           const TAtomic_Retry_Callback& onRetry)
{
    // The whole content is built in memory first, so an error while serialising happens before the
    // file on disk is touched.
    TMemoryStream ms;
    ds.SaveToStream(ms);
    Atomic_Write_Stream(fileName, &ms, what, 20, onRetry);
}

// Closes a dataset without letting it write its file itself; the name is back afterwards.
void Close_Without_Writing(TClientDataSet& ds)
{
    // CloseCursor takes its plain path when the file name is empty, so hiding the name for the
    // duration of the close suppresses the write. The copy is needed to restore it, on failure as
    // well, because a later reopen reads from that name.
    const std::string fn = ds.FileName();
    ds.SetFileName(std::string());
    try {
        ds.Close();
    } catch (...) {
        ds.SetFileName(fn);
        throw;
    }
    ds.SetFileName(fn);
}

const char* const kUserFieldTypes[] = {"Boolean", "Datetime", "String", "Float", "Integer", "List"};

}  // namespace

// ---- small shared types ----

TLoggerRef Borrowed_Logger(ILogger* logger)
{
    // The empty deleter leaves ownership with the caller, who must keep the logger alive as long
    // as any reference to it. Null gives an empty reference, which SetLogger replaces with a
    // logger of its own.
    if (!logger) return nullptr;
    return TLoggerRef(logger, [](ILogger*) {});
}

// Under this order "Orders" and "ORDERS" are the same key, so an ordered container using it holds
// one of them.
bool TNoCaseLess::operator()(const std::string& a, const std::string& b) const { return CompareTextNoCase(a, b) < 0; }

int Compare_Fk_Tables(const TfkTables& a, const TfkTables& b)
{
    return CompareTextNoCase(a.RelatedTable + a.TableName, b.RelatedTable + b.TableName);
}

// Reduces the driver's column types to the few the dictionary distinguishes: integers of every
// listed width become one type, and so do floating and decimal numbers. A type not listed comes
// back as ftUnknown, for the caller to handle.
TFieldType Column_Field_Type(TFDDataType dataType, std::uint32_t attributes)
{
    switch (dataType) {
    case dtBoolean: return ftBoolean;
    case dtSByte: case dtInt16: case dtInt32: case dtInt64: case dtByte: case dtUInt16: case dtUInt32: case dtUInt64:
        return ftInteger;
    case dtSingle: case dtDouble: case dtExtended: case dtCurrency: case dtBCD: case dtFmtBCD: return ftFloat;
    case dtDateTime: case dtTime: case dtDate: case dtDateTimeStamp: return ftDateTime;
    case dtAnsiString: case dtWideString: case dtByteString:
        // Text counts as a memo when it is flagged as blob data and not as fixed length. With both
        // flags set it remains an ordinary string.
        return ((attributes & caBlobData) && !(attributes & caFixedLen)) ? ftWideMemo : ftString;
    case dtBlob: return ftBlob;
    case dtMemo: case dtWideMemo: return ftWideMemo;
    default: return ftUnknown;
    }
}

void DictTrace(const std::string& EventName, const TdmDict* dict, const std::string& detail)
{
    try {
        std::string line = "DictTrace: " + EventName + " | ";
        if (dict) {
            // The path comes from the key dataset's file name, so a trace written after the names
            // are cleared shows an empty path.
            line += "Self=" + Hex16(dict) + " Path=\"" + dict->CurrentPath() + "\"";
            line += " Key=" + std::to_string(dict->cdKey.Active() ? 1 : 0);
            line += " Table=" + std::to_string(dict->cdTable.Active() ? 1 : 0);
            line += " Field=" + std::to_string(dict->cdField.Active() ? 1 : 0);
            line += " Index=" + std::to_string(dict->cdIndex.Active() ? 1 : 0);
            line += " IndexField=" + std::to_string(dict->cdIndexField.Active() ? 1 : 0);
            line += " DDConn=" + std::to_string(dict->DDConnection.Connected() ? 1 : 0);
        } else {
            line += "Dict=nil";
        }
        if (!detail.empty()) line += " | " + detail;
        Devavu_Log(line);
    } catch (...) {
        // A diagnostic line must never disturb the work it describes.
    }
}

// ---- the dictionary dataset ----

TDictionaryClientDataSet::~TDictionaryClientDataSet()
{
    // An exception leaving a destructor would end the program. The close is made here because a
    // virtual call from the base class destructor would no longer reach this class's CloseCursor.
    try {
        Close();
    } catch (...) {
        // Closing the module closes its datasets first and reports there.
    }
}

void TDictionaryClientDataSet::SetProviderName(const std::string& name, TClientDataProvider* provider)
{
    providerName_ = name;
    // An empty name detaches the dataset even if a provider is passed, so clearing the name is
    // enough to cut it off from the server.
    SetProvider(name.empty() ? nullptr : provider);
}

void TDictionaryClientDataSet::CloseCursor()
{
    // Without a file name the dataset is fed by a provider, or Close_Without_Writing has hidden
    // the name. Either way there is nothing to write.
    if (FileName().empty()) {
        TClientDataSet::CloseCursor();
        return;
    }
    // These are copies because the file name is emptied further down while the messages and the
    // restore still need it.
    const std::string fn = FileName();
    const std::string me = Name;
    DictTrace("AtomicDataSet.CloseCursor.Enter", owner_, "DataSet=" + me + " FileName=\"" + fn + "\"");
    try {
        TdmDict* owner = owner_;
        // The write comes before the cursor is closed, while the rows are still in memory. If it
        // throws, the base close is not reached and the dataset stays open with its changes.
        Write_Dictionary_File(*this, fn, "data dictionary file (" + me + ")",
                              [owner, me](const std::string& file, std::uint32_t error, int attempt, int attempts) {
                                  // The attempt number is raised by one for the reader, so attempt
                                  // 0 is reported as retry 1.
                                  const std::string values = Format_Args_Fmt(
                                      "DataSet=%s FileName=\"%s\" Error=%d Retry=%d/%d",
                                      {me, file, static_cast<long long>(error), attempt + 1, attempts}, Fixed_Format);
                                  if (owner)
                                      owner->Logger().Add(Format_Args_Fmt(
                                          "Data dictionary dataset %s is temporarily locked at \"%s\" (Windows error %d); retry %d of %d.",
                                          {me, file, static_cast<long long>(error), attempt + 1, attempts}, Fixed_Format));
                                  DictTrace("AtomicDataSet.CloseCursor.Retry", owner, values);
                              });
        // The file has just been written. With the name still set, the base class would write it a
        // second time, and not through the atomic writer.
        SetFileName(std::string());
        try {
            TClientDataSet::CloseCursor();
        } catch (...) {
            SetFileName(fn);
            throw;
        }
        // The name returns after the close so the same dataset can be opened again from its file.
        SetFileName(fn);
        DictTrace("AtomicDataSet.CloseCursor.Exit", owner_, "DataSet=" + me);
    } catch (const Exception& e) {
        DictTrace("AtomicDataSet.CloseCursor.Exception", owner_,
                  "DataSet=" + me + " FileName=\"" + fn + "\" " + Exception_Class_Name(e) + ": " + e.Message());
        throw;
    }
}

// ---- construction ----

TdmDict::TdmDict()
    : qFieldType(&DDConnection), qTable(&DDConnection), qField(&DDConnection), qIndex(&DDConnection),
      qIndexField(&DDConnection), qTabSheet(&DDConnection), qTabColumn(&DDConnection), qKey(&DDConnection),
      qOptField(&DDConnection), dpFieldType(&qFieldType), dpTable(&qTable), dpField(&qField), dpIndex(&qIndex),
      dpIndexField(&qIndexField), dpTabSheet(&qTabSheet), dpTabColumn(&qTabColumn), dpKey(&qKey),
      cdFieldType(this), cdTable(this), cdField(this), cdIndex(this), cdIndexField(this), cdTabSheet(this),
      cdTabColumn(this), cdKey(this), FDScript1(nullptr)
{
    // Set before anything can log, so Logger() can be used on a dictionary that has not been
    // configured yet.
    fLogger = std::make_shared<TNullDictionaryLogger>();
    DDConnection.Name = "DDConnection";
    DDConnection.LoginPrompt = false;
    // The {id ...} macro is replaced by the name quoted in the style of the connected database.
    // Rows without a name are left out.
    qFieldType.SetSQL("SELECT *\nFROM {id ddFieldType} WHERE {id Name} is not NULL\nORDER BY {id Name}");
    qTable.SetSQL("SELECT * FROM {id ddTable}");
    qIndex.SetSQL("SELECT IndexId, IndexName, TableId, IsUnique, IsPrimary, AllowNulls, IsVN, IsPreferredSort FROM {id ddIndex} ");
    qIndexField.SetSQL("SELECT IndexKeyId, TableId, IndexId, FieldId, ColOrder, IsAscending FROM {id ddIndexField}");
    qField.SetSQL("SELECT FieldId, FieldName, ShortDesc, LongDesc, TableId, ColOrder, ColTypeId, {id Size}, {id Prec}, "
                  "{id Scale}, DefaultValue, MinValue, MaxValue, IsPrimaryKey, IsForeignKey, IsRequired, IsDisplayed, "
                  "IsEditable, IsComputed, IsVN, IsAutoInc, IsInternal, ForeignTableId, ForeignFieldId, "
                  "ForeignResultFieldId\n FROM  {id ddField}");
    qTabSheet.SetSQL("SELECT * FROM ddTabSheet");
    qTabColumn.SetSQL("SELECT * FROM ddTabColumn");
    qKey.SetSQL("SELECT * FROM ddKeyValue");
    qOptField.SetSQL("SELECT {id OptFieldId}, {id FieldName}, {id ShortDesc}, {id LongDesc}, {id Industry}, {id ColType}, "
                     "{id Size}\nFROM {id OptField} ");
    const std::pair<TFDQuery*, const char*> queries[] = {
        {&qFieldType, "ddFieldType"}, {&qTable, "ddTable"},         {&qField, "ddField"},
        {&qIndex, "ddIndex"},         {&qIndexField, "ddIndexField"}, {&qTabSheet, "ddTabSheet"},
        {&qTabColumn, "ddTabColumn"}, {&qKey, "ddKeyValue"}};
    for (const auto& [q, table] : queries) {
        // Skipping two characters drops the "dd" prefix: "ddField" gives "qField", and
        // "ddKeyValue" gives "qKeyValue".
        q->Name = std::string("q") + (table + 2);
        q->UpdateOptions().UpdateTableName = table;
    }

    // The datasets get their names and columns before the handlers and filters that refer to them
    // are attached.
    BuildDataSets();
    BindEvents();

    // The order of this list matters. OpenDictionary reads entry 1 as the Table entry, and
    // UpdateKeys opens the tables in this sequence. The last argument marks tables that stay in
    // files even when the rest is on a server.
    fDictTables.push_back(std::make_unique<TTableListItem>("FieldType", &cdFieldType, false));
    fDictTables.push_back(std::make_unique<TTableListItem>("Table", &cdTable, false));
    fDictTables.push_back(std::make_unique<TTableListItem>("Field", &cdField, false));
    fDictTables.push_back(std::make_unique<TTableListItem>("Index", &cdIndex, false));
    fDictTables.push_back(std::make_unique<TTableListItem>("IndexField", &cdIndexField, false));
    fDictTables.push_back(std::make_unique<TTableListItem>("TabSheet", &cdTabSheet, true));
    fDictTables.push_back(std::make_unique<TTableListItem>("TabColumn", &cdTabColumn, true));

    FDScript1.ScriptOptions.EchoCommands = true;
    FDScript1.OnConsolePut = [this](TFDScript&, const std::string& msg, TFDScriptOutputKind kind) { FDScript1ConsolePut(msg, kind); };
    FDScript1.OnProgress = [this](TFDScript&) { FDScript1Progress(); };
}

// The new dictionary has no folders and a silent logger. Configure must be called before it is
// opened, as CreateServerDictionary does.
std::unique_ptr<TdmDict> TdmDict::CreateMstr() { return std::make_unique<TdmDict>(); }

TdmDict::~TdmDict()
{
    try {
        CloseDictionary();
    } catch (const Exception& e) {
        DictTrace("Destroy.CloseDictionary.Exception", this, e.Message());
    }
    // CloseDictionary returns early when the key dataset is not active, for instance after an
    // opening that failed halfway. The private folder could then still exist, so it is removed
    // here too. If it is already gone, the call does nothing.
    RemoveFallbackCopy();
}

void TdmDict::BuildDataSets()
{
    // These names are more than labels: the key table stores its rows under them, RefreshTable
    // compares against one, and field component names begin with them. They must be set before any
    // field is added.
    cdFieldType.Name = "cdFieldType";
    cdTable.Name = "cdTable";
    cdField.Name = "cdField";
    cdIndex.Name = "cdIndex";
    cdIndexField.Name = "cdIndexField";
    cdTabSheet.Name = "cdTabSheet";
    cdTabColumn.Name = "cdTabColumn";
    cdKey.Name = "cdKey";
    cdOptfield.Name = "cdOptfield";
    cdForeignTable.Name = "cdForeignTable";
    cdForeignField.Name = "cdForeignField";

    // The datasets start out with the plain integer keys used for files. TestDictionaryExists
    // switches a dataset over when its table is found filled on the server.
    for (TDictionaryClientDataSet* ds : {&cdFieldType, &cdTable, &cdField, &cdIndex, &cdIndexField, &cdTabSheet, &cdTabColumn})
        SetKeyColumnAutoInc(*ds, false);

    // The key table and the optional fields have fixed columns, so they are built here and not in
    // SetKeyColumnAutoInc.
    Add_Field(cdKey, "TableName", ftWideString, 25);
    Add_Field(cdKey, "KeyValue", ftInteger);
    cdKey.SetIndexFieldNames("TableName");

    Add_Field(cdOptfield, "OptFieldId", ftInteger, 0, true);
    Add_Field(cdOptfield, "FieldName", ftWideString, 50, true);
    Add_Field(cdOptfield, "ShortDesc", ftWideString, 100);
    Add_Field(cdOptfield, "LongDesc", ftWideString, 255);
    Add_Field(cdOptfield, "Industry", ftWideString, 100);
    Add_Field(cdOptfield, "ColType", ftWideString, 100);
    Add_Field(cdOptfield, "Size", ftInteger);
    cdOptfield.SetIndexFieldNames("Industry;ShortDesc");

    cdFieldType.SetReadOnly(true);
    cdFieldType.SetIndexFieldNames("Name");
    cdTable.SetIndexFieldNames("TableName");
    cdField.SetIndexFieldNames("TableId;ColOrder");
    // The order by ColOrder within an index matters to whoever reads the rows in sequence, because
    // the order of columns is part of an index's definition.
    cdIndexField.SetIndexFieldNames("TableId;IndexId;ColOrder");
    cdTabSheet.SetIndexFieldNames("TabIndex");
    cdTabColumn.SetIndexFieldNames("TabId;ColIndex");
    // With this option an asterisk in a filter's text value is an ordinary character and not a
    // wildcard for the rest of the text.
    cdTabColumn.SetFilterOptions(foNoPartialCompare);
}

// The columns of one dictionary dataset; its key column is auto-increment while the dataset
// is fed from a server table, a plain integer while it is bound to a file.
void TdmDict::SetKeyColumnAutoInc(TDictionaryClientDataSet& ds, bool autoInc)
{
    // The fields of an open dataset cannot be rebuilt, so the call is silently ignored. Close the
    // dataset first if its key type has to change.
    if (ds.Active()) return;
    // The first field has to be the key, as UpdateKeys relies on the same position. When its type
    // is already right the fields are kept, along with any handlers attached to them.
    if (ds.FieldCount() > 0 && (ds.Fields()[0].DataType() == ftAutoInc) == autoInc) return;
    // This destroys the field objects, so pointers to them held elsewhere become invalid, and
    // field handlers have to be attached again below.
    ds.ClearFields();
    const TFieldType key = autoInc ? ftAutoInc : ftInteger;
    if (&ds == &cdFieldType) {
        Add_Field(ds, "FieldTypeId", key);
        Add_Field(ds, "Name", ftWideString, 50, true);
        Add_Field(ds, "ShortDesc", ftWideString, 50);
        Add_Field(ds, "Length", ftInteger, 0, true);
        Add_Field(ds, "Prec", ftInteger, 0, false, "Precision");
        Add_Field(ds, "Scale", ftInteger);
        Add_Field(ds, "DataType", ftWideString, 20);
        Add_Field(ds, "IsFixedLength", ftBoolean);
        Add_Field(ds, "SQLName", ftWideString, 25);
        Add_Field(ds, "JetName", ftWideString, 25);
        Add_Field(ds, "XsdName", ftWideString, 25);
    } else if (&ds == &cdTable) {
        Add_Field(ds, "TableId", key);
        Add_Field(ds, "TableName", ftWideString, 50, true, "Table Name");
        Add_Field(ds, "ShortDesc", ftWideString, 100, false, "Short Description");
        Add_Field(ds, "LongDesc", ftWideString, 255, false, "Long Description");
        Add_Field(ds, "SchemaVer", ftInteger, 0, false, "Schema Version");
        Add_Field(ds, "IsVN", ftBoolean, 0, false, "Kelvorn's", "False");
    } else if (&ds == &cdIndex) {
        Add_Field(ds, "IndexId", key);
        Add_Field(ds, "IndexName", ftWideString, 50, false, "Index Name");
        Add_Field(ds, "TableId", ftInteger);
        // Display values are the text for true, then the text for false. "Unique;" therefore shows
        // a blank for an index that is not unique.
        Add_Field(ds, "IsUnique", ftBoolean, 0, false, "Unique", "False")->SetDisplayValues("Unique;");
        Add_Field(ds, "IsPrimary", ftBoolean, 0, false, "Primary Key", "False")->SetDisplayValues("Primary;");
        Add_Field(ds, "AllowNulls", ftBoolean, 0, false, "Allow Nulls", "False");
        Add_Field(ds, "IsVN", ftBoolean, 0, false, "Kelvorn's", "False");
        Add_Field(ds, "IsPreferredSort", ftBoolean, 0, false, nullptr, "False")->SetDisplayValues("Preferred;");
    } else if (&ds == &cdIndexField) {
        Add_Field(ds, "IndexKeyId", key);
        Add_Field(ds, "TableId", ftInteger);
        Add_Field(ds, "IndexId", ftInteger);
        Add_Field(ds, "FieldId", ftInteger, 0, true);
        Add_Field(ds, "ColOrder", ftInteger, 0, false, "Column Order");
        Add_Lookup(ds, "Field", ftWideString, 50, &cdField, "FieldId", "FieldId", "FieldName", "Field Name");
        Add_Field(ds, "IsAscending", ftBoolean, 0, false, "Ascending", "True")->SetDisplayValues("Ascending;Descending");
        // The type name takes two steps. ColType fetches ColTypeId from the field row, and Type
        // then uses ColType as its key into the field types. If FieldId 12 has ColTypeId 3, Type
        // shows the name of field type 3.
        Add_Lookup(ds, "ColType", ftInteger, 0, &cdField, "FieldId", "FieldId", "ColTypeId");
        Add_Lookup(ds, "Type", ftWideString, 50, &cdFieldType, "ColType", "FieldTypeId", "Name");
    } else if (&ds == &cdField) {
        Add_Field(ds, "FieldId", key);
        Add_Field(ds, "FieldName", ftWideString, 50, true, "Field Name");
        Add_Field(ds, "ShortDesc", ftWideString, 100, false, "Short Description");
        Add_Field(ds, "LongDesc", ftWideString, 255, false, "Long Description");
        Add_Field(ds, "TableId", ftInteger);
        Add_Field(ds, "ColOrder", ftInteger, 0, false, "Column Order");
        TField* colType = Add_Field(ds, "ColTypeId", ftInteger, 0, true);
        // Attached here and not in BindEvents because every rebuild of the columns creates a new
        // ColTypeId field without a handler.
        colType->OnChange = [this](TField& f) { cdFieldColTypeIdChange(f); };
        Add_Field(ds, "Size", ftInteger);
        Add_Field(ds, "Prec", ftInteger, 0, false, "Precision");
        Add_Field(ds, "Scale", ftInteger);
        Add_Field(ds, "DefaultValue", ftWideString, 50, false, "Default Value");
        Add_Field(ds, "MinValue", ftWideString, 50, false, "Minimum Value");
        Add_Field(ds, "MaxValue", ftWideString, 50, false, "Maximum Value");
        Add_Field(ds, "IsPrimaryKey", ftBoolean, 0, false, "Primary Key", "False");
        Add_Field(ds, "IsForeignKey", ftBoolean, 0, false, "Foreign Key", "False");
        Add_Field(ds, "IsAutoInc", ftBoolean, 0, false, "Auto Number", "False");
        Add_Field(ds, "IsRequired", ftBoolean, 0, false, "Required", "False");
        Add_Field(ds, "IsDisplayed", ftBoolean, 0, false, "Displayed", "True");
        Add_Field(ds, "IsEditable", ftBoolean, 0, false, "Editable", "True");
        Add_Field(ds, "IsComputed", ftBoolean, 0, false, "Computed", "False");
        Add_Field(ds, "IsVN", ftBoolean, 0, false, "Kelvorn's", "False");
        Add_Lookup(ds, "IsFixed", ftBoolean, 0, &cdFieldType, "ColTypeId", "FieldTypeId", "IsFixedLength");
        Add_Field(ds, "IsInternal", ftBoolean, 0, false, nullptr, "False");
        Add_Lookup(ds, "ColType", ftWideString, 50, &cdFieldType, "ColTypeId", "FieldTypeId", "Name", "Column Type");
        Add_Field(ds, "ForeignTableId", ftInteger, 0, false, "Foreign Table Id");
        Add_Field(ds, "ForeignFieldId", ftInteger);
        Add_Field(ds, "ForeignResultFieldId", ftInteger);
    } else if (&ds == &cdTabSheet) {
        Add_Field(ds, "TabId", key);
        Add_Field(ds, "Caption", ftWideString, 50);
        Add_Field(ds, "Background", ftInteger);
        Add_Field(ds, "Visible", ftBoolean);
        Add_Field(ds, "TableName", ftWideString, 50);
        // The column is required, so the default lets a new tab be posted by code that does not
        // set it.
        Add_Field(ds, "CreateTab", ftInteger, 0, true, nullptr, "0");
        Add_Field(ds, "TabIndex", ftInteger);
        Add_Field(ds, "HelpContext", ftInteger);
    } else if (&ds == &cdTabColumn) {
        Add_Field(ds, "ColumnId", key);
        Add_Field(ds, "TabId", ftInteger);
        Add_Field(ds, "ColIndex", ftInteger);
        Add_Field(ds, "Width", ftInteger);
        Add_Field(ds, "Visible", ftBoolean);
        Add_Field(ds, "FieldName", ftWideString, 50, true);
        Add_Field(ds, "Caption", ftWideString, 50);
    }
    // Tells the dataset that the server generates the key, so a new row may be sent without one.
    // File-bound tables take their ids from the key table instead.
    if (autoInc) ds.Fields()[0].SetAutoGenerateValue(arAutoInc);
}

void TdmDict::BindEvents()
{
    // The handlers capture this dictionary by pointer. The datasets are its members, so the object
    // must not be copied or moved once they are bound.
    auto nextKey = [this](TDataSet& ds) { GetNextKey(ds); };
    cdFieldType.AfterInsert = nextKey;
    cdTable.AfterInsert = nextKey;
    cdTabSheet.AfterInsert = nextKey;
    cdIndex.AfterInsert = [this](TDataSet& ds) { AfterInsertSetId(ds); };
    cdField.AfterInsert = [this](TDataSet& ds) { AfterInsertSetId(ds); };
    cdIndexField.AfterInsert = [this](TDataSet& ds) { cdIndexFieldAfterInsert(ds); };
    cdTabColumn.AfterInsert = [this](TDataSet& ds) { AfterInsertTabColSetId(ds); };
    cdField.BeforePost = [this](TDataSet& ds) { cdFieldBeforePost(ds); };
    // Cancelling an edit restores the old rows, so the list of field names built from them has to
    // be loaded again.
    cdIndexField.AfterCancel = [this](TDataSet&) { LoadIndexFieldNames(); };
    cdTable.BeforeDelete = [this](TDataSet& ds) { cdTableBeforeDelete(ds); };
    cdIndex.BeforeDelete = [this](TDataSet& ds) { cdIndexBeforeDelete(ds); };
    cdIndexField.BeforePost = [this](TDataSet& ds) { cdIndexFieldBeforePost(ds); };
    cdIndexField.BeforeDelete = [this](TDataSet& ds) { cdIndexFieldBeforeDelete(ds); };
    for (TDictionaryClientDataSet* ds :
         {&cdFieldType, &cdTable, &cdField, &cdIndex, &cdIndexField, &cdTabSheet, &cdTabColumn, &cdKey}) {
        ds->AfterPost = [this](TDataSet& d) { AfterPost(d); };
        // A deletion runs the same follow-up as a post, since both change the table's content.
        ds->AfterDelete = [this](TDataSet& d) { AfterPost(d); };
    }
    cdTable.AfterOpen = [this](TDataSet& ds) { cdTableAfterOpen(ds); };
    cdField.AfterOpen = [this](TDataSet& ds) { cdFieldAfterOpen(ds); };
    // The list type is spelled out so that the pointers convert to the common base class. The
    // compiler could not deduce one type from differing pointers.
    for (TClientDataSet* ds : std::initializer_list<TClientDataSet*>{&cdFieldType, &cdTable, &cdIndex, &cdIndexField, &cdField,
                                                                     &cdKey, &cdTabSheet, &cdTabColumn, &cdOptfield})
        ds->OnReconcileError = [this](TClientDataSet& d, EDatabaseError& e, TUpdateKind k, TReconcileAction& a) {
            ReconcileError(d, e, k, a);
        };

    // Master-detail views.
    cdIndex.SetOnFilterRecord([this](TDataSet& ds, bool& accept) {
        // A closed or empty master hides all detail rows. Without these two tests the comparison
        // would read a field of a table that has no current row.
        accept = cdTable.Active() && !cdTable.IsEmpty() &&
                 ds.FieldByName("TableId").Value().SameValue(cdTable.FieldByName("TableId").Value());
    });
    cdIndex.SetFiltered(true);
    cdIndexField.SetOnFilterRecord([this](TDataSet& ds, bool& accept) {
        // Index fields follow the current index, which itself follows the current table. After a
        // move in the tables, the indexes have to be refiltered first and their fields second.
        accept = cdIndex.Active() && !cdIndex.IsEmpty() &&
                 ds.FieldByName("IndexId").Value().SameValue(cdIndex.FieldByName("IndexId").Value());
    });
    cdIndexField.SetFiltered(true);
    // The condition is installed here but not switched on, unlike the two filters above.
    cdTabColumn.SetOnFilterRecord([this](TDataSet& ds, bool& accept) {
        accept = cdTabSheet.Active() && !cdTabSheet.IsEmpty() &&
                 ds.FieldByName("TabId").Value().SameValue(cdTabSheet.FieldByName("TabId").Value());
    });
    cdFieldType.SetOnFilterRecord([](TDataSet& ds, bool& accept) {
        const std::string name = ds.FieldByName("Name").AsString();
        // The answer starts as false and turns true on the first matching name. This filter too is
        // installed without being switched on.
        accept = false;
        for (const char* n : kUserFieldTypes) accept = accept || SameTextNoCase(n, name);
    });
}

void TdmDict::Configure(const std::string& AConfigFolder, const std::string& ADataFolder, TLoggerRef ALogger)
{
    // The slash matters twice: file names are appended directly, and OpenDictionary recognises the
    // master by comparing the whole path text, ignoring case.
    Config_Folder = With_Delim(AConfigFolder);
    Data_Folder = With_Delim(ADataFolder);
    SetLogger(std::move(ALogger));
}

void TdmDict::SetLogger(TLoggerRef Value)
{
    // An empty reference is replaced by the silent logger, so Logger() has an object to return at
    // all times.
    fLogger = Value ? std::move(Value) : std::make_shared<TNullDictionaryLogger>();
}

// The key dataset is used because SetNames and SetCdFilenames both give it a file, even when the
// other tables are on a server.
std::string TdmDict::CurrentPath() const { return cdKey.FileName().empty() ? std::string() : Folder_Of(cdKey.FileName()); }

// The list keeps ownership of the returned item. An unknown name gives null, which callers must
// test for.
TTableListItem* TdmDict::FindDictTable(const std::string& listName) const
{
    for (const auto& item : fDictTables)
        if (SameTextNoCase(item->TableName, listName)) return item.get();
    return nullptr;
}

void TdmDict::CheckPathDelim(const std::string& path, const std::string& operation) const
{
    // Paths and names are joined without a separator, so "/p/System" plus "Key.xml" would silently
    // become "/p/SystemKey.xml". Failing here prevents files from landing in the wrong place.
    if (path.empty() || path.back() != '/') throw EAssertionFailed("Path passed is missing PathDelim - " + operation);
}

void TdmDict::Refilter(TDataSet& ds)
{
    if (!ds.Active()) return;
    // Refreshing applies the filter again against the master's current row. The cursor then goes
    // to the first row shown, as the old position may now be hidden.
    ds.Refresh();
    ds.First();
}

// ---- tests ----

bool TdmDict::IsServerConnection(const TFDConnection* aConn) { return aConn && aConn->DriverName() == "MSSQL"; }

bool TdmDict::FileTest(const TTableListItem& item, const std::string& aPath, std::string& Msg, bool&)
{
    const std::string file = aPath + item.TableName + ".xml";
    if (!File_Exists(file)) {
        Msg = item.TableName + ".xml is missing.";
        return false;
    }
    // A file cut off at zero length is reported here with a clear message, before a dataset tries
    // to parse it.
    if (File_Size(file) <= 0) {
        Msg = item.TableName + ".xml is empty.";
        return false;
    }
    return true;
}

// Besides answering, this test sets each item's Local flag and key column type, which SetNames and
// the later opening depend on. The datasets should be closed when it runs, because column types
// cannot change while they are active. After false, the flags may be only partly updated.
bool TdmDict::TestDictionaryExists(const std::string& aPath, TFDConnection* aConn, std::string& Msg, bool& srvrDB)
{
    CheckPathDelim(aPath, "TestDictionaryExists");
    Msg.clear();
    srvrDB = IsServerConnection(aConn);
    // srvrDB may be lowered during the loop, while each table must still be judged by the kind of
    // connection the test began with.
    const bool serverAtStart = srvrDB;
    if (srvrDB) {
        std::vector<std::string> params = aConn->Params().Lines();
        // Msg is still empty when this returns false. A failed connection has already been shown
        // to the user by the called function.
        if (!IsDatabasesOnServer(params, aConn->Params().Database())) return false;
    }
    for (const auto& item : fDictTables) {
        auto* ds = item->Table;
        auto fileTest = [&]() {
            if (!FileTest(*item, aPath, Msg, srvrDB)) return false;
            item->Local = true;
            SetKeyColumnAutoInc(*ds, false);
            // One server table replaced by its file is enough to make the server dictionary count
            // as absent, and OpenDictionary then creates it from the files. Tables that stay local
            // by design do not affect the answer.
            if (serverAtStart && !item->KeepLocal) srvrDB = false;
            return true;
        };
        if (!serverAtStart || item->KeepLocal) {
            if (!fileTest()) return false;
            continue;
        }
        std::vector<std::string> names;
        aConn->GetTableNames("", "", "dd" + item->TableName, names, osMy, tkTable | tkView, false);
        // A table absent from the server may still exist as a file, so that is tried before giving
        // up.
        if (names.empty()) {
            Msg = item->TableName + " is missing.";
            if (!fileTest()) return false;
            continue;
        }
        // The rows are counted because a table may exist without content. With one row or more it
        // is bound to the server, with a key the server generates.
        const TVariant count = aConn->ExecSQLScalar("SELECT Count(*) FROM " + Id_Macro("dd" + item->TableName));
        if (count.AsInt64() > 0) {
            item->Local = false;
            SetKeyColumnAutoInc(*ds, true);
            continue;
        }
        // Unlike a missing table, an empty one ends the test without trying the file. If ddIndex
        // exists with 0 rows, the result is false with the message "Index is empty."
        Msg = item->TableName + " is empty.";
        return false;
    }
    return true;
}

// True means that the files can be used as they are, false that they need converting first:
// CopyDDToFolder takes its converting branch on false. A missing key file counts as true.
bool TdmDict::TestDictionaryUpgrade(const std::string& aPath)
{
    CheckPathDelim(aPath, "TestDictionaryUpgrade");
    if (cdKey.Active()) throw EAssertionFailed("Dictionary is open, cannot test for previous version");
    if (!File_Exists(aPath + "Key.xml")) return true;
    // The key dataset is only borrowed for the trial, so its own file name is put back on every
    // way out.
    const std::string old = cdKey.FileName();
    cdKey.SetFileName(aPath + "Key.xml");
    bool result = true;
    try {
        cdKey.Open();
    } catch (const EDatabaseError&) {
        // A database error is read as a key file in an earlier layout. Other errors say nothing
        // about the layout and are passed on.
        result = false;
    } catch (...) {
        cdKey.SetFileName(old);
        throw;
    }
    try {
        // A normal close would rewrite the file that was merely being tested.
        if (cdKey.Active()) Close_Without_Writing(cdKey);
    } catch (...) {
        cdKey.SetFileName(old);
        throw;
    }
    cdKey.SetFileName(old);
    return result;
}

// ---- opening and closing ----

bool TdmDict::MakeServerDD(TFDConnection& aConn, bool ExecuteScript)
{
    // Without permission to run scripts nothing is attempted. False lets the caller report it,
    // whereas a missing or unreadable script is an exception.
    if (!ExecuteScript) return false;
    const std::string path = Config_Folder + "DDScript.sql";
    if (!File_Exists(path))
        throw Exception("Could not create the Data Dictionary on the server\n" + Config_Folder + "DDScript.sql is missing");
    TText_Lines lines;
    if (!Load_Text_List(path, &lines)) throw Exception("Could not load " + path);
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return ExecuteDDLScript(aConn, text, true);
}

void TdmDict::CopyConnectionSettings(const TFDConnection& aConn)
{
    // A session that is already open would go on using the old server, so it is closed before the
    // settings change.
    if (DDConnection.Connected()) DDConnection.Close();
    DDConnection.Params() = aConn.Params();
    DDConnection.LoginPrompt = aConn.LoginPrompt;
}

void TdmDict::OpenDictionary(const std::string& aPath, TFDConnection* aConn, bool SkipTest, bool ExecuteScript)
{
    DictTrace("OpenDictionary.Enter", this,
              "RequestedPath=\"" + aPath + "\" SkipTest=" + std::to_string(SkipTest ? 1 : 0) + " ExecuteScript=" +
                  std::to_string(ExecuteScript ? 1 : 0) + " ConnAssigned=" + std::to_string(aConn ? 1 : 0) +
                  " ConnConnected=" + std::to_string(aConn && aConn->Connected() ? 1 : 0));
    CheckPathDelim(aPath, "OpenDictionary");
    // The old dictionary must be written and released first, since the steps below replace the
    // file names it would be saved under.
    CloseDictionary();
    DictTrace("OpenDictionary.AfterCloseDictionary", this);
    // With SkipTest the Local flags are used exactly as the caller left them, so they must already
    // describe the dictionary being opened.
    if (!SkipTest) SetTablesLocal(true);
    if (!Config_Folder.empty() && SameTextNoCase(aPath, Config_Folder)) {
        // The master is opened from its files whatever connection was passed.
        SetCdFilenames(Config_Folder);
    } else {
        const bool server = IsServerConnection(aConn);
        if (server) {
            CopyConnectionSettings(*aConn);
            if (!SkipTest) SetTablesLocal(false);
        } else if (!SkipTest) {
            SetTablesLocal(true);
        }
        bool exists = true;
        bool srvrDB = false;
        std::string Msg;
        // Entry 1 is the Table entry, which is not kept local, so its flag alone tells whether the
        // dictionary was bound to the server.
        if (SkipTest) srvrDB = !fDictTables[1]->Local;
        else exists = TestDictionaryExists(aPath, aConn, Msg, srvrDB);
        if (exists) {
            // The connection is a server but at least one table was found only as a file, so the
            // server's dictionary is created from the folder. Otherwise the bindings follow the
            // Local flags.
            if (server && !srvrDB) CreateServerDictionary(aPath, *aConn, ExecuteScript);
            else SetNames(aPath);
        } else {
            OpenFallbackCopy(aPath, Msg);
        }
    }
    try {
        // Until now the datasets have only been given names or providers. This call is what opens
        // them.
        UpdateKeys(ExecuteScript);
    } catch (const Exception& e) {
        DictTrace("OpenDictionary.UpdateKeys.Exception", this, Exception_Class_Name(e) + ": " + e.Message());
        throw;
    }
    Logger().Add("Data Dictionary opened at: " + CurrentPath());
    DictTrace("OpenDictionary.Exit", this);
}

// The requested dictionary is missing or incomplete: work on a private copy of the master, so
// that edits never reach the master files and the project's own files stay as they are.
void TdmDict::OpenFallbackCopy(const std::string& aPath, const std::string& Msg)
{
    Show_Message("Could not open a dictionary at [" + aPath + "]\n" + Msg + "\nOpening dictionary at [" + Config_Folder + "]");
    if (Config_Folder.empty()) throw Exception("Could not open a dictionary at [" + aPath + "]: no master dictionary is configured.");
    SetTablesLocal(true);
    ClearTableNames();
    // An earlier private copy is removed before its folder name is overwritten, or it would be
    // left on disk with nothing pointing to it.
    RemoveFallbackCopy();
    fFallbackFolder = Make_Private_Temp_Folder("vn_dict_");
    CopyCdFiles(Config_Folder, fFallbackFolder);
    // Binding comes after copying, so the datasets point at the copies and a save on closing goes
    // there and not to the master.
    SetCdFilenames(fFallbackFolder);
    Logger().Add("Warning: the project's dictionary is incomplete; a copy of the master dictionary is open at " +
                 fFallbackFolder + " and its changes are not kept.");
}

void TdmDict::RemoveFallbackCopy()
{
    if (fFallbackFolder.empty()) return;
    Remove_Private_Temp_Folder(fFallbackFolder);
    // Clearing the name makes a second call harmless, which the destructor counts on.
    fFallbackFolder.clear();
}

void TdmDict::UpdateKeys(bool ExecuteScript)
{
    if (!cdKey.Active()) {
        if (!cdKey.FileName().empty() && !File_Exists(cdKey.FileName())) {
            // A dictionary copied without its key file: the keys are rebuilt below anyway.
            cdKey.FieldDefs().Clear();
            cdKey.CreateDataSet();
        } else {
            cdKey.Open();
        }
    }
    // The stored values are discarded and worked out again from the tables, so keys that no longer
    // match the rows are corrected at each opening.
    DeleteShownRows(cdKey);
    DisableDictControls();
    try {
        for (const auto& item : fDictTables) {
            TDictionaryClientDataSet& ds = *item->Table;
            if (item->Local) {
                if (!ds.Active()) {
                    try {
                        ds.Open();
                    } catch (const Exception&) {
                        // An older field type file can fail to open because it has no ShortDesc
                        // column. The column is added to the file and the opening tried once more.
                        // For other tables a failure is final.
                        if (&ds != &cdFieldType) throw;
                        AddFieldTypeShortDesc(ds.FileName());
                        ds.Open();
                    }
                }
                const bool filtered = ds.Filtered();
                // The filter is lifted because indexes and index fields show only the rows of
                // their current master. Counting just those would give too low a maximum, and new
                // rows could reuse existing ids.
                ds.SetFiltered(false);
                std::int64_t highest = 0;
                const TField& key = ds.Fields()[0];
                for (int r = 0, n = ds.ViewRowCount(); r < n; ++r) {
                    const TVariant v = ds.ViewValue(r, key);
                    // Keys 3, null and 7 give 7, and an empty table gives 0.
                    if (!v.IsNull() && v.AsInt64() > highest) highest = v.AsInt64();
                }
                ds.SetFiltered(filtered);
                cdKey.Append();
                // The row is stored under the dataset's name, such as "cdTable", not under the
                // list name "Table".
                cdKey.FieldByName("TableName").SetAsString(ds.Name);
                cdKey.FieldByName("KeyValue").SetAsLargeInt(highest);
                cdKey.Post();
            } else if (!ds.Active()) {
                try {
                    ds.Open();
                } catch (const Exception&) {
                    if (&ds != &cdFieldType) throw;
                    // This either runs the statement that adds the column or logs it for an
                    // administrator, and then opens the dataset itself.
                    AddFieldTypeShortDescSQL(ExecuteScript);
                }
            }
        }
    } catch (...) {
        // Disabling has to be undone on failure too, or the bound controls would stay frozen.
        EnableDictControls();
        throw;
    }
    EnableDictControls();
    // The rebuilt rows become the base data, so the deletions and insertions made above do not
    // pile up as a change log in the key file.
    cdKey.MergeChangeLog();
}

void TdmDict::CloseDictionary()
{
    DictTrace("CloseDictionary.Enter", this);
    // Tables opened while the key dataset is closed are not closed here. Bindings and connection
    // settings also stay as they are in that case.
    if (!cdKey.Active()) {
        DictTrace("CloseDictionary.Exit", this);
        return;
    }
    // Logged now because the path is lost once the names are cleared below.
    Logger().Add("Closing current Dictionary: " + CurrentPath());
    if (DDConnection.Connected()) DDConnection.Close();
    for (const auto& item : fDictTables)
        if (item->Table->Active()) CloseFileDataSet(item->Table, false);
    // The key dataset comes after the listed tables because its active state marks the dictionary
    // as open. If closing a table throws, a later call still finds work to do.
    CloseFileDataSet(&cdKey, false);
    if (cdForeignTable.Active()) cdForeignTable.Close();
    if (cdForeignField.Active()) cdForeignField.Close();
    // The names tell the datasets where to save, so they are cleared only after everything is
    // written.
    ClearTableNames();
    DDConnection.Params().Clear();
    fClonedTable = false;
    fClonedField = false;
    // Datasets bound to the private copy have just saved into that folder, so it can be removed
    // only now.
    RemoveFallbackCopy();
    DictTrace("CloseDictionary.Exit", this);
}

void TdmDict::CloseFileDataSet(TClientDataSet* Dataset, bool Reopen)
{
    // A closed dataset is left closed even when Reopen is set.
    if (!Dataset || !Dataset->Active()) return;
    // A row still being edited is posted first, or it would be missing from the file. Posting runs
    // the usual checks and may throw, which leaves the dataset open.
    if (Dataset->State() == dsEdit || Dataset->State() == dsInsert) Dataset->Post();
    // A project open for viewing keeps its dictionary as it is.
    const std::string folder = std::filesystem::path(Dataset->FileName()).parent_path().string();
    // The folder is tested and not the file, because the writer replaces the file whole and so
    // needs to create entries in the folder. Changes held in memory are dropped in this case.
    if (!Dataset->FileName().empty() && !folder.empty() && ::access(folder.c_str(), W_OK) != 0) {
        Logger().Add("The data dictionary file \"" + Dataset->FileName() + "\" is not written: its folder is read-only.");
        Close_Without_Writing(*Dataset);
    } else if (!Dataset->FileName().empty()) {
        Write_Dictionary_File(*Dataset, Dataset->FileName(), "data dictionary file",
                              [this](const std::string& file, std::uint32_t error, int attempt, int attempts) {
                                  Logger().Add(Format_Args_Fmt(
                                      "Data dictionary file \"%s\" is temporarily locked (Windows error %d); retry %d of %d.",
                                      {file, static_cast<long long>(error), attempt + 1, attempts}, Fixed_Format));
                              });
        // The file was written just above, so CloseCursor must not write it again.
        Close_Without_Writing(*Dataset);
    } else {
        // With no file name the dataset is fed by a provider and closing writes nothing to disk.
        Dataset->Close();
    }
    if (Reopen) Dataset->Open();
}

void TdmDict::RefreshTable(TClientDataSet& Dataset)
{
    // Closing and reopening saves the rows and reads them back. A dataset that is closed stays
    // closed.
    if (Dataset.Active()) CloseFileDataSet(&Dataset, true);
    if (Dataset.Name == "cdIndexField") LoadIndexFieldNames();
}

// ---- binding ----

void TdmDict::SetTablesLocal(bool AllLocal)
{
    // With false, the tab sheets and tab columns still remain local, since their KeepLocal flag
    // overrides the argument.
    for (auto& item : fDictTables) item->Local = AllLocal || item->KeepLocal;
}

namespace {
// Names must match exactly, including case, and anything unknown gets the key table's provider. A
// table added to the dictionary list therefore needs its own line here.
TClientDataProvider* Provider_Of(TdmDict& d, const std::string& listName)
{
    if (listName == "FieldType") return &d.dpFieldType;
    if (listName == "Table") return &d.dpTable;
    if (listName == "Field") return &d.dpField;
    if (listName == "Index") return &d.dpIndex;
    if (listName == "IndexField") return &d.dpIndexField;
    if (listName == "TabSheet") return &d.dpTabSheet;
    if (listName == "TabColumn") return &d.dpTabColumn;
    return &d.dpKey;
}
}  // namespace

void TdmDict::ClearTableNames()
{
    // The connection is closed before the providers that read through it are detached.
    if (DDConnection.Connected()) DDConnection.Close();
    for (auto& item : fDictTables) {
        item->Table->SetProviderName(std::string(), nullptr);
        item->Table->SetFileName(std::string());
    }
    cdKey.SetProviderName(std::string(), nullptr);
    cdKey.SetFileName(std::string());
}

void TdmDict::ClearProviderNames()
{
    if (DDConnection.Connected()) DDConnection.Close();
    // File names are left alone here, unlike in ClearTableNames, for callers that go on to set
    // them all.
    for (auto& item : fDictTables) item->Table->SetProviderName(std::string(), nullptr);
    cdKey.SetProviderName(std::string(), nullptr);
}

void TdmDict::SetNames(const std::string& aPath)
{
    CheckPathDelim(aPath, "SetNames");
    // Both kinds of binding are cleared first. A table moving from file to server would otherwise
    // keep its file name, and closing it would overwrite that file with the server's rows.
    ClearTableNames();
    cdKey.SetFileName(aPath + "Key.xml");
    for (auto& item : fDictTables) {
        if (item->Local) item->Table->SetFileName(aPath + item->TableName + ".xml");
        else item->Table->SetProviderName("dp" + item->TableName, Provider_Of(*this, item->TableName));
    }
}

void TdmDict::SetCdFilenames(const std::string& aPath)
{
    CheckPathDelim(aPath, "SetCdFilenames");
    ClearProviderNames();
    // All tables are bound to files here regardless of their Local flags, so callers set those
    // flags to local themselves.
    for (auto& item : fDictTables) item->Table->SetFileName(aPath + item->TableName + ".xml");
    cdKey.SetFileName(aPath + "Key.xml");
}

void TdmDict::DisableDictControls()
{
    // Each call needs a matching EnableDictControls, also when an exception occurs in between.
    for (auto& item : fDictTables) item->Table->DisableControls();
    cdForeignTable.DisableControls();
    cdForeignField.DisableControls();
}

void TdmDict::EnableDictControls()
{
    for (auto& item : fDictTables) item->Table->EnableControls();
    cdForeignTable.EnableControls();
    cdForeignField.EnableControls();
}

void TdmDict::GetCdFilenames(std::vector<std::string>* List) const
{
    if (!List) return;
    List->clear();
    for (const auto& item : fDictTables)
        if (!Trim(item->Table->FileName()).empty()) List->push_back(item->Table->FileName());
    // Tables bound to the server have no file and are skipped above, while the key file's name is
    // added without that test.
    List->push_back(cdKey.FileName());
}

void TdmDict::GetCdTableNames(std::vector<std::string>* List) const
{
    if (!List) return;
    List->clear();
    for (const auto& item : fDictTables) List->push_back(item->TableName);
    // The key table is not in the dictionary list and is added by hand.
    List->push_back("Key");
}

bool TdmDict::IsDatabasesOnServer(const std::vector<std::string>& ServerParams, const std::string& Catalog)
{
    TFDConnectionDefParams params;
    for (const auto& l : ServerParams) params.Add(l);
    if (params.DriverID() != "MSSQL") return false;
    TFDConnection conn;
    conn.Params() = params;
    // The database is left out so that the server can be reached even when that database does not
    // exist. Its absence then shows as an empty list and not as a failed login.
    conn.Params().Remove("Database");
    conn.LoginPrompt = false;
    try {
        std::vector<std::string> names;
        conn.GetCatalogNames(Catalog, names);
        if (!names.empty()) return true;
        // A server of another make may list no catalogs: it is asked by opening the database.
        const TODBCConnection* odbc = conn.ODBCConnection();
        // On SQL Server itself an empty list is a definite no, so there is no second attempt.
        if (!odbc || odbc->Dialect() == TODBCDialect::odSQLServer) return false;
        conn.Close();
        conn.Params().SetDatabase(Catalog);
        // Reaching the next line proves that the database exists. If opening fails, the handler
        // below shows the error and the answer is false.
        conn.Open();
        return true;
    } catch (const Exception& e) {
        Message_Dlg(e.Message() + "\nMake sure the server name is correct: \"" + params.Value("Server") + "\"", mtWarning, {mbOK});
        return false;
    }
}

void TdmDict::ReconcileChanges()
{
    // The provider is attached just for this update, as a file-bound table normally has none, and
    // is removed again at the end.
    cdTable.SetProviderName("dpTable", &dpTable);
    if (!cdTable.Active()) cdTable.Open();
    // A limit of -1 means the update does not stop at a number of errors. Rows that fail are
    // passed to ReconcileError, and their count is returned.
    const int errors = cdTable.ApplyUpdates(-1);
    Message_Dlg(std::to_string(errors) + " errors encountered.", mtInformation, {mbOK});
    cdTable.SetProviderName(std::string(), nullptr);
}

// ---- handlers of the store ----

void TdmDict::ReconcileError(TClientDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TReconcileAction& Action)
{
    // The texts are indexed by the update kind's numeric value, so their order must match the
    // enumeration: modify, insert, delete.
    static const char* const kinds[] = {"modify", "insert", "delete"};
    Message_Dlg("Unable to " + std::string(kinds[static_cast<int>(UpdateKind)]) + " a row of " + DataSet.Name + ":\n" + E.Message(),
                mtError, {mbOK});
    (void)Action;
}
