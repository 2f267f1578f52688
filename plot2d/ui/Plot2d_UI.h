#pragma once
// The windows of the 2D items: installs the items' option windows behind Edit_..._Options and
// the small dialogs they open (line style, pattern, symbol, raster symbol, unit, colour scheme)
// behind the item dialogs' hooks. Main thread, once at start-up (Install_Program_Windows).

void Install_Plot2d_UI();
