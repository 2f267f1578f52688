// The graph commands of the production object: the graph of the current borehole (548) and the
// map with a small graph under every well (547).

#include "compilers/production/Production_Graph.h"
#include "compilers/production/Production_Object.h"

#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Error_List.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

bool TProduction_Object::Graph_Well(const std::string& Well_Name, Zb2D_Object& Diagram, bool Silent)
{
    // Loading comes first: the graph reads the records from Production, and the range is asked for
    // only once this well is in place.
    if (!Load_Well(Well_Name, Silent)) return false;
    TProduction_Graph graph(Production);
    graph.Master_Title = Well_Name;
    graph.Zb2D = &Diagram;
    return graph.Process(Graph_Range());
}

bool TProduction_Object::Single_Well_Production_Graph()
{
    if (!Zb2D) return false;
    // The scan leaves its last well loaded, so it has to run before Graph_Well loads the wanted
    // one.
    if (Regional_Normalization) Production.Scan_All_Wells();
    const std::string name = Read_Current_Borehole_Name("");
    const bool drawn = Graph_Well(name, *Zb2D, true);
    if (!drawn) Error_List_Add("Unable to create diagram for " + name);
    // Shown after success too, since loading can add lines of its own; the result still tells only
    // whether a graph was drawn.
    Error_List_Show();
    return drawn;
}

bool TProduction_Object::Graph_Map()
{
    if (!Zb2D) return false;
    Production.Scan_All_Wells();
    const std::string section = "PRODUCTION_MAP";
    const int opacity = Read_Opt_Int(section, "OPACITY", 0);
    const TColor background = Read_Opt_Color(section, "BACKGROUND_COLOR", 0);
    const double S = Project ? Project->Size(Size_2D) : 0;
    // WIDTH is a percentage of the project size, halved to centre the box: size 10000 and WIDTH 8
    // give 400 on each side. Without a project every measure is 0.
    const double half_width = S * Read_Opt_Float(section, "WIDTH", 0) * 0.01 * 0.5;
    const double offset = S * Read_Opt_Float(section, "OFFSET", 0) * 0.01;
    const double height = S * Read_Opt_Float(section, "HEIGHT", 0) * 0.01;
    if (dmf)
        if (std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhAll, "", "")) {
            // The field references are fetched once and follow the dataset's current record as the
            // loop moves on.
            const TField& name = boreholes->FieldByName("Name");
            const TField& x = boreholes->FieldByName("ProjectX");
            const TField& y = boreholes->FieldByName("ProjectY");
            for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
                // Disabled boreholes are listed too; loading by name skips them.
                Zb2D_Object graph(zbChart);
                const std::string well = name.AsString();
                if (!Graph_Well(well, graph, true)) continue;
                graph.Update_Header();
                const double e = x.AsFloat(), n = y.AsFloat();
                // The box hangs below the well: with n 5000, offset 100 and height 400 it spans
                // 4500 to 4900.
                Paste_Diagram_Into_Map(graph, *Zb2D,
                                       New_Rectangle(e - half_width, n - offset - height, e + half_width, n - offset), well,
                                       opacity, background);
            }
        }
    // An empty map ends with its own error message, and the collected list is not shown.
    if (Zb2D->IsEmpty()) {
        Devavu_Error_Number(1052);
        return false;
    }
    return Error_List_Show();
}
