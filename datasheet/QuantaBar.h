#pragma once
// What the parallel loops' progress window (datasheet/ui/QuantaBar.h) shares with the models:
// the program's worker pool from the settings, and the elapsed-time lines of runs that stay on
// one thread. Its bar is coloured by Spectrum_Color (settings/Color_Helpers.h).

// The program's worker pool from SYS NUMBER_PROCESSORS (0 or less: every logical processor).
bool Configure_Thread_Pool();

// Elapsed-time lines for runs that stay on one thread.
void Begin_Sequential();
void End_Sequential();
