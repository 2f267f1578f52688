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

unsigned Spectrum_Color(double value, double minimum, double range, bool reversed)
{
    double t = range > 0 ? (value - minimum) / range : 0;
    t = std::clamp(t, 0.0, 1.0);
    if (reversed) t = 1 - t;
    const int step = static_cast<int>(std::lround(t * 1279));
    const int seg = std::min(step / 256, 4), k = step - seg * 256;
    int r = 0, g = 0, b = 0;
    switch (seg) {
    case 0: r = 255 - k; b = 255; break;         // magenta to blue
    case 1: g = k; b = 255; break;               // blue to cyan
    case 2: g = 255; b = 255 - k; break;         // cyan to green
    case 3: r = k; g = 255; break;               // green to yellow
    default: r = 255; g = 255 - std::min(k, 255); break;  // yellow to red
    }
    return static_cast<unsigned>(r) | (static_cast<unsigned>(g) << 8) | (static_cast<unsigned>(b) << 16);
}

bool Configure_Thread_Pool() { return Configure_Thread_Pool(Read_Opt_Int("SYS", "NUMBER_PROCESSORS", 0)); }

void Begin_Sequential()
{
    sequential_start = std::chrono::steady_clock::now();
    sequential_running = true;
    Current_Logger->Add("Activating sequential process.");
}

void End_Sequential()
{
    if (!sequential_running) return;
    sequential_running = false;
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - sequential_start).count() / 60.0;
    Current_Logger->Add("Sequential processing completed.  Elapsed Time = " + Minutes_Text(minutes) + " Minutes");
}
