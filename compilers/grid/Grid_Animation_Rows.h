#pragma once
// The animation rows of the grid family: the grid morph (300 maps, 900 scenes), the contour
// animation of dated points (162 maps, 902 scenes; section CONTOUR_ANIMATION, which may take
// its rows from a text file or worksheet), each followed by the video of its frames when it
// succeeded, and the internal frame commands that draw the morph's temporary grid as a grid
// map (899) or in a 3D scene (901). After a morph or an animation the frame and fixed-range
// flags are cleared, also when it raised; the contour animation puts the current folder back.

class TCommand_Registry;

void Add_Grid_Animation_Rows(TCommand_Registry& Registry);
