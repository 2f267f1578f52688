#pragma once
// The windows of the settings layer: installs the results viewer behind Show_Html_Message and
// the main window's busy state behind Begin_Busy and End_Busy. Main thread, once at start-up
// (the program's services install calls it).

void Install_Settings_UI();
