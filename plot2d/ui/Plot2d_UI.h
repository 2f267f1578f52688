#pragma once
// The windows of the 2D items: installs the items' option windows behind Edit_..._Options and
// the small dialogs they open (line style, pattern, symbol, raster symbol, unit, colour scheme)
// behind the item dialogs' hooks, and the 2D viewer window. Main thread, once at start-up (Install_Program_Windows).

void Install_Plot2d_UI();
// The 2D viewer behind the diagrams' Close (Set_Show_2D_Viewer), the executor's 2D display
// (Output_Services), the stop of drawing before an output page closes (Set_2D_Viewer_Lock) and the
// launcher's new empty viewer (599). The executor's services are replaced as a whole by Install_Program_Services,
// so this runs after it.
void Install_2D_Viewer();
