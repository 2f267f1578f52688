/*
 * Imports settings that are not rows of a table of their own: the project's dimensions, its units,
 * and the comment text of a borehole. The dimension and unit targets start their fields from the
 * open project, let ParseString overwrite the mapped ones, and let AddRow hand the result to
 * Project. The units target can also load the converter's input system, which has to happen before
 * coordinates are saved, because other targets compare that system with the project's. The
 * comments target gathers lines in memory and writes them as one text per borehole, when the
 * borehole changes or the target is destroyed.
 */
#include "import/tabular/Import_Pseudo.h"

#include "core/CoordinateConverter.h"
#include "import/las/LAS_Reader_Vn.h"
#include "core/TextHelpers.h"
#include "import/tabular/Import_Report.h"
#include "settings/Devavu.h"
#include "settings/DimSet.h"
#include "settings/ProjectData.h"

#include <algorithm>

namespace {

// Ties a unit field to the codes it accepts. Name finds the field, Label appears in the message
// for a refused entry, and a code outside Allowed is refused even if it is a valid unit of another
// kind.
struct TUnit_Rule {
    const char* Name;
    const char* Label;
    std::vector<TVN_Units> Allowed;
};

// XY_PLS is not in the list, so a units line that names land-survey input is refused.
const TUnit_Rule kCoordType{"CoordType", "Coordinate",
                            {XY_DD, XY_LCS_Feet, XY_LCS_Meters, XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet, XY_UTM_Meters, XY_Custom}};
const TUnit_Rule kZUnits{"ZUnits", "Linear Value",
                         {Linear_Centimeters, Linear_Degrees, Linear_Feet, Linear_Inches, Linear_Kilometers, Linear_Meters,
                          Linear_Miles, Linear_Yards}};
const TUnit_Rule kArea{"Area", "Area",
                       {Area_Acres, Area_Hectares, Area_Square_Feet, Area_Square_Kilometers, Area_Square_Meters,
                        Area_Square_Miles, Area_Square_Yards}};
const TUnit_Rule kVolume{"Volume", "Volume",
                         {Volume_Acre_Feet, Volume_Cubic_Feet, Volume_Cubic_Kilometers, Volume_Cubic_Meters,
                          Volume_Cubic_Miles, Volume_Cubic_Yards, Volume_Gallons, Volume_Liters}};
const TUnit_Rule kMass{"Mass", "Mass", {Mass_Kilograms, Mass_Long_Tons, Mass_Pounds, Mass_Short_Tons, Mass_Tonnes}};

// A line shorter than the mapping gives empty text for the missing columns. Call it only for an
// included field: an InputFieldNo of -1 would pass the size test and become a huge index.
std::string Entry(const std::vector<std::string>& st, const TvnFieldCustom& f)
{
    return f.InputFieldNo < static_cast<int>(st.size()) ? st[static_cast<std::size_t>(f.InputFieldNo)] : std::string();
}

// Written in the user's number format, because the fields read their text back in that locale.
std::string Float_Text(double v) { return Float_To_General_Text(v, User_Format); }

}  // namespace

// ---------------------------------------------------------------- TvnPseudoTable

TvnPseudoTable::TvnPseudoTable(const std::string& aTableName, TTableList* aTableList) : TvnTableCustom(aTableName, aTableList)
{
    fTblType = vntPseudo;
}

TvnFieldCustom& TvnPseudoTable::AddPseudoField(const std::string& Caption, const std::string& Name, TvnFieldType Type,
                                               const std::string& Value)
{
    auto f = std::make_unique<TvnFieldCustom>();
    f->fTable = this;
    f->Caption = Caption;
    f->FieldName = Name;
    f->FieldType = Type;
    f->Size = Type == TvnFieldType::lfString || Type == TvnFieldType::lfFmtString ? 255 : -1;
    f->Required = true;
    f->ClearMapping();
    f->SetAsString(Value);
    // The default is read back from the field rather than copied from Value, so it is the text the
    // field itself gives for it.
    f->Default = f->Value();
    FieldList.push_back(std::move(f));
    // The reference stays good while more fields are added, since FieldList holds pointers and
    // only those move when it grows.
    return *FieldList.back();
}

