#pragma once
// The install routine of the 3D scene's windows, called by the program's window install after
// the frame families have registered: the item dialogs' colour-scheme hook becomes the item
// options window on the colour-scheme page once that page's frame class is registered (until
// then the hook keeps the editor it has); the executor's 3D display step gets the viewer window;
// grid items show their statistics in the model report window.

#include <functional>
#include <string>

class Zb3D_Object;

void Install_Zembra3D_UI();
// The viewer's dialogs that the scene tree opens by name (the compass labels of "Labels").
void Register_Viewer_Dialogs();

// The scene file in a new, shown 3D viewer window; false (after the message) when it does not load.
bool Open_3D_Viewer_File(const std::string& File);

// The command-side cage builder behind the viewer's "add cage" entry (the compilers sit above
// the viewer, so the program hands it in).
void Set_3D_Cage_Builder(std::function<bool(Zb3D_Object& Scene)> Builder);
// The same for the viewer's "add strip logs" entry.
void Set_3D_Striplog_Builder(std::function<bool(Zb3D_Object& Scene)> Builder);
// The same for the viewer's "add draped image" entry.
void Set_3D_Drape_Builder(std::function<bool(Zb3D_Object& Scene)> Builder);
