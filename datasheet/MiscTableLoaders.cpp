// The definitions, opening and saving of lookup tables, the catalogue entries, and the copies
// between tables, project databases and the datasheet. The text format is in MiscTableText.cpp.

#include "datasheet/MiscTableLoaders.h"

#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/ClientDataSet.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares without regard to case, so a column the database reports as "SORTORDER" still counts as
// "SortOrder".
bool Has_Column(const std::vector<std::string>& Columns, const char* Name)
{
    return std::any_of(Columns.begin(), Columns.end(), [&](const std::string& c) { return Same_Text(c, Name); });
}

// Picks the field class that gives a column its storage and look; a type without a case of its own
// becomes an integer. Only a key depends on Generated_Keys: the database numbers it, so it is
// read-only there and Data_Column leaves it out of the copies, while a memory table gets a plain
// integer.
std::unique_ptr<TField> Column_Of(TColumnType ColumnType, int FieldWidth, bool Generated_Keys)
{
    switch (ColumnType) {
    case ctBoolean: return std::make_unique<TBooleanField>();
    case ctColor: return std::make_unique<TColorField>();
    case ctDate: return std::make_unique<TDateTimeField>();
    case ctFile: return std::make_unique<TFileField>(FieldWidth);
    case ctFloat: {
        auto f = std::make_unique<TFloatField>();
        f->SetDisplayFormat("#,##0.0######");
        f->SetEditFormat("##0.0########");
        return f;
    }
    case ctImageFile: return std::make_unique<TBitmapFileField>(FieldWidth);
    case ctKey:
        if (Generated_Keys) {
            auto f = std::make_unique<TAutoIncField>();
            f->SetReadOnly(true);
            return f;
        }
        return std::make_unique<TIntegerField>();
    case ctLine: return std::make_unique<TLineField>();
    case ctMemo: return std::make_unique<TMemoField>();
    case ctMeridian: return std::make_unique<TMeridianField>();
    case ctPattern: return std::make_unique<TPatternField>();
    case ctString: return std::make_unique<TStringField>(FieldWidth);
    case ctSymbol: return std::make_unique<TSymbolField>();
    case ctRasterSymbol: return std::make_unique<TRasterSymbolField>();
    default: return std::make_unique<TIntegerField>();
    }
}

// A column the copies write: stored, and not a generated key.
bool Data_Column(const TField& f) { return f.FieldKind() == fkData && !f.ReadOnly(); }

// The memory table's storage type of a column.
TFieldType Stored_Type(const TField& f)
{
    return f.DataType() == ftAutoInc ? ftInteger : f.DataType();
}

// The handlers hold a reference to Owner, so the data set must not outlive the table that owns it.
// After_Post is set for database tables only.
void Install_Rules(TCustomMiscTable& Owner, TDataSet& DataSet, bool After_Post)
{
    DataSet.AfterInsert = [&Owner](TDataSet& d) { Owner.RowAfterInsert(d); };
    DataSet.BeforePost = [&Owner](TDataSet& d) { Owner.RowBeforePost(d); };
    if (After_Post) DataSet.AfterPost = [&Owner](TDataSet& d) { Owner.RowAfterPost(d); };
}

// Searches lower-cased copies but edits the text itself. The search resumes behind the inserted
// text, so a replacement that contains From is not replaced again; with an empty To it resumes at
// the same place in the shortened text.
std::string Replace_No_Case(std::string Text, const std::string& From, const std::string& To)
{
    for (size_t at = 0; (at = Lower_Case(Text).find(Lower_Case(From), at)) != std::string::npos; at += To.size())
        Text.replace(at, From.size(), To);
    return Text;
}

}  // namespace

// ---- columns ----

void TDataLoader::ColField(const std::string& Title, const std::string& FieldName, TFieldType, TColumnType ColumnType, int ColWidth,
                           int FieldWidth, bool IsDisplayed, bool IsIndexed)
{
    // Fields are added in the order DefineFields names them, and the copies below rely on that
    // order when they address fields by position.
    std::unique_ptr<TField> f = Column_Of(ColumnType, FieldWidth, Generated_Keys());
    f->SetFieldName(FieldName);
    f->SetDisplayLabel(Title);
    f->SetVisible(IsDisplayed);
    f->SetDisplayWidth(ColWidth);
    TDataSet& d = *Owner().DataSet;
    d.AddField(std::move(f));
    // Indexed columns join the sort list in definition order: after "SortOrder", an indexed
    // "Level" makes it "SortOrder;Level", so Level only decides between rows of equal SortOrder.
    if (IsIndexed) {
        const std::string names = d.IndexFieldNames();
        d.SetIndexFieldNames(names.empty() ? FieldName : names + ";" + FieldName);
    }
}

