/*
 * Sizes the worker pool from the settings and logs how long a single-threaded run took. The start
 * time is file-wide state, so one run is timed at once and a second begin restarts the clock.
 */
#include "datasheet/QuantaBar.h"

#include "core/Conversions.h"
#include "core/VN_MultiThread.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

std::chrono::steady_clock::time_point sequential_start;
bool sequential_running = false;

std::string Minutes_Text(double minutes) { return Float_To_Fixed_Text(minutes, 2, User_Format); }

}  // namespace

bool Configure_Thread_Pool() { return Configure_Thread_Pool(Read_Opt_Int("SYS", "NUMBER_PROCESSORS", 0)); }

void Begin_Sequential()
{
    sequential_start = std::chrono::steady_clock::now();
    sequential_running = true;
    Current_Logger->Add("Activating sequential process.");
}

void End_Sequential()
{
    // An end without a begin logs nothing.
    if (!sequential_running) return;
    sequential_running = false;
    // A steady clock ignores changes of the system time; 90 seconds become 1.5.
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - sequential_start).count() / 60.0;
    Current_Logger->Add("Sequential processing completed.  Elapsed Time = " + Minutes_Text(minutes) + " Minutes");
}
