#pragma once
// The grid family's windows. Register_Grid_Frames adds the classes of its frames to the
// frame-class table: the gridding method and its kriging, directional and method sub-frames, the
// grid-file and export frames and the gridding preparation and dimension frames. Install_Grid_UI
// makes the contour intervals dialog and the fault-flag choice the windows of their questions.
// The start-up's compiler list calls both (shell/ui/Compiler_Windows.h).

void Register_Grid_Frames();
void Install_Grid_UI();
