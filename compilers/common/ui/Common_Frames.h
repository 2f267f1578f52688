#pragma once
// The option frames of maps next to the grid: the colour scheme page (F_Palette), the map
// peripherals page (F_Peri2D), the map border page (F_Map_Border_Cartoon) and the margins of
// vertical images (F_Margins). Register_Map_Frames adds their classes to the frame-class table;
// the compilers' frame registration calls it.

void Register_Map_Frames();
