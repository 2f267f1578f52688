#pragma once
// The frame that shows one 2D document and lets the user edit it: it owns the document, an
// off-screen bitmap the document is drawn on, the view transform between bitmap pixels and world
// coordinates (plot2d/Viewer_Geometry.h), the zoom state, the selection, the undo stack of
// temporary files and the modified state. The stand-alone viewer window (Zb2D.h) and the
// launcher's output pages host it; hosts reach it through IFrameEvents.
//
// Settings: ZB2D_OPTIONS UNDO_LEVELS, SIZE_DRAG_HANDLE, VERTEX_HANDLE, DYNAMIC_PATTERN_SCALING,
// HORIZONTAL_PATTERN_SCALER, VERTICAL_PATTERN_SCALER; SYS CREATE_PREVIEW, PREVIEW_SIZE and
// ZB2D_STARTUP_MODE. Every question goes through the dialog service. Files the frame deletes are
// only the temporary files it made itself (undo files, converted legacy files); a file the user
// opened is never deleted. Main thread only.

#include "plot2d/Diagram.h"
#include "plot2d/Viewer_Geometry.h"
#include "settings/Save_Changes.h"
#include "settings/ui/Native_Drop_Window.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QImage>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TLayerViewModel;
class TZb2D_Data_Frame;

enum TZbMode { Edit_Mode = 0, Zoom_Mode = 1, Pan_Mode = 2, Vertex_Mode = 3 };
enum TZoomMode { zmScrollBars, zmSuperZoom };

// One entry of the zoom history: the zoom and the scroll position.
struct TZoom {
    double Zoom = 1;
    int H_Position = 0, V_Position = 0;
};

// The undo depth (ZB2D_OPTIONS UNDO_LEVELS once the options are read; 5 before).
int Undo_Levels();

class TZb2DFrame : public TNativeDropFrame, public IFrameEvents {
public:
    explicit TZb2DFrame(QWidget* AOwner = nullptr);
    ~TZb2DFrame() override;

    // Second stage once parented: options, mode, the document on its surface, scales.
    void Initialize_Frame();
    void SetOptions();

    // Loads a document file; with Delete the file is removed after loading (a temporary file the
    // caller hands over). False, document empty, when it cannot be read.
    bool OpenFile(const std::string& fn, bool Delete);
    void Plot_File();
    // A copy of the document object (its items move into the frame's document).
    void Display_Graphic(TGPrime& Diagram, double Exaggeration, const std::string& Title, bool DisplayNow);
    // A document file, legacy files converted; raises "Unable to load Zembra2D file: " + name.
    void Display_Graphic(const std::string& diagram_name, double Exaggeration, bool use_current_frame,
                         const std::string& Title, bool DisplayNow);

    // ---- view geometry ----
    double Pixel_To_X(int px) const;
    double Pixel_To_Y(int py) const;
    int X_To_Pixel(double x) const;
    int Y_To_Pixel(double y) const;
    void Determine_Coordinate_Ranges();
    void Set_Scale_To_Screen_Size();
    void Set_Scale_To_Best_Fit(bool zoom);
    // Zooms to ZoomRect (bitmap pixels; a click when empty).
    void Set_Scale_To_Zoom_Size();
    void ResizeImage(bool Scale);

    // ---- zoom state ----
    void Apply_Zoom();
    void Reset_Zoom();
    // Applies the combo's text at once (what the timer does after a change).
    void ZoomTimerTimer();
    // One wheel step at Pos (scroll-box client pixels); true when handled.
    bool FrameMouseWheel(int Delta, const QPoint& Pos);

    // ---- editing ----
    void Push_Undo();
    void Pop_Undo(bool restore);
    void Clear_Undo();
    // Deletes the selected items (with an undo step).
    void Delete_Selection();
    void Select_Item(TZbBase* Item, bool Add);
    void Clear_Selection();
    // The selection to the clipboard as a document; the clipboard's items into this document.
    bool Copy_Selection();
    bool Paste_Clipboard();

    bool Save_To_File(const std::string& AFileName);
    void SavePreview(const std::string& fn);
    void Update_Caption(const std::string& file_name = "", bool notify = false);
    void Refresh_Layer_List();
    void ShowDataWindow();

