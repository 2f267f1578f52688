#include "compilers/googleearth/GE_Tours.h"

#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"

namespace {

double Or_Zero(const TGatorReal* d) { return d && d->Found ? d->Value : 0; }

// The list form of a file source gives the column of each role; otherwise the section's key.
int Role_Column(const TKML_Writer& w, std::size_t role, const char* section, const char* key)
{
    if (w.External_Line_Columns.empty()) return Read_Opt_Int(section, key, 0);
    return role < w.External_Line_Columns.size() ? w.External_Line_Columns[role] : -1;
}

// A full turn of 37 steps, starting and ending south of the centre.
constexpr double Turn_Start = 180;
constexpr int Turn_Steps = 37;

}  // namespace

void Tour_Orbit(TKML_Writer& w, double cx, double cy, double radius, double first_bearing, int steps,
                double first_duration, double step_duration, int altitude_mode, double altitude, double tilt)
{
    for (int k = 0; k < steps; ++k) {
        double x = 0, y = 0;
        Great_Circle_Destination(cx, cy, first_bearing + 10.0 * k, radius, x, y);
        w.FlyTo(k == 0 ? first_duration : step_duration, k != 0, x, y, altitude_mode, altitude,
                Great_Circle_Bearing(x, y, cx, cy), tilt);
    }
}

// ---------------------------------------------------------------- 384

void TGE_Fly1::Initialize()
{
    const char* S = "GE_FLYOVER1";
    DefCol(Command, Role_Column(*this, 3, S, "COMMAND_COLUMN"), true);
    DefCol(XY, Role_Column(*this, 0, S, "X_COLUMN"), Role_Column(*this, 1, S, "Y_COLUMN"), false, true, XY_DD);
    DefCol(Z1, Role_Column(*this, 2, S, "ELEVATION_COLUMN"), false, false, Linear_Meters);
    DefCol(Heading, Role_Column(*this, 4, S, "HEADING_COLUMN"), false, false, Units_Undefined);
    DefCol(Inclination, Role_Column(*this, 5, S, "INCLINATION_COLUMN"), false, false, Units_Undefined);
    DefCol(Fly_Duration, Role_Column(*this, 6, S, "FLY_DURATION"), false, false, Units_Undefined);
    tour_title = Read_Opt_String(S, "TOUR_TITLE", "");
    circle_radius = Read_Opt_Float(S, "CIRCLE_RADIUS", 0);
    circle_duration = Read_Opt_Float(S, "CIRCLE_DURATION", 0);
    if (Aborting) return;
    Start_Tour(tour_title);
}

void TGE_Fly1::Process_Row(int)
{
    const std::string word = Upper_Case(Trim(Command->Value));
    const double duration = Or_Zero(Fly_Duration);
    if (word == "WAIT") {
        wait(duration);
        return;
    }
    if (!XY || !XY->Found) return;
    const double x = XY->X, y = XY->Y, z = Or_Zero(Z1), heading = Or_Zero(Heading), tilt = Or_Zero(Inclination);
    if (word == "START")
        FlyTo(0, true, x, y, 2, z, heading, tilt);
    else if (word == "BOUNCE")
        FlyTo(duration, false, x, y, 2, z, heading, tilt);
    else if (word == "FLYTO")
        FlyTo(duration, true, x, y, 2, z, heading, tilt);
    else if (word == "CIRCLE")
        Tour_Orbit(*this, x, y, circle_radius, heading - 180, 36, duration, circle_duration, 2, z, tilt);
}

bool TGE_Fly1::Finalize()
{
    End_Tour();
    TKML_Writer::Finalize();
    return true;
}

// ---------------------------------------------------------------- 385, 386

void TGE_Fly2::Initialize()
{
    const char* S = "GE_FLYOVER2";
    const bool external = External_X > 0;
    DefCol(XY, external ? External_X : Read_Opt_Int(S, "X_COLUMN", 0),
           external ? External_Y : Read_Opt_Int(S, "Y_COLUMN", 0), true, true, XY_DD);
    tour_title = Read_Opt_String(S, "TOUR_TITLE", "");
    duration = Read_Opt_Float(S, "DURATION", 0);
    altitude = Read_Opt_Float(S, "ALTITUDE", 0);
    tilt = Read_Opt_Float(S, "TILT", 0);
    smoothing = Read_Opt_Int(S, "SMOOTHING_FACTOR", 0);
    centered = op_type == 386;
    Particles.Initialize(XYZ_Particles);
}

void TGE_Fly2::Process_Row(int) { Particles.Add_XYZ(-1, XY->X, XY->Y, altitude); }

