/*
 * Edits a section route on the map and draws, saves, imports and exports it. The route lives in
 * points: clicks, the stored XY_LIST text, a named table, an imported table or a file of borehole
 * names fill it, and the plot, the grid and the saving read it. Table_Kind, taken from the type
 * combo, decides how a named table is listed, loaded, edited and saved. Initialize_Descendant also
 * runs after an import, so its steps must bear repeating. The projected section adds a swath band
 * over the line and handles the truncation box in its own way.
 */
#include "compilers/sections/ui/Section_Location_Frame.h"

#include "Frames/Menu_Dialogs.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char* const Loc = "SECLOC";
// Lower limit for a usable coordinate in the borehole import. The failure mark -1e27 lies just
// below -9.99999e26, so the limit test catches it.
constexpr double kBig = 9.99999e26;

TMTableType Misc_Kind(TSection_Table_Kind Kind) { return Kind == stkXYCoordinate ? mttXy : mttSectionRoute; }

void Set_Cell(QTableWidget* Grid, int Row, int Column, const std::string& Text)
{
    Grid->setItem(Row, Column, new QTableWidgetItem(QString::fromStdString(Text)));
}

}  // namespace

TSection_Location_Frame::TSection_Location_Frame(QWidget* AOwner, bool AProjected)
    : TIndexMapFrame(AOwner), Projected(AProjected)
{
}

TSection_Location_Frame::~TSection_Location_Frame()
{
    if (Snap) Write_Opt_Bool(nullptr, Snap_Section(), "SNAP", Snap->isChecked());
}

// The stored name is read before the controls are bound, because the binding is made for section
// route tables and the name may belong to an XY table. Once the type is settled, Fill_Table_Names
// lists the right kind and selects that name again.
void TSection_Location_Frame::Process()
{
    const std::string table_name = Read_Opt_String(Loc, "TABLE_NAME", "");
    const std::string table_type = Read_Opt_String(Loc, "TABLE_TYPE", "");
    MM->Checkbox(Loc, "USE_TABLE", UseTable);
    MM->Table(Loc, "TABLE_NAME", TableName, mttSectionRoute);
    XYList = Read_Opt_String(Loc, "XY_LIST", "");
    Add_Table_Type_Combo();
    // A stored type decides by itself, and both route spellings are accepted. With no type stored,
    // the name counts as a route only if it exists as a route table and not as an XY table; a name
    // found as both gives index 1, the XY kind.
    const bool route = Same_Text(table_type, "SectionRoute") || Same_Text(table_type, "SectionLine") ||
                       (table_type.empty() && Lookup_Table_Exists(table_name, mttSectionRoute) &&
                        !Lookup_Table_Exists(table_name, mttXy));
    // Setting the index in code does not emit activated, so Table_Type_Change does not run here;
    // the list is filled by the next call.
    TableTypeCombo->setCurrentIndex(route ? 0 : 1);
    Fill_Table_Names(table_name);
    TableTypeCombo->setEnabled(UseTable->isChecked());
    TableName->OnAltButtonClick = [this](TElComboBox*) { Edit_Table(); };
    TIndexMapFrame::Process();
    Add_Export_Menus();
    // Made once, so a second Process does not add the item again.
    if (!ImportNamesItem) {
        ImportNamesItem = new QAction("Import Borehole Names...", this);
        ImportNamesItem->setObjectName("ImportNamesItem");
        ImportNamesItem->setToolTip(
            "Replace the route using a text file containing one enabled borehole name per line, in route order.");
        ImportNamesItem->setIcon(import_->icon());
        connect(ImportNamesItem, &QAction::triggered, this, [this] { Import_Borehole_Names(); });
        const QList<QAction*> items = File_Pulldown->actions();
        // Inserting before the present second item makes this the second one; with fewer than two
        // items, the null pointer appends it.
        File_Pulldown->insertAction(items.size() > 1 ? items[1] : nullptr, ImportNamesItem);
    }
}

// Both Process and Initialize_Descendant call this, and the first call does the work. The order of
// the two items matters, because Table_Kind reads index 1 as the XY kind.
void TSection_Location_Frame::Add_Table_Type_Combo()
{
    if (TableTypeCombo) return;
    TableTypeCombo = new TComboBox(TablePnl);
    TableTypeCombo->setObjectName("TableTypeCombo");
    TableTypeCombo->SetStyle(csDropDownList);
    TableTypeCombo->SetItems({"Section Line Table (Borehole IDs + XY)", "XY Coordinate Table (exact XY)"});
    TableTypeCombo->setToolTip("Choose whether the section line uses borehole references or exact XY coordinates.");
    if (auto* layout = qobject_cast<QVBoxLayout*>(TablePnl->layout())) layout->insertWidget(1, TableTypeCombo);
    connect(TableTypeCombo, &QComboBox::activated, this, [this] { Table_Type_Change(); });
}

