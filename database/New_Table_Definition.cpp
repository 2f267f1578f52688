/*
 * Turns a request for a borehole data table into records of the data dictionary.
 * Complete_Table_Texts and Validate_Table_Request change the request in place, and Write_New_Table
 * then uses its Name as it stands, so completing and checking come first. Write_New_Table reads
 * the Location ids that a foreign key points at, appends the table record and leaves the fields to
 * TField_Adder, whose Success flag turns later additions into no-ops after a refusal. The
 * dictionary's datasets are shared cursors, so the code positions them again before it relies on
 * the current record.
 */
#include "database/New_Table_Definition.h"

#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"

#include <vector>

namespace {

// Ids of the Location table, its BhId field and its Name field. A foreign key stores them as its
// target table, target field and result field.
struct TLocation_Ids {
    TVariant Table, BhId, Name;
};

// One table's additions; the flag stops them after the first refusal.
class TField_Adder {
public:
    // Keeps a reference to the dictionary, which must outlive the adder, but its own copies of the
    // table name and the ids.
    TField_Adder(TdmDict& Dict, const std::string& Table, const TLocation_Ids& Location)
        : fDict(Dict), fTable(Table), fLocation(Location)
    {
    }

    // Starts true, so a table already in the dictionary, for which no field is added, still gets
    // its tab sheet and counts as written.
    bool Success = true;

    // Appends one field record and, for a key, its index. PrimaryKey also makes the field
    // auto-incremented, ForeignKey makes it required.
    void AddDictionaryField(const std::string& FieldName, const std::string& ShortDesc, const std::string& LongDesc,
                            const std::string& TypeName, bool PrimaryKey, bool ForeignKey, bool DisplayedEditable,
                            bool Computed = false, int Size = 50)
    {
        if (!Success) return;
        // Success drops first and rises again only at the very end, so an early return or an
        // exception in between leaves it false.
        Success = false;
        TdmDict& d = fDict;
        d.PositionTable(fTable);
        // The lookup relies on cdField showing the fields of fTable, which PositionTable has just
        // arranged; Location has a BhId too, and that one must not count as a clash here.
        if (d.cdField.Locate("FieldName", TVariant(FieldName), loCaseInsensitive)) return;
        if (!d.cdFieldType.Locate("Name", TVariant(TypeName), loCaseInsensitive)) return;
        // Both ids are read while the cursors stand on the located records. The table id is used
        // again for the indexes below.
        const TVariant type = d.cdFieldType.FieldByName("FieldTypeId").Value();
        const TVariant table = d.cdTable.FieldByName("TableId").Value();
        d.cdField.Append();
        try {
            d.cdField.FieldByName("TableId").SetValue(table);
            d.cdField.FieldByName("FieldName").SetAsString(FieldName);
            d.cdField.FieldByName("ShortDesc").SetAsString(ShortDesc);
            d.cdField.FieldByName("LongDesc").SetAsString(LongDesc);
            d.cdField.FieldByName("IsPrimaryKey").SetAsBoolean(PrimaryKey);
            d.cdField.FieldByName("IsRequired").SetAsBoolean(ForeignKey);
            d.cdField.FieldByName("IsAutoInc").SetAsBoolean(PrimaryKey);
            d.cdField.FieldByName("IsForeignKey").SetAsBoolean(ForeignKey);
            if (ForeignKey) {
                d.cdField.FieldByName("ForeignTableId").SetValue(fLocation.Table);
                d.cdField.FieldByName("ForeignFieldId").SetValue(fLocation.BhId);
                d.cdField.FieldByName("ForeignResultFieldId").SetValue(fLocation.Name);
            }
            d.cdField.FieldByName("IsVN").SetAsBoolean(true);
            d.cdField.FieldByName("IsComputed").SetAsBoolean(Computed);
            d.cdField.FieldByName("IsEditable").SetAsBoolean(DisplayedEditable);
            d.cdField.FieldByName("IsDisplayed").SetAsBoolean(DisplayedEditable);
            d.cdField.FieldByName("ColTypeId").SetValue(type);
            // Only String fields take a Size, 50 unless the caller passes another. The Integer and
            // Float fields of Write_New_Table skip this line.
            if (Same_Text(TypeName, "String")) d.cdField.FieldByName("Size").SetAsInteger(Size);
            d.cdField.Post();
        } catch (...) {
            // Drops the half-filled record, so the shared dataset is not left in insert state when
            // the exception goes on to the caller.
            d.cdField.Cancel();
            throw;
        }
        // The stored record is found again by name to read its FieldId, which the index records
        // need.
        d.PositionTable(fTable);
        d.cdField.Locate("FieldName", TVariant(FieldName), loCaseInsensitive);
        const TVariant field = d.cdField.FieldByName("FieldId").Value();
        // For a table "Wells" the key index is "Wells_PK" and the one on BhId is "BoreholeWells".
        if (PrimaryKey) Add_Index(fTable + "_PK", true, true, table, field);
        if (ForeignKey) Add_Index("Borehole" + fTable, false, false, table, field);
        Success = true;
    }

