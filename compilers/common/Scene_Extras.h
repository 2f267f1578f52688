#pragma once
// The extras of a finished 3D scene, in their fixed order: strip logs, points, drape, faults,
// floating image, infrastructure, cage, legends, title and appended scene files. An extra runs
// when the command catalogue allows it for the command and its EXTRAS switch is on; an extra
// whose compiler is not built yet writes "Error: <extra> is not built yet." and makes
// Add_3D_Extras answer false, so the command fails. The legends and the title are drawn here;
// the other extras' compilers come from their families through Set_Scene_Extra. Main thread only.

#include <functional>

class TSuperGrid;
class Zb3D_Object;
struct TOutput_Services;

// The extras that a family draws.
enum class TScene_Extra { Strip_Logs, Points, Drape, Faults, Float_Image, Infrastructure, Cage, Files };

using TScene_Extra_Compiler = std::function<bool(Zb3D_Object& Scene, int Command, TSuperGrid* Grid)>;
// Installs (or with an empty function removes) an extra's compiler; returns the one replaced.
TScene_Extra_Compiler Set_Scene_Extra(TScene_Extra Extra, TScene_Extra_Compiler Compiler);

// The scene title of section 3D_TITLE (none for an empty CAPTION); always true.
bool Add_3D_Title(Zb3D_Object& Scene);

// False when a switched-on extra is not built, or when a program-wide abort is pending. The
// strip-log colour legend list is empty afterwards.
bool Add_3D_Extras(Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults);

// Puts Add_3D_Extras into the executor's output services.
void Install_Scene_Extras(TOutput_Services& Services);
