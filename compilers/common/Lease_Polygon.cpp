/*
 * Turns a survey description into a polygon with an area. Lease_To_Polygon takes a section's four
 * corners from a land base kept in a function-local static, lets Aliquot_Corners shrink them in
 * place through its reference parameters, and passes the result to Quad_To_Polygon for measuring
 * and conversion. Corners travel in the order SW, NW, NE, SE until the polygon is written. Failed
 * opens and conversions are thrown by the helpers and become a log line and false in
 * Lease_To_Polygon.
 */
#include "compilers/common/Lease_Polygon.h"

#include "coords/ConverterTransforms.h"
#include "coords/PLSS_Footage.h"
#include "coords/QuillGrid.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

xy_type Mid(const xy_type& a, const xy_type& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// The quarter-quarter of a lot, by section; empty when the section has no such lot.
std::string Lot_Parcel(int Section, int Lot, int& Error)
{
    static const char* const Northern[] = {"NE/NE", "NW/NE", "NE/NW", "NW/NW"};
    static const char* const Section_6[] = {"NE/NE", "NW/NE", "NE/NW", "NW/NW", "SW/NW", "NW/SW", "SW/SW"};
    static const char* const Western[] = {"NW/NW", "SW/NW", "NW/SW", "SW/SW"};
    const char* const* row = nullptr;
    int count = 0;
    if (Section >= 1 && Section <= 5) {
        row = Northern;
        count = 4;
    } else if (Section == 6) {
        row = Section_6;
        count = 7;
    } else if (Section == 7 || Section == 18 || Section == 19 || Section == 30 || Section == 31) {
        row = Western;
        count = 4;
    } else {
        Error = Aliquot_No_Lots;
        return {};
    }
    // Lots count from 1 and the tables from 0: section 6, lot 5 reads row[4], SW/NW, while lot 5
    // of section 3 exceeds its count of 4 and is refused.
    if (Lot < 1 || Lot > count) {
        Error = Aliquot_No_Such_Lot;
        return {};
    }
    return row[Lot - 1];
}

// Cuts the quadrilateral by its edge midpoints and the mean of its corners, so an irregular
// section is divided along its own sides. On a square from 0,0 to 4,4 the call NE moves SW to 2,2
// and leaves NE at 4,4.
void Apply_Call(const std::string& Call, xy_type& SW, xy_type& NW, xy_type& NE, xy_type& SE)
{
    const xy_type mW = Mid(SW, NW), mN = Mid(NW, NE), mE = Mid(NE, SE), mS = Mid(SE, SW);
    const xy_type C{(SW.X + NW.X + NE.X + SE.X) / 4, (SW.Y + NW.Y + NE.Y + SE.Y) / 4};
    // Corners a branch does not name keep their place: W2 moves just the two eastern ones onto the
    // midpoints of the north and south sides.
    xy_type sw = SW, nw = NW, ne = NE, se = SE;
    if (Call == "SW") nw = mW, ne = C, se = mS;
    else if (Call == "NW") sw = mW, ne = mN, se = C;
    else if (Call == "NE") sw = C, nw = mN, se = mE;
    else if (Call == "SE") sw = mS, nw = C, ne = mE;
    else if (Call == "W2") ne = mN, se = mS;
    else if (Call == "E2") sw = mS, nw = mN;
    else if (Call == "N2") sw = mW, se = mE;
    else if (Call == "S2") nw = mW, ne = mE;
    else return;
    SW = sw, NW = nw, NE = ne, SE = se;
}

// Returns the holder by reference so that the opener can replace the object and
// Release_Lease_Land_Base can empty it.
std::unique_ptr<TQuillObj>& Lease_Land_Base()
{
    static std::unique_ptr<TQuillObj> base;
    return base;
}

// The land base in use, opened on first use and again when the land-grid folder changed.
TQuillObj& Open_Lease_Land_Base()
{
    std::unique_ptr<TQuillObj>& base = Lease_Land_Base();
    const std::string folder = Landgrid_Folder();
    if (base && base->Is_Open() && base->DuvaDidiPath == folder) return *base;
    base = std::make_unique<TQuillObj>();
    if (!base->Init(folder)) {
        // Leaves the holder empty after a failed open, so the next call starts again with a new
        // object.
        base.reset();
        throw EPLSSNotFound("Public Land Survey files could not be opened.");
    }
    return *base;
}

}  // namespace