void TvnPseudoTable::SaveBlock(const TInputBlock& Block)
{
    Devavu_Say("Saving " + Caption + " data...");
    ErrorLine = 1;
    // The settings form a single record, so only the first line of the block is used and any
    // further lines are ignored.
    if (Block.LineCount() < 1) return;
    Save_Line(Block.Lines[0]);
}

// ---------------------------------------------------------------- TvnDimTable

namespace {
const char* const kAxes = "XYZ";
}  // namespace

TvnDimTable::TvnDimTable(const std::string& aTableName, TTableList* aTableList) : TvnPseudoTable(aTableName, aTableList)
{
    TDimSet defaults;
    // Without an open project the fields start from the values of a fresh TDimSet. The reference
    // is needed only inside the constructor, as each value is copied into a field as text.
    const TDimSet& d = Project ? static_cast<const TDimSet&>(*Project) : defaults;
    const TDim* dims[] = {&d.X, &d.Y, &d.Z};
    using enum TvnFieldType;
    for (int i = 0; i < 3; ++i) {
        // The axis letter builds the field names, such as "XMin" and "XNodes", which AddRow has to
        // spell the same way to find them.
        const std::string a(1, kAxes[i]);
        AddPseudoField(a + " Min", a + "Min", lfFloat, Float_Text(dims[i]->Min));
        AddPseudoField(a + " Max", a + "Max", lfFloat, Float_Text(dims[i]->Max));
        AddPseudoField(a + " Spacing", a + "Spacing", lfFloat, Float_Text(dims[i]->Spacing));
        AddPseudoField(a + " Nodes", a + "Nodes", lfInteger, std::to_string(dims[i]->Nodes));
    }
}

std::string TvnDimTable::GetWizardComment() const
{
    return "Determine how the input fields are mapped to Vantrel's " + TableName + ".";
}

bool TvnDimTable::ParseString(const std::vector<std::string>& st)
{
    if (IsBlankLine(st)) return false;
    // Unmapped fields are left alone and still hold the project's values from the constructor, so
    // a line giving only "XMin" changes nothing else.
    for (auto& f : FieldList)
        if (f->Included()) f->SetValue(Entry(st, *f));
    return true;
}

void TvnDimTable::AddRow()
{
    if (!Project) throw EImportException("Importing dimensions needs an open project");
    TDimSet& d = *Project;
    for (TDim* x : {&d.X, &d.Y}) {
        const std::string a(1, x->Direction());
        ReadFloat(x->Min, a + "Min");
        ReadFloat(x->Max, a + "Max");
        ReadFloat(x->Spacing, a + "Spacing");
        ReadInteger(x->Nodes, a + "Nodes");
    }
    // Z is read through ReadDepth instead of ReadFloat and takes no part in the coordinate
    // conversion below.
    ReadDepth(d.Z.Min, "ZMin");
    ReadDepth(d.Z.Max, "ZMax");
    ReadDepth(d.Z.Spacing, "ZSpacing");
    ReadInteger(d.Z.Nodes, "ZNodes");
    TCoordinateConverter& c = *Global_Coordinate_Converter;
    if (!(c.InDat == c.OutDat)) {
        // Without a table list there is no decimal position to follow, so converted corners are
        // rounded to hundredths.
        const int places = fTableList ? fTableList->DecPlcs : -2;
        // Converts X and Y as a pair, because the result of one can depend on the other; all four
        // limits must have been read by now. A corner that fails keeps its values and gives a
        // warning, and the other corner is still tried.
        auto corner = [&](double& x, double& y, const char* which) {
            c.X = x;
            c.Y = y;
            std::string message;
            if (c.Process(message)) {
                x = Round_Dec_Plcs(c.X, places);
                y = Round_Dec_Plcs(c.Y, places);
            } else {
                Report_Reader_Error(esWarning, std::string("Conversion error for ") + which + " dimensions", message);
            }
        };
        corner(d.X.Min, d.Y.Min, "min");
        corner(d.X.Max, d.Y.Max, "max");
        // Must follow both corners, since the spacing read from the line belonged to the input
        // system and the extents have just changed.
        d.X.SetSpacing();
        d.Y.SetSpacing();
    }
    d.SaveDimToTemp();
}

