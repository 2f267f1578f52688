// The orientation query in the project's inclination convention, the depth reference of a
// table, type ids and names, and the helpers that write stored positions.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "core/Text_Files.h"

std::string Tdmf::GetOrientationQryString(int BhId)
{
    // The id is an integer of the program's own, part of the text that callers run.
    return "SELECT {id Depth}, {id Azimuth}, " + GetOrientationQryString(std::string()) +
           " FROM {id Orientation} WHERE {id BhId} = " + std::to_string(BhId) + " ORDER BY {id Depth}";
}

// Builds the expression that turns a stored inclination into the convention of offset 0. Alias is
// put directly before the column, so it must bring its own dot, or be empty. With offset 90 a
// stored 30 reads as -60, and with 180 a stored 60 does too. An offset other than 0, 90 or 180
// throws.
std::string Tdmf::GetOrientationQryString(const std::string& Alias)
{
    switch (ReadInteger("General", "OrientationOffset", 0)) {
    case 0: return "(" + Alias + "{id Inclination})";
    case 90: return "(" + Alias + "{id Inclination} - 90) as {id Inclination}";
    case 180: return "(-1 * " + Alias + "{id Inclination}) as {id Inclination}";
    default: throw Exception("Invalid Orientation Offset");
    }
}

// Converts between the three conventions: -60 under 0 is 30 under 90 and 60 under 180. From 90 to
// 180 that is 90 - 30 = 60, and back 90 - 60 = 30. Only current is checked, so the caller must
// pass 0, 90 or 180 as target.
double Tdmf::NewInclination(double Value, int current, int target)
{
    if (current == target) return Value;
    switch (current) {
    case 0: return target == 90 ? Value + 90 : -Value;
    case 90: return target == 0 ? Value - 90 : 90 - Value;
    case 180: return target == 0 ? -Value : 90 - Value;
    default: throw Exception("Invalid Orientation Offset");
    }
}

bool Tdmf::UseDepthOffset(const std::string& Tablename) { return ReadInteger("DepthsMeasure", Tablename, 0) != 0; }

void Tdmf::Orientation_Survey(int BhId, std::vector<TSurveyRec>& Survey)
{
    Survey.clear();
    std::unique_ptr<TDataSet> rows;
    dmConnection.ExecSQL("SELECT {id Depth}, {id Azimuth}, " + GetOrientationQryString(std::string()) +
                             " FROM {id Orientation} WHERE {id BhId} = :BhId ORDER BY {id Depth}",
                         rows, {TVariant(BhId)});
    // Read by position, because with offset 0 the inclination expression carries no column alias.
    for (rows->First(); !rows->Eof(); rows->Next())
        Survey.push_back({rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat(), rows->Fields()[2].AsFloat()});
}

// Looks for the name first and takes the text as an id only if no type has that name, so a type
// called 12 wins over the type with id 12. Returns -1 if neither is found.
int Tdmf::GetTrackId(const std::string& TrackName, TDataTrackType TrackType)
{
    if (TrackType == dttUnknown) return -1;
    const std::string t = DataTrackTable[TrackType];
    TVariant v = dmConnection.ExecSQLScalar("SELECT " + Id_Macro(t + "TypeId") + " FROM " + Id_Macro(t + "Type") +
                                                " WHERE {id Name} = :Name",
                                            {TVariant(TrackName)});
    if (!v.IsNull()) return v.AsInteger();
    int id = 0;
    if (!Try_Str_To_Int_Lenient(TrackName, id)) return -1;
    // A number alone is not enough: the id must exist in the type table.
    v = dmConnection.ExecSQLScalar("SELECT " + Id_Macro(t + "TypeId") + " FROM " + Id_Macro(t + "Type") + " WHERE " +
                                       Id_Macro(t + "TypeId") + " = :Id",
                                   {TVariant(id)});
    return v.IsNull() ? -1 : v.AsInteger();
}

// Unlike GetTrackId this accepts names only, without falling back to a number.
int Tdmf::GetLayerId(const std::string& LayerName, TLayerTrackType LayerType)
{
    if (LayerType == lttUnknown) return -1;
    const std::string table = LayerTrackTypeTable[LayerType];
    const std::string key = LayerTrackTypeIdField[LayerType];
    const TVariant v = dmConnection.ExecSQLScalar("SELECT " + Id_Macro(key) + " FROM " + Id_Macro(table) + " WHERE {id Name} = :Name",
                                                  {TVariant(LayerName)});
    return v.IsNull() ? -1 : v.AsInteger();
}

// The pointer is to a member of this object, so callers must not delete it. Unlisted kinds give
// nullptr.
TFDQuery* Tdmf::TrackNames(TDataTrackType TrackType)
{
    switch (TrackType) {
    case dttIData: return &qIntervalNames;
    case dttIText: return &qITextNames;
    case dttPData: return &qPointNames;
    case dttPText: return &qPTextNames;
    case dttTData: return &qTmIntervalNames;
    case dttTText: return &qTTextNames;
    default: return nullptr;
    }
}

// Searches the shared names dataset itself, opening it if needed. This moves its current record,
// which stays on the match or at the end. The first field must be the type id.
std::string Tdmf::Track_Title(TDataTrackType TrackType, int Track)
{
    TFDQuery* q = TrackNames(TrackType);
    if (!q) return std::string();
    if (!q->Active()) q->Open();
    for (q->First(); !q->Eof(); q->Next())
        if (q->Fields()[0].AsInteger() == Track) return q->FieldByName("Name").AsString();
    return std::string();
}

void Tdmf::Delete_From_Table(const std::string& TableName, int BhId)
{
    // A table name cannot be a bound parameter, so it goes into the text as an identifier macro.
    dmConnection.ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} = :BhId", {TVariant(BhId)});
}

void Tdmf::SetReadOnlyFieldValue(TField& Field, const TVariant& Value)
{
    const bool readOnly = Field.ReadOnly();
    Field.SetReadOnly(false);
    // The previous read-only state is restored on both paths, and a failed assignment still
    // reaches the caller.
    try {
        Field.SetValue(Value);
    } catch (...) {
        Field.SetReadOnly(readOnly);
        throw;
    }
    Field.SetReadOnly(readOnly);
}

// EndNo 1 clears the first end, any other number the second. An empty variant makes the fields
// null, not zero, which would be a real position.
void Tdmf::ClearEndXYZ(TDataSet& DataSet, int EndNo)
{
    const char* names[2][3] = {{"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}};
    for (const char* n : names[EndNo == 1 ? 0 : 1]) SetReadOnlyFieldValue(DataSet.FieldByName(n), TVariant());
}
