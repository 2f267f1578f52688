/*
 * Turns the text lines of import blocks into database rows. A SaveBlock loop finds the borehole
 * for each line, clears its old rows when the name changes, then calls the writer's ParseLine to
 * fill its members and AddRow to store them. In the W classes the rows gather in fRows, and
 * Execute_Rows sends them as one array insert before the transaction commits. field_map and
 * value_map tell which column of a line holds a field or a type's value, with -1 for none. The
 * order of values in AddRow must match Row_Names, whose names must match the insert's parameters.
 */
#include "import/writers/Import_Writers.h"

#include "core/IdValueList.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "platform/SQLPreprocessor.h"
#include "settings/ErrorObj.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The sentinel is assigned and passed on unchanged, so an exact comparison finds it. After any
// arithmetic it would no longer be recognised, so callers test before they compute.
bool Missing(double v) { return v == Invalid_Number; }

// A position outside the map counts as unmapped. With the map {3, -1}, position 0 gives 3 while
// positions 1 and 2 both give -1.
int Column_Of(const std::vector<int>& Map, int Position)
{
    return Position >= 0 && Position < static_cast<int>(Map.size()) ? Map[Position] : -1;
}

TVariant Or_Null(bool has, double v) { return has ? TVariant(v) : TVariant(); }

}  // namespace

// The first matching item wins, so the order of Items decides between duplicates. No value means
// the name is not listed, which differs from a listed name with an empty target: GetMappedBhId
// looks up the first as it stands and skips the second.
std::optional<std::string> TBorehole_Name_Map::Find(const std::string& Name) const
{
    for (const auto& [source, target] : Items)
        if (CaseSensitive ? source == Name : Same_Text(source, Name)) return target;
    return std::nullopt;
}

// The item owns its TSynonym, and deleting that needs the complete type, which is available here.
TSynTableItem::TSynTableItem() = default;
TSynTableItem::~TSynTableItem() = default;

std::string Map_Column_Text(const std::vector<std::string>& Line, const std::vector<int>& Map, int Position)
{
    const int column = Column_Of(Map, Position);
    // A line shorter than the mapped column reads as empty text, just like an unmapped position,
    // so lines may leave out trailing fields.
    return column >= 0 && column < static_cast<int>(Line.size()) ? Line[column] : std::string();
}

// Sends the message to the error object and to the log, either of which may be absent. IsError
// only selects the severity in the error object. A LineText of BH-1 is shown in quotes after "Line
// contents = ", with the message on the next line.
void Report_Writer_Error(const std::string& Cptn, const std::string& LineText, bool IsError, const std::string& Msg)
{
    const std::string rest = LineText.empty() ? Msg : "\"" + LineText + "\"\r\n" + Msg;
    if (Global_Error_Obj)
        Global_Error_Obj->ReportError(IsError ? esError : esWarning, Cptn, LineText.empty() ? Msg : "Line contents = " + rest, -1);
    if (Current_Logger) Current_Logger->Add(LineText.empty() ? Cptn + "\r\n  " + Msg : Cptn + "  Line contents = " + rest);
}

// ---- the base classes ----

TImportWriterContext& TRIZazizoPrime::WriterContext() const
{
    // A writer used before SetWriterContext raises here instead of following a null pointer.
    if (!fWriterContext) throw EInvalidOperation("Import writer context was not assigned.");
    return *fWriterContext;
}

// Depths are written in the units of the input until a caller sets another multiplier.
TVNPrimitive::TVNPrimitive(const TBorehole_Name_Map* Map) : fMap(Map) { DepthMultiplier = 1.0; }

// There are three outcomes: a positive id, -1 when the borehole does not exist, and 0 when the map
// gives the name an empty target, meaning its lines are to be skipped without an error. With 0, TD
// and Elev keep their former values.
int TVNPrimitive::GetMappedBhId(const std::string& Name, double& TD, double& Elev)
{
    const std::optional<std::string> mapped = fMap ? fMap->Find(Name) : std::nullopt;
    if (!mapped) return WriterContext().GetBhId(Name, TD, Elev);
    const std::string target = Trim(*mapped);
    return target.empty() ? 0 : WriterContext().GetBhId(target, TD, Elev);
}

