#include "database/NewProjectWizard.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/Db_Dataf.h"
#include "database/ProjectCopy.h"
#include "database/VnDmF.h"
#include "platform/DbTypes.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "settings/Project_System_Change.h"
#include "platform/ODBCEngine.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <utility>

const char* const TdlgNewDB::kSQLite = "SQLite";
const char* const TdlgNewDB::kMSAccess = "MS Access";
const char* const TdlgNewDB::kMSSQL = "Microsoft SQL Server";

TdlgNewDB::TdlgNewDB()
{
    edtName = Default_New_Project_Folder(DNA ? DNA->User_Root_Folder : std::string());
    Unitz.XY_Units = XY_LCS_Meters;
    Unitz.Z_Units = Linear_Meters;
    rbCustomDB = Read_Opt_Bool("SYS", "DISPLAY_DB_SETTINGS", false);
}

TdlgNewDB::~TdlgNewDB()
{
    try {
        Write_Opt_Bool(nullptr, "SYS", "DISPLAY_DB_SETTINGS", rbCustomDB);
    } catch (...) {
        // A settings store that cannot be written must not stop the folder change.
    }
}

std::string TdlgNewDB::Default_New_Project_Folder(const std::string& Root)
{
    const std::string root = Include_Trailing_Separator(Root);
    std::string folder = root + "New Project";
    for (int n = 2; Directory_Exists(folder); ++n) folder = root + "New Project (" + std::to_string(n) + ")";
    return folder + "/";
}
bool TdlgNewDB::TestNewFolder(const std::string& Value)
{
    if (!Project || !Project->ValidateFolder(Value)) return false;
    const std::string folder = Include_Trailing_Separator(Value);
    const std::string N = TProjectData::FolderName(folder);
    bool exists = File_Exists(folder + N + ".sqlite");
    if (!exists && dmDict && Directory_Exists(folder + "System")) {
        std::string msg;
        bool server = false;
        exists = dmDict->TestDictionaryExists(folder + "System/", nullptr, msg, server);
    }
    if (!exists) return true;
    Html_Warning("<p><b>" + N + "</b></p><p><i>" + Value +
                 "</i></p><p>Already exists, a new project cannot be created there.</p>"
                 "<p>Click OK and browse for another location for the new project folder, or choose a different name for the "
                 "new project folder.</p>");
    return false;
}

std::vector<std::string> TdlgNewDB::Available_Engines()
{
    std::vector<std::string> list{kSQLite};
    const std::vector<std::string> installed = ODBCDriverNames();
    std::string missing;
    if (!ChooseODBCDriver(mkMSAccess, std::string(), installed, missing).empty()) list.push_back(kMSAccess);
    if (!ChooseODBCDriver(mkMSSQL, std::string(), installed, missing).empty()) list.push_back(kMSSQL);
    return list;
}

void TdlgNewDB::Set_Based_On(const std::string& Template)
{
    rbOtherProject = true;
    edtTemplate = Template;
    Set_Structure(rbDBData);
    rgBoreholeData = 0;
    chkMenuSettings = false;
    MenuSettingsVisible = false;
}

void TdlgNewDB::Set_Engine(const std::string& RDBMS)
{
    cbEngine = RDBMS.empty() ? std::string(kSQLite) : RDBMS;
}

void TdlgNewDB::SetForUnitsOnly() { UnitsOnly = true; }

bool Ask_Project_Units(TProject_Units_Request& Request)
{
    TdlgNewDB w;
    w.Window_Caption = Request.Caption;
    w.Coords_Header_Prefix = Request.Header_Prefix;
    w.Help_Context = Request.Help_Context;
    w.Extra_Warning = Request.Extra_Warning;
    w.Unitz = Request.Units;
    w.OutXYUnits = Request.Out_Agree_Horz ? Request.Units.XY_Units : Request.Out_XY_Units;
    w.SetForUnitsOnly();
    if (!w.Execute()) return false;
    Request.Units = w.Units();
    Request.Out_XY_Units = w.Out_XY_Units();
    return true;
}

void TdlgNewDB::Set_Structure(int Choice)
{
    Structure = Choice;
    const bool all = Choice != rbDBStructure;
    for (bool* b : {&chkLith, &chkStrat, &chkWellConst, &chkInterval, &chkPoint, &chkTmInterval, &chkIText, &chkPText,
                    &chkTText, &chkAquifer, &chkBitmap, &chkZerezIviri, &chkMiscTables, &chkMenuSettings, &chkFaults})
        *b = all;
    if (!MenuSettingsVisible) chkMenuSettings = false;
    if (!FaultsVisible) chkFaults = false;
}

