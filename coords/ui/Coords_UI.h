#pragma once
// The windows of the coordinate services: installs the missing-coordinates warning behind
// Confirm_Missing_Coordinates. Main thread, once at start-up (the program's services install
// calls it).

void Install_Coords_UI();
