#include "compilers/sections/Local_Origin.h"

#include "commands/Output_Services.h"
#include "core/Geometry.h"

#include <cmath>
#include <utility>

namespace {
TLocal_Origin_Dialog_Hook& Hook()
{
    static TLocal_Origin_Dialog_Hook h;
    return h;
}
}  // namespace

xy_type Local_Origin(double Easting, double Northing, bool Meters, const xy_type& Calibration_LonLat)
{
    const double f = Meters ? 1.0 : 0.3048;
    const double e = Easting * f, n = Northing * f;
    const double azimuth = XY_Azimuth(xy_type{e, n}, xy_type{0, 0});
    const double d = std::hypot(e, n);
    xy_type origin{};
    Great_Circle_Destination_XY(Calibration_LonLat, azimuth, d, origin);
    return origin;
}

TLocal_Origin_Dialog_Hook Set_Local_Origin_Dialog(TLocal_Origin_Dialog_Hook H) { return std::exchange(Hook(), std::move(H)); }

bool Show_Local_Origin_Dialog(TSuperGrid* Datasheet)
{
    if (!Hook()) return Report_Not_Built("The local origin dialog");
    return Hook()(Datasheet);
}
