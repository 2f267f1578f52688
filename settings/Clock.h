#pragma once
// The current local date and time as a day number (days since 1899-12-30, the fraction being
// the time of day, milliseconds included). Logs and date defaults read it; tests replace it.

#include "core/Conversions.h"

#include <functional>

TDateTime Now_DateTime();
// The date part of Now_DateTime.
TDateTime Today_Date();
// Installs a clock and returns the one it replaces; an empty function means the system clock.
std::function<TDateTime()> Set_Clock(std::function<TDateTime()> clock);
