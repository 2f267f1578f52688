#include "compilers/production/Production_Object.h"

#include "commands/Output_Services.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Error_List.h"
#include "settings/Settings.h"

std::vector<TProduction_Well> Enabled_Production_Wells()
{
    std::vector<TProduction_Well> wells;
    if (!dmf) return wells;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhAll, "", "");
    if (!boreholes) return wells;
    const TField& id = boreholes->FieldByName("BhId");
    const TField& name = boreholes->FieldByName("Name");
    const TField& enabled = boreholes->FieldByName("Enabled");
    const TField& x = boreholes->FieldByName("ProjectX");
    const TField& y = boreholes->FieldByName("ProjectY");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next())
        if (enabled.IsNull() || enabled.AsBoolean()) wells.push_back({id.AsInteger(), name.AsString(), x.AsFloat(), y.AsFloat()});
    return wells;
}

TProduction_Object::TProduction_Object(std::uint32_t A_Command, TSuperGrid* A_SuperGrid)
    : Command(A_Command), SuperGrid(A_SuperGrid)
{
    Regional_Normalization = Read_Opt_Bool("PRODUCTION", "REGIONAL_NORMALIZATION", false);
}

bool TProduction_Object::Load_Well(const std::string& Well_Name, bool Silent)
{
    return Production.Load_Single_Well_Data(Well_Name, Regional_Normalization && !Production.Scanned(), Silent);
}

const TWell_Stats& TProduction_Object::Graph_Range() const
{
    return Regional_Normalization ? Production.Regional_Stats : Production.Well_Stats;
}

bool TProduction_Object::GE_Panel_Diagram()
{
    // Without a maker nothing can be written: fail before scanning every well.
    std::unique_ptr<IBillboard_Maker> maker = Make_Billboard_Maker("Production Panels", SuperGrid);
    if (!maker) return false;
    Production.Scan_All_Wells();
    if (dmf)
        if (std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData_dd(-1)) {
            const TField& name = boreholes->FieldByName("Name");
            const TField& lon = boreholes->FieldByName("ProjectX");
            const TField& lat = boreholes->FieldByName("ProjectY");
            for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
                Zb2D_Object panel(zbChart);
                if (Graph_Well(name.AsString(), panel, true))
                    maker->Draw(name.AsString(), panel, lon.AsFloat(), lat.AsFloat());
            }
        }
    const bool finished = maker->Finish();
    if (Devavu) Devavu->Hides();
    return Error_List_Show() && finished;
}
