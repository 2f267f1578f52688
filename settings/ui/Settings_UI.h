#pragma once
// The windows of the settings layer: makes the program's icon module, and installs the results
// viewer behind Show_Html_Message, the main window's busy state behind Begin_Busy and
// End_Busy, the standby window behind the Standby_* procedures, and the normal close of the
// program behind Request_Program_Close (the main window's close, or every window's before the
// main window exists). Main thread, once at start-up (the program's services install calls it).

void Install_Settings_UI();