    // Takes the coordinate fields that the dictionary adds to the current table.
    void Add_Coordinates(bool Interval)
    {
        if (!Success) return;
        fDict.PositionTable(fTable);
        // The names are checked before the dictionary adds a coordinate, so one clash, say an
        // existing "Y", refuses the whole set.
        for (const char* n : Interval ? std::vector<const char*>{"X1", "Y1", "Z1", "X2", "Y2", "Z2"} : std::vector<const char*>{"X", "Y", "Z"})
            if (fDict.cdField.Locate("FieldName", TVariant(std::string(n)), loCaseInsensitive)) {
                Success = false;
                return;
            }
        if (Interval) fDict.AddX1Y1Z1X2Y2Z2();
        else fDict.AddXYZ();
    }

    // Takes back the records of a refused table: its fields first, while the table record can
    // still be positioned on, then the table itself.
    void RemoveNewTable()
    {
        TdmDict& d = fDict;
        d.RefreshTable(d.cdField);
        d.PositionTable(fTable);
        // Deletes from the front until the view is empty, which ends because the view shrinks with
        // every pass.
        while (!d.cdField.IsEmpty()) {
            d.cdField.First();
            d.cdField.Delete();
        }
        // Positioned again so that the Delete falls on the record of fTable.
        d.PositionTable(fTable);
        d.cdTable.Delete();
    }

private:
    // Writes a single-column index: the header is posted first because the column record has to
    // carry its IndexId.
    void Add_Index(const std::string& Name, bool Primary, bool Unique, const TVariant& Table, const TVariant& Field)
    {
        TdmDict& d = fDict;
        d.cdIndex.Append();
        d.cdIndex.FieldByName("TableId").SetValue(Table);
        d.cdIndex.FieldByName("IndexName").SetAsString(Name);
        d.cdIndex.FieldByName("IsPrimary").SetAsBoolean(Primary);
        d.cdIndex.FieldByName("IsUnique").SetAsBoolean(Unique);
        d.cdIndex.FieldByName("IsPreferredSort").SetAsBoolean(false);
        d.cdIndex.Post();
        const TVariant index = d.cdIndex.FieldByName("IndexId").Value();
        // The field check compares with the fields of the index the view shows: the new one's.
        d.LoadIndexFieldNames();
        d.cdIndexField.Append();
        d.cdIndexField.FieldByName("TableId").SetValue(Table);
        d.cdIndexField.FieldByName("IndexId").SetValue(index);
        d.cdIndexField.FieldByName("FieldId").SetValue(Field);
        // Zero is the place of the first column, here the only one.
        d.cdIndexField.FieldByName("ColOrder").SetAsInteger(0);
        d.cdIndexField.FieldByName("IsAscending").SetAsBoolean(true);
        d.cdIndexField.Post();
    }

    TdmDict& fDict;
    std::string fTable;
    TLocation_Ids fLocation;
};

}  // namespace

std::string Clean_Table_Name(const std::string& Text) { return Make_Identifier_Ex(Text, ""); }

void Complete_Table_Texts(TNew_Table_Request& R)
{
    if (R.Name.empty()) return;
    // The label is taken before the name is cleaned: "12 Wells!" stays as label and description
    // while the name becomes "Wells".
    if (Trim(R.Label).empty()) R.Label = R.Name;
    if (Trim(R.Description).empty()) R.Description = R.Label;
    R.Name = Clean_Table_Name(R.Name);
}

// May fill in the request even when it returns a warning. A name that was typed is not cleaned
// here, only one made from the label.
std::string Validate_Table_Request(TNew_Table_Request& R)
{
    if (R.Name.empty() && !Trim(R.Label).empty()) R.Name = Clean_Table_Name(R.Label);
    else if (!R.Name.empty() && Trim(R.Label).empty()) R.Label = R.Name;
    if (Trim(R.Description).empty()) R.Description = R.Label;
    // Reached with an empty name only when the label is blank too, so the warning about the label
    // covers both.
    if (R.Name.empty() || Trim(R.Label).empty()) return "You must enter a Display Label.";
    if (R.Table_Type != 0 && R.Table_Type != 1) return "You must choose a Table Type.";
    return {};
}

