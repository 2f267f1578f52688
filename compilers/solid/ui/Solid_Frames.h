#pragma once
// The solid family's windows. Register_Solid_Frames adds the classes of the solid algorithm and
// solid options frames to the frame-class table; Install_Solid_UI makes the slice pick form the
// window of the slice pick. The start-up's compiler list calls both (shell/ui/Compiler_Windows.h).

void Register_Solid_Frames();
void Install_Solid_UI();