void TDataLoader::DefField(const std::string& Title, const std::string& FieldName, TFieldType FieldType, TColumnType ColumnType,
                           int ColWidth, int FieldWidth, bool IsDisplayed, bool IsIndexed)
{
    // Columns may stay empty: a text line need not hold every value.
    const bool sized = ColumnType == ctFile || ColumnType == ctImageFile || ColumnType == ctString;
    // A throwaway field tells which data type the column class stores, so the definition and the
    // field made by ColField agree. Only file and string columns carry a size; the others are
    // defined with 0.
    const std::unique_ptr<TField> probe = Column_Of(ColumnType, FieldWidth, false);
    Owner().DataSet->FieldDefs().Add(FieldName, Stored_Type(*probe), sized ? FieldWidth : 0, false);
    ColField(Title, FieldName, FieldType, ColumnType, ColWidth, FieldWidth, IsDisplayed, IsIndexed);
}

// ---- definitions ----

void TDataLoader::LoadTableDefinition(const std::string& aName)
{
    // The name is tested first, so a blank one leaves the previous name and data set as they were.
    if (Trim(aName).empty()) DatabaseError("No table name specified.");
    Owner().fSourceTableName = aName;
    Owner().DataSet.reset();
}

int TDbDataLoader::AddTable(TMTableType aType, const std::string& aName)
{
    if (!Owner().tbConnection) DatabaseError("No database connected.");
    return Add_Catalogue_Entry(*Owner().tbConnection, aType, aName);
}

// Builds the query in steps that depend on each other: the data set must be in the owner before
// DefineFields runs, because ColField adds its fields there, and the catalogue key must be known
// before the SQL is bound. Nothing is opened here; OpenTable does that.
void TDbDataLoader::LoadTableDefinition(const std::string& aName)
{
    TDataLoader::LoadTableDefinition(aName);
    TCustomMiscTable& o = Owner();
    auto query = std::make_unique<TFDQuery>(o.tbConnection);
    TFDQuery& q = *query;
    // Only ownership moves; q still refers to the same query object.
    o.DataSet = std::move(query);
    o.fProjectTablesId = -1;
    Install_Rules(o, q, true);
    // This can write to the database, since a missing catalogue entry is created. Only a refused
    // name gives -1; other failures raise.
    const int id = AddTable(o.fTableType, aName);
    if (id == -1) {
        Show_Message(Format_Args("Could not load table \"%s\" (type \"%s\")", {aName, o.TableTypeName()}));
        o.DataSet.reset();
        return;
    }
    o.fProjectTablesId = id;
    const std::string table = MTableType_Row_Table(o.fTableType);
    std::vector<std::string> columns;
    // The columns really present in the row table decide both the filter and the source of the row
    // order, because DefineFields describes the kind and not this particular database.
    o.tbConnection->GetFieldNames("", "", table, "", columns);
    // The row tables of the system kinds hold the rows of one table and no key of the catalogue.
    if (Has_Column(columns, "ProjectTablesId")) {
        q.SetSQL("SELECT * FROM " + Id_Macro(table) + " WHERE {id ProjectTablesId} = :ProjectTablesId");
        q.ParamByName("ProjectTablesId").DataType = ftInteger;
        q.ParamByName("ProjectTablesId").SetAsInteger(id);
    } else {
        q.SetSQL("SELECT * FROM " + Id_Macro(table));
    }
    o.DefineFields([this](const std::string& Title, const std::string& FieldName, TFieldType FieldType, TColumnType ColumnType,
                          int ColWidth, int FieldWidth, bool IsDisplayed, bool IsIndexed) {
        ColField(Title, FieldName, FieldType, ColumnType, ColWidth, FieldWidth, IsDisplayed, IsIndexed);
    });
    // Nothing more is needed when the kind has no SortOrder or the row table stores it. Otherwise
    // the field is calculated, which also keeps the copies from writing it, as Data_Column accepts
    // stored fields only.
    TField* order = q.FindField("SortOrder");
    if (!order || Has_Column(columns, "SortOrder")) return;
    order->SetFieldKind(fkCalculated);
    if (Has_Column(columns, "Index")) {
        ColField("Index", "Index", ftFloat, ctFloat, 40, 8, true, true);
        // The rows are to be sorted by the stored Index, as SortOrder has no column behind it
        // here.
        q.SetIndexFieldNames(Replace_No_Case(q.IndexFieldNames(), "SortOrder", "Index"));
        // SortOrder mirrors Index, and a row without one shows its record number: an Index of 2.5
        // gives 2.5, an empty one in the third record gives 3.
        q.OnCalcFields = [](TDataSet& d) {
            const TField& index = d.FieldByName("Index");
            d.FieldByName("SortOrder").SetAsFloat(index.IsNull() ? d.RecNo() : index.AsFloat());
        };
    } else {
        // The semicolon is part of the search text so that the separator goes with the name:
        // "A;SortOrder;B" becomes "A;B".
        q.SetIndexFieldNames(Replace_No_Case(q.IndexFieldNames(), ";SortOrder", ""));
        // The absolute value keeps the number from being negative when the record number is.
        q.OnCalcFields = [](TDataSet& d) { d.FieldByName("SortOrder").SetAsFloat(std::abs(d.RecNo())); };
    }
}

