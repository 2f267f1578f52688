#pragma once
// The borehole list moved to the enabled borehole nearest to a point given in the project's
// output coordinate system; it stays where it is when no enabled borehole exists.

class Tdmf;

// The borehole's id, or -1 when none qualifies.
int Locate_Closest_Borehole(Tdmf& Dm, double X, double Y);