void TVNPrimitive::SaveBlock(const TInputBlock& Block)
{
    SetBhId(-1);
    std::optional<std::string> current;
    double TD = 0, Elev = 0;
    for (int i = 0; i < Block.LineCount(); ++i) {
        const std::vector<std::string>& line = Block.Lines[static_cast<size_t>(i)];
        if (Current_Logger) Current_Logger->Percent(i, Block.LineCount());
        ErrorLine = i + 1;
        const std::string name = line.empty() ? std::string() : Trim(line[0]);
        if (name.empty()) continue;
        // Lookup and clearing happen only when the name differs from that of the last named line,
        // so consecutive lines of one borehole cost one lookup and do not wipe one another's rows.
        if (!current || !Same_Text(*current, name)) {
            current = name;
            SetBhId(GetMappedBhId(name, TD, Elev));
            if (BhId() == -1)
                Report_Writer_Error("Missing Borehole", name, true,
                                    "Borehole \"" + name +
                                        "\" does not exist.  Make sure the Location block appears before any blocks that reference it.");
            else if (BhId() != 0)
                ClearExistingRows();
        }
        // Covers unknown and deliberately skipped boreholes. The id stays until the name changes,
        // so a missing borehole is reported once for a run of its lines.
        if (BhId() <= 0) continue;
        if (ParseLine(line, TD)) AddRow();
    }
}

TVNFkPrimitive::TVNFkPrimitive(const TBorehole_Name_Map* Map, TIdValueList* FkList) : TVNPrimitive(Map), fList(FkList) {}

TVNFkPrimitive::~TVNFkPrimitive() = default;

// Finds the id of the type named in DataType, or adds the type to its table. The cached list is
// searched first; a new type joins that list, so the next line with the same name finds it there.
// A blank DataType is changed to "Undefined" in the member itself. Without a type table nothing
// can be added and the result is -1.
int TVNFkPrimitive::DataTypeId()
{
    if (Trim(DataType).empty()) DataType = "Undefined";
    for (const TIdValue& item : fList->Items)
        if (Same_Text(item.Value, DataType)) return item.Id;
    if (!fFkTable) return -1;
    TDataSet& t = *fFkTable;
    if (!t.Active()) t.Open();
    // Counted before the Append so that the new row is not included: a table with 5 types gives
    // the new one a GValue of 6.
    const int count = t.RecordCount();
    t.Append();
    t.FieldByName("Name").SetAsString(DataType);
    // Only the layer type tables carry a G value and a legend flag.
    if (TField* g = t.FindField("GValue")) g->SetAsFloat(count + 1);
    if (TField* legend = t.FindField("ShowInLegend")) legend->SetAsBoolean(true);
    t.Post();
    // The refresh brings in the key the database assigned, and Locate returns to the new row,
    // since the cursor need not stay there.
    t.Refresh();
    if (t.Locate("Name", TVariant(DataType), loCaseInsensitive)) fList->AddIdValueItem(DataType, t.Fields()[0].AsInteger());
    return t.Fields()[0].AsInteger();
}

// Builds fSynList in step with fList, one item per type in the same order, because ParseValue uses
// one index for both. The options section names a synonym table for a type; without a name, or
// when that table does not exist, the item is kept with a null Syn.
void TVNFkPrimitive::LoadSynList(const std::string& Major)
{
    std::vector<std::string> section;
    Read_Opt_Section(Major, section);
    fSynList.clear();
    TFDConnection* connection = WriterContext().Connection;
    connection->CheckConnected();
    for (const TIdValue& type : fList->Items) {
        auto item = std::make_unique<TSynTableItem>();
        item->TypeName = type.Value;
        const std::string table = type.Value.empty() ? std::string() : List_Opt_String(type.Value, section, "");
        if (!table.empty() && Lookup_Table_Exists(table, "Synonym", connection)) {
            item->Syn = std::make_unique<TSynonym>();
            item->TableName = table;
            item->Syn->LoadTableDefinition(table, connection);
            item->Syn->Open();
        }
        fSynList.push_back(std::move(item));
    }
}

