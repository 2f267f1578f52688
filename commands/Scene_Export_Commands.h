#pragma once
// The commands that turn a saved 3D scene into pictures: the scene file of ZB3DTOPNG
// INPUT_FILE is rendered off screen into a temporary PNG, which is copied to OUTPUT_PNG
// (atomically, so a failed run leaves an older picture as it was) and/or converted to the PDF
// OUTPUT_PDF. Options: SAVE_PNG, SAVE_PDF, OUTPUT_PNG, OUTPUT_PDF, DISPLAY_PNG, DISPLAY_PDF.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Scene_Export_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Scene_Export_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
// The run of the scene-to-picture command; true when every chosen output was written.
bool Scene_To_Pictures(int Command);
}
