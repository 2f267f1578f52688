#pragma once
// Working folders of our own under the user's temporary folder: created with a random name
// and mode 0700, so that no other user can predict, read or plant the files in them. The
// program's temporary files all live in one such folder, made once per run.

#include <string>

// A new folder "<temp>/<prefix>XXXXXX/" (with a trailing '/'); raises EOSError when it cannot be made.
std::string Make_Private_Temp_Folder(const std::string& prefix);
// Removes the folder and everything in it; never raises.
void Remove_Private_Temp_Folder(const std::string& folder);
// The program's own temporary folder (with a trailing '/'): made on first use and kept for the
// run; made again when it is gone, is no longer a folder of this user's alone, or the user's
// temporary folder changed. Thread-safe; raises EOSError when it cannot be made.
std::string Program_Temp_Folder();
