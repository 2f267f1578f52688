// The viewer frame's files: the open and append dialogs, the typed open that sends legacy
// scenes through their upgraders, command outputs, drops (opened here, appended, or each in a
// window of its own), the save-changes prompt, saving through the tree writer, and the recent
// files (TDNA VN3D_History_File, ten entries).

#include "Zembra3D/ui/Zb3D_Frame.h"

#include "Zembra3D/Legacy_Scene_Upgrade.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/Zb3D_Object.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Native_Drop.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "plot2d/ui/Viewer_Dialogs.h"
#include "settings/ui/HistoryMenu.h"

#include "Zembra3D/ui/Scene_Tree_Widget.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>


namespace {

struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

bool Holds_Untitled(const std::string& FileName) { return Lower_Case(FileName).find("untitled") != std::string::npos; }

// An unsaved scene about to be replaced is offered for saving first (with reminders on); false
// when the user cancels or the save did not happen.
bool Unsaved_Work_Protected(TZb3DFrm& f)
{
    if (f.Scene_Is_Empty() || f.fSaved || !Read_Opt_Bool("SYS", "REMINDERS", false)) return true;
    const int answer = Confirm_Save_Changes(f.fFileName, "Zembra3D file", 0, f.SaveOpts);
    if (answer == mrCancel) return false;
    return answer != mrYes || (f.Save() && f.fSaved);
}

}  // namespace

void TZb3DFrm::Build_File_Controls()
{
    // Titled scenes are asked about only while reminders are on.
    if (Read_Opt_Bool("SYS", "REMINDERS", false)) SaveOpts = soShowReminders;
    New_Button = Add_Tool("New", "Start a new, empty diagram.");
    Open_Button = Add_Tool("Open", "Open a Vn3D file.");
    Append_Button = Add_Tool("Append", "Append a Vn3D file to the diagram.");
    Recent_Button = Add_Tool("Recent", "Open or append a recent file.");
    Save_Button = Add_Tool("Save", "Save the diagram.");
    Save_As_Button = Add_Tool("Save As", "Save the diagram under a new name.");
    auto guarded = [this](std::function<void()> run) {
        return [this, run = std::move(run)] {
            try {
                run();
            } catch (const Exception& e) {
                Message_Dlg(e.what(), mtError, {mbOK});
            }
        };
    };
    connect(New_Button->defaultAction(), &QAction::triggered, this, guarded([this] { File_New(); }));
    connect(Open_Button->defaultAction(), &QAction::triggered, this, guarded([this] { File_Open(false); }));
    connect(Append_Button->defaultAction(), &QAction::triggered, this, guarded([this] { File_Open(true); }));
    connect(Save_Button->defaultAction(), &QAction::triggered, this, guarded([this] { Save(); }));
    connect(Save_As_Button->defaultAction(), &QAction::triggered, this, guarded([this] { Save_As(); }));
    // The recent pop-up: "&Open" and "&Append" sub-menus, filled when it opens.
    auto* recent = new QMenu(this);
    QMenu* open = recent->addMenu("&Open");
    QMenu* append = recent->addMenu("&Append");
    connect(recent, &QMenu::aboutToShow, this, [this, open, append] {
        for (QMenu* m : {open, append}) {
            m->clear();
            const std::vector<std::string> captions = History_List().Menu_Captions();
            for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
                const bool add = m == append;
                m->addAction(QString::fromStdString(captions[i]), this, [this, i, add] { Open_Recent_File(i, add); });
            }
        }
    });
    Set_Tool_Menu(Recent_Button, recent);

    auto* utilities = Add_Tool("Utilities", "Utilities");
    auto* utilities_menu = new QMenu(this);
    QAction* convert = utilities_menu->addAction("Convert Coordinates ...");
    convert->setStatusTip("Convert diagram coordinates to another coordinate system.");
    connect(convert, &QAction::triggered, this, guarded([this] { Utilities_Convert_Action_Execute(); }));
    QAction* portable = utilities_menu->addAction("Save Portable Vn3D ...");
    portable->setStatusTip("Save a self-contained Vn3D file with referenced images embedded.");
    connect(portable, &QAction::triggered, this, guarded([this] { File_Save_Portable_Action_Execute(); }));
    QAction* list = utilities_menu->addAction("List Grids and Solids");
    list->setStatusTip("List the grids and solid models used by this diagram.");
    connect(list, &QAction::triggered, this, guarded([this] { File_Display_List_Action_Execute(); }));
    QAction* zip = utilities_menu->addAction("Zip All Linked Files");
    zip->setStatusTip("Create a ZIP file containing the diagram and linked files.");
    connect(zip, &QAction::triggered, this, guarded([this] { File_Zip_Action_Execute(); }));
    Set_Tool_Menu(utilities, utilities_menu);
    Pick_Output_Coordinates = [this](TUnitz& u) {
        return Pick_Coordinate_Projection(this, "Select the Output Coordinates", "zb3d_convert", true, u);
    };
}

