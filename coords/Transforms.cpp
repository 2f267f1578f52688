/*
 * Converts between longitude/latitude and the coordinates of local, land-survey, State Plane and
 * UTM systems, and words the descriptions of those systems. GetXYValue leads from a system's own
 * coordinates to longitude/latitude, and SetXYValue leads back. The State Plane and UTM classes
 * keep their real state in fParamStr, a PROJ definition that the setters edit one parameter at a
 * time and Zone() reads again. Update carries the user's settings over, with the zone set before
 * the units. The land-survey class works through the one shared converter instead, so its input
 * and result live there.
 */
#include "coords/Transforms.h"

#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "coords/ProjDefinitions.h"
#include "coords/ProjInitFiles.h"
#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {


// The characters of a UTF-8 text (format characters may be a degree sign).
std::vector<std::string> Utf8_Characters(const std::string& text)
{
    // The lead byte gives the length: the bytes C2 B0 27 (a degree sign and an apostrophe) become
    // two entries. A stray continuation byte counts as one character, and substr clips a sequence
    // cut off at the end, so the loop always advances and stops.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// "+zone=33 +south" gives "33S"; without the south flag the same zone gives "33N".
std::string Zone_Text(const std::string& def)
{
    std::string z;
    Get_Proj_Param(def, "zone", z);
    return z + (Find_Text(def, "south") != std::string::npos ? "S" : "N");
}

// An identifier missing from the table is shown as it stands.
std::string Ellipsoid_Display_Name(const std::string& id)
{
    const TProj_Ellipsoid_Row* row = Find_Proj_Ellipsoid(id, true);
    return row ? row->Name : id;
}

// Definitions of PROJ ellipsoids and figures that a datum replaces.
void Remove_Figure_Params(std::string& def)
{
    // The inner loop removes repeated keys too; a leftover figure or shift would compete with the
    // datum set afterwards.
    for (const char* key : {"ellps", "a", "b", "rf", "f", "R", "towgs84", "nadgrids"})
        while (Find_Proj_Key(def, key) != std::string::npos)
            Remove_Proj_Param(def, key);
    def = Trim(def);
}

// Frees PROJ objects on every early return. Lists, confidence arrays and factory contexts are not
// PJ objects and have to be destroyed by hand.
struct Pj_Deleter {
    void operator()(PJ* p) const { proj_destroy(p); }
};
using Pj_Ptr = std::unique_ptr<PJ, Pj_Deleter>;

// Whether PROJ's EPSG catalogue holds a projected system equivalent to the definition.
bool Epsg_Knows(const std::string& def)
{
    // A null context selects PROJ's default context.
    PJ_CONTEXT* ctx = nullptr;
    Pj_Ptr crs(proj_create(ctx, (def + " type=crs").c_str()));
    // A definition PROJ cannot parse counts as unknown.
    if (!crs)
        return false;
    int* confidence = nullptr;
    // PROJ allocates both the list and the confidence array, which has one value per list entry;
    // both belong to this function and are released below.
    PJ_OBJ_LIST* found = proj_identify(ctx, crs.get(), "EPSG", nullptr, &confidence);
    bool known = false;
    // 70 and above: equivalent, whatever the names.
    for (int i = 0; found && i < proj_list_get_count(found); ++i)
        known = known || confidence[i] >= 70;
    proj_int_list_destroy(confidence);
    proj_list_destroy(found);
    return known;
}

// The foot a State Plane zone is defined in: the US survey foot where EPSG defines the zone in
// it and not in the international foot, else the international foot. Asked once per zone.
std::string SPC_Zone_Foot(int zone)
{
    // The answers last for the life of the process, because each one costs up to two searches of
    // the catalogue.
    static std::map<int, std::string> feet;
    if (const auto it = feet.find(zone); it != feet.end())
        return it->second;
    const std::string def = Resolve_Proj_Init("+init=NAD83:" + std::to_string(zone));
    // Only a zone known in us-ft and unknown in ft gets the survey foot; known in both or in
    // neither gives "ft".
    const bool us = Epsg_Knows(def + " units=us-ft") && !Epsg_Knows(def + " units=ft");
    return feet[zone] = us ? "us-ft" : "ft";
}

bool Is_Foot(const std::string& units) { return units == "ft" || units == "us-ft"; }

} // namespace

