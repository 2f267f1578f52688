/*
 * Prepares file-name boxes for input and output files and marks names that lie outside the project
 * folder. Each setup function configures the chooser, fills in the name and installs the handlers
 * that run while the user edits. Typing only refreshes the tool tip; the colours are judged again
 * when the user leaves the box. The dialog style comes first in both setups, because changing it
 * discards the chooser's other settings.
 */
#include "settings/ui/File_Edit_Setup.h"

#include "settings/File_Edit_Setup_Rules.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/File_Edit.h"

#include <QApplication>
#include <QPalette>

namespace {

// Without a project the folder is empty rather than an error.
std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

bool Batch() { return DNA && DNA->Batch_Mode(); }

}  // namespace

void Mark_File_Edit(TVNFileEdit* Edit)
{
    const std::string name = Edit->Filename();
    if (name.empty()) return;
    // Starting from the application's palette removes an earlier yellow and red marking once the
    // name is back inside the project folder. An empty name returns above and changes nothing.
    QPalette p = QApplication::palette(Edit->Edit);
    if (Outside_Project_Folder(name, Project_Folder())) {
        p.setColor(QPalette::Base, Qt::yellow);
        p.setColor(QPalette::Text, Qt::red);
    }
    Edit->Edit->setPalette(p);
    Edit->setToolTip(QString::fromStdString(name));
}

void File_Edit_Change(TVNFileEdit* Edit)
{
    if (Edit) Edit->setToolTip(QString::fromStdString(Edit->Filename()));
}

void File_Edit_Exit(TVNFileEdit* Edit) { Mark_File_Edit(Edit); }

void Output_File_Edit_Exit(TVNFileEdit* Edit)
{
    const std::string name = Edit->Filename();
    const std::string changed = Output_Exit_Name(name, Edit->DefaultExt());
    if (changed != name) Edit->SetFilename(changed);
    // Marked after the possible rename, so the colours judge the final name.
    Mark_File_Edit(Edit);
}

void Setup_File_Edit(const std::string& What, TVNFileEdit* Edit, const std::string& File_Name, const std::string& Filter)
{
    Edit->SetDlgStyle(dsOpen);
    Edit->SetDefaultExt(Filter_Default_Ext(Filter));
    Edit->SetDialogTitle(Input_File_Title(What));
    // The folder must be set before the name, since SetFilename shortens the name against it.
    Edit->SetInitialDir(Project_Folder());
    Edit->SetFilename(File_Name);
    Edit->SetFilter(With_All_Files_Filter(Filter));
    // Hide read-only, help and sizing are the window system's own; the file must exist unless
    // nobody is there to choose one.
    Edit->Dlg().Options = Batch() ? 0u : static_cast<unsigned>(ofFileMustExist);
    Mark_File_Edit(Edit);
    // Installed after the name is set, so on a new edit the filling does not call them.
    Edit->OnChange = File_Edit_Change;
    Edit->OnExit = File_Edit_Exit;
}

void Setup_File_Edit_From_Key(const std::string& What, TVNFileEdit* Edit, const std::string& Section,
                              const std::string& Key, const std::string& Filter)
{
    Setup_File_Edit(What, Edit, Read_Opt_Filename(Section, Key, ""), Filter);
}

void Setup_Output_File_Edit(const std::string& What, TVNFileEdit* Edit, const std::string& File_Name, const std::string& Filter)
{
    Edit->SetDlgStyle(dsSave);
    Edit->SetDialogTitle(Output_File_Title(What));
    Edit->SetInitialDir(Project_Folder());
    Edit->Dlg().Options = ofOverwritePrompt | ofPathMustExist;
    // Marked before the name is set: a new output edit is coloured when the user first leaves it.
    Mark_File_Edit(Edit);
    // Installed before the name here, so the text change made by SetFilename sets the tool tip.
    Edit->OnChange = File_Edit_Change;
    Edit->OnExit = Output_File_Edit_Exit;
    const std::string ext = Output_Default_Ext(Filter);
    Edit->SetDefaultExt(ext);
    Edit->SetFilename(Output_Initial_Name(File_Name, ext, Project_Folder()));
    Edit->SetFilter(With_All_Files_Filter(Filter));
}

void Setup_Output_File_Edit_From_Key(const std::string& What, TVNFileEdit* Edit, const std::string& Section,
                                     const std::string& Key, const std::string& Filter)
{
    Setup_Output_File_Edit(What, Edit, Read_Opt_Filename(Section, Key, ""), Filter);
}
