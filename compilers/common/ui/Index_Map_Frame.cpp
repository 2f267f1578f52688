/*
 * Runs an interactive project map in a window page. Geographic extents are gathered first, then
 * Start_Over reads the options and sizes the map, Compute_Scale ties View to that size, and
 * Create_Bitmap draws the slow background into Basemap. At paint time Plot_Items copies Basemap
 * into Drawmap, over which descendants add their items, and the snap and zoom overlays go on top.
 * Mouse events travel from the image widget to the frame, where they become a zoom rectangle or a
 * call to Add_Vertex. Zoom_Active and resize_enabled decide whether a resize may restart the map.
 */
#include "compilers/common/ui/Index_Map_Frame.h"

#include "boreholes/Worm.h"
#include "coords/World_Files.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const char* const Loc = "SECLOC";
// Limit on the magnitude of a usable coordinate: Create_Bitmap skips a borehole whose X or Y lies
// beyond it, before any conversion to pixels.
constexpr double kBig = 9.99999e26;

// Makes a push button that fires an existing action, so button and menus share one handler. The
// caption is copied once without its accelerator marks ("Zoom &In" becomes "Zoom In"); later
// changes to the action's text or tooltip do not reach the button.
QPushButton* Action_Button(QWidget* Parent, QAction* Action, const char* Name)
{
    auto* b = new QPushButton(Action->text().remove('&'), Parent);
    b->setObjectName(Name);
    b->setToolTip(Action->toolTip());
    QObject::connect(b, &QPushButton::clicked, Action, &QAction::trigger);
    return b;
}

}  // namespace

// ---- the paint box ----

TIndex_Map_Image::TIndex_Map_Image(TIndexMapFrame* Frame, QWidget* Parent) : QWidget(Parent), fFrame(Frame)
{
    setObjectName("Image");
    // Without tracking Qt reports moves only while a button is held, and the coordinate readout
    // and snap highlight would not follow a free cursor.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TIndex_Map_Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fFrame->ImagePaint(p);
}

void TIndex_Map_Image::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) fFrame->ImageMouseDown(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TIndex_Map_Image::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // During a drag Qt keeps sending moves from outside the widget; these are dropped, so the
    // readout stays on the last position inside the map.
    if (rect().contains(p)) fFrame->ImageMouseMove(p.x(), p.y());
}

void TIndex_Map_Image::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) return;
    const QPoint p = Event->position().toPoint();
    // The release point becomes the final zoom corner before ImageClick uses the rectangle. It is
    // passed on even when it lies outside the widget, where mouseMoveEvent would have dropped it.
    if (fFrame->zooming) fFrame->ImageMouseMove(p.x(), p.y());
    fFrame->ImageClick();
}

// ---- the frame ----

