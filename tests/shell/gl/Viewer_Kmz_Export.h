#pragma once
// The 3D viewer's KMZ export driven as the user drives it, kept in a unit of its own: the
// viewer's headers and the database's cannot share one.

#include <string>

// Opens the scene in a shown viewer, answers the export dialog with the KMZ's name and OK,
// and closes the viewer. The viewer's caption before and after the export come back.
bool Export_Scene_As_Kmz(const std::string& Scene, const std::string& Kmz, std::string& Caption_Before,
                         std::string& Caption_After);
