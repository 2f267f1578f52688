// The type tables of the six downhole kinds: what a stored or deleted type row does, the value
// datasets of one borehole and type, single inserts and bulk deletes of values, id/name lists,
// moving the location list to a borehole and the SQL of lithology and stratigraphy filters.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "database/DictData.h"
#include "platform/Dialogs.h"

namespace {

// What the post handler needs to know about one kind of downhole type table. PageKind and Caption
// are handed on to AssignTrackPage.
struct TTypeKind {
    TDataTrackType Track;
    const char* Word;       // of the empty-name message
    int PageKind;
    const char* Caption;    // of its standard page
};

// One row for each of the six kinds. Type_Kind searches by Track, so the order of the rows does
// not matter, but a new kind needs a row here before its names can be posted.
constexpr TTypeKind kTypeKinds[] = {
    {dttIData, "Interval", bmpkInterval, "I-Data"}, {dttTData, "Time Interval", bmpkTime, "T-Data"},
    {dttPData, "Point", bmpkPoint, "P-Data"},       {dttIText, "Interval Text", bmpkInterval, "I-Text"},
    {dttPText, "Point Text", bmpkPoint, "P-Text"},  {dttTText, "T-Text", bmpkTime, "T-Text"},
};

// The returned reference points into the constant table and stays valid. A kind without a row is a
// programming error and throws, so callers need not test the result.
const TTypeKind& Type_Kind(TDataTrackType track)
{
    for (const TTypeKind& k : kTypeKinds)
        if (k.Track == track) return k;
    throw EAssertionFailed("No type table for this kind");
}

// Builds the key column from the name of the value table, so TText gives TTextTypeId. The type
// table and the value table share this column, which is why the result serves both for reading a
// type row and for filtering its values.
std::string Type_Id_Column(TDataTrackType track) { return std::string(DataTrackTable[track]) + "TypeId"; }

// Checks a type row and gives it a page before it is stored. Each check refuses the row by
// throwing, which keeps the post from going ahead and leaves the user in the row to correct it.
void Names_Before_Post(Tdmf& dm, TDataTrackType track, TDataSet& DataSet)
{
    const TTypeKind& kind = Type_Kind(track);
    const TField& name = DataSet.FieldByName("Name");
    // Null and the empty string are both refused. The name is not trimmed, so one made of blanks
    // passes this test.
    if (name.IsNull() || name.AsString().empty())
        DatabaseError(std::string("The '") + kind.Word + "' Column Name must have a value.\r\nPress Ctrl-Del to delete a " + kind.Word +
                      " entry.");
    // T-Text names skip the comparison with the grid's columns. For the other kinds it also
    // depends on the grid being there.
    if (track != dttTText) {
        TDownholeGrid& grid = dm.DownholeGrid(track);
        // FixedCount passes the number of the grid's fixed columns, which are the kind's own and
        // not named by type rows.
        if (grid.Grid()) Tdmf::CheckTrackColumnName(name.AsString(), *grid.Grid(), grid.Kind().FixedCount());
    }
    // Comes last, so a row refused by the checks above is not given a page.
    dm.AssignTrackPage(DataSet, kind.PageKind, kind.Caption);
}

// Removes the values of a type before its own row goes, since they refer to it by key. It counts
// them first, asks the user if there are some, and then deletes them over all boreholes.
void Names_Before_Delete(Tdmf& dm, TDataTrackType track, TDataSet& DataSet)
{
    const std::string table = DataTrackTable[track];
    const TVariant key = DataSet.FieldByName(Type_Id_Column(track)).Value();
    const int count = dm.dmConnection
                          .ExecSQLScalar("SELECT Count(*) FROM " + Id_Macro(table) + " WHERE " + Id_Macro(Type_Id_Column(track)) + " = :id",
                                         {key})
                          .AsInteger();
    // An unused type is deleted without a question. Any answer but Yes leaves by a silent
    // exception, which stops the deletion of the type row as well, so both the row and its values
    // stay.
    if (count > 0 &&
        Message_Dlg("Deleting the column '" + DataSet.FieldByName("Name").AsString() + "' will delete all of the " +
                        std::to_string(count) + " values.\r\nAre sure you want to do this?",
                    mtWarning, mbYesNo, mrNo) != mrYes)
        AbortSilently();
    switch (track) {
    case dttIData: dm.DeleteIColumn(key.AsInteger()); break;
    case dttTData: dm.DeleteTColumn(key.AsInteger()); break;
    case dttPData: dm.DeletePColumn(key.AsInteger()); break;
    case dttIText: dm.DeleteITColumn(key.AsInteger()); break;
    case dttPText: dm.DeletePTColumn(key.AsInteger()); break;
    // The handlers pass six kinds and five have a case above, so this branch is T-Text. It has no
    // prepared command here and runs its statement directly.
    default: dm.dmConnection.ExecSQL("DELETE FROM {id TText} WHERE {id TTextTypeId} = :id", {key}); break;
    }
}

// Binds the values by name and runs the command. The order of the pairs is free, but each name
// must match a parameter in the command's text, and a parameter left out of the list is not set
// here.
void Exec(TFDCommand& c, std::initializer_list<std::pair<const char*, TVariant>> values)
{
    for (const auto& [name, value] : values) c.ParamByName(name).SetValue(value);
    c.Execute();
}

// Lives as long as the program, so the address given to the lists of LoadIdList does not dangle.
const TIdValueListComparer kIdValueComparer;

}  // namespace

