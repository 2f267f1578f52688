#pragma once
// The fences family's windows: Register_Fences_Frames adds the class of the fence location page
// (F_Fence_Location) to the frame-class table. The start-up's compiler list calls it
// (shell/ui/Compiler_Windows.h).

void Register_Fences_Frames();
