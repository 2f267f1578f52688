#pragma once
// The option frames of maps next to the grid: the colour scheme page (F_Palette) and the pages
// built with it. Register_Map_Frames adds their classes to the frame-class table; the
// compilers' frame registration calls it.

void Register_Map_Frames();
