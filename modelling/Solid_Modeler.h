#pragma once
// The one road by which a solid is interpolated from scattered XYZG points:
// Model_Solid_From_Points makes the empty solid from the points' extents, writes its
// description, optionally declusters the points, fills Control_Points and runs one build of a
// TModeler. Interpolate_Block_Model reads the modelling options, prepares the control points,
// classifies the voxels, optionally tilts or warps the model space, runs the estimator that the
// algorithm code names (looked up in the estimator registry), applies the refinements and the
// smoothing, and saves the solid.
//
// A failed build writes no solid: the file is saved only after the last check, and a build
// whose every voxel stayed null fails with "ERROR: All nodes are undefined." before saving. The
// temporary grids and point records of a build are private files, removed when the build ends,
// whatever its result. The option records change in memory only; the GRIDDING settings that a
// limiting grid overrides are restored by a scope guard. Main thread only.

#include "core/TypeDefs.h"
#include "modelling/Modeler_Core.h"

#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class TTrend_Modeler;
class TWarper;
struct TParticles;

// The name of an algorithm code ("Inverse Distance - Anisotropic"); empty for an unknown code.
std::string Solid_Algorithm_Name(int Algorithm);
// "Color", "Generic", "Lithologic".
std::string Solid_Flavor_Name(TSolid_Algorithmic_Flavor Flavor);

class TModeler {
public:
    TModeler();
    ~TModeler();
    TModeler(const TModeler&) = delete;
    TModeler& operator=(const TModeler&) = delete;

    std::unique_ptr<TWarper> Warper;
    TSolid* Solid = nullptr;  // owned by the caller of Model_Solid_From_Points
    int Algorithm = 10;
    bool Aborted = false;
    double former_z_min = 0, former_z_max = 0;
    int former_z_nodes = 0;
    TIntCube IntCube;
    int Undefined_Nodes = 0, Defined_Nodes = 0;
    bool Save_Points = false;
    std::string Point_File;
    std::vector<std::string>* templist = nullptr;
    // Set when a build failed because no voxel was defined (nothing was saved).
    bool All_Nodes_Undefined = false;

    bool Interpolate_Block_Model(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles,
                                 const std::string& Solid_Name, TSuperGrid* SuperGrid);
    bool Interpolate_Color_Model(int Command, TParticles& Particles, const std::string& Solid_Name,
                                 TSuperGrid* SuperGrid);
    // Every voxel set by its state from the option values last read (no step of the build
    // calls it).
    void Replace_Null_Values();

    // ---- refinements of a build
    bool Prepare_Polyenhancement();
    void Apply_Polyenhancement();
    void high_fidelity_filter();
    void Apply_Surface_Filters();
    void Gradational_Filter();
    void Fill_Undefined_Nodes();
    // Control_Points as Population records of X, Y, Z, G (little-endian doubles) in a private
    // temporary file, and back into the first Population points.
    void Save_Temp_Points();
    void Load_Temp_Points();

    // The temporary files of the running build (removed by the destructor and at the end of a
    // build); tests read them while a build runs.
    std::vector<std::string> Temp_Files;
    // A new private temporary file with the prefix, remembered for removal.
    std::string Temp_Name(const std::string& Prefix, const std::string& Extension = ".tmp");
    void Remove_Temp_Files();

    std::string Superface_Grid_Name;  // remembered for the surface cut after a warp
    std::string Subface_Grid_Name;
    std::string Temp_Points_File;
    std::unique_ptr<TSolid> Trend_Solid;

private:
    bool Build(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles, const std::string& Solid_Name,
               TSuperGrid* SuperGrid);
    bool Limiting_Filter(bool Upper, TSuperGrid* SuperGrid);
    bool Setup_Warp();
    bool Run_Estimator(TSolid_Algorithmic_Flavor Flavor, const std::string& Solid_Name);
    void Add_Estimator_Lines();
    bool Smoothing_Step(int Command, TSolid_Algorithmic_Flavor Flavor, bool Last);
};

// The points' solid into Solid (owned by the caller, also after a failure); true when the
// solid was built and saved under Solid_Name.
bool Model_Solid_From_Points(int Command, TSolid_Algorithmic_Flavor Flavor, TParticles& Particles, bool Save_Points,
                             const std::string& Point_File, const std::string& Solid_Name, int Algorithm,
                             std::unique_ptr<TSolid>& Solid, TSuperGrid* SuperGrid);
