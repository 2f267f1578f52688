#pragma once
// The fault-properties dialogs of new faults drawn in a 2D diagram (command 954 the 2D, 962 the
// 3D fault), asked through the dialog service on the settings section "SCRATCH": the fault's
// name (SCRATCH FAULT_NAME) and, for a 3D fault, its vertical extent (FAULTS MIN and MAX).
// Answered by the scripted answers in tests; in batch mode the dialog service cancels them.

// True when the user accepted; the settings then hold the answers. Other commands refuse.
bool Run_Fault_Properties_Dialog(int Command);
