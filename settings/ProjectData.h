#pragma once
// The open project: its folder, its settings file "System/Project.ini" (or
// "System/<prefix>_Project.ini" while a user prefix is set), the database login of the open
// project, the units and coordinate system of its data and of its output, its dimensions and
// current subsite (the project is itself a TDimSet), and small services (backup folder, image,
// sizes, version text, connection parameters). One object, Project, lives for the run.
//
// The settings file reaches the disk only through UpdateProjectIniFile, atomically. Units are
// stored in the project database's values ("Units" and "DBUnits" items), never in the settings
// file: each unit writer stores its row at once through the registered project database
// (ProjectDatabase.h) while it is connected. Loading the units after a connection, the
// dimensions of the subsite table, the subsite boreholes and the Borehole Manager page repair
// are the database layer's (database/ProjectDatabase.h, database/BoreholeManagerPages.h).
// Main thread only.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/DimSet.h"
#include "settings/ProjectDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QObject;
class TDataSet;

// A folder change refused or abandoned; its message is information, not an error.
VN_DECLARE_EXCEPTION(EChangeFolderError, Exception)

// The unit and coordinate fields of a project as its database stores them.
struct TProjectUnitFields {
    TVN_Units Area = Units_Undefined;
    TVN_Units Mass = Units_Undefined;
    TVN_Units Volume = Units_Undefined;
    TVN_Units OutXYUnits = Units_Undefined;
    TVN_Units ZUnits = Units_Undefined;
    TVN_Units XYUnits = Units_Undefined;
    xy_type LCSOrigin{0, 0};    // longitude (X) and latitude (Y) in decimal degrees
    std::int32_t UTMDatum = 0;
    std::int32_t UTMZone = 0;   // the magnitude is the zone, the sign is kept
    std::int32_t SPCZone = 0;
    std::string PJParams;       // PROJ text of a custom system
};

enum TSize_Type { Size_2D, Size_3D };

// A window that may refuse to close (its close-query handler); windows are QObjects.
class ICloseQuery {
public:
    virtual ~ICloseQuery() = default;
    virtual void FormCloseQuery(QObject* Sender, bool& CanClose) = 0;
};

class TProjectData : public TDimSet {
public:
    // No folder and no settings file; Z in metres, input and output in local metres.
    TProjectData();
    // Frees the settings object without writing it.
    ~TProjectData() override;
    TProjectData(const TProjectData&) = delete;
    TProjectData& operator=(const TProjectData&) = delete;

    // ================================================ folder and settings file
    // The project folder with a trailing '/', or empty.
    const std::string& Folder() const { return fFolder; }
    // The settings file, null while none is open.
    TMemIniFile* Ini() const { return fIniFile.get(); }
    // The folder proposed for a new project, consumed by the next folder change.
    std::string NewFolder;

    // Makes folder the project folder and opens its settings file; a project without one
    // gets a copy of "ProjectDefaults.ini" first (Reset_Defaults_Ini).
    void Open_Settings(const std::string& folder);
    // Opens fileName (UTF-8) as the settings file, replacing the open one without writing it.
    void Open_Ini(const std::string& fileName);
    // The project's folder cannot be written (its System folder refuses new files): it is open
    // for viewing, its settings change in memory only and are never written. Set by the
    // folder change; a batch run refuses such a project instead.
    bool Read_Only() const { return fReadOnly; }
    // UpdateProjectIniFile, then frees the settings object.
    void FreeIni();
    // Frees the settings object without writing it.
    void Discard_Ini();
    // Writes the settings image to its file through the atomic replace helper: unchanged
    // contents are not written, a locked file is retried with a line to the logger before each
    // retry. Does nothing while no file is open. Raises the helper's error when it fails.
    void UpdateProjectIniFile();