TIndexMapFrame::TIndexMapFrame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    View.ppi = 96;
    // Creates an action owned by the frame and binds it to a handler. Passing the frame as the
    // context of the connection ends the connection when the frame is destroyed, so the captured
    // pointer is not used after that.
    const auto action = [this](QAction*& a, const char* name, const char* caption, const char* hint,
                               std::function<void()> handler) {
        a = new QAction(caption, this);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, [handler] { handler(); });
    };
    action(Options_, "Options_", "&Options", "Options", [this] { DoOptions(); });
    action(undo_, "undo_", "&Undo", "Undo", [this] {
        Undo_Descendant();
        Refresh_Map();
    });
    action(import_, "import_", "Import", "Import Vertices From Other Sources", [this] { Import_Execute(); });
    action(export_, "export_", "Export", "Export Vertices", [] {});
    action(export_db_, "export_db_", "Database Table ...", "", [this] { Export_DB_Execute(); });
    action(export_ascii_, "export_ascii_", "Tab-Delimited ASCII File ...", "", [this] { Export_Ascii_Execute(); });
    action(clear_, "clear_", "Clear", "Reset", [this] {
        Reset_Descendant();
        Refresh_Map();
    });
    action(zoom_in_, "zoom_in_", "Zoom &In", "Click and drag to create a zoom rectangle.", [this] { Zoom_In_Execute(); });
    action(zoom_out_, "zoom_out_", "Zoom &Out", "Zoom out to see the entire project area.", [this] { Zoom_Out_Execute(); });
    action(redraw_, "redraw_", "&Redraw", "Redraw", [this] { DoRedraw(); });
    action(manual_, "manual_", "&Manually Specify Endpoints ...", "Manually specify endpoints.", [this] { DoManual(); });
    // DoManual does nothing in this base, so its command starts hidden and disabled, and its
    // button is hidden below as well.
    manual_->setVisible(false);
    manual_->setEnabled(false);

    struct TLayout_Action {
        const char* name;
        const char* caption;
        const char* hint;
        std::vector<TFencePanel> layouts;
    };
    // Each entry lists the panel templates that one toolbar button adds, in order: "Grid" calls
    // Add_Panel_Template with fpNS and then with fpEW. The doubled ampersand in a caption shows as
    // a single one.
    const TLayout_Action layouts[] = {
        {"ns_borders_", "N && S", "Northern & Southern Borders", {fpNSBorders}},
        {"ew_borders_", "E && W", "Eastern & Western Borders", {fpEWBorders}},
        {"cross_", "Cross", "Cross", {fpCross}},
        {"diagonals_", "Diagonals", "NW/SE & NE/SW Diagonals", {fpDiagonal}},
        {"verticals_", "Verticals", "N/S Verticals", {fpNS}},
        {"horizontals_", "Horizontals", "E/W Horizontals", {fpEW}},
        {"ne_sw_", "NE/SW", "NE/SW Diagonals", {fpNE_SW}},
        {"nw_se_", "NW/SE", "NW/SE Diagonals", {fpNW_SE}},
        {"grid_", "Grid", "Grid", {fpNS, fpEW}},
        {"hatch_", "Hatch", "Hatch", {fpNE_SW, fpNW_SE}},
        {"concentric_", "Concentric", "Concentric Rectangles", {fpConcentric}},
    };
    for (const TLayout_Action& l : layouts) {
        QAction* a = nullptr;
        // A copy for the handler to capture: the layouts array is gone once the constructor
        // returns, long before the button is pressed.
        const std::vector<TFencePanel> list = l.layouts;
        action(a, l.name, l.caption, l.hint, [this, list] {
            // Unticking from code does not emit clicked, so OnUseTableClick is not run here; the
            // templates are simply added with the table switched off.
            UseTable->setChecked(false);
            for (TFencePanel f : list) Add_Panel_Template(f);
        });
        Layout_Actions.push_back(a);
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(2);
    PromptPanel = new QLabel(this);
    PromptPanel->setObjectName("PromptPanel");
    PromptPanel->setAlignment(Qt::AlignCenter);
    PromptPanel->setStyleSheet("QLabel { background: red; color: yellow; font: bold 16px \"Segoe UI\"; }");
    root->addWidget(PromptPanel);

    Flow_Panel = new QWidget(this);
    Flow_Panel->setObjectName("Flow_Panel");
    Flow_Panel->setFocusPolicy(Qt::StrongFocus);
    auto* flow = new QHBoxLayout(Flow_Panel);
    flow->setContentsMargins(2, 2, 2, 2);
    File_Button = new QToolButton(Flow_Panel);
    File_Button->setObjectName("File_Button");
    File_Button->setText("File");
    File_Button->setPopupMode(QToolButton::InstantPopup);
    File_Pulldown = new QMenu(File_Button);
    File_Pulldown->setObjectName("File_Pulldown");
    File_Pulldown->addAction(import_);
    Export_Menu = File_Pulldown->addMenu("Export");
    Export_Menu->setObjectName("Export_Menu");
    Export_Menu->addAction(export_db_);
    Export_Menu->addAction(export_ascii_);
    File_Pulldown->addSeparator();
    File_Pulldown->addAction(Options_);
    File_Button->setMenu(File_Pulldown);
    flow->addWidget(File_Button);
    flow->addWidget(Redraw_Button = Action_Button(Flow_Panel, redraw_, "Redraw_Button"));
    flow->addWidget(Undo_Button = Action_Button(Flow_Panel, undo_, "Undo_Button"));
    flow->addWidget(Clear_Button = Action_Button(Flow_Panel, clear_, "Clear_Button"));
    flow->addWidget(Zoom_In_Button = Action_Button(Flow_Panel, zoom_in_, "Zoom_In_Button"));
    flow->addWidget(Zoom_Out_Button = Action_Button(Flow_Panel, zoom_out_, "Zoom_Out_Button"));
    flow->addWidget(Manual_Button = Action_Button(Flow_Panel, manual_, "Manual_Button"));
    Manual_Button->hide();
    Snap = new TCheckBox(Flow_Panel);
    Snap->setObjectName("Snap");
    Snap->setText("Snap");
    Snap->setToolTip("\"Snap\" Points To Closest Borehole");
    flow->addWidget(Snap);
    Truncate = new TCheckBox(Flow_Panel);
    Truncate->setObjectName("Truncate");
    Truncate->setText("Truncate");
    flow->addWidget(Truncate);
    Swath_Panel = new QWidget(Flow_Panel);
    Swath_Panel->setObjectName("Swath_Panel");
    auto* swath = new QHBoxLayout(Swath_Panel);
    swath->setContentsMargins(0, 0, 0, 0);
    Swath_Prompt = new QLabel("Swath:", Swath_Panel);
    Swath_Prompt->setObjectName("Swath_Prompt");
    Swath = new TElFloatSpinEdit(Swath_Panel);
    Swath->setObjectName("Swath");
    Swath->Increment = 1.0;
    Swath->LargeIncrement = 10.0;
    Swath->MinValue = 0;
    Swath->MaxValue = 999999.0;
    Swath->Decimals = 2;
    Swath->OnChange = [this](QWidget*) { SwathChange(); };
    swath->addWidget(Swath_Prompt);
    swath->addWidget(Swath);
    flow->addWidget(Swath_Panel);
    flow->addStretch();
    root->addWidget(Flow_Panel);

    auto* middle = new QHBoxLayout;
    FenceBar = new QToolBar(this);
    FenceBar->setObjectName("FenceBar");
    FenceBar->setOrientation(Qt::Vertical);
    FenceBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : Layout_Actions) FenceBar->addAction(a);
    middle->addWidget(FenceBar);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox");
    // The scroll area must not size the map itself: Start_Over fits it to the viewport, and Zoom
    // may make it larger so that it scrolls.
    ScrollBox->setWidgetResizable(false);
    // The map is the page's main control: never a thumbnail, whatever the window gives it.
    ScrollBox->setMinimumSize(320, 240);
    Image = new TIndex_Map_Image(this, ScrollBox);
    ScrollBox->setWidget(Image);
    // The map is drawn at the size of its view; the view settles its size only once shown.
    ScrollBox->viewport()->installEventFilter(this);
    middle->addWidget(ScrollBox, 1);
    PopupMenu = new QMenu(Image);
    PopupMenu->setObjectName("PopupMenu");
    for (QAction* a : {Options_, undo_, import_, clear_}) PopupMenu->addAction(a);
    PopupMenu->addSeparator();
    for (QAction* a : {zoom_in_, zoom_out_, redraw_}) PopupMenu->addAction(a);
    connect(Image, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(Image->mapToGlobal(p)); });

    VertexGroup = new QGroupBox("Vertices", this);
    VertexGroup->setObjectName("VertexGroup");
    auto* vg = new QVBoxLayout(VertexGroup);
    TablePnl = new QWidget(VertexGroup);
    TablePnl->setObjectName("TablePnl");
    auto* tp = new QVBoxLayout(TablePnl);
    tp->setContentsMargins(0, 0, 0, 0);
    UseTable = new TCheckBox(TablePnl);
    UseTable->setObjectName("UseTable");
    UseTable->setText("Use Table");
    TableName = new TElComboBox(TablePnl);
    TableName->setObjectName("TableName");
    tp->addWidget(UseTable);
    tp->addWidget(TableName);
    vg->addWidget(TablePnl);
    VertexGrid = new QTableWidget(VertexGroup);
    VertexGrid->setObjectName("VertexGrid");
    VertexGrid->verticalHeader()->hide();
    VertexGrid->horizontalHeader()->hide();
    VertexGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vg->addWidget(VertexGrid, 1);
    middle->addWidget(VertexGroup);
    root->addLayout(middle, 1);

    StatusPanel = new QLabel(this);
    StatusPanel->setObjectName("StatusPanel");
    root->addWidget(StatusPanel);

    // Bound to clicked rather than toggled, so a descendant's handler answers the user and not the
    // setChecked calls made in code.
    connect(UseTable, &QCheckBox::clicked, this, [this] {
        if (OnUseTableClick) OnUseTableClick();
    });
    // Qt emits activated for a choice by the user, not for an index set by code; code that selects
    // a table has to call Run_Table_Name_Change itself, as Export_Table_DB does.
    connect(TableName, &QComboBox::activated, this, [this] { Run_Table_Name_Change(); });
}

