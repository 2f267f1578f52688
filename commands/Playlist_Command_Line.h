#pragma once
// The playlist of the command line ("Vantrel20 /Playlist FILE [/KeepOpen]"): batch mode and
// playlist mode on, the file loaded without asking, all its items run unattended. The exit
// status says whether every checked item worked, so that scheduled runs can tell failures.

#include <functional>
#include <string>

class TPlaylist_Runner;

// Runs Body with the warnings and errors it logs echoed to standard error, as a command-line
// run's are ("Vantrel20: " + the line): for the steps before the run, such as opening the
// playlist's project folder.
void With_Batch_Echo(const std::function<void()>& Body);

// Runs File on Runner's list (a list and runner of its own when Runner is null). Answers 0
// when every checked item succeeded; 1 when an item failed, the error behaviour stopped the run,
// the file does not exist, the playlist's folder is not the open project folder (it could not be
// opened: nothing runs), or the run raised ("Error: Command-line Playlist raised ..." in the
// history). The caller ends the program with it unless "/KeepOpen" was given.
int Run_Command_Line_Playlist(const std::string& File, TPlaylist_Runner* Runner = nullptr);
