#pragma once
// Pictures of 3D scenes without showing the viewer: one persistent host window that the user
// never sees (kept between calls so that a sequence of frames loads its scene once) loads the
// scene, takes the SETUP_3D view settings, renders through the frame's export rendering and
// saves the picture as a PNG file or as the next animation frame.

#include "Zembra3D/Zb3DTypes.h"

#include <QSize>

#include <functional>
#include <string>

class Zb3D_Object;
class TZB3DMainFrm;

// The size in pixels of every picture rendered here (before trimming), whatever the screen.
inline const QSize Scene_Picture_Size{1920, 1080};

// False (after "Error: ..." in the message window) when the scene is missing or any stage fails.
bool Render_Scene_To_PNG(int Command, const std::string& Scene_File, bool As_Frame, const std::string& Png_File,
                         bool Close_After, bool Load, const Zb3D_Object* Scene, const TVector3* Focal_Point,
                         const std::function<void()>& Scene_Adjust);
// The persistent window, or null once it closed.
TZB3DMainFrm* Persistent_Viewer();
bool Persistent_Viewer_Exists();
// Closes and forgets the persistent window.
void Release_Persistent_Viewer();
// How many scenes the persistent window loaded since it was created (tests).
int Persistent_Viewer_Loads();

// The executor's PNG rendering entry of the output services.
void Register_Render_Scene_To_PNG();
