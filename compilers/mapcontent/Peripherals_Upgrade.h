#pragma once
// The upgrade of peripherals settings written before the percent layout: when the project's
// section PERI2D still holds NORTH_ARROW, the old keys of PERI2D and PERI2D_LOCMAP move to their
// new names, every item gets its default percent position and the settings file is written.
// Outside batch mode, a project without PERI2D NORTH is told once that it may need its
// peripherals re-adjusted; in batch mode the upgrade is silent. Works on the project's settings
// file itself, so no script lines are recorded. Main thread only.

#include <string>

// Installed as the peripherals version check of the 2D extras.
void Upgrade_Peripherals_Settings();
void Upgrade_Peripherals_Section(const std::string& Section);
// Moves a key's text to its new place (deleting the old key); nothing when it does not exist.
void Rename_Settings_Key(const std::string& Old_Section, const std::string& Old_Key, const std::string& New_Section,
                         const std::string& New_Key);
