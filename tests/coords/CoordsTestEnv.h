#pragma once
// Shared by the coordinate tests: the subsystem registered over a temporary share folder and
// the shipped tables, with every question of the dialog service answered (and recorded) so
// that no window waits for a user.

#include "tests/core/DialogRecorder.h"
#include "tests/core/TempFolder.h"

#include <string>

// The share folder of the test run (with a trailing '/').
const std::string& Test_Share_Folder();
