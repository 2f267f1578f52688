#pragma once
// The extras of a finished 3D scene, in their fixed order: strip logs, points, drape, faults,
// floating image, infrastructure, cage, legends, title and appended scene files. An extra runs
// when the command catalogue allows it for the command and its EXTRAS switch is on; an extra
// whose compiler is not built yet writes "Error: <extra> is not built yet." and makes
// Add_3D_Extras answer false, so the command fails. Main thread only.

class TSuperGrid;
class Zb3D_Object;
struct TOutput_Services;

// False when a switched-on extra is not built, or when a program-wide abort is pending.
bool Add_3D_Extras(Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults);

// Puts Add_3D_Extras into the executor's output services.
void Install_Scene_Extras(TOutput_Services& Services);
