/*
 * Hosts one viewer frame in a window that either floats or sits in an output page, and passes the
 * executor's calls on to that frame. Open_Viewer supplies the window: it returns a docked viewer
 * where the settings allow, or else builds one, loads its bounds, shows it and only then applies
 * bounds and state. Scenes arrive from a file through Display_File or from memory through
 * Display_Scene. The frame's Ready and CloseInProgress flags are shared by these paths: the first
 * is switched as generating ends, the second holds back work on a closing viewer. Closing asks the
 * frame first and stores the bounds of a floating window.
 */
#include "Zembra3D/ui/Zb3D_Main_Form.h"

#include "platform/ui/Window_Fit.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/File_Paths.h"
#include "settings/Window_Layout.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Layout_Helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <exception>
#include <memory>

TZB3DMainFrm::TZB3DMainFrm(QWidget* owner) : QMainWindow(owner), Zb3DFrm(new TZb3DFrm(this))
{
    setObjectName("ZB3DMainFrm");
    setWindowTitle("Zembra3D");
    // Closing destroys the window, so a pointer to it must not be used after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    // An own top-level window, even with the main window as owner.
    setWindowFlag(Qt::Window);
    setCentralWidget(Zb3DFrm);
    setAcceptDrops(true);
    resize(775, 506);
    Zb3DFrm->Ready = true;
    // After a display change a floating window is brought back into the primary work area.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        connect(primary, &QScreen::availableGeometryChanged, this, [this] {
            // The zero timer puts the check off until control returns to the event loop, and the
            // state is tested only then. With this as context, the call is dropped if the window
            // has been destroyed meanwhile.
            QTimer::singleShot(0, this, [this] {
                if (isWindow() && isVisible() && !isMinimized() && !Zb3DFrm->CloseInProgress) Fit_Window_To_Work_Area();
            });
        });
}

void TZB3DMainFrm::Dock(TOutput_Page_Control* Site)
{
    // Without a page, or when docking fails, the viewer floats instead; only the failure is
    // logged.
    if (!Site || !Dock_Output_Form(Site, this)) {
        if (Site) Current_Logger->Add("Warning: the 3D viewer could not be docked.");
        show();
    }
    // Undoes the zero opacity that Open_Viewer gives a window requested as not visible.
    setWindowOpacity(1);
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
    // Runs after a failed load too, so the captions follow whatever file name the frame holds
    // then.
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
    // The lock outlasts this function; UnLock() passes the release on to the frame.
    f.Lock();
    f.LoadingDisplayGraphic = true;
    try {
        f.Build_Scene_From_XML(Scene.Document().document_element(), false);
    } catch (...) {
        f.LoadingDisplayGraphic = false;
        throw;
    }
    // The order matters: the extents come from the scene just read, exaggeration is reset to 1 and
    // the ranges are made valid before scale and translation are computed from them.
    f.WorldDim = f.FileWorldDim;
    f.WorldDim.VertExag = 1;
    Extents_Make_Valid(f.WorldDim);
    f.CalculateWorldScaleAndTranslation(false);
    f.fFileName = "untitled.Vn3D";
    f.AddBookmark(false, "Default View");
    // Set after the bookmark is added, so the freshly shown scene starts as unmodified.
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
    // A cancelled run leaves the frame not ready until Final_Render or one of the entry points
    // sets the flag again.
    if (Cancelled) Zb3DFrm->Ready = false;
}

// ---------------------------------------------------------------- window events

void TZB3DMainFrm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (QApplication::closingDown() || !Zb3DFrm || Zb3DFrm->CloseInProgress) return;
    // The view is reset only the first time.
    Zb3DFrm->InitZembra3D(FirstTime);
    FirstTime = false;
}

void TZB3DMainFrm::closeEvent(QCloseEvent* e)
{
    if (!Zb3DFrm->FormCloseQuery()) {
        e->ignore();
        return;
    }
    // A docked viewer's geometry is relative to its parent, so storing it would spoil the floating
    // bounds.
    if (isWindow()) SaveFormPosition();
    Zb3DFrm->FrmClose();
    e->accept();
}

void TZB3DMainFrm::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TZB3DMainFrm::dropEvent(QDropEvent* e)
{
    e->acceptProposedAction();
    ReceiveNativeDrop(Get_Dropped_Files(e->mimeData()));
}

void TZB3DMainFrm::HandleNativeDrop(const std::vector<std::string>& Files) { Zb3DFrm->HandleNativeDrop(Files); }

// ---------------------------------------------------------------- bounds

bool Saved_Bounds_Usable(const TRect& Bounds, const std::vector<TRect>& Work_Areas)
{
    // Any overlap will do, but touching edges do not count: with a work area from 0 to 1920
    // across, bounds starting at 1900 meet it and bounds starting at 1920 do not.
    if (Bounds.Right - Bounds.Left < 200 || Bounds.Bottom - Bounds.Top < 200) return false;
    for (const TRect& a : Work_Areas)
        if (Bounds.Left < a.Right && a.Left < Bounds.Right && Bounds.Top < a.Bottom && a.Top < Bounds.Bottom)
            return true;
    return false;
}

