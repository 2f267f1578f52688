#pragma once
// The windows of the modelling layer: installs the "Grid Dimensions" dialog of the grid sizing,
// the harmonizing notice, the "Solid Model Dimensions" dialog and the "Variogram Editor".
// Main thread, once at start-up (the program's windows install calls it).

void Install_Modelling_UI();
