#pragma once
// The production graphs of the well loaded in a production workspace: stacked time graphs, one
// layer (frame) per step upwards, each holding one or two series drawn over each other by
// TGraphDat_Plot with their own options. PRODUCTION GRAPH_TYPE picks the layers:
//   0-9   one series each (Oil, Cumulative Oil, Gravity, Gas, Cumulative Gas, BTU, BOE,
//         Cumulative BOE, Water, Cumulative Water);
//   10, 11, 17  the custom layers LAYER9A/B (bottom) ... LAYER0A/B (top), series names or "<none>";
//   12-15 the cumulative series below its daily rate (oil, gas, BOE, water); 16 oil below gas.
// Every item lands on the layer named Master_Title (the well); a layer whose series have no data
// leaves the stack where it was. Unless PRODUCTION USE_FILE_NAME is on, the title drawn on top is
// MASTER_TITLE (empty: none), sized MASTER_TITLE_SIZE percent of the diagram's diagonal.

#include "core/TypeDefs.h"

#include <string>
#include <utility>
#include <vector>

class TProduction;
struct TWell_Stats;
class Zb2D_Object;

class TProduction_Graph {
public:
    explicit TProduction_Graph(const TProduction& A_Production) : Production(A_Production) {}

    // Draws the workspace's records into Zb2D with the minima and maxima of Range as every
    // series' value range (the well's own statistics or the regional ones). True when anything
    // was drawn; nothing drawn adds no title.
    bool Process(const TWell_Stats& Range);
    // The custom layer keys stay as the user stored them.
    void Update_Layer_Presets() {}

    std::string Master_Title;
    Zb2D_Object* Zb2D = nullptr;

private:
    void Draw_Series(const std::string& Series_Name, double Origin, const TWell_Stats& Range);

    const TProduction& Production;
    double well_first = 0, well_last = 0;
};

// The layers of a graph type from the bottom up, each as its A and B series names ("<none>"
// for no series); the custom types read the LAYER keys.
std::vector<std::pair<std::string, std::string>> Production_Graph_Layers(int Graph_Type);

// Fits Source into Box shrunk by 1 % of its width and height on every side, puts a box of
// Background_Color behind it on Target's layer Layer_Name when Opacity is above 0, and appends
// Source to Target; answers the append's result. Source is left empty.
bool Paste_Diagram_Into_Map(Zb2D_Object& Source, Zb2D_Object& Target, const Rectangle_Type& Box,
                            const std::string& Layer_Name, int Opacity, TColor Background_Color);
