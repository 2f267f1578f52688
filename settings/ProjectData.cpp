/*
 * Keeps the open project's settings as an INI object in memory and its units in fUnits, and
 * carries both to their stores: settings go out whole through the atomic writer, while a unit
 * setter changes its field and then its database row if a connection exists. Opening a folder
 * replaces the settings object, or has Reset_Defaults_Ini build one on the global Project. Collar
 * conversion derives the output system from fUnits and joins unlike systems through longitude and
 * latitude, leaving its settings in the shared Global_Coordinate_Converter. TProjectState saves
 * login and connection settings before a folder change and puts them back afterwards.
 */
#include "settings/ProjectData.h"

#include "core/Atomic_Output.h"
#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/DbVariant.h"
#include "settings/DbPassword.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/ErrorObj.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QObject>

#include <cmath>
#include <cstdlib>

TProjectData* Project = nullptr;

namespace {

// A plain pointer that is not owned here. Whoever registers a database must register null, or
// another one, before destroying it, because the unit setters and the image code look it up again
// on each call.
IProjectDatabase* g_database = nullptr;

constexpr const char* kImageColumn = "ProjImageName";
// Logged by SetImageFilename when a subsite other than the full project has no column to receive
// its image; the full project falls back on the settings file instead.
constexpr const char* kNoSubsiteImages =
    "Error: The ability for subsites to have their own image has been disabled. You need to update your projects data "
    "version and restart Vantrel.";

// XY_Custom belongs to neither the feet nor the metre group, because its unit is known only from
// its PROJ text. Callers must handle it separately.
bool Is_Feet_Kind(TVN_Units k) { return k == XY_LCS_Feet || k == XY_SPC_Feet || k == XY_UTM_Feet; }
bool Is_Metre_Kind(TVN_Units k) { return k == XY_LCS_Meters || k == XY_SPC_Meters || k == XY_UTM_Meters; }
// Depends on the linear units standing together in TVN_Units, from Linear_Centimeters to
// Linear_Yards. A linear unit added outside that range would not be recognised.
bool Is_Linear_Unit(TVN_Units u) { return u >= Linear_Centimeters && u <= Linear_Yards; }

// The same family in feet and in metres.
bool Feet_Metre_Pair(TVN_Units a, TVN_Units b)
{
    // The order of the arguments does not matter, but the family must match: UTM feet with UTM
    // metres is a pair, UTM feet with SPC metres is not. Compute_Collar relies on this to rescale
    // a pair without a trip through longitude and latitude.
    auto pair = [&](TVN_Units f, TVN_Units m) { return (a == f && b == m) || (a == m && b == f); };
    return pair(XY_LCS_Feet, XY_LCS_Meters) || pair(XY_SPC_Feet, XY_SPC_Meters) || pair(XY_UTM_Feet, XY_UTM_Meters);
}

// Converting the value 1 gives the factor, so one result can multiply several coordinates. Equal
// units give exactly 1.0 without calling the converter.
double Unit_Scale(TVN_Units from, TVN_Units to) { return from == to ? 1.0 : Convert_Units_Value(1, from, to); }

// The database while it can take a row; null otherwise.
IProjectDatabase* Connected_Database()
{
    IProjectDatabase* db = Project_Database();
    return db && db->Connected() ? db : nullptr;
}

void Report_Warning(const std::string& text)
{
    // The message goes to the log when Devavu is not set, so a setter can report a replaced value
    // at that point too.
    if (Devavu) Devavu_Warning(text, 0);
    else Current_Logger->Add("Warning: " + text);
}

void Report_Error(const std::string& text)
{
    if (Devavu) Devavu_Error(text, 0);
    else Current_Logger->Add("Error: " + text);
}

std::string Strip_Quotes(std::string s)
{
    s = Trim(s);
    // Removes one surrounding pair only. The length test keeps a lone quote character from being
    // taken as both the opening and the closing one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

bool Has_Folder_Part(const std::string& name) { return name.find('/') != std::string::npos; }

// Characters a file name may not hold on any system the projects travel to.
bool Valid_File_Name_Text(const std::string& name)
{
    // The bytes are read as unsigned so that UTF-8 bytes of 128 and above are not negative and do
    // not fail the control character test. An empty name passes here; ValidateFolder tests for
    // that first.
    for (unsigned char c : name) {
        if (c < 32) return false;
        switch (c) {
        case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|': return false;
        default: break;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<TMemIniFile> Open_Settings_File(const std::string& fileName, const std::string& what)
{
    auto ini = std::make_unique<TMemIniFile>(fileName, TIniEncoding::Utf8);
    // Settings files are written as UTF-8 whatever they were read as.
    ini->SetEncoding(TIniEncoding::Utf8);
    // The writer captures a copy of the label because it is stored in the INI object and runs at
    // later updates, after this function's argument is gone.
    ini->SetWriter([what](const TMemIniFile& self, const TMemoryStream&) { Write_Ini_Atomic(self, what); });
    return ini;
}

IProjectDatabase* Project_Database() { return g_database; }
void Set_Project_Database(IProjectDatabase* Database) { g_database = Database; }

void Write_Ini_Atomic(const TMemIniFile& ini, const std::string& what)
{
    const std::string& name = ini.FileName();
    // The folder has to exist before the atomic write can create anything in it, as with a new
    // project that has no settings folder yet.
    Force_Folder_Logged(Extract_File_Path(name), what + " folder");
    TMemoryStream bytes(ini.ToBytes());
    // The helper names the attempt that failed; the line names the one about to be made.
    Atomic_Write_Stream(name, &bytes, what, 20, [&](const std::string&, std::uint32_t code, int attempt, int max) {
        Current_Logger->Add("Project settings file \"%s\" is temporarily locked (system error %d); retry %d of %d.",
                            {name, static_cast<int>(code), attempt + 1, max});
    });
}

// ============================================================ life

TProjectData::TProjectData()
{
    fUnits.ZUnits = Linear_Meters;
    fUnits.XYUnits = XY_LCS_Meters;
    fUnits.OutXYUnits = XY_LCS_Meters;
}

TProjectData::~TProjectData() = default;

// ============================================================ folder and settings file

void TProjectData::Set_Folder_Text(const std::string& folder) { fFolder = Include_Trailing_Separator(folder); }

// Unwritten changes of the previous settings are dropped, so call FreeIni first if they matter.
// The folder is set before the file is looked up because Reset_Defaults_Ini reads it from the
// global Project; for that branch this object must be Project itself.
void TProjectData::Open_Settings(const std::string& folder)
{
    Discard_Ini();
    Set_Folder_Text(folder);
    const std::string file = Project_Ini_Filename(fFolder, "_");
    if (File_Exists(file))
        Open_Ini(file);
    else
        Reset_Defaults_Ini(false);
}

void TProjectData::Open_Ini(const std::string& fileName) { fIniFile = Open_Settings_File(fileName, "project settings"); }

void TProjectData::FreeIni()
{
    // The write comes before the release. If it raises, the settings object stays open with its
    // changes still in memory.
    UpdateProjectIniFile();
    fIniFile.reset();
}

void TProjectData::Discard_Ini() { fIniFile.reset(); }

void TProjectData::UpdateProjectIniFile()
{
    if (fIniFile && !fReadOnly) fIniFile->UpdateFile();
}

std::string TProjectData::FolderName(const std::string& Path)
{
    // Works on '/' only. "/data/Mine/" and "/data/Mine" both give "Mine", a name without a slash
    // is returned whole, and "/" gives an empty string, which ValidateFolder takes as the root.
    std::string f = Path;
    while (!f.empty() && f.back() == '/') f.pop_back();
    const std::size_t slash = f.rfind('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

bool TProjectData::ValidateFolder(const std::string& aFolder) const
{
    // Only the last component is judged, and the first matching reason wins. The test against the
    // user's root compares names, not full paths, so a folder of the same name elsewhere is
    // refused as well.
    const std::string name = FolderName(aFolder);
    std::string reason;
    if (name.empty())
        reason = "The project folder cannot be the <b>root</b> folder.";
    else if (!Valid_File_Name_Text(name))
        reason = "The folder has invalid characters in it. \"" + name + "\"";
    else if (Same_Text(name, "System") || Same_Text(name, "Backup"))
        reason = "The project folder cannot be the <b>\"" + name + "\"</b> folder.";
    else if (DNA && Same_Text(name, FolderName(DNA->User_Root_Folder)))
        reason = "The project folder should be a sub-folder of the <b>\"" + name + "\"</b> folder.";
    if (reason.empty()) return true;
    Html_Message_And_Log(reason);
    return false;
}

void TProjectData::DefaultConnParams(std::vector<std::string>& List, const std::string& Folder, const std::string& Driver)
{
    List.clear();
    List.push_back("DriverId=" + Driver);
    // The database file is named after its folder: "/data/Mine" gives the stem "/data/Mine/Mine",
    // hence "/data/Mine/Mine.sqlite". A driver other than the two below gets its DriverId line
    // alone.
    const std::string stem = Include_Trailing_Separator(Folder) + FolderName(Folder);
    if (Driver == "SQLite") {
        List.push_back("Database=" + stem + ".sqlite");
        List.push_back("LockingMode=Normal");
        List.push_back("Synchronous=Normal");
    } else if (Driver == "MSAcc") {
        List.push_back("Database=" + stem + ".mdb");
    }
}

TModalResult TProjectData::AskBackupFirst(bool AskFirst) const
{
    // Asks for the registered database, connected or not, since only the driver name matters here.
    // With none registered the project is treated as local.
    IProjectDatabase* db = Project_Database();
    const bool server = db && db->DriverName() == "MSSQL";
    // This test precedes the batch mode test, so a batch run that does not ask still gets mrYes
    // for a local database.
    if (!AskFirst) return server ? mrNo : mrYes;
    if (DNA && DNA->Batch_Mode()) return mrNo;
    if (server) {
        // OK means go on without a backup by this program, hence mrNo. Any other answer, such as
        // closing the box, counts as cancel.
        const TModalResult r = Message_Box("Backup?",
                                           "Before beginning this operation you may want to backup your database and settings?\r\n\r\n"
                                           "Database backups are done from the database server itself.",
                                           mtConfirmation, mbOKCancel);
        return r == mrOk ? mrNo : mrCancel;
    }
    return Message_Box("Backup?", "Before beginning this operation would you like to backup your database?", mtConfirmation,
                       mbYesNoCancel);
}

void TProjectData::QueryFormClose(QObject* Window, bool& CanClose)
{
    // The cast crosses from QObject to an unrelated interface at run time. A null window or one
    // without the interface leaves CanClose as the caller set it, so the caller must initialise
    // it.
    if (auto* handler = dynamic_cast<ICloseQuery*>(Window)) handler->FormCloseQuery(Window, CanClose);
}

void TProjectData::LoadErrObj(const std::string& LogName)
{
    // The global pointer owns its object, so the old one is freed before a new one is assigned.
    // Pointers to the earlier error object are invalid after this call.
    ClearErrObj();
    const std::string tables = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    Global_Error_Obj = new TErrorObj(tables + "rock.err", fFolder + LogName);
}

void TProjectData::ClearErrObj()
{
    delete Global_Error_Obj;
    Global_Error_Obj = nullptr;
}

// ============================================================ units

bool TProjectData::Is_Projected_Kind(TVN_Units Kind) { return Is_Feet_Kind(Kind) || Is_Metre_Kind(Kind) || Kind == XY_Custom; }

// Category and Item are the keys under which the row is found again, so changing one would orphan
// values already stored. Without a connection the new unit lives only in fUnits.
void TProjectData::Store_Unit(const char* Category, const char* Item, TVN_Units Value)
{
    if (IProjectDatabase* db = Connected_Database()) db->WriteString(Category, Item, Units_Enum_Name(Value));
}

void TProjectData::SetAreaUnits(TVN_Units Value)
{
    // Undefined means that the caller has no value to give; returning here keeps it from
    // overwriting a good stored unit.
    if (Value == Units_Undefined) return;
    // The range test relies on the area units being contiguous in TVN_Units. The replacement is
    // assigned before the message is built, so the text names the unit assumed, and that same
    // replacement is what gets stored. The mass and volume setters follow the same pattern.
    if (Value < Area_Acres || Value > Area_Square_Yards) {
        Value = Area_Square_Meters;
        Report_Warning("Invalid value for Area units. " + Units_Caption(Value) + " will be assumed.");
    }
    fUnits.Area = Value;
    Store_Unit("Units", "Area_Units", Value);
}

void TProjectData::SetMassUnits(TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    if (Value < Mass_Kilograms || Value > Mass_Tonnes) {
        Value = Mass_Kilograms;
        Report_Warning("Invalid value for Mass units. " + Units_Caption(Value) + " will be assumed.");
    }
    fUnits.Mass = Value;
    Store_Unit("Units", "Mass_Units", Value);
}

void TProjectData::SetVolumeUnits(TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    if (Value < Volume_Acre_Feet || Value > Volume_Liters) {
        Value = Volume_Cubic_Meters;
        Report_Warning("Invalid value for Volume units. " + Units_Caption(Value) + " will be assumed.");
    }
    fUnits.Volume = Value;
    Store_Unit("Units", "Volume_Units", Value);
}

void TProjectData::SetOutXYUnits(TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    // Geographic degrees are not a projected kind, so XY_DD is replaced by local metres here and
    // in SetXYUnits. Set_Unit_Fields makes no such check, which is how a geographic project can
    // still reach Compute_LonLat.
    if (!Is_Projected_Kind(Value)) {
        Value = XY_LCS_Meters;
        Show_Message("Invalid value for output coordinate units. Local coordinates (LCS) will be assumed.");
    }
    fUnits.OutXYUnits = Value;
    Store_Unit("Units", "Output Units", Value);
}

void TProjectData::SetXYUnits(TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    if (!Is_Projected_Kind(Value)) {
        Value = XY_LCS_Meters;
        Show_Message("Invalid value for coordinate system units. Local coordinates (LCS) will be assumed.");
    }
    fUnits.XYUnits = Value;
    Store_Unit("DBUnits", "Coordinate Type", Value);
}

void TProjectData::SetZUnits(TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    if (Value != Linear_Feet && Value != Linear_Meters) {
        Value = Linear_Meters;
        Show_Message("Invalid value for linear input units. Meters will be assumed.");
    }
    fUnits.ZUnits = Value;
    Store_Unit("DBUnits", "Z Units", Value);
}

void TProjectData::SetLCSOrigin(const xy_type& Value)
{
    if (Value.X == fUnits.LCSOrigin.X && Value.Y == fUnits.LCSOrigin.Y) return;
    fUnits.LCSOrigin = Value;
    if (IProjectDatabase* db = Connected_Database()) {
        db->WriteFloat("DBUnits", "LCS Lon", Value.X);
        db->WriteFloat("DBUnits", "LCS Lat", Value.Y);
    }
}

void TProjectData::SetUTMDatum(std::int32_t Value)
{
    IProjectDatabase* db = Connected_Database();
    // Reading with the default -1 tells a missing row from a stored datum 0. With 0 in memory and
    // no row, setting 0 still writes the row; with the row present, the call ends here.
    if (Value == fUnits.UTMDatum && (!db || db->ReadInteger("DBUnits", "UTM Datum", -1) != -1)) return;
    fUnits.UTMDatum = Value;
    if (db) db->WriteInteger("DBUnits", "UTM Datum", Value);
}

void TProjectData::SetUTMZone(std::int32_t Value)
{
    IProjectDatabase* db = Connected_Database();
    // Zone 0 serves as the mark for a missing row, so an unchanged zone is written again only
    // while the database reads 0. SetSPCZone works the same way.
    if (Value == fUnits.UTMZone && (!db || db->ReadInteger("DBUnits", "UTM Zone", 0) != 0)) return;
    fUnits.UTMZone = Value;
    if (db) db->WriteInteger("DBUnits", "UTM Zone", Value);
}

void TProjectData::SetSPCZone(std::int32_t Value)
{
    IProjectDatabase* db = Connected_Database();
    if (Value == fUnits.SPCZone && (!db || db->ReadInteger("DBUnits", "SPC Zone", 0) != 0)) return;
    fUnits.SPCZone = Value;
    if (db) db->WriteInteger("DBUnits", "SPC Zone", Value);
}

void TProjectData::SetPJParams(const std::string& Value)
{
    fUnits.PJParams = Value;
    if (IProjectDatabase* db = Connected_Database()) db->WriteString("DBUnits", "PJ Params", Value);
}

int TProjectData::HorizUnits() const
{
    const TVN_Units k = fUnits.XYUnits;
    // The kind says nothing about a custom system's unit, so the PROJ text decides. Every kind
    // outside the feet group, an undefined one included, counts as metres below.
    if (k == XY_Custom) return Proj_Units_Are_Meters(fUnits.PJParams) ? 1 : 0;
    return Is_Feet_Kind(k) ? 0 : 1;
}

int TProjectData::OutHorizUnits() const
{
    const TVN_Units k = fUnits.OutXYUnits;
    if (k == XY_Custom) {
        TVN_Units z = Units_Undefined;
        return Proj_Units_Are_Meters(OutPJParams(z)) ? 1 : 0;
    }
    return Is_Feet_Kind(k) ? 0 : 1;
}

TVN_Units TProjectData::OutZUnits() const
{
    const TVN_Units k = fUnits.OutXYUnits;
    if (Is_Feet_Kind(k)) return Linear_Feet;
    if (Is_Metre_Kind(k)) return Linear_Meters;
    if (k == XY_Custom) {
        if (OutAgreeHorz()) return fUnits.ZUnits;
        TTransform t;
        t.SetParamStr(fUnits.PJParams);
        return t.GetUnits() == 0 ? Linear_Feet : Linear_Meters;
    }
    return Units_Undefined;
}

std::string TProjectData::OutPJParams(TVN_Units& OutZ) const
{
    const TVN_Units k = fUnits.OutXYUnits;
    if (Is_Feet_Kind(k) || Is_Metre_Kind(k)) {
        OutZ = Is_Feet_Kind(k) ? Linear_Feet : Linear_Meters;
        return fUnits.PJParams;
    }
    if (k == XY_Custom) {
        if (OutAgreeHorz()) {
            OutZ = fUnits.ZUnits;
            return fUnits.PJParams;
        }
        // Without PROJ text there is no unit to switch, so the result is an empty text with
        // metres, and TTransform is not given an empty string.
        if (Trim(fUnits.PJParams).empty()) {
            OutZ = Linear_Meters;
            return std::string();
        }
        // The output differs from the input only in its unit: metres become feet and the rest
        // metres.
        TTransform t;
        t.SetParamStr(fUnits.PJParams);
        if (t.GetUnits() == 1) {
            t.SetUnits(0);
            OutZ = Linear_Feet;
        } else {
            t.SetUnits(1);
            OutZ = Linear_Meters;
        }
        return t.GetParamStr();
    }
    OutZ = Units_Undefined;
    return std::string();
}

void TProjectData::SetUnitZFromProject(TUnitz& Units) const
{
    Units.XY_Units = fUnits.XYUnits;
    Units.SetLCSOrigin(fUnits.LCSOrigin);
    Units.DatumIdx = fUnits.UTMDatum;
    Units.UTM_Zone = fUnits.UTMZone;
    Units.SPC_Zone = fUnits.SPCZone;
    Units.PJ_Params = fUnits.PJParams;
    Units.Z_Units = fUnits.ZUnits;
}

TUnitz TProjectData::UnitZ() const
{
    TUnitz u;
    SetUnitZFromProject(u);
    return u;
}

void TProjectData::SetUnitZFromProjectOut(TUnitz& Units) const
{
    Units.XY_Units = fUnits.OutXYUnits;
    Units.SetLCSOrigin(fUnits.LCSOrigin);
    Units.DatumIdx = fUnits.UTMDatum;
    Units.UTM_Zone = fUnits.UTMZone;
    Units.SPC_Zone = fUnits.SPCZone;
    TVN_Units z = Units_Undefined;
    Units.PJ_Params = OutPJParams(z);
    Units.Z_Units = z;
}

TUnitz TProjectData::OutUnitZ() const
{
    TUnitz u;
    SetUnitZFromProjectOut(u);
    return u;
}

void TProjectData::SetProjectFromUnitZ(const TUnitz& Units)
{
    // Each part goes through its own setter, so the checks and the storing apply one by one and
    // not as a single transaction. An undefined XY or Z unit leaves the project's present one in
    // place.
    SetXYUnits(Units.XY_Units);
    SetLCSOrigin(Units.GetLCSOrigin());
    SetUTMDatum(Units.DatumIdx);
    SetUTMZone(Units.UTM_Zone);
    SetSPCZone(Units.SPC_Zone);
    SetPJParams(Units.PJ_Params);
    SetZUnits(Units.Z_Units);
}

void TProjectData::SetCCInDatFromProject() const { Global_Coordinate_Converter->InDat = UnitZ(); }

void TProjectData::SetCCInDatFromProject(const TDataSet& DataSet) const
{
    // Replaces the converter's whole input description, unlike Compute_LonLat, which fills in only
    // the fields that the project's kind needs.
    SetCCInDatFromProject();
    Global_Coordinate_Converter->X = DataSet.FieldByName("Easting").AsFloat();
    Global_Coordinate_Converter->Y = DataSet.FieldByName("Northing").AsFloat();
}

void TProjectData::SetCCOutDatFromProject() const { Global_Coordinate_Converter->OutDat = UnitZ(); }

double TProjectData::Compute_Z(double Z) const
{
    const TVN_Units out = OutZUnits();
    if (fUnits.ZUnits == out || fUnits.ZUnits == Units_Undefined || out == Units_Undefined) return Z;
    return Convert_Units_Value(Z, fUnits.ZUnits, out);
}

std::string TProjectData::ZUnitCaption() const { return Units_Caption(fUnits.ZUnits); }

// ============================================================ collars

bool TProjectData::Compute_Collar(const TDataSet& DataSet, double& X, double& Y, double& Z, double& TD, double& CE) const
{
    const TUnitz D = OutUnitZ();
    // A linear unit would fail the next test too; this one comes first only to give a more telling
    // message.
    if (Is_Linear_Unit(D.XY_Units))
        throw Exception("Compute Collar is expecting an XY type value and instead got a Linear type value [" +
                        Units_Enum_Name(D.XY_Units) + "]");
    if (!Is_Projected_Kind(D.XY_Units))
        throw Exception("Compute Collar is expecting an XY type value [" + Units_Enum_Name(D.XY_Units) + "]");
    X = DataSet.FieldByName("Easting").AsFloat();
    Y = DataSet.FieldByName("Northing").AsFloat();
    Z = DataSet.FieldByName("Elevation").AsFloat();
    TD = DataSet.FieldByName("TotalDepth").AsFloat();
    const TField& ce = DataSet.FieldByName("CollarElevation");
    // An empty collar elevation takes the elevation while both are still in input units, so the
    // vertical scaling below applies to it exactly once.
    CE = ce.IsNull() ? Z : ce.AsFloat();

    const TVN_Units xy = fUnits.XYUnits, zu = fUnits.ZUnits;
    bool ok = true;
    if (xy == D.XY_Units && !(D.XY_Units == XY_Custom && zu != D.Z_Units)) {
        // the same system: only the vertical scale below
    } else if (Feet_Metre_Pair(xy, D.XY_Units) || (xy == XY_Custom && D.XY_Units == XY_Custom)) {
        // Within one family only the unit differs. OutPJParams gives the feet and metre kinds a Z
        // unit equal to their horizontal unit, so D.Z_Units is also the target for X and Y. From
        // UTM feet to UTM metres, an easting of 1000 becomes about 304.8.
        const TVN_Units L = XY_Linear_Units(xy, fUnits.PJParams);
        if (L != D.Z_Units && L != Units_Undefined && D.Z_Units != Units_Undefined) {
            const double s = Unit_Scale(L, D.Z_Units);
            X *= s;
            Y *= s;
        }
    } else {
        double lon = 0, lat = 0;
        // On false, X and Y still hold the row's unconverted easting and northing, and Z, TD and
        // CE are in input units. Callers must test the result before using any of them.
        if (!Compute_LonLat(DataSet, lon, lat)) return false;
        // The converter is shared by the whole program and keeps this output system after the
        // call. Code that needs another one must set OutDat again.
        Global_Coordinate_Converter->OutDat = D;
        ok = Convert_XY_Kind(lon, lat, XY_DD, D.XY_Units, X, Y);
    }
    // Vertical values are scaled separately from X and Y because the input Z unit may differ from
    // the horizontal one: a project can have eastings in metres and depths in feet.
    if (zu != D.Z_Units && zu != Units_Undefined && D.Z_Units != Units_Undefined) {
        const double s = Unit_Scale(zu, D.Z_Units);
        Z *= s;
        CE *= s;
        TD *= s;
    }
    return ok;
}

bool TProjectData::Compute_LonLat(const TDataSet& DataSet, double& Lon, double& Lat) const
{
    Lon = Lat = 0;
    // A reference to the shared converter's input, so the assignments below stay in effect after
    // the return. Each case sets only what its own kind needs.
    TUnitz& in = Global_Coordinate_Converter->InDat;
    switch (fUnits.XYUnits) {
    case XY_DD:
        Lon = DataSet.FieldByName("dd_lon").AsFloat();
        Lat = DataSet.FieldByName("dd_lat").AsFloat();
        return true;
    case XY_LCS_Feet:
    case XY_LCS_Meters: in.SetLCSOrigin(fUnits.LCSOrigin); break;
    case XY_SPC_Feet:
    case XY_SPC_Meters: in.SPC_Zone = fUnits.SPCZone; break;
    case XY_UTM_Feet:
    case XY_UTM_Meters: {
        in.DatumIdx = fUnits.UTMDatum;
        const int zone = std::abs(fUnits.UTMZone);
        // The sign is kept while the magnitude is checked: -13 passes as -13, whereas 0 or 75
        // gives Default_UTM_Zone. The project's own zone field is not changed.
        in.UTM_Zone = zone >= 1 && zone <= 60 ? fUnits.UTMZone : Default_UTM_Zone;
        break;
    }
    case XY_Custom: in.PJ_Params = fUnits.PJParams; break;
    default: throw Exception("Invalid Coordinate Type (" + Units_Caption(fUnits.XYUnits) + ")");
    }
    return Convert_XY_Kind(DataSet.FieldByName("Easting").AsFloat(), DataSet.FieldByName("Northing").AsFloat(), fUnits.XYUnits,
                           XY_DD, Lon, Lat);
}

bool TProjectData::Compute_Collar_DD(const TDataSet& DataSet, double& Lon, double& Lat, double& Z, double& TD, double& CE) const
{
    if (!Compute_LonLat(DataSet, Lon, Lat)) return false;
    auto metres = [&](double v) {
        // Starting from v means that the value passes through unchanged if the conversion leaves
        // its output alone.
        double r = v;
        Convert_Units(v, fUnits.ZUnits, Linear_Meters, r);
        return r;
    };
    Z = metres(DataSet.FieldByName("Elevation").AsFloat());
    TD = metres(DataSet.FieldByName("TotalDepth").AsFloat());
    const TField& ce = DataSet.FieldByName("CollarElevation");
    CE = ce.IsNull() ? Z : metres(ce.AsFloat());
    return true;
}

// ============================================================ dimensions

void TProjectData::SaveUnits()
{
    // Without an open settings file nothing is saved at all, not even the dimensions in the
    // database.
    if (!fIniFile) return;
    try {
        UpdateProjectIniFile();
        if (IProjectDatabase* db = Connected_Database()) {
            TDataSet& subsites = db->SubsiteTable();
            // Dimensions reach the table only from a loaded subsite row.
            if (subsites.Active()) SaveDimToSubsite(subsites);
            db->WriteString("Dimensions", "Subsite", SiteName);
        }
    } catch (const std::exception& e) {
        Report_Error(std::string("Failed to save the project dimensions\r\n") + e.what());
    }
}

// ============================================================ project services

std::string TProjectData::BackupFolder() const
{
    const std::string folder = Include_Trailing_Separator(fFolder) + "Backup";
    if (!Directory_Exists(folder)) Force_Folder_Logged(folder, "project backup folder");
    // Tests for the folder again instead of trusting the attempt to create it, so a returned path
    // named an existing folder at that moment.
    if (!Directory_Exists(folder)) throw Exception("Cannot create Backup folder.");
    return folder + "/";
}

std::string TProjectData::LclFilename(const std::string& aFilename) const
{
    // Only files directly in the project folder are shortened. With "/data/Mine/", the name
    // "/data/Mine/map.png" becomes "map.png", while "/data/Mine/img/map.png" stays whole. Bare
    // names let a project folder be moved without losing its image.
    if (Has_Folder_Part(aFilename) && !fFolder.empty() &&
        Same_Text(Include_Trailing_Separator(Extract_File_Path(aFilename)), fFolder))
        return Extract_File_Name(aFilename);
    return aFilename;
}

std::string TProjectData::ImageFilename()
{
    IProjectDatabase* db = Connected_Database();
    TDataSet* subsites = db && db->SubsiteTable().Active() ? &db->SubsiteTable() : nullptr;
    TField* column = subsites ? subsites->FindField(kImageColumn) : nullptr;
    const bool full = Same_Text(SiteName, Full_Project_Subsite);
    std::string value;
    if (column) {
        value = subsites->IsEmpty() ? std::string() : column->AsString();
        // The older setting holds a single image, so only the full project subsite inherits it;
        // other subsites with an empty column have no image.
        if (Trim(value).empty() && full && fIniFile) {
            // The image of older settings moves into the subsite table.
            value = fIniFile->ReadString("PROJECT_IMAGE", "FILE_NAME", "");
            if (!Trim(value).empty()) {
                // DisableControls has to be matched by EnableControls on both ways out, so the
                // catch block enables them again before it passes the exception on.
                subsites->DisableControls();
                try {
                    SetImageFilename(Strip_Quotes(value));
                } catch (...) {
                    subsites->EnableControls();
                    throw;
                }
                subsites->EnableControls();
            }
        }
    } else if (full && fIniFile) {
        value = fIniFile->ReadString("PROJECT_IMAGE", "FILE_NAME", "");
    }
    value = Strip_Quotes(value);
    // Reverses the shortening done by LclFilename, so callers receive a name with its folder. An
    // empty value stays empty and does not turn into the bare folder path.
    if (!value.empty() && !Has_Folder_Part(value)) value = fFolder + value;
    return value;
}

void TProjectData::SetImageFilename(const std::string& Value)
{
    IProjectDatabase* db = Connected_Database();
    TDataSet* subsites = db && db->SubsiteTable().Active() ? &db->SubsiteTable() : nullptr;
    // An empty table has no row to edit, so it is handled like a missing column.
    TField* column = subsites && !subsites->IsEmpty() ? subsites->FindField(kImageColumn) : nullptr;
    if (!column) {
        if (Same_Text(SiteName, Full_Project_Subsite)) Write_Opt_Filename(nullptr, "PROJECT_IMAGE", "FILE_NAME", Value);
        else Current_Logger->Add(kNoSubsiteImages);
        return;
    }
    const std::string stored = LclFilename(Value);
    // Comparing the shortened form avoids an edit and a post when the same image is chosen again,
    // even if it is given with its full path.
    if (Same_Text(stored, column->AsString())) return;
    // A row already being edited or inserted is used as it is, so the Post below also stores the
    // other changes pending in it.
    if (subsites->State() != dsEdit && subsites->State() != dsInsert) subsites->Edit();
    column->SetAsString(stored);
    subsites->Post();
}

double TProjectData::Size(TSize_Type Size_Type) const
{
    if (Read_Opt_Bool("SYS", "USE_CUSTOM_SIZE", false)) return Read_Opt_Float("SYS", "CUSTOM_DIAGRAM_SIZE", 0);
    return Size_Type == Size_2D ? Size2D() : Size3D();
}

double TProjectData::Vertical_Resolution() const
{
    bool automatic = true;
    double ppb = 500, manual = 1;
    if (fIniFile) {
        automatic = fIniFile->ReadBool("WORM", "AUTOMATIC", true);
        double v = 0;
        // Read as text and then parsed, so a missing, blank or malformed entry keeps the default.
        // With a Z range of 0 to 1000 and the default of 500, the result is an increment of 2; a
        // count of zero or less falls to the manual spacing.
        if (TryInvariantToFloat(Trim(fIniFile->ReadString("WORM", "AUTOMATIC_PPB", "")), v)) ppb = v;
        if (TryInvariantToFloat(Trim(fIniFile->ReadString("WORM", "MANUAL_SPACING", "")), v)) manual = v;
    }
    // A box without height would give the paths no increment at all.
    if (automatic && ppb > 0 && Z.Max > Z.Min) return (Z.Max - Z.Min) / ppb;
    return manual;
}

std::string TProjectData::VersionStr() const
{
    IProjectDatabase* db = Connected_Database();
    const int program = DNA ? DNA->Executable_Date : 0;
    const int data = db ? db->DataVersion() : 0;
    const int dictionary = db ? db->DictionaryVersion() : 0;
    return Format_Args_Fmt("Version Info - Program %d, Data %d, Dictionary %d", {program, data, dictionary}, Fixed_Format);
}

void TProjectData::SaveParams(const std::vector<std::string>& Params)
{
    if (!fIniFile) return;
    // The section is emptied first so that parameters absent from the new list do not survive from
    // an earlier connection.
    fIniFile->EraseSection("CONNPARAMS");
    for (const std::string& line : Params) {
        // Splits at the first '=' only, so a value may contain more of them: "Options=a=b" gives
        // the name "Options" and the value "a=b". A line without '=' is stored as a name with an
        // empty value.
        const std::size_t eq = line.find('=');
        const std::string name = Trim(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        if (name.empty()) continue;
        // LoginOverride is a set of bits, so 3 leaves out both the user name and the password. As
        // the section was erased above, a value left out is gone from the file too.
        if (Same_Text(name, "User_Name") && (LoginOverride & 1)) continue;
        if (Same_Text(name, "Password")) {
            if (LoginOverride & 2) continue;
            fIniFile->WriteString("CONNPARAMS", name, Protect_Password(value));
            continue;
        }
        fIniFile->WriteString("CONNPARAMS", name, value);
    }
    UpdateProjectIniFile();
    fIniFile->WriteBool("GENERAL", "EXECUTE_SCRIPTS", ExecuteScripts);
    fIniFile->WriteBool("GENERAL", "DATA_SOURCE_FIXED", DataSourceFixed);
}

void TProjectData::EnsureBoreholeManagerPages()
{
    if (!fIniFile) throw EInvalidOperation("Project.ini is not open; the composite-page migration cannot be recorded.");
    IProjectDatabase* db = Project_Database();
    // Tests only that a database is registered; whether it is connected is left to the database's
    // own method.
    if (!db) throw EInvalidOperation("No project database is registered; the Borehole Manager pages cannot be repaired.");
    db->EnsureBoreholeManagerPages(*this);
}

// ============================================================ TProjectState

void TProjectState::Clear()
{
    UserId.clear();
    Password.clear();
    LoginOverride = 0;
    ExecuteScripts = true;
    DataSourceFixed = true;
    IniFileName.clear();
    Params.clear();
}

void TProjectState::SetDefaultState(const std::string& aFolder, const std::vector<std::string>& AParams)
{
    // Clear empties Params before AParams is copied, so AParams must not be this object's own
    // Params. Clear leaves Folder alone, which is why it is assigned here.
    Clear();
    Folder = aFolder;
    IniFileName = Project_Ini_Filename(aFolder, "_");
    Params = AParams;
}

void TProjectState::SaveState(const TProjectData& Proj, const std::vector<std::string>& AParams)
{
    Folder = Proj.Folder();
    UserId = Proj.UserId;
    Password = Proj.Password;
    LoginOverride = Proj.LoginOverride;
    ExecuteScripts = Proj.ExecuteScripts;
    DataSourceFixed = Proj.DataSourceFixed;
    // An empty name records that no settings file was open, and RestoreState then leaves the
    // project without one.
    IniFileName = Proj.Ini() ? Proj.Ini()->FileName() : std::string();
    Params = AParams;
}

std::string TProjectState::RestoreState(TProjectData& Proj, std::vector<std::string>* AParams)
{
    Proj.UserId = UserId;
    Proj.Password = Password;
    Proj.LoginOverride = LoginOverride;
    Proj.ExecuteScripts = ExecuteScripts;
    Proj.DataSourceFixed = DataSourceFixed;
    // Needed as a separate step because Open_Ini is skipped for an empty name; otherwise the
    // settings of the abandoned folder would remain open.
    Proj.Discard_Ini();
    if (!IniFileName.empty()) Proj.Open_Ini(IniFileName);
    if (AParams) {
        *AParams = std::move(Params);
        // The parameters are handed over, not copied, so a snapshot can supply them once. The
        // folder is only returned, and applying it to the project is up to the caller.
        Params.clear();
    }
    return Folder;
}

// ============================================================ defaults

void Reset_Defaults_Ini(bool Global)
{
    const std::string tables = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    const std::string source = tables + (Global ? "SystemDefaults.ini" : "ProjectDefaults.ini");
    std::string target;
    if (Global) {
        if (!DNA) return;
        target = DNA->Global_INI_File;
        DNA->Global_INI.reset();
    } else {
        if (!Project || Project->Folder().empty()) return;
        // The name is copied before the settings object that holds it is freed. An open file keeps
        // its own name, and the standard one is built only when none is open.
        target = Project->Ini() ? Project->Ini()->FileName() : Project_Ini_Filename(Project->Folder(), "_");
        Project->Discard_Ini();
    }
    // The copy is parsed and written back through the atomic writer: the target gets the
    // defaults' settings in UTF-8 whatever the defaults file's encoding.
    std::unique_ptr<TMemIniFile> ini = Open_Settings_File(target, Global ? "application settings" : "project settings");
    // Drops whatever was loaded from an existing target, so that a missing defaults file leaves
    // empty settings and not the old ones.
    ini->Clear();
    if (!tables.empty() && File_Exists(source)) {
        const TMemIniFile defaults(source, TIniEncoding::Ansi);
        ini->SetStrings(defaults.GetStrings());
    }
    // Written before the object is handed over. If the write raises, the old settings object is
    // already gone and none is open, so callers must be ready for a null one.
    ini->UpdateFile();
    if (Global)
        DNA->Global_INI = std::move(ini);
    else
        Project->fIniFile = std::move(ini);
}
