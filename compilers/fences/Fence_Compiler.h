#pragma once
// TMake_Fence_Object: 3D fence diagrams, vertical panels standing on the map lines of the
// project's "Fence" table and showing, per command, a grid's surface profile (289), bands
// between listed grid pairs (312), aquifers (76), stratigraphic units (755, 767) or a cut
// through a solid model (149, 232, 339, 440, 505, 698, 784). Process refills the fence table from
// FENCE_LOC (a stored XY-pair table, or XY_LIST) and builds the command's panels into the
// scene. Main thread only; it alone uses the fence dataset while it runs.

#include "core/TypeDefs.h"
#include "modelling/Engine2.h"
#include "symbols/ColorFill.h"

#include <cstdint>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;

struct TFence_Panel {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The panels of an XY_LIST text: four blank-separated numbers each ('.' decimals); a group
// with a token that does not parse is dropped, and so is an incomplete last group.
std::vector<TFence_Panel> Parse_Fence_List(const std::string& Text);
// Refills the fence table: from the XY-pair table FENCE_LOC TABLE_NAME when FENCE_LOC
// USE_TABLE is on, else from FENCE_LOC XY_LIST.
void Fill_Fence_Table();
// The fence table's rows in the order the dataset returns them.
std::vector<TFence_Panel> Fence_Panels();

// The sampling of a panel through a solid of the given plan spacings: the smallest n >= 2
// whose step L / n is at most half the cell diagonal. False for a panel shorter than 1e-7.
bool Fence_Profile_Step(double x1, double y1, double x2, double y2, double dx, double dy, double& Step, double& Step_X,
                        double& Step_Y, int& Columns);

class TMake_Fence_Object : public E2_Object {
public:
    TMake_Fence_Object(TLayerTrackType aLayerType, Zb3D_Object* AnZb3D, TSuperGrid* ASuperGrid);
    // Removes the panel grids of the run: the scene embeds them.
    ~TMake_Fence_Object() override;

    TSuperGrid* External_Grid_List = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
    TPalette Palette;
    std::uint32_t Current_Command = 0;

    bool Process(std::uint32_t Command);
    bool Surface_Fence(TScene_Element* pElem, double x1, double y1, double x2, double y2);
    // The band between the grids along one panel as a triangle strip: upper and lower samples
    // alternate, nulls left out, over the shorter of the two profiles.
    bool Two_Surface_Slice(TScene_Element* pElem, const std::string& name, double x1, double y1, double x2, double y2,
                           const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, TColor color, int smoothing_passes,
                           bool truncate, double truncation_z_max, double truncation_z_min, bool report_progress);
    bool Generic_Fence(const TSolid& asolid, TScene_Element* pElem, bool color_model, bool color_filter,
                       TColor color_filter_color, int color_filter_tolerance, const std::string& Legend_Title);
    bool Simple_Fence(const TSolid& asolid, const std::string& Diagram_Title, const std::string& Legend_Title);
    // 1 drawn, 0 skipped (zero length, with a warning), -1 failed.
    int Solid_Fence_Panel(const TSolid& asolid, TScene_Element* pElem, double x1, double y1, double x2, double y2,
                          bool color_model, bool color_filter, TColor color_filter_color, int color_filter_tolerance);
    int Lithology_Fence_Panel(const TSolid& asolid, TScene_Element* pElem, double x1, double y1, double x2, double y2);

    // The panel grids this run wrote (project-relative names), for their owner to remove.
    std::vector<std::string> Panel_Files;

    void Remove_Panel_Files();

private:
    void Add_Surface_Fence(TScene_Element* pElem, double x1, double y1, double x2, double y2);
    std::string Next_Panel_File();
    bool Grid_Fence(const std::string& Group);
    bool Grids_To_Fence(const std::string& Group);
    bool Aquifer_Fence(const std::string& Group);
    bool Strat_Fence(const std::string& Group, bool All_Strata_Types);
    bool Correlated_Strat_Fence(const std::string& Group);
    bool Color_Fence(const std::string& Group);
    bool Model_Fence(const std::string& Builder, const std::string& Group, const std::string& Legend);
    bool Solid_Fence(const std::string& Group);
    bool Lithology_Fence(const std::string& Group);
    int Panel_Counter = 0;
};
