#pragma once
// The main window's project property pages: the start step Project_Property_Frames puts the
// project-dimensions frame, bound to the open project, on the "Dimensions" page; the
// output-dimensions window goes behind its hooks. The coordinates, units and image pages come
// with their own units.

void Install_Project_Property_Frames();
