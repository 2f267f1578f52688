#pragma once
// The windows of the 2D items: installs the items' option windows behind Edit_..._Options. Main
// thread, once at start-up (the program's services install calls it).

void Install_Plot2d_UI();
