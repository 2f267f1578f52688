/*
 * Builds and holds the list of import targets, and carries a column mapping between that list and
 * a template. AddTable picks the class for a name and may add further tables on the way, since a
 * data table's constructor asks this list for the tables its foreign keys refer to. Reading and
 * saving a template both fetch the reader's blocks by name and match input columns by title or by
 * a numbered placeholder. Name lookups take the first match, so the order of the list matters.
 */
#include "import/tabular/Import_Table_List.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Project_Tables.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Tables.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cstdio>

namespace {

// Input title first, field name second. The constructor copies the pairs into SpecialFieldCases,
// where tables add or replace entries as they are built.
const char* const kBuiltInSynonyms[][2] = {
    {"Bore", "Borehole Name"}, {"TD", "TotalDepth"},         {"Symbol", "SymbolTypeId"},      {"Range", "pls_range"},
    {"Township", "pls_township"}, {"Section", "pls_section"}, {"Meridian", "pls_meridian"},   {"Legal", "pls_description"},
    {"Longitude", "dd_lon"},   {"Latitude", "dd_lat"},        {"CollarOffset", "CollarElevation"}};

// Dictionary tables that are no import targets of their own (besides Fault, the type tables
// and the lookup tables).
const char* const kNotTargets[] = {"Fence",       "LookupLists", "Ouroboros", "ProjectDesc", "ProjectInfo",
                                   "ProjectSub",  "ProjectTables", "Section", "WellPick"};

bool Ends_With_Text(const std::string& Text, const std::string& Suffix)
{
    return Text.size() >= Suffix.size() && Same_Text(std::string_view(Text).substr(Text.size() - Suffix.size()), Suffix);
}

bool Contains_Name(const std::vector<std::string>& Names, const std::string& Name)
{
    return std::any_of(Names.begin(), Names.end(), [&](const std::string& n) { return Same_Text(n, Name); });
}

// "t" + every lookup type, sorted without case.
std::vector<std::string> Lookup_Table_Names()
{
    std::vector<std::string> names;
    for (const std::string& type : Import_Lookup_Table_Types()) names.push_back("t" + type);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower_Case(a) < Lower_Case(b); });
    return names;
}

bool Is_Data_Table(const std::string& Name, const std::vector<std::string>& Lookups)
{
    // "Type" may stand anywhere in the name, not just at its end. Tables dropped here can still
    // enter the list when a data table's foreign key refers to them.
    if (Same_Text(Name, "Fault") || Find_Text(Name, "Type") != std::string::npos || Contains_Name(Lookups, Name)) return false;
    return std::none_of(std::begin(kNotTargets), std::end(kNotTargets), [&](const char* n) { return Same_Text(n, Name); });
}

// Format("Field %2d", n).
std::string Untitled_Field_Name(int Column)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "Field %2d", Column);
    return buf;
}

// The column of a "Field %2d" name (0-based), -1 for any other text.
int Untitled_Field_Column(const std::string& Name)
{
    // Reads back what Untitled_Field_Name wrote: "Field  3" leaves " 3" after the prefix, trimmed
    // to 3, which gives column 2. A number below 1 gives -1, the value of an unmapped field.
    const std::string t = Trim(Name);
    if (!Starts_With_Text(t, "Field ")) return -1;
    int n = 0;
    return Try_Val_Text_To_Int(Trim(t.substr(6)), n) && n >= 1 ? n - 1 : -1;
}

}  // namespace

TTableList::TTableList(TFDConnection& Connection, TdmDict& Dict, bool AddApiFlds)
    : AddApiFields(AddApiFlds), fConnection(Connection), fDict(Dict)
{
    for (const auto& pair : kBuiltInSynonyms) SpecialFieldCases[pair[0]] = pair[1];
}

TTableList::~TTableList() = default;

TOverwrite_Options& TTableList::DupDlg()
{
    if (!fDupDlg) fDupDlg = New_Overwrite_Options(fConnection);
    return *fDupDlg;
}

TvnTableCustom& TTableList::Append(std::unique_ptr<TvnTableCustom> Table)
{
    // There is no check for a table of the same name; FindTable would go on returning the earlier
    // one.
    fTables.push_back(std::move(Table));
    return *fTables.back();
}

TvnTableCustom* TTableList::FindTable(const std::string& Name) const
{
    for (const auto& t : fTables)
        if (Same_Text(t->TableName, Name)) return t.get();
    return nullptr;
}

