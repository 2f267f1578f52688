#pragma once
// The fault-flag choice of the grid fault flag command (249): a group box "Flag_Panel" on
// AParent with the radio buttons "Enabled_Faults" (true) and "Disabled_Faults" (false), bound
// by AOwner's settings binder to GRID_FAULT_FLAG FAULT_FLAG. Install_Grid_UI installs it as the
// file frames' grid fault flag choice.

class QWidget;
class TBase_Frame;

void AddGridFaultFlag(QWidget* AParent, TBase_Frame& AOwner);
