#pragma once
// The new-project wizard ("Create New Project Wizard"): it collects the new project's folder,
// its database engine and connection, an optional existing project to base it on with what to
// take from it, and its coordinate system and units; it creates nothing itself. Outside batch
// mode (and without scripted answers) it shows its window (database/ui/NewProjectWizardForm.h,
// installed by Install_Database_UI); otherwise
// the folder is asked through the dialog service's folder chooser "Select Folder for New
// Project", whose unattended answer is the proposed folder, and every other choice keeps its
// preset value. The checks and rules live here so that both roads share them.

#include "database/ProjectCopy.h"
#include "settings/ProjectDatabase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDBBaseData;

class TdlgNewDB : public INewProjectWizard {
public:
    // Proposes a new folder under the user's root folder (Default_New_Project_Folder) and
    // reads whether the engine is customised ("SYS" "DISPLAY_DB_SETTINGS").
    TdlgNewDB();
    // Writes "SYS" "DISPLAY_DB_SETTINGS".
    ~TdlgNewDB() override;

    // "<root>/New Project", else the first "<root>/New Project (n)" (n from 2) that does not
    // exist; with a trailing '/'.
    static std::string Default_New_Project_Folder(const std::string& Root);
    // Whether a project may be created in Value: a valid project folder that holds neither a
    // dictionary in its "System/" folder nor "<name>.sqlite". A refusal is shown.
    static bool TestNewFolder(const std::string& Value);
    // The display names of the engines a new project can use: SQLite, and MS Access and
    // Microsoft SQL Server where an ODBC driver for them is installed.
    static std::vector<std::string> Available_Engines();

    void Set_Based_On(const std::string& Template) override;
    void Set_Engine(const std::string& RDBMS) override;
    void Set_Proposed_Folder(const std::string& Folder) override { edtName = Folder; }
    std::string Proposed_Folder() const override { return edtName; }
    bool Execute() override;

    std::string Folder() const override { return edtName; }
    std::vector<std::string> Connection_Params() const override;
    bool Execute_Scripts() const override { return ExecuteScripts; }
    std::string Server() const override;
    std::string Server_Database() const override;
    std::string Engine() const override;
    bool Based_On_Other_Project() const override { return rbOtherProject; }
    std::string Template_Folder() const override { return edtTemplate; }
    TUnitz Units() const override { return Unitz; }
    TVN_Units Out_XY_Units() const override { return OutXYUnits; }
    // What the copy of a project based on another one takes, from the wizard's choices.
    TProjectCopyChoices Copy_Choices() const;
    void Copy_Settings(const std::string& Folder) override;
    void Copy_Data(const std::string& Folder) override;

    // Units-only mode: nothing but the coordinate system and units is edited.
    void SetForUnitsOnly();
    // What the window shows in place of its own texts (empty: its own): the caption, a prefix of
    // the coordinates page's header caption, the help context and a warning on that page.
    std::string Window_Caption;
    std::string Coords_Header_Prefix;
    int Help_Context = 0;
    std::string Extra_Warning;

    // ---- rules and checks shared by the window and the unattended road ----
    // The structure choice: the structure only clears every copy check box, the other two
    // check them all; only the borehole-data choice enables the borehole choice.
    void Set_Structure(int Choice);
    // Checks the template folder (opening its database when the folder changed) and applies
    // its version to the choices. False with Error set when the template is refused.
    bool TestVersion(std::string& Error);
    // The template database's data version (-1 when none is open).
    int TemplateVersion() const { return fTemplateVersion; }
    // The template database, open while the wizard lives (null when there is none).
    TDBBaseData* TemplateDb() const { return fTemplateDb.get(); }
    // The units and coordinate system stored in a project database.
    static void Read_Units(TDBBaseData& Db, TUnitz& Units, TVN_Units& OutXY);
    // Whether the units choice is complete (XY and vertical units set, a PROJ definition for
    // a custom system); a refusal is shown.
    bool VerifyUnitsChoice() const;
    // The display names of the engines.
    static const char* const kSQLite;
    static const char* const kMSAccess;
    static const char* const kMSSQL;

    // ---- the wizard's choices ----
    bool UnitsOnly = false;
    std::string edtName;                       // the new project folder
    // Folder page.
    bool rbOtherProject = false;               // based on an existing project
    bool rbCustomDB = false;                   // the engine is customised
    // Database engine page.
    std::string cbEngine = kSQLite;            // the engine's display name
    std::string edtServer;                     // server of a server engine
    std::string edtServerDatabase;             // database on it (empty: the folder's name)
    std::string edtUserName;
    std::string edtPassword;                   // never shown or logged
    bool OSAuthent = true;
    bool ExecuteScripts = true;                // false: generate a script file without running it
    // Template page.
    std::string edtTemplate;
    enum { rbDBStructure = 0, rbDBStructTypes = 1, rbDBData = 2 };
    int Structure = rbDBStructure;
    int rgBoreholeData = 0;                    // 0 all boreholes, 1 enabled only
    bool TemplateChoicesEnabled = false;       // the structure radio buttons and "Borehole Data"
    bool chkLith = false, chkStrat = false, chkWellConst = false, chkInterval = false, chkPoint = false,
         chkTmInterval = false, chkIText = false, chkPText = false, chkTText = false, chkAquifer = false,
         chkBitmap = false, chkZerezIviri = false;
    bool chkMiscTables = false;
    bool chkMenuSettings = true;
    bool MenuSettingsVisible = true;
    bool chkFaults = false;
    bool FaultsVisible = true;
    bool chkOtherFiles = false;
    std::uint16_t OtherFiles = 0;              // bit i: file kind i
    bool OtherFilesHasBeenSet = false;
    // Coordinates page.
    TUnitz Unitz;
    TVN_Units OutXYUnits = XY_LCS_Meters;
    bool CoordinatesEditable = true;

private:
    bool Execute_Unattended();
    std::unique_ptr<TDBBaseData> fTemplateDb;
    std::string fTemplateDbFolder;
    int fTemplateVersion = -1;
};

// The project's units window (TProject_System_Hooks::Units_Window): the wizard in units-only
// mode on the request's system, with its caption, header, help context and warning; true when
// it closed with Finish, the chosen system and output kind then in the request.
struct TProject_Units_Request;
bool Ask_Project_Units(TProject_Units_Request& Request);

// The wizard's window: shows it modally and returns true when it closed with Finish.
using TNew_Project_Wizard_Window = std::function<bool(TdlgNewDB& Wizard)>;
TNew_Project_Wizard_Window Set_New_Project_Wizard_Window(TNew_Project_Wizard_Window window);
