#include "boreholes/ui/BM_Commands.h"

#include "boreholes/ui/BM.h"
#include "boreholes/ui/BM_Registry.h"
#include "commands/Launch_Command.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"
#include "platform/Dialogs.h"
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

#include <memory>

namespace {

bool Frame_Ready()
{
    if (!Borehole_Manager()) return Report_Not_Built("The Borehole Manager panel");
    if (dmf && dmf->Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

void Show_Borehole_Manager_Panel()
{
    if (IDock_Manager* dock = Dock_Manager()) dock->Configure_Main(1);
}

void Post_List()
{
    const TDataSetState st = dmf->qLocNames.State();
    if (st == dsEdit || st == dsInsert) dmf->qLocNames.Post();
}

void Reopen_Database() { dmf->OpenDataBase(); }

std::vector<std::string> Tab_Tables() { return dmDict ? Borehole_Tab_Sheet_Tables(*dmDict) : std::vector<std::string>{}; }

}  // namespace

bool BM_Duplicate_Borehole(TBM& Frame)
{
    if (!Frame_Ready()) return false;
    Post_List();
    const int source = Frame.Current_Borehole_Id();
    const std::string name = dmf->qLocNames.FieldByName("Name").AsString();
    int copy = -1;
    bool ok = true;
    try {
        Duplicate_Borehole_Records(source, copy, Tab_Tables(), dmf->dmConnection);
    } catch (const std::exception& e) {
        ok = false;
        Message_Dlg("Could not duplicate the borehole \"" + name + "\"\r" + e.what(), mtError, {mbOK});
    }
    Reopen_Database();
    if (copy < 0 || !dmf->qLocNames.Locate("BhId", TVariant(copy))) dmf->qLocNames.First();
    return ok;
}

bool BM_Locate_Closest_Borehole()
{
    if (!Frame_Ready()) return false;
    const double x = Read_Opt_Float("LOCATE_BOREHOLE", "X", 0);
    const double y = Read_Opt_Float("LOCATE_BOREHOLE", "Y", 0);
    const int id = dmf->GetClosestPoint(x, y);
    if (id >= 0) Borehole_Manager()->Go_To_Borehole(id);
    Show_Borehole_Manager_Panel();
    return true;
}

bool BM_UpdateSymbolStatus(const TSymbol_Status_Request& R)
{
    if (!R.Update_Raster && !R.Update_Vector) {
        Devavu_Error_Or_Log("No update symbol type was specified.");
        return false;
    }
    const std::string field = Trim(R.Term_Field);
    if (field.empty() && !R.Use_Defaults) {
        Devavu_Error_Or_Log("No Field to base the update on was specified.");
        return false;
    }
    if (!Frame_Ready()) return false;
    if (!R.Use_Defaults && !dmf->qLocData.FindField(field)) {
        Html_Message_And_Log("The Field '<i>" + field + "</i>' was not found.");
        return false;
    }
    TFDConnection& db = dmf->dmConnection;
    std::string sql = "SELECT BhId";
    if (!R.Use_Defaults) sql += ", " + db.QuoteIdentifier(field);
    sql += " FROM Location";
    std::vector<TVariant> params;
    if (R.Boreholes_To_Include == 0) {
        const std::string name = Read_Current_Borehole_Name("");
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
        if (R.Update_Raster) db.ExecSQL("UPDATE Location SET GEIcon = :Icon WHERE BhId = :Id", {TVariant(c.Raster), TVariant(c.BhId)});
        if (R.Update_Vector)
            db.ExecSQL("UPDATE Location SET SymbolTypeId = :Symbol, Color = :Color WHERE BhId = :Id",
                       {TVariant(static_cast<int>(c.Vector.Number)), TVariant(static_cast<int>(c.Vector.Color)), TVariant(c.BhId)});
    }
    Free_Well_Status_Symbols();
    dmf->qLocData.Close();
    dmf->qLocData.Open();
    return true;
}

void Register_BM_Commands()
{
    TBorehole_Manager_Command_Hooks hooks;
    hooks.Locate_Closest_Borehole = BM_Locate_Closest_Borehole;
    hooks.UpdateSymbolStatus = BM_UpdateSymbolStatus;
    Set_Borehole_Manager_Command_Hooks(std::move(hooks));
    Register_BM_Operation(BM_Operation::Duplicate_Borehole, BM_Duplicate_Borehole);
    // The launcher's numbers run the same operations on the live frame.
    Register_Direct_Action(110, [](unsigned, TSuperGrid*) {
        TBM* bm = Borehole_Manager();
        return bm ? Run_BM_Operation(BM_Operation::Duplicate_Borehole, *bm) : Report_Not_Built("The Borehole Manager panel");
    });
}