TvnTableCustom& TTableList::AddTable(const std::string& aTableName, TvnTableType TblType)
{
    if (TvnTableCustom* t = FindTable(aTableName)) return *t;
    // The name overrides the caller's kind here: "Fault" asked for as vntTable still becomes a
    // TvnFkTable, which the cast in Build_Import_Table_List relies on.
    if (Ends_With_Text(aTableName, "Type") || Same_Text(aTableName, "Fault")) TblType = vntFkTable;
    std::unique_ptr<TvnTableCustom> t;
    // Every data table refers to Location: whoever adds it first, it is the Location target.
    if (Same_Text(aTableName, "Location") || TblType == vntLocTable) t = std::make_unique<TvnLocTable>(aTableName, this, AddApiFields);
    else if (TableToDataTrackType(aTableName) != dttUnknown && !Ends_With_Text(aTableName, "Type"))
        t = std::make_unique<TvnTrackTable>(aTableName, this);
    else if (TblType == vntPseudo) {
        if (Same_Text(aTableName, "Dimensions")) t = std::make_unique<TvnDimTable>(aTableName, this);
        else if (Same_Text(aTableName, "Units")) t = std::make_unique<TvnUnitsTable>(aTableName, this);
        else if (Same_Text(aTableName, "Comments")) {
            // Location goes into the list ahead of Comments, even when Comments is the first table
            // asked for.
            AddTable("Location", vntLocTable);
            t = std::make_unique<TvnComments>(aTableName, this);
        } else
            throw EImportException("\"" + aTableName + "\" is not an import target");
    } else if (TblType == vntFkTable) t = std::make_unique<TvnFkTable>(aTableName, this);
    else if (TblType == vntProjTable) t = std::make_unique<TvnProjTable>(aTableName, this);
    else t = std::make_unique<TvnTable>(aTableName, this);
    // The table is appended after its constructor has returned. That constructor calls AddTable
    // for the tables its foreign keys refer to, so those come earlier in the list, and a
    // constructor that throws leaves no entry for its own table.
    fTables.push_back(std::move(t));
    return *fTables.back();
}

TvnTableCustom* TTableList::FindVnTable(const std::string& TblName, int& Index) const
{
    for (std::size_t i = 0; i < fTables.size(); ++i)
        if (Same_Text(fTables[i]->TableName, TblName) || Same_Text(fTables[i]->Caption, TblName)) {
            Index = static_cast<int>(i);
            return fTables[i].get();
        }
    Index = -1;
    return nullptr;
}

TvnTableCustom* TTableList::FindVnTable(const std::string& TblName) const
{
    int index = -1;
    return FindVnTable(TblName, index);
}

bool TTableList::CheckSpecialCase(std::string& aFieldName) const
{
    // One step only: the replacement is not looked up again as a synonym, and aFieldName stays
    // untouched when the result is false.
    auto it = SpecialFieldCases.find(aFieldName);
    if (it == SpecialFieldCases.end() || it->second.empty()) return false;
    aFieldName = it->second;
    return true;
}

void TTableList::ClearAddedFields()
{
    for (auto& t : fTables)
        if (t->FieldAdded()) t->ClearAddedFields();
}

void TTableList::UnMapFields()
{
    for (auto& t : fTables) t->UnMapFields();
}

void TTableList::OpenFromTemplate(TXMLAdoImportTemplateType& Template, TCustomReader& Reader, TUnitz& Unitz,
                                  const TTmplProc& PostProc)
{
    // Old mappings go first, so a target the template does not mention ends up unmapped instead of
    // keeping columns of an earlier file.
    UnMapFields();
    TXMLTableTypeList tables = Template.Table();
    for (int i = 0; i < tables.Count(); ++i) {
        const TXMLTableType element = tables.Items(i);
        TvnTableCustom* t = FindVnTable(element.VnTableName());
        if (!t) continue;
        // Set before the block is searched for, so the replace flag is taken over even when the
        // reader does not have the block.
        t->SetClearExisting(element.replace());
        // FindBlock has to succeed before MoveNext is tried, and Current is read only after both.
        // If either fails, the target keeps no block name and SaveAsTemplate passes over it.
        if (!Reader.FindBlock(element.TableName()) || !Reader.MoveNext()) {
            t->BlockName.clear();
            continue;
        }
        Current_Logger->Hides();
        const TInputBlock& block = Reader.Current();
        t->BlockName = block.Name;
        TXMLFieldTypeList fields = element.Field();
        for (int k = 0; k < fields.Count(); ++k) {
            const TXMLFieldType field = fields.Items(k);
            TvnFieldCustom* f = t->FindField(field.VnField());
            // Primary keys are never mapped to an input column, whatever the template says.
            if (!f || f->Pk) continue;
            if (block.ColTitles.empty()) {
                // A block without titles is addressed by position: "Field 12" maps column 11, and
                // a text of another form leaves the field at -1.
                f->InputFieldNo = Untitled_Field_Column(field.ImField());
                continue;
            }
            // With repeated titles the first matching column wins. Without a match the field stays
            // as UnMapFields left it.
            for (std::size_t c = 0; c < block.ColTitles.size(); ++c)
                if (Same_Text(block.ColTitles[c], field.ImField())) {
                    f->InputFieldNo = static_cast<int>(c);
                    break;
                }
        }
        // Just the block's first line is parsed, and it has to be parsed before the units are
        // passed to Unitz. The cast relies on the table named "Units" being a TvnUnitsTable, which
        // is what AddTable makes for that pseudo table.
        if (t->TableName == "Units" && block.LineCount() > 0) {
            auto& units = static_cast<TvnUnitsTable&>(*t);
            units.ParseString(block.Lines[0]);
            units.UpdateVnUnits(Unitz);
        }
    }
    if (PostProc) PostProc(Template);
}

