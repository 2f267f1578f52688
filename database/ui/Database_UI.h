#pragma once
// The windows of the database layer: installs the new-project wizard's window and the window of
// the settings-file choice. Main thread, once at start-up (the program's services install calls
// it).

void Install_Database_UI();
