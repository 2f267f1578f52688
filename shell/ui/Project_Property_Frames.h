#pragma once
// The main window's project property pages: the start step Project_Property_Frames puts the
// project-dimensions frame, bound to the open project, on the "Dimensions" page (the
// output-dimensions window goes behind its hooks) and the coordinates, units and image frames
// on the "Coordinates", "Units" and "Image" pages, their name panels hidden. Also registers
// the shell's frame classes.

class TVN;

void Install_Project_Property_Frames();
// The coordinates and units frames read the open project again (after the project database
// opened); nothing for a page without its frame.
void Refresh_Project_Property_Frames(TVN& Main);
// The coordinates and units frames store their controls (before the project database closes).
void Save_Project_Property_Frames(TVN& Main);
// The dimensions frame reloads its controls from the open project.
void Reload_Project_Dimensions_Frame(TVN& Main);