void Aliquot_Corners(const std::string& Description, int Section, xy_type& SW, xy_type& NW, xy_type& NE, xy_type& SE,
                     int& Error)
{
    // The caller's corners are written only in the last line, so every refusal leaves them as they
    // were passed.
    Error = Aliquot_Done;
    std::string d = Upper_Case(Description);
    d.erase(std::remove(d.begin(), d.end(), ' '), d.end());
    // ALL has to be caught before the lot test below, because it contains an L itself.
    if (d == "ALL") return;
    if (d.find('L') != std::string::npos) {
        std::string number = d;
        number.erase(number.find('L'), 1);
        int lot = 0;
        if (!Try_Val_Text_To_Int(number, lot)) {
            Error = Aliquot_Bad_Lot_Number;
            return;
        }
        // A lot becomes an ordinary description and takes the same path as a typed one: L5 in
        // section 6 turns into SW/NW, two calls.
        d = Lot_Parcel(Section, lot, Error);
        if (Error != Aliquot_Done) return;
    }
    d.erase(std::remove(d.begin(), d.end(), '/'), d.end());
    const int calls = static_cast<int>(d.size() / 2);
    if (calls == 0 || calls > Max_Aliquot_Calls) {
        Error = Aliquot_Bad_Description;
        return;
    }
    xy_type sw = SW, nw = NW, ne = NE, se = SE;
    // On a square from 0,0 to 4,4, NE/SW first takes SW, 0 to 2 both ways, then the NE quarter of
    // that, 1 to 2 both ways.
    for (int i = calls - 1; i >= 0; --i)
        Apply_Call(d.substr(static_cast<size_t>(i) * 2, 2), sw, nw, ne, se);
    SW = sw, NW = nw, NE = ne, SE = se;
}

