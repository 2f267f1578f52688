#include "compilers/googleearth/GE_Site_Tours.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void Balloon(TKML_Writer& w, const std::string& id, bool visible)
{
    w.Say("<gx:AnimatedUpdate>");
    w.Say("   <Update>");
    w.Say("      <targetHref/>");
    w.Say("      <Change>");
    w.Say("         <Placemark targetId=\"" + id + "\">");
    w.Say(std::string("            <gx:balloonVisibility>") + (visible ? "1" : "0") + "</gx:balloonVisibility>");
    w.Say("         </Placemark>");
    w.Say("      </Change>");
    w.Say("   </Update>");
    w.Say("</gx:AnimatedUpdate>");
}

double Distance(const xy_type& a, const xy_type& b) { return Great_Circle_Distance(a.X, a.Y, b.X, b.Y); }

xy_type Along(const xy_type& from, double bearing, double distance)
{
    xy_type p{};
    Great_Circle_Destination(from.X, from.Y, bearing, distance, p.X, p.Y);
    return p;
}

// Text that may hold "]]>" split so that it never closes the section early.
std::string Cdata(const std::string& text)
{
    std::string r = "<![CDATA[";
    std::string::size_type start = 0;
    for (;;) {
        const auto p = text.find("]]>", start);
        if (p == std::string::npos) break;
        r += text.substr(start, p - start) + "]]]]><![CDATA[>";
        start = p + 3;
    }
    return r + text.substr(start) + "]]>";
}

// At most n bytes, never ending inside a UTF-8 sequence.
std::string Cut_Utf8(const std::string& s, std::size_t n)
{
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

bool Contains_Www(const std::string& s)
{
    for (std::size_t i = 0; i + 3 <= s.size(); ++i)
        if ((s[i] | 0x20) == 'w' && (s[i + 1] | 0x20) == 'w' && (s[i + 2] | 0x20) == 'w') return true;
    return false;
}

// The file a site's cell names, when it lies inside the project folder.
std::string Project_File(const std::string& cell)
{
    if (!Project || cell.empty()) return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(Project->Folder()), ec);
    if (ec) return {};
    const fs::path file = fs::weakly_canonical(folder / fs::path(cell), ec);
    if (ec || !fs::is_regular_file(file, ec)) return {};
    const auto rel = file.lexically_relative(folder);
    if (rel.empty() || *rel.begin() == "..") return {};
    return file.string();
}

}  // namespace