// Tries the text as a number and then as a synonym. With a comma as thousand separator, "1,250.5"
// is read as 1250.5. Text that is no number is sought, separators already removed, in the type's
// Target column, and its Replacement is parsed instead. Anything else gives Invalid_Number, so no
// row is written.
double TVNFkPrimitive::ParseValue(const std::vector<std::string>& Line, const std::vector<int>& ValueMap, int k) const
{
    const std::string text = Replace_All(Map_Column_Text(Line, ValueMap, k), User_Format.ThousandSeparator, "");
    double v = 0;
    if (Try_Str_To_Float_Lenient(text, v, Default_Format_Settings)) return v;
    // The list is empty until LoadSynList has run, so the index is checked before use.
    if (k >= static_cast<int>(fSynList.size()) || !fSynList[static_cast<size_t>(k)]->Syn) return Invalid_Number;
    TDataSet* rows = fSynList[static_cast<size_t>(k)]->Syn->DataSet.get();
    if (!rows || !rows->Locate("Target", TVariant(text), loCaseInsensitive)) return Invalid_Number;
    return Text_To_Float_Def(rows->FieldByName("Replacement").AsString(), Invalid_Number);
}

// ---- the W family ----

TVNFkPrimitiveW::TVNFkPrimitiveW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                                 const std::vector<int>& NewMap, TFDCommand* Insert, TDataSet* TypeTable, std::string Table,
                                 std::string TypeField, int FieldPositions, int ValuesPerType)
    : TVNFkPrimitive(Map, FkList), TableName(std::move(Table)), TableTypeName(std::move(TypeField)), QueryRef(Insert)
{
    SetWriterContext(Context);
    // NewMap holds the field columns first, then ValuesPerType columns for each type in list
    // order. With 3 field positions and two types of one value, {0, 1, 2, 5, -1} gives field_map
    // {0, 1, 2}, puts type 0 in column 5 and leaves type 1 unmapped. A map too short for the
    // fields is refused; missing value entries stay -1.
    if (static_cast<int>(NewMap.size()) < FieldPositions) throw EVariantBadIndexError("Attempt to incorrectly assign Field mapping ");
    const size_t values = static_cast<size_t>(FkList->Count() * ValuesPerType);
    field_map.assign(NewMap.begin(), NewMap.begin() + FieldPositions);
    value_map.assign(values, -1);
    for (size_t i = 0; i < values && FieldPositions + i < NewMap.size(); ++i) value_map[i] = NewMap[FieldPositions + i];
    FValues.assign(values, Invalid_Number);
    neg_behavior = Read_Opt_Int("GENERAL", "NEGATIVE_BEHAVIOR", 0);
    neg_value = Read_Opt_Float("GENERAL", "NEGATIVE_REPLACEMENT", 0);
    fFkTable = TypeTable;
}

TVNFkPrimitiveW::~TVNFkPrimitiveW() = default;

void TVNFkPrimitiveW::CloseConnection()
{
    if (TImportWriterContext* c = &WriterContext(); c->Connection) c->Connection->Close();
}

int TVNFkPrimitiveW::Type_Count() const { return fList->Count(); }
int TVNFkPrimitiveW::Type_Id(int k) const { return (*fList)[k].Id; }

// For a value of -3, behavior 1 gives Invalid_Number and so no row, 2 gives neg_value, and any
// other setting keeps -3. The sentinel is tested first so that it is never treated as a negative
// reading.
double TVNFkPrimitiveW::Negative_Rule(double v) const
{
    if (Missing(v) || v >= 0) return v;
    if (neg_behavior == 1) return Invalid_Number;
    if (neg_behavior == 2) return neg_value;
    return v;
}

// Converts the unit, then rounds to two decimals: 10 with a multiplier of 0.3048 becomes 3.048 and
// is written as 3.05. Under the default rounding mode halves go to the even digit, so 0.125 with a
// multiplier of 1 gives 0.12. Callers must not pass Invalid_Number.
double TVNFkPrimitiveW::Written_Depth(double d) const { return std::nearbyint(d * DepthMultiplier * 100.0) / 100.0; }

// Leaves Depth1 no greater than Depth2. A depth that is missing or unreadable counts as 0, so a
// line with 12 as its first depth and nothing as its second becomes the interval 0 to 12.
void TVNFkPrimitiveW::Read_Interval(const std::vector<std::string>& Line, double& Depth1, double& Depth2) const
{
    Depth1 = Text_To_Float_Def(Field_Text(Line, 1), Invalid_Number);
    Depth2 = Text_To_Float_Def(Field_Text(Line, 2), Invalid_Number);
    if (Missing(Depth1)) Depth1 = 0;
    if (Missing(Depth2)) Depth2 = 0;
    if (Depth1 > Depth2) std::swap(Depth1, Depth2);
}

