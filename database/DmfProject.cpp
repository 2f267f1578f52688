/*
 * Keeps the unit settings of a project in a few fields and answers questions about positions from
 * them. LoadUnits fills the fields from the stored items after a connect, and the two setters
 * change a field and its stored item together, so nothing waits for a later save. UnitZ and
 * OutUnitZ combine the fields into full descriptions of the stored and the output system;
 * Compute_Collar converts from one to the other, and GetProjLimits runs it over the chosen
 * boreholes and adds their paths. A projected output kind has to be loaded or set first, since
 * Compute_Collar throws without one.
 */
#include "database/DmfProject.h"

#include "boreholes/WormAziFilter.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

bool Is_Feet_Kind(TVN_Units k) { return k == XY_LCS_Feet || k == XY_SPC_Feet || k == XY_UTM_Feet; }
bool Is_Metre_Kind(TVN_Units k) { return k == XY_LCS_Meters || k == XY_SPC_Meters || k == XY_UTM_Meters; }

// Relies on the linear units being contiguous in the enumeration; a new one has to be placed
// between these two ends to be recognised.
bool Is_Linear_Unit(TVN_Units u) { return u >= Linear_Centimeters && u <= Linear_Yards; }

// The same family in feet and in metres.
bool Feet_Metre_Pair(TVN_Units a, TVN_Units b)
{
    // Either order matches, but two equal kinds do not, and neither do feet of one family with
    // metres of another: those need a real projection change.
    auto pair = [&](TVN_Units f, TVN_Units m) { return (a == f && b == m) || (a == m && b == f); };
    return pair(XY_LCS_Feet, XY_LCS_Meters) || pair(XY_SPC_Feet, XY_SPC_Meters) || pair(XY_UTM_Feet, XY_UTM_Meters);
}

// Converting 1 gives a factor that can be applied to several values; this holds because length
// units differ by a factor only, without an offset.
double Unit_Scale(TVN_Units from, TVN_Units to) { return from == to ? 1.0 : Convert_Units_Value(1, from, to); }

// Blank text gives the default, while text that is not a number throws. Stored_Float is more
// lenient and turns both into 0.
int Stored_Int(const std::string& text, int def)
{
    const std::string t = Trim(text);
    if (t.empty()) return def;
    std::int64_t v = 0;
    if (!TryTextToInt64(t, v)) throw EConvertError("'" + t + "' is not a valid integer value");
    return static_cast<int>(v);
}

double Stored_Float(const std::string& text)
{
    double v = 0;
    return TryInvariantToFloat(Trim(text), v) ? v : 0;
}

// Item=Value lines of a category as a map by item name.
std::map<std::string, std::string, TNoCaseLess> Section_Map(Tdmf& dm, const std::string& section, bool& empty)
{
    std::vector<std::string> lines;
    dm.ReadSection(section, lines);
    // Empty means the category has no lines at all, which LoadUnits takes as a database still
    // without defaults. Lines without '=' are skipped below but still count here.
    empty = lines.empty();
    std::map<std::string, std::string, TNoCaseLess> m;
    for (const std::string& l : lines) {
        // Splits at the first '=' only, because PROJ text contains more of them: "PJ
        // Params=+proj=utm +zone=15" gives the item "PJ Params" with the value "+proj=utm
        // +zone=15".
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        // emplace keeps the first of two items with the same name, compared without regard to
        // case.
        m.emplace(l.substr(0, eq), l.substr(eq + 1));
    }
    return m;
}

// The default stands in for a missing item only; an item stored with an empty value returns the
// empty string.
std::string Value_Or(const std::map<std::string, std::string, TNoCaseLess>& m, const std::string& key, const std::string& def)
{
    const auto it = m.find(key);
    return it == m.end() ? def : it->second;
}

}  // namespace

bool TDmfProjectLink::Is_Projected_Kind(TVN_Units kind) { return Is_Feet_Kind(kind) || Is_Metre_Kind(kind) || kind == XY_Custom; }

std::string TDmfProjectLink::Folder() const
{
    if (!FolderOverride.empty()) return FolderOverride;
    return Project ? Project->Folder() : std::string();
}