void TZB3DMainFrm::SaveFormPosition()
{
    // A maximised window keeps its normal bounds.
    const QRect r = (isMaximized() || isMinimized()) && normalGeometry().isValid() ? normalGeometry() : geometry();
    const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    Write_Opt_Int(nullptr, "ZB3D", "WINDOW_STATE", state);
    Write_Opt_Int(nullptr, "ZB3D", "DIALOG_LEFT", r.left());
    Write_Opt_Int(nullptr, "ZB3D", "DIALOG_TOP", r.top());
    Write_Opt_Int(nullptr, "ZB3D", "DIALOG_WIDTH", r.width());
    Write_Opt_Int(nullptr, "ZB3D", "DIALOG_HEIGHT", r.height());
    int monitor = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A centre on no screen leaves monitor 0.
    if (QScreen* s = QGuiApplication::screenAt(r.center())) monitor = std::max<int>(0, screens.indexOf(s));
    Write_Opt_Int(nullptr, "ZB3D", "MONITOR", monitor);
}

void TZB3DMainFrm::LoadFormPosition()
{
    // Missing settings read as 0, which fails the 200-pixel test, so a project without saved
    // bounds keeps the constructor's 775 x 506.
    SavedLeft = Read_Opt_Int("ZB3D", "DIALOG_LEFT", 0);
    SavedTop = Read_Opt_Int("ZB3D", "DIALOG_TOP", 0);
    SavedWidth = Read_Opt_Int("ZB3D", "DIALOG_WIDTH", 0);
    SavedHeight = Read_Opt_Int("ZB3D", "DIALOG_HEIGHT", 0);
    RestoredSavedBounds = Saved_Bounds_Visible();
    Apply_Saved_Bounds();
    const int state = Read_Opt_Int("ZB3D", "WINDOW_STATE", 0);
    // A window stored as minimised (1) comes back normal; values other than 0 and 1 mean
    // maximised. The state is only remembered here, and Apply_Saved_Window_State sets it once the
    // window is shown.
    SavedWindowState = state != 0 && state != 1 ? Qt::WindowMaximized : Qt::WindowNoState;
    setWindowState(Qt::WindowNoState);
}

bool TZB3DMainFrm::Saved_Bounds_Visible() const
{
    return Saved_Bounds_Usable(Rect_Of(SavedLeft, SavedTop, SavedWidth, SavedHeight), Work_Areas());
}

void TZB3DMainFrm::Apply_Saved_Bounds()
{
    if (!RestoredSavedBounds) return;
    setWindowState(Qt::WindowNoState);
    setGeometry(SavedLeft, SavedTop, SavedWidth, SavedHeight);
    Fit_Window_To_Screen(this);
}

void TZB3DMainFrm::Apply_Saved_Window_State() { setWindowState(SavedWindowState); }

void TZB3DMainFrm::Fit_Window_To_Work_Area()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    const QRect area = primary->availableGeometry();
    if (!area.contains(frameGeometry())) setGeometry(area);
}

// ---------------------------------------------------------------- entry points

namespace {

// The first docked viewer: its page comes to the front.
TZB3DMainFrm* Docked_Viewer()
{
    // Floating viewers are skipped by isWindow(), closing ones by their flag.
    for (QWidget* w : QApplication::allWidgets()) {
        auto* v = dynamic_cast<TZB3DMainFrm*>(w);
        if (!v || v->isWindow() || v->Frame()->CloseInProgress) continue;
        // Climbs to the nearest enclosing tab widget. The viewer may sit several levels below its
        // page, so the page is found by ancestry, not by comparing pointers.
        for (QWidget* p = v->parentWidget(); p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(v)) tabs->setCurrentIndex(i);
                tabs->window()->raise();
                break;
            }
        return v;
    }
    return nullptr;
}

// A reused docked viewer is returned as it is: title, bounds and Visible apply only to a new
// window.
TZB3DMainFrm* Open_Viewer(const std::string& AppTitle, bool Visible)
{
    const bool batch = DNA && DNA->Batch_Mode();
    if (Read_Opt_Bool("GENERAL", "USE_EXISTING_ZB3D", false) && !batch)
        if (TZB3DMainFrm* v = Docked_Viewer()) return v;
    auto* w = new TZB3DMainFrm(Main_Window());
    if (!AppTitle.empty()) w->setWindowTitle(QString::fromStdString(AppTitle));
    w->LoadFormPosition();
    // An invisible window exists and renders but is not seen until the caller reveals it.
    if (!Visible) w->setWindowOpacity(0);
    w->show();
    // Bounds go before state, so a maximised window has the saved bounds to return to.
    w->Apply_Saved_Bounds();
    w->Apply_Saved_Window_State();
    // Only a visible window without usable saved bounds is fitted; a transparent one may still be
    // docked.
    if (Visible && !w->RestoredSavedBounds) w->Fit_Window_To_Work_Area();
    return w;
}

}  // namespace

TZB3DMainFrm* Show_3D_Viewer(const std::string& AppTitle, const std::string& FileName, bool Visible)
{
    TZB3DMainFrm* w = Open_Viewer(AppTitle, Visible);
    TZb3DFrm* f = w->Frame();
    f->Ready = true;
    if (!FileName.empty() && File_Exists(FileName)) f->Display_Graphic(FileName, false);
    return w;
}

TZB3DMainFrm* Show_Zb3D_Viewer(const std::string& Title, bool Visible)
{
    TZB3DMainFrm* w = Open_Viewer(Title, Visible);
    w->Frame()->Ready = true;
    // Open_Viewer leaves a reused viewer's title alone, so it is set here for both cases.
    w->setWindowTitle(QString::fromStdString(Title));
    return w;
}

// Bypasses Open_Viewer: no docked viewer is reused and no saved bounds are read.
TZB3DMainFrm* New_3D_Viewer_Window()
{
    auto* w = new TZB3DMainFrm(Main_Window());
    w->Frame()->Ready = true;
    return w;
}
