#pragma once
// The windows of the platform layer: installs the Qt dialogs as the dialog service's windows
// and the rule that every window fits its screen (Window_Fit.h).
// Main thread, once at start-up (the program's services install calls it).

void Install_Platform_UI();
