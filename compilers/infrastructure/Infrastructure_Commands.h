#pragma once
// The infrastructure commands: 357 draws the file of 3D_INFRASTRUCTURE INPUT into a scene, 358
// the file of MAP_INFRASTRUCTURE INPUT into a map. Install_Extra_Compilers makes the same map
// drawing the "2D_INFRA_MAP" extra of every map and Add_3D_Infrastructure the "3D_INFRA" extra
// of every scene.

struct TFamily_Registrar;
class TCommand_Registry;
class Zb3D_Object;

namespace Infrastructure_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Infrastructure_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
}

// The items of 3D_INFRASTRUCTURE INPUT (labels with PLOT_LABELS) in the scene; true on success.
bool Add_3D_Infrastructure(Zb3D_Object& Scene);