void TTableList::SaveAsTemplate(const std::string& aFileName, TCustomReader& Reader, const TTmplProc& PreProc)
{
    IXMLAdoImportTemplateType doc = New_Ado_Import_Template();
    if (PreProc) PreProc(*doc);
    for (const auto& t : fTables) {
        if (t->BlockName.empty() || !Reader.FindBlock(t->BlockName) || !Reader.MoveNext()) continue;
        const TInputBlock& block = Reader.Current();
        TXMLTableType element = doc->Table().Add();
        // The replace flag is written for targets derived from TvnTable; the others leave the
        // attribute unset.
        if (dynamic_cast<const TvnTable*>(t.get())) element.Setreplace(t->GetClearExisting());
        element.SetTableName(t->BlockName);
        element.SetVnTableName(t->TableName);
        const bool titled = block.hasColTitles && !block.ColTitles.empty();
        for (const auto& f : t->FieldList) {
            if (!f->Included()) continue;
            TXMLFieldType field = element.Field().Add();
            field.SetVnField(f->FieldName);
            const auto column = static_cast<std::size_t>(f->InputFieldNo);
            // The placeholder counts from 1 while InputFieldNo counts from 0: column 2 is written
            // as "Field  3", which OpenFromTemplate turns back into 2 for a block without titles.
            // It also stands in for a column beyond the last title.
            field.SetImField(titled && column < block.ColTitles.size() ? block.ColTitles[column]
                                                                        : Untitled_Field_Name(f->InputFieldNo + 1));
        }
    }
    std::string reason;
    if (!doc->Save(aFileName, reason)) throw EImportException("Unable to save import-field template: " + aFileName);
    Current_Logger->Hides();
}

std::unique_ptr<TTableList> Build_Import_Table_List(TFDConnection& Connection, TdmDict& Dict, std::int32_t CurInclin,
                                                    bool IncludeProjectTables, bool AddApiFlds)
{
    auto list = std::make_unique<TTableList>(Connection, Dict, AddApiFlds);
    list->CurInclin = CurInclin;
    const std::vector<std::string> lookups = Lookup_Table_Names();
    std::vector<std::string> data;
    if (!Dict.cdTable.Active()) Dict.cdTable.Open();
    // The names are collected before any table is made. Building a TvnTable calls Locate on this
    // same cdTable, which would move the cursor under the loop.
    for (Dict.cdTable.First(); !Dict.cdTable.Eof(); Dict.cdTable.Next()) {
        const std::string name = Dict.cdTable.FieldByName("TableName").AsString();
        if (Is_Data_Table(name, lookups)) data.push_back(name);
    }
    // A key table loads no names while ResultFieldname is empty, so Location and Fault get theirs
    // here and need not wait for a foreign key to set it.
    static_cast<TvnFkTable&>(list->AddTable("Location", vntLocTable)).ResultFieldname = "Name";
    static_cast<TvnFkTable&>(list->AddTable("Fault", vntTable)).ResultFieldname = "Name";
    list->AddTable("FaultPolyline", vntTable);
    list->AddTable("FaultTriangle", vntTable);
    for (const char* pseudo : {"Dimensions", "Units", "Comments"}) list->AddTable(pseudo, vntPseudo);
    // A name already in the list, from the lines above or through a foreign key, returns the
    // existing table, which keeps its earlier place.
    for (const std::string& name : data) list->AddTable(name, vntTable);
    if (IncludeProjectTables)
        for (const std::string& name : lookups) list->AddTable(name, vntProjTable);
    return list;
}

std::unique_ptr<TTableList> Build_Import_Table_List(std::int32_t CurInclin, bool IncludeProjectTables, bool AddApiFlds)
{
    // The modules are tested before the connection is asked, since either pointer may be null
    // while no project is open.
    if (!dmf || !dmDict || !dmf->dmConnection.Connected()) throw EImportException("The project database is not open.");
    return Build_Import_Table_List(dmf->dmConnection, *dmDict, CurInclin, IncludeProjectTables, AddApiFlds);
}
