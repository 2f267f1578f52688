#pragma once
// The section builders that cut the section out of a model, one route segment after another at
// its distance along the route: slices through a solid (colour, fracture, I-, T- and P-data
// solids from the engine's builders, or a solid file), the grid list's surface profiles, the
// lithology model, the bands between each aquifer's modelled surfaces and between each
// stratigraphic unit's top and base grids. Each ends with the section's finishing steps.
//
// Settings: LEGEND VMIN / VMAX (written), IDATA_0 / PDATA_0 TRACK, TDATA_0 INPUT_SOLID, SOLID
// INPUT_SOLID, LITHOMOD CREATE_NEW_SOLID, AQ_UNITS ALL / TRACK / REMOVE_DUPLICATES /
// DUPLICATE_SOLUTION, STRAT_PROFILE SMOOTHING_PASSES, STRATMOD INTERPOLATE_SURFACES, EXTRAS
// SNIP with SNIP TOP_ELEVATION / BASE_ELEVATION, and those of the finishing steps.
//
// Edges: a missing solid or model, or a failed slice, fails the section (the compiler then
// discards the diagram). An aquifer whose grids cannot be built or read is left out and the
// next one is drawn; the route's profile points and panels are listed by the first aquifer
// drawn. A unit without surfaces is skipped; a stop at the missing-grid question fails the
// section. The layers of the units drawn sit in a fixed table of Max_Section_Units: a type
// table with more units to draw is refused with an error. The fracture section never cuts
// faults. Main thread only.

#include "compilers/sections/Log_Section.h"
#include "compilers/sections/Section_Compiler.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TSolid;
struct aquifer_type;

// Room of the stratigraphic section's table of unit layers.
constexpr std::size_t Max_Section_Units = 1000;

class TModel_Section {
public:
    explicit TModel_Section(TSection_Compiler& Compiler);

    // The common solid slicer: contour intervals and the legend range from the solid, one
    // generic slice per segment on Layer_Name, then the solid-model finishing between the
    // elevations of its lowest and highest node layer.
    bool Solid_Section(std::uint32_t Command, const TSolid& Solid, const std::string& Layer_Name);
    bool Color_Solid_Section();
    bool Frac_Solid_Section();
    // Particle_Type 5: I-data (layer after IDATA_0 TRACK); 12: T-data (layer after the
    // TDATA_0 INPUT_SOLID file name without folder and extension).
    bool Idata_Solid_Section(int Particle_Type);
    bool Pdata_Solid_Section();
    bool Solid_File_Section();
    bool Grid_Section();
    bool Lithology_Section();
    bool Aquifer_Section();
    bool Stratigraphy_Section(bool All_Strata_Types);

    // "Section." + the file name without folder and extension.
    static std::string Tdata_Layer_Name(const std::string& Input_Solid);

private:
    // One aquifer's band along the route; false when its grids could not be built or read.
    // Once its grids load, lists the route's profile points and panels when Panels is still empty.
    bool Aquifer_Unit_Section(const aquifer_type& Aquifer, std::int64_t Layer, std::vector<TSection_Panel>& Panels);
    // The finishing of the aquifer, lithology and stratigraphic sections (Extras) or of the
    // grid section (no surface profiles, no slice extras).
    bool Finish(const std::vector<TSection_Panel>& Panels, double Length, bool Extras);
    bool Run_Solid_Builder(const std::string& Builder, std::any Arguments, const std::string& Layer_Name);
    void Add_Profile_Points();

    TSection_Compiler& C;
};

// Registers the model-section builders of commands 80, 155, 236, 314, 346, 449, 513, 722, 761
// and 789 in the engine's builder registry.
void Register_Model_Section_Builders();
