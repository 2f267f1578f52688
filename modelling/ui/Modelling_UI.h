#pragma once
// The windows of the modelling layer: installs the "Grid Dimensions" dialog of the grid sizing
// and the harmonizing notice.
// Main thread, once at start-up (the program's windows install calls it).

void Install_Modelling_UI();