// ---- type rows ----

void Tdmf::qIntervalNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttIData, DataSet); }
// The handlers differ only in the kind they pass on. It must fit the dataset the handler is
// attached to, because the kind picks the key column, the grid and the page.
void Tdmf::qTmIntervalNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttTData, DataSet); }
void Tdmf::qPointNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttPData, DataSet); }
void Tdmf::qITextNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttIText, DataSet); }
void Tdmf::qPTextNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttPText, DataSet); }
void Tdmf::qTTextNamesBeforePost(TDataSet& DataSet) { Names_Before_Post(*this, dttTText, DataSet); }

// These run before the type row is deleted, while its key and name can still be read from the
// current record.
void Tdmf::qIntervalNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttIData, DataSet); }
void Tdmf::qTmIntervalNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttTData, DataSet); }
void Tdmf::qPointNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttPData, DataSet); }
void Tdmf::qITextNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttIText, DataSet); }
void Tdmf::qPTextNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttPText, DataSet); }
void Tdmf::qTTextNamesBeforeDelete(TDataSet& DataSet) { Names_Before_Delete(*this, dttTText, DataSet); }

// ---- values of one borehole and type ----

namespace {

// Opens one of the value queries below and hands the open dataset to the caller, who owns it. The
// query works on connection c, which must outlive it. The SQL must name its parameters BhId and
// TypeId, whatever the type column of the table is called.
std::unique_ptr<TDataSet> Open_Values(TFDConnection& c, const std::string& sql, int BhId, int TypeId)
{
    auto q = std::make_unique<TFDQuery>(&c);
    q->SetSQL(sql);
    q->ParamByName("BhId").DataType = ftInteger;
    q->ParamByName("BhId").SetAsInteger(BhId);
    q->ParamByName("TypeId").DataType = ftInteger;
    q->ParamByName("TypeId").SetAsInteger(TypeId);
    q->Open();
    return q;
}

}  // namespace

// The join brings in the type's name, so each row carries it next to the values. IntervalTypeId
// exists in both tables and has to be qualified, or the database would reject it as ambiguous. The
// {id ...} macros let the data layer quote names for the database in use. A borehole without such
// values gives an open, empty dataset.
std::unique_ptr<TDataSet> Tdmf::Get_IData(int BhId, int IntervalTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name},{id Depth1},{id Depth2},{id Value},{id X1},{id X2},{id Y1},{id Y2},{id Z1},{id Z2} FROM "
                       "{id Interval} INNER JOIN {id IntervalType} ON {id Interval}.{id IntervalTypeId}={id IntervalType}.{id IntervalTypeId} "
                       "WHERE ({id BhId} = :BhId AND {id Interval}.{id IntervalTypeId} = :TypeId) ORDER BY {id Depth1}, {id Depth2}",
                       BhId, IntervalTypeId);
}