void TDbDataLoader::OpenTable() { Owner().DataSet->Open(); }

// Posted rows are already stored, so only a row still being edited, inserted or keyed needs a
// Post; in other states nothing happens.
void TDbDataLoader::SaveTable()
{
    TDataSet& d = *Owner().DataSet;
    if (d.State() == dsEdit || d.State() == dsInsert || d.State() == dsSetKey) d.Post();
}

// The columns must be defined before CreateDataSet, which builds the memory table from them. The
// result is empty until OpenTable reads the file.
void TFileDataLoader::LoadTableDefinition(const std::string& aName)
{
    TDataLoader::LoadTableDefinition(aName);
    TCustomMiscTable& o = Owner();
    auto table = std::make_unique<TClientDataSet>();
    TClientDataSet& t = *table;
    o.DataSet = std::move(table);
    o.fProjectTablesId = -1;
    Install_Rules(o, t, false);
    o.DefineFields([this](const std::string& Title, const std::string& FieldName, TFieldType FieldType, TColumnType ColumnType,
                          int ColWidth, int FieldWidth, bool IsDisplayed, bool IsIndexed) {
        DefField(Title, FieldName, FieldType, ColumnType, ColWidth, FieldWidth, IsDisplayed, IsIndexed);
    });
    // No database generates the first column here, so it has to accept values.
    if (t.FieldCount() > 0) t.Fields()[0].SetReadOnly(false);
    t.CreateDataSet();
}

// Reading leaves the cursor wherever the last row was added, so it is moved back to the first row.
void TFileDataLoader::OpenTable()
{
    LoadFromTab(Owner().SourceTableName(), '\t');
    Owner().DataSet->First();
}

void TFileDataLoader::SaveTable()
{
    std::string name = Owner().SourceTableName();
    // A name without a folder, such as "levels.tab", gets the temporary folder in front, and the
    // owner keeps the full name so that later saves go to the same file.
    if (Extract_File_Path(name).empty()) {
        name = Program_Temp_Folder() + name;
        Owner().SetSourceTableName(name);
    }
    const std::string file = Extract_File_Name(name);
    if (file.empty() || Same_Text(file, "*.tab")) return;
    SaveAsTab(name, '\t');
}

// ---- the catalogue ----

int Find_Catalogue_Entry(TFDConnection& Connection, TMTableType aType, const std::string& aName)
{
    // Name and type must both match, so tables of different kinds may share a name. Catalogue keys
    // are taken to be positive, which leaves 0 free to mean that there is no entry.
    const TVariant id = Connection.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :tblName AND {id TableType} = :tblType",
        {TVariant(aName), TVariant(std::string(MTableTypeNames[aType]))});
    return id.IsNull() ? 0 : id.AsInteger();
}

int Add_Catalogue_Entry(TFDConnection& Connection, TMTableType aType, const std::string& aName)
{
    if (aName.find_first_of("*\\&") != std::string::npos) return -1;
    int id = Find_Catalogue_Entry(Connection, aType, aName);
    if (id == 0) {
        // Batch mode raises before the insert, so an unattended run does not create an empty table
        // from a mistyped name. Without a DNA object the run counts as interactive.
        if (DNA && DNA->Batch_Mode()) throw EDatabaseError(Format_Args("%s '%s' does not exist.", {MTableTypeCaptions[aType], aName}));
        Connection.ExecSQL("INSERT INTO {id ProjectTables} ({id TableName}, {id TableType}) VALUES (:tblName, :tblType)",
                           {TVariant(aName), TVariant(std::string(MTableTypeNames[aType]))});
        // The new key is read back by name and type, and the monitor is told only once the entry
        // exists.
        id = Find_Catalogue_Entry(Connection, aType, aName);
        if (TMiscTableMon* monitor = Misc_Table_Monitor()) monitor->TableCreated(&Connection, aName, aType);
    }
    if (id <= 0) throw EAssertionFailed("Assert Error: ProjectTablesId is " + std::to_string(id));
    return id;
}

// ---- copies ----

