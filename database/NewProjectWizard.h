#pragma once
// The new-project wizard ("Create New Project Wizard"): it collects the new project's folder,
// its database engine and connection, and its coordinate system and units, and creates nothing
// itself. Its pages are answered through the dialog service: the folder page is the folder
// chooser "Select Folder for New Project" (in batch mode the proposed folder is taken). The
// default engine (SQLite, a database file named after the folder) and the project defaults for
// the units (metres, local metric coordinates) are used. A project based on another project is
// not built on this system: choosing one raises ENotSupportedException.

#include "settings/ProjectDatabase.h"

#include <string>
#include <vector>

class TdlgNewDB : public INewProjectWizard {
public:
    // Proposes a new folder under the user's root folder (Default_New_Project_Folder).
    TdlgNewDB();

    // "<root>/New Project", else the first "<root>/New Project (n)" (n from 2) that does not
    // exist; with a trailing '/'.
    static std::string Default_New_Project_Folder(const std::string& Root);
    // Whether a project may be created in Value: a valid project folder that holds neither a
    // dictionary in its "System/" folder nor "<name>.sqlite". A refusal is shown.
    static bool TestNewFolder(const std::string& Value);

    void Set_Based_On(const std::string& Template) override;
    void Set_Engine(const std::string& RDBMS) override { fEngine = RDBMS; }
    void Set_Proposed_Folder(const std::string& Folder) override { edtName = Folder; }
    std::string Proposed_Folder() const override { return edtName; }
    bool Execute() override;

    std::string Folder() const override { return edtName; }
    std::vector<std::string> Connection_Params() const override;
    bool Execute_Scripts() const override { return fExecuteScripts; }
    std::string Server() const override { return std::string(); }
    std::string Server_Database() const override { return std::string(); }
    std::string Engine() const override;
    bool Based_On_Other_Project() const override { return rbOtherProject; }
    std::string Template_Folder() const override { return edtTemplate; }
    TUnitz Units() const override { return fUnits; }
    TVN_Units Out_XY_Units() const override { return fOutXYUnits; }
    void Copy_Settings(const std::string& Folder) override;
    void Copy_Data(const std::string& Folder) override;

    // The wizard's fields.
    std::string edtName;
    std::string edtTemplate;
    bool rbOtherProject = false;
    bool chkMenuSettings = true;

private:
    std::string fEngine = "SQLite";
    bool fExecuteScripts = true;
    TUnitz fUnits;
    TVN_Units fOutXYUnits = XY_LCS_Meters;
};