void TVNFkPrimitiveW::Read_Numeric_Values(const std::vector<std::string>& Line)
{
    // Each mapped value is overwritten on every line, so none carries over from the line before;
    // unmapped ones keep the Invalid_Number set by the constructor.
    for (int k = 0; k < Type_Count(); ++k)
        if (Has_Value_Column(k)) FValues[k] = Negative_Rule(ParseValue(Line, value_map, k));
}

// StringValues must already have one entry per type; the text writers size it in their
// constructors.
void TVNFkPrimitiveW::Read_Text_Values(const std::vector<std::string>& Line, std::vector<std::string>& StringValues) const
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Has_Value_Column(k)) StringValues[k] = Trim(Value_Text(Line, k));
}

bool TVNFkPrimitiveW::Numeric_Row_Wanted(int k) const { return Type_Id(k) != -1 && Has_Value_Column(k) && !Missing(FValues[k]); }

bool TVNFkPrimitiveW::Text_Row_Wanted(int k, const std::vector<std::string>& StringValues) const
{
    return Type_Id(k) != -1 && Has_Value_Column(k) && !StringValues[k].empty();
}

// Only types that have a column in this import are cleared, so the borehole's other types keep
// their rows. With no such column ClearTable is not called at all, because an empty id list would
// delete the borehole's rows of every type.
void TVNFkPrimitiveW::ClearExistingRows()
{
    std::vector<int> ids;
    for (int k = 0; k < Type_Count(); ++k)
        if (Has_Value_Column(k)) ids.push_back(Type_Id(k));
    if (!ids.empty()) WriterContext().ClearTable(TableName, BhId(), TableTypeName, ids);
}

void TVNFkPrimitiveW::SaveBlock(const TInputBlock& Block)
{
    TImportWriterContext& context = WriterContext();
    context.Connection->CheckConnected();
    // The deletes and the insert stand or fall together: a stop or a failure rolls both back.
    TTransaction_Guard transaction(*context.Connection);
    // Without a name column the whole block belongs to the borehole the caller set beforehand;
    // this loop then neither looks up names nor clears existing rows.
    const bool single = Column_Of(field_map, 0) == -1;
    if (single) BhIdsUpdated = {BhId()};
    // A block that was stopped midway leaves its rows here, and they must not be written with this
    // one.
    fRows.clear();
    std::optional<std::string> current;
    bool skip = false;
    double TD = 0;
    for (int i = 0; i < Block.LineCount(); ++i) {
        if (Current_Logger && Current_Logger->GetAborted()) return;
        if (Current_Logger) Current_Logger->Percent(i, Block.LineCount());
        ErrorLine = i + 1;
        const std::vector<std::string>& line = Block.Lines[static_cast<size_t>(i)];
        if (!single) {
            const std::string name = Trim(Field_Text(line, 0));
            if (name.empty()) continue;
            if (!current || !Same_Text(*current, name)) {
                current = name;
                // The elevation goes into a member rather than a local because Read_Layers needs
                // it to turn elevations into depths.
                SetBhId(GetMappedBhId(name, TD, Elevation));
                // The flag holds for the following lines until the name changes, so a missing
                // borehole is reported once for its run of lines.
                skip = BhId() <= 0;
                if (BhId() == -1)
                    Report_Writer_Error("Missing Borehole", name, true,
                                        "Borehole \"" + name +
                                            "\" does not exist.  Make sure the Borehole exists before importing data for it.");
                if (!skip) {
                    if (ClearExistingTracks) ClearExistingRows();
                    // A name can come back later in the block, or two names can map to one
                    // borehole; its id is listed once.
                    if (std::find(BhIdsUpdated.begin(), BhIdsUpdated.end(), BhId()) == BhIdsUpdated.end()) BhIdsUpdated.push_back(BhId());
                }
            }
            if (skip) continue;
        }
        if (ParseLine(line, TD)) AddRow();
    }
    // The inserts wait until all lines are read and all deletes have run. A borehole that recurs
    // in the block is cleared again, but the rows gathered for it earlier are still in memory and
    // are not lost.
    if (!fRows.empty()) Execute_Rows();
    transaction.Commit();
}