// Lists PROJ's transformations from the system's datum to WGS 84 and sums up how many can be used
// here. An empty text means there is nothing to report: the definition does not parse, the datum
// is already WGS 84, or PROJ could not answer.
std::string Datum_Shift_Note(const std::string& ResolvedDefinition)
{
    PJ_CONTEXT* ctx = nullptr;
    std::string def = ResolvedDefinition;
    // Without type=crs PROJ reads a +proj string as a conversion rather than a coordinate system.
    // A text with no "=", such as EPSG:4326, needs no such mark and is left alone.
    if (Find_Proj_Key(def, "type") == std::string::npos && def.find('=') != std::string::npos)
        def += " type=crs";
    Pj_Ptr crs(proj_create(ctx, def.c_str()));
    if (!crs)
        return {};
    // Only the geographic base is compared, so the projection and its units play no part in the
    // result.
    Pj_Ptr geod(proj_crs_get_geodetic_crs(ctx, crs.get()));
    Pj_Ptr wgs(proj_create(ctx, "EPSG:4326"));
    if (!geod || !wgs || proj_is_equivalent_to_with_ctx(ctx, geod.get(), wgs.get(), PJ_COMP_EQUIVALENT))
        return {};
    // A system may fail the equivalence test and still rest on WGS 84. The search inside the name
    // also accepts longer names, such as those of its ensemble or realizations.
    if (Pj_Ptr datum{proj_crs_get_datum(ctx, geod.get())}) {
        const char* name = proj_get_name(datum.get());
        if (name && std::string(name).find("World Geodetic System 1984") != std::string::npos)
            return {};
    }
    PJ_OPERATION_FACTORY_CONTEXT* f = proj_create_operation_factory_context(ctx, nullptr);
    if (!f)
        return {};
    // Transformations that cover only part of the datum's area count as well; PROJ's default
    // criterion would drop regional ones.
    proj_operation_factory_context_set_spatial_criterion(ctx, f, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    // Missing grids must not affect which transformations are listed, since the loop below counts
    // them.
    proj_operation_factory_context_set_grid_availability_use(ctx, f, PROJ_GRID_AVAILABILITY_IGNORED);
    PJ_OBJ_LIST* ops = proj_create_operations(ctx, geod.get(), wgs.get(), f);
    proj_operation_factory_context_destroy(f);
    if (!ops)
        return {};
    int total = 0, missing = 0;
    double best = std::numeric_limits<double>::max(), worst = 0;
    const int n = proj_list_get_count(ops);
    for (int i = 0; i < n; ++i) {
        Pj_Ptr op(proj_list_get(ctx, ops, i));
        // A ballpark transformation applies no real datum shift, so it enters neither count.
        if (!op || proj_coordoperation_has_ballpark_transformation(ctx, op.get()))
            continue;
        ++total;
        // Counted in the total but kept out of the accuracy range, which describes only
        // transformations that can run.
        if (!proj_coordoperation_is_instantiable(ctx, op.get())) {
            ++missing;
            continue;
        }
        const double acc = proj_coordoperation_get_accuracy(ctx, op.get());
        // PROJ reports an unknown accuracy as a negative number.
        if (acc > 0) {
            best = std::min(best, acc);
            worst = std::max(worst, acc);
        }
    }
    proj_list_destroy(ops);
    if (total == 0)
        return "Datum shift to WGS 84: none known to PROJ (positions are taken without a datum shift)";
    if (missing == 0)
        return "Datum shift to WGS 84: PROJ's transformation for the area of each point (all grids installed)";
    std::string note = "Datum shift to WGS 84: the grids of " + std::to_string(missing) + " of PROJ's " +
                       std::to_string(total) + " transformations are not installed; PROJ uses the best installed "
                       "transformation for the area of each point";
    // worst stays 0 when no accuracy is known, which also keeps the unset best out of the text.
    // Accuracies of 1 and 4 give "1.0 to 4.0 m"; a single value of 1 gives "1.0 m".
    if (worst > 0)
        note += " (accuracy " + Float_To_Fixed_Invariant(best, 1) +
                (worst > best ? " to " + Float_To_Fixed_Invariant(worst, 1) : std::string()) + " m)";
    return note;
}

// ------------------------------------------------------------ TLonLatTransform

TLonLatTransform::TLonLatTransform()
{
    fParamStr = "+proj=lonlat";
    IsLatLong = true;
}

std::string TLonLatTransform::GetDescription() const { return "Geographic CRS (Long/Lat) (WGS 84)"; }

void TLonLatTransform::DegreesToDMS(double Value, int, double& Degrees, double& Minutes, double& Seconds)
{
    const double a = std::fabs(Value);
    Degrees = std::trunc(Value);
    Minutes = std::trunc(60 * (a - std::trunc(a)));
    Seconds = Floored_Mod(3600 * a, 60);
}

// Takes the sign from Degrees and adds the parts as magnitudes: -10, 30, 45 gives -(10 + 0.5 +
// 0.0125) = -10.5125.
double TLonLatTransform::DMSToDegrees(double Degrees, double Minutes, double Seconds)
{
    const double s = Degrees < 0 ? -1 : 1;
    return s * (std::fabs(Degrees) + Minutes / 60 + Seconds / 3600);
}

// ------------------------------------------------------------ TLonLatStrTransform

xy_type TLonLatStrTransform::GetXYValue(xy_type&) { return {fX, fY}; }

// Nothing is converted: the pair is kept for Lon() and Lat() to format, and GetXYValue returns it
// whatever its argument holds.
xy_type TLonLatStrTransform::SetXYValue(const xy_type& Point)
{
    fX = Point.X;
    fY = Point.Y;
    return Point;
}

std::string TLonLatStrTransform::Lon() const { return Format_LonLat_Text(fX, true, LonLatFmt); }
std::string TLonLatStrTransform::Lat() const { return Format_LonLat_Text(fY, false, LonLatFmt); }
void TLonLatStrTransform::SetLon(const std::string& Text) { fX = DMS_Text_To_Degrees_Invariant(Text); }
void TLonLatStrTransform::SetLat(const std::string& Text) { fY = DMS_Text_To_Degrees_Invariant(Text); }

// The number of characters in LonLatFmt picks the form: fewer than two give decimal degrees, two
// give degrees and decimal minutes, three or more give degrees, minutes and seconds, with
// characters after the third ignored. The letter carries the sign, and zero counts as east or
// north.
std::string Format_LonLat_Text(double Value, bool Longitude, const std::string& LonLatFmt)
{
    const std::string letter = Value >= 0 ? (Longitude ? "E" : "N") : (Longitude ? "W" : "S");
    const double a = std::fabs(Value);
    const std::vector<std::string> fmt = Utf8_Characters(LonLatFmt);
    if (fmt.size() < 2)
        return Float_To_Number_Text(a, 6, User_Format) + letter;
    double d = 0, m = 0, s = 0;
    TLonLatTransform::DegreesToDMS(a, 0, d, m, s);
    if (fmt.size() == 2) {
        double minutes = m + s / 60;
        // Minutes that show as 60.000 belong to the next degree.
        if (std::round(minutes * 1000) >= 60000) {
            // For 12.999999 the minutes are 59.99994, which would print as 60.000; the text shows
            // 13 degrees and 0.000 minutes instead.
            minutes = 0;
            d += 1;
        }
        return std::to_string(static_cast<long long>(d)) + fmt[0] + Float_To_Number_Text(minutes, 3, User_Format) +
               fmt[1] + letter;
    }
    // Seconds that show as 60.00 belong to the next minute (and 60 minutes to the next degree).
    if (std::round(s * 100) >= 6000) {
        // For 12.9999999 the seconds are 59.99964 and round to 60.00, so 59 minutes become 60 and
        // the carry runs on to 13 degrees, 0 minutes, 0 seconds.
        s = 0;
        m += 1;
        if (m >= 60) {
            m = 0;
            d += 1;
        }
    }
    return std::to_string(static_cast<long long>(d)) + fmt[0] + std::to_string(static_cast<long long>(m)) + fmt[1] +
           Float_To_Number_Text(s, 2, User_Format) + fmt[2] + letter;
}

// ------------------------------------------------------------ TLCSTransform

TLCSTransform::TLCSTransform() { IsLatLong = false; }

std::string TLCSTransform::GetDescription() const
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "Local Coordinates\r\nOrigin %.6f deg., %.6f deg.", fOrigin.X, fOrigin.Y);
    return buf;
}

