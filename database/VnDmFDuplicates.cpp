// The duplicate checks of the downhole tables: rows of one borehole, type and depth key that
// occur more than once are reported and, when asked, reduced to the first. A check that
// repairs runs as one unit (a savepoint inside the caller's transaction), so a failure leaves
// the table as it was; where the removed rows held other values than the kept one, the report
// names them.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "settings/Devavu2.h"
#include "settings/Format_Args.h"

#include <map>

namespace {

// Describes one downhole table to Check_Duplicates, so the five checks share one routine and
// differ only in these values. The constants below fill it by position, and four adjacent flags
// are plain bools, so a new or moved field must be matched in each of them or a flag silently
// changes meaning.
struct TDupMember {
    TDataTrackType Track;
    const char* Title;                 // "I-Data"
    const char* Table;
    const char* Key;
    const char* TypeId;
    std::vector<std::string> Depths;   // Depth1, Depth2 or Depth
    bool Date;                         // SampleDate is part of the key
    bool NullWords;                    // a null depth prints as NULL (else as 0)
    bool Batch;                        // the extra rows are deleted in one array statement at the end
    bool NullPass;                     // a last pass removes the groups that hold nulls
    bool Text;                         // text values
};

const TDupMember kIData{dttIData, "I-Data", "Interval", "IntervalId", "IntervalTypeId", {"Depth1", "Depth2"}, false, true, false, true, false};
const TDupMember kITData{dttIText, "I-Text", "IText", "ITextId", "ITextTypeId", {"Depth1", "Depth2"}, false, false, false, true, true};
// The one member with Batch set: its extra rows are not deleted while the groups are read, but
// collected and removed after the loop.
const TDupMember kPData{dttPData, "P-Data", "Point", "PointId", "PointTypeId", {"Depth"}, false, false, true, false, false};
const TDupMember kPTData{dttPText, "P-Text", "PText", "PTextId", "PTextTypeId", {"Depth"}, false, false, false, false, true};
// The one member with Date set, so two rows at equal depths but with different SampleDate values
// are not duplicates here.
const TDupMember kTData{dttTData, "T-Data", "TmInterval", "TmIntervalId", "TmIntervalTypeId", {"Depth1", "Depth2"}, true, true, false, true, false};

// The key columns after BhId and the type, as "{id A}, {id B}".
std::string Key_Columns(const TDupMember& m)
{
    // The result starts with a comma, so it can only be appended after another column. The order,
    // depths first and then SampleDate, is also the order in which the parameters of the row query
    // are filled.
    std::string s;
    for (const std::string& d : m.Depths) s += ", " + Id_Macro(d);
    if (m.Date) s += ", {id SampleDate}";
    return s;
}

std::string Html_Text(const std::string& text)
{
    // One pass over the input, so the ampersands it writes itself are not escaped again.
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::string Value_Text(const TVariant& v, bool text)
{
    if (v.IsNull()) return "NULL";
    if (text) return "\"" + Html_Text(v.AsString()) + "\"";
    return Float_To_General_Text(v.AsFloat(), User_Format);
}

// "Kept value: 1; deleted values: 2, 3." when a deleted value differs from the kept one, else empty.
std::string Differing_Values(const TVariant& kept, const std::vector<TVariant>& deleted, bool text)
{
    // One differing value is enough to list all deleted ones: kept 1 with deleted 1 and 2 gives
    // "1, 2", while kept 1 with deleted 1 and 1 gives an empty string. An empty deleted list gives
    // an empty string too.
    bool differ = false;
    for (const TVariant& v : deleted) differ = differ || !(v == kept);
    if (!differ) return std::string();
    std::string list;
    for (const TVariant& v : deleted) list += (list.empty() ? "" : ", ") + Value_Text(v, text);
    return "Kept value: " + Value_Text(kept, text) + "; deleted values: " + list + ".";
}

// Finds the groups with more than one row, then reads the rows of each group by its key values.
// With FixIt false it only reports: no transaction is started and nothing is deleted. Otherwise
// one row per group stays, and the groups with nulls are left to the later pass where NullPass is
// set.
void Check_Duplicates(Tdmf& dm, const TDupMember& m, TLst& List, bool FixIt)
{
    TFDConnection& c = dm.dmConnection;
    const std::string table = Id_Macro(m.Table), key = Id_Macro(m.Key), type = Id_Macro(m.TypeId), keys = Key_Columns(m);
    const std::string groupBy = " GROUP BY {id BhId}, " + type + keys + " ";
    TFDQuery group(&c);
    // The columns are BhId, type, depths, optional SampleDate and the count last; the code below
    // reads them by position. GROUP BY puts nulls together, so groups with a null key part are
    // counted and reported too.
    group.SetSQL("SELECT {id BhId}, " + type + keys + ", Count(*) \n FROM " + table + " \n" + groupBy + "\n HAVING (Count(*)>1) ORDER BY {id BhId}, " + type);
    TFDQuery fix(&c);
    // The parameters must follow the column order of the group query, because they are filled by
    // index from its fields.
    std::string where = " WHERE ({id BhId}=:Bhid) AND (" + type + "=:TypeId)";
    for (size_t i = 0; i < m.Depths.size(); ++i) where += " AND (" + Id_Macro(m.Depths[i]) + "=:D" + std::to_string(i + 1) + ")";
    if (m.Date) where += " AND ({id SampleDate}=:DT)";
    fix.SetSQL("SELECT " + key + ", {id Value} FROM " + table + " \n" + where + " ");
    fix.Params()[0].DataType = ftInteger;
    fix.Params()[1].DataType = ftInteger;
    for (int i = 2; i < fix.Params().Count(); ++i) fix.Params()[i].DataType = ftFloat;
    // The loop above has typed this parameter as a float like the depths, so this line must come
    // after it.
    if (m.Date) fix.ParamByName("DT").DataType = ftDateTime;

    bool started = false;
    try {
        if (FixIt) {
            c.StartTransaction();
            started = true;
        }
        group.Open();
        List.AddLn(group.IsEmpty() ? std::string("<u>No ") + m.Title + " Duplicates</u>" : std::string("<u>") + m.Title + "</u>");
        std::vector<int> batch;
        const int columns = group.FieldCount();
        for (group.First(); !group.Eof(); group.Next()) {
            const int count = group.Fields()[columns - 1].AsInteger();
            // The kept row is not counted as a duplicate: a count of 2 prints "a duplicate value",
            // a count of 4 prints "3 duplicate values".
            const std::string phrase = count == 2 ? std::string("a duplicate value") : std::to_string(count - 1) + " duplicate values";
            std::string at = "(at ";
            for (size_t i = 0; i < m.Depths.size(); ++i) {
                // Fields 0 and 1 are the borehole and the type, so the depths start at 2.
                const TField& d = group.Fields()[2 + static_cast<int>(i)];
                if (i) at += " to ";
                at += m.NullWords && d.IsNull() ? std::string("NULL") : Format_Args("%f", {d.AsFloat()});
            }
            if (m.Depths.size() == 1) at += " ";
            if (m.Date) at += " for " + DateTime_To_Text(group.FieldByName("SampleDate").AsDateTime(), User_Format);
            at += ")";
            List.LstAddLn();
            // Opens a paragraph that each path below has to close, either the report-only one or
            // the one after the removal.
            List.Add("<p>Borehole: <i>" + dm.GetBhName(group.Fields()[0].AsInteger()) + "</i> has " + phrase + " for " + m.Title + ": <i>" +
                     dm.Track_Title(m.Track, group.Fields()[1].AsInteger()) + "</i> " + at);
            if (!FixIt) {
                List.Add("</p>");
                continue;
            }
            fix.Close();
            for (int i = 0; i < fix.Params().Count(); ++i) fix.Params()[i].SetValue(group.Fields()[i].Value());
            fix.Open();
            TVariant kept;
            std::vector<TVariant> deleted;
            // Stays empty for a group whose key holds a null, as the equality tests match no such
            // row; kept and deleted then stay empty and no values are named.
            if (!fix.IsEmpty()) {
                fix.First();
                kept = fix.Fields()[1].Value();
                // All values are read before any row goes, since the report needs them afterwards.
                for (fix.Next(); !fix.Eof(); fix.Next()) {
                    deleted.push_back(fix.Fields()[1].Value());
                    if (m.Batch) batch.push_back(fix.Fields()[0].AsInteger());
                }
                if (!m.Batch)
                    while (fix.RecordCount() > 1) {
                        fix.Last();
                        fix.Delete();
                    }
            }
            fix.Close();
            const std::string values = Differing_Values(kept, deleted, m.Text);
            List.Add(values.empty() ? std::string("  Duplicates removed.</p>") : "  Duplicates removed. " + values + "</p>");
        }
        group.Close();
        if (FixIt && m.Batch && !batch.empty()) {
            TFDCommand remove(&c);
            remove.SetCommandText("DELETE FROM " + table + " WHERE " + key + " = :id");
            remove.Params()[0].DataType = ftInteger;
            // One statement is executed with an array of keys: 5 collected keys give 5 bindings of
            // the same parameter. The array size must be set before the values.
            remove.Params().SetArraySize(static_cast<int>(batch.size()));
            for (size_t i = 0; i < batch.size(); ++i) remove.Params()[0].SetAsIntegers(static_cast<int>(i), batch[i]);
            remove.Execute(static_cast<int>(batch.size()));
        }
        if (FixIt && m.NullPass) {
            // Null never equals a parameter: groups holding a null are reduced here, to the
            // row with the smallest key.
            std::string anyNull = "{id BhId} IS NULL OR " + type + " IS NULL";
            for (const std::string& d : m.Depths) anyNull += " OR " + Id_Macro(d) + " IS NULL";
            if (m.Date) anyNull += " OR {id SampleDate} IS NULL";
            std::unique_ptr<TDataSet> rows;
            // Sorting by the key columns brings the rows of a group together, and the table key as
            // last column puts the smallest key first, the same row that MIN keeps in the delete
            // below.
            c.ExecSQL("SELECT {id BhId}, " + type + keys + ", {id Value} FROM " + table + " WHERE " + anyNull +
                          " ORDER BY {id BhId}, " + type + keys + ", " + key,
                      rows);
            std::vector<std::string> notes;
            std::vector<TVariant> groupKey, deleted;
            TVariant kept;
            // Notes the values of the finished group. It reads groupKey, kept and deleted, so it
            // must run before they are overwritten.
            auto close_group = [&] {
                const std::string values = Differing_Values(kept, deleted, m.Text);
                if (!values.empty())
                    notes.push_back("<p>Borehole: <i>" + dm.GetBhName(groupKey[0].AsInteger()) + "</i>, " + m.Title + ": <i>" +
                                    dm.Track_Title(m.Track, groupKey[1].AsInteger()) + "</i>: " + values + "</p>");
            };
            const int keyCount = rows->FieldCount() - 1;
            for (rows->First(); !rows->Eof(); rows->Next()) {
                std::vector<TVariant> k;
                for (int i = 0; i < keyCount; ++i) k.push_back(rows->Fields()[i].Value());
                const TVariant value = rows->Fields()[keyCount].Value();
                // Grouping relies on two null variants comparing equal; otherwise rows sharing a
                // null would each start a group of their own.
                if (k == groupKey) {
                    deleted.push_back(value);
                    continue;
                }
                if (!groupKey.empty()) close_group();
                groupKey = k;
                kept = value;
                deleted.clear();
            }
            // The last group has no following row to close it.
            if (!groupKey.empty()) close_group();
            // Covers the whole table, not just rows with nulls, but the groups without nulls were
            // already reduced above. The notes had to be gathered first, because the removed
            // values are gone after this.
            const int removed = c.ExecSQL("DELETE FROM " + table + " WHERE " + key + " NOT IN (\nSELECT MIN(" + key + ")\n FROM " + table +
                                          " \n" + groupBy + "\n);");
            if (removed > 0) {
                List.Add(Format_Args("<p>%d Additional duplicates removed due to NULL values.</p>", {removed}));
                for (const std::string& n : notes) List.Add(n);
            }
        }
        if (started) {
            c.Commit();
            started = false;
        }
    } catch (...) {
        if (started) {
            try {
                // A failure of the rollback is swallowed, so that the caller gets the error that
                // caused it.
                c.Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

}  // namespace

void Tdmf::CheckDupIData(TLst& List, bool FixIt) { Check_Duplicates(*this, kIData, List, FixIt); }
void Tdmf::CheckDupITData(TLst& List, bool FixIt) { Check_Duplicates(*this, kITData, List, FixIt); }
void Tdmf::CheckDupPData(TLst& List, bool FixIt) { Check_Duplicates(*this, kPData, List, FixIt); }
void Tdmf::CheckDupPTData(TLst& List, bool FixIt) { Check_Duplicates(*this, kPTData, List, FixIt); }
void Tdmf::CheckDupTData(TLst& List, bool FixIt) { Check_Duplicates(*this, kTData, List, FixIt); }
