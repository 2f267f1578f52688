#include "database/Data_Columns.h"

#include "boreholes/Borehole_Questions.h"
#include "core/TextHelpers.h"
#include "database/Db_Dataf.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"

#include <algorithm>
#include <stdexcept>
#include <memory>

namespace {

const TData_Column_Kind kKinds[] = {
    {dttIData, "Interval", "Interval Data", "Interval (I-Data) ", "data_bh_idata_define.htm", "qIntervalNames"},
    {dttIText, "IText", "Interval Text", "Text (I-Text) ", "data_bh_itext_define.htm", "qITextNames"},
    {dttPData, "Point", "Point Data", "Point (P-Data)", "data_bh_pdata_define.htm", "qPointNames"},
    {dttPText, "PText", "Point Text", "Text (P-Text) ", "data_bh_ptext_define.htm", "qPTextNames"},
    {dttTData, "TmInterval", "Time Interval Data", "Time (T-Data) ", "data_bh_tdata_define.htm", "qTmIntervalNames"},
    {dttTText, "TText", "T-Text", "Text (T-Text) ", "borehole_manager_composite_pages.htm", "qTTextNames"},
};

const TData_Column_Kind& Kind_Of(TDataTrackType Kind)
{
    const TData_Column_Kind* k = Data_Column_Kind(Kind);
    if (!k) throw std::invalid_argument("not a type-list kind");
    return *k;
}

// "T" stands for the stem in every statement of the lists.
std::string Stemmed(const std::string& Pattern, const std::string& Stem)
{
    std::string r;
    for (char c : Pattern) {
        if (c == '@') r += Stem;
        else r += c;
    }
    return r;
}

struct Import_Cancelled {};

void End_Failed_Import(TDataSet& List, bool Was_Open)
{
    if (List.Active() && (List.State() == dsEdit || List.State() == dsInsert)) List.Cancel();
    if (!Was_Open && List.Active()) List.Close();
}

}  // namespace

const TData_Column_Kind* Data_Column_Kind(TDataTrackType Kind)
{
    for (const TData_Column_Kind& k : kKinds)
        if (k.Kind == Kind) return &k;
    return nullptr;
}

TDataTrackType Data_Column_Kind_Of_Dataset(const std::string& Dataset_Name)
{
    for (const TData_Column_Kind& k : kKinds)
        if (Same_Text(k.Dataset_Name, Dataset_Name)) return k.Kind;
    return dttUnknown;
}

TDataTrackType Data_Column_Kind_Of_Stem(const std::string& Stem)
{
    for (const TData_Column_Kind& k : kKinds)
        if (Same_Text(k.Stem, Stem)) return k.Kind;
    return dttUnknown;
}

bool Is_Data_Value_Kind(TDataTrackType Kind) { return Kind == dttIData || Kind == dttPData || Kind == dttTData; }

std::string Data_Columns_Caption(const std::string& Prefix) { return Prefix + " Columns"; }

void Close_Data_Column_List(TDataSet& List)
{
    if (!List.Active()) List.Open();
    if (List.State() == dsEdit || List.State() == dsInsert) List.Post();
    if (List.IsEmpty()) {
        List.Append();
        List.FieldByName("Name").SetAsString("Undefined");
        List.FieldByName("Visible").SetAsBoolean(true);
        List.FieldByName("SortOrder").SetAsFloat(List.RecordCount() + 1);
        if (TField* page = List.FindField("Page")) page->Clear();
        List.Post();
    }
    const TBookmark here = List.GetBookmark();
    bool any_visible = false;
    for (List.First(); !List.Eof(); List.Next())
        if (List.FieldByName("Visible").AsBoolean()) any_visible = true;
    if (!any_visible) {
        for (List.First(); !List.Eof(); List.Next()) {
            List.Edit();
            List.FieldByName("Visible").SetAsBoolean(true);
            List.Post();
        }
    }
    if (List.BookmarkValid(here)) List.GotoBookmark(here);
}

void Switch_All_Data_Columns(TFDConnection& Conn, TDataTrackType Kind, bool Visible)
{
    Conn.ExecSQL(Stemmed(Visible ? "UPDATE {id @Type} SET {id Visible} = {l True}" : "UPDATE {id @Type} SET {id Visible} = {l False}",
                         Kind_Of(Kind).Stem));
}

void Disable_Unused_Data_Columns(TFDConnection& Conn, TDataTrackType Kind)
{
    Conn.ExecSQL(Stemmed("UPDATE {id @Type} "
                         "  SET {id Visible} = EXISTS ( SELECT * FROM {id @} WHERE {id @Type}.{id @TypeId} = {id @}.{id @TypeId} )",
                         Kind_Of(Kind).Stem));
}

void Fill_Data_Column_Min_Max(TFDConnection& Conn, TDataTrackType Kind)
{
    if (!Is_Data_Value_Kind(Kind)) return;
    Conn.ExecSQL(Stemmed("UPDATE {id @Type} "
                         "  SET {id MinValue} = (SELECT Min({id Value}) FROM {id @} WHERE {id @Type}.{id @TypeId} = {id @}.{id @TypeId} ),"
                         "      {id MaxValue} = (SELECT Max({id Value}) FROM {id @} WHERE {id @Type}.{id @TypeId} = {id @}.{id @TypeId} ) "
                         "WHERE EXISTS ( SELECT * FROM {id @} WHERE {id @Type}.{id @TypeId} = {id @}.{id @TypeId} )",
                         Kind_Of(Kind).Stem));
}