// Binds the gathered rows column by column and runs the insert once for all of them. SaveBlock
// calls it only when there are rows.
void TVNFkPrimitiveW::Execute_Rows()
{
    const std::vector<std::string> names = Row_Names();
    TFDCommand& q = *QueryRef;
    if (!q.Prepared()) q.Prepare();
    TFDParams& params = q.Params();
    const int n = static_cast<int>(fRows.size());
    // The array size has to be set before the values, which are stored by row index.
    params.SetArraySize(n);
    for (int p = 0; p < params.Count(); ++p) {
        // Parameters are matched by name, ignoring case, and the position in Row_Names is also the
        // position within each row. A parameter that no name matches, such as Comment in the layer
        // tables, is bound as null in every row.
        const auto it = std::find_if(names.begin(), names.end(), [&](const std::string& x) { return Same_Text(x, params[p].Name); });
        const size_t column = static_cast<size_t>(it - names.begin());
        for (int r = 0; r < n; ++r)
            params[p].SetValues(r, it == names.end() ? TVariant() : fRows[static_cast<size_t>(r)][column]);
    }
    q.Execute(n);
    fRows.clear();
}

// ---- interval, point and time writers ----

TVNIntervalW::TVNIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                           const std::vector<int>& NewMap)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Context->qInsertInterval, Context->qIntervalType, "Interval", "IntervalTypeId", 3, 1)
{
    // A new import replaces the borehole's rows of the mapped types instead of adding to them.
    ClearExistingTracks = true;
}

std::vector<std::string> TVNIntervalW::Row_Names() const { return {"BhId", TableTypeName, "Depth1", "Depth2", "Value"}; }

bool TVNIntervalW::ParseLine(const std::vector<std::string>& Line, double)
{
    Read_Interval(Line, Depth1, Depth2);
    Read_Numeric_Values(Line);
    return true;
}

// One line gives at most one row per type, all with the same depths: with two mapped types, the
// values 2.5 and blank give a single row.
void TVNIntervalW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Numeric_Row_Wanted(k))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth1), Written_Depth(Depth2), FValues[k]});
}

TVNITextW::TVNITextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Context->qInsertIText, Context->qITextType, "IText", "ITextTypeId", 3, 1)
{
    ClearExistingTracks = true;
    // Sized here because the number of types is known only once the base constructor has taken the
    // list. Entries of unmapped types stay empty, so they yield no row.
    StringValues.resize(static_cast<size_t>(Type_Count()));
}

std::vector<std::string> TVNITextW::Row_Names() const { return {"BhId", TableTypeName, "Depth1", "Depth2", "Value"}; }

bool TVNITextW::ParseLine(const std::vector<std::string>& Line, double)
{
    Read_Interval(Line, Depth1, Depth2);
    Read_Text_Values(Line, StringValues);
    return true;
}

void TVNITextW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Text_Row_Wanted(k, StringValues))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth1), Written_Depth(Depth2), StringValues[k]});
}

TVNTmIntervalW::TVNTmIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                               const std::vector<int>& NewMap)
    : TVNTmIntervalW(Map, FkList, Context, NewMap, Context->qInsertTmInterval, Context->qTmIntervalType, "TmInterval", "TmIntervalTypeId")
{
}

// Takes the command and table names as arguments so that TVNTTextW can reuse the class for its own
// table. The four field positions are name, two depths and date, so the value columns start at
// NewMap[4].
TVNTmIntervalW::TVNTmIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                               const std::vector<int>& NewMap, TFDCommand* Insert, TDataSet* TypeTable, std::string Table,
                               std::string TypeField)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Insert, TypeTable, std::move(Table), std::move(TypeField), 4, 1)
{
    ClearExistingTracks = true;
}

std::vector<std::string> TVNTmIntervalW::Row_Names() const
{
    return {"BhId", TableTypeName, "Depth1", "Depth2", "SampleDate", "Value"};
}

void TVNTmIntervalW::Read_Time_Interval(const std::vector<std::string>& Line)
{
    // When both field names are set, the depths come from the current borehole's Location row and
    // the depth columns of the line are ignored. The query runs for each line.
    if (!d1Field.empty() && !d2Field.empty()) {
        std::unique_ptr<TDataSet> row;
        WriterContext().Connection->ExecSQL("SELECT " + Id_Macro(d1Field) + ", " + Id_Macro(d2Field) +
                                                " FROM {id Location} WHERE {id BhId}=:BhId",
                                            row, {BhId()});
        const bool has = row && !row->Eof();
        // A missing row or a null field falls back to the default depth, and if that is unset too,
        // to 0.
        Depth1 = has && !row->Fields()[0].IsNull() ? row->Fields()[0].AsFloat() : d1Default;
        Depth2 = has && !row->Fields()[1].IsNull() ? row->Fields()[1].AsFloat() : d2Default;
        if (Missing(Depth1)) Depth1 = 0;
        if (Missing(Depth2)) Depth2 = 0;
        if (Depth1 > Depth2) std::swap(Depth1, Depth2);
    } else {
        Read_Interval(Line, Depth1, Depth2);
    }
    // A blank or unreadable date becomes DefaultDate, so the row is still written.
    fDate = Text_To_DateTime_Def(Field_Text(Line, 3), DefaultDate);
}