TIndexMapFrame::~TIndexMapFrame() = default;

void TIndexMapFrame::Run_Table_Name_Change()
{
    if (OnTableNameChange) OnTableNameChange();
}

// Prepares the page without drawing the map. Resizes are ignored while resize_enabled is false, so
// no Start_Over runs on half-prepared state; once it is true again, the next resize draws the map.
// The extents are set before Initialize_Descendant, and the table handler runs after it.
void TIndexMapFrame::Process()
{
    // A ticked box with neither a selected item nor any typed name has no table to use, so it is
    // cleared before it decides whether TableName is enabled.
    if (UseTable->isChecked() && TableName->ItemIndex() < 0 && TableName->Text().empty()) UseTable->setChecked(false);
    TableName->setEnabled(UseTable->isChecked());
    resize_enabled = false;
    Basemap = QImage();
    Drawmap = QImage();
    DrawmapChanged = true;
    if (force_snap) Snap->hide();
    Reset_World_Rect();
    const TMap_Rect& o = View.Outer_Rect;
    X_decimals = Decimals_For_Range(o.X_Min, o.X_Max);
    Y_decimals = Decimals_For_Range(o.Y_Min, o.Y_Max);
    Initialize_Descendant(false);
    if (TableName->isEnabled()) Run_Table_Name_Change();
    // isHidden reports what was asked of the control itself. isVisible would also be false while
    // the page is not yet on screen, and the panel would be hidden by mistake.
    Flow_Panel->setVisible(!Snap->isHidden() || !Swath_Panel->isHidden() || !Truncate->isHidden());
    resize_enabled = true;
}

void TIndexMapFrame::Save()
{
    TBase_Frame::Save();
    if (!Save_Data()) throw Exception(Save_Failure_Message());
}

// Recomputes the unzoomed extents from the project area and the collars of the enabled boreholes,
// then clears Zoom_Active so that resizes may restart the map again. It changes View's rectangles
// but not its scale: Compute_Scale must follow before pixels are converted.
void TIndexMapFrame::Reset_World_Rect()
{
    TMap_Rect project = Project_Area();
    std::vector<xy_type> collars;
    if (dmf && Project) {
        std::unique_ptr<TDataSet> rows;
        dmf->dmConnection.ExecSQL(
            "SELECT {id BhId}, {id Name}, {id Easting}, {id Northing} FROM {id Location} WHERE {id Enabled} = {l True}", rows);
        const TUnitz in = Project->UnitZ(), out = Project->OutUnitZ();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // A borehole without an easting or northing has no place on the map and must not
            // stretch the extent.
            if (rows->Fields()[2].IsNull() || rows->Fields()[3].IsNull()) continue;
            double x = rows->Fields()[2].AsFloat(), y = rows->Fields()[3].AsFloat();
            double x2 = x, y2 = y;
            // Collars are wanted in output units. When the units agree, or the conversion reports
            // failure, the stored values are used as they are.
            if (in.XY_Units != out.XY_Units && Convert_XY_Unitz(x, y, in, out, x2, y2)) {
                x = x2;
                y = y2;
            }
            collars.push_back(xy_type{x, y});
        }
    }
    View.Inner_Rect = Index_Map_Extent(project, collars);
    View.Outer_Rect = Index_Map_Window(View.Inner_Rect);
    Zoom_Active = false;
}

