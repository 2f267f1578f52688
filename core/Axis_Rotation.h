#pragma once
// Turning points about an axis in space (x east, y north, z up).

// Turns the point in place about the axis through the origin of that compass azimuth and plunge
// (degrees, plunge positive downward) by angle degrees, by the right-hand rule about the axis's
// direction. A horizontal axis at azimuth a + 90 and an angle of -d tilt a horizontal circle
// into the plane dipping d toward a. Never fails.
void Rotate_Point_About_Axis(double& x, double& y, double& z, double axis_azimuth, double axis_plunge, double angle);