// Several samples may share one depth range, so SampleDate is the third sort key and puts them in
// time order.
std::unique_ptr<TDataSet> Tdmf::Get_TData(int BhId, int TmIntervalTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Value}, {id X1},{id X2},{id Y1},{id Y2},{id Z1},"
                       "{id Z2}   FROM {id TmInterval} INNER JOIN {id TmIntervalType} ON {id TmInterval}.{id TmIntervalTypeId}="
                       "{id TmIntervalType}.{id TmIntervalTypeId} WHERE (({id BhId} = :BhId) and ({id TmInterval}.{id TmIntervalTypeId} = "
                       ":TypeId))  ORDER BY {id Depth1}, {id Depth2}, {id SampleDate} ",
                       BhId, TmIntervalTypeId);
}

// Points have a single depth and one position, so there is one X, Y, Z set instead of the two ends
// of an interval.
std::unique_ptr<TDataSet> Tdmf::Get_PData(int BhId, int PointTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name}, {id Depth}, {id Value}, {id X}, {id Y}, {id Z}   FROM {id Point} INNER JOIN {id PointType} ON "
                       "{id Point}.{id PointTypeId}={id PointType}.{id PointTypeId} WHERE ({id BhId} = :BhId) AND ({id Point}."
                       "{id PointTypeId} = :TypeId)  ORDER BY {id Depth} ",
                       BhId, PointTypeId);
}

// Same columns and order as Get_IData, with text in Value, so a reader of Value must not expect a
// number.
std::unique_ptr<TDataSet> Tdmf::Get_IText(int BhId, int ITextTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name}, {id Depth1}, {id Depth2}, {id Value}, {id X1},{id X2},{id Y1},{id Y2},{id Z1},{id Z2}   FROM "
                       "{id IText} INNER JOIN {id ITextType} ON {id IText}.{id ITextTypeId}={id ITextType}.{id ITextTypeId} WHERE "
                       "({id BhId} = :BhId) AND ({id IText}.{id ITextTypeId} = :TypeId)  ORDER BY {id Depth1}, {id Depth2} ",
                       BhId, ITextTypeId);
}

// Sorted like Get_TData, but without coordinates: code that handles all kinds alike must not ask
// this dataset for X1 to Z2.
std::unique_ptr<TDataSet> Tdmf::Get_TText(int BhId, int TTextTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Value}   FROM {id TText} INNER JOIN "
                       "{id TTextType} ON {id TText}.{id TTextTypeId}={id TTextType}.{id TTextTypeId} WHERE ({id BhId} = :BhId) AND "
                       "({id TText}.{id TTextTypeId} = :TypeId)  ORDER BY {id Depth1}, {id Depth2}, {id SampleDate} ",
                       BhId, TTextTypeId);
}

// The text counterpart of Get_PData, with the same columns in the same order.
std::unique_ptr<TDataSet> Tdmf::Get_PText(int BhId, int PTextTypeId)
{
    return Open_Values(dmConnection,
                       "SELECT {id Name}, {id Depth}, {id Value}, {id X}, {id Y}, {id Z}   FROM {id PText} INNER JOIN {id PTextType} ON "
                       "{id PText}.{id PTextTypeId}={id PTextType}.{id PTextTypeId} WHERE ({id BhId} = :BhId) and ({id PText}."
                       "{id PTextTypeId} = :TypeId)  ORDER BY {id Depth} ",
                       BhId, PTextTypeId);
}

// ---- single values and bulk deletes ----

void Tdmf::InsertIValue(int IntervalTypeId, int BhId, double Depth1, double Depth2, double Value)
{
    // The command belongs to the grid object of the kind. The insert methods take the type id
    // first and the borehole second, while the DeleteIBhColumn family takes them the other way
    // round. Both are int, so the compiler does not notice a swap.
    Exec(DownholeGrid(dttIData).qInsertValue, {{"BhId", TVariant(BhId)}, {"IntervalTypeId", TVariant(IntervalTypeId)},
                                               {"Depth1", TVariant(Depth1)}, {"Depth2", TVariant(Depth2)}, {"Value", TVariant(Value)}});
}