    // Whether aFolder may be a project folder; otherwise the reason is shown (and logged) and
    // the answer is false. Its last component may not be empty (a root), hold characters that
    // file names may not hold, be "System" or "Backup", or be the user's root folder's name.
    bool ValidateFolder(const std::string& aFolder) const;
    // The last component of a folder path (a trailing separator ignored).
    static std::string FolderName(const std::string& Path);
    // The parameters of a new local database of the folder: "DriverId=" + Driver, and for
    // SQLite "<folder>/<name>.sqlite" with locking and synchronous mode Normal, for MS Access
    // "<folder>/<name>.mdb".
    static void DefaultConnParams(std::vector<std::string>& List, const std::string& Folder, const std::string& Driver);
    // Whether to back up first: mrYes, mrNo or mrCancel. Without AskFirst: mrNo for a database
    // on SQL Server, else mrYes; in batch mode mrNo; otherwise the user is asked ("Backup?").
    TModalResult AskBackupFirst(bool AskFirst) const;
    // Calls the close-query handler of a window that has one.
    static void QueryFormClose(QObject* Window, bool& CanClose);
    // The program-wide error object (Global_Error_Obj) on the tables folder's "rock.err",
    // logging to the project folder + LogName; ClearErrObj frees it.
    void LoadErrObj(const std::string& LogName);
    void ClearErrObj();

    // ================================================ changing the folder
    // The one road by which a project is opened, created or switched: writes the open settings
    // file, closes the project, validates the new folder, finds or creates its database and
    // settings file, opens its dictionary, connects, checks the data version, repairs the
    // Borehole Manager pages, runs the borehole module's after-connect step and notifies the
    // module's observers once. A failed change is reported and the previous project is opened
    // again; only a failure to write the old settings file or of that rollback is raised.
    // A value holding "Prompt for Source" creates a new project through the wizard.
    void SetFolder(const std::string& Value);
    // Proposes aFolder (may be empty) to the new-project wizard and changes to the new project.
    void CreateNewProject(const std::string& aFolder);
    // Refuses (EChangeFolderError) a database below the required data version that cannot be
    // upgraded here, upgrades one that can; never ends the program.
    void CheckDatabaseVersion();
    static constexpr int Required_Data_Version = 45;
    static constexpr int Required_Installation_Date = 46328;   // 2 November 2026

    // ================================================ login of the open project
    std::string UserId;
    std::string Password;              // in memory only
    bool ExecuteScripts = true;        // false: database scripts are written as files
    bool DataSourceFixed = true;       // the local database must lie in the project folder
    std::uint8_t LoginOverride = 0;    // 1: the user name is not stored, 2: the password is not

    // ================================================ units and coordinate system
    TVN_Units AreaUnits() const { return fUnits.Area; }
    TVN_Units MassUnits() const { return fUnits.Mass; }
    TVN_Units VolumeUnits() const { return fUnits.Volume; }
    TVN_Units XYUnits() const { return fUnits.XYUnits; }
    TVN_Units ZUnits() const { return fUnits.ZUnits; }
    TVN_Units OutXYUnits() const { return fUnits.OutXYUnits; }
    xy_type LCSOrigin() const { return fUnits.LCSOrigin; }
    std::int32_t UTMDatum() const { return fUnits.UTMDatum; }
    std::int32_t UTMZone() const { return fUnits.UTMZone; }
    std::int32_t SPCZone() const { return fUnits.SPCZone; }
    const std::string& PJParams() const { return fUnits.PJParams; }

    // The writers validate (Units_Undefined is ignored; an invalid value is replaced and
    // reported) and store the value's row at once.
    void SetAreaUnits(TVN_Units Value);
    void SetMassUnits(TVN_Units Value);
    void SetVolumeUnits(TVN_Units Value);
    void SetXYUnits(TVN_Units Value);
    void SetZUnits(TVN_Units Value);
    void SetOutXYUnits(TVN_Units Value);
    // Stored when changed.
    void SetLCSOrigin(const xy_type& Value);
    // Stored when changed or when the row is missing.
    void SetUTMDatum(std::int32_t Value);
    void SetUTMZone(std::int32_t Value);
    void SetSPCZone(std::int32_t Value);
    // Always stored.
    void SetPJParams(const std::string& Value);

