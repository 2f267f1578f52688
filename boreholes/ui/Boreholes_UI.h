#pragma once
// The windows of the boreholes layer: installs the fallback window of the borehole-overwrite
// question. Main thread, once at start-up (the program's windows install calls it).

void Install_Boreholes_UI();