// Fits the pixel mapping to the present size of Image. It has to run after each resize of Image
// and before x_local, y_local or their inverses are used, or points land at the old scale.
void TIndexMapFrame::Compute_Scale() { View.Compute_Scale(Image->width(), Image->height()); }

// Rereads the options, resolves where the background picture lies, fits the image to the viewport
// and redraws. View's rectangles are left alone, so a caller that wants the whole project back
// must call Reset_World_Rect first, as Zoom_Out_Execute does.
void TIndexMapFrame::Start_Over()
{
    // From the first drawing on, a change of Swath may repaint the map; before it, setting the
    // value repaints nothing.
    auto_redraw = true;
    include_borehole_symbols = Read_Opt_Bool(Loc, "INCLUDE_BOREHOLES", false);
    include_borehole_titles = Read_Opt_Bool(Loc, "LABEL_BOREHOLES", false);
    max_length = Read_Opt_Int(Loc, "LABEL_LENGTH", 0);
    include_borehole_traces = Read_Opt_Bool(Loc, "PLOT_LOG_TRACES", false);
    include_base_symbol = include_borehole_traces && Read_Opt_Bool(Loc, "PLOT_LOG_TRACES_SYM", false);
    warn_user = Read_Opt_Bool(Loc, "WARN_USER", false);
    display_raster = Read_Opt_Bool(Loc, "DISPLAY_RASTER", false);
    if (display_raster && Project) {
        Raster_File = Project->ImageFilename();
        GeoRef = Read_Opt_Int("PROJECT_IMAGE", "LOCATION_METHOD", 0);
        // The method picks the source of the picture's corners: 0 takes the project dimensions, 1
        // computes them from the world file, and any other value takes the four stored limits.
        if (GeoRef == 0) {
            MinXY = {Project->X.Min, Project->Y.Min};
            MaxXY = {Project->X.Max, Project->Y.Max};
        } else if (GeoRef == 1) {
            World_File = Read_Opt_String("PROJECT_IMAGE", "WORLD_FILE", "");
            // The tests run left to right, so World_Image_Extent is tried only with a named file
            // that exists; it fills MinXY and MaxXY.
            if (World_File.empty() || !std::filesystem::exists(World_File) ||
                !World_Image_Extent(Raster_File, World_File, MinXY, MaxXY)) {
                display_raster = false;
                Devavu_Error("Cannot locate or load the world file " + World_File +
                                 " - Background Image display will be de-activated.",
                             0);
                // The stored option is switched off too. Start_Over rereads it at each unzoomed
                // resize, and the same error would otherwise come up again and again.
                Write_Opt_Bool(Kvcl_List, Loc, "DISPLAY_RASTER", false);
            }
        } else {
            MinXY = {Read_Opt_Float("PROJECT_IMAGE", "X_MIN", 0), Read_Opt_Float("PROJECT_IMAGE", "Y_MIN", 0)};
            MaxXY = {Read_Opt_Float("PROJECT_IMAGE", "X_MAX", 0), Read_Opt_Float("PROJECT_IMAGE", "Y_MAX", 0)};
        }
    }
    // Must come before DoRedraw, since both the scale and the size of Basemap are taken from
    // Image.
    Image->resize(ScrollBox->viewport()->size());
    Zoom_Active = false;
    fMap_Started = true;
    DoRedraw();
    PromptPanel->clear();
}

// The full redraw: scale, background, then items. When the image has no area Create_Bitmap returns
// false and nothing is repainted.
void TIndexMapFrame::DoRedraw()
{
    Compute_Scale();
    if (Create_Bitmap()) Refresh_Map();
}

// The cheap redraw for changed items: Basemap is kept, so the borehole query and the picture
// loading are not repeated.
void TIndexMapFrame::Refresh_Map()
{
    DrawmapChanged = true;
    Image->update();
}