void Tdmf::InsertTValue(int TmIntervalTypeId, int BhId, double Depth1, double Depth2, TDateTime Date, double Value)
{
    // The date is wrapped explicitly as a date-time, unlike the depths and the value, which go in
    // as plain numbers.
    Exec(DownholeGrid(dttTData).qInsertValue,
         {{"BhId", TVariant(BhId)}, {"TmIntervalTypeId", TVariant(TmIntervalTypeId)}, {"Depth1", TVariant(Depth1)},
          {"Depth2", TVariant(Depth2)}, {"SampleDate", TVariant::DateTime(Date)}, {"Value", TVariant(Value)}});
}

void Tdmf::InsertPValue(int PointTypeId, int BhId, double Depth, double Value)
{
    // One depth is bound, not a range. As in the other inserts no coordinates are passed, so a
    // caller that needs them has to see to them separately.
    Exec(DownholeGrid(dttPData).qInsertValue,
         {{"BhId", TVariant(BhId)}, {"PointTypeId", TVariant(PointTypeId)}, {"Depth", TVariant(Depth)}, {"Value", TVariant(Value)}});
}

void Tdmf::InsertITValue(int ITextTypeId, int BhId, double Depth1, double Depth2, const std::string& Value)
{
    // Value is bound as a parameter, so quotes and line breaks in the text need no escaping.
    Exec(DownholeGrid(dttIText).qInsertValue, {{"BhId", TVariant(BhId)}, {"ITextTypeId", TVariant(ITextTypeId)},
                                               {"Depth1", TVariant(Depth1)}, {"Depth2", TVariant(Depth2)}, {"Value", TVariant(Value)}});
}

void Tdmf::InsertPTValue(int PTextTypeId, int BhId, double Depth, const std::string& Value)
{
    Exec(DownholeGrid(dttPText).qInsertValue,
         {{"BhId", TVariant(BhId)}, {"PTextTypeId", TVariant(PTextTypeId)}, {"Depth", TVariant(Depth)}, {"Value", TVariant(Value)}});
}

// These five take a type id and no borehole, and they do not ask. The question to the user is put
// in Names_Before_Delete, so a direct caller has to confirm by itself.
void Tdmf::DeleteIColumn(int IntervalTypeId) { Exec(qDeleteIName, {{"IntervalTypeId", TVariant(IntervalTypeId)}}); }
void Tdmf::DeleteTColumn(int TmIntervalTypeId) { Exec(qDeleteTName, {{"TmIntervalTypeId", TVariant(TmIntervalTypeId)}}); }
void Tdmf::DeletePColumn(int PointTypeId) { Exec(qDeletePName, {{"PointTypeId", TVariant(PointTypeId)}}); }
void Tdmf::DeleteITColumn(int ITextTypeId) { Exec(qDeleteITName, {{"ITextTypeId", TVariant(ITextTypeId)}}); }
void Tdmf::DeletePTColumn(int PTextTypeId) { Exec(qDeletePTName, {{"PTextTypeId", TVariant(PTextTypeId)}}); }

// Narrower than DeleteIColumn: the borehole is bound as well, so the type's values in other
// boreholes stay. The type row is not touched by any of this group.
void Tdmf::DeleteIBhColumn(int BhId, int IntervalTypeId)
{
    Exec(qDeleteIColumn, {{"BhId", TVariant(BhId)}, {"IntervalTypeId", TVariant(IntervalTypeId)}});
}
void Tdmf::DeleteTBhColumn(int BhId, int TmIntervalTypeId)
{
    Exec(qDeleteTColumn, {{"BhId", TVariant(BhId)}, {"TmIntervalTypeId", TVariant(TmIntervalTypeId)}});
}
void Tdmf::DeletePBhColumn(int BhId, int PointTypeId) { Exec(qDeletePColumn, {{"BhId", TVariant(BhId)}, {"PointTypeId", TVariant(PointTypeId)}}); }
void Tdmf::DeleteITBhColumn(int BhId, int ITextTypeId) { Exec(qDeleteITColumn, {{"BhId", TVariant(BhId)}, {"ITextTypeId", TVariant(ITextTypeId)}}); }
void Tdmf::DeletePTBhColumn(int BhId, int PTextTypeId) { Exec(qDeletePTColumn, {{"BhId", TVariant(BhId)}, {"PTextTypeId", TVariant(PTextTypeId)}}); }