THistoryList& TZb3DFrm::History_List()
{
    if (!FHistory_List)
        FHistory_List = std::make_unique<THistoryList>(10, nullptr, DNA ? DNA->VN3D_History_File : std::string());
    return *FHistory_List;
}

void TZb3DFrm::Open_Recent_File(int Index, bool Append)
{
    THistoryList& h = History_List();
    h.Load(false);
    if (Index < 0 || Index >= h.Count()) return;
    const std::string file = h[Index];
    if (File_Exists(file) && Open_Scene_By_Type(file, 0, Append) && !h.FileName().empty()) h.AddFile(file);
    Invalidate();
}

void TZb3DFrm::Set_Saved(bool Saved)
{
    fSaved = Saved;
    UpdateCaption();
}

// ---------------------------------------------------------------- opening

void TZb3DFrm::File_Open(bool Append)
{
    if (!Check_Save_Reminder()) return;
    TOpenDialog dlg;
    dlg.Filter =
        "Zembra3D (*.Vn3D)|*.Vn3D|Vantrel 15 (*.zb3dxml)|*.zb3dxml|Zembra3D (*.zb3d)|*.zb3d|All Files (*.*)|*.*";
    dlg.FilterIndex = 1;
    dlg.DefaultExt = "Vn3D";
    dlg.InitialDir = Project_Folder();
    dlg.Title = Append ? "Append Vn3D File" : "Open Vn3D File";
    if (dlg.Execute()) {
        const std::string file = dlg.FileName;
        if (Scene_File_Type(file, false) == sfNative) {
            LoadNativeFile(file, Append, false, false);
        } else if (Open_Scene_By_Type(file, dlg.FilterIndex, Append) && !History_List().FileName().empty()) {
            History_List().AddFile(file);
        }
    }
    Invalidate();
}

bool TZb3DFrm::Open_Scene_By_Type(const std::string& FileName, int TypeHint, bool Append)
{
    TCursor_Wait wait;
    if (Scene_Tree) Scene_Tree->setUpdatesEnabled(false);
    const TScene_File_Type type = Scene_File_Type(FileName, TypeHint == 1);
    std::string new_name = FileName, converted;
    bool ok = false;
    try {
        if ((type == sfLegacyXml || type == sfLegacyLines) && !Append) {
            if (Message_Dlg(FileName + " is an older file type. Do you want to rename and save?", mtConfirmation,
                            {mbYes, mbCancel}) != mrYes)
                throw Exception("");
            TSaveDialog save;
            save.InitialDir = Project_Folder();
            save.FileName = Change_File_Ext(FileName, ".Vn3D");
            save.Filter = "Zembra3D (*.Vn3D)|*.Vn3D|All Files (*.*)|*.*";
            if (!save.Execute()) throw Exception("");
            new_name = save.FileName;
        }
        if (type == sfNative) {
            ok = LoadXMLFile(FileName, Append, "", false);
        } else if (type == sfLegacyXml || type == sfLegacyLines) {
            const bool xml = type == sfLegacyXml;
            const std::string upgrader = xml ? Find_Zb3DXml_Upgrader(Exe_Folder()) : Find_3D_Scene_Converter(Exe_Folder());
            std::string log;
            const bool done = xml ? Convert_Legacy_Zb3DXml(FileName, upgrader, converted, log, Upgrader_Timeout_Ms)
                                  : Convert_Legacy_Zb3D(FileName, upgrader, converted, log, Upgrader_Timeout_Ms);
            if (!log.empty()) Current_Logger->Add(log);
            if (!done) {
                Devavu_Error(log, 0);
                throw Exception("");
            }
            // Relative references keep pointing beside the legacy file.
            ok = LoadXMLFile(converted, Append, Extract_File_Path(FileName), false);
            if (ok && !Append) {
                try {
                    Copy_File_Atomic(converted, new_name, true);
                } catch (const std::exception& e) {
                    Devavu_Error(std::string("Unable to save converted Zembra3D file: ") + e.what(), 0);
                    ok = false;
                }
            }
        } else {
            Message_Dlg(FileName + " is of an unknown file type.", mtError, {mbOK});
        }
    } catch (const Exception& e) {
        if (!e.Message().empty()) Message_Dlg(e.what(), mtError, {mbOK});
        ok = false;
    }
    if (ok && !Append) {
        if (type != sfNative) {
            fFileName = new_name;
            UpdateCaption();
        }
        FCurrDir = Extract_File_Path(new_name);
    }
    if (!converted.empty()) std::remove(converted.c_str());
    Ready = true;
    if (Scene_Tree) Scene_Tree->setUpdatesEnabled(true);
    Fill_All_Bookmark_Extents();
    return ok;
}