// Draws the background in layers, each over the one before: white, picture, project outline, then
// boreholes. It also rebuilds local_pts, the pixel positions that snap highlighting searches.
// Compute_Scale must have run for the present image size. Returns false, leaving Basemap
// untouched, when the image has no area.
bool TIndexMapFrame::Create_Bitmap()
{
    // Pending events such as layout and paint are handled here, so other handlers can run inside
    // this call; user input stays queued. The size is tested after it for that reason.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (Image->width() <= 0 || Image->height() <= 0) return false;
    Basemap = QImage(Image->size(), QImage::Format_RGB32);
    Basemap.fill(Qt::white);
    QPainter p(&Basemap);
    if (display_raster && !Raster_File.empty() && std::filesystem::exists(Raster_File)) {
        QImage picture(QString::fromStdString(Raster_File));
        if (!picture.isNull()) {
            // Northings grow upwards and pixel rows downwards, so the largest Y gives the top edge
            // of the picture and the smallest gives the bottom.
            const QRect target(QPoint(x_local(MinXY.X), y_local(MaxXY.Y)), QPoint(x_local(MaxXY.X), y_local(MinXY.Y)));
            // Swapped or equal limits give an invalid or tiny rectangle. The option is then
            // switched off in memory and in the settings, so the warning does not return at the
            // next redraw.
            if (!target.isValid() || target.width() <= 1 || target.height() <= 1) {
                display_raster = false;
                Write_Opt_Bool(Kvcl_List, Loc, "DISPLAY_RASTER", false);
                Devavu_Warning("The coordinates for the image are not valid.", 0);
            } else {
                // Only the part inside the map is scaled, so a deep zoom never builds a huge image.
                const QRect visible = target.intersected(Basemap.rect());
                if (!visible.isEmpty()) {
                    // Picture pixels per screen pixel. With a picture 1000 wide over a target 4000
                    // wide, fx is 0.25: a visible part starting 800 pixels into the target and 600
                    // wide is read from picture column 200, 150 columns wide.
                    const double fx = picture.width() / static_cast<double>(target.width());
                    const double fy = picture.height() / static_cast<double>(target.height());
                    const QRectF source((visible.left() - target.left()) * fx, (visible.top() - target.top()) * fy,
                                        visible.width() * fx, visible.height() * fy);
                    p.drawImage(QRectF(visible), picture, source);
                }
            }
        }
    }
    QFont font("Small Fonts");
    const int size = Read_Opt_Int(Loc, "FONT_SIZE", 0);
    // Zero or less keeps the default point size, since Qt does not accept such a size.
    if (size > 0) font.setPointSize(size);
    p.setFont(font);
    if (Project) {
        p.setPen(QPen(Qt::red, 1));
        const QPoint a(x_local(Project->X.Min), y_local(Project->Y.Min)), b(x_local(Project->X.Min), y_local(Project->Y.Max)),
            c(x_local(Project->X.Max), y_local(Project->Y.Max)), d(x_local(Project->X.Max), y_local(Project->Y.Min));
        const QPoint outline[5] = {a, b, c, d, a};
        p.drawPolyline(outline, 5);
    }
    local_pts.clear();
    if (include_borehole_symbols && dmf) {
        std::unique_ptr<TDataSet> rows;
        dmf->dmConnection.ExecSQL("SELECT {id BhId}, {id Name}, {id Color}, {id Easting}, {id Northing} FROM {id Location} "
                                  "WHERE {id Enabled} = {l True}", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int id = rows->Fields()[0].AsInteger();
            const std::string name = rows->Fields()[1].AsString();
            const TColor colour = rows->Fields()[2].IsNull() ? 0 : static_cast<TColor>(rows->Fields()[2].AsInteger());
            // The colour holds red in its lowest byte, then green, then blue: 0x0000FF gives pure
            // red and 0xFF0000 pure blue. A null colour became 0 above, which is black.
            const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
            if (rows->Fields()[3].IsNull() || rows->Fields()[4].IsNull()) continue;
            xy_type top{rows->Fields()[3].AsFloat(), rows->Fields()[4].AsFloat()};
            if (Project) {
                const TUnitz in = Project->UnitZ(), out = Project->OutUnitZ();
                double x2 = top.X, y2 = top.Y;
                if (in.XY_Units != out.XY_Units && Convert_XY_Unitz(top.X, top.Y, in, out, x2, y2)) top = {x2, y2};
            }
            if (std::fabs(top.X) > kBig || std::fabs(top.Y) > kBig) continue;
            p.setPen(QPen(c, 1));
            p.setBrush(c);
            double zc = 1;
            const std::unique_ptr<TWorm> worm =
                include_borehole_traces ? dmf->GetAnOutputWorm(zc, id, -1) : std::unique_ptr<TWorm>();
            // Seen from above a vertical hole is a single point, so no trace is drawn for it.
            if (worm && worm->WormCount() > 0 && worm->Orientation() != otVertical) {
                QPolygon trace;
                trace << QPoint(x_local(top.X), y_local(top.Y));
                // Without a positive increment the whole depth is one step, and a step that is
                // still not positive skips the loop, which could not end otherwise.
                const double step = worm->Increment() > 0 ? worm->Increment() : worm->TD();
                for (double d = 0; step > 0 && d <= worm->TD(); d += step) {
                    const TWormRec r = worm->Depth_To_XYZ(d);
                    trace << QPoint(x_local(r.x), y_local(r.y));
                }
                // The loop may stop short of the end, so the bottom is added separately: with a
                // depth of 100 and a step of 30 it samples 0, 30, 60 and 90, and this point
                // supplies 100.
                const TWormRec bottom = worm->Depth_To_XYZ(worm->TD());
                trace << QPoint(x_local(bottom.x), y_local(bottom.y));
                p.drawPolyline(trace);
                if (include_base_symbol) p.drawRect(x_local(bottom.x) - 3, y_local(bottom.y) - 3, 6, 6);
            }
            const TPixel at{x_local(top.X), y_local(top.Y)};
            p.drawEllipse(QPoint(at.X, at.Y), 3, 3);
            // Skipped boreholes add nothing, so an index into local_pts is not a row number of the
            // query. With borehole symbols switched off the list stays empty and there is nothing
            // to highlight.
            local_pts.push_back(at);
            if (include_borehole_titles) {
                const QString label = QString::fromStdString(Borehole_Label(name, max_length));
                QRect box = p.fontMetrics().boundingRect(label);
                // boundingRect is relative to the text's baseline; moving the box puts the label
                // one pixel right of and below the symbol's centre.
                box.moveTopLeft(QPoint(at.X + 1, at.Y + 1));
                if (display_raster) p.fillRect(box, Qt::yellow);
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop, label);
            }
        }
    }
    // last_snap indexes local_pts, which has just been rebuilt, so the old index could point at
    // another borehole.
    last_snap = -1;
    return true;
}

