/*
 * Writes borehole collars to the Location table one record at a time and turns borehole names into
 * ids for rows of other tables. SaveBlock and SaveFields first call Decide_Conversion, which also
 * loads the name map, and then take the records in turn. AddRow converts and scales the collar,
 * settles what to do with a name already in the map, and runs the command that SetInserting chose.
 * The map KeyLst is shared state: the skip marks and new ids AddRow leaves there decide what
 * GetFkId answers afterwards, so collars have to be saved before the rows that refer to them.
 */
#include "import/tabular/Import_Location.h"

#include "core/Cancellation.h"
#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"
#include "database/Borehole_Records.h"
#include "import/las/LAS_Reader_Vn.h"
#include "import/tabular/Import_Report.h"
#include "settings/Devavu.h"
#include "platform/SQLPreprocessor.h"

#include <array>

namespace {

// Both columns are offered, whichever of them is new.
bool Add_Api_Columns(TTableList* List)
{
    if (!List) return false;
    const bool api = List->Dict().Add_API_Field();
    const bool uwi = List->Dict().Add_UWI_Field();
    return api || uwi;
}

}  // namespace

// The dictionary columns are added while the argument of the delegated constructor is evaluated,
// so they are in the dictionary before the base class is constructed.
TvnLocTable::TvnLocTable(const std::string& aTableName, TTableList* aTableList, bool AddApiFields)
    : TvnLocTable(aTableName, aTableList, TApi_Columns{AddApiFields && Add_Api_Columns(aTableList)})
{
}

TvnLocTable::TvnLocTable(const std::string& aTableName, TTableList* aTableList, TApi_Columns Api)
    : TvnFkTable(aTableName, aTableList)
{
    fTblType = vntLocTable;
    ResultFieldname = "Name";
    SetFieldAdded(Api.Added);
}

TvnLocTable::~TvnLocTable()
{
    // Only a target that reached a PLSS line holds the land base; releasing without a hold of its
    // own would upset the count.
    if (fHoldsLandBase) Release_Land_Grid(Shared_Converter().PLS);
}

int TvnLocTable::GetFkId(const std::string& aName)
{
    if (aName.empty()) return -1;
    if (KeyLst.empty()) LoadKeys(false);
    auto it = Find_Key(aName);
    // A skipped borehole is stored as -1 but answered as 0, because -1 is the answer for an empty
    // name.
    if (it != KeyLst.end()) return it->second == -1 ? 0 : it->second;
    if (!AddBHAsNeeded) return 0;
    fTableList->Connection().ExecSQL("INSERT INTO {id Location} ({id Name}, {id Enabled}, {id Easting}, {id Northing}, "
                                     "{id Elevation}, {id TotalDepth} )VALUES (:Name, {l False}, 0.0, 0.0, 0.0, 0.0)",
                                     {TVariant(aName)});
    // The INSERT gives no id back, so it is looked up by name. Storing it in the map keeps the
    // next row with the same name from inserting the borehole again.
    const int id = LookupKey(aName);
    KeyLst[aName] = id;
    return id;
}

void TvnLocTable::SetInserting(bool inserting)
{
    fInserting = inserting;
    if (inserting) {
        if (!qInsert) qInsert = Make_Insert();
        fCmd = qInsert.get();
        return;
    }
    if (!qUpdate) {
        std::string list;
        std::vector<const TvnFieldCustom*> bound;
        for (const auto& f : FieldList) {
            // The key belongs in the WHERE clause, and leaving out unmapped columns lets an update
            // keep their stored values. The list is built once, so the mapping has to be final
            // before the first update.
            if (f->Pk || !f->Included()) continue;
            list += (list.empty() ? "" : ", ") + Id_Macro(f->FieldName) + " = :" + f->FieldName;
            bound.push_back(f.get());
        }
        qUpdate = std::make_unique<TFDCommand>(&fTableList->Connection());
        qUpdate->SetCommandText("UPDATE " + Id_Macro(TableName) + " SET " + list + " ,{id NeedXYZCalc} = {l True} \nWHERE " +
                                Id_Macro(Primary_Key_Name()) + " = :pk ");
        for (const TvnFieldCustom* f : bound) qUpdate->ParamByName(f->FieldName).DataType = Import_Param_Type(f->FieldType);
        qUpdate->ParamByName("pk").DataType = TFieldType::ftInteger;
        qUpdate->Prepare();
    }
    fCmd = qUpdate.get();
}