void Quad_To_Polygon(xy_type SW, xy_type NW, xy_type NE, xy_type SE, TVN_Units In_Kind, TVN_Units Out_Kind,
                     TVN_Units Area_Units, TParticles& Particles, double& Area, std::vector<double>& Polygon_X,
                     std::vector<double>& Polygon_Y)
{
    TCoordinateConverter& converter = *Global_Coordinate_Converter;
    const int saved_zone = converter.OutDat.UTM_Zone;
    // Puts the shared converter's zone back on every way out, including the exceptions thrown
    // below.
    struct Zone_Restorer {
        TCoordinateConverter& c;
        int zone;
        ~Zone_Restorer() { c.OutDat.UTM_Zone = zone; }
    } restore{converter, saved_zone};

    xy_type corners[4] = {SW, NW, NE, SE};
    // Starts as a copy of the input, so kinds without a case in the switch are measured as they
    // stand.
    xy_type metric[4] = {SW, NW, NE, SE};
    auto to_kind = [&](TVN_Units from, TVN_Units to) {
        for (int i = 0; i < 4; ++i)
            if (!Convert_XY_Kind(corners[i].X, corners[i].Y, from, to, metric[i].X, metric[i].Y))
                throw EConvertError("Unable to convert the lease corners.");
    };
    switch (In_Kind) {
    case XY_DD:
    case XY_DDM:
    case XY_DMS: {
        xy_type sw = SW;
        if (In_Kind != XY_DD && !Convert_XY_Kind(SW.X, SW.Y, In_Kind, XY_DD, sw.X, sw.Y))
            throw EConvertError("Unable to convert the lease corners.");
        // The zone is worked out from longitude and latitude in decimal degrees and set before the
        // corners are projected. One zone serves all four, so a section across a zone boundary is
        // still measured in a single grid.
        converter.OutDat.UTM_Zone = UTM_Zone_From_LonLat(sw.X, sw.Y);
        to_kind(In_Kind, XY_UTM_Meters);
        break;
    }
    case XY_PLS: {
        xy_type sw;
        if (!Convert_XY_Kind(SW.X, SW.Y, XY_PLS, XY_DD, sw.X, sw.Y))
            throw EConvertError("Unable to convert the lease corners.");
        converter.OutDat.UTM_Zone = UTM_Zone_From_LonLat(sw.X, sw.Y);
        to_kind(XY_PLS, XY_UTM_Meters);
        break;
    }
    case XY_LCS_Feet: to_kind(XY_LCS_Feet, XY_LCS_Meters); break;
    case XY_SPC_Feet: to_kind(XY_SPC_Feet, XY_SPC_Meters); break;
    case XY_UTM_Feet: to_kind(XY_UTM_Feet, XY_UTM_Meters); break;
    default: break;
    }
    const xy_type &a = metric[0], &b = metric[1], &c = metric[2], &d = metric[3];
    // The sign of the sum depends on the direction of travel, hence fabs. A square of 10 m gives
    // 200 from the NE-SE term and 0 from the others, so 100 square metres.
    const double square_metres = std::fabs((a.X + b.X) * (a.Y - b.Y) + (b.X + c.X) * (b.Y - c.Y) +
                                           (c.X + d.X) * (c.Y - d.Y) + (d.X + a.X) * (d.Y - a.Y)) /
                                 2;
    Area = Convert_Units_Value(square_metres, Area_Square_Meters, Area_Units);

    // Restored here already, ahead of the destructor, because the output conversion must use the
    // caller's zone and not the one chosen for measuring.
    converter.OutDat.UTM_Zone = saved_zone;
    for (xy_type& p : corners)
        if (!Convert_XY_Kind(p.X, p.Y, In_Kind, Out_Kind, p.X, p.Y))
            throw EConvertError("Unable to convert the lease corners.");
    Particles.Initialize(XYZ_Particles);
    for (int i : {0, 3, 2, 1}) Particles.Add_XY(-1, corners[i]);
    TParticles::RecalcRealStats(Particles.X3);
    TParticles::RecalcRealStats(Particles.Y3);
    Polygon_X = Particles.X3.Dat;
    Polygon_Y = Particles.Y3.Dat;
}

bool Lease_To_Polygon(const TPLSS& Lease, TVN_Units Out_Kind, TVN_Units Area_Units, TParticles& Particles, double& Area,
                      std::vector<double>& Polygon_X, std::vector<double>& Polygon_Y)
{
    try {
        TQuillObj& base = Open_Lease_Land_Base();
        // Checked before the cast to one byte, which would otherwise wrap a meridian of 256 to 0.
        if (Lease.Meridian < 0 || Lease.Meridian > 255) return false;
        if (!base.Load_Section(static_cast<std::uint8_t>(Lease.Meridian), Lease.Range, Lease.Township, Lease.Section))
            return false;
        xy_type SW, NW, NE, SE;
        if (!base.Section_Corners(SW, NW, NE, SE)) return false;
        int error = Aliquot_Done;
        Aliquot_Corners(Lease.Description, Lease.Section, SW, NW, NE, SE, error);
        if (error == Aliquot_Bad_Description) return false;
        Quad_To_Polygon(SW, NW, NE, SE, XY_DD, Out_Kind, Area_Units, Particles, Area, Polygon_X, Polygon_Y);
        return true;
    } catch (const std::exception& e) {
        // Area may already hold a new value at this point, since it is assigned before the corners
        // are converted to the output kind.
        if (Current_Logger) Current_Logger->Add(e.what());
        return false;
    }
}

// References obtained from Open_Lease_Land_Base die here; the next lease opens the files anew.
void Release_Lease_Land_Base() { Lease_Land_Base().reset(); }
