#pragma once
// Installs the windows of settings/ into the hooks that settings declares: the standby
// window's factory. The program's start-up calls it once, before any command runs.

void Install_Settings_UI_Hooks();