// ---------------------------------------------------------------- TvnUnitsTable

TvnUnitsTable::TvnUnitsTable(const std::string& aTableName, TTableList* aTableList) : TvnPseudoTable(aTableName, aTableList)
{
    TProjectUnitFields u;
    if (Project) u = Project->Unit_Fields();
    using enum TvnFieldType;
    // A unit code of 0 means none is set and becomes empty text; other codes are held by name. The
    // same holds for the Z, area, volume and mass units.
    AddPseudoField("Coordinate Type", "CoordType", lfInteger, u.XYUnits ? Units_Enum_Name(u.XYUnits) : "");
    AddPseudoField("Z Units", "ZUnits", lfInteger, u.ZUnits ? Units_Enum_Name(u.ZUnits) : "");
    AddPseudoField("LCS Lon", "LCSOriginLon", lfFloat, Float_Text(u.LCSOrigin.X));
    AddPseudoField("LCS Lat", "LCSOriginLat", lfFloat, Float_Text(u.LCSOrigin.Y));
    AddPseudoField("SPC Zone", "SPCZone", lfInteger, std::to_string(u.SPCZone));
    AddPseudoField("UTM Datum", "UTMDatum", lfInteger, std::to_string(u.UTMDatum));
    AddPseudoField("UTM Zone", "UTMZone", lfInteger, std::to_string(u.UTMZone));
    AddPseudoField("Params", "PJParams", lfString, u.PJParams);
    AddPseudoField("Area", "Area", lfInteger, u.Area ? Units_Enum_Name(u.Area) : "");
    AddPseudoField("Volume", "Volume", lfInteger, u.Volume ? Units_Enum_Name(u.Volume) : "");
    AddPseudoField("Mass", "Mass", lfInteger, u.Mass ? Units_Enum_Name(u.Mass) : "");
}

std::string TvnPseudoTable::GetWizardComment() const
{
    return "Determine how the input fields are mapped to Vantrel's " + TableName + ".";
}

bool TvnUnitsTable::ParseString(const std::vector<std::string>& st)
{
    if (IsBlankLine(st)) return false;
    // What the line does not give stays the project's.
    for (auto& f : FieldList)
        if (!f->Included()) f->SetAsString(f->Default);
    // Messages are collected so that one report names all refused units of the line. An entry
    // "abc" mapped to Area, if it matches no area unit, adds "Invalid Area Type: abc".
    std::vector<std::string> messages;
    auto unit = [&](const TUnit_Rule& rule) {
        TvnFieldCustom& f = FieldByName(rule.Name);
        if (!f.Included()) return;
        const std::string entry = Entry(st, f);
        const TVN_Units code = Units_From_Text(entry);
        if (std::find(rule.Allowed.begin(), rule.Allowed.end(), code) == rule.Allowed.end()) {
            // The refused field is emptied, not put back to its default, and the remaining fields
            // are still read.
            f.SetAsString("");
            messages.push_back(std::string("Invalid ") + rule.Label + " Type: " + entry);
        } else {
            f.SetAsVnUnit(code);
        }
    };
    unit(kCoordType);
    unit(kZUnits);
    for (const char* name : {"LCSOriginLon", "LCSOriginLat", "SPCZone", "UTMDatum", "UTMZone", "PJParams"}) {
        TvnFieldCustom& f = FieldByName(name);
        if (f.Included()) f.SetValue(Entry(st, f));
    }
    unit(kArea);
    unit(kVolume);
    unit(kMass);
    if (messages.empty()) return true;
    std::string text;
    for (const std::string& m : messages) text += (text.empty() ? "" : "\r\n") + m;
    Report_Import_Error("Units Warning", "Unit System", false, text);
    // One refused unit rejects the whole line, including the entries that were accepted.
    return false;
}

