#pragma once
// The solid modeller's clock for its elapsed-time lines: milliseconds of the tick source,
// wrapping at 32 bits. The program installs the steady clock; tests install their own and get
// the one replaced back; without one the steady clock is read.

#include <cstdint>
#include <functional>

std::uint32_t Modeler_Tick_Count();
std::uint32_t Steady_Milliseconds();
std::function<std::uint32_t()> Set_Modeler_Tick_Source(std::function<std::uint32_t()> source);