bool TZb3DFrm::LoadNativeFile(const std::string& FileName, bool Append, bool ProtectWork, bool ImportedDocument)
{
    if (ProtectWork && !Append && !Unsaved_Work_Protected(*this)) return false;
    bool ok = false;
    try {
        ok = LoadNativeFiles({FileName}, Append, ImportedDocument);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        ok = false;
    }
    if (ok && !Append && !ImportedDocument && !History_List().FileName().empty()) History_List().AddFile(FileName);
    UpdateCaption();
    Invalidate();
    return ok;
}

bool TZb3DFrm::Append_Generated_Scene(Zb3D_Object& Scene)
{
    const std::string file = Unique_Temp_File_Name("", ".Vn3D");
    bool ok = false;
    try {
        ok = Scene.Save_To_File(file) && LoadNativeFile(file, true, false, true);
    } catch (...) {
        Delete_File_If_Present(file);
        throw;
    }
    Delete_File_If_Present(file);
    return ok;
}

namespace {

// A builder of a later unit is reported, never taken for an empty success.
bool Append_Built(TZb3DFrm& frm, const std::function<bool(Zb3D_Object&)>& builder, std::uint32_t command,
                  const char* what, const TWorldDim* extents)
{
    if (!builder) {
        Current_Logger->Add(std::string("Error: ") + what + " is not built yet.");
        return false;
    }
    Zb3D_Object scene("", true, command);
    if (extents) {
        scene.IncludePointsInDimensions({extents->West, extents->South, extents->Down},
                                        {extents->East, extents->North, extents->Up});
    }
    return builder(scene) && frm.Append_Generated_Scene(scene);
}

} // namespace

bool TZb3DFrm::Append_3D_Striplogs()
{
    return Append_Built(*this, Zb3D_Window_Services().Add_3D_Striplogs, 469, "The 3D strip log builder", nullptr);
}

bool TZb3DFrm::Append_3D_Drape()
{
    return Append_Built(*this, Zb3D_Window_Services().Add_3D_Drape, 196, "The 3D drape builder", nullptr);
}

bool TZb3DFrm::Append_3D_Cage()
{
    // The cage frames the scene's file extents unless they are still the unit box.
    return Append_Built(*this, Zb3D_Window_Services().Add_3D_Cage, 135, "The 3D cage builder",
                        Extents_Is_Default(FileWorldDim) ? nullptr : &FileWorldDim);
}

void TZb3DFrm::Open_File(const std::string& fn)
{
    TCursor_Wait wait;
    Locked = true;
    LoadXMLFile(fn, false, "", false);
    fFileName = fn;
    // Only a scene the program wrote for itself goes; a user's "untitled" file stays.
    if (Is_Program_Temp_File(fn)) {
        Set_Saved(false);
        Delete_File_If_Present(fn);
    } else {
        if (!History_List().FileName().empty()) History_List().AddFile(fn);
        Set_Saved(true);
    }
    UpdateCaption();
    Locked = false;
}

