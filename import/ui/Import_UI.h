#pragma once
// The import's windows: installs the "Duplicate Borehole" dialog as the duplicate question of
// every import run, and the backup catalogue's windows as the open project's backup and restore
// questions. Main thread, once at start-up (the program's windows install calls it).

void Install_Import_UI();
