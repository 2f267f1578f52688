#pragma once
// The "Stand-by ..." note of the playlist's item editor while it loads and saves an item: the
// program's standby (settings/Standby.h) captioned with what is going on, its gauge advanced
// one step a recorded line (and one a page as the option frames are built). Main thread only.

#include <string>

// Shows the standby (once) and sets its caption to Text.
void Standby_Note_Show(const std::string& Text);
// Advances the gauge by one when the standby exists.
void Standby_Note_Step();
void Standby_Note_Close();
