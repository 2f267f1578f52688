#pragma once
// The windows of custom coordinate systems that the chooser frame's "Other" menu opens: the
// search of projected systems in PROJ's database, the projection definition dialog and the
// import of a definition from a projection file. They are registered by the windows library's
// install; a window not registered reports "The <window> is not built yet." as an error and
// the definition stays as it was. Main thread only.

#include <functional>
#include <string>

class QWidget;

struct TCrs_Windows {
    // The authority and code of the chosen system ("EPSG:32613"), empty when cancelled.
    std::function<std::string(QWidget* Owner)> Search_Projected_Crs;
    // The projection dialog on Projection; true on OK with the edited definition.
    std::function<bool(std::string& Projection)> Edit_Projection;
    // A definition read from a file the user picks; false when cancelled.
    std::function<bool(std::string& ProjStr)> Import_Projection;
};

// Installs the windows and returns the ones they replace.
TCrs_Windows Register_Crs_Windows(TCrs_Windows Windows);

std::string Search_Projected_Crs(QWidget* Owner);
bool Edit_Projection(std::string& Projection);
bool Import_Projection(std::string& ProjStr);
