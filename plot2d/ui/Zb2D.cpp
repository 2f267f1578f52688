/*
 * Opens the viewer windows, keeps the list of them, tiles them and passes their events on to the
 * frame inside. The opening functions share one route, Open_Viewer: they hand it a callback that
 * may load a document, and it applies the batch rule, sizes and shows the window, runs the
 * callback and turns a std::exception into null with the reason in Viewer_Error. A window enters
 * the shared list at the end of its constructor and leaves it in its destructor. The window menu
 * and tiling read that list without the windows that are closing.
 */
#include "plot2d/ui/Zb2D.h"

#include "settings/Devavu.h"

#include "commands/Output_Services.h"
#include "platform/Exceptions.h"
#include "plot2d/GPrime.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/RePlot_Event.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

// Cleared at the start of each Open_Viewer call, so the text speaks for the latest opening alone.
std::string Viewer_Error;

// The picture of a viewer's output page.
constexpr int Viewer_Page_Image = 91;

// The viewer windows in the order they were made: the order the window list visits them in.
std::vector<TZb2DFrm*>& Made_Viewers()
{
    static std::vector<TZb2DFrm*> list;
    return list;
}

// Without a screen it answers 1280 by 1024 at the origin, so the sizes worked out from it stay
// above zero.
QRect Work_Area()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// Steps 2 to 5 of opening a viewer; Show runs the frame's display call. With Dock the window is
// never shown on its own: once the document is in, Dock places it (false: the window goes).
TZb2DFrm* Open_Viewer(double Width_Fraction, double Height_Fraction, bool DisplayNow, bool Visible,
                      const std::function<void(TZb2DFrame&)>& Show, bool Batch_Suppresses = true,
                      const std::function<bool(TZb2DFrm&)>& Dock = {})
{
    Viewer_Error.clear();
    // A docked page passes Visible as false and Open_2D_File passes Batch_Suppresses as false, so
    // neither is held back here.
    if (Batch_Suppresses && DNA && DNA->Batch_Mode() && !DNA->Playlist_Mode && Visible &&
        !Read_Opt_Bool("GENERAL", "DISPLAY_2D", false)) {
        Viewer_Error = "Display suppressed because batch mode is active and GENERAL DISPLAY_2D is disabled";
        return nullptr;
    }
    TZb2DFrm* w = nullptr;
    try {
        w = new TZb2DFrm(Main_Window());
        const QRect area = Work_Area();
        // With the 1280 by 1024 fallback and fractions of 0.9 the window becomes 1152 by 922.
        w->resize(static_cast<int>(std::lround(area.width() * Width_Fraction)),
                  static_cast<int>(std::lround(area.height() * Height_Fraction)));
        // Set before the window is shown, because the show event already makes the frame resize
        // its image.
        w->ZbFrame->suspend_plotting = !DisplayNow;
        if (!Dock) {
            // An unwanted window is still shown, but fully transparent, so it goes through the
            // same show event as a visible one.
            if (!Visible) w->setWindowOpacity(0);
            w->show();
        }
        Show(*w->ZbFrame);
        if (Dock && !Dock(*w)) throw Exception("Docking 2D viewers into output pages is not built yet");
        return w;
    } catch (const std::exception& e) {
        // The user reads the message; the class name is for the run log.
        Viewer_Error = e.what();
        if (Devavu) Devavu->Log_Message(Exception_Class_Name(e) + ": " + e.what());
        if (w) {
            // Deleting the window directly bypasses closeEvent, so no save question comes up.
            // Closing also keeps it out of Viewer_Windows until its destructor takes it off the
            // list.
            w->ZbFrame->Closing = true;
            w->ZbFrame->SetModified(false);
            delete w;
        }
        return nullptr;
    }
}

}  // namespace

