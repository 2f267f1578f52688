/*
 * Holds the program-wide logger pointer with its console fallback, and sorts message lines by
 * their first word. The console logger passes abort requests to the global flag and keeps its
 * progress in memory.
 */
#include "settings/Logger.h"

#include "core/Cancellation.h"
#include "core/TextHelpers.h"

#include <cmath>
#include <cstdio>

namespace {

bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The trimmed line begins with the word (any case) and no letter follows it.
bool Begins_With_Word(const std::string& line, std::string_view word)
{
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    if (line.size() - i < word.size()) return false;
    if (!Same_Text(std::string_view(line).substr(i, word.size()), word)) return false;
    const std::size_t after = i + word.size();
    // "Warning: x" matches the word, "Warnings" does not.
    return after >= line.size() || !Is_Letter(line[after]);
}

} // namespace

bool TConsoleLogger::GetAborted() { return Global_Abort_Requested(); }

void TConsoleLogger::SetAborted(bool Value)
{
    // False is ignored: a request once made is not withdrawn here.
    if (Value) Request_Global_Abort();
}

void TConsoleLogger::Add(const std::string& Value)
{
    std::fprintf(stderr, "%s\n", Value.c_str());
}

void TConsoleLogger::Percent(double N, double Total)
{
    gaugeVisible_ = true;
    // Without a total the old progress stays, though the gauge already counts as visible.
    // Otherwise 1 of 3 gives 33, and 5 of 4 is held at 100.
    if (Total == 0) return;
    const double p = std::nearbyint(N * 100.0 / Total);
    progress_ = p < 0 ? 0 : p > 100 ? 100 : static_cast<int>(p);
}

ILogger& Console_Logger()
{
    // Built on the first call, so it exists in time for the initializer of Current_Logger below.
    static TConsoleLogger logger;
    return logger;
}

ILogger* Current_Logger = &Console_Logger();

void Set_Current_Logger(ILogger* logger) { Current_Logger = logger ? logger : &Console_Logger(); }

TMessageKind Classify_Message_Line(const std::string& line)
{
    if (Begins_With_Word(line, "WARNING")) return mkWarning;
    if (Begins_With_Word(line, "ERROR")) return mkError;
    return mkInformation;
}