// A missing combo or one with nothing selected counts as a section route.
TSection_Table_Kind TSection_Location_Frame::Table_Kind() const
{
    return TableTypeCombo && TableTypeCombo->currentIndex() == 1 ? stkXYCoordinate : stkSectionRoute;
}

// Lists the tables of the current kind and selects Name, or the name now in the box when Name is
// empty. That text is taken before SetItems replaces the list. A name not in the new list is
// cleared, so the box does not keep a table of the other kind.
void TSection_Location_Frame::Fill_Table_Names(const std::string& Name)
{
    const std::string name = Name.empty() ? TableName->Text() : Name;
    std::vector<std::string> tables;
    List_Lookup_Tables(tables, Misc_Kind(Table_Kind()));
    TableName->SetItems(tables);
    const int i = TableName->IndexOf(name);
    TableName->SetItemIndex(i);
    if (i < 0) TableName->SetText("");
}

// A name that exists in the new kind too is loaded at once as that kind. Otherwise the refill has
// emptied the box and the route stays as it is.
void TSection_Location_Frame::Table_Type_Change()
{
    Fill_Table_Names(TableName->Text());
    TableName->setEnabled(UseTable->isChecked());
    if (UseTable->isChecked() && !TableName->Text().empty()) Table_Name_Change();
}

// A blank name is asked for first, and cancelling that question ends the edit. The list is then
// filled again with the edited name selected, so a new table shows up in it.
void TSection_Location_Frame::Edit_Table()
{
    std::string name = TableName->Text();
    if (Trim(name).empty() &&
        !Input_Query(Table_Kind() == stkXYCoordinate ? "XY Coordinate Table" : "Section Lines Table",
                     "Please type a name for a new table", name))
        return;
    if (!Run_Show_Table_Edit(name, Misc_Kind(Table_Kind()))) return;
    Fill_Table_Names(name);
}

// The existence test comes before the loading, so a missing table leaves the route in points
// untouched.
bool TSection_Location_Frame::Load_Named_Table()
{
    const std::string name = TableName->Text();
    if (!Section_Table_Exists(name, Table_Kind())) return false;
    return Table_Kind() == stkXYCoordinate ? points.Load_XYTable(name, false) : points.Load_SectionRouteTable(name);
}

void TSection_Location_Frame::Table_Name_Change()
{
    if (Load_Named_Table()) {
        Plot_Items();
        Refresh_Map();
    }
}

// Switching the table off reads XY_LIST again and rebuilds the route from it, so points changed
// since that text was stored are replaced. Switching it on with an empty name just moves the focus
// to the box.
void TSection_Location_Frame::Use_Table_Click()
{
    const bool on = UseTable->isChecked();
    TableName->setEnabled(on);
    TableTypeCombo->setEnabled(on);
    if (on) {
        const std::string name = TableName->Text();
        if (!Load_Named_Table()) {
            if (!name.empty())
                Devavu_Error("The table [" + name + "] can't be found. Choose another table.", 0);
            else
                TableName->setFocus();
        }
    } else {
        XYList = Read_Opt_String(Loc, "XY_LIST", "");
        points.PointsFromString(XYList, Snap->isChecked());
    }
    Refresh_Map();
}

