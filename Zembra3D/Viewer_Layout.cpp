/*
 * Converts between the stored width and the panel width; with the tree on the left, 300 stored in
 * a 1000-wide frame gives 700.
 */
#include "Zembra3D/Viewer_Layout.h"

int Layout_Panel_Width(bool Tree_Right, int Stored_Width, int Frame_Width)
{
    const int w = Tree_Right ? Stored_Width : Frame_Width - Stored_Width;
    return w > 0 && w < Frame_Width ? w : -1;
}

int Layout_Stored_Width(bool Tree_Right, int Panel_Width, int Frame_Width)
{
    return Tree_Right ? Panel_Width : Frame_Width - Panel_Width;
}
