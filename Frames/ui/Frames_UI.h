#pragma once
// The windows of the option-frame framework: installs the dialogs that the setting binders
// open and that exist so far into their hooks (Frames/Menu_Dialogs.h). Main thread, once at
// start-up, after the windows of the layers below.

void Install_Frames_UI();
