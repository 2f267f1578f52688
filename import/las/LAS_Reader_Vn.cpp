/*
 * Fills the fields of import tables from the reader's current DataLine. PrepBoreholeData and
 * SetBoreholeData build that line from single values and point each field's InputFieldNo at its
 * item, so they must run before SetFields copies the items into the table. SetTrack instead turns
 * one record into several rows, one curve per call. Header values mapped to comments gather in
 * Other, which SetComments joins into one text.
 */
#include "import/las/LAS_Reader_Vn.h"

#include "core/TextHelpers.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Tables.h"

#include <cmath>

namespace {

// The tolerance absorbs rounding in null markers: -999.25004 matches -999.25, while -999.2 does
// not.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-4; }

bool Is_Fk_Field(const TvnFieldCustom& f) { return dynamic_cast<const TvnFkField*>(&f) != nullptr; }

// A borehole key that names no borehole: null, or an id of 0 or less.
bool Unresolved(TvnFieldCustom& f) { return f.IsNull() || f.AsInteger() <= 0; }

[[noreturn]] void Programming_Error(const std::string& what) { throw EImportException("LAS import: " + what); }

}  // namespace

// False means the record is to be skipped; fields handled before that point keep their new values.
bool TLASReaderVn::SetFields(TvnTableCustom& tbl)
{
    // With an interval of 10, line counts 1, 11 and 21 pass.
    if (ODecimateInterval > 1 && (LineCntr() - 1) % ODecimateInterval != 0) return false;
    for (auto& f : tbl.FieldList) {
        // Resetting to the default first keeps the previous record's value out of a field that no
        // column feeds.
        if (!Is_Fk_Field(*f) && !f->Pk) f->SetValue(f->Default);
        if (f->Included() && DataLine && f->InputFieldNo < static_cast<int>(DataLine->size()))
            f->SetValue((*DataLine)[static_cast<std::size_t>(f->InputFieldNo)]->AsString());
        if (ConvertNullVals && Near(f->AsFloat(), NullVal)) {
            if (Near(NullConversion, NullVal)) f->SetValue("");
            else f->SetAsFloat(NullConversion);
        }
        // Runs after the column copy, so the well name wins over a mapped column.
        if (f->Fk && Same_Text(f->FieldName, "BhId")) f->SetValue(WellName);
        if (f->Fk) {
            if (Unresolved(*f)) return false;
            tbl.SetFkCtrlBrk(*f);
        }
    }
    return true;
}

// Track is the cursor within a record: the caller passes it empty for a new record, then hands it
// back unchanged until false comes back. With columns Depth, GR and RHOB, the calls yield GR, then
// RHOB, then false.
bool TLASReaderVn::SetTrack(TvnTableCustom& tbl, std::string& Track, bool& CanInsert)
{
    if (!dynamic_cast<TvnTrackTable*>(&tbl)) Programming_Error(tbl.TableName + " is no curve table");
    if (DecimateInterval > 1 && (LineCntr() - 1) % DecimateInterval != 0) return false;
    if (!DataLine) return false;
    // Fields shared by all curves of the record are set only on its first call, and the depth
    // filter is tested there too. Depths equal to FilterMin or FilterMax are kept.
    if (Track.empty())
        for (auto& f : tbl.FieldList) {
            if (!Is_Fk_Field(*f) && !f->Pk) f->SetValue(f->Default);
            if (f->Included() && f->InputFieldNo < static_cast<int>(DataLine->size())) {
                f->SetValue((*DataLine)[static_cast<std::size_t>(f->InputFieldNo)]->AsString());
                if (FilterDepths && dynamic_cast<TvnDepthField*>(f.get()) && (f->AsFloat() < FilterMin || f->AsFloat() > FilterMax))
                    return false;
            }
            if (f->Fk && Same_Text(f->FieldName, "BhId")) {
                f->SetValue(WellName);
                if (Unresolved(*f)) return false;
                tbl.SetFkCtrlBrk(*f);
            }
        }
    TvnFieldCustom* type = nullptr;
    for (auto& f : tbl.FieldList)
        if (f->Fk && Find_Text(f->FieldName, "TypeId") != std::string::npos) {
            type = f.get();
            break;
        }
    TvnFieldCustom* value = tbl.FindField("Value");
    if (!type || !value) Programming_Error(tbl.TableName + " has no curve type or value column");
    CanInsert = true;
    std::size_t i = 0;
    if (!Track.empty()) {
        while (i < DataLine->size() && !Same_Text((*DataLine)[i]->Column, Track)) ++i;
        // Steps past the curve delivered last; a name that is not found ends beyond the last item,
        // so the call returns false.
        ++i;
    }
    for (; i < DataLine->size(); ++i) {
        const TLASDataItem& item = *(*DataLine)[i];
        if (item.Column.empty() || Starts_With_Text(item.Column, "Depth")) continue;
        Track = item.Column;
        type->SetValue(Track);
        // The curve's type is a key of the control break, so replace mode clears that curve.
        if (!Unresolved(*type)) tbl.SetFkCtrlBrk(*type);
        value->SetValue(item.AsString());
        if (ConvertNullVals && Near(value->AsFloat(), NullVal)) {
            // A null with no replacement value still returns true, so the caller goes on to the
            // next curve and only this row is left out.
            if (Near(NullConversion, NullVal)) CanInsert = false;
            else value->SetAsFloat(NullConversion);
        }
        return true;
    }
    return false;
}

