#pragma once
// The windows of the settings layer: installs the results viewer behind Show_Html_Message, the
// main window's busy state behind Begin_Busy and End_Busy, and the standby window behind the
// Standby_* procedures. Main thread, once at start-up
// (the program's services install calls it).

void Install_Settings_UI();
