/*
 * Runs the structure check, statistics file, drilled thickness total, repeated-measurements table
 * and database maintenance menu of the borehole frame. Register_BM_Checks enters each function
 * under an operation name, and the launcher numbers 106, 129 and 140 look up the live frame and
 * run the same operations. The connection comes from the global dmf, which may be null. The
 * database button is kept in no member: it is found again by its object name, so that name links
 * creating, finding and replacing it.
 */
#include "manager/ui/BM_Checks.h"

#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "manager/ui/DisableBoreholesDlg.h"
#include "manager/ui/GetBhFieldNames.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/ui/Popup_Builder.h"
#include "core/VNFiles_OS_Shell.h"
#include "database/Database_Maintenance.h"
#include "database/Db_Dataf.h"
#include "database/Integrity_Report.h"
#include "database/VnDmF.h"
#include "database/ui/DuplicateMeasurementsForm.h"
#include "platform/Dialogs.h"
#include "settings/Devavu2.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

// Logs the refusal itself, so a caller only has to return false. A null dmf counts as closed,
// because the && stops before the connection is touched.
bool Database_Open()
{
    if (dmf && dmf->dmConnection.Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

bool Batch_Run() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

// The display name of the connected kind ("SQLite", "MS Access"), empty for an unknown driver.
std::string Kind_Name()
{
    // Needs a non-null dmf. An exception for an unknown driver becomes empty text, so
    // Update_DB_Button can compare captions without handling errors.
    try {
        return TDBBaseData::RDBMS(dmf->dmConnection.DriverName());
    } catch (const std::exception&) {
        return {};
    }
}

// The destructor ends the busy state, so it also ends when the enclosed work raises.
struct TBusy {
    TBusy() { Begin_Busy(); }
    ~TBusy() { End_Busy(); }
};

bool Check_Database(TBM& Frame)
{
    if (!Database_Open()) return false;
    Frame.Show_Location_Page();
    std::string html;
    bool ok = false;
    {
        // The inner scope ends the busy state before the results are shown and the database is
        // reopened.
        TBusy busy;
        ok = Check_Database_Run(html);
    }
    if (ok) Html_Results(html);
    // Reopens after a failed check as well as after a successful one; only the results page
    // depends on ok.
    dmf->OpenDataBase();
    return ok;
}

bool Statistics_Execute(TBM&)
{
    std::string file;
    if (!Write_Statistics_File(file)) return false;
    // An unattended run still writes the file but opens no document window.
    if (!Batch_Run()) Open_Document(file);
    return true;
}

bool Total_Drilled_Thickness(TBM&)
{
    if (!Database_Open()) return false;
    Message_Dlg("Total drilled thickness for all enabled boreholes is: " + Total_Drilled_Thickness_Text(dmf->dmConnection),
                mtInformation, {mbOK});
    return true;
}

bool View_Duplicate_Records(TBM& Frame)
{
    if (!Database_Open()) return false;
    const int id = Frame.Current_Borehole_Id();
    std::string name;
    // Without a current row the id is -1, so no query runs and the table is shown with an empty
    // name.
    if (id > 0)
        name = dmf->dmConnection.ExecSQLScalar("SELECT {id Name} FROM {id Location} WHERE {id BhId} = :Id", {TVariant(id)}).AsString();
    Show_Duplicate_Measurements(&dmf->dmConnection, id, name);
    return true;
}

void Add_Item(TBM& Frame, QMenu* Menu, const char* Name, const char* Caption, TDb_Maintenance Item)
{
    auto* action = Menu->addAction(QString::fromUtf8(Caption));
    action->setObjectName(Name);
    // Item is captured by value because the click comes long after this call. With the frame as
    // context object, the connection ends when the frame is destroyed.
    QObject::connect(action, &QAction::triggered, &Frame, [Item] { Run_Db_Maintenance(Item); });
}

QToolButton* Create_DB_Button(TBM& Frame, const std::string& Caption)
{
    QWidget* base = Frame.findChild<QWidget*>("Base_Panel");
    auto* button = new QToolButton(base ? base : &Frame);
    button->setObjectName("DB_Button");
    button->setText(QString::fromStdString(Caption));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    // The width follows the caption: a text 40 pixels wide gives a button of 60 by 21.
    button->setFixedSize(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 20, 21);
    button->setContentsMargins(0, 0, 0, 0);
    // The menu belongs to the frame, and setMenu does not transfer ownership, so deleting the
    // button alone would leave the menu behind.
    auto* menu = new QMenu(&Frame);
    menu->setObjectName("DB_Button_Menu");
    button->setMenu(menu);
    // The cast is unchecked: the layout of Base_Panel has to be a QHBoxLayout. Index 0 puts the
    // button before the panel's other items.
    if (base && base->layout()) static_cast<QHBoxLayout*>(base->layout())->insertWidget(0, button);
    return button;
}

void Register_Frame_Action(unsigned Command, const char* Operation)
{
    // The frame is looked up when the command runs, so registration may come before the frame
    // exists. Only the pointer to the operation name is kept, so its text must outlive the
    // registration.
    Register_Direct_Action(Command, [Operation](unsigned, TSuperGrid*) {
        TBM* frame = Borehole_Manager();
        if (!frame) return Report_Not_Built("The Borehole Manager panel");
        return Run_BM_Operation(Operation, *frame);
    });
}

}  // namespace

QToolButton* BM_DB_Button(TBM& Frame) { return Frame.findChild<QToolButton*>("DB_Button"); }

bool Update_DB_Button(TBM& Frame)
{
    const std::string kind = dmf ? Kind_Name() : std::string();
    QToolButton* button = BM_DB_Button(Frame);
    // Going from SQLite to MS Access makes the captions differ, so the old button goes and a new
    // one is built below. Without dmf the kind is empty, which removes a captioned button.
    if (button && button->text().toStdString() != kind) {
        // The menu is reached through the button, so it has to be deleted first.
        delete button->menu();
        delete button;
        button = nullptr;
    }
    if (button) return true;
    const std::string driver = dmf ? dmf->dmConnection.DriverName() : std::string();
    if (driver == "SQLite") {
        button = Create_DB_Button(Frame, kind);
        Add_Item(Frame, button->menu(), "cSweep", "Sweep - Compact DB", TDb_Maintenance::Sweep_SQLite);
        Add_Item(Frame, button->menu(), "cAnalyze", "Analyze - Update DB statistics", TDb_Maintenance::Analyze_SQLite);
        Add_Item(Frame, button->menu(), "cCheck", "Check DB file integrity", TDb_Maintenance::Check_SQLite);
    } else if (driver == "MSAcc") {
        button = Create_DB_Button(Frame, kind);
        Add_Item(Frame, button->menu(), "cRepair", "Repair DB", TDb_Maintenance::Repair_Access);
        Add_Item(Frame, button->menu(), "cCompact", "Compact DB", TDb_Maintenance::Compact_Access);
    } else {
        // A driver without maintenance items gets no button, and that counts as success.
        return true;
    }
    Set_Popup_Owner_Draw(button->menu());
    return true;
}

void Register_BM_Checks()
{
    Register_BM_Operation(BM_Operation::Check_Database, Check_Database);
    Register_BM_Operation(BM_Operation::Statistics_Execute, Statistics_Execute);
    Register_BM_Operation(BM_Operation::Total_Drilled_Thickness, Total_Drilled_Thickness);
    Register_BM_Operation(BM_Operation::Update_DB_Button, Update_DB_Button);
    Register_BM_Operation(BM_Operation::View_Duplicate_Records, View_Duplicate_Records);
    Register_Frame_Action(106, BM_Operation::Statistics_Execute);
    Register_Frame_Action(129, BM_Operation::Total_Drilled_Thickness);
    Register_Frame_Action(140, BM_Operation::Check_Database);
    Register_Direct_Action(103, [](unsigned, TSuperGrid*) { return Edit_Location_Sort_Fields(); });
    // Unlike the numbers above, this one does not stop without a frame: the pointer is passed on
    // even when null. Without a project the site name becomes "Full Project".
    Register_Direct_Action(893, [](unsigned, TSuperGrid*) {
        return Query_Disable_Boreholes(Borehole_Manager(), Project ? Project->SiteName : std::string("Full Project"));
    });
}