double Tour_Arc_Height(const xy_type& P, const xy_type& A, const xy_type& B, double H)
{
    const xy_type M{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
    const double dA = std::pow(Distance(P, A), 2), dM = std::pow(Distance(P, M), 2), dB = std::pow(Distance(P, B), 2);
    if (dA < 1e-7) return 0;
    if (dM < 1e-7) return H;
    if (dB < 1e-7) return 0;
    return H / dM / (1 / dA + 1 / dM + 1 / dB);
}

std::string Golf_Number(double value, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    if (s.find('.') == std::string::npos) return s + ".0";
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    return s;
}

// ---------------------------------------------------------------- 413

void TGE_VirtualTour::Initialize()
{
    const char* S = "GE_VIRTUAL_TOUR";
    const bool external = !External_Line_Columns.empty();
    auto col = [&](std::size_t role, const char* key) {
        if (!external) return Read_Opt_Int(S, key, 0);
        return role < External_Line_Columns.size() ? External_Line_Columns[role] : -1;
    };
    DefCol(XY, col(0, "X_COLUMN"), col(1, "Y_COLUMN"), true, true, XY_DD);
    DefCol(Z, col(2, "Z_COLUMN"), true, true, Linear_Meters);
    DefCol(Offset, col(3, "OFFSET"), true, true, Linear_Meters);
    DefCol(Site_Name, col(4, "NAME_COLUMN"), true);
    DefCol(Site_URL, col(5, "URL_COLUMN"), false);
    Tour_Title = Read_Opt_String(S, "TOUR_TITLE", "");
    HD_Ratio = 0.2;
    Increments = 10;
    Duration = 10.0 / Increments;
    Show_Site_Info = true;
    Placemark_Symbol = 182;
    Placemark_Height = 5.0;
    Show_Route = true;
    Route_Color = 65535;
    Route_Thickness = 1.0;
    First_Point = true;
    if (Aborting) return;
    Start_Tour(Tour_Title);
}

void TGE_VirtualTour::Process_Row(int GatorRow)
{
    TPlacemark p;
    p.Row = GatorRow;
    p.x = XY->X;
    p.y = XY->Y;
    p.z = Z->Value;
    p.Offset = Offset->Value;
    p.Name = Cut_Utf8(Site_Name->Value, 80);
    p.URL = Site_URL && Site_URL->Found ? Cut_Utf8(Site_URL->Value, 255) : std::string();
    Placemarks.push_back(p);
    pt2 = {p.x, p.y};
    z2 = p.z + p.Offset;
    const double D = First_Point ? 0 : Distance(pt1, pt2);
    if (First_Point || D <= 0) {
        // The first stop, or one on the same spot: straight down on it.
        FlyTo(First_Point ? 0 : Duration, !First_Point, pt2.X, pt2.Y, 2, z2, 0, -90);
        First_Point = false;
    } else {
        const double heading = Great_Circle_Bearing(pt1.X, pt1.Y, pt2.X, pt2.Y);
        const double step = D / Increments, H = D * HD_Ratio;
        for (int k = 0; k <= Increments; ++k) {
            const xy_type camera = Along(pt1, heading, k * step);
            const double elevation = z1 + (z2 - z1) * Distance(pt1, camera) / D + Tour_Arc_Height(camera, pt1, pt2, H);
            const double F = Distance(camera, pt2);
            const double inclination = F == 0 ? -90 : std::atan((p.z - elevation) / F) * 180 / M_PI;
            FlyTo(Duration, true, camera.X, camera.Y, 2, elevation, heading, inclination);
        }
    }
    if (Show_Site_Info) {
        Balloon(*this, std::to_string(GatorRow), true);
        Say("<gx:TourControl>");
        Say("   <gx:playMode>pause</gx:playMode>");
        Say("</gx:TourControl>");
        Balloon(*this, std::to_string(GatorRow), false);
    } else {
        Say("<gx:Wait>");
        Say("  <gx:duration>1.0</gx:duration>");
        Say("</gx:Wait>");
    }
    pt1 = pt2;
    z1 = z2;
}

std::string TGE_VirtualTour::Description_Of(const TPlacemark& p) const
{
    if (Contains_Www(p.URL))
        return "<description><![CDATA[<p><a href=\"" + Html_Escape(p.URL) +
               "\">Click here for more information.</a></p><br/>... or click on the Play button to continue to next "
               "site.]]></description>";
    // Only files inside the project folder are read into the balloon.
    const std::string file = Project_File(p.URL);
    if (file.empty()) return "<description></description>";
    std::ifstream in(file);
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
    }
    return "<description>" + Cdata(text) + "</description>";
}

bool TGE_VirtualTour::Finalize()
{
    End_Tour();
    for (const TPlacemark& p : Placemarks) {
        Say("<Placemark id=\"" + std::to_string(p.Row) + "\">");
        set_name(p.Name);
        Say(Description_Of(p));
        Say("<Style>");
        set_label_style(0xFFFFFF, 100, 1);
        set_icon_style(true, 0xFFFFFF, 100, 1.0, 0, Placemark_Symbol);
        Say("</Style>");
        set_point(true, 2, p.x, p.y, p.z + Placemark_Height);
        Say("</Placemark>");
    }
    if (Show_Route && Placemarks.size() > 1) {
        TParticles route;
        route.Initialize(XYZ_Particles);
        for (const TPlacemark& p : Placemarks) route.Add_XYZ(-1, p.x, p.y, p.z);
        polyline("", route, true, Route_Color, 100, Route_Thickness, false, 0xFFFFFF, 100, 0, false, true);
    }
    Placemarks.clear();
    return TKML_Writer::Finalize();
}

