#pragma once
// Fly-over tours from datasheet rows: the whole document is one gx:Tour of camera flights.
// 384 plays a script, one step per row ("START", "BOUNCE", "FLYTO", "CIRCLE", "WAIT", any case;
// other words and location steps without a location write nothing); 385 and 386 fly along the
// rows' path (GE_FLYOVER2), looking ahead or at the path's centre, and need three points;
// 387 reads no rows and flies a fixed programme around a centre (GE_FLYOVER4); 388 orbits each
// row's site, optionally after a swoop from high above (GE_FLYOVER5). Sections GE_FLYOVER1 to
// GE_FLYOVER5. The tour head is written first and the tail last, so a run that fails or is
// aborted between them packs nothing and leaves the older KMZ.

#include "compilers/common/KmlWriter.h"
#include "datasheet/Particle_Core.h"

#include <string>

// A camera circling (cx, cy) at radius metres, one FlyTo per bearing first, first + 10, ...
// (steps of them), always facing the centre: the first step a bounce of first_duration, the
// others smooth of step_duration.
void Tour_Orbit(TKML_Writer& w, double cx, double cy, double radius, double first_bearing, int steps,
                double first_duration, double step_duration, int altitude_mode, double altitude, double tilt);

class TGE_Fly1 : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorString* Command = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal *Z1 = nullptr, *Heading = nullptr, *Inclination = nullptr, *Fly_Duration = nullptr;
    std::string tour_title;
    double circle_radius = 0, circle_duration = 0;
};

class TGE_Fly2 : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    std::string tour_title;
    double duration = 0, altitude = 0, tilt = 0;
    std::int32_t smoothing = 0;
    bool centered = false;
    TParticles Particles;
};

class TGE_Fly4 : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    bool ProcessMe() override;
};

class TGE_Fly5 : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TGatorReal *Elevation = nullptr, *Radius = nullptr, *Tilt = nullptr, *shift_time = nullptr,
               *rotation_time = nullptr;
    std::string tour_title;
    bool Drop_Down = false, Initial_Rotation = false;
    double P1_Elevation = 0, P2_Elevation = 0, P3_Elevation = 0, P3_Offset = 0;

private:
    // The camera looking straight down on P1 at its altitude; with Initial_Rotation it comes
    // from over the longitude of opposite sign.
    void Swoop_Down(double longitude, double latitude, double altitude);
};