TZb2DFrm::TZb2DFrm(QWidget* Owner) : TNativeDropForm(Owner)
{
    // A window of its own (own task-bar entry) that goes with the main window.
    setWindowFlag(Qt::Window);
    // An accepted close destroys the window, so a pointer kept from one of the Show functions is
    // invalid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zembra/2D"));
    resize(1048, 750);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ZbFrame = new TZb2DFrame(this);
    ZbFrame->setObjectName(QString());
    layout->addWidget(ZbFrame);
    ZbFrame->ShowDataWindow();
    // Must be set before Initialize_Frame, whose Update_Caption writes the window title only when
    // this flag is on.
    ZbFrame->Show_File_Name_In_Caption = true;
    ZbFrame->Switch2VNBtn->show();
    ZbFrame->Copy2NewBtn->hide();
    Window_Menu = new QMenu(ZbFrame->Window_Pulldown);
    ZbFrame->Window_Pulldown->setMenu(Window_Menu);
    ZbFrame->Window_Pulldown->setPopupMode(QToolButton::InstantPopup);
    connect(Window_Menu, &QMenu::aboutToShow, this, [this] { WindowOptionClick(); });
    ZbFrame->Initialize_Frame();
    // Comes last, so that a constructor that throws leaves no dangling pointer in the list; the
    // destructor would not run to remove it.
    Made_Viewers().push_back(this);
}

TZb2DFrm::~TZb2DFrm()
{
    auto& list = Made_Viewers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool TZb2DFrm::Closing() const { return ZbFrame && ZbFrame->Closing; }

void TZb2DFrm::EnablePlotting()
{
    if (ZbFrame) ZbFrame->suspend_plotting = false;
}

void TZb2DFrm::ResizeImage(bool Scale)
{
    if (ZbFrame) ZbFrame->ResizeImage(Scale);
}

// Answers a copy, so a caller can loop over it while windows are added to or removed from the
// shared list.
std::vector<TZb2DFrm*> Viewer_Windows()
{
    std::vector<TZb2DFrm*> list;
    for (TZb2DFrm* v : Made_Viewers())
        if (!v->Closing()) list.push_back(v);
    return list;
}

std::vector<TZb2DFrm*> TZb2DFrm::Other_Viewers() const
{
    std::vector<TZb2DFrm*> others;
    for (TZb2DFrm* v : Viewer_Windows())
        if (v != this) others.push_back(v);
    return others;
}

void TZb2DFrm::WindowOptionClick()
{
    Window_Menu->clear();
    QAction* tile = Window_Menu->addAction(QStringLiteral("&Tile"), this, [this] { Tile_Viewers(); });
    const std::vector<TZb2DFrm*> others = Other_Viewers();
    if (!others.empty()) Window_Menu->addSeparator();
    // With others A, B and C, A is appended after the separator, B goes in front of A and C in
    // front of B, so the menu reads 3, 2, 1.
    QAction* before = nullptr;
    for (std::size_t i = 0; i < others.size(); ++i) {
        char num[16];
        std::snprintf(num, sizeof num, "&%d. ", static_cast<int>(i + 1));
        TZb2DFrm* target = others[i];
        auto* a = new QAction(QString::fromUtf8(num) + target->windowTitle(), Window_Menu);
        // The target is the context object of the connection, so Qt drops it if that window is
        // destroyed before the entry is chosen.
        connect(a, &QAction::triggered, target, [target] {
            if (target->isMinimized()) target->showNormal();
            target->raise();
            target->activateWindow();
        });
        // Each entry goes in front of the one before, so the last listed stands first.
        Window_Menu->insertAction(before ? before : nullptr, a);
        before = a;
    }
    tile->setEnabled(!others.empty());
}

// The grid is as near to square as the count allows. Five windows give 3 columns and (5 + 2) / 3 =
// 2 rows; on an area of 1200 by 800 each gets 400 by 400, the fifth sits at offset 400, 400 and
// the sixth cell stays empty.
void TZb2DFrm::Tile_Viewers()
{
    const std::vector<TZb2DFrm*> all = Viewer_Windows();
    // Zero windows would make cols zero and the division below fail.
    if (all.empty()) return;
    const QRect area = Work_Area();
    const int n = static_cast<int>(all.size());
    const int cols = static_cast<int>(std::ceil(std::sqrt(n)));
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        const int w = area.width() / cols, h = area.height() / rows;
        all[static_cast<size_t>(i)]->showNormal();
        all[static_cast<size_t>(i)]->setGeometry(area.x() + (i % cols) * w, area.y() + (i / cols) * h, w, h);
        all[static_cast<size_t>(i)]->ResizeImage(true);
    }
}

void TZb2DFrm::HandleNativeDrop(const std::vector<std::string>& Files)
{
    if (ZbFrame && !ZbFrame->Closing) ZbFrame->HandleNativeDrop(Files);
}

void TZb2DFrm::WMRePlot()
{
    if (ZbFrame) ZbFrame->Plot_File();
}

bool TZb2DFrm::event(QEvent* e)
{
    if (e->type() == RePlot_Event_Type) {
        WMRePlot();
        e->accept();
        return true;
    }
    return TNativeDropForm::event(e);
}

