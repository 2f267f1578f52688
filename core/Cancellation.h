#pragma once
// The program-wide abort flag: Abort and Cancel buttons raise it, long computations poll it
// (from any thread), a command or playlist run starts by clearing it.

#include <string>

// Raises the flag and Global_Alert->Abort.
void Request_Global_Abort();
// True when the flag or Global_Alert->Abort is raised. Safe from any thread.
bool Global_Abort_Requested();
// On the main thread, processes pending events at most once per 50 ms; then the flag.
bool Poll_Global_Abort();
// Lowers the flag and Global_Alert->Abort.
void Clear_Global_Abort();
// After an abort request: shows text (unless empty) as information, then clears the request.
void Acknowledge_Global_Abort(const std::string& text);