void TLCSTransform::Update(const TUnitz& Unitz)
{
    fOrigin = {Unitz.LCS_Lon, Unitz.LCS_Lat};
    TTransform::SetUnits(std::string(Unitz.XY_Units == XY_LCS_Feet ? "ft" : "meters"));
}

// Reads the local offset as a bearing and a distance from zero, then follows that great circle
// from the origin. Point is converted in place: a caller that passes 1000 feet finds 304.8 in it
// afterwards.
xy_type TLCSTransform::GetXYValue(xy_type& Point)
{
    if (isFeet) {
        Point.X *= 0.3048;
        Point.Y *= 0.3048;
    }
    const double azimuth = Azimuth_From_Delta(Point.X, Point.Y);
    const double distance = XY_Distance(zeroOrigin, Point);
    xy_type result{};
    Great_Circle_Destination_XY(fOrigin, azimuth, distance, result);
    return result;
}

// The inverse path: bearing and distance from the origin are laid off on a plane, so both hold
// true as seen from the origin. The scaling to feet comes last because the distance is in metres.
xy_type TLCSTransform::SetXYValue(const xy_type& Point)
{
    const double azimuth = Great_Circle_Bearing_XY(fOrigin, Point);
    const double distance = Great_Circle_Distance_XY(fOrigin, Point);
    xy_type result{};
    Offset_XY_By_Azimuth(zeroOrigin, azimuth, distance, result);
    if (isFeet) {
        result.X *= 3.2808399;
        result.Y *= 3.2808399;
    }
    return result;
}

