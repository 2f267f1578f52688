#pragma once
// The windows of the modelling layer: installs the "Grid Dimensions" dialog of the grid sizing
// the harmonizing notice and the "Solid Model Dimensions" dialog.
// Main thread, once at start-up (the program's windows install calls it).

void Install_Modelling_UI();
