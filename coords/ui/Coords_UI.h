#pragma once
// The windows of the coordinate services: installs the missing-coordinates warning behind
// Confirm_Missing_Coordinates, and the projected-CRS search, the projection dialog and the init
// file editor behind Coord_Windows (coords/CoordWindows.h). Main thread, once at start-up (the
// program's services install calls it).

void Install_Coords_UI();
