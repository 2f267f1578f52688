#pragma once
// The windows of the commands layer: installs the error window and the low-memory warning
// behind Show_Error_Window and Check_Low_Memory, the help menus behind the lower windows' help
// buttons (Help_Popup_Builder), the "Replace versus Append" window behind Load_Playlist and
// Launch_Command behind the menus' default action. Main thread, once at start-up (the
// program's services install calls it).

void Install_Commands_UI();
