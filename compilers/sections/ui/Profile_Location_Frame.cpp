/*
 * Places one straight profile on the project map and keeps its swath. Clicks go through Add_Vertex
 * to Model, which holds the line, while Sync_Model copies the controls into Model before it plots,
 * saves or builds a table. A loaded table goes the other way and sets the swath control.
 * Model.new_panel is shared between clicking and the grid: while it is true the end points are
 * shown and the next click starts a new line, and while it is false the row stays blank.
 */
#include "compilers/sections/ui/Profile_Location_Frame.h"

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

#include <cmath>

namespace {
const char* const Loc = "PROFILE_LOC";
const char* const Start_Prompt = " Click on point that represents start of profile ...";

void Set_Cell(QTableWidget* Grid, int Row, int Column, const QString& Text)
{
    Grid->setItem(Row, Column, new QTableWidgetItem(Text));
}
}  // namespace

TProfile_Location_Frame::TProfile_Location_Frame(QWidget* AOwner) : TIndexMapFrame(AOwner)
{
    connect(Truncate, &QCheckBox::clicked, this, [this] { Truncate_Click(); });
}

// Snap can be null here, so it is tested first. The null first argument stores the setting without
// a script line.
TProfile_Location_Frame::~TProfile_Location_Frame()
{
    if (Snap) Write_Opt_Bool(nullptr, Loc, "SNAP", Snap->isChecked());
}

// Copies one way, from controls to Model. Call it before Model uses the swath, truncation or table
// choice, or it works with the values of the previous call.
void TProfile_Location_Frame::Sync_Model()
{
    Model.Swath = Swath->Value();
    Model.Truncate = Truncate->isChecked();
    Model.Use_Table = UseTable->isChecked();
    Model.Table_Name = TableName->Text();
}

// On failure the swath control keeps its value; on success it takes the swath the table put in
// Model, so that the next Sync_Model does not undo it.
bool TProfile_Location_Frame::Load_Table(const std::string& Name)
{
    if (!Model.Load_Profile_Table(Name)) return false;
    Swath->SetValue(Model.Swath);
    return true;
}

void TProfile_Location_Frame::Process()
{
    MM->Checkbox(Loc, "USE_TABLE", UseTable);
    MM->Table(Loc, "TABLE_NAME", TableName, mttProfile);
    Model.Read_Project_Area();
    TIndexMapFrame::Process();
}

