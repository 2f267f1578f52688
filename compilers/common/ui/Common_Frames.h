#pragma once
// The frames that the pages of several command families show: the colour scheme page
// (F_Palette), the map peripherals page (F_Peri2D), the map border page (F_Map_Border_Cartoon),
// the margins of vertical images (F_Margins), the 3D cage (F_Cage), the histogram, axis and slice
// pages, the project dimensions editor and the stratigraphy frames. Register_Common_Frames adds
// their classes to the frame-class table; Install_Common_UI makes the suppressible warning's form
// the warning's window. The start-up's compiler list calls both (shell/ui/Compiler_Windows.h).

void Register_Common_Frames();
void Install_Common_UI();
