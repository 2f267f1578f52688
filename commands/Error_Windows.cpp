#include "commands/Error_Windows.h"

#include "core/Alerter.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "settings/Program_Close.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

TError_Window_Hook& Error_Window()
{
    static TError_Window_Hook hook;
    return hook;
}

TMemory_Warning_Hook& Memory_Warning()
{
    static TMemory_Warning_Hook hook;
    return hook;
}

// Letters beyond ASCII count by their lead byte.
bool Letter_Or_Digit(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || u >= 0xC0;
}

}  // namespace

std::string Error_Window_Description(const std::string& Text)
{
    std::size_t start = 0;
    if (Find_Text(Text.substr(0, 6), "error") != std::string::npos) {
        start = Text.size();
        for (std::size_t i = 6; i < Text.size(); ++i)
            if (Letter_Or_Digit(Text[i])) {
                start = i;
                break;
            }
    }
    // At most the limit in characters: the cut falls before the lead byte of the next one.
    std::size_t end = start, count = 0;
    for (; end < Text.size(); ++end)
        if ((static_cast<unsigned char>(Text[end]) & 0xC0) != 0x80 && count++ == Error_Description_Limit) break;
    return Text.substr(start, end - start);
}

TError_Window_Hook Set_Error_Window_Hook(TError_Window_Hook hook)
{
    return std::exchange(Error_Window(), std::move(hook));
}

TError_Choice Show_Error_Window(const std::string& Text)
{
    if (!Error_Window()) return TError_Choice::Continue;
    const TError_Choice choice = Error_Window()(Error_Window_Description(Text), DNA && DNA->Batch_Mode());
    if (choice != TError_Choice::Continue) {
        Request_Global_Abort();
        Global_Alert->Announce("CANCEL");
    }
    if (choice == TError_Choice::Close_Program) Request_Program_Close();
    return choice;
}

void Set_Disable_Error_Interruptions(bool Disabled) { Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", !Disabled); }

std::string Low_Memory_Warning_Text(int Cutoff)
{
    return "AVAILABLE MEMORY IS LESS THAN THE USER DEFINED CUTOFF OF " + std::to_string(Cutoff) + "%.";
}

bool Low_Memory_Warning_Due(int Available_Percent, int& Cutoff)
{
    Cutoff = 0;
    if (!Read_Opt_Bool("SYS", "WARN_ON_LOW_MEMORY", false)) return false;
    Cutoff = Read_Opt_Int("SYS", "MEMORY_WARNING_CUTOFF_LEVEL", 0);
    return Available_Percent <= Cutoff;
}

TMemory_Warning_Hook Set_Memory_Warning_Hook(TMemory_Warning_Hook hook)
{
    return std::exchange(Memory_Warning(), std::move(hook));
}

bool Check_Low_Memory(int Available_Percent)
{
    // The warning's own event loop brings more status updates: one warning at a time.
    static bool showing = false;
    int cutoff = 0;
    if (showing || !Low_Memory_Warning_Due(Available_Percent, cutoff) || !Memory_Warning()) return true;
    bool no_show = false;
    showing = true;
    bool go_on = true;
    try {
        go_on = Memory_Warning()(cutoff, no_show);
    } catch (...) {
        showing = false;
        throw;
    }
    showing = false;
    if (no_show) Write_Opt_Bool(nullptr, "SYS", "WARN_ON_LOW_MEMORY", false);
    return go_on;
}

int Available_Memory_Percent(const std::string& Meminfo)
{
    std::istringstream in(Meminfo);
    std::string key, unit;
    long long value = 0, total = -1, available = -1;
    while (in >> key >> value) {
        std::getline(in, unit);
        if (key == "MemTotal:") total = value;
        else if (key == "MemAvailable:") available = value;
    }
    if (total <= 0 || available < 0 || available > total) return -1;
    return static_cast<int>((available * 100) / total);
}

int System_Available_Memory_Percent()
{
    std::ifstream in("/proc/meminfo");
    if (!in) return -1;
    std::ostringstream text;
    text << in.rdbuf();
    return Available_Memory_Percent(text.str());
}