// ------------------------------------------------------------ TPLSSTransform

TPLSSTransform::TPLSSTransform() { Acquire_Land_Grid(Shared_Converter().PLS, true); }

// Pairs with the acquisition in the constructor; the land grid belongs to the shared converter,
// not to this object.
TPLSSTransform::~TPLSSTransform() { Release_Land_Grid(Shared_Converter().PLS); }

// The argument is ignored: the location is taken from PLS_In of the shared converter, which must
// be filled before the call. Failure, including a result that is not finite, is reported by
// exception.
xy_type TPLSSTransform::GetXYValue(xy_type&)
{
    TFull_Coordinate_Converter& cc = Shared_Converter();
    xy_type ll{};
    if (!cc.PLS)
        throw EPLSSNotFound("Public Land Survey files could not be opened.");
    cc.PLS->Set_Location(cc.PLS_In);
    if (!cc.PLS->PLS_To_LonLat(ll) || !std::isfinite(ll.X) || !std::isfinite(ll.Y))
        throw EPLSSNotFound("The PLSS location was not found in the Public Land Survey files.");
    return ll;
}

// The section found stays in the shared converter; the return value is just the longitude/latitude
// passed in.
xy_type TPLSSTransform::SetXYValue(const xy_type& Point)
{
    TFull_Coordinate_Converter& cc = Shared_Converter();
    cc.X = Point.X;
    cc.Y = Point.Y;
    // PLS_Out keeps the last location found: a point in no section must not pass as that one.
    if (!cc.LonLat_To_PLS())
        throw EPLSSNotFound("The point lies in no section of the Public Land Survey files.");
    return Point;
}

// ------------------------------------------------------------ TSPCTransform

TSPCTransform::TSPCTransform()
{
    fZone = Default_SPC_Zone;
    fParamStr = "+init=NAD83:" + std::to_string(fZone) + " +type=crs";
    IsLatLong = false;
}

std::string TSPCTransform::GetDescription() const
{
    // Zone() is not const because it refreshes fZone from the definition.
    const int zone = const_cast<TSPCTransform*>(this)->Zone();
    return "NAD83 / " + SPC_Zone_Caption(zone, false) + " (" + std::to_string(zone) + ")";
}

void TSPCTransform::Update(const TUnitz& Unitz)
{
    // The zone must come first, since the choice of foot in SetUnits depends on it.
    SetZone(Unitz.SPC_Zone);
    SetUnits(Unitz.XY_Units == XY_SPC_Feet ? 0 : 1);
}

