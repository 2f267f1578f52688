#pragma once
// TCage_Compiler: the reference cage of a finished 3D scene, drawn into the scene writer under
// the group "Perimeter Cage": the outline box, panels and grid lines on the six faces,
// coordinate labels along the edges, dimension annotations (distance, arrowheads) and a north
// arrow beside the cage. For the 3D dendrogram (command 1061) it draws a flat "Base Plane" at
// the scene's cluster-distance base instead, with only the base faces, labels and distances.
//
// Options come from section CAGE, read once by the constructor. The extents are the project's
// dimensions (DIMENSION_METHOD 0), the scene's own (1; an empty scene falls back to 0) or the
// keys X_MIN ... Z_MAX; CONVERT_XY and CONVERT_Z turn model units into feet or metres for the
// tick values and labels (positions stay in model units). Outside base-plane mode the extents,
// factors, intervals and decimals used are recorded in the root group's "CAGE_SETTINGS".
// Process never fails: bad intervals and factors are replaced. Main thread only.

#include "core/TypeDefs.h"

#include <string>

class Zb3D_Object;
struct TScene_Element;

class TCage_Compiler {
public:
    TCage_Compiler();

    Zb3D_Object* Zb3D = nullptr;

    bool plot_west_cage_panel = false, west_cage_grid = false;
    TColor west_cage_panel_color = 0;
    bool plot_east_cage_panel = false, east_cage_grid = false;
    TColor east_cage_panel_color = 0;
    bool plot_south_cage_panel = false, south_cage_grid = false;
    TColor south_cage_panel_color = 0;
    bool plot_north_cage_panel = false, north_cage_grid = false;
    TColor north_cage_panel_color = 0;
    bool plot_base_cage_panel = false, base_cage_grid = false;
    TColor base_cage_panel_color = 0;
    bool plot_top_cage_panel = false, top_cage_grid = false;
    TColor top_cage_panel_color = 0;
    LType cage_line_ltype{};
    int cage_dimension_method = 0;
    double cage_x_min = 0, cage_x_max = 0, cage_y_min = 0, cage_y_max = 0, cage_z_min = 0, cage_z_max = 0;
    bool cage_auto_horizontal_decimals = false;
    int cage_horizontal_decimals = 0;
    bool cage_auto_vertical_decimals = false;
    int cage_vertical_decimals = 0;
    bool cage_manual_xy_interval = false;
    double cage_xy_interval = 0;
    bool cage_manual_z_interval = false;
    double cage_z_interval = 0;
    bool convert_xy = false, convert_z = false;
    bool CA_SW = false, CA_NW = false, CA_NE = false, CA_SE = false;
    bool CA_Base_West = false, CA_Base_East = false, CA_Base_South = false, CA_Base_North = false;
    bool CA_Top_West = false, CA_Top_East = false, CA_Top_South = false, CA_Top_North = false;
    Font3d CA_Font{};
    double CA_Offset = 0;
    bool CA_Leaders = false;
    bool DA_SW = false, DA_NW = false, DA_NE = false, DA_SE = false;
    bool DA_Base_West = false, DA_Base_North = false, DA_Base_East = false, DA_Base_South = false;
    bool DA_Top_West = false, DA_Top_North = false, DA_Top_East = false, DA_Top_South = false;
    Font3d DA_Font{};
    double DA_Offset = 0;
    bool DA_Leaders = false;
    double Distance_Divisor = 0;
    std::string Distance_Suffix;
    bool North_Arrow = false;

    // Draws into Zb3D (which the caller sets) and answers true.
    bool Process();

private:
    struct TAxis_Ticks {
        double Interval = 1, First = 0, Last = 0;
        int Decimals = 0;
    };
    void Use_Extents(bool Base_Plane);
    void Set_Ticks();
    void Draw_Outline(TScene_Element* Root, bool Base_Plane);
    void Draw_Faces(TScene_Element* Root);
    void Draw_Coordinate_Labels(TScene_Element* Root);
    void Draw_Distances(TScene_Element* Root);
    void Draw_North_Arrow();

    double fxy = 1, fz = 1;
    TAxis_Ticks x_ticks, y_ticks, z_ticks;
    double ox = 0, oy = 0, oz = 0, dx = 0, dy = 0;
};

// The cage of section CAGE; "Warning: Unable to add 3D cage." when it fails.
bool Add_3D_Cage(Zb3D_Object& Scene);