void TSection_Location_Frame::Initialize_Descendant(bool Imported)
{
    Add_Table_Type_Combo();
    if (TableTypeCombo->currentIndex() < 0) TableTypeCombo->setCurrentIndex(0);
    Swath_Panel->hide();
    manual_->setVisible(false);
    FenceBar->hide();
    // Read on the first set-up only, so an import keeps the snapping the user has chosen.
    if (!Imported) Snap->setChecked(Read_Opt_Bool(Snap_Section(), "SNAP", false));
    Truncate->show();
    Truncate->setChecked(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", false));
    // This method runs again after an import. Without the disconnect, each run would add another
    // connection and one click would truncate several times.
    disconnect(Truncate, &QCheckBox::clicked, this, nullptr);
    connect(Truncate, &QCheckBox::clicked, this, [this] { Truncate_Click(); });
    Setup_Vertex_Grid("Vertices", 250, 4);
    if (Imported && UseTable->isChecked()) {
        // Cleared first, so if the table can't be loaded the page shows no route instead of the
        // old one.
        points.Clear();
        Load_Named_Table();
    } else if (!Imported && !UseTable->isChecked()) {
        points.PointsFromString(XYList, Snap->isChecked());
    }
    // An import without a table in use keeps the route it brought (or, cancelled, the one being
    // edited), references and all.
    OnTableNameChange = [this] { Table_Name_Change(); };
    Hook_Table_Button();
    OnUseTableClick = [this] { Use_Table_Click(); };
    TableTypeCombo->setEnabled(UseTable->isChecked());
    PromptPanel->setText("Click on a section vertex ...");
    Fill_Vertex_Grid();
}

// A point that Add_Point refuses leaves the grid as it is.
void TSection_Location_Frame::Add_Vertex(double X, double Y)
{
    if (!points.Add_Point(X, Y, SnapTo())) return;
    Fill_Vertex_Grid();
}

// Draws the base map, a mark at the first vertex and a magenta line through the rest: four
// vertices give three segments, and a single one gives just the mark. The grid is filled here too,
// so callers that plot need not do it.
void TSection_Location_Frame::Plot_Items()
{
    TIndexMapFrame::Plot_Items();
    QPainter p(&Drawmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (points.Count() > 0) Draw_X(points.GetItem(0).X, points.GetItem(0).Y, p);
    p.setPen(QPen(QColor(255, 0, 255), 3));
    for (std::int32_t i = 1; i < points.Count(); ++i) {
        const xy_type a = points.GetItem(i - 1), b = points.GetItem(i);
        p.drawLine(x_local(a.X), y_local(a.Y), x_local(b.X), y_local(b.Y));
    }
    p.end();
    Fill_Vertex_Grid();
    DrawmapChanged = false;
}

void TSection_Location_Frame::Fill_Vertex_Grid()
{
    const int n = points.Count();
    VertexGroup->setTitle(QString("Vertices (%1)").arg(n));
    // Row 0 is left alone and the vertices start at row 1, so three vertices need four rows. An
    // empty route still keeps two rows, the second one blank but for its number 1.
    VertexGrid->setRowCount(std::max(n + 1, 2));
    if (n == 0) {
        for (int c = 0; c < VertexGrid->columnCount(); ++c) Set_Cell(VertexGrid, 1, c, "");
        Set_Cell(VertexGrid, 1, 0, "1");
    }
    for (int i = 0; i < n; ++i) {
        const xy_type p = points.GetItem(i);
        Set_Cell(VertexGrid, i + 1, 0, std::to_string(i + 1));
        Set_Cell(VertexGrid, i + 1, 1, points.Reference_Label(i));
        Set_Cell(VertexGrid, i + 1, 2, Float_To_Text(p.X, X_decimals));
        Set_Cell(VertexGrid, i + 1, 3, Float_To_Text(p.Y, Y_decimals));
    }
    Fit_Vertex_Grid();
}

// The points are cleared before plotting, so the redraw shows the bare map and empties the grid.
// Plot_Items is virtual, so the projected page runs its own version.
void TSection_Location_Frame::Reset_Descendant()
{
    UseTable->setChecked(false);
    points.Clear();
    Plot_Items();
}

void TSection_Location_Frame::Undo_Descendant()
{
    if (points.Count() > 0) points.DeleteLast();
}

void TSection_Location_Frame::DoOptions()
{
    if (Launch_Command_Reporting(667, Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr))
        Start_Over();
}

// Acts on ticking only: cut vertices are not kept here, so unticking has nothing to bring back.
void TSection_Location_Frame::Truncate_Click()
{
    if (!Truncate->isChecked()) return;
    Truncate_Points();
    Plot_Items();
    Refresh_Map();
}

void TSection_Location_Frame::Truncate_Points()
{
    // False means the route was not cut, and then no warning is shown.
    if (!Truncate_Route(points, Project_Area(), Snap->isChecked())) return;
    Fill_Vertex_Grid();
    Devavu_Warning("One or more of your points are outside of the Project Dimensions and your section has been truncated.", 0);
}

bool TSection_Location_Frame::Save_Data()
{
    TSection_Route_Save s;
    s.Truncate = Truncate->isChecked();
    s.Warn_User = warn_user;
    s.Use_Table = UseTable->isChecked();
    s.Table_Name = TableName->Text();
    s.Kind = Table_Kind();
    return Save_Section_Route(points, s, Kvcl_List);
}

std::string TSection_Location_Frame::Save_Failure_Message() const
{
    return "The table [" + TableName->Text() + "] can't be found. The section line was not saved.";
}

// Copies the route into a temporary table of the asked kind, whichever kind the combo shows. An
// exception is reported here and gives null, so callers must test the result before using it.
std::unique_ptr<TCustomMiscTable> TSection_Location_Frame::Points_To_Table(TSection_Table_Kind Kind)
{
    try {
        std::unique_ptr<TCustomMiscTable> t;
        if (Kind == stkXYCoordinate)
            t = std::make_unique<TXYCoordinate>();
        else
            t = std::make_unique<TSectionRoute>();
        t->LoadTableDefinition("Temp Section", nullptr);
        t->SetSourceTableName("Temp Section");
        points.Save_To_Dataset(*t->DataSet);
        return t;
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
        return nullptr;
    }
}

std::unique_ptr<TCustomMiscTable> TSection_Location_Frame::Items_To_Table() { return Points_To_Table(Table_Kind()); }

// Replaces the two plain export items with a submenu for each table kind. The test at the top
// keeps a second Process from adding them twice.
void TSection_Location_Frame::Add_Export_Menus()
{
    if (ExportSectionRouteItem) return;
    export_db_->setVisible(false);
    export_ascii_->setVisible(false);
    // The tags are captured by value, because the click handlers run long after this call has
    // returned.
    const auto sub = [this](QMenu*& menu, const char* name, const char* caption, int db_tag, int tab_tag) {
        menu = Export_Menu->addMenu(caption);
        menu->setObjectName(name);
        QAction* db = menu->addAction("Database Table ...");
        QAction* tab = menu->addAction("Tab-Delimited ASCII File ...");
        connect(db, &QAction::triggered, this, [this, db_tag] { Export_Menu_Click(db_tag); });
        connect(tab, &QAction::triggered, this, [this, tab_tag] { Export_Menu_Click(tab_tag); });
    };
    sub(ExportSectionRouteItem, "ExportSectionRouteItem", "Section Line Table (Borehole IDs + XY)", 0, 2);
    sub(ExportXYItem, "ExportXYItem", "XY Coordinate Table (exact XY)", 1, 3);
}

// Odd tags mean the XY kind and tags from 2 up mean a text file. Tag 3 is thus XY as text, and tag
// 0 a section line table in the database.
void TSection_Location_Frame::Export_Menu_Click(int Tag)
{
    std::unique_ptr<TCustomMiscTable> t = Points_To_Table(Tag % 2 ? stkXYCoordinate : stkSectionRoute);
    if (!t) return;
    if (Tag >= 2)
        Export_Table_Ascii(*t);
    else
        Export_Table_DB(*t, false);
}

void TSection_Location_Frame::Dispose_Item(std::unique_ptr<TCustomMiscTable> Table)
{
    if (dmf) dmf->DeleteSection();
    UseTable->setChecked(false);
    points.Clear();
    // Reads the table before the last line moves it to the base class; after that move, Table is
    // empty and must not be used.
    points.Load_From_Dataset(*Table->DataSet, false);
    // Keeps the text in step with points, since a later set-up without a table builds the route
    // from XYList.
    XYList = points.PointsAsString();
    TIndexMapFrame::Dispose_Item(std::move(Table));
}

void TSection_Location_Frame::Import_Borehole_Names()
{
    TOpenDialog d;
    d.Title = "Import Borehole Names - one name per line, in route order";
    d.InitialDir = Project ? Project->Folder() : std::string();
    d.Filter = "Borehole name lists (*.txt;*.lst;*.tab)|*.txt;*.lst;*.tab|All files (*.*)|*.*";
    d.Options = ofFileMustExist;
    if (!d.Execute()) return;
    Import_Borehole_Name_File(d.FileName);
}

// Replaces the route completely or not at all. Names are resolved and coordinates converted into a
// separate list first, and points is cleared only when each step has succeeded; a failure is
// reported and returns false with the old route in place.
bool TSection_Location_Frame::Import_Borehole_Name_File(const std::string& File_Name)
{
    try {
        TText_Lines lines;
        Load_Text_List(File_Name, &lines);
        std::unique_ptr<TDataSet> rows;
        dmf->dmConnection.ExecSQL(
            "SELECT {id BhId}, {id Name}, {id Enabled}, {id Easting}, {id Northing} FROM {id Location}", rows);
        std::vector<TBoreholeRoutePoint> route;
        std::vector<std::string> problems;
        if (!Resolve_Borehole_Route(*rows, lines, route, problems)) {
            std::string text = "The section line was not changed.\r\n\r\n";
            // Joins the problems into one message, so the user can mend the whole list in one go.
            for (size_t i = 0; i < problems.size(); ++i) text += (i ? "\r\n" : "") + problems[i];
            Devavu_Error(text, 0);
            return false;
        }
        TVN_Points fresh;
        for (const TBoreholeRoutePoint& r : route) {
            double x = r.X, y = r.Y;
            if (Project) {
                const TUnitz in = Project->UnitZ(), out = Project->OutUnitZ();
                // Converts only when the project's input and output XY units differ. A failed
                // conversion sets x to -1e27, which the test below turns into an error; NaN and
                // infinite values end there too.
                if (in.XY_Units != out.XY_Units && !Convert_XY_Unitz(r.X, r.Y, in, out, x, y)) x = -1e27;
            }
            if (!std::isfinite(x) || !std::isfinite(y) || x <= -kBig || y <= -kBig)
                throw std::runtime_error("Unable to convert collar coordinates for \"" + r.Name + "\".");
            fresh.Add_Referenced_Point(x, y, r.BhId, r.Name);
        }
        points.Clear();
        // Copies the borehole id and name along with each position, so the vertices stay tied to
        // their boreholes.
        for (std::int32_t i = 0; i < fresh.Count(); ++i)
            points.Add_Referenced_Point(fresh.GetItem(i).X, fresh.GetItem(i).Y, fresh.Reference(i).BhId,
                                        fresh.Reference(i).BoreholeID);
        XYList = points.PointsAsString();
        // The new route does not come from a table, so the table choice is switched off and its
        // two controls are disabled to match.
        UseTable->setChecked(false);
        TableName->setEnabled(false);
        TableTypeCombo->setEnabled(false);
        Plot_Items();
        Refresh_Map();
        return true;
    } catch (const std::exception& e) {
        Devavu_Error(std::string("The section line was not changed.\r\n") + e.what(), 0);
        return false;
    }
}

// ---- the projected section ----

TProSect_Location_Frame::TProSect_Location_Frame(QWidget* AOwner) : TSection_Location_Frame(AOwner, true) {}

// The base set-up runs first, and its truncation handler is then taken off. If it stayed, a tick
// would run both handlers and cut the route on the page.
void TProSect_Location_Frame::Initialize_Descendant(bool Imported)
{
    TSection_Location_Frame::Initialize_Descendant(Imported);
    Swath_Panel->show();
    Truncate->show();
    Swath->SetValue(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0));
    // A key never stored reads as false, as the section page's own reading leaves it.
    Truncate->setChecked(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", false));
    disconnect(Truncate, &QCheckBox::clicked, this, nullptr);
    connect(Truncate, &QCheckBox::clicked, this, [this] { ProSect_Truncate_Click(); });
}

// Unlike the base page's handler, this one stores the setting for both states and leaves the
// vertices as they are.
void TProSect_Location_Frame::ProSect_Truncate_Click()
{
    if (Truncate->isChecked()) Plot_Items();
    Write_Opt_Bool(Kvcl_List, "LOG_PROFILE", "TRUNCATE", Truncate->isChecked());
    Refresh_Map();
}

// Draws the swath over the finished route: a blue outline with yellow hatching, then for each bend
// a red line from the corner to the inner point and a hatched wedge. With no polygon, the plain
// route is left.
void TProSect_Location_Frame::Plot_Items()
{
    TSection_Location_Frame::Plot_Items();
    std::vector<TSwath_Bend> bends;
    const std::vector<xy_type> polygon =
        Swath_Polygon_And_Bends(std::vector<xy_type>(points.begin(), points.end()), Swath->Value(), bends);
    if (polygon.empty()) return;
    const auto pixels = [this](const std::vector<xy_type>& v) {
        QPolygon q;
        for (const xy_type& p : v) q << QPoint(x_local(p.X), y_local(p.Y));
        return q;
    };
    QPainter p(&Drawmap);
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(QBrush(Qt::yellow, Qt::DiagCrossPattern));
    p.drawPolygon(pixels(polygon));
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
    for (const TSwath_Bend& b : bends) {
        p.drawLine(x_local(b.Corner.X), y_local(b.Corner.Y), x_local(b.Inner.X), y_local(b.Inner.Y));
        p.drawPolygon(pixels(b.Wedge));
    }
    DrawmapChanged = false;
}

// The swath and the route text are written even when the base save fails; the result still reports
// that failure. points is read after the base save, so the text holds the route as that save left
// it.
bool TProSect_Location_Frame::Save_Data()
{
    const bool ok = TSection_Location_Frame::Save_Data();
    Write_Opt_Double(Kvcl_List, "LOG_PROFILE", "CLIP_DISTANCE", Swath->Value());
    Write_Opt_String(Kvcl_List, "SECLOC", "XY_LIST", points.PointsAsString());
    return ok;
}