// Value 0 means feet, and the zone decides which foot; other values go to the base class
// unchanged.
void TSPCTransform::SetUnits(int Value)
{
    if (Value == 0)
        TTransform::SetUnits(SPC_Zone_Foot(Zone()));
    else
        TTransform::SetUnits(Value);
}

// Reads the number after the colon, so "NAD83:405" gives 405. Nine characters at most keep the
// number within an int. Without an init parameter or a colon the default zone is returned.
int TSPCTransform::Zone()
{
    std::string init;
    std::size_t colon = std::string::npos;
    if (Get_Proj_Param(fParamStr, "init", init))
        colon = init.find(':');
    fZone = colon == std::string::npos ? Default_SPC_Zone : Val_Text_To_Int(init.substr(colon + 1, 9));
    return fZone;
}

void TSPCTransform::SetZone(int Value)
{
    // Only codes in the zone table may reach the definition; the check comes before fParamStr is
    // touched.
    const bool known = std::any_of(SPC_Zones.begin(), SPC_Zones.end(), [Value](const TSPC_Zone_Row& r) { return r.Code == Value; });
    if (!known) {
        fZone = Default_SPC_Zone;
        throw EProjError("Invalid SPC Zone (" + std::to_string(Value) + ")");
    }
    fZone = Value;
    Set_Proj_Param(fParamStr, "init", "NAD83:" + std::to_string(Value));
    // Two zones may use different feet, so a system in feet has its foot chosen again for the new
    // zone. Metres stay as they are.
    if (std::string units; Get_Proj_Param(fParamStr, "units", units) && Is_Foot(units))
        TTransform::SetUnits(SPC_Zone_Foot(Value));
}

// ------------------------------------------------------------ TUTMTransform

TUTMTransform::TUTMTransform()
{
    // SetDatum returns at once when the index equals fDatum, so the constructor has to call
    // Apply_Datum directly.
    fDatum = Default_UTM_Datum;
    fZone = Default_UTM_Zone;
    fParamStr = "+proj=utm +datum=NAD83 +zone=" + std::to_string(fZone) + " +type=crs";
    IsLatLong = false;
    // The definition carries the default datum itself, not NAD83 under another name.
    if (fDatum >= 0 && fDatum <= Max_UTM_Datum_Index)
        Apply_Datum(fDatum);
}

std::string TUTMTransform::GetDescription() const
{
    const std::string def = fParamStr;
    std::string datum, ellps;
    std::string text;
    if (Get_Proj_Param(def, "datum", datum) && !datum.empty()) {
        const TProj_Datum_Row* row = Find_Proj_Datum(datum, true);
        const std::string label = Same_Text(datum, "WGS84") ? "WGS 84" : datum;
        text = label + " / UTM zone " + Zone_Text(def);
        if (row && row->Ellipsoid)
            text += "\r\nEllipsoid: " + Ellipsoid_Display_Name(row->Ellipsoid);
        // WGS 84 needs no shift, which also spares the query to PROJ.
        if (!Same_Text(datum, "WGS84")) {
            if (const std::string note = Datum_Shift_Note(GetParamStr()); !note.empty())
                text += "\r\n" + note;
        }
        return text;
    }
    // No datum is named, so at most the ellipsoid can be told: first from the definition, else
    // from the caption of the datum index.
    text = "UTM zone " + Zone_Text(def);
    if (Get_Proj_Param(def, "ellps", ellps) && !ellps.empty())
        text += "\r\nEllipsoid: " + Ellipsoid_Display_Name(ellps);
    else if (const std::string name = Datum_Index_Caption(fDatum, false); !name.empty())
        text += "\r\nEllipsoid: " + name;
    return text + "\r\nDatum: unknown (positions are taken without a datum shift)";
}

void TUTMTransform::Update(const TUnitz& Unitz)
{
    SetDatum(Unitz.DatumIdx);
    SetZone(Unitz.UTM_Zone);
    // UTM feet are the international foot in every zone, unlike State Plane feet.
    SetUnits(std::string(Unitz.XY_Units == XY_UTM_Feet ? "ft" : "meters"));
}

