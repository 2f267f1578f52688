// The location list, the current location record, the collar query and the protocol by which
// a new borehole is created.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

namespace {

// The sort terms are appended directly, so the text must end in "ORDER BY " with its space.
const std::string kListHead = "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} FROM {id Location} ORDER BY ";

// Searches lower-cased copies but erases from the original text, so positions must agree in both.
// The part must not be empty, because an empty string is always found and the loop would not end.
std::string Remove_No_Case(std::string text, const std::string& part)
{
    for (size_t p = Lower_Case(text).find(Lower_Case(part)); p != std::string::npos; p = Lower_Case(text).find(Lower_Case(part)))
        text.erase(p, part.size());
    return text;
}

// Only null and empty text count as blank; a number such as 0 counts as a value.
bool Blank(const TField& f) { return f.IsNull() || (f.Value().IsText() && f.AsString().empty()); }

// Ties the disabled state to a scope, so that controls come back on even when an exception leaves
// it.
struct TControlsOff {
    TDataSet& ds;
    explicit TControlsOff(TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~TControlsOff() { ds.EnableControls(); }
};

// A column that the dataset lacks is skipped without an error.
void Set_If_Present(TDataSet& ds, const char* name, const TVariant& v)
{
    if (TField* f = ds.FindField(name)) f->SetValue(v);
}

}  // namespace

// ---- sort order ----

std::string Tdmf::Location_List_SQL(const std::string& CurrentSQL, const std::string& SortFields, const std::string& DriverName)
{
    // A blank setting would leave nothing to sort by, so Name takes its place.
    const std::string setting = Trim(SortFields).empty() ? std::string("Name") : SortFields;
    const size_t at = CurrentSQL.find("ORDER BY");
    if (at == std::string::npos || at == 0) return kListHead + "{id Name}";
    // The 9 skips "ORDER BY " including its space, leaving just the sort terms.
    std::string clause = CurrentSQL.size() > at + 9 ? CurrentSQL.substr(at + 9, 200) : std::string();
    clause = Remove_No_Case(clause, " DESC");
    // Brings the clause to the plain form of the setting so that the two can be compared: "{id
    // Enabled} DESC,{id Name}" becomes "Enabled,Name".
    clause = Replace_All(Replace_All(clause, "{id ", ""), "}", "");
    // A DESC in the setting is dropped, so direction is decided only by the rule for Enabled
    // below.
    const std::string wanted = Remove_No_Case(setting, " DESC");
    if (SameTextNoCase(Trim(clause), Trim(wanted))) return CurrentSQL;

    std::string terms;
    size_t start = 0;
    for (;;) {
        const size_t comma = wanted.find(',', start);
        const std::string name = wanted.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool valid = !name.empty();
        // Braces would break the {id } escape around the name, so a name with braces or control
        // characters is left out.
        for (unsigned char c : name)
            if (c == '{' || c == '}' || c < 0x20) valid = false;
        if (valid) {
            terms += Id_Macro(name);
            // SQL Server stores true as bit 1, which sorts after 0, so descending order puts
            // enabled boreholes first. There "Enabled,Name" becomes "{id Enabled} DESC,{id Name}".
            if (DriverName == "MSSQL" && SameTextNoCase(name, "Enabled")) terms += " DESC";
            terms += ",";
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (terms.empty()) terms = "{id Name},";
    // Each term was added with a comma after it, so the last one has to go.
    terms.pop_back();
    return kListHead + terms;
}

void Tdmf::qLocNamesBeforeOpen(TDataSet&)
{
    // qLocNamesAfterScroll clears this flag while it reopens the list, and the statement is then
    // left as it is.
    if (!LocDataScrolling) return;
    const std::string sql = Location_List_SQL(qLocNames.SQL(), ReadString("General", "Location_Sort_Fields", "Name"),
                                              dmConnection.DriverName());
    if (sql != qLocNames.SQL()) qLocNames.SetSQL(sql);
}

// ---- operations ----

int Tdmf::Current_Log()
{
    if (!qLocNames.Active()) qLocNames.Open();
    // An empty list and a new row without an id both give -1, so callers must test for it.
    if (qLocNames.IsEmpty()) return -1;
    const TField& id = qLocNames.FieldByName("BhId");
    return id.IsNull() ? -1 : id.AsInteger();
}

int Tdmf::Total_Logs()
{
    if (!qLocNames.Active()) qLocNames.Open();
    // Disabled boreholes are counted too, since the list statement has no condition.
    return qLocNames.RecordCount();
}

// Loads the record of one borehole. If opening fails, the error is logged and the statement is set
// up again for one more attempt; a second failure goes to the caller.
void Tdmf::SetLocData(int BhId)
{
    qLocData.Close();
    qLocData.ParamByName("BhId").SetAsInteger(BhId);
    TControlsOff off(qLocData);
    try {
        qLocData.Open();
    } catch (const Exception& e) {
        Current_Logger->Add(e.Message());
        qLocData.Close();
        const std::string sql = qLocData.SQL();
        // Assigning the same text again rebuilds the parameters, which is why the type and value
        // of BhId are set once more.
        qLocData.SetSQL(sql);
        qLocData.ParamByName("BhId").DataType = ftInteger;
        qLocData.ParamByName("BhId").SetAsInteger(BhId);
        qLocData.Open();
    }
}

void Tdmf::SetLocCollar(int BhId)
{
    qLocCollar.Close();
    qLocCollar.ParamByName("BhId").SetAsInteger(BhId);
    qLocCollar.Open();
}

void Tdmf::CalcUpdate()
{
    // Listeners are not called while controls are disabled, which spares them the intermediate
    // states of loading and posting.
    if (OnCalcUpdate && !qLocData.ControlsDisabled()) OnCalcUpdate(*this);
}

bool Tdmf::IsXYZCalcOutdated()
{
    if (!qLocNames.Active() || qLocNames.IsEmpty()) return false;
    const TField* need = qLocNames.FindField("NeedXYZCalc");
    return need && !need->AsBoolean();
}

// Does not return to its caller: after the message it aborts, which is what stops the post under
// way.
void Tdmf::Warn_Value_Required(const std::string& Text)
{
    TTaskDialog d;
    d.Title = "Value required";
    d.Text = Text;
    d.MainIcon = mtWarning;
    d.CommonButtons = {mbOK};
    d.BatchResult = mrOk;
    d.Execute();
    AbortSilently();
}

// ---- the list ----

void Tdmf::qLocNamesBeforeInsert(TDataSet&)
{
    TProjectData& p = Proj();
    // Both units must be known before a borehole can be entered; otherwise they are asked for
    // here, before the new row exists.
    if (p.ZUnits() != Units_Undefined && p.XYUnits() != Units_Undefined) return;
    // The wizard edits these copies, so cancelling it leaves the project's units untouched.
    TUnitz units = p.UnitZ();
    TVN_Units outXY = p.OutXYUnits();
    if (!Hooks.UnitsOnlyWizard) {
        Current_Logger->Add("Warning: The project's units must be set before a borehole is created.");
        AbortSilently();
    }
    if (!Hooks.UnitsOnlyWizard(units, outXY)) AbortSilently();
    p.SetProjectFromUnitZ(units);
    p.SetOutXYUnits(outXY);
}

void Tdmf::qLocNamesNewRecord(TDataSet& DataSet)
{
    InsertingANameRecord = true;
    DataSet.FieldByName("Enabled").SetAsBoolean(true);
    DataSet.FieldByName("NeedXYZCalc").SetAsBoolean(true);
}

void Tdmf::qLocNamesAfterInsert(TDataSet&)
{
    InsertingANameRecord = false;
    if (!qLocData.Active()) {
        // -1 merely gives the query a value to open with; the insert that follows needs an open
        // dataset, not a stored borehole.
        if (qLocData.ParamByName("BhId").IsNull()) qLocData.ParamByName("BhId").SetAsInteger(-1);
        qLocData.Open();
    }
    qLocData.Insert();
}

void Tdmf::qLocNamesBeforePost(TDataSet& DataSet)
{
    const TField& name = DataSet.FieldByName("Name");
    if (Blank(name))
        Warn_Value_Required("Borehole Name must have a value.\n(Press \"Esc\" in the Borehole Name field to Cancel)");

    // A new borehole is stored through qLocData, not through the list. The list row is only a
    // place to type the name: its values are copied, qLocData is posted, and the list row is
    // cancelled.
    if (DataSet.State() == dsInsert) {
        // The location record may have left insert mode since the list row was started, so it is
        // put back before the values are copied.
        if (qLocData.State() != dsInsert) {
            if (!qLocData.Active()) {
                qLocData.ParamByName("BhId").SetAsInteger(-1);
                qLocData.Open();
            }
            qLocData.Insert();
        }
        qLocData.FieldByName("Name").SetValue(name.Value());
        qLocData.FieldByName("Enabled").SetValue(DataSet.FieldByName("Enabled").Value());
        qLocData.DisableControls();
        try {
            qLocData.Post();
            // The new borehole is the row just written, whatever other boreholes share its name.
            const TField& id = qLocData.FieldByName("BhId");
            // If the post did not bring the new id back into the field, the connection's last
            // generated value is used.
            _bhid = id.IsNull() ? static_cast<int>(dmConnection.GetLastAutoGenValue()) : id.AsInteger();
            // Cancelling leads through qLocNamesAfterCancel to qLocNamesAfterScroll, which reopens
            // the list and finds _bhid. The id must therefore be set before this call.
            qLocNames.Cancel();
        } catch (const EAbort&) {
            qLocData.EnableControls();
            // An abort has already been explained to the user, so it passes on without a second
            // message.
            throw;
        } catch (const Exception& e) {
            qLocData.EnableControls();
            Show_Message(e.Message());
            AbortSilently();
        }
        qLocData.EnableControls();
        // The abort is needed on success too; without it the list would go on with its own post of
        // the same borehole.
        AbortSilently();
    }

    qLocData.DisableControls();
    try {
        // For an existing borehole the pending record changes are stored first, and a failure
        // there also stops the list's post.
        if (qLocData.State() == dsEdit) qLocData.Post();
    } catch (...) {
        qLocData.EnableControls();
        throw;
    }
    qLocData.EnableControls();
}

void Tdmf::qLocNamesAfterPost(TDataSet&) { qLocData.EnableControls(); }

// The state is noted now because it is no longer dsInsert once the cancel has finished.
void Tdmf::qLocNamesBeforeCancel(TDataSet& DataSet) { fCancellingInsert = DataSet.State() == dsInsert; }

void Tdmf::qLocNamesAfterCancel(TDataSet& DataSet)
{
    // A new row that is cancelled moves the cursor back to a stored row.
    if (!fCancellingInsert) return;
    fCancellingInsert = false;
    qLocNamesAfterScroll(DataSet);
}

void Tdmf::qLocNamesBeforeScroll(TDataSet& DataSet)
{
    // Posting the list also posts an edited location record through its own handler; the next line
    // covers the case where only the record was being edited.
    if (DataSet.State() == dsEdit) DataSet.Post();
    if (qLocData.State() == dsEdit) qLocData.Post();
}

void Tdmf::qLocNamesAfterScroll(TDataSet& DataSet)
{
    // Leaves out rows being inserted or edited and the scrolls caused by the reopening below.
    if (DataSet.State() != dsBrowse || !LocDataScrolling) return;
    if (_bhid > 0) {
        // With the flag down, closing, opening and locating do not each load a location record;
        // the single load at the end does it.
        LocDataScrolling = false;
        qLocNames.DisableControls();
        try {
            qLocNames.Close();
            qLocNames.Open();
            qLocNames.Locate("BhId", TVariant(_bhid));
        } catch (...) {
            // The id is cleared on failure as well, otherwise every later scroll would try the
            // reopening again.
            _bhid = -1;
            qLocNames.EnableControls();
            LocDataScrolling = true;
            throw;
        }
        _bhid = -1;
        qLocNames.EnableControls();
        LocDataScrolling = true;
    }
    SetLocData(Current_Log());
}

// ---- the location record ----

void Tdmf::qLocDataAfterOpen(TDataSet& DataSet)
{
    TControlsOff off(DataSet);
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields()[i];
        const TFieldType t = f.DataType();
        // Integer, text and other fields keep their own formats.
        if (t == ftFloat || t == ftExtended || t == ftSingle || t == ftBCD || t == ftFMTBcd || t == ftCurrency) {
            f.SetDisplayFormat(Float_Display_Format);
            f.SetEditFormat(Float_Edit_Format);
        }
    }
}

void Tdmf::qLocDataNewRecord(TDataSet& DataSet)
{
    const TUnitz defaults;
    // Zeros are real values to Blank, so these fields pass the required check unchanged, while
    // Name gets no default here and must be supplied.
    Set_If_Present(DataSet, "Easting", 0.0);
    Set_If_Present(DataSet, "Northing", 0.0);
    Set_If_Present(DataSet, "TotalDepth", 0.0);
    Set_If_Present(DataSet, "Elevation", 0.0);
    Set_If_Present(DataSet, "Enabled", true);
    Set_If_Present(DataSet, "NeedXYZCalc", true);
    Set_If_Present(DataSet, "SymbolTypeId", 14);
    Set_If_Present(DataSet, "Color", 0);
    Set_If_Present(DataSet, "GEIcon", 1);
    Set_If_Present(DataSet, "Orientation", 1);
    Set_If_Present(DataSet, "spc_zone", defaults.SPC_Zone);
    Set_If_Present(DataSet, "utm_datum", defaults.DatumIdx);
    Set_If_Present(DataSet, "utm_zone", defaults.UTM_Zone);
    Set_If_Present(DataSet, "pj4_paramstr", defaults.PJ_Params);
    Set_If_Present(DataSet, "spc_unit", 1);
    Set_If_Present(DataSet, "lcs_unit", 1);
    Set_If_Present(DataSet, "utm_unit", 1);
    Set_If_Present(DataSet, "pls_meridian", 6);
    Set_If_Present(DataSet, "pls_range", 0);
    Set_If_Present(DataSet, "pls_township", 0);
    Set_If_Present(DataSet, "pls_section", 0);
    Set_If_Present(DataSet, "pls_offset_based", true);
    Set_If_Present(DataSet, "pls_fwl", true);
    Set_If_Present(DataSet, "pls_fsl", true);
}

void Tdmf::qLocDataAfterInsert(TDataSet&) { CalcUpdate(); }

void Tdmf::qLocDataBeforePost(TDataSet& DataSet)
{
    static const std::pair<const char*, const char*> kRequired[] = {{"Name", "Borehole Name"},
                                                                     {"Easting", "Easting"},
                                                                     {"Northing", "Northing"},
                                                                     {"Elevation", "Borehole Elevation"},
                                                                     {"TotalDepth", "Borehole Total Depth"}};
    for (const auto& [field, caption] : kRequired) {
        // A required column that the dataset does not have is not enforced.
        const TField* f = DataSet.FindField(field);
        if (f && Blank(*f))
            Warn_Value_Required(std::string(caption) + " must have a value.\n(Press \"Esc\" in the data field to Cancel)");
    }
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields()[i];
        // Null flags are stored as false. Calculated and lookup fields are passed over because
        // they are not stored.
        if (f.DataType() == ftBoolean && f.FieldKind() == fkData && f.IsNull()) f.SetAsBoolean(false);
    }
    // Called only after the required values have passed, and only for new records, so the listener
    // sees a complete row just before it is written.
    if (DataSet.State() == dsInsert && OnLocDataBeforeInsertPost) OnLocDataBeforeInsertPost(*this);
}

void Tdmf::qLocDataAfterCancel(TDataSet&)
{
    // Cancelling the record also cancels the list row, so that no half-entered borehole remains in
    // the list.
    if (Editing(qLocNames)) qLocNames.Cancel();
}