// Starts Drawmap as a fresh copy of the background. Items painted on the copy leave Basemap
// unmarked, so undo and clear need no erasing. An override should call this before it paints.
void TIndexMapFrame::Plot_Items()
{
    // Before the first drawing the map is a blank pixel, so descendants can always paint on it.
    Drawmap = Basemap.isNull() ? QImage(Image->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32) : Basemap.copy();
    // A new QImage has undefined pixels, so the stand-alone blank map must be filled; a copy of
    // Basemap already has its content.
    if (Basemap.isNull()) Drawmap.fill(Qt::white);
}

void TIndexMapFrame::ImagePaint(QPainter& Painter)
{
    if (DrawmapChanged) Plot_Items();
    Painter.drawImage(0, 0, Drawmap);
    // The overlays: the snap highlight and the zoom rectangle.
    if (last_snap >= 0 && last_snap < static_cast<int>(local_pts.size())) {
        // The bounds check above matters because local_pts can be emptied and refilled between a
        // mouse move and a repaint.
        const TPixel c = local_pts[static_cast<size_t>(last_snap)];
        Painter.setPen(QPen(QColor(0x90, 0xEE, 0x90), 3));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(c.X - 8, c.Y - 8, 16, 16);
    }
    if (zooming) {
        Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        Painter.setBrush(Qt::NoBrush);
        // The drag may go up or left from its start; normalized swaps the corners so that the
        // rectangle has a positive size.
        Painter.drawRect(QRect(QPoint(Zoom_From.X, Zoom_From.Y), QPoint(Zoom_To.X, Zoom_To.Y)).normalized());
    }
}

// Marks a map position with a red cross reaching 5 pixels each way. The size is in pixels, so it
// does not grow with the zoom.
void TIndexMapFrame::Draw_X(double X, double Y, QPainter& Canvas) const
{
    const int x = x_local(X), y = y_local(Y);
    Canvas.setPen(QPen(Qt::red, 1));
    Canvas.drawLine(x - 5, y - 5, x + 5, y + 5);
    Canvas.drawLine(x - 5, y + 5, x + 5, y - 5);
}

// force_snap wins over the check box, and a box that is hidden counts as unticked whatever its
// state.
bool TIndexMapFrame::SnapTo() const { return force_snap || (Snap->isChecked() && !Snap->isHidden()); }

// Either opens the zoom rectangle or remembers where the click began; the vertex itself is added
// on release. Both zoom corners start at the same pixel, which is how a press without a drag is
// recognised later.
void TIndexMapFrame::ImageMouseDown(int X, int Y)
{
    if (zoom_mode && !zooming) {
        PromptPanel->setText("ZOOM: Drag cursor to opposite corner and release the mouse button.");
        zooming = true;
        Zoom_From = Zoom_To = {X, Y};
        Image->update();
    } else {
        Mouse_X = X;
        Mouse_Y = Y;
    }
}

void TIndexMapFrame::ImageMouseMove(int X, int Y)
{
    if (zooming) {
        Zoom_To = {X, Y};
        Image->update();
    } else if (Snap->isChecked()) {
        // Repainting only when the highlighted borehole changes saves a full repaint for every
        // pixel the mouse moves.
        const int was = last_snap;
        last_snap = Snap_Highlight(local_pts, {X, Y});
        if (was != last_snap) Image->update();
    }
    // The decimals are passed as precisions: with X_decimals at 2, a position of 1234.5 shows as
    // 1234.50.
    StatusPanel->setText(QString::asprintf("X = %.*f   Y = %.*f", X_decimals, x_global(X), Y_decimals, y_global(Y)));
}

// Ends a left click. In zoom mode it applies the rectangle and adds no vertex; otherwise it hands
// the position to the descendant and refreshes the items.
void TIndexMapFrame::ImageClick()
{
    if (last_snap >= 0) {
        last_snap = -1;
        Image->update();
    }
    if (zoom_mode) {
        Check_For_Single_Point_Zoom();
        // Zoom mode lasts for one rectangle: another zoom needs the command again, and the next
        // click adds a vertex.
        zoom_mode = false;
        zooming = false;
        Image->unsetCursor();
        // This prompt remains when View refuses the rectangle; an accepted zoom clears or replaces
        // it inside Zoom.
        PromptPanel->setText("Click on starting point ...");
        if (Zoom()) Refresh_Map();
        return;
    }
    // The point used is where the button went down, not where it came up. No snapping is applied
    // here, so Add_Vertex receives the raw map position.
    Add_Vertex(x_global(Mouse_X), y_global(Mouse_Y));
    Refresh_Map();
}

// Only arms the zoom; the rectangle begins at the next press, in ImageMouseDown.
void TIndexMapFrame::Zoom_In_Execute()
{
    zoom_mode = true;
    zooming = false;
    PromptPanel->setText("ZOOM: Move cursor to a corner of the area to be enlarged and hold down the mouse button.");
    Image->setCursor(Qt::CrossCursor);
}

