#pragma once
// The solid display commands: TSolid_To_Zb3D_Compiler puts one solid model into a 3D scene as a
// lithology model (MODPLOT COLOR_SCHEME 5), a colour model (12) or a generic solid, shaped by
// the BLOCK_DIAGRAM options; TSolid_Diagram_Compiler has the modelling engine build or load a
// command's model and shows it. Rows: 194 (a solid file shown), 903 (one frame of a solid
// animation), the solid diagrams 136 ... 1022 and the surface displays 81, 442 and 757.

#include "modelling/Engine2.h"

#include <cstdint>
#include <memory>
#include <string>

struct TFamily_Registrar;
class TCommand_Registry;
class TMaster_Compiler;
struct TExecutor_Services;
class TSolid;
class TSuperGrid;
class Zb3D_Object;
class TVN_Grid;
struct TScene_Element;

class TSolid_To_Zb3D_Compiler {
public:
    TSolid_To_Zb3D_Compiler();
    ~TSolid_To_Zb3D_Compiler();
    TSolid_To_Zb3D_Compiler(const TSolid_To_Zb3D_Compiler&) = delete;
    TSolid_To_Zb3D_Compiler& operator=(const TSolid_To_Zb3D_Compiler&) = delete;

    int Command = 0;
    Zb3D_Object* Zb3D = nullptr;
    // Owned when Free_Solid is on.
    TSolid* Solid = nullptr;
    std::string Solid_Name;
    bool Load_Solid = true;
    bool Free_Solid = true;
    bool Isosurface = false;
    bool IsoContour = false;
    int Voxel_Style = 0;
    bool IsoMesh = false;
    bool Filter = false;
    double Filter_Min = 0;
    double Filter_Max = 0;
    std::string Title = "Solid";

    // True when an item was written.
    bool Process();

private:
    std::unique_ptr<TSolid> owned;
};

class TSolid_Diagram_Compiler : public E2_Object {
public:
    TSolid_Diagram_Compiler(TLayerTrackType Layer_Type, Zb3D_Object* Scene, TSuperGrid* Grid, bool Create_3D);
    std::uint32_t Command = 0;
    Zb3D_Object* Zb3D = nullptr;
    std::unique_ptr<TSolid> aSolid;
    bool Create_Diagram = false;

    // Builds or loads the command's model (the engine's builder registry names the builders
    // of other units; one not registered fails as not built yet), writes its range to
    // LEGEND_3D_GENERIC and, with Create_Diagram, shows it under the command's
    // OUTPUT_3D_GROUP. 81, 363, 442 and 757 draw layers as their surfaces and walls instead.
    bool Process(std::uint32_t Command);

    // ---- the layer-surface displays
    // The layer from the Top grid of Superface to the Base grid of Subface in a group under
    // Parent: both surfaces, the walls and the volume and mass lines.
    bool Create_Zb3D_Strata(TScene_Element* Parent, const std::string& Superface, const std::string& Subface,
                            bool Peekaboo, double Cutoff, bool Offset, double Offset_Distance);
    // "Sides": the four perimeter panels and the walls round the holes of the (despeckled) top.
    bool Create_Edge_Panels(TScene_Element* Parent, TVN_Grid& Upper, const TVN_Grid& Lower, TColor Color);
    void Compute_Strata_Volume(const TVN_Grid& Upper, const TVN_Grid& Lower, double& Volume, double& Mass,
                               std::string& Density_Text, std::string& Volume_Text, std::string& Mass_Text);
    bool Strat_Model_Surfaces();
    bool Isopach_Surfaces();
    bool Lith_Isopach_Surfaces();
    bool Aquifer_Surfaces();

    bool Show_Generic_Solid(const std::string& Item_Name);
    bool Show_Color_Solid(const std::string& Item_Name);
    bool Show_Solid_By_Scheme(const std::string& Item_Name);
    bool Show_Lithology_Solid(const std::string& Item_Name);
    // A "Volumetrics" group with the volume and mass of each type of StratUnitData (those shown
    // in legends unless STRATMOD ALL_STRATA_TYPES); a voxel counts for a type when its value
    // and the type's G value agree at single precision.
    void Add_Strat_Solid_Volumetrics();
};

namespace Solid_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Solid_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
// Adds the 3D extras to the run's scene, saves it as the temporary scene and renders it as the
// next animation frame; the scene is released either way.
bool Finish_Animation_Frame(TMaster_Compiler& Run);
// The executor's solid display (Solid_To_Scene) and solid diagram steps.
void Install_Executor_Services(TExecutor_Services& Services);
}