bool TGE_Fly2::Finalize()
{
    if (!Particles.Finalize(3, false, false, "")) return false;
    const int n = Particles.Population;
    double cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        cx += Particles.X3.Dat[i];
        cy += Particles.Y3.Dat[i];
    }
    cx /= n;
    cy /= n;
    Start_Tour(tour_title);
    if (smoothing > 0) Particles.XY_Smooth(smoothing, true);
    const auto& X = Particles.X3.Dat;
    const auto& Y = Particles.Y3.Dat;
    double heading = 0;
    for (int i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (centered)
            heading = Great_Circle_Bearing(X[i], Y[i], cx, cy);
        else if (!last)
            heading = Great_Circle_Bearing(X[i], Y[i], X[i + 1], Y[i + 1]);
        FlyTo(duration, true, X[i], Y[i], 1, altitude, heading, tilt);
    }
    End_Tour();
    TKML_Writer::Finalize();
    return true;
}

// ---------------------------------------------------------------- 387

void TGE_Fly4::Initialize()
{
    const char* S = "GE_FLYOVER4";
    const std::string title = Read_Opt_String(S, "TOUR_TITLE", "");
    const double x = Read_Opt_Float(S, "LONGITUDE", 0);
    const double y = Read_Opt_Float(S, "LATITUDE", 0);
    const double g = Read_Opt_Float(S, "GROUND_ELEVATION", 0);
    const double r = Read_Opt_Float(S, "PROJECT_RADIUS", 0);
    const double space = 14324000;
    Start_Tour(title);
    FlyTo(0, true, x, y, 2, space, 0, -90);
    FlyTo(50, false, x, y, 2, g + 5 * r, 0, -90);
    FlyTo(10, true, x, y, 2, g + 2 * r, 0, -90);
    Tour_Orbit(*this, x, y, 2.5 * r, Turn_Start, Turn_Steps, 5, 1, 2, g + 2 * r, -45);
    Tour_Orbit(*this, x, y, 1.5 * r, Turn_Start, Turn_Steps, 5, 1, 2, g + r, -30);
    Tour_Orbit(*this, x, y, r, Turn_Start, Turn_Steps, 5, 1, 2, g + 0.25 * r, -20);
    FlyTo(10, true, x, y, 2, g + 2 * r, 0, -90);
    FlyTo(50, false, x, y, 2, space, 0, -90);
    End_Tour();
}

bool TGE_Fly4::ProcessMe()
{
    Initialize();
    TKML_Writer::Finalize();
    return !Aborting;
}

// ---------------------------------------------------------------- 388

void TGE_Fly5::Initialize()
{
    const char* S = "GE_FLYOVER5";
    DefCol(XY, Role_Column(*this, 0, S, "X_COLUMN"), Role_Column(*this, 1, S, "Y_COLUMN"), true, true, XY_DD);
    DefCol(Elevation, Role_Column(*this, 2, S, "ELEVATION_COLUMN"), true, false, Linear_Meters);
    DefCol(Radius, Role_Column(*this, 3, S, "RADIUS_COLUMN"), true, false, Linear_Meters);
    DefCol(Tilt, Role_Column(*this, 4, S, "TILT_COLUMN"), true, false, Units_Undefined);
    DefCol(shift_time, Role_Column(*this, 5, S, "TRANSITION_COLUMN"), true, false, Units_Undefined);
    DefCol(rotation_time, Role_Column(*this, 6, S, "ROTATION_COLUMN"), true, false, Units_Undefined);
    tour_title = Read_Opt_String(S, "TOUR_TITLE", "");
    Drop_Down = Read_Opt_Bool(S, "SWOOP_DOWN", false);
    Initial_Rotation = Read_Opt_Bool(S, "INITIAL_ROTATION", false);
    P1_Elevation = Read_Opt_Float(S, "P1_ELEVATION", 0) * 1000;
    // Read with the others; the swoop goes straight down over the first site and uses none of them.
    P2_Elevation = Read_Opt_Float(S, "P2_ELEVATION", 0) * 1000;
    P3_Elevation = Read_Opt_Float(S, "P3_ELEVATION", 0) * 1000;
    P3_Offset = Read_Opt_Float(S, "P3_OFFSET", 0) * 1000;
    if (Aborting) return;
    Start_Tour(tour_title);
}

void TGE_Fly5::Swoop_Down(double longitude, double latitude, double altitude)
{
    if (Initial_Rotation) {
        FlyTo(0, false, -longitude, latitude, 2, altitude, 0, -90);
        FlyTo(20, false, longitude, latitude, 2, altitude, 0, -90);
    } else {
        FlyTo(10, false, longitude, latitude, 2, altitude, 0, -90);
    }
}

void TGE_Fly5::Process_Row(int)
{
    if (Drop_Down) {
        Swoop_Down(XY->X, XY->Y, P1_Elevation);
        Drop_Down = false;
    }
    Tour_Orbit(*this, XY->X, XY->Y, Radius->Value, Turn_Start, Turn_Steps, shift_time->Value,
               rotation_time->Value / 36, 2, Elevation->Value, Tilt->Value);
}

bool TGE_Fly5::Finalize()
{
    End_Tour();
    TKML_Writer::Finalize();
    return true;
}
