#pragma once
// The Borehole Manager's windows: installs its list services, its composite and data pages, the
// Location page, the borehole, selection and check commands, the table and type-table editors
// and the new-table dialog of the tab manager. Main thread, once at start-up (the program's
// windows install calls it).

void Install_Manager_UI();