void TdlgNewDB::Read_Units(TDBBaseData& Db, TUnitz& Units, TVN_Units& OutXY)
{
    const auto unit = [&](const char* category, const char* item, TVN_Units def) {
        const TVN_Units u = Units_From_Text(Db.ReadString(category, item, std::string()));
        return u == Units_Undefined ? def : u;
    };
    const auto integer = [&](const char* item, int def) {
        std::int64_t v = def;
        return TryTextToInt64(Trim(Db.ReadString("DBUnits", item, std::string())), v) ? static_cast<int>(v) : def;
    };
    const auto real = [&](const char* item, double def) {
        double v = def;
        return TryInvariantToFloat(Trim(Db.ReadString("DBUnits", item, std::string())), v) ? v : def;
    };
    Units.XY_Units = unit("DBUnits", "Coordinate Type", Units.XY_Units);
    Units.Z_Units = unit("DBUnits", "Z Units", Units.Z_Units);
    Units.LCS_Lon = real("LCS Lon", Units.LCS_Lon);
    Units.LCS_Lat = real("LCS Lat", Units.LCS_Lat);
    Units.DatumIdx = integer("UTM Datum", Units.DatumIdx);
    Units.UTM_Zone = integer("UTM Zone", Units.UTM_Zone);
    Units.SPC_Zone = integer("SPC Zone", Units.SPC_Zone);
    const std::string pj = Db.ReadString("DBUnits", "PJ Params", std::string());
    if (!Trim(pj).empty()) Units.PJ_Params = pj;
    OutXY = unit("Units", "Output Units", OutXY);
}

bool TdlgNewDB::TestVersion(std::string& Error)
{
    Error.clear();
    const std::string F = Trim(edtTemplate);
    const std::string key = Exclude_Trailing_Separator(F);
    if (!fTemplateDb || !Same_Text(fTemplateDbFolder, key)) {
        fTemplateDb.reset();
        fTemplateDbFolder.clear();
        fTemplateVersion = -1;
        if (!F.empty() && Directory_Exists(F) && Directory_Exists(Include_Trailing_Separator(F) + "System")) {
            try {
                auto db = std::make_unique<TDBBaseData>(Include_Trailing_Separator(F));
                if (db->Conn) {
                    fTemplateVersion = db->DBVersion();
                    fTemplateDb = std::move(db);
                    fTemplateDbFolder = key;
                }
            } catch (const std::exception&) {
                fTemplateDb.reset();
            }
        }
        TemplateChoicesEnabled = fTemplateDb != nullptr;
        if (!fTemplateDb && !F.empty()) {
            Error = "The folder: " + F + "\r\n is not a valid Vantrel project folder";
            return false;
        }
    }
    const int v = fTemplateVersion;
    if (v <= 4) {
        TemplateChoicesEnabled = false;
        Error = "The folder: " + F + "\r\n must be for a valid Vantrel15, Vantrel16 or Vantrel17 project folder";
        return false;
    }
    if (v > 16 && !OtherFilesHasBeenSet) {
        OtherFiles = v <= 34 ? 255 : 0;
        OtherFilesHasBeenSet = true;
        chkOtherFiles = OtherFiles != 0;
    }
    if (v > 16) {
        CoordinatesEditable = false;
        Read_Units(*fTemplateDb, Unitz, OutXYUnits);
        MenuSettingsVisible = true;
    } else {
        CoordinatesEditable = true;
        chkMenuSettings = false;
        MenuSettingsVisible = false;
    }
    if (v < 35) {
        chkFaults = false;
        FaultsVisible = false;
    } else {
        FaultsVisible = true;
    }
    return true;
}

bool TdlgNewDB::VerifyUnitsChoice() const
{
    std::string problem;
    if (Unitz.XY_Units == Units_Undefined || Coord_System_Of(Unitz.XY_Units) == qcsNone)
        problem = "Select the coordinate system of the project.";
    else if (Unitz.Z_Units != Linear_Feet && Unitz.Z_Units != Linear_Meters)
        problem = "Select the vertical (Z) units of the project.";
    else if (Unitz.XY_Units == XY_Custom && Trim(Unitz.PJ_Params).empty())
        problem = "Enter the PROJ definition of the custom coordinate system.";
    else if (OutXYUnits == Units_Undefined || Coord_System_Of(OutXYUnits) == qcsNone)
        problem = "Select the coordinate system for the output.";
    if (problem.empty()) return true;
    Devavu_Error(problem, 0);
    return false;
}

namespace {

TNew_Project_Wizard_Window& Wizard_Window()
{
    static TNew_Project_Wizard_Window window;
    return window;
}

} // namespace

