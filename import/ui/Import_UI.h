#pragma once
// The import's windows: installs the "Duplicate Borehole" dialog as the duplicate question of
// every import run, the import wizard of template imports (also the playlist page's editor of
// their items), and the backup catalogue's windows as the open project's backup and restore
// questions. Main thread, once at start-up (the program's windows install calls it).

void Install_Import_UI();
