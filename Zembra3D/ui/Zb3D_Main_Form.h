#pragma once
// The 3D viewer's host window: a main window holding one viewer frame. Show_3D_Viewer opens a
// scene file in it; Show_Zb3D_Viewer gives the executor an empty one that it docks into an
// output page (or leaves floating) and fills with a file or an in-memory scene. With GENERAL
// USE_EXISTING_ZB3D a docked viewer is reused instead, never in batch mode and never a
// floating one. A floating window keeps its bounds and state in the project's settings,
// section ZB3D (WINDOW_STATE, DIALOG_LEFT, DIALOG_TOP, DIALOG_WIDTH, DIALOG_HEIGHT, MONITOR);
// saved bounds smaller than 200 pixels or on no monitor's work area are not used, and a shown
// window that no longer fits the primary work area after a display change is fitted to it.

#include "Zembra3D/ui/Zb3D_Frame.h"
#include "commands/Output_Services.h"
#include "core/Int_Rect.h"
#include "settings/ui/Native_Drop_Window.h"

#include <QMainWindow>

#include <string>
#include <vector>

class TZB3DMainFrm : public QMainWindow, public IZb3D_Viewer, public INative_Drop_Target {
public:
    explicit TZB3DMainFrm(QWidget* owner = nullptr);

    TZb3DFrm* Frame() const { return Zb3DFrm; }

    // ---- IZb3D_Viewer
    void Dock(TOutput_Page_Control* Site) override;
    // A native scene through the frame's checked loading; errors are shown and leave the frame
    // as it was.
    void Display_File(const std::string& File_Name) override;
    void Display_Document(std::unique_ptr<Zb3D_Object> Scene) override;
    // The same for a scene the caller keeps.
    void Display_Scene(const Zb3D_Object& Scene);
    void UnLock() override;
    void Begin_Generating(bool Docked) override;
    void Final_Render() override;
    void End_Generating(bool Cancelled) override;

    // ---- bounds kept per project
    void SaveFormPosition();
    void LoadFormPosition();
    bool Saved_Bounds_Visible() const;
    void Apply_Saved_Bounds();
    void Apply_Saved_Window_State();
    // A window that does not fit the primary work area is sized to it.
    void Fit_Window_To_Work_Area();
    // Dropped files go to the frame.
    void HandleNativeDrop(const std::vector<std::string>& Files) override;

    Qt::WindowState SavedWindowState = Qt::WindowNoState;
    bool RestoredSavedBounds = false;
    int SavedLeft = 0, SavedTop = 0, SavedWidth = 0, SavedHeight = 0;
    bool FirstTime = true;

protected:
    QWidget* Drop_Widget() override { return this; }
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TZb3DFrm* Zb3DFrm;
};

// Saved bounds are usable when at least 200 x 200 and meeting some work area.
bool Saved_Bounds_Usable(const TRect& Bounds, const std::vector<TRect>& Work_Areas);

// A viewer window: with USE_EXISTING_ZB3D (and not in batch mode) the first docked one, brought
// to the front; else a new one. A floating window takes its saved bounds; Visible false keeps it
// fully transparent (the caller reveals it). An existing FileName is displayed; a missing one
// leaves the window empty.
TZB3DMainFrm* Show_3D_Viewer(const std::string& AppTitle, const std::string& FileName, bool Visible);
// The same without a file, captioned Title.
TZB3DMainFrm* Show_Zb3D_Viewer(const std::string& Title, bool Visible);
// A new window on the main window with its frame ready, not shown.
TZB3DMainFrm* New_3D_Viewer_Window();
