#pragma once
// The 3D content commands: row 540 writes the datasheet's points (POINTS_3D) into the command's
// scene; rows 178, 585 and 1014 hang images as ribbons along polylines (IMAGES_TO_POLYLINES, 585
// and 1014 also from an external data source).
// Rows 606, 824 and 826 stand section diagrams, images and panel points upright in the scene;
// Install_Output_Services adds the section-diagram conversion the executor's 2D-to-3D uses.
// Install_Extra_Compilers makes the points and the cage the "3D_POINTS" and "3D_CAGE" extras of
// every scene.

struct TFamily_Registrar;
class TCommand_Registry;
struct TOutput_Services;

namespace Scene_Content_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Scene_Content_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Output_Services(TOutput_Services& Services);
void Install_Extra_Compilers();
}
