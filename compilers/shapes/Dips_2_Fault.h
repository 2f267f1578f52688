#pragma once
// Command 189 (section DIPS_FAULT_SOURCE): a fault surface from dip measurements along a fault
// trace. From each measurement the surface runs down the dip by the downdip distance and up it
// by the updip distance; the centre line, the downdip line and the updip line (the dip ribbon)
// give two strips of four-cornered panels, stored as one new 3D fault (SCRATCH properties) with
// all its triangles in one transaction. The measurements come from the datasheet (DIPS
// columns) or from the section's text or workbook source (DATA_SOURCE 1 or 2).

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class TFaults;
struct TParticles;

// One dip measurement: where, the dip direction (degrees), the inclination (down negative),
// the downdip and updip distances.
struct TDip_Measurement {
    xyz_type Location{0, 0, 0};
    double Azimuth = 0, Inclination = 0, Downdip = 0, Updip = 0;
};

// The dip ribbon: point i of each line from measurement i.
struct TDip_Ribbon {
    std::vector<xyz_type> Centre, Downdip, Updip;
};

// The mean direction of two azimuths on the circle (350 and 10 give 0); the first when they
// are opposite.
double Circular_Mean_Azimuth(double A, double B);

// Two measurements get their midpoint between them first; fewer than two fail with the error.
bool Make_Dip_Ribbon(std::vector<TDip_Measurement> Dips, TDip_Ribbon& Ribbon);
bool Fill_Dip_Ribbon(const std::vector<TDip_Measurement>& Dips, TDip_Ribbon& Ribbon);

class TDips_2_Fault_Compiler : public TDataGator {
public:
    TDips_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Datasheet);
    bool ProcessMe() override;

    // The external source's column of an input (ASCII_ + key, or EXCEL_EXTRA_COLUMN_ + index;
    // index + 4 by default), or -1 after the warning when it lies outside the sheet; Set_Units gives
    // it the project's output Z units.
    int Source_Column(TSuperGrid& Source, const std::string& Key, int Index, bool Warn, bool Set_Units) const;

private:
    TFaults& fFaults;
};
