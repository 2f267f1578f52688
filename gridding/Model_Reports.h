#pragma once
// The error and warning reports of the model files and checks: the progress window's modal
// messages (logged instead in batch mode) when the window exists, otherwise a prefixed line
// to the current logger (console programs, tests).

#include <string>

void Model_Error(const std::string& text);
void Model_Warning(const std::string& text);
// A line to the current logger (the progress window).
void Model_Say(const std::string& line);
// The progress gauge at n of total.
void Model_Percent(double n, double total);
