#include "database/NewProjectWizard.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/Db_Dataf.h"
#include "database/ProjectCopy.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

TdlgNewDB::TdlgNewDB()
{
    edtName = Default_New_Project_Folder(DNA ? DNA->User_Root_Folder : std::string());
    fUnits.XY_Units = XY_LCS_Meters;
    fUnits.Z_Units = Linear_Meters;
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

void TdlgNewDB::Set_Based_On(const std::string& Template)
{
    rbOtherProject = true;
    edtTemplate = Template;
    chkMenuSettings = false;
}

bool TdlgNewDB::Execute()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = "Create New Project Wizard";
    q.Text = "Select Folder for New Project";
    q.Value = edtName;
    q.InitialDir = Extract_File_Path(Exclude_Trailing_Separator(edtName));
    // Unattended, the proposed folder is the answer.
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk || Trim(a.Value).empty()) return false;
    edtName = Include_Trailing_Separator(Trim(a.Value));
    return TestNewFolder(edtName);
}

std::vector<std::string> TdlgNewDB::Connection_Params() const
{
    std::vector<std::string> list;
    TProjectData::DefaultConnParams(list, edtName, Engine());
    return list;
}

std::string TdlgNewDB::Engine() const { return fEngine.empty() ? std::string("SQLite") : TDBBaseData::Driver(fEngine); }

void TdlgNewDB::Copy_Settings(const std::string& Folder)
{
    TProjectCopyChoices c;
    c.Template = edtTemplate;
    c.MenuSettings = chkMenuSettings;
    Copy_Project_Settings(Folder, c);
}

void TdlgNewDB::Copy_Data(const std::string& Folder)
{
    if (!dmf) throw EInvalidOperation("Copy_Data needs the borehole database module.");
    TProjectCopyChoices c;
    c.Template = edtTemplate;
    c.MenuSettings = chkMenuSettings;
    c.Units = fUnits;
    Copy_Project_Data(Folder, dmf->dmConnection, c);
}
