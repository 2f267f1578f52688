#pragma once
// The windows of the datasheet layer: installs the parallel loops' progress window, the
// declustering summary's window, the text editor behind Show_Text_File_Editor, and the
// clipboard, dialogs and cell editors of the sheet's editing commands. Main thread,
// once at start-up, after the application object exists (the program's services install calls it).

void Install_Datasheet_UI();
