#pragma once
// The base of the location pages on which routes, fence panels and profile lines are placed by
// clicking on a small map of the project: the base map (white, the project image placed by the
// project dimensions, a world file or stored extents, the project outline in red, the enabled
// boreholes with optional names and path traces), the map/pixel mapping of TIndex_Map_View,
// zooming, snap highlights within 24 pixels, the vertex grid and the import and export of the
// items as project tables or tab files. The items themselves belong to the descendants, through
// the virtual operations below. Map options: SECLOC (INCLUDE_BOREHOLES, LABEL_BOREHOLES,
// LABEL_LENGTH, PLOT_LOG_TRACES, PLOT_LOG_TRACES_SYM, WARN_USER, DISPLAY_RASTER, FONT_SIZE) and
// PROJECT_IMAGE (LOCATION_METHOD, WORLD_FILE, X_MIN ... Y_MAX). Save fails (raises) when the
// descendant cannot store its items, so the command does not run. The snap highlight and the
// zoom rectangle are drawn over the map at each repaint. Main thread only.

#include "Frames/ui/Base_Frame.h"
#include "Frames/ui/Index_Map_State.h"
#include "compilers/common/Index_Map_Model.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolBar;
class QToolButton;
class TCheckBox;
class TCustomMiscTable;
class TElComboBox;
class TElFloatSpinEdit;
class TIndexMapFrame;

// The paint box of the map: it hands its paint and mouse events to the frame.
class TIndex_Map_Image : public QWidget {
public:
    explicit TIndex_Map_Image(TIndexMapFrame* Frame, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TIndexMapFrame* fFrame;
};

class TIndexMapFrame : public TBase_Frame, public TIndex_Map_State {
    Q_OBJECT
public:
    explicit TIndexMapFrame(QWidget* AOwner);
    ~TIndexMapFrame() override;

    void Process() override;
    // The bindings, then Save_Data; raises Exception when that fails.
    void Save() override;

    virtual void Plot_Items();
    virtual void Initialize_Descendant(bool Imported) = 0;
    virtual void Reset_Descendant() = 0;
    virtual void Add_Vertex(double X, double Y) = 0;
    virtual void Undo_Descendant() = 0;
    virtual void DoManual() {}
    virtual void DoOptions() = 0;
    // A table object of the frame's kind holding the items; null on failure.
    virtual std::unique_ptr<TCustomMiscTable> Items_To_Table() { return nullptr; }
    virtual void Dispose_Item(std::unique_ptr<TCustomMiscTable> Table) { Table.reset(); }
    virtual bool Save_Data() { return true; }
    virtual void Add_Panel_Template(TFencePanel) {}
    // The reason shown when Save_Data fails.
    virtual std::string Save_Failure_Message() const { return "The location could not be saved."; }

    int x_local(double X) const { return View.x_local(X); }
    int y_local(double Y) const { return View.y_local(Y); }
    double x_global(int Px) const { return View.x_global(Px); }
    double y_global(int Py) const { return View.y_global(Py); }
    void Draw_X(double X, double Y, QPainter& Canvas) const;
    bool SnapTo() const;
    void Start_Over();
    void DoRedraw();
    bool Create_Bitmap();
    bool Zoom();
    void Check_For_Single_Point_Zoom();
    void Setup_Vertex_Grid(const std::string& Caption, int Width, int Kind);
    // The vertex columns as wide as their cells, the group as wide as the grid.
    void Fit_Vertex_Grid();
    void Hook_Table_Button();
    // Rebuilds Drawmap at the next paint and repaints.
    void Refresh_Map();

    // ---- handlers (the map's events, the actions) ----
    void ImageMouseDown(int X, int Y);
    void ImageMouseMove(int X, int Y);
    void ImageClick();
    void ImagePaint(QPainter& Painter);
    void Import_Execute();
    void Export_Ascii_Execute();
    void Export_DB_Execute();
    void Zoom_In_Execute();
    void Zoom_Out_Execute();
    void SwathChange();
    // Writes the table as a tab file or into the project database, asking as the export does.
    void Export_Table_Ascii(TCustomMiscTable& Table);
    void Export_Table_DB(TCustomMiscTable& Table, bool Select_In_TableName);

    // ---- controls ----
    QLabel* PromptPanel = nullptr;
    QWidget* Flow_Panel = nullptr;
    QToolButton* File_Button = nullptr;
    QMenu* File_Pulldown = nullptr;
    QMenu* Export_Menu = nullptr;
    QPushButton *Redraw_Button = nullptr, *Undo_Button = nullptr, *Clear_Button = nullptr, *Zoom_In_Button = nullptr,
                *Zoom_Out_Button = nullptr, *Manual_Button = nullptr;
    TCheckBox* Snap = nullptr;
    TCheckBox* Truncate = nullptr;
    QWidget* Swath_Panel = nullptr;
    QLabel* Swath_Prompt = nullptr;
    TElFloatSpinEdit* Swath = nullptr;
    QGroupBox* VertexGroup = nullptr;
    QWidget* TablePnl = nullptr;
    TCheckBox* UseTable = nullptr;
    TElComboBox* TableName = nullptr;
    QTableWidget* VertexGrid = nullptr;
    QToolBar* FenceBar = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TIndex_Map_Image* Image = nullptr;
    QLabel* StatusPanel = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction *Options_ = nullptr, *undo_ = nullptr, *import_ = nullptr, *export_ = nullptr, *export_db_ = nullptr,
            *export_ascii_ = nullptr, *clear_ = nullptr, *zoom_in_ = nullptr, *zoom_out_ = nullptr, *redraw_ = nullptr,
            *manual_ = nullptr;
    std::vector<QAction*> Layout_Actions;

    // ---- state ----
    QImage Basemap, Drawmap;
    bool DrawmapChanged = true;
    TIndex_Map_View View;
    int X_decimals = 6, Y_decimals = 6;
    TPixel Zoom_From, Zoom_To;
    bool Zoom_Active = false;  // a zoom rectangle is in force (the map is zoomed)
    bool zoom_mode = false, zooming = false;
    int Mouse_X = 0, Mouse_Y = 0;
    std::vector<TPixel> local_pts;
    int last_snap = -1;
    bool display_raster = false;
    std::string Raster_File;
    int GeoRef = 0;
    std::string World_File;
    xy_type MinXY{}, MaxXY{};
    bool include_borehole_symbols = false, include_borehole_titles = false, include_borehole_traces = false,
         include_base_symbol = false;
    int max_length = 0;
    bool warn_user = false;
    bool force_snap = false;
    bool auto_redraw = false;
    // Descendants' handlers of TableName's change and UseTable's click.
    std::function<void()> OnTableNameChange;
    std::function<void()> OnUseTableClick;
    std::function<void(TElComboBox*)> fOrigAltButtonClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void Reset_World_Rect();
    void Compute_Scale();
    void Run_Table_Name_Change();

private:
    bool fButton_Hooked = false;
    bool fMap_Started = false;
};

// Each column as wide as its widest text + 9 pixels (at least the default width of 30), the
// grid as wide as its columns.
void Fit_Grid_Columns(QTableWidget* Grid);
