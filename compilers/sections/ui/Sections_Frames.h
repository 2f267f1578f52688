#pragma once
// The sections family's windows. Register_Sections_Frames adds the classes of the location pages
// of cross-sections, projected sections and profiles to the frame-class table; Install_Sections_UI
// makes the local-origin dialog and the contact picker the windows of their commands. The
// start-up's compiler list calls both (shell/ui/Compiler_Windows.h).

void Register_Sections_Frames();
void Install_Sections_UI();
