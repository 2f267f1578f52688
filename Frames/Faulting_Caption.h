#pragma once
// The caption of the faulting tab of a command's options window: "Faulting (On)" when the
// command uses faults in any of the ways it offers and that use is switched on, else
// "Faulting (Off)". Reads the switches (read-or-create, default false). Main thread only.

#include <string>

std::string Faulting_Caption(int Command);
