#pragma once
// The profile commands' compiler: a vertical slice along one straight map line (PROFILE X1 ...
// Y2, or the first row of the PROFILE_LOC profile table), drawn with x the distance from the
// start and y the elevation. The command picks the content (a solid, lithology, strata,
// aquifers, dips, grids or strip logs); around it come, in a fixed order, the infrastructure,
// the strip logs, the surface profiles, the reference lines, the collar distances, the slice
// extras and annotation, the strip map (EXTRAS 2D_STRIP_MAP) and the appended index map. With EXTRAS MULTIPRO the
// profile repeats along a family of parallel lines, stacked into one diagram (MULTIPRO OFFSET
// percent of each member's height apart) or handed one by one to Finish_Profile (MULTIPRO
// SEPARATE). The sign of MULTIPRO SPACING and MAXDIST is ignored.
//
// Edges: an exaggeration of 0 or less is refused with an error, as the collar ticks and the
// annotation divide by it; a line wholly outside the project fails without a message; a failed
// run leaves Zb2D empty. The temporary log-information file goes on every path. Main thread.

#include "modelling/Engine2.h"
#include "plot2d/Diagram.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSolid;

class TProfile_Compiler : public E2_2D_Object {
public:
    explicit TProfile_Compiler(TLayerTrackType aLayerType);
    ~TProfile_Compiler() override;

    // Builds the profile or the family into Zb2D (not owned). False, with Zb2D set empty, when
    // nothing was built; with separate diagrams Zb2D is empty on return either way.
    bool Process() override;

    // The executor's Finish_Profile: takes a separate member and finishes it as a section output.
    std::function<bool(std::unique_ptr<Zb2D_Object>)> Finish_Profile;

    std::unique_ptr<TSolid> fSolid;
    bool interpolate_strat = true;
    bool Use_Faults = false;
    TSuperGrid* External_Grid_List = nullptr;
    std::vector<int> External_Columns;
    std::string root;
    std::string Title;
    double Exaggeration = 0;
    bool Multiple_Diagrams = false;
    bool Separate_Diagrams = false;
    bool Plot_Index_Map = false;
    bool Append_Index_Map = false;
    bool Plot_Horizontal_Reference_Lines = false;
    bool Horizontal_Reference_Lines_Automatic = false;
    double Horizontal_Reference_Lines_Interval = 0;
    LType Horizontal_Reference_Lines_Ltype{};
    bool Horizontal_Reference_Lines_Background = false;

    xy_type P1{}, P2{};
    std::string Log_Info_File;

    // One profile along P1-P2 into Diagram; false when the line misses the project or the
    // content failed.
    bool Build_Profile(Zb2D_Object& Diagram, const std::string& Left_Label, const std::string& Right_Label);
    bool Build_Parallel_Profiles();
    void Add_Horizontal_Reference_Lines(Zb2D_Object& Diagram, bool Background);
    // Raises High above the collar labels.
    void Add_Collar_Distances(Zb2D_Object& Diagram, double& High);

    // ---- the content builders, by command
    bool Draw_Content(Zb2D_Object& Diagram);
    bool Slice_Profile_Solid(Zb2D_Object& Diagram, const std::string& Layer_Name);
    bool Lithology_Profile(Zb2D_Object& Diagram);
    bool Aquifer_Profile(Zb2D_Object& Diagram);
    bool Stratigraphy_Profile(Zb2D_Object& Diagram);
    bool Dip_Profile(Zb2D_Object& Diagram);
    bool Grid_Profile(Zb2D_Object& Diagram);
    bool Grid_List_Profile(Zb2D_Object& Diagram);
    // Moves P1 and P2 outward by 0.1 % of the line first.
    bool Strip_Log_Profile(Zb2D_Object& Diagram);

private:
    bool Add_Parallel_Profile(const std::string& Left_Label, const std::string& Right_Label, double& Offset,
                              double Offset_Fraction);
    void Add_Slice_Infrastructure(Zb2D_Object& Diagram);
    void Add_Index_Map(Zb2D_Object& Diagram, const std::string& Left_Label, const std::string& Right_Label);
    bool Read_Profile_Table();
    // The part of P1-P2 inside the extent; the start's distance along the unclipped line.
    bool Clip_Line(double X_Min, double Y_Min, double X_Max, double Y_Max, xy_type& A, xy_type& B, double& Start) const;

    bool Truncate = true;
    int Members_Finished = 0;
};

// The diagram azimuth of a dip symbol for an apparent dip: |a| + 90 for a < 0, else 270 - |a|
// (90 along +x, 180 straight down).
double Dip_Drawing_Azimuth(double Apparent);

