/*
 * Turns one copied placemark into a Google Earth tour. Both commands run the same way: ProcessMe
 * initializes the writer and goes straight to Finalize, which reads the options, parses the
 * clipboard through a counting reader and writes camera stops between Start_Tour and End_Tour. The
 * base class's Finalize runs last, and only for a complete tour; a failed read or a missing
 * placemark aborts and returns first.
 */
#include "compilers/googleearth/GE_Clip2Fly.h"

#include "compilers/googleearth/GE_Reader.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

// The copied text read in degrees and metres, counting what it held.
class TClipboard_Reader : public TKLM_Reader {
public:
    TClipboard_Reader()
    {
        import_from_clipboard = true;
        Unitz.XY_Units = XY_DD;
        Unitz.Z_Units = Linear_Meters;
    }
    int Points = 0, Paths = 0;

protected:
    void Process_Point(const pugi::xml_node& Node) override
    {
        TKLM_Reader::Process_Point(Node);
        // The count tells copied text without a point from a point at 0, 0, which the coordinates
        // alone could not.
        ++Points;
    }
    void Process_LineString(const pugi::xml_node& Node) override
    {
        TKLM_Reader::Process_LineString(Node);
        ++Paths;
    }
};

// Always returns false so that a caller can abort and return in one statement; an empty message
// logs nothing.
bool Fail(TKML_Writer& w, const std::string& message)
{
    if (!message.empty()) Current_Logger->Add(message);
    w.AbortProcessing();
    return false;
}

}  // namespace

bool TGE_Clip2Circ::ProcessMe()
{
    Initialize();
    return Finalize();
}

bool TGE_Clip2Circ::Finalize()
{
    const std::string section = "GE_CLIP2CIRC";
    const std::string title = Read_Opt_String(section, "TOUR_TITLE", "");
    const double duration = Read_Opt_Float(section, "DURATION", 0);
    const double altitude = Read_Opt_Float(section, "ALTITUDE", 0);
    const double tilt = Read_Opt_Float(section, "TILT", 0);
    const double radius = Read_Opt_Float(section, "RADIUS", 0);
    TClipboard_Reader r;
    if (!r.Process_File()) return Fail(*this, "");
    if (r.Points == 0) return Fail(*this, "Error: The copied text holds no placemark point to circle.");
    const double cx = r.Point.Tuple.X, cy = r.Point.Tuple.Y;
    Start_Tour(title);
    double x = 0, y = 0;
    Great_Circle_Destination(cx, cy, 180, radius, x, y);
    FlyTo(0, false, x, y, 1, altitude, 0, tilt);
    // The first stop is due south of the centre, facing north. The loop then makes (540 - 190) /
    // 10 + 1 = 36 stops of duration / 36 each, so the circle takes the whole duration and closes
    // at 540 = 180 + 360.
    for (int bearing = 190; bearing <= 540; bearing += 10) {
        Great_Circle_Destination(cx, cy, bearing, radius, x, y);
        FlyTo(duration / 36, true, x, y, 1, altitude, Great_Circle_Bearing(x, y, cx, cy), tilt);
    }
    End_Tour();
    return TKML_Writer::Finalize();
}

bool TGE_Clip2Fly::ProcessMe()
{
    Initialize();
    return Finalize();
}

bool TGE_Clip2Fly::Finalize()
{
    const std::string section = "GE_CLIP2FLY";
    const std::string title = Read_Opt_String(section, "TOUR_TITLE", "");
    const double duration = Read_Opt_Float(section, "DURATION", 0);
    const double altitude = Read_Opt_Float(section, "ALTITUDE", 0);
    const double tilt = Read_Opt_Float(section, "TILT", 0);
    const int smoothing = Read_Opt_Int(section, "SMOOTHING_FACTOR", 0);
    const bool final_tilt = Read_Opt_Bool(section, "FINAL_TILT", false);
    TClipboard_Reader r;
    if (!r.Process_File()) return Fail(*this, "");
    if (r.Paths == 0 || r.Particles.empty())
        return Fail(*this, "Error: The copied text holds no path to fly along.");
    TParticles path;
    path.Initialize(XYZ_Particles);
    for (const xyz_type& p : r.Particles) path.Add_XYZ(-1, p.X, p.Y, p.Z);
    if (smoothing > 0 && path.Population >= 2) path.XY_Smooth(smoothing, true);
    Start_Tour(title);
    double heading = 0;
    const int n = path.Population;
    // Each stop faces the next vertex, so the last vertex gets none here: four vertices give three
    // stops, each taking the full duration.
    for (int i = 0; i + 1 < n; ++i) {
        const double x = path.X3.Dat[i], y = path.Y3.Dat[i];
        heading = Great_Circle_Bearing(x, y, path.X3.Dat[i + 1], path.Y3.Dat[i + 1]);
        FlyTo(duration, true, x, y, 1, altitude, heading, tilt);
    }
    // No vertex follows the last one, so the heading of the final leg is kept; it is still 0 for a
    // path of one vertex.
    if (final_tilt && n >= 1) FlyTo(duration, true, path.X3.Dat[n - 1], path.Y3.Dat[n - 1], 1, altitude, heading, -90);
    End_Tour();
    return TKML_Writer::Finalize();
}