bool Database_Has_Table(TFDConnection& Connection, const std::string& Name)
{
    std::vector<std::string> names;
    // The name serves as a search pattern, which can match more than one table, so the results are
    // compared again in full, ignoring case.
    Connection.GetTableNames("", "", Name, names, osMy, tkTable | tkView | tkSynonym, false);
    for (const std::string& n : names)
        if (Same_Text(n, Name)) return true;
    return false;
}

bool Write_New_Table(TdmDict& Dict, const TNew_Table_Request& R)
{
    const std::string& T = R.Name;
    if (!Dict.cdTable.Locate("TableName", TVariant(std::string("Location")), loCaseInsensitive))
        throw Exception("Location table was not found in dictionary");
    TLocation_Ids location;
    location.Table = Dict.cdTable.FieldByName("TableId").Value();
    Dict.RefreshTable(Dict.cdField);
    Dict.PositionTable("Location");
    if (!Dict.cdField.Locate("FieldName", TVariant(std::string("BhId")), loCaseInsensitive))
        throw Exception("BhId field was not found in Location table in dictionary");
    location.BhId = Dict.cdField.FieldByName("FieldId").Value();
    if (!Dict.cdField.Locate("FieldName", TVariant(std::string("Name")), loCaseInsensitive))
        throw Exception("Name field was not found in Location table in dictionary");
    location.Name = Dict.cdField.FieldByName("FieldId").Value();

    TField_Adder adder(Dict, T, location);
    // A table the dictionary already has keeps its record and fields untouched; only a tab sheet
    // may be added further down.
    if (!Dict.cdTable.Locate("TableName", TVariant(T), loCaseInsensitive)) {
        Dict.cdTable.Append();
        Dict.cdTable.FieldByName("TableName").SetAsString(T);
        Dict.cdTable.FieldByName("ShortDesc").SetAsString(R.Label);
        // A size of 0 counts as no limit. With a size of 100, a description of 130 characters
        // keeps its first 100.
        const int size = Dict.cdTable.FieldByName("LongDesc").Size();
        Dict.cdTable.FieldByName("LongDesc").SetAsString(size > 0 && static_cast<int>(R.Description.size()) > size
                                                             ? R.Description.substr(0, size)
                                                             : R.Description);
        Dict.cdTable.FieldByName("IsVN").SetAsBoolean(false);
        Dict.cdTable.FieldByName("SchemaVer").SetAsInteger(0);
        Dict.cdTable.Post();
        // The table's fields.
        Dict.RefreshTable(Dict.cdField);
        // An interval table "Wells" gets WellsId, BhId, Depth1 and Depth2 in this order, then the
        // coordinates. After a refusal the remaining calls return at once.
        adder.AddDictionaryField(T + "Id", T + "Id", "Primary key for " + T, "Integer", true, false, false);
        adder.AddDictionaryField("BhId", "BhId", "Borehole Id", "Integer", false, true, false);
        if (R.Table_Type == 1) {
            adder.AddDictionaryField("Depth1", "Depth to Top", "Depth to Top", "Float", false, false, true);
            adder.AddDictionaryField("Depth2", "Depth to Base", "Depth to Base", "Float", false, false, true);
        } else {
            adder.AddDictionaryField("Depth", "Depth", "Depth", "Float", false, false, true);
        }
        adder.Add_Coordinates(R.Table_Type == 1);
        Dict.RefreshTable(Dict.cdField);
        // The removal comes before the refreshes below, so that the table file is written without
        // the refused table.
        if (!adder.Success) adder.RemoveNewTable();
        // Refreshing writes each dictionary file; the tab sheet is the tab manager's to write.
        for (TClientDataSet* ds : {static_cast<TClientDataSet*>(&Dict.cdTable), static_cast<TClientDataSet*>(&Dict.cdIndex),
                                   static_cast<TClientDataSet*>(&Dict.cdIndexField)})
            Dict.RefreshTable(*ds);
    }
    // Looked up separately from the table, so an existing table without a tab sheet gets one and
    // an existing sheet is not doubled.
    if (adder.Success && !Dict.cdTabSheet.Locate("TableName", TVariant(T), loCaseInsensitive)) {
        Dict.cdTabSheet.Append();
        Dict.cdTabSheet.FieldByName("TableName").SetAsString(T);
        Dict.cdTabSheet.FieldByName("Caption").SetAsString(R.Label);
        // Red 248, green 248, blue 255 as 0x00BBGGRR.
        Dict.cdTabSheet.FieldByName("Background").SetAsInteger(248 | (248 << 8) | (255 << 16));
        Dict.cdTabSheet.FieldByName("Visible").SetAsBoolean(true);
        Dict.cdTabSheet.FieldByName("CreateTab").SetAsInteger(1);
        Dict.cdTabSheet.Post();
    }
    return adder.Success;
}
