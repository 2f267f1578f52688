/*
 * Lets the user edit a list of fence panels on a map and stores the result as a named table or as
 * text in the settings. Panels is the working copy: Initialize_Descendant fills it from one of
 * three sources, clicks and layouts add to it, and Plot_Items redraws both the map and the
 * coordinate grid from it. Code that changes the list therefore has to be followed by a redraw.
 * Nothing drawn by hand reaches XY_LIST or the named table until Save_Data has clipped the panels.
 */
#include "compilers/fences/ui/Fence_Location_Frame.h"

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QGroupBox>
#include <QPainter>
#include <QTableWidget>
#include <QToolBar>

namespace {
const char* const Loc = "FENCE_LOC";

// The table widget takes ownership of the new item and deletes the one it replaces, so repeated
// redraws do not pile up items.
void Set_Cell(QTableWidget* Grid, int Row, int Column, const std::string& Text)
{
    Grid->setItem(Row, Column, new QTableWidgetItem(QString::fromStdString(Text)));
}
}  // namespace

TFence_Location_Frame::TFence_Location_Frame(QWidget* AOwner) : TIndexMapFrame(AOwner) {}

TFence_Location_Frame::~TFence_Location_Frame()
{
    // Snap is written when the page is destroyed and not in Save_Data, so the choice is kept even
    // if the panels are not saved. The test covers a page destroyed before its controls exist.
    if (Snap) Write_Opt_Bool(nullptr, "FENCELOC", "SNAP", Snap->isChecked());
}

void TFence_Location_Frame::Process()
{
    MM->Checkbox(Loc, "USE_TABLE", UseTable);
    MM->Table(Loc, "TABLE_NAME", TableName, mttXyPair);
    XYList = Read_Opt_String(Loc, "XY_LIST", "");
    TIndexMapFrame::Process();
}

// An import takes precedence over the table setting, because Dispose_Item has put the imported
// panels into the fence table. A named table that does not exist leaves the list empty without a
// message.
void TFence_Location_Frame::Initialize_Descendant(bool Imported)
{
    Swath_Panel->hide();
    Truncate->hide();
    // This must precede the loads below, which pass on the state of the checkbox.
    Snap->setChecked(Read_Opt_Bool("FENCELOC", "SNAP", false));
    Setup_Vertex_Grid("Panels", 255, 5);
    Panels.Clear();
    if (Imported) {
        if (dmf) Panels.Load_Fence_Table(false);
    } else if (UseTable->isChecked()) {
        if (dmf && Fence_Table_Exists(*dmf, TableName->Text())) Panels.Load_Table(TableName->Text(), Snap->isChecked());
    } else {
        Panels.LinesFromString(XYList, Snap->isChecked());
    }
    OnTableNameChange = [this] { Table_Name_Change(); };
    Hook_Table_Button();
    OnUseTableClick = [this] { Use_Table_Click(); };
    PromptPanel->setText("Click on point that represents start of panel ...");
    new_panel = true;
}

// Clicks work in pairs: the first is held in Panel, the second completes the panel. Clicks at
// (0,0), (100,0), (100,50) and (200,50) give two separate panels, not a connected line of three.
void TFence_Location_Frame::Add_Vertex(double X, double Y)
{
    if (new_panel) {
        Panel.x1 = X;
        Panel.y1 = Y;
        PromptPanel->setText("Click on panel end-point ...");
        new_panel = false;
    } else {
        Panels.Add_Panel(Panel.x1, Panel.y1, X, Y, SnapTo());
        PromptPanel->setText("Click on panel starting-point ...");
        new_panel = true;
    }
    Plot_Items();
}

void TFence_Location_Frame::Add_Panel_Template(TFencePanel Layout)
{
    Panels.Add_Panels(Layout, SnapTo());
    Plot_Items();
    Refresh_Map();
}

void TFence_Location_Frame::Plot_Items()
{
    TIndexMapFrame::Plot_Items();
    QPainter p(&Drawmap);
    // A start point still waiting for its end is not in Panels yet, so it gets its own mark.
    if (!new_panel) Draw_X(Panel.x1, Panel.y1, p);
    p.setPen(QPen(QColor(255, 0, 255), 3));
    for (const XY_Line_Type& l : Panels) p.drawLine(x_local(l.x1), y_local(l.y1), x_local(l.x2), y_local(l.y2));
    p.end();
    const int n = Panels.Count();
    VertexGroup->setTitle(QString("Panels (%1)").arg(n));
    // Row 0 is not written here; panel i goes to row i + 1. Three panels need 4 rows, and an empty
    // list still keeps 2, with row 1 blank except for its number.
    VertexGrid->setRowCount(std::max(n + 1, 2));
    if (n == 0) {
        for (int c = 0; c < VertexGrid->columnCount(); ++c) Set_Cell(VertexGrid, 1, c, "");
        Set_Cell(VertexGrid, 1, 0, "1");
    }
    for (int i = 0; i < n; ++i) {
        const XY_Line_Type l = Panels.GetItem(i);
        Set_Cell(VertexGrid, i + 1, 0, std::to_string(i + 1));
        Set_Cell(VertexGrid, i + 1, 1, Float_To_Text(l.x1, X_decimals));
        Set_Cell(VertexGrid, i + 1, 2, Float_To_Text(l.y1, Y_decimals));
        Set_Cell(VertexGrid, i + 1, 3, Float_To_Text(l.x2, X_decimals));
        Set_Cell(VertexGrid, i + 1, 4, Float_To_Text(l.y2, Y_decimals));
    }
    Fit_Vertex_Grid();
    DrawmapChanged = false;
}

