#pragma once
// The windows of the database layer: installs the new-project wizard's window, the window of
// the settings-file choice, and the windows of the Location fields (optional fields, new field,
// field template). Main thread, once at start-up (the program's services install calls
// it).

void Install_Database_UI();
