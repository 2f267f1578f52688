#pragma once
// What the parallel loops' progress window (datasheet/ui/QuantaBar.h) shares with the models:
// the spectrum of its bar, which the maps colour by too, the program's worker pool from the
// settings, and the elapsed-time lines of runs that stay on one thread.

// Colour of a 1280-step spectrum (magenta, blue, cyan, green, yellow, red) for a value within
// minimum .. minimum + range, reversed on request; 0x00BBGGRR.
unsigned Spectrum_Color(double value, double minimum, double range, bool reversed);

// The program's worker pool from SYS NUMBER_PROCESSORS (0 or less: every logical processor).
bool Configure_Thread_Pool();

// Elapsed-time lines for runs that stay on one thread.
void Begin_Sequential();
void End_Sequential();
