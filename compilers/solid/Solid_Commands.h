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

class TCommand_Registry;
struct TExecutor_Services;
class TSolid;
class TSuperGrid;
class Zb3D_Object;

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
    // OUTPUT_3D_GROUP. The surface displays of 81, 363, 442 and 757 are not built yet.
    bool Process(std::uint32_t Command);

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
void Register_Commands(TCommand_Registry& Registry);
// The executor's solid display (Solid_To_Scene) and solid diagram steps.
void Install_Executor_Services(TExecutor_Services& Services);
}