std::string TDmfProjectLink::Name() const
{
    // Trailing slashes go first, or the last part would be empty: "/data/Site/" becomes
    // "/data/Site" and then "Site". An empty folder gives an empty name.
    std::string f = Folder();
    while (!f.empty() && f.back() == '/') f.pop_back();
    const size_t slash = f.rfind('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

TVN_Units TDmfProjectLink::OutZUnits() const
{
    const TVN_Units out = fOutXYUnits == Units_Undefined ? fXYUnits : fOutXYUnits;
    if (Is_Feet_Kind(out)) return Linear_Feet;
    if (Is_Metre_Kind(out)) return Linear_Meters;
    if (out == XY_Custom) {
        // With custom on both sides the stored depths already have the right unit. A custom output
        // for another stored kind takes its unit from the PROJ text, and whatever is not feet
        // there counts as metres.
        if (out == fXYUnits) return fZUnits;
        const TVN_Units u = XY_Linear_Units(XY_Custom, fUnitz.PJ_Params);
        return u == Linear_Feet ? Linear_Feet : Linear_Meters;
    }
    return Units_Undefined;
}

TUnitz TDmfProjectLink::UnitZ() const
{
    // The separate fields are public and can be set without fUnitz, so they overrule the copies
    // inside it.
    TUnitz u = fUnitz;
    u.XY_Units = fXYUnits;
    u.Z_Units = fZUnits;
    return u;
}

TUnitz TDmfProjectLink::OutUnitZ() const
{
    // Only the kind and the Z units differ from the stored system; zones, datum, origin and PROJ
    // text are shared, so a UTM output uses the zone held in fUnitz.
    TUnitz u = fUnitz;
    u.XY_Units = fOutXYUnits == Units_Undefined ? fXYUnits : fOutXYUnits;
    u.Z_Units = OutZUnits();
    return u;
}

void TDmfProjectLink::SetProjectFromUnitZ(Tdmf& dm, const TUnitz& Units)
{
    fUnitz = Units;
    fXYUnits = Units.XY_Units;
    fZUnits = Units.Z_Units;
    // Kinds are stored by name. The item names must match those LoadUnits reads, or the next
    // connect falls back to defaults. The output kind is left as it is.
    dm.WriteString("DBUnits", "Coordinate Type", Units_Enum_Name(Units.XY_Units));
    dm.WriteFloat("DBUnits", "LCS Lon", Units.LCS_Lon);
    dm.WriteFloat("DBUnits", "LCS Lat", Units.LCS_Lat);
    dm.WriteInteger("DBUnits", "UTM Datum", Units.DatumIdx);
    dm.WriteInteger("DBUnits", "UTM Zone", Units.UTM_Zone);
    dm.WriteInteger("DBUnits", "SPC Zone", Units.SPC_Zone);
    dm.WriteString("DBUnits", "PJ Params", Units.PJ_Params);
    dm.WriteString("DBUnits", "Z Units", Units_Enum_Name(Units.Z_Units));
}

void TDmfProjectLink::SetOutXYUnits(Tdmf& dm, TVN_Units Value)
{
    if (Value == Units_Undefined) return;
    fOutXYUnits = Value;
    dm.WriteString("Units", "Output Units", Units_Enum_Name(Value));
}

void TDmfProjectLink::LoadUnits(Tdmf& dm)
{
    if (!dm.dmConnection.Connected()) return;
    bool empty = false;
    auto units = Section_Map(dm, "Units", empty);
    if (empty) {
        fOutXYUnits = Units_Undefined;
        dm.WriteString("Units", "Output Units", "Units_Undefined");
        dm.WriteString("Units", "Area_Units", "Area_Square_Meters");
        dm.WriteString("Units", "Mass_Units", "Mass_Kilograms");
        dm.WriteString("Units", "Volume_Units", "Volume_Cubic_Meters");
    } else {
        fOutXYUnits = Units_From_Text(Value_Or(units, "Output Units", "Units_Undefined"));
        // An output kind that is not projected is dropped here and replaced by the stored kind
        // near the end.
        if (!Is_Projected_Kind(fOutXYUnits)) fOutXYUnits = Units_Undefined;
    }

    auto db = Section_Map(dm, "DBUnits", empty);
    if (empty) {
        fUnitz.SetToDefaults();
        fXYUnits = fZUnits = Units_Undefined;
        dm.WriteString("DBUnits", "Coordinate Type", "Units_Undefined");
        dm.WriteString("DBUnits", "Z Units", "Units_Undefined");
        dm.WriteFloat("DBUnits", "LCS Lat", 0);
        dm.WriteFloat("DBUnits", "LCS Lon", 0);
        dm.WriteInteger("DBUnits", "UTM Datum", fUnitz.DatumIdx);
        dm.WriteInteger("DBUnits", "UTM Zone", fUnitz.UTM_Zone);
        dm.WriteInteger("DBUnits", "SPC Zone", fUnitz.SPC_Zone);
        dm.WriteString("DBUnits", "PJ Params", fUnitz.PJ_Params);
    } else {
        fZUnits = Units_From_Text(Value_Or(db, "Z Units", "Units_Undefined"));
        if (fZUnits != Linear_Feet && fZUnits != Linear_Meters) fZUnits = Units_Undefined;
        fXYUnits = Units_From_Text(Value_Or(db, "Coordinate Type", "Units_Undefined"));
        if (!Is_Projected_Kind(fXYUnits)) fXYUnits = Units_Undefined;
        fUnitz.PJ_Params = Value_Or(db, "PJ Params", Default_PJ_Params);
        // Needs both the XY kind and the PROJ text, so those are read first. Depths without a
        // usable unit of their own take the linear unit of the coordinates.
        if (fZUnits == Units_Undefined) fZUnits = XY_Linear_Units(fXYUnits, fUnitz.PJ_Params);
        fUnitz.LCS_Lon = Stored_Float(Value_Or(db, "LCS Lon", "0"));
        fUnitz.LCS_Lat = Stored_Float(Value_Or(db, "LCS Lat", "0"));
        fUnitz.SPC_Zone = Stored_Int(Value_Or(db, "SPC Zone", ""), Default_SPC_Zone);
        fUnitz.DatumIdx = Stored_Int(Value_Or(db, "UTM Datum", ""), Default_UTM_Datum);
        fUnitz.UTM_Zone = Stored_Int(Value_Or(db, "UTM Zone", ""), Default_UTM_Zone);
    }
    fUnitz.XY_Units = fXYUnits;
    fUnitz.Z_Units = fZUnits;
    // The output follows the stored system until one is chosen, and that choice is stored at once.
    // If the stored kind is undefined too, the setter returns without writing.
    if (fOutXYUnits == Units_Undefined) SetOutXYUnits(dm, fXYUnits);

    dm.qProjectDesc.DisableControls();
    try {
        if (!dm.qProjectDesc.Active()) dm.qProjectDesc.Open();
    } catch (...) {
        // DisableControls and EnableControls must balance, so a failed Open restores the controls
        // before the error goes on.
        dm.qProjectDesc.EnableControls();
        throw;
    }
    dm.qProjectDesc.EnableControls();
}

void TDmfProjectLink::SaveUnits(Tdmf&) {}

double TDmfProjectLink::Vertical_Resolution() const
{
    if (Read_Opt_Bool("WORM", "AUTOMATIC", true)) {
        const double ppb = Read_Opt_Float("WORM", "AUTOMATIC_PPB", 500);
        // A Z extent from 0 to 250 with 500 steps gives 0.5. An empty extent or a step count of
        // zero or less falls through to the manual spacing, so the increment computed here is
        // positive.
        if (ppb > 0 && Dims.Z.Max > Dims.Z.Min) return (Dims.Z.Max - Dims.Z.Min) / ppb;
    }
    return Read_Opt_Float("WORM", "MANUAL_SPACING", 1);
}

double TDmfProjectLink::Compute_Z(double z) const
{
    const TVN_Units out = OutZUnits();
    // If either unit is unknown the value passes through unchanged. Stored feet with a metre
    // output turn 100 into about 30.48.
    if (fZUnits == out || fZUnits == Units_Undefined || out == Units_Undefined) return z;
    return Convert_Units_Value(z, fZUnits, out);
}

bool TDmfProjectLink::Compute_Collar(const TDataSet& DataSet, double& X, double& Y, double& Z, double& TD, double& CE)
{
    const TUnitz D = OutUnitZ();
    if (Is_Linear_Unit(D.XY_Units))
        throw Exception("Compute Collar is expecting an XY type value and instead got a Linear type value [" +
                        Units_Enum_Name(D.XY_Units) + "]");
    if (!Is_Projected_Kind(D.XY_Units))
        throw Exception("Compute Collar is expecting an XY type value [" + Units_Enum_Name(D.XY_Units) + "]");
    X = DataSet.FieldByName("Easting").AsFloat();
    Y = DataSet.FieldByName("Northing").AsFloat();
    Z = DataSet.FieldByName("Elevation").AsFloat();
    TD = DataSet.FieldByName("TotalDepth").AsFloat();
    const TField& ce = DataSet.FieldByName("CollarElevation");
    // The fallback is taken before scaling, so an empty collar elevation ends up equal to the
    // converted Z.
    CE = ce.IsNull() ? Z : ce.AsFloat();

    bool ok = true;
    // The custom test matters only if a derived class overrides the output units: the built-in
    // OutZUnits returns the stored Z units when both sides are custom.
    if (fXYUnits == D.XY_Units && !(D.XY_Units == XY_Custom && fZUnits != D.Z_Units)) {
        // same system: only the vertical scale below
    } else if (Feet_Metre_Pair(fXYUnits, D.XY_Units) || (fXYUnits == XY_Custom && D.XY_Units == XY_Custom)) {
        // Within one family a change between feet and metres is a plain scaling, so no projection
        // is run: an easting of 1000 feet becomes about 304.8 metres. The Z unit of the output
        // serves as its horizontal unit as well.
        const TVN_Units L = XY_Linear_Units(fXYUnits, fUnitz.PJ_Params);
        if (L != D.Z_Units && L != Units_Undefined && D.Z_Units != Units_Undefined) {
            const double s = Unit_Scale(L, D.Z_Units);
            X *= s;
            Y *= s;
        }
    } else {
        double x2 = X, y2 = Y;
        ok = Convert_XY_Unitz(X, Y, UnitZ(), D, x2, y2);
        if (!ok) return false;
        X = x2;
        Y = y2;
    }
    // Depths have their own stored unit, so this step does not depend on the branch taken above:
    // metre coordinates with depths in feet keep X and Y while TD is scaled.
    if (fZUnits != D.Z_Units && fZUnits != Units_Undefined && D.Z_Units != Units_Undefined) {
        const double s = Unit_Scale(fZUnits, D.Z_Units);
        Z *= s;
        CE *= s;
        TD *= s;
    }
    return ok;
}

bool TDmfProjectLink::Compute_Collar_DD(const TDataSet& DataSet, double& Lon, double& Lat, double& Z, double& TD, double& CE)
{
    Lon = Lat = 0;
    if (fXYUnits == XY_DD) {
        Lon = DataSet.FieldByName("dd_lon").AsFloat();
        Lat = DataSet.FieldByName("dd_lat").AsFloat();
    } else if (!Unitz_To_DD(DataSet.FieldByName("Easting").AsFloat(), DataSet.FieldByName("Northing").AsFloat(), UnitZ(), Lon, Lat)) {
        return false;
    }
    // Only feet are converted; undefined Z units are taken as metres.
    auto metres = [&](double v) { return fZUnits == Linear_Feet ? Convert_Units_Value(v, Linear_Feet, Linear_Meters) : v; };
    Z = metres(DataSet.FieldByName("Elevation").AsFloat());
    TD = metres(DataSet.FieldByName("TotalDepth").AsFloat());
    const TField& ce = DataSet.FieldByName("CollarElevation");
    CE = ce.IsNull() ? Z : metres(ce.AsFloat());
    return true;
}

bool TDmfProjectLink::GetProjLimits(Tdmf& dm, xyz_type& aMax, xyz_type& aMin, TIncludeBoreholes AllHoles)
{
    // A pending edit is posted first, so that the queries below read the row as the user sees it.
    if (dm.qLocNames.State() == dsEdit || dm.qLocNames.State() == dsInsert) dm.qLocNames.Post();
    if (!dm.CheckXYZValues(true)) return false;
    // The box starts inside out, so the first point sets both ends, and lo.X > hi.X afterwards
    // means that no borehole contributed.
    xyz_type lo{1e27, 1e27, 1e27}, hi{-1e27, -1e27, -1e27};
    auto widen = [&](double x, double y, double z) {
        lo = {std::min(lo.X, x), std::min(lo.Y, y), std::min(lo.Z, z)};
        hi = {std::max(hi.X, x), std::max(hi.Y, y), std::max(hi.Z, z)};
    };
    const bool enabledOnly = AllHoles == ibhEnabled;
    TFDConnection& c = dm.dmConnection;
    // The value for :On is passed only when the statements contain that parameter.
    const std::vector<TVariant> on = enabledOnly ? std::vector<TVariant>{TVariant(true)} : std::vector<TVariant>{};

    std::unique_ptr<TDataSet> holes, paths, inclined;
    c.ExecSQL("SELECT {id BhId}, {id Easting}, {id Northing}, {id Elevation}, {id CollarElevation}, {id TotalDepth}, "
              "{id Orientation} FROM {id Location}" +
                  std::string(enabledOnly ? " WHERE {id Enabled} = :On" : "") + " ORDER BY {id BhId}",
              holes, on);
    c.ExecSQL("SELECT {id Ouroboros}.{id BhId}, Min({id X}) AS MinX, Max({id X}) AS MaxX, Min({id Y}) AS MinY, "
              "Max({id Y}) AS MaxY, Min({id Z}) AS MinZ, Max({id Z}) AS MaxZ FROM {id Ouroboros}" +
                  std::string(enabledOnly ? " INNER JOIN {id Location} ON {id Ouroboros}.{id BhId} = {id Location}.{id BhId}"
                                            " WHERE {id Location}.{id Enabled} = :On"
                                          : "") +
                  " GROUP BY {id Ouroboros}.{id BhId} ORDER BY {id Ouroboros}.{id BhId}",
              paths, on);
    c.ExecSQL("SELECT {id Orientation}.{id BhId}, {id Orientation}.{id Depth}, {id Orientation}.{id Azimuth}, " +
                  dm.GetOrientationQryString(std::string("{id Orientation}.")) +
                  " FROM {id Orientation} INNER JOIN {id Location} ON {id Orientation}.{id BhId} = {id Location}.{id BhId}"
                  " WHERE {id Location}.{id Orientation} = 2" +
                  std::string(enabledOnly ? " AND {id Location}.{id Enabled} = :On" : "") +
                  " ORDER BY {id Orientation}.{id BhId}, {id Orientation}.{id Depth}",
              inclined, on);

    std::map<int, std::array<double, 6>> pathBox;
    for (paths->First(); !paths->Eof(); paths->Next())
        pathBox[paths->Fields()[0].AsInteger()] = {paths->Fields()[1].AsFloat(), paths->Fields()[2].AsFloat(), paths->Fields()[3].AsFloat(),
                                                   paths->Fields()[4].AsFloat(), paths->Fields()[5].AsFloat(), paths->Fields()[6].AsFloat()};
    std::map<int, std::array<double, 2>> direction;
    for (inclined->First(); !inclined->Eof(); inclined->Next())
        direction.emplace(inclined->Fields()[0].AsInteger(),
                          std::array<double, 2>{inclined->Fields()[2].AsFloat(), inclined->Fields()[3].AsFloat()});

    for (holes->First(); !holes->Eof(); holes->Next()) {
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        Compute_Collar(*holes, x, y, z, td, ce);
        const int id = holes->FieldByName("BhId").AsInteger();
        const int kind = holes->FieldByName("Orientation").AsInteger();
        if (kind <= 1 && kind >= -2) {
            // These boreholes run straight down. With z = 100 and td = 30 the box takes in 70 here
            // and 100 through the next two lines.
            widen(x, y, std::min(z, z - td));
            lo.Z = std::min(lo.Z, std::max(z, z - td));
            hi.Z = std::max(hi.Z, std::max(z, z - td));
        } else if (kind == 2) {
            const auto it = direction.find(id);
            // Without a survey the direction is unknown, and the borehole is left out entirely,
            // collar included.
            if (it == direction.end()) continue;
            widen(x, y, z);
            xyz_type end{};
            Offset_XYZ_By_Azimuth_Inclination({x, y, z}, it->second[0], it->second[1], td, end);
            widen(end.X, end.Y, end.Z);
        } else if (kind == 3) {
            const auto it = pathBox.find(id);
            if (it == pathBox.end()) continue;
            const auto& b = it->second;
            // Path coordinates are offsets from the collar in stored Z units, hence Compute_Z on X
            // and Y too. b holds min and max per axis in turn, so 0, 2 and 4 form the low corner
            // and 1, 3 and 5 the high one.
            widen(x + Compute_Z(b[0]), y + Compute_Z(b[2]), z + Compute_Z(b[4]));
            widen(x + Compute_Z(b[1]), y + Compute_Z(b[3]), z + Compute_Z(b[5]));
        }
    }
    if (lo.X > hi.X) {
        aMin = {0, 0, 0};
        aMax = {100, 100, 100};
    } else {
        aMin = lo;
        aMax = hi;
    }
    return true;
}

void TDmfProjectLink::FilterAzimuth(TWorm& Sender) { Filter_Survey_Azimuths(Sender); }