// The hemisphere is not part of the result: a southern zone 33 also returns 33.
int TUTMTransform::Zone()
{
    std::string z;
    fZone = Get_Proj_Param(fParamStr, "zone", z) ? Val_Text_To_Int(z) : Default_UTM_Zone;
    return fZone;
}

// A negative number stands for the southern hemisphere: -33 writes zone=33 and adds the south
// flag, unless it is already there.
void TUTMTransform::SetZone(int Value)
{
    fZone = std::abs(Value);
    Set_Proj_Param(fParamStr, "zone", std::to_string(fZone));
    if (Value < 0 && Find_Proj_Key(fParamStr, "south") == std::string::npos)
        Set_Proj_Param(fParamStr, "south", "");
}

// An index out of range throws before anything changes; the current index leaves the definition
// untouched.
void TUTMTransform::SetDatum(int Value)
{
    if (Value == fDatum)
        return;
    if (Value < 0 || Value > Max_UTM_Datum_Index)
        throw EProjError("UTM Datum (Vantrel) must be between 0 and " + std::to_string(Max_UTM_Datum_Index) + " (" +
                         std::to_string(Value) + ").");
    Apply_Datum(Value);
}

// Tries three sources in turn: a datum name PROJ knows, a bare ellipsoid, then the entry with this
// number in the VNDatum file. The first that knows the index wins.
void TUTMTransform::Apply_Datum(int Value)
{
    fDatum = Value;
    if (const char* datum = UTM_Datum_Name(Value)) {
        // A datum PROJ knows: PROJ then applies its datum transformation.
        Remove_Figure_Params(fParamStr);
        Set_Proj_Param(fParamStr, "datum", datum);
        // An entry applied earlier from the VNDatum file replaces the whole definition, so the
        // projection may be absent here.
        if (Find_Proj_Key(fParamStr, "proj") == std::string::npos)
            fParamStr = "+proj=utm " + fParamStr;
        return;
    }
    if (const char* ellps = UTM_Datum_Ellipsoid(Value)) {
        // Only an ellipsoid: naming NAD83 beside it would make PROJ ignore the ellipsoid.
        Remove_Figure_Params(fParamStr);
        while (Find_Proj_Key(fParamStr, "datum") != std::string::npos)
            Remove_Proj_Param(fParamStr, "datum");
        fParamStr = Trim(fParamStr);
        Set_Proj_Param(fParamStr, "ellps", ellps);
        return;
    }
    const std::string file = Find_Init_File("VNDatum");
    if (file.empty())
        return;
    Remove_Proj_Param(fParamStr, "ellps");
    std::string header, metadata;
    TInitEntryList entries;
    Read_Init_File(file, header, metadata, &entries);
    for (const TInitEntry& e : entries) {
        // Identifiers are compared as text, so an entry "07" does not match index 7.
        if (e.Ident != std::to_string(Value))
            continue;
        // The entry replaces the figure; zone, hemisphere and units stay this system's.
        std::string zone, units, to_meter, vunits;
        // These values have to be read before fParamStr is overwritten with the entry.
        const bool has_zone = Get_Proj_Param(fParamStr, "zone", zone);
        const bool south = Find_Proj_Key(fParamStr, "south") != std::string::npos;
        const bool has_units = Get_Proj_Param(fParamStr, "units", units);
        const bool has_to_meter = Get_Proj_Param(fParamStr, "to_meter", to_meter);
        const bool has_vunits = Get_Proj_Param(fParamStr, "vunits", vunits);
        fParamStr = Trim(e.Params);
        if (has_zone)
            Set_Proj_Param(fParamStr, "zone", zone);
        if (south && Find_Proj_Key(fParamStr, "south") == std::string::npos)
            Set_Proj_Param(fParamStr, "south", "");
        if (has_units)
            Set_Proj_Param(fParamStr, "units", units);
        if (has_to_meter) {
            // units and to_meter both set the length unit. The saved factor wins, so neither the
            // entry's units nor those just restored may stay beside it.
            Remove_Proj_Param(fParamStr, "units");
            Set_Proj_Param(fParamStr, "to_meter", to_meter);
        }
        if (has_vunits)
            Set_Proj_Param(fParamStr, "vunits", vunits);
        return;
    }
}