// ---- lists, navigation and filter SQL ----

void Tdmf::LoadIdList(TDataTrackType Track, std::unique_ptr<TIdValueList>& List)
{
    // Both names are derived from the value table: Interval gives the key IntervalTypeId in the
    // table IntervalType.
    LoadIdList(Type_Id_Column(Track), std::string(DataTrackTable[Track]) + "Type", List);
}

void Tdmf::LoadIdList(TLayerTrackType Track, std::unique_ptr<TIdValueList>& List)
{
    // For layers, key and table names are both looked up instead of being put together from one
    // base name.
    LoadIdList(LayerTrackTypeIdField[Track], LayerTrackTypeTable[Track], List);
}

// Replaces the caller's list with a new one in name order. The old list is destroyed, so pointers
// into it become invalid. Since the new list is set before the query runs, a failing query leaves
// the caller with an empty list, not the old one.
void Tdmf::LoadIdList(const std::string& KeyName, const std::string& TableName, std::unique_ptr<TIdValueList>& List)
{
    List = std::make_unique<TIdValueList>(&kIdValueComparer);
    TFDQuery q(&dmConnection);
    q.SetSQL("SELECT " + Id_Macro(KeyName) + ", {id Name} FROM " + Id_Macro(TableName) + " ORDER BY {id Name}");
    q.Open();
    // Field 1 is the name and field 0 the id, following the SELECT above. AddIdValueItem takes
    // them in the opposite order.
    for (q.First(); !q.Eof(); q.Next()) List->AddIdValueItem(q.Fields()[1].AsString(), q.Fields()[0].AsInteger());
}

// Moves the location list, and whatever follows its current record, to a borehole. It does nothing
// while the list is closed or already there. An id of zero or less, or one that is not found, ends
// on the first location.
void Tdmf::GoToBorehole(int BhId)
{
    if (!qLocNames.Active() || BhId == Current_Log()) return;
    if (BhId <= 0 || !qLocNames.Locate("BhId", TVariant(BhId))) qLocNames.First();
}

// Returns complete SQL with the values written into the text, so it can be run without binding
// parameters. FilterKind decides which arguments count; the others are ignored. An unknown kind
// gives an empty string, which callers must test for before running it.
std::string Tdmf::GetLithStratFilterSQL(int BhId, int FilterKind, int LithTypeId, double LowGValue, double HighGValue, int StratTypeId)
{
    const std::string bh = std::to_string(BhId);
    switch (FilterKind) {
    case 0:
        return "SELECT {id Depth1}, {id Depth2} FROM {id Lithology}  WHERE {id BhId} = " + bh + " AND {id LithTypeId} = " +
               std::to_string(LithTypeId) + " ORDER BY {id Depth1}, {id Depth2} ";
    case 1:
        // BETWEEN includes both limits, and a low limit above the high one matches nothing. The
        // limits are written in invariant form because a decimal comma of the user's locale would
        // break the SQL: 1.5 and 3 must give BETWEEN 1.5 AND 3.
        return "SELECT {id Depth1}, {id Depth2} FROM {id Lithology} JOIN {id LithType} ON {id Lithology}.{id LithTypeId} = "
               "{id LithType}.{id LithTypeId}  WHERE {id BhId} = " +
               bh + " AND {id GValue} BETWEEN " + Float_To_Invariant_Text(LowGValue) + " AND " + Float_To_Invariant_Text(HighGValue) +
               " ORDER BY {id Depth1}, {id Depth2} ";
    case 2:
        return "SELECT {id Depth1}, {id Depth2} FROM {id Stratigraphy}  WHERE {id BhId} = " + bh + " AND {id StratTypeId} = " +
               std::to_string(StratTypeId) + " ORDER BY {id Depth1}, {id Depth2} ";
    default: return std::string();
    }
}
