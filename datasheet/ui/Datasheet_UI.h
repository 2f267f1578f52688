#pragma once
// The windows of the datasheet layer: installs the parallel loops' progress window and the
// declustering summary's window. Main thread, once at start-up, after the application object
// exists (the program's services install calls it).

void Install_Datasheet_UI();
