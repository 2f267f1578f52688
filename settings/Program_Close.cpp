/*
 * Holds one process-wide callback, created empty on first use; installing another hands back the
 * previous one for later restoring.
 */
#include "settings/Program_Close.h"

#include <utility>

namespace {

TProgram_Close_Hook& Hook()
{
    static TProgram_Close_Hook hook;
    return hook;
}

}  // namespace

TProgram_Close_Hook Set_Program_Close_Hook(TProgram_Close_Hook hook) { return std::exchange(Hook(), std::move(hook)); }

bool Request_Program_Close()
{
    if (!Hook()) return false;
    Hook()();
    return true;
}
