#pragma once
// The 3D viewer's OBJ, DXF and Collada exports driven as the user drives them, kept in a unit
// of its own: the viewer's headers and the database's cannot share one.

#include <string>

// Opens the scene in a shown viewer and exports it: the OBJ through its command's pages
// answered with Obj_Zip and zipping on, the DXF through its dialog with Dxf (one layer per
// item, entity colours, not opened), the first item as Collada with Dae. False when the viewer
// does not open.
bool Export_Scene_Geometry(const std::string& Scene, const std::string& Obj_Zip, const std::string& Dxf,
                           const std::string& Dae);