void TvnLocTable::Decide_Conversion()
{
    TvnFieldCustom* e = FindField("Easting");
    TvnFieldCustom* n = FindField("Northing");
    const TCoordinateConverter& c = *Global_Coordinate_Converter;
    // A land-survey location places the collar by itself: Easting and Northing need no columns.
    const bool placed = c.InDat.XY_Units == XY_PLS || (e && n && e->Included() && n->Included());
    // Conversion needs both fields, a source for the position and two differing systems. With
    // equal systems the values go through as read and the system's own columns are not filled.
    ConvertCoords = e && n && placed && !(c.InDat == c.OutDat);
    // AddRow searches KeyLst directly without loading it, so it must be filled before the first
    // record.
    if (KeyLst.empty()) LoadKeys(false);
}

void TvnLocTable::SaveFields(TriZazizoReader& reader)
{
    auto* las = dynamic_cast<TLASReaderVn*>(&reader);
    if (!las) throw EImportException("Saving Location from this reader is not built yet");
    Decide_Conversion();
    Devavu_Say("Saving " + reader.BlockTitle() + " data...");
    // The try block is the loop body: a record that fails is reported and the next one is read,
    // while an exception from NextLine itself ends the loop.
    while (reader.NextLine()) try {
            if (las->SetFields(*this)) AddRow();
        } catch (const std::exception& ex) {
            Report_Import_Error("Error saving " + reader.BlockTitle(), "", false, ex.what());
        }
}

void TvnLocTable::SaveBlock(const TInputBlock& Block)
{
    Decide_Conversion();
    Devavu_Say("Saving " + Caption + " data...");
    // An abort is noticed between lines, so a line already started is finished. ErrorLine counts
    // from 1 within the block.
    for (int i = 0; i < Block.LineCount() && !Poll_Global_Abort(); ++i) {
        const std::vector<std::string>& line = Block.Lines[static_cast<std::size_t>(i)];
        ErrorLine = i + 1;
        Save_Line(line);
    }
}

// Copies the collar as read into the columns of its own system, then replaces Easting and Northing
// with the converted values; the reverse order would lose the input. For UTM metres, an Easting of
// 500000 goes to utm_x with utm_unit "1", and the zone and datum come from the converter's
// settings. Runs before SetInserting, because it can change which fields count as mapped.
void TvnLocTable::Fill_Coordinates(const std::string& Name)
{
    TvnFieldCustom& e = FieldByName("Easting");
    TvnFieldCustom& n = FieldByName("Northing");
    const TUnitz& in = Global_Coordinate_Converter->InDat;
    auto put = [&](const char* name, const std::string& value, int column) {
        if (TvnFieldCustom* f = FindField(name)) {
            f->SetValue(value);
            // Taking over the source's column number makes the field count as included, which the
            // UPDATE requires. A column of -1 leaves the mapping as it was.
            if (column >= 0) f->InputFieldNo = column;
        }
    };
    auto xy = [&](const char* x, const char* y) {
        put(x, e.Value(), e.InputFieldNo);
        put(y, n.Value(), n.InputFieldNo);
    };
    const bool metres = in.XY_Units == XY_SPC_Meters || in.XY_Units == XY_UTM_Meters || in.XY_Units == XY_LCS_Meters;
    const std::string unit = metres ? "1" : "0";
    switch (in.XY_Units) {
    case XY_PLS: Set_PLSS_Location(); break;
    case XY_DD: xy("dd_lon", "dd_lat"); break;
    case XY_SPC_Feet:
    case XY_SPC_Meters:
        xy("spc_x", "spc_y");
        put("spc_unit", unit, -1);
        put("spc_zone", std::to_string(in.SPC_Zone), -1);
        break;
    case XY_UTM_Feet:
    case XY_UTM_Meters:
        xy("utm_x", "utm_y");
        put("utm_unit", unit, -1);
        put("utm_zone", std::to_string(in.UTM_Zone), -1);
        put("utm_datum", std::to_string(in.DatumIdx), -1);
        break;
    case XY_LCS_Feet:
    case XY_LCS_Meters:
        xy("lcs_x", "lcs_y");
        put("lcs_unit", unit, -1);
        break;
    default: break;
    }
    TCoordinateConverter& c = *Global_Coordinate_Converter;
    c.X = e.AsFloat();
    c.Y = n.AsFloat();
    std::string message;
    // A failed conversion is a warning, not a line error: Easting and Northing keep their values
    // and the row goes on.
    if (c.Process(message)) {
        e.SetAsFloat(c.X);
        n.SetAsFloat(c.Y);
    } else {
        Report_Reader_Error(esWarning, "Conversion error for " + Name, message);
    }
}