TNew_Project_Wizard_Window Set_New_Project_Wizard_Window(TNew_Project_Wizard_Window window)
{
    return std::exchange(Wizard_Window(), std::move(window));
}

bool TdlgNewDB::Execute()
{
    const bool window = !Dialog_Batch_Mode() && !Dialog_Responder() && Wizard_Window() && Dialog_Windows_Available() &&
                        Qt_On_Gui_Thread();
    if (!window) return Execute_Unattended();
    return Wizard_Window()(*this);
}

bool TdlgNewDB::Execute_Unattended()
{
    if (UnitsOnly) return VerifyUnitsChoice();
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = "Browse for Folder";
    q.Text = "Select Folder for New Project";
    q.Value = edtName;
    q.InitialDir = Extract_File_Path(Exclude_Trailing_Separator(edtName));
    // Unattended, the proposed folder is the answer.
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk || Trim(a.Value).empty()) return false;
    edtName = Include_Trailing_Separator(Trim(a.Value));
    if (!TestNewFolder(edtName)) return false;
    if (rbOtherProject) {
        std::string error;
        if (!TestVersion(error)) {
            Devavu_Error(error, 0);
            return false;
        }
    }
    return CoordinatesEditable ? VerifyUnitsChoice() : true;
}

std::vector<std::string> TdlgNewDB::Connection_Params() const
{
    std::vector<std::string> list;
    const std::string driver = Engine();
    if (driver == "MSSQL") {
        list.push_back("DriverId=MSSQL");
        list.push_back("Server=" + Trim(edtServer));
        list.push_back("Database=" + Server_Database());
        list.push_back(std::string("OSAuthent=") + (OSAuthent ? "Yes" : "No"));
        if (!OSAuthent) {
            if (!edtUserName.empty()) list.push_back("User_Name=" + edtUserName);
            if (!edtPassword.empty()) list.push_back("Password=" + edtPassword);
        }
        return list;
    }
    TProjectData::DefaultConnParams(list, edtName, driver);
    return list;
}

std::string TdlgNewDB::Server() const { return Engine() == "MSSQL" ? Trim(edtServer) : std::string(); }

std::string TdlgNewDB::Server_Database() const
{
    if (Engine() != "MSSQL") return std::string();
    const std::string d = Trim(edtServerDatabase);
    return d.empty() ? TProjectData::FolderName(Include_Trailing_Separator(edtName)) : d;
}

std::string TdlgNewDB::Engine() const
{
    // The default engine unless the user customised it.
    if (!rbCustomDB || cbEngine.empty()) return "SQLite";
    return TDBBaseData::Driver(cbEngine);
}

TProjectCopyChoices TdlgNewDB::Copy_Choices() const
{
    TProjectCopyChoices c;
    c.Template = edtTemplate;
    c.EmptyProject = !rbOtherProject;
    c.MenuSettings = chkMenuSettings;
    c.BoreholeData = Structure == rbDBData;
    c.EnabledOnly = rgBoreholeData == 1;
    const std::pair<bool, TCopyDataItems> items[] = {
        {chkAquifer, Copy_Item_Bit(cdiAquif)},
        {chkBitmap, Copy_Item_Bit(cdiBitmp)},
        {chkInterval, Copy_Item_Bit(cdiIData)},
        {chkIText, Copy_Item_Bit(cdiIText)},
        {chkLith, Copy_Item_Bit(cdiLith)},
        {chkPoint, Copy_Item_Bit(cdiPData)},
        {chkPText, Copy_Item_Bit(cdiPText)},
        {chkStrat, static_cast<TCopyDataItems>(Copy_Item_Bit(cdiStrat) | Copy_Item_Bit(cdiProd))},
        {chkZerezIviri, Copy_Item_Bit(cdiHyStrat)},
        {chkTmInterval, Copy_Item_Bit(cdiTData)},
        {chkTText, Copy_Item_Bit(cdiTText)},
        {chkWellConst, Copy_Item_Bit(cdiWellC)},
    };
    c.ToCopy = 0;
    for (const auto& [on, bits] : items)
        if (on) c.ToCopy |= bits;
    c.MiscTables = chkMiscTables;
    c.Faults = chkFaults;
    c.Units = Unitz;
    return c;
}

void TdlgNewDB::Copy_Settings(const std::string& Folder)
{
    Copy_Project_Settings(Folder, Copy_Choices());
}

void TdlgNewDB::Copy_Data(const std::string& Folder)
{
    if (!dmf) throw EInvalidOperation("Copy_Data needs the borehole database module.");
    Copy_Project_Data(Folder, dmf->dmConnection, Copy_Choices());
}