    // 0 feet, 1 metres, of the input and of the output coordinates.
    int HorizUnits() const;
    int OutHorizUnits() const;
    bool OutAgreeHorz() const { return fUnits.XYUnits == fUnits.OutXYUnits; }
    // Feet or metres by the output kind; for a custom output the input Z units when it agrees
    // with the input, else the PROJ unit; Units_Undefined for any other kind.
    TVN_Units OutZUnits() const;
    // The PROJ text and Z units of the output system.
    std::string OutPJParams(TVN_Units& OutZ) const;

    // The input and the output descriptions.
    TUnitz UnitZ() const;
    void SetUnitZFromProject(TUnitz& Units) const;
    TUnitz OutUnitZ() const;
    void SetUnitZFromProjectOut(TUnitz& Units) const;
    // Stores a description through the writers (XY kind, origin, datum, zones, PROJ, Z units).
    void SetProjectFromUnitZ(const TUnitz& Units);
    // The program-wide converter's input (and point, from "Easting"/"Northing") and output
    // become the project's own system.
    void SetCCInDatFromProject() const;
    void SetCCInDatFromProject(const TDataSet& DataSet) const;
    void SetCCOutDatFromProject() const;

    // Z from the input Z units into the output Z units (unchanged where either is undefined).
    double Compute_Z(double Z) const;
    std::string ZUnitCaption() const;

    // The fields as stored, and their replacement without storing or checking (the database
    // layer's loading of the units; tests).
    const TProjectUnitFields& Unit_Fields() const { return fUnits; }
    void Set_Unit_Fields(const TProjectUnitFields& Fields) { fUnits = Fields; }
    // The seven kinds a project may store or output: LCS, SPC and UTM in feet or metres, custom.
    static bool Is_Projected_Kind(TVN_Units Kind);

    // ================================================ collars
    // The collar of a Location row (Easting, Northing, Elevation, TotalDepth, CollarElevation)
    // in the output system, Z, total depth and collar elevation (the elevation when empty) in
    // output Z units. Raises when the output kind is no XY kind; false when the position
    // cannot be converted.
    bool Compute_Collar(const TDataSet& DataSet, double& X, double& Y, double& Z, double& TD, double& CE) const;
    // The same as longitude and latitude ("dd_lon"/"dd_lat" for a geographic project), with
    // Z, TD and CE in metres.
    bool Compute_Collar_DD(const TDataSet& DataSet, double& Lon, double& Lat, double& Z, double& TD, double& CE) const;
    // Longitude and latitude of the row (0, 0 when the conversion fails): "dd_lon"/"dd_lat" of
    // a geographic project, else "Easting"/"Northing" through the program-wide converter, whose
    // InDat takes the project's origin, zone (a UTM zone beyond 1..60 in magnitude: the default
    // zone), datum or PROJ text; its other fields stay. Raises "Invalid Coordinate Type (...)"
    // for a kind that is not projected.
    bool Compute_LonLat(const TDataSet& DataSet, double& Lon, double& Lat) const;

    // ================================================ changing the coordinate system
    // Both ask through the units window (Project_System_Change.h) and answer true when the
    // project's system changed. Reassign stores the chosen system without touching the data.
    bool GetProjUnitsReassign();
    // Reproject offers the database backup first, then in one transaction converts the stored
    // Eastings and Northings of every borehole into the chosen system and, when the vertical
    // units change, the survey depths, elevations and depths; then stores the system and
    // commits. Any failure is reported and rolls everything back. The borehole database is
    // reopened in every case.
    bool GetProjUnitsReproject();

    // ================================================ dimensions
    // Writes the settings file and, while the database is connected, the dimensions into the
    // current subsite row and "Dimensions" "Subsite". Failures are reported, not raised.
    void SaveUnits();

