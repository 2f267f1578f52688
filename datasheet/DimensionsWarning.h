#pragma once
// The question shown before modelling when every control point lies outside the project area.

// True when the caller may continue. Asks only while SYS "NO_POINTS_IN_PROJECT_WINDOW_WARNING"
// is on; ticking "Do not show this warning in the future.*" switches it off for later runs.
bool Confirm_No_Points_In_Area();
