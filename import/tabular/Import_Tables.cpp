/*
 * Turns input lines into database rows. A table takes its fields from the dictionary, the fields
 * are mapped to input columns, and saving then parses each line into the fields, copies them into
 * array parameters with AddRow and sends the collected rows in one execution. Foreign keys met
 * while parsing are remembered in CtrlBrk; a new key raises NeedToClear, and the next AddRow may
 * first delete the rows stored for it. Key tables add a cache from names to ids, and track tables
 * clear by borehole and track together. PrepareQuery has to run before rows are added.
 */
#include "import/tabular/Import_Tables.h"

#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "import/las/LAS_Reader_Vn.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Project_Tables.h"
#include "import/tabular/Import_Report.h"
#include "platform/DbErrors.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "platform/SQLPreprocessor.h"

#include <algorithm>
#include <string_view>

namespace {

// The dictionary's fields of a table in dictionary order; false when the table is not there.
bool Read_Dictionary_Fields(TdmDict& dict, const std::string& table, std::string& caption, std::vector<TDict_Field_Def>& defs)
{
    if (!dict.cdTable.Active()) dict.cdTable.Open();
    if (!dict.cdTable.Locate("TableName", TVariant(table), loCaseInsensitive)) return false;
    caption = dict.cdTable.FieldByName("ShortDesc").AsString();
    // The loop below takes each record cdField offers, so it relies on PositionTable having
    // limited them to this table.
    dict.PositionTable(table);
    for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next()) {
        auto f = [&](const char* name) -> TField& { return dict.cdField.FieldByName(name); };
        TDict_Field_Def d;
        d.FieldName = f("FieldName").AsString();
        d.ShortDesc = f("ShortDesc").AsString();
        d.ColType = f("ColType").AsString();
        d.DefaultValue = f("DefaultValue").AsString();
        d.Size = f("Size").AsInteger();
        d.Required = f("IsRequired").AsBoolean();
        d.PrimaryKey = f("IsPrimaryKey").AsBoolean();
        d.ForeignKey = f("IsForeignKey").AsBoolean();
        d.Editable = f("IsEditable").AsBoolean();
        d.Computed = f("IsComputed").AsBoolean();
        if (d.ForeignKey) {
            // FkTableName stays empty when the dictionary has no record for the foreign table.
            dict.PositionDataSet(dict.cdForeignTable, f("ForeignTableId").AsInteger());
            if (!dict.cdForeignTable.Eof()) d.FkTableName = dict.cdForeignTable.FieldByName("TableName").AsString();
            dict.GetForeignKeyData(f("ForeignFieldId").AsInteger(), f("ForeignResultFieldId").AsInteger(), d.FkFieldName,
                                   d.FkResultName, d.FkResultSize, d.FkResultDesc);
        }
        defs.push_back(d);
    }
    return true;
}

}  // namespace

TFieldType Import_Param_Type(TvnFieldType t)
{
    // Symbols, patterns, lines, lists and bitmap files are bound as text. A kind without a case
    // raises instead of being bound under a guessed type.
    switch (t) {
    case TvnFieldType::lfBoolean: return TFieldType::ftBoolean;
    case TvnFieldType::lfDateTime: return TFieldType::ftDateTime;
    case TvnFieldType::lfFloat: return TFieldType::ftFloat;
    case TvnFieldType::lfInteger: return TFieldType::ftInteger;
    case TvnFieldType::lfMemo: return TFieldType::ftWideMemo;
    case TvnFieldType::lfString:
    case TvnFieldType::lfFmtString:
    case TvnFieldType::lfBitmapFile:
    case TvnFieldType::lfLine:
    case TvnFieldType::lfSymbol:
    case TvnFieldType::lfPattern:
    case TvnFieldType::lfList: return TFieldType::ftWideString;
    default: throw EImportException("Unknown Data type");
    }
}

