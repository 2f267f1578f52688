// The services the Borehole Manager's list gives the executor, the outputs and the launcher.
// They work on the database module's list, which the frame only shows, so that a run without a
// window keeps its borehole as well.

#include "manager/ui/BM.h"
#include "manager/ui/BM_Data_Pages.h"

#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "database/VnDmF.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/Logger.h"

#include <QTableView>

namespace {

bool List_Controls_Off = false;

int List_Borehole_Id()
{
    if (!dmf || !dmf->qLocNames.Active() || dmf->qLocNames.IsEmpty()) return -1;
    const TField& id = dmf->qLocNames.FieldByName("BhId");
    return id.IsNull() ? -1 : id.AsInteger();
}

void Set_List_Controls(bool Enabled)
{
    if (TBM* bm = Borehole_Manager()) bm->Borehole_List_Controls(Enabled);
    if (!dmf || Enabled == !List_Controls_Off) return;
    List_Controls_Off = !Enabled;
    if (Enabled) dmf->qLocNames.EnableControls();
    else dmf->qLocNames.DisableControls();
}

void Go_To_List_Borehole(int BhId)
{
    if (BhId < 0 || !dmf || !dmf->qLocNames.Active() || List_Borehole_Id() == BhId) return;
    dmf->qLocNames.Locate("BhId", TVariant(BhId));
}

// Every borehole of table Location by name, with its collar in output units when its path can
// be built.
std::vector<THyperMap_Borehole> Borehole_Locations()
{
    std::vector<THyperMap_Borehole> out;
    if (!dmf || !dmf->dmConnection.Connected()) return out;
    std::vector<std::pair<int, THyperMap_Borehole>> rows;
    {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT {id BhId}, {id Name}, {id Enabled} FROM {id Location} ORDER BY {id Name}");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            THyperMap_Borehole b;
            b.Name = q.Fields()[1].AsString();
            b.Enabled = !q.Fields()[2].IsNull() && q.Fields()[2].AsBoolean();
            rows.emplace_back(q.Fields()[0].AsInteger(), b);
        }
    }
    for (auto& [id, b] : rows) {
        double z_conversion = 1;
        std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(z_conversion, id, -1);
        if (worm) {
            const TWormRec collar = worm->Depth_To_XYZ(0);
            b.Has_Path = true;
            b.X = collar.x;
            b.Y = collar.y;
            b.Z = collar.z;
        }
        out.push_back(b);
    }
    return out;
}

}  // namespace

void Register_Borehole_Manager_Services()
{
    TExecutor_Services& s = Executor_Services();
    s.Current_Borehole_Id = [] { return List_Borehole_Id(); };
    s.Borehole_List_Controls = [](bool Enabled) { Set_List_Controls(Enabled); };
    s.Go_To_Borehole = [](int BhId) { Go_To_List_Borehole(BhId); };
    s.Show_First_Data_Page = [] {
        if (TBM* bm = Borehole_Manager(); bm && bm->Data_Page_Control->count() > 0) bm->Data_Page_Control->setCurrentIndex(0);
    };
    // Imported I/P/T tracks join the default data pages; an open manager shows them.
    Launch_Services().Auto_Configure_Imported_Data_Pages = [] { AutoConfigureImportedDataPages(Borehole_Manager()); };
    Launch_Services().Show_Location_Page = [] {
        if (TBM* bm = Borehole_Manager()) bm->Show_Location_Page();
    };
    Launch_Services().Reset_All_Tab_Columns = [] {
        if (TBM* bm = Borehole_Manager()) ResetAllTabColumns(*bm);
    };
    Output_Services().Borehole_Locations = [] { return Borehole_Locations(); };
    Register_Direct_Action(116, [](unsigned, TSuperGrid*) {
        TBM* bm = Borehole_Manager();
        if (!bm) {
            Current_Logger->Add("Error: The Borehole Manager is not open.");
            return false;
        }
        bm->Hide_Disabled();
        return true;
    });
}