// The frame may refuse, after its save question or during a drop, and then nothing has been
// cleaned up yet. FormClose removes temporary files, so it must wait for the consent.
void TZb2DFrm::closeEvent(QCloseEvent* e)
{
    bool can = true;
    if (ZbFrame) ZbFrame->FormCloseQuery(can);
    if (!can) {
        e->ignore();
        return;
    }
    if (ZbFrame) ZbFrame->FormClose();
    e->accept();
}

void TZb2DFrm::showEvent(QShowEvent* e)
{
    TNativeDropForm::showEvent(e);
    ZbFrame->Caption = "Zembra2D";
    ZbFrame->ResizeImage(false);
    // Set last, so the resize events Qt delivers before the first show do not touch the zoom.
    Showing = true;
}

void TZb2DFrm::resizeEvent(QResizeEvent* e)
{
    TNativeDropForm::resizeEvent(e);
    // A shown window starts again from the whole diagram at its new size.
    if (Showing && ZbFrame && !ZbFrame->suspend_plotting) {
        ZbFrame->Reset_Zoom();
        ZbFrame->Apply_Zoom();
    }
}

void TZb2DFrm::keyReleaseEvent(QKeyEvent* e)
{
    if (ZbFrame) ZbFrame->FrmKeyUp(this, e);
    TNativeDropForm::keyReleaseEvent(e);
}

TZb2DFrm* Show_2D_Viewer(const std::string& diagram_name, double Width_Fraction, double Height_Fraction,
                         double Exaggeration, const std::string& Title, bool DisplayNow, bool Visible)
{
    return Open_Viewer(Width_Fraction, Height_Fraction, DisplayNow, Visible, [&](TZb2DFrame& f) {
        // The true asks for this window's own frame; with false Display_Graphic would come back
        // here and open another viewer.
        f.Display_Graphic(diagram_name, Exaggeration, true, Title, DisplayNow);
    });
}

TZb2DFrm* Show_2D_Document(TGPrime& Diagram, double Width_Fraction, double Height_Fraction, double Exaggeration,
                           const std::string& Title, bool DisplayNow, bool Visible)
{
    return Open_Viewer(Width_Fraction, Height_Fraction, DisplayNow, Visible,
                       [&](TZb2DFrame& f) { f.Display_Graphic(Diagram, Exaggeration, Title, DisplayNow); });
}

bool Show_2D_Output(T2D_View_Request& q)
{
    const bool floating = q.Dock_Site == nullptr;
    const auto show = [&](TZb2DFrame& f) {
        // A document object goes before the file name. For a docked page floating is false, so
        // plotting stays suspended until the dock step enables it.
        if (q.Diagram)
            f.Display_Graphic(*q.Diagram, q.VertExag, q.Title, floating);
        else
            f.Display_Graphic(q.File_Name, q.VertExag, true, q.Title, floating);
    };
    if (floating) return Open_Viewer(q.Width_Fraction, q.Height_Fraction, true, true, show) != nullptr;
    // Shown and drawn once it sits on its page, at the page's size.
    const auto dock = [&](TZb2DFrm& w) {
        w.setProperty("Tag", Viewer_Page_Image);
        if (!Dock_Output_Form(q.Dock_Site, &w)) return false;
        w.setWindowOpacity(1);
        w.show();
        // Enabled only now, so the size changes of docking draw nothing; the page's size is taken
        // over before the plot that uses it.
        w.EnablePlotting();
        w.ZbFrame->ResizeImage(false);
        w.ZbFrame->Plot_File();
        return true;
    };
    return Open_Viewer(q.Width_Fraction, q.Height_Fraction, false, false, show, true, dock) != nullptr;
}

std::string Last_Viewer_Error() { return Viewer_Error; }

TZb2DFrm* Show_Empty_2D_Viewer()
{
    return Open_Viewer(0.9, 0.9, true, true, [](TZb2DFrame&) {});
}

bool Open_2D_File(const std::string& FileName, std::string& Report)
{
    // The program started on this file is in batch mode; showing the file is what was asked.
    const bool ok = Open_Viewer(0.9, 0.9, true, true, [&](TZb2DFrame& f) {
                        f.Display_Graphic(FileName, 1, true, "", true);
                    }, false) != nullptr;
    Report = ok ? std::string() : Last_Viewer_Error();
    return ok;
}
