#include "settings/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace {

std::function<TDateTime()>& Clock()
{
    static std::function<TDateTime()> clock;
    return clock;
}

TDateTime System_Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    return Encode_Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           Encode_Time(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

} // namespace

TDateTime Now_DateTime() { return Clock() ? Clock()() : System_Now(); }

TDateTime Today_Date() { return std::floor(Now_DateTime()); }

std::function<TDateTime()> Set_Clock(std::function<TDateTime()> clock) { return std::exchange(Clock(), std::move(clock)); }
