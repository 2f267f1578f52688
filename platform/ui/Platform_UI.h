#pragma once
// The windows of the platform layer: installs the Qt dialogs as the dialog service's windows.
// Main thread, once at start-up (the program's services install calls it).

void Install_Platform_UI();