bool TLASReaderVn::SetComments(TvnTableCustom& tbl)
{
    if (!dynamic_cast<TvnComments*>(&tbl)) Programming_Error(tbl.TableName + " is no comments table");
    if (TvnFieldCustom* bh = tbl.FindField("BhId")) bh->SetValue(WellName);
    TvnFieldCustom* comments = tbl.FindField("Comments");
    if (!comments) return false;
    std::string text;
    if (Other)
        for (const std::string& l : *Other) text += l + "\r\n";
    comments->SetAsString(text);
    return true;
}

void TLASReaderVn::PrepBoreholeData(TvnTableCustom& LocTbl, const std::vector<TLasCol>& Cols)
{
    if (!DataLine) DataLine = std::make_unique<std::vector<std::unique_ptr<TLASDataItem>>>();
    for (const TLasCol& c : Cols) {
        // Value[0] is read below, so an included variable must hold at least one value.
        if (!c.Include || c.FieldName.empty() || !c.LVar) continue;
        if (Same_Text(c.FieldName, "Comments")) {
            // Desc "Company" with Name "COMP" gives "Company [COMP]".
            const std::string label = c.LVar->Desc.empty() ? c.LVar->Name : c.LVar->Desc + " [" + c.LVar->Name + "]";
            if (!Other) Other = std::make_unique<std::vector<std::string>>();
            Other->push_back(Pad_With_Dots(label, 30) + c.LVar->Value[0] + " " + c.LVar->Units);
            continue;
        }
        TvnFieldCustom* f = Same_Text(c.FieldName, "Longitude") ? &LocTbl.FieldByName("dd_lon")
                            : Same_Text(c.FieldName, "Latitude") ? &LocTbl.FieldByName("dd_lat")
                                                                 : LocTbl.FieldByCaption(c.FieldName);
        if (!f) continue;
        std::unique_ptr<TLASDataItem> item = New_LAS_Item(c.LVar->FormatType, this);
        // An unknown format has no item class, so its value is kept as text.
        if (!item) item = New_LAS_Item(lasString, this);
        item->SetAsString(c.LVar->Value[0]);
        // The size before the push is the new item's index.
        f->InputFieldNo = static_cast<std::int32_t>(DataLine->size());
        DataLine->push_back(std::move(item));
    }
}

// Overwrites the item the field already points to, which keeps its type, or else appends a new one
// of the given format.
void TLASReaderVn::SetBoreholeData(TvnTableCustom& LocTbl, const std::string& FieldName, const std::string& Value, TLASFormat fmt)
{
    TvnFieldCustom* f = LocTbl.FindField(FieldName);
    if (!f) Programming_Error("Location has no field " + FieldName);
    // Thousands separators go before conversion: "1,234.5" becomes "1234.5".
    const std::string text = fmt == lasFloat ? Replace_All(Value, ",", "") : Value;
    if (!DataLine) DataLine = std::make_unique<std::vector<std::unique_ptr<TLASDataItem>>>();
    if (f->Included() && f->InputFieldNo < static_cast<int>(DataLine->size())) {
        (*DataLine)[static_cast<std::size_t>(f->InputFieldNo)]->SetAsString(text);
        return;
    }
    std::unique_ptr<TLASDataItem> item = New_LAS_Item(fmt, this);
    if (!item) item = New_LAS_Item(lasString, this);
    item->SetAsString(text);
    f->InputFieldNo = static_cast<std::int32_t>(DataLine->size());
    DataLine->push_back(std::move(item));
}