// Reads UseTable and TableName, so both must be bound before this runs. A table in use is loaded
// only if it exists; without one the end points come from the settings.
void TProfile_Location_Frame::Initialize_Descendant(bool)
{
    Swath_Panel->show();
    Truncate->show();
    FenceBar->hide();
    undo_->setVisible(false);
    Undo_Button->hide();
    manual_->setVisible(true);
    manual_->setEnabled(true);
    Manual_Button->show();
    Snap->setChecked(Read_Opt_Bool(Loc, "SNAP", false));
    Setup_Vertex_Grid("Profiles", 255, 5);
    if (UseTable->isChecked()) {
        if (Lookup_Table_Exists(TableName->Text(), mttProfile)) Load_Table(TableName->Text());
    } else {
        Model.Read_End_Points();
    }
    // After an import the page is set up again; its bindings stay as they are.
    if (!fBound) {
        MM->RealSpin("LOG_PROFILE", "CLIP_DISTANCE", Swath, 0.0, 999999.0, 10.0);
        fBound = true;
    }
    Truncate->setChecked(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", true));
    OnTableNameChange = [this] { TableName_Change(); };
    Hook_Table_Button();
    OnUseTableClick = [this] { UseTable_Click(); };
    const TMap_Rect& o = View.Outer_Rect;
    double minor = 0, major = 0;
    // The swath steps by the minor tick interval of the map's diagonal: a map 3000 by 4000 passes
    // the range 0 to 5000. An interval of 0 leaves the step as it was.
    Nice_Tick_Intervals(0, std::hypot(o.X_Max - o.X_Min, o.Y_Max - o.Y_Min), 100, minor, major);
    if (minor > 0) Swath->Increment = minor;
    Model.new_panel = true;
    PromptPanel->setText(Start_Prompt);
    Refresh_Vertex_Grid();
}

void TProfile_Location_Frame::Refresh_Vertex_Grid()
{
    VertexGroup->setTitle("Swath");
    VertexGrid->setRowCount(2);
    Set_Cell(VertexGrid, 1, 0, "1");
    const XY_Line_Type& p = Model.panel;
    const bool show = Model.new_panel;
    const auto text = [show](double v, int decimals) {
        return show ? QString::fromStdString(Float_To_Text(v, decimals)) : QString();
    };
    Set_Cell(VertexGrid, 1, 1, text(p.x1, X_decimals));
    Set_Cell(VertexGrid, 1, 2, text(p.y1, Y_decimals));
    Set_Cell(VertexGrid, 1, 3, text(p.x2, X_decimals));
    Set_Cell(VertexGrid, 1, 4, text(p.y2, Y_decimals));
    Fit_Vertex_Grid();
}

void TProfile_Location_Frame::Add_Vertex(double X, double Y)
{
    Sync_Model();
    // Taken before Model.Add_Vertex, which may change new_panel; the prompt depends on whether
    // this click was the start or the end.
    const bool starting = Model.new_panel;
    Model.Add_Vertex(X, Y, SnapTo(), warn_user, dmf, [this] { Plot_Items(); });
    // The map's repaint after the click draws the start mark or the new profile.
    PromptPanel->setText(starting ? " Click on profile end-point ..." : Start_Prompt);
    Refresh_Vertex_Grid();
}

// The base map goes first, since Model draws over it on the same Drawmap. Syncing in between makes
// the band follow the swath control as it now stands.
void TProfile_Location_Frame::Plot_Items()
{
    TIndexMapFrame::Plot_Items();
    Sync_Model();
    Model.Plot_Items(Drawmap, [this](double X, double Y) { return QPointF(x_local(X), y_local(Y)); }, Command);
    DrawmapChanged = false;
}

void TProfile_Location_Frame::Reset_Descendant()
{
    UseTable->setChecked(false);
    // With new_panel false, the refresh below blanks the row instead of printing the zeros just
    // put in the panel.
    Model.new_panel = false;
    Model.panel = {0, 0, 0, 0};
    Refresh_Vertex_Grid();
    Model.Reset();
    // Calls the base version by name, so the map is redrawn without the profile.
    TIndexMapFrame::Plot_Items();
    DrawmapChanged = false;
}

void TProfile_Location_Frame::Undo_Descendant() { Reset_Descendant(); }

// The current line is saved before command 550 runs, and the end points are read back afterwards.
// If the command reports false, the line on the page stays as it is.
void TProfile_Location_Frame::DoManual()
{
    Save_Data();
    if (!Launch_Command_Reporting(550, nullptr)) return;
    Model.Read_End_Points();
    Refresh_Vertex_Grid();
    if (auto_redraw) {
        Plot_Items();
        Image->update();
    }
}

void TProfile_Location_Frame::DoOptions()
{
    if (Launch_Command_Reporting(551, Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr))
        Start_Over();
}

bool TProfile_Location_Frame::Save_Data()
{
    Sync_Model();
    return Model.Save_Data(Kvcl_List);
}

std::string TProfile_Location_Frame::Save_Failure_Message() const
{
    return Profile_Table_Error("The profile was not saved", TableName->Text());
}

std::unique_ptr<TCustomMiscTable> TProfile_Location_Frame::Items_To_Table()
{
    Sync_Model();
    return Model.Items_To_Table();
}

void TProfile_Location_Frame::Dispose_Item(std::unique_ptr<TCustomMiscTable> Table)
{
    // Unticked before Sync_Model, so Model takes in the imported line with no table in use.
    UseTable->setChecked(false);
    Sync_Model();
    Model.Items_From_Table(*Table, Kvcl_List);
    Swath->SetValue(Model.Swath);
    TIndexMapFrame::Dispose_Item(std::move(Table));
}

// An empty name moves the focus to the table box, and a name that is not found gives an error; in
// both cases Model keeps its line. Switching off goes back to the stored end points.
void TProfile_Location_Frame::UseTable_Click()
{
    const bool on = UseTable->isChecked();
    TableName->setEnabled(on);
    if (on) {
        const std::string name = TableName->Text();
        if (name.empty())
            TableName->setFocus();
        else if (Lookup_Table_Exists(name, mttProfile))
            Load_Table(name);
        else
            Devavu_Error("The table [" + name + "] can't be found. Choose another table.", 0);
    } else {
        Model.Read_End_Points();
    }
    Refresh_Vertex_Grid();
    Refresh_Map();
}

void TProfile_Location_Frame::TableName_Change()
{
    Load_Table(TableName->Text());
    Refresh_Vertex_Grid();
    Refresh_Map();
}

// Ticking redraws the map at once; the setting is stored for both states.
void TProfile_Location_Frame::Truncate_Click()
{
    if (Truncate->isChecked()) {
        Plot_Items();
        Image->update();
    }
    Write_Opt_Bool(Kvcl_List, "LOG_PROFILE", "TRUNCATE", Truncate->isChecked());
}
