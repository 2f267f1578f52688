#pragma once
// Plan maps of models: TPlan_Map_Compiler draws one horizontal plan per command into the run's
// map document. 150, 233, 342, 509 and 786 slice a data, colour or fracture solid and map the
// slice (Generic_Plan_From_Solid); 446 and 758 slice the lithology or stratigraphy model and map
// it through the grid-map settings (layers "Lithology", "Stratigraphy"); 77 maps an aquifer grid
// (AQ_PLAN MAP_TYPE 0 isopach, 1 superface, 2 subface), 362 the isopach of two stratigraphic
// units, 441 and 997 the isopach of one lithology type of LITH_ISOPACH_2D INPUT_SOLID, from its
// top and base surfaces (gaps included, null where absent) or by summing its voxels (0 where
// absent). The isopachs write ISOPACH VMIN / VMAX; the slices keep MODPLOT
// CONFIRM_CONTOUR_INTERVALS and CONFIRM_BAND_INTERVAL off while drawing and put them back.
// An unknown lithology type warns and fails. Every model and grid is freed before Process
// returns; work files stay in the temporary folder. Main thread only.

#include "modelling/Engine2.h"

#include <memory>
#include <string>

class TMaster_Compiler;
class TSolid;
class TVN_Grid;

class TPlan_Map_Compiler : public E2_2D_Object {
public:
    using E2_2D_Object::E2_2D_Object;
    // False for a command without a member, and after any failure.
    bool Process() override;
    // Maps a horizontal slice of the solid, saved as Grid_Name, under Map_Title + " Horizontal Slice".
    bool Generic_Plan_From_Solid(const TSolid& ASolid, const std::string& Map_Title, const std::string& Grid_Name);

private:
    bool Slice_Plan(std::unique_ptr<TSolid> Solid, const std::string& Map_Title, const char* Section);
    bool Aquifer_Plan();
    bool Strat_Isopach();
    bool Lith_Isopach_From_Grids();
    bool Lith_Isopach_From_Voxels();
    bool Lith_Plan();
    bool Strat_Plan();
    bool Grid_Map_Plan(const TSolid& Model, const std::string& Grid_File, const char* What, const char* Location,
                       const char* Layer);
    // The isopach map of 441 and 997, when MODPLOT asks for contours or bands; false when not drawn.
    bool Lith_Isopach_Map(TVN_Grid& Grid, const std::string& Grid_File);
};

// The lithology type's GValue (types by Name, the first exact match); false after a warning
// when no type has that name.
bool Lith_Unit_G_Value(const std::string& Unit, double& G);

// The executor's plan-map step: the map output prepared, the compiler run with the STRAT_TYPE
// layer kind, the map finished on success.
bool Run_Plan_Map_Step(TMaster_Compiler& Run);
