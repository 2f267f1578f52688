/*
 * Keeps the X, Y and Z ranges of a model with their spacing and node counts, and moves them
 * between the subsite table, the project values and text files. Each TDim reads and writes its own
 * table columns, while TDimSet runs the three axes together and notifies observers once after a
 * complete load. Table work depends on which row is current and on its edit state: LocateSubsite
 * picks the row, the axes fill it and SaveDimToSubsite posts it. Adding and deleting remember the
 * current row, so that a refused request can return to it.
 */
#include "settings/DimSet.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectDatabase.h"

#include <cmath>
#include <vector>

namespace {

// The nearest integer, halves going to the even neighbour.
std::int32_t Round_Even(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

bool Editing(const TDataSet& ds) { return ds.State() == dsEdit || ds.State() == dsInsert; }

// An error of the message window; the run log's error line where there is no window.
void Report_Error(const std::string& text)
{
    if (Devavu) Devavu_Error(text, 0);
    else Current_Logger->Add("Error: " + text);
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// ============================================================ TDim

TDim::TDim(char aDirection) : fDm(aDirection) { SetDefaults(); }

void TDim::Assign(const TDim& aDim)
{
    Min = aDim.Min;
    Max = aDim.Max;
    Spacing = aDim.Spacing;
    Nodes = aDim.Nodes;
}

void TDim::SetDefaults()
{
    Min = 0;
    Max = 100;
    Spacing = 10;
    Nodes = 11;
}

// Works the count out of the range and spacing and leaves the stored Nodes alone; SetNodes is what
// stores it.
std::int32_t TDim::GetNodes() const { return Nodes_From_Spacing(Min, Max, Spacing); }

double TDim::GetSpacing() const { return GetSpacing(Nodes); }

double TDim::GetSpacing(std::int32_t aNodes) const { return Spacing_From_Nodes(Min, Max, aNodes); }

double TDim::Global(double Value) const { return Min + Value * Spacing; }

std::int32_t TDim::Local(double Value) const
{
    // A zero spacing would divide by zero, and the quotient could not be turned into an integer.
    if (Spacing == 0) return 0;
    // Halves go to the even index: with the defaults 25 gives 2.5 and so 2, while 35 gives 3.5 and
    // so 4. The index is not limited to the node range, so -20 gives -2.
    return Round_Even((Value - Min) / Spacing);
}

void TDim::LoadFromSubsite(const TDataSet& DataSet)
{
    const std::string a(1, fDm);
    Min = DataSet.FieldByName(a + "Min").AsFloat();
    Max = DataSet.FieldByName(a + "Max").AsFloat();
    Spacing = DataSet.FieldByName(a + "Spacing").AsFloat();
    Nodes = DataSet.FieldByName(a + "Nodes").AsInteger();
}

void TDim::SaveToSubsite(TDataSet& DataSet) const
{
    // A row already being edited or inserted is left in that state, so the three axes write into
    // one pending change that the caller posts.
    if (!Editing(DataSet)) DataSet.Edit();
    const std::string a(1, fDm);
    DataSet.FieldByName(a + "Min").SetAsFloat(Min);
    DataSet.FieldByName(a + "Max").SetAsFloat(Max);
    DataSet.FieldByName(a + "Spacing").SetAsFloat(Spacing);
    DataSet.FieldByName(a + "Nodes").SetAsInteger(Nodes);
}

// ============================================================ TDimSet

TDimSet::TDimSet() : UObserver::TSubject(this) {}

void TDimSet::Notify_Dims_Changed() { Notify(coConnected); }

void TDimSet::Assign(const TDimSet& aDims)
{
    SiteName = aDims.SiteName;
    X.Assign(aDims.X);
    Y.Assign(aDims.Y);
    Z.Assign(aDims.Z);
    Notify_Dims_Changed();
}

void TDimSet::SetDimDefaults()
{
    X.SetDefaults();
    Y.SetDefaults();
    Z.SetDefaults();
}

// ---- subsite rows ----

bool TDimSet::LocateSubsite(TDataSet& ProjectDesc, const std::string& aName)
{
    // A row that already has the name is kept without moving or posting. SaveToSubsite needs this
    // for a row it has just appended, which is not posted yet. The name is read only when there is
    // a row, pending or stored.
    if ((Editing(ProjectDesc) || !ProjectDesc.IsEmpty()) && Same_Text(ProjectDesc.FieldByName("ProjName").AsString(), aName))
        return true;
    // Locate leaves the row, so its pending values are posted first.
    if (Editing(ProjectDesc)) ProjectDesc.Post();
    return ProjectDesc.Locate("ProjName", TVariant(aName), loCaseInsensitive);
}

void TDimSet::LoadDimFromSubsite(const TDataSet& ProjectDesc)
{
    X.LoadFromSubsite(ProjectDesc);
    Y.LoadFromSubsite(ProjectDesc);
    Z.LoadFromSubsite(ProjectDesc);
    const TField& name = ProjectDesc.FieldByName("ProjName");
    SiteName = name.IsNull() ? std::string() : name.AsString();
    Notify_Dims_Changed();
}

void TDimSet::SaveDimToSubsite(TDataSet& ProjectDesc)
{
    LocateSubsite(ProjectDesc, SiteName);
    // A row reached by Locate is only being browsed and must be opened; a freshly appended one is
    // still in insert state.
    if (!Editing(ProjectDesc)) ProjectDesc.Edit();
    X.SaveToSubsite(ProjectDesc);
    Y.SaveToSubsite(ProjectDesc);
    Z.SaveToSubsite(ProjectDesc);
    ProjectDesc.Post();
}

void TDimSet::SaveDims()
{
    IProjectDatabase* db = Project_Database();
    if (!db || !db->Connected()) return;
    TDataSet& subsites = db->SubsiteTable();
    if (!subsites.Active()) return;
    // SaveToSubsite assigns SiteName while it still uses aName, so it gets a copy and not a
    // reference to the member itself.
    const std::string name = SiteName;
    SaveToSubsite(subsites, name);
}

void TDimSet::SaveToSubsite(TDataSet& ProjectDesc, const std::string& aName)
{
    if (!LocateSubsite(ProjectDesc, aName)) {
        ProjectDesc.Append();
        ProjectDesc.FieldByName("ProjName").SetAsString(aName);
        // Set before the save, because SaveDimToSubsite looks the row up by SiteName; the appended
        // row then matches and stays current.
        SiteName = aName;
    }
    SaveDimToSubsite(ProjectDesc);
    SiteName = aName;
}

bool TDimSet::SetSubsite(TDataSet& ProjectDesc, const std::string& aName)
{
    const bool found = LocateSubsite(ProjectDesc, aName);
    if (found) LoadDimFromSubsite(ProjectDesc);
    return found;
}

bool TDimSet::AddSubsite(TDataSet& ProjectDesc, const std::string& aName)
{
    if (Editing(ProjectDesc)) ProjectDesc.Post();
    const TBookmark here = ProjectDesc.GetBookmark();
    auto back = [&] {
        if (here != kNoBookmark && ProjectDesc.BookmarkValid(here)) ProjectDesc.GotoBookmark(here);
    };
    if (ProjectDesc.Locate("ProjName", TVariant(aName), loCaseInsensitive)) {
        Message_Dlg("The Subsite " + Quoted(aName) + " already exists.", mtWarning, {mbOK});
        back();
        return false;
    }
    SaveToSubsite(ProjectDesc, aName);
    // After the refresh the new row is looked up again by name and read back, so the set holds
    // what the table stored.
    ProjectDesc.Refresh();
    const bool result = SetSubsite(ProjectDesc, aName);
    if (!result) back();
    return result;
}

bool TDimSet::DelSubsite(TDataSet& ProjectDesc, const std::string& aName)
{
    if (Same_Text(aName, Full_Project_Subsite)) {
        Message_Dlg("The Full Project entry cannot be deleted.", mtWarning, {mbOK});
        return false;
    }
    if (Editing(ProjectDesc)) ProjectDesc.Post();
    const TBookmark here = ProjectDesc.GetBookmark();
    auto back = [&] {
        if (here != kNoBookmark && ProjectDesc.BookmarkValid(here)) ProjectDesc.GotoBookmark(here);
    };
    if (!ProjectDesc.Locate("ProjName", TVariant(aName), loCaseInsensitive)) {
        back();
        Message_Dlg("The Subsite " + Quoted(aName) + " was not found.", mtWarning, {mbOK});
        return false;
    }
    if (Message_Dlg("Delete the subsite" + Quoted(aName) + "?", mtConfirmation, mbOKCancel) != mrOk) {
        back();
        return false;
    }
    ProjectDesc.Delete();
    // The set must not go on naming the deleted row, so the first remaining one is loaded.
    ProjectDesc.First();
    LoadDimFromSubsite(ProjectDesc);
    return true;
}

// ---- project values ----

void TDimSet::LoadDimFromDB(IProjectInfo& Info)
{
    for (TDim* d : {&X, &Y, &Z}) {
        const std::string a(1, d->Direction());
        d->Min = Info.ReadFloat("Dimensions", a + "Min", 0);
        d->Max = Info.ReadFloat("Dimensions", a + "Max", 100);
        d->Spacing = Info.ReadFloat("Dimensions", a + "Spacing", 10);
        // Nodes is read as stored and not worked out from the spacing, unlike in LoadDimFromFile.
        // SiteName is not touched.
        d->Nodes = Info.ReadInteger("Dimensions", a + "Nodes", 11);
    }
    Notify_Dims_Changed();
}

void TDimSet::SaveDimToDB(IProjectInfo& Info) const
{
    for (const TDim* d : {&X, &Y, &Z}) {
        const std::string a(1, d->Direction());
        Info.WriteFloat("Dimensions", a + "Min", d->Min);
        Info.WriteFloat("Dimensions", a + "Max", d->Max);
        Info.WriteFloat("Dimensions", a + "Spacing", d->Spacing);
        Info.WriteInteger("Dimensions", a + "Nodes", d->Nodes);
    }
}

// ---- dimension files ----

bool TDimSet::LoadDimFromFile(const std::string& Filename)
{
    if (!File_Exists(Filename)) {
        Report_Error("Unable to locate file " + Quoted(Filename) + ".");
        return false;
    }
    Current_Logger->Add("Reading dimensions from '" + Extract_File_Name(Filename) + "' ...");
    // From here the former axes are gone: a file that cannot be read leaves the defaults, without
    // a notice to observers. A missing file has already returned above with the axes unchanged.
    SetDimDefaults();
    std::vector<double> v;
    if (!Load_Numeric_Text(Filename, v, 9)) {
        Report_Error("Unable to read dimensions from " + Quoted(Filename) + ".");
        return false;
    }
    TDim* axes[3] = {&X, &Y, &Z};
    for (std::size_t i = 0; i < 3; ++i) {
        axes[i]->Min = v[i * 3];
        axes[i]->Max = v[i * 3 + 1];
        axes[i]->Spacing = v[i * 3 + 2];
        // The file has no node counts, so each is worked out from the three values just read and
        // must be set after them.
        axes[i]->SetNodes();
    }
    Notify_Dims_Changed();
    return true;
}

void TDimSet::SaveDimToFile(const std::string& Filename)
{
    Current_Logger->Add("Saving dimensions to " + Quoted(Extract_File_Name(Filename)) + " ...");
    // The order must stay the one LoadDimFromFile reads: three numbers per axis, so Y takes v[3],
    // v[4] and v[5].
    const std::vector<double> v{X.Min, X.Max, X.Spacing, Y.Min, Y.Max, Y.Spacing, Z.Min, Z.Max, Z.Spacing};
    if (!Save_Numeric_Text(Filename, v, "0.###############")) throw Exception("Unable to save dimensions to: " + Filename);
    Current_Logger->Hides();
}

void TDimSet::SaveDimToTemp()
{
    // A copy left from an earlier save would never be removed otherwise.
    ClearTempFile();
    // The name is stored before the write, so that a save that raises still leaves ClearTempFile
    // able to find the file.
    fTempFile = Prefixed_Temp_File_Name();
    SaveDimToFile(fTempFile);
}

bool TDimSet::LoadDimFromTemp()
{
    if (fTempFile.empty()) return false;
    const bool result = LoadDimFromFile(fTempFile);
    // Removed after a failed load too, so a temporary copy serves for one attempt.
    ClearTempFile();
    return result;
}

void TDimSet::ClearTempFile()
{
    if (fTempFile.empty() || !File_Exists(fTempFile)) return;
    Delete_File_If_Present(fTempFile, "temporary dimension file");
    fTempFile.clear();
}

// ---- geometry ----

void TDimSet::NormalizeRect()
{
    for (TDim* d : {&X, &Y})
        if (d->Min > d->Max) std::swap(d->Min, d->Max);
}

double TDimSet::Size2D() const { return std::hypot(X.Max - X.Min, Y.Max - Y.Min); }

double TDimSet::Size3D() const
{
    const double dx = X.Max - X.Min, dy = Y.Max - Y.Min, dz = Z.Max - Z.Min;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TDimSet::CalcBufferedDim(double Factor, double BufferVal, double& X1, double& Y1, double& X2, double& Y2) const
{
    const double b = (X.Max - X.Min) * Factor / 2;
    const double a = (Y.Max - Y.Min) * Factor / 2;
    // A box without extent has no direction; 0/0 would make every corner undefined.
    const double theta = (a == 0 && b == 0) ? 0.0 : std::atan(a / b);
    // r is the half-diagonal stretched by the buffer. With X 0 to 8, Y 0 to 6, Factor 1 and
    // BufferVal 10, b is 4, a is 3 and r is 5 * 1.1 = 5.5, so the corners are (-0.4, -0.3) and
    // (8.4, 6.3). Each corner moves out along the diagonal, which keeps the box's proportions.
    const double r = std::sqrt(b * b + a * a) * (BufferVal / 100 + 1);
    X1 = X.Min * Factor + b - std::cos(theta) * r;
    Y1 = Y.Min * Factor + a - std::sin(theta) * r;
    X2 = X.Min * Factor + b + std::cos(theta) * r;
    Y2 = Y.Min * Factor + a + std::sin(theta) * r;
}
