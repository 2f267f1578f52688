#pragma once
// The import's windows: installs the "Duplicate Borehole" dialog as the duplicate question of
// every import run. Main thread, once at start-up (the program's windows install calls it).

void Install_Import_UI();