// With UseTable off, a later Save_Data writes XY_LIST and leaves the named table as it was.
void TFence_Location_Frame::Reset_Descendant()
{
    UseTable->setChecked(false);
    Panels.Clear();
    new_panel = true;
    Plot_Items();
}

void TFence_Location_Frame::Undo_Descendant() { Panels.DeleteLast(); }

void TFence_Location_Frame::DoOptions()
{
    // The page starts over only when the launch returns true. The datasheet argument is null if no
    // Main_Datasheet service is set.
    if (Launch_Command_Reporting(222, Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr))
        Start_Over();
}

bool TFence_Location_Frame::Save_Data()
{
    TMap_Rect area = Project_Area();
    // With a size of 1000 the margin is 30, so an X range of 0 to 1000 becomes -30 to 1030.
    // Without a project the margin is 0.
    const double m = Project ? 0.03 * Project->Size(Size_2D) : 0;
    area = {area.X_Min - m, area.Y_Min - m, area.X_Max + m, area.Y_Max + m};
    int cut = 0, removed = 0;
    // The clipped list replaces the one on the page, so it stays clipped even if the table save
    // below fails.
    Panels.Assign(Clip_Panels(Panels.Items(), area, cut, removed));
    if (cut > 0 && warn_user)
        Devavu_Error("One or more fence panel endpoints are outside the project area.\rPanels will be truncated or removed accordingly.", 0);
    // Unlike the message above, this one does not depend on warn_user.
    if (removed > 0)
        Devavu_Warning(std::to_string(removed) + (removed == 1 ? " fence panel lies" : " fence panels lie") +
                           " wholly outside the project area and " + (removed == 1 ? "was" : "were") + " removed.",
                       0);
    if (UseTable->isChecked()) return Panels.Save_Table(TableName->Text());
    Write_Opt_String(Kvcl_List, Loc, "XY_LIST", Panels.LinesAsString());
    return true;
}

std::string TFence_Location_Frame::Save_Failure_Message() const
{
    return Fence_Table_Error("The fence panels were not saved", TableName->Text());
}

// Any standard exception is reported and turned into a null result, so the caller must check for
// null; the partly built table is freed on the way out.
std::unique_ptr<TCustomMiscTable> TFence_Location_Frame::Items_To_Table()
{
    try {
        auto t = std::make_unique<TXYPair>();
        t->LoadTableDefinition("Temp Fence", nullptr);
        t->SetSourceTableName("Temp Fence");
        Panels.Save_To_Dataset(*t->DataSet);
        return t;
    } catch (const std::exception& e) {
        Devavu_Error(std::string(e.what()) + " - Error: Opening the temporary fence verticies table. ", 0);
        return nullptr;
    }
}

void TFence_Location_Frame::Dispose_Item(std::unique_ptr<TCustomMiscTable> Table)
{
    Panels.Clear();
    TVN_Panels imported;
    imported.Load_From_Dataset(*Table->DataSet, false);
    if (dmf) {
        // The old rows go first so that the import replaces the fence table instead of adding to
        // it. Table is still needed up to here and is handed to the base class last.
        dmf->DeleteFence();
        imported.Save_Fence_Table();
    }
    TIndexMapFrame::Dispose_Item(std::move(Table));
}

void TFence_Location_Frame::Use_Table_Click()
{
    const bool on = UseTable->isChecked();
    TableName->setEnabled(on);
    if (on) {
        const std::string name = TableName->Text();
        if (name.empty())
            TableName->setFocus();
        else if (dmf && Fence_Table_Exists(*dmf, name))
            Panels.Load_Table(name, Snap->isChecked());
        else
            Devavu_Error("The table [" + name + "] was not be found. Choose another table.", 0);
    } else {
        // Switching the table off rereads the stored text, so panels clicked since the last save
        // are replaced.
        XYList = Read_Opt_String(Loc, "XY_LIST", "");
        Panels.LinesFromString(XYList, Snap->isChecked());
    }
    Plot_Items();
    Refresh_Map();
}

void TFence_Location_Frame::Table_Name_Change()
{
    Panels.Load_Table(TableName->Text(), Snap->isChecked());
    Plot_Items();
    Refresh_Map();
}
