#pragma once
// Lower-hemisphere stereonet projection on a net of diameter 1000 centred at (500, 500), and the
// line a rake describes on a plane. Angles in radians; trends clockwise from north (+Y). Pure.

struct TStereo_Point {
    double X = 0;
    double Y = 0;
};

struct TStereo_Line {
    double Trend = 0;    // 0..2*pi
    double Distance = 0; // angle from the vertical, 0 at the centre, pi/2 on the perimeter
};

// Equal area (Schmidt): radius 500*sqrt(2)*sin(distance/2); equal angle (Wulff): 500*tan(distance/2).
TStereo_Point Stereo_Project(double trend, double distance, bool equal_area);

// strike, dip and rake in radians; the plane dips to strike + pi/2 (right-hand rule) and the rake
// is measured on the plane from the strike direction toward the dip.
TStereo_Line Rake_To_Line(double strike, double dip, double rake);
