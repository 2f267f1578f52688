#pragma once
// The stand-alone 2D viewer window: one viewer frame filling it, the window's close, key and
// resize events routed to the frame, and the list of the other viewer windows with tiling.
// Show_2D_Viewer and Show_2D_Document open such windows for the rest of the program; they never
// raise for ordinary errors but answer null and leave the reason in Last_Viewer_Error. In batch
// mode (not playlist mode) a visible window needs GENERAL DISPLAY_2D. Show_2D_Output answers the
// executor's request: a floating window, or (with a dock site) a window that becomes an output
// page through Dock_Output_Form. The re-plot request (settings/ui/RePlot_Event.h) draws the
// window's document again. Main thread only.

#include "settings/ui/Native_Drop_Window.h"

#include <string>
#include <vector>

class QMenu;
class TGPrime;
class TZb2DFrame;
struct T2D_View_Request;

class TZb2DFrm : public TNativeDropForm {
public:
    explicit TZb2DFrm(QWidget* Owner = nullptr);
    ~TZb2DFrm() override;

    TZb2DFrame* ZbFrame = nullptr;
    bool Showing = false;
    bool Closing() const;

    void EnablePlotting();
    void ResizeImage(bool Scale);
    // The other viewer windows, numbered in the order the window list shows them.
    std::vector<TZb2DFrm*> Other_Viewers() const;
    // Fills the "Window" menu: the other viewers ("&1. caption" ...) after a separator, Tile.
    void WindowOptionClick();
    // Lays every viewer window side by side over the work area.
    void Tile_Viewers();
    void HandleNativeDrop(const std::vector<std::string>& Files) override;
    // Draws the document again.
    void WMRePlot();

    QMenu* Window_Menu = nullptr;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// Opens a window for a document file; null (reason in Last_Viewer_Error) when suppressed or the
// file cannot be shown.
TZb2DFrm* Show_2D_Viewer(const std::string& diagram_name, double Width_Fraction, double Height_Fraction,
                         double Exaggeration, const std::string& Title, bool DisplayNow, bool Visible);
// The same for a document object; its items move into the window's document.
TZb2DFrm* Show_2D_Document(TGPrime& Diagram, double Width_Fraction, double Height_Fraction, double Exaggeration,
                           const std::string& Title, bool DisplayNow, bool Visible);
// The executor's display of a diagram: floating and drawn at once without a dock site; with one
// the window opens hidden, takes tag 91, is docked as an output page, shown and drawn there.
// False (reason in Last_Viewer_Error) when no window could be opened or docked.
bool Show_2D_Output(T2D_View_Request& Request);
// "" after a call that opened a window, else the reason ("<class name>: <message>" for a failure).
std::string Last_Viewer_Error();

// A new viewer window without a document, at 0.9 of the work area (command 599); null as
// Show_2D_Viewer.
TZb2DFrm* Show_Empty_2D_Viewer();

// The program's road for a ".Vn2D" file named on the command line or opened from the desktop:
// a viewer window at 0.9 of the work area, also in the batch mode that a file on the command line
// starts. False with the reason in Report.
bool Open_2D_File(const std::string& FileName, std::string& Report);

// The viewer windows open now.
std::vector<TZb2DFrm*> Viewer_Windows();
