#pragma once
// The elevation levels of elevation compositing: levels lie Step apart through Origin (the
// chosen elevation); the run of composites starts at the first level above the collar and ends
// at the level at or below the borehole's bottom. Step must be positive.

// The first level: above Collar when Collar lies above Origin, Origin itself when they are
// equal, else the lowest level not below Collar.
double Composite_Top_Level(double Origin, double Step, double Collar);
// The last level: the first level below Bottom when Bottom lies below Origin, else the
// highest level not above Bottom.
double Composite_Bottom_Level(double Origin, double Step, double Bottom);
