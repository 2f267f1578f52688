#pragma once
// Captions written for buttons and menus, where "&" marks the accelerator and "&&" stands for
// one "&", read by widgets that show text as it stands (labels, owner-drawn tabs, logs).

#include <string>

// The caption as it reads on the screen: an accelerator's "&" dropped, "&&" one "&" ("&Yes" ->
// "Yes", "Range && Township" -> "Range & Township"). Never raises.
std::string Strip_Accelerators(const std::string& Caption);