// A press and release on one pixel encloses no area, so Single_Point_Zoom supplies both corners
// from that point and the image size. It must run before Zoom reads them.
void TIndexMapFrame::Check_For_Single_Point_Zoom()
{
    if (Zoom_From.X == Zoom_To.X && Zoom_From.Y == Zoom_To.Y)
        Single_Point_Zoom(Zoom_From, Image->width(), Image->height(), Zoom_From, Zoom_To);
}

// Applies the rectangle to View, resizes the image and rebuilds the background. When View refuses,
// it returns false with the image, the scale and Zoom_Active unchanged. The caller has to refresh
// the items after a true result.
bool TIndexMapFrame::Zoom()
{
    Flow_Panel->setFocus();
    int w = 0, h = 0;
    bool over = false;
    xy_type anchor{};
    if (!View.Zoom(Zoom_From, Zoom_To, Image->width(), Image->height(), w, h, over, anchor)) return false;
    // Set before the image is resized: scroll bars that appear then change the viewport's size,
    // and eventFilter would answer with Start_Over and refit the image.
    Zoom_Active = true;
    // An over zoom keeps the image at viewport size, so there is little to scroll; otherwise the
    // image takes the size View worked out and is scrolled.
    if (over) {
        Image->resize(ScrollBox->viewport()->size());
        PromptPanel->setText("Over Zoom - Limited Scrolling");
    } else {
        PromptPanel->clear();
        Image->resize(w, h);
    }
    // The anchor is converted to pixels next, which needs the scale of the resized image. The bars
    // then bring it to the viewport's top left corner as far as their ranges allow.
    Compute_Scale();
    ScrollBox->horizontalScrollBar()->setValue(x_local(anchor.X));
    ScrollBox->verticalScrollBar()->setValue(y_local(anchor.Y));
    return Create_Bitmap();
}

void TIndexMapFrame::Zoom_Out_Execute()
{
    Reset_World_Rect();
    Start_Over();
}

void TIndexMapFrame::SwathChange()
{
    if (auto_redraw && Swath->Value() > 0) Refresh_Map();
}

void TIndexMapFrame::resizeEvent(QResizeEvent* Event)
{
    TBase_Frame::resizeEvent(Event);
    if (!resize_enabled) return;
    if (!Zoom_Active) Start_Over();
}

// Catches resizes of the viewport, which can happen without a resize of the frame. The size
// comparison ends the cycle: Start_Over makes the image as large as the viewport, so an equal size
// needs no new drawing. The event still goes on to the base class.
bool TIndexMapFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Resize && ScrollBox && Watched == ScrollBox->viewport() && resize_enabled &&
        !Zoom_Active && Image->size() != ScrollBox->viewport()->size())
        Start_Over();
    return TBase_Frame::eventFilter(Watched, Event);
}

// The group takes the grid's width plus 6 pixels, but not less than its own minimum, so that the
// title and table controls keep their room beside a narrow grid.
void TIndexMapFrame::Fit_Vertex_Grid()
{
    Fit_Grid_Columns(VertexGrid);
    VertexGroup->setFixedWidth(std::max(VertexGrid->width() + 6, VertexGroup->minimumSizeHint().width()));
}

// Kind is both the number of columns and the choice of headings: 3 for points, 4 for points with a
// borehole, 5 for pairs of points. Another value fills in just the "#" heading. Row 0 serves as
// the heading row because the grid's own headers are hidden, so data begins at row 1.
void TIndexMapFrame::Setup_Vertex_Grid(const std::string& Caption, int Width, int Kind)
{
    VertexGroup->setTitle(QString::fromStdString(Caption));
    VertexGroup->setMinimumWidth(Width);
    QFont f = VertexGrid->font();
    f.setPointSize(8);
    VertexGrid->setFont(f);
    VertexGrid->clear();
    VertexGrid->setColumnCount(Kind);
    VertexGrid->setRowCount(2);
    // The widths are starting values: Fit_Vertex_Grid, called last, sets the columns again from
    // their text.
    std::vector<std::pair<const char*, int>> heads{{"#", 30}};
    if (Kind == 3) heads.insert(heads.end(), {{"X", 55}, {"Y", 55}});
    if (Kind == 4) heads.insert(heads.end(), {{"Borehole ID", 100}, {"X", 55}, {"Y", 55}});
    if (Kind == 5) heads.insert(heads.end(), {{"X1", 55}, {"Y1", 55}, {"X2", 55}, {"Y2", 55}});
    for (int c = 0; c < Kind && c < static_cast<int>(heads.size()); ++c) {
        VertexGrid->setItem(0, c, new QTableWidgetItem(heads[static_cast<size_t>(c)].first));
        VertexGrid->setColumnWidth(c, heads[static_cast<size_t>(c)].second);
    }
    Fit_Vertex_Grid();
}

void TIndexMapFrame::Hook_Table_Button()
{
    // A second hooking would save our own handler as the original, and it would then call itself
    // without end.
    if (fButton_Hooked) return;
    fButton_Hooked = true;
    fOrigAltButtonClick = TableName->OnAltButtonClick;
    TableName->OnAltButtonClick = [this](TElComboBox* Sender) {
        // The earlier handler runs first, so that a name it changes is already in place when the
        // descendant is told.
        if (fOrigAltButtonClick) fOrigAltButtonClick(Sender);
        Run_Table_Name_Change();
    };
}

