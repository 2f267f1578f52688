#pragma once
// Registers the frame classes of the input pages: the "Data Source" page (F_Universal_Input)
// the XY and XYZ coordinate and column pages, the single-file pages, the table
// import page and the hydrochemistry column selector.
// Called once by the program's window install; tests call it too.

void Register_Input_Frames();