void TvnLocTable::Set_PLSS_Location()
{
    static const char* const names[] = {"pls_meridian", "pls_range", "pls_township", "pls_section"};
    // The converter takes the values by position: meridian, range, township, section, description.
    // The last stays empty when Location has no such field.
    std::array<std::string, 5> values;
    for (std::size_t i = 0; i < 4; ++i) {
        TvnFieldCustom* f = FindField(names[i]);
        if (!f)
            throw EImportException(std::string("To import PLSS data, the field \"") + names[i] +
                                   "\" must be mapped to a field in your data.");
        values[i] = f->Value();
    }
    // The master Location has no description column; a section places the collar without it.
    if (TvnFieldCustom* d = FindField("pls_description")) values[4] = d->Value();
    // One counted hold for the run, so that the land base is opened once.
    if (!fHoldsLandBase) {
        Acquire_Land_Grid(Shared_Converter().PLS, true);
        fHoldsLandBase = true;
    }
    Shared_Converter().SetQuillValues(values);
}

void TvnLocTable::Scale_Depths()
{
    const double m = fTableList->DepthMultiplier;
    // A multiplier of 1 also skips the rounding, so the values keep all their digits. Otherwise
    // 101 with a multiplier of 0.3048 and DecPlcs of -2 becomes 30.7848 and is stored as 30.78.
    if (m == 1.0) return;
    for (const char* name : {"Elevation", "CollarElevation", "TotalDepth"}) {
        TvnFieldCustom& f = FieldByName(name);
        if (f.Included() && !f.IsNull()) f.SetAsFloat(Round_Dec_Plcs(f.AsFloat() * m, fTableList->DecPlcs));
    }
}

void TvnLocTable::AddRow()
{
    TvnFieldCustom& nameField = FieldByName("Name");
    const std::string name = nameField.Value();
    // A batch run must not stop at a box: the missing name is a line error.
    if (Trim(name).empty()) throw EImportException("The borehole name is missing.");
    if (ConvertCoords) Fill_Coordinates(name);
    Scale_Depths();
    TOverWriteOption option = owoCreateNew;
    int id = 0;
    auto known = KeyLst.find(name);
    const bool exists = known != KeyLst.end();
    if (exists) {
        id = known->second;
        if (id == -1) return;  // skipped earlier in the run
        option = fTableList->DupDlg().ShowDupDlg(name);
    }
    std::string newName;
    if (exists) switch (option) {
        // The mark makes later lines of this borehole return early without a new question, and
        // GetFkId answers 0 for it.
        case owoSkip: KeyLst[name] = -1; return;
        case owoCreateNew:
            newName = fTableList->DupDlg().BhName;
            nameField.SetValue(newName);
            break;
        case owoReplace:
            // Replacing deletes the old borehole and its data, then takes the INSERT path, since
            // only owoUpdate sets updating.
            Delete_Borehole_Records(id, Borehole_Tab_Sheet_Tables(fTableList->Dict()), fTableList->Connection());
            break;
        default: break;
        }
    const bool updating = exists && option == owoUpdate;
    SetInserting(!updating);
    fInsCnt = 0;
    // One row per execution: the array has a single element, and SetInserting must already have
    // pointed fCmd at the right command.
    fCmd->Params().SetArraySize(1);
    TvnTableCustom::AddRow();
    if (updating) fCmd->ParamByName("pk").SetValues(0, TVariant(id));
    try {
        fCmd->Execute(1);
    } catch (const std::exception& ex) {
        Report_Import_Error(updating ? "Error Updating" : "Error Inserting", fCmd->SQLText(), false, ex.what());
        fRowRefused = true;
    }
    fInsCnt = 0;
    CheckKeys();
    if (exists && option == owoCreateNew && !newName.empty()) {
        // The old name now leads to the new borehole. If "BH-1" was 12 and the user made "BH-1a"
        // with id 57, "BH-1" becomes 57 and "BH-1a" leaves the map, so later rows for "BH-1" land
        // in the new borehole.
        KeyLst[name] = KeyLst[newName];
        Forget_Last_Key();
        KeyLst.erase(newName);
    }
}

int Borehole_Id_Of_Name(TFDConnection& Connection, const std::string& Name) { return Borehole_Id_By_Name(Name, Connection); }
