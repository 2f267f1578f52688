#pragma once
// The Theis solution for a confined aquifer, in its anisotropic form: the well function and the
// drawdown at one point around one pumping well. Used by the drawdown surfaces and the
// single-well drawdown diagram.
//
// US units: lengths and coordinates in feet, rate in US gallons per minute, transmissivity in
// gallons per day per foot, duration in days, storativity without unit; drawdown in feet.
// Metric units: metres, litres per minute, square metres per day; drawdown in metres.

// W(u), the exponential integral E1(u): for u < 1 the fifth-degree polynomial of E1(u) + ln u,
// for u >= 1 the rational form of u e^u E1(u). For u > 11356 Overflow is set and 0 returned.
// u <= 0 has no value: Overflow is set as well.
double Theis_Well_Function(double u, bool& Overflow);

// The drawdown s (negative: the surface goes down) at (xp, yp) from the well at (xw, yw). A point
// at the well is taken at Near_Distance, split evenly over both axes. False (s = 0) when Tx Ty or
// t Tx Ty is within 1e-7 of zero, when the storativity is not above 0 (no drawdown is defined)
// or when u overflows. A saturated thickness b of 0 gives s = 0 and true.
bool Theis_Drawdown_Feet(double xp, double yp, double xw, double yw, double Near_Distance, double Q, double Tx,
                         double Ty, double S, double b, double t, double& s);
// The same from metric inputs, through the unit factors of gallons per day per foot and square
// metres per day; s in metres.
bool Theis_Drawdown_Metric(double xp, double yp, double xw, double yw, double Near_Distance, double Q, double Tx,
                           double Ty, double S, double b, double t, double& s);