// ---------------------------------------------------------------- 389

void TGE_GolfSim01::Initialize()
{
    const char* S = "GE_GOLFSIM01";
    const bool external = External_Line_Columns.size() == 7;
    auto col = [&](std::size_t role, const char* key) {
        return external ? External_Line_Columns[role] : Read_Opt_Int(S, key, 0);
    };
    DefCol(Hole_ID, col(6, "ID_COLUMN"), true);
    DefCol(XY1, col(0, "X1_COLUMN"), col(1, "Y1_COLUMN"), true, true, XY_DD);
    DefCol(Z1, col(4, "Z1_COLUMN"), true, true, Linear_Meters);
    DefCol(XY2, col(2, "X2_COLUMN"), col(3, "Y2_COLUMN"), true, true, XY_DD);
    DefCol(Z2, col(5, "Z2_COLUMN"), true, true, Linear_Meters);
    tour_title = Read_Opt_String(S, "TOUR_TITLE", "");
    if (Aborting) return;
    Start_Tour(tour_title);
}

void TGE_GolfSim01::Process_Row(int)
{
    const std::string id = std::to_string(Hole_ID->Value);
    const xy_type tee{XY1->X, XY1->Y}, pin{XY2->X, XY2->Y};
    Placemark_Lines.push_back("<Placemark id=\"" + id + "\">");
    Placemark_Lines.push_back("   <name>Hole #" + id + "</name>");
    Placemark_Lines.push_back("   <description>" + Html_Escape(tour_title) + "</description>");
    Placemark_Lines.push_back("   <Point>");
    Placemark_Lines.push_back("      <gx:altitudeMode>absolute</gx:altitudeMode>");
    Placemark_Lines.push_back("      <coordinates>" + Golf_Number(tee.X, 6) + "," + Golf_Number(tee.Y, 6) + "," +
                              Golf_Number(Z1->Value, 1) + "</coordinates>");
    Placemark_Lines.push_back("   </Point>");
    Placemark_Lines.push_back("</Placemark>");

    const double heading = Great_Circle_Bearing(tee.X, tee.Y, pin.X, pin.Y);
    const xy_type start = Along(tee, heading - 180, Initial_Horizontal_Offset);
    const double E1 = Z1->Value + Initial_Height_Offset;
    const double D = Distance(start, pin);
    const double step = D / (Increments - 1), H = D * hd_ratio;
    // Past the pin every step is farther than the cut-off, so the loop is bounded by the hole.
    for (int k = 0; k * step <= D + Cutoff_Distance; ++k) {
        const xy_type c = Along(start, heading, k * step);
        if (Distance(c, pin) < Cutoff_Distance) break;
        const double h = Tour_Arc_Height(c, start, pin, H);
        const double inclination = H > 0 ? h / H * -25 : 0;
        const double altitude = E1 + h + (Z2->Value - E1) * Distance(start, c) / D;
        FlyTo(duration, true, c.X, c.Y, 2, altitude, heading, inclination);
        if (k == 0) {
            Balloon(*this, id, true);
            Say("<gx:Wait>");
            Say("   <gx:duration>" + Golf_Number(Balloon_Delay, 1) + "</gx:duration>");
            Say("</gx:Wait>");
            Balloon(*this, id, false);
        }
        if (step <= 0) break;
    }
    Say("<gx:Wait>");
    Say("   <gx:duration>" + Golf_Number(Pin_Delay, 1) + "</gx:duration>");
    Say("</gx:Wait>");
}

bool TGE_GolfSim01::Finalize()
{
    const bool ok = TKML_Writer::Finalize();
    End_Tour();
    for (const std::string& line : Placemark_Lines) Say(line);
    Placemark_Lines.clear();
    return ok;
}