namespace {

bool Is_Order_Field(const TvnFieldCustom& f) { return dynamic_cast<const TvnOrderField*>(&f) != nullptr; }

bool Aborted() { return Poll_Global_Abort() || (Current_Logger && Current_Logger->GetAborted()); }

// The cell without leading and trailing blanks, as Trim cuts them, without a copy.
std::string_view Trimmed(const std::string& cell)
{
    // The returned view points into the cell and must not outlive it or a change to it.
    std::size_t b = 0, e = cell.size();
    while (b < e && static_cast<unsigned char>(cell[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(cell[e - 1]) <= ' ') --e;
    return std::string_view(cell).substr(b, e - b);
}

}  // namespace

// ---------------------------------------------------------------- TCtrlBrk

int TCtrlBrkKeyComparer::Compare(const std::string& Left, const std::string& Right)
{
    // The platform's comparison without case is this very order.
    return CompareTextNoCase(Left, Right);
}

int TCtrlBrkKeyComparer::Compare(const TCtrlBrkKey& Left, const TCtrlBrkKey& Right)
{
    return Compare(Left.KeyField, Right.KeyField);
}

int TCtrlBrk::Find(const std::string& Value) const
{
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (Same_Text(Keys[i].KeyField, Value)) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- TvnTableCustom

TvnTableCustom::TvnTableCustom(const std::string& aTableName, TTableList* aTableList)
    : Caption(aTableName), TableName(aTableName), fTableList(aTableList)
{
}

TvnTableCustom::~TvnTableCustom() = default;

std::string TvnTableCustom::GetWizardComment() const
{
    return "Determine how the imported fields are mapped to the \"" + TableName + "\" table's fields.";
}

void TvnTableCustom::SetFieldAdded(bool v)
{
    // Raising the flag raises the list's as well. Lowering it leaves the list's flag up, because
    // another table may still have added fields.
    fFieldAdded = v;
    if (v && fTableList) fTableList->FieldAdded = true;
}

TvnFieldCustom* TvnTableCustom::FindField(const std::string& aFieldName) const
{
    for (const auto& f : FieldList)
        if (Same_Text(f->FieldName, aFieldName)) return f.get();
    return nullptr;
}

TvnFieldCustom& TvnTableCustom::FieldByName(const std::string& aFieldName) const
{
    if (TvnFieldCustom* f = FindField(aFieldName)) return *f;
    throw EImportException("The field \"" + aFieldName + "\" was not found.");
}

TvnFieldCustom* TvnTableCustom::FieldByCaption(const std::string& aCaption) const
{
    // An empty caption would otherwise match the first field that has none.
    if (aCaption.empty()) return nullptr;
    for (const auto& f : FieldList)
        if (Same_Text(f->Caption, aCaption)) return f.get();
    return nullptr;
}

bool TvnTableCustom::MapByName(const std::string& Title, int Column)
{
    // A field that already has a column is passed over, so the first column with a title keeps it
    // and a second column of the same title cannot take it away.
    for (const auto& f : FieldList)
        if (!f->Pk && f->InputFieldNo == -1 && (Same_Text(f->FieldName, Title) || Same_Text(f->Caption, Title))) {
            f->InputFieldNo = Column;
            return true;
        }
    return false;
}

bool TvnTableCustom::MapByPartialName(const std::string& Title, int Column)
{
    // An empty title would be found in every name. The title has to be part of the field's name or
    // caption, not the reverse: "Elev" finds "CollarElevation".
    if (Title.empty()) return false;
    for (const auto& f : FieldList)
        if (!f->Pk && f->InputFieldNo == -1 &&
            (Find_Text(f->FieldName, Title) != std::string::npos || Find_Text(f->Caption, Title) != std::string::npos)) {
            f->InputFieldNo = Column;
            return true;
        }
    return false;
}

void TvnTableCustom::MapFields(const TInputBlock& Block)
{
    // Columns are settled from left to right, each trying the strictest match first: the title
    // itself, its identifier form, a synonym, then part of a name. Mappings already present are
    // kept, so a caller that wants a fresh start has to unmap first.
    BlockName = Block.Name;
    for (int c = 0; c < static_cast<int>(Block.ColTitles.size()); ++c) {
        std::string title = Block.ColTitles[static_cast<std::size_t>(c)];
        if (MapByName(title, c) || MapByName(Make_Identifier(title), c)) continue;
        // CheckSpecialCase rewrites title. If the synonym finds no free field, the partial match
        // below works with the replacement and not with the original title.
        if (fTableList && fTableList->CheckSpecialCase(title) && MapByName(title, c)) continue;
        MapByPartialName(title, c);
    }
}

void TvnTableCustom::ClearFieldMappings()
{
    for (auto& f : FieldList) f->ClearMapping();
}

void TvnTableCustom::UnMapFields()
{
    ClearFieldMappings();
    BlockName.clear();
}

bool TvnTableCustom::IsBlankLine(const std::vector<std::string>& st) const
{
    // Only mapped columns count: a line with text in unmapped columns alone is blank, and so is
    // each line while nothing is mapped. Cells missing from a short line count as empty.
    for (const auto& f : FieldList)
        if (f->Included() && f->InputFieldNo < static_cast<int>(st.size()) &&
            !Trimmed(st[static_cast<std::size_t>(f->InputFieldNo)]).empty())
            return false;
    return true;
}

bool TvnTableCustom::ParseString(const std::vector<std::string>& st)
{
    // False means that no row is to be added, either for a blank line or for an unresolved key.
    // Save_Line calls IsBlankLine again to tell the two apart.
    if (IsBlankLine(st)) return false;
    for (auto& f : FieldList) {
        // Fields return to their default on each line, except primary keys and the keys held in
        // CtrlBrk. Those keep their last value, so a borehole named on the first line carries down
        // to following lines whose borehole cell is empty.
        if (!f->Pk && !(CtrlBrk && CtrlBrk->Find(f->FieldName) >= 0)) f->SetValue(f->Default);
        std::string entry;
        if (f->Included() && f->InputFieldNo < static_cast<int>(st.size()))
            entry = Trimmed(st[static_cast<std::size_t>(f->InputFieldNo)]);
        if (!entry.empty()) f->SetValue(entry);
        if (f->Fk) {
            // Zero stands for a key that could not be resolved. The line is given up at once, and
            // the fields after this one are not read.
            if (f->AsInteger() == 0) {
                Count_Unresolved(*f, entry);
                return false;
            }
            // The key is registered while the line is parsed, so NeedToClear is up to date by the
            // time AddRow looks at it.
            SetFkCtrlBrk(*f);
        }
    }
    return true;
}

namespace {
TvnFieldCustom* Mapped(const TvnTableCustom& t, const std::string& Name)
{
    // Null for an unknown field and for an unmapped one alike. The Read methods below then leave
    // their target as the caller set it.
    TvnFieldCustom* f = t.FindField(Name);
    return f && f->Included() ? f : nullptr;
}
}  // namespace

void TvnTableCustom::ReadFloat(double& Target, const std::string& Name)
{
    if (TvnFieldCustom* f = Mapped(*this, Name)) Target = f->AsFloat();
}

void TvnTableCustom::ReadInteger(std::int32_t& Target, const std::string& Name)
{
    if (TvnFieldCustom* f = Mapped(*this, Name)) Target = f->AsInteger();
}

void TvnTableCustom::ReadDepth(double& Target, const std::string& Name)
{
    TvnFieldCustom* f = Mapped(*this, Name);
    // The negated comparison turns away a NaN as well as a value at or below kNoValue.
    if (!f || !(f->AsFloat() > kNoValue)) return;
    const double m = fTableList ? fTableList->DepthMultiplier : 1.0;
    // Scaling comes before rounding, so the rounding applies to the stored unit: 10 with a
    // multiplier of 0.5 is rounded as 5. Without a list the depth is unscaled and -2 is used, the
    // list's own default for DecPlcs.
    Target = Round_Dec_Plcs(f->AsFloat() * m, fTableList ? fTableList->DecPlcs : -2);
}

void TvnTableCustom::Count_Unresolved(const TvnFieldCustom& Field, const std::string& Name)
{
    // Borehole names are counted here rather than reported line by line, so 500 lines of one
    // unknown borehole make a single warning. Other keys and empty names are not counted.
    if (Same_Text(Field.FieldName, "BhId") && !Name.empty()) ++fUnresolved[Name];
}

void TvnTableCustom::Report_Unresolved(const std::string& Title)
{
    for (const auto& [name, count] : fUnresolved)
        Report_Reader_Error(esWarning, "Error saving " + Title,
                            std::to_string(count) + (count == 1 ? " line" : " lines") + " of borehole \"" + name +
                                "\" not saved: the borehole is not in the project or was skipped.");
    // Emptied so that the next block counts from zero.
    fUnresolved.clear();
}

void TvnTableCustom::Register_Key(TvnFieldCustom& aField)
{
    if (!CtrlBrk) CtrlBrk = std::make_unique<TCtrlBrk>();
    // NeedToClear goes up when a key is first seen and when its id changes. For the ids 5, 5, 7
    // that is on the first and third line; the second leaves the flag alone.
    const int i = CtrlBrk->Find(aField.FieldName);
    if (i < 0) {
        CtrlBrk->Keys.emplace_back(aField);
        NeedToClear = true;
    } else if (CtrlBrk->Keys[static_cast<std::size_t>(i)].KeyId != aField.AsInteger()) {
        CtrlBrk->Keys[static_cast<std::size_t>(i)].KeyId = aField.AsInteger();
        NeedToClear = true;
    }
}

void TvnTableCustom::SetFkCtrlBrk(TvnFieldCustom& aField)
{
    // A plain table follows just the one key its rows are cleared by. TvnTrackTable overrides this
    // to follow all its foreign keys.
    if (Same_Text(aField.FieldName, Clear_Key_Name())) Register_Key(aField);
}

void TvnTableCustom::ClearForKey()
{
    if (!CtrlBrk) return;
    const int i = CtrlBrk->Find(Clear_Key_Name());
    // Returning here leaves NeedToClear set, so the next row asks again once the key is
    // registered.
    if (i < 0) return;
    ClearTable(CtrlBrk->Keys[static_cast<std::size_t>(i)].KeyId, -1);
    NeedToClear = false;
}

void TvnTableCustom::AddRow()
{
    // Deleting comes first. The new rows wait in the parameter arrays until Execute_Rows, so a
    // delete made here cannot hit rows of the current batch.
    if (NeedToClear) ClearForKey();
    std::string errors;
    bool bound = false;
    // Each field's parameter and kind are looked up once per statement, not once per row.
    if (fParamsOf != fCmd || fFieldParams.size() != FieldList.size()) {
        // The stored pointers belong to the parameters of one command, so another command or a
        // changed number of fields empties them.
        fParamsOf = fCmd;
        fFieldParams.assign(FieldList.size(), nullptr);
        fOrderFields.assign(FieldList.size(), -1);
    }
    for (std::size_t i = 0; i < FieldList.size(); ++i) {
        TvnFieldCustom* f = FieldList[i].get();
        if (f->Pk) continue;
        if (fOrderFields[i] < 0) fOrderFields[i] = Is_Order_Field(*f) ? 1 : 0;
        const bool order = fOrderFields[i] == 1;
        // Order fields are exempt from the check. Missing values are collected over all fields, so
        // one exception names each of them instead of just the first.
        if (f->Required && !order && (fInserting || f->Included()) && f->IsNull()) {
            errors += Quote_Text(f->Caption) + " requires a value.\r\n";
            continue;
        }
        // While fInserting is set this is the same choice Make_Insert makes for its columns. The
        // two have to agree, because a field picked here without a column there has no parameter
        // to look up.
        if (!f->Included() && !(f->Required && fInserting) && !order) continue;
        if (!fFieldParams[i]) fFieldParams[i] = &fCmd->ParamByName(f->FieldName);
        TFDParam& p = *fFieldParams[i];
        // One input record can give several rows, so the count may pass the size set at the start:
        // at row index 10 of 10, the arrays grow to 60.
        if (fInsCnt >= p.ArraySize()) fCmd->Params().SetArraySize(fInsCnt + 50);
        // A memo is passed as its text, with null kept as null and not turned into an empty text.
        if (f->FieldType == TvnFieldType::lfMemo) p.SetValues(fInsCnt, f->IsNull() ? TVariant() : TVariant(f->Value()));
        else p.SetValues(fInsCnt, f->AsVariant());
        bound = true;
    }
    // Values already written for a refused row do no harm: fInsCnt has not moved, so the next row
    // writes over the same index.
    if (!errors.empty()) throw EImportException("Parameter Error: " + errors);
    if (bound) ++fInsCnt;
}

bool TvnTableCustom::Execute_Rows(const std::string& LastLine)
{
    // Nothing collected counts as success.
    if (fInsCnt <= 0) return true;
    bool done = true;
    try {
        // The arrays were sized for all lines, but blank and refused ones add no row, so they are
        // cut to the rows really filled.
        fCmd->Params().SetArraySize(fInsCnt);
        fCmd->Execute(fInsCnt);
    } catch (const std::exception& e) {
        // LastLine is the last line read before the execution, given for orientation; it need not
        // be the line that caused the failure. The failure is reported as a warning and the caller
        // learns of it from the result.
        Report_Import_Error("Error saving '" + TableName + "'", LastLine, false, e.what());
        done = false;
    }
    // Reset after a failure too, so that failed rows are not sent again with the next batch.
    fInsCnt = 0;
    return done;
}

void TvnTableCustom::Save_Line(const std::vector<std::string>& Line)
{
    try {
        // Lowered before each line, so a row turned down without an exception is counted against
        // its own line. Blank lines count neither as taken nor as refused.
        fRowRefused = false;
        if (ParseString(Line)) {
            AddRow();
            if (fRowRefused) ++LinesRefused;
            else ++LinesTaken;
        } else if (!IsBlankLine(Line)) {
            ++LinesRefused;
        }
    } catch (const std::exception& e) {
        // The exception ends here, so one bad line is reported and the rest of the block goes on.
        ++LinesRefused;
        Report_Line_Error("Error saving " + Caption, Line, e.what());
    }
}

void TvnTableCustom::SaveBlock(const TInputBlock& Block)
{
    // A prepared statement is kept for later blocks, so the set of columns is fixed by the fields
    // mapped when it was made.
    if (!fCmd || !fCmd->Prepared()) PrepareQuery(Block);
    // Room for one row per line, and never a size of zero for an empty block.
    fCmd->Params().SetArraySize(std::max(Block.LineCount(), 1));
    fInsCnt = 0;
    Devavu_Say("Saving " + Caption + " data...");
    int last = -1;
    const int taken = LinesTaken;
    // An abort stops the reading, but the rows collected up to then are still executed below.
    for (int i = 0; i < Block.LineCount() && !Aborted(); ++i) {
        const std::vector<std::string>& line = Block.Lines[static_cast<std::size_t>(i)];
        if (Current_Logger) Current_Logger->Percent(i, Block.LineCount());
        ErrorLine = i + 1;
        last = i;
        Save_Line(line);
    }
    // The block's lines are one execution: when it fails, none of them is stored.
    if (!Execute_Rows(last < 0 ? std::string() : Line_Error_Text(Block.Lines[static_cast<std::size_t>(last)]))) {
        // Moves this block's lines from taken to refused. If LinesTaken rose from 40 to 90, a
        // failed execution adds 50 to LinesRefused and puts LinesTaken back to 40.
        LinesRefused += LinesTaken - taken;
        LinesTaken = taken;
    }
    Report_Unresolved(Caption);
}

void TvnTableCustom::Save_Record(TLASReaderVn& reader)
{
    // A false result from SetFields means the record gives this table no row.
    if (reader.SetFields(*this)) AddRow();
}

void TvnTableCustom::SaveFields(TriZazizoReader& reader)
{
    // SetFields and SetTrack belong to TLASReaderVn, so another kind of reader is refused before a
    // statement is prepared.
    auto* las = dynamic_cast<TLASReaderVn*>(&reader);
    if (!las) throw EImportException("Saving " + TableName + " from this reader is not built yet");
    if (!fCmd || !fCmd->Prepared()) PrepareQuery(TInputBlock());
    // The line count is just a starting size with a minimum of 10; AddRow enlarges the arrays when
    // more rows come.
    fCmd->Params().SetArraySize(std::max(reader.LineCount(), 10));
    fInsCnt = 0;
    const std::string title = reader.BlockTitle();
    Devavu_Say("Saving " + title + " data...");
    int taken = 0;
    for (;;) {
        bool more = false;
        try {
            more = reader.NextLine();
        } catch (const std::exception& e) {
            // A record the reader cannot read refuses the block: no partial block is saved.
            Report_Import_Error("Error saving " + title, "", false,
                                std::string(e.what()) + "\r\n" + std::to_string(taken) +
                                    " records read, the block is not saved.");
            // Drops the rows collected so far. No delete is undone here: one made by AddRow for a
            // cleared key has already run.
            fInsCnt = 0;
            return;
        }
        // An abort differs from a read failure: it leaves the loop, and the records collected
        // before it are still executed.
        if (!more || Aborted()) break;
        ++taken;
        try {
            Save_Record(*las);
        } catch (const std::exception& e) {
            // A record that was read but cannot be turned into a row is reported alone, and
            // reading continues with the next.
            Report_Import_Error("Error saving " + title, "", false, e.what());
        }
    }
    Execute_Rows("");
}

// ---------------------------------------------------------------- TvnTable

TvnTable::TvnTable(const std::string& aTableName, TTableList* aTableList, TvnTableType Kind)
    : TvnTableCustom(aTableName, aTableList)
{
    CanAddFields = true;
    // Has to be set before the fields are made, because AddField chooses the class of a key field
    // by it.
    fTblType = Kind;
    std::vector<TDict_Field_Def> defs;
    if (!fTableList || !Read_Dictionary_Fields(fTableList->Dict(), aTableName, Caption, defs))
        throw EImportException("Table name \"" + aTableName + "\" was not found in the Data Dictionary");
    for (const TDict_Field_Def& d : defs) {
        // A repeated field name keeps its first definition, and computed columns are never import
        // fields.
        if (FindField(d.FieldName) || d.Computed) continue;
        if (!d.ForeignKey) {
            // A field that cannot be edited is still taken when the column is required, since an
            // insert without it would lack a value, or when it is Color.
            if (d.Editable || d.FieldName == "Color" || d.Required) AddField(d);
            continue;
        }
        TvnFieldCustom& f = AddField(d);
        // The cast relies on AddField returning a kind of TvnFkField for each foreign key, in both
        // of its key branches.
        auto& fk = static_cast<TvnFkField&>(f);
        if (fTblType == vntProjTable) {
            // The table is its own key table (it is being made: only its address is kept; the
            // lookup target takes the result name itself).
            fk.FkTable = static_cast<TvnFkTable*>(this);
            continue;
        }
        // Makes the referenced table if it is not listed yet, which places it before this one. A
        // target that is no TvnFkTable, such as a track table, gives null, and the field then has
        // no key table.
        auto* table = dynamic_cast<TvnFkTable*>(&fTableList->AddTable(fk.FkTableName, vntFkTable));
        fk.FkTable = table;
        // Tells the key table which column holds the names; without it LoadKeys returns with
        // nothing loaded.
        if (table) table->ResultFieldname = fk.FkResultName;
        if (Same_Text(fk.FkTableName, "Location")) fk.Caption = "Borehole Name";
    }
}

TvnFieldCustom& TvnTable::AddField(const TDict_Field_Def& Def)
{
    std::unique_ptr<TvnFieldCustom> f;
    // The key tests come first, so a foreign key is never taken for a depth, order or other
    // special field because of its name.
    if (Def.ForeignKey && fTblType == vntProjTable) {
        auto key = std::make_unique<TvnProjectTablesIdField>();
        key->Caption = Def.FkResultDesc.empty() ? key->Caption : Def.FkResultDesc;
        f = std::move(key);
        fTableList->SpecialFieldCases["TableName"] = "ProjectTablesId";
    } else if (Def.ForeignKey) {
        f = std::make_unique<TvnFkField>(Def);
        // Lets a column titled with this table's name map to its key field. With several foreign
        // keys the one added last wins. Symbol is left out, which keeps the built-in synonym for
        // it in place.
        if (!Same_Text(TableName, "Symbol")) fTableList->SpecialFieldCases[TableName] = Def.FieldName;
    } else if (Starts_With_Text(Def.FieldName, "Depth")) {
        f = std::make_unique<TvnDepthField>(Def);
    } else if (Same_Text(Def.FieldName, "Inclination") && Same_Text(TableName, "Orientation")) {
        auto inc = std::make_unique<TvnInclineField>(Def);
        // Both conventions start equal to the list's, so no difference exists until one of them is
        // changed.
        inc->CurInclin = inc->NewInclin = fTableList->CurInclin;
        f = std::move(inc);
    } else if (Same_Text(Def.FieldName, "Filename") && Same_Text(TableName, "Bitmap")) {
        f = std::make_unique<TvnFilenameField>(Def);
    } else if (Def.FieldName == "SortOrder" || Def.FieldName == "GValue") {
        f = std::make_unique<TvnOrderField>(Def);
        // Remembered for TvnFkTable::InsertKey, which numbers a new entry in this column.
        OrderFieldname = Def.FieldName;
    } else {
        f = std::make_unique<TvnField>(Def);
    }
    f->fTable = this;
    FieldList.push_back(std::move(f));
    return *FieldList.back();
}

void TvnTable::AddFieldToTab(const TvnFieldCustom& fld)
{
    TdmDict& dict = fTableList->Dict();
    const bool location = Same_Text(TableName, "Location");
    dict.PositionCdTabSheet(TableName);
    if (!dict.cdTabColumn.Active()) dict.cdTabColumn.Open();
    const TVariant tab = dict.cdTabSheet.FieldByName("TabId").Value();
    // Starting at -1 gives the first column of an empty sheet the index 0; existing indexes 0, 1
    // and 4 lead to 5.
    int highest = -1;
    for (dict.cdTabColumn.First(); !dict.cdTabColumn.Eof(); dict.cdTabColumn.Next()) {
        if (!dict.cdTabColumn.FieldByName("TabId").Value().SameValue(tab)) continue;
        // On Location just the columns under "Optional" count, because the new column is put under
        // that caption too.
        if (location && !Same_Text(dict.cdTabColumn.FieldByName("Caption").AsString(), "Optional")) continue;
        highest = std::max(highest, dict.cdTabColumn.FieldByName("ColIndex").AsInteger());
    }
    dict.InsertTabColumn(highest + 1, -1, fld.FieldName, location ? "Optional" : fld.Caption, true);
}

std::unique_ptr<TFDCommand> TvnTable::Make_Insert() const
{
    std::string columns, values;
    std::vector<const TvnFieldCustom*> bound;
    for (const auto& f : FieldList) {
        // The primary key is left to the database. Required and order fields get a column even
        // when unmapped, so AddRow has to give them a value from their default or from the field
        // itself.
        if (f->Pk || !(f->Included() || f->Required || Is_Order_Field(*f))) continue;
        if (!bound.empty()) {
            columns += ", ";
            values += ", ";
        }
        columns += Id_Macro(f->FieldName);
        values += ":" + f->FieldName;
        bound.push_back(f.get());
    }
    auto cmd = std::make_unique<TFDCommand>(&fTableList->Connection());
    cmd->SetCommandText("INSERT INTO " + Id_Macro(TableName) + " (" + columns + ") VALUES (" + values + ")  ");
    for (const TvnFieldCustom* f : bound) {
        TFDParam& p = cmd->ParamByName(f->FieldName);
        // Types are set before Prepare, so the statement is prepared with the kinds of values
        // AddRow will bind.
        p.DataType = Import_Param_Type(f->FieldType);
        p.ParamType = ptInput;
        p.Size = 0;
    }
    cmd->Prepare();
    return cmd;
}

void TvnTable::PrepareQuery(const TInputBlock&)
{
    qry = Make_Insert();
    // qry owns the command and fCmd merely points to it, so the two have to change together.
    fCmd = qry.get();
}

void TvnTable::ClearTable(int BhId, int)
{
    // DatabaseError raises, so no delete is ever built with a missing borehole id.
    if (BhId <= 0) DatabaseError("Borehole ID was not set for " + TableName);
    // Each borehole is cleared once per table object. With lines in the order 5, 7, 5 the second 5
    // deletes nothing, and a later block for borehole 5 does not remove what an earlier one
    // stored. Without the replace flag nothing is deleted or recorded.
    if (!GetClearExisting() || !fClearedBoreholes.insert(BhId).second) return;
    fTableList->Connection().ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} = " + std::to_string(BhId));
}

// ---------------------------------------------------------------- TvnFkTable

TvnFkTable::TvnFkTable(const std::string& aTableName, TTableList* aTableList, TvnTableType Kind)
    : TvnTable(aTableName, aTableList, Kind)
{
}

std::string TvnFkTable::Primary_Key_Name() const
{
    for (const auto& f : FieldList)
        if (f->Pk) return f->FieldName;
    return {};
}

void TvnFkTable::LoadKeys(bool clear)
{
    if (clear) {
        // The remembered entry is an iterator into KeyLst and has to be dropped before the map is
        // cleared.
        Forget_Last_Key();
        KeyLst.clear();
    }
    // Without clear, names already loaded are kept and the database is not asked again.
    if (!KeyLst.empty()) return;
    const std::string pk = Primary_Key_Name();
    if (pk.empty() || ResultFieldname.empty()) return;
    std::unique_ptr<TDataSet> rows;
    fTableList->Connection().ExecSQL("SELECT " + Id_Macro(ResultFieldname) + ", " + Id_Macro(pk) + " FROM " + Id_Macro(TableName) +
                                         " ORDER BY " + Id_Macro(ResultFieldname),
                                     rows);
    for (rows->First(); !rows->Eof(); rows->Next())
        KeyLst[rows->Fields()[0].AsString()] = rows->Fields()[1].AsInteger();
}

int TvnFkTable::LookupKey(const std::string& name)
{
    const std::string pk = Primary_Key_Name();
    if (pk.empty()) return -1;
    const TVariant v = fTableList->Connection().ExecSQLScalar(
        "SELECT " + Id_Macro(pk) + " FROM " + Id_Macro(TableName) + " WHERE " + Id_Macro(ResultFieldname) + " = :Name", {TVariant(name)});
    // -1 means that no row has this name, or that the table has no primary key to ask for.
    return v.IsNull() ? -1 : v.AsInteger();
}

void TvnFkTable::InsertKey(const std::string& name)
{
    try {
        // A new type takes the next sort order after the highest stored one.
        if (!OrderFieldname.empty())
            fTableList->Connection().ExecSQL("INSERT INTO " + Id_Macro(TableName) + " (" + Id_Macro(ResultFieldname) + ", " +
                                                 Id_Macro(OrderFieldname) + ") VALUES (:Name, :Sort)",
                                             {TVariant(name), TVariant(GetSortOrder())});
        else
            fTableList->Connection().ExecSQL(
                "INSERT INTO " + Id_Macro(TableName) + " (" + Id_Macro(ResultFieldname) + ") VALUES (:Name)", {TVariant(name)});
    } catch (const std::exception& e) {
        // A UNIQUE failure is taken to mean that the name is already stored: the cache is reloaded
        // and the caller looks the id up. Other failures are passed on.
        if (Find_Text(e.what(), "UNIQUE") == std::string::npos) throw;
        LoadKeys(true);
    }
}

TvnFkTable::TKeys::iterator TvnFkTable::Find_Key(const std::string& aName)
{
    // Repeated requests for one name skip the map search. The remembered iterator holds only while
    // its entry exists, so code that clears KeyLst has to call Forget_Last_Key.
    if (fLastKeyValid && fLastKey->first == aName) return fLastKey;
    const auto it = KeyLst.find(aName);
    fLastKeyValid = it != KeyLst.end();
    if (fLastKeyValid) fLastKey = it;
    return it;
}

int TvnFkTable::GetFkId(const std::string& aName)
{
    if (aName.empty()) return -1;
    if (KeyLst.empty()) LoadKeys(false);
    auto it = Find_Key(aName);
    // An id of 0 or below does not count as known: 0 is the mark AddRow leaves for a row not yet
    // executed, and -1 a failed lookup.
    if (it != KeyLst.end() && it->second > 0) return it->second;
    InsertKey(aName);
    // A new name is inserted and its id read back: if the database gives it 12, 12 is cached and
    // the next call returns it without a query. The iterator from above is not used past
    // InsertKey, which may have reloaded the map.
    const int id = LookupKey(aName);
    KeyLst[aName] = id;
    return id;
}

void TvnFkTable::AddRow()
{
    TvnFieldCustom* name = FindField(ResultFieldname);
    const std::string key = name ? name->Value() : std::string();
    // A name already stored or already added in this block is left as it is; the line neither
    // updates it nor adds a second row.
    if (!key.empty() && KeyLst.count(key)) return;
    TvnTable::AddRow();
    // The id is unknown until the rows are executed, so 0 holds the place. It is entered after the
    // base call, so a row refused with an exception does not block a later line of the same name.
    if (!key.empty()) KeyLst[key] = 0;
}

void TvnFkTable::CheckKeys()
{
    if (KeyLst.empty()) return LoadKeys(false);
    if (TvnFieldCustom* f = FindField(ResultFieldname)) {
        // With the cache filled, just the current name is looked up and entered, which avoids
        // reading the whole table again.
        const int id = LookupKey(f->Value());
        if (id >= 0) KeyLst[f->Value()] = id;
    }
}

double TvnFkTable::GetMaxValue(const std::string& fieldName)
{
    const TVariant v =
        fTableList->Connection().ExecSQLScalar("SELECT MAX(" + Id_Macro(fieldName) + ") FROM " + Id_Macro(TableName));
    // MAX is null for a table without rows; 0 then makes the first sort order 1.
    return v.IsNull() ? 0.0 : v.AsFloat();
}

double TvnFkTable::GetSortOrder()
{
    // A negative value means the highest order has not been read yet. It is read once and then
    // counted on in memory: a stored maximum of 7 gives 8, then 9.
    if (fSortOrder < 0) fSortOrder = OrderFieldname.empty() ? 0.0 : GetMaxValue(OrderFieldname);
    fSortOrder += 1;
    return fSortOrder;
}

void TvnFkTable::SaveBlock(const TInputBlock& Block)
{
    // The first reload lets AddRow recognise names already stored. The second replaces the zeros
    // AddRow left with real ids and drops names whose rows failed to be stored.
    LoadKeys(true);
    TvnTable::SaveBlock(Block);
    LoadKeys(true);
}

void TvnFkTable::SaveFields(TriZazizoReader& reader)
{
    // Reloaded before and after for the same reasons as in SaveBlock.
    LoadKeys(true);
    TvnTable::SaveFields(reader);
    LoadKeys(true);
}

// ---------------------------------------------------------------- TvnTrackTable

TvnTrackTable::TvnTrackTable(const std::string& aTableName, TTableList* aTableList) : TvnTable(aTableName, aTableList)
{
    // Set once the base constructor has built the fields, so it has no influence on the field
    // classes AddField chose.
    fTblType = vntFkTable;
    fTrackType = TableToDataTrackType(aTableName);
}

std::string TvnTrackTable::TrackTypeName() const
{
    static const char* const names[] = {"Unknown", "Interval", "IText", "Point", "PText", "TmInterval", "TText"};
    // The track type is the index, so the names have to stay in the order of its values. They also
    // form the key column: "Interval" gives "IntervalTypeId".
    return names[fTrackType];
}

// Borehole and track are both followed, so a change of either raises NeedToClear, and both carry
// down over empty cells.
void TvnTrackTable::SetFkCtrlBrk(TvnFieldCustom& aField) { Register_Key(aField); }

void TvnTrackTable::Save_Record(TLASReaderVn& reader)
{
    std::string track;
    bool canInsert = false;
    // One record can give a row for each track. SetTrack is called until it returns false, and a
    // track it marks as not insertable is passed over without ending the loop.
    while (reader.SetTrack(*this, track, canInsert))
        if (canInsert) AddRow();
}

void TvnTrackTable::ClearForKey()
{
    if (!CtrlBrk) return;
    const int b = CtrlBrk->Find("BhId");
    const int t = CtrlBrk->Find(TrackTypeName() + "TypeId");
    // Both keys have to be registered and the borehole resolved. Until then NeedToClear stays set
    // and the next row tries again.
    if (b < 0 || t < 0 || CtrlBrk->Keys[static_cast<std::size_t>(b)].KeyId <= 0) return;
    ClearTable(CtrlBrk->Keys[static_cast<std::size_t>(b)].KeyId, CtrlBrk->Keys[static_cast<std::size_t>(t)].KeyId);
    NeedToClear = false;
}

void TvnTrackTable::ClearTable(int BhId, int TrackId)
{
    if (BhId <= 0 || TrackId <= 0) DatabaseError("Borehole or Track ID was not set for " + TableName);
    // Pairs are remembered, not boreholes alone: borehole 5 with track 3 and borehole 5 with track
    // 4 are cleared separately, once each, and tracks absent from the input keep their rows.
    if (!GetClearExisting() || !fClearedPairs.insert({BhId, TrackId}).second) return;
    fTableList->Connection().ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} = " + std::to_string(BhId) +
                                     " and " + Id_Macro(TrackTypeName() + "TypeId") + " = " + std::to_string(TrackId));
}
