#pragma once
// The section commands' compiler: the route (the SECLOC list or table, or a traverse file) put
// into the project's Section table, the check of nonvertical boreholes, and the dispatch of each
// command to its content builder in the engine's builder registry.

#include "compilers/common/LocMap_Compiler.h"
#include "modelling/Engine2.h"
#include "plot2d/Diagram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TWellPick;

enum TSection_Correlation { scNone, scStratigraphy, scIData, scPData, scTData };

// What a content builder receives in TE2_Build::Arguments.
struct TSection_Build_Arguments {
    bool Plot_Logs = false;
    TSection_Correlation Correlation = scNone;
    bool All_Strata_Types = false;
};

class TSection_Compiler : public E2_2D_Object {
public:
    explicit TSection_Compiler(TLayerTrackType aLayerType);
    ~TSection_Compiler() override;

    bool Process() override;
    // The strip logs of the section's boreholes, which the content builders draw when they
    // finish; Girth answers the room they take beyond the first and the last log.
    virtual bool Plot_Section_Logs(TLog_Girth& Girth);

    // The registry name of a command's content builder; empty for a number with none.
    static std::string Builder_Name(std::uint32_t Command);

    bool plot_infrastructure = false;
    bool infrastructure_before = false;
    bool Use_Faults = false;
    // The grid list of a file source (command 314), not owned; nil for the current datasheet.
    TSuperGrid* External_Grid_List = nullptr;
    std::vector<int> External_Columns;
    std::unique_ptr<TWellPick> WellPicks;
    double Exaggeration = 0;
    bool Include_Index_Map = false;
    bool Append_Index_Map = false;
    bool Plot_Horizontal_Reference_Lines = false;
    bool Horizontal_Reference_Lines_Automatic = false;
    double Horizontal_Reference_Lines_Interval = 0;
    LType Horizontal_Reference_Lines_Ltype{};
    bool Horizontal_Reference_Lines_Background = false;
    // The room drawn logs take beyond the first and the last log; zero until logs are plotted.
    TLog_Girth Log_Girth{0, 0};

    // "Initializing section ...": Length becomes the route's length along the Section rows,
    // and the diagram takes the project's extents and exaggeration.
    void Initialize_Section(double& Length);

    // Fills the Section table from a traverse file (1 names, 2 coordinates).
    bool Load_Traverse_File(const std::string& FileName, int Kind);
    // The names of the enabled inclined or deviated boreholes nearest to the route's vertices,
    // each once, in route order.
    std::vector<std::string> Nonvertical_Boreholes();
    // True in batch or playlist runs, or when nothing is listed or the user goes on.
    bool Confirm_Nonvertical_Boreholes();
    // The map coordinates of the first and the last picked borehole; zeros without picks.
    void Get_Wellpick_Endpoints(double& x1, double& y1, double& x2, double& y2);

protected:
    void Load_Route();
    // The index map to append, or none after "Warning: Unable to create section index map.".
    std::unique_ptr<Zb2D_Object> Appended_Index_Map(TMapType Map_Type = mtSection);
    // The index map beside the section (nothing without one); false after the message when it
    // cannot be placed.
    bool Append_Index_Map_Beside(Zb2D_Object* Index_Map);
    int Section_Rows();
};