void TDataLoader::LoadFromTable(TCustomMiscTable& WrkTable, bool Append, bool OverrideColorSys, int ColorSys)
{
    TDataSet& d = Owner().Rows();
    TDataSet& src = WrkTable.Rows();
    TField* order = d.FindField("SortOrder");
    // Field 0 is the key and field 1, where present, is ProjectTablesId. Both are skipped, so rows
    // do not take over the identity of the source table.
    int first = d.FindField("ProjectTablesId") ? 2 : 1;
    int running = 0;
    const bool numbered = Append && order;
    // New rows continue from the largest SortOrder here: with 1, 2 and 5 present, the first two
    // appended rows get 6 and 7. Copying then starts behind SortOrder, or the source's own number
    // would overwrite the new one.
    if (numbered) {
        for (d.First(); !d.Eof(); d.Next())
            if (!order->IsNull()) running = std::max(running, static_cast<int>(order->AsInteger()));
        first = order->Index() + 1;
    } else if (!Append) {
        d.ClearRows();
    }
    for (src.First(); !src.Eof(); src.Next()) {
        d.Append();
        if (numbered) order->SetAsFloat(++running);
        for (int i = first; i < d.FieldCount(); ++i) {
            TField& target = d.Fields()[i];
            if (!Data_Column(target)) continue;
            // Values are matched by field name, so a column the source lacks keeps what the new
            // row already holds.
            if (const TField* from = src.FindField(target.FieldName())) target.SetValue(from->Value());
        }
        if (OverrideColorSys && WrkTable.TableType() == mttColorName) d.FieldByName("ColorSystem").SetAsInteger(ColorSys);
        d.Post();
    }
}

void TDataLoader::SaveAsTable(const std::string& NewName, TFDConnection* AConnection)
{
    if (!AConnection) DatabaseError("No database connected.");
    TCustomMiscTable& o = Owner();
    // The name is compared without regard to case, and the same name on another connection is
    // allowed, as that is a different table.
    if (Same_Text(NewName, o.SourceTableName()) && AConnection == o.tbConnection) DatabaseError("Table cannot overwrite itself.");
    TDataSet& d = o.Rows();
    std::unique_ptr<TCustomMiscTable> target = Create_Misc_Table(o.TableType());
    try {
        target->LoadTableDefinition(NewName, AConnection);
        target->Open();
        TDataSet& t = target->Rows();
        // Source and target are of one kind and their fields follow the same definition, so values
        // are matched by position behind the key fields.
        const int first = t.FindField("ProjectTablesId") ? 2 : 1;
        // Clearing and refilling form one transaction, so a failure halfway brings the target's
        // old rows back. The catalogue entry was made before it and is not part of it.
        AConnection->StartTransaction();
        try {
            t.ClearRows();
            int order = 0;
            for (d.First(); !d.Eof(); d.Next()) {
                t.Append();
                for (int i = first; i < t.FieldCount() && i < d.FieldCount(); ++i) {
                    TField& f = t.Fields()[i];
                    if (!Data_Column(f)) continue;
                    // Rows are numbered afresh in the order they are read, so 3, 7, 9 becomes 1,
                    // 2, 3. A calculated SortOrder never gets here, as the test above skips it.
                    if (Same_Text(f.FieldName(), "SortOrder")) f.SetAsFloat(++order);
                    else f.SetValue(d.Fields()[i].Value());
                }
                t.Post();
            }
            AConnection->Commit();
        } catch (...) {
            AConnection->Rollback();
            throw;
        }
    } catch (...) {
        // On failure as on success the target is released and the source returns to its first row;
        // the caller still gets the exception.
        target.reset();
        d.First();
        throw;
    }
    target.reset();
    d.First();
}

void TDataLoader::LoadFromDatasheet(TSuperGrid& Grid, int X_Column, int Y_Column)
{
    TDataSet& d = Owner().Rows();
    TParticles points;
    // The points are gathered before any row is touched, so a failed extraction leaves the table
    // unchanged.
    if (!Datasheet_XYZ_To_Particles(&Grid, X_Column, Y_Column, -1, -1, -1, 3, false, points, "")) return;
    // X is expected in field 3 when ProjectTablesId is present, else in field 2, with Y right
    // behind it. A kind with other columns in these places would be filled wrongly.
    const int x = d.FindField("ProjectTablesId") ? 3 : 2;
    d.DisableControls();
    try {
        d.ClearRows();
        for (int i = 0; i < points.Population; ++i) {
            d.Append();
            d.Fields()[x].SetAsFloat(points.X3.Dat[i]);
            d.Fields()[x + 1].SetAsFloat(points.Y3.Dat[i]);
            d.Post();
        }
    } catch (...) {
        // DisableControls needs its matching EnableControls on this path too, or attached controls
        // would stay frozen after an error.
        d.EnableControls();
        throw;
    }
    d.EnableControls();
}