void Renumber_Data_Columns(TDataSet& List, const std::string& Key_Field)
{
    if (!List.FindField("SortOrder") || !List.FindField(Key_Field)) return;
    if (!List.Active()) List.Open();
    if (List.State() == dsEdit || List.State() == dsInsert) List.Post();
    List.DisableControls();
    struct Row { TVariant Key; double Order; };
    std::vector<Row> rows;
    for (List.First(); !List.Eof(); List.Next())
        rows.push_back({List.FieldByName(Key_Field).Value(), List.FieldByName("SortOrder").AsFloat()});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Order < b.Order; });
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!List.Locate(Key_Field, rows[i].Key)) continue;
        List.Edit();
        List.FieldByName("SortOrder").SetAsFloat(static_cast<double>(i + 1));
        List.Post();
    }
    List.First();
    List.EnableControls();
}

int Count_Data_Column_Rows(TFDConnection& Conn, TDataTrackType Kind, int Type_Id)
{
    return Conn.ExecSQLScalar(Stemmed("SELECT Count(*) FROM {id @} WHERE {id @TypeId} = :id", Kind_Of(Kind).Stem), {TVariant(Type_Id)})
        .AsInteger();
}

std::vector<std::pair<int, std::string>> Combine_Choices(TFDConnection& Conn, TDataTrackType Kind, int Type_Id)
{
    std::unique_ptr<TDataSet> rows;
    Conn.ExecSQL(Stemmed("SELECT {id @TypeId}, {id Name} FROM {id @Type} WHERE {id @TypeId} <> :id ORDER BY {id Name}", Kind_Of(Kind).Stem),
                 rows, {TVariant(Type_Id)});
    std::vector<std::pair<int, std::string>> r;
    if (!rows) return r;
    for (rows->First(); !rows->Eof(); rows->Next())
        r.emplace_back(rows->Fields()[0].AsInteger(), rows->Fields()[1].AsString());
    return r;
}

void Combine_Data_Column_Rows(TFDConnection& Conn, TDataTrackType Kind, int From_Id, int Into_Id)
{
    Conn.ExecSQL(Stemmed("UPDATE {id @} SET {id @TypeId} = :into WHERE {id @TypeId} = :from", Kind_Of(Kind).Stem),
                 {TVariant(Into_Id), TVariant(From_Id)});
}

std::string Combine_Caption(const std::string& Name) { return "Combine " + Name + " Entries"; }

std::string Combine_Warning(int Count, const std::string& Label, const std::string& Name)
{
    return "There are " + std::to_string(Count) + " " + Label + " entries for '" + Name + "'.";
}

std::string Combine_Change_Text(const std::string& Name) { return "Change the '" + Name + "' entries to:"; }

std::string Combine_Confirmation(const std::string& Name, const std::string& Into_Name)
{
    return "Change all of the '" + Name + "' entries to '" + Into_Name +
           "'?\r\n\r\nYou may want to backup your database first \r\nand check for duplicates afterwards.\r\n\r\nContinue?";
}

// The table name comes from the other database: it is quoted like any other name.
std::string Import_Source_Statement(const TFDConnection& Conn, const std::string& Table)
{
    return "SELECT * FROM " + Conn.QuoteIdentifier(Table) + " ORDER BY 2";
}

bool Import_Data_Columns(TDataSet& List, TDataTrackType Kind, const std::string& Folder, const std::string& Caption,
                         std::string& Error)
{
    Error.clear();
    const bool was_open = List.Active();
    try {
        TDBBaseData other(Folder);
        if (!other.Conn) throw std::runtime_error("No project database was found in " + Folder);
        other.Conn->Open();
        std::vector<std::string> tables;
        const std::string wanted = std::string(Kind_Of(Kind).Stem) + "Type";
        other.Conn->GetTableNames("", "", wanted, tables, osMy, tkTable, false);
        if (tables.empty()) return true;
        std::unique_ptr<TDataSet> source;
        other.Conn->ExecSQL(Import_Source_Statement(*other.Conn, tables.front()), source);
        if (!source) return true;
        if (!was_open) List.Open();
        bool ask = true;
        TModalResult remembered = mrNone;
        const TField* name = source->FindField("Name");
        for (source->First(); name && !source->Eof(); source->Next()) {
            const std::string n = name->AsString();
            if (List.Locate("Name", TVariant(n), loCaseInsensitive)) {
                TModalResult answer = remembered;
                if (answer == mrNone) {
                    bool ask_again = true;
                    answer = Ask_Yes_No_Remember("Same Column Name Found", Caption + " Import",
                                                 "A column with the same name already exists: '" + n + "'", "Keep Current",
                                                 "Keep the current column name", "Replace with New",
                                                 "Replace the current column name with the imported one", "", ask_again, true);
                    ask = ask_again;
                    if (answer == mrCancel || answer == mrNone) throw Import_Cancelled();
                    if (!ask) remembered = answer;
                }
                if (answer == mrYes) continue;
                List.Edit();
            } else {
                List.Append();
            }
            for (const char* f : {"Name", "Description", "Units"}) {
                const TField* from = source->FindField(f);
                TField* to = List.FindField(f);
                if (from && to) to->SetValue(from->Value());
            }
            List.Post();
        }
    } catch (const Import_Cancelled&) {
        End_Failed_Import(List, was_open);
        return false;
    } catch (const std::exception& e) {
        Error = e.what();
        if (Error.empty()) Error = "The import failed.";
        End_Failed_Import(List, was_open);
        return false;
    }
    if (!was_open && List.Active()) List.Close();
    return true;
}
