#pragma once
// Shared by the coordinate tests: the subsystem registered over a temporary share folder and
// the shipped tables, with every question of the dialog service answered (and recorded) so
// that no window waits for a user.

#include "settings/Logger.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/TempFolder.h"

#include <string>
#include <vector>

// The share folder of the test run (with a trailing '/').
const std::string& Test_Share_Folder();

// Collects the lines of the program-wide logger while it lives.
class TLine_Catcher : public TConsoleLogger {
public:
    TLine_Catcher() : previous_(Current_Logger) { Set_Current_Logger(this); }
    ~TLine_Catcher() override { Set_Current_Logger(previous_); }
    using ILogger::Add;
    void Add(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;

private:
    ILogger* previous_;
};
