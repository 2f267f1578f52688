// The viewer frame's new scene, portable copies, previews and linked files: the save dialog's "untitled"
// refusal, the project preview, "Save Portable Vn3D ...", "List Grids and Solids" and "Zip All
// Linked Files".

#include "Zembra3D/ui/Zb3D_Frame.h"

#include "Zembra3D/Zb3D_File.h"
#include "settings/Zip_Events.h"
#include "Zembra3D/ui/GLPanel.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QApplication>
#include <QListWidget>

namespace {

// A scope guard for the busy cursor. Qt stacks override cursors, so each set needs exactly one
// restore, and the destructor supplies it on early returns and exceptions alike.
struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Asks again until the user cancels (false) or gives an acceptable name (true); the accepted path
// is left in dlg.FileName.
bool TZb3DFrm::Execute_Save_Dialog(TSaveDialog& dlg)
{
    while (true) {
        if (!dlg.Execute()) return false;
        // rfind from position 0 matches only a prefix, and case is ignored: "Untitled2.Vn3D" is
        // refused, while "my_untitled.Vn3D" passes.
        if (Lower_Case(Extract_File_Name(dlg.FileName)).rfind("untitled", 0) != 0) return true;
        Message_Dlg("You should not save your file as \"untitled.Vn3D\".\r\nEnter another name.", mtWarning, {mbOK});
    }
}

void TZb3DFrm::File_New()
{
    if (!fSaved) {
        const TModalResult answer =
            Message_Dlg("Do you want to save the modified scene?", mtConfirmation, {mbYes, mbNo, mbCancel});
        if (answer == mrCancel) return;
        // Yes goes on only if the scene really was saved, so a cancelled or failed save keeps it.
        // No falls through and discards the changes.
        if (answer == mrYes && !(Save() && fSaved)) return;
    }
    TCursor_Wait wait;
    ClearTree();
    fFileName = "untitled";
    EmbedImages = false;
    // An empty new scene counts as modified, so calling this again asks the question again.
    Set_Saved(false);
    Render();
}

void TZb3DFrm::Save_Scene_Preview(const std::string& FileName)
{
    // The panel as currently shown; it is not redrawn for the preview.
    std::string warning;
    // A failed preview ends as a logged warning instead of an exception, so the caller carries on
    // without one.
    try {
        const QImage shown = Panel->grabFramebuffer();
        Save_Scene_Preview_Image(FileName, shown, PreviewSz, warning);
    } catch (const std::exception& e) {
        warning = std::string("Warning: Zembra3D preview not saved: ") + e.what();
    }
    if (!warning.empty()) Current_Logger->Add(warning);
}

// Save As with images embedded. Embedding stays on after a successful save; if the save does not
// go through, both flags return to their earlier values.
bool TZb3DFrm::File_Save_Portable_Action_Execute()
{
    const bool old_embed = EmbedImages, old_saved = fSaved;
    EmbedImages = true;
    Set_Saved(false);
    if (Save_As() && fSaved) return true;
    EmbedImages = old_embed;
    Set_Saved(old_saved);
    return false;
}

std::vector<std::string> TZb3DFrm::BuildFileList() { return Build_Grid_List(*this); }

void TZb3DFrm::RebuildFileList()
{
    if (!File_List) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    File_List->clear();
    try {
        for (const std::string& name : Scene_File_List(*this)) File_List->addItem(QString::fromStdString(name));
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// The free function of the same name decides on a copy of the rows whether the name belongs in the
// list; the widget gains a row only when that copy has grown.
void TZb3DFrm::Add_File_List_Entry(const std::string& FileName)
{
    if (!File_List) return;
    std::vector<std::string> names;
    for (int k = 0; k < File_List->count(); ++k) names.push_back(File_List->item(k)->text().toStdString());
    const std::size_t before = names.size();
    ::Add_File_List_Entry(names, FileName);
    if (names.size() > before) File_List->addItem(QString::fromStdString(names.back()));
}

void TZb3DFrm::File_Display_List_Action_Execute()
{
    std::vector<std::string> list = BuildFileList();
    if (list.empty()) list = {"No grids or solids were found."};
    Show_Text_List_Editor(list, "Grids and Solids");
}

bool TZb3DFrm::File_Zip_Action_Execute()
{
    TSaveDialog dlg;
    dlg.Filter = "Zip (*.Zip)|*.Zip|All Files (*.*)|*.*";
    dlg.DefaultExt = "zip";
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    dlg.FileName = Change_File_Ext(Extract_File_Name(fFileName), ".zip");
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (!Execute_Save_Dialog(dlg)) return false;
    TCursor_Wait wait;
    const std::string zip_name = dlg.FileName;
    // The copy is private: nothing beside the zip is touched.
    const std::string copy = Unique_Temp_File_Name("", ".Vn3D");
    bool ok = false;
    std::string failure;
    // Zipping is not saving: the flag is put back below, whatever writing the copy does to it.
    const bool old_saved = fSaved;
    try {
        Write_Scene_File(copy);
        TZb3DFile f;
        const std::vector<std::string> list =
            f.CreateZipList(copy, *this, Index_Of(Legends_Node()), Index_Of(Data_Node()));
        TZipEvents events;
        TZip_Component zip;
        events.AssignEvents(zip);
        zip.RootDir = Extract_File_Path(zip_name);
        zip.ZipFileName = zip_name;
        zip.FSpecArgs = list;
        // The scene is stored under the zip's own name instead of the temporary one: "Site.zip"
        // holds "Site.Vn3D".
        zip.EntryNames[copy] = Change_File_Ext(Extract_File_Name(zip_name), ".Vn3D");
        ok = zip.Add() == 0;
        if (!ok) failure = zip.ErrMessage();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Reached after success and after a caught exception, so the temporary copy goes either way.
    Delete_File_If_Present(copy);
    fSaved = old_saved;
    if (!ok) Message_Dlg(failure + " - unable to create the zip file.", mtError, {mbOK});
    UpdateCaption();
    return ok;
}