    // ---- closing ----
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void FormShow();

    bool Modified() const { return FModified; }
    void SetModified(bool Value);

    // IFrameEvents
    void FrmClose() override { FormClose(); }
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override;
    void FrmActivate() override;
    void FrmResized() override { ResizeImage(true); }
    void FrmEdit(TEditCommand Command) override;
    void FrmKeyPress(QObject*, char&) override {}
    void FrmKeyDown(QObject*, QKeyEvent*) override {}
    void FrmKeyUp(QObject*, QKeyEvent*) override {}

    void HandleNativeDrop(const std::vector<std::string>& Files) override;

    // ---- state (names of the document's own model) ----
    TZbMode Current_Mode = Edit_Mode, Previous_Mode = Edit_Mode;
    double Zoom = 1;
    TZoomMode ZoomMode = zmScrollBars;
    Rectangle_Type gZoomBounds{};
    bool snap_pt_mode = false;
    std::vector<TZoom> ZoomStack;
    int WindowIndex = 0;
    bool FirstLoaded = true;
    double X_Scale = 1, Y_Scale = 1, X_Range = 0, Y_Range = 0;
    int X_Pixels = 0, Y_Pixels = 0;
    int PPI = 96;
    Rectangle_Type HeaderRect{};
    // The surface's view window: HeaderRect, or gZoomBounds in super zoom.
    Rectangle_Type ViewWindow{};
    TRect ZoomRect{};
    xy_type HandleSz{};
    TZbBase* CurrZbObj = nullptr;
    std::vector<std::string> UndoStack;  // newest first
    bool Manual_Pattern_Scaling = false;
    double Horizontal_Pattern_Scaler = 0, Vertical_Pattern_Scaler = 0;
    TSaveOpts SaveOpts = soShowReminders;
    bool Show_File_Name_In_Caption = false;
    bool Closing = false;
    bool BestFit = true;
    std::string graphic_file_name;
    bool already_plotted = false;
    std::unique_ptr<Zb2D_Object> VnzList;
    std::unique_ptr<Zb2D_Object> ClipList;
    std::string Caption;
    double Vertical_Exaggeration = 1;
    std::string AppTitle;
    bool suspend_plotting = true;

    QImage& Bitmap() { return fBitmap; }
    TLayerViewModel* LayerView() const { return fLayerView.get(); }
    TZb2D_Data_Frame* Data_Frame = nullptr;

    // ---- controls ----
    QToolBar* Tool_Panel = nullptr;
    QComboBox* ZoomCmb = nullptr;
    QLabel* ExagPnl = nullptr;
    QLabel* Mode_Label = nullptr;
    QToolButton* Switch2VNBtn = nullptr;
    QToolButton* Copy2NewBtn = nullptr;
    QToolButton* Window_Pulldown = nullptr;
    QScrollArea* Scrollbox = nullptr;
    QWidget* Image1 = nullptr;  // shows the bitmap
    QWidget* RightPnl = nullptr;
    QGroupBox* LayersGb = nullptr;
    QListWidget* LayersCbx = nullptr;
    QGroupBox* DataGB = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* Status_Coords = nullptr;
    QLabel* Status_Modified = nullptr;
    QLabel* Status_Snap = nullptr;
    QTimer* ZoomTimer = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* e) override;

private:
    void Build_Controls();
    void Update_Pick_Tolerance();
    TView_Geometry View() const;
    QSize Client_Size() const;
    void Save_As();
    void Open_Prompt();
    void Update_Form();
    // Removes a file the frame made itself; any other file stays.
    void Delete_Own_File(const std::string& fn);
    std::string Own_Temp_File(const std::string& prefix, const std::string& ext);

    QImage fBitmap;
    bool FModified = false;
    std::unique_ptr<TLayerViewModel> fLayerView;
    std::set<std::string> fOwnFiles;
};

// "Zembra2D file" saves: file chooser with the ".Vn2D" filter, starting in the project folder.
bool Choose_Vn2D_Save_File(std::string& FileName);
