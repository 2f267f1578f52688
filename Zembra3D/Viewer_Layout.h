#pragma once
// The viewer's stored layout, ZB3D SCENE_RIGHT and OPENGL_WIDTH: with the tree on the right
// the stored width is the panel's own, with the tree on the left it is the frame's width less
// the panel's (the tree's share). A stored width that would leave the panel or the tree no room
// (a fresh store holds 0) is not applied, so the design split stays.

// The panel width the keys give in a frame of that width; -1 keeps the split as it is.
int Layout_Panel_Width(bool Tree_Right, int Stored_Width, int Frame_Width);
// The OPENGL_WIDTH value of the present layout.
int Layout_Stored_Width(bool Tree_Right, int Panel_Width, int Frame_Width);