void TvnUnitsTable::AddRow()
{
    // Only mapped area, volume and mass units go to the project here. The coordinate system and Z
    // units travel through UpdateVnUnits instead.
    if (!Project) return;
    if (TvnFieldCustom& f = FieldByName("Area"); f.Included()) Project->SetAreaUnits(f.AsVnUnit());
    if (TvnFieldCustom& f = FieldByName("Volume"); f.Included()) Project->SetVolumeUnits(f.AsVnUnit());
    if (TvnFieldCustom& f = FieldByName("Mass"); f.Included()) Project->SetMassUnits(f.AsVnUnit());
    Project->SaveDimToTemp();
}

void TvnUnitsTable::UpdateVnUnits(TUnitz& Unitz)
{
    // The reset has to come first, as it would wipe the values set below. Members that have no
    // field here stay at their defaults.
    Unitz.SetToDefaults();
    Unitz.XY_Units = FieldByName("CoordType").AsVnUnit();
    Unitz.Z_Units = FieldByName("ZUnits").AsVnUnit();
    Unitz.LCS_Lon = FieldByName("LCSOriginLon").AsFloat();
    Unitz.LCS_Lat = FieldByName("LCSOriginLat").AsFloat();
    Unitz.DatumIdx = FieldByName("UTMDatum").AsInteger();
    Unitz.SPC_Zone = FieldByName("SPCZone").AsInteger();
    Unitz.UTM_Zone = FieldByName("UTMZone").AsInteger();
    Unitz.PJ_Params = FieldByName("PJParams").AsString();
}

// Changes the shared converter's input system, which TvnLocTable::Decide_Conversion and
// TvnDimTable::AddRow compare with the output system to decide whether to convert.
void TvnUnitsTable::UpdateVnUnits() { UpdateVnUnits(Global_Coordinate_Converter->InDat); }

void TvnUnitsTable::InitializeVnUnits(const TUnitz& Units)
{
    // Fills the fields from a given system, the reverse of UpdateVnUnits. A later ParseString puts
    // unmapped fields back to their Default, so for those the values set here last only until
    // then.
    FieldByName("CoordType").SetAsVnUnit(Units.XY_Units);
    FieldByName("ZUnits").SetAsVnUnit(Units.Z_Units);
    FieldByName("LCSOriginLon").SetAsFloat(Units.LCS_Lon);
    FieldByName("LCSOriginLat").SetAsFloat(Units.LCS_Lat);
    FieldByName("UTMDatum").SetAsInteger(Units.DatumIdx);
    FieldByName("SPCZone").SetAsInteger(Units.SPC_Zone);
    FieldByName("UTMZone").SetAsInteger(Units.UTM_Zone);
    FieldByName("PJParams").SetAsString(Units.PJ_Params);
}

// ---------------------------------------------------------------- TvnComments

TvnComments::TvnComments(const std::string& aTableName, TTableList* aTableList) : TvnTableCustom(aTableName, aTableList)
{
    auto bh = std::make_unique<TvnBhIdField>();
    bh->fTable = this;
    // Borehole names are resolved by the Location target of the same list, so it must be there
    // before this target is created.
    bh->FkTable = dynamic_cast<TvnFkTable*>(fTableList->FindTable("Location"));
    if (!bh->FkTable) throw EImportException("The comments target needs the Location target of its list");
    FieldList.push_back(std::move(bh));
    auto c = std::make_unique<TvnFieldCustom>();
    c->fTable = this;
    c->Caption = c->FieldName = "Comments";
    c->FieldType = TvnFieldType::lfString;
    c->Size = 255;
    c->ClearMapping();
    FieldList.push_back(std::move(c));
}

