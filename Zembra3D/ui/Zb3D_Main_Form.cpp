#include "Zembra3D/ui/Zb3D_Main_Form.h"

#include "Zembra3D/Zb3D_Object.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"

#include <QApplication>

#include <exception>
#include <memory>

TZB3DMainFrm::TZB3DMainFrm(QWidget* owner) : QMainWindow(owner), Zb3DFrm(new TZb3DFrm(this))
{
    setObjectName("ZB3DMainFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(Zb3DFrm);
    resize(900, 650);
    Zb3DFrm->Ready = true;
}

void TZB3DMainFrm::Dock(TOutput_Page_Control* Site)
{
    if (!Site || !Dock_Output_Form(Site, this)) {
        if (Site) Current_Logger->Add("Warning: the 3D viewer could not be docked.");
        show();
    }
    // The frame sets up its drawing once its panel is on screen.
    Zb3DFrm->InitZembra3D(true);
}

void TZB3DMainFrm::Display_File(const std::string& File_Name)
{
    try {
        Zb3DFrm->LoadNativeFiles({File_Name}, false, false);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    Zb3DFrm->UpdateCaption();
    setWindowTitle(QString::fromStdString(Zb3DFrm->fFileName));
    Zb3DFrm->update();
}

void TZB3DMainFrm::Display_Document(std::unique_ptr<Zb3D_Object> Scene)
{
    if (Scene) Display_Scene(*Scene);
}

void TZB3DMainFrm::Display_Scene(const Zb3D_Object& Scene)
{
    // A scene that never reached a file: read from the writer's document, named "untitled.Vn3D".
    TZb3DFrm& f = *Zb3DFrm;
    f.ClearTree();
    f.Lock();
    f.LoadingDisplayGraphic = true;
    try {
        f.Build_Scene_From_XML(Scene.Document().document_element(), false);
    } catch (...) {
        f.LoadingDisplayGraphic = false;
        throw;
    }
    f.WorldDim = f.FileWorldDim;
    f.WorldDim.VertExag = 1;
    Extents_Make_Valid(f.WorldDim);
    f.CalculateWorldScaleAndTranslation(false);
    f.fFileName = "untitled.Vn3D";
    f.AddBookmark(false, "Default View");
    f.fSaved = true;
    f.LoadingDisplayGraphic = false;
    f.UpdateCaption();
    f.update();
}

void TZB3DMainFrm::UnLock() { Zb3DFrm->UnLock(); }

void TZB3DMainFrm::Begin_Generating(bool) { Zb3DFrm->Show_Loading_Overlay(Zb3DFrm->fFileName); }

void TZB3DMainFrm::Final_Render()
{
    Zb3DFrm->Ready = true;
    Zb3DFrm->update();
}

void TZB3DMainFrm::End_Generating(bool Cancelled)
{
    Zb3DFrm->Hide_Loading_Overlay();
    if (Cancelled) Zb3DFrm->Ready = false;
}

TZB3DMainFrm* Show_3D_Viewer(const std::string& File_Name, bool Show)
{
    try {
        Validate_Native_Scene_File(File_Name);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return nullptr;
    }
    auto w = std::make_unique<TZB3DMainFrm>(QApplication::activeWindow());
    // Shown before loading: the panel's context exists when the first loaded paint comes.
    if (Show) w->show();
    w->Frame()->InitZembra3D(true);
    bool ok = false;
    try {
        ok = w->Frame()->LoadNativeFiles({File_Name}, false, false);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    if (!ok) return nullptr;
    w->setWindowTitle(QString::fromStdString(File_Name));
    w->Frame()->update();
    return w.release();
}

TZB3DMainFrm* Show_Zb3D_Viewer(const std::string& Title, bool)
{
    auto* w = new TZB3DMainFrm(QApplication::activeWindow());
    w->setWindowTitle(QString::fromStdString(Title));
    return w;
}