void TZb3DFrm::Display_Graphic(const std::string& fn, bool)
{
    TCursor_Wait wait;
    Open_Scene_By_Type(fn, 1, false);
    if (Holds_Untitled(Extract_File_Name(fn))) Set_Saved(false);
    UpdateCaption();
    Invalidate();
}

void TZb3DFrm::HandleNativeDrop(const std::vector<std::string>& Dropped)
{
    if (CloseInProgress || LoadingDisplayGraphic || NativeLoading) return;
    std::vector<std::string> files = Dropped;
    try {
        const int action = Ask_Dropped_Files_Action(files, ".Vn3D;.dxf", "Zembra3D", !Scene_Is_Empty());
        if (action == dfaNothing) return;
        for (const std::string& f : files)
            if (!Same_Text(Extract_File_Ext(f), ".Vn3D"))
                throw Exception("Dropped DXF drawings are not built yet: " + Extract_File_Name(f));
        if (action == dfaOpenEach) {
            for (const std::string& f : files) {
                TZB3DMainFrm* w = New_3D_Viewer_Window();
                if (!w->Frame()->LoadNativeFile(f, false, true, false)) {
                    delete w;
                    return;
                }
                w->show();
                w->Frame()->UpdateCaption();
            }
            return;
        }
        if (action == dfaOpen && !Unsaved_Work_Protected(*this)) return;
        LoadNativeFiles(files, action == dfaAppend, false);
        if (action == dfaOpen && !History_List().FileName().empty()) History_List().AddFile(files.front());
    } catch (const Exception& e) {
        Message_Dlg("Unable to process dropped files: " + e.Message(), mtError, {mbOK});
    }
    UpdateCaption();
    Invalidate();
}

// ---------------------------------------------------------------- closing and saving

bool TZb3DFrm::FormCloseQuery()
{
    if (NativeLoading || LoadingDisplayGraphic) return false;
    return Check_Save_Reminder();
}

bool TZb3DFrm::Check_Save_Reminder()
{
    if (CloseInProgress || !Read_Opt_Bool("SYS", "REMINDERS", false) || Scene_Is_Empty() || fSaved) return true;
    const std::string name = Holds_Untitled(fFileName) ? "untitled" : fFileName;
    switch (Confirm_Save_Changes(name, "Zembra3D file", 0, SaveOpts)) {
    case mrCancel: return false;
    case mrYes: Save(); return fSaved;
    case mrNo: Set_Saved(true); return true;
    default: return true;
    }
}

bool TZb3DFrm::Save()
{
    if (Same_Text(Extract_File_Ext(fFileName), ".ZB3DXML"))
        Message_Dlg("Modifications to this file can't be saved in the ZB3DXML format.\r\nSave as Vn3D instead.",
                    mtWarning, {mbOK});
    if (Same_Text(Extract_File_Ext(fFileName), ".ZB3DXML") || Holds_Untitled(fFileName)) return Save_As();
    TCursor_Wait wait;
    Set_Saved(Save_Scene_File(fFileName));
    return fSaved;
}

bool TZb3DFrm::Save_As()
{
    TSaveDialog dlg;
    dlg.Filter = "Zembra3D (*.Vn3D)|*.Vn3D|All Files (*.*)|*.*";
    dlg.DefaultExt = "Vn3D";
    dlg.InitialDir = Extract_File_Path(fFileName).empty() ? Project_Folder() : Extract_File_Path(fFileName);
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (!Execute_Save_Dialog(dlg)) return false;
    TCursor_Wait wait;
    const bool saved = Save_Scene_File(dlg.FileName);
    if (saved) {
        fFileName = dlg.FileName;
        if (!History_List().FileName().empty()) History_List().AddFile(dlg.FileName);
    }
    Set_Saved(saved);
    return saved;
}

bool TZb3DFrm::Save_Scene_File(const std::string& FileName)
{
    QApplication::processEvents();
    try {
        Write_Scene_File(FileName);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
    if (CreatePreview) Save_Scene_Preview(FileName);
    return true;
}
