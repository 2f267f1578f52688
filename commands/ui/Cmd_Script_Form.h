#pragma once
// The "Command Script" window: a command script (".VnCmd") shown in a playlist page of its own
// in command-script mode, with the editing tools taken away, and run with that page's runner.
// Callers set FileName and Run before they show it; with Run the script runs each time the
// window is shown. Closing the window frees it and gives the main Playlist panel its caption
// back. Main thread only.

#include <QWidget>

#include <string>

class TOpenDialog;
class TPlaylist_Frame;
class TSuperGrid;

class TCmdScriptFrm : public QWidget {
public:
    // Main_Playlist: the main window's playlist page (its file name and panel caption), or null.
    TCmdScriptFrm(QWidget* Owner, TPlaylist_Frame* Main_Playlist, TSuperGrid* SuperGrid);
    ~TCmdScriptFrm() override;

    TPlaylist_Frame* Cmdlist = nullptr;
    std::string Playlist_fn;
    bool Run = false;
    std::string FileName;

    void Execute();
    void Update_Caption();
    void OpenMnuClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Load_File();
    TPlaylist_Frame* fMain = nullptr;
};

// Opens the window over the main window on File and runs it, shown modally.
void Run_Command_Script_Window(const std::string& File, TPlaylist_Frame* Main_Playlist, TSuperGrid* SuperGrid,
                               QWidget* Owner);