bool TVNTmIntervalW::ParseLine(const std::vector<std::string>& Line, double)
{
    Read_Time_Interval(Line);
    Read_Numeric_Values(Line);
    return true;
}

void TVNTmIntervalW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Numeric_Row_Wanted(k))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth1), Written_Depth(Depth2), TVariant::DateTime(fDate), FValues[k]});
}

TVNTTextW::TVNTTextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap)
    : TVNTmIntervalW(Map, FkList, Context, NewMap, Context->qInsertTText, Context->qTTextType, "TText", "TTextTypeId")
{
    StringValues.resize(static_cast<size_t>(Type_Count()));
}

std::vector<std::string> TVNTTextW::Row_Names() const { return TVNTmIntervalW::Row_Names(); }

// Shares the depth and date reading with the numeric writer, including depths taken from Location,
// but stores trimmed text, so neither synonyms nor the negative rule apply.
bool TVNTTextW::ParseLine(const std::vector<std::string>& Line, double)
{
    Read_Time_Interval(Line);
    Read_Text_Values(Line, StringValues);
    return true;
}

void TVNTTextW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Text_Row_Wanted(k, StringValues))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth1), Written_Depth(Depth2), TVariant::DateTime(fDate), StringValues[k]});
}

// Points have one depth, so only name and depth precede the values, which start at NewMap[2].
TVNPointW::TVNPointW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Context->qInsertPoint, Context->qPointType, "Point", "PointTypeId", 2, 1)
{
    ClearExistingTracks = true;
}

std::vector<std::string> TVNPointW::Row_Names() const { return {"BhId", TableTypeName, "Depth", "Value"}; }

bool TVNPointW::ParseLine(const std::vector<std::string>& Line, double)
{
    // A missing depth is read as 0 and the line is still used.
    Depth = Text_To_Float_Def(Field_Text(Line, 1), 0);
    Read_Numeric_Values(Line);
    return true;
}

void TVNPointW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Numeric_Row_Wanted(k))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth), FValues[k]});
}

TVNPTextW::TVNPTextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Context->qInsertPText, Context->qPTextType, "PText", "PTextTypeId", 2, 1)
{
    ClearExistingTracks = true;
    StringValues.resize(static_cast<size_t>(Type_Count()));
}

std::vector<std::string> TVNPTextW::Row_Names() const { return {"BhId", TableTypeName, "Depth", "Value"}; }

bool TVNPTextW::ParseLine(const std::vector<std::string>& Line, double)
{
    Depth = Text_To_Float_Def(Field_Text(Line, 1), 0);
    Read_Text_Values(Line, StringValues);
    return true;
}

void TVNPTextW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Text_Row_Wanted(k, StringValues))
            Add_Array_Row({BhId(), Type_Id(k), Written_Depth(Depth), StringValues[k]});
}

// ---- layer writers ----

TVNStratigraphyW::TVNStratigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                                   const std::vector<int>& NewMap)
    : TVNStratigraphyW(Map, FkList, Context, NewMap, Context->qInsertStrat, Context->qStratType, "Stratigraphy", "StratTypeId", 1)
{
}

// Each type takes two value columns: 2k for the top and 2k + 1 for the base of type k. With one
// field position and two types, the map {0, 4, 5, 6, -1} puts type 0's top in column 4 and base in
// 5, and type 1's top in 6 with no base.
TVNStratigraphyW::TVNStratigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                                   const std::vector<int>& NewMap, TFDCommand* Insert, TDataSet* TypeTable, std::string Table,
                                   std::string TypeField, int FieldPositions)
    : TVNFkPrimitiveW(Map, FkList, Context, NewMap, Insert, TypeTable, std::move(Table), std::move(TypeField), FieldPositions, 2)
{
}