TvnComments::~TvnComments()
{
    // The last borehole has no successor whose arrival would write its lines, so they are written
    // here. The exception is caught because one leaving a destructor ends the program. The table
    // list and its connection must still exist at this point.
    try {
        Write_Pending();
    } catch (const std::exception& e) {
        Report_Import_Error("Error saving " + Caption, "", false, e.what());
    }
}

std::string TvnComments::GetWizardComment() const
{
    return "Determine how the input fields are mapped to the \"Location\" table's \"Comments\" field.";
}

bool TvnComments::ParseString(const std::vector<std::string>& st)
{
    const bool ok = TvnTableCustom::ParseString(st);
    tempComment = ok ? FieldByName("Comments").Value() : std::string();
    return ok;
}

void TvnComments::AddRow()
{
    // Clearing comes before the new line is stored: ClearTable writes out the pending lines under
    // the old BoreId, and a line added too early would go to the previous borehole.
    if (NeedToClear) ClearForKey();
    fCommentLst.push_back(tempComment);
    BoreId = FieldByName("BhId").AsInteger();
}

void TvnComments::PrepareQuery(const TInputBlock&)
{
    // The command is prepared once and reused for later boreholes; the block is not needed,
    // because the statement does not depend on the mapping.
    if (fUpdate) return;
    fUpdate = std::make_unique<TFDCommand>(&fTableList->Connection());
    fUpdate->SetCommandText("UPDATE {id Location} SET {id Comments} = :Comments WHERE {id BhId} = :Bhid");
    fUpdate->ParamByName("Comments").DataType = TFieldType::ftWideString;
    fUpdate->ParamByName("Bhid").DataType = TFieldType::ftInteger;
    fCmd = fUpdate.get();
}

void TvnComments::Write_Pending()
{
    std::string text;
    // Lines are joined with line breaks, so "wet" and "odor" become one two-line text. Empty lines
    // before the first text add no break.
    for (const std::string& l : fCommentLst) text += (text.empty() ? "" : "\r\n") + l;
    // Emptied before the UPDATE runs, so lines whose write fails are not carried over to the next
    // borehole.
    fCommentLst.clear();
    text = Trim(text);
    // Blank text writes nothing and so does not overwrite a stored comment. A BoreId of 0 or less
    // stands for no borehole, and its lines are dropped.
    if (text.empty() || BoreId <= 0) return;
    PrepareQuery(TInputBlock());
    fUpdate->Params().SetArraySize(1);
    fUpdate->ParamByName("Comments").SetValues(0, TVariant(text));
    fUpdate->ParamByName("Bhid").SetValues(0, TVariant(BoreId));
    fUpdate->Execute(1);
}

void TvnComments::ClearTable(int BhId, int)
{
    // Pending lines belong to the borehole still in BoreId, so they are written before that
    // changes to the one being cleared.
    Write_Pending();
    fTableList->Connection().ExecSQL("UPDATE {id Location} SET {id Comments} = NULL WHERE {id BhId} = :Bhid", {TVariant(BhId)});
    BoreId = BhId;
}

void TvnComments::SaveFields(TriZazizoReader& reader)
{
    auto* las = dynamic_cast<TLASReaderVn*>(&reader);
    if (!las || !las->SetComments(*this)) return;
    TvnFieldCustom& bh = FieldByName("BhId");
    // A skipped or unresolved borehole gives an id of 0 or less, and its comments are passed over
    // without an error.
    if (bh.AsInteger() <= 0) return;
    SetFkCtrlBrk(bh);
    // Set after the control break so that no clearing is left due: the text is written at once and
    // replaces the old comment by itself.
    NeedToClear = false;
    BoreId = bh.AsInteger();
    fCommentLst.push_back(FieldByName("Comments").AsString());
    Write_Pending();
}
