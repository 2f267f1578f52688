/*
 * Carries out the borehole commands of the frame, the launcher and the executor on the datasets
 * and connection of dmf. Copying shows the usual path: check Frame_Ready, post the list's pending
 * edit, change the records, reopen the database and find the row again by BhId. Ids and names
 * needed later are therefore read before the reopen. Copying and erasing report a failure in a
 * message and answer false, while BM_Add_New_PF_Log lets the exception go on. Register_BM_Commands
 * makes the functions reachable as hooks, frame operations and launcher numbers.
 */
#include "manager/ui/BM_Commands.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "manager/ui/SelectBHFrm.h"
#include "commands/Launch_Command.h"
#include "coords/GoogleEarthPoint.h"
#include "database/Borehole_Records.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "database/DictData.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "commands/Dock_Layouts.h"
#include "commands/Output_Services.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "database/VnDmF.h"
#include "core/TextHelpers.h"
#include "settings/Color_Text.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include <cstdio>
#include <memory>

namespace {

// After true, callers may use Borehole_Manager() and dmf without testing them again. Both refusals
// are reported here, so a caller only returns false.
bool Frame_Ready()
{
    if (!Borehole_Manager()) return Report_Not_Built("The Borehole Manager panel");
    if (dmf && dmf->Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

void Show_Borehole_Manager_Panel()
{
    // Does nothing without a dock manager, so commands can call it unconditionally.
    if (IDock_Manager* dock = Dock_Manager()) dock->Configure_Main(1);
}

// The record operations work directly on the database, so a row still being edited in the list has
// to be written before they read it. Other dataset states have nothing to post. Needs a non-null
// dmf.
void Post_List()
{
    const TDataSetState st = dmf->qLocNames.State();
    if (st == dsEdit || st == dsInsert) dmf->qLocNames.Post();
}

void Reopen_Database() { dmf->OpenDataBase(); }

// Without the dictionary the list is empty, and the record operations are then given no tab
// tables.
std::vector<std::string> Tab_Tables() { return dmDict ? Borehole_Tab_Sheet_Tables(*dmDict) : std::vector<std::string>{}; }

void Log(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

std::string Quoted(const std::string& Name) { return "\"" + Name + "\""; }

// OK of a confirmation box with OK and Cancel; batch mode answers without one, and so stops.
bool Confirmed(const std::string& Caption, const std::string& Text)
{
    return Message_Box(Caption, Text, mtConfirmation, {mbOK, mbCancel}) == mrOk;
}

// The busy cursor until the end of the scope, then the progress window hidden.
struct TBusy_Scope {
    TBusy_Scope() { Begin_Busy(); }
    // Runs on early returns too, such as the one in BM_Calculate_Current_XYZ when the list has no
    // current row.
    ~TBusy_Scope()
    {
        End_Busy();
        if (Current_Logger) Current_Logger->Hides();
    }
    // A copy would run the destructor a second time and call End_Busy twice for one Begin_Busy.
    TBusy_Scope(const TBusy_Scope&) = delete;
    TBusy_Scope& operator=(const TBusy_Scope&) = delete;
};

// A launcher number that runs a frame operation on the live frame.
void Register_Launcher_Operation(unsigned Command, const char* Operation)
{
    // Captures the name's pointer, not its text, and asks for the frame at each run, so a frame
    // built after registration is found.
    Register_Direct_Action(Command, [Operation](unsigned, TSuperGrid*) {
        TBM* bm = Borehole_Manager();
        return bm ? Run_BM_Operation(Operation, *bm) : Report_Not_Built("The Borehole Manager panel");
    });
}

}  // namespace

bool BM_Create_New_Log(TBM& Frame, bool Start_New)
{
    // Comes before the database test, so the page is shown even when no new row can be started.
    Frame.Show_Location_Page();
    if (!Start_New) return true;
    if (!Frame_Ready()) return false;
    // The list's insert fills the row and starts the record; the frame follows its state.
    dmf->qLocNames.Insert();
    return true;
}

std::string BM_Add_New_PF_Log(double X, double Y, double Z, double Total_Depth)
{
    TBM* frame = Borehole_Manager();
    if (!frame) throw Exception("The Borehole Manager panel is not built yet.");
    frame->Show_Location_Page();
    if (!dmf || !dmf->Connected()) throw Exception("No borehole database is open.");
    // Fixed before the insert, because the same name is used afterwards to find the new row.
    const std::string name = Next_PG_Borehole_Name(dmf->dmConnection);
    // Whether or not the insert went in: the list reopened and on the new name, the panel shown.
    const auto after = [&name] {
        // The reopen has to come first so that the list can hold the new row. If the insert
        // failed, a lookup that finds no such name gives no id to locate, and the list stays where
        // the reopen left it.
        Reopen_Database();
        const int id = dmf->GetBoreholeByName(name);
        if (id >= 0) dmf->qLocNames.Locate("BhId", TVariant(id));
        Show_Borehole_Manager_Panel();
    };
    try {
        Insert_Borehole_At_Point(name, X, Y, Z, Total_Depth, dmf->dmConnection);
    } catch (...) {
        after();
        // Passes the original exception on with its type, after the list and panel have been
        // restored.
        throw;
    }
    after();
    return name;
}

bool BM_Duplicate_Borehole(TBM& Frame)
{
    if (!Frame_Ready()) return false;
    Post_List();
    // Read after the post, so that a row just entered is already stored when its id is taken.
    const int source = Frame.Current_Borehole_Id();
    const std::string name = dmf->qLocNames.FieldByName("Name").AsString();
    // Stays -1 unless the copy operation sets it, which tells the positioning step below that
    // there is no copy to find.
    int copy = -1;
    bool ok = true;
    try {
        Duplicate_Borehole_Records(source, copy, Tab_Tables(), dmf->dmConnection);
    } catch (const std::exception& e) {
        ok = false;
        Message_Dlg("Could not duplicate the borehole \"" + name + "\"\r" + e.what(), mtError, {mbOK});
    }
    Reopen_Database();
    // With copy = 57 the list moves to BhId 57. With -1 the Locate is skipped, and in that case,
    // or when the id is not found, the list goes to its first row.
    if (copy < 0 || !dmf->qLocNames.Locate("BhId", TVariant(copy))) dmf->qLocNames.First();
    return ok;
}

bool BM_Delete_Borehole(TBM& Frame)
{
    (void)Frame;
    if (!Frame_Ready()) return false;
    // A row still being inserted has no stored record to erase, so cancelling it is enough and no
    // question is asked. The new row can be in either the list's dataset or the location dataset,
    // hence the two tests.
    if (dmf->qLocNames.State() == dsInsert) {
        dmf->qLocNames.Cancel();
        return true;
    }
    if (dmf->qLocData.State() == dsInsert) {
        dmf->qLocData.Cancel();
        return true;
    }
    const TField& field = dmf->qLocNames.FieldByName("Name");
    // Nothing to delete counts as success, and so does a declined question below; false means that
    // the database was unavailable or the deletion failed.
    if (field.IsNull()) return true;
    // Copied as text because field refers into the dataset, which is reopened before the command
    // ends.
    const std::string name = field.AsString();
    if (!Confirmed("Delete Borehole", "Delete all the information for " + Quoted(name) + "?\rThe data is not recoverable."))
        return true;
    const int id = dmf->qLocNames.FieldByName("BhId").AsInteger();
    bool ok = true;
    try {
        Delete_Borehole_Records(id, Tab_Tables(), dmf->dmConnection);
    } catch (const std::exception& e) {
        ok = false;
        Message_Dlg("Could not delete the borehole " + Quoted(name) + "\r" + e.what(), mtError, {mbOK});
    }
    // Also runs after a failure, so the list shows what the database really holds. The list is not
    // moved to a particular borehole here.
    Reopen_Database();
    return ok;
}

bool BM_Delete_Boreholes(TBM& Frame)
{
    (void)Frame;
    if (!Frame_Ready()) return false;
    // The query below reads Enabled from the database, so a check box changed just now has to be
    // posted first to count.
    Post_List();
    if (!Confirmed("Delete Disabled Boreholes", "Delete all the information for every disabled borehole?\nThe data is not recoverable."))
        return true;
    Log("Deleting disabled boreholes...");
    TFDConnection& db = dmf->dmConnection;
    std::vector<int> ids;
    // The count sizes the vector and also bounds the loop: with 3 disabled boreholes, room for 3
    // ids is reserved and reading stops after the third.
    const int count = static_cast<int>(db.ExecSQLScalar("SELECT Count(*) FROM {id Location} WHERE Enabled = {l False}").AsInteger());
    bool ok = true;
    if (count > 0) {
        ids.reserve(static_cast<size_t>(count));
        std::unique_ptr<TDataSet> rows;
        db.ExecSQL("SELECT {id BhId} FROM {id Location} WHERE Enabled = {l False}", rows);
        for (rows->First(); !rows->Eof() && static_cast<int>(ids.size()) < count; rows->Next())
            ids.push_back(rows->FieldByName("BhId").AsInteger());
        // Closes the result before the deletion starts on the same connection.
        rows.reset();
        try {
            Delete_Borehole_List(ids, Tab_Tables(), db);
        } catch (const std::exception& e) {
            ok = false;
            Message_Dlg(e.what(), mtError, {mbOK});
        }
    }
    // With no disabled boreholes the deletion is skipped but ok stays true, so "0 boreholes
    // deleted." is logged. After a failure only the error message appears.
    if (ok) {
        char line[64];
        std::snprintf(line, sizeof line, "%d boreholes deleted.", static_cast<int>(ids.size()));
        Log(line);
    }
    Reopen_Database();
    return ok;
}

bool BM_Find_Borehole(TBM& Frame)
{
    if (!Frame_Ready()) return false;
    // Owned by the frame and released when it closes.
    auto* picker = new TSelectBHFrm(&Frame);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->cbHideDisabled->setChecked(Frame.pmiHideDisabled->isChecked());
    // The picker stays open after this function returns, so the callback looks up the live frame
    // at the time of the double click instead of holding on to Frame.
    picker->DblClickCallback = [](int Id) {
        if (TBM* bm = Borehole_Manager()) bm->Go_To_Borehole(Id);
    };
    // Returns at once, so the true below means that the picker was opened, not that a borehole was
    // chosen.
    picker->show();
    return true;
}

bool BM_Calculate_Current_XYZ(TBM& Frame)
{
    if (!Frame_Ready()) return false;
    // Declared before the work so that each way out of the function, including an exception,
    // restores the cursor and hides the progress window.
    TBusy_Scope busy;
    Log("Calculating XYZ Values for " + Quoted(dmf->qLocNames.FieldByName("Name").AsString()));
    Post_List();
    const int id = Frame.Current_Borehole_Id();
    // No current row leaves nothing to compute and counts as success; the database is not reopened
    // in that case.
    if (id < 0) return true;
    dmf->UpdateXYZValues(id, nullptr);
    Reopen_Database();
    // The reopen does not keep the list's position, so the row is found again by the id read
    // beforehand.
    dmf->qLocNames.Locate("BhId", TVariant(id));
    return true;
}

bool BM_Edit_As_Datasheet(TBM& Frame)
{
    QWidget* sheet = Frame.Data_Page_Control ? Frame.Data_Page_Control->currentWidget() : nullptr;
    if (!sheet) return false;
    if (sheet != Frame.Location_Page) {
        TAbstractDbBob* page = dynamic_cast<TAbstractDbBob*>(sheet);
        // A tab is either the data page itself or a plain widget holding it. Only direct children
        // are searched, so a page nested deeper is not found and the command answers false.
        if (!page) page = sheet->findChild<TAbstractDbBob*>(QString(), Qt::FindDirectChildrenOnly);
        if (!page) return false;
        page->cmdEditDatasheetExecute();
        return true;
    }
    const TOutput_Services& s = Output_Services();
    // Tests first that the service is installed and then that it returns a grid, because either
    // may be absent.
    if (!s.Main_Datasheet || !s.Main_Datasheet()) return Report_Not_Built("The main window's datasheet panel");
    // The result is kept until the panel has been brought forward, so a failed launch still shows
    // the datasheet panel and then answers false.
    const bool ok = Launch_Command_On_Main_Datasheet(120, false, &Frame, false, {}, false, "");
    if (IDock_Manager* dock = Dock_Manager())
        dock->Configure_Main(2);
    else
        return Report_Not_Built("The main window's datasheet panel");
    return ok;
}

bool BM_Google_Earth_ButtonClick(TBM& Frame)
{
    (void)Frame;
    if (!Frame_Ready() || !Project) return false;
    double lon = 0, lat = 0;
    // The position comes from the location dataset, not from the list. A failed conversion ends
    // the command here without a message.
    if (!Project->Compute_LonLat(dmf->qLocData, lon, lat)) return false;
    return Show_Single_Point_In_Google_Earth({lon, lat}, dmf->qLocData.FieldByName("GEIcon").AsInteger());
}

bool BM_Create_Empty_DB(TBM& Frame)
{
    // Frame_Ready is not asked, because a new project can be started while no database is open.
    if (!Project) return Report_Not_Built("The project settings");
    bool can_close = true;
    // Called for its effect of posting pending edits before the project changes. The answer is not
    // examined, since the query never vetoes.
    Frame.FormCloseQuery(nullptr, can_close);
    const std::string before = Project->Folder();
    Project->CreateNewProject(std::string());
    bool ok = true;
    // The folder tells whether the wizard led to another project. Case is ignored, so "C:\Wells"
    // and "c:\wells" count as the same folder and the current datasheet is kept.
    if (!SameTextNoCase(Project->Folder(), before)) {
        const TOutput_Services& s = Output_Services();
        TSuperGrid* grid = s.Main_Datasheet ? s.Main_Datasheet() : nullptr;
        ok = grid ? grid->File_New() : Report_Not_Built("The main window's datasheet");
    }
    Show_Borehole_Manager_Panel();
    return ok;
}

bool BM_RefreshDatabaseExecute(TBM& Frame)
{
    (void)Frame;
    if (!Frame_Ready()) return false;
    Reopen_Database();
    return true;
}

bool BM_Locate_Closest_Borehole()
{
    if (!Frame_Ready()) return false;
    const double x = Read_Opt_Float("LOCATE_BOREHOLE", "X", 0);
    const double y = Read_Opt_Float("LOCATE_BOREHOLE", "Y", 0);
    const int id = dmf->GetClosestPoint(x, y);
    // A negative id means that no borehole was found, and the list is not moved. The frame is used
    // without a test because Frame_Ready has already proved it exists.
    if (id >= 0) Borehole_Manager()->Go_To_Borehole(id);
    Show_Borehole_Manager_Panel();
    return true;
}

bool BM_UpdateSymbolStatus(const TSymbol_Status_Request& R)
{
    // The input checks run before the first query, so a refused request leaves the records
    // untouched.
    if (!R.Update_Raster && !R.Update_Vector) {
        Devavu_Error_Or_Log("No update symbol type was specified.");
        return false;
    }
    const std::string field = Trim(R.Term_Field);
    // The defaults need no term field, so an empty name is accepted only with Use_Defaults.
    if (field.empty() && !R.Use_Defaults) {
        Devavu_Error_Or_Log("No Field to base the update on was specified.");
        return false;
    }
    if (!Frame_Ready()) return false;
    // Column names cannot be bound as parameters, so the name goes into the SQL text. It has to
    // match an existing field here and is quoted when added.
    if (!R.Use_Defaults && !dmf->qLocData.FindField(field)) {
        Html_Message_And_Log("The Field '<i>" + field + "</i>' was not found.");
        return false;
    }
    TFDConnection& db = dmf->dmConnection;
    std::string sql = "SELECT BhId";
    if (!R.Use_Defaults) sql += ", " + db.QuoteIdentifier(field);
    sql += " FROM Location";
    std::vector<TVariant> params;
    // 0 takes the current borehole by the name in the settings, 1 the enabled boreholes, and other
    // values add no condition and so take all of them.
    if (R.Boreholes_To_Include == 0) {
        const std::string name = Read_Current_Borehole_Name("");
        // Without a current borehole there is nothing to update, which counts as success.
        if (name.empty()) return true;
        sql += " WHERE Name = :Name";
        params.push_back(TVariant(name));
    } else if (R.Boreholes_To_Include == 1) {
        sql += " WHERE Enabled = 1";
    }
    std::unique_ptr<TDataSet> rows;
    db.ExecSQL(sql, rows, params);

    // Collected first so the updates do not run under the open result.
    struct TChange {
        int BhId;
        Symbol_Rec Vector;
        int Raster;
    };
    std::vector<TChange> changes;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Each change starts from the defaults. If these are symbol 5 and icon 2 and the term's
        // entry has 12 and 3, the row gets 12 and 3. For a term without an entry it keeps 5 and 2,
        // unless Keep_When_Not_Found leaves the borehole out.
        TChange c{rows->FieldByName("BhId").AsInteger(), R.Default_Vector, R.Default_Raster};
        if (!R.Use_Defaults) {
            Symbol_Rec symbol{};
            int icon = 0;
            std::string comments;
            if (Lookup_Well_Status_Symbol(rows->FieldByName(field).AsString(), symbol, icon, comments)) {
                c.Vector = symbol;
                c.Raster = icon;
            } else if (R.Keep_When_Not_Found) {
                continue;
            }
        }
        changes.push_back(c);
    }
    rows.reset();
    for (const TChange& c : changes) {
        // Raster and vector are separate statements, so a request for one does not overwrite the
        // other's columns. With both flags set, each borehole gets two updates.
        if (R.Update_Raster) db.ExecSQL("UPDATE Location SET GEIcon = :Icon WHERE BhId = :Id", {TVariant(c.Raster), TVariant(c.BhId)});
        if (R.Update_Vector)
            db.ExecSQL("UPDATE Location SET SymbolTypeId = :Symbol, Color = :Color WHERE BhId = :Id",
                       {TVariant(static_cast<int>(c.Vector.Number)), TVariant(static_cast<int>(c.Vector.Color)), TVariant(c.BhId)});
    }
    // Comes after the last lookup; the collected changes hold their symbols by value.
    Free_Well_Status_Symbols();
    // Rereads the location rows so that they show the new symbols. The list's dataset is not
    // reopened, so this command does not need to find its row again.
    dmf->qLocData.Close();
    dmf->qLocData.Open();
    return true;
}

void Register_BM_Commands()
{
    TBorehole_Manager_Command_Hooks hooks;
    // The two hooks receive no frame, so these functions find it themselves through Frame_Ready.
    hooks.Locate_Closest_Borehole = BM_Locate_Closest_Borehole;
    hooks.UpdateSymbolStatus = BM_UpdateSymbolStatus;
    Set_Borehole_Manager_Command_Hooks(std::move(hooks));
    // Frame operations take only the frame, so the wrapper supplies Start_New as true.
    Register_BM_Operation(BM_Operation::Create_New_Log, [](TBM& Frame) { return BM_Create_New_Log(Frame, true); });
    Register_BM_Operation(BM_Operation::Duplicate_Borehole, BM_Duplicate_Borehole);
    Register_BM_Operation(BM_Operation::Delete_Borehole, BM_Delete_Borehole);
    Register_BM_Operation(BM_Operation::Delete_Boreholes, BM_Delete_Boreholes);
    Register_BM_Operation(BM_Operation::Find_Borehole, BM_Find_Borehole);
    Register_BM_Operation(BM_Operation::Edit_As_Datasheet, BM_Edit_As_Datasheet);
    Register_BM_Operation(BM_Operation::Calculate_Current_XYZ, BM_Calculate_Current_XYZ);
    Register_BM_Operation(BM_Operation::Create_Empty_DB, BM_Create_Empty_DB);
    // The launcher's numbers run the same operations on the live frame.
    const std::pair<unsigned, const char*> launched[] = {
        {108, BM_Operation::Delete_Borehole},  {110, BM_Operation::Duplicate_Borehole},
        {111, BM_Operation::Edit_As_Datasheet}, {113, BM_Operation::Delete_Boreholes},
        {115, BM_Operation::Find_Borehole},    {121, BM_Operation::Create_New_Log},
        {131, BM_Operation::Calculate_Current_XYZ}, {132, BM_Operation::Show_XYZ},
        {490, BM_Operation::Create_Empty_DB}};
    // The table is local, but the registered actions keep only the operation pointers, so these
    // have to point to names that last as long as the program.
    for (const auto& [command, operation] : launched) Register_Launcher_Operation(command, operation);
}
