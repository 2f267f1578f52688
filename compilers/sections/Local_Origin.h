#pragma once
// The origin of a local coordinate system from one calibration point known in local metres or
// feet (LOCAL_ORIGIN CALIBRATION_EASTING, CALIBRATION_NORTHING, CALIBRATION_UNITS 1 metres /
// 0 feet) and in longitude/latitude (CALIBRATION_LONGITUDE, CALIBRATION_LATITUDE): the point
// reached from the calibration point by travelling its distance from the local origin along the
// great circle whose initial bearing points from it back to the origin, on a sphere of 6378137 m.
// Command 457 opens the dialog that the windows library installs (Set_Local_Origin_Dialog);
// without it the command reports the dialog as not built and fails.

#include "core/TypeDefs.h"

#include <functional>

class TSuperGrid;

// Longitude X, latitude Y in degrees.
xy_type Local_Origin(double Easting, double Northing, bool Meters, const xy_type& Calibration_LonLat);

using TLocal_Origin_Dialog_Hook = std::function<bool(TSuperGrid* Datasheet)>;
// Installs the dialog; returns the one it replaces.
TLocal_Origin_Dialog_Hook Set_Local_Origin_Dialog(TLocal_Origin_Dialog_Hook Hook);
// The installed dialog on the datasheet; false after the not-built report without one.
bool Show_Local_Origin_Dialog(TSuperGrid* Datasheet);
