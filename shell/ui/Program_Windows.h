#pragma once
// The windows of the program: each ui library installs its windows behind the questions of its
// models (the dialog service's real dialogs, the message and busy windows, the coordinate,
// project and datasheet windows, the borehole questions' fallback window, the 2D items' option
// windows, the error and low-memory windows), and registers the option-frame classes of each frame
// family (Register_..._Frames: frames are windows). The start-up calls it after
// Install_Program_Services, once a QApplication exists; where no window can be shown the
// questions are answered as in batch mode.

void Install_Program_Windows();