TVNStratigraphyW::~TVNStratigraphyW()
{
    // No exception may leave a destructor, and both a missing context and a failing Close could
    // raise one. The connection closed here is the one the context shares among the writers.
    try {
        CloseConnection();
    } catch (...) {
    }
}

std::vector<std::string> TVNStratigraphyW::Row_Names() const { return {"BhId", TableTypeName, "Depth1", "Depth2"}; }

// Replaces the base version, which takes the type index as the column index. Here a type counts as
// imported when either its top or its base has a column, and an id that occurs twice in the list
// is passed once.
void TVNStratigraphyW::ClearExistingRows()
{
    std::vector<int> ids;
    for (int k = 0; k < Type_Count(); ++k)
        if ((Has_Value_Column(2 * k) || Has_Value_Column(2 * k + 1)) && std::find(ids.begin(), ids.end(), Type_Id(k)) == ids.end())
            ids.push_back(Type_Id(k));
    if (!ids.empty()) WriterContext().ClearTable(TableName, BhId(), TableTypeName, ids);
}

void TVNStratigraphyW::Read_Layers(const std::vector<std::string>& Line)
{
    for (int j = 0; j < static_cast<int>(FValues.size()); ++j) {
        if (!Has_Value_Column(j)) continue;
        double v = Text_To_Float_Def(Value_Text(Line, j), Invalid_Number);
        // Elevations become depths below the borehole's elevation: with 250, a layer at 180 lies
        // at depth 70. One at 260 gives -10, and the negative rule on the next line then decides
        // about it, which is why the conversion comes first.
        if (!Missing(v) && areElev) v = Elevation - v;
        FValues[j] = Negative_Rule(v);
    }
}

bool TVNStratigraphyW::ParseLine(const std::vector<std::string>& Line, double)
{
    Read_Layers(Line);
    return true;
}

// Gives the four values common to all layer tables, in the order of Row_Names. The caller must
// have checked that the top is present; a missing base is written as null.
std::vector<TVariant> TVNStratigraphyW::Layer_Row(int k) const
{
    const double top = FValues[2 * k], base = FValues[2 * k + 1];
    const bool has_base = Has_Value_Column(2 * k + 1) && !Missing(base);
    // Both arguments of Or_Null are evaluated, so the inner choice keeps the sentinel out of the
    // depth conversion when there is no base.
    return {BhId(), Type_Id(k), Written_Depth(top), Or_Null(has_base, has_base ? Written_Depth(base) : 0)};
}

void TVNStratigraphyW::AddRow()
{
    // The top decides whether a layer is written; a base without a top gives no row.
    for (int k = 0; k < Type_Count(); ++k)
        if (Type_Id(k) != -1 && Has_Value_Column(2 * k) && !Missing(FValues[2 * k])) Add_Array_Row(Layer_Row(k));
}

TVNZerezIviriigraphyW::TVNZerezIviriigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                                             const std::vector<int>& NewMap)
    : TVNStratigraphyW(Map, FkList, Context, NewMap, Context->qInsertZerezIviri, Context->qZerezIviriType, "ZerezIviriigraphy",
                       "ZerezIviriTypeId", 1)
{
}

// The sample date takes a second field position after the name, so the layer columns start at
// NewMap[2].
TVNAquiferW::TVNAquiferW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap)
    : TVNStratigraphyW(Map, FkList, Context, NewMap, Context->qInsertAquifer, Context->qAquiferType, "Aquifer", "AquiferTypeId", 2)
{
    // Values are taken as depths, and Read_Layers does not subtract them from the borehole's
    // elevation.
    areElev = false;
}

// SampleDate stands last because AddRow appends the date after the four values of Layer_Row.
std::vector<std::string> TVNAquiferW::Row_Names() const { return {"BhId", TableTypeName, "Depth1", "Depth2", "SampleDate"}; }

bool TVNAquiferW::ParseLine(const std::vector<std::string>& Line, double)
{
    fDate = Text_To_DateTime_Def(Field_Text(Line, 1), DefaultDate);
    Read_Layers(Line);
    return true;
}

void TVNAquiferW::AddRow()
{
    for (int k = 0; k < Type_Count(); ++k)
        if (Type_Id(k) != -1 && Has_Value_Column(2 * k) && !Missing(FValues[2 * k])) {
            std::vector<TVariant> row = Layer_Row(k);
            row.push_back(TVariant::DateTime(fDate));
            Add_Array_Row(std::move(row));
        }
}
