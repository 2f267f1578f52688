#pragma once
// The windows of the datasheet layer: installs the parallel loops' progress window, the
// declustering summary's window and the text editor behind Show_Text_File_Editor. Main thread,
// once at start-up, after the application object exists (the program's services install calls it).

void Install_Datasheet_UI();
