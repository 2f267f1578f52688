#pragma once
// The windows of the commands layer: installs the error window and the low-memory warning
// behind Show_Error_Window and Check_Low_Memory, the help menus behind the lower windows' help
// buttons (Help_Popup_Builder), Launch_Command behind the menus' default action, the launcher
// window behind Launch_Services().Open_Launcher, the hidden options window behind
// Capture_Command_Script, the stand-by gauge step of the option frames and the "Replace versus
// Append" window behind Load_Playlist. Main thread, once at start-up (the program's services
// install calls it).

void Install_Commands_UI();

class TPlaylist_Frame;

// The main window's Playlist page behind Launch_Services().Main_Playlist: command 199 and the
// launcher's Playlist button add their items to it. Null empties the hook; once the page is gone
// the hook answers null. Either way they report that the Playlist page is not built yet.
void Install_Main_Playlist_Page(TPlaylist_Frame* Page);