void TIndexMapFrame::Import_Execute()
{
    // The current items supply a table object of the right kind, into which the file's definition
    // is then loaded.
    std::unique_ptr<TCustomMiscTable> table = Items_To_Table();
    if (table) {
        TOpenDialog d;
        d.Title = "Import";
        d.Filter = "Tab Files (*.tab)|*.tab|Text files (*.txt)|*.txt|All Files (*.*)|*.*";
        d.InitialDir = Project ? Project->Folder() : std::string();
        d.Options = ofFileMustExist;
        if (d.Execute()) {
            try {
                table->LoadTableDefinition(d.FileName, nullptr);
                table->Open();
                // Ownership passes to the descendant, and table is null from here on. A failure
                // while loading or opening skips this step and is reported instead.
                Dispose_Item(std::move(table));
            } catch (const std::exception& e) {
                Devavu_Error(e.what(), 0);
            }
        }
    }
    // Reached on every path, including a cancelled dialog, a failed load and a null table, so
    // Initialize_Descendant must cope with true when nothing was imported.
    Initialize_Descendant(true);
    Refresh_Map();
}

// Offers the table's own name with ".tab" added and writes to the chosen file. A failure is shown
// to the user and does not reach the caller.
void TIndexMapFrame::Export_Table_Ascii(TCustomMiscTable& Table)
{
    TSaveDialog d;
    d.Title = "Tab-Delimited ASCII File ...";
    d.FileName = Table.SourceTableName() + ".tab";
    d.InitialDir = Project ? Project->Folder() : std::string();
    d.Filter = "Tab Files (*.tab)|*.tab|Text files (*.txt)|*.txt|All Files (*.*)|*.*";
    d.DefaultExt = "tab";
    d.Options = ofOverwritePrompt;
    if (!d.Execute()) return;
    try {
        Table.SaveAsTab(d.FileName, '\t');
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
}

// Saves under a name the user confirms. Cancelling the name or declining to overwrite leaves
// everything as it was, and failures are reported here rather than raised.
void TIndexMapFrame::Export_Table_DB(TCustomMiscTable& Table, bool Select_In_TableName)
{
    std::string name = Table.SourceTableName();
    if (!Input_Query("Save As Table", "Select a table name", name)) return;
    try {
        if (Lookup_Table_Exists(name, Table.TableType()) &&
            Message_Dlg("The '" + name + "' table exists. Overwrite it?", mtConfirmation, mbYesNo) != mrYes)
            return;
        Table.SaveAsTable(name, dmf ? &dmf->dmConnection : nullptr);
        if (Select_In_TableName) {
            // The name is added to the list just once, then selected; the change handler is called
            // by hand because a selection made by code does not raise activated.
            if (TableName->IndexOf(name) < 0) TableName->AddItem(name);
            TableName->SetItemIndex(TableName->IndexOf(name));
            Run_Table_Name_Change();
        }
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
}

void TIndexMapFrame::Export_Ascii_Execute()
{
    // A null table means the descendant could not supply its items, and the export ends without a
    // message from here.
    if (std::unique_ptr<TCustomMiscTable> table = Items_To_Table()) Export_Table_Ascii(*table);
}

void TIndexMapFrame::Export_DB_Execute()
{
    if (std::unique_ptr<TCustomMiscTable> table = Items_To_Table()) Export_Table_DB(*table, true);
}

void Fit_Grid_Columns(QTableWidget* Grid)
{
    if (!Grid) return;
    const int default_width = 30;
    const QFontMetrics fm(Grid->font());
    // The style's own cell margins (and the grid line) may exceed the 9 pixels: a cell never
    // elides its text.
    const int margin = Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1;
    // The padding covers the cell margins on both sides plus the grid line, with 9 as the floor: a
    // margin of 3 gives 7 and so 9, a margin of 6 gives 13.
    const int padding = std::max(9, 2 * margin + 1);
    int total = 0;
    for (int c = 0; c < Grid->columnCount(); ++c) {
        int widest = 0;
        // A grid without a parent is not measured, and its columns get the default width.
        if (Grid->parentWidget())
            for (int r = 0; r < Grid->rowCount(); ++r)
                if (const QTableWidgetItem* item = Grid->item(r, c); item && !item->text().isEmpty())
                    widest = std::max(widest, fm.horizontalAdvance(item->text()));
        // With a padding of 9, text 40 pixels wide gives a column of 49, while text 15 pixels wide
        // gives 24 and is raised to 30.
        const int width = std::max(default_width, widest + padding);
        Grid->setColumnWidth(c, width);
        total += width;
    }
    // Row height follows the font: at 96 dpi the factor is 144/96, so a font 16 high gives rows of
    // 24; at 144 dpi it is 192/144, so 24 gives 32. Multiplying before dividing keeps the integer
    // result accurate, and the lower bound of 1 prevents division by zero.
    Grid->verticalHeader()->setDefaultSectionSize(fm.height() * (Grid->logicalDpiY() == 96 ? 144 : 192) /
                                                  std::max(1, Grid->logicalDpiY()));
    // The frame is drawn inside the widget's width, so both its edges are added or the last column
    // would be cut.
    Grid->setFixedWidth(total + 2 * Grid->frameWidth());
    Grid->viewport()->update();
}
