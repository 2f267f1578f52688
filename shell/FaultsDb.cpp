/*
 * Supplies a faults pane with its column layout, group condition, message texts and fault
 * deletion. The two readers pull saved columns and field descriptions out of the dictionary
 * datasets, and Build_Fault_Columns merges them into one layout without touching a dataset. The
 * readers open a closed dataset, leave it open and move its cursor, so code sharing these datasets
 * cannot count on its position afterwards. Delete_Fault_With_Geometry is the one function here
 * that changes stored rows.
 */
#include "shell/FaultsDb.h"

#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/FDConnection.h"

#include <algorithm>

namespace {

bool Has_Column(const std::vector<TFault_Column>& Columns, const std::string& Name)
{
    return std::any_of(Columns.begin(), Columns.end(), [&](const TFault_Column& c) { return Same_Text(c.FieldName, Name); });
}

// The result points into Fields, so it is valid as long as that vector is left unchanged; null
// means no such field.
const TFault_Field* Find_Field(const std::vector<TFault_Field>& Fields, const std::string& Name)
{
    for (const TFault_Field& f : Fields)
        if (Same_Text(f.FieldName, Name)) return &f;
    return nullptr;
}

// The values in the order of their keys (equal keys keep their order).
template <class T>
std::vector<T> In_Key_Order(std::vector<std::pair<int, T>> Rows)
{
    // Compares the keys alone, so the row types need no ordering of their own.
    std::stable_sort(Rows.begin(), Rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    for (auto& r : Rows) out.push_back(std::move(r.second));
    return out;
}

// The test for "Name" comes first, so a long name field still gets 150. A text field of size 80
// gets 560, while one of size 50 keeps the default width.
TFault_Column Column_Of(const TFault_Field& f)
{
    TFault_Column c;
    c.FieldName = f.FieldName;
    c.Caption = f.Caption.empty() ? f.FieldName : f.Caption;
    if (Same_Text(f.FieldName, "Name"))
        c.Width = 150;
    else if (f.Text && f.Size > 50)
        c.Width = f.Size * 7;
    return c;
}

}  // namespace

std::vector<TFault_Column> Build_Fault_Columns(const std::vector<TFault_Column>& Saved,
                                               const std::vector<TFault_Field>& Fields, bool Reset)
{
    std::vector<TFault_Column> out;
    // Null means the field was skipped. Otherwise the pointer is good until the next add, because
    // push_back may move the elements.
    auto add = [&](const TFault_Field& f) -> TFault_Column* {
        if (f.Tag == 1 || Has_Column(out, f.FieldName)) return nullptr;
        out.push_back(Column_Of(f));
        return &out.back();
    };
    if (Reset || Saved.size() < 3) {
        for (const TFault_Field& f : Fields) add(f);
        return out;
    }
    // The saved list decides both order and membership here: a field it lacks gets no column. When
    // a name was saved twice the first entry wins, since add returns null for the second. An empty
    // saved caption leaves the one Column_Of chose.
    for (const TFault_Column& s : Saved) {
        const TFault_Field* f = Find_Field(Fields, s.FieldName);
        if (!f) continue;
        if (TFault_Column* c = add(*f)) {
            c->Width = s.Width;
            c->Visible = s.Visible;
            if (!s.Caption.empty()) c->Caption = s.Caption;
        }
    }
    return out;
}

std::vector<TFault_Column> Read_Saved_Tab_Columns(TdmDict& Dict, const std::string& TableName)
{
    std::vector<std::pair<int, TFault_Column>> rows;
    if (!Dict.cdTabSheet.Active()) Dict.cdTabSheet.Open();
    // An empty result counts as fewer than three saved columns, so Build_Fault_Columns falls back
    // to every eligible field.
    if (!Dict.cdTabSheet.Locate("TableName", TVariant(TableName), loCaseInsensitive)) return {};
    const int tab = Dict.cdTabSheet.FieldByName("TabId").AsInteger();
    TDataSet& cols = Dict.cdTabColumn;
    if (!cols.Active()) cols.Open();
    for (cols.First(); !cols.Eof(); cols.Next()) {
        if (cols.FieldByName("TabId").AsInteger() != tab) continue;
        // The try covers one row at a time, so a bad value costs that row and the loop goes on.
        try {
            TFault_Column c;
            c.FieldName = cols.FieldByName("FieldName").AsString();
            c.Caption = cols.FieldByName("Caption").AsString();
            c.Width = cols.FieldByName("Width").AsInteger();
            c.Visible = cols.FieldByName("Visible").AsBoolean();
            rows.emplace_back(cols.FieldByName("ColIndex").AsInteger(), c);
        } catch (const std::exception&) {
            // a row that cannot be read is left out
        }
    }
    return In_Key_Order(std::move(rows));
}

std::vector<TFault_Field> Read_Fault_Fields(TdmDict& Dict, const std::string& TableName)
{
    std::vector<std::pair<int, TFault_Field>> rows;
    if (!Dict.cdTable.Active()) Dict.cdTable.Open();
    if (!Dict.cdTable.Locate("TableName", TVariant(TableName), loCaseInsensitive)) return {};
    const int table = Dict.cdTable.FieldByName("TableId").AsInteger();
    TDataSet& f = Dict.cdField;
    if (!f.Active()) f.Open();
    const bool was_filtered = f.Filtered();
    // A filter set elsewhere could hide fields of this table, so it is lifted for the scan and its
    // state put back after the loop.
    f.SetFiltered(false);
    for (f.First(); !f.Eof(); f.Next()) {
        if (f.FieldByName("TableId").AsInteger() != table || f.FieldByName("IsInternal").AsBoolean()) continue;
        TFault_Field x;
        x.FieldName = f.FieldByName("FieldName").AsString();
        x.Caption = f.FieldByName("ShortDesc").AsString();
        x.Size = f.FieldByName("Size").AsInteger();
        x.Text = f.FieldByName("ColTypeId").AsInteger() == 11;
        rows.emplace_back(f.FieldByName("ColOrder").AsInteger(), x);
    }
    f.SetFiltered(was_filtered);
    return In_Key_Order(std::move(rows));
}

// The pattern branch ignores the ticks and accepts even an empty pattern. When the result is
// false, Values is empty but Match still holds what the caller passed in, so it must not be used.
bool Fault_Group_Condition(int Group_By, const std::vector<std::string>& Ticked, const std::string& Pattern,
                           TFault_Group_Match& Match, std::vector<std::string>& Values)
{
    Values.clear();
    if (Group_By == 1) {
        Match = TFault_Group_Match::Like;
        Values.push_back(Pattern);
        return true;
    }
    if (Ticked.empty()) return false;
    Match = Ticked.size() == 1 ? TFault_Group_Match::Equal : TFault_Group_Match::In_List;
    Values = Ticked;
    return true;
}

// The flag outranks the text, and a message without "ERROR:" is returned whole. Otherwise the
// answer is cut from the message, at most 99 characters of it: either what follows "ERROR:" or the
// column named by a unique constraint.
std::string Fault_Edit_Error_Text(const std::string& Message, bool Unique_Violation)
{
    if (Unique_Violation) return "The Fault name must be unique.";
    const std::size_t error = Message.find("ERROR:");
    if (error == std::string::npos) return Message;
    const std::size_t unique = Message.find("UNIQUE constraint");
    if (unique == std::string::npos) return Message.substr(error + 6, 99);
    // 26 is the length of "UNIQUE constraint failed: ", so "ERROR: UNIQUE constraint failed:
    // Fault.Name" becomes "Fault.Name must be unique." The minimum matters for a message that ends
    // early, as substr throws when its start lies beyond the end.
    const std::size_t from = std::min(unique + 26, Message.size());
    return Message.substr(from, 99) + " must be unique.";
}

std::string Erase_Disabled_Question(int Count)
{
    if (Count <= 0) return std::string();
    if (Count == 1) return "Delete the disabled fault?";
    return "Delete the " + std::to_string(Count) + " disabled faults?";
}

std::string Delete_Fault_Question(const std::string& Name) { return "Delete the \"" + Name + "\" fault?"; }

// The dependent rows go before the fault itself, so no triangle or polyline row is left pointing
// at a missing fault between steps. StartTransaction stays outside the try, since a failure there
// leaves nothing to roll back.
void Delete_Fault_With_Geometry(TFDConnection& Connection, int FaultId)
{
    Connection.StartTransaction();
    try {
        Connection.ExecSQL("DELETE FROM {id FaultTriangle} WHERE {id FaultId} = :Id", {TVariant(FaultId)});
        Connection.ExecSQL("DELETE FROM {id FaultPolyline} WHERE {id FaultId} = :Id", {TVariant(FaultId)});
        Connection.ExecSQL("DELETE FROM {id Fault} WHERE {id FaultId} = :Id", {TVariant(FaultId)});
        // Inside the try, so a failed commit is rolled back too and the caller gets the original
        // exception.
        Connection.Commit();
    } catch (...) {
        Connection.Rollback();
        throw;
    }
}