    // ================================================ project services
    // Project folder + "Backup/", created when missing; raises "Cannot create Backup folder.".
    std::string BackupFolder() const;
    // The last folder name of the project folder.
    std::string Name() const { return FolderName(fFolder); }
    // The current subsite's image (column "ProjImageName" of the subsite table; older
    // settings: [PROJECT_IMAGE] FILE_NAME, moved into the column on reading).
    std::string ImageFilename();
    void SetImageFilename(const std::string& Value);
    // The bare name of a file in the project folder, other names unchanged.
    std::string LclFilename(const std::string& aFilename) const;
    std::string UntitledTxt() const { return fFolder + "untitled.txt"; }
    // SYS CUSTOM_DIAGRAM_SIZE while SYS USE_CUSTOM_SIZE is on, else the diagonal of the box.
    double Size(TSize_Type Size_Type) const;
    // The path increment: [WORM] AUTOMATIC (default on) gives the Z extent over AUTOMATIC_PPB
    // (default 500), else MANUAL_SPACING (default 1); read without writing defaults.
    double Vertical_Resolution() const;
    // "Version Info - Program %d, Data %d, Dictionary %d".
    std::string VersionStr() const;
    // Replaces [CONNPARAMS] by the parameters (name=value lines) and writes the settings file;
    // the password is stored sealed, never in clear; a name or password that the login
    // overrode is left out. [GENERAL] EXECUTE_SCRIPTS and DATA_SOURCE_FIXED are then set in
    // memory and reach the file with its next write.
    void SaveParams(const std::vector<std::string>& Params);

    // ================================================ Borehole Manager pages
    // Repairs the pages of the project database and records the migration in the settings
    // file (through the registered database). Raises without a settings file.
    void EnsureBoreholeManagerPages();

private:
    friend class TFolderChange;
    void Set_Folder_Text(const std::string& folder);
    void Store_Unit(const char* Category, const char* Item, TVN_Units Value);
    friend void Reset_Defaults_Ini(bool Global);

    std::unique_ptr<TMemIniFile> fIniFile;
    std::string fFolder;
    bool fReadOnly = false;
    TProjectUnitFields fUnits;
};

// The open project; null until the application (or a test) creates it.
extern TProjectData* Project;

// A snapshot of the open project taken before a folder change, to go back; it never touches
// the disk. Params are the connection parameters (name=value lines).
class TProjectState {
public:
    std::string Folder;
    std::string UserId;
    std::string Password;
    std::uint8_t LoginOverride = 0;
    bool ExecuteScripts = true;
    bool DataSourceFixed = true;
    std::vector<std::string> Params;
    std::string IniFileName;

    // Cleared, then aFolder with its settings file name and a copy of AParams.
    void SetDefaultState(const std::string& aFolder, const std::vector<std::string>& AParams);
    // The folder, login and connection settings of Proj, the name of its open settings file.
    void SaveState(const TProjectData& Proj, const std::vector<std::string>& AParams);
    // Puts the login settings back into Proj, discards its settings object unwritten and opens
    // IniFileName (when not empty); AParams (when given) takes Params. Returns Folder.
    std::string RestoreState(TProjectData& Proj, std::vector<std::string>* AParams);

private:
    void Clear();
};

// With Global false: frees the project settings object, copies "ProjectDefaults.ini" of the
// tables folder over the project settings file and reopens it; with Global true the same for
// the application settings file from "SystemDefaults.ini". A missing defaults file gives an
// empty settings file.
void Reset_Defaults_Ini(bool Global);
// A settings file opened as UTF-8 and written back atomically ("what" names it in messages).
std::unique_ptr<TMemIniFile> Open_Settings_File(const std::string& fileName, const std::string& what);

// Writes an INI image to its file atomically, as both settings files are written.
void Write_Ini_Atomic(const TMemIniFile& ini, const std::string& what);
